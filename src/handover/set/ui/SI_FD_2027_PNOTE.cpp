/*
 * Lets the user pick a memo-price data set by folder and number, then either hands that choice
 * back or searches the set and imports from the result list. Prepare stores the context, shows
 * what the mode needs and loads the catalogue before the modal loop starts. The answer travels
 * through the shared Pnote() link, because the buttons that close the dialog end in accept()
 * whether confirmed or cancelled. Focusing a number field can open a floating code list; Enter or
 * a double-click fills the matching name and moves on. The context is held by pointer and must
 * outlive the dialog.
 */
#include "handover/set/ui/SI_FD_2027_PNOTE.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "controls/FileDialogs.h"
#include "controls/FloatingListGuard.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ListHelpers.h"
#include "controls/Twips.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/set/HandoverKinds.h"
#include "handover/set/PnoteTransfer.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"

namespace doza {

const QString SI_FD_2027_PNOTE::kFormName = QStringLiteral("SI_FD_2027_PNOTE");

namespace {

// The same section name is used in two places: "Path" is read without naming a file, "File" from
// the ini in the work folder.
const QString kSection = QStringLiteral("QvPnote_2027");
const QString kDefaultFolder = QStringLiteral("C:\\Vestrel\\QvPnote_2027");
// Callers pass these mode texts as plain strings and they are compared whole, so both sides must
// agree on every character. kSendMode is also the caption of the start button.
const QString kPathMode = QStringLiteral("パス指定");
const QString kSendMode = QStringLiteral("転送開始");
const QString kImportMode = QStringLiteral("取込開始");

constexpr long kTabOff = 14737632;
constexpr long kTabOn = 1488367;
constexpr long kTabOnText = 197168;
constexpr long kListColor = 8421376;

// Result list columns.
enum : int {
    // Grid columns count from 1, while kResultHeads counts from 0. kResultCols follows the last
    // name, so a column added at the end must also move kResultCols and get a heading.
    kTick = 1,
    kCity,
    kSeiri,
    kLotNo,
    kLotNo1,
    kLotNo2,
    kShort,
    kUse,
    kBlock,
    kAppraiser,
    kLocation,
    kCityNo,
    kResultCols = kCityNo
};

const char *const kResultHeads[kResultCols] = {"印",   "市区町村", "整理番号", "標準宅地",   "番",           "号",
                                               "略称", "用途",     "ﾌﾞﾛｯｸ名",  "担当鑑定士", "所在及び地番", "市ｺｰﾄﾞ"};
const char *const kDataSetHeads[4] = {"価格", "年", "タ　イ　ト　ル", "担当不動産鑑定士"};

// The literals are taken as UTF-8, so the compiler's execution character set has to be UTF-8 as
// well.
QString U(const char *s) {
    return QString::fromUtf8(s);
}

QString tabStyle(long back, long fore) {
    return QStringLiteral("background-color: %1; color: %2;").arg(VbColor(back).name(), VbColor(fore).name());
}

double numberOf(const QLineEdit *box) {
    return Val(box->text());
}

// Keeps an unset number from showing as "0": 0 gives a blank field, 5 gives "5".
QString emptyZero(double v) {
    return v == 0 ? QString() : CStr(v);
}

// Row 0 holds the headings and the grid starts without data rows. The tick column is first typed
// and locked like the others and then turned into a check box, so the check box calls must come
// after the general ones. Ticks are set by ResultCellClicked and the 全ON/全OFF buttons through
// SetText.
void setUpGrid(GridModel &g, const char *const *heads, int cols, bool ticks) {
    g.SetMaxCols(cols);
    g.SetMaxRows(0);
    for (int c = 1; c <= cols; ++c)
        g.SetText(c, 0, U(heads[c - 1]));
    g.SetColHeaderDisplay(0);
    g.SetCellType(GridBlock(1, kGridAll, cols, kGridAll), kCellTypeEdit);
    g.SetLock(GridBlock(1, kGridAll, cols, kGridAll), true);
    if (ticks) {
        g.SetCellType(GridBlock(kTick, kGridAll), kCellTypeCheckBox);
        g.SetTypeCheckCenter(GridBlock(kTick, kGridAll), true);
        g.SetColWidth(kTick, 3);
    }
}

} // namespace

// The dialog lives only for this call. What the user decided is left in Pnote(), which the caller
// reads afterwards.
void OpenPnoteDialog(QWidget *parent, const QString &mode, HandoverContext &ctx) {
    SI_FD_2027_PNOTE dialog(parent);
    dialog.Disp(mode, ctx);
}

void RegisterSI_FD_2027_PNOTE() {
    RegisterFormFactory(SI_FD_2027_PNOTE::kFormName, [] { return new SI_FD_2027_PNOTE; });
}

SI_FD_2027_PNOTE::SI_FD_2027_PNOTE(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("メモ価格集計システムの場所 【2027形式】"));
    build();
    RegisterLoadedForm(this, kFormName);
    DisableSpinButtons(this);
}

// The child widgets still exist while this body runs, so the fields can be read here. saveSettings
// also goes through m_ctx for the work folder, which is why the context may not be destroyed
// before the dialog.
SI_FD_2027_PNOTE::~SI_FD_2027_PNOTE() {
    saveSettings();
    ForgetLoadedForm(this);
}

void SI_FD_2027_PNOTE::build() {
    auto *top = new QVBoxLayout(this);
    auto *tabs = new QHBoxLayout;
    const char *tabCaptions[2] = {"　抽出条件", "　 データ一覧"};
    for (int i = 0; i < 2; ++i) {
        SSCommand1[size_t(i)] = new QPushButton(U(tabCaptions[i]), this);
        SSCommand1[size_t(i)]->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
        tabs->addWidget(SSCommand1[size_t(i)]);
    }
    tabs->addStretch();
    top->addLayout(tabs);

    // The conditions panel and the location section.
    Frame1 = new QWidget(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *frame = new QVBoxLayout(Frame1);
    SSPanel1[0] = new QWidget(Frame1);
    SSPanel1[0]->setObjectName(QStringLiteral("SSPanel1_0"));
    auto *cond = new QGridLayout(SSPanel1[0]);
    cond->addWidget(new QLabel(U("※抽出する条件を入力して下さい！"), SSPanel1[0]), 0, 0, 1, 4);
    // Enter in a number field goes through NumberEntered, which looks up the name before moving
    // the focus. The text fields below have nothing to look up and move on directly. Both kinds
    // send their events through eventFilter.
    for (int i = 0; i < 8; ++i) {
        ImNumber1[size_t(i)] = new QLineEdit(SSPanel1[0]);
        ImNumber1[size_t(i)]->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        ImNumber1[size_t(i)]->setMaximumWidth(TwipsToPixels(900));
        ImNumber1[size_t(i)]->installEventFilter(this);
        connect(ImNumber1[size_t(i)], &QLineEdit::returnPressed, this, [this, i] { NumberEntered(i); });
    }
    for (int i = 0; i < 6; ++i) {
        ImText1[size_t(i)] = new QLineEdit(SSPanel1[0]);
        ImText1[size_t(i)]->setObjectName(QStringLiteral("ImText1_%1").arg(i));
        ImText1[size_t(i)]->installEventFilter(this);
        connect(ImText1[size_t(i)], &QLineEdit::returnPressed, this,
                [this, i] { SI_SetFocus(QStringLiteral("ImText1"), i); });
    }
    // Rows: label, number field(s), text field.
    const auto row = [&](int r, const char *label, std::initializer_list<int> numbers, int text) {
        cond->addWidget(new QLabel(U(label), SSPanel1[0]), r, 0);
        int c = 1;
        for (int n : numbers)
            cond->addWidget(ImNumber1[size_t(n)], r, c++);
        if (text >= 0)
            cond->addWidget(ImText1[size_t(text)], r, 4);
    };
    // Number fields fill the columns from 1 and the text field sits in column 4. Only the lot row
    // uses three numbers: fields 1, 2 and 3 in columns 1 to 3. The indexes here must match
    // SI_ListInNo, mst_name and the focus tables.
    row(1, "市区町村", {0}, 0);
    row(2, "標準宅地番号", {1, 2, 3}, 1);
    row(3, "用途区分", {4}, 2);
    row(4, "ブロック名", {5}, 3);
    row(5, "担当鑑定評価員", {6}, 4);
    row(6, "所在及び地番", {7}, 5);
    frame->addWidget(SSPanel1[0]);

    auto *location = new QGridLayout;
    PNOTE_Path = new QLineEdit(Frame1);
    PNOTE_Path->setObjectName(QStringLiteral("PNOTE_Path"));
    location->addWidget(PNOTE_Path, 0, 0, 1, 3);
    CSCmdBtn1[6] = new QPushButton(U("参照"), Frame1);
    location->addWidget(CSCmdBtn1[6], 0, 3);
    location->addWidget(new QLabel(U("\\Vestrel\\QvPnote_2027を指定して下さい！"), Frame1), 1, 0, 1, 4);
    setUpGrid(dataSets, kDataSetHeads, 4, false);
    dataSets.SetColWidth(3, 30);
    dataSets.SetColWidth(4, 16);
    vaSpread2 = new SpreadWidget(Frame1, &dataSets);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    location->addWidget(vaSpread2, 2, 0, 1, 4);
    PNOTE_File = new QLineEdit(Frame1);
    PNOTE_File->setObjectName(QStringLiteral("PNOTE_File"));
    PNOTE_File->setMaximumWidth(TwipsToPixels(900));
    location->addWidget(PNOTE_File, 3, 0);
    location->addWidget(new QLabel(U("行目"), Frame1), 3, 1);
    location->addWidget(new QLabel(U("を選択"), Frame1), 3, 2);
    frame->addLayout(location);
    top->addWidget(Frame1);
    // Both a click and a move of the active cell end in DataSetRowChosen, so the number in
    // PNOTE_File follows the row however it was reached.
    connect(vaSpread2, &SpreadWidget::Click, this, [this](int, int row) { DataSetRowChosen(row); });
    connect(&dataSets, &GridModel::activeCellChanged, this, [this](int, int row) { DataSetRowChosen(row); });

    // The result panel.
    SSPanel1[1] = new QWidget(this);
    SSPanel1[1]->setObjectName(QStringLiteral("SSPanel1_1"));
    auto *result = new QVBoxLayout(SSPanel1[1]);
    setUpGrid(results, kResultHeads, kResultCols, true);
    vaSpread1 = new SpreadWidget(SSPanel1[1], &results);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    result->addWidget(vaSpread1);
    connect(vaSpread1, &SpreadWidget::Click, this, [this](int col, int row) { ResultCellClicked(col, row); });
    auto *resultButtons = new QHBoxLayout;
    // The numbers are the cases of CSCmdBtn1_Click, not positions in the row of buttons.
    const std::pair<int, const char *> resultCaptions[] = {{2, "全ON"}, {3, "全OFF"}, {4, "取込開始 "}, {5, "閉じる"}};
    for (const auto &[i, caption] : resultCaptions) {
        CSCmdBtn1[size_t(i)] = new QPushButton(U(caption), SSPanel1[1]);
        resultButtons->addWidget(CSCmdBtn1[size_t(i)]);
    }
    result->addLayout(resultButtons);
    top->addWidget(SSPanel1[1]);

    SSPanelButtom = new QWidget(this);
    SSPanelButtom->setObjectName(QStringLiteral("SSPanelButtom"));
    auto *bottom = new QHBoxLayout(SSPanelButtom);
    bottom->addStretch();
    CSCmdBtn1[1] = new QPushButton(U("開始"), SSPanelButtom);
    CSCmdBtn1[0] = new QPushButton(U("閉じる"), SSPanelButtom);
    bottom->addWidget(CSCmdBtn1[1]);
    bottom->addWidget(CSCmdBtn1[0]);
    top->addWidget(SSPanelButtom);
    // Every entry from 0 to 6 must have been created above, because this loop uses each pointer
    // unchecked. A new index needs its button before this point.
    for (int i = 0; i < int(CSCmdBtn1.size()); ++i) {
        CSCmdBtn1[size_t(i)]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        connect(CSCmdBtn1[size_t(i)], &QPushButton::clicked, this, [this, i] { CSCmdBtn1_Click(i); });
    }

    // The list belongs to no layout, so it can float over the panels. NumberFocused gives it its
    // position each time it opens.
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { ListChosen(List1->row(item)); });
    // Esc closes the code list, not the dialog.
    m_listGuard = new FloatingListGuard(List1, [this] { List1->hide(); });
    resize(TwipsToPixels(11500), TwipsToPixels(8500));
}

// The context's work folder wins; without a context, or with an empty folder in it, the open work
// folder is used. Prepare therefore has to set m_ctx before anything is read from this ini.
QString SI_FD_2027_PNOTE::workIni() const {
    const QString folder = m_ctx && !m_ctx->workFolder.isEmpty() ? m_ctx->workFolder : WorkFolderPath();
    return AddBackslash(folder) + QStringLiteral("Vovov.ini");
}

// Opens in import mode for the municipality of the open work file, with no lots to send.
void SI_FD_2027_PNOTE::Disp() {
    Disp(kImportMode, titleInfo().gdShikuNo, titleInfo().gszCityName, {});
}

void SI_FD_2027_PNOTE::Disp(const QString &mode, double shikuNo, const QString &shiku, const QVariantList &lots) {
    // Opened by a screen that has no hand-over context: the open work file and the kinds the hand-over
    // screen opens with; the lots to send are the ticked rows of a list in the hand-over screen's layout.
    HandoverContext ctx;
    ctx.shikuNo = shikuNo;
    ctx.shiku = shiku;
    ctx.workFolder = WorkFolderPath();
    ctx.programFolder = AppPath();
    // The copy is taken before createList is set below, so the member never holds a pointer to the
    // local list, while the dialog still has a context that lives as long as itself.
    m_ownCtx = ctx;
    GridModel sending;
    sending.SetMaxCols(5);
    sending.SetMaxRows(int(lots.size()));
    for (int r = 1; r <= int(lots.size()); ++r) {
        // Each lot is a list of up to three parts: a text and two numbers. {"A", 5, 2} puts "A",
        // "5" and "2" in columns 3, 4 and 5, with "1" in the tick column; missing parts stay
        // blank.
        const QVariantList lot = lots[r - 1].toList();
        sending.SetText(1, r, QStringLiteral("1"));
        for (int part = 0; part < 3 && part < int(lot.size()); ++part)
            sending.SetText(3 + part, r, part == 0 ? lot[part].toString() : CStr(lot[part].toDouble()));
    }
    ctx.createList = &sending;
    // Closing through the window frame does not touch the link, so it is reset here. Otherwise an
    // earlier confirmation would still stand after such a close.
    Pnote().gbPnoteOk = 0;
    Pnote().gszPnotePath.clear();
    // A dialog opened by name goes when it closes: after the modal loop only what lives here is used.
    Disp(mode, *m_ownCtx);
    if (mode == kSendMode)
        SendConfirmedToPnote(ctx);
}

void SI_FD_2027_PNOTE::Prepare(const QString &mode, HandoverContext &ctx) {
    // Must come first: Disp_Init reads the municipality from m_ctx, and workIni takes the work
    // folder from it.
    m_ctx = &ctx;
    m_mode = mode;
    // The old-layout screen's twin differs only in its caption.
    setWindowTitle(ctx.oldScreen ? U("メモ価格集計システムの場所") : U("メモ価格集計システムの場所 【2027形式】"));
    Disp_Init(mode);
    const QString folder = ReadIni(kSection, QStringLiteral("Path"));
    PNOTE_Path->setText(folder.isEmpty() ? kDefaultFolder : folder);
    PNOTE_File->setText(CStr(Val(ReadIni(kSection, QStringLiteral("File"), workIni()))));
    // The catalogue has to be loaded before the remembered number is checked, since the check
    // compares it with the number of rows. With 5 rows, a stored 3 selects row 3, while 0 or 8 is
    // replaced by the grid's active row.
    pnote_LOAD_FILE();
    const int file = int(numberOf(PNOTE_File));
    if (file >= 1 && file <= dataSets.MaxRows())
        dataSets.SetActiveCell(1, file);
    else
        PNOTE_File->setText(CStr(dataSets.ActiveRow()));
}

void SI_FD_2027_PNOTE::Disp(const QString &mode, HandoverContext &ctx) {
    Prepare(mode, ctx);
    CenterFormOnScreen(this);
    exec();
}

// Path and send mode need only the data-set location, so the tabs and both panels are hidden and
// Frame1 stays. Import mode brings the tabs back and starts on the conditions with an empty result
// list. An unknown mode changes nothing.
void SI_FD_2027_PNOTE::Disp_Init(const QString &mode) {
    if (mode == kPathMode || mode == kSendMode) {
        CSCmdBtn1[1]->setText(mode == kPathMode ? QStringLiteral("OK") : kSendMode);
        for (QPushButton *b : SSCommand1)
            b->hide();
        for (QWidget *p : SSPanel1)
            p->hide();
        Frame1->show();
        SSPanelButtom->show();
    } else if (mode == kImportMode) {
        CSCmdBtn1[1]->setText(QStringLiteral("検索開始"));
        for (QPushButton *b : SSCommand1)
            b->show();
        if (m_ctx) {
            ImNumber1[0]->setText(emptyZero(m_ctx->shikuNo));
            ImText1[0]->setText(m_ctx->shiku);
        }
        results.SetMaxRows(0);
        SSCommand1_Click(0);
    }
}

// Tab 0 needs both Frame1 and the panel inside it; tab 1 hides the whole frame along with the
// location fields. Kensaku calls this with 1 to bring up its results.
void SI_FD_2027_PNOTE::SSCommand1_Click(int index) {
    List1->hide();
    for (int i = 0; i < 2; ++i) {
        SSCommand1[size_t(i)]->setStyleSheet(tabStyle(kTabOff, 0));
        SSPanel1[size_t(i)]->hide();
    }
    SSCommand1[size_t(index)]->setStyleSheet(tabStyle(kTabOn, kTabOnText));
    SSPanel1[size_t(index)]->show();
    // The result panel lies over the frame.
    Frame1->setVisible(index == 0);
    SSPanelButtom->setVisible(index == 0);
}

// Each data set is put in the row of its own number, not in reading order, so a grid row can be
// used directly as the data-set number. Sets 1, 2 and 5 give five rows with 3 and 4 blank. Numbers
// below 1 have no row and are skipped.
void SI_FD_2027_PNOTE::pnote_LOAD_FILE() {
    dataSets.SetMaxRows(0);
    const std::vector<PnoteDataSetRow> rows = ReadPnoteCatalogue(PNOTE_Path->text());
    int last = 0;
    for (const PnoteDataSetRow &r : rows)
        last = std::max(last, int(r.no));
    dataSets.SetMaxRows(last);
    for (const PnoteDataSetRow &r : rows) {
        const int n = int(r.no);
        if (n < 1)
            continue;
        dataSets.SetText(1, n, r.era);
        dataSets.SetText(2, n, emptyZero(r.year));
        dataSets.SetText(3, n, r.title);
        dataSets.SetText(4, n, r.appraiser);
    }
}

// Ignores the heading row and positions outside the list, so PNOTE_File only receives rows that
// exist.
void SI_FD_2027_PNOTE::DataSetRowChosen(int row) {
    if (row >= 1 && row <= dataSets.MaxRows())
        PNOTE_File->setText(CStr(row));
}

// Finds the register file from folder, data-set number and municipality number, then lists the
// lots that meet all filled conditions. When the file is missing or does not open, the method
// returns early and the conditions tab stays in front with an empty result list.
void SI_FD_2027_PNOTE::Kensaku() {
    results.SetMaxRows(0);
    const double shikuNo = numberOf(ImNumber1[0]);
    const QString path =
        PnoteDataSetFile(PNOTE_Path->text(), long(numberOf(PNOTE_File)), shikuNo, QStringLiteral("_H.MDB"));
    if (!FileExists(path)) {
        MsgBox(U("データが存在しません！"), vbOKOnly | vbExclamation);
        return;
    }
    PnoteSourceDb src;
    try {
        if (!src.Open(
                path, [](const QString &p) { CreatePnoteRegister(0, p); }, QStringLiteral("主テーブル")))
            return;
        // Each filled field adds its condition; the typed values go as parameters.
        QStringList where;
        // The values are bound by position, so each condition must add its "?" and its value
        // together. Municipality 12 and lot name "A" give "市区町村№ = ? AND 標準宅地番号 = ?" with 12 and
        // "A".
        QVariantList params;
        const auto number = [&](int index, const char *field) {
            // 0 counts as not filled, so a search for the value 0 itself is not possible here.
            const double v = numberOf(ImNumber1[size_t(index)]);
            if (v == 0)
                return;
            where << U(field) + QStringLiteral(" = ?");
            params << v;
        };
        const auto text = [&](int index, const char *field, bool contains) {
            // Trailing blanks are cut first, so a field holding only blanks adds no condition.
            const QString v = RTrimBlanks(ImText1[size_t(index)]->text());
            if (v.isEmpty())
                return;
            if (contains) {
                where << QStringLiteral("INSTR(") + U(field) + QStringLiteral(", ?) > 0");
            } else {
                where << U(field) + QStringLiteral(" = ?");
            }
            params << v;
        };
        // Number fields 1 and 7 add no condition of their own: they only fetch a name into text
        // fields 1 and 5, and that text is what gets compared. Where a number and its name are
        // both filled, both must match.
        number(0, "市区町村№");
        text(0, "市区町村", false);
        text(1, "標準宅地番号", false);
        number(2, "標準宅地番号１");
        number(3, "標準宅地番号２");
        number(4, "用途区分№");
        text(2, "用途区分", false);
        number(5, "分科会№");
        text(3, "分科会", false);
        number(6, "担当鑑定士№");
        text(4, "担当鑑定士", false);
        text(5, "所在地番", true);
        QString sql = QStringLiteral("SELECT * FROM 主テーブル");
        if (!where.isEmpty())
            sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
        sql += QStringLiteral(" ORDER BY 市区町村№, 市区町村, 整理番号, 標準宅地番号, 標準宅地番号１, 標準宅地番号２");
        Recordset rs = src.db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        int r = 0;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            // The grid grows by one row per record, so an error halfway leaves the rows read so
            // far. The tick column is not filled, which means unticked. A zero 番 or 号 is shown
            // blank, but a zero 整理番号 as "0".
            results.SetMaxRows(++r);
            results.SetText(kCity, r, Nz_Str(rs.Value(QStringLiteral("市区町村"))));
            results.SetText(kSeiri, r, CStr(Nz_Num(rs.Value(QStringLiteral("整理番号")))));
            results.SetText(kLotNo, r, Nz_Str(rs.Value(QStringLiteral("標準宅地番号"))));
            results.SetText(kLotNo1, r, emptyZero(Nz_Num(rs.Value(QStringLiteral("標準宅地番号１")))));
            results.SetText(kLotNo2, r, emptyZero(Nz_Num(rs.Value(QStringLiteral("標準宅地番号２")))));
            results.SetText(kShort, r, Nz_Str(rs.Value(QStringLiteral("略称"))));
            results.SetText(kUse, r, Nz_Str(rs.Value(QStringLiteral("用途区分"))));
            results.SetText(kBlock, r, Nz_Str(rs.Value(QStringLiteral("分科会"))));
            results.SetText(kAppraiser, r, Nz_Str(rs.Value(QStringLiteral("担当鑑定士"))));
            results.SetText(kLocation, r, Nz_Str(rs.Value(QStringLiteral("所在地番"))));
            results.SetText(kCityNo, r, CStr(Nz_Num(rs.Value(QStringLiteral("市区町村№")))));
        }
    } catch (const DbError &e) {
        MsgBox(e.description, vbOKOnly | vbExclamation);
    }
    // Also reached after a database error, once its message is closed: the result tab opens with
    // whatever was read, even if that is nothing.
    if (results.MaxRows() > 0)
        results.SetActiveCell(1, 1);
    SSCommand1_Click(1);
}

void SI_FD_2027_PNOTE::ResultCellClicked(int col, int row) {
    if (col != kTick || row < 1 || row > results.MaxRows())
        return;
    // An empty tick counts as "0", so the first click ticks the row.
    const QString t = results.GetText(kTick, row);
    results.SetText(kTick, row, t == u"1" ? QStringLiteral("0") : QStringLiteral("1"));
}

// -1 means confirmed and 0 cancelled; on 0 the path and number in the link are emptied too. The
// settings are saved either way, so a folder chosen before cancelling is offered again next time.
void SI_FD_2027_PNOTE::finish(int ok) {
    PnoteLink &link = Pnote();
    link.gbPnoteOk = ok;
    link.gszPnotePath = ok ? PNOTE_Path->text() : QString();
    link.glPnoteFileNo = ok ? long(numberOf(PNOTE_File)) : 0;
    saveSettings();
    accept();
}

void SI_FD_2027_PNOTE::CSCmdBtn1_Click(int index) {
    switch (index) {
    case 0:
    case 5:
        finish(0);
        break;
    case 1:
        // In import mode the button only searches and the dialog stays open; in the other modes it
        // confirms the choice and closes.
        if (m_mode == kImportMode)
            Kensaku();
        else
            finish(-1);
        break;
    case 2:
    case 3:
        for (int r = 1; r <= results.MaxRows(); ++r)
            results.SetText(kTick, r, index == 2 ? QStringLiteral("1") : QStringLiteral("0"));
        break;
    case 4: {
        // Declining here, or a missing folder below, returns before the link is changed and leaves
        // the dialog open with its ticks.
        if (MsgBox(U("メモ価格集計システムより取り込んでも良いですか?"), vbYesNo | vbQuestion) != vbYes)
            return;
        const QString folder = PnoteDataSetFolder(PNOTE_Path->text(), long(numberOf(PNOTE_File)));
        if (!FolderExists(folder)) {
            MsgBox(U("メモ価格集計システムの参照先が違います"), vbOKOnly | vbExclamation);
            return;
        }
        PnoteLink &link = Pnote();
        link.gbPnoteOk = -1;
        link.gszPnotePath = PNOTE_Path->text();
        link.glPnoteFileNo = long(numberOf(PNOTE_File));
        // The import reads the dialog's municipality and result list.
        HandoverContext run = m_ctx ? *m_ctx : HandoverContext{};
        // run is a copy, so the caller's context keeps its own municipality and list and never
        // points at this dialog's grid, which is gone after closing.
        run.shikuNo = numberOf(ImNumber1[0]);
        run.shiku = ImText1[0]->text();
        run.restoreList = &results;
        // One record is passed to both imports, so the closing message covers them together. It
        // gets the exclamation icon as soon as one lot is counted as unwritten.
        PnoteUnwritten unwritten;
        PN_02_IN(run, &unwritten);
        PN_03_IN(run, &unwritten);
        MsgBox(unwritten.message(U("取込終了しました。"), U("取込")),
               vbOKOnly | (unwritten.lots > 0 ? vbExclamation : vbInformation));
        saveSettings();
        accept();
        break;
    }
    case 6: {
        // The catalogue belongs to the folder, so it is read again once a new folder has been
        // chosen; a cancelled choice leaves the list alone.
        if (BrowseIntoBox(this, PNOTE_Path))
            pnote_LOAD_FILE();
        break;
    }
    default:
        break;
    }
}

// The folder is kept apart from any work file, while the data-set number goes into the ini of the
// work folder, so each work folder remembers its own. Without a context the number is not written.
// Several closing paths call this more than once, which just writes the current values again.
void SI_FD_2027_PNOTE::saveSettings() {
    if (!PNOTE_Path)
        return;
    WriteIni(kSection, QStringLiteral("Path"), QString(), PNOTE_Path->text());
    if (m_ctx)
        WriteIni(kSection, QStringLiteral("File"), workIni(), CStr(numberOf(PNOTE_File)));
}

void SI_FD_2027_PNOTE::closeEvent(QCloseEvent *event) {
    // Closed through the window frame: the link values stay as the caller set them.
    saveSettings();
    QDialog::closeEvent(event);
}

// Maps a number field to the text field beside it: 0 and 1 map to themselves, 4 to 7 become 2 to
// 5. Fields 2 and 3 have no text and give -1, which callers must test before indexing ImText1.
int SI_FD_2027_PNOTE::SI_ListInNo(int index) {
    switch (index) {
    case 0:
    case 1:
        return index;
    case 4:
    case 5:
    case 6:
    case 7:
        return index - 2;
    default:
        return -1;
    }
}

// Fields 0, 5 and 6 use code lists that depend on the prefecture; 1, 4 and 7 use the lot masters.
// An empty result means the field has no list, as for 2 and 3.
QString SI_FD_2027_PNOTE::mst_name(int index) const {
    const int pref = int(titleInfo().prefectureNo);
    switch (index) {
    case 0:
        return LotCodePath(LotCodeCity, pref);
    case 5:
        return LotCodePath(LotCodeBlock, pref);
    case 6:
        return LotCodePath(LotCodeAppraiser, pref);
    case 1:
        return LotMasterPath(1);
    case 4:
        return LotMasterPath(2);
    case 7:
        return LotMasterPath(3);
    default:
        return {};
    }
}

namespace {
// Must name the same fields for which mst_name returns a LotCodePath, because the two kinds of
// file are read by different functions.
bool isCodeMaster(int index) {
    return index == 0 || index == 5 || index == 6;
}
} // namespace

void SI_FD_2027_PNOTE::NumberFocused(int index) {
    List1->hide();
    // Remembers the text at the moment of focus; NumberEntered compares with it to see whether the
    // number was changed.
    m_tags[size_t(index)] = ImNumber1[size_t(index)]->text();
    m_listPath = mst_name(index);
    m_listOwner = m_listPath.isEmpty() ? -1 : index;
    if (m_listPath.isEmpty())
        return;
    if (!FileExists(m_listPath)) {
        MsgBox(U("対象のファイルが存在しません！"), vbOKOnly | vbExclamation);
        return;
    }
    if (isCodeMaster(index))
        LotCode_FillList(m_listBox, m_listPath);
    else
        LotMaster_FillList(m_listBox, m_listPath);
    const int t = SI_ListInNo(index);
    const int textWidth = t >= 0 ? ImText1[size_t(t)]->width() : 0;
    const int width = textWidth > TwipsToPixels(3200) ? TwipsToPixels(3200) : textWidth + TwipsToPixels(800);
    // Left edge and width add up to 11000 twips, so the right edge stays put whatever the width: a
    // width of 3200 starts at 7800.
    List1->setGeometry(TwipsToPixels(11000) - width, TwipsToPixels(800), width, TwipsToPixels(6000));
    m_listGuard->setOwner(ImNumber1[size_t(index)]);
    List1->setStyleSheet(QStringLiteral("background-color: %1; color: white;").arg(VbColor(kListColor).name()));
    List1->show();
    List1->raise();
}

void SI_FD_2027_PNOTE::NumberEntered(int index) {
    QLineEdit *box = ImNumber1[size_t(index)];
    // The name is looked up only after a real change, so pressing Enter on an untouched number
    // keeps a name typed by hand. Fields without a list never own it and just move on.
    if (m_listOwner == index && !m_listPath.isEmpty() && box->text() != m_tags[size_t(index)]) {
        const double value = numberOf(box);
        const QString name = isCodeMaster(index) ? LotCode_Lookup(m_listPath, value, QStringLiteral("IDX2"))
                                                 : LotMaster_Lookup(m_listPath, value);
        if (const int t = SI_ListInNo(index); t >= 0)
            ImText1[size_t(t)]->setText(name);
    }
    SI_SetFocus(QStringLiteral("ImNumber1"), index);
}

void SI_FD_2027_PNOTE::ListChosen(int row) {
    List1->hide();
    const int owner = m_listOwner;
    if (row < 0 || owner < 0 || row >= List1->count())
        return;
    // The chosen row stands for a record number. In a code list that record is looked up through
    // IDX1 to get both code and name, whereas a typed code is looked up through IDX2. In a lot
    // master the record number is itself the code.
    const int n = ListRecordNo(List1, row);
    double code = 0;
    QString name;
    if (isCodeMaster(owner)) {
        LotCode_LookupOut(m_listPath, n, QStringLiteral("IDX1"), code, name);
    } else {
        code = n;
        name = LotMaster_Lookup(m_listPath, n);
    }
    // The number must be in place before SI_SetFocus runs, which picks the next field by whether
    // it is 0.
    ImNumber1[size_t(owner)]->setText(CStr(code));
    if (const int t = SI_ListInNo(owner); t >= 0)
        ImText1[size_t(t)]->setText(name);
    SI_SetFocus(QStringLiteral("ImNumber1"), owner);
}

void SI_FD_2027_PNOTE::ListPage(int index, int key) {
    if (!List1->isVisible() || m_listOwner != index || List1->count() == 0)
        return;
    int r = List1->currentRow();
    // A step is 26 rows and stops at the ends of the list: in a list of 30, row 10 can go no
    // further than 29 one way and 0 the other.
    r = key == Qt::Key_PageUp ? std::min(r + 26, List1->count() - 1) : std::max(r - 26, 0);
    List1->setCurrentRow(r);
}

void SI_FD_2027_PNOTE::SI_SetFocus(const QString &name, int index) {
    // Number fields: (next when the value is not 0, next when it is 0); -1 the close button, -100 - t text t.
    static const int kNumberNext[8][2] = {{1, -100}, {2, -101}, {3, 3},    {4, 4},
                                          {5, -102}, {6, -103}, {7, -104}, {-1, -105}};
    // Indexed by text field; -2 stands for the start button, reached from the last text.
    static const int kTextNext[6] = {1, 2, 5, 6, 7, -2};
    QWidget *from = nullptr;
    int to = 0;
    if (name == u"ImNumber1" && index >= 0 && index < 8) {
        from = ImNumber1[size_t(index)];
        // A filled number skips its name field, while 0 leads to it: from field 4 a value goes to
        // number 5, and 0 goes to -102, text 2, which then leads to number 5.
        to = kNumberNext[index][numberOf(ImNumber1[size_t(index)]) != 0 ? 0 : 1];
    } else if (name == u"ImText1" && index >= 0 && index < 6) {
        from = ImText1[size_t(index)];
        to = kTextNext[index];
    } else {
        return;
    }
    // -1 and -2 are tested before the text range. -103 gives text 3, since -100 - (-103) is 3. The
    // casts give all branches one type, as buttons and line edits are different classes.
    QWidget *target = to == -1     ? static_cast<QWidget *>(CSCmdBtn1[0])
                      : to == -2   ? static_cast<QWidget *>(CSCmdBtn1[1])
                      : to <= -100 ? static_cast<QWidget *>(ImText1[size_t(-100 - to)])
                                   : static_cast<QWidget *>(ImNumber1[size_t(to)]);
    SetFocusPair(from, target);
}

// Only watches the events and passes them on to the base class, so the fields still handle their
// own keys and focus. Moving into a text field closes the code list, which belongs to a number
// field.
bool SI_FD_2027_PNOTE::eventFilter(QObject *watched, QEvent *event) {
    for (int i = 0; i < 8; ++i) {
        if (watched != ImNumber1[size_t(i)])
            continue;
        if (event->type() == QEvent::FocusIn)
            NumberFocused(i);
        else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_PageUp || key == Qt::Key_PageDown)
                ListPage(i, key);
        }
    }
    for (QLineEdit *t : ImText1)
        if (watched == t && event->type() == QEvent::FocusIn)
            List1->hide();
    return QDialog::eventFilter(watched, event);
}

} // namespace doza

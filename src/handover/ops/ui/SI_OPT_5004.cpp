/*
 * Leads the user through four wizard pages: source folder, prefecture and city, lots, start. One
 * panel is visible at a time, and that visibility is itself the page state which currentPage
 * reads. Moving forward fills the page being entered, by LoadOpsCityList or ListOpsLots, each
 * opening its own short-lived OpsSource. The grid carries the choice onward: ImportOpsLots turns
 * the ticked rows into an OpsRun and leaves the work and its messages to RunOpsImport. Closing
 * hides the dialog, and folder and prefecture are saved when it is destroyed.
 */
#include "handover/ops/ui/SI_OPT_5004.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ListHelpers.h"
#include "controls/WindowPos.h"
#include "exchange/OpsRecord.h"
#include "exchange/QuietClose.h"
#include "grid/ColumnLayout.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/ops/OpsImport.h"
#include "handover/prefecture/ui/SI_IMP_XLS.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/DbError.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

const QString SI_OPT_5004::kFormName = QStringLiteral("SI_OPT_5004");

namespace {

const QString kSection = QStringLiteral("OPS取得元");
// The tick takes grid column 1, so field i of the OPS record stands in column i + 1 throughout
// this form.
constexpr int kTickCol = 1;
constexpr int kPages = 4;

// The object name is set apart from the C++ member so that the widget can be found by name; label
// and button do the same.
QFrame *panel(QWidget *parent, const QString &name) {
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

QLabel *label(QWidget *parent, const QString &name, const QString &text) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption) {
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Inside a QDialog push buttons are auto-default unless told otherwise, and Enter in the path
    // field would press one of them.
    b->setAutoDefault(false);
    return b;
}

// A grid cell's text of a record value: a tick as "1" or "0", a number in its shortest decimal form.
QString cellText(const QVariant &v) {
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    // Floating values go through CStr. The key cells are read back from the grid as text by
    // ImportOpsLots, so the form produced here is what the lot is later looked up with.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return CStr(v.toDouble());
    return v.toString();
}

} // namespace

SI_OPT_5004::SI_OPT_5004(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("OPSデータ取込"));
    // Customised hints: without them the platform adds its default boxes (minimise and maximise among them).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // 11595 x 7905 twips at 15 twips a pixel.
    setFixedSize(773, 527);
    // Creates the child widgets first, because the calls after it work on a finished form.
    build();
    RegisterLoadedForm(this, kFormName);
    DisableSpinButtons(this);
    RestoreFormPosition(this, kFormName);
}

SI_OPT_5004::~SI_OPT_5004() {
    // The unload: what was chosen is remembered whether or not a run took place.
    if (!m_unloaded) {
        m_unloaded = true;
        SaveFormPosition(this, kFormName);
        // The child widgets still exist in the destructor's body, Qt deletes them afterwards, so
        // the path field and the prefecture box can be read here.
        SaveOpsSettings();
    }
    ForgetLoadedForm(this);
}

void SI_OPT_5004::build() {
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);

    SSTitlePanel = panel(this, QStringLiteral("SSTitlePanel"));
    auto *title = new QVBoxLayout(SSTitlePanel);
    Label3[0] = label(SSTitlePanel, QStringLiteral("Label3_0"), QStringLiteral("OPSデータ取込"));
    Label3[1] = label(SSTitlePanel, QStringLiteral("Label3_1"), QStringLiteral("Kohyo2012H.mdb / Kohyo2012D.mdb"));
    title->addWidget(Label3[0]);
    title->addWidget(Label3[1]);
    root->addWidget(SSTitlePanel);

    static const char *const pageTitles[] = {" 取込ﾌｧｲﾙ選択", " 市区町村選択", " ﾃﾞｰﾀ選択", " 取込設定完了"};
    // The title labels are numbered differently from the pages: pages 0, 1, 2, 3 carry PanLvwTitle
    // 0, 3, 1, 2. The second page's title is thus PanLvwTitle[3].
    static const int titleIndex[] = {0, 3, 1, 2};
    std::array<QVBoxLayout *, kPages> pages{};
    for (int p = 0; p < kPages; ++p) {
        PanWiz[size_t(p)] = panel(this, QStringLiteral("PanWiz_%1").arg(p));
        pages[size_t(p)] = new QVBoxLayout(PanWiz[size_t(p)]);
        const int t = titleIndex[p];
        PanLvwTitle[size_t(t)] = label(PanWiz[size_t(p)], QStringLiteral("PanLvwTitle_%1").arg(t),
                                       QString::fromUtf8(pageTitles[p]));
        pages[size_t(p)]->addWidget(PanLvwTitle[size_t(t)]);
        // The four panels share one layout with equal stretch. Hidden widgets take no room, so the
        // one visible page fills the space.
        root->addWidget(PanWiz[size_t(p)], 1);
    }

    // Page 0: the Data folder.
    Label1[0] = label(PanWiz[0], QStringLiteral("Label1_0"),
                      QStringLiteral("取り込みファイルを右の『参照』ボタンを押して選択してください。(Dataﾌｫﾙﾀﾞ指定)"));
    pages[0]->addWidget(Label1[0]);
    auto *pathRow = new QHBoxLayout;
    ImTxtMotoPath = new QLineEdit(PanWiz[0]);
    ImTxtMotoPath->setObjectName(QStringLiteral("ImTxtMotoPath"));
    pathRow->addWidget(ImTxtMotoPath, 1);
    CsCmdRefer0 = button(PanWiz[0], QStringLiteral("CsCmdRefer_0"), QStringLiteral("参照(&R)..."));
    connect(CsCmdRefer0, &QPushButton::clicked, this, [this] { CsCmdRefer_Click(); });
    pathRow->addWidget(CsCmdRefer0);
    pages[0]->addLayout(pathRow);
    pages[0]->addStretch(1);

    // Page 1: prefecture and municipality.
    Label1[2] = label(PanWiz[1], QStringLiteral("Label1_2"), QStringLiteral("取り込み都道府県を選択してください。"));
    CboKen = new QComboBox(PanWiz[1]);
    CboKen->setObjectName(QStringLiteral("CboKen"));
    Label1[1] = label(PanWiz[1], QStringLiteral("Label1_1"),
                      QStringLiteral("取り込み市町村を選択してください。(1市町村しか選択できません)"));
    CboShi = new QComboBox(PanWiz[1]);
    CboShi->setObjectName(QStringLiteral("CboShi"));
    for (QWidget *w : std::initializer_list<QWidget *>{Label1[2], CboKen, Label1[1], CboShi})
        pages[1]->addWidget(w);
    pages[1]->addStretch(1);

    // Page 2: the lots.
    auto *checks = new QHBoxLayout;
    static const char *const checkCaptions[] = {"全て選択(&A)", "選択の切替(&S)", "選択の解除(&X)"};
    for (int i = 0; i < 3; ++i) {
        CmdCheck[size_t(i)] = button(PanWiz[2], QStringLiteral("CmdCheck_%1").arg(i), QString::fromUtf8(checkCaptions[i]));
        // The index is captured by value; a reference to the loop variable would be dangling by
        // the time of a click.
        connect(CmdCheck[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdCheck_Click(i); });
        checks->addWidget(CmdCheck[size_t(i)]);
    }
    checks->addStretch(1);
    pages[2]->addLayout(checks);
    PanMsg = label(PanWiz[2], QStringLiteral("PanMsg"), QStringLiteral("只今読み込み中です・・・"));
    PanMsg->hide();
    pages[2]->addWidget(PanMsg);
    // The widget shows m_grid. The rest of the form works on that model and not on the widget.
    Spd = new SpreadWidget(PanWiz[2], &m_grid);
    Spd->setObjectName(QStringLiteral("Spd"));
    pages[2]->addWidget(Spd, 1);

    // Page 3: confirmation.
    PanSetteiEndMsg = label(PanWiz[3], QStringLiteral("PanSetteiEndMsg"),
                            QStringLiteral("当処理では調査番号をｷｰとして取り込みを行います。"));
    SSPanel3 = label(PanWiz[3], QStringLiteral("SSPanel3"),
                     QStringLiteral("情報の収集が完了しました。『開始』ﾎﾞﾀﾝを押すと処理を開始します。"));
    pages[3]->addWidget(PanSetteiEndMsg);
    pages[3]->addWidget(SSPanel3);
    pages[3]->addStretch(1);

    PanCtl = panel(this, QStringLiteral("PanCtl"));
    auto *bar = new QHBoxLayout(PanCtl);
    PBar = new QProgressBar(PanCtl);
    PBar->setObjectName(QStringLiteral("PBar"));
    PBar->setTextVisible(false);
    bar->addWidget(PBar, 1);
    CmdCancel = button(PanCtl, QStringLiteral("CmdCancel"), QStringLiteral("閉じる(&Q)"));
    CmdBack = button(PanCtl, QStringLiteral("CmdBack"), QStringLiteral("< 戻る(&B)..."));
    CmdNext = button(PanCtl, QStringLiteral("CmdNext"), QStringLiteral("次へ(&N) >..."));
    CmdOK = button(PanCtl, QStringLiteral("CmdOK"), QStringLiteral("開始(&G)"));
    for (QPushButton *b : {CmdCancel, CmdBack, CmdNext, CmdOK})
        bar->addWidget(b);
    // Hiding a dialog also ends its exec loop, so Disp returns while the form stays in memory with
    // its contents.
    connect(CmdCancel, &QPushButton::clicked, this, [this] { hide(); });
    connect(CmdBack, &QPushButton::clicked, this, [this] { CmdBack_Click(); });
    connect(CmdNext, &QPushButton::clicked, this, [this] { CmdNext_Click(); });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    root->addWidget(PanCtl);
}

QString SI_OPT_5004::iniFile() const {
    return AddBackslash(AppPath()) + QStringLiteral("Vovov.ini");
}

// Returns when the dialog is hidden. It can be called again on the same form: the wizard goes back
// to page 0 and the work folder is replaced.
void SI_OPT_5004::Disp(const QString &workFolder) {
    m_workFolder = workFolder;
    InitWizard();
    exec();
}

void SI_OPT_5004::InitWizard() {
    setWindowTitle(QStringLiteral("OPS標準宅地ﾃﾞｰﾀ取込ｳｨｻﾞｰﾄﾞ"));
    ShowWizardPage(0);
    CmdBack->setEnabled(false);
    // Each step on its own: one that fails leaves the others to run.
    for (void (SI_OPT_5004::*step)() :
         {&SI_OPT_5004::LoadPrefectureList, &SI_OPT_5004::SetupLotGrid, &SI_OPT_5004::RestoreOpsSettings}) {
        // The steps run in the order listed, and the order matters: RestoreOpsSettings selects the
        // prefecture by its text, which needs the items added by LoadPrefectureList.
        try {
            (this->*step)();
        } catch (const std::exception &) {
        }
    }
}

void SI_OPT_5004::LoadPrefectureList() {
    // The list is read once per form. Reading it at a second Disp would add each prefecture to the
    // box again.
    if (!m_prefectures.empty())
        return;
    Database db;
    if (!DB_Open(db, KenMasterPath(AddBackslash(folders().gszCaseMasterPath))))
        return;
    Recordset rs;
    try {
        ClsTKen rec;
        rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + rec.TableName() +
                                  QStringLiteral(" WHERE コード <> 0 ORDER BY コード"),
                              RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            rec.RsToObj(rs);
            // The loop reuses rec for the next row, so a copy is what goes into the list.
            ClsTKen kept;
            kept.CopyData(rec);
            m_prefectures.push_back(kept);
            CboKen->addItem(ClsT_NullToEmpty(rec.COLDATA(QStringLiteral("内容"))).toString());
        }
    } catch (const DbError &e) {
        ShowErrorBox(e, db.Name());
    }
    // Runs after an error too, and releases the recordset before its database is closed.
    CloseAndRelease(rs);
    DB_Close(db);
}

void SI_OPT_5004::SetupLotGrid() {
    const ClsTHyojunTakuchiOPS rec;
    // Holds back redrawing until the function is left, so the many column settings do not repaint
    // the grid one by one.
    const GridRedrawOff hold(&m_grid);
    m_grid.SetMaxRows(0);
    // One more column than the record has fields, for the tick in front.
    m_grid.SetMaxCols(rec.ItemCount() + 1);
    m_grid.SetText(kTickCol, 0, QStringLiteral("印"));
    // The block spans the whole column, so it does not depend on the rows, of which there are none
    // at this point.
    m_grid.SetCellType(GridBlock(kTickCol, kGridAll, kTickCol, kGridAll), kCellTypeCheckBox);
    for (qint32 i = 1; i <= rec.ItemCount(); ++i) {
        const GridBlock col(i + 1, kGridAll, i + 1, kGridAll);
        if (rec.ColType(i) == u"Boolean") {
            m_grid.SetCellType(col, kCellTypeCheckBox);
        } else {
            m_grid.SetCellType(col, kCellTypeEdit);
            m_grid.SetTypeHAlign(col, 0);
            m_grid.SetTypeEditMultiLine(col, false);
            m_grid.SetTypeMaxEditLen(col, 1200);
        }
        // Row 0 holds the exact field names, and they are more than captions: ListOpsLots uses
        // them to fetch values and GridColumnByHeader to find the key columns. Changing a header
        // text would break both.
        m_grid.SetText(i + 1, 0, rec.ColName(i));
    }
    m_grid.SetRowHeight(0, 50);
    m_grid.SetColWidth(0, 5);
}

void SI_OPT_5004::RestoreOpsSettings() {
    // Put back without a check; whether the folder still exists is found out when the first page
    // is left.
    ImTxtMotoPath->setText(ReadIni(kSection, QStringLiteral("Path"), iniFile()));
    Combo_SelectText2(CboKen, ReadIni(kSection, QStringLiteral("指定都道府県"), iniFile()));
}

void SI_OPT_5004::SaveOpsSettings() {
    WriteIni(kSection, QStringLiteral("Path"), iniFile(), ImTxtMotoPath->text());
    // The city is not saved, since its list depends on the file and is read anew each time page 1
    // is entered from page 0.
    WriteIni(kSection, QStringLiteral("指定都道府県"), iniFile(), ListSelectedText2(CboKen));
}

int SI_OPT_5004::currentPage() const {
    // isHidden is asked rather than isVisible, because a child counts as not visible while the
    // dialog itself is not shown, which is the case during InitWizard.
    for (int p = 0; p < kPages; ++p)
        if (!PanWiz[size_t(p)]->isHidden())
            return p;
    return -1;
}

// The sole place that switches pages, which keeps exactly one panel shown for a page from 0 to 3.
// The start button is not governed here; ImportOpsLots checks for ticked rows itself.
void SI_OPT_5004::ShowWizardPage(int page) {
    for (int p = 0; p < kPages; ++p)
        PanWiz[size_t(p)]->setVisible(p == page);
    CmdNext->setEnabled(page != 3);
    CmdBack->setEnabled(page != 0);
}

void SI_OPT_5004::CsCmdRefer_Click() {
    const QString title = QStringLiteral("OPS固定資産評価の『Data』ﾊﾟｽを指定してください。");
    const QString chosen = BrowseFromTyped(this, Trim(ImTxtMotoPath->text()), title);
    // An empty answer leaves the typed path as it was.
    if (!chosen.isEmpty())
        ImTxtMotoPath->setText(chosen);
}

// Runs one of the form's reading methods under a wait cursor. An exception skips the final hide,
// so the callers take the message away in their handlers; the cursor is restored either way.
void SI_OPT_5004::withReadingMessage(void (SI_OPT_5004::*read)()) {
    const HourglassCursor wait;
    PanMsg->show();
    // Painted at once, because the reading that follows does not return to the event loop that
    // would otherwise draw the label.
    PanMsg->repaint();
    (this->*read)();
    PanMsg->hide();
}

void SI_OPT_5004::CmdNext_Click() {
    const int page = currentPage();
    if (page < 0)
        return;
    if (page == 0 && ImTxtMotoPath->text().isEmpty()) {
        MsgBox(QStringLiteral("取込元を選択してください。"), vbExclamation);
        return;
    }
    try {
        // The page turns before its data is read. If reading fails, the user is on the new page
        // with an empty list and can go back, as the messages of the import suggest.
        ShowWizardPage(page + 1);
        if (page + 1 == 1) {
            withReadingMessage(&SI_OPT_5004::LoadOpsCityList);
        } else if (page + 1 == 2) {
            // A database error while listing lots is shown to the user; other exceptions fall to
            // the outer handler, which just removes the reading message.
            try {
                withReadingMessage(&SI_OPT_5004::ListOpsLots);
            } catch (const DbError &e) {
                PanMsg->hide();
                ShowErrorBox(e);
            }
        }
    } catch (const std::exception &) {
        PanMsg->hide();
    }
}

void SI_OPT_5004::CmdBack_Click() {
    const int page = currentPage();
    if (page < 1)
        return;
    // Going back reloads nothing, so ticks survive the step from page 3 to page 2. Going from page
    // 1 to page 2 again lists the lots afresh, with all of them ticked.
    ShowWizardPage(page - 1);
    CmdNext->setEnabled(true);
}

void SI_OPT_5004::LoadOpsCityList() {
    // Emptied before the source is opened, so after a failure no cities of another file are left
    // to choose.
    CboShi->clear();
    // The staged copy lasts for this call; the names are copied into the box before it goes.
    OpsSource source;
    if (!source.OpenFolder(ImTxtMotoPath->text()))
        return;
    CboShi->addItems(source.CityNames());
    if (CboShi->count() > 0)
        CboShi->setCurrentIndex(0);
}

void SI_OPT_5004::ListOpsLots() {
    // Comes before anything that can fail, so lots of a city chosen earlier cannot remain in the
    // grid and be imported.
    m_grid.SetMaxRows(0);
    OpsSource source;
    if (!source.OpenFolder(ImTxtMotoPath->text()))
        return;
    const QString city = Trim(ListSelectedText2(CboShi));
    if (city.isEmpty()) {
        MsgBox(QStringLiteral("市区町村が指定されていません。\r\n前画面で指定しなおしてください。"), vbExclamation);
        return;
    }
    const GridRedrawOff hold(&m_grid);
    // The record passed in is reused for each row, so its values are turned into cell texts during
    // the visit. The header text of column c names the field to fetch, starting at column 2 behind
    // the tick.
    source.ForEachLot(city, [this](ClsTHyojunTakuchiOPS &rec) {
        const int row = m_grid.MaxRows() + 1;
        m_grid.SetMaxRows(row);
        for (int c = 2; c <= m_grid.MaxCols(); ++c)
            m_grid.SetText(c, row, cellText(rec.COLDATA(m_grid.GetText(c, 0))));
        // Lots start out ticked; the user takes out what is not wanted.
        m_grid.SetText(kTickCol, row, QStringLiteral("1"));
    });
}

void SI_OPT_5004::CmdCheck_Click(int index) {
    // The index is the button's place in the caption list of build and is passed on unchanged, so
    // reordering the captions alone would give buttons the wrong action.
    CheckPrefGridRows(m_grid, index);
}

void SI_OPT_5004::CmdOK_Click() {
    // The import shows message boxes, which run event loops of their own. Disabling the form keeps
    // a second start or a page change from happening meanwhile.
    setEnabled(false);
    {
        const HourglassCursor wait;
        try {
            ImportOpsLots();
        } catch (const DbError &e) {
            ShowErrorBox(e);
        } catch (const std::exception &) {
        }
    }
    // Reached after a failure as well, since standard exceptions end inside the block above. The
    // block has also restored the cursor by then.
    setEnabled(true);
}

int SI_OPT_5004::PrefectureCodeByName(const QString &name) const {
    // The box holds names alone, so the code is found by comparing the text with the records kept
    // by LoadPrefectureList. The first match counts, and 0 means there is none.
    for (const ClsTKen &k : m_prefectures)
        if (ClsT_NullToEmpty(k.COLDATA(QStringLiteral("内容"))).toString() == name)
            return int(ClsT_NumValue(k.COLDATA(QStringLiteral("コード"))).toDouble());
    return 0;
}

int SI_OPT_5004::GridColumnByHeader(const QString &header) const {
    // The comparison is exact: 標準宅地番号 does not find 標準宅地番号１, which is a column of its own. Columns
    // count from 1, so 0 can mean not found.
    for (int c = 1; c <= m_grid.MaxCols(); ++c)
        if (m_grid.GetText(c, 0) == header)
            return c;
    return 0;
}

void SI_OPT_5004::ImportOpsLots() {
    const std::vector<int> rows = TickedRows(m_grid, kTickCol);
    const int n = int(rows.size());
    if (n == 0) {
        MsgBox(QStringLiteral("取り込むﾃﾞｰﾀのﾁｪｯｸをいれてください！"), vbExclamation);
        return;
    }
    if (MsgBox(QStringLiteral("印にﾁｪｯｸを入れた") + QString::number(n) + QStringLiteral("件のﾃﾞｰﾀを取り込みます。\r\n") +
                   QStringLiteral("よろしいですか？"),
               vbYesNo | vbQuestion | vbDefaultButton2) != vbYes)
        return;
    const int whenCol = GridColumnByHeader(QStringLiteral("価格時点"));
    const int lotCol = GridColumnByHeader(QStringLiteral("標準宅地番号"));
    OpsRun run;
    run.dataFolder = ImTxtMotoPath->text();
    run.workFolder = m_workFolder;
    run.caseMasterFolder = folders().gszCaseMasterPath;
    run.fileNo = workFile().glFileNo;
    run.prefCode = PrefectureCodeByName(ListSelectedText2(CboKen));
    run.cityName = ListSelectedText2(CboShi);
    // Rows keep their grid order in the run. The two texts are the OPS key by which
    // ImportOneOpsLot finds the row again.
    for (int r : rows)
        run.lots.push_back({m_grid.GetText(whenCol, r), m_grid.GetText(lotCol, r)});
    run.step = [this] { StepProgress(); };
    SetProgressRange(0, n, 0);
    // Puts the bar back to its start however the function is left, by a normal end, an early stop
    // of the run or an exception.
    struct ResetBar {
        SI_OPT_5004 *form;
        int n;
        ~ResetBar() { form->SetProgressRange(0, n, 0); }
    } reset{this, n};
    // The result is not needed here, because the run has already shown its outcome to the user.
    RunOpsImport(run);
}

void SI_OPT_5004::SetProgressRange(int minimum, int maximum, int value) {
    const int lo = minimum < 0 ? 0 : minimum;
    // Keeps the maximum above the minimum, as Qt shows a bar with the range 0 to 0 as a moving
    // busy display. A call with 0, 0, 0 gives the range 0 to 1; a value of 7 in a range of 0 to 5
    // is set to 5.
    const int hi = maximum > lo ? maximum : lo + 1;
    PBar->setRange(lo, hi);
    PBar->setValue(value < lo ? lo : (value > hi ? hi : value));
}

void SI_OPT_5004::StepProgress() {
    if (PBar->value() < PBar->maximum())
        PBar->setValue(PBar->value() + 1);
    // Drawn directly, because the import loop runs without returning to the event loop between
    // lots.
    PBar->repaint();
}

void SI_OPT_5004::closeEvent(QCloseEvent *event) {
    // The close box hides the window as 閉じる does; the form stays loaded until the menu unloads it.
    if (!event->spontaneous()) {
        // A close asked for by the program, not by the window system, takes Qt's normal way.
        QDialog::closeEvent(event);
        return;
    }
    // Ignoring the event stops Qt from closing the window; hide then ends the exec loop just as
    // the 閉じる button does.
    event->ignore();
    hide();
}

void RegisterSI_OPT_5004() {
    // Hands over a function that makes the form; no form is built by this call.
    RegisterFormFactory(SI_OPT_5004::kFormName, [] { return new SI_OPT_5004; });
}

} // namespace doza

#include "merge/ui/SI_Import.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "controls/FloatingListGuard.h"
#include "controls/FocusOrder.h"
#include "controls/ListPlacement.h"
#include "controls/FormHelpers.h"
#include "controls/ListHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/RegisterList.h"
#include "merge/MergeSeams.h"
#include "merge/MergeUnit.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "settings/CodeMasters.h"
#include "shell/WorkFileCatalogue.h"
#include "shell/ui/ConnectCheckPanel.h"
#include "storage/RegisterDb.h"
#include "storage/WorkFolderUpgrade.h"
#include "settings/ui/ListEmptyHint.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_Import");
const QString kCrLf = QStringLiteral("\r\n");

constexpr int kTopHeight = 1065;  // twips: the screen before two rows are taken
constexpr int kFullHeight = 8205; // and afterwards
constexpr int kTopWidth = 11400;
constexpr int kTabHeight = 420;
constexpr int kStatusHeight = 420;

enum LotColumn {
    Mark = 1,
    City,
    LotNo,
    LotNo1,
    LotNo2,
    Short,
    Use,
    Branch,
    Appraiser,
    Address,
    CityNo,
    LotColumns = CityNo
};

constexpr int kHiddenKind = 1; // 取引事例（林地）

const char *const kCaseKinds[] = {"取引事例（宅地）", "取引事例（林地）", "収益事例（間接）", "造成事例",
                                  "賃貸事例",         "収益事例（直接）", "公示地",           "基準地"};
const char *const kDrawingKinds[] = {"取引事例（宅地）", "取引事例（林地）", "収益事例（間接）", "造成事例",
                                     "賃貸事例"};

// A number input's value: blank reads 0.
double numberOf(const QLineEdit *box) {
    return Val(box->text().trimmed());
}

QString cellNumber(double v) {
    return CStr(v);
}

void setUpMarkColumn(GridModel &g) {
    g.SetCellType(GridBlock(Mark, kGridAll), kCellTypeCheckBox);
    g.SetTypeCheckCenter(GridBlock(Mark, kGridAll), true);
    g.SetColWidth(Mark, 3);
}

void setUpLotGrid(GridModel &g) {
    g.SetMaxCols(LotColumns);
    g.SetMaxRows(0);
    const char *heads[] = {"印",   "市区町村", "標準宅地",   "番",           "号",    "略称",
                           "用途", "分科会",   "担当鑑定士", "所在及び地番", "市ｺｰﾄﾞ"};
    for (int c = 1; c <= LotColumns; ++c)
        g.SetText(c, 0, U(heads[c - 1]));
    setUpMarkColumn(g);
    // Marks change by a click on the cell, nothing is typed.
    g.SetLock(GridBlock(1, kGridAll, LotColumns, kGridAll), true);
    g.SetProtect(true);
    const double widths[] = {3, 10, 8, 5, 5, 10, 8, 8, 10, 24, 6};
    for (int c = 1; c <= LotColumns; ++c)
        g.SetColWidth(c, widths[c - 1]);
}

void setUpDrawingGrid(GridModel &g) {
    g.SetMaxCols(9);
    g.SetMaxRows(0);
    const char *heads[] = {"印", "管　理", "番号", "位置図", "地形図", "事　　例", "番号", "所在及び地番", "作成者"};
    for (int c = 1; c <= 9; ++c)
        g.SetText(c, 0, U(heads[c - 1]));
    setUpMarkColumn(g);
    g.SetLock(GridBlock(1, kGridAll, 9, kGridAll), true);
    g.SetProtect(true);
}

// Inputs 0, 5 and 6 pick from a code master, 1, 4 and 7 from a choice master.
bool isCodeMasterInput(int index) {
    return index == 0 || index == 5 || index == 6;
}

QString tabStyle(long back, long fore) {
    return QStringLiteral("background-color: %1; color: %2;").arg(VbColor(back).name(), VbColor(fore).name());
}

} // namespace

void RegisterSI_Import() {
    RegisterFormFactory(kFormName, [] { return new SI_Import; });
}

SI_Import::SI_Import(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("データ結合"));
    build();
    // Load: spin buttons off, only the top strip, notice hidden, message empty, list in front, grids empty.
    DisableSpinButtons(this);
    SSMsg->hide();
    lblmsg->clear();
    List1->raise();
    lots.SetMaxRows(0);
    cases.SetMaxRows(0);
    drawings.SetMaxRows(0);
    setFixedSize(TwipsToPixels(kTopWidth), TwipsToPixels(kTopHeight));
    CenterFormOnScreen(this);
}

SI_Import::~SI_Import() = default;

void SI_Import::build() {
    SSPanelTop = new QWidget(this);
    SSPanelTop->setObjectName(QStringLiteral("SSPanelTop"));
    SSPanelTop->setGeometry(0, 0, TwipsToPixels(kTopWidth), TwipsToPixels(kTopHeight));
    auto *top = new QHBoxLayout(SSPanelTop);
    auto *title = new QLabel(U("データ結合"), SSPanelTop);
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    title->setFont(big);
    top->addWidget(title);
    top->addStretch();
    const char *rowLabels[] = {"行目のデータを", "行目に結合します。"};
    for (int i = 0; i < 2; ++i) {
        QLineEdit *box = ImNumber2[size_t(i)] = new QLineEdit(SSPanelTop);
        box->setObjectName(QStringLiteral("ImNumber2_%1").arg(i));
        box->setValidator(new QIntValidator(0, kCatalogueSlots, box));
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(TwipsToPixels(700));
        box->installEventFilter(this);
        top->addWidget(box);
        top->addWidget(new QLabel(U(rowLabels[i]), SSPanelTop));
    }

    const char *captions[] = {"抽出開始", "全ON", "全OFF",    "戻る", "結合開始", "呼出", "全ON",
                              "全OFF",    "呼出", "結合開始", "全ON", "全OFF",    "呼出", "結合開始"};
    for (int i = 0; i < 14; ++i) {
        auto *b = CSCmdBtn1[size_t(i)] = new QPushButton(U(captions[i]), this);
        b->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { RunGuarded([&] { CSCmdBtn1_Click(i); }); });
    }
    CSCmdBtn1[5]->setParent(SSPanelTop);
    CSCmdBtn1[3]->setParent(SSPanelTop);
    top->addWidget(CSCmdBtn1[5]);
    top->addWidget(CSCmdBtn1[3]);

    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("body"));
    const char *tabs[] = {"抽出条件", "標準宅地データ表示", "事例カード結合", "事例地の図面結合"};
    for (int i = 0; i < 4; ++i) {
        auto *b = SSCommand1[size_t(i)] = new QPushButton(U(tabs[i]), m_body);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    SSPanel1[0] = buildConditions();
    SSPanel1[1] = buildLotPanel();
    SSPanel1[2] = buildCasePanel(2, kCaseKinds, 8, 6, cases, vaSpread2);
    SSPanel1[3] = buildCasePanel(3, kDrawingKinds, 5, 10, drawings, vaSpread3);
    setUpDrawingGrid(drawings);
    // The hidden kind 取引事例（林地） has no list and no copy.
    SSOption1[size_t(kHiddenKind)]->hide();
    SSOption2[size_t(kHiddenKind)]->hide();

    SSPanel5 = new QWidget(m_body);
    SSPanel5->setObjectName(QStringLiteral("SSPanel5"));
    auto *status = new QHBoxLayout(SSPanel5);
    status->setContentsMargins(4, 2, 4, 2);
    for (int i = 0; i < 2; ++i) {
        ImText2[size_t(i)] = new QLabel(SSPanel5);
        ImText2[size_t(i)]->setObjectName(QStringLiteral("ImText2_%1").arg(i));
    }
    ImText2[0]->hide();
    status->addWidget(ImText2[1], 1);
    lblmsg = new QLabel(SSPanel5);
    lblmsg->setObjectName(QStringLiteral("lblmsg"));
    status->addWidget(lblmsg, 1);
    CSMeter1 = new QProgressBar(SSPanel5);
    CSMeter1->setObjectName(QStringLiteral("CSMeter1"));
    CSMeter1->setTextVisible(false);
    status->addWidget(CSMeter1, 1);
    m_body->hide();

    SSMsg = new ConvertMessagePanel(this);
    LabelfileName = SSMsg->LabelfileName;

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();
    List1->installEventFilter(this);
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { RunGuarded([&] { ListChosen(List1->row(item)); }); });
    // Esc closes the list, not the screen with its rows and conditions; so does a click beside its input.
    m_listGuard = new FloatingListGuard(List1, [this] { List1->hide(); });
}

QWidget *SI_Import::buildConditions() {
    auto *panel = new QWidget(m_body);
    panel->setObjectName(QStringLiteral("SSPanel1_0"));
    auto *grid = new QGridLayout(panel);
    grid->addWidget(new QLabel(U("※抽出する条件を入力して下さい！"), panel), 0, 0, 1, 5);
    for (int i = 0; i < 8; ++i) {
        QLineEdit *box = ImNumber1[size_t(i)] = new QLineEdit(panel);
        box->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        box->setValidator(new QIntValidator(0, 999999, box));
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(TwipsToPixels(800));
        box->installEventFilter(this);
        connect(box, &QLineEdit::returnPressed, this, [this, i] { RunGuarded([&] { NumberEntered(i); }); });
    }
    const int textWidths[] = {3000, 1500, 3000, 3000, 3000, 5000};
    for (int i = 0; i < 6; ++i) {
        QLineEdit *box = ImText1[size_t(i)] = new QLineEdit(panel);
        box->setObjectName(QStringLiteral("ImText1_%1").arg(i));
        box->setFixedWidth(TwipsToPixels(textWidths[i]));
        box->installEventFilter(this);
        connect(box, &QLineEdit::returnPressed, this, [this, i] { SI_SetFocus(QStringLiteral("ImText1"), i, 13); });
    }
    const char *labels[] = {"市区町村", "標準宅地番号", "用途区分", "分科会", "担当鑑定評価員", "所在及び地番"};
    const int numbers[] = {0, 1, 4, 5, 6, 7};
    for (int r = 0; r < 6; ++r) {
        grid->addWidget(new QLabel(U(labels[r]), panel), r + 1, 0);
        grid->addWidget(ImNumber1[size_t(numbers[r])], r + 1, 1);
        auto *line = new QHBoxLayout;
        line->addWidget(ImText1[size_t(r)]);
        if (r == 1) {
            line->addWidget(ImNumber1[2]);
            line->addWidget(new QLabel(U("－"), panel));
            line->addWidget(ImNumber1[3]);
        }
        line->addStretch();
        grid->addLayout(line, r + 1, 2);
    }
    CSCmdBtn1[0]->setParent(panel);
    grid->addWidget(CSCmdBtn1[0], 7, 2, Qt::AlignRight);
    grid->setRowStretch(8, 1);
    return panel;
}

QWidget *SI_Import::buildLotPanel() {
    auto *panel = new QWidget(m_body);
    panel->setObjectName(QStringLiteral("SSPanel1_1"));
    auto *box = new QVBoxLayout(panel);
    box->setContentsMargins(0, 0, TwipsToPixels(100), TwipsToPixels(100));
    auto *buttons = new QHBoxLayout;
    ChkOyako = new QCheckBox(U("親子設定を取り込む"), panel);
    ChkOyako->setObjectName(QStringLiteral("ChkOyako"));
    buttons->addWidget(ChkOyako);
    buttons->addStretch();
    for (int i : {1, 2, 4}) {
        CSCmdBtn1[size_t(i)]->setParent(panel);
        buttons->addWidget(CSCmdBtn1[size_t(i)]);
    }
    box->addLayout(buttons);
    setUpLotGrid(lots);
    vaSpread1 = new SpreadWidget(panel, &lots);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->installEventFilter(this);
    vaSpread1->viewport()->installEventFilter(this);
    connect(vaSpread1, &SpreadWidget::Click, this, [this](int col, int row) { GridClicked(lots, col, row); });
    box->addWidget(vaSpread1, 1);
    return panel;
}

QWidget *SI_Import::buildCasePanel(int panelIndex, const char *const *captions, int count, int firstButton,
                                   GridModel &grid, SpreadWidget *&view) {
    auto *panel = new QWidget(m_body);
    panel->setObjectName(QStringLiteral("SSPanel1_%1").arg(panelIndex));
    auto *box = new QVBoxLayout(panel);
    box->setContentsMargins(0, 0, TwipsToPixels(100), TwipsToPixels(100));
    auto *head = new QHBoxLayout;
    auto *frame = new QGroupBox(U("STEP 1 読込ファイル選択"), panel);
    // Rows of four, so that every caption shows whole (the two income kinds differ only at their end).
    constexpr int kPerRow = 4;
    auto *options = new QGridLayout(frame);
    const QString optionName = panelIndex == 2 ? QStringLiteral("SSOption1_%1") : QStringLiteral("SSOption2_%1");
    int place = 0;
    for (int i = 0; i < count; ++i) {
        auto *o = new QRadioButton(U(captions[i]), frame);
        o->setObjectName(optionName.arg(i));
        if (i != kHiddenKind) {
            options->addWidget(o, place / kPerRow, place % kPerRow);
            ++place;
        }
        if (panelIndex == 2)
            SSOption1[size_t(i)] = o;
        else
            SSOption2[size_t(i)] = o;
    }
    (panelIndex == 2 ? SSOption1[0] : SSOption2[0])->setChecked(true);
    // 呼出 sits in the frame, after the last option.
    CSCmdBtn1[size_t(firstButton + 2)]->setParent(frame);
    options->addWidget(CSCmdBtn1[size_t(firstButton + 2)], place / kPerRow, place % kPerRow);
    head->addWidget(frame, 1);
    for (int i : {0, 1, 3}) {
        CSCmdBtn1[size_t(firstButton + i)]->setParent(panel);
        head->addWidget(CSCmdBtn1[size_t(firstButton + i)]);
    }
    box->addLayout(head);
    grid.SetMaxRows(0);
    view = new SpreadWidget(panel, &grid);
    view->setObjectName(panelIndex == 2 ? QStringLiteral("vaSpread2") : QStringLiteral("vaSpread3"));
    view->installEventFilter(this);
    connect(view, &SpreadWidget::Click, this, [this, &grid](int col, int row) { GridClicked(grid, col, row); });
    box->addWidget(view, 1);
    return panel;
}

void SI_Import::Prepare(int row) {
    ImNumber2[0]->setText(QString::number(row));
}

void SI_Import::Disp(int row) {
    Prepare(row);
    exec();
}

void SI_Import::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    SSCommand1_Click(0);
    ImNumber1[0]->setText(cellNumber(titleInfo().gdShikuNo));
    lots.SetMaxRows(0);
}

void SI_Import::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    layOutBody();
}

void SI_Import::layOutBody() {
    const int topH = TwipsToPixels(kTopHeight);
    const int tabH = TwipsToPixels(kTabHeight);
    const int statusH = TwipsToPixels(kStatusHeight);
    m_body->setGeometry(0, topH, width(), std::max(0, height() - topH));
    const int tabW = TwipsToPixels(2200);
    for (int i = 0; i < 4; ++i)
        SSCommand1[size_t(i)]->setGeometry(i * tabW, 0, tabW, tabH);
    const int panelH = std::max(0, m_body->height() - tabH - statusH);
    for (QWidget *p : SSPanel1)
        p->setGeometry(0, tabH, width(), panelH);
    SSPanel5->setGeometry(0, tabH + panelH, width(), statusH);
}

void SI_Import::SSCommand1_Click(int index) {
    if (index < 0 || index > 3)
        return;
    List1->hide();
    for (QPushButton *b : SSCommand1)
        b->setStyleSheet(tabStyle(0xE0E0E0, 0));
    SSCommand1[size_t(index)]->setStyleSheet(tabStyle(0x16B5EF, 0x30230));
    for (QWidget *p : SSPanel1)
        p->hide();
    SSPanel1[size_t(index)]->show();
}

void SI_Import::CSCmdBtn1_Click(int index) {
    const MergeSeams &seams = mergeSeams();
    switch (index) {
    case 0:
        startExtraction();
        break;
    case 1:
    case 2:
        SetAllMarks(lots, index == 1);
        break;
    case 3:
        close();
        break;
    case 4:
        startLotMerge();
        break;
    case 5:
        takeRows();
        break;
    case 6:
    case 7:
        SetAllMarks(cases, index == 6);
        break;
    case 8:
        if (seams.loadCases)
            seams.loadCases(*this);
        break;
    case 9:
        if (seams.mergeCases)
            seams.mergeCases(*this);
        break;
    case 10:
    case 11:
        SetAllMarks(drawings, index == 10);
        break;
    case 12:
        if (seams.loadCaseDrawings)
            seams.loadCaseDrawings(*this);
        break;
    case 13:
        if (seams.mergeCaseDrawings)
            seams.mergeCaseDrawings(*this);
        break;
    default:
        break;
    }
}

void SI_Import::takeRows() {
    const long source = long(numberOf(ImNumber2[0]));
    const long target = long(numberOf(ImNumber2[1]));
    if (source == target) {
        MsgBox(U("選択された行は同じです。"), vbInformation);
        SetFocusSafe(ImNumber2[1]);
        return;
    }
    if (target == 0) {
        MsgBox(U("結合先を入力してください。"), vbInformation);
        SetFocusSafe(ImNumber2[1]);
        return;
    }
    // Row 0 has no work folder: nothing may be upgraded or read for it.
    if (source == 0) {
        MsgBox(U("結合元を入力してください。"), vbInformation);
        SetFocusSafe(ImNumber2[0]);
        return;
    }
    if (!TargetHoldsWorkFile(target)) {
        SetFocusSafe(ImNumber2[1]);
        return;
    }
    lngRow1 = source;
    lngRow2 = target;
    // What an interrupted merge left in either folder is settled before anything reads it.
    for (long row : {lngRow1, lngRow2})
        MergeUnit::SettleInterrupted(WorkFolderOfSlot(row));
    m_prefCode = Get_KenCode(lngRow1);
    // A listed work file whose folder is gone is left alone: only a merge creates the folder.
    for (long row : {lngRow1, lngRow2})
        if (FolderExists(WorkFolderOfSlot(row)))
            UpgradeWorkFolder(this, row);
    m_expanded = true;
    m_body->show();
    setFixedSize(TwipsToPixels(kTopWidth), TwipsToPixels(kFullHeight));
    layOutBody();
    CenterFormOnScreen(this);
    SSCommand1_Click(0);
    lots.SetMaxRows(0);
}

bool SI_Import::TargetHoldsWorkFile(long row) {
    const std::optional<CatalogueRow> entry = ReadCatalogueRow(row);
    if (!entry)
        return false; // the catalogue could not be read: said already
    if (!entry->isEmpty())
        return true;
    MsgBox(U("結合先の") + VbFormat(row, U("0000")) + U("行目には作業ファイルがありません。") + kCrLf +
               U("作業ファイル一覧でこの行に作業ファイルを作成してから、結合して下さい。"),
           vbExclamation);
    return false;
}

double SI_Import::Get_KenCode(long row) const {
    TitleInfo info;
    if (row < 1 || !ReadTitleInfo(WorkFolderOfSlot(row), info))
        return 0;
    return info.prefectureNo;
}

void SI_Import::ShowConvertingFile(const QString &fileName) {
    LabelfileName->setText(fileName);
    SSMsg->recentre();
    SSMsg->show();
    SSMsg->raise();
    // The upgrade does not return to the event loop while it works.
    repaint();
}

void SI_Import::HidePanel() {
    SSMsg->hide();
}

QString SI_Import::mst_name(int index) const {
    return RegisterListMasterFile(index, int(m_prefCode));
}

int SI_Import::SI_ListInNo(int index) {
    switch (index) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 4:
        return 2;
    case 5:
        return 3;
    case 6:
        return 4;
    case 7:
        return 5;
    default:
        return -1;
    }
}

QLineEdit *SI_Import::textBeside(int index) const {
    const int t = SI_ListInNo(index);
    return t < 0 ? nullptr : ImText1[size_t(t)];
}

void SI_Import::NumberFocused(int index) {
    m_tags[size_t(index)] = ImNumber1[size_t(index)]->text();
    List1->hide();
    m_listOwner = -1;
    m_listPath.clear();
    m_listPath = mst_name(index);
    if (index == 0 || index == 5 || index == 6) {
        LotCode_FillList(m_listBox, m_listPath);
        m_listOwner = index;
    } else if (index == 1 || index == 4 || index == 7) {
        LotMaster_FillList(m_listBox, m_listPath);
        m_listOwner = index;
    }
    placeList();
}

void SI_Import::placeList() {
    // An empty list has nothing to pick and would only cover 抽出開始, unless it names where its rows are entered.
    if (m_listOwner == -1 || !FileExists(m_listPath) || (List1->count() == 0 && !ListShowsEmptyHint(List1)))
        return;
    const QLineEdit *beside = textBeside(m_listOwner);
    const int besideTwips = beside ? PixelsToTwips(beside->width()) : 0;
    const int widthTwips = besideTwips <= 3200 ? besideTwips + 800 : 3200;
    QRect place(TwipsToPixels(11000 - widthTwips), TwipsToPixels(1500), TwipsToPixels(widthTwips),
                TwipsToPixels(5000));
    // A list over 抽出開始 or another input would take the click meant for it: it ends above the first one it
    // covers, while enough of it is left to pick from.
    QWidget *owner = ImNumber1[size_t(m_listOwner)];
    const QList<const QWidget *> spared{owner, beside};
    int bottom = place.bottom();
    for (const QWidget *w : ControlsCoveredBy(this, QRect(mapToGlobal(place.topLeft()), place.size()), List1, spared))
        bottom = std::min(bottom, mapFromGlobal(w->mapToGlobal(QPoint(0, 0))).y() - TwipsToPixels(60));
    if (bottom - place.top() >= TwipsToPixels(2000))
        place.setBottom(bottom);
    List1->setGeometry(place);
    m_listGuard->setOwner(owner);
    List1->setStyleSheet(QStringLiteral("background-color: %1; color: white;").arg(VbColor(0x808000).name()));
    List1->show();
    List1->raise();
}

bool SI_Import::LookUpTypedNumber(int index) {
    QLineEdit *box = ImNumber1[size_t(index)];
    if (m_listOwner != index || m_listPath.isEmpty() || box->text() == m_tags[size_t(index)])
        return true;
    // Looked up once per value: leaving the input after Enter does not look again.
    m_tags[size_t(index)] = box->text();
    const double value = numberOf(box);
    QString name;
    bool known = true;
    if (isCodeMasterInput(index)) {
        double code = 0;
        LotCode_LookupOut(m_listPath, value, QStringLiteral("IDX2"), code, name);
        known = value == 0 || code == value;
    } else {
        name = LotMaster_Lookup(m_listPath, value);
    }
    if (QLineEdit *text = textBeside(index))
        text->setText(name);
    return known || index != 0;
}

void SI_Import::SayUnknownCity() {
    MsgBox(U("市区町村コード「") + ImNumber1[0]->text().trimmed() + U("」は市区町村マスタにありません。") + kCrLf +
               U("一覧から選ぶか、マスタにあるコードを入力して下さい。"),
           vbExclamation);
    SetFocusSafe(ImNumber1[0]);
}

void SI_Import::NumberEntered(int index) {
    if (!LookUpTypedNumber(index)) {
        SayUnknownCity();
        return;
    }
    SI_SetFocus(QStringLiteral("ImNumber1"), index, 13);
}

void SI_Import::NumberLeft(int index) {
    // Tab or a click away takes the typed code as Enter does; an unknown one is said once the focus has moved.
    if (LookUpTypedNumber(index) || m_unknownCityDue)
        return;
    m_unknownCityDue = true;
    QTimer::singleShot(0, this, [this] {
        m_unknownCityDue = false;
        RunGuarded([&] { SayUnknownCity(); });
    });
}

void SI_Import::ListChosen(int row) {
    List1->hide();
    const int owner = m_listOwner;
    if (row < 0 || owner == -1)
        return;
    const int n = ListRecordNo(List1, row);
    double code = 0;
    QString name;
    if (isCodeMasterInput(owner)) {
        LotCode_LookupOut(m_listPath, n, QStringLiteral("IDX1"), code, name);
    } else {
        code = n;
        name = LotMaster_Lookup(m_listPath, n);
    }
    ImNumber1[size_t(owner)]->setText(cellNumber(code));
    if (QLineEdit *text = textBeside(owner))
        text->setText(name);
    SI_SetFocus(QStringLiteral("ImNumber1"), owner, 13);
}

void SI_Import::ListPageKey(int keyCode) {
    if (m_listOwner != -1)
        ListPageRow(List1, keyCode, 26);
}

void SI_Import::SI_SetFocus(const QString &name, int index, int keyCode) {
    if (keyCode != 13)
        return;
    if (name == u"ImNumber2") {
        if (index == 0)
            SetFocusPair(ImNumber2[0], ImNumber2[1]);
        else
            SetFocusPair(ImNumber2[1], CSCmdBtn1[5]);
        return;
    }
    // The screen order of the extraction inputs; a number that holds a value skips its text.
    std::vector<QWidget *> order;
    for (int i = 0; i < 8; ++i) {
        order.push_back(ImNumber1[size_t(i)]);
        if (QLineEdit *text = textBeside(i))
            order.push_back(text);
    }
    order.push_back(CSCmdBtn1[0]);
    QWidget *from = name == u"ImNumber1" ? static_cast<QWidget *>(ImNumber1[size_t(index)])
                                         : static_cast<QWidget *>(ImText1[size_t(index)]);
    auto it = std::find(order.begin(), order.end(), from);
    if (it == order.end())
        return;
    ++it;
    if (name == u"ImNumber1" && numberOf(ImNumber1[size_t(index)]) != 0 && textBeside(index) && it != order.end())
        ++it;
    if (it != order.end())
        SetFocusPair(from, *it);
}

void SI_Import::startExtraction() {
    // A click here that left an unknown municipality code: its box comes instead of an extraction.
    if (m_unknownCityDue)
        return;
    if (numberOf(ImNumber1[0]) == 0) {
        MsgBox(U("市区町村コードを入力して下さい！"), vbExclamation);
        // Its list opens as on any visit, also when the focus arrives only with the window coming back after
        // the box (a return the focus handler leaves alone).
        List1->hide();
        m_listOwner = -1;
        SetFocusSafe(ImNumber1[0]);
        if (m_listOwner == -1)
            NumberFocused(0);
        return;
    }
    SSCommand1_Click(1);
    SetFocusSafe(vaSpread1);
    Kensaku();
    List1->hide();
}

void SI_Import::Kensaku() {
    const double cityNo = numberOf(ImNumber1[0]);
    const QString path = AddBackslash(WorkFolderOfSlot(lngRow1)) + RegisterDbFileName(long(cityNo));
    if (lngRow1 < 1 || !FileExists(path)) {
        MsgBox(U("データが存在しません！"), vbExclamation);
        return;
    }
    Database db;
    if (!DB_Open(db, path))
        return;
    struct Closer {
        Database &db;
        ~Closer() { DB_Close(db); }
    } closer{db};

    // Conditions that hold a value; the typed values go in as parameters only.
    QStringList where{U("市区町村№ = ?")};
    QVariantList params{cityNo};
    const auto text = [](const QLineEdit *box) { return RTrimBlanks(box->text()); };
    const auto addText = [&](const QString &field, const QLineEdit *box) {
        if (const QString t = text(box); !t.isEmpty()) {
            where << field + U(" = ?");
            params << t;
        }
    };
    const auto addNumber = [&](const QString &field, const QLineEdit *box) {
        if (const double v = numberOf(box); v != 0) {
            where << field + U(" = ?");
            params << v;
        }
    };
    addText(U("市区町村"), ImText1[0]);
    addText(U("標準宅地番号"), ImText1[1]);
    addNumber(U("標準宅地番号１"), ImNumber1[2]);
    addNumber(U("標準宅地番号２"), ImNumber1[3]);
    addNumber(U("用途区分№"), ImNumber1[4]);
    addText(U("用途区分"), ImText1[2]);
    addNumber(U("分科会№"), ImNumber1[5]);
    addText(U("分科会"), ImText1[3]);
    addNumber(U("担当鑑定士№"), ImNumber1[6]);
    addText(U("担当鑑定士"), ImText1[4]);
    // Contained anywhere, taken literally: no character of the text acts as a wildcard.
    if (const QString t = text(ImText1[5]); !t.isEmpty()) {
        where << U("InStr(1, 所在地番, ?) > 0");
        params << t;
    }

    lots.ClearText(GridBlock(1, 1, LotColumns, std::max(1, lots.MaxRows())));
    lots.SetMaxRows(0);
    Recordset rs =
        db.OpenRecordset(U("SELECT * FROM 主テーブル WHERE ") + where.join(U(" AND ")) +
                             U(" ORDER BY 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２"),
                         RecordsetType::Snapshot, params);
    int row = 0;
    const auto str = [&rs](const char *field) { return Nz_Str(rs.Value(U(field))); };
    const auto lotNumber = [&rs](const char *field) {
        const double v = Nz_Num(rs.Value(U(field)));
        return v == 0 ? QString() : CStr(v);
    };
    while (!rs.IsEOF()) {
        ++row;
        lots.SetMaxRows(row);
        lots.SetText(Mark, row, QStringLiteral("0"));
        lots.SetText(City, row, str("市区町村"));
        lots.SetText(LotNo, row, str("標準宅地番号"));
        lots.SetText(LotNo1, row, lotNumber("標準宅地番号１"));
        lots.SetText(LotNo2, row, lotNumber("標準宅地番号２"));
        lots.SetText(Short, row, str("略称"));
        lots.SetText(Use, row, str("用途区分"));
        lots.SetText(Branch, row, str("分科会"));
        lots.SetText(Appraiser, row, str("担当鑑定士"));
        lots.SetText(Address, row, str("所在地番"));
        lots.SetText(CityNo, row, CStr(Nz_Num(rs.Value(U("市区町村№")))));
        rs.MoveNext();
    }
    rs.Close();
    if (row > 0)
        lots.SetActiveCell(1, 1);
}

void SI_Import::GridClicked(GridModel &grid, int col, int row) {
    if (col != Mark || row < 1 || row > grid.MaxRows())
        return;
    grid.SetText(Mark, row, grid.GetText(Mark, row) == u"0" ? QStringLiteral("1") : QStringLiteral("0"));
}

void SI_Import::LotBlockEnded(int col) {
    // Only a block of several rows counts: a click on one mark has flipped it already.
    const GridBlock b = lots.SelBlock();
    if (b.row < 1 || b.row2 < 1 || b.row == b.row2)
        return;
    m_blockRow1 = std::min(b.row, b.row2);
    m_blockRow2 = std::max(b.row, b.row2);
    if (col != Mark)
        return;
    for (int r = m_blockRow1; r <= std::min(m_blockRow2, lots.MaxRows()); ++r)
        if (lots.GetText(Mark, r) == u"0")
            lots.SetText(Mark, r, QStringLiteral("1"));
}

void SI_Import::SetAllMarks(GridModel &grid, bool on) {
    if (grid.MaxRows() > 0)
        grid.SetText(GridBlock(Mark, 1, Mark, grid.MaxRows()), on ? QStringLiteral("1") : QStringLiteral("0"));
}

std::vector<LotKey> SI_Import::MarkedLots() const {
    std::vector<LotKey> keys;
    for (int r = 1; r <= lots.MaxRows(); ++r) {
        if (Val(lots.GetText(Mark, r)) != 1)
            continue;
        LotKey k;
        k.shikuNo = Val(lots.GetText(CityNo, r));
        k.shiku = lots.GetText(City, r);
        k.lotNo = lots.GetText(LotNo, r);
        k.lotNo1 = Val(lots.GetText(LotNo1, r));
        k.lotNo2 = Val(lots.GetText(LotNo2, r));
        keys.push_back(k);
    }
    return keys;
}

void SI_Import::startLotMerge() {
    // The merge works on the rows the last 呼出 took.
    if (lngRow1 < 1 || lngRow2 < 1)
        return;
    const QString question = U("ﾁｪｯｸ済みの標準宅地データを") + VbFormat(lngRow2, U("0000")) +
                             U("行目へ結合させます。") + kCrLf +
                             U("コピー先に既に同じ標準宅地データが存在した場合は上書きされます。") + kCrLf + kCrLf +
                             U("開始してもよろしいですか？");
    if (MsgBox(question, vbOKCancel + vbQuestion) != vbOK)
        return;
    const QString target = WorkFolderOfSlot(lngRow2);
    if (!FolderExists(target) && !MakeFolderTree(target)) {
        ShowErrorBox(76, U("パスが見つかりません。"));
        return;
    }
    const MergeSeams &seams = mergeSeams();
    if (!seams.mergeLots)
        return;
    LotMergeRun run;
    run.sourceRow = lngRow1;
    run.targetRow = lngRow2;
    run.lots = MarkedLots();
    run.parentChild = ChkOyako->isChecked();
    run.screen = this;
    seams.mergeLots(run);
}

bool SI_Import::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn) {
        // The focus coming back with the window (after a box saying the master is missing) is no new visit:
        // filling again would bring the same box back at once, and again.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool returned = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        for (int i = 0; i < 8; ++i)
            if (watched == ImNumber1[size_t(i)] && !returned)
                RunGuarded([&] { NumberFocused(i); });
        for (QLineEdit *t : ImText1)
            if (watched == t)
                List1->hide();
        if (watched == vaSpread1)
            List1->hide();
    } else if (event->type() == QEvent::FocusOut) {
        // Not when a box or the list itself takes the focus: a pick from the list sets the code.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool away = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                          QApplication::focusWidget() != List1;
        for (int i = 0; i < 8; ++i)
            if (watched == ImNumber1[size_t(i)] && away)
                RunGuarded([&] { NumberLeft(i); });
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        for (int i = 0; i < 2; ++i)
            if (enter && watched == ImNumber2[size_t(i)]) {
                SI_SetFocus(QStringLiteral("ImNumber2"), i, 13);
                return true;
            }
        const bool inList =
            watched == List1 || std::find(ImNumber1.begin(), ImNumber1.end(), watched) != ImNumber1.end();
        if (inList && m_listOwner != -1 && List1->isVisible() && (key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
            ListPageKey(key == Qt::Key_PageUp ? 33 : 34);
            return true;
        }
        if (enter && watched == List1 && List1->currentRow() >= 0) {
            RunGuarded([&] { ListChosen(List1->currentRow()); });
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease && watched == vaSpread1->viewport()) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        const int col = vaSpread1->columnAt(at.x());
        // The view's column 0 is the grid's column 1.
        if (col >= 0)
            LotBlockEnded(col + 1);
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace doza

#include "lots/rename/ui/SI_ReName.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "lots/RegisterStore.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/TextBytes.h"
#include "common/TitleInfo.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotKey.h"
#include "lots/RegisterChecks.h"
#include "lots/TokyoLotKey.h"
#include "lots/rename/LotKeyConversion.h"
#include "lots/rename/MunicipalityConversion.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/StrConv.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "shell/ui/MainMenu.h"
#include "storage/RegisterDb.h"

namespace doza {

const QString SI_ReName::kFormName = QStringLiteral("SI_ReName");

namespace {

constexpr int kCols = 16;
constexpr int kTabHeight = 420;
constexpr int kStatusHeight = 420;
constexpr int kToolHeight = 420;
constexpr long kHighlight = 0xFFFFC0; // RGB 192, 255, 255
constexpr long kWhite = 0xFFFFFF;
constexpr long kRed = 0x0000FF;
// giMenuScreenNo under which the main menu shows the Tokyo key-check screen.
constexpr qint16 kKeyCheckScreenNo = 5054;

const char *const kHeads[kCols] = {"",
                                   "市区町村№",
                                   "市区町村",
                                   "標準宅地№",
                                   "標準宅地",
                                   "番",
                                   "号",
                                   "略称",
                                   "整理番号",
                                   "用途区分№",
                                   "用途区分",
                                   "ﾌﾞﾛｯｸ№",
                                   "ブロック名",
                                   "担当鑑定評価員№",
                                   "担当鑑定評価員",
                                   "課税用途区分"};
// Register fields of columns 2 to 16; numbers are kept empty when 0 except 番, 号 and 整理番号.
const char *const kFields[kCols] = {nullptr,        "市区町村№",      "市区町村",       "標準宅地番号№",
                                    "標準宅地番号", "標準宅地番号１", "標準宅地番号２", "略称",
                                    "整理番号",     "用途区分№",      "用途区分",       "分科会№",
                                    "分科会",       "担当鑑定士№",    "担当鑑定士",     "予備文字"};
bool isNumberCol(int c) {
    return c == 2 || c == 4 || c == 6 || c == 7 || c == 9 || c == 10 || c == 12 || c == 14;
}
bool zeroShows(int c) {
    return c == 6 || c == 7 || c == 9;
}

const ToolDef kTools[] = {
    {"ID_戻る", "戻る"},   {"ID_カーソルの動き", "カーソルの動き..."}, {"ID_全ON", "全ON"},
    {"ID_全OFF", "全OFF"}, {"ID_一括全角", "標準宅地番号全角変換"},    {"ID_用途記号挿入", "用途記号挿入"},
};

QString tabStyle(long back, long fore, bool bold) {
    return QStringLiteral("background-color: %1; color: %2; font-weight: %3;")
        .arg(VbColor(back).name(), VbColor(fore).name(), bold ? QStringLiteral("bold") : QStringLiteral("normal"));
}

void setUpGrid(GridModel &g, bool withTicks) {
    g.SetMaxCols(kCols);
    g.SetMaxRows(0);
    for (int c = 1; c <= kCols; ++c)
        g.SetText(c, 0, U(kHeads[c - 1]));
    // Columns are read by their captions: the tick column shows no letter.
    g.SetColHeaderDisplay(0);
    g.SetCellType(GridBlock(2, kGridAll, kCols, kGridAll), kCellTypeEdit);
    g.SetTypeMaxEditLen(GridBlock(2, kGridAll, kCols, kGridAll), 255);
    // A new lot number takes what the register's entry takes: the drawing database keeps it too.
    g.SetTypeMaxEditLen(GridBlock(5, kGridAll), LotNoEntryBytes());
    g.SetTypeMaxEditLenInBytes(GridBlock(5, kGridAll), true);
    if (withTicks) {
        g.SetCellType(GridBlock(1, kGridAll), kCellTypeCheckBox);
        g.SetTypeCheckCenter(GridBlock(1, kGridAll), true);
        g.SetColWidth(1, 3);
    } else {
        g.SetColHidden(1, true);
        g.SetLock(GridBlock(1, kGridAll, kCols, kGridAll), true);
        g.SetProtect(true);
    }
    const double widths[kCols] = {3, 6, 10, 6, 10, 5, 5, 8, 6, 6, 8, 6, 10, 6, 10, 10};
    for (int c = 2; c <= kCols; ++c)
        g.SetColWidth(c, widths[c - 1]);
}

} // namespace

void RegisterSI_ReName() {
    RegisterFormFactory(SI_ReName::kFormName, [] { return new SI_ReName; });
}

SI_ReName::SI_ReName(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("標準宅地変換"));
    build();
    RegisterLoadedForm(this, kFormName);
    // Load.
    DisableSpinButtons(this);
    m_activated = false;
    resize(TwipsToPixels(11760), TwipsToPixels(8085));
    spread[0].StartObject(&oldGrid);
    spread[1].StartObject(&newGrid);
    newGrid.SetEditEnterAction(Val(ReadIni(kFormName, U("ｶｰｿﾙ移動"))) != 0 ? kEnterNext : kEnterDown);
    const TitleInfo &title = titleInfo();
    for (int n : {16, 17})
        ImNumber1[size_t(n)]->setText(title.gdShikuNo != 0 ? CStr(title.gdShikuNo) : QString());
    ImText1[12]->setText(title.gszCityName);
    ImText1[13]->setText(title.gszCityName);
    tool(U("ID_用途記号挿入"))->setVisible(title.prefectureNo == 9 && title.gdShikuNo == 201);
    SSCommand1_Click(0);
    layOut();
}

SI_ReName::~SI_ReName() {
    spread[0].EndObject();
    spread[1].EndObject();
}

QLineEdit *SI_ReName::numberBox(QWidget *parent, int index) {
    auto *box = ImNumber1[size_t(index)] = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("ImNumber1_%1").arg(index));
    box->setValidator(new QIntValidator(0, 999999, box));
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(TwipsToPixels(900));
    box->installEventFilter(this);
    return box;
}

QLineEdit *SI_ReName::textBox(QWidget *parent, int index, int widthTwips) {
    auto *box = ImText1[size_t(index)] = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("ImText1_%1").arg(index));
    box->setFixedWidth(TwipsToPixels(widthTwips));
    box->installEventFilter(this);
    return box;
}

void SI_ReName::build() {
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    bar->setGeometry(0, 0, TwipsToPixels(11760), TwipsToPixels(kToolHeight));
    m_tools = AddTools(bar, this, kTools, [this](const QString &id) { RunTool(id); });

    const char *captions[] = {"一覧表へ代入", "一覧表へ代入", "表示", "変換開始", "全て元に戻す", "③変換開始"};
    for (int i = 0; i < 6; ++i) {
        auto *b = CSCmdBtn1[size_t(i)] = new QPushButton(U(captions[i]), this);
        b->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { RunGuarded([&] { CSCmdBtn1_Click(i); }); });
    }
    const char *tabs[] = {"　標準宅地一覧", "　 置換条件", "　 市区町村一括変換"};
    for (int i = 0; i < 3; ++i) {
        auto *b = SSCommand1[size_t(i)] = new QPushButton(U(tabs[i]), this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    SSPanel1[0] = buildListPanel();
    SSPanel1[1] = buildConditionPanel();
    SSPanel1[2] = buildCityPanel();
    for (int i = 0; i < 19; ++i)
        if (!ImNumber1[size_t(i)])
            numberBox(SSPanel1[1], i)->hide(); // no input of that index on the screen

    auto *status = new QWidget(this);
    status->setObjectName(QStringLiteral("SSBuutom"));
    auto *line = new QHBoxLayout(status);
    line->setContentsMargins(TwipsToPixels(50), 2, TwipsToPixels(50), 2);
    ImText2_1 = new QLabel(status);
    ImText2_1->setObjectName(QStringLiteral("ImText2_1"));
    CSMeter1 = new QProgressBar(status);
    CSMeter1->setObjectName(QStringLiteral("CSMeter1"));
    CSMeter1->setTextVisible(false);
    line->addWidget(ImText2_1, 1);
    line->addWidget(CSMeter1, 1);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { RunGuarded([&] { ListChosen(List1->row(item)); }); });

    Menu01 = new QMenu(U("編集(&E)"), this);
    Menu01->setObjectName(QStringLiteral("Menu01"));
    Menu01_01 = Menu01->addAction(U("自動的に番号を振りなおす"));
    Menu01_01->setObjectName(QStringLiteral("Menu01_01"));
    connect(Menu01_01, &QAction::triggered, this, [this] { RunGuarded([&] { Auto_Renumber(); }); });
}

QWidget *SI_ReName::buildListPanel() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("SSPanel1_0"));
    auto *box = new QVBoxLayout(panel);
    auto *top = new QHBoxLayout;
    const char *checks[] = {"降順（下から）で変換する", "直接法マスタの宅地番号も変更する。", "範囲指定モード"};
    for (int i = 0; i < 3; ++i) {
        Check1[size_t(i)] = new QCheckBox(U(checks[i]), panel);
        Check1[size_t(i)]->setObjectName(QStringLiteral("Check1_%1").arg(i));
    }
    connect(Check1[2], &QCheckBox::toggled, this, [this](bool on) {
        // Blocks of cells can only be selected while the grid does not edit.
        if (vaSpread1[1]) {
            if (on && vaSpread1[1]->activeEditor())
                vaSpread1[1]->setFocus();
            vaSpread1[1]->setEditTriggers(on ? QAbstractItemView::NoEditTriggers : QAbstractItemView::AllEditTriggers);
        }
    });
    top->addWidget(Check1[2]);
    top->addWidget(Check1[0]);
    top->addWidget(Check1[1]);
    top->addStretch();
    box->addLayout(top);

    m_buttonArea = new QWidget(panel);
    auto *line = new QHBoxLayout(m_buttonArea);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new QLabel(U("市区町村"), m_buttonArea));
    line->addWidget(numberBox(m_buttonArea, 16));
    line->addWidget(textBox(m_buttonArea, 12, 2000));
    ImText1[12]->setToolTip(U("市区町村"));
    for (int i : {2, 4, 3}) {
        CSCmdBtn1[size_t(i)]->setParent(m_buttonArea);
        line->addWidget(CSCmdBtn1[size_t(i)]);
    }
    line->addStretch();
    box->addWidget(m_buttonArea);
    auto *notes = new QHBoxLayout;
    notes->addWidget(new QLabel(U("※標準宅地番号等のデータを一括して変換します"), panel));
    notes->addWidget(new QLabel(U("↓［置換条件］で指定するか、直接入力も可"), panel));
    box->addLayout(notes);

    auto *grids = new QHBoxLayout;
    grids->setContentsMargins(0, 0, TwipsToPixels(200), 0);
    setUpGrid(oldGrid, false);
    setUpGrid(newGrid, true);
    const char *heads[] = {"変更前", "変更後"};
    GridModel *models[] = {&oldGrid, &newGrid};
    for (int i = 0; i < 2; ++i) {
        auto *column = new QVBoxLayout;
        column->addWidget(new QLabel(U(heads[i]), panel));
        auto *view = vaSpread1[size_t(i)] = new SpreadWidget(panel, models[i]);
        view->setObjectName(QStringLiteral("vaSpread1_%1").arg(i));
        view->installEventFilter(this);
        connect(view, &SpreadWidget::Click, this, [this](int, int) { List1->hide(); });
        connect(view, &SpreadWidget::RightClick, this, [this](int col, int, const QPoint &at) {
            if (col == 6 || col == 7 || col == 9)
                Menu01->popup(at);
        });
        connect(models[i], &GridModel::activeCellChanged, this, [this, i](int, int row) { rowChanged(i, row); });
        connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, i](int v) {
            if (vaSpread1[size_t(1 - i)])
                vaSpread1[size_t(1 - i)]->verticalScrollBar()->setValue(v);
        });
        column->addWidget(view, 1);
        grids->addLayout(column, 1);
    }
    connect(&newGrid, &GridModel::Change, this, [this](int col, int row) { NewCellChanged(col, row); });
    box->addLayout(grids, 1);
    return panel;
}

QWidget *SI_ReName::buildCityPanel() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("SSPanel1_2"));
    auto *grid = new QGridLayout(panel);
    grid->addWidget(new QLabel(U("※すべてのデータの市区町村を一括変換します。"), panel), 0, 0, 1, 3);
    grid->addWidget(new QLabel(U("市区町村合併などに有効です。"), panel), 1, 0, 1, 3);
    grid->addWidget(new QLabel(U("変換前"), panel), 2, 0);
    grid->addWidget(numberBox(panel, 17), 2, 1);
    grid->addWidget(textBox(panel, 13, 3000), 2, 2);
    grid->addWidget(new QLabel(U("変換後"), panel), 3, 0);
    grid->addWidget(numberBox(panel, 18), 3, 1);
    grid->addWidget(textBox(panel, 14, 3000), 3, 2);
    CSCmdBtn1[5]->setParent(panel);
    grid->addWidget(CSCmdBtn1[5], 4, 2, Qt::AlignRight);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(3, 1);
    return panel;
}

QAction *SI_ReName::tool(const QString &id) const {
    for (QAction *a : m_tools)
        if (a->objectName() == id)
            return a;
    return nullptr;
}

void SI_ReName::Disp(const QString &parent) {
    pr_strParent = parent;
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->move(0, 0);
    m_activated = true;
    FormFrame(this)->show();
    show();
    firstActivation();
}

void SI_ReName::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    // Shown without Disp: load once the window is up, as its first activation.
    QTimer::singleShot(0, this, [this] { firstActivation(); });
}

void SI_ReName::firstActivation() {
    RunGuarded([&] { Disp_LotList(); });
}

void SI_ReName::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    layOut();
}

void SI_ReName::layOut() {
    const int top = TwipsToPixels(kToolHeight);
    const int tabH = TwipsToPixels(kTabHeight);
    const int statusH = TwipsToPixels(kStatusHeight);
    const int tabW = TwipsToPixels(2400);
    for (int i = 0; i < 3; ++i)
        SSCommand1[size_t(i)]->setGeometry(i * tabW, top, tabW, tabH);
    const int panelH = std::max(0, height() - top - tabH - statusH);
    for (QWidget *p : SSPanel1)
        p->setGeometry(0, top + tabH, width(), panelH);
    if (QWidget *status = findChild<QWidget *>(QStringLiteral("SSBuutom")))
        status->setGeometry(0, top + tabH + panelH, width(), statusH);
}

void SI_ReName::SSCommand1_Click(int index) {
    if (index < 0 || index > 2)
        return;
    List1->hide();
    for (int i = 0; i < 3; ++i) {
        SSCommand1[size_t(i)]->setStyleSheet(tabStyle(0xE0E0E0, 0, false));
        SSPanel1[size_t(i)]->hide();
    }
    SSCommand1[size_t(index)]->setStyleSheet(tabStyle(VbRgb(239, 181, 22), VbRgb(48, 2, 3), true));
    SSPanel1[size_t(index)]->show();
}

void SI_ReName::CSCmdBtn1_Click(int index) {
    List1->hide();
    switch (index) {
    case 0:
        Prefix_Assign();
        break;
    case 1:
        Cond_Assign();
        break;
    case 2:
        Disp_LotList();
        break;
    case 3:
        Cnv_Start();
        break;
    case 4:
        Restore_All();
        break;
    case 5:
        cityConversion();
        break;
    default:
        break;
    }
}

void SI_ReName::RunTool(const QString &id) {
    if (id == u"ID_戻る") {
        if (pr_strParent == u"SI_OPT_13_Key")
            menuContext().giMenuScreenNo = kKeyCheckScreenNo;
        close();
    } else if (id == u"ID_カーソルの動き") {
        GET_Cursol();
    } else if (id == u"ID_全ON" || id == u"ID_全OFF") {
        SetAllTicks(id == u"ID_全ON");
    } else if (id == u"ID_一括全角") {
        Cnv_Zenkaku();
    } else if (id == u"ID_用途記号挿入") {
        Youto_Insert();
    }
}

void SI_ReName::Disp_LotList() {
    const double cityNo = Val(ImNumber1[16]->text().trimmed());
    if (cityNo == 0) {
        MsgBox(U("市区町村を選択してください。"), vbExclamation);
        close();
        return;
    }
    const QString path = RegisterDbPath(cityNo);
    if (!FileExists(path)) {
        MsgBox(U("表示する標準宅地が存在しません！") + U("\r\n\r\n") + U("はじめに、標準宅地番号を作成してください。"),
               vbExclamation);
        close();
        return;
    }
    vaSpread1[0]->show();
    vaSpread1[1]->show();
    m_buttonArea->show();
    oldGrid.SetMaxRows(0);
    newGrid.SetMaxRows(0);
    m_highlight = {0, 0};

    Database db;
    if (!DB_Open(db, path))
        return;
    struct Closer {
        Database &db;
        ~Closer() { DB_Close(db); }
    } closer{db};
    Recordset rs = db.OpenRecordset(U("SELECT * FROM 主テーブル ORDER BY 市区町村№, 市区町村, 整理番号, "
                                      "標準宅地番号, 標準宅地番号１, 標準宅地番号２"),
                                    RecordsetType::Snapshot);
    const bool keyCheck = pr_strParent == u"SI_OPT_13_Key";
    const int lastCol = keyCheck ? 15 : 16;
    QList<QStringList> rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const auto num = [&](const char *f) { return Nz_Num(rs.Value(U(f))); };
        const auto str = [&](const char *f) { return Nz_Str(rs.Value(U(f))); };
        if (keyCheck && TokyoStandardLotKeyFits(LotKey{num("市区町村№"), str("市区町村"), str("標準宅地番号"),
                                                       num("標準宅地番号１"), num("標準宅地番号２")}))
            continue;
        QStringList cells(kCols + 1);
        for (int c = 2; c <= lastCol; ++c) {
            if (isNumberCol(c)) {
                const double v = num(kFields[c - 1]);
                if (v != 0 || zeroShows(c))
                    cells[c] = CStr(v);
            } else {
                cells[c] = str(kFields[c - 1]);
            }
        }
        rows << cells;
    }
    rs.Close();
    oldGrid.SetReDraw(false);
    oldGrid.SetMaxRows(int(rows.size()));
    for (int r = 1; r <= rows.size(); ++r)
        for (int c = 2; c <= kCols; ++c)
            oldGrid.SetText(c, r, rows[r - 1][c]);
    oldGrid.SetReDraw(true);
    Restore_All();
    if (!rows.isEmpty()) {
        oldGrid.SetActiveCell(2, 1);
        rowChanged(0, 1);
    }
}

void SI_ReName::Restore_All() {
    const int row = oldGrid.ActiveRow();
    const int col = oldGrid.ActiveCol();
    const int newCol = newGrid.ActiveCol();
    newGrid.SetMaxRows(oldGrid.MaxRows());
    newGrid.SetReDraw(false);
    for (int r = 1; r <= oldGrid.MaxRows(); ++r)
        for (int c = 2; c <= kCols; ++c)
            newGrid.SetText(c, r, oldGrid.GetText(c, r).remove(U("\r\n")));
    newGrid.SetReDraw(true);
    if (newGrid.MaxRows() > 0) {
        newGrid.SetForeColor(GridBlock(1, 1, kCols, newGrid.MaxRows()), 0);
        SetAllTicks(false);
    }
    if (row >= 1 && row <= oldGrid.MaxRows()) {
        oldGrid.SetActiveCell(std::max(1, col), row);
        newGrid.SetActiveCell(std::max(1, newCol), row);
    }
}

void SI_ReName::SetAllTicks(bool on) {
    if (newGrid.MaxRows() > 0)
        newGrid.SetText(GridBlock(1, 1, 1, newGrid.MaxRows()), on ? QStringLiteral("1") : QStringLiteral("0"));
}

bool SI_ReName::RowTicked(int row) const {
    const QString t = newGrid.GetText(1, row).trimmed();
    return !t.isEmpty() && Val(t) != 0;
}

void SI_ReName::MarkChanged(int col, int row) {
    newGrid.SetForeColor(GridBlock(col, row), kRed);
    newGrid.SetText(1, row, QStringLiteral("1"));
}

void SI_ReName::NewCellChanged(int col, int row) {
    if (col < 2 || row < 1 || row > newGrid.MaxRows())
        return;
    if (newGrid.GetText(col, row) != oldGrid.GetText(col, row))
        MarkChanged(col, row);
}

void SI_ReName::rowChanged(int grid, int row) {
    if (m_syncing || row < 1)
        return;
    m_syncing = true;
    GridModel &other = grid == 0 ? newGrid : oldGrid;
    if (row <= other.MaxRows() && other.ActiveRow() != row)
        other.SetActiveCell(std::max(1, other.ActiveCol()), row);
    for (GridModel *g : {&oldGrid, &newGrid}) {
        const int i = g == &oldGrid ? 0 : 1;
        if (m_highlight[size_t(i)] >= 1 && m_highlight[size_t(i)] <= g->MaxRows())
            g->SetBackColor(GridBlock(kGridAll, m_highlight[size_t(i)]), kWhite);
        if (row <= g->MaxRows()) {
            g->SetBackColor(GridBlock(kGridAll, row), kHighlight);
            m_highlight[size_t(i)] = row;
        }
    }
    m_syncing = false;
}

void SI_ReName::resetProgress() {
    CSMeter1->setMinimum(0);
    CSMeter1->setValue(0);
    ImText2_1->clear();
}

void SI_ReName::GET_Cursol() {
    QWidget *made = NewFormInstance(U("KAN_Cursol"));
    if (!made)
        return;
    FormHold dialog(made);
    int answer = 0;
    const int now = newGrid.EditEnterAction() != kEnterDown ? 1 : 0;
    if (!QMetaObject::invokeMethod(dialog.get(), "Disp", Q_RETURN_ARG(int, answer), Q_ARG(int, now)))
        return;
    newGrid.SetEditEnterAction(answer == 1 ? kEnterNext : kEnterDown);
}

bool SI_ReName::AnyRowTickedOrSay() {
    for (int r = 1; r <= newGrid.MaxRows(); ++r)
        if (RowTicked(r))
            return true;
    MsgBox(U("対象データに印を付けてください。"), vbExclamation);
    return false;
}

void SI_ReName::Cnv_Start() {
    const int rows = newGrid.MaxRows();
    if (rows == 0 || !AnyRowTickedOrSay())
        return;
    const bool descending = Check1[0]->isChecked();
    const QString question =
        descending ? U("降順（下から）変換を開始しても良いですか？") : U("変換を開始しても良いですか？");
    if (MsgBox(question, vbYesNo + vbQuestion) != vbYes)
        return;
    resetProgress();
    CSMeter1->setMaximum(rows);
    const QString folder = LotWorkFolder();
    const bool direct = Check1[1]->isChecked();
    std::vector<UnconvertedRow> failed;
    for (int i = 1; i <= rows; ++i) {
        const int r = descending ? rows + 1 - i : i;
        CSMeter1->setValue(r);
        repaint();
        if (RowTicked(r) && !Cnv_LotRow(folder, ReadLotRenameRow(oldGrid, newGrid, r), direct))
            failed.push_back(unconverted(r));
    }
    resetProgress();
    endConversion(failed);
}

SI_ReName::UnconvertedRow SI_ReName::unconverted(int row) const {
    UnconvertedRow kept{ReadLotRenameRow(oldGrid, newGrid, row).oldKey, {}};
    for (int c = 2; c <= kCols; ++c)
        kept.cells << newGrid.GetText(c, row);
    return kept;
}

void SI_ReName::endConversion(const std::vector<UnconvertedRow> &failed) {
    if (failed.empty())
        MsgBox(U("処理は終了しました。"), vbOKOnly);
    else
        MsgBox(U("処理は終了しました。\r\n\r\n") + QString::number(failed.size()) +
                   U("件は変換できなかったため、印を残しています。"),
               vbOKOnly | vbExclamation);
    if (pr_strParent.isEmpty())
        pr_strParent = U("SI_MENU1");
    Disp_LotList();
    // A row that was not converted still holds its old key in the register: it is found by it again.
    for (const UnconvertedRow &kept : failed) {
        for (int r = 1; r <= oldGrid.MaxRows() && r <= newGrid.MaxRows(); ++r) {
            if (ReadLotRenameRow(oldGrid, newGrid, r).oldKey != kept.oldKey)
                continue;
            for (int c = 2; c <= kCols; ++c) {
                newGrid.SetText(c, r, kept.cells[c - 2]);
                NewCellChanged(c, r);
            }
            newGrid.SetText(1, r, QStringLiteral("1"));
            break;
        }
    }
}

void SI_ReName::Cnv_Zenkaku() {
    const int rows = newGrid.MaxRows();
    if (rows == 0 || !AnyRowTickedOrSay())
        return;
    if (MsgBox(U("標準宅地番号全角変換を開始しても良いですか？"), vbYesNo + vbQuestion) != vbYes)
        return;
    std::vector<QString> wide(size_t(rows) + 1);
    for (int r = 1; r <= rows; ++r) {
        if (!RowTicked(r))
            continue;
        wide[size_t(r)] = StrConv(oldGrid.GetText(5, r), vbWide);
        if (AnsiLen(wide[size_t(r)]) > 20) {
            MsgBox(U("全角変換後の標準宅地番号の桁数が20バイトを超えています。"), vbInformation);
            return;
        }
    }
    resetProgress();
    CSMeter1->setMaximum(rows);
    const QString folder = LotWorkFolder();
    const bool direct = Check1[1]->isChecked();
    std::vector<UnconvertedRow> failed;
    for (int r = 1; r <= rows; ++r) {
        CSMeter1->setValue(r);
        repaint();
        if (!RowTicked(r))
            continue;
        newGrid.SetText(5, r, wide[size_t(r)]);
        if (!Cnv_LotRowZenkaku(folder, ReadLotRenameRow(oldGrid, newGrid, r), wide[size_t(r)], direct))
            failed.push_back(unconverted(r));
    }
    resetProgress();
    endConversion(failed);
}

void SI_ReName::cityConversion() {
    CityChange change;
    change.oldNo = Val(ImNumber1[17]->text().trimmed());
    change.oldName = ImText1[13]->text();
    change.newNo = Val(ImNumber1[18]->text().trimmed());
    change.newName = ImText1[14]->text();
    DATA_CNV2(LotWorkFolder(), change, [this](int value, int maximum) {
        if (value == 0 && maximum == 0) {
            resetProgress();
            return;
        }
        CSMeter1->setMaximum(maximum);
        CSMeter1->setValue(value);
        repaint();
    });
}

void SI_ReName::closeEvent(QCloseEvent *event) {
    if (m_closing) {
        event->accept();
        return;
    }
    m_closing = true;
    WriteIni(kFormName, U("ｶｰｿﾙ移動"), QString(),
             newGrid.EditEnterAction() != kEnterDown ? QStringLiteral("-1") : QStringLiteral("0"));
    spread[0].EndObject();
    spread[1].EndObject();
    const QString parent = pr_strParent;
    UnloadClosingForm(this, event);
    if (parent == u"SI_MENU1")
        ShowMainMenu();
    else if (parent == u"SI_OPT_13_Key")
        OpenScreen(ScreenOpenRequest{parent, {}});
}

bool SI_ReName::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < 19; ++i)
            if (watched == ImNumber1[size_t(i)])
                RunGuarded([&] { NumberFocused(i); });
        for (int i = 0; i < 16; ++i)
            if (watched == ImText1[size_t(i)])
                RunGuarded([&] { TextFocused(i); });
        if (watched == vaSpread1[0] || watched == vaSpread1[1])
            List1->hide();
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (int i = 0; i < 19; ++i)
                if (watched == ImNumber1[size_t(i)]) {
                    RunGuarded([&] { NumberEntered(i); });
                    return true;
                }
            for (int i = 0; i < 16; ++i)
                if (watched == ImText1[size_t(i)]) {
                    SI_SetFocus(QStringLiteral("ImText1"), i);
                    return true;
                }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace doza

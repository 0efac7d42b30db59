/*
 * Drives the screen that lists the appraisal points and prints the ticked ones. Disp lays out the
 * grid, restores the options, fills the title boxes and loads the points; the load then completes
 * them in a fixed order, because later steps read what earlier ones wrote. The title boxes are
 * working state as well as display: the register lookup takes its municipality number from them
 * and the print takes its heading from them. Tool actions and buttons meet in RunTool and
 * SSCommand2_Click. Closing the screen stores two options and writes the user's marks back to the
 * point table.
 */
#include "handover/tokyo/ui/SI_OPT_13_CHITEN.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/ShellOps.h"
#include "common/TitleInfo.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/tokyo/pricelist/PointPriceList.h"
#include "handover/ui/TitleRow.h"
#include "lots/LotKey.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/output/PrintJob.h"
#include "reports/pricelists/ChitenPriceList.h"
#include "reports/ui/PrinterOpt.h"
#include "shell/ui/MainMenu.h"

namespace doza {

namespace {

// An entry with a null id becomes a separator in the menu; the ids are the strings RunTool
// compares against, so a renamed id has to change in both places.
constexpr ToolDef kMenuTools[] = {
    {"ID_印刷", "印刷"}, {"ID_印刷設定", "印刷設定"},      {"ID_プリンターの設定", "プリンターの設定"},
    {nullptr, nullptr},  {"ID_MDB削除", "地点一覧表削除"}, {nullptr, nullptr},
    {"ID_戻る", "戻る"},
};
// The bar's own tools. The return tool is missing here because build() puts the menu's action on
// the bar instead of creating a second one.
constexpr ToolDef kBarTools[] = {{"ID_全ON", "全ＯN"}, {"ID_全OFF", "全ＯFF"}};

const QColor kChosenBack(192, 0, 0);
const QColor kOptionBack(243, 243, 243);
const QColor kUntickedText(0, 0, 128);

// Sets both colours in one style sheet, so each call replaces whatever sheet the control had
// before.
void paint(QWidget *control, const QColor &back, const QColor &text) {
    control->setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(back.name(), text.name()));
}

QString numberText(double v) {
    return CStr(v);
}

} // namespace

// This one name is the object name, the key of the form factory, the ini section of the two stored
// check boxes and the name handed to the printer settings.
const QString SI_OPT_13_CHITEN::kFormName = kChitenPriceListScreen;

// build() has to come first: it creates vaSpread1, which the input method context is attached to.
// StartObject ties m_spread to the same m_list that the widget shows, so a change made through
// either is a change to one grid.
SI_OPT_13_CHITEN::SI_OPT_13_CHITEN(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("鑑定価格一覧表"));
    build();
    DisableSpinButtons(this);
    m_spread.StartObject(&m_list);
    m_ime.SetContext(vaSpread1);
    m_ime.CloseWhenEntered();
    RegisterLoadedForm(this, kFormName);
}

SI_OPT_13_CHITEN::~SI_OPT_13_CHITEN() = default;

// Builds the menu before the tool bar, since the bar borrows an action from the menu. The grid
// widget gets a pointer to m_list, which stays owned by this form.
void SI_OPT_13_CHITEN::build() {
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    const auto run = [this](const QString &id) { RunTool(id); };
    auto *menuBar = new QMenuBar(this);
    QMenu *file = menuBar->addMenu(U("ﾌｧｲﾙ(&F)"));
    for (const ToolDef &t : kMenuTools) {
        if (!t.id)
            file->addSeparator();
        else
            file->addAction(NewToolAction(this, t, run));
    }
    top->setMenuBar(menuBar);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    // Looks up the action the menu loop has just created. Before that loop, tool() would find no
    // such child and return null.
    bar->addAction(tool(U("ID_戻る")));
    for (const ToolDef &t : kBarTools) {
        bar->addSeparator();
        bar->addAction(NewToolAction(this, t, run));
    }
    top->addWidget(bar);
    TopLine = new QFrame(this);
    TopLine->setObjectName(QStringLiteral("TopLine"));
    TopLine->setFrameShape(QFrame::HLine);
    top->addWidget(TopLine);
    top->addWidget(buildTitlePanel());

    SSPanel1 = new QFrame(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1_0"));
    auto *panel = new QVBoxLayout(SSPanel1);
    auto *notes = new QHBoxLayout;
    auto *note1 = new QLabel(U("評価員から士協会への提出不要です。"), SSPanel1);
    auto *note2 = new QLabel(U("※文字色が青色の項目は、標準宅地調書・鑑定評価書より取り込まれます。"), SSPanel1);
    note2->setStyleSheet(QStringLiteral("color: #0000ff;"));
    notes->addWidget(note1);
    notes->addSpacing(24);
    notes->addWidget(note2);
    notes->addStretch(1);
    panel->addLayout(notes);
    panel->addWidget(buildPrintControls(SSPanel1));
    vaSpread1 = new SpreadWidget(SSPanel1, &m_list);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1_0"));
    panel->addWidget(vaSpread1, 1);
    top->addWidget(SSPanel1, 1);
}

// TitleRow receives the ImText1 and ImNumber1 arrays and supplies their boxes; createBoxes has to
// run before the boxes are used for the tooltip and the row.
QWidget *SI_OPT_13_CHITEN::buildTitlePanel() {
    SSTitlePanel = new QFrame(this);
    SSTitlePanel->setObjectName(QStringLiteral("SSTitlePanel"));
    // The heading stands above the title fields: beside them the row is wider than a 1024-pixel screen.
    auto *lines = new QVBoxLayout(SSTitlePanel);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    auto *heading = new QLabel(U("② 鑑定価格一覧表"), SSTitlePanel);
    QFont big = heading->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    heading->setFont(big);
    heading->setContentsMargins(9, 6, 9, 0);
    lines->addWidget(heading);
    auto *fields = new QWidget(SSTitlePanel);
    lines->addWidget(fields);
    TitleRow title(fields, ImText1, ImNumber1);
    QHBoxLayout *row = title.row();
    title.createBoxes(true);
    ImText1[0]->setToolTip(QStringLiteral(u"評価員名"));
    title.addPriceDate();
    title.label("東京都評価員コード：");
    title.label("評価員番号：");
    row->addWidget(ImNumber1[2]);
    row->addWidget(ImText1[0]);
    row->addSpacing(12);
    title.addTown();
    return SSTitlePanel;
}

QWidget *SI_OPT_13_CHITEN::buildPrintControls(QWidget *parent) {
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QGroupBox(U("印刷タイトル"), box);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *options = new QHBoxLayout(frame);
    const char *titles[] = {"鑑定見込価格一覧表", "鑑定価格一覧表"};
    for (int i = 0; i < 2; ++i) {
        Option1[size_t(i)] = new QRadioButton(U(titles[i]), frame);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        options->addWidget(Option1[size_t(i)]);
        // The clicked signal is not sent by setChecked, so code that selects an option itself must
        // also call Option1_Click to get the colours right, as Disp does.
        connect(Option1[size_t(i)], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    row->addWidget(frame);
    auto *checks = new QVBoxLayout;
    Check1[0] = new QCheckBox(U("評価員名は印刷時に手書きする"), box);
    Check1[0]->setObjectName(QStringLiteral("Check1_0"));
    Check12 = new QCheckBox(U("両面印刷する(両面印刷可能なﾌﾟﾘﾝﾀに限る)"), box);
    Check12->setObjectName(QStringLiteral("Check12"));
    connect(Check12, &QCheckBox::clicked, this, [this] { Check12_Click(); });
    checks->addWidget(Check1[0]);
    checks->addWidget(Check12);
    row->addLayout(checks);
    auto *warning = new QLabel(U(" 注意！ "), box);
    warning->setStyleSheet(QStringLiteral("color: #ffffff; background-color: #c00000;"));
    row->addWidget(warning);
    const char *captions[] = {"　　印刷開始", "　　プレビュー", "　　PDF出力"};
    for (int i = 0; i < 3; ++i) {
        SSCommand2[size_t(i)] = new QPushButton(U(captions[i]), box);
        SSCommand2[size_t(i)]->setObjectName(QStringLiteral("SSCommand2_%1").arg(i));
        connect(SSCommand2[size_t(i)], &QPushButton::clicked, this,
                [this, i] { RunGuarded([&] { SSCommand2_Click(i); }); });
        row->addWidget(SSCommand2[size_t(i)]);
    }
    row->addStretch(1);
    return box;
}

// Returns null for an id that no child action carries, so callers with a variable id have to check
// the result.
QAction *SI_OPT_13_CHITEN::tool(const QString &toolId) const {
    return findChild<QAction *>(toolId);
}

QString SI_OPT_13_CHITEN::settingsFile() const {
    return LotFilePath(QStringLiteral("Vovov.ini"));
}

// The order matters from the layout on. LayOutPointList sets the columns and leaves no rows, so it
// precedes the load; readTitle precedes SI_OPT_13_LOAD because the load reads the municipality
// number from ImNumber1[1] and may replace the appraiser number in ImNumber1[2].
void SI_OPT_13_CHITEN::Disp() {
    // Only a form without a parent is put into the main window's MDI area; one that already has a
    // parent stays where it is.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->showMaximized();
    show();
    LayOutPointList(m_spread);
    const QString ini = settingsFile();
    // A missing entry leaves the box as it was built, while a stored "0" clears it explicitly.
    if (const QString v = ReadIni(kFormName, QStringLiteral("Check1_0"), ini); !v.isEmpty())
        Check1[0]->setChecked(Val(v) != 0);
    if (const QString v = ReadIni(kFormName, QStringLiteral("Check12"), ini); !v.isEmpty())
        Check12->setChecked(Val(v) != 0);
    // Restoring the box by setChecked sends no click, so the colours are brought in line here.
    Check12_Click();
    Option1[1]->setChecked(true);
    Option1_Click(1);
    // The title and the list are guarded separately, so that trouble with the title does not take
    // the list load with it.
    RunGuarded([&] { readTitle(); });
    RunGuarded([&] { SI_OPT_13_LOAD(); });
}

// When the title cannot be read the boxes keep what they hold; nothing is cleared.
void SI_OPT_13_CHITEN::readTitle() {
    TitleInfo title;
    if (!ReadTitleInfo(LotWorkFolder(), title))
        return;
    ImText1[0]->setText(title.gszTantoShimei);
    ImText1[1]->setText(title.gszPriceEra);
    ImText1[3]->setText(title.gszCityName);
    ImNumber1[0]->setText(numberText(title.gdPriceYear));
    ImNumber1[1]->setText(numberText(title.gdShikuNo));
    ImNumber1[2]->setText(numberText(title.gdTantoShimeiNo));
}

void SI_OPT_13_CHITEN::Option1_Click(int index) {
    for (int i = 0; i < 2; ++i)
        paint(Option1[size_t(i)], i == index ? kChosenBack : kOptionBack, i == index ? Qt::white : Qt::black);
}

void SI_OPT_13_CHITEN::Check12_Click() {
    if (Check12->isChecked())
        paint(Check12, kChosenBack, Qt::white);
    else
        paint(Check12, QApplication::palette().color(QPalette::Button), kUntickedText);
}

// Runs the load and its completions in sequence. DeriveCorrectionMarks must stay last: it looks at
// the individuality rate, which Get_SI_09 may just have replaced.
void SI_OPT_13_CHITEN::SI_OPT_13_LOAD() {
    const PointListLoad loaded = LoadPointRows(m_spread);
    if (!loaded.fileFound) {
        MsgBox(U("②評価対象地点取込にて、担当地点の取り込みを行ってください。"), vbInformation | vbOKOnly);
        return;
    }
    // The number stored with the first point takes precedence over the one from the title, and
    // PrintTitle later passes this box on as the appraiser code. An empty list leaves the title's
    // number standing.
    if (loaded.firstAppraiserNo)
        ImNumber1[2]->setText(numberText(*loaded.firstAppraiserNo));
    GET_SI_02();
    Get_SI_09();
    DeriveCorrectionMarks(m_spread);
}

// The municipality comes from the title box, not from the points, so readTitle must have filled
// it. An empty box reads as 0.
void SI_OPT_13_CHITEN::GET_SI_02() {
    CompleteFromRegister(m_spread, Val(ImNumber1[1]->text()));
}

void SI_OPT_13_CHITEN::Get_SI_09() {
    CompleteFromDecision(m_spread);
}

void SI_OPT_13_CHITEN::SI_OPT_13_SAVE() {
    SavePointMarks(m_spread);
}

// Rows count from 1. The tick is cell text, so it goes through Val: "1" counts, while "0" and an
// empty cell do not.
int SI_OPT_13_CHITEN::TickedRows() const {
    int n = 0;
    for (int row = 1; row <= m_list.DataRowCnt(); ++row)
        n += Val(m_list.GetText(point_list::Tick, row)) == 1 ? 1 : 0;
    return n;
}

// Takes a snapshot of the controls at the moment of printing, so edits in the title boxes reach
// the print. The two radio buttons reduce to one flag: expectedPrices is true for option 0 and
// false for option 1.
ChitenPriceListTitle SI_OPT_13_CHITEN::PrintTitle() const {
    ChitenPriceListTitle t;
    t.eraName = ImText1[1]->text();
    t.eraYear = Val(ImNumber1[0]->text());
    t.appraiserCode = Val(ImNumber1[2]->text());
    t.appraiserName = ImText1[0]->text();
    t.expectedPrices = Option1[0]->isChecked();
    t.nameByHand = Check1[0]->isChecked();
    t.duplex = Check12->isChecked();
    return t;
}

// Ignores an index outside 0 to 2 and refuses to go on without a ticked row. Index 0 gives printer
// mode and 1 preview; 2 starts as preview and becomes PDF mode once a path is chosen.
void SI_OPT_13_CHITEN::SSCommand2_Click(int index) {
    if (index < 0 || index > 2)
        return;
    if (TickedRows() == 0) {
        MsgBox(U("印刷したい標準宅地に、印をつけてください。"), vbInformation);
        return;
    }
    int mode = index == 0 ? kPrintPrinter : kPrintPreview;
    if (index == 2) {
        const QString path = SavePdfDialog(this);
        // An empty path means no file was chosen: the print is dropped before the job's PDF path
        // is touched.
        if (path.isEmpty())
            return;
        printJob().gszPdfPath = path;
        mode = kPrintPdf;
    }
    H21_ChitenPriceList(m_list, PrintTitle(), mode);
}

// Covers rows up to MaxRows, whereas TickedRows counts only up to DataRowCnt.
void SI_OPT_13_CHITEN::setAllTicks(bool on) {
    for (int row = 1; row <= m_list.MaxRows(); ++row)
        m_spread.CellValue(point_list::Tick, row, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void SI_OPT_13_CHITEN::deletePointTable() {
    const QString prompt = U("注意!\r\n\r\n地点一覧表ファイルを削除しても良いですか？\r\n\r\n"
                             "(データファイルは、ごみ箱へ移動します。)\r\n\r\n");
    // Yes is the default button here, so pressing Enter confirms the deletion. Any other answer
    // returns before the file is touched.
    if (MsgBox(prompt, vbYesNo | vbQuestion | vbDefaultButton1) != vbYes)
        return;
    const QString path = LotFilePath(kPointTableFile);
    // A connection kept open would go on writing to the file in the trash.
    ReleaseKeptDatabase(path);
    // A file that stayed keeps its list: the points are still there to print and mark.
    if (const int r = ShellDelete(path, kShellDeleteFlags); r != kShellOk) {
        if (r != kShellCancelled) // the user chose to keep it: nothing more to say
            MsgBox(U("地点一覧表ファイルを削除できませんでした。\r\n") + ShellFailureText(r), vbExclamation);
        return;
    }
    // Reached only after a successful deletion. Emptying the grid leaves no rows for the
    // write-back when the screen closes.
    m_list.SetMaxRows(0);
    MsgBox(U("完了しました！"), vbInformation);
}

void SI_OPT_13_CHITEN::RunTool(const QString &toolId) {
    if (toolId == u"ID_戻る") {
        close();
    } else if (toolId == u"ID_印刷") {
        // The list's print tool: the preview. With no point ticked it would show nothing, so it says why.
        SSCommand2_Click(1);
    } else if (toolId == u"ID_印刷設定") {
        PrinterOpt settings(this);
        settings.Disp(kFormName);
    } else if (toolId == u"ID_プリンターの設定") {
        ShowPrinterDialog(this);
    } else if (toolId == u"ID_MDB削除") {
        deletePointTable();
    } else if (toolId == u"ID_全ON" || toolId == u"ID_全OFF") {
        setAllTicks(toolId == u"ID_全ON");
    }
}

// Runs the unload steps once: the first pass sets m_unloaded, and a repeated close event is simply
// accepted. The marks have to be saved before EndObject, because SavePointMarks reads them through
// m_spread, and the main menu is shown last.
void SI_OPT_13_CHITEN::closeEvent(QCloseEvent *event) {
    if (m_unloaded) {
        event->accept();
        return;
    }
    m_unloaded = true;
    const QString ini = settingsFile();
    RunGuarded([&] {
        WriteIniValues(ini, {{kFormName, QStringLiteral("Check1_0"), Check1[0]->isChecked() ? U("1") : U("0")},
                             {kFormName, QStringLiteral("Check12"), Check12->isChecked() ? U("1") : U("0")}});
    });
    m_ime.ReleaseContext();
    // The marks are stored whatever else failed; the screen closes either way.
    RunGuarded([&] { SI_OPT_13_SAVE(); });
    m_spread.EndObject();
    UnloadClosingForm(this, event);
    ShowMainMenu();
}

// Makes the screen available by name; the form itself is not created until the factory is called.
void RegisterTokyoPriceListScreen() {
    RegisterFormFactory(SI_OPT_13_CHITEN::kFormName, [] { return new SI_OPT_13_CHITEN; });
}

} // namespace doza

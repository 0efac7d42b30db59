/*
 * Imports the Bureau's distributed point file into the work data. The user picks a text file, sees
 * it in a grid with a tick column, and starts the import of the ticked rows; afterwards the screen
 * offers to clean up deleted points and to go on to the lot setting. Buttons pass through
 * Command1_Click and tools through RunToolCommand, and both do nothing while m_running is set, as
 * does closing. returnToMenu decides whether closing leads back to the menu or leaves the next
 * screen in front. A notice dialog opens first unless the user has switched it off.
 */
#include "handover/tokyo/ui/SI_OPT_13_INPUT.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "grid/ColumnLayout.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/tokyo/distributed/DistributedImport.h"
#include "handover/tokyo/distributed/DistributedPoints.h"
#include "handover/ui/ImportTitlePanel.h"
#include "lots/LotKey.h"
#include "platform/cursor/Hourglass.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "shell/ScreenSwitcher.h"

namespace doza {

const QString SI_OPT_13_INPUT::kFormName = QStringLiteral("SI_OPT_13_INPUT");

namespace {

// The section for the notice's "do not show again" setting. The dialog writes it and Disp reads
// it, so both must use this name.
const QString kNoticeSection = QStringLiteral("SI_OPT_13_INPUT_MSG");
const QString kCrLf = QStringLiteral("\r\n");
// The grid column of the tick marks, counted from 1. It is one of two columns that stand before
// the file's own.
constexpr int kTickColumn = 2;
// Red sits in the lowest byte and blue in the highest, the reverse of the usual RRGGBB order: 239
// + 61184 + 14548992 = 14610415.
constexpr long kDeletedRowColor = 239 + 239 * 256 + 222 * 65536; // RGB(239, 239, 222)

// The return tool is in both lists. build() keeps only the bar's copy in m_tools, so tool() has
// one answer for that id.
const ToolDef kTools[] = {{"ID_戻る", "戻る"}, {"ID_全ON", "全ON"}, {"ID_全OFF", "全OFF"}};
const ToolDef kFileMenu[] = {{"ID_戻る", "戻る"}, {"ID_地点情報削除", "評価担当地点情報削除"}};

// The format columns the Bureau fills.
constexpr int kDistributedColumns[] = {1,  2,  3,   4,   5,   6,   7,   8,   10,  11,  25,  26,  27,  28,  29,
                                       30, 31, 32,  33,  34,  35,  36,  40,  41,  42,  48,  49,  50,  51,  52,
                                       53, 54, 195, 197, 199, 204, 205, 206, 213, 214, 228, 230, 231, 232, 249};

// The settings file lives with the current lot's work files, so these settings belong to that work
// folder. The notice dialog uses the same file.
QString workIni() {
    return LotFilePath(QStringLiteral("Vovov.ini"));
}

} // namespace

// Registers a factory under the form's name; no form is created until the factory is called.
void RegisterTokyoDistributedScreen() {
    RegisterFormFactory(SI_OPT_13_INPUT::kFormName, [] { return new SI_OPT_13_INPUT; });
}

// Format columns stand two places further right in the grid, hence the subtraction. Grid column 3
// is format column 1, which is in the list; grid column 11 is format column 9, which is not. Grid
// columns 1 and 2 give -1 and 0 and so return false; Check1_Click handles them itself.
bool SI_OPT_13_INPUT::IsDistributedGridColumn(int gridColumn) {
    return std::find(std::begin(kDistributedColumns), std::end(kDistributedColumns), gridColumn - 2) !=
           std::end(kDistributedColumns);
}

// The grid is tied to spread and emptied before first use; its columns come only with a file.
// build() must run earlier because the input method context needs vaSpread1_0.
SI_OPT_13_INPUT::SI_OPT_13_INPUT(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("東京都仕様-共通フォーマット"));
    build();
    RegisterLoadedForm(this, kFormName);
    // Load.
    DisableSpinButtons(this);
    spread.StartObject(&grid);
    grid.SetMaxRows(0);
    grid.SetMaxCols(0);
    m_ime.SetContext(vaSpread1_0);
    m_ime.CloseWhenEntered();
    returnToMenu = true;
    resize(TwipsToPixels(15000), TwipsToPixels(10000));
}

// Also covers a form destroyed without a close event. After a normal close this is the second
// EndObject call, as closeEvent has already made one.
SI_OPT_13_INPUT::~SI_OPT_13_INPUT() {
    spread.EndObject();
}

// Lays out menu, tool bar, title panel, notes and grid from top to bottom, and collects in m_tools
// the actions that tool() can find.
void SI_OPT_13_INPUT::build() {
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(2);
    auto *menuBar = new QMenuBar(this);
    menuBar->setNativeMenuBar(false);
    QMenu *file = menuBar->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    const auto run = [this](const QString &id) { RunToolCommand(id); };
    // Skips the menu's return action, because the bar adds an action of the same name below.
    for (QAction *a : AddTools(file, this, kFileMenu, run))
        if (a->objectName() != u"ID_戻る")
            m_tools.push_back(a);
    top->setMenuBar(menuBar);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    for (QAction *a : AddTools(bar, this, kTools, run))
        m_tools.push_back(a);
    top->addWidget(bar);

    auto *title = new QWidget(this);
    title->setObjectName(QStringLiteral("SSTitlePanel"));
    ImportTitlePanel rows(title, ImText1, ImNumber1);
    QGridLayout *g = rows.grid();
    auto *heading = new QLabel(QStringLiteral("① ＴＸＴ取込"), title);
    heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
    g->addWidget(heading, 0, 0, 1, 2);
    rows.label(QStringLiteral("市区町村コード："), 1, 0);
    g->addWidget(rows.number(1), 1, 1);
    rows.label(QStringLiteral("市区町村名："), 1, 2);
    g->addWidget(rows.text(3, 2400), 1, 3);
    g->addWidget(rows.number(2), 1, 4);
    g->addWidget(rows.text(0, 2400), 1, 5);
    g->addWidget(rows.text(1, 700), 1, 6);
    g->addWidget(rows.number(0), 1, 7);
    ImNumber1[2]->setToolTip(QStringLiteral("評価員番号"));
    ImText1[0]->setToolTip(QStringLiteral("評価員名"));
    ImText1[1]->setToolTip(QStringLiteral("価格時点"));
    ImNumber1[0]->setToolTip(QStringLiteral("価格時点の年"));
    rows.addFileRow(Command1, this, [this](int i) { Command1_Click(i); });
    Check1 = new QCheckBox(QStringLiteral("配布項目のみ表示する"), title);
    Check1->setObjectName(QStringLiteral("Check1"));
    // Reacts to the user's click only; setChecked sends no such signal. Disp can therefore restore
    // the box without touching the grid, and ReadDistributedFile applies the filter itself.
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    g->addWidget(Check1, 3, 1, 1, 3);
    Check2 = new QCheckBox(QStringLiteral("(41列目) 7月1日標準価格をメモ価格へ取込む(1回目の取込時だけ)"), title);
    Check2->setObjectName(QStringLiteral("Check2"));
    g->addWidget(Check2, 3, 4, 1, 4);
    auto *notes = new QVBoxLayout;
    auto *caution = new QLabel(QStringLiteral("注意！"), title);
    caution->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    notes->addWidget(caution);
    for (const char *line : {"※ ①[TXTファイルを参照] － ②[表示] － ③[全On] － ④[取込開始] を行ってください。",
                             "※ (5列目)修正内容・・１：新規、２：修正、３：削除、４：出力",
                             "※ (8列目)種類区分・・１：公示地、２：基準地、３：重複地、４：鑑定地",
                             "※ 公示地・基準地を含む、全ポイント取り込みを行ってください。"})
        notes->addWidget(new QLabel(QString::fromUtf8(line), title));
    g->addLayout(notes, 4, 0, 1, 9);
    rows.finish();
    top->addWidget(title);

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("TopLine"));
    line->setFrameShape(QFrame::HLine);
    top->addWidget(line);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("SSPanel1_0"));
    auto *inPanel = new QVBoxLayout(panel);
    inPanel->setContentsMargins(0, 0, TwipsToPixels(100), TwipsToPixels(100));
    m_progress = new QLabel(panel);
    m_progress->setObjectName(QStringLiteral("ImText2_1"));
    inPanel->addWidget(m_progress);
    // The widget shows the member grid, the same model that spread works on, so rows filled
    // through spread appear here without copying.
    vaSpread1_0 = new SpreadWidget(panel, &grid);
    vaSpread1_0->setObjectName(QStringLiteral("vaSpread1_0"));
    inPanel->addWidget(vaSpread1_0, 1);
    top->addWidget(panel, 1);
}

// Searches m_tools rather than all children and returns null for an unknown id.
QAction *SI_OPT_13_INPUT::tool(const QString &id) const {
    for (QAction *a : m_tools)
        if (a->objectName() == id)
            return a;
    return nullptr;
}

QString SI_OPT_13_INPUT::iniFile() const {
    return workIni();
}

// If the title cannot be read, the boxes are left as they are.
void SI_OPT_13_INPUT::fillTitle() {
    if (TitleInfo title; ReadTitleInfo(LotWorkFolder(), title)) {
        ImText1[1]->setText(title.gszPriceEra);
        ImNumber1[0]->setText(CStr(title.gdPriceYear));
        ImNumber1[1]->setText(CStr(title.gdShikuNo));
        ImText1[3]->setText(title.gszCityName);
        ImText1[0]->setText(title.gszTantoShimei);
        ImNumber1[2]->setText(CStr(title.gdTantoShimeiNo));
    }
}

// Resets returnToMenu, places the form and restores its settings. The last file path is put back
// into its box, but the file is not read until the user asks for it.
void SI_OPT_13_INPUT::Disp() {
    returnToMenu = true;
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->showMaximized();
    show();
    RunGuarded([&] { fillTitle(); });
    ImText1[2]->setText(ReadIni(kFormName, QStringLiteral("ImText1_2"), iniFile()));
    const QString filter = ReadIni(kFormName, QStringLiteral("Check1"), iniFile());
    // A missing setting counts as ticked, so a work folder without stored settings starts with the
    // distributed columns only.
    Check1->setChecked(filter.isEmpty() || Val(filter) != 0);
    // Starts unticked each time the screen is shown, so taking the July price into the memo price
    // has to be chosen anew.
    Check2->setChecked(false);
    // Only a stored 1 suppresses the notice; a missing entry reads as 0 and lets it appear.
    if (Val(ReadIni(kNoticeSection, QStringLiteral("Chk"), iniFile())) == 1)
        return;
    SI_OPT_13_INPUT_MSG notice(this);
    notice.exec();
}

// Index 0 chooses a file, 1 shows it and 2 imports; anything else does nothing. Messages and
// repaints during an import could bring a click back here, which is why m_running is tested first.
void SI_OPT_13_INPUT::Command1_Click(int index) {
    if (m_running)
        return;
    switch (index) {
    case 0:
        chooseFile();
        break;
    case 1:
        ReadDistributedFile();
        // Showing a file ends with all its rows ticked, so the user takes rows out rather than
        // picking them one by one. Ticks changed before a renewed display are lost.
        RunToolCommand(QStringLiteral("ID_全ON"));
        break;
    case 2:
        StartImport();
        break;
    default:
        break;
    }
}

// Common entry for menu and bar, also called by Command1_Click to tick the rows. The running check
// keeps the ticks and the point file unchanged while rows are being imported.
void SI_OPT_13_INPUT::RunToolCommand(const QString &id) {
    if (m_running)
        return;
    if (id == u"ID_戻る") {
        close();
    } else if (id == u"ID_全ON" || id == u"ID_全OFF") {
        const QString value = id == u"ID_全ON" ? QStringLiteral("1") : QStringLiteral("0");
        for (int row = 1; row <= grid.MaxRows(); ++row)
            spread.CellValue(kTickColumn, row, value);
    } else if (id == u"ID_地点情報削除") {
        const QString question = QStringLiteral("担当地点情報ファイルを削除します。") + kCrLf + kCrLf + kCrLf +
                                 QStringLiteral("この機能を実行すると、") + kCrLf +
                                 QStringLiteral("評価書データが削除される訳ではありません。") + kCrLf +
                                 QStringLiteral("担当地点のみを管理しているファイルを削除します。") + kCrLf + kCrLf +
                                 QStringLiteral("この機能を実行する時は、以下の場合が想定されます。") + kCrLf +
                                 QStringLiteral("前回（３年前）のデータを引き継ぎ、新たにスタートする時。") + kCrLf +
                                 QStringLiteral("今回の担当地点データを最初から取り込み直す時。") + kCrLf + kCrLf +
                                 kCrLf;
        // Needs an explicit Yes; the question explains that the appraisal data itself is kept.
        if (MsgBox(question, vbYesNo) == vbYes)
            DeleteDistributedPointFile();
    }
}

// Hides or shows the columns the Bureau does not fill; the same flag serves both directions, so
// unticking the box brings them back. With no columns loaded, the loop and the block below both do
// nothing.
void SI_OPT_13_INPUT::Check1_Click() {
    GridRedrawOff quiet(&grid);
    const bool filter = Check1->isChecked();
    for (int col = 3; col <= grid.MaxCols(); ++col)
        if (!IsDistributedGridColumn(col))
            grid.SetColHidden(col, filter);
    // The first two columns lie outside the filter: 1 is kept hidden and 2, the ticks, visible,
    // whatever the box says.
    if (grid.MaxCols() >= 2) {
        grid.SetColHidden(1, true);
        grid.SetColHidden(2, false);
    }
}

// Cancelling, or naming a file that does not exist, leaves the old path and the grid alone. A
// valid choice goes straight on to the display, including the ticking of all rows.
void SI_OPT_13_INPUT::chooseFile() {
    const QString chosen =
        SelectFileCD(this, QStringLiteral("TXTファイルを指定して下さい。"), ImText1[2]->text(),
                     QStringLiteral("TXTﾌｧｲﾙ(*.CSV;*.txt)|*.CSV;*.txt|すべてのﾌｧｲﾙ(*.*)|*.*"), QString());
    if (chosen.isEmpty() || !FileExists(chosen))
        return;
    ImText1[2]->setText(chosen);
    Command1_Click(1);
}

// Works in stages: describe the format, set up the grid, check the file's width, read the rows,
// then colour and filter them. Each failure shows a message and ends the read; an empty or
// vanished path ends it silently.
void SI_OPT_13_INPUT::ReadDistributedFile() {
    const QString path = ImText1[2]->text();
    if (path.isEmpty() || !FileExists(path))
        return;
    HourglassCursor hourglass;
    format.InitClass(path, 3);
    // On failure the grid is emptied, so that no half-prepared columns stay on screen.
    if (!format.InitSpread(spread, true)) {
        MsgBox(QStringLiteral("表の初期化に失敗しました。"), vbCritical);
        grid.SetMaxRows(0);
        grid.SetMaxCols(0);
        return;
    }
    // A file of another layout is not shown at all, so no part of it can be imported.
    if (const QString wrong = CheckDistributedFileWidth(format, path); !wrong.isEmpty()) {
        MsgBox(QStringLiteral("正常に読込めませんでした。") + kCrLf + wrong, vbCritical);
        return;
    }
    if (!format.FileSpreadToKyo(spread, path, true)) {
        MsgBox(QStringLiteral("正常に読込めませんでした。") + kCrLf + QStringLiteral("『") + path +
                   QStringLiteral("』の内容が正しくないか、壊れている可能性があります。"),
               vbCritical);
        return;
    }
    {
        // Repainting is held back until the block ends, since the loop may recolour many rows.
        // Column -1 addresses the whole row.
        GridRedrawOff quiet(&grid);
        for (int row = 1; row <= grid.MaxRows(); ++row)
            if (DistributedChangeKind(spread, row) == 3)
                spread.CellBackColor(-1, row, kDeletedRowColor);
        // With the offset of two, the seven frozen columns reach up to format column 5, 修正内容.
        grid.SetColsFrozen(7);
    }
    // The columns have just been set up afresh, so the filter has to be applied to them again.
    Check1_Click();
    grid.SetActiveCell(1, 1);
}

// Checks that something is ticked, then that the ticked rows are valid, then asks for consent;
// nothing is written before all three pass. The questions about deleted and new points come after
// the import because they concern its outcome.
void SI_OPT_13_INPUT::StartImport() {
    if (TickedRows(grid, kTickColumn).empty()) {
        MsgBox(QStringLiteral("取込むデータに印をつけてください。"), vbInformation);
        return;
    }
    if (const QString bad = CheckTickedDistributedRows(spread); !bad.isEmpty()) {
        MsgBox(bad, vbExclamation);
        return;
    }
    if (MsgBox(QStringLiteral("修正内容(5列目)　1:新規、2:修正、3:削除") + kCrLf + kCrLf + kCrLf +
                   QStringLiteral("処理を行っても良いですか？") + kCrLf,
               vbYesNo) != vbYes)
        return;
    m_running = true;
    // Clears the flag on every way out, early returns and exceptions included. Without it one
    // failed import would leave the buttons dead and the form impossible to close.
    struct Finish {
        bool &running;
        ~Finish() { running = false; }
    } finish{m_running};
    {
        HourglassCursor hourglass;
        // The callback reports progress, and row 0 marks the end of the storing rather than a real
        // row, since grid rows count from 1.
        ImportTickedRows(spread, Check2->isChecked(), [this](int done, int total, int row) {
            if (row == 0) {
                // Stored: the messages that follow are not read under a running count.
                m_progress->clear();
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                return;
            }
            // Updates the text on the first row of each twenty and on the last one. With 45 rows
            // that is at 1, 21, 41 and 45.
            if (done % 20 != 1 && done != total)
                return;
            m_progress->setText(QStringLiteral("%1 / %2 ").arg(done).arg(total) + TokyoFormatCellText(spread, row, 3) +
                                QStringLiteral("－") + TokyoFormatCellText(spread, row, 4) +
                                QStringLiteral("を取込中・・・"));
            // Repaints only: a click cannot start the run again while it goes.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        m_progress->clear();
    }
    const QString deleted = DeletedRegisterPointList(spread);
    // No is the default here, because Yes also removes register and lot setting data that the
    // import itself left in place.
    if (!deleted.trimmed().isEmpty() && MsgBox(deleted + QStringLiteral("は、削除されました。") + kCrLf + kCrLf +
                                                   QStringLiteral("標準宅地調書と評価宅地設定(親子)のデータも、") +
                                                   kCrLf + QStringLiteral("削除しますか？") + kCrLf,
                                               vbYesNo + vbDefaultButton2) == vbYes) {
        // A register the opener refused keeps its lots: their lot setting stays with them.
        const long refusedBefore = DB_RefusedOpens();
        SI_02_DEL(spread);
        // The counter is compared with its value before SI_02_DEL; an unchanged value means no
        // open was refused in between, and only then does the lot setting go too.
        if (DB_RefusedOpens() == refusedBefore)
            SI_04_DEL(spread);
    }
    // Only a newly imported appraisal point needs the parent and child setting, so otherwise the
    // screen simply stays open.
    if (!HasNewAppraisalPoint(spread))
        return;
    if (MsgBox(QStringLiteral("新規「鑑定地」を取り込みました。") + kCrLf + kCrLf +
                   QStringLiteral("鑑定地の場合は「親子設定」が必要になりますが") + kCrLf +
                   QStringLiteral("このまま、「親子設定」を行いますか？") + kCrLf,
               vbYesNo + vbQuestion) != vbYes)
        return;
    // Both flags must change before close(): closeEvent ignores the request while m_running is
    // set, and returnToMenu would bring up the menu over the screen opened next.
    returnToMenu = false;
    m_running = false;
    OpenScreen({QStringLiteral("SI_04")});
    close();
}

// Refuses to close during an import, and runs the unload steps once even if another close event
// arrives. The settings are written first, while the controls are still in place.
void SI_OPT_13_INPUT::closeEvent(QCloseEvent *event) {
    if (m_running) {
        event->ignore();
        return;
    }
    if (m_closing) {
        event->accept();
        return;
    }
    m_closing = true;
    WriteIni(kFormName, QStringLiteral("ImText1_2"), iniFile(), ImText1[2]->text());
    WriteIni(kFormName, QStringLiteral("Check1"), iniFile(),
             Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    WriteIni(kFormName, QStringLiteral("Check2"), iniFile(),
             Check2->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    spread.EndObject();
    m_ime.ReleaseContext();
    // Copied before the form is unloaded, so the decision below does not depend on the form's
    // members afterwards.
    const bool back = returnToMenu;
    UnloadClosingForm(this, event);
    if (back)
        RunReturnToMenu(kFormName);
}

// Builds the notice shown before an import. It has a title bar and a close button but no minimise
// or maximise buttons.
SI_OPT_13_INPUT_MSG::SI_OPT_13_INPUT_MSG(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SI_OPT_13_INPUT_MSG"));
    setWindowTitle(QStringLiteral("東京都仕様-共通フォーマット"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    auto *v = new QVBoxLayout(this);
    const char *texts[] = {"※前回の評価書を引き継いだ場合・・・",
                           "　３年前の地点情報が残っています。",
                           "　最初の1回のみ",
                           "　メニューバーの【ファイル】－【評価担当地点情報削除】を",
                           "　行ってから取込を実行してください。",
                           "※バックアップを取っていますか？",
                           "　この処理を行うと、既存データに変更がかかります。",
                           "　以下の方法にて、バックアップを取ってから、",
                           "　取込処理を行ってください。",
                           "※バックアップ方法",
                           "　ファイル選択画面にて、別の行に[複写]するか、",
                           "　[バックアップ]を行ってください。"};
    for (int i = 0; i < 12; ++i) {
        auto *l = Label1[size_t(i)] = new QLabel(QString::fromUtf8(texts[i]), this);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        QString style;
        if (i <= 4)
            style += QStringLiteral("font-weight: bold;");
        if (i == 0)
            style += QStringLiteral("color: red;");
        if (i == 5 || i == 9)
            style += QStringLiteral("color: blue;");
        l->setStyleSheet(style);
        v->addWidget(l);
    }
    Chk = new QCheckBox(QStringLiteral("今後メッセージを表示しない"), this);
    Chk->setObjectName(QStringLiteral("Chk"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    auto *h = new QHBoxLayout;
    h->addWidget(Chk);
    h->addStretch(1);
    h->addWidget(cmdOK);
    v->addLayout(h);
    // A fixed dialog: the window manager offers no resizing or maximising, nor a grip strip under the OK row.
    v->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    const QString kept = ReadIni(kNoticeSection, QStringLiteral("Chk"), workIni());
    if (!kept.isEmpty())
        Chk->setChecked(Val(kept) != 0);
}

// OK, Escape and the close button all end in done(), so the check box is stored whichever way the
// notice is dismissed.
void SI_OPT_13_INPUT_MSG::done(int result) {
    WriteIni(kNoticeSection, QStringLiteral("Chk"), workIni(),
             Chk->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    QDialog::done(result);
}

} // namespace doza

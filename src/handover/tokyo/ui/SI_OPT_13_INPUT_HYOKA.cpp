/*
 * Reads a common-format text file into a grid and imports its ticked rows into the open work file.
 * Disp calls prepare to fill the title boxes and set up the format and the grid, and refuses the
 * screen when the title is not usable. After that the three buttons pick the file, read it and
 * import it, sharing the path box and the grid's tick column. While m_running is set, buttons,
 * tools and closing are turned away. m_refused and m_closing steer what closeEvent still has to
 * do.
 */
#include "handover/tokyo/ui/SI_OPT_13_INPUT_HYOKA.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/EraMaster.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "grid/ColumnLayout.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/tokyo/import/TokyoItemRun.h"
#include "handover/ui/ImportTitlePanel.h"
#include "lots/LotKey.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "shell/ui/MainMenu.h"

namespace doza {

const QString SI_OPT_13_INPUT_HYOKA::kFormName = QStringLiteral("SI_OPT_13_INPUT_HYOKA");

namespace {

const QString kIniKey = QStringLiteral("取込パス");
// Column 1 is hidden by layOutGrid, so the tick is the first column in sight. The same number
// unlocks the ticks, sets them and looks them up, so a shift of the columns has to be made here.
constexpr int kTickColumn = 2;
constexpr int kFrozenColumns = 7; // row number, tick, 区名, 区番号, 用途番号, 標宅番号, 修正内容

const ToolDef kTools[] = {{"ID_戻る", "戻る"}, {"ID_全ON", "全ON"}, {"ID_全OFF", "全OFF"}};

// prepare reads the last path from this file and closeEvent writes it back; both go through here,
// so the stored path is found again.
QString iniFile() {
    return LotFilePath(QStringLiteral("Vovov.ini"));
}

QString unreadableMessage(const QString &path) {
    return QStringLiteral("正常に読込めませんでした。") + QStringLiteral("\r\n") + QStringLiteral("『") + path +
           QStringLiteral("』の内容が正しくないか、壊れている可能性があります。");
}

} // namespace

// The factory builds the screen without a parent, which is the case Disp looks for when it puts
// the screen into the MDI area.
void RegisterTokyoItemImportScreen() {
    RegisterFormFactory(SI_OPT_13_INPUT_HYOKA::kFormName, [] { return new SI_OPT_13_INPUT_HYOKA; });
}

SI_OPT_13_INPUT_HYOKA::SI_OPT_13_INPUT_HYOKA(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("東京都仕様-共通フォーマット"));
    // Has to come before SetContext and DisableSpinButtons, which work on the widgets made here:
    // vaSpread1_0 is null until then.
    build();
    RegisterLoadedForm(this, kFormName);
    DisableSpinButtons(this);
    spread.StartObject(&grid);
    m_ime.SetContext(vaSpread1_0);
    m_ime.CloseWhenEntered();
    resize(TwipsToPixels(15000), TwipsToPixels(10000));
}

// Covers a screen destroyed without having been closed. After a normal close this is a second
// EndObject, so that call has to bear repeating.
SI_OPT_13_INPUT_HYOKA::~SI_OPT_13_INPUT_HYOKA() {
    spread.EndObject();
}

void SI_OPT_13_INPUT_HYOKA::build() {
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(2);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    m_tools = AddTools(bar, this, kTools, [this](const QString &id) { ToolbarCommand(id); });
    top->addWidget(bar);

    auto *banner = new QLabel(QStringLiteral("rivuvi　鑑定評価書ＴＸＴ読込"), this);
    banner->setObjectName(QStringLiteral("SSTitlePanel"));
    banner->setStyleSheet(QStringLiteral("font-weight: bold; padding: 2px;"));
    top->addWidget(banner);

    auto *title = new QWidget(this);
    title->setObjectName(QStringLiteral("SSPanel1_1"));
    // The panel is handed the two arrays of box pointers, which start out null and are set nowhere
    // else in this class. Code that reads a title box therefore needs build to have run.
    ImportTitlePanel rows(title, ImText1, ImNumber1);
    rows.addAppraiserRows();
    // The row's button number is passed on unchanged: 0 chooses the file, 1 reads it, 2 starts the
    // import.
    rows.addFileRow(Command1, this, [this](int i) { Command1_Click(i); });
    rows.label(QStringLiteral("TKH評価員番号_yyyymmddhhnnss.txt"), 3, 1, 1, 6);
    rows.addNote(QStringLiteral("(注意) 取引事例カード、賃貸事例カード、価格算定補足資料の作成は出来ません。"));
    rows.finish();
    top->addWidget(title);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("SSPanel1_0"));
    auto *inPanel = new QVBoxLayout(panel);
    inPanel->setContentsMargins(0, 0, TwipsToPixels(100), TwipsToPixels(100));
    LblMsg = new QLabel(QStringLiteral("ただ今、対象地　取込中・・・　しばらくお待ちください。"), panel);
    LblMsg->setObjectName(QStringLiteral("LblMsg"));
    LblMsg->hide();
    inPanel->addWidget(LblMsg);
    vaSpread1_0 = new SpreadWidget(panel, &grid);
    vaSpread1_0->setObjectName(QStringLiteral("vaSpread1_0"));
    inPanel->addWidget(vaSpread1_0, 1);
    top->addWidget(panel, 1);
}

QAction *SI_OPT_13_INPUT_HYOKA::tool(const QString &id) const {
    for (QAction *a : m_tools)
        if (a->objectName() == id)
            return a;
    return nullptr;
}

// The numbers are parsed back from the box texts, blank counting as 0. The era code is not derived
// from the box here but is the one prepare looked up, so it belongs to the title last read.
TokyoItemTitle SI_OPT_13_INPUT_HYOKA::Title() const {
    TokyoItemTitle t;
    t.appraiserName = ImText1[0]->text();
    t.eraName = ImText1[1]->text();
    t.eraCode = priceEraCode;
    t.priceYear = Val(ImNumber1[0]->text());
    t.shikuNo = Val(ImNumber1[1]->text());
    t.appraiserNo = Val(ImNumber1[2]->text());
    return t;
}

void SI_OPT_13_INPUT_HYOKA::Disp() {
    // A title that could not be read whole (the error box has told) is not imported under: the screen stays shut.
    if (!RunGuarded([&] { prepare(); })) {
        // Set before close(), because close() runs closeEvent at once and the flag is what keeps
        // it from overwriting the remembered path.
        m_refused = true;
        close();
        return;
    }
    // A blank box and a 0 are treated alike: municipality 101 with an empty appraiser number gives
    // 0 for the second test and is refused.
    if (Val(ImNumber1[1]->text()) == 0 || Val(ImNumber1[2]->text()) == 0) {
        MsgBox(QStringLiteral("表題の市区町村・氏名を入力してください！"), vbExclamation);
        m_refused = true;
        close();
        return;
    }
    // addSubWindow gives the screen a parent, so a further Disp does not wrap it in a second
    // subwindow.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->showMaximized();
    show();
}

bool SI_OPT_13_INPUT_HYOKA::prepare() {
    workPath = LotWorkFolder() + u'/';
    if (TitleInfo title; ReadTitleInfo(LotWorkFolder(), title)) {
        ImText1[1]->setText(title.gszPriceEra);
        ImNumber1[0]->setText(CStr(title.gdPriceYear));
        // Looks the code up by the name just placed in the box, so it must follow the setText of
        // the era.
        priceEraCode = Mst001_CodeByName(ImText1[1]->text());
        ImNumber1[1]->setText(CStr(title.gdShikuNo));
        ImText1[3]->setText(title.gszCityName);
        ImText1[0]->setText(RTrimBlanks(title.gszTantoShimei));
        ImNumber1[2]->setText(CStr(title.gdTantoShimeiNo));
    }
    ImText1[2]->clear();
    grid.SetMaxRows(0);
    grid.SetMaxCols(0);
    if (!format.InitClass(QString(), 3))
        return false;
    if (!format.InitSpread(spread, true)) {
        MsgBox(QStringLiteral("表の初期化に失敗しました。"), vbCritical);
        grid.SetMaxRows(0);
        grid.SetMaxCols(0);
        return false;
    }
    // Must follow InitSpread: it overrides parts of the layout that the format has just given the
    // grid.
    layOutGrid();
    // The path box was cleared above, so with nothing remembered it stays empty instead of showing
    // the path of an earlier display.
    if (const QString last = ReadIni(kFormName, kIniKey, iniFile()); !last.isEmpty())
        ImText1[2]->setText(last);
    return true;
}

void SI_OPT_13_INPUT_HYOKA::layOutGrid() {
    // In place of the shading and locks the format's layout gives: only the tick is open.
    spread.CellHidden(-1, -1, false);
    // Calls for the whole grid (-1, -1) come before those for one column, as the later call wins.
    // Locking everything after opening the tick column would leave no row that can be ticked.
    spread.CellHidden(1, -1, true);
    spread.CellLock(-1, -1, true);
    spread.CellLock(kTickColumn, -1, false);
    spread.RowHeight(0, 50);
    grid.SetColsFrozen(kFrozenColumns);
    spread.CellBackColor(-1, -1, kColorWindow);
}

void SI_OPT_13_INPUT_HYOKA::Command1_Click(int index) {
    // The import pumps events while it runs, so a command reaching here in that time is dropped
    // rather than started inside it.
    if (m_running)
        return;
    switch (index) {
    case 0:
        chooseFile();
        break;
    case 1:
        readFile();
        break;
    case 2:
        startImport();
        break;
    default:
        break;
    }
}

// The middle argument of Grid_CheckColumn tells on from off: 1 sets the ticks, 2 clears them. An
// id not listed here does nothing.
void SI_OPT_13_INPUT_HYOKA::ToolbarCommand(const QString &id) {
    if (m_running)
        return;
    if (id == u"ID_戻る")
        close();
    else if (id == u"ID_全ON")
        Grid_CheckColumn(grid, 1, kTickColumn);
    else if (id == u"ID_全OFF")
        Grid_CheckColumn(grid, 2, kTickColumn);
}

void SI_OPT_13_INPUT_HYOKA::chooseFile() {
    QString start = ImText1[2]->text();
    QString title = QStringLiteral("TXTファイルを指定して下さい。");
    // The filter is written with bars and handed over with NULs in their place: three bars part
    // two captions and two patterns into four strings.
    const QString chosen = OpenFileDialog(
        this, QStringLiteral("TXTﾌｧｲﾙ(*.CSV;*.txt)|*.CSV;*.txt|すべてのﾌｧｲﾙ(*.*)|*.*").replace(u'|', QChar(0)), start,
        title, true);
    // A cancelled dialog or a name with no file behind it leaves the former path in the box.
    if (!chosen.isEmpty() && FileExists(chosen))
        ImText1[2]->setText(chosen);
}

void SI_OPT_13_INPUT_HYOKA::readFile() {
    const QString path = ImText1[2]->text();
    LblMsg->show();
    // Lets the waiting label be painted before the read blocks the thread; clicks and keys stay
    // queued until later.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Runs on each way out, an exception included. The message goes away and the rows read start
    // out ticked, so the user unticks what is not wanted.
    struct Finish {
        SI_OPT_13_INPUT_HYOKA &form;
        ~Finish() {
            form.LblMsg->hide();
            Grid_CheckColumn(form.grid, 1, kTickColumn);
        }
    } finish{*this};
    // A line of another width would put its values under the wrong items: the file is not taken at all.
    if (const auto bad = FindTokyoBadLine(path)) {
        // Drops the rows of an earlier file as well, so they cannot be imported while the box
        // names the refused one.
        grid.SetMaxRows(0);
        MsgBox(unreadableMessage(path) + QStringLiteral("\r\n\r\n") +
                   (bad->unreadable
                        ? QStringLiteral("%1行目を読込めませんでした。").arg(bad->line)
                        : QStringLiteral("%1行目の項目数が%2ではありません。").arg(bad->line).arg(format.DataCnt())),
               vbCritical);
        return;
    }
    if (format.FileSpreadToKyo(spread, path, true)) {
        grid.SetReDraw(true);
        spread.MoveActiveCell(1, 1);
    } else {
        grid.SetReDraw(true);
        MsgBox(unreadableMessage(path), vbCritical);
    }
}

void SI_OPT_13_INPUT_HYOKA::startImport() {
    if (TickedRows(grid, kTickColumn).empty()) {
        MsgBox(QStringLiteral("取込むデータに印をつけてください。"), vbInformation);
        return;
    }
    if (MsgBox(QStringLiteral("処理を行っても良いですか？") + QStringLiteral("\r\n"), vbYesNo) == vbNo)
        return;
    // Set after both early exits, since from here on just the destructor below releases it. Were
    // it left set by an exception, the screen could not be closed any more.
    m_running = true;
    struct Finish {
        SI_OPT_13_INPUT_HYOKA &form;
        ~Finish() {
            form.m_running = false;
            form.LblMsg->hide();
        }
    } finish{*this};
    TokyoItemImport in{spread, workPath, workFile().glFileNo, Title()};
    LblMsg->show();
    // The callback rewrites the label with the progress: 3 done of 20 shows （3 / 20）.
    Import_Run(in, [this](int done, int total) {
        LblMsg->setText(QStringLiteral("ただ今、対象地　取込中・・・　しばらくお待ちください。") +
                        QStringLiteral("（%1 / %2）").arg(done).arg(total));
        // Repaints only: a click cannot start the run again while it goes on.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // readFile shows the same label, so the count of this run is taken off again.
    LblMsg->setText(QStringLiteral("ただ今、対象地　取込中・・・　しばらくお待ちください。"));
}

// A run in progress keeps the screen open. Otherwise the first close event does the whole
// teardown, and m_closing, set before UnloadClosingForm, lets a further one be accepted without
// repeating it. The path is remembered even if its file was not read. A refused screen also ends
// at the main menu.
void SI_OPT_13_INPUT_HYOKA::closeEvent(QCloseEvent *event) {
    if (m_running) {
        event->ignore();
        return;
    }
    if (m_closing) {
        event->accept();
        return;
    }
    m_closing = true;
    if (!m_refused)
        WriteIni(kFormName, kIniKey, iniFile(), ImText1[2]->text());
    spread.EndObject();
    m_ime.ReleaseContext();
    UnloadClosingForm(this, event);
    ShowMainMenu();
}

} // namespace doza

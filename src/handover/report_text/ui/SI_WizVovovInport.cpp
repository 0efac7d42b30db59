#include "handover/report_text/ui/SI_WizVovovInport.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "common/TextFile.h"
#include "common/TitleInfo.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "grid/ColumnLayout.h"
#include "grid/ReportTextGrid.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/report_text/ImportHeader.h"
#include "handover/report_text/ImportRun.h"
#include "handover/ui/ImportTitlePanel.h"
#include "lots/LotKey.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

const QString SI_WizVovovInport::kFormName = QStringLiteral("SI_WizVovovInport");

namespace {

const QString kIniSection = QStringLiteral("SI_WizVovovExport");
const QString kIniKey = QStringLiteral("出力パス");
constexpr int kTickColumn = 2;
constexpr int kHeaderItems = 7;

const ToolDef kTools[] = {{"ID_戻る", "戻る"}, {"ID_全ON", "全ON"}, {"ID_全OFF", "全OFF"}};

QString count(double n) {
    return VbFormat(n, QStringLiteral("#,###"));
}

// The folder part of a path: before its last separator.
QString folderOf(const QString &path) {
    const qsizetype at = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return at < 0 ? QString() : path.left(at);
}

QString damagedFileMessage(const QString &path) {
    return QStringLiteral("正常に読込めませんでした。") + QStringLiteral("\r\n") + QStringLiteral("『") + path +
           QStringLiteral("』の内容が正しくないか、壊れている可能性があります。");
}

} // namespace

void RegisterSI_WizVovovInport() {
    RegisterFormFactory(SI_WizVovovInport::kFormName, [] { return new SI_WizVovovInport; });
}

SI_WizVovovInport::SI_WizVovovInport(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("固定資産評価書フォーマット取込"));
    build();
    RegisterLoadedForm(this, kFormName);
    DisableSpinButtons(this);
    spread.StartObject(&grid);
    m_ime.SetContext(vaSpread1_0);
    m_ime.CloseWhenEntered();
    resize(TwipsToPixels(15000), TwipsToPixels(10000));
}

SI_WizVovovInport::~SI_WizVovovInport() {
    spread.EndObject();
}

void SI_WizVovovInport::build() {
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(2);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    m_tools = AddTools(bar, this, kTools, [this](const QString &id) { ImportToolbarCommand(id); });
    top->addWidget(bar);

    auto *titleLine = new QLabel(QStringLiteral("Ｑｖ標準書式　TXT取込"), this);
    titleLine->setObjectName(QStringLiteral("Picture1"));
    titleLine->setStyleSheet(QStringLiteral("font-weight: bold; padding: 2px;"));
    top->addWidget(titleLine);

    auto *title = new QWidget(this);
    title->setObjectName(QStringLiteral("SSPanel1_1"));
    ImportTitlePanel rows(title, ImText1, ImNumber1);
    rows.addAppraiserRows();
    rows.addFileRow(Command1, this, [this](int i) { Command1_Click(i); });
    rows.label(QStringLiteral("QvSI_TAKU_xxxx市区町村名yyyymmddhhmm.txt"), 3, 1, 1, 6);
    rows.addNote(
        QStringLiteral("※設定の「採用比準表名」、「グループ評価を行う有無」「現況図の様式番号」も取り込まれます。"));
    rows.finish();
    top->addWidget(title);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("SSPanel1_0"));
    auto *inPanel = new QVBoxLayout(panel);
    inPanel->setContentsMargins(0, 0, TwipsToPixels(100), TwipsToPixels(100));
    LblMsg = new QLabel(QStringLiteral("ただ今、取込中・・・　しばらくお待ちください。"), panel);
    LblMsg->setObjectName(QStringLiteral("LblMsg"));
    LblMsg->hide();
    inPanel->addWidget(LblMsg);
    vaSpread1_0 = new SpreadWidget(panel, &grid);
    vaSpread1_0->setObjectName(QStringLiteral("vaSpread1_0"));
    inPanel->addWidget(vaSpread1_0, 1);
    top->addWidget(panel, 1);

    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("SSPanel2"));
    auto *line = new QVBoxLayout(bottom);
    line->setContentsMargins(TwipsToPixels(50), 2, TwipsToPixels(50), 2);
    ImText2_1 = new QLabel(bottom);
    ImText2_1->setObjectName(QStringLiteral("ImText2_1"));
    CSMeter1 = new QProgressBar(bottom);
    CSMeter1->setObjectName(QStringLiteral("CSMeter1"));
    CSMeter1->setTextVisible(false);
    line->addWidget(ImText2_1);
    line->addWidget(CSMeter1);
    top->addWidget(bottom);
}

QAction *SI_WizVovovInport::tool(const QString &id) const {
    for (QAction *a : m_tools)
        if (a->objectName() == id)
            return a;
    return nullptr;
}

void SI_WizVovovInport::Disp() {
    Disp(QString());
}

void SI_WizVovovInport::Disp(QObject *caller) {
    Disp(caller ? caller->objectName() : QString());
}

void SI_WizVovovInport::Disp(const QString &caller) {
    pr_strParent = caller;
    RunGuarded([&] { InitImportScreen(); });
    QMdiSubWindow *frame = nullptr;
    MainWindow *main = FindMainWindow();
    if (main && !parentWidget())
        frame = main->mdiArea()->addSubWindow(this);
    FormFrame(this)->showMaximized();
    show();
    Form_Activate();
    // Later returns from another screen; the first activation is the one above, and a message box that takes
    // the focus from the main window and gives it back (no screen between) is no return.
    if (frame) {
        m_lastActive = frame;
        connect(main->mdiArea(), &QMdiArea::subWindowActivated, this, [this, frame](QMdiSubWindow *now) {
            if (!now)
                return;
            const bool returned = now == frame && m_lastActive != frame;
            m_lastActive = now;
            if (returned && !m_closing)
                Form_Activate();
        });
    }
}

void SI_WizVovovInport::resetProgress() {
    ImText2_1->clear();
    CSMeter1->setMinimum(0);
    CSMeter1->setMaximum(100);
    CSMeter1->setValue(0);
}

void SI_WizVovovInport::InitImportScreen() {
    grid.SetMaxRows(0);
    grid.SetMaxCols(0);
    resetProgress();
    // The title page as every screen reads it (the file's name in any case, the appraiser number as text).
    if (TitleInfo title; ReadTitleInfo(LotWorkFolder(), title)) {
        ImText1[1]->setText(title.gszPriceEra);
        ImNumber1[0]->setText(CStr(title.gdPriceYear));
        ImNumber1[1]->setText(CStr(title.gdShikuNo));
        ImText1[3]->setText(title.gszCityName);
        ImText1[0]->setText(title.gszTantoShimei);
        ImNumber1[2]->setText(CStr(title.gdTantoShimeiNo));
    }
    ImText1[2]->clear();
    if (!format.InitClass(QString(), 3))
        return;
    grid.SetRowHeight(0, 50);
    resetProgress();
}

void SI_WizVovovInport::Form_Activate() {
    if (Val(ImNumber1[1]->text()) == 0 || Val(ImNumber1[2]->text()) == 0)
        MsgBox(QStringLiteral("表題の市区町村・氏名を入力してください！"), vbExclamation);
}

void SI_WizVovovInport::Command1_Click(int index) {
    if (m_running)
        return;
    switch (index) {
    case 0:
        chooseFile();
        break;
    case 1:
        ImportAppraisalReports();
        break;
    case 2:
        StartImport();
        break;
    default:
        break;
    }
}

void SI_WizVovovInport::ImportToolbarCommand(const QString &id) {
    if (m_running)
        return;
    if (id == u"ID_戻る")
        close();
    else if (id == u"ID_全ON")
        Grid_CheckColumn(grid, 1, kTickColumn);
    else if (id == u"ID_全OFF")
        Grid_CheckColumn(grid, 2, kTickColumn);
}

QString SI_WizVovovInport::ImportStartFolder() const {
    const QString typed = ImText1[2]->text();
    QString folder = typed.isEmpty() ? ReadIni(kIniSection, kIniKey) : folderOf(typed);
    if (folder.isEmpty() || !FolderExists(folder))
        folder = DesktopFolder();
    return folder;
}

void SI_WizVovovInport::chooseFile() {
    QString folder = ImportStartFolder();
    QString title = QStringLiteral("TXTファイルを指定して下さい。");
    const QString chosen = OpenFileDialog(
        this, QStringLiteral("TXTﾌｧｲﾙ(*.CSV;*.txt)|*.CSV;*.txt|すべてのﾌｧｲﾙ(*.*)|*.*").replace(u'|', QChar(0)), folder,
        title, false);
    if (!chosen.isEmpty() && FileExists(chosen))
        ImText1[2]->setText(chosen);
}

void SI_WizVovovInport::ImportAppraisalReports() {
    LblMsg->show();
    resetProgress();
    struct Finish {
        SI_WizVovovInport &form;
        ~Finish() {
            form.format.FileCloseText();
            form.grid.SetReDraw(true);
            form.LblMsg->hide();
            form.ImText2_1->clear();
        }
    } finish{*this};
    readFile();
}

void SI_WizVovovInport::readFile() {
    const QString path = ImText1[2]->text();
    if (path.isEmpty() || !FileExists(path)) {
        MsgBox(QStringLiteral("呼出元ファイルが選択されていないか存在しません。"), vbExclamation);
        return;
    }
    if (!format.FileReadOpenText(path)) {
        MsgBox(QStringLiteral("呼出元ファイルが存在しないか正しくありません。"), vbExclamation);
        return;
    }
    grid.SetMaxRows(0);
    m_unread.clear();
    // A NUL or bytes that are no CP932 text: named with its line before anything is listed.
    if (const QString fault = TextFileFaultMessage(path); !fault.isEmpty()) {
        format.FileCloseText();
        MsgBox(fault, vbExclamation);
        return;
    }
    grid.SetReDraw(false);
    if (!InitSpread(format, spread, true)) {
        MsgBox(QStringLiteral("表の初期化に失敗しました。"), vbCritical);
        grid.SetMaxRows(0);
        grid.SetMaxCols(0);
        return;
    }
    grid.SetRowHeight(0, 50);
    QStringList items;
    // The settings are taken from items 4 to 7: a shorter first line is not one this format writes.
    if (format.FileReadLine(items) < kHeaderItems - 1 || items.at(0) != QLatin1String(ClsTVovovFmt2024::kFormatTag)) {
        MsgBox(QStringLiteral("呼出元ファイルの形式が正しくありません。"), vbExclamation);
        return;
    }
    m_header = items.mid(0, kHeaderItems);
    const double said = std::trunc(Val(m_header.at(1)));
    const int total = said > 0 && said < 2e9 ? int(said) : 0;
    CSMeter1->setMaximum(total);
    int lines = 1;
    if (Val(m_header.at(2)) == 1) {
        QStringList names;
        const qint32 last = format.FileReadLine(names);
        ++lines;
        if (last != -2 && last < 1) {
            MsgBox(damagedFileMessage(path), vbCritical);
            return;
        }
    }
    int counter = 0;
    while (!format.FileEOFText()) {
        ++counter;
        CSMeter1->setValue(std::min(counter, CSMeter1->maximum()));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        ImText2_1->setText(count(counter) + QStringLiteral(" / ") + count(total) +
                           QStringLiteral("データを表示中・・・"));
        // Cleared first: a line cut short must not carry the lot of the line before into its name.
        format.ClearData();
        const qint16 read = format.FileReadEx();
        if (read == -2)
            break;
        if (read != 0) {
            // The rows before stay listed; the lines from here on are named when the import ends.
            m_unread = LinesLeftUnread(format, lines + counter, read);
            MsgBox(damagedFileMessage(path), vbCritical);
            return;
        }
        ObjToSpread(format, spread);
    }
    grid.SetActiveCell(1, 1);
}

void SI_WizVovovInport::StartImport() {
    if (TickedRows(grid, kTickColumn).empty()) {
        MsgBox(QStringLiteral("取込むデータに印をつけてください。"), vbInformation);
        return;
    }
    if (MsgBox(QStringLiteral("処理を行っても良いですか？") + QStringLiteral("\r\n"), vbYesNo) != vbYes)
        return;
    m_running = true;
    struct Finish {
        SI_WizVovovInport &form;
        ~Finish() {
            form.m_running = false;
            form.ImText2_1->clear();
            form.grid.SetReDraw(true);
        }
    } finish{*this};
    if (!ZpfSaveCsvHeader(m_header))
        return;
    HourglassCursor hourglass;
    resetProgress();
    grid.SetReDraw(false);
    ImportProgress progress;
    progress.start = [this](int maximum) { CSMeter1->setMaximum(maximum); };
    progress.step = [this](int done, const QString &status) {
        CSMeter1->setValue(done);
        ImText2_1->setText(status);
    };
    StoreCheckedReports(format, spread, progress, m_unread);
}

void SI_WizVovovInport::closeEvent(QCloseEvent *event) {
    if (m_running) {
        event->ignore();
        return;
    }
    if (m_closing) {
        event->accept();
        return;
    }
    m_closing = true;
    const QString path = ImText1[2]->text();
    if (!path.isEmpty())
        WriteIni(kIniSection, kIniKey, QString(), folderOf(path));
    spread.EndObject();
    m_ime.ReleaseContext();
    UnloadClosingForm(this, event);
    // Back to the screen that opened it; the title warning's box may have brought another one forward.
    if (QWidget *caller = pr_strParent.isEmpty() ? nullptr : FindLoadedForm(pr_strParent)) {
        if (auto *frame = qobject_cast<QMdiSubWindow *>(FormFrame(caller)); frame && frame->mdiArea())
            frame->mdiArea()->setActiveSubWindow(frame);
        else
            caller->activateWindow();
    }
}

} // namespace doza

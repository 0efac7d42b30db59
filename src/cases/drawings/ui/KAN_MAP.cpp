/*
 * Runs the life of the drawing screen, from building and wiring the controls through opening to
 * storing and closing. The constructor builds the controls, connects the grid and loads the
 * settings; Disp then opens the screen modally for a calling card or modelessly without one. That
 * choice is kept in m_hasCaller, which showEvent, FirstActivation and closeEvent consult, so it
 * has to be set before the screen is shown. Closing stores the drawing list first, and a list that
 * cannot be stored stops the close before the settings are written.
 */
#include "cases/drawings/ui/KAN_MAP.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTimer>

#include "cases/drawings/CaseDrawingLists.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/IgnoringErrors.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/RowRangeTick.h"
#include "controls/Twips.h"
#include "grid/ColumnLayout.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"
#include "settings/ui/frmListBox.h"
#include "shell/ui/MainMenu.h"
#include "storage/WorkFolderCleanup.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("KAN_MAP");
constexpr int kMinLeftWidth = 6750; // twips

// The list kind a calling card stands for.
QString kindOfCaller(const QString &form) {
    // A form not named here gives an empty kind, which Disp then puts into the kind box.
    if (form == u"SI_T01")
        return QStringLiteral("取引(宅地・見込地)");
    if (form == u"SI_S05")
        return QStringLiteral("賃貸事例");
    if (form == u"SI_Z01")
        return QStringLiteral("造成事例");
    if (form == u"SI_S02")
        return QStringLiteral("収益(間接)");
    return QString();
}

} // namespace

KAN_MAP::KAN_MAP(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    RegisterLoadedForm(this, kFormName);
    setWindowTitle(QStringLiteral("事例地の図面設定"));
    resize(TwipsToPixels(15000), TwipsToPixels(10000));
    // The controls must exist before the connections below, which use vaSpread1 at once, and
    // before loadForm, which fills them.
    buildControls();
    auto *range = new RowRangeTick({vaSpread1->viewport(), vaSpread1->frozenView()->viewport()},
                                   {[this] { return grid.MaxRows(); },
                                    [this](int r) { return Val(grid.GetText(CaseMapCol::Tick, r)) != 0; },
                                    [this](int r) { grid.SetText(CaseMapCol::Tick, r, QStringLiteral("1")); },
                                    nullptr});
    // A move to row 0 or less only updates the range ticking. Errors while showing the drawing are
    // dropped, so a bad file does not hinder moving through the list.
    connect(&grid, &GridModel::LeaveCell, this, [this, range](int, int row, int newCol, int newRow, bool *) {
        range->RowChanged(row, newRow);
        ignoringErrors([&] {
            if (newRow >= 1) {
                Map_Disp(newCol, newRow);
                selectFileOfCell(newCol, newRow);
            }
        });
    });
    connect(&grid, &GridModel::activeCellChanged, this, [this](int, int) { toolsEnabled(); });
    // A click on a drawing cell redraws even if the active cell does not change, a case LeaveCell
    // would not report. Map_Disp takes row 0 as the active row.
    connect(vaSpread1, &SpreadWidget::Click, this, [this](int col, int row) {
        if (row >= 1 && (col == CaseMapCol::Location || col == CaseMapCol::Terrain))
            ignoringErrors([&] {
                Map_Disp(0, 0);
                selectFileOfCell(col, row);
            });
    });
    loadForm();
    initAcquisition();
}

KAN_MAP::~KAN_MAP() = default;

QString KAN_MAP::settingsFile() {
    return QDir(JireiDB_Folder()).filePath(QStringLiteral("Vovov.ini"));
}

void KAN_MAP::loadForm() {
    m_pickTarget = -1;
    m_pickList = new frmListBox(this);
    m_pickList->hide();
    connect(m_pickList, &frmListBox::ListEnter, this,
            [this](const QString &line) { ignoringErrors([&] { pr_fmListBox_ListEnter(line); }); });
    DisableSpinButtons(this);
    CenterFormOnScreen(this);
    SSPanel3[0]->hide();

    // Without the work-file catalogue the title line stays empty; the menu has told of it already.
    ignoringErrors([&] {
        if (!FileExists(AddBackslash(folders().gszDataPath) + QStringLiteral("si_FILE.MDB")))
            return;
        WorkFileTitleText(3, workFile().glFileNo, 0);
        ImText2[0]->setText(titleInfo().gszWorkFileTitle);
    });
    ignoringErrors([&] { CaseDrawing_EnsureStore(); });
    readSettings();
    m_activated = false;
    m_loading = false;
    m_listKind.clear();
    m_loaded = true;
}

// Each setting is read in its own guarded block, so one that fails leaves the others to load.
void KAN_MAP::readSettings() {
    const QString file = settingsFile();
    ignoringErrors([&] {
        QString folder = ReadIni(kFormName, QStringLiteral("イメージ保存パス"), file);
        // Without a stored folder the work file's own is taken: the data path and the file number
        // padded to four digits, so 12 gives 0012.
        if (folder.isEmpty())
            folder = AddBackslash(folders().gszDataPath) +
                     QStringLiteral("%1").arg(workFile().glFileNo, 4, 10, QLatin1Char('0'));
        ImTxtDrive->setText(folder);
    });
    ignoringErrors([&] {
        // An absent or unreadable width counts as 0 and is raised to the minimum of 6750 twips.
        // The right pane gets the rest, at least one pixel.
        int width = int(Val(ReadIni(kFormName, QStringLiteral("PanPicWidth"), file)));
        if (width < kMinLeftWidth)
            width = kMinLeftWidth;
        const int left = TwipsToPixels(width);
        Splitter->setSizes({left, std::max(1, this->width() - left)});
    });
    ignoringErrors([&] { Grid_LoadColumns(grid, kFormName, QString(), 1, file); });
}

void KAN_MAP::writeSettings() {
    const QString file = settingsFile();
    ignoringErrors([&] {
        // FirstActivation reads these texts back: 2 selects Option1[0], 5 selects Option1[1], and
        // anything else Option1[2].
        const QString cursor = Option1[1]->isChecked() ? QStringLiteral("5")
                               : Option1[0]->isChecked() ? QStringLiteral("2")
                                                         : QStringLiteral("0");
        WriteIni(QStringLiteral("SPREAD"), QStringLiteral("CURSOL"), file, cursor);
    });
    ignoringErrors([&] { WriteIni(kFormName, QStringLiteral("イメージ保存パス"), file, ImTxtDrive->text()); });
    ignoringErrors([&] {
        // The width is stored in twips because readSettings converts from twips; a pixel value
        // here would shift the splitter at each opening.
        WriteIni(kFormName, QStringLiteral("PanPicWidth"), file,
                 QString::number(PixelsToTwips(PanelBody[0]->width())));
    });
    ignoringErrors([&] { Grid_SaveColumns(grid, kFormName, QString(), 1, file); });
}

void KAN_MAP::fillDefaults() {
    ImNumber1[0]->setText(CStr(defaultInfo().gaSetteiPrefCode[0]));
    ImText1[0]->setText(defaultInfo().gaSetteiAppraiserName[0]);
    ImText1[0]->setProperty("Tag", CStr(defaultInfo().gdSetteiAppraiserCode));
}

bool KAN_MAP::Disp(const QVariantList &args) {
    QObject *caller = nullptr;
    // A first argument that holds no object pointer counts as no caller.
    if (!args.isEmpty() && (args[0].metaType().flags() & QMetaType::PointerToQObject))
        caller = args[0].value<QObject *>();
    const QString kanri1 = args.size() > 1 ? args[1].toString() : QString();
    const double kanri2 = args.size() > 2 ? args[2].toDouble() : 0;
    m_caller = caller;
    // Kept apart from m_caller, a guarded pointer that turns null if the calling form is
    // destroyed, so the screen still knows how it was opened.
    m_hasCaller = caller != nullptr;
    if (caller) {
        fillDefaults();
        m_forceRefresh = true;
        Combo1->setEditText(kindOfCaller(caller->objectName()));
        if (!kanri1.isEmpty() && kanri2 != 0)
            Map_LoadCase(kanri1, kanri2);
    }
    if (caller) {
        // exec returns only after the screen is closed, so the tools are updated by a timer that
        // fires inside its event loop.
        QTimer::singleShot(0, this, [this] { toolsEnabled(); });
        exec();
        return true;
    }
    show();
    raise();
    toolsEnabled();
    return true;
}

void KAN_MAP::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    Form_Layout();
    if (!m_picSizesWritten) {
        // Set before the attempt, so a failure is not tried again at the next show.
        m_picSizesWritten = true;
        ignoringErrors([&] { SetPicSizeIni(); });
    }
    // Queued so that the first setup runs after the show event is done. Several shows could queue
    // it more than once, which is why FirstActivation tests the same flags again.
    if (!m_activated && !m_hasCaller)
        QTimer::singleShot(0, this, [this] { FirstActivation(); });
}

void KAN_MAP::FirstActivation() {
    if (m_activated || m_hasCaller)
        return;
    CsCmdChange_Click(0);
    grid.SetMaxRows(0);
    fillDefaults();
    const QString cursor = ReadIni(QStringLiteral("SPREAD"), QStringLiteral("CURSOL"), settingsFile());
    Option1[cursor == u"2" ? 0 : cursor == u"5" ? 1 : 2]->setChecked(true);
    m_forceRefresh = true;
    m_activated = true;
}

bool KAN_MAP::event(QEvent *event) {
    // The pick list is a window of its own, and opening it also deactivates this one; it is hidden
    // only when the focus went elsewhere.
    if (event->type() == QEvent::WindowDeactivate && m_pickList && !m_pickList->isActiveWindow())
        hidePickList();
    return QDialog::event(event);
}

void KAN_MAP::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    ignoringErrors([&] { Form_Layout(); });
}

bool KAN_MAP::unloadSteps() {
    if (m_unloaded)
        return true;
    // A list that cannot be stored keeps the screen open with it; the store has said why.
    if (!DATA_SAVE())
        return false;
    // Set only after the list is stored, so a refused close can be tried again, while a second
    // call after success does nothing.
    m_unloaded = true;
    hidePickList();
    writeSettings();
    ignoringErrors([&] { CleanWorkFolder(QString(), true); });
    return true;
}

void KAN_MAP::closeEvent(QCloseEvent *event) {
    const bool fromMenu = !m_hasCaller;
    if (!unloadSteps()) {
        event->ignore();
        // The screen stays open, so it is entered again as a loaded form.
        RegisterLoadedForm(this, kFormName);
        return;
    }
    m_caller = nullptr;
    UnloadClosingForm(this, event);
    if (fromMenu && m_loaded)
        ShowMainMenu();
}

// Esc closes as the close box does.
void KAN_MAP::reject() {
    // Going through close() brings Esc to closeEvent, where the list is stored and the close can
    // be refused.
    close();
}

// Names the drawing for the active row; the whole list is handed over, built afresh from the grid
// so that it holds the names now shown.
QString KAN_MAP::GetPicName(int slot) {
    return CaseDrawing_RowFileName(CaseMap_ListOf(grid, m_listKind), slot, grid.ActiveRow());
}

void RegisterKAN_MAP() {
    RegisterFormFactory(kFormName, [] { return new KAN_MAP; });
}

} // namespace doza

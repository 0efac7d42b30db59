/*
 * Runs the report print dialog: it opens on the sites of the work file, keeps its widgets and
 * m_state in step, starts the output commands and stores its settings on closing. Toolbar commands
 * pass through Tool_Command, which copies the controls into the options, runs the command and
 * copies the options back. While m_state.running is set, commands and closing are refused, because
 * a run can yield to the event loop. m_syncing marks changes made by code so that they are not
 * taken for the user's. Disp must load settings and options before Disp_Reload, which reads the
 * controls first.
 */
#include "reports/appraisal/ui/SI_prn_01.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "shell/MenuDispatch.h"
#include "cases/CaseMasterCommon.h"
#include "shell/ScreenSwitcher.h"
#include "shell/ui/MainMenu.h"
#include "common/Context.h"
#include "common/ErrorBox.h"
#include "common/IgnoringErrors.h"
#include "common/TitleInfo.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "grid/ColumnLayout.h"
#include "grid/GridPrint.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/PageNumbers.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/PrintGroup.h"
#include "reports/appraisal/ReportPageGrids.h"
#include "reports/appraisal/ReportPrintRun.h"
#include "reports/appraisal/SummaryTab.h"
#include "reports/appraisal/ui/AdoptedCaseTab.h"
#include "reports/appraisal/ui/SI_SOK_GROUP.h"
#include "reports/output/OutputConditions.h"
#include "reports/output/PrintJob.h"
#include "reports/output/ui/DevicePrint.h"
#include "reports/pages/H21Pages.h"
#include "reports/pages/PageFrame.h"
#include "reports/ui/PrinterOpt.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "settings/ui/SI_SET_1.h"

namespace doza {

namespace {

// One string serves as object name, factory key and key of the stored column layouts, so changing
// it would lose touch with layouts already saved.
const QString kFormName = QString::fromLatin1(kReportPrintForm);

// A step that reads or writes the work file: a storage error is shown as the other screens show it, and the
// dialog goes on; other failures have been told by the services themselves.
template <class F> void storageStep(F &&f) {
    try {
        f();
    } catch (const DbError &e) {
        ShowErrorBox(e);
    } catch (...) {
    }
}

QString callerNameOf(const QVariant &v) {
    // A caller given as a form is reduced to its object name; a null object falls through to the
    // text conversion.
    if (v.canConvert<QObject *>())
        if (QObject *o = v.value<QObject *>())
            return o->objectName();
    return v.toString();
}

} // namespace

SI_prn_01::SI_prn_01(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("評価書印刷"));
    buildForm();
    m_state.repaint = [this] {
        statusLine->setText(m_state.status);
        // repaint draws at once instead of queueing a paint event, so the status is seen even
        // while a run keeps the event loop busy.
        statusLine->repaint();
        showProgress();
    };
    InstallPicturePageDrawer();
    InstallFormSetPages();
    InstallH21Pages();
    m_state.selectTab = [this](int index) { SelectTab(index); };
    // The output conditions are asked with this dialog as their owner, while it exists.
    SetPdfConditionsAsker([this](ReportPrintState &state) {
        const PdfOutputConditions answer = AskPdfOutputConditions(this, 0);
        state.pu_iPdfKbn = answer.pu_iPdfKbn;
        state.pu_sHyokainNo = answer.pu_sHyokainNo;
        state.pu_sPdfFolderPath = answer.pu_sPdfFolderPath;
        // Only 1 lets the PDF output go on, while the Excel asker below goes on with anything but
        // 2. In both, the answers are copied to the state even when the result is a refusal.
        return answer.result == 1;
    });
    SetExcelConditionsAsker([this](ReportPrintState &state) {
        const ExcelOutputConditions answer = AskExcelOutputConditions(this);
        state.excelFolder = answer.folder;
        state.excelPassword = answer.password;
        state.excelUpdate = answer.updateFlag;
        return answer.result != 2;
    });
}

SI_prn_01::~SI_prn_01() {
    // Both askers hold this dialog's pointer, so they are emptied before it goes; a later question
    // would otherwise call into a destroyed object.
    SetPdfConditionsAsker({});
    SetExcelConditionsAsker({});
}

// ---- Opening.

void SI_prn_01::Disp(const QVariantList &args) {
    // A missing argument becomes an invalid QVariant, so a short list yields empty text and zeros
    // instead of reading past its end.
    const auto arg = [&](int i) { return i < args.size() ? args[i] : QVariant(); };
    const QString caller = callerNameOf(arg(0));
    // The later tests compare with -1 exactly, so true or any nonzero number is turned into -1: an
    // argument of 1 becomes -1, and 0 stays 0.
    int preview = 0;
    if (arg(4).typeId() == QMetaType::Bool)
        preview = arg(4).toBool() ? -1 : 0;
    else
        preview = arg(4).toInt() != 0 ? -1 : 0;
    if (args.size() > 5 && !arg(5).toString().isEmpty())
        gszPrnPresetPages() = arg(5).toString();
    Disp(caller, arg(1).toString(), arg(2).toDouble(), arg(3).toDouble(), preview);
}

void SI_prn_01::Disp(const QString &caller, const QString &lotNo, double lotNo1, double lotNo2, int bPreview) {
    // Loading: grids and layouts.
    for (GridModel *g : {&m_state.vaSpread1, &m_state.vaSpread2})
        InitPageGrid(*g);
    // Each layout is loaded in its own guard, so one that fails does not keep the others from
    // loading. The case grid is stored under the name vaSpread5.
    ignoringErrors([&] { Grid_LoadColumns(m_state.vaSpread1, kFormName, QStringLiteral("vaSpread1")); });
    ignoringErrors([&] { Grid_LoadColumns(m_state.vaSpread2, kFormName, QStringLiteral("vaSpread2")); });
    ignoringErrors([&] { Grid_LoadColumns(m_caseGrid, kFormName, QStringLiteral("vaSpread5")); });

    m_state.bPreview = bPreview;
    // Once added to the MDI area the dialog has a parent, so a further Disp does not add it again.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->move(0, 0);
    FormFrame(this)->showMaximized();
    show();
    lblTitle->setText(titleInfo().gszWorkFileTitle);
    storageStep([] { LoadSettings(); });
    // From here the state holds the working copy of the rounding, which is written back before the
    // settings dialog opens and on closing.
    m_state.caseAreaRounding = gtSettings().SalesAreaRounding;
    Disp_KeisanSet();
    m_state.rememberedCbo1 = 0;

    m_state.callerName = caller;
    // The municipality comes from the open work file and the lot numbers from the arguments;
    // reopenCaller later hands the same lot numbers back.
    m_state.current = LotKey{titleInfo().gdShikuNo, titleInfo().gszCityName, lotNo, lotNo1, lotNo2};
    m_state.returnFlag = 0;
    if (!IsReturnableCaller(caller)) {
        tool(QStringLiteral("ID_評価書へ戻る"))->setVisible(false);
        tool(QStringLiteral("ID_評価書へ戻る事例"))->setVisible(false);
    }
    SelectTab(0);

    const int style = gtSettings().SummaryStyleNo;
    m_state.options = ReadReportPrintOptions(style);
    m_state.rememberedCbo1 = m_state.options.Cbo1;
    // The options just read must reach the controls now, because Disp_Reload begins by reading the
    // controls into the options and would overwrite them with stale values.
    optionsToControls();
    applyStyle();

    // On false the dialog has already been told to close, so nothing more is filled in.
    if (!Disp_Reload())
        return;
    m_caseTab->Disp_CardPaper();
    // The stored page numbers are put over the page grid only after Disp_Reload has loaded the
    // data.
    if (m_state.options.Check(7))
        storageStep([&] { LoadPageNumbers(m_state.vaSpread2); });
    Mark_CurrentRow(m_state.vaSpread1, m_state.vaSpread2, m_state.currentRow());
    showAppraiserNumber();
    for (const auto &[id, action] : m_tools) {
        // The action's data decides its state: "-" disables it, a screen name enables it only if
        // that screen is available, and empty data leaves it alone.
        const QString screen = action->data().toString();
        if (screen == u"-")
            action->setEnabled(false);
        else if (!screen.isEmpty())
            action->setEnabled(ScreenAvailable(screen));
    }
    // The zero timer lets Disp return first and starts the preview from the event loop. With this
    // as its context, the timer is dropped if the dialog is destroyed before then.
    if (m_state.bPreview == -1)
        QTimer::singleShot(0, this, [this] { activatePreview(); });
}

void SI_prn_01::activatePreview() {
    // The dialog may have been closed between the timer's start and its call.
    if (m_state.bPreview != -1 || m_closing)
        return;
    // Once: returning from the preview does not start it again.
    m_state.bPreview = 0;
    // Going through Tool_Command applies the same enabled and running checks as a click on the
    // button.
    Tool_Command(QStringLiteral("ID_プレビュー"));
}

void SI_prn_01::Disp_KeisanSet() {
    lblStyle->setText(QStringLiteral("総括表設定：") + styleNames().gszStyleVariant);
    lblPageStyle->setText(QStringLiteral("頁番号設定：") + styleNames().gszPageNumberStyle);
    // findData gives -1 for a rounding the list does not hold, and the first entry is then chosen.
    const int i = Combo1->findData(m_state.caseAreaRounding);
    Combo1->setCurrentIndex(i < 0 ? 0 : i);
}

void SI_prn_01::applyStyle() {
    const SettingsRecord &s = gtSettings();
    const int style = s.SummaryStyleNo;
    const bool s6 = style == 6, s3 = style == 3;
    if (!s6) {
        // 横浜市様式 exists only in the 2027 standard style.
        const bool was = m_syncing;
        // The earlier value is put back afterwards instead of plain false, so a caller that had
        // already set the flag stays guarded.
        m_syncing = true;
        Check[10]->setChecked(false);
        // The box is about to be hidden, so its option is cleared with it; a hidden tick would
        // otherwise stay in force without the user seeing it.
        m_state.options.SetCheck(10, 0);
        paintOption(Check[10], false, true);
        m_syncing = was;
    }
    Check[10]->setVisible(s6);
    Check[13]->setVisible(s6);
    lblTitleCaption->setVisible(s6);
    ImText1[0]->setVisible(s6);
    tool(QStringLiteral("ID_CSV出力"))->setVisible(s6);
    tool(QStringLiteral("ID_エクセル出力"))->setVisible(s6);
    Check[14]->setVisible(s3);
    lblStation->setVisible(s3);
    lblStation->setText(s.NoEkiTokyo == 1 ? QStringLiteral("標準宅地調書様式（駅の文字）印刷しない")
                                          : QStringLiteral("標準宅地調書様式（駅の文字）印刷する"));
    lblTokyoNote->setVisible(s3);
    tool(QStringLiteral("ID_印刷"))->setText(s3 ? QStringLiteral("提出印刷(提出用)") : QStringLiteral("評価書印刷"));
    tool(QStringLiteral("ID_プレビュー"))
        ->setText(s3 ? QStringLiteral("提出プレビュー") : QStringLiteral("プレビュー"));
    tool(QStringLiteral("ID_PDF出力"))->setText(s3 ? QStringLiteral("提出PDF出力") : QStringLiteral("PDF出力"));
    fraStamp->setVisible(style == 6 || style == 7);
}

bool SI_prn_01::Disp_Reload() {
    // The reload has to work with what is on the screen now, so the controls are read before
    // LOAD_DATA.
    controlsToOptions();
    // Without sites, close runs the full closeEvent, including its saving, before false reaches
    // the caller.
    if (m_state.LOAD_DATA() == SiteListResult::NoSites) {
        close();
        return false;
    }
    applyPageFrame();
    m_caseTab->LOAD_JIREI();
    syncSummary();
    m_state.vaSpread1.SetActiveCell(1, 1);
    statusLine->clear();
    const SettingsRecord &s = gtSettings();
    const int style = s.SummaryStyleNo;
    m_syncing = true;
    if (style == 3) {
        Check[5]->setEnabled(false);
        Check[17]->setChecked(false);
        // The controls were read at the top of this method, so unticking the box alone would not
        // reach the options; both are set here.
        m_state.options.SetCheck(17, 0);
        Check[17]->hide();
    } else {
        Check[5]->setEnabled(true);
        Check[17]->show();
    }
    m_syncing = false;
    // Style and setting must both agree: style 6 with GroupEvaluation 0 hides the order controls,
    // and so does style 5 with GroupEvaluation 1.
    const bool order = (style == 3 || style == 6 || style == 7) && s.GroupEvaluation != 0;
    Check[9]->setVisible(order);
    cmdRedisplay->setVisible(order);
    fraOrder->setVisible(order);
    return true;
}

// The cover's appraiser number, shown in the Tokyo style only.
void SI_prn_01::showAppraiserNumber() {
    // The empty text for other styles also hides the label, as does an empty number in style 3.
    const QString label = gtSettings().SummaryStyleNo == 3 ? TokyoAppraiserNumberLabel() : QString();
    lblAppraiserNo->setText(label);
    lblAppraiserNo->setVisible(!label.isEmpty());
}

void SI_prn_01::showProgress() {
    // A range of 0 to 0 would make the bar show its busy animation, so the maximum is at least 1.
    // The value is clamped because QProgressBar ignores one outside its range: 12 of 10 shows as
    // 10.
    ProgressBar1->setRange(0, std::max(1, m_state.meterMax));
    ProgressBar1->setValue(std::clamp(m_state.meterValue, 0, std::max(1, m_state.meterMax)));
    ProgressBar1->repaint();
}

void SI_prn_01::syncSummary() {
    const SummaryTabState &t = m_state.summary;
    const bool was = m_syncing;
    // Setting the combo below would otherwise come back through GroupChosen and apply the group
    // again.
    m_syncing = true;
    fraRows->setVisible(t.rowsOptionShown);
    Check[4]->setVisible(t.parentMarkShown);
    QStringList shown;
    for (int i = 0; i < ComboGroup->count(); ++i)
        shown << ComboGroup->itemText(i);
    // The list is rebuilt only when its entries differ from the state's.
    if (shown != t.groupItems) {
        ComboGroup->clear();
        ComboGroup->addItems(t.groupItems);
    }
    // A group that is no longer in the list gives -1, which falls back to the first entry.
    ComboGroup->setCurrentIndex(std::max(0, ComboGroup->findText(t.group)));
    // The ranges come before the values, since a spin box cuts a value to its current range: with
    // an old maximum of 3, a value of 8 would end up as 3.
    for (QSpinBox *box : {ImNumber1_0, ImNumber1_1, ImNumber1_2})
        box->setRange(0, std::max(1, t.range.max));
    ImNumber1_0->setValue(t.range.from);
    ImNumber1_1->setValue(t.range.to);
    ImNumber1_2->setValue(t.range.max);
    m_syncing = was;
}

void SI_prn_01::GroupChosen(const QString &group) {
    if (m_syncing)
        return;
    storageStep([&] { Apply_Group(m_state, group); });
    syncSummary();
}

void SI_prn_01::GroupRegister() {
    if (m_state.running)
        return;
    {
        // The dialog lives only in this block, so it is gone before the group combo is read again.
        SI_SOK_GROUP dialog(this);
        storageStep([&] { dialog.Disp(); });
    }
    // Disp returns no result, so the list is read again whether or not a group was saved or
    // deleted.
    storageStep([&] { Init_GroupCombo(m_state); });
    syncSummary();
}

void SI_prn_01::SummaryPrint(int mode) {
    if (m_state.running)
        return;
    controlsToOptions();
    if (mode == 2) {
        const QString path = SavePdfDialog(this);
        // Cancelling the file dialog leaves the previous PDF path as it was and prints nothing.
        if (path.isEmpty())
            return;
        printJob().gszPdfPath = path;
    }
    PrintSummaryTab(m_state, mode);
    showProgress();
    syncSummary();
}

void SI_prn_01::applyPageFrame() {
    m_syncing = true;
    fraPageNo->setVisible(m_state.pageFrame.frameVisible);
    Cbo1->setEnabled(m_state.pageFrame.comboEnabled);
    Cbo1->setCurrentIndex(m_state.options.Cbo1);
    // A negative item leaves the remembered choice untouched.
    if (m_state.pageFrame.item >= 0)
        m_state.rememberedCbo1 = m_state.options.Cbo1;
    m_syncing = false;
}

// ---- Grids and buttons.

void SI_prn_01::SiteGridClick(int col, int row) {
    // Header clicks must stop here: row 0 passed to Check_Row stands for the whole list, as AllOn
    // uses it.
    if (row < 1)
        return;
    if (col == kColRowOn)
        Check_Row(m_state.vaSpread1, row, 1);
    else if (col == kColRowOff)
        Check_Row(m_state.vaSpread1, row, 0);
}

void SI_prn_01::AllOn(bool on) {
    Check_Row(m_state.vaSpread1, 0, on ? 1 : 0);
}

void SI_prn_01::ColumnsOn(bool on) {
    Check_Selection(m_state.vaSpread1, on ? 1 : 0);
}

void SI_prn_01::SavePages() {
    if (MsgBox(QStringLiteral("頁番号を保存しても良いですか？"), vbYesNo | vbQuestion) == vbYes)
        storageStep([&] { SavePageNumbers(m_state.vaSpread2); });
}

void SI_prn_01::LoadPages() {
    if (MsgBox(QStringLiteral("頁番号を読み込んでも良いですか？"), vbYesNo | vbQuestion) == vbYes)
        storageStep([&] { LoadPageNumbers(m_state.vaSpread2); });
}

void SI_prn_01::ClearPages() {
    // Clearing changes only the grid, so it needs no storageStep; the stored numbers stay until
    // SavePages writes them.
    if (MsgBox(QStringLiteral("頁番号をクリアしても良いですか？"), vbYesNo | vbQuestion) == vbYes)
        ClearPageNumbers(m_state.vaSpread2);
}

void SI_prn_01::RecalculatePages() {
    controlsToOptions();
    m_state.Recalculate();
}

void SI_prn_01::Redisplay() {
    Disp_Reload();
    // Disp_Reload moves the active cell to the first row, so the current site is marked again
    // afterwards.
    Mark_CurrentRow(m_state.vaSpread1, m_state.vaSpread2, m_state.currentRow());
}

// ---- Commands.

void SI_prn_01::PrintCheckList() {
    if (m_state.ssCheck.MaxRows() < 1) {
        MsgBox(QStringLiteral("印刷対象のデータがありません！"), vbInformation);
        return;
    }
    if (MsgBox(QStringLiteral("表示されている内容を印刷しますか？"), vbYesNo | vbQuestion) != vbYes)
        return;
    PrintPagesOnPrinter(QStringLiteral("SI_prn_01"), [&](QPagedPaintDevice &device) {
        return PrintGrid(m_state.ssCheck, device, GridPrintOptions{});
    });
}

void SI_prn_01::Tool_Command(const QString &id) {
    // An id without an action is let through, so only a disabled action or a run in progress stops
    // a command.
    QAction *a = tool(id);
    // Nothing starts while a run yields to the event loop.
    if ((a && !a->isEnabled()) || m_state.running)
        return;
    controlsToOptions();
    try {
        runCommand(id);
    } catch (const DbError &e) {
        // A storage error that no step caught: told, and the dialog stays usable.
        ShowErrorBox(e);
        // An error thrown in mid-run leaves the flag set, and every later command as well as
        // closing would then be refused.
        m_state.running = false;
    }
    // A command may have changed the options, so the controls are brought back in line with them.
    optionsToControls();
    showProgress();
}

void SI_prn_01::runCommand(const QString &id) {
    if (id == u"ID_戻る") {
        close();
    } else if (id == u"ID_評価書へ戻る") {
        // The flag is set before close, because closeEvent reads it during that call.
        m_state.returnFlag = 1;
        close();
    } else if (id == u"ID_評価書データチェック") {
        OpenScreen({QStringLiteral("SI_UT_001"), {QVariant::fromValue<QObject *>(this)}});
    } else if (id == u"ID_価格チェック") {
        OpenScreen({QStringLiteral("SI_UT_002"), {QVariant::fromValue<QObject *>(this)}});
    } else if (id == u"ID_設定事項") {
        // The rounding chosen here is stored first; otherwise the LoadSettings after the dialog
        // would replace it with the older stored value.
        storageStep([&] { SAVE_SI_SET_1(m_state.caseAreaRounding); });
        auto *dialog = new SI_SET_1;
        int result = 0;
        ignoringErrors([&] { result = dialog->Disp(12, 0); });
        // If the dialog fails, result stays 0 and nothing is reloaded.
        if (result == 1) {
            storageStep([] { LoadSettings(); });
            m_state.caseAreaRounding = gtSettings().SalesAreaRounding;
            Disp_KeisanSet();
            applyStyle();
            if (Disp_Reload())
                showAppraiserNumber();
        }
        UnloadFormSafe(dialog);
        delete dialog;
    } else if (id == u"ID_印刷設定") {
        PrinterOpt dialog(this);
        dialog.Disp(kFormName);
    } else if (id == u"ID_印刷") {
        // The second argument is 0 for printing and 1 for preview; the last is true for the チェック
        // variants further down.
        PRN_MAIN(m_state, 0, false);
    } else if (id == u"ID_プレビュー") {
        PRN_MAIN(m_state, 1, false);
    } else if (id == u"ID_PDF出力") {
        PRN_PDF(m_state, false);
    } else if (id == u"ID_エクセル出力") {
        PRN_EXCEL(m_state, false);
    } else if (id == u"ID_主税局エクセル出力" || id == u"ID_CSV出力") {
        // The file number is padded to four digits, so 12 gives a folder ending in /0012/, while a
        // longer number keeps all its digits.
        const QString folder =
            QStringLiteral("%1/%2/").arg(folders().gszDataPath).arg(workFile().glFileNo, 4, 10, QLatin1Char('0'));
        OpenScreen({QStringLiteral("FrmExcelOut"),
                    {QVariant::fromValue<QObject *>(this), folder, id == u"ID_CSV出力" ? 1 : 0}});
    } else if (id == u"ID_印刷チェック") {
        PRN_MAIN(m_state, 0, true);
    } else if (id == u"ID_プレビューチェック") {
        PRN_MAIN(m_state, 1, true);
    } else if (id == u"ID_PDF出力チェック") {
        PRN_PDF(m_state, true);
    } else if (id == u"ID_プリンターの設定") {
        ShowPrinterDialog(this);
    } else {
        // Ids not handled above are passed on to the adopted-case tab.
        m_caseTab->Command(id);
    }
}

// ---- Closing.

void SI_prn_01::closeEvent(QCloseEvent *event) {
    if (m_state.running) {
        event->ignore();
        return;
    }
    // Closing the frame further down can send a second close event to this widget; it is accepted
    // here without saving everything again.
    if (m_closing) {
        event->accept();
        return;
    }
    m_closing = true;
    controlsToOptions();
    // Each saving step has its own guard, so a failure in one neither skips the rest nor keeps the
    // dialog open.
    storageStep([&] { SAVE_SI_SET_1(m_state.caseAreaRounding); });
    ignoringErrors([&] { WriteReportPrintOptions(m_state.options, m_state.pu_sPdfFolderPath); });
    ignoringErrors([&] { Grid_SaveColumns(m_state.vaSpread1, kFormName, QStringLiteral("vaSpread1")); });
    ignoringErrors([&] { Grid_SaveColumns(m_state.vaSpread2, kFormName, QStringLiteral("vaSpread2")); });
    ignoringErrors([&] { Grid_SaveColumns(m_caseGrid, kFormName, QStringLiteral("vaSpread5")); });
    UnloadFormByHwnd(this);
    event->accept();
    hide();
    // FormFrame gives back the dialog itself when it has no frame, and closing that again from
    // here is avoided.
    if (QWidget *frame = FormFrame(this); frame != this)
        frame->close();
    if (m_state.returnFlag == 1) {
        // A returnable caller is opened in place of the main menu. With any other caller the two
        // context values are reset and the menu is shown.
        if (IsReturnableCaller(m_state.callerName)) {
            reopenCaller();
            return;
        }
        menuContext().giMenuScreenNo = 0;
        caseMasterContext().giS01Section = 0;
    }
    ignoringErrors([] { ShowMainMenu(); });
}

void SI_prn_01::reopenCaller() {
    // The name is put in upper case because the comparisons below are case-sensitive; "si_11"
    // therefore still finds its branch.
    const QString name = m_state.callerName.toUpper();
    const LotKey &k = m_state.current;
    if (name == u"SI_11" || name == u"SI_14") {
        // The key is set before either path, as neither the form already loaded nor the request
        // below, which has no arguments, is given the lot numbers directly.
        SetScreenLotKey(name, k.lotNo, k.lotNo1, k.lotNo2);
        if (QWidget *shown = FindLoadedForm(name)) {
            FormFrame(shown)->show();
            return;
        }
        ScreenOpenRequest r{name, {}};
        r.plainShow = true;
        OpenScreen(r);
    } else if (name == u"SI_13") {
        // This screen is opened with an empty key instead of the current lot, and SI_08 below
        // takes one more argument than the general case.
        OpenScreen({name, {QString(), 0.0, 0.0}});
    } else if (name == u"SI_08") {
        OpenScreen({name, {k.lotNo, k.lotNo1, k.lotNo2, 0, 0, QString()}});
    } else {
        OpenScreen({name, {k.lotNo, k.lotNo1, k.lotNo2, 0, 0}});
    }
}

void RegisterSI_prn_01() {
    // The factory makes the dialog without a parent, which is the case in which Disp adds it to
    // the MDI area.
    RegisterFormFactory(kFormName, [] { return new SI_prn_01; });
}

} // namespace doza

/*
 * Runs a modal three-page wizard that gives the ticked cases of the data list their rates. Open
 * fills the area list, the remembered choices and the price point; Wiz_Step then switches pages,
 * and the Next button passes through Wiz_Check first. The pre-check and the update share run(),
 * which hands the widgets' values to a CaseRateRun and takes its lines back through AddCheckLine.
 * Events are processed between cases, so buttons and the close box can fire while run() is still
 * on the stack; m_running and m_stopRequest keep such clicks in order. m_result remembers a saved
 * case across runs, and the list command uses it to refresh the card and the list.
 */
#include "cases/rates/wizard/ui/KAN_WizHendo.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "cases/convert/ConvertSources.h"
#include "cases/convert/ui/ConvertDialogBase.h"
#include "cases/datalist/BatchCommon.h"
#include "cases/datalist/DataListOps.h"
#include "cases/datalist/ListTicks.h"
#include "cases/rates/wizard/CheckListPrint.h"
#include "cases/rates/wizard/WizHendoRun.h"
#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "common/TimeCorrection.h"
#include "common/TitleInfo.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/cursor/Hourglass.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "shell/ScreenSwitcher.h"
#include "storage/WorkFolderCleanup.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("KAN_WizHendo");
// Window title from the constructor until the first Wiz_Step replaces it with kCaption and the
// step count.
const QString kDesignCaption = QStringLiteral("月率変動率と時点修正率を一括で計算します");
const QString kCaption = QStringLiteral("月率変動率を月率変動率マスタより一括代入");
const QString kCheckKey = QStringLiteral("Check1(0)");
const QString kCrLf = QStringLiteral("\r\n");
constexpr int kPages = 3;

QPushButton *Button(const QString &name, const QString &caption) {
    auto *b = new QPushButton(caption);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default, so without this Enter in a field could press one
    // of them.
    b->setAutoDefault(false);
    return b;
}

QLabel *Label(const QString &name, const QString &caption) {
    auto *l = new QLabel(caption);
    l->setObjectName(name);
    return l;
}

// The wizard from the case data list: only for a list that the transaction card opened. The card shows its own
// case again afterwards; the list is filled again when a case was saved.
void WizHendoCommand(DataListState &s) {
    if (batch::CallerForm(s) != u"SI_T01")
        return;
    // Taken before the wizard runs, because the comparison below needs the case that was on the
    // card beforehand. An empty key means that the card showed no case.
    const ListRowKey shown = s.caller ? s.caller->shownKey() : ListRowKey{};
    bool saved = false;
    {
        // The inner block destroys the wizard, with its grids, before the caller's card is
        // touched.
        KAN_WizHendo wizard;
        saved = wizard.Disp(s.kindName);
    }
    if (s.caller) {
        // Three ways back: another case is now on the card, so the earlier one is shown again; the
        // same case is there but something was saved, so it is reloaded to pick up new values; or
        // the card was empty before and is emptied again. The same case with nothing saved needs
        // no action.
        if (!shown.IsEmpty()) {
            if (!(s.caller->shownKey() == shown))
                s.caller->showCase(shown);
            else if (saved)
                s.caller->reloadShown();
        } else if (!s.caller->shownKey().IsEmpty()) {
            s.caller->clearShown();
        }
    }
    if (saved)
        datalist::RefreshList(s);
}

} // namespace

void RegisterKAN_WizHendo() {
    RegisterFormFactory(kFormName, [] { return new KAN_WizHendo; });
    RegisterListCommand(QStringLiteral("ID_月率変動率一括代入"), WizHendoCommand);
}

KAN_WizHendo::KAN_WizHendo(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(kDesignCaption);
    auto *root = new QVBoxLayout(this);

    auto *bar = new QToolBar;
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->addAction(NewToolAction(this, QStringLiteral("ID_戻る"), QStringLiteral("戻る"), [this](const QString &) { close(); }));
    root->addWidget(bar);

    // The first number is the index in Label1, not the page: page 0 gets Label1[10], page 1
    // Label1[8] and page 2 Label1[1]. Label1 has 11 entries, so 10 is the highest index that fits.
    const std::pair<int, const char16_t *> titles[kPages] = {
        {10, u"STEP 1 月率変動率マスタの選択"}, {8, u"STEP 2 事前チェック"}, {1, u"STEP 3 準備完了！"}};
    std::array<QVBoxLayout *, kPages> pane{};
    for (int i = 0; i < kPages; ++i) {
        PanWiz[i] = new QWidget;
        PanWiz[i]->setObjectName(QStringLiteral("PanWiz_%1").arg(i));
        pane[i] = new QVBoxLayout(PanWiz[i]);
        pane[i]->setContentsMargins(TwipsToPixels(200), TwipsToPixels(200), TwipsToPixels(100), TwipsToPixels(100));
        const auto [index, text] = titles[i];
        Label1[index] = Label(QStringLiteral("Label1_%1").arg(index), QString::fromUtf16(text));
        pane[i]->addWidget(Label1[index]);
        root->addWidget(PanWiz[i], 1);
        PanWiz[i]->hide();
    }

    // STEP 1: the master per municipality and land type, the option, the mode and the price point.
    pane[0]->addWidget(new QLabel(QStringLiteral("土地の種別ごとに使用する月率変動率マスタを選択してください。")));
    vaSpread1 = new SpreadWidget(nullptr, &m_areas);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    pane[0]->addWidget(vaSpread1, 1);
    auto *options = new QHBoxLayout;
    CSCmdBtn1[0] = Button(QStringLiteral("CSCmdBtn1_0"), QStringLiteral("月率変動率マスタ"));
    options->addWidget(CSCmdBtn1[0]);
    Check1 = new QCheckBox(QStringLiteral("価格水準の月率変動率も変換する"));
    Check1->setObjectName(QStringLiteral("Check1_0"));
    options->addWidget(Check1);
    options->addStretch();
    Label1[2] = Label(QStringLiteral("Label1_2"), QStringLiteral("時点修正："));
    lblJitenCalcMode = Label(QStringLiteral("lblJitenCalcMode"), QString());
    options->addWidget(Label1[2]);
    options->addWidget(lblJitenCalcMode);
    pane[0]->addLayout(options);
    auto *point = new QHBoxLayout;
    point->addWidget(new QLabel(QStringLiteral("価格時点")));
    ImText1 = new QLineEdit;
    ImText1->setObjectName(QStringLiteral("ImText1_0"));
    ImText1->setMaximumWidth(TwipsToPixels(900));
    ConvertDialogBase::ResetEra(ImText1);
    // Shown, not edited: the era's number lives in the tag and would not follow a typed name.
    ImText1->setReadOnly(true);
    point->addWidget(ImText1);
    for (int i = 0; i < 2; ++i) {
        ImNumber1[i] = new QDoubleSpinBox;
        ImNumber1[i]->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        ImNumber1[i]->setButtonSymbols(QAbstractSpinBox::NoButtons);
        ImNumber1[i]->setDecimals(0);
        // Year 0 to 99 and month 0 to 12; the spin box clamps a value outside its range.
        ImNumber1[i]->setRange(0, i == 0 ? 99 : 12);
        ImNumber1[i]->setMaximumWidth(TwipsToPixels(500));
        ImNumber1[i]->setReadOnly(true);
        point->addWidget(ImNumber1[i]);
        point->addWidget(new QLabel(i == 0 ? QStringLiteral("年") : QStringLiteral("月　１日")));
    }
    point->addStretch();
    pane[0]->addLayout(point);

    // STEP 2: the pre-check.
    pane[1]->addWidget(new QLabel(QStringLiteral("『チェック開始』")));
    pane[1]->addWidget(new QLabel(QStringLiteral("を押すと事前チェックを開始します。")));
    pane[1]->addWidget(new QLabel(QStringLiteral("情報の収集が完了しました。")));
    CSCmdBtn1[6] = Button(QStringLiteral("CSCmdBtn1_6"), QStringLiteral("事前チェック開始"));
    pane[1]->addWidget(CSCmdBtn1[6], 0, Qt::AlignHCenter);
    pane[1]->addStretch();

    // STEP 3: the check list, the update and the output of the list.
    m_checks.SetMaxCols(1);
    m_checks.SetMaxRows(0);
    // Row 0 holds the caption, so lines start at row 1 and MaxRows() is the number of check lines.
    // PrintCheckList relies on that to recognise an empty list.
    m_checks.SetText(1, 0, QStringLiteral("チェックリスト"));
    m_checks.SetColWidth(1, 120);
    m_checks.SetLock(GridBlock(1, kGridAll), true);
    m_checks.SetProtect(true);
    vaSpread3 = new SpreadWidget(nullptr, &m_checks);
    vaSpread3->setObjectName(QStringLiteral("vaSpread3"));
    pane[2]->addWidget(vaSpread3, 1);
    auto *commands = new QHBoxLayout;
    CmdOK = Button(QStringLiteral("CmdOK"), QStringLiteral("更新開始(&G)"));
    cmdBreak = Button(QStringLiteral("cmdBreak"), QStringLiteral("中止(&X)"));
    cmdBreak->hide();
    commands->addWidget(CmdOK);
    commands->addWidget(cmdBreak);
    commands->addStretch();
    const std::pair<int, const char16_t *> outputs[] = {{7, u"印刷開始"}, {10, u"PDF出力"}, {11, u"プレビュー"}};
    for (const auto &[index, caption] : outputs) {
        CSCmdBtn1[index] = Button(QStringLiteral("CSCmdBtn1_%1").arg(index), QString::fromUtf16(caption));
        commands->addWidget(CSCmdBtn1[index]);
    }
    pane[2]->addLayout(commands);

    PanCtl = new QWidget;
    PanCtl->setObjectName(QStringLiteral("PanCtl"));
    auto *bottom = new QHBoxLayout(PanCtl);
    ImText2 = new QLineEdit;
    ImText2->setObjectName(QStringLiteral("ImText2_1"));
    ImText2->setReadOnly(true);
    bottom->addWidget(ImText2, 1);
    CmdBack = Button(QStringLiteral("CmdBack"), QStringLiteral("< 戻る(&B)..."));
    CmdNext = Button(QStringLiteral("CmdNext"), QStringLiteral("次へ(&N) >..."));
    CmdCancel = Button(QStringLiteral("CmdCancel"), QStringLiteral("ｷｬﾝｾﾙ"));
    for (QPushButton *b : {CmdBack, CmdNext, CmdCancel})
        bottom->addWidget(b);
    root->addWidget(PanCtl);

    // Works on the active row, while the cell button in the grid passes the row it was pressed in;
    // both end in OpenMaster.
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] { OpenMaster(m_areas.ActiveRow()); });
    connect(&m_areas, &GridModel::ButtonClicked, this, [this](int col, int row, int) {
        if (col == wizhendo::kColButton)
            OpenMaster(row);
    });
    connect(CSCmdBtn1[6], &QPushButton::clicked, this, [this] { RunCheck(); });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    // Sets a flag only. breakCheck reads it ahead of the next case, so the case in progress is
    // finished first.
    connect(cmdBreak, &QPushButton::clicked, this, [this] { m_stopRequest = true; });
    connect(CSCmdBtn1[7], &QPushButton::clicked, this, [this] { PrintCheckList(0); });
    connect(CSCmdBtn1[10], &QPushButton::clicked, this, [this] { PrintCheckList(2); });
    connect(CSCmdBtn1[11], &QPushButton::clicked, this, [this] { PrintCheckList(1); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { close(); });
    // Going forward needs the current page to pass its check; going back is free.
    connect(CmdNext, &QPushButton::clicked, this, [this] {
        if (m_step < kPages - 1 && Wiz_Check(m_step))
            Wiz_Step(m_step + 1);
    });
    connect(CmdBack, &QPushButton::clicked, this, [this] {
        if (m_step > 0)
            Wiz_Step(m_step - 1);
    });
}

// Covers a wizard destroyed without a close event. After a normal close m_memorySaved is already
// set and this writes nothing.
KAN_WizHendo::~KAN_WizHendo() {
    saveMemory();
}

void KAN_WizHendo::Open(const QString &szJireiKubun) {
    m_result = false;
    m_kind = szJireiKubun;
    // Cleared so that a dialog opened a second time stores its choices again on closing.
    m_memorySaved = false;
    resize(TwipsToPixels(11685), TwipsToPixels(10605));
    lblJitenCalcMode->setText(gtSettings().SalesTimeRateAuto == 1 ? QStringLiteral("自動計算モード")
                                                                  : QStringLiteral("手入力モード"));
    // The remembered tick is restored below even when the box is disabled, so it survives a visit
    // with another kind. That is why run() tests isEnabled() as well as isChecked().
    Check1->setEnabled(m_kind == u"取引宅地");
    const QString stored = ReadIni(kFormName, kCheckKey);
    if (!stored.isEmpty())
        Check1->setChecked(Val(stored) != 0);
    // The rows must exist before the remembered choices can be put into them.
    wizhendo::BuildAreaList(m_areas, dataList());
    wizhendo::ReadAreaChoices(m_areas);
    Load_Kakakujiten();
    // Wiz_Step hides only the page that m_step names, so a reopened dialog needs every page hidden
    // and m_step reset first.
    for (QWidget *p : PanWiz)
        p->hide();
    m_step = 0;
    Wiz_Step(0);
    RestoreFormPosition(this);
}

// The answer is m_result and not the dialog's result code, which closeEvent sets to Rejected in
// every case.
bool KAN_WizHendo::Disp(const QString &szJireiKubun) {
    Open(szJireiKubun);
    ExecHeld(*this);
    return m_result;
}

void KAN_WizHendo::Load_Kakakujiten() {
    PricePointChoice point;
    // When no price point can be loaded, the three fields keep what they show.
    if (!LoadWorkPricePoint(point))
        return;
    if (point.month == 0)
        point.month = 1;
    ConvertDialogBase::ShowPricePoint(point, ImText1, ImNumber1[0], ImNumber1[1]);
}

void KAN_WizHendo::Wiz_Step(int page) {
    if (page < 0 || page >= kPages)
        return;
    // Pages count from 0 and the title from 1: page 1 gives "Step 2/3".
    setWindowTitle(kCaption + QStringLiteral("　 Step ") + QString::number(page + 1) + QStringLiteral("/") +
                   QString::number(kPages));
    // The old page has to be hidden before m_step is overwritten, since m_step is the only record
    // of which page is showing.
    PanWiz[m_step]->hide();
    m_step = page;
    PanWiz[page]->show();
    CmdBack->setEnabled(page != 0);
    CmdNext->setEnabled(page != kPages - 1);
}

bool KAN_WizHendo::Wiz_Check(int page) {
    // Page 0 is the only one with a condition, and one row with a master is enough to meet it.
    if (page != 0 || wizhendo::AnyAreaChosen(m_areas))
        return true;
    MsgBox(QStringLiteral("変動率地域名が指定されていません！"), vbExclamation);
    return false;
}

void KAN_WizHendo::OpenMaster(int row) {
    QString code, name;
    wizhendo::MasterButtonArea(m_areas, row, code, name);
    SetPeriodToPricePoint();
    if (ScreenAvailable(QStringLiteral("KAN_HENDO"))) {
        ScreenOpenRequest r{QStringLiteral("KAN_HENDO"), {0, code, name}};
        // Opened modally so that the combo refill below comes after the screen has been closed.
        // The refill also runs when the screen is not available.
        r.modal = true;
        OpenScreen(r);
    }
    // Masters may have been created, renamed or deleted meanwhile.
    wizhendo::FillAreaCombos(m_areas);
}

void KAN_WizHendo::RunCheck() {
    run(false);
}

void KAN_WizHendo::CmdOK_Click() {
    // Goes through the pages in order and brings up the first that fails, after Wiz_Check has
    // shown its message. With no master chosen this ends on page 0 and no update starts.
    for (int page = 0; page < kPages; ++page) {
        if (!Wiz_Check(page)) {
            Wiz_Step(page);
            return;
        }
    }
    run(true);
}

bool KAN_WizHendo::breakCheck() {
    // Delivers waiting clicks, among them the one on cmdBreak or the close box that sets
    // m_stopRequest. Without it a stop could not get through while the run occupies the thread.
    QApplication::processEvents();
    if (!m_stopRequest)
        return false;
    if (datalist::ConfirmStop()) {
        // Kept apart from the request: only a confirmed stop changes the closing message of run().
        m_stopped = true;
        return true;
    }
    // A declined stop drops the request; otherwise the question would return ahead of each
    // following case.
    m_stopRequest = false;
    return false;
}

void KAN_WizHendo::run(bool update) {
    // The pre-check button stays enabled during a run, and breakCheck processes events, so a
    // second click can arrive here while the first run is still going.
    if (m_running)
        return;
    // Asked before any state changes, so a refusal has nothing to undo. The second button, Cancel,
    // is the default.
    if (update && MsgBox(QStringLiteral("更新処理を開始します。") + kCrLf + QStringLiteral("よろしいですか？"),
                         vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return;
    m_stopRequest = false;
    m_stopped = false;
    m_running = true;
    CmdOK->hide();
    cmdBreak->show();
    PanCtl->setEnabled(false);
    BatchTally tally;
    {
        // The block ends before the closing message, so the hourglass is gone by the time the user
        // has to answer.
        HourglassCursor hourglass;
        wizhendo::RunSettings settings;
        settings.update = update;
        settings.convertPriceLevel = Check1->isEnabled() && Check1->isChecked();
        const PricePointChoice p = ConvertDialogBase::PricePointOf(ImText1, ImNumber1[0], ImNumber1[1]);
        settings.point = {p.era, double(p.eraCode), double(p.year), double(p.month)};
        settings.timeRateAuto = gtSettings().SalesTimeRateAuto;
        // The runner keeps references to the data list and to m_areas. Both must outlive it, which
        // is one reason closeEvent refuses to close during a run.
        wizhendo::CaseRateRun runner(dataList(), m_areas, settings, wizhendo::MasterRateCalc(),
                                     [this](const QString &line) { AddCheckLine(line); });
        tally = runner.Run(
            m_kind,
            [this] {
                // Runs once the case database is open, so the lines of an earlier run stay until
                // then. Redrawing is held off while lines are added and is switched on again after
                // Run returns.
                m_checks.SetMaxRows(0);
                m_checks.SetReDraw(false);
            },
            [this](int done, int total) {
                // done counts the cases already finished, so the first of five shows 1／5.
                ImText2->setText(QStringLiteral("処理中です．．．（%1／%2件）").arg(done + 1).arg(total));
                return breakCheck();
            });
        m_checks.SetReDraw(true);
        // Or-ed, so that a pre-check made after a successful update does not lose the fact that
        // cases were saved.
        m_result = m_result || runner.savedAny();
    }
    ImText2->clear();
    CmdOK->show();
    cmdBreak->hide();
    PanCtl->setEnabled(true);
    m_running = false;
    QString message;
    if (m_stopped)
        message = QStringLiteral("処理を中止しました。");
    else if (!update)
        message = QStringLiteral("チェックを完了しました！") + kCrLf + kCrLf +
                  QStringLiteral("このまま処理を実行するには[更新開始]を押してください！");
    else
        message = QStringLiteral("完了しました。");
    // The pre-check skips every case, so its counts would say nothing.
    if (update) {
        const QString counts = datalist::TallyLine(tally);
        if (!counts.isEmpty())
            message += kCrLf + counts;
    }
    MsgBox(message, vbInformation);
}

void KAN_WizHendo::AddCheckLine(const QString &text) {
    const int row = m_checks.MaxRows() + 1;
    m_checks.SetMaxRows(row);
    m_checks.SetText(1, row, text);
    // Later lines find the last page already showing. A run that adds no line leaves the page as
    // it is.
    if (m_step != kPages - 1)
        Wiz_Step(kPages - 1);
}

void KAN_WizHendo::PrintCheckList(int mode) {
    // Tested first, so an empty list brings up neither the print question nor the file dialog.
    if (m_checks.MaxRows() == 0) {
        MsgBox(QStringLiteral("印刷する内容はありません！"), vbInformation);
        return;
    }
    QString pdfPath;
    if (mode == 0 && MsgBox(QStringLiteral("チェックリストを印刷しても良いですか？"), vbYesNo | vbQuestion) != vbYes)
        return;
    if (mode == 2) {
        pdfPath = SavePdfDialog(this);
        if (pdfPath.isEmpty())
            return;
    }
    if (!PrintWizardCheckList(mode, m_checks, pdfPath))
        return;
    // Indexed by mode: 0 print, 1 preview, 2 PDF. A print call that returns false leaves the
    // status line unchanged.
    const char16_t *status[] = {u"印刷終了しました！", u"プレビュー終了しました！", u"PDF出力終了しました！"};
    ImText2->setText(QString::fromUtf16(status[mode]));
}

void KAN_WizHendo::saveMemory() {
    // An empty m_kind means Open has not set up the area list, and writing then would store
    // choices from a list that was never filled.
    if (m_memorySaved || m_kind.isEmpty())
        return;
    m_memorySaved = true;
    wizhendo::WriteAreaChoices(m_areas);
    WriteIni(kFormName, kCheckKey, QString(), Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void KAN_WizHendo::closeEvent(QCloseEvent *event) {
    // During a run the close box asks for the stop; the run's database and grids stay until it has ended.
    if (m_running) {
        // The request only ends the run, after breakCheck has asked for confirmation. The window
        // stays open and has to be closed again.
        m_stopRequest = true;
        event->ignore();
        return;
    }
    saveMemory();
    SaveFormPosition(this);
    CleanWorkFolder(QString(), true);
    event->accept();
    // The base closeEvent is not called, because it goes through reject(), which here calls
    // close() again; done() finishes the dialog directly.
    done(QDialog::Rejected);
}

void KAN_WizHendo::reject() {
    // Escape during a run does not close the wizard under it.
    if (!m_running)
        close();
}

} // namespace doza

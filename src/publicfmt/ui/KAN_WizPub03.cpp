#include "publicfmt/ui/KAN_WizPub03.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "backup/browser/ui/KAN_EXP.h"
#include "backup/wizards/ui/DestinationRow.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "controls/PagePrinter.h"
#include "controls/RowRangeTick.h"
#include "controls/ToolBars.h"
#include "controls/WindowPos.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "grid/GridPrint.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotKey.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "publicfmt/HistoryList.h"
#include "publicfmt/ui/CaseCheckPage.h"
#include "publicfmt/write/HistoryFile.h"
#include "publicfmt/write/MediaCopy.h"
#include "settings/DefaultInfo.h"
#include "storage/WorkFolderCleanup.h"

namespace doza {

namespace {

const QString kSection = QStringLiteral("KAN_WizPub03");
const QString kSpreadKey = QStringLiteral("vaSpread1");
const ToolDef kTools[] = {{"ID_戻る", "戻る"}};

bool fail(const char *text) {
    MsgBox(U(text), vbExclamation);
    return false;
}

QLineEdit *box(QWidget *parent, const QString &name, bool number) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    if (number)
        e->setValidator(new QIntValidator(0, 99999, e));
    return e;
}

} // namespace

void RegisterKAN_WizPub03() {
    RegisterFormFactory(QString::fromLatin1(KAN_WizPub03::kFormName), [] { return new KAN_WizPub03; });
}

KAN_WizPub03::KAN_WizPub03(QWidget *parent)
    : WizardFrame(QString::fromLatin1(kFormName), U("履歴管理情報作成ウィザード"),
                  U("履歴管理情報作成") + U("　(2027年度形式)"),
                  {U("STEP 1 作成したいデータに印を付けます。"), U("STEP 2 作成先の場所を指定します。"),
                   U("STEP 3 準備完了！"), U("STEP 4 事例チェックを行います。")},
                  parent) {
    auto button = [this](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    SSActiveToolBars1 = new QToolBar(this);
    SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
    AddTools(SSActiveToolBars1, this, kTools, [this](const QString &id) {
        if (id == u"ID_戻る")
            close();
    });
    if (auto *root = qobject_cast<QVBoxLayout *>(layout()))
        root->insertWidget(0, SSActiveToolBars1);
    lblFileName = new QLabel(QString::fromUtf16(kHistoryFileName), this);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    ImText2_0 = box(this, QStringLiteral("ImText2_0"), false);
    ImText2_0->hide();
    ImNumber1_0 = box(this, QStringLiteral("ImNumber1_0"), true);
    ImNumber1_0->hide();
    auto *head = new QHBoxLayout;
    head->addWidget(lblFileName);
    head->addStretch(1);
    pageLayout(0)->addLayout(head);

    // Step 1: the user, the history list and its buttons.
    auto *user = new QHBoxLayout;
    ImNumber1_2 = box(this, QStringLiteral("ImNumber1_2"), true);
    ImNumber1_2->setReadOnly(true);
    ImText1_0 = box(this, QStringLiteral("ImText1_0"), false);
    ImText1_0->setReadOnly(true);
    user->addWidget(ImNumber1_2);
    user->addWidget(ImText1_0, 1);
    auto *note = new QLabel(U("閲覧者が、本人若しくは空欄（独自事例）＝ＯＫ　　他人の場合＝ＮＧ"), this);
    note->setObjectName(QStringLiteral("Label1_3"));
    user->addWidget(note);
    pageLayout(0)->addLayout(user);
    vaSpread1 = new SpreadWidget(this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    pageLayout(0)->addWidget(vaSpread1, 1);
    connect(vaSpread1, &SpreadWidget::Click, this, [this](int col, int row) {
        if (col == 1)
            ToggleListTick(row);
    });
    auto *range = m_range =
        new RowRangeTick({vaSpread1->viewport(), vaSpread1->frozenView()->viewport()},
                         {[this] { return list().MaxRows(); }, [this](int r) { return IsListRowTicked(list(), r); },
                          [this](int r) {
                              // The range keeps to the rows the user may tick.
                              if (HistoryRowTickable(list(), r, appraiserNo()))
                                  list().SetText(1, r, QStringLiteral("1"));
                          },
                          [this] { return list().ActiveCol() == 1; }});
    connect(&list(), &GridModel::LeaveCell, this,
            [range](int, int row, int, int newRow, bool *) { range->RowChanged(row, newRow); });
    auto *buttons = new QHBoxLayout;
    const std::pair<int, const char *> captions[] = {{0, "全On"}, {1, "全Off"}, {5, "評価員On"}, {10, "ログ番号On"}};
    for (const auto &[i, caption] : captions) {
        QPushButton *b = CSCmdBtn1[i] = button(QStringLiteral("CSCmdBtn1_%1").arg(i), U(caption));
        connect(b, &QPushButton::clicked, this, [this, i] { CSCmdBtn1_Click(i); });
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    cmdPrintSpd = button(QStringLiteral("cmdPrintSpd"), U("印刷"));
    connect(cmdPrintSpd, &QPushButton::clicked, this, &KAN_WizPub03::cmdPrintSpd_Click);
    buttons->addWidget(cmdPrintSpd);
    pageLayout(0)->addLayout(buttons);

    // Step 2: the destination and the copies.
    const DestinationRow dest = AddDestinationRow(this, pageLayout(1), {U("に複写します。"), U("..."), false},
                                                  [this] { cmdExp_Click(); });
    ImTxtDrive = dest.box;
    Command1 = dest.browse;
    cmdExp_0 = dest.show;
    auto *copies = new QHBoxLayout;
    copies->addWidget(new QLabel(U("作成部数："), this));
    ImNumber1_1 = box(this, QStringLiteral("ImNumber1_1"), true);
    ImNumber1_1->setText(QStringLiteral("1"));
    copies->addWidget(ImNumber1_1);
    copies->addWidget(new QLabel(U("部"), this));
    copies->addStretch(1);
    pageLayout(1)->addLayout(copies);
    auto *change = new QLabel(U("※変更する場合は『参照』で変更してください。"), this);
    change->setObjectName(QStringLiteral("Label1_2"));
    pageLayout(1)->addWidget(change);
    pageLayout(1)->addStretch(1);

    // Step 3: start, and the folder tools after a run that was not stopped.
    pageLayout(2)->addWidget(new QLabel(U("『開始』ﾎﾞﾀﾝを押すと処理を開始します。"), this));
    sspTools = new QWidget(this);
    sspTools->setObjectName(QStringLiteral("sspTools"));
    auto *tools = new QVBoxLayout(sspTools);
    tools->addWidget(new QLabel(U("情報の収集が完了しました。"), sspTools));
    tools->addWidget(new QLabel(U("フォルダの中身を確認します。"), sspTools));
    CSCmdBtn2_5 = new QPushButton(U("フォルダ表示"), sspTools);
    CSCmdBtn2_5->setObjectName(QStringLiteral("CSCmdBtn2_5"));
    CSCmdBtn2_5->setAutoDefault(false);
    connect(CSCmdBtn2_5, &QPushButton::clicked, this, &KAN_WizPub03::cmdExp_Click);
    tools->addWidget(CSCmdBtn2_5);
    sspTools->hide();
    pageLayout(2)->addWidget(sspTools);
    pageLayout(2)->addStretch(1);

    // Step 4.
    checkPage = new CaseCheckPage(QStringLiteral("vaSpread2"), U("履歴管理情報作成ウィザード"), this);
    connect(checkPage, &CaseCheckPage::checkRequested, this, &KAN_WizPub03::MAIN_Check);
    pageLayout(3)->addWidget(checkPage, 1);

    resize(779, 567); // 11685 by 8500 twips
    CenterFormOnScreen(this);
    // InitWizard.
    ImText2_0->setText(titleInfo().gszWorkFileTitle);
    ImNumber1_0->setText(CStr(defaultInfo().gaSetteiPrefCode[0]));
    SI_01_get();
    RestoreFormPosition(this);
}

KAN_WizPub03::~KAN_WizPub03() = default;

GridModel &KAN_WizPub03::list() const {
    return *vaSpread1->grid();
}

QString KAN_WizPub03::workFolder() const {
    return LotWorkFolder();
}

double KAN_WizPub03::appraiserNo() const {
    return Val(ImNumber1_2->text());
}

void KAN_WizPub03::SI_01_get() {
    TitleInfo title;
    try {
        if (!ReadTitleInfo(workFolder(), title))
            return;
    } catch (...) {
        // A damaged title page leaves the user unknown: only rows nobody viewed can be ticked.
        return;
    }
    ImNumber1_2->setText(title.gdTantoShimeiNo == 0 ? QString() : CStr(title.gdTantoShimeiNo));
    ImText1_0->setText(title.gszTantoShimei);
}

void KAN_WizPub03::Disp() {
    Open();
    exec();
}

void KAN_WizPub03::Open() {
    SetupHistoryGrid(list());
    Grid_LoadColumns(list(), kSection, kSpreadKey);
}

void KAN_WizPub03::showEvent(QShowEvent *event) {
    WizardFrame::showEvent(event);
    if (m_firstActivation)
        return;
    m_firstActivation = true;
    ShowLastDestination(ImTxtDrive);
    if (defaultInfo().gaSetteiPrefCode[0] != 0)
        ImNumber1_0->setText(CStr(defaultInfo().gaSetteiPrefCode[0]));
    ShowWizardStep(0);
}

void KAN_WizPub03::LOAD_DATA() {
    FillHistoryList(list(), CurrentHistoryListSource());
    list().SetActiveCell(1, 1);
    CSCmdBtn1_Click(10);
}

void KAN_WizPub03::enteringStep(int step) {
    if (step == 0)
        LOAD_DATA();
}

bool KAN_WizPub03::leavingStep(int step) {
    return CheckWizardStep(step);
}

bool KAN_WizPub03::CheckWizardStep(int step) {
    if (step == 0)
        return !TickedRows(list()).empty() || fail("事例が選択されていません。");
    if (step == 1)
        return CheckDestination(ImTxtDrive, true);
    return true;
}

void KAN_WizPub03::CSCmdBtn1_Click(int index) {
    GridModel &g = list();
    switch (index) {
    case 0:
        if (!TickOwnHistoryRows(g, appraiserNo()))
            MsgBox(OtherViewerRowsText(appraiserNo(), ImText1_0->text()), vbCritical);
        break;
    case 1:
        Grid_CheckColumn(g, 2, 1);
        break;
    case 5:
        TickViewerRows(g, appraiserNo());
        break;
    case 10:
        TickLoggedRows(g);
        break;
    default:
        break;
    }
}

void KAN_WizPub03::ToggleListTick(int row) {
    GridModel &g = list();
    if (row < 1 || row > g.MaxRows())
        return;
    if (IsListRowTicked(g, row)) {
        g.SetText(1, row, QStringLiteral("0"));
        return;
    }
    if (!HistoryRowTickable(g, row, appraiserNo())) {
        MsgBox(U("現在の評価員以外は選択できません！"), vbCritical);
        return;
    }
    g.SetText(1, row, QStringLiteral("1"));
}

void KAN_WizPub03::cmdPrintSpd_Click() {
    if (list().MaxRows() < 1) {
        MsgBox(U("データが存在しません。"), vbExclamation);
        return;
    }
    if (MsgBox(U("表示されている内容を印刷します。よろしいですか？"), vbOKCancel | vbQuestion) != vbOK)
        return;
    GridPrintOptions o;
    o.jobName = U("データ一覧");
    o.header = U("/l") + U("履歴管理情報作成ウィザード") + U(" － ") + U("履歴情報") + U("/r") +
               CurrentDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    o.footer = QString();
    o.border = o.colHeaders = o.rowHeaders = o.gridLines = o.shadows = true;
    o.color = false;
    o.marginTop = o.marginBottom = 1000;
    o.marginLeft = o.marginRight = 80;
    o.usedAreaOnly = true;
    o.fitToPageWidth = true;
    PrintPagesOnPrinter(objectName(), [&](QPagedPaintDevice &device) { return PrintGrid(list(), device, o); });
}

void KAN_WizPub03::cmdExp_Click() {
    KAN_EXP viewer(this);
    viewer.Disp(ImTxtDrive->text());
}

int KAN_WizPub03::MAIN_BAN() {
    SelectedCount = int(TickedRows(list()).size());
    return SelectedCount;
}

bool KAN_WizPub03::CreateHistoryFile() {
    MAIN_BAN();
    if (SelectedCount < 1)
        return fail("作成したい事例にチェックして下さい！");
    ImText2_1->setText(U("ただいま、取引事例（宅地）") + U("作成中・・"));
    PubRunHooks hooks;
    hooks.checkAbort = [this] { return AskBreak(); };
    hooks.status = [this](const QString &s) { ImText2_1->setText(s); };
    hooks.progress = [this](int done, int total) {
        CSMeter1->setRange(0, std::max(total, 1));
        CSMeter1->setValue(done);
        repaint();
    };
    const HistoryFileResult result = JIREI_PRF(workFolder(), U("SI_T01.MDB"), list(), SelectedCount, hooks);
    if (result == HistoryFileResult::CannotOpen || result == HistoryFileResult::WriteFailed) {
        // A file that is missing or cut short must not be copied as if it were complete.
        ImText2_1->clear();
        MsgBox(U("履歴管理情報のファイル[") + QString::fromUtf16(kHistoryFileName) + U("]を作成できませんでした。"),
               vbExclamation);
        return false;
    }
    ImText2_1->setText(U("終了しました。"));
    return true;
}

void KAN_WizPub03::MAIN_Check() {
    // The history's cases are transaction cases of land.
    checkPage->RunCheck(*this, workFolder(), true);
}

void KAN_WizPub03::Check_Msg_IN(const QString &text) {
    checkPage->Check_Msg_IN(text);
}

void KAN_WizPub03::Check_Msg_IN_Err() {
    checkPage->Check_Msg_IN_Err();
}

void KAN_WizPub03::REST_START() {
    const int copies = MediaCopyCount(Val(ImNumber1_1->text()));
    sspTools->hide();
    // The list and the options stay as the run found them.
    for (QWidget *page : PanWiz)
        page->setEnabled(false);
    const bool made = CreateHistoryFile();
    m_failed = !made;
    if (made && !stopRequested()) {
        SetHistoryKind();
        MediaCopyRequest request;
        request.kind = CaseKindCode;
        request.workFolder = workFolder();
        request.destination = ImTxtDrive->text();
        request.copies = copies;
        bool abortRequested = false;
        FD_COPY(
            request, [this](const QString &s) { ImText2_1->setText(s); }, abortRequested);
        if (abortRequested)
            requestStop();
    }
    for (QWidget *page : PanWiz)
        page->setEnabled(true);
    sspTools->setVisible(made && !stopRequested());
}

QString KAN_WizPub03::completionText() const {
    // A failure has told the user already; the user did not stop it either.
    return m_failed ? QString() : WizardFrame::completionText();
}

void KAN_WizPub03::closing() {
    Grid_SaveColumns(list(), kSection, kSpreadKey);
    KeepDestination(ImTxtDrive);
    SaveFormPosition(this);
    CleanWorkFolder(QString(), true);
}

} // namespace doza

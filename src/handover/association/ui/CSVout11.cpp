#include "handover/association/ui/CSVout11.h"

#include <QCheckBox>
#include <QGridLayout>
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
#include "common/Context.h"
#include "common/Paths.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/association/AssocLotList.h"
#include "handover/association/AssocWriter.h"
#include "lots/LotKey.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"
#include "settings/ui/AppraiserPick.h"

namespace doza {

namespace {

const ToolDef kTools[] = {{"ID_戻る", "戻る"}};

bool fail(const char *text) {
    MsgBox(U(text), vbExclamation);
    return false;
}

QLineEdit *box(QWidget *parent, const char *name) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QLabel *label(QWidget *parent, const char *text) {
    return new QLabel(U(text), parent);
}

// The copies the start takes: the box's number from 1 to 99, else one.
int copiesOf(double boxValue) {
    return boxValue >= 1 && boxValue <= 99 ? int(boxValue) : 1;
}

} // namespace

void RegisterCSVout11() {
    RegisterFormFactory(QString::fromLatin1(CSVout11::kFormName), [] { return new CSVout11; });
}

CSVout11::CSVout11(QWidget *parent)
    : WizardFrame(QString::fromLatin1(kFormName), U("協会フォマット作成ウィザード"),
                  U(" 埼玉県協会フォーマット作成　【鑑定評価書】"),
                  {U("STEP 1 作成先の場所を指定します"), U("STEP 2 処理を選択します。"),
                   U("STEP 3 作成したい標準地に印を付けます。"), U("STEP 4 準備完了！")},
                  parent) {
    auto button = [this](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    auto *root = qobject_cast<QVBoxLayout *>(layout());
    SSActiveToolBars1 = new QToolBar(this);
    SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
    AddTools(SSActiveToolBars1, this, kTools, [this](const QString &id) {
        if (id == u"ID_戻る")
            close();
    });
    ImText2_0 = new QLabel(this);
    ImText2_0->setObjectName(QStringLiteral("ImText2_0"));
    if (root) {
        root->insertWidget(0, SSActiveToolBars1);
        root->insertWidget(2, ImText2_0);
    }

    // Step 1: the destination and the copies.
    const DestinationRow dest =
        AddDestinationRow(this, pageLayout(0), {QString(), U("..."), true}, [this] { ShowDestinationFolder(); });
    ImTxtDrive = dest.box;
    ImTxtDrive->setToolTip(U("作成先の場所"));
    Command1 = dest.browse;
    cmdExp_0 = dest.show;
    auto *copies = new QHBoxLayout;
    copies->addWidget(label(this, "作成部数："));
    ImNumber1_1 = box(this, "ImNumber1_1");
    ImNumber1_1->setValidator(new QIntValidator(0, 999, ImNumber1_1));
    ImNumber1_1->setText(QStringLiteral("1"));
    ImNumber1_1->setMaximumWidth(TwipsToPixels(800));
    copies->addWidget(ImNumber1_1);
    copies->addWidget(label(this, "部"));
    copies->addStretch(1);
    pageLayout(0)->addLayout(copies);
    pageLayout(0)->addWidget(label(this, "※変更する場合は『参照』で変更してください。"));
    pageLayout(0)->addStretch(1);

    // Step 2: bulk run or step by step.
    auto *choice = new QGridLayout;
    CSCmdBtn2[2] = button(QStringLiteral("CSCmdBtn2_2"), U("一括処理"));
    CSCmdBtn2[4] = button(QStringLiteral("CSCmdBtn2_4"), U("ステップ処理"));
    choice->addWidget(CSCmdBtn2[2], 0, 0);
    choice->addWidget(label(this, "※全ての標準宅地の協会フォーマットを作成する場合"), 0, 1);
    choice->addWidget(CSCmdBtn2[4], 1, 0);
    choice->addWidget(label(this, "※手動で標準宅地を選択しながら作成する場合"), 1, 1);
    choice->addWidget(label(this, "- 代表標準地のみ"), 2, 1);
    choice->addWidget(label(this, "- 特定の評価員のデータのみ選択する場合"), 3, 1);
    choice->setColumnStretch(2, 1);
    pageLayout(1)->addLayout(choice);
    pageLayout(1)->addStretch(1);
    connect(CSCmdBtn2[2], &QPushButton::clicked, this, &CSVout11::ikkatu);
    connect(CSCmdBtn2[4], &QPushButton::clicked, CmdNext, &QPushButton::click);

    // Step 3: the lots and their marks.
    ssHyotaku = new SpreadWidget(this);
    ssHyotaku->setObjectName(QStringLiteral("ssHyotaku"));
    SetupAssocLotGrid(lots());
    pageLayout(2)->addWidget(ssHyotaku, 1);
    auto *marks = new QHBoxLayout;
    const std::pair<int, const char *> captions[] = {{0, "全On"}, {1, "全Off"}, {8, "評価員On"}};
    for (const auto &[i, caption] : captions) {
        QPushButton *b = CSCmdBtn1[i] = button(QStringLiteral("CSCmdBtn1_%1").arg(i), U(caption));
        connect(b, &QPushButton::clicked, this, [this, i = i] { CSCmdBtn1_Click(i); });
        marks->addWidget(b);
    }
    ImNumber1_0 = box(this, "ImNumber1_0");
    ImNumber1_0->setToolTip(U("評価員マスタの都道府県"));
    ImNumber1_0->setValidator(new QIntValidator(0, 99, ImNumber1_0));
    ImNumber1_0->setMaximumWidth(TwipsToPixels(600));
    marks->addWidget(ImNumber1_0);
    marks->addWidget(label(this, "評価員："));
    ImText1_0 = box(this, "ImText1_0");
    ImText1_0->setMaximumWidth(TwipsToPixels(2400));
    marks->addWidget(ImText1_0);
    marks->addStretch(1);
    pageLayout(2)->addLayout(marks);
    pick = new AppraiserPick(this, objectName(), ImNumber1_0, ImText1_0, 1900, 0);
    pick->HideOnFocus(ImNumber1_1);
    pick->appraiserPicked = [this](const QString &row) {
        m_appraiserTag = QString(row.right(5)).remove(QLatin1Char(' '));
    };

    // Step 4: the start, and the folder tools after a completed run.
    SSPanel3_0 = label(this, "情報の収集が完了しました。『開始』ﾎﾞﾀﾝを押すと処理を開始します。");
    SSPanel3_0->setObjectName(QStringLiteral("SSPanel3_0"));
    pageLayout(3)->addWidget(SSPanel3_0);
    SSCheck1_0 = new QCheckBox(U("項目名も出力する"), this);
    SSCheck1_0->setObjectName(QStringLiteral("SSCheck1_0"));
    pageLayout(3)->addWidget(SSCheck1_0);
    sspTools = new QWidget(this);
    sspTools->setObjectName(QStringLiteral("sspTools"));
    auto *tools = new QHBoxLayout(sspTools);
    CSCmdBtn2[5] = new QPushButton(U("フォルダ表示"), sspTools);
    CSCmdBtn2[5]->setObjectName(QStringLiteral("CSCmdBtn2_5"));
    CSCmdBtn2[5]->setAutoDefault(false);
    connect(CSCmdBtn2[5], &QPushButton::clicked, this, &CSVout11::ShowDestinationFolder);
    tools->addWidget(CSCmdBtn2[5]);
    tools->addWidget(new QLabel(U("フォルダの中身を確認します。"), sspTools));
    tools->addStretch(1);
    sspTools->hide();
    pageLayout(3)->addWidget(sspTools);
    pageLayout(3)->addStretch(1);

    resize(TwipsToPixels(11685), TwipsToPixels(8500));
    // Load.
    DisableSpinButtons(this);
    CenterFormOnScreen(this);
    ImText2_0->setText(QString(titleInfo().gszWorkFileTitle).replace(U("\r\n"), U("\n")));
    m_firstActivation = false;
    ImNumber1_0->setText(CStr(defaultInfo().gaSetteiPrefCode[0]));
    ImText1_0->setText(defaultInfo().gaSetteiAppraiserName[0]);
    m_appraiserTag = CStr(defaultInfo().gdSetteiAppraiserCode);
    RestoreFormPosition(this);
    ShowWizardStep(0);
}

CSVout11::~CSVout11() = default;

GridModel &CSVout11::lots() const {
    return *ssHyotaku->grid();
}

void CSVout11::Disp() {
    ShowWizardStep(0);
    exec();
}

void CSVout11::showEvent(QShowEvent *event) {
    WizardFrame::showEvent(event);
    if (m_firstActivation)
        return;
    ShowLastDestination(ImTxtDrive);
    DATA_HyotakuNo(lots());
    m_firstActivation = true;
    if (defaultInfo().gaSetteiPrefCode[0] != 0)
        ImNumber1_0->setText(CStr(defaultInfo().gaSetteiPrefCode[0]));
}

void CSVout11::enteringStep(int step) {
    // 開始 belongs to the last step; during a run the frame shows 中止 in its place.
    CmdOK->setVisible(step == stepCount() - 1 && !running());
}

void CSVout11::ikkatu() {
    ShowWizardStep(3);
    if (MsgBox(U("協会フォーマットのファイルを作成します。開始しても良いですか？"), vbYesNo | vbQuestion) != vbYes)
        return;
    CSCmdBtn1_Click(0);
    CmdOK_Click();
}

void CSVout11::CSCmdBtn1_Click(int index) {
    switch (index) {
    case 0:
        Grid_CheckColumn(lots(), 1, assoc_grid::Mark);
        break;
    case 1:
        Grid_CheckColumn(lots(), 2, assoc_grid::Mark);
        break;
    case 8:
        MarkAppraiserRows(lots(), m_appraiserTag);
        break;
    default:
        break;
    }
    ssHyotaku->viewport()->update();
}

int CSVout11::MAIN_BAN() {
    MarkedCount = int(TickedRows(lots(), assoc_grid::Mark).size());
    return MarkedCount;
}

bool CSVout11::CheckWizardStep(int step) {
    switch (step) {
    case 1:
        return MAIN_BAN() > 0 || fail("宅地が選択されていません。");
    case 2:
        return CheckDestination(ImTxtDrive, false);
    default:
        return true;
    }
}

int CSVout11::StepOfCheck(int check) const {
    // The marks are on step 3, the destination on step 1.
    switch (check) {
    case 1:
        return 2;
    case 2:
        return 0;
    default:
        return check;
    }
}

QString CSVout11::completionText() const {
    // A run whose files were not all made has told the user why.
    if (m_failed)
        return {};
    const QString done = WizardFrame::completionText();
    return m_skippedNote.isEmpty() ? done : done + U("\r\n\r\n") + m_skippedNote;
}

void CSVout11::REST_START() {
    const int copies = copiesOf(Val(ImNumber1_1->text()));
    sspTools->hide();
    m_failed = false;
    m_skippedNote.clear();
    // The run takes the rows and options as they stand at the start.
    const std::vector<AssocGridRow> rows = AssocGridRows(lots());
    AssocRun run{rows, {}, {}, 0, 0, {}};
    run.options.workFolder = LotWorkFolder();
    run.options.shikuNo = titleInfo().gdShikuNo;
    run.options.shiku = titleInfo().gszCityName;
    run.options.withColumnNames = SSCheck1_0->isChecked();
    run.options.byAbbrev = gtSettings().LotNumberAbbrev == 1;
    run.hooks.checkAbort = [this] { return AskBreak(); };
    run.hooks.status = [this](const QString &text) {
        ImText2_1->setText(text);
        ImText2_1->repaint();
    };
    run.hooks.progress = [this](int done, int total) {
        CSMeter1->setRange(0, std::max(total, 1));
        CSMeter1->setValue(std::min(done, std::max(total, 1)));
    };
    const AssocWriteResult written = MAIN_CNV(run);
    m_failed = written == AssocWriteResult::Failed || written == AssocWriteResult::NothingMarked ||
               written == AssocWriteResult::NothingToWrite || written == AssocWriteResult::Uncarried;
    if (written == AssocWriteResult::Written) {
        m_skippedNote = AssocSkippedText(run.skipped, doza::MAIN_BAN(rows), run.options.byAbbrev);
        if (run.memoPricesMissing)
            m_skippedNote += (m_skippedNote.isEmpty() ? QString() : U("\r\n\r\n")) +
                             AssocMemoPricesMissingText(run.options.shikuNo);
        if (const QString removed = AssocRemovedText(run); !removed.isEmpty())
            m_skippedNote += (m_skippedNote.isEmpty() ? QString() : U("\r\n\r\n")) + removed;
    }
    if (written == AssocWriteResult::Written && !stopRequested()) {
        const QString destination = ImTxtDrive->text();
        if (FD_COPY(copies, run.options.workFolder, destination, run.hooks) == AssocCopyResult::Stopped)
            requestStop();
        repaint();
    }
    sspTools->setVisible(!m_failed && !stopRequested());
}

void CSVout11::ShowDestinationFolder() {
    KAN_EXP viewer(this);
    viewer.Disp(ImTxtDrive->text());
}

void CSVout11::closing() {
    KeepDestination(ImTxtDrive);
    SaveFormPosition(this);
}

} // namespace doza

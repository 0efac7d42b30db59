/*
 * Shows the eight-step wizard: step markers with done checks on the left, one page at a time on
 * the right and the movement buttons below. The constructor builds all controls and restores the
 * stored progress; Disp then picks the opening step and places the window. Moving between steps
 * goes through ShowStep, which keeps page, marker and pointer together, guided by the open steps
 * in m_enabled. A step button sets m_reentry, so that a later Disp keeps the step and the city
 * boxes until 次へ clears it. The register grid is reloaded when the window is activated, and
 * closing writes the progress back once.
 */
#include "lots/preparation/ui/SI_WizFile.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "common/IgnoringErrors.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/TitleInfo.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ListHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "controls/ListPlacement.h"
#include "controls/Twips.h"
#include "grid/ColumnLayout.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/preparation/CaseSelectionClear.h"
#include "platform/text/VbText.h"
#include "settings/CodeMasters.h"
#include "settings/SettingsLoader.h"
#include "shell/ScreenSwitcher.h"

namespace doza {

const QString SI_WizFile::kFormName = QStringLiteral("SI_WizFile");

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kPageHeight = 3810; // twips
constexpr int kLeftWidth = 3600;
constexpr int kTitleHeight = 600;
constexpr int kBottomHeight = 600;

const QColor kStepOpen(255, 192, 192);
const QColor kStepClosed(224, 224, 224);
const QColor kStepCurrent(255, 0, 0);
const QColor kLabelClosed(128, 128, 128);

// The caption of the step's done check and the bold heading of its page, both UTF-8 and converted
// where they are used.
struct StepText {
    const char *check;
    const char *heading;
};
// Position i belongs to step i, while the headings count from 1.
const StepText kSteps[kWizardSteps] = {
    {"処理選択", "STEP 1 処理を選択します。"},         {"不要データ削除", "STEP 2 不要データを削除します。"},
    {"表題入力", "STEP 3 表題入力を編集します。"},     {"設定事項", "STEP 4 設定事項を編集します。"},
    {"標準宅地整理", "STEP 5 標準宅地を整理します。"}, {"入力済印クリア", "STEP 6 入力済み印をクリアします。"},
    {"評価書更新", "STEP 7 評価書を更新します。"},     {"完了", "STEP 8 完了！"},
};

// The step buttons: index, step page, caption and the texts beside it.
struct StepButton {
    // Both the slot in CSCmdBtn2 and the case in CSCmdBtn2_Click. The numbers have gaps, so they
    // are no positions in kButtons.
    int index;
    // Counts from 0: step 4 is the page headed STEP 5.
    int step;
    const char *caption;
    // Either text may be null; buildPage then makes no label for it.
    const char *text1;
    const char *text2;
};
// Buttons of one page appear in the order of this table. The entry of index 3 must also stay at
// position 3, because buildStep5 takes its caption from there.
const StepButton kButtons[] = {
    {0, 1, "一括削除...", "前回の取引事例や賃貸事例など不要なデータを削除します。",
     "既に、今回の取引事例など作成中の場合は、一括削除画面の事例のチェックを解除してください。"},
    {1, 2, "表題入力...", "タイトル・価格時点等を変更します。", nullptr},
    {2, 3, "設定事項...", "計算方法や端数処理などの設定を行います。", nullptr},
    {3, 4, "　標準宅地　　完全削除　", nullptr, nullptr},
    {5, 4, "標準地番号・市区町村一括変換", "市区町村番号変更・標準宅地番号変更・評価員番号変更などを行います。",
     nullptr},
    {10, 4, "採用取引事例クリア", "取引事例比較法で採用している事例番号をクリアします。", nullptr},
    {8, 5, "入力済み印一括クリア", "各評価画面の入力済印をすべてクリアします。", "（全標準宅地が対象です）"},
    {9, 6, "評価書更新", "評価書を最新の状態で再計算・更新します。", nullptr},
    {13, 6, "修復と最適化", "評価書を修復と最適化します。",
     "ファイルの破損を修復したり、不要な領域を削除してサイズが小さくなりパフォーマンスが最適化されます。"},
    {14, 6, "バックアップ", "評価書のバックアップを作成します。",
     "現在の評価書を圧縮して別の場所へ保存しておくことにより、別のコンピュータに入れる場合やデータの破損時に復元"
     "できます。"},
};

QString introText() {
    return QStringLiteral(
               "ファイル選択ー［旧システム移行ツール］で、前回のデータを移行して今回の評価書を作成する場合、") +
           QStringLiteral("最初のデータ整備をナビゲーション致します。") + kCrLf + kCrLf +
           QStringLiteral("処理が終了したら、処理済みチェックを手動で入れてください。") + kCrLf +
           QStringLiteral("途中でナビを中断した場合、次回は次の工程から始まります。") + kCrLf + kCrLf +
           QStringLiteral("次のステップに進む場合は、画面下の[次へ]をクリックしてください。");
}

// The label belongs to the parent widget, which deletes it. Wrapping lets the long texts follow
// the width of the page.
QLabel *wrapped(const QString &text, QWidget *parent) {
    auto *l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

} // namespace

void RegisterSI_WizFile() {
    // The form is made without a parent; Disp puts it into the main window's area when there is
    // one.
    RegisterFormFactory(SI_WizFile::kFormName, [] { return new SI_WizFile; });
}

SI_WizFile::SI_WizFile(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("再評価ナビ"));
    build();
    // Load: spin buttons off, centred, pages hidden, choice 0, then the work file's progress.
    DisableSpinButtons(this);
    CenterFormOnScreen(this);
    for (QWidget *page : PanWiz) {
        // Hidden explicitly, so that showing the wizard does not show all pages on top of each
        // other; ShowStep brings out the one needed.
        page->hide();
        page->resize(page->width(), TwipsToPixels(kPageHeight));
    }
    // Choice 0 is applied before the file is read, so the open steps are defined even if reading
    // fails.
    SSOption1[0]->setChecked(true);
    ApplyProcessingChoice();
    // Lets the first Disp choose the opening step and fill the city boxes.
    m_reentry = false;
    // Progress that cannot be read does not keep the wizard from opening: what has been set up to
    // then stands.
    ignoringErrors([&] {
        const NaviProgress p = LoadNaviIni();
        SSOption1[size_t(p.mode)]->setChecked(true);
        // Needed after setChecked, because the buttons are connected to clicked, which a change by
        // code does not send.
        ApplyProcessingChoice();
        for (int i = 0; i < kWizardSteps; ++i)
            chkStep[size_t(i)]->setChecked(p.done[size_t(i)] != 0);
    });
}

SI_WizFile::~SI_WizFile() = default;

// The order matters at the end: the pages and panels must exist before LayoutWizard places them.
void SI_WizFile::build() {
    resize(TwipsToPixels(12600), TwipsToPixels(8400));
    SSActiveToolBars1 = new QToolBar(this);
    SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
    SSActiveToolBars1->addAction(
        NewToolAction(this, QStringLiteral("ID_戻る"), QStringLiteral("戻る"), [this](const QString &) { close(); }));

    SSPanel3_0 = new QWidget(this);
    SSPanel3_0->setObjectName(QStringLiteral("SSPanel3_0"));
    auto *title = new QLabel(QStringLiteral("再評価ナビ"), SSPanel3_0);
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    title->setFont(big);
    (new QHBoxLayout(SSPanel3_0))->addWidget(title);

    sspLeft = new QWidget(this);
    sspLeft->setObjectName(QStringLiteral("sspLeft"));
    // Column 0 is kept free for the pointer, column 1 holds the marker and column 2 the done
    // check; row i is step i.
    auto *left = new QGridLayout(sspLeft);
    for (int i = 0; i < kWizardSteps; ++i) {
        QWidget *shape = Shape1[size_t(i)] = new QWidget(sspLeft);
        shape->setObjectName(QStringLiteral("Shape1_%1").arg(i));
        shape->setFixedSize(TwipsToPixels(360), TwipsToPixels(360));
        shape->setAttribute(Qt::WA_StyledBackground);
        QLabel *num = lblStep[size_t(i)] = new QLabel(QString::number(i + 1), shape);
        num->setObjectName(QStringLiteral("lblStep_%1").arg(i));
        num->setAlignment(Qt::AlignCenter);
        (new QHBoxLayout(shape))->setContentsMargins(0, 0, 0, 0);
        shape->layout()->addWidget(num);
        QCheckBox *check = chkStep[size_t(i)] = new QCheckBox(QString::fromUtf8(kSteps[i].check), sspLeft);
        check->setObjectName(QStringLiteral("chkStep_%1").arg(i));
        left->addWidget(shape, i, 1);
        left->addWidget(check, i, 2);
    }
    sspStepPos = new QLabel(QStringLiteral("Step⇒"), sspLeft);
    sspStepPos->setObjectName(QStringLiteral("sspStepPos"));
    sspStepPos->adjustSize();
    // The pointer stands free beside the current step's marker.
    left->setColumnMinimumWidth(0, sspStepPos->width() + TwipsToPixels(60));
    const char *checkCaptions[] = {"処理済み全ON", "処理済み全OFF"};
    // Rows 0 to 7 belong to the steps, so the two buttons take rows 8 and 9 across all three
    // columns, the hint row 10, and row 11 takes up the remaining height.
    for (int i = 0; i < 2; ++i) {
        auto *b = cmdCheck[size_t(i)] = new QPushButton(QString::fromUtf8(checkCaptions[i]), sspLeft);
        b->setObjectName(QStringLiteral("cmdCheck_%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { RunGuarded([&] { cmdCheck_Click(i); }); });
        left->addWidget(b, kWizardSteps + i, 0, 1, 3);
    }
    left->addWidget(wrapped(QStringLiteral("※画面下の [次へ] ボタンをクリック"), sspLeft), kWizardSteps + 2, 0, 1, 3);
    left->setRowStretch(kWizardSteps + 3, 1);

    for (int i = 0; i < kWizardSteps; ++i)
        PanWiz[size_t(i)] = buildPage(i);

    PanCtl = new QWidget(this);
    PanCtl->setObjectName(QStringLiteral("PanCtl"));
    auto *bottom = new QHBoxLayout(PanCtl);
    bottom->addStretch();
    CmdBack = new QPushButton(QStringLiteral("< 戻る(&B)..."), PanCtl);
    CmdNext = new QPushButton(QStringLiteral("次へ(&N) >..."), PanCtl);
    CmdCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), PanCtl);
    for (QPushButton *b : {CmdBack, CmdNext, CmdCancel}) {
        b->setAutoDefault(false);
        bottom->addWidget(b);
    }
    CmdBack->setObjectName(QStringLiteral("CmdBack"));
    CmdNext->setObjectName(QStringLiteral("CmdNext"));
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    connect(CmdBack, &QPushButton::clicked, this, [this] { RunGuarded([&] { CmdBack_Click(); }); });
    connect(CmdNext, &QPushButton::clicked, this, [this] { RunGuarded([&] { CmdNext_Click(); }); });
    // Cancel is an ordinary close: the progress is stored by closeEvent here too.
    connect(CmdCancel, &QPushButton::clicked, this, [this] { close(); });

    List1 = NewOwnPickList(this, [this](int row) { ListChosen(row); });
    LayoutWizard();
}

// Stacks the page from top to bottom: heading, the special contents of the first or fifth page,
// the buttons from kButtons, then the closing texts of the last page.
QWidget *SI_WizFile::buildPage(int i) {
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("PanWiz_%1").arg(i));
    auto *box = new QVBoxLayout(page);
    auto *heading = new QLabel(QString::fromUtf8(kSteps[i].heading), page);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    box->addWidget(heading);
    // The three notes stand between the two options because they explain the first one. Both
    // options have the page as parent, which makes them exclude each other.
    if (i == 0) {
        SSOption1[0] = new QRadioButton(QStringLiteral("当システムで、前回のデータを移行し、評価書を作成する。"), page);
        SSOption1[1] = new QRadioButton(QStringLiteral("新規に評価書を作成する。"), page);
        box->addWidget(SSOption1[0]);
        for (const char *note :
             {"ファイル選択で、前回のデータを複写しておいてください。", "前回の担当ポイントとほぼ同じ。",
              "一部ポイントが入れ替わるが、同一ポイントもある。"}) {
            auto *l = new QLabel(QString::fromUtf8(note), page);
            l->setIndent(TwipsToPixels(400));
            box->addWidget(l);
        }
        box->addWidget(SSOption1[1]);
        for (int k = 0; k < 2; ++k) {
            SSOption1[size_t(k)]->setObjectName(QStringLiteral("SSOption1_%1").arg(k));
            connect(SSOption1[size_t(k)], &QRadioButton::clicked, this,
                    [this, k] { RunGuarded([&] { SSOption1_Click(k); }); });
        }
        // Made empty here; LayoutWizard sets the introduction.
        LabelMsg1 = wrapped(QString(), page);
        LabelMsg1->setObjectName(QStringLiteral("LabelMsg_1"));
        box->addWidget(LabelMsg1);
    }
    // Called before the button loop, so the city row and the grid stand above the other buttons of
    // this page.
    if (i == 4)
        buildStep5(page, box);
    for (const StepButton &b : kButtons) {
        // Button 3 is skipped because buildStep5 puts it into the row of the city boxes.
        if (b.step != i || b.index == 3)
            continue;
        auto *button = CSCmdBtn2[size_t(b.index)] = new QPushButton(QString::fromUtf8(b.caption), page);
        button->setObjectName(QStringLiteral("CSCmdBtn2_%1").arg(b.index));
        button->setAutoDefault(false);
        const int index = b.index;
        connect(button, &QPushButton::clicked, this, [this, index] { RunGuarded([&] { CSCmdBtn2_Click(index); }); });
        auto *row = new QHBoxLayout;
        row->addWidget(button);
        auto *texts = new QVBoxLayout;
        for (const char *t : {b.text1, b.text2})
            if (t)
                texts->addWidget(wrapped(QString::fromUtf8(t), page));
        row->addLayout(texts, 1);
        box->addLayout(row);
    }
    if (i == 7) {
        for (const char *t : {"ナビが完了しました。", "1.メモ価格の入力", "2.事例カードの準備", "3.評価書作成",
                              "4.評価書＆事例印刷", "の順にて、評価書を作成してください。"})
            box->addWidget(new QLabel(QString::fromUtf8(t), page));
        cmdClose = new QPushButton(QStringLiteral("閉じる(&C)"), page);
        cmdClose->setObjectName(QStringLiteral("cmdClose"));
        connect(cmdClose, &QPushButton::clicked, this, [this] { close(); });
        box->addWidget(cmdClose, 0, Qt::AlignLeft);
    }
    box->addStretch();
    return page;
}

void SI_WizFile::buildStep5(QWidget *page, QVBoxLayout *box) {
    auto *cities = new QHBoxLayout;
    cities->addWidget(new QLabel(QStringLiteral("市区町村"), page));
    ImNumber1_0 = new QLineEdit(page);
    ImNumber1_0->setObjectName(QStringLiteral("ImNumber1_0"));
    ImNumber1_0->setFixedWidth(TwipsToPixels(700));
    ImNumber1_0->setAlignment(Qt::AlignRight);
    // The filter opens the municipality list on focus and handles Enter and the paging keys for
    // this box.
    ImNumber1_0->installEventFilter(this);
    ImText1_0 = new QLineEdit(page);
    ImText1_0->setObjectName(QStringLiteral("ImText1_0"));
    ImText1_0->setFixedWidth(TwipsToPixels(2400));
    cities->addWidget(ImNumber1_0);
    cities->addWidget(ImText1_0);
    cmdDisplay = new QPushButton(QStringLiteral("表示"), page);
    cmdDisplay->setObjectName(QStringLiteral("cmdDisplay"));
    connect(cmdDisplay, &QPushButton::clicked, this, [this] { RunGuarded([&] { LoadRegisterGrid(); }); });
    cities->addWidget(cmdDisplay);
    const char *ticks[] = {"全On", "全Off"};
    for (int k = 0; k < 2; ++k) {
        auto *b = CSCmdBtn1[size_t(k)] = new QPushButton(QString::fromUtf8(ticks[k]), page);
        b->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(k));
        connect(b, &QPushButton::clicked, this, [this, k] { RunGuarded([&] { CSCmdBtn1_Click(k); }); });
        cities->addWidget(b);
    }
    // Stored in the same array as the table's buttons and sent through the same handler, although
    // it is made here.
    auto *del = CSCmdBtn2[3] = new QPushButton(QString::fromUtf8(kButtons[3].caption), page);
    del->setObjectName(QStringLiteral("CSCmdBtn2_3"));
    connect(del, &QPushButton::clicked, this, [this] { RunGuarded([&] { CSCmdBtn2_Click(3); }); });
    cities->addWidget(del);
    cities->addStretch();
    box->addLayout(cities);
    // Columns, headings and locks are set before the widget is given the model.
    SetupWizardRegisterGrid(grid);
    vaSpread1 = new SpreadWidget(page, &grid);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->installEventFilter(this);
    // The cells are locked, so this click is the way a single tick is changed by hand.
    connect(vaSpread1, &SpreadWidget::Click, this, [this](int col, int row) { GridClicked(col, row); });
    box->addWidget(vaSpread1, 1);
}

void SI_WizFile::Disp() {
    // Called again by a screen it opened (the title page on closing) or by the menu, however often, until 次へ: the
    // wizard comes to the front on its step with its city boxes as they were.
    if (!m_reentry) {
        ImNumber1_0->setText(CStr(titleInfo().gdShikuNo));
        ImText1_0->setText(titleInfo().gszCityName);
        // The done flags are taken from the checks on the screen, which the constructor filled
        // from the file.
        ShowStep(OpeningStep(m_enabled, Progress().done));
    }
    MainWindow *main = FindMainWindow();
    // Only a form without a parent is added, so a repeated call does not wrap it a second time.
    if (main && !parentWidget()) {
        main->mdiArea()->addSubWindow(this);
        // Inside the main window the activation arrives at the surrounding frame, not at this
        // form, hence the filter on the frame.
        FormFrame(this)->installEventFilter(this);
    }
    FormFrame(this)->show();
    show();
    FormFrame(this)->raise();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(FormFrame(this)); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    // Called directly so that the grid is filled even if the window was active already and no
    // activation event follows.
    Form_Activate();
}

void SI_WizFile::mst_name(int index) {
    // The path goes into the shared pick-list record. Callers set it anew and read it back at
    // once, since another screen may have put its own path there.
    pickList().gszMdbPath = WizardCityMaster(index);
}

void SI_WizFile::DEL_SI_02() {
    // Reloads when at least one lot went, even if a later one failed; otherwise rows and ticks
    // stay as they are.
    if (DeleteCheckedLots(grid))
        LoadRegisterGrid();
}

double SI_WizFile::cityNo() const {
    // An empty box counts as 0, which the loader takes as no filter by number.
    return Val(ImNumber1_0->text().trimmed());
}

// Reads the controls, not the file. A check disabled for a closed step still contributes its
// state.
NaviProgress SI_WizFile::Progress() const {
    NaviProgress p;
    p.mode = SSOption1[1]->isChecked() ? 1 : 0;
    for (int i = 0; i < kWizardSteps; ++i)
        p.done[size_t(i)] = chkStep[size_t(i)]->isChecked() ? 1 : 0;
    return p;
}

QColor SI_WizFile::MarkerColor(int i) const {
    // Answers from the copy kept by setMarker, as the colour itself goes into a style sheet text.
    return m_markers[size_t(i)];
}

void SI_WizFile::setMarker(int i, QColor back, QColor text, bool bold) {
    m_markers[size_t(i)] = back;
    // A circle of the marker's colour with its number.
    Shape1[size_t(i)]->setStyleSheet(QStringLiteral("background-color: %1; border-radius: %2px;")
                                         .arg(back.name())
                                         .arg(Shape1[size_t(i)]->width() / 2));
    // The circle's sheet has no selector and so reaches its child label as well; the label needs
    // its own transparent background and text colour.
    lblStep[size_t(i)]->setStyleSheet(QStringLiteral("background: transparent; color: %1; font-weight: %2;")
                                          .arg(text.name(), bold ? QStringLiteral("bold") : QStringLiteral("normal")));
    // A sheet set again before the marker is first shown keeps the rules of the first one: polish afresh.
    for (QWidget *w : {Shape1[size_t(i)], static_cast<QWidget *>(lblStep[size_t(i)])}) {
        w->style()->unpolish(w);
        w->style()->polish(w);
    }
}

// Recomputes the open steps and repaints the markers. It has to follow each change of the two
// options, because the step buttons move by m_enabled.
void SI_WizFile::ApplyProcessingChoice() {
    m_enabled = StepsEnabled(SSOption1[1]->isChecked() ? 1 : 0);
    // The last step is left out: neither choice closes it.
    for (int i = 0; i < kWizardSteps - 1; ++i) {
        // The step on display keeps its current-step marker and its enabled check. Before the
        // first ShowStep there is no such step, so m_stepShown lets step 0 be painted like the
        // others.
        if (i == m_step && m_stepShown)
            continue;
        const bool on = m_enabled[size_t(i)];
        setMarker(i, on ? kStepOpen : kStepClosed, on ? QColor(Qt::black) : kLabelClosed, false);
        chkStep[size_t(i)]->setEnabled(on);
    }
}

void SI_WizFile::ShowStep(int n) {
    setWindowTitle(QStringLiteral("再評価ナビ") + QStringLiteral("　 Step ") + QString::number(n + 1) +
                   QStringLiteral("/") + QStringLiteral("8"));
    // The old page is hidden before the new one is shown, and the markers follow the same order.
    // When n equals m_step, as on a first display of step 0, the reverse order would leave the
    // page hidden and the marker unlit.
    PanWiz[size_t(m_step)]->hide();
    PanWiz[size_t(n)]->show();
    CmdBack->setEnabled(n != 0);
    CmdNext->setEnabled(n != kWizardSteps - 1);
    setMarker(m_step, kStepOpen, Qt::black, false);
    setMarker(n, kStepCurrent, Qt::white, true);
    chkStep[size_t(n)]->setEnabled(true);
    // The layout is brought up to date first, as the pointer's place is taken from the marker's y
    // position.
    sspLeft->layout()->activate();
    // 120 twips are a twelfth of an inch; the pointer starts that much above the marker's top
    // edge.
    sspStepPos->move(0, Shape1[size_t(n)]->y() - TwipsToPixels(120));
    // Changed last, because the lines above still need the step being left.
    m_step = n;
    m_stepShown = true;
}

void SI_WizFile::CmdNext_Click() {
    // From here on a new Disp chooses the step by the done checks again and refills the city boxes
    // from the title data.
    m_reentry = false;
    // Without a further open step the wizard stays where it is. The done check is not touched: the
    // user sets it by hand.
    if (const int n = NextOpenStep(m_enabled, m_step); n >= 0)
        ShowStep(n);
}

// Leaves m_reentry alone, so after going back a returning screen still finds the wizard on the
// step shown.
void SI_WizFile::CmdBack_Click() {
    if (const int n = PreviousOpenStep(m_enabled, m_step); n >= 0)
        ShowStep(n);
}

void SI_WizFile::cmdCheck_Click(int index) {
    for (int i = 0; i < kWizardSteps; ++i) {
        // Off clears closed steps too, while on passes them over: for a new report it ticks six of
        // the eight checks and leaves steps 2 and 5 as they are.
        if (index == 1)
            chkStep[size_t(i)]->setChecked(false);
        else if (m_enabled[size_t(i)])
            chkStep[size_t(i)]->setChecked(true);
    }
}

void SI_WizFile::SSOption1_Click(int index) {
    // A click has checked the button already; setting it here makes a direct call of the handler
    // work the same way.
    SSOption1[size_t(index)]->setChecked(true);
    ApplyProcessingChoice();
}

void SI_WizFile::openScreen(const QString &name, const QVariantList &args, bool modal) {
    ScreenOpenRequest request{name, args};
    request.modal = modal;
    OpenScreen(request);
}

void SI_WizFile::CSCmdBtn2_Click(int index) {
    // Set before the action, since the opened screen may call Disp while it runs or when it
    // closes.
    m_reentry = true;
    switch (index) {
    case 0:
        openScreen(QStringLiteral("SI_DEL"), {0}, true);
        break;
    case 1:
        // Hands over this form so that the title page can call its Disp on closing.
        openScreen(QStringLiteral("SI_01"), {QVariant::fromValue<QObject *>(this)});
        break;
    case 2:
        openScreen(QStringLiteral("SI_SET_1"), {0, 0}, true);
        // Follows the modal settings screen, so that the later steps work with the settings as
        // they stand after it.
        LoadSettings(QString(), false, false);
        break;
    case 3:
        DEL_SI_02();
        break;
    case 5: {
        // The conversion screen returns to nobody when the wizard opened it.
        QWidget *form = FindLoadedForm(QStringLiteral("SI_ReName"));
        // A loaded form is used again and a new one is made only when there is none. It must exist
        // before OpenScreen, because the property has to be set on it first; if none can be made,
        // nothing is opened.
        if (!form)
            form = NewFormInstance(QStringLiteral("SI_ReName"));
        if (!form)
            break;
        form->setProperty("pr_strParent", kFormName);
        ScreenOpenRequest request{QStringLiteral("SI_ReName"), {}};
        request.plainShow = true;
        OpenScreen(request);
        break;
    }
    case 8:
        ClearAllInputMarks();
        break;
    case 9:
        // Takes the municipality from the boxes and reloads the grid itself, unlike deletion and
        // case clearing, which work on the rows and ticks as they stand.
        UpdateCheckedReports(grid, cityNo(), ImText1_0->text());
        break;
    case 10:
        ClearCheckedCaseSelections(grid);
        break;
    case 13:
        RepairWorkFolder();
        break;
    case 14:
        openScreen(QStringLiteral("KAN_BAKREST"), {QStringLiteral("バックアップ"), kFormName, true});
        break;
    default:
        break;
    }
}

void SI_WizFile::CSCmdBtn1_Click(int index) {
    // Grid_CheckColumn takes 1 for ticking and 2 for unticking, so button 0 becomes 1 and button 1
    // becomes 2.
    Grid_CheckColumn(grid, index == 0 ? 1 : 2, kWizMark);
}

void SI_WizFile::LoadRegisterGrid() {
    // Filters by the boxes as they read now. Loaded rows start unticked, so ticks do not survive a
    // reload.
    LoadWizardRegisterGrid(grid, cityNo(), ImText1_0->text());
}

void SI_WizFile::GridClicked(int col, int row) {
    // Clicks on the heading row or on another column change nothing.
    if (col != kWizMark || row < 1 || row > grid.MaxRows())
        return;
    grid.SetText(kWizMark, row, Val(grid.GetText(kWizMark, row)) != 0 ? QStringLiteral("0") : QStringLiteral("1"));
}

void SI_WizFile::Form_Activate() {
    // An activation can still arrive while the window is closing; the grid is then left alone.
    if (m_closed)
        return;
    LoadRegisterGrid();
}

void SI_WizFile::NumberFocused() {
    // Remembers the number on entry; NumberEntered compares with it to see whether the user
    // changed anything.
    ImNumber1_0->setProperty("Tag", ImNumber1_0->text());
    List1->hide();
    // No list belongs to a box while it is being refilled, and ListChosen ignores a choice in that
    // state.
    m_listOwner = -1;
    mst_name(0);
    m_listPath = pickList().gszMdbPath;
    LotCode_FillList(m_listBox, m_listPath);
    // Set before the file test, because NumberEntered needs it even when no list is shown.
    m_listOwner = 0;
    if (!FileExists(m_listPath))
        return;
    const int textTwips = PixelsToTwips(ImText1_0->width());
    // The list is 800 twips wider than the name box, with 3200 as the limit. The box is made 2400
    // wide, which gives 3200 and a left edge at 11000 - 3200 = 7800 twips.
    const int widthTwips = textTwips > 3200 ? 3200 : textTwips + 800;
    // Right edge at 11000 twips, 800 from the top, where that leaves the city boxes and the others free; else
    // beside the number, the screen beside the wizard counting as room.
    m_listBox.SetListBackColor(kCodeListBackColor);
    PlaceOwnList(List1, ImNumber1_0,
                 QRect(mapToGlobal(QPoint(TwipsToPixels(11000 - widthTwips), TwipsToPixels(800))),
                       QSize(TwipsToPixels(widthTwips), TwipsToPixels(5000))));
    List1->show();
    List1->raise();
}

void SI_WizFile::NumberEntered() {
    mst_name(0);
    const QString path = pickList().gszMdbPath;
    // Looks the name up only after a change: entering with 101 and leaving it keeps a name typed
    // by hand, while changing it to 102 replaces the name by the one in the master.
    if (m_listOwner == 0 && !path.isEmpty() && ImNumber1_0->text() != ImNumber1_0->property("Tag").toString())
        ImText1_0->setText(LotCode_Lookup(path, cityNo(), QStringLiteral("IDX2")));
}

void SI_WizFile::ListChosen(int row) {
    // The list closes in any case, even when the row is then refused.
    List1->hide();
    if (row < 0 || m_listOwner != 0)
        return;
    double code = 0;
    QString name;
    // The row is translated to its record number, and number and name are both taken from the
    // master, not from the list's text. The grid is not reloaded here; that takes 表示 or the next
    // activation.
    LotCode_LookupOut(m_listPath, ListRecordNo(List1, row), QStringLiteral("IDX1"), code, name);
    ImNumber1_0->setText(CStr(code));
    ImText1_0->setText(name);
}

void SI_WizFile::ListPageKey(int keyCode) {
    ListPageRow(List1, keyCode, 26);
}

bool SI_WizFile::event(QEvent *e) {
    // Serves the wizard as a window of its own; inside the main window eventFilter does the same
    // for the frame.
    if (e->type() == QEvent::WindowActivate)
        RunGuarded([&] { Form_Activate(); });
    return QWidget::event(e);
}

bool SI_WizFile::eventFilter(QObject *watched, QEvent *e) {
    // The frame may be this form itself, in which case event() does the reload and the filter must
    // not repeat it.
    if (watched != this && watched == FormFrame(this) && e->type() == QEvent::WindowActivate) {
        RunGuarded([&] { Form_Activate(); });
    } else if (watched == ImNumber1_0 && e->type() == QEvent::FocusIn) {
        // The event goes on to the box afterwards, so its normal focus handling still takes place.
        RunGuarded([&] { NumberFocused(); });
    } else if (const int key = watched == ImNumber1_0 ? PickListKeyCode(e) : 0) {
        if (key == 13)
            RunGuarded([&] { NumberEntered(); });
        else
            ListPageKey(key);
        return true;
    } else if (watched == List1 && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        // Enter without a current row is left to the list's own handling.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && List1->currentRow() >= 0) {
            RunGuarded([&] { ListChosen(List1->currentRow()); });
            return true;
        }
    } else if (watched == vaSpread1 && e->type() == QEvent::FocusIn) {
        // Going to the grid closes the list, which would otherwise stay open over it.
        List1->hide();
    }
    return QWidget::eventFilter(watched, e);
}

void SI_WizFile::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    LayoutWizard();
}

void SI_WizFile::LayoutWizard() {
    // A resize can arrive while the controls are still being made. PanCtl comes after the bar, the
    // title, the left side and the pages, so once it is set they exist as well.
    if (!PanCtl)
        return;
    const int bar = SSActiveToolBars1->sizeHint().height();
    // Each part is placed under its own guard, so a failure with one does not stop the placing of
    // the others.
    ignoringErrors([&] { SSActiveToolBars1->setGeometry(0, 0, width(), bar); });
    ignoringErrors([&] { SSPanel3_0->setGeometry(0, bar, width(), TwipsToPixels(kTitleHeight)); });
    ignoringErrors([&] {
        // QRect::bottom is the last row inside the rectangle, hence the + 1. With the title from
        // 30 to 69 the left side starts at 70 and gets the window's height less 70 and the bottom
        // bar.
        sspLeft->setGeometry(0, SSPanel3_0->geometry().bottom() + 1, TwipsToPixels(kLeftWidth),
                             height() - SSPanel3_0->geometry().bottom() - 1 - TwipsToPixels(kBottomHeight));
    });
    ignoringErrors([&] {
        PanCtl->setGeometry(0, height() - TwipsToPixels(kBottomHeight), width(), TwipsToPixels(kBottomHeight));
    });
    const int top = SSPanel3_0->geometry().bottom() + 1 + TwipsToPixels(200);
    const int leftEdge = sspLeft->width() + TwipsToPixels(100);
    for (QWidget *page : PanWiz)
        ignoringErrors([&] {
            // A window smaller than the fixed parts would give negative sizes; they are held at 0.
            page->setGeometry(leftEdge, top, std::max(0, width() - leftEdge),
                              std::max(0, height() - top - PanCtl->height()));
        });
    ignoringErrors([&] { LabelMsg1->setText(introText()); });
}

void SI_WizFile::closeEvent(QCloseEvent *e) {
    // The progress is stored at the first close event only, and an error in writing it does not
    // keep the window open. The flag is set first, so activations during closing no longer reload
    // the grid.
    if (!m_closed) {
        m_closed = true;
        ignoringErrors([&] { SaveNaviIni(Progress()); });
    }
    UnloadClosingForm(this, e);
}

} // namespace doza

/*
 * Builds a screen with two tabs, binds their grids to the models inside m_editor, and turns clicks
 * and tool choices into calls on that editor. Disp opens the editor first, then puts the form into
 * the main window's MDI area and shows it. Toolbar and popup actions go through RunTool, which
 * lets the editor execute the command and then has followEditor read back closeRequested and tab.
 * The editor holds the state; the form itself keeps little more than the last clicked row and a
 * guard flag. Closing unloads the form and then runs the function stored by SetReturnToMenu.
 */
#include "lots/ui/SI_04.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

// One name serves as object name, loaded-form entry, factory key and return-to-menu key, so these
// registrations must keep sharing it.
const QString kFormName = QStringLiteral("SI_04");

// The order matters: kPopupTools picks entries by position counted from 0, so 1 and 2 are 宅地貼り付け
// and 宅地切り取り. A tool inserted before them shifts those numbers.
constexpr ToolDef kTools[] = {
    {"ID_戻る", "戻る"},
    {"ID_宅地貼り付け", "宅地貼り付け"},
    {"ID_宅地切り取り", "宅地切り取り"},
    {"ID_全解除", "全解除"},
    {"ID_主たる標準宅地一括設定", "主たる標準宅地一括設定"},
    {"ID_一時ファイルに保存", "一時ファイルに保存"},
    {"ID_一時ファイルを読込", "一時ファイルを読込"},
};
// The tools also in the popup menu.
constexpr int kPopupTools[] = {1, 2};

} // namespace

// The function is stored under the form's name, and closeEvent runs it under that same name.
void SI_04::SetReturnToMenu(std::function<void()> show) {
    ReturnToMenu(kFormName) = std::move(show);
}

SI_04::SI_04(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("  評 価 宅 地 設 定　（親子設定）   "));
    buildControls();
    RegisterLoadedForm(this, kFormName);
}

// The grids take pointers to models that m_editor holds, so the editor object has to stay the same
// one for the form's life.
void SI_04::buildControls() {
    auto *top = new QVBoxLayout(this);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    popup = new QMenu(this);
    popup->setObjectName(U("ID_編集"));
    // The popup reuses the toolbar's own actions, so a choice in either place triggers the same
    // RunTool call with the same ID.
    const std::vector<QAction *> tools = AddTools(bar, this, kTools, [this](const QString &id) { RunTool(id); });
    for (int i : kPopupTools)
        popup->addAction(tools[size_t(i)]);
    top->addWidget(bar);

    auto *header = new QHBoxLayout;
    m_massNote = new QLabel(
        U("※標準宅地調書の宅地を一括設定する場合は、　　　　　　　　　　　　　　を押下してください。"), this);
    m_massNote->setObjectName(QStringLiteral("Label1_2"));
    // The command's name stands in the blank the sentence leaves for it.
    m_massLabel = new QLabel(U("[主たる標準宅地一括設定]"), m_massNote);
    m_massLabel->setObjectName(QStringLiteral("Label1_5"));
    m_massLabel->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // The bold label is a child of the note and no layout manages it, so it must be moved by hand
    // when the note's size or font changes. The filter catches those moments.
    m_massNote->installEventFilter(this);
    header->addWidget(m_massNote);
    header->addStretch();
    top->addLayout(header);

    auto *tabs = new QHBoxLayout;
    SSCommand1[0] = new QPushButton(U("親子設定"), this);
    SSCommand1[1] = new QPushButton(U("　　宅地選択"), this);
    for (int i = 0; i < 2; ++i) {
        SSCommand1[i]->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        connect(SSCommand1[i], &QPushButton::clicked, this, [this, i] { SelectTab(i); });
        tabs->addWidget(SSCommand1[i]);
    }
    tabs->addStretch();
    top->addLayout(tabs);

    // 親子設定
    SSPanel1[0] = new QWidget(this);
    SSPanel1[0]->setObjectName(QStringLiteral("SSPanel1_0"));
    auto *treeLayout = new QVBoxLayout(SSPanel1[0]);
    vaSpread2 = new SpreadWidget(SSPanel1[0], &m_editor.tree());
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    treeLayout->addWidget(vaSpread2, 1);
    treeLayout->addWidget(new QLabel(U("※セルを右クリックにてメニュー表示"), SSPanel1[0]));
    Label1_3 =
        new QLabel(U("※グループを作成する場合は、同じ事例、同じ公基準地の単位で設定してください。"), SSPanel1[0]);
    Label1_3->setObjectName(QStringLiteral("Label1_3"));
    Label1_3->hide();
    treeLayout->addWidget(Label1_3);
    treeLayout->addWidget(new QLabel(U("↑未設定の宅地は、［宅地選択］タブに残っています。"), SSPanel1[0]));
    top->addWidget(SSPanel1[0], 1);

    // 宅地選択
    SSPanel1[1] = new QWidget(this);
    SSPanel1[1]->setObjectName(QStringLiteral("SSPanel1_1"));
    auto *unsetLayout = new QVBoxLayout(SSPanel1[1]);
    auto *buttons = new QHBoxLayout;
    // The index is also the suffix of the object name, so slots 1 and 2 are filled and slot 0
    // stays null.
    CSCmdBtn1[1] = new QPushButton(U("全ON"), SSPanel1[1]);
    CSCmdBtn1[2] = new QPushButton(U("全OFF"), SSPanel1[1]);
    for (int i = 1; i <= 2; ++i) {
        CSCmdBtn1[i]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        buttons->addWidget(CSCmdBtn1[i]);
    }
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, [this] { m_editor.TickAll(true); });
    connect(CSCmdBtn1[2], &QPushButton::clicked, this, [this] { m_editor.TickAll(false); });
    buttons->addWidget(
        new QLabel(U("※全ての宅地を主たる標準宅地にする場合は、全onで全宅地を選択して下さい。"), SSPanel1[1]));
    buttons->addStretch();
    unsetLayout->addLayout(buttons);
    vaSpread1 = new SpreadWidget(SSPanel1[1], &m_editor.unset());
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    unsetLayout->addWidget(vaSpread1, 1);
    unsetLayout->addWidget(
        new QLabel(U("ここに表示されている標準宅地は未設定(評価対象外)です。宅地を選択し「親子設定」画面で宅地"
                     "貼り付けをしてください。"),
                   SSPanel1[1]));
    top->addWidget(SSPanel1[1], 1);

    connect(vaSpread1, &SpreadWidget::Click, this, [this](int, int row) { unsetClicked(row); });
    // A popup command carries only its ID, not the place of the click. The clicked cell is
    // therefore made the active one before the menu opens. Row 0 and columns below 2 get no menu.
    connect(vaSpread2, &SpreadWidget::RightClick, this, [this](int col, int row, const QPoint &at) {
        if (col >= 2 && row >= 1) {
            m_editor.tree().SetActiveCell(col, row);
            popup->popup(at);
        }
    });
    // The tree is edited through the commands only.
    connect(&m_editor.tree(), &GridModel::Change, this, [this](int col, int row) {
        // ClearText below edits the model and can raise Change again while this handler is still
        // running. The flag makes such a nested call return at once, so the message is not
        // repeated.
        if (m_refusing)
            return;
        m_refusing = true;
        MsgBox(U("手入力は出来ません！"), vbExclamation);
        m_editor.tree().ClearText(GridBlock(col, row));
        m_refusing = false;
    });
    // A selection of a single cell counts as no block: column 2, rows 5 to 5 resets selectedBlock,
    // while column 2, rows 5 to 8 stores it for the editor.
    connect(&m_editor.tree(), &GridModel::selBlockChanged, this, [this] {
        const GridBlock b = m_editor.tree().SelBlock();
        if (b.col != b.col2 || b.row != b.row2)
            m_editor.selectedBlock = b;
        else
            m_editor.selectedBlock.reset();
    });
}

// Searches the form's descendants by object name, and gives null when no action bears the ID.
QAction *SI_04::tool(const QString &toolId) const {
    return findChild<QAction *>(toolId);
}

// A failed Open ends in close(). Qt sends the close event even to a widget that was not shown yet,
// so closeEvent still runs and the return-to-menu function is called.
void SI_04::Disp() {
    const bool opened = m_editor.Open();
    if (!opened) {
        close();
        return;
    }
    Label1_3->setVisible(gtSettings().GroupEvaluation == 1);
    // addSubWindow gives the form a parent, so the parent test keeps a second Disp from wrapping
    // the same form again.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    followEditor();
    FormFrame(this)->move(0, 0);
    FormFrame(this)->showMaximized();
    show();
}

// A plain click toggles one row. With Shift, a click below the last clicked row ticks the range:
// 3, then Shift and 7, passes 3 to 7 to TickRange. Shift on the same row or above it toggles just
// that row. The clicked row becomes the next starting point in both cases.
void SI_04::unsetClicked(int row) {
    const bool shift = QApplication::keyboardModifiers() & Qt::ShiftModifier;
    if (shift && m_lastUnsetRow > 0 && row > m_lastUnsetRow)
        m_editor.TickRange(m_lastUnsetRow, row);
    else
        m_editor.ToggleTick(row);
    m_lastUnsetRow = row;
}

void SI_04::SelectTab(int index) {
    m_editor.tab = index == 1 ? LotTreeEditor::UnsetTab : LotTreeEditor::TreeTab;
    // The unset lots are sorted on each switch to their tab, before the panel is made visible.
    if (index == 1)
        m_editor.DATA_SORT();
    for (int i = 0; i < 2; ++i) {
        const bool chosen = i == index;
        SSCommand1[i]->setStyleSheet(chosen ? QStringLiteral("background: rgb(239, 181, 22); color: rgb(48, 2, 3); "
                                                             "font-weight: bold;")
                                            : QStringLiteral("background: rgb(224, 224, 224); color: black; "
                                                             "font-weight: normal;"));
        SSPanel1[i]->setVisible(chosen);
    }
    // The caption is fetched whichever tab is chosen, so a command run on the tree tab also
    // refreshes the other tab's button.
    SSCommand1[1]->setText(m_editor.UnsetTabCaption());
}

void SI_04::RunTool(const QString &toolId) {
    m_editor.ExecCommand(toolId);
    followEditor();
}

// Brings the form in line with the editor after a command or an opening. A close request wins over
// the tab. The editor's tab value is passed on as the index, so its two constants must match 0 for
// the tree and 1 for the unset lots.
void SI_04::followEditor() {
    if (m_editor.closeRequested) {
        close();
        return;
    }
    SelectTab(m_editor.tab);
}

// Only places the label and never consumes the event, so the note still handles its own resizing
// and painting.
bool SI_04::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_massNote && (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
                                  event->type() == QEvent::FontChange || event->type() == QEvent::Polish))
        placeMassLabel();
    return QWidget::eventFilter(watched, event);
}

// The blank runs from the first to the last U+3000 in the sentence, so that character must not be
// used elsewhere in it. With 250 pixels of text before the blank, a blank of 200 and a label of
// 160, x is 250 + 20 = 270. A label wider than the blank starts at 250, because the negative
// margin is raised to 0.
void SI_04::placeMassLabel() {
    const QString text = m_massNote->text();
    const qsizetype gap = text.indexOf(QChar(0x3000));
    const QFontMetrics metrics(m_massNote->font());
    const int gapWidth = metrics.horizontalAdvance(text.mid(gap, text.lastIndexOf(QChar(0x3000)) - gap + 1));
    m_massLabel->adjustSize();
    const int x = m_massNote->contentsRect().left() + metrics.horizontalAdvance(text.left(gap)) +
                  std::max(0, (gapWidth - m_massLabel->width()) / 2);
    m_massLabel->move(x, (m_massNote->height() - m_massLabel->height()) / 2);
}

void SI_04::closeEvent(QCloseEvent *event) {
    UnloadClosingForm(this, event);
    RunReturnToMenu(kFormName);
}

// The form is made without a parent, which is the condition Disp tests before adding it to the MDI
// area.
void RegisterSI_04() {
    RegisterFormFactory(kFormName, [] { return new SI_04; });
}

} // namespace doza

/*
 * Runs the individual-rate screen, a form opened by another screen that implements
 * IndividualityOpener. Disp drives the opening: it finds the opener, disables the other forms,
 * loads m_record, fills the boxes and then either shows the form or, in batch mode, activates and
 * closes it unseen. The grids display models inside m_record, so edits reach the record directly,
 * while syncFromRecord refreshes the header boxes. closeEvent undoes what Disp set up, and the
 * form deletes itself on closing.
 */
#include "determination/ui/SI_12.h"
#include "controls/ToolBars.h"
#include "determination/DecisionScreen.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "shell/LotCallUp.h"
#include "approach/ApproachScreen.h"
#include "common/RecordHelpers.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/Twips.h"
#include "determination/IndividualityOpener.h"
#include "grid/ui/SpreadWidget.h"
#include "settings/ChoiceMasters.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_12");

// The id is what RunTool receives, and the second text is the visible caption, so captions can
// change without touching the dispatch.
constexpr ToolDef kTools[] = {
    {"ID_戻る", "戻る"},
    {"ID_比準表表示", "比準表表示"},
    {"ID_一括格差クリア", "格差クリア"},
    {"ID_比準表再計算", "比準表再計算"},
    {"ID_比準表格差複写", "比準表格差複写"},
};
// These captions are also the commands: PopupCommand receives the text itself, so a changed
// wording has to be changed there too.
constexpr const char *kPopupItems[] = {"比準表表示", "格差クリア", "再計算", "試算格差複写"};

// The grid's two buttons.
constexpr int kButtonRow = 4;
constexpr int kCopyButtonCol = 9;
constexpr int kRecalcButtonCol = 10;

QLineEdit *newInput(QWidget *parent, const QString &name, bool readOnly) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(readOnly);
    return e;
}

} // namespace

// WA_DeleteOnClose hands the object's lifetime to close(): code that may have closed the form has
// to check that it still exists before using members.
SI_12::SI_12(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("個性率"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    DisableSpinButtons(this);
    resize(TwipsToPixels(9945), TwipsToPixels(4050));
    RegisterLoadedForm(this, kFormName);
}

SI_12::~SI_12() = default;

// The models belong to m_record and the widgets merely show them. Captions are written to row 0
// before the change signals are connected further down, so setting up the grids does not reach the
// edit handlers.
void SI_12::buildControls() {
    auto *top = new QVBoxLayout(this);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    AddTools(bar, this, kTools, [this](const QString &id) { RunTool(id); });
    top->addWidget(bar);

    popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("pop01_01"));
    for (const char *item : kPopupItems) {
        const QString caption = U(item);
        QAction *a = popup->addAction(caption, this, [this, caption] { PopupCommand(caption); });
        a->setObjectName(caption);
    }

    // The header: the lot is the one the opener set; its key is not edited here.
    auto *header = new QHBoxLayout;
    header->addWidget(new QLabel(U("主要標準宅地番号"), this));
    ImText1[0] = newInput(this, QStringLiteral("ImText1_0"), true);
    ImNumber1[0] = newInput(this, QStringLiteral("ImNumber1_0"), true);
    ImNumber1[1] = newInput(this, QStringLiteral("ImNumber1_1"), true);
    header->addWidget(ImText1[0]);
    header->addWidget(ImNumber1[0]);
    header->addWidget(new QLabel(U("－"), this));
    header->addWidget(ImNumber1[1]);
    header->addSpacing(20);
    header->addWidget(new QLabel(U("用途"), this));
    ImText1[1] = newInput(this, QStringLiteral("ImText1_1"), true);
    ImNumber1[2] = newInput(this, QStringLiteral("ImNumber1_2"), true);
    header->addWidget(ImNumber1[2]);
    header->addWidget(ImText1[1], 1);
    top->addLayout(header);

    buildGrid();
    top->addWidget(vaSpread2, 1);

    Frame1 = new QGroupBox(U("主税局仕様"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *frame = new QVBoxLayout(Frame1);
    vaSpread3 = new SpreadWidget(Frame1, &m_record.block.tokyoFactors);
    vaSpread3->setObjectName(QStringLiteral("vaSpread3"));
    vaSpread3->setMaximumHeight(60);
    const char *groups[] = {"街路", "交通", "環境", "行政", "その他", "個性率", "比準個性率"};
    for (int c = 1; c <= 7; ++c)
        m_record.block.tokyoFactors.SetText(c, 0, U(groups[c - 1]));
    frame->addWidget(vaSpread3);
    frame->addWidget(new QLabel(U("※各条件毎の　項目及び個性率"), Frame1));
    vaSpread4 = new SpreadWidget(Frame1, &m_record.block.tokyoRows);
    vaSpread4->setObjectName(QStringLiteral("vaSpread4"));
    const char *listCaptions[] = {"条件", "和積", "内容", "格差"};
    for (int c = 1; c <= 4; ++c)
        m_record.block.tokyoRows.SetText(c, 0, U(listCaptions[c - 1]));
    frame->addWidget(vaSpread4, 1);
    auto *text = new QHBoxLayout;
    // The one box here that can be edited. Its text goes into the record with each keystroke,
    // through the textEdited connection below.
    ImText1[2] = newInput(Frame1, QStringLiteral("ImText1_2"), false);
    text->addWidget(ImText1[2], 1);
    const char *buttons[] = {"クリア", "内訳代入", "｢格差なし｣を代入"};
    for (int i = 0; i < 3; ++i) {
        Command1[i] = new QPushButton(U(buttons[i]), Frame1);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { BreakdownButton(i); });
        text->addWidget(Command1[i]);
    }
    frame->addLayout(text);
    // Stays hidden until Disp finds the summary style that needs it and makes the form taller to
    // fit.
    Frame1->hide();
    top->addWidget(Frame1, 1);

    connect(ImText1[2], &QLineEdit::textEdited, this,
            [this](const QString &t) { m_record.block.tokyoBreakdownText = t; });
    // Enter moves on along the inputs (the last header input to the grid).
    for (int i = 0; i < int(ImText1.size()); ++i)
        connect(ImText1[size_t(i)], &QLineEdit::returnPressed, this,
                [this, i] { SI_SetFocus(QStringLiteral("ImText1"), i, 13); });
    for (int i = 0; i < int(ImNumber1.size()); ++i)
        connect(ImNumber1[size_t(i)], &QLineEdit::returnPressed, this,
                [this, i] { SI_SetFocus(QStringLiteral("ImNumber1"), i, 13); });
    connect(&m_record.block.breakdown, &GridModel::Change, this,
            [this](int col, int row) { breakdownChanged(col, row); });
    connect(&m_record.block.breakdown, &GridModel::ButtonClicked, this,
            [this](int col, int row, int) { gridButton(col, row); });
    connect(&m_record.block.tokyoFactors, &GridModel::Change, this, [this](int, int) { tokyoChanged(); });
    connect(vaSpread2, &SpreadWidget::RightClick, this,
            [this](int col, int row, const QPoint &at) { showPopup(col, row, at); });
    vaSpread2->installEventFilter(this);
    // Rates and distances are typed into both grids: the input method is off whenever either takes the focus.
    KeepInputMethodOffWithin(vaSpread2);
    KeepInputMethodOffWithin(vaSpread3);
    connect(&m_record.block.breakdown, &GridModel::EditModeChanged, this, [this](int, int, bool editing) {
        // The wait of one turn of the event loop gives the grid time to create its editor. The
        // filter is installed at each start of editing, as the editor may be a new widget;
        // installing it again on the same one does not double it.
        if (editing)
            QTimer::singleShot(0, this, [this] {
                if (QWidget *editor = vaSpread2->activeEditor())
                    editor->installEventFilter(this);
            });
    });
}

// Sets up the fixed part of the breakdown grid: captions, merged headings, the two buttons and the
// locks. The caption array has ten entries, so kBreakdownCols must not exceed 10.
void SI_12::buildGrid() {
    GridModel &g = m_record.block.breakdown;
    vaSpread2 = new SpreadWidget(this, &g);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    const char *captions[] = {"",        "要因項目", "標宅",    "比準", "データ",
                              "距離(m)", "データ",   "距離(m)", "格差", "比格差"};
    for (int c = 1; c <= IndividualityBlock::kBreakdownCols; ++c)
        g.SetText(c, 0, U(captions[c - 1]));
    // Column 1 holds the row labels and has no caption: blank, not a letter.
    g.SetColHeaderDisplay(0);
    g.SetText(5, 1, U("標準的画地"));
    g.SetText(7, 1, U("対象標準宅地"));
    // The arguments are column, row, columns, rows: the heading in column 5 covers 5 and 6, the
    // one in column 7 covers 7 and 8.
    g.AddCellSpan(5, 1, 2, 1);
    g.AddCellSpan(7, 1, 2, 1);
    g.SetText(1, 2, U("標準価格／鑑定評価額"));
    g.SetText(1, 3, U("試算鑑定評価額"));
    g.AddCellSpan(1, 2, 4, 1); // the caption runs on over the empty cells beside it
    g.SetCellType(GridBlock(kCopyButtonCol, kButtonRow), kCellTypeButton);
    g.SetTypeButtonText(GridBlock(kCopyButtonCol, kButtonRow), U("<-複写"));
    g.SetCellType(GridBlock(kRecalcButtonCol, kButtonRow), kCellTypeButton);
    g.SetTypeButtonText(GridBlock(kRecalcButtonCol, kButtonRow), U("比計算"));
    // Only the data and rates of the item rows are typed.
    g.SetLock(GridBlock(1, 1, g.MaxCols(), g.MaxRows()), true);
    // Has to follow the lock of the whole grid, which would otherwise close these cells again. The
    // range ends one row before the total row, so the total stays locked.
    g.SetLock(GridBlock(5, IndividualityBlock::kFirstFactorRow, 10, IndividualityBlock::kTotalRow - 1), false);
    // The two button cells are opened as well, since they lie outside the item rows.
    g.SetLock(GridBlock(kCopyButtonCol, kButtonRow, kRecalcButtonCol, kButtonRow), false);
    // Distances and rates are numbers: letters are refused where they would be saved as 0.
    for (int c : {6, 8, 9, 10})
        g.SetTypeEditCharSet(
            GridBlock(c, IndividualityBlock::kFirstFactorRow, c, IndividualityBlock::kTotalRow - 1), 3);
    g.SetColWidth(1, 14);
    g.SetColWidth(2, 14);
}

// Finds a tool's action by object name and returns null for an unknown id. The popup's actions are
// named by caption, without the ID_ prefix, so they do not get in the way.
QAction *SI_12::tool(const QString &toolId) const {
    return findChild<QAction *>(toolId);
}

void SI_12::Disp() {
    // The result is null when there is no caller, or when the caller does not implement the
    // interface.
    auto *opener = dynamic_cast<IndividualityOpener *>(goDialogCaller().data());
    // The form is shown with show(), which does not block, so disabling the other forms is what
    // keeps the user in this one until it closes.
    setOtherFormsEnabled(false);
    OpenIndividualityScreen(m_record, opener);
    syncFromRecord();
    if (gtSettings().SummaryStyleNo == 3) {
        resize(width(), TwipsToPixels(6450));
        Frame1->show();
    }
    if (approachContext().gbSI12BatchMode) {
        // Activation does the screen's work on the record, and close then runs the normal ending,
        // so a batch run goes through the same steps as a visible one.
        Activate();
        close();
        return;
    }
    // Without a parent the form is placed in the main window's work area. From then on the area's
    // signal, filtered to this form's own frame, triggers further activations.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget()) {
        QMdiSubWindow *sub = main->mdiArea()->addSubWindow(this);
        connect(main->mdiArea(), &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow *w) {
            if (w == sub)
                Activate();
        });
    }
    show();
    Activate();
}

// Can be reached from Disp, from the work area's signal and from a window event, so it has to
// stand repeated calls.
void SI_12::Activate() {
    // The work area activates the screen again while a box of this activation stands: that one does nothing.
    if (m_closing || m_activating)
        return;
    m_activating = true;
    // ActivateIndividualityScreen may show a box and run events, during which the form can be
    // deleted. In that case no member may be touched, not even m_activating.
    const QPointer<SI_12> self(this);
    ActivateIndividualityScreen(m_record);
    if (!self)
        return;
    m_activating = false;
    // The record asks for closing through this flag instead of doing it itself. The boxes are then
    // not refreshed, as the form is about to go.
    if (m_record.closeRequested) {
        close();
        return;
    }
    syncFromRecord();
}

bool SI_12::event(QEvent *e) {
    // Deferred to the next turn of the event loop, so that window activation is finished before a
    // box can appear. The timer is tied to this and is dropped if the form is deleted first.
    if (e->type() == QEvent::WindowActivate && isVisible() && m_record.loaded)
        QTimer::singleShot(0, this, [this] { Activate(); });
    return QWidget::event(e);
}

void SI_12::syncFromRecord() {
    ImText1[0]->setText(m_record.lotNo);
    // A lot number of 0 is shown as blank. Up to 15 significant digits are kept without trailing
    // zeros, so 12.0 appears as 12.
    ImNumber1[0]->setText(m_record.lotNo1 == 0 ? QString() : QString::number(m_record.lotNo1, 'g', 15));
    ImNumber1[1]->setText(m_record.lotNo2 == 0 ? QString() : QString::number(m_record.lotNo2, 'g', 15));
    ImText1[1]->setText(m_record.block.useDistrict);
    ImNumber1[2]->setText(m_record.block.useDistrictNo);
    // Written only when different, because setText moves the cursor to the end and would disturb
    // someone typing in the box.
    if (ImText1[2]->text() != m_record.block.tokyoBreakdownText)
        ImText1[2]->setText(m_record.block.tokyoBreakdownText);
}

// The main window is left out because Qt disables children together with their parent, and this
// form may sit inside it.
void SI_12::setOtherFormsEnabled(bool enabled) {
    for (QWidget *form : LoadedForms())
        if (form != this && form->objectName() != QStringLiteral("MDI"))
            form->setEnabled(enabled);
}

// The flag is set first, since enabling the other forms can cause new activations, which Activate
// then ignores. The record is closed while the caller is still set; the forms are released and the
// pointer is cleared afterwards.
void SI_12::closeEvent(QCloseEvent *event) {
    if (!m_closing) {
        m_closing = true;
        CloseIndividualityScreen(m_record);
        setOtherFormsEnabled(true);
        goDialogCaller() = nullptr;
        UnloadFormByHwnd(this);
    }
    event->accept();
    // The surrounding frame has to close too, or an empty window would remain. Closing it can send
    // this form a second close event, which finds m_closing set and is just accepted.
    if (QWidget *frame = FormFrame(this); frame != this)
        frame->close();
}

QVariant SI_12::SI_ListInNo(double) {
    return QVariant();
}

// Enter goes from the lot number to ImNumber1[0], then ImNumber1[1], then the grid. From
// ImText1[1] it goes to the breakdown text. A box without a successor keeps the focus.
void SI_12::SI_SetFocus(const QString &controlName, int index, int) {
    QWidget *next = nullptr;
    if (controlName == QStringLiteral("ImText1"))
        next = index == 0 ? ImNumber1[0] : (index + 1 < int(ImText1.size()) ? ImText1[index + 1] : nullptr);
    else if (controlName == QStringLiteral("ImNumber1"))
        next = index == 1 ? static_cast<QWidget *>(vaSpread2)
                          : (index + 1 < int(ImNumber1.size()) ? ImNumber1[index + 1] : nullptr);
    if (next)
        next->setFocus();
}

QString SI_12::Get_Joken(int row) const {
    // The prefix selects the free function; without it the method would call itself.
    return doza::Get_Joken(row);
}

// Uses the same indexes as SI_11, but index 2 names SI_YOU_2.MDB here and SI_YOU_1.MDB there.
// Other indexes clear the path.
void SI_12::mst_name(int index) {
    switch (index) {
    case 0:
        m_masterPath = LotFilePath(QStringLiteral("SI_04.MDB"));
        break;
    case 2:
        m_masterPath = LotFilePath(QStringLiteral("SI_YOU_2.MDB"));
        break;
    case 102:
        m_masterPath = LotMasterPath(2);
        break;
    default:
        m_masterPath.clear();
    }
}

// The factory hands out a new form without a parent. Disp depends on that to place it in the work
// area, and the form frees itself when closed.
void RegisterSI_12() {
    RegisterFormFactory(kFormName, [] { return new SI_12; });
}

} // namespace doza

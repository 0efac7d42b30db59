/*
 * Builds the cover sheet form, with the common inputs in the upper pane of a splitter and the list
 * in the lower one, and keeps both on the record m_sheet. Change handlers carry typing into the
 * record, while syncToRecord and syncFromRecord move all inputs at once. m_syncing silences the
 * handlers while the form writes its own widgets. Disp lays the form out before it opens the
 * record, and closeEvent brings the widgets' values into the record before it saves.
 */
#include "reports/appraisal/ui/SI_10.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "shell/ScreenSwitcher.h"
#include "common/IgnoringErrors.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "controls/WindowPos.h"
#include "grid/ui/SpreadWidget.h"
#include "settings/SettingsLoader.h"
#include "controls/TextArea.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_10");

constexpr ToolDef kTools[] = {
    {"ID_設定事項", "設定事項"}, {"ID_印刷", "評価書印刷"},   {"ID_別紙入力", "別紙入力"},
    {"ID_戻る", "戻る"},         {"ID_標準表示", "標準表示"},
};

bool isMultiLine(int i) {
    return CoverSheet::MultiLineInput(i);
}

// The labels of the inputs wrap at this width, so that the inputs and their copy buttons fit a 1024-pixel screen.
constexpr int kLabelWidth = 190;

QLabel *wrappedLabel(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setFixedWidth(kLabelWidth);
    return label;
}

// The room above and below the copy buttons: the list panel shows their row with it (SelectPanel).
constexpr int kOnPanelMargin = 200 / 15;

// Rows of the list that grow to show the lines of their texts, up to this many.
constexpr int kMostRowLines = 6;
// Rows of the list that stay in sight below the common values, so that the copies can be seen.
constexpr int kGridRowsInSight = 5;

// Where Enter in ImText1(i) moves to: another input, -2 for the "全ON" button, -1 to stay.
int enterTarget(int i) {
    // The moves follow the rows on the panel and not the indices. One chain runs 0, 1, 2, 14, 15,
    // 16 and ends there; the other runs 3, 4, 5, 6, 13 and ends on the button. Inputs 7 to 12 and
    // 17 have no target.
    switch (i) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 2:
        return 14;
    case 3:
        return 4;
    case 4:
        return 5;
    case 5:
        return 6;
    case 6:
        return 13;
    case 13:
        return -2;
    case 14:
        return 15;
    case 15:
        return 16;
    default:
        return -1;
    }
}

// The text boxes take LF as their line break, the record keeps CR LF.
QString toScreenBreaks(const QString &text) {
    QString t = text;
    return t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// Folding CR LF to LF first keeps an existing pair from growing to CR CR LF. "a", CR LF, "b", LF,
// "c" comes out with CR LF in both places, and a second pass changes nothing, which the list's
// Change handler relies on.
QString toRecordBreaks(const QString &text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

const QString kChosenTitle = QStringLiteral("background: rgb(239, 181, 22); color: rgb(48, 2, 3); font-weight: bold;");
const QString kOtherTitle = QStringLiteral("background: rgb(224, 224, 224); color: black; font-weight: normal;");

} // namespace

// Kept under the form's name and not in the object, so that closeEvent can still run it after the
// form has been unloaded.
void SI_10::SetReturnToMenu(std::function<void()> show) {
    ReturnToMenu(kFormName) = std::move(show);
}

SI_10::SI_10(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("評価書表紙"));
    // Has to come before the input method lines, because vaSpread1 is created in it.
    buildControls();
    m_ime.SetContext(vaSpread1);
    m_ime.CloseWhenEntered();
    RegisterLoadedForm(this, kFormName);
}

SI_10::~SI_10() = default;

void SI_10::buildControls() {
    auto *top = new QVBoxLayout(this);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    AddTools(bar, this, kTools, [this](const QString &id) { RunTool(id); });
    top->addWidget(bar);

    auto *tabs = new QHBoxLayout;
    const char *titles[] = {"共通の入力", "個別設定の表"};
    for (int i = 0; i < 2; ++i) {
        TabTitle[i] = new QPushButton(U(titles[i]), this);
        TabTitle[i]->setObjectName(QStringLiteral("TabTitle_%1").arg(i));
        connect(TabTitle[i], &QPushButton::clicked, this, [this, i] { SelectPanel(i); });
        tabs->addWidget(TabTitle[i]);
    }
    tabs->addStretch();
    top->addLayout(tabs);

    SSSplitter1 = new QSplitter(Qt::Vertical, this);
    SSSplitter1->setObjectName(QStringLiteral("SSSplitter1"));
    // Neither pane closes: the grid keeps its rows in sight however tall the common values are.
    SSSplitter1->setChildrenCollapsible(false);
    SSScroll1 = new QScrollArea(SSSplitter1);
    SSScroll1->setObjectName(QStringLiteral("SSScroll1"));
    SSScroll1->setWidgetResizable(true);
    panels[0] = buildCommonPanel();
    SSScroll1->setWidget(panels[0]);
    SSSplitter1->addWidget(SSScroll1);
    panels[1] = buildListPanel();
    SSSplitter1->addWidget(panels[1]);
    top->addWidget(SSSplitter1, 1);
}

// The input goes into column 1 unless a layout is given, which then has to contain the input
// already. The copy button's number is both its key in SSCommand1 and the argument of onCommand; a
// negative number leaves the button out.
void SI_10::addInputRow(QGridLayout *grid, int row, int index, const char *label, int copyButton, QLayout *field) {
    grid->addWidget(wrappedLabel(U(label), panels[0]), row, 0);
    if (field)
        grid->addLayout(field, row, 1);
    else
        grid->addWidget(ImText1[size_t(index)], row, 1);
    if (copyButton >= 0) {
        auto *b = new QPushButton(U("部分コピー"), panels[0]);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(copyButton));
        connect(b, &QPushButton::clicked, this, [this, copyButton] { onCommand(copyButton); });
        SSCommand1[copyButton] = b;
        grid->addWidget(b, row, 2);
    }
}

QWidget *SI_10::buildCommonPanel() {
    // Set before anything else, because addInputRow and buildOnPanel use panels[0] as the parent
    // of their widgets.
    panels[0] = new QWidget;
    panels[0]->setObjectName(QStringLiteral("SSPanelTabTitle_0"));
    // All inputs are made first, in index order, since the rows below place them in another order.
    // Inputs 7 to 12 go into the pattern box, whose layouts take them over as children.
    for (int i = 0; i < CoverSheet::kInputs; ++i) {
        QWidget *w = nullptr;
        if (isMultiLine(i)) {
            auto *e = NewTextArea(panels[0]);
            e->setFixedHeight(i >= 7 && i <= 11 ? 90 : 60);
            connect(e, &QPlainTextEdit::textChanged, this, [this, i] { commonInputChanged(i); });
            w = e;
        } else {
            auto *e = new QLineEdit(panels[0]);
            connect(e, &QLineEdit::textChanged, this, [this, i] { commonInputChanged(i); });
            w = e;
        }
        w->setObjectName(QStringLiteral("ImText1_%1").arg(i));
        // The filter catches Enter in the inputs and hands it to EnterIn.
        w->installEventFilter(this);
        ImText1[size_t(i)] = w;
    }

    auto *layout = new QVBoxLayout(panels[0]);
    auto *grid = new QGridLayout;
    int row = 0;
    addInputRow(grid, row++, 0, "利害関係・縁故関係", 4);
    addInputRow(grid, row++, 1, "鑑定評価を行った日", 5);
    addInputRow(grid, row++, 2, "実地調査日", 6);
    addInputRow(grid, row++, 14, "実地調査を行った不動産鑑定士", 13);
    addInputRow(grid, row++, 15, "立会人の氏名及び職業", 14);
    addInputRow(grid, row++, 16, "実地調査を行った範囲", 15);
    addInputRow(grid, row++, 17, "実地調査の一部を実施できなかった場合にあってはその理由", 16);
    addInputRow(grid, row++, 3, "確認に用いた資料", 7);
    addInputRow(grid, row++, 4, "照合の結果", 8);
    // The number tool sits beside the issue number, not in a column of its own that would widen the panel.
    auto *numberRow = new QHBoxLayout;
    numberRow->addWidget(ImText1[CoverSheet::kIssueNoInput], 1);
    Label_No = new QLabel(panels[0]);
    Label_No->setObjectName(QStringLiteral("Label_No"));
    numberRow->addWidget(Label_No, 1);
    auto *numberFrame = new QGroupBox(U("番号作成ツール"), panels[0]);
    auto *numberLayout = new QHBoxLayout(numberFrame);
    numberLayout->setContentsMargins(4, 2, 4, 2);
    SSCommand1[12] = new QPushButton(U("番号作成"), numberFrame);
    SSCommand1[12]->setObjectName(QStringLiteral("SSCommand1_12"));
    connect(SSCommand1[12], &QPushButton::clicked, this, [this] { onCommand(12); });
    numberLayout->addWidget(SSCommand1[12]);
    numberRow->addWidget(numberFrame);
    addInputRow(grid, row++, CoverSheet::kIssueNoInput, "発行番号", 9, numberRow);
    // The row is not advanced here, so Label_Date goes into the same cell as input 6. Disp_Init
    // shows only one of the two.
    addInputRow(grid, row, 6, "発行年月日", 10);
    Label_Date = new QLabel(panels[0]);
    Label_Date->setObjectName(QStringLiteral("Label_Date"));
    grid->addWidget(Label_Date, row++, 1);
    addInputRow(grid, row++, 13, "評価条件その他の追加文章", 11);
    tokyoNote = new QLabel(U("評価書印刷の画面にて【様式１の不動産鑑定士名は印刷しない(手書きする)】に設定すれば空欄"
                             "になります。"),
                           panels[0]);
    tokyoNote->setWordWrap(true);
    grid->addWidget(tokyoNote, row++, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    // 200 twips below the added conditions: the buttons that copy the values above into the table. The list
    // panel shows only their row, with the same room above and below.
    layout->addSpacing(kOnPanelMargin);
    layout->addWidget(buildOnPanel());
    layout->addSpacing(kOnPanelMargin);

    // The sentence pattern and its texts, once per work file.
    auto *patternBox = new QGroupBox(U("文章パターン"), panels[0]);
    auto *pattern = new QGridLayout(patternBox);
    Combo1 = new QComboBox(patternBox);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->addItems({U("2027標準様式"), U("2027rivuvi様式"), QString()});
    connect(Combo1, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        if (!m_syncing)
            m_sheet.entry.pattern = text;
    });
    Command1_0 = new QPushButton(U("代入"), patternBox);
    Command1_0->setObjectName(QStringLiteral("Command1_0"));
    connect(Command1_0, &QPushButton::clicked, this, [this] {
        // ApplyPattern works on the record, so the typed values go there first. The sync after it
        // overwrites all inputs with the record's values, and a text that had not been carried
        // over would be lost.
        syncToRecord();
        m_sheet.ApplyPattern();
        syncFromRecord();
    });
    Label_Bun = new QLabel(patternBox);
    Label_Bun->setObjectName(QStringLiteral("Label_Bun"));
    Label_Bun->setStyleSheet(QStringLiteral("color: red;"));
    pattern->addWidget(Combo1, 0, 1);
    pattern->addWidget(Command1_0, 0, 2);
    pattern->addWidget(Label_Bun, 0, 3);
    const char *texts[] = {"鑑定評価の依頼目的", "不動産の種別・類型", "価格の種類", "評価条件",
                           "鑑定評価の依頼目的及び条件と価格の種類との関係"};
    for (int i = 0; i < 5; ++i) {
        pattern->addWidget(wrappedLabel(U(texts[i]), patternBox), i + 1, 0);
        // Caption i belongs to input 7 + i, so the fifth caption labels input 11.
        pattern->addWidget(ImText1[size_t(7 + i)], i + 1, 1, 1, 3);
    }
    tokyoFrame = new QGroupBox(U("東京都様式"), patternBox);
    tokyoFrame->setObjectName(U("東京都様式"));
    auto *tokyo = new QHBoxLayout(tokyoFrame);
    Check1 = new QCheckBox(U("評価員番号欄を印刷する"), tokyoFrame);
    Check1->setObjectName(QStringLiteral("Check1"));
    // The toggle is ignored while syncFromRecord sets the box, as that value comes from the record
    // already.
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_syncing)
            m_sheet.entry.printAssessorNo = on;
    });
    tokyo->addWidget(Check1);
    tokyo->addWidget(new QLabel(U("評価員番号"), tokyoFrame));
    tokyo->addWidget(ImText1[12]);
    pattern->addWidget(tokyoFrame, 6, 1, 1, 3);
    pattern->setColumnStretch(1, 1);
    layout->addWidget(patternBox);
    layout->addStretch();
    return panels[0];
}

QWidget *SI_10::buildOnPanel() {
    PnlOn = new QWidget(panels[0]);
    PnlOn->setObjectName(QStringLiteral("PnlOn"));
    auto *on = new QHBoxLayout(PnlOn);
    on->setContentsMargins(0, 0, 0, 0);
    // The order is that of the buttons on the row; the numbers are the command numbers that
    // onCommand receives.
    const std::pair<int, const char *> buttons[] = {
        {1, "全ON"}, {2, "全Off"}, {0, "上記内容全体を個別設定の表(↓)に複写"}, {3, "一覧表表示"}};
    for (const auto &[i, caption] : buttons) {
        auto *b = new QPushButton(U(caption), PnlOn);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        // The copy i = i is needed because a structured binding cannot be captured by its plain
        // name before C++20.
        connect(b, &QPushButton::clicked, this, [this, i = i] { onCommand(i); });
        SSCommand1[i] = b;
        on->addWidget(b);
    }
    SSCommand2 = new QPushButton(U("別紙入力"), PnlOn);
    SSCommand2->setObjectName(QStringLiteral("SSCommand2"));
    connect(SSCommand2, &QPushButton::clicked, this, [this] { RunTool(U("ID_別紙入力")); });
    on->addWidget(SSCommand2);
    on->addStretch();
    return PnlOn;
}

QWidget *SI_10::buildListPanel() {
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("SSPanelTabTitle_1"));
    auto *layout = new QVBoxLayout(panel);
    // The widget only shows the list; the model belongs to m_sheet, so the copy commands and the
    // cells work on the same rows.
    vaSpread1 = new SpreadWidget(panel, &m_sheet.list());
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->installEventFilter(this);
    layout->addWidget(vaSpread1, 1);
    GridModel &g = m_sheet.list();
    // A multi-line cell's editor takes Enter as the move to the next cell, as the one-line cells do.
    connect(&g, &GridModel::EditModeChanged, this, [this](int, int, bool editing) {
        auto *editor = qobject_cast<QPlainTextEdit *>(vaSpread1->activeEditor());
        if (!editing || !editor)
            return;
        editor->installEventFilter(this);
        // The cell keeps its line breaks as CR LF, as the copies write them: the length counts them so.
        if (auto *area = qobject_cast<TextArea *>(editor))
            area->setLimit(area->limit(), true);
    });
    connect(&g, &GridModel::Change, this, [this](int col, int row) {
        GridModel &list = m_sheet.list();
        if (list.TypeEditMultiLine(col, row)) {
            const QString text = list.GetText(col, row);
            // Written back only when the breaks differ. The corrected text passes the test
            // unchanged, so a further Change caused by this write ends here.
            if (toRecordBreaks(text) != text)
                list.SetText(col, row, toRecordBreaks(text));
        }
    });
    // Model rows count from 0 and list rows from 1, so model row 0 is fitted as list row 1.
    connect(&g, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &from, const QModelIndex &to) { fitRowHeights(from.row() + 1, to.row() + 1); });
    connect(&g, &QAbstractItemModel::modelReset, this, [this] { fitRowHeights(1, m_sheet.list().MaxRows()); });
    connect(&g, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { fitRowHeights(first + 1, last + 1); });
    connect(&g, &GridModel::columnWidthChanged, this, [this] { fitRowHeights(1, m_sheet.list().MaxRows()); });

    Menu01 = new QMenu(this);
    Menu01->setObjectName(QStringLiteral("Menu01"));
    Menu_Copy = Menu01->addAction(U("コピー"));
    Menu_Paste = Menu01->addAction(U("コピーした内容を貼り付け"));
    Menu_Clear = Menu01->addAction(U("クリア"));
    Menu_Copy->setObjectName(QStringLiteral("Menu_Copy"));
    Menu_Paste->setObjectName(QStringLiteral("Menu_Paste"));
    Menu_Clear->setObjectName(QStringLiteral("Menu_Clear"));
    connect(Menu_Copy, &QAction::triggered, this, [this] { gridMenu(0); });
    connect(Menu_Paste, &QAction::triggered, this, [this] { gridMenu(1); });
    connect(Menu_Clear, &QAction::triggered, this, [this] { gridMenu(2); });
    // The menu opens on data rows from column 5 on; the header row and the first four columns have
    // none.
    connect(vaSpread1, &SpreadWidget::RightClick, this, [this](int col, int row, const QPoint &at) {
        if (col >= 5 && row >= 1)
            Menu01->popup(at);
    });
    return panel;
}

// The id serves as the action's object name. Disp_Init uses the result directly, so an id passed
// in has to be one of kTools.
QAction *SI_10::tool(const QString &toolId) const {
    return findChild<QAction *>(toolId);
}

// A text longer than the list column it is copied into is refused as it is typed: the save would fail whole.
void SI_10::commonInputChanged(int index) {
    if (m_syncing)
        return;
    const QString text = inputText(index);
    // Only a text that has grown is tested, so one that is already too long can still be
    // shortened. With room for 50 characters, a stored text of 60 can be cut to 59, but typing a
    // 61st is undone.
    if (text.size() > m_sheet.input(index).size() && !m_sheet.InputFits(index, text)) {
        // Putting the old text back fires the change signal again; the flag makes that second call
        // return at once.
        m_syncing = true;
        setInputText(index, m_sheet.input(index));
        m_syncing = false;
        return;
    }
    m_sheet.input(index) = text;
}

// Multi-line text is returned with CR LF, so a break counts as two characters in the length tests:
// "a", break, "b" has size 4.
QString SI_10::inputText(int index) const {
    QWidget *w = ImText1[size_t(index)];
    if (auto *e = qobject_cast<QPlainTextEdit *>(w))
        return toRecordBreaks(e->toPlainText());
    return static_cast<QLineEdit *>(w)->text();
}

void SI_10::setInputText(int index, const QString &text) {
    QWidget *w = ImText1[size_t(index)];
    if (auto *e = qobject_cast<QPlainTextEdit *>(w)) {
        // setPlainText moves the cursor to the start and clears the undo history, so an unchanged
        // text is left alone.
        if (inputText(index) != text)
            e->setPlainText(toScreenBreaks(text));
    } else {
        static_cast<QLineEdit *>(w)->setText(text);
    }
}

void SI_10::syncToRecord() {
    for (int i = 0; i < CoverSheet::kInputs; ++i)
        m_sheet.input(i) = inputText(i);
    m_sheet.entry.pattern = Combo1->currentText();
    m_sheet.entry.printAssessorNo = Check1->isChecked();
}

// Sets the flag on entry and clears it at the end, whatever it was before, so a caller that needs
// m_syncing afterwards has to set it again.
void SI_10::syncFromRecord() {
    m_syncing = true;
    for (int i = 0; i < CoverSheet::kInputs; ++i) {
        setInputText(i, m_sheet.input(i));
        ImText1[size_t(i)]->setEnabled(m_sheet.inputEnabled[size_t(i)]);
    }
    Combo1->setCurrentText(m_sheet.entry.pattern);
    Combo1->setEnabled(m_sheet.patternEnabled);
    Check1->setChecked(m_sheet.entry.printAssessorNo);
    tokyoFrame->setVisible(m_sheet.tokyoFrameShown);
    Label_Bun->setText(m_sheet.entry.patternHint);
    Label_Bun->setVisible(m_sheet.entry.patternHintShown);
    m_syncing = false;
}

void SI_10::Disp_Init() {
    // Has to run first: the style, the two issue flags and the enabled states used below are read
    // from m_sheet after it.
    m_sheet.Layout();
    const bool numberHere = m_sheet.issueNoHere;
    const bool dateHere = m_sheet.issueDateHere;
    Label_No->setText(numberHere ? QString() : U("表題入力にて入力した内容に設定"));
    Label_No->setVisible(!numberHere);
    ImText1[CoverSheet::kIssueNoInput]->setVisible(numberHere);
    SSCommand1[9]->setVisible(numberHere);
    // The parent is the group box around the button, so its title disappears with it.
    SSCommand1[12]->parentWidget()->setVisible(numberHere);
    Label_Date->setText(dateHere ? QString() : U("表題入力にて入力した内容に設定"));
    Label_Date->setVisible(!dateHere);
    ImText1[6]->setVisible(dateHere);
    SSCommand1[10]->setVisible(dateHere);

    const bool tokyo = m_sheet.style == 3;
    tokyoNote->setVisible(!tokyo);
    ImText1[CoverSheet::kOtherConditionsInput]->setVisible(!tokyo);
    SSCommand1[11]->setVisible(!tokyo);
    // The 2027 styles print longer condition lines, so their boxes are wider and the added text larger.
    if (m_sheet.style != 7) {
        const bool wide = m_sheet.style == 3 || m_sheet.style == 6;
        // The widths are twips at 15 to the pixel. Styles 3 and 6 give 582 pixels, or 594 for
        // input 11, and the rest give 414; style 7 skips this block and keeps the widths it has.
        for (int i : {7, 8, 9, 10, 11, 13})
            ImText1[size_t(i)]->setMinimumWidth((wide ? (i == 11 ? 8910 : 8730) : 6210) / 15);
        QFont font = ImText1[CoverSheet::kOtherConditionsInput]->font();
        font.setPointSize(wide ? 10 : 8);
        ImText1[CoverSheet::kOtherConditionsInput]->setFont(font);
    }

    // Commands whose screens this build has.
    tool(U("ID_印刷"))->setEnabled(ScreenAvailable(QStringLiteral("SI_prn_01")));
    // The same answer drives the toolbar entry and the button beside the list commands, which run
    // the same tool.
    const bool sheetThere = ScreenAvailable(QStringLiteral("SI_10_BESSI"));
    tool(U("ID_別紙入力"))->setEnabled(sheetThere);
    SSCommand2->setEnabled(sheetThere);
    SSCommand1[12]->setEnabled(ScreenAvailable(QStringLiteral("FrmNo")));
    keepGridRowsInSight();
    // Comes last, as it also applies the enabled states and the visibility of the Tokyo frame to
    // the widgets.
    syncFromRecord();
}

void SI_10::keepGridRowsInSight() {
    // Everything in the grid's height that is not a row: the header, a horizontal scroll bar and
    // the frame at top and bottom. With default rows of 20 pixels the minimum is this sum plus
    // 100, and the splitter cannot go below it because its panes do not collapse.
    const int chrome = vaSpread1->horizontalHeader()->sizeHint().height() +
                       vaSpread1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vaSpread1) +
                       2 * vaSpread1->frameWidth();
    vaSpread1->setMinimumHeight(chrome + kGridRowsInSight * vaSpread1->verticalHeader()->defaultSectionSize());
}

// Each row as tall as the most lines of its texts, as the cells draw them (multi-line cells wrap at their width).
void SI_10::fitRowHeights(int first, int last) {
    GridModel &g = m_sheet.list();
    const QFontMetrics metrics(vaSpread1->font());
    const int plain = SpreadWidget::HeightToPixels(g.RowHeight(kGridAll));
    // The cap is six lines plus 4 pixels of padding. With a line spacing of 15 that is 94 pixels,
    // which the conversion below turns into 70.5 points.
    const int most = kMostRowLines * metrics.lineSpacing() + 4;
    // The range is cut to the existing data rows, so an empty list leaves the loop without a pass.
    for (int row = std::max(first, 1); row <= std::min(last, g.MaxRows()); ++row) {
        int pixels = plain;
        for (int col = ReportCoverEntry::kFirstConditionCol; col <= g.MaxCols(); ++col) {
            const QString text = g.GetText(col, row);
            if (text.isEmpty() || g.ColHidden(col))
                continue;
            const int width = SpreadWidget::WidthToPixels(g.ColWidth(col)) - 4;
            // Without the wrap flag a one-line cell is measured as a single line however narrow
            // its column is.
            const int flags = g.TypeEditMultiLine(col, row) ? int(Qt::TextWordWrap) : 0;
            pixels = std::max(pixels, metrics.boundingRect(QRect(0, 0, std::max(width, 1), most), flags, text).height() + 4);
        }
        const double points = std::min(pixels, most) * 72.0 / 96.0;
        // A row that needs no more than the default takes the list's default height again, so it
        // shrinks back when its long text is cleared. A height is set only where it differs from
        // the present one.
        if (pixels <= plain ? g.RowHeight(row) != g.RowHeight(kGridAll) : g.RowHeight(row) != points)
            g.SetRowHeight(row, pixels <= plain ? g.RowHeight(kGridAll) : points);
    }
}

void SI_10::Disp(const QString &, double, double) {
    // The settings are read before the layout, and an error in reading them does not stop the form
    // from opening.
    ignoringErrors([] { LoadSettings(); });
    Disp_Init();
    // Only a form without a parent is added to the main window, so a second Disp does not wrap it
    // again.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->showMaximized();
    SelectPanel(0);
    m_sheet.Open();
    // The sync at the end of Disp_Init ran before Open, so the inputs need a second one to show
    // the opened values.
    syncFromRecord();
    show();
}

void SI_10::SelectPanel(int n) {
    m_panel = n;
    for (int i = 0; i < 2; ++i)
        TabTitle[i]->setStyleSheet(i == n ? kChosenTitle : kOtherTitle);
    ignoringErrors([&] {
        // Panel 0 takes the upper pane; panel 1 leaves it only the row of the "全ON"/"全Off" buttons.
        const int margin = 200 / 15;
        const int total = SSSplitter1->height();
        // Panel 0 asks for the full height of the common inputs. For panel 1, a button row of 25
        // pixels gives 25 + 2 x 13 = 51. The lower pane is asked for at least 100 pixels, even
        // when the upper one wants the whole height.
        const int upper = n == 0 ? panels[0]->sizeHint().height() + margin : PnlOn->height() + 2 * margin;
        SSSplitter1->setSizes({upper, std::max(total - upper, 100)});
        // Scrolls so that the button row sits one margin below the top edge, which fits it exactly
        // into the height set above.
        SSScroll1->verticalScrollBar()->setValue(n == 0 ? 0 : PnlOn->y() - margin);
    });
}

// Moves the focus, then takes over the input that was left. The assessor number is normalised on
// every Enter, whichever input it came from, and its text is written back under m_syncing so that
// the change handler does not run on it.
void SI_10::EnterIn(int index) {
    const int target = enterTarget(index);
    if (target >= 0)
        SetFocusPair(this, ImText1[size_t(target)]);
    else if (target == -2)
        SetFocusPair(this, SSCommand1[1]);
    m_sheet.input(index) = inputText(index);
    m_sheet.input(CoverSheet::kAssessorNoInput) = inputText(CoverSheet::kAssessorNoInput);
    m_sheet.NormaliseAssessorNo();
    m_syncing = true;
    setInputText(CoverSheet::kAssessorNoInput, m_sheet.input(CoverSheet::kAssessorNoInput));
    m_syncing = false;
}

bool SI_10::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The filter stays on an editor for as long as it lives, so the test is on the editor that
        // is active now.
        if (enter && watched == vaSpread1->activeEditor()) {
            auto *editor = static_cast<QWidget *>(watched);
            if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) {
                if (auto *area = qobject_cast<TextArea *>(editor))
                    area->insertAsUser(QStringLiteral("\n"));
                // The key is consumed here, so the editor does not add a second break of its own.
                return true;
            }
            // As the delegate ends a one-line cell's edit: the text is kept and the grid moves as Enter does.
            QAbstractItemDelegate *delegate = vaSpread1->itemDelegate();
            // The commit has to come first, because closeEditor takes the editor away together
            // with any text not yet written to the list.
            Q_EMIT delegate->commitData(editor);
            Q_EMIT delegate->closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
            return true;
        }
        for (int i = 0; enter && i < CoverSheet::kInputs; ++i) {
            if (watched != ImText1[size_t(i)])
                continue;
            // Multi-line inputs that Enter does not leave, and Shift or Ctrl+Enter anywhere, break the line.
            const bool lineBreak = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
            // Returning false lets the text box handle the key itself and insert the break.
            if (isMultiLine(i) && (enterTarget(i) == -1 || lineBreak))
                return false;
            // A one-line input comes here with Shift or Ctrl held as well, since the test above
            // applies to multi-line inputs only.
            EnterIn(i);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SI_10::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // The splitter position and the first focus are set on the first show only; later shows keep
    // what the user has changed.
    if (m_activated)
        return;
    m_activated = true;
    ignoringErrors([&] { RestoreSplitterWidth(this, SSSplitter1, 2, 0); });
    SetFocusPair(this, ImText1[0]);
}

void SI_10::closeEvent(QCloseEvent *event) {
    // A further close event is accepted without saving again.
    if (m_closed) {
        event->accept();
        return;
    }
    m_closed = true;
    // The saves below work on the record, so the widgets' values have to be in it first. The steps
    // wrapped in ignoringErrors do not stop one another: a failure to store the column widths
    // still lets the common values be written.
    syncToRecord();
    ignoringErrors([&] { m_sheet.SaveColumns(); });
    ignoringErrors([&] { SaveSplitterWidth(this, SSSplitter1, 2, 0); });
    m_ime.ReleaseContext();
    ignoringErrors([&] { m_sheet.WriteCommonValues(); });
    // Copied into a local because it is needed again after UnloadClosingForm, when the form's
    // members should no longer be relied on.
    const bool toMenu = m_returnToMenu;
    if (toMenu)
        m_sheet.Save();
    UnloadClosingForm(this, event);
    if (toMenu)
        RunReturnToMenu(kFormName);
}

void RegisterSI_10() {
    // Each call of the factory makes a new form without a parent; Disp later gives it its place in
    // the main window.
    RegisterFormFactory(kFormName, [] { return new SI_10; });
}

} // namespace doza

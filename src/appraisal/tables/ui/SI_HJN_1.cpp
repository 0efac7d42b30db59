/*
 * Edits one comparison table: four key texts, two numbers that look up key texts, three option
 * groups and a grid. The data lives in m_editor.table; typing writes into it at once, refresh
 * copies it back to the inputs, and the grid widget works directly on the table's own model.
 * loadInputs settles a changed key, from Enter, from a list pick, or from going into the grid or
 * the options. One floating list, List1, serves all inputs and the grid's titles, with listMode
 * telling what it shows. Prepare must run before the dialog is shown, and finish settles and
 * closes the editor once.
 */
#include "appraisal/tables/ui/SI_HJN_1.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <cstring>

#include "storage/ComparisonTableDbs.h"
#include "controls/InputLimit.h"
#include "shell/LotCallUp.h"
#include "appraisal/tables/ComparisonTableCalc.h"
#include "appraisal/tables/ComparisonTableStore.h"
#include "appraisal/tables/ComparisonTableTitles.h"
#include "appraisal/tables/ui/SI_HJN_2.h"
#include "appraisal/tables/ui/SI_HJN_G.h"
#include "common/Paths.h"
#include "common/PickList.h"
// gszCallerName, set before the exchange wizard opens.
#include "cases/calc/JitenPeriod.h"
#include "common/CaseDbLocation.h"
#include "controls/FloatingListGuard.h"
#include "controls/FormHelpers.h"
#include "controls/ListHelpers.h"
#include "controls/ListPlacement.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/ListKeepers.h"
#include "settings/ui/ListEmptyHint.h"

namespace doza {

namespace {

struct Tool {
    const char *id;
    const char *caption;
    const char *menu;  // the menu bar's menu
    const char *group; // the menu's heading over the command, nullptr: none
};
// Commands whose screens are not registered (restores, the exchange wizard) stay disabled.
constexpr Tool kTools[] = {
    {"ID_データ授受", "データ授受...", "ﾌｧｲﾙ(&F)", nullptr},
    {"ID_戻る", "戻る", "ﾌｧｲﾙ(&F)", nullptr},
    {"ID_画面クリア", "画面クリア", "編集(&E)", nullptr},
    {"ID_表クリア", "表クリア", "編集(&E)", nullptr},
    {"ID_行挿入", "行挿入", "編集(&E)", nullptr},
    {"ID_行削除", "行削除", "編集(&E)", nullptr},
    {"ID_データ復元", "固定ﾌｧｲﾙ復元", "データ(&D)", "固定形式"},
    {"ID_旧型式データ復元", "旧形式固定ﾌｧｲﾙ復元", "データ(&D)", "固定形式"},
    {"ID_鑑定比準計算ＦＤ復元", "鑑定比準計算ﾌｧｲﾙ復元", "データ(&D)", "鑑定形式"},
    {"ID_旧型式鑑定比準計算ＦＤ復元", "旧形式鑑定比準計算ﾌｧｲﾙ復元", "データ(&D)", "鑑定形式"},
};
// Each id here must also stand in kTools, since the toolbar takes its actions from the map filled
// from that table.
constexpr const char *kToolbar[] = {"ID_戻る",       "ID_画面クリア",          "ID_行挿入",    "ID_行削除",
                                    "ID_表クリア",   "ID_データ復元",          "ID_鑑定比準計算ＦＤ復元",
                                    "ID_データ授受"};
// These commands are handled inside this editor, so they are enabled without asking for a
// registered form.
constexpr const char *kBuiltTools[] = {"ID_戻る", "ID_画面クリア", "ID_表クリア", "ID_行挿入", "ID_行削除"};

constexpr const char *kTextLabels[] = {"用途区域", "条　　件", "項 目 名", "比準表名"};
constexpr const char *kKeyButtons[] = {"抽出", "前", "次", "保存"};
constexpr const char *kCategories[] = {"文字", "数値(未満)"};
constexpr const char *kDigits[] = {"整数", "小数１位", "小数２位"};
// The position gives the option number, counted from 1: 四捨五入 stands third and is option 3.
// Reordering the captions would change what a stored option means.
constexpr const char *kRoundings[] = {"切り捨て", "切り上げ", "四捨五入", "丸め計算", "切り捨て(int)", "切り上げ(int)"};
constexpr const char *kCommands[] = {"行ﾀｲﾄﾙ設定    (入力項目)", "基準を　対象へ　格差反転", "ｸﾞﾗﾌ",
                                     "対象を　基準へ　格差反転", "[積]の比準表再計算",       "[差]の比準表再計算"};

// Builds one button per caption and stores them from index 1, so an index equals the option number
// used by HijunTable. The buttons array needs N + 1 places, and place 0 is not written. For two
// captions, places 1 and 2 are filled.
template <size_t N>
QGroupBox *OptionFrame(QWidget *parent, const char *title, const char *const (&captions)[N], QRadioButton **buttons,
                       const char *name) {
    auto *frame = new QGroupBox(QString::fromUtf8(title), parent);
    auto *layout = new QHBoxLayout(frame);
    for (size_t i = 0; i < N; ++i) {
        buttons[i + 1] = new QRadioButton(QString::fromUtf8(captions[i]), frame);
        buttons[i + 1]->setObjectName(QStringLiteral("%1_%2").arg(QString::fromUtf8(name)).arg(i + 1));
        layout->addWidget(buttons[i + 1]);
    }
    return frame;
}

} // namespace

SI_HJN_1::SI_HJN_1(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SI_HJN_1"));
    setWindowTitle(U("比準表作成"));
    resize(TwipsToPixels(15000), TwipsToPixels(10000));
    auto *root = new QVBoxLayout(this);

    auto *menus = new QMenuBar(this);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    std::map<QString, QMenu *> menuOf;
    for (const char *m : {"ﾌｧｲﾙ(&F)", "編集(&E)", "データ(&D)"})
        menuOf[U(m)] = menus->addMenu(U(m));
    const char *group = nullptr;
    for (const Tool &t : kTools) {
        auto *action = new QAction(U(t.caption), this);
        const QString id = U(t.id);
        action->setObjectName(id);
        // Checked once, while the dialog is built: forms registered later do not enable their
        // command in an existing editor.
        action->setEnabled(
            std::any_of(std::begin(kBuiltTools), std::end(kBuiltTools), [&](const char *b) { return id == U(b); }) ||
            (id == U("ID_データ授受") && HasFormFactory(U("SI_WizHijun"))) ||
            (id == U("ID_データ復元") && HasFormFactory(U("SI_TXT_REST_Zip"))) ||
            (id == U("ID_旧型式データ復元") && HasFormFactory(U("SI_TXT_REST"))) ||
            (id == U("ID_鑑定比準計算ＦＤ復元") && HasFormFactory(U("KAN_HI_TXT_REST_Zip"))) ||
            (id == U("ID_旧型式鑑定比準計算ＦＤ復元") && HasFormFactory(U("KAN_HI_TXT_REST"))));
        connect(action, &QAction::triggered, this, [this, id] { RunGuarded([&] { ToolCommand(id); }); });
        // A heading is added only where the group changes from the previous entry, so commands
        // under one heading must stand next to each other in kTools. Four grouped entries in two
        // runs give two headings.
        if (t.group && (!group || std::strcmp(group, t.group) != 0))
            menuOf[U(t.menu)]->addSection(U(t.group));
        group = t.group;
        menuOf[U(t.menu)]->addAction(action);
        m_tools[id] = action;
    }
    for (const char *id : kToolbar)
        bar->addAction(m_tools[U(id)]);
    root->setMenuBar(menus);
    root->addWidget(bar);

    auto *keys = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        ImText1[i] = new QLineEdit(this);
        ImText1[i]->setObjectName(QStringLiteral("ImText1_%1").arg(i));
        keys->addWidget(new QLabel(U(kTextLabels[i]), this), i, 0);
        keys->addWidget(ImText1[i], i, 2);
        // The caption stands in the first column, across the code box's column from the text.
        ImText1[i]->setToolTip(U(kTextLabels[i]).remove(QChar(0x3000)).remove(QLatin1Char(' ')));
        ImText1[i]->installEventFilter(this);
        // The key parts take what the table's fields hold.
        static const char *const kFields[] = {"用途区域", "条件", "項目名", "比準表名"};
        LimitTextInput(ImText1[i], {ComparisonTableTextSize(U(kFields[i])), 0});
        // textEdited fires for the user's typing but not for setText, so refresh can fill the
        // input without writing back into the table.
        connect(ImText1[i], &QLineEdit::textEdited, this,
                [this, i](const QString &t) { m_editor.table.ImText1[i] = t; });
        connect(ImText1[i], &QLineEdit::returnPressed, this, [this, i] { RunGuarded([&] { textEntered(i); }); });
    }
    for (int i = 0; i < 2; ++i) {
        ImNumber1[i] = new QLineEdit(this);
        ImNumber1[i]->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        ImNumber1[i]->setAlignment(Qt::AlignRight);
        keys->addWidget(ImNumber1[i], i, 1);
        ImNumber1[i]->installEventFilter(this);
        // The table follows each keystroke. By the time Enter is pressed it already holds the new
        // number, which is why numberEntered compares with m_numberOnFocus instead.
        connect(ImNumber1[i], &QLineEdit::textEdited, this,
                [this, i](const QString &t) { m_editor.table.ImNumber1[i] = Val(t); });
        connect(ImNumber1[i], &QLineEdit::returnPressed, this, [this, i] { RunGuarded([&] { numberEntered(i); }); });
    }
    for (int i = 0; i < 4; ++i) {
        CSCmdBtn1[i] = new QPushButton(U(kKeyButtons[i]), this);
        CSCmdBtn1[i]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        keys->addWidget(CSCmdBtn1[i], 4, i);
    }
    // 抽出 saves the shown table and opens the table list over this editor.
    CSCmdBtn1[0]->setEnabled(HasFormFactory(QStringLiteral("SI_HJN_0")));
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] {
        hideList();
        RunGuarded([&] {
            m_editor.Save();
            // The list form looks here for its editor when it prepares itself, so this must be set
            // before the form is opened.
            goDialogCaller() = this;
            DispFormByName(QStringLiteral("SI_HJN_0"));
            goDialogCaller() = nullptr;
            refresh();
        });
        // Repeated outside the guarded block, so the caller is cleared even when saving or opening
        // the list breaks off before the inner reset.
        goDialogCaller() = nullptr;
    });
    // Step -1 belongs to button 1 (前) and step 1 to button 2 (次).
    for (int step : {-1, 1})
        connect(CSCmdBtn1[step < 0 ? 1 : 2], &QPushButton::clicked, this, [this, step] {
            hideList();
            RunGuarded([&] {
                m_editor.Step(step);
                refresh();
            });
        });
    connect(CSCmdBtn1[3], &QPushButton::clicked, this, [this] {
        hideList();
        RunGuarded([&] {
            m_editor.SaveShown();
            refresh();
        });
    });
    root->addLayout(keys);

    auto *options = new QHBoxLayout;
    options->addWidget(OptionFrame(this, "ｶﾃｺﾞﾘｰﾀｲﾌﾟ", kCategories, Option2, "Option2"));
    options->addWidget(OptionFrame(this, "表示桁数", kDigits, Option3, "Option3"));
    options->addWidget(OptionFrame(this, "端数処理", kRoundings, Option4, "Option4"));
    root->addLayout(options);
    const std::pair<HijunTable::Group, QRadioButton **> groups[] = {
        {HijunTable::Option2, Option2}, {HijunTable::Option3, Option3}, {HijunTable::Option4, Option4}};
    for (const auto &[group, buttons] : groups)
        for (int i = 1; i <= HijunTable::OptionCount(group); ++i)
            connect(buttons[i], &QRadioButton::clicked, this, [this, group = group, i] {
                hideList();
                // A key typed without Enter is settled first, as going into the table settles it: the option is
                // for the table of that key, and the shown one is saved as it was.
                if (m_editor.InputKeyChanged())
                    RunGuarded([&] { loadInputs(); });
                // Must follow the load: loading the table of a newly typed key could otherwise
                // replace the option just chosen.
                m_editor.table.SelectOption(group, i);
                refresh();
            });

    auto *commands = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        Command1[i] = new QPushButton(U(kCommands[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        commands->addWidget(Command1[i]);
    }
    connect(Command1[0], &QPushButton::clicked, this, [this] { Dsp_SI_HJN_2(); });
    connect(Command1[2], &QPushButton::clicked, this, [this] {
        hideList();
        SI_HJN_G graph(m_editor.table, this);
        graph.exec();
    });
    connect(Command1[1], &QPushButton::clicked, this, [this] { Calc_HANTEN(m_editor.table, 1); });
    connect(Command1[3], &QPushButton::clicked, this, [this] { Calc_HANTEN(m_editor.table, 2); });
    connect(Command1[4], &QPushButton::clicked, this, [this] { Calc_HJN(m_editor.table); });
    connect(Command1[5], &QPushButton::clicked, this, [this] { Calc_HJN2(m_editor.table); });
    // pressed comes before clicked, so the floating list is gone before the command itself runs.
    for (QPushButton *b : Command1)
        connect(b, &QPushButton::pressed, this, [this] { hideList(); });
    Check1 = new QCheckBox(U("範囲指定編集モード"), this);
    Check1->setObjectName(QStringLiteral("Check1_1"));
    commands->addWidget(Check1);
    root->addLayout(commands);

    auto *corner = new QLabel(U("対　象　地　(事例等)　／　基　準　地(標準宅地)"), this);
    root->addWidget(corner);
    // The widget shows the table's own grid model, so changes to cells need no refresh; refresh
    // deals only with the inputs and option buttons.
    SS1 = new SpreadWidget(this, &m_editor.table.SS1());
    // The differences and the matrix are saved as numbers: letters are refused where they would be stored as 0.
    m_editor.table.SS1().SetTypeEditCharSet(GridBlock(2, kGridAll, m_editor.table.SS1().MaxCols(), kGridAll), 3);
    SS1->setObjectName(QStringLiteral("SS1_1"));
    root->addWidget(SS1, 1);
    // Going into the table settles a key typed without Enter, as Enter in 項目名 does.
    SS1->installEventFilter(this);
    // The frozen part is a view of its own and receives its own focus events, so it needs the
    // filter as well.
    SS1->frozenView()->installEventFilter(this);
    // Ticked: blocks of cells can be selected, a cell is edited on a key or a double click. Cleared: one cell at
    // a time, each entered straight into editing.
    connect(Check1, &QCheckBox::toggled, this, [this](bool ranges) {
        for (QTableView *view : {static_cast<QTableView *>(SS1), SS1->frozenView()}) {
            view->setSelectionMode(ranges ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
            view->setEditTriggers(ranges ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                               QAbstractItemView::AnyKeyPressed
                                         : QAbstractItemView::AllEditTriggers);
        }
    });
    // Column 1 holds the row titles. After a change there, Set_Midasi is run for that row.
    connect(&m_editor.table.SS1(), &GridModel::Change, this, [this](int col, int row) {
        if (col == 1)
            Set_Midasi(m_editor.table, row);
    });
    connect(&m_editor.table.SS1(), &GridModel::activeCellChanged, this,
            [this](int col, int row) { gridCellEntered(col, row); });

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setStyleSheet(QStringLiteral("background-color: #008080; color: white;"));
    List1->hide();
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { RunGuarded([&] { listChosen(List1->row(item)); }); });
    // Esc closes the list, not the editor; the list gives way to whatever the user turns to.
    m_listGuard = new FloatingListGuard(List1, [this] { hideList(); });
}

QAction *SI_HJN_1::tool(const QString &id) const {
    // An unknown id gives nullptr; using find keeps the lookup from adding an empty entry to the
    // map.
    const auto it = m_tools.find(id);
    return it == m_tools.end() ? nullptr : it->second;
}

// Sets the editor up for one showing and may run again on the same object. Open comes before the
// caption, the locked state and the inputs are read, because all of them are taken from the
// editor.
void SI_HJN_1::Prepare(const HjnCellHeadings &cell) {
    // Lets finish do its work again for this showing.
    m_closed = false;
    m_ime.SetContext(SS1);
    m_ime.CloseWhenEntered();
    m_editor.Open(cell);
    setWindowTitle(m_editor.caption);
    // A locked editor keeps its key: the key inputs and the buttons that move to another table
    // (抽出, 前, 次) are disabled.
    for (QLineEdit *e : ImText1)
        e->setEnabled(!m_editor.locked);
    for (QLineEdit *e : ImNumber1)
        e->setEnabled(!m_editor.locked);
    CSCmdBtn1[0]->setEnabled(!m_editor.locked && HasFormFactory(QStringLiteral("SI_HJN_0")));
    CSCmdBtn1[1]->setEnabled(!m_editor.locked);
    CSCmdBtn1[2]->setEnabled(!m_editor.locked);
    // Row 0 fails the row test in gridCellEntered, so no title list is opened by this. A cell
    // asked for by the caller is selected later, in showEvent.
    m_editor.table.SS1().SetActiveCell(0, 0);
    // On a box that was clear this fires toggled, which is what puts both grid views into range
    // selection.
    Check1->setChecked(true);
    hideList();
    refresh();
}

// args[0] is skipped; args[1] to args[4] fill row title, column title, row value and column value.
// Missing ones stay empty: with three arguments only the two titles are set.
void SI_HJN_1::Disp(const QVariantList &args) {
    HjnCellHeadings cell;
    QString *parts[] = {&cell.rowTitle, &cell.colTitle, &cell.rowValue, &cell.colValue};
    for (int i = 0; i < 4; ++i)
        if (i + 1 < args.size())
            *parts[i] = args[i + 1].toString();
    Prepare(cell);
    exec();
}

// Moves to the cell the caller named, once the dialog is on screen. Without headings the focus is
// left alone.
void SI_HJN_1::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (m_editor.headings.IsEmpty())
        return;
    const auto [col, row] = m_editor.LocateHjnCell(m_editor.headings);
    // Emptied after use, so that a later show event does not pull the user back to the same cell.
    m_editor.headings = {};
    hideList();
    SS1->setFocus();
    m_editor.table.SS1().SetActiveCell(col, row);
}

// Copies the table's key, numbers and options into the widgets. It has to follow whatever replaces
// or changes these in the table, as they are not watched.
void SI_HJN_1::refresh() {
    ++m_filling;
    HijunTable &t = m_editor.table;
    for (int i = 0; i < 4; ++i)
        ImText1[i]->setText(t.ImText1[i]);
    for (int i = 0; i < 2; ++i)
        ImNumber1[i]->setText(CStr(t.ImNumber1[i]));
    const std::pair<HijunTable::Group, QRadioButton **> groups[] = {
        {HijunTable::Option2, Option2}, {HijunTable::Option3, Option3}, {HijunTable::Option4, Option4}};
    for (const auto &[group, buttons] : groups)
        for (int i = 1; i <= HijunTable::OptionCount(group); ++i) {
            // Qt does not let the checked button of an exclusive group be unchecked by itself.
            // With exclusivity off each button follows the table, and an option outside the range
            // leaves the whole group clear.
            buttons[i]->setAutoExclusive(false);
            buttons[i]->setChecked(t.Option(group) == i);
            buttons[i]->setAutoExclusive(true);
        }
    --m_filling;
}

// Lets the editor act on the key now in the table and then shows the result. The list is closed
// first, since its rows may belong to the previous key.
void SI_HJN_1::loadInputs() {
    hideList();
    m_editor.LoadInputs();
    refresh();
}

// Handles Enter in a key text. The focus moves before the load, so a list that the next input
// opens on being entered is closed again by loadInputs.
void SI_HJN_1::textEntered(int input) {
    // 用途区域 → 比準表名 → 条件番号, 条件 → 項目名 → the grid.
    switch (input) {
    case 0:
        ImText1[3]->setFocus();
        break;
    case 3:
        ImNumber1[1]->setFocus();
        break;
    case 1:
        ImText1[2]->setFocus();
        break;
    default:
        hideList();
        SS1->setFocus();
        break;
    }
    loadInputs();
}

// Handles Enter in a number input. A changed district number looks up its name and loads the table
// for the new key; a changed condition number only fills in the condition's name, and no table is
// loaded yet.
void SI_HJN_1::numberEntered(int input) {
    HijunTable &t = m_editor.table;
    const double value = Val(ImNumber1[input]->text());
    t.ImNumber1[input] = value;
    // Compared with the value the input had on entry. Enter on an unchanged number therefore does
    // not replace a name typed by hand.
    if (value != m_numberOnFocus[input]) {
        // Stored before the lookup, so a second Enter on the same number does not repeat it.
        m_numberOnFocus[input] = value;
        if (input == 0) {
            t.ImText1[0] = LotMaster_Lookup(LotMasterPath(2), value);
            loadInputs();
        } else {
            t.ImText1[1] = HjnEditor::ConditionName(value);
            refresh();
        }
    }
    // A number other than 0 has supplied the name, so the name input is skipped: 3 in the district
    // number leads to 比準表名. With 0 the focus goes to the text itself, to be typed.
    if (input == 0)
        (value != 0 ? ImText1[3] : ImText1[0])->setFocus();
    else
        (value != 0 ? ImText1[2] : ImText1[1])->setFocus();
}

// Serves the key inputs and both grid views. Entering the grid settles a changed key, entering an
// input opens its list, and key presses are offered to the open list and to the number inputs
// before the input sees them.
bool SI_HJN_1::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn && (watched == SS1 || watched == SS1->frozenView())) {
        // The load is put off to the event loop, so it does not run in the middle of the focus
        // change.
        if (!m_closed && m_editor.InputKeyChanged())
            QTimer::singleShot(0, this, [this] {
                // Checked again because the dialog may have closed, or another path such as
                // textEntered may have loaded the key, before the timer fired.
                if (!m_closed && m_editor.InputKeyChanged())
                    RunGuarded([&] { loadInputs(); });
            });
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusIn) {
        hideList();
        // Notes the number at entry; numberEntered uses it to tell whether the value was changed.
        for (int i = 0; i < 2; ++i)
            if (watched == ImNumber1[i])
                m_numberOnFocus[i] = m_editor.table.ImNumber1[i];
        // The focus the window hands back on opening or on its return from another window opens no list: the
        // list would cover the key inputs and 保存 before the user has gone into an input.
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason)
            return QDialog::eventFilter(watched, event);
        // A damaged database leaves the list hidden behind the error box.
        RunGuarded([&] {
            if (watched == ImNumber1[0] || watched == ImText1[0])
                showList(0, static_cast<QWidget *>(watched));
            else if (watched == ImNumber1[1])
                showList(1, ImNumber1[1]);
            else if (watched == ImText1[2])
                showList(2, ImText1[2]);
            else if (watched == ImText1[3])
                showList(3, ImText1[3]);
        });
    }
    if (event->type() == QEvent::KeyPress && watched == m_listInput && List1->isVisible()) {
        // A row the user selected in the list is taken by Enter as by a double click.
        const int key = static_cast<QKeyEvent *>(event)->key();
        const QListWidgetItem *item = List1->currentItem();
        // A row that is merely current is not enough. Unless it is selected, Enter goes on to the
        // input and confirms what was typed there.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && item && item->isSelected()) {
            const int row = List1->row(item);
            RunGuarded([&] { listChosen(row); });
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress)
        for (int i = 0; i < 2; ++i)
            if (watched == ImNumber1[i] && numberKey(i, *static_cast<QKeyEvent *>(event)))
                return true;
    return QDialog::eventFilter(watched, event);
}

// Returns true when the key is used up here, so that the input does not get it as well.
bool SI_HJN_1::numberKey(int input, const QKeyEvent &key) {
    if ((key.key() == Qt::Key_PageUp || key.key() == Qt::Key_PageDown) && List1->isVisible()) {
        const int last = List1->count() - 1;
        const int row = List1->currentRow();
        // Moves by 25 rows and stops at the ends. With 40 rows and row 20 current, PageUp gives
        // min(45, 39) = 39 and PageDown max(-5, 0) = 0. setCurrentRow also selects the row, so
        // Enter can take it.
        List1->setCurrentRow(key.key() == Qt::Key_PageUp ? std::min(row + 25, last) : std::max(row - 25, 0));
        return true;
    }
    // Only the plus key of the numeric keypad is meant; the one on the main keyboard goes to the
    // input as usual.
    if (key.key() == Qt::Key_Plus && (key.modifiers() & Qt::KeypadModifier)) {
        // "+" registers a new master row elsewhere; this screen only picks.
        if (m_listEverShown)
            MsgBox(U("この項目は逆登録できません！"), vbExclamation);
        else if (Val(ImNumber1[input]->text()) != 0)
            numberEntered(input);
        return true;
    }
    return false;
}

// Fills and shows the list for a mode: 0 districts, 1 conditions, 2 item names, 3 table names, 100
// row titles for the grid. under is the input it belongs to, or null for the grid, where it gets a
// fixed place. The early returns leave List1 as it was.
void SI_HJN_1::showList(int mode, QWidget *under) {
    QStringList rows;
    QList<qint32> recordNos; // the master record behind each row of the district list
    bool shown = true;
    bool emptyShown = false; // the title list stands empty in its fixed place
    QString hint; // an empty district master names the screen where its districts are entered
    switch (mode) {
    case 0: {
        const QString master = LotMasterPath(2);
        // Without a master file there is nothing to pick from, and no list is opened.
        shown = FileExists(master);
        if (shown) {
            // The filler's rows only: the list keeps this screen's own colour and place.
            struct Rows : ListBoxOwner {
                QStringList rows;
                QList<qint32> recordNos;
                QString hint;
                void ClearList() override {
                    rows.clear();
                    recordNos.clear();
                }
                void AddListItem(const QString &text, qint32 rowNo) override {
                    rows << text;
                    recordNos << rowNo;
                }
                void HideList() override {}
                void SetListBackColor(QRgb) override {}
                void ShowEmptyHint(const QString &text) override { hint = text; }
            } filled;
            LotMaster_FillList(filled, master);
            rows = filled.rows;
            recordNos = filled.recordNos;
            hint = filled.hint;
        }
        break;
    }
    case 1:
        rows = HjnEditor::ConditionList();
        break;
    case 2:
        rows = m_editor.KomokuList();
        break;
    case 3:
        rows = m_editor.HijunNameList();
        if (rows.isEmpty())
            hint = EmptyListHintFor(QString::fromUtf16(kComparisonTableScreenCaption));
        break;
    case 100: {
        // An item with a master gets its list even while the master file is missing: shown empty.
        const std::optional<QStringList> items = HjnMasterItems(m_editor.table.ImText1[2]);
        if (!items)
            return;
        rows = *items;
        // Blank titles are dropped here, so the rows do not match positions in the master;
        // listChosen works with the row's text.
        rows.removeAll(QString());
        emptyShown = true;
        break;
    }
    default:
        return;
    }
    // An empty list without a hint would only be a bare coloured box over the inputs.
    if (!shown || (rows.isEmpty() && hint.isEmpty() && !emptyShown))
        return;
    List1->clear();
    // Only the district list has record numbers; rows of the other lists get 0.
    for (int i = 0; i < rows.size(); ++i)
        ListControl(List1).addItem(rows[i], i < recordNos.size() ? recordNos[i] : 0);
    if (under) {
        // Under its input where that covers no other input or button (次, 保存), else where the editor or the
        // screen beside it has room.
        const QPoint at = under->mapToGlobal(QPoint(0, under->height() + TwipsToPixels(50)));
        PlaceOwnList(List1, under, QRect(at, QSize(under->width() + TwipsToPixels(800), under->height() * 8)));
    } else {
        const QRect place(TwipsToPixels(4050), TwipsToPixels(1890), TwipsToPixels(3195), TwipsToPixels(2760));
        // A list that is a window of its own is placed in screen coordinates, otherwise in those
        // of the dialog.
        List1->setGeometry(List1->isWindow() ? QRect(mapToGlobal(place.topLeft()), place.size()) : place);
    }
    ShowListEmptyHint(List1, hint);
    // Mode and input are set together with showing the list: listChosen needs the mode to know
    // where the text goes, and eventFilter needs the input to know whose Enter takes a row.
    listMode = mode;
    m_listInput = under;
    m_listGuard->setOwner(under ? under : static_cast<QWidget *>(SS1));
    m_listEverShown = true;
    List1->show();
    List1->raise();
}

// Only hides the list and forgets its use. The rows stay in place, which listChosen depends on
// when it reads a record number after hiding.
void SI_HJN_1::hideList() {
    List1->hide();
    listMode = -1;
    m_listInput = nullptr;
}

void SI_HJN_1::listChosen(int row) {
    const QString text = List1->item(row)->text();
    HijunTable &t = m_editor.table;
    // Kept before hideList, which sets listMode back to -1; otherwise no case below would match.
    const int mode = listMode;
    hideList();
    switch (mode) {
    case 0: {
        // The master leaves nameless districts out of the list, so a row's position is not its number.
        const qint32 no = ListRecordNo(List1, row);
        t.ImNumber1[0] = no;
        // The noted number moves along with the pick, so Enter on it afterwards does not count as
        // a change.
        m_numberOnFocus[0] = no;
        t.ImText1[0] = LotMaster_Lookup(LotMasterPath(2), no);
        (no != 0 ? ImText1[3] : ImText1[0])->setFocus();
        loadInputs();
        break;
    }
    case 1:
        // The second character of the row is the condition number and the name starts at the
        // fourth. A row x2xABC gives 2 and ABC, so the number can have one digit only.
        t.ImNumber1[1] = Val(text.mid(1, 1));
        t.ImText1[1] = text.mid(3);
        refresh();
        ImText1[2]->setFocus();
        break;
    case 2:
        t.ImText1[2] = text;
        // Loaded before the grid gets the focus, so that the focus filter meets a key that has
        // already been dealt with.
        loadInputs();
        SS1->setFocus();
        break;
    case 3:
        t.ImText1[3] = text;
        ImNumber1[1]->setFocus();
        loadInputs();
        break;
    case 100: {
        GridModel &g = t.SS1();
        // The list takes no focus from an edit still open in the cell: it ends first, or its text would
        // overwrite the pick when the grid gets the focus back.
        SS1->EndEdit();
        // An empty row leaves the cell as it is.
        if (!text.isEmpty()) {
            g.SetText(g.ActiveCol(), g.ActiveRow(), text);
            if (g.ActiveCol() == 1)
                Set_Midasi(t, g.ActiveRow());
        }
        SS1->setFocus();
        break;
    }
    default:
        break;
    }
}

// Runs whenever the active cell changes. The title list is shown in column 1 from row 1 on, if the
// item has a title master; leaving those cells closes that list but no list of another mode.
void SI_HJN_1::gridCellEntered(int col, int row) {
    // Japanese is typed only into the titles of a table of words.
    m_ime.SetIMEMode(col == 1 && m_editor.table.Option(HijunTable::Option2) == 1);
    RunGuarded([&] {
        if (col == 1 && row >= 1 && HjnTitleMaster(m_editor.table.ImText1[2]) != 0)
            showList(100, nullptr);
        else if (listMode == 100)
            hideList();
    });
}

// Opens the screen for the row titles. An item with a title master gets SI_HJN_4, the others
// SI_HJN_2, and both are handed the table being edited.
void SI_HJN_1::Dsp_SI_HJN_2() {
    hideList();
    if (HjnTitleMaster(m_editor.table.ImText1[2]) != 0) {
        SI_HJN_4 dialog(m_editor.table, m_editor.table.ImText1[2], this);
        dialog.Disp();
    } else {
        SI_HJN_2 dialog(m_editor.table, this);
        dialog.Disp();
    }
}

// Runs a menu or toolbar command by its id; an id with no branch here only closes the list.
void SI_HJN_1::ToolCommand(const QString &id) {
    hideList();
    HijunTable &t = m_editor.table;
    if (id == U("ID_戻る")) {
        close();
    } else if (id == U("ID_画面クリア")) {
        // The inputs are redrawn only if ClearScreen reports that it cleared the table.
        if (m_editor.ClearScreen())
            refresh();
    } else if (id == U("ID_表クリア")) {
        m_editor.ClearTable();
    } else if (id == U("ID_行挿入")) {
        InsertHjnRow(t, t.SS1().ActiveRow());
    } else if (id == U("ID_行削除")) {
        DeleteHjnRow(t, t.SS1().ActiveRow());
    } else if (id == U("ID_データ授受")) {
        // The wizard copies through this editor's record: it shows the last copied table afterwards.
        m_editor.Save();
        gszCallerName() = U("SI_HJN");
        DispFormByName(U("SI_WizHijun"), {QVariant::fromValue<QObject *>(this), 0});
        refresh();
    } else if (id == U("ID_データ復元") || id == U("ID_旧型式データ復元") || id == U("ID_鑑定比準計算ＦＤ復元") ||
               id == U("ID_旧型式鑑定比準計算ＦＤ復元")) {
        const QString form = id == U("ID_データ復元")               ? U("SI_TXT_REST_Zip")
                             : id == U("ID_旧型式データ復元")       ? U("SI_TXT_REST")
                             : id == U("ID_鑑定比準計算ＦＤ復元") ? U("KAN_HI_TXT_REST_Zip")
                                                                  : U("KAN_HI_TXT_REST");
        // Saved before the restore form opens, because a restore run makes the shown table be
        // dropped below and unsaved edits would go with it.
        m_editor.Save();
        gszCallerName() = U("SI_HJN_1");
        caseStore().giCaseFileFormat = 0;
        // The counter is compared afterwards. Going from 2 to 3 means a restore ran and the shown
        // table is cleared; still 2 means the user left without one and keeps it.
        const int runs = hjnStore().restoreRuns;
        DispFormByName(form, {0});
        UnloadFormSafe(FindLoadedForm(form));
        // The table shown before a restore run would go back over what the run stored when saved.
        if (hjnStore().restoreRuns != runs)
            m_editor.ClearShown();
        refresh();
    }
}

// Settles and closes the editor when the dialog ends. done and closeEvent both call it and one
// close can pass through both, so m_closed stops the second call.
void SI_HJN_1::finish() {
    if (m_closed)
        return;
    m_closed = true;
    hideList();
    // Stays false if settling fails partway, and Close is then told that the table was not stored.
    bool stored = false;
    RunGuarded([&] { stored = m_editor.SettleBeforeClose(); });
    // Guarded separately, so the editor is closed and the input method released even after
    // settling has failed.
    RunGuarded([&] { m_editor.Close(!stored); });
    m_ime.ReleaseContext();
}

// accept, reject and Esc end here, so the editor is settled before the modal loop returns to the
// caller.
void SI_HJN_1::done(int result) {
    finish();
    QDialog::done(result);
}

void SI_HJN_1::closeEvent(QCloseEvent *event) {
    finish();
    QDialog::closeEvent(event);
}

void RegisterSI_HJN_1() {
    // The form is found by this name, for example when SI_HJN_0 looks for a loaded editor, so it
    // must match the object name set in the constructor.
    RegisterFormFactory(QStringLiteral("SI_HJN_1"), [] { return new SI_HJN_1; });
}

} // namespace doza

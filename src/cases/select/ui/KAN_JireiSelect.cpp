/*
 * Lets the user list cases, take them into slots and adopt the result. The data lives in m_state:
 * input handlers write to it, commands work on it, and refresh copies it back into the widgets,
 * while the result grid is shown straight from m_state.result. Disp opens the state for a kind,
 * adapts the widgets, offers the extraction conditions and only then runs the dialog. Adopting and
 * closing merely hide the window, which ends the modal run and leaves the object and its state in
 * place. While m_filling is above zero, the guarded handlers ignore changes made by the program.
 */
#include "cases/select/ui/KAN_JireiSelect.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "shell/ScreenSwitcher.h"
#include "shell/AppContext.h"
#include "cases/select/SelectMap.h"
#include "cases/select/ui/KAN_JireiSearch.h"
#include "common/TitleInfo.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "grid/ui/ColumnFit.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/cursor/Hourglass.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// Ties a slot to its menu entry and captions. The slot index also selects the widgets and the
// entry in m_state.slots, so it must agree with both.
struct SlotCaption {
    int index;
    int menu; // Menu01_01 index
    const char16_t *kanri, *caseNo, *menuCaption;
};
// The slot indexes jump from 2 to 5, so loops over slots go through this table or kSlotIndexes and
// not from 0 upwards; buildSlots creates no widgets for 3 and 4.
constexpr SlotCaption kSlotCaptions[] = {
    {0, 1, u"ａ 管理番号", u"ａ 事例番号", u"ａ 事例"},   {1, 3, u"ｂ 管理番号", u"ｂ 事例番号", u"ｂ 事例"},
    {2, 5, u"ｃ 管理番号", u"ｃ 事例番号", u"ｃ 事例"},   {5, 7, u"予備1管理番号", u"予備1事例番号", u"予備1"},
    {6, 9, u"予備2管理番号", u"予備2事例番号", u"予備2"},
};

// The position of a caption is both the Check1 index and the option number given to
// m_state.SetOption.
constexpr const char16_t *kOptionCaptions[] = {
    u"選択事例印を表示する",   u"選択事例のみ地図表示する", u"対象地と同じ最寄駅事例を地図表示する",
    u"事情補正のない事例のみ", u"採用済み事例は色を変える",
};

} // namespace

KAN_JireiSelect::KAN_JireiSelect(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("KAN_JireiSelect"));
    setWindowTitle(QStringLiteral("事例選択"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    resize(TwipsToPixels(15000), TwipsToPixels(9500));
    auto *root = new QVBoxLayout(this);

    // Slots.
    auto *slotBox = new QGroupBox(this);
    slotBox->setObjectName(QStringLiteral("SSPanel2_0"));
    auto *slotGrid = new QGridLayout(slotBox);
    buildSlots(slotGrid);
    root->addWidget(slotBox);

    // Management number, list commands, sort order, options.
    auto *bar = new QHBoxLayout;
    auto *numberBox = new QGroupBox(QStringLiteral("管理番号"), this);
    auto *numberRow = new QHBoxLayout(numberBox);
    ImText3 = new QLineEdit(numberBox);
    ImText3->setObjectName(QStringLiteral("ImText3_0"));
    ImText3->installEventFilter(this);
    // textEdited fires for the user's typing only, so refresh can set the text without writing it
    // back to the state. takePickLine has to store its value itself for the same reason.
    connect(ImText3, &QLineEdit::textEdited, this, [this](const QString &t) { m_state.managementNumber = t; });
    numberRow->addWidget(ImText3);
    // The index is the number that Command switches on as well as the place in CSCmdBtn1, so a new
    // button needs a case there.
    const auto command = [&](int index, const QString &caption, QWidget *parentWidget, QBoxLayout *layout) {
        auto *b = new QPushButton(caption, parentWidget);
        b->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(index));
        // Without this, Enter in one of the text boxes could press a button of the dialog.
        b->setAutoDefault(false);
        layout->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, index] { Command(index); });
        CSCmdBtn1[index] = b;
    };
    command(0, QStringLiteral("呼出"), numberBox, numberRow);
    command(1, QStringLiteral("全呼出"), numberBox, numberRow);
    bar->addWidget(numberBox);
    command(7, QStringLiteral("抽出条件"), this, bar);
    bar->addWidget(new QLabel(QStringLiteral("表示順 ："), this));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    bar->addWidget(Combo1, 1);
    connect(Combo1, &QComboBox::textActivated, this, [this](const QString &text) {
        if (m_filling)
            return;
        HourglassCursor wait;
        // The state does the sorting on its own grid, which the view shows directly, so no refresh
        // is needed here.
        m_state.SetSortOrder(text);
        SetFocusPair(this, vaSpread1);
    });
    MapButton = new QPushButton(QStringLiteral("地図表示"), this);
    MapButton->setObjectName(QStringLiteral("MapButton"));
    SSCommand2 = new QPushButton(QStringLiteral("Map設定"), this);
    SSCommand2->setObjectName(QStringLiteral("SSCommand2_0"));
    // The map button is on as designed (the rental kind keeps it so); the opening turns it off without the
    // map screens, and for the transaction kind while the map functions are off.
    SSCommand2->setEnabled(false);
    connect(MapButton, &QPushButton::clicked, this, [this] {
        HourglassCursor wait;
        m_state.MapSearch();
        // The search may have changed the list and the state, so the widgets and the count are
        // brought up to date.
        refresh();
    });
    connect(SSCommand2, &QPushButton::clicked, this, [] { OpenSelectMapSettings(); });
    bar->addWidget(MapButton);
    bar->addWidget(SSCommand2);
    bar->addStretch(1);
    command(6, QStringLiteral("採用"), this, bar);
    command(5, QStringLiteral("閉じる"), this, bar);
    root->addLayout(bar);

    auto *optionRow = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        Check1[i] = new QCheckBox(U(kOptionCaptions[i]), this);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        optionRow->addWidget(Check1[i]);
        connect(Check1[i], &QCheckBox::toggled, this, [this, i](bool on) {
            // toggled also fires when refresh calls setChecked, unlike textEdited on the line
            // edits. Without the test, filling the boxes would set the options again.
            if (!m_filling)
                m_state.SetOption(i, on);
        });
    }
    optionRow->addStretch(1);
    root->addLayout(optionRow);

    auto *info = new QHBoxLayout;
    JireiCount = new QLabel(this);
    JireiCount->setObjectName(QStringLiteral("JireiCount"));
    info->addWidget(JireiCount);
    auto *hint = new QLabel(QStringLiteral("※マウスの【右クリック】で事例選択メニューが表示されます。"), this);
    hint->setObjectName(QStringLiteral("Label1_11"));
    info->addWidget(hint);
    info->addStretch(1);
    root->addLayout(info);

    // The view works on the state's own grid, so m_state.result must not be replaced by another
    // object while the dialog lives.
    vaSpread1 = new SpreadWidget(this, &m_state.result);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    KeepValuesWhole(vaSpread1);
    root->addWidget(vaSpread1, 1);
    connect(vaSpread1, &SpreadWidget::RightClick, this, [this](int, int, const QPoint &pos) {
        // The menu acts on the active row, so it stays closed when there is none to take.
        if (PopupOffered())
            Menu01->exec(pos);
    });

    Menu01 = new QMenu(QStringLiteral("採用"), this);
    Menu01->setObjectName(QStringLiteral("Menu01"));
    for (const SlotCaption &s : kSlotCaptions) {
        // Puts a line between entries but not above the first one, whose menu number is 1.
        if (s.menu > 1)
            Menu01->addSeparator();
        QAction *a = Menu01->addAction(U(s.menuCaption));
        a->setObjectName(QStringLiteral("Menu01_01_%1").arg(s.menu));
        // The slot index is captured by value because the action runs long after this loop has
        // ended.
        connect(a, &QAction::triggered, this, [this, index = s.index] {
            m_state.TakeActiveRow(index);
            refresh();
        });
        Menu01_01[s.menu] = a;
    }

    // The management-number pick list: it never takes the focus, so the box keeps it while a line is clicked.
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFocusPolicy(Qt::NoFocus);
    List1->setStyleSheet(QStringLiteral("QListWidget { background: #008080; color: white; }"));
    QFont font(QStringLiteral("ＭＳ ゴシック"));
    List1->setFont(font);
    List1->hide();
    connect(List1, &QListWidget::itemClicked, this, &KAN_JireiSelect::takePickLine);

    CenterFormOnScreen(this);
}

// Each slot takes two layout columns, one for the text part and one for the number, with labels,
// location and clear button spanning both. The slots 0, 1, 2, 5, 6 thus begin at columns 0, 2, 4,
// 6, 8; the position comes from the running column and not from the slot index.
void KAN_JireiSelect::buildSlots(QGridLayout *grid) {
    int column = 0;
    for (const SlotCaption &s : kSlotCaptions) {
        const int i = s.index;
        const auto edit = [&](const QString &name, bool number) {
            auto *e = new QLineEdit(this);
            e->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
            if (number) {
                e->setValidator(new QDoubleValidator(e));
                e->setAlignment(Qt::AlignRight);
            }
            return e;
        };
        kanriLabel[i] = new QLabel(U(s.kanri), this);
        caseLabel[i] = new QLabel(U(s.caseNo), this);
        locationLabel[i] = new QLabel(QStringLiteral("所在及び地番"), this);
        ImText1[i] = edit(QStringLiteral("ImText1"), false);
        ImNumber1[i] = edit(QStringLiteral("ImNumber1"), true);
        ImText2[i] = edit(QStringLiteral("ImText2"), false);
        ImNumber2[i] = edit(QStringLiteral("ImNumber2"), true);
        ImText4[i] = edit(QStringLiteral("ImText4"), false);
        cmdClear[i] = new QPushButton(QStringLiteral("ｸﾘｱ"), this);
        cmdClear[i]->setObjectName(QStringLiteral("cmdClear_%1").arg(i));
        cmdClear[i]->setAutoDefault(false);
        connect(cmdClear[i], &QPushButton::clicked, this, [this, i] {
            m_state.ClearSlot(i);
            refresh();
        });
        grid->addWidget(kanriLabel[i], 0, column, 1, 2);
        grid->addWidget(ImText1[i], 1, column);
        grid->addWidget(ImNumber1[i], 1, column + 1);
        grid->addWidget(caseLabel[i], 2, column, 1, 2);
        grid->addWidget(ImText2[i], 3, column);
        grid->addWidget(ImNumber2[i], 3, column + 1);
        grid->addWidget(locationLabel[i], 4, column, 1, 2);
        grid->addWidget(ImText4[i], 5, column, 1, 2);
        grid->addWidget(cmdClear[i], 6, column, 1, 2);
        column += 2;

        // The handlers below keep this reference for the life of the dialog, so the elements of
        // m_state.slots must not move in memory.
        CaseSlot &slot = m_state.slots[i];
        const auto bind = [this](QLineEdit *e, auto &&write) {
            connect(e, &QLineEdit::textEdited, this, [this, write](const QString &t) {
                if (!m_filling)
                    write(t);
            });
        };
        bind(ImText1[i], [&slot](const QString &t) { slot.kanri1 = t; });
        // Val turns an empty or non-numeric entry into 0, so a cleared box stores 0 instead of
        // keeping the old number.
        bind(ImNumber1[i], [&slot](const QString &t) { slot.kanri2 = Val(t); });
        bind(ImText2[i], [&slot](const QString &t) { slot.caseNo = t; });
        bind(ImNumber2[i], [&slot](const QString &t) { slot.caseNo2 = Val(t); });
        bind(ImText4[i], [&slot](const QString &t) { slot.location = t; });
    }
}

// Nothing is saved unless the state was prepared, so a dialog that was created but never opened
// leaves the stored options alone.
KAN_JireiSelect::~KAN_JireiSelect() {
    if (m_state.prepared)
        m_state.SaveOptions(true);
}

// The target lot goes into the state before Open, so it is in place for whatever Open does; for 賃貸
// it is left as it was. applyKind and refresh need the caption, orders and values of the opened
// state. The conditions screen then comes up before this dialog is shown, and exec returns once
// the dialog is hidden.
void KAN_JireiSelect::Disp(QWidget *maeForm, const QString &kubun, double inKen, double) {
    m_caller = maeForm;
    if (kubun != u"賃貸") {
        // The lot of the sales-comparison screen: its own cases do not count as adopted elsewhere.
        const QVariantMap &keys = ScreenKeys(QStringLiteral("SI_05"));
        m_state.targetLot = LotKey{titleInfo().gdShikuNo, titleInfo().gszCityName,
                                   keys.value(QStringLiteral("標準宅地番号")).toString(),
                                   keys.value(QStringLiteral("標準宅地番号１")).toDouble(),
                                   keys.value(QStringLiteral("標準宅地番号２")).toDouble()};
    }
    m_state.Open(kubun, inKen);
    applyKind();
    refresh();
    extractionConditions();
    exec();
}

// Runs after m_state.Open and sets what depends on the kind, for both kinds each time, because the
// same dialog can be opened for one and later for the other. Each visibility is therefore set on
// as well as off.
void KAN_JireiSelect::applyKind() {
    setWindowTitle(m_state.caption);
    ++m_filling;
    // SelectSortOrders gives 35 names for 取引宅地 and 24 for 賃貸, so the count alone tells these two
    // lists apart. Lists of equal length would need their names compared.
    if (Combo1->count() != m_state.sortOrders.size()) {
        Combo1->clear();
        Combo1->addItems(m_state.sortOrders);
    }
    --m_filling;
    const bool rental = m_state.IsRental();
    // Slot 5 is either a fourth case or the first spare one, depending on the letter it marks its
    // row with. Its labels and menu entry follow that letter so that they agree with the list.
    const bool four = !rental && CaseSelection::MarkLetter(5) == u"ｄ";
    kanriLabel[5]->setText(four ? QStringLiteral("ｄ 管理番号") : QStringLiteral("予備1管理番号"));
    caseLabel[5]->setText(four ? QStringLiteral("ｄ 事例番号") : QStringLiteral("予備1事例番号"));
    Menu01_01[7]->setText(four ? QStringLiteral("ｄ 事例") : QStringLiteral("予備1"));
    for (const int i : {5, 6}) {
        for (QWidget *w : std::initializer_list<QWidget *>{kanriLabel[i], caseLabel[i], ImText1[i], ImNumber1[i],
                                                           ImText2[i], ImNumber2[i], cmdClear[i]})
            w->setVisible(!rental);
    }
    // Menu entries 7 and 9 belong to slots 5 and 6, which are hidden for rentals, so they have to
    // disappear together with them.
    for (const int k : {7, 9})
        Menu01_01[k]->setVisible(!rental);
    // Rentals show no location in the slots, so this covers every slot index, including the two
    // hidden above.
    for (const int i : kSlotIndexes) {
        ImText4[i]->setVisible(!rental);
        locationLabel[i]->setVisible(!rental);
    }
    for (int i = 0; i < 3; ++i)
        Check1[i]->setVisible(true);
    SSCommand2->setVisible(!rental);
    MapButton->setVisible(true);
    // The button's present state is one of the inputs, so the result can depend on what an earlier
    // opening left.
    MapButton->setEnabled(SelectMapButtonEnabled(m_state.kind, appContext().gszMapSwitch, MapButton->isEnabled()));
    SSCommand2->setEnabled(SelectMapSettingsAvailable());
}

// Overwrites the widgets from the state, so anything typed must have reached the state before this
// runs. m_filling is counted up and down rather than set and reset, which keeps the guard up if
// fillings are ever nested.
void KAN_JireiSelect::refresh() {
    ++m_filling;
    for (const int i : kSlotIndexes) {
        const CaseSlot &s = m_state.slots[i];
        ImText1[i]->setText(s.kanri1);
        ImNumber1[i]->setText(CStr(s.kanri2));
        ImText2[i]->setText(s.caseNo);
        ImNumber2[i]->setText(CStr(s.caseNo2));
        ImText4[i]->setText(s.location);
    }
    ImText3->setText(m_state.managementNumber);
    // An order name missing from the box gives -1, which shows no selection.
    Combo1->setCurrentIndex(Combo1->findText(m_state.sortOrder));
    for (int i = 0; i < 5; ++i)
        Check1[i]->setChecked(m_state.options[i]);
    --m_filling;
    refreshCount();
}

void KAN_JireiSelect::refreshCount() {
    JireiCount->setText(m_state.CountText());
}

// Requires an active row from 1 to the last data row; the header row and an empty list give false.
bool KAN_JireiSelect::PopupOffered() const {
    const GridModel &g = m_state.result;
    return g.MaxRows() > 0 && g.ActiveRow() >= 1 && g.ActiveRow() <= g.MaxRows();
}

// The commands change the state or the list, and one refresh at the end shows the outcome, even
// after the dialog has hidden itself. An unknown number returns without touching anything.
void KAN_JireiSelect::Command(int index) {
    switch (index) {
    case 0:
        // Takes the number from the box itself, so CallUp works with what is visible, however the
        // text got there.
        m_state.managementNumber = ImText3->text();
        m_state.CallUp();
        SetFocusPair(this, vaSpread1);
        break;
    case 1:
        m_state.CallAll();
        SetFocusPair(this, vaSpread1);
        break;
    case 7:
        extractionConditions();
        break;
    case 6:
        decide();
        break;
    case 5:
        closeDialog();
        break;
    default:
        return;
    }
    refresh();
}

// The conditions screen lives until the end of this function, so the grid passed to Extract by
// reference stays valid; its destructor then stores the conditions. When the screen is cancelled
// the present list remains.
void KAN_JireiSelect::extractionConditions() {
    KAN_JireiSearch screen(this);
    if (screen.Disp(this, m_state.kind, m_state.dbPath, true)) {
        // Redrawing is off while the rows are replaced, so the view does not repaint for each
        // change; it must be switched on again afterwards or the list stays stale.
        m_state.result.SetReDraw(false);
        m_state.Extract(screen.SeachMode(), screen.vaSpread2(screen.SpdIndex()));
        m_state.result.SetReDraw(true);
    }
    refresh();
}

void KAN_JireiSelect::decide() {
    // When the state refuses, the dialog stays open with the slots as they are and the caller does
    // not get the focus.
    if (!m_state.Decide())
        return;
    hide();
    SetFocusSafe(m_caller);
}

// The state is closed first; hiding then triggers hideEvent, which saves the options of a prepared
// state, and the focus goes back to the calling screen last.
void KAN_JireiSelect::closeDialog() {
    m_state.Close();
    hide();
    SetFocusSafe(m_caller);
}

void KAN_JireiSelect::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // No test of prepared is needed on the way through Disp, which opens the state before it calls
    // exec.
    m_state.Activate();
}

void KAN_JireiSelect::hideEvent(QHideEvent *event) {
    if (m_state.prepared)
        m_state.SaveOptions(false);
    QDialog::hideEvent(event);
}

// Switching to another window saves the options and coming back activates the state again, though
// the dialog stays visible and neither showEvent nor hideEvent runs. Before the state is prepared
// both are skipped.
void KAN_JireiSelect::changeEvent(QEvent *event) {
    if (event->type() == QEvent::ActivationChange && m_state.prepared) {
        if (isActiveWindow())
            m_state.Activate();
        else
            m_state.SaveOptions(false);
    }
    QDialog::changeEvent(event);
}

// The title-bar close only hides the dialog, as "閉じる" does.
void KAN_JireiSelect::closeEvent(QCloseEvent *event) {
    // Ignoring the event keeps Qt from closing the window itself; closeDialog does the hiding.
    event->ignore();
    closeDialog();
}

// Esc arrives here. The base reject is not called, so this way out also closes the state and
// returns the focus.
void KAN_JireiSelect::reject() {
    closeDialog();
}

// Only watches the focus of the management number box and passes the events on, so the box still
// handles them itself.
bool KAN_JireiSelect::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ImText3) {
        if (event->type() == QEvent::FocusIn)
            showPickList();
        else if (event->type() == QEvent::FocusOut)
            List1->hide();
    }
    return QDialog::eventFilter(watched, event);
}

// Runs each time the box gains the focus and reads the values afresh. The list is placed under the
// box and reaches almost to the bottom of the dialog, with a height of 0 when there is no room. It
// ends up filled, hidden when there are no values, or empty and visible when the values cannot be
// had.
void KAN_JireiSelect::showPickList() {
    List1->hide();
    const QPoint below = ImText3->mapTo(this, QPoint(0, ImText3->height() + TwipsToPixels(200)));
    List1->setGeometry(below.x(), below.y(), ImText3->width(), std::max(0, height() - below.y() - TwipsToPixels(400)));
    List1->clear();
    List1->show();
    List1->raise();
    const std::optional<QStringList> values = m_state.KanriBangou_get(QStringLiteral("管理１"));
    if (!values)
        return; // no case database: the empty list stays until the box loses the focus
    if (values->isEmpty())
        List1->hide();
    else
        List1->addItems(*values);
}

void KAN_JireiSelect::takePickLine(QListWidgetItem *item) {
    if (item)
        ImText3->setText(item->text());
    m_state.managementNumber = ImText3->text();
    // Moving the focus to the call-up button lets Enter or Space start the search next. The box
    // loses the focus, so the event filter may already hide the list; the hide below covers the
    // case where the box did not have it.
    SetFocusPair(this, CSCmdBtn1[0]);
    List1->hide();
}

} // namespace doza

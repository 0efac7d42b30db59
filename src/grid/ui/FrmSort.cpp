/*
 * Lets the user split a list of items into plain items and an ordered list of sort keys. m_items
 * holds the items with a flag for those in use as keys, and m_keys holds the key order. Adding,
 * removing or moving changes the flags or the key rows, copies the rows into m_keys with syncKeys,
 * and then has showLists rebuild both widgets from the two tables. Without syncKeys the rebuild
 * would bring the old keys back. ChooseSortKeys wraps the dialog with the reading and storing of
 * the keys.
 */
#include "grid/ui/FrmSort.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "controls/Twips.h"
#include "controls/WindowPos.h"

namespace doza {

namespace {

const QString kAscending = QStringLiteral("昇順");
const QString kDescending = QStringLiteral("降順");

} // namespace

FrmSort::FrmSort(QWidget *parent)
    : ResultDialog(parent), m_lst(new QListWidget(this)), m_lve(new QTreeWidget(this)),
      m_frame1(new QGroupBox(QStringLiteral("並び替え順設定"), this)), m_imTxt(new QLineEdit(this)),
      m_ok(new QPushButton(QStringLiteral("OK(&O)"), this)),
      m_cancel(new QPushButton(QStringLiteral("閉じる(&Q)"), this)) {
    setObjectName(QStringLiteral("FrmSort"));
    setWindowTitle(QStringLiteral("並び替え"));
    const char *captions[] = {"並び替え対象　→", "←　並び替え対象解除", "上へ", "下へ"};
    for (int i = 0; i < 4; ++i)
        m_cmd[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
    m_opt[0] = new QRadioButton(kAscending, this);
    m_opt[1] = new QRadioButton(kDescending, this);

    // Several rows can be added or removed in one step; moving a key and setting its order act on
    // the topmost selected key alone.
    m_lst->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_lve->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_lve->setRootIsDecorated(false);
    m_lve->setColumnCount(2);
    m_lve->setHeaderLabels({QStringLiteral("項目名"), QStringLiteral("昇順・降順")});
    m_lve->setColumnWidth(0, TwipsToPixels(3000));
    m_lve->setColumnWidth(1, TwipsToPixels(1000));
    // Both columns in view without scrolling.
    m_lve->setMinimumWidth(TwipsToPixels(4000) + 2 * m_lve->frameWidth() + 20);
    m_imTxt->setReadOnly(true);

    auto *itemSide = new QVBoxLayout;
    itemSide->addWidget(new QLabel(QStringLiteral("項目"), this));
    itemSide->addWidget(m_lst);
    auto *middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(m_cmd[0]);
    middle->addWidget(m_cmd[1]);
    middle->addSpacing(12);
    middle->addWidget(m_cmd[2]);
    middle->addWidget(m_cmd[3]);
    middle->addStretch();
    auto *keySide = new QVBoxLayout;
    keySide->addWidget(new QLabel(QStringLiteral("並び替え項目"), this));
    keySide->addWidget(m_lve);

    auto *frame2 = new QGroupBox(QStringLiteral("昇順・降順"), m_frame1);
    auto *optLayout = new QHBoxLayout(frame2);
    optLayout->addWidget(m_opt[0]);
    optLayout->addWidget(m_opt[1]);
    auto *frameLayout = new QHBoxLayout(m_frame1);
    frameLayout->addWidget(m_imTxt, 1);
    frameLayout->addWidget(frame2);

    auto *lists = new QHBoxLayout;
    lists->addLayout(itemSide, 1);
    lists->addLayout(middle);
    lists->addLayout(keySide, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *top = new QVBoxLayout(this);
    top->addLayout(lists, 1);
    top->addWidget(m_frame1);
    top->addLayout(buttons);
    m_ok->setAutoDefault(false);
    m_cancel->setAutoDefault(false);

    connect(m_cmd[0], &QPushButton::clicked, this, &FrmSort::addSelected);
    connect(m_cmd[1], &QPushButton::clicked, this, &FrmSort::removeSelected);
    connect(m_cmd[2], &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(m_cmd[3], &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(m_lst, &QListWidget::itemDoubleClicked, this, &FrmSort::addSelected);
    connect(m_lve, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (firstSelectedKey() >= 0)
            removeSelected();
    });
    connect(m_lve, &QTreeWidget::itemClicked, this, &FrmSort::showKeyOrder);
    // Only the user's choice writes the order; showing a key's order sets the options quietly.
    connect(m_opt[0], &QRadioButton::clicked, this, [this] { setKeyOrder(true); });
    connect(m_opt[1], &QRadioButton::clicked, this, [this] { setKeyOrder(false); });
    bindResultButtons(m_ok, m_cancel);
    RestoreFormPosition(this);
}

// keepWindowPosition is not called for this dialog, so the base destructor saves nothing and this
// is the one place where the position is written.
FrmSort::~FrmSort() {
    SaveFormPosition(this);
}

// Counts from 1, unlike Opt, which counts from 0: CsCmd(1) is the button that adds keys, CsCmd(4)
// the one that moves a key down.
QPushButton *FrmSort::CsCmd(int index) const {
    return index >= 1 && index <= 4 ? m_cmd[index - 1] : nullptr;
}

QRadioButton *FrmSort::Opt(int index) const {
    return index == 0 || index == 1 ? m_opt[index] : nullptr;
}

int FrmSort::Disp(const QStringList &szAllTBL, const std::vector<SortKeyName> &szSortTBL) {
    m_items.clear();
    for (const QString &name : szAllTBL)
        m_items.push_back({name, false});
    // The search stops at the first item of that name. With items A, B, A and the key A, the first
    // A becomes the key and the second stays in the item list. A key that matches no item sets no
    // flag and lives in m_keys alone.
    for (const SortKeyName &key : szSortTBL) {
        auto it = std::find_if(m_items.begin(), m_items.end(), [&](const Item &i) { return i.name == key.name; });
        if (it != m_items.end())
            it->isKey = true;
    }
    m_keys = szSortTBL;

    m_imTxt->clear();
    // An exclusive pair keeps one option checked; both are cleared outside it.
    for (QRadioButton *opt : m_opt) {
        opt->setAutoExclusive(false);
        opt->setChecked(false);
    }
    for (QRadioButton *opt : m_opt)
        opt->setAutoExclusive(true);
    m_lst->clear();
    m_lve->clear();
    setWindowTitle(QStringLiteral("並び替え指定"));
    // An empty selection and no callback: the lists are filled and no row is marked.
    showLists({}, nullptr);

    return runModal();
}

int FrmSort::SortKomokuCnt() const {
    return m_lve->topLevelItemCount();
}

// topLevelItem gives null for an index out of range, so 0 or a number past the count yields an
// empty name.
QString FrmSort::SortKomoku(int lnIndex) const {
    const QTreeWidgetItem *row = m_lve->topLevelItem(lnIndex - 1);
    return row ? row->text(0) : QString();
}

// Anything but the descending caption reads as ascending, a row that does not exist included, so
// the result means something only for 1 to SortKomokuCnt().
bool FrmSort::SortAsc(int lnIndex) const {
    const QTreeWidgetItem *row = m_lve->topLevelItem(lnIndex - 1);
    return !row || row->text(1) != kDescending;
}

// Reads the rows as shown, so the top row becomes the first key. The captions in column 1 are the
// record of the order until this turns them back into a bool.
std::vector<SortKeyName> FrmSort::Keys() const {
    std::vector<SortKeyName> keys;
    for (int i = 1; i <= SortKomokuCnt(); ++i)
        keys.push_back({SortKomoku(i), SortAsc(i)});
    return keys;
}

int FrmSort::firstSelectedKey() const {
    for (int i = 0; i < m_lve->topLevelItemCount(); ++i)
        if (m_lve->topLevelItem(i)->isSelected())
            return i;
    return -1;
}

int FrmSort::firstSelectedItem() const {
    for (int row = 0; row < m_lst->count(); ++row)
        if (m_lst->item(row)->isSelected())
            return row;
    return -1;
}

// Maps rows of the item list to m_items. With items A, B, C and B in use as a key the result is
// {0, 2}, so row 1 is C. The mapping matches the widget only while the flags are those it was last
// filled from.
std::vector<int> FrmSort::listedItems() const {
    std::vector<int> listed;
    for (int i = 0; i < int(m_items.size()); ++i)
        if (!m_items[size_t(i)].isKey)
            listed.push_back(i);
    return listed;
}

void FrmSort::addSelected() {
    const Selection before{firstSelectedItem(), firstSelectedKey()};
    const int keysBefore = m_lve->topLevelItemCount();
    // Taken before any flag changes: the loop sets isKey while the widget still shows the old
    // rows, and a mapping computed later would be shifted against them.
    const std::vector<int> listed = listedItems();
    for (int row = 0; row < m_lst->count() && row < int(listed.size()); ++row) {
        if (!m_lst->item(row)->isSelected())
            continue;
        Item &item = m_items[size_t(listed[size_t(row)])];
        item.isKey = true;
        // Constructing the row with the tree as parent appends it and hands it to the tree, which
        // deletes it on clear.
        new QTreeWidgetItem(m_lve, {item.name, kAscending});
    }
    syncKeys();
    // The item that moved up into the old place is selected, so the button can be pressed
    // repeatedly. With A, B, C and B added, A and C remain, clampRow(1, 2) gives 1 and C is
    // marked. Key rows from keysBefore on are the ones just added.
    showLists(before, [&] {
        const int pos = clampRow(before.item, m_lst->count());
        if (pos >= 0)
            m_lst->item(pos)->setSelected(true);
        for (int row = keysBefore; row < m_lve->topLevelItemCount(); ++row)
            m_lve->topLevelItem(row)->setSelected(true);
    });
}

void FrmSort::removeSelected() {
    const Selection before{firstSelectedItem(), firstSelectedKey()};
    std::vector<int> returned;
    // Runs from the bottom up, because deleting a row shifts the ones below it; the rows still to
    // be visited keep their numbers.
    for (int row = m_lve->topLevelItemCount() - 1; row >= 0; --row) {
        QTreeWidgetItem *key = m_lve->topLevelItem(row);
        if (!key->isSelected())
            continue;
        // A key that is no item (or whose item is listed twice) simply leaves the key list.
        for (int i = 0; i < int(m_items.size()); ++i) {
            Item &item = m_items[size_t(i)];
            if (item.isKey && item.name == key->text(0)) {
                item.isKey = false;
                returned.push_back(i);
                break;
            }
        }
        delete key;
    }
    syncKeys();
    // The returned entries are indexes into m_items, not rows, since row numbers change when the
    // list is rebuilt.
    showAfterKeyChange(before, returned);
}

// Step -1 moves the key up and 1 moves it down; at either end nothing happens.
void FrmSort::moveSelected(int step) {
    const int row = firstSelectedKey();
    const int other = row + step;
    // The test on row is needed besides those on other: with no key selected row is -1, and a step
    // of 1 would give 0, a valid row.
    if (row < 0 || other < 0 || other >= m_lve->topLevelItemCount())
        return;
    QTreeWidgetItem *a = m_lve->topLevelItem(row);
    QTreeWidgetItem *b = m_lve->topLevelItem(other);
    for (int c = 0; c < 2; ++c) {
        const QString t = a->text(c);
        a->setText(c, b->text(c));
        b->setText(c, t);
    }
    syncKeys();
    // The new row is passed as the key selection, so the moved key stays marked and another press
    // carries it further.
    showAfterKeyChange({firstSelectedItem(), other}, {});
}

// Runs after the flags have changed, so listedItems, called once the lists are refilled, fits the
// new rows. Items that came back from the key list are marked, and so is the key now at the old
// position, or the last one when the list became shorter.
void FrmSort::showAfterKeyChange(const Selection &before, const std::vector<int> &returnedItems) {
    showLists(before, [&] {
        const std::vector<int> listed = listedItems();
        for (int row = 0; row < int(listed.size()); ++row)
            if (std::find(returnedItems.begin(), returnedItems.end(), listed[size_t(row)]) != returnedItems.end())
                m_lst->item(row)->setSelected(true);
        const int pos = clampRow(before.key, m_lve->topLevelItemCount());
        if (pos >= 0)
            m_lve->topLevelItem(pos)->setSelected(true);
    });
}

// Keeps a remembered row inside a list that may have shrunk: (3, 3) gives 2, while (-1, 3) and (0,
// 0) give -1, meaning that nothing is to be marked.
int FrmSort::clampRow(int pos, int count) {
    return pos < 0 || count == 0 ? -1 : std::min(pos, count - 1);
}

void FrmSort::showKeyOrder() {
    const int row = firstSelectedKey();
    if (row < 0) {
        m_imTxt->clear();
        return;
    }
    const QTreeWidgetItem *key = m_lve->topLevelItem(row);
    m_imTxt->setText(key->text(0));
    m_opt[key->text(1) == kDescending ? 1 : 0]->setChecked(true);
}

// Changes the row first and then copies it to m_keys, so that the choice survives the next
// rebuild.
void FrmSort::setKeyOrder(bool ascending) {
    const int row = firstSelectedKey();
    if (row < 0)
        return;
    m_lve->topLevelItem(row)->setText(1, ascending ? kAscending : kDescending);
    syncKeys();
}

void FrmSort::syncKeys() {
    m_keys = Keys();
}

// Clearing the tree deletes its rows, so no item pointer survives this call; selections are
// carried across it as row numbers. The callback runs before the return, which lets callers
// capture their locals by reference.
void FrmSort::showLists(const Selection &before, const std::function<void()> &select) {
    m_lst->clear();
    for (const Item &item : m_items)
        if (!item.isKey)
            m_lst->addItem(item.name);
    m_lve->clear();
    for (const SortKeyName &key : m_keys)
        new QTreeWidgetItem(m_lve, {key.name, key.ascending ? kAscending : kDescending});
    // With nothing selected in either list before, nothing is selected after.
    if (select && (before.item >= 0 || before.key >= 0))
        select();
}

void FrmSort::onFirstShown() {
    m_lst->setFocus();
    update();
}

std::optional<std::vector<SortKeyName>> ChooseSortKeys(QWidget *parent, const QString &iniFile,
                                                       const QString &screenName, const QStringList &items) {
    FrmSort dialog(parent);
    // Only OK gives 1. Confirming with no keys chosen returns an empty vector and stores it, which
    // differs from the nullopt of a closed dialog.
    if (dialog.Disp(items, ReadSortKeys(iniFile, screenName)) != 1)
        return std::nullopt;
    std::vector<SortKeyName> keys = dialog.Keys();
    WriteSortKeys(iniFile, screenName, keys);
    return keys;
}

} // namespace doza

// The transaction card screen's entry rules of pages 1 to 3 and the floating pick list: the widget events
// routed to the card's rules, and the answers turned into list, focus and menu work.
#include "cases/transaction/ui/SI_T01.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/CardHelpers.h"
#include "cases/TransactionCard.h"
#include "cases/calc/ui/frmDlgTax.h"
#include "cases/transaction/CorrectionPages.h"
#include "cases/transaction/EntryRules.h"
#include "cases/transaction/ui/SI_DOZA.h"
#include "cases/transaction/ui/SI_T01_Items.h"
#include "cases/transaction/ui/SI_T01_SOU.h"
#include "common/AddressText.h"
#include "common/IgnoringErrors.h"
#include "storage/MasterLookups.h"
#include "controls/FocusOrder.h"
#include "controls/MainWindow.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "settings/ui/frmListBox.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "settings/DefaultInfo.h"

namespace doza {

using namespace t01screen;

void SI_T01::setUpEntryRules(const std::vector<QWidget *> &pageBodies) {
    // The warning panels and labels the rules write, under the inputs of their page.
    CardBuffer &c = card();
    T01InitPanels(c);
    for (const T01PanelItem &p : T01Panels()) {
        const CardAddress a{QString::fromUtf8(p.array), p.index};
        auto *label = new QLabel(pageBodies[p.page - 1]);
        label->setObjectName(QStringLiteral("%1_%2").arg(a.array).arg(a.index));
        label->setWordWrap(true);
        if (p.warning)
            label->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192); color: rgb(255, 0, 0);"));
        static_cast<QVBoxLayout *>(pageBodies[p.page - 1]->layout())->addWidget(label);
        m_inputs[a] = label;
        m_ruleLabels[a] = label;
        writeWidget(a);
    }
    for (const auto &[a, w] : m_inputs) {
        if (T01InputPage(a) == 0)
            continue;
        m_addressOf[w] = a;
        w->installEventFilter(this);
    }
    showRuleDisplays();
}

void SI_T01::showRuleDisplays() {
    const CardBuffer &c = card();
    for (const auto &[a, label] : m_ruleLabels)
        label->setVisible(c.visible(a));
    followLandType();
    showPanelColours();
}

bool SI_T01::eventFilter(QObject *watched, QEvent *event) {
    const auto it = m_addressOf.find(watched);
    if (it == m_addressOf.end() || m_closing)
        return CaseMasterFrame::eventFilter(watched, event);
    const CardAddress a = it->second;
    const bool pageOneNumber = a.array == u"ImN_T01_1";
    switch (event->type()) {
    case QEvent::FocusIn: {
        // The focus coming back to the input it left for a message box, the pick list or another window does
        // not enter it again: its list stays as the user left it.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool back = watched == m_focusLeftWindow &&
                          (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason);
        m_focusLeftWindow = nullptr;
        if (!back)
            entryFocused(a);
        break;
    }
    case QEvent::FocusOut:
        if (const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            m_focusLeftWindow = watched;
        else if (T01EraOfMaster(a))
            eraLeftLater(a);
        if (pageOneNumber)
            ignoringErrors([&] { T01NumberLeft(card(), a.index, entryHooks()); });
        break;
    case QEvent::MouseButtonDblClick:
        entryDoubleClicked(a);
        return true;
    case QEvent::MouseButtonPress:
        if (a.array == u"ImN_T01_3") // a click into a page-3 number hides the list even with the focus there
            ZpfListBoxHide();
        if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton && pageOneNumber)
            if (QMenu *menu = EntryPopup(a)) {
                menu->exec(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
                return true;
            }
        break;
    case QEvent::MouseButtonRelease:
        if (a.array == u"SSOption_T01_1")
            ignoringErrors([&] { T01SizeOptionMouse(card(), a.index); });
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            EntryEnter(a);
            return true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (pageOneNumber && (key == Qt::Key_Return || key == Qt::Key_Enter))
            ignoringErrors([&] { Keisan_Card_T01(card(), QStringLiteral("SI_T01_1")); });
        break;
    }
    default:
        break;
    }
    return CaseMasterFrame::eventFilter(watched, event);
}

void SI_T01::entryFocused(const CardAddress &a) {
    const int page = T01InputPage(a);
    // Options and the number inputs of pages 2 and 3 only hide the list.
    if (a.array == u"SSOption_T01_1" || a.array == u"ImN_T01_2" || a.array == u"ImN_T01_3") {
        ZpfListBoxHide();
        listOwner().tab = page;
        return;
    }
    listOwner().tab = page;
    const int owner = T01ListOwnerIndex(a);
    if (listOwner().index[page] == owner)
        return;
    ZpfListBoxHide();
    listOwner().tab = page;
    QWidget *w = m_inputs.at(a);
    listBox()->SetPos(w, false, 0, 0, 0, 0, false);
    const std::optional<T01ListRequest> r = T01ListFor(card(), a);
    if (!r)
        return;
    listOwner().index[page] = owner;
    showPickList(*r, w);
}

void SI_T01::refillList() {
    const PickListState &p = pickList();
    // A master that cannot be read is told once; no list is shown for it.
    if (!listRead().run([&] { listBox()->GET_MST(p.gszMdbPath, p.giPickListType, p.giPickListWidth); },
                        p.gszMdbPath))
        listBox()->hide();
}

void SI_T01::entryDoubleClicked(const CardAddress &a) {
    T01DoubleClickResult r;
    ignoringErrors([&] { r = T01DoubleClicked(card(), a, entryHooks()); });
    switch (r.action) {
    case T01DoubleClick::Register:
        listBox()->SetListColors(kChoiceListBackColor, listBox()->ListTextColor());
        refillList();
        break;
    case T01DoubleClick::Refill:
        refillList();
        break;
    case T01DoubleClick::Reenter:
        if (listBox()->isVisible())
            entryFocused(a);
        break;
    case T01DoubleClick::EnterAndRefill:
        entryFocused(a);
        refillList();
        break;
    case T01DoubleClick::None:
        break;
    }
    showRuleDisplays();
    applyLooks();
}

void SI_T01::entryChanged(const CardAddress &a) {
    if (T01InputPage(a) == 0) {
        ignoringErrors([&] { CorrectionInputChanged(card(), a, isActiveCard()); });
        showRuleDisplays();
        return;
    }
    // A rule may rewrite the edited input (管理１ widens): the caret stays where the user typed.
    auto *e = qobject_cast<QLineEdit *>(m_inputs.count(a) ? m_inputs.at(a) : nullptr);
    const int caret = e ? e->cursorPosition() : 0;
    ignoringErrors([&] { T01InputChanged(card(), a, entryHooks()); });
    if (e && e->cursorPosition() != caret)
        e->setCursorPosition(caret);
    showRuleDisplays();
    if (a == CardAddress{kKeyText, 40}) // locks or unlocks its year
        applyLooks();
}

void SI_T01::focusInput(const CardAddress &a) {
    if (a.array == u"MenuButton") {
        if (a.index == 3)
            SelectTab(3);
        SetFocusPair(this, MenuButton.at(a.index));
        return;
    }
    // An input that cannot take the focus (locked, hidden) leaves it where it was, not on the bare card.
    if (const auto it = m_inputs.find(a); it != m_inputs.end() && it->second->isEnabled() && it->second->isVisible())
        SetFocusPair(this, it->second);
}

void SI_T01::EntryEnter(const CardAddress &a) {
    if (a == CardAddress{kKeyNumber, 0}) {
        // 管理２: the case under the key on the card comes first; the focus stays when the card keeps its case.
        if (!loadTypedKey())
            return;
    }
    if (a == CardAddress{kKeyText, 34}) {
        listOwner().tab = 1;
        listOwner().index[1] = 34;
        const CardBuffer &c = card();
        ignoringErrors([&] {
            Postcode_Search(*listBox(), QStringLiteral("frmListBox"), c.number(kKeyNumber, 2), c.number(kKeyNumber, 3),
                            c.text(kKeyText, 34), this);
        });
        return;
    }
    const CardAddress target = T01EnterTarget(card(), a);
    if (!target.array.isEmpty())
        focusInput(target);
}

void SI_T01::pr_fmListBox_ListEnter(const QString &line) {
    // An empty line is an empty list's OK: nothing was picked, and what the input holds stays.
    if (line.isEmpty())
        return;
    const int tab = listOwner().tab;
    const int row = tab == 4 || tab == 5 ? factorGrid(tab)->ActiveRow() : 0;
    T01ListEnterResult r;
    ignoringErrors([&] { r = T01ListEnter(card(), listOwner(), line, row, entryHooks()); });
    showRuleDisplays();
    applyLooks();
    if (!r.focus.array.isEmpty())
        focusInput(r.focus);
    else if (!r.enterFrom.array.isEmpty() && r.enterFrom.row < 0)
        EntryEnter(r.enterFrom);
}

QMenu *SI_T01::EntryPopup(const CardAddress &a) {
    if (a.array != kKeyNumber || (a.index != 12 && a.index != 14 && a.index != 15))
        return nullptr;
    QMenu *&menu = m_popups[a.index];
    if (menu)
        return menu;
    menu = new QMenu(this);
    if (a.index == 14) {
        menu->setTitle(QStringLiteral("【税抜】"));
        connect(menu->addAction(QStringLiteral("消費税抜価格")), &QAction::triggered, this, [this] {
            CardBuffer &c = card();
            const double price = c.number(kKeyNumber, 14);
            if (price == 0) {
                MsgBox(QStringLiteral("価格が入力されていません！"), vbExclamation);
                return;
            }
            frmDlgTax dialog(this);
            if (!dialog.Disp(price))
                return;
            c.setNumber(kKeyNumber, 14, dialog.ZikinukiKakaku());
            ignoringErrors([&] {
                T01InputChanged(c, {kKeyNumber, 14}, entryHooks());
                Keisan_Card_T01(c, QStringLiteral("SI_T01_1"));
            });
            showRuleDisplays();
        });
        return menu;
    }
    const bool land = a.index == 12;
    menu->setTitle(land ? QStringLiteral("【土地単価計算】") : QStringLiteral("【建物単価計算】"));
    const char *const rules[] = {"上３桁 四捨五入", "上３桁 切り捨て", "小数点第１位 四捨五入",
                                 "小数点第１位 切り捨て"};
    for (int rule = 1; rule <= 4; ++rule)
        connect(menu->addAction(QString::fromUtf8(rules[rule - 1])), &QAction::triggered, this,
                [this, land, rule] { UnitPriceCommand(land, rule); });
    return menu;
}

} // namespace doza

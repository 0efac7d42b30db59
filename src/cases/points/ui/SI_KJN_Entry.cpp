// The point master's entry: edits into the card, Enter and the focus order, code look-ups, the pick lists and
// the registration of a code (逆登録).
#include "cases/points/ui/SI_KJN.h"

#include <QAction>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "cases/points/PointEntry.h"
#include "common/Context.h"
#include "common/IgnoringErrors.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "settings/ui/frmListBox.h"
#include "storage/MasterLookups.h"

namespace doza {

namespace {

// One number, m_listTarget, tells what the pick list fills: -1 nothing, 0 to 49 a number input, 50
// to 99 a text input, 100 and up a grid row. So 70 is text input 20 and 103 is grid row 3.
// pr_fmListBox_ListEnter tests the larger offset first, so the indexes of number and text inputs
// must stay below 50.
constexpr int kTextTarget = 50;  // list target of a text input: 50 + its index
constexpr int kGridTarget = 100; // of a grid row: 100 + the row

bool isEnter(const QKeyEvent *k) {
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

} // namespace

// --- edits ---

void SI_KJN::numberEdited(int i) {
    if (m_binding)
        return;
    // The commas are dropped from a copy, so the input keeps its text: "1,234" gives 1234.
    card().number[i] = Val(m_numbers[i]->text().remove(u','));
    // Numbers 0 to 2 are part of the point's key. Keying them is a search, not data that would be
    // lost, so they leave m_typed as it was.
    m_typed = m_typed || i > 2;
    if (i <= 2 || i == 41 || i == 42)
        refreshMapCommand();
    else
        checkPriceDate();
}

void SI_KJN::textEdited(int i) {
    if (m_binding)
        return;
    card().text[i] = m_texts[i]->text();
    // Text 0 belongs to the key as numbers 0 to 2 do, so it does not count as typed data either.
    m_typed = m_typed || i != 0;
    if (i == 0 || i == 20 || i == 22)
        refreshMapCommand();
    if (PointCategoryInput(i))
        recalc();
    checkPriceDate();
}

// --- Enter and the focus ---

bool SI_KJN::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Spd && event->type() == QEvent::FocusIn)
        HideListForm();
    // The viewport is compared as it was kept: asking the grid for it while the card goes calls into a half
    // destroyed grid.
    if (m_itemViewport && watched == m_itemViewport && event->type() == QEvent::Resize && !m_closing)
        fitItemGrid();
    const auto found = m_inputOf.find(watched);
    if (found == m_inputOf.end() || m_closing)
        return QWidget::eventFilter(watched, event);
    const PointInput in = found->second;
    // Set only after an action has run through. If the action throws, the event still reaches the
    // input. Focus events never set it, so the line edit does its own focus work as well.
    bool handled = false;
    ignoringErrors([&] {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto *k = static_cast<QKeyEvent *>(event);
            if (isEnter(k)) {
                in.kind == PointInput::Number ? numberEnter(in.index, false) : textEnter(in.index);
                handled = true;
            } else if (in.kind == PointInput::Number && k->key() == Qt::Key_Plus &&
                       (k->modifiers() & Qt::KeypadModifier)) {
                numberEnter(in.index, true);
                handled = true;
            } else if (in.kind == PointInput::Number && (k->key() == Qt::Key_PageUp || k->key() == Qt::Key_PageDown) &&
                       m_listTarget == in.index && m_pickList->isVisible()) {
                QListWidget *list = m_pickList->List1();
                // The page keys move the list's current row while the focus stays in the input.
                // This holds only while the visible list belongs to this input.
                list->setCurrentRow(PointListPageMove(list->currentRow(), list->count(), k->key() == Qt::Key_PageUp));
                handled = true;
            }
            break;
        }
        case QEvent::FocusIn:
            in.kind == PointInput::Number ? numberFocused(in.index) : textFocused(in.index);
            break;
        case QEvent::FocusOut:
            // A popup such as the context menu takes the focus only for a while. That is not
            // leaving the input, so nothing is looked up, calculated or registered.
            if (static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason)
                break;
            if (in.kind == PointInput::Number) {
                // Leaving a code by Tab or a click names it as Enter does; a code being registered keeps its
                // text for the name typed next.
                if (PointCodeInput(in.index) && m_registerTarget != in.index)
                    lookUpCode(in.index);
                recalc();
            } else {
                textLeft(in.index);
            }
            break;
        case QEvent::MouseButtonDblClick:
            // A double click empties a category input.
            if (in.kind == PointInput::Text && PointCategoryInput(in.index)) {
                // The event is reported as handled, so the line edit does not go on to select a
                // word.
                card().text[in.index].clear();
                recalc();
                handled = true;
            }
            break;
        default:
            break;
        }
    });
    return handled || QWidget::eventFilter(watched, event);
}

// Names the code of input i from the master of the open list. m_listMaster belongs to
// m_listTarget, so another target means the wrong master. An unchanged code is skipped, which
// keeps a name corrected by hand. Example: focus on 3, type 5, Enter looks up 5 and sets
// m_focusValue to 5, so the focus-out that follows finds 5 again and returns.
void SI_KJN::lookUpCode(int i) {
    const double code = card().number[i];
    if (m_listTarget != i || m_listMaster.isEmpty() || code == m_focusValue)
        return;
    QString name;
    if (i == 0)
        name = LotCode_LookupPointName(m_listMaster, code, QStringLiteral("IDX2"), m_kind);
    else if (i == 3)
        name = LotCode_Lookup(m_listMaster, code, QStringLiteral("IDX2"));
    else
        name = LotMaster_Lookup(m_listMaster, code);
    card().text[PointListInNo(i)] = name;
    m_focusValue = code;
}

void SI_KJN::numberEnter(int i, bool plus) {
    card().number[i] = Val(m_numbers[i]->text().remove(u','));
    if (plus) {
        // The list's colour doubles as a flag: numberFocused gives kCodeListBackColor to the
        // inputs of PointCodeMasterInput, and codes of those masters cannot be registered from
        // here.
        if (m_pickList->isVisible() && m_pickList->ListBackColor() == kCodeListBackColor) {
            MsgBox(QStringLiteral("この項目は逆登録できません！"), vbExclamation);
            return;
        }
        if (PointListInNo(i) < 0 || card().number[i] == 0)
            return;
        // Must be set before the focus moves. The focus-out of the code then skips its look-up,
        // and textFocused leaves the list open beside the name. textLeft ends the registration.
        m_registerTarget = i;
        SI_SetFocus(PointInput::N(i), true);
        return;
    }
    if (PointCodeInput(i))
        lookUpCode(i);
    recalc();
    // A stored point would replace data typed without a point: only on the user's word. A key not stored keeps
    // the data through the not-found question.
    if (i == 2 && card().current.IsEmpty() && m_typed && KJN_PointStored(card(), m_kind, card().keyInputs()) &&
        !leavePoint(false))
        return;
    // Number 2 is the last part of the key, so Enter there loads the point. If the load is
    // refused, the focus stays where it is.
    if (i == 2 && !loadPoint(0))
        return;
    SI_SetFocus(PointInput::N(i));
}

void SI_KJN::textEnter(int i) {
    card().text[i] = m_texts[i]->text();
    SI_SetFocus(PointInput::T(i));
}

void SI_KJN::SI_SetFocus(const PointInput &from, bool plus) {
    // The next stop may depend on the number just entered, so it is handed over; a text or grid
    // origin passes 0.
    const double value = from.kind == PointInput::Number ? card().number[from.index] : 0;
    focusInput(PointFocusAfterEnter(from, value, plus));
}

void SI_KJN::focusInput(const PointInput &target) {
    if (target.kind == PointInput::Number)
        m_numbers[target.index]->setFocus();
    else if (target.kind == PointInput::Text)
        m_texts[target.index]->setFocus();
    else if (target.kind == PointInput::Grid)
        SS1->setFocus();
}

// Ends a registration begun with the keypad plus: when the paired name input is left, code and
// name are added to the code's master. Leaving another text input does nothing.
void SI_KJN::textLeft(int i) {
    if (m_registerTarget < 0 || PointListInNo(m_registerTarget) != i)
        return;
    const int code = m_registerTarget;
    // Cleared before the master is written, so a further focus change during the write cannot
    // register the same code twice.
    m_registerTarget = -1;
    const QString master = PointListMaster(code, gtSettings().SummaryStyleNo, titleInfo().prefectureNo);
    if (!master.isEmpty())
        LotMaster_AddItem(master, card().number[code], card().text[i]);
}

// --- the pick lists ---

void SI_KJN::mst_name(int index) {
    // Accepts number inputs and grid rows from 1, that is 101 and up; the index goes on to
    // PointListMaster with its offset. Other values, -1 and 100 among them, give an empty path,
    // which the callers treat as no list.
    m_listMaster = index > kGridTarget || (index >= 0 && index < kPointNumbers)
                       ? PointListMaster(index, gtSettings().SummaryStyleNo, titleInfo().prefectureNo)
                       : QString();
}

void SI_KJN::HideListForm() {
    // Resetting the target also stops lookUpCode, so whoever still needs the target reads it
    // before calling this.
    m_listTarget = -1;
    if (m_pickList)
        m_pickList->hide();
}

void SI_KJN::showPickList(QWidget *beside, int widthTwips) {
    m_pickList->SetPos(beside, false, 0, 0, 0, 0, false);
    m_pickList->ScreenWidth(this, widthTwips);
    m_pickList->ScreenHeight(this, 3000);
    m_pickList->ShowForm(false);
}

void SI_KJN::numberFocused(int i) {
    m_focusValue = card().number[i];
    if (!PointCodeInput(i)) {
        HideListForm();
        return;
    }
    // The list is already open for this input, for example when the focus comes back to it, and is
    // not filled again.
    if (m_listTarget == i && m_pickList->isVisible())
        return;
    HideListForm();
    mst_name(i);
    // After HideListForm, which resets the target to -1.
    m_listTarget = i;
    if (i == 0 || i == 3)
        LotCode_FillList(*m_pickList, m_listMaster, i == 0 ? m_kind : QString());
    else
        LotMaster_FillList(*m_pickList, m_listMaster);
    // Only the window is hidden here. The target stays set, so lookUpCode still runs when the path
    // is known.
    if (m_listMaster.isEmpty() || !QFile::exists(m_listMaster)) {
        m_pickList->hide();
        return;
    }
    m_pickList->SetListColors(PointCodeMasterInput(i) ? kCodeListBackColor : kChoiceListBackColor,
                              m_pickList->ListTextColor());
    // Twips: a name input 2400 wide gives a list of 3200, and one wider than 3200 also gives 3200.
    const int nameWidth = PixelsToTwips(m_texts[PointListInNo(i)]->width());
    showPickList(m_numbers[i], nameWidth > 3200 ? 3200 : nameWidth + 800);
}

void SI_KJN::textFocused(int i) {
    if (PointCategoryInput(i)) {
        showCategoryList(i);
        return;
    }
    if (i == 20) {
        HideListForm();
        m_listTarget = kTextTarget + i;
        m_listMaster = folders().gszCaseMasterPath + QStringLiteral("/MST_014.MDB");
        QString master = m_listMaster;
        Mst_FillPickListInto(*m_pickList, QStringLiteral("frmListBox"), master, 6, 60);
        if (!QFile::exists(m_listMaster)) {
            m_pickList->hide();
            return;
        }
        m_pickList->SetListColors(kChoiceListBackColor, m_pickList->ListTextColor());
        showPickList(m_texts[i], PixelsToTwips(m_texts[i]->width()));
        return;
    }
    // The name of a code being registered is typed here; the code's list stays in view.
    if (m_registerTarget >= 0 && PointListInNo(m_registerTarget) == i)
        return;
    HideListForm();
}

void SI_KJN::showCategoryList(int textIndex) {
    HideListForm();
    // The categories are fixed words without a master, so no path of an earlier list may remain.
    m_listMaster.clear();
    m_listTarget = kTextTarget + textIndex;
    m_pickList->Clear(QString());
    for (const QString &c : PointCategories())
        m_pickList->AddItem(c);
    m_pickList->SetListColors(kCodeListBackColor, m_pickList->ListTextColor());
    showPickList(m_texts[textIndex], PixelsToTwips(m_texts[textIndex]->width()) + 800);
}

void SI_KJN::Set_SI_MSTList(const QString &master, int col, int row) {
    m_pickList->Clear(QString());
    if (master.isEmpty() || !QFile::exists(master)) {
        HideListForm();
        return;
    }
    LotMaster_FillList(*m_pickList, master);
    m_pickList->SetListColors(kChoiceListBackColor, m_pickList->ListTextColor());
    m_listTarget = kGridTarget + row;
    m_pickList->SetPos(SS1, true, col, row, 0, 0, false);
    m_pickList->ScreenHeight(this, 3000);
    m_pickList->ShowForm(false);
}

void SI_KJN::gridCellMoved(int col, int row) {
    QAction *nearest = tool(QStringLiteral("ID_最寄り検索"));
    // The nearest-facility search works on a value cell of a 交通条件 row that has an item name;
    // NearestSearch relies on the same conditions.
    nearest->setEnabled(col == 2 && PointRowGroup(row) == u"交通条件" &&
                        !m_itemGrid->GetText(1, row).trimmed().isEmpty());
    if (col == 2 && row >= 2 && row <= kPointRows) {
        mst_name(kGridTarget + row);
        Set_SI_MSTList(m_listMaster, col, row);
    } else {
        HideListForm();
    }
}

void SI_KJN::pr_fmListBox_ListEnter(const QString &entry) {
    // An empty line is an empty list's OK: nothing was picked, and what the input holds stays.
    if (entry.isEmpty())
        return;
    // Copied first, because HideListForm below sets m_listTarget to -1.
    const int target = m_listTarget;
    PointCard &c = card();
    if (target >= kGridTarget) {
        const int row = target - kGridTarget;
        const QString master = m_listMaster;
        const double code = Val(entry.section(u'|', 0, 0));
        c.row[row] = LotMaster_Lookup(master, code);
        writeAll();
        // On the last row the next row is clamped to the same one. The active cell then does not
        // change, so the cell-moved step is run by hand to show the list again.
        const int next = std::min(PointNextGridRow(row), kPointRows);
        m_itemGrid->SetActiveCell(2, next);
        if (m_itemGrid->ActiveRow() == row) // no move: the row's list again
            gridCellMoved(2, next);
        return;
    }
    if (target >= kTextTarget) {
        const int i = target - kTextTarget;
        HideListForm();
        if (PointCategoryInput(i)) {
            c.text[i] = entry.trimmed();
            recalc();
            SI_SetFocus(PointInput::T(i));
        } else if (i == 20) {
            QString t = entry;
            // Drops trailing spaces of both widths, half and full.
            while (t.endsWith(u' ') || t.endsWith(u'　'))
                t.chop(1);
            c.text[i] = t;
            writeAll();
            focusInput(PointInput::T(22));
        }
        return;
    }
    if (target < 0)
        return;
    // The entry carries its code and name ("  code|name"): rows without a name are left out of the lists, so
    // the entry's position does not name a row of the master.
    const QString name = SplitListItem(entry);
    // Val skips the leading spaces: "  5|name" stores 5 as the code, and the part after the bar
    // goes to the paired text input.
    c.number[target] = Val(entry.section(u'|', 0, 0));
    c.text[PointListInNo(target)] = name;
    // Marks the code as already named, so leaving the input does not look it up again.
    m_focusValue = c.number[target];
    HideListForm();
    recalc();
    SI_SetFocus(PointInput::N(target));
}

} // namespace doza

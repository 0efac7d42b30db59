/*
 * Registers one factory for each of six forms, so that the map window can ask by form name for a
 * MapCaller over whichever of them is open. Each adapter translates the common map calls into
 * reads and writes on its own form: a card buffer, the selection dialog's state or a grid. The
 * form is looked up when the factory runs, not at registration, so registering needs no open form.
 * An adapter keeps a plain pointer and does not own the form, so it must not outlive it.
 */
#include "cases/ui/CaseMapCallers.h"

#include <QApplication>

#include "cases/datalist/ui/KAN_JireiIchiran.h"
#include "cases/direct/ui/SI_S01.h"
#include "cases/points/ui/SI_KJN.h"
#include "cases/rental/ui/SI_S05.h"
#include "cases/select/SelectSort.h"
#include "cases/select/ui/KAN_JireiSelect.h"
#include "cases/transaction/ui/SI_T01.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "maps/MapCaller.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// A registered form, else a shown top-level window of that name: the sales-comparison screen keeps its own
// case selection dialog.
template <class Form>
Form *loaded(const char *name) {
    const QString formName = QString::fromLatin1(name);
    // The cast is part of the test: a registered form of another class does not end the search but
    // falls through to the window scan.
    if (auto *form = qobject_cast<Form *>(FindLoadedForm(formName)))
        return form;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == formName && w->isVisible())
            if (auto *form = qobject_cast<Form *>(w))
                return form;
    return nullptr;
}

// The factory returns null when the form is not open as the expected class. The lambda keeps the
// name pointer, not a copy, so the text passed in must live as long as the registration, as a
// string literal does.
template <class Adapter, class Form>
void registerCaller(const char *name) {
    RegisterMapCaller(QString::fromLatin1(name), [name]() -> std::unique_ptr<MapCaller> {
        if (Form *form = loaded<Form>(name))
            return std::make_unique<Adapter>(form);
        return nullptr;
    });
}

// Accepts both ways a tick can be written in a cell: a nonzero number such as "1" or "-1", or the
// word "True" in any letter case. "0" and "False" are not ticks.
bool ticked(const QString &cell) {
    return Val(cell) != 0 || cell.compare(u"True", Qt::CaseInsensitive) == 0;
}

// The transaction card: its case key, and page 3 values 25 and 24 with "確定フラグ" for the hand-back.
class TransactionCardCaller : public MapCaller {
public:
    explicit TransactionCardCaller(SI_T01 *form) : m_form(form) {}
    MapCaseKey CaseKey() const override {
        return {m_form->card().text(QStringLiteral("ImT_T01_1"), 0), m_form->card().number(QStringLiteral("ImN_T01_1"), 0)};
    }
    void TakeCoordinates(double latitude, double longitude) override {
        CardBuffer &c = m_form->card();
        // Latitude takes the higher index here (25, then 24 for longitude), while the rental card
        // has it on the lower one (31, then 32), so the two cards cannot share one "base index
        // plus one" rule.
        c.setNumber(QStringLiteral("ImN_T01_3"), 25, latitude);
        c.setNumber(QStringLiteral("ImN_T01_3"), 24, longitude);
        c.setNumber(QStringLiteral("SSCheck_T01_3"), 0, 1);
    }

private:
    SI_T01 *m_form;
};

// The rental card: no tick.
class RentalCardCaller : public MapCaller {
public:
    explicit RentalCardCaller(SI_S05 *form) : m_form(form) {}
    MapCaseKey CaseKey() const override {
        return {m_form->card().text(QStringLiteral("ImT_S05_1"), 0), m_form->card().number(QStringLiteral("ImN_S05_1"), 0)};
    }
    void TakeCoordinates(double latitude, double longitude) override {
        m_form->card().setNumber(QStringLiteral("ImN_S05_1"), 31, latitude);
        m_form->card().setNumber(QStringLiteral("ImN_S05_1"), 32, longitude);
    }

private:
    SI_S05 *m_form;
};

// The direct-method card: the target lot's number parts and its own case key; nothing is handed back.
class DirectMethodCaller : public MapCaller {
public:
    explicit DirectMethodCaller(SI_S01 *form) : m_form(form) {}
    MapLotKey LotKey() const override {
        MapLotKey key;
        key.number = m_form->card().text(QStringLiteral("ImT_S01_1"), 2);
        key.sub1 = m_form->card().number(QStringLiteral("ImN_S01_1"), 4);
        key.sub2 = m_form->card().number(QStringLiteral("ImN_S01_1"), 5);
        return key;
    }
    MapCaseKey CaseKey() const override {
        return {m_form->card().text(QStringLiteral("ImT_S01_1"), 0), m_form->card().number(QStringLiteral("ImN_S01_1"), 0)};
    }

private:
    SI_S01 *m_form;
};

// The point card: the coordinates go through the form's own TakeMapCoordinates instead of straight
// into the card buffer, as the two case cards do it.
class PointCardCaller : public MapCaller {
public:
    explicit PointCardCaller(SI_KJN *form) : m_form(form) {}
    MapPointKey PointKey(int) const override {
        // The type is qualified because the method PointKey hides its name inside this class. The
        // method's argument is unused, so every value gets the same key.
        const doza::PointKey k = m_form->card().keyInputs();
        return {k.bangouNo, k.bangou, k.bangou1, k.bangou2};
    }
    void TakeCoordinates(double latitude, double longitude) override {
        m_form->TakeMapCoordinates(latitude, longitude);
    }

private:
    SI_KJN *m_form;
};

// The case selection dialog: its slots (control indexes 0, 1, 2, 5, 6) and its candidate list.
class CaseSelectionCaller : public MapCaller {
public:
    explicit CaseSelectionCaller(KAN_JireiSelect *form) : m_form(form) {}
    QList<MapCaseKey> SlotKeys() const override {
        QList<MapCaseKey> keys;
        // Empty slots are appended too, so a position in the returned list stands for a fixed
        // slot: the fourth key belongs to control index 5.
        for (const int k : kSlotIndexes)
            keys.append({m_form->state().slots[k].kanri1, m_form->state().slots[k].kanri2});
        return keys;
    }
    bool SelectedOnly() const override { return m_form->state().options[kMapSelectedOnly]; }
    QList<MapCandidate> Candidates() const override {
        QList<MapCandidate> rows;
        const GridModel &g = m_form->state().result;
        // Grid rows run from 1 to MaxRows inclusive. Column 1 is the mark that MarkCandidate
        // writes.
        for (int r = 1; r <= g.MaxRows(); ++r)
            rows.append({g.GetText(1, r), g.GetText(3, r), g.GetText(4, r)});
        return rows;
    }
    void SetSlot(int index, const MapSlotCase &c) override {
        // The index goes straight into the slots array, so it is a control index, not a position
        // in the SlotKeys list. Out of range it is ignored.
        if (index < 0 || index >= kSlotControls)
            return;
        m_form->state().slots[index] = {c.kanri1, c.kanri2, c.caseNumber, c.caseNumberPart, c.location};
        m_form->refresh();
    }
    void ClearSlot(int index) override {
        if (index < 0 || index >= kSlotControls)
            return;
        m_form->state().slots[index] = {};
        m_form->refresh();
    }
    void MarkCandidate(const QString &mark, const QString &kanri1, double kanri2) override {
        GridModel &g = m_form->state().result;
        // A mark sits on one row at a time, so the row that holds it is emptied and turned black
        // first. With mark "2" on row 3 and a key on row 5, row 3 loses it and row 5 gets it in
        // red. Marking first would leave two rows with the same text for this search.
        if (!mark.isEmpty())
            if (const int r = FindRowByText(g, 1, mark)) {
                g.SetText(1, r, QString());
                SetRowTextColor(g, r, kSelectBlack);
            }
        // An empty key with a mark takes the mark away and gives it to no row.
        if (mark.isEmpty() || (kanri1.isEmpty() && kanri2 == 0))
            return;
        if (const int r = FindRowByKey(g, kanri1, kanri2)) {
            g.SetText(1, r, mark);
            SetRowTextColor(g, r, kSelectRed);
        }
    }

private:
    KAN_JireiSelect *m_form;
};

// The case data list: its ticked rows, as cases (columns 2 and 3) or as points (columns 2 to 5).
class CaseDataListCaller : public MapCaller {
public:
    explicit CaseDataListCaller(KAN_JireiIchiran *form) : m_form(form) {}
    QList<MapCaseKey> TickedCases() const override {
        QList<MapCaseKey> keys;
        if (const GridModel *g = grid())
            for (int r = 1; r <= g->MaxRows(); ++r)
                if (ticked(g->GetText(1, r)))
                    keys.append({g->GetText(2, r), Val(g->GetText(3, r))});
        return keys;
    }
    QList<MapPointKey> TickedPoints() const override {
        QList<MapPointKey> keys;
        if (const GridModel *g = grid())
            for (int r = 1; r <= g->MaxRows(); ++r)
                if (ticked(g->GetText(1, r)))
                    keys.append({Val(g->GetText(5, r)), g->GetText(2, r), Val(g->GetText(3, r)),
                                 Val(g->GetText(4, r))});
        return keys;
    }

private:
    // Null while the form has no spread; both ticked lists then come out empty.
    const GridModel *grid() const { return m_form->vaSpread1 ? m_form->vaSpread1->grid() : nullptr; }
    KAN_JireiIchiran *m_form;
};

} // namespace

// Name and class belong together: the form is found by the name and then cast to the class, so a
// mismatch gives a null caller without any error.
void RegisterCaseMapCallers() {
    registerCaller<TransactionCardCaller, SI_T01>("SI_T01");
    registerCaller<RentalCardCaller, SI_S05>("SI_S05");
    registerCaller<DirectMethodCaller, SI_S01>("SI_S01");
    registerCaller<PointCardCaller, SI_KJN>("SI_KJN");
    registerCaller<CaseSelectionCaller, KAN_JireiSelect>("KAN_JireiSelect");
    registerCaller<CaseDataListCaller, KAN_JireiIchiran>("KAN_JireiIchiran");
}

} // namespace doza

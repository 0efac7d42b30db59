// What the program takes of the pick list besides the window: how its rows are shown, and how the fillers find
// the list they fill.
#include "common/PickList.h"
#include "controls/FormHelpers.h"
#include "controls/PickRowDelegate.h"
#include "settings/ui/frmListBox.h"
#include "storage/MasterLookups.h"

namespace doza {

ListEntryColumns SplitListEntryForDisplay(const QString &row) {
    const qsizetype bar = row.indexOf(QLatin1Char('|'));
    if (bar <= 0)
        return {QString(), row, false};
    const QString code = row.left(bar).trimmed();
    bool number = false;
    code.toDouble(&number);
    if (!number)
        return {QString(), row, false};
    return {code, row.mid(bar + 1), true};
}

namespace {

// Master entries in two columns: the code right-aligned in a column as wide as five digits, then the item; the
// fillers' tab rows as a name and a code.
class EntryColumnsDelegate : public PickRowDelegate {
public:
    using PickRowDelegate::PickRowDelegate;

protected:
    Columns columns(const QString &row) const override {
        const ListEntryColumns entry = SplitListEntryForDisplay(row);
        if (entry.split)
            return {entry.item, entry.code, true, true};
        return PickRowDelegate::columns(row);
    }
};

} // namespace

QAbstractItemDelegate *NewListEntryDelegate(QAbstractItemView *list) {
    return new EntryColumnsDelegate(list);
}

void InstallPickListTargetFinder() {
    SetListTargetFinder([](const QString &formName) -> PickListTarget * {
        if (formName.compare(QLatin1String("frmListBox"), Qt::CaseInsensitive) == 0)
            return pickList().visibleList;
        return dynamic_cast<PickListTarget *>(FindLoadedForm(formName));
    });
}

} // namespace doza

#pragma once
// The bulk copy of the table lists: every marked row of a list copied, with all its rows, under a changed
// key into the same database of the current folder; the old unit stays. It writes the database directly,
// not through an editor or a store.
#include <QString>
#include <functional>

namespace doza {

class GridModel;

// What the bulk copy needs of the list screen that opens it. The comparison-table list and the item-set
// list implement it; the dialog reads their grid and clears the marks of the rows it has handled.
class BulkCopyList {
public:
    virtual ~BulkCopyList() = default;
    // 0: the comparison-table list (SI_HJN.MDB); 1 to 4: the item-set list of the editor SI_YOU_1 to
    // SI_YOU_4 (SI_YOU_1.MDB to SI_YOU_4.MDB); -1: neither (nothing is copied).
    virtual int BulkCopyKind() const = 0;
    // The list's grid vaSpread1: column 1 the mark ("1"), then the key. Tables: 2 用途区域, 3 比準表名,
    // 4 条件, 5 項目名, 6 用途区域番号. Item sets: 2 用途区域, 3 書式名, 4 用途区域番号, 5 様式種類.
    virtual GridModel &BulkCopyGrid() = 0;
};

// The frame "変更先": an empty text or a number of 0 keeps each row's own value.
struct BulkCopyTarget {
    QString youtoKuiki;      // ImText1(0)
    double youtoKuikiNo = 0; // ImNumber1(0)
    QString name;            // ImText1(3): 比準表名 or 書式名
};

// What a run reports while it works; all optional.
struct BulkCopyProgress {
    std::function<void(const QString &)> status;
    std::function<void(int value, int maximum)> meter;
    // After each handled row: the dialog and the list repaint.
    std::function<void()> repaint;
};

// The database of the kind in the current folder.
QString BulkCopyDbPath(int kind);

// Copy_MAIN_Hjn (kind 0) and Copy_MAIN_You (kinds 1 to 4): the marked rows of the list from the top, each
// unmarked once handled; an overwrite answered 中止 stops the run with that row and the later ones still
// marked. Returns the number of units copied.
int BulkCopyRun(int kind, GridModel &list, const BulkCopyTarget &target, const BulkCopyProgress &progress = {});

// How one copy ended: Passed when there was nothing to copy (an empty key part, the old key missing, the
// overwrite declined), Failed when the database refused it (told, rolled back).
enum class BulkCopyResult { Copied, Passed, Failed };

// Copy_Hjn: the table (old 用途区域, old 比準表名, 条件, 項目名) under (new 用途区域, new 比準表名) with the
// new 用途区域番号, in one transaction.
BulkCopyResult Copy_Hjn(const QString &oldYoutoKuiki, const QString &oldHijunName, const QString &komokuName,
                        const QString &newYoutoKuiki, const QString &newHijunName, const QString &joken,
                        double newYoutoKuikiNo);
// Copy_you: the item set (old 用途区域, old 書式名) of the kind's database under the new key; 様式種類 is
// written for kind 1 only.
BulkCopyResult Copy_you(int kind, const QString &oldYoutoKuiki, const QString &oldShoshikiName,
                        const QString &newYoutoKuiki, const QString &newShoshikiName, double newYoutoKuikiNo,
                        const QString &styleName);

} // namespace doza

#pragma once
// What the transaction-case and rental-case layers share: the value rows of one case, the place columns
// from the code masters and the contract-date reader, which lives in the case cards above this folder.
#include <QHash>
#include <QString>
#include <functional>

namespace doza {

class Database;
class GridModel;
struct MapSession;

// The value rows (頁番号, 値番号) → 値 of one case of a value table; a Null 値 reads 0 but the row exists.
class MapCaseValues {
public:
    // Failures are thrown (DbError).
    void Read(Database &db, const QString &table, const QString &kanri1, double kanri2);
    bool Has(int page, int item) const { return m_values.contains(key(page, item)); }
    double Num(int page, int item) const { return m_values.value(key(page, item), 0.0); }
    // The value as VB writes a number; empty when the row is missing.
    QString Text(int page, int item) const;
    // The value as text when it is not 0, else empty.
    QString NonZeroText(int page, int item) const;

private:
    static int key(int page, int item) { return page * 1000 + item; }
    QHash<int, double> m_values;
};

// Columns 8 (prefecture name), 4 (`cityCodeText`) and 9 (municipality name) of a case row. The names come
// from the code masters, each opened for its one lookup, with the codes as whole numbers; a missing master
// or code leaves its name empty. False when a master could not be opened (the opener has shown its box).
// Query failures are thrown.
bool MapSetRowPlace(GridModel &list, int row, double prefCode, double cityCode, const QString &cityCodeText);

// Opens the database, hands it to `use` and closes it again: true when the file is missing, false when the
// opener refused it (its box shown), else what `use` gives. Failures inside `use` are thrown.
bool MapWithDatabase(const QString &path, const std::function<bool(Database &)> &use);

// Columns 23 to 26 of a row from decimal-degree texts; an empty text leaves both of its columns empty.
void MapSetRowCoordinates(GridModel &list, int row, const QString &lat, const QString &lon);

// The case's key part as the list shows it: 管理２ empty when it is 0.
QString MapKey2Text(double kanri2);

// The contract date of a transaction case as "yyyy/mm/dd" from the open case database; empty when the case
// has no complete date. The case cards install the reader; without one the date stays empty.
using MapContractDateReader = std::function<QString(Database &db, const QString &kanri1, double kanri2)>;
void SetMapContractDateReader(MapContractDateReader reader);
QString MapContractDateText(Database &db, const QString &kanri1, double kanri2);

} // namespace doza

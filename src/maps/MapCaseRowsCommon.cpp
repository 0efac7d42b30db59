/*
 * Loads one case's value rows into a hash and fills the place, coordinate and key texts of list
 * rows. MapCaseValues::Read has to run before the getters find anything, and MapWithDatabase can
 * supply the open database it needs. The contract date goes through one reader shared by the whole
 * program, so dates stay empty until SetMapContractDateReader has been called.
 */
#include "maps/MapCaseRowsCommon.h"

#include "common/DbOpener.h"
#include "common/EraMaster.h"
#include "common/Paths.h"
#include "maps/MapCoords.h"
#include "maps/MapSession.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

MapContractDateReader &contractDateReader() {
    static MapContractDateReader reader;
    return reader;
}

} // namespace

void MapCaseValues::Read(Database &db, const QString &table, const QString &kanri1, double kanri2) {
    // Emptied before the query, so a throw leaves no rows of the previous case behind.
    m_values.clear();
    Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT 頁番号, 値番号, 値 FROM [%1] WHERE 管理１ = ? AND 管理２ = ?").arg(table),
        RecordsetType::Snapshot, {kanri1, kanri2});
    // A repeated page and item overwrites the earlier row, and a Null key number counts as 0.
    for (; !rs.IsEOF(); rs.MoveNext())
        m_values.insert(key(int(Nz_Num(rs.Value(0))), int(Nz_Num(rs.Value(1)))), Nz_Num(rs.Value(2)));
    rs.Close();
}

QString MapCaseValues::Text(int page, int item) const {
    // A stored 0 gives "0" and a missing row gives nothing, a difference Num alone does not show.
    return Has(page, item) ? CStr(Num(page, item)) : QString();
}

QString MapCaseValues::NonZeroText(int page, int item) const {
    const double v = Num(page, item);
    return v != 0 ? CStr(v) : QString();
}

bool MapSetRowPlace(GridModel &list, int row, double prefCode, double cityCode, const QString &cityCodeText) {
    const double pref = double(qint64(prefCode));
    QString name;
    if (Mst002_Read(pref, name) == MstRead::Refused)
        return false;
    SetGridText(list, row, MapCol::kPrefName, name);
    SetGridText(list, row, MapCol::kCityCode, cityCodeText);
    if (Mst003_Read(prefCode, double(qint64(cityCode)), name) == MstRead::Refused)
        return false;
    SetGridText(list, row, MapCol::kCityName, name);
    return true;
}

bool MapWithDatabase(const QString &path, const std::function<bool(Database &)> &use) {
    if (!FileExists(path))
        return true;
    bool result = true;
    // The answer of `use` leaves the lambda through `result`; the check above keeps a missing file
    // away from the opener's report.
    if (!WithOpenDatabase(
            path, [&](Database &db) { result = use(db); }, MissingDatabase::Report))
        return false;
    return result;
}

void MapSetRowCoordinates(GridModel &list, int row, const QString &lat, const QString &lon) {
    SetGridText(list, row, MapCol::kLat, lat);
    // Text that is not a number stays in the decimal column while its DMS column comes out empty.
    SetGridText(list, row, MapCol::kLatDms, lat.isEmpty() ? QString() : Map_DegToDms(lat));
    SetGridText(list, row, MapCol::kLon, lon);
    SetGridText(list, row, MapCol::kLonDms, lon.isEmpty() ? QString() : Map_DegToDms(lon));
}

QString MapKey2Text(double kanri2) {
    return kanri2 == 0 ? QString() : CStr(kanri2);
}

void SetMapContractDateReader(MapContractDateReader reader) {
    contractDateReader() = std::move(reader);
}

QString MapContractDateText(Database &db, const QString &kanri1, double kanri2) {
    const MapContractDateReader &reader = contractDateReader();
    // Calling an empty std::function would throw, hence the test.
    return reader ? reader(db, kanri1, kanri2) : QString();
}

} // namespace doza

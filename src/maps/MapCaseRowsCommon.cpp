#include "maps/MapCaseRowsCommon.h"

#include <algorithm>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "grid/ClaSpread.h"
#include "grid/GridTypes.h"
#include "maps/MapCoords.h"
#include "maps/MapSession.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/ini/PrivateProfile.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

MapContractDateReader &contractDateReader() {
    static MapContractDateReader reader;
    return reader;
}

// One name of a code master; see MapPrefectureName.
bool masterName(const QString &file, const QString &field, double code, QString &name) {
    name.clear();
    const QString path = folders().gszCaseMasterPath + u'/' + file;
    if (!FileExists(path))
        return true;
    Database db;
    if (!DB_OpenReadOnly(db, path))
        return false;
    struct Closer {
        Database &db;
        ~Closer() { DB_Close(db); }
    } closer{db};
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT [%1] FROM マスタ WHERE コード = ?").arg(field),
                                    RecordsetType::Snapshot, {double(qint64(code))});
    if (!rs.IsEOF())
        name = Nz_Str(rs.Value(0));
    rs.Close();
    return true;
}

} // namespace

void MapCaseValues::Read(Database &db, const QString &table, const QString &kanri1, double kanri2) {
    m_values.clear();
    Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT 頁番号, 値番号, 値 FROM [%1] WHERE 管理１ = ? AND 管理２ = ?").arg(table),
        RecordsetType::Snapshot, {kanri1, kanri2});
    for (; !rs.IsEOF(); rs.MoveNext())
        m_values.insert(key(int(Nz_Num(rs.Value(0))), int(Nz_Num(rs.Value(1)))), Nz_Num(rs.Value(2)));
    rs.Close();
}

QString MapCaseValues::Text(int page, int item) const {
    return Has(page, item) ? CStr(Num(page, item)) : QString();
}

QString MapCaseValues::NonZeroText(int page, int item) const {
    const double v = Num(page, item);
    return v != 0 ? CStr(v) : QString();
}

bool MapPrefectureName(double prefCode, QString &name) {
    return masterName(QStringLiteral("MST_002.MDB"), QStringLiteral("内容"), prefCode, name);
}

bool MapMunicipalityName(double prefCode, double cityCode, QString &name) {
    return masterName(QStringLiteral("MST_003_") + VbFormat(prefCode, QStringLiteral("00")) + QStringLiteral(".MDB"),
                      QStringLiteral("印刷内容"), cityCode, name);
}

bool MapWithDatabase(const QString &path, const std::function<bool(Database &)> &use) {
    if (!FileExists(path))
        return true;
    bool result = true;
    if (!WithOpenDatabase(
            path, [&](Database &db) { result = use(db); }, MissingDatabase::Report))
        return false;
    return result;
}

void MapSetRowCoordinates(GridModel &list, int row, const QString &lat, const QString &lon) {
    SetGridText(list, row, MapCol::kLat, lat);
    SetGridText(list, row, MapCol::kLatDms, lat.isEmpty() ? QString() : Map_DegToDms(lat));
    SetGridText(list, row, MapCol::kLon, lon);
    SetGridText(list, row, MapCol::kLonDms, lon.isEmpty() ? QString() : Map_DegToDms(lon));
}

bool MapGuarded(const std::function<bool()> &body) {
    try {
        return body();
    } catch (const DbError &e) {
        ShowErrorBox(e);
        return false;
    }
}

QString MapKey2Text(double kanri2) {
    return kanri2 == 0 ? QString() : CStr(kanri2);
}

int MapPageCount(int rows, int pageSize) {
    if (pageSize < 1 || rows <= pageSize)
        return 1;
    return (rows + pageSize - 1) / pageSize;
}

void SetMapContractDateReader(MapContractDateReader reader) {
    contractDateReader() = std::move(reader);
}

QString MapContractDateText(Database &db, const QString &kanri1, double kanri2) {
    const MapContractDateReader &reader = contractDateReader();
    return reader ? reader(db, kanri1, kanri2) : QString();
}

void MapPanel_Layout(MapSession &s, const QString &section, std::span<const char16_t *const> captions,
                     std::initializer_list<int> plainRows, double captionWidth) {
    constexpr long kWhite = 0xFFFFFF;
    GridModel &g = s.prop;
    const int rows = int(captions.size());
    ClaSpread spread;
    spread.StartObject(&g);
    g.SetMaxRows(rows);
    for (int c = MapPropCol::kKey; c <= g.MaxCols(); ++c)
        spread.CellLock(c, kGridAll, true);
    spread.ColWidth(MapPropCol::kCaption, captionWidth);
    spread.ColWidth(MapPropCol::kValue, 60);
    spread.CellHidden(MapPropCol::kKey, kGridLeave, true);

    const QString ini = AppPath() + QStringLiteral("/Map/FrmMapDisp.ini");
    for (int r = 1; r <= rows; ++r) {
        spread.CellText(MapPropCol::kCaption, r, QString::fromUtf16(captions[r - 1]));
        if (std::find(plainRows.begin(), plainRows.end(), r) != plainRows.end())
            spread.SetupCellTypeLabel(MapPropCol::kShow, r, QString(), true, 2, 2, false);
        else
            spread.SetupCellTypeCheck(MapPropCol::kShow, r, true, QString());
    }
    for (int r = 1; r <= rows; ++r) {
        spread.CellBackColor(MapPropCol::kCaption, r, kColorButtonFace);
        spread.CellBackColor(MapPropCol::kValue, r, kWhite);
        const QString key = QStringLiteral("%1").arg(r, 3, 10, QLatin1Char('0'));
        spread.CellText(MapPropCol::kKey, r, key);
        const QString tick = GetPrivateProfileString(section, key, QString(), 256, ini);
        if (Val(tick) == 1 && g.CellType(MapPropCol::kShow, r) == kCellTypeCheckBox)
            spread.CellValue(MapPropCol::kShow, r, 1);
    }
    spread.EndObject();
}

void MapPanel_HideRow(MapSession &s, int row) {
    s.prop.SetRowHidden(row, true);
}

void MapPanel_RedCaption(MapSession &s, int choice, std::initializer_list<MapPriceRow> rows) {
    constexpr long kRed = 0x0000FF;
    for (const MapPriceRow &r : rows) {
        if (r.choice == choice)
            s.prop.SetForeColor(GridBlock(MapPropCol::kCaption, r.row), kRed);
    }
}


} // namespace doza

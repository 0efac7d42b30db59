// The rows of the rental-case layer (賃貸事例): one row builder and the loaders of the four callers.
#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "common/EraDate.h"
#include "common/Paths.h"
#include "maps/MapCaller.h"
#include "maps/MapCaseRowsCommon.h"
#include "maps/MapErrors.h"
#include "maps/MapJs.h"
#include "maps/MapLayerFile.h"
#include "maps/MapLoaders.h"
#include "maps/MapRowsCommon.h"
#include "maps/MapSession.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

const QString kPerSqm = QStringLiteral("円／㎡");

QString rentalPath() {
    return JireiDB_Path(QStringLiteral("S05.MDB"));
}

void set(MapSession &s, int row, int col, const QString &text) {
    SetGridText(s.list, row, col, text);
}

QString two(double v) {
    return VbFormat(v, QStringLiteral("00"));
}

// The Gregorian "yyyymmdd" of an era date "yymmdd"; empty for an unknown era.
QString gregorian(const QString &era, const QString &wareki) {
    ClsDate date;
    date.SetEra(era);
    date.SetWarekiDate(wareki);
    date.GetSeireki();
    const QString g = date.SeirekiDate();
    return g.size() == 8 ? g : QString();
}

// "yyyy/mm/dd" of the era date in values (page, first..first+2), when `condition` is not 0.
QString dayText(const MapCaseValues &v, double condition, const QString &era, int first) {
    if (condition == 0)
        return QString();
    const double y = v.Num(1, first), m = v.Num(1, first + 1), d = v.Num(1, first + 2);
    const QString wareki = two(y) + two(m) + two(d);
    if (y == 0 || m == 0 || wareki.size() != 6)
        return QString();
    const QString g = gregorian(era, wareki);
    return g.isEmpty() ? QString() : g.left(4) + u'/' + g.mid(4, 2) + u'/' + g.right(2);
}

QString monthText(const MapCaseValues &v, const QString &era) {
    const double y = v.Num(2, 3), m = v.Num(2, 4);
    if (m == 0)
        return QString();
    const QString wareki = two(y) + two(m) + QStringLiteral("01");
    if (y == 0 || wareki.size() != 6)
        return QString();
    const QString g = gregorian(era, wareki);
    return g.isEmpty() ? QString() : g.left(4) + u'/' + g.mid(4, 2);
}

QString withDistance(const QString &name, double metres) {
    return metres != 0 ? name + fStringNumberFormat(CStr(metres), QStringLiteral("#,##0ｍ")) : name;
}

bool buildRow(MapSession &s, Database &db, const QString &kanri1, double kanri2, int row) {
    Recordset h = db.OpenRecordset(QStringLiteral("賃貸事例１"), RecordsetType::Table);
    h.SetIndex(QStringLiteral("IDX1"));
    h.Seek(QStringLiteral("="), kanri1, kanri2);
    if (h.NoMatch())
        return true;
    const auto text = [&](const char *field) { return Nz_Str(h.Value(QString::fromUtf8(field))); };
    const auto trimmed = [&](const char *field) { return RTrimBlanks(text(field)); };
    MapCaseValues v;
    v.Read(db, QStringLiteral("賃貸事例２"), kanri1, kanri2);

    set(s, row, MapCol::kShown, QStringLiteral("0"));
    set(s, row, MapCol::kLayer, kLayerRental);
    set(s, row, MapCol::kKey1, kanri1);
    set(s, row, MapCol::kKey2, MapKey2Text(kanri2));
    set(s, row, MapCol::kCaseNumber, trimmed("事例番号"));
    set(s, row, MapCol::kCaseNumberPart, v.Text(1, 4));
    set(s, row, 37, trimmed("建物用途"));
    set(s, row, 38, trimmed("所在地番"));
    set(s, row, MapCol::kLocation, trimmed("所在地番"));
    set(s, row, 40, trimmed("住居表示"));
    set(s, row, MapCol::kHousing, trimmed("住居表示"));
    set(s, row, 41, text("ビルアパート名"));

    set(s, row, 46, dayText(v, v.Num(1, 5), text("調査和暦"), 5));
    set(s, row, 47, dayText(v, v.Num(1, 17), text("賃貸和暦"), 11));
    set(s, row, 48, fStringCurrencyFormat(CStr(v.Num(3, 0)), kPerSqm));
    set(s, row, 49, fStringCurrencyFormat(CStr(v.Num(3, 1)), kPerSqm));
    for (int item = 2; item <= 5; ++item)
        set(s, row, 48 + item, CStr(v.Num(3, item)));

    set(s, row, 59, text("土地の種別"));
    set(s, row, 60, text("構造"));
    set(s, row, 61, fStringNumberFormat(CStr(v.Num(1, 10)), QStringLiteral("0.00㎡")));
    set(s, row, 62, text("方位"));
    set(s, row, 63, text("間取り"));
    set(s, row, 64, text("契約用途"));
    set(s, row, 65, text("契約賃貸"));
    set(s, row, 66, withDistance(text("最寄り駅"), v.Num(2, 9)));
    set(s, row, 67, withDistance(text("最寄りバス停"), v.Num(2, 10)));
    set(s, row, 68, monthText(v, text("建築和暦")));

    MapSetRowCoordinates(s.list, row, v.NonZeroText(1, 31), v.NonZeroText(1, 32));
    h.Close();

    const double prefCode = v.Num(1, 2);
    const double cityCode = v.Num(1, 3);
    return MapSetRowPlace(s.list, row, prefCode, cityCode, CStr(cityCode));
}

// A new last row of the list, built from the case.
bool appendCase(MapSession &s, const QString &kanri1, const QString &kanri2) {
    int row = AppendListRow(s.list);
    return Rental_LoadRow(s, kanri1, kanri2, row);
}

// The listing query of one key pair: rows with a location are appended with their listing columns.
int listCase(MapSession &s, Database &db, const QString &kanri1, double kanri2) {
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 管理１, 管理２, 所在地番 FROM 賃貸事例１ "
                                                   "WHERE 管理１ = ? AND 管理２ = ? ORDER BY 管理１, 管理２"),
                                    RecordsetType::Snapshot, {kanri1, kanri2});
    int added = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString loc = Nz_Str(rs.Value(2));
        if (loc.isEmpty())
            continue;
        const int row = AppendListRow(s.list);
        set(s, row, MapCol::kShown, QStringLiteral("0"));
        set(s, row, MapCol::kLayer, kLayerRental);
        set(s, row, MapCol::kKey1, Nz_Str(rs.Value(0)));
        set(s, row, MapCol::kKey2, MapKey2Text(Nz_Num(rs.Value(1))));
        set(s, row, MapCol::kKey3, QString());
        set(s, row, MapCol::kLocation, loc);
        ++added;
    }
    rs.Close();
    return added;
}

} // namespace

bool Rental_LoadRow(MapSession &s, const QString &kanri1, const QString &kanri2, int &row) {
    if (row == 0) {
        // One empty row, also when the case is missing.
        s.list.SetMaxRows(0);
        s.list.SetMaxRows(1);
        row = 1;
    }
    return MapGuarded([&] {
        return MapWithDatabase(rentalPath(), [&](Database &db) { return buildRow(s, db, kanri1, Val(kanri2), row); });
    });
}

bool Rental_LoadList(MapSession &s) {
    const std::unique_ptr<MapCaller> caller = s.Caller();
    if (caller) {
        for (const MapCaseKey &key : caller->TickedCases()) {
            if (!appendCase(s, key.kanri1, CStr(key.kanri2)))
                return false;
            if (s.list.MaxRows() > s.pageSize)
                s.list.SetRowHidden(s.list.MaxRows(), true);
        }
    }
    s.maxPage = Map_PageCount(s.list.MaxRows(), s.pageSize);
    return true;
}

bool Rental_LoadSelection(MapSession &s, int mode) {
    const int first = s.list.MaxRows() + 1;
    const bool listed = MapGuarded([&] {
        return MapWithDatabase(rentalPath(), [&](Database &db) {
            const std::unique_ptr<MapCaller> caller = s.Caller();
            if (!caller)
                return true;
            // The slot controls read are 0 to 2 in mode 1 and 0 to 4 otherwise; 3 and 4 are unused (the
            // reserves sit at 5 and 6), so either mode lists ａ, ｂ and ｃ.
            const QList<MapCaseKey> slots = caller->SlotKeys();
            for (int i = 0; i < 3 && i < slots.size(); ++i) {
                if (!slots[i].kanri1.isEmpty())
                    listCase(s, db, slots[i].kanri1, slots[i].kanri2);
            }
            if (mode != 1) {
                int count = 0;
                for (const MapCandidate &c : caller->Candidates()) {
                    if (!Trim(c.mark).isEmpty())
                        continue;
                    const int added = listCase(s, db, c.kanri1, Val(c.kanri2));
                    count += added;
                    if (added > 0 && count > s.pageSize)
                        s.list.SetRowHidden(s.list.MaxRows(), true);
                }
                s.maxPage = Map_PageCount(count, s.pageSize);
            }
            return true;
        });
    });
    if (!listed)
        return false;
    for (int row = first; row <= s.list.MaxRows(); ++row) {
        int r = row;
        if (!Rental_LoadRow(s, GetGridText(s.list, row, MapCol::kKey1), GetGridText(s.list, row, MapCol::kKey2), r))
            return false;
    }
    return true;
}

bool Rental_LoadDirectMethod(MapSession &s, const QString &kanri1, const QString &kanri2) {
    struct Slot {
        QString kanri1;
        double kanri2 = 0;
        MapCaseValues values;
    };
    std::vector<Slot> slots;
    const bool read = MapGuarded([&] {
        return MapWithDatabase(JireiDB_Path(QStringLiteral("S01.MDB")), [&](Database &db) {
            Recordset h = db.OpenRecordset(QStringLiteral("直接法１"), RecordsetType::Table);
            h.SetIndex(QStringLiteral("IDX1"));
            h.Seek(QStringLiteral("="), kanri1, Val(kanri2));
            if (h.NoMatch())
                return true;
            MapCaseValues v;
            v.Read(db, QStringLiteral("直接法２"), kanri1, Val(kanri2));
            for (int slot = 1; slot <= 3; ++slot)
                slots.push_back(
                    {Nz_Str(h.Value(QStringLiteral("㎡管理番号%1").arg(slot))), v.Num(2, (slot - 1) * 14), v});
            return true;
        });
    });
    if (!read)
        return false;
    static const QString kMarks[] = {QStringLiteral("ａ"), QStringLiteral("ｂ"), QStringLiteral("ｃ")};
    for (int i = 0; i < int(slots.size()); ++i) {
        const Slot &slot = slots[i];
        if (Trim(slot.kanri1).isEmpty() || slot.kanri2 == 0)
            continue;
        int row = AppendListRow(s.list);
        set(s, row, MapCol::kMark, kMarks[i]);
        if (!Rental_LoadRow(s, slot.kanri1, CStr(slot.kanri2), row))
            return false;
        const int base = i * 14;
        for (const auto &[col, offset] : {std::pair{54, 9}, {55, 10}, {56, 11}}) {
            if (slot.values.Has(2, base + offset))
                set(s, row, col, fStringNumberFormat(slot.values.Text(2, base + offset), QStringLiteral("0.0")));
        }
        for (const auto &[col, offset] : {std::pair{57, 12}, {58, 13}}) {
            if (slot.values.Has(2, base + offset))
                set(s, row, col, fStringCurrencyFormat(slot.values.Text(2, base + offset), kPerSqm));
        }
    }
    return true;
}

} // namespace doza

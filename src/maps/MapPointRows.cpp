// The published-point rows of the layer list (公示地 from "SI_KOUJI.MDB", 基準地 from "SI_KIJUN.MDB"): the
// point of the master card, the point linked to the lot, or many points, paged.
#include "common/EraMaster.h"
#include "common/Paths.h"
#include "maps/MapCaller.h"
#include "maps/MapCoords.h"
#include "maps/MapErrors.h"
#include "maps/MapJs.h"
#include "maps/MapLayerFile.h"
#include "maps/MapLoaders.h"
#include "maps/MapRowsCommon.h"
#include "maps/MapSession.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

struct PointKind {
    QString layer;
    QString file;
    QString mark;
    QString prefix; // 公 or 基: the fields of the lot's link in SI_08
    bool official;
};

PointKind kindOf(const QString &kind) {
    if (kind == kLayerBenchmark)
        return {kLayerBenchmark, QStringLiteral("SI_KIJUN.MDB"), QStringLiteral("基"), QStringLiteral("基"), false};
    return {kLayerOfficial, QStringLiteral("SI_KOUJI.MDB"), QStringLiteral("公"), QStringLiteral("公"), true};
}

QString field(const Recordset &rs, const QString &name) {
    return Nz_Str(rs.Value(name));
}

QString numberText(const QString &value) {
    return CStr(Nz_Num(value));
}

// The key in the engine's types: 番号№, 番号１ and 番号２ as numbers.
QVariantList keyValues(const QString &no, const QString &number, const QString &sub1, const QString &sub2) {
    return {Nz_Num(no), number, Nz_Num(sub1), Nz_Num(sub2)};
}

struct Context {
    MapTitle title;
    PointKind kind;
};

// Columns 1, 2, 4 to 7, 8 and 9 of a new row (3 when marked); 6 and 7 empty when 0 unless kept.
int startRow(MapSession &s, const Context &c, const QString &mark, const QString &no, const QString &number,
             const QString &sub1, const QString &sub2, bool keepZero = false) {
    const int row = AppendListRow(s.list);
    const auto put = [&](int col, const QString &value) { SetGridText(s.list, row, col, value); };
    if (!mark.isEmpty())
        put(MapCol::kMark, mark);
    put(MapCol::kShown, QStringLiteral("0"));
    put(MapCol::kLayer, c.kind.layer);
    put(MapCol::kCityCode, no);
    put(MapCol::kKey1, number);
    put(MapCol::kKey2, keepZero ? sub1 : BlankIfZero(sub1));
    put(MapCol::kKey3, keepZero ? sub2 : BlankIfZero(sub2));
    put(MapCol::kPrefName, RTrimBlanks(c.title.prefName));
    put(MapCol::kCityName, Mst003_Text(c.title.prefNo, Nz_Num(no)));
    return row;
}

// The detail columns of a row from the point's 主テーブル record and its item rows in サブテーブル１.
void detailFill(Database &db, GridModel &list, int row, const Recordset &rs, const QVariantList &key) {
    const auto put = [&](int col, const QString &value) { SetGridText(list, row, col, value); };
    put(MapCol::kHousing, RTrimBlanks(field(rs, QStringLiteral("住居表示"))));
    put(MapCol::kLocation, RTrimBlanks(field(rs, QStringLiteral("所在地番"))));
    const QString lat = field(rs, QStringLiteral("緯度"));
    const QString lon = field(rs, QStringLiteral("経度"));
    put(MapCol::kLatDms, lat.isEmpty() ? QString() : Map_DegToDms(lat));
    put(MapCol::kLat, lat);
    put(MapCol::kLonDms, lon.isEmpty() ? QString() : Map_DegToDms(lon));
    put(MapCol::kLon, lon);
    put(12, fStringNumberFormat(RTrimBlanks(field(rs, QStringLiteral("地積"))), QStringLiteral("0.00㎡")));
    QString date = field(rs, QStringLiteral("和暦"));
    const QString year = field(rs, QStringLiteral("年"));
    const QString month = field(rs, QStringLiteral("月"));
    if (!year.isEmpty())
        date += year + QStringLiteral("年");
    if (!month.isEmpty())
        date += month + QStringLiteral("月");
    put(13, date);
    put(14, fStringCurrencyFormat(field(rs, QStringLiteral("価格１")), QStringLiteral("円")));
    put(17, fStringNumberFormat(field(rs, QStringLiteral("時点")), QStringLiteral("0.0")));
    put(19, fStringNumberFormat(field(rs, QStringLiteral("標準化")), QStringLiteral("0.0")));
    put(44, field(rs, QStringLiteral("周辺利用状況")));

    struct Item {
        int line;
        int col;
        bool distance;
    };
    static const Item items[] = {{26, 37, false}, {5, 38, false}, {4, 39, false}, {33, 40, false},
                                 {9, 41, true},   {34, 42, false}, {10, 43, true}};
    Recordset sub = db.OpenRecordset(QStringLiteral("サブテーブル１"), RecordsetType::Table);
    for (const Item &item : items) {
        QVariantList k = key;
        k << double(item.line);
        if (!Map_SeekIdx1(sub, k))
            continue;
        const QVariant data = sub.Value(QStringLiteral("データ"));
        put(item.col, item.distance ? fStringNumberFormat(CStr(Nz_Num(data)), QStringLiteral("#,##0m")) : Nz_Str(data));
    }
    sub.Close();
}

// Title context of every loader: false when "SI_01.MDB" or its title record is missing (or refused).
bool readTitle(Context &c) {
    return Map_ReadTitle(c.title) == MapTitleRead::Ok;
}

// Adds the one point of the key with its details (and column 22 when given); true also when the point or its
// database is missing, false when the opener refused the file.
bool addPoint(MapSession &s, const Context &c, const QString &mark, const QString &no, const QString &number,
              const QString &sub1, const QString &sub2, const QString &assessed) {
    const QString path = Map_WorkFile(c.kind.file);
    if (!FileExists(path))
        return true;
    MapOpenDb f;
    if (!f.Open(path))
        return false;
    Recordset rs = f.db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    const QVariantList key = keyValues(no, number, sub1, sub2);
    if (Map_SeekIdx1(rs, key)) {
        const int row = startRow(s, c, mark, no, number, sub1, sub2);
        if (!assessed.isEmpty())
            SetGridText(s.list, row, 22, assessed);
        detailFill(f.db, s.list, row, rs, key);
    }
    rs.Close();
    return true;
}

} // namespace

bool Point_LoadRow(MapSession &s, const QString &kind, const QString &no, const QString &number,
                   const QString &sub1, const QString &sub2) {
    return MapGuarded([&] {
        Context c{{}, kindOf(kind)};
        if (!readTitle(c))
            return false;
        return addPoint(s, c, QString(), no, number, sub1, sub2, QString());
    });
}

bool Point_LoadLinkedRow(MapSession &s, const QString &kind, const QString &cityNo, const QString &cityName,
                         const QString &number, const QString &sub1, const QString &sub2) {
    return MapGuarded([&] {
        Context c{{}, kindOf(kind)};
        if (!readTitle(c))
            return false;
        const QString link = Map_WorkFile(QStringLiteral("SI_08.MDB"));
        if (!FileExists(link))
            return false;
        QString no, pNumber, pSub1, pSub2, assessed;
        {
            MapOpenDb f;
            if (!f.Open(link))
                return false;
            Recordset rs = f.db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            if (!Map_SeekIdx1(rs, {Val(cityNo), cityName, number, Val(sub1), Val(sub2)}))
                return true;
            const QString p = c.kind.prefix;
            if (Nz_Num(rs.Value(p + QStringLiteral("連動"))) != 1)
                return true;
            no = CStr(Nz_Num(rs.Value(p + QStringLiteral("番号№"))));
            pNumber = field(rs, p + QStringLiteral("番号"));
            pSub1 = CStr(Nz_Num(rs.Value(p + QStringLiteral("番号１"))));
            pSub2 = CStr(Nz_Num(rs.Value(p + QStringLiteral("番号２"))));
            assessed = field(rs, p + QStringLiteral("価格２"));
            rs.Close();
        }
        return addPoint(s, c, c.kind.mark, no, pNumber, pSub1, pSub2,
                        fStringCurrencyFormat(assessed, QStringLiteral("円")));
    });
}

bool Point_LoadList(MapSession &s, const QString &kind, bool fromCaseList, const QString &no,
                    const QString &number, const QString &sub1, const QString &sub2) {
    return MapGuarded([&] {
        Context c{{}, kindOf(kind)};
        if (!readTitle(c))
            return false;
        const QString path = Map_WorkFile(c.kind.file);
        if (!FileExists(path))
            return true;
        const int first = s.list.MaxRows() + 1;
        int count = 0;
        const auto pageRow = [&](int row) {
            if (count > s.pageSize)
                s.list.SetRowHidden(row, true);
        };
        {
            MapOpenDb f;
            if (!f.Open(path))
                return false;
            if (fromCaseList) {
                const auto caller = s.Caller();
                const QList<MapPointKey> ticked = caller ? caller->TickedPoints() : QList<MapPointKey>();
                Recordset rs = f.db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
                for (const MapPointKey &p : ticked) {
                    const QString pNo = CStr(p.no);
                    const QString pSub1 = CStr(p.sub1);
                    const QString pSub2 = CStr(p.sub2);
                    if (!Map_SeekIdx1(rs, keyValues(pNo, p.number, pSub1, pSub2)))
                        continue;
                    const int row = startRow(s, c, QString(), pNo, p.number, pSub1, pSub2, true);
                    ++count;
                    pageRow(row);
                }
                rs.Close();
            } else {
                const double given[] = {Nz_Num(no), Nz_Num(sub1), Nz_Num(sub2)};
                const bool hasKey = given[0] != 0 || given[1] != 0 || given[2] != 0 || !number.isEmpty();
                const auto appendRecord = [&](const Recordset &rs, const QString &mark) {
                    const int row = startRow(s, c, mark, field(rs, QStringLiteral("番号№")), field(rs, QStringLiteral("番号")),
                                             field(rs, QStringLiteral("番号１")), field(rs, QStringLiteral("番号２")));
                    SetGridText(s.list, row, MapCol::kLocation, field(rs, QStringLiteral("所在地番")));
                    return row;
                };
                if (hasKey) {
                    Recordset rs = f.db.OpenRecordset(
                        QStringLiteral("SELECT * FROM 主テーブル WHERE 番号№ = ? AND 番号№ = ? AND 番号 = ? AND 番号１ = ? "
                                       "AND 番号２ = ?"),
                        RecordsetType::Snapshot, {c.title.cityNo, given[0], number, given[1], given[2]});
                    if (!rs.IsEOF()) {
                        appendRecord(rs, c.kind.mark);
                        count = 1;
                    }
                    rs.Close();
                }
                Recordset rs = f.db.OpenRecordset(
                    QStringLiteral("SELECT * FROM 主テーブル WHERE 番号№ = ? ORDER BY 番号№, 番号, 番号１, 番号２"),
                    RecordsetType::Snapshot, {c.title.cityNo});
                for (; !rs.IsEOF(); rs.MoveNext()) {
                    bool take;
                    if (c.kind.official) {
                        take = Nz_Num(rs.Value(QStringLiteral("番号№"))) != given[0] ||
                               field(rs, QStringLiteral("番号")) != number ||
                               Nz_Num(rs.Value(QStringLiteral("番号１"))) != given[1] ||
                               Nz_Num(rs.Value(QStringLiteral("番号２"))) != given[2];
                    } else {
                        take = !field(rs, QStringLiteral("所在地番")).isEmpty();
                    }
                    if (!take)
                        continue;
                    const int row = appendRecord(rs, QString());
                    ++count;
                    pageRow(row);
                }
                rs.Close();
            }
            s.maxPage = Map_PageCount(count, s.pageSize);
        }

        // Detail pass over the rows added, hidden ones included.
        MapOpenDb f;
        if (!f.Open(path))
            return false;
        Recordset rs = f.db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        for (int row = first; row <= s.list.MaxRows(); ++row) {
            const QVariantList key = keyValues(GetGridText(s.list, row, MapCol::kCityCode),
                                               GetGridText(s.list, row, MapCol::kKey1),
                                               GetGridText(s.list, row, MapCol::kKey2),
                                               GetGridText(s.list, row, MapCol::kKey3));
            if (Map_SeekIdx1(rs, key))
                detailFill(f.db, s.list, row, rs, key);
        }
        rs.Close();
        return true;
    });
}

} // namespace doza

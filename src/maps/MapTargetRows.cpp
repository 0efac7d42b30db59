// The target-lot rows of the layer list: one lot for the register and the screens around a lot, every lot of
// the register, or the lots ticked in the register list.
#include "common/DbOpener.h"
#include "common/EraMaster.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "maps/MapCaller.h"
#include "maps/MapCoords.h"
#include "maps/MapErrors.h"
#include "maps/MapJs.h"
#include "maps/MapLayerFile.h"
#include "maps/MapLoaders.h"
#include "maps/MapRowsCommon.h"
#include "maps/MapSession.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

const QString kMetres = QStringLiteral("0.0ｍ");
const QString kYen = QStringLiteral("円");

QString text(const Recordset &rs, const char *field) {
    return Nz_Str(rs.Value(QString::fromUtf8(field)));
}

// A number field through the number pattern: empty for 0.
QString number(const Recordset &rs, const char *field, const QString &pattern) {
    // Nz_Num turns a Null field into 0, so a missing measure and a stored 0 both end as an empty
    // cell.
    return fStringNumberFormat(CStr(Nz_Num(rs.Value(QString::fromUtf8(field)))), pattern);
}

QString price(const Recordset &rs, const char *field) {
    return fStringCurrencyFormat(text(rs, field), kYen);
}

// A lot without a stored position keeps its degree cell and its DMS cell empty; the conversion
// runs only on a text that is there.
QString dms(const QString &degrees) {
    return degrees.isEmpty() ? QString() : Map_DegToDms(degrees);
}

// Columns 5 to 7, 10, 11, 23 to 26, 37 to 55 and 57 to 59 from the lot's register record.
void fillRegister(GridModel &list, int row, const Recordset &rs, bool numericSubs) {
    // Columns without a name in MapCol are addressed by their bare number, so the list's column
    // layout and these numbers have to move together.
    const auto put = [&](int col, const QString &value) { SetGridText(list, row, col, value); };
    // The two sub-numbers come out blank for 0 on both paths. loadSingle passes false and blanks
    // the field's text, the many-lot loaders pass true and go through a number: 2 gives "2", 0 and
    // Null give an empty cell.
    const auto sub = [&](const char *field) {
        if (!numericSubs)
            return BlankIfZero(text(rs, field));
        const double n = Nz_Num(rs.Value(QString::fromUtf8(field)));
        return n == 0 ? QString() : CStr(n);
    };
    put(MapCol::kKey1, text(rs, "標準宅地番号"));
    put(MapCol::kKey2, sub("標準宅地番号１"));
    put(MapCol::kKey3, sub("標準宅地番号２"));
    put(MapCol::kLocation, text(rs, "所在地番"));
    put(37, text(rs, "用途区分"));
    // 所在地番 fills two columns, this one and MapCol::kLocation; 住居表示 likewise fills 39 and
    // MapCol::kHousing. A change to either source has to reach both cells.
    put(38, text(rs, "所在地番"));
    put(39, text(rs, "住居表示"));
    put(MapCol::kHousing, text(rs, "住居表示"));
    const QString lat = text(rs, "緯度");
    const QString lon = text(rs, "経度");
    put(MapCol::kLat, lat);
    put(MapCol::kLatDms, dms(lat));
    put(MapCol::kLon, lon);
    put(MapCol::kLonDms, dms(lon));
    put(40, text(rs, "所有者名"));
    put(41, number(rs, "地積", QStringLiteral("0.00㎡")));
    put(42, text(rs, "近隣地域"));
    put(43, text(rs, "道路方位"));
    put(44, number(rs, "道路幅員", kMetres));
    put(45, text(rs, "道路舗装"));
    put(46, text(rs, "道路種別"));
    put(47, text(rs, "路線名"));
    put(48, text(rs, "最寄駅"));
    put(49, number(rs, "最寄駅ｍ", kMetres));
    put(50, number(rs, "最寄駅直線距離ｍ", kMetres));
    put(51, text(rs, "最寄バス停"));
    put(52, number(rs, "最寄バス停ｍ", kMetres));
    put(53, number(rs, "最寄バス停直線距離ｍ", kMetres));
    put(54, text(rs, "対象形状"));
    // The two halves are formatted separately and joined by a full-width colon: 1 and 1.5 read
    // "1.0：1.5".
    put(55, number(rs, "対象形状比１", QStringLiteral("0.0")) + QStringLiteral("：") +
                number(rs, "対象形状比２", QStringLiteral("0.0")));
    put(57, number(rs, "対象間口", kMetres));
    put(58, number(rs, "対象奥行", kMetres));
    put(59, text(rs, "対象接面関係"));
}

// Seeks the lot in 主テーブル of the file and, when found, hands the row to `fill`. False when the opener
// refused the file.
template <class Fill> bool withLotRow(const QString &path, const QVariantList &key, Fill &&fill) {
    // The opener lives only as long as this call, so a caller can run several lookups in a row
    // without holding two files.
    MapOpenDb f;
    if (!f.Open(path))
        return false;
    Recordset rs = f.db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    // A lot that is not in the table is no failure: `fill` is not called, the row's cells stay as
    // they were and the result is still true.
    if (Map_SeekIdx1(rs, key))
        fill(rs);
    rs.Close();
    return true;
}

// The memo prices, the price summary (made when missing) and the decision of the lot; each file is closed
// before the next one is opened.
bool fillLookups(GridModel &list, int row, const QVariantList &key, double memoCityNo) {
    const auto put = [&](int col, const QString &value) { SetGridText(list, row, col, value); };
    // The memo file is chosen by municipality number, while the summary and the decision below are
    // files of the work folder.
    const QString memo = Map_LotFile(memoCityNo, QStringLiteral("_M.MDB"));
    // A missing file is passed over and the next lookup goes on. Only a file that exists and is
    // refused ends the whole load with false.
    if (FileExists(memo) && !withLotRow(memo, key, [&](const Recordset &rs) {
            put(32, price(rs, "今回標準価格A"));
            put(35, price(rs, "今回鑑定価格C"));
        }))
        return false;

    const QString summary = Map_WorkFile(QStringLiteral("SI_00.MDB"));
    // This has to run before the existence test, since it is what creates the file; the test then
    // covers the case in which there still is none.
    Map_EnsurePriceSummary(summary);
    if (FileExists(summary) && !withLotRow(summary, key, [&](const Recordset &rs) {
            put(27, price(rs, "比準価格"));
            put(28, price(rs, "収益価格"));
            put(29, price(rs, "積算価格"));
            put(30, price(rs, "公示価格"));
            put(31, price(rs, "基準価格"));
            // 標準価格 goes to column 20, away from its neighbours. Columns 32 and 35 are left out of
            // this block because the memo file has filled them.
            put(20, price(rs, "標準価格"));
            // A ratio and not an amount, so it takes the number pattern without the yen sign.
            put(33, fStringNumberFormat(text(rs, "個性率"), QStringLiteral("00.0")));
            put(34, price(rs, "鑑定価格"));
            put(36, price(rs, "総額"));
        }))
        return false;

    const QString decision = Map_WorkFile(QStringLiteral("SI_09.MDB"));
    if (FileExists(decision) &&
        !withLotRow(decision, key, [&](const Recordset &rs) { put(60, price(rs, "路線価")); }))
        return false;
    return true;
}

// Fills the list's single row in three stages: title, register, lookups. With `marked` the
// municipality comes from the title record and is written back through cityNo and cityName;
// without it the caller's values are used as given.
bool loadSingle(MapSession &s, QString &cityNo, QString &cityName, const QString &lotNo, const QString &sub1,
                const QString &sub2, bool marked) {
    return MapGuarded([&] {
        // Columns are only ever added here, so a list that is already wider keeps its width. The
        // row count is set to 1 whatever the list held before.
        if (s.list.MaxCols() < MapCol::kCount)
            s.list.SetMaxCols(MapCol::kCount);
        s.list.SetMaxRows(1);
        const int row = 1;
        {
            // The inner block ends the life of the title file before the register is opened below.
            MapOpenDb title;
            if (!title.Open(Map_WorkFile(QStringLiteral("SI_01.MDB"))))
                return false;
            Recordset rs = title.db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            if (rs.IsEOF()) {
                // The recordset and the file are closed first, so that the title file is not held
                // while the message waits for the user.
                rs.Close();
                title.Close();
                MsgBox(QStringLiteral("表題が存在しません！"), vbExclamation);
                return false;
            }
            rs.MoveFirst();
            const QString prefName = text(rs, "県コード");
            // This must come before the key is built below, because the register and all price
            // lookups use the municipality set here.
            if (marked) {
                cityNo = text(rs, "市区町村コード№");
                cityName = text(rs, "市区町村コード");
                SetGridText(s.list, row, MapCol::kMark, QStringLiteral("対"));
            }
            SetGridText(s.list, row, MapCol::kCityCode, cityNo);
            SetGridText(s.list, row, MapCol::kShown, QStringLiteral("1"));
            SetGridText(s.list, row, MapCol::kLayer, kLayerTarget);
            SetGridText(s.list, row, MapCol::kPrefName, prefName);
            SetGridText(s.list, row, MapCol::kCityName, cityName);
            // Set before the register is looked for, so the session knows its main lot even when
            // no register record is found.
            s.mainKey = MakeMarkerId(lotNo, sub1, sub2);
            rs.Close();
        }

        const double no = Val(cityNo);
        // The parts follow the index of 主テーブル: municipality number, municipality name, lot number
        // as text, then both sub-numbers as numbers. Val turns an empty sub-number into 0, so lot
        // "5" without sub-numbers is sought with 0 and 0.
        const QVariantList key{no, cityName, lotNo, Val(sub1), Val(sub2)};
        const QString reg = Map_LotFile(no, QStringLiteral("_H.MDB"));
        // Without a register the row keeps what the title gave it and the load counts as done; the
        // price files are not consulted either.
        if (!FileExists(reg))
            return true;
        if (!withLotRow(reg, key, [&](const Recordset &rs) { fillRegister(s.list, row, rs, false); }))
            return false;
        return fillLookups(s.list, row, key, no);
    });
}

// Appends the register record as a row of the many-lot loaders; false when a lookup file was refused.
bool appendRecord(MapSession &s, const Recordset &rs, const QString &prefName) {
    // The new row starts as not shown ("0"), whereas loadSingle writes "1" for its lot.
    const int row = AppendListRow(s.list);
    SetGridText(s.list, row, MapCol::kShown, QStringLiteral("0"));
    SetGridText(s.list, row, MapCol::kLayer, kLayerTarget);
    fillRegister(s.list, row, rs, true);
    SetGridText(s.list, row, MapCol::kPrefName, prefName);
    // The municipality is taken from the record itself, so the memo file and the lookup key fit
    // the record and do not depend on the number the loader was called with.
    const double no = Nz_Num(rs.Value(QStringLiteral("市区町村№")));
    SetGridText(s.list, row, MapCol::kCityCode, text(rs, "市区町村№"));
    SetGridText(s.list, row, MapCol::kCityName, text(rs, "市区町村"));
    const QVariantList key{no, text(rs, "市区町村"), text(rs, "標準宅地番号"), Nz_Num(rs.Value(QStringLiteral("標準宅地番号１"))),
                           Nz_Num(rs.Value(QStringLiteral("標準宅地番号２")))};
    // The result is kept until the end so that the paging below is applied to the row even when a
    // lookup failed.
    const bool ok = fillLookups(s.list, row, key, no);
    // Only the first page stays visible: with a page size of 20, row 20 is shown and row 21 is
    // hidden.
    if (row > s.pageSize)
        s.list.SetRowHidden(row, true);
    return ok;
}

// Loads the register records chosen by `each` (which calls the row callback per record); paging follows.
template <class Each> bool loadMany(MapSession &s, double cityNo, Each &&each) {
    return MapGuarded([&] {
        const QString reg = Map_LotFile(cityNo, QStringLiteral("_H.MDB"));
        // No register means no rows and no error; s.maxPage is left untouched in that case.
        if (!FileExists(reg))
            return true;
        // Read once, ahead of opening the register, and reused for every row.
        const QString prefName = Mst002_Text(titleInfo().prefectureNo);
        MapOpenDb f;
        if (!f.Open(reg))
            return false;
        int rows = 0;
        bool ok = true;
        each(f.db, [&](const Recordset &rs) {
            // The callback cannot stop the loop inside `each`. After the first failure the
            // remaining records are therefore ignored here, and the flag is turned into the result
            // afterwards.
            if (!ok)
                return;
            ok = appendRecord(s, rs, prefName);
            ++rows;
        });
        if (!ok)
            return false;
        // Reached only when every record was added, so a failed load leaves the old page count.
        s.maxPage = Map_PageCount(rows, s.pageSize);
        return true;
    });
}

} // namespace

bool Target_LoadRow(MapSession &s, const QString &cityNo, const QString &cityName, const QString &number,
                    const QString &sub1, const QString &sub2) {
    // loadSingle takes the municipality by reference; working on copies keeps the caller's
    // constants out of it.
    QString no = cityNo;
    QString name = cityName;
    return loadSingle(s, no, name, number, sub1, sub2, false);
}

bool Target_LoadMarkedRow(MapSession &s, QString &cityNo, QString &cityName, const QString &number,
                          const QString &sub1, const QString &sub2) {
    return loadSingle(s, cityNo, cityName, number, sub1, sub2, true);
}

bool Target_LoadAll(MapSession &s) {
    // Without the title's municipality there is no register to list: say so rather than show an empty map.
    if (titleInfo().gdShikuNo == 0) {
        MsgBox(QStringLiteral("表題入力で、市区町村番号を入力して下さい。"), vbExclamation);
        return false;
    }
    return loadMany(s, titleInfo().gdShikuNo, [](Database &db, const auto &row) {
        // The order of this query becomes the order of the list, and so decides which lots land on
        // the first page.
        Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT * FROM 主テーブル ORDER BY 市区町村№, 市区町村, 整理番号, 標準宅地番号, "
                           "標準宅地番号１, 標準宅地番号２"),
            RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            row(rs);
        rs.Close();
    });
}

bool Target_LoadChecked(MapSession &s) {
    const auto caller = s.Caller();
    // Without a calling screen the number is 0 and the tick list is empty, so no lot is sought.
    const double cityNo = caller ? caller->LotKey().cityNo : 0;
    const QList<MapLotKey> ticked = caller ? caller->TickedLots() : QList<MapLotKey>();
    return loadMany(s, cityNo, [&](Database &db, const auto &row) {
        // Seeking through an index needs a table-type recordset; a snapshot as in Target_LoadAll
        // would not do.
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        for (const MapLotKey &lot : ticked) {
            // Rows appear in the order of the tick list, not of the index. A ticked lot that is no
            // longer in the register is passed over without a message.
            if (Map_SeekIdx1(rs, {lot.cityNo, lot.cityName, lot.number, lot.sub1, lot.sub2}))
                row(rs);
        }
        rs.Close();
    });
}

} // namespace doza

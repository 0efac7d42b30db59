/*
 * Fills two column groups of a lot's record: the title and cover items, and the register items.
 * Both look up rows by key and copy fields to columns through a constant table, leaving a column
 * cleared when its row is missing. The title group takes its values from three rows, two of them
 * the same for every lot, while the register group reads two tables of one database chosen by
 * municipality. The two listing functions walk the same tables to report which field feeds which
 * column.
 */
#include "handover/report_text/ExportColumns.h"

#include "exchange/report/ReportTextRecord.h"
#include "handover/report_text/ExportReads.h"
#include "handover/report_text/RegisterColumns.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// Names the row a column is read from; One stands for the constant 1 and reads no row.
enum class From { Title, Common, Cover, One };

struct TitleColumn {
    const char16_t *column;
    From from;
    // Null only for From::One, which is handled before the field is used.
    const char16_t *field;
};

// Title page (頁番号 1 of SI_01), the conditions common to all lots (頁番号 1 of SI_10's サブテーブル) and the
// lot's cover items (SI_10's 主テーブル), in writing order.
constexpr TitleColumn kTitleCover[] = {
    {u"価格時点(和暦)", From::Title, u"価格時点"},
    {u"価格時点(和暦年)", From::Title, u"価格年"},
    {u"価格時点(月)", From::Title, u"価格月"},
    {u"価格時点(日)", From::One, nullptr},
    {u"県コード", From::Title, u"県コード№"},
    {u"県名", From::Title, u"県コード"},
    {u"提出先", From::Title, u"提出先"},
    {u"発行番号", From::Title, u"発行番号"},
    {u"発行年月日(和暦)", From::Title, u"発行時点"},
    {u"発行年月日(和暦年)", From::Title, u"発行年"},
    {u"発行年月日(月)", From::Title, u"発行月"},
    {u"発行年月日(日)", From::Title, u"発行日"},
    {u"鑑定業者住所", From::Title, u"住所"},
    {u"鑑定業者名", From::Title, u"名称"},
    {u"評価員資格", From::Title, u"資格"},
    {u"評価員コード", From::Title, u"氏名№"},
    {u"評価員名", From::Title, u"氏名"},
    {u"評価員コード2", From::Title, u"氏名№２"},
    {u"評価員名2", From::Title, u"氏名２"},
    {u"鑑定評価の依頼目的", From::Common, u"依頼目的"},
    {u"不動産の種別・類型", From::Common, u"不動産の種別"},
    {u"価格の種類", From::Common, u"価格の種類"},
    {u"評価条件", From::Common, u"評価条件"},
    {u"価格の種類との関係", From::Common, u"価格の種類との関係"},
    {u"利害関係と縁故関係の有無", From::Cover, u"縁故"},
    {u"鑑定評価を行った日", From::Cover, u"評価日"},
    {u"実地調査日", From::Cover, u"調査日"},
    {u"実地調査を行った不動産鑑定士", From::Cover, u"調査鑑定士"},
    {u"立会人の氏名及び職業", From::Cover, u"氏名職業"},
    {u"実地調査を行った範囲", From::Cover, u"調査範囲"},
    {u"実地調査の一部を実施できなかった場合にあってはその理由", From::Cover, u"できない理由"},
    {u"確認に用いた資料", From::Cover, u"資料"},
    {u"照合の結果", From::Cover, u"照合"},
    {u"発行番号表紙", From::Cover, u"発行番号"},
    {u"発行年月日表紙", From::Cover, u"発行年月日"},
    {u"評価条件その他の追加文章", From::Cover, u"その他評価条件"},
    {u"評価条件別紙", From::Common, u"評価条件別紙"},
};

// The same table name is used in SI_01, SI_04, SI_10 and the register, so the database passed
// along with it decides which table is meant.
const char16_t *const kMain = u"主テーブル";
const char16_t *const kSub = u"サブテーブル";

} // namespace

void FillTitleCoverColumns(ClsTVovovFmt2024 &rec, const LotKey &key) {
    ExportSources sources;
    // Only a lot of the lot tree carries the title page and its cover.
    if (!ExportRow(sources.Open(U("SI_04.MDB")), U(kMain), key).Found())
        return;
    // The title and the common conditions are found by page number 1 alone; the cover is found by
    // the lot's key.
    const QVariantList firstPage{1};
    ExportRow title(sources.Open(U("SI_01.MDB")), U(kMain), firstPage);
    Database *si10 = sources.Open(U("SI_10.MDB"));
    ExportRow common(si10, U(kSub), firstPage);
    ExportRow cover(si10, U(kMain), key);
    for (const TitleColumn &c : kTitleCover) {
        // A failing column is passed over; the next one is still written.
        try {
            if (c.from == From::One) {
                // Written without looking at any row, so the day is 1 even when the title page is
                // not found.
                rec.SetCOLDATA(U(c.column), 1.0);
                continue;
            }
            ExportRow &row = c.from == From::Title ? title : c.from == From::Common ? common : cover;
            // Each row is tested by itself: a lot without a cover row still gets its title and
            // common columns.
            if (row.Found())
                rec.SetCOLDATA(U(c.column), row.Value(U(c.field)));
        } catch (...) {
        }
    }
}

void FillRegisterColumns(ClsTVovovFmt2024 &rec, const LotKey &key) {
    ExportSources sources;
    // The register is chosen by the municipality in the lot's own key.
    Database *db = sources.Open(RegisterDbPath(key.shikuNo));
    ExportRow reg(db, U(kMain), key);
    // The main row decides for both tables; without it the sub table is not read either.
    if (!reg.Found())
        return;
    ExportRow texts(db, U(kSub), key);
    // There is no error scope per column here, unlike the title group: an exception ends the group
    // and the columns after it stay cleared.
    for (const ReportRegisterColumn &c : kReportRegisterColumns)
        rec.SetCOLDATA(U(c.column), (c.sub ? texts : reg).Value(U(c.field)));
}

ExportMapListing ListTitleCoverMaps() {
    ExportMapListing listing;
    // This table is only asked whether the lot exists, so its field is listed without a column.
    listing.fields.push_back({U("SI_04.MDB"), U(kMain), U("市区町村№"), QString()});
    for (const TitleColumn &c : kTitleCover) {
        listing.columns.push_back(U(c.column));
        // A From::One row matches none of the branches: its column is listed, but no field.
        if (c.from == From::Title)
            listing.fields.push_back({U("SI_01.MDB"), U(kMain), U(c.field), U(c.column)});
        else if (c.from == From::Common)
            listing.fields.push_back({U("SI_10.MDB"), U(kSub), U(c.field), U(c.column)});
        else if (c.from == From::Cover)
            listing.fields.push_back({U("SI_10.MDB"), U(kMain), U(c.field), U(c.column)});
    }
    return listing;
}

ExportMapListing ListRegisterMaps() {
    ExportMapListing listing;
    for (const ReportRegisterColumn &c : kReportRegisterColumns) {
        listing.columns.push_back(U(c.column));
        // No lot is at hand here, so the register goes under one fixed name instead of a
        // municipality's path.
        listing.fields.push_back({U("SI_000_H.MDB"), U(c.sub ? kSub : kMain), U(c.field), U(c.column)});
    }
    return listing;
}

} // namespace doza

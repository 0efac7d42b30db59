/*
 * Supplies independent helpers: one finds the key under which a collected case is already stored,
 * one places a detail code in its factor group by a fixed table of ranges, and one fills short
 * digit texts. They share no state, and only the key lookup queries a database.
 */
#include "publicfmt/import/ImportServices.h"

#include "common/Context.h"
#include "common/Paths.h"
#include "platform/db/Database.h"
#include "platform/text/TextLiterals.h"

namespace doza {

bool GET_TO_01_LOADNAME(Database &db, const QString &part1, double part2, QString &key1, double &key2) {
    if (part1.isEmpty() && part2 == 0)
        return false;
    try {
        // Part 1 goes in as a parameter: a quote in a case number is plain text.
        Recordset rs =
            db.OpenRecordset(U("SELECT 取引宅地１.管理１, 取引宅地１.管理２ FROM 取引宅地１ INNER JOIN 取引宅地２ ON "
                               "(取引宅地１.管理１ = 取引宅地２.管理１) AND (取引宅地１.管理２ = 取引宅地２.管理２) "
                               "WHERE 取引宅地２.頁番号 = 1 AND 取引宅地２.値番号 = 4 AND 取引宅地１.事例番号 = ? AND "
                               "取引宅地２.値 = ?"),
                             RecordsetType::Snapshot, {part1, part2});
        if (rs.IsEOF()) {
            key1 = part1;
            key2 = part2;
        } else {
            key1 = rs.Value(0).toString();
            key2 = rs.Value(1).toDouble();
        }
        rs.Close();
    } catch (const DbError &) {
        // Not reported: the row keeps the key it came with.
    }
    // Judged on the keys as they now stand: after a failed query it is the caller's own key that
    // decides.
    return !key1.isEmpty() || key2 != 0;
}

namespace {

// A range includes lower and excludes upper: 1121 belongs to "交通接近", no longer to "街路". The ranges
// do not overlap, so their order in the table does not matter.
struct YouinRange {
    int lower, upper;
    const char *condition;
    const char *file;
};

// The 行政 group of the 1000 range lies in "010107", not "010105".
constexpr YouinRange kYouinRanges[] = {
    {1111, 1121, "街路", "CODE_026_010101.MDB"},   {1121, 1131, "交通接近", "CODE_026_010102.MDB"},
    {1131, 1141, "環境", "CODE_026_010103.MDB"},   {1141, 1161, "画地", "CODE_026_010104.MDB"},
    {1161, 1171, "行政", "CODE_026_010107.MDB"},   {1171, 1211, "その他", "CODE_026_010106.MDB"},
    {2111, 2121, "画地", "CODE_026_020101.MDB"},   {2121, 2131, "行政", "CODE_026_020102.MDB"},
    {2131, 2211, "その他", "CODE_026_020103.MDB"}, {3111, 3121, "交通接近", "CODE_026_030101.MDB"},
    {3121, 3131, "自然", "CODE_026_030102.MDB"},   {3131, 3141, "宅地化", "CODE_026_030103.MDB"},
    {3141, 3151, "行政", "CODE_026_030104.MDB"},   {3151, 3211, "その他", "CODE_026_030105.MDB"},
};

} // namespace

YouinCode CODE_YOUIN(double code, const QString &uniCodeFolder) {
    YouinCode out;
    for (const YouinRange &r : kYouinRanges)
        if (code >= r.lower && code < r.upper) {
            const QString folder = uniCodeFolder.isEmpty() ? folders().gszUnifiedCodePath : uniCodeFolder;
            out.condition = U(r.condition);
            out.codeDbPath = AddBackslash(folder) + QLatin1String(r.file);
            break;
        }
    // A code between the groups, such as 1100 or 2300, leaves both texts empty.
    return out;
}

// "2026" with length 8 gives "20260000". The zeros go to the right, so the year keeps its place at
// the front.
QString PadZeroRight(const QString &text, int length) {
    return text.size() >= length ? text : text + QString(length - text.size(), u'0');
}

} // namespace doza

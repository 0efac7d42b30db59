/*
 * Assembles the layout of the point approach database from text pieces and creates the file from
 * it. The main table holds the same block of fields twice, once for the official point and once
 * for the benchmark point. The second block is derived from the first by renaming, so a field
 * added to kPointFields appears for both.
 */
#include "storage/PointApproachDb.h"

#include <QRegularExpression>

#include "storage/CommonLayouts.h"
#include "storage/CreateDatabase.h"
#include "storage/SchemaVersion.h"

namespace doza {

namespace {

// Opens the main table; the point fields joined on after it belong to this table, so it has to
// stay the first piece.
const char *const kMainHead = R"(
table 主テーブル
市区町村№     | Double    | 0 |
市区町村       | Text(255) |   | allowed
標準宅地番号   | Text(255) |   | allowed
標準宅地番号１ | Double    | 0 |
標準宅地番号２ | Double    | 0 |
入力済         | Double    | 0 |
)";

// The fields of one point, written for the official point (公); the benchmark point (基) repeats them.
const char *const kPointFields = R"(
公連動         | Double    | 0 |
公番号№       | Double    | 0 |
公番号         | Text(255) |   | allowed
公番号１       | Double    | 0 |
公番号２       | Double    | 0 |
公和暦№       | Double    | 0 |
公和暦         | Text(255) |   | allowed
公年           | Double    | 0 |
公月           | Double    | 0 |
公価格１       | Double    | 0 |
公時点         | Double    | 0 |
公標準化       | Double    | 0 |
公地域格差     | Double    | 0 |
公地域印       | Double    | 0 |
公価格２       | Double    | 0 |
公目標格差     | Double    | 0 |
公目標価格     | Double    | 0 |
for n = 1..5
  公時点内訳№{n} | Double    | 0 |
  公時点内訳{n}   | Text(255) |   | allowed
  公時点格差{n}   | Double    | 0 |
end
公標準化街路   | Double    | 0 |
公標準化交通   | Double    | 0 |
公標準化環境   | Double    | 0 |
公標準化画地   | Double    | 0 |
公標準化行政   | Double    | 0 |
公標準化その他 | Double    | 0 |
公前年価格     | Double    | 0 |
公対前年変動率 | Double    | 0 |
公月率変動率   | Double    | 0 |
for n = 1..6
  公標準化条件{n}   | Text(255) |   | allowed
  公標準化内訳№{n} | Double    | 0 |
  公標準化内訳{n}   | Text(255) |   | allowed
  公標準化格差{n}   | Double    | 0 |
end
for n = 1..5
  公地域内訳№{n} | Double    | 0 |
  公地域内訳{n}   | Text(255) |   | allowed
  公地域格差{n}   | Double    | 0 |
end
)";

// Indexes the five lot fields of kMainHead. It is a plain index, not a primary one.
const char *const kMainIndexAndGrids = R"(
index IDX1 | plain | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２

)";

QString PointApproachLayout() {
    const QString official = QString::fromUtf8(kPointFields);
    QString benchmark = official;
    // Only the leading mark of each field name changes.
    static const QRegularExpression leadingMark(QStringLiteral("^(\\s*)公"), QRegularExpression::MultilineOption);
    // Swaps the mark and puts the captured indentation back: 公番号 becomes 基番号, while "for" and
    // "end" lines stay as they are. The pattern needs its multiline option; without it only the
    // first field would be renamed and the others would occur twice.
    benchmark.replace(leadingMark, QStringLiteral("\\1基"));
    // The main table comes to 166 fields, 6 from the head and 80 for each point. A Jet table holds
    // at most 255, and each field added to the point block counts twice.
    return QString::fromUtf8(kMainHead) + official + benchmark + QString::fromUtf8(kMainIndexAndGrids) + QString::fromUtf8(kLotGridTables);
}

} // namespace

void CreateDb_SI_08(long fileNo, const QString &path, Database &db) {
    CreateDatabaseFromSchema(path, db, {PointApproachLayout(), QStringLiteral("SI_08")});
    WriteSchemaVersion(fileNo, QStringLiteral("SI_08.MDB"));
}

} // namespace doza

/*
 * Builds the rows of the lot call-up in two passes over two databases: the first reads the parent
 * lots from SI_04.mdb, the second looks each one up in SI_00.MDB and fills in its prices. The rows
 * vector carries the result between the passes and keeps the order of the first. The file also
 * holds the shared caller pointer and the test for the difference screens.
 */
#include "app/LotCallUp.h"

#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "platform/fs/FsPath.h"
#include "storage/FolderSettings.h"

namespace doza {

const std::array<const char *, 8> &LotCallUpPriceFields() {
    static const std::array<const char *, 8> fields = {"比準価格", "収益価格", "積算価格", "公示価格",
                                                       "基準価格", "標準価格", "鑑定価格", "総額"};
    return fields;
}

// Returned by reference so that callers can set it; the QPointer turns null by itself when the
// object it points to is destroyed.
QPointer<QObject> &goDialogCaller() {
    static QPointer<QObject> caller;
    return caller;
}

bool IsLotDifferenceScreen(const QString &formName) {
    return formName.compare(QLatin1String("SI_11"), Qt::CaseInsensitive) == 0 ||
           formName.compare(QLatin1String("SI_14"), Qt::CaseInsensitive) == 0;
}

std::vector<LotCallUpRow> LoadLotCallUpRows(bool parentsWithPlacedChildren) {
    std::vector<LotCallUpRow> rows;
    const QString lots = ResolvePath(WorkFolderPath() + QStringLiteral("SI_04.mdb"));
    if (!FileExists(lots))
        return rows;
    // The self-join gives one row per placed child, so a parent with three of them comes up three
    // times until GROUP BY folds it into one. 位置 is grouped too because the ORDER BY needs it.
    const QString sql =
        parentsWithPlacedChildren
            ? QStringLiteral(
                  "SELECT 主テーブル.市区町村№, 主テーブル.市区町村, 主テーブル.標準宅地番号, "
                  "主テーブル.標準宅地番号１, 主テーブル.標準宅地番号２ "
                  "FROM 主テーブル INNER JOIN 主テーブル AS 主テーブル_1 ON "
                  "(主テーブル.標準宅地番号２ = 主テーブル_1.親標準宅地番号２) AND "
                  "(主テーブル.標準宅地番号１ = 主テーブル_1.親標準宅地番号１) AND "
                  "(主テーブル.標準宅地番号 = 主テーブル_1.親標準宅地番号) AND "
                  "(主テーブル.市区町村 = 主テーブル_1.親市区町村) AND "
                  "(主テーブル.市区町村№ = 主テーブル_1.親市区町村№) "
                  "Where (((主テーブル_1.位置) > 0)) "
                  "GROUP BY 主テーブル.位置, 主テーブル.市区町村№, 主テーブル.市区町村, 主テーブル.標準宅地番号, "
                  "主テーブル.標準宅地番号１, 主テーブル.標準宅地番号２ ORDER BY 主テーブル.位置")
            : QStringLiteral("SELECT * From 主テーブル Where 親 = 1 ORDER BY 位置");
    WithOpenDatabase(lots, [&](Database &db) {
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot);
        while (!rs.IsEOF()) {
            LotCallUpRow row;
            row.lotNo = Nz_Str(rs.Value(QStringLiteral("標準宅地番号")));
            row.lotNo1 = Nz_Num(rs.Value(QStringLiteral("標準宅地番号１")));
            row.lotNo2 = Nz_Num(rs.Value(QStringLiteral("標準宅地番号２")));
            rows.push_back(row);
            rs.MoveNext();
        }
        rs.Close();
    });

    const QString summary = ResolvePath(WorkFolderPath() + QStringLiteral("SI_00.MDB"));
    const TitleInfo &title = titleInfo();
    WithOpenDatabase(summary, [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        for (LotCallUpRow &row : rows) {
            // City number and name come from the open title, not from the lot row; the values must
            // follow the column order of IDX1.
            rs.Seek(QStringLiteral("="), title.gdShikuNo, title.gszCityName, row.lotNo, row.lotNo1, row.lotNo2);
            // A lot without a summary row stays in the list with hasPrices false and zero prices.
            if (rs.NoMatch())
                continue;
            row.hasPrices = true;
            for (size_t i = 0; i < row.prices.size(); ++i)
                row.prices[i] = Nz_Num(rs.Value(QString::fromUtf8(LotCallUpPriceFields()[i])));
        }
        rs.Close();
    });
    return rows;
}

} // namespace doza

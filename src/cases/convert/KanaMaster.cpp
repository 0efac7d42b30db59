/*
 * Reads the kana-replacement master into dialog rows, counting all records while collecting those
 * that have a text to replace.
 */
#include "cases/convert/KanaMaster.h"

#include <algorithm>

#include "cases/convert/ConvertSources.h"
#include "common/DbOpener.h"
#include "platform/text/VbVariant.h"

namespace doza {

QString KanaMasterPath() {
    return CaseMasterFile(QStringLiteral("mst_104.MDB"));
}

std::vector<KanaPattern> ReadKanaPatterns() {
    std::vector<KanaPattern> rows;
    size_t records = 0;
    WithOpenDatabase(KanaMasterPath(), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("マスタ"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            ++records;
            const QString before = Nz_Str(rs.Value(QStringLiteral("内容")));
            if (!before.isEmpty())
                rows.push_back({false, before, Nz_Str(rs.Value(QStringLiteral("内容2")))});
        }
        rs.Close();
    });
    // Adds the records skipped for a blank 内容 back as empty rows at the end: 5 records with 2
    // blank give 3 filled rows, then 2 empty ones. The rows never outnumber the records, so
    // nothing is cut.
    rows.resize(std::max(rows.size(), records));
    return rows;
}

} // namespace doza

#include "settings/unifiedcodes/CodeTemplates.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "common/DbOpener.h"
#include "settings/unifiedcodes/BuiltInCodes.h"

namespace doza {

bool FillUnifiedCodeTemplate(const QString &path) {
    static const QRegularExpression kName(QStringLiteral("^CODE_(\\d{3})\\.MDB$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = kName.match(QFileInfo(path).fileName());
    if (!m.hasMatch())
        return false;
    const BuiltInCodeList *list = FindBuiltInCodeList('U', m.captured(1).toInt());
    if (!list || list->entries.empty())
        return false;
    bool filled = false;
    WithOpenDatabase(path, [&](Database &db) {
        Recordset count = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM コード表"), RecordsetType::Snapshot);
        const bool empty = count.Value(0).toLongLong() == 0;
        count.Close();
        if (!empty)
            return;
        const QString insert =
            QStringLiteral("INSERT INTO コード表 (行番号, コード, 内容, 評価書, 官報公示) VALUES (?, ?, ?, ?, ?)");
        db.BeginTrans();
        try {
            double row = 0;
            for (const UniCodeItem &e : list->entries)
                db.Execute(insert, {++row, double(e.Code), e.Name, e.HyokaName, e.KanpoName});
            db.CommitTrans();
        } catch (...) {
            db.Rollback();
            throw;
        }
        filled = true;
    });
    return filled;
}

} // namespace doza

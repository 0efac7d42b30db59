#include "reports/output/AttachedFiles.h"

#include <QDir>

#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/JetSql.h"
#include "platform/db/Recordset.h"

namespace doza {

AttachScope::~AttachScope() {
    for (const QString &a : m_aliases) {
        try {
            m_db.Detach(a);
        } catch (const DbError &) {
        }
    }
}

bool AttachScope::attach(const QString &path, const QString &alias, const QString &password) {
    if (!FileExists(path)) {
        m_failed = path;
        return false;
    }
    try {
        m_db.Attach(path, alias, password);
        m_aliases << alias;
        return true;
    } catch (const DbError &) {
        m_failed = path;
        return false;
    }
}

QHash<QString, QString> AttachedTableFields(Database &db, const QString &alias, const QString &table) {
    QHash<QString, QString> names;
    try {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM %1.[%2] WHERE 1 = 0").arg(alias, table),
                                        RecordsetType::Snapshot);
        for (int i = 0; i < rs.FieldCount(); ++i)
            names.insert(FoldName(rs.Field(i).name), rs.Field(i).name);
    } catch (const DbError &) {
    }
    return names;
}

QString SiteKeyJoin(const QString &left, const QString &right) {
    QStringList parts;
    for (const char *k : kSiteKeyFields)
        parts << QStringLiteral("%1.[%3] = %2.[%3]").arg(left, right, QString::fromUtf8(k));
    return parts.join(QStringLiteral(" AND "));
}

QString MunicipalityMasterPath(const ReportDataFolder &f) {
    return QDir::cleanPath(AddBackslash(f.folder) + QStringLiteral("../../mst/mst_003_") +
                           QStringLiteral("%1").arg(f.prefectureCode, 2, 10, QChar(u'0')) + QStringLiteral(".mdb"));
}

QHash<double, QString> MunicipalityPrintNames(Database &db, const ReportDataFolder &f) {
    QHash<double, QString> names;
    AttachScope side(db);
    if (!side.attach(MunicipalityMasterPath(f), "mst003", QString()))
        return names;
    const auto fields = AttachedTableFields(db, "mst003", "マスタ");
    if (!fields.contains(FoldName("印刷内容")) || !fields.contains(FoldName("コード")))
        return names;
    try {
        Recordset rs = db.OpenRecordset("SELECT [コード], [印刷内容] FROM mst003.[マスタ]", RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            names.insert(Nz_Num(rs.Value(0)), Nz_Str(rs.Value(1)));
    } catch (const DbError &) {
    }
    return names;
}

} // namespace doza

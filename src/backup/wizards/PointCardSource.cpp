#include "backup/wizards/PointCardSource.h"

#include <QDir>
#include <QFileInfo>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

QString InstallationDataFolder(const QString &root) {
    return ResolvePath(AddBackslash(root) + QStringLiteral("DATA"));
}

std::optional<std::vector<WorkFileEntry>> ListWorkFiles(const QString &root, long openFileNo) {
    // An empty root would name a folder relative to the current one.
    const QString data = InstallationDataFolder(root);
    if (root.trimmed().isEmpty() || !FolderExists(data))
        return std::nullopt;
    std::vector<WorkFileEntry> out;
    WithOpenDatabase(ResolvePath(AddBackslash(data) + QStringLiteral("SI_FILE.MDB")), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const double no = Nz_Num(rs.Value(QStringLiteral("行番号")));
            if (no <= 0 || no == double(openFileNo))
                continue;
            const double year = Nz_Num(rs.Value(QStringLiteral("年")));
            const QString suffix = year != 0 ? QStringLiteral("［") + Nz_Str(rs.Value(QStringLiteral("和暦"))) +
                                                   VbFormat(year, QStringLiteral("##")) + QStringLiteral("年］")
                                             : QString();
            const QString title = Nz_Str(rs.Value(QStringLiteral("タイトル")));
            if (title.isEmpty() && suffix.isEmpty())
                continue;
            out.push_back({long(no), VbFormat(no, QStringLiteral("0000")) + QStringLiteral(" ") + title + suffix});
        }
    }, MissingDatabase::Report);
    return out;
}

QString PointKindOfCaller(const QString &callerName) {
    if (callerName == u"SI_KOUJI")
        return QStringLiteral("公示地");
    if (callerName == u"SI_KIJUN")
        return QStringLiteral("基準地");
    return QString();
}

QString InstallationWorkFolder(const QString &root, long number) {
    return AddBackslash(InstallationDataFolder(root)) + VbFormat(double(number), QStringLiteral("0000")) +
           QStringLiteral("/");
}

QString PointSourcePath(const QString &root, long number, const QString &callerName) {
    const QString file = PointDbFileName(PointKindOfCaller(callerName));
    return file.isEmpty() ? QString() : ResolvePath(InstallationWorkFolder(root, number) + file);
}

std::vector<PointListRow> ReadPointList(const QString &path) {
    std::vector<PointListRow> out;
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT * FROM 主テーブル ORDER BY 番号№, 番号, 番号１, 番号２"), RecordsetType::Dynaset);
        for (; !rs.IsEOF(); rs.MoveNext())
            out.push_back({{Nz_Num(rs.Value(QStringLiteral("番号№"))), Nz_Str(rs.Value(QStringLiteral("番号"))),
                            Nz_Num(rs.Value(QStringLiteral("番号１"))), Nz_Num(rs.Value(QStringLiteral("番号２")))},
                           Nz_Str(rs.Value(QStringLiteral("和暦"))),
                           Nz_Num(rs.Value(QStringLiteral("年"))),
                           Nz_Num(rs.Value(QStringLiteral("月")))});
    }, MissingDatabase::Report);
    return out;
}

bool SameFolder(const QString &a, const QString &b) {
    auto norm = [](const QString &p) {
        QString s = p;
        s.replace(u'\\', u'/');
        const QFileInfo info(s);
        const QString canonical = info.exists() ? info.canonicalFilePath() : QString();
        return QDir::cleanPath(canonical.isEmpty() ? s : canonical);
    };
    return norm(a).compare(norm(b), Qt::CaseInsensitive) == 0;
}

} // namespace doza

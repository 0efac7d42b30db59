#pragma once
// Reading the work folder's databases attached to a listing's temporary database: the attachments last one
// listing only, since the connection is exclusive and the screens and the recomputation must open the files
// between listings.
#include <QHash>
#include <QString>
#include <QStringList>

namespace doza {

class Database;

// What a listing takes from the screen.
struct ReportDataFolder {
    QString folder;       // the work folder, ending in a separator
    QString registerName; // "si_" + city code + "_H.MDB"
    int prefectureCode = 0;
};

// The key fields every site table shares, in key order.
inline constexpr const char *kSiteKeyFields[] = {"市区町村№", "市区町村", "標準宅地番号", "標準宅地番号１",
                                                 "標準宅地番号２"};

// Files attached through it are detached again when it ends.
class AttachScope {
public:
    explicit AttachScope(Database &db) : m_db(db) {}
    ~AttachScope();
    AttachScope(const AttachScope &) = delete;
    AttachScope &operator=(const AttachScope &) = delete;
    // False when the file is missing or cannot be attached.
    bool attach(const QString &path, const QString &alias, const QString &password);
    // The path of the last file that could not be attached; empty when none failed.
    const QString &failedPath() const { return m_failed; }

private:
    Database &m_db;
    QStringList m_aliases;
    QString m_failed;
};

// The table's fields as stored, by folded name; empty when the table cannot be read.
QHash<QString, QString> AttachedTableFields(Database &db, const QString &alias, const QString &table);
// "left.[key] = right.[key] AND ..." over the site key fields.
QString SiteKeyJoin(const QString &left, const QString &right);
// The municipality master two folders above the work folder.
QString MunicipalityMasterPath(const ReportDataFolder &f);
// 印刷内容 of every municipality row by コード, read once per listing; empty when the master is missing or
// lacks those fields.
QHash<double, QString> MunicipalityPrintNames(Database &db, const ReportDataFolder &f);

} // namespace doza

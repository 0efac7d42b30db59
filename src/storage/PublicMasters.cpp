#include "storage/PublicMasters.h"


#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/PublicCodes.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"
#include "storage/SchemaVersion.h"
#include "storage/TemplateCopies.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <iterator>

namespace doza {

namespace {

enum class Facts { Eras, Prefectures, Municipalities, UseDivisions, Nuisances, LevelDifferences };
enum class Folder { CaseMaster, LotCode, LotMaster };

struct PublicMaster {
    const char *file; // the file name, or for a municipality master the part before the prefecture code
    Folder folder;
    const char *table;
    const char *nameField;
    const char *printField; // municipality masters: the text printed for the municipality
    Facts facts;
    const char *codeField = "コード"; // nullptr: a choice master, whose row number is the code records store
};

constexpr PublicMaster kPublicMasters[] = {
    {"MST_001.MDB", Folder::CaseMaster, "マスタ", "内容", nullptr, Facts::Eras},
    {"MST_002.MDB", Folder::CaseMaster, "マスタ", "内容", nullptr, Facts::Prefectures},
    {"MST_003_", Folder::CaseMaster, "マスタ", "内容", "印刷内容", Facts::Municipalities},
    {"sicd_001.MDB", Folder::LotCode, "主テーブル", "項目１", nullptr, Facts::Eras},
    {"sicd_002.MDB", Folder::LotCode, "主テーブル", "項目１", nullptr, Facts::Prefectures},
    {"sicd_3", Folder::LotCode, "主テーブル", "項目１", "項目２", Facts::Municipalities},
    {"simt_002.MDB", Folder::LotMaster, "主テーブル", "項目", nullptr, Facts::UseDivisions, nullptr},
    {"simt_020.MDB", Folder::LotMaster, "主テーブル", "項目", nullptr, Facts::Nuisances, nullptr},
    {"simt_031.MDB", Folder::LotMaster, "主テーブル", "項目", nullptr, Facts::LevelDifferences, nullptr},
};

// The choice-master rows that the topology import writes with their numbers: the use divisions by 用途区分№
// (12 is the one short name the import never numbers), 公害嫌悪№ and 標準高低差区分№.
struct ChoiceFact {
    int row;
    const char16_t *item;
};
constexpr ChoiceFact kUseDivisions[] = {
    {1, u"繁華"}, {2, u"高商"}, {3, u"普商"},  {4, u"併住"},  {5, u"高住"},  {6, u"普住"},  {7, u"集団"},
    {8, u"村落"}, {9, u"大工"}, {10, u"中工"}, {11, u"家内"}, {12, u"農住"}, {13, u"観光"}, {14, u"他"},
};
constexpr ChoiceFact kNuisances[] = {{1, u"有"}, {2, u"無"}};
constexpr ChoiceFact kLevelDifferences[] = {{1, u"等　高"}, {2, u"高低差"}};

constexpr int kPrefectures = int(std::size(kPrefectureNames));

QString municipalityFile(const PublicMaster &m, int prefecture) {
    return QLatin1String(m.file) + QStringLiteral("%1.MDB").arg(prefecture, 2, 10, QLatin1Char('0'));
}

struct Match {
    const PublicMaster *master = nullptr;
    int prefecture = 0; // of a municipality master
};

Match masterOf(const QString &path) {
    const QString name = PathNamePart(path);
    for (const PublicMaster &m : kPublicMasters) {
        if (m.facts != Facts::Municipalities) {
            if (name.compare(QLatin1String(m.file), Qt::CaseInsensitive) == 0)
                return {&m, 0};
            continue;
        }
        const qsizetype prefix = qstrlen(m.file);
        if (name.size() != prefix + 6 || !name.startsWith(QLatin1String(m.file), Qt::CaseInsensitive) ||
            !name.endsWith(QLatin1String(".MDB"), Qt::CaseInsensitive))
            continue;
        const QString digits = name.mid(prefix, 2);
        bool number = false;
        const int prefecture = digits.toInt(&number);
        if (number && digits.at(0).isDigit() && digits.at(1).isDigit() && prefecture >= 1 && prefecture <= kPrefectures)
            return {&m, prefecture};
    }
    return {};
}

struct MasterRow {
    double code;
    QString name;
};

template <std::size_t N> void addChoices(std::vector<MasterRow> &rows, const ChoiceFact (&facts)[N]) {
    for (const ChoiceFact &f : facts)
        rows.push_back({double(f.row), QString::fromUtf16(f.item)});
}

std::vector<MasterRow> rowsOf(const Match &match) {
    std::vector<MasterRow> rows;
    switch (match.master->facts) {
    case Facts::Eras:
        for (const EraFact &era : kEraFacts)
            rows.push_back({double(EraCode(era)), QString::fromUtf16(era.name)});
        break;
    case Facts::Prefectures:
        for (const char16_t *name : kPrefectureNames)
            rows.push_back({double(rows.size() + 1), QString::fromUtf16(name)});
        break;
    case Facts::Municipalities:
        for (const PublicMunicipality &m : PublicMunicipalities())
            if (m.prefecture == match.prefecture)
                rows.push_back({double(m.code), m.name});
        break;
    case Facts::UseDivisions:
        addChoices(rows, kUseDivisions);
        break;
    case Facts::Nuisances:
        addChoices(rows, kNuisances);
        break;
    case Facts::LevelDifferences:
        addChoices(rows, kLevelDifferences);
        break;
    }
    return rows;
}

bool fill(Database &db, const Match &match) {
    const PublicMaster &m = *match.master;
    const QString table = QString::fromUtf8(m.table);
    Recordset count = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM ") + table, RecordsetType::Snapshot);
    const bool empty = count.Value(0).toLongLong() == 0;
    count.Close();
    if (!empty)
        return false;
    const std::vector<MasterRow> rows = rowsOf(match);
    if (rows.empty())
        return false;
    // A master of an older layout may lack the printed text; it gets the names alone.
    const bool printed = m.printField && db.GetTableDef(table).field(QString::fromUtf8(m.printField));
    QString insert = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (行番号, ") +
                     (m.codeField ? QString::fromUtf8(m.codeField) + QStringLiteral(", ") : QString()) +
                     QString::fromUtf8(m.nameField);
    if (printed)
        insert += QStringLiteral(", ") + QString::fromUtf8(m.printField) + QStringLiteral(") VALUES (?, ?, ?, ?)");
    else
        insert += m.codeField ? QStringLiteral(") VALUES (?, ?, ?)") : QStringLiteral(") VALUES (?, ?)");
    db.BeginTrans();
    try {
        double row = 0;
        for (const MasterRow &r : rows) {
            ++row;
            if (!m.codeField)
                db.Execute(insert, {r.code, r.name});
            else if (printed)
                db.Execute(insert, {row, r.code, r.name, r.name});
            else
                db.Execute(insert, {row, r.code, r.name});
        }
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
    return true;
}

// The list read last, by the path it came from: the template build fills 94 masters from one file.
struct MunicipalityCache {
    QString path;
    QDateTime modified;
    std::vector<PublicMunicipality> rows;
};

MunicipalityCache &municipalityCache() {
    static MunicipalityCache cache;
    return cache;
}

std::vector<PublicMunicipality> readMunicipalities(const QString &path) {
    std::vector<PublicMunicipality> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList cells = QString::fromUtf8(line).trimmed().split(QLatin1Char('\t'));
        // A line that is not "five digits, name, kana" is skipped rather than read as some other code.
        if (cells.size() != 3 || cells[0].size() != 5 || cells[1].isEmpty())
            continue;
        bool number = false;
        const int code = cells[0].toInt(&number);
        const int prefecture = code / 1000;
        if (!number || prefecture < 1 || prefecture > kPrefectures || code % 1000 == 0)
            continue;
        rows.push_back({prefecture, code % 1000, cells[1], cells[2]});
    }
    return rows;
}

// Appends the built-in eras whose name no row has, after the last row; the rows already there stay.
bool addMissingEras(Database &db, const PublicMaster &m) {
    const QString table = QString::fromUtf8(m.table);
    const QString nameField = QString::fromUtf8(m.nameField);
    QStringList names;
    double lastRow = 0;
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 行番号, ") + nameField + QStringLiteral(" FROM ") + table,
                                    RecordsetType::Snapshot);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        lastRow = qMax(lastRow, rs.Value(0).toDouble());
        names << rs.Value(1).toString().trimmed();
    }
    rs.Close();
    const QString insert = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (行番号, コード, ") + nameField +
                           QStringLiteral(") VALUES (?, ?, ?)");
    bool added = false;
    db.BeginTrans();
    try {
        for (const EraFact &era : kEraFacts) {
            const QString name = QString::fromUtf16(era.name);
            if (names.contains(name))
                continue;
            db.Execute(insert, {++lastRow, double(EraCode(era)), name});
            added = true;
        }
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
    return added;
}

// The sizes and times of every file (spelt as on the disk), in one text; empty when one of them is missing.
QString fingerprintOf(const QStringList &paths) {
    QByteArray all;
    for (const QString &path : paths) {
        const QString one = ResolvedFileFingerprint(path);
        if (one.isEmpty())
            return {};
        all += one.toLatin1() + ' ';
    }
    return QString::fromLatin1(QCryptographicHash::hash(all, QCryptographicHash::Sha1).toHex());
}

} // namespace

std::vector<PublicMunicipality> PublicMunicipalities() {
    const QString path = ResolvePath(AddBackslash(AppPath()) + QStringLiteral("PublicData/municipalities.tsv"));
    const QDateTime modified = QFileInfo(path).lastModified();
    MunicipalityCache &cache = municipalityCache();
    if (cache.path != path || cache.modified != modified || cache.rows.empty())
        cache = {path, modified, readMunicipalities(path)};
    return cache.rows;
}

bool FillPublicMaster(const QString &path) {
    const Match match = masterOf(path);
    if (!match.master)
        return false;
    bool filled = false;
    WithOpenDatabase(path, [&](Database &db) { filled = fill(db, match); });
    return filled;
}

bool IsEraMasterName(const QString &fileName) {
    const PublicMaster *m = masterOf(fileName).master;
    return m && m->facts == Facts::Eras;
}

bool AddMissingEras(const QString &path) {
    const PublicMaster *m = masterOf(path).master;
    if (!m || m->facts != Facts::Eras || !FileExists(path))
        return false;
    // Opened directly: a file that is no database is the caller's to replace, without an error box.
    Database db = Database::OpenDatabase(path);
    const bool added = addMissingEras(db, *m);
    db.Close();
    return added;
}

void FillPublicMasters() {
    // Opening the masters at every start only to find them filled was most of a start's work: a folder's
    // masters are opened only when one of them changed since the last start found them all filled.
    const char *const kCheckKey = "PublicMastersFilled";
    const QString kSection = QStringLiteral("PublicMasters");
    const bool sameList = TemplateListUnchanged();
    for (const Folder where : {Folder::CaseMaster, Folder::LotCode, Folder::LotMaster}) {
        const QString folder = where == Folder::CaseMaster ? folders().gszCaseMasterPath
                               : where == Folder::LotCode  ? folders().gszLotCodePath
                                                           : folders().gszLotMasterPath;
        if (folder.isEmpty())
            continue;
        // The names as the folder spells them, from one listing rather than one per name spelt otherwise.
        const QString onDisk = AddBackslash(ResolvePath(folder));
        QHash<QString, QString> spelt;
        for (const QString &name : QDir(onDisk).entryList(QDir::Files | QDir::Hidden | QDir::System))
            spelt.insert(name.toUpper(), onDisk + name);
        QStringList paths;
        const auto add = [&](const QString &file) {
            const auto it = spelt.constFind(file.toUpper());
            paths << (it != spelt.constEnd() ? *it : ResolvePath(AddBackslash(folder) + file));
        };
        for (const PublicMaster &m : kPublicMasters) {
            if (m.folder != where)
                continue;
            if (m.facts == Facts::Municipalities)
                for (int prefecture = 1; prefecture <= kPrefectures; ++prefecture)
                    add(municipalityFile(m, prefecture));
            else
                add(QLatin1String(m.file));
        }
        if (FileUnchangedSinceChecked(folder, kSection, kCheckKey, fingerprintOf(paths)))
            continue;
        for (const QString &path : paths) {
            // A copy of a template filled from this list holds what filling it would write, or nothing to fill.
            if (sameList && IsUnchangedTemplateCopy(path))
                continue;
            try {
                FillPublicMaster(path);
            } catch (const DbError &) {
                // A damaged master stays as it is: its codes can still be typed by hand.
            }
        }
        RecordFileChecked(folder, kSection, kCheckKey, fingerprintOf(paths));
    }
}

void FillUnifiedCodeFolder(const std::function<void(const QString &)> &fill) {
    const QString folder = folders().gszUnifiedCodePath;
    if (!fill || folder.isEmpty())
        return;
    static const QRegularExpression kCodeFile(QStringLiteral("^CODE_\\d{3}\\.MDB$"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QString onDisk = AddBackslash(ResolvePath(folder));
    QStringList paths;
    for (const QString &name : QDir(onDisk).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (kCodeFile.match(name).hasMatch())
            paths << onDisk + name;
    if (paths.isEmpty())
        return;
    const char *const kCheckKey = "UnifiedCodesFilled";
    const QString kSection = QStringLiteral("UnifiedCodes");
    if (FileUnchangedSinceChecked(folder, kSection, kCheckKey, fingerprintOf(paths)))
        return;
    for (const QString &path : paths) {
        try {
            fill(path);
        } catch (const DbError &) {
            // A damaged code database stays as it is: its list is read as the loader finds it.
        }
    }
    RecordFileChecked(folder, kSection, kCheckKey, fingerprintOf(paths));
}

} // namespace doza

#include "storage/KihonTemplates.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/Context.h"
#include "common/Paths.h"
#include "platform/fs/FsPath.h"
#include "platform/fs/UnsyncedTree.h"
#include "storage/PublicMasters.h"
#include "storage/SchemaVersion.h"
#include "storage/StatusSink.h"
#include "storage/TemplateCopies.h"
#include "storage/UpgradeEngine.h"

namespace doza {

namespace {

QStringList numbered(const char *prefix, int from, int to, int width, const char *suffix = ".MDB")
{
    QStringList names;
    for (int n = from; n <= to; ++n)
        names << QLatin1String(prefix) + QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')) +
                     QLatin1String(suffix);
    return names;
}

QStringList listed(const char *prefix, std::initializer_list<int> numbers)
{
    QStringList names;
    for (int n : numbers)
        names << QLatin1String(prefix) + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')) +
                     QStringLiteral(".MDB");
    return names;
}

// The series of files of one layout numbered by prefecture ("MST_004_01" to "MST_004_47"): the prefix, or empty.
QString seriesOf(const QString &name)
{
    static const char *const kSeries[] = {"MST_003_", "MST_004_", "MST_005_", "sicd_3", "sicd_4", "sicd_5"};
    for (const char *prefix : kSeries) {
        const qsizetype n = qstrlen(prefix);
        if (name.size() == n + 6 && name.startsWith(QLatin1String(prefix)) && name.at(n).isDigit() &&
            name.at(n + 1).isDigit() && name.at(n + 2) == QLatin1Char('.'))
            return QLatin1String(prefix);
    }
    return QString();
}

void setFileType(const QString &path, const QString &type)
{
    Database db = Database::OpenDatabase(path);
    const QString name = QStringLiteral("ﾌｧｲﾙﾀｲﾌﾟ");
    if (db.HasProperty(name))
        db.SetProperty(name, type);
    else
        db.CreateProperty(name, type);
    db.Close();
}

constexpr char kPackMagic[] = "DOZAKIHONPACK1\n";
constexpr int kPackStreamVersion = QDataStream::Qt_6_4;

QByteArrayView &shippedPack()
{
    static QByteArrayView pack;
    return pack;
}

std::function<void(const QString &)> &iniTemplateWriter()
{
    static std::function<void(const QString &)> writer;
    return writer;
}

std::function<void(const QString &)> &codeFiller()
{
    static std::function<void(const QString &)> filler;
    return filler;
}

// What the tree is made from beside the creation routines: the program's version (the layouts), the
// municipality list the masters are filled from, and whether the INI templates are written and the code
// lists filled.
// The list's hash, kept while the list keeps its size and time: a start asks for the key once per folder.
QByteArray listHash()
{
    struct Kept {
        QString path, fingerprint;
        QByteArray hash;
    };
    static Kept kept;
    const QString path = ResolvePath(AddBackslash(AppPath()) + QStringLiteral("PublicData/municipalities.tsv"));
    const QString fingerprint = ResolvedFileFingerprint(path);
    if (!fingerprint.isEmpty() && path == kept.path && fingerprint == kept.fingerprint)
        return kept.hash;
    QFile list(path);
    QByteArray hash;
    if (list.open(QIODevice::ReadOnly))
        hash = QCryptographicHash::hash(list.readAll(), QCryptographicHash::Sha1).toHex();
    kept = fingerprint.isEmpty() ? Kept{} : Kept{path, fingerprint, hash};
    return hash;
}

QString packKey()
{
    return ProgramVersionStamp() + QLatin1Char('/') + QString::fromLatin1(listHash()) + QLatin1Char('/') +
           (iniTemplateWriter() ? QStringLiteral("ini") : QString()) +
           (codeFiller() ? QStringLiteral("/codes") : QString());
}

struct PackIndex {
    QString key;
    QStringList folders;          // relative, parents first
    QStringList files;            // relative paths
    QList<qint32> contentOf;      // per file, its content
    QList<qint64> offsets, sizes; // per content, within the data after the index
};

constexpr qsizetype kPackMagicBytes = qsizetype(sizeof kPackMagic - 1);

// The pack's bytes after its magic (its index, then the contents); null for no pack.
QByteArray packAfterMagic(QByteArrayView pack)
{
    if (pack.size() < kPackMagicBytes + 8 || std::memcmp(pack.data(), kPackMagic, size_t(kPackMagicBytes)) != 0)
        return {};
    return QByteArray::fromRawData(pack.data() + kPackMagicBytes, pack.size() - kPackMagicBytes);
}

// Reads a list whose count the bytes left can hold (each item takes `itemBytes` at least): the stream reserves
// room for the count it reads, so a damaged count would ask for gigabytes.
template <typename List>
bool readList(QDataStream &in, List &list, qint64 itemBytes)
{
    quint32 count = 0;
    if (in.device()->peek(reinterpret_cast<char *>(&count), sizeof count) != sizeof count)
        return false;
    if (qint64(qFromBigEndian(count)) * itemBytes > in.device()->bytesAvailable() - qint64(sizeof count))
        return false;
    in >> list;
    return in.status() == QDataStream::Ok;
}

// The index as the pack holds it, whatever inputs the pack was made from; false for no pack or a damaged one.
bool parseShippedIndex(QByteArrayView pack, PackIndex &ix, qint64 &dataStart)
{
    const QByteArray head = packAfterMagic(pack);
    if (head.isNull())
        return false;
    QDataStream in(head);
    in.setVersion(kPackStreamVersion);
    qint64 indexBytes = 0;
    in >> indexBytes >> ix.key;
    // A string takes its length's 4 bytes at least.
    if (!readList(in, ix.folders, 4) || !readList(in, ix.files, 4) || !readList(in, ix.contentOf, 4) ||
        !readList(in, ix.offsets, 8) || !readList(in, ix.sizes, 8))
        return false;
    dataStart = kPackMagicBytes + indexBytes;
    if (in.status() != QDataStream::Ok || ix.files.size() != ix.contentOf.size() ||
        ix.offsets.size() != ix.sizes.size() || dataStart > pack.size())
        return false;
    for (const qint32 c : std::as_const(ix.contentOf))
        if (c < 0 || c >= ix.sizes.size() || ix.offsets.at(c) < 0 || ix.sizes.at(c) < 0 ||
            dataStart + ix.offsets.at(c) + ix.sizes.at(c) > pack.size())
            return false;
    return true;
}

// The carried pack's index as read from it, kept until another pack is set: a start asks for it once per
// template folder. Its key alone is read first: a start whose templates are in place needs no more.
struct ReadIndex {
    bool read = false, ok = false;
    PackIndex ix;
    qint64 dataStart = 0;
    bool keyRead = false;
    std::optional<QString> key; // none: no pack, or one whose head is damaged
};
// Function statics: a pack is set during static initialisation.
QMutex &readIndexMutex()
{
    static QMutex mutex;
    return mutex;
}
ReadIndex &readIndex()
{
    static ReadIndex read;
    return read;
}

// The key the carried pack was made with; none without a pack.
std::optional<QString> shippedKey()
{
    QMutexLocker lock(&readIndexMutex());
    ReadIndex &read = readIndex();
    if (!read.keyRead) {
        read.keyRead = true;
        const QByteArray head = packAfterMagic(shippedPack());
        if (!head.isNull()) {
            QDataStream in(head);
            in.setVersion(kPackStreamVersion);
            qint64 indexBytes = 0;
            QString key;
            in >> indexBytes >> key;
            if (in.status() == QDataStream::Ok)
                read.key = key;
        }
    }
    return read.key;
}

// The carried pack's index, when there is a pack made from this program's inputs; `dataStart` is where the
// contents begin within the pack. The key is checked on every call: the inputs it must match can change.
bool readShippedIndex(PackIndex &ix, qint64 &dataStart)
{
    {
        QMutexLocker lock(&readIndexMutex());
        ReadIndex &read = readIndex();
        if (!read.read) {
            read.read = true;
            read.ok = parseShippedIndex(shippedPack(), read.ix, read.dataStart);
        }
        if (!read.ok)
            return false;
        ix = read.ix;
        dataStart = read.dataStart;
    }
    return ix.key == packKey();
}

QByteArrayView contentOf(const PackIndex &ix, qint64 dataStart, qsizetype file)
{
    const qint32 c = ix.contentOf.at(file);
    return shippedPack().sliced(dataStart + ix.offsets.at(c), ix.sizes.at(c));
}

// Writes the shipped pack into `staging`; false (and nothing to rely on) when there is none, it was made from
// other inputs, or a file could not be written.
bool unpackShipped(const QString &staging)
{
    PackIndex ix;
    qint64 dataStart = 0;
    if (!readShippedIndex(ix, dataStart))
        return false;
    for (const QString &folder : ix.folders)
        if (!QDir().mkpath(staging + QLatin1Char('/') + folder))
            return false;
    for (qsizetype i = 0; i < ix.files.size(); ++i) {
        const QString &name = ix.files.at(i);
        if (!WriteShippedFile(QFile::encodeName(staging + QLatin1Char('/') + name), name,
                              contentOf(ix, dataStart, i), O_EXCL))
            return false;
    }
    return true;
}

} // namespace

QByteArray PackKihonTree(const QString &kihonFolder)
{
    const QDir root(kihonFolder);
    PackIndex ix;
    ix.key = packKey();
    QDirIterator dirs(kihonFolder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (dirs.hasNext())
        ix.folders << root.relativeFilePath(dirs.next());
    std::sort(ix.folders.begin(), ix.folders.end());
    QDirIterator files(kihonFolder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext())
        ix.files << root.relativeFilePath(files.next());
    std::sort(ix.files.begin(), ix.files.end());
    QByteArray data;
    QHash<QByteArray, qint32> seen; // content hash -> content
    for (const QString &name : ix.files) {
        QFile f(root.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = f.readAll();
        const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
        auto it = seen.constFind(hash);
        if (it == seen.constEnd()) {
            it = seen.insert(hash, qint32(ix.sizes.size()));
            ix.offsets << data.size();
            ix.sizes << bytes.size();
            data += bytes;
        }
        ix.contentOf << *it;
    }
    QByteArray index;
    for (int pass = 0; pass < 2; ++pass) {
        // The index leads with its own length, which the first pass measures.
        const qint64 indexBytes = index.size();
        index.clear();
        QDataStream out(&index, QIODevice::WriteOnly);
        out.setVersion(kPackStreamVersion);
        out << indexBytes << ix.key << ix.folders << ix.files << ix.contentOf << ix.offsets << ix.sizes;
    }
    return QByteArray(kPackMagic) + index + data;
}

void SetShippedKihon(QByteArrayView pack)
{
    QMutexLocker lock(&readIndexMutex());
    shippedPack() = pack;
    readIndex() = ReadIndex{};
}

bool WriteShippedFile(const QByteArray &path, const QString &name, QByteArrayView bytes, int createFlag)
{
    // The databases get the engine's own mode, the other files the ordinary one.
    const bool database = name.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | createFlag, database ? 0644 : 0666);
    if (fd < 0)
        return false;
    const char *data = bytes.data();
    qint64 left = bytes.size();
    bool ok = !database || ::fchmod(fd, 0644) == 0;
    while (ok && left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        ok = n > 0;
        data += n;
        left -= n;
    }
    // The disk starts on it now, while the next files are written: the one flush that follows then waits for
    // little.
    if (ok)
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    ok = ::close(fd) == 0 && ok;
    return ok;
}

bool ShippedKihonCarried()
{
    const std::optional<QString> key = shippedKey();
    return key && *key == packKey();
}

std::optional<std::vector<ShippedTemplate>> ShippedTemplatesOf(const QString &subfolder)
{
    PackIndex ix;
    qint64 dataStart = 0;
    if (!readShippedIndex(ix, dataStart))
        return std::nullopt;
    const QString prefix = QString(subfolder).replace(QLatin1Char('\\'), QLatin1Char('/')) + QLatin1Char('/');
    std::vector<ShippedTemplate> files;
    for (qsizetype i = 0; i < ix.files.size(); ++i) {
        const QString &path = ix.files.at(i);
        if (!path.startsWith(prefix, Qt::CaseInsensitive) || path.indexOf(QLatin1Char('/'), prefix.size()) >= 0)
            continue;
        files.push_back({path.mid(prefix.size()), contentOf(ix, dataStart, i)});
    }
    return files;
}

std::vector<KihonFolder> KihonLayout()
{
    std::vector<KihonFolder> layout;
    layout.push_back({QStringLiteral("Bun"), listed("BUN_", {61, 62, 63, 64, 65, 71, 72})});
    layout.push_back({QStringLiteral("Bun_Si"), numbered("BUN_", 1, 8, 3) + numbered("sibn_", 9, 15, 3)});
    layout.push_back({QStringLiteral("Code"),
                      listed("CODE_", {1,  3,  4,  6,  7,  8,  9,  10, 12,  13,  14,  15,  17,  18,  20,  21,
                                       24, 25, 28, 40, 41, 42, 52, 53, 54,  55,  56,  57,  58,  59,  60,  61,
                                       62, 63, 64, 65, 69, 79, 80, 82, 83,  84,  85,  86,  87,  88,  89,  92,
                                       93, 94, 95, 96, 97, 98, 100, 101, 102, 103, 104, 105, 106, 107, 110})});
    // Eras, prefectures, and per prefecture the municipalities, appraisers and block names.
    layout.push_back({QStringLiteral("Code_Si"), QStringList{QStringLiteral("sicd_001.mdb"),
                                                             QStringLiteral("sicd_002.mdb")} +
                                                     numbered("sicd_3", 1, 47, 2, ".mdb") +
                                                     numbered("sicd_4", 1, 47, 2, ".mdb") +
                                                     numbered("sicd_5", 1, 47, 2, ".mdb")});
    layout.push_back({QStringLiteral("Data/kihon"),
                      {QStringLiteral("SI_HJN.MDB"), QStringLiteral("SI_YOU_1.MDB"), QStringLiteral("SI_YOU_2.MDB"),
                       QStringLiteral("SI_YOU_3.MDB"), QStringLiteral("SI_YOU_4.MDB")}});
    layout.push_back(
        {QStringLiteral("Mst"),
         listed("MST_", {1, 2}) + numbered("MST_003_", 1, 47, 2) + numbered("MST_004_", 1, 47, 2) +
             numbered("MST_005_", 1, 47, 2) + numbered("MST_", 8, 46, 3) + numbered("MST_", 66, 68, 3) +
             numbered("MST_", 87, 92, 3) + listed("MST_", {103, 104, 207}) + numbered("MST_", 211, 219, 3) +
             numbered("SET_", 1, 4, 3)});
    layout.push_back({QStringLiteral("Mst_Si"), numbered("simt_", 1, 46, 3)});
    return layout;
}

void SetKihonIniTemplateWriter(std::function<void(const QString &)> writer) {
    iniTemplateWriter() = std::move(writer);
}

void SetKihonCodeFiller(std::function<void(const QString &)> filler) {
    codeFiller() = std::move(filler);
}

const std::function<void(const QString &)> &KihonCodeFiller() {
    return codeFiller();
}

bool BuildKihonTemplates(const QString &programFolder, StatusSink *progress)
{
    const QString root = AddBackslash(programFolder);
    const QString kihon = root + QStringLiteral("Kihon");
    if (FolderExists(kihon))
        return true;
    const QString staging = root + QStringLiteral("Kihon.new");
    QDir(staging).removeRecursively();
    const QString stamp = ProgramVersionStamp();
    const std::vector<KihonFolder> layout = KihonLayout();
    int total = 0;
    for (const KihonFolder &sub : layout)
        total += int(sub.files.size());
    int done = 0;
    // Written without a flush per file: the tree is flushed once before it is renamed into place.
    UnsyncedTree unsynced(staging);
    if (progress) {
        progress->DispMsg(QStringLiteral("初回起動の準備中です。しばらくお待ちください・・・"));
        progress->DispProgress(0, total);
    }
    if (unpackShipped(staging)) {
        if (progress)
            progress->DispProgress(total, total);
        if (unsynced.sync() && QDir().rename(staging, kihon)) {
            NoteTemplatesMade(kihon); // the pack is made from this very list
            return true;
        }
    }
    // Made by the routines (no pack, or one from other inputs).
    QDir(staging).removeRecursively();
    // A file of a series is made once by its routine and copied, as made, for the other prefectures: the
    // routine makes the same bytes for each of them, and the copies were half of the build.
    const QString madeAlike = staging + QStringLiteral("/.alike");
    QHash<QString, QString> made; // series -> the file as its routine made it
    try {
        for (const KihonFolder &sub : layout) {
            const QString folder = staging + QLatin1Char('/') + sub.subfolder;
            if (!QDir().mkpath(folder))
                throw DbError::make(dberr::BadPath, folder);
            QStringList stamped;
            for (const QString &name : sub.files) {
                const CreatorFn create = CreatorForFile(name, folder, 0);
                if (!create)
                    continue;
                const QString path = folder + QLatin1Char('/') + name;
                const QString series = seriesOf(name);
                const QString key = sub.subfolder + QLatin1Char('/') + series;
                if (!series.isEmpty() && made.contains(key)) {
                    if (!CopyFileUnsynced(made.value(key), path))
                        throw DbError::make(dberr::BadPath, path);
                } else {
                    Database cell;
                    create(path, cell);
                    cell.Close();
                    if (!series.isEmpty()) {
                        const QString original = madeAlike + QLatin1Char('/') + QString::number(made.size());
                        if (!QDir().mkpath(madeAlike) || !CopyFileUnsynced(path, original))
                            throw DbError::make(dberr::BadPath, path);
                        made.insert(key, original);
                    }
                }
                if (name.compare(QLatin1String("SI_YOU_3.MDB"), Qt::CaseInsensitive) == 0)
                    setFileType(path, QStringLiteral("SI_YOU3")); // already has its item-name column
                FillPublicMaster(path); // the eras, prefectures and municipalities come filled
                if (sub.subfolder == QLatin1String("Code") && codeFiller())
                    codeFiller()(path);
                stamped << name;
                if (progress)
                    progress->DispProgress(++done, total);
            }
            // Installed copies are current: the start-up rebuilds must find nothing to do.
            if (!WriteSchemaStamps(folder, stamped, stamp))
                throw DbError::make(dberr::BadPath, folder);
        }
        if (const auto &write = iniTemplateWriter())
            write(staging + QStringLiteral("/Data/kihon"));
        if (!QDir(madeAlike).removeRecursively())
            throw DbError::make(dberr::BadPath, madeAlike);
    } catch (const std::exception &) {
        QDir(staging).removeRecursively();
        return false;
    }
    if (!unsynced.sync() || !QDir().rename(staging, kihon)) {
        QDir(staging).removeRecursively();
        return false;
    }
    NoteTemplatesMade(kihon);
    return true;
}

} // namespace doza

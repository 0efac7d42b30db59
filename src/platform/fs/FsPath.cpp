#include "platform/fs/FsPath.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace doza {

namespace {

// What identifies one state of a folder's entries: any create, rename or removal inside it moves its
// modification and change times, a folder put in its place has another inode.
struct Stamp {
    quint64 device = 0, inode = 0;
    qint64 mtimeNs = 0, ctimeNs = 0;
    bool operator==(const Stamp &) const = default;
};

qint64 nsOf(const timespec &t) {
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

std::atomic<qint64> g_grainNs{1};

// A time of the file system, as coarse as a test asks.
qint64 timeOf(const timespec &t) {
    const qint64 grain = g_grainNs.load(std::memory_order_relaxed);
    const qint64 ns = nsOf(t);
    return ns - ns % grain;
}

Stamp stampOf(const struct stat &st) {
    return {quint64(st.st_dev), quint64(st.st_ino), timeOf(st.st_mtim), timeOf(st.st_ctim)};
}

qint64 nowNs() {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return nsOf(ts);
}

bool statPath(const QString &path, struct stat &st) {
    return ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

// The names of one folder, grouped by their case-folded form.
struct Listing {
    struct Entry {
        QString name;
        unsigned char type; // DT_REG, DT_DIR...; DT_UNKNOWN where the file system does not tell
        bool operator<(const Entry &o) const { return name < o.name; }
    };
    Stamp stamp;
    QHash<QString, QList<Entry>> byFolded; // each group in code-unit order

    // The entry that the name means: the name itself when it is there, else the first one differing from
    // it in letter case only; null when there is none.
    const Entry *find(const QString &name) const {
        const auto it = byFolded.constFind(name.toCaseFolded());
        if (it == byFolded.cend())
            return nullptr;
        for (const Entry &e : *it)
            if (e.name == name)
                return &e;
        return &it->front();
    }
};

EntryKind kindOf(const struct stat &st) {
    if (S_ISREG(st.st_mode))
        return EntryKind::File;
    if (S_ISDIR(st.st_mode))
        return EntryKind::Folder;
    return EntryKind::Other;
}

EntryKind kindOfPath(const QString &path) {
    struct stat st;
    return statPath(path, st) ? kindOf(st) : EntryKind::Missing;
}

// Local file systems whose times carry the kernel's clock to the nanosecond: a change a moment after a
// listing always gives the folder other times. Elsewhere (network shares, FAT and the like) a change can
// leave them as they were, so no listing is kept.
bool keepsFineTimes(const struct statfs &fs) {
    switch (static_cast<unsigned long>(fs.f_type) & 0xFFFFFFFFul) {
    case 0xEF53ul:     // ext2, ext3, ext4
    case 0x58465342ul: // xfs
    case 0x9123683Eul: // btrfs
    case 0x01021994ul: // tmpfs
    case 0xF2F52010ul: // f2fs
    case 0x794C7630ul: // overlay
    case 0x2FC12FC1ul: // zfs
    case 0xCA451A4Eul: // bcachefs
        return true;
    default:
        return false;
    }
}

// A listing is kept only when the folder last changed at least this long before it was read: a change
// within the same tick of the file system's clock would leave the times as they were.
constexpr qint64 kSettleNs = 100'000'000;
constexpr qsizetype kMaxFolders = 512;

QMutex g_mutex;
QHash<QString, std::shared_ptr<const Listing>> g_kept; // by folder path without trailing "/"

std::shared_ptr<const Listing> keptListing(const QString &folder) {
    QMutexLocker lock(&g_mutex);
    return g_kept.value(folder);
}

void forget(const QString &folder) {
    QMutexLocker lock(&g_mutex);
    g_kept.remove(folder);
}

// Only absolute folders are kept: a relative one names another folder once the current folder changes.
bool keepable(const QString &folder) {
    return folder.startsWith(QLatin1Char('/'));
}

std::shared_ptr<const Listing> readListing(const QString &folder) {
    const qint64 before = nowNs();
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) {
        if (keepable(folder))
            forget(folder);
        return nullptr;
    }
    auto listing = std::make_shared<Listing>();
    struct stat st;
    struct statfs fs;
    const bool settled = ::fstat(dirfd(dir), &st) == 0 &&
                         before - std::max(timeOf(st.st_mtim), timeOf(st.st_ctim)) > kSettleNs &&
                         ::fstatfs(dirfd(dir), &fs) == 0 && keepsFineTimes(fs);
    if (settled)
        listing->stamp = stampOf(st);
    while (const dirent *e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        Listing::Entry entry{QFile::decodeName(e->d_name), e->d_type};
        QList<Listing::Entry> &group = listing->byFolded[entry.name.toCaseFolded()];
        const auto at = std::lower_bound(group.begin(), group.end(), entry);
        group.insert(at, std::move(entry));
    }
    ::closedir(dir);
    if (keepable(folder)) {
        QMutexLocker lock(&g_mutex);
        if (settled) {
            if (g_kept.size() >= kMaxFolders)
                g_kept.clear();
            g_kept.insert(folder, listing);
        } else {
            g_kept.remove(folder);
        }
    }
    return listing;
}

// The listing of the folder, kept or read now; known is the folder's stat taken a moment ago, if any.
// Null when the folder cannot be listed.
std::shared_ptr<const Listing> listingOf(const QString &folder, const struct stat *known) {
    if (keepable(folder)) {
        if (const auto kept = keptListing(folder)) {
            struct stat st;
            if (!known && statPath(folder, st))
                known = &st;
            if (known && stampOf(*known) == kept->stamp)
                return kept;
        }
    }
    return readListing(folder);
}

bool isLookedUp(QStringView part) {
    return !part.isEmpty() && part != QLatin1String(".") && part != QLatin1String("..");
}

// The folder path a listing is kept under: no trailing "/" except for the root; "." for the empty text.
QString folderKey(const QString &folder) {
    qsizetype end = folder.size();
    while (end > 1 && folder.at(end - 1) == QLatin1Char('/'))
        --end;
    return end == 0 ? QStringLiteral(".") : folder.left(end);
}

EntryKind kindOfEntry(const Listing::Entry &entry, const QString &path) {
    // While the folder's entries stand, a name cannot change between file and folder; what a link leads to
    // can.
    switch (entry.type) {
    case DT_REG:
        return EntryKind::File;
    case DT_DIR:
        return EntryKind::Folder;
    case DT_LNK:
    case DT_UNKNOWN:
        return kindOfPath(path);
    default:
        return EntryKind::Other;
    }
}

// The kept listing of the folder while it is still current, else null.
std::shared_ptr<const Listing> currentListing(const QString &folder) {
    const auto kept = keptListing(folder);
    struct stat st;
    return kept && statPath(folder, st) && stampOf(st) == kept->stamp ? kept : nullptr;
}

// Resolves the components of rest below current, an existing folder's path ending in "/" whose listing is
// given when it is at hand. Components below one that is not found are appended as given.
QString walkDown(QString current, QStringView rest, std::shared_ptr<const Listing> listing, EntryKind &kind) {
    const QList<QStringView> parts = rest.split(QLatin1Char('/'));
    bool onDisk = true;
    std::optional<EntryKind> last; // what the last component names, when it was looked up
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QStringView part = parts.at(i);
        QString next = part.toString();
        last.reset();
        if (onDisk && isLookedUp(part)) {
            const QString folder = folderKey(current);
            if (!listing)
                listing = currentListing(folder);
            struct stat st;
            if (!listing && statPath(current + next, st)) {
                // Without a current listing the name as spelt is tried first, as a folder listed anew costs
                // far more than one look.
                last = kindOf(st);
            } else {
                if (!listing)
                    listing = readListing(folder);
                const Listing::Entry *entry = listing ? listing->find(next) : nullptr;
                if (entry) {
                    next = entry->name;
                    last = kindOfEntry(*entry, current + next);
                } else {
                    onDisk = false;
                }
            }
        }
        listing.reset();
        current += next;
        if (i + 1 < parts.size())
            current += QLatin1Char('/');
    }
    kind = !onDisk ? EntryKind::Missing : last ? *last : kindOfPath(current);
    return current;
}

// The path through the kept listing of its nearest folder above that has one (only its own folder's with
// parentOnly), when that listing is still current. One look at the folder answers for any entry of it, and
// for a path below a folder it does not hold.
std::optional<QString> resolveThroughKept(const QString &p, bool parentOnly, EntryKind &kind) {
    qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    QString folder;
    std::shared_ptr<const Listing> kept;
    {
        QMutexLocker lock(&g_mutex);
        if (g_kept.isEmpty())
            return std::nullopt;
        while (slash >= 0) {
            // Looked up over p's own characters: most paths lie in a folder that is not kept.
            folder = slash == 0 ? QStringLiteral("/") : QString::fromRawData(p.constData(), slash);
            if (const auto it = g_kept.constFind(folder); it != g_kept.cend()) {
                kept = *it;
                break;
            }
            if (slash == 0 || parentOnly)
                break;
            slash = p.lastIndexOf(QLatin1Char('/'), slash - 1);
        }
    }
    struct stat st;
    if (!kept || !statPath(folder, st) || stampOf(st) != kept->stamp)
        return std::nullopt;
    const QStringView rest = QStringView(p).mid(slash + 1);
    if (!isLookedUp(rest) || rest.contains(QLatin1Char('/')))
        return walkDown(p.left(slash + 1), rest, std::move(kept), kind);
    // An entry of the folder itself, as walkDown would find it: the name as spelt when it is there.
    const QString name = rest.toString();
    const Listing::Entry *entry = kept->find(name);
    if (!entry) {
        kind = EntryKind::Missing;
        return p;
    }
    const QString resolved = entry->name == name ? p : p.left(slash + 1) + entry->name;
    kind = kindOfEntry(*entry, resolved);
    return resolved;
}

// A path that does not exist as spelt (separators already "/").
QString resolveMissing(const QString &p, EntryKind &kind) {
    const bool absolute = p.startsWith(QLatin1Char('/'));
    // The longest leading part that exists as spelt stands for itself; the walk from the root would only
    // confirm each of its components.
    qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    bool parent = true;
    while (slash > 0) {
        struct stat st;
        const QString folder = p.left(slash);
        if (statPath(folder, st))
            return walkDown(folder + QLatin1Char('/'), QStringView(p).mid(slash + 1), listingOf(folderKey(folder), &st),
                            kind);
        // A folder missing as spelt: a kept folder above it may tell at once.
        if (parent && absolute) {
            if (auto resolved = resolveThroughKept(p, false, kind))
                return *resolved;
        }
        parent = false;
        slash = p.lastIndexOf(QLatin1Char('/'), slash - 1);
    }
    if (absolute)
        return walkDown(QStringLiteral("/"), QStringView(p).mid(1), nullptr, kind);
    return walkDown(QString(), p, nullptr, kind);
}

} // namespace

bool IsPlainFileName(const QString &name) {
    static const QString forbidden = QStringLiteral("/\\*?[]:");
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) { return forbidden.contains(c); });
}

QString NativeSeparators(const QString &path) {
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString ResolvePath(const QString &path) {
    EntryKind kind;
    return ResolvePath(path, kind);
}

QString ResolvePath(const QString &path, EntryKind &kind) {
    struct stat st;
    bool statKnown = false;
    return ResolvePath(path, kind, st, statKnown);
}

QString ResolvePath(const QString &path, EntryKind &kind, struct stat &st, bool &statKnown) {
    kind = EntryKind::Missing;
    statKnown = false;
    if (path.isEmpty())
        return path;
    const QString p = NativeSeparators(path);

    // A relative path is looked up below the current folder, whose listings are kept by their full path.
    if (!p.startsWith(QLatin1Char('/'))) {
        char buffer[PATH_MAX];
        if (::getcwd(buffer, sizeof buffer) && buffer[0] == '/') {
            QString base = QFile::decodeName(buffer);
            if (!base.endsWith(QLatin1Char('/')))
                base += QLatin1Char('/');
            const QString resolved = ResolvePath(base + p, kind, st, statKnown);
            if (resolved.startsWith(base))
                return resolved.mid(base.size());
            statKnown = false;
        }
    }

    // An entry of a kept folder, else the path as spelt, else a missing one through its folder or the
    // nearest kept folder above it.
    const bool absolute = p.startsWith(QLatin1Char('/'));
    if (absolute) {
        if (auto resolved = resolveThroughKept(p, true, kind))
            return *resolved;
    }
    struct stat found;
    if (statPath(p, found)) {
        kind = kindOf(found);
        st = found;
        statKnown = true;
        return p;
    }
    return resolveMissing(p, kind);
}

void NoteEntryChanged(const QString &path) {
    const QString p = folderKey(NativeSeparators(path));
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    QMutexLocker lock(&g_mutex);
    g_kept.remove(p);
    if (slash >= 0)
        g_kept.remove(slash == 0 ? QStringLiteral("/") : p.left(slash));
}

void ForgetFolderListings() {
    QMutexLocker lock(&g_mutex);
    g_kept.clear();
}

void SetFileTimeGrainForTests(qint64 grainNs) {
    g_grainNs.store(std::max<qint64>(grainNs, 1), std::memory_order_relaxed);
    ForgetFolderListings();
}

FileStamp StampOf(const struct ::stat &st) {
    FileStamp stamp;
    stamp.size = st.st_size;
    stamp.mtimeNs = nsOf(st.st_mtim);
    stamp.ctimeNs = nsOf(st.st_ctim);
    stamp.inode = st.st_ino;
    stamp.device = st.st_dev;
    return stamp;
}

FileSnapshot SnapshotOfFile(const QString &path) {
    FileSnapshot state;
    state.path = path;
    struct stat st {};
    state.exists = ::stat(QFile::encodeName(ResolvePath(path)).constData(), &st) == 0;
    if (state.exists)
        state.stamp = StampOf(st);
    return state;
}

} // namespace doza

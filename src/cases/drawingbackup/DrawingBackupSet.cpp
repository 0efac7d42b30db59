#include "cases/drawingbackup/DrawingBackupSet.h"

#include <QCursor>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/ArchiveVolumes.h"
#include "common/CaseDbLocation.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "platform/text/TextLiterals.h"
#include "common/Version.h"
#include "platform/archive/LzhWriter.h"
#include "platform/archive/StagedFiles.h"
#include "platform/fs/FsError.h"
#include "platform/fs/FsPath.h"
#include "platform/fs/UnsyncedTree.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

DrawingDiskFree &diskFreeProbe() {
    static DrawingDiskFree probe;
    return probe;
}

// The ordinary files of a folder (no subfolders), sorted by name so an archive is the same on every run.
QStringList plainFiles(const QString &folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The files of the folder named "<set>." and any extension, except those in `keep` (names compared without
// regard to letter case).
QStringList setFiles(const QString &folder, const QString &setName, const QStringList &keep = {}) {
    const QString prefix = setName + QLatin1Char('.');
    QStringList out;
    for (const QString &name : plainFiles(folder))
        if (name.startsWith(prefix, Qt::CaseInsensitive) && !keep.contains(name, Qt::CaseInsensitive))
            out << name;
    return out;
}

void trashSetFiles(const QString &folder, const QString &setName, const QStringList &keep = {}) {
    for (const QString &name : setFiles(folder, setName, keep))
        ShellDelete(AddBackslash(folder) + name, kShellDeleteFlags);
}

bool renameFile(const QString &from, const QString &to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Puts the written new set (`staged`, taking the names `newNames`) in the place of the older files of the set in
// the folder: these step aside into a hidden folder beside them, the new files take their names, and only then
// does the older set go to the trash. A step that fails removes the new files and puts the older set back under
// its names; `failed` names the path.
bool replaceSet(const QString &folder, const QString &setName, const QStringList &older, const QStringList &newNames,
                StagedFiles &staged, QString &failed) {
    const QString aside = folder + QStringLiteral(".~") + setName + QStringLiteral(".old/");
    QStringList moved;
    const auto putBack = [&] {
        for (const QString &name : moved)
            renameFile(aside + name, folder + name);
        QDir().rmdir(aside);
    };
    if (!older.isEmpty() && !QDir().mkpath(aside)) {
        failed = aside;
        return false;
    }
    for (const QString &name : older) {
        if (!renameFile(folder + name, aside + name)) {
            failed = folder + name;
            putBack();
            return false;
        }
        moved << name;
    }
    if (!staged.commit(failed)) {
        // Whatever stands under a new name now is the new set's: the older files left those names.
        for (const QString &name : newNames)
            if (QFileInfo(folder + name).isFile())
                QFile::remove(folder + name);
        putBack();
        return false;
    }
    for (const QString &name : moved)
        ShellDelete(aside + name, kShellDeleteFlags);
    QDir().rmdir(aside);
    return true;
}

// Fills an open file and puts it on the disk; false when a write fails.
bool fillAndSync(QFile &file, const std::function<bool(QFile &)> &fill) {
    bool ok = fill(file) && file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    return ok && file.error() == QFileDevice::NoError;
}

bool copyContent(const QString &source, QIODevice &out) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    while (!in.atEnd()) {
        const QByteArray block = in.read(1 << 20);
        if (block.isEmpty() || out.write(block) != block.size())
            return false;
    }
    return true;
}

void setWaitCursor(bool on) {
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    if (on)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

bool askCancelled(const QString &prompt, int icon) {
    if (MsgBox(prompt, vbOKCancel | icon) == vbOK)
        return false;
    MsgBox(U("処理がｷｬﾝｾﾙされました。"), vbOKOnly | vbExclamation);
    return true;
}

// Removes everything inside an open folder (the descriptor is closed); links are removed, never followed.
// The entry types of the listing spare a stat per file.
bool removeEntries(int folderFd) {
    DIR *dir = ::fdopendir(folderFd);
    if (!dir) {
        ::close(folderFd);
        return false;
    }
    bool all = true;
    while (const dirent *e = ::readdir(dir)) {
        const char *n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        bool isDir = e->d_type == DT_DIR;
        if (e->d_type == DT_UNKNOWN) {
            struct stat st;
            isDir = ::fstatat(::dirfd(dir), n, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        }
        if (isDir) {
            const int sub = ::openat(::dirfd(dir), n, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            all = sub >= 0 && removeEntries(sub) && ::unlinkat(::dirfd(dir), n, AT_REMOVEDIR) == 0 && all;
        } else {
            all = ::unlinkat(::dirfd(dir), n, 0) == 0 && all;
        }
    }
    ::closedir(dir);
    return all;
}

// Removes a folder with everything in it; true when nothing is there afterwards. Anything but a folder (a
// file, a link) is left for the caller's slower way.
bool removeFolder(const QByteArray &path) {
    struct stat st;
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return false;
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    return fd >= 0 && removeEntries(fd) && ::rmdir(path.constData()) == 0;
}

// Copies what is left of `in` into `out`, in the kernel where it can.
bool copyBytes(int in, int out) {
    for (;;) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
        if (n == 0)
            return true;
        if (n > 0)
            continue;
        if (errno == EINTR)
            continue;
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
            return false;
        break;
    }
    char buf[1 << 16];
    for (;;) {
        const ssize_t got = ::read(in, buf, sizeof buf);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        for (ssize_t put = 0; put < got;) {
            const ssize_t n = ::write(out, buf + put, size_t(got - put));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            put += n;
        }
    }
}

// Writes a copy of the open file at `target` so that the name only ever shows the whole content: an unnamed
// file linked in when complete, or (where the file system has none, or the name is taken) a temporary name
// renamed onto it.
bool writeWholeCopy(int in, const QByteArray &target) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? target.left(slash) : QByteArray(".");
    int out = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (out >= 0) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(out);
        const bool ok = copyBytes(in, out) &&
                        ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0;
        ::close(out);
        if (ok)
            return true;
        if (::lseek(in, 0, SEEK_SET) != 0)
            return false;
    }
    for (int i = 0; i < 100; ++i) {
        const QByteArray temp = target + ".~" + QByteArray::number(i);
        out = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (out < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        bool ok = copyBytes(in, out);
        ok = ::close(out) == 0 && ok;
        ok = ok && ::rename(temp.constData(), target.constData()) == 0;
        if (!ok)
            ::unlink(temp.constData());
        return ok;
    }
    return false;
}

} // namespace

QString DrawingStagingFolder() {
    return AddBackslash(AppPath()) + QStringLiteral("TMP");
}

QString DrawingSafetyFolder() {
    return AddBackslash(AppPath()) + QStringLiteral("restbak");
}

bool ClearDrawingStaging(const QString &folder) {
    const int fd = ::open(QFile::encodeName(QDir::cleanPath(folder)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;
    return removeEntries(fd);
}

bool MoveDrawingStaging(const QString &from, const QString &to) {
    // The folder's earlier content goes to the trash as one folder: removing its files one by one frees
    // thousands of inodes that the file system then searches past when the unpacking makes new ones.
    const QByteArray toBytes = QFile::encodeName(QDir::cleanPath(to));
    const QByteArray fromBytes = QFile::encodeName(QDir::cleanPath(from));
    struct stat st;
    const auto emptied = [&] {
        if (::lstat(toBytes.constData(), &st) != 0)
            return errno == ENOENT;
        if (!S_ISDIR(st.st_mode))
            return false;
        TrashBatch trash;
        return trash.moveToTrash(QFile::decodeName(toBytes)) || removeFolder(toBytes);
    };
    if (!emptied() && !ClearDrawingStaging(to))
        return false;
    // The whole folder moves in one rename and an empty one of the same mode takes its place; renaming its
    // entries one by one cost as much as unpacking them again.
    struct stat fromSt;
    if (::lstat(toBytes.constData(), &st) != 0 && errno == ENOENT && ::lstat(fromBytes.constData(), &fromSt) == 0 &&
        S_ISDIR(fromSt.st_mode) && ::rename(fromBytes.constData(), toBytes.constData()) == 0) {
        NoteEntryChanged(QFile::decodeName(fromBytes));
        NoteEntryChanged(QFile::decodeName(toBytes));
        if (::mkdir(fromBytes.constData(), fromSt.st_mode & 07777) == 0 || errno == EEXIST) {
            ::chmod(fromBytes.constData(), fromSt.st_mode & 07777);
            NoteEntryChanged(QFile::decodeName(fromBytes));
            return true;
        }
        // The folder cannot be made again: the entries go back where they were.
        if (::rename(toBytes.constData(), fromBytes.constData()) == 0)
            NoteEntryChanged(QFile::decodeName(fromBytes));
        return false;
    }
    if (!MakeFolderTree(to))
        return false;
    bool all = true;
    const QDir dir(from);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        all = QDir().rename(dir.filePath(name), AddBackslash(to) + name) && all;
    return all;
}

bool TrashDrawingStaging(const QString &folder) {
    const QByteArray bytes = QFile::encodeName(QDir::cleanPath(folder));
    struct stat st;
    if (::lstat(bytes.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return ClearDrawingStaging(folder);
    if (QDir(QFile::decodeName(bytes)).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return true;
    // The folder goes to the trash whole, in one move, and an empty one of the same mode takes its place.
    TrashBatch trash;
    if (trash.ready() && trash.moveToTrash(QFile::decodeName(bytes))) {
        NoteEntryChanged(QFile::decodeName(bytes));
        if (::mkdir(bytes.constData(), st.st_mode & 07777) != 0 && errno != EEXIST)
            return false;
        ::chmod(bytes.constData(), st.st_mode & 07777);
        NoteEntryChanged(QFile::decodeName(bytes));
        return true;
    }
    return ClearDrawingStaging(folder);
}

bool PrepareDrawingStaging() {
    const QString staging = DrawingStagingFolder();
    const bool ready = FolderExists(staging) ? TrashDrawingStaging(staging) : MakeFolderTree(staging);
    if (!ready)
        MsgBox(U("作業フォルダ(\\tmp)が作成できないので作業を続行できません。"), vbOKOnly | vbCritical);
    return ready;
}

QString CaseDrawingSetName(const QString &kindText) {
    return Jirei_MapBackupName(RTrimBlanks(kindText));
}

QString DrawingListFileText(int volumeCount) {
    return ArchiveListFileText(volumeCount, U("固定資産評価システムバックアップファイル"));
}

QString ArchiveListFileText(int volumeCount, const QString &fileType) {
    const ProgramVersionInfo v = ProgramVersion();
    return U("AppTitle = ") + QString::fromUtf8(kAppTitle) + kCrLf + U("AppVersion = ") +
           QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision) + kCrLf + U("FileType = ") + fileType +
           kCrLf + U("BackUpDiskCount = ") + QString::number(volumeCount) + kCrLf;
}

std::optional<int> ReadDrawingVolumeCount(const QString &listFile, int *error) {
    if (error)
        *error = 0;
    QFile file(listFile);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = 53;
        return std::nullopt;
    }
    const QStringList lines = FromCp932(file.readAll()).split(QStringLiteral("\n"));
    // A last line without its line end still counts; an empty piece after the last one does not.
    qsizetype count = lines.size();
    if (count > 0 && lines.last().isEmpty())
        --count;
    if (count < 4) {
        if (error)
            *error = 62;
        return std::nullopt;
    }
    QString line4 = lines[3];
    if (line4.endsWith(QLatin1Char('\r')))
        line4.chop(1);
    const qsizetype eq = line4.indexOf(QLatin1Char('='));
    if (eq < 0)
        return std::nullopt;
    // The leading digits after the blanks, as a whole number (nothing readable counts 0).
    const QString rest = line4.mid(eq + 1).trimmed();
    qsizetype n = 0;
    while (n < rest.size() && rest[n].isDigit() && rest[n].unicode() < 128)
        ++n;
    return n == 0 ? 0 : rest.left(std::min<qsizetype>(n, 9)).toInt();
}

QString DrawingVolumeName(const QString &setName, int k) {
    return setName + QLatin1Char('.') + QStringLiteral("%1").arg(k - 1, 3, 10, QLatin1Char('0'));
}

QString DrawingVolumesShown(const QString &folder, const QString &setName, int count) {
    return folder + DrawingVolumeName(setName, 1) +
           (count > 1 ? QString(u'～') + DrawingVolumeName(setName, count) : QString());
}

bool JoinDrawingVolumes(const QString &folder, const QString &setName, int count, const QString &archive) {
    if (count < 1)
        return false;
    QSaveFile out(archive);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    for (int k = 1; k <= count; ++k)
        if (!copyContent(AddBackslash(folder) + DrawingVolumeName(setName, k), out))
            return false;
    return out.commit();
}

DrawingDiskFree SetDrawingDiskFreeForTests(DrawingDiskFree probe) {
    DrawingDiskFree previous = std::move(diskFreeProbe());
    diskFreeProbe() = std::move(probe);
    return previous;
}

double DrawingDiskFreeOf(const QString &path) {
    if (diskFreeProbe())
        return diskFreeProbe()(path);
    return GetDiskFree(path);
}

bool DrawingRetryPrompt(int error, const QString &description, bool longForm, int icon, const QString &title) {
    QString text;
    if (error == 71 || (!longForm && error == 52))
        text = U("ディスクがセットされていません！");
    else if (longForm)
        text = U("エラー番号") + QString::number(error) + U("が発生しました。") + kCrLf + kCrLf + U("エラー内容：") +
               description + kCrLf + kCrLf;
    else
        text = U("エラー番号 ") + QString::number(error) + U("が発生しました。");
    Beep();
    return MsgBox(text + U(" 継続しますか？"), vbOKCancel | icon, title.isEmpty() ? U("オープンエラー") : title) == vbOK;
}

DrawingFolderCopier::DrawingFolderCopier(const QString &folder, bool mayLink)
    : m_folder(AddBackslash(folder)), m_mayLink(mayLink) {
    // Files and folders, links followed (a broken link, a device or a pipe is none). The entry types of the
    // listing spare a look at each entry, and no sorting is needed but where names differ only in letter case:
    // of those the last in name order wins.
    DIR *dir = ::opendir(QFile::encodeName(QDir::cleanPath(folder)).constData());
    if (!dir)
        return;
    bool alike = false;
    while (const dirent *e = ::readdir(dir)) {
        const char *n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        bool listed = e->d_type == DT_REG || e->d_type == DT_DIR;
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            struct stat st;
            listed = ::fstatat(::dirfd(dir), n, &st, 0) == 0 && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode));
        }
        if (listed) {
            const QString name = QFile::decodeName(n);
            QString &spelling = m_names[name.toCaseFolded()];
            alike = alike || !spelling.isEmpty();
            spelling = name;
        }
    }
    ::closedir(dir);
    if (alike) {
        m_names.clear();
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
            m_names.insert(name.toCaseFolded(), name);
    }
}

QString DrawingFolderCopier::pathOf(const QString &name) const {
    return m_folder + m_names.value(name.toCaseFolded(), name);
}

bool DrawingFolderCopier::exists(const QString &name) const {
    return m_names.contains(name.toCaseFolded());
}

bool DrawingFolderCopier::copy(const QString &sourcePath, const QString &name) {
    const Placed p = place(sourcePath, name, OldFile::ToTrash);
    return p == Placed::Done || p == Placed::Kept;
}

DrawingFolderCopier::Placed DrawingFolderCopier::place(const QString &sourcePath, const QString &name, OldFile old,
                                                       const QString &keepPath) {
    // Opened straight away: the exact spelling is the usual case, the folder search the fallback.
    bool missing = false;
    const auto openFile = [&missing](const QString &path, QByteArray &bytes) {
        bytes = QFile::encodeName(path);
        const int fd = ::open(bytes.constData(), O_RDONLY | O_CLOEXEC);
        struct stat st;
        missing = fd < 0 && (errno == ENOENT || errno == ENOTDIR);
        if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
            missing = true; // a folder is no picture
            ::close(fd);
            return -1;
        }
        return fd;
    };
    QByteArray sourceBytes;
    int in = openFile(sourcePath, sourceBytes);
    if (in < 0 && missing) {
        const QString resolved = ResolvePath(sourcePath);
        if (resolved != sourcePath)
            in = openFile(resolved, sourceBytes);
    }
    if (in < 0)
        return missing ? Placed::NoSource : Placed::Failed;
    const auto done = [in](Placed p) {
        ::close(in);
        return p;
    };
    const QString target = pathOf(name);
    const QByteArray targetBytes = QFile::encodeName(target);
    struct stat st;
    const bool there = ::stat(targetBytes.constData(), &st) == 0;
    if (there && S_ISDIR(st.st_mode))
        return done(Placed::Failed);
    const auto named = [&](Placed p) {
        m_names.insert(name.toCaseFolded(), QFileInfo(target).fileName());
        return done(p);
    };
    if (there && old == OldFile::Keep) {
        // The copy is made under the keep name and the two names swap their files in one step: the name never
        // stands empty, and the old file needs no move of its own.
        const QByteArray keep = QFile::encodeName(keepPath);
        if (!writeWholeCopy(in, keep))
            return done(Placed::Failed);
        if (::renameat2(AT_FDCWD, keep.constData(), AT_FDCWD, targetBytes.constData(), RENAME_EXCHANGE) == 0)
            return named(Placed::Kept);
        // A file system without the swap: the old file moves aside, the copy takes its name.
        const QByteArray copy = keep + ".new";
        if (::rename(keep.constData(), copy.constData()) != 0) {
            ::unlink(keep.constData());
            return done(Placed::Failed);
        }
        if (::rename(targetBytes.constData(), keep.constData()) != 0) {
            ::unlink(copy.constData());
            return done(Placed::Failed);
        }
        if (::rename(copy.constData(), targetBytes.constData()) != 0) {
            ::unlink(copy.constData());
            return done(Placed::Kept); // the name stands empty; the put-back returns the old file
        }
        return named(Placed::Kept);
    }
    if (there && old == OldFile::ToTrash) {
        // One trash batch for the whole copy: the trash is looked up once, not per picture.
        if (!m_trash)
            m_trash = std::make_unique<TrashBatch>();
        if (!m_trash->moveToTrash(target) && ShellDelete(target, kShellDeleteFlags) != kShellOk)
            return done(Placed::Failed);
    }
    // Overwrite (or nothing there): a name that is taken is replaced by the rename of the whole copy.
    if (!(m_mayLink && ::link(sourceBytes.constData(), targetBytes.constData()) == 0) &&
        !writeWholeCopy(in, targetBytes))
        return done(Placed::Failed);
    return named(Placed::Done);
}

DrawingFolderCopier::Placed DrawingFolderCopier::move(const QString &sourcePath, const QString &name,
                                                      const QString &keepPath, QString *movedFrom) {
    movedFrom->clear();
    QString source = sourcePath;
    QByteArray sourceBytes = QFile::encodeName(source);
    struct stat st;
    bool found = ::lstat(sourceBytes.constData(), &st) == 0;
    if (!found && (errno == ENOENT || errno == ENOTDIR)) {
        source = ResolvePath(sourcePath);
        sourceBytes = QFile::encodeName(source);
        found = source != sourcePath && ::lstat(sourceBytes.constData(), &st) == 0;
    }
    // A link, or a second name of another file (a staged copy linked to a work file), is copied: the picture
    // must become a file of its own.
    const auto copied = [&] { return place(sourcePath, name, OldFile::Keep, keepPath); };
    if (!found || !S_ISREG(st.st_mode) || st.st_nlink != 1)
        return copied();
    const QString key = name.toCaseFolded();
    const auto listed = m_names.constFind(key);
    const bool known = listed != m_names.constEnd();
    const QString target = m_folder + (known ? *listed : name);
    const QByteArray targetBytes = QFile::encodeName(target);
    const QByteArray keep = QFile::encodeName(keepPath);
    const auto named = [&](Placed p) {
        if (!known)
            m_names.insert(key, name);
        *movedFrom = source;
        NoteEntryChanged(source);
        return p;
    };
    // A name the listing does not hold is taken only while it is free, without a look at the target first.
    if (!known) {
        if (::renameat2(AT_FDCWD, sourceBytes.constData(), AT_FDCWD, targetBytes.constData(), RENAME_NOREPLACE) == 0)
            return named(Placed::Done);
        if (errno == EXDEV)
            return copied();
    }
    struct stat there;
    const bool taken = ::stat(targetBytes.constData(), &there) == 0;
    if (taken && S_ISDIR(there.st_mode))
        return Placed::Failed;
    if (!taken)
        return ::rename(sourceBytes.constData(), targetBytes.constData()) == 0 ? named(Placed::Done) : copied();
    // The staged file goes to the keep name first, so that a stop between the steps leaves the old file under
    // its name; then the two names swap their files in one step. (A rename onto the old file's name would make
    // ext4 write the staged file out first, within the call.)
    if (::rename(sourceBytes.constData(), keep.constData()) != 0)
        return copied(); // another file system
    if (::renameat2(AT_FDCWD, keep.constData(), AT_FDCWD, targetBytes.constData(), RENAME_EXCHANGE) == 0)
        return named(Placed::Kept);
    // A file system without the swap: the staged file steps aside, the old file moves to the keep name.
    const QByteArray aside = keep + ".new";
    const auto unmoved = [&](const QByteArray &at, Placed p) {
        ::rename(at.constData(), sourceBytes.constData());
        return p;
    };
    if (::rename(keep.constData(), aside.constData()) != 0)
        return unmoved(keep, Placed::Failed);
    if (::rename(targetBytes.constData(), keep.constData()) != 0)
        return unmoved(aside, Placed::Failed);
    if (::rename(aside.constData(), targetBytes.constData()) != 0)
        return unmoved(aside, Placed::Kept); // the name stands empty; the put-back returns the old file
    return named(Placed::Kept);
}

bool DrawingFolderCopier::moveBack(const QString &target, const QString &keepPath, const QString &movedFrom) {
    const QByteArray t = QFile::encodeName(target), from = QFile::encodeName(movedFrom);
    bool back = false;
    if (keepPath.isEmpty()) {
        back = ::rename(t.constData(), from.constData()) == 0;
        if (!back)
            ::unlink(t.constData());
    } else {
        const QByteArray keep = QFile::encodeName(keepPath);
        // The old file takes its name back in one step, then the moved one returns.
        if (::renameat2(AT_FDCWD, keep.constData(), AT_FDCWD, t.constData(), RENAME_EXCHANGE) == 0) {
            back = ::rename(keep.constData(), from.constData()) == 0;
        } else {
            back = ::rename(t.constData(), from.constData()) == 0;
            if (::rename(keep.constData(), t.constData()) != 0)
                CopyFileSafe(keepPath, target);
        }
    }
    NoteEntryChanged(movedFrom);
    NoteEntryChanged(target);
    return back;
}

bool DrawingFolderCopier::sync() const {
    return SyncFileSystemOf(m_folder);
}

bool IsPlainDrawingName(const QString &name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c == QLatin1Char('*') ||
            c == QLatin1Char('?') || c.unicode() < 32)
            return false;
    }
    return true;
}

QString DrawingsLeftBehindText(const QStringList &names, const QString &verb) {
    if (names.isEmpty())
        return QString();
    // A long list would not fit the box.
    constexpr int kShown = 10;
    QString text = QStringLiteral("\n\n次の図面ファイルは見つからないか使えない名前のため、") + verb +
                   QStringLiteral("できませんでした。\n") + names.mid(0, kShown).join(u'\n');
    if (names.size() > kShown)
        text += QStringLiteral("\nほか") + QString::number(names.size() - kShown) + QStringLiteral("件");
    return text;
}

DrawingPackResult PackDrawingBackup(const DrawingProgress &progress, const QString &stagingFolder,
                                    const QString &targetFolder, const QString &setName) {
    if (Trim(targetFolder).isEmpty()) {
        MsgBox(U("『参照』ﾎﾞﾀﾝを押してﾊﾞｯｸｱｯﾌﾟ先を指定してください。"), vbOKOnly | vbExclamation);
        return DrawingPackResult::Stopped;
    }
    const QString staging = AddBackslash(stagingFolder);
    const QString target = AddBackslash(targetFolder);
    const QString archive = staging + setName + QStringLiteral(".lzh");
    const auto missingArchive = [](const QString &path) {
        MsgBox(U("ﾊﾞｯｸｱｯﾌﾟ対象ﾌｧｲﾙが存在しません。") + kCrLf + U("画面を閉じてﾊﾞｯｸｱｯﾌﾟする行を選択しなおしてください。") +
                   kCrLf + U("【Path】： ") + path,
               vbOKOnly | vbExclamation);
    };
    if (!FolderExists(staging)) {
        missingArchive(staging);
        return DrawingPackResult::Stopped;
    }
    trashSetFiles(staging, setName);

    progress.show(U("ただ今、ファイルの準備中・・・"));
    progress.show(QString());

    QStringList members = plainFiles(staging);
    const ZipResult packed = members.isEmpty() ? ZipResult{ZipErrorKind::NotFound, QString()}
                                               : CreateLzhArchive(archive, staging, members);
    if (!FileExists(archive)) {
        missingArchive(archive);
        return DrawingPackResult::Stopped;
    }

    int volumeCount = 0;
    for (;;) {
        double volumeSize = 0.9 * DrawingDiskFreeOf(target);
        int status = kSplitNoSize;
        try {
            status = volumeSize > 0 ? SplitVolumes(archive, staging, 2, volumeSize, volumeCount) : kSplitNoSize;
        } catch (const FsError &) {
            status = kSplitNoSize;
        }
        if (status == kSplitSizeTooLarge) {
            // The one volume is the archive itself; nothing reads the archive after this.
            const QString volume = staging + DrawingVolumeName(setName, 1);
            if (!QFile::rename(archive, volume) && !CopyFileSafe(archive, volume))
                status = kSplitNoSize;
            volumeCount = 1;
        }
        if (status == kSplitDone || status == kSplitSizeTooLarge)
            break;
        if (askCancelled(U("ディスクが認識できないか空き容量がありません。") + kCrLf +
                             U("ディスクを交換して[OK]をクリックして下さい。") + kCrLf +
                             U("処理を中断する場合は[ｷｬﾝｾﾙ]をクリックして下さい。"),
                         vbQuestion))
            return DrawingPackResult::Stopped;
    }

    progress.setMeter(0, volumeCount);
    // The new set is written beside an older one of the same name, which goes only once the new one is whole:
    // a failure or a stop on the way leaves the older set as it was. Without an older set a stopped run keeps
    // the volumes it wrote.
    const bool olderSet = FolderExists(target) && !setFiles(target, setName).isEmpty();
    StagedFiles staged;
    QStringList newFiles;   // the names the new set has in the target folder until it takes its place
    QStringList newTargets; // the names it then takes
    const auto stop = [&](DrawingPackResult r) {
        progress.show(QString());
        QString failed;
        if (!olderSet)
            staged.commit(failed);
        return r;
    };
    const auto writeStaged = [&](const QString &name, const std::function<bool(QFile &)> &fill) {
        QFile file;
        if (!staged.open(target + name, file))
            return false;
        newFiles << QFileInfo(file.fileName()).fileName();
        newTargets << name;
        return fillAndSync(file, fill);
    };
    for (int i = 1; i <= volumeCount; ++i) {
        if (i >= 2 && askCancelled(target + U("に") + kCrLf + kCrLf + QString::number(i) + U("枚目") + kCrLf + kCrLf +
                                       U("のディスクをセットして[OK]をクリックして下さい。") + kCrLf +
                                       U("処理を中断する場合は[ｷｬﾝｾﾙ]をクリックして下さい。"),
                                   vbQuestion))
            return stop(DrawingPackResult::Stopped);
        progress.show(QString::number(volumeCount) + U("枚中 ") + QString::number(i) + U(" 枚目を ") + target +
                      U(" にｺﾋﾟｰしています．．．"));
        const QString volume = DrawingVolumeName(setName, i);
        const QString source = staging + volume;
        while (DrawingDiskFreeOf(target) < double(QFileInfo(source).size())) {
            if (MsgBox(target + U("の空き容量が足りません。") + kCrLf + U("別のディスクを挿入して[OK]ボタンをクリックして下さい。"),
                       vbOKCancel | vbExclamation) != vbOK)
                return stop(DrawingPackResult::Stopped);
        }
        setWaitCursor(true);
        for (;;) {
            bool ok = MakeFolderTree(target);
            if (ok && i == 1) {
                const QByteArray list = ToCp932(DrawingListFileText(volumeCount));
                ok = writeStaged(setName + QStringLiteral(".LST"),
                                 [&](QFile &f) { return f.write(list) == list.size(); });
            }
            if (ok)
                ok = writeStaged(volume, [&](QFile &f) { return copyContent(source, f); });
            if (ok)
                break;
            setWaitCursor(false);
            if (!DrawingRetryPrompt(75, U("パス/ファイル アクセス エラーです。") + U("【Path】： ") + target + volume, true,
                                    vbExclamation))
                return stop(DrawingPackResult::Stopped);
            setWaitCursor(true);
        }
        setWaitCursor(false);
        progress.setMeter(i);
    }
    progress.show(QString());
    // An archive the packer could not make whole does not replace an older set.
    if (!packed.ok()) {
        QString failed;
        if (!olderSet)
            staged.commit(failed);
        MsgBox(U("バックアップに失敗しました。"), vbOKOnly | vbCritical);
        return DrawingPackResult::Failed;
    }
    QString failed;
    if (!replaceSet(target, setName, setFiles(target, setName, newFiles), newTargets, staged, failed)) {
        MsgBox(U("バックアップに失敗しました。") + kCrLf + U("【Path】： ") + failed, vbOKOnly | vbCritical);
        return DrawingPackResult::Failed;
    }
    return DrawingPackResult::Done;
}

} // namespace doza

/*
 * Copies, renames, deletes and opens files and folders for the rest of the program, reporting the
 * outcome of the basic operations as kShell codes. ShellCopy, ShellRename and ShellDelete
 * normalise and resolve their paths, then hand single entries to the helpers above them; the first
 * failure ends the call, and entries already handled stay as they are. The functions after them
 * wrap these results into a bool, a message box or a retry loop. The state kept between calls is
 * the replaceable URL opener and the named session bus connection.
 */
#include "common/ShellOps.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStringList>
#include <QUrl>

#include <cerrno>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "platform/fs/DirList.h"
#include "platform/fs/FileAttr.h"
#include "platform/fs/FsPath.h"
#include "platform/fs/Trash.h"
#include "platform/image/PictureConvert.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

UrlOpener g_opener;

bool openUrl(const QUrl &url) {
    // An opener set through SetUrlOpener takes the place of the desktop's own, and its answer
    // counts as the result.
    if (g_opener)
        return g_opener(url);
    return QDesktopServices::openUrl(url);
}

// The session bus the environment names, connected at the first call that finds one and kept from then on (a
// live bus connection is never dropped: the bus library aborts on a private connection dropped open). A call
// that found none, or a bus that has gone, tries again.
QDBusConnection sessionBus() {
    const QString name = QStringLiteral("doza-session");
    QDBusConnection bus(name);
    if (!bus.isConnected()) {
        // The stale entry must go first: connecting under a name that is still registered would
        // hand back the old, dead connection.
        QDBusConnection::disconnectFromBus(name);
        // The bus library reads the address once per process: the environment is read here at every try.
        const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
        bus = address.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)
                                : QDBusConnection::connectToBus(address, name);
    }
    return bus;
}

// The desktop's file manager, asked on the session bus to show the item's properties window.
bool askFileManagerForProperties(const QString &entry) {
    // Answers false both when there is no bus and when the call fails, so ShowFileProperties can
    // fall back in either case. The call below blocks the calling thread for up to 10000 ms.
    QDBusConnection bus = sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItemProperties"));
    call << QStringList{QUrl::fromLocalFile(entry).toString()} << QString();
    // A file manager that is not running is started by the bus; one that does not answer in time counts as none.
    return bus.call(call, QDBus::Block, 10000).type() == QDBusMessage::ReplyMessage;
}

// Translates a system error number into a result code. 0 maps to kShellOk, which lets copyOneFile
// end with a single call for success and failure alike.
int fromErrno(int e) {
    switch (e) {
    case 0:
        return kShellOk;
    case ENOENT:
        return kShellFileNotFound;
    case ENOTDIR:
        return kShellPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
        return kShellAccessDenied;
    case ENOMEDIUM:
    case ENXIO:
        return kShellNotReady;
    case ENODEV:
        return kShellDeviceMissing;
    case EEXIST:
    case ENOTEMPTY:
        return kShellFileExists;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return kShellDiskFull;
    case ENAMETOOLONG:
    case EINVAL:
        return kShellInvalidName;
    case EIO:
        return kShellIoError;
    default:
        return kShellOtherFailure;
    }
}

QString resolved(const QString &path) {
    return ResolvePath(NativeSeparators(path));
}

// Drops trailing separators so "dir/" names the folder itself; the root stays "/".
QString withoutTrailingSep(QString p) {
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

// QFileInfo::exists follows links and is false for a link whose target is gone; the second test
// makes such a link count as an entry that can still be deleted or be in the way.
bool entryExists(const QString &path) {
    const QFileInfo fi(path);
    return fi.exists() || fi.isSymLink();
}

// Compares device and inode numbers, so two spellings of one path match. lstat does not follow
// links: a link and the file it points to are different entries. If either path cannot be read,
// the answer is false.
bool sameEntry(const QString &a, const QString &b) {
    struct stat sa {
    }, sb{};
    if (::lstat(QFile::encodeName(a).constData(), &sa) != 0 || ::lstat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The entries a source or delete path names: every match of a wildcard name (hidden entries and folders
// included), or the one entry of a plain path. Answers a result code.
int expandSource(const QString &path, QStringList &out) {
    const QString p = withoutTrailingSep(NativeSeparators(path));
    if (p.isEmpty())
        return kShellInvalidName;
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    const QString folderPart = slash < 0 ? QString() : p.left(slash + 1);
    const QString namePart = p.mid(slash + 1);
    if (HasWildcards(folderPart))
        return kShellInvalidName;
    if (HasWildcards(namePart)) {
        // The listing gives bare names, so the resolved folder is put back in front; a pattern
        // without a folder part leaves the names relative.
        const QString folder = folderPart.isEmpty() ? QString() : resolved(folderPart);
        for (const QString &name : DirEntries(p, vbDirectory | vbHidden))
            out << (folder.isEmpty() ? name : AddPathSep(folder) + name);
    } else {
        const QString one = resolved(p);
        if (entryExists(one))
            out << one;
    }
    // A pattern without matches and a plain path that does not exist give the same code.
    return out.isEmpty() ? kShellFileNotFound : kShellOk;
}

// A folder that is already there counts as success, and missing parents are created along with it.
// If a file or a dangling link has the name, nothing is changed and the path counts as not found.
int makeFolder(const QString &folder) {
    if (QFileInfo(folder).isDir())
        return kShellOk;
    if (entryExists(folder))
        return kShellPathNotFound;
    return QDir().mkpath(folder) ? kShellOk : kShellPathNotFound;
}

// write may take fewer bytes than it was given, so the loop moves on by what was accepted: of
// 65536 bytes with 40000 taken, the next round offers the remaining 25536. An interrupted call is
// repeated. Answers 0 or the error number, not a kShell code.
int writeAll(int fd, const char *data, ssize_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += n;
        size -= n;
    }
    return 0;
}

// Copies one file; the target is replaced in one step, so a failed copy leaves the old target as it was.
int copyOneFile(const QString &from, const QString &to) {
    // Copying an entry onto itself ends here, before anything is created.
    if (sameEntry(from, to))
        return kShellSameFile;
    const QFileInfo target(to);
    if (target.isDir())
        return kShellAccessDenied;
    // Windows does not replace a read-only file; a rename here would.
    if (target.exists() && (GetAttr(to) & vbReadOnly))
        return kShellAccessDenied;

    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return fromErrno(errno);
    struct stat st {};
    if (::fstat(in, &st) != 0) {
        // errno is saved before close, which may overwrite it.
        const int e = errno;
        ::close(in);
        return fromErrno(e);
    }
    // The temporary file lies in the target's own folder because rename replaces a file in one
    // step only within one file system.
    QByteArray temp = QFile::encodeName(target.absolutePath() + QStringLiteral("/.copy-XXXXXX"));
    const int out = ::mkostemp(temp.data(), O_CLOEXEC);
    if (out < 0) {
        const int e = errno;
        ::close(in);
        // The source is already open at this point, so ENOENT can only concern the target's folder
        // and is reported as a path error instead of a missing file.
        return e == ENOENT ? kShellPathNotFound : fromErrno(e);
    }

    int e = 0;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            e = errno;
            break;
        }
        if (n == 0)
            break;
        if ((e = writeAll(out, buffer, n)) != 0)
            break;
    }
    ::close(in);
    // mkostemp creates the file for its owner alone; this gives it the source's permission bits
    // before it appears under the target name.
    if (e == 0 && ::fchmod(out, st.st_mode & 07777) != 0)
        e = errno;
    // close can report a write error that was held back until now, so its result decides too. An
    // earlier error is kept, as it is the first cause.
    if (::close(out) != 0 && e == 0)
        e = errno;
    if (e == 0 && ::rename(temp.constData(), QFile::encodeName(to).constData()) != 0)
        e = errno;
    // After any failure the temporary file is removed, so no partial copy stays in the target
    // folder.
    if (e != 0)
        ::unlink(temp.constData());
    return fromErrno(e);
}

// Declared ahead because copyTree and copyEntry call each other, once for each folder level.
int copyEntry(const QString &from, const QString &to);

// Copies the contents of a folder into another, creating it if needed. Files already in the target
// that have no counterpart in the source stay, so an existing target is merged, not replaced. The
// first failing entry ends the copy and leaves the earlier ones in place.
int copyTree(const QString &from, const QString &to) {
    const QString fromClean = QDir::cleanPath(QFileInfo(from).absoluteFilePath());
    const QString toClean = QDir::cleanPath(QFileInfo(to).absoluteFilePath());
    if (fromClean == toClean)
        return kShellSameFile;
    // The added slash limits the match to real subfolders: from "/a/b", the target "/a/b/c" is
    // refused while "/a/bc" is allowed. Without the test the copy would find its own output and
    // descend into it.
    if (toClean.startsWith(fromClean + QLatin1Char('/')))
        return kShellInvalidName; // a folder cannot be copied into itself
    if (const int r = makeFolder(to); r != kShellOk)
        return r;
    const QFileInfoList entries =
        QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &fi : entries) {
        if (const int r = copyEntry(fi.filePath(), resolved(AddPathSep(to) + fi.fileName())); r != kShellOk)
            return r;
    }
    return kShellOk;
}

// isDir follows links, so a link to a folder is copied as a real folder with its contents.
int copyEntry(const QString &from, const QString &to) {
    return QFileInfo(from).isDir() ? copyTree(from, to) : copyOneFile(from, to);
}

int removeForGood(const QString &entry) {
    const QFileInfo fi(entry);
    // A link to a folder is unlinked like a file, which leaves the folder behind it untouched.
    // removeRecursively removes what it can and reports no cause, so a failure may leave part of
    // the tree and is given as access denied.
    if (fi.isDir() && !fi.isSymLink())
        return QDir(entry).removeRecursively() ? kShellOk : kShellAccessDenied;
    return ::unlink(QFile::encodeName(entry).constData()) == 0 ? kShellOk : fromErrno(errno);
}

// Asked once per deletion when the trash cannot take what was meant to go there.
bool agreeToDeleteForGood(const QString &path) {
    // The No button is the default, so pressing Enter by habit does not delete anything.
    return MsgBox(QStringLiteral("『") + path + QStringLiteral("』をごみ箱に移せません。") + kCrLf +
                      QStringLiteral("ごみ箱を使わずに完全に削除しますか？（元に戻せません）"),
                  vbYesNo | vbExclamation | vbDefaultButton2, QStringLiteral("削除確認")) == vbYes;
}

bool isDriveLetterText(const QString &text) {
    return text.size() >= 2 && text.at(0).isLetter() && text.at(0).unicode() < 128 && text.at(1) == QLatin1Char(':');
}

// The nearest folder of an absolute path that exists, for the free-space queries.
QString existingAncestor(const QString &path) {
    // Free space can thus be asked for a path yet to be created: if only "/mnt/x" exists,
    // "/mnt/x/new/sub" climbs to "/mnt/x". The root is its own parent, which ends the loop.
    QString p = QDir::cleanPath(resolved(path));
    while (!p.isEmpty() && !QFileInfo(p).isDir()) {
        const QString up = QFileInfo(p).path();
        if (up == p)
            break;
        p = up;
    }
    return p;
}

bool readStorage(const QString &path, QStorageInfo &out) {
    // A path that does not start at the root is refused, and out keeps its value.
    if (!path.startsWith(QLatin1Char('/')))
        return false;
    out = QStorageInfo(existingAncestor(path));
    return out.isValid() && out.isReady();
}

// A target with a scheme of two or more letters is taken as a URL as it stands. Other text is a
// local path: "report.pdf" has no scheme and is looked up under baseFolder, while a path starting
// with a slash ignores baseFolder.
QUrl localOrWebUrl(const QString &target, const QString &baseFolder) {
    const QUrl url(target, QUrl::StrictMode);
    // One-letter schemes are drive letters ("C:\...").
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    QString path = NativeSeparators(target);
    if (!path.startsWith(QLatin1Char('/')))
        path = AddPathSep(NativeSeparators(baseFolder)) + path;
    return QUrl::fromLocalFile(resolved(path));
}

int copyAttempt(const QString &source, const QString &target) {
    // An empty path gets a code that retryLines knows, so CopyFileAsk tells the user about it and
    // offers another try.
    if (source.isEmpty() || target.isEmpty())
        return kShellInvalidName;
    return ShellCopy(source, target, kShellCopyFlags);
}

// The message lines of the failures the user may retry; empty for the others.
QStringList retryLines(int code) {
    switch (code) {
    case kShellIoError:
        return {QStringLiteral("デバイス I/O エラーです。"),
                QString(),
                QStringLiteral("下記の可能性があります。"),
                QString(),
                QStringLiteral("1.ディスク自体が破損している可能性があります。"),
                QStringLiteral("　ディスクを取り替えて、もう一度行ってみてください。"),
                QString()};
    case kShellFileExists:
        return {QStringLiteral("既に同名のファイルが存在しています。"),
                QStringLiteral("上書きしても良い場合は継続してください。")};
    case kShellDeviceMissing:
        return {QStringLiteral("デバイスが準備されていません。")};
    case kShellAccessDenied:
        return {QStringLiteral("書き込みできません。"), QStringLiteral("書込禁止にしている可能性があります。")};
    case kShellNotReady:
        return {QStringLiteral("ディスクが準備されていません。"),
                QStringLiteral("ディスクが挿入されていない可能性があります。")};
    case kShellInvalidName:
        return {QStringLiteral("パス名が無効です。")};
    case kShellPathNotFound:
        return {QStringLiteral("パスが見つかりません。")};
    default:
        return {};
    }
}

QString failureDescription(int code) {
    switch (code) {
    case kShellFileNotFound:
        return QStringLiteral("ファイルが見つかりません。");
    case kShellDiskFull:
        return QStringLiteral("ディスクの空き容量が不足しています。");
    case kShellSameFile:
        return QStringLiteral("複写元と複写先が同じファイルです。");
    default:
        return QStringLiteral("ファイル操作のエラー (%1)").arg(code);
    }
}

} // namespace

int ShellCopy(const QString &source, const QString &target, int /*flags*/) {
    const QString to = withoutTrailingSep(NativeSeparators(target));
    if (to.isEmpty() || HasWildcards(to))
        return kShellInvalidName;
    QStringList sources;
    // The source is looked up before any folder is created, so a missing source leaves no empty
    // target behind.
    if (const int r = expandSource(source, sources); r != kShellOk)
        return r;

    const QString targetPath = resolved(to);
    const bool intoFolder = HasWildcards(PathNamePart(NativeSeparators(source))) || QFileInfo(targetPath).isDir();
    if (intoFolder) {
        if (const int r = makeFolder(targetPath); r != kShellOk)
            return r;
    } else if (const int r = makeFolder(QFileInfo(targetPath).absolutePath()); r != kShellOk) {
        return r;
    }
    for (const QString &from : sources) {
        const QString dest = intoFolder ? resolved(AddPathSep(targetPath) + QFileInfo(from).fileName()) : targetPath;
        if (const int r = copyEntry(from, dest); r != kShellOk)
            return r;
    }
    return kShellOk;
}

int ShellRename(const QString &source, const QString &target, int /*flags*/) {
    const QString from = withoutTrailingSep(NativeSeparators(source));
    const QString to = withoutTrailingSep(NativeSeparators(target));
    if (from.isEmpty() || to.isEmpty() || HasWildcards(from) || HasWildcards(to))
        return kShellInvalidName;
    const QString src = resolved(from);
    if (!entryExists(src))
        return kShellFileNotFound;

    const QString existing = resolved(to);
    // rename would silently replace an existing file, so another entry under the new name stops
    // the call here. If the name found is the source itself, as when only the letter case changes,
    // the rename goes on.
    if (entryExists(existing) && !sameEntry(existing, src))
        return kShellFileExists;
    // The new name keeps the spelling given (a change of letter case only is a rename too).
    const qsizetype slash = to.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QString() : resolved(to.left(slash + 1));
    const QString dst = (slash < 0 ? QString() : folder) + to.mid(slash + 1);
    if (slash >= 0 && !QFileInfo(folder).isDir())
        return kShellPathNotFound;

    if (::rename(QFile::encodeName(src).constData(), QFile::encodeName(dst).constData()) == 0)
        return kShellOk;
    // EXDEV means that source and target lie on different file systems, where rename cannot work.
    // Other errors are final.
    if (errno != EXDEV)
        return fromErrno(errno);
    // Another file system: copy, then remove the source.
    if (const int r = copyEntry(src, dst); r != kShellOk)
        return r;
    // Reached only after a complete copy. If the removal fails, its code is returned and both
    // source and copy exist.
    return removeForGood(src);
}

// With kShellAllowUndo each entry is offered to the trash first, and permanent deletion follows
// only with the user's consent; without the flag entries are deleted at once and nothing is asked.
int ShellDelete(const QString &path, int flags) {
    QStringList entries;
    if (const int r = expandSource(path, entries); r != kShellOk)
        return r;
    const bool toTrash = (flags & kShellAllowUndo) != 0;
    std::optional<TrashBatch> trash;
    if (toTrash)
        trash.emplace();
    const bool trashReady = trash && trash->ready();
    bool finalAgreed = false;
    for (const QString &entry : entries) {
        const QString clean = QDir::cleanPath(QFileInfo(entry).absoluteFilePath());
        // Only a root is its own parent folder.
        if (QFileInfo(clean).path() == clean)
            return kShellAccessDenied; // never a file system root
        if (trashReady && trash->moveToTrash(entry))
            continue;
        // The consent covers the rest of the call. With three matches of which the trash refuses
        // the second and third, the question comes at the second; the third is still offered to
        // the trash, then deleted without asking. A refusal ends the call, and entries already
        // moved stay in the trash.
        if (toTrash && !finalAgreed) {
            if (!agreeToDeleteForGood(path))
                return kShellCancelled;
            finalAgreed = true;
        }
        if (const int r = removeForGood(entry); r != kShellOk)
            return r;
    }
    return kShellOk;
}

// Nothing is deleted here. kShellOk means either that a copy lies in the trash or that the user
// agrees to go on without one.
int ShellCopyToTrash(const QString &path) {
    TrashBatch trash;
    if (trash.ready() && trash.copyToTrash(resolved(path)))
        return kShellOk;
    return agreeToDeleteForGood(path) ? kShellOk : kShellCancelled;
}

bool CopyFileShell(const QString &source, const QString &target) {
    if (source.isEmpty() || target.isEmpty())
        return false;
    // Exceptions from the copy are turned into false as well, so callers have a single failure
    // result to handle.
    try {
        return ShellCopy(source, target, kShellCopyFlags) == kShellOk;
    } catch (...) {
        return false;
    }
}

bool CopyFileAsFile(const QString &source, const QString &target) {
    // ShellCopy would put the source inside an existing folder of that name, so such a target is
    // refused beforehand.
    return !target.isEmpty() && !FolderExists(ResolvePath(target)) && CopyFileShell(source, target);
}

// Takes the new path first, the reverse of ShellRename. The outcome is dropped and the answer is 0
// in every case.
int RenameQuiet(const QString &newPath, const QString &oldPath) {
    ShellRename(oldPath, newPath, kShellCopyFlags);
    return 0;
}

bool CopyFolder(const QString &source, const QString &target) {
    if (source.isEmpty() || target.isEmpty() || source == target || !IsFilePath(source))
        return false;
    // Names differing only in letter case are the same file here too: deleting the target would lose it.
    if (sameEntry(resolved(source), resolved(target)))
        return false;
    // A target the user would not have deleted for good is not overwritten either.
    if (IsFilePath(target) && ShellDelete(target, kShellDeleteFlags) == kShellCancelled)
        return false;
    // Once the old target is gone, ShellCopy creates the folder under the target name itself
    // instead of placing the source inside it. Only a cancelled deletion stops the call above;
    // after another deletion failure the copy is still tried.
    return ShellCopy(source, target, kShellCopyFlags) == kShellOk;
}

bool ConfirmOverwrite() {
    const int answer = MsgBox(QStringLiteral("既に同名のファイルが存在しています。") + kCrLf +
                                  QStringLiteral("上書きしても良いですか？"),
                              vbYesNo | vbQuestion, QStringLiteral("複写確認"));
    // Only an explicit No stops the copy, and the user is then told that it was abandoned.
    if (answer != vbNo)
        return true;
    MsgBox(QStringLiteral(" 処理は中断します。"), vbOKOnly | vbCritical, QStringLiteral("複写中止"));
    return false;
}

QString ShellFailureText(int code) {
    const QStringList lines = retryLines(code);
    // For a retryable code the first line alone is given, without the hints that CopyFileAsk shows
    // below it.
    return lines.isEmpty() ? failureDescription(code) : lines.first();
}

// Repeats until the copy succeeds, the user gives up or a failure without retry lines occurs. The
// overwrite question lies inside the loop, so with ask set it comes again at each retry while the
// target exists.
bool CopyFileAsk(const QString &source, const QString &target, bool ask) {
    for (;;) {
        if (ask && FileExists(target) && !ConfirmOverwrite())
            return false;
        const int code = copyAttempt(source, target);
        if (code == kShellOk)
            return true;

        const QStringList lines = retryLines(code);
        if (lines.isEmpty()) {
            MsgBox(failureDescription(code) + kCrLf + QStringLiteral("が発生しました。"), vbOKOnly | vbCritical,
                   QStringLiteral("複写エラー"));
            return false;
        }
        QString prompt;
        for (const QString &line : lines)
            prompt += line + kCrLf;
        prompt += kCrLf + QStringLiteral(" 継続しますか？");
        if (MsgBox(prompt, vbYesNo | vbQuestion, QStringLiteral("複写エラー")) != vbYes) {
            MsgBox(QStringLiteral(" 正常に複写できませんでした。"), vbOKOnly | vbCritical,
                   QStringLiteral("複写エラー"));
            return false;
        }
    }
}

void PromptInsertDisk(const std::function<void(const QString &)> &setBoxText, const QString &path, int mode) {
    if (path.isEmpty())
        return;
    // Mode 1 repeats until DriveTxt_Show accepts the path or the user cancels; mode 2 tries once
    // without asking. Nothing is returned, so a caller cannot tell a cancel from success here.
    if (mode == 1) {
        const QString prompt = QStringLiteral("『") + path + QStringLiteral("』 より") + kCrLf +
                               QStringLiteral("データを読み込みます") + kCrLf +
                               QStringLiteral("準備がよければ『OK』ﾎﾞﾀﾝを押してください。") + kCrLf +
                               QStringLiteral("処理を中断する場合は『ｷｬﾝｾﾙ』ﾎﾞﾀﾝを押してください。") + kCrLf;
        while (!DriveTxt_Show(setBoxText, path)) {
            if (MsgBox(prompt, vbOKCancel | vbQuestion) == vbCancel)
                break;
        }
    } else if (mode == 2) {
        DriveTxt_Show(setBoxText, path);
    }
}

double GetDiskFree(const QString &path) {
    if (DriveRoot(NativeSeparators(path)) != QLatin1String("/"))
        return 0;
    QStorageInfo storage;
    if (!readStorage(NativeSeparators(path), storage))
        return 0;
    // bytesFree also counts blocks reserved for the system, bytesAvailable only what the current
    // user may fill. A negative count is turned into 0 below.
    const qint64 bytes = (IsWindowsNT() || IsWin9xSubVersionB()) ? storage.bytesFree() : storage.bytesAvailable();
    return bytes < 0 ? 0 : static_cast<double>(bytes);
}

// Answers 0 if the file fits and -1 if not. The caller's driveText is changed too: "C:\work" is
// cut to "C:\".
int CheckDiskSpaceForFile(QString &driveText, const QString &filePath) {
    if (isDriveLetterText(driveText))
        driveText = driveText.left(3);
    double freeBytes = 0;
    QStorageInfo storage;
    if (readStorage(NativeSeparators(driveText), storage) && storage.bytesAvailable() > 0)
        freeBytes = static_cast<double>(storage.bytesAvailable());
    const double length = static_cast<double>(QFileInfo(resolved(filePath)).size());
    // The free space must exceed the size: a file of 1000 bytes does not fit into exactly 1000.
    // Storage that cannot be read counts as 0 free, so even an empty file gives -1.
    return freeBytes > length ? 0 : -1;
}

int ShellOpen(const QString &target, const QString & /*parameters*/, const QString &workFolder) {
    if (target.isEmpty())
        return 0;
    // The outcome of opening is not passed on; the answer is 0 either way. A relative target is
    // looked up in the work folder, or in the program's folder if none is given.
    openUrl(localOrWebUrl(target, workFolder.isEmpty() ? AppPath() : workFolder));
    return 0;
}

int ShellOpenFile(QObject * /*owner*/, const QString &file, int /*showCode*/) {
    if (file.isEmpty())
        return 2;
    const QUrl url = localOrWebUrl(file, AppPath());
    // Only local targets can be checked beforehand; a web address goes straight to the opener. An
    // empty or missing file gives 2, an opened one 42 and a refused one 31.
    if (url.isLocalFile() && !entryExists(url.toLocalFile()))
        return 2;
    return openUrl(url) ? 42 : 31;
}

void ExploreFolder(QObject * /*owner*/, const QString &folder) {
    if (folder.isEmpty())
        return;
    const QString path = resolved(folder);
    // The user asked for the folder: where no file manager starts, say so rather than do nothing.
    if (!openUrl(QUrl::fromLocalFile(path)))
        MsgBox(QStringLiteral("フォルダ [") + withoutTrailingSep(path) +
                   QStringLiteral("] を開けませんでした。") + kCrLf +
                   QStringLiteral("フォルダを表示するプログラムを起動できません。"),
               vbOKOnly | vbExclamation);
}

int ShowFileProperties(QObject * /*owner*/, const QString &path) {
    if (path.isEmpty())
        return 0;
    const QString entry = withoutTrailingSep(resolved(path));
    // Without a file manager that answers, the folder containing the entry is opened instead.
    if (!askFileManagerForProperties(entry))
        openUrl(QUrl::fromLocalFile(QFileInfo(entry).absolutePath()));
    return 0;
}

QString DesktopFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The location named by the system need not exist, so it is checked before use; empty means
    // there is no desktop folder.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

QString ConvertImageFile(const QString &picturePath, int mode) {
    if (picturePath.isEmpty() || !FileExists(picturePath) || mode < 1 || mode > 6)
        return {};
    const QString source = resolved(picturePath);
    // The result is written beside the source under the same base name: modes 2 and 3 give a .bmp,
    // modes 1, 4, 5 and 6 a .jpg. The caller receives only the file name, without its folder.
    const QString target = RemoveExtension3(source) + (mode == 2 || mode == 3 ? ".bmp" : ".jpg");
    return ConvertPictureFile(source, target, mode) ? PathFileName(target) : QString();
}

// Hands back the previous opener so that a caller can restore it later. An empty opener brings the
// desktop's own back into use.
UrlOpener SetUrlOpener(UrlOpener opener) {
    UrlOpener old = std::move(g_opener);
    g_opener = std::move(opener);
    return old;
}

} // namespace doza

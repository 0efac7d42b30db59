#include "storage/TemplateInstall.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <functional>
#include <optional>
#include <thread>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/ListValues.h"
#include "common/Paths.h"
#include "common/Version.h"
#include "platform/db/DbError.h"
#include "platform/fs/DirList.h"
#include "platform/fs/FileAttr.h"
#include "platform/fs/FsPath.h"
#include "platform/fs/UnsyncedTree.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "storage/KihonTemplates.h"
#include "storage/PublicMasters.h"
#include "storage/StatusSink.h"
#include "storage/TemplateCopies.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr qint64 kMessageMs = 40;
const QString kVersionSection = QStringLiteral("ﾊﾞｰｼﾞｮﾝ");

// Upper case, with "/" read as "\" so that "Data/kihon" names the same template as "Data\kihon".
QString templateKey(const QString &name) {
    return name.toUpper().replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QString targetFolder(const QString &key) {
    const FolderContext &f = folders();
    if (key == QLatin1String("CODE"))
        return f.gszUnifiedCodePath;
    if (key == QLatin1String("CODE_SI"))
        return f.gszLotCodePath;
    if (key == QLatin1String("MST"))
        return f.gszCaseMasterPath;
    if (key == QLatin1String("MST_SI"))
        return f.gszLotMasterPath;
    if (key == QLatin1String("BUN"))
        return f.gszCaseSentencePath;
    if (key == QLatin1String("BUN_SI"))
        return f.gszLotSentencePath;
    if (key == QLatin1String("DATA\\KIHON"))
        return AddBackslash(f.gszDataPath) + QStringLiteral("Kihon");
    if (key == QLatin1String("ZAV_U8"))
        return AddBackslash(AppPath()) + QStringLiteral("ZAV_U8");
    return QString();
}

struct Deletion {
    const char *name;
    const char *below;     // stamp key; nullptr: on a first install (no "QvSystem.ini")
    const char *files[10]; // unused entries stay null
};

// Masters that older installations left in a layout this edition no longer reads. Deleting them lets the
// copy below bring them back fresh from the templates.
const Deletion kDeletions[] = {
    {"MST", nullptr, {"mst_003_*.mdb", "mst_004_*.mdb", "yuu_*.mdb"}},
    {"CODE_SI", nullptr, {"sicd_3*.mdb", "sicd_4*.mdb"}},
    {"CODE", nullptr, {"*.mdb"}},
    {"MST", "201300080017", {"mst_003_*.mdb", "mst_004_*.mdb", "mst_005_*.mdb"}},
    {"MST", "201300100001", {"mst_004_08.mdb", "mst_005_08.mdb"}},
    {"CODE_SI", "201300080017", {"sicd_3*.mdb", "sicd_4*.mdb"}},
    {"CODE_SI", "201300100001", {"sicd_408.mdb", "sicd_508.mdb"}},
    {"MST", "201600070015", {"yuu_*.mdb"}},
    {"MST", "201900010001", {"MST_001.MDB"}},
    {"CODE", "200700050025", {"CODE_025.MDB", "CODE_028.MDB", "CODE_040.MDB"}},
    {"CODE",
     "201900040001",
     {"CODE_017.MDB", "CODE_026_010107.MDB", "CODE_026_010206.MDB", "CODE_026_020102.MDB", "CODE_026_020204.MDB",
      "CODE_026_030104.MDB", "CODE_026_030204.MDB", "CODE_088.MDB", "CODE_089.MDB", "CODE_107.MDB"}},
    {"CODE", "202100120001", {"CODE_024.MDB"}},
    {"CODE", "202500120025", {"CODE_106.MDB"}},
    {"MST_SI", "200700060028", {"SIMT_026.MDB", "SIMT_027.MDB"}},
    {"MST_SI", "201700020013", {"simt_H28_C.mdb"}},
    {"MST_SI", "202500080001", {"SIMT_027.mdb"}},
    {"MST", "201900040001", {"MST_001.MDB"}},
    {"CODE_SI", "201900040001", {"sicd_001.mdb"}},
    {"MST", "202100110011", {"mst_003_*.mdb"}},
    {"CODE_SI", "202100110011", {"sicd_3*.mdb"}},
    {"MST", "202500060007", {"mst_001.mdb"}},
    {"CODE_SI", "202500060007", {"sicd_001.mdb"}},
};

// An era master the user already has is kept with its own rows, and gets the eras it lacks, instead of the
// template being brought back over it.
void deleteFiles(const QString &folder, const Deletion &d, QStringList &keptEraMasters) {
    for (const char *file : d.files) {
        if (!file)
            continue;
        const QString path = folder + QLatin1String(file);
        if (IsEraMasterName(QLatin1String(file))) {
            const QString existing = ResolvePath(path);
            if (FileExists(existing) && !keptEraMasters.contains(existing))
                keptEraMasters << existing;
            continue;
        }
        KillFile(path);
    }
}

bool IsProgramKihon(const QString &base) {
    return EqualsIgnoreCase(AddBackslash(NativeSeparators(base)),
                            AddBackslash(NativeSeparators(AddBackslash(AppPath()) + QStringLiteral("Kihon"))));
}

bool isTemplateFile(const QString &name) {
    const QString ext = GetExtension(name).toUpper();
    return ext == QLatin1String("MDB") || ext == QLatin1String("INI");
}

// Shows a copy's name when the one before has been up a moment, and always the last: drawing every name
// (hundreds in a fraction of a second) took longer than the copies.
class CopyMessages {
public:
    CopyMessages(StatusSink *form, qsizetype count) : m_form(form), m_count(count) {}
    void copied(const QString &name, qsizetype number, bool last) {
        if (!m_form || (m_shown.isValid() && m_shown.elapsed() < kMessageMs && !last))
            return;
        m_form->DispMsg(QStringLiteral("只今準備中です・・・(%1:%2/%3)")
                            .arg(name, QString::number(number + 1), QString::number(m_count)));
        m_shown.start();
    }

private:
    StatusSink *m_form;
    qsizetype m_count;
    QElapsedTimer m_shown;
};

// The names in `folder` (spelt as on the disk), case folded.
QSet<QString> presentNames(const QString &folderOnDisk) {
    QSet<QString> present;
    for (const QString &name : QDir(folderOnDisk).entryList(QDir::Files | QDir::Hidden | QDir::System))
        present.insert(name.toCaseFolded());
    return present;
}

struct WrittenAside {
    QString aside, to;
};
struct PendingFolder {
    std::vector<WrittenAside> written;
    QString toOnDisk;
    std::function<void()> stamp;
};
// The folders filled from the pack whose files wait, written aside, for their one flush.
std::vector<PendingFolder> &pendingFolders() {
    static std::vector<PendingFolder> folders;
    return folders;
}
int g_batchDepth = 0;

// CopyMissingTemplates with the pack's files as the source. Each file is written aside; placePending flushes
// them and renames each into place: a kill leaves whole templates or none, and the next start writes the missing
// ones.
void copyMissingShipped(const std::vector<ShippedTemplate> &shipped, const QString &target, StatusSink *form) {
    std::vector<const ShippedTemplate *> files;
    for (const ShippedTemplate &file : shipped)
        if (isTemplateFile(file.name))
            files.push_back(&file);
    const QString toOnDisk = AddBackslash(ResolvePath(AddBackslash(target)));
    const QSet<QString> present = presentNames(toOnDisk);
    std::vector<size_t> missing; // of the listed files
    for (size_t i = 0; i < files.size(); ++i) {
        const QString &name = files[i]->name;
        if (!present.contains(name.toCaseFolded()))
            missing.push_back(i);
        else if (const QString aside = QLatin1Char('.') + name + QStringLiteral(".copying");
                 present.contains(aside.toCaseFolded()))
            QFile::remove(toOnDisk + aside); // left by a start killed after the rename
    }
    CopyMessages messages(form, qsizetype(files.size()));
    std::vector<QString> asides(missing.size());
    std::vector<char> ok(missing.size(), 0);
    for (size_t k = 0; k < missing.size(); ++k)
        asides[k] = toOnDisk + QLatin1Char('.') + files[missing[k]]->name + QStringLiteral(".copying");
    const auto writeEvery = [&](size_t first, size_t step, bool show) {
        for (size_t k = first; k < missing.size(); k += step) {
            const ShippedTemplate &file = *files[missing[k]];
            ok[k] = WriteShippedFile(QFile::encodeName(asides[k]), file.name, file.bytes, O_TRUNC);
            if (show)
                messages.copied(file.name, qsizetype(missing[k]), false);
        }
    };
    // The files are written by a few threads at once: the writes are mostly the kernel's work on each file,
    // which the processors share.
    const size_t helpers = missing.size() < 8 ? 0 : size_t(std::clamp(QThread::idealThreadCount(), 1, 4) - 1);
    std::vector<std::thread> threads;
    for (size_t t = 1; t <= helpers; ++t)
        threads.emplace_back(writeEvery, t, helpers + 1, false);
    writeEvery(0, helpers + 1, true);
    for (std::thread &t : threads)
        t.join();
    std::vector<WrittenAside> written;
    for (size_t k = 0; k < missing.size(); ++k) {
        if (ok[k])
            written.push_back({asides[k], toOnDisk + files[missing[k]]->name});
        else
            QFile::remove(asides[k]);
    }
    if (!missing.empty())
        messages.copied(files[missing.back()]->name, qsizetype(missing.back()), true);
    pendingFolders().push_back({std::move(written), toOnDisk, {}});
}

// Flushes the folders' files written aside at once, renames each into place and then stamps its folder: a folder
// is stamped only once every template of it is whole in place.
void placePending() {
    std::vector<PendingFolder> folders;
    folders.swap(pendingFolders());
    // One flush per file system the folders lie on.
    bool any = false, synced = true;
    QSet<dev_t> flushed;
    for (const PendingFolder &f : folders) {
        struct stat st {};
        if (f.written.empty())
            continue;
        any = true;
        if (::stat(QFile::encodeName(f.toOnDisk).constData(), &st) != 0 || !flushed.contains(st.st_dev)) {
            synced = SyncFileSystemOf(f.toOnDisk) && synced;
            flushed.insert(st.st_dev);
        }
    }
    // Noted as copies of the tree the pack is: they hold what a tree made now would.
    const QString tree = AddBackslash(AppPath()) + QStringLiteral("Kihon");
    if (any)
        NoteTemplatesMade(tree);
    const QString treeOnDisk = AddBackslash(ResolvePath(tree));
    for (const PendingFolder &f : folders) {
        for (const WrittenAside &w : f.written) {
            if (!synced ||
                ::rename(QFile::encodeName(w.aside).constData(), QFile::encodeName(w.to).constData()) != 0) {
                QFile::remove(w.aside);
                continue;
            }
            NoteEntryChanged(w.to);
            NoteTemplateCopied(treeOnDisk + w.to.mid(f.toOnDisk.size()), w.to);
        }
        if (f.stamp)
            f.stamp();
    }
}

} // namespace

bool InstallTemplateFolder(const QString &base, const QString &name, StatusSink *form) {
    const QString source = NativeSeparators(AddBackslash(base) + name);
    const auto sourceMissing = [&] {
        MsgBox(QStringLiteral("『") + source + QStringLiteral("』が存在しません。") + kCrLf +
                   QStringLiteral("zuzaruda2027がインストールされていません。") + kCrLf +
                   QStringLiteral("これ以上動作できませんので処理を終了してください。"),
               vbExclamation);
        return false;
    };
    // A program folder without its template tree yet is filled straight from the carried pack: the tree is
    // made when a screen first reads it, not written out and then copied on every first start. The pack's
    // files are read only for a folder that is behind.
    const bool fromPack = !FolderExists(source) && IsProgramKihon(base) && ShippedKihonCarried();
    if (!fromPack && !FolderExists(source))
        return sourceMissing();

    const QString key = templateKey(name);
    const QString target = targetFolder(key);
    if (target.isEmpty() || !(FolderExists(target) || MakeFolderTree2(target))) {
        MsgBox(QStringLiteral("『") + target + QStringLiteral("』の作成に失敗しました。") + kCrLf +
                   QStringLiteral("パソコンを再起動してもう一度実行してみてください。") + kCrLf +
                   QStringLiteral("これ以上動作できませんので処理を終了してください。"),
               vbExclamation);
        return false;
    }

    const QString folder = AddBackslash(target);
    const QString ini = folder + QStringLiteral("QvSystem.ini");
    const ProgramVersionInfo v = ProgramVersion();
    const QString running = VersionKeyText(v.major, v.minor, v.revision);
    QString stamp = CStr(Val(ReadIni(kVersionSection, name, ini)));
    if (stamp == running)
        return true;
    std::optional<std::vector<ShippedTemplate>> shipped;
    if (fromPack && !(shipped = ShippedTemplatesOf(name)))
        return sourceMissing();

    QStringList keptEraMasters;
    const bool firstInstall = !FileExists(ini);
    const ProfileValue remade{QStringLiteral("ReMake"), name, QStringLiteral("202500100031")};
    if (firstInstall) {
        stamp.clear();
        for (const Deletion &d : kDeletions)
            if (!d.below && key == QLatin1String(d.name))
                deleteFiles(folder, d, keptEraMasters);
        // From the pack the marker goes in with the version stamp once the files are in place: written here, its
        // flush waited for every template written before it.
        if (!shipped)
            WriteIni(remade.section, remade.key, ini, remade.value);
    }
    for (const Deletion &d : kDeletions)
        if (d.below && key == QLatin1String(d.name) && stamp < QLatin1String(d.below))
            deleteFiles(folder, d, keptEraMasters);

    for (const QString &path : keptEraMasters) {
        try {
            AddMissingEras(path);
        } catch (const DbError &) {
            KillFile(path); // unreadable: the template's comes in its place
        }
    }
    if (!shipped) {
        CopyMissingTemplates(source, target, form);
        WriteIni(kVersionSection, name, ini, running);
        return true;
    }
    copyMissingShipped(*shipped, target, form);
    pendingFolders().back().stamp = [=] {
        std::vector<ProfileValue> values;
        if (firstInstall)
            values.push_back(remade);
        values.push_back({kVersionSection, name, running});
        WriteIniValues(ini, values);
    };
    if (g_batchDepth == 0)
        placePending();
    return true;
}

TemplateInstallBatch::TemplateInstallBatch() {
    ++g_batchDepth;
}

TemplateInstallBatch::~TemplateInstallBatch() {
    if (--g_batchDepth == 0)
        placePending();
}

int CopyMissingTemplates(const QString &source, const QString &target, StatusSink *form) {
    const QString from = AddBackslash(source);
    const QString to = AddBackslash(target);
    // Ordinary files only: folders, hidden entries and "." / ".." are not listed.
    QStringList files;
    for (const QString &name : DirEntries(from))
        if (isTemplateFile(name))
            files << name;
    // The target's names from one listing: asking for each missing name listed the folder once per file.
    const QString toOnDisk = AddBackslash(ResolvePath(to));
    const QSet<QString> present = presentNames(toOnDisk);
    const qsizetype count = files.size();
    std::vector<std::pair<QString, QString>> copies;
    std::vector<qsizetype> numbers; // of each copy among the listed files
    for (qsizetype i = 0; i < count; ++i) {
        const QString &name = files.at(i);
        if (present.contains(name.toCaseFolded()))
            continue;
        copies.emplace_back(from + name, to + name);
        numbers.push_back(i);
    }
    // One flush for the folder's copies: a flush per file was most of a first start.
    CopyMessages messages(form, count);
    const std::vector<bool> placed = CopyFilesSafe(copies, [&](qsizetype k) {
        messages.copied(files.at(numbers[size_t(k)]), numbers[size_t(k)], size_t(k) + 1 == copies.size());
    });
    const QString fromOnDisk = AddBackslash(ResolvePath(from));
    for (size_t k = 0; k < copies.size(); ++k)
        if (placed[k]) {
            const QString &name = files.at(numbers[k]);
            // A copy comes with its template's mode, writable as a rule: only a read-only one needs the change.
            if (!(QFile::permissions(toOnDisk + name) & QFile::WriteOwner))
                SetAttr(copies[k].second, vbNormal);
            NoteTemplateCopied(fromOnDisk + name, toOnDisk + name);
        }
    return 0;
}

} // namespace doza

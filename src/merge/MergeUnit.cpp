#include "merge/MergeUnit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "common/ArchiveVolumes.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/DbHeldJournals.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/fs/FsPath.h"
#include "storage/SchemaVersion.h"

namespace doza {

namespace {

QString StampFile(long targetRow) {
    return AddBackslash(SchemaFolder(targetRow)) + QStringLiteral("Vovov.ini");
}

// In the new-files folder: "pending" from before the first database is made there (whether the stamp file
// existed, and its path), "stamps" the stamp file as it was then. The unit moves "pending" to "committed".
const QString kPending = QStringLiteral("pending");
const QString kCommitted = QStringLiteral("committed");
const QString kStamps = QStringLiteral("stamps");

// The databases made in `made` take their places in `folder`; `settle`: each is opened once first, which
// completes its part of an interrupted unit. False when one could not go in (it stays where it was made).
bool MoveNewFiles(const QString &made, const QString &folder, bool settle) {
    bool all = true;
    for (const QString &name : QDir(made).entryList({QStringLiteral("*.mdb")}, QDir::Files)) {
        const QString from = made + u'/' + name, to = folder + u'/' + name;
        if (settle) {
            try {
                Database::OpenDatabase(from).Close();
            } catch (const DbError &) {
            }
        }
        ReleaseKeptDatabase(from);
        if (QFileInfo::exists(to) || !QFile::rename(from, to))
            all = false;
    }
    SyncFolderOf(folder + QStringLiteral("/."));
    if (all)
        QDir(made).removeRecursively();
    return all;
}

// A merge that did not commit: its new databases go, and the stamp file is put back as it was before them.
void DropNewFiles(const QString &made) {
    QFile pending(made + u'/' + kPending);
    const QList<QByteArray> lines =
        pending.open(QIODevice::ReadOnly) ? pending.readAll().split('\n') : QList<QByteArray>();
    pending.close();
    if (lines.size() >= 2 && !lines[1].isEmpty()) {
        const QString stamps = QString::fromUtf8(lines[1]);
        if (lines[0] == "1") {
            QFile before(made + u'/' + kStamps);
            if (before.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = before.readAll();
                QFile f(stamps);
                if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    f.write(bytes);
            }
        } else if (lines[0] == "0") {
            QFile::remove(stamps);
        }
    }
    for (const QString &name : QDir(made).entryList({QStringLiteral("*.mdb")}, QDir::Files))
        ReleaseKeptDatabase(made + u'/' + name);
    QDir(made).removeRecursively();
}

// A write of the folder's stamp file goes through a temporary beside it ("Vovov.ini." and six letters or digits),
// renamed over the file once whole: one cut short leaves the temporary, which nothing reads.
void RemoveStampTemporaries(const QString &folder) {
    static const QRegularExpression temporary(QStringLiteral("^vovov\\.ini\\.[A-Za-z0-9]{6}$"),
                                              QRegularExpression::CaseInsensitiveOption);
    for (const QString &name : QDir(folder).entryList({QStringLiteral("Vovov.ini.*")}, QDir::Files | QDir::Hidden))
        if (temporary.match(name).hasMatch())
            QFile::remove(folder + u'/' + name);
}

} // namespace

QString MergeUnit::RunFolderName() {
    return QStringLiteral("LotMergeRun");
}

QString MergeUnit::NewFilesFolderName() {
    return QStringLiteral("LotMergeNew");
}

void MergeUnit::SettleInterrupted(const QString &workFolder) {
    const QString folder = QDir::cleanPath(workFolder);
    const QString stage = folder + u'/' + RunFolderName(), made = folder + u'/' + NewFilesFolderName();
    RemoveStampTemporaries(folder);
    if (!QFileInfo(stage).isDir() && !QFileInfo(made).isDir())
        return;
    // A unit that reached its commit settles with the next open of any of its files; its new databases may be all
    // it wrote.
    const QString suffix = QLatin1String(kUnitMarkerSuffix);
    for (const QString &dir : {folder, made})
        for (const QString &m : QDir(dir).entryList({u'*' + suffix}, QDir::Files | QDir::Hidden))
            FinishInterruptedUnit(dir + u'/' + m.chopped(suffix.size()));
    // Left over by a merge stopped before its commit: only copies. A set-aside picture is the only one left of it.
    if (QFileInfo(stage).isDir() && QDir(stage).entryList({QStringLiteral("old*")}, QDir::Files).isEmpty())
        QDir(stage).removeRecursively();
    if (!QFileInfo(made).isDir())
        return;
    if (QFileInfo::exists(made + u'/' + kCommitted))
        MoveNewFiles(made, folder, true);
    else
        DropNewFiles(made);
}

MergeUnit::MergeUnit(const QString &sourceFolder, const QString &targetFolder, long targetRow)
    : m_source(QDir::cleanPath(sourceFolder)), m_target(QDir::cleanPath(targetFolder)), m_targetRow(targetRow) {
    // What an interrupted merge left is settled before this one reads or writes.
    SettleInterrupted(m_source);
    SettleInterrupted(m_target);
    m_tx.emplace();
}

MergeUnit::~MergeUnit() {
    if (!m_done)
        Undo();
}

QString MergeUnit::SourcePath(const QString &fileName) const {
    return m_source + u'/' + fileName;
}

QString MergeUnit::TargetPath(const QString &fileName) const {
    return m_target + u'/' + fileName;
}

Database *MergeUnit::Source(const QString &fileName) {
    const QString path = SourcePath(fileName);
    if (!FileExists(path))
        return nullptr;
    Database *db = m_tx->OpenToRead(path);
    if (!db)
        throw MergeRefused{};
    return db;
}

Database *MergeUnit::Target(const QString &fileName, const std::function<void(const QString &)> &create) {
    // A file the target lacks is made, and written, in the new-files folder; it goes in with the commit.
    const QString made = m_target + u'/' + NewFilesFolderName();
    const QString path = FileExists(TargetPath(fileName)) ? TargetPath(fileName) : made + u'/' + fileName;
    Database *db = m_tx->Open(path, [&](const QString &p) {
        if (m_newFolder.isEmpty()) {
            // One the settling could not finish (a file it would move in is there already) is never mixed with
            // this merge's.
            if (QFileInfo::exists(made) || !QDir().mkpath(made))
                throw DbError::make(dberr::CannotOpen, made);
            const QString stampFile = StampFile(m_targetRow);
            QFile f(stampFile);
            m_hadStamps = f.open(QIODevice::ReadOnly);
            m_stamps = m_hadStamps ? f.readAll() : QByteArray();
            // Before anything is made: what the next open puts back when the merge does not commit.
            if (m_hadStamps)
                WriteDurably(made + u'/' + kStamps, *m_stamps);
            WriteDurably(made + u'/' + kPending, (m_hadStamps ? "1\n" : "0\n") + stampFile.toUtf8());
            SyncFolderOf(made + QStringLiteral("/."));
            m_newFolder = made;
        }
        m_created.push_back(fileName);
        create(p);
    });
    if (!db)
        throw MergeRefused{};
    return db;
}

Recordset &MergeUnit::Table(Database *db, const QString &table) {
    return m_tx->Table(db, table);
}

const MergeFieldPairs &MergeUnit::Fields(const QString &name, const Recordset &source, const Recordset &target) {
    auto it = m_fields.find(name);
    if (it == m_fields.end())
        it = m_fields.emplace(name, MatchMergeFields(source, target)).first;
    return it->second;
}

void MergeUnit::CopyPicture(const QString &name) {
    if (!IsPlainFileName(name))
        return;
    const QString from = SourcePath(name);
    if (!IsFilePath(from))
        return;
    if (m_stage.isEmpty()) {
        const QString stage = TargetPath(RunFolderName());
        if (!PrepareWorkFolder(stage))
            throw DbError::make(dberr::CannotOpen, stage);
        m_stage = stage;
    }
    const QString target = TargetPath(name);
    for (Picture &p : m_pictures)
        if (QString::compare(p.target, target, Qt::CaseInsensitive) == 0) {
            if (!CopyFileSafe(from, p.staged))
                throw DbError::make(dberr::CannotOpen, from);
            return;
        }
    Picture p;
    p.staged = m_stage + QStringLiteral("/new%1").arg(m_pictures.size() + 1);
    p.target = target;
    if (!CopyFileSafe(from, p.staged))
        throw DbError::make(dberr::CannotOpen, from);
    m_pictures.push_back(p);
}

void MergeUnit::Commit() {
    // The pictures take their places inside the databases' commit: a kill at any moment leaves them of the same
    // moment as the rows, once a file of the unit is opened again. The new databases' mark moves with them.
    UnitFileMoves moves;
    moves.stage = m_stage;
    // The replaced pictures go where CopyFolder sends a file it replaces: the trash.
    moves.discard = [](const QString &aside) { ShellDelete(aside, kShellDeleteFlags); };
    for (const Picture &p : m_pictures)
        moves.moves.push_back({p.staged, p.target, m_stage + QStringLiteral("/old%1").arg(&p - m_pictures.data() + 1)});
    if (!m_newFolder.isEmpty())
        moves.moves.push_back({m_newFolder + u'/' + kPending, m_newFolder + u'/' + kCommitted, QString()});
    if (!moves.moves.empty())
        m_tx->MoveAtCommit(std::move(moves));
    if (!m_tx->Commit())
        throw MergeRefused{};
    m_done = true;
    m_tx.reset();
    if (!m_stage.isEmpty())
        QDir(m_stage).removeRecursively();
    // Committed: a database that cannot go in now goes in at the next opening of the work folder.
    if (!m_newFolder.isEmpty() && !MoveNewFiles(m_newFolder, m_target, false))
        throw DbError::make(dberr::CannotOpen, m_newFolder);
}

void MergeUnit::Undo() {
    m_done = true;
    m_tx.reset(); // rolls back and closes every file
    // The stamps first: the folder holds what puts them back should this be cut short.
    if (m_stamps) {
        if (m_hadStamps) {
            QFile f(StampFile(m_targetRow));
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(*m_stamps);
        } else {
            QFile::remove(StampFile(m_targetRow));
        }
    }
    if (!m_newFolder.isEmpty()) {
        for (const QString &name : m_created)
            ReleaseKeptDatabase(m_newFolder + u'/' + name);
        QDir(m_newFolder).removeRecursively();
    }
    if (!m_stage.isEmpty())
        QDir(m_stage).removeRecursively();
}

} // namespace doza

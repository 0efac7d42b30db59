#include "merge/MergeUnit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/ArchiveVolumes.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "platform/db/DbError.h"
#include "platform/db/DbHeldJournals.h"
#include "platform/fs/FsPath.h"
#include "storage/SchemaVersion.h"

namespace doza {

namespace {

QString StampFile(long targetRow) {
    return AddBackslash(SchemaFolder(targetRow)) + QStringLiteral("Vovov.ini");
}

} // namespace

QString MergeUnit::RunFolderName() {
    return QStringLiteral("LotMergeRun");
}

void MergeUnit::SettleInterrupted(const QString &workFolder) {
    const QString stage = QDir::cleanPath(workFolder) + u'/' + RunFolderName();
    if (!QFileInfo(stage).isDir())
        return;
    // A unit that reached its commit settles with the next open of any of its files.
    const QString suffix = QLatin1String(kUnitMarkerSuffix);
    for (const QString &m : QDir(workFolder).entryList({u'*' + suffix}, QDir::Files | QDir::Hidden))
        FinishInterruptedUnit(QDir::cleanPath(workFolder) + u'/' + m.chopped(suffix.size()));
    // Left over by a merge stopped before its commit: only copies. A set-aside picture is the only one left of it.
    if (QFileInfo(stage).isDir() && QDir(stage).entryList({QStringLiteral("old*")}, QDir::Files).isEmpty())
        QDir(stage).removeRecursively();
}

MergeUnit::MergeUnit(const QString &sourceFolder, const QString &targetFolder, long targetRow)
    : m_source(QDir::cleanPath(sourceFolder)), m_target(QDir::cleanPath(targetFolder)), m_targetRow(targetRow) {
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
    const QString path = TargetPath(fileName);
    Database *db = m_tx->Open(path, [&](const QString &p) {
        if (!m_stamps) {
            QFile f(StampFile(m_targetRow));
            m_hadStamps = f.open(QIODevice::ReadOnly);
            m_stamps = m_hadStamps ? f.readAll() : QByteArray();
        }
        m_created.push_back(p);
        // Made beside the folder under its own name and moved in whole: a process killed meanwhile leaves no
        // half-made database in the target folder.
        const QFileInfo target(p);
        const QString makingFolder = target.absolutePath() + QStringLiteral("/.making");
        QDir().mkpath(makingFolder);
        const QString making = makingFolder + u'/' + target.fileName();
        QFile::remove(making);
        create(making);
        if (QFileInfo::exists(making) && !QFile::rename(making, p))
            QFile::remove(making);
        QDir().rmdir(makingFolder);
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
    // moment as the rows, once a file of the unit is opened again.
    if (!m_pictures.empty()) {
        UnitFileMoves moves;
        moves.stage = m_stage;
        // The replaced pictures go where CopyFolder sends a file it replaces: the trash.
        moves.discard = [](const QString &aside) { ShellDelete(aside, kShellDeleteFlags); };
        for (const Picture &p : m_pictures)
            moves.moves.push_back(
                {p.staged, p.target, m_stage + QStringLiteral("/old%1").arg(&p - m_pictures.data() + 1)});
        m_tx->MoveAtCommit(std::move(moves));
    }
    if (!m_tx->Commit())
        throw MergeRefused{};
    m_done = true;
    m_tx.reset();
    if (!m_stage.isEmpty())
        QDir(m_stage).removeRecursively();
}

void MergeUnit::Undo() {
    m_done = true;
    m_tx.reset(); // rolls back and closes every file
    for (const QString &path : m_created) {
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
    }
    if (m_stamps) {
        if (m_hadStamps) {
            QFile f(StampFile(m_targetRow));
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(*m_stamps);
        } else {
            QFile::remove(StampFile(m_targetRow));
        }
    }
    if (!m_stage.isEmpty())
        QDir(m_stage).removeRecursively();
}

} // namespace doza

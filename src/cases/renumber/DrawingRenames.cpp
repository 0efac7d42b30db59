#include "cases/renumber/DrawingRenames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

#include "common/Paths.h"
#include "common/ShellOps.h"
#include "platform/fs/FsPath.h"

namespace doza {

namespace {

bool SameEntry(const QString &a, const QString &b) {
    const QFileInfo fa(a), fb(b);
    return fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath();
}

// A second name for the file; a copy where the file system has no links.
bool LinkOrCopy(const QString &from, const QString &to) {
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    return QFile::copy(from, to);
}

} // namespace

DrawingRenames::DrawingRenames(QString stageFolder) : m_stage(std::move(stageFolder)) {}

DrawingRenames::~DrawingRenames() {
    Undo();
}

QString DrawingRenames::aside(const QString &path) {
    // One folder each, so the file keeps its name in the trash.
    const QString folder = m_stage + QStringLiteral("/drawing%1").arg(++m_asideCount);
    const QString target = folder + QLatin1Char('/') + QFileInfo(path).fileName();
    return QDir().mkpath(folder) && QFile::rename(path, target) ? target : QString();
}

bool DrawingRenames::Rename(const QString &oldPathIn, const QString &newPathIn) {
    if (QFileInfo(oldPathIn).fileName().isEmpty() || QFileInfo(newPathIn).fileName().isEmpty())
        return false;
    if (oldPathIn == newPathIn)
        return true;
    if (!IsFilePath(oldPathIn))
        return false;
    Step step;
    step.oldPath = ResolvePath(oldPathIn);
    const QString existing = ResolvePath(newPathIn);
    if (QFileInfo::exists(existing) && SameEntry(existing, step.oldPath)) {
        step.newPath = newPathIn; // only the letter case differs
        step.caseOnly = true;
        m_steps.push_back(step);
        return true;
    }
    // The new name keeps the spelling given; a file under it in another letter case is the one replaced.
    step.newPath = newPathIn;
    if (QFileInfo::exists(existing)) {
        for (Step &s : m_steps)
            if (!s.caseOnly && !s.oldTaken && s.oldPath == existing)
                step.asideIsOld = s.oldTaken = true;
        step.asideFrom = existing;
        step.asidePath = aside(existing);
        if (step.asidePath.isEmpty())
            return false;
    }
    if (!LinkOrCopy(step.oldPath, step.newPath)) {
        if (!step.asidePath.isEmpty())
            QFile::rename(step.asidePath, step.asideFrom);
        return false;
    }
    m_steps.push_back(step);
    return true;
}

void DrawingRenames::Commit() {
    for (const Step &s : m_steps) {
        if (s.caseOnly) {
            ShellRename(s.oldPath, s.newPath, kShellCopyFlags);
            continue;
        }
        // An old name that a later step put aside now holds that step's drawing.
        if (!s.oldTaken)
            QFile::remove(s.oldPath);
        if (!s.asidePath.isEmpty()) {
            if (s.asideIsOld)
                QFile::remove(s.asidePath);
            else
                ShellDelete(s.asidePath, kShellDeleteFlags);
        }
    }
    m_steps.clear();
}

void DrawingRenames::Undo() {
    for (auto it = m_steps.rbegin(); it != m_steps.rend(); ++it) {
        if (it->caseOnly)
            continue;
        QFile::remove(ResolvePath(it->newPath));
        if (!it->asidePath.isEmpty())
            QFile::rename(it->asidePath, it->asideFrom);
    }
    m_steps.clear();
}

bool Henkan_MapFile(DrawingRenames &renames, const QString &oldPath, const QString &newPath) {
    return renames.Rename(oldPath, newPath);
}

} // namespace doza

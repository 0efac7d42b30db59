#include "cases/renumber/DrawingMoves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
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

DrawingMoves::DrawingMoves(QString stageFolder) : m_stage(std::move(stageFolder)) {}

QString DrawingMoves::folder(const char *what, int n) const {
    // One folder each, so a file keeps its name (in the trash too).
    return m_stage + QStringLiteral("/%1%2").arg(QLatin1String(what)).arg(n);
}

bool DrawingMoves::Rename(const QString &oldPathIn, const QString &newPathIn) {
    if (QFileInfo(oldPathIn).fileName().isEmpty() || QFileInfo(newPathIn).fileName().isEmpty())
        return false;
    if (oldPathIn == newPathIn)
        return true;
    // An old name an earlier rename of the run gives: its drawing is the one waiting for that name.
    QString source;
    for (auto it = m_steps.rbegin(); it != m_steps.rend() && source.isEmpty(); ++it)
        if (!it->incoming.isEmpty() && it->newPath.compare(oldPathIn, Qt::CaseInsensitive) == 0)
            source = it->incoming;
    if (source.isEmpty() && !IsFilePath(oldPathIn))
        return false;
    Step step;
    step.oldPath = ResolvePath(oldPathIn);
    step.newPath = newPathIn;
    const QString existing = ResolvePath(newPathIn);
    if (source.isEmpty() && QFileInfo::exists(existing) && SameEntry(existing, step.oldPath)) {
        m_steps.push_back(step); // only the letter case differs
        return true;
    }
    if (source.isEmpty())
        source = step.oldPath;
    // The new name keeps the spelling given; a file under it in another letter case is the one replaced.
    const QString in = folder("in", int(m_steps.size()) + 1);
    step.incoming = in + u'/' + QFileInfo(newPathIn).fileName();
    if (!QDir().mkpath(in) || !LinkOrCopy(source, step.incoming)) {
        QDir(in).removeRecursively();
        return false;
    }
    if (QFileInfo::exists(existing)) {
        step.existing = existing;
        for (Step &s : m_steps)
            if (!s.incoming.isEmpty() && !s.oldTaken && s.oldPath == existing)
                step.asideIsOld = s.oldTaken = true;
    }
    m_steps.push_back(step);
    return true;
}

UnitFileMoves DrawingMoves::Moves() const {
    UnitFileMoves out;
    out.stage = m_stage;
    QSet<QString> oldAsides;
    for (size_t i = 0; i < m_steps.size(); ++i) {
        const Step &s = m_steps[i];
        const int n = int(i) + 1;
        if (s.incoming.isEmpty()) { // a change of letter case: through the run folder, whatever the file system
            const QString via = folder("case", n) + u'/' + QFileInfo(s.newPath).fileName();
            QDir().mkpath(folder("case", n));
            out.moves.push_back({s.oldPath, via, {}});
            out.moves.push_back({via, s.newPath, {}});
        } else if (!s.existing.isEmpty()) {
            QDir().mkpath(folder("drawing", n));
            const QString aside = folder("drawing", n) + u'/' + QFileInfo(s.existing).fileName();
            out.moves.push_back({s.incoming, s.existing, aside});
            if (s.existing != s.newPath)
                out.moves.push_back({s.existing, s.newPath, {}});
            if (s.asideIsOld)
                oldAsides.insert(aside);
        } else {
            out.moves.push_back({s.incoming, s.newPath, {}});
        }
    }
    QSet<QString> removed;
    for (size_t i = 0; i < m_steps.size(); ++i) {
        const Step &s = m_steps[i];
        if (s.incoming.isEmpty() || s.oldTaken || removed.contains(s.oldPath))
            continue;
        removed.insert(s.oldPath);
        QDir().mkpath(folder("old", int(i) + 1));
        out.moves.push_back({s.oldPath, folder("old", int(i) + 1) + u'/' + QFileInfo(s.oldPath).fileName(), {}});
    }
    out.discard = [oldAsides](const QString &aside) {
        if (oldAsides.contains(aside))
            QFile::remove(aside);
        else
            ShellDelete(aside, kShellDeleteFlags);
    };
    return out;
}

bool Henkan_MapFile(DrawingMoves &moves, const QString &oldPath, const QString &newPath) {
    return moves.Rename(oldPath, newPath);
}

} // namespace doza

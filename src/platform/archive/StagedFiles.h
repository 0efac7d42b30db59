#pragma once
// Files unpacked under temporary names beside their targets, put in place only once every entry is whole, so
// a failing archive leaves the target folder's files as they were; the destructor removes what is left (a
// new name is written in place and removed the same way).
// Shared by the archive readers of this folder.
#include <QFile>
#include <QString>
#include <cstdio>
#include <vector>

namespace doza {

class StagedFiles {
public:
    StagedFiles() = default;
    StagedFiles(const StagedFiles &) = delete;
    StagedFiles &operator=(const StagedFiles &) = delete;
    ~StagedFiles() {
        for (const Staged &s : m_files)
            QFile::remove(s.temp);
    }

    // Opens a new temporary file for `target`; false when none can be made.
    bool open(const QString &target, QFile &file) {
        // A name nothing holds yet is written in place, which spares the rename; the destructor removes it
        // like a temporary file unless it was committed.
        file.setFileName(target);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            m_files.push_back({target, target});
            return true;
        }
        for (int i = 0; i < 100; ++i) {
            file.setFileName(target + QStringLiteral(".~%1").arg(i));
            if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                m_files.push_back({file.fileName(), target});
                return true;
            }
        }
        return false;
    }

    // Renames every temporary file onto its target, in archive order; the first target that fails is set.
    bool commit(QString &failed) {
        // The ones put in place leave the list at the end (erasing one by one from the front was quadratic).
        size_t done = 0;
        for (; done < m_files.size(); ++done) {
            const Staged &s = m_files[done];
            if (s.temp != s.target && std::rename(QFile::encodeName(s.temp).constData(), QFile::encodeName(s.target).constData()) != 0) {
                failed = s.target;
                break;
            }
        }
        m_files.erase(m_files.begin(), m_files.begin() + qsizetype(done));
        return m_files.empty();
    }

private:
    struct Staged {
        QString temp, target;
    };
    std::vector<Staged> m_files;
};

} // namespace doza

#pragma once
// The desktop trash (the home trash of the freedesktop rules) for many files at a time. QFile::moveToTrash
// reads the mount table and looks for a free name afresh for each file; a batch finds the trash folder,
// its device and the names it holds once, then moves each file with one info file and one rename.
#include <QSet>
#include <QString>
#include <functional>
#include <sys/types.h>

namespace doza {

class TrashBatch {
public:
    // Finds the home trash, making its folders when missing (private to the user, as the rules ask).
    TrashBatch();

    // False when the home trash cannot be used; every move then fails.
    bool ready() const { return m_ready; }

    // Moves a file or folder into the trash with its .trashinfo (original path, date of deletion). An entry on
    // another file system goes the way of QFile::moveToTrash (the trash of its own volume). False when it could
    // not be moved: the entry is then where it was.
    bool moveToTrash(const QString &path);
    // Puts a copy of a file into the trash as a deletion would put the file, the file itself staying where it is:
    // what the trash keeps of a file that is emptied in place. False when no copy could be made (none is left).
    bool copyToTrash(const QString &path);

private:
    QString freeName(const QString &name);
    // Writes the .trashinfo of the entry and lets `place` put it at its name in the trash.
    bool putInTrash(const QString &source, const std::function<bool(const QByteArray &target)> &place);

    QString m_files, m_info;
    dev_t m_device = 0;
    QSet<QString> m_taken;
    bool m_ready = false;
};

} // namespace doza

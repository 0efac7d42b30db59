#pragma once
// A file that shows under its name only when whole: it is written as an unnamed file in the target's folder
// (O_TMPFILE) where the file system has them, else under a temporary name beside the target ("<target>.~N").
// commit() puts it at the target, replacing an older file in one step. Without a commit nothing stays: a killed
// process leaves no unnamed file behind, and a temporary name is removed by discard() and the destructor.
#include <QFile>
#include <QString>

namespace doza {

class AtomicFile {
public:
    explicit AtomicFile(const QString &target);
    ~AtomicFile();
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    // Opens the new file for reading and writing; false when none can be made in the folder.
    bool open();
    // The open file (positioned where the last read or write left it).
    QFile &file() { return m_file; }
    // Flushes the bytes to the medium and puts the file at the target; false (and nothing changed) on failure.
    bool commit();
    void discard();

private:
    QString m_target;
    QString m_temp; // the temporary name, when the file is not unnamed
    QFile m_file;
    int m_fd = -1;
};

} // namespace doza

#pragma once
// A file-system failure that a procedure passes on to its caller, with the VB run-time error number
// (53 file not found, 70 permission denied, 75 path/file access error).
#include <QString>

#include <stdexcept>

namespace doza {

struct FsError : std::runtime_error {
    FsError(int number, const QString &description, const QString &path = QString())
        : std::runtime_error(description.toStdString()), number(number), description(description), path(path) {}
    int number;
    QString description;
    QString path;
};

} // namespace doza

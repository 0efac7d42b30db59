#include "platform/fs/FsPath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace doza {

QString NativeSeparators(const QString &path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString ResolvePath(const QString &path)
{
    if (path.isEmpty())
        return path;
    const QString p = NativeSeparators(path);
    if (QFileInfo::exists(p))
        return p;

    const bool absolute = p.startsWith(QLatin1Char('/'));
    const QStringList parts = p.split(QLatin1Char('/'));
    QString current = absolute ? QStringLiteral("/") : QString();
    bool onDisk = true;
    for (int i = absolute ? 1 : 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        QString next = part;
        if (onDisk && !part.isEmpty() && part != QLatin1String(".") && part != QLatin1String("..")) {
            const QString candidate = current + part;
            if (!QFileInfo::exists(candidate)) {
                QDir dir(current.isEmpty() ? QStringLiteral(".") : current);
                const QStringList entries =
                    dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                bool found = false;
                for (const QString &e : entries) {
                    if (e.compare(part, Qt::CaseInsensitive) == 0) {
                        next = e;
                        found = true;
                        break;
                    }
                }
                onDisk = found;
            }
        }
        current += next;
        if (i + 1 < parts.size())
            current += QLatin1Char('/');
    }
    return current;
}

} // namespace doza

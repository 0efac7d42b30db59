#include "platform/fs/DirList.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "platform/fs/FileAttr.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbLike.h"

namespace doza {

namespace {

// Wildcards become Like tokens; everything else is literal.
QString toLike(const QString &pattern) {
    QString out;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?'))
            out += c;
        else
            out += VbLikeEscape(QString(c));
    }
    return out;
}

bool plainMatch(const QString &name, const QString &pattern) {
    return VbLike(name, toLike(pattern), Qt::CaseInsensitive);
}

} // namespace

bool WildcardMatch(const QString &name, const QString &pattern) {
    if (plainMatch(name, pattern))
        return true;
    if (name.contains(QLatin1Char('.')))
        return false;
    if (pattern.endsWith(QLatin1String(".*")))
        return plainMatch(name, pattern.chopped(2));
    if (pattern.endsWith(QLatin1Char('.')))
        return plainMatch(name, pattern.chopped(1));
    return false;
}

QStringList DirEntries(const QString &pattern, int attributes) {
    if (pattern.isEmpty())
        return {};
    const QString p = NativeSeparators(pattern);
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    QString folder = slash < 0 ? QStringLiteral(".") : p.left(slash + 1);
    QString namePattern = p.mid(slash + 1);
    if (namePattern.isEmpty())
        namePattern = QStringLiteral("*");

    const QString resolved = ResolvePath(folder);
    QDir dir(resolved);
    if (!QFileInfo(resolved).isDir())
        return {};

    QStringList out;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &fi : entries) {
        const QString name = fi.fileName();
        if (fi.isDir() && !(attributes & vbDirectory))
            continue;
        if (name.startsWith(QLatin1Char('.')) && !(attributes & vbHidden))
            continue;
        if (WildcardMatch(name, namePattern))
            out << name;
    }
    std::sort(out.begin(), out.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return out;
}

} // namespace doza

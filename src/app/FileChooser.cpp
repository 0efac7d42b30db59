/*
 * Turns a folder and its patterns into a sorted list of names, and the names picked from it into
 * one string of full paths.
 */
#include "app/FileChooser.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace doza {

QStringList ChooserMatchingFiles(const QString &folder, const QString &patterns) {
    QStringList filters;
    for (const QString &p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        filters << p.trimmed();
    if (filters.isEmpty())
        filters << QStringLiteral("*");
    // "*.*" also matches names without a dot, as the file lists always did.
    for (QString &f : filters) {
        if (f == QLatin1String("*.*"))
            f = QStringLiteral("*");
    }
    QDir dir(folder);
    dir.setNameFilters(filters);
    dir.setFilter(QDir::Files | QDir::Hidden);
    QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
    // The directory is read unsorted, so this sort alone sets the order; names differing only in
    // letter case compare equal.
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

QString ChooserFolderPrefix(const QString &folder) {
    // An empty folder stays empty, since a separator alone would turn a bare name into a path from
    // the root.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || QDir(folder).isRoot())
        return folder;
    return folder + QLatin1Char('/');
}

// Folder "/d" with names a and b gives "/d/a|/d/b"; no names give an empty string.
QString ChooserJoinChoice(const QString &folder, const QStringList &names) {
    const QString prefix = ChooserFolderPrefix(folder);
    QStringList full;
    for (const QString &n : names)
        full << prefix + n;
    return full.join(QLatin1Char('|'));
}

} // namespace doza

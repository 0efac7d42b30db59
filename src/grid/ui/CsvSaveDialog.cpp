/*
 * Returns a callable that can outlive its owner widget, since the guarded pointer turns null when
 * the owner is destroyed.
 */
#include "grid/ui/CsvSaveDialog.h"

#include <QPointer>
#include <QWidget>

#include "controls/FileDialogs.h"

namespace doza {

CsvSaveDialog CsvSaveDialogOf(QWidget *owner) {
    QPointer<QWidget> guard(owner);
    return [guard](const QString &filter, const QString &proposedPath) {
        // Without a separator cut is -1, so the folder stays empty and mid(0) gives the whole
        // proposal as the name.
        const qsizetype cut = std::max(proposedPath.lastIndexOf(u'/'), proposedPath.lastIndexOf(u'\\'));
        QString folder = cut >= 0 ? proposedPath.left(cut) : QString();
        QString title;
        QString pairs = filter;
        pairs.replace(u'|', QChar(0));
        return SaveFileDialog(guard.data(), pairs, folder, title, proposedPath.mid(cut + 1), false);
    };
}

} // namespace doza

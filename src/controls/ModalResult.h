#pragma once
// A modal screen's Disp returns what the user chose once its dialog has ended. A form made with
// Qt::WA_DeleteOnClose frees itself inside QDialog::exec(), so nothing of it may be read after exec(): here
// the dialog is kept until the result is read, then freed as exec() would have freed it. A dialog freed
// meanwhile by someone else (unloaded, its window closed) gives the result it had when it opened.
#include <QDialog>
#include <QPointer>

namespace doza {

template <class Read> auto ExecAndRead(QDialog *dialog, Read read) -> decltype(read()) {
    auto result = read();
    const bool freeAfter = dialog->testAttribute(Qt::WA_DeleteOnClose);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    const QPointer<QDialog> alive(dialog);
    dialog->exec();
    if (!alive)
        return result;
    result = read();
    if (freeAfter)
        delete dialog;
    return result;
}

} // namespace doza

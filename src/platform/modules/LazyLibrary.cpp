/*
 * Opens libraries with dlopen on demand and looks symbols up in them, one stored handle per
 * library name, with a mutex held over the whole lookup.
 */
#include "platform/modules/LazyLibrary.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QtGlobal>
#include <dlfcn.h>
#include <stdexcept>

namespace doza {

void *LazyLibraryFunction(const char *library, const char *symbol) {
    static QMutex mutex;
    static QHash<QByteArray, void *> handles; // kept open for the whole run
    QMutexLocker lock(&mutex);
    // A reference into the hash, so the opened handle is stored by the assignment below. It ends
    // with the remove in the failure branch and must not be used after it.
    void *&handle = handles[QByteArray(library)];
    // RTLD_NOW makes an unresolved symbol fail here, where it can be reported, instead of in the
    // middle of a later call.
    if (!handle)
        handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        handles.remove(QByteArray(library));
        throw std::runtime_error(QStringLiteral("ライブラリ %1 を読み込めません。インストールを確かめてください。\n%2")
                                     .arg(QString::fromUtf8(library), QString::fromLocal8Bit(dlerror()))
                                     .toStdString());
    }
    void *fn = dlsym(handle, symbol);
    if (!fn)
        throw std::runtime_error(QStringLiteral("ライブラリ %1 に %2 がありません。インストールを確かめてください。")
                                     .arg(QString::fromUtf8(library), QString::fromUtf8(symbol))
                                     .toStdString());
    return fn;
}

} // namespace doza

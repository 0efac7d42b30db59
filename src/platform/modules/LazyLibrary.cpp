#include "platform/modules/LazyLibrary.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QtGlobal>
#include <dlfcn.h>

namespace doza {

void *LazyLibraryFunction(const char *library, const char *symbol) {
    static QMutex mutex;
    static QHash<QByteArray, void *> handles; // kept open for the whole run
    QMutexLocker lock(&mutex);
    void *&handle = handles[QByteArray(library)];
    if (!handle)
        handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        qFatal("%s could not be loaded: %s", library, dlerror());
    void *fn = dlsym(handle, symbol);
    if (!fn)
        qFatal("%s has no %s", library, symbol);
    return fn;
}

} // namespace doza

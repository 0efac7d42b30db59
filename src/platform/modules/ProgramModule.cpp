#include "platform/modules/ProgramModule.h"

#include <QByteArray>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <cstdio>

namespace doza {

QString ProgramModuleFolder() {
    // Not the program folder of the settings (tests point that elsewhere): the modules ship with the executable.
    static const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return folder;
}

QFunctionPointer ProgramModuleFunction(const char *name, const char *symbol) {
    static QMutex mutex;
    static QHash<QByteArray, QLibrary *> modules; // kept loaded for the whole run
    QMutexLocker lock(&mutex);
    QLibrary *&module = modules[QByteArray(name)];
    if (!module) {
        module = new QLibrary(ProgramModuleFolder() + QStringLiteral("/lib") + QString::fromLatin1(name) +
                              QStringLiteral(".so"));
        if (!module->load())
            std::fprintf(stderr, "%s\n", qPrintable(module->errorString()));
    }
    return module->isLoaded() ? module->resolve(symbol) : nullptr;
}

} // namespace doza

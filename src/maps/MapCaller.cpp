/*
 * Keeps one table of adapter factories by form name for the whole program. Each lookup runs the
 * factory again, so the factory itself can answer with nothing, and registering a name twice
 * replaces the earlier factory.
 */
#include "maps/MapCaller.h"

#include <QHash>

namespace doza {

namespace {

// The table is created on first use, so a registration during static initialization finds it
// ready.
QHash<QString, MapCallerFactory> &factories() {
    static QHash<QString, MapCallerFactory> table;
    return table;
}

} // namespace

void RegisterMapCaller(const QString &formName, MapCallerFactory factory) {
    factories().insert(formName, std::move(factory));
}

std::unique_ptr<MapCaller> FindMapCaller(const QString &formName) {
    const auto it = factories().constFind(formName);
    if (it == factories().constEnd() || !*it)
        return nullptr;
    return (*it)();
}

void ResetMapCallers() {
    factories().clear();
}

} // namespace doza

/*
 * Loads Qt's Japanese texts and hooks them into the running application.
 */
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace doza {

QTranslator *InstallQtTranslations(QCoreApplication &app) {
    auto *translator = new QTranslator(&app);
    // Loading comes first; if either step fails, the translator is deleted at once rather than
    // kept by its parent.
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace doza

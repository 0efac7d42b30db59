#pragma once
// Qt's own Japanese texts (qtbase_ja.qm of the Qt translations folder), so that the standard dialogs and
// buttons (file choosers, OK/キャンセル) speak the program's language.
class QCoreApplication;
class QTranslator;

namespace doza {

// Installs the translator on the application; null when the translations are not installed.
QTranslator *InstallQtTranslations(QCoreApplication &app);

} // namespace doza

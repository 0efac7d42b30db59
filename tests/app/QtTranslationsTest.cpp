/*
 * Installs the application's Japanese Qt translations, compares the Cancel caption of a dialog
 * button box while they are active, then takes them out and checks that a new box shows a
 * different caption. The test skips itself when Qt's translations folder has no qtbase_ja.qm.
 */
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

#include "app/QtTranslations.h"

namespace doza {
namespace {

TEST(QtTranslationsTest, StandardButtonsSpeakJapaneseWhenQtsTranslationsAreInstalled) {
    const QString qm = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm");
    if (!QFileInfo::exists(qm))
        GTEST_SKIP() << "no " << qm.toStdString();
    QTranslator *translator = InstallQtTranslations(*QCoreApplication::instance());
    ASSERT_NE(translator, nullptr);
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Read before the translator is removed and deleted, so both later checks compare against a
    // plain copy of the text.
    const QString cancel = box.button(QDialogButtonBox::Cancel)->text();
    QCoreApplication::removeTranslator(translator);
    delete translator;
    EXPECT_EQ(cancel, QString::fromUtf8("キャンセル"));
    // Removed again, the other tests see Qt's own texts.
    QDialogButtonBox after(QDialogButtonBox::Cancel);
    EXPECT_NE(after.button(QDialogButtonBox::Cancel)->text(), cancel);
}

} // namespace
} // namespace doza

/*
 * These tests pin down how SecretStore turns text into protected values and back, using a key kept
 * in a file beside the settings. Protecting text creates the key when there is none, while
 * unprotecting works only with the key that made the value and otherwise returns nothing.
 */
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "platform/net/SecretStore.h"
#include "platform/registry/SettingsStore.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class SecretStore : public test::TestEnv {};

} // namespace

TEST_F(SecretStore, RoundTripsUnderAnOwnerOnlyKeyAndHidesTheText) {
    EXPECT_FALSE(QFileInfo::exists(SecretKeyFile()));
    const QString secret = QStringLiteral("pass word＆秘密");
    const auto a = ProtectText(secret);
    const auto b = ProtectText(secret);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(IsProtectedText(*a));
    EXPECT_FALSE(a->contains(QStringLiteral("pass")));
    EXPECT_NE(*a, *b); // a fresh nonce each time
    EXPECT_EQ(UnprotectText(*a), secret);
    EXPECT_EQ(UnprotectText(*b), secret);
    // Empty text must come back as a value that is empty, which differs from the no-value result
    // of a failure.
    EXPECT_EQ(UnprotectText(*ProtectText(QString())), QString());

    QFileInfo key(SecretKeyFile());
    EXPECT_EQ(key.absolutePath(), QFileInfo(SettingsStoreFile()).absolutePath());
    EXPECT_EQ(key.size(), 32);
    // Qt also reports the current user's rights in the User bits, so they are masked off; any
    // group or other bit left over fails the comparison.
    EXPECT_EQ(key.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(SecretStore, ValuesThatCannotBeMadeReadableGiveNothing) {
    const QString good = *ProtectText(QStringLiteral("secret"));
    QString flipped = good;
    // Swapping A and B keeps the character within the Base64 alphabet, so the value is altered but
    // still decodes.
    flipped[10] = flipped[10] == u'A' ? u'B' : u'A';
    EXPECT_FALSE(UnprotectText(flipped));                         // damaged
    EXPECT_FALSE(UnprotectText(good.left(good.size() - 4)));      // cut
    EXPECT_FALSE(UnprotectText(QStringLiteral("enc1:!!notb64"))); // not Base64
    EXPECT_FALSE(UnprotectText(QStringLiteral("secret")));        // clear text is not a protected value
    EXPECT_FALSE(IsProtectedText(QStringLiteral("secret")));

    // Another user's key (or a settings file copied without its key).
    QFile::remove(SecretKeyFile());
    EXPECT_FALSE(UnprotectText(good));
    EXPECT_FALSE(QFileInfo::exists(SecretKeyFile())) << "reading never makes a key";
    // This creates a new key, so the next check meets a wrong key rather than a missing one.
    ASSERT_TRUE(ProtectText(QStringLiteral("x")));
    EXPECT_FALSE(UnprotectText(good));
}

TEST_F(SecretStore, AKeyFileOfTheWrongSizeIsNeitherUsedNorReplaced) {
    QFile f(SecretKeyFile());
    // QFile does not create parent directories, so the folder must exist before the five-byte key
    // is written.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(f).absolutePath()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("short");
    f.close();
    EXPECT_FALSE(ProtectText(QStringLiteral("secret")));
    EXPECT_EQ(QFileInfo(SecretKeyFile()).size(), 5);
}

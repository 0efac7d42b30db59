#pragma once
// A temporary program folder with the shipped resources, and the contexts reset around each test.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

#include "common/Context.h"

namespace doza::test {

// Copies a folder with everything in it (hidden files too) to a new place; files already there are kept. Plain
// copies that are not synced to the disk: a test's inputs need not survive a power cut, and syncing hundreds of
// files per test is most of a short test's time.
void CopyTree(const QString &from, const QString &to);

// Points HOME at the folder, lets the XDG folders follow it (so the desktop trash is
// home/.local/share/Trash) and makes it the current folder; the previous ones come back on destruction.
// Whatever a run writes to the user's folders or relative to the current folder stays inside.
class UserFolders {
public:
    explicit UserFolders(const QString &home);
    ~UserFolders();
    UserFolders(const UserFolders &) = delete;
    UserFolders &operator=(const UserFolders &) = delete;

    QString home() const { return m_home; }
    QString trash() const { return m_home + QStringLiteral("/.local/share/Trash"); }

private:
    QString m_home;
    QString m_oldCwd;
    std::vector<std::pair<const char *, std::optional<QByteArray>>> m_oldVars;
};

class TestEnv : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Program folder of the test (the executable's folder stand-in).
    QString programFolder() const { return m_dir.path(); }
    // A path inside the program folder.
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    // Writes raw bytes to a file under the program folder, creating folders.
    void writeFile(const QString &relative, const QByteArray &bytes) const;
    QByteArray readFile(const QString &relative) const;

    // The test's home folder, also the current folder; it starts empty (no .local/share yet).
    QString homeFolder() const { return m_user->home(); }
    // The desktop trash and the names of what went into it.
    QString trashFolder() const { return m_user->trash(); }
    QStringList trashedNames() const;

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_homeDir;
    std::optional<UserFolders> m_user;
};

} // namespace doza::test

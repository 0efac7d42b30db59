#pragma once
// A temporary program folder with the shipped resources, and the contexts reset around each test.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/Context.h"

namespace doza::test {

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

private:
    QTemporaryDir m_dir;
};

} // namespace doza::test

#include "support/BuiltKihon.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "storage/KihonTemplates.h"

namespace doza::test {

namespace {

void copyTree(const QString &from, const QString &to) {
    QDir().mkpath(to);
    for (const QFileInfo &fi : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (fi.isDir())
            copyTree(fi.filePath(), to + "/" + fi.fileName());
        else
            QFile::copy(fi.filePath(), to + "/" + fi.fileName());
    }
}

} // namespace

QString BuiltKihonRoot() {
    static QTemporaryDir root;
    static const bool built = BuildKihonTemplates(root.path());
    EXPECT_TRUE(built);
    return root.path();
}

void CopyBuiltKihon(const QString &programFolder) {
    copyTree(BuiltKihonRoot() + "/Kihon", programFolder + "/Kihon");
}

} // namespace doza::test

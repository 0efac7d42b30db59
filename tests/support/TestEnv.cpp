#include "support/TestEnv.h"

#include <QFile>

#include "platform/registry/SettingsStore.h"
#include "settings/SettingsRecord.h"
#include "common/CaseDbLocation.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "appraisal/FactorItemArrays.h"
#include "cases/CaseTableNames.h"

namespace doza::test {

namespace {
void copyTree(const QString &from, const QString &to)
{
    QDir src(from);
    QDir().mkpath(to);
    for (const QFileInfo &fi : src.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (fi.isDir())
            copyTree(fi.filePath(), to + "/" + fi.fileName());
        else
            QFile::copy(fi.filePath(), to + "/" + fi.fileName());
    }
}
} // namespace

void TestEnv::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    ResetContexts();
    ResetSettings();
    ResetDbArrays();
    ResetCaseStore();
    ResetTitleInfo();
    ResetFactorItems();
    ResetCaseTables();
    copyTree(QStringLiteral(DOZA_RESOURCES_DIR), m_dir.path());
    SetAppPath(m_dir.path());
    // Files deleted "to the trash" by a test land in its own folder. The folder must exist: without it Qt
    // makes "files" and "info" in the current directory.
    QDir().mkpath(m_dir.filePath(QStringLiteral("xdg-data")));
    qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("xdg-data")).toLocal8Bit());
    // The trash must exist: else the files go to a trash in the current folder.
    QDir().mkpath(m_dir.filePath(QStringLiteral("xdg-data/Trash")));
    // Per-user settings of a test stay inside its temporary folder.
    SetSettingsStoreFolder(m_dir.filePath(QStringLiteral("user-config")));
}

void TestEnv::TearDown()
{
    SetSettingsStoreFolder(QString());
    ResetContexts();
}

void TestEnv::writeFile(const QString &relative, const QByteArray &bytes) const
{
    const QString p = path(relative);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray TestEnv::readFile(const QString &relative) const
{
    QFile f(path(relative));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace doza::test

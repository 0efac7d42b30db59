/*
 * Gives each test a throwaway program folder and home folder and clears the process-wide state
 * that tests share. SetUp checks both temporary folders, redirects the environment, resets the
 * stores, and only then copies the resources and points the program at the copy. TearDown drops
 * what the test installed and puts the environment back last. A fixture that overrides either one
 * must call the base version, SetUp before its own settings.
 */
#include "support/TestEnv.h"

#include <QFile>

#include <filesystem>

#include "factors/FactorItemArrays.h"
#include "appraisal/tables/ComparisonTableStore.h"
#include "factors/FactorItemSet.h"
#include "cases/CaseCardSession.h"
#include "cases/CaseMasterCommon.h"
#include "shell/AppContext.h"
#include "cases/direct/RentDiffTable.h"
#include "cases/rental/YieldTable.h"
#include "cases/CaseTableNames.h"
#include "cases/select/CaseSelection.h"
#include "common/CaseDbLocation.h"
#include "common/RecordHelpers.h"
#include "cases/convert/ConvertDialogs.h"
#include "cases/datalist/DataListState.h"
#include "cases/points/PointCard.h"
#include "common/TitleInfo.h"
#include "lots/RegisterStore.h"
#include "platform/db/Database.h"
#include "platform/registry/SettingsStore.h"
#include "settings/DefaultInfo.h"
#include "settings/unifiedcodes/UniCodeLists.h"
#include "common/SettingsRecord.h"

namespace doza::test {

namespace {

// HOME and the XDG folders that follow it when unset.
const char *const kUserFolderVars[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"};

} // namespace

void CopyTree(const QString &from, const QString &to) {
    namespace fs = std::filesystem;
    // With an error code passed in, the copy reports failure here instead of throwing, so the
    // message can name the source folder.
    std::error_code error;
    fs::copy(fs::path(QFile::encodeName(from).toStdString()), fs::path(QFile::encodeName(to).toStdString()),
             fs::copy_options::recursive | fs::copy_options::skip_existing, error);
    ASSERT_FALSE(error) << "copying " << from.toStdString() << ": " << error.message();
}

// The current folder is read in the initialiser list, before the body changes it.
UserFolders::UserFolders(const QString &home) : m_home(home), m_oldCwd(QDir::currentPath()) {
    for (const char *name : kUserFolderVars) {
        // An empty optional marks a variable that was not set, which differs from one set to an
        // empty value; the destructor needs that to choose between setting and unsetting.
        m_oldVars.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        qunsetenv(name);
    }
    qputenv("HOME", QFile::encodeName(home));
    QDir::setCurrent(home);
}

UserFolders::~UserFolders() {
    // Leaves the temporary home first, so it is no longer the current folder when its
    // QTemporaryDir removes it.
    QDir::setCurrent(m_oldCwd);
    for (const auto &[name, value] : m_oldVars) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
}

void TestEnv::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    ASSERT_TRUE(m_homeDir.isValid());
    // Must follow the validity check, as HOME and the current folder move to this path at once.
    m_user.emplace(m_homeDir.path());
    ResetContexts();
    ResetAppContext();
    ResetSettingsContexts();
    ResetRegisterEntry();
    ResetCardSessions();
    ResetSettings();
    ResetDbArrays();
    ResetCaseStore();
    ResetTitleInfo();
    ResetFactorItems();
    ResetCaseTables();
    ResetCaseSelect();
    ResetHjnStore();
    ResetYouinItemSets();
    gszUniCodePath().clear();
    gszPubCodePath().clear();
    CopyTree(QStringLiteral(DOZA_RESOURCES_DIR), m_dir.path());
    SetAppPath(m_dir.path());
    // Per-user settings of a test stay inside its temporary folder.
    SetSettingsStoreFolder(m_dir.filePath(QStringLiteral("user-config")));
}

void TestEnv::TearDown() {
    KeepDatabasesOpenIn(QString()); // the work file a test opened is closed with its folder
    SetSettingsStoreFolder(QString());
    ResetContexts();
    ResetSettingsContexts();
    ResetRegisterEntry();
    ResetCardSessions();
    ResetCaseMasterContext();
    // Dialogs a registration installed stay out of the next test.
    SetYieldPicker({});
    // An empty function replaces the test's callback, which might refer to objects that end with
    // the test.
    SetRentDiffTableOpener({});
    ResetConvertDialogs();
    ResetDataList();
    ResetPointMasterCard();
    m_user.reset();
}

// Hidden entries count too, sorted by name; the list is empty while no trash folder exists.
QStringList TestEnv::trashedNames() const {
    return QDir(trashFolder() + QStringLiteral("/files"))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

void TestEnv::writeFile(const QString &relative, const QByteArray &bytes) const {
    const QString p = path(relative);
    // Writing "a/b.txt" first creates "a", since QFile creates no folders.
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A file that cannot be opened and an empty file both give empty bytes.
QByteArray TestEnv::readFile(const QString &relative) const {
    QFile f(path(relative));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace doza::test

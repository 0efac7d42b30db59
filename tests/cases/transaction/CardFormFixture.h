#pragma once
// A work folder for tests of the transaction card's screen: data folder, work file 1, the path of the card's
// case database, and every screen unloaded afterwards.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "controls/FormHelpers.h"
#include "common/SettingsRecord.h"
#include "storage/TransactionCaseDb.h"
#include "support/TestEnv.h"

namespace doza::test {

class CardFormFixture : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetSettings();
        ResetMenuContext();
        folders().gszDataPath = path("Data");
        folders().giJireiStoreMode = 3;
        workFile().glFileNo = 1;
        dbPath = JireiDB_Path("T01.MDB");
    }
    void TearDown() override {
        UnloadAllForms();
        QCoreApplication::processEvents();
        ResetFormFactories();
        ResetScreenKeys();
        TestEnv::TearDown();
    }
    void makeDb() {
        QDir().mkpath(QFileInfo(dbPath).path());
        Database db;
        Create_TorihikiDB("SI_T01", dbPath, db);
    }

    QString dbPath;
};

} // namespace doza::test

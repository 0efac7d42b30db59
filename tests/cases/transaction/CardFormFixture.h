#pragma once
// A work folder for tests of the transaction card's screen: data folder, work file 1, the path of the card's
// case database, and every screen unloaded afterwards.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "cases/CaseCardStore.h"
#include "cases/TransactionCard.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/SettingsRecord.h"
#include "controls/FormHelpers.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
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

    // The transaction case as stored (an empty card when it is not), and whether it is stored.
    CardBuffer stored(const CaseKey &key) {
        CardBuffer card;
        WithOpenDatabase(dbPath, [&](Database &db) {
            if (CaseExists(db, TransactionCardKind(), key))
                ReadCaseCard(db, TransactionCardKind(), key, card);
        });
        return card;
    }
    bool exists(const CaseKey &key) {
        bool found = false;
        WithOpenDatabase(dbPath, [&](Database &db) { found = CaseExists(db, TransactionCardKind(), key); });
        return found;
    }

    QString dbPath;
};

} // namespace doza::test

#pragma once
// Work file 1 of 東町 (LotTestEnv) with the built-in settings, and the municipality's register to fill.
#include "platform/db/Database.h"
#include "settings/SettingsRecord.h"
#include "storage/RegisterDb.h"
#include "support/LotTestEnv.h"

namespace doza::test {

class RegisterTestEnv : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        ResetSettings();
    }
    void TearDown() override {
        ResetSettings();
        LotTestEnv::TearDown();
    }
    // An empty register of the municipality, open for the test to fill.
    Database makeRegister() {
        Database db;
        CreateDb_H(1, RegisterDbPath(7), db, RegisterDbFileName(7), true);
        return Database::OpenDatabase(RegisterDbPath(7));
    }
};

} // namespace doza::test

#pragma once
// A work file (number 1) of the municipality 7 東町 with its folder made, and a register database to fill.
#include <QStringList>

#include "common/Context.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "settings/SettingsRecord.h"
#include "storage/RegisterDb.h"
#include "support/TestEnv.h"

namespace doza::test {

class LotTestEnv : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetSettings();
        folders().gszDataPath = path("data");
        workFile().glFileNo = 1;
        QDir().mkpath(LotWorkFolder());
        titleInfo().gdShikuNo = 7;
        titleInfo().gszCityName = QStringLiteral("東町");
    }
    void TearDown() override {
        ResetSettings();
        TestEnv::TearDown();
    }
    // An empty register of the municipality, open for the test to fill.
    Database makeRegister() {
        Database db;
        CreateDb_H(1, RegisterDbPath(7), db, RegisterDbFileName(7), true);
        return Database::OpenDatabase(RegisterDbPath(7));
    }
};

} // namespace doza::test

#pragma once
// What the tests of a card's pick lists share: fresh settings, their contexts and card sessions, the case master
// and unified code folders in the test's folder, and the coded lines the lists give.
#include <QString>

#include "cases/CaseCardSession.h"
#include "common/Context.h"
#include "common/SettingsRecord.h"
#include "settings/DefaultInfo.h"
#include "storage/MasterLookups.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

namespace doza::test {

class CardPickListsFixture : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetSettings();
        ResetSettingsContexts();
        ResetCardSessions();
        folders().gszCaseMasterPath = path("MASTER");
        folders().gszUnifiedCodePath = path("CODE");
    }
    void TearDown() override {
        ResetCardSessions();
        TestEnv::TearDown();
    }
    // A coded line as the lists give it: the name cut to the width, two tabs and the code in five characters.
    static QString line(const char *name, int width, double code) {
        return PickListCut(U(name), width) + QStringLiteral("\t\t") + PickListCodeColumn(code);
    }
};

} // namespace doza::test

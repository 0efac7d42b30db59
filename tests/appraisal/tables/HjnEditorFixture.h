#pragma once
// A work folder for the comparison-table editor: SI_HJN.MDB goes into <tmp>/work; the store's state and
// the current key are reset around each test, beeps are silenced.
#include <QDir>

#include "appraisal/tables/ComparisonTableStore.h"
#include "common/Context.h"
#include "settings/ChoiceMasters.h"
#include "support/TestEnv.h"

namespace doza::test {

class HjnEditorFixture : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetHjnStore();
        workFile().gszWorkPath = path(QStringLiteral("work"));
        QDir().mkpath(workFile().gszWorkPath);
        m_beep = SetBeepHandler([] {});
    }
    void TearDown() override {
        SetBeepHandler(m_beep);
        pickList().hjnKey = {};
        ResetHjnStore();
        TestEnv::TearDown();
    }
    QString hjnFile() const { return workFile().gszWorkPath + QStringLiteral("/SI_HJN.MDB"); }

private:
    BeepHandler m_beep;
};

} // namespace doza::test

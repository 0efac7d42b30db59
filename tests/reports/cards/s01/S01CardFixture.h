#pragma once
// The direct-method card tests: the check-chain work folder with the case database of the store mode 3, pages
// recorded instead of printed and no skipped step left from an earlier test.
#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "chain/CheckChainFixture.h"
#include "common/Context.h"
#include "common/SettingsRecord.h"
#include "common/StepLog.h"
#include "reports/cards/CardPrintFixture.h"
#include "storage/IncomeCaseDbs.h"

namespace doza::test {

// The direct-method card showing the key.
inline CardBuffer ShownS01Card(const QString &k1, double k2) {
    CardBuffer c;
    directCardSession().kind().clear(c);
    c.setText(QStringLiteral("ImT_S01_1"), 0, k1);
    c.setNumber(QStringLiteral("ImN_S01_1"), 0, k2);
    return c;
}

inline void CreateS01(long, const QString &path, Database &db) {
    Create_ShuekiDB("SI_S01", path, db);
}

class S01CardFixture : public CheckChainFixture {
protected:
    void SetUp() override {
        CheckChainFixture::SetUp();
        folders().giJireiStoreMode = 3;
        gtSettings().SummaryStyleNo = 6;
        ClearSkippedSteps();
        StartRecordingPages();
    }
    void TearDown() override {
        StopRecordingPages();
        ClearSkippedSteps();
        CheckChainFixture::TearDown();
    }
};

} // namespace doza::test

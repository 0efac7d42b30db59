#pragma once
// What the data output screen tests share: the screen's output question answered by the test (the modes it
// was asked in are kept), and the sites of a work file of municipality 7 in prefecture 13.
#include <QDir>
#include <QList>
#include <gtest/gtest.h>

#include "lots/LotFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/output/ui/FrmExcelOut.h"
#include "storage/CatalogueDbs.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/LotTreeDbs.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"

namespace doza::test {

class DataOutputFixture : public LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        previousAsker = FrmExcelOut::SetOutputAsker([this](QObject *, int mode) {
            askedModes << mode;
            return answer;
        });
    }
    void TearDown() override {
        delete form;
        FrmExcelOut::SetOutputAsker(previousAsker);
        LotFixture::TearDown();
    }

    // The title row written by titleInsert; parents B (position 1) and A (position 2), child A-1; A's register
    // row; empty SI_00, SI_06, SI_07 and SI_09.
    void makeSites(const QString &titleInsert) {
        Database db;
        CreateDb_SI_01(1, LotFilePath("SI_01.MDB"), db);
        ASSERT_TRUE(DB_Open(db, LotFilePath("SI_01.MDB")));
        db.Execute(titleInsert);
        DB_Close(db);
        CreateDb_SI_00(1, LotFilePath("SI_00.MDB"), db);
        CreateDb_SI_06(1, LotFilePath("SI_06.MDB"), db);
        CreateDb_SI_07(1, LotFilePath("SI_07.MDB"), db);
        CreateDb_SI_09(1, LotFilePath("SI_09.MDB"), db);
        CreateRegister(1, RegisterDbPath(7), db);
        put("SI_04.MDB", CreateDb_SI_04, lot("A"), {{"親", 1}, {"位置", 2}});
        put("SI_04.MDB", CreateDb_SI_04, lot("B", 3), {{"親", 1}, {"位置", 1}});
        put("SI_04.MDB", CreateDb_SI_04, lot("A", 1), {{"親", 0}, {"位置", 3}});
        put(RegisterDbFileName(7), CreateRegister, lot("A"), {{"所在地番", "一丁目1番"}, {"地積", 165.5}});
    }

    // Writes the listed grid through the output button into the folder as appraiser 1234; the completion
    // message (containing doneMessage) is answered so that the folder is not opened.
    void writeOutput(const QString &folder, const char *doneMessage) {
        QDir().mkpath(folder);
        answer = {1, "1234", folder};
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, QString::fromUtf8(doneMessage));
        form->SSCommand1[1]->click();
        ASSERT_TRUE(boxes.allAnswered());
    }

    FrmExcelOut *form = nullptr;
    DataOutputAnswer answer;
    QList<int> askedModes;
    DataOutputAsker previousAsker;
};

} // namespace doza::test

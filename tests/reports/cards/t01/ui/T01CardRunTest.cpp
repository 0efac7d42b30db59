// The transaction card print from its dialog through the real drawers: complete cases from the case data list on
// one A3 sheet each and on A4 pages, no step passed over, and the municipality master that the location text
// reads gaining its print column on the way.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/db/Database.h"
#include "reports/cards/t01/T01SheetFixture.h"
#include "reports/cards/t01/ui/Qv_SI_T01_P01.h"
#include "storage/MasterDbs.h"

namespace doza::test {
namespace {

class T01CardRunTest : public T01SheetFixture {
protected:
    void SetUp() override {
        T01SheetFixture::SetUp();
        folders().gszCaseMasterPath = path("MST");
        QDir().mkpath(path("MST"));
        Database db;
        Create_MasterDB(5, 20, master(), db);
        ASSERT_TRUE(DB_Open(db, master()));
        db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (1, 101, '中央区')"));
        DB_Close(db);
        // completeCase: 県 13, 市区町村 101, location "T1-6".
        form.setObjectName(U("KAN_JireiIchiran"));
        auto *view = new SpreadWidget(&form);
        view->setObjectName(U("vaSpread1"));
        const std::vector<CaseKey> keys{{U("中央"), 7}, {U("中央"), 8}};
        for (const CaseKey &k : keys) {
            CardBuffer c = completeCase();
            c.setText(U("ImT_T01_1"), 0, k.kanri1);
            c.setNumber(U("ImN_T01_1"), 0, k.kanri2);
            addCase(transactionCardSession(), k, c);
        }
        fillList(*view->grid(), keys, {true, true});
    }
    QString master() const { return path("MST/MST_003_13.MDB"); }
    bool masterHasPrintColumn() {
        Database db;
        if (!DB_Open(db, master()))
            return false;
        const bool has = db.GetTableDef(U("マスタ")).field(U("印刷内容")) != nullptr;
        DB_Close(db);
        return has;
    }
    // Prints the ticked cases with the card (the ○ style) and the position map on the paper option.
    std::vector<ReportPage> print(int paper) {
        Qv_SI_T01_P01 dialog(&form);
        dialog.SSCheck[1]->setChecked(true); // the municipality's print text before the location
        dialog.SSCheck[13]->setChecked(true);
        dialog.SSOption1[0]->click();
        dialog.SSOption2[0]->click();
        dialog.SSOptPaperSize[size_t(paper)]->click();
        dialog.CSCmdBtn1[0]->click();
        return TakeRecordedPages();
    }
    QWidget form;
};

TEST_F(T01CardRunTest, CompleteCasesPrintWholeOnOneSheetAndOnA4) {
    std::vector<ReportPage> pages = print(2);
    ASSERT_EQ(pageForms(pages), QStringList(2, U("QvCrd_T1_1_A3M_2027REA.crf")));
    for (const ReportPage &p : pages) {
        EXPECT_EQ(FieldText(p, U("T2_整理番号1")), U("中央"));
        EXPECT_EQ(p.form().orientation, 2);
    }
    EXPECT_EQ(loaded.size(), 2u);
    ExpectNoSkippedSteps();
    // The first read of the master added its print column; an empty one leaves the location as it is.
    EXPECT_TRUE(masterHasPrintColumn());
    EXPECT_EQ(FieldText(pages[0], U("T_所在及び地番")).left(4), U("T1-6"));

    Database db;
    ASSERT_TRUE(DB_Open(db, master()));
    db.Execute(U("UPDATE マスタ SET 印刷内容 = '東京都中央区' WHERE コード = 101"));
    DB_Close(db);
    ClearSkippedSteps();
    pages = print(0);
    ASSERT_EQ(pages.size(), 4u); // per case the card, then the map
    EXPECT_EQ(pageForms(pages)[0], pageForms(pages)[2]);
    EXPECT_NE(pageForms(pages)[0], pageForms(pages)[1]);
    EXPECT_TRUE(FieldText(pages[0], U("T_所在及び地番")).startsWith(U("東京都中央区T1-6")));
    EXPECT_EQ(FieldText(pages[1], U("T2_整理番号1")), U("中央"));
    ExpectNoSkippedSteps();
}

} // namespace
} // namespace doza::test

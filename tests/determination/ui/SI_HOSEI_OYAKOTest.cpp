#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "approach/ApproachScreen.h"
#include "approach/CorrectionGrid.h"
#include "determination/ui/SI_HOSEI_OYAKO.h"
#include "lots/LotFixture.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"

namespace doza::test {

namespace {

class SI_HOSEI_OYAKOTest : public LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        gtSettings().GroupEvaluation = 1;
        gtSettings().AdoptedTableName = "標準";
        addParent(P, 1);
        addChild(C, P, 1);
        put(RegisterDbFileName(7), CreateRegister, P, {{"用途区分", "住宅"}});
        cell("SI_05.MDB", CreateDb_SI_05, P, 13, 40, 4.0); // case c against the parent
        cell("SI_14.MDB", CreateDb_SI_14, C, 5, 40, -2.0); // the child at 位置 1
        LayOutFactorGrid(grid);
    }
    void cell(const QString &file, const Create &create, const LotKey &k, int col, int row, double v) {
        const QString p = LotFilePath(file);
        Database db;
        create(1, p, db);
        db = Database::OpenDatabase(p);
        QVariantList values = k.Values();
        values << 2.0 << double(col) << double(row) << v;
        db.Execute(
            "INSERT INTO サブテーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, №, 列, "
            "行, 値) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            values);
        db.Close();
    }
    const LotKey P = lot("P"), C = lot("P", 1);
    GridModel grid;
};

TEST_F(SI_HOSEI_OYAKOTest, ShowsTheDerivationOfTheRowAndCase) {
    SI_HOSEI_OYAKO dialog;
    EXPECT_FALSE(dialog.CancelButton->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.OKButton->text(), "閉じる");
    dialog.Fill(grid, C, 12, 40);
    EXPECT_EQ(dialog.sourceCaption->text(), "親子格差一覧");
    EXPECT_EQ(dialog.imText1->text(), grid.GetText(1, 40));
    EXPECT_EQ(dialog.ImNumber1[0]->text(), "-2");
    EXPECT_EQ(dialog.ImNumber1[1]->text(), "4");
    EXPECT_EQ(dialog.ImNumber1[2]->text(), "6");

    dialog.Fill(grid, P, 12, 40); // a parent lot: the dialog stays empty
    EXPECT_EQ(dialog.imText1->text(), QString());
    EXPECT_EQ(dialog.ImNumber1[2]->text(), QString());
}

} // namespace

} // namespace doza::test

// The pick lists of the direct-method, rental, land-development and published-point condition grids, and the
// list of point numbers.
#include <gtest/gtest.h>

#include <QDir>

#include "cases/conditions/ConditionRows.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// Points the master and code folders at the test's own directory. The tests put no master there,
// so a pick request is checked by the path and settings it carries, not by a list read from a
// file.
class KindPicksTest : public test::TestEnv {
protected:
    void SetUp() override {
        // The base goes first, so that the folders assigned below are the ones that stand during
        // the test.
        TestEnv::SetUp();
        folders().gszCaseMasterPath = path(QStringLiteral("MST"));
        folders().gszUnifiedCodePath = path(QStringLiteral("CODE"));
    }
};

TEST_F(KindPicksTest, CellsOfferTheirLists) {
    // One cell and the request expected for it. The defaults cover the commonest request, so a row
    // spells out a colour, `fromCases` or a prefecture only where it differs.
    struct Case {
        const char16_t *kind;
        int col, row;
        const char16_t *rowFive; // direct method: the site class in column 2 of row 5
        const char16_t *file;    // null: no list
        int mode = 0, width = 0;
        QRgb colour = kPickTeal;
        bool fromCases = false;
        double prefecture = 0;
    };
    // The same row can lead to different masters. In row 6 of 直接法 the site class decides: 標準地
    // gives MST_003_13 with mode 8, 基準地 the same file with mode 9, and 一般 gives MST_009 with mode
    // 6. Columns matter too: in 賃貸, column 5 of row 10 has a list, while column 3 of row 11 has
    // none.
    const Case cases[] = {
        {u"直接法", 2, 1, nullptr, u"MST/MST_002.MDB", 21, 8, kPickTeal, true},
        {u"直接法", 5, 3, nullptr, u"MST/MST_003_13.MDB", 22, 20, kPickTeal, true, 13},
        {u"直接法", 3, 6, u"標準地", u"MST/MST_003_13.MDB", 8, 20},
        {u"直接法", 2, 6, u"基準地", u"MST/MST_003_13.MDB", 9, 20},
        {u"直接法", 4, 6, u"一般", u"MST/MST_009.MDB", 6, 20, kPickNavy},
        {u"直接法", 2, 8, nullptr, u"MST/MST_008.MDB", 6, 24, kPickNavy},
        {u"直接法", 2, 9, nullptr, u"CODE/CODE_041.MDB", 4, 18},
        {u"直接法", 2, 10, nullptr, u"CODE/CODE_017.MDB", 4, 6},
        {u"直接法", 2, 11, nullptr, nullptr},
        {u"直接法", 3, 1, nullptr, nullptr},
        {u"賃貸", 5, 10, nullptr, u"CODE/CODE_101.MDB", 3, 10},
        {u"賃貸", 3, 11, nullptr, nullptr}, // the floor number
        {u"賃貸", 6, 12, nullptr, nullptr},
        {u"賃貸", 2, 19, nullptr, u"CODE/CODE_007.MDB", 4, 4},
        {u"賃貸", 3, 20, nullptr, u"MST/MST_066.MDB", 6, 16, kPickNavy},
        {u"賃貸", 2, 24, nullptr, u"CODE/CODE_006.MDB", 4, 6},
        {u"賃貸", 2, 25, nullptr, u"MST/MST_022.MDB", 122, 20, kPickNavy, true},
        {u"賃貸", 2, 26, nullptr, u"MST/MST_023.MDB", 123, 20, kPickNavy, true},
        {u"賃貸", 2, 28, nullptr, nullptr},
        {u"造成", 2, 5, nullptr, u"MST/MST_014.MDB", 6, 60, kPickNavy},
        {u"造成", 2, 9, nullptr, u"CODE/CODE_106.MDB", 3, 20},
        {u"造成", 2, 25, nullptr, u"CODE/CODE_041.MDB", 3, 18},
        {u"造成", 5, 27, nullptr, u"CODE/CODE_018.MDB", 4, 6},
        {u"造成", 2, 6, nullptr, nullptr},
        // The points' municipalities come from the point database.
        {u"公示地", 3, 3, nullptr, u"MST/MST_003_13.MDB", 24, 20, kPickTeal, true, 13},
        {u"基準地", 2, 7, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << QString::fromUtf16(c.kind).toStdString() << " " << c.col << "," << c.row);
        const ConditionKind &k = *ConditionKindByName(U(c.kind));
        GridModel g;
        LayOutKindGrid(g, k);
        // Each case runs with prefecture 13, the source of "_13" in the file names. The request's
        // own `prefecture` is a separate matter: it is 13 for the municipality lists, but stays 0
        // for the site numbers, although they use the same file.
        g.SetText(2, 1, QStringLiteral("13"));
        if (c.rowFive)
            g.SetText(2, 5, U(c.rowFive));
        const std::optional<PickRequest> r = ConditionPickList(k, g, c.col, c.row);
        // A cell without a list must give an empty optional; the loop moves on before anything
        // dereferences it.
        if (!c.file) {
            EXPECT_FALSE(r);
            continue;
        }
        // A missing request ends the whole test here, so the cases after it are not run.
        ASSERT_TRUE(r);
        // Both sides are normalised, so a doubled separator where folder and file name are joined
        // makes no difference.
        EXPECT_EQ(QDir::cleanPath(r->masterPath), QDir::cleanPath(path(U(c.file))));
        EXPECT_EQ(r->mode, c.mode);
        EXPECT_EQ(r->width, c.width);
        EXPECT_EQ(r->colour, c.colour);
        EXPECT_EQ(r->fromCases, c.fromCases);
        EXPECT_EQ(r->prefecture, c.prefecture);
        // None of these lists is read from a field of the cases; the point numbers tested further
        // down are the ones that name a field.
        EXPECT_TRUE(r->caseField.isEmpty());
    }
}

TEST_F(KindPicksTest, SiteNumbersNeedASiteClass) {
    const ConditionKind &k = *ConditionKindByName(U(u"直接法"));
    GridModel g;
    LayOutKindGrid(g, k);
    MsgBoxResponder boxes;
    // Queues the answer to the one message box expected, together with the text it must show.
    boxes.answer(vbOK, U(u"宅地区分（標準地,基準地,一般）を選択して下さい！"));
    // With row 5 still empty there is no telling which master applies, so the user gets a warning
    // and no request is made.
    EXPECT_FALSE(ConditionPickList(k, g, 2, 6));
    // Asserted, not just expected, because the next line reads the first call.
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].buttons, vbExclamation);
    // Without a prefecture the masters of prefecture 00 are named.
    g.SetText(2, 5, U(u"標準地"));
    // An empty prefecture cell is written as two digits, "00", both for the site numbers and for
    // the municipalities.
    EXPECT_TRUE(ConditionPickList(k, g, 2, 6)->masterPath.endsWith(QStringLiteral("MST_003_00.MDB")));
    EXPECT_TRUE(ConditionPickList(k, g, 2, 2)->masterPath.endsWith(QStringLiteral("MST_003_00.MDB")));
}

TEST_F(KindPicksTest, PointNumbersListEachNumberOnce) {
    const ConditionKind &k = *ConditionKindByName(U(u"基準地"));
    GridModel g;
    LayOutKindGrid(g, k);
    // Column 4 of row 4 belongs to the point number. Its request carries the field 番号, whose
    // values CaseFieldValues lists.
    const std::optional<PickRequest> r = ConditionPickList(k, g, 4, 4);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->caseField, U(u"番号"));
    EXPECT_EQ(r->width, 20);
    // The blanks behind the number must stay: the picked text goes into the cell unchanged.
    EXPECT_EQ(PickedCellValue(k, 4, 4, U(u"千代田5-1      "), 20), U(u"千代田5-1      "));

    // The list itself: each number once, ascending; a missing file lists nothing.
    const QString file = path(QStringLiteral("K02.MDB"));
    // Called before the file is created, to show that this gives an empty list and no error.
    EXPECT_EQ(CaseFieldValues(file, U(u"主テーブル"), U(u"番号")), QStringList());
    {
        Database db = Database::CreateDatabase(file);
        db.Execute(QStringLiteral("CREATE TABLE 主テーブル (番号№ DOUBLE, 番号 TEXT(20))"));
        // b-2 goes in twice and ahead of a-1, so the expected a-1, b-2 proves both the sorting and
        // the removal of duplicates.
        for (const char16_t *n : {u"b-2", u"a-1", u"b-2"})
            db.Execute(QStringLiteral("INSERT INTO 主テーブル (番号№, 番号) VALUES (1, ?)"), {U(n)});
        db.Close();
    }
    EXPECT_EQ(CaseFieldValues(file, U(u"主テーブル"), U(u"番号")), (QStringList{U(u"a-1"), U(u"b-2")}));
}

} // namespace

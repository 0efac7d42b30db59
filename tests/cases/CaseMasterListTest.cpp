// The case list beside the income and development cards, filled by the data list's last search mode.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <tuple>

#include "cases/CaseMasterCommon.h"
#include "cases/CaseTableNames.h"
#include "cases/DevelopmentCard.h"
#include "cases/DirectCard.h"
#include "cases/RentalCard.h"
#include "cases/select/SelectFixture.h"
#include "common/CaseDbLocation.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CostApproachDb.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/RentalCaseDb.h"
#include "support/CardCaseList.h"

namespace doza {
namespace {

// What the shown columns of a card's list say of case B-1 after its header fields are set.
struct ShownRowCase {
    const char *kind;
    const char *header; // sets the header fields of B-1
    QStringList cells;  // the shown cells of B-1's row, columns 2 on
};

class CaseMasterListTest : public test::SelectFixture {
protected:
    // Cases and B-1 of the kind; the lot L1 of the register adopts B-1 through its approach file,
    // the lot L9, which the register does not hold, adopts A-2.
    void prepare(const QString &kindName, const CardKind &kind, const QString &approachFile, const char *kanri,
                 const char *number, void (*makeApproach)(long, const QString &, Database &)) {
        path = JireiDB_Path(kindName == u"直接法" ? QStringLiteral("S01.MDB") : QStringLiteral("Z01.MDB"));
        QDir().mkpath(QFileInfo(path).path());
        {
            Database db;
            if (kindName == u"直接法")
                Create_ShuekiDB(QStringLiteral("SI_S01"), path, db);
            else
                Create_ZouseiDB(QStringLiteral("SI_Z01"), 0, path, db);
        }
        for (const CaseKey &key : {CaseKey{U("A"), 1}, CaseKey{U("A"), 2}, CaseKey{U("B"), 1}}) {
            CardBuffer card;
            kind.clear(card);
            ASSERT_EQ(SaveCaseCard(path, kind, key, card), CaseSaveResult::Saved);
        }
        makeRegister({"L1"});
        {
            Database db;
            makeApproach(1, work(approachFile), db);
        }
        WithOpenDatabase(work(approachFile), [&](Database &d) {
            const QString sql = U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, ") +
                                U(kanri) + U(", ") + U(number) + U(") VALUES (12, '東町', ?, 0, 0, ?, ?)");
            d.Execute(sql, {U("L1"), U("B"), 1});
            d.Execute(sql, {U("L9"), U("A"), 2});
        });
    }
    // Rental cases and B-1; the lot L1 of the register adopts the direct-method case D-1, whose first
    // rental slot holds B-1; the lot L9, which the register does not hold, adopts D-2, which holds A-2.
    void prepareRental() {
        path = JireiDB_Path(QStringLiteral("S05.MDB"));
        QDir().mkpath(QFileInfo(path).path());
        {
            Database db;
            Create_ChintaiDB(QStringLiteral("SI_S05"), 0, path, db);
        }
        for (const CaseKey &key : {CaseKey{U("A"), 1}, CaseKey{U("A"), 2}, CaseKey{U("B"), 1}}) {
            CardBuffer card;
            ClearRentalCard(card);
            ASSERT_EQ(SaveCaseCard(path, RentalCardKind(), key, card), CaseSaveResult::Saved);
        }
        makeRegister({"L1"});
        const QString direct = JireiDB_Path(QStringLiteral("S01.MDB"));
        {
            Database db;
            Create_ShuekiDB(QStringLiteral("SI_S01"), direct, db);
            CreateDb_SI_06(1, work(U("SI_06.MDB")), db);
        }
        WithOpenDatabase(direct, [](Database &d) {
            for (const auto &[number, rental, rentalNo] : {std::tuple{1, "B", 1}, std::tuple{2, "A", 2}}) {
                d.Execute(U("INSERT INTO 直接法１ (管理１, 管理２, ㎡管理番号１) VALUES ('D', ?, ?)"), {number, U(rental)});
                d.Execute(U("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('D', ?, 2, 0, ?)"),
                          {number, rentalNo});
            }
        });
        WithOpenDatabase(work(U("SI_06.MDB")), [](Database &d) {
            const QString sql = U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, "
                                  "標準宅地番号２, 直管理, 直番号) VALUES (12, '東町', ?, 0, 0, 'D', ?)");
            d.Execute(sql, {U("L1"), 1});
            d.Execute(sql, {U("L9"), 2});
        });
    }
    QStringList listed(const QString &kindName, const QString &mode) {
        GridModel conditions, grid;
        SetupCaseList(kindName, grid);
        EXPECT_TRUE(FillCaseList(kindName, path, mode, QString(), conditions, grid));
        QStringList keys;
        for (int row = 1; row <= grid.MaxRows(); ++row) {
            const CaseKey k = CaseListRowKey(grid, row);
            keys << k.kanri1 + u'-' + QString::number(k.kanri2);
        }
        return keys;
    }
    void expectShownRow(const ShownRowCase &k) {
        WithOpenDatabase(path, [&](Database &d) {
            d.Execute(U(k.header));
            const QString table = Jirei_TableName(U(k.kind), 2);
            for (const auto &[item, value] : {std::pair{4, 5}, std::pair{5, 3}})
                d.Execute(U("UPDATE ") + table + U(" SET 値 = ? WHERE 管理１ = 'B' AND 管理２ = 1 AND 頁番号 = 1 AND 値番号 = ?"),
                          {value, item});
        });
        for (const char *mode : {"0", "1", "2", "7"}) {
            SCOPED_TRACE(mode);
            GridModel conditions, grid;
            SetupCaseList(U(k.kind), grid);
            ASSERT_TRUE(FillCaseList(U(k.kind), path, U(mode), QString(), conditions, grid));
            const int row = FindCaseListRow(grid, {U("B"), 1});
            ASSERT_GT(row, 0);
            EXPECT_EQ(test::ShownListCells(grid, row), k.cells);
        }
    }
    QString path;
};

// The lists beside the direct-method, rental and development cards are the data list's, narrowed: every column
// locked, the key column 16 characters wide and only the leading columns shown.
TEST_F(CaseMasterListTest, TheCardListsAreTheDataListsLeadingColumns) {
    const struct {
        const char *kind;
        int columns;
        QStringList shown;
        std::vector<double> widths;
    } kinds[] = {
        {"直接法", 31, {U("管　理"), U("番号"), U("事例区分"), U("区分"), U("宅地"), U("番号1"), U("番号2")},
         {16, 6, 4, 5, 10, 5, 5}},
        {"賃貸", 47, {U("管　理"), U("番号"), U("事例区分"), U("事　例"), U("番号"), U("評価員名")},
         {16, 6, 4, 16, 6, 4}},
        {"造成", 32, {U("管　理"), U("番号"), U("事例区分"), U("事　例"), U("番号"), U("評価員名")},
         {16, 6, 4, 16, 6, 4}},
    };
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.kind);
        GridModel grid;
        SetupCaseList(U(k.kind), grid);
        ASSERT_EQ(grid.MaxCols(), k.columns);
        EXPECT_EQ(grid.MaxRows(), 0);
        grid.SetMaxRows(2); // the rows a search adds are locked too
        std::vector<double> widths;
        for (int c = 1; c <= grid.MaxCols(); ++c) {
            EXPECT_TRUE(grid.Lock(c, 2)) << c;
            if (!grid.ColHidden(c)) {
                EXPECT_EQ(c, int(widths.size()) + 2) << "only columns from 2 on, side by side";
                widths.push_back(grid.ColWidth(c));
            }
        }
        EXPECT_EQ(test::ShownListCells(grid, 0), k.shown);
        EXPECT_EQ(widths, k.widths);
    }
}

// Every search of the card writes its rows as the data list does, into the columns the list shows: the lot class
// and lot number of a direct-method case, the secrecy mark, case number and appraiser of a development case.
TEST_F(CaseMasterListTest, EverySearchWritesTheDirectMethodRowAsTheDataListDoes) {
    prepare(U("直接法"), DirectCardKind(), U("SI_06.MDB"), "直管理", "直番号", CreateDb_SI_06);
    expectShownRow({"直接法", "UPDATE 直接法１ SET 宅地区分 = 1, 宅地番号 = '中央', 評価員 = '山田' WHERE 管理１ = 'B'",
                    {U("B"), U("1"), QString(), U("標準地"), U("中央"), U("5"), U("3")}});
}

TEST_F(CaseMasterListTest, EverySearchWritesTheRentalRowAsTheDataListDoes) {
    prepareRental();
    expectShownRow({"賃貸", "UPDATE 賃貸事例１ SET 事例区分公開 = 1, 事例番号 = 'R7', 評価員 = '佐藤' WHERE 管理１ = 'B'",
                    {U("B"), U("1"), U("Ｑ"), U("R7"), U("5"), U("佐藤")}});
}

TEST_F(CaseMasterListTest, EverySearchWritesTheDevelopmentRowAsTheDataListDoes) {
    prepare(U("造成"), DevelopmentCardKind(), U("SI_07.MDB"), "管理", "番号", CreateDb_SI_07);
    expectShownRow({"造成", "UPDATE 造成１ SET 事例区分公開 = 9, 事例番号 = 'J7', 評価員 = '山田' WHERE 管理１ = 'B'",
                    {U("B"), U("1"), U("秘"), U("J7"), U("5"), U("山田")}});
}

// A mode these cards do not search in (the duplicate listings, an empty or unknown one) leaves the list as it was;
// the land type is searched for development cases only.
TEST_F(CaseMasterListTest, AModeTheCardDoesNotSearchInLeavesTheList) {
    prepare(U("直接法"), DirectCardKind(), U("SI_06.MDB"), "直管理", "直番号", CreateDb_SI_06);
    GridModel conditions, grid;
    SetupCaseList(U("直接法"), grid);
    ASSERT_TRUE(FillCaseList(U("直接法"), path, U("0"), U("A"), conditions, grid));
    ASSERT_EQ(grid.MaxRows(), 2);
    MsgBoxResponder boxes;
    for (const char *mode : {"", "3", "4", "5", "6", "9", "01"}) {
        SCOPED_TRACE(mode);
        EXPECT_TRUE(FillCaseList(U("直接法"), path, U(mode), QString(), conditions, grid));
        EXPECT_EQ(grid.MaxRows(), 2);
    }
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(CaseMasterListTest, TheAdoptedCasesModeListsOnlyWhatTheLotsOfTheRegisterAdopt) {
    prepare(U("直接法"), DirectCardKind(), U("SI_06.MDB"), "直管理", "直番号", CreateDb_SI_06);
    EXPECT_EQ(listed(U("直接法"), U("7")), QStringList{U("B-1")});
    EXPECT_EQ(listed(U("直接法"), U("0")), (QStringList{U("A-1"), U("A-2"), U("B-1")}));
}

// The rental card's own modes: the land type, the cases sharing a location (what the data list's call-up of them
// leaves), the cases adopted through the direct-method cases of the lots; the duplicate listings the kind does
// not offer, and an empty or unknown mode, leave the list as it was.
TEST_F(CaseMasterListTest, TheRentalCardListsByLandTypeSharedLocationAndAdoption) {
    prepareRental();
    WithOpenDatabase(path, [](Database &d) {
        d.Execute(U("UPDATE 賃貸事例１ SET 土地の種別 = '住宅地', 所在地番 = '一丁目' WHERE 管理２ = 1"));
        d.Execute(U("UPDATE 賃貸事例１ SET 所在地番 = '二丁目' WHERE 管理２ = 2"));
        const QString code = U("UPDATE 賃貸事例３ SET 値 = ? WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = 1 AND 値番号 = 12");
        d.Execute(code, {12, U("A"), 1}); // old
        d.Execute(code, {2, U("B"), 1});  // a code the kind takes
    });
    MsgBoxResponder boxes;
    EXPECT_EQ(listed(U("賃貸"), U("3")), QStringList{U("A-1")});
    EXPECT_EQ(listed(U("賃貸"), U("5")), (QStringList{U("A-1"), U("B-1")}));
    EXPECT_EQ(listed(U("賃貸"), U("7")), QStringList{U("B-1")});
    EXPECT_EQ(listed(U("賃貸"), U("1")), (QStringList{U("A-1"), U("A-2"), U("B-1")}));
    GridModel conditions, grid;
    SetupCaseList(U("賃貸"), grid);
    ASSERT_TRUE(FillCaseList(U("賃貸"), path, U("0"), U("A"), conditions, grid));
    ASSERT_EQ(grid.MaxRows(), 2);
    for (const char *mode : {"", "4", "6", "9", "01"}) {
        SCOPED_TRACE(mode);
        EXPECT_TRUE(FillCaseList(U("賃貸"), path, U(mode), QString(), conditions, grid));
        EXPECT_EQ(grid.MaxRows(), 2);
    }
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(CaseMasterListTest, TheDevelopmentCardListsTheCasesTheCostApproachAdopts) {
    prepare(U("造成"), DevelopmentCardKind(), U("SI_07.MDB"), "管理", "番号", CreateDb_SI_07);
    EXPECT_EQ(listed(U("造成"), U("7")), QStringList{U("B-1")});
}

// The land-type mode lists the cases whose 土地の種別 holds a code the kind cannot take (an old one, one
// for land without buildings); a case without the item, or with a code the kind takes, is left out.
TEST_F(CaseMasterListTest, TheLandTypeModeListsTheDevelopmentCasesWithAWrongLandType) {
    prepare(U("造成"), DevelopmentCardKind(), U("SI_07.MDB"), "管理", "番号", CreateDb_SI_07);
    CardBuffer card;
    ClearDevelopmentCard(card);
    ASSERT_EQ(SaveCaseCard(path, DevelopmentCardKind(), {U("C"), 1}, card), CaseSaveResult::Saved);
    WithOpenDatabase(path, [](Database &d) {
        d.Execute(U("UPDATE 造成１ SET 土地の種別 = '住宅地' WHERE 管理１ <> 'B'"));
        const QString code = U("UPDATE 造成３ SET 値 = ? WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = 1 AND 値番号 = 8");
        d.Execute(code, {12, U("A"), 1}); // old
        d.Execute(code, {41, U("A"), 2}); // land without buildings
        d.Execute(code, {2, U("C"), 1});  // a code the kind takes
    });
    MsgBoxResponder boxes;
    EXPECT_EQ(listed(U("造成"), U("3")), (QStringList{U("A-1"), U("A-2")}));
    EXPECT_TRUE(boxes.calls().empty());
}

// The adopted-cases mode over an approach file it cannot read: an empty list and a box that names the file.
void ExpectAdoptedUnreadNamed(const std::function<QStringList()> &list) {
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("採用事例の一覧を作れませんでした。次のファイルを読めませんでした：\n"));
    EXPECT_EQ(list(), QStringList{});
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_TRUE(boxes.calls()[0].prompt.contains(U("SI_06.MDB"))) << boxes.calls()[0].prompt.toStdString();
}

TEST_F(CaseMasterListTest, ADamagedApproachFileOfTheAdoptedCasesModeIsNamed) {
    prepare(U("直接法"), DirectCardKind(), U("SI_06.MDB"), "直管理", "直番号", CreateDb_SI_06);
    QFile f(work(U("SI_06.MDB")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(4096, 'x'));
    f.close();
    ExpectAdoptedUnreadNamed([&] { return listed(U("直接法"), U("7")); });
}

TEST_F(CaseMasterListTest, AnApproachTableTheAdoptedCasesModeCannotReadIsNamed) {
    prepare(U("直接法"), DirectCardKind(), U("SI_06.MDB"), "直管理", "直番号", CreateDb_SI_06);
    WithOpenDatabase(work(U("SI_06.MDB")), [](Database &d) { d.Execute(U("DROP TABLE 主テーブル")); });
    ExpectAdoptedUnreadNamed([&] { return listed(U("直接法"), U("7")); });
}

} // namespace
} // namespace doza

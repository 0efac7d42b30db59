/*
 * Checks the import of one lot from a register CSV into the municipality's register file. Each
 * import test writes a CSV from field positions, calls ImportKagakuLot with a municipality number
 * and a lot number, and reads the stored rows back through registerRow. Municipality and appraiser
 * names come from the title page that the fixture creates, the remaining values from the CSV
 * record. The tests also fix what counts as a record, what an existing lot keeps, and that a
 * failed save leaves no row behind.
 */
#include <gtest/gtest.h>

#include "handover/othersystems/kagaku/KagakuCsv.h"
#include "handover/othersystems/kagaku/KagakuFixture.h"
#include "storage/RegisterDb.h"

namespace doza::test {
namespace {

// The unit decides the factor: "1.2km" gives 1.2 × 1000 = 1200, while "m" or no unit leaves the
// number as it is. Case and surrounding blanks don't matter. The number ends at the first
// character that can't belong to it, so "1,200m" gives 1 and "約1km" gives 0. A blank name gives 0
// whatever the distance says.
TEST(KagakuDistanceTest, KilometresMetresAndBlankNames) {
    struct Case {
        const char *name, *distance;
        double metres;
    } cases[] = {
        {"駅", "1.2km", 1200}, {"駅", "1.5KM", 1500}, {"駅", "km", 0},    {"駅", " 2 Km ", 2000},
        {"駅", "850m", 850},   {"駅", "850M", 850},   {"駅", "850", 850}, {"駅", "1,200m", 1},
        {"", "1.2km", 0},      {" ", "850", 0},       {"駅", "約1km", 0}, {"駅", "", 0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(KagakuDistance(U(c.name), U(c.distance)), c.metres) << c.name << " " << c.distance;
}

class KagakuImportTest : public KagakuEnv {};

// A full record: every kind of conversion, a quoted comma, notes, and a raised standard lot.
KagakuValues fullRecord() {
    // Keys are field positions counted from 1; a position left out, such as 4 or 8, is written as
    // an empty field. Two distances are built to come out as 0: position 21 has "2km" but its name
    // at 20 is blank, and position 23 has a unit without a number.
    return {{1, U(" A1 ")},     {2, U("skip")},        {3, U("東町1番,2番")}, {5, U("東町1-2")}, {6, U("甲野")},
            {7, U("245.67㎡")}, {9, U("住宅地域")},    {10, U("6.5m")},       {12, U("舗装")},   {13, U("市道")},
            {14, U("普通")},    {15, U("街路の注記")}, {16, U("東駅")},       {17, U("1.5km")},  {18, U("「駅前」")},
            {19, U("300m")},    {20, U("")},           {21, U("2km")},        {22, U("商店街")}, {23, U("km")},
            {24, U("国道")},    {25, U("50")},         {37, U("")},           {38, U("有")},     {39, U("無")},
            {40, U("有")},      {41, U("なし")},       {42, U("学校")},       {44, U("平坦")},   {45, U("住宅")},
            {46, U("済")},      {48, U("市街化")},     {49, U("一住")},       {50, U("60%")},    {51, U("200")},
            {52, U("準防")},    {55, U("長方形")},     {56, U("15.5")},       {57, U("20")},     {58, U("高")},
            {59, U("1.5")},     {60, U("0")},          {61, U(" その他 ")},   {63, U("戸建")},   {64, U("300")},
            {65, U("台形")},    {66, U("12")},         {67, U("25")},         {68, U("等高")},   {69, U("0.3")},
            {70, U("0.2")},     {72, U("中間画地")},   {74, U("特記事項")},   {75, U("住宅")},   {76, U("戸建住宅")}};
}

TEST_F(KagakuImportTest, StoresEveryConvertedFieldUnderTheTitlePagesMunicipality) {
    // The heading and the empty line take no record number, so A1 is record 1, and that number is
    // what 整理番号 stores.
    const QString csv = writeCsv({KagakuHeading(), QString(), KagakuLine(fullRecord())});
    ASSERT_EQ(ImportKagakuLot(csv, 7, U("A1")), KagakuLotResult::Imported);

    const QVariantMap r = registerRow(key(U("A1")));
    ASSERT_FALSE(r.isEmpty());
    // Some values don't map one to one. Position 7 fills both 地積 and 標準規模, with ㎡ dropped. The
    // stop name loses its 「」. "高" at position 58 becomes difference class 2 plus side 1, while
    // "等高" at 68 becomes class 1 with side 0 and no side text. 対象最有効使用 comes from position 76, not
    // from 75.
    const std::pair<const char *, QVariant> expected[] = {
        {"市区町村№", 7.0},
        {"市区町村", U("東町")},
        {"標準宅地番号", U("A1")},
        {"略称", U("A1")},
        {"整理番号", 1.0},
        {"担当鑑定士№", 17.0},
        {"担当鑑定士", U("山田")},
        {"所在地番", U("東町1番,2番")},
        {"住居表示", U("東町1-2")},
        {"所有者名", U("甲野")},
        {"地積", 245.67},
        {"標準規模", 245.67},
        {"道路幅員", 6.5},
        {"最寄駅", U("東駅")},
        {"最寄駅ｍ", 1500.0},
        {"最寄バス停", U("駅前")},
        {"最寄バス停ｍ", 300.0},
        {"圏域中心ｍ", 0.0},
        {"商業中心ｍ", 0.0},
        {"幹線道路ｍ", 50.0},
        {"指定建ぺい率", 60.0},
        {"指定容積率", 200.0},
        {"標準間口", 15.5},
        {"標準その他１", U("その他")},
        {"標準高低差区分№", 2.0},
        {"標準高低差区分", U("高低差")},
        {"標準高低差１", 1.5},
        {"標準高低差２", 0.0},
        {"標準高低差№", 1.0},
        {"標準高低差", U("高")},
        {"対象規模", 300.0},
        {"対象形状", U("台形")},
        {"対象高低差区分№", 1.0},
        {"対象高低差区分", U("等高")},
        {"対象高低差１", 0.3},
        {"対象高低差２", 0.2},
        {"対象高低差№", 0.0},
        {"対象高低差", U("")},
        {"対象最有効使用", U("戸建住宅")},
    };
    for (const auto &[field, value] : expected)
        EXPECT_EQ(r.value(U(field)), value) << field;

    // Notes live in a second table of the same file, found with the same lot key.
    const QVariantMap s = registerRow(key(U("A1")), U("サブテーブル"));
    EXPECT_EQ(s.value(U("街路その他")), U("街路の注記"));
    EXPECT_EQ(s.value(U("交通その他")), U(""));
    EXPECT_EQ(s.value(U("標準その他")), U("その他"));
    EXPECT_EQ(s.value(U("対象その他特記")), U("特記事項"));
}

TEST_F(KagakuImportTest, HeadingsBlankAndShortLinesAreNoRecordsAndARepeatedNumberTakesTheFirst) {
    // The heading stands in the middle here, so skipping it can't depend on its being the first
    // line. Three fields are too few for a record, whereas the six unquoted fields of C3 are
    // enough.
    const QString csv = writeCsv({KagakuLine({{1, U("A1")}, {3, U("一番")}}), QStringLiteral("   "), KagakuHeading(),
                                  QStringLiteral("X,Y,Z"), KagakuLine({{1, U("B2")}, {3, U("二番")}}),
                                  KagakuLine({{1, U("B2")}, {3, U("別の二番")}}),
                                  // fewer fields than the file's width: the missing ones read empty
                                  KagakuLine({{1, U("C3")}, {3, U("三番")}, {6, U("乙")}}, 6, true)});
    std::vector<std::pair<int, QString>> seen;
    EXPECT_TRUE(ForEachKagakuRecord(csv, [&](int no, const QStringList &f) {
        seen.emplace_back(no, KagakuField(f, 1));
        return true;
    }));
    const std::vector<std::pair<int, QString>> records = {{1, U("A1")}, {2, U("B2")}, {3, U("B2")}, {4, U("C3")}};
    EXPECT_EQ(seen, records);

    ASSERT_EQ(ImportKagakuLot(csv, 7, U("B2")), KagakuLotResult::Imported);
    EXPECT_EQ(registerRow(key(U("B2"))).value(U("所在地番")), U("二番"));
    // Both B2 lines are counted, as records 2 and 3. The import takes the first, so its number is
    // 2 and its address 二番.
    EXPECT_EQ(registerRow(key(U("B2"))).value(U("整理番号")), 2.0);
    ASSERT_EQ(ImportKagakuLot(csv, 7, U("C3")), KagakuLotResult::Imported);
    EXPECT_EQ(registerRow(key(U("C3"))).value(U("所有者名")), U("乙"));
    EXPECT_EQ(registerRow(key(U("C3"))).value(U("対象最有効使用")), U(""));
}

TEST_F(KagakuImportTest, AnExistingLotKeepsWhatTheFileDoesNotName) {
    const LotKey a1 = key(U("A1"));
    // The lot is seeded before the import with values the CSV doesn't carry (用途区分), values it
    // replaces (地積) and values that only a known level class may replace (標準高低差).
    PutLotRow(U("SI_007_H.MDB"),
              [](long f, const QString &p, Database &db) { CreateDb_H(f, p, db, U("SI_007_H.MDB"), false); }, a1,
              {{U("用途区分"), U("住宅")}, {U("標準高低差区分№"), 9.0}, {U("標準高低差"), U("旧")}, {U("地積"), 1.0}});
    InsertRow(U("SI_007_H.MDB"), "サブテーブル", {{"街路その他", U("旧注記")}, {"対象その他", U("旧対象")}}, &a1);
    // An unknown level class and seven blank notes.
    const QString csv = writeCsv({KagakuLine({{1, U("A1")}, {7, U("100")}, {58, U("やや高")}, {59, U("3")}})});
    ASSERT_EQ(ImportKagakuLot(csv, 7, U("A1")), KagakuLotResult::Imported);
    const QVariantMap r = registerRow(key(U("A1")));
    EXPECT_EQ(r.value(U("用途区分")), U("住宅"));
    EXPECT_EQ(r.value(U("地積")), 100.0);
    EXPECT_EQ(r.value(U("標準高低差区分№")), 9.0);
    EXPECT_EQ(r.value(U("標準高低差")), U("旧"));
    // The class "やや高" isn't recognised, so the difference of 3 beside it isn't stored either; the
    // seeded row never had a value here.
    EXPECT_EQ(r.value(U("標準高低差１")), 0.0);
    const QVariantMap s = registerRow(key(U("A1")), U("サブテーブル"));
    // Blank notes in the CSV don't wipe notes already stored.
    EXPECT_EQ(s.value(U("街路その他")), U("旧注記"));
    EXPECT_EQ(s.value(U("対象その他")), U("旧対象"));

    // A new lot with blank notes gets no text row.
    const QString other = writeCsv({KagakuLine({{1, U("D4")}, {58, U("低")}})}, U("other.csv"));
    ASSERT_EQ(ImportKagakuLot(other, 7, U("D4")), KagakuLotResult::Imported);
    EXPECT_TRUE(registerRow(key(U("D4")), U("サブテーブル")).isEmpty());
    EXPECT_EQ(registerRow(key(U("D4"))).value(U("標準高低差№")), 2.0);
    EXPECT_EQ(registerRow(key(U("D4"))).value(U("標準高低差")), U("低"));
}

TEST_F(KagakuImportTest, NothingIsStoredWithoutMunicipalityOrRecordOrWhenTheSaveFails) {
    const QString csv = writeCsv({KagakuLine({{1, U("A1")}, {3, U("一番")}, {15, U("注記")}})});
    // A1 is in the file, so the municipality number alone decides this result. The next two calls
    // have a valid municipality and fail on the lot and on the file.
    EXPECT_EQ(ImportKagakuLot(csv, 0, U("A1")), KagakuLotResult::NoMunicipality);
    EXPECT_EQ(ImportKagakuLot(csv, 7, U("Z9")), KagakuLotResult::NotInFile);
    EXPECT_EQ(ImportKagakuLot(path(U("gone.csv")), 7, U("A1")), KagakuLotResult::NotInFile);
    // A refused import must not even create the register file, neither for municipality 7 nor for
    // the number 0.
    EXPECT_FALSE(FileExists(LotFilePath(U("SI_007_H.MDB"))));
    EXPECT_FALSE(FileExists(LotFilePath(U("SI_000_H.MDB"))));

    // A register without its text table: the text row fails after the register row was written, and the lot
    // stays as it was.
    {
        // The file is made and altered in its own scope and closed before the import opens it. The
        // CSV's note at position 15 matters: a lot with blank notes writes no text row and would
        // never reach the dropped table.
        Database db;
        CreateDb_H(1, LotFilePath(U("SI_007_H.MDB")), db, U("SI_007_H.MDB"), false);
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_007_H.MDB"))));
        db.Execute(QStringLiteral("DROP TABLE サブテーブル"));
        DB_Close(db);
    }
    EXPECT_ANY_THROW(ImportKagakuLot(csv, 7, U("A1")));
    EXPECT_TRUE(registerRow(key(U("A1"))).isEmpty());
}

} // namespace
} // namespace doza::test

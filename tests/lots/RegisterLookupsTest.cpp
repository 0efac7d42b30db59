/*
 * Checks the small services around the register: reading one field of a lot, choosing the area for
 * a calculation, renumbering 整理番号 and setting district captions. The lookups take a LotKey and
 * open the register themselves, except inside a LotTransaction, where they must share its
 * connection. Print style and area choice come from the global settings, so a test sets them
 * before the call.
 */
#include <gtest/gtest.h>

#include <map>

#include "common/TitleInfo.h"
#include "lots/LotTransaction.h"
#include "lots/RegisterLookups.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"
#include "storage/RegisterDb.h"
#include "support/LotTestEnv.h"

namespace doza {
namespace {

// The register of municipality 7 holds lots under two municipality names, which lets the tests see
// whether the name takes part in lookup and ordering.
class RegisterLookupsTest : public test::LotTestEnv {
protected:
    void SetUp() override {
        test::LotTestEnv::SetUp();
        Database db;
        // The register file must exist before add, which opens it by path.
        CreateDb_H(1, RegisterDbPath(7), db, "SI_007_H.MDB", false);
        // Inserted out of key order, with 整理番号 that key order will replace.
        add({7, "東町", "B", 1, 0}, 165.5, 150, 180, "住宅", 9);
        add({7, "東町", "A", 2, 0}, 200, 210, 220, "併用", 4);
        add({7, "西町", "A", 1, 0}, 90, 0, 0, "", 4); // another name in the same file
    }
    // Key values come first in the parameter list and fill the five key columns, so the order of
    // the SQL columns and of key.Values() must stay the same. The database object ends with the
    // call, leaving the file free for the next row.
    static void add(const LotKey &key, double area, double stdScale, double targetScale, const QString &yobi,
                    double seiri) {
        Database db = Database::OpenDatabase(RegisterDbPath(7));
        db.Execute("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, 地積, "
                   "標準規模, 対象規模, 予備文字, 整理番号) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   key.Values() + QVariantList{area, stdScale, targetScale, yobi, seiri});
    }
    // Maps municipality name plus lot name to 整理番号. The name is part of the map key because both
    // municipalities have a lot A.
    static std::map<QString, double> numbers() {
        Database db = Database::OpenDatabase(RegisterDbPath(7));
        Recordset rs =
            db.OpenRecordset("SELECT 市区町村, 標準宅地番号, 整理番号 FROM 主テーブル", RecordsetType::Snapshot);
        std::map<QString, double> m;
        for (; !rs.IsEOF(); rs.MoveNext())
            m[rs.Value(0).toString() + rs.Value(1).toString()] = rs.Value(2).toDouble();
        return m;
    }
};

TEST_F(RegisterLookupsTest, ReadOneFieldOfTheLotOrNothing) {
    const LotKey b{7, "東町", "B", 1, 0};
    // The second argument selects the field: 0 is 地積, 1 is 標準規模 and 2 is 対象規模. Any other selector,
    // tried here with 3, and an unknown lot both give 0.
    EXPECT_DOUBLE_EQ(GetLotScale(b, 0), 165.5);
    EXPECT_DOUBLE_EQ(GetLotScale(b, 1), 150);
    EXPECT_DOUBLE_EQ(GetLotScale(b, 2), 180);
    EXPECT_DOUBLE_EQ(GetLotScale(b, 3), 0);
    EXPECT_DOUBLE_EQ(GetLotScale({7, "東町", "Z", 1, 0}, 0), 0);
    EXPECT_DOUBLE_EQ(GetLotScale({8, "北町", "B", 1, 0}, 0), 0); // no register file: not created
    EXPECT_FALSE(QFile::exists(RegisterDbPath(8)));
    EXPECT_EQ(GetLotYobiMoji(b), "住宅");
    EXPECT_EQ(GetLotYobiMoji({7, "東町", "Z", 1, 0}), QString());
}

TEST_F(RegisterLookupsTest, AreaForCalcTakesTheWorkFilesMunicipalityAndTheStylesField) {
    // Style 5 takes 地積, 165.5. Either style 2 or an area choice of 1 switches to 対象規模, 180.
    const struct {
        qint16 style;
        qint16 valuationArea;
        double expected;
    } cases[] = {{5, 0, 165.5}, {2, 0, 180}, {5, 1, 180}};
    for (const auto &c : cases) {
        gtSettings().PrintStyleNo = c.style;
        gtSettings().ValuationAreaChoice = c.valuationArea;
        // The key starts with a foreign municipality on purpose: the call replaces number and name
        // in the caller's key and leaves the lot part alone.
        LotKey key{99, "他市", "B", 1, 0};
        EXPECT_DOUBLE_EQ(GetLotAreaForCalc(key), c.expected);
        EXPECT_EQ(key, (LotKey{7, "東町", "B", 1, 0}));
    }
}

TEST_F(RegisterLookupsTest, LookupInsideASaveReadsThroughTheSavesOpenRegister) {
    LotTransaction save;
    Database *db = save.Open(RegisterDbPath(7));
    ASSERT_NE(db, nullptr);
    // Not committed yet, so reading 77 instead of 165.5 is possible just through the connection
    // that made the change.
    db->Execute("UPDATE 主テーブル SET 地積 = 77 WHERE 標準宅地番号 = 'B'");
    EXPECT_DOUBLE_EQ(GetLotScale({7, "東町", "B", 1, 0}, 0), 77); // the register is held exclusively
    save.Commit();
}

TEST_F(RegisterLookupsTest, RenumbersEveryRowInKeyOrder) {
    // Empty inputs have municipality 0, which brings up the message and leaves B's 整理番号 at 9.
    RegisterRecord inputs;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "市区町村コードを入力してください！");
    RenumberSeiriBangou(inputs);
    EXPECT_EQ(numbers()[QStringLiteral("東町B")], 9);

    inputs.SetNumber(0, 7);
    boxes.answer(vbOK, "全部で、3番まで番号を設定しました。");
    RenumberSeiriBangou(inputs);
    EXPECT_EQ(MsgBoxIcon(boxes.calls().back().buttons), vbInformation);
    // Names sort by the Japanese collation (西 before 東).
    const std::map<QString, double> expected{{"西町A", 1}, {"東町A", 2}, {"東町B", 3}};
    EXPECT_EQ(numbers(), expected);

    Database db = Database::OpenDatabase(RegisterDbPath(7));
    // With no rows there is no last number, and the message is expected with nothing in its place.
    db.Execute("DELETE FROM 主テーブル");
    db.Close();
    boxes.answer(vbOK, "全部で、番まで番号を設定しました。");
    RenumberSeiriBangou(inputs);
    inputs.SetNumber(0, 8); // no register: nothing at all
    RenumberSeiriBangou(inputs);
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(RegisterLookupsTest, DistrictCaptionsUnderTheMiyazakiStyle) {
    // The captions a form starts with, by label index.
    const std::map<int, QString> designed{{24, "(11)"}, {25, "(12)"}, {26, "(13)"}, {27, "(14)"},
                                          {38, "(17)"}, {41, "["},    {42, "]"},    {43, "施設名"},
                                          {44, "(18)"}, {45, "(19)"}, {46, "(20)"}, {47, "再開発"}};
    // Starts from the designed captions and applies the ones the service reports, so a label it
    // does not touch keeps its text.
    auto captions = [&](qint16 style, const QString &district) {
        gtSettings().PrintStyleNo = style;
        std::map<int, QString> labels = designed;
        SetDistrictFactorCaptions(district, [&](int i, const QString &c) { labels[i] = c; });
        return labels;
    };
    const std::map<int, QString> blanked{{41, ""}, {42, ""}, {43, ""}, {46, ""}, {47, ""}};

    // Trailing blanks in the district name must not prevent the match.
    std::map<int, QString> shops = captions(1, "繁華  ");
    EXPECT_EQ(shops[26], "");
    EXPECT_EQ(shops[27], "");
    EXPECT_EQ(shops[38], "営業の種別");
    EXPECT_EQ(shops[45], "背後地（購買力）");
    std::map<int, QString> houses = captions(1, "併住");
    EXPECT_EQ(houses[44], "地　　勢");
    EXPECT_EQ(houses[26], "商店・学校等接近性");
    EXPECT_EQ(captions(1, "大工")[24], "幹線道路への接近性");

    // An unknown district blanks five labels and keeps the others as designed.
    std::map<int, QString> unknown = captions(1, "工業");
    for (const auto &[label, caption] : designed)
        EXPECT_EQ(unknown[label], blanked.count(label) ? QString() : caption) << label;
    // Outside style 1 the captions come out unchanged, even for a district that has its own set.
    EXPECT_EQ(captions(5, "繁華"), designed);
}

} // namespace
} // namespace doza

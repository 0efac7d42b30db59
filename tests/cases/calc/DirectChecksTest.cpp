#include <gtest/gtest.h>

#include "cases/calc/DirectChecks.h"
#include "common/SettingsRecord.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace direct_checks_test {

const QString kP1 = QStringLiteral("ImN_S01_1");
const QString kP2 = QStringLiteral("ImN_S01_2");
const QString kGrid = QStringLiteral("vaSpread_S01_3");
const CardAddress kAll{"ImTErrMsg", 3};
const CardAddress kFloors{"ImTErrMsg", 0};
const CardAddress kRentPanel{"SSPanel1_S01_2", 4};

// The standard-floor row the card's floor store would find.
int gStandardRow = 0;
int StandardRow(const CardBuffer &) {
    return gStandardRow;
}

struct Row {
    const char *kind;
    double low, high, area, rent;
};

class DirectChecksTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        gStandardRow = 0;
    }
    // A building of `above` floors and `below` basement floors on 500 ㎡ of building area.
    static CardBuffer Card(double above, double below, const std::vector<Row> &rows) {
        CardBuffer card;
        card.setNumber(kP1, 7, 500);
        card.setNumber(kP1, 10, above);
        card.setNumber(kP1, 11, below);
        double total = 0;
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            const Row &row = rows[i];
            card.setCell(kGrid, 2, i + 1, U(row.kind));
            card.setCell(kGrid, 3, i + 1, QString::number(row.low));
            card.setCell(kGrid, 4, i + 1, QString::number(row.high));
            card.setCell(kGrid, 6, i + 1, QString::number(row.area));
            card.setCell(kGrid, 10, i + 1, QString::number(row.rent));
            total += row.area;
        }
        card.setCell(kGrid, 6, 8, QString::number(total));
        return card;
    }
};

const char *const kFloorMismatch = "(確認) 想定建物の階層と総収益内訳の階層の整合性を確認してください！";

TEST_F(DirectChecksTest, StandardFloorMessages) {
    struct Case {
        double above, below, paid;
        int row;
        const char *message;
    } cases[] = {
        {5, 1, 3000, 0, ""}, // both set: undecidable, no message
        {0, 0, 3000, 0, "注意!(３)㎡当たりの月額支払賃料算出根拠の⑩標準地基準階の賃料にて「基準階」が未入力です！"},
        {5, 0, 3000, 0, "(確認) 基準階 5階が内訳に存在しません！"},
        {0, 1, 3000, 0, "(確認) 基準階 地下1階が内訳に存在しません！"},
        {5, 0, 3000, 2, "(確認) 基準階の月額支払賃料は 3,000 円/㎡ですが、内訳には 3,200 円/㎡と入力されています！"},
        {5, 0, 3200, 2, ""},
        {5, 0, 0, 2, ""},
    };
    for (const Case &c : cases) {
        CardBuffer card = Card(9, 1, {{"地下", 1, 1, 400, 2500}, {"", 6, 9, 500, 3200}});
        card.setNumber(kP2, 43, c.paid);
        card.setNumber(kP2, 44, c.above);
        card.setNumber(kP2, 45, c.below);
        gStandardRow = c.row;
        EXPECT_EQ(Check_KijunKai_S01(card, StandardRow), U(c.message));
        // The rent confirmation panel follows the same row and rents.
        Disp_KijunKaiMsg_S01(card, StandardRow);
        const bool panel = c.row != 0 && c.paid != 0 && c.paid != 3200;
        EXPECT_EQ(card.visible(kRentPanel), panel);
        if (panel)
            EXPECT_EQ(card.value(kRentPanel).toString(),
                      U("確認！(２)総収益算出内訳には、3,200 円/㎡と入力されています！"));
    }
}

TEST_F(DirectChecksTest, MissingBuildingAreaIsTheOnlyMessage) {
    CardBuffer card = Card(8, 0, {{"", 1, 7, 600, 0}});
    card.setNumber(kP1, 7, 0);
    Disp_ErrMsg_S01(card, StandardRow);
    EXPECT_TRUE(card.visible(kAll));
    EXPECT_EQ(card.value(kAll).toString(), U("注意![想定建物の状況]－②建築面積が未入力です！"));
    EXPECT_FALSE(card.visible(kFloors));
}

TEST_F(DirectChecksTest, FloorsOfTheBreakdownAgainstTheBuilding) {
    struct Case {
        double above, below;
        std::vector<Row> rows;
        bool mismatch;
    } cases[] = {
        {8, 0, {{"", 1, 7, 500, 0}}, true}, // tops out at floor 7
        {8, 0, {{"", 1, 1, 500, 0}, {"", 2, 8, 500, 0}}, false},
        {8, 0, {{"", 1, 9, 500, 0}}, true},                           // above the top floor
        {9, 0, {{"", 1, 1, 500, 0}, {"一括", 2, 9, 300, 0}}, false},  // 一括 reaches the top
        {9, 0, {{"一括", 2, 12, 300, 0}, {"", 1, 9, 500, 0}}, false}, // 一括 may pass the top
        {8, 0, {{"", 1, 8, 500, 0}, {"塔屋", 9, 10, 50, 0}}, false},
        {8, 1, {{"", 1, 8, 500, 0}, {"地下", 1, 1, 400, 0}}, false},
        {8, 2, {{"", 1, 8, 500, 0}, {"地下", 1, 1, 400, 0}}, true}, // basement floor 2 missing
        {8, 1, {{"地下", 1, 2, 400, 0}, {"", 1, 8, 500, 0}}, true}, // basement below B stops the scan
    };
    for (const Case &c : cases) {
        CardBuffer card = Card(c.above, c.below, c.rows);
        card.setCell(kGrid, 6, 8, QString()); // no column-6 total: the floor areas are not examined
        EXPECT_EQ(Check_Kaisou_S01(card), c.mismatch ? U(kFloorMismatch) : QString()) << c.above << c.below;
    }
}

TEST_F(DirectChecksTest, FloorAreasAgainstTheBuildingArea) {
    const QString over = U("(確認) 総収益内訳の床面積が想定建物の建築面積［500.00㎡］を超える内訳行があります！");
    const QString none = U("(確認) 総収益内訳の床面積が想定建物の建築面積［500.00㎡］と同じ行がありません！");
    struct Case {
        std::vector<Row> rows;
        QStringList messages;
    } cases[] = {
        {{{"", 1, 8, 520, 0}}, {over, none}},
        {{{"", 1, 1, 500, 0}, {"", 2, 8, 520, 0}}, {over}},
        {{{"", 1, 1, 480, 0}, {"一括", 2, 8, 300, 0}}, {}}, // a 一括 row over several floors always matches
        {{{"一括", 1, 1, 520, 0}, {"一括", 2, 8, 300, 0}}, {over}},
        {{{"", 1, 8, 480, 0}, {"立駐", 0, 0, 500, 0}}, {none}},
    };
    for (const Case &c : cases) {
        const CardBuffer card = Card(8, 0, c.rows);
        EXPECT_EQ(Check_Kaisou_S01(card), c.messages.join(QStringLiteral("\r\n")));
    }
}

TEST_F(DirectChecksTest, MessageBoxesCollectBothChecks) {
    CardBuffer card = Card(8, 0, {{"", 1, 7, 520, 3000}});
    card.setNumber(kP2, 44, 5);
    Disp_ErrMsg_S01(card, StandardRow);
    const QString floors =
        U(kFloorMismatch) +
        U("\r\n(確認) 総収益内訳の床面積が想定建物の建築面積［500.00㎡］を超える内訳行があります！") +
        U("\r\n(確認) 総収益内訳の床面積が想定建物の建築面積［500.00㎡］と同じ行がありません！");
    EXPECT_TRUE(card.visible(kAll));
    EXPECT_EQ(card.value(kAll).toString(), U("(確認) 基準階 5階が内訳に存在しません！\r\n") + floors);
    EXPECT_TRUE(card.visible(kFloors));
    EXPECT_EQ(card.value(kFloors).toString(), floors);

    // Switched off by the settings, the floor box never shows; mended, everything hides.
    gtSettings().NoFloorAreaCheck = 1;
    Disp_ErrMsg_S01(card, StandardRow);
    EXPECT_EQ(card.value(kAll).toString(), U("(確認) 基準階 5階が内訳に存在しません！"));
    EXPECT_FALSE(card.visible(kFloors));
    gStandardRow = 1;
    Disp_ErrMsg_S01(card, StandardRow);
    EXPECT_FALSE(card.visible(kAll));
    EXPECT_FALSE(card.visible(kFloors));
}

} // namespace direct_checks_test

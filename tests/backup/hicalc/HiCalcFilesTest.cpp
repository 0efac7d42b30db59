#include <gtest/gtest.h>

#include <QFile>

#include "backup/hicalc/HiCalcFiles.h"
#include "common/TextFile.h"
#include "reports/arealists/BulkAreaFactorFiles.h"
#include "platform/text/Cp932.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

class HiCalcFilesTest : public test::TestEnv {
protected:
    HiCalcHeader hjnHeader(const QString &text) {
        writeFile(QStringLiteral("h.txt"), ToCp932(text));
        ClsTextFile f;
        EXPECT_TRUE(f.ReadOpenText(path("h.txt")));
        return ReadHiHjnHeader(f);
    }
};

// A bare first item (below "H11" as text) is the count of an H10 file; from "H11" on the count follows.
TEST_F(HiCalcFilesTest, TableFileHeaderRule) {
    struct Case {
        const char *text;
        const char *version;
        int count;
    } cases[] = {
        {"3\r\n", "H10", 3},
        {"\"H11\",2\r\n", "H11", 2},
        {"\"H12\",4\r\n", "H12", 4},
        {"\"固定2024\",1\r\n", "固定2024", 1},
    };
    for (const Case &c : cases) {
        const HiCalcHeader h = hjnHeader(U(c.text));
        EXPECT_EQ(h.version, U(c.version)) << c.text;
        EXPECT_EQ(h.count, c.count) << c.text;
    }
    EXPECT_THROW(hjnHeader(QString()), HiCalcError);
}

TEST_F(HiCalcFilesTest, ConditionCodesAndFactorNames) {
    EXPECT_EQ(HiFactorCondition(1, QString()), U("街路"));
    EXPECT_EQ(HiFactorCondition(2, QString()), U("交通接近"));
    EXPECT_EQ(HiFactorCondition(3, QString()), U("環境"));
    EXPECT_EQ(HiFactorCondition(4, QString()), U("行政"));
    EXPECT_EQ(HiFactorCondition(6, QString()), U("行政その他"));
    // 5 and every unknown code keep the condition of the group before.
    EXPECT_EQ(HiFactorCondition(5, U("環境")), U("環境"));
    EXPECT_EQ(HiFactorCondition(0, QString()), QString());

    EXPECT_EQ(Hi12FactorName(U("道路の舗装状態")), U("舗装の有無"));
    EXPECT_EQ(Hi12FactorName(U("道路の舗装の状態  ")), U("舗装の有無"));
}

TEST_F(HiCalcFilesTest, EveryRenamedFactorNameAndTheOthersUnchanged) {
    const char *const names[][2] = {
        {"道路の幅員", "道路幅員"},
        {"道路の舗装の状態", "舗装の有無"},
        {"道路の舗装状態", "舗装の有無"},
        {"道路の種類", "道路の種別"},
        {"最寄り駅への接近性", "最寄り駅への距離"},
        {"最寄りバス停への接近性", "最寄りバス停への距離"},
        {"商業施設への接近性", "商業中心への接近性（商）"},
        {"水道", "上水道"},
        {"ガス", "都市ガス"},
        {"危険・嫌悪施設への接近性", "公害嫌悪施設の影響（住）"},
        {"用途地域等", "用途地域"},
        {"建ぺい率", "指定建ぺい率"},
        {"容積率", "基準容積率"},
        {"間口 ", "間口"},
        {"上水道", "上水道"},
    };
    for (const auto &n : names)
        EXPECT_EQ(Hi12FactorName(U(n[0])), U(n[1])) << n[0];
}

// One pass over the line: quoted texts keep their commas, bare items lose trailing blanks, empty items count.
TEST_F(HiCalcFilesTest, RecordItemsSplitOnce) {
    EXPECT_EQ(SplitRecordItems(u"\"a,b\",12 ,,\"\",x"),
              (std::vector<QString>{U("a,b"), U("12"), QString(), QString(), U("x")}));
    EXPECT_EQ(SplitRecordItems(u"1,"), (std::vector<QString>{U("1"), QString()}));
    EXPECT_EQ(SplitRecordItems(u""), (std::vector<QString>{QString()}));
}

// A record line short of its 1,725 items is another layout and is refused, not read into the next line.
TEST_F(HiCalcFilesTest, ShortCaseRecordIsRefused) {
    QStringList items;
    for (int i = 0; i < kHi12Fields - 1; ++i)
        items << QString();
    writeFile(QStringLiteral("c.txt"), ToCp932(items.join(u',') + QStringLiteral("\r\n") + items.join(u',') +
                                               QStringLiteral(",\r\n")));
    ClsTextFile f;
    ASSERT_TRUE(f.ReadOpenText(path("c.txt")));
    EXPECT_THROW(ReadHi12Record(f, true), HiCalcError);
    const HiCaseRecord whole = ReadHi12Record(f, true);
    EXPECT_TRUE(whole.entries.empty());
    EXPECT_THROW(ReadHi12Record(f, true), HiCalcError);
}

} // namespace
} // namespace doza

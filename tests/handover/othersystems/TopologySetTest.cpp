/*
 * Checks how a topology text set is cut into fields, found and read. The split tests hand single
 * lines to the cutting functions and need no files. The fixture tests write a set into a test
 * folder, look its members up by kind from the path of the chosen standard-lot file, and pull
 * records through one TopologyFileReader: Open, then Next until it returns false. Appraiser and
 * income files go line by line, while sentence files go item by item, so a quoted line break stays
 * inside its record.
 */
#include <gtest/gtest.h>

#include "handover/othersystems/TopologySet.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "support/TestEnv.h"

namespace doza::test {
namespace {

QStringList topoFields(std::initializer_list<const char *> items) {
    QStringList out;
    for (const char *i : items)
        out << U(i);
    return out;
}

TEST(TopologySplit, SplitQuotedCsvLineCases) {
    const struct {
        const char *line;
        QStringList fields;
    } cases[] = {
        {"", {}},
        {"1,\"東町,\"\"角\"\"地\",3", topoFields({"1", "東町,\"角\"地", "3"})},
        {"1,2,", topoFields({"1", "2", ""})},
        {"a\"b,c", topoFields({"a\"b,c"})}, // an odd quote keeps the comma inside
        {"\"x\"y,z", topoFields({"\"x\"y", "z"})}, // not both ends quoted: unchanged
        {"\"\",1", topoFields({"", "1"})},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitQuotedCsvLine(U(c.line)), c.fields) << c.line;
}

TEST(TopologySplit, CutTopologyLineLeavesTheFirstFieldEscaped) {
    // The full-width comma inside the first field turns into the marker !!@@@@@!!, while the same
    // character in the second field stays. The half-width comma in the third is kept by its
    // quotes.
    EXPECT_EQ(CutTopologyLine(U("\"Ａ，Ｂ\",\"東町，西町\",\"a,b\"")),
              topoFields({"Ａ!!@@@@@!!Ｂ", "東町，西町", "a,b"}));
    EXPECT_TRUE(CutTopologyLine(QString()).isEmpty());
}

class TopologySetTest : public TestEnv {};

TEST_F(TopologySetTest, FindsTheFirstListedFileWhateverThePrefix) {
    // B評価員 is written before A評価員 and shares the chosen file's prefix, yet the lookup below must
    // give the A file: neither creation order nor prefix decides.
    writeFile(U("set/B標準宅地.txt"), "h\r\n");
    writeFile(U("set/B評価員.txt"), "h\r\n");
    writeFile(U("set/A評価員.txt"), "h\r\n");
    writeFile(U("set/x比準表.TXT"), "h\r\n");
    const QString chosen = path(U("set/B標準宅地.txt"));
    EXPECT_EQ(FindTopologyFile(chosen, TopologyFile::Appraisers), path(U("set/A評価員.txt")));
    // The upper-case extension still matches the pattern.
    EXPECT_EQ(FindTopologyFile(chosen, TopologyFile::Comparison), path(U("set/x比準表.TXT")));
    EXPECT_TRUE(FindTopologyFile(chosen, TopologyFile::Sentences).isEmpty());
    EXPECT_TRUE(FindSetFile(path(U("none")), TopologyFilePattern(TopologyFile::Appraisers)).isEmpty());
}

TEST_F(TopologySetTest, ReadsLineFilesSkippingBlankLines) {
    writeFile(U("a評価員.txt"), ToCp932(U("評価員コード,県コード,評価員名\r\n"
                                          "12,34,\"山田,太郎\",事務所，本店,,,\"広島\",1\r\n"
                                          "\r\n"
                                          "13,34,鈴木\r\n")));
    TopologyFileReader r;
    ASSERT_TRUE(r.Open(path(U("a評価員.txt")), TopologyFile::Appraisers));
    // The heading has three fields and the first record eight, so the heading's width puts no
    // limit on a record.
    EXPECT_EQ(r.Header().size(), 3);
    QStringList f;
    ASSERT_TRUE(r.Next(f));
    EXPECT_EQ(f, topoFields({"12", "34", "山田,太郎", "事務所，本店", "", "", "広島", "1"}));
    ASSERT_TRUE(r.Next(f));
    EXPECT_EQ(f, topoFields({"13", "34", "鈴木"})); // fewer fields are the caller's to judge
    EXPECT_FALSE(r.Next(f));
    EXPECT_EQ(r.RecordNo(), 2);

    writeFile(U("b収益価格.txt"), ToCp932(U("画地番号,採用方法\r\n\"001\",\"3\",\"理由,\"\"甲\"\"\"\r\n")));
    // The same reader is opened again on another file without a closing call in between.
    ASSERT_TRUE(r.Open(path(U("b収益価格.txt")), TopologyFile::IncomePrices));
    ASSERT_TRUE(r.Next(f));
    EXPECT_EQ(f, topoFields({"001", "3", "理由,\"甲\""}));
    EXPECT_FALSE(r.Open(path(U("missing.txt")), TopologyFile::Appraisers));
}

TEST_F(TopologySetTest, ReadsSentencesItemByItem) {
    // A quoted item keeps its commas and line breaks; an unquoted one ends at the first comma; a blank line
    // between records is passed over.
    writeFile(U("c文書登録.txt"),
              ToCp932(U("画地番号,事例1\r\n"
                        "001,a,b,c,100,200,\"比準,理由\r\n二行目\",原価,標準,300,鑑定,市場\r\n"
                        "\r\n"
                        "002,,,,0,0,x,y,z,0,w,v\r\n"
                        "003,1,2\r\n")));
    TopologyFileReader r;
    ASSERT_TRUE(r.Open(path(U("c文書登録.txt")), TopologyFile::Sentences));
    QStringList f;
    ASSERT_TRUE(r.Next(f));
    ASSERT_EQ(f.size(), 12);
    EXPECT_EQ(f[topo_sentence::ComparisonReason], U("比準,理由\r\n二行目"));
    EXPECT_EQ(f[topo_sentence::CostReason], U("原価"));
    EXPECT_EQ(f[topo_sentence::Market], U("市場"));
    ASSERT_TRUE(r.Next(f));
    EXPECT_EQ(f[topo_sentence::LotNo], U("002"));
    EXPECT_EQ(f[topo_sentence::Market], U("v"));
    // Two complete records leave the flag down. It goes up on the Next call that meets the short
    // one, so a caller has to ask after its loop ends, not before.
    EXPECT_FALSE(r.Truncated());
    EXPECT_FALSE(r.Next(f));
    EXPECT_TRUE(r.Truncated()); // the third record ends early and is not given
    EXPECT_EQ(r.RecordNo(), 2);
}

} // namespace
} // namespace doza::test

#include <gtest/gtest.h>

#include "backup/restore/RestoreMasters.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

struct TagCase {
    const char *caller;
    bool zip;
    int format;
    const char *tag;
    bool accepted;
};

// The limit itself is read; a longer tag that begins with it sorts after it; every "H" tag sorts before
// "KO2022" and both before "固定…".
TEST(RestoreMastersTest, TagsAreReadUpToTheScreensLimit) {
    const TagCase cases[] = {
        {"SI_HJN_1", false, 0, "H11", true},       {"SI_HJN_1", false, 0, "H11 ", false},
        {"SI_HJN_1", false, 0, "H110", false},     {"SI_HJN_1", false, 0, "H10", true},
        {"SI_YOU_3", false, 0, "固定2024", false}, {"SI_YOU_3", true, 0, "固定2024", true},
        {"SI_YOU_3", true, 0, "固定2025", false},  {"SI_KOUJI", false, 0, "H27固定", true},
        {"SI_KIJUN", false, 0, "H30", false},      {"SI_S05", false, 1, "KO2022", true},
        {"SI_S05", false, 1, "固定2021", false},   {"SI_S05", false, 0, "固定2021", true},
        {"SI_T01", false, 1, "H31KO1", true},      {"SI_T01", false, 1, "KO2022", false},
        {"SI_S02", false, 1, "H11", true},         {"SI_S02", false, 1, "H24固定", false},
        {"SI_Z01", true, 1, "固定2024", true},
        // The sibling naming refuses every point file and reads factor-item sets up to "H31".
        {"SI_KOUJI", false, 1, "H10", false},      {"SI_KIJUN", false, 1, "H27固定", false},
        {"SI_YOU_1", false, 1, "H31", true},       {"SI_YOU_3", false, 1, "H31", true},
        {"SI_YOU_4", false, 1, "H31", true},       {"SI_YOU_4", false, 1, "H31KO", false},
    };
    for (const TagCase &c : cases) {
        const RestoreMaster *m = FindRestoreMaster(U(c.caller));
        ASSERT_NE(m, nullptr) << c.caller;
        EXPECT_EQ(RestoreTagAccepted(*m, c.zip, c.format, U(c.tag)), c.accepted)
            << c.caller << " " << c.zip << " " << c.format << " " << c.tag;
    }
    EXPECT_EQ(FindRestoreMaster(U("SI_HJN_0")), nullptr);
}

// A case kind's message names its card as of this system (naming 0) or the sibling one (naming 1).
TEST(RestoreMastersTest, CaseKindMessagesNameTheCardOfEitherSystem) {
    const char *const cards[][2] = {{"SI_S01", "収益事例カード（直接法）"},
                                    {"SI_S02", "収益事例カード（間接法）"},
                                    {"SI_S05", "収益事例カード（賃貸事例）"},
                                    {"SI_T01", "取引事例カード（取引宅地）"},
                                    {"SI_Z01", "造成事例カード（造成）"}};
    for (const auto &c : cards) {
        const RestoreMaster &m = *FindRestoreMaster(U(c[0]));
        EXPECT_EQ(RestoreMissingMessage(m, 0, {}), U("固定資産の") + U(c[1]) + U("の復元するファイルが存在しません！"));
        EXPECT_EQ(RestoreMissingMessage(m, 1, {}),
                  U("鑑定評価システムの") + U(c[1]) + U("の復元するファイルが存在しません！"));
    }
    // The other masters say the same under either naming.
    for (const char *caller : {"SI_HJN_1", "SI_YOU_1", "SI_YOU_4"}) {
        const RestoreMaster &m = *FindRestoreMaster(U(caller));
        EXPECT_EQ(RestoreMissingMessage(m, 0, {}), RestoreMissingMessage(m, 1, {})) << caller;
    }
    EXPECT_EQ(RestoreMissingMessage(*FindRestoreMaster(U("SI_YOU_2")), 1, {}),
              U("要因項目設定(個性率)の復元するファイルが存在しません！"));
}

TEST(RestoreMastersTest, FileNamesPrefixesAndMessagesFollowTheCallerAndNaming) {
    const RestoreMaster &t01 = *FindRestoreMaster(U("SI_T01"));
    EXPECT_EQ(RestoreTextFile(t01, 0, {}), U("SI_T01.TXT"));
    EXPECT_EQ(RestoreTextFile(t01, 1, {}), U("T01.TXT"));
    EXPECT_EQ(RestoreMissingMessage(t01, 1, {}),
              U("鑑定評価システムの取引事例カード（取引宅地）の復元するファイルが存在しません！"));
    // Points share the comparison tables' message; their file has one naming.
    const RestoreMaster &kouji = *FindRestoreMaster(U("SI_KOUJI"));
    EXPECT_EQ(RestoreTextFile(kouji, 1, {}), U("SI_KOUJI.TXT"));
    EXPECT_EQ(RestoreMissingMessage(kouji, 0, {}), U("固定資産の比準表の復元するファイルが存在しません！"));
    // The area-factor entries exist only for transaction cases.
    const RestoreMaster &opt = *FindRestoreMaster(U("SI_OPT_008"));
    EXPECT_EQ(RestoreTextFile(opt, 0, U("取引事例")), U("SI_HOSEI05.TXT"));
    EXPECT_TRUE(RestoreTextFile(opt, 0, U("賃貸事例")).isEmpty());
    EXPECT_EQ(RestoreMissingMessage(opt, 0, U("賃貸事例")), U("賃貸事例 の復元するファイルが存在しません！"));

    struct PrefixCase {
        const char *caller;
        int mode, format;
        const char *kind;
        const char *prefix;
    };
    const PrefixCase prefixes[] = {
        {"SI_T01", 1, 0, "", "Qv固定Zip_取引宅地"},
        {"SI_S05", 1, 1, "", "QvZip_賃貸事例"},
        {"SI_S01", 1, 0, "", ""},
        {"SI_S02", 0, 1, "", "S02"},
        {"SI_S02", 0, 0, "", "SI_S02"},
        {"SI_HJN_1", 0, 0, "", "SI_HJN"},
        {"SI_YOU_4", 0, 0, "", "SI_YOU_4"},
        {"SI_KIJUN", 0, 1, "", "SI_KIJUN"},
        {"SI_OPT_008", 0, 0, "取引事例", "SI_HOSEI05"},
        {"SI_OPT_008", 0, 0, "造成事例", ""},
    };
    for (const PrefixCase &p : prefixes)
        EXPECT_EQ(ArchivePrefix(U(p.caller), p.mode, p.format, U(p.kind)), U(p.prefix)) << p.caller << p.mode;
}

TEST(RestoreMastersTest, TheOtherMastersNameTheirFileAndItsAbsence) {
    const struct {
        const char *caller, *file, *message;
    } cases[] = {
        {"SI_HJN_1", "SI_HJN.TXT", "固定資産の比準表の復元するファイルが存在しません！"},
        {"SI_KIJUN", "SI_KIJUN.TXT", "固定資産の比準表の復元するファイルが存在しません！"},
        {"SI_YOU_1", "SI_YOU_1.TXT", "要因項目設定(地域格差)の復元するファイルが存在しません！"},
        {"SI_YOU_2", "SI_YOU_2.TXT", "要因項目設定(個性率)の復元するファイルが存在しません！"},
        {"SI_YOU_3", "SI_YOU_3.TXT", "地域格差 比準項目の復元するファイルが存在しません！"},
        {"SI_YOU_4", "SI_YOU_4.TXT", "地域格差 比準項目の復元するファイルが存在しません！"},
        {"SI_S01", "SI_S01.TXT", "固定資産の収益事例カード（直接法）の復元するファイルが存在しません！"},
        {"SI_Z01", "SI_Z01.TXT", "固定資産の造成事例カード（造成）の復元するファイルが存在しません！"},
    };
    for (const auto &c : cases) {
        const RestoreMaster *m = FindRestoreMaster(U(c.caller));
        ASSERT_NE(m, nullptr) << c.caller;
        EXPECT_EQ(RestoreTextFile(*m, 0, {}), U(c.file)) << c.caller;
        EXPECT_EQ(RestoreMissingMessage(*m, 0, {}), U(c.message)) << c.caller;
    }
    for (const char *sibling : {"S01.TXT", "S02.TXT", "S05.TXT", "Z01.TXT"})
        EXPECT_EQ(RestoreTextFile(*FindRestoreMaster(U("SI_") + U(sibling).left(3)), 1, {}), U(sibling));
}

class AllocationLayoutTest : public test::TestEnv {};

TEST_F(AllocationLayoutTest, NewLayoutNeedsTheTagAndSeventyOneItems) {
    auto sheet = [](int items) {
        QStringList v;
        for (int i = 0; i < items; ++i)
            v << QStringLiteral("\"v%1\"").arg(i);
        // The sheet spans two lines and ends at the line whose end is a quote and a comma. The lines are
        // joined as they stand, so the number closing the first one merges with the first item of the next.
        return v.mid(0, 10).join(u',') + QStringLiteral(",5\r\n") + v.mid(10).join(u',') + QStringLiteral(",\r\n");
    };
    writeFile(QStringLiteral("new.txt"), QByteArray("\"H31KO1\",1\r\n") + sheet(70).toUtf8());
    writeFile(QStringLiteral("short.txt"), QByteArray("\"H31KO1\",1\r\n") + sheet(69).toUtf8());
    writeFile(QStringLiteral("old.txt"), QByteArray("\"H31KO\",1\r\n") + sheet(80).toUtf8());
    // 70 items, the merged number and the trailing comma give 71 parts.
    EXPECT_TRUE(IsNewAllocationLayout(path(QStringLiteral("new.txt"))));
    EXPECT_FALSE(IsNewAllocationLayout(path(QStringLiteral("short.txt"))));
    EXPECT_FALSE(IsNewAllocationLayout(path(QStringLiteral("old.txt"))));
    EXPECT_FALSE(IsNewAllocationLayout(path(QStringLiteral("missing.txt"))));
}

} // namespace
} // namespace doza

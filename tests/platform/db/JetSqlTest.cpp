#include <gtest/gtest.h>

#include "platform/db/JetSql.h"

using namespace doza;

TEST(JetSql, FoldsNamesAcrossWidthAndCase) {
    EXPECT_EQ(FoldName(QStringLiteral("標準宅地番号１")), FoldName(QStringLiteral("標準宅地番号1")));
    EXPECT_EQ(FoldName(QStringLiteral("ｺｰﾄﾞ")), FoldName(QStringLiteral("コード")));
    EXPECT_EQ(FoldName(QStringLiteral("ＩＤＸ1")), QStringLiteral("idx1"));
    EXPECT_NE(FoldName(QStringLiteral("管理1")), FoldName(QStringLiteral("管理2")));
}

TEST(JetSql, TranslatesEngineForms) {
    struct Case {
        const char *jet;
        const char *sqlite;
    } cases[] = {
        {"DELETE * FROM 主テーブル WHERE 管理１ = 'a''b'", "DELETE FROM `主テーブル` WHERE `管理1` = 'a''b'"},
        {"SELECT count(*) as F_CNT From [取引宅地１]", "SELECT count(*) as `f_cnt` From `取引宅地1`"},
        {"SELECT * FROM t WHERE a <> \"\" AND b = \"x\"\"y\"", "SELECT * FROM `t` WHERE `a` <> '' AND `b` = 'x\"y'"},
        {"UPDATE t SET f = True, g = False", "UPDATE `t` SET `f` = -1, `g` = 0"},
        {"SELECT 市区町村 & 'x' FROM t", "SELECT jet_cat(`市区町村`, 'x') FROM `t`"},
        {"SELECT * FROM t WHERE d >= #2024/1/2#", "SELECT * FROM `t` WHERE `d` >= '2024-01-02 00:00:00'"},
        {"SELECT Left(名称（カナ）, 2), Val(x) FROM t", "SELECT jet_left(`名称(カナ)`, 2), jet_val(`x`) FROM `t`"},
        {"SELECT t.A FROM t WHERE t.B Not Like 'x*'", "SELECT `t`.`a` FROM `t` WHERE `t`.`b` Not Like 'x*'"},
        {"SELECT * FROM t WHERE x = ?", "SELECT * FROM `t` WHERE `x` = ?"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TranslateJetSql(QString::fromUtf8(c.jet)).sql, QString::fromUtf8(c.sqlite)) << c.jet;
}

// & binds looser than arithmetic and tighter than comparisons and the logical words; each chain is one call.
TEST(JetSql, ConcatenationChainsBecomeOneCallBetweenTheirBounds) {
    struct Case {
        const char *jet;
        const char *sqlite;
    } cases[] = {
        {"SELECT a + 1 & b FROM t WHERE c & d = 'x' AND e & f Like 'y*'",
         "SELECT jet_cat(`a` + 1, `b`) FROM `t` WHERE jet_cat(`c`, `d`) = 'x' AND jet_cat(`e`, `f`) Like 'y*'"},
        {"SELECT Mid(IIf(a <> '', ' ' & a, '') & '-' & b, 2) AS D00x FROM t",
         "SELECT jet_mid(jet_cat(jet_iif(`a` <> '', jet_cat(' ', `a`), ''), '-', `b`), 2) AS `d00x` FROM `t`"},
        {"SELECT CASE WHEN a THEN b & c END & d, Null & e FROM t",
         "SELECT jet_cat(CASE WHEN `a` THEN jet_cat(`b`, `c`) END, `d`), jet_cat(Null, `e`) FROM `t`"},
        {"SELECT x FROM t WHERE NOT a & b IS NULL", "SELECT `x` FROM `t` WHERE NOT jet_cat(`a`, `b`) IS NULL"},
        {"SELECT (a & b) FROM t", "SELECT (jet_cat(`a`, `b`)) FROM `t`"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TranslateJetSql(QString::fromUtf8(c.jet)).sql, QString::fromUtf8(c.sqlite)) << c.jet;
    // The end of SELECT still marks where a single-table select takes the row id.
    const TranslatedSql t = TranslateJetSql(QStringLiteral("SELECT a & b AS c FROM t"));
    EXPECT_EQ(t.singleTable, QStringLiteral("t"));
    EXPECT_EQ(t.sql.left(t.selectEnd), QStringLiteral("SELECT"));
}

TEST(JetSql, RecognisesSingleTableSelects) {
    EXPECT_EQ(TranslateJetSql(QStringLiteral("SELECT * FROM Ｔ WHERE a = 1 ORDER BY b")).singleTable,
              QStringLiteral("t"));
    for (const char *sql :
         {"SELECT a, count(*) FROM t GROUP BY a", "SELECT * FROM t INNER JOIN u ON t.a = u.a", "SELECT * FROM t, u",
          "SELECT DISTINCT a FROM t", "SELECT * FROM t WHERE a IN (SELECT a FROM u)"})
        EXPECT_TRUE(TranslateJetSql(QString::fromUtf8(sql)).singleTable.isEmpty()) << sql;
}

TEST(JetSql, LikePatterns) {
    struct Case {
        const char *text;
        const char *pattern;
        bool match;
    } cases[] = {
        {"東京都港区", "東京*", true},
        {"東京都港区", "*港区", true},
        {"東京都港区", "*都*", true},
        {"東京都港区", "大阪*", false},
        {"abc", "a?c", true},
        {"abbc", "a?c", false},
        {"a1c", "a#c", true},
        {"abc", "a#c", false},
        {"b", "[a-c]", true},
        {"d", "[a-c]", false},
        {"d", "[!a-c]", true},
        {"a*b", "a[*]b", true},
        {"ABC", "abc", true},
        {"ＡＢＣ", "abc", true},
        {"ｺｰﾄﾞ", "コード", true},
        {"", "*", true},
        {"", "?", false},
        {"100%", "100%", true},
        {"敷地の建ぺい率60%", "*建ペい率*", false},
        {"ｹﾝﾍﾟｲ率", "*ケンペイ*", true},
        {"ABCdef", "*cD*", true},
        {"abc", "abc*", true},
        {"ab", "abc*", false},
        {"xabc", "abc*", false},
        {"", "**", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(JetLike(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.match)
            << c.text << " Like " << c.pattern;
}

TEST(JetSql, JapaneseCollationIgnoresCaseWidthAndKana) {
    auto cmp = [](const char *a, const char *b) { return JapaneseCompare(int(qstrlen(a)), a, int(qstrlen(b)), b); };
    EXPECT_EQ(cmp("あ", "ア"), 0);
    EXPECT_EQ(cmp("ｱ", "ア"), 0);
    EXPECT_EQ(cmp("A", "ａ"), 0);
    EXPECT_LT(cmp("か", "が"), 0);
    EXPECT_LT(cmp("a", "B"), 0);
    EXPECT_LT(cmp("あ", "か"), 0);
}

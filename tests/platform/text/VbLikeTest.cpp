/*
 * Pins how VbLike matches a text against a pattern of *, ?, # and bracket lists, using a table of
 * text, pattern and expected answer. The comparison is binary unless Qt::CaseInsensitive is
 * passed, and VbLikeEscape turns a text into a pattern for itself. Malformed patterns give false
 * rather than an error.
 */
#include <gtest/gtest.h>

#include "platform/text/VbLike.h"

using namespace doza;

TEST(VbLike, MatchesTheOperatorsPatterns) {
    struct Case {
        const char *text;
        const char *pattern;
        bool match;
    } cases[] = {
        {"", "", true},
        {"", "*", true},
        {"a", "", false},
        {"A.MDB", "*.MDB", true},
        {"A.MDBX", "*.MDB", false},
        {"a.mdb", "*.MDB", false}, // binary comparison
        {"SI_T01.MDB", "SI_T0?.MDB", true},
        {"SI_T1.MDB", "SI_T0?.MDB", false},
        {"F123", "F###", true},
        {"F12A", "F###", false},
        {"F１２３", "F###", false}, // full-width digits are not digits here
        {"b", "[a-c]", true},
        {"d", "[a-c]", false},
        {"d", "[!a-c]", true},
        {"b", "[!a-c]", false},
        {"-", "[a-]", true},
        {"!", "[!]", true},
        {"*", "[*]", true},
        {"x", "[*]", false},
        {"a#b", "a[#]b", true},
        {"ab", "a[]b", true}, // an empty list matches the empty text
        {"axyzb", "a*b", true},
        {"ab", "a**b", true},
        {"abc", "a*c*", true},
        {"aXbXc", "*X*X*", true},
        {"aXb", "*X*X*", false},
        {"漢字.txt", "漢?.TXT", false},
        {"漢字.TXT", "漢?.TXT", true},
        {"a", "[a", false},    // unclosed list: invalid pattern
        {"b", "[c-a]", false}, // descending range: invalid pattern
    };
    for (const Case &c : cases)
        EXPECT_EQ(VbLike(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.match)
            << c.text << " Like " << c.pattern;
}

TEST(VbLike, TextComparisonIgnoresCase) {
    EXPECT_TRUE(VbLike("a.mdb", "*.MDB", Qt::CaseInsensitive));
    EXPECT_TRUE(VbLike("Q", "[a-z]", Qt::CaseInsensitive));
    EXPECT_FALSE(VbLike("Q", "[a-z]"));
    // ｱ lies outside A-Z in either case, so ignoring case must not make the negated list reject
    // it.
    EXPECT_TRUE(VbLike("ｱ", "[!A-Z]", Qt::CaseInsensitive));
}

TEST(VbLike, EscapedTextMatchesOnlyItself) {
    const QString literal = QStringLiteral("a*b?c#d[e]");
    EXPECT_TRUE(VbLike(literal, VbLikeEscape(literal)));
    // X, Y and 1 are characters that a live *, ? and # would take, so the escaped pattern has to
    // treat those three signs as plain text.
    EXPECT_FALSE(VbLike(QStringLiteral("aXbYc1d[e]"), VbLikeEscape(literal)));
}

/*
 * Checks how GET_BUN cuts a remark into full-width lines of limited byte length, with line breaks,
 * blanks and overlong text as the edge cases.
 */
#include <gtest/gtest.h>

#include "cases/transaction/AllocationRemarks.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

// The remark lines the public-format writers cut (120 bytes for rental cases, 200 for transactions).
TEST(PubGetBunTest, LinesOfTheWritersRemarks) {
    // At two bytes a character this is 140 bytes, so a limit of 120 gives lines of 60 and 10.
    const QString fullWidth70 = QString(70, u'あ');
    struct Case {
        const char *name;
        QString text;
        int maxBytes;
        QStringList lines;
    };
    QString twelve;
    for (int i = 1; i <= 12; ++i)
        twelve += QString::number(i % 10) + U("\r\n");
    QStringList firstTen;
    for (int i = 1; i <= 10; ++i)
        firstTen << QString(QChar(u'０' + i % 10));
    // In the half-width case the leading letter takes two bytes once widened, which leaves room
    // for 59 of the 60 characters; the last moves to a second line.
    const Case cases[] = {
        {"70 full-width characters in 120 bytes", fullWidth70, 120, {QString(60, u'あ'), QString(10, u'あ')}},
        {"empty lines are not stored", U("ａ\r\n\r\nｂ"), 120, {U("ａ"), U("ｂ")}},
        {"a line break at the front", U("\r\nab  "), 120, {U("ａｂ")}},
        {"twelve short lines keep the first ten", twelve, 120, firstTen},
        {"a break just past the limit", QString(60, u'い') + U("\r\nう"), 120, {QString(60, u'い'), U("う")}},
        {"a half-width letter turns full-width, two bytes",
         U("a") + QString(60, u'え'),
         120,
         {U("ａ") + QString(59, u'え'), U("え")}},
        {"blanks only", U("   "), 200, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GET_BUN(c.text, c.maxBytes), c.lines) << c.name;
}

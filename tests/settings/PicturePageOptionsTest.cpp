/*
 * Checks how the picture page's options are read from and written to the DATA section of an ini
 * file in the work folder. The layout number steers the rest: it decides which drawing titles are
 * loaded and which title fields are open, and a number that is not a known layout is saved as 0
 * and read back as 1. The tests write keys directly, then compare what loading and saving make of
 * them.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "settings/PicturePageOptions.h"
#include "settings/SettingsTestSupport.h"
#include "platform/text/TextLiterals.h"

using namespace doza;
using namespace doza::test;

namespace {

// Fixture with direct access to the ini keys, so that stored text can be checked apart from the
// load and save functions.
class PicturePage : public SettingsWorkFile {
protected:
    QString ini() const { return work() + QStringLiteral("/GaikyoPic.ini"); }
    QString get(const char *key) const { return ReadIni(QStringLiteral("DATA"), QString::fromLatin1(key), ini()); }
    void put(const char *key, const QString &value) const {
        WriteIni(QStringLiteral("DATA"), QString::fromLatin1(key), ini(), value);
    }
    void putTitles() const {
        // Fills the title and the four drawing titles, so one that is empty after a load was left
        // out because of the layout.
        put("TITLE", U("題"));
        for (int i = 1; i <= 4; ++i)
            put(QStringLiteral("TITLE_ZU%1").arg(i).toLatin1().constData(), U("図%1").arg(i));
    }
};

TEST_F(PicturePage, MissingFileReadsAsLayoutOne) {
    const PicPageOptions o = LoadPicPageOptions(1);
    EXPECT_EQ(o.layout, 1);
    EXPECT_TRUE(o.title.isEmpty());
    EXPECT_FALSE(o.oldLotNumbers);
    EXPECT_FALSE(o.taxationUse);
    const PicTitleRule rule = PicTitleRuleOf(o.layout);
    EXPECT_FALSE(rule.title);
    EXPECT_EQ(rule.drawings, (std::array<bool, 4>{}));
    EXPECT_EQ(rule.frameCaption, U("この書式はタイトル設定出来ません"));
}

TEST_F(PicturePage, DrawingTitlesReadByLayout) {
    putTitles();
    struct Case {
        int layout;
        // Number of drawing titles read, counted from the first: layout 19 reads three, so the
        // fourth stays empty although the file holds it.
        int read;
    } cases[] = {{2, 4}, {29, 4}, {19, 3}, {24, 3}, {14, 0}, {1, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.layout);
        put("SHOSIKI", QString::number(c.layout));
        const PicPageOptions o = LoadPicPageOptions(1);
        EXPECT_EQ(o.layout, c.layout);
        EXPECT_EQ(o.title, U("題"));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(o.drawings[i], i < c.read ? U("図%1").arg(i + 1) : QString());
    }
}

TEST_F(PicturePage, SaveWritesEveryKeyAndUnknownLayoutAsZero) {
    putTitles();
    put("SHOSIKI", QStringLiteral("14"));
    PicPageOptions o = LoadPicPageOptions(1);
    o.taxationUse = true;
    // Layout 14 loads no drawing titles, so saving the loaded options blanks the four titles that
    // were in the file.
    SavePicPageOptions(1, o);
    EXPECT_EQ(get("SHOSIKI"), QStringLiteral("14"));
    EXPECT_EQ(get("TITLE_ZU1"), QString());
    EXPECT_EQ(get("TITLE_ZU4"), QString());
    EXPECT_EQ(get("HYOTAKUNO_OLD_CHK"), QStringLiteral("0"));
    EXPECT_EQ(get("KAZEI_YOTO_CHK"), QStringLiteral("1"));

    // 27 is not a known layout, so it is written as 0, which the next load turns into 1.
    o.layout = 27;
    SavePicPageOptions(1, o);
    EXPECT_EQ(get("SHOSIKI"), QStringLiteral("0"));
    EXPECT_EQ(LoadPicPageOptions(1).layout, 1);
}

TEST_F(PicturePage, TitleRules) {
    EXPECT_EQ(PicTitleRuleOf(19).title, false);
    EXPECT_EQ(PicTitleRuleOf(19).drawings, (std::array<bool, 4>{true, true, true, false}));
    // The open fields need not start at the first drawing: layout 4 opens just the third and
    // fourth.
    EXPECT_EQ(PicTitleRuleOf(4).drawings, (std::array<bool, 4>{false, false, true, true}));
    EXPECT_EQ(PicTitleRuleOf(29).frameCaption, U("その他書式２６のタイトル"));
    EXPECT_EQ(PicTitleRuleOf(13).frameCaption, U("この書式はタイトル設定出来ません"));
    EXPECT_FALSE(IsPicLayoutOption(13));
    EXPECT_TRUE(IsPicLayoutOption(29));
}

TEST_F(PicturePage, LayoutNumberOfOpenWorkFile) {
    EXPECT_EQ(ReadPicLayoutNo(), 1);
    put("SHOSIKI", QStringLiteral("0"));
    EXPECT_EQ(ReadPicLayoutNo(), 1);
    long n = 0;
    // The number is passed by reference and corrected for the caller too: 0 becomes 1 both in n
    // and in the file.
    WritePicLayoutNo(n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(get("SHOSIKI"), QStringLiteral("1"));
    n = 24;
    WritePicLayoutNo(n);
    EXPECT_EQ(ReadPicLayoutNo(), 24);
}

} // namespace

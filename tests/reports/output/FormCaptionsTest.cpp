// The forms' own artwork as it is painted: no rule through a caption, no caption over another, and the
// captions of one row at one size.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "platform/text/TextLiterals.h"
#include "reports/output/PrintJob.h"
#include "reports/output/ReportForm.h"
#include "support/PageCells.h"
#include "support/ReportFormFiles.h"
#include "support/TestEnv.h"

namespace doza::test {
namespace {

class FormCaptionsTest : public TestEnv {
protected:
    // The shipped form as a page that no drawer has touched: its captions and the fields' own texts.
    static ReportPage open(const QString &name) { return ReportPage(ShippedForm(name), ReportFormPath(name)); }
};

TEST_F(FormCaptionsTest, TheScanFindsRulesThroughCaptionsAndCaptionsOverEachOther) {
    WriteReportForm(U("scan.crf"), QByteArrayLiteral(
        "DOZA-REPORT-FORM 2\n"
        "page paper=A4 orientation=1\n"
        "layer name=\"L\"\n"
        // framed by its box: clear
        "box x=1000 y=1000 w=4000 h=600 width=10\n"
        "text x=1000 y=1000 w=4000 h=600 size=250x250 hansize=125x250 align=centre text=\"framed\"\n"
        // a column rule from above the heading through it
        "text x=1000 y=2000 w=4000 h=600 size=250x250 hansize=125x250 align=centre text=\"crossed\"\n"
        "line x1=3000 y1=1900 x2=3000 y2=4000 width=10\n"
        // a vertical caption spaced for a taller frame runs into the next one
        "text x=6000 y=1000 w=600 h=330 size=220x220 hansize=110x220 align=centre text=\"upper\"\n"
        "text x=6000 y=1100 w=600 h=330 size=220x220 hansize=110x220 align=centre text=\"lower\"\n"
        "END\n"));
    WriteReportForm(U("clear.crf"), QByteArrayLiteral(
        "DOZA-REPORT-FORM 2\n"
        "page paper=A4 orientation=1\n"
        "layer name=\"L\"\n"
        "box x=1000 y=1000 w=4000 h=600 width=10\n"
        "text x=1000 y=1000 w=4000 h=600 size=250x250 hansize=125x250 align=centre text=\"framed\"\n"
        "line x1=3000 y1=1600 x2=3000 y2=4000 width=10\n"
        "END\n"));
    const QStringList found = CaptionsOverRules(open(U("scan.crf")));
    EXPECT_EQ(found.size(), 2) << found.join(U("; ")).toStdString();
    EXPECT_TRUE(found.contains(U("rule through 「crossed」")));
    EXPECT_TRUE(found.contains(U("「upper」 over 「lower」")));
    EXPECT_TRUE(CaptionsOverRules(open(U("clear.crf"))).isEmpty());
}

// Every shipped form, the parts it includes with it: once the development card's page 2 spaced 街路条件 for a taller
// frame, and the area-difference pages and the price lists' record pages ran a column rule through a total or a
// group heading.
TEST_F(FormCaptionsTest, EveryShippedFormHasItsCaptionsWholeInTheirFrames) {
    const QStringList forms = QDir(ReportFormFolder()).entryList({QStringLiteral("*.crf")}, QDir::Files);
    EXPECT_GT(forms.size(), 200);
    for (const QString &name : forms) {
        SCOPED_TRACE(name.toStdString());
        ExpectCaptionsClear(open(name));
    }
}

// The gas title of the standard-lot record is a caption of the supply row: the size of 上水道 and 下水道.
TEST_F(FormCaptionsTest, TheGasTitleHasTheSizeOfTheSupplyCaptions) {
    for (const char *name : {"QvSI_02_1.crf", "QvSI_02_1_13.crf", "QvSI_02_1_14_H27.crf", "QvSI_02_1_MARU.crf"}) {
        SCOPED_TRACE(name);
        const ReportPage page = open(U(name));
        const ReportObject *gas = page.object(U("都市ガスタイトル"));
        ASSERT_TRUE(gas);
        int captions = 0;
        for (const ReportObject &o : page.objects())
            if (o.kind == ReportObjectKind::Text && (o.text == U("上水道") || o.text == U("下水道"))) {
                ++captions;
                EXPECT_EQ(o.font.zenHeight, gas->font.zenHeight);
                EXPECT_EQ(o.font.zenWidth, gas->font.zenWidth);
                EXPECT_EQ(o.startY, gas->startY);
                EXPECT_EQ(o.height(), gas->height());
            }
        EXPECT_EQ(captions, 2);
    }
}

} // namespace
} // namespace doza::test

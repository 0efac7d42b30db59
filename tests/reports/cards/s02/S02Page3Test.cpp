#include <gtest/gtest.h>

#include "cases/IndirectCard.h"
#include "reports/cards/CardPrintFixture.h"
#include "reports/cards/s02/S02CardOptions.h"
#include "reports/cards/s02/S02PageCall.h"
#include "reports/cards/s02/S02Pages34.h"

namespace doza {
namespace s02_page3_test {

using doza::U;

// A drawn text: where it ends (right-aligned) or starts (left) and its line.
struct Drawn {
    QString text;
    int x, y, end;
    bool right;
};
std::vector<Drawn> boxes(const ReportPage &p) {
    std::vector<Drawn> out;
    for (const ReportPage::Placed &d : p.drawings())
        if (d.drawing.kind == PageDrawing::TextBox)
            out.push_back({d.drawing.text, d.drawing.x, d.drawing.y, d.drawing.x + d.drawing.width,
                           d.drawing.alignment == kAlignRight});
    return out;
}
QStringList textsAt(const ReportPage &p, int y) {
    QStringList out;
    for (const Drawn &d : boxes(p))
        if (d.y == y)
            out << d.text;
    return out;
}
QString rightAt(const ReportPage &p, int y, int end) {
    for (const Drawn &d : boxes(p))
        if (d.right && d.y == y && d.end == end)
            return d.text;
    return QStringLiteral("<none>");
}

class S02Page3Test : public test::CardPrintFixture {
protected:
    void SetUp() override {
        CardPrintFixture::SetUp();
        c = card(indirectCardSession(), CaseKey{"間", 7});
        c.setText("ImT_S02_1", 2, "A");
        c.setNumber("ImN_S02_1", 4, 12);
        for (int i = 0; i <= 18; ++i)
            c.setNumber("ImN_S02_5", i, 1);
        for (int i = 0; i <= 10; ++i)
            c.setNumber("ImN_S02_7", i, 1000);
        for (int i = 0; i <= 12; ++i)
            c.setNumber("ImN_S02_8", i, 1.5);
        c.setText("ImT_S02_7", 0, "特記");
        o.SSCheck4 = true;
        o.SSCheck5 = true;
        o.SSCheck10 = true;
    }
    ReportPage print() {
        bool start = true;
        S02PageCall call;
        call.options = &o;
        call.card = &c;
        call.bStartDoc = &start;
        call.mode = kPrintPreview;
        S02_PRN_01_3(call);
        EXPECT_FALSE(start);
        std::vector<ReportPage> pages = test::TakeRecordedPages();
        EXPECT_EQ(pageForms(pages), QStringList{"QvCRD_S2_3.crf"});
        return pages.empty() ? ReportPage(ReportForm{}) : pages[0];
    }
    void row(int r, const char *condition, const char *content, const char *other, const char *rate) {
        c.setCell("vaSpread_S02_8", 1, r, U(condition));
        c.setCell("vaSpread_S02_8", 3, r, U(content));
        c.setCell("vaSpread_S02_8", 4, r, U(other));
        c.setCell("vaSpread_S02_8", 5, r, U(rate));
    }

    CardBuffer c;
    S02CardOptions o;
};

TEST_F(S02Page3Test, CompleteCasePrintsEveryBlockAndShiftsTheLayer) {
    row(1, "街路", "幅員", "", "2");
    const ReportPage p = print();
    EXPECT_EQ(textsAt(p, 400), QStringList{U("秘")});
    EXPECT_EQ(rightAt(p, 100, 18800), U("【 間 － 7 】"));
    EXPECT_EQ(textsAt(p, 500), (QStringList{"A", "12"}));
    EXPECT_EQ(rightAt(p, 1900, 9800), "1.0");
    EXPECT_EQ(rightAt(p, 7800, 16700), "1");
    EXPECT_EQ(rightAt(p, 15800, 8900), "1,000");
    EXPECT_EQ(rightAt(p, 15200, 8900), "1000.00");
    EXPECT_EQ(textsAt(p, 16500), QStringList{U("特記")});
    EXPECT_TRUE(textsAt(p, 18600).contains(U("×　1.5/100 (1.50%)")));
    EXPECT_TRUE(textsAt(p, 18950).contains(U("◆その他  1.5")));
    EXPECT_EQ(textsAt(p, 19300), (QStringList{U("(標準化補正)"), U("･街路"), U("幅員"), "2.0"}));
    EXPECT_EQ(p.layers().front().shiftX, 400);
    test::ExpectNoSkippedSteps();
}

TEST_F(S02Page3Test, LandNetIncomeDecidesTheLowerBlock) {
    const struct {
        double land;
        const char *price, *perArea;
    } cases[] = {{-1, "<none>", "<none>"}, {0, "0", ""}};
    for (const auto &k : cases) {
        for (int i = 4; i <= 10; ++i)
            c.setNumber("ImN_S02_7", i, i == 4 ? k.land : 0);
        c.setNumber("ImN_S02_5", 4, 0); // a zero rent change still prints
        const ReportPage p = print();
        EXPECT_EQ(rightAt(p, 15800, 8900), U(k.price)) << k.land;
        EXPECT_EQ(rightAt(p, 15800, 17800), U(k.perArea)) << k.land;
        EXPECT_EQ(rightAt(p, 11800, 17800), "1,000") << k.land;
        EXPECT_EQ(rightAt(p, 1900, 18700), "0.0");
    }
}

TEST_F(S02Page3Test, BreakdownRowsTakeThreeSlotsALine) {
    row(1, "街路", "幅員", "", "1");
    row(2, "交通", "駅", "", "2");
    row(4, "環境", "その他", "", "3"); // row 3 empty: no slot
    row(5, "画地", "その他", "角地", "4");
    row(6, "行政", "容積", "", "5");
    const ReportPage p = print();
    std::vector<Drawn> line2;
    for (const Drawn &d : boxes(p))
        if (d.y == 19550)
            line2.push_back(d);
    ASSERT_EQ(line2.size(), 6u);
    EXPECT_EQ(line2[0].text, U("･画地"));
    EXPECT_EQ(line2[0].x, 5400 - 2000);
    EXPECT_EQ(line2[1].text, U("角地"));
    EXPECT_EQ(line2[4].text, U("容積"));
    EXPECT_EQ(line2[4].x, 10800 - 800);
    EXPECT_TRUE(textsAt(p, 19300).contains(U("その他"))); // "その他" with nothing in column 4
    EXPECT_TRUE(textsAt(p, 19800).isEmpty());
}

TEST_F(S02Page3Test, WithoutTheSummaryThePageEndsAfterTheRemarks) {
    o.SSCheck4 = false;
    o.SSCheck5 = false;
    o.SSCheck10 = false;
    row(1, "街路", "幅員", "", "1");
    const ReportPage p = print();
    for (const Drawn &d : boxes(p))
        EXPECT_LT(d.y, 18300) << d.text.toStdString();
    EXPECT_TRUE(textsAt(p, 400).isEmpty());
    EXPECT_TRUE(textsAt(p, 100).isEmpty());
    test::ExpectNoSkippedSteps();
}

} // namespace s02_page3_test
} // namespace doza

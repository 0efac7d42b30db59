// The 2009 report forms as they print: the individuality rate stays clear of the bracket drawn round it (no
// caption across a rule: FormCaptionsTest scans every form).
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "platform/text/TextLiterals.h"
#include "reports/output/PagePainter.h"
#include "reports/output/PrintJob.h"
#include "reports/output/ReportForm.h"
#include "support/ReportFormFiles.h"
#include "support/TestEnv.h"

namespace doza::test {
namespace {

class H21FormLayoutTest : public TestEnv {
protected:
    static ReportForm load(const QString &file) { return ShippedForm(file); }
    // The page with only the named fields filled (every other field empty, every fixed object dropped),
    // painted at 300 dpi; the ink as a mask.
    static QImage ink(const ReportForm &form, const std::vector<std::pair<QString, QString>> &texts) {
        ReportForm only = form;
        only.objects.clear();
        for (const ReportObject &o : form.objects)
            for (const auto &[name, text] : texts)
                if (o.name == name) {
                    only.objects.push_back(o);
                    only.objects.back().text = text;
                }
        const ReportPage page(only);
        const double perUnit = 300.0 / 2540.0;
        QImage image(int(form.width * perUnit) + 1, int(form.height * perUnit) + 1, QImage::Format_Grayscale8);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintReportPage(painter, page, perUnit);
        painter.end();
        return image;
    }
    static int overlap(const QImage &a, const QImage &b) {
        int n = 0;
        for (int y = 0; y < a.height(); ++y) {
            const uchar *ra = a.constScanLine(y), *rb = b.constScanLine(y);
            for (int x = 0; x < a.width(); ++x)
                n += ra[x] < 128 && rb[x] < 128;
        }
        return n;
    }
};

TEST_F(H21FormLayoutTest, TheIndividualityRateStaysInsideItsBracket) {
    for (const char *file : {"F-3.crf", "F-3-2.crf", "F-3-6.crf"}) {
        SCOPED_TRACE(file);
        const ReportForm form = load(U(file));
        const QImage bracket = ink(form, {{U("個性率カッコ"), U("[]")}});
        for (const char *rate : {"100.0", "-10.5", "100"}) {
            const QImage number = ink(form, {{U("個性率"), U(rate)}});
            EXPECT_EQ(overlap(number, bracket), 0) << rate;
        }
        EXPECT_EQ(overlap(ink(form, {{U("個性率分母"), U("100")}}), bracket), 0);
    }
}

} // namespace
} // namespace doza::test

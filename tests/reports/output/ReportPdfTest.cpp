// The report PDFs: their text layer against what was drawn (every character of the report forms and of the full
// report of each style, in both report faces, read back with pdftotext), and a second run to the same file.
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>

#include "shell/OverwriteQuestion.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/output/PdfSink.h"
#include "settings/SettingsLoader.h"

#include "reports/pages/FullReportFixture.h"

namespace doza::test {
namespace report_pdf_test {

class ReportPdfTest : public FullReportFixture {
protected:
    void SetUp() override {
        FullReportFixture::SetUp();
        workFileRecords();
        enterLot(lot(QStringLiteral("A"), 1), 1);
        enterLot(lot(QStringLiteral("A"), 2), 2);
    }
    // Spaces and control characters are left out because the read-back strips whitespace, so they
    // could never be compared. The set holds each UTF-16 unit once, however many texts contain it.
    static void add(QSet<char16_t> &chars, const QString &text) {
        for (const QChar c : text)
            if (!c.isSpace() && c.category() != QChar::Other_Control)
                chars.insert(c.unicode());
    }
};

// Lines of the characters, each drawn in a box of its own, in one face.
ReportPage LinesPage(const QStringList &lines, const QString &face) {
    // The boxes are 500 high and start 700 apart, so 200 stays free between neighbours and each
    // string comes back as a line of its own. With 35 lines the last box runs from 24800 to 25300.
    ReportForm form;
    form.layers.push_back({kFirstLayer});
    int y = 1000;
    for (const QString &line : lines) {
        ReportObject o;
        o.kind = ReportObjectKind::Text;
        o.layer = kFirstLayer;
        o.startX = 1000;
        o.endX = 20000;
        o.startY = y;
        o.endY = y + 500;
        o.text = line;
        o.font.zenName = o.font.hanName = face;
        form.objects.push_back(o);
        y += 700;
    }
    return ReportPage(form);
}

// Names each character by its code as well, since look-alikes or missing glyphs can't be told
// apart in a test log: "A" becomes "A(U+0041) ".
QString Described(const QString &text) {
    QString out;
    for (const QChar c : text)
        out += QString(c) + QStringLiteral("(U+%1) ").arg(c.unicode(), 4, 16, QChar(u'0'));
    return out;
}

TEST_F(ReportPdfTest, EveryCharacterOfTheFormsAndOfTheFullReportReadsBackAsDrawn) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QSet<char16_t> chars;
    for (QDirIterator it(ReportFormFolder(), {QStringLiteral("*.crf")}, QDir::Files); it.hasNext();) {
        const std::optional<ReportForm> form = LoadReportForm(it.next());
        ASSERT_TRUE(form) << it.filePath().toStdString();
        for (const ReportObject &o : form->objects)
            add(chars, o.text);
    }
    // Counted before the reports run, so that the later check can tell whether the printed pages
    // added characters the forms don't have.
    const qsizetype formChars = chars.size();
    for (int style : {kStyleStandard, kStyleTokyo, kStyleFarmland}) {
        ClearRecordedJobs();
        storeStyle(style);
        LoadSettings();
        tickEverything();
        MsgBoxResponder boxes;
        PRN_MAIN(st, kPrintPreview, false);
        for (const ReportPage &page : recordedPages())
            add(chars, ReportPageTexts(page));
    }
    // If no form were found there would be little or nothing to draw, and the comparison at the
    // end could pass on empty lists.
    ASSERT_GT(formChars, 300);
    ASSERT_GT(chars.size(), formChars); // the lots' own texts

    // A QSet has no fixed order; sorting puts the same characters on the same lines in each run,
    // so a reported line number can be found again.
    QList<char16_t> sorted(chars.begin(), chars.end());
    std::sort(sorted.begin(), sorted.end());
    QStringList lines;
    // Thirty characters make a line and the last line takes the rest: 65 characters give lines of
    // 30, 30 and 5.
    for (qsizetype i = 0; i < sorted.size(); i += 30) {
        QString line;
        for (qsizetype j = i; j < std::min(sorted.size(), i + 30); ++j)
            line += QChar(sorted[j]);
        lines << line;
    }
    const QString pdf = path(QStringLiteral("characters.pdf"));
    PdfSink sink(pdf);
    ASSERT_TRUE(sink.begin());
    QStringList expected;
    // The whole set is drawn once in each face, 35 lines to a page, so 80 lines take pages of 35,
    // 35 and 10 per face. The expected list grows in the same order as the pages and so holds
    // every line twice.
    for (const QString &face : {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("ＭＳ 明朝")})
        for (qsizetype at = 0; at < lines.size(); at += 35) {
            sink.addPage(LinesPage(lines.mid(at, 35), face));
            expected << lines.mid(at, 35);
        }
    ASSERT_TRUE(sink.end()) << sink.error().toStdString();

    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    QStringList read;
    for (QString line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        // No whitespace was drawn, so what appears here comes from the layout pdftotext rebuilds,
        // such as the form feed after a page. Lines left empty are dropped, or the counts below
        // would differ.
        line.remove(QRegularExpression(QStringLiteral("[\\s\\f]")));
        if (!line.isEmpty())
            read << line;
    }
    // Ends the test on a different count, because the loop reads both lists by the same index.
    ASSERT_EQ(read.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        if (read[i] == expected[i])
            continue;
        QString drawn, found;
        // Compares by position, and mid() past the end gives an empty string, so the lengths may
        // differ. One lost character shifts the rest: "ABC" read as "AC" is reported as drawn
        // "BC", read "C".
        for (qsizetype j = 0; j < std::max(read[i].size(), expected[i].size()); ++j)
            if (read[i].mid(j, 1) != expected[i].mid(j, 1)) {
                drawn += expected[i].mid(j, 1);
                found += read[i].mid(j, 1);
            }
        ADD_FAILURE() << "line " << i << " drawn " << Described(drawn).toStdString() << "read "
                      << Described(found).toStdString();
    }
}

// The report run names its one PDF itself: a second run to the same name asks before it replaces the first, and a
// run that was refused leaves the next one free to print.
TEST_F(ReportPdfTest, ASecondRunToTheSameFileAsksFirst) {
    SetPageSinkFactory(kPrintPdf, {});
    storeStyle(kStyleStandard);
    LoadSettings();
    st.pu_iPdfKbn = 1;
    st.pu_sHyokainNo = QStringLiteral("12");
    st.pu_sPdfFolderPath = path(QStringLiteral("pdf"));
    QDir().mkpath(st.pu_sPdfFolderPath);
    const QString pdf = st.pu_sPdfFolderPath + QStringLiteral("/12評価書.pdf");
    // The question captures both by reference, so changing the answer between runs takes effect
    // without setting the question again.
    int answer = 0, asked = 0;
    const OverwriteQuestion previous = SetOverwriteQuestion([&] {
        ++asked;
        return answer;
    });
    // A run that writes must show exactly one message, the one saying the PDF was made; a refused
    // run must show none.
    const auto run = [&](bool written) {
        tickEverything();
        MsgBoxResponder boxes;
        if (written)
            boxes.answer(vbNo, QStringLiteral("ＰＤＦファイルを作成しました。"));
        PRN_MAIN(st, kPrintPdf, false);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), written ? 1u : 0u);
    };
    // Five bytes tell a PDF from the "first" written below. A file that can't be opened gives an
    // empty array, which equals neither.
    const auto head = [&] {
        QFile f(pdf);
        return f.open(QIODevice::ReadOnly) ? f.read(5) : QByteArray();
    };
    run(true);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(head(), QByteArray("%PDF-"));
    {
        // Overwrites the PDF with a known text, so that a file left alone differs from one printed
        // again. The inner scope closes the file, and so flushes it, before the next run.
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("first");
    }
    answer = 1; // いいえ
    run(false);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(head(), QByteArray("first"));
    answer = 0; // はい
    run(true);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(head(), QByteArray("%PDF-"));
    // The question set above refers to locals of this test and must not stay in place after they
    // are gone.
    SetOverwriteQuestion(previous);
}

} // namespace report_pdf_test
} // namespace doza::test

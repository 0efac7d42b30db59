// The whole report of a fully entered lot through the print dialog's run: every page of the three styles of the
// current form set on the recording back end, in a PDF and in a workbook.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>

#include "platform/msgbox/MsgBox.h"
#include "settings/SettingsLoader.h"

#include "FullReportFixture.h"

namespace doza::test {
namespace {

// Enters two lots before each test, so that a value carried over from the first lot to the second
// shows up. The lots share their cases but differ in location, prices and comparison price.
class FullReportTest : public FullReportFixture {
protected:
    void SetUp() override {
        FullReportFixture::SetUp();
        // The shared records come first, because enterLot() adds rows to a file made by them. Lot
        // 1 precedes lot 2 and brings the case cards.
        workFileRecords();
        enterLot(first, 1);
        enterLot(second, 2);
    }
    // Runs the dialog's print run over every page of both lots; no box may come up.
    void run(int style, int mode) {
        // The order matters: the style has to be in the file before the settings are read from it,
        // and the ticks are set afresh because a previous run has removed them.
        storeStyle(style);
        LoadSettings();
        tickEverything();
        // Must exist before the run starts, so that it can catch the boxes. It has no answers
        // prepared, and every call it notes counts as a failure.
        MsgBoxResponder boxes;
        PRN_MAIN(st, mode, false);
        // These failures do not stop the test, so a single run reports all boxes and all check
        // texts together.
        for (const MsgBoxCall &c : boxes.calls())
            ADD_FAILURE() << "box: " << c.prompt.toStdString();
        // A fully entered lot leaves the check chain nothing to report.
        for (int row = 1; row <= st.ssCheck.MaxRows(); ++row)
            if (const QString text = st.ssCheck.GetText(1, row); !text.trimmed().isEmpty())
                ADD_FAILURE() << "check: " << text.toStdString();
    }
    // A help for writing expectations: it prints the named, non-empty fields of each page when
    // DOZA_DUMP_PAGES is set, whatever its value. Line breaks appear as "/" to keep a field on one
    // line; the replacement works on a copy, so the recorded text stays as it was.
    static void dump(const std::vector<ReportPage> &pages) {
        if (!std::getenv("DOZA_DUMP_PAGES"))
            return;
        for (const ReportPage &p : pages) {
            std::printf("== %s\n", qPrintable(QFileInfo(p.path()).fileName()));
            for (const ReportObject &o : p.objects())
                if (!o.name.isEmpty() && !o.text.isEmpty())
                    std::printf("  %s = %s\n", qPrintable(o.name), qPrintable(QString(o.text).replace("\r\n", "/")));
        }
    }

    // Built before SetUp() runs, which enters both lots under these keys.
    const LotKey first = lot(QStringLiteral("A"), 1);
    const LotKey second = lot(QStringLiteral("A"), 2);
};

// One expectation: on the first page using the form file `form`, the object named `field` holds
// exactly `text`. The strings are UTF-8.
struct Expected {
    const char *form, *field, *text;
};

// The first page of that form (the first lot's), or none.
const ReportPage *pageOf(const std::vector<ReportPage> &pages, const char *form) {
    // Compares the file name alone, without its folder. The result points into `pages`, so that
    // vector has to stay alive and unchanged while the pointer is used.
    for (const ReportPage &p : pages)
        if (QFileInfo(p.path()).fileName() == QString::fromUtf8(form))
            return &p;
    return nullptr;
}

// The income block writes its reason on the supplements too, which have no place for it (passed over there).
void expectOnlyFormFields() {
    // Looks at the recorded jobs themselves and not at a copied list, so it has to be called
    // before they are cleared.
    for (const RecordedJob &job : recordedJobs())
        for (const ReportPage &page : job.pages)
            for (const QString &name : page.unknownNames())
                if (name != QStringLiteral("収益理由"))
                    ADD_FAILURE() << QFileInfo(page.path()).fileName().toStdString() << " has no field "
                                  << name.toStdString();
}

TEST_F(FullReportTest, EveryPageOfEachStylePrintsTheLotsValuesAndTheNextLotToo) {
    // `pagesPerLot` serves twice: doubled it is the expected page count (18, 16 and 8), and by
    // itself it is the index of the second lot's first page. The `expected` rows concern the first
    // lot only, since pageOf() stops at the first match.
    const struct {
        int style;
        size_t pagesPerLot;
        std::vector<Expected> expected;
    } styles[] = {
        {kStyleStandard,
         9,
         {{"QvSI_F-1_H30.crf", "提出先", "東町長"},
          {"QvSI_F-1_H30.crf", "宅地2", "1"},
          {"QvSI_F-1_H30.crf", "所在地番", "東町一丁目1番"},
          {"QvSI_F-1_H30.crf", "地積", "165.50"},
          {"QvSI_F-1_H30.crf", "依頼目的", "課税のため"},
          {"QvSI_F-1_H30.crf", "標準価格", "120,000"},
          {"QvSI_F-1_H30.crf", "鑑定価格", "114,000"},
          {"QvSI_F-1_H30.crf", "鑑定総額", "18,900,000"}, // 114,000 x 165.5, three significant digits
          {"QvSI_F-1_H30.crf", "確認資料", "登記簿"},
          {"QvSI_F-2.crf", "取引所在1", "東町一丁目１番２"},
          {"QvSI_F-2.crf", "取引地積2", "200.00"},
          // Recomputed from the cards: 120,000 x 102/100 x 100/97.5, then 100/98.5 to three digits.
          {"QvSI_F-2.crf", "取引価格1", "120,000"},
          {"QvSI_F-2.crf", "取引推定1", "125,538"},
          {"QvSI_F-2.crf", "取引金額1", "127,000"},
          {"QvSI_F-2.crf", "取引推定3", "105,852"},
          {"QvSI_F-2.crf", "取引金額3", "110,000"},
          {"QvSI_F-2.crf", "取引理由", "ａは127,000円、比準価格115,001円"},
          {"QvSI_F-2.crf", "比準価格", "115,001"},
          {"QvSI_F-2.crf", "収益価格", "40,000,000"},
          {"QvSI_F-2.crf", "標準的画地の地積", "165.5"},
          {"QvSI_F-2.crf", "造成-再調達原価", "35,232"},
          {"QvSI_F-2.crf", "原価理由", "造成事例による。"},
          {"QvSI_F-3.crf", "市場の特性", "住宅地域として需要は堅調。"},
          {"QvSI_F-3.crf", "標準文章", "標準価格は120,000円とした。"},
          {"QvSI_F-3.crf", "標準価格", "120,000"},
          {"QvSI_F-3.crf", "鑑定価格", "114,000"},
          {"QvSI_F-3.crf", "公示価格", "120,000"},
          {"QvSI_F-3.crf", "公示53-1-1", "変動率"},
          {"QvSI_F-3.crf", "基準番号1", "西町(県)"},
          {"QvSI_F-3.crf", "個性文章１", "個性率は95とした。"},
          {"QvSI_02_1.crf", "所在", "東町一丁目1番"},
          {"QvSI_02_1.crf", "所有", "甲野 一郎"},
          {"QvSI_02_1.crf", "近隣", "東町一丁目の住宅地域"},
          {"QvSI_F-4.crf", "公示価格", "120,000"},
          {"QvSI_F-4.crf", "基準価格", "110,000"},
          {"QvSI_F-5.crf", "取引所在3", "北町３番"},
          {"QvSI_F-5.crf", "取引類型1", "更地"},
          {"QvSI_F-5.crf", "取引交通施設1", "東町駅\r\n\r\n\r\n\r\n"},
          {"QvSI_F-5.crf", "取引価格1", "120,000"},
          {"QvSI_F-5.crf", "取引金額1", "127,000"},
          {"QvSI_F-5.crf", "標準宅地番号", "A 1"},
          {"QvSI_F-6.crf", "T_用途", "事務所"},
          {"QvSI_F-6.crf", "N_延床面積", "900.00"},
          {"QvSI_F-6.crf", "N_地積", "165.5"},
          {"QvSI_F-6.crf", "N_内訳1㎡当たり月額支払賃料1", "3,000"}}},
        {kStyleTokyo,
         8,
         {{"QvSI_F-1_13_H30.crf", "提出先", "東町長"},
          {"QvSI_F-1_13_H30.crf", "所在地番", "東町一丁目1番"},
          {"QvSI_F-1_13_H30.crf", "宅地4", "01 － 000"},
          {"QvSI_F-1_13_H30.crf", "鑑定価格", "114,000"},
          {"QvSI_F-2_13.crf", "取引所在1", "東町一丁目１番２"},
          {"QvSI_F-2_13.crf", "比準価格", "115,001"},
          {"QvSI_F-2_13.crf", "収益価格", "40,000,000"},
          {"QvSI_F-3_13.crf", "市場の特性", "住宅地域として需要は堅調。"},
          {"QvSI_F-3_13.crf", "公示価格", "120,000"},
          {"QvSI_02_1.crf", "所在", "東町一丁目1番"},
          {"QvSI_F-5_13_2024.crf", "取引所在1", "東町一丁目１番２"},
          {"QvSI_F-5_13_2024.crf", "取引金額1", "127,000"},
          // The Tokyo numbering: use and lot number only, the name part left out.
          {"QvSI_F-5_13_2024.crf", "標準宅地番号", " 01 － 000"},
          {"QvSI_F-6_13.crf", "T_用途", "事務所"}}},
        {kStyleFarmland,
         4,
         {{"QvSI_F-1_H30_Nouchi.crf", "提出先", "東町長"},
          {"QvSI_F-1_H30_Nouchi.crf", "所在地番", "東町一丁目1番"},
          {"QvSI_F-2_Nouchi.crf", "取引所在1", "東町一丁目１番２"},
          {"QvSI_F-2_Nouchi.crf", "比準価格", "115,001"},
          {"QvSI_F-2_Nouchi.crf", "取引金額1", "127,000"},
          {"QvSI_F-1_H30_Nouchi.crf", "標準価格", "120,000"},
          {"QvSI_F-3_Nouchi.crf", "鑑定価格", "114,000"},
          {"QvSI_F-3_Nouchi.crf", "市場の特性", "住宅地域として需要は堅調。"},
          {"QvSI_F-3_Nouchi.crf", "公示価格", "120,000"},
          {"QvSI_02_1_Nouchi.crf", "所在", "東町一丁目1番"}}},
    };
    for (const auto &s : styles) {
        SCOPED_TRACE(s.style);
        // Drops the pages of the previous style; otherwise they would be counted again and found
        // first by pageOf().
        ClearRecordedJobs();
        run(s.style, kPrintPreview);
        const std::vector<ReportPage> pages = recordedPages();
        dump(pages);
        expectOnlyFormFields();
        // Has to be a fatal check: the index used for the second lot's cover is valid only if this
        // many pages exist.
        ASSERT_EQ(pages.size(), 2 * s.pagesPerLot);
        // Page and object are both asserted before they are used, as either lookup can return
        // null.
        for (const Expected &e : s.expected) {
            const ReportPage *p = pageOf(pages, e.form);
            ASSERT_TRUE(p) << e.form;
            const ReportObject *o = p->object(QString::fromUtf8(e.field));
            ASSERT_TRUE(o) << e.form << " " << e.field;
            EXPECT_EQ(o->text, QString::fromUtf8(e.text)) << e.form << " " << e.field;
        }
        // The second lot's cover: its own location and prices, drawn after the first lot's cache was closed.
        const ReportPage &second = pages[s.pagesPerLot];
        // Lot 2 starts from 160,000: x 0.95 = 152,000, and x 165.5 = 25,156,000, which prints as
        // 25,200,000 to three significant digits. Had a value of lot 1 stayed behind, 120,000 or
        // 114,000 would appear here.
        const std::pair<const char *, const char *> secondLot[] = {{"所在地番", "東町一丁目2番"},
                                                                   {"標準価格", "160,000"},
                                                                   {"鑑定価格", "152,000"},
                                                                   {"鑑定総額", "25,200,000"}};
        for (const auto &[field, text] : secondLot) {
            const ReportObject *o = second.object(QString::fromUtf8(field));
            ASSERT_TRUE(o) << field;
            EXPECT_EQ(o->text, QString::fromUtf8(text)) << field;
        }
        // Every page column was printed and lost its tick.
        for (int row = 1; row <= st.vaSpread1.MaxRows(); ++row)
            for (int col = kFirstPageCol; col <= LastPageColumn(st.vaSpread1); ++col)
                if (!st.vaSpread1.GetText(col, 0).trimmed().isEmpty())
                    EXPECT_FALSE(IsTicked(st.vaSpread1, col, row)) << row << " " << col;
    }
}

TEST_F(FullReportTest, PdfOfTheLotHoldsItsTexts) {
    // Leaves the test before anything is printed, since the text of the file could not be read
    // back.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // SetUp() puts the recording back end in place; emptying the factory for this mode lets a real
    // file be written.
    SetPageSinkFactory(kPrintPdf, {});
    storeStyle(kStyleStandard);
    LoadSettings();
    tickEverything();
    st.pu_iPdfKbn = 1;
    // Becomes the beginning of the file name: "12" gives 12評価書.pdf.
    st.pu_sHyokainNo = QStringLiteral("12");
    st.pu_sPdfFolderPath = path(QStringLiteral("pdf"));
    QDir().mkpath(st.pu_sPdfFolderPath);
    MsgBoxResponder boxes;
    // run() is not used here because it treats any box as a failure, while this run ends with one
    // that reports completion. The two checks after the run show that this box came and that no
    // other did.
    boxes.answer(vbNo, QStringLiteral("ＰＤＦファイルを作成しました。"));
    PRN_MAIN(st, kPrintPdf, false);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 1u);
    const QString pdf = st.pu_sPdfFolderPath + QStringLiteral("/12評価書.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    // Blanks are removed because the extracted text may have them between characters. The owner is
    // therefore searched as 甲野一郎, although the register holds the name with a blank.
    const QString text = QString::fromUtf8(p.readAllStandardOutput()).remove(u' ');
    // 115,001 and 115,002 are the comparison prices of lots 1 and 2, so finding both shows that
    // the one file holds both lots.
    for (const char *t : {"115,001", "115,002", "40,000,000", "35,232", "住宅地域として需要は堅調。", "北町３番",
                          "東町一丁目1番", "東町長", "甲野一郎", "114,000", "152,000", "127,000"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
}

TEST_F(FullReportTest, WorkbookOfEachLotHoldsThePageSheets) {
    storeStyle(kStyleStandard);
    LoadSettings();
    tickEverything();
    st.excelFolder = path(QStringLiteral("out"));
    QDir().mkpath(st.excelFolder);
    MsgBoxResponder boxes;
    // As in the PDF test, the completion box is the only one expected.
    boxes.answer(vbCancel, QStringLiteral("EXCELの作成が完了しました。"));
    PRN_MAIN(st, kPrintWorkbook, false);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 1u);
    const QStringList books = QDir(st.excelFolder).entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name);
    // One workbook for each lot. The list is sorted by name, and the first entry is then expected
    // to be that of lot 1.
    ASSERT_EQ(books.size(), 2) << books.join(u' ').toStdString();
    // The skip comes this late so that the box and the number of workbooks are still checked
    // without the tool.
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        GTEST_SKIP() << "unzip is not installed";
    QProcess p;
    // With -p the contents of all entries in the archive go to standard output, so sheet names and
    // cell texts can be searched in one string.
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), st.excelFolder + u'/' + books[0]});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString all = QString::fromUtf8(p.readAllStandardOutput());
    // The closing quotation mark belongs to the search text, so a longer sheet name beginning the
    // same way does not match.
    for (const char *sheet : {"様式1", "様式2", "様式3", "補足1", "補足2", "補足3", "補足4", "様式4"})
        EXPECT_TRUE(all.contains(QStringLiteral("name=\"") + QString::fromUtf8(sheet) + u'"')) << sheet;
    // Nothing is stripped from the text here, so the owner's name is searched with its blank.
    for (const char *t : {"東町一丁目1番", "東町長", "甲野 一郎", "住宅地域として需要は堅調。", "東町鑑定所", "114,000"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(t))) << t;
}

} // namespace
} // namespace doza::test

/*
 * Exercises the remarks text composed from an AllocationSheet, along with the sheet's saved
 * condition defaults, figures taken from the master file, memos and printing. Figures are set
 * directly in numbered rows or loaded from INI files, and the resulting text, choices and rows are
 * compared. Make_Bikou builds the remarks according to the selected option, and GET_BUN cuts text
 * into lines by byte width. Defaults come from an INI file under the program path, so tests write
 * that file before the sheet that should pick them up is created or loaded.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/TransactionCard.h"
#include "cases/transaction/AllocationMaster.h"
#include "cases/transaction/AllocationRemarks.h"
#include "cases/transaction/AllocationSheet.h"
#include "cases/transaction/ui/SI_T01_SAR.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "grid/GridPrint.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/StrConv.h"
#include "reports/output/ui/PrinterSink.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class AllocationRemarksTest : public test::TestEnv {
protected:
    QString cardRemarks;
    void SetUp() override {
        TestEnv::SetUp();
        // Two locations matter here: Vovov.ini with the condition defaults is found through the
        // program path, and the allocation master through the root folder.
        SetAppPath(programFolder());
        folders().gszRootPath = path("root");
    }
    // A sheet in the first formula with its figures set directly (no recalculation).
    void fill(AllocationSheet &s, std::initializer_list<std::pair<int, double>> values) {
        for (auto [row, v] : values)
            s.SetNum(row, v);
    }
};

TEST_F(AllocationRemarksTest, GetBunCutsAtTheByteLimitAndAtLineBreaks) {
    const QString text(200, QChar(0x3042)); // あ
    // A full-width character counts as two bytes, so 116 bytes hold 58 of them. 200 characters
    // make three lines of 58 and one of 26.
    const QStringList lines = GET_BUN(text, 116);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].size(), 58);
    EXPECT_EQ(lines[3].size(), 26);
    // The empty first line and the trailing spaces are dropped, and half-width letters come back
    // full-width.
    EXPECT_EQ(GET_BUN(U("\r\nab\r\ncd  "), 116), (QStringList{U("ａｂ"), U("ｃｄ")}));
    // Thirty lines go in and ten come out, so the result is limited to ten lines.
    EXPECT_EQ(GET_BUN(QString(30, u'\n').replace(u'\n', QStringLiteral("x\r\n")), 116).size(), 10);
}

TEST_F(AllocationRemarksTest, AmountsByUnitAndTheOptionalTerms) {
    AllocationSheet s;
    s.setRemarksOption(0);
    // The figures need not agree with one another, because the text quotes the rows as they are
    // set. The formula would give about 33,950,000, yet the 800,000 from row 45 is what is
    // printed.
    fill(s, {{39, 50000000}, {13, 12345678}, {41, 10}, {42, 80}, {45, 800000}, {2, 100}, {46, 8000}, {9, 50000000}});
    s.setWriteAnswers(false);
    Make_Bikou(s, QString());
    EXPECT_EQ(s.remarks(), QString());
    s.setRemarksOption(1);
    Make_Bikou(s, QString());
    // In millions, 12,345,678 becomes 12.3 and 50,000,000 becomes 50 without a decimal, while the
    // resulting land price stays in yen. ToWide is needed because the remarks are full-width.
    EXPECT_EQ(s.remarks(), ToWide(U("建付地価格＝（取引価格50百万円－建物再調達原価12.3百万円×付帯10％×付帯現価80％"
                                    "－建物再調達原価12.3百万円）÷（１＋付帯10％×付帯現価80％）＝800,000円"
                                    "\r\n建付地価格（単価）＝800,000円÷規模100.00㎡＝8,000円／㎡")));
    // The optional terms, the answers and the unit of one yen.
    fill(s, {{33, 45}, {14, 5}, {40, 1000000}, {3, 30000000}, {10, 0}});
    s.setWriteAnswers(true);
    s.setAmountUnit(U("１円"));
    Make_Bikou(s, QString());
    EXPECT_TRUE(s.remarks().contains(ToWide(U("×建物現価45％×（１＋設計監理料率5.0％）－その他立木価格1,000,000円）"))))
        << s.remarks().toStdString();
    EXPECT_TRUE(s.remarks().endsWith(ToWide(U("\r\nアンケート回答　取引価格50,000,000円、土地価格30,000,000円。"))));
}

TEST_F(AllocationRemarksTest, AddingKeepsTheCardTextBeforeTheOldFormula) {
    AllocationSheet s;
    s.setWriteAnswers(false);
    // Option 2 adds the formula to the card's text. That text is cut where an earlier formula
    // begins, so repeated runs replace the formula instead of piling up. A line break is inserted
    // when the kept text does not end with one.
    s.setRemarksOption(2);
    Make_Bikou(s, U("前文。\r\n建付地価格＝古い式"));
    EXPECT_TRUE(s.remarks().startsWith(ToWide(U("前文。\r\n建付地価格＝（取引価格"))));
    EXPECT_FALSE(s.remarks().contains(U("古い")));
    Make_Bikou(s, U("前文"));
    EXPECT_TRUE(s.remarks().startsWith(ToWide(U("前文\r\n建付地価格＝"))));
    // No option selected and no incidental cost: なし.
    s.setRemarksOption(-1);
    Make_Bikou(s, U("前文"));
    EXPECT_EQ(s.remarksOption(), 0);
    EXPECT_EQ(s.remarks(), QString());
}

TEST_F(AllocationRemarksTest, ConditionDefaultsSurviveAClearing) {
    AllocationSheet s;
    InstallSheetExtras(s, nullptr);
    s.setPresentDigits(U("小数点1桁"));
    s.SetChoice(18, U("手入力"));
    s.SetChoice(7, U("付帯費用に含めない"));
    s.setRemarksOption(1);
    s.setWriteAnswers(false);
    s.setAmountUnit(U("千円"));
    MsgBoxResponder r;
    r.answer(vbCancel, U("計算条件規定値として保存します。\r\nよろしいですか？"));
    r.answer(vbOK, U("計算条件規定値として保存します。"));
    // The first queued answer is Cancel, which must not even create the file.
    EXPECT_FALSE(AskKitei_Save(s));
    EXPECT_FALSE(QFileInfo::exists(path("Vovov.ini")));
    EXPECT_TRUE(AskKitei_Save(s));
    EXPECT_EQ(ReadIni(U("SI_T01_SAR"), U("経過年数")), U("手入力"));
    EXPECT_EQ(ReadIni(U("SI_T01_SAR"), U("付帯費用に含めないその他立木等（税込）")), U("付帯費用に含めない"));
    EXPECT_EQ(ReadIni(U("SI_T01_SAR"), U("付帯費用現価率")), U("建物現価率と同じ"));
    EXPECT_EQ(ReadIni(U("SI_T01_SAR"), U("Option1")), U("1"));
    // Clearing has to bring back the saved conditions, not the values a sheet has when nothing is
    // saved.
    s.ClearData();
    EXPECT_EQ(s.presentDigits(), U("小数点1桁"));
    EXPECT_EQ(s.Choice(18), U("手入力"));
    EXPECT_EQ(s.remarksOption(), 1);
    EXPECT_FALSE(s.writeAnswers());
    EXPECT_EQ(s.amountUnit(), U("千円"));
    EXPECT_TRUE(r.allAnswered());
}

// The sheet a card session opens starts from the saved defaults too, not only the sheets cleared after it.
TEST_F(AllocationRemarksTest, TheCardsFirstSheetStartsFromTheDefaults) {
    const QString file = QDir(AppPath()).filePath(U("Vovov.ini"));
    ASSERT_NE(WriteIni(U("SI_T01_SAR"), U("Check1(0)"), file, U("0")), 0);
    ASSERT_NE(WriteIni(U("SI_T01_SAR"), U("Combo2(1)"), file, U("千円")), 0);
    ASSERT_NE(WriteIni(U("SI_T01_SAR"), U("Option1"), file, U("1")), 0);
    // The defaults are on disk before the sessions are dropped, so the next request creates a
    // sheet that reads them.
    ResetCardSessions();
    const AllocationSheet &sheet = transactionAllocationSheet();
    EXPECT_FALSE(sheet.writeAnswers());
    EXPECT_EQ(sheet.amountUnit(), U("千円"));
    EXPECT_EQ(sheet.remarksOption(), 1);
    EXPECT_TRUE(sheet.remarks().startsWith(U("建付地価格＝"))) << "the remarks follow the defaults";
    // Sessions outlive the test, so this one is dropped again. The reference above must not be
    // used after this point.
    ResetCardSessions();
}

// The key of the first choice holds the choice itself: a recalculation started by the digits that fills an empty
// choice changes the key its default is read under.
TEST_F(AllocationRemarksTest, ConditionDefaultsAreReadUnderTheKeysAfterTheDigitsRecalculate) {
    const QString file = QDir(AppPath()).filePath(U("Vovov.ini"));
    ASSERT_NE(WriteIni(U("SI_T01_SAR"), U("Combo2(0)"), file, U("小数点1桁")), 0);
    ASSERT_NE(WriteIni(U("SI_T01_SAR"), U("付帯費用に含めるその他立木等（税込）"), file, U("付帯費用に含めない")), 0);
    ASSERT_NE(WriteIni(U("SI_T01_SAR"), U("経過年数"), file, U("手入力")), 0);
    AllocationSheet s;
    // The choice starts empty. Loading the one-decimal setting recalculates and fills it with
    // 付帯費用に含める, which completes the key written above; the value under that key then changes the
    // choice to 付帯費用に含めない. A key formed before the recalculation would lack that prefix and miss
    // the value.
    s.SetChoice(7, QString());
    Kitei_Load(s);
    EXPECT_EQ(s.presentDigits(), U("小数点1桁"));
    EXPECT_EQ(s.Choice(7), U("付帯費用に含めない"));
    EXPECT_EQ(s.Choice(18), U("手入力"));
}

TEST_F(AllocationRemarksTest, ReadingAStructureFromTheMaster) {
    AllocationSheet s;
    // No master file exists yet, so the list is empty and loading fails without a question.
    EXPECT_TRUE(HaiMst_List().isEmpty());
    EXPECT_FALSE(HaiMst_Load(s, U("ＲＣ")));
    {
        AllocationMaster m;
        m.SetText(4, 2, U("250000"));
        m.SetText(4, 11, U("60"));
        m.SetText(4, 35, U("12.5"));
        m.grid().SetText(2, AllocationMaster::kModeRow, U("手入力"));
        ASSERT_TRUE(m.Master_Write());
    }
    // Groups 6 to 10 have no name and are left out, and the others keep their group order.
    EXPECT_EQ(HaiMst_List(), (QStringList{U("Ｗ"), U("ＬＳ"), U("Ｓ"), U("ＲＣ"), U("ＳＲＣ")}));
    EXPECT_FALSE(HaiMst_Load(s, U("木造"))) << "an unknown name asks nothing";
    MsgBoxResponder r;
    r.answer(vbCancel, U("マスタを読み込みます。\r\nよろしいですか？"));
    r.answer(vbOK, U("マスタを読み込みます。"));
    EXPECT_FALSE(HaiMst_Load(s, U("ＲＣ")));
    EXPECT_EQ(s.Num(12), 0);
    // Rows 2, 11 and 35 of the matching group arrive in sheet rows 12, 22 and 41, and the master's
    // mode becomes the choice in row 42. After the cancelled attempt row 12 was still 0.
    EXPECT_TRUE(HaiMst_Load(s, U("ＲＣ")));
    EXPECT_EQ(s.Num(12), 250000);
    EXPECT_EQ(s.Num(22), 60);
    EXPECT_EQ(s.Num(41), 13); // the rate rows of the sheet take whole percentages
    EXPECT_EQ(s.Choice(42), U("手入力"));
    // The second formula reads its rate row under the first formula's key.
    s.Set_SheetForm(true);
    // An answer queued without a text does not check the wording of the question.
    r.answer(vbOK);
    EXPECT_TRUE(HaiMst_Load(s, U("ＲＣ")));
    EXPECT_EQ(s.Num(43), 13);
    EXPECT_TRUE(r.allAnswered());
}

TEST_F(AllocationRemarksTest, ThePrintedRemarksAreFiveRowsInGothic8Point) {
    AllocationSheet sheet;
    sheet.setRemarks(QString(200, QChar(0x5EFA))); // 200 full-width characters: lines of 58
    MsgBoxResponder r;
    r.answer(vbOK, U("シートを印刷します。\r\nよろしいですか？"));
    // The remark rows are temporary: they are present while the callback runs and gone once
    // PrintSheet returns, so the count is kept for both checks.
    const int last = sheet.grid().MaxRows();
    const QString pdf = path("sheet.pdf");
    const int pages = PrintSheet(sheet, U("配分法【第一式】"), U("A"), 1, [&](const auto &draw) {
        const GridModel &g = sheet.grid();
        EXPECT_EQ(g.MaxRows(), last + 5);
        EXPECT_EQ(g.GetText(1, last + 1), U("その他特記事項"));
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(g.FontName(2, last + i), U("ＭＳ ゴシック")) << i;
            EXPECT_EQ(g.FontSize(2, last + i), 8) << i;
            EXPECT_EQ(g.TypeHAlign(2, last + i), 0) << i;
            const QFont font = GridPrintFont(QFont(), g, 2, last + i);
            EXPECT_EQ(font.family(), U("IPAexGothic")) << i;
            EXPECT_EQ(font.pixelSize(), 8) << i;
        }
        // Three rows take 58 characters each and the fourth the remaining 26, so the fifth is
        // printed blank.
        EXPECT_EQ(g.GetText(2, last + 1), QString(58, QChar(0x5EFA)));
        EXPECT_EQ(g.GetText(2, last + 4), QString(26, QChar(0x5EFA)));
        EXPECT_EQ(g.GetText(2, last + 5), QString());
        EXPECT_TRUE(g.FontName(2, last).isEmpty()) << "the sheet's own rows keep the grid's font";
        QPdfWriter writer(pdf);
        // draw paints on the device it is given, and the page count comes back through PrintSheet.
        return draw(writer);
    });
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(sheet.grid().MaxRows(), last);
    EXPECT_TRUE(r.allAnswered());
}

TEST_F(AllocationRemarksTest, TheWindowKeepsMemosAndPrintsToPdf) {
    AllocationSheet sheet;
    CardBuffer card;
    SI_T01_SAR dlg(sheet);
    const QString pdf = path("sheet.pdf");
    SetPrinterOutputFile(pdf); // the printer's pages go into the file
    MsgBoxResponder r;
    r.answer(vbOK, U("シートを印刷します。\r\nよろしいですか？"));
    QTimer::singleShot(0, [&] {
        sheet.grid().SetTextFromUser(AllocationSheet::kMemoCol, 5, U("一行目\r\n二行目"));
        // The second line of the memo has to make the row taller.
        EXPECT_GT(sheet.grid().RowHeight(5), 12.6);
        sheet.setRemarks(U("備考"));
        dlg.cmdPrint->click();
        // Printing from the window must also take the added remark rows off again.
        EXPECT_EQ(sheet.grid().MaxRows(), AllocationSheet::kRows);
        // Closes the window; until then Disp does not return.
        dlg.CSCmdBtn1[1]->click();
    });
    dlg.Disp(false, card);
    // The output file is a program-wide setting, so it is reset for whatever prints next.
    SetPrinterOutputFile(QString());
    EXPECT_TRUE(r.allAnswered());
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    // An INI value is a single line, so the line break is stored as ##RETURN## and turned back by
    // Memo_Load. Row 5 gives the two-digit key Memo05.
    EXPECT_EQ(ReadIni(U("SI_T01_SAR"), U("Memo05"), path("SI_T01_SAR.Ini")), U("一行目##RETURN##二行目"));
    // Another sheet shows the memo again.
    AllocationSheet other;
    Memo_Load(other);
    EXPECT_EQ(other.grid().GetText(AllocationSheet::kMemoCol, 5), U("一行目\r\n二行目"));
}

} // namespace

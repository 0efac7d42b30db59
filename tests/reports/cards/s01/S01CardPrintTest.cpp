/*
 * Prints direct-method cases through S01CardPrinter into recorded pages and compares the sheets,
 * the stored case, the ticks and the progress with what is expected. A test first writes a header
 * to 直接法１ and numbered values to 直接法２, then starts either PRN_MAIN_H24, which walks the ticked
 * grid rows, or PRN_MAIN2_H24, which takes one key from a card buffer. The list run brings a case
 * up to date from the lot's register record before printing; the shown-card run prints it as
 * stored. Style number, store mode and the printer's options are shared state that must be set
 * before a run, and TakeRecordedPages collects the pages after it.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTimer>
#include <tuple>

#include "approach/DirectCaseSync.h"
#include "cases/CaseCardSession.h"
#include "cases/DirectCard.h"
#include "common/AddressText.h"
#include "common/IniFiles.h"
#include "common/PrinterSettings.h"
#include "common/SettingsRecord.h"
#include "reports/cards/s01/S01CardFixture.h"
#include "reports/cards/s01/S01CardPrinter.h"
#include "reports/output/PrintJob.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"

namespace doza {
namespace s01_card_print_test {

using test::CreateS01;
using doza::U;

// Reduces the pages to their form file names in printing order, so one comparison covers which
// sheets came out, how many and in what order.
QStringList forms(const std::vector<ReportPage> &pages) {
    QStringList out;
    for (const ReportPage &p : pages)
        out << QFileInfo(p.path()).fileName();
    return out;
}

class S01CardPrintTest : public test::S01CardFixture {
protected:
    // Prepares one lot that can refresh a case. Lot A-1 has both a link to case D-1 and a register
    // record; lot B has neither, so a case listed under it keeps its stored values.
    void SetUp() override {
        S01CardFixture::SetUp();
        gtSettings().CalcAreaChoice = 1;
        // Lot A-1 has a register record and adopts the direct-method case D-1.
        put("SI_06.MDB", CreateDb_SI_06, lot("A", 1), {{"直管理", "D"}, {"直番号", 1}});
        // The register's figures differ from the 1 that addCompleteCase stores nearly everywhere,
        // so a refreshed sheet is easy to tell from a stored one. 標準規模 is 200 and 対象規模 is 1; the
        // sheet's N_地積 of 200 shows which of them is taken over.
        put(RegisterDbFileName(7), CreateRegister, lot("A", 1),
            {{"区域", "市街化区域"},
             {"用途地域", "第一種低層住居専用地域"},
             {"防火規制", "準防"},
             {"道路種別", "市道"},
             {"標準規模", 200},
             {"標準間口", 10},
             {"標準奥行", 20},
             {"対象規模", 1},
             {"指定建ぺい率", 60},
             {"指定容積率", 200},
             {"基準容積率", 160},
             {"特例的容積率", 0},
             {"道路幅員", 4.5}});
    }

    // A case whose every item is filled (each value row 1, but the standard-lot number's).
    void addCompleteCase(const QString &k1, double k2, const QString &lotNo, double no1,
                         const QVariantMap &extra = {}) {
        // 地域地区 is その他 here, which makes the sheet print the text of その他地域地区, 景観地区, in its place.
        QVariantMap head{{"宅地番号", lotNo},
                         {"用途2", "共同住宅"},
                         {"構造2", "ＲＣ"},
                         {"区域区分", "市街化区域"},
                         {"用途地域", "２中専"},
                         {"地域地区", "その他"},
                         {"その他地域地区", "景観地区"},
                         {"地域地区2", "高度地区"},
                         {"防火区分", "準防"},
                         {"道路種類", "区道"},
                         {"最有効使用の判定", "共同住宅"},
                         {"有効率の理由", "標準"},
                         {"共益費の算出根拠", "実額"},
                         {"貸倒損失の算出根拠", "敷金"},
                         {"公租公課", "実額"},
                         {"その他費用", "なし"},
                         {"rivuvi指定建ぺい率", 60},
                         {"rivuvi特例容積率", 300}};
        for (int i = 1; i <= 5; ++i) {
            head.insert(QStringLiteral("算出区分%1").arg(i), "賃貸");
            head.insert(QStringLiteral("収益用途%1").arg(i), "住宅");
        }
        // A stored 0 lets the area factor print; -1 or null would print a slash instead.
        for (int i = 1; i <= 3; ++i)
            head.insert(QStringLiteral("地域スラッシュ%1").arg(i), 0);
        // Inserting into the map replaces an existing key, so a test can override a default of the
        // header as well as add a field.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            head.insert(it.key(), it.value());
        // The header goes in first: this call also creates the database from CreateS01 when it is
        // not there yet, and the value rows below are added to the same file.
        caseHead("SI_S01.MDB", CreateS01, "直接法１", k1, k2, head);
        Database db;
        // A failed ASSERT leaves only this helper, not the calling test, which would then go on
        // with a header that has no value rows.
        ASSERT_TRUE(DB_Open(db, LotFilePath("SI_S01.MDB")));
        auto row = [&](double page, double no, double value) {
            db.Execute("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)",
                       {k1, k2, page, no, value});
        };
        // Values 4 and 5 of page 1 are the two numbers of the standard lot. With lotNo B and no1 1
        // the sheets show LotNumberDisplay("B", 1, 0).
        row(1, 4, no1);
        row(1, 5, 0);
        // Fills numbers 0 to 45 on each of the six pages with 1, leaving out the two lot numbers
        // already written so that no key gets a second row.
        for (int page = 1; page <= 6; ++page)
            for (int no = 0; no <= 45; ++no)
                if (!(page == 1 && (no == 4 || no == 5)))
                    row(page, no, 1);
        // On page 3 a rent row's values are numbered 100 × row + column, so row 2, column 7 is
        // 207. Row 8 holds the totals; rows 6 and 7 get nothing here.
        for (int r : {1, 2, 3, 4, 5, 8})
            for (int c = 1; c <= 15; ++c)
                row(3, 100 * r + c, 1);
        DB_Close(db);
    }
    // Reads a header field back from the database, which shows whether a run has written register
    // values into the stored case or only printed them.
    QString field(const QString &k1, double k2, const char *name) {
        return caseField("SI_S01.MDB", "直接法１", k1, k2, name).toString();
    }
    // The case data list in the direct-method layout: tick, 管理１, 管理２, …, 宅地, 番号1, 番号2.
    struct Row {
        const char *k1;
        double k2;
        bool ticked;
        const char *lotNo;
        double no1;
    };
    // Lays out the grid as the list run reads it, with columns and rows counted from 1. Columns 4
    // and 5 stay empty, and the second lot number in column 8 is 0 for each row.
    void fill(std::initializer_list<Row> rows) {
        list.SetMaxCols(8);
        list.SetMaxRows(int(rows.size()));
        int r = 0;
        for (const Row &x : rows) {
            ++r;
            list.SetText(1, r, x.ticked ? "1" : "0");
            list.SetText(2, r, x.k1);
            list.SetText(3, r, QString::number(x.k2));
            list.SetText(6, r, x.lotNo);
            list.SetText(7, r, QString::number(x.no1));
            list.SetText(8, r, "0");
        }
    }
    // Gives the tick column of the whole grid from top to bottom, unticked rows included, so that
    // a tick changed in the wrong row shows up too.
    QStringList ticks() const {
        QStringList out;
        for (int r = 1; r <= list.MaxRows(); ++r)
            out << list.GetText(1, r);
        return out;
    }

    GridModel list;
    // One printer serves all runs of a test, so its mode and options stay as they were set until
    // the test changes them.
    S01CardPrinter run;
};

TEST_F(S01CardPrintTest, ListRunRefreshesEachCaseFromTheRegisterBeforeItsTwoSheets) {
    addCompleteCase("D", 1, "A", 1);
    addCompleteCase("E", 2, "B", 1);
    // The unticked X-9 stands between the ticked rows and has no stored case. The run has to pass
    // over it and still print E before D, in grid order rather than key order.
    fill({{"E", 2, true, "B", 1}, {"X", 9, false, "B", 1}, {"D", 1, true, "A", 1}});
    run.state.mode = kPrintPreview;
    run.PRN_MAIN_H24(list, 0);

    const std::vector<ReportPage> pages = test::TakeRecordedPages();
    ASSERT_EQ(forms(pages), (QStringList{"QvSI_F-6.crf", "QvSI_F-7.crf", "QvSI_F-6.crf", "QvSI_F-7.crf"}));
    // E-2's lot has no register record: printed as stored.
    EXPECT_EQ(test::FieldText(pages[0], "T_用途地域等"), U("２中専\r\n景観地区\r\n高度地区\r\n準防"));
    EXPECT_EQ(test::FieldText(pages[0], "標準宅地番号"), LotNumberDisplay("B", 1, 0));
    EXPECT_EQ(test::FieldText(pages[1], "標準宅地番号"), LotNumberDisplay("B", 1, 0));
    // D-1 carries the register's zoning, area and per-㎡ values on its sheets.
    EXPECT_EQ(test::FieldText(pages[2], "T_用途地域等"), U("１低専\r\n景観地区\r\n高度地区\r\n準防"));
    // The stored case has 区道, so 市道 can only come from the register record.
    EXPECT_EQ(test::FieldText(pages[2], "T_前面道路"), U("市道"));
    EXPECT_EQ(test::FieldText(pages[2], "N_地積"), "200");
    EXPECT_EQ(test::FieldText(pages[2], "N_間口"), "10.0");
    // addCompleteCase stores 1 for 6-10 as well as for 6-9. The printed 0 therefore shows that the
    // unit price was worked out anew: 1 / 200 = 0.005.
    EXPECT_EQ(test::FieldText(pages[3], "N_収益価格_単価"), "0"); // 6-10 = 6-9 / 200, rounded
    // The refresh is also saved: the register's 第一種低層住居専用地域 now stands in the case in its short
    // form, while E-2 is unchanged.
    EXPECT_EQ(field("D", 1, "用途地域"), U("１低専"));
    EXPECT_EQ(field("E", 2, "用途地域"), U("２中専"));
    EXPECT_EQ(ticks(), (QStringList{"1", "0", "1"})); // a preview keeps the ticks
    // The meter counts processed cases, not sheets or grid rows: two ticked rows give 2, although
    // four sheets were printed from a list of three.
    EXPECT_EQ(run.state.progress.meterValue, 2);
    EXPECT_EQ(run.state.progress.status, U("印刷終了しました！"));
    test::ExpectNoSkippedSteps();
}

// The mode is left at its initial value in this test, which makes both runs printer runs; these
// clear the ticks that a preview keeps.
TEST_F(S01CardPrintTest, PrinterRunUnticksEveryProcessedRowEvenWithoutSheetsOrCaseDatabase) {
    addCompleteCase("D", 1, "A", 1);
    addCompleteCase("E", 2, "B", 1);

    // Neither sheet: nothing drawn, yet each ticked case is refreshed, counted and unticked.
    fill({{"D", 1, true, "A", 1}, {"X", 9, false, "B", 1}, {"E", 2, true, "B", 1}});
    run.options.SSOption1 = false;
    run.options.SSOption2 = false;
    run.PRN_MAIN_H24(list, 0);
    EXPECT_TRUE(test::TakeRecordedPages().empty());
    // With both sheets switched off the refresh still reaches the database, so it does not depend
    // on any page being drawn.
    EXPECT_EQ(field("D", 1, "用途地域"), U("１低専"));
    EXPECT_EQ(ticks(), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(run.state.progress.meterValue, 2);

    // The storage mode's case database missing: rows neither printed nor refreshed, still counted and unticked.
    caseHead("SI_S01.MDB", CreateS01, "直接法１", "F", 3, {{"宅地番号", "A"}, {"用途地域", "２中専"}});
    // The mode changes only after F-3 is stored, so the database written under mode 3 stays in the
    // work folder and the run gets started, but no case database is found for mode 1.
    folders().giJireiStoreMode = 1;
    run.options.SSOption1 = true;
    run.options.SSOption2 = true;
    fill({{"F", 3, true, "A", 1}, {"E", 2, true, "B", 1}});
    run.PRN_MAIN_H24(list, 0);
    EXPECT_TRUE(test::TakeRecordedPages().empty());
    EXPECT_EQ(ticks(), (QStringList{"0", "0"}));
    // The first run also ended at 2, so a 2 here means that the count starts over with each run;
    // otherwise it would be 4.
    EXPECT_EQ(run.state.progress.meterValue, 2);
    test::ExpectNoSkippedSteps();
}

TEST_F(S01CardPrintTest, WithoutTheWorkFoldersDatabaseNothingHappens) {
    fill({{"D", 1, true, "A", 1}});
    // A marker text: if the run got as far as reporting any progress, it would be overwritten.
    run.state.progress.status = "前";
    run.PRN_MAIN_H24(list, 0);
    EXPECT_FALSE(printJob().jobOpen);
    EXPECT_TRUE(test::TakeRecordedPages().empty());
    EXPECT_EQ(run.state.progress.status, U("前"));
    // The row keeps its tick even though this is not a preview, because the run ends before it
    // reaches the rows.
    EXPECT_EQ(ticks(), QStringList{"1"});
}

TEST_F(S01CardPrintTest, ShownCasePrintsTheStoredCaseWithoutRefreshAndSkipsAKeyWithoutHeader) {
    addCompleteCase("D", 1, "A", 1);
    // The buffer holds only the key, with everything else cleared, so whatever the sheets show was
    // read from the database.
    CardBuffer card = test::ShownS01Card("D", 1);
    run.state.mode = kPrintPreview;
    run.PRN_MAIN2_H24(card, 0);
    std::vector<ReportPage> pages = test::TakeRecordedPages();
    ASSERT_EQ(forms(pages), (QStringList{"QvSI_F-6.crf", "QvSI_F-7.crf"}));
    // Lot A-1 has a register record with another zoning, yet the stored ２中専 stays: this way of
    // printing does not refresh the case.
    EXPECT_EQ(field("D", 1, "用途地域"), U("２中専"));
    EXPECT_EQ(run.kanri1, "D");

    // No header is stored under Z-5. The run then draws no page and does not log this as a skipped
    // step.
    CardBuffer none = test::ShownS01Card("Z", 5);
    run.PRN_MAIN2_H24(none, 0);
    EXPECT_TRUE(test::TakeRecordedPages().empty());
    test::ExpectNoSkippedSteps();
}

TEST_F(S01CardPrintTest, FormsAndBlocksFollowTheStyle) {
    // Style 3 uses the _13 forms and fills the building-coverage and rent-case fields. Styles 6
    // and 0 share the plain forms and differ in the frontage, which is filled for 6 only.
    const struct {
        int style;
        const char *income, *expense;
        bool tokyo, frontage;
    } styles[] = {
        {3, "QvSI_F-6_13.crf", "QvSI_F-7_13.crf", true, false},
        {6, "QvSI_F-6.crf", "QvSI_F-7.crf", false, true},
        {0, "QvSI_F-6.crf", "QvSI_F-7.crf", false, false},
    };
    addCompleteCase("D", 1, "A", 1);
    // The grid names lot B although the stored header says A. The lot of the grid row decides
    // about the refresh, so D-1 keeps its values of 1; a refresh from A-1 would make the frontage
    // 10.0.
    fill({{"D", 1, true, "B", 1}});
    for (const auto &s : styles) {
        gtSettings().SummaryStyleNo = s.style;
        run.state.mode = kPrintPreview;
        run.PRN_MAIN_H24(list, 0);
        const std::vector<ReportPage> pages = test::TakeRecordedPages();
        ASSERT_EQ(forms(pages), (QStringList{s.income, s.expense})) << s.style;
        const ReportPage &p = pages[0];
        // The two income forms do not hold the same fields, so a field that is absent counts as
        // empty here and the same checks fit each style.
        auto text = [&p](const char *name) {
            const ReportObject *o = p.object(QString::fromUtf8(name));
            return o ? o->text : QString();
        };
        // Comparing the match with a flag tests both directions: the field must show the value
        // where the style has the block and must not show it elsewhere.
        EXPECT_EQ(text("N_指定建ぺい率") == "60", s.tokyo) << s.style;
        EXPECT_EQ(text("N_事例の実質賃料1") == "1", s.tokyo) << s.style;
        EXPECT_EQ(text("N_間口") == "1.0", s.frontage) << s.style;
        EXPECT_EQ(test::FieldText(pages[1], "N_純収益"), "1");
        test::ExpectNoSkippedSteps();
    }
}

// The expense and capitalization sheet: every field from its stored value in its format; with no values stored the
// plain formats print their zero and the others nothing (a net income of 0 goes on to the result lines).
TEST_F(S01CardPrintTest, ExpenseSheetFillsEveryFieldFromItsValue) {
    // Each entry ties a form field to its page and value number and to the format it prints in.
    // plain marks the formats that show a zero when nothing is stored, such as 0 for "#,##0".
    const struct {
        const char *field;
        int page, no;
        const char *format;
        bool plain;
    } fields[] = {
        {"N_修繕費", 5, 2, "#,##0", true}, {"N_内訳_修繕費1", 5, 0, "#,###", false},
        {"N_内訳_修繕費2", 5, 1, "0.0", false}, {"N_維持管理費", 5, 5, "#,##0", true},
        {"N_内訳_維持管理費1", 5, 3, "#,###", false}, {"N_内訳_維持管理費2", 5, 4, "0.0", false},
        {"N_公租公課_土地", 5, 6, "#,##0", true}, {"N_公租公課_建物", 5, 10, "#,##0", true},
        {"N_内訳_公租公課_建物1", 5, 7, "#,###", false}, {"N_内訳_公租公課_建物2", 5, 8, "0.0", false},
        {"N_内訳_公租公課_建物3", 5, 9, "0.00", false}, {"N_損害保険料", 5, 13, "#,##0", true},
        {"N_内訳_損害保険料1", 5, 11, "#,###", false}, {"N_内訳_損害保険料2", 5, 12, "0.00", false},
        {"N_建物等の取壊費用", 5, 20, "#,##0", true}, {"N_内訳_建物等の取壊費用1", 5, 18, "#,###", false},
        {"N_内訳_建物等の取壊費用2", 5, 19, "0.00", false}, {"N_その他費用", 5, 21, "#,##0", true},
        {"N_総費用_合計", 5, 22, "#,##0", true}, {"N_総費用_単価", 5, 23, "#,###", false},
        {"N_経費率", 5, 24, "0.0", false},
        {"N_基本利率", 4, 0, "0.0", false}, {"N_躯体割合", 4, 1, "#", false}, {"N_仕上割合", 4, 19, "#", false},
        {"N_設備割合", 4, 2, "#", false}, {"N_未収入期間", 4, 3, "0.0", false},
        {"N_賃料の変動率", 4, 4, "0.0", true}, {"N_躯体の経済的耐用年数", 4, 5, "#", false},
        {"N_仕上の経済的耐用年数", 4, 20, "#", false}, {"N_設備の経済的耐用年数", 4, 6, "#", false},
        {"N_未収入期間を考慮した修正率", 4, 7, "0.0000", false}, {"N_建物の初期投資額", 4, 11, "#,###", false},
        {"N_内訳_建物の初期投資額1", 4, 8, "#,###", false}, {"N_内訳_建物の初期投資額2", 4, 9, "#,##0.00", false},
        {"N_内訳_設計管理料率", 4, 10, "0.00", true}, {"N_元利逓増償還率", 4, 16, "0.0000", false},
        {"N_内訳_元利逓増償還率1", 4, 12, "0.0000", false}, {"N_内訳_元利逓増償還率_躯体部分", 4, 13, "#,###", false},
        {"N_内訳_元利逓増償還率2", 4, 21, "0.0000", false}, {"N_内訳_元利逓増償還率_仕上部分", 4, 22, "#,###", false},
        {"N_内訳_元利逓増償還率3", 4, 14, "0.0000", false}, {"N_内訳_元利逓増償還率_設備部分", 4, 15, "#,###", false},
        {"N_内訳_建物等帰属する純収益", 4, 17, "#,###", false},
        {"N_内訳_建物等帰属する純収益_単価", 4, 18, "#,###", false},
        {"N_総収益", 6, 0, "#,##0", true}, {"N_総費用", 6, 1, "#,##0", true}, {"N_純収益", 6, 2, "#,##0", true},
        {"N_建物等に帰属する純収益", 6, 3, "#,##0", true}, {"N_標準的画地の純収益", 6, 4, "#,##0", true},
        {"N_未収入期間修正後の純収益", 6, 5, "#,##0", true}, {"N_還元利回り", 6, 8, "0.0", true},
        {"N_収益価格", 6, 9, "#,##0", true}, {"N_収益価格_単価", 6, 10, "#,##0", true},
    };
    // The value of (page, no) is 100 × page + no, below 1000: no thousands separators.
    const auto formatted = [](double v, const QString &format) {
        // Only the decimals matter for these values: the characters after the dot are counted, so
        // "0.0000" gives 4 and value 416 is expected as 416.0000. A format without a dot gives
        // none.
        const int dot = format.indexOf(u'.');
        return QString::number(v, 'f', dot < 0 ? 0 : int(format.size() - dot - 1));
    };
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored);
        // Each pass starts with a new database, or the values of the first pass would still be
        // there in the one that expects none.
        QFile::remove(LotFilePath("SI_S01.MDB"));
        caseHead("SI_S01.MDB", CreateS01, "直接法１", "E", 1,
                 {{"宅地番号", "A"}, {"公租公課", "実額"}, {"その他費用", "なし"}});
        if (stored) {
            Database db;
            ASSERT_TRUE(DB_Open(db, LotFilePath("SI_S01.MDB")));
            // The value is built from its own place, so 5-13 holds 513 and a field that reads a
            // neighbouring number shows a wrong figure.
            for (const auto &f : fields)
                db.Execute("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)",
                           {"E", 1, f.page, f.no, 100 * f.page + f.no});
            db.Execute("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)",
                       {"E", 1, 1, 4, 3});
            DB_Close(db);
        }
        CardBuffer card = test::ShownS01Card("E", 1);
        run.options.SSOption1 = false;
        run.state.mode = kPrintPreview;
        bool ran = false; // the sheet lets the pending window messages run once after closing
        // A zero timer fires only when events are processed, and nothing in the test itself does
        // so before the check. ran can therefore become true only during the run.
        QTimer::singleShot(0, [&ran] { ran = true; });
        run.PRN_MAIN2_H24(card, 0);
        EXPECT_TRUE(ran);
        const std::vector<ReportPage> pages = test::TakeRecordedPages();
        ASSERT_EQ(forms(pages), QStringList{"QvSI_F-7.crf"});
        // No paper shift is stored for the dialog, so the page starts at the origin.
        EXPECT_EQ(std::pair(pages[0].output.originX, pages[0].output.originY), std::pair(0.0, 0.0));
        for (const auto &f : fields) {
            const QString expected = stored    ? formatted(100 * f.page + f.no, U(f.format))
                                     : f.plain ? formatted(0, U(f.format))
                                               : QString();
            EXPECT_EQ(test::FieldText(pages[0], f.field), expected) << f.field;
        }
        EXPECT_EQ(test::FieldText(pages[0], "T_公租公課_土地"), U("実額"));
        EXPECT_EQ(test::FieldText(pages[0], "T_その他費用"), U("なし"));
        // Without stored values the lot number counts as 0 instead of stopping the sheet.
        EXPECT_EQ(test::FieldText(pages[0], "標準宅地番号"), LotNumberDisplay(U("A"), stored ? 3 : 0, 0));
        test::ExpectNoSkippedSteps();
    }
}

// The income sheet: every value field from its own stored value in its format, the texts from their fields, the
// adoption mark for a tick of 1 only, and rent rows 6 to 8 never drawn although the form holds their fields.
TEST_F(S01CardPrintTest, IncomeSheetFillsEveryFieldFromItsValue) {
    // plain has the same meaning as in the expense test. rentCase marks the columns of the three
    // rent cases, which stay blank without stored values even where their format is plain.
    struct Field {
        QString field;
        int page, no;
        const char *format;
        bool plain, rentCase;
    };
    std::vector<Field> fields;
    // The position in the vector decides which value a field gets, so the same list must serve for
    // storing and for checking. Adding an entry in the middle shifts the values of those after it,
    // which does no harm as both sides shift.
    auto add = [&fields](const QString &f, int page, int no, const char *format, bool plain = false,
                         bool rentCase = false) { fields.push_back({f, page, no, format, plain, rentCase}); };
    for (const auto &[f, no, format] : std::initializer_list<std::tuple<const char *, int, const char *>>{
             {"N_建築面積", 7, "#,##0.00"}, {"N_延床面積", 13, "#,##0.00"}, {"N_基準建ぺい率", 14, "#"},
             {"N_指定容積率", 15, "#"}, {"N_基準容積率", 16, "#"}, {"N_前面道路_距離", 20, "0.0"},
             {"N_特定道路までの距離", 21, "0.0"}, {"N_有効率", 22, "0.0"}})
        add(U(f), 1, no, format);
    // The number is the column within a rent row. The table is used again below to name the fields
    // of rows 6 to 8.
    const std::initializer_list<std::tuple<const char *, int, const char *>> rentColumns{
        {"N_下階", 3, "#"}, {"N_上階", 4, "#"}, {"N_内訳床面積", 6, "#,##0.00"}, {"N_内訳有効率", 7, "#,##0.00"},
        {"N_内訳有効面積", 9, "#,##0.00"}, {"N_内訳1㎡当たり月額支払賃料", 10, "#,###"},
        {"N_内訳月額支払賃料", 11, "#,###"}, {"N_保証金等月数", 12, "0.0"}, {"N_権利金等月数", 13, "0.0"},
        {"N_保証金等", 14, "#,###"}, {"N_権利金等", 15, "#,###"}};
    // Row 3, column 7 becomes N_内訳有効率3 with value number 307.
    for (int r = 1; r <= 5; ++r)
        for (const auto &[f, c, format] : rentColumns)
            add(U(f) + QString::number(r), 3, 100 * r + c, format);
    for (const auto &[f, no, format, plain] : std::initializer_list<std::tuple<const char *, int, const char *, bool>>{
             {"N_内訳床面積計", 806, "#,##0.00", false}, {"N_内訳有効率計", 807, "#,##0.00", false},
             {"N_内訳有効面積計", 809, "#,##0.00", false}, {"N_内訳月額支払賃料計", 811, "#,###", false},
             {"N_保証金等計", 814, "#,###", false}, {"N_権利金等計", 815, "#,###", false},
             {"N_内訳_年額支払賃料", 0, "#,###", false}, {"N_年額支払賃料", 1, "#,##0", true},
             {"N_内訳_共益費1", 13, "#,###", false}, {"N_内訳_共益費2", 14, "#,##0.00", false},
             {"N_共益費", 15, "#,##0", true}, {"N_内訳_その他収入1", 16, "#,###", false},
             {"N_内訳_その他収入2", 17, "#,###", false}, {"N_内訳_その他収入3", 29, "#,###", false},
             {"N_その他収入", 10, "#,##0", true}, {"N_貸倒れ損失", 18, "#,##0", true},
             {"N_内訳_損失相当額1", 19, "#,###", false}, {"N_内訳_損失相当額2", 20, "0.0", false},
             {"N_内訳_損失相当額3", 30, "#,###", false}, {"N_内訳_損失相当額4", 31, "0.0", false},
             {"N_損失相当額", 21, "#,##0", true}, {"N_小計", 22, "#,##0", true},
             {"N_内訳_保証金等の運用益1", 2, "#,###", false}, {"N_内訳_保証金等の運用益2", 23, "0.0", false},
             {"N_内訳_保証金等の運用益3", 3, "0.00", false}, {"N_保証金等の運用益", 4, "#,##0", true},
             {"N_償却年数", 5, "#", false}, {"N_運用利回り", 6, "0.00", false},
             {"N_内訳_権利金等の運用益1", 7, "#,###", false}, {"N_内訳_権利金等の運用益2", 24, "0.0", false},
             {"N_内訳_権利金等の運用益3", 8, "0.0000", false}, {"N_権利金等の運用益", 9, "#,##0", true},
             {"N_内訳_その他の収入に係る保証金等の運用益1", 25, "#,###", false},
             {"N_内訳_その他の収入に係る保証金等の運用益2", 26, "0.0", false},
             {"N_内訳_その他の収入に係る保証金等の運用益3", 27, "0.00", false},
             {"N_その他の収入に係る保証金等の運用益", 28, "#,##0", true}, {"N_総収益", 11, "#,##0", false},
             {"N_総収益_単価", 12, "#,##0", false}})
        add(U(f), 3, no, format, plain);
    // Each rent case takes 14 numbers on page 2, so 事情補正 of case 2 is 14 × 1 + 6 = 20. Case 3 ends
    // at 28 + 13 = 41, and the results follow from 42.
    for (int i = 1; i <= 3; ++i)
        for (const auto &[f, offset, format, plain] :
             std::initializer_list<std::tuple<const char *, int, const char *, bool>>{
                 {"N_事例の実質賃料", 4, "#,###", false}, {"N_事例の支払賃料", 5, "#,###", false},
                 {"N_事情補正", 6, "0.0", true}, {"N_時点修正", 7, "0.0", true}, {"N_標準化補正", 8, "0.0", true},
                 {"N_建物格差修正", 9, "/.0", false}, {"N_地域要因", 10, "0.0", true},
                 {"N_基準階格差", 11, "0.0", true}, {"N_査定実質", 12, "#,###", false},
                 {"N_査定支払", 13, "#,###", false}})
            add(U(f) + QString::number(i), 2, 14 * (i - 1) + offset, format, plain, true);
    add(U("N_実質賃料"), 2, 42, "#,###");
    add(U("N_支払賃料"), 2, 43, "#,###");
    add(U("N_基準階Ｆ"), 2, 44, "#");
    // Each value distinct and below 1000: no thousands separators.
    const auto value = [](size_t index) { return double(index + 2); };
    const auto formatted = [](double v, const QString &format) {
        const int dot = format.indexOf(u'.');
        return QString::number(v, 'f', dot < 0 ? 0 : int(format.size() - dot - 1));
    };

    // The form also holds fields for rent rows 6 to 8.
    QStringList extra;
    for (int r = 6; r <= 8; ++r) {
        extra << U("T_区分%1").arg(r) << U("T_内訳用途%1").arg(r);
        for (const auto &c : rentColumns)
            extra << U(std::get<0>(c)) + QString::number(r);
    }
    {
        // The fields of rows 6 to 8 are added to the form file itself. Without them the check for
        // empty fields would prove nothing, since there would be no place to draw in.
        const QString path = ReportFormPath(U("QvSI_F-6_13.crf"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray form = f.readAll();
        f.close();
        QByteArray added;
        for (const QString &name : extra)
            added += "field name=\"" + name.toUtf8() + "\" x=0 y=0 w=100 h=100\n";
        // The new lines go in front of the END line, so that they belong to the form's content.
        form.replace("\nEND", "\n" + added + "END");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The text is flushed when f goes out of scope at the end of this block, before a run
        // loads the form.
        f.write(form);
    }
    gtSettings().SummaryStyleNo = 3;
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored);
        QFile::remove(LotFilePath("SI_S01.MDB"));
        // This time the second field, 地域地区2, is その他, so 景観地区 is expected on the third line of
        // T_用途地域等 and not on the second.
        QVariantMap head{{"宅地番号", "A"},
                         {"用途2", "店舗"},
                         {"構造2", "ＳＲＣ"},
                         {"区域区分", "市街化区域"},
                         {"用途地域", "商業"},
                         {"地域地区", "高度地区"},
                         {"地域地区2", "その他"},
                         {"その他地域地区", "景観地区"},
                         {"防火区分", "防火"},
                         {"道路種類", "国道"},
                         {"最有効使用の判定", "店舗併用"},
                         {"有効率の理由", "階層"},
                         {"共益費の算出根拠", "近傍"},
                         {"貸倒損失の算出根拠", "保証金"},
                         {"rivuvi指定建ぺい率", 80},
                         {"rivuvi特例容積率", 500}};
        // Seven rows of texts are stored although five print, so rows 6 and 7 have something that
        // could appear by mistake.
        for (int r = 1; r <= 7; ++r) {
            head.insert(U("算出区分%1").arg(r), U("区%1").arg(r));
            head.insert(U("収益用途%1").arg(r), U("用%1").arg(r));
        }
        for (int i = 1; i <= 3; ++i)
            head.insert(U("地域スラッシュ%1").arg(i), 0);
        caseHead("SI_S01.MDB", CreateS01, "直接法１", "E", 1, head);
        if (stored) {
            Database db;
            ASSERT_TRUE(DB_Open(db, LotFilePath("SI_S01.MDB")));
            auto row = [&db](int page, int no, double v) {
                db.Execute("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)",
                           {"E", 1, page, no, v});
            };
            for (size_t i = 0; i < fields.size(); ++i)
                row(fields[i].page, fields[i].no, value(i));
            row(1, 4, 3);
            // Value 45 of page 2 feeds N_基準階B, which prints as Ｂ 2 and stays empty when nothing is
            // stored.
            row(2, 45, 2);
            // Adoption ticks: only 1 marks the row.
            for (const auto &[r, tick] : std::initializer_list<std::pair<int, double>>{{1, 1}, {2, 2}, {3, -1}, {4, 0.5}})
                row(3, 100 * r + 1, tick);
            for (int r = 6; r <= 8; ++r)
                for (int c = 1; c <= 5; ++c)
                    row(3, 100 * r + c, 1); // the totals row keeps its own columns 6 to 15
            for (int r = 6; r <= 7; ++r)
                for (int c = 6; c <= 15; ++c)
                    row(3, 100 * r + c, 1);
            DB_Close(db);
        }
        CardBuffer card = test::ShownS01Card("E", 1);
        run.options.SSOption2 = false;
        run.state.mode = kPrintPreview;
        bool ran = false; // the sheet lets the pending window messages run once after closing
        QTimer::singleShot(0, [&ran] { ran = true; });
        // The two passes also cover both settings of the flag: 1 gives a page with duplex 2, and 0
        // gives duplex 1.
        run.PRN_MAIN2_H24(card, stored ? 1 : 0); // the run's both-sides flag
        EXPECT_TRUE(ran);
        const std::vector<ReportPage> pages = test::TakeRecordedPages();
        ASSERT_EQ(forms(pages), QStringList{"QvSI_F-6_13.crf"});
        const ReportPage &p = pages[0];
        EXPECT_EQ(std::pair(p.output.originX, p.output.originY), std::pair(0.0, 0.0));
        EXPECT_EQ(p.output.duplex, stored ? 2 : 1);
        for (size_t i = 0; i < fields.size(); ++i) {
            const Field &f = fields[i];
            // Without stored values a zero is expected only for plain fields outside the rent
            // cases: N_共益費 prints 0, while N_事情補正1 stays empty despite its plain format.
            const QString expected = stored                      ? formatted(value(i), U(f.format))
                                     : f.plain && !f.rentCase ? formatted(0, U(f.format))
                                                              : QString();
            EXPECT_EQ(test::FieldText(p, f.field), expected) << f.field.toStdString();
        }
        // With char pointers as keys the map sorts by address, not by text. That does no harm as
        // long as it is only walked through; a lookup by name would not be reliable.
        const std::map<const char *, QString> texts{
            {"標準宅地番号", LotNumberDisplay(U("A"), stored ? 3 : 0, 0)},
            {"T_用途", U("店舗")},
            {"T_構造・階層", U("ＳＲＣ")},
            {"T_用途地域等", U("商業\r\n高度地区\r\n景観地区\r\n防火")},
            {"N_指定建ぺい率", U("80")},
            {"N_特例的容積率", U("500")},
            {"T_前面道路", U("国道")},
            {"T_想定建物の概要", U("店舗併用")},
            {"T_有効率の理由", U("階層")},
            {"T_共益費の算出根拠", U("近傍")},
            {"T_貸倒れ損失", U("保証金")},
            {"T_区分1", stored ? U("○ 区1") : U("区1")},
            {"T_区分2", U("区2")},
            {"T_区分3", U("区3")},
            {"T_区分4", U("区4")},
            {"T_区分5", U("区5")},
            {"T_内訳用途1", U("用1")},
            {"T_内訳用途5", U("用5")},
            {"N_基準階B", stored ? U("Ｂ 2") : QString()},
        };
        for (const auto &[name, shown] : texts)
            EXPECT_EQ(test::FieldText(p, U(name)), shown) << name;
        for (const QString &name : extra)
            EXPECT_EQ(test::FieldText(p, name), QString()) << name.toStdString();
        test::ExpectNoSkippedSteps();
    }

    // The shift is read under the card dialog's name; the paper stays the form's own.
    WriteIni("PaperXidou", "Qv_SI_S01_P01", PrinterSettingsFile(), "3");
    // Of these three entries only the horizontal shift may take effect: the paper size is not
    // taken from here, and the vertical shift stands under another name, SI_prn_04.
    WriteIni("PaperSize", "Qv_SI_S01_P01", PrinterSettingsFile(), "B4");
    WriteIni("PaperYidou", "SI_prn_04", PrinterSettingsFile(), "3");
    CardBuffer card = test::ShownS01Card("E", 1);
    // Mode, style and the switched-off second sheet still hold from the loop, so this run gives
    // the income sheet alone.
    run.PRN_MAIN2_H24(card, 0);
    const std::vector<ReportPage> pages = test::TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_GT(pages[0].output.originX, 0);
    EXPECT_EQ(pages[0].output.originY, 0);
    EXPECT_EQ(pages[0].output.paperName, U("A4"));
}

TEST_F(S01CardPrintTest, AreaFactorPrintsOnlyForAStoredFalseSlash) {
    // The rent-case block prints with style 3 and not with 6, the fixture's own setting.
    gtSettings().SummaryStyleNo = 3;
    // One case for each stored state: 0 prints the factor 1 as 1.0, while -1 and null both print
    // the slash. Null must therefore not be read as 0.
    addCompleteCase("D", 1, "A", 1, {{"地域スラッシュ1", 0}, {"地域スラッシュ2", -1}, {"地域スラッシュ3", QVariant()}});
    CardBuffer card = test::ShownS01Card("D", 1);
    run.options.SSOption2 = false;
    run.state.mode = kPrintPreview;
    run.PRN_MAIN2_H24(card, 0);
    const std::vector<ReportPage> pages = test::TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(test::FieldText(pages[0], "N_地域要因1"), "1.0");
    EXPECT_EQ(test::FieldText(pages[0], "N_地域要因2"), U("／"));
    EXPECT_EQ(test::FieldText(pages[0], "N_地域要因3"), U("／"));
}

TEST_F(S01CardPrintTest, OptionsRestoreTheThreeKeysAndAlwaysStartWithBothSheets) {
    S01CardOptions o;
    // The sheet choice is switched off before saving to show that it is not stored: its key stays
    // empty below.
    o.SSOption1 = false;
    o.SSCheck2 = true;
    o.Check1 = true;
    SaveS01CardOptions(o);
    const QString s = "Qv_SI_S01_P01";
    // The forms of true differ by key: SSCheck2 is written as -1 and Check1 as 1. Reading has to
    // accept both, as the reloaded options show.
    EXPECT_EQ(ReadIni(s, "SSCheck2"), "-1");
    EXPECT_EQ(ReadIni(s, "SSCheck5"), "0");
    EXPECT_EQ(ReadIni(s, "Check1"), "1");
    EXPECT_TRUE(ReadIni(s, "SSOption1").isEmpty());
    S01CardOptions back;
    // Set to false so that loading has to turn the sheet on itself; a value left alone by the load
    // would fail the check.
    back.SSOption2 = false;
    LoadS01CardOptions(back);
    EXPECT_TRUE(back.SSOption1);
    EXPECT_TRUE(back.SSOption2);
    EXPECT_TRUE(back.SSCheck2);
    EXPECT_FALSE(back.SSCheck5);
    EXPECT_TRUE(back.Check1);
}

} // namespace s01_card_print_test
} // namespace doza

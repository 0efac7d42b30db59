/*
 * Checks the case supplement page field by field: a case is stored, the lot's record adopts it in
 * a slot, the page of that slot is drawn, and the recorded texts are compared with the expected
 * ones. Texts are stored by column name and numbers by page and value number, so an expectation
 * ties a stored item to a form field. Most tests create the case database, add cases, adopt them
 * and then draw, in that order; one leaves the database out to see the page without a card. The
 * style and the card blocks are installed in SetUp, after the base class has cleared the blocks.
 */
#include "reports/pages/CaseCard.h"

#include "CaseCardFixture.h"

#include <tuple>
#include "common/Context.h"
#include "storage/MasterDbs.h"
#include "support/RecordedPages.h"

namespace doza::test {
namespace case_card_test {

class CaseCardTest : public CaseCardFixture {
protected:
    // The base class resets the page blocks, so the card blocks must be installed after it; the
    // other way round they would be wiped and the pages would stay without a card.
    void SetUp() override {
        CaseCardFixture::SetUp();
        gtSettings().SummaryStyleNo = kStyleTokyo;
        InstallCaseCardBlocks();
    }
    // The call points at the fixture's options rather than copying them, so a SetCheck made
    // between two draws takes effect on the next one.
    PageDrawCall call(int slot, bool testPrint = false) {
        PageDrawCall c;
        c.options = &options;
        c.mode = kPrintPreview;
        c.key = lot();
        c.caseSlot = slot;
        c.testPrint = testPrint;
        return c;
    }
    // Draws the case supplement page of the slot and returns its one page.
    ReportPage draw(int slot, bool testPrint = false) {
        // Earlier recordings are dropped so that the count of one page speaks for this draw alone.
        // If nothing was recorded, an empty page is returned and the caller's checks fail on their
        // texts instead of reading from an empty vector.
        ClearRecordedJobs();
        EXPECT_TRUE(DrawFormSetPage(call(slot, testPrint), FormSetPage::CaseSupp));
        const auto p = pages();
        EXPECT_EQ(p.size(), 1u);
        return p.empty() ? ReportPage(ReportForm{}) : p.front();
    }
    static QString text(const ReportPage &page, const char *field) { return FieldText(page, U(field)); }
    void addBuiltOnCase() {
        createCaseDb();
        // The braces after the texts are page, value number and value. Values 12 and 13 of page 1
        // are both 150,000, the case in which N_更地価格等補正 stays blank. The location ends in two
        // spaces, which must not reach the page.
        addCase(U("K"), 5,
                {{"所在地番", "東町一丁目１番２  "},
                 {"土地の種別", "住宅地"},
                 {"類型", "建付地"},
                 {"建築和暦", "昭和"},
                 {"構造", "その他"},
                 {"その他構造", "ＳＲＣ造"},
                 {"契約日和暦", "令和"},
                 {"事情の内容", "その他"},
                 {"その他事情", "親族間"},
                 {"属性売主", "法人"},
                 {"地域の特性", "住宅地域"},
                 {"街路接面道路", 0},
                 {"街路方位", "南"},
                 {"街路駅前区分", "その他"},
                 {"道路名", "市道"},
                 {"最寄り駅線", "東西線"},
                 {"最寄り駅", "東町"},
                 {"規模区分", 2},
                 {"高低差", "高低差"},
                 {"地域地区1", "その他"},
                 {"その他の時1", "景観地区"},
                 {"地域地区高度1", "無"},
                 {"地域地区2", "高度地区"},
                 {"地域地区高度2", "第2種"},
                 {"rivuvi特例容積率", 400},
                 {"その他特記事項", "私道負担あり"}},
                {{1, 11, 12000000},
                 {1, 12, 150000},
                 {1, 13, 150000},
                 {1, 17, 20000000},
                 {1, 18, 45},
                 {1, 19, 3},
                 {1, 27, 5},
                 {1, 38, 1},
                 {1, 37, 4},
                 {2, 0, 6},
                 {2, 1, 4.5},
                 {2, 2, 1200},
                 {3, 0, 90},
                 {3, 1, 80.25},
                 {3, 5, 1.5},
                 {3, 12, 1},
                 {3, 13, 15}});
    }

    ReportPrintOptions options;
};

TEST_F(CaseCardTest, CardOfTheSlotsCaseLeavesConfidentialItemsToACheckPrint) {
    addBuiltOnCase();
    // Slot 1 is empty and slot 2 holds the key padded with spaces, yet the case stored as "K" must
    // be found; the title then ends in ｂ for slot 2.
    addAdoption({{U(""), 0}, {U("K  "), 5}});
    const ReportPage page = draw(2);
    ExpectOnlyFormFieldsFilled();
    // Several texts are derived from the stored values. Year 1 prints as 元 and a day that was not
    // stored stays blank. An entry その他 gives way to its companion text, so 事情の内容 prints "その他 ( 親族間
    // )". 街路駅前区分 of その他 leaves the station square blank.
    const struct {
        const char *field, *text;
    } expected[] = {
        {"Label1", "取引事例補足資料ｂ"},
        {"Label整理番号", ""},
        {"T_所在及び地番", "東町一丁目１番２"},
        {"T_類型", "建付地"},
        {"N_取引価格土地総額", "12,000,000"},
        {"N_取引価格土地単価1", "150,000"},
        {"N_取引価格建物総額", "0"}, // built on: 0 rather than nothing
        {"N_取引価格建物単価1", "0"},
        {"N_更地価格等補正", ""}, // same as the land unit price
        {"T_契約日_年号", "令和"},
        {"N_契約日_年", "元"},
        {"N_契約日_月", "4"},
        {"N_契約日_日", ""},
        {"T_取引事情_限定価格", "その他 ( 親族間 )"},
        {"N_補正率", "+5.0"},
        {"T_前面道路_方位", "南"},
        {"N_幅員", "6.0"},
        {"T_前面道路_駅前広場", ""},
        {"N_特定道路までの距離", "4.5 m"},
        {"T_最寄駅", "東西線"},
        {"N_最寄駅_道路距離", "1,200"},
        {"N_最寄駅_直線距離", ""},
        {"N_地積", "80.25"}, // 規模区分 2
        {"T_高低差", "高低差 ( 1.5 m )"},
        {"T_その他の地域・地区等_地域1", "景観地区"},
        {"N_その他の地域・地区等_種1", "1 種"},
        {"T_その他の地域・地区等_高低1", ""}, // "無" is left out
        {"N_その他の地域・地区等_高低差1", "15 m"},
        {"T_その他の地域・地区等_高低2", "第2種"},
        {"N_その他の地域・地区等_種2", ""},
        {"N_容積率_特例", "400"},
        // Only on a check print:
        {"T_土地の種別", ""},
        {"N_取引価格総額", ""},
        {"T_建築時期", ""},
        {"T_構造", ""},
        {"T_取引当事者_売主", ""},
        {"T_前面道路_名称", ""},
        {"T_その他特記事項", ""},
    };
    for (const auto &e : expected)
        EXPECT_EQ(text(page, e.field), U(e.text)) << e.field;

    // The same stored case is drawn again as a check print, so the seven fields that were blank
    // above can differ only because of the flag. Year 45 and month 3 join the era to read 昭和45年3月.
    const ReportPage checked = draw(2, true);
    EXPECT_EQ(text(checked, "T_土地の種別"), U("住宅地"));
    EXPECT_EQ(text(checked, "N_取引価格総額"), U("20,000,000"));
    EXPECT_EQ(text(checked, "T_建築時期"), U("昭和45年3月"));
    EXPECT_EQ(text(checked, "T_構造"), U("ＳＲＣ造"));
    EXPECT_EQ(text(checked, "T_取引当事者_売主"), U("法人"));
    EXPECT_EQ(text(checked, "T_前面道路_名称"), U("市道"));
    EXPECT_EQ(text(checked, "T_その他特記事項"), U("私道負担あり"));
    // The dialog's option leaves the remarks blank even on a check print.
    options.SetCheck(14, 1);
    EXPECT_EQ(text(draw(2, true), "T_その他特記事項"), U(""));
}

TEST_F(CaseCardTest, PageWithoutItsCaseKeepsTheCardTitle) {
    addBuiltOnCase();
    // The three slots are a case that exists, an empty key and a key without a card. Only the
    // first gets the 補足資料 title; the other two keep the カード title, still with the letter of their
    // slot.
    addAdoption({{U("K"), 5}, {U(""), 0}, {U("X"), 1}});
    EXPECT_EQ(text(draw(1), "Label1"), U("取引事例補足資料ａ"));
    EXPECT_EQ(text(draw(2), "Label1"), U("取引事例カードｂ")); // empty slot
    const ReportPage noCard = draw(3);                         // no card for the key
    EXPECT_EQ(text(noCard, "Label1"), U("取引事例カードｃ"));
    EXPECT_EQ(text(noCard, "T_類型"), U(""));
    // Slots count from 1. With the recordings cleared first, the empty list shows that the refused
    // call left no page behind.
    ClearRecordedJobs();
    EXPECT_FALSE(DrawFormSetPage(call(0), FormSetPage::CaseSupp)); // index 0 draws nothing
    EXPECT_TRUE(pages().empty());
}

TEST_F(CaseCardTest, CardTextsOfTheOtherBranches) {
    createCaseDb();
    // Case L takes the less usual branches: その他 in 類型 hands over to その他類型, 街路接面道路 1 prints 接面道路なし
    // in place of the stored direction 北, and era year 1 without a month prints 令和元年. Its 規模区分 1
    // picks value 0 of page 3, 120.4, where 2 would pick value 1.
    addCase(U("L"), 2,
            {{"類型", "その他"},
             {"その他類型", "底地"},
             {"建築和暦", "令和"},
             {"事情の内容", "限定価格"},
             {"限定価格", "隣地併合"},
             {"街路接面道路", 1},
             {"街路方位", "北"},
             {"街路駅前区分", "駅前広場"},
             {"規模区分", 1},
             {"嫌悪施設", "高圧線"}},
            {{1, 18, 1}, {1, 27, -3}, {2, 9, 1500}, {3, 0, 120.4}, {3, 1, 99}});
    // Case M has both areas stored, but 規模区分 3 selects neither, so the area stays blank. Its
    // correction value is absent and prints as "0.0". The distance 800 stays in metres, while L's
    // 1500 turns into "1.5 ㎞".
    addCase(U("M"), 3, {{"規模区分", 3}, {"事情の内容", "限定価格"}}, {{2, 9, 800}, {3, 0, 50}, {3, 1, 60}});
    addAdoption({{U("L"), 2}, {U("M"), 3}});
    const struct {
        int slot;
        const char *field, *text;
    } expected[] = {
        {1, "T_類型", "底地"},
        {1, "T_建築時期", "令和元年"},
        {1, "T_取引事情_限定価格", "限定価格 ( 隣地併合 )"},
        {1, "N_補正率", "-3.0"},
        {1, "T_前面道路_方位", "接面道路なし"},
        {1, "T_前面道路_駅前広場", "駅前広場"},
        {1, "N_特定道路までの距離", ""},
        {1, "N_地積", "120.40"}, // 規模区分 1
        {1, "N_危険･嫌悪施設道路距離", "1.5 ㎞"},
        {2, "T_取引事情_限定価格", "限定価格"}, // no 限定価格 text
        {2, "N_補正率", "0.0"},
        {2, "N_地積", ""}, // neither scale
        {2, "N_危険･嫌悪施設道路距離", "800 m"},
    };
    // Both slots are drawn as check prints, because T_建築時期 is blank on an ordinary page. A page is
    // drawn once per slot and the table is filtered by slot.
    for (int slot : {1, 2}) {
        const ReportPage page = draw(slot, true);
        for (const auto &e : expected)
            if (e.slot == slot)
                EXPECT_EQ(text(page, e.field), U(e.text)) << slot << " " << e.field;
    }
}

TEST_F(CaseCardTest, LocationTakesTheMunicipalityNameUnderTheSetting) {
    folders().gszCaseMasterPath = path("MST");
    QDir().mkpath(path("MST"));
    {
        Database m;
        // Builds the master table from a schema text: the table name, then one column per line,
        // then the index. The 13 in the file name and コード 101 are the numbers the case below
        // stores as values 2 and 3 of page 1, which is how its municipality is found.
        CreateMasterFileFromSchema(path("MST/MST_003_13.MDB"), m,
                                   U("table マスタ\n行番号 | Double | 0 |\nコード | Double | 0 |\n"
                                     "内容 | Text(40) | | allowed\n印刷内容 | Text(30) | | allowed\n"
                                     "index IDX1 | primary | 行番号\n"));
        m.Close();
        ASSERT_TRUE(DB_Open(m, path("MST/MST_003_13.MDB")));
        m.Execute(U("INSERT INTO マスタ (行番号, コード, 内容, 印刷内容) VALUES (1, 101, '千代田区', '千代田区')"));
        DB_Close(m);
    }
    createCaseDb();
    addCase(U("P"), 1, {{"所在地番", "丸の内1-1"}}, {{1, 2, 13}, {1, 3, 101}});
    addAdoption({{U("P"), 1}});
    // The first draw, with the setting untouched, shows the location as stored; the second changes
    // nothing but the setting and gains 千代田区 in front.
    EXPECT_EQ(text(draw(1), "T_所在及び地番"), U("丸の内1-1"));
    gtSettings().SalesCardAddCity = 1;
    EXPECT_EQ(text(draw(1), "T_所在及び地番"), U("千代田区丸の内1-1"));
}

// Each plain item takes its own field of the case: a distinct text per source shows any crossed wire.
TEST_F(CaseCardTest, EveryPlainItemTakesItsOwnCaseField) {
    const std::pair<const char *, const char *> items[] = {
        {"T_取引事情_事情の有無", "事情の有無"}, {"T_取引当事者_買主", "属性買主"}, {"T_地域の特性", "地域の特性"},
        {"T_歩道の有無", "歩道の状態"},        {"T_舗装の状態", "舗装の状態"}, {"T_前面道路_種類", "街路種類"},
        {"T_系統連続性", "系統連続性"},        {"T_最寄駅_駅名", "最寄り駅"},  {"T_最寄バス停", "最寄りバス停"},
        {"T_日照通風等", "日照通風等"},        {"T_地質地盤", "地質地盤地勢等"}, {"T_隣接不動産等周囲の状態", "隣接不動産"},
        {"T_水道", "水道"},                    {"T_ガス", "ガス"},             {"T_下水道", "下水道"},
        {"T_危険・嫌悪施設の状態", "嫌悪施設"}, {"T_形状", "形状"},           {"T_セットバックの有無", "セットバック"},
        {"T_接面状況", "接面状況"},            {"T_接面状況_方位3", "接面方位3"}, {"T_区域区分", "区域区分"},
        {"T_主たる用途区分", "主たる用途地域"}, {"T_防火地域", "防火地域"},    {"T_用途", "用途"},
        {"T_登記原因日_年号", "取引和暦"},
    };
    // The 25 items get the letters A to Y in table order. The letter is stored under the source
    // column and later expected in the form field, so two crossed fields would show each other's
    // letter.
    std::vector<std::pair<const char *, QVariant>> stored;
    // One letter each: some fields hold only a few bytes.
    char letter = 'A';
    for (const auto &[field, source] : items)
        stored.emplace_back(source, QString(QChar(letter++)));
    createCaseDb();
    {
        // The row is put together by hand because addCase takes an initializer list, which cannot
        // be filled from a vector at run time.
        QStringList names{U("管理１"), U("管理２")};
        QVariantList row{U("Q"), 1.0};
        for (const auto &[name, value] : stored) {
            names << U(name);
            row << value;
        }
        insert(QStringLiteral("SI_T01.MDB"), U("取引宅地１"), names, row);
    }
    // Page, value number and value. The 18 values differ from one another, so a number printed in
    // the wrong field cannot pass by chance.
    const std::tuple<double, double, double> values[] = {{1, 16, 300000}, {1, 20, 55.5}, {1, 21, 120.25}, {1, 22, 2},
                                                         {1, 23, 1},      {1, 24, 5},    {1, 25, 6},      {1, 26, 7},
                                                         {2, 4, 350},     {2, 5, 300},   {3, 2, 12.5},    {3, 3, 8},
                                                         {3, 4, 15.5},    {3, 10, 2.5},  {3, 11, 3.25},   {3, 18, 60},
                                                         {3, 20, 200},    {3, 21, 160}};
    for (const auto &[pg, no, v] : values)
        insert(QStringLiteral("SI_T01.MDB"), U("取引宅地２"), {U("管理１"), U("管理２"), U("頁番号"), U("値番号"), U("値")},
               {U("Q"), 1.0, pg, no, v});
    addAdoption({{U("Q"), 1}});
    const ReportPage page = draw(1, true);
    // The letter must start again at A and the items be walked in the same order as when they were
    // stored, since the pairing is kept nowhere else.
    letter = 'A';
    for (const auto &[field, source] : items)
        EXPECT_EQ(text(page, field), QString(QChar(letter++))) << field;
    // The number of decimals belongs to the field, not to the value: 8 prints as "8.0" in N_間口,
    // while 12.5 prints as "12.50" in N_私道.
    const std::pair<const char *, const char *> numbers[] = {
        {"N_取引価格その他", "300,000"}, {"N_建築面積", "55.50"},   {"N_延床面積", "120.25"},   {"N_階数_地上", "2"},
        {"N_階数_地下", "1"},           {"N_登記原因日_年", "5"},  {"N_登記原因日_月", "6"},   {"N_登記原因日_日", "7"},
        {"N_最寄バス停_道路距離", "350"}, {"N_最寄バス停_直線距離", "300"}, {"N_私道", "12.50"}, {"N_間口", "8.0"},
        {"N_奥行", "15.5"},             {"N_接面状況_距離3", "2.5"}, {"N_セットバック", "3.25"}, {"N_指定建ぺい率", "60"},
        {"N_容積率_指定", "200"},       {"N_容積率_基準", "160"},
    };
    for (const auto &[field, value] : numbers)
        EXPECT_EQ(text(page, field), U(value)) << field;
}

// The record adopts a key, but createCaseDb is not called. The page must still be drawn, with the
// カード title that a key without a card also gets.
TEST_F(CaseCardTest, MissingCaseDatabaseDrawsNoCard) {
    addAdoption({{U("K"), 5}});
    const ReportPage page = draw(1);
    EXPECT_EQ(text(page, "Label1"), U("取引事例カードａ"));
    EXPECT_EQ(text(page, "T_所在及び地番"), U(""));
}

TEST_F(CaseCardTest, LongLocationNarrowsItsFontAndTheBareLandPrintsNoBuildingPrice) {
    createCaseDb();
    // 30 full-width characters are 60 bytes; one more ASCII character makes 61.
    const QString sixty = QString(30, QChar(u'あ'));
    // On bare land a missing building price stays blank, where the built-on case printed "0". Here
    // values 12 and 13 differ, 100,000 against 98,000, so the second one is printed in N_更地価格等補正.
    addCase(U("A"), 1, {{"所在地番", sixty}, {"類型", "更地"}}, {{1, 12, 100000}, {1, 13, 98000}});
    addCase(U("B"), 1, {{"所在地番", sixty + U("1")}, {"類型", "更地"}}, {});
    addAdoption({{U("A"), 1}, {U("B"), 1}});
    const ReportPage plain = draw(1);
    const ReportObject *location = plain.object(U("T_所在及び地番"));
    ASSERT_TRUE(location);
    // The form is loaded again from its file to learn the font before drawing. It has to be the
    // form that draw uses under this style, or the comparison would say nothing.
    const std::optional<ReportForm> form = LoadReportForm(ReportFormPath(U("QvSI_F-8_13.crf")));
    ASSERT_TRUE(form);
    const ReportObject *original = form->find(U("T_所在及び地番"));
    ASSERT_TRUE(original);
    EXPECT_EQ(location->font.zenWidth, original->font.zenWidth); // 60 bytes keep the form's font
    EXPECT_EQ(location->font.zenHeight, original->font.zenHeight);
    EXPECT_TRUE(location->defaultPitch);
    EXPECT_EQ(text(plain, "N_取引価格建物総額"), U(""));
    EXPECT_EQ(text(plain, "N_更地価格等補正"), U("98,000"));
    const ReportPage second = draw(2); // kept: the object points into the page
    const ReportObject *narrow = second.object(U("T_所在及び地番"));
    ASSERT_TRUE(narrow);
    // At 61 bytes the font is set to 250 by 300, and the text must still be there in full, not cut
    // to fit.
    EXPECT_EQ(narrow->font.zenWidth, 250);
    EXPECT_EQ(narrow->font.zenHeight, 300);
    EXPECT_EQ(narrow->text, sixty + U("1"));
}

} // namespace case_card_test
} // namespace doza::test

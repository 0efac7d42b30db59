/*
 * Draws the lot record page and its farmland counterpart from a register row and compares fields,
 * marks and workbook cells with what the row and the settings call for. Most tests follow one
 * path: registerLot() stores the lot, gtSettings() and the print options choose form and wording,
 * H24_Form4 or H24_Form4_Nouchi draws, and one() or pages() takes the result. Others call the
 * variant, text and mark helpers directly, without a register. Settings, page drawers, recorded
 * pages and the report workbook are global, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QVariantMap>

#include "common/DbOpener.h"
#include "platform/text/TextLiterals.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "reports/pages/FarmlandRecordPage.h"
#include "reports/pages/LotRecordMarks.h"
#include "reports/pages/LotRecordPage.h"
#include "reports/pages/PageFrame.h"
#include "reports/pages/RecordPageParts.h"
#include "common/SettingsRecord.h"
#include "storage/OptionDbs.h"
#include "storage/RegisterDb.h"
#include "support/LotTestEnv.h"
#include "support/RecordedPages.h"

namespace doza::test {
namespace lot_record_page_test {

using Values = std::vector<std::pair<const char *, QVariant>>;

class LotRecordPageTest : public LotTestEnv {
protected:
    // Settings are reset before the style is set, as the reset would otherwise undo it. Style 5 is
    // the starting point that tests change for other forms.
    void SetUp() override {
        LotTestEnv::SetUp();
        StartRecordingPages();
        ResetPageDrawers();
        ResetSettings();
        previousLoader = SetRecordSettingsLoader([] {}); // the test sets the record itself
        gtSettings().PrintStyleNo = 5;                   // 2027標準様式
    }
    void TearDown() override {
        // The loader is global too; the one put aside in SetUp goes back before anything else is
        // reset.
        SetRecordSettingsLoader(previousLoader);
        H24_CloseCache();
        ResetPageDrawers();
        StopRecordingPages();
        ResetReportWorkbook();
        ResetSettings();
        LotTestEnv::TearDown();
    }

    // Adds the lot to the municipality's register with the given main-table values and remark texts.
    void registerLot(const Values &main, const Values &sub = {}) {
        // The first call creates the register and later calls add rows to it. A test that needs a
        // single row for a changed lot removes the file before registering again.
        const QString path = RegisterDbPath(7);
        Database db;
        if (!QFile::exists(path))
            CreateDb_H(1, path, db, RegisterDbFileName(7), true);
        ASSERT_TRUE(DB_Open(db, path));
        const auto add = [&](const QString &table, const Values &values) {
            Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
            rs.AddNew();
            // The key is written before the values, so a value for a key field replaces it. Tests
            // that pass 標準宅地番号 therefore repeat the value the key already has.
            WriteLotKey(rs, key);
            for (const auto &[field, value] : values)
                rs.SetValue(U(field), value);
            rs.Update();
            rs.Close();
        };
        add(U("主テーブル"), main);
        // This runs for an empty sub as well, which leaves a row holding only the key.
        add(U("サブテーブル"), sub);
        DB_Close(db);
    }
    // The key is copied into the call, while the options are pointed to. A later change of options
    // reaches a call already made; a change of key needs a new call.
    PageDrawCall reportCall(int mode = kPrintPreview) {
        PageDrawCall c;
        c.options = &options;
        c.mode = mode;
        c.key = key;
        c.locationFlag = 0;
        return c;
    }
    // The pages drawn so far, after checking that every field written is on its form.
    static std::vector<ReportPage> pages() { return TakeRecordedPages(); }
    ReportPage one() {
        // Taking the pages also empties the record, so a test that draws twice sees exactly one
        // page each time.
        auto p = pages();
        EXPECT_EQ(p.size(), 1u);
        return p.empty() ? ReportPage(ReportForm{}) : p.front();
    }
    static QString text(const ReportPage &p, const char *name) {
        const ReportObject *o = p.object(U(name));
        // A field that is not on the form reads as "<missing>", which keeps it apart from a field
        // that is there but blank.
        return o ? o->text : U("<missing>");
    }
    static bool shown(const ReportPage &p, const char *name) {
        const ReportObject *o = p.object(U(name));
        // False stands both for a hidden object and for one the form does not have, so a negative
        // check does not prove that the object exists.
        return o && o->visible;
    }
    // The names of the page's "C_" marks that are visible.
    static QStringList shownMarks(const ReportPage &p) {
        QStringList names;
        for (const ReportObject &o : p.objects())
            if (o.name.startsWith(U("C_")) && o.visible)
                names << o.name;
        // The names keep the order of p.objects(). Tests compare whole lists, so an expected list
        // must follow that order and not the order in which items are drawn.
        return names;
    }

    // registerLot() and reportCall() both read this member when called; changing it between the
    // two makes the page look for a lot that was not registered.
    LotKey key{7, U("東町"), U("A"), 12, 0};
    ReportPrintOptions options;
    RecordSettingsLoader previousLoader;
};

TEST_F(LotRecordPageTest, VariantFollowsPrintStyleDialogAndCircledSetting) {
    // The first three rows go down in precedence, each removing the condition that won above it.
    // The Yokohama form and the circled form share the sheet 様式4丸, but only the circled one also
    // marks the heights.
    const struct {
        int style;
        bool yokohama;
        int circled;
        const char *file, *sheet;
        bool marks, heights;
    } cases[] = {
        {3, true, 1, "QvSI_02_1_13.crf", "様式4", false, false}, // Tokyo wins over every option
        {5, true, 1, "QvSI_02_1_14_H27.crf", "様式4丸", true, false},
        {5, false, 1, "QvSI_02_1_MARU.crf", "様式4丸", true, true},
        {0, false, 1, "QvSI_02_1.crf", "様式4", false, false}, // circled only under 2027標準様式
        {5, false, 0, "QvSI_02_1.crf", "様式4", false, false},
    };
    for (const auto &c : cases) {
        const LotRecordVariant v = LotRecordVariantOf(c.style, c.yokohama, c.circled);
        EXPECT_EQ(v.formFile, U(c.file)) << c.style << c.yokohama << c.circled;
        EXPECT_EQ(v.sheet, U(c.sheet));
        EXPECT_EQ(v.marks, c.marks);
        EXPECT_EQ(v.heightMarks, c.heights);
    }
}

TEST_F(LotRecordPageTest, StandardPageWritesTheRegisterItems) {
    // These three show up in the expectations below: the structure behind the current use, 約
    // before frontage and depth, and the visible Label_EKI.
    gtSettings().UseWithStructure = 1;
    gtSettings().AutoApproxFrontDepth = 1;
    gtSettings().AddEkiNonTokyo = 1;
    registerLot({{"標準宅地番号", U("A")},
                 {"標準宅地番号１", 12.0},
                 {"所在地番", U("東町一丁目1番1")},
                 {"住居表示", U("1-1")},
                 {"所有者名", U("甲野太郎")},
                 {"地積", 165.5},
                 {"道路幅員", 4.0},
                 {"道路方位", U("北")},
                 {"道路舗装", U("有")},
                 {"道路種別", U("市道")},
                 {"最寄駅", U("東町")},
                 {"最寄駅ｍ", 30.0},
                 {"最寄バス停", U("本町")},
                 {"最寄バス停直線距離ｍ", 1250.0},
                 {"最寄バス停直線印刷", 1.0},
                 {"指定建ぺい率", 60.0},
                 {"指定容積率", 200.0},
                 {"標準規模", 198.0},
                 {"標準間口", 10.0},
                 {"標準奥行", 20.0},
                 {"標準高低差区分", U("高低差")},
                 {"標準高低差１", 1.5},
                 {"標準高低差", U("高い")},
                 {"対象規模", 200.0},
                 {"対象間口", 10.0},
                 {"対象奥行", 20.0},
                 {"対象形状", U("  ")},
                 {"対象利用現況", U("住宅")},
                 {"対象構造", U("W")},
                 {"対象階層Ｆ", 2.0}},
                {{"街路その他", U("歩道あり")}, {"対象その他", U("特になし")}});
    PageDrawCall c = reportCall();
    // Set after the call was made, which works because the call points to options. Without this
    // check the page number 4-1 would not be printed.
    options.SetCheck(3, 1);
    c.pageNo = U("4-1");
    H24_Form4(c);
    const ReportPage p = one();
    EXPECT_TRUE(p.path().endsWith(U("QvSI_02_1.crf")));
    const std::pair<const char *, const char *> expected[] = {
        {"整理", "4-1"},
        {"宅地1", "A"},
        {"宅地2", "12"},
        {"所在", "東町一丁目1番1"},
        {"住居", "1-1"},
        {"所有", "甲野太郎"},
        {"都市ガスタイトル", "都市ガス"},
        {"幅員", "4.0"},
        {"舗装", "有"},
        {"道路", "市道"},
        {"街路その他", "歩道あり"},
        {"駅距離", "至　近"},
        {"バス停距離", "1.25 ㎞"},
        {"建ぺい", "60"},
        {"容積指定", "200"},
        {"容積基準", ""},
        {"規模", "198"},
        {"間口", "約 10"}, // 10 × 20 differs from 198
        {"奥行", "約 20"},
        {"高低", "高低差 ( 1.5 m 高い)"},
        {"対象間口", "10"},
        {"対象形状", ""}, // blank: not written
        {"現況", "住宅　W2Ｆ "},
        {"対象その他", "特になし"},
    };
    for (const auto &[field, value] : expected)
        EXPECT_EQ(text(p, field), U(value)) << field;
    // The station has only a road distance and so shows the road mark. The bus stop has its
    // straight-line print flag set and shows the straight-line mark.
    EXPECT_TRUE(shown(p, "駅距離道路"));
    EXPECT_FALSE(shown(p, "駅距離直線"));
    EXPECT_TRUE(shown(p, "バス停距離直線"));
    EXPECT_FALSE(shown(p, "圏域道路")); // no distance: no mark
    EXPECT_TRUE(shown(p, "Label_EKI"));
}

TEST_F(LotRecordPageTest, RoadWidthFrontageAndAreaTextsFollowTheSettings) {
    SettingsRecord &s = gtSettings();
    // Dropping decimals removes only a zero fraction: 4.0 becomes 4, but 4.5 stays. The bearing is
    // trimmed before it is joined, " 北 " giving 北 約4.5. A width of zero prints nothing unless the
    // bearing is 駅前, which becomes 駅前広場.
    const struct {
        int noDecimal, approx, bearing;
        double width;
        const char *bearingText, *text;
    } widths[] = {
        {1, 0, 0, 4.0, "", "4"},          {1, 0, 0, 4.5, "", "4.5"},
        {0, 0, 0, 4.0, "", "4.0"},        {0, 1, 1, 4.5, " 北 ", "北 約4.5"},
        {0, 0, 0, 0, "駅前", "駅前広場"}, {0, 0, 0, 0, "南", ""},
    };
    for (const auto &w : widths) {
        s.WidthNoDecimal = w.noDecimal;
        s.ApproxBeforeWidth = w.approx;
        s.WidthWithBearing = w.bearing;
        EXPECT_EQ(record::RoadWidthText(w.width, U(w.bearingText)), U(w.text)) << w.width << w.bearingText;
    }
    // 約 appears automatically when frontage times depth differs from the area, as 10 × 20 = 200
    // does from 198. The always option adds it even where they agree. Decimals setting 2 reaches
    // only the subject lot, where the two-places option turns 10.0 into 10.00. Setting 1 gives the
    // standard lot one place, so 10.25 rounds to 10.3.
    const struct {
        int autoApprox, always, decimals, twoPlaces;
        double front, depth, area;
        bool subject;
        const char *frontText, *depthText;
    } lots[] = {
        {1, 0, 0, 0, 10, 20, 200, false, "10", "20"},
        {1, 0, 0, 0, 10, 20, 198, false, "約 10", "約 20"},
        {1, 0, 0, 0, 10, 0, 198, false, "10", ""},             // no depth: no 約 and no 奥行
        {1, 0, 0, 0, 7.3, 14.1, 102.93, false, "7.3", "14.1"}, // equal, though not bit for bit
        {0, 1, 0, 0, 10, 20, 200, true, "約 10", "約 20"},
        {0, 0, 2, 0, 10, 20, 200, false, "10", "20"},
        {0, 0, 2, 0, 10, 20, 200, true, "10.0", "20.0"},
        {0, 0, 2, 1, 10, 20, 200, true, "10.00", "20.00"},
        {0, 0, 1, 0, 10.25, 20, 200, false, "10.3", "20.0"},
    };
    for (const auto &l : lots) {
        // All four settings are assigned in every round, so no row depends on the one before it.
        s.AutoApproxFrontDepth = l.autoApprox;
        s.AlwaysApproxFrontDepth = l.always;
        s.FrontDepthDecimals = l.decimals;
        s.SubjectFrontDepth2Dec = l.twoPlaces;
        QString front, depth;
        record::FrontDepthTexts(l.front, l.depth, l.area, l.subject, front, depth);
        EXPECT_EQ(front, U(l.frontText)) << l.front << " " << l.area << " subject " << l.subject;
        EXPECT_EQ(depth, U(l.depthText)) << l.depth;
    }
    // A zero area gives an empty text, without 約 or 0.00, although both options are on. With both
    // off, 1234.5 keeps its single decimal.
    s.StandardScaleDecimals = 1;
    s.ApproxBeforeArea = 1;
    EXPECT_EQ(record::StandardAreaText(1234.5), U("約 1,234.50"));
    EXPECT_EQ(record::StandardAreaText(0), U(""));
    s.StandardScaleDecimals = 0;
    s.ApproxBeforeArea = 0;
    EXPECT_EQ(record::StandardAreaText(1234.5), U("1,234.5"));
}

TEST_F(LotRecordPageTest, FileNumberFollowsTheCallerAndThePageNumbering) {
    registerLot({{"整理番号", 12.0}, {"略称", U("東1")}});
    // Option 1 prints the 整理番号, option 2 the 略称 and option 0 nothing. Numbering 2 joins the page
    // number, as in 12－4, numbering 1 prints the page alone and numbering 0 the file number alone.
    // A cleared file number drops the whole text, suffix included.
    const struct {
        int option, numbering;
        double fileNo; // 0: the lot's 整理番号 cleared
        const char *text;
    } cases[] = {
        {1, 2, 12, "12－4"}, {1, 2, 0, "<none>"}, {2, 2, 12, "東1－4"},
        {1, 1, 12, "4"},     {1, 0, 12, "12"},    {0, 0, 12, "<none>"},
    };
    // These options carry the name of another dialog than the fixture's, which is what makes the
    // page use pageNoOption. The end of the test goes back to the fixture's options for the other
    // route.
    ReportPrintOptions recordDialog;
    recordDialog.formName = U("SI_prn_02");
    for (const auto &c : cases) {
        {
            Database db;
            ASSERT_TRUE(DB_Open(db, RegisterDbPath(7)));
            Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
            // The seek positions the recordset on the lot, so it has to come before Edit. Editing
            // in place avoids a second row for the same key, which another registerLot() would
            // add.
            ASSERT_TRUE(SeekLot(rs, key));
            rs.Edit();
            rs.SetValue(U("整理番号"), c.fileNo);
            rs.Update();
            rs.Close();
            DB_Close(db);
        }
        gtSettings().PageNumbering = c.numbering;
        PageDrawCall call = reportCall();
        call.options = &recordDialog;
        // The source and the option belong to the call, not to the options object, so they are set
        // anew for each case.
        call.pageNoSource = 0;
        call.pageNoOption = c.option;
        H24_Form4(call);
        const ReportPage p = one();
        const ReportObject *o = p.object(U("整理"));
        EXPECT_EQ(o && !o->text.isEmpty() ? o->text : U("<none>"), U(c.text)) << c.option << " " << c.numbering;
    }
    // The report print dialog: its page-number text only with "ページ番号をつける".
    PageDrawCall call = reportCall();
    call.pageNo = U("9");
    options.SetCheck(3, 0);
    H24_Form4(call);
    EXPECT_EQ(text(one(), "整理"), U(""));
    // Only the check changes; the same call is drawn again and now prints its page number.
    options.SetCheck(3, 1);
    H24_Form4(call);
    EXPECT_EQ(text(one(), "整理"), U("9"));
}

TEST_F(LotRecordPageTest, AbbreviationTitlesAndApproxDistancesOutsideTheTokyoStyle) {
    SettingsRecord &s = gtSettings();
    s.LotNumberAbbrev = 1;
    s.AbbrevInMargin = 1;
    s.GasTitleShort = 1;
    s.PrintOccupantName = 1;
    // This setting takes the 地積 field from the subject lot's scale, so the two stored areas, 165.5
    // and 150, differ on purpose.
    s.StdLotAreaFromLotCondition = 1;
    s.ApproxBeforeDistance = 1;
    s.UseWithStructure = 1;
    s.RetitleStdLotReport = 1;
    s.StdLotReportTitle = U("標準宅地調書（控）");
    // Storeys are stored both above and below ground, yet the blank structure suppresses them all:
    // the current use ends after 住宅 and its wide space. 800 m is still below the change to ㎞ and
    // only gains 約.
    registerLot({{"略称", U("東1")},
                 {"地積", 165.5},
                 {"対象規模", 150.0},
                 {"最寄駅ｍ", 800.0},
                 {"標準高低差区分", U("等高")},
                 {"対象利用現況", U("住宅")},
                 {"対象構造", U("  ")},
                 {"対象階層Ｆ", 2.0},
                 {"対象階層Ｂ", 1.0}});
    H24_Form4(reportCall());
    ReportPage p = one();
    const std::pair<const char *, const char *> expected[] = {
        {"宅地1", "東1"},
        {"略称欄外", "東1"},
        {"都市ガスタイトル", "ガス"},
        {"Label5", "(3)占有者名　※"},
        {"Label1", "標準宅地調書（控）"},
        {"地積", "150"}, // the subject lot's scale, not 165.5
        {"駅距離", "約 800 ｍ"},
        {"現況", "住宅　"}, // a blank structure leaves out the storeys
    };
    for (const auto &[field, value] : expected)
        EXPECT_EQ(text(p, field), U(value)) << field;
    EXPECT_NE(text(p, "高低"), U(""));

    // Under the tax bureau's style the margin abbreviation, the occupant label, the title, the heights and the
    // current use are left as the form has them.
    s.PrintStyleNo = 3;
    s.SummaryStyleNo = 3;
    // The register row and the other settings are unchanged, so any difference from the first page
    // comes from the style.
    H24_Form4(reportCall());
    p = one();
    // An untouched copy of the form supplies the expected texts, so the test need not repeat the
    // form's own labels.
    const std::optional<ReportForm> form = LoadReportForm(ReportFormPath(U("QvSI_02_1_13.crf")));
    ASSERT_TRUE(form);
    // If a field is absent from this form, both sides read "<missing>" and the check still holds.
    for (const char *field : {"略称欄外", "Label5", "Label1", "高低", "現況"}) {
        const ReportObject *original = form->find(U(field));
        EXPECT_EQ(text(p, field), original ? original->text : U("<missing>")) << field;
    }
}

TEST_F(LotRecordPageTest, LongLocationNarrowsTheFont) {
    // Bytes are counted at two for each kana and one for a digit: 100 is 50 kana, 101 is the same
    // plus "1". The wide font of 260 holds up to 100 inclusive, and one byte more brings it down
    // to 180.
    for (int bytes : {100, 101}) {
        // The loop registers the same lot twice, so the first row must be gone before the second
        // is stored.
        QFile::remove(RegisterDbPath(7));
        registerLot({{"所在地番", QString(bytes / 2, QChar(0x3042)) + (bytes % 2 ? U("1") : QString())}});
        H24_Form4(reportCall());
        const ReportPage p = one();
        const ReportObject *o = p.object(U("所在"));
        ASSERT_TRUE(o);
        EXPECT_EQ(o->font.zenWidth, bytes > 100 ? 180 : 260) << bytes;
    }
}

TEST_F(LotRecordPageTest, MissingFormRegisterOrRowGiveNoPageOrATitleOnlyPage) {
    // The responder stays in place for the whole test; its empty call list at the end proves that
    // none of the failing draws put up a message box.
    MsgBoxResponder quiet;
    gtSettings().RetitleStdLotReport = 1;
    gtSettings().StdLotReportTitle = U("標準宅地調書（写）");
    H24_Form4(reportCall()); // no register file
    EXPECT_TRUE(pages().empty());
    // The register now exists but knows only lot A. Asking for lot B therefore reaches the title,
    // which comes from the settings, but none of the lot's items.
    registerLot({{"所有者名", U("甲")}});
    key.lotNo = U("B"); // not in the register
    H24_Form4(reportCall());
    const ReportPage p = one();
    EXPECT_EQ(text(p, "Label1"), U("標準宅地調書（写）"));
    EXPECT_EQ(text(p, "所有"), U(""));
    EXPECT_FALSE(shown(p, "Label_EKI"));
    // Back to the registered lot, so that the missing form is the only reason left for having no
    // page.
    key.lotNo = U("A");
    QFile::remove(ReportFormPath(U("QvSI_02_1.crf")));
    H24_Form4(reportCall());
    EXPECT_TRUE(pages().empty());
    EXPECT_TRUE(quiet.calls().empty());
}

// Every choice of every mark item on both mark forms: the mark shown and the text written.
TEST_F(LotRecordPageTest, MarkItemsCircleTheStoredChoice) {
    const struct {
        const char *field, *value, *mark, *textField, *text;
    } cases[] = {
        {"舗装", "コンクリート", "C_道路幅員-有", nullptr, nullptr},
        {"舗装", "砂利", nullptr, nullptr, nullptr},
        {"道路", "県道", "C_道路種別-都道府県道", nullptr, nullptr},
        {"道路", "農道", "C_道路種別-その他", "道路", "農道"},
        {"道路", "私道", "C_道路種別-私道", nullptr, nullptr},
        {"系統", "行き止まり", "C_系統連連続性-劣", nullptr, nullptr},
        {"上水", "引込可", "C_水道-有", nullptr, nullptr},
        {"下水", "処理区域外", "C_下水道-無", nullptr, nullptr},
        {"ガス", "簡易ガス", "C_ガス-有", nullptr, nullptr},
        {"公害", "無し", "C_公害-無", nullptr, nullptr},
        {"自然", "低　地", "C_自然-低地", nullptr, nullptr},
        {"自然", "崖地", "C_自然-その他", "自然", "崖地"},
        {"営業", "郊外路線商業地域", "C_地域-郊外路線商業", nullptr, nullptr},
        {"営業", "住宅地域", "C_地域-その他", "営業", "住宅地域"},
        {"区画", "なし", "C_土地区画-事業計画なし", nullptr, nullptr},
        {"区域", " 市街化区域 ", "C_区域-市街化区域", nullptr, nullptr},
        {"区域", "都計外", "C_区域-都市計画区域外", nullptr, nullptr},
        {"用途", "田園住", "C_用途-田園住", nullptr, nullptr},
        {"用途", "1低専", "C_用途-その他", "用途", "1低専"},
        {"防火", "準防火地域", "C_防火-準防火", nullptr, nullptr},
        {"形状", "整形地", "C_標準形状-ほぼ整形", nullptr, nullptr},
        {"形状", "ほぼ長方形", "C_標準形状-ほぼ長方形", nullptr, nullptr},
        {"対象形状", "不整形", "C_対象形状-不整形", nullptr, nullptr},
        {"接面", "三方路地", "C_標準接面-路地", "路地数", "三"},
        {"接面", "袋地", nullptr, "接面", "袋地"},
        {"接面", "準角地", "C_標準接面-準角地", nullptr, nullptr},
        {"対象接面", "二方路地", "C_対象接面-路地", "対象路地数", "二"},
        {"対象接面", "中間画地", "C_対象接面-中間画地", nullptr, nullptr},
    };
    for (const char *form : {"QvSI_02_1_MARU.crf", "QvSI_02_1_14_H27.crf"}) {
        for (const auto &c : cases) {
            // A fresh form for each case keeps a mark of an earlier case from showing up in the
            // next one.
            auto page = OpenReportForm(ReportFormPath(U(form)));
            ASSERT_TRUE(page);
            // The item is drawn straight onto the opened form, without a register or a print job,
            // so only this one field can change it.
            DrawRecordMarkItem(RecordFieldWriter{page.get(), {}, kPrintPreview}, U(c.field), U(c.value));
            EXPECT_TRUE(page->unknownNames().isEmpty()) << form << " " << page->unknownNames().join(',').toStdString();
            EXPECT_EQ(shownMarks(*page), c.mark ? QStringList{U(c.mark)} : QStringList()) << form << " " << c.value;
            if (c.textField)
                EXPECT_EQ(text(*page, c.textField), U(c.text)) << c.value;
            // The other free-text fields must stay blank, which catches a choice that is both
            // circled and written, or written in the wrong place.
            for (const char *f : {"道路", "自然", "営業", "用途", "接面"})
                if (!c.textField || U(f) != U(c.textField))
                    EXPECT_EQ(text(*page, f), U("")) << c.value << " wrote " << f;
        }
    }
    // Height marks, on the circled form: the heights are written even without a kind.
    auto page = OpenReportForm(ReportFormPath(U("QvSI_02_1_MARU.crf")));
    // One page takes both calls, the standard lot first and the subject lot second, so the mark
    // list below covers the two together.
    const RecordFieldWriter out{page.get(), {}, kPrintPreview};
    DrawRecordHeightMarks(out, false, U(""), 1.5, 0, U(""));
    DrawRecordHeightMarks(out, true, U("ほぼ等高"), 0, 2, U("低い"));
    // The first call has neither kind nor direction and leaves only the text 1.5. The second has
    // the kind ほぼ等高, which circles 等高, and the direction 低い, which circles 低.
    EXPECT_EQ(text(*page, "高低1"), U("1.5"));
    EXPECT_EQ(text(*page, "対象高低2"), U("2"));
    EXPECT_EQ(shownMarks(*page), (QStringList{U("C_対象高低-等高"), U("C_対象高低-低")}));
    EXPECT_TRUE(page->unknownNames().isEmpty());
}

TEST_F(LotRecordPageTest, MarkFormsDrawTheItemsAsMarks) {
    registerLot({{"道路種別", U("県道")},
                 {"道路系統", U("普通")},
                 {"最寄駅ｍ", 300.0},
                 {"標準高低差区分", U("等高")},
                 {"対象高低差区分", U("高低差")},
                 {"対象高低差１", 1.0},
                 {"対象高低差２", 2.0},
                 {"対象高低差", U("低")}});
    // The fixture already set style 5, so this switch alone selects the circled form.
    gtSettings().CircledForm = 1;
    H24_Form4(reportCall());
    ReportPage p = one();
    EXPECT_TRUE(p.path().endsWith(U("QvSI_02_1_MARU.crf")));
    EXPECT_EQ(shownMarks(p), (QStringList{U("C_道路種別-都道府県道"), U("C_系統連連続性-普通"), U("C_標準高低-等高"),
                                          U("C_対象高低-高低差"), U("C_対象高低-低")}));
    EXPECT_TRUE(shown(p, "駅距離道路"));
    // Yokohama 2024: the heights stay texts and the road marks of the distances stay hidden.
    options.SetCheck(10, 1);
    // The circled setting is still on; the dialog's check takes precedence over it.
    PageDrawCall c = reportCall();
    c.roadContinuity = false; // the road continuity is left out
    H24_Form4(c);
    p = one();
    EXPECT_TRUE(p.path().endsWith(U("QvSI_02_1_14_H27.crf")));
    // Of the five marks on the circled form one is left. The 系統 mark goes with the flag of the
    // call, and the three height marks go because this form writes heights as text.
    EXPECT_EQ(shownMarks(p), QStringList{U("C_道路種別-都道府県道")});
    EXPECT_EQ(text(p, "対象高低"), U("高低差 ( 1 ～ 2 m 低)"));
    EXPECT_FALSE(shown(p, "駅距離道路"));
}

TEST_F(LotRecordPageTest, TokyoPageAddsParcelsWardAndBothDistances) {
    SettingsRecord &s = gtSettings();
    // Both style numbers are set to 3, as in the other test that draws in this style.
    s.PrintStyleNo = 3;
    s.SummaryStyleNo = 3;
    s.TokyoNoUseNumber = 1;
    s.NoEkiTokyo = 1;
    // Changed before anything is stored, so that the register row, the parcel row and the call all
    // carry the same lot name.
    key.lotNo = U("千代田"); // the ward names the lot in this style
    registerLot({{"所在地番", U("丸の内1-1")},
                 {"住居表示", U("丸の内一丁目")},
                 {"最寄駅直線距離ｍ", 40.0},
                 {"圏域中心直線距離ｍ", 800.0},
                 {"商業中心ｍ", 1500.0},
                 {"特例的容積率", 800.0},
                 {"標準高低差区分", U("等高")},
                 {"対象利用現況", U("店舗")}});
    {
        Database db;
        CreateDb_SI_OPT_13(1, LotFilePath(U("SI_OPT_13.MDB")), db);
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_OPT_13.MDB"))));
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        rs.AddNew();
        // This file keys the lot under its own field names.
        const QVariantList values = key.Values();
        // The names must follow the order of LotKey::Values(), because the loop pairs them by
        // index.
        const char *fields[] = {"市区町村№", "市区町村", "標準宅地", "番号1", "番号2"};
        for (int i = 0; i < 5; ++i)
            rs.SetValue(U(fields[i]), values[i]);
        rs.SetValue(U("筆数"), 3.0);
        rs.Update();
        rs.Close();
        DB_Close(db);
    }
    H24_Form4(reportCall());
    ReportPage p = one();
    EXPECT_TRUE(p.path().endsWith(U("QvSI_02_1_13.crf")));
    // The stored count of 3 is added behind the location as 外3筆.
    EXPECT_EQ(text(p, "所在"), U("丸の内1-1外3筆"));
    // The ward is built from the lot name 千代田 with 区 added, and goes before the stored residence.
    EXPECT_EQ(text(p, "住居"), U("千代田区丸の内一丁目"));
    EXPECT_EQ(text(p, "駅距離"), U("40 ｍ")); // no 至近 under this style
    // Only a straight-line distance was stored for the station, so its road field stays blank,
    // while the commercial centre further down has only a road distance.
    EXPECT_EQ(text(p, "駅道路距離"), U(""));
    EXPECT_TRUE(shown(p, "Label155")); // the station keeps its labels
    EXPECT_FALSE(shown(p, "Label161"));
    EXPECT_EQ(text(p, "商業道路距離"), U("1.5 ㎞"));
    EXPECT_TRUE(shown(p, "Label163"));
    EXPECT_EQ(text(p, "特例的容積率"), U("800"));
    EXPECT_FALSE(shown(p, "Label_EKI"));
    // No road distances at all by setting.
    s.TokyoNoRoadDistance = 1;
    // The same row is drawn again with one setting changed, so the loss of the 1.5 ㎞ and of the
    // station's label comes from that setting.
    H24_Form4(reportCall());
    p = one();
    EXPECT_EQ(text(p, "商業道路距離"), U(""));
    EXPECT_FALSE(shown(p, "Label155"));
}

TEST_F(LotRecordPageTest, WorkbookModeFillsOneRecordSheetAndDeletesTheOther) {
    registerLot({{"所有者名", U("甲野")}, {"道路種別", U("国道")}});
    // The mode is set in the print job as well as in each call; these workbook tests set both.
    printJob().giRptPrintMode = kPrintWorkbook;
    // Drawing deletes sheets, so each part of the test loads the template afresh. A failed
    // ASSERT_TRUE in here returns from the lambda only, not from the test.
    const auto load = [] {
        QString error;
        auto book = LoadWorkbookTemplate(ExcelFolder() + U("/2027標準様式.xls"), &error, ReportFormFolder());
        ASSERT_TRUE(book) << error.toStdString();
        reportWorkbook().goXlsBook = std::make_unique<Workbook>(std::move(*book));
    };
    // Looks the field up by its range name and reads the first cell of that range. A missing
    // sheet, name or cell gives an empty string, so only a non-empty expectation proves that the
    // cell was found.
    const auto cell = [](const char *sheetName, const char *name) {
        Workbook &book = *reportWorkbook().goXlsBook;
        WorksheetModel *sheet = book.sheet(U(sheetName));
        const auto range = sheet ? book.resolve(*sheet, U(name)) : std::nullopt;
        const WorkbookCell *c = range ? sheet->findCell(range->row1, range->col1) : nullptr;
        return c ? c->value.toString() : QString();
    };
    load();
    gtSettings().CircledForm = 1;
    H24_Form4(reportCall(kPrintWorkbook));
    // This reference ends with the next load(), which replaces the workbook object; the checks
    // after that fetch the workbook again.
    Workbook &book = *reportWorkbook().goXlsBook;
    EXPECT_FALSE(book.sheet(U("様式4")));
    EXPECT_EQ(cell("様式4丸", "所有"), U("甲野"));
    // The sheet's shapes are named without the hyphen that the form's marks have between item and
    // choice.
    EXPECT_TRUE(book.sheet(U("様式4丸"))->shapes.value(U("C_道路種別国道")).visible);
    EXPECT_EQ(gszXlsSheetName(), U("様式4丸"));
    // The farmland page fills "様式4" and deletes nothing; a missing sheet is told.
    load();
    H24_Form4_Nouchi(reportCall(kPrintWorkbook));
    EXPECT_EQ(cell("様式4", "所有"), U("甲野"));
    EXPECT_TRUE(reportWorkbook().goXlsBook->sheet(U("様式4丸")));
    reportWorkbook().goXlsBook->removeSheet(U("様式4"));
    MsgBoxResponder boxes;
    // The answer has to be registered before the draw that puts up the box. allAnswered() then
    // proves that the box did appear.
    boxes.answer(vbOK, U("様式4が開けませんでした。"));
    H24_Form4_Nouchi(reportCall(kPrintWorkbook));
    EXPECT_TRUE(boxes.allAnswered());
    // No earlier check took pages in this test, so this covers every workbook draw above: none of
    // them recorded a page.
    EXPECT_TRUE(pages().empty());
}

TEST_F(LotRecordPageTest, FarmlandPageWritesTheFarmlandItemsOnItsOwnForm) {
    gtSettings().PrintStyleNo = 3; // the style does not change the form
    registerLot({{"標準宅地番号", U("A")},
                 {"住居表示", U("1-1")},
                 {"農地区分", U("田")},
                 {"道路幅員", 0.0},
                 {"道路方位", U("駅前")},
                 {"道路種別", U("農道")},
                 {"交通その他１", U("集落")},
                 {"交通その他１ｍ", 500.0},
                 {"土壌", U("良")},
                 {"宅地化等", U("無")},
                 {"標準標準的使用", U("田")},
                 {"対象利用現況", U("田")},
                 {"対象構造", U("W")}},
                {{"行政その他", U("農振")}});
    // Turned on to show that the farmland page ignores it: the structure W is stored, yet the
    // current use prints as plain 田.
    gtSettings().UseWithStructure = 1;
    H24_Form4_Nouchi(reportCall());
    const ReportPage p = one();
    EXPECT_TRUE(p.path().endsWith(U("QvSI_02_1_Nouchi.crf")));
    // The single 農地区分 fills all three labels. The zero width becomes 駅前広場 because of the bearing,
    // as on the town page.
    const std::pair<const char *, const char *> expected[] = {
        {"lbl_Nouchi1", "田"},  {"lbl_Nouchi2", "田"},  {"lbl_Nouchi3", "田"},  {"住居", "1-1"}, {"幅員", "駅前広場"},
        {"道路", "農道"},       {"交通その他", "集落"}, {"交通その他m", "500"}, {"土壌", "良"},  {"宅地化", "無"},
        {"行政その他", "農振"}, {"標準的使用", "田"},   {"利用の現況", "田"},
    };
    for (const auto &[field, value] : expected)
        EXPECT_EQ(text(p, field), U(value)) << field;
}

TEST_F(LotRecordPageTest, FarmlandPagePrintsTheOtherTrafficDistanceAsStoredZeroIncluded) {
    // The value is printed bare, with no unit and no change to ㎞: 1500 stays 1500, where the town
    // page would turn it into 1.5 ㎞. Zero is a value here and not a blank.
    const std::pair<QVariant, const char *> cases[] = {
        {0.0, "0"}, {12.5, "12.5"}, {1500.0, "1500"}};
    for (const auto &[stored, printed] : cases) {
        // Each case needs a register with its own row only.
        QFile::remove(RegisterDbPath(7));
        registerLot({{"標準宅地番号", U("A")}, {"交通その他１ｍ", stored}});
        H24_Form4_Nouchi(reportCall());
        EXPECT_EQ(text(one(), "交通その他m"), U(printed)) << stored.toString().toStdString();
    }
}

TEST_F(LotRecordPageTest, FarmlandPageWritesItsItemsAsStoredAndLeavesTheTownItemsOut) {
    // Each pair is the field on the page and the register column it comes from; the two names
    // often differ, as with 舗装 and 道路舗装.
    const std::pair<const char *, const char *> stored[] = {
        {"舗装", "道路舗装"},         {"構造", "構造勾配"},     {"配置", "配置連続性"},     {"傾斜方向", "傾斜方向"},
        {"傾斜角度", "傾斜角度"},     {"灌漑", "灌漑"},         {"排水", "排水"},           {"水害", "水害"},
        {"その他災害", "その他災害"}, {"日照", "日照"},         {"区域", "区域"},           {"農業振興地域", "農業振興地域"},
        {"農用地区域", "農用地区域"}, {"形状", "標準形状"},     {"接面", "標準接面関係"},   {"対象接面", "対象接面関係"},
        {"最有効", "対象最有効使用"}, {"対象形状", "対象形状"},
    };
    // Town-lot items the farmland page does not draw, with their sources.
    const std::pair<const char *, const char *> townOnly[] = {
        {"上水", "上水道"},     {"下水", "下水道"},   {"ガス", "都市ガス"},   {"公害", "公害嫌悪"},
        {"施設名", "施設名"},   {"自然", "自然的状態"}, {"営業", "営業種別"}, {"区画", "土地区画"},
        {"用途", "用途地域"},   {"防火", "防火規制"}, {"路線", "路線名"},     {"系統", "道路系統"},
        {"建ぺい", "指定建ぺい率"}, {"容積指定", "指定容積率"},
    };
    // Text values are built from the field name, 舗装 giving " 舗装値 ", so an item that lands in the
    // wrong field is noticed.
    Values main{{"標準宅地番号", U("A")}, {"対象構造", U("RC")}};
    for (const auto &[field, source] : stored)
        main.push_back({source, U(" ") + U(field) + U("値 ")}); // blanks kept: as stored
    // The two ratios get a number and the rest a text. All are filled, so a blank on the page
    // means the item was not drawn, not that it had no data.
    for (const auto &[field, source] : townOnly)
        main.push_back({source, QString::fromUtf8(source) == U("指定建ぺい率") || QString::fromUtf8(source) == U("指定容積率")
                                    ? QVariant(60.0)
                                    : QVariant(U("有"))});
    registerLot(main, {{"標準その他", U("接道良")}, {"対象その他", U("")}, {"環境その他", U("静か")}});
    H24_Form4_Nouchi(reportCall());
    const ReportPage p = one();
    for (const auto &[field, source] : stored)
        EXPECT_EQ(text(p, field), U(" ") + U(field) + U("値 ")) << field;
    EXPECT_EQ(text(p, "標準その他"), U("接道良"));
    // The structure RC is stored without a current use, and it must not appear on its own.
    EXPECT_EQ(text(p, "利用の現況"), U("")) << "no structure";

    // The farmland form has no town fields; the workbook's sheet "様式4", which the town page fills too, has.
    printJob().giRptPrintMode = kPrintWorkbook;
    QString error;
    auto book = LoadWorkbookTemplate(ExcelFolder() + U("/2027標準様式.xls"), &error, ReportFormFolder());
    ASSERT_TRUE(book) << error.toStdString();
    reportWorkbook().goXlsBook = std::make_unique<Workbook>(std::move(*book));
    H24_Form4_Nouchi(reportCall(kPrintWorkbook));
    Workbook &wb = *reportWorkbook().goXlsBook;
    WorksheetModel *sheet = wb.sheet(U("様式4"));
    ASSERT_TRUE(sheet);
    // Returns nullopt when the sheet has no such name and an empty string when the cell is blank;
    // the loop below depends on that difference.
    const auto cell = [&](const char *name) -> std::optional<QString> {
        const auto range = wb.resolve(*sheet, U(name));
        if (!range)
            return std::nullopt;
        const WorkbookCell *c = sheet->findCell(range->row1, range->col1);
        return c ? c->value.toString() : QString();
    };
    EXPECT_EQ(cell("舗装"), std::optional<QString>(U(" 舗装値 ")));
    // Counts the town items the sheet really has. Without the lower bound the loop could skip
    // every name and pass with nothing checked.
    int onSheet = 0;
    for (const auto &[field, source] : townOnly) {
        const auto value = cell(field);
        if (!value)
            continue;
        ++onSheet;
        EXPECT_EQ(*value, U("")) << field;
    }
    EXPECT_GE(onSheet, 8); // the sheet carries most of them
}

TEST_F(LotRecordPageTest, RecordPageDrawersFollowThePrintStyle) {
    // SetUp cleared the drawers, so the three names are found only because of this call.
    InstallLotRecordPages();
    for (const char *name : {"H24_Form4", "H24_Form4_Nouchi", "PrintLotRecordPage"})
        EXPECT_TRUE(PageDrawerOf(U(name))) << name;
    registerLot({{"所有者名", U("甲")}});
    int older = 0;
    // A counting drawer takes the place of the older page. It refers to a local variable, which is
    // fine because TearDown resets the drawers before another test can call it.
    SetPageDrawer(U("H21_LotRecordPage"), [&](const PageDrawCall &) { ++older; });
    const struct {
        int style;
        const char *form;
    } cases[] = {{5, "QvSI_02_1.crf"}, {3, "QvSI_02_1_13.crf"}, {6, "QvSI_02_1_Nouchi.crf"}, {0, nullptr}};
    for (const auto &c : cases) {
        gtSettings().PrintStyleNo = c.style;
        PageDrawerOf(U("PrintLotRecordPage"))(reportCall());
        const auto p = pages();
        if (!c.form) {
            EXPECT_TRUE(p.empty());
            continue;
        }
        // Stops the test on a wrong count, since front() on the next line needs a page.
        ASSERT_EQ(p.size(), 1u) << c.style;
        EXPECT_TRUE(p.front().path().endsWith(U(c.form))) << c.style;
    }
    // Four styles were drawn and only style 0 went to the older drawer; the others must not reach
    // it.
    EXPECT_EQ(older, 1);
}

} // namespace lot_record_page_test
} // namespace doza::test

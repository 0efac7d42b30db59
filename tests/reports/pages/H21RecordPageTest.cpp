/*
 * Checks the land-lot record page end to end: a lot's row is written to a register database in the
 * test environment, the page is drawn through its installed drawer, and the recorded page is
 * compared field by field, shape by shape. The fixture rewrites the form files so that each field
 * starts with a marker text, which tells a field the page left alone from one it wrote as empty.
 * Print style, rounding, labels and transport rules come from the shared settings record, so tests
 * set that record after the row is stored and before they draw. Most tests walk a table of cases
 * and delete the register file between rounds so that one row per lot exists. The last test calls
 * the rule functions directly, without database or form.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/PrinterSettings.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/text/TextLiterals.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "reports/output/ReportFields.h"
#include "reports/pages/H21RecordPage.h"
#include "reports/pages/PageFrame.h"
#include "reports/pages/RecordPageParts.h"
#include "storage/LotMasterDbs.h"
#include "storage/RegisterDb.h"
#include "support/LotTestEnv.h"
#include "support/RecordedPages.h"

namespace doza::test {
namespace h21_record_page_test {

using Values = std::vector<std::pair<const char *, QVariant>>;
// Compared as a whole string, so an expectation of this value means "not written", while an
// expectation of "" means "written as empty" or, for a label, "has no caption".
constexpr const char *kUntouched = "＊"; // what every field of the test forms holds before the page writes

// The baseline row of 主テーブル, from which tests deviate by appending changes. 商業中心 has a name but no
// distance here, which is why the expected 商業距離 is empty rather than a number. The distances are
// chosen to hit different formats: 30 is near, 200 and 850 stay in metres, and 1500 becomes 1.5 ㎞.
const Values kMain = {
    {"整理番号", 12.0},
    {"略称", U("東A")},
    {"市区町村№", 7.0},
    {"所在地番", U("東町一丁目1番1")},
    {"住居表示", U("1-1")},
    {"所有者名", U("甲野太郎")},
    {"地積", 165.5},
    {"近隣地域", U("住宅が建ち並ぶ地域")},
    {"道路幅員", 6.0},
    {"道路方位", U("北")},
    {"道路舗装", U("ｱｽﾌｧﾙﾄ")},
    {"道路種別", U("私道")},
    {"路線名", U("本通り")},
    {"道路系統", U("幹線へ連続")},
    {"最寄駅", U("東町")},
    {"最寄駅ｍ", 850.0},
    {"最寄駅直線距離ｍ", 800.0},
    {"最寄バス停", U("本町")},
    {"最寄バス停ｍ", 30.0},
    {"圏域中心", U("市役所")},
    {"圏域中心ｍ", 1500.0},
    {"商業中心", U("駅前通り")},
    {"幹線道路", U("国道1号")},
    {"幹線道路ｍ", 200.0},
    {"上水道", U("有")},
    {"都市ガス", U("無")},
    {"下水道", U("公共")},
    {"公害嫌悪", U("特になし")},
    {"施設名", U("なし")},
    {"自然的状態", U("平坦")},
    {"営業種別", U("住宅")},
    {"土地区画", U("施行済")},
    {"用途区分", U("普住")},
    {"区域", U("市街化区域")},
    {"用途地域", U("第一種住居")},
    {"指定建ぺい率", 60.0},
    {"指定容積率", 200.0},
    {"防火規制", U("準防火")},
    {"標準規模", 170.0},
    {"標準形状", U("長方形")},
    {"標準間口", 10.0},
    {"標準奥行", 16.5},
    {"標準高低差区分", U("高低差")},
    {"標準高低差１", 1.5},
    {"標準高低差", U("高い")},
    {"標準接面関係", U("中間画地")},
    {"標準標準的使用", U("標準住宅地")},
    {"対象規模", 165.0},
    {"対象間口", 10.0},
    {"対象奥行", 16.5},
    {"対象高低差区分", U("等高")},
    {"対象形状", U("長方形")},
    {"対象接面関係", U("中間画地")},
    {"対象利用現況", U("住宅")},
    {"対象構造", U("木造")},
    {"対象階層Ｆ", 2.0},
    {"対象最有効使用", U("戸建住宅地")},
};
// The baseline row of サブテーブル, which holds the free remarks. 対象その他特記 is a district name on purpose:
// the rur style turns it into a sentence, and the other styles print it as it stands.
const Values kSub = {
    {"街路その他", U("歩道あり")},         {"交通その他", U("バス便多い")}, {"環境その他", U("閑静")},
    {"行政その他", U("高度地区")},         {"標準その他", U("特になし")},   {"対象その他", U("なし")},
    {"対象その他特記", U("普通住宅地区")},
};

// Shared state is the difficulty here: the settings, the drawer registry, the settings loader and
// the page recorder live outside the fixture, so whatever SetUp changes in them TearDown has to
// put back or reset.
class H21RecordPageTest : public LotTestEnv {
protected:
    // The order matters. The base environment comes first, because the form files edited at the
    // end must already exist. The drawers are reset before the record page is installed, so that
    // draw() finds it by name. The forms are marked last, once for each of the four layouts.
    void SetUp() override {
        LotTestEnv::SetUp();
        StartRecordingPages();
        ResetPageDrawers();
        ResetSettings();
        // Drawing runs the loader before the page is filled. An empty one keeps the values a test
        // puts into gtSettings(); with the real one they could be replaced by stored settings. The
        // previous loader is kept for TearDown.
        previousLoader = SetRecordSettingsLoader([] {}); // the test sets the record itself
        gtSettings().PrintStyleNo = 0;
        InstallH21RecordPage();
        for (const char *form : {"SI_02_1.crf", "SI_02_M.crf", "SI_02_K.crf", "SI_02_Y.crf"})
            markFormFields(ReportFormPath(U(form)));
    }
    // Restores the loader first and calls the base TearDown last, so that the cache is closed and
    // the recorder stopped while the environment still stands. ResetSettings keeps one test's
    // settings from reaching the next.
    void TearDown() override {
        SetRecordSettingsLoader(previousLoader);
        H24_CloseCache();
        ResetPageDrawers();
        StopRecordingPages();
        ResetReportWorkbook();
        ResetSettings();
        LotTestEnv::TearDown();
    }

    // Gives every field of the test copy of a form a text, so that a field the page leaves alone shows.
    static void markFormFields(const QString &path) {
        QFile f(path);
        // ASSERT_TRUE leaves only this helper, not SetUp, so a form that can't be opened is
        // reported here and the test still goes on with unmarked fields.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        f.close();
        // Only lines beginning with "field " get the marker. Captions are on "text " lines and
        // keep their own wording, which is why Label9 still reads 住居表示 when the page doesn't touch
        // it.
        for (QString &l : lines)
            if (l.startsWith(U("field ")))
                l += U(" text=\"") + U(kUntouched) + U("\"");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lines.join(u'\n').toUtf8());
    }

    // Stores one lot in the register of municipality 7. Passing std::nullopt for sub leaves サブテーブル
    // without a row for the lot, and rows = false leaves both tables empty but the file in place,
    // which is a different case from a missing file. An existing file is reused, so callers
    // storing the lot a second time must delete it first, or a second row is added under the same
    // key.
    void registerLot(const Values &main, const std::optional<Values> &sub = kSub, bool rows = true) {
        const QString path = RegisterDbPath(7);
        Database db;
        if (!QFile::exists(path))
            CreateDb_H(1, path, db, RegisterDbFileName(7), true);
        if (!rows)
            return;
        ASSERT_TRUE(DB_Open(db, path));
        // Both rows get the same lot key, which is how the page can find the remarks that belong
        // to the main row. The values are set between AddNew and Update, as the recordset stores
        // the new row on Update.
        const auto add = [&](const QString &table, const Values &values) {
            Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
            rs.AddNew();
            WriteLotKey(rs, key);
            // Pairs are applied in list order, so a field named twice ends up with its last value.
            // with() depends on this.
            for (const auto &[field, value] : values)
                rs.SetValue(U(field), value);
            rs.Update();
            rs.Close();
        };
        add(U("主テーブル"), main);
        if (sub)
            add(U("サブテーブル"), *sub);
        DB_Close(db);
    }
    // Takes the base list by value and appends the changes instead of replacing entries. With
    // {"道路幅員", 0.0} appended to kMain, the row first gets 6.0 and then 0.0, and 0.0 is what is
    // stored.
    static Values with(Values values, const Values &changes) {
        for (const auto &c : changes)
            values.push_back(c);
        return values;
    }
    // The report print dialog's call: page numbers by Check3 and the page row's text.
    PageDrawCall reportCall() {
        // The call holds a pointer to the fixture's options, not a copy, so a SetCheck made after
        // this function returns still reaches the drawing.
        PageDrawCall c;
        c.options = &options;
        c.mode = kPrintPreview;
        c.key = key;
        c.locationFlag = 0;
        return c;
    }
    // The register print dialog's call: page numbers by its option group.
    PageDrawCall registerCall(int numberOption) {
        // Starts from the report call and swaps in its own options object with another form name,
        // so that checks set on options have no say in the page number here. pageNoSource 0 makes
        // numberOption decide.
        PageDrawCall c = reportCall();
        registerOptions.formName = U("SI_prn_02");
        c.options = &registerOptions;
        c.pageNoSource = 0;
        c.pageNoOption = numberOption;
        return c;
    }
    // Draws through the installed drawer and hands the pages over (every written field checked on its form).
    std::vector<ReportPage> draw(const PageDrawCall &c) {
        // Looks the page up by name in the registry, as opposed to calling it directly, so the
        // installation done in SetUp is tested as well. EXPECT is used because ASSERT can't stand
        // in a function that returns a value; the if below it prevents a call through an empty
        // drawer.
        const PageDrawer drawer = PageDrawerOf(U("H21_LotRecordPage"));
        EXPECT_TRUE(drawer);
        if (drawer)
            drawer(c);
        // Takes the pages recorded so far. A page that puts nothing out gives an empty list, which
        // the tests for a missing register, a missing form and the workbook mode rely on.
        return TakeRecordedPages();
    }
    // For cases that must give exactly one page. When the count is wrong the failure is reported
    // and a page of an empty form is returned if there is none, so the following checks fail as
    // "<missing>" instead of reading the front of an empty vector.
    ReportPage one(const PageDrawCall &c) {
        const auto p = draw(c);
        EXPECT_EQ(p.size(), 1u);
        return p.empty() ? ReportPage(ReportForm{}) : p.front();
    }
    // Returns a text that no expectation uses for a present object, so a field absent from the
    // form can't be mistaken for one that is blank or unwritten.
    static QString text(const ReportPage &p, const QString &name) {
        const ReportObject *o = p.object(name);
        return o ? o->text : U("<missing>");
    }
    // The what argument names the case in the failure message; without it a failure in a
    // table-driven test would show the field but not the round.
    static void expectFields(const ReportPage &p, const std::vector<std::pair<const char *, const char *>> &fields,
                             const char *what) {
        for (const auto &[field, value] : fields)
            EXPECT_EQ(text(p, U(field)), U(value)) << what << " " << field;
    }
    // Filters the drawings by kind and keeps their order, which the ellipse comparison in the rur
    // section depends on. The result holds copies, so a temporary page can be passed in.
    static std::vector<PageDrawing> drawn(const ReportPage &p, PageDrawing::Kind kind) {
        std::vector<PageDrawing> out;
        for (const auto &d : p.drawings())
            if (d.drawing.kind == kind)
                out.push_back(d.drawing);
        return out;
    }

    // The first part, 7, has to agree with the 7 given to RegisterDbPath in registerLot; the page
    // would otherwise look in another register file. The same parts show up in the fields
    // 整理番号-independent of the row: 宅地1 is "A" and 宅地2 is "12".
    LotKey key{7, U("東町"), U("A"), 12, 0};
    ReportPrintOptions options, registerOptions;
    RecordSettingsLoader previousLoader;
};

// What every print style writes alike from the row above.
const std::vector<std::pair<const char *, const char *>> kCommon = {
    {"整理", "7"},
    {"宅地1", "A"},
    {"宅地2", "12"},
    {"都市ガスタイトル", "都市ガス"},
    {"所在", "東町一丁目1番1"},
    {"地積", "165.5"},
    {"近隣", "住宅が建ち並ぶ地域"},
    {"幅員", "6.0"},
    {"路線", "本通り"},
    {"系統", "幹線へ連続"},
    {"街路その他", "歩道あり"},
    {"上水", "有"},
    {"下水", "公共"},
    {"ガス", "無"},
    {"環境その他", "閑静"},
    {"交通その他", "バス便多い"},
    {"区域", "市街化区域"},
    {"用途", "第一種住居"},
    {"建ぺい", "60"},
    {"容積指定", "200"},
    {"容積基準", ""},
    {"防火", "準防火"},
    {"行政その他", "高度地区"},
    {"規模", "170"},
    {"形状", "長方形"},
    {"間口", "10"},
    {"奥行", "16.5"},
    {"接面", "中間画地"},
    {"標準その他", "特になし"},
    {"対象規模", "165.00"},
    {"対象間口", "10"},
    {"対象奥行", "16.5"},
    {"対象形状", "長方形"},
    {"対象接面", "中間画地"},
    {"現況", "住宅"},
    {"最有効", "戸建住宅地"},
    {"Label9", "住居表示"},
};

// Draws the same stored row in styles 0, 1, 2 and 4, changing only PrintStyleNo between draws. The
// register isn't rewritten, so differences between the four pages come from the style alone.
TEST_F(H21RecordPageTest, EveryPrintStyleDrawsItsFormFromTheRegisterRow) {
    registerLot(kMain);
    // Check 3 set to 1 prints the page number. The text of the call, "7", then appears in 整理,
    // although the row's 整理番号 is 12.
    options.SetCheck(3, 1);
    PageDrawCall c = reportCall();
    c.pageNo = U("7");

    gtSettings().PrintStyleNo = 0;
    ReportPage p = one(c);
    EXPECT_TRUE(p.path().endsWith(U("SI_02_1.crf")));
    expectFields(p, kCommon, "standard");
    expectFields(p,
                 {{"住居", "1-1"},
                  {"所有", "甲野太郎"},
                  {"舗装", "ｱｽﾌｧﾙﾄ"},
                  {"道路", "私道"},
                  {"駅", "東町"},
                  {"駅距離", "850 ｍ"},
                  {"バス停距離", "至　近"},
                  {"圏域距離", "1.5 ㎞"},
                  {"商業距離", ""},
                  {"幹線距離", "200 ｍ"},
                  {"バス停ラベル", "バス停"},
                  {"幹線ラベル", "(幹線道路)"},
                  {"幹線ラベル２", "より"},
                  {"公害", "特になし"},
                  {"施設名", "なし"},
                  {"自然", "平坦"},
                  {"営業", "住宅"},
                  {"区画", "施行済"},
                  {"高低", "高低差 ( 1.5 m 高い)"},
                  {"標準的", "標準住宅地"},
                  {"対象高低", "等高"},
                  {"対象その他", "なし"},
                  {"特記", "普通住宅地区"},
                  {"特記長い", kUntouched}},
                 "standard");
    // The standard form is filled with texts only; circles and strike-out lines belong to the rur
    // style.
    EXPECT_TRUE(p.drawings().empty());

    gtSettings().PrintStyleNo = 1;
    p = one(c);
    EXPECT_TRUE(p.path().endsWith(U("SI_02_M.crf")));
    expectFields(p, kCommon, "miyazaki");
    // This style arranges transport and environment in numbered rows whose captions depend on
    // 用途区分. 普住 selects the layout headed （住宅－Ｂ）, so row 4 is about shops and schools and shows
    // 駅前通り with an empty distance.
    expectFields(p,
                 {{"様式", "（住宅－Ｂ）"},
                  {"交通1", "最寄駅への距離"},
                  {"交通1-1", "東町"},
                  {"交通1-2", "850 ｍ"},
                  {"交通2-2", "至　近"},
                  {"交通2-3", "バス停"},
                  {"交通3-2", "1.5 ㎞"},
                  {"交通4", "商店・学校等への接近性"},
                  {"交通4-1", "駅前通り"},
                  {"交通4-2", ""},
                  {"環境1-1", "特になし"},
                  {"環境2", "地　　勢"},
                  {"環境3", "配置及び利用の状態"},
                  {"環境3-1", "住宅"},
                  {"特記", "普通住宅地区"}},
                 "miyazaki");

    gtSettings().PrintStyleNo = 2;
    p = one(c);
    EXPECT_TRUE(p.path().endsWith(U("SI_02_K.crf")));
    // The supply fields are left out because this style circles printed choices, and 対象その他 because
    // it receives a sentence derived from the district name in place of the remark なし.
    for (const auto &[field, value] : kCommon)
        if (QByteArray(field) != "上水" && QByteArray(field) != "下水" && QByteArray(field) != "ガス" &&
            QByteArray(field) != "対象その他")
            EXPECT_EQ(text(p, U(field)), U(value)) << "rur " << field;
    // 標準住宅地 is marked with a cross in the numbered field ８, and the field １ stays as it was. The
    // district 普通住宅地区 supplies the 12.5 and 16 in the sentence, and its name is still printed in
    // 特記.
    expectFields(p,
                 {{"標準的使用８", "×"},
                  {"標準的使用１", kUntouched},
                  {"対象その他", "※対象地上に間口 12.5ｍ、奥行 16ｍの整形中間画地を標準宅地として選定した。"},
                  {"特記", "普通住宅地区"}},
                 "rur");
    // Its form prints the pavement and road-kind choices itself: the page circles them and writes no text.
    EXPECT_EQ(p.object(U("舗装")), nullptr);
    EXPECT_EQ(p.object(U("道路")), nullptr);
    // Two horizontal lines at the same height: the first runs from 15500 to 19700, the second from
    // 20200 to 24500.
    const auto lines = drawn(p, PageDrawing::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(std::tuple(lines[0].x, lines[0].y, lines[0].width, lines[0].height), std::tuple(15500, 3500, 4200, 0));
    EXPECT_EQ(std::tuple(lines[1].x, lines[1].y, lines[1].width), std::tuple(20200, 3500, 4300));
    EXPECT_EQ(lines[0].lineWidth, 20);
    std::vector<std::tuple<int, int, int, int>> ellipses;
    for (const PageDrawing &d : drawn(p, PageDrawing::Ellipse)) {
        // A drawing stores its corner and size, whereas the expected boxes are given as left, top,
        // right and bottom. Adding width and height lets them be compared with the same numbers
        // H21_PavementMark and H21_RoadKindMark return.
        ellipses.emplace_back(d.x, d.y, d.x + d.width, d.y + d.height);
        EXPECT_EQ(d.lineWidth, 20);
    }
    const std::vector<std::tuple<int, int, int, int>> expectedEllipses = {
        {7900, 7600, 9250, 8100},    // ｱｽﾌｧﾙﾄ: the choice of 有
        {12600, 8300, 13800, 8800},  // 私道
        {8000, 14400, 9850, 14900},  // 上水道 有
        {11600, 14400, 13600, 14900} // 下水道 公共; 都市ガス 無 is not circled
    };
    // Vectors are compared element by element, so this also fixes the drawing order: pavement,
    // road kind, water supply, sewerage.
    EXPECT_EQ(ellipses, expectedEllipses);

    gtSettings().PrintStyleNo = 4;
    p = one(c);
    EXPECT_TRUE(p.path().endsWith(U("SI_02_Y.crf")));
    expectFields(p, kCommon, "yokohama");
    expectFields(p, {{"住居", "1-1"}, {"舗装", "ｱｽﾌｧﾙﾄ"}, {"標準的", "標準住宅地"}}, "yokohama");
    // The Yokohama form has no owner, level-difference or special-remark fields: the page writes none of them
    // (the recorded-pages check above fails on a write to a field the form lacks).
    EXPECT_EQ(p.object(U("所有")), nullptr);
}

// Covers what is decided when the page is opened, before the row's sections are written: form,
// paper, duplex, gas title and the retitled label. It then goes on to null texts, the
// municipality's name and the workbook mode, reusing the same fixture.
TEST_F(H21RecordPageTest, OpeningReloadedSettingsGasTitleFontAndTheLabelByStyle) {
    registerLot(kMain);
    {
        // The gas title of the test form in another face: the page sets its own.
        const QString form = ReportFormPath(U("SI_02_1.crf"));
        QFile f(form);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString body = QString::fromUtf8(f.readAll());
        f.close();
        // Adds a font attribute to this one field. The later check for ＭＳ 明朝 would prove nothing
        // if the form already had that face.
        body.replace(U("field name=\"都市ガスタイトル\""), U("field name=\"都市ガスタイトル\" zen=\"ＭＳ ゴシック\""));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(body.toUtf8());
    }
    // Stored under the form name of the options the call will carry, so that the page picks up B4
    // for its output.
    SavePrinterSettings(options.formName, U("B4"), 100, 0, 0);
    // The settings as stored are read at every page: the loader's record is the one the page uses.
    SetRecordSettingsLoader([] {
        // These values are set by the loader and not by the test body, so "ガス" on the page shows
        // that the loader ran before the title was chosen. OpinionTitle alone would retitle
        // Label9, but SummaryStyleNo 1 rules that out.
        gtSettings().GasTitleShort = 1;
        gtSettings().SummaryStyleNo = 1;
        gtSettings().OpinionTitle = 1;
    });
    gtSettings().PrintStyleNo = 3; // a style the dispatcher keeps away prints on the standard form
    PageDrawCall c = reportCall();
    // A duplex of 1 in the call is expected as 2 in the page's output settings.
    c.duplex = 1;
    const ReportPage p = one(c);
    EXPECT_TRUE(p.path().endsWith(U("SI_02_1.crf")));
    EXPECT_EQ(p.output.paperCode, kPaperB4);
    EXPECT_DOUBLE_EQ(p.output.originX, 500);
    EXPECT_DOUBLE_EQ(p.output.originY, 500);
    EXPECT_EQ(p.output.duplex, 2);
    ASSERT_TRUE(p.object(U("都市ガスタイトル")));
    EXPECT_EQ(p.object(U("都市ガスタイトル"))->text, U("ガス"));
    EXPECT_EQ(p.object(U("都市ガスタイトル"))->font.zenName, U("ＭＳ 明朝"));
    EXPECT_EQ(text(p, U("Label9")), U("住居表示")); // the retitle belongs to the standard summary style
    // A null text is written as the empty text.
    QFile::remove(RegisterDbPath(7));
    // The two appended nulls override the texts of kMain. The fields must then be empty and not
    // keep the marker, in contrast to a null number such as 道路幅員, whose field is left alone.
    registerLot(with(kMain, {{"住居表示", QVariant()}, {"近隣地域", QVariant()}}));
    const ReportPage q = one(reportCall());
    EXPECT_EQ(text(q, U("住居")), QString());
    EXPECT_EQ(text(q, U("近隣")), QString());
    EXPECT_EQ(text(q, U("所有")), U("甲野太郎"));

    // With the location flag the municipality's name from the prefecture's list comes first.
    const QString savedCodes = folders().gszLotCodePath;
    // Points the code list folder into the test's own directory. The old folder and prefecture
    // number are saved and put back below, because both are global and no fixture method resets
    // them here.
    folders().gszLotCodePath = path(QStringLiteral("CODE_SI"));
    QDir().mkpath(folders().gszLotCodePath);
    const double savedPref = titleInfo().prefectureNo;
    titleInfo().prefectureNo = 5;
    {
        Database db;
        const QString list = folders().gszLotCodePath + U("/sicd_305.MDB");
        CreateDb_LotCode(3, list, db);
        ASSERT_TRUE(DB_Open(db, list));
        // Code 7 is the municipality of the lot key. The location must begin with 東市 from 項目２, not
        // with 東 from 項目１, so the two differ on purpose.
        db.Execute(U("INSERT INTO 主テーブル (行番号, コード, 項目１, 項目２) VALUES (1, 7, '東', '東市')"));
        DB_Close(db);
    }
    PageDrawCall located = reportCall();
    located.locationFlag = 1;
    EXPECT_EQ(text(one(located), U("所在")), U("東市東町一丁目1番1"));
    // The same list is in place, but locationFlag is 0, so the municipality's name must not be
    // added.
    EXPECT_EQ(text(one(reportCall()), U("所在")), U("東町一丁目1番1"));
    titleInfo().prefectureNo = savedPref;
    folders().gszLotCodePath = savedCodes;

    // The workbook mode fills the page without putting it out.
    PageDrawCall workbook = reportCall();
    workbook.mode = kPrintWorkbook;
    EXPECT_TRUE(draw(workbook).empty());
}

// The field 整理 is shared by three sources: the page text of the report dialog, the file number and
// the abbreviation. The table fixes which one wins for each dialog option and PageNumbering value.
TEST_F(H21RecordPageTest, PageNumberFollowsTheDialogAndTheNumberingSetting) {
    // In the register rows the page text "4-1" contributes only its 4. With numbering 2 it is
    // joined to the number, so 12 gives "12－4"; with 1 it stands alone; with 0 or 3 it is dropped.
    // A file number of 0 or an empty abbreviation leaves the field unwritten under numbering 2,
    // but numbering 1 still prints "4".
    const struct {
        int dialog; // 0 report dialog, else the register dialog's option (0 none, 1 整理番号, 2 略称)
        int check3, numbering;
        double fileNo;
        const char *abbrev, *expected;
    } cases[] = {
        {0, 1, 2, 12, "東A", "4-1"}, // the page row's text whatever the numbering
        {0, 0, 0, 12, "東A", kUntouched}, {-1, 0, 2, 12, "東A", kUntouched}, // "印刷しない"
        {1, 0, 2, 12, "東A", "12－4"},    {1, 0, 0, 12, "東A", "12"},        {1, 0, 3, 12, "東A", "12"},
        {1, 0, 1, 12, "東A", "4"},        {1, 0, 2, 0, "東A", kUntouched},   {1, 0, 1, 0, "東A", "4"},
        {2, 0, 2, 12, "東A", "東A－4"},   {2, 0, 0, 12, "東A", "東A"},       {2, 0, 2, 12, "", kUntouched},
        {2, 0, 1, 12, "", "4"},
    };
    for (const auto &c : cases) {
        QFile::remove(RegisterDbPath(7));
        registerLot(with(kMain, {{"整理番号", c.fileNo}, {"略称", U(c.abbrev)}}));
        gtSettings().PageNumbering = qint16(c.numbering);
        options.SetCheck(3, c.check3);
        // 0 already stands for the report dialog, so the register dialog's own option 0 is written
        // as -1 in the table and turned back here.
        PageDrawCall call = c.dialog == 0 ? reportCall() : registerCall(c.dialog < 0 ? 0 : c.dialog);
        call.pageNo = U("4-1");
        const ReportPage p = one(call);
        EXPECT_EQ(text(p, U("整理")), U(c.expected)) << c.dialog << " " << c.numbering << " " << c.fileNo;
        EXPECT_EQ(text(p, U("頁")), U("<missing>")); // the frame's page field is not the record page's
    }
}

// Goes from the most that can be missing to the least: no register file gives no page, no main row
// gives a bare form, no remarks row gives a page with the remarks left alone. A missing form file
// gives no page again.
TEST_F(H21RecordPageTest, MissingRegisterOrRowsLeaveTheForm) {
    // No register file: nothing is output.
    EXPECT_TRUE(draw(reportCall()).empty());

    // The lot missing from 主テーブル: the bare form, with the retitled label when asked.
    registerLot(kMain, kSub, false);
    // With SummaryStyleNo 0 and OpinionTitle 1 the label is retitled. It is expected even though
    // no row was found, so the retitle must not be made to depend on the row.
    gtSettings().SummaryStyleNo = 0;
    gtSettings().OpinionTitle = 1;
    ReportPage p = one(reportCall());
    // Restricted to objects of kind Field, since captions were not given the marker and would fail
    // the comparison.
    for (const ReportObject &o : p.objects())
        if (o.kind == ReportObjectKind::Field)
            EXPECT_EQ(o.text, U(kUntouched)) << o.name.toStdString();
    EXPECT_EQ(text(p, U("Label9")), U("仮換地番号※"));

    // The lot missing from サブテーブル: the remarks keep the form's texts, everything else is written.
    QFile::remove(RegisterDbPath(7));
    // std::nullopt has to be given explicitly; leaving the argument out would store kSub.
    registerLot(kMain, std::nullopt);
    gtSettings().OpinionTitle = 0;
    p = one(reportCall());
    for (const char *remark :
         {"街路その他", "交通その他", "環境その他", "行政その他", "標準その他", "対象その他", "特記", "特記長い"})
        EXPECT_EQ(text(p, U(remark)), U(kUntouched)) << remark;
    EXPECT_EQ(text(p, U("所有")), U("甲野太郎"));
    EXPECT_EQ(text(p, U("Label9")), U("住居表示"));

    // Without the form file no page either.
    QFile::remove(ReportFormPath(U("SI_02_1.crf")));
    EXPECT_TRUE(draw(reportCall()).empty());
}

// One deviation from the baseline per case, each with its own register file and default settings,
// so a failing case points to a single rule.
TEST_F(H21RecordPageTest, SectionRulesOnTheStandardForm) {
    // Some results are worth following. A width of 0 with the bearing 駅前 prints 駅前広場, but with the
    // bearing 北 it prints nothing. A building ratio of 0 is written as empty and not as "0". Two
    // level differences, 0.5 and 1.0, give the range "0.5 ～ 1 m", with the trailing zero dropped.
    const struct {
        const char *what;
        Values changes;
        std::function<void(SettingsRecord &, PageDrawCall &)> set;
        std::vector<std::pair<const char *, const char *>> expected;
    } cases[] = {
        {"width with bearing and 約",
         {},
         [](SettingsRecord &s, PageDrawCall &) { s.ApproxBeforeWidth = s.WidthWithBearing = 1; },
         {{"幅員", "北 約6.0"}}},
        {"station square", {{"道路幅員", 0.0}, {"道路方位", U("駅前")}}, {}, {{"幅員", "駅前広場"}}},
        {"no width", {{"道路幅員", 0.0}}, {}, {{"幅員", kUntouched}}},
        {"null width",
         {{"道路幅員", QVariant()}},
         {},
         {{"幅員", kUntouched}, {"路線", "本通り"}}},
        {"distances with 約",
         {},
         [](SettingsRecord &s, PageDrawCall &) { s.ApproxBeforeDistance = 1; },
         {{"駅距離", "約 850 ｍ"}, {"圏域距離", "約 1.5 ㎞"}, {"バス停距離", "至　近"}, {"商業距離", ""}}},
        {"straight-line distances",
         {},
         [](SettingsRecord &s, PageDrawCall &c) {
             // The straight-line distance comes first and the road distance follows in
             // parentheses: 800 and 850 give "800m(850m)". 系統 isn't written in this mode, while
             // 交通その他 is, even with the flag off.
             s.InputStraightDistance = 1;
             c.roadContinuity = false; // not consulted in this mode
         },
         {{"駅距離", "800m(850m)"}, {"駅", "東町"}, {"交通その他", "バス便多い"}, {"系統", kUntouched}}},
        {"straight-line without road distances",
         {{"最寄駅直線距離ｍ", 850.0}, {"最寄駅ｍ", 900.0}, {"最寄バス停直線距離ｍ", 30.0}},
         [](SettingsRecord &s, PageDrawCall &) { s.InputStraightDistance = s.TokyoNoRoadDistance = 1; },
         {{"駅距離", "850m"}, {"バス停距離", "至近"}}},
        {"no transport conditions",
         {},
         [](SettingsRecord &, PageDrawCall &c) { c.roadContinuity = false; },
         {{"バス停ラベル", ""},
          {"幹線ラベル２", ""},
          {"駅", kUntouched},
          {"駅距離", kUntouched},
          {"交通その他", kUntouched},
          {"系統", kUntouched}}},
        {"gas title and structure",
         {},
         [](SettingsRecord &s, PageDrawCall &) { s.GasTitleShort = s.UseWithStructure = 1; },
         {{"都市ガスタイトル", "ガス"}, {"現況", "住宅　木造2Ｆ "}}},
        {"sizes with decimals and 約",
         {},
         [](SettingsRecord &s, PageDrawCall &) {
             // Each assignment is visible in one expectation: the standard size 170 becomes
             // "170.00", the subject size loses its decimals and becomes "165", and the area 165.5
             // is filled up to "165.50".
             s.StandardScaleDecimals = 1;
             s.SubjectScaleNoDecimals = 1;
             s.AreaNoDecimals = 0;
             // 約 is added when frontage times depth doesn't equal the size. Both lots measure 10 ×
             // 16.5 = 165; the standard lot's size is 170, so it gets 約, and the subject lot's is
             // 165, so it doesn't.
             s.AutoApproxFrontDepth = 1;
             // The value 2 gives decimals to the subject lot only: 対象間口 is "10.0" while 間口 stays
             // "約 10".
             s.FrontDepthDecimals = 2;
         },
         {{"規模", "170.00"},
          {"間口", "約 10"}, // 10 × 16.5 is not 170
          {"対象規模", "165"},
          {"対象間口", "10.0"}, // 10 × 16.5 is 165: no 約
          {"地積", "165.50"}}},
        {"two decimals on the standard style",
         {},
         [](SettingsRecord &s, PageDrawCall &) {
             // Here both lots have decimals, and the second setting widens just the standard lot's
             // to two places: "10.00" beside "10.0".
             s.FrontDepthDecimals = 1;
             s.StandardFrontDepth2Dec = 1;
         },
         {{"間口", "10.00"}, {"対象間口", "10.0"}}},
        {"2027-only settings do not apply",
         {},
         [](SettingsRecord &s, PageDrawCall &) {
             // The expected texts are those of the default settings, so these three must have no
             // effect on this page.
             s.AlwaysApproxFrontDepth = s.ApproxBeforeArea = s.WidthNoDecimal = 1;
         },
         {{"対象間口", "10"}, {"規模", "170"}, {"幅員", "6.0"}}},
        {"blank shape", {{"対象形状", U("   ")}}, {}, {{"対象形状", kUntouched}}},
        {"ratios and level difference",
         {{"指定建ぺい率", 0.0},
          {"指定容積率", 200.0},
          {"標準高低差区分", U("高低差")},
          {"標準高低差１", 0.5},
          {"標準高低差２", 1.0},
          {"標準高低差", U("高")}},
         {},
         {{"建ぺい", ""}, {"容積指定", "200"}, {"高低", "高低差 ( 0.5 ～ 1 m 高)"}}},
        {"location with the municipality missing from the list",
         {},
         [](SettingsRecord &, PageDrawCall &c) { c.locationFlag = 1; },
         {{"所在", "東町一丁目1番1"}}},
    };
    for (const auto &c : cases) {
        QFile::remove(RegisterDbPath(7));
        // The reset comes before the case's own changes; placed after them it would wipe them out.
        // It also clears what the previous case left behind.
        ResetSettings();
        gtSettings().PrintStyleNo = 0;
        registerLot(with(kMain, c.changes));
        PageDrawCall call = reportCall();
        // Cases without a setter hold an empty std::function, and calling that would throw.
        if (c.set)
            c.set(gtSettings(), call);
        expectFields(one(call), c.expected, c.what);
    }

    // The special remark goes to the long field over 150 bytes, and both narrow under the 25-character setting.
    for (const auto &[length, field] : {std::pair(75, "特記"), std::pair(76, "特記長い")}) {
        QFile::remove(RegisterDbPath(7));
        ResetSettings();
        gtSettings().PrintStyleNo = 0;
        gtSettings().OldRemarks25 = 1;
        // A full-width character counts as two bytes, so 75 make 150 and 76 make 152. The two
        // blanks at the end would lift the first to 152, yet it still goes to the short field:
        // trailing blanks don't count for the choice but are kept in the printed text.
        const QString remark = QString(length, u'あ') + U("  ");
        registerLot(kMain, with(kSub, {{"対象その他特記", remark}}));
        const ReportPage p = one(reportCall());
        EXPECT_EQ(text(p, U(field)), remark) << length;
        // The other field must keep its marker, so the remark is never printed twice.
        EXPECT_EQ(text(p, U(length == 75 ? "特記長い" : "特記")), U(kUntouched)) << length;
        EXPECT_EQ(p.object(U(field))->width(), 8300);
    }
}

// Three switches act together: InputStraightDistance changes the distance format and leaves the
// labels alone, roadContinuity turns the whole transport section off, and NearbyAsKinsetsu changes
// the word for a near place.
TEST_F(H21RecordPageTest, TransportLabelsNamesAndModesBySettingAndFlag) {
    // names and labels are read by the same index as the lists in each case, so an entry added to
    // one of them needs its counterpart in the others and a change to the loop bound 5.
    const char *names[] = {"駅", "バス停", "圏域", "商業", "幹線"};
    const char *labels[] = {"バス停ラベル", "圏域ラベル", "商業ラベル", "幹線ラベル", "幹線ラベル２"};
    const std::vector<const char *> written = {"東町", "本町", "市役所", "駅前通り", "国道1号"};
    const std::vector<const char *> untouched(5, kUntouched);
    // The labels are texts of the forms with the captions the page writes: mark them so that a write shows.
    for (const char *form : {"SI_02_1.crf", "SI_02_Y.crf"}) {
        QFile f(ReportFormPath(U(form)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        f.close();
        // SetUp marks "field " lines only, so these "text " lines need their own pass. The old
        // caption is cut off at the last text= attribute and replaced, because adding a second one
        // would leave two on the line.
        for (QString &l : lines)
            for (const char *label : labels)
                if (l.startsWith(U("text name=\"") + U(label) + U("\" ")))
                    l = l.left(l.lastIndexOf(U(" text="))) + U(" text=\"") + U(kUntouched) + U("\"");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lines.join(u'\n').toUtf8());
    }
    const struct {
        const char *what;
        int style;
        bool straight, near, flag;
        std::vector<const char *> names, labels;
        std::vector<std::pair<const char *, const char *>> distances;
    } cases[] = {
        {"road distances", 0, false, false, true, written, {"バス停", "より", "より", "(幹線道路)", "より"},
         {{"バス停距離", "至　近"}, {"圏域距離", "1.5 ㎞"}, {"幹線距離", "200 ｍ"}, {"交通その他", "バス便多い"}}},
        {"near as 近接", 0, false, true, true, written, {"バス停", "より", "より", "(幹線道路)", "より"},
         {{"バス停距離", "近　接"}}},
        {"no transport", 0, false, false, false, untouched, {"", "", "", "", ""},
         {{"バス停距離", kUntouched}, {"圏域距離", kUntouched}, {"幹線距離", kUntouched}, {"交通その他", kUntouched}}},
        {"straight lines ignore the flag", 0, true, true, false, written, untouched,
         {{"バス停距離", "近接(近接)"}, {"圏域距離", "(1.5㎞)"}, {"幹線距離", "(200m)"}, {"交通その他", "バス便多い"}}},
        {"straight lines only on the standard style", 4, true, false, true, written,
         {"バス停", "より", "より", "(幹線道路)", "より"}, {{"駅距離", "850 ｍ"}, {"圏域距離", "1.5 ㎞"}}},
    };
    for (const auto &c : cases) {
        QFile::remove(RegisterDbPath(7));
        // The station's straight-line distance is 0 and the bus stop's is 20. With the road
        // distance of 30, the bus stop then gives "近接(近接)", and places without a straight-line
        // distance show just the part in parentheses, such as "(200m)".
        registerLot(with(kMain, {{"最寄駅直線距離ｍ", 0.0}, {"最寄バス停直線距離ｍ", 20.0}}));
        // No ResetSettings here: the three settings the cases vary are assigned in each round, so
        // nothing carries over.
        gtSettings().PrintStyleNo = c.style;
        gtSettings().InputStraightDistance = c.straight ? 1 : 0;
        gtSettings().NearbyAsKinsetsu = c.near ? 1 : 0;
        PageDrawCall call = reportCall();
        call.roadContinuity = c.flag;
        const ReportPage p = one(call);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(text(p, U(names[i])), U(c.names[i])) << c.what << " " << names[i];
            EXPECT_EQ(text(p, U(labels[i])), U(c.labels[i])) << c.what << " " << labels[i];
        }
        expectFields(p, c.distances, c.what);
        expectFields(p, {{"公害", "特になし"}, {"区画", "施行済"}}, c.what); // the environment in every mode
    }

    // The supply circles of the rur form: an empty sewerage is circled, a gas of 無 is not.
    QFile::remove(RegisterDbPath(7));
    // The gas value ends in blanks and must still be read as 無, so trailing blanks are to be
    // ignored in the comparison.
    registerLot(with(kMain, {{"上水道", U("有")}, {"都市ガス", U("無  ")}, {"下水道", U("")}}));
    gtSettings().PrintStyleNo = 2;
    gtSettings().InputStraightDistance = 0;
    std::vector<int> supply;
    // 14400 is the top of the supply row's boxes. The filter removes the pavement and road-kind
    // ellipses, which lie higher on the form.
    for (const PageDrawing &d : drawn(one(reportCall()), PageDrawing::Ellipse))
        if (d.y == 14400)
            supply.push_back(d.x);
    EXPECT_EQ(supply, (std::vector<int>{8000, 11600}));
}

// Every label of the five use-category layouts; the labels a layout does not write keep the form's (empty) text.
TEST_F(H21RecordPageTest, MiyazakiLabelsOfEveryLayout) {
    gtSettings().PrintStyleNo = 1;
    // The order matches the labels lists below. A nullptr there means the layout writes no such
    // label, and since captions carry no marker, the form's empty text is expected.
    const char *fields[] = {"様式", "交通1", "交通2", "交通2-3", "交通3", "交通4", "環境1", "環境2", "環境3"};
    const struct {
        const char *category;
        std::vector<const char *> labels;
    } layouts[] = {
        {"併住",
         {"（住宅－Ａ）", "最寄駅への距離", "最寄バス停への距離", "バス停", "中心部への距離", "商店・学校等への接近性",
          "日照・通風の状態", "地　　勢", "店舗の連担性"}},
        {"高住",
         {"（住宅－Ｂ）", "最寄駅への距離", "最寄バス停への距離", "バス停", "中心部への距離", "商店・学校等への接近性",
          "日照・通風の状態", "地　　勢", "配置及び利用の状態"}},
        {"村落",
         {"（住宅－Ｃ）", "最寄駅への距離", "最寄バス停への距離", "バス停", "幹線道路への接近性",
          "商店・学校等への接近性", "日照・通風の状態", "地　　勢", "集落の規模"}},
        {"繁華",
         {"（商業地）", "最寄駅への距離", "最寄バス停への距離", "バス停", "商業中心への距離", nullptr, "営業の種別",
          "商況の程度", "背後地（購買力）"}},
        {"大工",
         {"（工業地）", "最寄駅への距離", "幹線道路への接近性", nullptr, "都心への距離", nullptr, "立地特性",
          "地盤・地勢", "事業の種別"}},
    };
    for (const auto &l : layouts) {
        QFile::remove(RegisterDbPath(7));
        registerLot(with(kMain, {{"用途区分", U(l.category)}}));
        const ReportPage p = one(reportCall());
        for (size_t i = 0; i < std::size(fields); ++i)
            EXPECT_EQ(text(p, U(fields[i])), l.labels[i] ? U(l.labels[i]) : QString())
                << l.category << " " << fields[i];
        // Entry 5 is 交通4, the caption of the fourth transport row. Layouts without it, the
        // commercial and industrial ones, must leave the row's value alone too; the others must
        // write it.
        const bool row4 = l.labels[5] != nullptr;
        EXPECT_EQ(text(p, U("交通4-1")) == U(kUntouched), !row4) << l.category;
        EXPECT_EQ(text(p, U("環境3-1")), U("住宅")) << l.category;
    }
}

// The commercial layout is used because 普商 fills three transport rows and leaves the fourth
// untouched, so both written and skipped values are covered in one page.
TEST_F(H21RecordPageTest, MiyazakiValuesIgnoreTheTransportSettingsAndNullOrEmptyCategories) {
    gtSettings().PrintStyleNo = 1;
    // Row 3 is titled 商業中心への距離 but is expected to show 市役所 and 1.5 ㎞, the values of 圏域中心. The 400
    // of 商業中心ｍ is given so that taking it instead would show.
    const Values values = {{"用途区分", U("普商")},     {"最寄駅ｍ", 30.0},           {"最寄駅直線距離ｍ", 20.0},
                           {"圏域中心ｍ", 1500.0},       {"最寄バス停ｍ", 850.0},      {"商業中心ｍ", 400.0}};
    const struct {
        const char *what;
        std::function<void(SettingsRecord &, PageDrawCall &)> set;
        const char *station;
    } cases[] = {
        {"plain", {}, "至　近"},
        {"near as 近接", [](SettingsRecord &s, PageDrawCall &) { s.NearbyAsKinsetsu = 1; }, "近　接"},
        // neither 約, the straight-line distances nor the transport flag reach this layout
        {"other transport settings",
         [](SettingsRecord &s, PageDrawCall &c) {
             s.ApproxBeforeDistance = s.InputStraightDistance = 1;
             c.roadContinuity = false;
         },
         "至　近"},
    };
    for (const auto &c : cases) {
        QFile::remove(RegisterDbPath(7));
        registerLot(with(kMain, values));
        ResetSettings();
        // ResetSettings has just cleared the print style, so it is chosen again before the case's
        // setter runs.
        gtSettings().PrintStyleNo = 1;
        PageDrawCall call = reportCall();
        if (c.set)
            c.set(gtSettings(), call);
        expectFields(one(call),
                     {{"様式", "（商業地）"},
                      {"交通1-1", "東町"},
                      {"交通1-2", c.station},
                      {"交通2-1", "本町"},
                      {"交通2-2", "850 ｍ"},
                      {"交通3", "商業中心への距離"},
                      {"交通3-1", "市役所"},
                      {"交通3-2", "1.5 ㎞"},
                      {"交通4-1", kUntouched},
                      {"交通4-2", kUntouched},
                      {"交通その他", "バス便多い"},
                      {"環境2-1", "平坦"},
                      {"環境その他", "閑静"}},
                     c.what);
    }
    // A null or empty category gives no layout; without a remarks row the two remarks keep the form's texts.
    for (const QVariant &category : {QVariant(), QVariant(U(""))}) {
        // With no category the captions stay empty and the fields, including the row values, keep
        // their marker; the page itself is still put out.
        QFile::remove(RegisterDbPath(7));
        registerLot(with(kMain, {{"用途区分", category}}));
        expectFields(one(reportCall()), {{"様式", kUntouched}, {"交通1", ""}, {"交通1-1", kUntouched}, {"環境3-1", kUntouched}},
                     "no category");
    }
    QFile::remove(RegisterDbPath(7));
    // The supply value is still expected, so a missing remarks row must not stop the rest of the
    // grid.
    registerLot(kMain, std::nullopt);
    expectFields(one(reportCall()),
                 {{"様式", "（住宅－Ｂ）"}, {"交通その他", kUntouched}, {"環境その他", kUntouched}, {"上水", "有"}},
                 "no remarks");
}

TEST_F(H21RecordPageTest, MiyazakiLayoutsAndRurMarks) {
    // Industrial layout: row 2 shows the bus stop under its own label, no row 4, no "バス停" label.
    gtSettings().PrintStyleNo = 1;
    // The blank after 中工 must not prevent the match with the industrial layout. The bus stop's
    // 1500 shows as "1.5 ㎞" in row 2, although that row's caption speaks of the main road.
    registerLot(with(kMain, {{"用途区分", U("中工 ")}, {"最寄バス停ｍ", 1500.0}}));
    ReportPage p = one(reportCall());
    expectFields(p,
                 {{"様式", "（工業地）"},
                  {"交通2", "幹線道路への接近性"},
                  {"交通2-1", "本町"},
                  {"交通2-2", "1.5 ㎞"},
                  {"交通2-3", ""}, // a label of the form without a caption of its own
                  {"交通4", ""},
                  {"交通4-1", kUntouched},
                  {"交通4-2", kUntouched},
                  {"環境1", "立地特性"}},
                 "industrial");
    // No layout: the grid keeps the form's texts.
    QFile::remove(RegisterDbPath(7));
    // 別荘 belongs to no layout. Even 上水 and 環境その他, which don't depend on the category's wording,
    // stay unwritten then.
    registerLot(with(kMain, {{"用途区分", U("別荘")}}));
    p = one(reportCall());
    expectFields(p, {{"様式", kUntouched}, {"交通1-1", kUntouched}, {"上水", kUntouched}, {"環境その他", kUntouched}},
                 "none");

    // Rur: the long highest-and-best use is printed small; a district outside the table leaves the remark line.
    gtSettings().PrintStyleNo = 2;
    QFile::remove(RegisterDbPath(7));
    // Sixteen full-width characters make 32 bytes, over the limit of 30, so the small characters
    // are used. 砂利 differs from 砂利敷, the value that has a box, and so gets no ellipse.
    registerLot(with(kMain, {{"対象最有効使用", QString(16, u'あ')}, {"道路舗装", U("砂利")}}),
                with(kSub, {{"対象その他特記", U("別荘地区")}}));
    p = one(reportCall());
    const ReportObject *best = p.object(U("最有効"));
    ASSERT_TRUE(best);
    EXPECT_EQ(best->font.zenWidth, 180);
    EXPECT_EQ(best->font.hanHeight, 90);
    EXPECT_EQ(text(p, U("対象その他")), U(kUntouched));
    EXPECT_EQ(text(p, U("特記")), U("別荘地区"));
    EXPECT_EQ(drawn(p, PageDrawing::Ellipse).size(), 3u); // 私道 and two supply marks, no pavement
}

// The subject lot's own section: decimals, 約, current use, the special remark and the highest and best use.
TEST_F(H21RecordPageTest, SubjectLotSection) {
    // Fifteen full-width characters are 30 bytes, and the added A makes 31. The pair sits on
    // either side of the limit for printing the best use small.
    const QString best31 = QString(15, u'あ') + U("A");
    const QString best30 = QString(15, u'あ');
    // A case may change the main row, the remarks row and the settings, and may add a check for
    // what a text comparison can't show, such as width or font. Empty members mean "as in the
    // baseline".
    const struct {
        const char *what;
        int style;
        Values main, sub;
        std::function<void(SettingsRecord &)> set;
        std::vector<std::pair<const char *, const char *>> expected;
        std::function<void(const ReportPage &)> check;
    } cases[] = {
        {"subject two decimals on the standard style", 0, {}, {},
         [](SettingsRecord &s) { s.FrontDepthDecimals = 2; s.SubjectFrontDepth2Dec = 1; },
         {{"対象間口", "10.00"}, {"対象奥行", "16.50"}, {"間口", "10"}}, {}},
        {"subject two decimals only on the standard style", 1, {}, {},
         [](SettingsRecord &s) { s.FrontDepthDecimals = 1; s.SubjectFrontDepth2Dec = 1; },
         {{"対象間口", "10.0"}}, {}},
        {"subject 約 when the size is not the product", 0, {{"対象規模", 170.0}}, {},
         [](SettingsRecord &s) { s.AutoApproxFrontDepth = 1; },
         {{"対象間口", "約 10"}, {"対象奥行", "約 16.5"}, {"対象規模", "170.00"}}, {}},
        {"subject size with at most two decimals", 0, {{"対象規模", 165.5}}, {},
         [](SettingsRecord &s) { s.SubjectScaleNoDecimals = 1; }, {{"対象規模", "165.5"}}, {}},
        {"no frontage, no depth", 0, {{"対象間口", 0.0}, {"対象奥行", QVariant()}}, {}, {},
         {{"対象間口", kUntouched}, {"対象奥行", kUntouched}, {"対象規模", "165.00"}}, {}},
        {"null size skips only its field", 0, {{"対象規模", QVariant()}}, {}, {},
         {{"対象規模", kUntouched}, {"対象間口", "10"}}, {}},
        {"use with structure, floors above and below", 0, {{"対象階層Ｂ", 1.0}}, {},
         [](SettingsRecord &s) { s.UseWithStructure = 1; }, {{"現況", "住宅　木造2Ｆ 1Ｂ "}}, {}},
        {"use with an empty structure", 0, {{"対象構造", U("  ")}}, {},
         [](SettingsRecord &s) { s.UseWithStructure = 1; }, {{"現況", "住宅　"}}, {}},
        {"use without the structure setting", 0, {{"対象階層Ｂ", 1.0}}, {}, {}, {{"現況", "住宅"}}, {}},
        {"null special remark writes nothing", 0, {}, {{"対象その他特記", QVariant()}}, {},
         {{"特記", kUntouched}, {"特記長い", kUntouched}, {"対象その他", "なし"}}, {}},
        {"special remark of 151 bytes", 0, {}, {{"対象その他特記", QString(75, u'あ') + U("A")}}, {},
         {{"特記", kUntouched}}, [](const ReportPage &p) {
             // 75 × 2 + 1 = 151 bytes, the smallest length that moves the remark to the long
             // field.
             EXPECT_EQ(text(p, U("特記長い")), QString(75, u'あ') + U("A"));
             EXPECT_NE(p.object(U("特記長い"))->width(), 8300); // the narrow width only under its setting
         }},
        {"rur narrows the special remark too", 2, {}, {{"対象その他特記", QString(80, u'あ')}},
         [](SettingsRecord &s) { s.OldRemarks25 = 1; }, {{"対象その他", kUntouched}}, [](const ReportPage &p) {
             // 160 bytes would go to 特記長い on the standard form; in this style the text stays in
             // 特記.
             EXPECT_EQ(text(p, U("特記")), QString(80, u'あ'));
             EXPECT_EQ(p.object(U("特記"))->width(), 8300);
         }},
        {"rur district with blanks around it", 2, {}, {{"対象その他特記", U(" 繁華街地区  ")}}, {},
         {{"対象その他", "※対象地上に間口 10ｍ、奥行 16ｍの整形中間画地を標準宅地として選定した。"},
          {"特記", " 繁華街地区  "}}, {}},
        {"rur best use of 30 bytes keeps the form's characters", 2, {{"対象最有効使用", best30}}, {}, {}, {},
         [best30](const ReportPage &p) {
             // The form's own character width is expected to equal that of a default ReportFont,
             // which is the reference for "not shrunk".
             EXPECT_EQ(text(p, U("最有効")), best30);
             EXPECT_EQ(p.object(U("最有効"))->font.zenWidth, ReportFont{}.zenWidth);
         }},
        {"rur best use of 31 bytes is printed small", 2, {{"対象最有効使用", best31}}, {}, {}, {},
         [](const ReportPage &p) {
             // The four sizes are changed together, so full-width and half-width characters keep
             // their proportion of two to one.
             const ReportFont &f = p.object(U("最有効"))->font;
             EXPECT_EQ(std::tuple(f.zenWidth, f.zenHeight, f.hanWidth, f.hanHeight), std::tuple(180, 180, 90, 90));
         }},
        {"other styles never shrink the best use", 0, {{"対象最有効使用", QString(40, u'あ')}}, {}, {}, {},
         [](const ReportPage &p) { EXPECT_EQ(p.object(U("最有効"))->font.zenWidth, ReportFont{}.zenWidth); }},
    };
    for (const auto &c : cases) {
        QFile::remove(RegisterDbPath(7));
        ResetSettings();
        gtSettings().PrintStyleNo = qint16(c.style);
        // Runs after the style is set, and before the draw that reads the settings.
        if (c.set)
            c.set(gtSettings());
        registerLot(with(kMain, c.main), with(kSub, c.sub));
        const ReportPage p = one(reportCall());
        expectFields(p, c.expected, c.what);
        if (c.check) {
            // The check functions don't know their case, so the trace adds its name to failures
            // reported from inside them.
            SCOPED_TRACE(c.what);
            c.check(p);
        }
    }
}

// Uses TEST and not the fixture: these functions turn a value into a box, text or number without
// touching settings, forms or the register.
TEST(H21RecordRules, ConditionsToMarksAndTexts) {
    const struct {
        const char *value;
        std::optional<H21MarkBox> box;
    } pavements[] = {
        {"有", H21MarkBox{7900, 7600, 9250, 8100}},
        {"ｱｽﾌｧﾙﾄ  ", H21MarkBox{7900, 7600, 9250, 8100}},
        {"ｺﾝｸﾘｰﾄ", H21MarkBox{9250, 7600, 10650, 8100}},
        {"コンクリ－ト", H21MarkBox{9250, 7600, 10650, 8100}},
        {"カラ－", H21MarkBox{10650, 7600, 11700, 8100}},
        {"砂利敷", H21MarkBox{12700, 7600, 13950, 8100}},
        {"未舗装", H21MarkBox{13950, 7600, 15200, 8100}},
        {"無", H21MarkBox{13950, 7600, 15200, 8100}},
        {"アスファルト", H21MarkBox{7900, 7600, 9250, 8100}},
        {"カラー", H21MarkBox{10650, 7600, 11700, 8100}},
        {"", std::nullopt},
        {"石畳", std::nullopt},
    };
    // Blanks at the end are ignored, and spellings are treated alike: half-width ｱｽﾌｧﾙﾄ,
    // full-width アスファルト and the plain 有 share a box, as do 未舗装 and 無. An unknown material such as
    // 石畳 gives no box, and so no circle.
    for (const auto &c : pavements)
        EXPECT_EQ(H21_PavementMark(U(c.value)), c.box) << c.value;
    EXPECT_EQ(H21_RoadKindMark(U("私道 ")), (H21MarkBox{12600, 8300, 13800, 8800}));
    EXPECT_EQ(H21_RoadKindMark(U("国道")), (H21MarkBox{7250, 8300, 8400, 8800}));
    EXPECT_EQ(H21_RoadKindMark(U("県道")), (H21MarkBox{8400, 8300, 9600, 8800}));
    EXPECT_EQ(H21_RoadKindMark(U("市道")), (H21MarkBox{9600, 8300, 10800, 8800}));
    EXPECT_EQ(H21_RoadKindMark(U("区画街路")), (H21MarkBox{10800, 8300, 12600, 8800}));
    // The boxes of the road kinds lie side by side, each starting where the one before ends. The
    // general word 道路 falls into the last of them, whereas an unmatched word gives none.
    EXPECT_EQ(H21_RoadKindMark(U("道路")), (H21MarkBox{13800, 8300, 15000, 8800}));
    EXPECT_EQ(H21_RoadKindMark(U("ｺｸﾄﾞｳ")), std::nullopt);

    const struct {
        double straight, road;
        const char *text;
    } pairs[] = {{850, 900, "850m(900m)"}, {30, 1200, "至近(1.2㎞)"}, {0, 900, "(900m)"}, {0, 0, ""}, {850, 0, "850m"}};
    // A distance of 0 drops its own half: (0, 900) gives "(900m)", (850, 0) gives "850m", and two
    // zeros give an empty text without parentheses. Each half is formatted on its own, so 30 and
    // 1200 give "至近(1.2㎞)".
    for (const auto &c : pairs)
        EXPECT_EQ(H21_DistancePairText(c.straight, c.road), U(c.text)) << c.straight << " " << c.road;

    const struct {
        const char *category;
        int layout;
    } layouts[] = {{"併住", 1}, {"普住  ", 2}, {"集団", 2}, {"農住", 3},
                   {"高商", 4}, {"普商", 4},   {"家内", 5}, {"中工", 5}, {"", 0}, {"工業", 0}};
    // 0 means no layout, and the page then leaves the grid alone. 工業 is such a value: it resembles
    // the industrial categories but isn't one of them.
    for (const auto &c : layouts)
        EXPECT_EQ(H21_UseLayoutOf(U(c.category)), c.layout) << c.category;

    // The number picks the field that gets the cross. 0 stands for a use outside the table, and
    // 住宅地 shows that a partial match with a longer name isn't enough.
    EXPECT_EQ(H21_StandardUseNumber(U("高度商業地")), 1);
    EXPECT_EQ(H21_StandardUseNumber(U("農家集落地")), 11);
    EXPECT_EQ(H21_StandardUseNumber(U("住宅地")), 0);
    EXPECT_EQ(H21_RurDistrictSentence(U("中小工場地区")),
              U("※対象地上に間口 37.5ｍ、奥行 40ｍの整形中間画地を標準宅地として選定した。"));
    // An unknown district gives an empty sentence, which the page takes as a sign to leave 対象その他
    // unwritten.
    EXPECT_EQ(H21_RurDistrictSentence(U("別荘地区")), QString());
}

} // namespace h21_record_page_test
} // namespace doza::test

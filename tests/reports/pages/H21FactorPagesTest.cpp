#include "reports/pages/BreakdownFixture.h"

#include <QProcess>
#include <QStandardPaths>

#include "common/AddressText.h"
#include "common/PrintFormat.h"
#include "reports/PrintTexts.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/pages/H21FactorPages.h"
#include "storage/SettingsDb.h"
#include "support/PageCells.h"

namespace doza::test {
namespace {

// Column c of the breakdown starts at 6300 + 5500 c; factor row lines at 4500 + 300 L.
constexpr int kX0 = 6300, kX1 = 11800;
constexpr int LineY(int line) {
    return 4500 + 300 * line;
}

class H21FactorPagesTest : public BreakdownFixture {
protected:
    void SetUp() override {
        BreakdownFixture::SetUp();
        // The breakdown reloads the settings record: its settings live in the work file's settings database.
        CreateDb_SI_SET_1(LotFilePath(U("SI_SET_1.MDB")));
        setting(108, 1); // 総括表を印刷する
        gtSettings().OldPrintSummary = 1;
    }

    void setting(int item, double value) {
        OpenDb(LotFilePath(U("SI_SET_1.MDB")))
            .db.Execute(U("INSERT OR REPLACE INTO 数値テーブル (頁番号, インデックス番号, データ) VALUES (1, ?, ?)"),
                        {item, value});
    }
    // A word of the factor-rule grid: word 1 combination, 2 digits, 3 method; group 3 環境, 4 行政, 5 地域格差.
    void rule(int group, int word, const QString &text) {
        OpenDb(LotFilePath(U("SI_SET_1.MDB")))
            .db.Execute(U("INSERT OR REPLACE INTO SS文字テーブル (頁番号, インデックス番号, 行番号, 列番号, データ) "
                          "VALUES (1, 2, ?, ?, ?)"),
                        {word, group, text});
    }
    void addRate(const LotKey &key, int row, const QString &d1, double d2, double rate) {
        OpenDb(LotFilePath(U("SI_11.MDB")))
            .add("サブテーブル１", {{"行番号", double(row)}, {"データ１", d1}, {"データ２", d2}, {"格差率１", rate}},
                 &key);
    }
    void addTotal(const LotKey &key, double total) {
        OpenDb(LotFilePath(U("SI_11.MDB"))).add("主テーブル", {{"格差率合計１", total}}, &key);
    }

    std::vector<ReportPage> run(const char *drawer, const PageDrawCall &c) {
        InstallH21FactorPages();
        PageDrawerOf(U(drawer))(c);
        return TakeRecordedPages();
    }
    std::vector<ReportPage> breakdown(const PageDrawCall &c) { return run("H21_FactorBreakdown", c); }
    std::vector<ReportPage> breakdown() { return breakdown(call()); }
    std::vector<ReportPage> summary(const PageDrawCall &c) { return run("H21_FactorSummary", c); }
    std::vector<ReportPage> summary() { return summary(call()); }

    // The text box drawn at (x, y) with that width; right-aligned texts are boxes from x 0 to their end.
    static const PageDrawing *box(const ReportPage &p, int x, int y, int width) {
        const PageDrawing *found = nullptr;
        for (const auto &d : p.drawings())
            if (d.drawing.kind == PageDrawing::TextBox && d.drawing.x == x && d.drawing.y == y &&
                d.drawing.width == width)
                found = &d.drawing;
        return found;
    }
    static QString left(const ReportPage &p, int x, int y, int width = 10000) {
        const PageDrawing *d = box(p, x, y, width);
        return d && d->alignment == kAlignLeft ? d->text : U("<none>");
    }
    static QString right(const ReportPage &p, int end, int y) {
        const PageDrawing *d = box(p, 0, y, end);
        return d && d->alignment == kAlignRight ? d->text : U("<none>");
    }
    static QString centre(const ReportPage &p, int x, int y, int width) {
        const PageDrawing *d = box(p, x, y, width);
        return d && d->alignment == kAlignCentre ? d->text : U("<none>");
    }
    static std::vector<PageDrawing> lines(const ReportPage &p) {
        std::vector<PageDrawing> out;
        for (const auto &d : p.drawings())
            if (d.drawing.kind == PageDrawing::Line)
                out.push_back(d.drawing);
        return out;
    }
    static QString heading(const LotKey &k) { return LotNumberDisplay(k.lotNo, k.lotNo1, k.lotNo2); }
};

TEST_F(H21FactorPagesTest, BreakdownDrawsTheParentAndChildColumns) {
    addChildren({1});
    const LotKey child = lot(2);
    setting(103, 1); // 格差詳細を印字する
    setting(104, 1); // ▲
    setting(154, 1); // one decimal
    rule(3, 1, U("積"));
    rule(3, 2, U("小数１位"));
    rule(3, 3, U("四捨五入"));
    rule(4, 1, U("和"));
    rule(5, 1, U("和"));
    addItem("SI_YOU_1.MDB", 0, {{"要因項目", U("34")}});
    const std::pair<int, const char *> names[] = {{1, "幅員"}, {2, "建ぺい率"}, {16, "上水道"}, {30, "指定容積率"}};
    for (const auto &[j, name] : names)
        addItem("SI_YOU_1.MDB", j, {{"要因項目", U(name)}, {"標宅項目", j == 2 ? U("指定建ぺい率") : U("何か")}});
    addItem("SI_YOU_1.MDB", 3, {{"要因項目", U("あいうえおかきくけこさし")}}); // 24 bytes
    addItem("SI_YOU_2.MDB", 0, {{"要因項目", U("1")}});
    addItem("SI_YOU_2.MDB", 1, {{"要因項目", U("地積")}});
    for (const LotKey &k : {parent, child}) {
        addRate(k, 10, U("普通"), 6, k == child ? -3.5 : 4);
        addRate(k, 11, U("幅"), 60, 0);
        addRate(k, 16, QString(), 0, 98.5);
        addRate(k, 17, U("駅"), 800, 0);
        addRate(k, 25, U("有"), 0, 5);
        addRate(k, 26, U("無"), 0, 0);
        addRate(k, 27, U("有"), 0, -10);
        addRate(k, 39, QString(), 200, 2);
        addRate(k, 40, QString(), 300, 1);
        addRate(k, 43, QString(), 0, 0);
        addTotal(k, 97);
    }
    addPrices(parent, 100000, 100, 100000);
    addPrices(child, 95000, 98.5, 93575);
    OpenDb(LotFilePath(U("SI_12.MDB")))
        .add("サブテーブル１",
             {{"行番号", 5.0},
              {"標準データ１", U("標準")},
              {"標準データ２", 200.0},
              {"対象データ１", U("対象")},
              {"対象データ２", 180.5},
              {"対象格差率１", -2.0}},
             &child);

    const auto pages = breakdown();
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &p = pages[0];
    EXPECT_EQ(text(p, U("地域格差計算式")), U("(イ)＋(ロ)＋(ハ)＋(ニ)"));
    for (const char *name : {"LineKakusa1", "LineKakusa2", "LineKakusa3"})
        EXPECT_TRUE(object(p, U(name)).visible) << name;
    EXPECT_EQ(text(p, U("近隣0")), U("近隣1"));
    EXPECT_EQ(text(p, U("近隣1")), U("近隣2"));
    EXPECT_EQ(text(p, U("頁")), QString()); // no page number: the form's text
    // Labels: fixed names for the supply and floor-area lines, the long one narrowed to fit.
    EXPECT_EQ(left(p, 3100, LineY(1)), U("幅員"));
    EXPECT_EQ(left(p, 3100, LineY(16)), U("供給処理施設"));
    EXPECT_EQ(left(p, 3100, LineY(28)), U("容積率"));
    ASSERT_TRUE(box(p, 3100, LineY(3), 10000));
    EXPECT_EQ(box(p, 3100, LineY(3), 10000)->font.zenWidth, 250);
    EXPECT_EQ(box(p, 3100, LineY(1), 10000)->font.zenWidth, 280);
    EXPECT_EQ(left(p, 3000, 15500), U("地積"));

    // Headings, conditions and values of both columns; rates of the child only.
    EXPECT_EQ(left(p, kX0 + 900, 2500), heading(parent));
    EXPECT_EQ(left(p, kX1 + 900, 2500), heading(child));
    EXPECT_EQ(left(p, kX1, 4300), U("戸建住宅"));
    EXPECT_EQ(left(p, kX1, 19400), U("戸建住宅地"));
    for (int x : {kX0, kX1}) {
        EXPECT_EQ(left(p, x, LineY(1)), U("普通"));
        EXPECT_EQ(right(p, x + 3400, LineY(1)), U("6ｍ"));
        EXPECT_EQ(right(p, x + 3400, LineY(2)), U("60%"));
        EXPECT_EQ(right(p, x + 3400, LineY(8)), DistanceText2(800.0));
        EXPECT_EQ(left(p, x, LineY(16)), U("水道、ガス"));
        EXPECT_EQ(right(p, x + 1700, LineY(28)), U("200%"));
        EXPECT_EQ(right(p, x + 2300, LineY(28)), U("，"));
        EXPECT_EQ(right(p, x + 3400, LineY(28)), U("300%"));
    }
    EXPECT_EQ(right(p, kX0 + 4400, LineY(1)), U("<none>"));
    EXPECT_EQ(centre(p, kX0 + 4550, 5800, 800), U("<none>"));
    EXPECT_EQ(right(p, kX1 + 4400, LineY(1)), U("▲3.5"));
    EXPECT_EQ(right(p, kX1 + 4400, LineY(2)), U("<none>")); // a rate of 0
    // 1.05 × 0.90 = 94.5 by the 環境条件 words, less 100; the floor-area line sums by 行政条件's "和".
    EXPECT_EQ(right(p, kX1 + 4400, LineY(16)), U("▲5.5"));
    EXPECT_EQ(right(p, kX1 + 4400, LineY(28)), U("3.0"));
    EXPECT_EQ(centre(p, kX1 + 4550, 5800, 800), U("98.5"));
    EXPECT_EQ(centre(p, kX1 + 4550, 12900, 800), U("0.0"));   // 0 with the one-decimal setting
    EXPECT_EQ(centre(p, kX1 + 4550, 8000, 800), U("<none>")); // no row
    EXPECT_EQ(centre(p, kX1 + 4150, 14100, 800), U("97.0"));
    EXPECT_EQ(centre(p, kX0 + 4150, 14100, 800), U("<none>"));
    // Prices and individual factors.
    EXPECT_EQ(right(p, kX0 + 3400, 14300), U("100,000"));
    EXPECT_EQ(right(p, kX1 + 3400, 14300), U("95,000"));
    EXPECT_EQ(box(p, 0, 14300, kX1 + 3400)->font.zenWidth, 310);
    EXPECT_EQ(right(p, kX1 + 3400, 18800), U("93,575"));
    EXPECT_EQ(centre(p, kX1 + 4150, 18600, 800), U("98.5"));
    EXPECT_EQ(left(p, kX1, 15500), U("標準"));
    EXPECT_EQ(right(p, kX1 + 1800, 15500), U("200"));
    EXPECT_EQ(left(p, kX1 + 2400, 15500), U("対象"));
    EXPECT_EQ(right(p, kX1 + 4000, 15500), AreaText(180.5));
    EXPECT_EQ(right(p, kX1 + 5300, 15500), U("▲2.0"));
    EXPECT_TRUE(lines(p).empty()); // three-children layout: no slash
    // As painted: every figure inside one cell, the area difference and the prices in the rows of their captions.
    const ValueAt rows[] = {{U("97.0"), U("地域格差・標準価格（円/㎡）"), CellOf::Row},
                            {U("95,000"), U("地域格差・標準価格（円/㎡）"), CellOf::Row},
                            {U("93,575"), U("個性率・鑑定価格（円/㎡）"), CellOf::Row},
                            {U("▲3.5"), U("街路条件"), CellOf::Row},
                            {U("▲2.0"), U("画地条件"), CellOf::Row}};
    ExpectValuesInTheirCells(p, rows);
}

TEST_F(H21FactorPagesTest, BreakdownPagesByLayoutAndNumber) {
    // Seven children, three a page: 1-3, 4-6, 7, the parent on each, numbered from the given 5.
    addChildren({1, 2, 3, 4, 5, 6, 7});
    setting(103, 0);
    PageDrawCall c = call();
    c.pageNo = U("5");
    auto pages = breakdown(c);
    ASSERT_EQ(pages.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(text(pages[size_t(k)], U("頁")), QString::number(5 + k));
        EXPECT_EQ(left(pages[size_t(k)], kX0 + 900, 2500), heading(parent));
        EXPECT_EQ(left(pages[size_t(k)], kX1 + 900, 2500), heading(lot(2 + 3 * k)));
    }
    EXPECT_EQ(left(pages[2], kX1 + 5500 + 900, 2500), U("<none>"));
    // Without the detail setting the rate lines are hidden.
    EXPECT_FALSE(object(pages[0], U("LineKakusa1")).visible);

    // One child a page: the slash over columns 2 and 3 unless switched off; the abbreviation as heading.
    setting(206, 0);
    setting(114, 1);
    pages = breakdown();
    ASSERT_EQ(pages.size(), 7u);
    EXPECT_EQ(left(pages[1], kX0 + 900, 2500), U("親の略称"));
    EXPECT_EQ(left(pages[1], kX1 + 900, 2500), U("子の略称"));
    for (const ReportPage &p : pages) {
        const auto l = lines(p);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(std::tuple(l[0].x, l[0].y, l[0].x + l[0].width, l[0].y + l[0].height),
                  std::tuple(28200, 2000, 17200, 19800));
    }
    setting(122, 1);
    pages = breakdown();
    ASSERT_EQ(pages.size(), 7u);
    EXPECT_TRUE(lines(pages[0]).empty());
}

TEST_F(H21FactorPagesTest, BreakdownFontsLinesAndRatesOfTheOtherSettings) {
    addChildren({1});
    const LotKey child = lot(2);
    setting(103, 0);
    setting(128, 1); // the individual-factor rates only
    setting(131, 1); // +
    setting(206, 0); // one child a page
    rule(3, 1, U("積"));
    rule(3, 2, U("小数１位"));
    rule(3, 3, U("四捨五入"));
    rule(4, 1, U("積"));
    rule(4, 2, U("整数")); // the floor-area line rounds by the 環境条件 words, not these
    rule(4, 3, U("切り捨て"));
    addItem("SI_YOU_1.MDB", 0, {{"要因項目", U("31")}});
    addItem("SI_YOU_1.MDB", 17, {{"要因項目", U("下水道の名")}}); // row 26 shares the supply line
    addItem("SI_YOU_2.MDB", 0, {{"要因項目", U("2")}});
    addItem("SI_YOU_2.MDB", 2, {{"要因項目", U("あいうえおかきくけこさし")}}); // 24 bytes
    OpenDb(RegisterDbPath(7))
        .db.Execute(U("UPDATE 主テーブル SET 標準標準的使用 = ? WHERE 標準宅地番号１ = 2"),
                    {U("あいうえおかきくけこさしすせそたちつてと")}); // 40 bytes
    for (const LotKey &k : {parent, child}) {
        addRate(k, 12, U("あいうえおかきくけこ"), 4, 0); // 20 bytes with a value
        addRate(k, 13, U("あいうえおかきくけこ"), 0, 0); // without one
        addRate(k, 16, QString(), 0, 0);
        addRate(k, 25, U("無"), 0, 5);
        addRate(k, 26, QString(), 0, 5);
        addRate(k, 39, QString(), 0, 5);
        addRate(k, 40, QString(), 300, 5);
    }
    addPrices(parent, 100000, 0, 100000);
    OpenDb(LotFilePath(U("SI_12.MDB")))
        .add("サブテーブル１", {{"行番号", 6.0}, {"対象データ１", U("角地")}, {"対象データ２", 12.5}, {"対象格差率１", 3.0}},
             &child);

    const auto pages = breakdown();
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &p = pages[0];
    EXPECT_EQ(text(p, U("地域格差計算式")), U("(イ)×(ロ)×(ハ)×(ニ)"));
    EXPECT_FALSE(object(p, U("LineKakusa2")).visible);
    // The slash is drawn with the page's pen, 20 wide.
    const auto l = lines(p);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].lineWidth, 20);
    EXPECT_EQ(l[0].lineStyle, 1);
    // No label of its own for row 26; the long individual label narrowed to 255.
    EXPECT_EQ(left(p, 3100, LineY(16)), U("供給処理施設"));
    ASSERT_TRUE(box(p, 3000, 15200 + 600, 10000));
    EXPECT_EQ(box(p, 3000, 15200 + 600, 10000)->font.zenWidth, 255);
    // Long texts in smaller fonts, then 280 again.
    ASSERT_TRUE(box(p, kX1, 4300, 10000));
    EXPECT_EQ(box(p, kX1, 4300, 10000)->font.zenWidth, 200);
    EXPECT_EQ(box(p, kX1, 4300, 10000)->font.zenHeight, 200);
    EXPECT_EQ(box(p, kX1, 19400, 10000)->font.zenWidth, 280);
    ASSERT_TRUE(box(p, kX0, LineY(3), 10000) && box(p, kX0, LineY(4), 10000));
    EXPECT_EQ(box(p, kX0, LineY(3), 10000)->font.zenWidth, 190);
    EXPECT_EQ(box(p, kX0, LineY(4), 10000)->font.zenWidth, 280);
    // Supply: nothing but 無 and empty gives 無し; the floor-area line without row 39's value.
    EXPECT_EQ(left(p, kX1, LineY(16)), U("無し"));
    EXPECT_EQ(right(p, kX1 + 1700, LineY(28)), U("<none>"));
    EXPECT_EQ(right(p, kX1 + 2300, LineY(28)), U("<none>"));
    EXPECT_EQ(right(p, kX1 + 3400, LineY(28)), U("300%"));
    // Without the detail setting no area rates; the individual rate with its plus.
    EXPECT_EQ(right(p, kX1 + 4400, LineY(16)), U("<none>"));
    EXPECT_EQ(right(p, kX1 + 4400, LineY(28)), U("<none>"));
    EXPECT_EQ(centre(p, kX1 + 4550, 5800, 800), QString()); // a group rate of 0 with "#.#"
    EXPECT_EQ(left(p, kX1 + 2400, 15800), U("角地"));
    EXPECT_EQ(right(p, kX1 + 4000, 15800), U("12.5")); // not an area on rows after 5
    EXPECT_EQ(right(p, kX1 + 5300, 15800), U("+3"));
    EXPECT_EQ(centre(p, kX0 + 4150, 18600, 800), U("<none>")); // individuality 0

    // With the detail setting: 1.05 × 1.05 = 110.25, to 110.3 by the 環境条件 words, on both lines.
    setting(103, 1);
    const ReportPage q = breakdown().at(0);
    EXPECT_EQ(right(q, kX1 + 4400, LineY(16)), U("+10.3"));
    EXPECT_EQ(right(q, kX1 + 4400, LineY(28)), U("+10.3"));
    EXPECT_EQ(right(q, kX0 + 4400, LineY(16)), U("<none>"));

    // Without the prices, the individual factors and both item sets the rest of the page is drawn.
    for (const char *file : {"SI_00.MDB", "SI_12.MDB", "SI_YOU_1.MDB", "SI_YOU_2.MDB"})
        ASSERT_TRUE(QFile::remove(LotFilePath(U(file)))) << file;
    H24_CloseCache();
    const ReportPage r = breakdown().at(0);
    EXPECT_EQ(left(r, kX1 + 900, 2500), heading(child));
    EXPECT_EQ(left(r, kX1, LineY(16)), U("無し"));
    EXPECT_EQ(right(r, kX0 + 3400, 14300), U("<none>"));
    EXPECT_EQ(left(r, kX1 + 2400, 15800), U("<none>"));
    EXPECT_EQ(left(r, 3100, LineY(16)), U("<none>"));

    // A lot number with a quote finds its children as any other.
    const LotKey quoted{7, U("東町"), U("O'B"), 1, 0}, quotedChild{7, U("東町"), U("O'B"), 2, 0};
    addRegister(quoted, U("引用"));
    addRegister(quotedChild, U("引用子"));
    {
        OpenDb tree(LotFilePath(U("SI_04.MDB")));
        Recordset rs = tree.db.OpenRecordset(U("主テーブル"));
        rs.AddNew();
        WriteLotKey(rs, quotedChild);
        WriteLotKey(rs, quoted, U("親"));
        rs.SetValue(U("親"), 0.0);
        rs.SetValue(U("位置"), 1.0);
        rs.Update();
    }
    PageDrawCall quotedCall = call();
    quotedCall.key = quoted;
    const auto quotedPages = breakdown(quotedCall);
    ASSERT_EQ(quotedPages.size(), 1u);
    EXPECT_EQ(left(quotedPages[0], kX1 + 900, 2500), heading(quotedChild));
    EXPECT_EQ(summary(quotedCall).size(), 1u);

    // A lot key without a municipality or without a number: nothing, not even the tree message.
    MsgBoxResponder boxes;
    QFile::remove(LotFilePath(U("SI_04.MDB")));
    for (const LotKey &key : {LotKey{0, QString(), U("A"), 1, 0}, LotKey{7, U("東町"), QString(), 0, 0}}) {
        PageDrawCall c = call();
        c.key = key;
        EXPECT_TRUE(breakdown(c).empty());
    }
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(H21FactorPagesTest, MissingDataDrawsNothingOrLeavesItEmpty) {
    MsgBoxResponder boxes;
    EXPECT_TRUE(breakdown().empty()); // no children
    EXPECT_TRUE(summary().empty());
    addChildren({1});
    // A child missing from SI_11, SI_00 and SI_12: its column has the register's parts only.
    auto pages = breakdown();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(left(pages[0], kX1 + 900, 2500), heading(lot(2)));
    EXPECT_EQ(text(pages[0], U("近隣1")), U("近隣2"));
    EXPECT_EQ(text(pages[0], U("近隣2")), QString());
    EXPECT_EQ(right(pages[0], kX1 + 3400, 14300), U("<none>"));
    EXPECT_EQ(centre(pages[0], kX1 + 4150, 14100, 800), U("<none>"));
    pages = summary();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(centre(pages[0], 14600, 3800 + 900, 1200), U("<none>"));

    // The summary switched off, no register, no form file, no SI_11.MDB: no page and no box.
    gtSettings().OldPrintSummary = 0;
    EXPECT_TRUE(summary().empty());
    gtSettings().OldPrintSummary = 1;
    ASSERT_TRUE(QFile::rename(RegisterDbPath(7), RegisterDbPath(7) + U(".off")));
    EXPECT_TRUE(breakdown().empty());
    EXPECT_TRUE(summary().empty());
    ASSERT_TRUE(QFile::rename(RegisterDbPath(7) + U(".off"), RegisterDbPath(7)));
    ASSERT_TRUE(QFile::remove(ReportFormPath(U("F_11.crf"))));
    EXPECT_TRUE(breakdown().empty());
    EXPECT_EQ(summary().size(), 1u);
    ASSERT_TRUE(QFile::remove(ReportFormPath(U("F_12.crf"))));
    EXPECT_TRUE(summary().empty());
    QFile::remove(LotFilePath(U("SI_11.MDB")));
    EXPECT_TRUE(breakdown().empty());
    EXPECT_TRUE(summary().empty());
    EXPECT_TRUE(boxes.calls().empty());

    // No lot tree: the message, then nothing.
    Database db;
    CreateDb_SI_11(1, LotFilePath(U("SI_11.MDB")), db);
    QFile::remove(LotFilePath(U("SI_04.MDB")));
    boxes.answer(vbOK, U("東町の親子設定がありません！"));
    boxes.answer(vbOK, U("東町の親子設定がありません！"));
    EXPECT_TRUE(breakdown().empty());
    EXPECT_TRUE(summary().empty());
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 2u);
}

TEST_F(H21FactorPagesTest, SummaryRowsOfEveryChild) {
    addChildren({1, 2, 3, 4, 5, 6, 7, 8, 9});
    const LotKey first = lot(2), ninth = lot(10);
    OpenDb(RegisterDbPath(7))
        .db.Execute(U("UPDATE 主テーブル SET 所在地番 = ?, 地積 = ? WHERE 標準宅地番号１ = 2"),
                    {U("東町一丁目2番"), 165.3});
    addTotal(first, 97.5);
    addTotal(ninth, 100);
    addPrices(parent, 126000, 100, 126000);
    addPrices(first, 123000, 0, 123000);
    addPrices(ninth, 120000, 98, 117600);
    ReportPrintOptions options;
    options.SetCheck(1, 1);
    PageDrawCall c = call();
    c.options = &options;
    c.pageNo = U("3");
    auto pages = summary(c);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(text(pages[0], U("頁")), U("3"));
    EXPECT_EQ(text(pages[1], U("頁")), U("4"));
    const ReportPage &p = pages[0];
    const int y = 3800;
    EXPECT_EQ(left(p, 2500, y + 600), heading(first));
    EXPECT_EQ(text(p, U("所在地番0")), CityLocationText(1, 7, U("東町一丁目2番")));
    EXPECT_TRUE(text(p, U("所在地番0")).endsWith(U("東町一丁目2番")));
    EXPECT_EQ(right(p, 9500, y + 1500), AreaText(165.3));
    EXPECT_EQ(left(p, 10500, y + 600), heading(parent));
    EXPECT_EQ(right(p, 13600, y + 1300), U("126,000"));
    EXPECT_EQ(centre(p, 14600, y + 900, 1200), U("97.5"));
    EXPECT_EQ(right(p, 18800, y + 900), U("123,000"));
    EXPECT_EQ(centre(p, 19500, y + 900, 1200), U("<none>")); // individuality 0
    EXPECT_EQ(right(p, 24400, y + 900), U("20,300,000"));    // 165.3 × 123,000 to three digits
    EXPECT_EQ(right(p, 27700, y + 900), U("123,000"));
    EXPECT_EQ(left(p, 2500, 3800 + 1900 * 7 + 600), heading(lot(9)));
    // The ninth child in row 0 of the second page; "#.#" without the one-decimal setting.
    EXPECT_EQ(left(pages[1], 2500, y + 600), heading(ninth));
    EXPECT_EQ(centre(pages[1], 14600, y + 900, 1200), U("100"));
    EXPECT_EQ(centre(pages[1], 19500, y + 900, 1200), U("98"));
    EXPECT_EQ(right(pages[1], 24400, y + 900), QString()); // no area in the register
    EXPECT_EQ(left(pages[1], 2500, 3800 + 1900 + 600), U("<none>"));
    EXPECT_TRUE(lines(p).empty());

    // A long abbreviation in two lines of 23 bytes; one child a page with the slash over rows 1 to 7.
    gtSettings().LotNumberAbbrev = 1;
    gtSettings().OldSummaryLayout = 2;
    OpenDb(RegisterDbPath(7))
        .db.Execute(U("UPDATE 主テーブル SET 略称 = ? WHERE 標準宅地番号１ = 2"),
                    {U("あいうえおかきくけこさしすABCDEF")});
    pages = summary();
    ASSERT_EQ(pages.size(), 9u);
    EXPECT_EQ(left(pages[0], 2500, y + 250, 3500), U("あいうえおかきくけこさ"));
    EXPECT_EQ(left(pages[0], 2500, y + 600, 3500), U("しすABCDEF"));
    EXPECT_EQ(left(pages[0], 10500, y + 600), U("親の略称"));
    for (const ReportPage &page : pages) {
        const auto l = lines(page);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(std::tuple(l[0].x, l[0].y, l[0].x + l[0].width, l[0].y + l[0].height),
                  std::tuple(28100, 5700, 2300, 19000));
    }
    gtSettings().OldSummaryNoSlash = 1;
    EXPECT_TRUE(lines(summary()[0]).empty());
    for (const ReportPage &page : pages) // as painted: every value inside one cell, clear of the captions
        ExpectValuesInTheirCells(page, {});
}

TEST_F(H21FactorPagesTest, SummaryHeadingCutsFontsDecimalsAndMissingRows) {
    addChildren({1, 2});
    const LotKey first = lot(2), second = lot(3);
    OpenDb(RegisterDbPath(7))
        .db.Execute(U("UPDATE 主テーブル SET 略称 = ?, 所在地番 = ?, 地積 = 100 WHERE 標準宅地番号１ = 2"),
                    {U("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"), U("西町1番")});
    OpenDb(RegisterDbPath(7))
        .db.Execute(U("UPDATE 主テーブル SET 略称 = ? WHERE 標準宅地番号１ = 3"),
                    {U("0123456789012345678901234567890123456789012345XYZ")}); // 49 bytes
    addTotal(first, 97);
    addPrices(first, 123000, 95, 123000);
    addPrices(second, 99000, 100, 99000); // no SI_11 row: its prices are not printed
    gtSettings().LotNumberAbbrev = 1;
    gtSettings().OldPrintOneDecimal = 1;
    auto pages = summary();
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &p = pages[0];
    const int y = 3800, y2 = 3800 + 1900;
    EXPECT_EQ(left(p, 2500, y + 250, 3500), U("ABCDEFGHIJKLMNOPQRSTUVW"));
    EXPECT_EQ(left(p, 2500, y + 600, 3500), U("XYZ1234"));
    EXPECT_EQ(left(p, 2500, y2 + 250, 3500), U("01234567890123456789012"));
    EXPECT_EQ(left(p, 2500, y2 + 600, 3500), U("34567890123456789012345")); // beyond 46 bytes not printed
    EXPECT_EQ(text(p, U("所在地番0")), U("西町1番")); // without Check1 the register's text alone
    EXPECT_EQ(centre(p, 14600, y + 900, 1200), U("97.0"));
    EXPECT_EQ(centre(p, 19500, y + 900, 1200), U("95.0"));
    ASSERT_TRUE(box(p, 0, y + 900, 18800) && box(p, 19500, y + 900, 1200) && box(p, 0, y + 900, 27700));
    EXPECT_EQ(box(p, 0, y + 900, 18800)->font.zenWidth, 310);
    EXPECT_EQ(box(p, 19500, y + 900, 1200)->font.zenWidth, 280);
    EXPECT_EQ(box(p, 0, y + 900, 27700)->font.zenWidth, 310);
    EXPECT_EQ(right(p, 24400, y + 900), U("12,300,000"));
    EXPECT_EQ(centre(p, 14600, y2 + 900, 1200), U("<none>"));
    EXPECT_EQ(right(p, 18800, y2 + 900), U("<none>"));
    EXPECT_EQ(right(p, 27700, y2 + 900), U("<none>"));

    // One child a page: the slash with the page's pen, 20 wide. Without SI_00.MDB no prices, the rest drawn.
    gtSettings().OldSummaryLayout = 2;
    ASSERT_TRUE(QFile::remove(LotFilePath(U("SI_00.MDB"))));
    H24_CloseCache();
    pages = summary();
    ASSERT_EQ(pages.size(), 2u);
    const auto l = lines(pages[0]);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].lineWidth, 20);
    EXPECT_EQ(centre(pages[0], 14600, y + 900, 1200), U("97.0"));
    EXPECT_EQ(right(pages[0], 18800, y + 900), U("<none>"));
    EXPECT_EQ(right(pages[0], 13600, y + 1300), U("<none>"));
    EXPECT_EQ(left(pages[1], 2500, y + 250, 3500), U("01234567890123456789012"));

    // A lot key without a number: nothing, not even the tree message.
    MsgBoxResponder boxes;
    QFile::remove(LotFilePath(U("SI_04.MDB")));
    PageDrawCall c = call();
    c.key = LotKey{7, U("東町"), QString(), 0, 0};
    EXPECT_TRUE(summary(c).empty());
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(H21FactorPagesTest, PagesReachThePdf) {
    if (QStandardPaths::findExecutable(U("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    addChildren({1});
    setting(103, 1);
    addRate(lot(2), 10, U("普通"), 6, -3.5);
    addItem("SI_YOU_1.MDB", 0, {{"要因項目", U("1")}});
    addItem("SI_YOU_1.MDB", 1, {{"要因項目", U("幅員")}});
    addTotal(lot(2), 97.5);
    addPrices(parent, 126000, 100, 126000);
    addPrices(lot(2), 123000, 99, 121770);
    ResetPrintJob();
    SetPageSinkFactory(kPrintPdf, {}); // the real PDF writer
    const QString pdf = path(U("要因別.pdf"));
    printJob().gszPdfPath = pdf;
    InstallH21FactorPages();
    PageDrawerOf(U("H21_FactorBreakdown"))(call(kPrintPdf));
    PageDrawerOf(U("H21_FactorSummary"))(call(kPrintPdf));
    ASSERT_TRUE(EndPrintJob(kPrintPdf));
    QProcess proc;
    proc.start(U("pdftotext"), {U("-layout"), pdf, U("-")});
    ASSERT_TRUE(proc.waitForFinished(30000));
    const QString out = QString::fromUtf8(proc.readAllStandardOutput());
    for (const char16_t *expected :
         {u"要", u"幅員", u"普通", u"6ｍ", u"-3.5", u"126,000", u"123,000", u"121,770", u"97.5"})
        EXPECT_TRUE(out.contains(QString::fromUtf16(expected))) << QString::fromUtf16(expected).toStdString() << "\n"
                                                                << out.toStdString();
    if (std::getenv("DOZA_KEEP_PDF"))
        QFile::copy(pdf, QString::fromLocal8Bit(std::getenv("DOZA_KEEP_PDF")));
}

} // namespace
} // namespace doza::test

/*
 * Sets up a work folder with a case database and a small municipality master, supplies a filled
 * card, and draws single pages from it as recorded previews. SetUp() writes the files and points
 * the master folder at them before a test draws. completeCase() supplies the values, pageCall()
 * ties a card to the fixture's options and start flag, and draw() runs one page drawer and takes
 * back its page. placed() then turns that page into strings which tests can compare.
 */
#pragma once
// A work folder for the indirect-method card prints: its case database, a municipality master that gives 13/101
// its print name, and a complete case (every item the pages read filled).
#include <QDir>

#include "cases/IndirectCard.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "platform/db/Database.h"
#include "reports/cards/CardPrintFixture.h"
#include "reports/cards/s02/S02CardOptions.h"
#include "reports/cards/s02/S02PageCall.h"
#include "reports/output/PrintJob.h"
#include "storage/IndirectCaseDb.h"
#include "storage/MasterDbs.h"

namespace doza::test {

class S02CardFixture : public CardPrintFixture {
protected:
    void SetUp() override {
        CardPrintFixture::SetUp();
        // The same object creates both files in turn, so it is closed after each one. The master
        // is then opened again through a second object to receive its row.
        Database db;
        Create_KansetsuDB(db, JireiDB_Path(U("S02.MDB"), 3));
        db.Close();
        folders().gszCaseMasterPath = path("MST");
        QDir().mkpath(path("MST"));
        // The file name carries prefecture 13 and the row inserted below has コード 101;
        // completeCase() holds the same pair in items 2 and 3 of ImN_S02_1.
        const QString master = path("MST/MST_003_13.MDB");
        CreateMasterFileFromSchema(master, db,
                                   U("table マスタ\n行番号 | Double | 0 |\nコード | Double | 0 |\n"
                                     "内容 | Text(40) | | allowed\n印刷内容 | Text(30) | | allowed\n"
                                     "index IDX1 | primary | 行番号\n"));
        db.Close();
        Database m;
        // A failed open is fatal here, and gtest then does not run the test body.
        ASSERT_TRUE(DB_Open(m, master));
        m.Execute(U("INSERT INTO マスタ (行番号, コード, 内容, 印刷内容) VALUES (1, 101, '千代田区', '千代田区')"));
        DB_Close(m);
    }

    // The expected strings of the page tests are derived from these values, so changing one item
    // here means changing its expectation there.
    static CardBuffer completeCase(const CaseKey &key) {
        CardBuffer c = card(indirectCardSession(), key);
        // The page number picks the array: texts(3, ...) writes to ImT_S02_3, and numbers() does
        // the same with ImN_S02_3. Items not listed are left untouched.
        auto texts = [&](int page, std::initializer_list<std::pair<int, const char *>> items) {
            for (const auto &[i, t] : items)
                c.setText(QStringLiteral("ImT_S02_%1").arg(page), i, U(t));
        };
        auto numbers = [&](int page, std::initializer_list<std::pair<int, double>> items) {
            for (const auto &[i, v] : items)
                c.setNumber(QStringLiteral("ImN_S02_%1").arg(page), i, v);
        };
        // Item 13 (鉄骨造) is filled although item 12 is ＲＣ: page one prints it only when item 12 is
        // その他, while the ○-mark page prints it beside the ring.
        texts(1, {{2, "Ａ"},          {3, "評価太郎"},      {5, "西暦"},     {6, "丸の内一丁目1番"},
                  {7, "丸の内1-1-1"}, {8, "仮12"},          {9, "所有者甲"}, {10, "住宅地（標準）"},
                  {11, "平成"},       {12, "ＲＣ"},         {13, "鉄骨造"},  {14, "共同住宅"},
                  {15, "満室"},       {16, "適応している"}, {17, "有"},      {18, "親族間"},
                  {19, "貸主"},       {20, "自己物件"},     {21, "聴取書"},  {22, "千代田"},
                  {23, "千代田区"},   {24, "契約書"},       {25, "駅前"},    {26, "個人"},
                  {27, "法人"}});
        numbers(1, {{1, 7},
                    {2, 13},
                    {3, 101},
                    {4, 7},
                    {5, 5},
                    {6, 4},
                    {7, 1},
                    {8, 10},
                    {9, 3},
                    {10, 120.5},
                    {11, 400.25},
                    {12, 5},
                    {13, 1},
                    {14, 5},
                    {17, 5},
                    {18, 3},
                    {21, 5},
                    {22, 2}});
        texts(2, {{0, "住宅地域"}, {1, "北"},     {2, "駅前広場"},  {3, "有"},          {4, "アスファルト"},
                  {5, "市道"},     {6, "中央通"}, {7, "良"},        {8, "ＪＲ線"},      {9, "東京"},
                  {10, "南"},      {11, "近接"},  {12, "丸の内"},   {13, "西"},         {14, "区役所"},
                  {15, "商店街"},  {16, "公園"},  {17, "良"},       {18, "普通"},       {19, "工場"},
                  {20, "住宅"},    {21, "水道"},  {22, "都市ガス"}, {23, "処理区域内"}, {24, "閑静"}});
        // The distances lie on both sides of 1000, so both units occur: 800 prints as "800 m" and
        // 1500 as "1.5 ㎞".
        numbers(2,
                {{0, 6}, {1, 800}, {2, 1500}, {3, 1200}, {4, 300}, {5, 250}, {6, 400}, {7, 500}, {8, 600}, {9, 900}});
        texts(3, {{0, "高"},        {1, "無"},
                  {2, "北"},        {3, "長方形"},
                  {4, "角地"},      {5, "北"},
                  {6, "舗装"},      {7, "東"},
                  {8, "未舗装"},    {9, "西"},
                  {10, "舗装"},     {11, "無"},
                  {12, "私道負担"}, {13, "市街化区域"},
                  {14, "１住居"},   {15, "高度地区"},
                  {16, "高度"},     {17, "第一種"},
                  {18, "その他"},   {19, "景観地区"},
                  {20, "無"},       {21, "特別用途地区"},
                  {22, "文教"},     {23, "第二種"},
                  {24, "準防火"}});
        // Items 12 to 17 are pairs of kind and limit for three districts: (1, 20), (0, 12) and (2,
        // 15). The kind 0 is there to show that no "0 種" is printed.
        numbers(3, {{0, 300.12}, {1, 310.5}, {2, 10},   {3, 15.5}, {4, 20.2}, {5, 1},    {6, 1.5},   {7, 3},
                    {8, 6},      {9, 4},     {10, 4.5}, {11, 2.5}, {12, 1},   {13, 20},  {14, 0},    {15, 12},
                    {16, 2},     {17, 15},   {18, 60},  {19, 60},  {20, 200}, {21, 200}, {22, 1500}, {23, 500}});
        texts(4, {{0, "駐車場"}, {3, "月末"}});
        // Each value names its own item (item 4 holds 14), so a number found in the wrong place
        // shows where it came from.
        for (int i = 0; i <= 22; ++i)
            c.setNumber(U("ImN_S02_4"), i, 10 + i);
        texts(6, {{0, "固定資産税"}, {1, "賃料の1ヶ月分"}, {2, "清掃費"}});
        for (int i = 0; i <= 25; ++i)
            c.setNumber(U("ImN_S02_6"), i, 100 + i);
        for (int r = 1; r <= 3; ++r) {
            // Column 1 is the check that puts ○ before the name, here on row 1 only. From column 3
            // on a cell holds column × 10 + row, so column 3 of row 2 is 32.
            c.setCell(U("vaSpread_S02_4"), 1, r, r == 1 ? U("1") : U("0"));
            c.setCell(U("vaSpread_S02_4"), 2, r, QString::number(r) + U("階"));
            for (int col = 3; col <= 13; ++col)
                c.setCell(U("vaSpread_S02_4"), col, r, QString::number(col * 10 + r));
        }
        return c;
    }

    // The call the dialog's run would make, recording as a preview.
    S02PageCall pageCall(CardBuffer &c) {
        // The call only points at the options, the card and the start flag, so they must outlive
        // it.
        S02PageCall call;
        call.options = &options;
        call.card = &c;
        call.bStartDoc = &startDoc;
        call.mode = kPrintPreview;
        return call;
    }

    // One page drawn by the drawer for the case.
    ReportPage draw(void (*drawer)(const S02PageCall &), CardBuffer c) {
        drawer(pageCall(c));
        std::vector<ReportPage> pages = TakeRecordedPages();
        EXPECT_EQ(pages.size(), 1u);
        // The count check above has already failed the test here; the blank page avoids calling
        // front() on an empty vector.
        return pages.empty() ? ReportPage(ReportForm{}) : pages.front();
    }

    // The texts drawn at (x, y) in box width w, as "x,y,w:text".
    static QStringList placed(const ReportPage &p) {
        QStringList out;
        // Empty boxes are left out, so a missing string means that the item was either not drawn
        // or drawn empty. The width is kept because items can share x and y, as "0,12900,11200"
        // and "0,12900,13300" do.
        for (const ReportPage::Placed &d : p.drawings())
            if (d.drawing.kind == PageDrawing::TextBox && !d.drawing.text.isEmpty())
                out << QStringLiteral("%1,%2,%3:%4")
                           .arg(d.drawing.x)
                           .arg(d.drawing.y)
                           .arg(d.drawing.width)
                           .arg(d.drawing.text);
        return out;
    }

    const CaseKey key{U("間接"), 12};
    // Options changed by a test stay changed for its later draws; gtest builds a new fixture, with
    // the defaults, for the next test.
    S02CardOptions options;
    bool startDoc = true;
};

} // namespace doza::test

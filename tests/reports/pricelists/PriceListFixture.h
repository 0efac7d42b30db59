#pragma once
// A work file whose municipality 7 東町 has numbered lots in its register and memo prices, the memo-price
// screen's list ticking them, and recorded pages.
#include <QFile>
#include <algorithm>

#include "grid/GridModel.h"
#include "lots/LotListFixture.h"
#include "reports/output/ReportForm.h"
#include "reports/pricelists/AppraisedPriceList.h"
#include "storage/CatalogueDbs.h"
#include "storage/SettingsDb.h"
#include "support/RecordedPages.h"

namespace doza::test {

class PriceListFixture : public LotListFixture {
protected:
    void SetUp() override {
        LotListFixture::SetUp();
        StartRecordingPages();
        memo.SetMaxCols(5);
    }
    void TearDown() override {
        StopRecordingPages();
        LotListFixture::TearDown();
    }

    // Lot "L<i>" with 番号１ = i, ticked on the memo-price list, for i = 1 to n.
    void addLots(int n, const Fields &reg = {}, const Fields &prices = {}) {
        for (int i = 1; i <= n; ++i) {
            const LotKey key = lot(QStringLiteral("L"), i);
            tick(key);
            Fields r = reg, p = prices;
            r.push_back({"整理番号", 100 + i});
            putLot(registerFile(), key, r);
            putLot(memoFile(), key, p);
        }
    }
    void tick(const LotKey &key, bool on = true) {
        const int r = memo.MaxRows() + 1;
        memo.SetMaxRows(r);
        memo.SetText(1, r, on ? "1" : "0");
        memo.SetText(3, r, key.lotNo);
        memo.SetText(4, r, QString::number(key.lotNo1));
        memo.SetText(5, r, QString::number(key.lotNo2));
    }

    // One municipality's run; the pages it left.
    std::vector<ReportPage> print(PriceListRunArgs &args) {
        args.cityNo = 7;
        args.cityName = "東町";
        args.mode = kPrintPreview;
        AppraisedPriceListRun run(options, work, progress);
        run.H24_PriceListPages(args, MemoPriceSource{&memo, 7, "東町"});
        return TakeRecordedPages();
    }
    std::vector<ReportPage> print(int layout, int style = 1) {
        PriceListRunArgs args;
        args.layout = layout;
        args.outputStyle = style;
        return print(args);
    }

    // A settings option of the work file (数値テーブル データ True).
    void setOption(int index, double value = -1) {
        const QString p = file("SI_SET_1.MDB");
        if (!QFile::exists(p))
            CreateDb_SI_SET_1(p);
        Database db = Database::OpenDatabase(p);
        db.Execute("INSERT OR REPLACE INTO 数値テーブル (頁番号, インデックス番号, データ) VALUES (1, ?, ?)",
                   {index, value});
    }
    // The title page's record 1.
    void title(const Fields &values) {
        const QString p = file("SI_01.MDB");
        Database created;
        CreateDb_SI_01(1, p, created);
        Fields v = values;
        v.push_back({"頁番号", 1});
        put(p, v);
    }

    static QString formOf(const ReportPage &page) { return QFileInfo(page.path()).fileName(); }
    // The drawn texts of a page in drawing order.
    static QStringList drawn(const ReportPage &page) {
        QStringList out;
        for (const ReportPage::Placed &p : page.drawings())
            out << p.drawing.text;
        return out;
    }
    // The drawing of a text; none when it was not drawn.
    static const PageDrawing *drawing(const ReportPage &page, const QString &text) {
        for (const ReportPage::Placed &p : page.drawings())
            if (p.drawing.text == text)
                return &p.drawing;
        return nullptr;
    }
    // The texts drawn at (x, y) of the left-aligned columns, or right-aligned ending at x.
    static QStringList drawnAt(const ReportPage &page, int x, int y, bool rightEdge = false) {
        QStringList out;
        for (const ReportPage::Placed &p : page.drawings())
            if (p.drawing.y == y && (rightEdge ? p.drawing.x + p.drawing.width == x : p.drawing.x == x))
                out << p.drawing.text;
        return out;
    }

    AppraisedPriceListOptions options;
    GridModel work, memo;
    SitePrintProgress progress;
};

} // namespace doza::test

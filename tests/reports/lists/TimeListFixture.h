#pragma once
// A work file for the time-correction rate list: the title page, lots "1" to "n" of 東町 (municipality 7)
// in the lot setting with register rows, and the screen model with its grid.
#include <QFileInfo>

#include "grid/GridModel.h"
#include "lots/LotListFixture.h"
#include "lots/TimeRateList.h"
#include "reports/lists/TimeListPrint.h"
#include "storage/CatalogueDbs.h"
#include "support/RecordedPages.h"

namespace doza::test {

class TimeListFixture : public LotListFixture {
protected:
    void SetUp() override {
        LotListFixture::SetUp();
        list.grid = &grid;
        state.list = &list;
        grid.SetMaxCols(time_rate_list::Count);
        StartRecordingPages();
    }
    void TearDown() override {
        StopRecordingPages();
        LotListFixture::TearDown();
    }
    // The title page row 1 (qualification 不動産鑑定士補 unless given).
    void putTitle(const QString &qualification = QStringLiteral("不動産鑑定士補")) {
        const QString path = file("SI_01.MDB");
        if (!QFileInfo::exists(path)) {
            Database db;
            CreateDb_SI_01(1, path, db);
        }
        put(path, {{"頁番号", 1},
                   {"価格時点", "令和"},
                   {"価格年", 1},
                   {"価格月", 7},
                   {"市区町村コード№", 7},
                   {"市区町村コード", "東町"},
                   {"氏名", "鑑定太郎"},
                   {"住所", "東町1-2-3"},
                   {"名称", "東町鑑定"},
                   {"資格", qualification}});
    }
    // n ticked grid rows (lot numbers "1".."n"), standard price 100000 + row, rates and prices filled.
    void fillRows(int n) {
        using namespace time_rate_list;
        grid.SetMaxRows(n);
        for (int r = 1; r <= n; ++r) {
            grid.SetText(Mark, r, QStringLiteral("1"));
            grid.SetText(Kubun, r, r == 1 ? QStringLiteral("主") : QString());
            grid.SetText(LotNo, r, QString::number(r));
            grid.SetText(LotNo1, r, QStringLiteral("2"));
            grid.SetText(Location, r, QStringLiteral("東町%1番").arg(r));
            grid.SetText(StandardPrice, r, QString::number(100000 + r));
            grid.SetText(AppraisedPrice, r, QStringLiteral("150000"));
            grid.SetText(Rate1, r, QStringLiteral("101.5"));
            grid.SetText(Price1, r, QStringLiteral("101500"));
            grid.SetText(Rate1 + 2, r, QStringLiteral("0.04"));
            grid.SetText(Price1 + 2, r, QStringLiteral("102000"));
            grid.SetText(Rate1 + 4, r, QStringLiteral("99"));
            grid.SetText(Price1 + 4, r, QStringLiteral("126000"));
            grid.SetText(Note, r, QStringLiteral("備%1").arg(r));
        }
    }
    GridModel grid;
    TimeRateListScreen list;
    time_list::TimeListPrintState state;
};

} // namespace doza::test

/*
 * Puts the headings of a comparison table on its grid, each title appearing twice: in column 1 of
 * its row and over the column that belongs to it. The setters clear the old headings before they
 * write, so a shorter list leaves nothing of a longer one behind. A numeric series makes its own
 * texts; ticked master items pass through a question and then SetHjnTitles. Only the grid of the
 * record passed in changes, and saving it is up to the caller.
 */
#include "appraisal/tables/ComparisonTableTitles.h"

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

struct TitleMaster {
    const char *item;
    int master;
};
constexpr TitleMaster kTitleMasters[] = {
    {"舗装の有無", 5},
    {"道路の種別", 6},
    {"道路の系統・連続性", 8},
    {"街路その他", 10},
    {"最寄り駅名", 11},
    {"最寄り駅路線名", 45},
    {"最寄りバス停名", 12},
    {"圏域の中心名", 13},
    {"商業中心名", 14},
    {"幹線道路名", 15},
    {"交通その他名", 16},
    {"上水道", 17},
    {"下水道", 18},
    {"都市ガス", 19},
    {"公害嫌悪施設の影響(住)", 20},
    {"自然的状態(住)", 22},
    {"営業の種別(商)", 23},
    {"地域の種別(商)", 46},
    {"土地区画整理事業等", 24},
    {"環境その他", 25},
    {"区域", 26},
    {"用途地域", 27},
    {"防火規制", 28},
    {"行政その他", 29},
    {"形状", 30},
    {"高低差", 43},
    {"接面関係", 33},
    {"画地その他", 34},
};

// Column 1 and the header row are emptied in any case; clearAll widens the first block to all
// columns. The header wipe also takes the caption of column 2, so it is written back.
void ClearTitles(HijunTable &table, bool clearAll) {
    GridModel &g = table.SS1();
    g.ClearText(GridBlock(1, 1, clearAll ? HijunTable::kCols : 1, HijunTable::kRows));
    g.ClearText(GridBlock(1, 0, HijunTable::kCols, 0));
    g.SetText(2, 0, U("格差"));
}

// Columns 1 and 2 hold the title and the difference, so title n heads column n + 2: title 3 goes
// to row 3 and over column 5.
void PutTitle(HijunTable &table, int row, const QString &title) {
    table.SS1().SetText(1, row, title);
    table.SS1().SetText(row + 2, 0, title);
}

} // namespace

int HjnTitleMaster(const QString &komokuName) {
    for (const TitleMaster &m : kTitleMasters)
        if (komokuName == U(m.item))
            return m.master;
    return 0;
}

std::optional<QStringList> HjnMasterItems(const QString &komokuName) {
    const int master = HjnTitleMaster(komokuName);
    if (master == 0)
        return std::nullopt;
    QStringList items;
    const QString path = LotMasterPath(master);
    if (!FileExists(path))
        return items;
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        rs.SetIndex(U("IDX1"));
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            items << Nz_Str(rs.Value(U("項目")));
    });
    return items;
}

QStringList HjnGradeTitles(int option) {
    switch (option) {
    case 1:
        return {U("有"), U("無")};
    case 2:
        return {U("優る"), U("普通"), U("劣る")};
    case 3:
        return {U("優る"), U("やや優る"), U("普通"), U("やや劣る"), U("劣る")};
    default:
        return {};
    }
}

void SetHjnTitles(HijunTable &table, const QStringList &titles, bool clearAll) {
    ClearTitles(table, clearAll);
    // Titles beyond the last row are dropped without a message.
    for (int i = 0; i < titles.size() && i < HijunTable::kRows; ++i)
        PutTitle(table, i + 1, titles[i]);
}

bool SetHjnSeriesTitles(HijunTable &table, double start, double end, double step) {
    if (step == 0) {
        MsgBox(U("間隔は必ず入力して下さい！"), vbExclamation);
        return false;
    }
    const double stop = end == 0 ? 999999999 : end;
    ClearTitles(table, false);
    // The end value itself is included: 100 to 250 by 50 gives the titles 100, 150, 200 and 250. A
    // fractional step adds up unrounded in v, and only the written text is a whole number.
    double v = start;
    for (int row = 1; row <= HijunTable::kRows && (step > 0 ? v <= stop : v >= stop); ++row, v += step)
        PutTitle(table, row, VbFormat(v, U("0")));
    return true;
}

bool SetHjnItemTitles(HijunTable &table, const QStringList &items) {
    if (items.isEmpty())
        return false;
    const bool clearAll = MsgBox(U("比準表の格差もクリアしますか？"), vbYesNo + vbQuestion) == vbYes;
    SetHjnTitles(table, items, clearAll);
    return true;
}

} // namespace doza

#pragma once
// Printing of the time-correction rate list: the options the screen keeps in "Vovov.ini", the list of
// ticked rows with its page range, and the job around the pages of the chosen form style.
#include <QString>
#include <array>
#include <vector>

#include "lots/TimeRateList.h"

namespace doza {

class GridModel;

namespace time_list {

inline const QString kScreenName = QStringLiteral("SI_OPT_006");

// Option groups of the list (the index of the chosen button of groups 1 to 14 of TimeRateListScreen).
enum OptionGroup : int {
    GroupOrder = 1,
    GroupPriceSource = 5,
    GroupFormStyle = 6,    // "様式（時点修正率の欄）": 0..3 the standard styles, 4 "熊本県仕様"
    GroupRemarkPrice = 7,  // "備考欄の価格"
    GroupNotes = 8,        // "記載要領欄": 0 印刷する
    GroupPageNumber = 9,   // "頁番号": 0 印刷する
    GroupLaterCity = 10,   // "２枚目以降の市区町村タイトル": 0 印刷する
    GroupLaterName = 11,   // "２枚目以降の鑑定士名": 0 印刷する
    GroupNameInBlock = 12, // "資格氏名欄の鑑定士名": 0 手書きする, 1 印刷する
    GroupLocation = 13,    // "所在及び地番": 0 所在のみ, 1 市区町村名＋所在
    GroupMainMark = 14,    // "主区分": 0 印刷する
};
inline constexpr int kKumamotoStyle = 5;

// What the screen keeps in the work folder's "Vovov.ini".
struct TimeListIniOptions {
    int kumamoto = 2;               // "KumamotoOpt": 0 ﾒﾓ価格用, 1 最終価格用, 2 第一回ﾒﾓ用
    int rounding = 4;               // "HasuOpt": the Option1 index of 端数処理
    int laterNotes = 1;             // "Chiyuui": 0 印刷する
    int remarkTitle = 0;            // "Option17": 1 価格時点＋標準価格(円/㎡)
    int qualification = 0;          // "Option18": 0 補は＝で消す, 1 補は印刷しない
    int seal = 0;                   // "Option19": 1 印刷する
    std::array<bool, 3> skipRate{}; // "Check1(0)".."Check1(2)": 回目印刷しない
};
TimeListIniOptions ReadTimeListIni();
// "KumamotoOpt" only when its frame is shown.
void WriteTimeListIni(const TimeListIniOptions &o, bool kumamotoShown);

// The screen as the printing reads it.
struct TimeListPrintState {
    TimeRateListScreen *list = nullptr;
    TimeListIniOptions ini;
    std::vector<int> ticked; // the hidden vaSpread2: list rows of the ticked rows in list order
    int pageFrom = 0, pageTo = 0;
    int formStyle() const { return list ? list->options[GroupFormStyle] + 1 : 1; }
};

// Pages the ticked rows take in a style.
int TimeListPageCount(int tickedRows, int style);
// prn_page_set: rebuilds the ticked rows and sets the page range to all of them (0 to 0 without any).
void SetTimeListPages(TimeListPrintState &state);

struct TimeListTitle {
    QString priceEra, cityName, appraiser, address, company, qualification;
    double priceYear = 0, priceMonth = 0, cityNo = 0;
    QString cityCodeName; // 市区町村コード (the Kumamoto lookups' key part 2)
    bool found = false;   // SI_01.MDB and its row exist
};
TimeListTitle ReadTimeListTitle();

// A year by EraYearText ("元" for 1), a month or day by "##".
QString TimeListYearText(double year);
QString TimeListDayText(double value);

// The form and lot rows of a page of a standard style (1 to 4).
struct TimeListPageForm {
    QString form;
    int rows;
};
TimeListPageForm TimeListFormOf(int style, int page);
// The number in the ticked list (from 1) of lot row k of page p.
int TimeListEntryOf(int style, int page, int k);

// Column 22 "略称" from the register (the load leaves it empty; the pages print it as the lot's name when
// the work file prints abbreviations).
void FillTimeListAbbrevs(GridModel &grid);
// What the price-information text needs: a ticked row and one complete period point (era, year, month);
// otherwise the message is shown and false.
bool CheckPriceTextReady(const TimeRateListScreen &screen);

} // namespace time_list
} // namespace doza

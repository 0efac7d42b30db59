#pragma once
// What the two factor breakdown pages (FactorBreakdown.h, GroupBreakdown.h) share: the settings they read, the
// lot databases, the named fields of a page or its worksheet, the opening of a page and the columns' prices.
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "reports/appraisal/PageDrawers.h"
#include "reports/output/ReportFields.h"
#include "reports/output/ReportForm.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace doza {

namespace breakdown {

inline constexpr unsigned kShadeColour = 0xC0C0C0;
inline constexpr int kShadePattern = 13;

// The settings the pages read.
struct Options {
    bool detail = true;             // "地域要因・個性率の格差詳細を印字する"
    bool individualityOnly = false; // "個性率の格差詳細のみ印刷する"
    int minusMark = 0;
    int plusMark = 0;
    int oneDecimal = 0;
    bool abbrev = false;     // "略称で印刷する"
    bool onePerPage = false; // "１親宅地に１子宅地を１頁"
    bool noSlash = false;    // "/罫線を印刷しない"
    QString labelFont;       // "ＭＳ 明朝" or "ＭＳ ゴシック"
    QString areaCombine, envCombine, adminCombine, envDigits, envMethod;
};
Options ReadOptions();

struct Child {
    LotKey key;
    double position = 0; // 位置 in the lot tree
};

// The lot databases both pages read, from the site's report cache (closed after the site).
struct Sources {
    Database si00, si12, reg;
    std::vector<Child> children;
    QString youto; // the parent's 用途区分
};
// Steps common to both pages: an empty key, a missing tree (with its message) or register, a tree or register
// that cannot be read (told with its path), or a lot without children give false.
bool OpenSources(const LotKey &parent, Sources &src);

// The factor items of an item set ("SI_YOU_1.MDB" area factors, "SI_YOU_2.MDB" individual factors) for the use
// district and the adopted comparison table: index j = item j (row 0 holds the count).
struct FactorItems {
    int count = 0;
    std::vector<bool> found;
    std::vector<QString> names, registerItems; // 要因項目, 標宅項目
    bool has(int j) const { return j >= 1 && j <= count && found[size_t(j)]; }
    QString name(int j) const { return has(j) ? names[size_t(j)] : QString(); }
    QString registerItem(int j) const { return j >= 1 && j <= count ? registerItems[size_t(j)] : QString(); }
};
FactorItems ReadFactorItems(const char *fileName, const QString &youto);

// The factor rows 10 to 43 of a lot in SI_11.MDB サブテーブル１ (index = row).
struct RateRow {
    bool found = false;
    QString text;     // データ１
    double value = 0; // データ２
    double rate = 0;  // 格差率１
};
using RateRows = std::array<RateRow, 44>;
RateRows ReadRateRows(Database &rates, const LotKey &key);
// A rate combined over several rows: "和" their sum; otherwise their factors' product as a percentage, rounded
// by the words of 環境条件, less 100.
double CombinedRate(const QString &word, std::initializer_list<double> rates, const Options &o);
// The supply facilities present, in print order: water (row 25), gas (27), sewage (26); "無し" when none.
QString FacilityText(const RateRows &rows);

// Named-field writing on an open page, or in print mode 3 on the page's worksheet.
struct Fields {
    ReportPage *page = nullptr;
    int mode = 0;
    SheetRef sheet;
    void text(const QString &name, const QString &value) const;
    void prop(const QString &name, int property, const QVariant &value) const;
    void shade(const QString &name) const; // grey with hatching, as lbl注釈色 explains
};

// Opens page n (from 1) of the form (base offsets 500, 500) for the fields; in print mode 3 no page but the
// page's own worksheet "要因別内訳", "要因別内訳 (2)" ... (the template has none). False when the form file is
// missing or no sheet could be made.
bool OpenPage(const PageDrawCall &call, const QString &formFile, int n, std::unique_ptr<ReportPage> &page, Fields &f);
void ClosePage(std::unique_ptr<ReportPage> &page, Fields &f);
// "(イ)＋(ロ)＋(ハ)＋(ニ)" or "(イ)×(ロ)×(ハ)×(ニ)" by the area difference's combination word.
QString FormulaText(const Options &o);
// "0.0" with the one-decimal setting (0 as 0.0), else "#.#" (0 as nothing).
QString OneDecimalText(double value, const Options &o);
QString PlainNumber(double value);
// The column heading: the register's 略称 or the lot number.
QString LotHeading(const Sources &src, const LotKey &key, const Options &o);
// 画地条件(1..10) from SI_YOU_2.
void PutParcelLabels(const Fields &f, const QString &youto);
// 標準価格, the SI_12 rows 5 to 14, 個性率 and 鑑定評価額 of column i.
void PutPricesAndParcel(const Fields &f, const Sources &src, const LotKey &key, int column, const Options &o,
                        bool greyIndividuality);
// The slash rule of a one-child page, in form coordinates: from the table's top right corner to the foot of
// column 2's left rule, over the columns a single child leaves empty.
struct SlashRule {
    int x1, y1, x2, y2;
};
// The pages of a parent lot, perPage children a page beside the parent: each page is opened (startPage with its
// number from 1 puts the page's parent column), putChild puts child k in column 1 to perPage, and the page is
// closed, with the slash rule on a one-child page unless the settings leave it out. A page that cannot be
// opened ends the pages.
void PutChildPages(const PageDrawCall &call, const QString &formFile, const SlashRule &slash, const Sources &src,
                   const Options &o, int perPage, Fields &f, const std::function<void(int pageNo)> &startPage,
                   const std::function<void(size_t k, int column)> &putChild);
// Page-opening properties: lbl注釈色 and the drawing font.
void PutLegend(const Fields &f);
void SetDrawingFont(const Fields &f);
// The item set's path in the current folder.
QString ItemSetPath(const char *fileName);

} // namespace breakdown

} // namespace doza

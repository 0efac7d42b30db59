#pragma once
// The frame every page of the 2009 form set ("H21様式１" ...) is drawn in: the page kind, the form file, the
// opening, the page number, the default font, the blocks, the closing; and the lot header and price summary
// blocks most of its pages share. Blocks open the databases they read and close them before they return.
#include "reports/appraisal/PageDrawers.h"
#include "reports/output/ReportFields.h"

#include <QString>
#include <functional>

namespace doza {

class Database;
class Recordset;
struct ReportPrintOptions;

// Page kinds of the set (giPageKind); the blocks choose their fields by it.
enum H21PageKind : int {
    kH21Form1 = 1,
    kH21Form2 = 2,
    kH21Form3 = 3,
    kH21TransCases = 6,
    kH21DirectSheet = 7,
    kH21IndirectCards = 8,
    kH21SummaryFirst = 11,
    kH21SummaryNext = 12,
};

// Summary styles (総括表) and print styles (印刷スタイル) the pages tell apart.
enum : int {
    kH21SumStandard = 0,
    kH21SumOldParent = 1,
    kH21SumPricesOnPage2 = 2,
    kH21SumTokyo = 3,
    kH21SumRur = 4,
    kH21SumTama = 5,
};
enum : int {
    kH21PrintStandard = 0,
    kH21PrintMiyazaki = 1,
    kH21PrintRur = 2,
    kH21PrintTokyo = 3,
    kH21PrintYokohama = 4,
};

// An open page of the set. Fields are set on the form object itself (in print mode 3 they stay there); only
// the lot number and the label visibility go through the engine's writers and so reach a selected worksheet.
struct H21Page {
    const ReportPrintOptions *dialog = nullptr; // the calling dialog's options; none: no dialog option applies
    ReportPage *page = nullptr;
    int mode = 0;
    LotKey key;
    bool drop = false; // set by a drawer that found nothing to print: the page is released without output

    void set(const QString &field, const QString &text) const;
    // Hides or shows a label through the engine (the run's worksheet in print mode 3).
    void show(const QString &label, bool visible) const;
    // Hides or shows an object on the form object only (nothing of it reaches a worksheet).
    void setVisible(const QString &name, bool visible) const;
    // Width and height 300, the face by the font setting.
    void defaultFont() const;
    int check(int n) const;
};

// Draws one page: sets the kind, opens the form file of "Zav_U8" (nothing when `formFile` is empty or missing),
// writes "頁" when the call has a page number, sets the default font, runs `fill` and closes the page (unless
// `fill` dropped it). False when no page was opened.
bool H21_DrawPage(const PageDrawCall &call, int kind, const QString &formFile,
                  const std::function<void(H21Page &)> &fill);

// Opens a database of the work folder, seeks the lot in its 主テーブル and hands the database and the row over;
// nothing when the file or the row is missing. A read error ends the use: what was written stays, the rest of the
// block keeps the form's texts. The file is closed again before this returns.
void H21_WithLotRecord(const QString &fileName, const LotKey &key,
                       const std::function<void(Database &, Recordset &)> &use);
// The same for a use of the row alone.
template <class Use> void H21_WithLotRow(const QString &fileName, const LotKey &key, Use &&use) {
    H21_WithLotRecord(fileName, key, [&](Database &, Recordset &rs) { use(rs); });
}

// Lot number (kinds 1 to 3), location (1, 2), residence indication (1) and area (2) from the register.
void H21_LotHeaderBlock(const H21Page &p);
// The prices of the lot's row of "SI_00.MDB" for kinds 1 to 3.
void H21_PriceSummaryBlock(const H21Page &p);

} // namespace doza

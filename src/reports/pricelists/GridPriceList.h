#pragma once
// The price lists printed from another screen's grid: the ticked rows of the price list ("SI_prn_04", eleven a
// page on "SI_13.crf") or of the trial-price quick table ("SI_OPT_14_prn", thirty-five a page on
// "SI_OPT_14.crf"). Every value is the text the grid shows, in the grid's current order; a printed row loses its
// tick. One run, two kinds that differ only in their traits.
#include <QString>
#include <span>

#include "reports/appraisal/SitePrintProgress.h"

namespace doza {

class GridModel;

// What a line field of the form takes from its row.
enum class GridPriceValue {
    Text,          // the cell's displayed text
    ParentMark,    // the cell's text, only when the screen's simple sort item reads "親子順"
    LotNumber,     // LotNumberDisplay of the columns 3, 4 and 5
    Number,        // the cell's value by FormatPrintNum with the format (empty for 0)
    NonZeroText,   // the displayed text, only when the cell's value is not 0
    RunningNumber, // 1 for the first printed row, counting on over the pages
};

struct GridPriceField {
    const char16_t *name; // the field's name before the line number
    GridPriceValue value;
    int column = 0;
    const char16_t *format = nullptr;
};

struct GridPriceListKind {
    const char16_t *formName; // the dialog: its print settings and its caption
    const char16_t *caption;
    const char16_t *title;
    const char16_t *formFile;
    int linesPerPage;
    std::span<const GridPriceField> fields;
};

const GridPriceListKind &PriceListPrintKind();  // SI_prn_04
const GridPriceListKind &QuickTablePrintKind(); // SI_OPT_14_prn

// The simple sort item of the calling screen decides whether the parent marks print.
bool PrintsParentMarks(const QString &simpleSortItem);

// "ただ今、「" + the lot number's text part, 番号１ and 番号２ as "######" joined by "－" + "」印刷中・・・".
QString GridPriceListStatus(const QString &lotNo, double lotNo1, double lotNo2);

class GridPriceListPrinter {
public:
    explicit GridPriceListPrinter(const GridPriceListKind &kind) : m_kind(kind) {}

    const GridPriceListKind &kind() const { return m_kind; }
    SitePrintProgress progress;

    // PRN_MAIN: the ticked rows (column 1 "1") in mode 0 printer, 1 preview or 2 PDF (the path already in
    // gszPdfPath). No ticked row: the beep and "印刷したい宅地に印をつけて下さい。". A missing form stops before
    // anything is drawn, silently, with the ticks kept.
    void PRN_MAIN(GridModel &grid, int mode, bool parentMarks);
    // The rows PRN_MAIN would print.
    static int TickedRows(const GridModel &grid);

private:
    const GridPriceListKind &m_kind;
};

} // namespace doza

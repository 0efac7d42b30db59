/*
 * Defines the grids of import modes 2 to 4 and registers their steps with the screen. Each mode
 * gets a layout function, a reader wrapped so that failure becomes an exception, and a store
 * function. Reader and store meet only through the form: its grid holds the rows and its
 * skippedLines() carries what the reader passed over, so storing relies on a read done on the same
 * form. Titles are passed from grid column 2 on, and the column numbers given to numberColumn
 * count the same way.
 */
#include "handover/prefecture/ui/PrefTextImportModes.h"

#include <stdexcept>

#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "handover/prefecture/PrefTextImports.h"
#include "handover/prefecture/ui/SI_IMP_XLS.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

constexpr double kDefaultWidth = 9.0;

// Number cells: right-aligned whole numbers from -999999999 to 999999999.
void numberColumn(GridModel &grid, int col, bool separator) {
    // The block spans every row of the one column, so rows the reader adds later are covered as
    // well.
    const GridBlock block(col, kGridAll, col, kGridAll);
    grid.SetCellType(block, kCellTypeFloat);
    grid.SetTypeFloatDecimalPlaces(block, 0);
    grid.SetTypeFloatMin(block, -999999999);
    grid.SetTypeFloatMax(block, 999999999);
    grid.SetTypeFloatSeparator(block, separator);
    grid.SetTypeHAlign(block, 1); // right
    // The store takes the number the file gives; the cell only shows it without decimals.
    grid.SetTypeFloatKeepsDigits(block, true);
}

} // namespace

void InitAppraiserGrid(GridModel &grid) {
    SetUpPrefImportGrid(grid, {{U("評価員コード"), 7},
                               {U("県コード"), 7},
                               {U("評価員名"), 12},
                               {U("事務所名"), 12},
                               {U("TEL"), 12},
                               {U("FAX"), 12},
                               {U("所在地"), 25},
                               {U("資格区分"), kDefaultWidth}});
    // Column 9 is the eighth title, 資格区分, because titles begin at column 2. It is a class and not
    // an amount, hence no thousands separator.
    numberColumn(grid, 9, false);
}

void InitSentenceGrid(GridModel &grid) {
    SetUpPrefImportGrid(grid, {{U("画地番号"), kDefaultWidth},
                               {U("選択事例番号１"), kDefaultWidth},
                               {U("選択事例番号２"), kDefaultWidth},
                               {U("選択事例番号３"), kDefaultWidth},
                               {U("比準価格平均値"), kDefaultWidth},
                               {U("比準価格"), kDefaultWidth},
                               {U("比準価格決定理由"), 25},
                               {U("原価法理由"), 25},
                               {U("標準宅地価格決定理由"), 25},
                               {U("標準宅地価格"), kDefaultWidth},
                               {U("鑑定評価額決定理由"), 25},
                               {U("市場特性"), 25}});
    // The three price columns: 比準価格平均値, 比準価格 and 標準宅地価格. A title inserted before them shifts these
    // numbers.
    for (const int col : {6, 7, 11})
        numberColumn(grid, col, true);
}

void InitIncomeGrid(GridModel &grid) {
    static const char *const titles[] = {
        "画地番号",       "採用方法",     "直支払賃料", "直運用益等",   "直総収益",   "直総費用",
        "直純収益",       "直建物純収益", "直標準純収益", "直未収入補正価格", "直未収入補正価格㎡",
        "直還元利回り",   "直収益価格",   "直収益価格㎡", "所在",       "間純収益",   "間修正後純収益",
        "事情補正",       "時点修正",     "標準化補正", "標準化補正後価格", "地域格差", "間標準純収益",
        "間還元利回り",   "間収益価格",   "収益価格",   "収益価格理由", "間接事例番号"};
    std::vector<std::pair<QString, double>> columns;
    for (const char *t : titles)
        columns.emplace_back(U(t), kDefaultWidth);
    // Index 26 is the 27th title, 収益価格理由; with the tick column in front it lands in grid column
    // 28. The index has to follow if titles are added or removed before it.
    columns[26].second = 30; // column 28, the reason
    SetUpPrefImportGrid(grid, columns);
    // Column 3 is 採用方法, the second title, shown as a plain number without separators.
    numberColumn(grid, 3, false);
}

void InstallPrefTextImports() {
    // A failed read is thrown on, so the screen does not take the file as read.
    using Reader = bool (*)(GridModel &, const QString &, PrefSkippedLines *);
    // Builds the read step for a given reader. The inner lambda holds the function pointer by
    // value, so the step stays usable after this function has returned.
    auto read = [](Reader reader) {
        return [reader](SI_IMP_XLS &form, const QString &path) {
            const bool read = reader(form.grid(), path, &form.skippedLines());
            // Colouring precedes the throw, so the rows a failed read left in the grid are marked
            // as well.
            ColourPrefImportRows(form.grid());
            if (!read)
                throw std::runtime_error("read failed");
        };
    };
    SetPrefImportMode(2, {InitAppraiserGrid, read(ReadAppraiserText),
                          [](SI_IMP_XLS &form) { StoreAppraiser(form.grid(), form.skippedLines()); }});
    SetPrefImportMode(3, {InitSentenceGrid, read(ReadSentenceText),
                          [](SI_IMP_XLS &form) { StoreSentences(form.grid(), form.skippedLines()); }});
    SetPrefImportMode(4, {InitIncomeGrid, read(ReadIncomeText),
                          [](SI_IMP_XLS &form) { StoreIncomeReasons(form.grid(), form.skippedLines()); }});
}

} // namespace doza

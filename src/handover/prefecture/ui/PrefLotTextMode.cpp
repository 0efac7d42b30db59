/*
 * Connects the lot text file to mode 5 of the import screen. InitTakuchiGrid lays out one grid
 * column per file column and shows only the first few; the installed steps then read the file into
 * that grid and store from it. The lines skipped while reading stay with the form, which hands
 * them to the store step.
 */
#include "handover/prefecture/ui/PrefLotTextMode.h"

#include <stdexcept>

#include "grid/GridModel.h"
#include "handover/lottext/StandardLotText.h"
#include "handover/prefecture/PrefLotTextImport.h"
#include "handover/prefecture/ui/SI_IMP_XLS.h"

namespace doza {

namespace {

constexpr int kShownColumns = 11;

} // namespace

void InitTakuchiGrid(GridModel &grid) {
    const GridRedrawOff hold(&grid);
    // Taken from a fresh grid, so widths already set on the caller's grid have no influence.
    const double defaultWidth = GridModel().ColWidth(1);
    const QStringList &headings = StandardLotHeadings();
    std::vector<std::pair<QString, double>> columns;
    for (int c = 2; c <= kTakuchiGridColumns; ++c) {
        double width = defaultWidth;
        switch (c) {
        case 2:
            width = 7;
            break;
        case 3:
            width = 11;
            break;
        case 4:
            width = 8;
            break;
        case 8:
            width = 30;
            break;
        case 11:
            width = 15;
            break;
        default:
            break;
        }
        // Column 1 holds the ticks, so headings start at column 2: column 4 takes heading 2.
        // value() gives an empty title if the list is shorter.
        columns.emplace_back(headings.value(c - 2), width);
    }
    SetUpPrefImportGrid(grid, columns);
    for (int c = kShownColumns + 1; c <= kTakuchiGridColumns; ++c)
        grid.SetColHidden(c, true);
}

void InstallPrefLotTextImport() {
    PrefImportMode steps;
    steps.initGrid = &InitTakuchiGrid;
    steps.read = [](SI_IMP_XLS &form, const QString &path) {
        // A failed read is not remembered, so the next 次へ reads the file again.
        const bool read = ReadTakuchiText(form.grid(), path, &form.skippedLines());
        // Done before the result is tested, so rows listed by a failed read are coloured too.
        ColourPrefImportRows(form.grid());
        if (!read)
            throw std::runtime_error("read failed");
    };
    steps.store = [](SI_IMP_XLS &form) { ImportTakuchiText(form.grid(), form.skippedLines()); };
    SetPrefImportMode(5, std::move(steps));
}

} // namespace doza

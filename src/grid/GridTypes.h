#pragma once
// Codes shared by the grid model, its wrapper and its view: cell addressing, cell types, Enter actions and
// operation modes, as the screens pass them.
#include <QColor>
#include <QString>

namespace doza {

// Column and row codes. Columns and rows count from 1; row 0 holds the column captions, column 0 the row
// captions.
inline constexpr int kGridAll = -1;    // every column or every row
inline constexpr int kGridActive = -2; // the active column or row
inline constexpr int kGridLast = -3;   // the last column or row
inline constexpr int kGridLeave = -4;  // hiding only: leave that axis alone

// Cell type codes (what CellType returns).
enum GridCellType : int {
    kCellTypeDate = 0,
    kCellTypeEdit = 1,
    kCellTypeFloat = 2,
    kCellTypeInteger = 3,
    kCellTypePic = 4,
    kCellTypeStaticText = 5,
    kCellTypeTime = 6,
    kCellTypeButton = 7,
    kCellTypeComboBox = 8,
    kCellTypePicture = 9,
    kCellTypeCheckBox = 10,
    kCellTypeOwnerDrawn = 11,
    kCellTypeCurrency = 12,
    kCellTypeNumber = 13,
    kCellTypePercent = 14,
};

// Cells whose value is a number (read back as the number, shown formatted).
inline bool IsNumericCellType(int type) {
    return type == kCellTypeFloat || type == kCellTypeInteger || type == kCellTypeCurrency || type == kCellTypeNumber ||
           type == kCellTypePercent;
}

// Where the cursor goes after Enter (EditEnterAction).
enum GridEnterAction : int {
    kEnterNone = 0,
    kEnterUp = 1,
    kEnterDown = 2,
    kEnterLeft = 3,
    kEnterRight = 4, // right, staying in the row
    kEnterNext = 5,  // right, continuing on the next row after the last column
};

// What the user may do with the grid (OperationMode).
enum GridOperationMode : int {
    kOpNormal = 0,
    kOpReadOnly = 1,
    kOpRowMode = 2,      // whole rows are selected; cells can still be edited
    kOpSingleSelect = 3, // one whole row is selected; no editing
    kOpMultiSelect = 4,
    kOpExtendedSelect = 5,
};

// Sort order of one key.
enum GridSortOrder : int { kSortNone = 0, kSortAscending = 1, kSortDescending = 2 };
// What a sort moves.
enum GridSortBy : int { kSortByRow = 0, kSortByCol = 1 };
// How a sort compares text cells: by their Shift-JIS bytes, as the grid itself does, or by the Japanese
// collation (case, width and kana kind ignored), as the screens' named sort keys do.
enum GridTextOrder : int { kTextOrderShiftJis = 0, kTextOrderJapanese = 1 };

// Sides of a cell border (bits) and line styles.
enum GridBorderSide : int { kBorderLeft = 1, kBorderRight = 2, kBorderTop = 4, kBorderBottom = 8, kBorderOutline = 16 };
enum GridBorderStyle : int {
    kBorderStyleNone = 0,
    kBorderStyleSolid = 1,
    kBorderStyleDash = 2,
    kBorderStyleDot = 3,
    kBorderStyleDashDot = 4,
    kBorderStyleDashDotDot = 5,
};

// A block of cells; -1 in a column (row) stands for every column (row).
struct GridBlock {
    int col = 1;
    int row = 1;
    int col2 = 1;
    int row2 = 1;

    GridBlock() = default;
    GridBlock(int c, int r) : col(c), row(r), col2(c), row2(r) {}
    GridBlock(int c, int r, int c2, int r2) : col(c), row(r), col2(c2), row2(r2) {}
};

// A colour as the screens give it: 0x00BBGGRR, or a system colour 0x800000nn.
QColor GridColor(long vbColor);
// The other way: 0x00BBGGRR of a colour.
constexpr long GridColorValue(int red, int green, int blue) {
    return long(red) | long(green) << 8 | long(blue) << 16;
}

// The system colours the grid uses by default.
inline constexpr long kColorWindow = 0x80000005L;
inline constexpr long kColorWindowText = 0x80000008L;
inline constexpr long kColorButtonFace = 0x8000000FL;
inline constexpr long kColorButtonText = 0x80000012L;

} // namespace doza

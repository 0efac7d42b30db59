#pragma once
// The condition grids of the extraction-condition screen as data: one table of rows per case kind (caption,
// cell kinds, unit words, how the row is kept in "Vovov.ini"), the kind's pick lists, and the few routines
// that lay a grid out from its table, save and restore its conditions and name the pick list of a cell.
//
// Geometry shared by every grid: row 0 is the header (title in column 1); column 1 holds each row's caption,
// which is also its INI key; columns 2 to 5 hold the values the searches read; column 6 is a narrow grey
// column that holds a value only where a row says so. The searches read the cells at fixed rows and columns,
// so row numbers never move.
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <span>

namespace doza {

class GridModel;

// The kind of the cells a row entry lays out.
enum class CondCell {
    Static,  // grey fixed text (unitFrom) in colFirst..colLast
    Edit,    // edit cell of at most maxLen characters
    Float,   // float cell: digits integer digits, decimals decimals, limits ± the largest such value
    Date,    // date cell "yyyy/mm/dd", 1990-01-01 to 2100-12-31
    Combo,   // drop-down list of comboItems (TAB separated); the first item is shown when unitFrom is set
    Number,  // number cell (like Float, kept apart because some searches tell them apart)
    Heading, // group heading: caption only, shaded, never stored
};

// How a row is kept in "Vovov.ini".
enum class IniForm {
    None,         // not stored (headings, fixed rows, extra cells of a row)
    SingleNumber, // the number of column 2 when not 0
    SingleText,   // the trimmed text of column 2
    NumberList,   // the non-zero numbers of columns 2..5 joined with ","
    TextList,     // the non-empty trimmed texts of columns 2..5 joined with ","
    Range,        // trimmed column 2 "," trimmed column 4; a trailing "," cut, a leading one kept
    Positional,   // every column of colFirst..colLast (default 2..6) joined with ",", empties included
    Triple,       // columns 2, 3 and 5 joined with ","; kept when longer than two characters
};

// Row flags.
inline constexpr unsigned kCondPrefDefault = 1; // single number: an empty value restores the work file's prefecture
inline constexpr unsigned kCondNoRestore = 2;   // saved but never restored
inline constexpr unsigned kCondBlue = 4;        // the value cells are shown in blue (editable prefecture)

// One entry of a kind's rows. A row may have several entries: the first one names the caption, the INI key
// and the form; further entries (caption null, form None) lay out more cells of the same row.
struct CondRow {
    int row;
    const char16_t *caption; // column 1; null: no caption cell from this entry
    const char16_t *iniKey;  // null: the trimmed caption
    CondCell cell;
    int maxLen, digits, decimals;
    IniForm form;
    const char16_t *unitFrom, *unitTo; // grey texts of columns 3 and 5 (range rows); Static: the text
    const char16_t *comboItems;        // Combo: the items, TAB separated
    int colFirst = 0, colLast = 0;     // value columns; 0 = by the form (single 2, lists 2..5, range 2 and 4,
                                       // positional 2..6 with 6 as combo, triple 2..5)
    unsigned flags = 0;
};

// A pick list offered on a block of cells. file: the master's file name; "%02d" stands for the row-1
// prefecture as two digits.
struct PickRow {
    int rowFirst, rowLast, colFirst, colLast;
    bool unified; // true: the unified code folder (統一コードパス); false: the case-master folder (事例マスタパス)
    const char16_t *file;
    qint16 mode, width;
    QRgb colour; // teal for code lists, navy for text masters
};

inline constexpr QRgb kPickTeal = 0xFF008080;
inline constexpr QRgb kPickNavy = 0xFF000080;

// What the screen hands to Mst_FillPickList for one cell.
struct PickRequest {
    QString masterPath; // folder joined with the file
    qint16 mode = 0;
    qint16 width = 0;
    QRgb colour = kPickTeal;
    bool fromCases = false; // modes 21, 22, 23, 122, 123: the case database with the kind's tables
    double prefecture = 0;  // the filter of modes 22 and 23; 0 otherwise
    // Not empty: the list holds the distinct values of this field of the kind's header table in the case
    // database (CaseFieldValues) instead of a master's lines; mode and width still name the cut.
    QString caseField;
};

struct ConditionKind;
// A kind's own pick-list rule for cells the table cannot express (for example a list that depends on another
// cell). Returns true when it decided the cell (request set, or none with *request left empty); false hands
// the cell to the table.
using PickHook = bool (*)(const ConditionKind &k, const GridModel &g, int col, int row,
                          std::optional<PickRequest> &request);

// A kind's own INI form for a row the forms above cannot express. The value hook gives what the row stores (empty:
// the key is deleted), or nothing to leave the row to its form; the place hook returns true when it has put the
// stored value back itself.
using OwnValueHook = std::optional<QString> (*)(const GridModel &g, const CondRow &row);
using OwnPlaceHook = bool (*)(GridModel &g, const CondRow &row, const QString &value);

struct ConditionKind {
    const char *kind;      // the CaseKind text, also the INI section
    const char16_t *title; // column 1 of the header row
    int spdIndex, cols, rows;
    const char *header, *value2, *value3, *correction; // the kind's case tables; null = none
    std::span<const CondRow> rows_;
    std::span<const PickRow> picks;
    std::span<const int> saveOrder; // rows saved and restored, in this order
    std::span<const int> hiddenRows;
    QRgb headingColour = 0xFFDFFFFF;
    PickHook pickHook = nullptr;
    bool keepsConditions = true; // false: captions only, no save, no restore, no pick lists
    OwnValueHook ownValue = nullptr;
    OwnPlaceHook ownPlace = nullptr;
};

// The kind by its CaseKind text ("取引宅地", "取引林地", "直接法", "間接法", "賃貸", "造成", "公示地", "基準地");
// null for a kind without a grid ("利回り事例", "開発法") or an unknown text.
const ConditionKind *ConditionKindByName(const QString &kind);
// The grid of index 0..6 with the kind that lays it out (the first kind of that index).
const ConditionKind *ConditionKindByIndex(int spdIndex);

// Lays the grid out as designed: header title, captions, unit texts, cell kinds, heading shading, column 1
// frozen, every row 12.27 high, the kind's hidden rows hidden. Values are empty but for combo defaults.
void LayOutKindGrid(GridModel &g, const ConditionKind &k);

// The key of a row: its iniKey, else the trimmed caption of column 1, else the caption of the nearest
// captioned row above followed by the row's place in that group ("市区町村ｺｰﾄﾞ2").
QString ConditionIniKey(const ConditionKind &k, int row);
// Saves the kind's rows in saveOrder into "Vovov.ini" (section = k.kind); a value that comes out empty
// deletes the key. Nothing for a kind that keeps no conditions.
void SaveConditions(const GridModel &g, const ConditionKind &k, const QString &section = QString());
// Puts the saved rows back. Never empties a cell except where a positional list stores an empty part; parts
// that do not fit are skipped. prefecture: the work file's prefecture code for kCondPrefDefault rows.
void RestoreConditions(GridModel &g, const ConditionKind &k, int prefecture, const QString &section = QString());

// The value one row would store (empty = the key is deleted), and how a stored value goes back into the grid.
QString ConditionValueOf(const GridModel &g, const ConditionKind &k, const CondRow &row);
void PlaceConditionValue(GridModel &g, const CondRow &row, const QString &value, int prefecture);

// The pick list of a cell; none for column 1, columns past 5 and cells without a list. gszCaseMasterPath and
// gszUnifiedCodePath give the folders. A missing master or case database is the filler's concern (the list
// stays empty).
std::optional<PickRequest> ConditionPickList(const ConditionKind &k, const GridModel &g, int col, int row);
// The text a chosen list item puts into the cell: the code of the last five characters on the code rows
// (column 2 of row 1, columns 2..6 of rows 2 and 3), otherwise the item's first `width` Shift-JIS bytes.
QString PickedCellValue(const ConditionKind &k, int col, int row, const QString &item, int width);

// The distinct values of a field of a table of the case database, ascending, as texts; empty when the file,
// the table or the field is missing.
QStringList CaseFieldValues(const QString &caseFile, const QString &table, const QString &field);

// Empties the date, edit, float, combo and number cells of columns 2..6 of the rows first..last.
void ClearConditionCells(GridModel &g, int firstRow, int lastRow);

// The 取引宅地 row of the kind table.
const ConditionKind *TransactionConditionKind();

} // namespace doza

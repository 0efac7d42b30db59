#pragma once
// Factor-item sets (SI_YOU_1.MDB to SI_YOU_4.MDB): the four kinds, their fixed row layouts, the comparison
// methods, the reading of a set's rows, and the working record of a kind that the editors show and the store
// loads and saves.
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "grid/GridModel.h"

namespace doza {

class Database;

// How the difference of an item is found (比準方法).
enum class HijunMethod { None, Matrix, Linear, LinearDifference };
// Full-width and half-width forms are both accepted; anything else is None.
HijunMethod ParseHijunMethod(const QString &text);
// The full-width form the editors write; the empty text for None.
QString HijunMethodText(HijunMethod method);

// The kinds of unit the exchange and import screens handle: 0 the comparison tables, 1 to 4 the item-set
// kinds.
inline constexpr int kBulkKinds = 5;

// A stored column of a kind: the grid column of the record and the field of サブテーブル1.
struct YouinColumn {
    int col;
    const char *field;
};

// A fixed text of a kind's grid that is neither loaded, saved nor cleared (labels, group headings and the
// official land-price names).
struct YouinFixedText {
    int col;
    int row;
    const char *text;
};

// A value the clear puts into a grid cell.
struct YouinDefault {
    int row;
    const char *text;
};

// One kind of set described once.
struct YouinKind {
    int kind;                                // 1 to 4
    const char *fileName;                    // "SI_YOU_1.MDB" …
    int rows;                                // grid rows 1 to N, all written by a save
    int cols;                                // grid columns including the not stored ones
    const char *countField;                  // item field of row 0
    std::span<const YouinColumn> stored;     // loaded and saved, in the field order of サブテーブル1
    std::span<const char *const> countEmpty; // fields of row 0 written as the empty text
    std::span<const YouinFixedText> labels;  // fixed texts of col 1 shared by kinds 3 and 4 (kinds 1, 2: groups)
    std::span<const YouinFixedText> fixed;   // the kind's other fixed texts
    std::span<const YouinDefault> defaults;  // cleared values, put into cols 2 and 3 (kinds 1, 2)
    int commercialLabelRow;                  // fixed col-1 label the clear sets to the commercial-district item
    bool hasStyleName;                       // 様式種類 in 主テーブル (kind 1)
    bool replacesCommercialName;             // the loader rewrites the commercial-district item (kind 1)
};

const YouinKind &YouinKindOf(int kind);

// The rows of one set as its database holds them: the count of row 0 and the values of the existing rows 1
// to count by row number, in the kind's stored column order (null as the empty text).
struct YouinStoredRows {
    bool found = false; // a header exists in 主テーブル
    double youtoKuikiNo = 0;
    QString styleName; // 様式種類 (kind 1)
    int count = 0;     // 0 without row 0
    struct Row {
        int no;
        QStringList values;
    };
    std::vector<Row> rows;
};
// Reads the header of (用途区域, 書式名) from an open database of the kind; `found` tells whether it exists.
YouinStoredRows ReadYouinHeader(Database &db, const YouinKind &kind, const QString &youtoKuiki,
                                const QString &shoshikiName);
// Adds the count and the rows of the set, header or not. Rows above the count and rows numbered other than
// by whole numbers are not read.
void ReadYouinRows(Database &db, const YouinKind &kind, const QString &youtoKuiki, const QString &shoshikiName,
                   YouinStoredRows &out);

// The working record of one kind (YouinItemSet): what the editor's key inputs and grid hold, and the current
// key under which the store saves.
class YouinItemSet {
public:
    explicit YouinItemSet(int kind);
    YouinItemSet(const YouinItemSet &) = delete;
    YouinItemSet &operator=(const YouinItemSet &) = delete;

    const YouinKind &Kind() const { return *m_kind; }

    // Key inputs: ImText1(0) 用途区域, ImText1(3) 書式名 (比準表名), ImNumber1(0) 用途区域番号, and for kind 1
    // ImText1(1) 様式種類.
    QString youtoKuikiInput;
    QString shoshikiNameInput;
    double youtoKuikiNoInput = 0;
    QString styleNameInput;

    // The current key (gszYouNYoutoKuiki, gszYouNShosikiName, gdYouNYoutoKuikiNo).
    QString youtoKuiki;
    QString shoshikiName;
    double youtoKuikiNo = 0;

    // The database in use (gszMdbPath): set by the store in interactive use, by the caller in batch use.
    QString mdbPath;

    // The grid SS1(1): rows 1 to N, columns 1 to Kind().cols; fixed texts are in place from the start.
    GridModel grid;
    QString Cell(int col, int row) const { return grid.GetText(col, row); }
    void SetCell(int col, int row, const QString &text) { grid.SetText(col, row, text); }
    // True where a cell holds a fixed text of the layout.
    bool IsFixed(int col, int row) const;
    HijunMethod Method(int row) const;

    // Back to the kind's defaults (ClearGrid_YOU_N): keys untouched; the number input set to 0 unless kept.
    void Clear(bool keepNumber);
    // Empty inputs, keys and path, the grid cleared (tests and a fresh start).
    void Reset();

private:
    const YouinKind *m_kind;
    void putFixedTexts();
};

// The one working record of each kind (1 to 4).
YouinItemSet &youinItemSet(int kind);
// Empties the four records and their keys (tests).
void ResetYouinItemSets();

} // namespace doza

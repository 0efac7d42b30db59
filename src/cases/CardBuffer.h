#pragma once
// The headless record of a case card: every input, grid cell and code of the card by the address the card's
// control arrays give it, so stores, calculations and page drawers work on cards without a window. Each card
// kind describes itself once as a CardKind (its item tables); the card screens bind their widgets to it.
#include <QColor>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <span>
#include <tuple>
#include <vector>

namespace doza {

// A control of a card: array name and index ("ImN_T01_2", 7); a grid cell is (grid name, column, row).
struct CardAddress {
    QString array;
    int index = 0;
    int row = -1; // grid row; -1 for a control
    static CardAddress Cell(const QString &grid, int col, int row) { return {grid, col, row}; }
    bool operator<(const CardAddress &o) const {
        return std::tie(array, index, row) < std::tie(o.array, o.index, o.row);
    }
    bool operator==(const CardAddress &o) const = default;
};

// How a header or correction field moves between the database and its control.
enum class CardConv {
    Trimmed,    // text, trailing blanks removed on load; written as shown
    AsStored,   // text as stored (Null is the empty text); written as shown
    Number,     // number through Nz_Num; written unchanged
    Check,      // 1 = checked, anything else unchecked; written 1 or 0
    CheckValue, // number taken as the check box's value; written 1 when it is 1, else 0
    OptionPair, // two options of one array: `value0` sets option `index`, `value1` option `index2`
    CaseClass,  // the 公示基準区分 pair: Null picks by storage mode, 2 = second option, else first
    Options,    // an option group of `options`; index is unused
    Wrapped,    // text wrapped at `value0` bytes (WrapTextBytes), then trailing blanks removed
};

// An option group stored as the value of its selected option. Load: the option whose value is stored is
// selected, the others not; Null selects the first when `nullSelectsFirst`, else none. Save: the value of
// the last selected option in the list, 0 when none is selected.
struct CardOptions {
    int count;
    int index[3];
    int value[3];
    bool nullSelectsFirst = false;
};

struct CardFieldItem {
    const char *array;
    int index;
    const char *field;
    CardConv conv;
    bool ownSystemOnly = false; // neither read nor written while the sibling system's layout is in use
    int index2 = 0;             // OptionPair / CaseClass: second option
    int value0 = 0;             // OptionPair: stored value of the first option
    int value1 = 0;             // OptionPair: stored value of the second option
    const CardOptions *options = nullptr; // Options
};

// Value rows of page `page` from `first` to `last` belonging to inputs `array`(value number).
// `fixedValue` >= 0 writes that constant for value number `fixedNumber` and loads it as that constant.
struct CardValueRange {
    int page;
    int first;
    int last;
    const char *array;
    int fixedNumber = -1;
    double fixedValue = 0;
};

// Value rows of a grid: rows firstRow..lastRow × columns 1..cols, value number by `valueNumber`. Masks hold a
// bit per column. `rowCols` are the columns that have rows at all (0 = every column); of them `numericCols`
// carry 値 as the number the cell shows (0 shows as the empty cell), `checkCols` carry a tick (the cell reads
// "1" for 値 1, else "0"; written 1 or 0) and the others have rows with no value written. Ticks are loaded
// only up to row `checkLoadLastRow` (0 = every row) but written for every row.
struct CardGridRange {
    int page;
    const char *grid;
    int lastRow;
    int cols;
    unsigned numericCols;
    int (*valueNumber)(int row, int col);
    unsigned rowCols = 0;
    unsigned checkCols = 0;
    int checkLoadLastRow = 0;
    int firstRow = 1;
};

constexpr unsigned CardCols(std::initializer_list<int> cols) {
    unsigned m = 0;
    for (int c : cols)
        m |= 1u << c;
    return m;
}

// Code rows: page, value numbers first..last, the code behind text input `first`..`last` of the page.
struct CardCodeRange {
    int page;
    int first;
    int last;
    int writeFirst = -1; // the save starts here when it skips items the load reads; -1 = first
};

// Text fields of one grid column in the header or correction table: `prefix` + n (full-width digits) for rows
// 1..rows of column `col`.
struct CardGridTextItem {
    const char *grid;
    int col;
    const char *prefix;
    CardConv conv; // Trimmed or AsStored
    int rows;
};

class CardBuffer;
class Database;
struct CaseKey;
struct CardClearRange;

// Where the kind's case database lies: the work folder with the storage mode's prefix (JireiDB_Path), or
// always "SI_" + code in the work folder.
enum class CardFolder { StorageMode, WorkFolder };

// The question for a key without a case: the transaction card's with its explanatory lines and Cancel, the
// one line with Yes, No and Cancel, or the one line with Yes and No.
enum class CardQuestion { Explained, OneLine, OneLineYesNo };

struct CardKind {
    const char *kindName;     // "取引宅地"
    const char *fileName;     // "T01.MDB"
    const char *keyTextArray; // input of the key text, index 0
    const char *keyNumberArray;
    const char *headerTable;
    const char *correctionTable; // nullptr: the kind has none
    const char *valuesTable;
    const char *codesTable;
    std::span<const CardFieldItem> header;
    std::span<const CardFieldItem> correction;
    std::span<const CardGridTextItem> correctionCells;
    std::span<const CardValueRange> values;
    std::span<const CardGridRange> grids;
    std::span<const CardCodeRange> codes;
    void (*clear)(CardBuffer &card); // returns the card to its empty state, keeping the key
    std::span<const CardGridTextItem> headerCells = {};
    // Runs after a found case is read (rules the tables cannot say); may read more rows of `db`.
    void (*afterRead)(Database &db, const CaseKey &key, CardBuffer &card) = nullptr;
    CardFolder folder = CardFolder::StorageMode;
    // The sibling system's file that an interactive load reads while giCaseFileFormat is 1, under
    // "PELMAR_V1/CRD" at the root of the current drive (nullptr: the caller names it).
    const char *siblingFile = nullptr;
    bool addPostcodeFields = true; // the postcode fields are added to an older file before loads and saves
    CardQuestion question = CardQuestion::Explained;
    // A layout that is only read (an older edition's): the session saves through this kind's tables instead.
    const CardKind *savedAs = nullptr;
};

// 100 × row + column: the grid rule of the transaction, indirect-method and direct-method cards.
constexpr int GridValueNumber100(int row, int col) {
    return 100 * row + col;
}

// The values of one card. A missing entry reads as the cleared state (empty text, 0, unchecked).
class CardBuffer {
public:
    QVariant value(const CardAddress &a) const;
    // The value as held, without a copy; null when none is set (it reads as cleared).
    const QVariant *valueAt(const CardAddress &a) const;
    QString text(const QString &array, int index) const;
    double number(const QString &array, int index) const;
    void set(const CardAddress &a, const QVariant &v);
    void setText(const QString &array, int index, const QString &t) { set({array, index}, t); }
    void setNumber(const QString &array, int index, double v) { set({array, index}, v); }

    QString cell(const QString &grid, int col, int row) const;
    // The last row of the grid with a cell that is not empty; 0 when none.
    int lastDataRow(const QString &grid) const;
    void setCell(const QString &grid, int col, int row, const QString &t) { set(CardAddress::Cell(grid, col, row), t); }

    // The code behind text input `item` of page `page`.
    double code(int item, int page) const;
    void setCode(int item, int page, double v);

    // Colours of an input: the back colour and the colour of a number's value; invalid = the input's own.
    enum class ColourRole { Back, Value };
    QColor colour(const CardAddress &a, ColourRole role = ColourRole::Back) const;
    void setColour(const CardAddress &a, const QColor &c, ColourRole role = ColourRole::Back);

    // Input format of a text input (the characters it accepts, e.g. "Ｚ" any full-width character); empty = the
    // input's own.
    QString format(const CardAddress &a) const;
    void setFormat(const CardAddress &a, const QString &f);

    // Enabled and visible states of a control; true unless set otherwise.
    bool enabled(const CardAddress &a) const { return !disabled_.contains(packedOf(a)); }
    void setEnabled(const CardAddress &a, bool on);
    // Read-only inputs still take the focus (Enter stops there) but not typing; disabled ones take neither.
    // False unless set.
    bool readOnly(const CardAddress &a) const { return readOnly_.contains(packedOf(a)); }
    void setReadOnly(const CardAddress &a, bool on);
    bool visible(const CardAddress &a) const { return !hidden_.contains(packedOf(a)); }
    void setVisible(const CardAddress &a, bool on);

    // Every code back to 0.
    void clearCodes() {
        codes_.clear();
        ++generation_;
    }
    // No values, codes, colours or formats at all.
    void clear();
    // ClearCardInputs and ClearCardGrid: the same as setting each slot in turn, each array looked up once.
    void clearInputs(std::span<const CardClearRange> ranges);
    void clearGrid(const QString &grid, int lastRow, int lastCol, int firstRow, int firstCol);

    // Counts every change of the card (values, codes, colours, formats, states).
    quint64 generation() const { return generation_; }

    // Every value set, in address order.
    std::map<CardAddress, QVariant> values() const;

    // Called after every value set through `set`, so a bound form can follow the record.
    void setOnChanged(std::function<void(const CardAddress &)> f) { onChanged_ = std::move(f); }

private:
    // Array names are interned per card to small ids; each array keeps its values sorted by (row, index), and
    // the other properties are keyed by (id, index, row) packed in one number.
    struct Entry {
        int index;
        int row;
        QVariant value;
    };
    struct Array {
        QString name;
        std::vector<Entry> values;
        mutable std::size_t at = 0; // where the last lookup ended: cards are walked in address order
        // The position of (index, row), or where it would go.
        std::size_t position(int index, int row) const;
    };
    int idOf(const QString &array) const;
    int intern(const QString &array);
    // Items first..last of one row of the array (-1: its controls) take the value, as set() one by one would leave
    // them (no change notification).
    void setRun(int id, int row, int first, int last, const QVariant &v);
    const Entry *find(const CardAddress &a) const { return find(a.array, a.index, a.row); }
    const Entry *find(const QString &array, int index, int row) const;
    static quint64 Packed(int id, int index, int row, int role = 0);
    quint64 packedOf(const CardAddress &a, int role = 0) const; // ~0 when the array has no id yet

    QHash<QString, int> ids_;
    // Names looked up lately by their characters' address: callers pass the same few strings over and over, and
    // a string held here keeps its characters (a change to a shared string copies them first). Ids never change.
    struct KnownName {
        QString name;
        int id = -1;
    };
    mutable KnownName known_[16];
    std::vector<Array> arrays_;
    std::map<std::pair<int, int>, double> codes_;
    QHash<quint64, QColor> colours_;
    QHash<quint64, QString> formats_;
    QSet<quint64> disabled_;
    QSet<quint64> readOnly_;
    QSet<quint64> hidden_;
    std::function<void(const CardAddress &)> onChanged_;
    quint64 generation_ = 0;
};

// How a clear empties a range of inputs: a number gets 0 and its value colour back; a text the empty text and
// its input format back to "Ｚ" (any full-width character), unless it keeps its own format.
enum class CardClear { Number, Text, TextKeepFormat };

struct CardClearRange {
    const char *array;
    int first;
    int last;
    CardClear as;
};

// The name of an item table's array (a static text), made once per name: the card finds an array faster by the
// same string than by an equal one.
const QString &CardArrayName(const char *array);

void ClearCardInputs(CardBuffer &card, std::span<const CardClearRange> ranges);
// Every cell of rows firstRow..lastRow × columns firstCol..lastCol becomes the empty text.
void ClearCardGrid(CardBuffer &card, const QString &grid, int lastRow, int lastCol, int firstRow = 1, int firstCol = 1);

} // namespace doza

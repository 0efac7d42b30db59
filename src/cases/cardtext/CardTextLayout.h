#pragma once
// The record of a case card in the card text backup as a table: one row per run of items, in file order, each
// row naming where its items come from on the card and the tags whose layout carries it. Writers and readers
// of every case kind walk their kind's table; a kind is its table and a few tag groups.
#include <QString>
#include <QStringView>
#include <functional>
#include <span>

namespace doza {

class CardBuffer;
class CardTextReader;
class CardTextWriter;
struct CaseKey;

// The record's tag and the naming of the restore (the sibling system's layouts differ in places).
struct CardTextContext {
    QString tag;
    bool siblingNaming = false;
};
// Whether the context's tag is exactly `tag`.
inline bool CardTextTagIs(const CardTextContext &c, const char16_t *tag) {
    return c.tag == QStringView(tag);
}

// Whether a row belongs to the layout of the context; nullptr: every layout.
using CardTextPresence = bool (*)(const CardTextContext &);

enum class CardTextSource {
    KeyText,    // the case key's text: written from the key, read into the key input `array`(0)
    KeyNumber,  // the case key's number: likewise into the number input `array`(0)
    Text,       // text inputs `array`(first .. last)
    Number,     // number inputs; read back as the item's leading number
    Value,      // number inputs; read back as read, an empty item leaving the input empty
    GridText,   // cells of grid `array`, rows first .. last, the columns of `cols`, row by row
    GridNumber, // the same cells as the leading number of their text; read back as the cell's number
                // (in both, the columns of `tickCols` are ticks: 1 when the cell reads "1", else 0; read back
                // "1" for a nonzero item, or for 1 only with `tickOne`, else "0")
    Code,       // code values first .. last of page `page`
    CodeNz,     // the same, read back through Nz_Num
    Option,     // two options first and last of `array`: value0 for the first, value1 for the last, else 0
    Options,    // an option group `array`(first .. last): 1 + the index of the last selected, 0 for none; read
                // back every option cleared, then option v - 1 for a v in range
    Tick,       // tick `array`(first): 1 ticked, else 0; read back 1 ticks, 0 clears, any other leaves it
    Reserved,   // first .. last counts empty texts; read and set aside
    Skip,       // first .. last counts items of an older layout, read and set aside; written empty
    Hook,       // no item: the reader's hook runs here with `first` as its number
};

struct CardTextField {
    CardTextSource source;
    const char *array;
    int first;
    int last;
    CardTextPresence present = nullptr;
    bool readIgnored = false; // written, but read and set aside
    unsigned cols = 0;        // grids: a bit per column
    int page = 0;             // codes
    int value0 = 0;           // Option
    int value1 = 0;
    bool clearFirst = false; // Option: both cleared before the value is applied
    unsigned tickCols = 0;   // grids: the columns of `cols` that are ticks
    bool tickOne = false;    // grids: only the item 1 reads back as a tick
    // Layouts whose items of this row (of a grid row, its ticks) must be numbers: a text there stops the
    // reading (CardTextError); an empty item still reads as 0.
    CardTextPresence strictIn = nullptr;
};

using CardTextLayout = std::span<const CardTextField>;

// The number of items of a record of the layout.
int CardTextItemCount(CardTextLayout layout, const CardTextContext &context);

// Puts the items of the card's record on the writer's line (the caller ends the line).
void WriteCardTextRecord(CardTextLayout layout, const CardBuffer &card, const CaseKey &key,
                         const CardTextContext &context, CardTextWriter &out);

// Reads one record into the card: only the places the layout carries change. `hook` runs at the Hook rows.
// Throws CardTextError when the file ends inside the record.
void ReadCardTextRecord(CardTextLayout layout, CardBuffer &card, const CardTextContext &context, CardTextReader &in,
                        const std::function<void(int)> &hook = {});

} // namespace doza

#pragma once
// What every case card shares about the floating pick list: which input owns it, what a list request asks of
// the filler, and how a chosen line splits into name and code. The kinds' own tables of which input opens
// which master live beside each card.
#include <QString>
#include <array>
#include <functional>

#include "cases/CardBuffer.h"

namespace doza {

// The list an input opens when it is entered.
struct CardListRequest {
    QString master; // full path of the master (or the case database for a key list)
    int kind = 0;   // the list type the filler takes
    int width = 0;  // bytes of the name part
    bool phrase = false; // dark blue list with the filter panel (a phrase master), else dark cyan (a code list)
    bool sized = false;  // a list window 4300 × 2400 twips filled through GET_MST
    QString selectName;  // select the entry whose first `selectBytes` bytes equal this text
    int selectBytes = 0;
    int selectRow = -1; // select this row (the settings' prefecture)
};

// Which input opened the pick list: the page or section (0 = none) and per page the owner index the card's
// table gives (-1 = none).
struct CardListOwner {
    int tab = 0;
    std::array<int, 10> index{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // The list is hidden: no input owns it any more.
    void Release() { index.fill(-1); }
};

// Selects the settings' default entry in the list while the input that opens it is still empty.
void PresetListName(CardListRequest &r, const QString &defaultName, const QString &inputText, int bytes);
// The stem of the names master's file: "MST_105_" while cases are stored by mode 2, else "MST_005_".
QString NameMasterStem();

// The name of an entry: the first `bytes` bytes of the line (code page 932).
QString PickListName(const QString &line, int bytes);
// The code of an entry: the number in the line's last five characters, 0 when they hold none.
double PickListCode(const QString &line);

// Column 1 of a grid row takes the trimmed text; a text different from the one there first empties the row
// (columns 1 to `cols`).
void Grid_SetRowKeyText(CardBuffer &card, const QString &grid, int row, const QString &text, int cols = 5);

// The place part of a postal-search line (from its eighth byte), or empty when the line writes nothing
// ("以下に掲載がない場合", an empty part).
QString PostcodeLinePlace(const QString &line);
// Writes the place part of a postal-search line into the text input through `put`, asking "所在を上書きしますか？"
// first when the input holds text. False when nothing was written.
bool PutPostcodePlace(CardBuffer &card, const CardAddress &input, const QString &line,
                      const std::function<void(const CardAddress &, const QString &)> &put);

} // namespace doza

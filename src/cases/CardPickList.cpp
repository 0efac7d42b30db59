/*
 * Cuts chosen pick-list lines into name, code or place by position, and puts keys and places into
 * the card; PutPostcodePlace asks before it replaces text.
 */
#include "cases/CardPickList.h"

#include "common/Context.h"
#include "common/TextBytes.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

void PresetListName(CardListRequest &r, const QString &defaultName, const QString &inputText, int bytes) {
    if (!defaultName.isEmpty() && inputText.isEmpty()) {
        r.selectName = defaultName;
        r.selectBytes = bytes;
    }
}

QString NameMasterStem() {
    return folders().giJireiStoreMode == 2 ? QStringLiteral("MST_105_") : QStringLiteral("MST_005_");
}

QString PickListName(const QString &line, int bytes) {
    return MidB_Ansi(line, 1, bytes);
}

// Counts characters, while PickListName counts bytes; a line ending in "   12" gives 12.
double PickListCode(const QString &line) {
    return Val(line.right(5));
}

void Grid_SetRowKeyText(CardBuffer &card, const QString &grid, int row, const QString &text, int cols) {
    const QString key = Trim(text);
    // The other columns belong to the old key, so a new one clears them; entering the same key
    // again keeps them.
    if (card.cell(grid, 1, row) != key)
        for (int col = 1; col <= cols; ++col)
            card.setCell(grid, col, row, QString());
    card.setCell(grid, 1, row, key);
}

QString PostcodeLinePlace(const QString &line) {
    const QString place = Trim(MidB_Ansi(line, 8, 32767));
    if (line.isEmpty() || place == u"以下に掲載がない場合")
        return QString();
    return place;
}

bool PutPostcodePlace(CardBuffer &card, const CardAddress &input, const QString &line,
                      const std::function<void(const CardAddress &, const QString &)> &put) {
    const QString place = PostcodeLinePlace(line);
    // Tested before the question, so a line without a place neither asks nor empties the input.
    if (place.isEmpty())
        return false;
    // No is the default button, so Enter keeps the text.
    if (!card.text(input.array, input.index).isEmpty() &&
        MsgBox(QStringLiteral("所在を上書きしますか？"), vbYesNo | vbQuestion | vbDefaultButton2) != vbYes)
        return false;
    if (put)
        put(input, place);
    else
        card.set(input, place);
    return true;
}

} // namespace doza

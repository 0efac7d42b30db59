#pragma once
// The register hand-over file: 163 items per lot in one fixed order, shared by the 2027 layout ("|", tag
// "SI2027") and the old layout ("," with tag "H27", or "H24" with the first 160 items). One table drives the
// reading of a lot's rows into items, the writing of the items and the storing of read items.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <functional>
#include <vector>

#include "common/UncarriedTexts.h"

namespace doza {

class ClsTextFile;
class Recordset;

enum class HandoverItemKind : unsigned char {
    Number,
    Text,
    Memo, // a free text: every CR LF pair goes before the other rules
};

enum class HandoverItemTable : unsigned char {
    Main,    // 主テーブル, both ways
    Sub,     // サブテーブル, both ways
    SubKey,  // written from 主テーブル, read into the key of サブテーブル
    Written, // written from 主テーブル, not read (サブテーブル has no such field)
};

struct RegisterHandoverItem {
    const char16_t *field;
    HandoverItemKind kind;
    HandoverItemTable table;
};

inline constexpr int kRegisterItemsFull = 163; // "SI2027" and later, "H27"
inline constexpr int kRegisterItemsH24 = 160;  // no 緯度, 経度, 確定フラグ

using RegisterHandoverItems = std::array<RegisterHandoverItem, kRegisterItemsFull>;
// Item n of a lot line is element n - 1.
const RegisterHandoverItems &RegisterHandoverLayout();

// The items per lot line of a file with this tag: 163 for "SI2027" or any tag sorting after it and for
// "H27", 160 for "H24", 0 for any other tag.
int RegisterItemCount(const QString &tag);

enum class HandoverLayout {
    Bar,   // 2027: "|", texts trimmed and without CR, LF or TAB
    Comma, // old: ",", texts as stored
};

// The layouts have no escape for a double quote inside a text, and the texts are written as they stand. The
// 2027 layout is split line by line at "|": a quote is part of its text unless "|" follows it. The old layout is
// read item by item by the older screens, whose reader ends a text at any quote, and line by line by the 2027
// screen. A text the layout cannot carry is named to the user before anything is written.
QuotedTextReader HandoverTextReader(HandoverLayout layout);
// Notes each text of the line values that the layout cannot carry (as the layout writes it), and each text the
// 2027 layout writes without its line breaks and tabs; `itemName(i)` names value i (0-based). `breaksRemoved`
// gives the values that already lost their CR LF pairs (RegisterLineValues).
void CheckHandoverItems(const QVariantList &values, HandoverLayout layout, const QString &where,
                        const std::function<QString(int)> &itemName, UncarriedTexts &uncarried,
                        const std::vector<int> &breaksRemoved = {});

// Reads the next line of the file and splits it at the separator outside double quotes, the quotes dropped: a
// separator inside a quoted text stays part of it, and so does a quote the separator or the line end does not
// follow. False at the end of the file.
bool ReadHandoverLine(ClsTextFile &file, const QString &separator, QStringList &items);

// Writes the values as one line: a QString as a text item, anything else as a number item.
void WriteHandoverItems(ClsTextFile &file, const QVariantList &values, HandoverLayout layout);

// Items 1 to `count` of the lot whose 主テーブル row is current: texts as QString (Null as empty, memo texts
// without CR LF pairs), numbers as double (Nz_Num). `sub` is the lot's サブテーブル row, or null when it has none
// (its texts are then empty).
// `breaksRemoved`, when given, gets the values whose CR LF pairs were removed.
QVariantList RegisterLineValues(const Recordset &main, const Recordset *sub, int count,
                                std::vector<int> *breaksRemoved = nullptr);

// Stores items 1 to `count` (already right-trimmed) into the rows being edited or added: numbers as the
// number their text begins with, texts as they stand.
void StoreRegisterItems(Recordset &main, Recordset &sub, const QStringList &items, int count);

// The lot of a line in messages: item 4, the number of item 5, "－" and item 6 as "######".
QString RegisterLineLabel(const QStringList &items);
// The same from the lot's number and its two sub-numbers.
QString RegisterLotLabel(const QString &lotNo, double lotNo1, double lotNo2);
QString RegisterLineLabel(const QVariantList &values);

} // namespace doza

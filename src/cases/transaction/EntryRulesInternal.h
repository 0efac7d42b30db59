#pragma once
// Pieces the entry rules of the three pages share.
#include <QString>
#include <optional>
#include <span>

#include "cases/CardBuffer.h"

namespace doza {
struct T01DoubleClickResult;
struct T01EntryHooks;
struct CardListRequest;
using T01ListRequest = CardListRequest;
} // namespace doza

namespace doza::entry {

inline const QString kT1 = QStringLiteral("ImT_T01_1");
inline const QString kN1 = QStringLiteral("ImN_T01_1");
inline const QString kT2 = QStringLiteral("ImT_T01_2");
inline const QString kN2 = QStringLiteral("ImN_T01_2");
inline const QString kT3 = QStringLiteral("ImT_T01_3");
inline const QString kN3 = QStringLiteral("ImN_T01_3");

// Where a list's master lies.
enum class Src { Case, Code };

struct ListRow {
    int index;
    const char *file;
    int kind;
    int width;
    Src src;
};

// An Enter move: from index to the input array[index] ("MenuButton" = a page tab).
struct EnterRow {
    int from;
    const char *array;
    int index;
};

QString MasterPath(Src src, const QString &file);
std::optional<T01ListRequest> RequestFrom(std::span<const ListRow> rows, int index);
CardAddress EnterFrom(std::span<const EnterRow> rows, const CardAddress &input);
bool Loading();

// Writes a value and, when it changed, runs the change rules of the written input.
void Put(CardBuffer &card, const QString &array, int index, const QVariant &v, const T01EntryHooks &hooks);
// Empties a coded text input and its code.
void ClearCoded(CardBuffer &card, const QString &array, int index, int page, const T01EntryHooks &hooks);
// Shows the panel with the caption, or hides it for the empty caption.
void ShowPanel(CardBuffer &card, const QString &array, int index, const QString &caption);

// The pages' own rules.
std::optional<T01ListRequest> ListForLower(const CardAddress &input);
T01DoubleClickResult DoubleClickLower(CardBuffer &card, const CardAddress &input, const T01EntryHooks &hooks);
CardAddress EnterTargetLower(const CardAddress &input);
void ChangedLower(CardBuffer &card, const CardAddress &input, const T01EntryHooks &hooks);
// A phrase input's double-click: the text into the master, then the master's list.
T01DoubleClickResult RegisterPhrase(const CardBuffer &card, const CardAddress &input, const QString &file, int width);

} // namespace doza::entry

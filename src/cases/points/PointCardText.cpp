#include "cases/points/PointCardText.h"

#include <QVariant>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "cases/points/PointCard.h"
#include "cases/points/PointItems.h"
#include "common/TextFile.h"
#include "common/UncarriedTexts.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// One value of a record: a key part (0 to 3), a text input, a number input or an item row.
struct Slot {
    enum Kind { Key, Text, Number, Row } kind;
    int index;
};
using Layout = std::vector<Slot>;

// A run of slots of one kind, first to last.
struct Run {
    Slot::Kind kind;
    int first;
    int last;
};

Layout Expand(std::initializer_list<Run> runs) {
    Layout l;
    for (const Run &r : runs)
        for (int i = r.first; i <= r.last; ++i)
            l.push_back({r.kind, i});
    return l;
}

// Files written since "H27固定" (and by this system); positions 91 to 103 repeat values of the card.
const Layout &CurrentLayout() {
    static const Layout l = Expand({{Slot::Key, 0, 3},
                                    {Slot::Text, 1, 18},
                                    {Slot::Number, 3, 39},
                                    {Slot::Row, 1, 31},
                                    {Slot::Number, 37, 39},
                                    {Slot::Number, 31, 36},
                                    {Slot::Text, 18, 18},
                                    {Slot::Number, 24, 24},
                                    {Slot::Text, 12, 12},
                                    {Slot::Number, 30, 30},
                                    {Slot::Text, 19, 22},
                                    {Slot::Number, 40, 40},
                                    {Slot::Text, 23, 23},
                                    {Slot::Number, 41, 42}});
    return l;
}

// Files of "H24固定" up to "H27固定": the current layout without the location and map values.
const Layout &H24Layout() {
    static const Layout l(CurrentLayout().begin(), CurrentLayout().begin() + 104);
    return l;
}

// Files before "H24固定": five standardization rows and no categories.
const Layout &OldLayout() {
    static const Layout l = Expand(
        {{Slot::Key, 0, 3}, {Slot::Text, 1, 11}, {Slot::Number, 3, 23}, {Slot::Number, 25, 29}, {Slot::Row, 1, 31}});
    return l;
}

bool AtOrAfter(const QString &version, const char16_t *mark) {
    return QString::compare(version, QString::fromUtf16(mark), Qt::CaseSensitive) >= 0;
}

QVariant ValueOf(const PointCard &card, const Slot &s) {
    switch (s.kind) {
    case Slot::Key: {
        const PointKey &k = card.current;
        const double numbers[] = {k.bangouNo, 0, k.bangou1, k.bangou2};
        if (s.index == 1)
            return k.bangou;
        return numbers[s.index];
    }
    case Slot::Text:
        return card.text[s.index];
    case Slot::Number:
        return card.number[s.index];
    case Slot::Row:
        return card.row[s.index];
    }
    return {};
}

// The texts of a layout its item reader would end early, noted under the point's number.
void CheckRecord(const PointCard &card, const Layout &layout, UncarriedTexts &uncarried) {
    const QString where = PointNumberText(card.current);
    for (const Slot &s : layout) {
        if (s.kind == Slot::Number || (s.kind == Slot::Key && s.index != 1))
            continue;
        const QString item = s.kind == Slot::Key    ? QStringLiteral("番号")
                             : s.kind == Slot::Text ? QStringLiteral("文字項目%1").arg(s.index)
                                                    : QStringLiteral("項目%1行").arg(s.index);
        // Positions 91 to 103 repeat slots: each is checked once.
        if (std::find_if(layout.data(), &s, [&](const Slot &t) { return t.kind == s.kind && t.index == s.index; }) !=
            &s)
            continue;
        uncarried.checkTextFileItem(where, item, ValueOf(card, s).toString());
    }
}

void WriteRecord(const PointCard &card, const Layout &layout, ClsTextFile &file) {
    for (size_t i = 0; i < layout.size(); ++i)
        file.FileWriteNonObj(ValueOf(card, layout[i]), i + 1 == layout.size());
}

bool ReadRecord(PointCard &card, const Layout &layout, ClsTextFile &file) {
    for (const Slot &s : layout) {
        QString item;
        if (!file.FileReadItem(item))
            return false;
        switch (s.kind) {
        case Slot::Key:
            if (s.index == 0)
                card.current.bangouNo = Val(item);
            else if (s.index == 1)
                card.current.bangou = item;
            else if (s.index == 2)
                card.current.bangou1 = Val(item);
            else
                card.current.bangou2 = Val(item);
            break;
        case Slot::Text:
            card.text[s.index] = item;
            break;
        case Slot::Number:
            card.number[s.index] = Val(item);
            break;
        case Slot::Row:
            SetPointItemRow(card, s.index, item);
            break;
        }
    }
    return true;
}

Layout CompanionLayout(int lastRow) {
    return Expand({{Slot::Row, 32, lastRow}});
}

} // namespace

QString PointCardTextVersion() {
    return QStringLiteral("固定2024");
}

bool KJN_CheckCardText(const PointCard &card, UncarriedTexts &uncarried) {
    const qsizetype before = uncarried.size();
    CheckRecord(card, CurrentLayout(), uncarried);
    CheckRecord(card, CompanionLayout(kPointRows), uncarried);
    return uncarried.size() == before;
}

void KJN_WriteCardText(const PointCard &card, ClsTextFile &mainFile, ClsTextFile &companion) {
    WriteRecord(card, CurrentLayout(), mainFile);
    static const Layout second = CompanionLayout(kPointRows);
    WriteRecord(card, second, companion);
}

bool KJN_ReadCardText(PointCard &card, const QString &version, ClsTextFile &mainFile, ClsTextFile *companion) {
    const bool h27 = AtOrAfter(version, u"H27固定");
    const Layout &layout = h27 ? CurrentLayout() : AtOrAfter(version, u"H24固定") ? H24Layout() : OldLayout();
    const bool read = ReadRecord(card, layout, mainFile);
    // The key is taken as far as it was read.
    card.setKeyInputs(card.current);
    if (!read)
        return false;
    if (companion)
        return ReadRecord(card, CompanionLayout(h27 ? kPointRows : 38), *companion);
    return true;
}

} // namespace doza

#include "cases/points/PointCardText.h"

#include <QVariant>
#include <vector>

#include "cases/points/PointCard.h"
#include "cases/points/PointItems.h"
#include "common/TextFile.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// One value of a record: a key part (0 to 3), a text input, a number input or an item row.
struct Slot {
    enum Kind { Key, Text, Number, Row } kind;
    int index;
};
using Layout = std::vector<Slot>;

void Add(Layout &l, Slot::Kind kind, int first, int last) {
    for (int i = first; i <= last; ++i)
        l.push_back({kind, i});
}

// Files written since "H27固定" (and by this system).
const Layout &CurrentLayout() {
    static const Layout l = [] {
        Layout l;
        Add(l, Slot::Key, 0, 3);
        Add(l, Slot::Text, 1, 18);
        Add(l, Slot::Number, 3, 39);
        Add(l, Slot::Row, 1, 31);
        // 91 to 103 repeat values of the card.
        Add(l, Slot::Number, 37, 39);
        Add(l, Slot::Number, 31, 36);
        l.push_back({Slot::Text, 18});
        l.push_back({Slot::Number, 24});
        l.push_back({Slot::Text, 12});
        l.push_back({Slot::Number, 30});
        l.push_back({Slot::Text, 19});
        l.push_back({Slot::Text, 20});
        l.push_back({Slot::Text, 21});
        l.push_back({Slot::Text, 22});
        l.push_back({Slot::Number, 40});
        l.push_back({Slot::Text, 23});
        l.push_back({Slot::Number, 41});
        l.push_back({Slot::Number, 42});
        return l;
    }();
    return l;
}

// Files of "H24固定" up to "H27固定": the current layout without the location and map values.
const Layout &H24Layout() {
    static const Layout l(CurrentLayout().begin(), CurrentLayout().begin() + 104);
    return l;
}

// Files before "H24固定": five standardization rows and no categories.
const Layout &OldLayout() {
    static const Layout l = [] {
        Layout l;
        Add(l, Slot::Key, 0, 3);
        Add(l, Slot::Text, 1, 11);
        Add(l, Slot::Number, 3, 23);
        Add(l, Slot::Number, 25, 29);
        Add(l, Slot::Row, 1, 31);
        return l;
    }();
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
            return QString(k.bangou).replace(u'"', u'＂');
        return numbers[s.index];
    }
    case Slot::Text:
        return QString(card.text[s.index]).replace(u'"', u'＂');
    case Slot::Number:
        return card.number[s.index];
    case Slot::Row:
        return QString(card.row[s.index]).replace(u'"', u'＂');
    }
    return {};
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
    Layout l;
    Add(l, Slot::Row, 32, lastRow);
    return l;
}

} // namespace

QString PointCardTextVersion() {
    return QStringLiteral("固定2024");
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

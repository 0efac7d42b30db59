/*
 * Holds one card's values, codes, colours, formats and input states in memory. A name is interned
 * to an id that indexes arrays_, where its values lie sorted by row and then index; colours,
 * formats and states are keyed by id, index, row and role packed into one number. Lookups lean on
 * two hints, the known_ slots for names and Array::at for positions, which even const reads
 * update. Changes raise generation_, and value changes also call onChanged_ when it is set, which
 * is why the bulk clears have a slow path for a bound form.
 */
#include "cases/CardBuffer.h"

#include <algorithm>
#include <unordered_map>

namespace doza {

namespace {

// Picks the cache slot from the address of the characters, not the text: copies of one QString
// share their data and meet in one slot. An address ending in 0x1230 gives 0x123, and modulo 16
// that is slot 3.
std::size_t Slot(const QString &s) {
    return (quintptr(s.constData()) >> 4) % 16;
}

} // namespace

int CardBuffer::idOf(const QString &array) const {
    KnownName &k = known_[Slot(array)];
    // The slot holds its own copy of the name, so those characters stay allocated, and the same
    // address and length mean the same text. A different string with equal text misses here and is
    // found through ids_.
    if (k.id >= 0 && k.name.constData() == array.constData() && k.name.size() == array.size())
        return k.id;
    const int id = ids_.value(array, -1);
    if (id >= 0 && !array.isNull())
        k = {array, id};
    return id;
}

int CardBuffer::intern(const QString &array) {
    const int known = idOf(array);
    if (known >= 0)
        return known;
    // The id is the position in arrays_, so entries there must not be removed or reordered.
    const int id = int(arrays_.size());
    arrays_.push_back({array, {}});
    ids_.insert(array, id);
    return id;
}

namespace {

// Row by row, then by index: grids are walked row by row (a control's row is always -1).
bool Before(int index, int row, int index2, int row2) {
    // Row 1, index 9 comes before row 2, index 1; a control, at row -1, comes before both.
    return row != row2 ? row < row2 : index < index2;
}

} // namespace

// Returns where the entry is or where it would be inserted, possibly values.size(), so callers
// must check bounds and address. The last position and the one after it are tried first, which
// makes a walk in stored order skip the binary search.
std::size_t CardBuffer::Array::position(int index, int row) const {
    for (std::size_t h : {at, at + 1})
        if (h < values.size() && values[h].index == index && values[h].row == row)
            return at = h;
    const auto it = std::lower_bound(values.begin(), values.end(), std::pair{index, row}, [](const Entry &e, const auto &k) {
        return Before(e.index, e.row, k.first, k.second);
    });
    return at = std::size_t(it - values.begin());
}

const CardBuffer::Entry *CardBuffer::find(const QString &name, int index, int row) const {
    const int id = idOf(name);
    if (id < 0)
        return nullptr;
    const Array &array = arrays_[std::size_t(id)];
    const std::size_t at = array.position(index, row);
    const std::vector<Entry> &v = array.values;
    return at < v.size() && v[at].index == index && v[at].row == row ? &v[at] : nullptr;
}

// Index and row must lie between -262144 and 262143, or two addresses fold onto one key. Row -1 is
// stored as 262143 and index 0 as 262144.
quint64 CardBuffer::Packed(int id, int index, int row, int role) {
    // 24 bits of id, 19 of index and row each (offset, so negatives fit), 2 of role.
    return quint64(quint32(id) & 0xFFFFFF) << 40 | quint64(quint32(index + (1 << 18)) & 0x7FFFF) << 21 |
           quint64(quint32(row + (1 << 18)) & 0x7FFFF) << 2 | quint64(role & 3);
}

quint64 CardBuffer::packedOf(const CardAddress &a, int role) const {
    const int id = idOf(a.array);
    // An unknown name gives the all-ones key instead of being interned, so reading or removing
    // leaves no new name behind.
    return id < 0 ? ~quint64(0) : Packed(id, a.index, a.row, role);
}

QVariant CardBuffer::value(const CardAddress &a) const {
    const Entry *e = find(a);
    return e ? e->value : QVariant();
}

// Null when nothing is stored. The pointer leads into the array's vector, so storing a new entry
// in the same array can invalidate it.
const QVariant *CardBuffer::valueAt(const CardAddress &a) const {
    const Entry *e = find(a);
    return e ? &e->value : nullptr;
}

QString CardBuffer::text(const QString &array, int index) const {
    const Entry *e = find(array, index, -1);
    return e ? e->value.toString() : QString();
}

double CardBuffer::number(const QString &array, int index) const {
    const Entry *e = find(array, index, -1);
    return e ? e->value.toDouble() : 0.0;
}

void CardBuffer::set(const CardAddress &a, const QVariant &v) {
    // Counts every call, also one that stores the value already there.
    ++generation_;
    Array &array = arrays_[std::size_t(intern(a.array))];
    std::vector<Entry> &values = array.values;
    // A load fills a cleared card in address order: each value goes after the last.
    if (values.empty() || Before(values.back().index, values.back().row, a.index, a.row)) {
        values.push_back(Entry{a.index, a.row, v});
        array.at = values.size() - 1;
    } else {
        const std::size_t at = array.position(a.index, a.row);
        if (at < values.size() && values[at].index == a.index && values[at].row == a.row)
            values[at].value = v;
        else
            values.insert(values.begin() + std::ptrdiff_t(at), Entry{a.index, a.row, v});
    }
    // Comes last, so the callback reads the new value and no reference taken above is used after
    // it.
    if (onChanged_)
        onChanged_(a);
}

// Copies the whole card, so later changes do not show in the result.
std::map<CardAddress, QVariant> CardBuffer::values() const {
    std::map<CardAddress, QVariant> all;
    for (const Array &array : arrays_)
        for (const Entry &e : array.values)
            all.emplace(CardAddress{array.name, e.index, e.row}, e.value);
    return all;
}

QString CardBuffer::cell(const QString &grid, int col, int row) const {
    const Entry *e = find(grid, col, row);
    return e ? e->value.toString() : QString();
}

int CardBuffer::lastDataRow(const QString &grid) const {
    const int id = idOf(grid);
    if (id < 0)
        return 0;
    // Starting at 0 leaves out controls and row 0. With text in row 3 and empty strings in rows 4
    // and 5 the answer is 3; an unknown or blank grid gives 0.
    int last = 0;
    for (const Entry &e : arrays_[std::size_t(id)].values)
        if (e.row > last && !e.value.toString().isEmpty())
            last = e.row;
    return last;
}

double CardBuffer::code(int item, int page) const {
    auto it = codes_.find({item, page});
    return it == codes_.end() ? 0.0 : it->second;
}

void CardBuffer::setCode(int item, int page, double v) {
    ++generation_;
    codes_[{item, page}] = v;
}

QColor CardBuffer::colour(const CardAddress &a, ColourRole role) const {
    return colours_.value(packedOf(a, int(role)));
}

void CardBuffer::setColour(const CardAddress &a, const QColor &c, ColourRole role) {
    ++generation_;
    // An invalid colour is the input's own, as a missing entry reads: a clear leaves nothing behind.
    if (!c.isValid())
        colours_.remove(packedOf(a, int(role)));
    else
        colours_.insert(Packed(intern(a.array), a.index, a.row, int(role)), c);
}

QString CardBuffer::format(const CardAddress &a) const {
    return formats_.value(packedOf(a));
}

void CardBuffer::setFormat(const CardAddress &a, const QString &f) {
    ++generation_;
    formats_.insert(Packed(intern(a.array), a.index, a.row), f);
}

// Only disabled addresses are stored, so one never mentioned counts as enabled; setVisible works
// the same way with hidden_, while readOnly_ holds the addresses switched on.
void CardBuffer::setEnabled(const CardAddress &a, bool on) {
    ++generation_;
    if (on)
        disabled_.remove(packedOf(a));
    else
        disabled_.insert(Packed(intern(a.array), a.index, a.row));
}

void CardBuffer::setReadOnly(const CardAddress &a, bool on) {
    ++generation_;
    if (on)
        readOnly_.insert(Packed(intern(a.array), a.index, a.row));
    else
        readOnly_.remove(packedOf(a));
}

void CardBuffer::setVisible(const CardAddress &a, bool on) {
    ++generation_;
    if (on)
        hidden_.remove(packedOf(a));
    else
        hidden_.insert(Packed(intern(a.array), a.index, a.row));
}

void CardBuffer::clear() {
    // onChanged_ is not called here, so a bound form does not hear of a clear.
    ++generation_;
    // The names stay interned: the card is filled with the same arrays again.
    for (Array &array : arrays_) {
        array.values.clear();
        array.at = 0;
    }
    codes_.clear();
    colours_.clear();
    formats_.clear();
    disabled_.clear();
    readOnly_.clear();
    hidden_.clear();
}

// Looks up by pointer, not by text, so the array must outlive the program's use of it and keep its
// content, as a string literal does. Returning the same QString each time also lets idOf hit its
// slot.
const QString &CardArrayName(const char *array) {
    static std::unordered_map<const char *, QString> names;
    auto it = names.find(array);
    if (it == names.end())
        it = names.emplace(array, QString::fromUtf8(array)).first;
    return it->second;
}

// Writes one value to the items first to last of a row with a single search, without calling
// onChanged_; id must come from intern. With only item 2 stored, a run of 1 to 3 inserts 1,
// overwrites 2 and inserts 3.
void CardBuffer::setRun(int id, int row, int first, int last, const QVariant &v) {
    if (first > last)
        return;
    Array &array = arrays_[std::size_t(id)];
    std::vector<Entry> &values = array.values;
    std::size_t at = array.position(first, row);
    for (int i = first; i <= last; ++i, ++at) {
        // Entries are sorted by (row, index): the next item of the run is the next entry when it is there.
        if (at < values.size() && values[at].index == i && values[at].row == row)
            values[at].value = v;
        else
            values.insert(values.begin() + std::ptrdiff_t(at), Entry{i, row, v});
    }
    // Leaves the hint on the run's last item, so a run that follows on is found without a search.
    array.at = at - 1;
    generation_ += quint64(last - first + 1);
}

namespace {

const QString &FullWidthFormat() {
    static const QString f = QStringLiteral("Ｚ");
    return f;
}

} // namespace

void CardBuffer::clearInputs(std::span<const CardClearRange> ranges) {
    // Cleared inputs stay stored as 0.0 or an empty string, unlike an address never set, for which
    // value() gives an invalid QVariant.
    static const QVariant zero(0.0), empty{QString()};
    for (const CardClearRange &r : ranges) {
        if (r.first > r.last)
            continue;
        const QString &array = CardArrayName(r.array);
        // A bound form follows every value set in turn.
        if (onChanged_) {
            for (int i = r.first; i <= r.last; ++i) {
                const CardAddress a{array, i};
                if (r.as == CardClear::Number) {
                    set(a, 0.0);
                    setColour(a, QColor(), ColourRole::Value);
                    continue;
                }
                set(a, QString());
                if (r.as == CardClear::Text)
                    setFormat(a, FullWidthFormat());
            }
            continue;
        }
        const int id = intern(array);
        setRun(id, -1, r.first, r.last, r.as == CardClear::Number ? zero : empty);
        if (r.as == CardClear::TextKeepFormat)
            continue;
        // Matches the bound path, where set and setColour or setFormat each count: clearing items
        // 1 to 10 adds 20 either way.
        generation_ += quint64(r.last - r.first + 1);
        for (int i = r.first; i <= r.last; ++i) {
            if (r.as == CardClear::Number)
                colours_.remove(Packed(id, i, -1, int(ColourRole::Value)));
            else
                formats_.insert(Packed(id, i, -1), FullWidthFormat());
        }
    }
}

// The bounds are inclusive and come last before first, row before column, whereas cell() takes the
// column first. Rows 1 to 3 of columns 1 to 4 make three runs of four cells.
void CardBuffer::clearGrid(const QString &grid, int lastRow, int lastCol, int firstRow, int firstCol) {
    if (onChanged_) {
        for (int row = firstRow; row <= lastRow; ++row)
            for (int col = firstCol; col <= lastCol; ++col)
                setCell(grid, col, row, QString());
        return;
    }
    static const QVariant empty{QString()};
    // Checked before intern, so an empty range does not register the grid's name.
    if (firstRow > lastRow || firstCol > lastCol)
        return;
    const int id = intern(grid);
    for (int row = firstRow; row <= lastRow; ++row)
        setRun(id, row, firstCol, lastCol, empty);
}

void ClearCardInputs(CardBuffer &card, std::span<const CardClearRange> ranges) {
    card.clearInputs(ranges);
}

void ClearCardGrid(CardBuffer &card, const QString &grid, int lastRow, int lastCol, int firstRow, int firstCol) {
    card.clearGrid(grid, lastRow, lastCol, firstRow, firstCol);
}

} // namespace doza

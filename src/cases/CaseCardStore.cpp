#include "cases/CaseCardStore.h"

#include "cases/CaseRows.h"
#include "platform/db/DbCore.h"
#include "platform/db/DbError.h"

#include <QRegularExpression>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "common/Context.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TextBytes.h"
#include "lots/LotTransaction.h"
#include "platform/text/VbText.h"

namespace doza {

QString CaseKeyNumberText(double kanri2) {
    const double r = std::round(kanri2);
    return r == 0 ? QString() : QString::number(qint64(r));
}

namespace {

const QString kIdx1 = QStringLiteral("IDX1");

QString FullWidthNumber(int n) {
    QString s = QString::number(n);
    for (QChar &c : s)
        c = QChar(c.unicode() - '0' + 0xFF10);
    return s;
}

const QString &Name(const char *array) {
    return CardArrayName(array);
}

template <class F> void Tolerant(F &&f) {
    try {
        f();
    } catch (...) {
        // One unreadable item leaves its control cleared; the load goes on.
    }
}

bool SeekKey(Recordset &rs, const CaseKey &key) {
    rs.SetIndex(kIdx1);
    rs.Seek(QStringLiteral("="), {key.kanri1, key.kanri2});
    return !rs.NoMatch();
}

CaseKey KeyOfRow(Recordset &rs) {
    return {Nz_Str(rs.Value(QStringLiteral("管理１"))), Nz_Num(rs.Value(QStringLiteral("管理２")))};
}

QString Text(const QVariant &v, CardConv conv) {
    QString s = Nz_Str(v);
    return conv == CardConv::Trimmed ? RTrimBlanks(s) : s;
}

void ReadField(const CardFieldItem &it, const QVariant &v, CardBuffer &card) {
    const QString &array = Name(it.array);
    switch (it.conv) {
    case CardConv::Trimmed:
    case CardConv::AsStored:
        card.setText(array, it.index, Text(v, it.conv));
        break;
    case CardConv::Wrapped:
        card.setText(array, it.index, RTrimBlanks(WrapTextBytes(Nz_Str(v), qint16(it.value0))));
        break;
    case CardConv::Options: {
        const CardOptions &o = *it.options;
        const double n = Nz_Num(v);
        for (int i = 0; i < o.count; ++i)
            card.setNumber(array, o.index[i],
                           (v.isNull() ? o.nullSelectsFirst && i == 0 : n == o.value[i]) ? 1 : 0);
        break;
    }
    case CardConv::Number:
    case CardConv::CheckValue:
        card.setNumber(array, it.index, Nz_Num(v));
        break;
    case CardConv::Check:
        card.setNumber(array, it.index, Nz_Num(v) == 1 ? 1 : 0);
        break;
    case CardConv::OptionPair: {
        const double n = v.isNull() ? -1 : Nz_Num(v);
        card.setNumber(array, it.index, !v.isNull() && n == it.value0 ? 1 : 0);
        card.setNumber(array, it.index2, !v.isNull() && n == it.value1 ? 1 : 0);
        break;
    }
    case CardConv::CaseClass: {
        int second = -1; // -1: as cleared
        if (v.isNull()) {
            const int mode = folders().giJireiStoreMode;
            second = mode == 1 ? 0 : mode == 2 ? 1 : -1;
        } else {
            second = Nz_Num(v) == 2 ? 1 : 0;
        }
        if (second >= 0) {
            card.setNumber(array, it.index, second == 0 ? 1 : 0);
            card.setNumber(array, it.index2, second == 1 ? 1 : 0);
        }
        break;
    }
    }
}

QVariant FieldOfCard(const CardFieldItem &it, const CardBuffer &card) {
    const QString &array = Name(it.array);
    switch (it.conv) {
    case CardConv::Trimmed:
    case CardConv::AsStored:
    case CardConv::Wrapped:
        return card.text(array, it.index);
    case CardConv::Options: {
        const CardOptions &o = *it.options;
        for (int i = o.count - 1; i >= 0; --i)
            if (card.number(array, o.index[i]) != 0)
                return o.value[i];
        return 0;
    }
    case CardConv::Number:
        return card.number(array, it.index);
    case CardConv::Check:
    case CardConv::CheckValue:
        return card.number(array, it.index) == 1 ? 1 : 0;
    case CardConv::OptionPair:
        if (card.number(array, it.index2) != 0)
            return it.value1;
        return card.number(array, it.index) != 0 ? it.value0 : 0;
    case CardConv::CaseClass:
        return card.number(array, it.index2) != 0 ? 2 : 1;
    }
    return {};
}


// The columns of a table that a kind's items name, found once per table layout.
struct ItemColumns {
    std::weak_ptr<const void> layout;
    const TableMeta *meta = nullptr;
    std::vector<int> fields; // by item; -1 = no such column
    std::vector<int> cells;  // by cell item and row, in the order WriteCells visits them
    int kanri1 = -1, kanri2 = -1;
};

const ItemColumns &ColumnsFor(const CaseRowTable &t, std::span<const CardFieldItem> fields,
                              std::span<const CardGridTextItem> cells) {
    static std::map<std::pair<const void *, const void *>, ItemColumns> known;
    ItemColumns &c = known[{fields.data(), cells.data()}];
    if (c.meta == &t.meta() && !c.layout.expired() && c.fields.size() == fields.size())
        return c;
    c = {};
    c.meta = &t.meta();
    c.layout = t.layout();
    for (const CardFieldItem &it : fields)
        c.fields.push_back(t.column(it.field));
    for (const CardGridTextItem &it : cells)
        for (int row = 1; row <= it.rows; ++row)
            c.cells.push_back(t.column(CardGridTextField(it, row)));
    c.kanri1 = t.column("管理１");
    c.kanri2 = t.column("管理２");
    return c;
}

QVariant At(const CaseRow &row, int col) {
    if (col < 0)
        throw DbError::make(dberr::ItemNotFound);
    return row.values[std::size_t(col)];
}

void ReadCells(const CaseRow &row, const ItemColumns &cols, std::span<const CardGridTextItem> items,
               CardBuffer &card) {
    std::size_t n = 0;
    for (const CardGridTextItem &it : items) {
        const QString &grid = Name(it.grid);
        for (int r = 1; r <= it.rows; ++r, ++n)
            Tolerant([&] {
                const QVariant v = At(row, cols.cells[n]);
                if (!v.isNull())
                    card.setCell(grid, it.col, r, Text(v, it.conv));
            });
    }
}

// The fields a save gives the header or correction row, converted, in the order a record set would be given them.
using RowValues = std::vector<std::pair<int, QVariant>>;
void Put(const CaseRowTable &t, RowValues &out, int col, const QVariant &v) {
    out.emplace_back(col, t.converted(col, v));
}

RowValues FieldsOfCard(const CaseRowTable &t, const ItemColumns &cols, const CaseKey &key,
                       std::span<const CardFieldItem> items, std::span<const CardGridTextItem> cells,
                       const CardBuffer &card, bool ownLayout) {
    RowValues out;
    Put(t, out, cols.kanri1, key.kanri1);
    Put(t, out, cols.kanri2, key.kanri2);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].ownSystemOnly && !ownLayout)
            continue;
        Put(t, out, cols.fields[i], FieldOfCard(items[i], card));
    }
    std::size_t n = 0;
    for (const CardGridTextItem &it : cells) {
        const QString &grid = Name(it.grid);
        for (int row = 1; row <= it.rows; ++row, ++n)
            Put(t, out, cols.cells[n], card.cell(grid, it.col, row));
    }
    return out;
}

// True when the row is stored and holds `value` already (no value: only its key fields are written). A save
// leaves such a row alone.
bool StoredAs(const CaseValueRows &rows, double page, double valueNo, const std::optional<double> &value) {
    const QVariant *stored = rows.valueOf(page, valueNo);
    if (!stored)
        return false;
    if (!value)
        return true;
    const QVariant &v = *stored;
    return !v.isNull() && v.canConvert<double>() && v.toDouble() == *value;
}

// A value row a save writes: page, number → 値, or none for a row of key fields only.
struct ValueWrite {
    int page;
    int number;
    std::optional<double> value;
};

} // namespace

struct CaseCardWrites::Rows {
    // The header or correction row: the stored row edited, or a new one.
    struct FieldRow {
        const char *table;
        std::shared_ptr<const std::vector<CaseRow>> read; // holds `stored`
        const CaseRow *stored;
        RowValues values;
    };
    // The value or code rows that are not stored as they are, in the order given.
    struct ValueRows {
        const char *table;
        CaseValueRows stored;
        std::vector<ValueWrite> writes;
    };
    std::vector<FieldRow> fields;
    std::vector<ValueRows> values;
};

namespace {

using PlannedRows = CaseCardWrites::Rows;

void PlanFieldRow(Database &db, const char *table, const CaseKey &key, std::span<const CardFieldItem> items,
                  std::span<const CardGridTextItem> cells, const CardBuffer &card, bool ownLayout, PlannedRows &out) {
    CaseRowTable t(db, table);
    auto read = t.rowsOf(key);
    const CaseRow *stored = read->empty() ? nullptr : &read->front();
    RowValues values = FieldsOfCard(t, ColumnsFor(t, items, cells), key, items, cells, card, ownLayout);
    if (stored && !t.changes(*stored, values))
        return;
    out.fields.push_back({table, std::move(read), stored, std::move(values)});
}

void PlanValueRows(Database &db, const char *table, const CaseKey &key, const std::vector<ValueWrite> &wanted,
                   PlannedRows &out) {
    CaseRowTable t(db, table);
    CaseValueRows stored(t, key, true);
    std::vector<ValueWrite> writes;
    for (const ValueWrite &w : wanted)
        if (!StoredAs(stored, w.page, w.number, w.value))
            writes.push_back(w);
    if (!writes.empty())
        out.values.push_back({table, std::move(stored), std::move(writes)});
}

void ApplyValueRows(Database &db, const CaseKey &key, const PlannedRows::ValueRows &planned) {
    CaseRowTable t(db, planned.table);
    const CaseValueRows &stored = planned.stored;
    // A stored row is written by its key and pair while the plan's read tells it from every other row; the rows
    // are read whole, for their row ids, only when that does not hold: a pair read more than once, or stored
    // otherwise than it is written (a Null or a text 頁番号, the key in other letters).
    std::shared_ptr<const std::vector<CaseRow>> full = stored.wholeRows;
    std::map<std::pair<double, double>, const CaseRow *> byPair; // of equal pairs, the last read
    auto readWhole = [&] {
        if (!full)
            full = t.rowsOf(key); // as this save has left them so far
        for (const CaseRow &r : *full)
            byPair[{Nz_Num(r.values[std::size_t(stored.page)]), Nz_Num(r.values[std::size_t(stored.number)])}] = &r;
    };
    bool whole = bool(full);
    if (whole)
        readWhole();
    std::map<std::pair<double, double>, CaseRow> written; // rows this save added or changed by row id, as they now stand
    std::map<std::pair<double, double>, QVariant> byKey;  // 値 of the rows this save changed by key
    for (const ValueWrite &w : planned.writes) {
        RowValues values;
        Put(t, values, stored.kanri1, key.kanri1);
        Put(t, values, stored.kanri2, key.kanri2);
        Put(t, values, stored.page, double(w.page));
        Put(t, values, stored.number, double(w.number));
        if (w.value)
            Put(t, values, stored.value, *w.value);
        const std::pair<double, double> at{double(w.page), double(w.number)};
        if (!whole && !written.count(at)) {
            const CaseValueRow *r = stored.find(at.first, at.second);
            if (!r) {
                written[at] = t.insert(values);
                continue;
            }
            if (!r->repeated && w.value) {
                const QVariant &value = values.back().second;
                if (const auto again = byKey.find(at);
                    again != byKey.end() && CaseRowTable::SameStored(value, again->second))
                    continue; // an edit of the row would leave it
                if (t.updateValueOf(key, stored, values[0].second, values[2].second, values[3].second, value)) {
                    byKey[at] = value;
                    continue;
                }
            }
            whole = true;
            readWhole();
        }
        const CaseRow *row = nullptr;
        if (auto it = written.find(at); it != written.end())
            row = &it->second;
        else if (auto found = byPair.find(at); found != byPair.end())
            row = found->second;
        if (row) {
            t.update(*row, values);
            CaseRow now = *row;
            for (const auto &[col, v] : values)
                now.values[std::size_t(col)] = v;
            written[at] = std::move(now);
        } else {
            written[at] = t.insert(values);
        }
    }
}

// Every value row of a card in the order the card visits them: page by page, the inputs in ascending value
// number, then the grid cells row by row.
struct ValueSlot {
    int page;
    int valueNo;
    CardAddress target;
    bool fixed = false; // stored and loaded as `fixedValue`
    double fixedValue = 0;
    bool cell = false;    // a grid cell: a number shown as text
    bool hasValue = true; // a grid column whose row carries no 値
    bool check = false;   // a tick cell: "1" or "0"
    bool loaded = true;   // a tick of a row the load passes over
};

std::vector<ValueSlot> BuildValueSlots(const CardKind &kind) {
    int lastPage = 0;
    for (const CardValueRange &r : kind.values)
        lastPage = std::max(lastPage, r.page);
    for (const CardGridRange &g : kind.grids)
        lastPage = std::max(lastPage, g.page);
    std::vector<ValueSlot> slots;
    for (int page = 0; page <= lastPage; ++page) {
        for (const CardValueRange &r : kind.values) {
            if (r.page != page)
                continue;
            for (int no = r.first; no <= r.last; ++no)
                slots.push_back({page, no, {CardArrayName(r.array), no}, no == r.fixedNumber, r.fixedValue});
        }
        for (const CardGridRange &g : kind.grids) {
            if (g.page != page)
                continue;
            for (int row = g.firstRow; row <= g.lastRow; ++row)
                for (int col = 1; col <= g.cols; ++col) {
                    const unsigned bit = 1u << col;
                    if (g.rowCols && !(g.rowCols & bit))
                        continue;
                    const bool check = (g.checkCols & bit) != 0;
                    slots.push_back({page, g.valueNumber(row, col),
                                     CardAddress::Cell(CardArrayName(g.grid), col, row), false, 0, true,
                                     check || (g.numericCols & bit) != 0, check,
                                     !check || g.checkLoadLastRow == 0 || row <= g.checkLoadLastRow});
                }
        }
    }
    return slots;
}

// The slots are worked out once per kind: the kinds are fixed tables.
const std::vector<ValueSlot> &ValueSlots(const CardKind &kind) {
    struct Known {
        const CardValueRange *values;
        const CardGridRange *grids;
        std::vector<ValueSlot> slots;
    };
    static std::map<const CardKind *, Known> known;
    auto it = known.find(&kind);
    if (it == known.end() || it->second.values != kind.values.data() || it->second.grids != kind.grids.data())
        it = known.insert_or_assign(&kind, Known{kind.values.data(), kind.grids.data(), BuildValueSlots(kind)}).first;
    return it->second.slots;
}

// 値 of a value slot as a save writes it; nothing for a grid column whose rows carry no value.
std::optional<double> SlotValue(const ValueSlot &v, const CardBuffer &card) {
    if (v.fixed)
        return v.fixedValue;
    static const QVariant cleared;
    const QVariant *held = card.valueAt(v.target);
    const QVariant &value = held ? *held : cleared;
    if (v.check)
        return value.toString() == QLatin1String("1") ? 1 : 0;
    if (v.cell)
        return v.hasValue ? std::optional<double>(CellNumber(value.toString())) : std::nullopt;
    return value.toDouble();
}

} // namespace

std::optional<QVariant> CardFieldValue(const CardKind &kind, const CardBuffer &card, const QString &field) {
    for (std::span<const CardFieldItem> items : {kind.header, kind.correction})
        for (const CardFieldItem &it : items)
            if (field == QString::fromUtf8(it.field))
                return FieldOfCard(it, card);
    return std::nullopt;
}

std::optional<double> CardValueRow(const CardKind &kind, const CardBuffer &card, int page, int valueNo) {
    for (const ValueSlot &v : ValueSlots(kind))
        if (v.page == page && v.valueNo == valueNo)
            return SlotValue(v, card);
    return std::nullopt;
}

namespace {

// A number too long for CellNumber's buffer, read by the pattern itself.
double LongCellNumber(const QString &text) {
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    QString s = text;
    s.remove(QLatin1Char(' '));
    const auto m = re.match(s);
    const double value = m.hasMatch() ? m.captured(0).toDouble() : 0.0;
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

double CellNumber(const QString &text) {
    // The number at the start, blanks left out wherever they are: [+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?
    char buf[64];
    int n = 0;
    qsizetype i = 0;
    const qsizetype size = text.size();
    auto peek = [&]() -> char16_t {
        while (i < size && text[i] == QLatin1Char(' '))
            ++i;
        return i < size ? text[i].unicode() : 0;
    };
    auto digit = [](char16_t c) { return c >= '0' && c <= '9'; };
    auto take = [&] { buf[n++] = char(text[i++].unicode()); };
    auto digits = [&] {
        int count = 0;
        while (n < 60 && digit(peek())) {
            take();
            ++count;
        }
        return count;
    };
    if (peek() == '+' || peek() == '-')
        take();
    const int whole = digits();
    if (peek() == '.' && whole > 0) {
        take();
        digits();
    } else if (peek() == '.') {
        take();
        if (digits() == 0)
            return 0.0;
    } else if (whole == 0) {
        return 0.0;
    }
    auto tooLong = [&] { return n >= 60 || (i < size && digit(peek())); };
    if (tooLong())
        return LongCellNumber(text);
    if (peek() == 'e' || peek() == 'E') {
        const int mark = n;
        const qsizetype at = i;
        take();
        if (peek() == '+' || peek() == '-')
            take();
        if (digits() == 0) {
            n = mark;
            i = at;
        } else if (tooLong()) {
            return LongCellNumber(text);
        }
    }
    const double value = QByteArray::fromRawData(buf, n).toDouble();
    // A text beyond the range of a number ("1e400") is no number, like any other text that is not one.
    return std::isfinite(value) ? value : 0.0;
}

QString CellText(double value) {
    if (value == 0)
        return QString();
    // A whole number below 15 digits reads the same either way; the integer form skips the shortest-digits search.
    if (std::abs(value) < 1e15 && value == std::trunc(value))
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

CaseStep StepCaseKey(Recordset &header, const CaseKey &current, int direction) {
    CaseStep step{current, {}, false};
    const bool found = SeekKey(header, current);
    if (header.IsEOF() && !found) {
        // The engine leaves a failed seek at end of file; in a table without cases that is all there is.
        header.MoveFirst();
        if (header.IsEOF()) {
            step.empty = true;
            step.message = QStringLiteral("対象データが存在しません。");
            return step;
        }
    }
    if (direction == 1) {
        if (found) {
            header.MovePrevious();
            if (header.IsBOF())
                step.message = QStringLiteral("最初のデータです。");
            else
                step.key = KeyOfRow(header);
        } else {
            header.MoveFirst();
            step.key = KeyOfRow(header);
        }
    } else if (direction == 2) {
        if (found) {
            header.MoveNext();
            if (header.IsEOF())
                step.message = QStringLiteral("最後のデータです。");
            else
                step.key = KeyOfRow(header);
        } else {
            if (current.IsEmpty())
                header.MoveFirst();
            else
                header.MoveLast();
            step.key = KeyOfRow(header);
        }
    }
    return step;
}

CaseStep StepCaseKey(Database &db, const CardKind &kind, const CaseKey &current, int direction) {
    if (direction == 2) {
        // The step forward from a stored case asks the file for the next key alone.
        CaseRowTable t(db, kind.headerTable);
        if (const CaseRow *row = t.firstOf(current)) {
            const IndexMeta *ix = t.meta().index(kIdx1);
            if (ix && ix->columns == std::vector<int>{t.column("管理１"), t.column("管理２")})
                if (const auto keys = t.keysAfter(*row, kIdx1)) {
                    CaseStep step{current, {}, false};
                    if (keys->empty())
                        step.message = QStringLiteral("最後のデータです。");
                    else
                        step.key = {Nz_Str((*keys)[0]), Nz_Num((*keys)[1])};
                    return step;
                }
        }
    }
    Recordset header = db.OpenRecordset(QString::fromUtf8(kind.headerTable), RecordsetType::Table);
    return StepCaseKey(header, current, direction);
}

bool CaseExists(Database &db, const CardKind &kind, const CaseKey &key) {
    CaseRowTable t(db, kind.headerTable);
    return t.firstOf(key) != nullptr;
}

namespace {

// Reads the header or correction row of the case into the card; false when the case has none.
bool ReadFieldRow(Database &db, const char *table, const CaseKey &key, std::span<const CardFieldItem> items,
                  std::span<const CardGridTextItem> cells, CardBuffer &card, bool ownLayout,
                  const char *keyTextArray) {
    CaseRowTable t(db, table);
    const CaseRow *row = t.firstOf(key);
    if (!row)
        return false;
    const ItemColumns &cols = ColumnsFor(t, items, cells);
    if (keyTextArray)
        Tolerant([&] { card.setText(Name(keyTextArray), 0, RTrimBlanks(Nz_Str(At(*row, cols.kanri1)))); });
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].ownSystemOnly && !ownLayout)
            continue;
        Tolerant([&] { ReadField(items[i], At(*row, cols.fields[i]), card); });
    }
    ReadCells(*row, cols, cells, card);
    return true;
}

} // namespace

void ReadCaseCard(Database &db, const CardKind &kind, const CaseKey &key, CardBuffer &card, bool ownLayout) {
    if (kind.clear)
        kind.clear(card);
    else
        card.clear();
    card.setText(Name(kind.keyTextArray), 0, key.kanri1);
    card.setNumber(Name(kind.keyNumberArray), 0, key.kanri2);

    bool headerFound = false;
    Tolerant([&] {
        headerFound = ReadFieldRow(db, kind.headerTable, key, kind.header, kind.headerCells, card, ownLayout,
                                   kind.keyTextArray);
    });
    // Every correction item is read; the save leaves out those only this system keeps when it should.
    if (kind.correctionTable)
        Tolerant([&] {
            ReadFieldRow(db, kind.correctionTable, key, kind.correction, kind.correctionCells, card, true, nullptr);
        });

    // The value and code rows of the case, one query each (a seek per row would be most of a load).
    Tolerant([&] {
        CaseRowTable t(db, kind.valuesTable);
        const CaseValueRows stored(t, key);
        for (const ValueSlot &v : ValueSlots(kind)) {
            if (!v.hasValue || !v.loaded)
                continue;
            const QVariant *value = stored.valueOf(v.page, v.valueNo);
            if (!value)
                continue;
            const double n = v.fixed ? v.fixedValue : Nz_Num(*value);
            if (v.check)
                card.set(v.target, n == 1 ? QStringLiteral("1") : QStringLiteral("0"));
            else if (v.cell)
                card.set(v.target, CellText(n));
            else
                card.set(v.target, n);
        }
    });

    Tolerant([&] {
        CaseRowTable t(db, kind.codesTable);
        const CaseValueRows codes(t, key);
        for (const CardCodeRange &r : kind.codes)
            for (int no = r.first; no <= r.last; ++no)
                if (const auto value = codes.valueOf(r.page, no))
                    card.setCode(no, r.page, Nz_Num(*value));
    });

    if (headerFound && kind.afterRead)
        Tolerant([&] { kind.afterRead(db, key, card); });
}

CaseCardWrites PlanCaseCard(Database &db, const CardKind &kind, const CaseKey &key, const CardBuffer &card,
                            bool ownLayout) {
    auto rows = std::make_shared<PlannedRows>();
    PlanFieldRow(db, kind.headerTable, key, kind.header, kind.headerCells, card, ownLayout, *rows);
    if (kind.correctionTable)
        PlanFieldRow(db, kind.correctionTable, key, kind.correction, kind.correctionCells, card, ownLayout, *rows);
    {
        std::vector<ValueWrite> wanted;
        for (const ValueSlot &v : ValueSlots(kind))
            wanted.push_back({v.page, v.valueNo, SlotValue(v, card)});
        PlanValueRows(db, kind.valuesTable, key, wanted, *rows);
    }
    {
        std::vector<ValueWrite> wanted;
        for (const CardCodeRange &r : kind.codes)
            for (int no = r.writeFirst >= 0 ? r.writeFirst : r.first; no <= r.last; ++no)
                wanted.push_back({r.page, no, card.code(no, r.page)});
        PlanValueRows(db, kind.codesTable, key, wanted, *rows);
    }
    if (rows->fields.empty() && rows->values.empty())
        return {};
    return {std::move(rows)};
}

void ApplyCaseCard(Database &db, const CaseKey &key, const CaseCardWrites &writes) {
    if (writes.empty())
        return;
    for (const PlannedRows::FieldRow &f : writes.rows->fields) {
        CaseRowTable t(db, f.table);
        if (f.stored)
            t.update(*f.stored, f.values);
        else
            t.insert(f.values);
    }
    for (const PlannedRows::ValueRows &v : writes.rows->values)
        ApplyValueRows(db, key, v);
}

CaseSaveResult SaveCaseCard(const QString &path, const CardKind &kind, const CaseKey &key, const CardBuffer &card,
                            bool ownLayout, const std::function<bool(Database &)> &mayWrite) {
    if (!FileExists(path))
        return CaseSaveResult::NoFile;
    LotTransaction tx;
    // Read first: a card that matches its stored case begins no transaction and commits nothing.
    Database *db = tx.OpenToRead(path);
    if (!db)
        return CaseSaveResult::NoFile;
    if (mayWrite && !mayWrite(*db))
        return CaseSaveResult::Skipped;
    const CaseCardWrites writes = PlanCaseCard(*db, kind, key, card, ownLayout);
    if (!writes.empty()) {
        tx.Open(path);
        ApplyCaseCard(*db, key, writes);
    }
    return tx.Commit() ? CaseSaveResult::Saved : CaseSaveResult::NoFile;
}

QString CardGridTextField(const CardGridTextItem &it, int row) {
    return QString::fromUtf8(it.prefix) + FullWidthNumber(row);
}

} // namespace doza

#include "cases/CaseCardStore.h"

#include <QRegularExpression>
#include <cmath>
#include <map>
#include <optional>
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
    const QString array = QString::fromUtf8(it.array);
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
    const QString array = QString::fromUtf8(it.array);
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

QString CellField(const CardGridTextItem &it, int row) {
    return QString::fromUtf8(it.prefix) + FullWidthNumber(row);
}

void ReadCells(Recordset &rs, std::span<const CardGridTextItem> items, CardBuffer &card) {
    for (const CardGridTextItem &it : items) {
        const QString grid = QString::fromUtf8(it.grid);
        for (int row = 1; row <= it.rows; ++row)
            Tolerant([&] {
                const QVariant v = rs.Value(CellField(it, row));
                if (!v.isNull())
                    card.setCell(grid, it.col, row, Text(v, it.conv));
            });
    }
}

void WriteCells(Recordset &rs, std::span<const CardGridTextItem> items, const CardBuffer &card) {
    for (const CardGridTextItem &it : items)
        for (int row = 1; row <= it.rows; ++row)
            rs.SetValue(CellField(it, row), card.cell(QString::fromUtf8(it.grid), it.col, row));
}

// The stored 値 of every row of the case in a value or code table, by (頁番号, 値番号). A save leaves a row whose
// value would not change alone without seeking it: one seek per row is most of the time an unchanged card's
// save takes.
using StoredRows = std::map<std::pair<double, double>, QVariant>;
StoredRows StoredValueRows(Database &db, const char *table, const CaseKey &key) {
    StoredRows rows;
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 頁番号, 値番号, 値 FROM ") + QString::fromUtf8(table) +
                                        QStringLiteral(" WHERE 管理１ = ? AND 管理２ = ?"),
                                    RecordsetType::Snapshot, {key.kanri1, key.kanri2});
    for (; !rs.IsEOF(); rs.MoveNext())
        rows[{Nz_Num(rs.Value(0)), Nz_Num(rs.Value(1))}] = rs.Value(2);
    return rows;
}

// True when the row is stored and holds `value` already (no value: only its key fields are written).
bool StoredAs(const StoredRows &rows, double page, double valueNo, const std::optional<double> &value) {
    const auto it = rows.find({page, valueNo});
    if (it == rows.end())
        return false;
    if (!value)
        return true;
    return !it->second.isNull() && it->second.canConvert<double>() && it->second.toDouble() == *value;
}

// Seeks a value row, positioned to add or edit it; the key fields are written.
void OpenValueRow(Recordset &rs, const CaseKey &key, int page, int valueNo) {
    rs.Seek(QStringLiteral("="), {key.kanri1, key.kanri2, double(page), double(valueNo)});
    if (rs.NoMatch())
        rs.AddNew();
    else
        rs.Edit();
    rs.SetValue(QStringLiteral("管理１"), key.kanri1);
    rs.SetValue(QStringLiteral("管理２"), key.kanri2);
    rs.SetValue(QStringLiteral("頁番号"), double(page));
    rs.SetValue(QStringLiteral("値番号"), double(valueNo));
}

void WriteRowFields(Recordset &rs, const CaseKey &key, std::span<const CardFieldItem> items, const CardBuffer &card,
                    bool ownLayout) {
    rs.SetValue(QStringLiteral("管理１"), key.kanri1);
    rs.SetValue(QStringLiteral("管理２"), key.kanri2);
    for (const CardFieldItem &it : items) {
        if (it.ownSystemOnly && !ownLayout)
            continue;
        rs.SetValue(QString::fromUtf8(it.field), FieldOfCard(it, card));
    }
}

void SeekForWrite(Recordset &rs, const CaseKey &key) {
    if (SeekKey(rs, key))
        rs.Edit();
    else
        rs.AddNew();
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

std::vector<ValueSlot> ValueSlots(const CardKind &kind) {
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
                slots.push_back({page, no, {QString::fromUtf8(r.array), no}, no == r.fixedNumber, r.fixedValue});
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
                                     CardAddress::Cell(QString::fromUtf8(g.grid), col, row), false, 0, true,
                                     check || (g.numericCols & bit) != 0, check,
                                     !check || g.checkLoadLastRow == 0 || row <= g.checkLoadLastRow});
                }
        }
    }
    return slots;
}

// 値 of a value slot as a save writes it; nothing for a grid column whose rows carry no value.
std::optional<double> SlotValue(const ValueSlot &v, const CardBuffer &card) {
    if (v.fixed)
        return v.fixedValue;
    if (v.check)
        return card.value(v.target).toString() == QLatin1String("1") ? 1 : 0;
    if (v.cell)
        return v.hasValue ? std::optional<double>(CellNumber(card.value(v.target).toString())) : std::nullopt;
    return card.value(v.target).toDouble();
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

double CellNumber(const QString &text) {
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    QString s = text;
    s.remove(QLatin1Char(' '));
    const auto m = re.match(s);
    const double value = m.hasMatch() ? m.captured(0).toDouble() : 0.0;
    // A text beyond the range of a number ("1e400") is no number, like any other text that is not one.
    return std::isfinite(value) ? value : 0.0;
}

QString CellText(double value) {
    return value == 0 ? QString() : QString::number(value, 'g', 15);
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

bool CaseExists(Database &db, const CardKind &kind, const CaseKey &key) {
    Recordset rs = db.OpenRecordset(QString::fromUtf8(kind.headerTable), RecordsetType::Table);
    return SeekKey(rs, key);
}

void ReadCaseCard(Database &db, const CardKind &kind, const CaseKey &key, CardBuffer &card, bool ownLayout) {
    if (kind.clear)
        kind.clear(card);
    else
        card.clear();
    card.setText(QString::fromUtf8(kind.keyTextArray), 0, key.kanri1);
    card.setNumber(QString::fromUtf8(kind.keyNumberArray), 0, key.kanri2);

    Recordset rs;
    auto openOn = [&](const char *table) {
        rs = Recordset();
        rs = db.OpenRecordset(QString::fromUtf8(table), RecordsetType::Table);
        rs.SetIndex(kIdx1);
    };

    bool headerFound = false;
    Tolerant([&] {
        openOn(kind.headerTable);
        headerFound = SeekKey(rs, key);
    });
    if (headerFound) {
        Tolerant([&] { card.setText(QString::fromUtf8(kind.keyTextArray), 0, RTrimBlanks(Nz_Str(rs.Value("管理１")))); });
        for (const CardFieldItem &it : kind.header) {
            if (it.ownSystemOnly && !ownLayout)
                continue;
            Tolerant([&] { ReadField(it, rs.Value(QString::fromUtf8(it.field)), card); });
        }
        ReadCells(rs, kind.headerCells, card);
    }

    bool correctionFound = false;
    if (kind.correctionTable)
        Tolerant([&] {
            openOn(kind.correctionTable);
            correctionFound = SeekKey(rs, key);
        });
    if (correctionFound) {
        for (const CardFieldItem &it : kind.correction)
            Tolerant([&] { ReadField(it, rs.Value(QString::fromUtf8(it.field)), card); });
        ReadCells(rs, kind.correctionCells, card);
    }

    // The value and code rows of the case, one query each (a seek per row would be most of a load).
    std::optional<StoredRows> values;
    Tolerant([&] { values = StoredValueRows(db, kind.valuesTable, key); });
    if (values) {
        for (const ValueSlot &v : ValueSlots(kind)) {
            if (!v.hasValue || !v.loaded)
                continue;
            const auto row = values->find({double(v.page), double(v.valueNo)});
            if (row == values->end())
                continue;
            const double n = v.fixed ? v.fixedValue : Nz_Num(row->second);
            if (v.check)
                card.set(v.target, n == 1 ? QStringLiteral("1") : QStringLiteral("0"));
            else if (v.cell)
                card.set(v.target, CellText(n));
            else
                card.set(v.target, n);
        }
    }

    std::optional<StoredRows> codes;
    Tolerant([&] { codes = StoredValueRows(db, kind.codesTable, key); });
    if (codes) {
        for (const CardCodeRange &r : kind.codes)
            for (int no = r.first; no <= r.last; ++no)
                if (const auto row = codes->find({double(r.page), double(no)}); row != codes->end())
                    card.setCode(no, r.page, Nz_Num(row->second));
    }

    if (headerFound && kind.afterRead)
        Tolerant([&] { kind.afterRead(db, key, card); });
}

void WriteCaseCard(Database &db, const CardKind &kind, const CaseKey &key, const CardBuffer &card, bool ownLayout) {
    {
        Recordset rs = db.OpenRecordset(QString::fromUtf8(kind.headerTable), RecordsetType::Table);
        SeekForWrite(rs, key);
        WriteRowFields(rs, key, kind.header, card, ownLayout);
        WriteCells(rs, kind.headerCells, card);
        rs.Update();
    }
    if (kind.correctionTable) {
        Recordset rs = db.OpenRecordset(QString::fromUtf8(kind.correctionTable), RecordsetType::Table);
        SeekForWrite(rs, key);
        WriteRowFields(rs, key, kind.correction, card, ownLayout);
        WriteCells(rs, kind.correctionCells, card);
        rs.Update();
    }
    {
        const StoredRows stored = StoredValueRows(db, kind.valuesTable, key);
        Recordset rs = db.OpenRecordset(QString::fromUtf8(kind.valuesTable), RecordsetType::Table);
        rs.SetIndex(kIdx1);
        for (const ValueSlot &v : ValueSlots(kind)) {
            const std::optional<double> value = SlotValue(v, card);
            if (StoredAs(stored, v.page, v.valueNo, value))
                continue;
            OpenValueRow(rs, key, v.page, v.valueNo);
            if (value)
                rs.SetValue(QStringLiteral("値"), *value);
            rs.Update();
        }
    }
    {
        const StoredRows stored = StoredValueRows(db, kind.codesTable, key);
        Recordset rs = db.OpenRecordset(QString::fromUtf8(kind.codesTable), RecordsetType::Table);
        rs.SetIndex(kIdx1);
        for (const CardCodeRange &r : kind.codes)
            for (int no = r.writeFirst >= 0 ? r.writeFirst : r.first; no <= r.last; ++no) {
                const double code = card.code(no, r.page);
                if (StoredAs(stored, r.page, no, code))
                    continue;
                OpenValueRow(rs, key, r.page, no);
                rs.SetValue(QStringLiteral("値"), code);
                rs.Update();
            }
    }
}

CaseSaveResult SaveCaseCard(const QString &path, const CardKind &kind, const CaseKey &key, const CardBuffer &card,
                            bool ownLayout, const std::function<bool(Database &)> &mayWrite) {
    if (!FileExists(path))
        return CaseSaveResult::NoFile;
    LotTransaction tx;
    Database *db = tx.Open(path);
    if (!db)
        return CaseSaveResult::NoFile;
    if (mayWrite && !mayWrite(*db))
        return CaseSaveResult::Skipped;
    WriteCaseCard(*db, kind, key, card, ownLayout);
    return tx.Commit() ? CaseSaveResult::Saved : CaseSaveResult::NoFile;
}

} // namespace doza

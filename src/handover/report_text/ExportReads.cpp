#include "handover/report_text/ExportReads.h"

#include <QHash>
#include <array>

#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "exchange/report/ReportTextRecord.h"
#include "platform/db/ForwardRows.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbVariant.h"

namespace doza {

Database *ExportSources::Open(const QString &file) {
    const QString path = file.contains(u'/') ? file : LotFilePath(file);
    if (!FileExists(path))
        return nullptr;
    return scope_.OpenToRead(path);
}

ExportRow::ExportRow(Database *db, const QString &table, const LotKey &key) {
    if (!db || key.IsEmpty())
        return;
    rs_ = db->OpenRecordset(table, RecordsetType::Table);
    found_ = SeekLot(rs_, key);
}

ExportRow::ExportRow(Database *db, const QString &table, const QVariantList &keys) {
    if (!db)
        return;
    rs_ = db->OpenRecordset(table, RecordsetType::Table);
    rs_.SetIndex(QStringLiteral("IDX1"));
    rs_.Seek(QStringLiteral("="), keys);
    found_ = !rs_.NoMatch();
}

QVariant ExportRow::Value(const QString &field) {
    if (!rs_.IsOpen())
        return QVariant();
    return FieldValueNz(rs_, field);
}

QString ExportRow::Text(const QString &field) {
    return Nz_Str(Value(field));
}

double ExportRow::Number(const QString &field) {
    return Nz_Num(Value(field));
}

CaseValueTable::CaseValueTable(Database *db, const QString &table) {
    if (!db)
        return;
    rs_ = db->OpenRecordset(table, RecordsetType::Table);
    rs_.SetIndex(QStringLiteral("IDX1"));
}

QVariant CaseValue(CaseValueTable &table, const QString &kanri1, double kanri2, double page, double valueNo) {
    Recordset &rs = table.Rows();
    if (!rs.IsOpen())
        return 0.0;
    rs.Seek(QStringLiteral("="), QVariantList{kanri1, kanri2, page, valueNo});
    // At no row FieldValueNz gives the empty value of 値's type.
    return FieldValueNz(rs, QStringLiteral("値"));
}

QVariant TextIfFilled(const QVariant &code, const QString &text) {
    return text.isEmpty() ? QVariant(QString()) : code;
}

CaseCardTables::CaseCardTables(Database *db, const QString &header, const QString &fix, const QString &numbers,
                               const QString &codes) {
    if (!db)
        return;
    header_ = db->OpenRecordset(header, RecordsetType::Table);
    header_.SetIndex(QStringLiteral("IDX1"));
    if (!fix.isEmpty()) {
        fix_ = db->OpenRecordset(fix, RecordsetType::Table);
        fix_.SetIndex(QStringLiteral("IDX1"));
    }
    numbers_ = CaseValueTable(db, numbers);
    codes_ = CaseValueTable(db, codes);
}

bool CaseCardTables::Seek(const QString &kanri1, double kanri2) {
    if (!header_.IsOpen())
        return false;
    kanri1_ = kanri1;
    kanri2_ = kanri2;
    const QVariantList key{kanri1, kanri2};
    if (fix_.IsOpen())
        fix_.Seek(QStringLiteral("="), key);
    header_.Seek(QStringLiteral("="), key);
    return !header_.NoMatch();
}

QVariant CaseCardTables::HeaderValue(const QString &field) {
    return header_.IsOpen() ? FieldValueNz(header_, field) : QVariant();
}

QVariant CaseCardTables::Value(CaseSource source, const QString &field, double page, double valueNo) {
    switch (source) {
    case CaseSource::Header:
        return HeaderValue(field);
    case CaseSource::Fix:
        return fix_.IsOpen() ? FieldValueNz(fix_, field) : QVariant();
    case CaseSource::Number:
        return CaseValue(numbers_, kanri1_, kanri2_, page, valueNo);
    case CaseSource::Code:
        return CaseValue(codes_, kanri1_, kanri2_, page, valueNo);
    case CaseSource::CodeIfFilled:
        return TextIfFilled(CaseValue(codes_, kanri1_, kanri2_, page, valueNo), Nz_Str(HeaderValue(field)));
    }
    return QVariant();
}

QVariant ForwardValueNz(const ForwardRows &rows, int ordinal) {
    if (const std::optional<QString> t = rows.Text(ordinal))
        return *t;
    if (const std::optional<double> n = rows.Number(ordinal))
        return *n;
    return Nz_Num(rows.Value(ordinal));
}

std::vector<GridBreakdownRow> ReadGridBreakdown(Database &db, const LotKey &key, int column, int lastRow) {
    // The number cell belongs to the same grid (№) and row of the next column.
    static const QString sql =
        U("SELECT t.行, t.値, n.値 FROM サブテーブル２ AS t LEFT JOIN サブテーブル AS n ON "
          "n.市区町村№ = t.市区町村№ AND n.市区町村 = t.市区町村 AND n.標準宅地番号 = t.標準宅地番号 AND "
          "n.標準宅地番号１ = t.標準宅地番号１ AND n.標準宅地番号２ = t.標準宅地番号２ AND n.№ = t.№ AND "
          "n.列 = t.列 + 1 AND n.行 = t.行 WHERE t.市区町村№ = ? AND t.市区町村 = ? AND t.標準宅地番号 = ? AND "
          "t.標準宅地番号１ = ? AND t.標準宅地番号２ = ? AND t.列 = ? ORDER BY t.行");
    QVariantList params = key.Values();
    params << column;
    std::vector<GridBreakdownRow> rows;
    ForwardRows cells(db, sql, params);
    while (cells.Next()) {
        const int row = int(Nz_Num(ForwardValueNz(cells, 0)));
        if (row > lastRow)
            break;
        rows.push_back({row, Nz_Str(ForwardValueNz(cells, 1)), Nz_Num(ForwardValueNz(cells, 2))});
    }
    return rows;
}

const QString &GridBreakdownName(const QString &prefix, int part, int row) {
    using Names = std::vector<std::array<QString, 3>>;
    static QHash<QString, Names> cache;
    Names &names = cache[prefix];
    if (names.size() <= size_t(row)) {
        static const char16_t *const parts[] = {u"－地域格差内訳行", u"－地域格差内訳内容", u"－地域格差内訳格差"};
        for (size_t r = names.size(); r <= size_t(row); ++r) {
            std::array<QString, 3> n;
            for (int p = 0; p < 3; ++p)
                n[size_t(p)] = prefix + QString::fromUtf16(parts[p]) + QString::number(r);
            names.push_back(std::move(n));
        }
    }
    return names[size_t(row)][size_t(part)];
}

void PutGridBreakdown(ClsTVovovFmt2024 &rec, const QString &prefix, const std::vector<GridBreakdownRow> &rows) {
    for (const GridBreakdownRow &r : rows) {
        if (r.row < 1)
            continue; // no column carries a row 0
        rec.SetCOLDATA(GridBreakdownName(prefix, 0, r.row), double(r.row));
        rec.SetCOLDATA(GridBreakdownName(prefix, 1, r.row), r.text);
        rec.SetCOLDATA(GridBreakdownName(prefix, 2, r.row), r.number);
    }
}

} // namespace doza

// The list's call-ups that do not read an extraction sheet: by management number (with the duplicate
// listings), the cases the lots have adopted, and the cases of an invalid land type.
#include "cases/datalist/LandTypeListing.h"
#include "cases/datalist/ListRows.h"
#include "cases/datalist/ListSearch.h"
#include "cases/datalist/ListSheets.h"

#include <QSet>

#include "cases/DevelopmentCard.h"
#include "cases/DirectCard.h"
#include "cases/IndirectCard.h"
#include "cases/points/PointCard.h"
#include "cases/search/CaseReader.h"
#include "cases/search/CaseStream.h"
#include "cases/select/AdoptedCases.h"
#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "common/LandType.h"
#include "common/Paths.h"
#include "common/ReportingErrors.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza::datalist {

ListSearchHooks &listSearchHooks() {
    static ListSearchHooks hooks;
    return hooks;
}

namespace {

bool IsKind(const DataListState &state, const char *code) {
    return state.kind && qstrcmp(state.kind->code, code) == 0;
}

// One value of a case's second value table as a column of a written-out stored query.
struct QueryValue {
    const char16_t *name;
    int page, index;
};

// A stored query written out: the header fields (and `extra` columns), then one joined value row per value.
QString StoredQuery(const QString &h, const QString &v, std::initializer_list<const char16_t *> fields,
                    std::initializer_list<QueryValue> values, const QString &extra = {}) {
    QStringList cols{QStringLiteral("H.管理１ AS 管理１"), QStringLiteral("H.管理２ AS 管理２")};
    for (const char16_t *f : fields)
        cols << QStringLiteral("H.[%1] AS [%1]").arg(QString::fromUtf16(f));
    if (!extra.isEmpty())
        cols << extra;
    QString from = QStringLiteral("[%1] AS H").arg(h);
    int n = 0;
    for (const QueryValue &x : values) {
        const QString a = QStringLiteral("V%1").arg(++n);
        cols << QStringLiteral("%1.値 AS [%2]").arg(a, QString::fromUtf16(x.name));
        from += QStringLiteral(" INNER JOIN [%1] AS %2 ON %2.管理１ = H.管理１ AND %2.管理２ = H.管理２ AND "
                               "%2.頁番号 = %3 AND %2.値番号 = %4")
                    .arg(v, a)
                    .arg(x.page)
                    .arg(x.index);
    }
    return QStringLiteral("(SELECT ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + from +
           QLatin1Char(')');
}

// The rows of `source` whose combination of `group` occurs more than once (Nulls count as equal, as in the
// grouping), with the columns `group` + 管理１, 管理２, ordered by `order`.
QString DuplicateRows(const QString &source, const QStringList &group, const QStringList &order) {
    QStringList cols, on, sort;
    for (const QString &c : group) {
        cols << QStringLiteral("Q.[%1] AS [%1]").arg(c);
        on << QStringLiteral("Q.[%1] IS D.[%1]").arg(c);
    }
    cols << QStringLiteral("Q.管理１ AS 管理１") << QStringLiteral("Q.管理２ AS 管理２");
    for (const QString &c : order)
        sort << QStringLiteral("Q.[%1]").arg(c);
    QStringList g;
    for (const QString &c : group)
        g << QStringLiteral("[%1]").arg(c);
    return QStringLiteral("SELECT %1 FROM %2 AS Q INNER JOIN (SELECT %3 FROM %2 AS G GROUP BY %3 HAVING Count(*) > 1) "
                          "AS D ON %4 ORDER BY %5")
        .arg(cols.join(QStringLiteral(", ")), source, g.join(QStringLiteral(", ")), on.join(QStringLiteral(" AND ")),
             sort.join(QStringLiteral(", ")));
}

// Q_取引宅地クエリ3.
QString TransactionQuery3(const DataListState &s) {
    return StoredQuery(
        s.header, s.values, {u"所在地番", u"地番", u"取引和暦"},
        {{u"取引価格", 1, 13}, {u"公簿", 1, 8}, {u"実測", 1, 9}, {u"年", 1, 24}, {u"月", 1, 25}, {u"日", 1, 26}},
        QStringLiteral("H.所在地番 & H.地番 AS AF_所在地番"));
}

// Q_間接法クエリ.
QString IndirectQuery(const DataListState &s) {
    return StoredQuery(
        s.header, s.values, {u"所在地番", u"建築和暦"},
        {{u"土地収益価格", 7, 9}, {u"建築面積", 1, 10}, {u"延床面積", 1, 11}, {u"年", 1, 8}, {u"月", 1, 9}});
}

QStringList Keyed(QStringList cols) {
    return cols << QStringLiteral("管理１") << QStringLiteral("管理２");
}

// The report-loading filter of a case kind: each given key as (管理１ = ? AND 管理２ = ?), matched whole; a key
// with neither part is no key.
QString KeyFilter(const std::vector<ListRowKey> &keys, const QString &h, QVariantList &params) {
    QStringList any;
    for (const ListRowKey &k : keys) {
        if (k.text.isEmpty() && k.n1 == 0)
            continue;
        any << QStringLiteral("([%1].管理１ = ? AND [%1].管理２ = ?)").arg(h);
        params << k.text << k.n1;
    }
    return any.join(QStringLiteral(" OR "));
}

// The point on the point card, all four key parts matched (a sub-number of 0 is not its sibling's 1).
QString PointFilter(const ListRowKey &k, const QString &h, QVariantList &params) {
    if (k.IsEmpty())
        return {};
    params << k.cityNo << k.text << k.n1 << k.n2;
    return QStringLiteral("[%1].番号№ = ? AND [%1].番号 = ? AND [%1].番号１ = ? AND [%1].番号２ = ?").arg(h);
}

struct CallUpQuery {
    QString sql;
    QVariantList params;
};

CallUpQuery CallUpStatement(const DataListState &state, const QString &kanriName, bool loadReport) {
    const QString &h = state.header;
    const bool point = state.kind->point;
    CallUpQuery q;
    QString filter;
    if (loadReport) {
        const std::vector<ListRowKey> keys = ReportShownKeys(state);
        filter =
            point ? (keys.empty() ? QString() : PointFilter(keys.front(), h, q.params)) : KeyFilter(keys, h, q.params);
    } else if (!kanriName.isEmpty()) {
        filter = QStringLiteral("[%1].[%2] = ?").arg(h, point ? QStringLiteral("番号") : QStringLiteral("管理１"));
        q.params << kanriName;
    }
    q.sql = point ? QStringLiteral("SELECT [%1].* FROM [%1]").arg(h)
                  : QStringLiteral("SELECT [%1].管理１, [%1].管理２ FROM [%1]").arg(h);
    if (!filter.isEmpty())
        q.sql += QStringLiteral(" WHERE ") + filter;
    q.sql += point ? QStringLiteral(" ORDER BY [%1].番号№, [%1].番号, [%1].番号１, [%1].番号２").arg(h)
                   : QStringLiteral(" ORDER BY [%1].管理１, [%1].管理２").arg(h);
    return q;
}

ListRowKey RowKeyOf(const Recordset &rs, bool point) {
    if (point)
        return {Nz_Str(rs.Value(QStringLiteral("番号"))), Nz_Num(rs.Value(QStringLiteral("番号１"))),
                Nz_Num(rs.Value(QStringLiteral("番号２"))), Nz_Num(rs.Value(QStringLiteral("番号№")))};
    return {Nz_Str(rs.Value(QStringLiteral("管理１"))), Nz_Num(rs.Value(QStringLiteral("管理２")))};
}

void SortByKeys(GridModel &sheet, bool point) {
    std::vector<GridSortKey> keys{{2, kSortAscending}, {3, kSortAscending}};
    if (point)
        keys.push_back({4, kSortAscending});
    sheet.Sort(GridBlock(1, 1, sheet.MaxCols(), sheet.MaxRows()), kSortByRow, keys);
}

QString LandTypeCode(const QVariant &value) {
    return value.isNull() || !value.isValid() ? QString() : CStr(Nz_Num(value));
}

// The land-type code slot of page 1 in the third value table; 0 for a kind without one.
int LandTypeCodeIndex(const DataListState &state) {
    if (!state.kind)
        return 0;
    const QString code = QString::fromUtf8(state.kind->code);
    return code == u"T01" ? 11 : code == u"S02" ? 10 : code == u"S05" ? 12 : code == u"T02" || code == u"Z01" ? 8 : 0;
}

} // namespace

std::vector<ListRowKey> ReportShownKeys(const DataListState &state) {
    if (!state.kind)
        return {};
    const auto one = [](const CaseKey &k) {
        return k.kanri1.isEmpty() && k.kanri2 == 0 ? std::vector<ListRowKey>{} : std::vector{ToListKey(k)};
    };
    if (state.kind->point) {
        const ListRowKey k = ToListKey(pointMasterCard().current);
        return k.IsEmpty() ? std::vector<ListRowKey>{} : std::vector{k};
    }
    if (IsKind(state, "S01"))
        return one(directCardSession().current);
    if (IsKind(state, "S02"))
        return one(indirectCardSession().current);
    if (IsKind(state, "Z01"))
        return one(developmentCardSession().current);
    if ((IsKind(state, "T01") || IsKind(state, "S05")) && listSearchHooks().shownCases)
        return listSearchHooks().shownCases(state.kindName);
    return {};
}

QString Jufuku_Sql(const DataListState &state, int dupMode) {
    const auto cols = [](std::initializer_list<const char *> names) {
        QStringList out;
        for (const char *n : names)
            out << QString::fromUtf8(n);
        return out;
    };
    const QString h = QStringLiteral("[%1]").arg(state.header);
    if (IsKind(state, "T01")) {
        if (dupMode == 1) {
            const QStringList g = cols({"所在地番", "取引価格", "公簿", "実測", "取引和暦", "年", "月", "日"});
            return DuplicateRows(TransactionQuery3(state), g, Keyed(g));
        }
        if (dupMode == 2)
            return DuplicateRows(h, cols({"所在地番", "地番"}), cols({"所在地番", "地番"}));
        if (dupMode == 3) {
            const QStringList g = cols({"公簿", "実測"});
            return DuplicateRows(TransactionQuery3(state), g, Keyed(g));
        }
    } else if (IsKind(state, "S02") && dupMode != 0) {
        const QStringList g = cols({"所在地番", "土地収益価格", "建築面積", "延床面積", "建築和暦", "年", "月"});
        return DuplicateRows(IndirectQuery(state), g, Keyed(g));
    } else if (IsKind(state, "S05") && dupMode == 2) {
        return DuplicateRows(h, cols({"所在地番"}), cols({"所在地番"}));
    }
    return {};
}

namespace {

// The cases of a call-up by management number (all of them for none), for a kind whose rows are written by its
// table: read in one pass over the header and value tables in key order and each row written as it comes, instead
// of a query for the keys and a second read of their rows in blocks. A read that fails is thrown, for the call-up
// to tell and to empty the list.
void CallUpInOnePass(const DataListState &state, Database &db, const ListRowTable &table, const QString &kanriName,
                     GridModel &result, std::vector<ListRowKey> &keys) {
    const auto pick = [](const QString &set, const char *own) { return set.isEmpty() ? QString::fromUtf8(own) : set; };
    const QString header = pick(state.header, state.kind->header);
    const QString values = pick(state.values, state.kind->values), codes = pick(state.codes, state.kind->codes);
    ListStreamRows rows(table);
    {
        CaseStream stream(db, header, values, codes,
                          kanriName.isEmpty() ? QString() : QStringLiteral("[%1].[管理１] = ?").arg(header),
                          kanriName.isEmpty() ? QVariantList() : QVariantList{kanriName}, 0, 0);
        CaseReader reader(db, header, values, codes);
        rows.begin(result);
        struct End {
            ListStreamRows &rows;
            GridModel &list;
            ~End() { rows.end(list); }
        } end{rows, result};
        while (stream.next()) {
            keys.push_back(ToListKey(stream.key()));
            const int row = int(keys.size());
            if (row > result.MaxRows())
                result.SetMaxRows(std::max(2 * row, 1024));
            // The keys first: the row holds its case even where the table leaves a cell empty.
            result.SetText(2, row, keys.back().text);
            result.SetText(3, row, CStr(keys.back().n1));
            rows.row(result, stream, reader, row);
        }
    }
    result.SetMaxRows(int(keys.size())); // the rows made ahead dropped
}

} // namespace

void KanriBangou_Kensaku(DataListState &state, const QString &kanriName, GridModel &result, bool loadReport,
                         int dupMode) {
    if (result.MaxRows() > 0)
        result.ClearText(GridBlock(1, 1, result.MaxCols(), result.MaxRows())); // the ticks too
    result.SetMaxRows(0);
    result.SetReDraw(false);
    const bool point = state.kind && state.kind->point;
    std::vector<ListRowKey> keys;
    const auto callUp = [&](Database &db) {
        const ListSheetKind *sheetKind = ListSheetKindOf(state.kind);
        if (!point && !loadReport && dupMode == 0 && sheetKind && sheetKind->table) {
            CallUpInOnePass(state, db, *sheetKind->table(), kanriName, result, keys);
            return;
        }
        CallUpQuery q = CallUpStatement(state, kanriName, loadReport);
        if (dupMode != 0) {
            if (const QString dup = Jufuku_Sql(state, dupMode); !dup.isEmpty())
                q = {dup, {}};
        }
        Recordset rs = db.OpenRecordset(q.sql, RecordsetType::Snapshot, q.params);
        for (; !rs.IsEOF(); rs.MoveNext())
            keys.push_back(RowKeyOf(rs, point));
        rs.Close();
        FillRows(state, db, result, keys);
    };
    // Only a missing file lists nothing without a word: one that opens but cannot be read is told and lists
    // nothing, never shown as a file without cases.
    const bool read = !state.kind || !FileExists(state.file) ||
                      reportingErrors([&] { WithOpenDatabase(state.file, callUp); }, state.file);
    if (!read) {
        keys.clear();
        result.SetMaxRows(0);
    }
    if (keys.empty()) {
        result.SetActiveCell(0, 0);
        result.SetReDraw(true);
        return;
    }
    if (dupMode == 1 || dupMode == 2)
        state.order = QStringLiteral("所在及び地番順");
    else if (dupMode == 3)
        state.order = QStringLiteral("地積の昇順");
    SortByKeys(result, point);
    ZpfSpdSort(result, state.order, state.kindName);
    const int row = state.FindCardCaseRow(result);
    result.SetActiveCell(1, row);
    result.ShowCell(1, row);
    result.SetReDraw(true);
}

void Jirei_Kensaku_SaiyoJirei(DataListState &state, GridModel &result) {
    result.SetMaxRows(0);
    if (!state.kind || !FileExists(state.file))
        return;
    const QString folder = LotWorkFolder();
    std::vector<CaseKey> adopted;
    if (IsKind(state, "T01"))
        adopted = AdoptedTransactionCases(folder, true);
    else if (IsKind(state, "S01"))
        adopted =
            AdoptedSlotCases(folder, QStringLiteral("SI_06.MDB"), QStringLiteral("直管理"), QStringLiteral("直番号"));
    else if (IsKind(state, "Z01"))
        adopted = AdoptedSlotCases(folder, QStringLiteral("SI_07.MDB"), QStringLiteral("管理"), QStringLiteral("番号"));
    else if (IsKind(state, "S05"))
        adopted = AdoptedRentalCases(folder, JireiDB_Path(QStringLiteral("S01.MDB")), true);
    if (adopted.empty())
        return;
    // A case file that cannot be read is told and lists nothing.
    const bool read = reportingErrors(
        [&] {
            WithOpenDatabase(state.file, [&](Database &db) {
                std::vector<ListRowKey> keys;
                Recordset h = db.OpenRecordset(state.header, RecordsetType::Table);
                h.SetIndex(QStringLiteral("IDX1"));
                for (const CaseKey &k : adopted) {
                    h.Seek(QStringLiteral("="), k.kanri1, k.kanri2);
                    if (!h.NoMatch())
                        keys.push_back(ToListKey(k));
                }
                h.Close();
                FillRows(state, db, result, keys);
            });
        },
        state.file);
    if (!read)
        result.SetMaxRows(0);
    std::vector<GridSortKey> last;
    for (const GridSortKey &k : result.SortKeys)
        if (k.index > 0 && k.order != kSortNone)
            last.push_back(k);
    if (result.MaxRows() > 1 && !last.empty())
        result.Sort(GridBlock(1, 1, result.MaxCols(), result.MaxRows()), kSortByRow, last);
    result.SetActiveCell(1, 1);
}

void Jirei_Kensaku_Shubetu(DataListState &state, GridModel &result) {
    if (!state.kind || !FileExists(state.file))
        return;
    std::vector<ListRowKey> keys;
    const auto listTypes = [&](Database &db) {
        result.SetMaxRows(0);
        const int index = LandTypeCodeIndex(state);
        const QString h = state.header, c = state.codes;
        const QString sql =
            index == 0
                ? QStringLiteral("SELECT 管理１, 管理２, 土地の種別, NULL FROM [%1] ORDER BY 管理１, 管理２").arg(h)
                : QStringLiteral("SELECT H.管理１, H.管理２, H.土地の種別, C.値 FROM [%1] AS H LEFT JOIN [%2] "
                                 "AS C ON C.管理１ = H.管理１ AND C.管理２ = H.管理２ AND C.頁番号 = 1 AND "
                                 "C.値番号 = ? ORDER BY H.管理１, H.管理２")
                      .arg(h, c);
        Recordset rs =
            db.OpenRecordset(sql, RecordsetType::Snapshot, index == 0 ? QVariantList{} : QVariantList{index});
        QSet<QString> seen; // a case with a repeated code row once
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (Trim(Nz_Str(rs.Value(2))).isEmpty())
                continue;
            if (Shubetu_Check(LandTypeCode(rs.Value(3)), state.kindName) == 0)
                continue;
            const ListRowKey k{Nz_Str(rs.Value(0)), Nz_Num(rs.Value(1))};
            if (!seen.contains(k.text + QChar(0) + CStr(k.n1))) {
                seen.insert(k.text + QChar(0) + CStr(k.n1));
                keys.push_back(k);
            }
        }
        FillRows(state, db, result, keys);
    };
    // A file that cannot be read is told, never answered with "nothing found".
    bool opened = false;
    if (!reportingErrors([&] { opened = WithOpenDatabase(state.file, listTypes); }, state.file)) {
        result.SetMaxRows(0);
        return;
    }
    if (!opened)
        return;
    if (keys.empty())
        ShowNothingFound();
    result.SetActiveCell(1, 1);
    result.ShowCell(1, 1);
}

void LandTypeListing(const QString &file, const QString &kindName, GridModel &grid) {
    DataListState state;
    state.pu_ReDisp_Ini(file, kindName);
    Jirei_Kensaku_Shubetu(state, grid);
}

} // namespace doza::datalist

// The extraction searches of the list: the condition sheet of a kind becomes the engine's query and tests
// (cases/search), and the cases that pass are written by the list's own rows as the engine's pass reads them.
#include "cases/datalist/ListRows.h"
#include "cases/datalist/ListSearch.h"
#include "cases/datalist/ListSheets.h"

#include "cases/search/CaseReader.h"
#include "cases/search/CaseSearch.h"
#include "cases/search/KindSearches.h"
#include "cases/search/RentalSearch.h"
#include "cases/search/TransactionSearch.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "grid/GridModel.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "settings/ChoiceMasters.h"

namespace doza::datalist {

void ShowNothingFound() {
    Beep();
    MsgBox(QStringLiteral("対象データが存在しません！"), vbExclamation);
}

void FillRows(const DataListState &state, Database &db, GridModel &sheet, const std::vector<ListRowKey> &keys) {
    sheet.SetMaxRows(int(keys.size()));
    const bool point = state.kind && state.kind->point;
    // The keys first: the rows hold their case even where the filler leaves a cell empty.
    for (int i = 0; i < int(keys.size()); ++i) {
        sheet.SetText(2, i + 1, keys[i].text);
        sheet.SetText(3, i + 1, CStr(keys[i].n1));
        if (point)
            sheet.SetText(4, i + 1, CStr(keys[i].n2));
    }
    if (!keys.empty())
        Jirei_Data_Disp(state, db, sheet, 1, keys);
}

namespace {

CaseSearchPlan StateTables(const DataListState &state) {
    CaseSearchPlan plan;
    plan.headerTable = state.header;
    plan.valueTable = state.values;
    plan.codeTable = state.codes;
    plan.condColFirst = state.firstExtractionCol;
    plan.condColLast = state.lastExtractionCol;
    return plan;
}

// Brings the sheet to the first data row.
void ShowTop(GridModel &sheet) {
    sheet.SetActiveCell(1, 1);
    sheet.ShowCell(1, 1);
}

// The engine reads the cases in one pass and the kind's table writes each case that passes as it comes. Where
// the engine lists by its query instead, it writes only the keys, and the kind's filler then writes the passing
// rows in bulk on the same open file.
void RunListSearch(DataListState &state, const GridModel &extraction, GridModel &result, CaseSearchPlan plan) {
    std::optional<ListStreamRows> stream;
    if (const ListSheetKind *kind = ListSheetKindOf(state.kind); kind && kind->table)
        plan.stream = &stream.emplace(*kind->table());
    std::vector<ListRowKey> keys;
    plan.fillRow = [&keys](GridModel &list, CaseReader &c, int row) {
        keys.push_back(ToListKey(c.key()));
        list.SetText(2, row, c.key().kanri1); // a row that holds data until the filler writes it
        list.SetText(3, row, CStr(c.key().kanri2));
    };
    plan.afterRows = [&](Database &db, GridModel &list) { FillRows(state, db, list, keys); };
    RunCaseSearch(state.file, extraction, result, plan);
}

// The point search's statement over 主テーブル: one term group per filled row, values bound.
CaseQuery PointQuery(const DataListState &state, const GridModel &ex) {
    const int first = state.firstExtractionCol + 1, last = state.lastExtractionCol;
    const auto cell = [&ex](int col, int row) { return Trim(ex.GetText(col, row)); };
    CaseQuery q;
    q.sql =
        QStringLiteral("SELECT 番号№, 番号, 番号１, 番号２, 和暦№, 年, 月, 価格１ FROM [%1] WHERE ").arg(state.header);
    const double city = LeadingNumber(cell(first, 2));
    if (city == 0) {
        q.sql += QStringLiteral("(番号№ >= 0)");
    } else {
        q.sql += QStringLiteral("(番号№ = ?)");
        q.params << city;
    }
    QStringList terms;
    for (int c = first; c <= last; ++c) {
        if (!cell(c, 4).isEmpty()) {
            terms << QStringLiteral("番号 Like ?");
            q.params << LikeValue(cell(c, 4));
        }
    }
    if (!terms.isEmpty())
        q.sql += QStringLiteral(" AND (") + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    terms.clear();
    for (int c = first; c <= last; ++c) {
        if (const double n = LeadingNumber(cell(c, 5)); n != 0) {
            terms << QStringLiteral("番号１ = ?");
            q.params << n;
        }
    }
    if (!terms.isEmpty())
        q.sql += QStringLiteral(" AND (") + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    // The price date reads as the first of its month.
    const QString priceDate = QStringLiteral("printf('%04d/%02d/01', 和暦№ + 年, 月)");
    const auto bound = [&](int row, int col, const QString &lhs, const char *op, bool asText) {
        const QString t = cell(col, row);
        if (LeadingNumber(t) == 0)
            return;
        q.sql += QStringLiteral(" AND (%1 %2 ?)").arg(lhs, QLatin1String(op));
        q.params << (asText ? QVariant(t) : QVariant(LeadingNumber(t)));
    };
    bound(6, first, priceDate, ">=", true);
    bound(6, first + 2, priceDate, "<=", true);
    bound(7, first, QStringLiteral("価格１"), ">=", false);
    bound(7, first + 2, QStringLiteral("価格１"), "<=", false);
    return q;
}

} // namespace

void Jirei_Kensaku_T01(DataListState &state, const GridModel &extraction, GridModel &result) {
    RunListSearch(state, extraction, result, TransactionSearchPlan(state.header, state.values, state.codes));
}

void Jirei_Kensaku_S01(DataListState &state, const GridModel &extraction, GridModel &result) {
    RunListSearch(state, extraction, result, DirectSearchPlan(StateTables(state), extraction));
}

void Jirei_Kensaku_S05(DataListState &state, const GridModel &extraction, GridModel &result) {
    RunListSearch(state, extraction, result, RentalSearchPlan(StateTables(state), extraction));
}

void Jirei_Kensaku_Z01(DataListState &state, const GridModel &extraction, GridModel &result) {
    RunListSearch(state, extraction, result, DevelopmentSearchPlan(StateTables(state)));
}

void Jirei_Kensaku_K01(DataListState &state, const GridModel &extraction, GridModel &result) {
    if (!FileExists(state.file))
        return;
    std::vector<ListRowKey> keys;
    bool opened = false;
    try {
        opened = WithOpenDatabase(state.file, [&](Database &db) {
            try {
                const CaseQuery q = PointQuery(state, extraction);
                Recordset rs = db.OpenRecordset(q.sql, RecordsetType::Snapshot, q.params);
                for (; !rs.IsEOF(); rs.MoveNext())
                    keys.push_back(
                        {Nz_Str(rs.Value(1)), Nz_Num(rs.Value(2)), Nz_Num(rs.Value(3)), Nz_Num(rs.Value(0))});
            } catch (const DbError &) {
                result.SetMaxRows(0); // an unreadable point file lists nothing
                throw;
            }
            result.SetMaxRows(0);
            FillRows(state, db, result, keys);
        });
    } catch (const DbError &e) {
        // A damaged or unreadable point file is told as the engine names it, not as a search without result.
        ShowErrorBox(e, state.file);
        return;
    }
    if (!opened)
        return;
    if (keys.empty())
        ShowNothingFound();
    ShowTop(result);
}

void Jirei_Kensaku(DataListState &state, const GridModel &extraction, GridModel &result) {
    if (!state.kind)
        return;
    const QString code = QString::fromUtf8(state.kind->code);
    if (state.kind->point)
        Jirei_Kensaku_K01(state, extraction, result);
    else if (code == u"T01")
        Jirei_Kensaku_T01(state, extraction, result);
    else if (code == u"S01")
        Jirei_Kensaku_S01(state, extraction, result);
    else if (code == u"S05")
        Jirei_Kensaku_S05(state, extraction, result);
    else if (code == u"Z01")
        Jirei_Kensaku_Z01(state, extraction, result);
}

} // namespace doza::datalist

/*
 * Searches a case database by the conditions of a grid and lists the cases found. RunCaseSearch
 * opens the file and takes one of two ways within a transaction: StreamCases walks the tables once
 * and hands rows to a sink, while QueryCases runs a joined query and lets the plan fill the rows.
 * Both share the header terms of AppendGroupTerms and the tests of ReadTests and CasePasses, so a
 * change there acts on both. The result is the number of cases listed, or -1 when the file is
 * missing or cannot be opened or read.
 */
#include "cases/search/CaseSearch.h"

#include <QVector>
#include <algorithm>
#include <optional>

#include "cases/CaseTableNames.h"
#include "cases/search/CaseReader.h"
#include "cases/search/CaseStream.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/RecordHelpers.h"
#include "grid/GridModel.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbLike.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"

namespace doza {

namespace {

constexpr ChoiceCode kPublicFlags[] = {{u"公開", 0}, {u"非公開", 9}};

QString Col(const QString &table, const char16_t *field) {
    return QStringLiteral("[%1].[%2]").arg(table, QString::fromUtf16(field));
}

// The condition grid as the search reads it: the caller's fixed rows over the grid's own.
struct Conditions {
    // The grid and the plan's fixed rows are held by reference, so both must outlive this object.
    // The values begin one column after condColFirst: with 2 and 7 they stand in columns 3 to 7.
    Conditions(const GridModel &grid, const CaseSearchPlan &plan)
        : grid(grid), fixed(plan.fixedRows), first(plan.condColFirst + 1), last(plan.condColLast) {}
    bool has(int row) const { return fixed.contains(row) || row <= grid.MaxRows(); }
    QString text(int col, int row) const {
        const auto it = fixed.constFind(row);
        // Entry 0 of a fixed row stands for the first value column; a column beyond its entries
        // reads as an empty text.
        return it == fixed.cend() ? grid.GetText(col, row) : it->value(col - first);
    }

    const GridModel &grid;
    const QHash<int, QStringList> &fixed;
    const int first, last; // the value columns
};

// The terms of the condition rows' groups on the header fields, each as " And (...)", values bound in order.
void AppendGroupTerms(const Conditions &cond, const CaseSearchPlan &plan, QString &s, QVariantList &params) {
    const QString &h = plan.headerTable;
    const int first = cond.first, last = cond.last;
    for (const SearchConditionGroup &g : plan.groups) {
        if (!cond.has(g.row))
            continue;
        const QString field = Col(h, g.field);
        if (g.form == TermForm::PublicFlag || g.form == TermForm::Choice) {
            const QString t = cond.text(first, g.row).trimmed();
            const auto choices = g.form == TermForm::PublicFlag ? std::span<const ChoiceCode>(kPublicFlags) : g.choices;
            for (const ChoiceCode &choice : choices) {
                // The cell's text only selects the entry, and the code written into the SQL comes
                // from the table. A blank or unknown text adds no term, so the group then does not
                // narrow the search.
                if (t == QString::fromUtf16(choice.text)) {
                    s += QStringLiteral(" And (%1 = %2)").arg(field).arg(choice.code);
                    break;
                }
            }
            continue;
        }
        // The selector sits in the column right after the last value column.
        const bool exclude =
            g.form == TermForm::SelectorBegins && cond.text(last + 1, g.row) == QStringLiteral("を含まない");
        // With first = 3, two columns end the group at 4; a count of 0 takes the whole value
        // range, and `last` caps a larger count.
        const int groupLast = g.columns > 0 ? std::min(last, first + g.columns - 1) : last;
        int terms = 0;
        for (int c = first; c <= groupLast; ++c) {
            const QString cell = cond.text(c, g.row);
            if (cell.isEmpty())
                continue;
            const QString value = Trim(cell);
            // The first filled cell opens the bracket that is closed after the loop, so a group of
            // empty cells leaves no trace in the SQL. Excluding terms are joined by And, because a
            // case must begin with none of the values; joined by or, a case beginning with "A"
            // would still pass through the term for "B".
            s += terms++ == 0 ? QStringLiteral(" And (") : exclude ? QStringLiteral(" And ") : QStringLiteral(" or ");
            switch (g.form) {
            case TermForm::Matches:
                s += field + QStringLiteral(" Like ?");
                params << LikeValue(value);
                break;
            case TermForm::Contains:
                s += field + QStringLiteral(" Like ?");
                params << QLatin1Char('*') + LikeValue(value) + QLatin1Char('*');
                break;
            case TermForm::BeginsWith:
            case TermForm::SelectorBegins:
                s += field + (exclude ? QStringLiteral(" Not Like ?") : QStringLiteral(" Like ?"));
                params << LikeValue(value) + QLatin1Char('*');
                break;
            case TermForm::Equals:
                s += field + QStringLiteral(" = ?");
                params << value;
                break;
            case TermForm::EitherBegins:
                s += QStringLiteral("(%1 Like ? or %2 Like ?)").arg(field, Col(h, g.field2));
                // Two placeholders stand in the term, so the value is bound twice.
                params << LikeValue(value) + QLatin1Char('*') << LikeValue(value) + QLatin1Char('*');
                break;
            case TermForm::MatchesOrContains:
                s += QStringLiteral("(%1 Like ? or %2 Like ?)").arg(field, Col(h, g.field2));
                params << LikeValue(value) << QLatin1Char('*') + LikeValue(value) + QLatin1Char('*');
                break;
            case TermForm::PublicFlag:
            case TermForm::Choice:
                break;
            }
        }
        if (terms)
            s += QLatin1Char(')');
    }
}

} // namespace

double LeadingNumber(const QString &text) {
    // Reads as far as the text is a number: "13 abc" gives 13, and a blank or a word gives 0,
    // which the conditions treat as not set.
    return Val(text);
}

QString LikeValue(const QString &value) {
    return VbLikeEscape(value, true);
}

// Values must be bound in the order their placeholders enter the text: the anchor first, then the
// groups. The two key columns come first in the result, followed by the selected fields, and
// PullTestItems counts its own columns from there.
CaseQuery BuildCaseQuery(const GridModel &grid, const CaseSearchPlan &plan) {
    const Conditions cond(grid, plan);
    const QString &v = plan.valueTable;
    const QString &h = plan.headerTable;
    CaseQuery q;
    QString &s = q.sql;
    s = QStringLiteral(" SELECT [%1].管理１ AS 管理1, [%1].管理２ AS 管理2").arg(v);
    for (const char16_t *f : plan.selectedFields)
        s += QLatin1Char(',') + Col(h, f);
    const QString on = QStringLiteral(" ON ([%1].管理１ = [%2].管理１) And ([%1].管理２ = [%2].管理２)").arg(v, h);
    switch (plan.join) {
    case SearchJoin::ValuesInnerHeader:
        s += QStringLiteral(" FROM [%1] INNER JOIN [%2]").arg(v, h) + on;
        break;
    case SearchJoin::ValuesLeftHeader:
        s += QStringLiteral(" FROM [%1] LEFT JOIN [%2]").arg(v, h) + on;
        break;
    case SearchJoin::HeaderLeftValues:
        // The WHERE below tests the value table, so a case without its anchor row drops out with
        // this join as well.
        s += QStringLiteral(" FROM [%1] LEFT JOIN [%2]").arg(h, v) + on;
        break;
    }

    // The anchor keeps one query row per case: its prefecture item.
    const int first = cond.first;
    if (const std::optional<SearchAnchor> &a = plan.anchor) {
        // Two brackets open here: the inner one closes after the anchor's bounds, the outer one
        // only before ORDER BY, so the group terms fall inside it.
        s += QStringLiteral(" WHERE (([%1].頁番号 = 1 AND [%1].値番号 = %2").arg(v).arg(a->item);
        if (a->from == 0 && a->to == 0)
            s += QStringLiteral(" AND [%1].値 >= 0").arg(v);
        // A bound of 0 is open. From 8 to 14 adds both comparisons and binds 8, then 14; from 8 to
        // 0 adds only the lower one.
        if (a->from != 0) {
            s += QStringLiteral(" AND [%1].値 >= ?").arg(v);
            q.params << a->from;
        }
        if (a->to != 0) {
            s += QStringLiteral(" AND [%1].値 <= ?").arg(v);
            q.params << a->to;
        }
        s += QLatin1Char(')');
    } else {
        // Without an anchor the prefecture comes from the first value cell of condition row 1:
        // "13" asks for 値 = 13, a blank cell for any value from 0 up.
        const double pref = LeadingNumber(cond.text(first, 1));
        s += QStringLiteral(" WHERE (([%1].頁番号 = 1 AND [%1].値番号 = 2 AND [%1].値 ").arg(v);
        if (pref == 0) {
            s += QStringLiteral(">= 0)");
        } else {
            s += QStringLiteral("= ?)");
            q.params << pref;
        }
    }

    AppendGroupTerms(cond, plan, s, q.params);
    // One order for every list: the value table's key order.
    s += QStringLiteral(") ORDER BY [%1].管理１, [%1].管理２").arg(v);
    return q;
}

bool RangeRowPasses(const QString &fromText, const QString &toText, const QVariant &value, bool asText) {
    // Texts compare character by character, so the value and its bounds need the same fixed-width
    // form. "2025/06/01" lies between "2025/04/01" and "2025/12/31"; both bounds are inclusive and
    // an empty one is open.
    if (asText) {
        const QString x = value.toString();
        const bool hasFrom = !fromText.isEmpty(), hasTo = !toText.isEmpty();
        if (hasFrom && x < fromText)
            return false;
        if (hasTo && x > toText)
            return false;
        return true;
    }
    const double x = value.toDouble();
    // A bound that reads as 0 is open: from "100" with a blank end keeps 100 and rejects 99.9.
    const double from = LeadingNumber(fromText), to = LeadingNumber(toText);
    if (from != 0 && x < from)
        return false;
    if (to != 0 && x > to)
        return false;
    return true;
}

namespace {

// What the query rows are tested against, read once per search.
struct Tests {
    QVector<double> municipalities;
    struct Range {
        const RangeRow *row;
        QString from, to;
        int column = -1; // the query column that brings the item; -1: read through the reader
    };
    QVector<Range> ranges;
    // Stays -1 until PullTestItems adds the column; the streamed search leaves it so and reads the
    // item through the reader.
    int municipalityColumn = -1;
};

// The items the tests read plainly come with each query row: one indexed lookup inside the query costs far
// less than a read of the case's items per row.
void PullTestItems(Tests &t, const CaseSearchPlan &plan, CaseQuery &q) {
    // The position is taken before the lookups are built, since each of them contains a FROM of
    // its own. The inserted text has no placeholders, so the order of the bound values stays
    // valid.
    const int fromAt = q.sql.indexOf(QStringLiteral(" FROM ["));
    if (fromAt < 0)
        return;
    // The numbering follows the select list: with three selected fields the first lookup is column
    // 5. It must advance in the order in which the lookups are appended.
    int column = 2 + int(plan.selectedFields.size());
    QString cols;
    const auto pull = [&](int page, int item) {
        // The lookup refers to the outer row's key and yields Null when the case lacks the item,
        // so the row itself is kept.
        cols += QStringLiteral(", (SELECT X.値 FROM [%1] AS X WHERE X.管理１ = [%1].管理１ AND X.管理２ = [%1].管理２ "
                               "AND X.頁番号 = %2 AND X.値番号 = %3 LIMIT 1)")
                    .arg(plan.valueTable)
                    .arg(page)
                    .arg(item);
        return column++;
    };
    if (!t.municipalities.isEmpty())
        t.municipalityColumn = pull(1, 3);
    for (Tests::Range &r : t.ranges) {
        // A special range is computed by the plan's callback from the reader, so no column is
        // fetched for it.
        if (!(r.row->special && plan.special))
            r.column = pull(r.row->page, r.row->item);
    }
    q.sql.insert(fromAt, cols);
}

Tests ReadTests(const GridModel &grid, const CaseSearchPlan &plan) {
    Tests t;
    const Conditions cond(grid, plan);
    const int first = cond.first, last = cond.last;
    // Codes from all the municipality rows go into one list, and a case needs to match just one of
    // them; with no code entered the test is skipped.
    for (const int r : plan.municipalityRows) {
        for (int c = first; c <= last; ++c) {
            const double code = LeadingNumber(cond.text(c, r));
            if (code != 0)
                t.municipalities << code;
        }
    }
    std::vector<const RangeRow *> rows;
    for (const RangeRow &r : plan.ranges)
        rows.push_back(&r);
    // The tests run in the order of the condition rows, and ranges on the same row keep the plan's
    // order. The pointers lead into plan.ranges, so the plan must outlive the tests.
    std::stable_sort(rows.begin(), rows.end(), [](auto *a, auto *b) { return a->row < b->row; });
    for (const RangeRow *r : rows) {
        if (!cond.has(r->row))
            continue;
        // The lower bound is in the first value column and the upper one two columns further; the
        // column between them is not read.
        const QString from = cond.text(first, r->row), to = cond.text(first + 2, r->row);
        // One bound that is not 0 is enough to keep the range. This holds for text ranges too:
        // "2025/04/01" counts by its leading 2025.
        if (LeadingNumber(from) != 0 || LeadingNumber(to) != 0)
            t.ranges.push_back({r, from, to});
    }
    return t;
}

// The tests of a case; items without a query column of `rs` (or without `rs`) are read through the reader.
bool CasePasses(CaseReader &reader, const Recordset *rs, const Tests &t, const CaseSearchPlan &plan) {
    const auto item = [&](int column, int page, int index) {
        return column >= 0 && rs ? Nz_Num(rs->Value(column)) : reader.V0(page, index);
    };
    if (!t.municipalities.isEmpty() && !t.municipalities.contains(item(t.municipalityColumn, 1, 3)))
        return false;
    for (const Tests::Range &r : t.ranges) {
        const QVariant x = r.row->special && plan.special ? plan.special(reader, *r.row)
                                                          : QVariant(item(r.column, r.row->page, r.row->item));
        if (!RangeRowPasses(r.from, r.to, x, r.row->asText))
            return false;
    }
    // The plan's own check comes last, so it runs only for cases that passed the municipalities
    // and ranges.
    return !plan.accept || plan.accept(reader);
}

// Whether the anchor row's 値 meets the anchor as the query's first term states it.
bool AnchorKeeps(const CaseValueCell &value, const Conditions &cond, const CaseSearchPlan &plan) {
    // Repeats in code the anchor conditions that BuildCaseQuery puts into its WHERE; the two must
    // change together, or the streamed and the queried search would list different cases.
    if (const std::optional<SearchAnchor> &a = plan.anchor) {
        if (a->from == 0 && a->to == 0 && !value.atLeast(0))
            return false;
        return (a->from == 0 || value.atLeast(a->from)) && (a->to == 0 || value.atMost(a->to));
    }
    const double pref = LeadingNumber(cond.text(cond.first, 1));
    return pref == 0 ? value.atLeast(0) : value.equals(pref);
}

// The plan's search in one pass over the tables: the header rows its terms keep, each case's anchor and tests
// read from the rows of the same pass, and each listed case handed to the sink as it comes.
int StreamCases(Database &db, const GridModel &grid, GridModel &list, const CaseSearchPlan &plan) {
    const Conditions cond(grid, plan);
    QString terms;
    QVariantList params;
    AppendGroupTerms(cond, plan, terms, params);
    const Tests tests = ReadTests(grid, plan);
    // The terms begin with " And ", which is cut off because nothing precedes them here: " And (x
    // = 9)" becomes "(x = 9)". The watched row is page 1 with the anchor's item, or item 2 without
    // an anchor, as in the query.
    CaseStream stream(db, plan.headerTable, plan.valueTable, plan.codeTable,
                      terms.isEmpty() ? QString() : terms.mid(int(qstrlen(" And "))), params, 1,
                      plan.anchor ? plan.anchor->item : 2);
    CaseReader reader(db, plan.headerTable, plan.valueTable, plan.codeTable);
    list.SetMaxRows(0);
    CaseStreamSink &sink = *plan.stream;
    sink.begin(list);
    // The destructor calls the sink's end on an error too, so a begin that succeeded gets its end
    // even when the pass breaks off.
    struct End {
        CaseStreamSink &sink;
        GridModel &list;
        ~End() { sink.end(list); }
    } end{sink, list};
    int listed = 0;
    while (stream.next()) {
        // Checked first because it needs only the watched cell, before the reader is moved to the
        // case.
        if (!AnchorKeeps(stream.cell(), cond, plan))
            continue;
        // From here the reader answers from the stream's current case, so what it returns belongs
        // to this turn of the loop.
        reader.setCase(stream.watchedKey(), &stream);
        if (!CasePasses(reader, nullptr, tests, plan))
            continue;
        ++listed;
        // Growing by doubling keeps resizing rare: the first case makes 1024 rows, the 1025th
        // makes 2050. RunCaseSearch cuts the surplus.
        if (listed > list.MaxRows())
            list.SetMaxRows(std::max(2 * listed, 1024)); // the rows beyond the last listed go at the end
        sink.row(list, stream, reader, listed);
    }
    return listed;
}

// The plan's search by its query: each case found tested, then written by the plan's filler.
int QueryCases(Database &db, const GridModel &cond, GridModel &list, const CaseSearchPlan &plan) {
    CaseQuery q = BuildCaseQuery(cond, plan);
    Tests tests = ReadTests(cond, plan);
    // Must follow both steps above: it extends the SQL already built and records the column
    // numbers in the tests.
    PullTestItems(tests, plan, q);
    Recordset rs = db.OpenRecordset(q.sql, RecordsetType::Snapshot, q.params);
    const long count = rs.IsEOF() ? 0 : rs.RecordCount();
    list.SetMaxRows(0);
    // A query row yields at most one list row, so the count is an upper limit; rows left over by
    // failed tests are cut in RunCaseSearch.
    list.SetMaxRows(int(count));
    int listed = 0;
    if (count > 0) {
        CaseReader reader(db, plan.headerTable, plan.valueTable, plan.codeTable);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            reader.setKey({Nz_Str(rs.Value(0)), Nz_Num(rs.Value(1))});
            if (!CasePasses(reader, &rs, tests, plan))
                continue;
            ++listed;
            if (plan.fillRow)
                plan.fillRow(list, reader, listed);
        }
        // Skipped for an empty result, so the callback can count on at least one listed row.
        if (listed > 0 && plan.afterRows)
            plan.afterRows(db, list);
    }
    return listed;
}

void NothingFound() {
    Beep();
    MsgBox(QStringLiteral("対象データが存在しません！"), vbExclamation);
}

} // namespace

int RunCaseSearch(const QString &dbPath, const GridModel &cond, GridModel &list, const CaseSearchPlan &plan) {
    // Set before the file is checked, so the pick list's path changes even when the search then
    // ends with -1.
    pickList().gszMdbPath = dbPath;
    if (!FileExists(dbPath))
        return -1;
    Database db;
    try {
        if (!DB_Open(db, dbPath))
            return -1;
    } catch (const DbError &e) {
        ShowErrorBox(e, dbPath); // a file the engine cannot read: reported like a refused open
        return -1;
    }
    int listed = 0;
    std::optional<DbError> failure;
    try {
        db.BeginTrans(); // one consistent read
        // A sink alone is not enough: a plan with another join goes through the query, and its
        // rows are then written by fillRow.
        listed = plan.stream && plan.join == SearchJoin::ValuesInnerHeader ? StreamCases(db, cond, list, plan)
                                                                           : QueryCases(db, cond, list, plan);
        db.Rollback();
    } catch (const DbError &e) {
        failure = e; // a file damaged past its header: told as such, not as an empty result
    }
    // Cuts the rows reserved in advance down to those holding data. After a failure the rows
    // already written are discarded as well, so a partial result does not look complete.
    list.SetMaxRows(failure ? 0 : list.DataRowCnt());
    if (failure) {
        listed = -1;
        ShowErrorBox(*failure, dbPath);
    } else if (list.MaxRows() < 1) {
        listed = 0;
        NothingFound();
    }
    db.Close();
    list.SetActiveCell(1, 1);
    list.ShowCell(1, 1);
    return listed;
}

// Takes the plan by value and overwrites its three table names and two condition columns with the
// shared context's current ones; the rest of the plan passes through as given.
CaseSearchPlan EngineTables(CaseSearchPlan plan) {
    const CaseTableContext &t = caseTables();
    plan.headerTable = t.gszJireiTable1;
    plan.valueTable = t.gszJireiTable2;
    plan.codeTable = t.gszJireiTable3;
    plan.condColFirst = t.giJireiCondColFirst;
    plan.condColLast = t.giJireiCondColLast;
    return plan;
}

int RunEngineSearch(const GridModel &conditions, GridModel &list, CaseSearchPlan plan) {
    // The path comes from the same context as the table names, so that context must be set to the
    // wanted kind and database before the call.
    return RunCaseSearch(caseTables().gszJireiDbPath, conditions, list, EngineTables(std::move(plan)));
}

} // namespace doza

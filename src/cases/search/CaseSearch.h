#pragma once
// The one search over a case database that every kind's search and the selection dialog's searches run: the
// condition grid becomes one query with bound values (anchor on the prefecture item, a group per condition
// row), then each case found passes the municipality and range tests before its row is written. A plan with a
// stream writer reads the same cases in one pass over the tables instead (CaseStream).
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <optional>
#include <span>

namespace doza {

class CaseReader;
class CaseStream;
class Database;
class GridModel;

// How one condition row becomes terms of the query; v is the trimmed cell text.
enum class TermForm {
    Matches,        // field Like v
    Contains,       // field Like *v*
    BeginsWith,     // field Like v*
    Equals,         // field = v
    EitherBegins,   // (field Like v*) or (field2 Like v*)
    PublicFlag,     // column 2 only: "公開" field = 0, "非公開" field = 9, other texts nothing
    SelectorBegins, // field Like v* joined by or; with "を含まない" in column 6: field Not Like v* joined by And
    Choice,         // column 2 only: a text of `choices` gives field = its code, other texts nothing
    MatchesOrContains, // (field Like v or field2 Like *v*)
};

// A text offered by a condition cell and the code stored for it.
struct ChoiceCode {
    const char16_t *text;
    int code;
};

struct SearchConditionGroup {
    int row;
    const char16_t *field;
    TermForm form = TermForm::Matches;
    const char16_t *field2 = nullptr;
    std::span<const ChoiceCode> choices = {};
    int columns = 0; // value columns read from the first; 0: all
};

// A range row: FROM in the first value column, TO two columns further. The case value is the item (page,
// item) of the first value table, unless `special` is set: then the kind computes it.
struct RangeRow {
    int row;
    int page = 0;
    int item = 0;
    bool asText = false; // dates: compared as texts
    int special = 0;
};

enum class SearchJoin {
    ValuesInnerHeader, // V INNER JOIN H
    ValuesLeftHeader,  // V LEFT JOIN H
    HeaderLeftValues,  // H LEFT JOIN V
};

// Writes the listed cases straight from a single pass over the tables (CaseStream), in place of fillRow and
// afterRows, where the plan joins the values to their header rows. `reader` answers from the same case.
class CaseStreamSink {
public:
    virtual ~CaseStreamSink() = default;
    virtual void begin(GridModel &) {}
    virtual void row(GridModel &list, const CaseStream &c, CaseReader &reader, int row) = 0;
    virtual void end(GridModel &) {} // also when the pass fails
};

// A plan's row filler as such a writer.
class CaseFillRows : public CaseStreamSink {
public:
    explicit CaseFillRows(std::function<void(GridModel &, CaseReader &, int row)> fill) : m_fill(std::move(fill)) {}
    void row(GridModel &list, const CaseStream &, CaseReader &reader, int row) override { m_fill(list, reader, row); }

private:
    std::function<void(GridModel &, CaseReader &, int row)> m_fill;
};

// The value row every query row stands on (one per case) in place of the prefecture item of the first
// condition row: page 1, `item`, 値 at least `from` when it is not 0 and at most `to` when it is not 0, else at
// least 0.
struct SearchAnchor {
    int item = 2;
    double from = 0, to = 0;
};

struct CaseSearchPlan {
    QString headerTable, valueTable, codeTable;
    std::optional<SearchAnchor> anchor;
    std::span<const char16_t *const> selectedFields; // header fields of the query, in order
    SearchJoin join = SearchJoin::ValuesInnerHeader;
    std::span<const SearchConditionGroup> groups;
    std::span<const int> municipalityRows; // value columns read for V(1,3)
    std::span<const RangeRow> ranges;
    int condColFirst = 1, condColLast = 5;
    // The case value of a row with `special` (a number, or a text for asText rows).
    std::function<QVariant(CaseReader &, const RangeRow &)> special;
    // Further tests of the caller after the range tests (false skips the case).
    std::function<bool(CaseReader &)> accept;
    // Writes the case into the list row.
    std::function<void(GridModel &, CaseReader &, int row)> fillRow;
    // Runs on the open database after the last case when any was listed (a filler writing the rows in bulk).
    std::function<void(Database &, GridModel &)> afterRows;
    CaseStreamSink *stream = nullptr;
    // Condition rows the caller sets in place of the grid's: the texts of the value columns from the first on
    // (a range row: FROM, unit, TO). They count even where the grid has no such row.
    QHash<int, QStringList> fixedRows;
};

// The query text with ? for every value, and the values in order.
struct CaseQuery {
    QString sql;
    QVariantList params;
};
CaseQuery BuildCaseQuery(const GridModel &conditions, const CaseSearchPlan &plan);

// A value as a Like pattern: the typed * and ? keep their meaning, every other pattern character is literal.
QString LikeValue(const QString &value);

// The number a cell text begins with (0 when none).
double LeadingNumber(const QString &text);

// Runs the search into the list: -1 when no database exists at the path (nothing changed, nothing said);
// otherwise the number of cases listed, after "対象データが存在しません！" when it is 0. The list keeps its
// columns; its rows are replaced and cell (1, 1) made active. A file that cannot be opened is reported with the
// error box and changes nothing (-1); a read that fails after the open is reported the same way and lists nothing
// (-1).
int RunCaseSearch(const QString &dbPath, const GridModel &conditions, GridModel &list, const CaseSearchPlan &plan);

// The engine's search of a kind: RunCaseSearch with the plan on the engine's current tables, condition
// columns and case database (caseTables()).
int RunEngineSearch(const GridModel &conditions, GridModel &list, CaseSearchPlan plan);
// The plan on the engine's current tables and condition columns (the base a kind adds its rows to).
CaseSearchPlan EngineTables(CaseSearchPlan plan = {});

// The same check of a case value against a range row's cells (exposed for the dialog's own rows).
bool RangeRowPasses(const QString &fromText, const QString &toText, const QVariant &value, bool asText);

} // namespace doza

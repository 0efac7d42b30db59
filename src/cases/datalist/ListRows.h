#pragma once
// The row fillers' common ground: the cases (points) of a list fill read in bulk, a few set queries per block
// of keys instead of seeks per cell; the row writer; the master names looked up once per fill.
#include <QHash>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "cases/datalist/DataListState.h"
#include "cases/search/CaseDates.h"
#include "cases/search/CaseSearch.h"

namespace doza {

class Database;
class GridModel;

namespace datalist {

// A value row (頁番号, 値番号).
struct ListItemRef {
    int page;
    int item;
};

// What a kind's filler reads of each case: header fields by index (the key fields first: 管理１, 管理２ or
// 番号№, 番号, 番号１, 番号２), value rows of the second and third tables.
struct ListReadPlan {
    int keyFields = 2;
    std::span<const char16_t *const> fields;
    std::span<const ListItemRef> values;
    std::span<const ListItemRef> codes;
};

// The slot of each value row of a plan, found by (page, item) without a search.
class ListSlots {
public:
    explicit ListSlots(std::span<const ListItemRef> items);
    int at(int page, int item) const {
        return page >= 0 && page < m_pages && item >= 0 && item < m_width ? m_slot[size_t(page * m_width + item)] : -1;
    }

private:
    int m_pages = 0, m_width = 0;
    std::vector<int> m_slot;
};

// Where a plan's cases hold their fields and value rows: the slots of its items, its fields by name.
struct ListCaseShape {
    explicit ListCaseShape(const ListReadPlan &plan);
    ListSlots vSlots, tSlots;
    QHash<QString, int> byName;
};

// One case of a fill as read: its header fields (Nz_Str / Nz_Num) and value rows (absent when missing).
class ListCase {
public:
    bool hasHeader() const { return m_header != nullptr; }
    const QVariant &field(int f) const { return m_header[f]; }
    QString text(int f) const;
    double number(int f) const;
    // A header field by name, for helpers that ask by name (a field outside the plan reads as empty).
    QString textByName(const QString &name) const;
    std::optional<double> V(int page, int item) const;
    std::optional<double> T(int page, int item) const;
    double V0(int page, int item) const { return V(page, item).value_or(0); }
    double T0(int page, int item) const { return T(page, item).value_or(0); }

private:
    friend class ListRowReader;
    friend class ListStreamRows;

    const ListCaseShape *m_shape = nullptr;
    const QVariant *m_header = nullptr;
    const double *m_v = nullptr, *m_t = nullptr;
    const char *m_hasV = nullptr, *m_hasT = nullptr;
};

// Reads the plan's rows for a run of keys, a block of keys per query, and hands each case over in key order.
class ListRowReader {
public:
    ListRowReader(Database &db, const QString &header, const QString &values, const QString &codes,
                  const ListReadPlan &plan);
    // each(index into keys, case); a key without a header row is handed over without one.
    template <class Each> void run(std::span<const ListRowKey> keys, Each &&each) {
        for (size_t first = 0; first < keys.size(); first += size_t(m_block)) {
            const auto block = keys.subspan(first, std::min(keys.size() - first, size_t(m_block)));
            readBlock(block);
            for (size_t i = 0; i < block.size(); ++i)
                each(int(first + i), caseAt(int(i)));
        }
    }

private:
    friend class ListCase;
    void readBlock(std::span<const ListRowKey> block);
    void readItems(const QString &table, std::span<const ListItemRef> items, const ListSlots &slots,
                   std::span<const ListRowKey> block, std::vector<double> &out, std::vector<char> &has);
    QString keyRows(int count) const;
    QVariantList keyParams(std::span<const ListRowKey> block) const;
    ListCase caseAt(int i) const;

    Database &m_db;
    QString m_header, m_values, m_codes;
    const ListReadPlan &m_plan;
    ListCaseShape m_shape;
    int m_block;
    QString m_headerSelect;         // the header fields as selected (NULL for a field the table lacks)
    std::vector<QVariant> m_fields; // block × fields
    std::vector<char> m_found;
    std::vector<double> m_v, m_t; // block × items
    std::vector<char> m_hasV, m_hasT;
};

// Writes one list row: texts as they are, value rows as numbers (a missing row leaves its cell alone).
class ListRowWriter {
public:
    ListRowWriter(GridModel &sheet, int row) : m_sheet(sheet), m_row(row) {}
    void text(int col, const QString &value);
    void number(int col, double value);
    void number(int col, std::optional<double> value) {
        if (value)
            number(col, *value);
    }
    void check(int col, bool ticked);

private:
    GridModel &m_sheet;
    int m_row;
};

// Columns written as they stand: a header field's text, a value row's number.
struct ListFieldCol {
    int col;
    int field;
};
struct ListItemCol {
    int col, page, item;
};
void WriteFieldCols(ListRowWriter &w, const ListCase &c, std::span<const ListFieldCol> cols);
void WriteItemCols(ListRowWriter &w, const ListCase &c, std::span<const ListItemCol> cols);

// The prefecture (MST_002.MDB, 内容) and municipality (MST_003_<pp>.MDB, 印刷内容) names of the case-master
// folder, each file read once per fill; empty for a missing file or code, and for a master that cannot be read
// (told once for the fill).
class ListMasterNames {
public:
    QString prefecture(double code);
    QString municipality(double prefCode, double cityCode);

private:
    using Names = QHash<qint64, QString>;
    static Names load(const QString &file, const QString &field);
    std::optional<Names> m_prefs;
    QHash<qint64, Names> m_cities;
};

// Text helpers of the fillers: 管理１ "－" 管理２, the coordinates' "#0.0000000", sort-key parts.
QString ListKanriText(const QString &kanri1, double kanri2);
QString ListCoordinate(double value);
QString ListPad(const QString &text, int n); // padded with blanks, cut to n
QString ListZeros(double value, int digits); // "000000" and the like
// The three hidden sort keys from column `first` on: by management number (管理１ padded to 40, 管理２ "000000",
// the municipality code "000", the location padded to 60), by case number (事例番号 padded to 20, its number
// "000000", municipality, location) and by place (municipality, location, 管理１, 管理２).
void ListSortKeys(ListRowWriter &w, int first, const QString &kanri1, double kanri2, const QString &jirei,
                  double jireiNo, double city, const QString &location);
// The location text: 所在地番 (and whatever follows it) through Mst_PrintText with the case's codes.
QString ListLocation(const ListCase &c, const QString &location);
// The era date of a case ("yyyy/mm" for a date without a day), empty when its gate code is 0 or missing.
QString ListEraDate(const ListCase &c, const CaseDateItems &d);

// Each kind's filler (block of keys → rows first..).
struct ListFill {
    Database &db;
    GridModel &sheet;
    int firstRow;
    std::span<const ListRowKey> keys;
    QString header, values, codes;
    ListMasterNames names;
};

// The key fields a case kind's plan begins with; the kind's own fields follow.
enum ListKeyField { kKanri1Field, kKanri2Field, kFirstKindField };

// The header fields that the columns all case kinds share read (-1: none): 事例区分公開 ("秘" for 9, "Ｑ" for 1
// when `quoted`), 事例番号, 所在地番 and the 地番 that follows it in the location.
struct ListRowFields {
    int secret = -1;
    bool quoted = false;
    int jireiNo = -1, location = -1, lot = -1;
};
// Where those columns stand (0: not written): the location, the survey date, the latitude (then the longitude and
// the prefecture's and municipality's names), 管理１ "－" 管理２, the first of the three sort keys, the code T(1, 3).
struct ListRowCols {
    int location = 0, survey = 0, coordinates = 0, kanriText = 0, sort = 0, code = 0;
};
// One kind's row: the header fields and value rows written as they stand, the shared columns (a case kind's
// plan begins with 管理１ and 管理２, into columns 2 and 3), and the hook for the kind's own columns.
struct ListRowTable {
    ListReadPlan plan;
    std::span<const ListFieldCol> texts;
    std::span<const ListItemCol> items;
    ListRowFields fields;
    ListRowCols cols;
    void (*own)(ListRowWriter &w, const ListCase &c) = nullptr;
    ListItemRef latitude{}, longitude{};
};
// The cases of the fill's keys, each with a header row, written by the table.
void FillListRows(ListFill &fill, const ListRowTable &table);

// The cases of a search's single pass written by the table as they come, in one repaint.
class ListStreamRows : public CaseStreamSink {
public:
    explicit ListStreamRows(const ListRowTable &table) : m_table(table), m_shape(table.plan) {}
    void begin(GridModel &list) override;
    void row(GridModel &list, const CaseStream &c, CaseReader &reader, int row) override;
    void end(GridModel &list) override;

private:
    const ListRowTable &m_table;
    ListCaseShape m_shape;
    std::vector<int> m_fieldAt; // the pass's index of each field of the plan, found at the first case
    std::vector<QVariant> m_fields;
    std::vector<double> m_v, m_t;
    std::vector<char> m_hasV, m_hasT;
    ListMasterNames m_names;
    bool m_redraw = true;
};

void FillRows_T01(ListFill &fill);
void FillRows_S01(ListFill &fill);
void FillRows_S02(ListFill &fill);
void FillRows_S05(ListFill &fill);
void FillRows_Z01(ListFill &fill);
void FillRows_K01(ListFill &fill);
void FillRows_T02(ListFill &fill);
const ListRowTable *ListRows_T01();
const ListRowTable *ListRows_S01();
const ListRowTable *ListRows_S02();
const ListRowTable *ListRows_S05();
const ListRowTable *ListRows_Z01();

// The list sheet of a kind: its layout (ZpfSetupSpd_*) and its row filler.
struct ListSheetKind {
    const char16_t *code; // nullptr: the points (公示地, 基準地)
    void (*layout)(const DataListState &state, GridModel &sheet);
    void (*fill)(ListFill &fill);
    const ListRowTable *(*table)() = nullptr; // the table its filler writes by; nullptr: a filler of its own
};
// The row of the kind; nullptr for none or a kind without a list sheet.
const ListSheetKind *ListSheetKindOf(const ListKind *kind);

} // namespace datalist
} // namespace doza

/*
 * Fills a grid with the entries of the comparison-table database or of one item-set database, and
 * opens or deletes entries from it. DATA_LOAD reads the rows through the filter fields and
 * rebuilds the grid; the editor key, the extract box and the show-all command differ just in how
 * they set those fields beforehand. The grid itself holds the state afterwards: ticks live in
 * column 1, and the keys for opening and deleting are read back from the cells. A change to the
 * column order therefore has to be made in the headings, DATA_LOAD, HjnKey, DATA_DEL and
 * OpenYouEntry alike.
 */
#include "appraisal/tables/TableLists.h"

#include "shell/AppContext.h"
#include "factors/FactorLookups.h"
#include "factors/ComparisonTable.h"
#include "appraisal/tables/ComparisonTableStore.h"
#include "factors/FactorItemSet.h"
#include "appraisal/tables/FactorItemSetStore.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "grid/GridTypes.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

constexpr const char *kHjnHeadings[] = {"印",         "用途区域",     "比準表名", "条　件",
                                        "項　目　名", "用途区域番号", "条件番号"};
constexpr const char *kYouHeadings[] = {"印", "用途地区", "比準表名", "用途地区番号", "様式名"};

// Ignores case and a trailing separator. An unset path on either side counts as no match, so two
// empty paths are not taken for the master folder.
bool IsBasicMasterFolder() {
    const QString current = workFile().gszWorkPath;
    const QString kihon = appContext().gszKihonPath;
    if (current.isEmpty() || kihon.isEmpty())
        return false;
    return AddPathSep(current).compare(AddPathSep(kihon), Qt::CaseInsensitive) == 0;
}

// "field = ?" for each non-empty filter value, joined by AND, the values bound beside it.
QString FilterWhere(const std::vector<std::pair<const char *, QString>> &filters, QVariantList &values) {
    // Terms and bound values grow together, so the n-th "?" meets the n-th value. A filter of
    // blanks is left out; with a district and no name the result is " WHERE 用途区域 = ?" and one
    // value.
    QStringList terms;
    for (const auto &[field, value] : filters)
        if (!Trim(value).isEmpty()) {
            terms << U(field) + U(" = ?");
            values << value;
        }
    return terms.isEmpty() ? QString() : U(" WHERE ") + terms.join(U(" AND "));
}

} // namespace

TableList::TableList(int kind) : m_kind(kind) {
    prepareGrid(0);
}

// Caption and editor row belong to the former kind's listing, so they go along with its rows; the
// new kind shows headings alone until DATA_LOAD runs.
void TableList::SetKind(int kind) {
    m_kind = kind;
    caption.clear();
    editorRow = 0;
    prepareGrid(0);
}

QString TableList::FormName() const {
    return IsHjn() ? U("SI_HJN_0") : U("SI_YOU_0");
}

QString TableList::EditorName() const {
    return IsHjn() ? U("SI_HJN_1") : U("SI_YOU_") + QString::number(m_kind);
}

QString TableList::DbPath() const {
    return IsHjn() ? ComparisonTablePath() : YouinDbPath(YouinKindOf(m_kind));
}

void TableList::prepareGrid(int rows) {
    // Seven columns are the tick, four texts and two numbers; five are the tick, three texts and
    // one number. The counts have to match the lengths of the heading arrays, which are indexed by
    // them below.
    const int cols = IsHjn() ? 7 : 5;
    // A refill starts from empty cells: the ticks of the last fill must not stay on other entries.
    if (m_grid.MaxRows() > 0)
        m_grid.ClearText(GridBlock(1, 1, m_grid.MaxCols(), m_grid.MaxRows()));
    m_grid.SetMaxCols(cols);
    m_grid.SetMaxRows(rows);
    for (int c = 1; c <= cols; ++c)
        m_grid.SetText(c, 0, U(IsHjn() ? kHjnHeadings[c - 1] : kYouHeadings[c - 1]));
    m_grid.SetCellType(GridBlock(1, -1), kCellTypeCheckBox);
    m_grid.SetTypeCheckCenter(GridBlock(1, -1), true);
    // Ticks change by the list's own click handling, the other cells not at all.
    m_grid.SetLock(GridBlock(1, -1, cols, -1), true);
    m_grid.SetProtect(true);
    // The row remembered for a shift-click would point at some other entry after a refill.
    m_anchor = 0;
}

QStringList TableList::NameChoices() const {
    QStringList names;
    WithOpenDatabase(DbPath(), [&](Database &db) {
        Recordset rs =
            db.OpenRecordset(IsHjn() ? U("SELECT 比準表名 FROM 主テーブル GROUP BY 比準表名 ORDER BY 比準表名")
                                     : U("SELECT 書式名 FROM 主テーブル GROUP BY 書式名 ORDER BY 書式名"),
                             RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString n = Nz_Str(rs.Value(0));
            // An empty name is dropped for comparison tables but kept as a choice for item sets.
            if (!IsHjn() || !n.isEmpty())
                names << n;
        }
    });
    return names;
}

// Takes over the editor's key as the filter for the next load. When the editor has no name, the
// adopted table name from the settings stands in, except in the basic master folder, where the
// name stays empty and so does not restrict the list.
void TableList::TakeEditorKey(const QString &youto, const QString &nameInput, const QString &jokenInput,
                              const QString &komokuInput) {
    youtoKuiki = youto;
    name = nameInput;
    if (name.isEmpty())
        name = IsBasicMasterFolder() ? QString() : gtSettings().AdoptedTableName;
    joken = IsHjn() ? jokenInput : QString();
    komokuName = IsHjn() ? komokuInput : QString();
}

// False means that the database is missing or could not be opened, and the grid then keeps its
// former content. An empty result is a success: the grid is emptied, a beep sounds and true comes
// back.
bool TableList::DATA_LOAD(bool showAll) {
    const QString path = DbPath();
    if (!FileExists(path))
        return false;
    struct Row {
        QString texts[4];
        double numbers[2] = {0, 0};
    };
    // Rows are gathered here first, so the grid is not touched until the read has ended and the
    // row count is known.
    std::vector<Row> rows;
    const bool opened = WithOpenDatabase(path, [&](Database &db) {
        QVariantList values;
        QString sql;
        if (IsHjn()) {
            // The item name is not among the filters; it serves further down to find the editor's
            // row among those listed.
            const QString where =
                showAll ? QString()
                        : FilterWhere({{"用途区域", youtoKuiki}, {"比準表名", name}, {"条件", joken}}, values);
            sql = U("SELECT 用途区域, 比準表名, 条件, 項目名, 用途区域番号, 条件番号 FROM 主テーブル") + where +
                  U(" ORDER BY 比準表名, 用途区域番号, 条件番号, 項目名");
        } else {
            const QString where =
                showAll ? QString() : FilterWhere({{"用途区域", youtoKuiki}, {"書式名", name}}, values);
            // The style column is asked for just where the kind has one, since naming a missing
            // column would make the query fail.
            const bool style = YouinKindOf(m_kind).hasStyleName;
            sql = U("SELECT 用途区域, 書式名, 用途区域番号") + (style ? U(", 様式種類") : QString()) +
                  U(" FROM 主テーブル") + where + U(" ORDER BY 書式名, 用途区域番号");
        }
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, values);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            Row r;
            if (IsHjn()) {
                for (int i = 0; i < 4; ++i)
                    r.texts[i] = Nz_Str(rs.Value(i));
                r.numbers[0] = Nz_Num(rs.Value(4));
                r.numbers[1] = Nz_Num(rs.Value(5));
            } else {
                r.texts[0] = Nz_Str(rs.Value(0));
                r.texts[1] = Nz_Str(rs.Value(1));
                r.numbers[0] = Nz_Num(rs.Value(2));
                // The fourth field exists if the style column was selected; otherwise the text
                // stays empty and column 5 shows nothing.
                if (rs.FieldCount() > 3)
                    r.texts[2] = Nz_Str(rs.Value(3));
            }
            rows.push_back(std::move(r));
        }
    });
    if (!opened)
        return false;

    prepareGrid(int(rows.size()));
    if (rows.empty())
        Beep();
    editorRow = 0;
    for (int i = 0; i < int(rows.size()); ++i) {
        const Row &r = rows[i];
        // Grid rows count from 1, as row 0 holds the headings: rows[0] goes to row 1, and its
        // first text to column 2 beside the tick.
        const int row = i + 1;
        if (IsHjn()) {
            for (int c = 0; c < 4; ++c)
                m_grid.SetText(c + 2, row, r.texts[c]);
            m_grid.SetText(6, row, CStr(r.numbers[0]));
            m_grid.SetText(7, row, CStr(r.numbers[1]));
            if (r.texts[0] == youtoKuiki && r.texts[1] == name && r.texts[3] == komokuName)
                editorRow = row;
        } else {
            m_grid.SetText(2, row, r.texts[0]);
            m_grid.SetText(3, row, r.texts[1]);
            m_grid.SetText(4, row, CStr(r.numbers[0]));
            m_grid.SetText(5, row, r.texts[2]);
            if (r.texts[0] == youtoKuiki && r.texts[1] == name)
                editorRow = row;
        }
    }
    // Zero means that the editor's entry is not in the list, and the active cell is then left
    // alone.
    if (editorRow > 0)
        m_grid.SetActiveCell(1, editorRow);
    caption = U("データ一覧") + U(" [") + path + U("]");
    return true;
}

// The other filters are cleared so that the chosen name alone restricts the list; an empty text
// gives no condition and lists everything.
void TableList::Extract(const QString &comboText) {
    youtoKuiki.clear();
    joken.clear();
    komokuName.clear();
    name = comboText;
    DATA_LOAD();
}

void TableList::ShowAll() {
    ClearFilters();
    DATA_LOAD(true);
}

void TableList::ClearFilters() {
    youtoKuiki.clear();
    name.clear();
    joken.clear();
    komokuName.clear();
}

bool TableList::IsTicked(int row) const {
    // An untouched cell is empty text, which Val turns into 0, so it counts as unticked just like
    // "0".
    return Val(m_grid.GetText(1, row)) != 0;
}

int TableList::TickedCount() const {
    int n = 0;
    for (int row = 1; row <= m_grid.MaxRows(); ++row)
        n += IsTicked(row);
    return n;
}

void TableList::TickAll(bool on) {
    for (int row = 1; row <= m_grid.MaxRows(); ++row)
        m_grid.SetText(1, row, on ? U("1") : U("0"));
}

// A plain click flips the row and makes it the anchor. A shift-click ticks from the anchor down to
// the clicked row without clearing a tick: anchor 3 and a click on 6 tick rows 3 to 6, and the
// anchor stays at 3.
void TableList::ClickTick(int row, bool shift) {
    if (row < 1 || row > m_grid.MaxRows())
        return;
    if (shift && m_anchor > 0) {
        for (int r = m_anchor; r <= row; ++r)
            if (!IsTicked(r))
                m_grid.SetText(1, r, U("1"));
        return;
    }
    m_grid.SetText(1, row, IsTicked(row) ? U("0") : U("1"));
    m_anchor = row;
}

// The cells from column 2 on stand in the order of the key's fields. The two numbers went in as
// text by CStr and come back through Val.
HijunTableKey TableList::HjnKey(int row) const {
    return {m_grid.GetText(2, row), m_grid.GetText(3, row),      m_grid.GetText(4, row),
            m_grid.GetText(5, row), Val(m_grid.GetText(6, row)), Val(m_grid.GetText(7, row))};
}

// Deletes the ticked entries in one transaction, so a failure at any of them leaves the database
// as it was. Returns the number deleted, 0 when nothing was ticked, or -1 when the open or a
// deletion failed. The rows stay in the grid until the next load.
int TableList::DATA_DEL() {
    const QString path = DbPath();
    int deleted = 0;
    std::vector<int> done;
    bool failed = false;
    const bool opened = WithOpenDatabase(
        path,
        [&](Database &db) {
            db.BeginTrans();
            try {
                for (int row = 1; row <= m_grid.MaxRows(); ++row) {
                    if (!IsTicked(row))
                        continue;
                    if (IsHjn()) {
                        // The condition too, so that a table of the same item under another condition stays.
                        const QVariantList key = HijunKeyValues(HjnKey(row));
                        // One entry is spread over these three tables under the same key, so
                        // leaving one out would strand its rows.
                        for (const char *table : {"主テーブル", "見出しテーブル", "格差テーブル"})
                            db.Execute(U("DELETE FROM ") + U(table) + U(" WHERE ") + U(kHijunKeyWhere), key);
                    } else {
                        const QVariantList key = {m_grid.GetText(2, row), m_grid.GetText(3, row)};
                        for (const char *table : {"主テーブル", "サブテーブル1"})
                            db.Execute(U("DELETE FROM ") + U(table) + U(" WHERE 用途区域 = ? AND 書式名 = ?"), key);
                    }
                    // Rows are noted here and unticked after the commit; following a rollback the
                    // ticks are still there for another try.
                    done.push_back(row);
                }
                db.CommitTrans();
            } catch (const DbError &e) {
                db.Rollback();
                failed = true;
                ShowErrorBox(e, path);
            }
        },
        MissingDatabase::Report);
    if (!opened || failed)
        return -1;
    for (int row : done) {
        m_grid.SetText(1, row, U("0"));
        ++deleted;
    }
    return deleted;
}

// The inputs are not in key order: index 3 is the table name, while 1 and 2 are condition and item
// name. They have to be filled before LoadDb_HJN is called.
void OpenHjnEntry(const TableList &list, int row, HijunTable &editor) {
    const HijunTableKey key = list.HjnKey(row);
    editor.ImText1[0] = key.gszHjnYoutoKuiki;
    editor.ImText1[3] = key.gszHjnHijunName;
    editor.ImText1[1] = key.gszHjnJoken;
    editor.ImText1[2] = key.gszHjnKomokuName;
    HjnStoreState &store = hjnStore();
    // Raised for this one load and lowered right after it, as the state is shared with the other
    // users of the store.
    store.giHjnNoAutoSave = 1;
    LoadDb_HJN(editor);
    store.giHjnNoAutoSave = 0;
}

// Hands over just the district and the name, the same pair by which DATA_DEL identifies an item
// set.
void OpenYouEntry(const TableList &list, int row, YouinItemSet &set) {
    set.youtoKuikiInput = list.grid().GetText(2, row);
    set.shoshikiNameInput = list.grid().GetText(3, row);
    LoadDb_YOU(set);
}

// The shared key is dealt with before the null test, so a call without an open editor still takes
// effect on it.
void ClearHjnEditorAfterDelete(HijunTable *editor) {
    HijunTableKey &key = pickList().hjnKey;
    key.gszHjnYoutoKuiki.clear();
    key.gszHjnHijunName.clear();
    key.gszHjnJoken.clear();
    key.gdHjnYoutoKuikiNo = 0;
    if (!editor)
        return;
    for (QString &t : editor->ImText1)
        t.clear();
    editor->ImNumber1[0] = editor->ImNumber1[1] = 0;
    ClearGrid_HJN(*editor);
}

// Inputs and stored key are both emptied, so that neither still names the deleted set.
void ClearYouEditorAfterDelete(YouinItemSet &set) {
    set.youtoKuikiInput.clear();
    set.shoshikiNameInput.clear();
    set.youtoKuikiNoInput = 0;
    set.youtoKuiki.clear();
    set.shoshikiName.clear();
    set.youtoKuikiNo = 0;
    ClearGrid_YOU(set);
}

} // namespace doza

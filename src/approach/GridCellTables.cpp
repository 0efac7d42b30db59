/*
 * Moves the correction grids between the screen and the approach databases SI_05 to SI_08. Saving
 * goes through SaveCells, where a CellLayout says which file, columns and rows to replace; numbers
 * go to サブテーブル, texts to サブテーブル２. Loading completes the lot key, shows the lot's record in the
 * case list, has LoadCells put the stored cells into the grids, and last fetches the cases by the
 * keys the list then holds, so these steps can't be swapped. A LotTransaction spans each
 * approach's save or load.
 */
#include "approach/GridCellTables.h"

#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "approach/ApproachScreen.h"
#include "approach/CaseColumns.h"
#include "approach/CorrectionGrid.h"
#include "approach/ParentChildCorrection.h"
#include "common/Context.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "lots/LotTransaction.h"
#include "platform/text/VbText.h"
#include "storage/CostApproachDb.h"
#include "storage/IncomeApproachDb.h"
#include "storage/PointApproachDb.h"
#include "storage/SalesComparisonDb.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

constexpr int kCaseListNo = 1; // №: the approach's case list
constexpr int kFactorNo = 2;   // №: the factor grid

// What one approach database keeps of the correction grids.
struct CellLayout {
    // The file also serves the load; create is used by the save alone, when its opener asks for a
    // new database.
    const char *file;
    void (*create)(long, const QString &, Database &);
    int list;                       // vaSpread1(list)
    int listRows;                   // rows 1..listRows of the case list
    int listCols[2];                // its two comparison-table cells per row
    // Only SI_05 differs between the two lists: columns 7, 11, 15 and 19 are written but not read
    // back, and LoadCells calls Calc_OyakoKakusa for the case columns instead.
    std::vector<int> savedNumbers;  // № 2 number columns written (column 2 first)
    std::vector<int> loadedNumbers; // those read back (no parent/child columns)
    std::vector<int> texts;         // № 2 text columns (column 3 first)
};

// The approach must be 5 to 8, the number in the file name: 7 takes entry 2, which is SI_07.MDB.
const CellLayout &Layout(int approach) {
    static const CellLayout layouts[4] = {
        {"SI_05.MDB",
         CreateDb_SI_05,
         CorrectionScreen::kSalesList,
         5,
         {11, 12},
         {2, 5, 6, 7, 9, 10, 11, 13, 14, 15, 17, 18, 19, 21, 22},
         {2, 5, 6, 9, 10, 13, 14, 17, 18, 21, 22},
         {3, 4, 8, 12, 16, 20}},
        {"SI_06.MDB", CreateDb_SI_06, CorrectionScreen::kIncomeList, 1, {9, 10}, {2, 25, 26}, {2, 25, 26}, {3, 24}},
        {"SI_07.MDB", CreateDb_SI_07, CorrectionScreen::kCostList, 1, {6, 7}, {2, 29, 30}, {2, 29, 30}, {3, 28}},
        {"SI_08.MDB",
         CreateDb_SI_08,
         CorrectionScreen::kPointList,
         2,
         {10, 11},
         {2, 33, 34, 37, 38},
         {2, 33, 34, 37, 38},
         {3, 32, 36}},
    };
    return layouts[approach - 5];
}

// The placeholders of the lot key come before those in the tail, so the parameters must start with
// key.Values() and go on in the order of the tail.
QString KeyedSql(const char *head, const char *tail) {
    return U(head) + LotKeyWhere() + U(tail);
}

// Replaces the lot's cells column by column with a delete and fresh inserts, so no row has to be
// looked up first. An empty key names no lot and writes nothing.
void SaveCells(const CorrectionScreen &hosei, const LotKey &key, int approach) {
    if (key.IsEmpty())
        return;
    const CellLayout &layout = Layout(approach);
    LotTransaction scope;
    // The callback builds the database with the approach's own create function and the number of
    // the open work file.
    Database *db = scope.Open(LotFilePath(U(layout.file)), [&](const QString &path) {
        Database created;
        layout.create(workFile().glFileNo, path, created);
    });
    if (!db)
        return; // the opener has told the user
    const QVariantList keyValues = key.Values();
    // The cells this database keeps are replaced as one: a failure leaves the lot's previous cells.
    db->BeginTrans();
    try {
        // The delete names one №, one column and a row range, so cells outside the layout stay in
        // the table.
        const QString clearNumbers =
            KeyedSql("DELETE FROM サブテーブル WHERE ", " AND № = ? AND 列 = ? AND 行 >= ? AND 行 <= ?");
        const QString clearTexts =
            KeyedSql("DELETE FROM サブテーブル２ WHERE ", " AND № = ? AND 列 = ? AND 行 >= ? AND 行 <= ?");
        const QString fields = U("(市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, №, 列, 行, 値) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const QString addNumber = U("INSERT INTO サブテーブル ") + fields;
        const QString addText = U("INSERT INTO サブテーブル２ ") + fields;
        // Yields the nine values of the insert in the order of its field list: five from the key,
        // then №, column, row and value.
        auto cell = [&](int no, int col, int row, const QVariant &value) {
            QVariantList p = keyValues;
            p << no << col << row << value;
            return p;
        };
        auto clear = [&](const QString &sql, int no, int col, int lastRow) {
            QVariantList p = keyValues;
            p << no << col << 1 << lastRow;
            db->Execute(sql, p);
        };

        const GridModel &list = hosei.cases[size_t(layout.list)];
        for (int col : layout.listCols) {
            // Each cell gets a row, an empty one as 0. For SI_05 that makes 2 columns × 5 rows =
            // 10 rows of № 1.
            clear(clearNumbers, kCaseListNo, col, layout.listRows);
            for (int row = 1; row <= layout.listRows; ++row)
                db->Execute(addNumber, cell(kCaseListNo, col, row, Nz_Num(list.GetText(col, row))));
        }
        const GridModel &grid = hosei.factor;
        for (int col : layout.savedNumbers) {
            clear(clearNumbers, kFactorNo, col, CorrectionScreen::kRows);
            for (int row = 1; row <= CorrectionScreen::kRows; ++row)
                db->Execute(addNumber, cell(kFactorNo, col, row, Nz_Num(grid.GetText(col, row))));
        }
        // Texts are stored even when empty, so that loading can blank a cell again; a number
        // stored as 0 is skipped on loading.
        for (int col : layout.texts) {
            clear(clearTexts, kFactorNo, col, CorrectionScreen::kRows);
            for (int row = 1; row <= CorrectionScreen::kRows; ++row)
                db->Execute(addText, cell(kFactorNo, col, row, grid.GetText(col, row)));
        }
        // The database's own transaction ends before the surrounding scope is committed below. On
        // a failure it is rolled back and the error passed on, so the scope's commit is never
        // reached.
        db->CommitTrans();
    } catch (...) {
        db->Rollback();
        throw;
    }
    scope.Commit();
}

using CellMap = std::map<std::tuple<int, int, int>, QVariant>; // (№, 列, 行) → 値

// Reads all the lot's cells of one table in a single query, so the loader looks them up in memory
// instead of querying per cell. If a position occurs twice, the row read last counts.
CellMap ReadCells(Database &db, const LotKey &key, const char *table) {
    CellMap cells;
    Recordset rs = db.OpenRecordset(U("SELECT №, 列, 行, 値 FROM ") + U(table) + U(" WHERE ") + LotKeyWhere(),
                                    RecordsetType::Snapshot, key.Values());
    for (; !rs.IsEOF(); rs.MoveNext())
        cells[{int(Nz_Num(rs.Value(0))), int(Nz_Num(rs.Value(1))), int(Nz_Num(rs.Value(2)))}] = rs.Value(3);
    rs.Close();
    return cells;
}

// Steps shared by the loaders once the approach's row is known: the stored cells into the grids and the
// parent/child differences of each case label column.
void LoadCells(CorrectionScreen &hosei, Database &db, const LotKey &key, const CellLayout &layout,
               bool withStandardLot) {
    GridModel &list = hosei.cases[size_t(layout.list)];
    GridModel &grid = hosei.factor;
    const CellMap numbers = ReadCells(db, key, "サブテーブル");
    auto number = [&](int no, int col, int row) {
        // A cell without a row and a null value both come out as 0, which the loops below treat as
        // nothing to show.
        const auto it = numbers.find({no, col, row});
        return it == numbers.end() ? 0.0 : Nz_Num(it->second);
    };
    // A 0 is not written, so the grid cell keeps what it had; the loaders here do not empty the
    // grids beforehand.
    for (int col : layout.listCols)
        for (int row = 1; row <= layout.listRows; ++row)
            if (const double v = number(kCaseListNo, col, row); v != 0)
                list.SetText(col, row, CStr(v));
    for (int col : layout.loadedNumbers)
        for (int row = 1; row <= CorrectionScreen::kRows; ++row)
            if (const double v = number(kFactorNo, col, row); v != 0)
                grid.SetText(col, row, CStr(v));

    const CellMap texts = ReadCells(db, key, "サブテーブル２");
    for (int col : layout.texts) {
        // Column 3 holds the standard lot's texts. Each approach saves it, but only the SI_05 load
        // asks for it, so the other loads do not overwrite it with their own copy.
        if (col == 3 && !withStandardLot)
            continue;
        for (int row = 1; row <= CorrectionScreen::kRows; ++row) {
            // Fixed text cells are saved like the others but keep the grid's own text on loading.
            if (grid.CellType(col, row) == kCellTypeStaticText)
                continue;
            const auto it = texts.find({kFactorNo, col, row});
            if (it != texts.end())
                grid.SetText(col, row, Nz_Str(it->second));
        }
        // Runs after the numbers and this column's texts are in the grid, since it works on the
        // screen's content. Column 3 is no case column and has no such difference.
        if (col != 3)
            Calc_OyakoKakusa(hosei, key, col);
    }
}

// A record field as the grid shows it; null-safe loaders read a null number as 0.
QString FieldText(Recordset &rs, const QString &field, bool nullSafe) {
    return nullSafe ? Nz_Str(FieldValueNz(rs, field)) : Nz_Str(rs.Value(field));
}

struct ListField {
    int col;
    const char *field;
};

// Only a stored 1 sets the mark; null, 0 and other numbers all give "0".
QString AreaMark(const QVariant &v) {
    return !v.isNull() && Nz_Num(v) == 1 ? U("1") : U("0");
}

// The key copy completed with the work file's municipality, shown on the correction screen; empty when it
// names no lot.
std::optional<LotKey> TakeKey(CorrectionScreen &hosei, const LotKey &given) {
    LotKey key = given;
    // A municipality given by the caller is kept; only a missing number or name is filled from the
    // work file. The emptiness test follows, so a key that stays empty leaves the screen
    // untouched.
    if (key.shikuNo == 0)
        key.shikuNo = titleInfo().gdShikuNo;
    if (key.shiku.isEmpty())
        key.shiku = titleInfo().gszCityName;
    if (key.IsEmpty())
        return std::nullopt;
    hosei.controls.setText(U("ImText1"), 0, key.lotNo);
    hosei.controls.setNumber(U("ImNumber1"), 4, key.lotNo1);
    hosei.controls.setNumber(U("ImNumber1"), 3, key.lotNo2);
    return key;
}

// Runs `withRow` on the lot's 主テーブル row (or without one) inside the load's files; false when the
// database is missing.
bool WithApproachDb(const LotKey &key, const CellLayout &layout,
                    const std::function<void(Database &, Recordset *)> &withRow) {
    return WithLotRow(LotFilePath(U(layout.file)), key, withRow);
}

// The prefix lets two list rows share one field list: "公" and "価格１" read the field 公価格１, "基" and
// "価格１" read 基価格１. Column 1 loses its trailing blanks, as it is part of the case key.
void WriteListRow(GridModel &list, int row, Recordset &rs, const QString &prefix, const std::vector<ListField> &fields,
                  bool nullSafe) {
    for (const ListField &f : fields) {
        QString text = FieldText(rs, prefix + U(f.field), nullSafe);
        if (f.col == 1)
            text = RTrimBlanks(text);
        list.SetText(f.col, row, text);
    }
}

// A case needs both parts of its key; a blank text or the number 0 means the row adopts none.
bool HasCaseKey(const GridModel &list, int row) {
    return !RTrimBlanks(list.GetText(1, row)).isEmpty() && Nz_Num(list.GetText(2, row)) != 0;
}

} // namespace

void SaveHosei_SI_05(const CorrectionScreen &hosei, const LotKey &key) {
    SaveCells(hosei, key, 5);
}
void SaveHosei_SI_06(const CorrectionScreen &hosei, const LotKey &key) {
    SaveCells(hosei, key, 6);
}
void SaveHosei_SI_07(const CorrectionScreen &hosei, const LotKey &key) {
    SaveCells(hosei, key, 7);
}
void SaveHosei_SI_08(const CorrectionScreen &hosei, const LotKey &key) {
    SaveCells(hosei, key, 8);
}

// Each call has a LotTransaction of its own, so the four saves are kept or dropped together only
// if the caller already runs an outer one. A database that can't be opened is passed over and the
// next one still saved.
void SaveHoseiAll(const CorrectionScreen &hosei, const LotKey &key) {
    SaveHosei_SI_05(hosei, key);
    SaveHosei_SI_06(hosei, key);
    SaveHosei_SI_07(hosei, key);
    SaveHosei_SI_08(hosei, key);
}

void LoadHosei_SI_05(CorrectionScreen &hosei, const LotKey &given) {
    const std::optional<LotKey> key = TakeKey(hosei, given);
    if (!key)
        return;
    const CellLayout &layout = Layout(5);
    GridModel &list = hosei.cases[size_t(layout.list)];
    // The record holds its five cases side by side: the slot number is appended to the field name,
    // so list row 3 reads 取引価格3 in column 3.
    static const std::vector<ListField> slotFields = {
        {1, "管理"},     {2, "番号"},     {3, "取引価格"}, {4, "事情補正"},    {5, "時点修正"}, {6, "建付減価"},
        {7, "標準補正"}, {8, "推定価格"}, {9, "地域格差"}, {10, "補正後価格"}, {15, "目標格差"}};
    LotTransaction scope; // the case columns below read their files in the same load
    // Without a record the stored cells are not loaded either, unlike in the SI_06 and SI_07
    // loads, which call LoadCells in both cases.
    WithApproachDb(*key, layout, [&](Database &db, Recordset *row) {
        if (!row)
            return;
        list.SetReDraw(false);
        hosei.controls.setNumber(U("ImNumber1"), 0, Nz_Num(row->Value(U("比準価格"))));
        for (int n = 1; n <= 5; ++n) {
            for (const ListField &f : slotFields) {
                QString text = FieldText(*row, U(f.field) + QString::number(n), false);
                list.SetText(f.col, n, f.col == 1 ? RTrimBlanks(text) : text);
            }
            hosei.factor.SetText(CorrectionScreen::GroupColumn(n), kAreaMarkRow,
                                 AreaMark(row->Value(U("地域印") + QString::number(n))));
        }
        LoadCells(hosei, db, *key, layout, true);
        list.SetReDraw(true);
    });
    // Called whether or not the lot has a record, as it needs only the lot number.
    LoadHosei_Hyotaku(hosei, key->lotNo, key->lotNo1, key->lotNo2);
    const StraightFlags flags = Get_ChokusenFlags(*key);
    list.SetReDraw(false);
    // The keys come from the list rows just filled, so this has to follow the record. An empty
    // slot is skipped without moving the later ones: k stays the slot number passed on.
    for (int k = 1; k <= 5; ++k)
        if (HasCaseKey(list, k))
            LoadHosei_T01(hosei, RTrimBlanks(list.GetText(1, k)), Nz_Num(list.GetText(2, k)), k, flags, 0);
    list.SetReDraw(true);
    scope.Commit();
}

void LoadHosei_SI_06(CorrectionScreen &hosei, const LotKey &given) {
    const std::optional<LotKey> key = TakeKey(hosei, given);
    if (!key)
        return;
    const CellLayout &layout = Layout(6);
    GridModel &list = hosei.cases[size_t(layout.list)];
    static const std::vector<ListField> fields = {
        {1, "間管理"},       {2, "間番号"},     {3, "間修正後純収益単価"}, {4, "間事情補正"}, {5, "間時点修正"},
        {6, "間標準化補正"}, {7, "間地域格差"}, {8, "間画地純収益"},       {13, "目標格差"},  {15, "還元利回り"}};
    LotTransaction scope;
    WithApproachDb(*key, layout, [&](Database &db, Recordset *row) {
        // Without a record the list row keeps its content, while the stored cells are still read.
        list.SetReDraw(false);
        if (row) {
            WriteListRow(list, 1, *row, QString(), fields, true);
            hosei.factor.SetText(24, kAreaMarkRow, AreaMark(FieldValueNz(*row, U("間地域印"))));
        }
        LoadCells(hosei, db, *key, layout, false);
        list.SetReDraw(true);
    });
    const StraightFlags flags = Get_ChokusenFlags(*key);
    if (HasCaseKey(list, 1))
        LoadHosei_S02(hosei, RTrimBlanks(list.GetText(1, 1)), Nz_Num(list.GetText(2, 1)), flags, 0);
    scope.Commit();
}

void LoadHosei_SI_07(CorrectionScreen &hosei, const LotKey &given) {
    const std::optional<LotKey> key = TakeKey(hosei, given);
    if (!key)
        return;
    const CellLayout &layout = Layout(7);
    GridModel &list = hosei.cases[size_t(layout.list)];
    static const std::vector<ListField> fields = {{1, "管理"},     {2, "番号"},       {3, "有効価格"},
                                                  {4, "地域格差"}, {5, "再調達原価"}, {10, "目標格差"}};
    LotTransaction scope;
    const bool exists = WithApproachDb(*key, layout, [&](Database &db, Recordset *row) {
        list.SetReDraw(false);
        if (row) {
            WriteListRow(list, 1, *row, QString(), fields, true);
            hosei.factor.SetText(28, kAreaMarkRow, AreaMark(FieldValueNz(*row, U("地域印"))));
        }
        LoadCells(hosei, db, *key, layout, false);
        list.SetReDraw(true);
    });
    // A missing file skips the case altogether; a file that merely lacks the lot's record still
    // goes on with the key the list shows.
    if (exists) {
        const StraightFlags flags = Get_ChokusenFlags(*key);
        if (HasCaseKey(list, 1))
            LoadHosei_Z01(hosei, RTrimBlanks(list.GetText(1, 1)), Nz_Num(list.GetText(2, 1)), flags, 0);
    }
    scope.Commit();
}

void LoadHosei_SI_08(CorrectionScreen &hosei, const LotKey &given) {
    const std::optional<LotKey> key = TakeKey(hosei, given);
    if (!key)
        return;
    const CellLayout &layout = Layout(8);
    GridModel &list = hosei.cases[size_t(layout.list)];
    static const std::vector<ListField> fields = {{1, "番号№"},  {2, "番号"},     {3, "番号１"}, {4, "番号２"},
                                                  {5, "価格１"}, {6, "時点"},     {7, "標準化"}, {8, "地域格差"},
                                                  {9, "価格２"}, {14, "目標格差"}};
    // Filled from the record inside the callback and used after it; starting at 0 means that
    // without a file or record no linked point is loaded.
    double linked[2] = {0, 0};
    LotTransaction scope;
    WithApproachDb(*key, layout, [&](Database &db, Recordset *row) {
        if (!row)
            return;
        list.SetReDraw(false);
        const QString prefixes[2] = {U("公"), U("基")};
        for (int r = 1; r <= 2; ++r) {
            const QString &prefix = prefixes[r - 1];
            WriteListRow(list, r, *row, prefix, fields, false);
            // Row 1, the 公 fields, belongs to text column 32 and row 2, the 基 fields, to column
            // 36, the two case columns in the SI_08 layout.
            hosei.factor.SetText(r == 1 ? 32 : 36, kAreaMarkRow, AreaMark(row->Value(prefix + U("地域印"))));
            linked[r - 1] = Nz_Num(row->Value(prefix + U("連動")));
        }
        LoadCells(hosei, db, *key, layout, false);
        list.SetReDraw(true);
    });
    for (int kind = 1; kind <= 2; ++kind) {
        const int r = kind;
        const double no = Nz_Num(list.GetText(1, r)), no1 = Nz_Num(list.GetText(3, r)),
                     no2 = Nz_Num(list.GetText(4, r));
        const QString bangou = list.GetText(2, r);
        // The point is loaded only when its 連動 field is 1 and at least one part of its number is
        // filled. One part is enough, as the others may rightly be 0 or empty.
        if (linked[kind - 1] == 1 && (no != 0 || !bangou.isEmpty() || no1 != 0 || no2 != 0))
            LoadHosei_KJN(hosei, kind, no, bangou, no1, no2);
    }
    scope.Commit();
}

// All four loads write column 2 of the factor grid, so where the databases differ, the last
// non-zero value wins, with SI_08 coming last. Each load completes the key for itself, so the
// caller's key may lack the municipality.
void LoadHoseiAll(CorrectionScreen &hosei, const LotKey &key) {
    LoadHosei_SI_05(hosei, key);
    LoadHosei_SI_06(hosei, key);
    LoadHosei_SI_07(hosei, key);
    LoadHosei_SI_08(hosei, key);
}

} // namespace doza

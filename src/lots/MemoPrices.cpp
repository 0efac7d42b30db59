#include "lots/MemoPrices.h"

#include <QFileInfo>

#include "common/Context.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "grid/GridModel.h"
#include "lots/LotListWalk.h"
#include "lots/LotTransaction.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"
#include "storage/MemoPriceDbs.h"

namespace doza {

namespace {

using namespace memo_list;

constexpr long kWhite = 0xFFFFFF;
const char *const kNoMunicipality = "市区町村番号を入力して下さい。";

// The memo prices of a lot: fields and list columns side by side.
const struct {
    const char *field;
    int col;
} kPriceFields[] = {{"今回標準価格A", ThisStandard},
                    {"前回標準価格B", LastStandard},
                    {"今回鑑定価格C", ThisAppraised},
                    {"前回鑑定価格D", LastAppraised},
                    {"率1", Rate1},
                    {"率2", Rate2}};
const char *const kOpinion = "代表不動産鑑定士意見";

QString F(const char *name) {
    return QString::fromUtf8(name);
}
QString FreeItemField(int n) {
    return QStringLiteral("第%1項目").arg(n);
}

QString MemoFilePath(double shikuNo, MemoPriceDb kind) {
    return LotFilePath(MemoPriceDbFileName(static_cast<long>(shikuNo), kind));
}

// Creates a missing memo-price file of the kind for the open work file.
std::function<void(const QString &)> Creator(MemoPriceDb kind) {
    return [kind](const QString &path) {
        Database created;
        const QString name = QFileInfo(path).fileName();
        const long fileNo = workFile().glFileNo;
        if (kind == MemoPriceDb::M)
            CreateDb_M(fileNo, path, created, name, false);
        else if (kind == MemoPriceDb::K)
            CreateDb_K(fileNo, path, created, name, false);
        else
            CreateDb_S(fileNo, path, created, name, false);
    };
}

double CellNum(const GridModel &grid, int col, int row) {
    return Val(grid.GetText(col, row));
}

// Both settings grids with their numbers in the free-item file.
template <class Fn> void ForEachSettingsCell(MemoPriceScreen &screen, Fn &&fn) {
    GridModel *grids[] = {screen.itemSettings, screen.sortSettings};
    for (int ss = 0; ss < 2; ++ss) {
        if (!grids[ss])
            continue;
        for (int row = 1; row <= grids[ss]->MaxRows(); ++row)
            for (int col = 1; col <= grids[ss]->MaxCols(); ++col)
                fn(*grids[ss], ss, row, col);
    }
}
// Row 1 of the item settings holds numbers; every other cell text.
bool IsNumberCell(int ss, int row) {
    return ss == 0 && row == 1;
}

void ListRegister(MemoPriceScreen &screen, Database &reg) {
    GridModel &list = *screen.list;
    const bool zeroSecond = gtSettings().LotNumberZeroFill == 1;
    Recordset rs = reg.OpenRecordset(QStringLiteral("SELECT * From 主テーブル  ORDER BY 市区町村№, 市区町村, 整理番号, "
                                                    "標準宅地番号, 標準宅地番号１, 標準宅地番号２"),
                                     RecordsetType::Snapshot);
    const struct {
        const char *field;
        int col;
    } texts[] = {{"分科会", Bunkakai},
                 {"担当鑑定士", Appraiser},
                 {"所在地番", Location},
                 {"用途区分", UseKind},
                 {"予備文字", Reserve}};
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const int row = list.MaxRows() + 1;
        list.SetMaxRows(row);
        list.SetText(LotNo, row, Nz_Str(rs.Value(F("標準宅地番号"))));
        list.SetText(LotNo1, row, ListNumberText(Nz_Num(rs.Value(F("標準宅地番号１")))));
        list.SetText(LotNo2, row, ListNumberText(Nz_Num(rs.Value(F("標準宅地番号２"))), zeroSecond));
        list.SetText(SortNo, row, ListNumberText(Nz_Num(rs.Value(F("整理番号")))));
        for (const auto &t : texts)
            list.SetText(t.col, row, Nz_Str(rs.Value(F(t.field))));
    }
}

void LoadMemoPrices(MemoPriceScreen &screen, Database &memo) {
    GridModel &list = *screen.list;
    Recordset rs = memo.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    for (int row = 1; row <= list.MaxRows(); ++row) {
        rs.Seek(QStringLiteral("="), MemoRowKey(screen.memoKey, list, row).Values());
        if (rs.NoMatch())
            continue;
        for (const auto &p : kPriceFields)
            list.SetText(p.col, row, ListNumberText(Nz_Num(rs.Value(F(p.field)))));
        list.SetText(Opinion, row, Nz_Str(rs.Value(F(kOpinion))));
    }
}

void LoadFreeItems(MemoPriceScreen &screen, Database &free) {
    GridModel &list = *screen.list;
    Recordset items = free.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    items.SetIndex(QStringLiteral("IDX1"));
    for (int row = 1; row <= list.MaxRows(); ++row) {
        items.Seek(QStringLiteral("="), MemoRowKey(screen.memoKey, list, row).Values());
        if (items.NoMatch())
            continue;
        for (int n = 1; n <= 10; ++n)
            list.SetText(FreeItem1 + n - 1, row, Nz_Str(items.Value(FreeItemField(n))));
    }
    Recordset cells = free.OpenRecordset(QStringLiteral("サブテーブル１"), RecordsetType::Table);
    cells.SetIndex(QStringLiteral("IDX1"));
    ForEachSettingsCell(screen, [&](GridModel &grid, int ss, int row, int col) {
        cells.Seek(QStringLiteral("="),
                   QVariantList{screen.memoKey.shikuNo, screen.memoKey.shiku, double(ss), double(row), double(col)});
        if (cells.NoMatch())
            return;
        grid.SetText(col, row,
                     IsNumberCell(ss, row) ? ListNumber(Nz_Num(cells.Value(F("値数値"))))
                                           : Nz_Str(cells.Value(F("値文字"))));
    });
}

void ClearList(MemoPriceScreen &screen) {
    GridModel &list = *screen.list;
    const GridBlock all(kGridAll, kGridAll, kGridAll, kGridAll);
    list.ClearText(all);
    list.SetBackColor(all, kWhite);
    list.SetMaxRows(0);
    if (list.MaxCols() < Count)
        list.SetMaxCols(Count);
    if (screen.ResetBackColor)
        screen.ResetBackColor();
}

bool SaveList(MemoPriceScreen &screen, LotTransaction &save) {
    const GridModel &list = *screen.list;
    const double shikuNo = screen.memoKey.shikuNo;
    Database *memo = save.Open(MemoFilePath(shikuNo, MemoPriceDb::M), Creator(MemoPriceDb::M));
    Database *free = save.Open(MemoFilePath(shikuNo, MemoPriceDb::K), Creator(MemoPriceDb::K));
    if (!memo || !free)
        return false; // the opener has told the user; nothing is kept

    Recordset rs = memo->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    for (int row = 1; row <= list.MaxRows(); ++row) {
        EditOrAddLot(rs, MemoRowKey(screen.memoKey, list, row));
        for (const auto &p : kPriceFields)
            rs.SetValue(F(p.field), CellNum(list, p.col, row));
        rs.SetValue(F(kOpinion), list.GetText(Opinion, row));
        rs.Update();
    }
    rs.Close();

    // The free items are rewritten whole, so lots no longer listed lose theirs.
    free->Execute(QStringLiteral("DELETE 主テーブル.* FROM 主テーブル"));
    Recordset items = free->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    for (int row = 1; row <= list.MaxRows(); ++row) {
        items.AddNew();
        WriteLotKey(items, MemoRowKey(screen.memoKey, list, row));
        for (int n = 1; n <= 10; ++n)
            items.SetValue(FreeItemField(n), list.GetText(Reserve + n, row));
        items.Update();
    }
    items.Close();

    Recordset cells = free->OpenRecordset(QStringLiteral("サブテーブル１"), RecordsetType::Table);
    cells.SetIndex(QStringLiteral("IDX1"));
    ForEachSettingsCell(screen, [&](GridModel &grid, int ss, int row, int col) {
        const QVariantList key{shikuNo, screen.memoKey.shiku, double(ss), double(row), double(col)};
        cells.Seek(QStringLiteral("="), key);
        if (cells.NoMatch())
            cells.AddNew();
        else
            cells.Edit();
        const char *keyFields[] = {"市区町村№", "市区町村", "SS番号", "行番号", "列番号"};
        for (int i = 0; i < 5; ++i)
            cells.SetValue(F(keyFields[i]), key[i]);
        const bool number = IsNumberCell(ss, row);
        cells.SetValue(F("値数値"), number ? CellNum(grid, col, row) : 0.0);
        cells.SetValue(F("値文字"), number ? QString() : grid.GetText(col, row));
        cells.Update();
    });
    return true;
}

// The fields of a row of the prices under consideration and their columns.
const struct {
    const char *field;
    int col;
    bool number;
} kPointCells[] = {{"行種別", related_points::Kind, false},          {"行県コード№", related_points::PrefNo, true},
                   {"行県コード", related_points::Pref, false},      {"行市区町村№", related_points::CityNo, true},
                   {"行市区町村", related_points::City, false},      {"行宅地番号", related_points::PointNo, false},
                   {"行宅地番号１", related_points::PointNo1, true}, {"行宅地番号２", related_points::PointNo2, true},
                   {"行価格", related_points::Price, true},          {"行ランク", related_points::Rank, false}};

// Seeks row n (1 to 20) of the lot.
bool SeekPointRow(Recordset &rs, const LotKey &lot, int row) {
    QVariantList key = lot.Values();
    key << double(row);
    rs.Seek(QStringLiteral("="), key);
    return !rs.NoMatch();
}

} // namespace

LotKey MemoRowKey(const LotKey &municipality, const GridModel &list, int row) {
    return LotKey{municipality.shikuNo, municipality.shiku, list.GetText(memo_list::LotNo, row),
                  CellNum(list, memo_list::LotNo1, row), CellNum(list, memo_list::LotNo2, row)};
}

void SwitchPriceComparisonLot(MemoPriceScreen &screen) {
    if (!screen.list)
        return;
    if (screen.memoKey.shikuNo != 0 && screen.gbMemoDirty == 1 &&
        MsgBox(screen.memoKey.shiku + QStringLiteral("を保存しますか？"), vbOKCancel | vbQuestion) == vbOK)
        SavePriceComparison(screen);

    if (screen.headerShikuNo == 0) {
        MsgBox(F(kNoMunicipality), vbExclamation);
        return;
    }
    const LotKey municipality = LotKey::FromInputs(screen.headerShikuNo, screen.headerShiku, QString(), 0, 0);
    screen.memoKey.shikuNo = municipality.shikuNo;
    screen.memoKey.shiku = municipality.shiku;
    ClearList(screen);

    const QString registerPath = RegisterDbPath(municipality.shikuNo);
    if (!FileExists(registerPath)) {
        MsgBox(municipality.shiku + QStringLiteral("の標準宅地調書は存在しません！"), vbExclamation);
        return;
    }
    // Each file opened once; only a missing free-item file is made.
    RunInLotTransaction([&](LotTransaction &files) {
        if (Database *reg = files.Open(registerPath))
            ListRegister(screen, *reg);
        const QString memoPath = MemoFilePath(municipality.shikuNo, MemoPriceDb::M);
        if (FileExists(memoPath))
            if (Database *memo = files.Open(memoPath))
                LoadMemoPrices(screen, *memo);
        ForEachSettingsCell(screen, [](GridModel &grid, int, int row, int col) { grid.SetText(col, row, QString()); });
        if (Database *free = files.Open(MemoFilePath(municipality.shikuNo, MemoPriceDb::K), Creator(MemoPriceDb::K)))
            LoadFreeItems(screen, *free);
        return true;
    });
}

bool SavePriceComparison(MemoPriceScreen &screen) {
    if (screen.memoKey.shikuNo == 0 && screen.memoKey.shiku.isEmpty())
        return false;
    if (!screen.list || screen.list->MaxRows() == 0) {
        MsgBox(QStringLiteral("データが表示されていないので保存出来ません！"), vbExclamation);
        return false;
    }
    if (screen.memoKey.shikuNo == 0) {
        MsgBox(F(kNoMunicipality), vbExclamation);
        return false;
    }
    if (!RunInLotTransaction([&](LotTransaction &save) { return SaveList(screen, save); }))
        return false;
    screen.gbMemoDirty = 0;
    return true;
}

void LoadRelatedPoints(RelatedPointsScreen &screen) {
    const QString path = MemoFilePath(screen.lot.shikuNo, MemoPriceDb::S);
    if (!screen.grid || !FileExists(path))
        return;
    GridModel &grid = *screen.grid;
    if (grid.MaxRows() < related_points::kRows)
        grid.SetMaxRows(related_points::kRows);
    if (grid.MaxCols() < related_points::Rank)
        grid.SetMaxCols(related_points::Rank);
    RunInLotTransaction([&](LotTransaction &files) {
        Database *db = files.Open(path);
        if (!db)
            return false;
        Recordset rs = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        for (int row = 1; row <= related_points::kRows; ++row) {
            if (!SeekPointRow(rs, screen.lot, row))
                continue;
            for (const auto &c : kPointCells) {
                const QVariant v = rs.Value(F(c.field));
                grid.SetText(c.col, row, c.number ? ListNumberText(Nz_Num(v)) : Nz_Str(v));
            }
        }
        return true;
    });
}

bool SaveRelatedPoints(RelatedPointsScreen &screen) {
    if (!screen.grid)
        return false;
    const GridModel &grid = *screen.grid;
    return RunInLotTransaction([&](LotTransaction &save) {
        Database *db = save.Open(MemoFilePath(screen.lot.shikuNo, MemoPriceDb::S), Creator(MemoPriceDb::S));
        if (!db)
            return false; // the opener has told the user
        Recordset rs = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        for (int row = 1; row <= related_points::kRows; ++row) {
            if (SeekPointRow(rs, screen.lot, row))
                rs.Edit();
            else
                rs.AddNew();
            WriteLotKey(rs, screen.lot);
            rs.SetValue(F("行番号"), double(row));
            for (const auto &c : kPointCells)
                rs.SetValue(F(c.field),
                            c.number ? QVariant(CellNum(grid, c.col, row)) : QVariant(grid.GetText(c.col, row)));
            rs.Update();
        }
        return true;
    });
}

} // namespace doza

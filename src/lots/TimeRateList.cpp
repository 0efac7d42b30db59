/*
 * Builds, saves and sorts the issue list of time-adjusted prices, one grid row per lot of the lot
 * tree. BuildIssueList reads the header and options from the rate database first, because the
 * price source among them decides which file and fields FillRows takes the prices from. Marks,
 * rates, the four calculated prices and notes come from the rate database and go back there
 * through SaveIssueList, while the standard and appraised prices are read afresh on every build
 * and not stored. ReimportIssueList therefore saves before it builds again. Each build is followed
 * by SortIssueList, as rows arrive in tree order.
 */
#include "lots/TimeRateList.h"

#include <array>
#include <vector>

#include "common/Context.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/LotListWalk.h"
#include "lots/LotTransaction.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "storage/RateListDb.h"

namespace doza {

namespace {

using namespace time_rate_list;

// A header input and its field.
struct HeaderItem {
    // Selects the array that `index` points into: imText when true, imNumber when false. The same
    // index may thus appear once in each.
    bool text;
    int index;
    QString field;
    bool trimmed; // texts stored with trailing blanks are shown without them
};

// The single table drives both LoadHeader and SaveHeader, so an input added here is loaded and
// stored alike. An index must stay within the screen's array, as neither method checks it.
const std::vector<HeaderItem> &HeaderItems() {
    static const std::vector<HeaderItem> items = [] {
        std::vector<HeaderItem> v{
            {false, 0, QStringLiteral("提出先№"), false}, {true, 0, QStringLiteral("提出先"), true},
            {true, 1, QStringLiteral("発行番号"), true},  {false, 1, QStringLiteral("発行時点№"), false},
            {true, 2, QStringLiteral("発行時点"), true},  {false, 2, QStringLiteral("発行年"), false},
            {false, 3, QStringLiteral("発行月"), false},  {false, 4, QStringLiteral("発行日"), false}};
        // Each of the three periods takes eight numbers and two texts, following those used above.
        // Period 1 has numbers 5 to 12 and texts 3 and 4, period 2 numbers 13 to 20 and texts 5
        // and 6, period 3 numbers 21 to 28 and texts 7 and 8.
        for (int i = 1; i <= 3; ++i) {
            const QString n = QString::number(i);
            v.push_back({false, 8 * i - 3, QStringLiteral("開始和暦NO") + n, false});
            v.push_back({true, 2 * i + 1, QStringLiteral("開始和暦") + n, false});
            v.push_back({false, 8 * i - 2, QStringLiteral("開始年") + n, false});
            v.push_back({false, 8 * i - 1, QStringLiteral("開始月") + n, false});
            v.push_back({false, 8 * i, QStringLiteral("開始日") + n, false});
            v.push_back({false, 8 * i + 1, QStringLiteral("終了和暦NO") + n, false});
            v.push_back({true, 2 * i + 2, QStringLiteral("終了和暦") + n, false});
            v.push_back({false, 8 * i + 2, QStringLiteral("終了年") + n, false});
            v.push_back({false, 8 * i + 3, QStringLiteral("終了月") + n, false});
            v.push_back({false, 8 * i + 4, QStringLiteral("終了日") + n, false});
        }
        return v;
    }();
    return items;
}

// 価格計算方法 0, 1, 2 and its buttons.
constexpr int kPriceCalcButtons[] = {2, 3, 9};
// Option groups are numbered from 1 and match the 設定 fields of the same number; fields 15 to 20
// have no group and are stored as 0.
constexpr int kStoredOptionGroups = 14;
constexpr int kSettingFields = 20;

QString SettingField(int n) {
    return QStringLiteral("設定%1").arg(n);
}
QString RateField(int n) {
    return QStringLiteral("時点修正率%1").arg(n);
}
QString PriceField(int n) {
    return QStringLiteral("価格%1").arg(n);
}

// Returns null when the file cannot be opened; callers then stop without a message of their own.
// The callback creates the database under the work file's number.
Database *OpenRateDb(LotTransaction &files) {
    return files.Open(LotFilePath(QStringLiteral("SI_OPT_006.MDB")), [](const QString &path) {
        Database created;
        CreateDb_SI_OPT_006(workFile().glFileNo, path, created);
    });
}

// The header is the one record with key 1. When it does not exist yet, the screen keeps the values
// it already has.
void LoadHeader(TimeRateListScreen &screen, Database &db, bool keepPriceSource) {
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    rs.Seek(QStringLiteral("="), QVariantList{1.0});
    if (rs.NoMatch())
        return;
    for (const HeaderItem &item : HeaderItems()) {
        const QVariant value = rs.Value(item.field);
        if (item.text)
            screen.imText[size_t(item.index)] = item.trimmed ? RTrimBlanks(Nz_Str(value)) : Nz_Str(value);
        else
            screen.imNumber[size_t(item.index)] = Nz_Num(value);
    }
    const QVariant method = rs.Value(QStringLiteral("価格計算方法"));
    const double m = Nz_Num(method);
    // The position in kPriceCalcButtons is the stored value, so 2 selects button 9. A value other
    // than 0, 1 or 2 leaves the button unchanged.
    for (int i = 0; i < 3; ++i)
        if (m == i)
            screen.priceCalcButton = kPriceCalcButtons[i];
    // With keepPriceSource the screen's choice survives the load, and FillRows then reads prices
    // from that source.
    for (int n = 1; n <= kStoredOptionGroups; ++n)
        if (n != kPriceSourceGroup || !keepPriceSource)
            screen.options[size_t(n)] = int(RoundValue(Nz_Num(rs.Value(SettingField(n))), 1, 0));
}

// Needs the options already loaded. Returns false before adding a row when a needed file is absent
// or cannot be opened.
bool FillRows(TimeRateListScreen &screen, ListFill &fill, LotTransaction &files, Database &rateDb) {
    const int source = screen.options[kPriceSourceGroup];
    const bool fromReport = source == FromReport;
    // Only the price file of the chosen source is required: the summary for the report, the memo
    // prices for both the current and the previous memo.
    if (!RequireListFiles(
            {ListFile::LotTree, ListFile::Register, fromReport ? ListFile::PriceSummary : ListFile::MemoPrices}))
        return false;
    Database *lotTreeDb = files.Open(ListFilePath(ListFile::LotTree));
    Database *registerDb = files.Open(ListFilePath(ListFile::Register));
    Database *priceDb = files.Open(ListFilePath(fromReport ? ListFile::PriceSummary : ListFile::MemoPrices));
    if (!lotTreeDb || !registerDb || !priceDb)
        return false; // the opener has told the user

    const QString main = QStringLiteral("主テーブル");
    auto table = [](Database &db, const QString &name) {
        Recordset rs = db.OpenRecordset(name, RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        return rs;
    };
    Recordset reg = table(*registerDb, main);
    Recordset prices = table(*priceDb, main);
    Recordset rates = table(rateDb, QStringLiteral("サブテーブル"));
    // Any source other than the report or the current memo falls through to the previous memo's
    // fields. The appraised price below follows the same choice, so both prices come from one
    // source.
    const QString standardField = fromReport           ? QStringLiteral("標準価格")
                                  : source == FromMemo ? QStringLiteral("今回標準価格A")
                                                       : QStringLiteral("前回標準価格B");
    const QString appraisedField = fromReport           ? QStringLiteral("鑑定価格")
                                   : source == FromMemo ? QStringLiteral("今回鑑定価格C")
                                                        : QStringLiteral("前回鑑定価格D");
    // Moves the recordset to the lot and tells whether it is there; values may be read only after
    // true.
    auto seek = [](Recordset &rs, const QVariantList &key) {
        rs.Seek(QStringLiteral("="), key);
        return !rs.NoMatch();
    };

    // Field positions found once, not by name on every row; an unknown name still fails as Value(name) does.
    struct Column {
        int index;
        QString name;
    };
    auto column = [](const Recordset &rs, const QString &name) { return Column{rs.FieldIndex(name), name}; };
    auto value = [](const Recordset &rs, const Column &c) {
        return c.index >= 0 ? rs.Value(c.index) : rs.Value(c.name);
    };
    const Column sortNo = column(reg, QStringLiteral("整理番号")), location = column(reg, QStringLiteral("所在地番")),
                 useKind = column(reg, QStringLiteral("用途区分"));
    const Column standard = column(prices, standardField), appraised = column(prices, appraisedField);
    const Column mark = column(rates, QStringLiteral("印")), note = column(rates, QStringLiteral("備考"));
    // Index 0 stands for field number 1, hence the n - 1 here and the zero-based loop over the
    // rows below.
    std::array<Column, 4> rateCols, priceCols;
    for (int n = 1; n <= 4; ++n) {
        rateCols[size_t(n - 1)] = column(rates, RateField(n));
        priceCols[size_t(n - 1)] = column(rates, PriceField(n));
    }

    GridModel &grid = *screen.grid;
    const bool zeroSecond = gtSettings().LotNumberZeroFill == 1;
    const LotTreeColumns treeCols{Kubun, LotNo, LotNo1, LotNo2, OrderKey, NumberKey};
    // The lot tree alone decides which rows exist. A lot absent from the register, prices or rates
    // still gets its row, with the cells of that source not filled.
    for (const LotTreeEntry &lot : ListLotTree(*lotTreeDb)) {
        const int row = fill.AddRow();
        WriteLotTreeColumns(grid, row, lot, treeCols, zeroSecond);
        const QVariantList key = lot.key.Values();
        if (seek(reg, key)) {
            grid.SetText(SortNo, row, ListNumber(Nz_Num(value(reg, sortNo))));
            grid.SetText(Location, row, Nz_Str(value(reg, location)));
            grid.SetText(UseKind, row, Nz_Str(value(reg, useKind)));
        }
        if (seek(prices, key)) {
            grid.SetText(StandardPrice, row, ListNumber(Nz_Num(value(prices, standard))));
            grid.SetText(AppraisedPrice, row, ListNumber(Nz_Num(value(prices, appraised))));
        }
        if (seek(rates, key)) {
            grid.SetText(Mark, row, RTrimBlanks(Nz_Str(value(rates, mark))));
            for (size_t k = 0; k < 4; ++k) {
                // Rate and price columns alternate, so each pair lies two columns after the last:
                // for k = 2 these are Rate1 + 4 and Price1 + 4. SaveRows relies on the same
                // layout.
                grid.SetText(Rate1 + 2 * int(k), row, ListNumberText(Nz_Num(value(rates, rateCols[k]))));
                grid.SetText(Price1 + 2 * int(k), row, ListNumberText(Nz_Num(value(rates, priceCols[k]))));
            }
            grid.SetText(Note, row, RTrimBlanks(Nz_Str(value(rates, note))));
        }
    }
    return true;
}

// Edits the record with key 1 or adds it on the first save, so there is one header however often
// the list is saved.
void SaveHeader(const TimeRateListScreen &screen, Database &db) {
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    rs.Seek(QStringLiteral("="), QVariantList{1.0});
    if (rs.NoMatch())
        rs.AddNew();
    else
        rs.Edit();
    rs.SetValue(QStringLiteral("頁番号"), 1.0);
    for (const HeaderItem &item : HeaderItems())
        rs.SetValue(item.field, item.text ? QVariant(screen.imText[size_t(item.index)])
                                          : QVariant(screen.imNumber[size_t(item.index)]));
    // When the screen's button is none of the three, the field is not set at all.
    for (int i = 0; i < 3; ++i)
        if (screen.priceCalcButton == kPriceCalcButtons[i])
            rs.SetValue(QStringLiteral("価格計算方法"), double(i));
    // All twenty fields are zeroed before the used ones are filled, so a new record has a number
    // in each of them. Reversing the two loops would wipe the options.
    for (int n = 1; n <= kSettingFields; ++n)
        rs.SetValue(SettingField(n), 0.0);
    for (int n = 1; n <= kStoredOptionGroups; ++n)
        rs.SetValue(SettingField(n), double(screen.options[size_t(n)]));
    rs.Update();
}

// Writes one record per grid row, found by its lot key. Records of lots no longer in the list are
// neither changed nor deleted.
void SaveRows(const TimeRateListScreen &screen, Database &db) {
    const GridModel &grid = *screen.grid;
    Recordset rs = db.OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    // Cells hold text; a blank one is stored as 0.
    auto num = [&grid](int col, int row) { return Val(grid.GetText(col, row)); };
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        // The grid carries only the lot number and its two sub-numbers, so the municipality part
        // of the key comes from the open title. The trailing blanks are cut before the key is
        // sought.
        EditOrAddLot(rs, LotKey{titleInfo().gdShikuNo, titleInfo().gszCityName, RTrimBlanks(grid.GetText(LotNo, row)),
                                num(LotNo1, row), num(LotNo2, row)});
        rs.SetValue(QStringLiteral("印"), num(Mark, row));
        for (int n = 1; n <= 4; ++n) {
            rs.SetValue(RateField(n), num(Rate1 + 2 * (n - 1), row));
            rs.SetValue(PriceField(n), num(Price1 + 2 * (n - 1), row));
        }
        rs.SetValue(QStringLiteral("備考"), grid.GetText(Note, row));
        rs.Update();
    }
}

} // namespace

// Reloads header and rows together, so anything typed but not saved is replaced. Returns false
// without a grid, or when a file is not available.
bool BuildIssueList(TimeRateListScreen &screen, bool keepPriceSource) {
    if (!screen.grid)
        return false;
    ListFill fill(*screen.grid, Count);
    // Each file opened once; only a missing rate database is made.
    const bool filled = RunInLotTransaction([&](LotTransaction &files) {
        Database *rateDb = OpenRateDb(files);
        if (!rateDb)
            return false; // the opener has told the user
        LoadHeader(screen, *rateDb, keepPriceSource);
        return FillRows(screen, fill, files, *rateDb);
    });
    // An unsuccessful build ends with an empty list, while header values loaded before the failure
    // stay on the screen.
    if (!filled)
        screen.grid->SetMaxRows(0);
    return filled;
}

// Header and rows go into one transaction, so they are stored together. Without a grid only the
// header is written.
bool SaveIssueList(TimeRateListScreen &screen) {
    return RunInLotTransaction([&](LotTransaction &save) {
        Database *db = OpenRateDb(save);
        if (!db)
            return false; // the opener has told the user
        SaveHeader(screen, *db);
        if (screen.grid)
            SaveRows(screen, *db);
        return true;
    });
}

bool OpenIssueList(TimeRateListScreen &screen) {
    // Has to come before the build, which reads the zero-fill setting for the lot numbers.
    LoadSettings();
    const bool built = BuildIssueList(screen, false);
    SortIssueList(screen);
    return built;
}

bool ReimportIssueList(TimeRateListScreen &screen) {
    const int source = screen.options[kPriceSourceGroup];
    const QString question = source == FromReport ? QStringLiteral("評価書の価格を再読み込みしても良いですか？")
                             : source == FromMemo ? QStringLiteral("メモ価格の価格を再読み込みしても良いですか？")
                                                  : QStringLiteral("(前回)メモ価格Bを再読み込みしても良いですか？");
    if (MsgBox(question, vbOKCancel | vbQuestion) != vbOK)
        return false;
    // The build below refills the grid from the file, so marks, rates and notes typed since the
    // last save would be lost without this. If saving does not succeed, the list stays as the user
    // left it.
    if (!SaveIssueList(screen))
        return false;
    const bool built = BuildIssueList(screen, true);
    SortIssueList(screen);
    return built;
}

void SortIssueList(TimeRateListScreen &screen) {
    if (!screen.grid || screen.grid->MaxRows() < 2)
        return;
    GridModel &grid = *screen.grid;
    std::vector<GridSortKey> keys;
    // NumberKey breaks ties between lots with the same 整理番号. In any other order OrderKey alone
    // decides; both key columns were filled with the lot tree columns.
    if (screen.options[kOrderGroup] == SortNoThenLotNumber) {
        keys = {{SortNo, kSortAscending}, {NumberKey, kSortAscending}};
        // 整理番号 sorts by value, not as text.
        if (!IsNumericCellType(grid.CellType(SortNo, 1)))
            grid.SetCellType(GridBlock(SortNo, 1, SortNo, grid.MaxRows()), kCellTypeNumber);
    } else
        keys = {{OrderKey, kSortAscending}};
    // The block spans every column, so a lot's prices, rates and key columns move together with
    // its number.
    grid.Sort(GridBlock(1, 1, grid.MaxCols(), grid.MaxRows()), kSortByRow, keys);
}

} // namespace doza

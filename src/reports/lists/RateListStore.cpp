/*
 * Keeps the two correction-rate lists and their settings: it shapes the grids, moves their cells
 * to and from the work folder's database, and edits and ticks rows. One table of field and column
 * pairs per kind, built by bindings, drives both loading and saving, so the two cannot drift
 * apart. The official and benchmark lists share one database table and are told apart by SS番号, 0
 * and 1. SetUpRateList has to size a grid before it is loaded, and EnsureRateListDb has to provide
 * the file before the first load or save.
 */
#include "reports/lists/RateListStore.h"

#include <QDir>
#include <span>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "grid/GridModel.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "reports/lists/ListJob.h"
#include "settings/DefaultInfo.h"
#include "storage/OptionDbs.h"

namespace doza {

namespace {

// 37 columns: the button in 9, the standardization rate in 10, seven factors from 13 and the
// conditions from 20. Six conditions of three columns end at 20 + 18 - 1 = 37, so moving one start
// means moving the total as well.
constexpr RateListLayout kOfficial{37, 9, 10, 13, 20};
// Shifted by the extra price columns: button 11, rate 12, factors from 16, conditions from 23,
// ending at 23 + 18 - 1 = 40.
constexpr RateListLayout kBenchmark{40, 11, 12, 16, 23};

// Decides what a stored 0 or null number does on loading: Always writes "0" into the cell, NonZero
// leaves the cell as it is. Text fields do not consult it.
enum class Load { Always, NonZero };
struct StoredColumn {
    const char *field;
    int column;
    bool text;
    Load load;
};

// Both kinds share the lot, point, text, factor and condition fields; each has its own price fields.
constexpr StoredColumn kOfficialOwn[] = {
    {"公示価格A", kRateListPrice, false, Load::NonZero},
    {"公示標準化補正B", 10, false, Load::NonZero},
    {"公示補正後価格", kRateListOfficialPrice, false, Load::NonZero},
};
// The literal 12 is the standardization column of kBenchmark, as 10 is in the official table;
// layout and table have to change together.
constexpr StoredColumn kBenchmarkOwn[] = {
    {"基準価格A", kRateListPrice, false, Load::NonZero},
    {"基準時点修正後価格B", kRateListTimePrice, false, Load::NonZero},
    {"基準時点修正率", kRateListTimeRate, false, Load::NonZero},
    {"基準標準化補正C", 12, false, Load::NonZero},
    {"基準補正後価格1", kRateListPriceA, false, Load::NonZero},
    {"基準補正後価格2", kRateListPriceB, false, Load::NonZero},
};
// The numbered fields hold one three-part number each: the ward or point text in the first, its
// two numbers in the next two.
constexpr StoredColumn kShared[] = {
    {"標準宅地番号", kRateListWard, true, Load::Always},   {"標準宅地番号2", kRateListDistrict, false, Load::NonZero},
    {"標準宅地番号3", kRateListLot, false, Load::NonZero}, {"番号1", kRateListPointText, true, Load::Always},
    {"番号2", kRateListPointNo1, false, Load::NonZero},    {"番号3", kRateListPointNo2, false, Load::NonZero},
};
// In grid order, because the position is added to firstFactor: 補正率 is the seventh and lands in
// column 19 of the official list and 22 of the benchmark list.
const char *const kFactorFields[] = {"街路", "交通", "環境", "画地", "行政", "その他", "補正率"};

// Holds its field name as a QString because the names of the condition fields are put together at
// run time.
struct Binding {
    QString field;
    int column;
    bool text;
    Load load;
};

std::vector<Binding> bindings(RateListKind kind) {
    const RateListLayout &l = RateListLayoutOf(kind);
    std::vector<Binding> out;
    for (const StoredColumn &c : kShared)
        out.push_back({QString::fromUtf8(c.field), c.column, c.text, c.load});
    if (kind == RateListKind::Official)
        for (const StoredColumn &c : kOfficialOwn)
            out.push_back({QString::fromUtf8(c.field), c.column, c.text, c.load});
    else
        for (const StoredColumn &c : kBenchmarkOwn)
            out.push_back({QString::fromUtf8(c.field), c.column, c.text, c.load});
    out.push_back({QStringLiteral("補正項目"), l.text(), true, Load::Always});
    for (int i = 0; i < 7; ++i)
        out.push_back({QString::fromUtf8(kFactorFields[i]), l.firstFactor + i, false, Load::Always});
    for (int k = 1; k <= 6; ++k) {
        // For k = 3 in the official list c is 20 + 3 * 2 = 26, so 条件3, 項目3 and 率3 are columns 26,
        // 27 and 28.
        const int c = l.firstCondition + 3 * (k - 1);
        out.push_back({QStringLiteral("条件%1").arg(k), c, true, Load::Always});
        out.push_back({QStringLiteral("項目%1").arg(k), c + 1, true, Load::Always});
        out.push_back({QStringLiteral("率%1").arg(k), c + 2, false, Load::Always});
    }
    return out;
}

// Entry 0 is the caption of column 1. The 19 entries end right before the first condition column,
// whose captions SetUpRateList generates; the blanks after 標準宅地 and 公示地 lie under the caption
// spans.
const char16_t *const kHeadOfficial[] = {u"印",
                                         u"標準宅地",
                                         u"",
                                         u"",
                                         u"公示地",
                                         u"",
                                         u"",
                                         u"地価公示価格 Ａ (円/㎡)",
                                         u"標準化補正",
                                         u"標準化補正Ｂ",
                                         u"標準化補正後価格　Ａ×Ｂ",
                                         u"補正項目(補正率の内訳)",
                                         u"街路",
                                         u"交通",
                                         u"環境",
                                         u"画地",
                                         u"行政",
                                         u"",
                                         u"補正率"};
// 22 entries, again ending right before the first condition column, 23.
const char16_t *const kHeadBenchmark[] = {u"印",
                                          u"標準宅地",
                                          u"",
                                          u"",
                                          u"基準地",
                                          u"",
                                          u"",
                                          u"基準地価格Ａ",
                                          u"時点修正後価格 Ｂ (円/㎡)",
                                          u"時点修正率Ｂ÷Ａ",
                                          u"標準化補正",
                                          u"標準化補正Ｃ",
                                          u"標準化補正後価格Ａ×Ｃ",
                                          u"標準化補正後価格Ｂ×Ｃ",
                                          u"補正項目(補正率の内訳)",
                                          u"街路",
                                          u"交通",
                                          u"環境",
                                          u"画地",
                                          u"行政",
                                          u"",
                                          u"補正率"};

// Copies cell texts only, the tick included. Locks and cell types are set for whole columns and
// need no moving.
void copyRow(GridModel &list, int from, int to) {
    for (int c = 1; c <= list.MaxCols(); ++c)
        list.SetText(c, to, list.GetText(c, from));
}

void clearRow(GridModel &list, int row) {
    for (int c = 1; c <= list.MaxCols(); ++c)
        list.SetText(c, row, QString());
}

void loadList(Recordset &rs, GridModel &list, RateListKind kind) {
    const std::vector<Binding> b = bindings(kind);
    for (int row = 1; row <= kRateListRows; ++row) {
        // The index key is the list's number, then the row. A row without a record is skipped and
        // keeps what the grid holds, so loading into a filled grid would mix old and new rows.
        rs.Seek(QStringLiteral("="), double(kind == RateListKind::Benchmark ? 1 : 0), double(row));
        if (rs.NoMatch())
            continue;
        for (const Binding &f : b) {
            const QVariant v = rs.Value(f.field);
            if (f.text) {
                list.SetText(f.column, row, v.isNull() ? QString() : v.toString());
                continue;
            }
            // Fifteen significant digits keep a price such as 1234567 in plain digits; Qt's
            // default of six would write 1.23457e+06.
            const double n = v.isNull() ? 0 : v.toDouble();
            if (f.load == Load::Always || n != 0)
                list.SetText(f.column, row, QString::number(n, 'g', 15));
        }
    }
}

void saveList(Recordset &rs, const GridModel &list, RateListKind kind) {
    const std::vector<Binding> b = bindings(kind);
    const double sheet = kind == RateListKind::Benchmark ? 1 : 0;
    // Empty rows are written as well, so that a row cleared in the grid also overwrites its old
    // record. Empty number cells are stored as 0.
    for (int row = 1; row <= kRateListRows; ++row) {
        rs.Seek(QStringLiteral("="), sheet, double(row));
        // Makes the save repeatable: the first one adds the records, later ones edit them under
        // the same key.
        if (rs.NoMatch())
            rs.AddNew();
        else
            rs.Edit();
        try {
            rs.SetValue(QStringLiteral("SS番号"), sheet);
            rs.SetValue(QStringLiteral("行番号"), double(row));
            for (const Binding &f : b) {
                if (f.text)
                    rs.SetValue(f.field, list.GetText(f.column, row));
                else
                    rs.SetValue(f.field, RateCell(list, f.column, row));
            }
            rs.Update();
        } catch (const DbError &e) {
            // The screen names the row to the user, who can mend it before the screen closes.
            if (rs.EditMode() != 0)
                rs.CancelUpdate();
            // Leaving here skips the remaining rows; SI_OPT_9_SAVE rolls back the ones already
            // written.
            throw RateListRowError(e, kind, row);
        }
    }
}

} // namespace

const RateListLayout &RateListLayoutOf(RateListKind kind) {
    return kind == RateListKind::Official ? kOfficial : kBenchmark;
}

void SetUpRateList(GridModel &list, RateListKind kind) {
    const RateListLayout &l = RateListLayoutOf(kind);
    list.SetMaxCols(l.columns);
    list.SetMaxRows(kRateListRows);
    // The two caption arrays differ in length, and a span gives them one type while keeping the
    // length for the loop.
    const auto heads = kind == RateListKind::Official ? std::span<const char16_t *const>(kHeadOfficial)
                                                      : std::span<const char16_t *const>(kHeadBenchmark);
    for (int c = 1; c <= int(heads.size()); ++c)
        list.SetText(c, 0, QString::fromUtf16(heads[c - 1]));
    for (int k = 1; k <= 6; ++k) {
        const int c = l.firstCondition + 3 * (k - 1);
        list.SetText(c, 0, QStringLiteral("条件%1").arg(k));
        list.SetText(c + 1, 0, QStringLiteral("項目%1").arg(k));
        list.SetText(c + 2, 0, QStringLiteral("率%1").arg(k));
    }
    // One caption over each three-part number; the その他 column has none: blank, not a letter.
    list.AddCellSpan(kRateListWard, 0, 3, 1);
    list.AddCellSpan(kRateListPointText, 0, 3, 1);
    list.SetColHeaderDisplay(0);
    list.SetCellType(GridBlock(kRateListMark, kGridAll), kCellTypeCheckBox);
    list.SetCellType(GridBlock(l.button, kGridAll), kCellTypeButton);
    list.SetTypeButtonText(GridBlock(l.button, kGridAll), QStringLiteral("内訳"));
    // The derived columns and the breakdown are written by the calculation and the dialog only.
    list.SetLock(GridBlock(l.standardized, kGridAll, l.columns, kGridAll), true);
    // The time rate stands left of the benchmark's standardization column, so the block locked
    // above does not reach it. The button column between the two stays unlocked.
    if (kind == RateListKind::Official)
        list.SetLock(GridBlock(kRateListOfficialPrice, kGridAll), true);
    else
        list.SetLock(GridBlock(kRateListTimeRate, kGridAll), true);
    list.SetRowHeight(-1, 11.9);
}

// Empty cells and cells without a leading number read as 0, so a caller cannot tell an empty cell
// from a zero.
double RateCell(const GridModel &list, int col, int row) {
    return Val(list.GetText(col, row));
}

// The counterpart of RateCell: zero becomes an empty cell, other values keep up to 15 significant
// digits.
QString RateListCellText(double value) {
    return value == 0 ? QString() : QString::number(value, 'g', 15);
}

// The ward alone decides. A row with a price but no ward counts as free: it sorts to the end, is
// not ticked by the marking functions, and the import may fill it.
bool RateRowUsed(const GridModel &list, int row) {
    return !list.GetText(kRateListWard, row).isEmpty();
}

QString RateListDbPath() {
    return QDir(WorkFolderPath()).filePath(QStringLiteral("SI_OPT_9.MDB"));
}

// An existing file is left untouched, so calling this repeatedly does not lose stored lists.
void EnsureRateListDb() {
    const QString path = RateListDbPath();
    if (FileExists(path))
        return;
    Database db;
    CreateDb_SI_OPT_9(workFile().glFileNo, path, db);
}

void SI_OPT_9_LOAD(GridModel &official, GridModel &benchmark) {
    WithOpenDatabase(RateListDbPath(), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        // Seek works on a table-type recordset and only once an index is current, so this has to
        // come before loadList.
        rs.SetIndex(QStringLiteral("IDX1"));
        loadList(rs, official, RateListKind::Official);
        loadList(rs, benchmark, RateListKind::Benchmark);
    });
}

void SI_OPT_9_SAVE(const GridModel &official, const GridModel &benchmark) {
    WithOpenDatabase(RateListDbPath(), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        // Both lists or nothing: a failure keeps the previous store.
        db.BeginTrans();
        // The commit stands inside the try, so a failing commit is rolled back too. Rethrowing
        // keeps the RateListRowError, with its kind and row, for the caller.
        try {
            saveList(rs, official, RateListKind::Official);
            saveList(rs, benchmark, RateListKind::Benchmark);
            db.CommitTrans();
        } catch (...) {
            db.Rollback();
            throw;
        }
    });
}

QString RateListRowError::Message() const {
    // Row 12 of the benchmark list gives "基準地の12行目が保存できませんでした。" and the database's text on the
    // next line. That text is added after arg has run, so a "%1" in it is left alone.
    return (kind == RateListKind::Official ? QStringLiteral("公示地") : QStringLiteral("基準地")) +
           QStringLiteral("の%1行目が保存できませんでした。\r\n").arg(row) + description;
}

void InsertRateRow(GridModel &list, int row) {
    if (row < 1 || row > kRateListRows)
        return;
    // Runs from the bottom up, so each row is copied before it is overwritten; top down, the row
    // at the insertion point would be repeated to the end. The content of the last row drops out.
    for (int r = kRateListRows; r > row; --r)
        copyRow(list, r - 1, r);
    clearRow(list, row);
    list.SetRowHeight(-1, 11.9);
}

void DeleteRateRow(GridModel &list, int row) {
    if (row < 1 || row > kRateListRows)
        return;
    // Runs top down for the same reason, each row taking the one below it. The last row has no
    // successor and is cleared, or it would stand there twice.
    for (int r = row; r < kRateListRows; ++r)
        copyRow(list, r + 1, r);
    clearRow(list, kRateListRows);
    list.SetRowHeight(-1, 11.9);
}

// Free rows are passed over and keep whatever their tick cell holds.
void MarkAllRateRows(GridModel &list, bool on) {
    for (int row = 1; row <= list.MaxRows(); ++row)
        if (RateRowUsed(list, row))
            list.SetText(kRateListMark, row, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void MarkCorrectedRateRows(GridModel &list, RateListKind kind) {
    // Starts from no ticks, so ticks set by hand on uncorrected rows do not survive.
    MarkAllRateRows(list, false);
    const RateListLayout &l = RateListLayoutOf(kind);
    for (int row = 1; row <= list.MaxRows(); ++row) {
        if (!RateRowUsed(list, row))
            continue;
        // Breakdown text is enough for either kind. A benchmark row also counts with a time rate
        // other than 0, so one with both prices filled is ticked even at 100.
        const bool corrected = !list.GetText(l.text(), row).isEmpty() ||
                               (kind == RateListKind::Benchmark && RateCell(list, kRateListTimeRate, row) != 0);
        if (corrected)
            list.SetText(kRateListMark, row, QStringLiteral("1"));
    }
}

bool RateListPointNumbers(RateListKind kind, QStringList &numbers, QString &caption) {
    numbers.clear();
    const QString master =
        QDir(folders().gszCaseMasterPath)
            .filePath(QStringLiteral("MST_003_") + VbFormat(defaultInfo().gaSetteiPrefCode[0], QStringLiteral("00")) +
                      QStringLiteral(".MDB"));
    const bool official = kind == RateListKind::Official;
    // Set before the database is opened, so the caller has the path to show even if opening fails.
    // A prefecture code of 8 gives MST_003_08.MDB.
    caption =
        (official ? QStringLiteral("標準地番号 [") : QStringLiteral("基準地番号 [")) + master + QStringLiteral("]");
    const QString field = official ? QStringLiteral("標準地番号") : QStringLiteral("基準地番号");
    return WithOpenDatabase(master, [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("マスタ"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        // MoveLast needs a record, so an empty master returns here with an empty list.
        if (rs.IsEOF())
            return;
        rs.MoveLast();
        // The last record in index order supplies the highest 行番号, the upper end of the walk.
        const int count = int(rs.Value(QStringLiteral("行番号")).toDouble());
        for (int n = 1; n <= count; ++n) {
            rs.Seek(QStringLiteral("="), double(n));
            // A gap in the numbering is skipped, whereas a blank point number below ends the list:
            // with row 2 missing and row 4 blank, rows 1 and 3 are returned.
            if (rs.NoMatch())
                continue;
            const QString number = rs.Value(field).toString().trimmed();
            if (number.isEmpty())
                break;
            numbers << number;
        }
    });
}

QString RateListSection() {
    return QStringLiteral("SI_OPT_009");
}

void LoadRateListSettings(RateListSettings &s) {
    const QString ini = WorkFolderVovovIni(), section = RateListSection();
    // The weakest of three sources for the appraiser number: the record in SI_01.MDB replaces it,
    // and a non-zero number in SI_OPT_13.MDB replaces both.
    s.appraiserNo = ReadIni(section, QStringLiteral("ImText1_00"), ini);
    // Both title options start at 1 on each load, which selects variants 2 and 4.
    s.option1 = 1;
    s.option2 = 1;
    const QString duplex = ReadIni(section, QStringLiteral("Check12"), ini);
    // With no stored value the caller's duplex setting stays; the check boxes below become false
    // instead.
    if (!duplex.isEmpty())
        s.duplex = Val(duplex) != 0;
    s.check1[0] = Val(ReadIni(section, QStringLiteral("Check1_0"), ini)) != 0;
    s.check1[1] = true;
    s.check1[2] = Val(ReadIni(section, QStringLiteral("Check1_2"), ini)) != 0;

    WithOpenDatabase(QDir(WorkFolderPath()).filePath(QStringLiteral("SI_01.MDB")), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), 1.0);
        if (rs.NoMatch())
            return;
        const QString era = rs.Value(QStringLiteral("価格時点")).toString();
        const double year = rs.Value(QStringLiteral("価格年")).toDouble();
        const double month = rs.Value(QStringLiteral("価格月")).toDouble();
        // Era 令和, year 6 and month 1 give "令和 6年1月1日"; the day is fixed to the first.
        s.priceDate = era + QStringLiteral(" ") + VbFormat(year, QStringLiteral("##")) + QStringLiteral("年") +
                      VbFormat(month, QStringLiteral("##")) + QStringLiteral("月1日");
        s.era = era;
        s.year = year;
        s.appraiserName = rs.Value(QStringLiteral("氏名")).toString().trimmed();
        s.appraiserNo = VbFormat(rs.Value(QStringLiteral("氏名№")).toDouble(), QStringLiteral("0000"));
    });
    WithOpenDatabase(QDir(WorkFolderPath()).filePath(QStringLiteral("SI_OPT_13.MDB")), [&](Database &db) {
        // The null test is needed because NOT LIKE on a null is not true in SQL and would drop
        // those records. Only the first record in sort order is used.
        Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT 評価員番号 FROM 主テーブル WHERE (修正内容 IS NULL OR 修正内容 NOT LIKE '3*') AND "
                           "種類区分 = 4 ORDER BY 市区町村№, 標準宅地, 番号1, 番号2"),
            RecordsetType::Dynaset);
        if (rs.IsEOF())
            return;
        const double no = rs.Value(QStringLiteral("評価員番号")).toDouble();
        // A 0 means no number was assigned and must not replace the one found before.
        if (no != 0)
            s.appraiserNo = VbFormat(no, QStringLiteral("0000"));
    });
}

void SaveRateListSettings(const RateListSettings &s) {
    const QString ini = WorkFolderVovovIni(), section = RateListSection();
    const auto bit = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    WriteIni(section, QStringLiteral("ImText1_00"), ini, s.appraiserNo);
    WriteIni(section, QStringLiteral("Option1"), ini, QString::number(s.option1));
    WriteIni(section, QStringLiteral("Option2"), ini, QString::number(s.option2));
    // The keys Check1_0 to Check1_2 follow the array index, and LoadRateListSettings reads by the
    // same names.
    for (int i = 0; i < 3; ++i)
        WriteIni(section, QStringLiteral("Check1_%1").arg(i), ini, bit(s.check1[i]));
    WriteIni(section, QStringLiteral("Check12"), ini, bit(s.duplex));
}

} // namespace doza

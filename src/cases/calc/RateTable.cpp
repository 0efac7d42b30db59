/*
 * Keeps the table of regional price-change rates and turns it into a time-correction factor for a
 * case card. Opening the record creates missing databases, loads options and rates, splits the
 * period and calculates. Two methods run side by side: one monthly rate over the whole period,
 * held in ImNumber1, and separate rates per sub-period, held in the periods grid. WriteBack sends
 * the chosen method's rate and factor to the calling card, while Close stores the table and
 * options. Dates pass through the grid as text, and their form matters to the splitting.
 */
#include "cases/calc/RateTable.h"

#include <QDate>

#include "cases/CardBuffer.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "common/TimeCorrection.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "storage/FolderSettings.h"
#include "storage/TimeTableDbs.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_JITEN");
const QString kTable1 = QStringLiteral("時点修正率表");
const QString kTable2 = QStringLiteral("時点修正率表２");
const QString kMain = QStringLiteral("主テーブル");
constexpr int kAreaNameChars = kRateAreaNameChars;

// Each entry gives the caller name, then array and index for the rate, then array and index for
// the correction. An empty rate array means that the caller receives only the correction.
const RateTableTarget kTargets[] = {
    {"SI_S02_8", "ImN_S02_8", 4, "ImN_S02_8", 5},   {"SI_S05", "ImN_S05_3", 3, "ImN_S05_3", 4},
    {"SI_Z01_1", "", 0, "ImN_Z01_1", 31},           {"SI_Z01_5_1", "ImN_Z01_5", 2, "ImN_Z01_5", 3},
    {"SI_Z01_5_2", "ImN_Z01_5", 7, "ImN_Z01_5", 8}, {"SI_Z01_5_3", "ImN_Z01_5", 12, "ImN_Z01_5", 13},
    {"SI_T01_4", "ImN_T01_4", 3, "ImN_T01_4", 4},   {"SI_T01_5", "ImN_T01_5", 3, "ImN_T01_5", 4},
};

QString JitenPath(const QString &name) {
    return ResolvePath(WorkFolderPath() + name);
}

// The switches are kept in the work folder, so each work folder has its own.
QString OptionsFile() {
    return WorkFolderPath() + QStringLiteral("Vovov.ini");
}

// A rate as the grid shows it: empty for 0.
QString RateText(double value) {
    return value == 0 ? QString() : CStr(value);
}

// Field names of year y's rates in 時点修正率表２, in the order of the grid's columns from RateYearBase(y).
QString YearField(int y, int offset) {
    const QString n = QString::number(y);
    switch (offset) {
    case 0:
        return QStringLiteral("上") + n;
    case 1:
        return QStringLiteral("下") + n;
    case 2:
        return QStringLiteral("年") + n;
    default:
        // Offsets 3 to 6 are the quarters 1 to 4, so year 2 with offset 3 gives 四半期2年-1.
        return QStringLiteral("四半期") + n + QStringLiteral("年-") + QString::number(offset - 2);
    }
}

QString DateText(const QDate &d) {
    // Month and day are zero-padded because keisan_date compares these texts as if they were
    // dates.
    return d.toString(QStringLiteral("yyyy/MM/dd"));
}

QDate ParseDate(const QString &text) {
    const QStringList parts = text.split(QLatin1Char('/'));
    // Empty or malformed text gives an invalid date, which callers test with isValid. Days with or
    // without a leading zero are both read.
    if (parts.size() != 3)
        return {};
    bool ok[3];
    const int y = parts[0].toInt(&ok[0]), m = parts[1].toInt(&ok[1]), d = parts[2].toInt(&ok[2]);
    if (!ok[0] || !ok[1] || !ok[2])
        return {};
    return QDate(y, m, d);
}

// The first day of the next interval after a period starting on `from`.
QDate NextBoundary(const QDate &from, int interval) {
    const int y = from.year(), m = from.month();
    switch (interval) {
    case kIntervalYear:
        return QDate(y + 1, 1, 1);
    case kIntervalHalf:
        return m <= 6 ? QDate(y, 7, 1) : QDate(y + 1, 1, 1);
    default:
        // May gives (5 - 1) / 3 * 3 + 4 = 7, so 1 July. October to December need their own branch,
        // since the formula would give month 13.
        return m <= 9 ? QDate(y, (m - 1) / 3 * 3 + 4, 1) : QDate(y + 1, 1, 1);
    }
}

bool ReadBool(const QString &text) {
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Text other than True or False is read as a number, so -1 and 1 both mean on.
    return Val(text) != 0;
}

void SetupRateGrid(GridModel &g) {
    g.SetMaxCols(kRateTableCols);
    g.SetMaxRows(kRateTableRows);
    g.SetCellType(GridBlock(1, kGridAll), kCellTypeEdit);
    // The same limit is applied again when the names are written to the table.
    g.SetTypeMaxEditLen(GridBlock(1, kGridAll), kAreaNameChars);
    for (int c = 2; c <= kRateTableCols; ++c) {
        g.SetCellType(GridBlock(c, kGridAll), kCellTypeEdit);
        g.SetTypeEditCharSet(GridBlock(c, kGridAll), 3);
        g.SetTypeHAlign(GridBlock(c, kGridAll), 1);
    }
    for (int c = 1; c <= kRateTableCols; ++c)
        g.SetText(c, 0, RateColumnCaption(c));
    g.SetColWidth(1, 16);
    // The name and the two general rates stay in view while the year columns scroll.
    g.SetColsFrozen(3);
}

void SetupPeriodGrid(GridModel &g) {
    g.SetMaxCols(kPeriodTotalCol);
    g.SetMaxRows(kPeriodFactor);
    // The period cells are for display only; their contents come from the calculations.
    g.SetCellType(GridBlock(kGridAll, kGridAll), kCellTypeStaticText);
    g.SetTypeHAlign(GridBlock(kGridAll, kGridAll), 1);
    // The captions must stay in the order of the row constants, because the row number picks the
    // text.
    static const char *const kRows[] = {"から", "まで", "月数", "月率変動率", "総乗積"};
    for (int r = kPeriodFrom; r <= kPeriodFactor; ++r)
        g.SetText(0, r, QString::fromUtf8(kRows[r - 1]));
    g.SetText(kPeriodTotalCol, 0, QStringLiteral("合計"));
}

} // namespace

QString RateColumnCaption(int col) {
    static const char *const kSeason[] = {"上半期", "下半期", "年間 (月)", "1～3月", "4～6月", "7～9月", "10～12月"};
    switch (col) {
    case 1:
        return QStringLiteral("地　域　名");
    case 2:
        return QStringLiteral("年間変動率");
    case 3:
        return QStringLiteral("月率変動率");
    default:
        // The seven captions repeat for each table year: column 11 gives (11 - 4) % 7 = 0 and
        // starts again with 上半期.
        return col >= 4 && col <= kRateTableCols ? QString::fromUtf8(kSeason[(col - 4) % 7]) : QString();
    }
}

int SplitPeriodMonths(int fromYear, int fromMonth, int fromDay, int toYear, int toMonth, int toDay) {
    if (!QDate(fromYear, fromMonth, fromDay).isValid() || !QDate(toYear, toMonth, toDay).isValid())
        return 0;
    // A date from the 16th on counts as the next month. 2023/4/20 to 2024/1/10 gives 24289 - 24281
    // = 8 months. A period ending on 30 June and one starting on 1 July meet at the same month
    // number, so split periods neither lose nor repeat a month.
    auto reduced = [](int y, int m, int d) { return y * 12 + m + (d >= 16 ? 1 : 0); };
    return reduced(toYear, toMonth, toDay) - reduced(fromYear, fromMonth, fromDay);
}

void ReadAreaRates(Database &db, GridModel &rates, int rows) {
    Recordset rs = db.OpenRecordset(kTable1, RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    for (int r = 1; r <= rows; ++r) {
        rs.Seek(QStringLiteral("="), r);
        // A row without a record leaves its grid cells untouched, so the caller has to clear the
        // grid beforehand.
        if (rs.NoMatch())
            continue;
        rates.SetText(1, r, Nz_Str(rs.Value(QStringLiteral("地域名"))));
        rates.SetText(2, r, RateText(Nz_Num(rs.Value(QStringLiteral("年間")))));
        rates.SetText(3, r, RateText(Nz_Num(rs.Value(QStringLiteral("月率")))));
    }
}

void WriteAreaRates(Database &db, const GridModel &rates, int rows) {
    Recordset rs = db.OpenRecordset(kTable1, RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    // Blank rows are written too, so that clearing a row on screen also clears its stored rates.
    // No transaction is started here; that is left to the caller.
    for (int r = 1; r <= rows; ++r) {
        rs.Seek(QStringLiteral("="), r);
        // A record must be put into add or edit mode before its fields can be set.
        if (rs.NoMatch())
            rs.AddNew();
        else
            rs.Edit();
        rs.SetValue(QStringLiteral("行"), r);
        // Longer names would be refused by the field and lose the whole table.
        rs.SetValue(QStringLiteral("地域名"), rates.GetText(1, r).left(kAreaNameChars));
        rs.SetValue(QStringLiteral("年間"), Nz_Num(rates.GetText(2, r)));
        rs.SetValue(QStringLiteral("月率"), Nz_Num(rates.GetText(3, r)));
        rs.Update();
    }
    rs.Close();
}

const RateTableTarget *RateTableTargetOf(const QString &callerName) {
    for (const RateTableTarget &t : kTargets)
        if (callerName == QLatin1String(t.caller))
            return &t;
    // An unknown caller is no error: WriteBack then leaves the card alone.
    return nullptr;
}

RateTableRecord::RateTableRecord() {
    SetupRateGrid(rates);
    SetupPeriodGrid(periods);
}

void RateTableRecord::Open() {
    // Stays 2 until WriteBack sets it to 1, so leaving without taking a result can be told apart.
    result = 2;
    for (const char *kind : {"SI_JITEN", "SI_JITEN2"}) {
        const QString path = JitenPath(QString::fromLatin1(kind) + QStringLiteral(".MDB"));
        // An existing file is never recreated, as that would lose its rates. A failed creation is
        // reported and opening goes on.
        if (FileExists(path))
            continue;
        try {
            Database db;
            Create_JitenDB(QString::fromLatin1(kind), 0, path, db);
        } catch (const DbError &e) {
            ShowErrorBox(e, path);
        }
    }
    LoadOptions();
    // Clearing comes before loading because rows missing in the tables are skipped. SI_01_jiten
    // follows the load since it may replace the loaded table years.
    DATA_CLA();
    LOAD_JITEN();
    SI_01_jiten();
    // Without a chosen interval the period grid stays unsplit and only the single-rate method has
    // figures.
    if (const int interval = Interval(); interval != kIntervalNone)
        keisan_date(interval);
    KEISAN();
    Disp_Hendow();
}

void RateTableRecord::Close() {
    // The options are saved whatever the table save returns.
    SAVE_JITEN();
    SaveOptions();
}

int RateTableRecord::Interval() const {
    // Options 0 to 2 map to the interval numbers 1 to 3, which ChooseInterval relies on in
    // reverse.
    for (int i = 0; i < 3; ++i)
        if (Option1[i])
            return i + 1;
    return kIntervalNone;
}

void RateTableRecord::LoadOptions() {
    const QString file = OptionsFile();
    for (int i = 0; i < 2; ++i) {
        const QString v = ReadIni(kFormName, QStringLiteral("Check1(%1)").arg(i), file);
        // A missing entry keeps the switch as it was, so the first run uses the initial settings.
        if (!v.isEmpty())
            Check1[i] = Val(v) != 0;
    }
    for (int i = 0; i < 3; ++i) {
        const QString v = ReadIni(kFormName, QStringLiteral("Option1(%1)").arg(i), file);
        if (!v.isEmpty()) {
            // The options are one group: one that is switched on switches the others off.
            const bool on = ReadBool(v);
            if (on)
                Option1 = {};
            Option1[i] = on;
        }
    }
}

void RateTableRecord::SaveOptions() const {
    const QString file = OptionsFile();
    for (int i = 0; i < 2; ++i)
        WriteIni(kFormName, QStringLiteral("Check1(%1)").arg(i), file,
                 Check1[i] ? QStringLiteral("1") : QStringLiteral("0"));
    for (int i = 0; i < 3; ++i)
        WriteIni(kFormName, QStringLiteral("Option1(%1)").arg(i), file,
                 Option1[i] ? QStringLiteral("True") : QStringLiteral("False"));
}

void RateTableRecord::DATA_CLA() {
    // The zeros must come before TakePeriodInputs, or they would wipe the period it supplies. The
    // table years in 9 to 11 are not touched.
    for (int i = 0; i <= 8; ++i)
        ImNumber1[i] = 0;
    rates.ClearText(GridBlock(1, 1, kRateTableCols, kRateTableRows));
    TakePeriodInputs(ImNumber1);
}

void RateTableRecord::LOAD_JITEN() {
    // Both files share one try block, so a database error in the first also skips the second.
    try {
        WithOpenDatabase(
            JitenPath(QStringLiteral("SI_JITEN.MDB")),
            [&](Database &db) { ReadAreaRates(db, rates, kRateTableRows); },
            MissingDatabase::Report);
        WithOpenDatabase(
            JitenPath(QStringLiteral("SI_JITEN2.MDB")),
            [&](Database &db) {
                Recordset main = db.OpenRecordset(kMain, RecordsetType::Table);
                main.SetIndex(QStringLiteral("IDX1"));
                main.Seek(QStringLiteral("="), 1);
                // The three table years go into ImNumber1 9 to 11, where RateColumnFor looks them
                // up.
                if (!main.NoMatch())
                    for (int y = 1; y <= 3; ++y)
                        ImNumber1[8 + y] = Nz_Num(main.Value(QStringLiteral("年度%1").arg(y)));
                Recordset rs = db.OpenRecordset(kTable2, RecordsetType::Table);
                rs.SetIndex(QStringLiteral("IDX1"));
                for (int r = 1; r <= kRateTableRows; ++r) {
                    rs.Seek(QStringLiteral("="), r);
                    if (rs.NoMatch())
                        continue;
                    // Every table year has seven fields in the same order as its grid columns, so
                    // the offset serves both the field name and the column.
                    for (int y = 1; y <= 3; ++y)
                        for (int k = 0; k < 7; ++k)
                            rates.SetText(RateYearBase(y) + k, r, RateText(Nz_Num(rs.Value(YearField(y, k)))));
                }
            },
            MissingDatabase::Report);
    } catch (const DbError &e) {
        // What was read stays; the rest of the table is empty.
        ShowErrorBox(e);
    }
}

// Writes both databases and returns true only after both commits.
bool RateTableRecord::SAVE_JITEN() {
    const QString path1 = JitenPath(QStringLiteral("SI_JITEN.MDB"));
    const QString path2 = JitenPath(QStringLiteral("SI_JITEN2.MDB"));
    Database db1, db2;
    auto number = [&](int col, int row) { return Nz_Num(rates.GetText(col, row)); };
    // Adds the row when it is missing, else edits it.
    auto seekOrAdd = [](Recordset &rs, int row) {
        rs.Seek(QStringLiteral("="), row);
        if (rs.NoMatch())
            rs.AddNew();
        else
            rs.Edit();
        rs.SetValue(QStringLiteral("行"), row);
    };
    bool saved = false;
    try {
        if (!DB_Open(db1, path1) || !DB_Open(db2, path2)) {
            DB_Close(db2);
            DB_Close(db1);
            return false;
        }
        // Both transactions open before any row is written, so an error during the writing can
        // undo the changes in both files.
        db1.BeginTrans();
        db2.BeginTrans();
        WriteAreaRates(db1, rates, kRateTableRows);
        Recordset main = db2.OpenRecordset(kMain, RecordsetType::Table);
        main.SetIndex(QStringLiteral("IDX1"));
        seekOrAdd(main, 1);
        for (int y = 1; y <= 3; ++y)
            main.SetValue(QStringLiteral("年度%1").arg(y), ImNumber1[8 + y]);
        main.Update();
        main.Close();
        Recordset rs2 = db2.OpenRecordset(kTable2, RecordsetType::Table);
        rs2.SetIndex(QStringLiteral("IDX1"));
        for (int r = 1; r <= kRateTableRows; ++r) {
            // Row numbers equal grid rows, which is how loading finds them again.
            seekOrAdd(rs2, r);
            for (int y = 1; y <= 3; ++y)
                for (int k = 0; k < 7; ++k)
                    rs2.SetValue(YearField(y, k), number(RateYearBase(y) + k, r));
            rs2.Update();
        }
        rs2.Close();
        db1.CommitTrans();
        db2.CommitTrans();
        saved = true;
    } catch (const DbError &e) {
        // The error may come before a transaction has started or after one has been committed, so
        // only a database with a pending one is rolled back.
        for (Database *db : {&db1, &db2})
            if (db->IsOpen() && db->TransactionDepth() > 0)
                db->Rollback();
        ShowErrorBox(e);
    }
    DB_Close(db2);
    DB_Close(db1);
    return saved;
}

void RateTableRecord::SI_01_jiten() {
    priceCaption.clear();
    const QString path = JitenPath(QStringLiteral("SI_01.MDB"));
    // Without the file the caption stays empty and the loaded table years are kept.
    if (!FileExists(path))
        return;
    bool found = false;
    try {
        WithOpenDatabase(path, [&](Database &db) {
            Recordset rs = db.OpenRecordset(kMain, RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            rs.Seek(QStringLiteral("="), 1);
            if (rs.NoMatch())
                return;
            found = true;
            // The year is stored in two fields that have to be added.
            const double year =
                Nz_Num(rs.Value(QStringLiteral("価格時点№"))) + Nz_Num(rs.Value(QStringLiteral("価格年")));
            priceCaption = QStringLiteral("表題入力の価格時点は、") + VbFormat(year, QStringLiteral("###0")) +
                           QStringLiteral("年") +
                           VbFormat(Nz_Num(rs.Value(QStringLiteral("価格月"))), QStringLiteral("###0")) +
                           QStringLiteral("月");
        });
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
    }
    // The table years become the three before the period's end year: 2024 gives 2021, 2022 and
    // 2023. This replaces the years loaded from the file.
    if (found && ImNumber1[3] != 0)
        for (int k = 0; k < 3; ++k)
            ImNumber1[9 + k] = ImNumber1[3] - 3 + k;
}

void RateTableRecord::keisan_date(int interval) {
    // This also clears the rates and factors, so they must be taken from the table again after a
    // new split.
    periods.ClearText(GridBlock(1, 1, kPeriodTotalCol, kPeriodFactor));
    // Zero-padding makes the end date comparable with the text from DateText. Missing inputs give
    // text that ParseDate rejects.
    auto fmt = [](double y, double m, double d) {
        return VbFormat(y, QStringLiteral("####")) + QLatin1Char('/') + VbFormat(m, QStringLiteral("00")) +
               QLatin1Char('/') + VbFormat(d, QStringLiteral("00"));
    };
    const QString end = fmt(ImNumber1[3], ImNumber1[4], ImNumber1[5]);
    periods.SetText(1, kPeriodFrom, fmt(ImNumber1[0], ImNumber1[1], ImNumber1[2]));
    periods.SetText(1, kPeriodTo, end);
    // Each pass cuts the previous column at the next boundary. With half-years, 2022/05/10 to
    // 2023/02/01 becomes three periods, starting on 2022/05/10, 2022/07/01 and 2023/01/01.
    for (int i = 2; i <= kPeriodCols; ++i) {
        const QDate from = ParseDate(periods.GetText(i - 1, kPeriodFrom));
        if (!from.isValid()) {
            MsgBox(QStringLiteral("取引時点と評価年を正式に入力して下さい。"), vbExclamation);
            break;
        }
        const QDate boundary = NextBoundary(from, interval);
        const QString b = DateText(boundary);
        // An end date exactly on the boundary opens no new period; the current one keeps it as its
        // last day.
        if (end <= b)
            break;
        periods.SetText(i, kPeriodFrom, b);
        // The end is provisional: the next pass shortens it if another boundary lies before the
        // period's end.
        periods.SetText(i, kPeriodTo, end);
        periods.SetText(i - 1, kPeriodTo, DateText(boundary.addDays(-1)));
    }
    // A second pass because the display form drops the day's leading zero, as in 2022/07/1, and
    // would upset the text comparison above.
    for (int i = 1; i <= kPeriodCols; ++i) {
        const QDate from = ParseDate(periods.GetText(i, kPeriodFrom));
        const QDate to = ParseDate(periods.GetText(i, kPeriodTo));
        // Columns beyond the last period are blank and end up here.
        if (!from.isValid() || !to.isValid()) {
            for (int r : {kPeriodFrom, kPeriodTo, kPeriodMonths})
                periods.SetText(i, r, QString());
            continue;
        }
        auto shortText = [](const QDate &d) {
            return QStringLiteral("%1/%2/%3").arg(d.year()).arg(d.month(), 2, 10, QLatin1Char('0')).arg(d.day());
        };
        periods.SetText(i, kPeriodFrom, shortText(from));
        periods.SetText(i, kPeriodTo, shortText(to));
        periods.SetText(
            i, kPeriodMonths,
            QString::number(SplitPeriodMonths(from.year(), from.month(), from.day(), to.year(), to.month(), to.day())));
    }
}

void RateTableRecord::KEISAN() {
    const auto &n = ImNumber1;
    const int y0 = int(n[0]), m0 = int(n[1]), d0 = int(n[2]), y1 = int(n[3]), m1 = int(n[4]), d1 = int(n[5]);
    const bool readable = QDate(y0, m0, d0).isValid() && QDate(y1, m1, d1).isValid();
    // An unreadable date counts as 0 months, which makes the correction 100.
    ImNumber1[7] = readable ? TimeCorrectionMonths(y0, m0, d0, y1, m1, d1) : 0;
    // Simple, not compound: 12 months at 0.3 give 100 + 3.6 = 103.6.
    ImNumber1[8] = RoundValue(100 + ImNumber1[7] * ImNumber1[6], 1, -1);

    double product = 1, rateSum = 0;
    int months = 0, counted = 0;
    for (int i = 1; i <= kPeriodCols; ++i) {
        const double factor = Nz_Num(periods.GetText(i, kPeriodFactor));
        // The period factors are multiplied: 101.2 and 102.0 give 1.03224, shown as 103.2. A blank
        // factor is left out, which equals 100.
        if (factor != 0)
            product *= factor / 100;
        const double f = Nz_Num(periods.GetText(i, kPeriodMonths));
        // The rate total is the plain mean over periods that have months, so 0.2 and 0.4 give 0.3;
        // a period with months but no rate counts as 0.
        if (f != 0) {
            months += int(f);
            rateSum += Nz_Num(periods.GetText(i, kPeriodRate));
            ++counted;
        }
    }
    periods.SetText(kPeriodTotalCol, kPeriodFactor, VbFormat(RoundValue(product * 100, 1, -1), QStringLiteral("0.0")));
    periods.SetText(kPeriodTotalCol, kPeriodMonths, QString::number(months));
    periods.SetText(kPeriodTotalCol, kPeriodRate, CStr(counted ? RoundValue(rateSum / counted, 1, -2) : 0));
}

void RateTableRecord::Disp_Hendow() {
    for (int y = 1; y <= 3; ++y) {
        const int base = RateYearBase(y);
        // The first switch hides the two half-year columns and the second the four quarters. The
        // annual column at offset 2 is not affected.
        for (int k = 0; k < 2; ++k)
            rates.SetColHidden(base + k, Check1[0]);
        for (int k = 3; k < 7; ++k)
            rates.SetColHidden(base + k, Check1[1]);
    }
}

int RateTableRecord::RateColumnFor(int year, int month) const {
    // The later table year wins when two are equal.
    for (int y = 3; y >= 1; --y) {
        // A year outside the table ends in 0, which means no rate, since column 0 is the header.
        if (int(ImNumber1[8 + y]) != year)
            continue;
        const int base = RateYearBase(y);
        switch (Interval()) {
        case kIntervalYear:
            return base + 2;
        case kIntervalHalf:
            return month <= 6 ? base : base + 1;
        case kIntervalQuarter:
            // August gives (8 - 1) / 3 = 2, hence base + 5, the column for 7～9月.
            return base + 3 + (month - 1) / 3;
        default:
            return 0;
        }
    }
    return 0;
}

void RateTableRecord::TakeRatesOfRow(int col, int row) {
    // The column serves only as a guard: choosing the name column takes no rates.
    if (row < 1 || row > kRateTableRows || col < 2)
        return;
    // The row's general monthly rate feeds the single-rate method; the loop below serves the split
    // periods.
    ImNumber1[6] = Nz_Num(rates.GetText(3, row));
    for (int i = 1; i <= kPeriodCols; ++i) {
        const double f = Nz_Num(periods.GetText(i, kPeriodMonths));
        if (f == 0)
            continue;
        const QDate from = ParseDate(periods.GetText(i, kPeriodFrom));
        // The start date alone picks the column, which is enough because no period crosses an
        // interval boundary.
        const int col2 = from.isValid() ? RateColumnFor(from.year(), from.month()) : 0;
        if (col2 == 0)
            continue;
        const QString rate = rates.GetText(col2, row);
        periods.SetText(i, kPeriodRate, rate);
        // Six months at 0.25 give 101.5, rounded to one decimal before KEISAN multiplies the
        // factors.
        periods.SetText(i, kPeriodFactor, VbFormat(RoundValue(100 + Nz_Num(rate) * f, 1, -1), QStringLiteral("0.0")));
    }
    KEISAN();
}

void RateTableRecord::AnnualToMonthly(int row) {
    if (row < 1 || row > kRateTableRows)
        return;
    const double annual = Nz_Num(rates.GetText(2, row));
    // An annual rate of 3.6 gives 0.3 a month. An empty annual rate leaves a monthly rate entered
    // by hand.
    if (annual != 0)
        rates.SetText(3, row, CStr(RoundValue(annual / 12, 1, -2)));
}

void RateTableRecord::ChooseInterval(int interval) {
    for (int i = 0; i < 3; ++i)
        Option1[i] = i + 1 == interval;
    // The split wipes the period rates, so the active row's rates are taken again afterwards. The
    // 2 merely passes that method's column guard.
    keisan_date(interval);
    TakeRatesOfRow(2, rates.ActiveRow());
}

void RateTableRecord::WriteBack(bool method2, CardBuffer *card, const QString &callerName) {
    // The split method's totals overwrite the single-rate fields, so the code below can write the
    // same items for both methods.
    if (method2) {
        ImNumber1[6] = Nz_Num(periods.GetText(kPeriodTotalCol, kPeriodRate));
        ImNumber1[7] = Nz_Num(periods.GetText(kPeriodTotalCol, kPeriodMonths));
        ImNumber1[8] = Nz_Num(periods.GetText(kPeriodTotalCol, kPeriodFactor));
    }
    // Without a card or a known caller nothing is written, yet the result still counts as
    // accepted.
    if (card)
        if (const RateTableTarget *t = RateTableTargetOf(callerName)) {
            // True only for a non-empty array name; a caller without a rate field gets just the
            // correction.
            if (*t->rateArray)
                card->setNumber(QString::fromLatin1(t->rateArray), t->rateIndex, ImNumber1[6]);
            card->setNumber(QString::fromLatin1(t->correctionArray), t->correctionIndex, ImNumber1[8]);
        }
    result = 1;
}

} // namespace doza

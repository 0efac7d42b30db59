/*
 * Keeps the working values of a time-correction calculation: nine numbers and a grid of area rates
 * stored in a database. Open fills both, and KEISAN derives the months and the factor from the
 * other numbers, so it has to run after an input changes. A rate goes from the grid into the
 * calculation through AdoptRow, and from there to the card through WriteBack. m_loaded links
 * reading and storing: Close writes the grid only after a successful read.
 */
#include "cases/rates/TimeRateTable.h"

#include "cases/CardBuffer.h"
#include "cases/calc/RateTable.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Rounding.h"
#include "common/TimeCorrection.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/TimeTableDbs.h"

namespace doza {

namespace {

const QString kMain = QStringLiteral("主テーブル");

QString TablePath() {
    return ResolvePath(WorkFolderPath() + kTimeRateDbName);
}

// The range tests come first, so the casts only see small values. A fraction such as 2024.5 fails
// the comparison with its whole part.
bool MonthReadable(double year, double month) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && int(year) == year && int(month) == month;
}

} // namespace

// The days are passed on unchecked. A result of 0 makes KEISAN give a factor of 100, meaning no
// correction.
int TimeRateMonths(double fromYear, double fromMonth, double fromDay, double toYear, double toMonth, double toDay) {
    if (!MonthReadable(fromYear, fromMonth) || !MonthReadable(toYear, toMonth))
        return 0;
    return TimeCorrectionMonths(fromYear, fromMonth, fromDay, toYear, toMonth, toDay);
}

TimeRateTableRecord::TimeRateTableRecord() {
    rates.SetMaxCols(kTimeRateCols);
    rates.SetMaxRows(kTimeRateRows);
    rates.SetCellType(GridBlock(1, kGridAll), kCellTypeEdit);
    rates.SetTypeMaxEditLen(GridBlock(1, kGridAll), kTimeRateNameChars);
    for (int c = 2; c <= kTimeRateCols; ++c) {
        const GridBlock b(c, kGridAll);
        rates.SetCellType(b, kCellTypeFloat);
        rates.SetTypeFloatDecimalPlaces(b, 2);
        // The same limits that ParseTimeRateFile enforces, so a rate restored from an exchange
        // file fits the cell.
        rates.SetTypeFloatMin(b, -999.99);
        rates.SetTypeFloatMax(b, 999.99);
        rates.SetTypeHAlign(b, 1);
        // A rate read from the table or an exchange file keeps its decimals; the cell shows two.
        rates.SetTypeFloatKeepsDigits(b, true);
    }
    rates.SetText(1, 0, QStringLiteral("地　域　名"));
    rates.SetText(2, 0, QStringLiteral("年間変動率"));
    rates.SetText(3, 0, QStringLiteral("月率変動率"));
    rates.SetColWidth(1, 20);
}

void TimeRateTableRecord::Open() {
    const QString path = TablePath();
    if (!FileExists(path)) {
        try {
            // The handle lives only in this block and is gone before the table is read below.
            Database db;
            Create_KanJitenDB(QStringLiteral("KAN_JITEN"), 0, path, db);
        } catch (const DbError &e) {
            ShowErrorBox(e, path);
        }
    }
    // The order matters: DATA_CLA empties the grid and so must come before the stored rows are
    // read, and KEISAN needs the period that DATA_CLA takes in.
    LOAD_SI_01();
    DATA_CLA();
    m_loaded = LOAD_JITEN();
    KEISAN();
}

void TimeRateTableRecord::Close() {
    if (m_loaded)
        SAVE_JITEN();
    // A second Close without a new Open stores nothing.
    m_loaded = false;
}

void TimeRateTableRecord::DATA_CLA() {
    // Zeroed first, so a number that TakePeriodInputs does not set starts at 0.
    ImNumber1 = {};
    TakePeriodInputs(ImNumber1);
    rates.ClearText(GridBlock(1, 1, kTimeRateCols, kTimeRateRows));
}

void TimeRateTableRecord::LOAD_SI_01() {
    // Reset before anything can return, so no warning from an earlier opening remains.
    cautionShown = false;
    caution.clear();
    const QString path = JireiDB_Path(QStringLiteral("01.MDB"));
    if (!FileExists(path)) {
        MsgBox(QStringLiteral("表題入力で、価格時点を入力して下さい！"), vbExclamation);
        return;
    }
    try {
        WithOpenDatabase(path, [&](Database &db) {
            Recordset rs = db.OpenRecordset(kMain, RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            rs.Seek(QStringLiteral("="), 1);
            if (rs.NoMatch())
                return;
            // The year compared is the sum of two fields: 2024 and 1 give 2025.
            const double year =
                Nz_Num(rs.Value(QStringLiteral("価格年"))) + Nz_Num(rs.Value(QStringLiteral("価格時点№")));
            if (year == timeCorrectionPeriod().gdJitenToYear)
                return;
            cautionShown = true;
            caution = QStringLiteral("(注意) 表題入力の価格時点が【") + VbFormat(year, QStringLiteral("####")) +
                      QStringLiteral("年】になっています。\r\n(1)所在及び地番の画面右上のKeyの価格年を確認してください。");
        });
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
    }
}

bool TimeRateTableRecord::LOAD_JITEN() {
    try {
        return WithOpenDatabase(
            TablePath(),
            [&](Database &db) { ReadAreaRates(db, rates, kTimeRateRows); },
            MissingDatabase::Report);
    } catch (const DbError &e) {
        // The read may have broken off halfway. Clearing the grid avoids showing a partial table,
        // and the false result keeps Close from storing the emptied one.
        rates.ClearText(GridBlock(1, 1, kTimeRateCols, kTimeRateRows));
        ShowErrorBox(e, TablePath());
        return false;
    }
}

bool TimeRateTableRecord::SAVE_JITEN() {
    const QString path = TablePath();
    Database db;
    try {
        if (!DB_Open(db, path))
            return false;
        // All 50 rows or none.
        db.BeginTrans();
        WriteAreaRates(db, rates, kTimeRateRows);
        db.CommitTrans();
    } catch (const DbError &e) {
        // The error can also come from opening the file or starting the transaction, when there is
        // nothing to roll back. The rollback precedes the message, so no transaction stays open
        // while the user reads it.
        if (db.IsOpen() && db.TransactionDepth() > 0)
            db.Rollback();
        ShowErrorBox(e, path);
        DB_Close(db);
        return false;
    }
    DB_Close(db);
    return true;
}

void TimeRateTableRecord::KEISAN() {
    auto &n = ImNumber1;
    n[7] = TimeRateMonths(n[0], n[1], n[2], n[3], n[4], n[5]);
    // The rate is added up by month, not compounded: 12 months at -0.25 give 100 - 3 = 97.
    n[8] = RoundValue(100 + n[7] * n[6], 1, -1);
}

void TimeRateTableRecord::AnnualToMonthly(int row) {
    if (row < 1 || row > kTimeRateRows)
        return;
    // An annual rate of 3 gives 0.25 a month. An empty or zero annual rate leaves a monthly rate
    // typed by hand untouched. The calculation does not change until AdoptRow takes the row.
    const double annual = Nz_Num(rates.GetText(2, row));
    if (annual != 0)
        rates.SetText(3, row, CStr(RoundValue(annual / 12, 1, -2)));
}

void TimeRateTableRecord::AdoptRow(int col, int row) {
    if (col < 2 || col > kTimeRateCols || row < 1 || row > kTimeRateRows)
        return;
    // A click on the annual column also takes the monthly rate from column 3.
    ImNumber1[6] = Nz_Num(rates.GetText(3, row));
    KEISAN();
}

bool TimeRateTableRecord::InsertRow(int row) {
    if (row < 1 || row > kTimeRateRows)
        return false;
    // The question comes only when the last row holds data, since otherwise the insertion pushes
    // nothing out.
    if (LastDataRow() == kTimeRateRows &&
        MsgBox(QStringLiteral("挿入すると最後の行のデータは欠落します。よろしいですか？"), vbOKCancel | vbQuestion) !=
            vbOK)
        return false;
    rates.InsertRows(row);
    return true;
}

bool TimeRateTableRecord::DeleteRow(int row) {
    if (row < 1 || row > kTimeRateRows)
        return false;
    if (MsgBox(QString::number(row) + QStringLiteral("行目を削除します。よろしいですか？"), vbOKCancel | vbQuestion) !=
        vbOK)
        return false;
    rates.DeleteRows(row);
    return true;
}

void TimeRateTableRecord::WriteBack(CardBuffer *card, const QString &callerName) const {
    if (!card)
        return;
    // Only the caller names "SI_T01_4" and "SI_T01_5" match; for another name the card is left as
    // it is.
    for (const char *page : {"4", "5"})
        if (callerName == QStringLiteral("SI_T01_") + QLatin1String(page)) {
            const QString array = QStringLiteral("ImN_T01_") + QLatin1String(page);
            card->setNumber(array, 3, ImNumber1[6]);
            card->setNumber(array, 4, ImNumber1[8]);
        }
}

} // namespace doza

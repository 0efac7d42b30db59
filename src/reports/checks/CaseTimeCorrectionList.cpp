/*
 * Works out the time correction of each used case slot again and prints the slots whose recorded
 * value differs. CollectCaseTimeCorrectionRows writes one row per slot to T_WORK in a scratch
 * database, with the recorded value beside the result of WorkOut, and CopyRows carries the rows
 * over to T_ERR. BuildCaseTimeCorrectionList then lets a query on T_ERR do the comparison and the
 * sorting, and PutRow prints what comes back. Both tables must exist before the collecting starts,
 * and the scratch database lives only as long as the build.
 */
#include "reports/checks/CaseTimeCorrectionList.h"

#include <stdexcept>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "common/TimeCorrection.h"
#include "lots/LotKey.h"
#include "platform/db/DbTypes.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/SiteTexts.h"
#include "reports/output/PrintJob.h"
#include "reports/output/ReportFields.h"

namespace doza {

namespace {

const QString kForm = QStringLiteral("SI_Chk_4.crf");
// The queries in CopyRows and BuildCaseTimeCorrectionList spell out both table names, so a change
// here has to be made there too.
const QString kWork = QStringLiteral("T_WORK");
const QString kErr = QStringLiteral("T_ERR");

// These three lists drive both the creation of the tables and the copying between them, so a name
// added here is created and copied without further change. The order matters as well:
// CollectCaseTimeCorrectionRows fills the first four text columns by index.
const QStringList &TextColumns() {
    static const QStringList names{"F_KEN_CODE",     "F_SHIKUCHO_CODE", "F_BUNKA_CODE",
                                   "F_HYOKAIN_CODE", "F_JNUMBER1",      "F_NUMBER1"};
    return names;
}
const QStringList &LongColumns() {
    static const QStringList names{"F_JNUMBER2", "F_NUMBER2", "F_NUMBER3"};
    return names;
}
// The recorded value comes first; the other six stand in the order of the values array in
// CollectCaseTimeCorrectionRows, which writes them by position. Reordering one without the other
// would put figures into the wrong columns.
const QStringList &CurrencyColumns() {
    static const QStringList names{"F_JITENSHUSEI", "F_JIRITU", "F_JNEN", "F_JTUKI", "F_JHI", "F_JKAN", "F_JJITEN"};
    return names;
}

struct PricePoint {
    double year = 0, month = 0;
    bool found = false;
};

// The price point of the title page; 0 and 0 without the row.
PricePoint ReadPricePoint() {
    PricePoint p;
    // The year is the sum of two number fields, so 2000 and 27 would give 2027. If the title row
    // cannot be read, the lambda does not run and year and month stay 0, which MonthFormed turns
    // down.
    p.found = ReadCheckTitleRow([&p](const Recordset &rs) {
        p.year = Nz_Num(rs.Value(QStringLiteral("価格時点№"))) + Nz_Num(rs.Value(QStringLiteral("価格年")));
        p.month = Nz_Num(rs.Value(QStringLiteral("価格月")));
    });
    return p;
}

bool MonthFormed(double year, double month) {
    return year >= 1 && month >= 1 && month <= 12;
}

// The case date, the monthly rate and what follows from them, for one slot.
struct CaseRate {
    double rate = 0, year = 0, month = 0, day = 0, months = 0, worked = 0;
};

// Needs the cases recordset to have its index set, since it seeks by key and number. The result is
// 100 plus the monthly rate times the months between the case date and the price point: a rate of
// 0.3 over 12 months gives 100 + 3.6 = 103.6.
CaseRate WorkOut(Recordset &cases, Recordset &values2, Recordset &values3, const QString &key, double no,
                 const PricePoint &price) {
    CaseRate c;
    cases.Seek(QStringLiteral("="), key, no);
    // An unknown case gives zeros throughout, with a worked value of 0 and not 100, so the slot is
    // listed unless its recorded value is 0 too.
    if (cases.NoMatch())
        return c;
    const auto v2 = [&](double page, double valueNo) { return Jirei_SeekValue(values2, key, no, page, valueNo); };
    const auto v3 = [&](double page, double valueNo) { return Jirei_SeekValue(values3, key, no, page, valueNo); };
    c.year = v3(1, 41) + v2(1, 38);
    c.month = v2(1, 37);
    c.day = v2(1, 39);
    // One missing part is enough to replace the whole date; parts of the two dates are not mixed.
    if (c.year == 0 || c.month == 0 || c.day == 0) { // no contract date: the registration-cause date
        c.year = v3(1, 20) + v2(1, 24);
        c.month = v2(1, 25);
        c.day = v2(1, 26);
    }
    c.rate = v2(4, 3);
    // Without a usable year and month on both sides the month count stays 0, and the worked value
    // comes to 100 whatever the rate. The price point is taken as the first day of its month, as
    // PricePointText prints it.
    if (MonthFormed(c.year, c.month) && MonthFormed(price.year, price.month))
        c.months = TimeCorrectionMonths(c.year, c.month, c.day, price.year, price.month, 1);
    c.worked = RoundValue(100 + c.rate * c.months, 1, -1);
    return c;
}

void CopyRows(Database &work) {
    Recordset from =
        work.OpenRecordset(QStringLiteral("SELECT * FROM T_WORK ORDER BY F_CODE"), RecordsetType::Snapshot);
    Recordset to = work.OpenRecordset(kErr, RecordsetType::Table);
    for (; !from.IsEOF(); from.MoveNext()) {
        to.AddNew();
        // The key is numbered anew for T_ERR and not copied; following F_CODE in the source query
        // keeps the rows in the order they were collected.
        to.SetValue(QStringLiteral("F_CODE"), qlonglong(Dbc_NextFreeKey(work, kErr)));
        for (const QStringList *names : {&TextColumns(), &LongColumns(), &CurrencyColumns()})
            for (const QString &name : *names)
                to.SetValue(name, from.Value(name));
        to.Update();
    }
    Dbc_Close(to);
    Dbc_Close(from);
}

// The first three files hold the lots and cases, and SI_01.MDB holds the price point. Both the
// build and the collecting ask this, as the collecting can also be called by itself.
bool InputsPresent() {
    const QString folder = AddBackslash(WorkFolderPath());
    for (const char *name : {"SI_05.MDB", "SI_T01.MDB", "SI_04.MDB", "SI_01.MDB"})
        if (!FileExists(folder + QString::fromLatin1(name)))
            return false;
    return true;
}

// Empty when there is no title row, so the page shows a blank instead of 0/0/1.
QString PricePointText() {
    const PricePoint p = ReadPricePoint();
    if (!p.found)
        return QString();
    return VbFormat(p.year, QStringLiteral("###0")) + QStringLiteral("/") + VbFormat(p.month, QStringLiteral("#0")) +
           QStringLiteral("/1");
}

// Each page of the list has to come from here, since the hidden line and the price point are set
// page by page.
ReportPage *NewCaseTimeCorrectionPage(CheckPages &pages, const CheckPageHeader &head, const QString &pricePoint) {
    ReportPage *page = pages.NewCheckPage(kForm, head);
    if (!page)
        throw std::runtime_error("SI_Chk_4.crf");
    Out_SetProp(page, SheetRef(), kPrintPrinter, QStringLiteral("YokoLine01"), kPropVisible, false);
    Out_SetText(page, SheetRef(), kPrintPrinter, QStringLiteral("Kakakujiten"), pricePoint);
    return page;
}

void PutRow(ReportPage *page, int row, const Recordset &rs) {
    const auto put = [page, row](const char *base, const QString &text) {
        Out_SetText(page, SheetRef(), kPrintPrinter, CheckRowField(QString::fromLatin1(base), row), text);
    };
    const auto num = [&rs](const char *field) { return Nz_Num(rs.Value(QString::fromLatin1(field))); };
    PutCheckCaseKey(page, CheckRowField(QStringLiteral("JNumber1_"), row),
                    Nz_Str(rs.Value(QStringLiteral("F_JNUMBER1"))));
    put("JHyphen", QStringLiteral("－"));
    put("JNumber2_", VbFormat(num("F_JNUMBER2"), QStringLiteral("0")));
    put("Number1_", LotNumberText(Nz_Str(rs.Value(QStringLiteral("F_NUMBER1"))), num("F_NUMBER2"), num("F_NUMBER3")));
    // The rates are printed to one decimal but compared as stored, with up to four. A recorded
    // 103.64 against a worked 103.6 is therefore listed, though both print as 103.6.
    put("Jiten", VbFormat(num("F_JITENSHUSEI"), QStringLiteral("###,##0.0")));
    put("Date", VbFormat(num("F_JNEN"), QStringLiteral("###0")) + QStringLiteral("/") +
                    VbFormat(num("F_JTUKI"), QStringLiteral("#0")) + QStringLiteral("/") +
                    VbFormat(num("F_JHI"), QStringLiteral("#0")));
    put("Kan", VbFormat(num("F_JKAN"), QStringLiteral("###,##0")));
    put("Hendou", VbFormat(num("F_JIRITU"), QStringLiteral("##,##0.00")));
    put("Ritu", VbFormat(num("F_JJITEN"), QStringLiteral("##,##0.0")));
}

} // namespace

// The work database must be open. Both tables get the same columns, which CopyRows relies on when
// it copies by name.
void CreateCaseTimeCorrectionWorkTable(Database &work, const QString &table) {
    TableDef def;
    def.name = table;
    FieldDef key = FieldDef::Of(QStringLiteral("F_CODE"), DbType::Long, 0);
    key.required = true;
    def.fields.push_back(key);
    for (const QString &name : TextColumns())
        def.fields.push_back(FieldDef::Text(name, 255));
    for (const QString &name : LongColumns())
        def.fields.push_back(FieldDef::Of(name, DbType::Long, 0));
    for (const QString &name : CurrencyColumns())
        def.fields.push_back(FieldDef::Of(name, DbType::Currency, 0));
    def.indexes.push_back(IndexDef{QStringLiteral("PrimaryKey"), {QStringLiteral("F_CODE")}, true, true});
    work.CreateTableDef(def);
}

void CollectCaseTimeCorrectionRows(Database &work) {
    if (!InputsPresent())
        return;
    const QString folder = AddBackslash(WorkFolderPath());
    Database si04, si05, caseDb;
    Recordset lots, cases, values2, values3, rows;
    try {
        if (!DB_Open(si04, folder + QStringLiteral("SI_04.MDB")) ||
            !DB_Open(caseDb, folder + QStringLiteral("SI_T01.MDB")))
            throw std::runtime_error("open");
        const PricePoint price = ReadPricePoint();
        if (!DB_Open(si05, folder + QStringLiteral("SI_05.MDB")))
            throw std::runtime_error("open");
        cases = caseDb.OpenRecordset(QStringLiteral("取引宅地１"), RecordsetType::Table);
        // WorkOut seeks by case key and number, so the index has to be chosen before the loop.
        cases.SetIndex(QStringLiteral("IDX1"));
        values2 = caseDb.OpenRecordset(QStringLiteral("取引宅地２"), RecordsetType::Table);
        values3 = caseDb.OpenRecordset(QStringLiteral("取引宅地３"), RecordsetType::Table);
        rows = work.OpenRecordset(kWork, RecordsetType::Table);
        // Read in table order; the sorting is left to the query that prints the list.
        lots = si05.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        for (; !lots.IsEOF(); lots.MoveNext()) {
            const LotKey lot = LotKeyOfRow(lots);
            if (OyaKo_Check(si04, lot) == 0)
                continue;
            for (int n = 1; n <= 3; ++n) {
                const QString s = QString::number(n);
                const QString key = Nz_Str(lots.Value(QStringLiteral("管理") + s));
                const double no = Nz_Num(lots.Value(QStringLiteral("番号") + s));
                // A slot with either a key or a number counts as used; only one with neither is
                // passed over.
                if (key.isEmpty() && no == 0)
                    continue;
                const CaseRate c = WorkOut(cases, values2, values3, key, no, price);
                rows.AddNew();
                rows.SetValue(QStringLiteral("F_CODE"), qlonglong(Dbc_NextFreeKey(work, kWork)));
                // These columns hold the same value in every row, so the printing query's order in
                // effect begins with the case key.
                for (int i = 0; i < 4; ++i)
                    rows.SetValue(TextColumns()[i], QString());
                rows.SetValue(QStringLiteral("F_NUMBER1"), lot.lotNo);
                rows.SetValue(QStringLiteral("F_NUMBER2"), qlonglong(lot.lotNo1));
                rows.SetValue(QStringLiteral("F_NUMBER3"), qlonglong(lot.lotNo2));
                rows.SetValue(QStringLiteral("F_JNUMBER1"), key);
                rows.SetValue(QStringLiteral("F_JNUMBER2"), qlonglong(no));
                rows.SetValue(QStringLiteral("F_JITENSHUSEI"),
                              CheckCurrency(Nz_Num(lots.Value(QStringLiteral("時点修正") + s))));
                const double values[] = {c.rate, c.year, c.month, c.day, c.months, c.worked};
                // Shifted by one because the first currency column, the recorded value, has been
                // set above.
                for (int i = 0; i < 6; ++i)
                    rows.SetValue(CurrencyColumns()[i + 1], CheckCurrency(values[i]));
                rows.Update();
            }
        }
        // The writing recordset on T_WORK is closed before CopyRows reads the table.
        Dbc_Close(rows);
        CopyRows(work);
    } catch (const std::exception &) {
        // What was collected so far is listed; the list says nothing.
    }
    for (Recordset *rs : {&lots, &cases, &values2, &values3, &rows})
        Dbc_Close(*rs);
    for (Database *db : {&si05, &caseDb, &si04})
        Dbc_Close(*db);
}

void BuildCaseTimeCorrectionList(CheckListRun &run) {
    // Without its inputs the list has nothing to collect: no work database is made for it.
    if (!InputsPresent())
        return;
    // Declared before the recordset, so it is destroyed after it: its destructor deletes the
    // database file, which must no longer be in use by then. This also covers the early returns.
    CheckWorkDb work;
    Recordset rs;
    try {
        if (!work.prepare())
            return;
        CreateCaseTimeCorrectionWorkTable(work.db(), kErr);
        CreateCaseTimeCorrectionWorkTable(work.db(), kWork);
        CollectCaseTimeCorrectionRows(work.db());
        rs = work.db().OpenRecordset(
            QStringLiteral("SELECT * FROM T_ERR WHERE F_JITENSHUSEI <> F_JJITEN ORDER BY F_KEN_CODE, F_BUNKA_CODE, "
                           "F_HYOKAIN_CODE, F_SHIKUCHO_CODE, F_JNUMBER1, F_JNUMBER2, F_NUMBER1, F_NUMBER2, F_NUMBER3"),
            RecordsetType::Snapshot);
        // No differences means no page at all; the first page is made only after this test.
        if (rs.IsEOF()) {
            Dbc_Close(rs);
            return;
        }
        CheckPageHeader head;
        LoadCheckTitleHeader(head);
        const QString pricePoint = PricePointText();
        ReportPage *page = NewCaseTimeCorrectionPage(run.pages, head, pricePoint);
        int row = 1;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            PutRow(page, row, rs);
            // With exactly 35 rows a second page is opened here and taken away again after the
            // loop, where row 1 marks it as empty.
            if (++row > kCaseTimeCorrectionRowsPerPage) {
                page = NewCaseTimeCorrectionPage(run.pages, head, pricePoint);
                row = 1;
            }
        }
        if (row == 1)
            run.pages.DropLastPage();
    } catch (const std::exception &) {
        // The pages built so far stay; the list says nothing.
    }
    Dbc_Close(rs);
}

// True also when the list came out empty or was cut short.
bool MakeList_CaseTimeCorrection(CheckListRun &run) {
    BuildCaseTimeCorrectionList(run);
    return true;
}

} // namespace doza

/*
 * Walks the lots of the work file in lot order and prints one row for each case slot that fails at
 * least one of three tests: two range tests and the floor-area test. BuildCaseCorrectionList
 * drives the run: ReadCase fetches the case's facts, InRange and FloorAreaRatioFits judge them,
 * and CaseCorrectionPages opens a new page when the rows are used up. The row counter and the
 * current page of run.pages belong together, so a page turn has to be followed by setting the row
 * back to 1.
 */
#include "reports/checks/CaseCorrectionList.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "lots/LotKey.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/SiteTexts.h"
#include "reports/checks/ReviewOptions.h"
#include "reports/output/PrintJob.h"
#include "reports/output/ReportFields.h"

namespace doza {

namespace {

const QString kForm = QStringLiteral("SI_Chk_0.crf");

// The ratios are in percent; the factor turns a road width into a ratio. The initializer_list only
// points at its numbers, which live as long as the namespace-scope objects below, so entries are
// handed on by reference.
struct UseDistrict {
    const char16_t *code;
    const char16_t *name;
    std::initializer_list<int> ratios;
    double factor;
};

// Searched from the top for an exact match with a two-digit code. Codes 15 and 01 share a printed
// name but not their rules: a ratio of 100 is designated for 01 only, and the factors are 0.4 and
// 0.6.
const UseDistrict kDistricts[] = {
    {u"11", u"１低専", {50, 60, 80, 100, 150, 200}, 0.4},
    {u"12", u"２低専", {50, 60, 80, 100, 150, 200}, 0.4},
    {u"13", u"１中専", {100, 150, 200, 300}, 0.4},
    {u"14", u"２中専", {100, 150, 200, 300}, 0.4},
    {u"15", u"１住居", {200, 300, 400}, 0.4},
    {u"16", u"２住居", {200, 300, 400}, 0.4},
    {u"17", u"準住居", {200, 300, 400}, 0.4},
    {u"04", u"近商", {200, 300, 400}, 0.6},
    {u"06", u"工専", {200, 300, 400}, 0.6},
    {u"07", u"工業", {200, 300, 400}, 0.6},
    {u"08", u"準工", {200, 300, 400}, 0.6},
    {u"05", u"商業", {200, 300, 400, 500, 600, 700, 800, 1000}, 0.6},
    {u"01", u"１住居", {100, 200, 300, 400}, 0.6},
    {u"02", u"２住居", {100, 200, 300, 400}, 0.6},
    {u"03", u"住居", {100, 200, 300, 400}, 0.6},
};
// The answer for a code that is not in the table, so callers of DistrictOf need no check for a
// failed lookup.
const UseDistrict kOtherDistrict{u"", u"無", {100, 200, 300, 400}, 0.6};

const UseDistrict &DistrictOf(const QString &code) {
    for (const UseDistrict &d : kDistricts)
        if (code == QString::fromUtf16(d.code))
            return d;
    return kOtherDistrict;
}

bool InRange(double value, double lower, double upper) {
    return CheckCurrency(lower) <= value && value <= CheckCurrency(upper);
}

QString LimitText(double value) {
    return VbFormat(value, QStringLiteral("###,##0.0")) + QStringLiteral("%");
}

// The four lines of the table end at the foot of the last filled row.
void CloseTableLines(ReportPage *page, int lastRow) {
    if (!page || lastRow < 1)
        return;
    const ReportObject *row = page->object(CheckRowField(QStringLiteral("Number1_"), lastRow));
    if (!row)
        return;
    for (int i = 1; i <= 4; ++i)
        if (ReportObject *line = page->object(CheckRowField(QStringLiteral("TateLine"), i)))
            line->endY = row->startY + row->height();
}

// Keeps references only, so the run and the header must outlive it.
class CaseCorrectionPages {
public:
    CaseCorrectionPages(CheckListRun &run, const CheckPageHeader &head) : m_run(run), m_head(head) {}

    // Closes the lines of the full page and opens the next one.
    void newPage(int row) {
        // The row passed in is the next one to fill: at a page turn 36 closes the old page at row
        // 35, while the first call passes 1 and closes nothing. This must come before
        // NewCheckPage, which changes the current page.
        if (row > 1)
            CloseTableLines(m_run.pages.current(), row - 1);
        ReportPage *page = m_run.pages.NewCheckPage(kForm, m_head);
        if (!page)
            throw std::runtime_error("SI_Chk_0.crf");
        const ReviewOptions &o = m_run.limits;
        for (int i = 1; i <= 4; ++i)
            Out_SetText(page, SheetRef(), kPrintPrinter, CheckRowField(QStringLiteral("Settei"), i),
                        LimitText(o.threshold(i)));
    }

private:
    CheckListRun &m_run;
    const CheckPageHeader &m_head;
};

struct Slot {
    QString caseKey;
    double caseNo = 0;
    double standardization = 0, area = 0;
};

struct CaseFacts {
    double roadWidth = 0, ratio = 0;
    QString district;
};

CaseFacts ReadCase(Recordset &values2, Recordset &values3, const Slot &s) {
    CaseFacts f;
    f.roadWidth = CheckCurrency(Jirei_SeekValue(values2, s.caseKey, s.caseNo, 2, 0));
    f.ratio = CheckCurrency(Jirei_SeekValue(values2, s.caseKey, s.caseNo, 3, 21));
    // Padded to two digits because the district table is keyed that way: 4 becomes "04".
    f.district = VbFormat(Jirei_SeekValue(values3, s.caseKey, s.caseNo, 3, 14), QStringLiteral("00"));
    return f;
}

} // namespace

QString UseDistrictName(const QString &code) {
    return QString::fromUtf16(DistrictOf(code).name);
}

// The designated ratios are tried first, then the road. In district 11 a ratio of 240 is not
// designated; a 6 m road gives 6 x 0.4 x 100 = 240 and it fits, a 5 m road gives 200 and it does
// not.
bool FloorAreaRatioFits(double ratio, double roadWidth, const QString &code) {
    const UseDistrict &d = DistrictOf(code);
    const double r = CheckCurrency(ratio);
    if (std::any_of(d.ratios.begin(), d.ratios.end(), [r](int designated) { return r == designated; }))
        return true;
    // A 3 m road counts as 4 m and so still allows 160 in district 11. From 12 m on, only a
    // designated ratio passes. The product is rounded before the comparison so that a tie counts
    // as reached.
    const double width = std::max(CheckCurrency(roadWidth), 4.0);
    return width < 12 && CheckCurrency(width * d.factor * 100) >= r;
}

void BuildCaseCorrectionList(CheckListRun &run) {
    const QString folder = AddBackslash(WorkFolderPath());
    for (const char *name : {"SI_05.MDB", "SI_T01.MDB", "SI_04.MDB"})
        if (!FileExists(folder + QString::fromLatin1(name)))
            return;
    const ReviewOptions &o = run.limits;
    const double lowS = o.threshold(1), highS = o.threshold(2), lowA = o.threshold(3), highA = o.threshold(4);

    Database si05, cases, si04;
    Recordset lots, values2, values3;
    int row = 1;
    try {
        if (!DB_Open(si05, folder + QStringLiteral("SI_05.MDB")) ||
            !DB_Open(cases, folder + QStringLiteral("SI_T01.MDB")) ||
            !DB_Open(si04, folder + QStringLiteral("SI_04.MDB")))
            throw std::runtime_error("open");
        lots = si05.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル ORDER BY 市区町村№, 市区町村, 標準宅地番号, "
                                                 "標準宅地番号１, 標準宅地番号２"),
                                  RecordsetType::Snapshot);
        // The first page is made only once there is a lot, so an empty table adds none.
        if (!lots.IsEOF()) {
            values2 = cases.OpenRecordset(QStringLiteral("取引宅地２"), RecordsetType::Table);
            values3 = cases.OpenRecordset(QStringLiteral("取引宅地３"), RecordsetType::Table);
            CheckPageHeader head;
            LoadCheckTitleHeader(head);
            CaseCorrectionPages pages(run, head);
            pages.newPage(row);
            for (; !lots.IsEOF(); lots.MoveNext()) {
                const LotKey key = LotKeyOfRow(lots);
                if (OyaKo_Check(si04, key) == 0)
                    continue;
                for (int n = 1; n <= 3; ++n) {
                    const QString no = QString::number(n);
                    Slot s{Nz_Str(lots.Value(QStringLiteral("管理") + no)),
                           Nz_Num(lots.Value(QStringLiteral("番号") + no)),
                           CheckCurrency(Nz_Num(lots.Value(QStringLiteral("標準補正") + no))),
                           CheckCurrency(Nz_Num(lots.Value(QStringLiteral("地域格差") + no)))};
                    // A slot is unused only when both parts of its case number are blank; one part
                    // alone is enough to have it tested.
                    if (s.caseKey.isEmpty() && s.caseNo == 0)
                        continue;
                    // An unfilled area difference is tested as 100, and not as 0, which would fall
                    // below a lower limit such as 90.
                    if (s.area == 0)
                        s.area = 100;
                    const CaseFacts f = ReadCase(values2, values3, s);
                    const bool standardOut = !InRange(s.standardization, lowS, highS);
                    const bool areaOut = !InRange(s.area, lowA, highA);
                    const bool ratioFails = !FloorAreaRatioFits(f.ratio, f.roadWidth, f.district);
                    if (!standardOut && !areaOut && !ratioFails)
                        continue;
                    // Fetched again for each row, since newPage replaces the current page. The
                    // lambda copies page and row, so all its fields land on this row.
                    ReportPage *page = run.pages.current();
                    const auto put = [page, row](const char *base, const QString &text) {
                        Out_SetText(page, SheetRef(), kPrintPrinter, CheckRowField(QString::fromLatin1(base), row),
                                    text);
                    };
                    put("Number1_", LotNumberText(key.lotNo, key.lotNo1, key.lotNo2));
                    PutCheckCaseKey(page, CheckRowField(QStringLiteral("JNumber1_"), row), s.caseKey);
                    put("JHyphen", QStringLiteral("－"));
                    put("JNumber2_", VbFormat(s.caseNo, QStringLiteral("0")));
                    // Only the values that failed are printed; a blank column means that its test
                    // was passed.
                    if (standardOut)
                        put("Hyojun", CheckPlainNumber(s.standardization));
                    if (areaOut)
                        put("Chiiki", CheckPlainNumber(s.area));
                    if (ratioFails) {
                        put("Yoseki", VbFormat(f.ratio, QStringLiteral("#####0")) + QStringLiteral("%"));
                        // Shows the width that was tested, not the recorded one: 3.2 prints as
                        // 4.0.
                        put("Fukuin", VbFormat(std::max(f.roadWidth, 4.0), QStringLiteral("#####0.0")));
                        put("Youto", UseDistrictName(f.district));
                    }
                    // The next page is opened as soon as the 35th row is filled, before it is
                    // known whether another row follows.
                    if (++row > kCaseCorrectionRowsPerPage) {
                        pages.newPage(row);
                        row = 1;
                    }
                }
                // Repeated after each lot, so a partly filled last page has its lines closed
                // whichever lot turns out to be the last.
                if (row >= 2)
                    CloseTableLines(run.pages.current(), row - 1);
            }
            // Row 1 means that the current page is empty: either no slot failed, or the last one
            // exactly filled the page before.
            if (row == 1)
                run.pages.DropLastPage();
        }
    } catch (const std::exception &) {
        // The pages built so far stay; the list says nothing.
    }
    // Reached after success and after an exception alike; the recordsets are closed before the
    // databases they came from.
    Dbc_Close(values2);
    Dbc_Close(values3);
    Dbc_Close(lots);
    Dbc_Close(si05);
    Dbc_Close(cases);
    Dbc_Close(si04);
}

bool MakeList_CaseCorrection(CheckListRun &run) {
    BuildCaseCorrectionList(run);
    return true;
}

} // namespace doza

// The area list and the period table of the rate master screen: what the grids hold and how every edit is
// recomputed, checked, loaded and saved.
#include <QDate>
#include <QDoubleSpinBox>
#include <QLabel>

#include "cases/rates/ui/KAN_HENDO.h"
#include "common/Paths.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

constexpr int kAreaTick = 1, kAreaPref = 2, kAreaCity = 3, kAreaCityName = 4, kAreaName = 5;
constexpr int kColCaseMonths = 9, kColCaseChange = 10, kColCaseFactor = 11;
constexpr long kDarkRed = 192;
constexpr long kBlack = 0;

// A stored zero becomes an empty cell; rowOf reads it back as 0 through Val, so nothing is lost on
// a round trip.
QString cellNumber(double value) {
    return value == 0 ? QString() : CStr(value);
}

} // namespace

// --- area list ---

void KAN_HENDO::FillAreaList() {
    m_busy = true;
    areaGrid.SetMaxRows(0);
    const std::vector<RateArea> areas = ListRateAreas();
    areaGrid.SetMaxRows(int(areas.size()));
    for (int i = 0; i < int(areas.size()); ++i) {
        const RateArea &a = areas[size_t(i)];
        areaGrid.SetText(kAreaPref, i + 1, a.prefCode);
        areaGrid.SetText(kAreaCity, i + 1, a.cityCode);
        areaGrid.SetText(kAreaCityName, i + 1, a.cityName);
        areaGrid.SetText(kAreaName, i + 1, a.areaName);
    }
    // The rows were replaced, so an old row number could point to another area. 0 stands for no
    // active area, and ChiikiName then returns an empty text.
    m_activeArea = 0;
    m_busy = false;
    UpdateCommandState();
}

// Joins the two codes without a separator, so "13" and "101" give "13101". A row outside the list
// gives an empty text, which IsAreaRow relies on for its upper bound.
QString KAN_HENDO::AreaCode(int row) const {
    if (row < 1 || row > areaGrid.MaxRows())
        return {};
    return areaGrid.GetText(kAreaPref, row) + areaGrid.GetText(kAreaCity, row);
}

bool KAN_HENDO::IsAreaRow(int row) const {
    return row >= 1 && !AreaCode(row).isEmpty() && !areaGrid.GetText(kAreaName, row).isEmpty();
}

QString KAN_HENDO::RateFileName(int row) const {
    if (!IsAreaRow(row))
        return {};
    return RateFileNameOfKey(GetKey(row));
}

// Does no check of its own; RateFileName and LoadRateMaster call it only after IsAreaRow has
// accepted the row.
QString KAN_HENDO::GetKey(int row) const {
    return AreaCode(row) + areaGrid.GetText(kAreaName, row);
}

QString KAN_HENDO::GetSikuNameByRow(int row) const {
    if (row < 1 || row > areaGrid.MaxRows())
        return {};
    return areaGrid.GetText(kAreaCityName, row);
}

int KAN_HENDO::FindAreaRow(const QString &jisCode, const QString &areaName) const {
    std::vector<RateArea> rows;
    for (int r = 1; r <= areaGrid.MaxRows(); ++r) {
        RateArea a;
        a.prefCode = areaGrid.GetText(kAreaPref, r);
        a.cityCode = areaGrid.GetText(kAreaCity, r);
        a.areaName = areaGrid.GetText(kAreaName, r);
        rows.push_back(a);
    }
    // The search works on zero-based indexes while grid rows start at 1, so index 0 becomes row 1.
    return FindRateArea(rows, jisCode, areaName) + 1;
}

int KAN_HENDO::GetCheckCount() const {
    int count = 0;
    for (int r = 1; r <= areaGrid.MaxRows(); ++r)
        if (Val(areaGrid.GetText(kAreaTick, r)) != 0)
            ++count;
    return count;
}

QString KAN_HENDO::ChiikiName() const {
    if (m_activeArea < 1 || m_activeArea > areaGrid.MaxRows())
        return {};
    return areaGrid.GetText(kAreaName, m_activeArea);
}

// --- period table ---

RateCaseDates KAN_HENDO::caseDates() const {
    RateCaseDates d;
    d.fromYear = ImNumber1[0]->value();
    d.fromMonth = ImNumber1[1]->value();
    d.fromDay = ImNumber1[2]->value();
    d.toYear = ImNumber1[3]->value();
    d.toMonth = ImNumber1[4]->value();
    d.toDay = ImNumber1[5]->value();
    return d;
}

RatePeriod KAN_HENDO::rowOf(int row) const {
    RatePeriod p;
    for (int c = 0; c < kStoredCols; ++c)
        p.v[size_t(c)] = Val(rateGrid.GetText(c + 1, row));
    p.caseMonths = Val(rateGrid.GetText(kColCaseMonths, row));
    p.caseChange = Val(rateGrid.GetText(kColCaseChange, row));
    const QString factor = rateGrid.GetText(kColCaseFactor, row);
    // Val would turn an empty factor cell into 0, so a row without a factor is given 100 instead.
    p.caseFactor = factor.isEmpty() ? 100 : Val(factor);
    return p;
}

std::vector<RatePeriod> KAN_HENDO::tableRows() const {
    std::vector<RatePeriod> rows;
    for (int r = 1; r <= rateGrid.MaxRows(); ++r)
        rows.push_back(rowOf(r));
    return rows;
}

int KAN_HENDO::DataRows() const {
    return RateDataRowCount(tableRows());
}

// The months column is left to putComputed, because it follows another rule: a row with values
// shows a computed zero as "0", whereas a stored zero is shown blank.
void KAN_HENDO::putStored(int row, const RatePeriod &p) {
    for (int c = 0; c < kStoredCols; ++c)
        if (c != kMonths)
            rateGrid.SetText(c + 1, row, cellNumber(p.v[size_t(c)]));
    putComputed(row, p);
}

void KAN_HENDO::putComputed(int row, const RatePeriod &p) {
    const bool filled = p.holdsValue();
    rateGrid.SetText(kMonths + 1, row, filled ? CStr(p.v[kMonths]) : QString());
    rateGrid.SetText(kColCaseMonths, row, filled ? CStr(p.caseMonths) : QString());
    rateGrid.SetText(kColCaseChange, row, filled ? CStr(p.caseChange) : QString());
    rateGrid.SetText(kColCaseFactor, row, filled ? CStr(p.caseFactor) : QString());
    // Rows that contribute months to the case stand out in bold dark red; the others are set back
    // to plain black, since an edit can take a row out of the case period.
    const bool counts = p.caseMonths != 0;
    const GridBlock block(kColCaseMonths, row, kColCaseFactor, row);
    rateGrid.SetForeColor(block, counts ? kDarkRed : kBlack);
    rateGrid.SetFontBold(block, counts);
}

// Writes back only the computed columns, so the cells the user typed stay as they are. The totals
// depend on every row and are therefore renewed after each one.
void KAN_HENDO::CalcPeriodRow(int row) {
    if (row < 1 || row > rateGrid.MaxRows())
        return;
    RatePeriod p = rowOf(row);
    CalcRatePeriod(p, caseDates());
    putComputed(row, p);
    CalcRateTotals();
}

void KAN_HENDO::CalcRateTotals() {
    // The namespace prefix is needed: inside the class the plain name finds this method, which
    // takes no arguments, and not the free function.
    m_totals = doza::CalcRateTotals(tableRows());
    // Each run replaces m_errMsg, so a caller with its own message must set it after the totals,
    // as LoadRateMaster does.
    m_errMsg = m_totals.errMsg;
    showTotals(m_totals);
}

void KAN_HENDO::showTotals(const RateTotals &t) {
    ImNumber1[6]->setValue(t.hendoRitu);
    ImNumber1[7]->setValue(t.caseMonths);
    ImNumber1[8]->setValue(t.change);
    ImNumber1[9]->setValue(t.jitenRitu);
}

double KAN_HENDO::JitenRitu() const {
    return ImNumber1[9]->value();
}

double KAN_HENDO::HendoRitu() const {
    return ImNumber1[6]->value();
}

void KAN_HENDO::ChainPeriodDates(int row) {
    std::vector<RatePeriod> rows = tableRows();
    const int n = RateDataRowCount(rows);
    if (row >= 1 && row <= n) {
        // The function takes a zero-based index. With row 3 of 5 data rows it gets index 2, and
        // then grid rows 3 and 4 are rewritten, as the row below may have changed too. On the last
        // data row there is no neighbour to write.
        ChainRatePeriods(rows, row - 1, n, caseDates());
        putStored(row, rows[size_t(row - 1)]);
        if (row < n)
            putStored(row + 1, rows[size_t(row)]);
        CalcRateTotals();
    }
    CheckPeriods();
}

void KAN_HENDO::setErrorPanel(const QString &text) {
    lblErrMsg->setText(text);
    lblErrMsg->setVisible(!text.isEmpty());
}

// A finding makes the result false and blocks saving; a notice is shown in the same panel but
// still returns true. The finding wins when both exist.
bool KAN_HENDO::CheckPeriods() {
    QString notice;
    const QString finding = CheckRatePeriods(tableRows(), caseDates(), &notice);
    setErrorPanel(finding.isEmpty() ? notice : finding);
    return finding.isEmpty();
}

// Returns true for a row that is no area, leaving an empty table and a message; false means only
// that the master was not loaded.
bool KAN_HENDO::LoadRateMaster(int row) {
    m_errMsg.clear();
    m_unreadFile = false;
    m_edited = false;
    rateGrid.SetMaxRows(0);
    CalcRateTotals();
    if (!IsAreaRow(row)) {
        m_errMsg = QStringLiteral("地域名が存在しません！");
        UpdateCommandState();
        return true;
    }
    // This blank row is pushed down by each insertion below and ends up as the entry row: three
    // records give four rows.
    rateGrid.SetMaxRows(1);
    RateMaster master;
    const RateLoadStatus status = ReadRateMaster(RateMasterPath(AreaCode(row), areaGrid.GetText(kAreaName, row)), master);
    if (status != RateLoadStatus::Loaded) {
        m_errMsg = RateLoadMessage(status, GetKey(row));
        // Remembers that a file exists whose layout could not be read, so that SaveRateMaster does
        // not replace it with an empty table.
        m_unreadFile = status == RateLoadStatus::BadLayout;
        setErrorPanel(m_unreadFile ? m_errMsg : QString());
        UpdateCommandState();
        return false;
    }
    for (int i = 1; i <= int(master.rows.size()); ++i) {
        m_spd.InsertRow(i, 1);
        putStored(i, master.rows[size_t(i - 1)]);
        if (i == 1)
            ChainPeriodDates(1);
        CalcPeriodRow(i);
    }
    CheckPeriods();
    UpdateCommandState();
    return true;
}

// Row 0 means the active area. The periods are checked before anything else, so an input error
// gives false even where nothing would be written; a row that is no area counts as success.
bool KAN_HENDO::SaveRateMaster(int row) {
    if (row == 0)
        row = m_activeArea;
    if (!CheckPeriods()) {
        MsgBox(QStringLiteral("入力エラーがあるため保存できません！"), vbExclamation);
        return false;
    }
    if (!IsAreaRow(row))
        return true;
    // The unreadable file stays untouched until the user has edited the table; after an edit the
    // new rows may overwrite it.
    if (m_unreadFile && !m_edited)
        return true;
    const QString path = RateMasterPath(AreaCode(row), areaGrid.GetText(kAreaName, row));
    if (path.isEmpty() || !WriteRateMaster(path, tableRows())) {
        MsgBox(QStringLiteral("保存できません！") + QStringLiteral("\r\n") + path +
                   QStringLiteral("ファイル作成に失敗しました。"),
               vbExclamation);
        return false;
    }
    m_unreadFile = false;
    return true;
}

void KAN_HENDO::onRateChange(int col, int row) {
    m_edited = true;
    // Keeps a blank row below the data: when all 4 rows of 4 hold values, a fifth is added.
    if (DataRows() >= rateGrid.MaxRows()) {
        rateGrid.SetMaxRows(rateGrid.MaxRows() + 1);
        UpdateCommandState();
    }
    // Chaining comes first, so that CalcPeriodRow works on the dates it leaves in the row.
    if (col >= 1 && col <= 6)
        ChainPeriodDates(row);
    CalcPeriodRow(row);
}

// Column 1 leads to column 2 of the same row, and column 2 to column 1 of the next; column 8 goes
// straight down. From column 2 in row 1 of 3 the cursor lands in column 1 of row 2. On the last
// data row, columns 2 and 8 stay put.
void KAN_HENDO::MoveByEnter(int col, int row) {
    const int n = DataRows();
    if (row > n)
        return;
    int toCol = col, toRow = row;
    if (col == 1) {
        toCol = 2;
    } else if (col == 2 || col == 8) {
        if (row >= n)
            return;
        toCol = col == 2 ? 1 : 8;
        toRow = row + 1;
    } else {
        return;
    }
    rateGrid.SetActiveCell(toCol, toRow);
}

void KAN_HENDO::RunRowCommand(int index) {
    const int active = rateGrid.ActiveRow();
    if (index == 0) {
        if (active < 1 || active > rateGrid.MaxRows()) {
            MsgBox(QStringLiteral("行挿入できません!"), vbExclamation);
        } else {
            m_edited = true;
            m_spd.InsertRow(active, 1);
            ChainPeriodDates(active);
            UpdateCommandState();
        }
    } else {
        // The limit is the number of data rows, not of grid rows, so the blank entry row cannot be
        // deleted.
        if (active < 1 || active > DataRows()) {
            MsgBox(QStringLiteral("最終行は削除できません!"), vbExclamation);
        } else if (MsgBox(QStringLiteral("行削除します。よろしいですか？"),
                          vbOKCancel | vbQuestion | vbDefaultButton2) == vbOK) {
            m_edited = true;
            m_spd.DeleteRow(active, 1);
            ChainPeriodDates(active);
            // After deleting the last data row, active lies beyond the data and ChainPeriodDates
            // only checks the periods, so the totals need this call of their own.
            CalcRateTotals();
            UpdateCommandState();
        }
    }
    if (vaSpread2)
        vaSpread2->setFocus();
}

// Builds periods backwards from the end date, newest in row 1. With 2020/10/01 to 2022/04/01 and
// interval 0, row 1 runs from 2021/04/01 to 2022/04/01; the next step would reach 2020/04/01, so
// row 2 is cut to start at 2020/10/01.
void KAN_HENDO::FillPeriodRows(const QString &startDate, const QString &endDate, int interval) {
    if (startDate.isEmpty() || endDate.isEmpty())
        return;
    const int step = interval == 0 ? 12 : interval == 1 ? 6 : interval == 2 ? 3 : 1;
    QDate d = QDate::fromString(endDate, QStringLiteral("yyyy/MM/dd"));
    const RateCaseDates dates = caseDates();
    int r = 1;
    for (;; ++r) {
        if (r >= rateGrid.MaxRows())
            rateGrid.SetMaxRows(r + 1);
        // Starting from the current cells keeps whatever the row holds besides the dates replaced
        // below.
        RatePeriod p = rowOf(r);
        p.v[kEndYear] = d.year(), p.v[kEndMonth] = d.month(), p.v[kEndDay] = d.day();
        d = d.addMonths(-step);
        // This compares texts, so both sides must be zero-padded yyyy/mm/dd for the order to match
        // the calendar.
        const bool last = RateDateText(d.year(), d.month(), d.day()) <= startDate;
        if (last)
            d = QDate::fromString(startDate, QStringLiteral("yyyy/MM/dd"));
        p.v[kStartYear] = d.year(), p.v[kStartMonth] = d.month(), p.v[kStartDay] = d.day();
        CalcRatePeriod(p, dates);
        putStored(r, p);
        // An invalid date stays invalid when months are added, so the loop could make no progress
        // from there.
        if (last || !d.isValid())
            break;
    }
    // Drops surplus rows of a longer earlier table and leaves one entry row, which is cleared
    // because it may still hold old values.
    rateGrid.SetMaxRows(r + 1);
    rateGrid.ClearText(GridBlock(1, r + 1, 11, r + 1));
    CalcRateTotals();
    CheckPeriods();
    UpdateCommandState();
}

} // namespace doza

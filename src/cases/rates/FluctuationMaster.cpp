/*
 * Reads, checks, chains and writes the period tables of monthly rates, and turns them into an
 * average rate and a correction factor between a transaction date and a price date. Rows run from
 * newest to oldest, each ending where the row above starts. CalcRatePeriod works out one row's
 * share of the case, and CalcRateTotals combines the shares, so every row must be recalculated
 * before the totals are taken. RateMasterSet runs the whole path without a screen and caches the
 * area list and the files it has read.
 */
#include "cases/rates/FluctuationMaster.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "common/CaseDbLocation.h"
#include "common/EraDate.h"
#include "common/EraMaster.h"
#include "common/IgnoringErrors.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/Rounding.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kPrefix = QStringLiteral("KAN_HENDO_");
const QString kVersion = QStringLiteral("CO2020");
constexpr double kRateLimit = 999.99;

// The order must match RateCol, because reading and writing both pair key c with column c. The
// texts are the INI keys themselves, so changing one would orphan the values in existing files.
const std::array<QString, kStoredCols> &rowKeys() {
    static const std::array<QString, kStoredCols> keys = {
        QStringLiteral("開始日（西暦）"), QStringLiteral("開始日（月）"), QStringLiteral("開始日（日）"),
        QStringLiteral("終了日（西暦）"), QStringLiteral("終了日（月）"), QStringLiteral("終了日（日）"),
        QStringLiteral("月数"),           QStringLiteral("変動率")};
    return keys;
}

// Row 3 gives "ROW03"; row 100 gives "ROW100", since the padding never shortens a number.
QString rowSection(int i) {
    return QStringLiteral("ROW") + QString::number(i).rightJustified(2, QLatin1Char('0'));
}

// Plain decimal text of a cell ("0.25", "-0.4", "2023").
QString numberText(double value) {
    return CStr(value);
}

// An exact match wins over one that differs in letter case. With no match the path under the given
// name is returned, so the result does not prove that the file exists.
QString existingCaseInsensitive(const QString &folder, const QString &name) {
    const QDir dir(folder);
    if (dir.exists(name))
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return dir.filePath(name);
}

} // namespace

// The zero padding is what lets callers compare dates as plain strings: 2023, 4, 1 becomes
// "2023/04/01", which sorts before "2023/10/01".
QString RateDateText(double year, double month, double day) {
    if (year == 0 || month == 0 || day == 0)
        return {};
    return VbFormat(year, QStringLiteral("0000")) + QLatin1Char('/') + VbFormat(month, QStringLiteral("00")) +
           QLatin1Char('/') + VbFormat(day, QStringLiteral("00"));
}

double MonthsBetweenRounded(const QString &from, const QString &to) {
    if (from.trimmed().isEmpty() || to.trimmed().isEmpty())
        return 0;
    QDate dates[2];
    const QString texts[2] = {from, to};
    for (int i = 0; i < 2; ++i) {
        QString normal;
        // A conversion that throws leaves the text empty, which parses as an invalid date and so
        // ends in 0 months instead of an error.
        ignoringErrors([&] { normal = Format_Wareki(texts[i].trimmed(), QStringLiteral("yyyy/mm/dd")); });
        dates[i] = QDate::fromString(normal, QStringLiteral("yyyy/MM/dd"));
        if (!dates[i].isValid())
            return 0;
    }
    return TimeCorrectionMonths(dates[0].year(), dates[0].month(), dates[0].day(), dates[1].year(),
                                dates[1].month(), dates[1].day());
}

// The fixed widths matter because ListRateAreas cuts the code back out of the file name by
// position: 1 and 101 give "01101".
QString RateJisCode(double prefectureCode, double municipalityCode) {
    return VbFormat(prefectureCode, QStringLiteral("00")) + VbFormat(municipalityCode, QStringLiteral("000"));
}

QString RateAreaKey(const QString &jisCode, const QString &areaName) {
    return jisCode + areaName;
}

QString RateFileNameOfKey(const QString &areaKey) {
    return kPrefix + areaKey + QStringLiteral(".ini");
}

QString RateMasterFolder() {
    return JireiDB_Folder(-1);
}

QString RateMasterPath(const QString &jisCode, const QString &areaName) {
    const QString folder = RateMasterFolder();
    if (folder.isEmpty())
        return {};
    return existingCaseInsensitive(folder, RateFileNameOfKey(RateAreaKey(jisCode, areaName)));
}

// An empty name passes. Prefix, code and extension take 10 + 5 + 4 characters, which leaves 236
// for the area name; the zeros below only stand in for the length of a real code.
QString RateAreaNameProblem(const QString &areaName) {
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (const QChar c : areaName)
        if (forbidden.contains(c) || c.unicode() < 32)
            return QStringLiteral("地域名に使えない文字（\\ / : * ? \" < > |）が含まれています！");
    if (areaName.endsWith(QLatin1Char('.')) || areaName.endsWith(QLatin1Char(' ')))
        return QStringLiteral("地域名の末尾に「.」や空白は使えません！");
    // Windows keeps a name to 255 characters; the folder may hold longer names, but the copies may not.
    if (RateFileNameOfKey(RateAreaKey(QStringLiteral("00000"), areaName)).size() > 255)
        return QStringLiteral("地域名が長すぎます！");
    return {};
}

std::vector<RateArea> ListRateAreas(const QString &folderText) {
    std::vector<RateArea> areas;
    const QString folder = folderText.isEmpty() ? RateMasterFolder() : folderText;
    if (folder.isEmpty())
        return areas;
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files);
    for (const QString &name : names) {
        if (!name.startsWith(kPrefix, Qt::CaseInsensitive) || !name.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive))
            continue;
        // "KAN_HENDO_13101住宅地.ini" splits into "13", "101" and "住宅地". The 15 below is the prefix's
        // 10 characters plus the 5 of the code, so it has to change if the prefix does.
        const QString key = name.mid(kPrefix.size());
        RateArea area;
        area.prefCode = key.mid(0, 2);
        area.cityCode = key.mid(2, 3);
        area.areaName = RemoveExtension(name).mid(15);
        // A failed name lookup only leaves cityName empty; the area is still listed and can be
        // used.
        ignoringErrors([&] { area.cityName = Mst003_Text(Val(area.prefCode), Val(area.cityCode), QStringLiteral("内容")); });
        areas.push_back(area);
    }
    // This order decides which area counts as the first one, both in FindRateArea without a name
    // and in the fallback of RateMasterSet::Compute.
    std::sort(areas.begin(), areas.end(), [](const RateArea &a, const RateArea &b) {
        if (a.prefCode != b.prefCode)
            return a.prefCode < b.prefCode;
        if (a.cityCode != b.cityCode)
            return a.cityCode < b.cityCode;
        return a.areaName < b.areaName;
    });
    return areas;
}

int FindRateArea(const std::vector<RateArea> &areas, const QString &jisCode, const QString &areaName) {
    if (jisCode.isEmpty())
        return -1;
    for (size_t i = 0; i < areas.size(); ++i) {
        if (areas[i].jisCode() != jisCode)
            continue;
        if (areaName.isEmpty() || areas[i].areaName == areaName)
            return static_cast<int>(i);
    }
    return -1;
}

bool RatePeriod::holdsValue() const {
    return std::any_of(v.begin(), v.end(), [](double x) { return x != 0; });
}

RateCaseDates RateCaseDates::FromPeriod(const TimeCorrectionPeriod &p) {
    RateCaseDates d;
    d.fromYear = p.gdJitenFromYear;
    d.fromMonth = p.gdJitenFromMonth;
    d.fromDay = p.gdJitenFromDay;
    d.toYear = p.gdJitenToYear;
    d.toMonth = p.gdJitenToMonth;
    d.toDay = p.gdJitenToDay;
    return d;
}

// Finds how many months of the row fall within the case and applies the rate linearly. For a row
// from 2023/01/01 to 2024/01/01 at 0.5, with T at 2023/07/01 and P at 2024/01/01, it counts 6
// months, a change of 3 and a factor of 103. A row without both dates counts 0 months and keeps
// the neutral factor 100.
void CalcRatePeriod(RatePeriod &row, const RateCaseDates &dates) {
    const QString s = row.startText();
    const QString e = row.endText();
    const QString t = dates.fromText();
    const QString p = dates.toText();
    row.v[kMonths] = (!s.isEmpty() && !e.isEmpty()) ? MonthsBetweenRounded(s, e) : 0;
    double months = 0;
    if (!s.isEmpty() && !e.isEmpty() && !t.isEmpty() && !p.isEmpty()) {
        // The first matching case wins. With T inside the row the count runs to the row's end,
        // which for row 1 is P once ChainRatePeriods has set it. The limits are inclusive, yet a T
        // on the border of two rows is not counted twice, because the older row then runs from T
        // to T and gives 0 months.
        if (s <= t && t <= e)
            months = MonthsBetweenRounded(t, e);
        else if (s <= p && p <= e)
            months = MonthsBetweenRounded(s, p);
        else if (t <= s && e <= p)
            months = MonthsBetweenRounded(s, e);
    }
    row.caseMonths = months;
    row.caseChange = row.v[kRate] * months;
    row.caseFactor = 100 + row.caseChange;
}

// Searches from the bottom, so blank rows between filled ones still count: with rows 1 and 3
// filled out of 5 the result is 3.
int RateDataRowCount(const std::vector<RatePeriod> &rows) {
    for (int i = static_cast<int>(rows.size()); i > 0; --i)
        if (rows[i - 1].holdsValue())
            return i;
    return 0;
}

// Changes are added for the average, while factors are multiplied for the correction. Rows of 6
// months with change 3 and 10 months with change 2 give 5 / 16 = 0.3125 and 1.03 * 1.02 * 100 =
// 105.06 before rounding.
RateTotals CalcRateTotals(const std::vector<RatePeriod> &rows) {
    RateTotals t;
    double factor = 1;
    const int n = RateDataRowCount(rows);
    for (int i = 0; i < n; ++i) {
        t.caseMonths += rows[i].caseMonths;
        t.change += rows[i].caseChange;
        factor *= rows[i].caseFactor / 100;
    }
    t.jitenRitu = RoundValue(factor * 100, 1, -1);
    // Also guards the division. Without any counted month the result is a rate of 0, the neutral
    // 100 and the message that callers treat as failure.
    if (t.caseMonths != 0) {
        t.hendoRitu = RoundValue(t.change / t.caseMonths, 1, -2);
    } else {
        t.hendoRitu = 0;
        t.errMsg = kNoPeriodMessage;
        t.jitenRitu = 100.0;
    }
    return t;
}

RateTotals ComputeRates(std::vector<RatePeriod> &rows, const RateCaseDates &dates) {
    for (RatePeriod &row : rows)
        CalcRatePeriod(row, dates);
    return CalcRateTotals(rows);
}

// Keeps the table free of gaps after an edit. If row 2 now starts in 2022/04, row 3 is made to end
// on 2022/04/01. Rows further down need no change, because they depend on the start of row 3,
// which stays as it was.
void ChainRatePeriods(std::vector<RatePeriod> &rows, int index, int dataRows, const RateCaseDates &dates) {
    if (index < 0 || index >= static_cast<int>(rows.size()) || index >= dataRows)
        return;
    RatePeriod &row = rows[index];
    row.v[kStartDay] = 1;
    // Provisional: it is replaced by P's day or the day of the row above, and stays 1 only when
    // the row above has no complete start date.
    row.v[kEndDay] = 1;
    if (index == 0) {
        row.v[kEndYear] = dates.toYear;
        row.v[kEndMonth] = dates.toMonth;
        row.v[kEndDay] = dates.toDay;
    } else if (!rows[index - 1].startText().isEmpty()) {
        row.v[kEndYear] = rows[index - 1].v[kStartYear];
        row.v[kEndMonth] = rows[index - 1].v[kStartMonth];
        row.v[kEndDay] = rows[index - 1].v[kStartDay];
    }
    // Recalculated only after the end date is final, since months and factor depend on it.
    CalcRatePeriod(row, dates);
    if (index < dataRows - 1 && !row.startText().isEmpty()) {
        RatePeriod &below = rows[index + 1];
        below.v[kEndYear] = row.v[kStartYear];
        below.v[kEndMonth] = row.v[kStartMonth];
        below.v[kEndDay] = row.v[kStartDay];
        CalcRatePeriod(below, dates);
    }
}

// Stops at the first finding, so the notice is filled only for a table that passes. A row with
// neither date is skipped, but a dated row directly below it fails the connection test, because
// the start text above is then empty.
QString CheckRatePeriods(const std::vector<RatePeriod> &rows, const RateCaseDates &dates, QString *notice) {
    if (notice)
        notice->clear();
    const int n = RateDataRowCount(rows);
    for (int i = 0; i < n; ++i) {
        const QString s = rows[i].startText();
        const QString e = rows[i].endText();
        const QString label = QStringLiteral("[") + QString::number(i + 1) + QStringLiteral("行目] ");
        if (s.isEmpty() && e.isEmpty())
            continue;
        if (s.isEmpty() || e.isEmpty())
            return label + QStringLiteral("日付が未入力です！");
        if (s > e)
            return label + QStringLiteral("開始日が終了日より新しい日付になっています！");
        // The texts must be equal, not merely adjacent: a period ends on the very day the newer
        // one starts.
        if (i > 0 && e != rows[i - 1].startText())
            return label + QStringLiteral("日付がつながっていません！");
    }
    const QString t = dates.fromText();
    const QString p = dates.toText();
    if (notice && !t.isEmpty() && !p.isEmpty() && t > p)
        *notice = QStringLiteral("取引時点が価格時点より新しい日付になっています！");
    return {};
}

RateLoadStatus ReadRateMaster(const QString &path, RateMaster &master) {
    // Reset first, so a failed read never leaves rows of an earlier file in the caller's object.
    master = RateMaster{};
    if (path.isEmpty() || !FileExists(path))
        return RateLoadStatus::Missing;
    master.version = ReadIni(QStringLiteral("ROW00"), QStringLiteral("Ver"), path);
    bool whole = false;
    const qlonglong n = ReadIni(QStringLiteral("ROW00"), QStringLiteral("RowCount"), path).trimmed().toLongLong(&whole);
    // A file of another program has no whole row count; reading it as 0 rows would lose it at the next save.
    if (!whole || n < 0 || n > 100000)
        return RateLoadStatus::BadLayout;
    std::vector<RatePeriod> rows(static_cast<size_t>(n));
    for (qlonglong i = 0; i < n; ++i) {
        const QString section = rowSection(static_cast<int>(i + 1));
        for (int c = 0; c < kStoredCols; ++c)
            rows[size_t(i)].v[size_t(c)] = Val(ReadIni(section, rowKeys()[size_t(c)], path));
        const double rate = rows[size_t(i)].v[kRate];
        // The finite test is needed on its own, because a NaN compares false against the limit.
        if (!std::isfinite(rate) || std::abs(rate) > kRateLimit)
            return RateLoadStatus::BadLayout;
    }
    // Handed over only after each row has passed, so the caller gets the complete table or none.
    master.rows = std::move(rows);
    return RateLoadStatus::Loaded;
}

bool WriteRateMaster(const QString &path, const std::vector<RatePeriod> &rows) {
    if (path.isEmpty())
        return false;
    // Trailing blank rows are dropped. A table without values is still written, with RowCount=0,
    // and reads back as loaded with no rows.
    const int n = RateDataRowCount(rows);
    QString text;
    text += QStringLiteral("[ROW00]\r\nVer=") + kVersion + QStringLiteral("\r\nRowCount=") + QString::number(n) +
            QStringLiteral("\r\n");
    for (int i = 0; i < n; ++i) {
        text += QLatin1Char('[') + rowSection(i + 1) + QStringLiteral("]\r\n");
        for (int c = 0; c < kStoredCols; ++c)
            text += rowKeys()[c] + QLatin1Char('=') + numberText(rows[i].v[c]) + QStringLiteral("\r\n");
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = ToCp932(text);
    // Compared with the encoded bytes, not the text length, since Japanese characters take two
    // bytes in CP932. A short write is cancelled before commit could replace the target.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString RateLoadMessage(RateLoadStatus status, const QString &areaKey) {
    switch (status) {
    case RateLoadStatus::Missing:
        return areaKey + QStringLiteral("が存在しません！");
    case RateLoadStatus::BadLayout:
        return areaKey + QStringLiteral("の形式が正しくありません！");
    case RateLoadStatus::Loaded:
        break;
    }
    return {};
}

RateMasterSet::RateMasterSet(QString folder) : folder_(std::move(folder)) {}

// Falls back to the first listed area when nothing is asked for or the request has no match, so
// the caller should look at the code and name in the result to see which area was used. They are
// filled in even when that area's file fails to load.
RateResult RateMasterSet::Compute(const QString &jisCode, const QString &areaName, const RateCaseDates &dates) {
    RateResult result;
    if (!listed_) {
        // Set before listing, so a folder without masters is searched only once too.
        listed_ = true;
        if (folder_.isEmpty())
            folder_ = RateMasterFolder();
        areas_ = ListRateAreas(folder_);
    }
    if (areas_.empty()) {
        result.errMsg = QStringLiteral("地域名が存在しません！");
        return result;
    }
    int index = (jisCode.isEmpty() && areaName.isEmpty()) ? -1 : FindRateArea(areas_, jisCode, areaName);
    if (index < 0)
        index = 0;
    const RateArea &area = areas_[size_t(index)];
    result.jisCode = area.jisCode();
    result.areaName = area.areaName;
    auto it = files_.find(area.key());
    if (it == files_.end()) {
        Read read;
        read.status = ReadRateMaster(existingCaseInsensitive(folder_, RateFileNameOfKey(area.key())), read.master);
        // Failed reads are cached as well; later cases of the same area get the same message
        // without touching the disk.
        it = files_.emplace(area.key(), std::move(read)).first;
    }
    if (it->second.status != RateLoadStatus::Loaded) {
        result.errMsg = RateLoadMessage(it->second.status, area.key());
        return result;
    }
    // As the loader does: row 1 is chained while it is the only row, so only its own dates change.
    std::vector<RatePeriod> rows = it->second.master.rows;
    // Works on a copy, because the end date set here belongs to this case and must not leak into
    // the cached table. With no rows the call returns at once, and the totals then report that no
    // period applies.
    ChainRatePeriods(rows, 0, 1, dates);
    const RateTotals totals = ComputeRates(rows, dates);
    result.hendoRitu = totals.hendoRitu;
    result.jitenRitu = totals.jitenRitu;
    result.errMsg = totals.errMsg;
    result.ok = result.errMsg.isEmpty();
    return result;
}

// The set lives only for this call, so the folder is listed and the file read again each time.
RateResult ComputeRatesForPeriod(const QString &jisCode, const QString &areaName, const RateCaseDates &dates,
                                 const QString &folder) {
    return RateMasterSet(folder).Compute(jisCode, areaName, dates);
}

} // namespace doza

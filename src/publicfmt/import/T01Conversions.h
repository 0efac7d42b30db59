#pragma once
// The conversions the transaction-case fillers share: reading a column of the record as text or number,
// date and year columns as era name, era year, month and day, code texts of the code databases and case
// masters, era codes of the era master, and the factor group of a standardization detail code.
#include <QString>
#include <QVariant>

#include <map>

namespace doza {

class ClsPubFmt2027;
struct T01ImportOptions;

namespace t01 {

// "１" … "１２": the number in full-width digits, as the case fields spell it.
QString WideNumber(int n);

QVariant Column(const ClsPubFmt2027 &record, const QString &key);
QString Text(const ClsPubFmt2027 &record, const QString &key);
// A number column as read; a text column's leading number (blanks ignored, 0 when none).
double Number(const ClsPubFmt2027 &record, const QString &key);
inline QVariant Column(const ClsPubFmt2027 &record, const char16_t *key) {
    return Column(record, QString::fromUtf16(key));
}
inline QString Text(const ClsPubFmt2027 &record, const char16_t *key) {
    return Text(record, QString::fromUtf16(key));
}
inline double Number(const ClsPubFmt2027 &record, const char16_t *key) {
    return Number(record, QString::fromUtf16(key));
}
// True when the trimmed text is a number as a whole (not "", not "1a"); `value` is then that number.
bool IsNumberText(const QString &text, double *value = nullptr);

// The date text of a date column (the number padded to 8 digits) and of a year column (the year padded to
// 4 digits, then "0101"); empty when the column is 0.
QString DateText(double yyyymmdd);
QString YearDateText(double year);

struct EraParts {
    QString era;
    double year = 0;
    double month = 0;
    double day = 0;
};
// Era name and era year through the era-date object, month and day as characters 5-6 and 7-8; each number 0
// when not above 0, everything empty for an empty text or a date before the first era.
EraParts EraOfDateText(const QString &dateText);
EraParts DateColumnEra(const ClsPubFmt2027 &record, const char16_t *key);
EraParts YearColumnEra(const ClsPubFmt2027 &record, const char16_t *key);

// Mst_LookupByMode of the code text in `file`: "CODE_…" of the unified code folder, "MST_…" of the
// case-master folder. Empty for a blank code, a missing or unreadable database and a code not found.
QString CodeText(const T01ImportOptions &options, int mode, const QString &file, const QString &codeText);
// The two-digit prefecture number of the record's masters ("MST_004_" + pp + ".MDB").
QString PrefectureMasterSuffix(const ClsPubFmt2027 &record);

// Era codes of the era master of the case-master folder, each name looked up once per object.
class EraCodes {
public:
    explicit EraCodes(const T01ImportOptions &options);
    // 0 for the empty name, a missing master or an era it lacks.
    long ofName(const QString &eraName);
    // The era of a slashed date text through Format_Wareki.
    long ofDate(const QString &slashedDate);

private:
    QString m_master;
    std::map<QString, long> m_known;
};

// Building era of the column "建築時期・年号": 1 昭和, 2 平成, 3 令和, 0 不詳; empty for anything else.
QString BuildingEraName(const QString &text);

} // namespace t01
} // namespace doza

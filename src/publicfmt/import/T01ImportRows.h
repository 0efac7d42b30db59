#pragma once
// One imported transaction case as the rows it becomes: the header and correction fields by name and the
// value and code rows by (頁番号, 値番号). The fillers turn a layout-0 record into these; the saver writes
// them as one transaction.
#include <QString>
#include <QVariant>

#include <map>
#include <utility>

namespace doza {

class ClsPubFmt2027;

struct T01ImportOptions {
    bool chomeDigits = false;         // Check1(1): kanji numerals before 丁目 as digits
    bool priceLevelFromRoute = false; // Check1(11)
    bool priceLevelRate = false;      // Check1(15)
    double priceLevelRateValue = 0;   // ImNumber1(15)
    QString uniCodeFolder;            // code databases
    QString masterFolder;             // case masters (MST_*)
};

struct T01CaseRows {
    QString kanri1;
    double kanri2 = 0;
    bool newCase = false;
    // Working values the fillers pass on: set by the header, read by the value and code rows.
    bool prospective = false;
    QString lotType;
    double correctedPrice = 0;

    std::map<QString, QVariant> header;           // 取引宅地１: the fields to set
    std::map<QString, QVariant> correction;       // 取引宅地補正
    std::map<std::pair<int, int>, double> values; // 取引宅地２
    std::map<std::pair<int, int>, double> codes;  // 取引宅地３
};

// Header and correction fields; may set the record's own columns as the conversion asks.
void FillT01HeaderRows(ClsPubFmt2027 &record, const T01ImportOptions &options, T01CaseRows &rows);
// Value rows of 取引宅地２ (after the header).
void FillT01ValueRows(const ClsPubFmt2027 &record, const T01ImportOptions &options, T01CaseRows &rows);
// Code rows of 取引宅地３ (after the value rows).
void FillT01CodeRows(const ClsPubFmt2027 &record, const T01ImportOptions &options, T01CaseRows &rows);

} // namespace doza

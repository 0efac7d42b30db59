#pragma once
// One imported transaction case as the rows it becomes: the header and correction fields by name and the
// value and code rows by (頁番号, 値番号). The fillers turn a layout-0 record into these; the saver writes
// them as one transaction.
#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <optional>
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
    // Set by the saver before the fillers run.
    QString kanri1;
    double kanri2 = 0;
    bool newCase = false; // the header row did not exist and is added
    int mode = 0;         // 0 full import, 1 update import (the viewing items are left alone)

    // Working values the fillers pass on: set by the header, read by the value and code rows.
    bool prospective = false;
    QString lotType;
    double correctedPrice = 0; // set by the value rows

    std::map<QString, QVariant> header;           // 取引宅地１: the fields to set
    std::map<QString, QVariant> correction;       // 取引宅地補正
    std::map<std::pair<int, int>, double> values; // 取引宅地２
    std::map<std::pair<int, int>, double> codes;  // 取引宅地３
};

// Header and correction fields. Also sets the four record columns the later rows read as the import changed
// them: the gas code, 建付スラッシュ区分, 更地価格等補正 and 建付減価 補正率.
void FillT01HeaderRows(ClsPubFmt2027 &record, const T01ImportOptions &options, T01CaseRows &rows);
// Value rows of 取引宅地２ (after the header).
void FillT01ValueRows(const ClsPubFmt2027 &record, const T01ImportOptions &options, T01CaseRows &rows);
// Code rows of 取引宅地３ (after the value rows).
void FillT01CodeRows(const ClsPubFmt2027 &record, const T01ImportOptions &options, T01CaseRows &rows);

// 値 of a row of 取引宅地２ as the table holds it; nullopt when the row is missing.
using T01StoredValue = std::function<std::optional<double>(int page, int number)>;
// The last rows of 取引宅地２ under option 11 (Check1(11)), from what the table holds after `values` and
// `codes` were written: on the case's page (5 prospective, else 4) value 20 (100 when it reads 0 or is
// missing), the price level 21 and its ratio 22. Empty when the option is off.
std::map<std::pair<int, int>, double> T01PriceLevelRows(const T01ImportOptions &options, const T01CaseRows &rows,
                                                        const T01StoredValue &stored);

} // namespace doza

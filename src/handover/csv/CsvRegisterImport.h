#pragma once
// The CSV import of register records, memo prices and time-correction rates: the 113 import items and the
// run that writes every record of a file as a standard lot of the open work file.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace doza {

// Where an item goes: the register's 主テーブル (H) and サブテーブル (Hs), the memo prices (M), the
// time-correction list (T), the lot key, or nowhere.
enum class CsvImpTarget { None, Key, H, Hs, M, T };
// How the CSV text becomes the field value. The special kinds are written by their own rules.
enum class CsvImpConv { None, Text, Raw, Number, Plus100, SeiriNo, Appraiser, Height };

struct CsvImportItem {
    int no;
    const char16_t *name;  // the text of "取込先 項目"
    CsvImpTarget target;
    const char16_t *field; // the stored field name (full-width where the schema has it)
    CsvImpConv conv;
};

inline constexpr int kCsvImportItemCount = 113;
const std::vector<CsvImportItem> &CsvImportItems();
// Items 1 and 2: the municipality always comes from the screen.
bool CsvImportItemDisabled(int no);

// code > 99 ? code : code + 100.
double CsvImportMunicipalityNo(double code);

// The municipality name the run keys the lots by: 項目1 of the municipality number's row in the prefecture's
// municipality code master; empty when the master or the row is missing.
QString CsvImportMunicipalityName(int prefCode, double cityCode);

// The 0-based field of an item's source column text ("対象列番号"), or -1 when unmapped: the leading number
// minus one, rounded half to even.
int CsvImportSourceIndex(const QString &columnText);

struct CsvImportRequest {
    QString csvPath;
    bool skipHeader = true;   // Chk(0)
    int prefCode = 0;         // ImNumber1(0)
    double cityCode = 0;      // ImNumber1(1)
    int appraiserOption = 0;  // Opt_Hyokain: 0 CSV, 1 code master, 2 title page
    QStringList sourceColumns; // "対象列番号" of item rows 1 to 113, in row order
    int fieldCount = 0;        // rows of the source-column grid: the field count every record must have
};

struct CsvImportTally;

// Reads the whole file, then writes each record with the right field count as one unit (register rows, memo
// prices and time-correction rates of its lot together) and returns how many were written; what was left out
// goes to tally. Without the title database the run stops after its box with nothing written (nullopt). A
// file that cannot be read throws CsvFileRefused with nothing written; database errors are thrown: the lots
// written before stay, the lot being written stays as it was.
std::optional<int> RunCsvRegisterImport(const CsvImportRequest &request, CsvImportTally *tally = nullptr);

} // namespace doza

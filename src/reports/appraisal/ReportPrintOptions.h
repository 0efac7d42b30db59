#pragma once
// The options of the report print dialog "SI_prn_01" as one record. The dialog's controls are bound to it, it is
// read from and written to the work folder's "Vovov.ini" (section "SI_prn_01"), and the page drawers read it by
// the dialog's control names and indexes ("Check3", ("Option1", 1), ("ImText1", 0)), so a drawer never needs
// the form itself.
#include <QString>
#include <array>

namespace doza {

inline constexpr const char *kReportPrintForm = "SI_prn_01";
inline constexpr int kReportPrintChecks = 18; // Check1 to Check18

struct ReportPrintOptions {
    // The form the options come from; drawers shared with other screens test it.
    QString formName = QString::fromLatin1(kReportPrintForm);
    // Check1..Check18 (index 0 unused), 0 or 1; defaults of a work file without stored options.
    std::array<int, kReportPrintChecks + 1> check{0, 1, 1, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    int Cbo1 = 0;        // page-numbering list index 0..9
    int OptH24_TATE = 0; // chosen index: 0 "20行", 1 "10行"
    int Option1 = 0;     // chosen index: 0 整理番号, 1 標準宅地番号
    int Option2 = 0;     // chosen index (HyokainFont): 0 ゴシック体, 1 明朝体
    int Option3 = 0;     // chosen index (SeihonPrn): 0 印字なし, 1 正本, 2 副本
    QString ImText1_0;   // the title text of 様式１
    // Copy of Check1 taken at the start of each run (location printed with the municipality name).
    int locationWithCity = 1;

    int Check(int n) const;
    void SetCheck(int n, int value);

    // Reading by control name as the drawers do: a check box's value (0 or 1; -1 for an unknown name), whether the
    // option button of the index is the chosen one, the text of a text input (empty for an unknown one).
    int CheckValue(const QString &name) const;
    bool OptionValue(const QString &name, int index) const;
    QString TextValue(const QString &name, int index) const;
};

// The work folder's "Vovov.ini".
QString ReportPrintIniFile();

// Reads the stored options in the dialog's order; an absent key leaves the default, a non-numeric value reads as
// 0, Check10 is 0 unless the report style is 6.
ReportPrintOptions ReadReportPrintOptions(int styleVariant, const QString &iniFile = ReportPrintIniFile());
// Writes every option as the dialog does on closing; a non-empty PDF folder also goes to the program folder's
// "Vovov.ini" (section "FrmOutputPdf_SI_H24", key "SavePdfFolder").
void WriteReportPrintOptions(const ReportPrintOptions &options, const QString &pdfFolder,
                             const QString &iniFile = ReportPrintIniFile());
// One check box's value at once (Check16 to Check18 are written when clicked).
void WriteReportPrintCheck(int n, int value, const QString &iniFile = ReportPrintIniFile());

// The case-area rounding list of the print tab: captions and item data 0 to 3.
struct CaseAreaRoundingItem {
    const char16_t *caption;
    int data;
};
const std::array<CaseAreaRoundingItem, 4> &CaseAreaRoundingItems();
// Stores the rounding choice (item data 0 to 3) in the work folder's "SI_SET_1.MDB" (made first when missing)
// as the three flags 119, 184 and 620 of 数値テーブル, in one transaction, and reloads the settings record.
void SAVE_SI_SET_1(int roundingData);

} // namespace doza

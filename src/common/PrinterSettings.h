#pragma once
// The print settings of each report, kept in "QvPrinter.ini" of the program folder: one section per
// setting, the report's name as key. The printer values chosen in the print-settings dialog live here too.
#include <QString>

namespace doza {

struct PrinterSettingsContext {
    int giPaperScale = 0;      // scale in percent of the report being printed
    QString gszOutPrinterName; // printer chosen in the print-settings dialog (empty: the default printer)
    int giPaperBin = 0;        // paper-bin code (0: the printer's default bin)
    QString gszPaperBinName;
    int giDuplexMode = 0; // duplex capability of the chosen printer
    int gbDuplexOn = 0;   // -1 when duplex printing is ticked, 0 otherwise
};

PrinterSettingsContext &printerSettings();
void ResetPrinterSettings();

// "QvPrinter.ini" in the program folder.
QString PrinterSettingsFile();

// One value of "QvPrinter.ini" (section, the report's name as key); empty when absent.
QString PrinterSettingValue(const QString &section, const QString &reportName);

// A print run reads the same report's settings for every page: while one scope lives, each value is read from
// the file once. SavePrinterSettings forgets what was read; the last scope's end forgets everything, so the
// next run sees what a settings dialog saved meanwhile.
class PrinterSettingsRunScope {
public:
    PrinterSettingsRunScope();
    ~PrinterSettingsRunScope();
    PrinterSettingsRunScope(const PrinterSettingsRunScope &) = delete;
    PrinterSettingsRunScope &operator=(const PrinterSettingsRunScope &) = delete;
};

// Paper size ("A4" when none is stored), scale (100 outside 50 to 400) and the two offsets of the report.
// Also sets giPaperScale, giDuplexMode and gbDuplexOn, and gszOutPrinterName when a printer is stored for the
// report. A missing file or key reads as empty.
void LoadPrinterSettings(const QString &reportName, QString &paperSize, int &scale, double &offsetX, double &offsetY);

// Writes the four values and the printer, bin and duplex values of printerSettings() for the report.
void SavePrinterSettings(const QString &reportName, const QString &paperSize, int scale, double offsetX,
                         double offsetY);

// The report's paper size and its scale enlarged for the larger papers (×1.22 for "B4", ×1.41 for "A3",
// rounded half to even).
void PaperScaleFont(const QString &reportName, QString &paperSize, int &fontSize);

} // namespace doza

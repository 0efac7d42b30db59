/*
 * Moves each report's print settings between the ini file and one process-wide context. Reads go
 * through PrinterSettingValue, which answers from a shared cache while a run scope lives. Loading
 * hands paper, scale and offsets to the caller and puts scale, duplex and printer into the
 * context. Saving takes printer, bin and duplex back out of that context, so it must hold this
 * report's values before SavePrinterSettings is called; loading does not fill the two bin fields.
 */
#include "common/PrinterSettings.h"

#include <QHash>
#include <QPair>
#include <cmath>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// VB's CInt: the nearest integer, a half going to the even neighbour.
long roundHalfEven(double v) {
    // Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<long>(std::nearbyint(v));
}

struct RunCache {
    // Number of living run scopes; the cache is consulted and filled only while this is above 0.
    int depth = 0;
    QHash<QPair<QString, QString>, QString> values; // (section, report name) -> value
};
RunCache &runCache() {
    static RunCache cache;
    return cache;
}

QString read(const char *section, const QString &reportName) {
    return PrinterSettingValue(QString::fromLatin1(section), reportName);
}

void write(const char *section, const QString &reportName, const QString &value) {
    WriteIni(QString::fromLatin1(section), reportName, PrinterSettingsFile(), value);
}

} // namespace

PrinterSettingsContext &printerSettings() {
    static PrinterSettingsContext ctx;
    return ctx;
}

void ResetPrinterSettings() {
    // Assigns into the same object, so references taken from printerSettings() stay valid.
    printerSettings() = PrinterSettingsContext{};
}

QString PrinterSettingsFile() {
    QString folder = AppPath();
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("QvPrinter.ini");
}

QString PrinterSettingValue(const QString &section, const QString &reportName) {
    RunCache &cache = runCache();
    if (cache.depth == 0)
        return ReadIni(section, reportName, PrinterSettingsFile());
    const QPair<QString, QString> key(section, reportName);
    // Empty values are cached too, so a key absent from the file is not looked up again for every
    // page.
    if (const auto it = cache.values.constFind(key); it != cache.values.cend())
        return *it;
    const QString value = ReadIni(section, reportName, PrinterSettingsFile());
    cache.values.insert(key, value);
    return value;
}

PrinterSettingsRunScope::PrinterSettingsRunScope() {
    ++runCache().depth;
}

PrinterSettingsRunScope::~PrinterSettingsRunScope() {
    if (--runCache().depth == 0)
        runCache().values.clear();
}

void LoadPrinterSettings(const QString &reportName, QString &paperSize, int &scale, double &offsetX, double &offsetY) {
    PrinterSettingsContext &ctx = printerSettings();
    paperSize = read("PaperSize", reportName);
    if (paperSize.isEmpty())
        paperSize = QStringLiteral("A4");

    const double stored = Val(read("PaperScale", reportName));
    // Beyond the integer range the value is out of bounds anyway.
    const long rounded = std::fabs(stored) < 32768.0 ? roundHalfEven(stored) : 0;
    // The limits apply after rounding: 400.5 becomes 400 and is kept, 401 gives 100. A missing
    // value, or one beyond the integer range, arrives here as 0 and also gives 100.
    scale = (rounded > 400 || rounded < 50) ? 100 : static_cast<int>(rounded);
    ctx.giPaperScale = scale;

    offsetX = Val(read("PaperXidou", reportName));
    offsetY = Val(read("PaperYidou", reportName));
    ctx.giDuplexMode = static_cast<int>(roundHalfEven(Val(read("Duplex", reportName))));
    ctx.gbDuplexOn = static_cast<int>(roundHalfEven(Val(read("DuplexOn", reportName))));
    // The report prints on the printer chosen for it; a report without one on the printer chosen last.
    const QString printer = read("PrinterName", reportName);
    if (!printer.isEmpty())
        ctx.gszOutPrinterName = printer;
}

void SavePrinterSettings(const QString &reportName, const QString &paperSize, int scale, double offsetX,
                         double offsetY) {
    const PrinterSettingsContext &ctx = printerSettings();
    // Without this, a run still in progress would go on getting the values read before the save.
    // The scope count stays, so the next reads fill the cache again from the file.
    runCache().values.clear();
    write("PaperSize", reportName, paperSize);
    write("PaperScale", reportName, QString::number(scale));
    write("PaperXidou", reportName, CStr(offsetX));
    write("PaperYidou", reportName, CStr(offsetY));
    write("PrinterName", reportName, ctx.gszOutPrinterName);
    write("PaperBin", reportName, QString::number(ctx.giPaperBin));
    write("PaperBinName", reportName, ctx.gszPaperBinName);
    write("Duplex", reportName, QString::number(ctx.giDuplexMode));
    write("DuplexOn", reportName, QString::number(ctx.gbDuplexOn));
}

// As a full load, this also replaces the scale and duplex values in the context, and the printer
// if one is stored. fontSize is input and output, so pass the unscaled size each time: 10 becomes
// 12 for B4 (12.2) and 14 for A3 (14.1), and other papers leave it alone.
void PaperScaleFont(const QString &reportName, QString &paperSize, int &fontSize) {
    double x = 0;
    double y = 0;
    int scale = 0; // kept in the printer settings for the pages
    LoadPrinterSettings(reportName, paperSize, scale, x, y);
    if (paperSize == QLatin1String("B4"))
        fontSize = static_cast<int>(roundHalfEven(fontSize * 1.22));
    else if (paperSize == QLatin1String("A3"))
        fontSize = static_cast<int>(roundHalfEven(fontSize * 1.41));
}

} // namespace doza

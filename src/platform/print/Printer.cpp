/*
 * Forwards printing calls to a table of functions supplied by the print module. module() fetches
 * that table once and each wrapper asks it first; without a table the wrappers return null, empty
 * or false, and a preview does nothing.
 */
#include "platform/print/Printer.h"

#include "platform/modules/ProgramModule.h"

namespace doza {

namespace {

const PrintModuleFunctions *module() {
    // Initialised once, by the first call. A failed load is remembered as null too, so printing
    // stays unavailable until the program restarts.
    static const PrintModuleFunctions *const functions = [] {
        const auto entry = reinterpret_cast<PrintModuleFn>(ProgramModuleFunction(kPrintModule, kPrintModuleEntry));
        const PrintModuleFunctions *table = entry ? entry() : nullptr;
        // The version is compared before any function pointer is used, because another version's
        // table may be laid out differently.
        return table && table->version == kPrintModuleVersion ? table : nullptr;
    }();
    return functions;
}

} // namespace

bool PrintingAvailable() {
    return module() != nullptr;
}

std::unique_ptr<Printer> OpenInstalledPrinter(const QString &name) {
    // The module returns a raw pointer; the caller owns the printer from here on.
    return std::unique_ptr<Printer>(module() ? module()->openPrinter(name) : nullptr);
}

std::unique_ptr<Printer> OpenPdfPrinter(const QString &path) {
    return std::unique_ptr<Printer>(module() ? module()->openPdfPrinter(path) : nullptr);
}

QStringList InstalledPrinterNames() {
    return module() ? module()->printerNames() : QStringList();
}

QString DefaultPrinterName() {
    return module() ? module()->defaultPrinterName() : QString();
}

QList<PrinterDuplex> PrinterDuplexModes(const QString &name) {
    return module() ? module()->duplexModes(name) : QList<PrinterDuplex>();
}

bool PrinterPaperSource(const QString &name, int &source) {
    return module() && module()->paperSource(name, source);
}

bool ChoosePrinter(QWidget *owner, const QString &title, const QString &printerName, QString &chosen) {
    return module() && module()->choosePrinter(owner, title, printerName, chosen);
}

void PreviewOnPrinter(QWidget *parent, Printer *printer, const std::function<void(QPagedPaintDevice &)> &draw) {
    // Without the module `draw` is never called.
    if (module())
        module()->preview(parent, printer, draw);
}

bool SetUserDefaultPrinter(const QString &name) {
    return module() && module()->makeDefault(name);
}

} // namespace doza

// The print module: Qt Print Support is loaded with it, by the first use of a printer, not at start-up.
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>
#include <optional>

#include "platform/print/Printer.h"

namespace {

using doza::PrinterDuplex;
using doza::PrinterState;

// The duplex mode crosses this module as a bare cast, in duplex(), setDuplex() and duplexModes(),
// so the numbers must agree. A mismatch stops the build here instead of silently choosing another
// mode.
static_assert(int(PrinterDuplex::None) == QPrinter::DuplexNone && int(PrinterDuplex::Auto) == QPrinter::DuplexAuto &&
              int(PrinterDuplex::LongSide) == QPrinter::DuplexLongSide &&
              int(PrinterDuplex::ShortSide) == QPrinter::DuplexShortSide);
static_assert(int(PrinterState::Idle) == QPrinter::Idle && int(PrinterState::Active) == QPrinter::Active &&
              int(PrinterState::Aborted) == QPrinter::Aborted && int(PrinterState::Error) == QPrinter::Error);
// Paper sources travel as a plain int: paperSource() hands out QPrinter's own number and
// setPaperSource() casts one back.
static_assert(doza::kPaperSourceCassette == QPrinter::Cassette &&
              doza::kPaperSourceFormSource == QPrinter::FormSource &&
              doza::kPaperSourceCustom == QPrinter::CustomSource);

class QtPrinter final : public doza::Printer {
public:
    explicit QtPrinter(QPrinter::PrinterMode mode) : m_printer(mode) {}
    QtPrinter(const QPrinterInfo &info, QPrinter::PrinterMode mode) : m_printer(info, mode) {}
    // Gives this module what the interface does not offer, such as the output format and the
    // preview dialog's target.
    QPrinter &printer() { return m_printer; }

    QPagedPaintDevice &device() override { return m_printer; }
    bool isValid() const override { return m_printer.isValid(); }
    PrinterState state() const override { return PrinterState(m_printer.printerState()); }
    bool abort() override { return m_printer.abort(); }
    int resolution() const override { return m_printer.resolution(); }
    void setDocName(const QString &name) override { m_printer.setDocName(name); }
    void setFullPage(bool fullPage) override { m_printer.setFullPage(fullPage); }
    PrinterDuplex duplex() const override { return PrinterDuplex(m_printer.duplex()); }
    void setDuplex(PrinterDuplex duplex) override { m_printer.setDuplex(QPrinter::DuplexMode(duplex)); }
    void setPaperSource(int source) override { m_printer.setPaperSource(QPrinter::PaperSource(source)); }

private:
    QPrinter m_printer;
};

// An unknown name gives null; otherwise the caller owns the new printer.
doza::Printer *openPrinter(const QString &name) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    return info.isNull() ? nullptr : new QtPrinter(info, QPrinter::HighResolution);
}

doza::Printer *openPdfPrinter(const QString &path) {
    auto *printer = new QtPrinter(QPrinter::HighResolution);
    // Set explicitly, so that a path without a ".pdf" suffix still produces a PDF.
    printer->printer().setOutputFormat(QPrinter::PdfFormat);
    printer->printer().setOutputFileName(path);
    return printer;
}

QStringList printerNames() {
    return QPrinterInfo::availablePrinterNames();
}

QString defaultPrinterName() {
    return QPrinterInfo::defaultPrinterName();
}

QList<PrinterDuplex> duplexModes(const QString &name) {
    QList<PrinterDuplex> modes;
    for (const QPrinter::DuplexMode mode : QPrinterInfo::printerInfo(name).supportedDuplexModes())
        modes.append(PrinterDuplex(mode));
    return modes;
}

// `source` is written only when the result is true.
bool paperSource(const QString &name, int &source) {
    const QPrinter printer(QPrinterInfo::printerInfo(name));
    if (!printer.isValid())
        return false;
    source = printer.paperSource();
    return true;
}

bool choosePrinter(QWidget *owner, const QString &title, const QString &printerName, QString &chosen) {
    QPrinter printer;
    // An empty name is not passed on: the QPrinter then stays on the system's default, where
    // setting an empty name would switch it to PDF output.
    if (!printerName.isEmpty())
        printer.setPrinterName(printerName);
    // The dialog works on `printer` itself, so the accepted choice is read back from it; on cancel
    // `chosen` keeps its old value.
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    chosen = printer.printerName();
    return true;
}

void preview(QWidget *parent, doza::Printer *printer, const std::function<void(QPagedPaintDevice &)> &draw) {
    // Every printer the program holds was made here.
    std::optional<QtPrinter> fallback;
    // The cast is unchecked, so a Printer of another class must never get here. With null, a
    // temporary printer is made, which outlives the dialog because it is declared first.
    QtPrinter *target = printer ? static_cast<QtPrinter *>(printer) : &fallback.emplace(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&target->printer(), parent);
    // The signal comes again whenever the preview needs its pages anew, so `draw` must be
    // repeatable. Capturing it by reference holds because exec() blocks until the dialog closes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&draw](QPrinter *pages) { draw(*pages); });
    dialog.exec();
}

// The user's default destination, kept by CUPS in the user's options file (the one `lpoptions -d` writes).
bool makeDefault(const QString &name) {
    // CUPS names an instance after a slash: "office/draft" gives printer "office" and instance
    // "draft", while "office" alone passes a null instance below.
    const qsizetype slash = name.indexOf(QLatin1Char('/'));
    const QByteArray printer = (slash < 0 ? name : name.left(slash)).toUtf8();
    const QByteArray instance = slash < 0 ? QByteArray() : name.mid(slash + 1).toUtf8();
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    cups_dest_t *chosen =
        cupsGetDest(printer.constData(), instance.isEmpty() ? nullptr : instance.constData(), count, dests);
    bool made = false;
    if (chosen) {
        // `chosen` points into `dests`, so all flags are cleared before its own is set; the other
        // order would wipe it again.
        for (int i = 0; i < count; ++i)
            dests[i].is_default = 0;
        chosen->is_default = 1;
        // The whole list is written back, and 0 means success.
        made = cupsSetDests2(CUPS_HTTP_DEFAULT, count, dests) == 0;
    }
    // Frees `chosen` too, so it must come last.
    cupsFreeDests(count, dests);
    return made;
}

// Filled by position, so the order must follow the fields of PrintModuleFunctions.
constexpr doza::PrintModuleFunctions kFunctions{doza::kPrintModuleVersion,
                                                openPrinter,
                                                openPdfPrinter,
                                                printerNames,
                                                defaultPrinterName,
                                                duplexModes,
                                                paperSource,
                                                choosePrinter,
                                                preview,
                                                makeDefault};

} // namespace

// C linkage keeps the exported name unmangled, so it can be looked up by that name. The table is
// static: its pointers hold only while the module stays loaded.
extern "C" Q_DECL_EXPORT const doza::PrintModuleFunctions *doza_print_functions() {
    return &kFunctions;
}

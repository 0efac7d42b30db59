#pragma once
// The printers behind a small interface. Qt's printing library lives in a module beside the program
// (libdoza_print.so), loaded by the first use of a printer, so that a start that never prints does not load it.
// This header is seen by the module too: it holds no part of that library.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QWidget;

namespace doza {

// QPrinter's numbers of the same names (the module checks them).
enum class PrinterDuplex { None = 0, Auto = 1, LongSide = 2, ShortSide = 3 };
enum class PrinterState { Idle = 0, Active = 1, Aborted = 2, Error = 3 };
// Paper sources are QPrinter::PaperSource numbers; these three have bin numbers of their own.
inline constexpr int kPaperSourceCassette = 11;
inline constexpr int kPaperSourceFormSource = 12;
inline constexpr int kPaperSourceCustom = 14;

class Printer {
public:
    virtual ~Printer() = default;
    // The device the pages are drawn on: paper, orientation and new pages go through it.
    virtual QPagedPaintDevice &device() = 0;
    virtual bool isValid() const = 0;
    virtual PrinterState state() const = 0;
    virtual bool abort() = 0;
    virtual int resolution() const = 0;
    virtual void setDocName(const QString &name) = 0;
    virtual void setFullPage(bool fullPage) = 0;
    virtual PrinterDuplex duplex() const = 0;
    virtual void setDuplex(PrinterDuplex duplex) = 0;
    virtual void setPaperSource(int source) = 0;
};

// The module's entry gives this table; a module of another version is not used.
struct PrintModuleFunctions {
    int version;
    // The installed printer of that name at high resolution; null when it is not installed.
    Printer *(*openPrinter)(const QString &name);
    // A high-resolution printer writing a PDF file.
    Printer *(*openPdfPrinter)(const QString &path);
    QStringList (*printerNames)();
    QString (*defaultPrinterName)();
    QList<PrinterDuplex> (*duplexModes)(const QString &name);
    // The current paper source of the printer of that name; false when it cannot be used.
    bool (*paperSource)(const QString &name, int &source);
    // The printer dialog on that printer (empty: the default one); false when cancelled.
    bool (*choosePrinter)(QWidget *owner, const QString &title, const QString &printerName, QString &chosen);
    // The preview of the pages on the printer (null: a high-resolution default one), drawn by `draw`.
    void (*preview)(QWidget *parent, Printer *printer, const std::function<void(QPagedPaintDevice &)> &draw);
    // Makes the installed printer of that name the user's default destination; false when it cannot.
    bool (*makeDefault)(const QString &name);
};
inline constexpr int kPrintModuleVersion = 2;
using PrintModuleFn = const PrintModuleFunctions *(*)();
inline constexpr const char *kPrintModule = "doza_print";
inline constexpr const char *kPrintModuleEntry = "doza_print_functions";

// The program's side: each falls back to no printer when the module is missing.
std::unique_ptr<Printer> OpenInstalledPrinter(const QString &name);
std::unique_ptr<Printer> OpenPdfPrinter(const QString &path);
QStringList InstalledPrinterNames();
QString DefaultPrinterName();
QList<PrinterDuplex> PrinterDuplexModes(const QString &name);
bool PrinterPaperSource(const QString &name, int &source);
bool ChoosePrinter(QWidget *owner, const QString &title, const QString &printerName, QString &chosen);
void PreviewOnPrinter(QWidget *parent, Printer *printer, const std::function<void(QPagedPaintDevice &)> &draw);
// The user's default printer becomes the installed printer of that name (as `lpoptions -d` makes it); false when
// it is not installed or the choice cannot be written.
bool SetUserDefaultPrinter(const QString &name);
// False when the module cannot be loaded: then no printer can be used.
bool PrintingAvailable();

} // namespace doza

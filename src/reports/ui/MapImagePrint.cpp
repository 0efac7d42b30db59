/*
 * Prints a map image by saving it as a temporary PNG and placing that file on a page form built in
 * memory. The installed hooks run in two steps: the print settings dialog first, then a choice of
 * destination whose mode goes to the print function. The settings and the print step share the
 * form name, under which paper and shifts are kept.
 */
#include "reports/ui/MapImagePrint.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "common/PrinterSettings.h"
#include "controls/FileDialogs.h"
#include "controls/ModalResult.h"
#include "maps/ui/MapPrint.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/output/PrintJob.h"
#include "reports/ui/PrintDialogParts.h"
#include "reports/ui/PrinterOpt.h"

namespace doza {

namespace {

// The form has one layer and one picture that reaches from the page's origin to its far corner. An
// empty or unknown paper name ends up as A4.
ReportForm mapForm(const QString &paper, const QString &pictureFile) {
    ReportForm form;
    form.paperCode = paper == u"A3" ? kPaperA3 : paper == u"B4" ? kPaperB4 : kPaperA4;
    form.orientation = 2;
    // Height is passed before width, and the picture's far corner is taken from both, so the order
    // matters.
    PaperSizeOfCode(form.paperCode, form.height, form.width);
    form.layers.push_back(ReportLayer{kFirstLayer});
    ReportObject picture;
    picture.kind = ReportObjectKind::Picture;
    picture.name = QStringLiteral("地図");
    picture.layer = kFirstLayer;
    picture.endX = form.width;
    picture.endY = form.height;
    picture.pictureFile = pictureFile;
    form.objects.push_back(picture);
    return form;
}

} // namespace

bool MapImage_Print(const QImage &image, int mode, const QString &formName) {
    if (image.isNull()) {
        MsgBox(QStringLiteral("地図の画像を作れませんでした。"), vbExclamation);
        return false;
    }
    // The page reads its picture from a file; it lives until the job (and a preview of it) has ended.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("map.png"));
    // The folder is tested first, so no save is tried without one.
    if (!folder.isValid() || !image.save(file, "PNG")) {
        MsgBox(QStringLiteral("地図の画像を作れませんでした。"), vbExclamation);
        return false;
    }
    QString paper;
    int scale = 100;
    double shiftX = 0, shiftY = 0;
    // Besides filling its arguments, this call sets the printer name in the shared printer
    // settings.
    LoadPrinterSettings(formName, paper, scale, shiftX, shiftY);

    if (!BeginPrintJob(mode)) {
        EndPrintJob(mode);
        return false;
    }
    auto page = std::make_unique<ReportPage>(mapForm(paper, file));
    PageOutputSettings &out = page->output;
    out.paperCode = page->form().paperCode;
    out.paperName = PaperNameOfCode(out.paperCode);
    out.orientation = 2;
    out.scale = 100;
    // A shift of 2.5 mm becomes 250.
    out.originX = shiftX * 100; // mm to 1/100 mm
    out.originY = shiftY * 100;
    out.duplex = 1;
    CloseReportPage(page, mode);
    return EndPrintJob(mode, mode == kPrintPdf);
}

MapPrintChoice::MapPrintChoice(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MapPrintChoice"));
    setWindowTitle(QStringLiteral("地図の印刷"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("地図の出力先を選んでください。"), this));
    CSCmdBtn1 = AddPrintButtons(this, layout, [this](int index) {
        if (index == 1) {
            m_mode = -1;
        } else if (index == 0 || index == 2) {
            m_mode = index == 0 ? kPrintPrinter : kPrintPreview;
        } else {
            // When no file is chosen the dialog stays open, so the user can pick another
            // destination.
            const QString path = SavePdfDialog(this);
            if (path.isEmpty())
                return;
            printJob().gszPdfPath = path;
            m_mode = kPrintPdf;
        }
        close();
    }, false);
}

int MapPrintChoice::Disp() {
    // Reset before each showing, so that closing the dialog by its close box reads as cancelled.
    m_mode = -1;
    return ExecAndRead(this, [this] { return m_mode; });
}

void InstallMapPrinting() {
    MapPrintHooks hooks;
    hooks.settings = [](QWidget *owner, const QString &formName) {
        PrinterOpt dialog(owner);
        return dialog.Disp(formName) == -1;
    };
    hooks.print = [](QWidget *owner, const QImage &image, const QString &formName) {
        MapPrintChoice choice(owner);
        const int mode = choice.Disp();
        // Cancelling the choice returns true without printing, so false is left for a print that
        // failed.
        return mode < 0 || MapImage_Print(image, mode, formName);
    };
    SetMapPrintHooks(std::move(hooks));
}

} // namespace doza

/*
 * Lets the user match the import items to the columns of a CSV file and starts the register
 * import. The base screen CsvImportScreen supplies the mapping and source grids, the options and
 * the title codes. Disp fills and shows the screen, and a command with index 6 reaches
 * RunCsvImport through screenCommand. There the settings and the third mapping column are copied
 * into one request, and the outcome comes back as a count, a tally or an exception.
 */
#include "handover/csv/ui/FrmCsvImp.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QRadioButton>

#include "common/CsvReader.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "controls/WindowPos.h"
#include "grid/GridTypes.h"
#include "handover/csv/CsvImportReport.h"
#include "handover/csv/CsvRegisterImport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"

namespace doza {

const QString FrmCsvImp::kFormName = QStringLiteral("FrmCsvImp");

FrmCsvImp::FrmCsvImp(QWidget *parent)
    : CsvImportScreen({kFormName, U("CSVデータ取込"), CsvTemplateKind::Import, U("対象列番号"), {10, 11}}, parent) {}

void FrmCsvImp::Disp() {
    InitImportScreen();
    // addSubWindow gives the form a parent, so the parent test keeps a second Disp from adding it
    // again.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    RestoreFormPosition(this);
    show();
    if (!LoadTitleCodes(true))
        close();
}

void FrmCsvImp::BuildImportItems() {
    GridModel &g = mapping();
    // The item number doubles as the grid row when colouring, so the items must be numbered from 1
    // in list order.
    for (const CsvImportItem &item : CsvImportItems()) {
        appendItemRow(item.no, QString::fromUtf16(item.name));
        if (CsvImportItemDisabled(item.no))
            g.SetBackColor(GridBlock(1, item.no, 4, item.no), kColorButtonFace);
        else if (item.no >= 3 && item.no <= 5)
            g.SetBackColor(GridBlock(2, item.no), kCsvImpLightOrange);
    }
}

// Row 1 needs a column number if Opt[1] is chosen; after that one non-zero number among rows 3 to
// 5 is enough. On failure the active cell is left where the entry is expected.
bool FrmCsvImp::CheckRequiredItems() {
    GridModel &g = mapping();
    auto value = [&](int row) { return Val(Trim(g.GetText(3, row))); };
    if (Opt[1]->isChecked() && value(1) == 0) {
        g.SetActiveCell(3, 1);
        return false;
    }
    for (int row : {3, 4, 5})
        if (value(row) != 0)
            return true;
    g.SetActiveCell(3, 3);
    return false;
}

void FrmCsvImp::screenCommand(int index) {
    if (index == 6)
        RunCsvImport();
}

void FrmCsvImp::RunCsvImport() {
    if (!RunMayStart())
        return;
    const QString path = Trim(imTxt0->text());
    if (MsgBox(U("CSV取込を行います。よろしいですか？"), vbYesNo | vbQuestion) != vbYes)
        return;

    CsvImportRequest req;
    req.csvPath = path;
    req.skipHeader = Chk0->isChecked();
    req.prefCode = int(codeValue(0));
    req.cityCode = codeValue(1);
    req.appraiserOption = appraiserOption();
    req.fieldCount = sources().MaxRows();
    for (int r = 1; r <= mapping().MaxRows(); ++r)
        req.sourceColumns << mapping().GetText(3, r);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Declared outside the try so that the handler below can still tell from it where the import
    // stopped.
    CsvImportTally tally;
    try {
        const std::optional<int> count = RunCsvRegisterImport(req, &tally);
        QApplication::restoreOverrideCursor();
        // An empty count ends the run without a completion message.
        if (count)
            ShowCsvImportDone(U("CSV取込が完了しました。(") + QString::number(*count) + U("件)"), tally);
    } catch (const CsvFileRefused &e) {
        // The wait cursor must be taken back before a message box opens, so each way out restores
        // it first.
        QApplication::restoreOverrideCursor();
        MsgBox(e.message, vbExclamation);
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        // A refused open has shown its own box already.
        if (QString::fromUtf8(e.what()) != u"refused")
            ShowFailureBox(e, CsvStopPlace(tally));
    }
}

void RegisterFrmCsvImp() {
    RegisterFormFactory(FrmCsvImp::kFormName, [] { return new FrmCsvImp; });
}

} // namespace doza

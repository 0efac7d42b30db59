/*
 * Maps the items of an income card to the columns of a CSV file and hands the choice to the income
 * import. Moving through the mapping grid makes the source grid follow to the column named there,
 * while the CheckBan box decides whether the key items 9 and 10 must be mapped. RunCsvImport
 * checks the column range, asks for confirmation and fills the options from the screen; the base
 * screen supplies grids, codes and the start check.
 */
#include "handover/csv/ui/FrmCsvImp_S.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <cmath>

#include "common/Paths.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/csv/CsvIncomeImport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

const QString FrmCsvImp_S::kFormName = QStringLiteral("FrmCsvImp_S");

namespace {
const QString kBreak = QStringLiteral("\r\n");
} // namespace

FrmCsvImp_S::FrmCsvImp_S(QWidget *parent)
    : CsvImportScreen({kFormName, U("CSVデータ取込(収益)"), CsvTemplateKind::ImportIncome, U("取込元列番号"), {7, 8}},
                      parent) {
    CheckBan = new QCheckBox(U("管理番号自動生成"), this);
    CheckBan->setObjectName(QStringLiteral("CheckBan"));
    if (auto *page = qobject_cast<QBoxLayout *>(layout()))
        page->addWidget(CheckBan);
    connect(CheckBan, &QCheckBox::clicked, this, [this] { ShowCaseKeyRows(); });
    // A row entered by the user (the view has scrolled to it already) and one the screen moves to.
    connect(&mapping(), &GridModel::LeaveCell, this, [this](int, int row, int, int newRow, bool *) {
        // A move within the same row leaves the source grid where it is.
        if (newRow != row)
            SyncSourceRow(newRow);
    });
    connect(&mapping(), &GridModel::activeCellChanged, this, [this](int, int row) { SyncSourceRow(row); });
}

void FrmCsvImp_S::Disp() {
    InitImportScreen();
    // Ticked at every opening; its click handler turns the case-key rows grey at once.
    CheckBan->setChecked(true);
    // QCheckBox::setChecked does not emit clicked, so the connected handler stays silent and the
    // colouring has to be called here.
    ShowCaseKeyRows();
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    show();
    if (!LoadTitleCodes(true))
        close();
}

void FrmCsvImp_S::BuildImportItems() {
    GridModel &g = mapping();
    const QStringList &names = CsvIncomeItemNames();
    // Item numbers and grid rows count from 1, the name list from 0.
    for (int no = 1; no <= names.size(); ++no) {
        appendItemRow(no, names[no - 1]);
        if (no <= 2)
            g.SetBackColor(GridBlock(1, no, 4, no), kColorButtonFace);
        else if (no <= 5 || no == 9 || no == 10)
            g.SetBackColor(GridBlock(2, no), kCsvImpLightOrange);
    }
}

void FrmCsvImp_S::ShowCaseKeyRows() {
    const long colour = CheckBan->isChecked() ? kColorButtonFace : kCsvImpWhite;
    // Columns 2 to 4 are recoloured and column 1 is left alone. The row test lets this run on a
    // grid that has fewer rows.
    for (int row : {9, 10})
        if (row <= mapping().MaxRows())
            mapping().SetBackColor(GridBlock(2, row, 4, row), colour);
}

void FrmCsvImp_S::SyncSourceRow(int newRow) {
    GridModel &g = mapping();
    if (newRow < 1 || newRow > g.MaxRows())
        return;
    // In the default rounding mode a half goes to the even number: 2.5 gives 2 and 3.5 gives 4. An
    // empty or zero entry ends below without moving the source grid.
    const int k = int(std::nearbyint(Nz_Num(QVariant(Trim(g.GetText(3, newRow))))));
    if (k < 1)
        return;
    if (k <= sources().MaxRows())
        sources().SetActiveCell(std::max(1, sources().ActiveCol()), k);
    // The source column shows at the same height as its item: as many rows below the source grid's top as the
    // item lies below the mapping grid's.
    const int d = newRow - (Spd0->rowAt(0) + 1);
    // With the item in row 12, the mapping grid's top at row 5 and k at 30, d is 7 and the source
    // grid is scrolled to row 23. Nothing scrolls when the item is itself the top row or when the
    // computed row falls outside the source grid.
    if (d >= 1 && k - d >= 1 && k - d <= sources().MaxRows())
        sources().ShowCell(1, k - d, 1);
}

double FrmCsvImp_S::rowValue(int row) {
    return Val(Trim(mapping().GetText(3, row)));
}

bool FrmCsvImp_S::CheckRequiredItems() {
    auto fail = [this](int row) {
        mapping().SetActiveCell(3, row);
        return false;
    };
    if (Opt[1]->isChecked() && rowValue(1) == 0)
        return fail(1);
    // Item 3 counts as given by any text, items 4 and 5 by a non-zero number; one of the three is
    // enough.
    if (Trim(mapping().GetText(3, 3)).isEmpty() && rowValue(4) == 0 && rowValue(5) == 0)
        return fail(3);
    if (CheckBan->isChecked())
        return true;
    // Without automatic numbering the import needs a key from the file, so item 9 or item 10 must
    // be mapped.
    if (!Trim(mapping().GetText(3, 9)).isEmpty() || rowValue(10) != 0)
        return true;
    return fail(9);
}

bool FrmCsvImp_S::ownCommand(int index) {
    switch (index) {
    case 2:
        // The command counts as handled whichever way the user answers.
        if (MsgBox(U("設定された内容を保存します。") + kBreak + U("よろしいですか？"), vbYesNo | vbQuestion) == vbYes)
            templates().SaveTemplate(2, false);
        return true;
    default:
        return false;
    }
}

void FrmCsvImp_S::csvFileTaken() {
    // Another file empties the template name and every item's column.
    Cbo0->setEditText(QString());
    ClearMapping(true);
}

bool FrmCsvImp_S::mayClose() {
    return templates().ConfirmClose();
}

void FrmCsvImp_S::screenCommand(int index) {
    if (index == 6)
        RunCsvImport();
}

void FrmCsvImp_S::RunCsvImport() {
    if (!RunMayStart())
        return;
    const QString path = Trim(imTxt0->text());
    // A column number above the source row count stops the run before the question: 12 is refused
    // when the file has 10 columns. Zero or empty means unmapped and passes.
    for (int row = 1; row <= mapping().MaxRows(); ++row)
        if (rowValue(row) > 0 && rowValue(row) > sources().MaxRows()) {
            MsgBox(U("範囲外の[取込元列番号]が指定されている行があります。"), vbExclamation);
            return;
        }
    QString question = U("CSV取込を行います。");
    if (CheckBan->isChecked())
        question += kBreak + U("管理番号自動生成の場合は1から番号を振りなおし、既存データは上書きされます。");
    question += kBreak + U("よろしいですか？");
    if (MsgBox(question, vbOKCancel | vbQuestion) != vbOK)
        return;

    CsvIncomeImportOptions o;
    o.csvPath = path;
    o.headerLine = Chk0->isChecked();
    o.prefCode = codeValue(0);
    o.cityCode = codeValue(1);
    o.appraiserOption = appraiserOption();
    o.autoNumber = CheckBan->isChecked();
    o.fieldCount = sources().MaxRows();
    // The entry at index row - 1 belongs to item row, so unmapped rows are added too and keep the
    // positions aligned.
    for (int row = 1; row <= mapping().MaxRows(); ++row)
        o.sourceColumns << mapping().GetText(3, row);
    RunCsvIncomeImport(o);
}

void RegisterFrmCsvImp_S() {
    RegisterFormFactory(FrmCsvImp_S::kFormName, [] { return new FrmCsvImp_S; });
}

} // namespace doza

/*
 * Builds the adopted-case list from the site grid and the sales record file, keeps its ticks, and
 * names and deletes the PDFs of the ticked rows. LOAD_JIREI has to run first: it makes one row per
 * site in the site grid's order and swaps the tick box for a plain cell where the file shows no
 * adopted case. The tick functions go by that cell kind, so the grid itself is the record of what
 * can be printed. The site key is rebuilt from the list's own columns, so the site grid is not
 * needed after loading.
 */
#include "reports/appraisal/AdoptedCaseList.h"

#include "common/AddressText.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/ReportingErrors.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/ReportPageGrids.h"
#include "reports/output/PrintJob.h"

namespace doza {

namespace {

struct Header {
    int col;
    const char *caption;
};
// Columns without a caption stay blank (never the column letters).
const Header kHeaders[] = {
    {1, "ON"},      {2, "OFF"},   {3, "標準地番号"}, {6, "採用事例"},    {7, "ａ管理"},  {8, "番号"},
    {9, "ｂ管理"},  {10, "番号"}, {11, "ｃ管理"},    {12, "番号"},       {13, "ｄ管理"}, {14, "番号"},
    {15, "ｅ管理"}, {16, "番号"}, {17, "市区町村"},  {18, "市区町村名"},
};

// Up to fifteen significant digits, and no decimal part for a whole number: 12.0 becomes "12".
QString numberText(double value) {
    return QString::number(value, 'g', 15);
}

// The era year of the price point as stored on the title page; 0 when the page cannot be read.
double priceEraYear() {
    // An exception while reading counts as "no year" too, so the PDF name then starts with "0_"
    // and the run goes on.
    TitleInfo info;
    try {
        if (ReadTitleInfo(LotWorkFolder(), info))
            return info.gdPriceYear;
    } catch (...) {
    }
    return 0;
}

// A site number must not lead the file elsewhere.
QString fileNameSafe(QString text) {
    // The set holds the path separators, so this may run on the site part alone and not on a full
    // path: "5/2" becomes "5_2". Control characters are replaced as well.
    for (QChar &c : text)
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 0x20)
            c = u'_';
    return text;
}

} // namespace

void LOAD_JIREI(GridModel &list, const GridModel &sites) {
    list.SetReDraw(false);
    list.SetMaxRows(0);
    list.SetMaxCols(kCaseListCols);
    list.ClearText(GridBlock(kGridAll, kGridAll));
    list.SetColHeaderDisplay(0);
    for (const auto &[col, caption] : kHeaders)
        list.SetText(col, 0, QString::fromUtf8(caption));
    const int rows = sites.MaxRows();
    list.SetMaxRows(rows);
    for (int row = 1; row <= rows; ++row) {
        list.SetCellType(GridBlock(kCaseColRowOn, row, kCaseColRowOff, row), kCellTypeButton);
        list.SetTypeButtonText(GridBlock(kCaseColRowOn, row), QStringLiteral("ON"));
        list.SetTypeButtonText(GridBlock(kCaseColRowOff, row), QStringLiteral("OFF"));
        Set_CellCheck(list, kCaseColTick, row);
        list.SetText(kCaseColCityNo, row, sites.GetText(kColCityNo, row));
        list.SetText(kCaseColCity, row, sites.GetText(kColCity, row));
        list.SetText(kCaseColLotNo, row, sites.GetText(kColLotNo, row));
        list.SetText(kCaseColLotNo1, row, sites.GetText(kColLotNo1, row));
        list.SetText(kCaseColLotNo2, row, sites.GetText(kColLotNo2, row));
    }
    // A record file that cannot be read is told; the sites it did not give keep their tick box.
    const QString salesFile = LotFilePath(QStringLiteral("SI_05.MDB"));
    reportingErrors(
        [&] {
            WithOpenDatabase(salesFile, [&](Database &db) {
                Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
                for (int row = 1; row <= rows; ++row) {
                    if (SeekLot(rs, SiteRowKey(sites, row))) {
                        for (int slot = 1; slot <= kCaseSlots; ++slot) {
                            list.SetText(CaseSlotTextCol(slot), row,
                                         Nz_Str(rs.Value(QStringLiteral("管理%1").arg(slot))));
                            const double number = Nz_Num(rs.Value(QStringLiteral("番号%1").arg(slot)));
                            // A number of 0 is left as a blank cell; Count_Jirei treats both as
                            // not set.
                            if (number != 0)
                                list.SetText(CaseSlotNumberCol(slot), row, numberText(number));
                        }
                    }
                    // Reached for rows without a record too, as their slots are empty. The test
                    // sits inside the database callback, so when the file cannot be opened every
                    // row keeps the tick box set above.
                    if (Count_Jirei(list, row) == 0)
                        Set_CellStatic(list, kCaseColTick, row, 0, 0);
                }
            });
        },
        salesFile);
    list.SetReDraw(true);
}

// A slot counts once even when both of its parts are set: "A" with 5, an empty text with 7 and
// three empty slots give 2.
int Count_Jirei(const GridModel &list, int row) {
    int count = 0;
    for (int slot = 1; slot <= kCaseSlots; ++slot)
        if (!list.GetText(CaseSlotTextCol(slot), row).isEmpty() ||
            Nz_Num(list.GetText(CaseSlotNumberCol(slot), row)) != 0)
            ++count;
    return count;
}

LotKey CaseRowKey(const GridModel &list, int row) {
    return LotKey::FromInputs(Nz_Num(list.GetText(kCaseColCityNo, row)), list.GetText(kCaseColCity, row),
                              list.GetText(kCaseColLotNo, row), Nz_Num(list.GetText(kCaseColLotNo1, row)),
                              Nz_Num(list.GetText(kCaseColLotNo2, row)));
}

// Row 0 is widened to the range 1 to MaxRows, and a row past the end changes nothing. The cell
// kind is tested for each row so that no "1" is written into the plain cell of a site without a
// case.
void TickCaseRows(GridModel &list, int row, int value) {
    const int first = row == 0 ? 1 : row;
    const int last = row == 0 ? list.MaxRows() : row;
    for (int r = first; r <= last && r <= list.MaxRows(); ++r)
        if (IsTickBox(list, kCaseColTick, r))
            list.SetText(kCaseColTick, r, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IsCaseRowTicked(const GridModel &list, int row) {
    return IsTicked(list, kCaseColTick, row);
}

int CountTickedCaseRows(const GridModel &list) {
    int count = 0;
    for (int row = 1; row <= list.MaxRows(); ++row)
        if (IsCaseRowTicked(list, row))
            ++count;
    return count;
}

// A site part "5 － 2" under year 9 gives "9_5-2.PDF" in the folder. Kill_JireiPdf and the print
// run both take the path from here, so the file that is deleted and the file that is written have
// the same name. The year is read from the title page again at each call.
QString Get_JireiPdfName(const GridModel &list, int row, const QString &pdfFolder) {
    if (row < 1)
        return {};
    const LotKey key = CaseRowKey(list, row);
    QString site = LotNumberDisplay(key.lotNo, key.lotNo1, key.lotNo2);
    site.replace(QStringLiteral(" － "), QStringLiteral("-"));
    return AddBackslash(pdfFolder) + numberText(priceEraYear()) + u'_' + fileNameSafe(site) + QStringLiteral(".PDF");
}

// Stops at the first file that cannot be deleted: files of earlier ticked rows are gone by then,
// later ones are untouched. PRN_JIREI prints nothing after a false answer.
bool Kill_JireiPdf(const GridModel &list, const QString &pdfFolder) {
    for (int row = 1; row <= list.MaxRows(); ++row) {
        if (!IsCaseRowTicked(list, row))
            continue;
        const QString path = Get_JireiPdfName(list, row, pdfFolder);
        printJob().gszPdfPath = path;
        if (!KillIfExists(path)) {
            MsgBox(path + QStringLiteral("が開いています！閉じて再度実行してください。"), vbInformation);
            return false;
        }
    }
    return true;
}

} // namespace doza

#pragma once
// The field writers of the page drawers: a named field is written on the report page, or in print mode 3
// into the site's copy of the report workbook, without the drawer caring which.
#include "reports/output/ReportForm.h"
#include "reports/output/Workbook.h"

#include <QVariant>
#include <memory>

namespace doza {

// A worksheet of a workbook, by index so that it stays valid while sheets are added.
struct SheetRef {
    Workbook *book = nullptr;
    int index = -1;
    WorksheetModel *get() const {
        return book && index >= 0 && index < int(book->sheets.size()) ? &book->sheets[size_t(index)] : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
};

// The workbook of the site being written in print mode 3 and the sheet the drawers fill.
struct ReportWorkbookContext {
    std::unique_ptr<Workbook> goXlsBook;
    SheetRef goXlsSheet;
    QString gszExcelPath; // the "Excel" folder of the program folder
};
ReportWorkbookContext &reportWorkbook();
void ResetReportWorkbook();
// "Excel" in the program folder unless set.
QString ExcelFolder();

// Property indexes of Out_SetProp.
enum ReportProp : int {
    kPropZenFontWidth = 0,
    kPropZenFontHeight,
    kPropHanFontWidth,
    kPropHanFontHeight,
    kPropDefaultPitch,
    kPropLinePitch,
    kPropZenFontName,
    kPropHanFontName,
    kPropVisible,
    kPropAlignment,
    kPropBackColor,
    kPropFillPattern,
    kPropZenCharacterPitch,
    kPropHanCharacterPitch,
};

void Out_SetText(ReportPage *page, const SheetRef &sheet, int mode, const QString &field, const QVariant &value);
void Out_SetProp(ReportPage *page, const SheetRef &sheet, int mode, const QString &field, int property,
                 const QVariant &value);
void Out_SetListText(ReportPage *page, const SheetRef &sheet, int mode, const QString &field, int first, int second,
                     const QVariant &value);
// Merges the field's range and sets its alignment (0 keeps it) and number format (empty keeps it).
void Excel_FormatRange(const SheetRef &sheet, const QString &field, int hAlign, int vAlign,
                       const QString &numberFormat);
// The name under which the field exists on the sheet ("-", "(" and ")" dropped, else "sheet.name"), or "".
QString Excel_MapFieldName(const SheetRef &sheet, const QString &field);

// Workbook helpers; they report failure by their result and show nothing.
bool Excel_OpenWorkbook(std::unique_ptr<Workbook> &book, const QString &path, const QString &password = QString());
bool Excel_NewWorkbook(std::unique_ptr<Workbook> &book, SheetRef &sheet);
bool Excel_GetSheet(Workbook *book, SheetRef &sheet, const QString &name);
// Saves as .xlsx (the extension of the name is replaced); on failure the reason, naming the file, goes to error.
bool Excel_SaveAs(const Workbook *book, const QString &fileName, const QString &password = QString(),
                  QString *error = nullptr);
QString Excel_CellText(const SheetRef &sheet, int column, int row);

// The text up to and including the last path separator, or "".
QString Out_FolderOfPath(const QString &path);
// 標準宅地番号 (right-trimmed), 番号１ by "######" and, when 番号２ is not 0, "－" and 番号２ by "######".
QString SiteNumberText(const QString &lotNo, double no1, double no2);

} // namespace doza

/*
 * Writes named report fields either to the objects of a report page or to the cells and shapes of
 * a workbook sheet. Each writer first asks WorkbookMode: if it agrees, the name goes through
 * Excel_MapFieldName and the sheet is changed, otherwise the page object of that name is changed.
 * A name that is not found changes no field on either way. The current workbook can be shared
 * through reportWorkbook(), but the writers get their sheet as an argument, and it is usable only
 * as long as its workbook lives.
 */
#include "reports/output/ReportFields.h"

#include "common/Context.h"
#include "platform/text/VbText.h"
#include "reports/output/PrintJob.h"

#include <QFileInfo>

namespace doza {

namespace {

// Both parts count: in workbook mode without a live sheet the writers fall through to the page,
// and a sheet passed in another mode is ignored.
bool WorkbookMode(int mode, const SheetRef &sheet) {
    return mode == kPrintWorkbook && sheet;
}

// Qt itself would give a bool as lower-case "true" or "false"; the capitals match the word that
// Truthy accepts.
QString TextOf(const QVariant &value) {
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return value.toString();
}

// Text is true when it is exactly "True" or Val finds a number other than 0, so "-1" is true and
// "0" is not. QVariant::toBool alone would take nearly any other non-empty text as true.
bool Truthy(const QVariant &v) {
    if (v.metaType().id() == QMetaType::QString)
        return v.toString() == u"True" || Val(v.toString()) != 0;
    return v.toDouble() != 0 || v.toBool();
}

// The property of a page object; false when the index has none.
bool SetObjectProp(ReportObject &o, int property, const QVariant &v) {
    // Goes through double so that the text "12.7" gives 12, where toInt would fail and give 0.
    const int n = int(v.toDouble());
    switch (property) {
    case kPropZenFontWidth:
        o.font.zenWidth = n;
        break;
    case kPropZenFontHeight:
        o.font.zenHeight = n;
        break;
    case kPropHanFontWidth:
        o.font.hanWidth = n;
        break;
    case kPropHanFontHeight:
        o.font.hanHeight = n;
        break;
    case kPropDefaultPitch:
        o.defaultPitch = Truthy(v);
        break;
    case kPropLinePitch:
        o.linePitch = n;
        break;
    case kPropZenFontName:
        o.font.zenName = v.toString();
        break;
    case kPropHanFontName:
        o.font.hanName = v.toString();
        break;
    case kPropVisible:
        o.visible = Truthy(v);
        break;
    case kPropAlignment:
        o.alignment = n;
        break;
    case kPropBackColor:
        o.backColor = unsigned(v.toLongLong());
        break;
    case kPropFillPattern:
        o.fillPattern = n;
        break;
    case kPropZenCharacterPitch:
        o.zenPitch = n;
        break;
    case kPropHanCharacterPitch:
        o.hanPitch = n;
        break;
    default:
        return false;
    }
    return true;
}

// A field can be a named range or a shape, so both are looked up. The sheet must be live here and
// in the helpers below, which do not test its pointer; callers ensure that by asking
// Excel_MapFieldName first.
bool NameExists(const SheetRef &sheet, const QString &name) {
    const WorksheetModel *s = sheet.get();
    return sheet.book->resolve(*s, name).has_value() || s->shapes.contains(name);
}

// Every cell of the field's range, with the first one (where a merged range keeps its value).
WorkbookCell *FirstCell(const SheetRef &sheet, const QString &name) {
    WorksheetModel *s = sheet.get();
    const auto r = sheet.book->resolve(*s, name);
    return r ? &s->cell(r->row1, r->col1) : nullptr;
}

// Both ends of the range are included, so a single cell calls f once; the name of a shape calls it
// not at all.
template <typename F> void ForEachCell(const SheetRef &sheet, const QString &name, F f) {
    WorksheetModel *s = sheet.get();
    if (const auto r = sheet.book->resolve(*s, name))
        for (int row = r->row1; row <= r->row2; ++row)
            for (int col = r->col1; col <= r->col2; ++col)
                f(s->cell(row, col));
}

void SetRangeValue(const SheetRef &sheet, const QString &field, const QVariant &value) {
    const QString name = Excel_MapFieldName(sheet, field);
    if (name.isEmpty())
        return;
    // A shape has no cell and is passed over. Unlike on the page, a null value is stored too and
    // replaces what the cell held.
    if (WorkbookCell *c = FirstCell(sheet, name))
        c->value = value;
}

} // namespace

// One context for the whole program, made on first use and changed in place through the reference.
ReportWorkbookContext &reportWorkbook() {
    static ReportWorkbookContext context;
    return context;
}

void ResetReportWorkbook() {
    // Frees the workbook and also drops a set Excel folder. Copies of the SheetRef kept elsewhere
    // hold a bare pointer and must not be used afterwards.
    reportWorkbook() = ReportWorkbookContext{};
}

QString ExcelFolder() {
    const QString &set = reportWorkbook().gszExcelPath;
    return set.isEmpty() ? QDir(AppPath()).filePath(QStringLiteral("Excel")) : set;
}

QString Excel_MapFieldName(const SheetRef &sheet, const QString &field) {
    if (!sheet)
        return {};
    // For the field "A-1(2)" on the sheet "S1" the names tried are "A12" and then "S1.A12"; the
    // short one wins when both exist.
    QString candidate = field;
    candidate.remove(u'-').remove(u'(').remove(u')');
    if (NameExists(sheet, candidate))
        return candidate;
    const QString qualified = sheet.get()->name + u'.' + candidate;
    if (NameExists(sheet, qualified))
        return qualified;
    return {};
}

void Out_SetText(ReportPage *page, const SheetRef &sheet, int mode, const QString &field, const QVariant &value) {
    if (WorkbookMode(mode, sheet)) {
        SetRangeValue(sheet, field, value);
        return;
    }
    // A null value leaves the text that the form gave the object.
    if (!page || !value.isValid() || value.isNull())
        return;
    if (ReportObject *o = page->object(field))
        o->text = TextOf(value);
}

void Out_SetProp(ReportPage *page, const SheetRef &sheet, int mode, const QString &field, int property,
                 const QVariant &value) {
    if (WorkbookMode(mode, sheet)) {
        const QString name = Excel_MapFieldName(sheet, field);
        if (name.isEmpty())
            return;
        // A sheet takes five of the properties; the others change nothing there.
        switch (property) {
        case kPropZenFontName:
            ForEachCell(sheet, name, [&](WorkbookCell &c) { c.fontName = value.toString(); });
            break;
        case kPropVisible:
            // The mapped name may also be that of a range, which yields null here and stays as it
            // is; only shapes can be hidden.
            if (WorkbookShape *shape = [&]() -> WorkbookShape * {
                    auto it = sheet.get()->shapes.find(name);
                    return it == sheet.get()->shapes.end() ? nullptr : &*it;
                }())
                shape->visible = Truthy(value);
            break;
        case kPropAlignment: {
            const int v = int(value.toDouble());
            // Page alignment 1 becomes right, 2 and 3 become centre, and the rest, 0 included,
            // becomes general.
            const int code = v == 1 ? kXlRight : (v == 2 || v == 3) ? kXlCentre : kXlGeneral;
            ForEachCell(sheet, name, [&](WorkbookCell &c) { c.hAlign = code; });
            break;
        }
        case kPropBackColor:
            ForEachCell(sheet, name, [&](WorkbookCell &c) { c.interiorColour = unsigned(value.toLongLong()); });
            break;
        case kPropDefaultPitch:
            // The flag is turned round: default pitch on means no shrinking, off lets the cell
            // shrink its text to fit.
            ForEachCell(sheet, name, [&](WorkbookCell &c) { c.shrinkToFit = !Truthy(value); });
            break;
        default:
            break;
        }
        return;
    }
    if (!page)
        return;
    if (ReportObject *o = page->object(field))
        SetObjectProp(*o, property, value);
}

void Out_SetListText(ReportPage *page, const SheetRef &sheet, int mode, const QString &field, int first, int second,
                     const QVariant &value) {
    if (WorkbookMode(mode, sheet)) {
        // The sheet has one name per list cell: field "A" with first 2 and second 5 is looked up
        // as "A52". On the page the same numbers are column 2 and row 5, counted from 0.
        SetRangeValue(sheet, field + QString::number(second) + QString::number(first), value);
        return;
    }
    if (!page || !value.isValid() || value.isNull())
        return;
    if (ReportObject *o = page->object(field))
        o->setListText(first, second, TextOf(value));
}

void Excel_FormatRange(const SheetRef &sheet, const QString &field, int hAlign, int vAlign,
                       const QString &numberFormat) {
    const QString name = Excel_MapFieldName(sheet, field);
    if (name.isEmpty())
        return;
    WorksheetModel *s = sheet.get();
    const auto r = sheet.book->resolve(*s, name);
    if (!r)
        return; // a shape has no cells
    s->merge(*r);
    ForEachCell(sheet, name, [&](WorkbookCell &c) {
        if (hAlign != 0)
            c.hAlign = hAlign;
        if (vAlign != 0)
            c.vAlign = vAlign;
        if (!numberFormat.isEmpty())
            c.numberFormat = numberFormat;
    });
}

bool Excel_OpenWorkbook(std::unique_ptr<Workbook> &book, const QString &path, const QString & /*password*/) {
    // Released first, so a failed load leaves book empty instead of holding the earlier workbook.
    book.reset();
    std::optional<Workbook> loaded = LoadWorkbookTemplate(path, nullptr, ReportFormFolder());
    if (!loaded)
        return false;
    book = std::make_unique<Workbook>(std::move(*loaded));
    return true;
}

bool Excel_NewWorkbook(std::unique_ptr<Workbook> &book, SheetRef &sheet) {
    book = std::make_unique<Workbook>();
    WorksheetModel first;
    first.name = QStringLiteral("Sheet1");
    book->sheets.push_back(std::move(first));
    sheet = SheetRef{book.get(), 0};
    return true;
}

bool Excel_GetSheet(Workbook *book, SheetRef &sheet, const QString &name) {
    // Cleared first, so that after a failure the ref tests false and does not point at the sheet
    // asked for before.
    sheet = SheetRef{};
    if (!book)
        return false;
    const WorksheetModel *s = book->sheet(name);
    if (!s)
        return false;
    sheet = SheetRef{book, book->indexOf(s)};
    return true;
}

bool Excel_SaveAs(const Workbook *book, const QString &fileName, const QString & /*password*/, QString *error) {
    if (!book)
        return false;
    const QFileInfo info(fileName);
    // completeBaseName drops only the last extension: "site.2.xls" is saved as "site.2.xlsx" in
    // the same folder.
    const QString path = info.dir().filePath(info.completeBaseName() + QStringLiteral(".xlsx"));
    return SaveWorkbookXlsx(*book, path, error);
}

QString Excel_CellText(const SheetRef &sheet, int column, int row) {
    const WorksheetModel *s = sheet.get();
    if (!s)
        return {};
    // The arguments count from 1, findCell counts from 0 and takes the row first: column 3, row 1
    // becomes findCell(0, 2).
    const WorkbookCell *c = s->findCell(row - 1, column - 1);
    return c ? c->value.toString() : QString();
}

QString Out_FolderOfPath(const QString &path) {
    // A missing separator gives -1, so the larger index is the last separator of either kind:
    // "a/b\c.txt" gives "a/b\".
    const qsizetype at = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return at < 0 ? QString() : path.left(at + 1);
}

QString SiteNumberText(const QString &lotNo, double no1, double no2) {
    // "A  " with 12 and 3 gives "A12－3"; with 0 as the last number it gives "A12".
    QString text = RTrimBlanks(lotNo) + VbFormat(no1, QStringLiteral("######"));
    if (no2 != 0)
        text += QStringLiteral("－") + VbFormat(no2, QStringLiteral("######"));
    return text;
}

} // namespace doza

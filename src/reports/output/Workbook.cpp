/*
 * Reads a line-based template text into an in-memory workbook model and writes such a model out as
 * an .xlsx file through libxlsxwriter. Parsing goes line by line: a "sheet" line opens a sheet,
 * optionally laid out from a report form, and later lines add to the newest sheet until the next
 * one opens. Between parsing and saving, callers change the model through cells, merges, shapes
 * and resolved names. Saving checks text lengths first, writes to a temporary file beside the
 * target, puts carriage returns back into the closed package if there were any, and only then
 * replaces the target. Rows and columns are zero-based in the model and one-based or lettered in
 * text.
 */
#include "reports/output/Workbook.h"

#include "reports/output/ReportForm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <xlsxwriter.h>

#include "platform/archive/ZipArchive.h"
#include "platform/modules/LazyLibrary.h"

// The library is opened by the first workbook written.
constexpr const char *kLibXlsxWriter = "libxlsxwriter.so.4";
// These macros must stay below the include of xlsxwriter.h; above it they would rewrite the
// header's own declarations. A library function used here without such a line would bypass the
// lazy lookup.
#define format_set_align DOZA_LAZY_FUNCTION(kLibXlsxWriter, format_set_align)
#define format_set_bg_color DOZA_LAZY_FUNCTION(kLibXlsxWriter, format_set_bg_color)
#define format_set_border DOZA_LAZY_FUNCTION(kLibXlsxWriter, format_set_border)
#define format_set_font_name DOZA_LAZY_FUNCTION(kLibXlsxWriter, format_set_font_name)
#define format_set_num_format DOZA_LAZY_FUNCTION(kLibXlsxWriter, format_set_num_format)
#define format_set_pattern DOZA_LAZY_FUNCTION(kLibXlsxWriter, format_set_pattern)
#define format_set_shrink DOZA_LAZY_FUNCTION(kLibXlsxWriter, format_set_shrink)
#define format_set_text_wrap DOZA_LAZY_FUNCTION(kLibXlsxWriter, format_set_text_wrap)
#define lxw_strerror DOZA_LAZY_FUNCTION(kLibXlsxWriter, lxw_strerror)
#define workbook_add_format DOZA_LAZY_FUNCTION(kLibXlsxWriter, workbook_add_format)
#define workbook_add_worksheet DOZA_LAZY_FUNCTION(kLibXlsxWriter, workbook_add_worksheet)
#define workbook_close DOZA_LAZY_FUNCTION(kLibXlsxWriter, workbook_close)
#define workbook_define_name DOZA_LAZY_FUNCTION(kLibXlsxWriter, workbook_define_name)
#define workbook_new_opt DOZA_LAZY_FUNCTION(kLibXlsxWriter, workbook_new_opt)
#define worksheet_merge_range DOZA_LAZY_FUNCTION(kLibXlsxWriter, worksheet_merge_range)
#define worksheet_set_column DOZA_LAZY_FUNCTION(kLibXlsxWriter, worksheet_set_column)
#define worksheet_set_landscape DOZA_LAZY_FUNCTION(kLibXlsxWriter, worksheet_set_landscape)
#define worksheet_set_paper DOZA_LAZY_FUNCTION(kLibXlsxWriter, worksheet_set_paper)
#define worksheet_set_row DOZA_LAZY_FUNCTION(kLibXlsxWriter, worksheet_set_row)
#define worksheet_write_blank DOZA_LAZY_FUNCTION(kLibXlsxWriter, worksheet_write_blank)
#define worksheet_write_number DOZA_LAZY_FUNCTION(kLibXlsxWriter, worksheet_write_number)
#define worksheet_write_string DOZA_LAZY_FUNCTION(kLibXlsxWriter, worksheet_write_string)

namespace doza {

namespace {

const QString kMagic = QStringLiteral("DOZA-WORKBOOK");

// Base 26 with digits 1 to 26 and no zero: "AB" gives 1 * 26 + 2 = 28, less one is column 27.
// Expects capitals A to Z. Empty text gives -1, which the "column" line relies on to refuse a
// missing column.
int ColumnOfLetters(const QString &letters) {
    int col = 0;
    for (const QChar c : letters)
        col = col * 26 + (c.unicode() - u'A' + 1);
    return col - 1;
}

// Inverse of ColumnOfLetters; a negative column gives an empty string.
QString LettersOfColumn(int col) {
    QString out;
    // Taking one off before dividing makes up for the missing zero digit. Column 27: n = 28 gives
    // 27 % 26 = 1, "B", then n = 27 / 26 = 1 gives "A", so "AB". Column 25 gives "Z" and stops,
    // since 25 / 26 is 0.
    for (int n = col + 1; n > 0; n = (n - 1) / 26)
        out.prepend(QChar(u'A' + (n - 1) % 26));
    return out;
}

// A missing or unknown word is not an error: it gives 0, for which FormatOf sets no horizontal
// alignment and centres vertically.
int AlignOfWord(const QString &w) {
    if (w == u"left")
        return kXlLeft;
    if (w == u"right")
        return kXlRight;
    if (w == u"centre")
        return kXlCentre;
    if (w == u"top")
        return kXlTop;
    if (w == u"bottom")
        return kXlBottom;
    return 0;
}

// The result is a temporary, so its constData() is good only within the full expression that calls
// this; do not keep the pointer.
QByteArray Utf8(const QString &s) {
    return s.toUtf8();
}

} // namespace

// "$" signs are accepted and dropped. "B5:D6" gives rows 4 to 5 and columns 1 to 3.
std::optional<CellRange> ParseCellRange(const QString &text) {
    // The seven-digit limit keeps toInt() from overflowing, and three letters reach at most column
    // 18277.
    static const QRegularExpression re(
        QStringLiteral("^\\$?([A-Z]{1,3})\\$?([0-9]{1,7})(?::\\$?([A-Z]{1,3})\\$?([0-9]{1,7}))?$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    CellRange r;
    r.col1 = ColumnOfLetters(m.captured(1));
    r.row1 = m.captured(2).toInt() - 1;
    // Without a second corner the range is the single first cell.
    r.col2 = m.captured(3).isEmpty() ? r.col1 : ColumnOfLetters(m.captured(3));
    r.row2 = m.captured(4).isEmpty() ? r.row1 : m.captured(4).toInt() - 1;
    // Row 0 becomes -1 and is refused. Corners in the wrong order, as in "D6:B5", are refused too,
    // not swapped.
    if (r.row1 < 0 || r.isEmpty())
        return std::nullopt;
    return r;
}

// A single cell is written without a colon, so ParseCellRange reads the result back to the same
// range.
QString CellRangeText(const CellRange &r) {
    const QString first = LettersOfColumn(r.col1) + QString::number(r.row1 + 1);
    if (r.row1 == r.row2 && r.col1 == r.col2)
        return first;
    return first + u':' + LettersOfColumn(r.col2) + QString::number(r.row2 + 1);
}

// Unlike cell(), this does not create the cell, so looking cannot add a blank one to the saved
// sheet.
const WorkbookCell *WorksheetModel::findCell(int row, int col) const {
    const auto it = cells.find({row, col});
    return it == cells.end() ? nullptr : &it->second;
}

// Keeps the merges free of overlaps. A single cell is no merge and is ignored, and a range already
// in the list leaves the list unchanged.
void WorksheetModel::merge(const CellRange &range) {
    if (range.row1 == range.row2 && range.col1 == range.col2)
        return;
    for (const CellRange &m : merges)
        if (m.row1 == range.row1 && m.col1 == range.col1 && m.row2 == range.row2 && m.col2 == range.col2)
            return;
    // Merges may not overlap: a new one replaces those it touches.
    std::erase_if(merges, [&](const CellRange &m) {
        // Two ranges are apart only when one ends before the other begins, in rows or in columns.
        // B2:C3 and C3:D4 share C3, so the older goes; B2:C3 and D2:E3 share nothing, so both
        // stay.
        return !(m.row2 < range.row1 || m.row1 > range.row2 || m.col2 < range.col1 || m.col1 > range.col2);
    });
    merges.push_back(range);
}

// The pointer leads into the sheets vector, so adding or removing a sheet can leave it dangling.
WorksheetModel *Workbook::sheet(const QString &name) {
    for (WorksheetModel &s : sheets)
        if (s.name == name)
            return &s;
    return nullptr;
}

// Compares addresses, not names: a copy of a sheet gives -1 even when its contents are equal.
int Workbook::indexOf(const WorksheetModel *s) const {
    for (size_t i = 0; i < sheets.size(); ++i)
        if (&sheets[i] == s)
            return int(i);
    return -1;
}

// The sheet's own name wins over a workbook name of the same spelling. A workbook name counts only
// if it refers to this very sheet, so pass an element of sheets; a copy has index -1 and finds
// only its local names.
std::optional<CellRange> Workbook::resolve(const WorksheetModel &s, const QString &name) const {
    if (name.isEmpty())
        return std::nullopt;
    const auto local = s.localNames.constFind(name);
    if (local != s.localNames.constEnd())
        return *local;
    const auto global = names.constFind(name);
    if (global != names.constEnd() && global->first == indexOf(&s))
        return global->second;
    return std::nullopt;
}

// Workbook names hold sheet indexes, so they have to be renumbered along with the removal. An
// unknown sheet name changes nothing.
void Workbook::removeSheet(const QString &name) {
    const WorksheetModel *s = sheet(name);
    if (!s)
        return;
    const int index = indexOf(s);
    QHash<QString, std::pair<int, CellRange>> kept;
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (it->first == index)
            continue;
        // With sheet 1 of 0 to 2 removed, names on sheet 0 stay, those on sheet 1 are dropped and
        // those on sheet 2 now point to 1.
        kept.insert(it.key(), {it->first > index ? it->first - 1 : it->first, it->second});
    }
    names = kept;
    sheets.erase(sheets.begin() + index);
}

namespace {

// A sheet laid out as a report form: a 2.5 mm grid, the form's captions as cell values and every named object
// as a name of the sheet ("-", "(" and ")" dropped, as the field writers look them up), so that the page drawers
// fill the sheet with the names they fill the page with. Named lines and boxes become shapes (slash lines).
constexpr int kGridUnit = 250; // 1/100 mm

// Takes corners in 1/100 mm, in either order, and gives the grid cells they cover.
CellRange GridRange(int x1, int y1, int x2, int y2) {
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    // Edges go to the nearest grid line, so objects that do not overlap on paper never share a cell (a
    // field sharing a row with the one above it would fall inside that one's merge and be lost).
    const auto line = [](int v) { return (v + kGridUnit / 2) / kGridUnit; };
    // The end line is exclusive, hence the - 1, and max() keeps at least one cell. From 260 to 740
    // the lines are 385 / 250 = 1 and 865 / 250 = 3, so cells 1 to 2, and a neighbour starting at
    // 740 begins at cell 3. From 500 to 560 both lines are 2, which still gives cell 2.
    const int row1 = line(y1), col1 = line(x1);
    return CellRange{row1, col1, std::max(row1, line(y2) - 1), std::max(col1, line(x2) - 1)};
}

// Both ends are inclusive, so ranges that merely lie side by side do not overlap.
bool Overlaps(const CellRange &a, const CellRange &b) {
    return a.row1 <= b.row2 && b.row1 <= a.row2 && a.col1 <= b.col2 && b.col1 <= a.col2;
}

// Objects are placed in the form's order, and the first to claim an area keeps its merge.
// Orientation and paper come from the form, replacing what the sheet held before.
void SheetFromForm(const ReportForm &form, WorksheetModel &sheet) {
    sheet.landscape = form.orientation == 2;
    sheet.paper = form.paperCode;
    // The <= adds a column for any remainder at the edge: a width of 21000 gives columns 0 to 84.
    // The rows below do the same; 7.1 points is about 2.5 mm.
    for (int c = 0; c <= form.width / kGridUnit; ++c)
        sheet.columnWidths[c] = 1.3;
    for (int r = 0; r <= form.height / kGridUnit; ++r)
        sheet.rowHeights[r] = 7.1;
    // Merges the range and returns it, or, if it meets an existing merge, returns just its first
    // cell unmerged. Calling sheet.merge() without this test would throw out the earlier object's
    // merge. Names must be given the returned range, not the requested one.
    auto place = [&](const CellRange &range) {
        for (const CellRange &m : sheet.merges)
            if (Overlaps(m, range))
                return CellRange{range.row1, range.col1, range.row1, range.col1};
        if (range.row1 != range.row2 || range.col1 != range.col2)
            sheet.merge(range);
        return range;
    };
    for (const ReportObject &o : form.objects) {
        QString name = o.name;
        name.remove(u'-').remove(u'(').remove(u')');
        const CellRange whole = GridRange(o.startX, o.startY, o.endX, o.endY);
        switch (o.kind) {
        case ReportObjectKind::Line:
        case ReportObjectKind::Box:
        case ReportObjectKind::Ellipse:
        case ReportObjectKind::Picture:
            // Shapes take no cells and no merge, so a box drawn around fields does not hinder
            // their placing. The text starts empty, so nothing is written for the shape until a
            // text is set.
            if (!name.isEmpty())
                sheet.shapes.insert(name, WorkbookShape{whole, QString(), o.visible});
            break;
        case ReportObjectKind::List: {
            // The list writers address "name" + line + column.
            const int lineHeight = std::max(1, o.height() / std::max(1, o.rows));
            // The inner max() avoids dividing by zero and the outer one keeps a step of at least
            // 1. With a height of 1500 and 3 rows each line is 500 high, two grid rows.
            const int columnWidth = std::max(1, o.width() / std::max(1, o.columns));
            for (int line = 0; line < o.rows; ++line)
                for (int column = 0; column < o.columns; ++column) {
                    const int x = o.startX + column * columnWidth, y = o.startY + line * lineHeight;
                    const CellRange r = place(GridRange(x, y, x + columnWidth, y + lineHeight));
                    if (!name.isEmpty())
                        sheet.localNames.insert(name + QString::number(line) + QString::number(column), r);
                }
            break;
        }
        case ReportObjectKind::Text:
        case ReportObjectKind::Field: {
            const CellRange r = place(whole);
            // The cell is created even without a caption, so that its alignment is kept and it is
            // written as a formatted blank.
            WorkbookCell &cell = sheet.cell(r.row1, r.col1);
            if (!o.text.isEmpty())
                cell.value = o.text;
            cell.hAlign = o.alignment == kAlignRight ? kXlRight : o.alignment == kAlignCentre ? kXlCentre : kXlLeft;
            if (!name.isEmpty())
                sheet.localNames.insert(name, r);
            break;
        }
        }
    }
}

} // namespace

// Stops at the first bad line and returns nothing of the workbook read so far. error may be null
// and is set only on failure.
std::optional<Workbook> ParseWorkbookTemplate(const QString &text, QString *error, const QString &formFolder) {
    auto fail = [error](int line, const QString &why) -> std::optional<Workbook> {
        if (error)
            *error = QStringLiteral("%1 行目: %2").arg(line).arg(why);
        return std::nullopt;
    };
    Workbook book;
    bool headerSeen = false;
    const QStringList lines = text.split(u'\n');
    for (int n = 0; n < lines.size(); ++n) {
        // Trimming also takes off the CR of a CRLF line end. "#" starts a comment only at the
        // beginning of a line; blank and comment lines still count in the reported line numbers.
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        QStringList w;
        if (!SplitFormWords(line, w))
            return fail(n + 1, QStringLiteral("引用符が閉じていません"));
        const QString head = w.takeFirst();
        if (!headerSeen) {
            // value(0) gives an empty string when the second word is missing, so a bare head word
            // fails here instead of reading past the list.
            if (head != kMagic || w.value(0) != u"1")
                return fail(n + 1, QStringLiteral("ブックの定義ファイルではありません"));
            headerSeen = true;
            continue;
        }
        QHash<QString, QString> kv;
        QString first; // the word without "=" after the head (a cell, column, row or name)
        for (const QString &word : w) {
            // Splits at the first "=", so "value=a=b" gives the value "a=b". A second word without
            // "=" and a word that begins with "=" are errors; a repeated key keeps its last value.
            const qsizetype eq = word.indexOf(u'=');
            if (eq < 0 && first.isEmpty())
                first = word;
            else if (eq > 0)
                kv.insert(word.left(eq), word.mid(eq + 1));
            else
                return fail(n + 1, QStringLiteral("指定が正しくありません: %1").arg(word));
        }
        if (head == u"sheet") {
            WorksheetModel s;
            s.name = kv.value(QStringLiteral("name"));
            // Names must be unique because sheet() returns the first match.
            if (s.name.isEmpty() || book.sheet(s.name))
                return fail(n + 1, QStringLiteral("シート名が正しくありません"));
            s.landscape = kv.value(QStringLiteral("orientation")) == u"2";
            s.paper = PaperCodeOfName(kv.value(QStringLiteral("paper"), QStringLiteral("A4")));
            if (const QString formFile = kv.value(QStringLiteral("form")); !formFile.isEmpty()) {
                QString why;
                // Without a form folder a "form=" line fails, with no further reason given.
                const auto form =
                    formFolder.isEmpty() ? std::nullopt : LoadReportForm(QDir(formFolder).filePath(formFile), &why);
                if (!form)
                    return fail(n + 1, QStringLiteral("帳票定義が読めません: %1 %2").arg(formFile, why));
                // The form is laid out before the section's other lines are read, so those lines
                // add to or change what it placed. Its orientation and paper override the ones
                // given on the "sheet" line.
                SheetFromForm(*form, s);
            }
            book.sheets.push_back(std::move(s));
            continue;
        }
        if (book.sheets.empty())
            return fail(n + 1, QStringLiteral("sheet 行がありません"));
        // Fetched anew for each line, since push_back may move the sheets and leave an older
        // reference dangling.
        WorksheetModel &s = book.sheets.back();
        if (head == u"column") {
            const int col = ColumnOfLetters(first);
            if (first.isEmpty() || col < 0)
                return fail(n + 1, QStringLiteral("列の指定が正しくありません"));
            s.columnWidths[col] = kv.value(QStringLiteral("width")).toDouble();
            continue;
        }
        if (head == u"row") {
            // toInt() gives 0 for a missing or non-numeric word, so the one test below refuses
            // those along with row 0.
            const int row = first.toInt() - 1;
            if (row < 0)
                return fail(n + 1, QStringLiteral("行の指定が正しくありません"));
            s.rowHeights[row] = kv.value(QStringLiteral("height")).toDouble();
            continue;
        }
        if (head == u"merge") {
            const auto r = ParseCellRange(first);
            if (!r)
                return fail(n + 1, QStringLiteral("範囲が正しくありません: %1").arg(first));
            s.merge(*r);
            continue;
        }
        // A "cell" line may give its range as the bare word or as "range="; the other kinds use
        // the bare word as their name and need "range=". This is checked before the kind of line
        // is, so an unknown line without a range is reported as a bad range.
        const auto r = ParseCellRange(kv.value(QStringLiteral("range"), head == u"cell" ? first : QString()));
        if (!r)
            return fail(n + 1, QStringLiteral("範囲が正しくありません"));
        if (head == u"cell") {
            WorkbookCell &c = s.cell(r->row1, r->col1);
            // A caption placed by the form survives when "value=" is absent. The format,
            // alignments and font have no such test: leaving one out resets it.
            if (kv.contains(QStringLiteral("value")))
                c.value = kv.value(QStringLiteral("value"));
            c.numberFormat = kv.value(QStringLiteral("format"));
            c.hAlign = AlignOfWord(kv.value(QStringLiteral("align")));
            c.vAlign = AlignOfWord(kv.value(QStringLiteral("valign")));
            c.fontName = kv.value(QStringLiteral("font"));
            if (r->row1 != r->row2 || r->col1 != r->col2)
                s.merge(*r);
        } else if (head == u"name") {
            if (first.isEmpty())
                return fail(n + 1, QStringLiteral("名前がありません"));
            // The index is that of the newest sheet. A name is unique in the whole workbook, so a
            // later line with the same name replaces the earlier one, even from another sheet.
            book.names.insert(first, {int(book.sheets.size()) - 1, *r});
        } else if (head == u"localname") {
            if (first.isEmpty())
                return fail(n + 1, QStringLiteral("名前がありません"));
            s.localNames.insert(first, *r);
        } else if (head == u"shape") {
            if (first.isEmpty())
                return fail(n + 1, QStringLiteral("名前がありません"));
            s.shapes.insert(first, WorkbookShape{*r, kv.value(QStringLiteral("text")),
                                                 kv.value(QStringLiteral("visible"), QStringLiteral("1")) != u"0"});
        } else {
            return fail(n + 1, QStringLiteral("不明な行です: %1").arg(head));
        }
    }
    // Reached by a text with nothing but blank and comment lines.
    if (!headerSeen)
        return fail(1, QStringLiteral("ブックの定義ファイルではありません"));
    return book;
}

std::optional<Workbook> LoadWorkbookTemplate(const QString &path, QString *error, const QString &formFolder) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("ファイルが開けません: %1").arg(path);
        return std::nullopt;
    }
    return ParseWorkbookTemplate(QString::fromUtf8(file.readAll()), error, formFolder);
}

namespace {

// Adds a new format on each call. The workbook owns it and frees it in workbook_close(), so it
// must not be used after that. Text wrapping is on for every cell.
lxw_format *FormatOf(lxw_workbook *wb, const WorkbookCell &c) {
    lxw_format *f = workbook_add_format(wb);
    format_set_text_wrap(f);
    if (!c.numberFormat.isEmpty())
        format_set_num_format(f, Utf8(c.numberFormat).constData());
    switch (c.hAlign) {
    case kXlLeft:
        format_set_align(f, LXW_ALIGN_LEFT);
        break;
    case kXlRight:
        format_set_align(f, LXW_ALIGN_RIGHT);
        break;
    case kXlCentre:
        format_set_align(f, LXW_ALIGN_CENTER);
        break;
    default:
        break;
    }
    switch (c.vAlign) {
    case kXlTop:
        format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        break;
    case kXlBottom:
        format_set_align(f, LXW_ALIGN_VERTICAL_BOTTOM);
        break;
    // Unlike the horizontal case, an unset vertical alignment is written out, as centred.
    default:
        format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        break;
    }
    if (!c.fontName.isEmpty())
        format_set_font_name(f, Utf8(c.fontName).constData());
    if (c.interiorColour) {
        const unsigned v = *c.interiorColour;
        // A VB colour has red in its low byte, while the library wants red in the high one, so the
        // outer bytes change places: 0x00C0FF becomes 0xFFC000.
        format_set_bg_color(f, lxw_color_t(((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF)));
        format_set_pattern(f, LXW_PATTERN_SOLID);
    }
    if (c.shrinkToFit)
        format_set_shrink(f);
    if (c.border)
        format_set_border(f, LXW_BORDER_THIN);
    return f;
}

// A cell holds at most this many characters; the library drops a longer text.
constexpr qsizetype kMaxCellText = 32767;

// The library writes a CR as "_x000D_", which readers keep as those seven characters. A CR goes through it as
// this noncharacter, which no CP932 text holds, and the package's XML then gets it as a character reference,
// which every XML reader gives back as a CR.
constexpr char16_t kCrMark = u'\xFDD0';
// The mark's UTF-8 bytes, which RestoreCrs looks for in the package.
const QByteArray kCrMarkUtf8 = QString(QChar(kCrMark)).toUtf8();

// Types not listed here are written as text; a bool, for one, becomes "true" or "false".
bool IsNumber(const QVariant &v) {
    const auto type = v.metaType().id();
    return type == QMetaType::Double || type == QMetaType::Int || type == QMetaType::LongLong ||
           type == QMetaType::Short || type == QMetaType::Float || type == QMetaType::UInt;
}

// Must agree with the order of tests in WriteCell, so that the length check covers exactly the
// values written as strings.
bool IsText(const QVariant &v) {
    return v.isValid() && !v.isNull() && !IsNumber(v);
}

// A control character the package's XML cannot hold as it is, which the library writes as "_xHHHH_".
bool IsEscapedControl(QChar c) {
    return c < u' ' && c != u'\t' && c != u'\n' && c != u'\r';
}

bool IsHex(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// A text as readers decode it: readers take "_xHHHH_" as the character it stands for, so a "_" that begins
// such a text (or one closed by a control character's own escape) is written as "_x005F_", and control
// characters are escaped here rather than by the library, the same way. A CR becomes the mark (marked).
QString EscapedText(const QString &text, bool &marked) {
    // marked is set but never cleared here, so one flag can gather the answer over many calls.
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        // i + 6 < n makes sure all seven characters exist. "_x0041_" becomes "_x005F_x0041_",
        // which readers turn back into "_x0041_". In "_x0041" followed by character 1, the "_"
        // that opens "_x0001_" would close the sequence, so that case is escaped as well.
        if (c == u'_' && i + 6 < n && text[i + 1] == u'x' && IsHex(text[i + 2]) && IsHex(text[i + 3]) &&
            IsHex(text[i + 4]) && IsHex(text[i + 5]) && (text[i + 6] == u'_' || IsEscapedControl(text[i + 6])))
            out += QLatin1StringView("_x005F_");
        else if (IsEscapedControl(c))
            out += QStringLiteral("_x%1_").arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0'));
        else if (c == u'\r')
            out += QChar(kCrMark), marked = true;
        else
            out += c;
    }
    return out;
}

// An empty value is still written, as a blank, because the cell's border, colour and alignment
// would otherwise be lost.
lxw_error WriteCell(lxw_worksheet *ws, lxw_workbook *wb, int row, int col, const WorkbookCell &c, bool &marked) {
    lxw_format *f = FormatOf(wb, c);
    const QVariant &v = c.value;
    if (!v.isValid() || v.isNull())
        return worksheet_write_blank(ws, lxw_row_t(row), lxw_col_t(col), f);
    if (IsNumber(v))
        return worksheet_write_number(ws, lxw_row_t(row), lxw_col_t(col), v.toDouble(), f);
    const QString text = EscapedText(v.toString(), marked);
    return worksheet_write_string(ws, lxw_row_t(row), lxw_col_t(col), Utf8(text).constData(), f);
}

// The cells a sheet is written with: its own, and the texts of its visible shapes in their places' first cells.
std::map<std::pair<int, int>, WorkbookCell> CellsToWrite(const WorksheetModel &s) {
    // Works on a copy, so saving leaves the model unchanged. A shape's text replaces only the
    // value; the cell keeps its formatting, and a cell not there yet gets the defaults.
    std::map<std::pair<int, int>, WorkbookCell> cells = s.cells;
    for (const WorkbookShape &shape : s.shapes)
        if (shape.visible && !shape.text.isEmpty())
            cells[{shape.anchor.row1, shape.anchor.col1}].value = shape.text;
    return cells;
}

// Puts a CR for each mark in the package's string and sheet parts (rewriting the package).
bool RestoreCrs(const QString &package, QString &why) {
    QStringList names;
    if (ZipResult r = ListZipEntries(package, names); !r.ok())
        return why = r.message, false;
    std::vector<ZipSourceEntry> entries;
    for (const QString &name : names) {
        QByteArray data;
        if (ZipResult r = ReadZipEntry(package, name, QString(), data); !r.ok())
            return why = r.message, false;
        if (name.endsWith(QLatin1StringView(".xml")))
            data.replace(kCrMarkUtf8, QByteArrayLiteral("&#13;"));
        entries.push_back({name, QString(), std::move(data)});
    }
    // Written beside the package under another name, so the original is intact until the new
    // archive is complete.
    const QString rewritten = package + QStringLiteral(".cr");
    if (ZipResult r = WriteZipArchive(rewritten, entries, QString()); !r.ok())
        return why = r.message, false;
    if (!QFile::remove(package) || !QFile::rename(rewritten, package)) {
        QFile::remove(rewritten);
        return why = QStringLiteral("ファイルを保存できません。"), false;
    }
    return true;
}

} // namespace

// Goes through CellsToWrite, so shape texts are measured too. The length is in UTF-16 units,
// before any escaping: 32767 passes and 32768 is listed.
QStringList OverlongWorkbookTexts(const Workbook &book) {
    QStringList found;
    for (const WorksheetModel &s : book.sheets)
        for (const auto &[at, cell] : CellsToWrite(s))
            if (IsText(cell.value) && cell.value.toString().size() > kMaxCellText)
                found << QStringLiteral("シート「%1」のセル %2（%3文字）")
                             .arg(s.name, CellRangeText(CellRange{at.first, at.second, at.first, at.second}))
                             .arg(cell.value.toString().size());
    return found;
}

bool SaveWorkbookXlsx(const Workbook &book, const QString &path, QString *error) {
    // Messages carry the target's name, as the temporary one would mean nothing to the user.
    const QString shown = QFileInfo(path).fileName();
    auto fail = [&](const QString &why) {
        if (error)
            *error = QStringLiteral("%1 を書き込めませんでした。%2").arg(shown, why);
        return false;
    };
    // A text the cell cannot hold is named before anything is written: the user shortens it and writes again.
    if (const QStringList overlong = OverlongWorkbookTexts(book); !overlong.isEmpty())
        return fail(QStringLiteral("1つのセルに入る%1文字を超える文字列があるため、ファイルは作っていません。\r\n")
                        .arg(QLocale(QLocale::English).toString(kMaxCellText)) +
                    overlong.join(QStringLiteral("\r\n")));
    // The temporary file is made in the target's own folder, so that the final rename stays within
    // one directory.
    const QFileInfo target(path);
    QTemporaryFile temp(target.absoluteDir().filePath(QStringLiteral(".doza-XXXXXX.xlsx")));
    // The finished file is to be renamed, not deleted, when temp goes out of scope. In return each
    // failure from here on has to remove tempPath itself.
    temp.setAutoRemove(false);
    if (!temp.open())
        return fail(temp.errorString());
    const QString tempPath = temp.fileName();
    // Only the reserved name is needed; the library opens and writes the file by its path.
    temp.close();

    lxw_workbook_options options{};
    // Merged ranges are written before the other cells, so rows do not come in ascending order.
    // The library's constant-memory mode needs them in order and would lose cells of earlier rows.
    options.constant_memory = LXW_FALSE;
    lxw_workbook *wb = workbook_new_opt(QFile::encodeName(tempPath).constData(), &options);
    if (!wb) {
        QFile::remove(tempPath);
        return fail(QStringLiteral("ブックを作成できません。"));
    }
    // The first call the library refuses, and where; the book is then closed and thrown away.
    lxw_error refused = LXW_NO_ERROR;
    QString where;
    // Keeps only the first refusal. Writing goes on after it, so that there is one place that
    // closes the workbook and reports.
    auto check = [&](lxw_error result, const QString &what) {
        if (result != LXW_NO_ERROR && refused == LXW_NO_ERROR)
            refused = result, where = what;
    };
    bool marked = false;
    for (const WorksheetModel &s : book.sheets) {
        lxw_worksheet *ws = workbook_add_worksheet(wb, Utf8(s.name).constData());
        if (!ws) {
            // Closing frees the workbook but also writes the file, so the file is removed after
            // it, not before.
            workbook_close(wb);
            QFile::remove(tempPath);
            return fail(QStringLiteral("シートを作成できません: %1").arg(s.name));
        }
        const auto cellName = [&](int row, int col) {
            return QStringLiteral("シート「%1」のセル %2").arg(s.name, CellRangeText(CellRange{row, col, row, col}));
        };
        worksheet_set_paper(ws, uint8_t(s.paper));
        if (s.landscape)
            worksheet_set_landscape(ws);
        for (const auto &[col, width] : s.columnWidths)
            check(worksheet_set_column(ws, lxw_col_t(col), lxw_col_t(col), width, nullptr),
                  QStringLiteral("シート「%1」の列 %2 の幅").arg(s.name, LettersOfColumn(col)));
        for (const auto &[row, height] : s.rowHeights)
            check(worksheet_set_row(ws, lxw_row_t(row), height, nullptr),
                  QStringLiteral("シート「%1」の %2 行目の高さ").arg(s.name).arg(row + 1));
        // A shape stands for a label that is shown or hidden: its text goes into the first cell of its place.
        const std::map<std::pair<int, int>, WorkbookCell> cells = CellsToWrite(s);
        // Cells already dealt with by a merge, so that the loop after the merges skips them.
        std::map<std::pair<int, int>, bool> written;
        for (const CellRange &m : s.merges) {
            WorkbookCell first;
            // A merge whose first cell is not in the model is written as a blank with default
            // formatting.
            if (const auto it = cells.find({m.row1, m.col1}); it != cells.end())
                first = it->second;
            lxw_format *f = FormatOf(wb, first);
            check(worksheet_merge_range(ws, lxw_row_t(m.row1), lxw_col_t(m.col1), lxw_row_t(m.row2),
                                        lxw_col_t(m.col2), "", f),
                  QStringLiteral("シート「%1」の結合 %2").arg(s.name, CellRangeText(m)));
            // worksheet_merge_range() can only put a string into the first cell, so it gets an
            // empty one and the real value, which may be a number, is written over it here.
            check(WriteCell(ws, wb, m.row1, m.col1, first, marked), cellName(m.row1, m.col1));
            // Marks the whole area, not just the first cell: values the model holds elsewhere in
            // the merge are left out of the file.
            for (int r = m.row1; r <= m.row2; ++r)
                for (int c = m.col1; c <= m.col2; ++c)
                    written[{r, c}] = true;
        }
        for (const auto &[at, cell] : cells)
            if (!written.count(at))
                check(WriteCell(ws, wb, at.first, at.second, cell, marked), cellName(at.first, at.second));
    }
    // Runs after all sheets exist. Just the workbook's names go into the file; local names serve
    // lookups through resolve(). The stored index has to be valid here, which is why removeSheet
    // renumbers it.
    for (auto it = book.names.cbegin(); it != book.names.cend(); ++it) {
        const WorksheetModel &s = book.sheets[size_t(it->first)];
        const QString formula = QStringLiteral("='%1'!%2").arg(s.name, CellRangeText(it->second));
        check(workbook_define_name(wb, Utf8(it.key()).constData(), Utf8(formula).constData()),
              QStringLiteral("名前「%1」").arg(it.key()));
    }
    // Called even after a refusal, since it frees the workbook with its sheets and formats; none
    // of them may be used below. An earlier refusal is reported in preference to this result
    // because it names the place.
    const lxw_error result = workbook_close(wb);
    if (refused != LXW_NO_ERROR) {
        QFile::remove(tempPath);
        return fail(QStringLiteral("%1 を書けません（%2）。").arg(where, QString::fromUtf8(lxw_strerror(refused))));
    }
    if (result != LXW_NO_ERROR) {
        QFile::remove(tempPath);
        return fail(QString::fromUtf8(lxw_strerror(result)));
    }
    // The package is unpacked and rewritten only if some text held a CR.
    if (QString why; marked && !RestoreCrs(tempPath, why)) {
        QFile::remove(tempPath);
        return fail(why);
    }
    // QFile::rename() does not overwrite, so an existing file has to go first. This comes last,
    // once the new file is complete, so that the failures above leave the old one untouched.
    if (QFile::exists(path) && !QFile::remove(path)) {
        QFile::remove(tempPath);
        return fail(QStringLiteral("同じ名前のファイルを置き換えられません（開かれている可能性があります）。"));
    }
    if (!QFile::rename(tempPath, path)) {
        QFile::remove(tempPath);
        return fail(QStringLiteral("ファイルを保存できません。"));
    }
    return true;
}

} // namespace doza

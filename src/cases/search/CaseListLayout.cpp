/*
 * Lays out a case list grid from a table of columns and writes cases into its rows.
 * ApplyCaseListLayout prepares the cells and empties the list; CaseListRow then copies header
 * fields and items of the reader's case into one row, and WriteCaseSortKeys adds the sort texts.
 * Those texts are joined from padded parts, so that comparing them as text compares part by part.
 */
#include "cases/search/CaseListLayout.h"

#include "cases/CaseTableNames.h"
#include "cases/search/CaseReader.h"
#include "cases/search/KindSearches.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"

namespace doza {

void ApplyCaseListLayout(GridModel &grid, std::span<const ListColumn> columns, int hidden) {
    ClaSpread spread;
    spread.StartObject(&grid);
    const int n = int(columns.size());
    grid.SetMaxCols(n);
    grid.SetMaxRows(0);
    grid.SetColsFrozen(3);
    for (int c = 1; c <= n; ++c) {
        const ListColumn &col = columns[c - 1];
        spread.CellValue(c, 0, QString::fromUtf16(col.title));
        switch (col.type) {
        case ListCell::Mark:
            break;
        case ListCell::Text:
            // `centre` wins when a column sets both flags: 2 is centred, 1 right-aligned, 0
            // neither.
            spread.SetupCellTypeEdit(c, -1, col.centre ? 2 : col.right ? 1 : 0, col.maxLen, 6, 1, false);
            break;
        case ListCell::Check:
            spread.SetupCellTypeCheck(c, -1, col.centre, QString());
            break;
        case ListCell::Number:
            spread.SetupCellTypeFloat(c, -1, 1, QString::fromLatin1(col.max), QString::fromLatin1(col.min),
                                      col.decimals, false, col.separator);
            break;
        }
        if (col.width > 0)
            spread.ColWidth(c, col.width);
    }
    grid.SetRowHeight(0, 20);
    grid.SetOperationMode(3);
    // Shown explicitly, because an earlier layout of the same grid may have hidden them. With 20
    // columns and 4 hidden, 1 to 16 are shown and 20 down to 17 hidden; the bound c >= 1 covers a
    // hidden count above the column count.
    for (int c = 1; c <= n - hidden; ++c)
        grid.SetColHidden(c, false);
    for (int c = n; c > n - hidden && c >= 1; --c)
        grid.SetColHidden(c, true);
    for (int c = 1; c <= n; ++c) {
        spread.CellLock(c, -1, false);
        spread.CellForeColor(c, -1, 0);
    }
    spread.EndObject();
}

QString Mst_PrintText(bool, double, double, const QString &location) {
    return location;
}

QString PadText(const QString &text, int n) {
    // Appending n blanks before the cut handles short, empty and long texts alike: with n = 4,
    // "ABCDE" becomes "ABCD" and "AB" gets two blanks.
    return (text + QString(n, QLatin1Char(' '))).left(n);
}

// The header check happens once, here, so the reader must already stand on the case when the row
// object is made. The grid and the reader are held by reference and must outlive it.
CaseListRow::CaseListRow(GridModel &list, CaseReader &reader, int row)
    : m_list(list), m_reader(reader), m_row(row), m_hasHeader(reader.hasHeader()) {}

void CaseListRow::set(int col, const QString &text) {
    m_list.SetText(col, m_row, text);
}

void CaseListRow::item(int col, int page, int n) {
    if (const auto v = m_reader.V(page, n))
        set(col, CStr(*v));
}

void CaseListRow::code(int col, int page, int n) {
    if (const auto v = m_reader.T(page, n))
        set(col, CStr(*v));
}

void CaseListRow::field(int col, const char16_t *name) {
    if (m_hasHeader)
        set(col, m_reader.text(QString::fromUtf16(name)));
}

void CaseListRow::key(int col) {
    // `field` checks the header itself, but the number cell is set directly and would otherwise be
    // written for a case without a header row.
    if (!m_hasHeader)
        return;
    field(col, u"管理１");
    set(col + 1, CStr(m_reader.number(QStringLiteral("管理２"))));
}

void CaseListRow::leading() {
    key(2);
    field(4, u"事例番号");
    item(5, 1, 4);
    field(6, u"評価員");
    item(7, 1, 3);
}

void CaseListRow::cells(std::span<const ListCellSource> sources) {
    for (const ListCellSource &s : sources) {
        switch (s.from) {
        case ListCellSource::Field:
            field(s.col, s.field);
            break;
        case ListCellSource::Item:
            item(s.col, s.page, s.n);
            break;
        case ListCellSource::Code:
            code(s.col, s.page, s.n);
            break;
        }
    }
}

QString ZeroPadded(double value, int digits) {
    return VbFormat(value, QString(digits, QLatin1Char('0')));
}

void WriteCaseSortKeys(GridModel &list, int row, int first, CaseReader &c, const QString &location) {
    // The management part takes 40 + 6 = 46 characters and the place part 3 + 60 = 63, so the
    // longest key has 109 and fits the 128 of the sort columns, as long as the numbers keep to
    // their digits.
    const QString kanri =
        PadText(c.text(QStringLiteral("管理１")), 40) + ZeroPadded(c.number(QStringLiteral("管理２")), 6);
    const QString place = ZeroPadded(c.V0(1, 3), 3) + PadText(location, 60);
    list.SetText(first, row, kanri + place);
    list.SetText(first + 1, row, PadText(c.text(QStringLiteral("事例番号")), 20) + ZeroPadded(c.V0(1, 4), 6) + place);
    list.SetText(first + 2, row, place + kanri);
}

QString ListLocationText(CaseReader &c, bool withLot) {
    QString location = Mst_PrintText(true, c.V0(1, 2), c.V0(1, 3), c.text(QStringLiteral("所在地番")));
    if (withLot)
        location += Trim(c.text(QStringLiteral("地番")));
    return location;
}

} // namespace doza

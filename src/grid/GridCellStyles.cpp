/*
 * Keeps the formatting of the grid as shared styles: sheet, rows, columns and cells hold only an
 * id into the StyleTable, and a style's mask tells which attributes are set in it. Reads go
 * through resolve, which looks for one attribute from the cell outwards to the sheet. Writes go
 * through applyStyle, which stores the value at the level the block addresses and removes it from
 * narrower levels that would hide it. Between a row and a column a running number decides which
 * was set later. Each column also counts its styled cells, and this count must follow every change
 * to a row's cell styles. Borders, pictures and combo lists build on these reads and writes.
 */
#include "grid/GridModel.h"
#include "grid/GridModelInternal.h"

#include <QGuiApplication>
#include <QPalette>

namespace doza {

// ---------------------------------------------------------------------------------------------------------
// Colours

QColor GridColor(long vbColor) {
    // Cut to 32 bits, because a negative value is sign-extended where long has 64 bits. Without
    // the top bit the value is a plain colour with red in the lowest byte: 0x0000FF is pure red.
    // With the top bit the low byte chooses a palette colour.
    const unsigned long v = static_cast<unsigned long>(vbColor) & 0xFFFFFFFFul;
    if (!(v & 0x80000000ul))
        return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
    const bool app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
    // A palette can only be asked of a running QGuiApplication; otherwise one is derived from a
    // light grey, and the base and text colours are fixed to white and black.
    const QPalette pal = app ? QGuiApplication::palette() : QPalette(QColor(240, 240, 240));
    switch (v & 0xFF) {
    case 0x05:
        return app ? pal.color(QPalette::Base) : QColor(Qt::white);
    case 0x07:
    case 0x08:
        return app ? pal.color(QPalette::Text) : QColor(Qt::black);
    case 0x0D:
        return pal.color(QPalette::Highlight);
    case 0x0E:
        return pal.color(QPalette::HighlightedText);
    case 0x0F:
        return pal.color(QPalette::Button);
    case 0x10:
        return pal.color(QPalette::Dark);
    case 0x11:
        return pal.color(QPalette::Disabled, QPalette::Text);
    case 0x12:
        return app ? pal.color(QPalette::ButtonText) : QColor(Qt::black);
    case 0x14:
        return pal.color(QPalette::Light);
    default:
        return pal.color(QPalette::Window);
    }
}

namespace {

// One static object, because resolve hands out references to it.
const GridModel::Style &defaultStyle() {
    static const GridModel::Style style;
    return style;
}

} // namespace

// Copies one attribute from src to dst (the mask is left to the caller).
static void copyAttr(GridModel::Style &d, const GridModel::Style &s, int a) {
    // The case numbers are the Attr values. An attribute without a case would get its mask bit set
    // by the callers while its value stayed behind.
    switch (a) {
    case 0:
        d.cellType = s.cellType;
        break;
    case 1:
        d.hAlign = s.hAlign;
        break;
    case 2:
        d.vAlign = s.vAlign;
        break;
    case 3:
        d.maxEditLen = s.maxEditLen;
        break;
    case 4:
        d.charSet = s.charSet;
        break;
    case 5:
        d.charCase = s.charCase;
        break;
    case 6:
        d.multiLine = s.multiLine;
        break;
    case 7:
        d.password = s.password;
        break;
    case 8:
        d.floatMax = s.floatMax;
        break;
    case 9:
        d.floatMin = s.floatMin;
        break;
    case 10:
        d.floatPlaces = s.floatPlaces;
        break;
    case 11:
        d.floatMoney = s.floatMoney;
        break;
    case 12:
        d.floatSeparator = s.floatSeparator;
        break;
    case 13:
        d.floatSepChar = s.floatSepChar;
        break;
    case 14:
        d.floatDecimalChar = s.floatDecimalChar;
        break;
    case 15:
        d.floatCurrencyChar = s.floatCurrencyChar;
        break;
    case 16:
        d.dateCentury = s.dateCentury;
        break;
    case 17:
        d.dateFormat = s.dateFormat;
        break;
    case 18:
        d.dateMax = s.dateMax;
        break;
    case 19:
        d.dateMin = s.dateMin;
        break;
    case 20:
        d.dateSeparator = s.dateSeparator;
        break;
    case 21:
        d.timeFormat = s.timeFormat;
        break;
    case 22:
        d.timeSeparator = s.timeSeparator;
        break;
    case 23:
        d.buttonText = s.buttonText;
        break;
    case 24:
        d.buttonColor = s.buttonColor;
        break;
    case 25:
        d.buttonTextColor = s.buttonTextColor;
        break;
    case 26:
        d.comboList = s.comboList;
        break;
    case 27:
        d.comboEditable = s.comboEditable;
        break;
    case 28:
        d.checkCenter = s.checkCenter;
        break;
    case 29:
        d.checkText = s.checkText;
        break;
    case 30:
        d.checkPicOff = s.checkPicOff;
        break;
    case 31:
        d.checkPicOn = s.checkPicOn;
        break;
    case 32:
        d.wordWrap = s.wordWrap;
        break;
    case 33:
        d.shadow = s.shadow;
        break;
    case 34:
        d.lock = s.lock;
        break;
    case 35:
        d.foreColor = s.foreColor;
        break;
    case 36:
        d.backColor = s.backColor;
        break;
    case 37:
        d.fontBold = s.fontBold;
        break;
    case 38:
        d.borderType = s.borderType;
        break;
    case 39:
        d.borderStyle = s.borderStyle;
        break;
    case 40:
        d.borderColor = s.borderColor;
        break;
    case 41:
        d.note = s.note;
        break;
    case 42:
        d.maxEditInBytes = s.maxEditInBytes;
        break;
    case 43:
        d.fontName = s.fontName;
        break;
    case 44:
        d.fontSize = s.fontSize;
        break;
    case 45:
        d.floatKeepsDigits = s.floatKeepsDigits;
        break;
    default:
        break;
    }
}
// Ties the bare numbers in copyAttr to the enum at a few points. A new attribute raises A_Count
// and stops the build here, as a reminder that copyAttr needs a case for it.
static_assert(GridModel::Attr::A_MaxEditInBytes == 42 && GridModel::Attr::A_FontSize == 44 &&
              GridModel::Attr::A_FloatKeepsDigits == 45 && GridModel::Attr::A_Count == 46);

// Covers only part of the fields, which is enough for a hash: equal styles get equal values, and
// styles that differ elsewhere merely collide and are told apart by comparison.
size_t qHash(const GridModel::Style &s, size_t seed) {
    return qHashMulti(seed, s.mask, s.cellType, s.hAlign, s.maxEditLen, s.charSet, s.floatPlaces, s.buttonText,
                      s.comboList, s.checkText, s.lock, qint64(s.foreColor), qint64(s.backColor), s.fontBold, s.note,
                      s.floatMax, s.floatMin, s.fontName, s.fontSize);
}

// Id 0 is the style with nothing set, so that 0 can stand for "no style" in rows, columns and
// cells.
GridModel::StyleTable::StyleTable() {
    m_styles.push_back(Style());
}

// Equal styles get the same id, so ids can be compared instead of styles. Entries are added here
// and not changed afterwards, as many cells may share one.
quint32 GridModel::StyleTable::intern(const Style &s) {
    if (s.mask == 0)
        return 0;
    auto it = m_index.constFind(s);
    if (it != m_index.constEnd())
        return it.value();
    const quint32 id = quint32(m_styles.size());
    m_styles.push_back(s);
    m_index.insert(s, id);
    return id;
}

quint32 GridModel::StyleTable::without(quint32 id, Attr a) {
    const Style &s = m_styles[id];
    if (!s.has(a))
        return id;
    Style n = s;
    // The value goes back to its default as well as losing its mask bit. Otherwise a leftover
    // value would make two styles with the same settings unequal and give them different ids. When
    // the last attribute goes, the mask is 0 and intern returns id 0.
    copyAttr(n, defaultStyle(), a);
    n.mask &= ~(quint64(1) << a);
    return intern(n);
}

// Works on a copy, since changing the entry itself would restyle everything else that holds this
// id.
quint32 GridModel::StyleTable::withAttr(quint32 id, Attr a, const Style &src) {
    Style n = m_styles[id];
    copyAttr(n, src, a);
    n.mask |= quint64(1) << a;
    return intern(n);
}

// ---------------------------------------------------------------------------------------------------------

namespace {

// Keeps one entry per attribute, replacing the number of an earlier setting.
void setSeq(std::vector<std::pair<int, quint32>> &v, int attr, quint32 seq) {
    for (auto &p : v)
        if (p.first == attr) {
            p.second = seq;
            return;
        }
    v.emplace_back(attr, seq);
}

// The two ends in order, kept within 0 and max.
std::pair<int, int> clampedRange(int a, int b, int max) {
    // When both ends lie beyond max the result is reversed, which callers take as empty: 12 to 15
    // with max 10 gives 12 and 10.
    return {std::max(0, std::min(a, b)), std::min(max, std::max(a, b))};
}

quint32 seqOf(const std::vector<std::pair<int, quint32>> &v, int attr) {
    for (const auto &p : v)
        if (p.first == attr)
            return p.second;
    return 0;
}

} // namespace

// ---- Construction (here, where the style table is complete)

GridModel::GridModel(QObject *parent) : QAbstractTableModel(parent), m_styles(new StyleTable) {
    // Row 0 and column 0 exist from the start; the other rows and columns come on top of them.
    m_rows.resize(1);
    m_cols.resize(1);
    m_rows[0].height = m_defaultRowHeight;
    m_cols[0].width = 4.0;
}

GridModel::~GridModel() {
    delete m_styles;
}

// ---- Style lookup

quint32 GridModel::cellStyleId(const RowData &row, int col) const {
    // The pairs are sorted by column, which the binary search relies on. 0 means the cell has no
    // style of its own.
    const auto &v = row.cellStyles;
    if (v.empty())
        return 0;
    auto it = std::lower_bound(v.begin(), v.end(), col, [](const auto &p, int c) { return p.first < c; });
    return (it != v.end() && it->first == col) ? it->second : 0;
}

// Id 0 removes the entry, so a stored id is never 0 here. The column's counter moves only when an
// entry appears or vanishes, not when one id replaces another. Inserting at the found place keeps
// the list sorted.
void GridModel::setCellStyleId(RowData &row, int col, quint32 id) {
    auto &v = row.cellStyles;
    auto it = std::lower_bound(v.begin(), v.end(), col, [](const auto &p, int c) { return p.first < c; });
    if (it != v.end() && it->first == col) {
        if (id == 0) {
            v.erase(it);
            --m_cols[size_t(col)].styledCells;
        } else {
            it->second = id;
        }
    } else if (id != 0) {
        v.insert(it, {col, id});
        ++m_cols[size_t(col)].styledCells;
    }
}

// Takes the row's cells out of the column counters and leaves the row itself alone. Call it once
// for a row that is being given up, while its cell styles are still there.
void GridModel::forgetRow(const RowData &row) {
    for (const auto &p : row.cellStyles)
        if (size_t(p.first) < m_cols.size())
            --m_cols[size_t(p.first)].styledCells;
}

// Counts afresh from the rows, for changes after which the single counters can no longer be
// carried along.
void GridModel::recountColumnStyles() {
    for (ColData &c : m_cols)
        c.styledCells = 0;
    for (const RowData &r : m_rows)
        for (const auto &p : r.cellStyles)
            if (size_t(p.first) < m_cols.size())
                ++m_cols[size_t(p.first)].styledCells;
}

void GridModel::eraseCellAttr(RowData &row, int col, Attr attr) {
    const quint32 id = cellStyleId(row, col);
    if (id != 0)
        setCellStyleId(row, col, m_styles->without(id, attr));
}

void GridModel::dropCellAttr(RowData &row, Attr attr) {
    // Column 0 is left out because its cells do not inherit from the row, so a row setting has no
    // claim on them. Cells left without any setting are removed in a second pass, not while the
    // list is being walked.
    for (auto &p : row.cellStyles)
        if (p.first >= 1)
            p.second = m_styles->without(p.second, attr);
    eraseCellStyles(row, [](const auto &p) { return p.second == 0; });
}

// Finds the style that supplies one attribute: the cell's own, then the row's or column's, then
// the sheet's, then the default. Each attribute is searched separately, so a cell that sets only
// its colour still inherits its alignment. The caller can tell a default from a real setting by
// asking has on the result.
const GridModel::Style &GridModel::resolve(int col, int row, Attr a) const {
    const Style &sheet = m_styles->at(m_sheetStyle);
    // With kGridAll the question is about a whole row, a whole column or the sheet, so no cell
    // styles are looked at.
    if (col == kGridAll && row == kGridAll)
        return sheet.has(a) ? sheet : defaultStyle();
    if (col == kGridAll) {
        if (!validRow(row))
            return defaultStyle();
        const Style &rs = m_styles->at(m_rows[row].style);
        if (rs.has(a))
            return rs;
        return (row >= 1 && sheet.has(a)) ? sheet : defaultStyle();
    }
    if (row == kGridAll) {
        if (!validCol(col))
            return defaultStyle();
        const Style &cs = m_styles->at(m_cols[col].style);
        if (cs.has(a))
            return cs;
        return (col >= 1 && sheet.has(a)) ? sheet : defaultStyle();
    }
    if (!validCol(col) || !validRow(row))
        return defaultStyle();
    const RowData &r = m_rows[row];
    if (const quint32 id = cellStyleId(r, col)) {
        const Style &s = m_styles->at(id);
        if (s.has(a))
            return s;
    }
    // Row 0 inherits only from its own row style and column 0 only from its column style; settings
    // of the sheet do not reach them. The corner cell counts as part of row 0.
    if (row == 0) {
        const Style &rs = m_styles->at(r.style);
        return rs.has(a) ? rs : defaultStyle();
    }
    if (col == 0) {
        const Style &cs = m_styles->at(m_cols[0].style);
        return cs.has(a) ? cs : defaultStyle();
    }
    // Settings of the row and of the column: the later one counts.
    const Style &rs = m_styles->at(r.style);
    const ColData &cd = m_cols[col];
    const Style &cs = m_styles->at(cd.style);
    // If the row was coloured at number 5 and the column at 8, the column's colour shows.
    // Colouring the row again gives it a higher number and lets it win.
    if (rs.has(a) && cs.has(a))
        return seqOf(r.attrSeq, a) > seqOf(cd.attrSeq, a) ? rs : cs;
    if (rs.has(a))
        return rs;
    if (cs.has(a))
        return cs;
    return sheet.has(a) ? sheet : defaultStyle();
}

GridModel::Style GridModel::effectiveStyle(int col, int row) const {
    Style s;
    // Gathers each attribute from whichever level supplies it. Attributes that nobody set stay out
    // of the mask, so that interning the result does not pin down defaults.
    for (int a = 0; a < A_Count; ++a) {
        const Style &src = resolve(col, row, Attr(a));
        if (src.has(Attr(a))) {
            copyAttr(s, src, a);
            s.mask |= quint64(1) << a;
        }
    }
    return s;
}

// Sets one attribute over a block. A kGridAll at either end of a direction means the whole
// direction, which leads to one of four cases: sheet, rows, columns or single cells.
template <class Fn> void GridModel::applyStyle(const GridBlock &block, Attr attr, Fn &&modify) {
    Style value;
    modify(value); // the new value of the attribute, whatever it is applied to
    // One number for the whole call, higher than that of earlier calls, so that this setting wins
    // where rows and columns cross.
    const quint32 seq = ++m_seq;
    const bool allCols = block.col == kGridAll || block.col2 == kGridAll;
    const bool allRows = block.row == kGridAll || block.row2 == kGridAll;
    // The few styles a block holds, each changed once.
    quint32 memoFrom[8], memoTo[8];
    // Blocks tend to repeat the same few ids, so the first eight results are remembered to spare
    // hashing the style for each cell. Further ids are worked out each time with the same result.
    int memoCount = 0;
    auto with = [&](quint32 id) {
        for (int i = 0; i < memoCount; ++i)
            if (memoFrom[i] == id)
                return memoTo[i];
        const quint32 n = m_styles->withAttr(id, attr, value);
        if (memoCount < 8) {
            memoFrom[memoCount] = id;
            memoTo[memoCount++] = n;
        }
        return n;
    };
    const int maxRow = MaxRows();
    const int maxCol = MaxCols();
    if (allCols && allRows) {
        // The sheet comes last in resolve, so the attribute must be taken from every row, column
        // and cell that would hide it. Row 0 and column 0 keep theirs, since they do not inherit
        // from the sheet. Old sequence numbers may stay behind: they count only while row and
        // column both have the attribute.
        m_sheetStyle = m_styles->withAttr(m_sheetStyle, attr, value);
        for (int r = 1; r <= maxRow; ++r) {
            RowData &rd = m_rows[r];
            rd.style = m_styles->without(rd.style, attr);
            dropCellAttr(rd, attr);
        }
        for (int c = 1; c <= maxCol; ++c)
            m_cols[c].style = m_styles->without(m_cols[c].style, attr);
        touchAll();
        return;
    }
    if (allCols) {
        const auto [r1, r2] = clampedRange(block.row, block.row2, maxRow);
        for (int r = r1; r <= r2; ++r) {
            RowData &rd = m_rows[r];
            rd.style = with(rd.style);
            setSeq(rd.attrSeq, attr, seq);
            // A cell's own setting would hide the new row setting. Column settings can stay,
            // because their numbers are lower.
            dropCellAttr(rd, attr);
        }
        if (r1 <= r2)
            touch(1, r1, maxCol, r2);
        return;
    }
    if (allRows) {
        const auto [c1, c2] = clampedRange(block.col, block.col2, maxCol);
        for (int c = c1; c <= c2; ++c) {
            m_cols[c].style = with(m_cols[c].style);
            setSeq(m_cols[c].attrSeq, attr, seq);
            // The counter spares a walk through all rows for a column without styled cells. If it
            // were too low, old cell settings would survive and hide the new column setting.
            if (m_cols[c].styledCells == 0)
                continue;
            // Starts at row 1, as cells of row 0 do not inherit from the column.
            for (int r = 1; r <= maxRow; ++r) {
                RowData &rd = m_rows[r];
                if (!rd.cellStyles.empty())
                    eraseCellAttr(rd, c, attr);
            }
        }
        if (c1 <= c2)
            touch(c1, 1, c2, maxRow);
        return;
    }
    const auto [c1, c2] = clampedRange(block.col, block.col2, maxCol);
    const auto [r1, r2] = clampedRange(block.row, block.row2, maxRow);
    // A negative start is refused here, because clampedRange has already raised it to 0 and would
    // style the first row or column instead.
    if (block.col < 0 || block.row < 0 || c1 > c2 || r1 > r2)
        return;
    for (int r = r1; r <= r2; ++r) {
        RowData &rd = m_rows[r];
        // The new style is built on the cell's own one, so its other settings remain. No sequence
        // number is needed, since a cell's own setting always wins.
        for (int c = c1; c <= c2; ++c)
            setCellStyleId(rd, c, with(cellStyleId(rd, c)));
    }
    touch(c1, r1, c2, r2);
}

// Makes a getter and a setter for one attribute. The getter gives the default when no level has
// set it. Setting a value equal to the default still counts as a setting and hides wider levels.
#define GRID_STYLE_ACCESS(Type, Name, field, attr)                                                                     \
    Type GridModel::Name(int col, int row) const {                                                                     \
        return resolve(col, row, attr).field;                                                                          \
    }                                                                                                                  \
    void GridModel::Set##Name(const GridBlock &block, Type v) {                                                        \
        applyStyle(block, attr, [&](Style &s) { s.field = v; });                                                       \
    }

// Field and attribute must be the pair that copyAttr knows, because applyStyle carries over only
// the field belonging to the attribute.
GRID_STYLE_ACCESS(int, TypeHAlign, hAlign, A_HAlign)
GRID_STYLE_ACCESS(int, TypeVAlign, vAlign, A_VAlign)
GRID_STYLE_ACCESS(int, TypeMaxEditLen, maxEditLen, A_MaxEditLen)
GRID_STYLE_ACCESS(bool, TypeMaxEditLenInBytes, maxEditInBytes, A_MaxEditInBytes)
GRID_STYLE_ACCESS(int, TypeEditCharSet, charSet, A_CharSet)
GRID_STYLE_ACCESS(int, TypeEditCharCase, charCase, A_CharCase)
GRID_STYLE_ACCESS(bool, TypeEditMultiLine, multiLine, A_MultiLine)
GRID_STYLE_ACCESS(bool, TypeEditPassword, password, A_Password)
GRID_STYLE_ACCESS(double, TypeFloatMax, floatMax, A_FloatMax)
GRID_STYLE_ACCESS(double, TypeFloatMin, floatMin, A_FloatMin)
GRID_STYLE_ACCESS(int, TypeFloatDecimalPlaces, floatPlaces, A_FloatPlaces)
GRID_STYLE_ACCESS(bool, TypeFloatMoney, floatMoney, A_FloatMoney)
GRID_STYLE_ACCESS(bool, TypeFloatKeepsDigits, floatKeepsDigits, A_FloatKeepsDigits)
GRID_STYLE_ACCESS(bool, TypeFloatSeparator, floatSeparator, A_FloatSeparator)
GRID_STYLE_ACCESS(QChar, TypeFloatSepChar, floatSepChar, A_FloatSepChar)
GRID_STYLE_ACCESS(QChar, TypeFloatDecimalChar, floatDecimalChar, A_FloatDecimalChar)
GRID_STYLE_ACCESS(QChar, TypeFloatCurrencyChar, floatCurrencyChar, A_FloatCurrencyChar)
GRID_STYLE_ACCESS(bool, TypeDateCentury, dateCentury, A_DateCentury)
GRID_STYLE_ACCESS(int, TypeDateFormat, dateFormat, A_DateFormat)
GRID_STYLE_ACCESS(QChar, TypeDateSeparator, dateSeparator, A_DateSeparator)
GRID_STYLE_ACCESS(int, TypeTime24Hour, timeFormat, A_TimeFormat)
GRID_STYLE_ACCESS(QChar, TypeTimeSeparator, timeSeparator, A_TimeSeparator)
GRID_STYLE_ACCESS(long, TypeButtonColor, buttonColor, A_ButtonColor)
GRID_STYLE_ACCESS(long, TypeButtonTextColor, buttonTextColor, A_ButtonTextColor)
GRID_STYLE_ACCESS(bool, TypeComboBoxEditable, comboEditable, A_ComboEditable)
GRID_STYLE_ACCESS(bool, TypeCheckCenter, checkCenter, A_CheckCenter)
GRID_STYLE_ACCESS(bool, TypeTextWordWrap, wordWrap, A_WordWrap)
GRID_STYLE_ACCESS(bool, TypeTextShadow, shadow, A_Shadow)
GRID_STYLE_ACCESS(bool, Lock, lock, A_Lock)
GRID_STYLE_ACCESS(long, ForeColor, foreColor, A_ForeColor)
GRID_STYLE_ACCESS(long, BackColor, backColor, A_BackColor)
GRID_STYLE_ACCESS(bool, FontBold, fontBold, A_FontBold)
GRID_STYLE_ACCESS(double, FontSize, fontSize, A_FontSize)

#undef GRID_STYLE_ACCESS

#define GRID_STYLE_ACCESS_TEXT(Name, field, attr)                                                                      \
    QString GridModel::Name(int col, int row) const {                                                                  \
        return resolve(col, row, attr).field;                                                                          \
    }                                                                                                                  \
    void GridModel::Set##Name(const GridBlock &block, const QString &v) {                                              \
        applyStyle(block, attr, [&](Style &s) { s.field = v; });                                                       \
    }

GRID_STYLE_ACCESS_TEXT(TypeDateMax, dateMax, A_DateMax)
GRID_STYLE_ACCESS_TEXT(TypeDateMin, dateMin, A_DateMin)
GRID_STYLE_ACCESS_TEXT(TypeButtonText, buttonText, A_ButtonText)
GRID_STYLE_ACCESS_TEXT(TypeComboBoxList, comboList, A_ComboList)
GRID_STYLE_ACCESS_TEXT(TypeCheckText, checkText, A_CheckText)
GRID_STYLE_ACCESS_TEXT(CellNote, note, A_Note)
GRID_STYLE_ACCESS_TEXT(FontName, fontName, A_FontName)

#undef GRID_STYLE_ACCESS_TEXT

int GridModel::CellType(int col, int row) const {
    return resolve(col, row, A_CellType).cellType;
}

void GridModel::SetCellType(const GridBlock &block, int type) {
    applyStyle(block, A_CellType, [&](Style &s) { s.cellType = type; });
}

int GridModel::TypeCheckPicture(int col, int row, bool ticked) const {
    // The two pictures are separate attributes, so each can be inherited from a different level.
    return ticked ? resolve(col, row, A_CheckPicOn).checkPicOn : resolve(col, row, A_CheckPicOff).checkPicOff;
}

void GridModel::SetTypeCheckPicture(const GridBlock &block, bool ticked, int pictureId) {
    if (ticked)
        applyStyle(block, A_CheckPicOn, [&](Style &s) { s.checkPicOn = pictureId; });
    else
        applyStyle(block, A_CheckPicOff, [&](Style &s) { s.checkPicOff = pictureId; });
}

// Draws with the current CellBorderType, CellBorderStyle and CellBorderColor, which therefore have
// to be set before the call.
void GridModel::ApplyCellBorder(const GridBlock &block) {
    GridBlock b = block;
    if (!normalise(b))
        return;
    const int type = CellBorderType;
    const int style = CellBorderStyle;
    const long color = CellBorderColor;
    auto put = [&](int c1, int r1, int c2, int r2, int sides) {
        if (c1 > c2 || r1 > r2)
            return;
        for (int r = r1; r <= r2; ++r) {
            for (int c = c1; c <= c2; ++c) {
                // The sides are merged with those each cell already shows, so this part must go
                // cell by cell. A style of none takes the given sides away and leaves the others.
                const int now = BorderType(c, r);
                const int next = style == kBorderStyleNone ? (now & ~sides) : (now | sides);
                applyStyle(GridBlock(c, r), A_BorderType, [&](Style &s) { s.borderType = next; });
            }
        }
        // Style and colour exist once per cell, not per side, so the latest call also changes the
        // look of sides set earlier.
        applyStyle(GridBlock(c1, r1, c2, r2), A_BorderStyle, [&](Style &s) { s.borderStyle = style; });
        applyStyle(GridBlock(c1, r1, c2, r2), A_BorderColor, [&](Style &s) { s.borderColor = color; });
    };
    const int cellSides = type & (kBorderLeft | kBorderRight | kBorderTop | kBorderBottom);
    if (cellSides)
        put(b.col, b.row, b.col2, b.row2, cellSides);
    // The outline is four strips along the edges. For columns 2 to 4 and rows 5 to 6, left goes to
    // column 2, right to column 4, top to row 5 and bottom to row 6. Corner cells are visited
    // twice and collect both sides; a block of one cell gets all four.
    if (type & kBorderOutline) {
        put(b.col, b.row, b.col, b.row2, kBorderLeft);
        put(b.col2, b.row, b.col2, b.row2, kBorderRight);
        put(b.col, b.row, b.col2, b.row, kBorderTop);
        put(b.col, b.row2, b.col2, b.row2, kBorderBottom);
    }
}

int GridModel::BorderType(int col, int row) const {
    return resolve(col, row, A_BorderType).borderType;
}
int GridModel::BorderStyle(int col, int row) const {
    return resolve(col, row, A_BorderStyle).borderStyle;
}
long GridModel::BorderColor(int col, int row) const {
    return resolve(col, row, A_BorderColor).borderColor;
}

// The id is the position in the list, so taking a picture out would shift the ids after it that
// styles refer to.
int GridModel::AddPicture(const QImage &image) {
    m_pictures.push_back(image);
    return int(m_pictures.size()) - 1;
}

QImage GridModel::Picture(int id) const {
    // An unknown id gives a null image, so callers need not check it first.
    if (id < 0 || id >= int(m_pictures.size()))
        return QImage();
    return m_pictures[size_t(id)];
}

QStringList GridModel::ComboItems(int col, int row) const {
    const QString list = TypeComboBoxList(col, row);
    // Splitting an empty text would give one empty item instead of none.
    if (list.isEmpty())
        return {};
    return list.split(u'\t');
}

int GridModel::ComboSelIndex(int col, int row) const {
    const QString &text = storedText(col, row);
    // An empty cell has no selection, even if the list contains an empty item. Otherwise the first
    // item equal to the text counts, and -1 means the text is not in the list.
    if (text.isEmpty())
        return -1;
    return int(ComboItems(col, row).indexOf(text));
}

// The selection is kept as the item's text, not as a number. An index outside the list empties the
// cell.
void GridModel::SetComboSelIndex(const GridBlock &block, int index) {
    GridBlock b = block;
    if (!normalise(b))
        return;
    for (int r = b.row; r <= b.row2; ++r) {
        for (int c = b.col; c <= b.col2; ++c) {
            // Looked up for each cell, as lists can differ within the block and the same index may
            // mean another text.
            const QStringList items = ComboItems(c, r);
            storeText(c, r, (index >= 0 && index < items.size()) ? QString(items.at(index)) : QString());
        }
    }
    touch(b.col, b.row, b.col2, b.row2);
}

} // namespace doza

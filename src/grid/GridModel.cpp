#include "grid/GridModel.h"

#include <QClipboard>
#include <QCollator>
#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <optional>

#include "platform/db/JetSql.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"

namespace doza {

// ---------------------------------------------------------------------------------------------------------
// Colours

QColor GridColor(long vbColor) {
    const unsigned long v = static_cast<unsigned long>(vbColor) & 0xFFFFFFFFul;
    if (!(v & 0x80000000ul))
        return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
    const bool app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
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

// ---------------------------------------------------------------------------------------------------------
// Settings of a cell, a row, a column or the sheet. Only the attributes in the mask are set; the others
// keep their defaults so that equal settings compare equal and share one entry of the table.

enum GridModel::Attr : int {
    A_CellType,
    A_HAlign,
    A_VAlign,
    A_MaxEditLen,
    A_CharSet,
    A_CharCase,
    A_MultiLine,
    A_Password,
    A_FloatMax,
    A_FloatMin,
    A_FloatPlaces,
    A_FloatMoney,
    A_FloatSeparator,
    A_FloatSepChar,
    A_FloatDecimalChar,
    A_FloatCurrencyChar,
    A_DateCentury,
    A_DateFormat,
    A_DateMax,
    A_DateMin,
    A_DateSeparator,
    A_TimeFormat,
    A_TimeSeparator,
    A_ButtonText,
    A_ButtonColor,
    A_ButtonTextColor,
    A_ComboList,
    A_ComboEditable,
    A_CheckCenter,
    A_CheckText,
    A_CheckPicOff,
    A_CheckPicOn,
    A_WordWrap,
    A_Shadow,
    A_Lock,
    A_ForeColor,
    A_BackColor,
    A_FontBold,
    A_BorderType,
    A_BorderStyle,
    A_BorderColor,
    A_Note,
    A_Count
};

struct GridModel::Style {
    quint64 mask = 0;
    int cellType = kCellTypeEdit;
    int hAlign = 0;
    int vAlign = 2;
    int maxEditLen = 60;
    int charSet = 0;
    int charCase = 1;
    bool multiLine = false;
    bool password = false;
    double floatMax = 9999999999.99;
    double floatMin = -9999999999.99;
    int floatPlaces = 2;
    bool floatMoney = false;
    bool floatSeparator = false;
    QChar floatSepChar = u',';
    QChar floatDecimalChar = u'.';
    QChar floatCurrencyChar = u'\\';
    bool dateCentury = true;
    int dateFormat = 3;
    QString dateMax = QStringLiteral("20871231");
    QString dateMin = QStringLiteral("18120729");
    QChar dateSeparator = u'/';
    int timeFormat = 1;
    QChar timeSeparator = u':';
    QString buttonText;
    long buttonColor = kColorButtonFace;
    long buttonTextColor = kColorButtonText;
    QString comboList;
    bool comboEditable = false;
    bool checkCenter = false;
    QString checkText;
    int checkPicOff = -1;
    int checkPicOn = -1;
    bool wordWrap = false;
    bool shadow = false;
    bool lock = false;
    long foreColor = kColorWindowText;
    long backColor = kColorWindow;
    bool fontBold = false;
    int borderType = 0;
    int borderStyle = 0;
    long borderColor = 0;
    QString note;

    bool has(Attr a) const { return mask & (quint64(1) << a); }
    bool operator==(const Style &o) const = default;
};

namespace {

const GridModel::Style &defaultStyle();

} // namespace

// Copies one attribute from src to dst (the mask is left to the caller).
static void copyAttr(GridModel::Style &d, const GridModel::Style &s, int a) {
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
    default:
        break;
    }
}
static_assert(GridModel::Attr::A_Note == 41 && GridModel::Attr::A_Count == 42);

size_t qHash(const GridModel::Style &s, size_t seed = 0) {
    return qHashMulti(seed, s.mask, s.cellType, s.hAlign, s.maxEditLen, s.charSet, s.floatPlaces, s.buttonText,
                      s.comboList, s.checkText, s.lock, qint64(s.foreColor), qint64(s.backColor), s.fontBold, s.note,
                      s.floatMax, s.floatMin);
}

namespace {

const GridModel::Style &defaultStyle() {
    static const GridModel::Style style;
    return style;
}

} // namespace

// Interned settings: id 0 is the empty set.
class GridModel::StyleTable {
public:
    StyleTable() { m_styles.push_back(Style()); }

    const Style &at(quint32 id) const { return m_styles[id]; }

    quint32 intern(const Style &s) {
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

    quint32 without(quint32 id, Attr a) {
        const Style &s = m_styles[id];
        if (!s.has(a))
            return id;
        Style n = s;
        copyAttr(n, defaultStyle(), a);
        n.mask &= ~(quint64(1) << a);
        return intern(n);
    }

    // The style with attribute a taken from src.
    quint32 withAttr(quint32 id, Attr a, const Style &src) {
        Style n = m_styles[id];
        copyAttr(n, src, a);
        n.mask |= quint64(1) << a;
        return intern(n);
    }

private:
    std::vector<Style> m_styles;
    QHash<Style, quint32> m_index;
};

// ---------------------------------------------------------------------------------------------------------

namespace {

void setSeq(std::vector<std::pair<int, quint32>> &v, int attr, quint32 seq) {
    for (auto &p : v)
        if (p.first == attr) {
            p.second = seq;
            return;
        }
    v.emplace_back(attr, seq);
}

quint32 seqOf(const std::vector<std::pair<int, quint32>> &v, int attr) {
    for (const auto &p : v)
        if (p.first == attr)
            return p.second;
    return 0;
}

const QString &emptyText() {
    static const QString s;
    return s;
}

QString letters(int n) {
    QString s;
    while (n > 0) {
        --n;
        s.prepend(QChar(u'A' + n % 26));
        n /= 26;
    }
    return s;
}

bool truthy(const QString &text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return Val(t) != 0;
}

// Whether the text is a number as it is kept: optional minus, digits without a leading zero, at most
// `places` decimals without a trailing zero, 15 digits at most, not "-0".
bool isPlainNumber(const QString &t, int places) {
    const qsizetype n = t.size();
    qsizetype i = (n > 0 && t.at(0) == u'-') ? 1 : 0;
    const qsizetype start = i;
    while (i < n && t.at(i) >= u'0' && t.at(i) <= u'9')
        ++i;
    const qsizetype intLen = i - start;
    if (intLen == 0 || (intLen > 1 && t.at(start) == u'0') || intLen > 15)
        return false;
    if (i == n)
        return !(start == 1 && intLen == 1 && t.at(1) == u'0');
    if (t.at(i) != u'.')
        return false;
    const qsizetype fracStart = ++i;
    while (i < n && t.at(i) >= u'0' && t.at(i) <= u'9')
        ++i;
    const qsizetype fracLen = i - fracStart;
    if (i != n || fracLen == 0 || fracLen > places || t.at(n - 1) == u'0' || intLen + fracLen > 15)
        return false;
    return !(start == 1 && intLen == 1 && t.at(1) == u'0' && fracLen == 0);
}

// Excel-style quoting of one clipboard cell.
QString quoteClipCell(const QString &text) {
    if (!text.contains(u'\t') && !text.contains(u'\n') && !text.contains(u'\r') && !text.startsWith(u'"'))
        return text;
    QString q = text;
    q.replace(QLatin1String("\""), QLatin1String("\"\""));
    return u'"' + q + u'"';
}

std::vector<QStringList> parseClipText(const QString &text) {
    std::vector<QStringList> rows;
    QStringList row;
    QString cell;
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool cellStarted = false;
    while (i < n) {
        const QChar ch = text.at(i);
        if (!cellStarted && ch == u'"') {
            // Quoted cell: up to the closing quote, doubled quotes standing for one.
            qsizetype j = i + 1;
            QString q;
            bool closed = false;
            while (j < n) {
                if (text.at(j) == u'"') {
                    if (j + 1 < n && text.at(j + 1) == u'"') {
                        q += u'"';
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                q += text.at(j++);
            }
            if (closed && (j >= n || text.at(j) == u'\t' || text.at(j) == u'\r' || text.at(j) == u'\n')) {
                cell = q;
                i = j;
                cellStarted = true;
                continue;
            }
            // Not a well-formed quoted cell: take the quote literally.
        }
        if (ch == u'\t') {
            row << cell;
            cell.clear();
            cellStarted = false;
            ++i;
        } else if (ch == u'\r' || ch == u'\n') {
            row << cell;
            rows.push_back(row);
            row.clear();
            cell.clear();
            cellStarted = false;
            if (ch == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            ++i;
        } else {
            cell += ch;
            cellStarted = true;
            ++i;
        }
    }
    if (cellStarted || !row.isEmpty()) {
        row << cell;
        rows.push_back(row);
    }
    return rows;
}

// Sort key of one cell.
struct SortCell {
    bool empty = true;
    bool number = false;
    double value = 0;
    QByteArray bytes;
    std::optional<QCollatorSortKey> collated;
};

int compareSortCell(const SortCell &a, const SortCell &b) {
    if (a.empty || b.empty)
        return a.empty == b.empty ? 0 : (a.empty ? -1 : 1);
    if (a.number != b.number)
        return a.number ? -1 : 1;
    if (a.number)
        return a.value < b.value ? -1 : (a.value > b.value ? 1 : 0);
    if (a.collated && b.collated) {
        const int c = a.collated->compare(*b.collated);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    const int c =
        std::memcmp(a.bytes.constData(), b.bytes.constData(), size_t(std::min(a.bytes.size(), b.bytes.size())));
    if (c != 0)
        return c < 0 ? -1 : 1;
    return a.bytes.size() < b.bytes.size() ? -1 : (a.bytes.size() > b.bytes.size() ? 1 : 0);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------

GridModel::GridModel(QObject *parent) : QAbstractTableModel(parent), m_styles(new StyleTable) {
    m_rows.resize(1);
    m_cols.resize(1);
    m_rows[0].height = m_defaultRowHeight;
    m_cols[0].width = 4.0;
}

GridModel::~GridModel() {
    delete m_styles;
}

GridBlock GridModel::PointerBlock() const {
    if (BlockMode)
        return GridBlock(Col, Row, Col2, Row2);
    return GridBlock(Col, Row);
}

// ---- Style lookup

quint32 GridModel::cellStyleId(const RowData &row, int col) const {
    const auto &v = row.cellStyles;
    if (v.empty())
        return 0;
    auto it = std::lower_bound(v.begin(), v.end(), col, [](const auto &p, int c) { return p.first < c; });
    return (it != v.end() && it->first == col) ? it->second : 0;
}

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

void GridModel::forgetRow(const RowData &row) {
    for (const auto &p : row.cellStyles)
        if (size_t(p.first) < m_cols.size())
            --m_cols[size_t(p.first)].styledCells;
}

template <class Pred> void GridModel::eraseCellStyles(RowData &row, Pred pred) {
    for (const auto &p : row.cellStyles)
        if (pred(p) && size_t(p.first) < m_cols.size())
            --m_cols[size_t(p.first)].styledCells;
    std::erase_if(row.cellStyles, pred);
}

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

const GridModel::Style &GridModel::resolve(int col, int row, Attr a) const {
    const Style &sheet = m_styles->at(m_sheetStyle);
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
    for (int a = 0; a < A_Count; ++a) {
        const Style &src = resolve(col, row, Attr(a));
        if (src.has(Attr(a))) {
            copyAttr(s, src, a);
            s.mask |= quint64(1) << a;
        }
    }
    return s;
}

template <class Fn> void GridModel::applyStyle(const GridBlock &block, Attr attr, Fn &&modify) {
    Style value;
    modify(value); // the new value of the attribute, whatever it is applied to
    const quint32 seq = ++m_seq;
    const bool allCols = block.col == kGridAll || block.col2 == kGridAll;
    const bool allRows = block.row == kGridAll || block.row2 == kGridAll;
    // The few styles a block holds, each changed once.
    quint32 memoFrom[8], memoTo[8];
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
        m_sheetStyle = m_styles->withAttr(m_sheetStyle, attr, value);
        for (int r = 1; r <= maxRow; ++r) {
            RowData &rd = m_rows[r];
            rd.style = m_styles->without(rd.style, attr);
            for (auto &p : rd.cellStyles)
                if (p.first >= 1)
                    p.second = m_styles->without(p.second, attr);
            eraseCellStyles(rd, [](const auto &p) { return p.second == 0; });
        }
        for (int c = 1; c <= maxCol; ++c)
            m_cols[c].style = m_styles->without(m_cols[c].style, attr);
        touchAll();
        return;
    }
    if (allCols) {
        int r1 = std::max(0, std::min(block.row, block.row2));
        int r2 = std::min(maxRow, std::max(block.row, block.row2));
        for (int r = r1; r <= r2; ++r) {
            RowData &rd = m_rows[r];
            rd.style = with(rd.style);
            setSeq(rd.attrSeq, attr, seq);
            for (auto &p : rd.cellStyles)
                if (p.first >= 1)
                    p.second = m_styles->without(p.second, attr);
            eraseCellStyles(rd, [](const auto &p) { return p.second == 0; });
        }
        if (r1 <= r2)
            touch(1, r1, maxCol, r2);
        return;
    }
    if (allRows) {
        int c1 = std::max(0, std::min(block.col, block.col2));
        int c2 = std::min(maxCol, std::max(block.col, block.col2));
        for (int c = c1; c <= c2; ++c) {
            m_cols[c].style = with(m_cols[c].style);
            setSeq(m_cols[c].attrSeq, attr, seq);
            if (m_cols[c].styledCells == 0)
                continue;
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
    int c1 = std::max(0, std::min(block.col, block.col2));
    int c2 = std::min(maxCol, std::max(block.col, block.col2));
    int r1 = std::max(0, std::min(block.row, block.row2));
    int r2 = std::min(maxRow, std::max(block.row, block.row2));
    if (block.col < 0 || block.row < 0 || c1 > c2 || r1 > r2)
        return;
    for (int r = r1; r <= r2; ++r) {
        RowData &rd = m_rows[r];
        for (int c = c1; c <= c2; ++c)
            setCellStyleId(rd, c, with(cellStyleId(rd, c)));
    }
    touch(c1, r1, c2, r2);
}

#define GRID_STYLE_ACCESS(Type, Name, field, attr)                                                                     \
    Type GridModel::Name(int col, int row) const {                                                                     \
        return resolve(col, row, attr).field;                                                                          \
    }                                                                                                                  \
    void GridModel::Set##Name(const GridBlock &block, Type v) {                                                        \
        applyStyle(block, attr, [&](Style &s) { s.field = v; });                                                       \
    }

GRID_STYLE_ACCESS(int, TypeHAlign, hAlign, A_HAlign)
GRID_STYLE_ACCESS(int, TypeVAlign, vAlign, A_VAlign)
GRID_STYLE_ACCESS(int, TypeMaxEditLen, maxEditLen, A_MaxEditLen)
GRID_STYLE_ACCESS(int, TypeEditCharSet, charSet, A_CharSet)
GRID_STYLE_ACCESS(int, TypeEditCharCase, charCase, A_CharCase)
GRID_STYLE_ACCESS(bool, TypeEditMultiLine, multiLine, A_MultiLine)
GRID_STYLE_ACCESS(bool, TypeEditPassword, password, A_Password)
GRID_STYLE_ACCESS(double, TypeFloatMax, floatMax, A_FloatMax)
GRID_STYLE_ACCESS(double, TypeFloatMin, floatMin, A_FloatMin)
GRID_STYLE_ACCESS(int, TypeFloatDecimalPlaces, floatPlaces, A_FloatPlaces)
GRID_STYLE_ACCESS(bool, TypeFloatMoney, floatMoney, A_FloatMoney)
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

#undef GRID_STYLE_ACCESS_TEXT

int GridModel::CellType(int col, int row) const {
    return resolve(col, row, A_CellType).cellType;
}

void GridModel::SetCellType(const GridBlock &block, int type) {
    applyStyle(block, A_CellType, [&](Style &s) { s.cellType = type; });
}

int GridModel::TypeCheckPicture(int col, int row, bool ticked) const {
    return ticked ? resolve(col, row, A_CheckPicOn).checkPicOn : resolve(col, row, A_CheckPicOff).checkPicOff;
}

void GridModel::SetTypeCheckPicture(const GridBlock &block, bool ticked, int pictureId) {
    if (ticked)
        applyStyle(block, A_CheckPicOn, [&](Style &s) { s.checkPicOn = pictureId; });
    else
        applyStyle(block, A_CheckPicOff, [&](Style &s) { s.checkPicOff = pictureId; });
}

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
                const int now = BorderType(c, r);
                const int next = style == kBorderStyleNone ? (now & ~sides) : (now | sides);
                applyStyle(GridBlock(c, r), A_BorderType, [&](Style &s) { s.borderType = next; });
            }
        }
        applyStyle(GridBlock(c1, r1, c2, r2), A_BorderStyle, [&](Style &s) { s.borderStyle = style; });
        applyStyle(GridBlock(c1, r1, c2, r2), A_BorderColor, [&](Style &s) { s.borderColor = color; });
    };
    const int cellSides = type & (kBorderLeft | kBorderRight | kBorderTop | kBorderBottom);
    if (cellSides)
        put(b.col, b.row, b.col2, b.row2, cellSides);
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

int GridModel::AddPicture(const QImage &image) {
    m_pictures.push_back(image);
    return int(m_pictures.size()) - 1;
}

QImage GridModel::Picture(int id) const {
    if (id < 0 || id >= int(m_pictures.size()))
        return QImage();
    return m_pictures[size_t(id)];
}

QStringList GridModel::ComboItems(int col, int row) const {
    const QString list = TypeComboBoxList(col, row);
    if (list.isEmpty())
        return {};
    return list.split(u'\t');
}

int GridModel::ComboSelIndex(int col, int row) const {
    const QString &text = storedText(col, row);
    if (text.isEmpty())
        return -1;
    return int(ComboItems(col, row).indexOf(text));
}

void GridModel::SetComboSelIndex(const GridBlock &block, int index) {
    GridBlock b = block;
    if (!normalise(b))
        return;
    for (int r = b.row; r <= b.row2; ++r) {
        for (int c = b.col; c <= b.col2; ++c) {
            const QStringList items = ComboItems(c, r);
            storeText(c, r, (index >= 0 && index < items.size()) ? QString(items.at(index)) : QString());
        }
    }
    touch(b.col, b.row, b.col2, b.row2);
}

// ---- Values

bool GridModel::normalise(GridBlock &b) const {
    if (b.col == kGridAll || b.col2 == kGridAll) {
        b.col = 1;
        b.col2 = MaxCols();
    }
    if (b.row == kGridAll || b.row2 == kGridAll) {
        b.row = 1;
        b.row2 = MaxRows();
    }
    if (b.col > b.col2)
        std::swap(b.col, b.col2);
    if (b.row > b.row2)
        std::swap(b.row, b.row2);
    if (b.col < 0 || b.row < 0)
        return false;
    b.col2 = std::min(b.col2, MaxCols());
    b.row2 = std::min(b.row2, MaxRows());
    return b.col <= b.col2 && b.row <= b.row2;
}

const QString &GridModel::storedText(int col, int row) const {
    if (!validRow(row) || !validCol(col))
        return emptyText();
    const auto &v = m_rows[row].values;
    return size_t(col) < v.size() ? v[size_t(col)] : emptyText();
}

void GridModel::storeText(int col, int row, QString &&text) {
    auto &v = m_rows[row].values;
    if (size_t(col) >= v.size()) {
        if (text.isEmpty())
            return;
        v.resize(size_t(col) + 1);
    }
    v[size_t(col)] = std::move(text);
}

QString GridModel::normaliseText(int col, int row, const QString &text) const {
    const int type = CellType(col, row);
    if (type == kCellTypeCheckBox) {
        if (text.isEmpty() || text == QLatin1String("1") || text == QLatin1String("0"))
            return text;
        return truthy(text) ? QStringLiteral("1") : QStringLiteral("0");
    }
    if (!IsNumericCellType(type) || row == 0 || col == 0)
        return text;
    if (text.isEmpty())
        return text;
    if (isPlainNumber(text, type == kCellTypeInteger ? 0 : TypeFloatDecimalPlaces(col, row)))
        return text; // already as it is kept: nothing to round
    const Style &st = resolve(col, row, A_FloatSepChar);
    QString t;
    t.reserve(text.size());
    const QChar sep = st.floatSepChar;
    const QChar dec = TypeFloatDecimalChar(col, row);
    for (QChar ch : text) {
        if (ch == sep || ch == u',' || ch == u' ' || ch == u'\\' || ch == QChar(0xA5) || ch == QChar(0xFFE5) ||
            ch == u'%')
            continue;
        t += (ch == dec) ? u'.' : ch;
    }
    bool ok = false;
    double v = t.toDouble(&ok);
    if (!ok)
        return QString();
    const int places = (type == kCellTypeInteger) ? 0 : std::clamp(TypeFloatDecimalPlaces(col, row), 0, 14);
    const QString rounded =
        VbFormat(v, places > 0 ? QStringLiteral("0.") + QString(places, u'0') : QStringLiteral("0"));
    double d = rounded.toDouble();
    if (d == 0)
        d = 0; // no "-0"
    return CStr(d);
}

QString GridModel::GetText(int col, int row) const {
    return storedText(col, row);
}

void GridModel::SetText(const GridBlock &block, const QString &text) {
    if (block.col >= 0 && block.row >= 0 && block.col2 == block.col && block.row2 == block.row) {
        if (!validCol(block.col) || !validRow(block.row))
            return;
        storeText(block.col, block.row, normaliseText(block.col, block.row, text));
        touch(block.col, block.row, block.col, block.row);
        return;
    }
    GridBlock b = block;
    if (!normalise(b))
        return;
    for (int r = b.row; r <= b.row2; ++r)
        for (int c = b.col; c <= b.col2; ++c)
            storeText(c, r, normaliseText(c, r, text));
    touch(b.col, b.row, b.col2, b.row2);
}

QString GridModel::DisplayText(int col, int row) const {
    const QString &text = storedText(col, row);
    if (row == 0 || col == 0)
        return text;
    const int type = CellType(col, row);
    switch (type) {
    case kCellTypeCheckBox:
        return TypeCheckText(col, row);
    case kCellTypeButton:
        return TypeButtonText(col, row);
    case kCellTypeEdit:
        return TypeEditPassword(col, row) ? QString(text.size(), u'*') : text;
    default:
        break;
    }
    if (!IsNumericCellType(type) || text.isEmpty())
        return text;
    const double v = text.toDouble();
    const int places = (type == kCellTypeInteger) ? 0 : std::clamp(TypeFloatDecimalPlaces(col, row), 0, 14);
    const bool sep = TypeFloatSeparator(col, row);
    QString pattern = sep ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (places > 0)
        pattern += QStringLiteral(".") + QString(places, u'0');
    QString s = VbFormat(v, pattern);
    const QChar sepChar = TypeFloatSepChar(col, row);
    const QChar decChar = TypeFloatDecimalChar(col, row);
    if (sepChar != u',' || decChar != u'.') {
        for (QChar &ch : s) {
            if (ch == u',')
                ch = sepChar;
            else if (ch == u'.')
                ch = decChar;
        }
    }
    if ((type == kCellTypeFloat && TypeFloatMoney(col, row)) || type == kCellTypeCurrency) {
        QChar cur = TypeFloatCurrencyChar(col, row);
        if (cur == u'\\')
            cur = QChar(0xA5); // the yen sign of the Japanese code page
        if (s.startsWith(u'-'))
            s.insert(1, cur);
        else
            s.prepend(cur);
    }
    if (type == kCellTypePercent)
        s += u'%';
    return s;
}

void GridModel::ClearText(const GridBlock &block) {
    GridBlock b = block;
    if (!normalise(b))
        return;
    for (int r = b.row; r <= b.row2; ++r) {
        auto &v = m_rows[r].values;
        for (int c = b.col; c <= b.col2 && size_t(c) < v.size(); ++c)
            v[size_t(c)].clear();
    }
    touch(b.col, b.row, b.col2, b.row2);
}

void GridModel::Clear(const GridBlock &block) {
    GridBlock b = block;
    if (!normalise(b))
        return;
    ClearText(b);
    for (int r = b.row; r <= b.row2; ++r)
        eraseCellStyles(m_rows[r], [&](const auto &p) { return p.first >= b.col && p.first <= b.col2; });
    touch(b.col, b.row, b.col2, b.row2);
}

// ---- Size

void GridModel::SetMaxRows(int count) {
    count = std::max(0, count);
    const int old = MaxRows();
    if (count == old)
        return;
    flushTouched();
    const bool sig = signalling();
    if (count > old) {
        if (sig)
            beginInsertRows(QModelIndex(), old, count - 1);
        m_rows.resize(size_t(count) + 1);
        if (sig)
            endInsertRows();
    } else {
        if (sig)
            beginRemoveRows(QModelIndex(), count, old - 1);
        for (int r = count + 1; r <= old; ++r)
            forgetRow(m_rows[size_t(r)]);
        m_rows.resize(size_t(count) + 1);
        std::erase_if(m_spans, [&](const GridSpan &s) { return s.row > count; });
        if (sig)
            endRemoveRows();
        if (m_activeRow > count && count > 0)
            m_activeRow = count;
    }
}

void GridModel::SetMaxCols(int count) {
    count = std::max(0, count);
    const int old = MaxCols();
    if (count == old)
        return;
    flushTouched();
    const bool sig = signalling();
    if (count > old) {
        if (sig)
            beginInsertColumns(QModelIndex(), old, count - 1);
        m_cols.resize(size_t(count) + 1);
        if (sig)
            endInsertColumns();
    } else {
        if (sig)
            beginRemoveColumns(QModelIndex(), count, old - 1);
        for (RowData &rd : m_rows) {
            if (rd.values.size() > size_t(count) + 1)
                rd.values.resize(size_t(count) + 1);
            eraseCellStyles(rd, [&](const auto &p) { return p.first > count; });
        }
        m_cols.resize(size_t(count) + 1);
        std::erase_if(m_spans, [&](const GridSpan &s) { return s.col > count; });
        if (sig)
            endRemoveColumns();
        if (m_activeCol > count && count > 0)
            m_activeCol = count;
    }
}

int GridModel::DataRowCnt() const {
    for (int r = MaxRows(); r >= 1; --r) {
        for (const QString &v : m_rows[r].values)
            if (!v.isEmpty())
                return r;
    }
    return 0;
}

int GridModel::DataColCnt() const {
    int last = 0;
    for (int r = 1; r <= MaxRows(); ++r) {
        const auto &v = m_rows[r].values;
        for (int c = int(v.size()) - 1; c > last; --c) {
            if (!v[size_t(c)].isEmpty()) {
                last = c;
                break;
            }
        }
    }
    return last;
}

// ---- Rows and columns

void GridModel::InsertRows(int row, int count) {
    const int max = MaxRows();
    if (row < 1 || row > max || count < 1)
        return;
    count = std::min(count, max - row + 1);
    flushTouched();
    const bool sig = signalling();
    if (sig)
        beginRemoveRows(QModelIndex(), max - count, max - 1);
    for (int r = max - count + 1; r <= max; ++r)
        forgetRow(m_rows[size_t(r)]);
    m_rows.erase(m_rows.end() - count, m_rows.end());
    if (sig) {
        endRemoveRows();
        beginInsertRows(QModelIndex(), row - 1, row + count - 2);
    }
    m_rows.insert(m_rows.begin() + row, size_t(count), RowData());
    for (GridSpan &s : m_spans)
        if (s.row >= row)
            s.row += count;
    std::erase_if(m_spans, [&](const GridSpan &s) { return s.row > max; });
    if (sig)
        endInsertRows();
}

void GridModel::DeleteRows(int row, int count) {
    const int max = MaxRows();
    if (row < 1 || row > max || count < 1)
        return;
    count = std::min(count, max - row + 1);
    flushTouched();
    const bool sig = signalling();
    if (sig)
        beginRemoveRows(QModelIndex(), row - 1, row + count - 2);
    for (int r = row; r < row + count; ++r)
        forgetRow(m_rows[size_t(r)]);
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    std::erase_if(m_spans, [&](const GridSpan &s) { return s.row >= row && s.row < row + count; });
    for (GridSpan &s : m_spans)
        if (s.row >= row + count)
            s.row -= count;
    if (sig) {
        endRemoveRows();
        beginInsertRows(QModelIndex(), max - count, max - 1);
    }
    m_rows.resize(size_t(max) + 1);
    if (sig)
        endInsertRows();
}

void GridModel::InsertCols(int col, int count) {
    const int max = MaxCols();
    if (col < 1 || col > max || count < 1)
        return;
    count = std::min(count, max - col + 1);
    flushTouched();
    const bool sig = signalling();
    if (sig)
        beginRemoveColumns(QModelIndex(), max - count, max - 1);
    for (RowData &rd : m_rows) {
        if (rd.values.size() > size_t(max - count + 1))
            rd.values.resize(size_t(max - count + 1));
        eraseCellStyles(rd, [&](const auto &p) { return p.first > max - count; });
    }
    m_cols.erase(m_cols.end() - count, m_cols.end());
    if (sig) {
        endRemoveColumns();
        beginInsertColumns(QModelIndex(), col - 1, col + count - 2);
    }
    m_cols.insert(m_cols.begin() + col, size_t(count), ColData());
    for (RowData &rd : m_rows) {
        if (rd.values.size() > size_t(col))
            rd.values.insert(rd.values.begin() + col, size_t(count), QString());
        for (auto &p : rd.cellStyles)
            if (p.first >= col)
                p.first += count;
    }
    for (GridSpan &s : m_spans)
        if (s.col >= col)
            s.col += count;
    std::erase_if(m_spans, [&](const GridSpan &s) { return s.col > max; });
    if (sig)
        endInsertColumns();
}

void GridModel::DeleteCols(int col, int count) {
    const int max = MaxCols();
    if (col < 1 || col > max || count < 1)
        return;
    count = std::min(count, max - col + 1);
    flushTouched();
    const bool sig = signalling();
    if (sig)
        beginRemoveColumns(QModelIndex(), col - 1, col + count - 2);
    for (RowData &rd : m_rows) {
        if (rd.values.size() > size_t(col)) {
            const size_t end = std::min(rd.values.size(), size_t(col + count));
            rd.values.erase(rd.values.begin() + col, rd.values.begin() + qsizetype(end));
        }
        eraseCellStyles(rd, [&](const auto &p) { return p.first >= col && p.first < col + count; });
        for (auto &p : rd.cellStyles)
            if (p.first >= col + count)
                p.first -= count;
    }
    m_cols.erase(m_cols.begin() + col, m_cols.begin() + col + count);
    std::erase_if(m_spans, [&](const GridSpan &s) { return s.col >= col && s.col < col + count; });
    for (GridSpan &s : m_spans)
        if (s.col >= col + count)
            s.col -= count;
    if (sig) {
        endRemoveColumns();
        beginInsertColumns(QModelIndex(), max - count, max - 1);
    }
    m_cols.resize(size_t(max) + 1);
    if (sig)
        endInsertColumns();
}

// ---- Hidden parts and sizes

bool GridModel::ColHidden(int col) const {
    return validCol(col) && m_cols[size_t(col)].hidden;
}

void GridModel::SetColHidden(int col, bool hidden) {
    if (col == kGridAll) {
        for (int c = 1; c <= MaxCols(); ++c)
            m_cols[size_t(c)].hidden = hidden;
    } else if (validCol(col)) {
        if (m_cols[size_t(col)].hidden == hidden)
            return;
        m_cols[size_t(col)].hidden = hidden;
    } else {
        return;
    }
    if (signalling())
        Q_EMIT columnHiddenChanged(col);
}

bool GridModel::RowHidden(int row) const {
    return validRow(row) && m_rows[size_t(row)].hidden;
}

void GridModel::SetRowHidden(int row, bool hidden) {
    if (row == kGridAll) {
        for (int r = 1; r <= MaxRows(); ++r)
            m_rows[size_t(r)].hidden = hidden;
    } else if (validRow(row)) {
        if (m_rows[size_t(row)].hidden == hidden)
            return;
        m_rows[size_t(row)].hidden = hidden;
    } else {
        return;
    }
    if (signalling())
        Q_EMIT rowHiddenChanged(row);
}

double GridModel::ColWidth(int col) const {
    if (col == kGridAll)
        return m_defaultColWidth;
    if (!validCol(col))
        return 0;
    const double w = m_cols[size_t(col)].width;
    return w < 0 ? m_defaultColWidth : w;
}

void GridModel::SetColWidth(int col, double width) {
    width = std::max(0.0, width);
    if (col == kGridAll) {
        m_defaultColWidth = width;
        for (int c = 1; c <= MaxCols(); ++c)
            m_cols[size_t(c)].width = -1;
    } else if (validCol(col)) {
        m_cols[size_t(col)].width = width;
    } else {
        return;
    }
    if (signalling())
        Q_EMIT columnWidthChanged(col);
}

double GridModel::RowHeight(int row) const {
    if (row == kGridAll)
        return m_defaultRowHeight;
    if (!validRow(row))
        return 0;
    const double h = m_rows[size_t(row)].height;
    return h < 0 ? m_defaultRowHeight : h;
}

void GridModel::SetRowHeight(int row, double height) {
    height = std::max(0.0, height);
    if (row == kGridAll) {
        m_defaultRowHeight = height;
        for (int r = 1; r <= MaxRows(); ++r)
            m_rows[size_t(r)].height = -1;
    } else if (validRow(row)) {
        m_rows[size_t(row)].height = height;
    } else {
        return;
    }
    if (signalling())
        Q_EMIT rowHeightChanged(row);
}

double GridModel::MaxTextCellWidth(int col, int row) const {
    const QString text = DisplayText(col, row);
    qsizetype longest = 0;
    for (const QString &line : text.split(u'\n'))
        longest = std::max(longest, Cp932ByteLength(QString(line).remove(u'\r')));
    // One character of margin around the text.
    return longest > 0 ? double(longest) + 1.0 : 0.0;
}

double GridModel::MaxTextColWidth(int col) const {
    double w = 0;
    for (int r = 0; r <= MaxRows(); ++r)
        w = std::max(w, MaxTextCellWidth(col, r));
    return w;
}

void GridModel::SetColsFrozen(int count) {
    m_colsFrozen = std::max(0, count);
    if (signalling())
        Q_EMIT frozenChanged();
}

void GridModel::SetRowsFrozen(int count) {
    m_rowsFrozen = std::max(0, count);
    if (signalling())
        Q_EMIT frozenChanged();
}

void GridModel::SetColHeaderDisplay(int mode) {
    m_colHeaderDisplay = mode;
    if (signalling() && MaxCols() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, MaxCols() - 1);
}

void GridModel::SetRowHeaderDisplay(int mode) {
    m_rowHeaderDisplay = mode;
    if (signalling() && MaxRows() > 0)
        Q_EMIT headerDataChanged(Qt::Vertical, 0, MaxRows() - 1);
}

QString GridModel::ColHeaderText(int col) const {
    const QString &caption = storedText(col, 0);
    if (!caption.isEmpty())
        return caption;
    if (m_colHeaderDisplay == 1)
        return QString::number(col);
    if (m_colHeaderDisplay == 2)
        return letters(col);
    return QString();
}

QString GridModel::RowHeaderText(int row) const {
    const QString &caption = storedText(0, row);
    if (!caption.isEmpty())
        return caption;
    if (m_rowHeaderDisplay == 1)
        return QString::number(row);
    if (m_rowHeaderDisplay == 2)
        return letters(row);
    return QString();
}

// ---- Spans

void GridModel::AddCellSpan(int col, int row, int cols, int rows) {
    if (!validCol(col) || !validRow(row) || col < 1 || row < 0 || cols < 1 || rows < 1)
        return;
    cols = std::min(cols, MaxCols() - col + 1);
    // Row 0 is the column header: its spans join captions and reach no data row.
    rows = row == 0 ? 1 : std::min(rows, MaxRows() - row + 1);
    // A new span replaces the spans it overlaps.
    std::erase_if(m_spans, [&](const GridSpan &s) {
        return s.col < col + cols && col < s.col + s.cols && s.row < row + rows && row < s.row + s.rows;
    });
    if (cols > 1 || rows > 1)
        m_spans.push_back({col, row, cols, rows});
    if (signalling())
        Q_EMIT spansChanged();
}

void GridModel::RemoveCellSpan(int col, int row) {
    const auto n = std::erase_if(m_spans, [&](const GridSpan &s) { return s.col == col && s.row == row; });
    if (n && signalling())
        Q_EMIT spansChanged();
}

// ---- Active cell and behaviour

void GridModel::SetActiveCell(int col, int row) {
    if (col < 0 || row < 0 || col > MaxCols() || row > MaxRows())
        return;
    if (!m_inLeaveCell && (col != m_activeCol || row != m_activeRow)) {
        bool cancel = false;
        m_inLeaveCell = true;
        Q_EMIT LeaveCell(m_activeCol, m_activeRow, col, row, &cancel);
        m_inLeaveCell = false;
        if (cancel) {
            if (m_views > 0)
                Q_EMIT activeCellChanged(m_activeCol, m_activeRow);
            return;
        }
    }
    m_activeCol = col;
    m_activeRow = row;
    m_selBlock = GridBlock(col, row);
    if (m_views > 0)
        Q_EMIT activeCellChanged(col, row);
}

bool GridModel::SetActiveCellFromView(int col, int row) {
    if (col < 0 || row < 0 || col > MaxCols() || row > MaxRows())
        return false;
    if (col == m_activeCol && row == m_activeRow)
        return true;
    if (!m_inLeaveCell) {
        bool cancel = false;
        m_inLeaveCell = true;
        Q_EMIT LeaveCell(m_activeCol, m_activeRow, col, row, &cancel);
        m_inLeaveCell = false;
        if (cancel)
            return false;
    }
    m_activeCol = col;
    m_activeRow = row;
    return true;
}

void GridModel::SetSelBlock(const GridBlock &block) {
    m_selBlock = block;
}

void GridModel::SelectBlock(const GridBlock &block) {
    m_selBlock = block;
    if (signalling())
        Q_EMIT selBlockChanged();
}

void GridModel::SetEditEnterAction(int action) {
    m_enterAction = action;
}

void GridModel::SetOperationMode(int mode) {
    m_operationMode = mode;
    if (signalling())
        Q_EMIT behaviourChanged();
}

void GridModel::SetReDraw(bool on) {
    if (on == m_redraw)
        return;
    if (!on) {
        if (m_views > 0) {
            flushTouched();
            beginResetModel();
            m_inReset = true;
        }
        m_redraw = false;
        return;
    }
    m_redraw = true;
    if (m_views > 0) {
        if (!m_inReset)
            beginResetModel();
        m_inReset = false;
        endResetModel();
    }
    m_inReset = false;
}

void GridModel::ShowCell(int col, int row, int position) {
    if (signalling())
        Q_EMIT showCellRequested(col, row, position);
}

// ---- Block operations

void GridModel::CopyRange(const GridBlock &source, int destCol, int destRow) {
    GridBlock b = source;
    if (!normalise(b))
        return;
    struct Cell {
        QString text;
        Style style;
    };
    std::vector<Cell> cells;
    cells.reserve(size_t(b.col2 - b.col + 1) * size_t(b.row2 - b.row + 1));
    for (int r = b.row; r <= b.row2; ++r)
        for (int c = b.col; c <= b.col2; ++c)
            cells.push_back({storedText(c, r), effectiveStyle(c, r)});
    size_t i = 0;
    for (int r = b.row; r <= b.row2; ++r) {
        for (int c = b.col; c <= b.col2; ++c, ++i) {
            const int dc = destCol + (c - b.col);
            const int dr = destRow + (r - b.row);
            if (dc < 0 || dr < 0 || dc > MaxCols() || dr > MaxRows())
                continue;
            storeText(dc, dr, QString(cells[i].text));
            setCellStyleId(m_rows[size_t(dr)], dc, m_styles->intern(cells[i].style));
        }
    }
    touch(destCol, destRow, destCol + (b.col2 - b.col), destRow + (b.row2 - b.row));
}

void GridModel::Sort(const GridBlock &block, int sortBy, const std::vector<GridSortKey> &keys, int textOrder) {
    GridBlock b = block;
    if (!normalise(b))
        return;
    std::vector<GridSortKey> active;
    for (const GridSortKey &k : keys)
        if (k.order == kSortAscending || k.order == kSortDescending)
            active.push_back(k);
    if (active.empty())
        return;
    const bool byRow = sortBy != kSortByCol;
    const int first = byRow ? std::max(1, b.row) : std::max(1, b.col);
    const int last = byRow ? b.row2 : b.col2;
    if (last <= first)
        return;
    const int n = last - first + 1;
    const size_t nk = active.size();
    std::vector<SortCell> keyCells(static_cast<size_t>(n) * nk);
    for (int i = 0; i < n; ++i) {
        SortCell *kc = &keyCells[size_t(i) * nk];
        for (size_t k = 0; k < active.size(); ++k) {
            const int c = byRow ? active[k].index : first + i;
            const int r = byRow ? first + i : active[k].index;
            const QString &text = storedText(c, r);
            SortCell &sc = kc[k];
            sc.empty = text.isEmpty();
            if (sc.empty)
                continue;
            const int type = CellType(c, r);
            if (IsNumericCellType(type) || type == kCellTypeCheckBox) {
                sc.number = true;
                sc.value = text.toDouble();
            } else if (textOrder == kTextOrderJapanese) {
                sc.collated = JapaneseCollator().sortKey(text);
            } else {
                sc.bytes = ToCp932(text);
            }
        }
    }
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int bIdx) {
        for (size_t k = 0; k < active.size(); ++k) {
            int c = compareSortCell(keyCells[size_t(a) * nk + k], keyCells[size_t(bIdx) * nk + k]);
            if (active[k].order == kSortDescending)
                c = -c;
            if (c != 0)
                return c < 0;
        }
        return false;
    });
    bool moved = false;
    for (int i = 0; i < n && !moved; ++i)
        moved = order[size_t(i)] != i;
    if (!moved)
        return;
    flushTouched();
    if (byRow) {
        const bool wholeRows = b.col <= 1 && b.col2 >= MaxCols();
        // Whole rows move; a block of columns is copied so the cells outside it stay.
        std::vector<RowData> old = wholeRows ? std::vector<RowData>(std::make_move_iterator(m_rows.begin() + first),
                                                                    std::make_move_iterator(m_rows.begin() + last + 1))
                                             : std::vector<RowData>(m_rows.begin() + first, m_rows.begin() + last + 1);
        for (int i = 0; i < n; ++i) {
            RowData &dst = m_rows[size_t(first + i)];
            RowData &src = old[size_t(order[size_t(i)])];
            if (wholeRows) {
                dst = std::move(src);
                continue;
            }
            for (int c = b.col; c <= b.col2; ++c) {
                QString t = (size_t(c) < src.values.size()) ? src.values[size_t(c)] : QString();
                if (size_t(c) >= dst.values.size() && !t.isEmpty())
                    dst.values.resize(size_t(c) + 1);
                if (size_t(c) < dst.values.size())
                    dst.values[size_t(c)] = t;
                setCellStyleId(dst, c, cellStyleId(src, c));
            }
        }
        if (m_views > 0 && m_redraw) {
            // Hidden rows and heights may have moved with the rows.
            beginResetModel();
            endResetModel();
        }
    } else {
        const bool wholeCols = b.row <= 1 && b.row2 >= MaxRows();
        if (wholeCols) {
            std::vector<ColData> old(m_cols.begin() + first, m_cols.begin() + last + 1);
            for (int i = 0; i < n; ++i)
                m_cols[size_t(first + i)] = old[size_t(order[size_t(i)])];
        }
        const int r1 = wholeCols ? 0 : b.row;
        for (int r = r1; r <= b.row2; ++r) {
            RowData &rd = m_rows[size_t(r)];
            std::vector<QString> vals(static_cast<size_t>(n));
            std::vector<quint32> ids(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i) {
                const int c = first + order[size_t(i)];
                vals[size_t(i)] = size_t(c) < rd.values.size() ? rd.values[size_t(c)] : QString();
                ids[size_t(i)] = cellStyleId(rd, c);
            }
            for (int i = 0; i < n; ++i) {
                const int c = first + i;
                if (size_t(c) >= rd.values.size() && !vals[size_t(i)].isEmpty())
                    rd.values.resize(size_t(c) + 1);
                if (size_t(c) < rd.values.size())
                    rd.values[size_t(c)] = vals[size_t(i)];
                setCellStyleId(rd, c, ids[size_t(i)]);
            }
        }
        recountColumnStyles();
        if (m_views > 0 && m_redraw) {
            beginResetModel();
            endResetModel();
        }
    }
}

QString GridModel::CopyText(const GridBlock &block) const {
    GridBlock b = block;
    if (!normalise(b))
        return QString();
    QString out;
    for (int r = b.row; r <= b.row2; ++r) {
        for (int c = b.col; c <= b.col2; ++c) {
            if (c > b.col)
                out += u'\t';
            out += quoteClipCell(storedText(c, r));
        }
        out += QLatin1String("\r\n");
    }
    return out;
}

bool GridModel::PasteText(const GridBlock &block, const QString &text) {
    const std::vector<QStringList> rows = parseClipText(text);
    if (rows.empty())
        return false;
    int textCols = 0;
    for (const QStringList &r : rows)
        textCols = std::max(textCols, int(r.size()));
    const int textRows = int(rows.size());
    GridBlock b = block;
    if (!normalise(b))
        return true;
    const bool single = b.col == b.col2 && b.row == b.row2;
    const int nRows = single ? std::min(textRows, MaxRows() - b.row + 1) : (b.row2 - b.row + 1);
    const int nCols = single ? std::min(textCols, MaxCols() - b.col + 1) : (b.col2 - b.col + 1);
    for (int i = 0; i < nRows; ++i) {
        const QStringList &src = rows[size_t(i % textRows)];
        for (int j = 0; j < nCols; ++j) {
            const int c = b.col + j;
            const int r = b.row + i;
            if (m_protect && Lock(c, r))
                continue;
            const int k = j % textCols;
            storeText(c, r, normaliseText(c, r, k < src.size() ? src.at(k) : QString()));
        }
    }
    touch(b.col, b.row, b.col + nCols - 1, b.row + nRows - 1);
    return true;
}

void GridModel::ClipboardCopy(const GridBlock &block) const {
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    QGuiApplication::clipboard()->setText(CopyText(block));
}

void GridModel::ClipboardPaste(const GridBlock &block) {
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    PasteText(block, QGuiApplication::clipboard()->text());
}

// ---- Qt model interface

int GridModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : MaxRows();
}

int GridModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : MaxCols();
}

QVariant GridModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid())
        return QVariant();
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    if (!validCol(col) || !validRow(row))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return DisplayText(col, row);
    case Qt::EditRole:
        return GetText(col, row);
    case Qt::CheckStateRole:
        if (CellType(col, row) == kCellTypeCheckBox)
            return truthy(GetText(col, row)) ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::TextAlignmentRole: {
        Qt::Alignment h = Qt::AlignLeft;
        switch (TypeHAlign(col, row)) {
        case 1:
            h = Qt::AlignRight;
            break;
        case 2:
            h = Qt::AlignHCenter;
            break;
        default:
            break;
        }
        Qt::Alignment v = Qt::AlignVCenter;
        switch (TypeVAlign(col, row)) {
        case 0:
            v = Qt::AlignTop;
            break;
        case 1:
            v = Qt::AlignBottom;
            break;
        default:
            break;
        }
        return QVariant::fromValue(h | v);
    }
    case Qt::BackgroundRole:
        return GridColor(BackColor(col, row));
    case Qt::ForegroundRole:
        return GridColor(ForeColor(col, row));
    case Qt::ToolTipRole: {
        const QString note = CellNote(col, row);
        return note.isEmpty() ? QVariant() : QVariant(note);
    }
    default:
        return QVariant();
    }
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (!index.isValid())
        return false;
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    if (!IsEditable(col, row) &&
        !(role == Qt::CheckStateRole && CellType(col, row) == kCellTypeCheckBox && !(m_protect && Lock(col, row)) &&
          m_operationMode != kOpReadOnly && m_operationMode != kOpSingleSelect))
        return false;
    if (role == Qt::CheckStateRole) {
        SetTextFromUser(col, row, value.toInt() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0"));
        return true;
    }
    if (role != Qt::EditRole)
        return false;
    SetTextFromUser(col, row, value.toString());
    return true;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return orientation == Qt::Horizontal ? ColHeaderText(section + 1) : RowHeaderText(section + 1);
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    if (IsEditable(col, row))
        f |= Qt::ItemIsEditable;
    return f;
}

bool GridModel::IsEditable(int col, int row) const {
    if (m_operationMode == kOpReadOnly || m_operationMode == kOpSingleSelect)
        return false;
    if (m_protect && Lock(col, row))
        return false;
    switch (CellType(col, row)) {
    case kCellTypeStaticText:
    case kCellTypeButton:
    case kCellTypeCheckBox:
    case kCellTypePicture:
    case kCellTypePic:
    case kCellTypeOwnerDrawn:
        return false;
    default:
        return true;
    }
}

void GridModel::SetEditModeFromView(bool editing, int col, int row) {
    if (m_editMode == editing)
        return;
    m_editMode = editing;
    Q_EMIT EditModeChanged(col, row, editing);
}

void GridModel::SetTextFromUser(int col, int row, const QString &text) {
    if (!validCol(col) || !validRow(row))
        return;
    const QString before = storedText(col, row);
    SetText(col, row, text);
    if (storedText(col, row) == before)
        return;
    Q_EMIT Change(col, row);
    if (CellType(col, row) == kCellTypeCheckBox)
        Q_EMIT ButtonClicked(col, row, truthy(storedText(col, row)) ? 1 : 0);
}

void GridModel::ClickButtonFromUser(int col, int row) {
    Q_EMIT ButtonClicked(col, row, 0);
}

void GridModel::SetColWidthFromUser(int col, double width) {
    if (!validCol(col))
        return;
    m_cols[size_t(col)].width = std::max(0.0, width);
    Q_EMIT ColWidthChange(col);
}

// ---- Change notification

void GridModel::touch(int col, int row, int col2, int row2) {
    if (!signalling())
        return;
    if (m_dirtyCol2 < 0) {
        m_dirtyCol = col;
        m_dirtyRow = row;
        m_dirtyCol2 = col2;
        m_dirtyRow2 = row2;
    } else {
        m_dirtyCol = std::min(m_dirtyCol, col);
        m_dirtyRow = std::min(m_dirtyRow, row);
        m_dirtyCol2 = std::max(m_dirtyCol2, col2);
        m_dirtyRow2 = std::max(m_dirtyRow2, row2);
    }
    if (!m_flushQueued) {
        m_flushQueued = true;
        QMetaObject::invokeMethod(this, &GridModel::flushTouched, Qt::QueuedConnection);
    }
}

void GridModel::touchAll() {
    touch(0, 0, MaxCols(), MaxRows());
}

void GridModel::flushTouched() {
    m_flushQueued = false;
    if (m_dirtyCol2 < 0)
        return;
    const int c1 = std::max(0, m_dirtyCol), r1 = std::max(0, m_dirtyRow);
    const int c2 = std::min(MaxCols(), m_dirtyCol2), r2 = std::min(MaxRows(), m_dirtyRow2);
    m_dirtyCol2 = -1;
    if (!signalling())
        return;
    if (r1 == 0 && c2 >= 1)
        Q_EMIT headerDataChanged(Qt::Horizontal, std::max(1, c1) - 1, c2 - 1);
    if (c1 == 0 && r2 >= 1)
        Q_EMIT headerDataChanged(Qt::Vertical, std::max(1, r1) - 1, r2 - 1);
    if (c2 >= 1 && r2 >= 1)
        Q_EMIT dataChanged(index(std::max(1, r1) - 1, std::max(1, c1) - 1), index(r2 - 1, c2 - 1));
}

} // namespace doza

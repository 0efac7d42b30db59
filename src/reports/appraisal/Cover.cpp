/*
 * Holds the logic of the cover sheet: common input texts at the top and a grid with one row per
 * site, into whose columns those texts are copied. Layout comes first, since it takes the style
 * from the settings and Open branches on it. Open loads the rows from the database and the common
 * texts from the INI file, and sets `loaded`, without which Save refuses. Copying, clearing and
 * pasting change the grid in memory; Save writes the conditions to the database, while
 * WriteCommonValues writes the common texts on its own.
 */
#include "reports/appraisal/Cover.h"

#include <QFile>

#include "common/Context.h"
#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "common/TitleInfo.h"
#include "grid/ColumnLayout.h"
#include "lots/LotKey.h"
#include "lots/ReportConditionTexts.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"
#include "storage/DeterminationDbs.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

const QString kSection = QStringLiteral("SI_10");
const QString kColumnsKey = QStringLiteral("vaSpread1-ColWidth");
constexpr int kFirstConditionCol = ReportCoverEntry::kFirstConditionCol;
constexpr int kLastCol = ReportCoverEntry::kListCols;
// Has to stay equal to the case of patternOfStyle that gives kTokyoPattern: Layout and Open branch
// on this number, the texts are looked up by the name.
constexpr int kTokyoStyle = 3;
const QString kTokyoPattern = QStringLiteral("2027rivuvi様式");

// One copy button per common value; the copy of everything walks the same table.
constexpr CoverCopy kCopies[] = {
    {4, "利害関係と縁故関係の有無に", 0, 5},
    {5, "鑑定評価を行った日に", 1, 6},
    {6, "実地調査日に", 2, 7},
    {13, "実地調査を行った不動産鑑定士に", 14, 8},
    {14, "立会人の氏名及び職業に", 15, 9},
    {15, "実地調査を行った範囲に", 16, 10},
    {16, "実地調査の一部を実施できなかった場合にあたってはその理由に", 17, 11},
    {7, "確認に用いた資料に", 3, 12},
    {8, "照合の結果に", 4, 13},
    {9, "発行番号に", 5, 14},
    {10, "発行年月日に", 6, 15},
    {11, "評価条件その他の追加文章に", 13, 16},
};

// Inputs kept in the INI file, with the value an empty one gets at opening.
struct IniInput {
    int input;
    const char *builtIn;
};
// ReadCommonValues and WriteCommonValues both walk this table, so an input added here is read and
// written alike. Inputs 7 to 12 are not kept; Open clears them.
constexpr IniInput kIniInputs[] = {
    {0, "無"},
    {1, "令和    年    月    日"},
    {2, "令和    年    月    日ほか"},
    {3, "貴庁○○課備付の土地課税台帳、同付属図面"},
    {4, "上記確認資料と照合し、一致を確認"},
    {5, ""},
    {6, "令和    年    月    日"},
    {13, ""},
    {14, ""},
    {15, ""},
    {16, ""},
    {17, ""},
};

// The inputs that "代入" fills, with their item names.
struct PatternItem {
    int input;
    const char *item;
};
// The order matters: Open fixes the first five entries in a loop and treats the sixth, input 3, on
// its own because it also fills a column. A new entry must not push one of the five out of that
// range.
constexpr PatternItem kPatternItems[] = {
    {7, "依頼目的"},  {8, "不動産の種別"},        {9, "価格の種類"},
    {10, "評価条件"}, {11, "価格の種類との関係"}, {3, "確認に用いた資料"},
};

// Indexed by column - 1. The two empty texts are columns 3 and 4, which lie under the spanned
// heading of column 2.
const char *const kHeadings[] = {"印",
                                 "標準宅地",
                                 "",
                                 "",
                                 "利害関係と縁故関係の有無",
                                 "鑑定評価を行った日",
                                 "実地調査日",
                                 "実地調査を行った不動産鑑定士",
                                 "立会人の氏名及び職業",
                                 "実地調査を行った範囲",
                                 "実施できなかった場合の理由",
                                 "確認に用いた資料",
                                 "照合の結果",
                                 "発行番号",
                                 "発行年月日",
                                 "評価条件その他の追加文章"};
static_assert(std::size(kHeadings) == kLastCol);

QString workIni() {
    return LotFilePath(QStringLiteral("Vovov.ini"));
}

// Two digits with a leading zero: input 3 is stored under "ImText1_03". Another width would lose
// the texts already saved.
QString iniKey(int input) {
    return QStringLiteral("ImText1_%1").arg(input, 2, 10, QLatin1Char('0'));
}

// A style outside 0 to 6 keeps the pattern that is already chosen.
QString patternOfStyle(int style, const QString &current) {
    switch (style) {
    case 0:
    case 1:
    case 2:
        return U("H21標準様式");
    case 3:
        return kTokyoPattern;
    case 4:
        return U("H21熊本県様式");
    case 5:
        return U("H21多摩島しょ地区様式");
    case 6:
        return U("2027標準様式");
    default:
        return current;
    }
}

bool isMarked(const GridModel &list, int row) {
    return list.GetText(CoverSheet::kMarkCol, row) == QLatin1String("1");
}

// Clipboard text as rows of cells; the line break that ends the last row adds no row.
std::vector<QStringList> clipRows(const QString &text) {
    // Line breaks are unified first, so "a\tb\r\nc\r\n" gives the two rows {a, b} and {c}. There
    // is at least one row, which lets PasteBlock call front() without a test.
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    std::vector<QStringList> rows;
    for (const QString &line : t.split(QLatin1Char('\n')))
        rows.push_back(line.split(QLatin1Char('\t')));
    return rows;
}

bool hasLineBreak(const QString &text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

} // namespace

// The answer points into the constant table and stays valid. Button 13, for example, copies input
// 14 into column 8. A number without an entry, such as the 0 for "copy everything", gives nullptr.
const CoverCopy *FindCoverCopy(int button) {
    for (const CoverCopy &c : kCopies)
        if (c.button == button)
            return &c;
    return nullptr;
}

// An INI value is a single line, so line breaks are stored as a mark. The pair "\r\n" is replaced
// before the single characters; the other way round one break would become two marks.
QString CoverIniText(int input, const QString &text) {
    const QString mark = input == CoverSheet::kOtherConditionsInput ? QStringLiteral("@CRLF@") : U("↓");
    QString t = text;
    t.replace(QLatin1String("\r\n"), mark).replace(QLatin1Char('\n'), mark).replace(QLatin1Char('\r'), mark);
    return t;
}

// Both marks are turned back whatever the input, so the reader need not know which one was used
// for writing.
QString CoverTextFromIni(const QString &stored) {
    QString t = stored;
    t.replace(QLatin1String("@CRLF@"), QLatin1String("\r\n")).replace(U("↓"), QLatin1String("\r\n"));
    return t;
}

CoverSheet::CoverSheet() {
    inputEnabled.fill(true);
}

void CoverSheet::Layout() {
    const SettingsRecord &s = gtSettings();
    style = s.SummaryStyleNo;
    issueNoHere = s.IssueNoSource == 1;
    issueDateHere = s.IssueDateSource == 1;
    entry.pattern = patternOfStyle(style, entry.pattern);
    if (style == kTokyoStyle) {
        tokyoFrameShown = true;
        entry.printAssessorNo = true;
    }

    GridModel &g = list();
    g.SetMaxCols(kLastCol);
    for (int col = 1; col <= kLastCol; ++col)
        g.SetText(col, 0, U(kHeadings[col - 1]));
    // One heading over the three parts of the lot number; no column shows a letter.
    g.AddCellSpan(2, 0, 3, 1);
    g.SetColHeaderDisplay(0);
    g.SetCellType(GridBlock(kMarkCol, 1, kMarkCol, kGridAll), kCellTypeCheckBox);
    g.SetCellType(GridBlock(2, 1, 4, kGridAll), kCellTypeStaticText);
    g.SetCellType(GridBlock(kFirstConditionCol, 1, kLastCol, kGridAll), kCellTypeEdit);
    g.SetTypeMaxEditLen(GridBlock(kFirstConditionCol, 1, kLastCol, kGridAll), 255);
    for (const CoverCopy &c : kCopies)
        g.SetTypeEditMultiLine(GridBlock(c.col, 1, c.col, kGridAll), MultiLineInput(c.source));
    // Enter goes on to the next cell, a line break is Ctrl+Enter (the screen's editor), as in the inputs above.
    g.SetEditEnterAction(kEnterNext);
    // Has to follow the 255 limit set above for all condition columns, which would otherwise cut
    // the last column down again.
    g.SetTypeMaxEditLen(GridBlock(kLastCol, 1, kLastCol, kGridAll), 65000);
    g.SetColsFrozen(4);
    Grid_LoadColumns(g, kSection, kColumnsKey);
    // The settings decide these two whatever the stored layout says.
    g.SetColHidden(kIssueNoCol, !issueNoHere);
    g.SetColHidden(kIssueDateCol, !issueDateHere);
}

bool CoverSheet::Open() {
    // Cleared first, so that after a failed load Save does not write the emptied list over the
    // stored conditions.
    loaded = false;
    entry.shikuNo = titleInfo().gdShikuNo;
    entry.shiku = titleInfo().gszCityName;
    try {
        const QString path = LotFilePath(QStringLiteral("SI_10.MDB"));
        if (!QFile::exists(path)) {
            Database created;
            CreateDb_SI_10(workFile().glFileNo, path, created);
        }
        for (int i = 7; i < kInputs; ++i)
            input(i).clear();
        // Reset before ApplyPattern, which switches it on again for the patterns that show the
        // assessor's frame.
        entry.printAssessorNo = false;
        ApplyPattern();
        LoadReportConditions(entry);
    } catch (const DbError &e) {
        // No rows are left from an earlier or half-finished load.
        entry.list.SetMaxRows(0);
        ShowErrorBox(e);
        // The closing writes these back; an unreadable database must not blank them.
        ReadCommonValues();
        return false;
    }
    // Runs after ApplyPattern on purpose: input 3 is in both tables, and the stored text replaces
    // the pattern's default.
    ReadCommonValues();

    // This style dictates its texts. The step comes after the rows and the common values are
    // loaded, because it overwrites both: the texts go into every row, marked or not, and their
    // inputs are locked. Column 0 in `fixed` means that the input has no grid column to fill.
    if (style == kTokyoStyle) {
        autoFill = true;
        auto fixed = [&](int i, const char *item, int col) {
            inputEnabled[size_t(i)] = false;
            input(i) = GetDefaultReportText(QString(), kTokyoPattern, U(item));
            if (col > 0)
                copyColumn(i, col, true);
        };
        fixed(0, "利害関係", 5);
        fixed(3, "確認に用いた資料", 12);
        fixed(4, "照合の結果", 13);
        inputEnabled[kOtherConditionsInput] = false;
        input(kOtherConditionsInput).clear();
        copyColumn(kOtherConditionsInput, 16, true);
        for (int i = 0; i < 5; ++i)
            fixed(kPatternItems[i].input, kPatternItems[i].item, 0);
        entry.pattern = kTokyoPattern;
        patternEnabled = false;
        entry.patternHintShown = false;
        ApplyPattern();
        autoFill = false;
    }
    loaded = true;
    return true;
}

// Besides looking up the text, this sets the assessor's frame and number by the pattern. A pattern
// in neither list, such as "H21多摩島しょ地区様式", leaves both as they were.
QString CoverSheet::Hyosi_Set(const QString &current, const QString &pattern, const QString &item) {
    static const QStringList hidden = {U("H21標準様式"),  U("H24標準様式"),   U("H30標準様式"),  U("2021標準様式"),
                                       U("2027標準様式"), U("H21千葉県様式"), U("H21熊本県様式")};
    static const QStringList shown = {U("H24rivuvi様式"), U("H30rivuvi様式"), U("2021rivuvi様式"), kTokyoPattern};
    const QString p = pattern.trimmed();
    if (hidden.contains(p)) {
        tokyoFrameShown = false;
        entry.printAssessorNo = false;
    } else if (shown.contains(p)) {
        tokyoFrameShown = true;
        entry.printAssessorNo = true;
    }
    return GetDefaultReportText(current, pattern, item);
}

void CoverSheet::ApplyPattern() {
    const QString pattern = entry.pattern;
    for (const PatternItem &p : kPatternItems)
        input(p.input) = Hyosi_Set(input(p.input), pattern, U(p.item));
}

// With autoFill set no mark is needed, as the copy then goes to every row.
bool CoverSheet::RequireMarkedRows() {
    if (autoFill)
        return true;
    for (int row = 1; row <= list().MaxRows(); ++row)
        if (isMarked(list(), row))
            return true;
    MsgBox(U("『印』にﾁｪｯｸされていません。\n対象の宅地にﾁｪｯｸして当処理を行ってください。"), vbExclamation);
    return false;
}

void CoverSheet::copyColumn(int source, int col, bool everyRow) {
    GridModel &g = list();
    for (int row = 1; row <= g.MaxRows(); ++row)
        if (everyRow || isMarked(g, row))
            g.SetText(col, row, input(source));
}

// Length limits belong to grid columns, so the input is first mapped to its column through the
// copy table. An input without a column, such as 7, passes.
bool CoverSheet::InputFits(int source, const QString &text) const {
    for (const CoverCopy &c : kCopies)
        if (c.source == source)
            return ReportConditionFits(c.col, text, U(kHeadings[c.col - 1]));
    return true;
}

bool CoverSheet::CopyToMarked(int index) {
    if (index == 0) {
        if (!RequireMarkedRows())
            return false;
        // All texts are checked before the question and before the first write, so one that is too
        // long leaves the grid unchanged.
        for (const CoverCopy &c : kCopies)
            if (!InputFits(c.source, entry.imText[size_t(c.source)]))
                return false;
        if (MsgBox(U("印のついている宅地に上記内容 『全て』 を複写しても良いですか？"), vbOKCancel | vbQuestion) !=
            vbOK)
            return false;
        for (const CoverCopy &c : kCopies) {
            // An empty issue number is left out here and the rest is copied; the single button
            // refuses it below with a message. Other empty inputs are copied and blank their
            // column.
            if (c.source == kIssueNoInput && input(kIssueNoInput).isEmpty())
                continue;
            copyColumn(c.source, c.col, false);
        }
        return true;
    }
    const CoverCopy *c = FindCoverCopy(index);
    // An unknown button ends without a message, missing marks with one.
    if (!c || !RequireMarkedRows())
        return false;
    if (c->source == kIssueNoInput && input(kIssueNoInput).isEmpty()) {
        MsgBox(U("発行番号が空欄のため複写できません！"), vbExclamation);
        return false;
    }
    const QString value = input(c->source);
    if (!InputFits(c->source, value))
        return false;
    if (!autoFill && MsgBox(U(c->question) + U("\n「") + value + U("」\nを複写しても良いですか？\n"),
                            vbOKCancel | vbQuestion) != vbOK)
        return false;
    copyColumn(c->source, c->col, autoFill);
    return true;
}

void CoverSheet::MarkAll(bool on) {
    GridModel &g = list();
    // Without rows the block would run from row 1 to row 0.
    if (g.MaxRows() > 0)
        g.SetText(GridBlock(kMarkCol, 1, kMarkCol, g.MaxRows()), on ? QStringLiteral("1") : QStringLiteral("0"));
}

// Pads the number to four digits, "12" to "0012"; an empty input stays empty instead of becoming
// "0000". Save calls this first, so the padded form is what gets stored.
void CoverSheet::NormaliseAssessorNo() {
    QString &no = input(kAssessorNoInput);
    if (!no.isEmpty())
        no = VbFormat(Val(no), QStringLiteral("0000"));
}

void CoverSheet::ReadCommonValues() {
    const QString ini = workIni();
    for (const IniInput &i : kIniInputs) {
        QString v = CoverTextFromIni(ReadIni(kSection, iniKey(i.input), ini));
        // An input saved empty comes back with its built-in text at the next opening.
        if (v.isEmpty())
            v = U(i.builtIn);
        input(i.input) = v;
    }
}

void CoverSheet::WriteCommonValues() const {
    const QString ini = workIni();
    for (const IniInput &i : kIniInputs)
        WriteIni(kSection, iniKey(i.input), ini, CoverIniText(i.input, entry.imText[size_t(i.input)]));
}

bool CoverSheet::Save() {
    if (!loaded)
        return false;
    NormaliseAssessorNo();
    try {
        SaveReportConditions(entry);
    } catch (const DbError &e) {
        ShowErrorBox(e);
        return false;
    }
    return true;
}

void CoverSheet::SaveColumns() {
    Grid_SaveColumns(list(), kSection, kColumnsKey);
}

// Keeps clearing and pasting off the mark, the lot number and hidden columns, such as the issue
// number when the settings hide it.
bool CoverSheet::writable(int col) const {
    return col >= kFirstConditionCol && col <= kLastCol && !entry.list.ColHidden(col);
}

// Turns a selection into real rows and columns: with 40 rows, column 5 with kGridAll as its row
// becomes rows 1 to 40. Reversed corners are swapped. In a grid without rows the last row ends up
// below the first, so loops over the block do nothing. Columns 1 to 4 are not cut off, since
// copying may include them.
GridBlock CoverSheet::clampToConditions(GridBlock b) const {
    const GridModel &g = entry.list;
    if (b.col == kGridAll || b.col2 == kGridAll) {
        b.col = 1;
        b.col2 = g.MaxCols();
    }
    if (b.row == kGridAll || b.row2 == kGridAll) {
        b.row = 1;
        b.row2 = g.MaxRows();
    }
    if (b.col > b.col2)
        std::swap(b.col, b.col2);
    if (b.row > b.row2)
        std::swap(b.row, b.row2);
    b.row = std::max(b.row, 1);
    b.row2 = std::min(b.row2, g.MaxRows());
    b.col2 = std::min(b.col2, kLastCol);
    return b;
}

QString CoverSheet::CopyBlock(const GridBlock &block) const {
    return entry.list.CopyText(clampToConditions(block));
}

// A selection of whole rows may be passed: the mark and the lot number in it stay.
void CoverSheet::ClearBlock(const GridBlock &block) {
    const GridBlock b = clampToConditions(block);
    GridModel &g = list();
    for (int row = b.row; row <= b.row2; ++row)
        for (int col = b.col; col <= b.col2; ++col)
            if (writable(col))
                g.SetText(col, row, QString());
}

bool CoverSheet::PasteBlock(const GridBlock &block, const QString &text) {
    if (text.isEmpty())
        return false;
    const GridBlock b = clampToConditions(block);
    GridModel &g = list();
    const bool redraw = g.ReDraw();
    g.SetReDraw(false);
    int refusedCol = 0; // a value too long for its field is not pasted; the user hears of the first one
    QString refused;
    auto put = [&](int col, int row, const QString &value) {
        if (!writable(col) || row < 1 || row > g.MaxRows())
            return;
        // A limit of 0 or less means that the length is not checked here.
        const int max = ReportConditionMaxLength(col);
        if (max > 0 && value.size() > max) {
            if (refusedCol == 0) {
                refusedCol = col;
                refused = value;
            }
            return;
        }
        g.SetText(col, row, value);
    };
    // One clipboard row from (col, row): across the block's columns, or on from a single column.
    auto pasteRow = [&](const QStringList &cells, int row) {
        // Cells repeat when the block is wider than the clipboard row: a and b over four columns
        // give a, b, a, b. From a single column the row runs on to the right up to the last
        // column.
        const int cols = b.col == b.col2 ? int(cells.size()) : b.col2 - b.col + 1;
        for (int j = 0; j < cols && b.col + j <= kLastCol; ++j)
            put(b.col + j, row, cells.at(j % cells.size()));
    };
    const std::vector<QStringList> rows = clipRows(text);
    // Text without a line break goes unsplit into each column of a one-row block.
    if (b.row == b.row2 && !hasLineBreak(text)) {
        for (int col = b.col; col <= b.col2; ++col)
            put(col, b.row, text);
    } else if (b.row == b.row2) {
        // From a single cell, all clipboard rows go downwards and `put` drops those past the last
        // row. A block of several columns in one row takes just the first clipboard row.
        const bool single = b.col == b.col2;
        const int count = single ? int(rows.size()) : 1;
        for (int i = 0; i < count; ++i)
            pasteRow(rows[size_t(i)], b.row + i);
    } else {
        // A block of several rows gets the first clipboard row in each of them; further clipboard
        // rows are not used.
        for (int row = b.row; row <= b.row2; ++row)
            pasteRow(rows.front(), row);
    }
    g.SetReDraw(redraw);
    // Called for its message alone, after redrawing is restored. The answer stays true even when
    // values were refused.
    if (refusedCol > 0)
        ReportConditionFits(refusedCol, refused, U(kHeadings[refusedCol - 1]));
    return true;
}

} // namespace doza

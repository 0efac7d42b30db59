// The extraction tab of the case data list: its designed sheet, the extraction-condition dialog, the clearing of
// conditions, the Enter move and the floating pick list of the key box and the sheet's cells.
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "cases/datalist/DataListOps.h"
#include "cases/datalist/ListSheets.h"
#include "cases/conditions/ConditionRows.h"
#include "cases/datalist/ui/KAN_JireiIchiran.h"
#include "cases/select/ui/KAN_JireiSearch.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/PickList.h"
#include "common/TextBytes.h"
#include "common/TitleInfo.h"
#include "controls/ListPickTarget.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/MasterLookups.h"

namespace doza {

namespace {

// Kinds of a designed value row: texts in 2-5, numbers in 2-5, a range of numbers or dates (2 and 4) with unit
// words (3 and 5), a single number in 2, or no value cells.
enum class RowKind { Text, Numbers, Range, Dates, Single, None };

// The unit words are read for Range and Dates rows only, so the other rows leave them null.
struct DesignedRow {
    const char16_t *label;
    RowKind kind;
    const char16_t *from = nullptr; // the unit words of a range row
    const char16_t *to = nullptr;
};

// The first block (取引(宅地)), rows 1 to 39.
constexpr DesignedRow kFirstBlock[] = {
    {u"県ｺｰﾄﾞ", RowKind::Single},
    {u"市区町村ｺｰﾄﾞ", RowKind::Numbers},
    {u"", RowKind::Numbers},
    {u"評価員名", RowKind::Text},
    {u"所在地", RowKind::Text},
    {u"調査年月日", RowKind::Dates, u"から", u"まで"},
    {u"取引時点", RowKind::Dates, u"から", u"まで"},
    {u"取引価格", RowKind::Range, u"円/㎡以上", u"円/㎡以下"},
    {u"補正後価格", RowKind::Range, u"円/㎡以上", u"円/㎡以下"},
    {u"宅地推定価格", RowKind::Range, u"円/㎡以上", u"円/㎡以下"},
    {u"見込地推定価格", RowKind::Range, u"円/㎡以上", u"円/㎡以下"},
    {u"事情補正", RowKind::Range, u"％以上", u"％以下"},
    {u"土地の種別", RowKind::Text},
    {u"類型", RowKind::Text},
    {u"現況地目", RowKind::Text},
    {u"区域区分", RowKind::Text},
    {u"用途地域", RowKind::Text},
    {u"幅員", RowKind::Range, u"ｍ～", u"ｍまで"},
    {u"地積", RowKind::Range, u"㎡～", u"㎡まで"},
    {u"最寄り駅名", RowKind::Text},
    {u"最寄バス停", RowKind::Text},
    {u"相続税路線価格", RowKind::Range, u"円/㎡以上", u"円/㎡以下"},
    {u"比準価格水準", RowKind::Range, u"円/㎡以上", u"円/㎡以下"},
    {u"価格比", RowKind::Range, u"以上", u"以下"},
    {u"見込地相続税路線価格", RowKind::Range, u"円/㎡以上", u"円/㎡以下"},
    {u"見込地比準価格水準", RowKind::Range, u"円/㎡以上", u"円/㎡以下"},
    {u"見込地価格比", RowKind::Range, u"以上", u"以下"},
    {u"標準化補正率", RowKind::Range, u"％以上", u"％以下"},
    {u"見込地標準化補正率", RowKind::Range, u"％以上", u"％以下"},
    {u"建付原価率", RowKind::Range, u"以上", u"以下"},
    {u"配分法の適用", RowKind::Text},
    {u"最寄駅直線距離", RowKind::Range, u"ｍ～", u"ｍまで"},
    {u"最寄駅道路距離", RowKind::Range, u"ｍ～", u"ｍまで"},
    {u"取引当事者属性", RowKind::Text},
    {u"事例区分", RowKind::None},
    {u"接面状況", RowKind::None},
    {u"基準容積率", RowKind::Range, u"％以上", u"％以下"},
    {u"取引当事者(売主のみ)", RowKind::Text},
    {u"取引当事者(買主のみ)", RowKind::Text},
};

// The position in this array fixes the columns: block b, counted from 0, starts at column 1 + 5 *
// b. 取引(宅地) takes columns 1 to 5, 直接法 11 to 15 and 公示地／基準地 31 to 35; a changed order would part
// the titles from the cells and from kPicks.
constexpr const char16_t *kBlockTitles[] = {u"取引(宅地)", u"取引(林地)", u"直接法",        u"間接法",
                                            u"賃貸",       u"造成",       u"公示地／基準地"};

// The pick lists of the designed sheet: row, first and last column, master, list type (points: pointType) and
// item width. A master "MST_003_" or "MST_004_" is completed with the sheet's prefecture code.
struct PickEntry {
    int row;
    // Both ends are included.
    int fromCol, toCol;
    const char *master;
    // The type goes to Mst_FillPickListInto. Types from 21 up also make Mst_Disp pass the case
    // file and its table names.
    int type;
    // The width counts bytes, not characters: PickListChosen cuts that many from the front of the
    // chosen line, so 20 holds ten double-byte characters.
    int width;
    // 0 means that point kinds use the normal type. In row 2, for example, a point kind gets 24
    // and the others 22.
    int pointType = 0;
};

// Columns count across the whole sheet, so the ranges lie in the value columns 2-5, 7-10, 12-15
// and so on, never on a label. Mst_Disp takes the first match. A row moved in the designed sheet
// needs its entries here moved with it.
constexpr PickEntry kPicks[] = {
    {1, 2, 2, "MST_002.MDB", 21, 8},      {2, 2, 5, "MST_003_", 22, 20, 24},    {3, 2, 5, "MST_003_", 22, 20, 24},
    {4, 2, 5, "MST_004_", 23, 20},        {5, 2, 5, "MST_014.MDB", 6, 60},      {7, 12, 15, "MST_008.MDB", 6, 24},
    {8, 12, 15, "MST_008.MDB", 6, 24},    {10, 17, 20, "CODE_106.MDB", 3, 20},  {10, 32, 35, "CODE_106.MDB", 3, 20},
    {11, 17, 20, "CODE_006.MDB", 4, 6},   {11, 32, 35, "CODE_006.MDB", 4, 6},   {12, 7, 10, "CODE_106.MDB", 3, 20},
    {12, 12, 15, "CODE_041.MDB", 4, 18},  {12, 17, 20, "CODE_041.MDB", 4, 18},  {12, 22, 25, "CODE_106.MDB", 3, 20},
    {12, 32, 35, "CODE_017.MDB", 4, 6},   {13, 2, 5, "CODE_106.MDB", 3, 20},    {13, 27, 30, "CODE_106.MDB", 3, 20},
    {13, 7, 10, "CODE_069.MDB", 3, 16},   {13, 12, 15, "CODE_017.MDB", 4, 6},   {13, 17, 20, "CODE_017.MDB", 4, 6},
    {13, 22, 25, "CODE_006.MDB", 4, 6},   {14, 2, 5, "CODE_052.MDB", 3, 10},    {14, 7, 10, "CODE_021.MDB", 3, 6},
    {14, 27, 30, "CODE_041.MDB", 3, 18},  {15, 2, 5, "MST_033.MDB", 6, 16},     {15, 7, 10, "CODE_041.MDB", 3, 18},
    {15, 27, 30, "CODE_017.MDB", 4, 6},   {16, 2, 5, "CODE_041.MDB", 3, 18},    {16, 7, 10, "CODE_017.MDB", 4, 6},
    {16, 17, 20, "MST_022.MDB", 122, 20}, {16, 22, 25, "CODE_007.MDB", 4, 4},   {17, 2, 5, "CODE_017.MDB", 4, 6},
    {17, 17, 20, "MST_023.MDB", 123, 20}, {17, 22, 25, "MST_066.MDB", 6, 16},   {18, 22, 25, "CODE_100.MDB", 3, 10},
    {19, 7, 10, "MST_022.MDB", 122, 20},  {19, 22, 25, "CODE_102.MDB", 3, 10},  {20, 2, 5, "MST_219.MDB", 122, 30},
    {20, 7, 10, "MST_023.MDB", 123, 20},  {20, 22, 25, "MST_022.MDB", 122, 20}, {20, 27, 30, "MST_022.MDB", 122, 20},
    {21, 2, 5, "MST_215.MDB", 123, 40},   {21, 22, 25, "MST_023.MDB", 123, 20}, {21, 27, 30, "MST_023.MDB", 123, 20},
    {31, 2, 5, "CODE_095.MDB", 3, 14},    {34, 2, 5, "CODE_057.MDB", 3, 10},    {38, 2, 5, "CODE_057.MDB", 3, 10},
    {39, 2, 5, "CODE_057.MDB", 3, 10},    {36, 2, 5, "CODE_084.MDB", 3, 8},
};

// As with the tab colours, the notes are in blue-green-red order. This colour marks lists from
// CODE_ masters and lists of values read from the case file; the other masters get the second one.
constexpr QRgb kCodeListColour = qRgb(0x00, 0x80, 0x80);   // &H808000
constexpr QRgb kMasterListColour = qRgb(0x00, 0x00, 0x80); // &H800000

// These are the types that hold a condition. Static text is not among them, so labels and unit
// words survive a clearing.
bool clearableType(int type) {
    return type == kCellTypeDate || type == kCellTypeEdit || type == kCellTypeFloat || type == kCellTypeComboBox ||
           type == kCellTypeInteger || type == kCellTypeNumber || type == kCellTypeCurrency || type == kCellTypePercent;
}

// The static type is more than a look: ExtractionEnter steps over such cells and clearConditions
// leaves them alone.
void staticCell(GridModel &g, int col, int row, const QString &text) {
    g.SetCellType(GridBlock(col, row), kCellTypeStaticText);
    g.SetText(col, row, text);
}

// Whole numbers only, of up to eleven digits, with either sign.
void numberCell(GridModel &g, int col, int row) {
    g.SetCellType(GridBlock(col, row), kCellTypeFloat);
    g.SetTypeFloatDecimalPlaces(GridBlock(col, row), 0);
    g.SetTypeFloatMax(GridBlock(col, row), 99999999999.0);
    g.SetTypeFloatMin(GridBlock(col, row), -99999999999.0);
}

void textCell(GridModel &g, int col, int row) {
    g.SetCellType(GridBlock(col, row), kCellTypeEdit);
    g.SetTypeMaxEditLen(GridBlock(col, row), 20);
}

// One block's row: its label in the block's first column and value cells of the row's kind.
void designRow(GridModel &g, int first, int row, const DesignedRow &d) {
    staticCell(g, first, row, QString::fromUtf16(d.label));
    for (int c = first + 1; c <= first + 4; ++c)
        staticCell(g, c, row, QString());
    switch (d.kind) {
    case RowKind::Text:
        for (int c = first + 1; c <= first + 4; ++c)
            textCell(g, c, row);
        break;
    case RowKind::Numbers:
        for (int c = first + 1; c <= first + 4; ++c)
            numberCell(g, c, row);
        break;
    case RowKind::Single:
        numberCell(g, first + 1, row);
        break;
    case RowKind::Range:
    case RowKind::Dates:
        // The values stand in the second and fourth cell of the block and the unit words behind
        // each. Row 8 of the first block has numbers in columns 2 and 4, 円/㎡以上 in 3 and 円/㎡以下 in
        // 5.
        for (int c : {first + 1, first + 3}) {
            if (d.kind == RowKind::Dates) {
                g.SetCellType(GridBlock(c, row), kCellTypeDate);
                g.SetTypeDateFormat(GridBlock(c, row), 3);
                g.SetTypeDateCentury(GridBlock(c, row), true);
            } else {
                numberCell(g, c, row);
            }
        }
        staticCell(g, first + 2, row, QString::fromUtf16(d.from));
        staticCell(g, first + 4, row, QString::fromUtf16(d.to));
        break;
    case RowKind::None:
        break;
    }
}

// Copies a sheet whole: size, column widths, cell types with their settings, values.
void copySheet(const GridModel &from, GridModel &to) {
    // Redrawing stays off until the end, so the half-built sheet is not painted.
    to.SetReDraw(false);
    // Going down to no rows and no columns drops the old cells; otherwise settings of the previous
    // sheet could remain under the copied ones.
    to.SetMaxRows(0);
    to.SetMaxCols(0);
    to.SetMaxCols(from.MaxCols());
    to.SetMaxRows(from.MaxRows());
    // Both loops start at 0 so that the heading row and the heading column are copied too.
    for (int col = 0; col <= from.MaxCols(); ++col) {
        to.SetColWidth(col, from.ColWidth(col));
        to.SetColHidden(col, from.ColHidden(col));
    }
    for (int row = 0; row <= from.MaxRows(); ++row) {
        for (int col = 0; col <= from.MaxCols(); ++col) {
            const GridBlock b(col, row);
            const int type = from.CellType(col, row);
            // The type goes first, because the settings that follow depend on it and the text is
            // then written into a cell of the right type.
            to.SetCellType(b, type);
            to.SetLock(b, from.Lock(col, row));
            if (type == kCellTypeComboBox)
                to.SetTypeComboBoxList(b, from.TypeComboBoxList(col, row));
            else if (IsNumericCellType(type))
                to.SetTypeFloatDecimalPlaces(b, from.TypeFloatDecimalPlaces(col, row));
            else if (type == kCellTypeEdit)
                to.SetTypeMaxEditLen(b, from.TypeMaxEditLen(col, row));
            to.SetText(col, row, from.GetText(col, row));
        }
    }
    to.SetColsFrozen(from.ColsFrozen());
    to.SetReDraw(true);
}

// A name ending in an underscore gets the prefecture code in two digits: "MST_003_" with 1 becomes
// MST_003_01.MDB, with 13 MST_003_13.MDB. Other names ignore the code. CODE_ files come from the
// unified code folder, all others from the case master folder.
QString masterPathOf(const char *master, double pref) {
    QString name = QString::fromUtf8(master);
    if (name.endsWith(u'_'))
        name += QStringLiteral("%1.MDB").arg(int(pref), 2, 10, QLatin1Char('0'));
    const QString folder =
        name.startsWith(QLatin1String("CODE_")) ? folders().gszUnifiedCodePath : folders().gszCaseMasterPath;
    return folder + u'/' + name;
}

} // namespace

// The grid belongs to the state and may still hold a sheet copied in by an earlier dialog. It is
// emptied and designed anew, which agrees with m_kindSheet being false in a new dialog.
void KAN_JireiIchiran::buildExtractionSheet() {
    GridModel &g = state().extraction();
    g.SetReDraw(false);
    g.SetMaxRows(0);
    g.SetMaxCols(0);
    // Seven blocks of five columns each.
    g.SetMaxCols(35);
    g.SetMaxRows(int(std::size(kFirstBlock)));
    for (int b = 0; b < 7; ++b) {
        // With b = 2 this is column 11, so that block's value cells are 12 to 15; the fixed column
        // numbers further down and in Mst_Disp rest on this.
        const int first = 1 + 5 * b;
        g.SetText(first, 0, QString::fromUtf16(kBlockTitles[b]));
        // The title is written to the first heading cell and spans the five columns of its block.
        g.AddCellSpan(first, 0, 5, 1);
        g.SetColWidth(first, 16);
        if (b == 0) {
            for (int r = 1; r <= int(std::size(kFirstBlock)); ++r)
                designRow(g, first, r, kFirstBlock[size_t(r - 1)]);
            continue;
        }
        // Every row of the block is first laid out as static cells, so the rows that get no design
        // of their own take no input.
        for (int r = 1; r <= int(std::size(kFirstBlock)); ++r)
            designRow(g, first, r, {u"", RowKind::None});
        // The blocks after the first start with the same five rows; 直接法 and 公示地／基準地 then replace
        // some of them.
        designRow(g, first, 1, kFirstBlock[0]);
        designRow(g, first, 2, kFirstBlock[1]);
        designRow(g, first, 3, kFirstBlock[2]);
        designRow(g, first, 4, kFirstBlock[3]);
        designRow(g, first, 5, kFirstBlock[4]);
        if (b == 2) {
            // 直接法: 宅地区分 and 宅地番号.
            staticCell(g, first, 5, QStringLiteral("宅地区分"));
            // The list entries are separated by tabs. Mst_Disp compares the chosen text with these
            // exact words to find the master for cell (12, 6), so both places must change
            // together.
            g.SetCellType(GridBlock(12, 5), kCellTypeComboBox);
            g.SetTypeComboBoxList(GridBlock(12, 5), QStringLiteral("標準地\t基準地\t一般"));
            for (int c = 13; c <= 15; ++c)
                staticCell(g, c, 5, QString());
            staticCell(g, first, 6, QStringLiteral("宅地番号"));
            // The number is split over the row: a text in column 12, then two numbers in 13 and 15
            // with a dash between them.
            textCell(g, 12, 6);
            numberCell(g, 13, 6);
            staticCell(g, 14, 6, QStringLiteral("－"));
            numberCell(g, 15, 6);
        } else if (b == 6) {
            // Here the block starts at column 31, so this row's value cells are 32 to 35, the ones
            // for which Mst_Disp lists the numbers found in the case file.
            designRow(g, first, 4, {u"標準(基準)地番号", RowKind::Text});
            designRow(g, first, 5, {u"用途番号", RowKind::Numbers});
            designRow(g, first, 6, {u"価格時点", RowKind::Dates, u"から", u"まで"});
            designRow(g, first, 7, {u"公示(基準)価格", RowKind::Range, u"円/㎡以上", u"円/㎡以下"});
        }
    }
    g.SetColsFrozen(1);
    // Enter is handled by eventFilter, which calls ExtractionEnter; a move by the grid itself
    // would compete with that one.
    g.SetEditEnterAction(kEnterNone);
    g.SetReDraw(true);
}

void KAN_JireiIchiran::extractionDialog() {
    DataListState &s = state();
    KAN_JireiSearch dialog(this);
    const bool confirmed = dialog.Disp(this, s.kindName, s.file, true);
    // Leaving the dialog without confirming keeps the sheet, the list and the pick-list rules as
    // they were.
    if (!confirmed)
        return;
    // The sheet is copied because the dialog, and its grid with it, goes away at the end of this
    // method, while the searches read the state's sheet.
    copySheet(dialog.vaSpread2(dialog.SpdIndex()), s.extraction());
    // From here on the cells follow the rows of the kind's own sheet, so Mst_Disp and
    // PickListChosen must leave the fixed table kPicks and use the condition rows instead.
    m_kindSheet = true;
    switch (dialog.SeachMode()) {
    case 0:
        datalist::PressCallAll(s);
        break;
    case 2:
        datalist::RunAdoptedListing(s);
        break;
    default: {
        // The search of the dialog's sheet, which the list's sheet now holds; the tab stays as chosen.
        const int tab = m_tab;
        // PressExtract works on the state's extraction sheet, so the copy above has to be complete
        // by now. Its result is not used here, unlike in ListButton, where it picks the tab.
        datalist::PressExtract(s);
        SelectTab(tab);
        break;
    }
    }
}

// Only the value columns 2 to 5 are cleared; conditions in the blocks further right stay.
void KAN_JireiIchiran::clearConditions(bool activeRowOnly) {
    const QString question = activeRowOnly ? QStringLiteral("現在選択している行の、抽出条件をクリアしても良いですか？")
                                           : QStringLiteral("抽出条件をクリアしても良いですか？");
    if (MsgBox(question, vbYesNo | vbQuestion) != vbYes)
        return;
    GridModel &g = state().extraction();
    const int first = activeRowOnly ? g.ActiveRow() : 1;
    const int last = activeRowOnly ? g.ActiveRow() : g.MaxRows();
    // With the heading row active, first becomes 1 while last stays 0, so the loop does nothing.
    for (int row = std::max(first, 1); row <= last; ++row)
        for (int col = 2; col <= std::min(5, g.MaxCols()); ++col)
            if (clearableType(g.CellType(col, row)))
                g.SetText(col, row, QString());
    // Cell (2, 1) holds the prefecture code from which Mst_Disp builds master file names; left
    // empty it would count as 0 and ask for a file ending in 00. After a full clearing it gets the
    // prefecture of the title information, while clearing one row leaves it empty.
    if (!activeRowOnly && Val(g.GetText(2, 1)) == 0)
        g.SetText(2, 1, CStr(titleInfo().prefectureNo));
}

// Enter moves through the value cells of the first block only. From (2, 8) it passes the unit word
// in column 3 and stops at (4, 8); the next Enter passes column 5 and goes on to row 9. An active
// cell outside columns 1 to 5 sends it to (2, 1).
void KAN_JireiIchiran::ExtractionEnter() {
    GridModel &g = state().extraction();
    int col = g.ActiveCol();
    int row = g.ActiveRow();
    if (col < 1 || col > 5) {
        col = 2;
        row = 1;
    } else {
        // Right, then to column 2 of the next row, past the static texts.
        for (int guard = 0; guard < 5 * (g.MaxRows() + 1); ++guard) {
            if (++col > 5) {
                col = 2;
                ++row;
            }
            // Past the last row the move ends in column 2 of that row, whatever the type of the
            // cell there.
            if (row > g.MaxRows()) {
                row = g.MaxRows();
                break;
            }
            if (g.CellType(col, row) != kCellTypeStaticText)
                break;
        }
    }
    g.SetActiveCell(col, row);
    // If the active cell did change, its signal may already have opened the list, and this call
    // returns at the pickCell test. It matters when the cell stayed the same but pickCell has
    // since been reset by the key box.
    Mst_Disp(col, row);
}

// --- the pick list ---

void KAN_JireiIchiran::hidePickList() {
    // Only the list is hidden. pickCell keeps its value, so PickListChosen can still tell the
    // target, and Mst_Disp for the same cell returns early until pickCell changes.
    if (List1)
        List1->hide();
}

void KAN_JireiIchiran::keyBoxFocused(bool in) {
    if (!in) {
        // A click on the list takes the focus from the box; the list hides after the choice.
        if (!List1->underMouse())
            hidePickList();
        return;
    }
    // 0 marks the key box as the target of the next choice. Sheet cells have row and column of at
    // least 1, so their value is never below 101.
    state().pickCell = 0;
    const QRect box = ImText1->geometry();
    // The box lies inside the group frame and the list directly on the dialog, so the corner is
    // mapped from the one to the other.
    const QPoint at = ImText1->parentWidget()->mapTo(this, box.bottomLeft());
    List1->setGeometry(at.x(), at.y() + TwipsToPixels(100), box.width(), TwipsToPixels(3000));
    ListPickTarget(List1).SetListColors(kCodeListColour, qRgb(255, 255, 255));
    // Point kinds are looked up by another field than cases are; the field name goes into the
    // query as it stands.
    KanriBangou_get(state().kind && state().kind->point ? QStringLiteral("番号") : QStringLiteral("管理１"));
}

void KAN_JireiIchiran::KanriBangou_get(const QString &bangou) {
    const DataListState &s = state();
    // s.header is the name of the table to read. Without it, or without the file, the method
    // returns before it touches the list.
    if (s.header.isEmpty() || !FileExists(s.file))
        return;
    QStringList values;
    RunGuarded([&] {
        WithOpenDatabase(s.file, [&](Database &db) {
            // Grouping by the selected field leaves each value once, and the ordering sorts them.
            // With 番号 as the field the text is SELECT [番号] FROM [header] GROUP BY [番号] ORDER BY
            // [番号], where header stands for the table name.
            Recordset rs = db.OpenRecordset(
                QStringLiteral("SELECT [%1] FROM [%2] GROUP BY [%1] ORDER BY [%1]").arg(bangou, s.header),
                RecordsetType::Dynaset);
            for (; !rs.IsEOF(); rs.MoveNext())
                values << Nz_Str(rs.Value(0));
        });
    });
    List1->clear();
    if (values.isEmpty()) {
        hidePickList();
        return;
    }
    // An empty value is shown as one blank, so that its line can be seen and picked; for the key
    // box PickListChosen trims it back to an empty text.
    for (const QString &v : values)
        List1->addItem(v.isEmpty() ? QStringLiteral(" ") : v);
    List1->show();
    // The list overlaps its sibling widgets, so it has to be brought to the front.
    List1->raise();
}

void KAN_JireiIchiran::Mst_Disp(int col, int row) {
    DataListState &s = state();
    // One number holds the cell: row 12, column 7 is 1207. This needs columns below 100, and the
    // designed sheet has 35. Heading cells, and the cell the list was last opened for, are
    // ignored.
    if (col < 1 || row < 1 || row * 100 + col == s.pickCell)
        return;
    hidePickList();
    // The cell is noted before a list is looked for, so a cell without one also becomes the
    // current cell and the second signal for it does no work.
    s.pickCell = row * 100 + col;
    const QRect sheet = vaSpread2->geometry();
    const QPoint at = vaSpread2->parentWidget()->mapTo(this, sheet.topRight());
    List1->setGeometry(at.x() + TwipsToPixels(100), at.y(), TwipsToPixels(3500), sheet.height());
    GridModel &g = s.extraction();
    // The dialog's sheet of the kind has the kind's rows: its cells offer the lists the dialog offers.
    if (m_kindSheet) {
        if (const ConditionKind *kind = ConditionKindByName(s.kindName))
            if (const std::optional<PickRequest> request =
                    ShowConditionPickList(List1, objectName(), *kind, g, col, row, s.file))
                m_pickWidth = request->width;
        return;
    }
    // These are the number cells of 公示地／基準地. Their values come from the case file, not from a
    // master.
    if (row == 4 && col >= 32 && col <= 35) {
        ListPickTarget(List1).SetListColors(kCodeListColour, qRgb(255, 255, 255));
        KanriBangou_get(QStringLiteral("番号"));
        return;
    }
    // The 直接法 block, columns 11 to 15, uses the prefecture code in its own row 1; all other blocks
    // use the one in (2, 1).
    const double pref = Val(g.GetText(col >= 11 && col <= 15 ? 12 : 2, 1));
    QString master;
    int type = 0;
    int width = 0;
    // The list of this cell depends on the choice one row above: 標準地 and 基準地 share the
    // prefecture's MST_003_ file and differ in type, 8 or 9, while 一般 takes another master. With
    // nothing chosen there is no list, only the message.
    if (row == 6 && col == 12) {
        const QString choice = g.GetText(12, 5);
        if (choice == u"標準地" || choice == u"基準地") {
            master = masterPathOf("MST_003_", pref);
            type = choice == u"標準地" ? 8 : 9;
        } else if (choice == u"一般") {
            master = masterPathOf("MST_009.MDB", pref);
            type = 6;
        } else {
            MsgBox(QStringLiteral("宅地区分（標準地,基準地,一般）を選択して下さい！"), vbExclamation);
            return;
        }
        width = 20;
    } else {
        for (const PickEntry &e : kPicks) {
            if (e.row == row && col >= e.fromCol && col <= e.toCol) {
                master = masterPathOf(e.master, pref);
                type = (s.kind && s.kind->point && e.pointType) ? e.pointType : e.type;
                width = e.width;
                break;
            }
        }
    }
    // The cell has no list; the previous one was already hidden above.
    if (master.isEmpty())
        return;
    // Kept for PickListChosen, which runs later and sees only the text of the line.
    m_pickWidth = width;
    ListPickTarget target(List1);
    target.Clear(QString());
    const bool codeList = QFileInfo(master).fileName().startsWith(QLatin1String("CODE_"));
    target.SetListColors(codeList ? kCodeListColour : kMasterListColour, qRgb(255, 255, 255));
    List1->show();
    List1->raise();
    // Type 22, for example, gets the file and its two table names, while type 6 gets empty texts
    // and the master alone.
    const bool caseValues = type >= 21 || type == 122 || type == 123;
    RunGuarded([&] {
        Mst_FillPickListInto(target, objectName(), master, qint16(type), qint16(width), caseValues ? s.file : QString(),
                             caseValues ? s.header : QString(), caseValues ? s.values : QString(), pref);
    });
}

// pickCell decides where the choice goes: 0 is the key box, any other value a cell of the
// extraction sheet.
void KAN_JireiIchiran::PickListChosen(const QString &item) {
    DataListState &s = state();
    const int cell = s.pickCell;
    if (cell == 0) {
        ImText1->setText(item.trimmed());
        // The state is updated along with the box, so both hold the same key before any button is
        // pressed.
        s.keyBox = ImText1->text();
        hidePickList();
        CSCmdBtn1[0]->setFocus();
        return;
    }
    // The reverse of the packing in Mst_Disp: 1207 / 100 gives row 12, and the remainder 7 is the
    // column.
    const int row = cell / 100;
    const int col = cell % 100;
    GridModel &g = s.extraction();
    if (m_kindSheet) {
        // A kind that has no condition rows leaves the cell unchanged, and the list is hidden all
        // the same.
        if (const ConditionKind *kind = ConditionKindByName(s.kindName))
            g.SetText(col, row, RTrimBlanks(PickedCellValue(*kind, col, row, item, m_pickWidth)));
    } else if ((row == 1 && col == 2) || ((row == 2 || row == 3) && col >= 2 && col <= 5)) {
        // These cells take a code number, which stands in the last five characters of the line: a
        // line ending in 00123 puts 123 into the cell. The remaining cells take the name from the
        // front of the line.
        g.SetText(col, row, CStr(Val(item.right(5))));
    } else {
        // The blanks that pad the name in the list line are no part of the condition.
        g.SetText(col, row, RTrimBlanks(MidB_Ansi(item, 1, m_pickWidth)));
    }
    hidePickList();
}

} // namespace doza

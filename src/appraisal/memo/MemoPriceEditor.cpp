/*
 * Keeps the memo price comparison in a grid model and carries out the screen's commands on it:
 * rates, sorting, ticks, imports, the transfer to the report and the CSV. m_screen ties the list,
 * the item settings and the sort settings to the municipality and the dirty flag, and loading and
 * saving go through it. Open and Reload load the rows first, then put back the titles, work out
 * the rates and apply the free item settings. RunCommand turns a command id into a method call. A
 * lot counts as ticked when its Check cell holds 1.
 */
#include "appraisal/memo/MemoPriceEditor.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "common/AddressText.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "common/ShellOps.h"
#include "common/TitleInfo.h"
#include "common/UncarriedTexts.h"
#include "grid/SortKeys.h"
#include "lots/LotListWalk.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/CsvQuote.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "storage/DeterminationDbs.h"

namespace doza {

namespace {

using namespace memo_list;

// Serves as the ini section, as the form name under which the free sort keys are stored, and as
// the caller name given to UpdateLotSummary.
const QString kForm = QStringLiteral("SI_03");
constexpr long kWhite = 0xFFFFFF;
// Colours are in blue-green-red order: no blue with full green and red makes yellow.
constexpr long kYellow = 0x00FFFF;
constexpr int kItemRows = 52; // 非表示, タイトル and fifty choices
constexpr int kSortRows = 10;

// Indexed by column number, so entry 0 is a filler and the entries have to follow the column
// order. FreeSort finds its columns by these captions, so a stored sort key with an old caption is
// skipped once the caption changes.
const char *const kTitles[] = {"",
                               "検討",
                               "整理番号",
                               "標準宅地",
                               "",
                               "",
                               "（今回メモ）標準価格Ａ",
                               "（前回）　　標準価格Ｂ",
                               "（今回）メモ鑑定価格Ｃ",
                               "（前回）　　鑑定価格Ｄ",
                               "Ａ／Ｂ(%)",
                               "Ｃ／Ｄ(%)",
                               "備　考",
                               "検討対象",
                               "分科会",
                               "担当鑑定評価員",
                               "所在地番",
                               "用途地区",
                               "課税用途地区"};

const char *const kNoTick = "対象の宅地に印をつけて下さい！";
const char *const kNoPriceFile = "価格のファィルが存在しません！";

// Cells hold text. An empty one counts as 0 here, and the rates, the comparison and the CSV build
// on that.
double Num(const GridModel &grid, int col, int row) {
    return Val(grid.GetText(col, row));
}

QString RateText(double numerator, double denominator) {
    // A missing price on either side gives an empty rate instead of 0 or a division by zero. With
    // 105000 over 100000 the result is the text 105; the cell type adds the decimal place.
    if (numerator == 0 || denominator == 0)
        return QString();
    return QString::number(RoundValue(numerator / denominator * 100, 1, -1), 'g', 15);
}

// A number as the CSV writes it: plain decimal, no grouping.
QString PlainNumber(double value) {
    // Whole numbers go through an integer so that a large one is not written with an exponent:
    // 120000 stays 120000, and 101.4 takes the second path.
    if (value == static_cast<double>(static_cast<long long>(value)))
        return QString::number(static_cast<long long>(value));
    return QString::number(value, 'g', 15);
}

// A quote inside a text is written once, not doubled; a text that a CSV reader would not read back that way
// is named before the file is written (csvUncarried).
QString Quoted(const QString &text) {
    return QuotedAsIs(text, CsvLineBreaks::Keep);
}

// How a spreadsheet's CSV reader takes the quoted texts: line breaks inside quotes are part of the text, and a
// quote ends the quoted text.
constexpr QuotedTextReader kCsvReader{u",", true, true};

} // namespace

QString MemoIniFile() {
    return LotFilePath(QStringLiteral("Vovov.ini"));
}

// m_screen stores the addresses of the member grids and a callback on this object, so an editor
// has to stay where it was built; a copy would still point at the first one's grids.
MemoPriceEditor::MemoPriceEditor() {
    m_screen.list = &m_list;
    m_screen.itemSettings = &m_items;
    m_screen.sortSettings = &m_sorts;
    m_screen.ResetBackColor = [this] { ResetBackColor(); };

    m_list.SetMaxCols(AllCols);
    m_list.SetMaxRows(0);
    // Columns 4 and 5 (the lot's numbers) have no caption.
    m_list.SetColHeaderDisplay(0);
    applyTitles();
    const auto column = [](int c) { return GridBlock(c, kGridAll); };
    m_list.SetCellType(column(Check), kCellTypeCheckBox);
    for (int c : {int(SortNo), int(LotNo1), int(LotNo2)})
        m_list.SetCellType(column(c), kCellTypeInteger);
    for (int c = ThisStandard; c <= Rate2; ++c) {
        m_list.SetCellType(column(c), kCellTypeFloat);
        // The loop runs over the four prices and the two rates: prices are whole numbers, and from
        // Rate1 on one decimal is shown.
        m_list.SetTypeFloatDecimalPlaces(column(c), c >= Rate1 ? 1 : 0);
        m_list.SetTypeFloatSeparator(column(c), true);
        m_list.SetTypeFloatMax(column(c), 99999999999.0);
    }
    m_list.SetCellType(column(Related), kCellTypeButton);
    m_list.SetTypeButtonText(column(Related), U("検討対象"));
    for (int c = FreeItem1; c < FreeItem1 + 10; ++c) {
        m_list.SetCellType(column(c), kCellTypeComboBox);
        m_list.SetTypeComboBoxEditable(column(c), true);
    }
    // These helper columns hold the sort values FreeSort works out for the free items. They are
    // part of the sorted block but not for the user's eyes.
    for (int c = SortKey1; c <= AllCols; ++c)
        m_list.SetColHidden(c, true);
    // Only the check, the prices, the comment and the free items take input.
    m_list.SetLock(GridBlock(kGridAll, kGridAll), true);
    for (int c : {int(Check), int(ThisStandard), int(LastStandard), int(ThisAppraised), int(LastAppraised),
                  int(Opinion), int(Related)})
        m_list.SetLock(column(c), false);
    for (int c = FreeItem1; c < FreeItem1 + 10; ++c)
        m_list.SetLock(column(c), false);
    // FillDown and ClearSelection test the same lock flags, so unlocking a column also opens it to
    // those two commands.
    m_list.SetProtect(true);

    // One column for each free item: row 1 holds 1 when the item is hidden, row 2 its title, and
    // the rows from 3 on its choices. SS_INIT and FreeSort depend on this layout.
    m_items.SetMaxCols(10);
    m_items.SetMaxRows(kItemRows);
    for (int n = 1; n <= 10; ++n)
        m_items.SetText(n, 0, QStringLiteral("第%1項目").arg(n));
    m_items.SetText(0, 1, U("非表示"));
    m_items.SetText(0, 2, U("タイトル"));
    m_items.SetCellType(GridBlock(kGridAll, 1), kCellTypeInteger);

    m_sorts.SetMaxCols(6);
    m_sorts.SetMaxRows(kSortRows);
    const char *patterns[] = {"Ａパターン", "Ｂパターン", "Ｃパターン"};
    for (int p = 0; p < 3; ++p) {
        // Each pattern takes two columns, the field and its order, so the second pattern (p = 1)
        // has columns 3 and 4.
        m_sorts.SetText(2 * p + 1, 0, U(patterns[p]));
        m_sorts.SetText(2 * p + 2, 0, U("順序"));
    }
}

// Clearing an empty list also clears the title row, so the titles are put back after each load.
void MemoPriceEditor::applyTitles() {
    for (int c = 1; c <= Reserve; ++c)
        m_list.SetText(c, 0, U(kTitles[c]));
}

// An option without a stored True keeps the value the member already has, and so does an empty
// Combo1. Combo2 instead falls back to the lot number order, so that SS_Sort has a choice to work
// with.
void MemoPriceEditor::LoadSettings() {
    const QString ini = MemoIniFile();
    const auto flag = [&](const QString &key) { return ReadIni(kForm, key, ini); };
    for (int i = 0; i < 3; ++i)
        if (flag(QStringLiteral("Option1(%1)").arg(i)) == u"True")
            cursorOption = i;
    for (int i = 0; i < 5; ++i)
        if (flag(QStringLiteral("Option2(%1)").arg(i)) == u"True")
            sortPattern = i;
    if (const QString v = flag(QStringLiteral("Combo1")); !v.isEmpty())
        combo1 = v;
    const QString sort = flag(QStringLiteral("Combo2"));
    combo2 = sort.isEmpty() ? U("標準宅地番号") : sort;
}

void MemoPriceEditor::SaveSettings() const {
    const QString ini = MemoIniFile();
    const auto tf = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
    // The False entries are needed as well: LoadSettings takes the last True it meets, so an old
    // one left at a higher index would win over the new choice.
    for (int i = 0; i < 3; ++i)
        WriteIni(kForm, QStringLiteral("Option1(%1)").arg(i), ini, tf(cursorOption == i));
    for (int i = 0; i < 5; ++i)
        WriteIni(kForm, QStringLiteral("Option2(%1)").arg(i), ini, tf(sortPattern == i));
    WriteIni(kForm, QStringLiteral("Combo1"), ini, combo1);
    WriteIni(kForm, QStringLiteral("Combo2"), ini, combo2);
}

// The key and the dirty flag are cleared before the switch so that it loads without the save
// question, and the municipality is set first because the switch works from m_screen.
void MemoPriceEditor::Open() {
    m_screen.memoKey = LotKey{};
    m_screen.gbMemoDirty = 0;
    SS_INIT();
    m_screen.headerShikuNo = titleInfo().gdShikuNo;
    m_screen.headerShiku = titleInfo().gszCityName;
    SwitchPriceComparisonLot(m_screen);
    m_list.WidenColToText(Location); // the location is read whole
    applyTitles();
    KEISAN(0);
    // Applied again after the load, so that titles, hidden columns and choices follow the item
    // settings as they now stand. It also has to come before SS_Sort, because the free sort looks
    // columns up by title.
    SS_INIT();
    if (m_list.MaxRows() > 0)
        SS_Sort();
    m_list.SetActiveCell(ThisStandard, 1);
}

// Loads the list again for the same municipality without sorting it. The dirty flag is left to the
// caller: RunCommand sets it to 0 beforehand where no save question is wanted.
void MemoPriceEditor::Reload() {
    SwitchPriceComparisonLot(m_screen);
    m_list.WidenColToText(Location); // the location is read whole
    applyTitles();
    KEISAN(0);
    SS_INIT();
    m_list.SetActiveCell(ThisStandard, 1);
}

bool MemoPriceEditor::Save() {
    return SavePriceComparison(m_screen);
}

// Row 0 means the whole list, another number just that row. The rates are stored as text and do
// not follow the prices by themselves, so code that sets prices calls this for the row it changed.
void MemoPriceEditor::KEISAN(int row) {
    const int first = row == 0 ? 1 : row;
    const int last = row == 0 ? m_list.MaxRows() : row;
    for (int r = first; r <= last; ++r) {
        m_list.SetText(Rate1, r, RateText(Num(m_list, ThisStandard, r), Num(m_list, LastStandard, r)));
        m_list.SetText(Rate2, r, RateText(Num(m_list, ThisAppraised, r), Num(m_list, LastAppraised, r)));
    }
}

void MemoPriceEditor::SS_INIT() {
    // Free item n has its settings in column n of m_items and its data in column Reserve + n of
    // the list.
    for (int n = 1; n <= 10; ++n) {
        const int c = Reserve + n;
        m_list.SetColHidden(c, Val(m_items.GetText(n, 1)) == 1);
        const QString title = m_items.GetText(n, 2);
        m_list.SetText(c, 0, title.isEmpty() ? QStringLiteral("第%1項目").arg(n) : title);
        QString choices;
        for (int r = 3; r <= m_items.MaxRows(); ++r) {
            const QString text = m_items.GetText(n, r);
            // A tab goes before each choice, so 甲 and 乙 become tab, 甲, tab, 乙. Blank setting rows
            // are left out, which means a position in the drop-down list can differ from the row
            // in m_items.
            if (!text.trimmed().isEmpty())
                choices += u'\t' + text;
        }
        m_list.SetTypeComboBoxList(GridBlock(c, kGridAll), choices);
    }
}

// Appends the number columns in ascending order as tie-breakers, so equal prices still come out in
// a fixed order. With no keys given, these alone make the lot number order. The block spans all
// columns to keep the hidden sort values with their rows.
void MemoPriceEditor::sortBy(std::vector<GridSortKey> keys) {
    for (int c : {int(SortNo), int(LotNo), int(LotNo1), int(LotNo2)})
        keys.push_back({c, kSortAscending});
    if (m_list.MaxRows() > 0)
        m_list.Sort(GridBlock(1, 1, AllCols, m_list.MaxRows()), kSortByRow, keys);
}

// False is returned only when no order is chosen. A choice that is neither the free sort nor a
// price order, such as 標準宅地番号, ends in the plain lot number order.
bool MemoPriceEditor::SS_Sort() {
    const QString choice = combo2.trimmed();
    if (choice.isEmpty()) {
        MsgBox(U("並替設定が選択されていません！"), vbExclamation);
        return false;
    }
    if (choice == u"自由並替") {
        FreeSort();
        return true;
    }
    const struct {
        const char *letter;
        int col;
    } prices[] = {{"Ａ", ThisStandard}, {"Ｂ", LastStandard}, {"Ｃ", ThisAppraised}, {"Ｄ", LastAppraised}};
    for (const auto &p : prices) {
        // The accepted texts are put together from parts, for example 価格Ａ昇順 or 価格Ａ降順, and the
        // ending decides the direction.
        const QString base = U("価格") + U(p.letter);
        if (choice == base + U("昇順") || choice == base + U("降順")) {
            sortBy({{p.col, choice.endsWith(U("降順")) ? kSortDescending : kSortAscending}});
            return true;
        }
    }
    sortBy({});
    return true;
}

// Sorts by the stored keys, which name their columns by title. A key whose title is no longer in
// the list is skipped and the others still apply.
void MemoPriceEditor::FreeSort() {
    const std::vector<SortKeyName> stored = ReadSortKeys(LotFilePath(QStringLiteral("QvSystem.ini")), kForm);
    std::vector<GridSortKey> keys;
    for (const SortKeyName &key : stored) {
        const int col = FindColumnByTitle(m_list, key.name);
        if (col == 0)
            continue;
        const int order = key.ascending ? kSortAscending : kSortDescending;
        // A free item is sorted by the place of its text among the choices, not by the text
        // itself. The third item, for example, gets its sort values in column SortKey1 + 2.
        if (col >= FreeItem1 && col < FreeItem1 + 10) {
            const int n = col - Reserve;
            const int keyCol = SortKey1 + n - 1;
            for (int r = 1; r <= m_list.MaxRows(); ++r) {
                const QString text = m_list.GetText(col, r).trimmed();
                // A blank cell sorts as 0, and a text that is not among the choices keeps its own
                // wording as the sort value.
                QString value = text.isEmpty() ? QStringLiteral("0") : m_list.GetText(col, r);
                if (!text.isEmpty())
                    for (int i = 3; i <= m_items.MaxRows(); ++i)
                        if (!m_items.GetText(n, i).trimmed().isEmpty() && m_items.GetText(n, i).trimmed() == text) {
                            // The row number is padded to two digits, so the choice in row 3
                            // becomes 03 and sorts before 12 even when compared as text. Two
                            // digits are enough because m_items has 52 rows.
                            value = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
                            break;
                        }
                m_list.SetText(keyCol, r, value);
            }
            keys.push_back({keyCol, order});
            continue;
        }
        // Blank prices and rates are filled with 0 in the list itself so that they sort together
        // with the zeros. The next KEISAN writes the rates anew.
        if (col >= ThisStandard && col <= Rate2)
            for (int r = 1; r <= m_list.MaxRows(); ++r)
                if (m_list.GetText(col, r).isEmpty())
                    m_list.SetText(col, r, QStringLiteral("0"));
        keys.push_back({col, order});
        // A lot number is spread over three columns. The two further parts take the same direction
        // here; otherwise the ascending tie-breakers of sortBy would order them against a
        // descending lot number.
        if (col == LotNo) {
            keys.push_back({LotNo1, order});
            keys.push_back({LotNo2, order});
        }
    }
    sortBy(std::move(keys));
}

// Returns the captions of the columns a user can sort by, in column order. LotNo1 and LotNo2 are
// left out because FreeSort adds them to LotNo, and hidden columns because the user does not see
// them.
QStringList MemoPriceEditor::FreeSortCandidates() const {
    QStringList out;
    for (int c = 1; c <= m_list.MaxCols(); ++c) {
        if (c == LotNo1 || c == LotNo2 || m_list.ColHidden(c))
            continue;
        const int type = m_list.CellType(c, 1);
        if (type == kCellTypeButton || type == kCellTypePicture || type == kCellTypePic || type == kCellTypeCheckBox)
            continue;
        out << m_list.GetText(c, 0);
    }
    return out;
}

// The place in the list gives the number of frozen columns: the first name stands for 5, which
// ends at LotNo2, and 前回標準価格Ｂ at index 2 for 7. An unknown choice also gives 5.
int MemoPriceEditor::FrozenColumns(const QString &choice) {
    const char *names[] = {
        "標準宅地番号", "今回メモ標準Ａ",      "前回標準価格Ｂ", "今回メモ鑑定Ｃ", "前回鑑定価格Ｄ", "A/B",
        "C/D",          "代表不動産鑑定士意見"};
    for (int i = 0; i < 8; ++i)
        if (choice == U(names[i]))
            return 5 + i;
    return 5;
}

void MemoPriceEditor::SS_ColLock() {
    m_list.SetColsFrozen(FrozenColumns(combo1));
}

// Works out the rates of the row being left, then returns the cell that Enter moves to. The row is
// not limited to the list, so from the last row the answer can be MaxRows + 1. Columns without a
// rule return the cell unchanged.
std::pair<int, int> MemoPriceEditor::EnterMove(int col, int row) {
    KEISAN(row);
    const int next = row + 1;
    switch (cursorOption) {
    case 0:
        // Option 0 goes back and forth between the two prices of the same period: A to C, then A
        // of the next row, and likewise B to D.
        switch (col) {
        case ThisStandard:
            return {ThisAppraised, row};
        case ThisAppraised:
            return {ThisStandard, next};
        case LastStandard:
            return {LastAppraised, row};
        case LastAppraised:
            return {LastStandard, next};
        case Opinion:
            return {Opinion, next};
        default:
            break;
        }
        break;
    case 1:
        // Option 1 crosses the four prices from left to right and then starts the next row, which
        // relies on their columns being adjacent.
        if (col >= ThisStandard && col <= ThisAppraised)
            return {col + 1, row};
        if (col == LastAppraised)
            return {ThisStandard, next};
        if (col == Opinion)
            return {Opinion, next};
        break;
    default:
        // The remaining option goes straight down in the same column, and it is the only one with
        // a rule for the free items.
        if ((col >= ThisStandard && col <= LastAppraised) || col == Opinion ||
            (col >= FreeItem1 && col < FreeItem1 + 10))
            return {col, next};
        break;
    }
    return {col, row};
}

// Only the two current price columns are reset, since they are the ones CheckAgainstReport paints.
// An empty list returns early because its block would run from row 1 to row 0.
void MemoPriceEditor::ResetBackColor() {
    if (m_list.MaxRows() == 0)
        return;
    for (int c : {int(ThisStandard), int(ThisAppraised)})
        m_list.SetBackColor(GridBlock(c, 1, c, m_list.MaxRows()), kWhite);
}

void MemoPriceEditor::TickAll(bool on) {
    for (int r = 1; r <= m_list.MaxRows(); ++r)
        m_list.SetText(Check, r, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void MemoPriceEditor::TickSelectedRows() {
    const GridBlock sel = m_list.SelBlock();
    // The selection is cut to the data rows, so a selected title row is not ticked.
    for (int r = std::max(1, sel.row); r <= std::min(sel.row2, m_list.MaxRows()); ++r)
        if (m_list.GetText(Check, r) == u"0")
            m_list.SetText(Check, r, QStringLiteral("1"));
}

QVariantList MemoPriceEditor::TickedLots() const {
    QVariantList lots;
    // The inner list is wrapped in a QVariant so that it is added as one element; without it, <<
    // would append the three values separately and the lots would run together.
    for (int r = 1; r <= m_list.MaxRows(); ++r)
        if (m_list.GetText(Check, r) == u"1")
            lots << QVariant(QVariantList{m_list.GetText(LotNo, r), Num(m_list, LotNo1, r), Num(m_list, LotNo2, r)});
    return lots;
}

bool MemoPriceEditor::AnyTicked() const {
    for (int r = 1; r <= m_list.MaxRows(); ++r)
        if (m_list.GetText(Check, r) == u"1")
            return true;
    return false;
}

// Shared ending of the price imports: the cursor returns to the first tick and the list counts as
// changed.
void MemoPriceEditor::afterImport() {
    m_list.SetActiveCell(Check, 1);
    SetDirty();
}

// The result tells whether the id is known, not whether the work was done: a command refused for
// lack of ticks still returns true.
bool MemoPriceEditor::RunCommand(const QString &id) {
    const auto open = [this](const char *screen) {
        if (openScreen)
            openScreen(U(screen), true);
    };
    if (id == u"ID_戻る") {
        if (closeScreen)
            closeScreen();
    } else if (id == u"ID_全ＯＮ" || id == u"ID_全ＯＦＦ") {
        TickAll(id == u"ID_全ＯＮ");
    } else if (id == u"ID_再計算") {
        KEISAN(0);
    } else if (id == u"ID_複写") {
        FillDown();
    } else if (id == u"ID_クリア") {
        ClearSelection();
    } else if (id == u"ID_評価書の価格取込") {
        ImportReportPrices();
    } else if (id == u"ID_今回の価格を前回価格へ移動") {
        MoveCurrentToPrevious();
    } else if (id == u"ID_標準宅地の時点修正率一覧表の③価格を取込") {
        ImportTimeRatePrice();
    } else if (id == u"ID_課税用途区分取込") {
        ImportRegisterField(m_list.ActiveCol());
    } else if (id == u"ID_評価書へ転送") {
        SI_09_put();
    } else if (id == u"ID_価格チェック") {
        CheckAgainstReport();
    } else if (id == u"ID_印刷") {
        if (!AnyTicked()) {
            MsgBox(U("印刷したい宅地に印をつけて下さい！"), vbExclamation);
            return true;
        }
        // Saved before the print screen opens, without asking, so that the stored prices match the
        // ones shown.
        Save();
        open("SI_prn_03");
    } else if (id == u"ID_データ授受") {
        if (m_screen.gbMemoDirty == 1 &&
            MsgBox(U("現在表示されている内容を保存しますか?"), vbYesNo | vbQuestion) == vbYes)
            Save();
        // Cleared whatever the answer was, so that Reload does not ask a second time. After a No,
        // the changes on screen are replaced by the reloaded list.
        m_screen.gbMemoDirty = 0;
        open("SI_FD_2027");
        Reload();
    } else if (id == u"ID_メモ価格集計システムよりデータ取込") {
        if (!AnyTicked()) {
            MsgBox(U("取込するﾒﾓ価格の印にﾁｪｯｸをして下さい。"), vbExclamation);
            return true;
        }
        if (openDialog)
            openDialog(U("SI_FD_2027_PNOTE"), {}); // the import of the work file's municipality
        const int dirty = m_screen.gbMemoDirty;
        m_screen.gbMemoDirty = 0; // reloaded without the save question
        Reload();
        m_screen.gbMemoDirty = dirty;
    } else if (id == u"ID_メモ価格集計システムへデータ転送") {
        if (!AnyTicked()) {
            MsgBox(U("転送するﾒﾓ価格の印にﾁｪｯｸをして下さい。"), vbExclamation);
            return true;
        }
        // The program takes the prices from the memo-price file: what is shown goes there first, when the user
        // wants it, as before the hand-over screen.
        if (m_screen.gbMemoDirty == 1 &&
            MsgBox(U("現在表示されている内容を保存しますか?"), vbYesNo | vbQuestion) == vbYes)
            Save();
        if (openDialog)
            openDialog(U("SI_FD_2027_PNOTE"),
                       {U("転送開始"), m_screen.headerShikuNo, m_screen.headerShiku, TickedLots()});
    } else {
        return false;
    }
    return true;
}

// Copies the top cell of a one-column selection into the cells below it: with rows 3 to 6
// selected, rows 4 to 6 take the text of row 3. Locked cells keep their content.
void MemoPriceEditor::FillDown() {
    const GridBlock sel = m_list.SelBlock();
    if (sel.col != sel.col2) {
        MsgBox(U("複数の列を選択できません! 番号の列のみ範囲指定をしてください。"), vbInformation);
        return;
    }
    // A selection that starts in a title row or covers whole rows or columns has no single source
    // cell, so nothing is copied.
    if (sel.col < 1 || sel.row < 1)
        return;
    const QString text = m_list.GetText(sel.col, sel.row);
    if (MsgBox(U("「") + text + U("」を複写しても良いですか？"), vbOKCancel) != vbOK)
        return;
    for (int r = sel.row + 1; r <= std::min(sel.row2, m_list.MaxRows()); ++r)
        if (!m_list.Lock(sel.col, r))
            m_list.SetText(sel.col, r, text);
    SetDirty();
}

void MemoPriceEditor::ClearSelection() {
    if (MsgBox(U("指定した範囲の内容をクリアしても良いですか？"), vbOKCancel) != vbOK)
        return;
    const GridBlock sel = m_list.SelBlock();
    // A negative end stands for whole rows or columns and is taken as the last one. Locked cells
    // are skipped, so clearing a whole row empties its input cells and leaves the lot number and
    // the rates.
    for (int r = std::max(1, sel.row); r <= std::min(sel.row2 < 0 ? m_list.MaxRows() : sel.row2, m_list.MaxRows()); ++r)
        for (int c = std::max(1, sel.col); c <= (sel.col2 < 0 ? m_list.MaxCols() : sel.col2); ++c)
            if (!m_list.Lock(c, r))
                m_list.SetText(c, r, QString());
    ResetBackColor();
    SetDirty();
}

namespace {

// Runs fn on the summary row of each listed row that has one (SI_00.MDB); false when the file is missing.
template <class Fn> bool WithSummaryRows(const LotKey &municipality, GridModel &list, bool tickedOnly, Fn &&fn) {
    const QString path = LotFilePath(QStringLiteral("SI_00.MDB"));
    if (!FileExists(path)) {
        MsgBox(QString::fromUtf8(kNoPriceFile), vbExclamation);
        return false;
    }
    RunInLotTransaction([&](LotTransaction &files) {
        Database *db = files.Open(path);
        if (!db)
            return false;
        Recordset rs = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        for (int r = 1; r <= list.MaxRows(); ++r) {
            if (tickedOnly && list.GetText(Check, r) != u"1")
                continue;
            // The caller's key supplies just the municipality; the lot's own numbers come from the
            // row.
            const LotKey key{municipality.shikuNo, municipality.shiku, list.GetText(LotNo, r), Num(list, LotNo1, r),
                             Num(list, LotNo2, r)};
            // SeekLot puts rs on the lot's record, so fn can read the fields directly. A row
            // without a record is passed over and keeps its values.
            if (SeekLot(rs, key))
                fn(rs, r);
        }
        return true;
    });
    return true;
}

} // namespace

// Takes prices A and C from the report's summary for the ticked lots and works out each row's
// rates at once. When the price file is missing, it returns before afterImport, so the list is not
// marked as changed.
void MemoPriceEditor::ImportReportPrices() {
    if (!AnyTicked()) {
        MsgBox(U(kNoTick), vbExclamation);
        return;
    }
    if (MsgBox(U("評価書で算定した（今回）標準価格Ａと鑑定価格Ｃを取り込んでも良いですか？"),
               vbOKCancel | vbQuestion) != vbOK)
        return;
    ResetBackColor();
    const LotKey header{m_screen.headerShikuNo, m_screen.headerShiku, {}, 0, 0};
    if (!WithSummaryRows(header, m_list, true, [&](Recordset &rs, int r) {
            m_list.SetText(ThisStandard, r, ListNumber(Nz_Num(rs.Value(QStringLiteral("標準価格")))));
            m_list.SetText(ThisAppraised, r, ListNumber(Nz_Num(rs.Value(QStringLiteral("鑑定価格")))));
            KEISAN(r);
        }))
        return;
    afterImport();
}

void MemoPriceEditor::MoveCurrentToPrevious() {
    if (m_list.MaxRows() == 0) {
        MsgBox(U("データを呼び出してください"), vbExclamation);
        return;
    }
    if (!AnyTicked()) {
        MsgBox(U(kNoTick), vbExclamation);
        return;
    }
    if (MsgBox(U("今回価格を、前回価格に移動しても良いですか？"), vbYesNo | vbQuestion) != vbYes)
        return;
    ResetBackColor();
    SetDirty();
    // Has three states: -1 not asked yet, 0 keep, 1 clear. The question comes at the first ticked
    // row and its answer holds for the rest.
    int clear = -1;
    for (int r = 1; r <= m_list.MaxRows(); ++r) {
        if (m_list.GetText(Check, r) != u"1")
            continue;
        if (clear < 0)
            clear = MsgBox(U("今回価格はクリアしますか？"), vbYesNo | vbQuestion | vbDefaultButton2) == vbYes;
        // The copy has to come before the clearing. With A 105000 and B 100000, B becomes 105000;
        // the rate is then 100 if A is kept and empty if A is cleared.
        m_list.SetText(LastStandard, r, m_list.GetText(ThisStandard, r));
        m_list.SetText(LastAppraised, r, m_list.GetText(ThisAppraised, r));
        if (clear == 1) {
            m_list.SetText(ThisStandard, r, QString());
            m_list.SetText(ThisAppraised, r, QString());
        }
        KEISAN(r);
    }
    m_list.SetActiveCell(Check, 1);
}

// Fills only price A of the ticked lots, from field 価格3 of the time rate table. A ticked lot
// without a record there keeps its price.
void MemoPriceEditor::ImportTimeRatePrice() {
    if (!AnyTicked()) {
        MsgBox(U(kNoTick), vbExclamation);
        return;
    }
    if (MsgBox(U("[その他様式]－[標準宅地の時点修正率一覧表]の③価格を、\r\n\r\n今回標準価格(Ａ)"
                 "に取り込んでも良いですか？"),
               vbOKCancel | vbQuestion) != vbOK)
        return;
    ResetBackColor();
    const QString path = LotFilePath(QStringLiteral("SI_OPT_006.MDB"));
    if (!FileExists(path)) {
        MsgBox(U("標準宅地の時点修正率一覧表のファィルが存在しません！"), vbExclamation);
        return;
    }
    RunInLotTransaction([&](LotTransaction &files) {
        Database *db = files.Open(path);
        if (!db)
            return false;
        Recordset rs = db->OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
        for (int r = 1; r <= m_list.MaxRows(); ++r) {
            if (m_list.GetText(Check, r) != u"1")
                continue;
            const LotKey key{m_screen.headerShikuNo, m_screen.headerShiku, m_list.GetText(LotNo, r),
                             Num(m_list, LotNo1, r), Num(m_list, LotNo2, r)};
            if (!SeekLot(rs, key))
                continue;
            m_list.SetText(ThisStandard, r, ListNumber(Nz_Num(rs.Value(QStringLiteral("価格3")))));
            KEISAN(r);
        }
        return true;
    });
    afterImport();
}

// Works on every row, ticked or not, and only for a free item column; with the cursor elsewhere it
// ends without a message. The same happens after the question when there is no municipality number
// or no register file.
void MemoPriceEditor::ImportRegisterField(int col) {
    if (col < FreeItem1 || col >= FreeItem1 + 10)
        return;
    if (MsgBox(U("現在の列に[課税用途区分]を取り込みます。\r\nよろしいですか？"),
               vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return;
    const QString path = RegisterDbPath(m_screen.headerShikuNo);
    if (m_screen.headerShikuNo == 0 || !FileExists(path))
        return;
    RunInLotTransaction([&](LotTransaction &files) {
        Database *db = files.Open(path);
        if (!db)
            return false;
        Recordset rs = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        for (int r = 1; r <= m_list.MaxRows(); ++r) {
            const LotKey key{m_screen.headerShikuNo, m_screen.headerShiku, m_list.GetText(LotNo, r),
                             Num(m_list, LotNo1, r), Num(m_list, LotNo2, r)};
            if (SeekLot(rs, key))
                m_list.SetText(col, r, Nz_Str(rs.Value(QStringLiteral("予備文字"))));
        }
        return true;
    });
    SetDirty();
    MsgBox(U("取込が完了しました！"), vbInformation);
}

// Writes price A of the ticked lots into the report's decision prices. The municipality comes from
// titleInfo() and not from the m_screen header used by the imports.
void MemoPriceEditor::SI_09_put() {
    bool any = false;
    for (int r = 1; r <= m_list.MaxRows() && !any; ++r)
        any = Num(m_list, Check, r) != 0;
    if (!any) {
        MsgBox(U("対象の宅地にチェックを入れてください。"), vbExclamation);
        return;
    }
    if (MsgBox(U("チェックを入れた宅地の「(今回メモ)標準価格Ａ」を評価書へ転送します。\r\nよろしいですか？"),
               vbOKCancel | vbQuestion) != vbOK)
        return;
    // The decision prices and the summary rows are written together or not at all.
    RunInLotTransaction([&](LotTransaction &save) {
        // Open is also given a way to build the database at this path, so the transfer does not
        // need to test for the file as the imports do.
        Database *db = save.Open(LotFilePath(QStringLiteral("SI_09.MDB")), [](const QString &path) {
            Database created;
            CreateDb_SI_09(workFile().glFileNo, path, created);
        });
        if (!db)
            return false;
        Recordset rs = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        for (int r = 1; r <= m_list.MaxRows(); ++r) {
            if (Num(m_list, Check, r) == 0)
                continue;
            LotKey key{titleInfo().gdShikuNo, titleInfo().gszCityName, m_list.GetText(LotNo, r), Num(m_list, LotNo1, r),
                       Num(m_list, LotNo2, r)};
            // A row is skipped only when all parts of its key are empty, since there is then no
            // lot to write to.
            if (key.shikuNo == 0 && key.shiku.isEmpty() && key.lotNo.isEmpty() && key.lotNo1 == 0 && key.lotNo2 == 0)
                continue;
            if (SeekLot(rs, key)) {
                rs.Edit();
            } else {
                rs.AddNew();
                // The new record is cleared before its key is written; the other way round the key
                // would be wiped.
                Dbc_ClearFields(rs);
                WriteLotKey(rs, key);
            }
            rs.SetValue(QStringLiteral("標準価格"), Num(m_list, ThisStandard, r));
            rs.Update();
            // Called after Update and inside the same transaction, once the lot's new price is in
            // its record.
            UpdateLotSummary(kForm, key, 0);
        }
        return true;
    });
}

void MemoPriceEditor::CheckAgainstReport() {
    ResetBackColor();
    const QString ask = U("（今回）メモ価格欄に入力している価格と、\r\n"
                          "評価書で入力している価格のチェックを行います。\r\n"
                          "よろしいですか？\r\n"
                          "\r\n"
                          "※相違が有る場合は、黄色で表示されます。\r\n"
                          "　評価書の価格を取り込む場合は、「評価書の価格取込」ボタンを押下してください。\r\n");
    if (MsgBox(ask, vbOKCancel | vbQuestion) != vbOK)
        return;
    const LotKey header{m_screen.headerShikuNo, m_screen.headerShiku, {}, 0, 0};
    // Looks at all rows, not just the ticked ones, and compares as numbers. An empty memo price
    // counts as 0 and is painted against a report price of 120000. A lot without a summary row
    // stays white. Only colours change, so the list is not marked as changed.
    WithSummaryRows(header, m_list, false, [&](Recordset &rs, int r) {
        if (Num(m_list, ThisStandard, r) != Nz_Num(rs.Value(QStringLiteral("標準価格"))))
            m_list.SetBackColor(GridBlock(ThisStandard, r), kYellow);
        if (Num(m_list, ThisAppraised, r) != Nz_Num(rs.Value(QStringLiteral("鑑定価格"))))
            m_list.SetBackColor(GridBlock(ThisAppraised, r), kYellow);
    });
}

// Writes the columns from SortNo to Opinion; the ticks and the free items stay out. The lot number
// and the comment are quoted as text and the rest are written as numbers, so an empty price or
// rate appears as 0.
QString MemoPriceEditor::CsvText() const {
    QString out;
    QStringList titles;
    for (int c = SortNo; c <= Opinion; ++c)
        titles << Quoted(m_list.GetText(c, 0).trimmed());
    out += titles.join(u',') + QStringLiteral("\r\n");
    for (int r = 1; r <= m_list.MaxRows(); ++r) {
        QStringList fields;
        for (int c = SortNo; c <= Opinion; ++c)
            fields << (c == LotNo || c == Opinion ? Quoted(m_list.GetText(c, r)) : PlainNumber(Num(m_list, c, r)));
        out += fields.join(u',') + QStringLiteral("\r\n");
    }
    return out;
}

// Returns an empty string when the file would carry all texts, otherwise the message to show. Only
// the lot number and the comment are checked, being the data columns written as quoted text.
QString MemoPriceEditor::CsvUncarried() const {
    UncarriedTexts uncarried;
    for (int r = 1; r <= m_list.MaxRows(); ++r) {
        const QString where =
            LotNumberDisplay(m_list.GetText(LotNo, r), Num(m_list, LotNo1, r), Num(m_list, LotNo2, r));
        for (int c : {int(LotNo), int(Opinion)})
            uncarried.check(where, m_list.GetText(c, 0).trimmed(), m_list.GetText(c, r), CsvLineBreaks::Keep,
                            kCsvReader);
    }
    return uncarried.isEmpty() ? QString() : uncarried.message(U("メモ価格.CSV"));
}

void MemoPriceEditor::CsvOutput(const std::function<QString(const QString &)> &chooseFolder) {
    // Checked before the folder is chosen, so the user is not asked for a place when no file can
    // be written.
    if (const QString uncarried = CsvUncarried(); !uncarried.isEmpty()) {
        MsgBox(uncarried, vbExclamation);
        return;
    }
    const QString ini = MemoIniFile();
    const QString last = ReadIni(kForm, QStringLiteral("CSVPath"), ini);
    // Without a chooser, or when it returns an empty folder, the output ends silently.
    const QString folder = chooseFolder ? chooseFolder(last) : QString();
    if (folder.isEmpty())
        return;
    const QString name = U("メモ価格.CSV");
    const QString target = folder + u'/' + name;
    if (FileExists(target) && MsgBox(u'[' + target + U("]は既に存在します。\r\n上書きしてもよろしいですか？"),
                                     vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return;
    // The file is first written whole in the work folder and then copied to the target, so a
    // failed write does not touch an existing target file.
    const QString work = LotFilePath(name);
    const QByteArray bytes = ToCp932(CsvText());
    QSaveFile file(work);
    // QSaveFile replaces the file only on commit, so a short write leaves no partial CSV behind.
    // The conditions run in this order, and commit is reached only after all bytes were taken.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    // Output into the work folder itself: the work copy is the target, and removing it would delete the file.
    const bool inPlace = written && QFileInfo(work).canonicalFilePath() == QFileInfo(target).canonicalFilePath();
    const bool copied = inPlace || (written && CopyFileShell(work, target));
    if (!inPlace)
        QFile::remove(work);
    if (!copied) {
        MsgBox(u'[' + target + U("]を書き込めませんでした。"), vbExclamation);
        return;
    }
    // The folder is remembered only after a successful output, so a failed one does not become the
    // next suggestion.
    WriteIni(kForm, QStringLiteral("CSVPath"), ini, folder);
    MsgBox(U("完了しました！"), vbInformation);
    if (exploreFolder)
        exploreFolder(folder);
}

} // namespace doza

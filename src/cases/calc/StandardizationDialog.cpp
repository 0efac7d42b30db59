/*
 * Keeps the dialog's grid in step with the card, the comparison tables and the user's edits. Open
 * loads the card, and a changed use district looks up the method and category of the visible
 * items. Each computation then runs in one order: differences from the table, their total, and the
 * copy into the adopted column, which totals again. The methods found by the lookup decide which
 * rows the copy overwrites, so the lookup has to come before the computation. On closing, Return
 * can append the adopted road-width difference to the card's grid, while PUT_SI_T01 writes back
 * the district and the standard width.
 */
#include "cases/calc/StandardizationDialog.h"

#include "cases/CardBuffer.h"
#include "cases/calc/HijunDifference.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/RecordHelpers.h"
#include "common/ReportingErrors.h"
#include "common/Rounding.h"
#include "common/SettingsRecord.h"
#include "factors/ComparisonTable.h"
#include "factors/FactorGridRows.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasterEditor.h"
#include "settings/ChoiceMasters.h"

namespace doza {

namespace {

// The item rows of each condition group: heading row, group of the rows below, item names from the row after
// the heading, last row of the group.
struct GroupLayout {
    int heading;
    const char *headingText;
    const char *group;
    std::initializer_list<const char *> items;
    int last;
};
// The groups cover rows 3 to 83 without a gap, and item names fill the rows straight after their
// heading. The road width must stay the first street item, because that places it on row 4, which
// is kRoadWidthRow. Rows between the last name and `last` carry a group but no item name.
const GroupLayout kLayout[] = {
    {3, "【街路条件】", "街路条件", {"道路幅員", "舗装の有無", "道路の種別", "道路の系統・連続性", "街路その他"}, 18},
    {19,
     "【交通接近条件】",
     "交通条件",
     {"最寄り駅への距離", "最寄りバス停への距離", "圏域の中心(住)", "商業中心への接近性(商)", "幹線道路への距離(工)",
      "交通その他"},
     35},
    {36,
     "【環境条件】",
     "環境条件",
     {"上水道", "下水道", "都市ガス", "公害嫌悪施設の影響(住)", "自然的状態(住)", "営業の種別(商)",
      "土地区画整理事業等", "環境その他"},
     54},
    {55,
     "【行政的条件】",
     "行政条件",
     {"区域", "用途地域", "指定建ぺい率", "指定容積率", "基準容積率", "防火規制", "行政その他"},
     72},
    {73, "【その他条件】", "その他条件", {}, 83},
};

// Row 3 is the first heading and also receives the sum of the differences, so passes that add up
// start one row below it.
constexpr int kFirstPassRow = 3;
const QString kCardGrid = QStringLiteral("vaSpread_T01_4");
const QString kRoadWidthCode = QStringLiteral("1112");

bool IsHeadingRow(int row) {
    for (const GroupLayout &g : kLayout)
        if (g.heading == row)
            return true;
    return false;
}

// Fifteen significant digits drop binary residue: 0.1 + 0.2 is written as 0.3.
QString NumberText(double v) {
    return QString::number(v, 'g', 15);
}

} // namespace

FactorItemLists &factorItemLists() {
    // One instance for the whole program, created on first use; each Set_Hijunkomoku replaces its
    // contents.
    static FactorItemLists lists;
    return lists;
}

StandardizationDialogModel::StandardizationDialogModel() {
    tableName = gtSettings().AdoptedTableName;
    buildGrid();
}

void StandardizationDialogModel::buildGrid() {
    grid.SetMaxCols(kCols);
    grid.SetMaxRows(kRows);
    // Grid columns count from 1, so entry 0 is a filler.
    const char *const headings[] = {"",           "",     "条　件",   "印字なし", "事例地",
                                    "標準的画地", "格差", "比準格差", "比準方法"};
    for (int col = 1; col <= kCols; ++col)
        grid.SetText(col, 0, U(headings[col]));
    // Hidden columns still work: the group text is part of a lookup key and the table differences
    // are the source of the copy.
    for (int col : {int(Group), int(NoPrint), int(TableDifference)})
        grid.SetColHidden(col, true);
    // Everything is locked first and the editable cells are unlocked at the end; the other way
    // round this call would lock them again.
    grid.SetLock(GridBlock(1, 1, kCols, kRows), true);
    grid.SetProtect(true);
    grid.SetCellType(GridBlock(Standard, 1), kCellTypeButton);
    grid.SetTypeButtonText(GridBlock(Standard, 1), U("事例地を複写"));
    for (int col : {int(Difference), int(TableDifference)}) {
        grid.SetCellType(GridBlock(col, 2, col, kRows), kCellTypeFloat);
        grid.SetTypeFloatDecimalPlaces(GridBlock(col, 2, col, kRows), 1);
        grid.SetTypeFloatMin(GridBlock(col, 2, col, kRows), -999.9);
        grid.SetTypeFloatMax(GridBlock(col, 2, col, kRows), 999.9);
        grid.SetTypeFloatKeepsDigits(GridBlock(col, 2, col, kRows), true);
    }
    // Row 2 holds 100 plus the sum of the differences, so 100 stands for no difference.
    setNumber(Difference, 2, 100);
    setNumber(TableDifference, 2, 100);
    for (const GroupLayout &g : kLayout) {
        grid.SetText(Item, g.heading, U(g.headingText));
        int row = g.heading + 1;
        for (const char *item : g.items)
            grid.SetText(Item, row++, U(item));
        // Runs to the end of the group, so the unnamed rows get their group text and are hidden
        // too. Heading rows are not touched.
        for (int r = g.heading + 1; r <= g.last; ++r) {
            grid.SetText(Group, r, U(g.group));
            grid.SetRowHidden(r, r != kRoadWidthRow);
        }
    }
    // The road width is the one row the user edits: its contents and its adopted difference.
    const GridBlock widths(Case, kRoadWidthRow, Standard, kRoadWidthRow);
    grid.SetCellType(widths, kCellTypeFloat);
    grid.SetTypeFloatDecimalPlaces(widths, 1);
    grid.SetTypeFloatMin(widths, -999.0);
    grid.SetTypeFloatMax(widths, 999.0);
    // The card's widths and differences are looked up and written back as the card holds them; the cells show
    // one decimal.
    grid.SetTypeFloatKeepsDigits(widths, true);
    grid.SetLock(widths, false);
    grid.SetLock(GridBlock(Standard, 1), false);
}

double StandardizationDialogModel::number(int col, int row) const {
    return Nz_Num(grid.GetText(col, row));
}

void StandardizationDialogModel::setNumber(int col, int row, double v) {
    grid.SetText(col, row, NumberText(v));
}

bool StandardizationDialogModel::isItemRow(int row) const {
    // Item rows are 4 to 83 without the headings at 19, 36, 55 and 73.
    return row > kFirstPassRow && row <= kRows && !IsHeadingRow(row);
}

void StandardizationDialogModel::Open(const CardBuffer &card) {
    // Read again on opening, since the setting may have changed after the model was constructed.
    tableName = gtSettings().AdoptedTableName;
    useDistricts.clear();
    // A file that is there but cannot be read is told: its items, methods or categories count as missing,
    // and the differences computed without them must not pass for the table's.
    reportingErrors(
        [&] {
            if (!FileExists(LotMasterPath(2)))
                return;
            for (const auto &[row, item] : ChoiceMasterItems(2))
                if (!Trim(item).isEmpty())
                    useDistricts << item;
        },
        LotMasterPath(2));
    // The case width goes in before the district, because a changed district computes at once. The
    // standard width and the stored difference follow after it, so that this first computation
    // cannot overwrite the stored difference.
    setNumber(Case, kRoadWidthRow, card.number(QStringLiteral("ImN_T01_2"), 0));
    SetUseDistrict(card.text(QStringLiteral("Cmb_T01_4"), 0));
    setNumber(Standard, kRoadWidthRow, card.number(QStringLiteral("ImN_T01_4"), 23));
    // The first row with the road-width code wins; without one the difference stays as it is.
    for (int r = 1; r <= card.lastDataRow(kCardGrid); ++r) {
        if (Trim(card.cell(kCardGrid, 2, r)) == kRoadWidthCode) {
            setNumber(Difference, kRoadWidthRow, Nz_Num(card.cell(kCardGrid, 5, r)));
            break;
        }
    }
    // Computes again now that both widths are in. The stored difference survives this when the row
    // has no method; otherwise the copy replaces it with the table's.
    recompute(false);
}

void StandardizationDialogModel::SetUseDistrict(const QString &text) {
    // An unchanged text does no lookup. A card with an empty district on a new model therefore
    // leaves gridShown false.
    if (text == m_useDistrict)
        return;
    // Stored before the computation, which reads the member and not the argument.
    m_useDistrict = text;
    Set_Hijunkomoku(m_useDistrict, tableName);
    recompute(true);
}

void StandardizationDialogModel::recompute(bool bothTotals) {
    // The flag affects just this middle step: Copy_HijunKakusa totals both columns in either case.
    Keisan_HijunKakusa();
    Keisan_KakusaGokei(bothTotals ? std::nullopt : std::optional<int>(TableDifference));
    Copy_HijunKakusa();
}

void StandardizationDialogModel::Set_Hijunkomoku(const QString &youtoKuiki, const QString &hijunName) {
    FactorItemLists &lists = factorItemLists();
    // One entry more than there are rows, so that a grid row is its own index. Clearing first
    // leaves hidden rows and failed lookups with an empty method and category 0.
    lists.gaFactorItemName.assign(kRows + 1, QString());
    lists.gaFactorItemMethod.assign(kRows + 1, QString());
    lists.gaFactorItemCategory.assign(kRows + 1, 0);
    gridShown = true;

    const QString folder = AddBackslash(workFile().gszWorkPath);
    reportingErrors(
        [&] {
            WithOpenDatabase(ResolvePath(folder + U("SI_YOU_4.MDB")), [&](Database &db) {
                Recordset rs = db.OpenRecordset(U("サブテーブル1"), RecordsetType::Table);
                rs.SetIndex(U("IDX2"));
                // Hidden rows are passed over here and in the second lookup.
                for (int r = kFirstPassRow; r <= kRows; ++r) {
                    if (grid.RowHidden(r))
                        continue;
                    const QString item = grid.GetText(Item, r);
                    QString method;
                    if (!item.isEmpty()) {
                        // An item without a record gets an empty method, which also clears the one
                        // of the previous district. Its adopted difference is then left to the
                        // user.
                        rs.Seek(U("="), youtoKuiki, hijunName, item);
                        if (!rs.NoMatch())
                            method = Nz_Str(rs.Value(U("比準方法")));
                    }
                    grid.SetText(Method, r, method);
                    lists.gaFactorItemName[r] = item;
                    lists.gaFactorItemMethod[r] = method;
                }
                rs.Close();
            });
        },
        ResolvePath(folder + U("SI_YOU_4.MDB")));
    reportingErrors(
        [&] {
            WithOpenDatabase(ComparisonTablePath(), [&](Database &db) {
                Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
                rs.SetIndex(U("IDX1"));
                for (int r = kFirstPassRow; r <= kRows; ++r) {
                    if (grid.RowHidden(r))
                        continue;
                    const QString item = grid.GetText(Item, r);
                    if (item.isEmpty())
                        continue;
                    // This index has the condition group between the table name and the item,
                    // unlike the lookup of the method.
                    rs.Seek(U("="), youtoKuiki, hijunName, grid.GetText(Group, r), item);
                    if (!rs.NoMatch())
                        lists.gaFactorItemCategory[r] = Nz_Num(rs.Value(U("カテゴリー")));
                }
                rs.Close();
            });
        },
        ComparisonTablePath());
    // Has to follow the second lookup, whose categories it reads.
    for (int r = kFirstPassRow; r <= kRows; ++r) {
        for (int col : {int(Case), int(Standard)}) {
            if (grid.CellType(col, r) == kCellTypeStaticText)
                continue;
            grid.SetTypeHAlign(GridBlock(col, r), lists.gaFactorItemCategory[r] == 2 ? 1 : 0);
        }
    }
}

void StandardizationDialogModel::Keisan_HijunKakusa(std::optional<int> row) {
    // The qualifier is needed: inside the class the plain name finds the member, not the free
    // function that does the work.
    doza::Keisan_HijunKakusa(grid, m_useDistrict, tableName, row);
}

void StandardizationDialogModel::Keisan_KakusaGokei(std::optional<int> col) {
    // Without a column the method calls itself once for each of the two difference columns.
    if (!col) {
        Keisan_KakusaGokei(Difference);
        Keisan_KakusaGokei(TableDifference);
        return;
    }
    // Differences of 2 and -5.5 in visible rows put -3.5 in row 3 and 96.5 in row 2. Hidden rows
    // do not count.
    double sum = 0;
    for (int r = kFirstPassRow + 1; r <= kRows; ++r)
        if (isItemRow(r) && !grid.RowHidden(r))
            sum += number(*col, r);
    setNumber(*col, kFirstPassRow, sum);
    setNumber(*col, 2, RoundValue(100 + sum, 1, -1));
}

void StandardizationDialogModel::Copy_HijunKakusa() {
    // Rows without a method keep the difference typed by the user. The totals come last because
    // the copy may have changed the adopted column.
    for (int r = kFirstPassRow; r <= kRows; ++r)
        if (!grid.GetText(Method, r).isEmpty())
            grid.SetText(Difference, r, grid.GetText(TableDifference, r));
    Keisan_KakusaGokei();
}

void StandardizationDialogModel::CellEdited(int col, int row) {
    // A changed content recomputes its row and then copies the table's differences, replacing a
    // typed one where a method exists. A typed difference is just totalled, so it stands until the
    // next copy.
    if (col == Case || col == Standard) {
        Keisan_HijunKakusa(row);
        Keisan_KakusaGokei(TableDifference);
        Copy_HijunKakusa();
    } else if (col == Difference) {
        Keisan_KakusaGokei(Difference);
    }
}

bool StandardizationDialogModel::Copy_JireiChi() {
    const GridBlock column(Standard, kFirstPassRow, Standard, kRows);
    // The column to be overwritten is shown selected during the question; the selection goes back
    // to the active cell whatever the answer.
    grid.SetSelBlock(column);
    const int answer = MsgBox(U("事例地のデータを標準的画地へコピーします。よろしいですか？"), vbOKCancel | vbQuestion);
    grid.SetSelBlock(GridBlock(grid.ActiveCol(), grid.ActiveRow()));
    if (answer != vbOK)
        return false;
    // Takes in the hidden rows as well. The texts are set without CellEdited, so the computation
    // has to be started here.
    for (int r = kFirstPassRow; r <= kRows; ++r)
        grid.SetText(Standard, r, grid.GetText(Case, r));
    recompute(true);
    return true;
}

std::optional<StandardizationDialogModel::EditorRequest> StandardizationDialogModel::DISP_HJN(int activeCol,
                                                                                              int activeRow) {
    if (!gridShown)
        return std::nullopt;
    // Rows 1 to 3 hold the button, the totals and the first heading, not an item.
    if (activeRow >= 1 && activeRow <= kFirstPassRow) {
        MsgBox(U("比準表を表示したい行を選択してください。"), vbExclamation);
        return std::nullopt;
    }
    // The key is shared through pickList(), so it must be complete before the request is returned.
    HijunTableKey &key = pickList().hjnKey;
    key.gszHjnYoutoKuiki = m_useDistrict;
    key.gszHjnHijunName = gtSettings().AdoptedTableName;
    key.gszHjnJoken = Get_JokenName(activeRow);
    key.gszHjnKomokuName = grid.GetText(Item, activeRow);
    key.gdHjnYoutoNo = Val(Get_JokenNo(activeRow));
    EditorRequest request;
    // From the group or item column both contents stay empty.
    if (activeCol > Item) {
        request.standardContent = grid.GetText(Standard, activeRow);
        request.caseContent = grid.GetText(Case, activeRow);
    }
    // Raised once nothing can refuse the request any more; Activated consumes it.
    recomputeOnReturn = true;
    return request;
}

void StandardizationDialogModel::Activated() {
    // Without the flag every activation would copy the table's differences over those typed in
    // rows with a method.
    if (!recomputeOnReturn)
        return;
    recompute(false);
    recomputeOnReturn = false;
}

bool StandardizationDialogModel::Return(CardBuffer &card) {
    // With no use district there is nothing to transfer, so the dialog closes without asking.
    if (m_useDistrict.isEmpty())
        return true;
    const int answer = MsgBox(U("マスタへ転送しますか？"), vbYesNoCancel | vbQuestion);
    if (answer == vbCancel)
        return false;
    // The result is not used: the dialog also closes after the message that the card's grid is
    // full.
    if (answer == vbYes && gridShown)
        Tenso_Master(card);
    return true;
}

bool StandardizationDialogModel::Tenso_Master(CardBuffer &card) {
    constexpr int kCardRows = 12;
    const int last = card.lastDataRow(kCardGrid);
    if (last >= kCardRows) {
        MsgBox(U("補正が最大行に達しているのでこれ以上補正できません。"), vbExclamation);
        return false;
    }
    // With 11 rows in use the new one is row 12, the last that fits.
    const int row = last + 1;
    // This text is what ConditionGroupOf maps to Street, so Keisan_HyojunHosei adds the difference
    // in column 5 to the street group. The code in column 2 is what Open searches for.
    card.setCell(kCardGrid, 1, row, U("街路"));
    card.setCell(kCardGrid, 2, row, kRoadWidthCode);
    card.setCell(kCardGrid, 3, row, U("道路の幅員"));
    card.setCell(kCardGrid, 5, row, NumberText(number(Difference, kRoadWidthRow)));
    return true;
}

void StandardizationDialogModel::PUT_SI_T01(CardBuffer &card) const {
    // Same inputs as Open reads. The case width is not written back, so an edit of it stays in the
    // dialog.
    card.setText(QStringLiteral("Cmb_T01_4"), 0, m_useDistrict);
    card.setNumber(QStringLiteral("ImN_T01_4"), 23, number(Standard, kRoadWidthRow));
}

} // namespace doza

/*
 * Builds the 49-row sheet from a table of row definitions, fills it from the card and keeps its
 * options. layOut turns each definition into cell types, locks and colours; ClearData then sets
 * the starting values, and GET_SI_T01 brings in the card's figures. Routines that change figures
 * pass control to Keisan_SAR or RecalcAfterEdit, while the remarks options call Make_Bikou, which
 * works through the remarksBuilder hook. Set_SheetForm decides which pair of rate rows, 41 and 42
 * or 43 and 44, is shown, and the rest of the code reaches that pair through rateRow and
 * presentRow.
 */
#include "cases/transaction/AllocationSheet.h"

#include "cases/CardBuffer.h"
#include "common/EraMaster.h"
#include "common/Rounding.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// layOut derives lock and colours from the kind: In, InCalc and InRed are open for entry, while
// Card, Calc and Switch values start locked.
enum class Kind {
    In,      // entered
    InCalc,  // entered, also computed from other entries
    InRed,   // entered, also computed, shown red
    Card,    // taken from the card
    Calc,    // computed
    Heading, // no value
    Date,    // era, year, month from the card; day in column 6
    Switch,  // computed while its choice says so, else entered
};

// One row of the sheet. The limits and the number of decimals go to the numeric value cell; in a
// Date row the limits apply to year, month and day, and a Heading row uses none of them.
struct RowDef {
    const char *label1; // nullptr: column 1 holds a button, a choice or the tax-free total
    const char *label2; // nullptr: label1 spans both label columns (or column 2 holds the row's choice)
    const char *unit;
    Kind kind;
    double min;
    double max;
    int places;
    // Shown in column 7 as a caption; layOut does not evaluate it, so a change in the calculation
    // has to be repeated here by hand.
    const char *formula;
    // Starting text of the memo column, which the user can overwrite and Memo_Load replaces.
    const char *note;
};

constexpr double kAmtMin = -99999999;
constexpr double kAmtMax = 999999999999;
const char *const kYen = "円           【３次】";

// Items 1 to 49.
const RowDef kRows[AllocationSheet::kRows] = {
    {"消費税", nullptr, "%", Kind::In, -99.9, 99.9, 1, "", ""},
    {"地積", nullptr, "㎡", Kind::Card, -9999999999.99, 9999999999.99, 2, "", ""},
    {nullptr, "土地価格", kYen, Kind::In, kAmtMin, kAmtMax, 0, "", ""},
    {"アンケート回答", "土地（単価）", "円/㎡      【３次】", Kind::InCalc, kAmtMin, kAmtMax, 0,
     "［3］÷［2］　※手入力可", ""},
    {"", "建物価格（税込）", kYen, Kind::In, kAmtMin, kAmtMax, 0, "", ""},
    {"", "うち消費税額", kYen, Kind::InCalc, kAmtMin, kAmtMax, 0, "［5］-(［5］÷(1+［1］/100))", ""},
    {nullptr, "その他立木等（税込）", kYen, Kind::In, kAmtMin, kAmtMax, 0, "", ""},
    {"", "うち消費税額", kYen, Kind::InCalc, kAmtMin, kAmtMax, 0, "［7］-(［7］÷(1+［1］/100))", ""},
    {"", "取引総額(税込)", kYen, Kind::InRed, kAmtMin, kAmtMax, 0, "［3］＋［5］＋［7］　", "手入力可"},
    {nullptr, "うち消費税額", kYen, Kind::Calc, kAmtMin, kAmtMax, 0, "［6］＋［8］", ""},
    {"構造", nullptr, "", Kind::Heading, 0, 0, 0, "", ""},
    {"建物再調達原価（税抜・付帯費用抜）", nullptr, "円/㎡", Kind::In, -999999999, 999999999, 0, "",
     "単価が分かる場合のみ入力"},
    {"建物再調達原価総額（税抜・付帯費用抜）", nullptr, "円", Kind::InRed, -999999999, 9999999999, 0, "[12]×[35]",
     "手入力可。総額優先"},
    {"設計監理料", nullptr, "%", Kind::In, -999.9, 999.9, 1, "", "建物再調達原価に含める場合は入力しない"},
    {"残価率", nullptr, "%", Kind::In, -999.9, 999.9, 1, "", ""},
    {"建築年月日", nullptr, "", Kind::Date, -999, 999, 0, "", ""},
    {"契約年月日", nullptr, "", Kind::Date, -999, 999, 0, "", ""},
    {"経過年数", nullptr, "年", Kind::Switch, -999, 999, 0, "", ""},
    {"経済的残存耐用年数", "躯体", "年", Kind::Calc, -999, 999, 0, "", ""},
    {"経済的残存耐用年数", "仕上", "年", Kind::Calc, -999, 999, 0, "", ""},
    {"経済的残存耐用年数", "設備", "年", Kind::Calc, -999, 999, 0, "", ""},
    {"耐用年数", "躯体", "年", Kind::In, -999, 999, 0, "", ""},
    {"耐用年数", "仕上", "年", Kind::In, -999, 999, 0, "", ""},
    {"耐用年数", "設備", "年", Kind::In, -999, 999, 0, "", ""},
    {"割合", "躯体", "%", Kind::In, -999, 999, 0, "", ""},
    {"割合", "仕上", "%", Kind::In, -999, 999, 0, "", ""},
    {"割合", "設備", "%", Kind::Calc, -999, 999, 0, "", ""},
    {"現価率", "躯体", "%", Kind::Calc, -999, 999, 0, "１－（１－[15]）×[18]÷[22]", ""},
    {"現価率", "仕上", "%", Kind::Calc, -999, 999, 0, "１－（１－[15]）×[18]÷[23]", ""},
    {"現価率", "設備", "%", Kind::Calc, -999, 999, 0, "１－（１－[15]）×[18]÷[24]", ""},
    {"建物現価率", nullptr, "%", Kind::Calc, -999, 999, 0, "［25］×［28］+［26］×［29］+［27］×［30］", ""},
    {"観察減価率", nullptr, "%", Kind::In, -999, 999, 1, "", ""},
    {"総合現価率", nullptr, "%", Kind::Switch, -999, 999, 0, "[31]×(100－[32])", ""},
    {"建物価格(税抜)", nullptr, kYen, Kind::Calc, -999999999, 999999999, 0, "［13］×（1＋［14］）×［33］", ""},
    {"延床面積", nullptr, "㎡", Kind::Card, -9999999999.99, 9999999999.99, 2, "", ""},
    {"建物単価（税抜・付帯費用抜）", nullptr, "円／㎡　　【３次】", Kind::Calc, kAmtMin, kAmtMax, 0, "［34］÷［35］",
     ""},
    {"消費税", nullptr, "円", Kind::Calc, kAmtMin, kAmtMax, 0, "［34］×［1］", ""},
    {"建物価格(税込)", nullptr, "円", Kind::Calc, kAmtMin, kAmtMax, 0, "［34］＋［37］", ""},
    {"複合不動産の取引総額（付帯費用込・税抜）", nullptr, "", Kind::Calc, kAmtMin, kAmtMax, 0, "［9］－［37］－［8］",
     ""},
    {"その他立木価格(税抜)", nullptr, "円", Kind::Calc, kAmtMin, kAmtMax, 0, "［7］－［8］", ""},
    {"新築時の付帯費用割合", nullptr, "%", Kind::In, -999, 999, 0, "第一式", ""},
    {"付帯費用現価率", nullptr, "%", Kind::Switch, -999, 999, 0, "第一式", ""},
    {"付帯費用割合", nullptr, "%", Kind::In, -999, 999, 0, "第二式", ""},
    {"付帯費用現価率", nullptr, "%", Kind::Switch, -999, 999, 0, "第二式", ""},
    {"建付地価格（付帯費用抜・税抜）", nullptr, kYen, Kind::Calc, kAmtMin, kAmtMax, 0, "", ""},
    {"建付地単価（付帯費用抜・税抜）", nullptr, "円/㎡　 　【３次】", Kind::Calc, kAmtMin, kAmtMax, 0,
     "［45］÷［2］　→　土地単価へ", ""},
    {"付帯費用", nullptr, "円", Kind::Calc, kAmtMin, kAmtMax, 0, "［39］－［34］－［40］－［45］", ""},
    {"その他価格(その他立木等(税抜)+付帯費用)", nullptr, kYen, Kind::Calc, kAmtMin, kAmtMax, 0, "［40］＋［47］", ""},
    {"取引時の付帯費用割合", nullptr, "%", Kind::Calc, -999, 999, 0, "［47］／（［34］＋［45］）", ""},
};

// Rows count from 1 and the table from 0. The row must lie in 1 to 49, as nothing checks it here.
const RowDef &def(int row) {
    return kRows[row - 1];
}

// These rows get the result colour on both label columns as well as on the value.
bool isResultRow(int row) {
    return row == 34 || row == 36 || row == 39 || row == 45 || row == 46 || row == 48;
}

// Rows 18 and 33 take the last list. The texts are also the stored values: ClearData writes them
// and EnterTarget compares with 手入力, so a changed wording has to be changed there too.
QStringList choiceItems(int row) {
    if (row == 7)
        return {QStringLiteral("付帯費用に含めない"), QStringLiteral("付帯費用に含める")};
    if (row == 39)
        return {QStringLiteral("自動計算"), QStringLiteral("アンケート総額")};
    if (row == 42 || row == 44)
        return {QStringLiteral("建物現価率と同じ"), QStringLiteral("手入力")};
    return {QStringLiteral("自動計算"), QStringLiteral("手入力")};
}

// Builds a caption from texts and item numbers, as the formula captions are given.
QString joinCaption(std::initializer_list<QString> parts) {
    QString s;
    for (const QString &p : parts)
        s += p;
    return s;
}

} // namespace

// The order matters: the spread helper needs its grid before layOut uses it, and the formula must
// be set before ClearData, which puts a default into the choice of presentRow.
AllocationSheet::AllocationSheet() {
    m_spread.StartObject(&m_grid);
    layOut();
    Set_SheetForm(false);
    ClearData();
    Gengo_List_Load();
}

// The first item is the default that ClearData selects, and setPresentDigits accepts only texts
// from this list.
const QStringList &AllocationSheet::DigitItems() {
    static const QStringList items{QStringLiteral("整数"), QStringLiteral("小数点1桁")};
    return items;
}

// As with the digits, the first item is the default and the list limits what setAmountUnit
// accepts.
const QStringList &AllocationSheet::UnitItems() {
    static const QStringList items{QStringLiteral("百万円"), QStringLiteral("千円"), QStringLiteral("１円")};
    return items;
}

// Gives each row general cell types first and then retypes the cells that differ, so a later setup
// replaces an earlier one on the same cell.
void AllocationSheet::layOut() {
    m_grid.SetReDraw(false);
    m_grid.SetMaxCols(kCols);
    m_grid.SetMaxRows(kRows);
    m_grid.SetRowHeaderDisplay(1);
    m_grid.SetText(kMemoCol, 0, QStringLiteral("メモ"));
    ClaSpread &s = m_spread;
    for (int row = 1; row <= kRows; ++row) {
        const RowDef &d = def(row);
        // Labels, unit, formula caption.
        if (d.label1)
            s.SetupCellTypeLabel(1, row, U(d.label1), true, 0, 2, false);
        const int choiceCol = ChoiceCol(row);
        if (d.label2)
            s.SetupCellTypeLabel(2, row, U(d.label2), true, 0, 2, false);
        else if (choiceCol != 2) {
            // Without a second label and without a combo box in column 2, the first label spans
            // both columns.
            s.SetupCellTypeLabel(2, row, QString(), true, 0, 2, false);
            m_grid.AddCellSpan(1, row, 2, 1);
        }
        if (choiceCol) {
            s.SetupCellTypeComboBox(choiceCol, row, false);
            s.CellCboData(choiceCol, row, choiceItems(row).join(u'\t'));
        }
        s.SetupCellTypeLabel(4, row, U(d.unit), false, 0, 2, false);
        s.SetupCellTypeLabel(7, row, U(d.formula), false, 0, 2, false);
        // Columns 5 and 6 start as locked text cells; date and heading rows, and a few single
        // cells after the loop, give them another type.
        for (int col : {5, 6}) {
            s.SetupCellTypeEdit(col, row, 0, 20, 0, 1, false);
            s.CellLock(col, row, true);
        }
        s.SetupCellTypeEdit(kMemoCol, row, 0, 255, 0, 1, true);
        m_grid.SetText(kMemoCol, row, U(d.note));

        // The value.
        const bool result = isResultRow(row);
        switch (d.kind) {
        case Kind::Heading:
            s.SetupCellTypeLabel(kValueCol, row, QString(), false, 0, 2, false);
            s.SetupCellTypeLabel(5, row, QString(), false, 0, 2, false);
            s.SetupCellTypeLabel(6, row, QString(), false, 0, 2, false);
            // Heading and date rows leave the loop body here, before the numeric setup that would
            // retype their value cell.
            continue;
        case Kind::Date: {
            s.SetupCellTypeEdit(kValueCol, row, 0, 6, 0, 1, false);
            // Columns 4 to 6 hold year, month and day as integers, so the unit label set above in
            // column 4 is replaced.
            for (int col = 4; col <= 6; ++col) {
                m_grid.SetCellType(GridBlock(col, row), kCellTypeInteger);
                m_grid.SetTypeFloatMin(GridBlock(col, row), d.min);
                m_grid.SetTypeFloatMax(GridBlock(col, row), d.max);
                m_grid.SetTypeHAlign(GridBlock(col, row), 1);
            }
            // The card supplies era, year and month; only the day of row 16 is open for entry, and
            // row 17 stays locked throughout.
            const bool dayEntered = row == 16;
            for (int col = kValueCol; col <= 6; ++col) {
                const bool entered = dayEntered && col == 6;
                s.CellLock(col, row, !entered);
                s.CellBackColor(col, row, entered ? kSarInputBack : kSarWhite);
                s.CellForeColor(col, row, entered ? kSarBlack : kSarBlue);
            }
            continue;
        }
        default:
            break;
        }
        // The maximum is passed before the minimum.
        s.SetupCellTypeFloat(kValueCol, row, 1, CStr(d.max), CStr(d.min), d.places, false, true);
        // An area of the card is computed with as the card holds it; the cell shows two decimals.
        if (d.kind == Kind::Card)
            m_grid.SetTypeFloatKeepsDigits(GridBlock(kValueCol, row), true);
        // The entry colour takes precedence over the result colour. In the text colour InRed
        // differs from the other entered kinds: it is red like a computed value although it can be
        // typed over.
        const bool entered = d.kind == Kind::In || d.kind == Kind::InCalc || d.kind == Kind::InRed;
        s.CellLock(kValueCol, row, !entered);
        s.CellBackColor(kValueCol, row, entered ? kSarInputBack : (result ? kSarResultBack : kSarWhite));
        long fore = kSarBlack;
        if (d.kind == Kind::Card)
            fore = kSarBlue;
        else if (d.kind == Kind::Calc || d.kind == Kind::InRed || d.kind == Kind::Switch)
            fore = kSarRed;
        s.CellForeColor(kValueCol, row, fore);
        if (result) {
            s.CellBackColor(1, row, kSarResultBack);
            s.CellBackColor(2, row, kSarResultBack);
        }
    }
    // Row 3: the case-amounts button and its mark; row 10: the tax-free total; rows 9 and 34 lack one mark cell; row 13 holds
    // the two questionnaire buttons.
    s.SetupCellTypeButton(1, 3, true, QStringLiteral("事例から金額読込"));
    // These single cells come after the loop because it has already typed the whole grid. As
    // labels and buttons they also keep their texts when ClearData empties the sheet.
    s.SetupCellTypeLabel(6, 3, QStringLiteral("【３次】"), false, 0, 2, false);
    s.SetupCellTypeLabel(1, 10, QString(), false, 0, 2, false);
    s.SetupCellTypeLabel(5, 9, QString(), false, 0, 2, false);
    s.SetupCellTypeLabel(6, 34, QString(), false, 0, 2, false);
    s.SetupCellTypeButton(5, 13, true, QStringLiteral("ｱﾝｹｰﾄ代入"));
    s.SetupCellTypeButton(6, 13, true, QStringLiteral("ｱﾝｹｰﾄ代入"));
    m_grid.SetReDraw(true);
}

void AllocationSheet::setRowHidden(int row, bool hidden) {
    m_spread.CellHidden(kGridLeave, row, hidden);
}

// Switches the visible pair of rows and rewrites the caption of row 45 with their numbers. It does
// not recalculate; a caller that changes the formula on a filled sheet has to do that.
void AllocationSheet::Set_SheetForm(bool secondFormula) {
    m_second = secondFormula;
    setRowHidden(41, secondFormula);
    setRowHidden(42, secondFormula);
    setRowHidden(43, !secondFormula);
    setRowHidden(44, !secondFormula);
    const QString r = QString::number(rateRow());
    const QString p = QString::number(presentRow());
    QString caption;
    // The two captions give different results. With [39] = 50,000,000, [13] = 20,000,000, [34] =
    // 10,000,000, [40] = 0, a rate of 10% and a present value of 50%, the first is (50,000,000 -
    // 1,000,000 - 10,000,000) ÷ 1.05, about 37,142,857. The second is 50,000,000 ÷ 1.05 -
    // 10,000,000, about 37,619,048.
    if (!secondFormula) {
        caption = joinCaption({U("（["), QStringLiteral("39"), U("]－["), QStringLiteral("13"), U("]×["), r, U("]×["),
                               p, U("]－["), QStringLiteral("34"), U("]－［"), QStringLiteral("40"), U("］）÷（１＋["),
                               r, U("]×["), p, U("]）")});
    } else {
        caption = joinCaption({U("［"), QStringLiteral("39"), U("］÷（1＋［"), r, U("］×［"), p, U("］）－［"),
                               QStringLiteral("34"), U("］－［"), QStringLiteral("40"), U("］")});
    }
    m_grid.SetText(7, 45, caption);
}

QString AllocationSheet::Caption() const {
    return m_second ? QStringLiteral("配分法【第二式】") : QStringLiteral("配分法【第一式】");
}

// An empty cell reads as 0, so callers cannot tell it from an entered zero.
double AllocationSheet::NumAt(int col, int row) const {
    return Val(m_grid.GetText(col, row));
}

void AllocationSheet::SetNumAt(int col, int row, double value) {
    m_grid.SetText(col, row, CStr(value));
}

// Column of the row's combo box, or 0 when it has none; callers use the 0 as false.
int AllocationSheet::ChoiceCol(int row) {
    if (row == 7)
        return 1;
    if (row == 18 || row == 33 || row == 39 || row == 42 || row == 44)
        return 2;
    return 0;
}

QString AllocationSheet::Choice(int row) const {
    const int col = ChoiceCol(row);
    return col ? m_grid.GetText(col, row) : QString();
}

// Ignored for a row without a choice. The text is not checked against the list and nothing is
// recalculated, so callers run Keisan_SAR once they have set their choices.
void AllocationSheet::SetChoice(int row, const QString &text) {
    if (const int col = ChoiceCol(row))
        m_grid.SetText(col, row, text);
}

// Separates fixed texts from contents: ClearData spares these cells, and a combo box counts as
// content.
bool AllocationSheet::IsLabelOrButton(int col, int row) const {
    const int type = m_grid.CellType(col, row);
    return type == kCellTypeStaticText || type == kCellTypeButton;
}

void AllocationSheet::setRemarksOption(int option) {
    if (option < -1 || option > 2 || option == m_remarksOption)
        return;
    // The value must be stored before the rebuild. For -1 the installed builder selects 0 or 2 and
    // enters this method again; that inner call has to see -1 as the current value to count as a
    // change.
    m_remarksOption = option;
    Make_Bikou();
}

void AllocationSheet::setWriteAnswers(bool on) {
    if (on == m_writeAnswers)
        return;
    m_writeAnswers = on;
    Make_Bikou();
}

// A text outside the list is stored as empty, which the remarks treat like whole numbers. The
// digits affect computed values, so the entire sheet is recalculated, whereas a new amount unit
// only rebuilds the remarks.
void AllocationSheet::setPresentDigits(const QString &text) {
    const QString t = DigitItems().contains(text) ? text : QString();
    if (t == m_presentDigits)
        return;
    m_presentDigits = t;
    Keisan_SAR(*this);
}

void AllocationSheet::setAmountUnit(const QString &text) {
    const QString t = UnitItems().contains(text) ? text : QString();
    if (t == m_amountUnit)
        return;
    m_amountUnit = t;
    Make_Bikou();
}

// Does nothing until a builder is installed, as during construction.
void AllocationSheet::Make_Bikou() {
    if (remarksBuilder)
        remarksBuilder(*this);
}

void AllocationSheet::Activate() {
    // Set before the recalculation so that this first pass already sees the sheet as active.
    m_activated = true;
    Keisan_SAR(*this);
}

void AllocationSheet::ClearData() {
    m_grid.SetReDraw(false);
    // The memo column is left alone. Combo boxes are emptied along with the values, which is why
    // the choices get their defaults again below.
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col < kMemoCol; ++col)
            if (!IsLabelOrButton(col, row))
                m_grid.SetText(col, row, QString());
    SetNum(1, 10);
    SetChoice(presentRow(), QStringLiteral("建物現価率と同じ"));
    for (int row : {18, 33, 39})
        SetChoice(row, QStringLiteral("自動計算"));
    SetChoice(7, QStringLiteral("付帯費用に含める"));
    m_grid.SetReDraw(true);
    m_remarks.clear();
    // These setters act only on a change, so a sheet already at these values passes them without a
    // recalculation. AskAndClear gets its own from GET_SI_T01.
    setWriteAnswers(true);
    setPresentDigits(DigitItems().first());
    setAmountUnit(UnitItems().first());
    // Runs after the built-in defaults so that saved conditions can override them.
    if (afterClear)
        afterClear(*this);
    m_spread.MoveActiveCell(kValueCol, 1);
}

void AllocationSheet::GET_SI_T01(const CardBuffer &card) {
    const QString n = QStringLiteral("ImN_T01_1");
    const QString t = QStringLiteral("ImT_T01_1");
    double area = 0;
    // The option selects field 8 or field 9 as the gross area, and field 10 is deducted from
    // either: 200.5 less 20.5 gives 180. With neither option set the area is 0.
    if (card.number(QStringLiteral("SSOption_T01_1"), 0) != 0)
        area = card.number(n, 8) - card.number(n, 10);
    else if (card.number(QStringLiteral("SSOption_T01_1"), 1) != 0)
        area = card.number(n, 9) - card.number(n, 10);
    SetNum(2, area);
    SetNum(35, card.number(n, 21));
    m_grid.SetText(kValueCol, 16, card.text(t, 16));
    SetNumAt(4, 16, card.number(n, 18));
    SetNumAt(5, 16, card.number(n, 19));
    // The contract date counts only when its era and the three number fields are all filled;
    // otherwise era, year and month all come from the other date, so the two are not mixed. Field
    // 39 is tested but not copied.
    const bool contract = card.number(n, 39) != 0 && card.number(n, 37) != 0 && card.number(n, 38) != 0 &&
                          !Trim(card.text(t, 41)).isEmpty();
    m_grid.SetText(kValueCol, 17, card.text(t, contract ? 41 : 20));
    SetNumAt(4, 17, card.number(n, contract ? 38 : 24));
    SetNumAt(5, 17, card.number(n, contract ? 37 : 25));
    Keisan_SAR(*this);
}

bool AllocationSheet::Kingaku_Yomikomi(const CardBuffer &card) {
    if (MsgBox(QStringLiteral("現在の事例から総額と単価を取得します。よろしいですか？"), vbOKCancel | vbQuestion) !=
        vbOK)
        return false;
    const QString n = QStringLiteral("ImN_T01_1");
    SetNum(3, card.number(n, 11));
    SetNum(4, card.number(n, 12));
    SetNum(5, card.number(n, 14));
    // Called straight after its amount is set, because the included tax is derived from it. By the
    // caption of row 6, 11,000,000 at 10% contains 1,000,000 of tax.
    RecalcTax(*this, 5);
    SetNum(7, card.number(n, 16));
    RecalcTax(*this, 7);
    // The total is the card's own figure, not the sum of rows 3, 5 and 7.
    SetNum(9, card.number(n, 17));
    Keisan_SAR(*this);
    return true;
}

// Takes the building price without its tax as the building cost total: 22,000,000 with 2,000,000
// of tax gives 20,000,000 in row 13. The unit cost is emptied because this total does not come
// from [12] × [35].
void AllocationSheet::Anketo_Dainyu() {
    m_grid.SetText(kValueCol, 12, QString());
    SetNum(13, Num(5) - Num(6));
    Keisan_SAR(*this);
}

bool AllocationSheet::AskAndClear(const CardBuffer &card) {
    if (MsgBox(QStringLiteral("クリアします。よろしいですか？"), vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return false;
    // Clearing also empties the rows that come from the card, so they are filled again right after
    // it; the memo texts survive.
    ClearData();
    GET_SI_T01(card);
    return true;
}

// Memo texts take no part in the calculation. HaiMst_Load calls this as well, to treat loaded
// values like typed ones.
void AllocationSheet::CellEdited(int col, int row) {
    if (col == kMemoCol)
        return;
    RecalcAfterEdit(*this, row);
}

// The cell to go to from the given one, or nothing when there is no next cell. The jumps pass over
// computed and card rows, and the tests run from special rows to general ones, so their order
// matters.
std::optional<std::pair<int, int>> AllocationSheet::EnterTarget(int col, int row) const {
    using P = std::pair<int, int>;
    // Reads the current cell itself, so it has a meaning only when that cell is a choice.
    const bool manual = m_grid.GetText(col, row) == QStringLiteral("手入力");
    if (col == 1 || col == 2) {
        if (row == 2 || row == 10)
            return P{3, row + 1};
        if (row == 16)
            return P{6, 16};
        if (row == 17)
            return P{2, 18};
        // A manual choice leads to the value cell beside it; otherwise rows 18 to 21 are computed
        // and the next entry is row 22.
        if (row == 18)
            return manual ? P{3, 18} : P{3, 22};
        if (row >= 19 && row <= 21)
            return P{3, 22};
        if (row >= 26 && row <= 31)
            return P{3, 32};
        if (row == 32)
            return P{2, 33};
        if (row == 33)
            return manual ? P{3, 33} : P{2, 39};
        if (row >= 34 && row <= 38)
            return P{2, 39};
        if (row == 39 || row == 40)
            return P{3, 41};
        if (row == 41)
            return P{2, 42};
        // The remaining rows step from label or choice to their own value cell, so the choice in
        // row 7 leads to the amount in row 7.
        if (row < 45)
            return P{3, row};
        return std::nullopt;
    }
    if (col == 3) {
        if (row == 1)
            return P{3, 3};
        if (row == 6)
            return P{1, 7};
        if (row >= 9 && row <= 11)
            return P{3, 12};
        if (row == 15)
            return P{6, 16};
        if (row >= 16 && row <= 21)
            return P{3, 22};
        if (row >= 26 && row <= 31)
            return P{3, 32};
        // The next row starts with a choice in column 2, which has to be made before its value.
        if (row == 32 || row == 41 || row == 43)
            return P{2, row + 1};
        if (row >= 33 && row <= 38)
            return P{2, 39};
        if (row >= 44)
            return std::nullopt;
        return P{3, row + 1};
    }
    if (col >= 4 && col <= 6)
        return row == 16 ? P{2, 18} : P{3, row + 1};
    if (col == kMemoCol) {
        if (row >= m_grid.MaxRows())
            return std::nullopt;
        return P{kMemoCol, row + 1};
    }
    return std::nullopt;
}

void AllocationSheet::Gengo_List_Load() {
    eras = Mst001_EraList();
}

// Adds the year within the era to the era's offset: an offset of 2018 and year 6 give 2024. A
// blank or unknown era gives 0, and a fraction is cut off.
int AllocationSheet::EraYear(const std::vector<std::pair<QString, long>> &eras, const QString &era, double year) {
    if (Trim(era).isEmpty())
        return 0;
    // Searched from the end, so the last entry wins if a name occurs twice.
    for (auto it = eras.rbegin(); it != eras.rend(); ++it)
        if (it->first == era)
            return int(it->second + year);
    return 0;
}

} // namespace doza

/*
 * Puts preset values into a SettingsForm, either for one dialog section or for all of them, and a
 * separate H21 set for the whole dialog. The style name is reduced to one flag, Tokyo or standard,
 * which the section functions use to pick between two variants. Nothing is stored here; the values
 * go through the form's setters, whose reactions can change other controls, so the order of calls
 * counts. The form is not reset first: a control that no preset names keeps its value unless a
 * reaction changes it.
 */
#include "settings/SettingsPresets.h"

#include <initializer_list>

namespace doza {

namespace {

using Indexes = std::initializer_list<int>;

// Choosing an option clears the rest of its group, so the lists name only the chosen ones; of two
// from one group the later would stay.
void Choose(SettingsForm &form, Indexes options) {
    for (int i : options)
        form.SetOption(i, true);
}

void Tick(SettingsForm &form, Indexes checks) {
    for (int i : checks)
        form.SetCheck(i, 1);
}

void Clear(SettingsForm &form, Indexes checks) {
    for (int i : checks)
        form.SetCheck(i, 0);
}

// Every column of a rule grid: 積, 小数１位, 四捨五入.
void ProductRules(SettingsForm &form, int grid) {
    // The column count comes from the grid's own layout, so the same rules fit grids of different
    // widths.
    for (int c = 1; c <= SettingsGridOf(grid).columns; ++c) {
        form.SetGridText(grid, 1, c, QStringLiteral("積"));
        form.SetGridText(grid, 2, c, QStringLiteral("小数１位"));
        form.SetGridText(grid, 3, c, QStringLiteral("四捨五入"));
    }
}

// The factor categories: summed, except the area and individuality columns, which are multiplied.
void FactorRules(SettingsForm &form, bool tokyo) {
    // Columns 1 to 4 are summed and 5 and 6 multiplied. The Tokyo style keeps one decimal in the
    // multiplied columns only: column 5 gets 小数１位 there and 整数 in the standard.
    for (int c = 1; c <= 6; ++c) {
        form.SetGridText(2, 1, c, c <= 4 ? QStringLiteral("和") : QStringLiteral("積"));
        form.SetGridText(2, 2, c, tokyo && c >= 5 ? QStringLiteral("小数１位") : QStringLiteral("整数"));
        form.SetGridText(2, 3, c, QStringLiteral("四捨五入"));
    }
}

// Rows 2 to 12 of the price columns 2 to 6.
void PriceDigits(SettingsForm &form, std::initializer_list<double> digits) {
    // The row restarts at 2 for each column, so the columns get the same digits. Eleven values end
    // at row 12, the last one the form has room for; a longer list would run past it.
    for (int c = 2; c <= 6; ++c) {
        int r = 2;
        for (double d : digits)
            form.SetGridNumber(3, r++, c, d);
    }
}

void StandardPriceGrid(SettingsForm &form) {
    for (int c = 2; c <= 6; ++c)
        form.SetGridText(3, 1, c, QStringLiteral("四捨五入"));
    // Row 1 holds the rounding method and the digits start below it: rows 2 and 3 get 0, row 4
    // gets 1, and so on up to 9 in row 12.
    PriceDigits(form, {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
}

void Section0(SettingsForm &form, bool tokyo) {
    const QString table = QStringLiteral("2027標準");
    // SelectComboText drops the selection when the name is not in the list, so a list without this
    // table keeps what was selected.
    if (form.ComboItems().contains(table))
        form.SelectComboText(table);
    ProductRules(form, 4);
    Choose(form, {21});
    Tick(form, {80, 118});
    Clear(form, {16, 27, 35, 38, 71, 82, 86, 90, 91, 92, 93, 108});
    // Checks 43 and 119 are set as opposites: the standard ticks 43, the Tokyo style 119.
    form.SetCheck(43, tokyo ? 0 : 1);
    form.SetCheck(119, tokyo ? 1 : 0);
}

void Section1(SettingsForm &form, bool tokyo) {
    if (tokyo)
        Choose(form, {27, 20, 29});
    else
        Choose(form, {73});
    Choose(form, {87});
    Clear(form, {41, 42, 94});
    FactorRules(form, tokyo);
}

void Section8(SettingsForm &form, bool tokyo) {
    const qint16 topThree = tokyo ? 0 : 1;
    for (int i : {10, 11, 12})
        form.SetCheck(i, topThree);
    Tick(form, {116, 127});
    if (!tokyo) {
        StandardPriceGrid(form);
        return;
    }
    // Thousands cut off for the unit prices and the total; column 6 keeps its method.
    for (int c = 2; c <= 4; ++c)
        form.SetGridText(3, 1, c, QStringLiteral("切り捨て"));
    form.SetGridText(3, 1, 5, QStringLiteral("四捨五入"));
    // This also writes the digits of column 6, whose method alone is kept. Against the standard
    // only rows 4 and 5 differ, with 3 in place of 1 and 2.
    PriceDigits(form, {0, 0, 3, 3, 3, 4, 5, 6, 7, 8, 9});
}

// Options 20 and 29 are chosen here for both styles, while Section1 chooses them only for Tokyo.
// Check 102 in the loop below is ticked for Tokyo, which through the form's reaction clears and
// disables check 121.
void Section11(SettingsForm &form, bool tokyo) {
    Choose(form, {0, 4, 6, 13, 17, 20, 29, 42, 70, 74, 89});
    if (tokyo)
        Choose(form, {31, 32, 34, 37, 39, 44});
    else
        Choose(form, {30, 72, 33, 35, 38, 43});
    Tick(form, {2, 3, 5, 9, 15, 23, 24, 32, 33, 46, 47, 48, 53, 55, 58, 89});
    Clear(form, {4,  6,  7,  8,  13, 14, 19,  20,  21,  22,  25,  28,  29,  30,  56,  59,  60,  61,
                 64, 66, 67, 68, 69, 70, 72,  73,  74,  75,  76,  77,  78,  79,  83,  84,  85,  87,
                 88, 95, 96, 97, 98, 99, 100, 103, 104, 105, 106, 107, 111, 114, 115, 120, 123, 124});
    // Cleared in the standard, ticked in the Tokyo Bureau style.
    for (int i : {31, 34, 44, 49, 50, 51, 52, 54, 57, 102})
        form.SetCheck(i, tokyo ? 1 : 0);
    // Only the second text box is emptied; the presets leave ImText1(0) alone.
    form.SetText(1, QString());
}

void ApplySection(SettingsForm &form, int section, bool tokyo) {
    switch (section) {
    // Sections 0 and 9 share one preset, so asking for either sets the controls of both.
    case 0:
    case 9:
        Section0(form, tokyo);
        break;
    case 1:
        Section1(form, tokyo);
        break;
    case 2:
        Choose(form, {3, 78});
        break;
    case 3:
        Choose(form, {48, 53, 56, 58, 91});
        Clear(form, {81, 109});
        break;
    case 5:
        ProductRules(form, 5);
        Choose(form, {24, 60, 62});
        Clear(form, {17, 37, 39, 45, 101});
        break;
    case 6:
        ProductRules(form, 1);
        Choose(form, {26, 76});
        Clear(form, {18, 26, 36, 40});
        break;
    case 7:
        ProductRules(form, 6);
        Choose(form, {64});
        Tick(form, {62});
        Clear(form, {63});
        break;
    case 8:
        Section8(form, tokyo);
        break;
    case 10:
        Tick(form, {0, 1});
        break;
    case 11:
        Section11(form, tokyo);
        break;
    default:
        break;
    }
}

} // namespace

// The whole name must match, including case; any other name, an empty one too, gets the standard
// presets.
bool IsTokyoPresetStyle(const QString &styleName) {
    for (const char *name : {"2027rivuvi様式", "2021rivuvi様式", "H30rivuvi様式", "H24rivuvi様式"})
        if (styleName == QString::fromUtf8(name))
            return true;
    return false;
}

void SetSettingsDefaults(SettingsForm &form, std::optional<int> section, const QString &styleName) {
    const bool tokyo = IsTokyoPresetStyle(styleName);
    if (section) {
        ApplySection(form, *section, tokyo);
        return;
    }
    // Section 9 is left out because section 0 already applies the same preset, and section 4
    // because it has none. Section 11 runs last, so its values stand where sections overlap.
    for (int s : {0, 1, 2, 3, 5, 6, 7, 8, 10, 11})
        ApplySection(form, s, tokyo);
}

void SetSettingsDefaultsH21(SettingsForm &form) {
    // Selected without checking the list, unlike in Section0: when 標準 is not in it, the combo box
    // ends up with no selection.
    form.SelectComboText(QStringLiteral("標準"));
    Choose(form,
           {0, 3, 4, 6, 8, 12, 13, 17, 20, 21, 24, 26, 29, 30, 33, 35, 38, 41, 43, 48, 53, 56, 58, 60, 62, 64, 70, 78});
    Tick(form, {0, 1, 2, 3, 5, 6, 7, 9, 10, 11, 12, 23, 24, 43, 46, 47, 48, 53, 55, 58, 62});
    // No check is in both lists. Those in neither, such as 80 and 118, are not set by this preset.
    Clear(form, {4,  8,  13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                 34, 35, 36, 37, 38, 39, 40, 41, 42, 44, 45, 49, 50, 51, 52, 54, 56, 57, 59, 60, 61,
                 63, 64, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 82, 83, 84, 85, 112});
    // The H21 set shares the standard variant of the factor rules and the price grid, so a change
    // to those helpers changes this preset as well.
    FactorRules(form, false);
    for (int grid : {4, 5, 1, 6})
        ProductRules(form, grid);
    StandardPriceGrid(form);
}

} // namespace doza

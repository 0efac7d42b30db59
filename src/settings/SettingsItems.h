#pragma once
// The controls of the settings dialog and the items they are stored as, transcribed once: which controls
// exist (section, frame, caption), the key each one is stored under in "SI_SET_1.MDB", the layout of the six
// grids, which record member each stored item feeds, and the controls' state without a window
// (SettingsForm). The loader, the presets, the store and the dialog all work from these tables.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <span>

#include "common/SettingsRecord.h"

namespace doza {

// --- controls ---

enum class SettingsControlKind : quint8 {
    Text,   // ImText1(i)
    Combo,  // Combo1(i)
    Check,  // Check1(i)
    Option, // Option1(i)
    Grid,   // SS1(n)
};

inline constexpr int kSettingsChecks = 129;  // Check1(0) to Check1(128)
inline constexpr int kSettingsOptions = 93;  // Option1(0) to Option1(92)
inline constexpr int kSettingsTexts = 2;     // ImText1(0), ImText1(1)
inline constexpr int kSettingsGrids = 6;     // SS1(1) to SS1(6)
inline constexpr int kSettingsSections = 12; // dialog sections 0 to 11

// A frame of the dialog. Option buttons in one frame form one exclusive group.
struct SettingsFrame {
    qint8 section;        // dialog section 0 to 11
    const char16_t *path; // frame captions, outer to inner, joined with " > "; empty outside any frame
};

struct SettingsControl {
    SettingsControlKind kind;
    qint16 index;
    qint16 frame;            // into SettingsFrames()
    const char16_t *caption; // empty for grids and the unlabelled text box
};

// Every frame and every control, section by section in the dialog's order.
std::span<const SettingsFrame> SettingsFrames();
std::span<const SettingsControl> SettingsControls();
// The control of that kind and index, or nullptr.
const SettingsControl *FindSettingsControl(SettingsControlKind kind, int index);
// Dialog section of a control; -1 when there is no such control.
int SectionOf(SettingsControlKind kind, int index);
// The group (frame) of an option button; -1 when there is none.
int OptionGroupOf(int option);

// --- stored items ---

enum class SettingsTable : quint8 {
    Text,       // 文字テーブル
    Number,     // 数値テーブル
    GridText,   // SS文字テーブル
    GridNumber, // SS数値テーブル
};
QString SettingsTableName(SettingsTable table);

// Page number of every stored item.
inline constexpr int kSettingsPage = 1;

struct SettingsItemKey {
    SettingsTable table;
    qint16 index;   // インデックス番号 (the grid number in the grid tables)
    qint16 row = 0; // 行番号, grid tables only
    qint16 column = 0;
    bool operator==(const SettingsItemKey &) const = default;
};

// The key a text box, the combo box, a check box or an option button is stored under.
constexpr SettingsItemKey ItemKeyOf(SettingsControlKind kind, int index) {
    switch (kind) {
    case SettingsControlKind::Text:
        return {SettingsTable::Text, static_cast<qint16>(index)};
    case SettingsControlKind::Combo:
        return {SettingsTable::Text, static_cast<qint16>(100 + index)};
    case SettingsControlKind::Check:
        return {SettingsTable::Number, static_cast<qint16>(index < 100 ? 100 + index : 500 + index)};
    case SettingsControlKind::Option:
        return {SettingsTable::Number, static_cast<qint16>(200 + index)};
    case SettingsControlKind::Grid:
        break;
    }
    return {SettingsTable::Number, -1};
}

// --- grids ---

enum class GridCellKind : quint8 { Label, Text, Number };

struct SettingsGrid {
    qint8 number; // SS1(number)
    qint8 section;
    qint8 columns;                                  // columns 1 to columns are stored (heading column 0 never)
    qint8 rows;                                     // rows 1 to rows (heading row 0 never)
    std::array<const char16_t *, 7> columnHeadings; // [1] to [columns]
};

// The grid SS1(n), n = 1 to 6.
const SettingsGrid &SettingsGridOf(int n);
// Kind of a cell: the price grid SS1(3) has labels in column 1, method texts in row 1 and digits below;
// the rule grids hold texts only.
GridCellKind GridCellKindOf(int grid, int row, int column);
// Row headings of a grid (index = row; [0] unused).
QStringList GridRowHeadings(int grid);
// The fixed list of a text cell's combo box: "和"/"積", "整数"/"小数１位", or the three rounding words.
QStringList GridCellChoices(int grid, int row);
// Key of a stored grid cell.
SettingsItemKey GridItemKey(int grid, int row, int column);

// --- record members fed by the stored items ---

// How a number item's データ becomes its member.
enum class ItemRead : quint8 {
    Value,                 // the データ as a 16-bit integer
    Option,                // the option's value when the データ is -1 (chosen); the last chosen of a group wins
    OptionFlag,            // 1 when the データ is -1, else 0
    OptionPair,            // 1 when the データ is not 0, else 2
    Tick,                  // the value when the box is ticked (データ 1)
    ValueUnlessTokyoPrint, // as Value, but only while PrintStyleNo is not 3; the member stays 0 otherwise
};

using MemberRef = qint16 &(*)(SettingsRecord &);

inline constexpr qint16 kNoSecondDefault = -32768;

// A stored number as a 16-bit integer: rounded half to even, held inside the 16-bit range.
qint16 ToSettingsInteger(double data);

struct NumberItemBinding {
    SettingsControlKind kind; // Check or Option
    qint16 index;
    MemberRef member;
    ItemRead read;
    qint16 value;     // for Option and Tick
    qint16 dbDefault; // the member's value, set just before this item is sought, when the work file has a
                      // settings database; kNoSecondDefault when it keeps its built-in default
};

// The number items the loader reads, in reading order: a member fed by several items has them in the order
// they are read, so the last chosen option wins, and the farmland option (Option1(82)) comes after the
// standard-lot sheet styles.
std::span<const NumberItemBinding> NumberItemBindings();

// The two texts: ImText1(0) and ImText1(1).
QString &TextMemberOf(SettingsRecord &s, int text);
// The text member a cell of a grid feeds (rule grids and row 1 of the price grid), or nullptr.
QString *GridTextMemberOf(SettingsRecord &s, int grid, int row, int column);
// The number member a cell of the price grid feeds, or nullptr.
double *GridNumberMemberOf(SettingsRecord &s, int grid, int row, int column);

// --- the controls' state ---

// The values of the dialog's controls without a window, with the reactions that change other controls'
// values: ticking Check1(102) or Check1(121) clears and disables the other, Check1(86) follows
// Check1(117), and choosing a summary style other than 2027標準様式 / 2027rivuvi様式 clears Check1(117) and
// disables it. Reactions run when a value changes, as the controls' click events do.
class SettingsForm {
public:
    SettingsForm();

    qint16 Check(int i) const;
    void SetCheck(int i, qint16 value);
    bool CheckEnabled(int i) const;

    bool Option(int i) const;
    // Chosen clears the other options of the group; clearing touches no other option.
    void SetOption(int i, bool chosen);

    QString Text(int i) const;
    void SetText(int i, const QString &text);

    // Combo1(0): its list and the selected item (empty text = no selection).
    const QStringList &ComboItems() const { return m_comboItems; }
    void SetComboItems(const QStringList &items);
    QString ComboText() const;
    // Selects the item equal to the text; no item stays selected when none is. True when one was found.
    bool SelectComboText(const QString &text);
    bool HasComboSelection() const { return m_comboIndex >= 0; }

    QString GridText(int grid, int row, int column) const;
    void SetGridText(int grid, int row, int column, const QString &text);
    double GridNumber(int grid, int row, int column) const;
    void SetGridNumber(int grid, int row, int column, double value);

    bool operator==(const SettingsForm &) const = default;

private:
    void reactToCheck(int i);
    void reactToOption(int i);

    std::array<qint16, kSettingsChecks> m_checks{};
    std::array<bool, kSettingsChecks> m_checkEnabled{};
    std::array<bool, kSettingsOptions> m_options{};
    std::array<QString, kSettingsTexts> m_texts;
    QStringList m_comboItems;
    int m_comboIndex = -1;
    // [grid - 1][row][column], rows and columns from 1.
    std::array<std::array<std::array<QString, 7>, 13>, kSettingsGrids> m_gridTexts;
    std::array<std::array<std::array<double, 7>, 13>, kSettingsGrids> m_gridNumbers{};
};

} // namespace doza

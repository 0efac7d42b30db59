#pragma once
// The register record (標準宅地調書): every field of the register database with the input of the register
// screen that shows it. This one table drives load, save and clear of the register, the register screen's
// inputs, the bulk input and every later reader that addresses register inputs by index.
#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <span>

namespace doza {

// The register screen's control arrays.
enum class RegInput : quint8 {
    Number, // ImNumber1(i): a double
    Text,   // ImText1(i): a text of up to 255 characters
    Check,  // Chk(i): the 直線距離で計算 boxes, 1 ticked, 0 not
    Combo,  // Cbo(0): 農地区分, stored as the selected entry's text
    Final,  // SSCheck_T01_3: 確定フラグ, 1 ticked, 0 not
};

enum class RegTable : quint8 { Main, Sub }; // 主テーブル, サブテーブル

enum RegItemFlag : quint8 {
    regKey = 1,      // a key part: written from the register key, never from the input
    regCopyKept = 2, // kept by a save in copy mode into an existing lot
};

struct RegisterItem {
    RegInput input;
    qint16 index;
    const char *field; // as created (full-width digits and letters)
    RegTable table;
    quint8 flags;
    const char *caption; // the caption beside the input on the register screen ("" when none)
};

// Every item in the order the load fills them.
std::span<const RegisterItem> RegisterItems();
const RegisterItem *FindRegisterItem(RegInput input, int index);
// Field names compare regardless of width and case (標準宅地番号1 finds 標準宅地番号１).
const RegisterItem *FindRegisterField(const QString &field);
// The highest index of each array (ImNumber1 109, ImText1 79, Chk 4).
int RegisterLastIndex(RegInput input);
// ImNumber1(83): the second display of 地積, filled by the load and never written.
inline constexpr int kAreaEchoIndex = 83;

// A column of the bulk-input grid: the register item it shows (none for the row marks), its caption and cell.
enum class BulkCell : quint8 { Number, Text, Check };
enum BulkColumnFlag : quint8 {
    bulkHidden = 1,    // never shown
    bulkSentence = 2,  // shown only with the setting that shows the sentences in the bulk input
    bulkCode = 4,      // a code column (light yellow), its name in the next column
    bulkFrontage = 8,  // one or two decimals by the report style and its setting
    bulkLoadOnly = 16, // loaded, never saved
};
struct RegisterBulkColumn {
    qint16 col;
    RegInput input; // the item's array; with index -1 a row mark of the grid
    qint16 index;
    const char *header;
    BulkCell cell;
    double max; // number cells: limits and decimals; text cells: max is the length
    double min;
    quint8 decimals;
    bool separator;
    double width;
    quint8 flags;
    // The register item the column shows; null for the row marks and 住居表示№.
    const RegisterItem *item() const { return index < 0 ? nullptr : FindRegisterItem(input, index); }
};
// The 172 columns of the bulk input, column 1 first.
std::span<const RegisterBulkColumn> RegisterBulkColumns();
// The decimals of a number input's format (地積 2, 道路幅員 1, …), the same in the register screen and its bulk
// input; 0 for an input of whole numbers or without a column. ImNumber1(83) shows 地積 and takes its format.
int RegisterNumberDecimals(int numberIndex);

// The values of the register screen's inputs: the register record as the screen and the stores address it.
// Number inputs hold doubles, the others texts (check boxes 0 or 1). An input never set reads 0 or "".
class RegisterRecord {
public:
    struct Address {
        RegInput input;
        int index;
        auto operator<=>(const Address &) const = default;
    };

    double Number(int index) const;
    QString Text(int index) const;
    bool Checked(int index) const; // Chk(i)
    QString Farmland() const;      // Cbo(0)
    bool Final() const;            // SSCheck_T01_3
    QVariant Value(RegInput input, int index) const;

    void SetNumber(int index, double value);
    void SetText(int index, const QString &value);
    void SetChecked(int index, bool on);
    void SetFarmland(const QString &text);
    void SetFinal(bool on);
    void SetValue(RegInput input, int index, const QVariant &value);

    // The value of an item in the type of its field (double or text).
    QVariant FieldValue(const RegisterItem &item) const;
    void SetFieldValue(const RegisterItem &item, const QVariant &fieldValue); // Nz_Num / Nz_Str

    // Called after every change with the input's address (a binder keeps its widgets in step).
    void SetChangeHandler(std::function<void(Address)> handler) { changed_ = std::move(handler); }

private:
    void Store(Address address, const QVariant &value);
    std::map<Address, QVariant> values_;
    std::function<void(Address)> changed_;
};

} // namespace doza

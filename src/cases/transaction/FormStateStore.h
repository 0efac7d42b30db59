#pragma once
// The form-state store of the calculator sheets: the values of a sheet's inputs per case in the four tables
// of the calculator database ("SI_DENTAKU.MDB"): 文字テーブル, 数値テーブル, SS文字テーブル, SS数値テーブル,
// each keyed on IDX1 by sheet (項目), case (番号1, 番号2), 番号3, control name, control index and, in the grid
// tables, 行番号 and 列番号. A whole sheet is written with one open and one transaction.
#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace doza {

enum class FormStateTable { None, Text, Number, GridText, GridNumber };

// The table a control's value goes to: Imtext1 and Combo1 the text table, ImNumber1, Check1 and Option1 the
// number table, the grids Vspread1 and SS1 by the cell type ("1", "8" text; "2", "10", "13" numbers).
// Names compare without regard to letter case, so the sheets' ImText1 is stored as well.
FormStateTable FormStateTableOf(const QString &controlName, const QString &cellType);
// The grid table of a cell type code: GridText for "1" and "8", GridNumber for "2", "10" and "13", else None.
FormStateTable FormStateGridTable(const QString &cellType);
// The same for the grid's own cell type number.
FormStateTable FormStateGridTable(int cellType);

// The sheet and case a set of values belongs to.
struct FormStateOwner {
    QString item; // 項目: "土地総額計算表", "配分法計算表"
    QString no1;  // 管理１
    double no2 = 0;
    double no3 = 0;
    bool operator==(const FormStateOwner &) const = default;
};

// One value of a control or grid cell.
struct FormStateValue {
    QString control;
    double index = 0;
    double row = 0; // grid tables only
    double col = 0;
    QString cellType; // grid cell type code; "" for single controls
    QVariant value;   // saved; on load the stored value, invalid when none
};

// The four tables of one calculator database, open on IDX1 while the object lives (or until Close).
class FormStateTables {
public:
    FormStateTables() = default;
    ~FormStateTables();
    FormStateTables(const FormStateTables &) = delete;
    FormStateTables &operator=(const FormStateTables &) = delete;

    // Opens the file exclusively through DB_Open. With `create` a missing file is made first (Create_DentakuDB);
    // without it a missing file gives false and nothing is made. False also when the opener refused the file.
    // Inside a running LotTransaction the file is opened through it and committed with the save, unless
    // `joinSave` is false (a look that writes nothing).
    bool Open(const QString &path, bool create, bool joinSave = true);
    void Close();
    Database &db() { return m_db; }

    // Adds or edits the row of the key: the text tables take the value's text unchanged, the number tables
    // the number at the start of its text (empty is 0). Table None writes nothing.
    void Put(FormStateTable table, const FormStateOwner &owner, const FormStateValue &key, const QVariant &value);
    // データ of the key's row: text through Nz_Str, number through Nz_Num; invalid when no row matches or the
    // table is None.
    QVariant Get(FormStateTable table, const FormStateOwner &owner, const FormStateValue &key);

    // Reads every stored row of the owner at once, so that a whole sheet's Gets and Puts after it need no seek
    // per value: a Get finds its row in what was read, a Put of the value already stored writes nothing.
    // A key not among them (or of another owner) is still sought. The rows read are remembered for the
    // connection: the next read of the same owner, while nothing can have changed the file, takes them again
    // (the save of a sheet compares with what its load read).
    void ReadOwner(const FormStateOwner &owner);
    // True when the owner's rows were read and hold the value as Put would store it: a Put of it writes nothing.
    bool Holds(FormStateTable table, const FormStateOwner &owner, const FormStateValue &key,
               const QVariant &value) const;

    // A row's place among the owner's rows as read: the table, control name, index and (grid tables) row and
    // column.
    struct ReadKey {
        int slot = 0;
        QString control;
        double index = 0, row = 0, col = 0;
        bool operator==(const ReadKey &) const = default;
    };

private:
    Recordset &seek(FormStateTable table, const FormStateOwner &owner, const FormStateValue &key);
    const QVariant *readValue(FormStateTable table, const FormStateOwner &owner, const FormStateValue &key) const;
    Database m_db;
    bool m_joined = false;
    Recordset m_rs[4];
    std::optional<FormStateOwner> m_readOwner; // the owner of m_read; none when none was read
    QHash<ReadKey, QVariant> m_read;
};

size_t qHash(const FormStateTables::ReadKey &k, size_t seed = 0);

// One value for FormState_Store with the table it goes to.
struct FormStatePut {
    FormStateTable table;
    FormStateValue value; // its key, and in `value` what is stored
};

// Stores the values of one owner in one transaction; the file is made when missing. Inside a running save the file
// joins it only when some value differs from what is stored: an unchanged set leaves the file out of the save.
// False when the opener refused the file; database failures are thrown after the transaction is rolled back.
bool FormState_Store(const QString &path, const FormStateOwner &owner, const std::vector<FormStatePut> &puts);

// Writes every value routed by FormStateTableOf in one transaction; the file is made when missing. False when
// the opener refused the file; database failures are thrown after the transaction is rolled back.
bool FormState_Save(const QString &path, const FormStateOwner &owner, const std::vector<FormStateValue> &values);
// Fills each value with what is stored (invalid when nothing is). A missing file loads nothing and makes none.
void FormState_Load(const QString &path, const FormStateOwner &owner, std::vector<FormStateValue> &values);

} // namespace doza

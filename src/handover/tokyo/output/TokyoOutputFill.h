#pragma once
// What the column fillers of the Tokyo output grid share: the grid, the work folder's databases attached to a
// scratch database under the link names the fillers' queries use ("si_hm", "si00m" …), database slots for
// the files a filler seeks in itself, and the cell and lookup helpers every filler uses.
//
// Each filler fills one block of columns of one row. The driver runs one filler over all rows before the
// next, attaching only the links that filler names (the engine attaches at most ten files at once), and only
// after every lot has been recomputed: an attached file is held, so the check chain could not open it.
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

#include "factors/FactorItemArrays.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace doza {

class AttachScope;
class ClaSpread;
class ClsTokyoFmt2027;

struct TokyoOutputFill {
    TokyoOutputFill(ClaSpread &grid, Database &temp, const ClsTokyoFmt2027 &fmt, QString workPath,
                    QString registerFile = QString())
        : grid(grid), temp(temp), fmt(fmt), workPath(std::move(workPath)), registerFile(std::move(registerFile)) {}
    ~TokyoOutputFill() { CloseSlots(); }
    TokyoOutputFill(const TokyoOutputFill &) = delete;
    TokyoOutputFill &operator=(const TokyoOutputFill &) = delete;

    ClaSpread &grid;            // grid column = format column + 2
    Database &temp;             // the scratch database the links are attached to
    const ClsTokyoFmt2027 &fmt; // column widths and types
    QString workPath;           // the work folder, ending in a separator
    QString registerFile;       // the register of the title page's municipality (RegisterDbFileName)
    int shurui = 0;             // 種類区分 of the row being filled, 3 read as 1
    bool pointMissing = false;  // a published-point row found no data
    QStringList fillFailures;   // one line per filler that left columns at their defaults (FillOutputGrid)
    QStringList staleLots;      // the lots whose recomputation failed, named as the lot list names them
    FactorItemArrays items;     // the factor-item rows the fillers load (Set_Hyojunkomoku)

    // A database slot (1 to 10) opened on the work folder's file when it is not open yet; null when the file
    // is missing or cannot be opened. Slots stay open from row to row until CloseSlots.
    Database *Slot(int slot, const QString &fileName);
    // A table-type record set of a slot's table, kept with the slot (one per table).
    Recordset *SlotTable(int slot, const QString &table);
    void CloseSlots();
    // Whether the scratch database holds a file with a 主テーブル under `alias`: asked once per alias while its
    // attachments and layouts stay as they are (the fillers ask for every row).
    bool AttachedWithMainTable(const QString &alias);
    // The work file's comparison-table style name as LoadStyleName without a lot sets it, set again into the
    // settings: read once until CloseSlots.
    QString WorkStyleName();
    // The area-factor items (Set_Hijunkomoku) of the lot into `items` and its comparison-table name into the
    // settings, as `load` puts them there and returns the name, unless they are kept for that lot: a lot's
    // comparisons follow one another with the files unchanged, until CloseSlots or an attachment.
    void LotAreaItems(const LotKey &key, const std::function<QString()> &load);

private:
    // Forgets what was learnt of the scratch database when its attachments or layouts changed.
    void followLayout();
    std::map<QString, bool> attachedMain_;
    const void *attachedCore_ = nullptr;
    quint64 attachedLayout_ = 0;
    std::optional<QString> workStyleName_;
    struct LotItems {
        LotKey key;
        QString tableName;
        FactorItemArrays items;
    };
    std::optional<LotItems> lotAreaItems_;
    std::map<int, Database> dbs_;
    std::map<int, QString> dbFiles_;
    std::map<std::pair<int, QString>, Recordset> tables_;
};

// The table a link name stands for, as a query writes it ("si_hs" → "si_hm.[サブテーブル]"); the link's file
// is attached under the first link name of that file.
QString TokyoLink(const QString &link);
// Attaches the files of the links for one filler's run; false when a file is missing or cannot be attached.
bool AttachTokyoLinks(AttachScope &scope, const TokyoOutputFill &fill, std::initializer_list<const char *> links);
// The link names of a file check, in the order the output checks them, with their file names.
struct TokyoLinkFile {
    const char *link;
    QString fileName;
};
std::vector<TokyoLinkFile> TokyoLinkFiles(const QString &registerFile);

// Sets a cell from a field of the current row: a number field (and a number value) makes a currency-type
// number cell with the decimals of characters 2 and 3 of the field's name ("D01率" 1), any other an edit cell
// of up to 9,999 characters holding Nz_Str of the value. Returns whether the cell became a number cell.
bool SetCellFromField(ClaSpread &grid, int col, int row, const Recordset &rs, const QString &fieldName);
// The same for a value the caller knows: a number (with its decimals) or a text.
void SetCellValue(ClaSpread &grid, int col, int row, const QString &text, bool number, int decimals);
// Every field of the current row whose name begins "D" + two digits into the cell at its place: the field's
// index after the first `firstField` fields counts from `firstCol`.
void SetCellsFromRow(ClaSpread &grid, int firstCol, int row, const Recordset &rs, int firstField = 0);

// 値 of the value row (管理１, 管理２, 頁番号, 値番号) on IDX1 of a case value table; 0 when missing. Database
// failures are thrown as DbError.
double GetCaseValue(Recordset &values, const QString &caseKey, double caseNo, double page, double valueNo);
// The canonical name of a factor condition group ("交通" → "交通・接近条件"; any other text "その他条件"; the
// empty text "その他条件" when emptyIsOther, else "").
QString NormalizeJokenName(const QString &name, bool emptyIsOther);
// 用途区分 of the lot in its ward register of the work folder; "" when the file or the row is missing.
QString Get_LotYotoKubun(const QString &workPath, const LotKey &key);
// The individual-factor items of (use district, style) from "SI_YOU_2.MDB" into the rows: every row emptied,
// then rows 1 … count as "画地条件", 要因項目, 比準方法. A missing file leaves the rows empty.
void Set_Hyojunkomoku(FactorItemArrays &items, const QString &workPath, const QString &useDistrict,
                      const QString &styleName);

// The use district a register or a case names, in full ("第一種住居地域", "第１種住居地域") or short ("１住居"),
// compared with its digits in either width: its full name and its short form; nothing when it names none.
struct TokyoUseDistrict {
    QString full, abbrev;
};
std::optional<TokyoUseDistrict> FindTokyoUseDistrict(const QString &value);
// The short form of a use district the file takes, "その他" for a value that names none; empty stays empty.
QString TokyoUseDistrictAbbrev(const QString &value);

// The column fillers, each filling the block of one row that starts at firstCol.
void FillColumns_Report(TokyoOutputFill &fill, int firstCol, int row, const LotKey &key);              // 2–55
void FillColumns_Approaches(TokyoOutputFill &fill, int firstCol, int row, const LotKey &key);          // 56–108
void FillColumns_PointComparison(TokyoOutputFill &fill, int firstCol, int row, const LotKey &key);     // 109–194
void FillColumns_Register(TokyoOutputFill &fill, int firstCol, int row, const LotKey &key);            // 195–248
void FillColumns_CaseFactors(TokyoOutputFill &fill, int firstCol, int row, const LotKey &key);         // 269–346
void FillColumns_Income(TokyoOutputFill &fill, int firstCol, int row, const LotKey &key);              // 347–551
void FillColumns_Case(TokyoOutputFill &fill, int firstCol, int row, const LotKey &key, int caseIndex); // 572–790
void FillColumns_Point(TokyoOutputFill &fill, int firstCol, int row, const LotKey &key); // published points

} // namespace doza

#pragma once
// Table-record objects: one row of one table held as an ordered, 1-based table of typed columns, with the
// member set every record class shares (column access by number, name or title, clearing, copying,
// recordset transfer and reading/writing its row with generated statements), and the shared procedures
// those members are built on.
//
// Generated statements keep their fixed text but carry every value as a bound parameter, so a value can
// never change what a statement does.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace doza {

// One column as a record class declares it (texts in UTF-8); the DB length equals the length.
struct TableColumnDef {
    const char *name;
    const char *title;
    const char *type;
    int length;
};

struct TableColumn {
    QVariant value;
    QString title;
    QString typeName;
    qint32 length = 0;
    QString name;
    qint32 dbLength = 0;
};

// A column argument that addresses no column (the engine's "index out of range").
class RecordIndexError : public std::out_of_range {
public:
    RecordIndexError() : std::out_of_range("index out of range") {}
};

class RecordTextFile;

class TableRecord {
public:
    virtual ~TableRecord();
    // A copy takes the columns and the flag; the text file stays with its record.
    TableRecord(const TableRecord &other);
    TableRecord &operator=(const TableRecord &other);

    // Text file of records (system code page, CR LF line ends), opened on first use.
    bool ReadOpenText(const QString &szPath);
    bool WriteOpenText(const QString &szPath, bool bOpenOutPut);
    void CloseText();
    bool EOFText() const;
    // One record written by FileWrite, item i into column i: 0 read, -2 no file or at its end, -1 error.
    qint16 FileRead();
    // One comma-separated line, field k into column k after clearing; with bSkipFlg the line is only
    // consumed. Results as FileRead.
    qint16 FileReadEx(bool bSkipFlg);
    bool FileWrite();

    QString TableName() const { return m_tableName; }
    qint32 ItemCount() const { return qint32(m_cols.size()); }

    bool RsToObj(Recordset &obRs);
    bool ObjToRs(Recordset &obRs);
    bool CheckIndex(const QVariant &vIndexOrString) const;
    void Clear();
    void CheckClass() const {}
    QString ColTitle(const QVariant &vIndexOrString) const;
    // Reader: throws RecordIndexError for an argument that addresses no column.
    QVariant COLDATA(const QVariant &vIndexOrString) const;
    // Writer: stores the value unchanged and raises ChangeData; an argument that addresses no column stores
    // nothing and raises nothing.
    void SetCOLDATA(const QVariant &vIndexOrString, const QVariant &vData);
    QString ColType(const QVariant &vIndexOrString) const;
    qint16 ColTypeDB(const QVariant &vIndexOrString) const;
    qint32 FieldLength(const QVariant &vIndexOrString) const;
    qint32 FieldDBLength(const QVariant &vIndexOrString) const;
    QString ColName(qint32 lnIndex) const;
    qint32 ColIndex(const QString &szName) const;
    bool DitryEvent() const { return m_dirtyEvent; }
    void SetDitryEvent(bool bEvent) { m_dirtyEvent = bEvent; }

    bool ReadPrimary(Database &obDB);
    bool InsertRec(Database &obDB);
    bool UpdateRec(Database &obDB);
    bool DeleteRec(Database &obDB);
    void CopyData(const TableRecord &obTFmt);
    void CopyDataETC(const TableRecord &obTFmt);

    // The change event: called with the column's name after every store through the COLDATA writer while
    // DitryEvent is on.
    std::function<void(const QString &)> ChangeData;

    // Whether "[" + title addresses a column in this class.
    bool TitleAddressing() const { return m_titleAddressing; }
    // The column itself (1-based); throws RecordIndexError outside 1 to ItemCount.
    const TableColumn &Column(qint32 index) const;
    // Stores straight into the column table: no event. Nothing happens outside 1 to ItemCount.
    void SetValueDirect(qint32 index, const QVariant &value);

protected:
    TableRecord(const char *tableName, std::span<const TableColumnDef> columns, bool titleAddressing,
                bool newKeyFullRow);

    // The key-list forms, for the classes that offer them.
    bool ReadByKey(Database &obDB, const QStringList &szKey);

private:
    // Column addressing with title lookup where the class allows it.
    qint32 addressed(const QVariant &vIndexOrString) const;
    const TableColumn &addressedColumn(const QVariant &vIndexOrString) const;

    QString m_tableName;
    std::vector<TableColumn> m_cols;
    bool m_dirtyEvent = false;
    bool m_titleAddressing = false;
    bool m_newKeyFullRow = false;
    std::unique_ptr<RecordTextFile> m_text;
};

// --- shared procedures ---

// Every column to the empty value of its type (numbers and "Date" 0, "Boolean" False, texts ""), stored
// through the COLDATA writer; a column of an unknown type keeps its value.
void ClsT_ClearData(TableRecord &rec);
bool ClsT_IsNumericType(const QString &typeName);
// The text converted to the type of column index. On a failure (empty or unreadable text, a value outside
// the type's range) the type's empty value comes back and failed is set.
QVariant ClsT_TextToValue(const TableRecord &rec, const QString &text, qint32 index, bool &failed);
// DAO field type of the column's type name; 0 when the argument addresses no column.
qint16 ClsT_TypeCodeDB(const TableRecord &rec, const QVariant &vIndexOrString);
// A number (or a text reading as one) is a column index; anything else a column name, ItemCount+1 when no
// column has it.
qint32 ClsT_ResolveIndex(const TableRecord &rec, const QVariant &vIndexOrString);
qint32 ClsT_ColIndex(const TableRecord &rec, const QString &name);
QString ClsT_ColType(const TableRecord &rec, const QVariant &vIndexOrString);
// Null and the empty text give 0; otherwise Val of the value's text with every "," removed.
QVariant ClsT_NumValue(const QVariant &v);
QVariant ClsT_NullToEmpty(const QVariant &v);
bool ClsT_ExecSQL(Database &db, const QString &sql, const QVariantList &params = {});
qint32 ClsT_NextCode(Database &db, const TableRecord &rec);
bool ClsT_ReserveCode(Database &db, TableRecord &rec);
bool ClsT_InsertRec(Database &db, TableRecord &rec, bool newKeyFullRow);
bool ClsT_InsertRow(Database &db, const TableRecord &rec);
// As ClsT_InsertRow and ClsT_UpdateRecByKey, but the engine's refusal is thrown (DbError), for a save that rolls
// back and tells why. The update writes in parts: run it inside a transaction.
void ClsT_InsertRowOrThrow(Database &db, const TableRecord &rec);
void ClsT_UpdateRecByKeyOrThrow(Database &db, const TableRecord &rec, const QStringList &keys);
bool ClsT_InsertRecNoCode(Database &db, const TableRecord &rec);
bool ClsT_UpdateRec(Database &db, const TableRecord &rec);
bool ClsT_UpdateRecByKey(Database &db, const TableRecord &rec, const QStringList &keys);
bool ClsT_DeleteRec(Database &db, const TableRecord &rec);
bool ClsT_DeleteRecByKey(Database &db, const TableRecord &rec, const QStringList &keys);
void ClsT_CopyData(const TableRecord &source, TableRecord &target);
void ClsT_CopyDataETC(const TableRecord &source, TableRecord &target);

// Building blocks of the statements, exposed for the record classes and their tests. Values are appended to params in
// the order of their "?".
QString ClsT_ValuesClause(const TableRecord &rec, QVariantList &params);
// SET part from the cursor on: at most 127 column positions, "F_CODE" skipped but counted.
QString ClsT_SetClause(const TableRecord &rec, qint32 &cursor, QVariantList &params);

// The largest number of column positions one UPDATE carries.
inline constexpr int kMaxSetColumns = 127;

} // namespace doza

#pragma once
// Record sets in DAO terms: a table type walks a table in the order of its current index and seeks on it;
// a dynaset comes from SQL and is updatable when it reads one table; a snapshot is read-only.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>

#include "platform/db/DbTypes.h"

namespace doza {

struct DbCore;
struct RecordsetImpl;

class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(const Recordset &);
    Recordset &operator=(const Recordset &);

    bool IsOpen() const;
    void Close();
    RecordsetType Type() const;

    // Table type only: "IDX1", "PrimaryKey" (the primary index), ...; moves to the first row in that order.
    void SetIndex(const QString &name);
    QString Index() const;
    // Seeks with "=", "<", "<=", ">", ">=" on all or a leading part of the index fields.
    void Seek(const QString &comparison, const QVariantList &keys);
    template <class... A> void Seek(const QString &comparison, const A &...keys) {
        Seek(comparison, QVariantList{QVariant(keys)...});
    }
    bool NoMatch() const;
    // Table type only: makes the row with this row id (a query's "rowid") current, as a seek that found it would;
    // NoMatch when there is none. For a row a query has just found, without seeking it again on the index.
    void SeekRowId(qint64 rowid);
    // The named fields of the row Seek would make current, read in one statement of just those columns (a name the
    // table lacks reads Null); none when no row matches. The position is left as it was: a lookup in a wide table,
    // whose seek reads every column of the row.
    std::optional<QVariantList> SeekFields(const QString &comparison, const QVariantList &keys,
                                           const QStringList &fields);

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    bool IsEOF() const; // the engine's EOF (a C macro name here)
    bool IsBOF() const;
    long RecordCount();

    int FieldCount() const;
    const FieldInfo &Field(int ordinal) const;
    int FieldIndex(const QString &name) const; // -1 when missing
    QVariant Value(const QString &name) const; // 3265 for an unknown name, 3021 without a current row
    QVariant Value(int ordinal) const;
    QVariant operator[](const QString &name) const { return Value(name); }
    void SetValue(const QString &name, const QVariant &value);
    void SetValue(int ordinal, const QVariant &value);

    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();
    int EditMode() const; // 0 none, 1 Edit, 2 AddNew

private:
    friend class Database;
    explicit Recordset(std::shared_ptr<RecordsetImpl> impl);
    std::shared_ptr<RecordsetImpl> d;
};

} // namespace doza

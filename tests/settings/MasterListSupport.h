#pragma once
// Small helpers shared by the tests of the standard-lot masters: a screen list box that records what the
// fillers do, and rows written straight into a master.
#include <QStringList>
#include <QVariantList>
#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "settings/ChoiceMasters.h"

namespace doza::test {

class FakeListBox : public ListBoxOwner {
public:
    void ClearList() override {
        lines.clear();
        rowNos.clear();
        ++clears;
    }
    void AddListItem(const QString &text, qint32 rowNo) override {
        lines << text;
        rowNos << rowNo;
    }
    void HideList() override { hidden = true; }
    void SetListBackColor(QRgb color) override { background = color; }

    QStringList lines;
    QList<qint32> rowNos;
    int clears = 0;
    bool hidden = false;
    QRgb background = 0;
};

// Runs one INSERT per row into the table of an existing file.
inline void InsertRows(const QString &path, const QString &sql, const std::vector<QVariantList> &rows) {
    Database db;
    ASSERT_TRUE(DB_Open(db, path));
    for (const QVariantList &r : rows)
        db.Execute(sql, r);
    DB_Close(db);
}

// The values of one column of a query, in the query's order.
inline QVariantList ColumnValues(const QString &path, const QString &sql) {
    QVariantList out;
    Database db;
    EXPECT_TRUE(DB_Open(db, path));
    Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot);
    for (; !rs.IsEOF(); rs.MoveNext())
        out << rs.Value(0);
    rs.Close();
    DB_Close(db);
    return out;
}

} // namespace doza::test

#pragma once
// Case databases of a work folder filled row by row for the search tests.
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <span>
#include <utility>

#include "cases/CaseTableNames.h"
#include "cases/calc/WorkFolderFixture.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "storage/TransactionCaseDb.h"

namespace doza::test {

struct Item {
    int page;
    int item;
    double value;
};

// Items 2 to 10 of page 1 (in the first value table) of the transaction case "A"-1 both transaction searches list.
inline constexpr Item kTransactionA1Page1[] = {{1, 2, 13}, {1, 3, 101}, {1, 4, 7},   {1, 5, 30},
                                               {1, 6, 3},  {1, 7, 15},  {1, 8, 150}, {1, 10, 60}};

class CaseDbFixture : public WorkFolderTest {
protected:
    // Creates the kind's database with `create` (a storage routine taking the path) and points the engine at it.
    template <class Create> QString makeDb(const QString &kind, const QString &fileName, Create &&create) {
        const QString p = JireiDB_Path(fileName);
        create(p);
        Jirei_SetTableNames(kind);
        caseTables().gszJireiDbPath = p;
        EXPECT_TRUE(DB_Open(m_db, p));
        return p;
    }
    // The transaction kind's database "T01.MDB".
    QString makeTransactionDb() {
        return makeDb(QStringLiteral("取引宅地"), QStringLiteral("T01.MDB"), [](const QString &p) {
            Database db;
            Create_TorihikiDB("SI_T01", p, db);
        });
    }
    void closeDb() { m_db.Close(); }

    // One case: header fields (name, value) and the items of the two value tables of the current kind.
    void addCase(const QString &kanri1, double kanri2, std::initializer_list<std::pair<const char *, QVariant>> header,
                 std::initializer_list<Item> v, std::initializer_list<Item> t = {}) {
        const CaseTableContext &c = caseTables();
        QStringList names{QStringLiteral("管理１"), QStringLiteral("管理２")};
        QVariantList values{kanri1, kanri2};
        for (const auto &[name, value] : header) {
            names << QString::fromUtf8(name);
            values << value;
        }
        QStringList marks;
        for (int i = 0; i < names.size(); ++i)
            marks << QStringLiteral("?");
        m_db.Execute(QStringLiteral("INSERT INTO [%1] ([%2]) VALUES (%3)")
                         .arg(c.gszJireiTable1, names.join(QStringLiteral("],[")), marks.join(u',')),
                     values);
        addItems(c.gszJireiTable2, kanri1, kanri2, v);
        addItems(c.gszJireiTable3, kanri1, kanri2, t);
    }
    void addItems(const QString &table, const QString &kanri1, double kanri2, std::initializer_list<Item> items) {
        addItems(table, kanri1, kanri2, std::span<const Item>(items.begin(), items.size()));
    }
    void addItems(const QString &table, const QString &kanri1, double kanri2, std::span<const Item> items) {
        for (const Item &i : items)
            m_db.Execute(
                QStringLiteral("INSERT INTO [%1] (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?,?,?,?,?)").arg(table),
                {kanri1, kanri2, i.page, i.item, i.value});
    }

    // A condition grid of `rows` rows and six columns, cells set by (column, row, text).
    static void setConditions(GridModel &g, int rows, std::initializer_list<std::tuple<int, int, const char *>> cells) {
        g.SetMaxCols(6);
        g.SetMaxRows(rows);
        for (const auto &[c, r, text] : cells)
            g.SetText(c, r, QString::fromUtf8(text));
    }

    // Column `col` of every list row.
    static QStringList column(const GridModel &list, int col) {
        QStringList out;
        for (int r = 1; r <= list.MaxRows(); ++r)
            out << list.GetText(col, r);
        return out;
    }

    Database m_db;
};

} // namespace doza::test

#include "cases/search/WizardLists.h"

#include <QFileInfo>
#include <QSet>

#include "cases/CaseTableNames.h"
#include "cases/search/KindSearches.h"
#include "cases/search/UsedBy.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/PickList.h"
#include "common/RecordHelpers.h"
#include "grid/GridModel.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"

namespace doza {

namespace {

// Switches the list's drawing back on however the list ends.
struct DrawingOn {
    GridModel &list;
    ~DrawingOn() { list.SetReDraw(true); }
};

// Fills the list with the cases found; the number of cases. A read error empties the list and is thrown on.
long FillFullList(GridModel &list, const QString &kindName, Database &db, const QString &keyFilter) {
    const QString &h = caseTables().gszJireiTable1;
    QString sql = QStringLiteral("SELECT [%1].管理１ AS 管理1, [%1].管理２ AS 管理2 FROM [%1]").arg(h);
    QVariantList params;
    if (!keyFilter.isEmpty()) {
        sql += QStringLiteral(" WHERE ([%1].管理１) = ?").arg(h);
        params << keyFilter;
    }
    sql += QStringLiteral(" ORDER BY [%1].管理１, [%1].管理２").arg(h);
    try {
        db.BeginTrans(); // one consistent read
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        const long count = rs.IsEOF() ? 0 : rs.RecordCount();
        if (count > 0) {
            list.SetReDraw(false);
            list.SetMaxRows(int(count));
            int row = 0;
            for (; !rs.IsEOF(); rs.MoveNext())
                Jirei_FillRow(kindName, list, db, ++row, Nz_Str(rs.Value(0)), Nz_Num(rs.Value(1)));
        }
        db.Rollback();
        return count;
    } catch (const DbError &) {
        list.SetMaxRows(0);
        try {
            db.Rollback();
        } catch (const DbError &) {
        }
        throw;
    }
}

// The adopted cases of the kind, each once, appended to the list.
void AppendAdopted(GridModel &list, const QString &kindName) {
    const QString path = caseTables().gszJireiDbPath;
    const QString folder = QFileInfo(path).absolutePath();
    try {
        WithOpenDatabase(path, [&](Database &db) {
            db.BeginTrans(); // one consistent read
            Recordset header = db.OpenRecordset(caseTables().gszJireiTable1, RecordsetType::Table);
            header.SetIndex(QStringLiteral("IDX1"));
            QSet<UsedCaseKey> listed;
            ForEachCaseUse(folder, kindName, [&](const UsedCaseKey &key) {
                if (listed.contains(key))
                    return;
                header.Seek(QStringLiteral("="), key.text, key.number);
                if (header.NoMatch())
                    return; // named by a lot but no longer in the case database
                const int row = list.MaxRows() + 1;
                list.SetMaxRows(row);
                Jirei_FillRow(kindName, list, db, row, key.text, key.number);
                listed.insert(key);
                listed.insert({list.GetText(2, row), Val(list.GetText(3, row))});
            });
            db.Rollback();
        });
    } catch (const DbError &e) {
        // an unreadable case database: the rows listed so far stay, and the user knows the list is not whole
        ShowErrorBox(e, path);
    }
}

} // namespace

void Jirei_SearchForWizard(GridModel &list, const QString &kindName, const QString &dbPath, const QString &keyFilter,
                           bool hideNumbered) {
    caseTables().gszJireiDbPath = dbPath;
    list.SetMaxRows(0);
    pickList().gszMdbPath = dbPath;
    DrawingOn drawing{list};
    if (!FileExists(dbPath))
        return;
    HourglassCursor hourglass;
    Database db;
    long count = 0;
    try {
        if (!DB_Open(db, dbPath))
            return; // the opener has shown its box
        Jirei_SetTableNames(kindName);
        count = FillFullList(list, kindName, db, keyFilter);
    } catch (const DbError &e) {
        // A file that cannot be read is not one without cases: the error is told, not "no data".
        if (db.IsOpen())
            DB_Close(db);
        list.SetMaxRows(0);
        ShowErrorBox(e, dbPath);
        return;
    }
    DB_Close(db);
    if (count == 0) {
        list.SetMaxRows(0);
        list.SetActiveCell(0, 0);
        list.ShowCell(0, 0);
        Beep();
        MsgBox(QStringLiteral("対象データが存在しません！"), vbExclamation);
        return;
    }
    list.SortKeys = {{2, kSortAscending}, {3, kSortAscending}};
    // 管理１ as the query read it: the database's order, not the grid's bytes.
    list.Sort(GridBlock(1, 1, list.MaxCols(), list.MaxRows()), kSortByRow, list.SortKeys, kTextOrderJapanese);
    if (hideNumbered)
        HoseiGrid_SelectFilled(list, kindName);
    list.SetActiveCell(1, 1);
}

void Jirei_SetupListGrid(GridModel &list, const QString &kindName) {
    Jirei_ListAdopted(list, kindName);
}

void Jirei_ListAdopted(GridModel &list, const QString &kindName) {
    list.SetMaxRows(0);
    list.SetReDraw(false);
    DrawingOn drawing{list};
    if (kindName == u"取引宅地" || kindName == u"直接法" || kindName == u"賃貸" || kindName == u"造成")
        AppendAdopted(list, kindName);
    if (list.MaxRows() > 0 && !list.SortKeys.empty())
        list.Sort(GridBlock(1, 1, list.MaxCols(), list.MaxRows()), kSortByRow, list.SortKeys, kTextOrderJapanese);
    list.SetActiveCell(1, 1);
    list.ShowCell(1, 1);
}

void HoseiGrid_SelectFilled(GridModel &list, const QString &kindName) {
    if (kindName != u"取引宅地")
        return;
    for (int r = 1; r <= list.MaxRows(); ++r) {
        if (!list.GetText(4, r).isEmpty() || Val(list.GetText(5, r)) != 0)
            list.SetRowHidden(r, true);
    }
}

} // namespace doza

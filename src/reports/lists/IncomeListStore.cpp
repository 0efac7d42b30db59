#include "reports/lists/IncomeListStore.h"

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/lists/IncomeListFigures.h"
#include "reports/lists/IncomeListRows.h"
#include "storage/CatalogueDbs.h"

namespace doza::incomelist {

namespace {

const QString kHeaderTable = QStringLiteral("収益価格算定内訳一覧表１");
const QString kRowTable = QStringLiteral("収益価格算定内訳一覧表２");

// Opens the store; false when the opener refused it (it has said why).
bool openStore(Database &db) {
    EnsureIncomeStore();
    return DB_Open(db, IncomeStorePath());
}

bool seekRow(Recordset &rs, const GridModel &grid, int row) {
    rs.Seek(QStringLiteral("="), grid.GetText(kColKanri1, row), Val(grid.GetText(kColKanri2, row)));
    return !rs.NoMatch();
}

// Columns whose zero reads as nothing once the store is read; the texts and the user's columns stay.
bool keepsZero(int col) {
    return col == kColTick || col == kColUse || col == kColLotNo || col == kColActualStructure ||
           col == kColAssumedStructure || col == kColKanri1;
}

} // namespace

QString IncomeStorePath() {
    return LotFilePath(QStringLiteral("SI_OPT_2.MDB"));
}

void EnsureIncomeStore() {
    if (FileExists(IncomeStorePath()))
        return;
    Database db;
    CreateDb_SI_FILE(QStringLiteral("SI_OPT_002"), IncomeStorePath(), db);
    db.Close();
}

void SaveIncomeList(const IncomeListHeader &header, const GridModel &grid) {
    Database db;
    if (!openStore(db))
        return;
    db.BeginTrans();
    {
        Recordset head = db.OpenRecordset(kHeaderTable, RecordsetType::Table);
        head.SetIndex(QStringLiteral("IDX1"));
        head.Seek(QStringLiteral("="), 1.0);
        if (head.NoMatch())
            head.AddNew();
        else
            head.Edit();
        head.SetValue(QStringLiteral("頁番号"), 1.0);
        head.SetValue(QStringLiteral("県コード"), header.prefCode);
        // The store keeps the texts in 16 and 20 characters; longer input is cut rather than refused.
        head.SetValue(QStringLiteral("所属分科会"), header.subcommittee.left(16));
        head.SetValue(QStringLiteral("氏名"), header.appraiser.left(20));
        if (header.useClass == kUseResidential || header.useClass == kUseCommercial)
            head.SetValue(QStringLiteral("区分"), header.useClass);
        head.Update();

        Recordset rows = db.OpenRecordset(kRowTable, RecordsetType::Table);
        rows.SetIndex(QStringLiteral("IDX1"));
        for (int row = 1; row <= grid.MaxRows(); ++row) {
            if (seekRow(rows, grid, row))
                rows.Edit();
            else
                rows.AddNew();
            rows.SetValue(QStringLiteral("管理番号１"), grid.GetText(kColKanri1, row));
            rows.SetValue(QStringLiteral("管理番号２"), Val(grid.GetText(kColKanri2, row)));
            rows.SetValue(QStringLiteral("用途記号"), grid.GetText(kColUse, row).left(4));
            rows.SetValue(QStringLiteral("構造1"), grid.GetText(kColActualStructure, row).left(6));
            rows.SetValue(QStringLiteral("構造2"), grid.GetText(kColAssumedStructure, row).left(6));
            rows.SetValue(QStringLiteral("見込価格"), Val(grid.GetText(kColExpected, row)));
            rows.Update();
        }
    }
    db.CommitTrans();
    DB_Close(db);
}

bool LoadIncomeList(IncomeListHeader &header, GridModel &grid, bool restoreStructures, bool reloading) {
    Database db;
    if (!openStore(db))
        return false;
    bool headerFound = true;
    {
        if (!reloading) {
            Recordset head = db.OpenRecordset(kHeaderTable, RecordsetType::Table);
            head.SetIndex(QStringLiteral("IDX1"));
            head.Seek(QStringLiteral("="), 1.0);
            headerFound = !head.NoMatch();
            if (!headerFound) {
                header.prefCode = 0;
                header.subcommittee.clear();
                header.appraiser.clear();
            } else {
                header.prefCode = Nz_Num(head.Value(QStringLiteral("県コード")));
                header.subcommittee = Nz_Str(head.Value(QStringLiteral("所属分科会")));
                header.appraiser = Nz_Str(head.Value(QStringLiteral("氏名")));
                const double use = Nz_Num(head.Value(QStringLiteral("区分")));
                if (use == kUseResidential || use == kUseCommercial)
                    header.useClass = int(use);
            }
        }
        Recordset rows = db.OpenRecordset(kRowTable, RecordsetType::Table);
        rows.SetIndex(QStringLiteral("IDX1"));
        for (int row = 1; row <= grid.MaxRows(); ++row) {
            if (!seekRow(rows, grid, row)) {
                grid.SetText(kColExpected, row, QString());
                continue;
            }
            grid.SetText(kColUse, row, Nz_Str(rows.Value(QStringLiteral("用途記号"))));
            if (restoreStructures) {
                const struct {
                    int col;
                    const char *field;
                } structures[] = {{kColActualStructure, "構造1"}, {kColAssumedStructure, "構造2"}};
                for (const auto &s : structures) {
                    const QString stored = Nz_Str(rows.Value(QString::fromUtf8(s.field)));
                    if (grid.GetText(s.col, row) == QStringLiteral("その他") && !stored.isEmpty())
                        grid.SetText(s.col, row, stored);
                }
            }
            grid.SetText(kColExpected, row, CStr(Nz_Num(rows.Value(QStringLiteral("見込価格")))));
        }
    }
    DB_Close(db);
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        KEISAN(grid, row);
        for (int col = 1; col <= kCols; ++col)
            if (!keepsZero(col) && Val(grid.GetText(col, row)) == 0)
                grid.SetText(col, row, QString());
    }
    TickByUse(grid, header.useClass);
    return headerFound;
}

} // namespace doza::incomelist

#pragma once
// The lists' work file: any per-lot file made on demand by its name, rows put into any table by field name,
// and the check that a list stops at a missing file.
#include <QFile>
#include <QFileInfo>
#include <utility>
#include <vector>

#include "common/Context.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/LotFixture.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/DeterminationDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"

namespace doza::test {

using Fields = std::vector<std::pair<const char *, QVariant>>;

class LotListFixture : public LotFixture {
protected:
    static QString file(const QString &name) { return LotFilePath(name); }
    static QString registerFile() { return RegisterDbPath(7); }
    static QString memoFile(MemoPriceDb kind = MemoPriceDb::M) { return LotFilePath(MemoPriceDbFileName(7, kind)); }

    // Makes the file when missing by the routine that belongs to its name.
    static void make(const QString &path) {
        if (QFileInfo::exists(path))
            return;
        const QString name = QFileInfo(path).fileName().toUpper();
        Database db;
        if (name == "SI_04.MDB")
            CreateDb_SI_04(1, path, db);
        else if (name == "SI_00.MDB")
            CreateDb_SI_00(1, path, db);
        else if (name == "SI_06.MDB")
            CreateDb_SI_06(1, path, db);
        else if (name == "SI_09.MDB")
            CreateDb_SI_09(1, path, db);
        else if (name == "SI_S01.MDB")
            Create_ShuekiDB("SI_S01", path, db);
        else if (name.endsWith("_H.MDB"))
            CreateDb_H(1, path, db, QFileInfo(path).fileName(), true);
        else if (name.endsWith("_M.MDB"))
            CreateDb_M(1, path, db, QFileInfo(path).fileName(), false);
        else if (name.endsWith("_K.MDB"))
            CreateDb_K(1, path, db, QFileInfo(path).fileName(), false);
        else if (name.endsWith("_S.MDB"))
            CreateDb_S(1, path, db, QFileInfo(path).fileName(), false);
        else
            ADD_FAILURE() << "no maker for " << name.toStdString();
    }

    // Adds a row (the file made when missing).
    static void put(const QString &path, const Fields &fields, const QString &table = "主テーブル") {
        make(path);
        Database db = Database::OpenDatabase(path);
        Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
        rs.AddNew();
        for (const auto &[name, value] : fields)
            rs.SetValue(QString::fromUtf8(name), value);
        rs.Update();
    }
    // A lot of municipality 7 東町 with more fields.
    static void putLot(const QString &path, const LotKey &key, const Fields &fields = {},
                       const QString &table = "主テーブル") {
        make(path);
        Database db = Database::OpenDatabase(path);
        Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
        rs.AddNew();
        WriteLotKey(rs, key);
        for (const auto &[name, value] : fields)
            rs.SetValue(QString::fromUtf8(name), value);
        rs.Update();
    }
    // A row of the lot tree: a parent (parentKey empty) or a child.
    void putTree(const LotKey &key, double position, const LotKey &parentKey = {}) {
        if (parentKey.IsEmpty())
            addParent(key, position);
        else
            addChild(key, parentKey, position);
    }
    // Parents A (位置 2, use 1) and C (位置 1, use 2) with A's child B, standard prices A 100000, B 300000 and
    // C 200000: every sort of a price list orders them differently.
    void putSortableLots() {
        putTree(lot("A"), 2);
        putTree(lot("B"), 1, lot("A"));
        putTree(lot("C"), 1);
        putLot(registerFile(), lot("A"), {{"整理番号", 3}, {"用途区分№", 1}});
        putLot(registerFile(), lot("B"), {{"整理番号", 1}, {"用途区分№", 1}});
        putLot(registerFile(), lot("C"), {{"整理番号", 2}, {"用途区分№", 2}});
        putLot(memoFile(), lot("A"));
        const std::pair<const char *, double> prices[] = {{"A", 100000}, {"B", 300000}, {"C", 200000}};
        for (const auto &[no, price] : prices) {
            putLot(file("SI_00.MDB"), lot(no));
            putLot(file("SI_09.MDB"), lot(no), {{"標準価格", price}});
        }
    }
    // A field of the row with the key (invalid when there is none).
    static QVariant value(const QString &path, const QVariantList &key, const char *field,
                          const QString &table = "主テーブル") {
        Database db = Database::OpenDatabase(path);
        Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
        rs.SetIndex("IDX1");
        rs.Seek("=", key);
        return rs.NoMatch() ? QVariant() : rs.Value(QString::fromUtf8(field));
    }
    static long count(const QString &path, const QString &table = "主テーブル") {
        Database db = Database::OpenDatabase(path);
        Recordset rs = db.OpenRecordset("SELECT COUNT(*) FROM " + table, RecordsetType::Snapshot);
        return rs.Value(0).toLongLong();
    }

    struct MissingFiles {
        std::vector<QString> missing;
        const char *message;
    };
    // For each case every file of `all` is made and the case's files removed: `build` must stop with the
    // case's message (exclamation) and leave the grid empty.
    template <class Build>
    static void expectMissingFilesStop(const std::vector<QString> &all, const std::vector<MissingFiles> &cases,
                                       GridModel &grid, Build &&build) {
        for (const MissingFiles &c : cases) {
            for (const QString &f : all)
                make(f);
            for (const QString &f : c.missing)
                QFile::remove(f);
            grid.SetMaxRows(3);
            MsgBoxResponder r;
            r.answer(vbOK, QString::fromUtf8(c.message));
            EXPECT_FALSE(build()) << c.message;
            EXPECT_EQ(r.calls().size(), 1u) << c.message;
            EXPECT_EQ(MsgBoxIcon(r.calls().front().buttons), vbExclamation);
            EXPECT_EQ(grid.MaxRows(), 0);
        }
    }
};

} // namespace doza::test

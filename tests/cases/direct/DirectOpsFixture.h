#pragma once
// A work folder with the direct-method and rental case databases of storage mode 3, and helpers that store
// rental cases, direct-method cases and the title and register rows the direct-method card reads.
#include <gtest/gtest.h>

#include "cases/CaseCardSession.h"
#include "cases/CaseCardStore.h"
#include "cases/DirectCard.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "lots/LotFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CatalogueDbs.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/RegisterDb.h"
#include "storage/RentalCaseDb.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

class DirectOpsFixture : public LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        ResetCardSessions();
        folders().giJireiStoreMode = 3;
        directPath = JireiDB_Path("S01.MDB");
        rentalPath = JireiDB_Path("S05.MDB");
        Database db;
        Create_ShuekiDB("SI_S01", directPath, db);
        Database rdb;
        Create_ChintaiDB("SI_S05", 0, rentalPath, rdb);
    }
    void TearDown() override {
        ResetCardSessions();
        LotFixture::TearDown();
    }

    void exec(const QString &file, const QString &sql, const QVariantList &params = {}) {
        Database db;
        ASSERT_TRUE(DB_Open(db, file));
        db.Execute(sql, params);
        DB_Close(db);
    }
    QVariant query(const QString &file, const QString &sql, const QVariantList &params = {}) {
        Database db;
        EXPECT_TRUE(DB_Open(db, file));
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        const QVariant v = rs.IsEOF() ? QVariant() : rs.Value(0);
        rs.Close();
        DB_Close(db);
        return v;
    }

    // A rental case whose value (p, n) is base + 10p + n for the rows a direct-method slot copies.
    void rental(const char *k1, double k2, const char *number, double base) {
        exec(rentalPath, U("INSERT INTO 賃貸事例１ (管理１, 管理２, 事例番号) VALUES (?, ?, ?)"),
             {U(k1), k2, U(number)});
        for (auto [page, no] : {std::pair{1, 2}, {1, 3}, {1, 4}, {3, 0}, {3, 1}, {3, 2}, {3, 4}, {3, 5}})
            exec(rentalPath, U("INSERT INTO 賃貸事例２ VALUES (?, ?, ?, ?, ?)"),
                 {U(k1), k2, page, no, base + page * 10 + no});
    }
    void saveDirect(const CaseKey &key, const CardBuffer &card) {
        ASSERT_EQ(SaveCaseCard(directPath, DirectCardKind(), key, card), CaseSaveResult::Saved);
    }
    CardBuffer readDirect(const CaseKey &key) {
        CardBuffer card;
        Database db;
        EXPECT_TRUE(DB_Open(db, directPath));
        ReadCaseCard(db, DirectCardKind(), key, card);
        DB_Close(db);
        return card;
    }
    bool directExists(const CaseKey &key) {
        return query(directPath, U("SELECT COUNT(*) FROM 直接法１ WHERE 管理１ = ? AND 管理２ = ?"),
                     {key.kanri1, key.kanri2})
                   .toInt() > 0;
    }
    // The work file's title page: price point 令和 9 (code 2018), prefecture 13.
    void title() {
        const QString p = LotFilePath("SI_01.MDB");
        Database db;
        CreateDb_SI_01(1, p, db);
        exec(p, U("INSERT INTO 主テーブル (頁番号, 価格時点, 価格年, 価格時点№, 県コード№) VALUES (1, ?, 9, 2018, 13)"),
             {U("令和")});
    }
    // A register row of the title's municipality.
    void registerLot(const LotKey &key, const QVariantMap &values = {}) {
        put(RegisterDbFileName(7), CreateRegister, key, values);
    }

    QString directPath, rentalPath;
};

} // namespace doza::test

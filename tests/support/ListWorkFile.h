#pragma once
// A work file for the list and check-list tests: the title, the lot tree, the register, the sales and point
// records and the transaction cases, each put in with the few values a test names.
#include <QDate>
#include <QDir>
#include <QVariantMap>
#include <functional>
#include <optional>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "storage/CatalogueDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/TransactionCaseDb.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"

namespace doza::test {

// The five corrections of a case slot of the sales-comparison record, in percent.
struct SlotCorrections {
    double jijo = 100, jiten = 100, tatetsuki = 100, hyojun = 100, chiiki = 100;
};

class ListWorkFile : public LotTestEnv {
protected:
    using Create = std::function<void(long, const QString &, Database &)>;

    void SetUp() override {
        LotTestEnv::SetUp();
        gtSettings() = SettingsRecord();
    }
    void TearDown() override {
        ResetSettings();
        ResetTitleInfo();
        LotTestEnv::TearDown();
    }

    static LotKey lot(const QString &no, double no1 = 0, double no2 = 0) { return LotKey{7, "東町", no, no1, no2}; }

    // The title page (頁番号 1): municipality, appraiser and the price point as era code, era year and month.
    void AddTitle(double cityNo = 13101, const QString &city = "千代田区", double appraiserNo = 5,
                  const QString &appraiser = "山田太郎", double eraCode = 2018, double eraYear = 7, double month = 1) {
        const QString p = LotFilePath("SI_01.MDB");
        Database db;
        if (!FileExists(p))
            CreateDb_SI_01(1, p, db);
        Database open;
        ASSERT_TRUE(DB_Open(open, p));
        open.Execute("DELETE FROM 主テーブル WHERE 頁番号 = 1");
        open.Execute("INSERT INTO 主テーブル (頁番号, 市区町村コード№, 市区町村コード, 氏名№, 氏名, 価格時点№, 価格年, "
                     "価格月) VALUES (1, ?, ?, ?, ?, ?, ?, ?)",
                     {cityNo, city, appraiserNo, appraiser, eraCode, eraYear, month});
        open.Close();
    }

    // A lot of the tree (a parent without `parent`) and of the register.
    void AddLot(const LotKey &key, const std::optional<LotKey> &parent = std::nullopt, double order = 1) {
        QVariantMap values{{"親", parent ? 0 : 1}, {"位置", order}};
        if (parent) {
            const QVariantList parts = parent->Values();
            for (int i = 0; i < parts.size(); ++i)
                values.insert(ParentKeyFields()[i], parts[i]);
        }
        put("SI_04.MDB", CreateDb_SI_04, key, values);
        const QString reg = RegisterDbPath(key.shikuNo);
        if (!FileExists(reg)) {
            Database db;
            CreateDb_H(1, reg, db, RegisterDbFileName(long(key.shikuNo)), true);
        }
        Database db;
        ASSERT_TRUE(DB_Open(db, reg));
        Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
        if (!SeekLot(rs, key)) {
            rs.AddNew();
            WriteLotKey(rs, key);
            rs.Update();
        }
        rs.Close();
        db.Close();
    }

    // Case slot n (1 to 3) of the lot's sales-comparison record.
    void SetSalesSlot(const LotKey &key, int n, const QString &caseKey, double caseNo, const SlotCorrections &c = {}) {
        const QString s = QString::number(n);
        put("SI_05.MDB", CreateDb_SI_05, key,
            {{"管理" + s, caseKey},
             {"番号" + s, caseNo},
             {"事情補正" + s, c.jijo},
             {"時点修正" + s, c.jiten},
             {"建付減価" + s, c.tatetsuki},
             {"標準補正" + s, c.hyojun},
             {"地域格差" + s, c.chiiki}});
    }

    // Fields of the lot's published-point record (公… for the official, 基… for the benchmark point).
    void SetPointRecord(const LotKey &key, const QVariantMap &fields) { put("SI_08.MDB", CreateDb_SI_08, key, fields); }

    // A transaction case: its contract date (as era code 2018 + era year), the monthly rate of its time
    // correction, its floor-area ratio, road width and use-district code (取引宅地３ 3/14).
    void AddTransactionCase(const QString &key, double no, const QDate &contract, double monthlyRate,
                            double floorAreaRatio = 200, double roadWidth = 6, double district = 11) {
        AddCase(key, no);
        const double era = contract.isValid() ? (contract.year() > 2018 ? 2018 : 1988) : 0;
        SetCaseValue(key, no, 3, 1, 41, era);
        SetCaseValue(key, no, 2, 1, 38, contract.isValid() ? contract.year() - era : 0);
        SetCaseValue(key, no, 2, 1, 37, contract.isValid() ? contract.month() : 0);
        SetCaseValue(key, no, 2, 1, 39, contract.isValid() ? contract.day() : 0);
        SetCaseValue(key, no, 2, 4, 3, monthlyRate);
        SetCaseValue(key, no, 2, 3, 21, floorAreaRatio);
        SetCaseValue(key, no, 2, 2, 0, roadWidth);
        SetCaseValue(key, no, 3, 3, 14, district);
    }
    // The case's row of 取引宅地１ alone.
    void AddCase(const QString &key, double no) {
        Database db = openCases();
        db.Execute("DELETE FROM 取引宅地１ WHERE 管理１ = ? AND 管理２ = ?", {key, no});
        db.Execute("INSERT INTO 取引宅地１ (管理１, 管理２) VALUES (?, ?)", {key, no});
        db.Close();
    }
    // One value of 取引宅地２ (table 2) or 取引宅地３ (table 3).
    void SetCaseValue(const QString &key, double no, int table, double page, double valueNo, double value) {
        const QString t = table == 3 ? "取引宅地３" : "取引宅地２";
        Database db = openCases();
        db.Execute("DELETE FROM " + t + " WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = ? AND 値番号 = ?",
                   {key, no, page, valueNo});
        db.Execute("INSERT INTO " + t + " (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)",
                   {key, no, page, valueNo, value});
        db.Close();
    }

    // Adds or edits the lot's row of 主テーブル in the work folder's file, creating the file when missing.
    void put(const QString &file, const Create &create, const LotKey &key, const QVariantMap &values) {
        PutLotRow(file, create, key, values);
    }

private:
    Database openCases() {
        const QString p = LotFilePath("SI_T01.MDB");
        if (!FileExists(p)) {
            Database db;
            Create_TorihikiDB("SI_T01", p, db);
        }
        Database db;
        EXPECT_TRUE(DB_Open(db, p));
        return db;
    }
};

} // namespace doza::test

#pragma once
// A work folder for the income-price breakdown list: direct-method cases in "SI_S01.MDB" (this storage mode's
// case file too), the lots' income records and register, the municipality master of prefecture 5 (7 東町)
// and the recording print back end.
#include <QDir>

#include "chain/CheckChainFixture.h"
#include "common/Context.h"
#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "reports/lists/IncomeListFigures.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/MasterDbs.h"
#include "support/RecordedPages.h"

namespace doza::test {

class IncomeListFixture : public CheckChainFixture {
protected:
    void SetUp() override {
        CheckChainFixture::SetUp();
        workFile().gszWorkPath = LotWorkFolder();
        folders().giJireiStoreMode = 3;
        gtSettings().CalcAreaChoice = 1;
        incomelist::SetUpIncomeGrid(list);
        StartRecordingPages();
    }
    void TearDown() override {
        StopRecordingPages();
        CheckChainFixture::TearDown();
    }

    static void CreateS01(long, const QString &path, Database &db) { Create_ShuekiDB(U("SI_S01"), path, db); }

    // A direct-method case made for the lot (宅地番号 and the lot numbers (1, 4), (1, 5)) with more values.
    void addCase(const QString &k1, double k2, const LotKey &lot, std::initializer_list<Value> values = {},
                 const QVariantMap &head = {}) {
        QVariantMap fields = head;
        fields.insert(U("宅地番号"), lot.lotNo);
        caseHead(U("SI_S01.MDB"), CreateS01, U("直接法１"), k1, k2, fields);
        caseValues(U("SI_S01.MDB"), CreateS01, U("直接法２"), k1, k2,
                   {{1, 4, lot.lotNo1}, {1, 5, lot.lotNo2}, {1, 3, lot.shikuNo}});
        for (const Value &v : values)
            exec(U("SI_S01.MDB"), CreateS01,
                 U("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)"),
                 {k1, k2, v.page, v.no, v.value});
    }
    // The lot adopts the case in its income record.
    void adopt(const LotKey &lot, const QString &k1, double k2) {
        put(U("SI_06.MDB"), CreateDb_SI_06, lot, {{U("算定方法"), 1}, {U("直管理"), k1}, {U("直番号"), k2}});
    }
    void registerLot(const LotKey &lot, const QVariantMap &values = {}) {
        put(RegisterDbFileName(7), CreateRegister, lot, values);
    }
    // MST_003_05.MDB with 7 東町 in the case-master folder.
    void cityMaster() {
        folders().gszCaseMasterPath = path(U("MST"));
        QDir().mkpath(path(U("MST")));
        const QString master = path(U("MST/MST_003_05.MDB"));
        Database db;
        CreateMasterFileFromSchema(master, db,
                                   U("table マスタ\n行番号 | Double | 0 |\nコード | Double | 0 |\n"
                                     "内容 | Text(40) | | allowed\n印刷内容 | Text(30) | | allowed\n"
                                     "index IDX1 | primary | 行番号\n"));
        db.Close();
        Database m;
        ASSERT_TRUE(DB_Open(m, master));
        m.Execute(U("INSERT INTO マスタ (行番号, コード, 内容, 印刷内容) VALUES (1, 7, '東町', '東町')"));
        DB_Close(m);
    }

    QString cell(int col, int row) const { return list.GetText(col, row); }
    // Columns of every row joined, such as "3/4/5|...".
    QString column(int col) const {
        QStringList out;
        for (int r = 1; r <= list.MaxRows(); ++r)
            out << list.GetText(col, r);
        return out.join(u'|');
    }

    GridModel list;
};

} // namespace doza::test

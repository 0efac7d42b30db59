#pragma once
// A work file for the city lists: title page of 東町 (7) at 令和8年1月, prefecture 2 in the "mst" folder beside
// the data folder with its city master, and helpers that put lots, register rows and prices.
#include <QDir>
#include <QStringList>

#include "handover/citylists/CityListDefs.h"
#include "lots/LotFixture.h"
#include "storage/CatalogueDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"
#include "storage/SentenceDbs.h"

namespace doza::test {

class CityListFixture : public LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        folders().gszLotMasterPath = path("lotmst");
        QDir().mkpath(path("lotmst"));
        QDir().mkpath(path("mst"));
        Database db;
        CreateDb_SI_01(1, LotFilePath("SI_01.MDB"), db);
        InsertRow("SI_01.MDB", "主テーブル",
                  {{"頁番号", 1}, {"市区町村コード№", 7}, {"市区町村コード", "東町"}, {"価格時点", "令和"},
                   {"価格年", 8}, {"価格月", 1}});
        setPrefecture(2);
        Database master = Database::CreateDatabase(path("mst/mst_003_02.mdb"));
        master.Execute("CREATE TABLE マスタ (行番号 LONG, 内容 TEXT, コード DOUBLE, 印刷内容 TEXT)");
        master.Execute("INSERT INTO マスタ VALUES (1, '東町', 7, '東町'), (2, '西町', 8, '西町')");
        master.Close();
    }
    void TearDown() override {
        if (m_session)
            Drop_TempCSV(m_session->scratch, work());
        m_session.reset();
        LotFixture::TearDown();
    }

    QString work() const { return AddBackslash(LotWorkFolder()); }

    void setPrefecture(int code) {
        const QString p = path("mst/SET_001.mdb");
        QFile::remove(p);
        Database db;
        Create_SettingDB(1, p, db);
        db.Close();
        InsertRow(p, "設定事項", {{"行番号", 0}, {"内容", code}});
    }

    // The lot setting: the parent at a position, or a child under its parent.
    void parent(const LotKey &key, double position) { addParent(key, position); }
    void child(const LotKey &key, const LotKey &of, double position) { addChild(key, of, position); }

    void reg(const LotKey &key, const QVariantMap &values) { put(RegisterDbFileName(7), CreateRegister, key, values); }
    void summary(const LotKey &key, const QVariantMap &values) { put("SI_00.mdb", CreateDb_SI_00, key, values); }
    void memo(const LotKey &key, const QVariantMap &values) {
        put(MemoPriceDbFileName(7, MemoPriceDb::M), [](long no, const QString &p, Database &db) {
            CreateDb_M(no, p, db, MemoPriceDbFileName(7, MemoPriceDb::M), false);
        }, key, values);
    }
    void points(const LotKey &key, const QVariantMap &values) { put("SI_08.mdb", CreateDb_SI_08, key, values); }
    void replacementForms(const LotKey &key) {
        if (!FileExists(LotFilePath("SI_OPT_005.mdb"))) {
            Database db;
            CreateDb_SI_OPT_005(1, LotFilePath("SI_OPT_005.mdb"), db);
        }
        InsertRow("SI_OPT_005.mdb", "主テーブル", {{"略称", ""}, {"頁番号", 1}}, &key);
    }

    // The session of a list screen opened on the work file.
    CityListSession &session(const CityListOptions &options = {}) {
        if (!m_session) {
            m_session = std::make_unique<CityListSession>();
            m_session->work = ReadCityWorkFile(work());
            EXPECT_TRUE(Create_TempCSV(m_session->scratch, work()));
        }
        m_session->options = options;
        return *m_session;
    }
    // The grid as CSV lines, without the last line's end.
    QStringList lines() {
        QStringList l = m_session->lister.CsvText().split(QStringLiteral("\r\n"));
        if (!l.isEmpty() && l.back().isEmpty())
            l.removeLast();
        return l;
    }

private:
    std::unique_ptr<CityListSession> m_session;
};

} // namespace doza::test

#pragma once
// Work folder 0001 in storage mode 3 with the price point 2027/1 on its title page, the appraiser master of
// prefecture 13 (appraiser 12345 of sub-committee 3, 54321 of 4), the zoning code table and the settings'
// sub-committee 3; the case file "KOTEI_ZOKUSEI_2026.ptf" is written by the test from transaction-case
// records of the public format, packed as the creation packs it.
#include <QDir>
#include <QFile>
#include <utility>
#include <vector>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "exchange/PubFmt2027.h"
#include "platform/archive/ZipArchive.h"
#include "platform/text/TextLiterals.h"
#include "settings/DefaultInfo.h"
#include "settings/MasterListSupport.h"
#include "storage/CatalogueDbs.h"
#include "storage/MasterDbs.h"
#include "support/TestEnv.h"

namespace doza::test {

// One record: the columns set, by their paths, over the clean case.
using CaseColumns = std::vector<std::pair<QString, QVariant>>;

class CaseCheckFixture : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        folders().gszCaseMasterPath = path("MASTER");
        folders().gszUnifiedCodePath = path("CODE");
        folders().giJireiStoreMode = 3;
        workFile().glFileNo = 1;
        for (const char *f : {"DATA/0001", "MASTER", "CODE"})
            QDir().mkpath(path(f));
        defaultInfo().gdSetteiBunkakaiCode = 3;
        setPricePoint(2027, 1);

        const QString appraisers = path("MASTER/MST_004_13.MDB");
        Database db;
        Create_MasterDB(2, 0, appraisers, db);
        InsertRows(appraisers, U("INSERT INTO マスタ (コード, 評価員, 分科会コード) VALUES (?, ?, ?)"),
                   {{12345.0, U("鈴木"), 3.0}, {54321.0, U("佐藤"), 4.0}});
        const QString zoning = path("CODE/CODE_017.MDB");
        Create_CodeDB(1, 0, zoning, db);
        InsertRows(zoning, U("INSERT INTO コード表 (行番号, コード, 内容, 評価書, 官報公示) VALUES (?, ?, ?, ?, ?)"),
                   {{1.0, 4.0, U("近隣商業地域"), U("近商"), U("近商")},
                    {2.0, 11.0, U("第１種低層住居専用地域"), U("１低専"), U("１低専")}});
    }

    QString work() const { return path("DATA/0001"); }
    QString archive() const { return path("DATA/0001/KOTEI_ZOKUSEI_2026.ptf"); }

    void setPricePoint(double year, double month) {
        const QString p = path("DATA/0001/SI_01.MDB");
        Database db;
        if (!QFile::exists(p))
            CreateDb_SI_01(1, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        db.Execute(U("DELETE FROM 主テーブル"));
        db.Execute(U("INSERT INTO 主テーブル (頁番号, 価格年, 価格時点№, 価格月) VALUES (1, ?, 0, ?)"), {year, month});
        DB_Close(db);
    }

    // A case that raises no finding: filing number 港-1, case K-7, an ordinary lot of type 更地 in the first
    // low-rise zoning, surveyed 2026/6/1, contracted 2026/1/15, time-corrected by 0.5 % a month to 106.
    static CaseColumns cleanCase() {
        return {
            {U("[収集用事例番号][収集用事例番号1]"), U("港")},
            {U("[収集用事例番号][収集用事例番号2]"), 1.0},
            {U("[取引事例番号][取引事例番号1]"), U("K")},
            {U("[取引事例番号][取引事例番号2]"), 7.0},
            {U("[公開区分][事例区分]"), U("1")},
            {U("[市区町村][都道府県コード]"), 13.0},
            {U("[市区町村][市区町村コード]"), 101.0},
            {U("[収集者][評価員番号]"), 12345.0},
            {U("[調査年月日]"), 20260601.0},
            {U("[所在及び地番][所在地]"), U("東町一丁目")},
            {U("[取引価格][土地単価]"), 50000.0},
            {U("[更地価格等補正]"), 0.0},
            {U("[土地][宅地類型]"), U("1")},
            {U("[建付減価][建付スラッシュ区分]"), U("0")},
            {U("[建付減価][補正率]"), 100.0},
            {U("[取引の事情][事情の有無]"), U("0")},
            {U("[取引の事情][事情内容]"), QString()},
            {U("[取引の事情][事情補正率]"), 100.0},
            {U("[時点修正率]"), 106.0},
            {U("[月率変動率]"), 0.5},
            {U("[取引時点][契約日]"), 20260115.0},
            {U("[取引時点][登記原因日]"), 0.0},
            {U("[画地条件][前面道幅員]"), 6.0},
            {U("[交通接近情報][最寄駅駅名]"), U("東駅")},
            {U("[交通接近情報][最寄駅近接区分]"), U("1")},
            {U("[交通接近情報][最寄駅道路距離]"), 500.0},
            {U("[交通接近情報][最寄駅直線距離]"), 400.0},
            {U("[画地条件][形状]"), U("1")},
            {U("[土地][土地の種別]"), U("63")},
            {U("[画地条件][接面関係][接面状況]"), U("6")},
            {U("[行政条件][用途地域]"), U("11")},
            {U("[行政条件][区域区分]"), U("1")},
            {U("[行政条件][指定建蔽率]"), 60.0},
            {U("[行政条件][基準建蔽率]"), 60.0},
            {U("[行政条件][指定容積率]"), 100.0},
            {U("[行政条件][基準容積率]"), 100.0},
        };
    }
    static CaseColumns with(CaseColumns record, const CaseColumns &changes) {
        record.insert(record.end(), changes.begin(), changes.end());
        return record;
    }

    // The records as lines of the attribute text, packed as the one entry of the work folder's case file.
    void writeArchive(const std::vector<CaseColumns> &records, const QString &password = PubFmtArchivePassword()) {
        const QString text = path("DATA/0001/20261219100000");
        ClsPubFmt2027 rec;
        ASSERT_TRUE(rec.InitClass(0, 3));
        ASSERT_TRUE(rec.FileWriteOpenText(text, true));
        for (const CaseColumns &r : records) {
            rec.ClearData();
            for (const auto &[key, value] : r)
                rec.SetCOLDATA(key, value);
            ASSERT_EQ(rec.FileWrite_JireiH23(true), 0);
        }
        rec.FileCloseText();
        ASSERT_TRUE(WriteZipArchive(archive(), {{U("20261219100000"), text, {}}}, password).ok());
    }
};

} // namespace doza::test

#pragma once
// A work file for the Tokyo output: title page of 千代田区 (101, appraiser 5), every file the output checks,
// and points of the point table put in with the fields a test names.
#include <QVariantMap>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "handover/tokyo/TokyoKey.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "storage/CatalogueDbs.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/LotTreeDbs.h"
#include "storage/OptionDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "support/LotTestEnv.h"

namespace doza::test {

class TokyoOutputWorkFile : public LotTestEnv {
protected:
    QString work() const { return AddBackslash(LotWorkFolder()); }

    void MakeOutputFiles(double shikuNo = 101, double appraiserNo = 5) {
        using Create = void (*)(long, const QString &, Database &);
        const std::pair<const char *, Create> files[] = {
            {"SI_00.MDB", CreateDb_SI_00}, {"SI_01.MDB", CreateDb_SI_01},       {"SI_04.MDB", CreateDb_SI_04},
            {"SI_05.MDB", CreateDb_SI_05}, {"SI_06.MDB", CreateDb_SI_06},       {"SI_07.MDB", CreateDb_SI_07},
            {"SI_08.MDB", CreateDb_SI_08}, {"SI_09.MDB", CreateDb_SI_09},       {"SI_10.MDB", CreateDb_SI_10},
            {"SI_12.MDB", CreateDb_SI_12}, {"SI_OPT_9.MDB", CreateDb_SI_OPT_9}, {"SI_OPT_13.MDB", CreateDb_SI_OPT_13},
        };
        for (const auto &[name, create] : files) {
            Database db;
            create(1, work() + QString::fromLatin1(name), db);
            db.Close();
        }
        Database reg;
        CreateDb_H(1, work() + TokyoRegisterFile(shikuNo), reg, TokyoRegisterFile(shikuNo), true);
        reg.Close();
        Database title;
        ASSERT_TRUE(DB_Open(title, work() + "SI_01.MDB"));
        title.Execute("INSERT INTO 主テーブル (頁番号, 市区町村コード№, 市区町村コード, 氏名№, 氏名, 価格時点, 価格年) "
                      "VALUES (1, ?, '千代田区', ?, '東京　花子  ', '令和', 9)",
                      {shikuNo, appraiserNo});
        title.Close();
    }

    // A point of the table: ward name and number, use and lot number, kind; further fields by name.
    void AddPoint(const QString &ward, int wardNo, int use, int lot, int kind, const QVariantMap &more = {}) {
        const LotKey key = TokyoLotKey(ward, wardNo, use, lot);
        QVariantMap v = more;
        v.insert("市区町村№", key.shikuNo);
        v.insert("市区町村", key.shiku);
        v.insert("標準宅地", key.lotNo);
        v.insert("番号1", key.lotNo1);
        v.insert("番号2", key.lotNo2);
        v.insert("区名", ward);
        v.insert("区番号", QString::number(wardNo));
        v.insert("用途地区", QString::number(use));
        v.insert("標準宅地番号", QString::number(lot));
        v.insert("種類区分", kind);
        if (!v.contains("修正内容"))
            v.insert("修正内容", "1");
        QStringList names, marks;
        QVariantList values;
        for (auto it = v.cbegin(); it != v.cend(); ++it) {
            names << "[" + it.key() + "]";
            marks << "?";
            values << it.value();
        }
        Database db;
        ASSERT_TRUE(DB_Open(db, work() + "SI_OPT_13.MDB"));
        db.Execute("INSERT INTO 主テーブル (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")", values);
        db.Close();
    }
};

} // namespace doza::test

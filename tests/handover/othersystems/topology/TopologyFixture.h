#pragma once
// The register CSV tests' work folder (municipality 7 東町, appraiser 17 山田) with topology text sets built from
// heading-value pairs, district "D1" staged with a few condition slots.
#include <QFile>
#include <QStringList>
#include <map>

#include "common/DbOpener.h"
#include "handover/lottext/StandardLotText.h"
#include "handover/othersystems/topology/TopologyImport.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbVariant.h"
#include "storage/CatalogueDbs.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"
#include "handover/othersystems/kagaku/KagakuFixture.h"
#include "handover/othersystems/topology/TopologySetWriter.h"

namespace doza::test {

// The slots of district "D1" as the comparison table and factor names give them: 道路幅員 in 街路条件１,
// 舗装の状態 in 街路条件２ (code 1 舗装), 最寄り駅への距離 in 交通接近条件１, 最寄りバス停への距離 (no slot
// for 最寄りバス停への接近) in 交通接近条件２, 上水道 in 環境条件１ (code 2 有).
inline QStringList TopoD1Comparison() {
    return {TopoComparisonLine(U("街路条件２"), U("D1"), {{U("未舗装"), U("2")}, {U("舗装"), U("1")}}),
            TopoComparisonLine(U("環境条件１"), U("D1"), {{U("無"), U("1")}, {U("有"), U("2")}})};
}
inline QStringList TopoD1Factors() {
    return {TopoFactorLine(U("D1"), {{0, U("道路幅員")},
                                     {1, U("舗装の状態")},
                                     {5, U("最寄り駅への距離")},
                                     {6, U("最寄りバス停への距離")},
                                     {11, U("上水道")}})};
}

// The title page of the register CSV tests: municipality 7 東町, appraiser 17 山田.
class TopoEnv : public KagakuEnv {
protected:
    // A file of the set in the test's "set" folder, Shift-JIS with CR LF.
    QString writeSetFile(const QString &name, const QStringList &lines) {
        QDir().mkpath(path(QStringLiteral("set")));
        const QString p = path(QStringLiteral("set/") + name);
        WriteTopoFile(p, lines);
        return p;
    }
    QString writeStandard(const QStringList &lots, int width = kStandardLotFullColumns) {
        QStringList lines{StandardLotHeadingLine(width)};
        lines << lots;
        return writeSetFile(U("市標準宅地.txt"), lines);
    }
    // The whole set in the test's "set" folder; the path of its standard-lot file.
    QString writeSet(const TopoSet &set) { return WriteTopoSet(path(QStringLiteral("set")), set); }
    // The other five files: district D1's comparison table and factor names, no appraiser, sentence or income
    // line.
    void writeOtherFiles() {
        TopoSet set;
        set.comparison = TopoD1Comparison();
        set.factors = TopoD1Factors();
        WriteTopoOtherFiles(path(QStringLiteral("set")), set);
    }
    // The lot's row of a table of a work-folder file; empty when there is none.
    static QVariantMap lotRow(const QString &file, const LotKey &k, const QString &table = U("主テーブル")) {
        QVariantMap row;
        const QString p = LotFilePath(file);
        if (!FileExists(p))
            return row;
        Database db;
        EXPECT_TRUE(DB_OpenReadOnly(db, p));
        Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
        if (SeekLot(rs, k))
            for (int i = 0; i < rs.FieldCount(); ++i)
                row.insert(rs.Field(i).name, rs.Value(i));
        rs.Close();
        DB_Close(db);
        return row;
    }
    static int rowCount(const QString &file, const QString &table = U("主テーブル")) {
        Database db;
        EXPECT_TRUE(DB_OpenReadOnly(db, LotFilePath(file)));
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM ") + table, RecordsetType::Snapshot);
        const int n = int(Nz_Num(rs.Value(0)));
        rs.Close();
        DB_Close(db);
        return n;
    }
};

} // namespace doza::test

#pragma once
// The register CSV tests' work folder (municipality 7 東町, appraiser 17 山田) with topology standard-lot files built
// from heading-value pairs, with fake lookups for the condition slots of district "D1".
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

namespace doza::test {

using TopoValues = std::map<QString, QString>;

// One line of `width` quoted fields: the headings given, every other field empty.
inline QString TopoLine(const TopoValues &values, int width = kStandardLotFullColumns) {
    QStringList fields;
    const QStringList &headings = StandardLotHeadings();
    for (int c = 0; c < width; ++c) {
        const auto it = values.find(headings.value(c));
        fields << QStringLiteral("\"") + (it == values.end() ? QString() : it->second) + QStringLiteral("\"");
    }
    return fields.join(u',');
}

// Slots of district D1: 道路幅員 in 街路条件１, 舗装の状態 in 街路条件２ (code 1 舗装), 最寄り駅への距離 in
// 交通接近条件１, 最寄りバス停への距離 (no slot for 最寄りバス停への接近) in 交通接近条件２, 上水道 in 環境条件１
// (code 2 有).
inline TopologyLookups FakeTopoLookups() {
    TopologyLookups l;
    l.factorSlot = [](const QString &factor, const QString &district) -> QString {
        if (district != u"D1")
            return {};
        static const std::map<QString, QString> slots = {
            {U("道路幅員"), U("街路条件１")},         {U("舗装の状態"), U("街路条件２")},
            {U("最寄り駅への距離"), U("交通接近条件１")}, {U("最寄りバス停への距離"), U("交通接近条件２")},
            {U("上水道"), U("環境条件１")}};
        const auto it = slots.find(factor);
        return it == slots.end() ? QString() : it->second;
    };
    l.gradeLabel = [](const QString &district, const QString &slot, const QString &code) -> QString {
        if (district == u"D1" && slot == u"街路条件２" && code == u"1")
            return U("舗装");
        if (district == u"D1" && slot == u"環境条件１" && code == u"2")
            return U("有");
        return {};
    };
    return l;
}

// The title page of the register CSV tests: municipality 7 東町, appraiser 17 山田.
class TopoEnv : public KagakuEnv {
protected:
    // A file of the set in the test's "set" folder, Shift-JIS with CR LF.
    QString writeSetFile(const QString &name, const QStringList &lines) {
        QDir().mkpath(path(QStringLiteral("set")));
        const QString p = path(QStringLiteral("set/") + name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ToCp932(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        return p;
    }
    QString writeStandard(const QStringList &lots, int width = kStandardLotFullColumns) {
        QStringList lines{StandardLotHeadingLine(width)};
        lines << lots;
        return writeSetFile(U("市標準宅地.txt"), lines);
    }
    // The other five files, header lines only.
    void writeOtherFiles() {
        for (const char16_t *n : {u"市比準表.txt", u"市要因名.txt", u"市評価員.txt", u"市文書登録.txt", u"市収益価格.txt"})
            writeSetFile(U(n), {QStringLiteral("\"h\"")});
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

#pragma once
// A work folder with a title page (municipality 7 東町, appraiser 17 山田) and register CSV files built from
// field positions.
#include <QFile>
#include <QStringList>
#include <map>

#include "common/DbOpener.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "storage/CatalogueDbs.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"

namespace doza::test {

using KagakuValues = std::map<int, QString>;

// One record: the positions given, every other of the 76 fields empty; each field quoted unless `bare`.
inline QString KagakuLine(const KagakuValues &values, int width = 76, bool bare = false) {
    QStringList fields;
    for (int pos = 1; pos <= width; ++pos) {
        const auto it = values.find(pos);
        const QString v = it == values.end() ? QString() : it->second;
        fields << (bare ? v : QStringLiteral("\"") + v + QStringLiteral("\""));
    }
    return fields.join(u',');
}

inline QString KagakuHeading() {
    return KagakuLine({{1, U("番号")}, {3, U("所在及び地番")}, {5, U("住居表示")}});
}

class KagakuEnv : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        Database made;
        CreateDb_SI_01(1, LotFilePath(U("SI_01.MDB")), made);
        InsertRow(U("SI_01.MDB"), "主テーブル",
                  {{"頁番号", 1.0},
                   {"氏名№", 17.0},
                   {"氏名", U("山田  ")},
                   {"市区町村コード№", 7.0},
                   {"市区町村コード", U("東町  ")}});
    }
    // The CSV in the test folder, Shift-JIS with CR LF.
    QString writeCsv(const QStringList &lines, const QString &name = U("標準宅地調書情報.csv")) {
        const QString p = path(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ToCp932(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        return p;
    }
    // Runs a statement on the title page.
    static void onTitlePage(const QString &sql) {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_01.MDB"))));
        db.Execute(sql);
        DB_Close(db);
    }
    static LotKey key(const QString &lotNo) { return LotKey::FromInputs(7, U("東町"), lotNo, 0, 0); }
    // The lot's row of a register table as a map of field values; empty when there is none.
    static QVariantMap registerRow(const LotKey &k, const QString &table = U("主テーブル")) {
        QVariantMap row;
        const QString p = LotFilePath(U("SI_007_H.MDB"));
        if (!FileExists(p))
            return row;
        Database db;
        EXPECT_TRUE(DB_OpenReadOnly(db, p));
        Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
        if (SeekLot(rs, k)) {
            for (int i = 0; i < rs.FieldCount(); ++i)
                row.insert(rs.Field(i).name, rs.Value(i));
        }
        rs.Close();
        DB_Close(db);
        return row;
    }
};

} // namespace doza::test

#include <QDir>
#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "platform/db/Database.h"
#include "storage/DirectCorrectionDb.h"
#include "storage/SchemaVersion.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class DirectCorrectionDb : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        QDir().mkpath(path("DATA/0002"));
        Database db;
        CreateDb_SI_S01_H(2, file(), db);
        EXPECT_FALSE(db.IsOpen());
    }
    QString file() const { return path("DATA/0002/SI_S01_H.MDB"); }
};

} // namespace

TEST_F(DirectCorrectionDb, OneTableOfElevenFieldsWithAPlainIndexStampAndNoPassword) {
    EXPECT_EQ(DB_CheckPassword(file()), int(dbNoPassword));
    EXPECT_EQ(ReadSchemaStamp(path("DATA/0002"), QStringLiteral("SI_S01_H.MDB")), ProgramVersionStamp());
    EXPECT_EQ(ReadIni(QStringLiteral("SI_S01_H.MDB"), QStringLiteral("Ver"), path("DATA/0002/VovovLock.Ini")),
              QStringLiteral("20260331"));

    Database db = Database::OpenDatabase(file());
    EXPECT_FALSE(db.HasProperty(QStringLiteral("ﾌｧｲﾙﾀｲﾌﾟ")));
    const std::vector<TableDef> defs = db.TableDefs();
    ASSERT_EQ(defs.size(), 1u);
    const TableDef &t = defs[0];
    EXPECT_EQ(t.name, QStringLiteral("主テーブル"));
    QStringList names;
    for (const FieldDef &f : t.fields) {
        names << f.name;
        EXPECT_TRUE(f.defaultValue.isNull()) << f.name.toStdString();
        EXPECT_FALSE(f.required);
        if (f.type == DbType::Text) {
            EXPECT_EQ(f.size, 255);
            EXPECT_TRUE(f.allowZeroLength);
        } else {
            EXPECT_EQ(f.type, DbType::Double);
        }
    }
    EXPECT_EQ(names.join(u','),
              QStringLiteral("種類,対象地番号,対象地番号１,対象地番号２,管理番号,番号１,番号２,条件,要因,"
                             "内容,格差"));
    ASSERT_EQ(t.indexes.size(), 1u);
    EXPECT_EQ(t.indexes[0].name, QStringLiteral("IDX1"));
    EXPECT_FALSE(t.indexes[0].primary);
    EXPECT_FALSE(t.indexes[0].unique);
    EXPECT_EQ(t.indexes[0].fields.join(u','),
              QStringLiteral("種類,対象地番号,対象地番号１,対象地番号２,管理番号,番号１,番号２,条件,要因"));
    EXPECT_TRUE(t.field(QStringLiteral("対象地番号1")));
    EXPECT_TRUE(t.field(QStringLiteral("番号1")));
}

TEST_F(DirectCorrectionDb, RowsWithoutNumbersHoldNullAndDuplicateKeysAreAccepted) {
    Database db = Database::OpenDatabase(file());
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"));
    for (int i = 0; i < 2; ++i) {
        rs.AddNew();
        rs.SetValue(QStringLiteral("種類"), QStringLiteral("対象地"));
        rs.SetValue(QStringLiteral("対象地番号"), QStringLiteral("1-2"));
        rs.SetValue(QStringLiteral("管理番号"), QString());
        rs.SetValue(QStringLiteral("条件"), QStringLiteral("地域要因"));
        rs.SetValue(QStringLiteral("要因"), QStringLiteral("街路条件"));
        rs.SetValue(QStringLiteral("内容"), QString::number(i));
        rs.Update();
    }
    EXPECT_EQ(rs.RecordCount(), 2);
    rs.MoveFirst();
    for (const char *n : {"対象地番号１", "対象地番号2", "番号1", "番号２", "格差"})
        EXPECT_TRUE(rs.Value(QString::fromUtf8(n)).isNull()) << n;
    db.Close();
}

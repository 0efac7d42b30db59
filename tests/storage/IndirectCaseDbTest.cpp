#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "CaseDbCheck.h"
#include "CaseDbTestSupport.h"
#include "CreatedLayoutCheck.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "storage/IndirectCaseDb.h"
#include "storage/SchemaVersion.h"
#include "support/TestEnv.h"

using namespace doza;
using namespace doza::test;

namespace {

class IndirectCaseDbTest : public CaseDbTest {
protected:
    // Builds the file and finishes it the way its caller does: close, then the password policy.
    QString create(const QString &name) {
        const QString p = work() + "/" + name;
        Database db;
        Create_KansetsuDB(db, p);
        EXPECT_TRUE(db.IsOpen());
        DB_Close(db);
        DB_ApplyPasswordPolicy(p, false);
        return p;
    }
};

TEST_F(IndirectCaseDbTest, Layout) {
    const QString p = create("CRD_S02.MDB");
    const QStringList valueKey = Split("管理１, 管理２, 頁番号, 値番号");
    Layout want;
    want.tables = Split("間接法１, 間接法補正, 間接法２, 間接法３");
    want.fieldCounts = {98, 38, 5, 5};
    want.fields = {
        {"間接法１", "管理１", DbType::Text, 40, {}, true},
        {"間接法１", "宅地区分", DbType::Integer, 0, {}, false},
        {"間接法１", "適応状況", DbType::Text, 72, {}, true},
        {"間接法１", "地域地区高度３", DbType::Text, 4, {}, true},
        {"間接法１", "備考", DbType::Memo, 0, {}, true},
        {"間接法１", "算出区分７", DbType::Text, 4, {}, true},
        {"間接法１", "貸倒れ準備金", DbType::Text, 40, {}, true},
        {"間接法補正", "標準内容１２", DbType::Text, 30, {}, true},
        {"間接法補正", "標準その他内容１", DbType::Text, 28, {}, true},
        {"間接法２", "値", DbType::Double, 0, {}, false},
    };
    want.indexes = {
        {"間接法１", "IDX1", Split("管理１, 管理２"), true, true},
        {"間接法補正", "IDX1", Split("管理１, 管理２"), true, true},
        {"間接法２", "IDX1", valueKey, true, true},
        {"間接法３", "IDX1", valueKey, true, true},
    };
    const std::vector<TableDef> tables = ExpectCaseLayout(p, want, {
        {3, "宅地区分"},    {73, "地域地区１"}, {75, "地域地区高度１"}, {81, "地域地区高度３"}, {83, "備考"},
        {84, "算出区分１"}, {90, "算出区分７"}, {91, "その他収入"},     {98, "その他特記事項"},
    });
    const TableDef &header = tables[0];
    for (const char *absent : {"地域地区４", "眺望景観等", "周辺地域の状況", "市街化進行の程度", "郵便番号"})
        EXPECT_EQ(header.field(QString::fromUtf8(absent)), nullptr) << absent;

    // The standardisation rows interleave their three fields, row by row.
    QStringList expected = Split("管理１, 管理２");
    for (int n = 1; n <= 12; ++n) {
        QString wide;
        for (QChar c : QString::number(n))
            wide += QChar(c.unicode() - u'0' + 0xFF10);
        expected << "標準条件" + wide << "標準内容" + wide << "標準その他内容" + wide;
    }
    QStringList got;
    for (const FieldDef &f : tables[1].fields)
        got << f.name;
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(ReadSchemaStamp(work(), "CRD_S02.MDB").isEmpty());
}

TEST_F(IndirectCaseDbTest, KeysSpellingsAndNoPassword) {
    const QString p = create("SI_S02.MDB");
    EXPECT_EQ(DB_CheckPassword(p), dbNoPassword);
    EXPECT_TRUE(ReadSchemaStamp(work(), "SI_S02.MDB").isEmpty());
    Database db = OpenCaseDb(p);
    ExpectCaseKeysUnique(db, Split("間接法１, 間接法補正"), Split("間接法２, 間接法３"));

    db.Execute("INSERT INTO 間接法補正 (管理1, 管理2, 標準条件10, 標準その他内容12) VALUES ('S', 1, '接近', '他')");
    db.Execute("INSERT INTO 間接法１ (管理1, 管理2, 算出区分1, 地域地区高度1) VALUES ('S', 1, '実額', '第1種')");
    Recordset rs = db.OpenRecordset("SELECT * FROM 間接法補正 WHERE 管理１ = 'S'");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Value("標準条件１０").toString(), "接近");
    EXPECT_EQ(rs.Value("標準その他内容１２").toString(), "他");
    rs.Close();
    rs = db.OpenRecordset("SELECT 算出区分１, 地域地区高度１, 宅地区分 FROM 間接法１ WHERE 管理2 = 1 AND 管理1 = 'S'");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Value("算出区分1").toString(), "実額");
    EXPECT_EQ(rs.Value("地域地区高度1").toString(), "第1種");
    EXPECT_TRUE(rs.Value("宅地区分").isNull());
    rs.Close();
    db.Close();
}

TEST_F(IndirectCaseDbTest, ExistingFileOrMissingFolderFails) {
    const QString p = work() + "/SI_S02.MDB";
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep");
    f.close();
    Database db;
    EXPECT_THROW(Create_KansetsuDB(db, p), DbError);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep"));
    f.close();

    EXPECT_THROW(Create_KansetsuDB(db, path("DATA/9999/SI_S02.MDB")), DbError);
    EXPECT_FALSE(QFile::exists(path("DATA/9999/SI_S02.MDB")));
}

} // namespace

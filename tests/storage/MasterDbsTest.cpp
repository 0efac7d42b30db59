#include <QDir>
#include <QFileInfo>

#include "common/IniFiles.h"
#include "storage/CreatedLayoutCheck.h"
#include "storage/MasterDbs.h"
#include "support/TestEnv.h"

using namespace doza;
using namespace doza::test;

namespace master_dbs_test {

class MasterDbs : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszCaseMasterPath = path("MST");
        folders().gszUnifiedCodePath = path("CODE");
        QDir().mkpath(folders().gszCaseMasterPath);
        QDir().mkpath(folders().gszUnifiedCodePath);
    }
    QString mst(const char *name) const { return folders().gszCaseMasterPath + u'/' + QString::fromUtf8(name); }
    QString policyIni(const QString &folder) const { return folder + QStringLiteral("/VovovLock.Ini"); }
};

// A second row with the same key is refused with a duplicate-key error.
void ExpectDuplicateRefused(const QString &file, const QString &insert, const QVariantList &first,
                            const QVariantList &second) {
    Database db = Database::OpenDatabase(file);
    db.Execute(insert, first);
    try {
        db.Execute(insert, second);
        ADD_FAILURE() << "duplicate accepted in " << file.toStdString();
    } catch (const DbError &e) {
        EXPECT_EQ(e.number, dberr::DuplicateKey);
    }
    db.Close();
}

TEST_F(MasterDbs, CaseMasterKindsBuildTheirLayouts) {
    const QString t = QStringLiteral("マスタ");
    const FieldSpot row{t, QStringLiteral("行番号"), DbType::Double, 0, kZeroDefault, false};
    const FieldSpot code{t, QStringLiteral("コード"), DbType::Double, 0, kZeroDefault, false};
    const auto text = [&](int size) { return FieldSpot{t, QStringLiteral("内容"), DbType::Text, size, kNoDefault, true}; };
    const IndexSpot byRow{t, QStringLiteral("IDX1"), Split("行番号"), true, true};
    const IndexSpot byText{t, QStringLiteral("IDX1"), Split("内容"), true, true};

    struct Case {
        int kind;
        int len;
        const char *file;
        int fieldCount;
        std::vector<FieldSpot> fields;
        IndexSpot index;
        std::vector<SpellingSpot> spellings;
    };
    const std::vector<Case> cases = {
        {1, 8, "MST_002.MDB", 3, {row, code, text(8)}, byRow, {}},
        // A length of 0 gives the largest text.
        {1, 0, "MST_005_13.MDB", 3, {text(255)}, byRow, {}},
        {2,
         99,
         "MST_004_13.MDB",
         9,
         {{t, QStringLiteral("コード"), DbType::Double, 0, kNoDefault, false},
          {t, QStringLiteral("評価員"), DbType::Text, 255, kNoDefault, true},
          {t, QStringLiteral("都道府県コード"), DbType::Double, 0, kNoDefault, false},
          {t, QStringLiteral("分科会コード"), DbType::Double, 0, kNoDefault, false},
          {t, QStringLiteral("自宅住所"), DbType::Text, 255, kNoDefault, true}},
         {t, QStringLiteral("IDX1"), Split("コード"), true, true},
         {{t, QStringLiteral("tel"), QStringLiteral("TEL"), QStringLiteral("03")}}},
        {3, 20, "MST_003_13.MDB", 2, {row, text(20)}, byRow, {}},
        {4, 40, "MST_031.MDB", 1, {text(40)}, byText, {}},
        {5,
         16,
         "MST_003_40.MDB",
         7,
         {row,
          code,
          text(16),
          {t, QStringLiteral("印刷内容"), DbType::Text, 30, kNoDefault, true},
          {t, QStringLiteral("出力標準地番号"), DbType::Text, 20, kNoDefault, true}},
         byRow,
         {}},
        {6,
         30,
         "MST_014.MDB",
         2,
         {text(30), {t, QStringLiteral("内容２"), DbType::Text, 100, kNoDefault, true}},
         byText,
         {{t, QStringLiteral("内容2"), QStringLiteral("内容２"), QStringLiteral("b")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        Database db;
        Create_MasterDB(c.kind, c.len, mst(c.file), db);
        EXPECT_FALSE(db.IsOpen());
        ExpectLayout(mst(c.file), {{t}, {c.fieldCount}, c.fields, {c.index}, c.spellings});
        EXPECT_TRUE(ReadIni(QString::fromUtf8(c.file), QStringLiteral("Ver"), policyIni(folders().gszCaseMasterPath))
                        .isEmpty());
    }

    // Appraisers are keyed by code and have no row number.
    Database db = Database::OpenDatabase(mst("MST_004_13.MDB"));
    EXPECT_EQ(db.GetTableDef(t).field(QStringLiteral("行番号")), nullptr);
    db.Close();
}

TEST_F(MasterDbs, TextListsRefuseARepeatedText) {
    Database db;
    Create_MasterDB(4, 40, mst("MST_031.MDB"), db);
    ExpectDuplicateRefused(mst("MST_031.MDB"), QStringLiteral("INSERT INTO マスタ (内容) VALUES (?)"),
                           {QStringLiteral("木造")}, {QStringLiteral("木造")});
    Create_MasterDB(6, 30, mst("MST_014.MDB"), db);
    ExpectDuplicateRefused(mst("MST_014.MDB"), QStringLiteral("INSERT INTO マスタ (内容, 内容2) VALUES (?, ?)"),
                           {QStringLiteral("駅"), QStringLiteral("a")}, {QStringLiteral("駅"), QStringLiteral("b")});
}

TEST_F(MasterDbs, UnknownKindsOnlyCloseTheHandle) {
    const QString other = mst("other.MDB");
    Database db;
    Create_MasterDB(1, 4, other, db);

    db = Database::OpenDatabase(other);
    Create_MasterDB(7, 20, mst("MST_007.MDB"), db);
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(QFileInfo::exists(mst("MST_007.MDB")));

    db = Database::OpenDatabase(other);
    const QString codeFile = folders().gszUnifiedCodePath + QStringLiteral("/CODE_001.MDB");
    Create_CodeDB(2, 1, codeFile, db);
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(QFileInfo::exists(codeFile));
}

TEST_F(MasterDbs, UnifiedCodeTable) {
    const QString t = QStringLiteral("コード表");
    const QString file = folders().gszUnifiedCodePath + QStringLiteral("/CODE_026_用途.MDB");
    Database db;
    Create_CodeDB(1, 1, file, db);
    EXPECT_FALSE(db.IsOpen());
    ExpectLayout(file, {{t},
                        {5},
                        {{t, QStringLiteral("行番号"), DbType::Double, 0, kZeroDefault, false},
                         {t, QStringLiteral("コード"), DbType::Double, 0, kZeroDefault, false},
                         {t, QStringLiteral("内容"), DbType::Text, 40, kNoDefault, true},
                         {t, QStringLiteral("評価書"), DbType::Text, 20, kNoDefault, true},
                         {t, QStringLiteral("官報公示"), DbType::Text, 20, kNoDefault, true}},
                        {{t, QStringLiteral("IDX1"), Split("行番号"), true, true}},
                        {}});
    EXPECT_TRUE(
        ReadIni(QStringLiteral("CODE_026_用途.MDB"), QStringLiteral("Ver"), policyIni(folders().gszUnifiedCodePath))
            .isEmpty());
}

} // namespace master_dbs_test

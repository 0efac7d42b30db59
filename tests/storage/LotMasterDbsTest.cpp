#include <QDir>
#include <QFileInfo>

#include "common/IniFiles.h"
#include "storage/CreatedLayoutCheck.h"
#include "storage/LotMasterDbs.h"
#include "support/TestEnv.h"

using namespace doza;
using namespace doza::test;

namespace lot_master_dbs_test {

class LotMasterDbs : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszLotMasterPath = path("MST_SI");
        folders().gszLotCodePath = path("CODE_SI");
        QDir().mkpath(folders().gszLotMasterPath);
        QDir().mkpath(folders().gszLotCodePath);
    }
    QString code(const char *name) const { return folders().gszLotCodePath + u'/' + QString::fromUtf8(name); }
    // The masters are not handed to the password policy when they are made.
    bool hasPolicyMarker(const QString &folder, const char *name) const {
        return !ReadIni(QString::fromUtf8(name), QStringLiteral("Ver"), folder + QStringLiteral("/VovovLock.Ini"))
                    .isEmpty();
    }
};

TEST_F(LotMasterDbs, ChoiceMasterIgnoresTheWidthAndKeepsAKanaField) {
    const QString main = QStringLiteral("主テーブル");
    const QString file = folders().gszLotMasterPath + QStringLiteral("/simt_012.MDB");
    Database db;
    CreateTable_LotMaster(10, file, db);
    EXPECT_FALSE(db.IsOpen());
    ExpectLayout(file, {{main},
                        {3},
                        {{main, QStringLiteral("行番号"), DbType::Double, 0, kZeroDefault, false},
                         {main, QStringLiteral("項目"), DbType::Text, 255, kNoDefault, true},
                         {main, QStringLiteral("項目２"), DbType::Text, 100, kNoDefault, true}},
                        {{main, QStringLiteral("IDX1"), Split("行番号"), true, true},
                         {main, QStringLiteral("IDX2"), Split("項目"), false, false}},
                        {{main, QStringLiteral("項目2"), QStringLiteral("項目２"), QStringLiteral("ｴｷ")}}});
    EXPECT_FALSE(hasPolicyMarker(folders().gszLotMasterPath, "simt_012.MDB"));
}

TEST_F(LotMasterDbs, CodeMasterColumnsFollowTheKind) {
    const QString main = QStringLiteral("主テーブル");
    const auto common = [&](int nameSize) {
        return std::vector<FieldSpot>{{main, QStringLiteral("行番号"), DbType::Double, 0, kZeroDefault, false},
                                      {main, QStringLiteral("コード"), DbType::Double, 0, kZeroDefault, false},
                                      {main, QStringLiteral("項目１"), DbType::Text, nameSize, kNoDefault, true}};
    };
    const std::vector<IndexSpot> indexes = {{main, QStringLiteral("IDX1"), Split("行番号"), true, true},
                                            {main, QStringLiteral("IDX2"), Split("コード"), false, false},
                                            {main, QStringLiteral("IDX3"), Split("項目１"), false, false}};
    const SpellingSpot name{main, QStringLiteral("項目1"), QStringLiteral("項目１"), QStringLiteral("令和")};

    struct Case {
        int kind;
        const char *file;
        int fieldCount;
        std::vector<FieldSpot> fields;
        std::vector<SpellingSpot> spellings;
    };
    std::vector<Case> cases = {
        {1, "sicd_001.MDB", 3, common(4), {name}},   {2, "sicd_002.MDB", 3, common(8), {name}},
        {3, "sicd_340.MDB", 7, common(255), {name}}, {4, "sicd_407.MDB", 10, common(255), {name}},
        {5, "sicd_540.MDB", 3, common(255), {name}},
    };
    cases[2].fields.push_back({main, QStringLiteral("項目４"), DbType::Text, 255, kNoDefault, true});
    cases[2].fields.push_back({main, QStringLiteral("項目5"), DbType::Text, 255, kNoDefault, true});
    cases[2].spellings.push_back({main, QStringLiteral("項目５"), QStringLiteral("項目5"), QStringLiteral("x")});
    cases[3].fields.push_back({main, QStringLiteral("項目４"), DbType::Double, 0, kNoDefault, false});
    cases[3].fields.push_back({main, QStringLiteral("項目５"), DbType::Double, 0, kNoDefault, false});
    cases[3].fields.push_back({main, QStringLiteral("項目８"), DbType::Text, 255, kNoDefault, true});
    cases[3].spellings.push_back({main, QStringLiteral("項目8"), QStringLiteral("項目８"), QStringLiteral("自宅")});

    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        Database db;
        CreateDb_LotCode(c.kind, code(c.file), db);
        EXPECT_FALSE(db.IsOpen());
        ExpectLayout(code(c.file), {{main}, {c.fieldCount}, c.fields, indexes, c.spellings});
        EXPECT_FALSE(hasPolicyMarker(folders().gszLotCodePath, c.file));
    }
}

TEST_F(LotMasterDbs, UnknownCodeKindMakesNoFile) {
    for (int kind : {0, 6}) {
        Database db;
        try {
            CreateDb_LotCode(kind, code("sicd_006.MDB"), db);
            ADD_FAILURE() << "kind " << kind << " accepted";
        } catch (const DbError &e) {
            EXPECT_EQ(e.number, dberr::ItemNotFound);
        }
        EXPECT_FALSE(QFileInfo::exists(code("sicd_006.MDB")));
    }
}

TEST_F(LotMasterDbs, CodeMasterAllowsRepeatedCodesButNotRepeatedRows) {
    Database db;
    CreateDb_LotCode(3, code("sicd_313.MDB"), db);
    db = Database::OpenDatabase(code("sicd_313.MDB"));
    const QString insert = QStringLiteral("INSERT INTO 主テーブル (行番号, コード, 項目1) VALUES (?, ?, ?)");
    db.Execute(insert, {1.0, 101.0, QStringLiteral("千代田区")});
    db.Execute(insert, {2.0, 101.0, QStringLiteral("千代田区")});
    EXPECT_THROW(db.Execute(insert, {2.0, 102.0, QStringLiteral("中央区")}), DbError);
    db.Close();
}

} // namespace lot_master_dbs_test

/*
 * Runs CreateDb_SI_SET_1 on a database file in a work folder under the test's data path and checks
 * what ends up on disk. The fixture points the data path at the test's own folder, and both tests
 * build the file there. One test compares the file with the layout described by SettingsLayout and
 * reads the ini values beside it. The other works through the database itself, inserting rows and
 * then trying to create the file again.
 */
#include <QDir>
#include <QFileInfo>
#include <functional>

#include "common/IniFiles.h"
#include "storage/CreatedLayoutCheck.h"
#include "storage/SchemaVersion.h"
#include "storage/SettingsDb.h"
#include "support/TestEnv.h"

using namespace doza;
using namespace doza::test;

namespace settings_db_test {

class SettingsDb : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        // Must follow the assignment above, because work() reads gszDataPath on every call; mkpath
        // makes DATA along with 0004.
        QDir().mkpath(work());
    }
    QString work() const { return folders().gszDataPath + QStringLiteral("/0004"); }
};

// The second list gives the number of fields in each table, in table order: an SS table has its
// four key fields plus データ, hence 5. The field list after it describes only some of those fields,
// 2 of the 3 in 文字テーブル for example.
Layout SettingsLayout() {
    const QString main = QStringLiteral("主テーブル");
    const QString text = QStringLiteral("文字テーブル");
    const QString num = QStringLiteral("数値テーブル");
    const QString ssText = QStringLiteral("SS文字テーブル");
    const QString ssNum = QStringLiteral("SS数値テーブル");
    const QString page = QStringLiteral("頁番号");
    return {{main, text, num, ssText, ssNum},
            {1, 3, 3, 5, 5},
            {{main, page, DbType::Double, 0, kZeroDefault, false},
             {text, QStringLiteral("インデックス番号"), DbType::Double, 0, kZeroDefault, false},
             {text, QStringLiteral("データ"), DbType::Text, 100, {}, true},
             {num, QStringLiteral("データ"), DbType::Double, 0, kZeroDefault, false},
             {ssText, QStringLiteral("列番号"), DbType::Double, 0, kZeroDefault, false},
             {ssText, QStringLiteral("データ"), DbType::Text, 100, {}, true},
             {ssNum, QStringLiteral("データ"), DbType::Double, 0, kZeroDefault, false}},
            {{main, QStringLiteral("IDX1"), Split("頁番号"), true, true},
             {text, QStringLiteral("IDX1"), Split("頁番号,インデックス番号"), true, true},
             {num, QStringLiteral("IDX1"), Split("頁番号,インデックス番号"), true, true},
             {ssText, QStringLiteral("IDX1"), Split("頁番号,インデックス番号,行番号,列番号"), true, true},
             {ssNum, QStringLiteral("IDX1"), Split("頁番号,インデックス番号,行番号,列番号"), true, true}},
            {}};
}

TEST_F(SettingsDb, BothFormsBuildTheItemTablesWithThePolicyMarkerAndNoStamp) {
    const std::vector<std::pair<const char *, std::function<void(const QString &)>>> forms = {
        {"path", [](const QString &p) { CreateDb_SI_SET_1(p); }},
        {"upgrade", [](const QString &p) { CreateDb_SI_SET_1(QStringLiteral("SI_SET_1"), 0, p); }},
    };
    for (const auto &[label, create] : forms) {
        SCOPED_TRACE(label);
        const QString file = work() + QStringLiteral("/SI_SET_1.MDB");
        // Both passes use the same path and creation throws when the file exists, so the first
        // pass's file has to go before the second.
        QFile::remove(file);
        create(file);
        ExpectLayout(file, SettingsLayout());
        EXPECT_EQ(
            ReadIni(QStringLiteral("SI_SET_1.MDB"), QStringLiteral("Ver"), work() + QStringLiteral("/VovovLock.Ini")),
            QStringLiteral("20260331"));
        EXPECT_EQ(ReadSchemaStamp(work(), QStringLiteral("SI_SET_1.MDB")), QString());
    }
}

TEST_F(SettingsDb, NewFileHasNoRowsAndKeysAreUnique) {
    const QString file = work() + QStringLiteral("/SI_SET_1.MDB");
    CreateDb_SI_SET_1(file);
    Database db = Database::OpenDatabase(file);
    for (const TableDef &t : db.TableDefs())
        EXPECT_EQ(db.OpenRecordset(t.name).RecordCount(), 0) << t.name.toStdString();
    // Both inserts share the key (1, 199) and differ only in データ, 1 against 0, so the refusal can
    // come only from the key.
    db.Execute(QStringLiteral("INSERT INTO 数値テーブル (頁番号, インデックス番号, データ) VALUES (1, 199, 1)"));
    try {
        db.Execute(QStringLiteral("INSERT INTO 数値テーブル (頁番号, インデックス番号, データ) VALUES (1, 199, 0)"));
        // Reached only if the insert did not throw; without it an accepted duplicate would pass
        // unnoticed.
        ADD_FAILURE() << "duplicate item key accepted";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number, dberr::DuplicateKey);
    }
    db.Close();
    // The caller tests for the file first; a second creation fails and leaves the file alone.
    EXPECT_THROW(CreateDb_SI_SET_1(file), DbError);
    EXPECT_TRUE(QFileInfo::exists(file));
}

} // namespace settings_db_test

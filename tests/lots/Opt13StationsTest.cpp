/*
 * Checks how stations from the item record SI_OPT_13.MDB reach the register SI_123_H.MDB, and
 * which print style follows from the stored options. SetUp builds a work folder with both
 * databases, a settings file and a schema stamp for each database. A test then changes options or
 * stamps, calls the function and reads the register back through stations(). Options and stamps
 * together decide whether SyncOpt13Stations copies anything.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "lots/Opt13Stations.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "storage/OptionDbs.h"
#include "storage/RegisterDb.h"
#include "storage/SchemaVersion.h"
#include "storage/SettingsDb.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class Opt13StationsTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        QDir().mkpath(work());
        Database db;
        CreateDb_H(1, file("SI_123_H.MDB"), db, "SI_123_H.MDB", false);
        ASSERT_TRUE(DB_Open(db, file("SI_123_H.MDB")));
        const QString reg =
            U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, "
              "最寄駅) VALUES (123, '港区', ?, 1, 0, ?)");
        // All three lots start with the same old station, so a copied value stands out and a kept
        // one is recognisable.
        for (const char *lot : {"A", "B", "C"})
            db.Execute(reg, {QString::fromLatin1(lot), U("旧駅")});
        DB_Close(db);

        CreateDb_SI_OPT_13(1, file("SI_OPT_13.MDB"), db);
        ASSERT_TRUE(DB_Open(db, file("SI_OPT_13.MDB")));
        const QString opt =
            U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地, 番号1, 番号2, 最寄駅線, 最寄駅名) "
              "VALUES (123, '港区', ?, 1, 0, ?, ?)");
        db.Execute(opt, {"A", U("山手線"), U("目黒")});
        db.Execute(opt, {"B", "", ""});        // nothing to take: the register keeps its station
        db.Execute(opt, {"C", "", U("品川")}); // only the name: a leading blank
        DB_Close(db);

        CreateDb_SI_SET_1(file("SI_SET_1.MDB"));
        // The register stamp is older than the 20161201 passed by the tests and the item record is
        // from 2016, so with option 232 chosen the copy goes through.
        WriteSchemaStamp(work(), "SI_123_H.MDB", "20161020");
        WriteSchemaStamp(work(), "SI_OPT_13.MDB", "20160601");
    }
    QString work() const { return path("DATA/0001"); }
    QString file(const char *name) const { return work() + "/" + QString::fromLatin1(name); }

    // Replaces the whole option set: the table is emptied first, so only the given items remain,
    // each as a page 1 row with -1. A failed ASSERT here leaves only this helper, not the calling
    // test.
    void chooseOptions(std::initializer_list<int> items) {
        Database db;
        ASSERT_TRUE(DB_Open(db, file("SI_SET_1.MDB")));
        db.Execute(U("DELETE FROM 数値テーブル"));
        for (int item : items)
            db.Execute(U("INSERT INTO 数値テーブル (頁番号, インデックス番号, データ) VALUES (1, ?, -1)"), {item});
        DB_Close(db);
    }
    // Reads in lot number order, so the three entries belong to A, B and C. The open is checked
    // with EXPECT because ASSERT needs a function returning void.
    QStringList stations() {
        Database db;
        EXPECT_TRUE(DB_Open(db, file("SI_123_H.MDB")));
        Recordset rs = db.OpenRecordset(U("SELECT 最寄駅 FROM 主テーブル ORDER BY 標準宅地番号"));
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out << Nz_Str(rs.Value(0));
        rs.Close();
        DB_Close(db);
        return out;
    }
    const QStringList untouched{U("旧駅"), U("旧駅"), U("旧駅")};
    // Line and name are joined by one blank: A gets both parts, B keeps the old text because both
    // are empty, and C gets an empty line part plus blank plus name.
    const QStringList copied{U("山手線 目黒"), U("旧駅"), U(" 品川")};
};

TEST_F(Opt13StationsTest, SheetStyleOfTheFolderFollowsTheLastChosenOption) {
    // Settings are loaded again on every call, because each case rewrites the stored options
    // beforehand.
    auto styleOf = [this] {
        LoadSettings(work());
        return gtSettings().PrintStyleNo;
    };
    EXPECT_EQ(styleOf(), 5); // no option stored
    const struct {
        std::initializer_list<int> items;
        // Option 232 alone gives style 3, but a later 265 turns it into 4 and a later 282 into 6.
        // Options 272 and 227 end at 5, the same as no option.
        int style;
    } cases[] = {{{208}, 0}, {{232}, 3}, {{232, 265}, 4}, {{232, 282}, 6}, {{272}, 5}, {{227}, 5}};
    for (const auto &c : cases) {
        chooseOptions(c.items);
        // A failure prints only the first item, so the three cases starting with 232 are told
        // apart by their expected style.
        EXPECT_EQ(styleOf(), c.style) << *c.items.begin();
    }
    QFile::remove(file("SI_SET_1.MDB"));
    EXPECT_EQ(styleOf(), 5);
}

TEST_F(Opt13StationsTest, StationsAreTakenOnceUnderTheTokyoStyle) {
    chooseOptions({232});
    SyncOpt13Stations(work(), "SI_123_H.MDB", "20161201");
    EXPECT_EQ(stations(), copied);
    // The new stamp is what makes the copy happen once: a register already at 20161201 is left
    // alone, as the last case of the next test shows.
    EXPECT_EQ(ReadSchemaStamp(work(), "SI_123_H.MDB"), "20161201");
}

// Each case breaks one condition and keeps the others fulfilled, so every condition is shown to
// stop the copy by itself.
TEST_F(Opt13StationsTest, NothingHappensUnlessEveryConditionHolds) {
    const struct {
        const char *what;
        QString registerStamp;
        QString opt13Stamp;
        bool tokyo;
    } cases[] = {
        {"another style", "20161020", "20160601", false},
        {"item record not from 2016", "20161020", "20140604", true},
        {"item record without stamp", "20161020", "", true},
        {"register without stamp", "", "20160601", true},
        {"register already current", "20161201", "20160601", true},
    };
    for (const auto &c : cases) {
        WriteSchemaStamp(work(), "SI_123_H.MDB", c.registerStamp);
        WriteSchemaStamp(work(), "SI_OPT_13.MDB", c.opt13Stamp);
        chooseOptions(c.tokyo ? std::initializer_list<int>{232} : std::initializer_list<int>{272});
        SyncOpt13Stations(work(), "SI_123_H.MDB", "20161201");
        // The register is not refilled between cases; a wrong copy in one case would also fail the
        // cases after it.
        EXPECT_EQ(stations(), untouched) << c.what;
        EXPECT_EQ(ReadSchemaStamp(work(), "SI_123_H.MDB"), c.registerStamp) << c.what;
    }
}

TEST_F(Opt13StationsTest, TakeStationForOneLot) {
    // Only lot C changes. No option is chosen here, so the single-lot copy does not depend on the
    // print style.
    EXPECT_TRUE(TakeStationFromOpt13(work(), "SI_123_H.MDB", 123, U("港区"), "C", 1, 0));
    EXPECT_EQ(stations(), (QStringList{U("旧駅"), U("旧駅"), U(" 品川")}));
    QFile::remove(file("SI_OPT_13.MDB"));
    EXPECT_FALSE(TakeStationFromOpt13(work(), "SI_123_H.MDB", 0, "", "", 0, 0));
}

} // namespace

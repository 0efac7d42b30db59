/*
 * Exercises saving, loading, copying, stepping and clearing of a lot through the shared register
 * entry. The entry holds the inputs on screen and, apart from them, registerKey, the key a save
 * writes under. A save spreads over three files, the municipality's register, GenkyoMap.mdb and
 * SI_00.MDB, and must change them together or not at all. A load may first save the lot shown,
 * depending on the saved flag, and asks when the typed lot is missing. Tests check the outcome by
 * reading the files directly with SQL.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "lots/RegisterStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"
#include "storage/CatalogueDbs.h"
#include "storage/OptionDbs.h"
#include "support/LotTestEnv.h"

namespace doza {
namespace {

const LotKey kLotA{7, "東町", "A", 1, 0};
// B has a non-zero second number, so a mix-up of the two sub-numbers would miss its row.
const LotKey kLotB{7, "東町", "B", 2, 1};

// The helpers write through the store but read back with their own queries, so an error in loading
// cannot hide one in saving.
class RegisterStoreTest : public test::LotTestEnv {
protected:
    void SetUp() override {
        test::LotTestEnv::SetUp();
        // A stored 農地区分 is selected on load when it is among these entries, so the 畑 used by fill
        // has to be listed.
        entry().farmlandEntries = {"田", "畑", "林"};
    }
    // One entry shared by the whole process; changes to it stay until it is reset.
    static RegisterEntry &entry() { return registerEntry(); }

    // Every input a value of its own, derived from the item and `seed`; the key inputs show `key`.
    static void fill(const LotKey &key, double seed) { fillRecord(entry().inputs, key, seed); }
    // Encodes item and seed in the value: seed 1 and index 9 give 1 * 1000 + 9 + 0.25 = 1009.25,
    // and text 8 gives 文8-1. A wrong number in a failure thus tells which input and which save it
    // came from. The fraction 0.25 is exact in binary, so the values survive as doubles without
    // rounding.
    static void fillRecord(RegisterRecord &in, const LotKey &key, double seed) {
        for (const RegisterItem &item : RegisterItems()) {
            switch (item.input) {
            case RegInput::Number:
                in.SetNumber(item.index, seed * 1000 + item.index + 0.25);
                break;
            case RegInput::Text:
                in.SetText(item.index, QString("文%1-%2").arg(item.index).arg(seed));
                break;
            case RegInput::Check:
                // Neighbouring items differ, and so do seeds 1 and 2 for the same item, which
                // exposes a swapped or stale check box.
                in.SetChecked(item.index, (item.index + int(seed)) % 2 == 0);
                break;
            case RegInput::Combo:
                in.SetFarmland("畑");
                break;
            case RegInput::Final:
                in.SetFinal(true);
                break;
            }
        }
        // The key inputs are written last so that no derived value from the loop remains in them.
        // Number 1 is not one of them and keeps its derived value.
        in.SetNumber(0, key.shikuNo);
        in.SetText(0, key.shiku);
        in.SetText(1, key.lotNo);
        in.SetNumber(2, key.lotNo1);
        in.SetNumber(3, key.lotNo2);
    }
    // Sets registerKey as well as the inputs, because the save goes by registerKey. ASSERT_TRUE
    // leaves this helper but not the calling test, which runs on with the failure recorded.
    static void saveAs(const LotKey &key, double seed) {
        fill(key, seed);
        entry().registerKey = key;
        ASSERT_TRUE(SaveLotRecord(entry(), 0));
    }
    // Loads the lot typed into the key inputs without the automatic save.
    static void loadTyped(const LotKey &key) {
        RegisterRecord &in = entry().inputs;
        in.SetNumber(0, key.shikuNo);
        in.SetText(0, key.shiku);
        in.SetText(1, key.lotNo);
        in.SetNumber(2, key.lotNo1);
        in.SetNumber(3, key.lotNo2);
        // Marks the screen as saved; with 0 the load would first write the lot shown, whose key
        // inputs have just been overwritten.
        entry().saved = 1;
        LoadLotRecord(entry());
    }

    // Reads one field of one lot. Placeholders follow keyFields and values follow key.Values(), so
    // a custom field list must keep the order number, name, lot, first and second sub-number. A
    // missing row gives an invalid QVariant, which a test can tell apart with isValid().
    static QVariant value(const QString &file, const QString &table, const LotKey &key, const QString &field,
                          const QStringList &keyFields = LotKeyFields()) {
        Database db = Database::OpenDatabase(LotFilePath(file));
        QString where;
        for (const QString &f : keyFields)
            where += (where.isEmpty() ? " WHERE " : " AND ") + f + " = ?";
        Recordset rs =
            db.OpenRecordset("SELECT " + field + " FROM " + table + where, RecordsetType::Snapshot, key.Values());
        return rs.IsEOF() ? QVariant() : rs.Value(0);
    }
    // Reads the file of municipality 7 whatever number the key holds; lots of other municipalities
    // need value() with their own file.
    static QVariant reg(const LotKey &key, const QString &field, const QString &table = "主テーブル") {
        return value("SI_007_H.MDB", table, key, field);
    }
    // The drawing table names its key columns differently but keeps their order.
    static QVariant drawing(const LotKey &key, const QString &column) {
        return value("GenkyoMap.mdb", "T_HYOTAKU", key, column,
                     {"F_SIKUNO", "F_SIKU", "F_NUMBER1", "F_NUMBER2", "F_NUMBER3"});
    }
    static long count(const QString &file, const QString &table) {
        Database db = Database::OpenDatabase(LotFilePath(file));
        Recordset rs = db.OpenRecordset("SELECT COUNT(*) FROM " + table, RecordsetType::Snapshot);
        return long(rs.Value(0).toDouble());
    }
    // The connection is local, so the file is released before the store opens it again.
    static void execute(const QString &file, const QString &sql, const QVariantList &params = {}) {
        Database db = Database::OpenDatabase(LotFilePath(file));
        db.Execute(sql, params);
    }
};

TEST_F(RegisterStoreTest, SaveAndLoadCarryEveryItemOfTheTable) {
    saveAs(kLotA, 1);
    saveAs(kLotA, 1); // twice: still one row in each table
    EXPECT_EQ(count("SI_007_H.MDB", "主テーブル"), 1);
    EXPECT_EQ(count("SI_007_H.MDB", "サブテーブル"), 1);
    EXPECT_EQ(count("SI_00.MDB", "主テーブル"), 1); // the recomputation ran

    // Drops the values still on the screen, so the comparison below can succeed through the load
    // alone. The farmland list goes with the reset and is needed again.
    ResetRegisterEntry();
    entry().farmlandEntries = {"田", "畑", "林"};
    loadTyped(kLotA);
    EXPECT_EQ(entry().registerKey, kLotA);
    // Built by the same rule as the saved inputs, so the items of the table are compared without a
    // second list of values.
    RegisterRecord expected;
    fillRecord(expected, kLotA, 1);
    for (const RegisterItem &item : RegisterItems())
        EXPECT_EQ(entry().inputs.FieldValue(item), expected.FieldValue(item)) << item.field;
    EXPECT_EQ(entry().inputs.Number(kAreaEchoIndex), expected.Number(9)); // the second 地積 display
    EXPECT_EQ(entry().tokyoCaption, QString());
}

TEST_F(RegisterStoreTest, SaveFillsTheDrawingRowAndKeepsWhatTheDrawingScreensSet) {
    saveAs(kLotA, 1);
    EXPECT_EQ(drawing(kLotA, "F_YOTO").toString(), "文3-1");
    EXPECT_DOUBLE_EQ(drawing(kLotA, "F_TISEKI").toDouble(), 1009.25);
    EXPECT_EQ(drawing(kLotA, "F_NAME").toString(), "文8-1");
    EXPECT_EQ(drawing(kLotA, "F_SCALE").toInt(), 0);
    // Values that the register save has no input for; the second save must update the row in
    // place, since deleting and inserting it would lose them.
    execute("GenkyoMap.mdb", "UPDATE T_HYOTAKU SET F_SCALE = 500, F_JYUPAGE = 12");
    saveAs(kLotA, 2);
    EXPECT_DOUBLE_EQ(drawing(kLotA, "F_TISEKI").toDouble(), 2009.25);
    EXPECT_EQ(drawing(kLotA, "F_SCALE").toInt(), 500);
    EXPECT_EQ(drawing(kLotA, "F_JYUPAGE").toInt(), 12);
    EXPECT_EQ(count("GenkyoMap.mdb", "T_HYOTAKU"), 1);
}

TEST_F(RegisterStoreTest, SaveWritesUnderTheRegisterKeyNotTheTypedOne) {
    saveAs(kLotA, 1);
    // The inputs now name lot Z, but registerKey is still A. The count of 1 below shows that no
    // second lot appeared.
    entry().inputs.SetText(1, "Z"); // typed but not loaded
    ASSERT_TRUE(SaveLotRecord(entry(), 0));
    EXPECT_EQ(count("SI_007_H.MDB", "主テーブル"), 1);
    EXPECT_TRUE(reg(kLotA, "地積").isValid());
}

TEST_F(RegisterStoreTest, SaveRefusesAnEmptyKeyQuietlyAndAMissingMunicipalityWithItsMessage) {
    MsgBoxResponder boxes;
    fill(kLotA, 1);
    // FromInputs reduces the blanks to an empty lot name, and with both sub-numbers 0 nothing is
    // left to save under. The refusal gives no message.
    entry().registerKey = LotKey::FromInputs(7, "東町", "   ", 0, 0); // blanks only: an empty key
    EXPECT_FALSE(SaveLotRecord(entry(), 0));
    EXPECT_TRUE(boxes.calls().empty());

    boxes.answer(vbOK, "市区町村コードを入力して下さい！");
    // The lot part is valid here, so the refusal and its message come from municipality 0 alone.
    entry().registerKey = LotKey{0, "東町", "A", 1, 0};
    EXPECT_FALSE(SaveLotRecord(entry(), 0));
    EXPECT_EQ(MsgBoxIcon(boxes.calls().back().buttons), vbExclamation);
    // The check has to run before any database is opened, because opening could already create a
    // file.
    EXPECT_FALSE(QFile::exists(LotFilePath("SI_000_H.MDB")));
    EXPECT_FALSE(QFile::exists(LotFilePath("GenkyoMap.mdb")));
    EXPECT_FALSE(QFile::exists(LotFilePath("SI_00.MDB")));

    // A lot number the drawing row cannot hold (41 characters) is refused before any file is touched; 40 of them
    // save in every file.
    boxes.answer(vbOK, "標準宅地番号は、半角40文字（全角20文字）以内で入力して下さい。");
    // QChar(0x6771) is 東, a full-width character. The limit works on characters, so 41 are refused
    // and 40 of the same accepted.
    entry().registerKey = LotKey{7, "東町", QString(41, QChar(0x6771)), 1, 0};
    EXPECT_FALSE(SaveLotRecord(entry(), 0));
    EXPECT_FALSE(QFile::exists(LotFilePath("SI_007_H.MDB")));
    EXPECT_TRUE(boxes.allAnswered());
    entry().registerKey = LotKey{7, "東町", QString(40, QChar(0x6771)), 1, 0};
    EXPECT_TRUE(SaveLotRecord(entry(), 0));
    EXPECT_TRUE(reg(entry().registerKey, "地積").isValid());
}

TEST_F(RegisterStoreTest, CopyModeKeepsTheTargetsOwnIdentityItems) {
    // Seeds tell the sources apart: 1 is A as stored, 2 is B as stored and 3 is the screen.
    saveAs(kLotA, 1);
    saveAs(kLotB, 2);
    fill(kLotA, 3);
    entry().registerKey = kLotB; // copy the lot shown into B
    // Mode -1 copies. B keeps its own 略称, 整理番号 and 担当鑑定士 from seed 2, while 地積 becomes 3009.25
    // from the screen, and the second table follows the screen too.
    ASSERT_TRUE(SaveLotRecord(entry(), -1));
    EXPECT_EQ(reg(kLotB, "略称").toString(), "文2-2");
    EXPECT_DOUBLE_EQ(reg(kLotB, "整理番号").toDouble(), 2004.25);
    EXPECT_EQ(reg(kLotB, "担当鑑定士").toString(), "文5-2");
    EXPECT_DOUBLE_EQ(reg(kLotB, "標準宅地番号№").toDouble(), 3001.25);
    EXPECT_DOUBLE_EQ(reg(kLotB, "地積").toDouble(), 3009.25);
    EXPECT_EQ(reg(kLotB, "対象その他", "サブテーブル").toString(), "文52-3");

    // A target without a row has no identity of its own: 略称 then comes from the screen, and
    // 標準宅地番号№ starts at 0 instead of the screen's 3001.25.
    const LotKey fresh{7, "東町", "C", 3, 0};
    entry().registerKey = fresh;
    ASSERT_TRUE(SaveLotRecord(entry(), -1));
    EXPECT_DOUBLE_EQ(reg(fresh, "標準宅地番号№").toDouble(), 0);
    EXPECT_EQ(reg(fresh, "略称").toString(), "文2-3");
}

TEST_F(RegisterStoreTest, RunsTheAssumedLotCheckFirstOnlyUnderStyle2) {
    int runs = 0;
    // The hook must run before the inputs are read, because the area it sets is the one to be
    // stored.
    entry().beforeSave = [&] {
        ++runs;
        entry().inputs.SetNumber(9, 165); // the offered area, accepted
    };
    saveAs(kLotA, 1);
    EXPECT_EQ(runs, 0);
    gtSettings().PrintStyleNo = 2;
    // fill puts 1009.25 back into the area, so the 165 found afterwards can come from the hook
    // alone.
    saveAs(kLotA, 1);
    EXPECT_EQ(runs, 1);
    EXPECT_DOUBLE_EQ(reg(kLotA, "地積").toDouble(), 165);
}

// A failure anywhere in the save leaves the register, the drawing row and the price summary as they were.
TEST_F(RegisterStoreTest, AFailedSaveRollsEveryFileBack) {
    // The cases break the drawing file or the price summary, not the register, so the register's
    // changes have to be taken back when a different file fails.
    const struct {
        const char *name;
        std::function<void(RegisterStoreTest &)> breakIt;
    } cases[] = {
        {"damaged drawing database",
         [](RegisterStoreTest &) {
             QFile f(LotFilePath("GenkyoMap.mdb"));
             // Replaces the whole content with bytes that are no database; the file still exists,
             // so it cannot simply be created anew.
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray(4096, 'x'));
         }},
        {"drawing table gone", [](RegisterStoreTest &) { execute("GenkyoMap.mdb", "DROP TABLE T_HYOTAKU"); }},
        {"price summary table gone", [](RegisterStoreTest &) { execute("SI_00.MDB", "DROP TABLE 主テーブル"); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from no files at all, since the previous case left one of them broken and the
        // first save would fail on it.
        for (const char *f : {"SI_007_H.MDB", "GenkyoMap.mdb", "SI_00.MDB"})
            QFile::remove(LotFilePath(f));
        saveAs(kLotA, 1);
        // Taken after the good save and before the damage, as the state the failed save must
        // leave.
        const QByteArray summaryBefore = readFile("data/0001/SI_00.MDB");
        c.breakIt(*this);
        // New values everywhere, so any write that survives the rollback shows as a seed 2 value.
        fill(kLotA, 2);
        entry().inputs.SetText(52, "新しい特記");
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        EXPECT_FALSE(SaveLotRecord(entry(), 0));
        // One failure gives one message, however many files are rolled back.
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].title, "エラー");
        EXPECT_DOUBLE_EQ(reg(kLotA, "地積").toDouble(), 1009.25);
        EXPECT_EQ(reg(kLotA, "対象その他", "サブテーブル").toString(), "文52-1");
        // The file checked is the one the case did not break. Dropping the summary table changes
        // that file's bytes by itself, so there the drawing row is compared; in the other two
        // cases the drawing table is unreadable and the summary must be identical byte for byte.
        if (QString(c.name) == "price summary table gone")
            EXPECT_DOUBLE_EQ(drawing(kLotA, "F_TISEKI").toDouble(), 1009.25);
        else
            EXPECT_EQ(readFile("data/0001/SI_00.MDB"), summaryBefore);
    }
}

TEST_F(RegisterStoreTest, LoadAsksAboutAMissingLotAndFollowsTheAnswer) {
    // The defaults that answering No is expected to put on the cleared screen.
    titleInfo().gdTantoShimeiNo = 4;
    titleInfo().gszTantoShimei = "鑑定太郎";
    const LotKey missing{7, "東町", "Q", 1, 0};
    // Yes moves to the missing lot and keeps the screen, area 1009.25. No moves there with an
    // emptied screen, area 0. Cancel stays on A and restores its key inputs.
    const struct {
        int answer;
        LotKey keyAfter;
        QString areaAfter;
    } cases[] = {
        {vbYes, missing, "1009.25"},
        {vbNo, missing, "0"},
        {vbCancel, kLotA, "1009.25"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        // Puts A back on the screen and into registerKey, as the previous answer may have changed
        // both. It is the same lot each time, so the register still holds one row at the end.
        saveAs(kLotA, 1);
        MsgBoxResponder boxes;
        boxes.answer(c.answer, "7東町Q1－のデータは存在しません！　このデータを編集しますか");
        loadTyped(missing);
        ASSERT_EQ(boxes.calls().size(), 1u);
        // A lot the register lacks is asked in the register's words, without a closing 「？」.
        EXPECT_EQ(boxes.calls()[0].prompt,
                  QStringLiteral("7東町Q1－のデータは存在しません！　このデータを編集しますか"));
        EXPECT_EQ(boxes.calls()[0].buttons, vbYesNoCancel | vbQuestion);
        EXPECT_EQ(entry().registerKey, c.keyAfter);
        EXPECT_EQ(entry().inputs.Text(1), c.keyAfter.lotNo);
        EXPECT_EQ(QString::number(entry().inputs.Number(9)), c.areaAfter);
        // An emptied screen is not blank: the appraiser's name and number come from the title.
        if (c.answer == vbNo) {
            EXPECT_EQ(entry().inputs.Text(5), "鑑定太郎");
            EXPECT_EQ(entry().inputs.Number(7), 4);
        }
    }
    EXPECT_EQ(count("SI_007_H.MDB", "主テーブル"), 1); // nothing written by the question

    // A register file that cannot be made (a folder holds its name) asks the same ending in 「？」.
    QDir().mkpath(RegisterDbPath(8));
    MsgBoxResponder boxes;
    // The queued text is just a part of the prompt; the exact wording is compared below.
    boxes.answer(vbCancel, "のデータは存在しません！");
    loadTyped(LotKey{8, "西町", "Q", 1, 0});
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].prompt, QStringLiteral("8西町Q1－のデータは存在しません！　このデータを編集しますか？"));
}

TEST_F(RegisterStoreTest, AKeyTypedInFullWidthLoadsTheLotAndSavesUnderItsStoredSpelling) {
    saveAs(kLotA, 1);
    // The full-width Ａ and the trailing blanks still have to find the lot stored as A.
    loadTyped(LotKey{7, "東町  ", "Ａ ", 1, 0});
    // The key takes the stored spelling, not the typed one. Otherwise the next save could add a
    // second row for the same lot.
    EXPECT_EQ(entry().registerKey, kLotA);
    EXPECT_EQ(entry().inputs.Text(1), "A");
    ASSERT_TRUE(SaveLotRecord(entry(), 0));
    EXPECT_EQ(count("SI_007_H.MDB", "主テーブル"), 1);
    EXPECT_EQ(count("GenkyoMap.mdb", "T_HYOTAKU"), 1);
    EXPECT_EQ(reg(kLotA, "標準宅地番号").toString(), "A");
}

TEST_F(RegisterStoreTest, LoadOfANewMunicipalityCreatesItsRegisterThenAsks) {
    MsgBoxResponder boxes;
    boxes.answer(vbYes, "12西町A1－のデータは存在しません！");
    // Fills the screen with the content that the answer Yes has to carry over to the new lot.
    fill(kLotA, 1);
    loadTyped(LotKey{12, "西町", "A", 1, 0});
    EXPECT_TRUE(QFile::exists(LotFilePath("SI_012_H.MDB")));
    EXPECT_EQ(entry().registerKey, (LotKey{12, "西町", "A", 1, 0}));
    EXPECT_EQ(entry().inputs.Text(8), "文8-1"); // Yes keeps the screen's content
    // The load just created the file and asked; this save writes the lot's first row, in the
    // register of municipality 12.
    ASSERT_TRUE(SaveLotRecord(entry(), 0));
    EXPECT_EQ(value("SI_012_H.MDB", "主テーブル", LotKey{12, "西町", "A", 1, 0}, "所有者名").toString(), "文8-1");
}

TEST_F(RegisterStoreTest, LoadSavesTheLotShownFirstUnlessToldNot) {
    saveAs(kLotA, 1);
    saveAs(kLotB, 2);
    loadTyped(kLotA);
    entry().inputs.SetText(8, "変更後");
    // Marks the change as unsaved, which makes the next load save first.
    entry().saved = 0;
    RegisterRecord &in = entry().inputs;
    in.SetText(1, "B  "); // trailing blanks are not part of the key
    in.SetNumber(2, 2);
    in.SetNumber(3, 1);
    // By now the inputs show B's key, yet the changed text must go to A, because the automatic
    // save uses registerKey. After that B is read and replaces the screen.
    LoadLotRecord(entry());
    EXPECT_EQ(reg(kLotA, "所有者名").toString(), "変更後");
    EXPECT_EQ(entry().registerKey, kLotB);
    EXPECT_EQ(in.Text(8), "文8-2");

    // Only the municipality typed: saved, the key takes it, nothing else.
    in.SetText(8, "また変更");
    in.SetText(1, "");
    in.SetNumber(2, 0);
    in.SetNumber(3, 0);
    // The saved flag is not set again, and the second load still saves B before the key is reduced
    // to the municipality. No lot is named, so nothing is read and the text stays on the screen.
    LoadLotRecord(entry());
    EXPECT_EQ(reg(kLotB, "所有者名").toString(), "また変更");
    EXPECT_EQ(entry().registerKey, (LotKey{7, "東町", "", 0, 0}));
    EXPECT_EQ(in.Text(8), "また変更");
}

TEST_F(RegisterStoreTest, ALoadAfterAFailedAutomaticSaveKeepsWhatWasTyped) {
    saveAs(kLotA, 1);
    saveAs(kLotB, 2);
    // Makes the automatic save fail while the register itself stays readable, so A could have been
    // loaded.
    execute("GenkyoMap.mdb", "DROP TABLE T_HYOTAKU");
    entry().inputs.SetText(8, "入力中");
    entry().inputs.SetText(1, "A");
    entry().inputs.SetNumber(2, 1);
    entry().inputs.SetNumber(3, 0);
    entry().saved = 0;
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    // The load has to stop after the failed save: reading A would replace the typed text, which
    // exists nowhere but on the screen.
    LoadLotRecord(entry());
    EXPECT_EQ(entry().registerKey, kLotB);
    EXPECT_EQ(entry().inputs.Text(8), "入力中");
    EXPECT_EQ(reg(kLotB, "所有者名").toString(), "文8-2");
}

TEST_F(RegisterStoreTest, FarmlandNotAmongTheEntriesSelectsNothingAndSavesEmpty) {
    fill(kLotA, 1);
    // A value outside the list set in SetUp.
    entry().inputs.SetFarmland("果樹園");
    entry().registerKey = kLotA;
    ASSERT_TRUE(SaveLotRecord(entry(), 0));
    loadTyped(kLotA);
    EXPECT_EQ(entry().inputs.Farmland(), QString());
    // After the load nothing is selected, so this second save is what leaves 農地区分 empty in the
    // register.
    ASSERT_TRUE(SaveLotRecord(entry(), 0));
    EXPECT_EQ(reg(kLotA, "農地区分").toString(), QString());
}

TEST_F(RegisterStoreTest, NullAreaAndTextInNumberInputsReadAsZero) {
    saveAs(kLotA, 1);
    execute("SI_007_H.MDB", "UPDATE 主テーブル SET 地積 = NULL");
    // A value other than 0, so the 0 below proves that the load wrote the second display and did
    // not skip it over the NULL.
    entry().inputs.SetNumber(kAreaEchoIndex, 5);
    loadTyped(kLotA);
    EXPECT_EQ(entry().inputs.Number(9), 0);
    EXPECT_EQ(entry().inputs.Number(kAreaEchoIndex), 0);

    // Text without a leading number counts as 0, while "1,200m" gives 1200: the comma is passed
    // over and reading ends at the unit.
    entry().inputs.SetValue(RegInput::Number, 11, "広い"); // typed text in a number input
    entry().inputs.SetValue(RegInput::Number, 20, "1,200m");
    ASSERT_TRUE(SaveLotRecord(entry(), 0));
    EXPECT_DOUBLE_EQ(reg(kLotA, "道路幅員").toDouble(), 0);
    EXPECT_DOUBLE_EQ(reg(kLotA, "最寄駅ｍ").toDouble(), 1200);
}

TEST_F(RegisterStoreTest, TokyoCaptionCountsTheFurtherParcelsUnderTheTokyoStyle) {
    saveAs(kLotA, 1);
    saveAs(kLotB, 2);
    Database db;
    CreateDb_SI_OPT_13(1, LotFilePath("SI_OPT_13.MDB"), db);
    // A has three further parcels and B none, so the caption must appear for the first and stay
    // empty for the second, although both have a row.
    execute("SI_OPT_13.MDB",
            "INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地, 番号1, 番号2, 筆数) VALUES (7, '東町', ?, ?, ?, ?)",
            {"A", 1, 0, 3});
    execute("SI_OPT_13.MDB",
            "INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地, 番号1, 番号2, 筆数) VALUES (7, '東町', ?, ?, ?, ?)",
            {"B", 2, 1, 0});
    gtSettings().PrintStyleNo = 3;
    loadTyped(kLotA);
    EXPECT_EQ(entry().tokyoCaption, "外3筆");
    loadTyped(kLotB);
    EXPECT_EQ(entry().tokyoCaption, QString());
    gtSettings().PrintStyleNo = 5;
    // Plants an old caption, so that the empty result shows the load clearing it under another
    // style and not merely leaving it alone.
    entry().tokyoCaption = "外3筆";
    loadTyped(kLotA);
    EXPECT_EQ(entry().tokyoCaption, QString());
}

TEST_F(RegisterStoreTest, ADamagedRegisterIsReportedAndNothingIsLoaded) {
    QFile f(LotFilePath("SI_007_H.MDB"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, '\x5a'));
    // Closing writes the bytes out before the store opens the file.
    f.close();
    // Differs from the lot to be loaded in every part of the key, so a partly changed key would be
    // noticed.
    const LotKey shown{12, "西町", "B", 2, 1};
    fill(shown, 2);
    entry().registerKey = shown;
    MsgBoxResponder boxes;
    // Two messages are expected, one from the load and one from the save further down.
    boxes.answer(vbOK).answer(vbOK);
    loadTyped(kLotA);
    EXPECT_EQ(entry().inputs.Text(8), "文8-2");
    EXPECT_EQ(entry().registerKey, shown); // a save still writes the lot shown under its own key
    // Points the save at the damaged register. It must fail there before the drawing file is
    // created.
    entry().registerKey = kLotA;
    EXPECT_FALSE(SaveLotRecord(entry(), 0));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(QFile::exists(LotFilePath("GenkyoMap.mdb")));
}

TEST_F(RegisterStoreTest, StepsThroughTheRegisterInRegisterOrder) {
    // 整理番号 orders before the lot number.
    saveAs(kLotB, 1);
    // Number 4 is 整理番号. B gets 1 and A gets 2, so B comes first although A sorts before it by lot
    // name.
    entry().inputs.SetNumber(4, 1);
    ASSERT_TRUE(SaveLotRecord(entry(), 0));
    saveAs(kLotA, 2);
    entry().inputs.SetNumber(4, 2);
    ASSERT_TRUE(SaveLotRecord(entry(), 0));

    MsgBoxResponder boxes;
    // The third argument is the lot to step from.
    MoveLotRecord(entry(), "prev", kLotA);
    EXPECT_EQ(entry().registerKey, kLotB);
    EXPECT_EQ(entry().inputs.Text(1), "B");
    boxes.answer(vbOK, "この標準宅地が最初のデータです");
    // At either end the message comes up and the lot shown stays, without wrapping round.
    MoveLotRecord(entry(), "prev", kLotB);
    EXPECT_EQ(entry().registerKey, kLotB);
    MoveLotRecord(entry(), "next", kLotB);
    EXPECT_EQ(entry().registerKey, kLotA);
    // Even a step that finds no further lot saves first, so this text must reach the register.
    entry().inputs.SetText(8, "最後に変更");
    boxes.answer(vbOK, "この標準宅地が最後のデータです");
    MoveLotRecord(entry(), "next", kLotA);
    EXPECT_EQ(entry().registerKey, kLotA);
    EXPECT_EQ(reg(kLotA, "所有者名").toString(), "最後に変更"); // saved before stepping
    // A key that is not in the register goes to the first lot.
    MoveLotRecord(entry(), "next", LotKey{7, "東町", "Q", 9, 9});
    EXPECT_EQ(entry().registerKey, kLotB);
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(RegisterStoreTest, SteppingAnEmptyRegisterSaysItIsTheFirst) {
    EXPECT_FALSE(SaveLotRecord(entry(), 0)); // empty key: nothing
    ClearLotRecordScreen(entry(), 0);
    MsgBoxResponder boxes;
    // Yes is needed to get past the question; it does not write a row.
    boxes.answer(vbYes);
    loadTyped(kLotA); // creates the empty register
    boxes.answer(vbOK, "この標準宅地が最初のデータです");
    // With an empty key the save before the step has nothing to write under, so the register is
    // still empty when the step looks for a lot.
    entry().registerKey = LotKey{};
    MoveLotRecord(entry(), "next", kLotA);
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(RegisterStoreTest, ClearEmptiesTheInputsAndFillsTheTitleDefaults) {
    ResetTitleInfo();
    Database db;
    CreateDb_SI_01(1, LotFilePath("SI_01.MDB"), db);
    // The name is stored with trailing blanks, and the title must hold it without them.
    execute("SI_01.MDB",
            "INSERT INTO 主テーブル (頁番号, 市区町村コード№, 市区町村コード, 氏名№, 氏名) VALUES (1, 7, '東町', 4, "
            "'鑑定太郎  ')");
    LoadTitleInfo();
    EXPECT_EQ(titleInfo().gszTantoShimei, "鑑定太郎");

    // 1 keeps the key, 0 clears it as well. The title's defaults are filled in both ways.
    for (qint16 keepKey : {qint16(1), qint16(0)}) {
        SCOPED_TRACE(keepKey);
        fill(kLotB, 1);
        entry().registerKey = kLotB;
        entry().tokyoCaption = "外3筆";
        int repaints = 0;
        // Counts in a local, so the callback is valid just within this pass and is replaced in the
        // next.
        entry().repaint = [&] { ++repaints; };
        ClearLotRecordScreen(entry(), keepKey);
        const RegisterRecord &in = entry().inputs;
        EXPECT_EQ(entry().registerKey, keepKey ? kLotB : LotKey{});
        EXPECT_EQ(in.Text(1), keepKey ? "B" : "");
        EXPECT_EQ(in.Number(2), keepKey ? 2 : 0);
        // Number 1 is kept together with the key, although it is not part of LotKey.
        EXPECT_EQ(in.Number(1), keepKey ? 1001.25 : 0);
        EXPECT_EQ(in.Number(0), 7); // the title's municipality when emptied
        EXPECT_EQ(in.Text(0), "東町");
        EXPECT_EQ(in.Number(7), 4);
        EXPECT_EQ(in.Text(5), "鑑定太郎");
        EXPECT_EQ(in.Number(9), 0);
        EXPECT_EQ(in.Number(kAreaEchoIndex), 0);
        EXPECT_EQ(in.Text(54), "");
        EXPECT_FALSE(in.Checked(0));
        EXPECT_FALSE(in.Final());
        EXPECT_EQ(in.Farmland(), "畑"); // the list keeps its selection
        EXPECT_EQ(entry().tokyoCaption, "");
        // A lower bound and not an exact count, so adding an input does not break the test.
        EXPECT_GT(repaints, 150);
    }
    // With the key cleared a save writes nothing.
    EXPECT_FALSE(SaveLotRecord(entry(), 0));
    EXPECT_FALSE(QFile::exists(LotFilePath("SI_007_H.MDB")));
}

TEST_F(RegisterStoreTest, CancelKeepsTheTypedMunicipalityWhenTheKeyBeforeHadNone) {
    MsgBoxResponder boxes;
    boxes.answer(vbCancel, "7東町Q2－のデータは存在しません！");
    // A key that has a lot name but neither municipality number nor name.
    const LotKey before{0, "", "P", 1, 0};
    entry().registerKey = before;
    loadTyped(LotKey{7, "東町", "Q", 2, 0});
    // Cancel restores the lot part, P and 1, but an empty municipality does not overwrite the
    // typed one. registerKey itself goes back unchanged.
    EXPECT_EQ(entry().inputs.Number(0), 7);
    EXPECT_EQ(entry().inputs.Text(0), "東町");
    EXPECT_EQ(entry().inputs.Text(1), "P");
    EXPECT_EQ(entry().inputs.Number(2), 1);
    EXPECT_EQ(entry().registerKey, before);
}

// 入力済 and 住居表示№ belong to other services: a save of the register never writes them.
TEST_F(RegisterStoreTest, SaveLeavesTheFieldsItDoesNotShowAsTheyAre) {
    saveAs(kLotA, 1);
    // Set behind the store's back, since no input carries these two fields.
    execute("SI_007_H.MDB", "UPDATE 主テーブル SET 入力済 = 1, 住居表示№ = 5");
    // The changed 所有者名 below proves that this save did write the row, so the two fields were left
    // out and not merely unsaved.
    saveAs(kLotA, 2);
    EXPECT_DOUBLE_EQ(reg(kLotA, "入力済").toDouble(), 1);
    EXPECT_DOUBLE_EQ(reg(kLotA, "住居表示№").toDouble(), 5);
    EXPECT_EQ(reg(kLotA, "所有者名").toString(), "文8-2");
}

TEST_F(RegisterStoreTest, StepsThatCannotGoAnywhereLeaveTheLotShown) {
    saveAs(kLotA, 1);
    // The option file is not created in this test, so the missing record has to be taken as no
    // further parcels.
    gtSettings().PrintStyleNo = 3; // the Tokyo style without the Tokyo item record: no caption, no question
    loadTyped(kLotA);
    EXPECT_EQ(entry().tokyoCaption, QString());
    MsgBoxResponder boxes;
    // An unknown direction does nothing and gives no message.
    MoveLotRecord(entry(), "up", kLotA); // neither "prev" nor "next"
    EXPECT_EQ(entry().registerKey, kLotA);
    // Changes the input as well as the key passed on, so both name municipality 9 and the step
    // finds no register to move in.
    entry().inputs.SetNumber(0, 9); // a municipality without a register
    MoveLotRecord(entry(), "next", LotKey{9, "東町", "A", 1, 0});
    EXPECT_EQ(entry().registerKey, kLotA);
    EXPECT_TRUE(boxes.calls().empty());
}

} // namespace
} // namespace doza

/*
 * Checks the title page's logic without its window: defaults on opening, the check on closing,
 * saving, code lookups and the movement between inputs. TitlePageValues carries the page as
 * numbers, texts and a qualification, and the functions address its fields by index, so a test can
 * take a complete page and change single fields. The fixture points the global folders into the
 * test's own directory, selects work file 5 and makes an empty catalogue. Masters and the title
 * page database come into being only in tests that need them.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "TitleMasters.h"
#include "app/TitlePage.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "settings/DefaultInfo.h"
#include "storage/CatalogueDbs.h"
#include "storage/LotMasterDbs.h"
#include "storage/MasterDbs.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class TitlePageTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // Title globals and settings are shared by the whole process, so they are cleared before
        // and after each test. The folders must be set after the base set-up, which provides
        // path().
        ResetTitleInfo();
        ResetSettingsContexts();
        folders().gszDataPath = path("DATA");
        folders().gszCaseMasterPath = path("MASTER");
        folders().gszLotCodePath = path("CODE");
        folders().gszLotMasterPath = path("LOTMST");
        // The work file's folder is its number padded to four digits, hence DATA/0005 below.
        workFile().glFileNo = 5;
        for (const char *d : {"DATA/0005", "MASTER", "CODE", "LOTMST"})
            QDir().mkpath(path(d));
        Database db;
        // The catalogue must exist beforehand, because saving refuses to create a missing one.
        CreateDb_SI_FILE(QStringLiteral("si_file"), path("DATA/SI_FILE.MDB"), db);
    }
    void TearDown() override {
        ResetTitleInfo();
        ResetSettingsContexts();
        TestEnv::TearDown();
    }
    void makeEraMaster() { test::MakeEraMaster(path("MASTER/MST_001.MDB")); }
    void makeCode(int kind, int pref, const std::vector<std::pair<double, QString>> &rows) {
        test::MakeLotCodeMaster(path("CODE"), kind, pref, rows);
    }
    // Returns an invalid QVariant when the catalogue has no row for this work file. That reads as
    // an empty string or 0, so the tests compare with filled values to prove that the row is
    // there.
    QVariant catalogueValue(double fileNo, const char *field) {
        QVariant v;
        WithOpenDatabase(path("DATA/SI_FILE.MDB"), [&](Database &db) {
            Recordset rs =
                db.OpenRecordset(U("SELECT * FROM 主テーブル WHERE 行番号 = ?"), RecordsetType::Snapshot, {fileNo});
            if (!rs.IsEOF())
                v = rs.Value(U(field));
            rs.Close();
        });
        return v;
    }
    // A complete page that passes the close check; tests spoil single fields of it.
    TitlePageValues valid() {
        TitlePageValues v;
        // Numbers 0 to 4 are the era code, year and month of the price point, then the prefecture
        // and municipality codes. Number 6 is the era code of the issue date, and number 10
        // belongs to the appraiser named in text 7.
        v.numbers = {2018, 8, 4, 13, 101, 2, 2018, 8, 5, 20, 123, 0};
        // Texts 0 to 3 are the era, prefecture, municipality and title, and text 6 is the issue
        // era. The trailing blanks of text 8 are what the save test expects to lose on reading
        // back.
        v.texts = {U("令和"),  U("東京都"), U("千代田区"), U("令和８年度評価"),      U("都税事務所"),
                   U("第1号"), U("令和"),   U("鑑定一郎"), U("東京都千代田区1-1  "), U("鑑定事務所"),
                   QString()};
        v.qualification = U("不動産鑑定士");
        return v;
    }
};

TEST_F(TitlePageTest, NewWorkFileTakesTodaysEraYear8Month1AndTheDefaultPrefecture) {
    makeEraMaster();
    makeCode(LotCodePrefecture, 0, {{1, U("北海道")}, {13, U("東京都")}});
    // Only the code is set here; the name 東京都 has to come from row 13 of the code master made
    // above.
    defaultInfo().gaSetteiPrefCode[0] = 13;
    EnsureTitlePage();
    TitlePageValues v;
    EXPECT_TRUE(LoadTitleValues(v));
    // The date is passed in, so the result does not depend on the day of the run. Year 8 agrees
    // with 2026 - 2018, but the month becomes 1 and not the date's 12.
    ApplyOpeningDefaults(v, QDate(2026, 12, 17));
    EXPECT_EQ(v.texts[0], U("令和"));
    EXPECT_EQ(v.numbers[0], 2018);
    EXPECT_EQ(v.numbers[1], 8);
    EXPECT_EQ(v.numbers[2], 1);
    EXPECT_EQ(v.texts[6], U("令和"));
    EXPECT_EQ(v.numbers[6], 2018);
    EXPECT_EQ(v.numbers[3], 13);
    EXPECT_EQ(v.texts[1], U("東京都"));
    EXPECT_EQ(TitleEntryFocus(v), (TitleInputRef{0, 4})); // the municipality is still missing
}

TEST_F(TitlePageTest, AnEraMasterWithoutTodaysEraStillGivesADefaultTheCloseCheckTakes) {
    // An era master of the user's that ends with 平成, and none at all.
    for (bool withMaster : {true, false}) {
        SCOPED_TRACE(withMaster);
        QFile::remove(path("MASTER/MST_001.MDB"));
        if (withMaster) {
            makeEraMaster();
            Database db = Database::OpenDatabase(path("MASTER/MST_001.MDB"));
            // Leaves 平成 as the last era, by which 2026 would count as year 38. The defaults must
            // still say 令和 with code 2018, just as when there is no master file at all.
            db.Execute(U("DELETE FROM マスタ WHERE 内容 = '令和'"));
            db.Close();
        }
        TitlePageValues v;
        ApplyOpeningDefaults(v, QDate(2026, 12, 17));
        EXPECT_EQ(v.texts[0], U("令和"));
        EXPECT_EQ(v.numbers[0], 2018);
        EXPECT_EQ(v.numbers[6], 2018);
        // An empty message means the page may close, so the defaults alone are enough for the
        // price point.
        EXPECT_EQ(TitleCloseMessage(v), QString());
    }
}

TEST_F(TitlePageTest, OpeningDefaultsKeepWhatIsEntered) {
    TitlePageValues v = valid();
    v.numbers[6] = 0;
    v.texts[6] = U("平成"); // an issue era with only its name is left alone
    // Were entered values overwritten, month 4 would become 1 and the issue era 令和.
    ApplyOpeningDefaults(v, QDate(2026, 12, 17));
    EXPECT_EQ(v.numbers[1], 8);
    EXPECT_EQ(v.numbers[2], 4);
    EXPECT_EQ(v.texts[6], U("平成"));
    EXPECT_EQ(v.numbers[6], 0);
}

TEST_F(TitlePageTest, CloseCheckRefusesAMissingOrInvalidPricePoint) {
    // A missing part, be it the code, the name or the year, gives the first message. A complete
    // but impossible date gives the second: year 35 of 平成 would be 1988 + 35 = 2023, when 令和 had
    // already begun, and there is no month 13.
    struct Case {
        double eraCode;
        const char *era;
        double year;
        double month;
        const char *message;
    } cases[] = {
        {2018, "令和", 0, 1, "価格時点を正しく入力してください。"},
        {0, "令和", 8, 1, "価格時点を正しく入力してください。"},
        {2018, "", 8, 1, "価格時点を正しく入力してください。"},
        {1988, "平成", 35, 1, "和暦が正しくありません。"},
        {2018, "令和", 8, 13, "和暦が正しくありません。"},
        {2018, "令和", 8, 1, ""},
    };
    for (const Case &c : cases) {
        TitlePageValues v = valid();
        v.numbers[0] = c.eraCode;
        v.texts[0] = U(c.era);
        v.numbers[1] = c.year;
        v.numbers[2] = c.month;
        EXPECT_EQ(TitleCloseMessage(v), U(c.message)) << c.era << c.year << "/" << c.month;
    }
    TitlePageValues v = valid();
    // Only the name and the year are changed, so the warning appears although the era code still
    // says 2018.
    v.texts[0] = U("平成");
    v.numbers[1] = 35;
    EXPECT_EQ(TitleEraWarning(v), U("注：和暦が正しくありません！"));
    EXPECT_TRUE(TitleEraWarning(valid()).isEmpty());
}

TEST_F(TitlePageTest, SaveWritesTheTitleRowTheCatalogueRowAndTheTitleGlobals) {
    // Another work file's row must stay as it is.
    WithOpenDatabase(path("DATA/SI_FILE.MDB"),
                     [](Database &db) { db.Execute(U("INSERT INTO 主テーブル (行番号, タイトル) VALUES (4, '他')")); });
    // The first save adds row 5 to the catalogue, which so far holds only row 4.
    ASSERT_TRUE(SaveTitleValues(valid()));
    EXPECT_EQ(catalogueValue(5, "タイトル").toString(), U("令和８年度評価"));
    EXPECT_EQ(catalogueValue(5, "和暦").toString(), U("令和"));
    EXPECT_EQ(catalogueValue(5, "年").toDouble(), 8);
    EXPECT_EQ(catalogueValue(5, "市区町村").toString(), U("千代田区"));
    EXPECT_EQ(catalogueValue(5, "担当不動産鑑定士").toString(), U("鑑定一郎"));
    EXPECT_EQ(catalogueValue(4, "タイトル").toString(), U("他"));
    // The save also refreshes the title globals, without the page being loaded again.
    EXPECT_EQ(titleInfo().prefectureNo, 13);
    EXPECT_EQ(titleInfo().gszPriceEra, U("令和"));
    EXPECT_EQ(titleInfo().gdPriceMonth, 4);

    // A second save edits both rows rather than adding.
    TitlePageValues changed = valid();
    changed.texts[3] = U("改題");
    changed.numbers[11] = 77;
    changed.texts[10] = U("鑑定二郎");
    ASSERT_TRUE(SaveTitleValues(changed));
    EXPECT_EQ(catalogueValue(5, "タイトル").toString(), U("改題"));

    TitlePageValues back;
    ASSERT_TRUE(LoadTitleValues(back));
    EXPECT_EQ(back.numbers, changed.numbers);
    EXPECT_EQ(back.texts[8], U("東京都千代田区1-1")); // trailing blanks dropped on reading
    EXPECT_EQ(back.texts[10], U("鑑定二郎"));
    EXPECT_EQ(back.qualification, U("不動産鑑定士"));
    long rows = 0;
    WithOpenDatabase(TitlePagePath(), [&](Database &db) {
        Recordset rs = db.OpenRecordset(U("SELECT * FROM 主テーブル"), RecordsetType::Snapshot);
        // Two saves must leave a single row in the title page's table, so the rows are counted one
        // by one.
        while (!rs.IsEOF()) {
            ++rows;
            rs.MoveNext();
        }
    });
    EXPECT_EQ(rows, 1);
}

TEST_F(TitlePageTest, AFailedCatalogueWriteLeavesTheTitleRowAsItWas) {
    // The title row and the catalogue row are in two separate database files. This first save
    // provides the state that must survive the failures below.
    ASSERT_TRUE(SaveTitleValues(valid()));
    // A catalogue whose table is gone makes the second half of the save fail.
    WithOpenDatabase(path("DATA/SI_FILE.MDB"), [](Database &db) { db.DeleteTableDef(U("主テーブル")); });
    TitlePageValues changed = valid();
    changed.texts[3] = U("失われるはずの題");
    // A catalogue that exists but cannot be written raises an error, and the new title must not
    // remain in the title page.
    EXPECT_ANY_THROW(SaveTitleValues(changed));
    TitlePageValues back;
    ASSERT_TRUE(LoadTitleValues(back));
    EXPECT_EQ(back.texts[3], U("令和８年度評価"));

    // A missing catalogue is reported and nothing is written.
    QFile::remove(path("DATA/SI_FILE.MDB"));
    // A missing catalogue is treated differently: one message box and a return of false, with no
    // exception. The refused save must not create the file either.
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("SI_FILE.MDB"));
    EXPECT_FALSE(SaveTitleValues(changed));
    EXPECT_FALSE(QFile::exists(path("DATA/SI_FILE.MDB")));
    ASSERT_TRUE(LoadTitleValues(back));
    EXPECT_EQ(back.texts[3], U("令和８年度評価"));
}

TEST_F(TitlePageTest, TheCatalogueRowAloneIsAddedThenEdited) {
    ASSERT_TRUE(PutTitleCatalogueRow(valid()));
    TitlePageValues changed = valid();
    changed.texts[7] = U("鑑定二郎");
    ASSERT_TRUE(PutTitleCatalogueRow(changed));
    EXPECT_EQ(catalogueValue(5, "担当不動産鑑定士").toString(), U("鑑定二郎"));
    // The second call changes the appraiser in the same row and leaves the title as it was.
    EXPECT_EQ(catalogueValue(5, "タイトル").toString(), U("令和８年度評価"));
    EXPECT_FALSE(QFile::exists(TitlePagePath())); // the title page itself is not touched
    QFile::remove(path("DATA/SI_FILE.MDB"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("SI_FILE.MDB"));
    EXPECT_FALSE(PutTitleCatalogueRow(valid()));
    EXPECT_FALSE(QFile::exists(path("DATA/SI_FILE.MDB")));
}

TEST_F(TitlePageTest, TokyoWardNoticesFollowTheSummaryStyle) {
    TitlePageValues v = valid(); // 13 / 101
    // For prefecture 13 with municipality 101, style 6 brings the style notice and style 3 the
    // ward code instead. With prefecture 27 the notice stays away.
    TitleTokyoPanels standard = TitleTokyoCheck(v, 6);
    EXPECT_TRUE(standard.styleNotice);
    EXPECT_FALSE(standard.wardCode);
    TitleTokyoPanels tokyo = TitleTokyoCheck(v, 3);
    EXPECT_FALSE(tokyo.styleNotice);
    EXPECT_TRUE(tokyo.wardCode);
    v.numbers[3] = 27;
    EXPECT_FALSE(TitleTokyoCheck(v, 6).styleNotice);
}

TEST_F(TitlePageTest, ListChoicesAndEnterLookupsFillTheNameField) {
    makeCode(LotCodeEra, 0, {{1988, U("平成")}, {2018, U("令和")}});
    makeCode(LotCodeCity, 13, {{101, U("千代田区")}, {102, U("中央区")}});
    TitlePageValues v = valid();
    // The arguments are the index of the number field, the chosen row and the line shown in the
    // list, which has the code before the bar and the name after it.
    EXPECT_TRUE(TitleTakeListChoice(4, 2, U("  102|中央区"), v)); // second row of the municipality master
    EXPECT_EQ(v.numbers[4], 102);
    EXPECT_EQ(v.texts[2], U("中央区"));
    // Row 0 means that nothing was chosen, so the call reports false.
    EXPECT_FALSE(TitleTakeListChoice(4, 0, QString(), v));
    // No appraiser master is made in this test, so code 456 and the name can only come from the
    // list line itself.
    EXPECT_TRUE(TitleTakeListChoice(10, 1, U("  456|鑑定三郎"), v));
    EXPECT_EQ(v.numbers[10], 456);
    EXPECT_EQ(v.texts[7], U("鑑定三郎"));

    v.numbers[0] = 1988;
    TitleLookupCode(0, v);
    EXPECT_EQ(v.texts[0], U("平成"));
    v.numbers[4] = 999; // no such code
    TitleLookupCode(4, v);
    // An unknown code must clear the name. Otherwise 中央区 would stay beside code 999.
    EXPECT_EQ(v.texts[2], QString());
    // Number 1 is the year, which has no master to choose from, so its path is empty.
    EXPECT_TRUE(TitleMasterPath(1, v).isEmpty());
    EXPECT_TRUE(TitleMasterPath(5, v).endsWith(U("simt_039.MDB"), Qt::CaseInsensitive));
}

TEST_F(TitlePageTest, EnterMovesAlongTheFixedOrder) {
    TitlePageValues v = valid();
    TitlePageValues zero;
    // Kind 0 points into the numbers and kind 1 into the texts. A filled code skips its name
    // field, since the name is looked up; a zero code leads to it for typing. From number 4 a
    // filled page therefore goes to text 3 and an empty one to text 2. Key 107 instead of 13 leads
    // from number 5 to text 4 rather than text 5.
    struct Case {
        TitleInputRef from;
        bool zeroValues;
        int key;
        TitleInputRef to;
    } cases[] = {
        {{0, 0}, false, 13, {0, 1}},  {{0, 0}, true, 13, {1, 0}},   {{0, 2}, false, 13, {0, 3}},
        {{0, 4}, false, 13, {1, 3}},  {{0, 4}, true, 13, {1, 2}},   {{0, 5}, false, 13, {1, 5}},
        {{0, 5}, false, 107, {1, 4}}, {{0, 9}, false, 13, {2, 0}},  {{0, 11}, false, 13, {1, 10}},
        {{1, 3}, false, 13, {0, 5}},  {{1, 10}, false, 13, {0, 1}}, {{1, 8}, false, 13, {1, 9}},
        {{2, 0}, false, 13, {0, 10}},
    };
    for (const Case &c : cases) {
        const TitleInputRef to = TitleNextInput(c.from, c.zeroValues ? zero : v, c.key);
        EXPECT_EQ(to, c.to) << c.from.kind << "/" << c.from.index;
    }
    // With everything filled in, entry starts at the title; on an empty page it starts at the
    // first number.
    EXPECT_EQ(TitleEntryFocus(v), (TitleInputRef{1, 3}));
    EXPECT_EQ(TitleEntryFocus(zero), (TitleInputRef{0, 0}));
}

} // namespace

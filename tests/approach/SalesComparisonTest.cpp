/*
 * Tests loading, saving and clearing of the sales comparison screen against real database files in
 * the work folder. A load takes the lot's row from SI_05.MDB, fetches keyed cases again from the
 * case master and recalculates; a save writes the row and passes the comparison price on to the
 * summary in SI_00.MDB. The screen, the shared approach context, the global settings and the
 * correction data from CurrentCorrection() all carry state between these steps. A save needs the
 * lot key in screenKey, which comes either from a load or from TakeKeyFromBoxes, so tests that
 * save first call the latter.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <map>

#include "approach/ApproachScreen.h"
#include "approach/ConditionStore.h"
#include "approach/SalesComparison.h"
#include "approach/SalesSlots.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "lots/LotFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "common/SettingsRecord.h"
#include "storage/CreateDatabase.h"
#include "storage/SalesComparisonDb.h"
#include "storage/TransactionCaseDb.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class SalesComparisonTest : public test::LotFixture {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        ResetApproachContext();
        titleInfo().gdPriceYearAD = 2026;
        screen.screenKey.shikuNo = 7;
        screen.screenKey.shiku = U("東町");
        showLot();
    }
    // After a load the context holds a pointer to the loaded screen, so it is reset while the
    // fixture's screen still exists.
    void TearDown() override {
        ResetApproachContext();
        LotFixture::TearDown();
    }

    ApproachScreen screen{QStringLiteral("SI_05")};
    const LotKey lot{7, U("東町"), QStringLiteral("A"), 1, 0};

    void showLot() { screen.SetKeyBoxes(lot); }
    QString salesDb() const { return LotFilePath(QStringLiteral("SI_05.MDB")); }

    // Writes the lot's row of SI_05.MDB with the given fields (the rest at their defaults).
    void writeRow(const std::vector<std::pair<QString, QVariant>> &fields) {
        // An existing row is edited, so fields not named keep their values. The lot key is written
        // in both cases, which is what lets SeekLot find a newly added row afterwards.
        Database db;
        if (!QFile::exists(salesDb()))
            CreateDb_SI_05(1, salesDb(), db);
        ASSERT_TRUE(DB_Open(db, salesDb()));
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        if (SeekLot(rs, lot))
            rs.Edit();
        else
            rs.AddNew();
        WriteLotKey(rs, lot);
        for (const auto &[name, value] : fields)
            rs.SetValue(name, value);
        rs.Update();
        rs.Close();
        DB_Close(db);
    }
    // A field of a lot's row in a work-folder file; an invalid value when the row is missing.
    QVariant field(const QString &file, const QString &name, const LotKey &key) {
        // An invalid QVariant converts to 0 and to an empty string. A comparison with those values
        // therefore holds for a missing row as well as for an empty field; where the row itself
        // matters, ask hasRow.
        QVariant v;
        WithOpenDatabase(LotFilePath(file), [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            if (SeekLot(rs, key))
                v = rs.Value(name);
            rs.Close();
        });
        return v;
    }
    QVariant salesField(const char *name) { return field(QStringLiteral("SI_05.MDB"), U(name), lot); }

    // Stores a neutral case: circumstance, time, building and standardization are all 100, so the
    // estimated price equals the price handed in. Unlike a case with split years, the price year
    // is stored whole as 2025, which lies within three years of the 2026 set in SetUp.
    void addCase(const QString &k1, double k2, double price) {
        Database db;
        const QString path = LotFilePath(QStringLiteral("SI_T01.MDB"));
        Create_TorihikiDB(QStringLiteral("SI_T01"), path, db);
        ASSERT_TRUE(DB_Open(db, path));
        Recordset h = db.OpenRecordset(QStringLiteral("取引宅地１"), RecordsetType::Table);
        h.AddNew();
        h.SetValue(QStringLiteral("管理１"), k1);
        h.SetValue(QStringLiteral("管理２"), k2);
        h.SetValue(QStringLiteral("規模区分"), 1);
        h.SetValue(QStringLiteral("所在地番"), U("西町"));
        h.SetValue(QStringLiteral("取引和暦"), U("令和"));
        h.Update();
        h.Close();
        Recordset v = db.OpenRecordset(QStringLiteral("取引宅地２"), RecordsetType::Table);
        for (auto [page, no, value] : {std::tuple{4, 1, price},
                                       {4, 2, 100.0},
                                       {4, 4, 100.0},
                                       {4, 5, 100.0},
                                       {4, 6, 100.0},
                                       {1, 8, 200.0},
                                       {1, 1, 2025.0}}) {
            v.AddNew();
            v.SetValue(QStringLiteral("管理１"), k1);
            v.SetValue(QStringLiteral("管理２"), k2);
            v.SetValue(QStringLiteral("頁番号"), page);
            v.SetValue(QStringLiteral("値番号"), no);
            v.SetValue(QStringLiteral("値"), value);
            v.Update();
        }
        v.Close();
        DB_Close(db);
    }
};

TEST_F(SalesComparisonTest, LotWithoutRowLoadsEmptyAndFirstSaveAddsIt) {
    // Leftovers of another lot are planted in a box and in a label, since a load that finds no row
    // must still empty both.
    screen.setNumber(kSlot[0].price, 5555);
    screen.controls.setText(QStringLiteral("Lbl"), 3, QStringLiteral("9"));
    EXPECT_TRUE(Load_SI_05(screen));
    EXPECT_EQ(screen.number(kSlot[0].price), 0);
    EXPECT_EQ(screen.controls.text(QStringLiteral("Lbl"), 3), QString());
    EXPECT_EQ(screen.screenKey, lot);
    // A successful load registers the screen in the context; the failing load further down leaves
    // this pointer null.
    EXPECT_EQ(approachContext().goSi05, &screen);
    EXPECT_TRUE(CurrentCorrection().youinPanelVisible); // no factor items for the lot's use district

    Save_SI_05(screen);
    EXPECT_EQ(salesField("入力済").toDouble(), 0);
    EXPECT_EQ(salesField("管理1").toString(), QString());
    EXPECT_EQ(field(QStringLiteral("SI_00.MDB"), U("比準価格"), lot).toDouble(), 0);
}

TEST_F(SalesComparisonTest, LoadReadsTheRowRefetchesCasesAndRecomputes) {
    // The master has 100,000 for this case while the row below stores 1 for both of its prices, so
    // the values on the screen tell which source was used.
    addCase(QStringLiteral("T-1"), 3, 100000);
    writeRow({{U("入力済"), -1},
              {U("管理1"), QStringLiteral("T-1")},
              {U("番号1"), 3},
              {U("取引価格1"), 1},
              {U("推定価格1"), 1},
              {U("地域格差1"), 110},
              {U("所在№1"), 42},
              // slot 4: a hand-typed case with its target difference
              {U("取引価格4"), 90000},
              {U("事情補正4"), 100},
              {U("時点修正4"), 100},
              {U("建付減価4"), 100},
              {U("標準補正4"), 100},
              {U("地域格差4"), 100},
              {U("目標格差4"), 1},
              {U("所在4"), U("北町  ")},
              // slot 5: a case the master lost
              {U("管理5"), QStringLiteral("GONE")},
              {U("番号5"), 8},
              {U("取引価格5"), 70000},
              {U("予備1の関連ﾁｪｯｸ"), 2},
              {U("a事例の関連ﾁｪｯｸ"), -1},
              {U("目標価格"), 100000},
              {U("比準価格"), 95000},
              {U("関連加重割合"), 100},
              {U("理由"), U("理由文  ")}});
    ASSERT_TRUE(Load_SI_05(screen));

    // Slot 1 from the case master, its stored area difference and location number kept.
    EXPECT_EQ(screen.number(kSlot[0].price), 100000);
    // The location was never stored in the lot's row, so it can only come from the case master.
    EXPECT_EQ(screen.text(kSlot[0].location), U("西町"));
    EXPECT_EQ(screen.number(kSlot[0].locationNo), 42);
    EXPECT_EQ(screen.number(kSlot[0].estimated), 100000);
    EXPECT_EQ(screen.number(kSlot[0].corrected), 90900); // 100,000 × 100/110 = 90,909 → 90,900
    // Slot 4 as stored, its target difference recomputed: 90,000 / 100,000.
    EXPECT_EQ(screen.text(kSlot[3].location), U("北町"));
    // The row stored 1 for this difference. Slot 4 has no case key, so its inputs stay as stored
    // and only the results are worked out again.
    EXPECT_DOUBLE_EQ(screen.controls.number(QStringLiteral("ImNumber2"), 4), 90);
    // Slot 5: key gone, values kept, card key cleared.
    EXPECT_EQ(screen.text(kSlot[4].kanri), QString());
    EXPECT_EQ(screen.number(kSlot[4].price), 70000);
    // Slots are fetched in order, so the failed lookup for slot 5 is the last one and leaves the
    // context key empty, although slot 1 was found.
    EXPECT_EQ(approachContext().gszT01Kanri1, QString());
    // Only 1 ticks 入力済; any non-zero tick is ticked.
    EXPECT_FALSE(screen.checked(QStringLiteral("Check2"), 0));
    // The 関連 ticks start at index 5 with one place for each slot. 予備1 is the fourth slot, hence 5
    // + 3. The stored values 2 and -1 both count as ticked here, but the -1 in 入力済 does not.
    EXPECT_TRUE(screen.checked(QStringLiteral("Chk"), 5 + 3));
    EXPECT_TRUE(screen.checked(QStringLiteral("Chk"), 5));
    EXPECT_EQ(screen.text(kReasonText), U("理由文"));
    // 関連 average (90,900 + 90,000) / 2 = 90,450 carries all the weight.
    EXPECT_EQ(screen.number(kWeightedAverage), 90450);
    EXPECT_EQ(screen.summary.GetText(2, 3), QStringLiteral("95000"));

    // The trace file has the marks in order.
    QFile trace(TraceLogPath());
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    // The trace is written in CP932 and has to be decoded before the marks can be searched.
    const QString log = FromCp932(trace.readAll());
    qsizetype at = 0;
    for (const char *mark : {"SI_05_get 1 Start", "SI_05_get 2", "SI_05_get 3", "SI_05_get 4", "SI_05_get 5",
                             "SI_05_get 6", "SI_05_get 7_1", "SI_05_get 7_5", "SI_05_get 8", "SI_05_get 9",
                             "SI_05_get 10", "SI_05_get 11", "SI_05_get 12 End"}) {
        // Each search starts where the previous mark was found, so a mark that comes too early
        // counts as missing. A miss returns -1, which fails the check.
        const qsizetype next = log.indexOf(U(mark), at);
        EXPECT_GE(next, at) << mark;
        // Keeps the last good position after a miss, so one absent mark doesn't disturb the search
        // for the rest.
        at = std::max(at, next);
    }

    // Saved back: ticks as 1, the recomputed prices and the summary's comparison price.
    Save_SI_05(screen);
    // Whatever non-zero value was read, a tick goes back as 1: the 2 and the -1 are both
    // normalized by this round trip.
    EXPECT_EQ(salesField("予備1の関連ﾁｪｯｸ").toInt(), 1);
    EXPECT_EQ(salesField("a事例の関連ﾁｪｯｸ").toInt(), 1);
    EXPECT_EQ(salesField("補正後価格1").toDouble(), 90900);
    EXPECT_EQ(salesField("目標格差4").toDouble(), 90);
    EXPECT_EQ(salesField("所在№1").toDouble(), 42);
    // The lost key had been emptied on the screen, so the save removes it from the row too, and
    // later loads treat slot 5 as typed by hand.
    EXPECT_EQ(salesField("管理5").toString(), QString());
    EXPECT_EQ(salesField("加重平均価格").toDouble(), 90450);
    EXPECT_EQ(field(QStringLiteral("SI_00.MDB"), U("比準価格"), lot).toDouble(), 95000);
}

TEST_F(SalesComparisonTest, SlotFieldsRoundTripThroughSaveAndLoad) {
    // Every field of every slot with a distinct value that the calculation leaves as it is.
    for (int slot = 0; slot < kSalesSlots; ++slot) {
        const SalesSlotIndex &ix = kSlot[slot];
        // The base sets the slots apart, 1000 for the first up to 5000 for the fifth, so a field
        // written to a neighbouring slot is noticed.
        const double base = 1000 * (slot + 1);
        screen.setText(ix.location, U("所") + QString::number(slot));
        screen.setText(ix.era, U("令和"));
        screen.setNumber(ix.locationNo, base + 1);
        screen.setNumber(ix.area, base + 2);
        screen.setNumber(ix.eraNo, 5);
        screen.setNumber(ix.year, 7);
        screen.setNumber(ix.month, 3);
        // The prices run from 100,000 to 500,000. With every correction at 100 they have no digits
        // that rounding could change.
        screen.setNumber(ix.price, base * 100);
        for (int box : {ix.circumstance, ix.time, ix.building, ix.standard, ix.areaDiff})
            screen.setNumber(box, 100);
    }
    // The target price gives every slot a target difference other than 0, from 50 for the first
    // slot to 250 for the fifth.
    screen.controls.setNumber(QStringLiteral("ImNumber2"), 0, 200000);
    screen.setChecked(QStringLiteral("Check2"), 0, true);
    screen.setNumber(kComparisonPrice, 300000);
    // No load has run here, so the key must be taken from the boxes before the save can find its
    // lot.
    screen.TakeKeyFromBoxes();
    // The results are calculated before saving, because the load calculates them again and both
    // screens have to agree.
    Keisan_SI_05(screen);
    Save_SI_05(screen);

    // A second screen ensures that the compared values come from the file and are not left over in
    // the boxes.
    ApproachScreen again{QStringLiteral("SI_05")};
    again.screenKey = screen.screenKey;
    again.SetKeyBoxes(lot);
    ASSERT_TRUE(Load_SI_05(again));
    // The loop follows the table of slot fields, so a field added there is covered without a
    // change here. The control kind decides which array the value is read from.
    for (const SalesSlotField &f : kSalesSlotFields)
        for (int slot = 0; slot < kSalesSlots; ++slot) {
            const int i = f.index[size_t(slot)];
            SCOPED_TRACE((U(f.stem) + QString::number(slot + 1)).toStdString());
            switch (f.control) {
            case SlotControl::Text:
                EXPECT_EQ(again.text(i), screen.text(i));
                break;
            case SlotControl::Number:
                EXPECT_EQ(again.number(i), screen.number(i));
                break;
            case SlotControl::Mark:
                EXPECT_EQ(again.checked(QStringLiteral("Check1"), i), screen.checked(QStringLiteral("Check1"), i));
                break;
            case SlotControl::Target:
                EXPECT_EQ(again.controls.number(QStringLiteral("ImNumber2"), i),
                          screen.controls.number(QStringLiteral("ImNumber2"), i));
                // Two zeros would also compare equal, so the value must be shown to have been
                // calculated at all.
                EXPECT_NE(again.controls.number(QStringLiteral("ImNumber2"), i), 0);
                break;
            }
        }
    EXPECT_TRUE(again.checked(QStringLiteral("Check2"), 0));
    EXPECT_EQ(salesField("目標格差5").toDouble(), 250); // 500,000 / 200,000
}

// The load runs the lot's check chain, which stores what it works out; on a lot whose stored results are already
// the chain's (as the last load or save left them) it changes no byte of any file, so it makes no flush to wait on.
TEST_F(SalesComparisonTest, ALoadOfASettledLotWritesNothing) {
    addCase(QStringLiteral("A"), 1, 150000);
    // Only the case key and the target price are stored, which leaves the first load with results
    // to work out and write.
    writeRow({{U("管理1"), QStringLiteral("A")}, {U("番号1"), 1.0}, {U("目標価格"), 200000.0}});
    const QDir folder(QFileInfo(salesDb()).absolutePath());
    const auto contents = [&] {
        std::map<QString, QByteArray> files;
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
            QFile f(folder.filePath(name));
            // Log files change at each load by design and would hide what is being tested, so they
            // are left out of the comparison.
            if (!name.startsWith(QStringLiteral("Log_"))) // the day's trace marks are written at every load
                files[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable");
        }
        return files;
    };
    const auto unsettled = contents();
    ASSERT_TRUE(Load_SI_05(screen));
    const auto before = contents();
    // Guards the test against passing for nothing: if the first load had stored no results, the
    // second one would have none to leave alone.
    EXPECT_NE(before, unsettled); // the first load stored the chain's results
    ApproachScreen again{QStringLiteral("SI_05")};
    again.SetKeyBoxes(lot);
    ASSERT_TRUE(Load_SI_05(again));
    const auto after = contents();
    // The equal count catches a file that was added; at() in the loop below throws for one that
    // disappeared. The bytes are compared inside EXPECT_TRUE so that a failure doesn't print whole
    // database files.
    ASSERT_EQ(after.size(), before.size());
    for (const auto &[name, bytes] : before)
        EXPECT_TRUE(after.at(name) == bytes) << name.toStdString();
}

TEST_F(SalesComparisonTest, FailedSummaryLeavesTheLotAsItWas) {
    screen.TakeKeyFromBoxes();
    screen.setNumber(kComparisonPrice, 100000);
    screen.setNumber(kSlot[0].price, 50000);
    // This save succeeds and sets the values that the failing save below must not change.
    Save_SI_05(screen);
    ASSERT_EQ(salesField("比準価格").toDouble(), 100000);

    // A summary table without the price field makes the summary write fail.
    QFile::remove(LotFilePath(QStringLiteral("SI_00.MDB")));
    // The replacement keeps the key fields and the index, so the lot can still be looked up and
    // only writing the price goes wrong.
    Database bad;
    CreateDatabaseFromSchema(
        LotFilePath(QStringLiteral("SI_00.MDB")), bad,
        {U("table 主テーブル\n市区町村№ | Double | 0 |\n市区町村 | Text(255) | | allowed\n"
           "標準宅地番号 | Text(255) | | allowed\n標準宅地番号１ | Double | 0 |\n"
           "標準宅地番号２ | Double | 0 |\n"
           "index IDX1 | plain | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２\n"),
         QString()});
    // Both new values differ from the saved ones, so either being stored would show up below.
    screen.setNumber(kComparisonPrice, 120000);
    screen.setNumber(kSlot[0].price, 60000);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        Save_SI_05(screen);
        EXPECT_TRUE(boxes.allAnswered());
    }
    // The lot's row and the summary change together or not at all: when the summary can't be
    // written, the row keeps the comparison price and the case price of the earlier save.
    EXPECT_EQ(salesField("比準価格").toDouble(), 100000);
    EXPECT_EQ(salesField("取引価格1").toDouble(), 50000);
}

TEST_F(SalesComparisonTest, ClearAndEmptyKeys) {
    screen.TakeKeyFromBoxes();
    // One value is planted in each kind of control that the clear has to reset: boxes, messages,
    // ratio fields, colours, labels and the correction grids.
    screen.setNumber(kSlot[2].price, 5);
    screen.controls.setVisible({QStringLiteral("MsgWareki"), 3}, true);
    screen.controls.setVisible({QStringLiteral("DouleClickPanel"), 0}, true);
    screen.controls.setVisible({QStringLiteral("ImNumber3"), 2}, true);
    screen.controls.setNumber(QStringLiteral("ImNumber3"), 2, 1.05);
    screen.controls.setColour({QStringLiteral("ImNumber1"), kSlot[1].circumstance}, QColor(255, 192, 192));
    screen.controls.setText(QStringLiteral("LabelChiban"), 1, QStringLiteral("12-3"));
    screen.controls.setText(kChkCaption, 6, QStringLiteral("1.05"));
    screen.controls.setText(QStringLiteral("Lbl2"), 1, QStringLiteral("9"));
    CurrentCorrection().factor.SetText(8, 10, QStringLiteral("x"));  // case b
    CurrentCorrection().factor.SetText(24, 10, QStringLiteral("y")); // indirect case
    CurrentCorrection().cases[0].SetText(3, 2, QStringLiteral("1"));
    // With 1 the clear keeps the lot: key and key boxes stay, and so does the indirect case in the
    // correction grid, while the sales cases are removed. With 0, further down, those go as well.
    Clear_SI_05(screen, 1);
    EXPECT_EQ(screen.screenKey, lot);
    EXPECT_EQ(screen.text(0), QStringLiteral("A"));
    EXPECT_EQ(screen.number(kSlot[2].price), 0);
    EXPECT_FALSE(screen.controls.visible({QStringLiteral("MsgWareki"), 3}));
    EXPECT_FALSE(screen.controls.visible({QStringLiteral("DouleClickPanel"), 0}));
    EXPECT_FALSE(screen.controls.visible({QStringLiteral("ImNumber3"), 2}));
    EXPECT_EQ(screen.controls.number(QStringLiteral("ImNumber3"), 2), 0);
    EXPECT_EQ(screen.controls.colour({QStringLiteral("ImNumber1"), kSlot[1].circumstance}), QColor(255, 255, 255));
    EXPECT_EQ(screen.controls.text(QStringLiteral("LabelChiban"), 1), QString());
    EXPECT_EQ(screen.controls.text(kChkCaption, 6), QString());
    EXPECT_EQ(screen.controls.text(QStringLiteral("Lbl2"), 1), QString());
    EXPECT_EQ(CurrentCorrection().factor.GetText(8, 10), QString());
    EXPECT_EQ(CurrentCorrection().factor.GetText(24, 10), QStringLiteral("y"));
    EXPECT_EQ(CurrentCorrection().cases[0].GetText(3, 2), QString());

    // Without its key the screen neither saves nor loads anything.
    Clear_SI_05(screen, 0);
    EXPECT_EQ(screen.text(0), QString());
    EXPECT_EQ(CurrentCorrection().factor.GetText(24, 10), QString());
    // An empty key makes the save do nothing, so the file isn't even created. The load reports
    // success all the same, as there is nothing to read.
    Save_SI_05(screen);
    EXPECT_FALSE(QFile::exists(salesDb()));
    EXPECT_TRUE(Load_SI_05(screen));
    EXPECT_FALSE(QFile::exists(LotFilePath(QStringLiteral("SI_00.MDB"))));
}

TEST_F(SalesComparisonTest, ChildLotsGetTheCasesOnlyWithParentChildDifferences) {
    // The child differs from its parent only in the last part of the key.
    const LotKey child{7, U("東町"), QStringLiteral("A"), 1, 1};
    addParent(lot, 1);
    addChild(child, lot, 1);
    screen.TakeKeyFromBoxes();
    screen.setText(kSlot[0].kanri, QStringLiteral("K-1"));
    screen.setNumber(kSlot[0].price, 80000);
    // The area difference and the comparison price are filled in so that their absence from the
    // child's row means something: both belong to the parent lot alone.
    screen.setNumber(kSlot[0].areaDiff, 95);
    screen.setNumber(kComparisonPrice, 90000);

    // Group evaluation alone isn't enough. The second setting must be on too, and a save with it
    // off creates no row for the child.
    gtSettings().GroupEvaluation = 1;
    gtSettings().GroupEvaluationInUse = 0;
    Save_SI_05(screen);
    EXPECT_FALSE(hasRow(QStringLiteral("SI_05.MDB"), child));

    gtSettings().GroupEvaluationInUse = 1;
    Save_SI_05(screen);
    // The child receives the key and the price of the case, but its own area difference and
    // comparison price stay 0.
    EXPECT_EQ(get(QStringLiteral("SI_05.MDB"), child, U("管理1")).toString(), QStringLiteral("K-1"));
    EXPECT_EQ(get(QStringLiteral("SI_05.MDB"), child, U("取引価格1")).toDouble(), 80000);
    EXPECT_EQ(get(QStringLiteral("SI_05.MDB"), child, U("地域格差1")).toDouble(), 0);
    EXPECT_EQ(get(QStringLiteral("SI_05.MDB"), child, U("比準価格")).toDouble(), 0);
    ASSERT_TRUE(Load_SI_05(screen)); // a lot with children shows the parent/child tab
    EXPECT_TRUE(screen.controls.visible({QStringLiteral("MenuTab"), 5}));
}

TEST_F(SalesComparisonTest, UnreadableRecordFileFailsTheLoad) {
    {
        QFile file(salesDb());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a database");
    }
    screen.setNumber(kSlot[0].price, 5);
    // Starts as true, so the check below can only succeed if the load itself returned false.
    bool loaded = true;
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        loaded = Load_SI_05(screen);
    }
    EXPECT_FALSE(loaded);
    // The loading counter must be back at 0 even after a failure, or the screen would go on
    // counting as loading.
    EXPECT_EQ(screen.loading, 0);
    EXPECT_EQ(screen.number(kSlot[0].price), 0); // cleared before the file was opened
    EXPECT_EQ(approachContext().goSi05, nullptr);

    // Its save is told the same way and writes nothing, the price summary included.
    screen.TakeKeyFromBoxes();
    screen.setNumber(kComparisonPrice, 123000);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        Save_SI_05(screen);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(field(QStringLiteral("SI_00.MDB"), U("比準価格"), lot).toDouble(), 0);
}

// With the area differences typed by hand, the load brings the lot's stored condition texts onto the
// correction screen's standard-lot column; following the master it does not.
TEST_F(SalesComparisonTest, HandTypedAreaDifferencesLoadTheLotsStoredConditions) {
    constexpr int kRoadWidthRow = 4; // 道路幅員 under 【街路条件】
    CurrentCorrection().factor.SetText(3, kRoadWidthRow, QStringLiteral("6.0m"));
    // Puts the text into the lot's stored conditions, which is where the second round has to find
    // it again.
    Save_SI_HOSEI(screen, CurrentCorrection());
    // The order matters: the round with 1 comes first and leaves the cell empty, so the text seen
    // in the round with 0 must have been read from the store and can't be what was typed above.
    for (int live : {1, 0}) {
        SCOPED_TRACE(live);
        gtSettings().SalesMasterLive = qint16(live);
        ASSERT_TRUE(Load_SI_05(screen));
        EXPECT_EQ(CurrentCorrection().factor.GetText(3, kRoadWidthRow), live == 1 ? QString() : QStringLiteral("6.0m"));
    }
}

} // namespace

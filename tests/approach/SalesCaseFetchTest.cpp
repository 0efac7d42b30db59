/*
 * Exercises GetCase_SI_05, which copies a transaction case from the case database into one of the
 * five slots of the sales screen, and GetTorihikiDateKind, which decides whether a case is dated
 * by its contract or by its registration cause. The fixture writes small case databases into the
 * test's work folder, calls the fetch and reads the screen boxes back. Besides the copied values,
 * the tests follow the slot's locked or editable state, the price-year message and the case key
 * kept in the shared approach context. Slot numbers passed to the fetch count from 1, while kSlot
 * counts from 0.
 */
#include <gtest/gtest.h>

#include <map>

#include "approach/ApproachScreen.h"
#include "approach/SalesComparison.h"
#include "approach/SalesSlots.h"
#include "common/DbOpener.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"
#include "storage/TransactionCaseDb.h"
#include "support/LotTestEnv.h"

using namespace doza;

namespace sales_case_fetch_test {

using Values = std::map<std::pair<int, int>, double>; // (page, value number) → value

// One case to be stored. The key is kanri1 with kanri2; values2 and values3 become the rows of
// 取引宅地２ and 取引宅地３, and the other members go into the header row of 取引宅地１.
struct CaseRow {
    QString kanri1;
    double kanri2;
    int scale;
    QString contractEra, causeEra;
    Values values2, values3;
};

class SalesCaseFetchTest : public test::LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        ResetApproachContext();
        // The price-year tests depend on this year: with 2026, the years 2023 to 2026 raise no
        // message.
        titleInfo().gdPriceYearAD = 2026;
    }

    QString caseDbPath() const { return LotFilePath(QStringLiteral("SI_T01.MDB")); }

    // The database is created only on the first call, so later calls in a test add to it and need
    // fresh keys. A failing ASSERT in here leaves just this helper, not the test that called it.
    void addCases(std::initializer_list<CaseRow> rows) {
        Database db;
        if (!QFile::exists(caseDbPath()))
            Create_TorihikiDB(QStringLiteral("SI_T01"), caseDbPath(), db);
        ASSERT_TRUE(DB_Open(db, caseDbPath()));
        for (const CaseRow &r : rows) {
            Recordset h = db.OpenRecordset(QStringLiteral("取引宅地１"), RecordsetType::Table);
            h.AddNew();
            h.SetValue(QStringLiteral("管理１"), r.kanri1);
            h.SetValue(QStringLiteral("管理２"), r.kanri2);
            h.SetValue(QStringLiteral("規模区分"), r.scale);
            h.SetValue(QStringLiteral("所在地番"), QStringLiteral("東町一丁目"));
            h.SetValue(QStringLiteral("地番"), QStringLiteral("12-3"));
            h.SetValue(QStringLiteral("契約日和暦"), r.contractEra);
            h.SetValue(QStringLiteral("取引和暦"), r.causeEra);
            h.Update();
            h.Close();
            // Both value tables have the same layout, with one row for each page and value number,
            // tied to the header by repeating its two-part key. Pointers keep the maps from being
            // copied into the pairs.
            for (const auto &[table, values] : {std::pair{QStringLiteral("取引宅地２"), &r.values2},
                                                std::pair{QStringLiteral("取引宅地３"), &r.values3}}) {
                Recordset v = db.OpenRecordset(table, RecordsetType::Table);
                for (const auto &[at, value] : *values) {
                    v.AddNew();
                    v.SetValue(QStringLiteral("管理１"), r.kanri1);
                    v.SetValue(QStringLiteral("管理２"), r.kanri2);
                    v.SetValue(QStringLiteral("頁番号"), at.first);
                    v.SetValue(QStringLiteral("値番号"), at.second);
                    v.SetValue(QStringLiteral("値"), value);
                    v.Update();
                }
                v.Close();
            }
        }
        DB_Close(db);
    }

    // A case with a complete contract date (令和5年4月1日) and a registration date (令和4年11月).
    static CaseRow contractCase(const QString &k1, double k2, double priceYear) {
        // On page 1, numbers 38, 37 and 39 hold the contract year, month and day, and 24 and 25
        // the year and month of the cause date. The price year is split over the two tables as
        // offset and base: for 2023, 5 in values2 and 2018 in values3. Tests blank single entries
        // of this row to reach the other branches.
        return {k1,
                k2,
                1,
                QStringLiteral("令和"),
                QStringLiteral("平成"),
                {{{1, 8}, 250},
                 {{1, 9}, 300},
                 {{1, 10}, 20},
                 {{1, 38}, 5},
                 {{1, 37}, 4},
                 {{1, 39}, 1},
                 {{1, 24}, 4},
                 {{1, 25}, 11},
                 {{1, 1}, priceYear - 2018},
                 {{4, 1}, 100000},
                 {{4, 2}, 100},
                 {{4, 4}, 102},
                 {{4, 5}, 0},
                 {{4, 6}, 98.26},
                 {{4, 7}, 104000}},
                {{{1, 1}, 2018}, {{1, 41}, 5}, {{1, 20}, 4}}};
    }

    // Opens and closes its own connection, so it can be called after addCases has closed the
    // database. EXPECT is used because ASSERT can't leave a function that returns a value.
    QString dateKind(const QString &kind, const QString &k1, double k2) {
        Database db;
        EXPECT_TRUE(DB_Open(db, caseDbPath()));
        const QString result = GetTorihikiDateKind(kind, db, k1, k2);
        DB_Close(db);
        return result;
    }

    ApproachScreen screen{QStringLiteral("SI_05")};
    // Probes a sample of the slot's controls, not the whole slot. This and free() are not exact
    // opposites: a slot locked in part satisfies neither, so a test should ask for the state it
    // expects instead of negating the other.
    bool locked(int n) const {
        const SalesSlotIndex &ix = kSlot[n - 1];
        // The boxes read-only (still taking the focus), the mark disabled.
        const auto readOnly = [&](const char *array, int i) {
            return screen.controls.readOnly({QString::fromUtf8(array), i}) &&
                   screen.controls.enabled({QString::fromUtf8(array), i});
        };
        return readOnly("ImNumber1", ix.price) && readOnly("ImNumber1", ix.estimated) &&
               readOnly("ImText1", ix.location) && readOnly("ImText1", ix.era) &&
               !screen.controls.enabled({QStringLiteral("Check1"), ix.buildingMark});
    }
    bool free(int n) const {
        const SalesSlotIndex &ix = kSlot[n - 1];
        return !screen.controls.readOnly({QStringLiteral("ImNumber1"), ix.price}) &&
               !screen.controls.readOnly({QStringLiteral("ImText1"), ix.location}) &&
               screen.controls.enabled({QStringLiteral("Check1"), ix.buildingMark});
    }
    // Folds visibility and text into one string: a hidden label reads as empty whatever text it
    // still holds. The message index is the slot number itself, counted from 1.
    QString warning(int n) const {
        return screen.controls.visible({QStringLiteral("MsgWareki"), n})
                   ? screen.controls.text(QStringLiteral("MsgWareki"), n)
                   : QString();
    }
};

TEST_F(SalesCaseFetchTest, DateKindByContractDate) {
    // A contract date counts only when it is complete. Losing just the day, or just the era, is
    // enough to fall back to the registration cause date.
    CaseRow noDay = contractCase(QStringLiteral("D"), 1, 2023);
    noDay.values2[{1, 39}] = 0;
    CaseRow noEra = contractCase(QStringLiteral("D"), 2, 2023);
    noEra.contractEra.clear();
    addCases({contractCase(QStringLiteral("D"), 3, 2023), noDay, noEra});
    EXPECT_EQ(dateKind(QStringLiteral("取引宅地"), QStringLiteral("D"), 3), QStringLiteral("契約日"));
    EXPECT_EQ(dateKind(QStringLiteral("取引宅地"), QStringLiteral("D"), 1), QStringLiteral("登記原因日"));
    EXPECT_EQ(dateKind(QStringLiteral("取引宅地"), QStringLiteral("D"), 2), QStringLiteral("登記原因日"));
    // A case that isn't found also reads as a contract date, so this answer doesn't prove that the
    // case exists.
    EXPECT_EQ(dateKind(QStringLiteral("取引宅地"), QStringLiteral("X"), 9), QStringLiteral("契約日"));
    // No such kind: nothing is read, so even the incomplete case reads as a contract date.
    EXPECT_EQ(dateKind(QStringLiteral("収益"), QStringLiteral("D"), 1), QStringLiteral("契約日"));
}

// A forest case's contract date lies in value rows 29 to 31 of its own tables, not in the lot case's rows.
TEST_F(SalesCaseFetchTest, DateKindOfAForestCaseReadsItsOwnRows) {
    const QString path = LotFilePath(QStringLiteral("SI_T02.MDB"));
    Database db;
    Create_TorihikiDB(QStringLiteral("SI_T02"), path, db);
    ASSERT_TRUE(DB_Open(db, path));
    // The second case has no row 31 but does have a full date in rows 38, 37 and 39. Reading it by
    // the lot layout would wrongly give 契約日.
    const struct {
        double kanri2;
        std::map<int, double> rows;
        const char *kind;
    } cases[] = {{1, {{29, 5}, {30, 4}, {31, 1}}, "契約日"},
                 {2, {{29, 5}, {30, 4}, {38, 5}, {37, 4}, {39, 1}}, "登記原因日"}};
    for (const auto &c : cases) {
        // The era in the header row is set for both cases, so the value rows alone decide the
        // outcome.
        db.Execute(QStringLiteral("INSERT INTO 取引林地１ (管理１, 管理２, 契約日和暦) VALUES (?, ?, ?)"),
                   {QStringLiteral("F"), c.kanri2, QStringLiteral("令和")});
        for (const auto &[no, value] : c.rows)
            db.Execute(QStringLiteral("INSERT INTO 取引林地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, 1, ?, ?)"),
                       {QStringLiteral("F"), c.kanri2, no, value});
    }
    for (const auto &c : cases)
        EXPECT_EQ(GetTorihikiDateKind(QStringLiteral("取引林地"), db, QStringLiteral("F"), c.kanri2),
                  QString::fromUtf8(c.kind))
            << c.kanri2;
    DB_Close(db);
}

TEST_F(SalesCaseFetchTest, ContractCaseFillsAndLocksTheSlot) {
    addCases({contractCase(QStringLiteral("T-1"), 7, 2023)});
    GetCase_SI_05(screen, QStringLiteral("T-1"), 7, 2);
    const SalesSlotIndex &ix = kSlot[1];
    EXPECT_EQ(screen.text(ix.kanri), QStringLiteral("T-1"));
    EXPECT_EQ(screen.number(ix.number), 7);
    EXPECT_EQ(screen.text(ix.location), QStringLiteral("東町一丁目"));
    EXPECT_EQ(screen.controls.text(QStringLiteral("LabelChiban"), 1), QStringLiteral("12-3"));
    EXPECT_EQ(screen.text(ix.era), QStringLiteral("令和"));
    EXPECT_EQ(screen.number(ix.area), 230); // 250 − 20 under scale 1
    EXPECT_EQ(screen.number(ix.year), 5);
    EXPECT_EQ(screen.number(ix.month), 4);
    EXPECT_EQ(screen.number(ix.eraNo), 5);
    EXPECT_EQ(screen.number(ix.price), 100000);
    EXPECT_EQ(screen.number(ix.time), 102);
    // A building reduction of 0 in the case comes across as 0 with the mark ticked, which keeps it
    // apart from a box that was left blank.
    EXPECT_EQ(screen.number(ix.building), 0);
    EXPECT_TRUE(screen.checked(QStringLiteral("Check1"), ix.buildingMark));
    EXPECT_DOUBLE_EQ(screen.number(ix.standard), 98.3); // 小数１位, 四捨五入
    // This is the case's own stored figure, not a recalculation: 100,000 × 1.02 × 100 / 98.3 would
    // give about 103,764.
    EXPECT_EQ(screen.number(ix.estimated), 104000);
    EXPECT_EQ(approachContext().gszT01Kanri1, QStringLiteral("T-1"));
    EXPECT_EQ(approachContext().gdT01Kanri2, 7);
    EXPECT_TRUE(locked(2));
    EXPECT_EQ(warning(2), QString());
    EXPECT_TRUE(free(1));
}

TEST_F(SalesCaseFetchTest, CauseDateCaseAndOtherScale) {
    CaseRow c = contractCase(QStringLiteral("R"), 1, 2023);
    // Without the contract year the whole date switches to the cause date: era, year, month and
    // era number all change together.
    c.values2[{1, 38}] = 0;
    c.scale = 3;
    addCases({c});
    const SalesSlotIndex &ix = kSlot[0];
    // The value typed beforehand shows that with scale 3 the fetch leaves the area box alone
    // instead of writing 0.
    screen.setNumber(ix.area, 111);
    GetCase_SI_05(screen, QStringLiteral("R"), 1, 1);
    EXPECT_EQ(screen.text(ix.era), QStringLiteral("平成"));
    EXPECT_EQ(screen.number(ix.year), 4);
    EXPECT_EQ(screen.number(ix.month), 11);
    EXPECT_EQ(screen.number(ix.eraNo), 4);
    EXPECT_EQ(screen.number(ix.area), 111);
}

TEST_F(SalesCaseFetchTest, PriceYearWarning) {
    const QString threeYears = QStringLiteral("注：価格年が表題入力の価格時点３年以内と違います。");
    const struct {
        double year;
        QString text;
    } cases[] = {{2023, QString()},
                 {2026, QString()},
                 {2022, threeYears},
                 {2027, threeYears},
                 {0, QStringLiteral("注：※価格年が入力されていません！")}};
    // The second key part grows with every round because the rows of earlier rounds stay in the
    // database.
    double k2 = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.year);
        CaseRow row = contractCase(QStringLiteral("Y"), k2, c.year);
        // contractCase would store -2018 as the offset here, so both halves are set to 0 to
        // represent a year that was never entered.
        if (c.year == 0) {
            row.values2[{1, 1}] = 0;
            row.values3[{1, 1}] = 0;
        }
        addCases({row});
        GetCase_SI_05(screen, QStringLiteral("Y"), k2, 3);
        EXPECT_EQ(warning(3), c.text);
        ++k2;
    }
}

TEST_F(SalesCaseFetchTest, MissingCaseKeepsTheSlotsValues) {
    addCases({contractCase(QStringLiteral("T-1"), 7, 2023)});
    const SalesSlotIndex &ix = kSlot[3];
    GetCase_SI_05(screen, QStringLiteral("T-1"), 7, 4);
    // A leftover message is planted so that the fetch has something to hide.
    screen.controls.setText(QStringLiteral("MsgWareki"), 4, QStringLiteral("old"));
    screen.controls.setVisible({QStringLiteral("MsgWareki"), 4}, true);

    // A key of the stored record that the master lost: key boxes emptied, values kept, card key cleared.
    GetCase_SI_05(screen, QStringLiteral("GONE"), 9, 4);
    EXPECT_EQ(screen.text(ix.kanri), QString());
    EXPECT_EQ(screen.number(ix.number), 0);
    EXPECT_EQ(screen.number(ix.price), 100000);
    EXPECT_EQ(approachContext().gszT01Kanri1, QString());
    EXPECT_EQ(approachContext().gdT01Kanri2, 0);
    EXPECT_EQ(warning(4), QString());
    EXPECT_TRUE(locked(4));

    // Handed the card's own key, the caller sees it cleared and the slot becomes editable.
    approachContext().gszT01Kanri1 = QStringLiteral("GONE");
    approachContext().gdT01Kanri2 = 9;
    GetCase_SI_05(screen, approachContext().gszT01Kanri1, approachContext().gdT01Kanri2, 4);
    EXPECT_TRUE(free(4));
    EXPECT_EQ(screen.number(ix.price), 100000);
}

TEST_F(SalesCaseFetchTest, EmptyKeyUnlocksAndNoCaseDatabaseChangesNothing) {
    addCases({contractCase(QStringLiteral("T-1"), 7, 2023)});
    GetCase_SI_05(screen, QStringLiteral("T-1"), 7, 5);
    ASSERT_TRUE(locked(5));
    // An empty key only releases the slot. Key and values stay, ready to be edited by hand.
    GetCase_SI_05(screen, QString(), 0, 5);
    EXPECT_TRUE(free(5));
    EXPECT_EQ(screen.text(kSlot[4].kanri), QStringLiteral("T-1"));
    EXPECT_EQ(screen.number(kSlot[4].price), 100000);

    GetCase_SI_05(screen, QStringLiteral("T-1"), 7, 5);
    QFile::remove(caseDbPath());
    // The 5 differs from the case's 100,000, so any copying in the next call would show. The lock
    // set by the previous fetch has to survive as well.
    screen.setNumber(kSlot[4].price, 5);
    GetCase_SI_05(screen, QStringLiteral("T-1"), 7, 5);
    EXPECT_EQ(screen.number(kSlot[4].price), 5);
    EXPECT_TRUE(locked(5));
}

// A case database the opener cannot read is told once and leaves the slot as it was, as a missing one does.
TEST_F(SalesCaseFetchTest, UnreadableCaseDatabaseIsToldAndChangesNothing) {
    {
        // The inner block closes the file, which puts its content on disk before the fetch tries
        // to open it.
        QFile file(caseDbPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a database");
    }
    const SalesSlotIndex &ix = kSlot[0];
    screen.setText(ix.kanri, QStringLiteral("T-1"));
    screen.setNumber(ix.number, 7);
    screen.setNumber(ix.price, 5);
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    EXPECT_NO_THROW(GetCase_SI_05(screen, QStringLiteral("T-1"), 7, 1));
    // Holds only if the prepared answer was used, which proves that the message box did appear.
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(screen.text(ix.kanri), QStringLiteral("T-1"));
    EXPECT_EQ(screen.number(ix.number), 7);
    EXPECT_EQ(screen.number(ix.price), 5);
    EXPECT_TRUE(free(1));
}

} // namespace sales_case_fetch_test

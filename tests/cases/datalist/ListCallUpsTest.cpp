#include <QFile>
#include <gtest/gtest.h>

#include <functional>

#include "cases/datalist/ListSearch.h"
#include "cases/datalist/ListSearchFixture.h"
#include "cases/points/PointCard.h"
#include "storage/CostApproachDb.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/PublishedPointDb.h"

using namespace doza;
using namespace doza::test;

namespace list_call_ups_test {

using namespace doza::datalist;

class ListCallUpsTest : public ListSearchFixture {
protected:
    void SetUp() override {
        ListSearchFixture::SetUp();
        listSearchHooks() = {};
    }
    void TearDown() override {
        listSearchHooks() = {};
        ListSearchFixture::TearDown();
    }

    // A-1 and A-2 agree in everything; B-1 shares A's 所在地番 but not 地番, and its 公簿 but not 実測; B-2 has
    // B-1's area. AB-1 has no values.
    void makeTransactionCases() {
        makeTransactionDb();
        addSale(U("A"), 2, "東町", "1-1", 150, 150);
        addSale(U("A"), 1, "東町", "1-1", 150, 150);
        addCase(U("AB"), 1, {{"所在地番", U("北町")}, {"地番", U("5")}}, {});
        addSale(U("B"), 1, "東町", "2-2", 150, 160);
        addSale(U("B"), 2, "西町", "9", 150, 160);
        closeDb();
        setKind(U("取引宅地"), JireiDB_Path(U("T01.MDB")));
    }

    void addSale(const QString &k1, double k2, const char *place, const char *lot, double kouBo, double jissoku) {
        addCase(k1, k2, {{"所在地番", U(place)}, {"地番", U(lot)}, {"取引和暦", U("令和")}},
                {{1, 13, 100}, {1, 8, kouBo}, {1, 9, jissoku}, {1, 24, 2}, {1, 25, 3}, {1, 26, 4}});
    }

    Keys callUp(const QString &name, int dupMode = 0, bool loadReport = false) {
        MsgBoxResponder boxes; // the call-up never says anything
        KanriBangou_Kensaku(state, name, result, loadReport, dupMode);
        EXPECT_TRUE(boxes.calls().empty());
        return listed();
    }

    void makePoints() {
        const QString file = work(U("SI_KOUJI.MDB"));
        Database db;
        KJN_CreateDb(file, db);
        WithOpenDatabase(file, [](Database &d) {
            const QVariantList rows[] = {{102, U("東町"), 1, 0}, {101, U("東町"), 2, 0}, {101, U("西町"), 1, 0}};
            for (const QVariantList &r : rows)
                d.Execute(U("INSERT INTO 主テーブル (番号№, 番号, 番号１, 番号２) VALUES (?, ?, ?, ?)"), r);
        });
        setKind(U("公示地"), file);
    }
};

TEST_F(ListCallUpsTest, ByManagementNumberWholeAndInKeyOrder) {
    makeTransactionCases();
    EXPECT_EQ(callUp(U("A")), (Keys{{U("A"), 1}, {U("A"), 2}})); // whatever 管理２; "AB" is not a match
    EXPECT_EQ(callUp(U("B'")), Keys{});
    EXPECT_EQ(result.MaxRows(), 0);
    EXPECT_EQ(callUp(QString()), (Keys{{U("A"), 1}, {U("A"), 2}, {U("AB"), 1}, {U("B"), 1}, {U("B"), 2}}));
    // The ticks of the previous fill go.
    result.SetText(1, 1, U("1"));
    callUp(U("B"));
    EXPECT_EQ(result.GetText(1, 1), QString());
    // A missing file leaves the list empty.
    state.file = JireiDB_Path(U("NONE.MDB"));
    EXPECT_EQ(callUp(QString()), Keys{});
}

// A case file that opens but cannot be read is told once with its path and lists nothing, on every way of listing
// (the one-pass call-up, the duplicate query, the point query, the invalid land types, whose "nothing found" it
// never gets); only a missing file stays silent.
TEST_F(ListCallUpsTest, AnUnreadableCaseFileIsToldOnceAndListsNothing) {
    const struct {
        const char *what;
        bool points;
        std::function<void()> list;
    } cases[] = {
        {"call-up", false, [this] { KanriBangou_Kensaku(state, QString(), result, false, 0); }},
        {"duplicates", false, [this] { KanriBangou_Kensaku(state, QString(), result, false, 1); }},
        {"points", true, [this] { KanriBangou_Kensaku(state, QString(), result, false, 0); }},
        {"land types", false, [this] { Jirei_Kensaku_Shubetu(state, result); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.points)
            makePoints();
        else
            makeTransactionCases();
        const QString table = state.header;
        WithOpenDatabase(state.file, [&](Database &db) { db.Execute(U("DROP TABLE [") + table + U("]")); });
        result.SetMaxRows(3);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("[") + state.file + QStringLiteral("]"));
        c.list();
        EXPECT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(result.MaxRows(), 0);
        QFile::remove(state.file);
    }
}

TEST_F(ListCallUpsTest, DuplicateListingsOfTransactionCases) {
    makeTransactionCases();
    const Keys a{{U("A"), 1}, {U("A"), 2}};
    EXPECT_EQ(callUp(QString(), 1), a);
    EXPECT_EQ(state.order, U("所在及び地番順"));
    EXPECT_EQ(callUp(QString(), 2), a); // B-1: same 所在地番, other 地番
    EXPECT_EQ(callUp(QString(), 3), (Keys{{U("A"), 1}, {U("A"), 2}, {U("B"), 1}, {U("B"), 2}}));
    EXPECT_EQ(state.order, U("地積の昇順"));
}

// After a change of the cases the list is filled again by the duplicate search in force, not by every case.
TEST_F(ListCallUpsTest, TheDuplicateSearchInForceRunsAgainOverTheChangedFile) {
    makeTransactionCases();
    datalist::ZpfSetupSpd(state, state.list());
    const auto onList = [this] {
        Keys k;
        for (int r = 1; r <= state.list().MaxRows(); ++r)
            k.emplace_back(state.list().GetText(2, r), state.list().GetText(3, r).toDouble());
        std::sort(k.begin(), k.end());
        return k;
    };
    WithOpenDatabase(state.file, [](Database &db) {
        db.Execute(U("DELETE FROM 取引宅地１ WHERE 管理１ = 'B' AND 管理２ = 2"));
    });
    for (int code : {4, 5, 6}) {
        SCOPED_TRACE(code);
        state.keyBox = U("A");
        state.lastSearchCode = code;
        state.RerunLastSearch();
        EXPECT_EQ(state.lastSearchCode, code);
        EXPECT_EQ(state.keyBox, U("A"));
        // What the call-up of that duplicate mode lists now.
        callUp(QString(), code - 3);
        EXPECT_EQ(onList(), listedSorted());
    }
    EXPECT_EQ(onList(), (Keys{{U("A"), 1}, {U("A"), 2}})); // B-1 has lost the one case of its area
}

TEST_F(ListCallUpsTest, DuplicateListingsOfIndirectAndRentalCases) {
    makeDb(U("間接法"), U("S02.MDB"), [](const QString &p) {
        Database db;
        Create_ShuekiDB(QStringLiteral("SI_S02"), p, db);
    });
    for (const auto &[k2, floor] : {std::pair{1, 200}, {2, 200}, {3, 210}})
        addCase(U("I"), k2, {{"所在地番", U("東町")}, {"建築和暦", U("平成")}},
                {{7, 9, 5000}, {1, 10, 80}, {1, 11, double(floor)}, {1, 8, 10}, {1, 9, 4}});
    closeDb();
    setKind(U("間接法"), JireiDB_Path(U("S02.MDB")));
    EXPECT_EQ(callUp(QString(), 1), (Keys{{U("I"), 1}, {U("I"), 2}}));

    makeRentalDb();
    addCase(U("R"), 1, {{"所在地番", U("東町")}}, {});
    addCase(U("R"), 2, {{"所在地番", U("東町")}}, {});
    addCase(U("R"), 3, {{"所在地番", U("西町")}}, {});
    closeDb();
    setKind(U("賃貸"), JireiDB_Path(U("S05.MDB")));
    EXPECT_EQ(callUp(QString(), 2), (Keys{{U("R"), 1}, {U("R"), 2}}));
    // A mode the kind does not offer: the plain listing.
    callUp(QString(), 3);
    EXPECT_EQ(listedSorted(), (Keys{{U("R"), 1}, {U("R"), 2}, {U("R"), 3}}));
    EXPECT_TRUE(Jufuku_Sql(state, 1).isEmpty());
}

TEST_F(ListCallUpsTest, ReportLoadingListsWhatTheOpenWorkShows) {
    makeTransactionCases();
    EXPECT_EQ(callUp(QString(), 0, true).size(), 5u); // no hook: every case
    std::vector<ListRowKey> slots;
    listSearchHooks().shownCases = [&slots](const QString &kind) {
        EXPECT_EQ(kind, U("取引宅地"));
        return slots;
    };
    EXPECT_EQ(callUp(U("A"), 0, true).size(), 5u); // no slot filled: every case, the typed number unused
    slots = {{U("B"), 2}, {}, {U("A"), 1}};
    EXPECT_EQ(callUp(QString(), 0, true), (Keys{{U("A"), 1}, {U("B"), 2}}));

    makePoints();
    EXPECT_EQ(callUp(QString(), 0, true).size(), 3u);
    pointMasterCard().current = {101, U("東町"), 2, 0};
    EXPECT_EQ(callUp(QString(), 0, true), (Keys{{U("東町"), 2}}));
}

// A shown key is matched whole, a part of 0 or empty included: a point without a sub-number is not its sibling
// with one, and a slot of 管理１ alone names no case of that 管理１.
TEST_F(ListCallUpsTest, ReportLoadingMatchesTheWholeShownKey) {
    makeTransactionCases();
    std::vector<ListRowKey> slots{{U("B"), 0}, {U("A"), 2}};
    listSearchHooks().shownCases = [&slots](const QString &) { return slots; };
    EXPECT_EQ(callUp(QString(), 0, true), (Keys{{U("A"), 2}}));

    makePoints();
    WithOpenDatabase(state.file, [](Database &d) {
        d.Execute(U("INSERT INTO 主テーブル (番号№, 番号, 番号１, 番号２) VALUES (101, '東町', 2, 1)"));
    });
    pointMasterCard().current = {101, U("東町"), 2, 0};
    callUp(QString(), 0, true);
    ASSERT_EQ(result.MaxRows(), 1);
    EXPECT_EQ(result.GetText(4, 1), U("0"));
}

TEST_F(ListCallUpsTest, PointsByNumberSortedByTheKeyColumns) {
    makePoints();
    EXPECT_EQ(callUp(U("東町")), (Keys{{U("東町"), 1}, {U("東町"), 2}}));
    EXPECT_EQ(callUp(QString()).size(), 3u);
}

TEST_F(ListCallUpsTest, AdoptedCasesOfLotsInTheRegister) {
    makeTransactionCases();
    makeRegister({"L1", "L2"});
    adoptTransactions("L1", {{"B", 1}, {"A", 2}});
    adoptTransactions("L2", {{"A", 2}, {"Z", 9}}); // Z is not a case
    adoptTransactions("GONE", {{"AB", 1}});        // the lot left the register
    result.SortKeys = {{2, kSortDescending}};      // the list's last sort
    Jirei_Kensaku_SaiyoJirei(state, result);
    EXPECT_EQ(listed(), (Keys{{U("B"), 1}, {U("A"), 2}}));

    makeDb(U("造成"), U("Z01.MDB"), [](const QString &p) {
        Database db;
        Create_ZouseiDB(QStringLiteral("SI_Z01"), 0, p, db);
    });
    addCase(U("Z"), 1, {}, {});
    addCase(U("Z"), 2, {}, {});
    closeDb();
    {
        Database db;
        CreateDb_SI_07(1, work(U("SI_07.MDB")), db);
    }
    WithOpenDatabase(work(U("SI_07.MDB")), [](Database &d) {
        for (const char *lot : {"L1", "L2", "GONE"})
            d.Execute(
                U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, 管理, "
                  "番号) VALUES (12, '東町', ?, 0, 0, 'Z', ?)"),
                {U(lot), lot == std::string("GONE") ? 2 : 1});
    });
    setKind(U("造成"), JireiDB_Path(U("Z01.MDB")));
    result.SortKeys.clear();
    Jirei_Kensaku_SaiyoJirei(state, result);
    EXPECT_EQ(listed(), (Keys{{U("Z"), 1}})); // two lots adopt Z-1; Z-2 only a lot out of the register
}

TEST_F(ListCallUpsTest, InvalidLandTypes) {
    makeTransactionDb();
    addCase(U("S"), 1, {{"土地の種別", U("宅地見込地")}}, {}, {{1, 11, 41}}); // valid
    addCase(U("S"), 2, {{"土地の種別", U("住宅地")}}, {}, {{1, 11, 14}});     // an old code
    addCase(U("S"), 3, {{"土地の種別", U("林地")}}, {}, {{1, 11, 51}});       // not for this kind
    addCase(U("S"), 4, {{"土地の種別", U("住宅地")}}, {}, {});                // no code
    addCase(U("S"), 5, {{"土地の種別", U("  ")}}, {}, {{1, 11, 14}});         // no land type: never listed
    closeDb();
    setKind(U("取引宅地"), JireiDB_Path(U("T01.MDB")));
    {
        MsgBoxResponder boxes;
        Jirei_Kensaku_Shubetu(state, result);
        EXPECT_TRUE(boxes.calls().empty());
    }
    EXPECT_EQ(listed(), (Keys{{U("S"), 2}, {U("S"), 3}, {U("S"), 4}}));

    // Each kind reads its own code slot: 12 for rental cases, 8 for development cases.
    makeRentalDb();
    addCase(U("R"), 1, {{"土地の種別", U("宅地")}}, {}, {{1, 12, 36}, {1, 11, 14}}); // valid in its slot
    addCase(U("R"), 2, {{"土地の種別", U("宅地")}}, {}, {{1, 12, 14}, {1, 11, 41}}); // old in its slot
    closeDb();
    setKind(U("賃貸"), JireiDB_Path(U("S05.MDB")));
    Jirei_Kensaku_Shubetu(state, result);
    EXPECT_EQ(listed(), (Keys{{U("R"), 2}}));
    makeDb(U("造成"), U("Z01.MDB"), [](const QString &p) {
        Database db;
        Create_ZouseiDB(QStringLiteral("SI_Z01"), 0, p, db);
    });
    addCase(U("Z"), 1, {{"土地の種別", U("宅地")}}, {}, {{1, 8, 36}, {1, 11, 14}});
    addCase(U("Z"), 2, {{"土地の種別", U("宅地")}}, {}, {{1, 8, 14}, {1, 11, 41}});
    closeDb();
    setKind(U("造成"), JireiDB_Path(U("Z01.MDB")));
    Jirei_Kensaku_Shubetu(state, result);
    EXPECT_EQ(listed(), (Keys{{U("Z"), 2}}));
    setKind(U("取引宅地"), JireiDB_Path(U("T01.MDB")));

    WithOpenDatabase(state.file, [](Database &d) { d.Execute(U("DELETE FROM 取引宅地１ WHERE 管理２ <> 1")); });
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("対象データが存在しません！"));
    Jirei_Kensaku_Shubetu(state, result);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(result.MaxRows(), 0);
}

} // namespace list_call_ups_test

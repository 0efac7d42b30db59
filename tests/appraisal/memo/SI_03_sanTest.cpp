/*
 * Exercises the SI_03_san dialog through its grid, its code list and its stored rows. open()
 * prepares a dialog without showing it, so the tests call PrepareList, ListClicked and GridEnter
 * themselves and read the outcome from grid(). Code lookups depend on master files under the CODE
 * folder, which exist only in tests that call makeMasters. Storing happens on close, so the
 * storage tests close one dialog and open a second with the same keys.
 */
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdlib>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include "appraisal/memo/ui/SI_03_san.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "lots/LotListFixture.h"
#include "settings/CodeMasters.h"
#include "storage/LotMasterDbs.h"
#include "support/GridTyping.h"
#include "support/WidgetKeys.h"

namespace doza {
namespace si_03_san_test {

using namespace related_points;

class SI_03_sanTest : public test::LotListFixture {
protected:
    void SetUp() override {
        LotListFixture::SetUp();
        // Redirected after the base set-up and before a dialog is opened. The folder starts
        // without masters, which the test for missing masters relies on.
        folders().gszLotCodePath = path("CODE");
        QDir().mkpath(path("CODE"));
    }
    void TearDown() override {
        // Forms left open are unloaded while the base fixture is still in place.
        UnloadAllForms();
        LotListFixture::TearDown();
    }
    // A code master with code, name, official-point part and benchmark-point part per row.
    void makeCode(int kind, int pref, const std::vector<std::tuple<double, QString, QString, QString>> &rows) {
        // The file name is made from kind and prefecture: the prefecture master is written with 0,
        // the municipality master with 13, so municipalities are kept per prefecture.
        const QString file = path("CODE/") + LotCodeFileName(kind, pref);
        Database db;
        CreateDb_LotCode(kind, file, db);
        // A failed ASSERT leaves only this helper; the calling test runs on without the master.
        ASSERT_TRUE(DB_Open(db, file));
        double row = 0;
        for (const auto &[code, name, official, benchmark] : rows) {
            // The prefecture master takes only number, code and name. The two point parts of its
            // rows are ignored, which is why makeMasters passes them empty.
            if (kind == LotCodePrefecture)
                db.Execute(QString::fromUtf8("INSERT INTO 主テーブル (行番号, コード, 項目１) VALUES (?, ?, ?)"),
                           {++row, code, name});
            else
                db.Execute(
                    QString::fromUtf8(
                        "INSERT INTO 主テーブル (行番号, コード, 項目１, 項目３, 項目４) VALUES (?, ?, ?, ?, ?)"),
                    {++row, code, name, official, benchmark});
        }
        DB_Close(db);
    }
    void makeMasters() {
        makeCode(LotCodePrefecture, 0, {{13, "東京都", "", ""}, {14, "神奈川県", "", ""}});
        // Only prefecture 13 gets municipalities. The two point parts differ by (県), so a test can
        // tell which of them was copied.
        makeCode(LotCodeCity, 13, {{101, "千代田区", "千代田", "千代田(県)"}, {102, "中央区", "中央", "中央(県)"}});
    }
    // The defaults identify one lot; a second call with the same arguments reaches the same stored
    // rows. The caller owns the dialog.
    std::unique_ptr<SI_03_san> open(const QString &lotNo = "A", double no1 = 1) {
        auto dialog = std::make_unique<SI_03_san>();
        dialog->Prepare(7, "東町", lotNo, no1, 0);
        return dialog;
    }
    static QStringList row(const GridModel &g, int r) {
        QStringList out;
        // Relies on Kind to Rank being consecutive columns, ten in all, matching the ten-entry
        // lists the tests compare with.
        for (int c = Kind; c <= Rank; ++c)
            out << g.GetText(c, r);
        return out;
    }
    static int listEntry(const SI_03_san &d, const QString &name) {
        // Compares only the end of the entry, so text in front of the name does not matter. The
        // first match wins, and -1 means that no entry fits.
        for (int i = 0; i < d.List1->count(); ++i)
            if (d.List1->item(i)->text().endsWith(name))
                return i;
        return -1;
    }
};

TEST_F(SI_03_sanTest, ClosingStoresTheRowsAndReopeningShowsThemWithZerosEmpty) {
    {
        auto d = open();
        EXPECT_EQ(d->ImNumber1[0]->text(), "7");
        EXPECT_EQ(d->ImText1[1]->text(), "A");
        EXPECT_EQ(d->ImNumber1[2]->text(), ""); // 番号２ of 0
        GridModel &g = *d->grid();
        // In column order from Kind. The eighth value is left empty to see that it comes back as
        // empty text and not as 0.
        const QStringList first{"公示地", "13", "東京都", "101", "千代田区", "千代田", "5", "", "1200000", "Ａ"};
        for (int i = 0; i < first.size(); ++i)
            g.SetText(Kind + i, 1, first[i]);
        // Leaves a gap after row 1, so reading it back at row 20 shows that rows keep their
        // positions.
        g.SetText(Kind, 20, "その他");
        d->show();
        d->close();
    }
    // Rows 1 and 20 alone were filled, yet kRows records are expected: empty rows are stored too.
    EXPECT_EQ(count(memoFile(MemoPriceDb::S)), kRows);
    auto again = open();
    const GridModel &g = *again->grid();
    EXPECT_EQ(row(g, 1),
              (QStringList{"公示地", "13", "東京都", "101", "千代田区", "千代田", "5", "", "1200000", "Ａ"}));
    EXPECT_EQ(g.GetText(Kind, 20), "その他");
    EXPECT_EQ(row(g, 2), QStringList(10, QString()));
    // Another lot of the same municipality has rows of its own.
    auto other = open("B", 0);
    EXPECT_EQ(other->grid()->GetText(Kind, 1), "");
}

// A price still being typed when the dialog closes, its editor without the focus, is stored with the rows.
TEST_F(SI_03_sanTest, APriceStillBeingTypedIsStoredByTheClose) {
    {
        auto d = open();
        d->show();
        d->grid()->SetText(Kind, 1, "公示地");
        test::TypeIntoCell(d->vaSpread1, Price, 1, "980000");
        d->vaSpread1->activeEditor()->clearFocus();
        d->close();
    }
    auto again = open();
    EXPECT_EQ(again->grid()->GetText(Price, 1), "980000");
}

TEST_F(SI_03_sanTest, CodeListsFillPrefectureMunicipalityAndPointNameOfTheKind) {
    makeMasters();
    auto d = open();
    GridModel &g = *d->grid();
    d->PrepareList(PrefNo, 1);
    EXPECT_FALSE(d->List1->isHidden());
    ASSERT_EQ(d->List1->count(), 2);
    d->ListClicked(listEntry(*d, "神奈川県"));
    EXPECT_TRUE(d->List1->isHidden());
    EXPECT_EQ(g.GetText(PrefNo, 1), "14");
    EXPECT_EQ(g.GetText(Pref, 1), "神奈川県");

    // Back to 13, the only prefecture with a municipality master.
    g.SetText(PrefNo, 1, "13");
    struct Case {
        // The kind picks the point part: 公示地 takes the official one, 基準地 the benchmark one, and
        // another or empty kind takes neither.
        const char *kind;
        const char *point;
    } cases[] = {{"公示地", "中央"}, {"基準地", "中央(県)"}, {"相路", ""}, {"", ""}};
    for (const Case &c : cases) {
        g.SetText(Kind, 1, c.kind);
        // Without this filler an empty result could not be told from a cell that was never
        // written.
        g.SetText(PointNo, 1, "stale");
        // Needed in each round, because choosing an entry hides the list again.
        d->PrepareList(CityNo, 1);
        ASSERT_FALSE(d->List1->isHidden()) << c.kind;
        d->ListClicked(listEntry(*d, "中央区"));
        EXPECT_EQ(g.GetText(CityNo, 1), "102");
        EXPECT_EQ(g.GetText(City, 1), "中央区");
        EXPECT_EQ(g.GetText(PointNo, 1), c.point) << c.kind;
    }
    // Price has no codes behind it, so preparing the list there must hide it.
    d->PrepareList(Price, 1);
    EXPECT_TRUE(d->List1->isHidden());
}

TEST_F(SI_03_sanTest, EnterLooksUpTypedCodesAndMovesTheCursor) {
    makeMasters();
    auto d = open();
    GridModel &g = *d->grid();
    g.SetText(Kind, 2, "公示地");
    g.SetActiveCell(PrefNo, 2);
    // Prepared before the code is typed, in the order in which a user reaches a cell and then
    // types.
    d->PrepareList(PrefNo, 2);
    g.SetText(PrefNo, 2, "13");
    d->GridEnter();
    EXPECT_EQ(g.GetText(Pref, 2), "東京都");
    EXPECT_EQ(g.ActiveCol(), CityNo);
    EXPECT_FALSE(d->List1->isHidden()); // the municipalities of 13 are offered

    g.SetText(CityNo, 2, "101");
    d->GridEnter();
    EXPECT_EQ(g.GetText(City, 2), "千代田区");
    EXPECT_EQ(g.GetText(PointNo, 2), "千代田");
    // The cursor passes over the name column: from CityNo it goes to PointNo, as it went from
    // PrefNo to CityNo.
    EXPECT_EQ(g.ActiveCol(), PointNo);
    EXPECT_TRUE(d->List1->isHidden());

    // A code the master lacks empties the name and the point-name part.
    g.SetActiveCell(CityNo, 2);
    d->PrepareList(CityNo, 2);
    g.SetText(CityNo, 2, "999");
    d->GridEnter();
    EXPECT_EQ(g.GetText(City, 2), "");
    EXPECT_EQ(g.GetText(PointNo, 2), "");

    // Enter on Rank wraps to Kind of the next row, so row 3 leads to row 4. On the last row,
    // kRows, it returns to Kind of the same row.
    struct Move {
        int col, row, toCol, toRow;
    } moves[] = {{Kind, 3, PrefNo, 3},
                 {PointNo, 3, PointNo1, 3},
                 {Price, 3, Rank, 3},
                 {Rank, 3, Kind, 4},
                 {Rank, kRows, Kind, kRows}};
    for (const Move &m : moves) {
        g.SetActiveCell(m.col, m.row);
        d->GridEnter();
        EXPECT_EQ(g.ActiveCol(), m.toCol) << m.col << "," << m.row;
        EXPECT_EQ(g.ActiveRow(), m.toRow) << m.col << "," << m.row;
    }
}

TEST_F(SI_03_sanTest, WithoutMastersNoListIsShownAndCodesStayUnlookedUp) {
    auto d = open();
    GridModel &g = *d->grid();
    g.SetActiveCell(PrefNo, 1);
    d->PrepareList(PrefNo, 1);
    EXPECT_TRUE(d->List1->isHidden());
    g.SetText(PrefNo, 1, "13");
    // With no master at all a name typed by hand survives Enter, whereas a master that lacks the
    // code empties it.
    g.SetText(Pref, 1, "手入力");
    d->GridEnter();
    EXPECT_EQ(g.GetText(Pref, 1), "手入力");
    // The name is built even though no such file was created.
    EXPECT_TRUE(d->mst_name(105, 1).endsWith("sicd_313.MDB", Qt::CaseInsensitive)) << d->mst_name(105, 1).toStdString();
    EXPECT_EQ(d->mst_name(110, 1), "");
}

TEST_F(SI_03_sanTest, OpensCentredOnTheScreenAndTheGridTakesNumbersWithoutInputMethod) {
    SI_03_san dialog;
    QRect shown;
    bool inputMethod = true, active = false;
    // Disp blocks while the dialog is modal, so the checks are queued first and run inside its
    // event loop. The click on Command1 ends that loop; without it Disp would not return.
    QTimer::singleShot(0, &dialog, [&] {
        active = QApplication::activeModalWidget() == &dialog;
        shown = dialog.frameGeometry();
        inputMethod = test::InputMethodOnEntering(dialog.vaSpread1);
        dialog.grid()->SetActiveCell(Price, 2); // a move to another cell keeps it off
        // Combined with the first reading, so an input method seen at either moment fails the
        // test.
        inputMethod = inputMethod || dialog.vaSpread1->testAttribute(Qt::WA_InputMethodEnabled);
        dialog.Command1->click();
    });
    dialog.Disp(7, "東町", "A", 1, 0);
    EXPECT_TRUE(active) << "modal";
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Two pixels of tolerance absorb rounding of the centres.
    EXPECT_LE(std::abs(shown.center().x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(shown.center().y() - screen.center().y()), 2);
    EXPECT_FALSE(inputMethod);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(SI_03_sanTest, RowTitlesOfEraYearEleven) {
    // Set before opening. In year 11 the first rows carry names while row 5 keeps its number; the
    // dialog opened under year 12 numbers row 1 as well.
    titleInfo().gdPriceYear = 11;
    auto d = open();
    const GridModel &g = *d->grid();
    EXPECT_EQ(g.RowHeaderText(1), "隣接1");
    EXPECT_EQ(g.RowHeaderText(4), "公基");
    EXPECT_EQ(g.RowHeaderText(5), "5");
    titleInfo().gdPriceYear = 12;
    auto plain = open();
    EXPECT_EQ(plain->grid()->RowHeaderText(1), "1");
}

} // namespace si_03_san_test
} // namespace doza

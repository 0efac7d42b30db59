#include "app/ui/SI_00.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "grid/ui/SpreadWidget.h"
#include "shell/LotCallUp.h"
#include "storage/LotTreeDbs.h"
#include "storage/PriceSummaryDb.h"
#include "platform/msgbox/MsgBox.h"
#include "support/NoiseFile.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// A screen that takes lots from the list, named as the screen it stands for.
class Screen : public QWidget, public LotCallUpTarget {
public:
    explicit Screen(const QString &name) { setObjectName(name); }
    // Counts separately from LoadCalledLot, so a test can tell a lot that was only handed over
    // from one that was also loaded.
    void SetCalledLot(const QString &lotNo, double lotNo1, double lotNo2) override {
        lot = lotNo;
        no1 = lotNo1;
        no2 = lotNo2;
        ++set;
    }
    void LoadCalledLot() override { ++loaded; }
    QString lot;
    // Starts at -1 because 0 is a valid lot number; a 0 found later was really handed over.
    double no1 = -1;
    double no2 = -1;
    int set = 0;
    int loaded = 0;
};

class SI_00Test : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetTitleInfo();
        // These paths and the file number must agree with the files makeTree creates, or the list
        // finds no lots.
        folders().gszDataPath = path("DATA");
        workFile().glFileNo = 2;
        workFile().gszWorkPath = path("DATA/0002");
        QDir().mkpath(path("DATA/0002"));
        titleInfo().gdShikuNo = 101;
        titleInfo().gszCityName = U("千代田区");
        RegisterSI_00();
    }
    void TearDown() override {
        // The caller is a local object of the test body and is already destroyed here, so the
        // pointer is cleared before the forms are unloaded.
        goDialogCaller() = nullptr;
        UnloadAllForms();
        RegisterFormFactory(QStringLiteral("SI_00"), {});
        ResetTitleInfo();
        TestEnv::TearDown();
    }
    // Lots of the tree: number, number 1, parent flag, position, parent's number (empty: none).
    void makeTree() {
        const QString p = path("DATA/0002/SI_04.MDB");
        Database db;
        CreateDb_SI_04(2, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        struct Lot {
            const char *no;
            double no1;
            double parent;
            double position;
            // The position decides the order, not the row order here: B has 1 and comes before A
            // with 2. The child of D has 0, which counts as not placed.
            const char *parentNo;
        } lots[] = {{"A", 0, 1, 2, ""}, {"A", 1, 0, 3, "A"}, {"A", 2, 0, 4, "A"}, {"B", 5, 1, 1, ""},
                    {"C", 0, 1, 5, ""}, {"D", 0, 1, 6, ""},  {"D", 1, 0, 0, "D"}};
        for (const Lot &l : lots)
            db.Execute(U("INSERT INTO 主テーブル (親, 位置, 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, "
                         "標準宅地番号２, 親市区町村№, 親市区町村, 親標準宅地番号, 親標準宅地番号１, 親標準宅地番号２) "
                         "VALUES (?, ?, 101, '千代田区', ?, ?, 0, ?, ?, ?, 0, 0)"),
                       {l.parent, l.position, U(l.no), l.no1, *l.parentNo ? 101.0 : 0.0,
                        *l.parentNo ? U("千代田区") : QString(), U(l.parentNo)});
        DB_Close(db);
        const QString s = path("DATA/0002/SI_00.MDB");
        CreateDb_SI_00(2, s, db);
        ASSERT_TRUE(DB_Open(db, s));
        // Only lot B 5 gets a price row. Columns not named here stay null, which lets a test tell
        // a null price (shown as 0) from a missing row (shown empty).
        db.Execute(U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, "
                     "比準価格, 標準価格, 総額) VALUES (101, '千代田区', 'B', 5, 0, 1200000, 1150000, 55000000)"));
        DB_Close(db);
    }
    static SI_00 *newList() { return qobject_cast<SI_00 *>(NewFormInstance(QStringLiteral("SI_00"))); }
    static QStringList column(GridModel &g, int col) {
        // Data rows count from 1; row 0 holds the headings.
        QStringList out;
        for (int r = 1; r <= g.MaxRows(); ++r)
            out << g.GetText(col, r);
        return out;
    }
};

TEST_F(SI_00Test, AWorkFileWithoutTheLotSettingShowsAnEmptyList) {
    // No lot file has been made in the folder, so loading must give no rows but still set up the
    // eleven headed columns.
    SI_00 *list = newList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), U("呼出"));
    list->SI_00_load();
    EXPECT_EQ(list->grid().MaxRows(), 0);
    EXPECT_EQ(list->grid().MaxCols(), 11);
    EXPECT_EQ(list->grid().GetText(7, 0), U("規準価格"));
    EXPECT_EQ(list->grid().GetText(11, 0), U("鑑定評価額"));
}

// A lot file that the opener cannot read is told, not shown as a work file without lots.
TEST_F(SI_00Test, ADamagedLotFileIsToldAndListsNothing) {
    makeTree();
    // The noise stays in place between passes: first only the price summary is damaged, then the
    // lot tree as well. Each pass expects the error box and an empty list.
    for (const char *file : {"DATA/0002/SI_00.MDB", "DATA/0002/SI_04.MDB"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(test::WriteNoiseFile(path(file)));
        SI_00 *list = newList();
        MsgBoxResponder box;
        box.answer(vbOK, U("ｴﾗｰ番号"));
        list->SI_00_load();
        EXPECT_TRUE(box.allAnswered());
        EXPECT_EQ(list->grid().MaxRows(), 0);
        UnloadAllForms();
    }
}

TEST_F(SI_00Test, WithoutACallerEveryParentIsListedWithItsPrices) {
    makeTree();
    SI_00 *list = newList();
    list->SI_00_load();
    GridModel &g = list->grid();
    // Sorted by position: B 1, A 2, C 5, D 6. The three child lots are left out.
    EXPECT_EQ(column(g, 1), QStringList({U("B"), U("A"), U("C"), U("D")}));
    EXPECT_EQ(column(g, 2), QStringList({U("5"), QString(), QString(), QString()})); // 0 shows empty
    EXPECT_EQ(g.DisplayText(4, 1), U("1,200,000"));
    EXPECT_EQ(g.GetText(5, 1).toDouble(), 0); // null price read as 0
    EXPECT_EQ(g.DisplayText(11, 1), U("55,000,000"));
    EXPECT_EQ(g.DisplayText(9, 1), U("1,150,000"));
    EXPECT_TRUE(g.GetText(4, 2).isEmpty()); // no summary row: empty prices
}

TEST_F(SI_00Test, ADifferenceScreenSeesPlacedParentsAndGetsThePickedLot) {
    makeTree();
    Screen screen(QStringLiteral("SI_11"));
    // Being called from SI_11 narrows the list to parents with a placed child. B and C have no
    // children, and D's only child has position 0, so A alone remains.
    goDialogCaller() = &screen;
    SI_00 *list = newList();
    // The -1 would survive if the queued step never ran, so the later check for 1 also proves that
    // the dialog came up.
    int rowsShown = -1;
    bool openAfterHeading = false;
    bool accepted = false;
    QObject::connect(list, &QDialog::accepted, [&] { accepted = true; });
    QTimer::singleShot(0, list, [&] {
        rowsShown = list->grid().MaxRows();
        list->CallUp(0); // the heading row does nothing
        openAfterHeading = list->isVisible();
        // Return on the grid must pick the active row and accept the dialog, which lets Disp come
        // back.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(list->vaSpread1, &enter); // the active row: the first lot
    });
    list->Disp();
    EXPECT_EQ(rowsShown, 1); // only A: D's child is not placed, A's two children count once
    EXPECT_TRUE(openAfterHeading);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(screen.lot, U("A"));
    EXPECT_EQ(screen.no1, 0);
    EXPECT_EQ(screen.no2, 0);
    // SI_11 is told to load the lot at once; the next test shows that SI_05 gets the key alone.
    EXPECT_EQ(screen.loaded, 1);
}

TEST_F(SI_00Test, OtherScreensGetTheKeyButNoLoad) {
    makeTree();
    Screen screen(QStringLiteral("SI_05"));
    goDialogCaller() = &screen;
    SI_00 *list = newList();
    list->SI_00_load();
    // For SI_05 the tree is not narrowed: all four parents are listed, even those without
    // children.
    ASSERT_EQ(list->grid().MaxRows(), 4);
    list->CallUp(1);
    EXPECT_EQ(screen.lot, U("B"));
    EXPECT_EQ(screen.no1, 5);
    EXPECT_EQ(screen.loaded, 0);
    // Argument 0 selects a master file, whose name ends in 002 while work file 2 is open; argument
    // 1 clears it again.
    list->mst_name(0);
    EXPECT_TRUE(list->masterFile().endsWith(U("simt_002.MDB"), Qt::CaseInsensitive));
    list->mst_name(1);
    EXPECT_TRUE(list->masterFile().isEmpty());
}

} // namespace

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "cases/CaseCardStore.h"
#include "cases/CaseMasterCommon.h"
#include "cases/IndirectCard.h"
#include "cases/calc/JitenPeriod.h"
#include "cases/calc/ui/SI_JITEN.h"
#include "cases/indirect/ui/SI_S02.h"
#include "cases/transaction/CardFormFixture.h"
#include "cases/ui/CardFormBinder.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "settings/ui/frmListBox.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/MasterDbs.h"
#include "support/InputPlaces.h"
#include "support/ListCover.h"
#include "support/WhenShown.h"
#include "support/WidgetKeys.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace si_s02_test {

const CaseKey kA{QStringLiteral("中央"), 3};

class SI_S02Test : public test::CardFormFixture {
protected:
    void SetUp() override {
        CardFormFixture::SetUp();
        ResetCardSessions();
        ResetCaseMasterContext();
        path = indirectCardSession().OwnPath();
        RegisterSI_S02();
        RegisterFormFactory(QStringLiteral("SI_MENU1"), [this] {
            ++menuShown;
            return new QWidget;
        });
        // The screens this one opens by name exist as stand-ins that record their openings.
        SetScreenCheck([](const QString &name) {
            return QStringList{U("SI_06"), U("SI_07"), U("KAN_MAP"), U("SI_MENU1")}.contains(name);
        });
        SetScreenOpener([this](const ScreenOpenRequest &r) {
            opened << r.screen;
            return true;
        });
    }
    void TearDown() override {
        SetScreenOpener({});
        SetScreenCheck({});
        ResetCaseMasterContext();
        CardFormFixture::TearDown();
    }

    SI_S02 *openFromMenu() {
        const MenuCommand *row = FindMenuButton(7);
        ResetMenuKey(*row);
        auto *f = new SI_S02;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Disp(MenuOpenRequest(*row).args);
        return f;
    }
    // As the income-approach screen opens its adopted case.
    SI_S02 *openFromIncomeApproach(const CaseKey &key) {
        ScreenKeys(QStringLiteral("SI_S02")) = {{U("管理１"), key.kanri1}, {U("管理２"), key.kanri2}};
        menuContext().giReturnScreen = 14;
        menuContext().giMenuScreenNo = 7;
        auto *f = new SI_S02;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Disp({U("SI_06")});
        return f;
    }
    void store(const CaseKey &key) {
        if (!QFile::exists(path)) {
            QDir().mkpath(QFileInfo(path).path());
            Database db;
            Create_ShuekiDB(QStringLiteral("SI_S02"), path, db);
        }
        CardBuffer card;
        ClearIndirectCard(card);
        card.setText("ImT_S02_1", 6, U("中央一丁目"));
        card.setCell("vaSpread_S02_4", 2, 1, U("一括"));
        card.setCell("vaSpread_S02_4", 5, 1, U("100"));
        card.setCell("vaSpread_S02_8", 1, 1, U("街路"));
        card.setCell("vaSpread_S02_8", 5, 1, U("2"));
        card.setCode(1, 1, 2018);
        ASSERT_EQ(SaveCaseCard(path, IndirectCardKind(), key, card), CaseSaveResult::Saved);
    }
    long rows(const char *table, const CaseKey &key) {
        long n = 0;
        WithOpenDatabase(path, [&](Database &db) {
            n = long(
                Nz_Num(db.OpenRecordset(U("SELECT COUNT(*) FROM ") + U(table) + U(" WHERE 管理１ = ? AND 管理２ = ?"),
                                        RecordsetType::Snapshot, {key.kanri1, key.kanri2})
                           .Value(0)));
        });
        return n;
    }
    static QLineEdit *in(SI_S02 *f, const char *array, int index) { return f->binder().input({U(array), index}); }
    static void type(QLineEdit *e, const QString &text) {
        ASSERT_NE(e, nullptr);
        test::TypeInto(e, text);
    }

    // The key typed as the user does, Enter in its number loading the case.
    static void typeKeyAndEnter(SI_S02 *f, const CaseKey &key) {
        type(in(f, "ImT_S02_1", 0), key.kanri1);
        type(in(f, "ImN_S02_1", 0), QString::number(key.kanri2));
        in(f, "ImN_S02_1", 0)->setFocus();
        test::PressEnter(in(f, "ImN_S02_1", 0));
    }

    QString path;
    QStringList opened;
    int menuShown = 0;
};

TEST_F(SI_S02Test, TheMenuOpensAnEmptyCardAndTheDrawingToolFollowsTheKey) {
    SI_S02 *f = openFromMenu();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(f->windowTitle().startsWith(U("収益事例マスタ（間接法） [")));
    EXPECT_TRUE(in(f, "ImT_S02_1", 0)->text().isEmpty());
    auto *measured = qobject_cast<QRadioButton *>(f->binder().widget({U("SSOption_S02_3"), 1}));
    ASSERT_NE(measured, nullptr);
    EXPECT_TRUE(measured->isChecked());                   // 規模区分 実測
    EXPECT_EQ(in(f, "ImN_S02_8", 3)->text(), U("100.0")); // 事情補正
    EXPECT_EQ(in(f, "ImN_S02_8", 5)->text(), U("100.0")); // 時点修正
    EXPECT_EQ(f->currentSection(), 0);
    EXPECT_EQ(f->MenuButton.size(), 8u);
    EXPECT_EQ(f->MenuButton[1]->text(), U("街路･交通･環境"));
    EXPECT_TRUE(f->PanLeft->isHidden());
    QAction *drawing = f->tool(U("ID_図面設定"));
    ASSERT_NE(drawing, nullptr);
    EXPECT_FALSE(drawing->isEnabled());

    type(in(f, "ImN_S02_1", 0), U("5")); // 管理２ before 管理１
    EXPECT_FALSE(drawing->isEnabled());
    type(in(f, "ImT_S02_1", 0), U("中央"));
    EXPECT_FALSE(drawing->isEnabled());
    type(in(f, "ImN_S02_1", 0), U("6"));
    EXPECT_TRUE(drawing->isEnabled());

    // 事情の有無 "無" from its list: the rate goes to 0 and 事情補正 shows 100.
    type(in(f, "ImN_S02_1", 14), U("5"));
    EXPECT_EQ(in(f, "ImN_S02_8", 3)->text(), U("105.0"));
    f->listOwner().tab = 1;
    f->listOwner().index[1] = 17;
    Q_EMIT f->listBox()->ListEnter(U("無        2"));
    EXPECT_EQ(in(f, "ImT_S02_1", 17)->text(), U("無"));
    EXPECT_EQ(f->card().number("ImN_S02_1", 14), 0);
    EXPECT_EQ(in(f, "ImN_S02_8", 3)->text(), U("100.0"));

    {
        // The key was typed but never taken up: closing says nothing was saved.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("管理番号が確定していないため、保存されていません。"));
        f->close();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(menuShown, 1);
    EXPECT_TRUE(QFile::exists(path));
}

// 土地の種別's caption panel is its input's caption, beside it, and stands nowhere else.
TEST_F(SI_S02Test, TheLandTypeCaptionPanelIsItsInputsCaption) {
    SI_S02 *f = openFromMenu();
    f->resize(1280, 900);
    f->show();
    QLabel *caption = f->binder().caption({U("ImT_S02_1"), 10});
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(f->binder().widget({U("MsgPanel_S02_1"), 6}), caption);
    EXPECT_EQ(caption->text(), U("土地の種別"));
    EXPECT_EQ(test::OffTheRowOf(f, {caption, in(f, "ImT_S02_1", 10)}), "");
    int shown = 0;
    for (QLabel *l : f->findChildren<QLabel *>())
        shown += l->isVisible() && l->text() == U("土地の種別");
    EXPECT_EQ(shown, 1);
    f->close();
}

// A box that names only its unit stands beside the input it belongs to and says so in its tooltip: the year
// of 価格年, the numbers after 「－」, the dates of 調査年月日, 建築時期 and 収益に対する期間.
TEST_F(SI_S02Test, UnitBoxesStandWithTheirInputs) {
    SI_S02 *f = openFromMenu();
    f->resize(1280, 900);
    f->show();
    const char *T1 = "ImT_S02_1";
    const char *N1 = "ImN_S02_1";
    const std::vector<std::vector<QWidget *>> rows = {
        {in(f, T1, 0), in(f, N1, 0)},
        {in(f, T1, 1), in(f, N1, 1)},
        {in(f, N1, 3), in(f, N1, 4)},
        {in(f, T1, 5), in(f, N1, 5), in(f, N1, 6), in(f, N1, 7)},
        {in(f, T1, 11), in(f, N1, 8), in(f, N1, 9)},
        {in(f, N1, 17), in(f, N1, 18)},
        {in(f, "ImT_S02_4", 1), in(f, "ImN_S02_4", 13), in(f, "ImN_S02_4", 14), in(f, "ImN_S02_4", 15)},
        {in(f, "ImT_S02_4", 2), in(f, "ImN_S02_4", 16), in(f, "ImN_S02_4", 17), in(f, "ImN_S02_4", 18)},
    };
    for (const auto &row : rows)
        EXPECT_EQ(test::OffTheRowOf(f, row), "") << row.front()->objectName().toStdString();
    EXPECT_EQ(in(f, N1, 1)->toolTip(), U("価格年 年"));
    EXPECT_EQ(in(f, N1, 5)->toolTip(), U("調査年月日 年"));
    EXPECT_EQ(in(f, N1, 8)->toolTip(), U("建築時期 年"));
    EXPECT_EQ(in(f, "ImN_S02_4", 16)->toolTip(), U("期間 和暦 年"));
    f->close();
}

TEST_F(SI_S02Test, EnterInThePostcodeInputs) {
    SI_S02 *f = openFromMenu();
    f->show();
    QLineEdit *search = in(f, "ImT_S02_1", 28);
    search->setFocus();
    {
        MsgBoxResponder boxes; // no postcode master of the prefecture
        boxes.answer(vbOK, U("対象の郵便番号ファイルが見つかりません！"));
        test::PressEnter(search);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->focusWidget(), search);
    EXPECT_EQ(f->listOwner().index[1], 28);
    in(f, "ImT_S02_1", 29)->setFocus();
    test::PressEnter(in(f, "ImT_S02_1", 29));
    EXPECT_EQ(f->focusWidget(), in(f, "ImT_S02_1", 6));
    f->close();
}

TEST_F(SI_S02Test, FromTheIncomeApproachDeleteAndReturn) {
    store(kA);
    store({U("中央"), 4});
    SI_S02 *f = openFromIncomeApproach(kA);
    EXPECT_EQ(in(f, "ImT_S02_1", 6)->text(), U("中央一丁目"));
    EXPECT_EQ(f->incomeGrid()->GetText(2, 1), U("一括"));
    EXPECT_EQ(f->hoseiGrid()->GetText(1, 1), U("街路"));
    EXPECT_FALSE(f->tool(U("ID_図面設定"))->isEnabled()); // the form load disables it
    EXPECT_TRUE(ScreenKeys(QStringLiteral("SI_S02")).isEmpty());

    // The gross-income grid's row command through its button, on the active row.
    f->incomeGrid()->SetActiveCell(3, 1);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("1行目に行を挿入しても良いですか？"));
        f->findChild<QPushButton *>(U("CSCmdBtn_S02_4_0"))->click();
    }
    EXPECT_TRUE(f->incomeGrid()->GetText(2, 1).isEmpty());
    EXPECT_EQ(f->incomeGrid()->GetText(2, 2), U("一括"));

    for (const char *table : {"間接法１", "間接法補正", "間接法２", "間接法３"})
        ASSERT_GT(rows(table, kA), 0) << table;
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("この事例を削除しても良いですか？"));
        f->tool(U("ID_ﾃﾞｰﾀ削除"))->trigger();
    }
    for (const char *table : {"間接法１", "間接法補正", "間接法２", "間接法３"}) {
        EXPECT_EQ(rows(table, kA), 0) << table;
        EXPECT_GT(rows(table, {U("中央"), 4}), 0) << table; // the other case stays
    }
    EXPECT_TRUE(in(f, "ImT_S02_1", 0)->text().isEmpty());
    {
        MsgBoxResponder none; // an empty key asks nothing
        f->tool(U("ID_ﾃﾞｰﾀ削除"))->trigger();
    }
    f->close();
    EXPECT_EQ(opened, QStringList{U("SI_06")});
    EXPECT_TRUE(indirectCardSession().current.IsEmpty());
    EXPECT_TRUE(ScreenKeys(QStringLiteral("SI_S02")).isEmpty());
    EXPECT_EQ(rows("間接法１", kA), 0); // closing saved nothing under an empty key
}

// 基準階 of the gross-income grid is a tick box of each let floor: a stored 1 comes back ticked, the other rows
// (stored 0) as empty boxes, not as a typed 「0」; a tick the user gives is stored as 1.
TEST_F(SI_S02Test, TheStandardFloorIsATickOfEachLetFloor) {
    store(kA); // no floor ticked
    {
        CardBuffer card;
        WithOpenDatabase(path, [&](Database &db) { ReadCaseCard(db, IndirectCardKind(), kA, card); });
        card.setCell("vaSpread_S02_4", 1, 2, U("1"));
        ASSERT_EQ(SaveCaseCard(path, IndirectCardKind(), kA, card), CaseSaveResult::Saved);
    }
    SI_S02 *f = openFromIncomeApproach(kA);
    GridModel *grid = f->incomeGrid();
    for (int row = 1; row <= 7; ++row) {
        EXPECT_EQ(grid->CellType(1, row), int(kCellTypeCheckBox)) << row;
        EXPECT_TRUE(grid->DisplayText(1, row).isEmpty()) << row;
        EXPECT_EQ(grid->data(grid->index(row - 1, 0), Qt::CheckStateRole).toInt(),
                  int(row == 2 ? Qt::Checked : Qt::Unchecked))
            << row;
    }
    ASSERT_TRUE(grid->setData(grid->index(3, 0), int(Qt::Checked), Qt::CheckStateRole));
    EXPECT_EQ(f->card().cell("vaSpread_S02_4", 1, 4), U("1"));
    f->close();
    CardBuffer stored;
    WithOpenDatabase(path, [&](Database &db) { ReadCaseCard(db, IndirectCardKind(), kA, stored); });
    EXPECT_EQ(stored.cell("vaSpread_S02_4", 1, 4), U("1"));
    EXPECT_EQ(stored.cell("vaSpread_S02_4", 1, 2), U("1"));
    EXPECT_EQ(stored.cell("vaSpread_S02_4", 1, 3), U("0"));
}

TEST_F(SI_S02Test, TheListFollowsTheFocusAndTheGrids) {
    SI_S02 *f = openFromMenu();
    frmListBox *list = f->listBox();
    ASSERT_NE(list, nullptr);
    auto focusIn = [](QWidget *w) {
        QFocusEvent event(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(w, &event);
    };
    // The same input again (through an input that keeps the list) leaves the list as it is.
    focusIn(in(f, "ImT_S02_2", 0));
    EXPECT_EQ(f->listOwner().index[2], 0);
    EXPECT_EQ(list->ListBackColor(), kChoiceListBackColor);
    list->AddItem(U("目印"));
    focusIn(in(f, "ImN_S02_5", 0));
    focusIn(in(f, "ImT_S02_2", 0));
    EXPECT_EQ(list->ListItem(list->ListCount() - 1), U("目印"));
    focusIn(in(f, "ImT_S02_2", 1)); // another input refills
    EXPECT_EQ(f->listOwner().index[2], 1);
    EXPECT_EQ(list->ListBackColor(), kCodeListBackColor);
    EXPECT_NE(list->ListItem(list->ListCount() - 1), U("目印"));
    focusIn(in(f, "ImN_S02_2", 0)); // a number input of the section only hides it
    EXPECT_EQ(f->listOwner().index[2], -1);
    EXPECT_FALSE(list->isVisible());

    // 区分 of the gross-income grid: four fixed rows; the choice goes into the cell and on to 下階.
    f->incomeGrid()->SetActiveCell(2, 3);
    EXPECT_EQ(f->listOwner().index[4], 102);
    ASSERT_EQ(list->ListCount(), 4);
    EXPECT_EQ(list->ListItem(3), U("駐車"));
    Q_EMIT list->ListEnter(U("駐車"));
    EXPECT_EQ(f->incomeGrid()->GetText(2, 3), U("駐車"));
    EXPECT_EQ(f->incomeGrid()->ActiveCol(), 3);
    EXPECT_EQ(f->incomeGrid()->ActiveRow(), 3);

    // 条件 of the correction grid: the six conditions; a new one empties the row.
    f->hoseiGrid()->SetText(5, 2, U("3"));
    f->hoseiGrid()->SetActiveCell(1, 2);
    EXPECT_EQ(f->listOwner().index[8], 101);
    ASSERT_EQ(list->ListCount(), 6);
    Q_EMIT list->ListEnter(U("画地"));
    EXPECT_EQ(f->hoseiGrid()->GetText(1, 2), U("画地"));
    EXPECT_TRUE(f->hoseiGrid()->GetText(5, 2).isEmpty());
    // The choices are data entered on a card without a key: closing says they are not saved.
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("管理番号が入力されていないため、保存されていません。"));
    f->close();
    EXPECT_TRUE(boxes.allAnswered());
}

// The grids' lists come at the size the card asks for through the list's own sizing (区分 900 × 600 twips,
// 条件 2000 × 1000, 内容 3000 × 2500), widened only for their title or rows, at the cell entered and not over it.
TEST_F(SI_S02Test, GridListsComeAtTheirSizeBesideTheCell) {
    folders().gszUnifiedCodePath = TestEnv::path("CODE");
    QDir().mkpath(folders().gszUnifiedCodePath);
    {
        const QString contents = TestEnv::path("CODE/CODE_026_010101.MDB");
        Database db;
        Create_CodeDB(1, 0, contents, db);
        ASSERT_TRUE(DB_Open(db, contents));
        db.Execute(U("INSERT INTO コード表 (行番号, コード, 内容) VALUES (1, 1, '普通'), (2, 2, 'やや劣る')"));
        DB_Close(db);
    }
    SI_S02 *f = openFromMenu();
    f->resize(1280, 900);
    f->show();
    QCoreApplication::processEvents();
    f->card().setCell("vaSpread_S02_8", 1, 2, U("街路"));
    const struct {
        int section;
        bool income;
        int col;
        int width, height; // twips
    } cases[] = {{3, true, 2, 1900, 2500}, {7, false, 1, 1900, 3200}, {7, false, 2, 2700, 4200}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.income ? "income" : "correction") << " column " << c.col);
        f->SelectSection(c.section);
        QCoreApplication::processEvents();
        GridModel *grid = c.income ? f->incomeGrid() : f->hoseiGrid();
        grid->SetActiveCell(3, 1);
        grid->SetActiveCell(c.col, 2);
        QCoreApplication::processEvents();
        frmListBox *list = f->listBox();
        ASSERT_TRUE(list->isVisible());
        auto *view = f->findChild<QAbstractItemView *>(U(c.income ? "vaSpread_S02_4" : "vaSpread_S02_8"));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(list->AskedHeight(), c.height);
        EXPECT_LE(list->height(), TwipsToPixels(c.height));
        test::ExpectListBeside(list, test::CellOnScreen(view, c.col, 2), std::max(TwipsToPixels(c.width), list->WidthForContents()));
    }
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("管理番号が入力されていないため、保存されていません。"));
    f->close();
}

// A load that clears the card (a found case, いいえ) and the clear command put both grids' active cell back to
// their corner; はい keeps the card and the grids as they are.
TEST_F(SI_S02Test, AClearTakesTheGridsBackToTheirCorner) {
    store(kA);
    SI_S02 *f = openFromMenu();
    f->show();
    const auto moveAway = [&] {
        f->incomeGrid()->SetActiveCell(5, 4);
        f->hoseiGrid()->SetActiveCell(3, 9);
    };
    const auto atCorner = [&] {
        return f->incomeGrid()->ActiveCol() == 0 && f->incomeGrid()->ActiveRow() == 0 &&
               f->hoseiGrid()->ActiveCol() == 0 && f->hoseiGrid()->ActiveRow() == 0;
    };
    EXPECT_TRUE(atCorner()); // the card is cleared as the screen opens
    moveAway();
    type(in(f, "ImT_S02_1", 0), kA.kanri1);
    type(in(f, "ImN_S02_1", 0), U("3"));
    test::PressEnter(in(f, "ImN_S02_1", 0));
    ASSERT_EQ(in(f, "ImT_S02_1", 6)->text(), U("中央一丁目"));
    EXPECT_TRUE(atCorner());

    for (int answer : {int(vbNo), int(vbYes)}) {
        moveAway();
        MsgBoxResponder boxes;
        boxes.answer(answer, U("のデータは存在しません！"));
        type(in(f, "ImN_S02_1", 0), QString::number(10 + answer));
        test::PressEnter(in(f, "ImN_S02_1", 0));
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(atCorner(), answer == vbNo) << answer;
    }

    moveAway();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("画面をクリアしても良いですか？"));
        f->tool(U("ID_クリア"))->trigger();
    }
    EXPECT_TRUE(atCorner());
    f->close();
}

TEST_F(SI_S02Test, EnterInTheKeyNumberLoadsTheCase) {
    store(kA);
    SI_S02 *f = openFromMenu();
    f->show();
    typeKeyAndEnter(f, kA);
    EXPECT_EQ(in(f, "ImT_S02_1", 6)->text(), U("中央一丁目"));
    EXPECT_EQ(f->focusWidget(), in(f, "ImT_S02_1", 1));
    EXPECT_TRUE(f->findChild<QLabel *>(U("ImText2_0"))->text().startsWith(U("中央－3  ( ")));

    // A key without a case: Yes and No only; No clears the card under the new key.
    type(in(f, "ImN_S02_1", 0), U("9"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("のデータは存在しません！"));
        in(f, "ImN_S02_1", 0)->setFocus();
        test::PressEnter(in(f, "ImN_S02_1", 0));
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].buttons & 7, int(vbYesNo));
    }
    EXPECT_TRUE(in(f, "ImT_S02_1", 6)->text().isEmpty());
    // The title above the sections shows the same key on two lines, and follows each change of 事例番号.
    auto *title = f->findChild<QLabel *>(U("LabelTop"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), U("中央－9\n  ( － )"));
    type(in(f, "ImT_S02_1", 2), U("Ｋ"));
    type(in(f, "ImN_S02_1", 4), U("5"));
    EXPECT_EQ(title->text(), U("中央－9\n  ( Ｋ－5 )"));
    EXPECT_EQ(f->findChild<QLabel *>(U("ImText2_0"))->text(), U("中央－9  ( Ｋ－5 )"));
    f->close();
}

// 比準計算 saves the card, hands the comparison screen the card and its key, and shows the case again as that
// screen left it in the file, at section 7.
TEST_F(SI_S02Test, ComparisonCalculationSavesAndReloadsTheCase) {
    store(kA);
    SetScreenCheck([](const QString &name) { return name == u"SI_HYOJUN"; });
    QVariantList args;
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        opened << r.screen;
        args = r.args;
        EXPECT_TRUE(r.modal);
        WithOpenDatabase(path, [&](Database &db) {
            db.Execute(U("UPDATE 間接法２ SET 値 = 120 WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = 8 AND 値番号 = 5"),
                       {kA.kanri1, kA.kanri2});
        });
        return true;
    });
    SI_S02 *f = openFromMenu();
    f->show();
    typeKeyAndEnter(f, kA);
    type(in(f, "ImT_S02_1", 7), U("１－２－３"));
    in(f, "ImT_S02_1", 9)->setFocus();
    qobject_cast<QPushButton *>(f->binder().widget({U("SSCmdHjn_S02_8"), 0}))->click();
    ASSERT_EQ(opened, QStringList{U("SI_HYOJUN")});
    ASSERT_EQ(args.size(), 3);
    EXPECT_EQ(args[0].value<QObject *>(), f);
    EXPECT_EQ(args[1].toString(), kA.kanri1);
    EXPECT_EQ(args[2].toDouble(), kA.kanri2);
    EXPECT_EQ(f->card().number("ImN_S02_8", 5), 120); // reloaded from the file
    EXPECT_EQ(f->card().text("ImT_S02_1", 7), U("１－２－３")); // saved on the way
    EXPECT_EQ(indirectCardSession().cardState, 0);
    EXPECT_EQ(f->currentSection(), 7);
    f->close();
}

// ★ opens the time-correction table for the income period: キャンセル leaves both rates; the table's rates come
// back into 月率変動率 and 時点修正 and the card recomputes.
TEST_F(SI_S02Test, TimeCorrectionTableOfTheIncomePeriod) {
    SI_S02 *f = openFromMenu();
    CardBuffer &c = f->card();
    c.setNumber("ImN_S02_8", 4, 0.3);
    c.setCode(1, 4, 2018);
    c.setCode(2, 4, 2018);
    for (auto [i, v] : {std::pair{13, 6}, {14, 5}, {15, 20}, {16, 9}, {17, 1}, {18, 1}})
        c.setNumber("ImN_S02_4", i, v);
    c.setCell("vaSpread_S02_8", 1, 1, U("街路"));
    c.setCell("vaSpread_S02_8", 5, 1, U("2"));
    auto *star = qobject_cast<QPushButton *>(f->binder().widget({U("CSCmd_S02_8"), 0}));
    ASSERT_NE(star, nullptr);
    test::whenShown<SI_JITEN>([](SI_JITEN *d) { d->CSCmdBtn1[1]->click(); });
    star->click();
    EXPECT_EQ(gszCallerName(), U("SI_S02_8"));
    EXPECT_EQ(timeCorrectionPeriod().gdJitenFromYear, 2024);
    EXPECT_EQ(timeCorrectionPeriod().gdJitenToDay, 1);
    EXPECT_EQ(c.number("ImN_S02_8", 4), 0.3);
    EXPECT_EQ(c.number("ImN_S02_8", 5), 100);
    c.setNumber("ImN_S02_8", 7, 99);

    QString shown;
    test::whenShown<SI_JITEN>([&](SI_JITEN *d) {
        shown = d->ImNumber1[8]->text();
        d->CSCmdBtn1[0]->click();
    });
    star->click();
    EXPECT_EQ(shown, U("109.3"));
    EXPECT_EQ(c.number("ImN_S02_8", 4), 0.3);
    EXPECT_EQ(c.number("ImN_S02_8", 5), 109.3);
    EXPECT_EQ(c.number("ImN_S02_8", 7), 2);
    f->close();
}

// The section panels carry their titles; the section buttons their shorter, wrapping captions.
TEST_F(SI_S02Test, SectionTitlesAndButtonCaptions) {
    SI_S02 *f = openFromMenu();
    const char *titles[] = {"所在及び地番",   "街路・交通・環境", "画地・行政・備考",       "総収益算出内訳",
                            "基本利率・建物等帰属純収益", "総費用算出内訳", "土地に帰属する純収益", "補正の内容"};
    const char *buttons[] = {"所在及び地番",   "街路･交通･環境", "画地･行政･備考",
                             "総収益算出内訳", "基本利率・建物等　　　帰属純収益", "総費用算出内訳",
                             "土地に帰属する　　　純収益", "補正の内容"};
    ASSERT_EQ(f->sections().size(), 8u);
    for (int i = 0; i < 8; ++i) {
        const QLabel *title = f->sections()[size_t(i)]->findChild<QLabel *>();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), U(titles[i])) << i;
        EXPECT_EQ(f->MenuButton[size_t(i)]->text(), U(buttons[i])) << i;
    }
    f->close();
}

TEST_F(SI_S02Test, WithoutACallerTheReturnCodesDecide) {
    const struct {
        int returnScreen;
        int menuNo;
        QStringList opened;
        int menu;
    } cases[] = {{14, 7, {U("SI_06")}, 0}, {21, 104, {}, 0}, {0, 104, {U("SI_07")}, 0}, {0, 7, {}, 1}};
    for (const auto &c : cases) {
        opened.clear();
        menuShown = 0;
        menuContext().giReturnScreen = c.returnScreen;
        menuContext().giMenuScreenNo = c.menuNo;
        auto *f = new SI_S02;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Disp({});
        f->close();
        EXPECT_EQ(opened, c.opened) << c.returnScreen << " " << c.menuNo;
        EXPECT_EQ(menuShown, c.menu) << c.returnScreen << " " << c.menuNo;
    }
}

// The menu bar holds the screen's commands by menu, with the separators between their groups.
TEST_F(SI_S02Test, TheMenuBarGroupsItsCommands) {
    SI_S02 *f = openFromMenu();
    QMenuBar *bar = f->findChild<QMenuBar *>(QStringLiteral("MenuBar"));
    ASSERT_NE(bar, nullptr);
    QStringList menus;
    for (QAction *m : bar->actions()) {
        QStringList items;
        for (QAction *a : m->menu()->actions())
            items << (a->isSeparator() ? U("-") : a->text());
        menus << m->text() + U(": ") + items.join(U(", "));
    }
    EXPECT_EQ(menus.join(U("\n")).toStdString(), U("ﾌｧｲﾙ(&F): 前の事例, 次の事例, 保存, 印刷, -, ﾌｧｲﾙ復元, -, 戻る\n"
                                                   "編集(&E): クリア, ﾃﾞｰﾀ削除, 管理・事例番号置換\n"
                                                   "ツール(&T): データ授受...\n"
                                                   "鑑定評価システム: 鑑定評価システムのﾌｧｲﾙ復元...")
                                                     .toStdString());
    f->close();
}

// The grids' lists go with their cell as the card scrolls under them, whichever control has the focus: beside the
// cell where they came, shorter where the screen's foot would cut them there, never over the cell nor past the
// screen's edge, and closed once the cell is out of the card's view.
TEST_F(SI_S02Test, GridListsFollowTheirCellAsTheCardScrolls) {
    const struct {
        int section;
        bool income;
        int col;
        bool focusInGrid;
    } cases[] = {{3, true, 2, true}, {7, false, 1, true}, {7, false, 1, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.income ? "income" : "correction")
                                        << (c.focusInGrid ? ", the focus in the grid" : ", the focus elsewhere"));
        SI_S02 *f = openFromMenu();
        f->show();
        QCoreApplication::processEvents();
        auto *area = f->findChild<QScrollArea *>(U("SSScrollMain"));
        auto *view = f->findChild<QAbstractItemView *>(U(c.income ? "vaSpread_S02_4" : "vaSpread_S02_8"));
        ASSERT_TRUE(area && view);
        f->SelectSection(c.section);
        QCoreApplication::processEvents();
        if (c.focusInGrid)
            view->setFocus();
        GridModel *grid = c.income ? f->incomeGrid() : f->hoseiGrid();
        grid->SetActiveCell(3, 1);
        grid->SetActiveCell(c.col, 2);
        QCoreApplication::processEvents();
        frmListBox *list = f->listBox();
        ASSERT_TRUE(list->isVisible());
        const QRect screen = list->screen()->geometry();
        const auto cellNow = [&] { return test::CellOnScreen(view, c.col, 2); };
        const QPoint offset = test::ListPlaceOf(list).topLeft() - cellNow().topLeft();
        ASSERT_GT(offset.y(), 0) << "the list comes below its cell";
        // The card scrolled so that one wheel step more takes the list a few pixels past the screen's foot.
        QScrollBar *bar = area->verticalScrollBar();
        const int step = 3 * bar->singleStep();
        bar->setValue(bar->value() - (screen.bottom() - step + 3 - test::ListPlaceOf(list).bottom()));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        for (int n = 0;; ++n) {
            SCOPED_TRACE(testing::Message() << "wheel step " << n);
            const QRect cell = cellNow();
            if (!view->viewport()->visibleRegion().intersects(view->visualRect(view->model()->index(1, c.col - 1)))) {
                EXPECT_FALSE(list->isVisible()) << "the cell is out of view";
                break;
            }
            ASSERT_TRUE(list->isVisible());
            const QRect at = test::ListPlaceOf(list);
            test::ExpectListNextTo(list, cell);
            EXPECT_TRUE(screen.contains(at)) << "the list passes the screen's edge";
            if (n <= 1)
                EXPECT_EQ(at.topLeft() - cell.topLeft(), offset) << "the list left its place beside the cell";
            ASSERT_GT(bar->value(), 0);
            bar->setValue(bar->value() - step); // a wheel step up: the card goes down
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        }
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("管理番号が入力されていないため、保存されていません。"));
        f->close();
        QCoreApplication::processEvents();
    }
}

// An empty master's list after a short one (the key's list of one case) is as wide as its title and hint need:
// the hint is measured at the list's new height, not at the height the short list left its inside.
TEST_F(SI_S02Test, AnEmptyListAfterAShortOneIsNotScreenWide) {
    store(kA);
    SI_S02 *f = openFromMenu();
    f->show();
    QCoreApplication::processEvents();
    auto focusIn = [](QWidget *w) {
        w->setFocus();
        QFocusEvent event(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(w, &event);
        QCoreApplication::processEvents();
    };
    frmListBox *list = f->listBox();
    focusIn(in(f, "ImT_S02_1", 0));
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->ListCount(), 1);
    const int shortHeight = list->height();
    focusIn(in(f, "ImT_S02_1", 4));
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->ListCount(), 0);
    const QLabel *hint = list->lblEmptyHint();
    ASSERT_TRUE(hint->isVisible());
    EXPECT_LE(hint->heightForWidth(hint->width()), hint->height());
    EXPECT_LT(list->width(), list->screen()->geometry().width() / 2);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("管理番号が入力されていないため、保存されていません。"));
    f->close();
}

// A long case number in the title wraps beside the section buttons at 1024 wide: every caption stays whole.
TEST_F(SI_S02Test, ALongCaseNumberInTheTitleLeavesTheSectionButtonsWhole) {
    SI_S02 *f = openFromMenu();
    f->showNormal(); // the card opens maximised
    f->setGeometry(QRect(0, 0, 1024, 708));
    type(in(f, "ImT_S02_1", 0), U("Ｗ１３"));
    type(in(f, "ImN_S02_1", 0), U("1"));
    type(in(f, "ImT_S02_1", 2), U("KABCDEF"));
    type(in(f, "ImN_S02_1", 4), U("123456"));
    QCoreApplication::processEvents();
    auto *title = f->findChild<QLabel *>(U("LabelTop"));
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->text().contains(U("KABCDEF－123456")));
    for (QPushButton *b : f->MenuButton)
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    EXPECT_LE(title->heightForWidth(title->width()), title->height());
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("保存されていません。"));
    f->close();
}

} // namespace si_s02_test
} // namespace doza

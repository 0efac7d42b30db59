#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QToolBar>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/CodeMasterEditor.h"
#include "settings/SiblingMasters.h"
#include "settings/CodeMasters.h"
#include "settings/DefaultInfo.h"
#include "settings/MasterListSupport.h"
#include "settings/ui/BackupDialogStandIn.h"
#include "settings/ui/MasterEditorLayout.h"
#include "settings/ui/SI_code1.h"
#include "storage/LotMasterDbs.h"
#include "support/TestEnv.h"
#include "support/GridTyping.h"
#include "support/ListCover.h"
#include "controls/Twips.h"

using namespace doza;
using doza::test::ColumnValues;
using doza::test::InsertRows;

namespace {

// A stand-in for the disc import, a screen of its own.
struct NeighbourCalls {
    // One entry per call: the kind that was current, and whether the caller was the editor.
    QList<QVariantList> calls;
};
// The static lives as long as the program, so a test that counts calls has to empty it first.
NeighbourCalls &neighbours() {
    static NeighbourCalls n;
    return n;
}

// Q_OBJECT and Q_INVOKABLE make Disp callable by name through the meta-object, so a caller needs
// no knowledge of this class. As the class is declared in a source file, its moc output has to be
// included at the end.
class DiscImportScreen : public QWidget {
    Q_OBJECT
public:
    // Fills the editor as the import does with its last prefecture.
    Q_INVOKABLE void Disp(QWidget *caller) {
        auto *editor = qobject_cast<SI_code1 *>(caller);
        neighbours().calls << QVariantList{giCodeMasterKind(), editor != nullptr};
        editor->ImNumber1(0)->setText("13");
        // Code 20 stands before 10 on purpose; the backup test later expects the rows in code
        // order.
        editor->SetGridRows({{"20", "港区"}, {"10", "千代田区"}});
        // The rows also go straight into the file of prefecture 13, so grid and file agree when
        // the screen closes.
        LotCode_SaveGrid(giCodeMasterKind(), 13, editor->GridRows());
        close();
    }
};

class CodeEditor : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetSettingsContexts();
        // Set before any editor is built or EnsureLotCode is called, since both work on the files
        // in this folder.
        folders().gszLotCodePath = path("CODE_SI");
        QDir().mkpath(folders().gszLotCodePath);
    }
    QString codeFile(const QString &name) const { return path(QStringLiteral("CODE_SI/") + name); }
    // The 47 prefectures, row n holding code n.
    void makePrefectures() {
        // The prefecture master is not kept per prefecture, hence the 0. Its file is sicd_002.MDB,
        // the one the editor's lookup reads.
        const QString file = EnsureLotCode(LotCodePrefecture, 0);
        std::vector<QVariantList> rows;
        for (int p = 1; p <= 47; ++p) {
            // Only 13 and 40 need real names, because the tests look for them; the rest are
            // numbered, so code 7 becomes 県7.
            const QString name = p == 40   ? QStringLiteral("福岡県")
                                 : p == 13 ? QStringLiteral("東京都")
                                           : QStringLiteral("県%1").arg(p);
            rows.push_back({double(p), double(p), name});
        }
        InsertRows(file, "INSERT INTO 主テーブル (行番号, コード, 項目１) VALUES (?, ?, ?)", rows);
    }
    // Reads downwards from row 1, because row 0 holds the headings.
    static QStringList column(GridModel *g, int col, int rows) {
        QStringList out;
        for (int r = 1; r <= rows; ++r)
            out << g->GetText(col, r);
        return out;
    }
};

} // namespace

TEST_F(CodeEditor, OpensOnTheAppraisersOfPrefecture40WithPersonalColumnsHidden) {
    RegisterSI_code1();
    EXPECT_TRUE(HasFormFactory("SI_code1"));
    SI_code1 dlg;
    // Opening with 4 selects kind 4, while the tests that open with 0 land on kind 1.
    dlg.Open(4);
    EXPECT_EQ(dlg.CurrentKind(), 4);
    EXPECT_EQ(dlg.vaSpread1()->grid()->ActiveRow(), 4);
    EXPECT_EQ(dlg.ImNumber1(0)->text(), "40");
    EXPECT_EQ(dlg.ImText1(0)->text(), "福岡県");
    EXPECT_TRUE(QFile::exists(codeFile("sicd_440.MDB")));
    EXPECT_TRUE(dlg.windowTitle().startsWith("固評コード ["));
    EXPECT_TRUE(dlg.windowTitle().endsWith("sicd_440.MDB]"));
    GridModel *g = dlg.vaSpread2()->grid();
    EXPECT_EQ(g->MaxCols(), 9);
    EXPECT_EQ(g->MaxRows(), 500);
    // Columns 3, 4, 5 and 9 are hidden; the loop checks the visible ones as well.
    for (int c = 1; c <= 9; ++c)
        EXPECT_EQ(g->ColHidden(c), c == 3 || c == 4 || c == 5 || c == 9) << c;
    EXPECT_EQ(g->GetText(5, 0), "自宅住所");
    EXPECT_TRUE(dlg.Tool("ID_並び替え")->isVisible());
    EXPECT_TRUE(dlg.Tool("ID_分科会クリア")->isVisible());
    EXPECT_TRUE(dlg.PrefPanel()->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.Frame2()->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.ImTxtPath()->text(), SiblingFolderDefault());
    EXPECT_FALSE(dlg.Tool("ID_ﾊﾞｯｸｱｯﾌﾟ")->isEnabled()); // no backup dialog in this build

    // The arguments are column, then row, and the row in the kind list is the kind's number.
    dlg.vaSpread1()->grid()->SetActiveCell(2, 5); // the user picks the block names
    EXPECT_EQ(dlg.CurrentKind(), 5);
    // The same grid model is reshaped for each kind, so the pointer taken under kind 4 still
    // serves here.
    EXPECT_EQ(g->MaxCols(), 2);
    EXPECT_FALSE(g->ColHidden(2));
    EXPECT_FALSE(dlg.Tool("ID_並び替え")->isVisible());
    EXPECT_FALSE(dlg.Frame2()->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.PrefPanel()->isVisibleTo(&dlg));
    dlg.SwitchKind(2);
    EXPECT_FALSE(dlg.PrefPanel()->isVisibleTo(&dlg));
    // The number of rows goes with the kind: 500 for kind 4, 50 for kind 2 and 200 for kind 3.
    EXPECT_EQ(g->MaxRows(), 50);

    // A click on a kind's name opens its master; the name itself is not editable.
    SpreadWidget *list = dlg.vaSpread1();
    // Qt's model counts from 0, so index (2, 1) is row 3, column 2 of the grid, the name of kind
    // 3.
    list->setCurrentIndex(list->model()->index(2, 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.CurrentKind(), 3);
    EXPECT_EQ(g->MaxRows(), 200);
    EXPECT_FALSE(list->model()->flags(list->model()->index(2, 1)) & Qt::ItemIsEditable);
}

TEST_F(CodeEditor, ShowsEntriesInCodeOrderAndSavesThemInThatOrder) {
    const QString file = EnsureLotCode(LotCodeEra, 0);
    // Rows 1, 2 and 3 hold codes 3, 1 and 2, so row order and code order differ and the display
    // shows which one is used.
    InsertRows(file, "INSERT INTO 主テーブル (行番号, コード, 項目１) VALUES (?, ?, ?)",
               {{1.0, 3.0, "平成"}, {2.0, 1.0, "明治"}, {3.0, 2.0, "大正"}});
    SI_code1 dlg;
    dlg.Open(0);
    EXPECT_EQ(dlg.CurrentKind(), 1);
    EXPECT_FALSE(dlg.PrefPanel()->isVisibleTo(&dlg));
    GridModel *g = dlg.vaSpread2()->grid();
    EXPECT_EQ(column(g, 2, 4), (QStringList{"明治", "大正", "平成", ""}));
    // An entry without a code. It is kept in its row, which is why the check of the codes below
    // stops at the third.
    g->SetText(2, 4, "昭和");
    dlg.ImTxtPath()->setText("/srv/RoDezava");
    dlg.close();
    // After the save the row numbers follow the displayed order: 明治 was in row 2 of the file and
    // is now in row 1.
    EXPECT_EQ(ColumnValues(file, "SELECT 項目１ FROM 主テーブル ORDER BY 行番号").mid(0, 4),
              (QVariantList{"明治", "大正", "平成", "昭和"}));
    EXPECT_EQ(ColumnValues(file, "SELECT コード FROM 主テーブル ORDER BY 行番号").mid(0, 3),
              (QVariantList{1.0, 2.0, 3.0}));
    // Blank rows are written too: ten records for four entries.
    EXPECT_EQ(ColumnValues(file, "SELECT COUNT(*) FROM 主テーブル")[0].toInt(), 10);
    // The folder field goes into the INI file when the window closes.
    EXPECT_EQ(ReadIni("RoDezavaｼｽﾃﾑﾊﾟｽ", "ImRoDezavaTxtPath"), "/srv/RoDezava");
}

// The era names take 4 bytes and the municipalities' names 20: full-width characters count two.
TEST_F(CodeEditor, TextColumnsAreLimitedInBytes) {
    SI_code1 dlg;
    dlg.Open(0);
    dlg.show();
    test::EnterIntoCell(dlg.vaSpread2(), 1, 1, "5");
    // Four characters make 8 bytes, and the limit of 4 keeps the first two.
    test::EnterIntoCell(dlg.vaSpread2(), 2, 1, "令和元年");
    EXPECT_EQ(dlg.vaSpread2()->grid()->GetText(2, 1), "令和");
    dlg.SwitchKind(3);
    // Fifteen characters make 30 bytes, and the limit of 20 keeps ten.
    test::EnterIntoCell(dlg.vaSpread2(), 2, 1, "あいうえおかきくけこさしすせそ");
    EXPECT_EQ(dlg.vaSpread2()->grid()->GetText(2, 1), "あいうえおかきくけこ");
    dlg.close();
    EXPECT_EQ(ColumnValues(EnsureLotCode(LotCodeEra, 0), "SELECT 項目１ FROM 主テーブル ORDER BY 行番号")[0], "令和");
}

// What is typed into a cell and not yet ended with Enter is kept by 戻る and by the window's close box.
TEST_F(CodeEditor, TextStillBeingTypedIsKeptByTheClose) {
    {
        SI_code1 dlg;
        dlg.Open(4);
        dlg.show();
        // The cell in column 8 is left in edit mode, so its 7 exists only in the cell's input when
        // the window closes.
        test::EnterRowLeavingLastOpen(dlg.vaSpread2(), 1, {{1, "12"}, {2, "山田"}, {8, "7"}});
        dlg.close();
    }
    {
        SI_code1 dlg;
        dlg.Open(4);
        dlg.show();
        // A second editor reads the value back, so it must have passed through the file.
        EXPECT_EQ(dlg.vaSpread2()->grid()->GetText(8, 1), "7");
        // The prefecture stays at 40 across the change of kind, so the block names go to
        // sicd_540.MDB.
        dlg.SwitchKind(5);
        test::EnterRowLeavingLastOpen(dlg.vaSpread2(), 1, {{1, "1"}, {2, "青葉"}});
        dlg.ToolClick("ID_戻る");
    }
    EXPECT_EQ(ColumnValues(codeFile("sicd_540.MDB"), "SELECT 項目１ FROM 主テーブル WHERE コード = 1"),
              QVariantList{"青葉"});
    // Field numbers do not follow the grid columns: column 2 is stored as 項目１, but column 8 as
    // 項目５, and that one is a number.
    EXPECT_EQ(ColumnValues(codeFile("sicd_440.MDB"), "SELECT 項目５ FROM 主テーブル WHERE コード = 12"),
              QVariantList{7.0});
}

TEST_F(CodeEditor, BaseReloadReplacesTheGridOnlyWhenTheBaseFileIsThere) {
    SI_code1 dlg;
    dlg.Open(0);
    GridModel *g = dlg.vaSpread2()->grid();
    g->SetText(1, 1, "9");
    g->SetText(2, 1, "自前");
    MsgBoxResponder answers;
    answers.answer(vbOK, "基本マスタから読み込みます。\r\nよろしいですか？");
    // The confirmation comes before the check for the file, so the first click uses up two
    // answers.
    answers.answer(vbOK, "対象のファイルが存在しません！");
    dlg.ToolClick("ID_基本マスタから読込");
    EXPECT_EQ(g->GetText(2, 1), "自前");

    QDir().mkpath(path("KIHON/CODE_SI"));
    const QString base = path("KIHON/CODE_SI/sicd_001.MDB");
    Database db;
    CreateDb_LotCode(LotCodeEra, base, db);
    // The base rows are stored as 5, then 4, and are expected as 4, then 5, in the same code order
    // as the user's own file.
    InsertRows(base, "INSERT INTO 主テーブル (行番号, コード, 項目１) VALUES (?, ?, ?)",
               {{1.0, 5.0, "令和"}, {2.0, 4.0, "平成"}});
    answers.answer(vbCancel, "基本マスタから読み込みます。");
    dlg.ToolClick("ID_基本マスタから読込");
    EXPECT_EQ(g->GetText(2, 1), "自前");
    answers.answer(vbOK, "基本マスタから読み込みます。");
    dlg.ToolClick("ID_基本マスタから読込");
    // The blank third row and the missing 自前 show that the base entries replace the grid and are
    // not added to it.
    EXPECT_EQ(column(g, 2, 3), (QStringList{"平成", "令和", ""}));
    EXPECT_TRUE(answers.allAnswered());
    // Nothing reaches the user's file before the grid is saved.
    EXPECT_TRUE(ColumnValues(codeFile("sicd_001.MDB"), "SELECT コード FROM 主テーブル").isEmpty());
}

// The prefecture list stands 300 twips from the top with its right edge at 8000 twips, 6000 high, as wide as
// the name box and 800 more while the box is at most 3200 twips wide (else 3200), clear of the code box.
TEST_F(CodeEditor, ThePrefectureListTakesItsSizeFromTheNameBox) {
    makePrefectures();
    SI_code1 dlg;
    dlg.Open(0);
    dlg.SwitchKind(3);
    dlg.show();
    // At 15 twips to a pixel, 2900 becomes 193 pixels or 2895 twips and gives a list of 3695; 1500
    // gives 2300. A box of about 4000 is over the limit and gets 3200, so the widest box does not
    // get the widest list.
    for (const int box : {2900, 1500, 4000}) {
        SCOPED_TRACE(box);
        dlg.ImText1(0)->setFixedWidth(TwipsToPixels(box));
        // The new box width has to be laid out before the focus handler measures it.
        QApplication::processEvents();
        dlg.ImNumber1_GotFocus(0);
        ASSERT_TRUE(dlg.List1()->isVisible());
        const int name = PixelsToTwips(dlg.ImText1(0)->width()); // 2900 is 2895 in whole pixels
        EXPECT_EQ(dlg.List1()->width(), TwipsToPixels(name <= 3200 ? name + 800 : 3200));
        // Shorter only where its full height would cover an input.
        EXPECT_LE(dlg.List1()->height(), TwipsToPixels(6000));
        test::ExpectOwnListClearOf(dlg.List1(), dlg.ImNumber1(0));
    }
}

// Where it covers the code box, the prefecture list stands just under the box at its own place across, at its
// full height and inside the editor's window, whether the window stands low on the screen or fills it: not above
// the window over the screen behind it, nor squeezed to a few rows.
TEST_F(CodeEditor, ThePrefectureListStandsUnderTheCodeBoxInsideItsWindow) {
    // Without the prefecture master the focus handler would report a missing file and show no
    // list.
    makePrefectures();
    SI_code1 dlg;
    dlg.Open(0);
    dlg.SwitchKind(3);
    dlg.show();
    for (const QRect at : {QRect(120, 190, 1000, 640), QRect(0, 0, 1024, 740)}) {
        SCOPED_TRACE(testing::Message() << at.x() << "," << at.y() << " " << at.width() << "x" << at.height());
        dlg.setGeometry(at);
        QApplication::processEvents();
        dlg.ImNumber1_GotFocus(0);
        QApplication::processEvents();
        ASSERT_TRUE(dlg.List1()->isVisible());
        const QRect list = test::ListPlaceOf(dlg.List1());
        // The list's place is compared in screen coordinates, so the code box is mapped to them
        // too.
        const QRect code(dlg.ImNumber1(0)->mapToGlobal(QPoint(0, 0)), dlg.ImNumber1(0)->size());
        test::ExpectListNextTo(dlg.List1(), code);
        // QRect::bottom() is the last row inside the rectangle, so one more is the first row below
        // the box. The same holds for right() in the next check.
        EXPECT_EQ(list.top(), code.bottom() + 1);
        EXPECT_NEAR(list.right() + 1, dlg.mapToGlobal(QPoint(TwipsToPixels(8000), 0)).x(), 1); // whole pixels
        EXPECT_EQ(dlg.List1()->height(), TwipsToPixels(6000));
        EXPECT_TRUE(dlg.frameGeometry().contains(list)) << list.x() << "," << list.y();
        // Hidden again so that the next window position starts with a fresh placement.
        dlg.List1()->hide();
    }
}

TEST_F(CodeEditor, ChangingThePrefectureSavesTheShownOneAndShowsTheNewOne) {
    makePrefectures();
    SI_code1 dlg;
    dlg.Open(0);
    dlg.SwitchKind(3);
    GridModel *g = dlg.vaSpread2()->grid();
    EXPECT_EQ(g->MaxCols(), 5);
    g->SetText(1, 1, "12");
    g->SetText(2, 1, "福岡市");

    // Focus on the code box saves the displayed grid before the list is offered, so the entries
    // are on disk before another prefecture can be chosen.
    dlg.ImNumber1_GotFocus(0);
    EXPECT_EQ(ColumnValues(codeFile("sicd_340.MDB"), "SELECT 項目１ FROM 主テーブル WHERE 行番号 = 1")[0], "福岡市");
    EXPECT_EQ(dlg.LookupMaster(), codeFile("sicd_002.MDB"));
    ASSERT_EQ(dlg.List1()->count(), 47);
    // List items count from 0, so item 39 is prefecture 40; the code is padded to five places
    // before the bar.
    EXPECT_EQ(dlg.List1()->item(39)->text(), "   40|福岡県");
    EXPECT_TRUE(dlg.List1()->isVisibleTo(&dlg));
    struct Move {
        int from, key, to;
    };
    // Key 33 goes 20 entries further and key 34 goes 20 back, both stopping at the ends: 39 + 20
    // stops at 46, the last of 47 entries, and 5 - 20 stops at 0.
    for (const Move &m : {Move{39, 33, 46}, Move{10, 33, 30}, Move{30, 34, 10}, Move{5, 34, 0}}) {
        dlg.List1()->setCurrentRow(m.from);
        dlg.ImNumber1_KeyDown(0, m.key);
        EXPECT_EQ(dlg.List1()->currentRow(), m.to) << m.from << " " << m.key;
    }

    dlg.ImNumber1(0)->setText("13");
    // Setting the text changes nothing by itself; key 13 accepts the code and loads that
    // prefecture.
    dlg.ImNumber1_KeyDown(0, 13);
    EXPECT_EQ(dlg.ImText1(0)->text(), "東京都");
    EXPECT_TRUE(dlg.windowTitle().endsWith("sicd_313.MDB]"));
    // Prefecture 13 has no entries yet, so what was typed for 40 must be gone from the grid.
    EXPECT_EQ(g->GetText(2, 1), "");
    g->SetText(2, 1, "千代田区");

    // Picking entry 40 of the list saves Tokyo and shows Fukuoka again.
    dlg.ImNumber1_GotFocus(0);
    dlg.List1()->setCurrentRow(39);
    dlg.List1_DblClick();
    EXPECT_FALSE(dlg.List1()->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.ImNumber1(0)->text(), "40");
    EXPECT_EQ(dlg.ImText1(0)->text(), "福岡県");
    // This comes back from the file that the first focus on the code box saved.
    EXPECT_EQ(g->GetText(2, 1), "福岡市");
    EXPECT_EQ(ColumnValues(codeFile("sicd_313.MDB"), "SELECT 項目１ FROM 主テーブル WHERE 行番号 = 1")[0], "千代田区");

    // A code typed but never entered does not redirect the grid into another prefecture's file.
    dlg.ImNumber1(0)->setText("7");
    g->SetText(2, 2, "北九州市");
    // The save on leaving the kind goes by the prefecture last accepted, not by the 7 in the box,
    // so row 2 ends up in the file of 40.
    dlg.SwitchKind(1);
    EXPECT_FALSE(QFile::exists(codeFile("sicd_307.MDB")));
    EXPECT_EQ(ColumnValues(codeFile("sicd_340.MDB"), "SELECT 項目１ FROM 主テーブル WHERE 行番号 = 2")[0], "北九州市");
}

// The prefecture input's events go through the screen's filter, and focus on the folder field hides the list.
TEST_F(CodeEditor, PrefectureInputEventsDriveThePickList) {
    makePrefectures();
    SI_code1 dlg;
    dlg.Open(0);
    dlg.SwitchKind(3);
    QFocusEvent focusIn(QEvent::FocusIn);
    // sendEvent delivers at once and passes the event filters, so the test does not depend on the
    // window holding the real focus.
    QCoreApplication::sendEvent(dlg.ImNumber1(0), &focusIn);
    ASSERT_TRUE(dlg.List1()->isVisibleTo(&dlg));
    dlg.List1()->setCurrentRow(39);
    QKeyEvent pageUp(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
    QCoreApplication::sendEvent(dlg.ImNumber1(0), &pageUp);
    // The same step as key 33 given directly: 39 goes to the last entry, 46.
    EXPECT_EQ(dlg.List1()->currentRow(), 46);

    QFocusEvent pathFocus(QEvent::FocusIn);
    QCoreApplication::sendEvent(dlg.ImTxtPath(), &pathFocus);
    EXPECT_FALSE(dlg.List1()->isVisibleTo(&dlg));

    dlg.ImNumber1(0)->setText("13");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Return arrives at the same handling as key 13, so the code is accepted and the title names
    // the new file.
    QCoreApplication::sendEvent(dlg.ImNumber1(0), &enter);
    EXPECT_EQ(dlg.ImText1(0)->text(), "東京都");
    EXPECT_TRUE(dlg.windowTitle().endsWith("sicd_313.MDB]"));
}

// The kind list names the five kinds and switches its marks together; 昇順 and the code sort of the appraisers
// order the rows by code; Page Down stops at the first prefecture.
TEST_F(CodeEditor, KindMarksCodeSortsAndPageDownAtTheStart) {
    makePrefectures();
    SI_code1 dlg;
    dlg.Open(4);
    GridModel *list = dlg.vaSpread1()->grid();
    EXPECT_EQ(column(list, 2, 5), (QStringList{"和暦", "県コード", "市区町村", "鑑定評価員", "ブロック名"}));
    dlg.ToolClick("ID_全印On");
    // Column 1 of the kind list holds the marks, 1 for on and 0 for off.
    EXPECT_EQ(column(list, 1, 5), (QStringList{"1", "1", "1", "1", "1"}));
    dlg.ToolClick("ID_全印Off");
    EXPECT_EQ(column(list, 1, 5), (QStringList{"0", "0", "0", "0", "0"}));

    GridModel *g = dlg.vaSpread2()->grid();
    dlg.SetGridRows({{"30", "上田"}, {"10", "青木"}, {"20", "井上"}});
    // The active cell is in the name column, yet 昇順 goes by the codes in column 1.
    g->SetActiveCell(2, 1);
    dlg.ToolClick("ID_昇順");
    EXPECT_EQ(column(g, 1, 4), (QStringList{"10", "20", "30", ""}));
    // The rows are put back out of order, otherwise the next command would find them sorted
    // already.
    dlg.SetGridRows({{"30", "上田"}, {"10", "青木"}, {"20", "井上"}});
    dlg.ToolClick("ID_評価員番号並び替え");
    EXPECT_EQ(column(g, 2, 3), (QStringList{"青木", "井上", "上田"}));

    QFocusEvent focusIn(QEvent::FocusIn);
    QCoreApplication::sendEvent(dlg.ImNumber1(0), &focusIn);
    ASSERT_TRUE(dlg.List1()->isVisibleTo(&dlg));
    dlg.List1()->setCurrentRow(9);
    QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QCoreApplication::sendEvent(dlg.ImNumber1(0), &pageDown);
    // Twenty back from 9 would be below zero, so the first entry is selected.
    EXPECT_EQ(dlg.List1()->currentRow(), 0);
}

TEST_F(CodeEditor, MissingPrefectureMasterHidesTheList) {
    SI_code1 dlg;
    dlg.Open(4);
    MsgBoxResponder answers;
    // makePrefectures was not called here, so the lookup finds no file, reports it and leaves the
    // list hidden.
    answers.answer(vbOK, "対象のファイルが存在しません！");
    dlg.ImNumber1_GotFocus(0);
    EXPECT_FALSE(dlg.List1()->isVisibleTo(&dlg));
    EXPECT_TRUE(answers.allAnswered());
}

TEST_F(CodeEditor, TakesAppraisersOverFromTheAppraisalSystem) {
    SI_code1 dlg;
    dlg.Open(4);
    GridModel *g = dlg.vaSpread2()->grid();
    // An entry well below the rows to come, to tell whether the import leaves, replaces or mixes
    // with what is in the grid.
    g->SetText(2, 7, "手入力");
    MsgBoxResponder answers;
    // The command checks the folder, then the prefecture code, then the file. Each fault is mended
    // before the next click, so every message appears alone.
    dlg.ImTxtPath()->setText("");
    answers.answer(vbOK, "鑑定評価システムのフォルダ【\\Vestrel\\RoDezava】を指定してください。");
    dlg.CSCmdBtn1_Click(0);
    dlg.ImTxtPath()->setText(path("RoDezava"));
    // A code of 0 counts as not entered.
    dlg.ImNumber1(0)->setText("0");
    answers.answer(vbOK, "県コードを入力してください。");
    dlg.CSCmdBtn1_Click(0);
    dlg.ImNumber1(0)->setText("40");
    answers.answer(vbOK, "県ｺｰﾄﾞ40番の県別データは存在しませんでした。");
    dlg.CSCmdBtn1_Click(0);
    EXPECT_EQ(answers.calls()[1].buttons & vbExclamation, vbExclamation);

    QDir().mkpath(path("RoDezava/MST"));
    {
        // The name of the source file ends in the prefecture code, so this one is found only for
        // 40.
        Database db = Database::CreateDatabase(path("RoDezava/MST/MST_004_40.mdb"));
        db.CreateTableDef({"マスタ",
                           0,
                           {FieldDef::Of("コード", DbType::Double), FieldDef::Text("評価員", 50),
                            FieldDef::Text("鑑定士名カナ", 50), FieldDef::Of("分科会コード", DbType::Double)},
                           {}});
        db.Execute("INSERT INTO マスタ (コード, 評価員, 鑑定士名カナ, 分科会コード) VALUES (5, '五', 'ゴ', 2)");
        // Code 0 does not come over: of 5, 0 and 3 the grid gets 3 and 5, in code order.
        db.Execute("INSERT INTO マスタ (コード, 評価員, 鑑定士名カナ, 分科会コード) VALUES (0, '零', '', 0)");
        db.Execute("INSERT INTO マスタ (コード, 評価員, 鑑定士名カナ, 分科会コード) VALUES (3, '三', 'サン', 1)");
        // Closed before the editor opens the same file.
        db.Close();
    }
    answers.answer(vbNo, "県ｺｰﾄﾞ40番の県別データを取込んでも良いですか");
    dlg.CSCmdBtn1_Click(0);
    // Answering No leaves the grid as it was.
    EXPECT_EQ(g->GetText(2, 7), "手入力");
    answers.answer(vbYes, "県ｺｰﾄﾞ40番の県別データを取込んでも良いですか");
    dlg.CSCmdBtn1_Click(0);
    EXPECT_EQ(column(g, 1, 3), (QStringList{"3", "5", ""}));
    EXPECT_EQ(column(g, 2, 3), (QStringList{"三", "五", ""}));
    // The subcommittee code lands in column 8; row 2 is the entry with code 5.
    EXPECT_EQ(g->GetText(8, 2), "2");
    EXPECT_EQ(g->GetText(2, 7), "");
    EXPECT_TRUE(answers.allAnswered());
    // The import fills only the grid; the user's file stays empty until a save.
    EXPECT_TRUE(ColumnValues(codeFile("sicd_440.MDB"), "SELECT コード FROM 主テーブル").isEmpty());
}

TEST_F(CodeEditor, AppraiserRowCommandsSortsAndSubcommitteeClearing) {
    SI_code1 dlg;
    dlg.Open(4);
    GridModel *g = dlg.vaSpread2()->grid();
    dlg.SetGridRows({{"30", "上田", "", "", "", "ウエダ", "40", "2", ""},
                     {"10", "青木", "", "", "", "アオキ", "40", "1", ""},
                     {"20", "井上", "", "", "", "イノウエ", "40", "2", ""}});
    MsgBoxResponder answers;
    g->SetActiveCell(1, 2);
    answers.answer(vbOK, "2行目に行を挿入しても良いですか？");
    dlg.ToolClick("ID_行挿入");
    EXPECT_EQ(column(g, 2, 4), (QStringList{"上田", "", "青木", "井上"}));
    // The rows below move down by one, but the grid keeps its 500 rows.
    EXPECT_EQ(g->MaxRows(), 500);
    // The inserted row takes the cell types of its columns, so its code cell accepts whole numbers
    // like the others.
    EXPECT_EQ(g->CellType(1, 2), kCellTypeInteger);

    // The block runs from column 1, row 1 to column 9, row 2, so it covers 上田 and the blank row
    // just inserted.
    g->SetSelBlock(GridBlock(1, 1, 9, 2));
    answers.answer(vbCancel, "選択している行を削除しても良いですか？");
    dlg.ToolClick("ID_行削除");
    EXPECT_EQ(g->GetText(2, 1), "上田");
    answers.answer(vbOK, "選択している行を削除しても良いですか？");
    dlg.ToolClick("ID_行削除");
    EXPECT_EQ(column(g, 2, 3), (QStringList{"青木", "井上", ""}));

    dlg.SetGridRows({{"30", "上田", "", "", "", "ウエダ", "40", "2", ""},
                     {"10", "青木", "", "", "", "アオキ", "40", "1", ""},
                     {"20", "井上", "", "", "", "イノウエ", "40", "2", ""}});
    dlg.ToolClick("ID_降順");
    EXPECT_EQ(column(g, 1, 4), (QStringList{"30", "20", "10", ""}));
    dlg.ToolClick("ID_分科会並び替え");
    // Sorted by column 8, then by code: 10 is alone in subcommittee 1, while 30 and 20 share
    // subcommittee 2 and change places.
    EXPECT_EQ(column(g, 1, 4), (QStringList{"10", "20", "30", ""}));
    dlg.ToolClick("ID_フリガナ並び替え");
    // The order follows the readings in column 6: アオキ, イノウエ, ウエダ.
    EXPECT_EQ(column(g, 2, 3), (QStringList{"青木", "井上", "上田"}));

    answers.answer(vbCancel, "分科会をクリアします。\r\nよろしいですか？");
    dlg.ToolClick("ID_分科会クリア");
    EXPECT_EQ(g->GetText(8, 1), "1");
    // Cancel is the preset button, so pressing Enter by habit does not clear anything.
    EXPECT_EQ(answers.calls().back().buttons & vbDefaultButton2, vbDefaultButton2);
    answers.answer(vbOK, "分科会をクリアします。");
    answers.answer(vbOK, "完了しました！");
    dlg.ToolClick("ID_分科会クリア");
    EXPECT_EQ(column(g, 8, 3), (QStringList{"", "", ""}));
    // Only column 8 is emptied; the prefecture code beside it stays.
    EXPECT_EQ(g->GetText(7, 1), "40");
    EXPECT_TRUE(answers.allAnswered());
}

TEST_F(CodeEditor, PersonalDataClearingSavesFirstAndShowsTheCleanedFile) {
    const QString file = EnsureLotCode(LotCodeAppraiser, 40);
    InsertRows(
        file,
        "INSERT INTO 主テーブル (行番号, コード, 項目１, 項目２, 項目３, 項目７, 項目８) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {{1.0, 101.0, "青木", "092", "福岡市", "fax", "自宅"}});
    SI_code1 dlg;
    dlg.Open(4);
    GridModel *g = dlg.vaSpread2()->grid();
    EXPECT_EQ(g->GetText(3, 1), "092");
    // This edit exists only in the grid. The clearing works on the file and the grid is then
    // loaded from it, so without a save first the new name would be lost.
    g->SetText(2, 1, "青木一郎");
    MsgBoxResponder answers;
    answers.answer(vbOK, "完了しました！");
    dlg.ToolClick("ID_評価員ﾏｽﾀ個人情報ｸﾘｱ");
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(g->GetText(2, 1), "青木一郎");
    EXPECT_EQ(g->GetText(3, 1), "");
    EXPECT_EQ(g->GetText(5, 1), "");
    // The field is cleared in the file itself, not just left out of the display.
    EXPECT_EQ(ColumnValues(file, "SELECT 項目８ FROM 主テーブル WHERE 行番号 = 1")[0], "");
    // The clearing also leaves a Ver entry in the QvSystem.ini of the master folder, in a section
    // named after the file without its extension.
    EXPECT_EQ(ReadIni("sicd_440", "Ver", codeFile("QvSystem.ini")), "20211111");
}

TEST_F(CodeEditor, BackupStagesTheMarkedKindsAndTheDiscImportFillsTheGrid) {
    // The recorder has to exist before the editor is built, as the backup tool is disabled when
    // there is no backup dialog.
    test::BackupDialogRecorder backupDialog;
    RegisterFormFactory("KAN_MST0", [] { return new DiscImportScreen; });
    neighbours() = {};
    // The destructor removes the factory even if an ASSERT leaves the test early. It is declared
    // before the editor, so it runs after the editor is gone.
    struct Unregister {
        ~Unregister() { RegisterFormFactory("KAN_MST0", nullptr); }
    } unregister;
    // Kind 3 now has a file for 13 and will get one for 40, while the appraiser file belongs to a
    // kind that stays unmarked.
    EnsureLotCode(LotCodeCity, 13);
    EnsureLotCode(LotCodeAppraiser, 40);

    SI_code1 dlg;
    dlg.Open(0);
    dlg.SwitchKind(3);
    GridModel *g = dlg.vaSpread2()->grid();
    g->SetText(2, 1, "福岡市");
    MsgBoxResponder answers;
    answers.answer(vbCancel, "印がついていません。全てをバックアップしますか？");
    dlg.ToolClick("ID_ﾊﾞｯｸｱｯﾌﾟ");
    EXPECT_TRUE(backupDialog.calls().isEmpty());
    // The grid was saved before the question.
    EXPECT_EQ(ColumnValues(codeFile("sicd_340.MDB"), "SELECT 項目１ FROM 主テーブル WHERE 行番号 = 1")[0], "福岡市");
    answers.answer(vbOK, "印がついていません。");
    dlg.ToolClick("ID_ﾊﾞｯｸｱｯﾌﾟ");
    // Marks kinds 3 and 1, so the next backup asks nothing.
    dlg.vaSpread1()->grid()->SetText(1, 3, "1");
    dlg.vaSpread1()->grid()->SetText(1, 1, "1");
    dlg.ToolClick("ID_ﾊﾞｯｸｱｯﾌﾟ");
    dlg.ToolClick("ID_復元");
    ASSERT_EQ(backupDialog.calls().size(), 3);
    // All files of the marked kinds are staged, whatever prefecture is displayed: one of kind 1
    // and two of kind 3, but not sicd_440.MDB.
    EXPECT_EQ(backupDialog.staged()[1], (QStringList{"sicd_001.MDB", "sicd_313.MDB", "sicd_340.MDB"}));
    // With no marks the backup takes the master folder itself; with marks it takes the staging
    // folder CODE_SI_BK.
    EXPECT_EQ(backupDialog.calls()[0], (QVariantList{"バックアップ", "CODE_SI", -1}));
    EXPECT_EQ(backupDialog.calls()[1], (QVariantList{"バックアップ", "CODE_SI_BK", -1}));
    EXPECT_EQ(backupDialog.calls()[2], (QVariantList{"復 元", "CODE_SI", 0}));
    EXPECT_EQ(g->GetText(2, 1), "福岡市");

    dlg.Command1_Click(0);
    ASSERT_EQ(neighbours().calls.size(), 1);
    // The import was called once, under kind 3, with the editor as its caller.
    EXPECT_EQ(neighbours().calls[0], (QVariantList{3, true}));
    EXPECT_EQ(column(g, 2, 2), (QStringList{"千代田区", "港区"}));
    // What is shown now belongs to prefecture 13.
    g->SetText(2, 3, "中央区");
    dlg.close();
    // The close saves under 13, the code the import put into the box, so the added row joins the
    // imported ones and not those of 40.
    EXPECT_EQ(ColumnValues(codeFile("sicd_313.MDB"), "SELECT 項目１ FROM 主テーブル ORDER BY 行番号").mid(0, 3),
              (QVariantList{"千代田区", "港区", "中央区"}));
    EXPECT_TRUE(answers.allAnswered());
}

TEST_F(CodeEditor, AtTheScreenSizeEveryToolIsOnTheToolbarAndColumnsShowHeadingAndEntry) {
    SI_code1 dlg;
    auto *bar = dlg.findChild<QToolBar *>("SSActiveToolBars1");
    // Sized as the editor would be on a 1280 by 1024 screen, whatever screen the test runs on.
    dlg.resize(MasterEditorSize(&dlg, bar, QRect(0, 0, 1280, 1024)));
    EXPECT_LE(dlg.width(), 1280);
    dlg.Open(0);
    dlg.show();
    SpreadWidget *grid = dlg.vaSpread2();
    const QFontMetrics cells = grid->fontMetrics();
    const QFontMetrics headings = grid->horizontalHeader()->fontMetrics();
    const int headerMargin = grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid->horizontalHeader());
    struct Case {
        int kind;
        int col;
        QString widest; // the widest entry the column takes
    } cases[] = {{1, 1, "99999"}, {1, 2, "令和"}, {4, 2, "鑑定評価員漢字十文字"}, {4, 7, "9999"}, {4, 8, "9999"}};
    for (const Case &c : cases) {
        dlg.SwitchKind(c.kind);
        QCoreApplication::processEvents();
        // The visible tools change with the kind, so the toolbar is checked again for every case.
        for (QAction *a : bar->actions()) {
            if (!a->isVisible() || a->isSeparator())
                continue;
            QWidget *button = bar->widgetForAction(a);
            ASSERT_NE(button, nullptr) << a->objectName().toStdString();
            // A tool that did not fit would be moved to the toolbar's overflow menu and its button
            // hidden.
            EXPECT_TRUE(button->isVisible() && bar->rect().contains(button->geometry()))
                << c.kind << " " << a->objectName().toStdString();
        }
        // Heading and entry with the room the header and the cells keep around their text.
        const QString heading = grid->grid()->GetText(c.col, 0);
        // The view counts columns from 0 and the grid from 1, hence the minus one.
        EXPECT_GE(grid->columnWidth(c.col - 1), headings.horizontalAdvance(heading) + 2 * headerMargin)
            << heading.toStdString();
        EXPECT_GE(grid->columnWidth(c.col - 1), cells.horizontalAdvance(c.widest) + 4) << heading.toStdString();
    }
}

#include "SI_code1Test.moc"

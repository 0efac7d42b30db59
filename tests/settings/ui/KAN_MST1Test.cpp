#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/db/ForeignMdb.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/CaseCodeMasters.h"
#include "settings/CodeMasterEditor.h"
#include "settings/CodeMasters.h"
#include "settings/DefaultInfo.h"
#include "settings/MasterListSupport.h"
#include "settings/ui/BackupDialogStandIn.h"
#include "settings/ui/KAN_MST1.h"
#include "storage/MasterDbs.h"
#include "support/GridTyping.h"
#include "support/TestEnv.h"
#include "support/ListCover.h"
#include "controls/Twips.h"

using namespace doza;
using doza::test::ColumnValues;
using doza::test::InsertRows;

namespace {

// The wizard is created by a factory and closes itself, so its calls are kept here, outside the
// object. SetUp clears the list, as it lives as long as the process.
QList<QVariantList> &wizardCalls() {
    static QList<QVariantList> calls;
    return calls;
}

// A stand-in for the CD import wizard: it records its arguments and writes two municipalities as the import
// would.
class WizardStandIn : public QWidget {
    Q_OBJECT
public:
    // The first thing recorded is what the file holds in row 1 at the moment of opening. That
    // shows whether the screen saved its grid before handing over.
    Q_INVOKABLE void Disp(double pref, double kind) {
        wizardCalls() << QVariantList{
            pref, kind, ColumnValues(CaseMasterPath(3, int(pref)), "SELECT 内容 FROM マスタ WHERE 行番号 = 1")};
        // Goes through the program's own load and save functions, so the file is changed behind
        // the screen's back just as an import would change it.
        CaseMasterGrid g = kan_mst1_sp_init(3, int(pref));
        g.rows[0] = QStringList{"201", "取込市", "", "", ""};
        kan_mst1_put(g);
        close();
    }
};

// Supplies the tables of the other system from memory. A table is found by its file name in
// capitals, whatever the folder or the table name, and a name that was not set up counts as
// unreadable.
class SiblingFiles : public ForeignMdbReader {
public:
    bool ReadTable(const QString &path, const QString &, std::vector<QVariantMap> &rows) override {
        const auto it = tables.find(QFileInfo(path).fileName().toUpper());
        if (it == tables.end())
            return false;
        // The rows are copied, not moved, so the same file can be taken over more than once in a
        // test.
        rows = it->second;
        return true;
    }
    std::map<QString, std::vector<QVariantMap>> tables;
};

class CaseCodeScreen : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // Settings outlast a single test, so they are put back before the folders are pointed at
        // this test's own paths.
        ResetSettingsContexts();
        folders().gszCaseMasterPath = path("MST");
        folders().gszLotCodePath = path("CODE_SI");
        QDir().mkpath(folders().gszLotCodePath);
        wizardCalls().clear();
    }
    QString file(const QString &name) const { return path("MST/" + name); }
    // Takes rows 1 to the given count, empty cells included, so a comparison also shows where the
    // data ends.
    static QStringList column(GridModel *g, int col, int rows) {
        QStringList out;
        for (int r = 1; r <= rows; ++r)
            out << g->GetText(col, r);
        return out;
    }
    // The case prefecture master with 47 rows, row n holding code n, and the standard-site one for lookups.
    void makePrefectures() {
        kan_mst1_init(2, 0);
        std::vector<QVariantList> rows;
        for (int p = 1; p <= 47; ++p) {
            const QString name = p == 40   ? QStringLiteral("福岡県")
                                 : p == 13 ? QStringLiteral("東京都")
                                           : QStringLiteral("県%1").arg(p);
            rows.push_back({double(p), double(p), name});
        }
        // Both masters get the same 47 rows; only the table and column names differ.
        InsertRows(CaseMasterPath(2, 0), "INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)", rows);
        InsertRows(EnsureLotCode(LotCodePrefecture, 0),
                   "INSERT INTO 主テーブル (行番号, コード, 項目１) VALUES (?, ?, ?)", rows);
    }
};

} // namespace

TEST_F(CaseCodeScreen, OpenedByNameEditsAreKeptFromOneOpeningToTheNext) {
    RegisterKAN_MST1();
    // One opening of the screen from start to finish. DispFormByName blocks while the modal screen
    // is up, so the work is queued on a timer and runs inside it. 戻る at the end closes the screen
    // and lets the call return, and the flag proves that the work was reached.
    const auto session = [&](const std::function<void(KAN_MST1 &)> &work) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto *screen = qobject_cast<KAN_MST1 *>(QApplication::activeModalWidget());
            ASSERT_NE(screen, nullptr);
            work(*screen);
            ran = true;
            screen->ToolClick("ID_戻る");
        });
        EXPECT_TRUE(DispFormByName("KAN_MST1", {0}));
        EXPECT_TRUE(ran);
    };
    session([&](KAN_MST1 &s) {
        EXPECT_EQ(s.CurrentMaster(), 1);
        EXPECT_EQ(s.ImNumber1(0)->text(), "40");
        EXPECT_EQ(s.ImText1(0)->text(), "福岡県");
        // The first master is common to all prefectures: its file name has no prefecture number,
        // and the prefecture panel stays hidden.
        EXPECT_TRUE(s.windowTitle().endsWith("mst_001.MDB]"));
        EXPECT_FALSE(s.PrefPanel()->isVisibleTo(&s));
        EXPECT_FALSE(s.Tool("ID_分科会クリア")->isVisible());
        EXPECT_TRUE(s.vaSpread1()->grid()->RowHidden(6));
        GridModel *g = s.vaSpread2()->grid();
        EXPECT_EQ(g->MaxRows(), 10);
        g->SetText(1, 1, "2018");
        g->SetText(2, 1, "令和");

        // Moving the active cell is the user's way of switching, and it saves the rows typed just
        // above.
        s.vaSpread1()->grid()->SetActiveCell(2, 3); // the user picks the municipalities
        EXPECT_EQ(s.CurrentMaster(), 3);
        EXPECT_TRUE(s.SiblingFrame()->isVisibleTo(&s));
        EXPECT_TRUE(s.PrefPanel()->isVisibleTo(&s));
        EXPECT_EQ(g->MaxCols(), 5);
        g->SetText(1, 1, "101");
        g->SetText(2, 1, "福岡市");
        // The fourth column of the municipalities is also written to a master of its own, number
        // 6, which the second check after this session reads.
        g->SetText(4, 1, "福岡-1");
        // Master 5 still depends on the prefecture but cannot be taken over from the other system,
        // so the panel stays and the frame goes.
        s.vaSpread1()->grid()->SetActiveCell(2, 5);
        EXPECT_FALSE(s.SiblingFrame()->isVisibleTo(&s));
        EXPECT_TRUE(s.PrefPanel()->isVisibleTo(&s));
        s.vaSpread1()->grid()->SetActiveCell(2, 4);
        EXPECT_TRUE(s.Tool("ID_分科会クリア")->isVisible());
        EXPECT_TRUE(s.Tool("ID_並び替え")->isVisible());
        s.vaSpread2()->grid()->SetText(1, 1, "7");
        s.vaSpread2()->grid()->SetText(2, 1, "山田");
        s.ImTxtPath()->setText("/srv/sibling");
    });
    // The folder typed on the screen is written to the profile when the screen closes and offered
    // again at the next opening.
    EXPECT_EQ(ReadIni("RoDezavaｼｽﾃﾑﾊﾟｽ", "ImRoDezavaTxtPath"), "/srv/sibling");
    EXPECT_EQ(ColumnValues(file("mst_006_40.MDB"), "SELECT 内容 FROM マスタ WHERE 行番号 = 1"),
              QVariantList({"福岡-1"}));
    // A second opening has nothing but the files to go by, so what it shows was really saved.
    session([&](KAN_MST1 &s) {
        EXPECT_EQ(column(s.vaSpread2()->grid(), 2, 1), QStringList{"令和"});
        EXPECT_EQ(s.ImTxtPath()->text(), "/srv/sibling");
        s.SwitchMaster(3);
        EXPECT_EQ(column(s.vaSpread2()->grid(), 2, 1), QStringList{"福岡市"});
        s.SwitchMaster(4);
        EXPECT_EQ(column(s.vaSpread2()->grid(), 2, 1), QStringList{"山田"});
    });
}

// What is typed into a cell and not yet ended with Enter is kept by the window's close box and by 戻る.
TEST_F(CaseCodeScreen, TextStillBeingTypedIsKeptByTheClose) {
    {
        KAN_MST1 s;
        s.Open(4);
        s.show();
        // The cell in column 6 is still being edited when the screen closes. Its text is not yet
        // in the grid, so the close has to end the edit before it saves.
        test::EnterRowLeavingLastOpen(s.vaSpread2(), 1, {{1, "12"}, {2, "山田"}, {6, "ヤマダ"}});
        s.close();
    }
    EXPECT_EQ(ColumnValues(file("mst_004_40.MDB"), "SELECT 鑑定士名カナ FROM マスタ WHERE コード = 12"),
              QVariantList{"ヤマダ"});
    KAN_MST1 s;
    s.Open(0);
    s.show();
    test::TypeIntoCell(s.vaSpread2(), 2, 1, "令和");
    s.ToolClick("ID_戻る");
    EXPECT_EQ(ColumnValues(file("mst_001.MDB"), "SELECT 内容 FROM マスタ WHERE 行番号 = 1"), QVariantList{"令和"});
}

// The prefecture list stands 500 twips from the top with its right edge at 8000 twips, 6000 high, as wide as the
// name box and 800 more but at most 3200 twips, teal, clear of the code box.
TEST_F(CaseCodeScreen, ThePrefectureListTakesItsSizeFromTheNameBox) {
    // The list offers the rows of the prefecture master, so that master has to be filled before
    // the screen opens.
    makePrefectures();
    KAN_MST1 s;
    s.Open(0);
    s.SwitchMaster(3);
    s.show();
    // One width on each side of the limit: 2900 + 800 is 3700 and is cut to 3200, while 1500 + 800
    // gives 2300.
    for (const int box : {2900, 1500}) {
        SCOPED_TRACE(box);
        s.ImText1(0)->setFixedWidth(TwipsToPixels(box));
        // Lets the layout take up the new width before the list is placed by it.
        QApplication::processEvents();
        s.ImNumber1_GotFocus(0);
        ASSERT_TRUE(s.List1()->isVisible());
        // The width is read back from the box because twips do not always divide evenly into
        // pixels.
        const int name = PixelsToTwips(s.ImText1(0)->width());
        EXPECT_EQ(s.List1()->width(), TwipsToPixels(std::min(name + 800, 3200)));
        // Shorter only where its full height would cover an input.
        EXPECT_LE(s.List1()->height(), TwipsToPixels(6000));
        EXPECT_TRUE(s.List1()->styleSheet().contains(QStringLiteral("#008080"))); // teal
        test::ExpectOwnListClearOf(s.List1(), s.ImNumber1(0));
    }
}

TEST_F(CaseCodeScreen, ThePrefectureDecidesTheFileOnlyOnceEnteredOrPicked) {
    makePrefectures();
    KAN_MST1 s;
    s.Open(0);
    s.SwitchMaster(3);
    GridModel *g = s.vaSpread2()->grid();
    g->SetText(2, 1, "福岡市");

    s.ImNumber1_GotFocus(0); // saves Fukuoka and offers the prefectures
    EXPECT_EQ(ColumnValues(file("mst_003_40.MDB"), "SELECT 内容 FROM マスタ WHERE 行番号 = 1"),
              QVariantList({"福岡市"}));
    ASSERT_EQ(s.List1()->count(), 47);
    EXPECT_TRUE(s.List1()->item(12)->text().startsWith("東京都"));
    // The code stands at the end of the item after the name, and item 12 is code 13 because the
    // list counts from 0.
    EXPECT_TRUE(s.List1()->item(12)->text().endsWith("   13"));
    EXPECT_TRUE(s.List1()->isVisibleTo(&s));
    struct Move {
        int from, key, to;
    };
    // Key 33 goes 20 items forward and key 34 goes 20 back, stopping at either end: 39 + 20 would
    // be 59 and becomes 46, the last of 47, and 5 - 20 becomes 0.
    for (const Move &m : {Move{39, 33, 46}, Move{10, 33, 30}, Move{30, 34, 10}, Move{5, 34, 0}}) {
        s.List1()->setCurrentRow(m.from);
        s.ImNumber1_KeyDown(0, m.key);
        EXPECT_EQ(s.List1()->currentRow(), m.to) << m.from << " " << m.key;
    }
    s.List1()->setCurrentRow(12);
    // The double click takes over code and name and loads that prefecture's master. Tokyo has no
    // rows yet, so the grid is empty; Fukuoka's row was saved when the code box got the focus.
    s.List1_DblClick();
    EXPECT_EQ(s.ImNumber1(0)->text(), "13");
    EXPECT_EQ(s.ImText1(0)->text(), "東京都");
    EXPECT_TRUE(s.windowTitle().endsWith("mst_003_13.MDB]"));
    EXPECT_EQ(g->GetText(2, 1), "");
    g->SetText(2, 1, "千代田区");

    // Typed and left without Enter: the grid still belongs to Tokyo, wherever it is saved from.
    s.ImNumber1(0)->setText("7");
    s.SwitchMaster(4);
    // Only after that save does the newly shown master take the 7 from the box.
    EXPECT_EQ(s.Shown().prefCode, 7);
    EXPECT_EQ(ColumnValues(file("mst_003_13.MDB"), "SELECT 内容 FROM マスタ WHERE 行番号 = 1"),
              QVariantList({"千代田区"}));
    EXPECT_FALSE(QFile::exists(file("mst_003_07.MDB")));

    // Enter looks the name up and shows the prefecture's master; code 0 sends the focus to the name.
    s.ImNumber1_GotFocus(0);
    s.ImNumber1(0)->setText("40");
    s.ImNumber1_KeyDown(0, 13);
    EXPECT_EQ(s.ImText1(0)->text(), "福岡県");
    EXPECT_EQ(s.Shown().prefCode, 40);
    EXPECT_TRUE(s.windowTitle().endsWith("mst_004_40.MDB]"));
    s.close();
}

TEST_F(CaseCodeScreen, BackupStagesTheMarkedMastersOfEveryPrefectureAndRestoreReloads) {
    test::BackupDialogRecorder dialog;
    // Backup copies files that exist, so master 3 is created for two prefectures and master 8
    // once.
    for (int pref : {40, 13})
        kan_mst1_init(3, pref);
    kan_mst1_init(8, 0);
    KAN_MST1 s;
    s.Open(0);
    ASSERT_TRUE(s.Tool("ID_ﾊﾞｯｸｱｯﾌﾟ")->isEnabled());
    s.vaSpread2()->grid()->SetText(2, 1, "令和");
    MsgBoxResponder answers;
    // The cancelled question must not open the dialog, but the save that comes before it stands.
    answers.answer(vbCancel, "印がついていません。全てをバックアップしますか？");
    s.ToolClick("ID_ﾊﾞｯｸｱｯﾌﾟ");
    EXPECT_TRUE(dialog.calls().isEmpty());
    // The era was saved before the question.
    EXPECT_EQ(ColumnValues(file("mst_001.MDB"), "SELECT 内容 FROM マスタ WHERE 行番号 = 1"), QVariantList({"令和"}));

    s.ToolClick("ID_全印On"); // the hidden mirrors and master 8 too
    // A leftover from an earlier backup. It is absent from the staged files below, so the folder
    // has to be emptied before the masters are copied in.
    writeFile("BACKUP/old.txt", "x");
    s.ToolClick("ID_ﾊﾞｯｸｱｯﾌﾟ");
    ASSERT_EQ(dialog.calls().size(), 1);
    EXPECT_EQ(dialog.calls()[0], (QVariantList{"バックアップ", "MST_BK", -1}));
    // Marking master 3 brings in the files of both prefectures, not just the one on the screen.
    EXPECT_EQ(dialog.staged()[0], (QStringList{"mst_001.MDB", "mst_003_13.MDB", "mst_003_40.MDB", "mst_008_00.MDB"}));

    // Plays the restore by changing the file while the dialog is open. The screen has to read it
    // again afterwards; saving its old grid instead would undo the restore.
    dialog.whileOpen(
        [&] { InsertRows(file("mst_001.MDB"), "UPDATE マスタ SET 内容 = ? WHERE 行番号 = 1", {{"復元"}}); });
    s.ToolClick("ID_復元");
    EXPECT_EQ(dialog.calls()[1], (QVariantList{"復 元", "MST", 0}));
    EXPECT_EQ(s.vaSpread2()->grid()->GetText(2, 1), "復元");
    EXPECT_TRUE(answers.allAnswered());
    s.close();
}

TEST_F(CaseCodeScreen, AppraiserToolsActOnlyOnTheAppraisers) {
    KAN_MST1 s;
    s.Open(4);
    EXPECT_EQ(s.CurrentMaster(), 4);
    EXPECT_FALSE(QFile::exists(file("mst_001.MDB"))); // nothing shown before, nothing written
    GridModel *g = s.vaSpread2()->grid();
    EXPECT_EQ(g->MaxRows(), 600);
    for (int c = 1; c <= 9; ++c)
        EXPECT_EQ(g->ColHidden(c), c == 3 || c == 4 || c == 5 || c == 9) << c;
    // Chosen so that the three sorts give three different orders. By number it is 10, 20, 30; by
    // subcommittee the two rows with 2 come first, 20 before 30, and then the 3; by kana it is アベ,
    // イトウ, サトウ.
    const QList<QStringList> rows = {{"30", "佐藤", "", "", "", "サトウ", "40", "2", ""},
                                     {"10", "伊藤", "", "", "", "イトウ", "40", "3", ""},
                                     {"20", "阿部", "", "", "", "アベ", "40", "2", ""}};
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 9; ++c)
            g->SetText(c + 1, r + 1, rows[r][c]);
    struct Case {
        const char *tool;
        QStringList names;
    } cases[] = {{"ID_評価員番号並び替え", {"伊藤", "阿部", "佐藤"}},
                 {"ID_分科会並び替え", {"阿部", "佐藤", "伊藤"}},
                 {"ID_フリガナ並び替え", {"阿部", "伊藤", "佐藤"}}};
    for (const Case &c : cases) {
        s.ToolClick(QString::fromUtf8(c.tool));
        EXPECT_EQ(column(g, 2, 3), c.names) << c.tool;
    }
    MsgBoxResponder answers;
    answers.answer(vbOK, "分科会をクリアします。\r\nよろしいですか？").answer(vbOK, "完了しました！");
    s.ToolClick("ID_分科会クリア");
    EXPECT_EQ(column(g, 8, 3), (QStringList{"", "", ""}));

    s.SwitchMaster(1);
    s.vaSpread2()->grid()->SetText(2, 1, "b");
    s.vaSpread2()->grid()->SetText(2, 2, "a");
    s.vaSpread2()->grid()->SetText(1, 2, "1");
    // The kana sort belongs to the appraisers. On the first master it must leave the rows as they
    // are, while the plain ascending sort below does move them.
    s.ToolClick("ID_フリガナ並び替え");
    EXPECT_EQ(column(s.vaSpread2()->grid(), 2, 2), (QStringList{"b", "a"}));
    s.vaSpread2()->grid()->SetActiveCell(1, 1);
    s.ToolClick("ID_昇順");
    EXPECT_EQ(column(s.vaSpread2()->grid(), 2, 2), (QStringList{"a", "b"}));
    EXPECT_TRUE(answers.allAnswered());
    s.close();
    // The cleared subcommittee cells were saved when the screen left master 4, and they are stored
    // as 0.
    EXPECT_EQ(ColumnValues(file("mst_004_40.MDB"), "SELECT 分科会コード FROM マスタ ORDER BY コード"),
              QVariantList({0, 0, 0}));
}

// 行挿入 asks with the row number and pushes the last row out; 行削除 asks and deletes the selected block from
// its last row up, empty rows coming in at the end; both give every row the height 12.
TEST_F(CaseCodeScreen, RowInsertAndBlockDeleteAskAndKeepTheRowCount) {
    KAN_MST1 s;
    s.Open(0);
    GridModel *g = s.vaSpread2()->grid();
    const int rows = g->MaxRows();
    for (int r = 1; r <= rows; ++r)
        g->SetText(2, r, QString::number(r));
    g->SetActiveCell(2, 3);
    MsgBoxResponder answers;
    answers.answer(vbCancel, "3行目に行を挿入しても良いですか？").answer(vbOK, "3行目に行を挿入しても良いですか？");
    s.ToolClick("ID_行挿入");
    EXPECT_EQ(column(g, 2, 4), (QStringList{"1", "2", "3", "4"}));
    s.ToolClick("ID_行挿入");
    EXPECT_EQ(column(g, 2, 4), (QStringList{"1", "2", "", "3"}));
    // The number of rows stays the same, so the last row now holds what stood one above it and its
    // own text is lost.
    EXPECT_EQ(g->GetText(2, rows), QString::number(rows - 1));
    EXPECT_EQ(g->MaxRows(), rows);
    EXPECT_EQ(g->RowHeight(rows), 12);

    g->SetActiveCell(2, 2);
    // The block covers columns 1 to 2 and rows 2 to 3, that is the row "2" and the empty one just
    // inserted. Deleting both leaves 1, 3, 4 at the top.
    g->SelectBlock(GridBlock(1, 2, 2, 3));
    answers.answer(vbOK, "選択行を削除しても良いですか？");
    s.ToolClick("ID_行削除");
    EXPECT_EQ(column(g, 2, 3), (QStringList{"1", "3", "4"}));
    EXPECT_EQ(g->GetText(2, rows), QString());
    EXPECT_EQ(g->MaxRows(), rows);
    EXPECT_TRUE(answers.allAnswered());
    s.close();
}

TEST_F(CaseCodeScreen, TakesAPrefecturesMasterOverFromTheSiblingSystem) {
    auto fake = std::make_shared<SiblingFiles>();
    // The reader is shared by the whole program. The earlier one is kept here and put back at the
    // end of the test.
    const auto previous = SetForeignMdbReader(fake);
    const auto accessFile = [&](const QString &name, std::vector<QVariantMap> rows) {
        // The length is given because the text contains zero bytes, at which an ordinary string
        // would stop: 4 + 15 + 1 makes 20. The file only has to exist and begin like an Access
        // file; its rows come from the fake reader.
        writeFile("sib/MST/" + name, QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(200, '\0'));
        fake->tables[name.toUpper()] = std::move(rows);
    };
    // Holds the columns of the appraiser master and one it does not know, 写真, which should be
    // named in a message but not stop the import.
    accessFile("MST_004_40.mdb", {{{"コード", 8.0},
                                   {"評価員", "八木"},
                                   {"TEL", ""},
                                   {"住所", ""},
                                   {"都道府県コード", 40.0},
                                   {"分科会コード", 1.0},
                                   {"鑑定士名カナ", "ヤギ"},
                                   {"FAX", ""},
                                   {"自宅住所", ""},
                                   {"写真", "x"}}});
    // Has the text column and nothing else, which is too little for the municipalities.
    accessFile("MST_003_40.mdb", {{{"内容", "駅前"}}});
    KAN_MST1 s;
    s.Open(4);
    GridModel *g = s.vaSpread2()->grid();
    g->SetText(2, 1, "手入力");
    MsgBoxResponder answers;
    // The button checks in steps, and each refusal is provoked in turn: no folder, then prefecture
    // 0, then a prefecture without a file. The question comes only when all three are in order.
    s.ImTxtPath()->setText("");
    answers.answer(vbOK, "鑑定評価システムのフォルダ【\\Vestrel\\RoDezava】を指定してください。");
    s.CSCmdBtn1(0)->click();
    s.ImTxtPath()->setText(path("sib"));
    s.ImNumber1(0)->setText("0");
    answers.answer(vbOK, "県コードを入力してください。");
    s.CSCmdBtn1(0)->click();
    s.ImNumber1(0)->setText("41");
    answers.answer(vbOK, "県ｺｰﾄﾞ41番の県別データは存在しませんでした。");
    s.CSCmdBtn1(0)->click();
    s.ImNumber1(0)->setText("40");
    answers.answer(vbNo, "県ｺｰﾄﾞ40番の県別データを取込んでも良いですか");
    s.CSCmdBtn1(0)->click();
    EXPECT_EQ(g->GetText(2, 1), "手入力");
    answers.answer(vbYes, "県ｺｰﾄﾞ40番の県別データを取込んでも良いですか")
        .answer(vbOK, "MST_004_40.mdb: 取込まなかった項目 写真");
    s.CSCmdBtn1(0)->click();
    // The import replaces the whole grid, so the row typed by hand is gone and row 2 is empty.
    EXPECT_EQ(column(g, 2, 2), (QStringList{"八木", ""}));
    // The imported rows are already in the file here, before the screen is left or closed.
    EXPECT_EQ(ColumnValues(file("mst_004_40.MDB"), "SELECT 評価員 FROM マスタ"), QVariantList({"八木"}));

    // A file of another layout is named and changes nothing.
    s.SwitchMaster(3);
    s.vaSpread2()->grid()->SetText(2, 1, "残る市");
    answers.answer(vbYes, "県ｺｰﾄﾞ40番").answer(vbOK, "MST_003_40.mdb: 形式が異なるため取込みませんでした。");
    s.CSCmdBtn1(0)->click();
    EXPECT_EQ(s.vaSpread2()->grid()->GetText(2, 1), "残る市");
    EXPECT_TRUE(answers.allAnswered());
    s.close();
    SetForeignMdbReader(previous);
}

TEST_F(CaseCodeScreen, TheCdImportGetsTheMasterSavedBeforeAndShownAfter) {
    RegisterFormFactory("KAN_WizMST1", [] { return new WizardStandIn; });
    KAN_MST1 s;
    s.Open(0);
    ASSERT_TRUE(s.Command1(0)->isEnabled());
    // There is nothing to import for this master, so the click neither opens the wizard nor
    // touches the global kind.
    s.Command1(0)->click(); // the eras: nothing happens
    EXPECT_EQ(giCodeMasterKind(), 0);
    EXPECT_TRUE(wizardCalls().isEmpty());

    s.SwitchMaster(3);
    s.vaSpread2()->grid()->SetText(2, 1, "手入力市");
    s.Command1(0)->click();
    ASSERT_EQ(wizardCalls().size(), 1);
    // The third value was read from the file as the wizard opened. It shows 手入力市, so the typed row
    // was saved before the call.
    EXPECT_EQ(wizardCalls()[0], (QVariantList{40.0, 3.0, QVariantList{"手入力市"}}));
    EXPECT_EQ(giCodeMasterKind(), 3);
    // The wizard wrote only to the file, so the new name appears because the screen reads the
    // master again once the wizard has closed.
    EXPECT_EQ(s.vaSpread2()->grid()->GetText(2, 1), "取込市");
    s.close();
    RegisterFormFactory("KAN_WizMST1", nullptr);
}

TEST_F(CaseCodeScreen, TheBasicMasterReplacesTheGridRightAfterOpening) {
    QDir().mkpath(path("KIHON/MST"));
    {
        Database db;
        // The file is made by hand, so that the basic master holds a row that differs from what
        // the screen has.
        Create_MasterDB(1, 4, path("KIHON/MST/mst_001.MDB"), db);
    }
    InsertRows(path("KIHON/MST/mst_001.MDB"), "INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)",
               {{1.0, 2019.0, "令和"}});
    KAN_MST1 s;
    s.Open(0);
    const QString title = s.windowTitle();
    s.vaSpread2()->grid()->SetText(2, 1, "自前");
    MsgBoxResponder answers;
    answers.answer(vbCancel, "基本マスタから読み込みます。\r\nよろしいですか？");
    s.ToolClick("ID_基本マスタから読込");
    EXPECT_EQ(s.vaSpread2()->grid()->GetText(2, 1), "自前");
    answers.answer(vbOK, "基本マスタから読み込みます。");
    s.ToolClick("ID_基本マスタから読込");
    EXPECT_EQ(s.vaSpread2()->grid()->GetText(2, 1), "令和");
    // The title still names the screen's own file: only the rows come from the basic master.
    EXPECT_EQ(s.windowTitle(), title);
    EXPECT_TRUE(answers.allAnswered());
    s.close();
    // The loaded rows end up in the screen's own master, and 自前 is not stored.
    EXPECT_EQ(ColumnValues(file("mst_001.MDB"), "SELECT 内容 FROM マスタ WHERE 行番号 = 1"), QVariantList({"令和"}));
}

#include "KAN_MST1Test.moc"

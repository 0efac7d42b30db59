#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/ui/KAN_Cursol.h"
#include "app/ui/Screens.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "grid/GridTypes.h"
#include "lots/LotKey.h"
#include "lots/TokyoLotKey.h"
#include "lots/rename/ui/SI_ReName.h"
#include "maps/DrawingDb.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "shell/MenuDispatch.h"
#include "shell/ui/MainMenu.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "support/DbTestUtil.h"
#include "support/TestEnv.h"
#include "support/WhenShown.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>

#include "controls/Twips.h"
#include "grid/ui/SpreadWidget.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "settings/MasterListSupport.h"
#include "support/ListCover.h"

namespace doza {
namespace {

int g_keyCheckShown = 0;

// The Tokyo key-check screen as the conversion screen goes back to it.
class KeyCheckStandIn : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void Disp() {
        ++g_keyCheckShown;
        close();
    }
};

struct Lot {
    double no;
    const char *city;
    const char *lot;
    double no1, no2;
    double seiri = 0;
    double use = 0;
    const char *tax = "";
};

class SI_ReNameTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        workFile().glFileNo = 3;
        work = path("DATA/0003");
        QDir().mkpath(work);
        titleInfo().gdShikuNo = 201;
        titleInfo().gszCityName = U("A市");
        titleInfo().prefectureNo = 13;
        m_shower = SetMainMenuShower([this] { ++menuShown; });
        g_keyCheckShown = 0;
    }
    void TearDown() override {
        UnloadAllForms();
        SetMainMenuShower(m_shower);
        TestEnv::TearDown();
    }
    QString file(const QString &name) const { return work + u'/' + name; }

    // The municipality files and the per-lot databases of 201 with the lots in every table keyed by lot.
    void makeWork(const std::vector<Lot> &lots) {
        Database db;
        CreateDb_H(3, file("SI_201_H.MDB"), db, "SI_201_H.MDB", false);
        CreateDb_M(3, file("SI_201_M.MDB"), db, "SI_201_M.MDB", false);
        CreateDb_S(3, file("SI_201_S.MDB"), db, "SI_201_S.MDB", false);
        CreateDb_K(3, file("SI_201_K.MDB"), db, "SI_201_K.MDB", false);
        CreateDb_SI_04(3, file("SI_04.MDB"), db);
        CreateDb_SI_05(3, file("SI_05.MDB"), db);
        ASSERT_TRUE(GenkyoDB_Create(file("GenkyoMap.mdb")));
        for (const Lot &l : lots) {
            const LotKey k{l.no, U(l.city), U(l.lot), l.no1, l.no2};
            for (const char *n : {"SI_201_H.MDB", "SI_201_M.MDB", "SI_201_K.MDB", "SI_05.MDB"}) {
                Database d = Database::OpenDatabase(file(n));
                for (const TableDef &t : d.TableDefs()) {
                    if (!t.field(U("標準宅地番号")))
                        continue;
                    Recordset rs = d.OpenRecordset(t.name, RecordsetType::Table);
                    rs.AddNew();
                    test::FillKeyFields(rs, t);
                    for (int i = 0; i < 5; ++i)
                        rs.SetValue(LotKeyFields()[i], k.Values()[i]);
                    if (QString(n) == u"SI_201_H.MDB" && t.name == u"主テーブル") {
                        rs.SetValue(U("整理番号"), l.seiri);
                        rs.SetValue(U("用途区分№"), l.use);
                        rs.SetValue(U("予備文字"), U(l.tax));
                        rs.SetValue(U("略称"), U("略"));
                    }
                    rs.Update();
                }
            }
        }
    }
    QStringList registerKeys() {
        Database db = Database::OpenDatabase(file("SI_201_H.MDB"));
        Recordset rs =
            db.OpenRecordset(U("SELECT 標準宅地番号, 標準宅地番号１ FROM 主テーブル"), RecordsetType::Snapshot);
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out << Nz_Str(rs.Value(0)) + u'-' + QString::number(Nz_Num(rs.Value(1)));
        out.sort();
        return out;
    }
    static QStringList column(const GridModel &g, int col) {
        QStringList out;
        for (int r = 1; r <= g.MaxRows(); ++r)
            out << g.GetText(col, r);
        return out;
    }
    static QStringList ticks(const SI_ReName &s) {
        QStringList out;
        for (int r = 1; r <= s.newGrid.MaxRows(); ++r)
            out << (s.RowTicked(r) ? "1" : "0");
        return out;
    }
    // A screen opened from the main menu with its list loaded.
    SI_ReName *open(const QString &parent = U("SI_MENU1")) {
        auto *s = new SI_ReName;
        s->setAttribute(Qt::WA_DeleteOnClose);
        s->Disp(parent);
        return s;
    }

    // The screen shown and active on its condition panel, as for typing into the inputs.
    SI_ReName *openOnConditions() {
        SI_ReName *s = open();
        s->SSCommand1_Click(1);
        s->show();
        s->activateWindow();
        QApplication::setActiveWindow(s);
        return s;
    }

    QString work;
    int menuShown = 0;
    MainMenuShower m_shower;
};

const std::vector<Lot> kThree = {
    {201, "A市", "X", 2, 0, 5, 2, "普通住宅"},
    {201, "A市", "X", 1, 0, 5, 1, "高度商業"},
    {201, "A市", "AB", 1, 3, 1, 2, "普通住宅"},
};

TEST_F(SI_ReNameTest, ListsTheRegisterIntoBothGridsInKeyOrder) {
    makeWork(kThree);
    MsgBoxResponder none;
    SI_ReName *s = open();
    ASSERT_EQ(s->oldGrid.MaxRows(), 3);
    EXPECT_EQ(column(s->oldGrid, 5), (QStringList{"AB", "X", "X"})); // 整理番号 1 first
    EXPECT_EQ(column(s->oldGrid, 6), (QStringList{"1", "1", "2"}));
    EXPECT_EQ(column(s->oldGrid, 7), (QStringList{"3", "0", "0"})); // 号 shows its 0
    EXPECT_EQ(column(s->oldGrid, 4), (QStringList{"", "", ""}));    // a zero number stays empty
    EXPECT_EQ(column(s->oldGrid, 16), (QStringList{U("普通住宅"), U("高度商業"), U("普通住宅")}));
    for (int c = 2; c <= 16; ++c)
        EXPECT_EQ(column(s->newGrid, c), column(s->oldGrid, c)) << c;
    EXPECT_EQ(ticks(*s), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(s->oldGrid.ActiveRow(), 1);
    EXPECT_EQ(s->newGrid.BackColor(3, 1), 0xFFFFC0);
    EXPECT_TRUE(none.calls().empty());
    EXPECT_FALSE(s->tool(U("ID_用途記号挿入"))->isVisible());
}

// A new lot number takes what the register's entry takes (the drawing database keeps it too); the other texts
// what their register fields hold.
TEST_F(SI_ReNameTest, TheNewValuesTakeWhatTheirFieldsHold) {
    makeWork(kThree);
    MsgBoxResponder none;
    SI_ReName *s = open();
    EXPECT_EQ(s->newGrid.TypeMaxEditLen(5, 1), 40);
    EXPECT_TRUE(s->newGrid.TypeMaxEditLenInBytes(5, 1));
    EXPECT_EQ(s->newGrid.TypeMaxEditLen(8, 1), 255);
    EXPECT_FALSE(s->newGrid.TypeMaxEditLenInBytes(8, 1));
}

// Opened from the key-check screen exactly the keys that check flags are listed (a lot number 0 among them).
TEST_F(SI_ReNameTest, KeyCheckViewListsOnlyNonConformingKeys) {
    const struct {
        Lot lot;
        bool listed;
    } cases[] = {
        {{101, "千代田区", "千代田区", 1, 2, 1}, false}, {{123, "江戸川区", "江戸川", 12, 5, 2}, false},
        {{123, "江戸川区", "江戸川", 12, 0, 3}, true},   {{101, "千代田区", "千代田区", 0, 2, 4}, true},
        {{124, "千代田区", "千代田区", 1, 2, 5}, true},  {{101, "大阪", "千代田区", 1, 2, 6}, true},
        {{101, "千代田区", "X", 1, 2, 7}, true},         {{201, "A市", "X", 1, 0, 8}, true},
    };
    std::vector<Lot> lots;
    QStringList listed;
    for (const auto &c : cases) {
        lots.push_back(c.lot);
        if (c.listed)
            listed << QString::number(c.lot.seiri);
        EXPECT_EQ(!TokyoStandardLotKeyFits(LotKey{c.lot.no, U(c.lot.city), U(c.lot.lot), c.lot.no1, c.lot.no2}),
                  c.listed)
            << c.lot.city << c.lot.lot << c.lot.no1;
    }
    makeWork(lots);
    SI_ReName *s = open(U("SI_OPT_13_Key"));
    QStringList shown = column(s->oldGrid, 9); // 整理番号
    shown.sort();
    EXPECT_EQ(shown, listed);
    EXPECT_EQ(column(s->oldGrid, 16), QStringList(listed.size(), QString())); // not shown in this view
    s->close();
}

TEST_F(SI_ReNameTest, DirectEditMarksTheCellAndRestoreClearsEveryMark) {
    makeWork(kThree);
    SI_ReName *s = open();
    s->newGrid.SetTextFromUser(8, 2, U("新"));
    EXPECT_EQ(s->newGrid.ForeColor(8, 2), 0x0000FF);
    EXPECT_EQ(ticks(*s), (QStringList{"0", "1", "0"}));
    s->newGrid.SetTextFromUser(8, 2, U("略")); // back to the old value: the marks stay
    EXPECT_EQ(s->newGrid.ForeColor(8, 2), 0x0000FF);
    EXPECT_TRUE(s->RowTicked(2));
    s->RunTool(U("ID_全ON"));
    EXPECT_EQ(ticks(*s), (QStringList{"1", "1", "1"}));
    s->CSCmdBtn1[4]->click();
    EXPECT_EQ(ticks(*s), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(s->newGrid.ForeColor(8, 2), 0);
    for (int c = 2; c <= 16; ++c)
        EXPECT_EQ(column(s->newGrid, c), column(s->oldGrid, c)) << c;
}

// Two lots renumbered to 2 and 3: from the top X-1 finds X-2 still there; from the bottom both go.
TEST_F(SI_ReNameTest, ConvertsTheTickedRowsInEitherOrder) {
    for (bool descending : {false, true}) {
        SCOPED_TRACE(descending);
        workFile().glFileNo = descending ? 4 : 3;
        work = path(descending ? "DATA/0004" : "DATA/0003");
        QDir().mkpath(work);
        makeWork({{201, "A市", "X", 1, 0}, {201, "A市", "X", 2, 0}});
        SI_ReName *s = open();
        ASSERT_EQ(column(s->oldGrid, 6), (QStringList{"1", "2"}));
        s->newGrid.SetTextFromUser(6, 1, U("2"));
        s->newGrid.SetTextFromUser(6, 2, U("3"));
        s->Check1[0]->setChecked(descending);
        MsgBoxResponder boxes;
        boxes.answer(vbYes,
                     descending ? U("降順（下から）変換を開始しても良いですか？") : U("変換を開始しても良いですか？"));
        if (!descending)
            boxes.answer(vbOK, U("既に存在"));
        boxes.answer(vbOK, U("処理は終了しました。"));
        s->CSCmdBtn1[3]->click();
        EXPECT_TRUE(boxes.allAnswered());
        const QStringList expected = descending ? QStringList{"X-2", "X-3"} : QStringList{"X-1", "X-3"};
        EXPECT_EQ(registerKeys(), expected);
        // The list is loaded again from the register; a refused row keeps its new value, its red mark and its
        // tick, and the end message counts it.
        EXPECT_EQ(column(s->oldGrid, 6), descending ? (QStringList{"2", "3"}) : (QStringList{"1", "3"}));
        if (descending) {
            EXPECT_EQ(boxes.calls().back().buttons, vbOKOnly);
            EXPECT_EQ(boxes.calls().back().prompt, U("処理は終了しました。"));
            EXPECT_EQ(ticks(*s), (QStringList{"0", "0"}));
        } else {
            EXPECT_EQ(boxes.calls().back().buttons, vbOKOnly | vbExclamation);
            EXPECT_EQ(boxes.calls().back().prompt,
                      U("処理は終了しました。\r\n\r\n1件は変換できなかったため、印を残しています。"));
            EXPECT_EQ(ticks(*s), (QStringList{"1", "0"}));
            EXPECT_EQ(column(s->newGrid, 6), (QStringList{"2", "3"}));
            EXPECT_EQ(s->newGrid.ForeColor(6, 1), 0x0000FF);
            EXPECT_NE(s->newGrid.ForeColor(6, 2), 0x0000FF);
        }
        s->close();
    }
}

TEST_F(SI_ReNameTest, FullWidthConversionOfTheTickedLotNumbers) {
    makeWork({{201, "A市", "X1", 1, 0}, {201, "A市", "12345678901", 1, 0}});
    SI_ReName *s = open();
    ASSERT_EQ(column(s->oldGrid, 5), (QStringList{"12345678901", "X1"}));
    s->RunTool(U("ID_全ON"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes).answer(vbOK, U("全角変換後の標準宅地番号の桁数が20バイトを超えています。"));
        s->RunTool(U("ID_一括全角"));
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls()[1].buttons, vbInformation);
        EXPECT_EQ(registerKeys(), (QStringList{"12345678901-1", "X1-1"}));
    }
    s->newGrid.SetText(1, 1, U("0"));
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("標準宅地番号全角変換を開始しても良いですか？")).answer(vbOK, U("処理は終了しました。"));
    s->RunTool(U("ID_一括全角"));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(registerKeys(), (QStringList{"12345678901-1", U("Ｘ１-1")}));
}

TEST_F(SI_ReNameTest, RefusalsChangeNothing) {
    makeWork(kThree);
    SI_ReName *s = open();
    const struct {
        std::function<void()> act;
        const char *message;
        int icon;
    } cases[] = {
        {[&] { s->CSCmdBtn1[3]->click(); }, "対象データに印を付けてください。", vbExclamation},
        {[&] { s->RunTool(U("ID_一括全角")); }, "対象データに印を付けてください。", vbExclamation},
        {[&] { s->CSCmdBtn1[1]->click(); }, "変更後キーが指定されていません。", vbExclamation},
        {[&] { s->CSCmdBtn1[0]->click(); }, "頭文字が入力されていません。", vbExclamation},
        {[&] {
             s->ImNumber1[2]->setText(U("9"));
             s->ImText1[15]->setText(U("旧"));
             s->CSCmdBtn1[0]->click();
             s->ImNumber1[2]->clear();
             s->ImText1[15]->clear();
         },
         "該当データはありません。", vbInformation},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U(c.message));
        c.act();
        EXPECT_TRUE(boxes.allAnswered());
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].buttons, c.icon);
        EXPECT_EQ(ticks(*s), (QStringList{"0", "0", "0"}));
    }
    EXPECT_EQ(registerKeys(), (QStringList{"AB-1", "X-1", "X-2"}));
    // An empty list: nothing at all.
    s->oldGrid.SetMaxRows(0);
    s->newGrid.SetMaxRows(0);
    MsgBoxResponder none;
    s->CSCmdBtn1[3]->click();
    s->RunTool(U("ID_一括全角"));
    EXPECT_TRUE(none.calls().empty());
    MsgBoxResponder noList;
    noList.answer(vbOK, U("データが表示されていないか、存在しません。"));
    s->CSCmdBtn1[1]->click();
    EXPECT_TRUE(noList.allAnswered());
}

// A list municipality without a register, or none at all, closes the screen back to the menu.
TEST_F(SI_ReNameTest, MissingMunicipalityOrRegisterClosesTheScreen) {
    makeWork(kThree);
    const struct {
        const char *number;
        const char *message;
    } cases[] = {{"", "市区町村を選択してください。"},
                 {"0", "市区町村を選択してください。"},
                 {"202", "はじめに、標準宅地番号を作成してください。"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        menuShown = 0;
        SI_ReName *s = open();
        QPointer<SI_ReName> alive(s);
        MsgBoxResponder boxes;
        s->ImNumber1[16]->setText(U(c.number));
        boxes.answer(vbOK, U(c.message));
        s->CSCmdBtn1[2]->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().back().buttons, vbExclamation);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(alive.isNull());
        EXPECT_EQ(menuShown, 1);
    }
}

TEST_F(SI_ReNameTest, MunicipalityConversionFromThePanel) {
    makeWork(kThree);
    SI_ReName *s = open();
    EXPECT_EQ(s->ImNumber1[17]->text(), U("201"));
    EXPECT_EQ(s->ImText1[13]->text(), U("A市"));
    s->SSCommand1_Click(2);
    EXPECT_TRUE(s->SSPanel1[2]->isVisible());
    EXPECT_FALSE(s->SSPanel1[0]->isVisible());
    s->ImNumber1[18]->setText(U("202"));
    s->ImText1[14]->setText(U("B市"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("A市のデータを【B市】に変換を開始しても良いですか？"))
        .answer(vbOK, U("表題入力にて市区町村を【B市】に変更してください。"));
    s->CSCmdBtn1[5]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(QFile::exists(file("SI_202_H.MDB")));
    EXPECT_FALSE(QFile::exists(file("SI_201_H.MDB")));
    EXPECT_EQ(s->CSMeter1->value(), 0);
}

TEST_F(SI_ReNameTest, ConditionsAndPrefixFillTheNewValues) {
    makeWork(kThree);
    SI_ReName *s = open();
    // No old-value condition, new 担当鑑定評価員 3: every row.
    s->ImNumber1[13]->setText(U("3"));
    s->ImNumber1[9]->setText(U("0")); // a new 番 of 0 leaves the cells
    s->SSCommand1_Click(1);
    s->CSCmdBtn1[1]->click();
    EXPECT_TRUE(s->SSPanel1[0]->isVisible());
    EXPECT_EQ(column(s->newGrid, 14), (QStringList{"3", "3", "3"}));
    EXPECT_EQ(column(s->newGrid, 6), (QStringList{"1", "1", "2"}));
    EXPECT_EQ(s->newGrid.ForeColor(14, 3), 0x0000FF);
    EXPECT_EQ(ticks(*s), (QStringList{"1", "1", "1"}));

    // Prefix on the rows of 用途区分 2, from the stored number even after an edit.
    s->CSCmdBtn1[4]->click();
    s->newGrid.SetTextFromUser(5, 1, U("edited"));
    s->cmdClear_Click(1);
    s->ImNumber1[4]->setText(U("2"));
    s->ImText1[15]->setText(U("旧"));
    s->CSCmdBtn1[0]->click();
    EXPECT_EQ(column(s->newGrid, 5), (QStringList{U("旧AB"), U("X"), U("旧X")}));
    EXPECT_EQ(ticks(*s), (QStringList{"1", "0", "1"}));
    s->cmdClear_Click(0);
    EXPECT_EQ(s->ImNumber1[4]->text(), U("0"));
}

TEST_F(SI_ReNameTest, AutomaticRenumberingOfABlock) {
    std::vector<Lot> lots;
    for (int i = 1; i <= 4; ++i)
        lots.push_back({201, "A市", "X", double(i), 0});
    makeWork(lots);
    SI_ReName *s = open();
    const struct {
        const char *first;
        GridBlock block;
        QStringList expected;
        const char *question;
    } cases[] = {
        {"5", GridBlock(6, 1, 6, 4), {"5", "6", "7", "8"}, "「5」から自動的に番号を振りなおしてもよいですか？"},
        {"999998", GridBlock(6, 1, 6, 4), {"999998", "999999", "3", "4"}, "999998"},
        {"7", GridBlock(6, 2, 6, 3), {"1", "7", "8", "4"}, "7"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        s->CSCmdBtn1[4]->click();
        s->Check1[2]->setChecked(true);
        s->newGrid.SetText(6, c.block.row, U(c.first));
        s->newGrid.SetSelBlock(c.block);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U(c.question));
        s->Menu01_01->trigger();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls()[0].buttons, vbOKCancel);
        EXPECT_EQ(column(s->newGrid, 6), c.expected);
    }
    s->CSCmdBtn1[4]->click();
    s->newGrid.SetSelBlock(GridBlock(6, 1, 7, 3));
    MsgBoxResponder refused;
    refused.answer(vbOK, U("複数の列を選択できません! 番号の列のみ範囲指定をしてください。"));
    s->Auto_Renumber();
    EXPECT_TRUE(refused.allAnswered());
    EXPECT_EQ(column(s->newGrid, 6), (QStringList{"1", "2", "3", "4"}));
}

TEST_F(SI_ReNameTest, UseDistrictSymbolInsertion) {
    const struct {
        const char *use, *symbol;
    } symbols[] = {{"高度商業", "Ｂ"}, {"普通商業", "Ｃ"}, {"併用住宅", "Ｄ"}, {"普通住宅", "Ｅ"}, {"中小工場", "Ｇ"},
                   {"大工場", "Ｈ"},   {"集団", "Ｊ"},     {"村落", "Ｍ"},     {"観光", "Ｋ"},     {"住宅", ""}};
    for (const auto &c : symbols)
        EXPECT_EQ(SI_ReName::Youto_Symbol(U(c.use)), U(c.symbol)) << c.use;

    titleInfo().prefectureNo = 9;
    makeWork({{201, "A市", "AB", 1, 0, 1, 0, "普通住宅"},
              {201, "A市", "12345", 1, 0, 2, 0, "大工場"},
              {201, "A市", "Z", 1, 0, 3, 0, "その他"}});
    SI_ReName *s = open();
    EXPECT_TRUE(s->tool(U("ID_用途記号挿入"))->isVisible());
    s->newGrid.SetTextFromUser(8, 3, U("赤"));
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("よろしいですか？")).answer(vbOK, U("2件の標準宅地番号をセットしました！"));
    s->RunTool(U("ID_用途記号挿入"));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(column(s->newGrid, 5), (QStringList{U("ABＥ"), U("1234Ｈ5"), U("Z")}));
    EXPECT_EQ(ticks(*s), (QStringList{"1", "1", "0"}));
    EXPECT_EQ(s->newGrid.ForeColor(8, 3), 0x0000FF); // earlier marks stay red

    s->CSCmdBtn1[4]->click();
    s->oldGrid.SetText(16, 1, U(""));
    s->oldGrid.SetText(16, 2, U(""));
    MsgBoxResponder none;
    none.answer(vbYes).answer(vbOK, U("該当する標準宅地はありませんでした！"));
    s->RunTool(U("ID_用途記号挿入"));
    EXPECT_TRUE(none.allAnswered());
}

TEST_F(SI_ReNameTest, EnterOrderOfTheConditionInputs) {
    makeWork(kThree);
    SI_ReName *s = openOnConditions();
    const struct {
        const char *from;
        int index;
        const char *value;
        QWidget *to;
    } cases[] = {
        {"ImNumber1", 0, "201", s->ImNumber1[1]}, {"ImNumber1", 0, "0", s->ImText1[0]},
        {"ImNumber1", 13, "3", s->CSCmdBtn1[1]},  {"ImNumber1", 13, "", s->ImText1[11]},
        {"ImNumber1", 14, "", s->ImNumber1[4]},   {"ImText1", 2, "", s->ImNumber1[14]},
        {"ImText1", 8, "", s->ImNumber1[15]},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.from) + std::to_string(c.index));
        QLineEdit *box = QString(c.from) == u"ImText1" ? s->ImText1[size_t(c.index)] : s->ImNumber1[size_t(c.index)];
        box->setText(U(c.value));
        box->setFocus();
        s->SI_SetFocus(U(c.from), c.index);
        EXPECT_EQ(QApplication::focusWidget(), c.to);
    }
    EXPECT_EQ(SI_ReName::SI_ListInNo(18), 14);
    EXPECT_EQ(SI_ReName::SI_ListInNo(2), -1);
    EXPECT_TRUE(s->mst_name(7).endsWith(U("sicd_313.MDB"), Qt::CaseInsensitive));
    EXPECT_TRUE(s->mst_name(11).endsWith(U("simt_002.MDB"), Qt::CaseInsensitive));
    EXPECT_TRUE(s->mst_name(3).isEmpty());
}

// Every column of a listed row, the tabs, range mode and the rows and scrolling the two grids share.
TEST_F(SI_ReNameTest, ColumnsTabsRangeModeAndTheSharedRow) {
    std::vector<Lot> lots = kThree;
    for (int i = 3; i <= 30; ++i)
        lots.push_back({201, "A市", "Y", double(i), 0, double(i)});
    makeWork(lots);
    SI_ReName *s = open();
    s->show();
    ASSERT_EQ(s->oldGrid.MaxRows(), 31);
    QStringList first;
    for (int c = 2; c <= 16; ++c)
        first << s->oldGrid.GetText(c, 1);
    EXPECT_EQ(first,
              (QStringList{"201", U("A市"), "", "AB", "1", "3", U("略"), "1", "2", "", "", "", "", "", U("普通住宅")}));

    s->SSCommand1_Click(2);
    EXPECT_TRUE(s->SSPanel1[2]->isVisible());
    EXPECT_FALSE(s->SSPanel1[0]->isVisible());
    EXPECT_TRUE(s->SSCommand1[2]->styleSheet().contains(U("#efb516")));
    EXPECT_TRUE(s->SSCommand1[2]->styleSheet().contains(U("bold")));
    EXPECT_TRUE(s->SSCommand1[0]->styleSheet().contains(U("#e0e0e0")));
    s->SSCommand1_Click(0);

    s->Check1[2]->setChecked(true);
    EXPECT_EQ(s->vaSpread1[1]->editTriggers(), QAbstractItemView::NoEditTriggers);
    s->Check1[2]->setChecked(false);
    EXPECT_NE(s->vaSpread1[1]->editTriggers(), QAbstractItemView::NoEditTriggers);

    s->newGrid.SetActiveCell(8, 3);
    EXPECT_EQ(s->oldGrid.ActiveRow(), 3);
    EXPECT_EQ(s->oldGrid.ActiveCol(), 2);
    EXPECT_EQ(s->oldGrid.BackColor(5, 3), 0xFFFFC0);
    EXPECT_EQ(s->newGrid.BackColor(5, 3), 0xFFFFC0);
    EXPECT_EQ(s->oldGrid.BackColor(5, 1), 0xFFFFFF);
    s->vaSpread1[0]->verticalScrollBar()->setValue(5);
    EXPECT_EQ(s->vaSpread1[1]->verticalScrollBar()->value(), 5);

    // 全ON ticks the unchanged rows too; each of them is refused as already there.
    s->RunTool(U("ID_全ON"));
    MsgBoxResponder boxes;
    boxes.answer(vbYes);
    for (int i = 0; i < 31; ++i)
        boxes.answer(vbOK, U("既に存在"));
    boxes.answer(vbOK, U("処理は終了しました。"));
    s->CSCmdBtn1[3]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(registerKeys().size(), 31);
}

// From the key-check screen a register whose keys all follow the ward form lists nothing.
TEST_F(SI_ReNameTest, KeyCheckViewOfConformingKeysIsEmpty) {
    makeWork({{101, "千代田区", "千代田区", 1, 2}, {123, "江戸川区", "江戸川", 12, 5}});
    MsgBoxResponder none;
    SI_ReName *s = open(U("SI_OPT_13_Key"));
    EXPECT_EQ(s->oldGrid.MaxRows(), 0);
    EXPECT_EQ(s->newGrid.MaxRows(), 0);
    EXPECT_TRUE(none.calls().empty());
}

// Panels between the tabs and the status line follow the form's size; the grids share the height.
TEST_F(SI_ReNameTest, PanelsAndGridsFollowTheFormSize) {
    makeWork(kThree);
    SI_ReName *s = open();
    EXPECT_EQ(s->size(), QSize(TwipsToPixels(11760), TwipsToPixels(8085)));
    EXPECT_EQ(FormFrame(s)->pos(), QPoint(0, 0));
    const int top = TwipsToPixels(420) * 2, status = TwipsToPixels(420);
    for (QSize size : {QSize(900, 600), QSize(1200, 900)}) {
        SCOPED_TRACE(size.width());
        s->resize(size);
        QApplication::processEvents();
        for (QWidget *p : s->SSPanel1)
            EXPECT_EQ(p->geometry(), QRect(0, top, size.width(), size.height() - top - status));
        EXPECT_EQ(s->findChild<QWidget *>(U("SSBuutom"))->geometry(),
                  QRect(0, size.height() - status, size.width(), status));
        QWidget *oldView = s->vaSpread1[0], *newView = s->vaSpread1[1];
        EXPECT_EQ(oldView->height(), newView->height());
        EXPECT_EQ(oldView->y(), newView->y());
        EXPECT_GE(s->SSPanel1[0]->width() - newView->mapTo(s->SSPanel1[0], QPoint(newView->width(), 0)).x(),
                  TwipsToPixels(200));
        EXPECT_GT(oldView->height(), size.height() / 2);
    }
    // The number inputs are plain text boxes: nothing on the screen has spin buttons.
    for (QAbstractSpinBox *box : s->findChildren<QAbstractSpinBox *>())
        EXPECT_EQ(box->buttonSymbols(), QAbstractSpinBox::NoButtons) << box->objectName().toStdString();
}

// The floating pick list of the condition inputs: its master, place and colour, Enter and double-click.
TEST_F(SI_ReNameTest, PickListsOfTheConditionInputs) {
    folders().gszLotCodePath = path("CODE_SI");
    folders().gszLotMasterPath = path("MST_SI");
    QDir().mkpath(folders().gszLotCodePath);
    QDir().mkpath(folders().gszLotMasterPath);
    test::InsertRows(EnsureLotCode(LotCodeCity, 13),
                     U("INSERT INTO 主テーブル (行番号, コード, 項目1) VALUES (?, ?, ?)"),
                     {{1.0, 201.0, U("A市")}, {2.0, 202.0, U("B市")}});
    test::InsertRows(EnsureLotMaster(1), U("INSERT INTO 主テーブル (行番号, 項目) VALUES (?, ?)"),
                     {{1.0, U("甲")}, {2.0, U("乙")}});
    makeWork(kThree);
    SI_ReName *s = openOnConditions();
    QListWidget *list = s->List1;
    const auto texts = [list] {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    };
    const auto enter = [](QWidget *w) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    };
    const auto twips = [](int l, int t, int w, int h) {
        return QRect(TwipsToPixels(l), TwipsToPixels(t), TwipsToPixels(w), TwipsToPixels(h));
    };

    s->ImNumber1[0]->setFocus();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->geometry(), twips(7600, 600, 4000, 6300));
    test::ExpectOwnListClearOf(list, s->ImNumber1[0]);
    EXPECT_TRUE(list->styleSheet().contains(U("#008080")));
    EXPECT_EQ(list->count(), 2);
    s->ImNumber1[0]->setText(U("202"));
    enter(s->ImNumber1[0]);
    EXPECT_EQ(s->ImText1[0]->text(), U("B市"));
    EXPECT_EQ(QApplication::focusWidget(), s->ImNumber1[1]);

    // The choice master of 標準宅地№ in navy; a double-click fills the number and its name.
    ASSERT_TRUE(list->isVisible());
    EXPECT_TRUE(list->styleSheet().contains(U("#000080")));
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(texts()[1].endsWith(U("|乙")));
    Q_EMIT list->itemDoubleClicked(list->item(1));
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(s->ImNumber1[1]->text(), U("2"));
    EXPECT_EQ(s->ImText1[1]->text(), U("乙"));
    EXPECT_EQ(QApplication::focusWidget(), s->ImNumber1[2]);

    // An unchanged value looks nothing up; an input whose master is missing or that has none shows no list.
    s->ImText1[0]->setText(U("手入力"));
    s->ImNumber1[0]->setFocus();
    enter(s->ImNumber1[0]);
    EXPECT_EQ(s->ImText1[0]->text(), U("手入力"));
    for (int index : {5, 2, 14}) {
        s->ImNumber1[size_t(index)]->setFocus();
        EXPECT_FALSE(list->isVisible()) << index;
    }

    // The lot-number inputs list the register's distinct numbers in order.
    s->ImText1[7]->setFocus();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->geometry(), twips(7600, 405, 4000, 6500));
    EXPECT_EQ(texts(), (QStringList{U("AB"), U("X")}));
    Q_EMIT list->itemDoubleClicked(list->item(1));
    EXPECT_EQ(s->ImText1[7]->text(), U("X"));
    s->ImText1[1]->setFocus();
    ASSERT_TRUE(list->isVisible());
    s->ImText1[2]->setFocus();
    EXPECT_FALSE(list->isVisible());
    s->ImText1[1]->setFocus();
    s->SSCommand1[0]->click();
    EXPECT_FALSE(list->isVisible());
}

TEST_F(SI_ReNameTest, ClosingReturnsToTheOpenerAndKeepsTheEnterDirection) {
    makeWork(kThree);
    RegisterScreens();
    SetMainMenuShower([this] { ++menuShown; });
    RegisterFormFactory(U("SI_OPT_13_Key"), [] { return new KeyCheckStandIn; });
    const struct {
        const char *parent;
        int menu, keyCheck;
    } cases[] = {{"SI_MENU1", 1, 0}, {"SI_WizFile", 0, 0}, {"SI_OPT_13_Key", 0, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.parent);
        menuShown = 0;
        g_keyCheckShown = 0;
        menuContext().giMenuScreenNo = 0;
        SI_ReName *s = open(U(c.parent));
        s->RunTool(U("ID_戻る"));
        EXPECT_EQ(menuShown, c.menu);
        EXPECT_EQ(g_keyCheckShown, c.keyCheck);
        EXPECT_EQ(menuContext().giMenuScreenNo, c.keyCheck ? 5054 : 0);
    }

    SI_ReName *s = open();
    EXPECT_EQ(s->newGrid.EditEnterAction(), kEnterDown);
    test::whenShown<KAN_Cursol>([](KAN_Cursol *d) {
        d->Option1(1)->setChecked(true);
        d->close();
    });
    s->RunTool(U("ID_カーソルの動き"));
    EXPECT_EQ(s->newGrid.EditEnterAction(), kEnterNext);
    s->close();
    EXPECT_EQ(ReadIni(U("SI_ReName"), U("ｶｰｿﾙ移動")), U("-1"));
    SI_ReName *again = open();
    EXPECT_EQ(again->newGrid.EditEnterAction(), kEnterNext);
}

// Button 48 of the main menu opens the screen with the menu as its opener.
TEST_F(SI_ReNameTest, MainMenuButtonOpensTheScreen) {
    makeWork(kThree);
    RegisterScreens();
    SetMainMenuShower([this] { ++menuShown; });
    const MenuCommand *command = FindMenuButton(48);
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(MenuCommandAvailable(*command));
    ASSERT_TRUE(OpenScreen(MenuOpenRequest(*command)));
    auto *s = qobject_cast<SI_ReName *>(FindLoadedForm(U("SI_ReName")));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->pr_strParent, U("SI_MENU1"));
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->oldGrid.MaxRows(), 3);
    s->close();
    EXPECT_EQ(menuShown, 1);
}

} // namespace
} // namespace doza

#include "SI_ReNameTest.moc"

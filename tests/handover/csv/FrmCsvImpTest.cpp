#include <gtest/gtest.h>

#include "app/TitleMasters.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolBar>
#include <memory>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/csv/CsvImportFixture.h"
#include "handover/csv/ui/CsvCodeInputs.h"
#include "handover/csv/ui/FrmCsvImp.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ini/PrivateProfile.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "storage/CatalogueDbs.h"
#include "support/HourglassBoxes.h"
#include "support/ScreenHooks.h"
#include "support/WidgetKeys.h"

namespace doza::test {

namespace {

class FrmCsvImpScreenTest : public CsvImportEnv {
protected:
    void SetUp() override {
        CsvImportEnv::SetUp();
        hooks = std::make_unique<ScreenHooks>();
    }
    void TearDown() override {
        UnloadAllForms();
        hooks.reset();
        CsvImportEnv::TearDown();
    }
    // The title page with the prefecture and municipality the screen takes its codes from.
    void titlePage(double pref, double city) { CsvImportEnv::titlePage(0, QString(), pref, city); }
    FrmCsvImp &open() {
        form = new FrmCsvImp;
        form->Disp();
        QApplication::processEvents();
        EXPECT_TRUE(form);
        return *form;
    }
    // Chooses the file through 参照.
    void choose(const QString &file) {
        hooks->answer = file;
        form->Cmd.at(0)->click();
    }
    GridModel &map() { return form->mapping(); }
    QString cell(int col, int row) { return map().GetText(col, row); }
    // ⑥ with the mapping grid on item row and the source grid on column.
    void pick(int item, int column) {
        map().SetActiveCell(3, item);
        form->sources().SetActiveCell(1, column);
        form->CsCmd0->click();
    }
    double lotValue(const QString &file, const QString &field, const QString &lot) {
        const QVariant v = value(file, U("主テーブル"), field, lot);
        return v.isValid() ? v.toDouble() : -1;
    }

    QPointer<FrmCsvImp> form;
    std::unique_ptr<ScreenHooks> hooks;
};

// A key press delivered to the widget's filters as the user's typing would be.
void pressCsvImpKey(QWidget *w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

TEST_F(FrmCsvImpScreenTest, TheCodeListFloatsUnderTheInputAndPicksTheCodeAndName) {
    titlePage(13, 101);
    ASSERT_TRUE(QDir().mkpath(path(U("lotcode"))));
    LotCode_SaveGrid(LotCodePrefecture, 0, {{"13", "東京都"}});
    QList<QStringList> wards;
    for (int n = 1; n <= 40; ++n)
        wards.append({QString::number(100 + n), U("区") + QString::number(n)});
    LotCode_SaveGrid(LotCodeCity, 13, wards);
    FrmCsvImp &w = open();
    CsvCodeInputs &c = w.codeInputs();
    QListWidget *list = c.List1;
    ASSERT_EQ(list->parentWidget(), &w); // floats over the screen, not a window of its own

    c.ShowCodePickList(1);
    ASSERT_EQ(list->count(), 40);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->item(0)->text(), U("  101|区1"));
    list->ensurePolished();
    EXPECT_EQ(list->palette().color(QPalette::Base).rgb(), qRgb(0, 128, 128));
    QLineEdit *name = w.ImText1.at(1);
    QLineEdit *code = w.ImNumber1.at(1);
    EXPECT_EQ(list->x(), name->mapTo(&w, QPoint(0, 0)).x());
    EXPECT_EQ(list->y(), code->mapTo(&w, QPoint(0, code->height())).y() + TwipsToPixels(50));
    EXPECT_EQ(list->height(), TwipsToPixels(6000));
    const int expectedWidth =
        name->width() <= TwipsToPixels(3200) ? name->width() + TwipsToPixels(800) : TwipsToPixels(3200);
    EXPECT_EQ(list->width(), expectedWidth);

    // PageUp goes 30 entries further down and picks; past the end it stops at the last; PageDown goes back up.
    struct Step {
        int from;
        int key;
        const char *code;
        const char *name;
    };
    const Step steps[] = {{0, Qt::Key_PageUp, "131", "区31"},
                          {20, Qt::Key_PageUp, "140", "区40"},
                          {35, Qt::Key_PageDown, "106", "区6"},
                          {10, Qt::Key_PageDown, "101", "区1"}};
    for (const Step &s : steps) {
        c.ShowCodePickList(1);
        list->setCurrentRow(s.from);
        pressCsvImpKey(code, s.key);
        EXPECT_EQ(code->text(), QString::fromLatin1(s.code)) << s.from;
        EXPECT_EQ(name->text(), U(s.name)) << s.from;
        EXPECT_TRUE(list->isHidden()) << s.from;
        EXPECT_EQ(c.listIndex(), -1) << s.from;
    }

    // A click picks by position; Enter looks a typed code up, an unknown one empties the name.
    c.ShowCodePickList(1);
    Q_EMIT list->itemClicked(list->item(4));
    EXPECT_EQ(code->text(), U("105"));
    EXPECT_EQ(name->text(), U("区5"));
    EXPECT_TRUE(list->isHidden());
    c.ShowCodePickList(1);
    code->setText(QStringLiteral("112"));
    pressCsvImpKey(code, Qt::Key_Return);
    EXPECT_EQ(name->text(), U("区12"));
    c.ShowCodePickList(1);
    code->setText(QStringLiteral("999"));
    pressCsvImpKey(code, Qt::Key_Return);
    EXPECT_EQ(name->text(), QString());

    // Another control taking the focus hides the list.
    c.ShowCodePickList(1);
    ASSERT_TRUE(list->isVisible());
    w.activateWindow();
    w.imTxt0->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w.imTxt0);
    EXPECT_TRUE(list->isHidden());

    // A municipality master that is missing is reported and shows no list.
    {
        MsgBoxResponder boxes;
        w.ImNumber1.at(0)->setText(QStringLiteral("14"));
        boxes.answer(vbOK, U("対象のファイルが存在しません！"));
        c.ShowCodePickList(1);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_TRUE(list->isHidden());
    }
}

TEST_F(FrmCsvImpScreenTest, OpensWithTheTitleCodesAndReadsTheFirstRecord) {
    titlePage(13, 101);
    FrmCsvImp &w = open();
    EXPECT_EQ(w.windowTitle(), U("CSVデータ取込"));
    EXPECT_EQ(w.ImNumber1.at(0)->text(), U("13"));
    EXPECT_EQ(w.ImText1.at(0)->text(), U("東京都"));
    EXPECT_EQ(w.ImNumber1.at(1)->text(), U("101"));
    EXPECT_TRUE(w.Opt.at(0)->isChecked());
    ASSERT_EQ(map().MaxRows(), 113);
    EXPECT_EQ(cell(1, 113), U("113"));
    EXPECT_EQ(cell(2, 37), U("交通その他距離"));
    EXPECT_EQ(map().BackColor(3, 1), kColorButtonFace);
    EXPECT_EQ(map().BackColor(4, 2), kColorButtonFace);
    EXPECT_EQ(map().BackColor(2, 4), kCsvImpLightOrange);

    // A quoted field across lines is one field of the first record; the file's other records are not read.
    choose(csv(U("番号,\"住所\r\n二行目\",地積\r\nA,x,10\r\n")));
    EXPECT_EQ(w.imTxt0->text(), path(U("in.csv")));
    ASSERT_EQ(w.sources().MaxRows(), 3);
    EXPECT_EQ(w.sources().GetText(1, 3), U("3"));
    EXPECT_EQ(w.sources().GetText(2, 2), U("住所\r\n二行目"));

    // A cancelled dialog keeps the file and the columns.
    choose(QString());
    EXPECT_EQ(w.imTxt0->text(), path(U("in.csv")));
    EXPECT_EQ(w.sources().MaxRows(), 3);
}

TEST_F(FrmCsvImpScreenTest, WithoutTitleCodesTheScreenCloses) {
    titlePage(13, 0);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("表題入力にて、初期設定を先に行ってください！"));
    form = new FrmCsvImp;
    form->Disp();
    QApplication::processEvents();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(!form || !form->isVisible());
}

// The appraiser option colours items 10 and 11; ⑥ passes over the disabled rows without copying.
TEST_F(FrmCsvImpScreenTest, AppraiserColoursAndPickingSkipsDisabledRows) {
    titlePage(13, 101);
    FrmCsvImp &w = open();
    struct Case {
        int option;
        long number, name;
    } cases[] = {
        {0, kCsvImpWhite, kCsvImpWhite}, {1, kCsvImpWhite, kColorButtonFace}, {2, kColorButtonFace, kColorButtonFace}};
    for (const Case &c : cases) {
        w.Opt_Hyokain.at(c.option)->click();
        for (int col = 2; col <= 4; ++col) {
            EXPECT_EQ(map().BackColor(col, 10), c.number) << c.option << " col " << col;
            EXPECT_EQ(map().BackColor(col, 11), c.name) << c.option << " col " << col;
        }
    }

    choose(csv(U("A,B,C,D\r\n")));
    pick(3, 1); // consecutive presses map consecutive items to consecutive columns
    w.CsCmd0->click();
    EXPECT_EQ(cell(3, 3), U("1"));
    EXPECT_EQ(cell(4, 3), U("A"));
    EXPECT_EQ(cell(3, 4), U("2"));
    EXPECT_EQ(cell(4, 4), U("B"));
    EXPECT_EQ(map().ActiveRow(), 5);
    EXPECT_EQ(w.sources().ActiveRow(), 3);

    for (int disabled : {1, 2, 10, 11}) { // option 2 disables both appraiser rows
        pick(disabled, 3);
        EXPECT_EQ(cell(3, disabled), QString()) << disabled;
        EXPECT_EQ(map().ActiveRow(), disabled + 1) << disabled;
        EXPECT_EQ(w.sources().ActiveRow(), 3) << disabled;
    }
    // The last source column stays active; the last item row stays the active row.
    pick(113, 4);
    EXPECT_EQ(cell(4, 113), U("D"));
    EXPECT_EQ(map().ActiveRow(), 113);
    EXPECT_EQ(w.sources().ActiveRow(), 4);
}

TEST_F(FrmCsvImpScreenTest, ClearsOnlyAfterYes) {
    titlePage(13, 101);
    FrmCsvImp &w = open();
    choose(csv(U("A,B\r\n")));
    pick(3, 1);
    pick(4, 2);

    MsgBoxResponder boxes;
    boxes.answer(vbNo, U("選択している行の内容をクリアしても良いですか？"))
        .answer(vbYes, U("選択している行の内容をクリアしても良いですか？"))
        .answer(vbNo, U("全設定内容をクリアしても良いですか？"))
        .answer(vbYes, U("全設定内容をクリアしても良いですか？"));
    map().SetActiveCell(3, 3);
    w.Cmd.at(5)->click();
    EXPECT_EQ(cell(3, 3), U("1"));
    w.Cmd.at(5)->click();
    EXPECT_EQ(cell(3, 3), QString());
    EXPECT_EQ(cell(4, 3), QString());
    EXPECT_EQ(cell(3, 4), U("2"));
    w.Cmd.at(4)->click();
    EXPECT_EQ(cell(3, 4), U("2"));
    w.Cmd.at(4)->click();
    EXPECT_EQ(cell(3, 4), QString());
    EXPECT_EQ(cell(4, 4), QString());
    EXPECT_TRUE(boxes.allAnswered());
    for (const MsgBoxCall &call : boxes.calls()) {
        EXPECT_EQ(MsgBoxButtons(call.buttons), vbYesNo);
        EXPECT_EQ(MsgBoxIcon(call.buttons), vbQuestion);
        EXPECT_EQ(MsgBoxDefaultButton(call.buttons), 1);
    }
}

// Each refusal comes before the question and writes nothing; the required-item check leaves the active row on
// the item it misses.
TEST_F(FrmCsvImpScreenTest, RefusesTheRunInOrder) {
    titlePage(13, 101);
    FrmCsvImp &w = open();
    const QString file = csv(U("A,10\r\n"));
    choose(file);
    struct Case {
        QString path, pref, city;
        bool mapLot, cityFromCsv;
        const char *message;
        int activeRow;
    } cases[] = {
        {QString(), U("13"), U("101"), true, false, "CSVファイルを指定して下さい。", 0},
        {path(U("none.csv")), U("13"), U("101"), true, false, "CSVファイルを指定して下さい。", 0},
        {file, U("0"), U("101"), true, false, "県コードが設定されていません。", 0},
        {file, U("13"), U(""), true, false, "市区町村が設定されていません。", 0},
        {file, U("13"), U("101"), false, false, "必須項目が設定されていません。", 3},
        {file, U("13"), U("101"), true, true, "必須項目が設定されていません。", 1},
    };
    for (const Case &c : cases) {
        w.imTxt0->setText(c.path);
        w.ImNumber1.at(0)->setText(c.pref);
        w.ImNumber1.at(1)->setText(c.city);
        w.Opt.at(c.cityFromCsv ? 1 : 0)->setChecked(true);
        map().ClearText(GridBlock(3, 1, 4, map().MaxRows()));
        if (c.mapLot)
            pick(4, 1);
        map().SetActiveCell(3, 50);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U(c.message));
        w.Cmd.at(6)->click();
        EXPECT_TRUE(boxes.allAnswered()) << c.message;
        ASSERT_EQ(boxes.calls().size(), 1u) << c.message;
        EXPECT_EQ(MsgBoxIcon(boxes.calls()[0].buttons), vbInformation);
        if (c.activeRow)
            EXPECT_EQ(map().ActiveRow(), c.activeRow) << c.message;
    }
    EXPECT_FALSE(QFile::exists(LotFilePath(U("SI_101_M.MDB"))));
}

TEST_F(FrmCsvImpScreenTest, RunsAfterYesAndCountsTheLots) {
    titlePage(13, 5);
    FrmCsvImp &w = open();
    choose(csv(U("番号,地積,価格\r\nA,10,100\r\nB,20\r\nC,30,300\r\n")));
    EXPECT_TRUE(w.Chk0->isChecked());
    pick(3, 1);
    pick(15, 2);
    pick(86, 3);

    QDir().mkpath(folders().gszLotCodePath);
    MakeLotCodeMaster(folders().gszLotCodePath, LotCodeCity, 13, {{105, U("東町")}});
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("CSV取込を行います。よろしいですか？"));
        w.Cmd.at(6)->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_FALSE(QFile::exists(LotFilePath(U("SI_105_H.MDB"))));
    }
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("CSV取込を行います。よろしいですか？")).answer(vbOK, U("CSV取込が完了しました。(2件)"));
    w.Cmd.at(6)->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(lotValue(U("SI_105_H.MDB"), U("地積"), U("A")), 10);
    EXPECT_EQ(lotValue(U("SI_105_H.MDB"), U("地積"), U("C")), 30);
    EXPECT_EQ(lotValue(U("SI_105_H.MDB"), U("地積"), U("B")), -1);
    EXPECT_EQ(lotValue(U("SI_105_M.MDB"), U("今回標準価格A"), U("C")), 300);
    EXPECT_EQ(lotValue(U("SI_105_H.MDB"), U("地積"), U("番号")), -1);
}

// A municipality its code master does not hold is no refusal: the lots are written with the empty name, and the
// municipality options offer only the screen's municipality.
TEST_F(FrmCsvImpScreenTest, AMunicipalityMissingFromItsMasterIsWrittenWithAnEmptyName) {
    titlePage(13, 5);
    FrmCsvImp &w = open();
    EXPECT_FALSE(w.Opt.at(1)->isEnabled());
    EXPECT_EQ(w.Opt.at(1)->toolTip(), U("この機能は使用できません。"));
    EXPECT_TRUE(w.Opt.at(0)->isEnabled());
    choose(csv(U("番号,地積\r\nA,10\r\n")));
    pick(3, 1);
    pick(15, 2);
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("CSV取込を行います。よろしいですか？")).answer(vbOK, U("CSV取込が完了しました。(1件)"));
    w.Cmd.at(6)->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(lotValue(U("SI_105_H.MDB"), U("地積"), U("A")), 10);
    EXPECT_EQ(value(U("SI_105_H.MDB"), U("主テーブル"), U("市区町村")).toString(), QString());
    EXPECT_EQ(value(U("SI_105_H.MDB"), U("主テーブル"), U("市区町村№")).toDouble(), 105);
}

// Damaged and foreign files through the run (the source columns from a good file of three columns): what the
// reader passes over or the import leaves out is named in the completion box, which is then no plain success;
// a file the reader refuses ends the run with a box naming the file and nothing is written.
TEST_F(FrmCsvImpScreenTest, DamagedFilesAreNamedAndNeverAPlainSuccess) {
    titlePage(13, 5);
    QDir().mkpath(folders().gszLotCodePath);
    MakeLotCodeMaster(folders().gszLotCodePath, LotCodeCity, 13, {{105, U("東町")}});
    FrmCsvImp &w = open();
    choose(csv(U("番号,地積,価格\r\nA,10,100\r\n")));
    pick(3, 1);
    pick(15, 2);
    pick(86, 3);
    const QByteArray head = ToCp932(U("番号,地積,価格\r\n"));
    struct Case {
        const char *name;
        QByteArray bytes;
        std::vector<const char *> says; // all in the one box after the question
        int icon;
        std::vector<const char *> written, notWritten;
    };
    const Case cases[] = {
        {"good", head + "A,10,100\r\nB,20,200\r\n", {"CSV取込が完了しました。(2件)"}, vbInformation, {"A", "B"}, {}},
        {"lone CR",
         head + "A,10,100\rB,20,200\r\n",
         {"CSV取込が完了しました。(1件)", "bad.csv」の次のレコードは取り込んでいません。",
          "2行目からCRだけの改行の後ろにあり、読まれなかったレコード：1件"},
         vbExclamation,
         {"A"},
         {"B"}},
        {"ends inside a quote",
         head + "A,10,100\r\nB,20,\"200\r\n",
         {"CSV取込が完了しました。(1件)",
          "3行目で引用符（\"）が閉じられないままファイルが終わったレコード（1行分）：1件"},
         vbExclamation,
         {"A"},
         {"B"}},
        {"unclosed quote",
         head + "A,\"10,100\r\nB,20,200\r\nC,30,300\r\n",
         {"CSV取込が完了しました。(0件)", "2行目で引用符（\"）が閉じられないままファイルが終わったレコード（3行分）"},
         vbExclamation,
         {},
         {"A", "B", "C"}},
        {"other field count",
         head + "A,10,100\r\nB,20\r\n",
         {"CSV取込が完了しました。(1件)", "・列数が取込元の3列と違うレコード：1件"},
         vbExclamation,
         {"A"},
         {"B"}},
        {"stray quote",
         head + "A,10,100\r\nB,\"20\"x,200\r\n",
         {"bad.csv」の3行目のレコードが読めません。", "書式が不正です。", "データは書き込んでいません。"},
         vbExclamation,
         {},
         {"A", "B"}},
        {"LF line ends",
         ToCp932(U("番号,地積,価格\nA,10,100\nB,20,200\n")),
         {"CSV取込が完了しました。(2件)"},
         vbInformation,
         {"A", "B"},
         {}},
        {"UTF-8",
         U("番号,地積,価格\r\nA,10,100\r\n東,20,200\r\n").toUtf8(),
         {"bad.csv」はUTF-8で保存されています。", "データは書き込んでいません。"},
         vbExclamation,
         {},
         {"A"}},
        {"NUL",
         head + QByteArray("A,10,100\r\nB,2\0,200\r\n", 21),
         {"bad.csv」の3行目にNUL文字", "データは書き込んでいません。"},
         vbExclamation,
         {},
         {"A", "B"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const char *file : {"SI_105_H.MDB", "SI_105_M.MDB", "SI_OPT_006.MDB"})
            QFile::remove(LotFilePath(U(file)));
        writeFile(U("bad.csv"), c.bytes);
        w.imTxt0->setText(path(U("bad.csv"))); // set, not left by the user: the good file's columns stay
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("CSV取込を行います。よろしいですか？")).answer(vbOK, U(c.says[0]));
        w.Cmd.at(6)->click();
        EXPECT_TRUE(boxes.allAnswered());
        ASSERT_EQ(boxes.calls().size(), 2u);
        for (const char *part : c.says)
            EXPECT_TRUE(boxes.calls()[1].prompt.contains(U(part))) << boxes.calls()[1].prompt.toStdString();
        EXPECT_EQ(MsgBoxIcon(boxes.calls()[1].buttons), c.icon);
        for (const char *lot : c.written)
            EXPECT_NE(lotValue(U("SI_105_H.MDB"), U("地積"), U(lot)), -1) << lot;
        for (const char *lot : c.notWritten)
            EXPECT_EQ(lotValue(U("SI_105_H.MDB"), U("地積"), U(lot)), -1) << lot;
        if (c.written.empty())
            EXPECT_FALSE(QFile::exists(LotFilePath(U("SI_105_M.MDB"))));
    }
}

// A path typed into ①取込元ﾌｧｲﾙ is taken when the input is left, by Enter or by moving on: its first record
// becomes the source columns (a path of no file leaves none), and a run over a file without data says so.
TEST_F(FrmCsvImpScreenTest, ATypedPathBringsItsColumnsAndAnEmptyFileIsNamed) {
    titlePage(13, 105);
    FrmCsvImp &w = open();
    QApplication::setActiveWindow(&w);
    choose(csv(U("番号,地積\r\nA,10\r\n")));
    ASSERT_EQ(w.sources().MaxRows(), 2);
    writeFile(U("three.csv"), ToCp932(U("記号,面積,価格\r\nB,20,200\r\n")));
    TypeInto(w.imTxt0, path(U("three.csv")));
    PressEnter(w.imTxt0);
    ASSERT_EQ(w.sources().MaxRows(), 3);
    EXPECT_EQ(w.sources().GetText(2, 1), U("記号"));
    w.imTxt0->setFocus();
    TypeInto(w.imTxt0, path(U("none.csv")));
    w.Cbo0->setFocus(); // moving on leaves the input
    QApplication::processEvents();
    EXPECT_EQ(w.sources().MaxRows(), 0);

    map().SetText(3, 3, U("1"));
    const struct {
        const char *name;
        QByteArray bytes;
        bool header;
        const char *says;
    } cases[] = {
        {"empty", QByteArray(), false, "empty.csv」にはレコードがありません（空のファイルです）。"},
        {"header only", ToCp932(U("番号,地積\r\n")), true, "empty.csv」には見出し行のほかにレコードがありません。"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(U("empty.csv"), c.bytes);
        w.Chk0->setChecked(c.header);
        w.imTxt0->setFocus();
        MsgBoxResponder boxes;
        if (!c.header) // the list of its columns says so at once
            boxes.answer(vbOK, U(c.says));
        TypeInto(w.imTxt0, path(U("empty.csv")));
        PressEnter(w.imTxt0);
        boxes.answer(vbYes, U("CSV取込を行います。よろしいですか？")).answer(vbOK, U("CSV取込が完了しました。(0件)"));
        w.Cmd.at(6)->click();
        EXPECT_TRUE(boxes.allAnswered());
        ASSERT_EQ(boxes.calls().size(), c.header ? 2u : 3u);
        EXPECT_TRUE(boxes.calls().back().prompt.contains(U(c.says))) << boxes.calls().back().prompt.toStdString();
        EXPECT_EQ(MsgBoxIcon(boxes.calls().back().buttons), vbExclamation);
        EXPECT_FALSE(QFile::exists(LotFilePath(U("SI_105_H.MDB"))));
        w.imTxt0->setText(QString()); // the same file again is a new one to the next case
        PressEnter(w.imTxt0);
    }
}

// A file typed into ①取込元ﾌｧｲﾙ and left that the run would refuse, or that holds nothing, is named with why at
// once: the list of its columns stays empty, and the user is not left with the run's "必須項目" refusal alone.
TEST_F(FrmCsvImpScreenTest, ATypedFileTheRunWouldRefuseIsNamedAtOnce) {
    titlePage(13, 105);
    FrmCsvImp &w = open();
    QApplication::setActiveWindow(&w);
    choose(csv(U("番号,地積\r\nA,10\r\n")));
    ASSERT_EQ(w.sources().MaxRows(), 2);
    const struct {
        const char *name;
        QByteArray bytes;
        const char *says;
    } cases[] = {
        {"empty", QByteArray(), "」にはレコードがありません（空のファイルです）。"},
        {"UTF-8", U("番号,地積\r\nA,10\r\n").toUtf8(), "」はUTF-8で保存されています。"},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + U("番号,地積\r\n").toUtf8(), "」はUTF-8で保存されています。"},
        {"NUL", QByteArray("a,b\r\nc,\0d\r\n", 10), "」の2行目にNUL文字（00）が含まれています。"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("typed%1.csv").arg(++n));
        writeFile(QFileInfo(file).fileName(), c.bytes);
        w.imTxt0->setFocus();
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("ファイル「") + NativeSeparators(file) + U(c.says));
        TypeInto(w.imTxt0, file);
        w.Cbo0->setFocus(); // moving on leaves the input
        QApplication::processEvents();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(w.sources().MaxRows(), 0);
    }
}

// The grids end 1,765 twips above the bottom edge, and the position is kept for the next opening.
TEST_F(FrmCsvImpScreenTest, GridsFollowTheHeightAndThePositionIsSaved) {
    titlePage(13, 101);
    FrmCsvImp &w = open();
    w.resize(900, 700);
    QApplication::processEvents();
    EXPECT_EQ(w.Spd0->height(), 700 - w.Spd0->y() - TwipsToPixels(1765));
    EXPECT_EQ(w.Spd1->height(), w.Spd0->height());
    // Both source columns stay in view: the grid has nothing to scroll sideways to.
    for (const QSize size : {QSize(900, 700), QSize(600, 500)}) {
        w.resize(size);
        QApplication::processEvents();
        EXPECT_EQ(w.Spd1->horizontalScrollBar()->maximum(), 0) << size.width();
    }
    w.resize(900, 700);
    QApplication::processEvents();
    w.move(40, 30);
    w.close();
    QApplication::processEvents();
    EXPECT_EQ(Val(GetPrivateProfileString(U("FrmCsvImp"), U("FormHeight"), QString(), 255, WindowPosFile())),
              PixelsToTwips(700));
}

// Enter in a code input moves on by its value; 戻る keeps the header tick, the appraiser option and the file for
// the next opening, which colours the appraiser rows by the kept option.
TEST_F(FrmCsvImpScreenTest, EnterMovesOnAndTheOptionsComeBackAfter戻る) {
    titlePage(13, 101);
    ASSERT_TRUE(QDir().mkpath(path(U("lotcode"))));
    LotCode_SaveGrid(LotCodePrefecture, 0, {{"13", "東京都"}});
    LotCode_SaveGrid(LotCodeCity, 13, {{"101", "区1"}});
    FrmCsvImp &w = open();
    QApplication::setActiveWindow(&w);
    struct Step { int input; const char *value; QWidget *next; } steps[] = {
        {0, "0", w.ImText1.at(0)}, {0, "13", w.ImNumber1.at(1)}, {1, "101", w.Cbo0}, {1, "0", w.ImText1.at(1)}};
    for (const Step &s : steps) {
        w.ImNumber1.at(s.input)->setFocus();
        QApplication::processEvents();
        w.ImNumber1.at(s.input)->setText(QString::fromLatin1(s.value));
        pressCsvImpKey(w.ImNumber1.at(s.input), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), s.next) << s.input << " " << s.value;
    }

    choose(csv(U("A,B\r\n")));
    w.Chk0->setChecked(false);
    w.Opt_Hyokain.at(2)->click();
    QAction *back = w.findChild<QAction *>(U("ID_戻る"));
    ASSERT_TRUE(back);
    back->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(!form || !form->isVisible());
    EXPECT_EQ(GetPrivateProfileString(U("FrmCsvImp"), U("TitleFlg"), QString(), 255, LotWorkFolder() + U("/Vovov.ini")),
              U("0"));

    FrmCsvImp &again = open();
    EXPECT_FALSE(again.Chk0->isChecked());
    EXPECT_TRUE(again.Opt_Hyokain.at(2)->isChecked());
    EXPECT_TRUE(again.Opt.at(0)->isChecked());
    EXPECT_EQ(map().BackColor(3, 10), kColorButtonFace);
    EXPECT_EQ(map().BackColor(3, 11), kColorButtonFace);
    EXPECT_EQ(again.imTxt0->text(), path(U("in.csv")));
    EXPECT_EQ(again.sources().MaxRows(), 2);
    EXPECT_EQ(cell(3, 3), QString()); // the mapping itself lives only in templates
}

// A source column beyond the file's fields (from a template of a wider file) stops the run with the error box at
// the first record that reaches it; the records before stay written and no completion is shown.
TEST_F(FrmCsvImpScreenTest, AColumnBeyondTheRecordStopsTheRunWithTheErrorBox) {
    titlePage(13, 101);
    FrmCsvImp &w = open();
    w.Chk0->setChecked(false);
    choose(csv(U("A,10\r\nB,20\r\n")));
    pick(3, 1);
    pick(15, 2);
    map().SetText(3, 86, U("5"));
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("CSV取込を行います。よろしいですか？")).answer(vbOK, U("ﾍﾞｽﾄﾙｿﾌﾄｳｪｱ迄ご連絡ください。"));
    w.Cmd.at(6)->click();
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(boxes.calls()[1].title, U("エラー"));
    EXPECT_TRUE(boxes.calls()[1].prompt.contains(U(" 1件目のレコード]"))); // where the run stopped
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(lotValue(U("SI_101_H.MDB"), U("地積"), U("A")), -1);
}

} // namespace

} // namespace doza::test

namespace doza::test {
namespace {

// The grids' row heights and edit lengths, and the hourglass over the run: a box the run shows (the title page
// gone since the screen opened) comes up with the hourglass beneath it, which is gone once the run ends.
TEST_F(FrmCsvImpScreenTest, GridRowsAndTheHourglassOverTheRun) {
    titlePage(13, 5);
    FrmCsvImp &w = open();
    choose(csv(U("番号,地積\r\nA,10\r\n")));
    struct Layout {
        GridModel *grid;
        std::vector<int> lengths;
    };
    for (const Layout &l : {Layout{&map(), {60, 60, 60, 200}}, Layout{&w.sources(), {60, 200}}}) {
        EXPECT_EQ(l.grid->RowHeight(0), 24);
        EXPECT_EQ(l.grid->RowHeight(1), 12);
        for (int c = 1; c <= int(l.lengths.size()); ++c)
            EXPECT_EQ(l.grid->TypeMaxEditLen(c, 1), l.lengths[size_t(c - 1)]) << c;
    }
    pick(3, 1);
    ASSERT_TRUE(QFile::remove(LotFilePath(U("SI_01.MDB"))));
    {
        BoxesOverHourglass seen;
        w.Cmd.at(6)->click();
        const auto &boxes = seen.boxes;
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_FALSE(boxes[0].second); // the question before the run
        EXPECT_EQ(boxes[1].first, U("初期設定を先に行ってください！"));
        EXPECT_TRUE(boxes[1].second);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace doza::test

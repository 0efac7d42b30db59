#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

#include "shell/LotCallUp.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "app/ui/Screens.h"
#include "appraisal/tables/FactorItemSetStore.h"
#include "appraisal/tables/HjnEditorFixture.h"
#include "appraisal/tables/ui/SI_YOU.h"
#include "cases/calc/JitenPeriod.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "settings/ui/frmListBox.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/ComparisonTableDbs.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace si_you_test {

// What the stand-ins of the other parts' screens were handed.
struct Seen {
    QString dialogCaller;
    QString callerName;
    QVariantList args;
    int calls = 0;
};
Seen &seen() {
    static Seen s;
    return s;
}

// The list of sets: takes a set into the editor that opened it.
class ListStandIn : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void Disp() {
        ++seen().calls;
        QObject *caller = goDialogCaller();
        seen().dialogCaller = caller ? caller->objectName() : QString();
        if (auto *editor = qobject_cast<SI_YOU *>(caller))
            editor->TakeSet(QStringLiteral("住宅"), QStringLiteral("B表"));
        close();
    }
};
class RestoreStandIn : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void Disp(int mode) {
        ++seen().calls;
        seen().callerName = gszCallerName();
        seen().args = {mode};
        close();
    }
};
class WizardStandIn : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void Disp(QObject *editor, int kind) {
        ++seen().calls;
        seen().callerName = gszCallerName();
        seen().args = {editor ? editor->objectName() : QString(), kind};
        close();
    }
};

class SI_YOU_Test : public test::HjnEditorFixture {
protected:
    void SetUp() override {
        HjnEditorFixture::SetUp();
        seen() = {};
        gszCallerName().clear();
    }
    void TearDown() override {
        gszCallerName().clear();
        goDialogCaller() = nullptr;
        HjnEditorFixture::TearDown();
    }
    QString youFile(int kind) const { return workFile().gszWorkPath + QStringLiteral("/SI_YOU_%1.MDB").arg(kind); }
    QString stored(int kind, const char *field, const QString &youto, const QString &name, int row) {
        Database db = Database::OpenDatabase(youFile(kind));
        Recordset rs = db.OpenRecordset(U("SELECT ") + U(field) +
                                            U(" FROM サブテーブル1 WHERE 用途区域 = ? AND 書式名 = ? AND 行番号 = ?"),
                                        RecordsetType::Snapshot, {youto, name, row});
        return rs.IsEOF() ? U("<none>") : rs.Value(0).toString();
    }
    static void enter(QLineEdit *e, const QString &text) {
        e->setText(text);
        Q_EMIT e->textEdited(text);
        Q_EMIT e->returnPressed();
    }
    static QStringList menuTexts(QWidget &form) {
        QStringList out;
        for (QMenu *m : form.findChild<QMenuBar *>()->findChildren<QMenu *>())
            for (QAction *a : m->actions())
                out << m->title() + U("/") + a->text();
        return out;
    }
};

// The main road of SI_YOU_4: opened empty, a new key typed in and confirmed, an item entered, saved by
// "保存" and again on closing; column 6 shown by its command stays shown on the next opening.
TEST_F(SI_YOU_Test, EditsANewSetAndKeepsColumnsBetweenOpenings) {
    RegisterSI_YOU();
    ASSERT_TRUE(HasFormFactory(U("SI_YOU_4")));
    auto *form = qobject_cast<SI_YOU *>(NewFormInstance(U("SI_YOU_4")));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), U("SI_YOU_4"));
    form->Prepare();
    EXPECT_TRUE(form->windowTitle().startsWith(U("地域格差　　比準項目 [")));
    EXPECT_TRUE(QFile::exists(youFile(4)));
    EXPECT_EQ(form->ImText1[0]->text(), QString());
    EXPECT_EQ(form->ImNumber1[0]->text(), U("0"));
    EXPECT_FALSE(form->CSCmdBtn1[0]->isEnabled()); // no list of sets in this build
    EXPECT_FALSE(form->tool(U("ID_データ授受"))->isEnabled());
    EXPECT_TRUE(form->tool(U("ID_画面クリア"))->isEnabled());
    GridModel &g = form->editor().set().grid;
    EXPECT_TRUE(g.ColHidden(6));

    MsgBoxResponder boxes;
    enter(form->ImText1[0], U("住宅")); // half a key: nothing asked
    boxes.answer(vbYes, U("'標準-住宅' のデータは存在しません！"));
    enter(form->ImText1[3], U("標準"));
    EXPECT_TRUE(boxes.allAnswered());
    g.SetTextFromUser(1, 9, U("角地"));
    form->CSCmdBtn1[3]->click();
    EXPECT_EQ(stored(4, "項目名", U("住宅"), U("標準"), 9), U("角地"));

    form->tool(U("ID_収益間接列を表示"))->trigger();
    EXPECT_FALSE(g.ColHidden(6));
    g.SetTextFromUser(1, 10, U("二方路"));
    form->tool(U("ID_戻る"))->trigger();
    EXPECT_EQ(stored(4, "項目名", U("住宅"), U("標準"), 10), U("二方路"));
    EXPECT_TRUE(youinItemSet(4).youtoKuiki.isEmpty());
    EXPECT_EQ(ReadIni(U("SI_YOU_4"), U("ColHiddenS02"), workFile().gszWorkPath + U("/Vovov.ini")), U("1"));

    SI_YOU again(4);
    again.Prepare();
    EXPECT_FALSE(again.editor().set().grid.ColHidden(6));
    EXPECT_TRUE(again.editor().set().grid.ColHidden(7));
    again.close();
}

// The main-menu rows open the four editors by name on the current folder, each without a set.
TEST_F(SI_YOU_Test, MainMenuRowsOpenTheEditors) {
    RegisterScreens();
    youinItemSet(2).youtoKuiki = U("残った");
    youinItemSet(2).shoshikiName = U("鍵");
    for (const auto &[index, kind] : {std::pair{28, 4}, std::pair{41, 1}, std::pair{42, 2}, std::pair{43, 3}}) {
        const MenuCommand *command = FindMenuButton(index);
        ASSERT_NE(command, nullptr);
        EXPECT_TRUE(MenuCommandAvailable(*command)) << index;
        ResetMenuKey(*command);
        ASSERT_TRUE(OpenScreen(MenuOpenRequest(*command))) << index;
        auto *form = qobject_cast<SI_YOU *>(FindLoadedForm(QStringLiteral("SI_YOU_%1").arg(kind)));
        ASSERT_NE(form, nullptr) << index;
        EXPECT_EQ(form->editor().Kind(), kind);
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(QFile::exists(youFile(kind))) << index;
        EXPECT_TRUE(youinItemSet(kind).youtoKuiki.isEmpty()) << index;
        form->close();
    }
}

// The menus and toolbars of the members differ as their forms do.
TEST_F(SI_YOU_Test, MembersCarryTheirOwnCommands) {
    struct Case {
        int kind;
        const char *title;
        std::vector<const char *> menus;
        int toolbarCount;
    };
    const Case cases[] = {
        {4,
         "地域格差　　比準項目",
         {"ﾌｧｲﾙ(&F)/データ授受...", "ﾌｧｲﾙ(&F)/H27設定に戻す", "ﾌｧｲﾙ(&F)/戻る", "編集(&E)/画面クリア",
          "編集(&E)/地価公示要因項目変更", "編集(&E)/初期値へ戻す", "表示(&V)/収益間接列を表示切替",
          "表示(&V)/造成事例列表示切替", "データ(&D)/旧形式固定ﾌｧｲﾙ復元"},
         6},
        {3,
         "地域格差　　比準項目",
         {"ﾌｧｲﾙ(&F)/データ授受...", "ﾌｧｲﾙ(&F)/戻る", "編集(&E)/画面クリア", "編集(&E)/地価公示要因項目変更",
          "編集(&E)/初期値へ戻す", "ﾌｧｲﾙ復元(&F)/固定ﾌｧｲﾙ復元"},
         5},
        {1,
         "要因項目設定－（地域格差）",
         {"ﾌｧｲﾙ(&F)/データ授受...", "ﾌｧｲﾙ(&F)/戻る", "編集(&E)/画面クリア", "編集(&E)/地価公示要因項目変更",
          "データ(&D)/旧形式固定ﾌｧｲﾙ復元"},
         5},
        {2,
         "要因項目設定－（個性率）",
         {"ﾌｧｲﾙ(&F)/データ授受...", "ﾌｧｲﾙ(&F)/戻る", "編集(&E)/画面クリア", "データ(&D)/旧形式固定ﾌｧｲﾙ復元"},
         4},
    };
    for (const Case &c : cases) {
        SI_YOU form(c.kind);
        form.Prepare();
        EXPECT_TRUE(form.windowTitle().startsWith(U(c.title) + U(" ["))) << c.kind;
        EXPECT_TRUE(form.windowTitle().endsWith(QStringLiteral("SI_YOU_%1.MDB]").arg(c.kind))) << c.kind;
        QStringList expected;
        for (const char *m : c.menus)
            expected << U(m);
        EXPECT_EQ(menuTexts(form), expected) << c.kind;
        EXPECT_EQ(form.findChild<QToolBar *>()->actions().size(), c.toolbarCount) << c.kind;
        EXPECT_EQ(form.ImText1[1] != nullptr, c.kind == 1);
        form.close();
    }
}

// "抽出" saves, names the editor as the dialog caller for the list, and shows what the list took.
TEST_F(SI_YOU_Test, ExtractOpensTheListOfSetsByName) {
    {
        YouinItemSet &s = youinItemSet(4);
        s.SetCell(2, 9, U("B表の値"));
        s.youtoKuiki = U("住宅");
        s.shoshikiName = U("B表");
        SaveDb_YOU(s);
        s.Reset();
    }
    RegisterFormFactory(U("SI_YOU_0"), [] { return new ListStandIn; });
    SI_YOU form(4);
    form.Prepare();
    ASSERT_TRUE(form.CSCmdBtn1[0]->isEnabled());
    MsgBoxResponder boxes;
    boxes.answer(vbYes);
    enter(form.ImText1[0], U("商業"));
    enter(form.ImText1[3], U("A表"));
    form.editor().set().grid.SetTextFromUser(1, 9, U("A表の値"));
    form.CSCmdBtn1[0]->click();
    EXPECT_EQ(seen().calls, 1);
    EXPECT_EQ(seen().dialogCaller, U("SI_YOU_4"));
    EXPECT_TRUE(goDialogCaller().isNull());
    EXPECT_EQ(stored(4, "項目名", U("商業"), U("A表"), 9), U("A表の値")); // saved before the list
    EXPECT_EQ(form.ImText1[3]->text(), U("B表"));
    EXPECT_EQ(form.editor().set().Cell(2, 9), U("B表の値"));
    EXPECT_TRUE(boxes.allAnswered());
    form.close();
}

// The restore and exchange commands save, name the editor in gszCallerName and open their screens by name.
TEST_F(SI_YOU_Test, RestoreAndExchangeCommandsNameTheEditor) {
    RegisterFormFactory(U("SI_TXT_REST"), [] { return new RestoreStandIn; });
    RegisterFormFactory(U("SI_WizHijun"), [] { return new WizardStandIn; });
    struct Case {
        int kind;
        const char *id;
        QVariantList args;
        int col, row; // an edited cell and its field
        const char *field;
    };
    const Case cases[] = {
        {1, "ID_旧型式データ復元", {0}, 2, 8, "要因項目"},
        {3, "ID_データ復元", {0}, 1, 9, "項目名"}, // SI_YOU_3 restores folders and LZH archives here
        {2, "ID_データ授受", {U("SI_YOU_2"), 2}, 2, 8, "要因項目"},
    };
    for (const Case &c : cases) {
        seen() = {};
        SI_YOU form(c.kind);
        form.Prepare();
        MsgBoxResponder boxes;
        boxes.answer(vbYes);
        enter(form.ImText1[0], U("住宅"));
        enter(form.ImText1[3], U("標準"));
        form.editor().set().grid.SetTextFromUser(c.col, c.row, U("保存された"));
        QAction *action = form.tool(U(c.id));
        ASSERT_TRUE(action->isEnabled()) << c.id;
        action->trigger();
        EXPECT_EQ(seen().calls, 1) << c.id;
        EXPECT_EQ(seen().callerName, QStringLiteral("SI_YOU_%1").arg(c.kind));
        EXPECT_EQ(seen().args, c.args) << c.id;
        EXPECT_EQ(stored(c.kind, c.field, U("住宅"), U("標準"), c.row), U("保存された"));
        EXPECT_FALSE(FindLoadedForm(c.kind == 2 ? U("SI_WizHijun") : U("SI_TXT_REST")));
        form.close();
    }
    // Without the ZIP restore dialog, SI_YOU_4's restore stays disabled.
    SI_YOU form(4);
    form.Prepare();
    EXPECT_FALSE(form.tool(U("ID_データ復元"))->isEnabled());
    EXPECT_TRUE(form.tool(U("ID_旧型式データ復元"))->isEnabled());
    form.close();
}

// The key pick lists: the table names of SI_HJN.MDB beside 比準表名; a choice loads the set and moves
// on to the number input, whose list then offers the use districts of that name.
TEST_F(SI_YOU_Test, PickListsChooseTheKey) {
    CreateDb_SI_HJN(hjnFile());
    {
        Database db = Database::OpenDatabase(hjnFile());
        db.Execute(U("INSERT INTO 主テーブル (用途区域, 用途区域番号, 比準表名, 条件, 項目名) VALUES "
                     "('住宅', 3, '標準', '街路条件', '道路幅員'), ('商業', 5, '標準', '街路条件', '道路幅員')"));
    }
    SI_YOU form(4);
    form.Prepare();
    form.show();
    QApplication::setActiveWindow(&form);
    form.ImText1[3]->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(form.pickListOwner(), 3);
    QListWidget *list = form.pickList()->List1();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), U("標準"));
    EXPECT_EQ(form.pickList()->ListBackColor(), qRgb(0, 128, 128));

    list->setCurrentRow(0);
    form.pickList()->Pick();
    QApplication::processEvents();
    EXPECT_EQ(form.ImText1[3]->text(), U("標準"));
    EXPECT_EQ(form.pickListOwner(), 0); // the number input has the focus and its list
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), U("商業"));

    MsgBoxResponder boxes;
    boxes.answer(vbNo, U("'標準-商業' のデータは存在しません！"));
    list->setCurrentRow(1);
    form.pickList()->Pick();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(form.ImNumber1[0]->text(), U("5"));
    EXPECT_EQ(youinItemSet(4).youtoKuiki, U("商業"));
    EXPECT_EQ(form.pickListOwner(), -1);

    boxes.answer(vbOK, U("この項目は逆登録できません！"));
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, U("+"));
    QApplication::sendEvent(form.ImNumber1[0], &plus);
    EXPECT_TRUE(boxes.allAnswered());
    form.close();
}

// The focus order of the key inputs by member, the number input's keys and the no-auto-save flag lowered on
// activation.
TEST_F(SI_YOU_Test, KeyInputsMoveOnByMemberAndTheNumberInputPagesItsList) {
    CreateDb_SI_HJN(hjnFile());
    {
        Database db = Database::OpenDatabase(hjnFile());
        for (int no = 1; no <= 30; ++no)
            db.Execute(
                U("INSERT INTO 主テーブル (用途区域, 用途区域番号, 比準表名, 条件, 項目名) VALUES (?, ?, '標準', "
                  "'街路条件', '道路幅員')"),
                {QStringLiteral("区域%1").arg(no, 2, 10, QChar(u'0')), double(no)});
    }
    struct Case {
        int kind;
        int from;       // the text input Enter is pressed in
        const char *to; // the control that then has the focus
    };
    const Case cases[] = {{4, 0, "ImText1_3"}, {4, 3, "SS1_1"},     {2, 0, "ImText1_3"}, {2, 3, "SS1_1"},
                          {1, 0, "ImText1_3"}, {1, 3, "ImText1_1"}, {1, 1, "SS1_1"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.kind).arg(c.from).toStdString());
        SI_YOU form(c.kind);
        form.Prepare();
        form.show();
        QApplication::setActiveWindow(&form);
        MsgBoxResponder boxes;
        boxes.answer(vbNo); // a half or missing key may be asked about
        form.ImText1[c.from]->setFocus();
        QApplication::processEvents();
        Q_EMIT form.ImText1[c.from]->returnPressed();
        QApplication::processEvents();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), U(c.to));
        form.close();
    }

    giYouNoAutoSave(4) = 1;
    SI_YOU form(4);
    form.Prepare();
    EXPECT_EQ(giYouNoAutoSave(4), 0);
    giYouNoAutoSave(4) = 1;
    form.show();
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
    EXPECT_EQ(giYouNoAutoSave(4), 0);

    // Enter with the number 0 moves to 用途区域, with a number to 比準表名.
    form.ImNumber1[0]->setFocus();
    QApplication::processEvents();
    Q_EMIT form.ImNumber1[0]->returnPressed();
    EXPECT_EQ(QApplication::focusWidget(), form.ImText1[0]);
    form.ImNumber1[0]->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(form.pickListOwner(), 0);
    QListWidget *list = form.pickList()->List1();
    ASSERT_EQ(list->count(), 30);
    list->setCurrentRow(0);
    auto press = [&](Qt::Key key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(form.ImNumber1[0], &e);
    };
    press(Qt::Key_PageUp); // towards the end
    EXPECT_EQ(list->currentRow(), 25);
    press(Qt::Key_PageUp);
    EXPECT_EQ(list->currentRow(), 29);
    press(Qt::Key_PageDown);
    EXPECT_EQ(list->currentRow(), 4);
    press(Qt::Key_PageDown);
    EXPECT_EQ(list->currentRow(), 0);
    // A chosen district moves on to the grid (with 比準表名 empty, no set is looked for).
    MsgBoxResponder boxes;
    list->setCurrentRow(2);
    form.pickList()->Pick();
    QApplication::processEvents();
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(form.ImText1[0]->text(), U("区域03"));
    EXPECT_EQ(form.ImNumber1[0]->text(), U("3"));
    EXPECT_EQ(QApplication::focusWidget(), form.SS1);
    form.ImNumber1[0]->setFocus();
    QApplication::processEvents();
    Q_EMIT form.ImNumber1[0]->returnPressed();
    EXPECT_EQ(QApplication::focusWidget(), form.ImText1[3]);

    // Every command hides the list first; tools of the shared catalogue that the editor does not use do nothing.
    ASSERT_EQ(form.pickListOwner(), 3);
    const QString before = youinItemSet(4).youtoKuikiInput;
    for (const char *id : {"ID_ﾃﾞｰﾀ削除", "ID_行挿入", "ID_設定事項"}) {
        form.ToolCommand(U(id));
        EXPECT_EQ(form.pickListOwner(), -1) << id;
        EXPECT_TRUE(boxes.calls().empty()) << id;
        form.ImText1[3]->clearFocus();
        form.ImText1[3]->setFocus();
        QApplication::processEvents();
    }
    EXPECT_EQ(youinItemSet(4).youtoKuikiInput, before);
    form.close();

    // The open work file's folder is made when missing; SI_YOU_2's table-name list opens lower and narrower.
    folders().gszDataPath = path(U("DATA"));
    workFile().glFileNo = 12;
    SI_YOU lot(2);
    lot.Prepare();
    EXPECT_TRUE(QDir(path(U("DATA/0012"))).exists());
    lot.show();
    QApplication::setActiveWindow(&lot);
    lot.showPickList(3, lot.ImText1[3]);
    const int lowered = lot.pickList()->mapToGlobal(QPoint()).y() - lot.ImText1[3]->mapToGlobal(QPoint()).y();
    const int narrow = lot.pickList()->width();
    SI_YOU plain(4);
    plain.Prepare();
    plain.show();
    plain.showPickList(3, plain.ImText1[3]);
    EXPECT_GT(lowered, plain.pickList()->mapToGlobal(QPoint()).y() - plain.ImText1[3]->mapToGlobal(QPoint()).y());
    EXPECT_LT(narrow, plain.pickList()->width());
    plain.close();
    lot.close();
}

// SI_YOU_1 shows itself before it opens its database; the others open first and show the finished caption.
TEST_F(SI_YOU_Test, TheStyleKindEditorShowsBeforeItOpens) {
    struct ShownTitle : QObject {
        QString title;
        bool eventFilter(QObject *o, QEvent *e) override {
            if (e->type() == QEvent::Show && title.isEmpty())
                title = static_cast<QWidget *>(o)->windowTitle();
            return false;
        }
    };
    for (int kind : {1, 4}) {
        SI_YOU form(kind);
        ShownTitle shown;
        form.installEventFilter(&shown);
        form.Disp();
        EXPECT_EQ(shown.title.contains(U(" [")), kind != 1) << shown.title.toStdString();
        EXPECT_TRUE(form.windowTitle().endsWith(QStringLiteral("SI_YOU_%1.MDB]").arg(kind))) << kind;
        form.removeEventFilter(&shown);
        form.close();
    }
}

// A fresh installation: the 用途区域 and 比準表名 lists name the screen where comparison tables are made; a list
// gives way when the focus moves on to another control (the grid, 次, 保存).
TEST_F(SI_YOU_Test, EmptyListsNameTheirScreenAndGiveWayToTheNextControl) {
    CreateDb_SI_HJN(hjnFile());
    SI_YOU form(1);
    form.Prepare();
    form.show();
    QApplication::setActiveWindow(&form);
    for (QLineEdit *input : {form.ImText1[3], form.ImNumber1[0]}) {
        SCOPED_TRACE(input->objectName().toStdString());
        input->setFocus();
        QApplication::processEvents();
        frmListBox *list = form.pickList();
        ASSERT_TRUE(list->isVisible());
        EXPECT_EQ(list->ListCount(), 0);
        auto *hint = list->List1()->findChild<QLabel *>(U("EmptyHint"));
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->isVisible());
        EXPECT_EQ(hint->text(), U("※このリストは未登録です。「比準表作成」で登録してください。"));

        QPushButton *next = nullptr;
        for (QPushButton *b : form.findChildren<QPushButton *>())
            if (!next && b->window() == &form && b->isVisible() && b->isEnabled())
                next = b;
        ASSERT_NE(next, nullptr);
        next->setFocus(Qt::TabFocusReason);
        EXPECT_FALSE(list->isVisible());
    }
    form.close();
}

} // namespace si_you_test
} // namespace doza

#include "SI_YOU_Test.moc"

// Typing into the register screen as the user does: where Enter goes and whether the user sees it, what a key
// typed over the lot shown does to the save, and keys that must not drop what was typed.
#include <QScrollArea>
#include <QScrollBar>
#include <set>

#include "lots/RegisterEntryRules.h"
#include "lots/ui/SI_02Fixture.h"

namespace doza {
namespace si_02_test {

namespace {

// The input's place in the page of the sections.
QRect placeInPage(const SI_02 *f, const QWidget *w) {
    return QRect(w->mapTo(f->SSScroll1->widget(), QPoint(0, 0)), w->size());
}

bool seen(const SI_02 *f, const QWidget *w) {
    const QRect r(w->mapTo(f->SSScroll1->viewport(), QPoint(0, 0)), w->size());
    const QRect view = f->SSScroll1->viewport()->rect();
    return r.height() <= view.height() ? view.contains(r) : view.contains(r.topLeft());
}

// Answers the boxes of the masters this work file lacks; any other box fails the test.
class MissingMasters {
public:
    MissingMasters() {
        m_previous = SetMsgBoxHandler([](const MsgBoxCall &call) {
            EXPECT_TRUE(call.prompt.contains(QStringLiteral("対象のファイルが存在しません！"))) << call.prompt.toStdString();
            return vbOK;
        });
    }
    ~MissingMasters() { SetMsgBoxHandler(std::move(m_previous)); }

private:
    MsgBoxHandler m_previous;
};

const LotKey kLotA4{7, "東町", "A", 4, 0};
const LotKey kLotA5{7, "東町", "A", 5, 0};

} // namespace

// Every row the Enter order visits stands on the page below the one before, and each Enter step scrolls the
// input it moves to into view: nothing typed next lands out of sight. Under the farmland style with the
// straight-line distances every conditional row is visited.
TEST_F(SI_02Test, EveryEnterStepShowsTheInputItMovesToBelowTheLastOne) {
    SI_02 *f = open();
    gtSettings().PrintStyleNo = 3; // 2027rivuvi様式: straight-line distances and 特例的容積率
    gtSettings().SummaryStyleNo = 7;
    f->ApplyStyleLayout();
    f->resize(1000, 600);
    f->show();
    QCoreApplication::processEvents();
    RegisterRecord &r = registerEntry().inputs;
    for (int required : {5, 6, 7})
        r.SetNumber(required, 1); // a required code left at 0 keeps the focus
    ASSERT_GT(f->SSScroll1->widget()->height(), 3 * f->SSScroll1->viewport()->height());

    MissingMasters masters;
    f->SI_SetFocus(QStringLiteral("ImText1"), 2, 13); // from 略称
    QWidget *previous = nullptr;
    int steps = 0;
    std::set<QWidget *> visited;
    for (QWidget *w = f->focusWidget(); w && w != previous && steps < 250; ++steps) {
        EXPECT_TRUE(seen(f, w)) << w->objectName().toStdString();
        if (previous)
            EXPECT_GT(placeInPage(f, w).bottom(), placeInPage(f, previous).top())
                << previous->objectName().toStdString() << " -> " << w->objectName().toStdString();
        visited.insert(w);
        previous = w;
        enter(w);
        w = f->focusWidget();
    }
    EXPECT_EQ(previous, f->ImNumber1[88]); // 経度 ends the order
    for (int i : {84, 60, 18, 85, 77, 82, 108, 107, 47, 87})
        EXPECT_TRUE(visited.count(i == 60 ? f->ImText1[60] : f->ImNumber1[i])) << i;
    EXPECT_EQ(visited.count(f->Cbo0), 1u);
}

// The screen's lines follow the Enter order and each input that heads its line stands beside its caption;
// the items outside the order and the remarks are on the lines they belong to.
TEST_F(SI_02Test, EachLineOfTheRegisterStandsInItsOrderWithItsCaption) {
    SI_02 *f = open();
    f->resize(1000, 600);
    f->show();
    QCoreApplication::processEvents();
    auto captionBeside = [&](QWidget *w) -> QString {
        QString best;
        int bestX = -1;
        const QRect at = placeInPage(f, w);
        for (QLabel *l : f->SSScroll1->widget()->findChildren<QLabel *>()) {
            const QRect c = placeInPage(f, l);
            if (l->isVisibleTo(f) && c.right() < at.left() && c.top() <= at.bottom() && c.bottom() >= at.top() &&
                c.left() > bestX && l->text().size() > 0) {
                bestX = c.left();
                best = l->text();
            }
        }
        return best;
    };
    const struct {
        QWidget *input;
        const char *caption;
    } lines[] = {
        {f->ImNumber1[84], "課税用途区分"},   {f->ImText1[60], "課税用途区分"},
        {f->ImNumber1[16], "側道状況"},      {f->ImText1[17], "(9)その他"},
        {f->ImNumber1[18], "(9)その他"},     {f->ImText1[24], "(15)その他"},
        {f->ImNumber1[39], "(21)そ　　の　　他"}, {f->ImText1[34], "(21)そ　　の　　他"},
        {f->ImText1[45], "(33)その他"},      {f->ImText1[52], "その他※"},
        {f->ImText1[54], "その他特記事項"},  {f->ImNumber1[20], "道路距離"},
        {f->ImNumber1[61], "(40)高低差※"},  {f->ImNumber1[37], "旧H21営業の種別"},
        {f->ImNumber1[58], "(35)地積※"},    {f->ImNumber1[83], "(4)地積"},
    };
    for (const auto &l : lines)
        EXPECT_EQ(captionBeside(l.input), QString::fromUtf8(l.caption)) << l.input->objectName().toStdString();
    EXPECT_LT(placeInPage(f, f->ImNumber1[84]).left(), placeInPage(f, f->ImText1[60]).left()); // code, then name

    // The rows one below the other in the Enter order, section by section.
    int lastTop = -1;
    int lastSection = 0;
    for (const RegisterScreenRow &row : RegisterScreenRows()) {
        QWidget *w = row.combo ? static_cast<QWidget *>(f->Cbo0)
                               : row.number >= 0 ? static_cast<QWidget *>(f->ImNumber1[row.number]) : f->ImText1[row.text];
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(f->SSPanelTab[row.section]->isAncestorOf(w)) << w->objectName().toStdString();
        const int top = placeInPage(f, w).top();
        if (row.section == lastSection && !w->isHidden())
            EXPECT_GE(top + w->height(), lastTop) << w->objectName().toStdString();
        if (!w->isHidden())
            lastTop = top;
        lastSection = row.section;
    }
    // Every field of the record has its input on the screen.
    for (const RegisterItem &item : RegisterItems()) {
        const bool made = item.input == RegInput::Number  ? f->ImNumber1[item.index] != nullptr
                          : item.input == RegInput::Text  ? f->ImText1[item.index] != nullptr
                          : item.input == RegInput::Check ? f->Chk[item.index] != nullptr
                          : item.input == RegInput::Combo ? f->Cbo0 != nullptr
                                                          : f->SSCheck_T01_3 != nullptr;
        EXPECT_TRUE(made) << item.field;
    }
    f->close();
}

// A lot shown, another key typed without Enter and data typed: 保存 writes the lot shown under its own key and
// stays on it, after asking whether to save there (in the words of saving, not of moving): いいえ writes nothing
// and leaves the typed key and data; はい saves the lot shown. A key typed with no data is saved over without a
// question, and never taken up. Closing asks the question of leaving.
TEST_F(SI_02Test, AKeyTypedOverTheLotShownIsAskedBeforeTheSaveWritesIntoIt) {
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    f->tool(QStringLiteral("ID_保存"))->trigger();
    const QString question = QStringLiteral("の内容は保存されていません。\r\n標準宅地番号には");

    type(f->ImNumber1[2], QStringLiteral("4"));
    type(f->ImText1[8], QStringLiteral("乙野"));
    for (const int answer : {vbNo, vbYes}) {
        MsgBoxResponder boxes;
        boxes.answer(answer, question);
        if (answer == vbNo)
            f->tool(QStringLiteral("ID_保存"))->trigger();
        else
            f->KeyButton(3);
        ASSERT_TRUE(boxes.allAnswered());
        const MsgBoxCall &asked = boxes.calls().front();
        EXPECT_TRUE(asked.prompt.endsWith(QStringLiteral("に保存します。\r\n［いいえ］保存せずに入力を続けます。")))
            << asked.prompt.toStdString();
        EXPECT_FALSE(asked.prompt.contains(QStringLiteral("移動")));
        EXPECT_EQ(MsgBoxButtons(asked.buttons), vbYesNo);
        EXPECT_EQ(registerEntry().registerKey, kLotA);
        EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImNumber1[2])->text(), QStringLiteral("4"));
        EXPECT_EQ(registerEntry().inputs.Text(8), QStringLiteral("乙野"));
        EXPECT_EQ(reg(kLotA, QStringLiteral("所有者名")).toString(),
                  answer == vbNo ? QStringLiteral("甲野") : QStringLiteral("乙野"));
        EXPECT_FALSE(reg(kLotA4, QStringLiteral("所有者名")).isValid());
    }
    // Nothing typed since: the save writes the lot shown again and asks nothing.
    type(f->ImNumber1[2], QStringLiteral("5"));
    {
        MsgBoxResponder boxes;
        f->KeyButton(3);
        EXPECT_TRUE(boxes.calls().empty());
    }
    EXPECT_EQ(registerEntry().registerKey, kLotA);
    EXPECT_FALSE(reg(kLotA5, QStringLiteral("所有者名")).isValid());

    type(f->ImNumber1[2], QStringLiteral("5"));
    type(f->ImText1[8], QStringLiteral("丁野"));
    QPointer<SI_02> guard(f);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, QStringLiteral("閉じずに"));
        f->close();
        EXPECT_TRUE(boxes.allAnswered());
    }
    ASSERT_TRUE(guard);
    EXPECT_TRUE(f->isVisible());
    type(f->ImNumber1[2], QStringLiteral("5"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, QStringLiteral("には保存せずに閉じます。"));
        f->close();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(reg(kLotA, QStringLiteral("所有者名")).toString(), QStringLiteral("乙野"));
    EXPECT_FALSE(reg(kLotA5, QStringLiteral("所有者名")).isValid());
}

// Lot 1-1 shown, 標準宅地番号１ changed to 9 without Enter, (3)所有者名 typed, 戻る: キャンセル (or Esc) on the
// question leaves the screen as it was before it, the typed key with the typed owner, so the next 戻る asks again;
// nothing typed under 9 goes into 1-1 without a word.
TEST_F(SI_02Test, CancelOnTheLeaveQuestionKeepsTheTypedKeyAndAsksAgain) {
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    f->tool(QStringLiteral("ID_保存"))->trigger();
    type(f->ImNumber1[2], QStringLiteral("9"));
    type(f->ImText1[8], QStringLiteral("乙野"));
    QPointer<SI_02> alive(f);
    for (int round = 0; round < 2; ++round) {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, QStringLiteral("［キャンセル］閉じずに入力を続けます。"));
        f->tool(QStringLiteral("ID_戻る"))->trigger();
        EXPECT_TRUE(boxes.allAnswered()) << round;
        ASSERT_FALSE(alive.isNull());
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImNumber1[2])->text(), QStringLiteral("9"));
        EXPECT_EQ(registerEntry().inputs.Text(8), QStringLiteral("乙野"));
        EXPECT_EQ(registerEntry().registerKey, kLotA);
        EXPECT_EQ(reg(kLotA, QStringLiteral("所有者名")).toString(), QStringLiteral("甲野"));
    }
    MsgBoxResponder boxes;
    boxes.answer(vbNo, QStringLiteral("には保存せずに閉じます。"));
    f->tool(QStringLiteral("ID_戻る"))->trigger();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(reg(kLotA, QStringLiteral("所有者名")).toString(), QStringLiteral("甲野"));
    EXPECT_FALSE(reg(LotKey{7, "東町", "A", 9, 0}, QStringLiteral("所有者名")).isValid());
}

// Moving to another row of the list with a key typed over the lot shown: キャンセル leaves the list on the lot
// shown, and the typed key and data as they were.
TEST_F(SI_02Test, CancelOnMovingInTheListLeavesTheListOnTheLotShown) {
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    enterNewLot(f, kLotB, QStringLiteral("乙野"));
    f->tool(QStringLiteral("ID_保存"))->trigger();
    RegisterListConditions conditions;
    conditions.number[0] = QStringLiteral("7");
    CopyConditionsToRegisterScreen(conditions);
    ASSERT_EQ(f->listGrid()->MaxRows(), 2);
    const int rowB = RegisterListRowKey(*f->listGrid(), 1) == kLotB ? 1 : 2;
    ASSERT_EQ(f->listGrid()->ActiveRow(), rowB);
    type(f->ImNumber1[2], QStringLiteral("5"));
    type(f->ImText1[8], QStringLiteral("丙野"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, QStringLiteral("［キャンセル］移動せずに入力を続けます。"));
        f->listGrid()->SetActiveCell(2, 3 - rowB); // the user's move in the list
        f->ShowListRow(3 - rowB);
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->listGrid()->ActiveRow(), rowB);
    EXPECT_EQ(registerEntry().registerKey, kLotB);
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImNumber1[2])->text(), QStringLiteral("5"));
    EXPECT_EQ(registerEntry().inputs.Text(8), QStringLiteral("丙野"));
    EXPECT_EQ(reg(kLotA, QStringLiteral("所有者名")).toString(), QStringLiteral("甲野"));
    MsgBoxResponder boxes;
    boxes.answer(vbNo, QStringLiteral("には保存せずに閉じます。"));
    f->close();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(reg(kLotB, QStringLiteral("所有者名")).toString(), QStringLiteral("乙野"));
}

// Data typed before any lot key stays typed through Enter in an empty 標準宅地番号２: 保存 and 戻る say that it
// is not saved.
TEST_F(SI_02Test, DataTypedBeforeAnyKeyIsNotForgottenByEnterInAnEmptyKey) {
    SI_02 *f = open();
    type(f->ImNumber1[9], QStringLiteral("200"));
    {
        MsgBoxResponder boxes;
        enter(f->ImNumber1[3]);
        EXPECT_TRUE(boxes.calls().empty());
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("標準宅地番号が入力されていないため、保存されていません。"));
        f->tool(QStringLiteral("ID_保存"))->trigger();
        EXPECT_TRUE(boxes.allAnswered());
    }
    QPointer<SI_02> guard(f);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, QStringLiteral("保存せずに閉じますか？"));
        f->tool(QStringLiteral("ID_戻る"))->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxes.allAnswered());
    }
    ASSERT_TRUE(guard);
    EXPECT_EQ(registerEntry().inputs.Number(9), 200);
    closeTellingUnsaved(f);
}

// Shift+Enter and Ctrl+Enter in a remark break its line; what is typed after stays in the remark and is stored.
TEST_F(SI_02Test, ALineBreakInARemarkKeepsWhatIsTypedAfterIt) {
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    auto *p = qobject_cast<QPlainTextEdit *>(f->ImText1[17]);
    ASSERT_NE(p, nullptr);
    p->setFocus();
    auto typeKeys = [p](const QString &text) {
        for (QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(p, &key);
        }
    };
    typeKeys(QStringLiteral("一行目"));
    for (Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier}) {
        QKeyEvent enterKey(QEvent::KeyPress, Qt::Key_Return, m, QStringLiteral("\r"));
        QCoreApplication::sendEvent(p, &enterKey);
        EXPECT_EQ(f->focusWidget(), p);
    }
    typeKeys(QStringLiteral("三行目"));
    EXPECT_EQ(registerEntry().inputs.Text(17), QStringLiteral("一行目\n\n三行目"));
    f->tool(QStringLiteral("ID_保存"))->trigger();
    f->close();
    QCoreApplication::processEvents();
    SI_02 *again = open();
    goTo(again, kLotA);
    EXPECT_EQ(qobject_cast<QPlainTextEdit *>(again->ImText1[17])->toPlainText(), QStringLiteral("一行目\n\n三行目"));
    again->close();
}

// The previous and next lot start from a key typed over the lot shown: what was typed goes into the lot shown
// only when the user says so, Cancel stays; the other commands ask the same before their save. The deletion asks
// about the lot shown and deletes that one, not the lot whose key was typed over it.
TEST_F(SI_02Test, StepsAndTheDeletionWithAKeyTypedOverTheLotShownTakeNoOtherLot) {
    SI_02 *f = open();
    enterNewLot(f, kLotA, QStringLiteral("甲野"));
    enterNewLot(f, kLotA4, QStringLiteral("乙野"));
    f->tool(QStringLiteral("ID_保存"))->trigger();
    const QString question = QStringLiteral("の内容は保存されていません。\r\n標準宅地番号には");
    auto step = [&](int answer, const QString &owner) {
        type(f->ImNumber1[2], QStringLiteral("1"));
        type(f->ImText1[8], owner);
        MsgBoxResponder boxes;
        boxes.answer(answer, question);
        f->tool(QStringLiteral("ID_次の宅地"))->trigger();
        EXPECT_TRUE(boxes.allAnswered()) << owner.toStdString();
    };
    step(vbCancel, QStringLiteral("丙野"));
    EXPECT_EQ(registerEntry().registerKey, kLotA4);
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ImNumber1[2])->text(), QStringLiteral("1"));
    EXPECT_EQ(registerEntry().inputs.Text(8), QStringLiteral("丙野"));
    EXPECT_EQ(reg(kLotA4, QStringLiteral("所有者名")).toString(), QStringLiteral("乙野"));
    step(vbNo, QStringLiteral("丁野")); // the lot after 1 is 4, shown as stored
    EXPECT_EQ(registerEntry().registerKey, kLotA4);
    EXPECT_EQ(registerEntry().inputs.Text(8), QStringLiteral("乙野"));
    EXPECT_EQ(reg(kLotA4, QStringLiteral("所有者名")).toString(), QStringLiteral("乙野"));
    step(vbYes, QStringLiteral("戊野"));
    EXPECT_EQ(reg(kLotA4, QStringLiteral("所有者名")).toString(), QStringLiteral("戊野"));
    EXPECT_EQ(reg(kLotA, QStringLiteral("所有者名")).toString(), QStringLiteral("甲野"));

    // Any other command saves the lot shown first: asked the same.
    for (int answer : {vbCancel, vbNo}) {
        type(f->ImNumber1[2], QStringLiteral("1"));
        type(f->ImText1[8], QStringLiteral("己野"));
        MsgBoxResponder boxes;
        boxes.answer(answer, QStringLiteral("には保存せずに実行します。"));
        if (answer == vbNo)
            boxes.answer(vbCancel, QStringLiteral("画面をクリアしても良いですか？"));
        f->tool(QStringLiteral("ID_画面クリア"))->trigger();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(reg(kLotA4, QStringLiteral("所有者名")).toString(), QStringLiteral("戊野"));
    }
    EXPECT_EQ(registerEntry().registerKey, kLotA4);
    // The extraction leaves the lot shown as stored when told not to save it.
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, QStringLiteral("には保存せずに移動します。"));
        f->KeyButton(0);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(reg(kLotA4, QStringLiteral("所有者名")).toString(), QStringLiteral("戊野"));

    type(f->ImNumber1[2], QStringLiteral("1"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, QStringLiteral("現在表示している標準宅地を完全に削除しても良いですか？"));
        f->tool(QStringLiteral("ID_削除"))->trigger();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_FALSE(reg(kLotA4, QStringLiteral("所有者名")).isValid());
    EXPECT_EQ(reg(kLotA, QStringLiteral("所有者名")).toString(), QStringLiteral("甲野"));
    f->close();
}

} // namespace si_02_test
} // namespace doza

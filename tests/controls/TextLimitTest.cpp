#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolTip>
#include <gtest/gtest.h>
#include <type_traits>

#include "controls/TextArea.h"
#include "controls/InputLimit.h"
#include "support/WidgetKeys.h"

using namespace doza;

namespace text_limit_test {

enum class How { Typed, Converted, Pasted };

struct Case {
    const char *name;
    TextLimit limit;
    const char16_t *start; // put in by the program
    How how;
    const char16_t *input;
    const char16_t *kept;
    const char16_t *note; // nullptr: no note
};

const std::vector<Case> &cases() {
    static const std::vector<Case> all = {
        {"characters, typed", {5, 0}, u"", How::Typed, u"abcdefg", u"abcde", u"5文字までしか入力できません。"},
        {"characters count a full-width one as one", {3, 0}, u"", How::Typed, u"住宅地区", u"住宅地",
         u"3文字までしか入力できません。"},
        {"bytes count a full-width one as two", {0, 4}, u"", How::Typed, u"住宅地区", u"住宅",
         u"全角2文字（半角4文字）までしか入力できません。"},
        {"half-width katakana is one byte", {0, 4}, u"", How::Typed, u"ｱｲｳｴｵ", u"ｱｲｳｴ",
         u"全角2文字（半角4文字）までしか入力できません。"},
        {"a conversion past the limit is refused whole", {0, 4}, u"a", How::Converted, u"住宅地", u"a",
         u"全角2文字（半角4文字）までしか入力できません。"},
        {"a paste past the limit is refused whole", {10, 0}, u"abc", How::Pasted, u"12345678", u"abc",
         u"10文字までしか入力できません。"},
        {"a paste that fits is taken", {10, 0}, u"abc", How::Pasted, u"1234567", u"abc1234567", nullptr},
        {"both limits: the tighter counts", {3, 10}, u"", How::Typed, u"abcd", u"abc", u"3文字までしか入力できません。"},
        {"both limits: full-width and half-width differ", {30, 40}, u"", How::Converted, u"あああああああああああああああああああああ",
         u"", u"全角20文字（半角30文字）までしか入力できません。"},
        {"a character outside the basic plane takes two, as a text field counts it", {2, 0}, u"", How::Converted,
         u"𠮷野", u"", u"2文字までしか入力できません。"},
        {"no limit", {0, 0}, u"", How::Pasted, u"a long text that nothing stops", u"a long text that nothing stops",
         nullptr},
    };
    return all;
}

// The entry at the end of the box's text, as the user makes it.
template <class Box> void enter(Box *e, How how, const QString &text) {
    if constexpr (std::is_same_v<Box, QLineEdit>)
        e->end(false);
    else
        e->moveCursor(QTextCursor::End);
    if (how == How::Typed) {
        for (QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(e, &key);
        }
    } else if (how == How::Converted) {
        test::CommitInto(e, text);
    } else {
        QGuiApplication::clipboard()->setText(text);
        e->paste();
    }
}

QString noteShown() {
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace text_limit_test

using namespace text_limit_test;

// One-line and multi-line boxes alike: what fits is taken, an entry that would pass the limit is refused whole and
// the box says what it takes; a text the program puts in stays whole.
TEST(TextLimit, AnInputTakesWhatFitsAndSaysSoOfTheRest) {
    for (const Case &c : cases()) {
        for (bool multi : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (multi ? " (multi-line)" : " (one line)"));
            QToolTip::hideText();
            QWidget window;
            window.show();
            QString kept;
            if (multi) {
                auto *e = static_cast<TextArea *>(NewTextArea(&window));
                e->show();
                e->setPlainText(QString::fromUtf16(c.start));
                LimitTextInput(e, c.limit);
                enter(e, c.how, QString::fromUtf16(c.input));
                kept = e->toPlainText();
            } else {
                auto *e = new QLineEdit(&window);
                e->show();
                e->setText(QString::fromUtf16(c.start));
                LimitTextInput(e, c.limit);
                enter(e, c.how, QString::fromUtf16(c.input));
                kept = e->text();
            }
            EXPECT_EQ(kept, QString::fromUtf16(c.kept));
            EXPECT_EQ(noteShown(), c.note ? QString::fromUtf16(c.note) : QString());
        }
    }
}

// The box's own validator still refuses what it refuses, without the note of the length; a text the program puts
// in past the length stays, and the user may shorten it.
TEST(TextLimit, TheBoxKeepsItsOwnRulesAndAStoredLongerText) {
    QWidget window;
    window.show();
    auto *digits = new QLineEdit(&window);
    digits->show();
    digits->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), digits));
    LimitTextInput(digits, {3, 0});
    QToolTip::hideText();
    enter(digits, How::Typed, QStringLiteral("1a"));
    EXPECT_EQ(digits->text(), QStringLiteral("1"));
    EXPECT_EQ(noteShown(), QString());
    enter(digits, How::Typed, QStringLiteral("234"));
    EXPECT_EQ(digits->text(), QStringLiteral("123"));
    EXPECT_EQ(noteShown(), QStringLiteral("3文字までしか入力できません。"));

    auto *e = new QLineEdit(&window);
    LimitTextInput(e, {0, 4});
    e->setText(QStringLiteral("住宅地区"));
    EXPECT_EQ(e->text(), QStringLiteral("住宅地区"));
    e->end(false);
    e->backspace();
    EXPECT_EQ(e->text(), QStringLiteral("住宅地"));

    auto *area = static_cast<TextArea *>(NewTextArea(&window));
    LimitTextInput(area, {3, 0}, true);
    area->setPlainText(QStringLiteral("a\nbc"));
    EXPECT_EQ(area->toPlainText(), QStringLiteral("a\nbc"));
    area->setPlainText(QString());
    // A line break counts as the CR LF the owner keeps.
    EXPECT_TRUE(area->insertAsUser(QStringLiteral("a\n")));
    EXPECT_FALSE(area->insertAsUser(QStringLiteral("b")));
    EXPECT_EQ(area->toPlainText(), QStringLiteral("a\n"));
}

// The note stands right under its input, not a cursor's height lower (over the next row of a grid).
TEST(TextLimit, TheNoteStandsRightUnderItsInput) {
    QToolTip::hideText();
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    auto *e = new QLineEdit(&window);
    e->setGeometry(50, 40, 120, 20);
    window.show();
    QCoreApplication::processEvents();
    ShowInputNote(e, QStringLiteral("全角2文字（半角4文字）までしか入力できません。"));
    QCoreApplication::processEvents();
    QWidget *tip = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            tip = w;
    ASSERT_NE(tip, nullptr);
    const QPoint under = e->mapToGlobal(QPoint(0, e->height()));
    EXPECT_EQ(tip->frameGeometry().topLeft(), under);
    QToolTip::hideText();
}

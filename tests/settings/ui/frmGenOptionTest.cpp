/*
 * Drives the frmGenOption dialog through its own widgets and checks both what it shows and what it
 * leaves in the DATA section of an ini file in the test's work folder. Some tests only call
 * LoadFrom(1) and inspect the dialog; the others go through run(), which enters Disp(1) and acts
 * while the dialog is modal. Settings stored with put() have to be there before the dialog loads,
 * and get() reads the result once run() has returned. Each modal step finishes by clicking a
 * Command button or sending Escape, which closes the dialog and lets Disp return.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "settings/SettingsTestSupport.h"
#include "settings/ui/frmGenOption.h"
#include "platform/text/TextLiterals.h"

using namespace doza;
using namespace doza::test;

namespace {

// Delivers the press synchronously and straight to w, whichever widget has the focus, so its
// effect can be checked on the next line. No release follows.
void PressKey(QWidget *w, int key) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class GenOptionDialog : public SettingsWorkFile {
protected:
    QString ini() const { return work() + QStringLiteral("/GaikyoPic.ini"); }
    QString get(const char *key) const { return ReadIni(QStringLiteral("DATA"), QString::fromLatin1(key), ini()); }
    void put(const char *key, const QString &value) const {
        WriteIni(QStringLiteral("DATA"), QString::fromLatin1(key), ini(), value);
    }
    // Shows the dialog and lets step act on it while it is modal.
    void run(frmGenOption &dlg, std::function<void()> step) {
        // Queued before Disp because Disp blocks: the zero timer fires only once the dialog's
        // event loop runs. With dlg as context, the step is dropped if the dialog is destroyed
        // first.
        QTimer::singleShot(0, &dlg, std::move(step));
        dlg.Disp(1);
    }
};

TEST_F(GenOptionDialog, OpensOnLayoutOneWithoutFile) {
    frmGenOption dlg;
    dlg.LoadFrom(1);
    EXPECT_TRUE(dlg.SSOption1.at(1)->isChecked());
    EXPECT_EQ(dlg.SSOption1.at(1)->text(), U("標準宅地調書その２"));
    EXPECT_TRUE(dlg.txtTitle->isReadOnly());
    for (QLineEdit *e : dlg.txtZumen)
        EXPECT_TRUE(e->isReadOnly());
    EXPECT_EQ(dlg.Frame1->title(), U("この書式はタイトル設定出来ません"));
}

TEST_F(GenOptionDialog, SwitchingToPhotosFillsEmptyTitle) {
    // Only the layout is stored, so the title starts empty and the switch below has something to
    // fill.
    put("SHOSIKI", QStringLiteral("10"));
    frmGenOption dlg;
    dlg.LoadFrom(1);
    EXPECT_FALSE(dlg.txtZumen[3]->isReadOnly());
    // Layout 10 leaves the fourth drawing title editable; layout 2 keeps the second editable but
    // locks the third.
    dlg.SSOption1.at(2)->click();
    EXPECT_EQ(dlg.txtTitle->text(), U("現況写真"));
    EXPECT_EQ(dlg.Frame1->title(), U("現況写真"));
    EXPECT_TRUE(dlg.txtZumen[2]->isReadOnly());
    EXPECT_FALSE(dlg.txtZumen[1]->isReadOnly());
}

TEST_F(GenOptionDialog, OkWritesShownFieldsAndUnknownLayoutAsZero) {
    put("SHOSIKI", QStringLiteral("14"));
    put("TITLE_ZU1", U("古い図"));
    put("HYOTAKUNO_OLD_CHK", QStringLiteral("1"));
    frmGenOption dlg;
    run(dlg, [&] {
        // The stored TITLE_ZU1 is not shown under layout 14, so OK later replaces it with an empty
        // value.
        EXPECT_TRUE(dlg.txtZumen[0]->text().isEmpty());
        EXPECT_TRUE(dlg.Check1[0]->isChecked());
        dlg.txtTitle->setText(U("題名"));
        dlg.Command[0]->click();
    });
    EXPECT_EQ(get("SHOSIKI"), QStringLiteral("14"));
    EXPECT_EQ(get("TITLE"), U("題名"));
    EXPECT_EQ(get("TITLE_ZU1"), QString());
    EXPECT_EQ(get("HYOTAKUNO_OLD_CHK"), QStringLiteral("1"));
    // Never stored beforehand: an unchecked box is written as 0 rather than left out.
    EXPECT_EQ(get("KAZEI_YOTO_CHK"), QStringLiteral("0"));

    // 27 matches no layout: the dialog selects 0, and closing it overwrites the stored 27 with 0.
    put("SHOSIKI", QStringLiteral("27"));
    frmGenOption again;
    run(again, [&] {
        EXPECT_EQ(again.SelectedLayout(), 0);
        EXPECT_TRUE(again.txtTitle->isReadOnly());
        PressKey(&again, Qt::Key_Escape); // Esc writes like OK
    });
    EXPECT_EQ(get("SHOSIKI"), QStringLiteral("0"));
}

TEST_F(GenOptionDialog, CancelWritesNothing) {
    frmGenOption dlg;
    run(dlg, [&] {
        dlg.SSOption1.at(8)->click();
        dlg.Command[1]->click();
    });
    // Nothing was stored first, so even one written key would have created the file.
    EXPECT_FALSE(QFile::exists(ini()));
}

TEST_F(GenOptionDialog, EnterWalksTheTitles) {
    put("SHOSIKI", QStringLiteral("10"));
    frmGenOption dlg;
    run(dlg, [&] {
        dlg.txtTitle->setFocus();
        PressKey(dlg.txtTitle, Qt::Key_Return);
        EXPECT_EQ(dlg.focusWidget(), dlg.txtZumen[0]);
        // Cleared so that the check below can only pass if Enter itself sets it again.
        dlg.setAttribute(Qt::WA_KeyboardFocusChange, false);
        // Sent directly to the last title, skipping the ones between; from there Enter goes on to
        // OK.
        PressKey(dlg.txtZumen[3], Qt::Key_Return);
        EXPECT_EQ(dlg.focusWidget(), dlg.Command[0]);
        EXPECT_TRUE(dlg.testAttribute(Qt::WA_KeyboardFocusChange)); // ＯＫ shows that Enter will press it
        dlg.Command[1]->click();
    });
}

// Every layout option shows at once, without scrolling, and the dialog lies on the screen as a whole, a
// 1024×768 one too.
TEST_F(GenOptionDialog, ShowsEveryLayoutOptionOnTheScreen) {
    frmGenOption dlg;
    run(dlg, [&] {
        auto *scroll = dlg.findChild<QScrollArea *>();
        ASSERT_NE(scroll, nullptr);
        const QRect view = scroll->viewport()->rect();
        int shown = 0;
        for (QRadioButton *b : scroll->widget()->findChildren<QRadioButton *>()) {
            // Mapped into viewport coordinates, so a button that needs scrolling falls outside the
            // view rectangle.
            const QRect at(b->mapTo(scroll->viewport(), QPoint(0, 0)), b->size());
            EXPECT_TRUE(view.contains(at)) << b->text().toStdString();
            ++shown;
        }
        // Keeps the loop from passing merely because it found no buttons.
        EXPECT_GT(shown, 20);
        EXPECT_TRUE(dlg.screen()->availableGeometry().contains(dlg.frameGeometry()));
        // Low and narrow enough for the smaller screen the program is used on too.
        EXPECT_LE(dlg.frameGeometry().width(), 1024);
        EXPECT_LE(dlg.frameGeometry().height(), 768 - 40);
        dlg.Command[1]->click();
    });
}


TEST_F(GenOptionDialog, EscapeWritesAsOkAndTheOneKeyLeavesTheTitle) {
    put("SHOSIKI", QStringLiteral("24"));
    frmGenOption dlg;
    run(dlg, [&] {
        EXPECT_EQ(dlg.Frame1->title(), U("その他書式２１のタイトル"));
        EXPECT_FALSE(dlg.txtZumen[2]->isReadOnly());
        EXPECT_TRUE(dlg.txtZumen[3]->isReadOnly());
        dlg.txtTitle->setFocus();
        PressKey(dlg.txtTitle, Qt::Key_1);
        EXPECT_EQ(dlg.focusWidget(), dlg.txtZumen[0]);
        dlg.txtZumen[0]->setText(U("位置図"));
        // Changes the layout after the drawing title was typed, so the stored 24 must become 17
        // while the typed text is kept.
        dlg.SSOption1.at(17)->click();
        PressKey(dlg.txtZumen[0], Qt::Key_Escape);
    });
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(get("SHOSIKI"), QStringLiteral("17"));
    EXPECT_EQ(get("TITLE_ZU1"), U("位置図")); // written as shown, read-only or not
    EXPECT_EQ(get("HYOTAKUNO_OLD_CHK"), QStringLiteral("0"));
}

// Without a stored position the dialog is centred at the size it shows with, so that ＯＫ and ｷｬﾝｾﾙ stay on
// the screen (centred at its size before its first layout, its lower half went off the bottom).
TEST_F(GenOptionDialog, FirstOpeningIsCentredAtItsShownSize) {
    frmGenOption dlg;
    run(dlg, [&] {
        const QRect room = dlg.screen()->availableGeometry();
        // Two pixels of tolerance absorb the rounding of integer centres when a size is even.
        EXPECT_NEAR(dlg.frameGeometry().center().y(), room.center().y(), 2);
        EXPECT_NEAR(dlg.frameGeometry().center().x(), room.center().x(), 2);
        EXPECT_TRUE(room.contains(dlg.Command[0]->mapToGlobal(dlg.Command[0]->rect().bottomRight())));
        dlg.Command[1]->click();
    });
}

} // namespace

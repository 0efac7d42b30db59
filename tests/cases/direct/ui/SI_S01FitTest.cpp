// The direct-method card on the screen: its warnings stay inside the window's width, and the income grid's
// lists close when the cursor goes on to a cell they do not serve.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "cases/CaseCardSession.h"
#include "cases/CaseMasterCommon.h"
#include "cases/direct/DirectMaster.h"
#include "cases/direct/ui/SI_S01.h"
#include "cases/direct/DirectFormFixture.h"
#include "cases/ui/CardFormBinder.h"
#include "common/CaseDbLocation.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "settings/ui/frmListBox.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "support/WidgetKeys.h"

using doza::U;

namespace doza {
namespace {

class SI_S01FitTest : public test::DirectFormFixture {
protected:
    SI_S01 *openFromMenu() {
        const MenuCommand *row = FindMenuButton(6);
        ResetMenuKey(*row);
        auto *f = new SI_S01;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Disp(MenuOpenRequest(*row).args);
        QApplication::setActiveWindow(f);
        return f;
    }
    static QLineEdit *in(SI_S01 *f, const char *array, int index) { return f->binder().input({U(array), index}); }
    // Keys as the user types them into whatever has the focus.
    static void typeKeys(const QString &text) {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
        }
    }
    static void tab() { test::PressKey(QApplication::focusWidget(), Qt::Key_Tab); }
    static void closeUnsaved(SI_S01 *f) {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("管理番号が入力されていないため"));
        f->close();
    }
};

// With both volume warnings shown the card still fits the window's
// width, at 1280 and at 1024 pixels, and each warning reads whole.
TEST_F(SI_S01FitTest, TheVolumeWarningsKeepTheCardInsideTheWindowsWidth) {
    const std::pair<const char *, int> warnings[] = {{"MsgPanel_S01_1", 2}, {"MsgPanel_S01_1", 4}};
    for (const QSize size : {QSize(1280, 1024 - 40), QSize(1024, 768 - 40)}) {
        SCOPED_TRACE(size.width());
        SI_S01 *f = openFromMenu();
        f->show();
        QCoreApplication::processEvents();
        f->resize(size); // over the size it kept from the last closing
        QCoreApplication::processEvents();
        // As the card computation shows them for a floor area over the base ratio.
        for (const auto &[array, index] : warnings)
            f->card().setVisible({U(array), index}, true);
        f->binder().applyLooks();
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        for (const auto &[array, index] : warnings) {
            auto *label = qobject_cast<QLabel *>(f->binder().widget({U(array), index}));
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(label->isVisible()) << array << index;
        }
        EXPECT_LE(f->width(), size.width());
        QScrollArea *area = f->SSScrollMain;
        EXPECT_LE(area->widget()->width(), area->viewport()->width());
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
        for (const auto &[array, index] : warnings) {
            auto *label = qobject_cast<QLabel *>(f->binder().widget({U(array), index}));
            const QRect at(label->mapTo(area->widget(), QPoint(0, 0)), label->size());
            EXPECT_LE(at.right(), area->viewport()->width()) << array << index;
            const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                 : label->sizeHint().height();
            EXPECT_GE(label->height(), needed) << array << index;
            if (!label->wordWrap())
                EXPECT_GE(label->width(), label->sizeHint().width()) << array << index;
        }
        closeUnsaved(f);
    }
}

// ①用途 opens its list; Tab from the cell, typed into or not, goes on to ②床面積, which has none: the list
// closes and stays closed while the next cells are typed into.
TEST_F(SI_S01FitTest, TabFromAListCellClosesItsList) {
    SI_S01 *f = openFromMenu();
    f->resize(1280, 1024 - 40);
    f->show();
    f->SelectSection(2);
    QCoreApplication::processEvents();
    SpreadWidget *view = f->vaSpread_S01_3;
    GridModel *grid = f->incomeGrid();
    frmListBox *list = f->listBox();
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed);
        view->setFocus();
        grid->SetActiveCell(4, 1);
        grid->SetActiveCell(5, 1);
        QCoreApplication::processEvents();
        ASSERT_TRUE(list->isVisible());
        if (typed)
            typeKeys(U("office"));
        tab();
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->ActiveCol(), 6);
        EXPECT_FALSE(list->isVisible());
        typeKeys(U("100"));
        tab();
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->ActiveCol(), 7);
        EXPECT_FALSE(list->isVisible());
        if (typed)
            EXPECT_EQ(grid->GetText(5, 1), U("office"));
    }
    closeUnsaved(f);
}

} // namespace
} // namespace doza

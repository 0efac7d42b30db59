// The 土地の種別 list of the rental and transaction cards: sized for its rows of the unified code table and
// filled through the master, it opens beside its input as the user tabs in, covers no input or caption a free
// place near the input spares, and where it still lies over an input a single click takes nothing.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QLineEdit>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

#include "cases/rental/ui/SI_S05.h"
#include "cases/transaction/CardFormFixture.h"
#include "cases/transaction/ui/SI_T01.h"
#include "cases/ui/CardFormBinder.h"
#include "common/Context.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "settings/MasterListSupport.h"
#include "settings/ui/frmListBox.h"
#include "storage/MasterDbs.h"
#include "support/ListCover.h"

using doza::U;

namespace doza {
namespace land_type_list_test {

class LandTypeListTest : public test::CardFormFixture {
protected:
    void SetUp() override {
        CardFormFixture::SetUp();
        RegisterFormFactory(QStringLiteral("SI_MENU1"), [] { return new QWidget; });
        folders().gszUnifiedCodePath = path("CODE");
        QDir().mkpath(path("CODE"));
        const QString file = path("CODE/CODE_106.MDB");
        Database db;
        Create_CodeDB(1, 0, file, db);
        std::vector<QVariantList> rows;
        const char *names[] = {"住宅地(高級)",   "住宅地(中級)",     "住宅地(普通)", "住宅地(混在)",
                               "商業地(高度)",   "商業地(準高度)",   "商業地(普通)", "商業地(近隣)",
                               "工業地(大工場)", "工業地(中小工場)", "宅地見込地",   "宅地見込地（森林）"};
        for (int i = 0; i < 12; ++i)
            rows.push_back({double(i + 1), double(10 * (i + 1)), U(names[i]), U(names[i]), U(names[i])});
        test::InsertRows(
            file, U("INSERT INTO コード表 (行番号, コード, 内容, 評価書, 官報公示) VALUES (?, ?, ?, ?, ?)"), rows);
    }
};

struct Card {
    const char *name;
    std::function<CaseMasterFrame *()> open;
    std::function<QLineEdit *(CaseMasterFrame *, int)> input; // of the array below
    const char *array;
    int index;  // 土地の種別
    int before; // an input without a list, the user tabs from
    int era;    // 価格年's era, whose list stood elsewhere before
};

const std::vector<Card> &Cards() {
    static const std::vector<Card> cards = {
        {"transaction", [] { return static_cast<CaseMasterFrame *>(new SI_T01); },
         [](CaseMasterFrame *f, int i) { return static_cast<SI_T01 *>(f)->input(U("ImT_T01_1"), i); }, "ImT_T01_1", 11,
         10, 1},
        {"rental", [] { return static_cast<CaseMasterFrame *>(new SI_S05); },
         [](CaseMasterFrame *f, int i) {
             return f->binder().input({U("ImT_S05_1"), i});
         },
         "ImT_S05_1", 12, 10, 1},
    };
    return cards;
}

TEST_F(LandTypeListTest, TheListCoversNoInputOrCaptionARoomNearItSparesAndASingleClickOverOneTakesNothing) {
    for (const Card &c : Cards())
        for (const QSize screen : {QSize(1280, 1024), QSize(1024, 768)}) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << screen.width() << "x" << screen.height());
            CaseMasterFrame *f = c.open();
            f->setAttribute(Qt::WA_DeleteOnClose);
            f->Disp({U("SI_MENU1")});
            f->setGeometry(QRect(QPoint(0, 0), screen - QSize(0, 60)));
            f->show();
            QApplication::setActiveWindow(f);
            QApplication::processEvents();
            QLineEdit *input = c.input(f, c.index);
            ASSERT_NE(input, nullptr);
            for (int round = 0; round < 2; ++round) {
                SCOPED_TRACE(round == 0 ? "opened" : "opened again, from the era's list");
                c.input(f, round == 0 ? c.before : c.era)->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                input->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                QApplication::processEvents();
                frmListBox *list = f->listBox();
                ASSERT_TRUE(list->isVisible());
                ASSERT_EQ(list->ListCount(), 12);
                const QRect at = list->frameGeometry();
                const QRect anchor(input->mapToGlobal(QPoint(0, 0)), input->size());
                // Beside its input, not in a corner of the window: over some input, a line or two away at most.
                const bool covers = !test::CoveredNames(list, input).isEmpty();
                EXPECT_LE(std::max({0, anchor.left() - at.right(), at.left() - anchor.right()}), 2 * at.width());
                EXPECT_LE(std::max({0, anchor.top() - at.bottom(), at.top() - anchor.bottom()}),
                          covers ? 3 * anchor.height() : std::max(3 * anchor.height(), at.height()));
                test::ExpectNoClickTakenOverCovered(list->List1(), list, input);
                EXPECT_TRUE(f->card().text(U(c.array), c.index).isEmpty());
            }
            f->ZpfListBoxHide();
            f->close();
            QApplication::processEvents();
        }
}

// A code master that cannot be read is told once, on the focus that fills the list or the double-click that fills
// it again, and no list is shown; a later focus says nothing more while it keeps failing.
TEST_F(LandTypeListTest, AnUnreadableMasterIsToldOnceAndShowsNoList) {
    const QString file = path("CODE/CODE_106.MDB");
    const QString kept = path("CODE_106.MDB");
    ASSERT_TRUE(QFile::copy(file, kept));
    const auto spoil = [&] {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("not a database");
    };
    for (const Card &c : Cards()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QFile::remove(file) && QFile::copy(kept, file));
        CaseMasterFrame *f = c.open();
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Disp({U("SI_MENU1")});
        f->show();
        QApplication::setActiveWindow(f);
        QApplication::processEvents();
        QLineEdit *input = c.input(f, c.index);
        frmListBox *list = f->listBox();
        const auto enter = [&](QLineEdit *w) {
            w->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
        };
        spoil();
        {
            MsgBoxResponder boxes;
            boxes.answer(vbOK, U("ｴﾗｰ番号："));
            enter(c.input(f, c.before));
            enter(input);
            EXPECT_TRUE(boxes.allAnswered());
            EXPECT_FALSE(list->isVisible());
            enter(c.input(f, c.before));
            enter(input);
            EXPECT_FALSE(list->isVisible());
        }
        ASSERT_TRUE(QFile::remove(file) && QFile::copy(kept, file));
        enter(c.input(f, c.before));
        enter(input);
        ASSERT_TRUE(list->isVisible());
        spoil();
        {
            MsgBoxResponder boxes;
            boxes.answer(vbOK, U("ｴﾗｰ番号："));
            QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2), input->mapToGlobal(QPointF(2, 2)),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(input, &click);
            QApplication::processEvents();
            EXPECT_TRUE(boxes.allAnswered());
            EXPECT_FALSE(list->isVisible());
        }
        f->ZpfListBoxHide();
        f->close();
        QApplication::processEvents();
    }
}

} // namespace land_type_list_test
} // namespace doza

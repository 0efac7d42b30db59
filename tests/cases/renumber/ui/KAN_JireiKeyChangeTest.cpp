// The renumbering screen offscreen: the kind taken from the card that opens it (also behind the case data
// list), the listing at opening and at the first activation, the transaction card's command, the sort choice
// in QvSystem.ini, the paste without text, the table print and the close.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>
#include "support/ListCover.h"
#include "support/LayoutCheck.h"

#include "cases/datalist/DataListState.h"
#include "cases/datalist/ui/KAN_JireiIchiran.h"
#include "cases/renumber/KeyChangeKinds.h"
#include "cases/renumber/KeyChangeSort.h"
#include "cases/renumber/ui/KAN_JireiKeyChange.h"
#include "cases/transaction/CardFormFixture.h"
#include "cases/transaction/ui/SI_T01.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"
#include "controls/FormHelpers.h"
#include "controls/PagePrinter.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/DefaultInfo.h"
#include "shell/ScreenSwitcher.h"

namespace doza::test {
namespace {

// A card that opens the case data list, known to the list by its form name.
class FakeCard : public QObject, public DataListCaller {
public:
    explicit FakeCard(const QString &form) : m_form(form) {}
    QString callerForm() const override { return m_form; }
    ListRowKey shownKey() const override { return {}; }
    void showCase(const ListRowKey &) override {}
    void reloadShown() override {}
    bool saveShown() override { return true; }
    void clearShown() override {}
    bool takesSearch() const override { return false; }
    void takeSearch(const QString &, const QString &, const GridModel &) override {}
    void reSearch() override {}

private:
    QString m_form;
};

// Runs `act` on the modal renumbering screen once it shows.
void whenShown(std::function<void(KAN_JireiKeyChange *)> act, int turns = 500) {
    QTimer::singleShot(0, [act, turns] {
        if (auto *w = qobject_cast<KAN_JireiKeyChange *>(QApplication::activeModalWidget())) {
            act(w);
            return;
        }
        if (turns > 0)
            whenShown(act, turns - 1);
        else
            ADD_FAILURE() << "the screen did not show";
    });
}

class KAN_JireiKeyChangeTest : public CardFormFixture {
protected:
    void TearDown() override {
        ResetSettingsContexts();
        CardFormFixture::TearDown();
    }
    // Transaction cases with their case-number row and, for a non-zero appraiser, its row.
    void addCases(std::initializer_list<std::tuple<const char *, double, double>> cases) {
        makeDb();
        Database db;
        ASSERT_TRUE(DB_Open(db, dbPath));
        for (const auto &[k1, k2, appraiser] : cases) {
            db.Execute(U("INSERT INTO 取引宅地１ (管理１, 管理２, 事例番号) VALUES (?, ?, 'ﾄ')"), {U(k1), k2});
            db.Execute(U("INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, 1, 4, ?)"),
                       {U(k1), k2, k2 * 10});
            if (appraiser != 0)
                db.Execute(U("INSERT INTO 取引宅地３ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, 1, 3, ?)"),
                           {U(k1), k2, appraiser});
        }
        DB_Close(db);
    }
    static QWidget *card(const char *name) {
        auto *w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose);
        RegisterLoadedForm(w, U(name));
        return w;
    }
    static QStringList column(const GridModel &g, int col) {
        QStringList out;
        for (int r = 1; r <= g.MaxRows(); ++r)
            out << g.GetText(col, r);
        return out;
    }
};

TEST_F(KAN_JireiKeyChangeTest, OverTheTransactionCardItListsAllThenTheAppraisersCases) {
    addCases({{"A", 2, 42}, {"A", 1, 0}, {"B", 1, 42}});
    defaultInfo().gdSetteiAppraiserCode = 42;
    KAN_JireiKeyChange form(card("SI_T01"));
    ASSERT_NE(form.kind(), nullptr);
    EXPECT_EQ(QString::fromUtf16(form.kind()->word), U("取引宅地"));
    EXPECT_EQ(form.windowTitle(), U("取引事例マスタ（宅地、宅地見込地び地番）管理番号置換"));
    EXPECT_EQ(form.dbPath(), dbPath);
    EXPECT_EQ(column(form.grid, KeyCol::CurKey2), (QStringList{U("1"), U("2"), U("1")}));
    EXPECT_EQ(form.grid.GetText(KeyCol::CurKey1, 0), U("現在の管理"));
    EXPECT_FALSE(form.Command1[13]->isHidden());
    EXPECT_TRUE(form.Command1[7]->isHidden());
    EXPECT_TRUE(form.grid.ColHidden(KeyCol::NewCase));
    EXPECT_FALSE(form.grid.ColHidden(KeyCol::CurCase));
    EXPECT_FALSE(form.JireiNoVisible());
    EXPECT_TRUE(form.Check1[2]->isChecked() && form.Check1[3]->isChecked());

    MsgBoxResponder box;
    box.answer(vbOK, U("規定評価員で呼び出しました！"));
    form.FirstActivation();
    EXPECT_EQ(column(form.grid, KeyCol::CurKey1), (QStringList{U("A"), U("B")}));
    // "→" copies the case number too, into the hidden columns, because column 4 is shown.
    form.buttonCell(KeyCol::Copy, 1);
    EXPECT_EQ(form.grid.GetText(KeyCol::NewCase, 1), U("ﾄ"));
    EXPECT_EQ(form.grid.GetText(KeyCol::NewCaseNo, 1), U("20"));
    form.buttonCell(KeyCol::Clear, 1);
    EXPECT_EQ(form.grid.GetText(KeyCol::NewKey1, 1), QString());
    // The call-up by 管理１ and "全呼出".
    form.ImText1[0]->setText(U("B"));
    form.callUp(0);
    EXPECT_EQ(column(form.grid, KeyCol::CurKey1), QStringList{U("B")});
    form.callUp(1);
    EXPECT_EQ(form.grid.MaxRows(), 3);
    EXPECT_TRUE(box.allAnswered());
}

TEST_F(KAN_JireiKeyChangeTest, BehindTheDataListTheKindIsThatOfItsCard) {
    FakeCard rental(U("SI_S05"));
    gtSettings().CaseListFilterMode = 0; // the list opens on its key call-up, not the extraction dialog
    MsgBoxResponder box;
    auto *list = new KAN_JireiIchiran;
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->Prepare(&rental, U("賃貸"), path(U("none.MDB")), QString(), true);
    KAN_JireiKeyChange form;
    box.answer(vbOK, U("規定評価員で呼び出しました！"));
    whenShown([](KAN_JireiKeyChange *f) {
        ASSERT_NE(f->kind(), nullptr);
        EXPECT_EQ(QString::fromUtf16(f->kind()->word), U("賃貸事例"));
        EXPECT_EQ(f->callerName(), U("SI_S05"));
        EXPECT_TRUE(f->JireiNoVisible());
        EXPECT_FALSE(f->grid.ColHidden(KeyCol::NewCase));
        EXPECT_FALSE(f->Command1[7]->isHidden());
        EXPECT_TRUE(f->Command1[13]->isHidden());
        f->FirstActivation();
        f->command(1);
    });
    EXPECT_TRUE(form.Disp({}));
    EXPECT_TRUE(box.allAnswered());
    EXPECT_FALSE(LoadedForms().contains(&form));
}

TEST_F(KAN_JireiKeyChangeTest, TheDirectCardThroughDispHidesTheCaseNumberColumns) {
    QWidget *direct = card("SI_S01");
    KAN_JireiKeyChange form;
    whenShown([](KAN_JireiKeyChange *f) {
        f->FirstActivation(); // bDispData: every case, no message
        f->close();
    });
    EXPECT_TRUE(form.Disp({QVariant::fromValue<QObject *>(direct), true, U("ignored.ptf")}));
    ASSERT_NE(form.kind(), nullptr);
    EXPECT_EQ(QString::fromUtf16(form.kind()->word), U("直接法"));
    for (int c : {4, 5, 9, 10, 13, 18})
        EXPECT_TRUE(form.grid.ColHidden(c)) << c;
    EXPECT_TRUE(form.Check1[1]->isHidden());
}

TEST_F(KAN_JireiKeyChangeTest, TheTransactionCardOpensTheScreenWithItself) {
    makeDb();
    // Closing the card without a caller goes to the main menu.
    RegisterFormFactory(U("SI_MENU1"), [] { return new QWidget; });
    MsgBoxResponder box;
    box.answer(vbOK, U("対象データが存在しません！"));
    std::optional<ScreenOpenRequest> asked;
    const ScreenOpener before = SetScreenOpener([&](const ScreenOpenRequest &r) {
        asked = r;
        return true;
    });
    auto *t01 = new SI_T01;
    t01->setAttribute(Qt::WA_DeleteOnClose);
    t01->Disp({QString()});
    t01->tool(U("ID_管理・事例番号置換"))->trigger();
    SetScreenOpener(before);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->screen, U("KAN_JireiKeyChange"));
    EXPECT_TRUE(asked->modal);
    ASSERT_EQ(asked->args.size(), 1);
    KAN_JireiKeyChange form(asked->args[0].value<QObject *>());
    EXPECT_EQ(form.callerForm(), t01);
    ASSERT_NE(form.kind(), nullptr);
    EXPECT_EQ(QString::fromUtf16(form.kind()->word), U("取引宅地"));
}

TEST_F(KAN_JireiKeyChangeTest, TheSortChoiceIsKeptInQvSystemIni) {
    addCases({{"A", 1, 0}, {"A", 2, 0}, {"B", 3, 0}});
    KAN_JireiKeyChange form(card("SI_T01"));
    const QString ini = path(U("QvSystem.ini"));
    std::vector<SortKeyName> offered;
    bool cancel = false;
    form.setSortDialog([&](const QStringList &items, std::vector<SortKeyName> &keys) {
        EXPECT_EQ(items.size(), 9);
        offered = keys;
        if (cancel)
            return false;
        keys = {{U("管理番号の番号"), false}};
        return true;
    });
    form.command(11);
    EXPECT_TRUE(offered.empty());
    EXPECT_EQ(column(form.grid, KeyCol::CurKey2), (QStringList{U("3"), U("2"), U("1")}));
    const QString section = U("Sort(KAN_JireiKeyChange)");
    EXPECT_EQ(ReadIni(section, U("項目1"), ini), U("管理番号の番号"));
    EXPECT_EQ(ReadIni(section, U("ソート順1"), ini), U("降順"));
    const QByteArray saved = readFile(U("QvSystem.ini"));

    cancel = true;
    form.callUp(1); // back in key order
    form.command(11);
    EXPECT_EQ(offered, (std::vector<SortKeyName>{{U("管理番号の番号"), false}}));
    EXPECT_EQ(readFile(U("QvSystem.ini")), saved);
    EXPECT_EQ(column(form.grid, KeyCol::CurKey2), (QStringList{U("1"), U("2"), U("3")}));
}

TEST_F(KAN_JireiKeyChangeTest, PasteWithoutTextAndTheRightClickMenus) {
    addCases({{"A", 1, 0}});
    KAN_JireiKeyChange form(card("SI_T01"));
    QApplication::clipboard()->clear();
    form.grid.SetSelBlock(GridBlock(KeyCol::NewKey1, 1));
    MsgBoxResponder box;
    box.answer(vbOK, U("データの型が一致しません！"));
    form.menuPaste();
    EXPECT_EQ(form.grid.GetText(KeyCol::NewKey1, 1), QString());
    EXPECT_EQ(box.calls().back().buttons & 0xF0, vbExclamation);
    QApplication::clipboard()->setText(U("N"));
    form.menuPaste();
    EXPECT_EQ(form.grid.GetText(KeyCol::NewKey1, 1), U("N"));
    EXPECT_EQ(form.popupFor(7, 1), 2);
    EXPECT_EQ(form.popupFor(10, 1), 1);
    EXPECT_EQ(form.popupFor(7, 0), 0);
    EXPECT_EQ(form.popupFor(2, 1), 0);
}

TEST_F(KAN_JireiKeyChangeTest, PickListsAndTheEnterWalk) {
    addCases({{"B", 1, 0}, {"A", 1, 0}, {"B", 2, 0}});
    KAN_JireiKeyChange form(card("SI_T01"));
    {
        MsgBoxResponder boxes; // the first showing lists the settings' appraiser
        boxes.answer(vbOK, U("規定評価員で呼び出しました！"));
        form.show();
        QApplication::processEvents();
    }
    // Each list stands where the screen puts it unless it would cover the input it serves.
    for (const int box : {1, 3, 0}) {
        SCOPED_TRACE(box);
        form.pickListFor(box);
        ASSERT_FALSE(form.List1->isHidden());
        test::ExpectOwnListClearOf(form.List1, form.ImText1[box]);
    }
    ASSERT_EQ(form.List1->count(), 2);
    EXPECT_EQ(form.List1->item(0)->text() + form.List1->item(1)->text(), U("AB"));
    form.grid.SetActiveCell(KeyCol::NewCaseNo, 1);
    form.pickListClicked(U("B"));
    EXPECT_EQ(form.ImText1[0]->text(), U("B"));
    EXPECT_TRUE(form.List1->isHidden());
    // The list's pick runs the grid's Enter step once: column 10 goes on to column 7 of the next row.
    EXPECT_EQ(form.grid.ActiveCol(), KeyCol::NewKey1);
    EXPECT_EQ(form.grid.ActiveRow(), 2);
    form.pickListFor(2); // the replacement text has no list
    EXPECT_TRUE(form.List1->isHidden());
    form.pickListFor(0);
    form.Mst_Disp(3, 1);
    EXPECT_TRUE(form.List1->isHidden());
}

TEST_F(KAN_JireiKeyChangeTest, TheTablePrintsEveryRowOfTheGrid) {
    addCases({{"PRINTED", 1, 0}});
    KAN_JireiKeyChange form(card("SI_T01"));
    const QString pdf = path(U("table.pdf"));
    const QString before = SetPrinterOutputFile(pdf);
    MsgBoxResponder box;
    box.answer(vbNo, U("表を印刷しますか？")).answer(vbYes);
    form.command(6);
    EXPECT_FALSE(QFile::exists(pdf));
    form.command(6);
    SetPrinterOutputFile(before);
    ASSERT_TRUE(QFile::exists(pdf));
    if (QStandardPaths::findExecutable(U("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    p.start(U("pdftotext"), {pdf, U("-")});
    p.waitForFinished(30000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(U("PRINTED"))) << text.toStdString();
}

} // namespace
} // namespace doza::test
namespace doza::test {
namespace {

// The screen, over the transaction card and over the development card (its case-number parts shown), lies
// whole on a 1024×768 screen: its buttons, the replace and prefix lines and the note, each caption whole.
TEST_F(KAN_JireiKeyChangeTest, TheScreenFitsA1024By768Screen) {
    addCases({{"A", 1, 0}});
    for (const char *kind : {"SI_T01", "SI_Z01"}) {
        SCOPED_TRACE(kind);
        const MsgBoxHandler before = SetMsgBoxHandler([](const MsgBoxCall &) { return vbOK; });
        KAN_JireiKeyChange form(card(kind));
        form.show();
        QApplication::processEvents();
        SetMsgBoxHandler(before);
        EXPECT_LE(form.frameGeometry().width(), 1024);
        EXPECT_LE(form.frameGeometry().height(), 768);
        EXPECT_LE(form.minimumSizeHint().width(), 1000);
        for (const LayoutIssue &issue : CheckLayout(&form))
            ADD_FAILURE() << issue.describe().toStdString();
        for (QPushButton *b : form.sspBottom->findChildren<QPushButton *>())
            if (b->isVisibleTo(&form))
                EXPECT_TRUE(form.rect().contains(QRect(b->mapTo(&form, QPoint(0, 0)), b->size())))
                    << b->text().toStdString();
        form.close();
    }
}

} // namespace
} // namespace doza::test

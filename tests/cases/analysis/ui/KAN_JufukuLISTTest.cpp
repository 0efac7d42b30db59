// The duplicate-use list offscreen: opened by the income approach screen, its rows over cards of listed and
// unlisted sites, its messages and its landscape print.
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "approach/IncomeFixture.h"
#include "approach/ui/ApproachScreenFixture.h"
#include "approach/ui/SI_06.h"
#include "cases/analysis/DuplicateUseFixture.h"
#include "cases/analysis/ui/KAN_JufukuLIST.h"
#include "common/ErrorBox.h"
#include "controls/FormHelpers.h"
#include "controls/PagePrinter.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"

namespace doza::test {
namespace {

QString run(const QString &program, const QString &pdf) {
    QProcess p;
    p.start(program, program == u"pdfinfo" ? QStringList{pdf} : QStringList{pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The rows of the list, columns 2 to 11 joined by "|".
QStringList rowsOf(const KAN_JufukuLIST &w) {
    const GridModel *g = w.vaSpread2()->grid();
    QStringList out;
    for (int r = 1; r <= g->MaxRows(); ++r) {
        QStringList cells;
        for (int c = 2; c <= 11; ++c)
            cells << g->GetText(c, r);
        out << cells.join(u'|');
    }
    return out;
}

class KAN_JufukuLISTTest : public DuplicateUseCards<> {
protected:
    void TearDown() override {
        SetPrinterOutputFile(QString());
        SetClock({});
        UnloadAllForms();
        QCoreApplication::processEvents();
        DuplicateUseCards::TearDown();
    }
    // The list as the income approach screen gets it.
    QStringList listFrom(const QString &callerName, KAN_JufukuLIST &w) {
        QWidget caller;
        caller.setObjectName(callerName);
        w.Prepare(&caller);
        w.Form_Activate();
        return rowsOf(w);
    }
    // Sites adopt D1 and D2; A-3 adopts no card; B-9 is not in the register.
    void addSites() {
        for (int n : {1, 2, 3})
            addSite(lot("A", n));
        adopt(lot("A", 1), "D1", 1);
        adopt(lot("A", 2), "D2", 2);
        adopt(lot("A", 3), "", 0);
    }
};

TEST_F(KAN_JufukuLISTTest, ListsEveryCardOfACaseDuplicatedAmongTheListedSites) {
    addSites();
    addCard("D1", 1, lot("A", 1), 11, {{1, "R1", 1, "賃1", 101}, {2, "R4", 4, "賃4", 104}});
    addCard("D2", 2, lot("A", 2), 12, {{3, "R1", 1, "賃1", 101}});
    addCard("D3", 3, lot("A", 2), 13, {{1, "R3", 3, "賃3", 103}, {2, "R3", 3, "賃3", 103}});
    addCard("D4", 4, lot("A", 3), 14, {{1, "R1", 1, "賃1", 101}, {2, "R4", 4, "賃4", 104}});
    addCard("D5", 5, lot("B", 9), 15, {{1, "R1", 1, "賃1", 101}}); // site not in the register
    addCard("D6", 6, lot("A", 1), 0, {{1, "R1", 1, "賃1", 101}});  // no appraiser row: not an adoption
    KAN_JufukuLIST w;
    const QStringList rows = listFrom("SI_06", w);
    // R4 is adopted by D1 and by D4 of an unlisted site: only D1's counts, so it is no duplicate.
    EXPECT_EQ(rows, QStringList({"R1|1|賃1|101|D1|1|A|1|0|11", "||||D2|2|A|2|0|12", "||||D4|4|A|3|0|14",
                                 "R3|3|賃3|103|D3|3|A|2|0|13", "||||D3|3|A|2|0|13"}));
    EXPECT_TRUE(w.CSCmdBtn1(7)->isEnabled());
}

TEST_F(KAN_JufukuLISTTest, WithoutListedSitesEveryCardCounts) {
    addSite(lot("A", 1));
    addSite(lot("A", 3));
    adopt(lot("A", 1), "", 0);
    addCard("D1", 1, lot("A", 1), 11, {{2, "R4", 4, "賃4", 104}});
    addCard("D4", 4, lot("A", 3), 14, {{2, "R4", 4, "賃4", 104}});
    KAN_JufukuLIST w;
    EXPECT_EQ(listFrom("SI_06", w), QStringList({"R4|4|賃4|104|D1|1|A|1|0|11", "||||D4|4|A|3|0|14"}));
}

TEST_F(KAN_JufukuLISTTest, MissingDatabasesAndOtherCallersGiveAnEmptyList) {
    KAN_JufukuLIST w;
    {
        MsgBoxResponder boxes; // no register, no SI_06.MDB
        boxes.answer(vbOK, "重複採用事例はありません！");
        EXPECT_TRUE(listFrom("SI_06", w).isEmpty());
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_FALSE(w.CSCmdBtn1(7)->isEnabled());
    addSites();
    {
        MsgBoxResponder boxes; // no SI_S01.MDB: quietly empty
        EXPECT_TRUE(listFrom("SI_06", w).isEmpty());
    }
    addCard("D1", 1, lot("A", 1), 11, {{1, "R1", 1, "賃1", 101}});
    addCard("D2", 2, lot("A", 2), 12, {{1, "R1", 1, "賃1", 101}});
    {
        MsgBoxResponder boxes; // another caller: no list and no message
        EXPECT_TRUE(listFrom("SI_05", w).isEmpty());
        boxes.answer(vbOK, "印刷する内容はありません！");
        w.CSCmdBtn1Click(7);
    }
}

TEST_F(KAN_JufukuLISTTest, PrintsThreeCardsOfOneCaseInLandscape) {
    SetClock([] { return QDateTime(QDate(2026, 4, 1), QTime(9, 5, 7)); });
    addSites();
    addCard("D1", 1, lot("A", 1), 11, {{1, "R1", 1, "賃1", 101}});
    addCard("D2", 2, lot("A", 2), 12, {{2, "R1", 1, "賃1", 101}});
    addCard("D7", 7, lot("A", 2), 17, {{3, "R1", 1, "賃1", 101}});
    const QString pdf = homeFolder() + "/list.pdf";
    SetPrinterOutputFile(pdf);
    KAN_JufukuLIST w;
    ASSERT_EQ(listFrom("SI_06", w).size(), 3);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, "リストを印刷しても良いですか？");
        w.CSCmdBtn1Click(7);
        EXPECT_FALSE(QFile::exists(pdf));
        boxes.answer(vbYes, "リストを印刷しても良いですか？");
        w.CSCmdBtn1Click(7);
    }
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = run("pdftotext", pdf).remove(u' ');
    for (const char *word : {"賃貸事例", "直接法", "評価員番号", "D7", "2026/04/01", "09:05:07"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word << "\n" << text.toStdString();
    const QString info = run("pdfinfo", pdf);
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\b"))) << info.toStdString();
    const QRegularExpressionMatch size = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)").match(info);
    ASSERT_TRUE(size.hasMatch());
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble()); // landscape
}

// An adoption whose card lacks the slot's case-number row still counts towards the duplicate but is not
// listed.
TEST_F(KAN_JufukuLISTTest, AnAdoptionWithoutItsCaseNumberRowCountsButIsNotListed) {
    addSites();
    addCard("D1", 1, lot("A", 1), 11, {{1, "R1", 1, "賃1", 101}});
    addCard("D2", 2, lot("A", 2), 12, {{1, "R1", 1, "賃1", 101}});
    Database db;
    ASSERT_TRUE(DB_Open(db, LotFilePath(QStringLiteral("SI_S01.MDB"))));
    db.Execute(QStringLiteral("DELETE FROM 直接法２ WHERE 管理１ = 'D2' AND 頁番号 = 2 AND 値番号 = 3"));
    DB_Close(db);
    KAN_JufukuLIST w;
    EXPECT_EQ(listFrom("SI_06", w), QStringList({"R1|1|賃1|101|D1|1|A|1|0|11"}));
}

// The income approach screen opens the list with itself as the caller.
class SI_06OpensTheList : public DuplicateUseCards<ApproachScreenFixture<IncomeFixture>> {};

TEST_F(SI_06OpensTheList, FromItsToolCommand) {
    RegisterKAN_JufukuLIST();
    m_available << "KAN_JufukuLIST";
    addSite(lot("A"));
    addSite(lot("B"));
    adopt(lot("A"), "D1", 1);
    adopt(lot("B"), "D2", 2);
    addCard("D1", 1, lot("A"), 11, {{1, "R1", 1, "賃1", 101}});
    addCard("D2", 2, lot("B"), 12, {{1, "R1", 1, "賃1", 101}});
    QStringList shown;
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        QTimer::singleShot(0, [&] {
            if (auto *w = qobject_cast<KAN_JufukuLIST *>(QApplication::activeModalWidget())) {
                shown = rowsOf(*w);
                w->CSCmdBtn1Click(0);
            }
        });
        FormHold form(NewFormInstance(r.screen));
        return r.modal && form && InvokeDisp(form.get(), r.args);
    });
    auto *f = new SI_06;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Disp(QString(), 0, 0, 0, 0);
    f->DoToolCommand("ID_同一採用賃貸事例");
    EXPECT_EQ(shown, QStringList({"R1|1|賃1|101|D1|1|A|0|0|11", "||||D2|2|B|0|0|12"}));
    f->close();
    flushDeletes();
}

} // namespace
} // namespace doza::test

// The case analysis offscreen: opened from the case data list over its ticked rows, its table, its print.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

#include "cases/analysis/CaseAnalysisFixture.h"
#include "cases/analysis/ui/KAN_JireiBunseki.h"
#include "cases/datalist/DataListState.h"
#include "cases/datalist/ListTicks.h"
#include "cases/datalist/ui/KAN_JireiIchiran.h"
#include "common/ErrorBox.h"
#include "common/SettingsRecord.h"
#include "controls/FormHelpers.h"
#include "controls/PagePrinter.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "shell/ScreenSwitcher.h"
#include "support/QuietCardCaller.h"

namespace doza::test {
namespace {

using ListCard = QuietCardCaller;

// A calling form with the list grid the analysis reads: tick, 管理１, 管理２.
class ListForm : public QWidget {
public:
    explicit ListForm(std::initializer_list<std::tuple<bool, QString, double>> rows) {
        auto *list = new SpreadWidget(this);
        list->setObjectName(QStringLiteral("vaSpread1"));
        GridModel *g = list->grid();
        g->SetMaxCols(3);
        g->SetMaxRows(int(rows.size()));
        g->SetCellType(GridBlock(1, -1), kCellTypeCheckBox);
        int r = 0;
        for (const auto &[ticked, kanri1, kanri2] : rows) {
            // Ticks are held as the texts 1 and 0. Grid rows count from 1, so r is raised in this
            // first call and the next two write to the same row.
            g->SetText(1, ++r, ticked ? QStringLiteral("1") : QStringLiteral("0"));
            g->SetText(2, r, kanri1);
            g->SetText(3, r, QString::number(kanri2));
        }
    }
};

// Runs the external program pdftotext, which writes to standard output for the name "-". Blanks
// are removed because the layout may put them between characters, so words looked for must not
// contain any. If the program cannot run, the text is empty and the word checks fail.
QString pdfText(const QString &pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).remove(u' ');
}

// Grid rows start at 1 and the list at 0, so index 10 is the eleventh quantity, 地積.
QStringList column(const KAN_JireiBunseki &w, int col) {
    QStringList out;
    for (int r = 1; r <= kCaseAnalysisRows; ++r)
        out << w.vaSpread1()->grid()->GetText(col, r);
    return out;
}

class KAN_JireiBunsekiTest : public CaseAnalysisFixture {
protected:
    void SetUp() override {
        CaseAnalysisFixture::SetUp();
        ResetDataList();
        // Registers the form so that the screen check and the opener can find it by name.
        RegisterKAN_JireiBunseki();
        // A fixed clock makes the printed date and time predictable.
        SetClock([] { return QDateTime(QDate(2026, 4, 1), QTime(9, 5, 7)); });
    }
    // Printer file, screen hooks and clock outlive a test, and the opener refers to a local
    // variable of the test that set it, so all are reset here. Forms are unloaded and pending
    // events run before the list state and the environment under them go away.
    void TearDown() override {
        SetPrinterOutputFile(QString());
        SetScreenCheck({});
        SetScreenOpener({});
        SetClock({});
        UnloadAllForms();
        QCoreApplication::processEvents();
        ResetDataList();
        CaseAnalysisFixture::TearDown();
    }
};

TEST_F(KAN_JireiBunsekiTest, TheDataListOpensItOverItsTickedRows) {
    addTwoCases();
    SetScreenCheck([](const QString &name) { return HasFormFactory(name); });
    QStringList shown;
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        // Queued before the form is shown, because the form runs modally and the call below does
        // not return until it closes. The timer fires inside that modal loop, copies the totals
        // and sends the command that closes the form; without it the test would wait there.
        QTimer::singleShot(0, [&] {
            auto *w = qobject_cast<KAN_JireiBunseki *>(QApplication::activeModalWidget());
            if (!w)
                return;
            shown = column(*w, 3);
            w->DoBunsekiCommand(QStringLiteral("ID_戻る"));
        });
        FormHold form(NewFormInstance(r.screen));
        return form && InvokeDisp(form.get(), r.args);
    });
    gtSettings().CaseListFilterMode = 0;
    ListCard card;
    // Allocated on the heap because closing it deletes it; the close() at the end releases it.
    auto *list = new KAN_JireiIchiran;
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->Prepare(&card, QStringLiteral("取引宅地"), m_file, QString(), true);
    GridModel &g = list->state().list();
    g.SetMaxRows(3);
    const std::pair<const char *, int> keys[] = {{"A", 1}, {"B", 2}, {"A", 1}};
    for (int r = 1; r <= 3; ++r) {
        g.SetText(2, r, QString::fromUtf8(keys[r - 1].first));
        g.SetText(3, r, QString::number(keys[r - 1].second));
    }
    // Row 3 repeats the key of the ticked row 1. If ticks were ignored, the first total would be
    // 100 + 301 + 100 = 501 and not 100.
    datalist::SetTick(g, 1, true);
    ASSERT_TRUE(list->tool(QStringLiteral("ID_事例分析"))->isEnabled());
    list->Tool_Menu(QStringLiteral("ID_事例分析"));
    ASSERT_EQ(shown.size(), kCaseAnalysisRows);
    EXPECT_EQ(shown[0], "100"); // case A only: the unticked rows are left out
    EXPECT_EQ(shown[5], "1000");
    list->close();
}

TEST_F(KAN_JireiBunsekiTest, TheTableShowsTotalsCountsAndAveragesAndOtherKindsOnlyCaptions) {
    addTwoCases();
    // The unticked row lies between the ticked ones, so reading must skip it and go on, not stop
    // there.
    ListForm caller({{true, "A", 1}, {false, "X", 9}, {true, "B", 2}});
    KAN_JireiBunseki w;
    w.Prepare(&caller, m_file, QStringLiteral("取引宅地"));
    EXPECT_EQ(column(w, 2)[0], "推定価格");
    EXPECT_EQ(column(w, 5)[10], "㎡");
    EXPECT_EQ(column(w, 3).mid(0, 5), QStringList({"401", "600", "800", "50", "0"}));
    // Rows 4 to 6: a count of 0 is shown as an empty cell, although the total of that same row
    // reads 0.
    EXPECT_EQ(column(w, 6).mid(3, 3), QStringList({"1", "", "2"}));
    // 401 / 2 = 200.5 is shown rounded up to 201. Other rows have their own decimals: one for 幅員,
    // two for 地積.
    EXPECT_EQ(column(w, 4)[0], "201");
    EXPECT_EQ(column(w, 4)[9], "4.2");
    EXPECT_EQ(column(w, 4)[10], "100.00");
    EXPECT_EQ(column(w, 4)[4], "0");

    // No ticks: totals and counts empty, averages 0.
    ListForm none({{false, "A", 1}});
    // The same form is prepared again, so the figures of the two cases must be replaced and not
    // left standing.
    w.Prepare(&none, m_file, QStringLiteral("取引宅地"));
    EXPECT_EQ(column(w, 3), QStringList(kCaseAnalysisRows, QString()));
    EXPECT_EQ(column(w, 6), QStringList(kCaseAnalysisRows, QString()));
    EXPECT_EQ(column(w, 4)[12], "0.0");

    // Another kind, or no database: the captions and units only.
    for (const auto &[file, kind] :
         {std::pair{m_file, QStringLiteral("賃貸")}, std::pair{path("none.MDB"), QStringLiteral("取引宅地")}}) {
        // Here the averages are blank too, unlike the case without ticks, where they read 0. The
        // form still holds earlier contents, so this also checks that they are emptied.
        w.Prepare(&caller, file, kind);
        EXPECT_EQ(column(w, 4), QStringList(kCaseAnalysisRows, QString())) << kind.toStdString();
        EXPECT_EQ(column(w, 3), QStringList(kCaseAnalysisRows, QString())) << kind.toStdString();
        EXPECT_EQ(column(w, 2)[12], "奥行");
    }
}

TEST_F(KAN_JireiBunsekiTest, PrintsTheTableAfterTheQuestion) {
    addTwoCases();
    const QString pdf = homeFolder() + "/analysis.pdf";
    // Sends the print to a file, whose existence then shows whether anything was printed.
    SetPrinterOutputFile(pdf);
    ListForm caller({{true, "A", 1}});
    KAN_JireiBunseki w;
    w.Prepare(&caller, m_file, QStringLiteral("取引宅地"));
    {
        MsgBoxResponder boxes;
        // The refusal is tried first, while no file exists; after an accepted print its absence
        // could no longer be checked.
        boxes.answer(vbCancel, "表示されている内容を印刷します。よろしいですか？");
        w.DoBunsekiCommand(QStringLiteral("ID_印刷"));
        EXPECT_FALSE(QFile::exists(pdf));
        boxes.answer(vbOK, "表示されている内容を印刷します。");
        w.DoBunsekiCommand(QStringLiteral("ID_印刷"));
    }
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = pdfText(pdf);
    for (const char *word :
         {"事例分析－取引宅地", "2026/04/01", "09:05:07", "相続税路線価格１", "補正後価格", "平均値"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word << "\n" << text.toStdString();
}

} // namespace
} // namespace doza::test

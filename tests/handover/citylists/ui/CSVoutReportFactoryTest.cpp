/*
 * Drives the CSVout screen through two of its lists, the large factory list and the appraisal
 * report list, from the button that builds each to the file written from it. The fixture replaces
 * the file dialog and the URL opener, so the test supplies the target path and reads back the
 * proposed name. The factory list needs a mark in at least one row before it can be written, while
 * the report list is written whole.
 */
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

#include "../CityApproachFiles.h"
#include "../CityListFixture.h"
#include "common/ShellOps.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "handover/citylists/ui/CSVout.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"

namespace doza {
namespace csvout_report_factory_test {

// The screen over two parent lots of appraiser 鑑定太郎 with every database the two lists join.
class CSVoutReportFactoryTest : public test::CityListFixture {
protected:
    void SetUp() override {
        CityListFixture::SetUp();
        // The prices follow the lot number, so a written line shows which lot it came from: lot 6
        // has 6000 and 5400, lot 5 has 5000 and 4500.
        for (int n : {5, 6}) {
            parent(lot("", n), n);
            reg(lot("", n), {{"所在地番", QStringLiteral("%1番").arg(n)}, {"担当鑑定士", "鑑定太郎"}});
            summary(lot("", n), {{"標準価格", 1000 * n}});
            memo(lot("", n), {{"前回標準価格B", 900 * n}});
            points(lot("", n), {{"公価格１", 0}});
        }
        // The approach databases must exist for the report list, but they need no rows: both lots
        // are still listed.
        test::CreateEmptyApproachFiles();
        m_dialogs = SetFileDialogHandler([this](const FileDialogRequest &r) -> std::optional<QString> {
            proposals << QDir(r.startFolder).filePath(r.fileName);
            return answer;
        });
        m_urls = SetUrlOpener([](const QUrl &) { return true; });
    }
    // The form goes first, while the replaced handlers and the work folder still exist. The
    // handlers saved in SetUp are put back afterwards, so that later tests do not call lambdas
    // that captured this fixture.
    void TearDown() override {
        form.reset();
        UnloadAllForms();
        SetUrlOpener(m_urls);
        SetFileDialogHandler(m_dialogs);
        CityListFixture::TearDown();
    }

    std::unique_ptr<CSVout> form;
    QStringList proposals;
    QString answer;

private:
    FileDialogHandler m_dialogs;
    UrlOpener m_urls;
};

TEST_F(CSVoutReportFactoryTest, FactoryListIsMarkedAndWrittenUnderTheMunicipalityAndAppraiser) {
    form = std::make_unique<CSVout>();
    CSVout &w = *form;
    w.Disp({QStringLiteral("SI_MENU1"), LotWorkFolder()});
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("表示された標準宅地で、「大規模工場地」に印をつけて、\n［ファイルへ出力］をしてください。"));
        w.SSCommand1[9]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(w.Label1->text(), U("大規模工場地"));
    EXPECT_EQ(w.session().grid.MaxRows(), 2);
    {
        MsgBoxResponder boxes;
        // Without a mark the output stops before the dialog, hence no proposal is recorded.
        boxes.answer(vbOK, U("出力したい、大規模工場地に「印」をつけてください。"));
        w.SSCommand1[6]->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_TRUE(proposals.isEmpty());
    }
    // Column 1 holds the mark and row 2 is lot 6. The mark selects the row but is not written: the
    // line in the file begins with the municipality number.
    w.session().grid.SetText(1, 2, QStringLiteral("1"));
    QDir().mkpath(path("out"));
    answer = path("out/factories.csv");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("1件　出力しました"));
        w.SSCommand1[6]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    // The proposed name from the first row, marked or not: the municipality number in three digits.
    ASSERT_EQ(proposals.size(), 1);
    EXPECT_EQ(proposals[0], work() + U("007東町_鑑定太郎_大規模工場地.csv"));
    QFile f(answer);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList l = FromCp932(f.readAll()).split(QStringLiteral("\r\n"));
    // Heading, the one marked lot, and the empty piece after the final line break.
    ASSERT_EQ(l.size(), 3);
    EXPECT_TRUE(l[0].startsWith(U("\"市区町村№\",")));
    EXPECT_TRUE(l[1].startsWith(U("7,\"東町\",\"鑑定太郎\",\"6\",\"東町6番\",\"\",6000,5400,")));
    EXPECT_EQ(l[2], QString());

    // Building another list drops the marks; the report list goes out under its own name.
    w.SSCommand1[4]->click();
    EXPECT_EQ(w.Label1->text(), U("評価書"));
    EXPECT_EQ(w.session().grid.MaxCols(), 101);
    // Both lots are back, since the report list is not limited to marked rows.
    EXPECT_EQ(w.session().grid.MaxRows(), 2);
    answer = path("out/report.csv");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("ファイルを出力しました"));
        w.SSCommand1[6]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(proposals.back(), work() + U("評価書.csv"));
    EXPECT_TRUE(QFile::exists(answer));
}

} // namespace csvout_report_factory_test
} // namespace doza

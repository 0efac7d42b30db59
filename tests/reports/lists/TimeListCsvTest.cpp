#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUrl>

#include "common/IniFiles.h"
#include "common/ShellOps.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "reports/lists/ListJob.h"
#include "reports/lists/TimeListCalc.h"
#include "reports/lists/TimeListCsv.h"
#include "reports/lists/TimeListFixture.h"

namespace doza::test {
namespace time_list_csv_test {

using namespace time_list;
using namespace time_rate_list;

const char kHeading[] = "\"区分\",\"標準宅地\",\"番\",\"号\",\"所在地番\",\"標準価格\",\"鑑定評価価格\",\"①修正率\","
                        "\"①価格\",\"②修正率\",\"②価格\",\"③修正率\",\"③価格\",\"%1\",\"④価格\",\"備考\"\r\n";

class TimeListCsvTest : public TimeListFixture {
protected:
    void SetUp() override {
        TimeListFixture::SetUp();
        SetUrlOpener([this](const QUrl &url) {
            opened << url.toLocalFile();
            return true;
        });
        out = path("出力");
        QDir().mkpath(out);
    }
    void TearDown() override {
        SetUrlOpener({});
        TimeListFixture::TearDown();
    }
    QString target() const { return QDir(out).filePath(kCsvFileName); }
    QString out;
    QStringList opened;
};

TEST_F(TimeListCsvTest, EveryRowAsTextsAndNumbersInShiftJis) {
    EXPECT_EQ(FromCp932(TimeListCsvBytes(grid, false)), QString::fromUtf8(kHeading).arg("④修正率"));
    EXPECT_EQ(FromCp932(TimeListCsvBytes(grid, true)), QString::fromUtf8(kHeading).arg("ﾎﾞｰﾀﾞｰﾏｰｸ"));

    fillRows(2);
    grid.SetText(Mark, 2, QString());
    grid.SetText(Rate1 + 2, 1, QStringLiteral("101.2"));
    grid.SetText(Rate1 + 6, 1, QStringLiteral("PD")); // a border mark reads as 0
    grid.SetText(Location, 2, QStringLiteral("東町\"2\"番"));
    for (int c = Rate1; c <= Price1 + 6; ++c)
        grid.SetText(c, 2, QString());
    ComputeList(grid, Cumulative, RateCut4Price1, 0); // the remark takes the cumulative rate
    const QByteArray bytes = TimeListCsvBytes(grid, true);
    EXPECT_EQ(bytes, ToCp932(FromCp932(bytes))); // nothing outside Shift-JIS
    const QStringList lines = FromCp932(bytes).split("\r\n");
    ASSERT_EQ(lines.size(), 4); // heading, two rows, the empty text after the last CR LF
    EXPECT_EQ(lines[1], "\"主\",\"1\",2,0,\"東町1番\",100001,150000,101.5,101501,101.2,102701,99,101601,0,0,\"1.016\"");
    EXPECT_EQ(lines[2], "\"\",\"2\",2,0,\"東町\"\"2\"\"番\",100002,150000,0,0,0,0,0,0,0,0,\"備2\"");
    EXPECT_EQ(lines[3], "");
}

TEST_F(TimeListCsvTest, WritesIntoTheFolderRemembersItAndOpensIt) {
    fillRows(1);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "完了しました！").answer(vbOK, "after");
    // The box stands over the screen that asked, which so stays in front of the main window.
    QObject screen;
    ASSERT_TRUE(WriteTimeListCsv(&screen, out, grid, false));
    EXPECT_EQ(MsgBoxIcon(boxes.calls().at(0).buttons), vbInformation);
    EXPECT_EQ(boxes.calls().at(0).owner, &screen);
    EXPECT_EQ(MsgBox(QStringLiteral("after"), vbOKOnly), int(vbOK)); // the next box of another screen: no owner
    EXPECT_EQ(boxes.calls().at(1).owner, nullptr);
    EXPECT_TRUE(QFile::exists(target()));
    EXPECT_FALSE(QFile::exists(QDir(WorkFolderPath()).filePath(kCsvFileName))); // the work copy is in the trash
    EXPECT_EQ(LastTimeListCsvFolder(), out);
    EXPECT_EQ(opened, QStringList{out});

    // A file there: Cancel keeps it as it was.
    QFile f(target());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    MsgBoxResponder ask;
    ask.answer(vbCancel, "[" + target() + "]は既に存在します。\r\n上書きしてもよろしいですか？");
    EXPECT_FALSE(WriteTimeListCsv(nullptr, out, grid, false));
    EXPECT_EQ(ask.calls().at(0).buttons, vbOKCancel | vbQuestion | vbDefaultButton2);
    EXPECT_EQ(readFile("出力/" + kCsvFileName), "old");
}

// A text CP932 cannot hold is named with its lot and column before anything is written; an earlier file stays.
TEST_F(TimeListCsvTest, ATextCp932CannotHoldIsNamedAndNothingIsWritten) {
    fillRows(1);
    grid.SetText(Location, 1, QString::fromUtf8("\xF0\xA0\xAE\xB7野1番"));
    QFile f(target());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "ファイルを書き出しませんでした。");
    EXPECT_FALSE(WriteTimeListCsv(nullptr, out, grid, false));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(boxes.calls().at(0).prompt.contains("1（1行目）　所在地番"))
        << boxes.calls().at(0).prompt.toStdString();
    EXPECT_EQ(readFile("出力/" + kCsvFileName), "old");
}

TEST_F(TimeListCsvTest, AFolderThatCannotBeWrittenLeavesNoFile) {
    fillRows(1);
    writeFile("ファイル", "x"); // a folder under a plain file can never be made
    const QString bad = path("ファイル/出力");
    MsgBoxResponder boxes;
    boxes.answer(vbNo, "パスが見つかりません。").answer(vbOK, "正常に複写できませんでした。");
    EXPECT_FALSE(WriteTimeListCsv(nullptr, bad, grid, false));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(QFile::exists(QDir(bad).filePath(kCsvFileName)));
    EXPECT_FALSE(QFile::exists(QDir(WorkFolderPath()).filePath(kCsvFileName)));
    EXPECT_TRUE(LastTimeListCsvFolder().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace time_list_csv_test
} // namespace doza::test

/*
 * Builds the large-factory list for a small set of lots and checks the grid, its CSV lines and the
 * export of marked rows. Daikibo() fills the session's grid from the register, summary, memo
 * price, published-point and approach files; FileOutCheck() then writes the marked rows to the
 * path a dialog function returns. The fixture replaces that dialog and the tests answer the
 * message boxes, so the export runs without a user. Marks can only be set once the list has been
 * built.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QUrl>

#include "CityApproachFiles.h"
#include "CityListFixture.h"
#include "common/ShellOps.h"
#include "handover/citylists/CityFactoryList.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"

namespace doza {
namespace city_factory_list_test {

// Five parents 1 to 5 in that order, a child of 1. Lot 1 has an official and a benchmark point, 2 a benchmark
// point alone, 3 no published-point record.
class CityFactoryListTest : public test::CityListFixture {
protected:
    // Lots 2 to 5 get only an appraiser and an address, so their other cells show how missing
    // values come out. The approach files are created last, without rows, because the query joins
    // them and fails if one is missing.
    void SetUp() override {
        CityListFixture::SetUp();
        for (int n = 1; n <= 5; ++n)
            parent(lots[n - 1], n);
        child(lot("", 1, 1), lots[0], 1);
        reg(lots[0], {{"担当鑑定士", "鑑定太郎"}, {"所在地番", "港1番"}, {"所有者名", "甲工業"}, {"地積", 52000.456},
                      {"区域", "市街化区域"}, {"用途地域", "工専"}, {"標準規模", 30000}, {"対象規模", 52000.456},
                      {"対象利用現況", "工場"}});
        for (int n = 2; n <= 5; ++n)
            reg(lots[n - 1], {{"担当鑑定士", "鑑定花子"}, {"所在地番", QStringLiteral("港%1番").arg(n)}});
        summary(lots[0], {{"標準価格", 30000}});
        memo(lots[0], {{"前回標準価格B", 29000}});
        // The environmental item stands third here and second in the next record, so the list has
        // to find it by its name and not by its place.
        points(lots[0], {{"公番号", "東町"}, {"公番号１", 9}, {"公価格１", 35000}, {"公価格２", 31000},
                         {"公地域格差", 88.5}, {"公地域内訳1", "街路条件"}, {"公地域格差1", -4},
                         {"公地域内訳3", "環境条件"}, {"公地域格差3", -7.5}, {"基番号", "他"}, {"基価格１", 20000}});
        points(lots[1], {{"基番号", "青森"}, {"基番号１", 5}, {"基番号２", 1}, {"基価格１", 25000},
                         {"基価格２", 24000}, {"基地域格差", 98}, {"基地域内訳1", "街路条件"}, {"基地域格差1", 1},
                         {"基地域内訳2", "環境条件"}, {"基地域格差2", -2}});
        // A record with a name but no prices; it must be listed just like lot 3, which has no
        // record at all.
        points(lots[3], {{"公番号", "x"}});
        // The tables the query joins, without rows.
        test::CreateEmptyApproachFiles();
    }
    void TearDown() override {
        // A test's opener may refer to its own local variables, so it is taken out before the next
        // test can call it.
        SetUrlOpener({});
        CityListFixture::TearDown();
    }

    // Marks go in column 1, with rows counted from 1, and can be given in any order, since the
    // export follows the grid.
    void mark(CityListSession &s, std::initializer_list<int> rows) {
        for (int r : rows)
            s.grid.SetText(1, r, QStringLiteral("1"));
    }
    // A dialog that answers with the path (the empty text: cancelled) and keeps what it was asked.
    CsvSaveDialog dialog(const QString &answer) {
        // The request is stored in the fixture, so an empty `asked` afterwards means that the
        // dialog was never called.
        return [this, answer](const QString &filter, const QString &proposed) {
            askedFilter = filter;
            asked = proposed;
            return answer;
        };
    }
    static QStringList fileLines(const QString &p) {
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList l = FromCp932(f.readAll()).split(QStringLiteral("\r\n"));
        // A closing line break leaves an empty last piece after the split. It is dropped so that
        // the list size is the number of lines.
        if (!l.isEmpty() && l.back().isEmpty())
            l.removeLast();
        return l;
    }

    // Parent n is lots[n - 1]. The child is not in the array because no test needs to address it.
    const LotKey lots[5] = {lot("", 1), lot("", 2), lot("", 3), lot("", 4), lot("", 5)};
    QString asked, askedFilter;
};

// The 19 headings of the exported file. The grid has 20 columns because it puts 印 in front, so its
// own heading line is that mark plus this text.
const char *const kHeader = "\"市区町村№\",\"市区町村\",\"担当鑑定士\",\"標準宅地番号\",\"総括表－所在及び地番\","
                            "\"所有者名\",\"標準価格　\",\"前回標準価格\",\"地積\",\"区域\",\"用途地域\",\"標準規模\","
                            "\"対象規模\",\"利用の現況\",\"標（基）準地番号\",\"公示価格、基準価格\",\"環境条件\","
                            "\"規（比）準価格\",\"地域格差\"";

TEST_F(CityFactoryListTest, ListsTheParentsBehindAMarkColumn) {
    CityListSession &s = session();
    ASSERT_TRUE(Daikibo(s));
    EXPECT_EQ(s.label, U("大規模工場地"));
    EXPECT_EQ(s.grid.MaxCols(), 20);
    EXPECT_EQ(s.grid.MaxRows(), 5) << "the child is never listed";
    EXPECT_EQ(s.grid.GetText(1, 0), U("印"));
    EXPECT_EQ(s.grid.CellType(1, 3), kCellTypeCheckBox);
    EXPECT_EQ(s.grid.ColWidth(1), 4);
    EXPECT_EQ(s.grid.ColsFrozen(), 1);
    EXPECT_EQ(s.grid.GetText(20, 0), U("地域格差")) << "the working columns fall off";

    const QStringList l = lines();
    // One heading line and five parents. In the lines below, a lot without summary or memo prices
    // has empty price cells, while its missing areas come out as 0.00.
    ASSERT_EQ(l.size(), 6);
    EXPECT_EQ(l[0], U("\"印\",") + U(kHeader));
    // The official point wins over the benchmark point; its environmental item is the third.
    EXPECT_EQ(l[1], U(",7,\"東町\",\"鑑定太郎\",\"1\",\"東町港1番\",\"甲工業\",30000,29000,52000.46,\"市街化区域\","
                      "\"工専\",30000.00,52000.46,\"工場\",\"東町 9\",35000,\"-7.5\",31000,88.50"));
    // A benchmark point: the prefecture mark after the name; a first item of another name stands as two spaces.
    EXPECT_EQ(l[2], U(",7,\"東町\",\"鑑定花子\",\"2\",\"東町港2番\",\"\",,,0.00,\"\",\"\",0.00,0.00,\"\","
                      "\"青森（県） 5-1\",25000,\"  -2.0\",24000,98.00"));
    // No published-point record, or one with both prices 0.
    EXPECT_TRUE(l[3].endsWith(U(",\"\",0,\"\",0,0.00"))) << l[3].toStdString();
    EXPECT_TRUE(l[4].endsWith(U(",\"\",0,\"\",0,0.00"))) << l[4].toStdString();
}

TEST_F(CityFactoryListTest, WritesOnlyTheMarkedRowsWithoutTheMarkColumn) {
    CityListSession &s = session();
    ASSERT_TRUE(Daikibo(s));
    const QString out = path("out/007東町_鑑定太郎_大規模工場地.csv");
    // The export does not have to create folders: this one is made first, and a path in a missing
    // folder is tested as an error further down.
    QDir().mkpath(path("out"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("出力したい、大規模工場地に「印」をつけてください。"));
        FileOutCheck(s, dialog(out), out);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(MsgBoxIcon(boxes.calls().front().buttons), vbInformation);
        EXPECT_TRUE(asked.isEmpty()) << "no dialog without a mark";
    }
    // Given out of order, yet the file must hold rows 2, 3 and 5 in that sequence, after its
    // heading line.
    mark(s, {5, 2, 3});
    QString opened;
    // Catches the folder that would be opened after OK, so no file manager starts. It must be the
    // folder holding the file, not the file itself.
    SetUrlOpener([&](const QUrl &url) {
        opened = url.toLocalFile();
        return true;
    });
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("3件　出力しました\nファイル名は ") + out + U(" です\n\nフォルダを開きますか？"));
        FileOutCheck(s, dialog(out), out);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().front().title, U("ファイル出力終了"));
        EXPECT_EQ(boxes.calls().front().buttons, vbOKCancel | vbInformation);
    }
    EXPECT_EQ(asked, out);
    EXPECT_EQ(askedFilter, U("CSVファイル (*.csv)|*.*"));
    EXPECT_EQ(opened, path("out"));
    const QStringList l = fileLines(out);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0], U(kHeader));
    // Splitting at commas is enough to count the columns, as no heading contains an ASCII comma.
    EXPECT_EQ(l[0].split(u',').size(), 19);
    EXPECT_TRUE(l[1].startsWith(U("7,\"東町\",\"鑑定花子\",\"2\","))) << "in grid order";
    EXPECT_TRUE(l[2].startsWith(U("7,\"東町\",\"鑑定花子\",\"3\",")));
    EXPECT_TRUE(l[3].startsWith(U("7,\"東町\",\"鑑定花子\",\"5\",")));
    // Ties the file to the grid: the first written line is grid row 2 without its mark.
    EXPECT_EQ(l[1], s.lister.CsvLine(2, 2));
}

TEST_F(CityFactoryListTest, CancelledDeclinedOrUncreatableOutputWritesNothing) {
    CityListSession &s = session();
    ASSERT_TRUE(Daikibo(s));
    mark(s, {1});
    const QString out = path("kept.csv");
    {
        MsgBoxResponder boxes; // a cancelled dialog says nothing
        FileOutCheck(s, dialog(QString()), out);
        EXPECT_TRUE(boxes.calls().empty());
        EXPECT_FALSE(QFile::exists(out));
    }
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Known content, so that the read after the declined overwrite can tell an untouched file from
    // a rewritten or emptied one.
    f.write("old");
    f.close();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("指定したファイルはすでに存在します。上書きしてよろしいですか？"));
        FileOutCheck(s, dialog(out), out);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().front().title, U("上書き確認"));
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("ファイルが作れませんでした"));
        // The parent folders do not exist, so the file cannot be created and the error box must
        // appear.
        FileOutCheck(s, dialog(path("no/such/folder/x.csv")), out);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().front().title, U("エラー"));
    }
}

TEST_F(CityFactoryListTest, MissingDataRefusesOrLeavesTheListEmpty) {
    CityListSession &s = session();
    ASSERT_TRUE(Daikibo(s));
    // Removed after a first successful build, so the empty grid expected below also proves that
    // the five earlier rows are cleared, while the columns and the mark heading stay.
    ASSERT_TRUE(QFile::remove(LotFilePath("SI_09.mdb")));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("を作成できませんでした。一覧は空のままです。\n次のデータを開けませんでした："));
        ASSERT_TRUE(Daikibo(s));
        EXPECT_TRUE(boxes.allAnswered());
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_TRUE(boxes.calls()[0].prompt.contains(U("SI_09.mdb（主テーブル）"), Qt::CaseInsensitive));
    }
    EXPECT_EQ(s.grid.MaxRows(), 0) << "a joined table that is missing fails the query";
    EXPECT_EQ(s.grid.MaxCols(), 20);
    EXPECT_EQ(s.grid.GetText(1, 0), U("印"));

    // The two gaps are treated differently: without the joined file Daikibo() still returns true
    // with an empty list, but without the memo price file of municipality 7 it returns false after
    // its own message.
    ASSERT_TRUE(QFile::remove(LotFilePath(MemoPriceDbFileName(7, MemoPriceDb::M))));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("必要なデータが入力されていません"));
    EXPECT_FALSE(Daikibo(s));
    EXPECT_TRUE(boxes.allAnswered());
}

} // namespace city_factory_list_test
} // namespace doza

#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

#include "common/ShellOps.h"
#include "grid/ClaSpreadWithDAO.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "support/StandardCsv.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class RecordsetGrid : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        db = Database::CreateDatabase(path("SI_00.MDB"));
        db.Execute("CREATE TABLE 主テーブル (番号 TEXT, 地積 DOUBLE, 順 LONG)");
        db.Execute("INSERT INTO 主テーブル VALUES (?, ?, ?)", {U("東京\"1\""), 123.456, 1});
        db.Execute("INSERT INTO 主テーブル VALUES (?, ?, ?)", {QVariant(), QVariant(), 2});
        db.Execute("INSERT INTO 主テーブル VALUES (?, ?, ?)", {U("二行\r\n目"), -4.0, 3});
        grid.Spread = &model;
        grid.obDB = &db;
    }
    void TearDown() override {
        db.Close();
        SetUrlOpener({});
        TestEnv::TearDown();
    }
    Database db;
    GridModel model;
    ClaSpreadWithDAO grid;
};

QStringList column(const GridModel &g, int c) {
    QStringList out;
    for (int r = 1; r <= g.MaxRows(); ++r)
        out << g.GetText(c, r);
    return out;
}

const char *kQuery = "SELECT 番号 AS D00基準地番号, 地積 AS D02地積 FROM 主テーブル ORDER BY 順";

} // namespace

TEST_F(RecordsetGrid, ListsAQueryWithCaptionsAndNumberFormatsFromItsAliases) {
    EXPECT_EQ(grid.ListSqlRecord(kQuery, true), 3);
    EXPECT_EQ(model.MaxCols(), 2);
    EXPECT_EQ(model.GetText(1, 0), U("基準地番号"));
    EXPECT_EQ(model.GetText(2, 0), U("地積"));
    EXPECT_EQ(model.CellType(1, 1), kCellTypeEdit);
    EXPECT_EQ(model.TypeMaxEditLen(1, 1), 9999);
    EXPECT_EQ(model.CellType(2, 1), kCellTypeFloat);
    EXPECT_EQ(model.TypeFloatDecimalPlaces(2, 1), 2);
    EXPECT_EQ(grid.GetText(2, 1), "123.46");
    EXPECT_EQ(grid.GetText(1, 2), "");
    EXPECT_EQ(grid.GetValue(2, 3), -4);
    EXPECT_TRUE(model.ReDraw());
    EXPECT_GE(model.ColWidth(1), model.MaxTextColWidth(1));
    EXPECT_LT(model.ColWidth(1), 1000);

    // Captions always quoted, text cells quoted (null as ""), numbers bare (null as nothing), CR LF inside a
    // text made LF, a quote inside doubled.
    EXPECT_EQ(grid.CsvText(), U("\"基準地番号\",\"地積\"\r\n"
                                "\"東京\"\"1\"\"\",123.46\r\n"
                                "\"\",\r\n"
                                "\"二行\n目\",-4.00\r\n"));

    // No rows, an empty text or a failing query: 0 and no rows; the CSV keeps the caption line.
    EXPECT_EQ(grid.ListSqlRecord("SELECT 番号 AS D00x FROM 主テーブル WHERE 順 > 9", false), 0);
    EXPECT_EQ(model.MaxRows(), 0);
    EXPECT_EQ(grid.CsvText(), U("\"基準地番号\",\"地積\"\r\n"));
    EXPECT_EQ(grid.ListSqlRecord("", false), 0);
    EXPECT_EQ(grid.ListSqlRecord("SELECT * FROM 無い表", false), 0);
}

TEST_F(RecordsetGrid, BlockMembersSumsAndRowMoves) {
    model.SetMaxCols(2);
    model.SetMaxRows(4);
    model.SetCellType(GridBlock(1, kGridAll), kCellTypeEdit);
    const char *texts[] = {"1", "2.5", "-3", "abc"};
    for (int r = 1; r <= 4; ++r) {
        model.SetText(1, r, texts[r - 1]);
        model.SetText(2, r, QString::number(r));
    }
    EXPECT_EQ(grid.GetBlockSum2(1, 1, 1, 3), 3);  // 2.5 rounds to 2, -3 counts 0
    EXPECT_EQ(grid.GetBlockSum(1, 1, 1, 0), 0.5); // "abc" left out
    EXPECT_EQ(grid.GetBlockSum(1, 1, 0, 0), 10.5);

    grid.SetHAlign(2, 1, 0, 0, 4); // changes nothing
    EXPECT_EQ(model.TypeHAlign(2, 1), 0);
    grid.SetHAlign(2, 1, 0, 0, 3);
    EXPECT_EQ(model.TypeHAlign(2, 4), 2);
    grid.CellLock(1, 2, 0, 2);
    EXPECT_TRUE(model.Lock(2, 2));
    EXPECT_FALSE(model.Lock(2, 3));
    EXPECT_FALSE(model.BlockMode);
    grid.SetValue(2, 4, 2, 4, QVariant());
    EXPECT_EQ(model.GetText(2, 4), "0");

    grid.Activate(9, -1, true);
    EXPECT_EQ(model.ActiveCol(), 2);
    EXPECT_EQ(model.ActiveRow(), 1);
    grid.Activate(1, 9, false); // outside: nothing
    EXPECT_EQ(model.ActiveRow(), 1);
    EXPECT_EQ(grid.GetActiveRowVal(1), "1");
    grid.SetActiveCellVal("7");
    EXPECT_EQ(grid.GetActiveCellVal(), "7");

    // Rows move with their settings; the first up and the last down do nothing; the clipboard stays.
    model.SetBackColor(GridBlock(kGridAll, 3), 0x0000FF);
    grid.MoveUpRow(1);
    grid.MoveDownRow(4);
    EXPECT_EQ(column(model, 2), QStringList({"7", "2", "3", "0"}));
    grid.MoveUpRow(3);
    EXPECT_EQ(column(model, 2), QStringList({"7", "3", "2", "0"}));
    EXPECT_EQ(model.BackColor(1, 2), 0x0000FF);
    EXPECT_EQ(model.ActiveRow(), 2);
    grid.Activate(1, 1, false);
    grid.MoveDownRow(0); // the active row
    EXPECT_EQ(column(model, 2), QStringList({"3", "7", "2", "0"}));
    EXPECT_EQ(model.ActiveRow(), 2);
    EXPECT_EQ(model.MaxRows(), 4);

    grid.InsertRow(2);
    EXPECT_EQ(column(model, 2), QStringList({"3", "", "7", "2", "0"}));
    grid.DeleteRow(5);
    grid.DeleteRow(9); // out of range
    EXPECT_EQ(column(model, 2), QStringList({"3", "", "7", "2"}));

    model.SetText(1, 1, "a");
    model.SetText(1, 2, "a");
    model.SetText(1, 3, "b");
    model.SetText(1, 4, "a");
    grid.NoOverlap(1);
    EXPECT_EQ(column(model, 1), QStringList({"a", "", "b", "a"}));
}

TEST_F(RecordsetGrid, FileOutWritesShiftJisAfterAskingAndOffersTheFolder) {
    grid.ListSqlRecord(kQuery, false);
    const QString file = path("out/一覧.csv");
    QDir().mkpath(path("out"));
    QList<QUrl> opened;
    SetUrlOpener([&](const QUrl &url) {
        opened << url;
        return true;
    });
    QStringList proposals;
    QString answer;
    const CsvSaveDialog dialog = [&](const QString &filter, const QString &proposed) {
        EXPECT_EQ(filter, U("CSVファイル (*.csv)|*.*"));
        proposals << proposed;
        return answer;
    };

    // Cancelled: nothing written, nothing said.
    MsgBoxResponder boxes;
    grid.FileOut(dialog, file, nullptr);
    EXPECT_FALSE(QFile::exists(file));

    answer = file;
    QObject owner;
    boxes.answer(vbOK, U("フォルダを開きますか？"));
    grid.FileOut(dialog, file, &owner);
    EXPECT_EQ(readFile("out/一覧.csv"), ToCp932(grid.CsvText()));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toLocalFile(), path("out"));

    // Existing file: refusing the overwrite leaves it; without an owner the end is only told.
    writeFile("out/一覧.csv", "old");
    boxes.answer(vbCancel, U("指定したファイルはすでに存在します。上書きしてよろしいですか？"));
    grid.FileOut(dialog, file, &owner);
    EXPECT_EQ(readFile("out/一覧.csv"), "old");
    boxes.answer(vbOK, U("上書きしてよろしいですか？")).answer(vbOK, U("ファイル名は ") + file + U(" です。"));
    grid.FileOut(dialog, file, nullptr);
    EXPECT_EQ(readFile("out/一覧.csv"), ToCp932(grid.CsvText()));
    EXPECT_EQ(boxes.calls().back().buttons, vbOKOnly);

    // A character CP932 cannot hold is named with its line, before the overwrite question, and the file stays.
    writeFile("out/一覧.csv", "old");
    const QString was = model.GetText(1, 1);
    model.SetText(1, 1, U("\xF0\xA0\xAE\xB7野"));
    // Named by its code point too: where the font has no glyph for it, the character shows as a box.
    boxes.answer(vbOK, U("2行目　：Shift-JISで書けない文字「\xF0\xA0\xAE\xB7」（U+20BB7）があります"));
    grid.FileOut(dialog, file, nullptr);
    EXPECT_EQ(readFile("out/一覧.csv"), "old");
    model.SetText(1, 1, was);

    // A file that cannot be made.
    answer = path("missing/x.csv");
    boxes.answer(vbOK, U("ファイルが作れませんでした"));
    grid.FileOut(dialog, file, nullptr);
    EXPECT_EQ(proposals.size(), 6);
    EXPECT_EQ(opened.size(), 1);
}

// The grid's CSV keeps doubling a quote inside a text, as the spreadsheets that read it take it: texts with
// quotes at the start, inside and at the end, commas and line breaks come back field for field through a
// standard CSV reader (a CR LF pair as the line feed the file's rule writes).
TEST_F(RecordsetGrid, CsvTextsReadBackThroughAStandardReader) {
    const char *texts[] = {"\"始め", "中\"間", "末\"", "\"", "\"\"", "a,b", "前\",後", "改\r\n行", "LF\n末"};
    model.SetMaxCols(2);
    model.SetMaxRows(int(std::size(texts)));
    model.SetCellType(GridBlock(1, kGridAll), kCellTypeEdit);
    model.SetText(1, 0, U("見\"出,し"));
    model.SetText(2, 0, U("番号"));
    std::vector<QStringList> expected{{U("見\"出,し"), U("番号")}};
    for (int r = 1; r <= int(std::size(texts)); ++r) {
        model.SetText(1, r, U(texts[r - 1]));
        model.SetText(2, r, QString::number(r));
        // A CR LF pair inside a text is written as a line feed, as the file's rule has it.
        expected.push_back({model.DisplayText(1, r).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                            QString::number(r)});
    }
    writeFile("grid.csv", ToCp932(grid.CsvText()));
    test::ExpectStandardCsvReads(path("grid.csv"), expected);
}

// The closing question names the file and asks about its folder; the box of an overwrite and of a file that
// cannot be made carry their titles and icons.
TEST_F(RecordsetGrid, FileOutBoxesCarryTheirTextsTitlesAndIcons) {
    grid.ListSqlRecord(kQuery, false);
    QDir().mkpath(path("out"));
    const QString file = path("out/a.csv");
    QString answer = file;
    const CsvSaveDialog dialog = [&](const QString &, const QString &) { return answer; };
    QObject owner;
    MsgBoxResponder boxes;
    boxes.answer(vbCancel); // the folder is not opened
    grid.FileOut(dialog, file, &owner);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].prompt,
              U("ファイルを出力しました\nファイル名は ") + file + U(" です。\n\nフォルダを開きますか？"));
    EXPECT_EQ(boxes.calls()[0].title, U("ファイル出力終了"));
    EXPECT_EQ(boxes.calls()[0].buttons, vbOKCancel | vbInformation);

    boxes.answer(vbCancel);
    grid.FileOut(dialog, file, &owner);
    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(boxes.calls()[1].title, U("上書き確認"));
    EXPECT_EQ(boxes.calls()[1].buttons, vbOKCancel | vbQuestion);

    answer = path("missing/x.csv");
    boxes.answer(vbOK);
    grid.FileOut(dialog, file, &owner);
    ASSERT_EQ(boxes.calls().size(), 3u);
    EXPECT_EQ(boxes.calls()[2].prompt, U("ファイルが作れませんでした"));
    EXPECT_EQ(boxes.calls()[2].title, U("エラー"));
    EXPECT_EQ(boxes.calls()[2].buttons, vbCritical);

    answer.clear(); // an empty name: nothing written, nothing said
    grid.FileOut(dialog, file, &owner);
    EXPECT_EQ(boxes.calls().size(), 3u);
}

// On an empty grid the members fall back to their empty results; the row members take 0 as the active row.
TEST_F(RecordsetGrid, EmptyGridFallBacksAndTheActiveRow) {
    EXPECT_EQ(grid.GetText(1, 1), "");
    EXPECT_EQ(grid.GetValue(1, 1), 0);
    grid.SetText(1, 1, 0, 0, "x");
    grid.SetValue(1, 1, 0, 0, 5);
    EXPECT_EQ(model.MaxRows(), 0);
    EXPECT_TRUE(grid.GetActiveRowVal(1).isNull());
    EXPECT_TRUE(grid.GetActiveCellVal().isNull());
    EXPECT_EQ(grid.GetBlockSum(1, 1, 0, 0), 0);
    EXPECT_EQ(grid.GetBlockSum2(1, 1, 0, 0), 0);
    grid.Activate(1, 1, true);
    grid.SetActiveCellVal("7");

    // Without a grid the listing lists nothing, as every member that traps its errors.
    ClaSpreadWithDAO unbound;
    unbound.obDB = &db;
    EXPECT_EQ(unbound.ListSqlRecord(kQuery, true), 0);
    EXPECT_EQ(unbound.GetText(1, 1), "");
    EXPECT_TRUE(unbound.GetActiveCellVal().isNull());

    model.SetMaxCols(2);
    model.SetMaxRows(3);
    for (int r = 1; r <= 3; ++r)
        model.SetText(1, r, QString::number(r));
    grid.SetText(2, 1, 0, 0, U("全"));
    EXPECT_EQ(column(model, 2), QStringList({U("全"), U("全"), U("全")}));
    grid.Activate(1, 2, false);
    grid.InsertRow(0);
    EXPECT_EQ(column(model, 1), QStringList({"1", "", "2", "3"}));
    grid.InsertRow(-1);
    grid.InsertRow(9);
    EXPECT_EQ(model.MaxRows(), 4);
    grid.DeleteRow(0);
    EXPECT_EQ(column(model, 1), QStringList({"1", "2", "3"}));
    grid.CellLock(1, 1, 0, 0);
    grid.CellUnLock(2, 3, 2, 3);
    EXPECT_TRUE(model.Lock(2, 1));
    EXPECT_FALSE(model.Lock(2, 3));
    grid.SetBackColor(1, 3, 0, 3, 0x00FF00);
    EXPECT_EQ(model.BackColor(2, 3), 0x00FF00);
    EXPECT_NE(model.BackColor(2, 2), 0x00FF00);

    // A text column fitted alone takes the width its longest text needs.
    model.SetText(1, 2, U("とても長い所在地の名前"));
    grid.ColWidthOptimaize(1);
    EXPECT_EQ(model.ColWidth(1), model.MaxTextColWidth(1));
}

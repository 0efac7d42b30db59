// The register hand-over's stores and packing: what an overwritten lot keeps, the copy line of the set packing,
// and the drawing records and pictures a restore replaces.
#include "handover/set/RegisterHandoverFixture.h"

namespace doza::test {

// The full lot is written from the first work file and restored over a sparse one with the same
// key in the second. The count of 1 at the end shows that the row was edited, not added again.
TEST_F(RegisterHandoverTest, AnOverwrittenLotKeepsTheFieldsTheFileDoesNotCarry) {
    putLot(a, true);
    create2027({a});
    openWorkFile(2);
    putLot(a, false, {{7, U("古い")}});
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, registerDb()));
        // Set through SQL because putLot can only fill fields that the register layout lists, and
        // these three are not carried.
        db.Execute(U("UPDATE 主テーブル SET 日照=?, 入力済=?, 農地区分=?"), {U("良好"), 1, U("田")});
        DB_Close(db);
    }
    tickRestore({true});
    restore(true);
    EXPECT_EQ(stored(a, U("略称")).toString(), U("項目7"));
    EXPECT_EQ(stored(a, U("日照")).toString(), U("良好"));
    EXPECT_EQ(stored(a, U("入力済")).toDouble(), 1);
    EXPECT_EQ(stored(a, U("農地区分")).toString(), U("田"));
    EXPECT_EQ(lotCount(), 1);
}

TEST_F(RegisterHandoverTest, PackingTellsItsCopyAndAFailedPackAsksBeforeCopyingNothing) {
    ASSERT_TRUE(PrepareStagingFolder(ctx));
    {
        // An empty staging folder: the archiver's own text, then the retry prompt; Cancel copies nothing.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("圧縮するファイルがありません。"))
            .answer(vbCancel, U("エラー番号75が発生しました。 継続しますか？"));
        EXPECT_FALSE(PackHandOverSet(ctx, path("ZIP"), path("fd"), QStringLiteral("007_h"), 1));
        EXPECT_TRUE(boxes.allAnswered());
        // Stops here if a box is missing, as the next line indexes the second call.
        ASSERT_GE(boxes.calls().size(), 2u);
        EXPECT_EQ(boxes.calls()[1].title, U("オープンエラー"));
    }
    EXPECT_FALSE(QFile::exists(path("fd/007_h.zip")));
    writeFile("ZIP/007_h.txt", "\"SI2027\"|0\r\n");
    QStringList said;
    std::vector<std::pair<int, int>> meter;
    ctx.status = [&](const QString &t) { said << t; };
    ctx.meter = [&](int v, int m) { meter.emplace_back(v, m); };
    // With one file staged, the same call now succeeds; the copy line appears once and the last
    // status text clears the line.
    ASSERT_TRUE(PackHandOverSet(ctx, path("ZIP"), path("fd"), QStringLiteral("007_h"), 1));
    EXPECT_EQ(said.first(), U("ただ今、ファイルを圧縮中・・・"));
    EXPECT_TRUE(said.filter(U("1枚中 1 枚目を ")).size() == 1 && said.filter(U(" にｺﾋﾟｰしています．．．")).size() == 1)
        << said.join(u'/').toStdString();
    EXPECT_EQ(said.last(), QString());
    EXPECT_EQ(meter.front(), std::make_pair(0, 1));
    EXPECT_EQ(meter.back(), std::make_pair(1, 1));
}

TEST_F(RegisterHandoverTest, OldReaderAddsALotWhoseNumbersTheTargetHoldsUnderAnotherName) {
    putLot(a, true);
    tickCreate({a});
    ctx.oldScreen = true;
    SI_02h_copy_txt(ctx, 7, U("東町"));
    ASSERT_TRUE(QFile::exists(path("fd/007_h.txt")));

    // The target holds the same lot numbers under another spelling of the municipality: a new row is added.
    openWorkFile(2);
    // Only the municipality's name differs from lot `a`. The name belongs to the key, so the
    // restored lot finds no match and the existing row keeps its text.
    const LotKey other{7, U("ひがし町"), QStringLiteral("A"), 1, 0};
    putLot(other, false, {{7, U("別")}});
    tickRestore({true});
    double no = 7;
    QString name = U("東町");
    SI_02h_rest_txt(ctx, no, name);
    EXPECT_EQ(lotCount(), 2);
    EXPECT_EQ(stored(other, U("略称")).toString(), U("別"));
    EXPECT_EQ(stored(a, U("略称")).toString(), U("項目7"));
}

TEST_F(RegisterDrawingHandoverTest, RestoreEditsTheLotsDrawingRecordAndReplacesItsPictures) {
    create2027({a, b});
    openWorkFile(2);
    ASSERT_TRUE(GenkyoDB_Create(LotFilePath(QStringLiteral("GenkyoMap.MDB"))));
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(QStringLiteral("GenkyoMap.MDB"))));
        // A's record starts with F_YOTO "古い" and scale 100. The set carries an empty F_YOTO and
        // 500, so the comparison below also proves that an empty text replaces an older one. B has
        // no record here and gets a new one.
        db.Execute(U("INSERT INTO T_HYOTAKU (F_SIKUNO, F_SIKU, F_NUMBER1, F_NUMBER2, F_NUMBER3, F_YOTO, F_SCALE) "
                     "VALUES (7, '東町', 'A', 1, 0, '古い', 100)"));
        DB_Close(db);
    }
    // This is the second work file's folder, so the picture has the same name as the one arriving.
    writeFile(QStringLiteral("data/0002/a1.jpg"), "older picture");
    tickRestore({true, true});
    restore(true);
    EXPECT_EQ(drawingRows(), expectedRows); // the one row of A, edited
    EXPECT_EQ(fileBytes(LotFilePath(QStringLiteral("a1.jpg"))), QByteArray("picture one"));
}

TEST_F(RegisterHandoverTest, StatusLinesAndTheLeadingNumberOfTheHeightCodes) {
    putLot(a, true);
    tickCreate({a});
    QStringList said;
    ctx.status = [&](const QString &t) { said << t; };
    SI_02h_copy_txt(ctx, 7, U("東町"));
    EXPECT_EQ(said.value(0), U("ただ今、「東町」標準宅地調書複写中・・・"));
    QByteArray text = fileBytes(path("fd/007_h.txt"));
    // Items 134 and 136 hold these values from putLot. Their presence is checked first because
    // replace does nothing, without a word, when it finds no match.
    ASSERT_TRUE(text.contains(",134.25,") && text.contains(",136.25,"));
    text.replace(",134.25,", ToCp932(U(",\"12号\",")));
    text.replace(",136.25,", ",\"\",");
    writeFile(QStringLiteral("fd/007_h.txt"), text);

    openWorkFile(2);
    tickRestore({true});
    said.clear();
    // Starts at a pair that the run does not report, so the final (1, 1) must come from the
    // reader.
    std::pair<int, int> meter{-1, -1};
    ctx.meter = [&](int v, int m) { meter = {v, m}; };
    restore(false);
    EXPECT_EQ(said.value(0), U("ただ今、「東町」標準宅地調書読込み中・・・"));
    EXPECT_EQ(said.value(said.size() - 1), U("終了しました。"));
    EXPECT_EQ(meter, std::make_pair(1, 1));
    // "12号" is stored as its leading number, 12, and the empty text as 0. Item 137 arriving
    // unchanged shows that the quoted replacements did not shift the items behind them.
    EXPECT_EQ(stored(a, U("標準比準高低差№")).toDouble(), 12);
    EXPECT_EQ(stored(a, U("対象比準高低差№")).toDouble(), 0);
    EXPECT_EQ(stored(a, U("対象比準高低差")).toString(), U("項目137"));
}

} // namespace doza::test

// The register kind of a hand-over set: the file's item rules in both layouts, round trips through an empty work
// file, the reader's choices, and the drawings that travel with it.
#include "handover/set/RegisterHandoverFixture.h"
#include <QFileInfo>

#include "support/BoxLimit.h"

namespace doza::test {

TEST(RegisterHandoverFileTest, ItemCountFollowsTheTag) {
    const struct {
        const char *tag;
        int count;
    } cases[] = {{"SI2027", 163}, {"SI2030", 163}, {"H27", 163}, {"H24", 160}, {"", 0}, {"H18固定", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(RegisterItemCount(QString::fromUtf8(c.tag)), c.count) << c.tag;
}

TEST_F(RegisterHandoverTest, TextItemsOfBothLayouts) {
    const struct {
        const char *text;
        const char *bar;   // the 2027 item
        const char *comma; // the old layout's item
        bool barNamed, commaNamed; // what the layout cannot carry, named before writing
    } cases[] = {
        {"", "\"\"", "\"\"", false, false},
        {"   ", "\"\"", "\"   \"", false, false},
        {"  lead", "\"  lead\"", "\"  lead\"", false, false},
        {"trail   ", "\"trail\"", "\"trail   \"", false, false},
        {"a\r\nb\tc", "\"abc\"", "\"a\r\nb\tc\"", false, true},
        {"a|b, c", "\"a|b, c\"", "\"a|b, c\"", false, false},
        {"say \"hi\" now", "\"say \"hi\" now\"", "\"say \"hi\" now\"", false, true},
        {"x\"|y", "\"x\"|y\"", "\"x\"|y\"", true, true},
        {"x\"\r\n|y", "\"x\"|y\"", "\"x\"\r\n|y\"", true, true},
        {"end\"", "\"end\"\"", "\"end\"\"", false, true},
        {"\"start", "\"\"start\"", "\"\"start\"", false, true},
    };
    const QString f = path("items.txt");
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        // Written as they stand: quotes once.
        EXPECT_EQ(written({text, 1.5}, HandoverLayout::Bar, f), ToCp932(QString::fromUtf8(c.bar) + "|1.5\r\n"))
            << c.text;
        EXPECT_EQ(written({text, 1.5}, HandoverLayout::Comma, f), ToCp932(QString::fromUtf8(c.comma) + ",1.5\r\n"))
            << c.text;
        for (const HandoverLayout layout : {HandoverLayout::Bar, HandoverLayout::Comma}) {
            UncarriedTexts named;
            CheckHandoverItems({text, 1.5}, layout, QStringLiteral("A1"), [](int i) { return QString::number(i); },
                               named);
            EXPECT_EQ(named.size(), (layout == HandoverLayout::Bar ? c.barNamed : c.commaNamed) ? 1 : 0) << c.text;
        }
    }
    // What the 2027 layout carries comes back whole: a "|" inside, quotes inside, at the start and at the end.
    written({U("a|b"), U("say \"hi\" now"), U("\"start"), U("end\""), 0.0}, HandoverLayout::Bar, f);
    ClsTextFile in;
    ASSERT_TRUE(in.ReadOpenText(f));
    QStringList items;
    ASSERT_TRUE(ReadHandoverLine(in, QStringLiteral("|"), items));
    EXPECT_EQ(items, (QStringList{U("a|b"), U("say \"hi\" now"), U("\"start"), U("end\""), QStringLiteral("0")}));
    EXPECT_FALSE(ReadHandoverLine(in, QStringLiteral("|"), items));
}

// Texts with quotes at the start, inside, before either separator and at the end, commas, bars, CR and LF,
// through each layout's writer and its readers: each arrives as the layout writes it, or the create run names
// its lot and item in one message and writes nothing.
TEST_F(RegisterHandoverTest, QuotedTextsReadBackOrAreNamedBeforeWriting) {
    const struct {
        const char *text;
        const char *arrives2027; // nullptr: named
        bool oldNamed;
    } cases[] = {
        {"\"始め", "\"始め", true},       {"中\"間", "中\"間", true},       {"末\"", "末\"", true},
        {"前\"|後", nullptr, true},       {"前\",後", "前\",後", true},     {"a,b|c", "a,b|c", false},
        {"改\r\n行", "改行", true},       {"CR\r末", "CR末", true},        {"LF\n末", "LF末", true},
        {"\"", "\"", true},               {"\"\"", "\"\"", true},
        // The markers other readers put back as the characters they stand for.
        {"x()@@@@@()y", "x()@@@@@()y", false}, {"x??@@@@@??y", "x??@@@@@??y", false},
        {"x$$@@@@@$$y", "x$$@@@@@$$y", false}, {"x##@@@@@##y", "x##@@@@@##y", false},
        {"x!!@@@@@!!y", "x!!@@@@@!!y", false},
    };
    long fileNo = 2;
    for (const auto &k : cases) {
        const QString text = QString::fromUtf8(k.text);
        for (const bool zip : {true, false}) {
            SCOPED_TRACE(std::string(k.text) + (zip ? " 2027" : " old"));
            openWorkFile(1);
            QFile::remove(registerDb());
            putLot(a, false, {{7, text}, {20, text}});
            QFile::remove(path("fd/007_h.zip"));
            QFile::remove(path("fd/007_h.txt"));
            const bool named = zip ? k.arrives2027 == nullptr : k.oldNamed;
            MsgBoxResponder boxes;
            if (named)
                boxes.answer(vbOK, U("書き出しませんでした"));
            if (zip) {
                ctx.oldScreen = false;
                create2027({a});
            } else {
                ctx.oldScreen = true;
                ctx.oldTag = QStringLiteral("H27");
                tickCreate({a});
                SI_02h_copy_txt(ctx, 7, U("東町"));
            }
            if (named) {
                ASSERT_EQ(boxes.calls().size(), 1u);
                const QString said = boxes.calls()[0].prompt;
                // The free text loses its CR LF pairs before the rules, so the old layout may carry it.
                QString memo = text;
                memo.remove(QStringLiteral("\r\n"));
                const bool memoNamed = zip || memo.contains(u'"') || memo.contains(u'\r') || memo.contains(u'\n');
                EXPECT_TRUE(said.contains(U("007_h.txt")) && said.contains(U("A1")) && said.contains(U("略称")))
                    << said.toStdString();
                EXPECT_EQ(said.contains(U("近隣地域")), memoNamed) << said.toStdString();
                EXPECT_FALSE(QFile::exists(path("fd/007_h.zip")));
                EXPECT_FALSE(QFile::exists(path("fd/007_h.txt")));
                continue;
            }
            EXPECT_TRUE(boxes.calls().empty());
            openWorkFile(fileNo++);
            tickRestore({true});
            if (zip) {
                restore(true);
            } else {
                double no = 7;
                QString name = U("東町");
                SI_02h_rest_txt(ctx, no, name);
            }
            const QString arrives = zip ? QString::fromUtf8(k.arrives2027) : text;
            EXPECT_EQ(stored(a, U("略称")).toString(), arrives);
            EXPECT_EQ(stored(a, U("近隣地域")).toString(), arrives);
            EXPECT_EQ(stored(a, U("緯度")).toDouble(), 0.0); // the items behind stay in place
        }
    }
}

// Every text through the 2027 writer and back: a character CP932 cannot hold is named and nothing is written;
// line breaks and tabs are dropped as the layout says, and the lot and item are named for the completion; 髙
// travels in its IBM code.
TEST_F(RegisterHandoverTest, TextsThroughThe2027SetReadBackOrAreNamed) {
    long fileNo = 2;
    for (const Cp932WriterCase &k : kCp932WriterCases) {
        SCOPED_TRACE(k.text);
        const QString text = U(k.text);
        openWorkFile(1);
        QFile::remove(registerDb());
        putLot(a, false, {{7, text}, {20, text}}); // 略称, and the free text 近隣地域
        QFile::remove(path("fd/007_h.zip"));
        ctx.oldScreen = false;
        ctx.notices.clear();
        MsgBoxResponder boxes;
        if (k.barRemovesBreaks == Cp932Outcome::Named) {
            boxes.answer(vbOK, U("書き出しませんでした"));
            create2027({a});
            ASSERT_EQ(boxes.calls().size(), 1u);
            const QString said = boxes.calls()[0].prompt;
            EXPECT_TRUE(said.contains(U("略称：Shift-JIS")) && said.contains(U("近隣地域：Shift-JIS")))
                << said.toStdString();
            EXPECT_FALSE(QFile::exists(path("fd/007_h.zip")));
            continue;
        }
        create2027({a});
        EXPECT_TRUE(boxes.calls().empty());
        if (text.contains(U("髙")))
            EXPECT_TRUE(stagedText().contains(kTakaCp932));
        const bool removed = k.barRemovesBreaks == Cp932Outcome::WithoutBreaks;
        const QString notices = ctx.notices.join(U("\n"));
        EXPECT_EQ(notices.contains(U("略称")), removed) << notices.toStdString();
        EXPECT_EQ(notices.contains(U("近隣地域")), removed) << notices.toStdString();
        openWorkFile(fileNo++);
        tickRestore({true});
        restore(true);
        EXPECT_EQ(stored(a, U("略称")).toString(), removed ? WithoutBreaks(text) : text);
        EXPECT_EQ(stored(a, U("近隣地域")).toString(), removed ? WithoutBreaks(text) : text);
    }
}

// A 2027 file as the earlier versions wrote it (a quote before "|" already turned into ”) reads as it did, and
// a text ending in a quote no longer swallows the rest of its line.
TEST_F(RegisterHandoverTest, FilesOfEarlierVersionsReadAsTheyDid) {
    putLot(a, true, {{7, U("x”|y")}, {18, U("所有者\"")}});
    create2027({a});
    const QByteArray first = stagedText();
    EXPECT_TRUE(first.contains(ToCp932(U("|\"x”|y\"|")))) << first.constData();
    EXPECT_TRUE(first.contains(ToCp932(U("|\"所有者\"\"|"))));
    openWorkFile(2);
    tickRestore({true});
    MsgBoxResponder none;
    restore(true);
    EXPECT_TRUE(none.calls().empty());
    EXPECT_EQ(stored(a, U("略称")).toString(), U("x”|y"));
    EXPECT_EQ(stored(a, U("所有者名")).toString(), U("所有者\""));
    EXPECT_EQ(stored(a, U("地積")).toDouble(), 19.25);
    EXPECT_EQ(stored(a, U("確定フラグ")).toInt(), 1);
}

TEST_F(RegisterHandoverTest, LotLineRulesAndFileName) {
    // A lot of the key alone: empty texts, nulls as 0; memo and ordinary texts lose CR LF in their own order.
    putLot(a, false, {{7, U("略 \r\n")}, {20, U("近隣 \r\n")}});
    putLot(b, true);
    writeFile("fd/007_h.zip", "an older set");
    create2027({a, b, LotKey{7, U("東町"), QStringLiteral("Z"), 0, 0}});
    const QByteArray text = stagedText();
    const QList<QByteArray> lines = text.split('\n');
    ASSERT_EQ(lines.size(), 4); // header, two lots (the third is not in the register), the end
    EXPECT_EQ(lines[0], QByteArray("\"SI2027\"|3\r"));
    const QStringList items = FromCp932(lines[1]).chopped(1).split(u'|');
    ASSERT_EQ(items.size(), 163);
    EXPECT_EQ(items.mid(0, 8).join(u'|'), U("7|\"東町\"|0|\"A\"|1|0|\"略 \"|0"));
    EXPECT_EQ(items[19], U("\"近隣\""));
    EXPECT_EQ(items[35], U("\"\"")); // a long text of サブテーブル
    EXPECT_EQ(items.mid(139, 6).join(u'|'), U("7|\"東町\"|0|\"A\"|1|0"));
    EXPECT_EQ(items.mid(160).join(u'|'), U("0|0|0"));
    // The set is the one archive, under the archive password only.
    QStringList names;
    ASSERT_TRUE(ListZipEntries(path("fd/007_h.zip"), names).ok());
    EXPECT_EQ(names, QStringList{QStringLiteral("007_h.txt")});
    QByteArray data;
    EXPECT_EQ(ReadZipEntry(path("fd/007_h.zip"), QStringLiteral("007_h.txt"), QStringLiteral("other"), data).kind,
              ZipErrorKind::WrongPassword);
    ASSERT_TRUE(ReadZipEntry(path("fd/007_h.zip"), QStringLiteral("007_h.txt"), DbPassword2(), data).ok());
    EXPECT_EQ(data, text);
}

TEST_F(RegisterHandoverTest, PackingStopsWithoutNameDestinationOrFolder) {
    const struct {
        const char *staging, *dest, *base, *message;
    } cases[] = {
        {"ZIP", "fd", "", "バックアップ名が指定されていません！"},
        {"ZIP", " ", "007_h", "『参照』ﾎﾞﾀﾝを押してﾊﾞｯｸｱｯﾌﾟ先を指定してください。"},
        {"nowhere", "fd", "007_h", "ﾊﾞｯｸｱｯﾌﾟ対象ﾌｧｲﾙが存在しません。"},
    };
    ASSERT_TRUE(PrepareStagingFolder(ctx));
    writeFile("ZIP/007_h.txt", "\"SI2027\"|0\r\n");
    for (const auto &c : cases) {
        MsgBoxResponder box;
        box.answer(vbOK, U(c.message));
        PackHandOverSet(ctx, path(U(c.staging)), U(c.dest) == u" " ? U(c.dest) : path(U(c.dest)), U(c.base), 1);
        EXPECT_TRUE(box.allAnswered()) << c.message;
    }
    EXPECT_FALSE(QFile::exists(path("fd/007_h.zip")));
    PackHandOverSet(ctx, path("ZIP"), path("fd"), QStringLiteral("007_h"), 0);
    QByteArray data;
    ASSERT_TRUE(ReadZipEntry(path("fd/007_h.zip"), QStringLiteral("007_h.txt"), DbPassword2(), data).ok());
}

TEST_F(RegisterHandoverTest, FailingLotIsNotHalfWritten) {
    putLot(a, true);
    putLot(b, true);
    create2027({a, b});
    // A long text of サブテーブル (街路その他) beyond its field: 主テーブル's row was already updated when it fails.
    QByteArray text = stagedText();
    text.replace(ToCp932(U("\"項目36\"")), "\"" + QByteArray(300, 'x') + "\"");
    ASSERT_TRUE(
        WriteZipArchive(path("fd/007_h.zip"), {{QStringLiteral("007_h.txt"), QString(), text}}, DbPassword2()).ok());
    openWorkFile(2);
    putLot(a, false, {{7, U("古い")}});
    tickRestore({true, true});
    MsgBoxResponder box;
    box.answer(vbOK, U("継続しますか？")).answer(vbCancel, U("継続しますか？"));
    restore(true);
    EXPECT_TRUE(box.allAnswered());
    ASSERT_EQ(box.calls().size(), 2u);
    EXPECT_EQ(box.calls()[0].title, U("オープンエラー"));
    EXPECT_TRUE(box.calls()[0].prompt.startsWith(U("エラー番号")));
    EXPECT_EQ(stored(a, U("略称")).toString(), U("古い"));
    EXPECT_EQ(stored(a, U("街路その他"), U("サブテーブル")).toString(), QString());
    EXPECT_EQ(stored(b, U("略称")).toString(), QStringLiteral("<no row>")); // the run ended there
}

TEST_F(RegisterHandoverTest, NothingTickedWritesNothing) {
    putLot(a, true);
    createList.SetMaxRows(1);
    createList.SetText(3, 1, QStringLiteral("A"));
    MsgBoxResponder box;
    box.answer(vbOK, U("複写したい標準宅地を選択して下さい！"));
    SI_02h_copy(ctx, 7, U("東町"));
    EXPECT_FALSE(QFile::exists(path("fd/007_h.zip")));
}

TEST_F(RegisterHandoverTest, ZipRoundTripThroughAnEmptyWorkFile) {
    putLot(a, true, {{7, U("x\"y\"")}, {16, U("所在 | 地番")}, {36, U("街路\r\nその他")}, {161, 35.5}});
    putLot(b, false);
    putLot(c, true, {{17, U("   ")}});
    create2027({a, b, c});
    const QByteArray first = stagedText();
    ASSERT_FALSE(first.isEmpty());

    openWorkFile(2);
    tickRestore({true, true, true});
    restore(true);
    EXPECT_EQ(lotCount(), 3);
    EXPECT_EQ(stored(a, U("所在地番")).toString(), U("所在 | 地番"));
    EXPECT_EQ(stored(a, U("略称")).toString(), U("x\"y\""));
    EXPECT_EQ(stored(a, U("街路その他"), U("サブテーブル")).toString(), U("街路その他"));
    EXPECT_EQ(stored(a, U("緯度")).toDouble(), 35.5);
    EXPECT_EQ(stored(c, U("住居表示")).toString(), QString());
    // A field the file does not carry takes the default in a new row.
    EXPECT_EQ(stored(a, U("農地区分")).toString(), QString());

    create2027({a, b, c});
    EXPECT_EQ(stagedText(), first);
}

TEST_F(RegisterHandoverTest, OldLayoutRoundTrips) {
    putLot(a, true, {{7, U("a, b")}, {20, U("近隣\r\n地域")}, {14, U("鑑定士,")}});
    putLot(b, false, {{161, 1.5}});
    tickCreate({a, b});
    ctx.zipCreate = false;
    SI_02h_copy_txt(ctx, 7, U("東町"));
    const QByteArray first = fileBytes(path("fd/007_h.txt"));
    ASSERT_TRUE(first.startsWith("\"H27\",2\r\n"));
    EXPECT_EQ(fileBytes(LotFilePath(QStringLiteral("007_h.txt"))), first); // the work-folder copy stays

    struct Reader {
        const char *name;
        bool oldScreen;
    } readers[] = {{"2027 screen, TXT", false}, {"old screen", true}};
    long fileNo = 2;
    for (const Reader &reader : readers) {
        SCOPED_TRACE(reader.name);
        openWorkFile(fileNo++);
        ctx.oldScreen = reader.oldScreen;
        tickRestore({true, true});
        double no = 7;
        QString name = U("東町");
        if (reader.oldScreen)
            SI_02h_rest_txt(ctx, no, name);
        else
            restore(false);
        EXPECT_EQ(stored(a, U("略称")).toString(), U("a, b"));
        EXPECT_EQ(stored(a, U("担当鑑定士")).toString(), U("鑑定士,"));
        EXPECT_EQ(stored(a, U("近隣地域")).toString(), U("近隣地域"));
        EXPECT_EQ(stored(b, U("緯度")).toDouble(), 1.5);
        QFile::remove(path("fd/007_h.txt"));
        SI_02h_copy_txt(ctx, 7, U("東町"));
        EXPECT_EQ(fileBytes(path("fd/007_h.txt")), first);
    }
}

TEST_F(RegisterHandoverTest, H24Carries160ItemsAndKeepsThePosition) {
    putLot(a, true);
    tickCreate({a});
    ctx.oldScreen = true;
    ctx.oldTag = QStringLiteral("H24");
    SI_02h_copy_txt(ctx, 7, U("東町"));
    const QByteArray text = fileBytes(path("fd/007_h.txt"));
    const QList<QByteArray> lines = text.split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QByteArray("\"H24\",1\r"));
    EXPECT_EQ(FromCp932(lines[1]).chopped(1).split(u',').size(), 160);

    // Into a work file where the lot exists with its position: 緯度 stays, the carried items are replaced.
    openWorkFile(2);
    putLot(a, false, {{161, 36.25}, {16, U("古い所在")}});
    tickRestore({true});
    ctx.oldTag = QStringLiteral("H27");
    double no = 7;
    QString name = U("東町");
    SI_02h_rest_txt(ctx, no, name);
    EXPECT_EQ(ctx.oldTag, QStringLiteral("H24"));
    EXPECT_EQ(stored(a, U("緯度")).toDouble(), 36.25);
    EXPECT_EQ(stored(a, U("所在地番")).toString(), U("項目16"));
    SI_02h_copy_txt(ctx, 7, U("東町"));
    EXPECT_EQ(fileBytes(path("fd/007_h.txt")), text);

    // The 2027 screen's text option reads the same file with 160 items too.
    openWorkFile(3);
    ctx.oldScreen = false;
    restore(false);
    EXPECT_EQ(stored(a, U("所在地番")).toString(), U("項目16"));
    EXPECT_TRUE(stored(a, U("緯度")).isNull());
}

TEST_F(RegisterHandoverTest, VersionTagOfAFile) {
    EXPECT_EQ(Ger_FileVer(ctx, path("fd/none_h.txt")), QString());
    writeFile("fd/tag.txt", "\"SI2030\"|1\r\n");
    EXPECT_EQ(Ger_FileVer(ctx, path("fd/tag.txt")), QStringLiteral("SI2030"));
    writeFile("fd/old.txt", "\"H24\",1\r\n");
    ctx.zipRestore = false;
    EXPECT_EQ(Ger_FileVer(ctx, path("fd/old.txt")), QStringLiteral("H24"));
}

TEST_F(RegisterHandoverTest, LaterTagReadsTheFullLine) {
    putLot(a, true);
    create2027({a});
    QByteArray text = stagedText();
    text.replace("\"SI2027\"", "\"SI2030\"");
    ASSERT_TRUE(
        WriteZipArchive(path("fd/007_h.zip"), {{QStringLiteral("007_h.txt"), QString(), text}}, DbPassword2()).ok());
    openWorkFile(2);
    tickRestore({true});
    restore(true);
    EXPECT_EQ(stored(a, U("経度")).toDouble(), 162.25);
    EXPECT_EQ(stored(a, U("確定フラグ")).toInt(), 1);
}

TEST_F(RegisterHandoverTest, FourDigitMunicipalityNamesItsFiles) {
    ctx.shikuNo = 1234;
    const LotKey k{1234, U("東町"), QStringLiteral("A"), 0, 0};
    {
        Database made;
        CreateDb_H(1, LotFilePath(RegisterDbFileName(1234)), made, RegisterDbFileName(1234), false);
    }
    InsertRow(RegisterDbFileName(1234), "主テーブル", {}, &k);
    tickCreate({k});
    SI_02h_copy_txt(ctx, 1234, U("東町"));
    EXPECT_TRUE(fileBytes(path("fd/1234_h.txt")).startsWith("\"H27\",1\r\n1234,"));
    ASSERT_TRUE(PrepareStagingFolder(ctx));
    SI_02h_copy(ctx, 1234, U("東町"));
    EXPECT_TRUE(QFile::exists(path("fd/1234_h.zip")));
}

TEST_F(RegisterHandoverTest, RowsPairWithLinesAndTheOverwriteBoxDecides) {
    putLot(a, true);
    putLot(b, true);
    putLot(c, true);
    create2027({a, b, c});

    // Only the third row: the first two lines are read and passed over.
    openWorkFile(2);
    tickRestore({false, false, true});
    restore(true);
    EXPECT_EQ(lotCount(), 1);
    EXPECT_EQ(stored(c, U("略称")).toString(), U("項目7"));

    // Batch mode: すべて上書き once overwrites every later existing lot without a question.
    putLot(a, false, {{7, U("古い")}});
    putLot(b, false, {{7, U("古い")}});
    workFile().gvBatchMode = 1;
    appContext().giMsg1Answer = 0;
    answers = {2};
    tickRestore({true, true, true});
    restore(true);
    EXPECT_EQ(asked, QStringList{U("A1－は既に存在しています。上書きしても良いですか？")});
    EXPECT_EQ(stored(a, U("略称")).toString(), U("項目7"));
    EXPECT_EQ(stored(b, U("略称")).toString(), U("項目7"));

    // 中止 skips every later existing lot while new lots are still added.
    openWorkFile(3);
    putLot(a, false, {{7, U("古い")}});
    putLot(c, false, {{7, U("古い")}});
    appContext().giMsg1Answer = 0;
    answers = {3};
    asked.clear();
    restore(true);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(stored(a, U("略称")).toString(), U("古い"));
    EXPECT_EQ(stored(b, U("略称")).toString(), U("項目7"));
    EXPECT_EQ(stored(c, U("略称")).toString(), U("古い"));
    EXPECT_EQ(appContext().giMsg1Answer, 3);

    // Outside batch mode an existing lot is overwritten without a question.
    workFile().gvBatchMode = 0;
    asked.clear();
    restore(true);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(stored(a, U("略称")).toString(), U("項目7"));
}

TEST_F(RegisterHandoverTest, ReaderStopsBeforeStoringAnything) {
    putLot(a, true);
    create2027({a});
    openWorkFile(2);
    {
        tickRestore({false});
        MsgBoxResponder box;
        box.answer(vbOK, U("取り込みたい宅地にチェックして下さい！"));
        restore(true);
    }
    {
        tickRestore({true});
        ctx.shikuNo = 0;
        MsgBoxResponder box;
        box.answer(vbOK, U("市区町村を選択して下さい！"));
        double no = 7;
        QString name = U("東町");
        SI_02h_rest(ctx, no, name);
    }
    EXPECT_FALSE(QFile::exists(registerDb()));
}

TEST_F(RegisterHandoverTest, WrongArchivePasswordStoresNothing) {
    writeFile("src.txt", "\"SI2027\"|1\r\n");
    ASSERT_TRUE(WriteZipArchive(path("fd/007_h.zip"), {{QStringLiteral("007_h.txt"), path("src.txt"), {}}},
                                QStringLiteral("not-the-password"))
                    .ok());
    tickRestore({true});
    // Named once, with no further box about the text that was not unpacked.
    MsgBoxResponder box;
    box.answer(vbOK, U("007_h.zip]は読み込めません。\r\n書庫のパスワードが違"));
    const test::BoxLimit once(1);
    restore(true);
    EXPECT_TRUE(box.allAnswered());
    EXPECT_EQ(box.calls().size(), 1u);
    EXPECT_FALSE(QFile::exists(registerDb()));
}

TEST_F(RegisterHandoverTest, SplitLineOfAForeignFileIsRefused) {
    // An old-layout file whose text held `",`: its line has one item too many.
    putLot(a, true);
    putLot(b, true);
    tickCreate({a, b});
    SI_02h_copy_txt(ctx, 7, U("東町"));
    QByteArray text = fileBytes(path("fd/007_h.txt"));
    text.replace(ToCp932(U("\"項目7\"")), ToCp932(U("\"項\",目7\"")));
    writeFile("fd/007_h.txt", text);
    openWorkFile(2);
    tickRestore({true, true});
    MsgBoxResponder box;
    box.answer(vbOK, U("A1－"));
    restore(false);
    EXPECT_TRUE(box.allAnswered());
    EXPECT_FALSE(QFile::exists(registerDb()));
}

// The three layouts of the register file, written from the open work file and read into it.
struct RegisterLayoutCase {
    const char *name;
    bool zip;        // the 2027 set (else the old screen's text)
    const char *tag; // the old screen's option
};
const RegisterLayoutCase kRegisterLayouts[] = {{"2027", true, "SI2027"}, {"H27", false, "H27"}, {"H24", false, "H24"}};

class RegisterGoldenTest : public RegisterHandoverTest {
protected:
    // The register text of the set written from the open work file (unpacked from the delivered archive).
    QByteArray writeSet(const RegisterLayoutCase &c, const std::vector<LotKey> &keys) {
        if (c.zip) {
            ctx.oldScreen = false;
            create2027(keys);
            QByteArray data;
            EXPECT_TRUE(ReadZipEntry(path("fd/007_h.zip"), QStringLiteral("007_h.txt"), DbPassword2(), data).ok());
            EXPECT_EQ(data, stagedText());
            return data;
        }
        ctx.oldScreen = true;
        ctx.oldTag = QString::fromLatin1(c.tag);
        tickCreate(keys);
        QFile::remove(path("fd/007_h.txt"));
        SI_02h_copy_txt(ctx, ctx.shikuNo, ctx.shiku);
        return fileBytes(path("fd/007_h.txt"));
    }
    void readSet(const RegisterLayoutCase &c, const std::vector<bool> &ticks) {
        tickRestore(ticks);
        if (c.zip) {
            ctx.oldScreen = false;
            restore(true);
            return;
        }
        ctx.oldScreen = true;
        double no = ctx.shikuNo;
        QString name = ctx.shiku;
        SI_02h_rest_txt(ctx, no, name);
    }
    // Replaces the n-th line (from 0) of a written text.
    static QByteArray withLine(const QByteArray &text, int n, const std::function<QString(QString)> &edit) {
        QList<QByteArray> lines = text.split('\n');
        lines[n] = ToCp932(edit(FromCp932(lines[n].chopped(1)))) + '\r';
        return lines.join('\n');
    }
    void putSet(const RegisterLayoutCase &c, const QByteArray &text) {
        if (c.zip)
            ASSERT_TRUE(
                WriteZipArchive(path("fd/007_h.zip"), {{QStringLiteral("007_h.txt"), QString(), text}}, DbPassword2())
                    .ok());
        else
            writeFile("fd/007_h.txt", text);
    }

    const QString longText = QString(255, QChar(u'漢')); // the most a text field holds: 510 bytes in the file
};

TEST_F(RegisterGoldenTest, WriteReadWriteGivesTheSameTextInEveryLayout) {
    putLot(a, true,
           {{7, U("  両端に空白  ")},
            {16, U("髙橋①ｱｲｳ㈱－～")},
            {18, longText},
            {17, U("一丁目二番")},
            {36, U("街路\r\nその他続き")},
            {54, U("say |hi|x,y")},
            {14, U("鑑定士, 甲")},
            {161, 35.123456},
            {162, 139.5}});
    putLot(b, false);
    putLot(c, true, {{10, U("   ")}, {19, 1234567.891}});
    long fileNo = 2;
    for (const RegisterLayoutCase &l : kRegisterLayouts) {
        SCOPED_TRACE(l.name);
        openWorkFile(1);
        const QByteArray first = writeSet(l, {a, b, c});
        const QString text = FromCp932(first);
        const int items = RegisterItemCount(QString::fromLatin1(l.tag));
        const QString sep = l.zip ? QStringLiteral("|") : QStringLiteral(",");
        ASSERT_TRUE(text.startsWith(U("\"") + QString::fromLatin1(l.tag) + U("\"") + sep + U("3\r\n")));
        EXPECT_EQ(first.count('\n'), 4); // every line breaks only at its end
        EXPECT_TRUE(first.contains(ToCp932(U("\"") + longText + U("\""))));
        EXPECT_TRUE(text.contains(U("\"一丁目二番\"")));
        EXPECT_TRUE(text.contains(U("\"街路その他続き\"")));
        EXPECT_TRUE(text.contains(U("\"say |hi|x,y\"")));
        EXPECT_TRUE(text.contains(l.zip ? U("\"  両端に空白\"") : U("\"  両端に空白  \"")));

        openWorkFile(fileNo++);
        readSet(l, {true, true, true});
        ASSERT_EQ(lotCount(), 3);
        EXPECT_EQ(stored(a, U("略称")).toString(), U("  両端に空白"));
        EXPECT_EQ(stored(a, U("所在地番")).toString(), U("髙橋①ｱｲｳ㈱－～"));
        EXPECT_EQ(stored(a, U("所有者名")).toString(), longText);
        EXPECT_EQ(stored(a, U("住居表示")).toString(), U("一丁目二番"));
        EXPECT_EQ(stored(a, U("街路その他"), U("サブテーブル")).toString(), U("街路その他続き"));
        EXPECT_EQ(stored(a, U("交通その他"), U("サブテーブル")).toString(), U("say |hi|x,y"));
        EXPECT_EQ(stored(a, U("担当鑑定士")).toString(), U("鑑定士, 甲"));
        EXPECT_EQ(stored(c, U("用途区分")).toString(), QString());
        EXPECT_EQ(stored(c, U("地積")).toDouble(), 1234567.891);
        if (items == kRegisterItemsFull)
            EXPECT_EQ(stored(a, U("緯度")).toDouble(), 35.123456);
        else
            EXPECT_TRUE(stored(a, U("緯度")).isNull()); // a new row keeps the default

        // The second file is the first; the old layout's reader cut the trailing blanks it carried.
        QByteArray expected = first;
        if (!l.zip) {
            expected.replace(ToCp932(U("\"  両端に空白  \"")), ToCp932(U("\"  両端に空白\"")));
            expected.replace("\"   \"", "\"\"");
        }
        EXPECT_EQ(writeSet(l, {a, b, c}), expected);
    }
}

TEST_F(RegisterGoldenTest, FileOfAnotherTagOrLayoutStoresNothing) {
    putLot(a, true);
    const QByteArray bar = (create2027({a}), stagedText());
    tickCreate({a});
    SI_02h_copy_txt(ctx, ctx.shikuNo, ctx.shiku);
    const QByteArray comma = fileBytes(path("fd/007_h.txt"));
    QByteArray earlier = bar;
    earlier.replace("\"SI2027\"", "\"SI2026\"");
    const struct {
        const char *name;
        bool zip;
        QByteArray text;
        const char *message;
    } cases[] = {
        {"a tag before SI2027", true, earlier, "]は取り込めない形式です。"},
        {"an old-layout text in the archive", true, comma, "]は取り込めない形式です。"},
        {"a 2027 text read as plain text", false, bar, "項目数が正しくないため"},
    };
    long fileNo = 2;
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        putSet(RegisterLayoutCase{k.name, k.zip, ""}, k.text);
        openWorkFile(fileNo++);
        tickRestore({true});
        MsgBoxResponder box;
        box.answer(vbOK, U(k.message));
        restore(k.zip);
        EXPECT_TRUE(box.allAnswered());
        EXPECT_FALSE(QFile::exists(registerDb()));
    }
}

TEST_F(RegisterGoldenTest, ShortOrLongLineIsOneRefusedLot) {
    putLot(a, true);
    putLot(b, true);
    putLot(c, true);
    const RegisterLayoutCase &zip = kRegisterLayouts[0], &old = kRegisterLayouts[1];
    const struct {
        const char *name;
        const RegisterLayoutCase &layout;
        std::function<QString(QString)> edit;
    } cases[] = {
        {"2027, one item short", zip, [](QString l) { return l.left(l.lastIndexOf(u'|')); }},
        {"2027, one item more", zip, [](QString l) { return l + U("|0"); }},
        {"old screen, one item short", old, [](QString l) { return l.left(l.lastIndexOf(u',')); }},
        {"old screen, a quote that split a text", old,
         [](QString l) { return l.replace(U("\"項目7\""), U("\"項\",目7\"")); }},
    };
    long fileNo = 2;
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        openWorkFile(1);
        const QByteArray text = writeSet(k.layout, {a, b, c});
        putSet(k.layout, withLine(text, 2, k.edit));
        openWorkFile(fileNo++);
        MsgBoxResponder box;
        box.answer(vbOK, U("項目数が正しくないため、次の宅地は取り込みませんでした。\r\nB2－3"));
        readSet(k.layout, {true, true, true});
        EXPECT_TRUE(box.allAnswered());
        // The lots on either side arrive whole, the next one in its own fields.
        EXPECT_EQ(lotCount(), 2);
        EXPECT_EQ(stored(b, U("略称")).toString(), QStringLiteral("<no row>"));
        EXPECT_EQ(stored(c, U("略称")).toString(), U("項目7"));
        EXPECT_EQ(stored(c, U("所在地番")).toString(), U("項目16"));
        EXPECT_EQ(stored(c, U("経度")).toDouble(), 162.25);
    }
}

TEST_F(RegisterDrawingHandoverTest, DrawingsTravelInTheRegisterArchive) {
    create2027({a, b});
    QStringList names;
    ASSERT_TRUE(ListZipEntries(path("fd/007_h.zip"), names).ok());
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("007_h.txt"), QStringLiteral("Qv_Si_Pic_Bk.000"),
                                  QStringLiteral("Qv_Si_Pic_Bk.LST")}));
    const QList<QByteArray> list = fileBytes(path("TMP/GenkyoMap.txt")).split('\n');
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[0], QByteArray("\"SI2027\"|2\r"));
    EXPECT_EQ(
        FromCp932(list[2]),
        U("7|\"東町\"|\"B\"|2|3|\"項目10\"|19.25|\"項目16\"|\"項目17\"|\"項目18\"|\"\"|\"\"|\"\"|\"\"|0|0|\"\"\r"));

    openWorkFile(2);
    tickRestore({true, true});
    std::pair<int, int> meter;
    QString status;
    ctx.meter = [&](int value, int maximum) { meter = {value, maximum}; };
    ctx.status = [&](const QString &text) { status = text; };
    restore(true);
    EXPECT_EQ(meter, std::make_pair(2, 2));
    EXPECT_EQ(status, U("終了しました。"));
    EXPECT_EQ(drawingRows(), expectedRows);
    // The drawing work folder's earlier content waits in "restbak".
    EXPECT_TRUE(QFile::exists(path("restbak/GenkyoMap.txt")));
    EXPECT_EQ(fileBytes(LotFilePath(QStringLiteral("a1.jpg"))), QByteArray("picture one"));
    EXPECT_EQ(fileBytes(LotFilePath(QStringLiteral("a2.jpg"))), QByteArray("picture two"));
    EXPECT_EQ(lotCount(), 2);
}

TEST_F(RegisterDrawingHandoverTest, OldLayoutDrawingsLieBesideTheRegisterFile) {
    createOldSet();
    EXPECT_TRUE(QFile::exists(path("fd/007_h.txt")));
    EXPECT_TRUE(QFile::exists(path("fd/Qv_Si_Pic_Bk.000")));
    EXPECT_TRUE(fileBytes(path("fd/Qv_Si_Pic_Bk.LST")).endsWith("BackUpDiskCount = 1\r\n"));
    EXPECT_TRUE(fileBytes(path("TMP/GenkyoMap.txt")).startsWith(ToCp932(U("\"H18固定\",2\r\n"))));

    openWorkFile(2);
    tickRestore({true, true});
    double no = 7;
    QString name = U("東町");
    MsgBoxResponder box;
    box.answer(vbOK, U("1枚目のディスクをセットして"));
    SI_02h_rest_txt(ctx, no, name);
    EXPECT_TRUE(box.allAnswered());
    EXPECT_EQ(drawingRows(), expectedRows);
    EXPECT_EQ(fileBytes(LotFilePath(QStringLiteral("a2.jpg"))), QByteArray("picture two"));

    // The 2027 screen's text option reads the same set, only the ticked row.
    openWorkFile(3);
    ctx.oldScreen = false;
    tickRestore({false, true});
    restore(false);
    EXPECT_EQ(drawingRows(), QStringList{expectedRows[1]});

    // The list is read for every row of the restore list, whatever count its first line gives.
    QByteArray list = fileBytes(path("TMP/GenkyoMap.txt"));
    const QByteArray head = ToCp932(U("\"H18固定\",2\r\n"));
    ASSERT_TRUE(list.startsWith(head));
    writeFile(QStringLiteral("TMP/GenkyoMap.txt"), list.replace(0, head.size(), ToCp932(U("\"H18固定\",1\r\n"))));
    PackPictureArchive(ctx, path("TMP"), path("fd"));
    openWorkFile(4);
    ctx.oldScreen = true;
    tickRestore({true, true});
    MsgBoxResponder again;
    again.answer(vbOK, U("1枚目のディスクをセットして"));
    SI_02h_rest_txt(ctx, no, name);
    EXPECT_TRUE(again.allAnswered());
    EXPECT_EQ(drawingRows(), expectedRows);
}

TEST_F(RegisterDrawingHandoverTest, SetWithoutDrawingsStoresTheRegisterAlone) {
    ctx.kinds[4] = false;
    create2027({a, b});
    openWorkFile(2);
    // A list an earlier run left in the drawing work folder is not taken for the set's.
    writeFile(QStringLiteral("TMP/GenkyoMap.txt"), "\"SI2027\"|1\r\n7|\"x\"|\"A\"|1|0\r\n");
    ctx.kinds[4] = true;
    tickRestore({true, true});
    MsgBoxResponder box;
    box.answer(vbOK, U("には現況図のバックアップファイルは存在しないか、１枚目のディスクではありません！"))
        .answer(vbOK, U("現況図のデータは存在しませんでした。"));
    restore(true);
    EXPECT_TRUE(box.allAnswered());
    EXPECT_EQ(lotCount(), 2);
    EXPECT_FALSE(QFile::exists(LotFilePath(QStringLiteral("GenkyoMap.MDB"))));
}

TEST_F(RegisterDrawingHandoverTest, CancelledDiscQuestionOnTheOldScreenStoresNoDrawing) {
    tickCreate({a, b});
    ctx.oldScreen = true;
    {
        MsgBoxResponder box;
        box.answer(vbOK, U("件のデータを複写しました。"));
        SI_02h_copy_txt(ctx, 7, U("東町"));
    }
    openWorkFile(2);
    tickRestore({true, true});
    double no = 7;
    QString name = U("東町");
    MsgBoxResponder box;
    box.answer(vbCancel, U("1枚目のディスクをセットして")).answer(vbOK, U("現況図のデータは存在しませんでした。"));
    SI_02h_rest_txt(ctx, no, name);
    EXPECT_TRUE(box.allAnswered());
    EXPECT_EQ(lotCount(), 2);
    EXPECT_FALSE(QFile::exists(path("TMP/GenkyoMap.txt")));
    EXPECT_TRUE(QFile::exists(path("restbak/GenkyoMap.txt"))); // the drawing work folder's earlier content
    EXPECT_FALSE(QFile::exists(LotFilePath(QStringLiteral("GenkyoMap.MDB"))));
}

TEST_F(RegisterDrawingHandoverTest, VolumesOfTheSetAreRestoredWithoutAskingForDiscs) {
    // Pictures that do not pack small, and a drive whose room cuts the drawing backup into volumes.
    QByteArray noise(60000, '\0');
    quint32 x = 12345;
    for (char &ch : noise) {
        x = x * 1103515245u + 12345u;
        ch = char(x >> 24);
    }
    writeFile(QStringLiteral("data/0001/a1.jpg"), noise);
    struct DiskFree {
        DrawingDiskFree previous = SetDrawingDiskFreeForTests([](const QString &) { return 33000.0; });
        ~DiskFree() { SetDrawingDiskFreeForTests(previous); }
    };
    {
        DiskFree small;
        MsgBoxResponder box;
        box.answer(vbOK, U("2枚目")).answer(vbOK, U("3枚目"));
        create2027({a, b});
        EXPECT_TRUE(box.allAnswered());
    }
    QStringList names;
    ASSERT_TRUE(ListZipEntries(path("fd/007_h.zip"), names).ok());
    EXPECT_TRUE(names.contains(QStringLiteral("Qv_Si_Pic_Bk.002")));

    openWorkFile(2);
    tickRestore({true, true});
    MsgBoxResponder none;
    restore(true);
    EXPECT_TRUE(none.calls().empty());
    EXPECT_EQ(fileBytes(LotFilePath(QStringLiteral("a1.jpg"))), noise);
    EXPECT_EQ(drawingRows(), expectedRows);
}

TEST_F(RegisterDrawingHandoverTest, QuoteAndLineBreakOfADrawingText) {
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(QStringLiteral("GenkyoMap.MDB"))));
        db.Execute(U("UPDATE T_HYOTAKU SET F_SYOZAI = '東町\"1\",\r\n番'"));
        DB_Close(db);
    }
    const struct {
        const char *name;
        bool oldLayout;
        const char *arrives;
    } cases[] = {
        // The old list doubles a quote inside a text and keeps the line break between its quotes.
        {"old layout", true, "東町\"1\",\r\n番"},
        // The 2027 list drops the line break; a quote not directly before "|" stays.
        {"2027", false, "東町\"1\",番"},
    };
    long fileNo = 2;
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        openWorkFile(1);
        ctx.oldScreen = k.oldLayout;
        if (k.oldLayout) {
            tickCreate({a, b});
            MsgBoxResponder box;
            box.answer(vbOK, U("2件のデータを複写しました。"));
            SI_02h_copy_txt(ctx, 7, U("東町"));
        } else {
            create2027({a, b});
        }
        openWorkFile(fileNo++);
        tickRestore({true, true});
        MsgBoxResponder box;
        if (k.oldLayout) {
            box.answer(vbOK, U("1枚目のディスクをセットして"));
            double no = 7;
            QString name = U("東町");
            SI_02h_rest_txt(ctx, no, name);
        } else {
            restore(true);
        }
        EXPECT_TRUE(box.allAnswered());
        QStringList rows = drawingRows();
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0].section(u'|', 3, 3), U(k.arrives));
        EXPECT_EQ(rows[1], expectedRows[1]);
    }
}

// A drawing list the old screen cannot open (a folder in its place) is a failing step under the retry prompt: OK
// reads it again, Cancel ends the reading with nothing stored.
TEST_F(RegisterDrawingHandoverTest, OldScreenAsksAgainForADrawingListItCannotOpen) {
    createOldSet();
    const QString list = path("TMP/GenkyoMap.txt");
    QString status;
    ctx.status = [&](const QString &text) { status = text; };
    long fileNo = 2;
    for (const int answer : {int(vbOK), int(vbCancel)}) {
        SCOPED_TRACE(answer == vbOK ? "OK" : "Cancel");
        openWorkFile(fileNo++);
        tickRestore({true, true});
        QFile::remove(list); // the creating run's own
        QByteArray bytes;
        // Once the backup is unpacked, a folder takes the list's place.
        ctx.meter = [&](int, int) {
            if (!bytes.isEmpty() || !QFileInfo(list).isFile())
                return;
            bytes = fileBytes(list);
            ASSERT_TRUE(QFile::remove(list));
            ASSERT_TRUE(QDir().mkdir(list));
        };
        status.clear();
        std::vector<MsgBoxCall> calls;
        const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &call) {
            calls.push_back(call);
            if (!call.prompt.contains(U("継続しますか？")))
                return int(vbOK);
            if (answer == vbOK) { // the user puts the list back before OK
                QDir(list).removeRecursively();
                writeFile(QStringLiteral("TMP/GenkyoMap.txt"), bytes);
            }
            return answer;
        });
        double no = 7;
        QString name = U("東町");
        SI_02h_rest_txt(ctx, no, name);
        SetMsgBoxHandler(previous);
        ctx.meter = nullptr;
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_TRUE(calls[0].prompt.contains(U("1枚目のディスクをセットして")));
        EXPECT_EQ(calls[1].title, U("オープンエラー"));
        EXPECT_EQ(calls[1].buttons, vbOKCancel | vbQuestion);
        EXPECT_TRUE(calls[1].prompt.startsWith(U("エラー番号75が発生しました。\r\n\r\nエラー内容：")));
        EXPECT_TRUE(calls[1].prompt.endsWith(U(" 継続しますか？")));
        EXPECT_EQ(status, U("終了しました。"));
        EXPECT_EQ(lotCount(), 2);
        if (answer == vbOK)
            EXPECT_EQ(drawingRows(), expectedRows);
        else
            EXPECT_FALSE(QFile::exists(LotFilePath(QStringLiteral("GenkyoMap.MDB"))));
    }
    // The 2027 screen's text option names the list it cannot open.
    openWorkFile(fileNo);
    ctx.oldScreen = false;
    tickRestore({true, true});
    QFile::remove(list);
    ctx.meter = [&](int, int) {
        if (QFileInfo(list).isFile())
            ASSERT_TRUE(QFile::remove(list) && QDir().mkdir(list));
    };
    MsgBoxResponder box;
    box.answer(vbOK, U("[") + list + U("]が開けません。"));
    restore(false);
    ctx.meter = nullptr;
    ctx.status = nullptr;
    EXPECT_TRUE(box.allAnswered());
    EXPECT_FALSE(QFile::exists(LotFilePath(QStringLiteral("GenkyoMap.MDB"))));
}

// A drawing text the 2027 list cannot carry names the lot by its number and sub-numbers, as the register does.
TEST_F(RegisterDrawingHandoverTest, A2027DrawingTextItCannotCarryNamesItsLot) {
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(QStringLiteral("GenkyoMap.MDB"))));
        db.Execute(U("UPDATE T_HYOTAKU SET F_SYOZAI = '東町\"|1番'"));
        DB_Close(db);
    }
    openWorkFile(1);
    ctx.oldScreen = false;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("書き出しませんでした"));
    create2027({a, b});
    ASSERT_EQ(boxes.calls().size(), 1u);
    const QString said = boxes.calls()[0].prompt;
    EXPECT_TRUE(said.contains(U("・A1－　F_SYOZAI"))) << said.toStdString();
}

} // namespace doza::test

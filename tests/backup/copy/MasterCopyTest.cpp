/*
 * Drives the copy screen SI_TXT_COPY from saved records through to the zip in the target folder,
 * then reads the packed text files back with the program's own readers and compares. A typical
 * test saves records, fills and ticks the list, runs copy or refusedCopy for a caller name, and
 * unpacks the archive. The caller name chooses what is copied; the mode given to Prepare chooses
 * between the plain text copy (0) and the timed zip with PDF cards (1). Message boxes, folder
 * dialog and URL opener are answered by handlers set in code. Records have to be stored before the
 * copy starts, because the rows carry only their keys.
 */
#include "backup/copy/MasterCopyFixture.h"
#include "platform/text/TextLiterals.h"
#include "support/QuotedTextCases.h"

#include <QSpinBox>
#include <QUrl>

using doza::U;

namespace doza::test {
namespace {

// The copy list's rows of comparison tables: their key texts and numbers.
std::vector<QStringList> tableRows(const std::vector<HijunTableKey> &keys) {
    // The column order is fixed: four key texts, then the two numbers as text. The key 住宅 / 2027標準
    // / 街路条件 / 幅員 with 2 and 1 ends in the columns "2", "1". A changed order would make the list
    // rows point at other tables.
    std::vector<QStringList> rows;
    for (const HijunTableKey &k : keys)
        rows.push_back({k.gszHjnYoutoKuiki, k.gszHjnHijunName, k.gszHjnJoken, k.gszHjnKomokuName,
                        QString::number(k.gdHjnYoutoKuikiNo), QString::number(k.gdHjnYoutoNo)});
    return rows;
}

// Factor-item set 4 "住宅" / "2027標準" with one item row, stored in the work file.
void saveFactorSet4() {
    // The set number 4 comes back in the file name SI_YOU_4, and the two texts are what a list row
    // uses to find the set, so tests that call this rely on these exact values.
    YouinItemSet set(4);
    set.youtoKuiki = U("住宅");
    set.shoshikiName = U("2027標準");
    set.youtoKuikiNoInput = 2;
    set.SetCell(1, 10, U("建ぺい率"));
    // A failed ASSERT leaves only this helper, not the test that called it; the test then runs on
    // without the stored set.
    ASSERT_EQ(SaveDb_YOU(set), YouinSaveResult::Saved);
}

TEST_F(MasterCopyTest, TickedPointsGoIntoTheArchiveAndReadBackInListOrder) {
    // Batch mode is on only while the points are stored. It goes back to 0 before the copy, so the
    // check at the end compares with the value the run started from.
    workFile().gvBatchMode = 1;
    appContext().giMsg1Answer = 2;
    for (int i = 1; i <= 3; ++i) {
        // The second argument comes back as number[6], so the points can be told apart by value:
        // 1000, 2000 and 3000.
        PointCard c = cardOf(key(i, U("住"), 0, i), 1000 * i);
        ASSERT_TRUE(KJN_SaveCard(c, U("公示地")));
    }
    workFile().gvBatchMode = 0;
    // Columns 2 番号, 3 番号１, 4 番号２, 5 番号№.
    fill({{U("住"), "0", "1", "1"}, {U("住"), "0", "2", "2"}, {U("住"), "0", "3", "3"}}, {true, false, true});
    QStringList statuses;
    copy(QStringLiteral("SI_KOUJI"), 0, true, noteStatuses(statuses));
    EXPECT_EQ(shownArchive, QStringLiteral("SI_KOUJI.zip"));
    // The first figure counts ticked rows, not list rows: point 3 stands in row 3 but is the
    // second of two, hence 2／2件. The text in the brackets is made of the row's own columns.
    EXPECT_EQ(statuses, (QStringList{U("1／2件 ただ今、「1 住 0 1」複写中・・・"), U("2／2件 ただ今、「3 住 0 3」複写中・・・")}));

    const QString out = unpack(QStringLiteral("SI_KOUJI.zip"));
    ClsTextFile mainFile, companion;
    ASSERT_TRUE(mainFile.ReadOpenText(out + "/SI_KOUJI.TXT"));
    ASSERT_TRUE(companion.ReadOpenText(out + "/SI_KOUJI2.TXT"));
    // The header has to be read first: it stands before the cards in the main file, and its tag is
    // handed to the card reader.
    const CardTextHeader h = ReadCardTextHeader(mainFile);
    EXPECT_EQ(h.tag, U("固定2024"));
    EXPECT_EQ(h.count, 2);
    // Cards are read one after another from the open files, so the expected keys must follow list
    // order. Point 2 was not ticked; if it had been written, the second pass would return it
    // instead of point 3.
    for (int expected : {1, 3}) {
        PointCard back;
        ASSERT_TRUE(KJN_ReadCardText(back, h.tag, mainFile, &companion));
        EXPECT_EQ(back.current, key(expected, U("住"), 0, expected));
        EXPECT_EQ(back.number[6], 1000 * expected);
    }
    // The point list loses its ticks; the run leaves batch mode and no staging folder behind.
    for (int r = 1; r <= 3; ++r)
        EXPECT_FALSE(CopySourceTicked(list, r)) << r;
    EXPECT_EQ(workFile().gvBatchMode, 0);
    EXPECT_FALSE(QDir(staging()).exists());
}

// Point texts with quotes and line breaks through the whole copy: a text the item reader would end early is
// named with its point and item before anything is written, the list keeps its ticks; the others come back
// exactly out of the archive.
TEST_F(MasterCopyTest, PointTextsReadBackOrAreNamedBeforeAnythingIsWritten) {
    // The refused text contains a quote directly followed by a comma, the pair that looks like the
    // end of a quoted item. The carried text has quotes, a comma and a line break too, but never a
    // quote with a comma right after it.
    const QString carried = U("中\"間,\r\n\"末尾\""), refused = U("区切\",前");
    // Stores the same two points on both calls, so the second call replaces the first text of
    // point 2. Point 1 keeps a plain text throughout and serves as the control that must not be
    // named. The list is filled anew as well, with both rows ticked.
    const auto save = [&](const QString &text) {
        workFile().gvBatchMode = 1;
        appContext().giMsg1Answer = 2;
        for (int i = 1; i <= 2; ++i) {
            PointCard c = cardOf(key(i, U("住"), 0, i), 1000 * i);
            c.text[19] = i == 2 ? text : U("普通");
            ASSERT_TRUE(KJN_SaveCard(c, U("公示地")));
        }
        workFile().gvBatchMode = 0;
        fill({{U("住"), "0", "1", "1"}, {U("住"), "0", "2", "2"}}, {true, true});
    };
    save(refused);
    {
        const QString box = refusedCopy(QStringLiteral("SI_KOUJI"));
        // The item is named by its index, 19, the same one that save fills. Point 1 has to be
        // absent: the message lists the points that block the copy, not the whole selection.
        EXPECT_TRUE(box.contains(PointNumberText(key(2, U("住"), 0, 2))) && box.contains(U("文字項目19")) &&
                    !box.contains(PointNumberText(key(1, U("住"), 0, 1))))
            << box.toStdString();
        EXPECT_TRUE(QDir(target()).isEmpty());
        EXPECT_TRUE(CopySourceTicked(list, 1));
        EXPECT_TRUE(CopySourceTicked(list, 2));
    }
    // Both points are copied this time, since the only change from the refused run is the text of
    // point 2.
    save(carried);
    copy(QStringLiteral("SI_KOUJI"));
    const QString out = unpack(QStringLiteral("SI_KOUJI.zip"));
    ClsTextFile mainFile, companion;
    ASSERT_TRUE(mainFile.ReadOpenText(out + "/SI_KOUJI.TXT"));
    ASSERT_TRUE(companion.ReadOpenText(out + "/SI_KOUJI2.TXT"));
    const CardTextHeader h = ReadCardTextHeader(mainFile);
    ASSERT_EQ(h.count, 2);
    for (int i = 1; i <= 2; ++i) {
        PointCard back;
        ASSERT_TRUE(KJN_ReadCardText(back, h.tag, mainFile, &companion));
        EXPECT_EQ(back.text[19], i == 2 ? carried : U("普通"));
    }
}

TEST_F(MasterCopyTest, ComparisonTablesReadBackWithTheTableReader) {
    // The keys differ only in the first text and its number, so a reader or list lookup that
    // ignored those would mix the two tables up.
    const std::vector<HijunTableKey> keys{{U("住宅"), U("2027標準"), U("街路条件"), U("幅員"), 2, 1},
                                          {U("商業"), U("2027標準"), U("街路条件"), U("幅員"), 3, 1}};
    for (const HijunTableKey &k : keys) {
        HijunTable t;
        // The cell text is built from the key, giving 住宅1 and 商業1, so the text read back shows
        // which of the two tables was packed.
        t.SS1().SetText(1, 1, k.gszHjnYoutoKuiki + U("1"));
        t.SS1().SetText(3, 2, QStringLiteral("5"));
        // The table's input key and the pick list's key are changed together in each pass, so both
        // name the same table at the moment it is saved.
        t.SetInputKey(k);
        pickList().hjnKey = k;
        SaveDb_HJN(t);
    }
    fill(tableRows(keys), {false, true});
    QStringList statuses;
    copy(QStringLiteral("SI_HJN_0"), 0, true, noteStatuses(statuses));
    // The trailing _0 of the caller name does not reach the archive name or the text file inside
    // it.
    EXPECT_EQ(shownArchive, QStringLiteral("SI_HJN.zip"));
    EXPECT_EQ(statuses, QStringList{U("1／1件 ただ今、「商業 2027標準 街路条件 幅員」複写中・・・")});

    ClsTextFile file;
    ASSERT_TRUE(file.ReadOpenText(unpack(QStringLiteral("SI_HJN.zip")) + "/SI_HJN.TXT"));
    const TableTextHeader h = ReadTableTextHeader(file);
    EXPECT_EQ(h.count, 1);
    HijunTable back;
    HijunTableKey key;
    // The reader fills both the table and its key. It needs the version from the header, so the
    // header must be read before it.
    ReadTxt_HJN(file, h.version, back, key);
    EXPECT_EQ(key.gszHjnYoutoKuiki, U("商業"));
    EXPECT_EQ(back.SS1().GetText(1, 1), U("商業1"));
    EXPECT_FALSE(CopySourceTicked(list, 2));
}

// A table heading the item reader would end early: the table is named, nothing is written, the rows stay ticked.
TEST_F(MasterCopyTest, ATableTextTheReaderWouldEndEarlyIsNamedAndNothingWritten) {
    const std::vector<HijunTableKey> keys{{U("住宅"), U("2027標準"), U("街路条件"), U("幅員"), 2, 1},
                                          {U("商業"), U("2027標準"), U("街路条件"), U("幅員"), 3, 1}};
    for (const HijunTableKey &k : keys) {
        HijunTable t;
        // Only the 商業 table gets the quote and comma pair; the 住宅 table is harmless and must not
        // appear in the message.
        t.SS1().SetText(1, 1, k.gszHjnYoutoKuiki == U("商業") ? U("広\",狭") : U("広"));
        t.SetInputKey(k);
        pickList().hjnKey = k;
        SaveDb_HJN(t);
    }
    fill(tableRows(keys), {true, true});
    const QString box = refusedCopy(QStringLiteral("SI_HJN_0"));
    EXPECT_TRUE(box.contains(U("SI_HJN.TXT")) && box.contains(U("商業")) && !box.contains(U("住宅")))
        << box.toStdString();
    EXPECT_TRUE(QDir(target()).isEmpty());
    EXPECT_TRUE(CopySourceTicked(list, 1));
    EXPECT_TRUE(CopySourceTicked(list, 2));
}

TEST_F(MasterCopyTest, TransactionCasesReadBackThroughTheCardTextReaderAndKeepTheirTicks) {
    // The Database object ends with the block below, before the saves use the same file through
    // its path.
    const QString db = JireiDB_Path(QStringLiteral("T01.MDB"));
    {
        Database d;
        Create_TorihikiDB(QStringLiteral("SI_T01"), db, d);
    }
    for (int i = 1; i <= 2; ++i) {
        // The cases get the numbers 6.5 and 12.5, which checks that a fraction survives the way
        // through list, file and reader.
        CardBuffer card;
        card.setText(QStringLiteral("ImT_T01_1"), 6, U("東町%1番").arg(i));
        ASSERT_EQ(SaveCaseCard(db, TransactionCardKind(), {U("A-1"), double(i * 6 + 0.5)}, card),
                  CaseSaveResult::Saved);
    }
    {
        // Only case 12.5 gets an allocation sheet; case 6.5 stays without one for the check of the
        // second file further down.
        AllocationSheet sheet;
        sheet.SetNum(5, 11000000);
        ASSERT_TRUE(DATA_PUT(sheet, {U("A-1"), 12.5}, AllocationDbPathBeside(db)));
    }
    fill({{U("A-1"), "6.5"}, {U("A-1"), "12.5"}}, {true, true});
    // Check1[1] is the option that adds the allocation sheets, and it has to be ticked before the
    // start button is pressed. The callback gets the screen for that.
    copy(QStringLiteral("SI_T01"), 0, true, [](SI_TXT_COPY &s) { s.Check1[1]->setChecked(true); });

    const QString out = unpack(QStringLiteral("SI_T01.zip"));
    ClsTextFile file;
    ASSERT_TRUE(file.ReadOpenText(out + "/SI_T01.TXT"));
    const CardTextHeader h = ReadCardTextHeader(file);
    EXPECT_EQ(h.count, 2);
    for (int i = 1; i <= 2; ++i) {
        CardBuffer back;
        CardText_Read_T01(back, h.tag, file);
        EXPECT_EQ(back.text(QString::fromUtf8(TransactionCardKind().keyTextArray), 0), U("A-1"));
        EXPECT_EQ(back.number(QString::fromUtf8(TransactionCardKind().keyNumberArray), 0), i * 6 + 0.5);
        EXPECT_EQ(back.text(QStringLiteral("ImT_T01_1"), 6), U("東町%1番").arg(i));
    }
    // Case rows stay ticked after a copy, unlike points and comparison tables, whose rows lose
    // their tick.
    EXPECT_TRUE(CopySourceTicked(list, 1));
    EXPECT_TRUE(CopySourceTicked(list, 2));

    // The allocation sheets follow in a file of their own, one record per case (an empty sheet for a case
    // without one).
    ClsTextFile sheets;
    ASSERT_TRUE(sheets.ReadOpenText(out + "/SI_T01_DENTAKU.TXT"));
    // This call also moves the file past its header. It must stay ahead of the loop, which would
    // otherwise start reading sheets at the header line.
    EXPECT_EQ(ReadCardTextHeader(sheets).count, 2);
    double prices[2];
    // The sheets come in the order of the list rows: first 6.5, which has no sheet and reads as 0,
    // then 12.5 with 11000000.
    for (double &p : prices) {
        AllocationSheet back;
        LOAD_KAN_DENTAKU_TXT(back, h.tag, sheets, true);
        p = back.Num(5);
    }
    EXPECT_EQ(prices[0], 0);
    EXPECT_EQ(prices[1], 11000000);

    // A case number the item reader would end early, in a case with an allocation sheet: the sheet's file is
    // named with the case, nothing is written and the rows stay ticked.
    const CaseKey bad{U("B\",1"), 3};
    ASSERT_EQ(SaveCaseCard(db, TransactionCardKind(), bad, CardBuffer()), CaseSaveResult::Saved);
    {
        AllocationSheet sheet;
        sheet.SetNum(5, 11000000);
        ASSERT_TRUE(DATA_PUT(sheet, bad, AllocationDbPathBeside(db)));
    }
    // The first copy left its archive in the target folder. Without emptying it, the later check
    // that nothing was written would fail on the old file.
    QDir(target()).removeRecursively();
    QDir().mkpath(target());
    workFile().gvBatchMode = 0;
    fill({{U("A-1"), "6.5"}, {bad.kanri1, "3"}}, {true, true});
    const QString box = refusedCopy(QStringLiteral("SI_T01"), [](SI_TXT_COPY &s) { s.Check1[1]->setChecked(true); });
    // The message joins the two key parts, so "B\",1" and 3 appear as B",1－3. The good case would
    // show as A-1－6.5 and must be absent.
    EXPECT_TRUE(box.contains(U("SI_T01_DENTAKU.TXT")) && box.contains(U("B\",1－3 配分法")) &&
                !box.contains(U("A-1－6.5")))
        << box.toStdString();
    EXPECT_TRUE(QDir(target()).isEmpty());
    EXPECT_TRUE(CopySourceTicked(list, 1));
    EXPECT_TRUE(CopySourceTicked(list, 2));
}

// Case texts with quotes, commas and line breaks through the whole copy: a text the item reader would end early
// is named with its case and item before any file is made; the others come back exactly out of the archive.
TEST_F(MasterCopyTest, CaseTextsReadBackOrAreNamedBeforeAnythingIsWritten) {
    const QString db = JireiDB_Path(QStringLiteral("T01.MDB"));
    {
        Database d;
        Create_TorihikiDB(QStringLiteral("SI_T01"), db, d);
    }
    // The shared table holds texts together with a flag telling whether the item reader would end
    // them early. Entry i is stored as case number i + 1, which links a message or a list row back
    // to its entry.
    const int n = int(std::size(kItemReaderTextCases));
    std::vector<QStringList> rows;
    for (int i = 0; i < n; ++i) {
        CardBuffer card;
        card.setText(QStringLiteral("ImT_T01_1"), 6, U(kItemReaderTextCases[i].text));
        ASSERT_EQ(SaveCaseCard(db, TransactionCardKind(), {U("A-1"), double(i + 1)}, card), CaseSaveResult::Saved);
        rows.push_back({U("A-1"), QString::number(i + 1)});
    }
    fill(rows, std::vector<bool>(size_t(n), true));
    {
        const QString box = refusedCopy(QStringLiteral("SI_T01"));
        EXPECT_TRUE(box.contains(U("SI_T01.TXT"))) << box.toStdString();
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(box.contains(U("A-1－%1　").arg(i + 1)), kItemReaderTextCases[i].named)
                << kItemReaderTextCases[i].text << box.toStdString();
        EXPECT_TRUE(QDir(target()).isEmpty());
        for (int i = 1; i <= n; ++i)
            EXPECT_TRUE(CopySourceTicked(list, i));
    }
    // Second round with only the texts that can be carried. Their indexes are kept in the order of
    // the rows, because the reader returns the cards in that order and without the entry number.
    std::vector<int> carried;
    rows.clear();
    for (int i = 0; i < n; ++i)
        if (!kItemReaderTextCases[i].named) {
            carried.push_back(i);
            rows.push_back({U("A-1"), QString::number(i + 1)});
        }
    fill(rows, std::vector<bool>(rows.size(), true));
    copy(QStringLiteral("SI_T01"));
    const QString out = unpack(QStringLiteral("SI_T01.zip"));
    ClsTextFile file;
    ASSERT_TRUE(file.ReadOpenText(out + "/SI_T01.TXT"));
    const CardTextHeader h = ReadCardTextHeader(file);
    // This stops the test on a wrong count, as the loop below would otherwise read past the last
    // card or compare texts with the wrong entry.
    ASSERT_EQ(h.count, int(carried.size()));
    for (int i : carried) {
        CardBuffer back;
        CardText_Read_T01(back, h.tag, file);
        EXPECT_EQ(back.text(QStringLiteral("ImT_T01_1"), 6), U(kItemReaderTextCases[i].text))
            << kItemReaderTextCases[i].text;
    }
}

TEST_F(MasterCopyTest, TheDrawingsOfTheCasesTravelAsADrawingSetInsideTheArchive) {
    const QString db = JireiDB_Path(QStringLiteral("T01.MDB"));
    {
        Database d;
        Create_TorihikiDB(QStringLiteral("SI_T01"), db, d);
    }
    ASSERT_EQ(SaveCaseCard(db, TransactionCardKind(), {U("A"), 1}, CardBuffer{}), CaseSaveResult::Saved);
    const QString folder = JireiDB_Folder(3);
    const QString kind = U("取引(宅地・見込地)");
    // A drawing consists of an entry in the folder's records and a picture file of the same name
    // beside it. Both are set up, as the copy is to pack the picture as well as its entry.
    ASSERT_TRUE(CaseDrawing_Write(folder, {kind, U("A"), 1, U("A-1_T01位.jpg"), QString()}));
    {
        QFile f(AddBackslash(folder) + U("A-1_T01位.jpg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\xFF\xD8\xFF\xE0 picture");
    }
    // Reports a fixed amount of free space, so the outcome does not depend on the disk the test
    // runs on. The empty function below takes the replacement away again.
    SetDrawingDiskFreeForTests([](const QString &) { return 1e9; });
    fill({{U("A"), "1"}}, {true});
    QStringList prompts;
    // Records the prompts and answers OK to all of them except the question about opening the
    // folder, which is cancelled so that no folder is opened.
    const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &c) {
        prompts << c.prompt;
        return c.prompt.contains(U("フォルダを開きますか？")) ? vbCancel : vbOK;
    });
    gszCallerName() = QStringLiteral("SI_T01");
    {
        SI_TXT_COPY screen;
        screen.Prepare(0);
        screen.FD_Path->setText(target());
        // Check1[0] is the option that takes the drawings along.
        screen.Check1[0]->setChecked(true);
        screen.CSCmdBtn1[0]->click();
        screen.close();
    }
    // The handler writes to a local list by reference, so it has to be replaced before that list
    // goes out of scope.
    SetMsgBoxHandler(previous);
    SetDrawingDiskFreeForTests({});
    EXPECT_TRUE(prompts.last().startsWith(U("複写しました。"))) << prompts.join(u'|').toStdString();
    QStringList names;
    ASSERT_TRUE(ListZipEntries(AddBackslash(target()) + "SI_T01.zip", names).ok());
    // Sorted because the order of the entries inside the zip is not what is being checked.
    names.sort();
    EXPECT_EQ(names, (QStringList{U("Qv_SI_MAPT01_Bk.000"), U("Qv_SI_MAPT01_Bk.LST"), U("SI_T01.TXT")}));
    // The target receives the case archive alone.
    EXPECT_EQ(QDir(target()).entryList(QDir::Files), QStringList{U("SI_T01.zip")});
}

TEST_F(MasterCopyTest, TheZipModeAddsAPdfCardPerCaseUnderATimedName) {
    const QString db = JireiDB_Path(QStringLiteral("T01.MDB"));
    {
        Database d;
        Create_TorihikiDB(QStringLiteral("SI_T01"), db, d);
    }
    ASSERT_EQ(SaveCaseCard(db, TransactionCardKind(), {U("A-1"), 12}, CardBuffer{}), CaseSaveResult::Saved);
    fill({{U("A-1"), "12"}}, {true});
    copy(QStringLiteral("SI_T01"), 1);
    // The name carries the time of the copy and cannot be known beforehand, so the test takes the
    // only file in the folder and matches its name: a fixed start, twelve digits, then .zip.
    const QStringList archives = QDir(target()).entryList(QDir::Files);
    ASSERT_EQ(archives.size(), 1);
    EXPECT_TRUE(QRegularExpression(U("^Qv固定Zip_取引宅地\\d{12}\\.zip$")).match(archives.first()).hasMatch())
        << archives.first().toStdString();
    QStringList names;
    ASSERT_TRUE(ListZipEntries(AddBackslash(target()) + archives.first(), names).ok());
    // The PDF is named after the case key, number last: A-1 and 12 give A-1-12.PDF in the folder
    // PDF.
    EXPECT_TRUE(names.contains(U("PDF/A-1-12.PDF"))) << names.join(u'|').toStdString();
    EXPECT_TRUE(names.contains(U("SI_T01.TXT")));
}

TEST_F(MasterCopyTest, ACaseThatCannotBeLoadedGoesToTheRetryBoxAndCancelWritesNoArchive) {
    const QString db = JireiDB_Path(QStringLiteral("T01.MDB"));
    {
        Database d;
        Create_TorihikiDB(QStringLiteral("SI_T01"), db, d);
    }
    ASSERT_EQ(SaveCaseCard(db, TransactionCardKind(), {U("A"), 1}, CardBuffer{}), CaseSaveResult::Saved);
    // The list has a row for the case "gone", but no such case was stored, so its load must fail.
    // Case A comes first and loads, which shows that an earlier good case does not lead to a
    // partial archive.
    fill({{U("A"), "1"}, {U("gone"), "2"}}, {true, true});
    gszCallerName() = QStringLiteral("SI_T01");
    MsgBoxResponder boxes;
    // A copy given up at the retry box does not say it has copied.
    boxes.answer(vbOK, U("に複写しても良いですか？"))
        .answer(vbOK, U("継続しますか？"))
        .answer(vbCancel, U("継続しますか？"));
    SI_TXT_COPY screen;
    screen.Prepare(0);
    screen.FD_Path->setText(target());
    screen.CSCmdBtn1[0]->click();
    screen.close();
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_GE(boxes.calls().size(), 2u);
    // Call 0 is the question before the copy, so call 1 is the first retry box.
    EXPECT_EQ(boxes.calls()[1].title, U("オープンエラー"));
    EXPECT_TRUE(boxes.calls()[1].prompt.contains(U("gone")));
    EXPECT_TRUE(QDir(target()).isEmpty());
}

TEST_F(MasterCopyTest, TheBulkExportWritesOneArchivePerTickedKindWithRows) {
    const HijunTableKey k{U("住宅"), U("2027標準"), U("街路条件"), U("幅員"), 2, 1};
    HijunTable t;
    t.SS1().SetText(1, 1, U("A1"));
    t.SetInputKey(k);
    pickList().hjnKey = k;
    SaveDb_HJN(t);
    // One comparison table and one factor-item set now exist, so two of the kinds in the bulk copy
    // have a row to write.
    saveFactorSet4();

    BulkFileExchange bulk;
    bulk.Open();
    bulk.ChooseTableSet(QString());
    std::vector<std::pair<int, int>> meter;
    // The callback hangs a recorder on the run's progress; each entry is the meter's value with
    // its maximum.
    copy(QStringLiteral("KAN_HIJUN_FD"), 0, true,
         [&](SI_TXT_COPY &s) { s.run().progress.meter = [&](int v, int max) { meter.emplace_back(v, max); }; });
    // each kind's meter goes back to 0 once its records are written
    ASSERT_FALSE(meter.empty());
    EXPECT_EQ(meter.back().first, 0);
    EXPECT_TRUE(std::find(meter.begin(), meter.end(), std::pair(0, 1)) != meter.end()); // one ticked row a kind
    // A value of 1 is one finished record. Two kinds with one row each must reach it at least once
    // apiece, hence at least 2.
    EXPECT_GE(std::count_if(meter.begin(), meter.end(), [](const auto &m) { return m.first == 1; }), 2);
    // The screen announces the archives of all ticked kinds, four names, while the folder receives
    // only two: sets 1 and 2 have no rows and leave no file.
    EXPECT_EQ(shownArchive, U("SI_HJN.zip , SI_YOU_1.zip , SI_YOU_2.zip , SI_YOU_4.zip"));
    QStringList archives = QDir(target()).entryList(QDir::Files);
    archives.sort();
    EXPECT_EQ(archives, (QStringList{U("SI_HJN.zip"), U("SI_YOU_4.zip")}));
    EXPECT_EQ(bulk.TickedExportRows(4), 1); // the bulk grid keeps its ticks
    ClsTextFile file;
    ASSERT_TRUE(file.ReadOpenText(unpack(QStringLiteral("SI_YOU_4.zip")) + "/SI_YOU_4.TXT"));
    EXPECT_EQ(ReadTableTextHeader(file).count, 1);
}

// A single factor-item set: its file under its set's name, the row told by its two key texts and unticked.
TEST_F(MasterCopyTest, AFactorItemSetCopyNamesItsSetAndUnticksTheRow) {
    saveFactorSet4();
    // The caller name SI_YOU_0 does not tell which set is meant. The name for the archive and its
    // text file comes from setName, so it has to be set before the copy.
    setName = QStringLiteral("SI_YOU_4");
    fill({{U("住宅"), U("2027標準")}}, {true});
    QStringList said;
    copy(QStringLiteral("SI_YOU_0"), 0, true,
         [&](SI_TXT_COPY &s) { s.run().progress.status = [&](const QString &t) { said << t; }; });
    EXPECT_EQ(shownArchive, QStringLiteral("SI_YOU_4.zip"));
    // value(0) gives an empty text when no status came, so a missing message shows as a failed
    // comparison rather than an access outside the list.
    EXPECT_EQ(said.value(0), U("1／1件 ただ今、「住宅 2027標準」複写中・・・"));
    ClsTextFile file;
    ASSERT_TRUE(file.ReadOpenText(unpack(QStringLiteral("SI_YOU_4.zip")) + "/SI_YOU_4.TXT"));
    const TableTextHeader h = ReadTableTextHeader(file);
    EXPECT_EQ(h.version, U("固定2024"));
    EXPECT_EQ(h.count, 1);
    EXPECT_FALSE(CopySourceTicked(list, 1));
}

TEST_F(MasterCopyTest, TheSiblingNamingDropsThePrefixOfTheCaseFile) {
    const QString db = JireiDB_Path(QStringLiteral("T01.MDB"));
    {
        Database d;
        Create_TorihikiDB(QStringLiteral("SI_T01"), db, d);
    }
    ASSERT_EQ(SaveCaseCard(db, TransactionCardKind(), {U("B"), 1}, CardBuffer{}), CaseSaveResult::Saved);
    // With format 1 the text file inside the archive is called T01.TXT instead of SI_T01.TXT. The
    // archive itself keeps its prefix, as the path below shows.
    caseStore().giCaseFileFormat = 1;
    fill({{U("B"), "1"}}, {true});
    copy(QStringLiteral("SI_T01"));
    QStringList names;
    ASSERT_TRUE(ListZipEntries(AddBackslash(target()) + "SI_T01.zip", names).ok());
    EXPECT_EQ(names, QStringList{QStringLiteral("T01.TXT")});
}

TEST_F(MasterCopyTest, NothingTickedOrNoCopyInTheModeWritesNoArchive) {
    fill({{U("住"), "0", "1", "1"}}, {false});
    copy(QStringLiteral("SI_KOUJI"));
    // Mode 1 exists for transaction, rental and development cases only: the copy ends silently.
    fill({{U("住"), "0", "1", "1"}}, {true});
    copy(QStringLiteral("SI_KOUJI"), 1, false);
    // One check covers both runs, since a file written by either of them would still be in the
    // folder.
    EXPECT_TRUE(QDir(target()).isEmpty());
}

TEST_F(MasterCopyTest, AnEmptyTargetAsksForOneAndOpensTheBrowser) {
    gszCallerName() = QStringLiteral("SI_KOUJI");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("3.5インチＦＤを指定してください。"));
    SI_TXT_COPY screen;
    screen.Prepare(0);
    screen.FD_Path->clear();
    screen.CSCmdBtn1[0]->click();
    // The folder returned by the browser goes into the text box, so the user finds it filled in
    // after the press.
    EXPECT_TRUE(browsed);
    EXPECT_EQ(screen.FD_Path->text(), target());
    screen.close();
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(MasterCopyTest, TargetAndTicksAreRememberedPerMode) {
    // The caller name has to be set before the screen is built: the options are already shown or
    // hidden before Prepare is called.
    gszCallerName() = QStringLiteral("SI_T01");
    {
        SI_TXT_COPY screen;
        // isHidden tells whether the item itself was hidden. isVisible would also be false simply
        // because its window is not shown.
        EXPECT_FALSE(screen.Check1[0]->isHidden());
        EXPECT_FALSE(screen.Check1[1]->isHidden());
        screen.Prepare(1);
        EXPECT_EQ(screen.Label3->text(), U("「Qv固定Zip」ﾌｧｲﾙ作成(ﾍﾞｽﾄﾙ形式+画像+PDF)"));
        EXPECT_EQ(screen.lblFileName->text(), U("Qv固定Zip_取引宅地*.zip"));
        screen.FD_Path->setText(path("zipfolder"));
        screen.Check1[0]->setChecked(true);
        screen.close();
    }
    // Mode 0 must see neither the folder nor the tick of mode 1. Closing this screen with its
    // empty folder must not wipe what mode 1 remembered, which the next screen checks.
    SI_TXT_COPY screen;
    screen.Prepare(0);
    EXPECT_EQ(screen.FD_Path->text(), QString());
    EXPECT_FALSE(screen.Check1[0]->isChecked());
    screen.close();
    SI_TXT_COPY again;
    again.Prepare(1);
    EXPECT_EQ(again.FD_Path->text(), path("zipfolder"));
    EXPECT_TRUE(again.Check1[0]->isChecked());
    again.close();
    // The options belong to the case callers that have them.
    gszCallerName() = QStringLiteral("SI_KOUJI");
    SI_TXT_COPY points;
    EXPECT_TRUE(points.Check1[0]->isHidden());
    EXPECT_TRUE(points.Check1[1]->isHidden());
    points.close();
}

// A screen let go without closing still keeps its mode's folder, not the other mode's.
TEST_F(MasterCopyTest, AScreenDestroyedUnclosedRemembersItsModesFolder) {
    gszCallerName() = QStringLiteral("SI_KOUJI");
    {
        // There is no close() here on purpose of the case tested: the screen ends with the block,
        // and its folder has to be stored by then.
        SI_TXT_COPY screen;
        screen.Prepare(1);
        screen.FD_Path->setText(path("zipfolder"));
    }
    SI_TXT_COPY text;
    text.Prepare(0);
    EXPECT_EQ(text.FD_Path->text(), QString());
    text.close();
    // A mode 0 screen has been opened and closed in between, so this also shows that its empty
    // folder did not replace the one kept for mode 1.
    SI_TXT_COPY zip;
    zip.Prepare(1);
    EXPECT_EQ(zip.FD_Path->text(), path("zipfolder"));
    zip.close();
}

TEST_F(MasterCopyTest, TheAreaFactorCopyTellsWhenNothingIsTicked) {
    caseKind = U("取引事例");
    fill({QStringList{QString(), QString(), U("A"), QString(), QStringLiteral("1")}}, {false});
    gszCallerName() = QStringLiteral("SI_OPT_008");
    MsgBoxResponder boxes;
    // The question about copying comes before the look at the ticks, so the user answers OK first
    // and is then told that nothing is marked.
    boxes.answer(vbOK, U("に複写しても良いですか？")).answer(vbOK, U("複写したい事例に印をつけてください。"));
    SI_TXT_COPY screen;
    screen.Prepare(0);
    // The archive name cannot be derived from the caller name here: SI_OPT_008 writes
    // SI_HOSEI05.zip.
    EXPECT_EQ(screen.lblFileName->text(), QStringLiteral("SI_HOSEI05.zip"));
    screen.FD_Path->setText(target());
    screen.CSCmdBtn1[0]->click();
    screen.close();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 2u) << "nothing was copied: no completion box";
    EXPECT_TRUE(QDir(target()).isEmpty());
}

// Mode 0 hides the PDF items; mode 1 names the card print dialog's paper by its stored size, the transaction
// cards with a blank before the bracket, the rental cards without, the development cards always A4, and warns
// when the transaction cards print the lot number. The volume options never show: the archive goes whole.
TEST_F(MasterCopyTest, TheScreenShowsItsModePaperAndCautionAndNoVolumeOptions) {
    gszCallerName() = QStringLiteral("SI_T01");
    {
        SI_TXT_COPY screen;
        screen.Prepare(0);
        EXPECT_EQ(screen.Label3->text(), U(" ファイル複写(ﾍﾞｽﾄﾙ形式)"));
        EXPECT_EQ(screen.lblFileName->text(), QStringLiteral("SI_T01.zip"));
        EXPECT_TRUE(screen.lblYoshi4->isHidden());
        EXPECT_TRUE(screen.cmdPrnSetting->isHidden());
        EXPECT_TRUE(screen.PanelErr2->isHidden());
        EXPECT_TRUE(screen.Check2_0->isHidden());
        EXPECT_TRUE(screen.ImNumber1_2->isHidden());
        EXPECT_FALSE(screen.Check2_0->isChecked());
        screen.close();
    }
    // The rows give caller, stored size and expected text. Sizes 3, 1 and 2 show A4, B4 and A3
    // with the bracket; other values such as 0 or 7 fall back to a plain A4. SI_Z01 has size 1
    // stored and still shows A4, so it does not follow the setting.
    const struct {
        const char *caller, *size, *shown;
    } papers[] = {
        {"SI_T01", "3", "A4 (ｶｰﾄﾞ・位置図を1頁)"}, {"SI_T01", "1", "B4 (ｶｰﾄﾞ・位置図を1頁)"},
        {"SI_T01", "2", "A3 (ｶｰﾄﾞ・位置図を1頁)"}, {"SI_T01", "0", "A4"},
        {"SI_S05", "3", "A4(ｶｰﾄﾞ・位置図を1頁)"},  {"SI_S05", "1", "B4(ｶｰﾄﾞ・位置図を1頁)"},
        {"SI_S05", "2", "A3(ｶｰﾄﾞ・位置図を1頁)"},  {"SI_S05", "7", "A4"},
        {"SI_Z01", "1", "A4"},
    };
    for (const auto &p : papers) {
        const QString caller = QString::fromLatin1(p.caller);
        // Both sections get the same size in each pass, so no value from an earlier pass is left
        // in either of them.
        for (const char *section : {"Qv_SI_T01_P01", "Qv_SI_S05_P01"})
            WriteIni(QString::fromLatin1(section), QStringLiteral("SSOptPaperSize"), QString(), U(p.size));
        gszCallerName() = caller;
        SI_TXT_COPY screen;
        screen.Prepare(1);
        EXPECT_EQ(screen.lblYoshi4->text(), U(p.shown)) << p.caller << ' ' << p.size;
        EXPECT_FALSE(screen.lblYoshi4->isHidden());
        EXPECT_FALSE(screen.cmdPrnSetting->isHidden());
        EXPECT_TRUE(screen.Check2_0->isHidden());
        screen.close();
    }
    // The caution follows the transaction card dialog's 地番… check.
    for (const bool leftOut : {true, false}) {
        // The stored -1 means the lot number is left out and the caution stays hidden; 0 means it
        // is printed and the caution shows.
        WriteIni(QStringLiteral("Qv_SI_T01_P01"), QStringLiteral("SSCheck22"), QString(),
                 leftOut ? QStringLiteral("-1") : QStringLiteral("0"));
        gszCallerName() = QStringLiteral("SI_T01");
        SI_TXT_COPY screen;
        screen.Prepare(1);
        EXPECT_EQ(screen.PanelErr2->isHidden(), leftOut);
        EXPECT_EQ(screen.lblYoshi5->isHidden(), leftOut);
        screen.close();
    }
}

// 参照 opens on the typed folder when it exists, else on no folder; a cancelled browser keeps the text.
TEST_F(MasterCopyTest, TheBrowserStartsAtAnExistingTypedFolderOnly) {
    gszCallerName() = QStringLiteral("SI_KOUJI");
    std::vector<FileDialogRequest> asked;
    // The handler reads this by reference at each call: a path stands for a chosen folder, an
    // empty optional for a cancelled dialog. Resetting it below changes the answer for the third
    // press only.
    std::optional<QString> answer = path("chosen");
    SetFileDialogHandler([&](const FileDialogRequest &r) {
        asked.push_back(r);
        return answer;
    });
    SI_TXT_COPY screen;
    screen.Prepare(0);
    screen.FD_Path->setText(target());
    screen.CSCmdBtn1[5]->click();
    // Blanks alone count as no folder, so the browser gets an empty start folder rather than a
    // path made of spaces.
    screen.FD_Path->setText(QStringLiteral("  "));
    screen.CSCmdBtn1[5]->click();
    EXPECT_EQ(screen.FD_Path->text(), path("chosen"));
    screen.FD_Path->setText(path("missing"));
    answer.reset();
    screen.CSCmdBtn1[5]->click();
    EXPECT_EQ(screen.FD_Path->text(), path("missing"));
    screen.close();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].kind, FileDialogRequest::Folder);
    EXPECT_EQ(asked[0].startFolder, target());
    EXPECT_EQ(asked[1].startFolder, QString());
    EXPECT_EQ(asked[2].startFolder, QString());
}

// Cancel at the question copies nothing; a second copy from the open screen starts from an emptied staging
// folder; OK at the closing question opens the target folder; a staging folder that cannot be made stops the
// copy with its message and without the closing question.
TEST_F(MasterCopyTest, TheStartActionAsksEmptiesTheStagingFolderAndOpensTheTarget) {
    workFile().gvBatchMode = 1;
    appContext().giMsg1Answer = 2;
    PointCard card = cardOf(key(1, U("住"), 0, 1), 1000);
    ASSERT_TRUE(KJN_SaveCard(card, U("公示地")));
    workFile().gvBatchMode = 0;
    fill({{U("住"), "0", "1", "1"}}, {true});
    std::vector<QUrl> opened;
    // Records the address and reports success without opening anything, so the number of opened
    // folders can be counted.
    const UrlOpener oldOpener = SetUrlOpener([&](const QUrl &u) {
        opened.push_back(u);
        return true;
    });
    gszCallerName() = QStringLiteral("SI_KOUJI");
    {
        SI_TXT_COPY screen;
        screen.Prepare(0);
        screen.FD_Path->setText(target());
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, AddBackslash(target()) + U("に複写しても良いですか？"));
        screen.CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].buttons, vbOKCancel | vbQuestion);
        EXPECT_TRUE(QDir(target()).isEmpty());

        // The same responder goes on, so its call list keeps growing; back() is the newest box.
        // Cancelling here leaves the opened list empty, which makes the single entry checked later
        // belong to the next copy alone.
        boxes.answer(vbOK).answer(vbCancel, U("複写しました。\n\nフォルダを開きますか？"));
        screen.CSCmdBtn1[0]->click();
        EXPECT_EQ(boxes.calls().back().buttons, vbOKCancel | vbInformation);
        EXPECT_TRUE(screen.Text1->text().isEmpty());
        // A file left in the staging folder does not reach the next archive.
        QFile stray(staging() + "/stray.txt");
        ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
        stray.close();
        // The copy before took the tick away, so the list must be filled again or there would be
        // nothing to copy.
        fill({{U("住"), "0", "1", "1"}}, {true});
        boxes.answer(vbOK).answer(vbOK, U("複写しました。"));
        screen.CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(opened.size(), 1u);
        screen.close();
    }
    SetUrlOpener(oldOpener);
    QStringList names;
    ASSERT_TRUE(ListZipEntries(AddBackslash(target()) + "SI_KOUJI.zip", names).ok());
    names.sort();
    // The second archive replaced the first under the same name, and the stray file is not in it.
    EXPECT_EQ(names, (QStringList{U("SI_KOUJI.TXT"), U("SI_KOUJI2.TXT")}));

    // "ZIP" taken by a file: the staging folder cannot be made.
    QDir(target()).removeRecursively();
    QDir().mkpath(target());
    {
        // A file can take this name only because the staging folder went away with the screen
        // above; a folder of that name could not be opened for writing.
        QFile blocker(staging());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    fill({{U("住"), "0", "1", "1"}}, {true});
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("に複写しても良いですか？"))
        .answer(vbOK, U("作業フォルダが作成できないので作業を続行できません。"));
    SI_TXT_COPY screen;
    screen.Prepare(0);
    screen.FD_Path->setText(target());
    screen.CSCmdBtn1[0]->click();
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(boxes.calls()[1].buttons & vbCritical, vbCritical);
    EXPECT_TRUE(QDir(target()).isEmpty());
    // The blocking file is removed while the screen is still open, so the name is free again when
    // the screen closes.
    QFile::remove(staging());
    screen.close();
}

} // namespace
} // namespace doza::test

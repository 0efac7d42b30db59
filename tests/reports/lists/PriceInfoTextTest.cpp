#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/Context.h"
#include "common/TitleInfo.h"
#include "lots/LotListFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "reports/lists/PriceInfoText.h"
#include "settings/ChoiceMasters.h"
#include "storage/MasterDbs.h"
#include "exchange/FieldText.h"
#include "support/QuotedTextCases.h"

namespace doza::test {
namespace price_info_text_test {

using namespace price_info;

class PriceInfoTextTest : public LotListFixture {
protected:
    void SetUp() override {
        LotListFixture::SetUp();
        titleInfo().prefectureNo = 11;
        folders().gszUnifiedCodePath = path("code");
        QDir().mkpath(folders().gszUnifiedCodePath);
        output = path("out");
        QDir().mkpath(output);
        previousBeep = SetBeepHandler([this] { ++beeps; });
        // End of period ①: 令和7年1月.
        list.dates[1] = {2018, 7, 1};
    }
    void TearDown() override {
        SetBeepHandler(previousBeep);
        LotListFixture::TearDown();
    }
    static QString workFile(const QString &name) { return LotFilePath(name); }
    static QString relatedFile() { return memoFile(MemoPriceDb::S); }
    QString outFile(const QString &name) const { return output + "/" + name; }
    static QString text(const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? FromCp932(f.readAll()) : QString("(missing)");
    }
    static void putCode(double rowNo, const QString &kanpo, const QString &content) {
        const QString p = AddBackslash(folders().gszUnifiedCodePath) + "CODE_017.MDB";
        if (!QFile::exists(p)) {
            Database db;
            Create_CodeDB(1, 0, p, db);
        }
        put(p, {{"行番号", rowNo}, {"コード", rowNo}, {"内容", content}, {"官報公示", kanpo}}, "コード表");
    }
    static ListRow row(bool ticked, const QString &no, double no1 = 0) {
        ListRow r;
        r.ticked = ticked;
        r.lotNo = no;
        r.lotNo1 = no1;
        return r;
    }
    Outcome write(int kind) {
        RunArgs args;
        args.caption = KindCaption(kind);
        args.outputFolder = output;
        args.useTable = useTable;
        args.status = [this](const QString &s) { statuses << s; };
        args.meter = [this](int v, int m) { meter << QString("%1/%2").arg(v).arg(m); };
        return WritePriceInfoFile(kind, list, args);
    }

    static inline const QString kNames =
        "\"識別キー\",\"市区町村コード\",\"標準宅地番号\",\"評価員名\",\"価格年月\",\"時点修正率\",\"標準価格\","
        "\"課税用途区分\",\"評価用途区分\",\"区域区分\",\"用途地域\",\"道路名\",\"市区町村名\",\"所在及び地番\","
        "\"最寄駅・駅名\",\"最寄駅・距離\",\"ボーダーマーク\",\"隣接1・市区町村コード\",\"隣接1・市区町村名\","
        "\"隣接2・市区町村コード\",\"隣接2・市区町村名\",\"隣接3・市区町村コード\",\"隣接3・市区町村名\","
        "\"対応公基準地番号等\",\"備考\"\r\n";

    TimeList list;
    UseTable useTable;
    QString output;
    QStringList statuses, meter;
    int beeps = 0;
    BeepHandler previousBeep;
};

// A lot with its register row, related points and rates, one without any of them, and an unticked one.
TEST_F(PriceInfoTextTest, WritesTheNamesLineAndOneLinePerTickedLot) {
    putLot(registerFile(), lot("A", 1),
           {{"担当鑑定士", "鑑定太郎"},
            {"用途区分", "住宅地"},
            {"区域", "市街化区域"},
            {"用途地域", "1低専"},
            {"路線名", "東通り"},
            {"所在地番", "東町1-1,\"北\""},
            {"最寄駅", "東駅 北口"},
            {"最寄駅ｍ", 350.5}});
    putLot(relatedFile(), lot("A", 1), {{"行番号", 1}, {"行県コード№", 11}, {"行市区町村№", 201}, {"行市区町村", "川口市"}});
    putLot(relatedFile(), lot("A", 1), {{"行番号", 2}});
    putLot(relatedFile(), lot("A", 1),
           {{"行番号", 4}, {"行種別", "県基準地"}, {"行宅地番号", "東町"}, {"行宅地番号１", 5}, {"行宅地番号２", 2}});
    putCode(1, "1低専", "第一種低層住居専用地域");
    putCode(2, "1低専", "後の行");
    useTable = {{"商業地", "商業"}, {"住宅地", "住宅"}, {"住宅地", "後の行"}};

    ListRow a = row(true, "A", 1);
    a.standardPrice = 100000;
    a.rates = {101.5, 0.04, 0};
    a.prices = {101500, 102000, 0};
    a.borderMark = "P";
    list.rows = {a, row(false, "C"), row(true, "B")};

    EXPECT_EQ(write(2), Outcome::Delivered);
    const QString expected =
        kNames +
        "\"11007/A 1\",\"11007\",\"A 1\",\"鑑定太郎\",\"202501\",101.5,101500,\"住宅\",\"住宅地\",\"市街化区域\","
        "\"第一種低層住居専用地域\",\"東通り\",\"東町\",\"東町1-1,\"北\"\",\"東駅 "
        "北口\",350.5,\"P\",\"11201\",\"川口市\","
        "\"00000\",\"\",\"\",\"\",\"東町(県)5-2\",\"\"\r\n"
        "\"11007/B\",\"11007\",\"B\",\"\",\"202501\",0,0,\"\",\"\",\"\",\"\",\"\",\"東町\",\"\",\"\",0,\"\",\"\",\"\","
        "\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    EXPECT_EQ(text(workFile("KAKAKU_2025_01.txt")), expected);
    EXPECT_EQ(text(outFile("KAKAKU_2025_01.txt")), expected);
    EXPECT_EQ(statuses, QStringList({"ただ今、「①時点修正価格」メモ価格複写中・・・", "宅地番号：A 1", "宅地番号：B"}));
    EXPECT_EQ(meter, QStringList({"0/3", "1/3", "2/3", "3/3", "0/3"}));

    // Period ②'s rate with a fraction below 1, and kind 1 writes rate 0 and the standard price whatever the list
    // holds, under the start date of period ①.
    list.dates[2] = {2018, 7, 7};
    list.dates[0] = {1988, 30, 12};
    EXPECT_EQ(write(3), Outcome::Delivered);
    EXPECT_TRUE(text(outFile("KAKAKU_2025_07.txt")).contains("\"202507\",0.04,102000,"));
    EXPECT_EQ(write(1), Outcome::Delivered);
    EXPECT_TRUE(text(outFile("KAKAKU_2018_12.txt")).contains("\"201812\",0,100000,"));
    EXPECT_EQ(beeps, 0);
}

// The corresponding point takes the prefecture's kind only as a benchmark point and only once.
TEST_F(PriceInfoTextTest, TheCorrespondingPointTakesThePrefectureKindOnlyAsABenchmarkPoint) {
    const struct {
        const char *kind, *name, *written;
    } cases[] = {{"公示地", "西町", "西町5-2"}, {"県基準地", "東町(県)", "東町(県)5-2"}, {"基準地", "東町", "東町(県)5-2"}};
    list.rows = {row(true, "A", 1)};
    MsgBoxResponder boxes;
    for (const auto &c : cases) {
        QFile::remove(relatedFile());
        putLot(relatedFile(), lot("A", 1),
               {{"行番号", 4}, {"行種別", c.kind}, {"行宅地番号", c.name}, {"行宅地番号１", 5}, {"行宅地番号２", 2}});
        boxes.answer(vbOK, "標準宅地調書がありません。");
        EXPECT_EQ(write(2), Outcome::Delivered);
        EXPECT_TRUE(text(outFile("KAKAKU_2025_01.txt")).contains(QString(",\"%1\",\"\"\r\n").arg(c.written)))
            << c.kind << " " << text(outFile("KAKAKU_2025_01.txt")).toStdString();
    }
}

// Texts are written in quotes as they stand, as the receivers read them. Quotes at the start, inside, doubled
// and at the end, and commas, read back exactly by the file's rule (a quote inside a quoted text is a character
// of it unless the comma or the line end follows); a quote directly before a comma or a line break cannot be
// carried: the lot and the item are named and no file is written or delivered.
TEST_F(PriceInfoTextTest, QuotesAndCommasReadBackExactlyOrAreNamed) {
    double n = 0;
    for (const auto &c : test::kQuotedTextCases) {
        SCOPED_TRACE(c.text);
        QFile::remove(workFile("KAKAKU_2025_01.txt"));
        QFile::remove(outFile("KAKAKU_2025_01.txt"));
        ++n; // a lot of its own for each text
        putLot(registerFile(), lot("A", n), {{"所在地番", c.text}, {"最寄駅", c.text}});
        list.rows = {row(true, "A", n)};
        const QString where = "A " + QString::number(n) + "　";
        if (!c.carried) {
            MsgBoxResponder boxes;
            boxes.answer(vbOK, "ファイルを書き出しませんでした。");
            EXPECT_EQ(write(2), Outcome::NotDelivered);
            EXPECT_TRUE(boxes.allAnswered());
            ASSERT_EQ(boxes.calls().size(), 1u);
            EXPECT_TRUE(boxes.calls()[0].prompt.contains(where + "所在及び地番")) << boxes.calls()[0].prompt.toStdString();
            EXPECT_TRUE(boxes.calls()[0].prompt.contains(where + "最寄駅・駅名")) << boxes.calls()[0].prompt.toStdString();
            EXPECT_FALSE(QFile::exists(workFile("KAKAKU_2025_01.txt")));
            EXPECT_FALSE(QFile::exists(outFile("KAKAKU_2025_01.txt")));
            continue;
        }
        ASSERT_EQ(write(2), Outcome::Delivered);
        const QStringList lines = text(outFile("KAKAKU_2025_01.txt")).split("\r\n");
        ASSERT_EQ(lines.size(), 3); // the names line, the lot and the empty rest after the last CR LF
        const QStringList fields = SplitQuotedLine(lines[1], u',', false, QuoteRule::Undoubled);
        ASSERT_EQ(fields.size(), 25);
        EXPECT_EQ(fields[13], c.text);
        EXPECT_EQ(fields[14], c.text);
    }
}

TEST_F(PriceInfoTextTest, TaxUseClassIsTheTablesFirstRowOrTheUseClassItself) {
    const UseTable table{{"商業地", ""}, {"住宅地", "住宅"}, {"住宅地", "後の行"}, {"", "空"}};
    const std::pair<const char *, const char *> cases[] = {
        {"住宅地", "住宅"}, {"商業地", ""}, {"工業地", "工業地"}, {"", ""}};
    for (const auto &[use, tax] : cases)
        EXPECT_EQ(TaxUseClassOf(table, use), tax) << use;
}

TEST_F(PriceInfoTextTest, KanpoCodesMatchTheGazetteTextByKind) {
    putCode(1, "1低専", "最初");
    putCode(3, "商業", "商業地域");
    putCode(4, "商業", "後の商業");
    const QString p = AddBackslash(folders().gszUnifiedCodePath) + "CODE_017.MDB";
    EXPECT_EQ(ReadKanpoCodes(p, 4, 6, "商業"), "商業地域"); // rows by 行番号 across the gap, the first match
    EXPECT_EQ(ReadKanpoCodes(p, 7, 6, "商業"), "後の商業"); // every row, the last match
    EXPECT_EQ(ReadKanpoCodes(p, 4, 6, "1低"), "");          // equal texts only
    EXPECT_EQ(ReadKanpoCodes(p, 4, 6, " "), "");
    EXPECT_EQ(ReadKanpoCodes(p, 6, 6, "商業"), "");
    EXPECT_EQ(ReadKanpoCodes(p + "x", 4, 6, "商業"), "");
}

// No ticked row still gives the names line, which replaces an older file of the name; the older one goes to the
// trash. Without the register its items stay empty after the message.
TEST_F(PriceInfoTextTest, WithoutTickedRowsTheNamesLineReplacesAnOlderFile) {
    QFile old(outFile("KAKAKU_2025_01.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    list.rows = {row(false, "A")};
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "標準宅地調書がありません。");
    EXPECT_EQ(write(2), Outcome::Delivered);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(MsgBoxIcon(boxes.calls().at(0).buttons), vbExclamation);
    EXPECT_EQ(text(outFile("KAKAKU_2025_01.txt")), kNames);
    EXPECT_TRUE(trashedNames().contains("KAKAKU_2025_01.txt"));
}

// A failing step asks in the "オープンエラー" box; OK repeats it, Cancel ends the call without a file cut short
// anywhere: the older files of the name stay as they were.
TEST_F(PriceInfoTextTest, CancelledFailureLeavesTheOlderFilesAlone) {
    Database db;
    Create_CodeDB(1, 0, registerFile(), db); // a register without 主テーブル
    for (const QString &f : {workFile("KAKAKU_2025_01.txt"), outFile("KAKAKU_2025_01.txt")}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    list.rows = {row(true, "A")};
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "エラー番号3078が発生しました。").answer(vbCancel, "エラー番号3078が発生しました。");
    EXPECT_EQ(write(2), Outcome::NotDelivered);
    ASSERT_TRUE(boxes.allAnswered());
    const MsgBoxCall &box = boxes.calls().at(0);
    EXPECT_EQ(box.title, "オープンエラー");
    EXPECT_EQ(box.buttons, vbOKCancel | vbQuestion);
    EXPECT_TRUE(box.prompt.contains("\r\n\r\nエラー内容："));
    EXPECT_TRUE(box.prompt.endsWith("\r\n\r\n 継続しますか？"));
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(text(workFile("KAKAKU_2025_01.txt")), "old");
    EXPECT_EQ(text(outFile("KAKAKU_2025_01.txt")), "old");
    EXPECT_EQ(QDir(LotWorkFolder()).entryList({"*KAKAKU*"}, QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(PriceInfoTextTest, AWorkCopyThatCannotBeMadeIsAskedAbout) {
    QDir().mkpath(workFile("KAKAKU_2025_01.txt")); // a folder in the way
    MsgBoxResponder boxes;
    boxes.answer(vbCancel, "が発生しました。");
    EXPECT_EQ(write(2), Outcome::NotDelivered);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(QFile::exists(outFile("KAKAKU_2025_01.txt")));
}

// No room on the output drive keeps the older file there and the written one in the work folder; the work folder
// itself as output keeps the written file.
TEST_F(PriceInfoTextTest, WithoutRoomOrWithTheWorkFolderTheWorkCopyStays) {
    {
        output = "D:\\FD";
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "標準宅地調書がありません。")
            .answer(vbOK, "ディスクの容量が足りません！別のディスクに複写して下さい。");
        EXPECT_EQ(write(2), Outcome::WorkOnly);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(text(workFile("KAKAKU_2025_01.txt")), kNames);
    }
    output = LotWorkFolder();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "標準宅地調書がありません。");
    EXPECT_EQ(write(2), Outcome::WorkOnly);
    EXPECT_EQ(text(workFile("KAKAKU_2025_01.txt")), kNames);
    EXPECT_TRUE(trashedNames().isEmpty());
}

} // namespace price_info_text_test
} // namespace doza::test

// The income-card CSV import run headless: card keys, values where the card's load finds them, coded items,
// the register write-back and the unit of one card.
#include <QDir>
#include <QFile>

#include "../../cases/direct/DirectOpsFixture.h"
#include "handover/csv/CsvIncomeImport.h"
#include "platform/text/Cp932.h"
#include "storage/MasterDbs.h"
#include "storage/RegisterDb.h"

namespace doza::test {

namespace {

class CsvIncomeImportTest : public DirectOpsFixture {
protected:
    void SetUp() override {
        DirectOpsFixture::SetUp();
        title();
        folders().gszUnifiedCodePath = path(QStringLiteral("CODE"));
        QDir().mkpath(folders().gszUnifiedCodePath);
        const QString structure = folders().gszUnifiedCodePath + QStringLiteral("/CODE_042.MDB");
        Database db;
        Create_CodeDB(1, 0, structure, db);
        exec(structure, U("INSERT INTO コード表 (行番号, コード, 内容, 官報公示) VALUES (1, 3, 'ＲＣ', 'RC')"));
        opts.csvPath = path(QStringLiteral("in.csv"));
        opts.prefCode = 13;
        opts.cityCode = 107;
        opts.fieldCount = 8;
        opts.sourceColumns = QStringList(kCsvIncomeItemCount, QString());
        // Columns: lot no, lot no1, structure, designated FAR, zoning, floor area 1, 基準階, its basement mark.
        for (auto [item, col] : {std::pair{3, 1}, {4, 2}, {13, 3}, {19, 4}, {22, 5}, {37, 6}, {163, 7}, {164, 8}})
            opts.sourceColumns[item - 1] = QString::number(col);
    }
    void writeCsv(const QString &text) {
        QFile f(opts.csvPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ToCp932(text));
    }
    static QString header() { return U("番号,番号1,構造,容積,用途地域,床面積,基準階,地下\r\n"); }
    QString registerPath() const { return LotFilePath(RegisterDbFileName(107)); }
    void registerRow(const LotKey &key, const QVariantMap &values) {
        PutLotRow(RegisterDbFileName(107),
                  [](long no, const QString &p, Database &db) { CreateDb_H(no, p, db, RegisterDbFileName(107), true); },
                  key, values);
    }
    QVariant registerField(const LotKey &key, const QString &field) {
        return query(registerPath(),
                     U("SELECT ") + field + U(" FROM 主テーブル WHERE 市区町村№ = ? AND 標準宅地番号 = ? AND 標準宅地番号１ = ?"),
                     {key.shikuNo, key.lotNo, key.lotNo1});
    }
    int cardCount() { return query(directPath, U("SELECT COUNT(*) FROM 直接法１")).toInt(); }

    CsvIncomeImportOptions opts;
};

TEST_F(CsvIncomeImportTest, NumbersCardsAndStoresValuesWhereTheCardReadsThem) {
    writeCsv(header() + U("東町,5,RC,300,商業地域,120.5,3,B\r\n") + U("短い,1\r\n") +
             U("西町,6,鉄骨造,\"1,200\",1住居,80,2,b\r\n"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("CSV取込が完了しました。(2件)"));
    const CsvIncomeImportResult r = RunCsvIncomeImport(opts);
    EXPECT_TRUE(r.completed);
    EXPECT_EQ(r.imported, 2);
    EXPECT_EQ(cardCount(), 2); // the short record took no number

    const CardBuffer one = readDirect({QString(), 1});
    EXPECT_EQ(one.text("ImT_S01_1", 2), U("東町"));
    EXPECT_EQ(one.text("ImT_S01_1", 1), U("令和"));
    EXPECT_EQ(one.code(1, 1), 2018);
    EXPECT_EQ(one.number("ImN_S01_1", 1), 9);
    EXPECT_EQ(one.number("ImN_S01_1", 2), 13);
    EXPECT_EQ(one.number("ImN_S01_1", 3), 107);
    EXPECT_EQ(one.number("ImN_S01_1", 4), 5);
    EXPECT_EQ(one.number("ImN_S01_1", 15), 300);
    EXPECT_EQ(one.number("SSOption_S01_1", 2), 1); // 一般
    EXPECT_EQ(one.cell("vaSpread_S01_3", 6, 1), U("120.5"));
    EXPECT_EQ(one.number("ImN_S01_2", 45), 3); // "B": the basement standard floor
    EXPECT_EQ(one.number("ImN_S01_2", 44), 0);
    // Coded item: the master's 官報公示 "RC" gives the code; a text not in the master gives 0.
    EXPECT_EQ(one.text("ImT_S01_1", 8), U("RC"));
    EXPECT_EQ(one.code(8, 1), 3);

    const CardBuffer two = readDirect({QString(), 2});
    EXPECT_EQ(two.number("ImN_S01_1", 15), 1200); // the card reads "1,200" with its separator dropped
    EXPECT_EQ(two.code(8, 1), 0);
    EXPECT_EQ(two.number("ImN_S01_2", 44), 2); // "b" is not "B"
    EXPECT_EQ(two.text("ImT_S01_1", 10), U("1住居"));
    EXPECT_EQ(directCardSession().current, (CaseKey{QString(), 2}));
}

// The assumed building's structure code goes where the card keeps it, beside its text; the present use's
// structure, the card's other coded structure, keeps its own code.
TEST_F(CsvIncomeImportTest, TheStructureCodeGoesToTheAssumedBuildingsRow) {
    CardBuffer existing;
    existing.setText("ImT_S01_1", 7, U("SRC"));
    existing.setCode(7, 1, 5);
    saveDirect({QString(), 1}, existing);
    writeCsv(U("東町,5,RC,300,,1,1,\r\n"));
    opts.headerLine = false;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("(1件)"));
    RunCsvIncomeImport(opts);
    const auto code = [&](int no) {
        return query(directPath, U("SELECT 値 FROM 直接法３ WHERE 管理２ = 1 AND 頁番号 = 1 AND 値番号 = ?"),
                     {no})
            .toDouble();
    };
    EXPECT_EQ(code(8), 3);
    EXPECT_EQ(code(7), 5);
    EXPECT_EQ(readDirect({QString(), 1}).text("ImT_S01_1", 7), U("SRC"));
}

TEST_F(CsvIncomeImportTest, WritesZoningAndRatiosIntoTheLotsRegisterRow) {
    const LotKey east{107, QString(), U("東町"), 5, 0};
    const LotKey west{107, QString(), U("西町"), 6, 0};
    registerRow(east, {{U("用途地域"), U("住")}, {U("用途地域№"), 1}, {U("指定容積率"), 100}});
    registerRow(west, {{U("用途地域"), U("住")}, {U("用途地域№"), 1}, {U("指定容積率"), 100}});
    writeCsv(U("東町,5,RC,300,商業地域,1,1,\r\n西町,6,RC,\"1,200\",1住居,1,1,\r\n"));
    opts.headerLine = false;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("(2件)"));
    RunCsvIncomeImport(opts);
    EXPECT_EQ(registerField(east, U("用途地域")).toString(), U("商業"));
    EXPECT_EQ(registerField(east, U("用途地域№")).toInt(), 5);
    EXPECT_EQ(registerField(east, U("指定容積率")).toDouble(), 300);
    // A half-width digit matches no zoning row (the card keeps the text); the register reads "1,200" up to its
    // separator.
    EXPECT_EQ(registerField(west, U("用途地域")).toString(), U("住"));
    EXPECT_EQ(registerField(west, U("指定容積率")).toDouble(), 1);
}

TEST_F(CsvIncomeImportTest, KeysFromTheFileAndSecondRecordEditsTheFirstsCard) {
    opts.autoNumber = false;
    opts.fieldCount = 4;
    opts.sourceColumns = QStringList(kCsvIncomeItemCount, QString());
    opts.sourceColumns[2] = "1";
    opts.sourceColumns[8] = "2";
    opts.sourceColumns[9] = "3";
    opts.sourceColumns[15] = "4"; // 延床面積
    writeCsv(header() + U("A,K,7,500\r\nB,K,7,\r\n"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("(2件)"));
    RunCsvIncomeImport(opts);
    EXPECT_EQ(cardCount(), 1);
    const CardBuffer card = readDirect({U("K"), 7});
    EXPECT_EQ(card.text("ImT_S01_1", 2), U("B"));
}

TEST_F(CsvIncomeImportTest, FailuresEndTheRunWithoutAHalfWrittenCard) {
    struct Case {
        const char *name;
        QString csv;
        bool brokenRegister;
        int cardsLeft;
    };
    const Case cases[] = {
        // The second record's structure is longer than its 6-character field.
        {"text too long", U("東町,5,RC,1,,1,1,\r\n西町,6,鉄筋コンクリート造,1,,1,1,\r\n"), false, 1},
        // The register cannot be opened after the card's rows were planned: the card is rolled back with it.
        {"register unreadable", U("東町,5,RC,1,,1,1,\r\n"), true, 0},
        // A malformed record anywhere stops the run before anything is written.
        {"malformed csv", U("東町,5,RC,1,,1,1,\r\n\"西町\"x,6,RC,1,,1,1,\r\n"), false, 0},
    };
    opts.headerLine = false;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        exec(directPath, U("DELETE FROM 直接法１"));
        exec(directPath, U("DELETE FROM 直接法２"));
        QFile::remove(registerPath());
        if (c.brokenRegister) {
            QFile f(registerPath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("not a database");
        }
        writeCsv(c.csv);
        int errorBoxes = 0;
        const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &call) {
            EXPECT_FALSE(call.prompt.contains(U("CSV取込が完了しました。")));
            errorBoxes += call.prompt.contains(U("ｴﾗｰ")) || call.prompt.contains(U("取込を中止しました。")) ? 1 : 0;
            return vbOK;
        });
        const CsvIncomeImportResult r = RunCsvIncomeImport(opts);
        SetMsgBoxHandler(previous);
        EXPECT_FALSE(r.completed);
        EXPECT_GE(errorBoxes, 1);
        EXPECT_EQ(cardCount(), c.cardsLeft);
        const int values = query(directPath, U("SELECT COUNT(*) FROM 直接法２")).toInt();
        EXPECT_EQ(values > 0, c.cardsLeft > 0);
    }
}

// Without the title database the run stops after its one box; a file of another code page is refused whole;
// records left out are named in the completion box.
TEST_F(CsvIncomeImportTest, StopsWithoutTitleRefusesBadTextAndNamesWhatWasLeftOut) {
    opts.headerLine = false;
    writeCsv(U("東町,5,RC,1,,1,1,\r\n西町,6,RC,1,,1,1,\r\n"));
    QFile::rename(LotFilePath("SI_01.MDB"), LotFilePath("SI_01.bak"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("初期設定を先に行ってください！"));
        EXPECT_FALSE(RunCsvIncomeImport(opts).completed);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(cardCount(), 0);
    }
    QFile::rename(LotFilePath("SI_01.bak"), LotFilePath("SI_01.MDB"));
    {
        QFile f(opts.csvPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(U("東町,5,RC,1,,1,1,\r\n西町,6,RC,1,,1,1,\r\n").toUtf8());
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("in.csv」はUTF-8で保存されています。"));
        EXPECT_FALSE(RunCsvIncomeImport(opts).completed);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(cardCount(), 0);
    }
    writeCsv(U("東町,5,RC,1,,1,1,\r\n短い,1\r\n"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("CSV取込が完了しました。(1件)"));
    EXPECT_TRUE(RunCsvIncomeImport(opts).completed);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_TRUE(boxes.calls()[0].prompt.contains(U("・列数が取込元の8列と違うレコード：1件")));
    EXPECT_EQ(MsgBoxIcon(boxes.calls()[0].buttons), vbExclamation);
}

} // namespace

} // namespace doza::test

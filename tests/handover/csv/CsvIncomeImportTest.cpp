// The income-card CSV import run headless: card keys, values where the card's load finds them, coded items,
// the register write-back and the unit of one card.
#include <QDir>
#include <QFile>
#include <map>

#include "../../cases/direct/DirectOpsFixture.h"
#include "handover/csv/CsvIncomeImport.h"
#include "platform/text/Cp932.h"
#include "storage/LotMasterDbs.h"
#include "storage/MasterDbs.h"
#include "storage/RegisterDb.h"

namespace doza::test {

namespace {

// Runs RunCsvIncomeImport against real CSV, master, register and card database files in a test
// folder. Each test adjusts the shared opts, writes the input at opts.csvPath, queues the message
// box it expects and runs the import, then reads the result back through the card loader or with
// plain SQL. The queue must be in place before the run, because the import reports its outcome
// through message boxes. The SQL helpers query the tables directly, so they show where a value was
// stored and not just that the card can load it.
class CsvIncomeImportTest : public DirectOpsFixture {
protected:
    // Prepares the title database, a structure master and a default column mapping. A test that
    // needs another layout replaces fieldCount and sourceColumns together, since records whose
    // column count differs from fieldCount are left out.
    void SetUp() override {
        DirectOpsFixture::SetUp();
        title();
        folders().gszUnifiedCodePath = path(QStringLiteral("CODE"));
        QDir().mkpath(folders().gszUnifiedCodePath);
        const QString structure = folders().gszUnifiedCodePath + QStringLiteral("/CODE_042.MDB");
        Database db;
        Create_CodeDB(1, 0, structure, db);
        // The single master row carries code 3 under two spellings, full-width ＲＣ in 内容 and
        // half-width RC in 官報公示, so a test can tell which of the two columns matched.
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
    // Encodes the text as code page 932, the encoding the import accepts, and replaces the earlier
    // content of the file. A test may therefore call this before each of several runs.
    void writeCsv(const QString &text) {
        QFile f(opts.csvPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ToCp932(text));
    }
    static QString header() { return U("番号,番号1,構造,容積,用途地域,床面積,基準階,地下\r\n"); }
    // Number 107 must agree with opts.cityCode from the set-up. A test that changes the
    // municipality has to build its own path and query.
    QString registerPath() const { return LotFilePath(RegisterDbFileName(107)); }
    void registerRow(const LotKey &key, const QVariantMap &values) {
        PutLotRow(RegisterDbFileName(107),
                  [](long no, const QString &p, Database &db) { CreateDb_H(no, p, db, RegisterDbFileName(107), true); },
                  key, values);
    }
    // Selects the lot by municipality number, lot number and lot sub-number together. The name
    // part of the key takes no part in the lookup.
    QVariant registerField(const LotKey &key, const QString &field) {
        return query(registerPath(),
                     U("SELECT ") + field + U(" FROM 主テーブル WHERE 市区町村№ = ? AND 標準宅地番号 = ? AND 標準宅地番号１ = ?"),
                     {key.shikuNo, key.lotNo, key.lotNo1});
    }
    // Counts header rows, of which a card has one; the card's numbers and codes lie in 直接法２ and
    // 直接法３.
    int cardCount() { return query(directPath, U("SELECT COUNT(*) FROM 直接法１")).toInt(); }

    CsvIncomeImportOptions opts;
};

// Follows three records through automatic numbering. The middle one has two columns instead of
// eight and is skipped, so 西町 becomes card 2 and not card 3.
TEST_F(CsvIncomeImportTest, NumbersCardsAndStoresValuesWhereTheCardReadsThem) {
    // The quotes around 1,200 keep its comma inside the field; without them the record would have
    // nine columns and be left out.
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
    // The prefecture 13 and the municipality 107 come from the options, not from a CSV column.
    EXPECT_EQ(one.number("ImN_S01_1", 2), 13);
    EXPECT_EQ(one.number("ImN_S01_1", 3), 107);
    EXPECT_EQ(one.number("ImN_S01_1", 4), 5);
    EXPECT_EQ(one.number("ImN_S01_1", 15), 300);
    EXPECT_EQ(one.number("SSOption_S01_1", 2), 1); // 一般
    EXPECT_EQ(one.cell("vaSpread_S01_3", 6, 1), U("120.5"));
    // The basement mark chooses the row for 基準階: with "B" the 3 goes to row 45 and row 44 stays 0,
    // with any other mark tried here it goes to row 44.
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
    // The run leaves the direct-method session on the last card it wrote.
    EXPECT_EQ(directCardSession().current, (CaseKey{QString(), 2}));
}

// The assumed building's structure code goes where the card keeps it, beside its text; the present use's
// structure, the card's other coded structure, keeps its own code.
TEST_F(CsvIncomeImportTest, TheStructureCodeGoesToTheAssumedBuildingsRow) {
    // A card numbered 1 exists before the run. Automatic numbering starts at 1 again and writes
    // into that card, so the values the CSV does not map, here row 7 with SRC and code 5, must
    // survive.
    CardBuffer existing;
    existing.setText("ImT_S01_1", 7, U("SRC"));
    existing.setCode(7, 1, 5);
    saveDirect({QString(), 1}, existing);
    // The trailing comma supplies the empty eighth column, the basement mark. Without it the
    // record would count seven columns and be left out.
    writeCsv(U("東町,5,RC,300,,1,1,\r\n"));
    opts.headerLine = false;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("(1件)"));
    RunCsvIncomeImport(opts);
    // Reads the code row straight from 直接法３, so a code saved under the wrong 値番号 shows up even if
    // the card's own load and save agreed on the mistake.
    const auto code = [&](int no) {
        return query(directPath, U("SELECT 値 FROM 直接法３ WHERE 管理２ = 1 AND 頁番号 = 1 AND 値番号 = ?"),
                     {no})
            .toDouble();
    };
    EXPECT_EQ(code(8), 3);
    EXPECT_EQ(code(7), 5);
    EXPECT_EQ(readDirect({QString(), 1}).text("ImT_S01_1", 7), U("SRC"));
}

// A coded text matches the master's 内容 as well as its 官報公示.
TEST_F(CsvIncomeImportTest, ACodedTextMatchesTheMastersContentToo) {
    // The full-width text differs from the half-width 官報公示, so code 3 can come only from the 内容
    // column.
    writeCsv(U("東町,5,ＲＣ,300,,1,1,\r\n"));
    opts.headerLine = false;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("(1件)"));
    RunCsvIncomeImport(opts);
    EXPECT_EQ(readDirect({QString(), 1}).code(8, 1), 3);
}

// Both lots start with the same known values, so a field the import overwrote can be told from one
// it left alone.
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
    // Card and register read the same text differently: "1,200" is 1200 on the card but 1 in the
    // register, because the register's reading ends at the comma.
    EXPECT_EQ(registerField(west, U("指定容積率")).toDouble(), 1);
}

// Every text of the zoning, fire-zone and road-kind lists that the card can hold gives the register its short name
// and number.
TEST_F(CsvIncomeImportTest, EveryListTextGivesTheRegisterItsShortNameAndNumber) {
    const LotKey lot{107, QString(), U("東町"), 5, 0};
    registerRow(lot, {});
    opts.headerLine = false;
    opts.fieldCount = 5;
    opts.sourceColumns = QStringList(kCsvIncomeItemCount, QString());
    for (auto [item, col] : {std::pair{3, 1}, {4, 2}, {22, 3}, {23, 4}, {25, 5}})
        opts.sourceColumns[item - 1] = QString::number(col);
    struct Row {
        // The 1-based CSV column under test; it also indexes the table of register fields below.
        int column;
        const char *texts, *shortName;
        int number;
    };
    const Row rows[] = {
        {3, "近隣商業地域|近商", "近商", 4}, {3, "商業地域|商業", "商業", 5}, {3, "工業専用地域|工専", "工専", 6},
        {3, "工業地域|工業", "工業", 7}, {3, "準工業地域|準工", "準工", 8},
        {3, "第１種低層住居専用地域|１低専|第一種低層住居専用地域|一低専", "１低専", 11},
        {3, "第２種低層住居専用地域|２低専|第二種低層住居専用地域|二低専", "２低専", 12},
        {3, "第１種中高層住居専用地域|１中専|第一種中高層住居専用地域|一中専", "１中専", 13},
        {3, "第２種中高層住居専用地域|２中専|第二種中高層住居専用地域|二中専", "２中専", 14},
        {3, "第１種住居地域|１住居|第一種住居地域|一住居", "１住居", 15},
        {3, "第２種住居地域|２住居|第二種住居地域|二住居", "２住居", 16}, {3, "準住居地域|準住居", "準住居", 17},
        {3, "記載無し|無", "無", 0}, {4, "防火地域|防火", "防火", 1}, {4, "準防火地域|準防|準防火", "準防", 2},
        {4, "無指定|無", "無", 0}, {5, "国道", "国道", 10}, {5, "都道", "都道", 21}, {5, "道道", "道道", 22},
        {5, "府道", "府道", 23}, {5, "県道", "県道", 24}, {5, "市道", "市道", 31}, {5, "区道", "区道", 32},
        {5, "町道", "町道", 33}, {5, "村道", "村道", 34}, {5, "私道", "私道", 40}, {5, "農道", "農道", 51},
        {5, "林道", "林道", 52}, {5, "区画街路", "区画街路", 60}, {5, "道路", "道路", 0}};
    // The three empty entries pad the table so that columns 3 to 5 index it directly, without an
    // offset.
    const char *fields[][2] = {{}, {}, {}, {"用途地域", "用途地域№"}, {"防火規制", "防火規制№"}, {"道路種別", "道路種別№"}};
    for (const Row &row : rows)
        for (const QString &text : U(row.texts).split(u'|')) {
            SCOPED_TRACE(text.toStdString());
            // The two unused list columns stay empty, so a run exercises one list at a time.
            QStringList record = {U("東町"), U("5"), QString(), QString(), QString()};
            record[row.column - 1] = text;
            writeCsv(record.join(U(",")) + U("\r\n"));
            MsgBoxResponder boxes;
            // The limit concerns zoning alone. 工業専用地域 has exactly 6 characters and goes through,
            // while 第１種住居地域 has 7 and ends the run with the field-too-small message.
            if (row.column == 3 && text.size() > 6) {
                // The card's 用途地域 holds 6 characters: a longer name stops the run before the register.
                const QVariant before = registerField(lot, U("用途地域№"));
                boxes.answer(vbOK, U("用途地域：フィールドが小さすぎて"));
                EXPECT_FALSE(RunCsvIncomeImport(opts).completed);
                // By this point the number is the 99 left by the previous reset, so a register
                // write made before the card failed would be noticed.
                EXPECT_EQ(registerField(lot, U("用途地域№")), before);
                continue;
            }
            boxes.answer(vbOK, U("(1件)"));
            ASSERT_TRUE(RunCsvIncomeImport(opts).completed);
            // The field is first set apart so each text shows its own effect.
            EXPECT_EQ(registerField(lot, U(fields[row.column][0])).toString(), U(row.shortName));
            EXPECT_EQ(registerField(lot, U(fields[row.column][1])).toInt(), row.number);
            // Neither 'x' nor 99 is an expected result. Without this reset, 商業 would pass on the
            // values that 商業地域 had just written, even if it matched nothing itself.
            exec(registerPath(), U("UPDATE 主テーブル SET ") + U(fields[row.column][0]) + U(" = 'x', ") +
                                     U(fields[row.column][1]) + U(" = 99"));
        }
}

// With automatic numbering off, items 9 and 10 give the two parts of the card key. Both records
// carry K and 7, so they meet in one card and the later lot number B replaces A.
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
    // The box counts imported records, not cards: two records here leave a single card.
    boxes.answer(vbOK, U("(2件)"));
    RunCsvIncomeImport(opts);
    EXPECT_EQ(cardCount(), 1);
    const CardBuffer card = readDirect({U("K"), 7});
    EXPECT_EQ(card.text("ImT_S01_1", 2), U("B"));
}

// Each card is one unit of work. A failure undoes the card being written but keeps those finished
// before it, so the expected count differs with the moment at which the run breaks off.
TEST_F(CsvIncomeImportTest, FailuresEndTheRunWithoutAHalfWrittenCard) {
    struct Case {
        const char *name;
        QString csv;
        bool brokenRegister;
        // Cards expected afterwards: 1 when the second record fails, 0 when the first card is
        // rolled back or when parsing fails before any write.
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
        // Clears the unreadable file so that one case does not affect the next. A register that
        // does not exist is no failure, as the first case still keeps its first card without one.
        QFile::remove(registerPath());
        if (c.brokenRegister) {
            QFile f(registerPath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("not a database");
        }
        writeCsv(c.csv);
        int errorBoxes = 0;
        // A handler of its own is used because the number and wording of the boxes vary by case.
        // It answers OK to each box, rejects the completion message and counts the error boxes;
        // the previous handler must be put back after the run.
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
        // Value rows must exist exactly when a card does. Rows without a header, or a header
        // without rows, would be a half-written card.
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
        // The same two well-formed records, now as UTF-8 bytes. The encoding is the only
        // difference, so it alone explains the refusal.
        f.write(U("東町,5,RC,1,,1,1,\r\n西町,6,RC,1,,1,1,\r\n").toUtf8());
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("in.csv」はUTF-8で保存されています。"));
        EXPECT_FALSE(RunCsvIncomeImport(opts).completed);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(cardCount(), 0);
    }
    // The second record has two columns instead of eight. It does not stop the run; the completion
    // box reports it and shows the warning icon.
    writeCsv(U("東町,5,RC,1,,1,1,\r\n短い,1\r\n"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("CSV取込が完了しました。(1件)"));
    EXPECT_TRUE(RunCsvIncomeImport(opts).completed);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_TRUE(boxes.calls()[0].prompt.contains(U("・列数が取込元の8列と違うレコード：1件")));
    EXPECT_EQ(MsgBoxIcon(boxes.calls()[0].buttons), vbExclamation);
}

// A municipality code below 100 names the register of the number 100 above it; fire zone, road kind, area, ratios
// and road width reach the lot's row, unmapped items leave theirs; the appraiser comes by the chosen option.
TEST_F(CsvIncomeImportTest, RegisterOfTheMunicipalityNumberAndTheAppraiserByTheOption) {
    // Adds one entry to a lot code master, creating the database if needed. The digit after the
    // underscore selects the kind of master, so sicd_313.MDB is created as kind 3.
    const auto master = [&](const char *file, double code, const char *name) {
        const QString p = AddBackslash(folders().gszLotCodePath) + U(file);
        if (!QFile::exists(p)) {
            Database db;
            CreateDb_LotCode(QString(U(file)).mid(5, 1).toInt(), p, db);
        }
        exec(p, U("INSERT INTO 主テーブル (行番号, コード, 項目１) VALUES (1, ?, ?)"), {code, U(name)});
    };
    folders().gszLotCodePath = path(QStringLiteral("CODE_SI"));
    QDir().mkpath(folders().gszLotCodePath);
    master("sicd_313.MDB", 105, "南町");
    // The spaces around this name and after the title's name are deliberate, as the card is
    // expected to receive both trimmed.
    master("sicd_413.MDB", 12, " 鑑定太郎 ");
    exec(LotFilePath("SI_01.MDB"), U("UPDATE 主テーブル SET 氏名№ = 99, 氏名 = '表題士  '"));
    // The key uses the number 105 and the name 南町, which the master above gives for code 105,
    // whereas the options carry only 5.
    const LotKey lot{105, U("南町"), U("東町"), 5, 0};
    PutLotRow(RegisterDbFileName(105),
              [](long no, const QString &p, Database &db) { CreateDb_H(no, p, db, RegisterDbFileName(105), true); },
              lot,
              {{U("用途地域"), U("住")}, {U("用途地域№"), 1}, {U("防火規制"), U("無")}, {U("防火規制№"), 0},
               {U("道路種別"), U("私道")}, {U("道路種別№"), 40}, {U("地積"), 99}, {U("指定容積率"), 100}});
    // Under this setting the imported area goes to 対象規模, and 地積 keeps the 99 it started with.
    gtSettings().CalcAreaChoice = 2;
    opts.cityCode = 5;
    opts.headerLine = false;
    opts.fieldCount = 11;
    opts.sourceColumns = QStringList(kCsvIncomeItemCount, QString());
    for (auto [item, col] : {std::pair{3, 1}, {4, 2}, {7, 3}, {8, 4}, {17, 5}, {20, 6}, {21, 7}, {23, 8}, {24, 9},
                             {25, 10}, {27, 11}})
        opts.sourceColumns[item - 1] = QString::number(col);
    writeCsv(U("東町,5,12,CSV名,60,200,400,準防火,\"1,150.5\",区画街路,6.5\r\n"));
    const auto field = [&](const QString &f) {
        return query(LotFilePath(RegisterDbFileName(105)), U("SELECT ") + f + U(" FROM 主テーブル WHERE 標準宅地番号 = '東町'"));
    };
    struct Case {
        int option;
        double code;
        const char *name;
    };
    // Option 0 takes code and name from the CSV. Option 1 takes the code 12 from the CSV and looks
    // its name up in the master. Option 2 ignores both columns and uses the title record's 99 and
    // name.
    for (const Case &c : {Case{0, 12, "CSV名"}, Case{1, 12, "鑑定太郎"}, Case{2, 99, "表題士"}}) {
        SCOPED_TRACE(c.option);
        opts.appraiserOption = c.option;
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("CSV取込が完了しました。(1件)"));
        ASSERT_TRUE(RunCsvIncomeImport(opts).completed);
        EXPECT_EQ(query(directPath, U("SELECT 評価員 FROM 直接法１ WHERE 管理２ = 1")).toString(), U(c.name));
        EXPECT_EQ(query(directPath, U("SELECT 値 FROM 直接法３ WHERE 管理２ = 1 AND 頁番号 = 1 AND 値番号 = 3")).toDouble(),
                  c.code);
    }
    // The card keeps the municipality code as given, 5; the added 100 serves the register.
    EXPECT_EQ(query(directPath, U("SELECT 値 FROM 直接法２ WHERE 管理２ = 1 AND 頁番号 = 1 AND 値番号 = 3")).toDouble(), 5);
    EXPECT_EQ(field(U("防火規制")).toString(), U("準防"));
    EXPECT_EQ(field(U("防火規制№")).toInt(), 2);
    EXPECT_EQ(field(U("道路種別")).toString(), U("区画街路"));
    EXPECT_EQ(field(U("道路種別№")).toInt(), 60);
    EXPECT_EQ(field(U("用途地域")).toString(), U("住")); // unmapped
    EXPECT_EQ(field(U("指定容積率")).toDouble(), 100);   // unmapped
    EXPECT_EQ(field(U("対象規模")).toDouble(), 1);       // read up to the separator
    EXPECT_EQ(field(U("地積")).toDouble(), 99);
    EXPECT_EQ(field(U("指定建ぺい率")).toDouble(), 60);
    EXPECT_EQ(field(U("基準容積率")).toDouble(), 200);
    EXPECT_EQ(field(U("特例的容積率")).toDouble(), 400);
    EXPECT_EQ(field(U("道路幅員")).toDouble(), 6.5);
    // The card reads the area with its separator dropped.
    EXPECT_EQ(query(directPath, U("SELECT 値 FROM 直接法２ WHERE 管理２ = 1 AND 頁番号 = 1 AND 値番号 = 17")).toDouble(),
              1150.5);
}

// Every item mapped to its own column: each number lands in its own value row of the card's tables, each text in
// its header field, and the fixed values of every card beside them.
TEST_F(CsvIncomeImportTest, EveryItemLandsInItsOwnFieldOrValueRow) {
    QStringList fields;
    // Each column holds its own item number, so a stored value names the item it came from: a 24
    // found in a row was written by item 24.
    for (int i = 1; i <= kCsvIncomeItemCount; ++i)
        fields << QString::number(i);
    const std::map<int, QString> texts = {
        {3, U("東町")},   {8, U("評価員名")}, {11, U("事務所")}, {13, U("RC")},     {22, U("商業地域")},
        {23, U("防火")},  {25, U("市道")},    {29, U(" 想定 ")}, {31, U(" 理由 ")}, {33, U(" F ")},
        {36, U(" 店舗 ")}, {92, U("住宅")},  {110, U("根拠")},   {115, U("損失")},  {164, U("B")},
        {193, U("土地")}};
    // Items that the card keeps as text, or that need a special mark, replace their number here
    // and are checked further down through the header fields or codes.
    for (const auto &[item, t] : texts)
        fields[item - 1] = t;
    QStringList quoted;
    for (const QString &f : fields)
        quoted << U("\"") + f + U("\"");
    writeCsv(quoted.join(U(",")) + U("\r\n"));
    opts.headerLine = false;
    opts.fieldCount = kCsvIncomeItemCount;
    for (int i = 1; i <= kCsvIncomeItemCount; ++i)
        opts.sourceColumns[i - 1] = QString::number(i);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("CSV取込が完了しました。(1件)"));
    ASSERT_TRUE(RunCsvIncomeImport(opts).completed);

    const auto value = [&](const char *table, int page, int no) {
        return query(directPath, U("SELECT 値 FROM ") + U(table) + U(" WHERE 管理２ = 1 AND 頁番号 = ? AND 値番号 = ?"),
                     {page, no});
    };
    struct Target {
        int item, page, no;
    };
    std::vector<Target> targets = {{4, 1, 4},   {5, 1, 5},   {12, 1, 7},  {14, 1, 10}, {15, 1, 11}, {16, 1, 13},
                                   {18, 1, 14}, {19, 1, 15}, {20, 1, 16}, {24, 1, 17},
                                   {27, 1, 20}, {28, 1, 21}, {30, 1, 22}, {161, 2, 42}, {162, 2, 43}, {163, 2, 45}};
    // The five income rows repeat a block of 14 items from item 32 on, and their value numbers
    // rise by 100. For n = 2 the block starts at item 46, which lands in row 203. Offsets missing
    // here include the text items, such as offset 4, the use: 36 in the first block and 92 in the
    // fifth.
    for (int n = 1; n <= 5; ++n) {
        const int r = 32 + 14 * (n - 1);
        for (auto [off, v] : {std::pair{0, 3}, {2, 4}, {5, 6}, {6, 7}, {7, 9}, {8, 10}, {9, 11}, {10, 12},
                              {11, 14}, {12, 13}, {13, 15}})
            targets.push_back({r + off, 3, 100 * n + v});
    }
    // Item 124 appears twice because its one value is stored in both row 3 and row 6 of page 3.
    for (auto [item, v] : {std::pair{102, 806}, {103, 809}, {104, 811}, {105, 814}, {106, 815}, {107, 1},
                           {108, 13}, {109, 15}, {111, 16}, {112, 17}, {113, 29}, {114, 10}, {116, 18}, {117, 20},
                           {118, 31}, {119, 21}, {120, 22}, {121, 23}, {122, 4}, {123, 5}, {124, 3}, {124, 6},
                           {125, 8}, {126, 9}, {127, 25}, {128, 26}, {129, 28}, {130, 12}})
        targets.push_back({item, 3, v});
    // Items 131 to 160 form three groups of ten whose value rows start 14 apart: item 131 goes to
    // row 4, item 141 to row 18 and item 151 to row 32.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 10; ++i)
            targets.push_back({131 + 10 * k + i, 2, 14 * k + 4 + i});
    // Each triple is item, page and value number. Item 193 is absent because it is text and is
    // checked as 公租公課.
    const int late[][3] = {
        {185, 5, 2},  {186, 5, 0},  {187, 4, 8},  {188, 4, 10}, {189, 5, 1},  {190, 5, 5},  {191, 5, 4},
        {192, 5, 6},  {194, 5, 10}, {195, 5, 8},  {196, 5, 9},  {197, 5, 13}, {198, 5, 12}, {199, 5, 20},
        {200, 5, 19}, {201, 5, 21}, {202, 5, 23}, {203, 5, 24}, {204, 4, 1},  {205, 4, 19}, {206, 4, 2},
        {207, 4, 3},  {208, 4, 5},  {209, 4, 20}, {210, 4, 6},  {211, 4, 16}, {212, 4, 12}, {213, 4, 21},
        {214, 4, 14}, {215, 4, 18}, {216, 6, 0},  {217, 6, 1},  {218, 6, 2},  {219, 6, 3},  {220, 6, 4},
        {221, 6, 6},  {222, 6, 5},  {223, 4, 0},  {224, 4, 4},  {225, 6, 8},  {226, 6, 9},  {227, 6, 10}};
    for (const auto &t : late)
        targets.push_back({t[0], t[1], t[2]});
    for (const Target &t : targets) {
        SCOPED_TRACE(testing::Message() << "item " << t.item << " -> (" << t.page << ", " << t.no << ")");
        EXPECT_EQ(value("直接法２", t.page, t.no).toDouble(), t.item);
    }
    // The fixed values of every card.
    EXPECT_EQ(value("直接法２", 1, 1).toDouble(), 9);
    EXPECT_EQ(value("直接法２", 1, 2).toDouble(), 13);
    EXPECT_EQ(value("直接法２", 1, 3).toDouble(), 107);
    EXPECT_EQ(value("直接法２", 2, 44).toDouble(), 0); // "B" sent the standard floor to 45
    EXPECT_EQ(value("直接法３", 1, 1).toDouble(), 2018);
    // The appraiser code comes from item 7, whose column holds 7.
    EXPECT_EQ(value("直接法３", 1, 3).toDouble(), 7);
    for (int no : {2, 10, 13, 14, 15, 16}) // no master for these texts: code 0
        EXPECT_EQ(value("直接法３", 1, no).toDouble(), 0) << no;
    EXPECT_EQ(value("直接法３", 1, 8).toDouble(), 3); // RC from CODE_042

    const auto header = [&](const char *field) {
        return query(directPath, U("SELECT ") + U(field) + U(" FROM 直接法１ WHERE 管理２ = 1")).toString();
    };
    // Trimming differs by field: 最有効使用の判定 keeps its surrounding spaces, while 有効率の理由, 算出区分１ and
    // 収益用途１ lose theirs.
    const std::pair<const char *, QString> fieldsExpected[] = {
        {"KEY和暦", U("令和")},     {"宅地区分", U("3")},        {"宅地番号", U("東町")},
        {"評価員", U("評価員名")},   {"用途２", U("事務所")},      {"構造２", U("RC")},
        {"用途地域", U("商業地域")}, {"防火区分", U("防火")},      {"道路種類", U("市道")},
        {"最有効使用の判定", U(" 想定 ")}, {"有効率の理由", U("理由")}, {"算出区分１", U("F")},
        {"収益用途１", U("店舗")},   {"収益用途５", U("住宅")},    {"共益費の算出根拠", U("根拠")},
        {"貸倒損失の算出根拠", U("損失")}, {"公租公課", U("土地")},
        // The card keeps these two ratios in its header, not as value rows.
        {"rivuvi指定建ぺい率", U("17")}, {"rivuvi特例容積率", U("21")}};
    for (const auto &[field, expected] : fieldsExpected)
        EXPECT_EQ(header(field), expected) << field;
}

} // namespace

} // namespace doza::test

/*
 * Runs JIREI_PCF on small rental case databases made on the spot and compares the PCF.TXT it
 * leaves, byte for byte or column by column, with texts built here. The fixture stores cases with
 * addCase, passes keys through run and records what the hooks report, so one run can be checked
 * for its file, ticks, progress and status texts. emptyLine gives the line of a case without data,
 * and the tests overlay the columns they feed. The later tests disturb the run with a stop, a file
 * size limit or an absent, unreadable or incomplete database, and check which output and ticks
 * remain.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <map>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "exchange/PubFmt2027.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "publicfmt/write/RentalFile.h"
#include "storage/MasterDbs.h"
#include "storage/RentalCaseDb.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnv.h"

using namespace doza;

namespace rental_file_test {

using Values = std::vector<std::tuple<int, int, double>>; // 頁番号, 値番号, 値

class PubRentalFileTest : public test::TestEnv {
protected:
    QString work, dbPath;
    // Row numbers in the order the hooks were called. They pile up over several runs of one test,
    // so a test that compares them after a second run has to clear them first.
    std::vector<int> unticked, reticked;
    std::vector<std::pair<int, int>> progress;
    QStringList statuses;
    int stopAt = 0; // the checkAbort call that answers true (0: never)
    // Counts checkAbort calls across runs. The hook tests for equality, so with stopAt 3 the third
    // call alone answers true, and a later run stops at the same place only if this is back at 0.
    int checks = 0;

    // The base SetUp comes first because path() and folders() are used right after it. The MST
    // folder starts out empty, so a city has no print name until a test adds a master. The case
    // database starts without cases; tests that need it absent or broken remove it again.
    void SetUp() override {
        TestEnv::SetUp();
        work = path("data/0001");
        QDir().mkpath(work);
        folders().gszCaseMasterPath = path("MST");
        folders().gszUnifiedCodePath = path("CODE_U"); // no code database: the built-in lists
        QDir().mkpath(path("MST"));
        dbPath = work + "/SI_S05.MDB";
        Database db;
        Create_ChintaiDB("SI_S05", 0, dbPath, db);
    }
    // Opens and closes its own connection, so no handle of the test is left on the file when the
    // code under test opens it. A failed ASSERT leaves only this helper; the calling test goes on.
    void exec(const QString &file, const QString &sql, const QVariantList &params = {}) {
        Database db;
        ASSERT_TRUE(DB_Open(db, file));
        db.Execute(sql, params);
        DB_Close(db);
    }
    // Column names cannot be bound as parameters, so they are joined into the SQL while the values
    // are bound. Names, marks and values are appended in the same pass over the map, which keeps
    // them in step; fields left out get the table's default.
    void addCase(const QString &k1, double k2, const std::map<QString, QVariant> &fields, const Values &v2 = {},
                 const Values &v3 = {}) {
        QString names = U("管理１, 管理２"), marks = "?, ?";
        QVariantList params{k1, k2};
        for (const auto &[name, value] : fields) {
            names += ", " + name;
            marks += ", ?";
            params << value;
        }
        exec(dbPath, U("INSERT INTO 賃貸事例１ (") + names + ") VALUES (" + marks + ")", params);
        // The child rows are inserted without column names, so the order of the five values must
        // match the order of the table's columns: both keys, page number, value number, value.
        for (const auto &[table, rows] : {std::pair{U("賃貸事例２"), &v2}, {U("賃貸事例３"), &v3}})
            for (const auto &[p, n, v] : *rows)
                exec(dbPath, "INSERT INTO " + table + " VALUES (?, ?, ?, ?, ?)", {k1, k2, p, n, v});
    }
    // The hooks only record, apart from checkAbort, which can end the run. The lambdas hold this,
    // which is fine because they live no longer than the call.
    bool run(const std::vector<PubCaseKey> &keys) {
        PubRunHooks hooks;
        hooks.checkAbort = [this] { return ++checks == stopAt; };
        hooks.untick = [this](int row) { unticked.push_back(row); };
        hooks.retick = [this](int row) { reticked.push_back(row); };
        hooks.status = [this](const QString &s) { statuses << s; };
        hooks.progress = [this](int done, int total) { progress.emplace_back(done, total); };
        return JIREI_PCF(work, "SI_S05.MDB", keys, hooks);
    }
    // A file that is not there reads as a marker text, so a check for an empty file cannot pass
    // when no file was written.
    QByteArray file() const {
        QFile f(work + "/PCF.TXT");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // The fields of each line (the test texts hold no comma).
    std::vector<QStringList> lines() const {
        // The text after the last line break is an empty part; skipping it makes the number of
        // entries equal the number of lines written.
        std::vector<QStringList> out;
        for (const QString &l : FromCp932(file()).split("\r\n", Qt::SkipEmptyParts))
            out.push_back(l.split(u','));
        return out;
    }
    // The line of a case that sets none of the columns but the fixed ones.
    static QStringList emptyLine(const QString &k1, double k2) {
        // The column list comes from the format class, so text columns start as an empty quoted
        // text and the others as 0. The indexes below count from 0, while the tests number columns
        // from 1: f[98] is column 99.
        ClsPubFmt2027 rec;
        rec.InitClass(1, 3);
        QStringList f;
        for (const PubFmtColumn &c : rec.Columns())
            f << (c.isText() ? "\"\"" : "0");
        f[0] = '"' + k1 + '"';
        f[1] = QString::number(k2);
        f[6] = "\"00\"";
        f[7] = "\"000\"";
        f[86] = "100";
        f[98] = "\"00000\"";
        f[102] = "\"0\"";
        f[129] = "\"VESTREL\"";
        return f;
    }
};

TEST_F(PubRentalFileTest, TwoCasesAreWrittenAsTheExpectedText) {
    // City 13-101 has a print name in the city master.
    {
        // The print name is stored with two trailing spaces; column 9 expects it without them, so
        // the test also covers the trimming.
        const QString p = path("MST/MST_003_13.MDB");
        Database db;
        CreateMasterFileFromSchema(p, db,
                                   U("table マスタ\n行番号 | Double | 0 |\nコード | Double | 0 |\n内容 | Text(40) | | "
                                     "allowed\n印刷内容 | Text(30) | | allowed\nindex IDX1 | primary | 行番号\n"));
        exec(p, U("INSERT INTO マスタ (行番号, コード, 内容, 印刷内容) VALUES (1, 101, '千代田区', '千代田区  ')"));
    }
    // The texts are picked to take different routes into the file: some are copied, some are
    // looked up and come out as codes, one is in no list and one is empty. The remarks hold a
    // blank line, half-width letters and trailing spaces.
    const std::map<QString, QVariant> a{
        {U("郵便番号"), "1000005"},
        {U("所在地番"), U("丸の内一丁目1番")},
        {U("住居表示"), U("丸の内1-1-1")},
        {U("ビルアパート名"), U("丸の内ビル")},
        {U("最寄り駅線"), U("山手線")},
        {U("最寄り駅"), U("東京")},
        {U("最寄り駅方位"), U("北西")},
        {U("最寄りバス停"), U("南口")},
        {U("最寄りバス停方位"), U("北北西")},
        {U("自然環境"), U("良好")},
        {U("周辺利用状況"), U("事務所ビル")},
        {U("土地の種別"), U("商業地（オフィス街）")},
        {U("品等"), U("中位")},
        {U("区域区分"), U("未線引都市計画区域")},
        {U("用途地域"), U("商業地域")},
        {U("契約用途"), U("事務所")},
        {U("契約用途他"), U("会議室")},
        {U("階層１"), U("地上")},
        {U("階層２"), U("地下")},
        {U("方位"), U("南")},
        {U("間取り"), U("1LDK")},
        {U("契約賃貸"), U("一棟貸し")},
        {U("契約賃貸他"), U("他形式")},
        {U("契約内装"), U("不明な内装")},
        {U("契約内装他"), U("内装他")},
        {U("ＯＡフロアー"), U("有")},
        {U("オートロック"), U("")},
        {U("ＥＶ"), U("無")},
        {U("設備他"), U("設備")},
        {U("建物用途"), U("事務所")},
        {U("構造"), U("鉄骨造")},
        {U("その他構造"), U("他構造")},
        {U("建築和暦"), U("令和")},
        {U("事情の有無"), U("有")},
        {U("事情の内容"), U("急ぎ")},
        {U("賃貸和暦"), U("令和")},
        {U("調査和暦"), U("平成")},
        {U("特記事項"), U("ab\r\n\r\n2行目  ")},
        {U("評価員"), U("鑑定太郎")},
        {U("事例区分公開"), 2},
        {U("賃料水準"), U("安い")},
        {U("事例番号"), U("R-7")},
    };
    // Page number, value number, value. The values mostly differ, so a column fed from the wrong
    // place shows up. Page 1 value 30, the 5000, is expected times twelve as 60000 in column 83.
    const Values a2{{1, 2, 13},    {1, 3, 101},     {1, 4, 44},    {1, 5, 30},      {1, 6, 12},    {1, 7, 31},
                    {1, 8, 3},     {1, 9, 5},       {1, 10, 55.5}, {1, 11, 5},      {1, 12, 4},    {1, 13, 1},
                    {1, 14, 2},    {1, 15, 4.5},    {1, 16, 10},   {1, 17, 200000}, {1, 18, 3600}, {1, 19, 210000},
                    {1, 20, 3780}, {1, 21, 400000}, {1, 22, 7200}, {1, 23, 100000}, {1, 24, 1800}, {1, 25, -10},
                    {1, 28, 500},  {1, 29, 27750},  {1, 30, 5000}, {2, 0, 8},       {2, 1, 1},     {2, 2, 900.25},
                    {2, 3, 2},     {2, 4, 6},       {2, 9, 350},   {2, 10, 80},     {2, 11, 80},   {2, 13, 600},
                    {3, 0, 3000},  {3, 2, 90},      {3, 3, -0.25}, {3, 4, 102},     {3, 5, 105}};
    addCase("A", 1, a, a2, {{1, 3, 12}});
    addCase("B", 2, {});
    ASSERT_TRUE(run({{1, "A", 1}, {2, "B", 2}}));

    QStringList la = emptyLine("A", 1);
    // Keyed by column number from 1, with only the columns that differ from emptyLine. Dates join
    // era, year, month and day: 令和 5, 4, 1 gives 2018 + 5 = 2023 and so 20230401; 平成 30, 12, 31
    // gives 20181231. In the remarks the blank line is skipped and the letters are widened.
    const std::map<int, QString> setA{
        {7, "\"13\""},
        {8, "\"101\""},
        {9, U("\"千代田区\"")},
        {10, "\"1000005\""},
        {11, U("\"丸の内一丁目1番\"")},
        {14, U("\"丸の内1-1-1\"")},
        {15, U("\"丸の内ビル\"")},
        {19, U("\"山手線\"")},
        {20, U("\"東京\"")},
        {21, "\"7\""},
        {22, "350"},
        {23, U("\"南口\"")},
        {24, "\"0\""},
        {25, "80"},
        {26, U("\"良好\"")},
        {27, U("\"事務所ビル\"")},
        {28, "\"72\""},
        {30, "\"2\""},
        {32, "\"2\""}, // by the 評価書 name
        {33, "\"05\""},
        {35, "80"},
        {37, "600"},
        {39, "\"2\""},
        {40, U("\"会議室\"")},
        {41, "\"1\""},
        {42, "3"},
        {43, "\"2\""},
        {44, "5"},
        {45, "55.5"},
        {46, "\"2\""},
        {47, "\"1LDK\""},
        {48, "\"3\""},
        {49, U("\"他形式\"")},
        {50, "\"0\""}, // a name the list does not hold
        {51, U("\"内装他\"")},
        {52, "\"1\""},
        {53, "\"\""}, // empty name: no lookup
        {54, "\"0\""},
        {55, U("\"設備\"")},
        {56, U("\"事務所\"")},
        {57, "\"03\""},
        {58, U("\"他構造\"")},
        {59, "8"},
        {60, "1"},
        {61, "\"3\""},
        {62, "2"},
        {63, "6"},
        {65, "900.25"},
        {67, "200000"},
        {68, "3600"},
        {69, "400000"},
        {70, "7200"},
        {71, "100000"},
        {72, "1800"},
        {73, "4.5"},
        {74, "10"},
        {75, "210000"},
        {76, "3780"},
        {78, "27750"},
        {79, "500"},
        {83, "60000"},
        {85, "\"1\""},
        {86, U("\"急ぎ\"")},
        {87, "90"},
        {88, "20230401"},
        {89, "2"},
        {90, "102"},
        {91, "-0.25"}, // sign rule 1
        {92, "105"},
        {94, "3238"}, // 3000 × 100/90 × 102/100 × 100/105 = 3238.09…
        {95, U("\"ａｂ\"")},
        {96, U("\"２行目\"")},
        {99, "\"00012\""},
        {100, U("\"鑑定太郎\"")},
        {102, "20181231"},
        {103, "\"2\""},
        {109, "\"3\""},
        {110, "44"},
        {120, "\"R-7\""},
    };
    for (const auto &[col, text] : setA)
        la[col - 1] = text;
    // Compared as bytes in code page 932, so the encoding, the quotes and the line break after the
    // last line are checked too.
    const QByteArray expected = ToCp932(la.join(u',') + "\r\n" + emptyLine("B", 2).join(u',') + "\r\n");
    const QByteArray got = file();
    EXPECT_EQ(got, expected);
    // A mismatch of whole files is hard to read, so the first line is compared again column by
    // column to name the wrong one. value() gives an empty text when the line is too short.
    if (got != expected) {
        const auto l = lines();
        for (int i = 0; i < 130 && !l.empty(); ++i)
            EXPECT_EQ(l[0].value(i), la[i]) << "column " << i + 1;
    }
    // The hooks get the row number of the key, the first member, and not the case number.
    EXPECT_EQ(unticked, (std::vector<int>{1, 2}));
    EXPECT_EQ(progress.back(), std::make_pair(2, 2));
    EXPECT_EQ(statuses.value(1), U("ただいま、賃貸事例B－2作成中・・"));
}

// Each case changes one input; the column it feeds is checked.
TEST_F(PubRentalFileTest, ColumnCases) {
    struct Case {
        std::map<QString, QVariant> fields;
        Values v2;
        int col;
        QString expected;
    };
    const QString cr = "\r\n";
    // A year or month of 0, an unknown era or a three-digit year makes the whole date 0, while day
    // 0 stays in it as 00. Remarks fill columns 95 to 98 with up to 60 characters each: 130
    // characters split into 60, 60 and 10. Blank lines take no column, and a fifth line is
    // dropped.
    const std::vector<Case> cases{
        {{{U("賃貸和暦"), U("令和")}}, {{1, 11, 0}, {1, 12, 4}, {1, 13, 1}}, 88, "0"},
        {{{U("賃貸和暦"), U("令和")}}, {{1, 11, 5}, {1, 12, 0}, {1, 13, 1}}, 88, "0"},
        {{{U("賃貸和暦"), U("天平")}}, {{1, 11, 5}, {1, 12, 4}, {1, 13, 1}}, 88, "0"},
        {{{U("賃貸和暦"), U("令和")}}, {{1, 11, 5}, {1, 12, 4}}, 88, "20230400"},        // day 0
        {{{U("賃貸和暦"), U("令和")}}, {{1, 11, 105}, {1, 12, 4}, {1, 13, 1}}, 88, "0"}, // 3-digit year
        {{{U("調査和暦"), U("令和")}}, {{1, 5, 1}, {1, 6, 5}, {1, 7, 1}}, 102, "20190501"},
        {{{U("特記事項"), QString(130, QChar(0x3042))}}, {}, 95, '"' + QString(60, QChar(0x3042)) + '"'},
        {{{U("特記事項"), QString(130, QChar(0x3042))}}, {}, 97, '"' + QString(10, QChar(0x3042)) + '"'},
        {{{U("特記事項"), cr + "A" + cr + "B"}}, {}, 95, U("\"Ａ\"")},
        {{{U("特記事項"), cr + "A" + cr + "B"}}, {}, 96, U("\"Ｂ\"")},
        {{{U("特記事項"), "1" + cr + "2" + cr + "3" + cr + "4" + cr + "5"}}, {}, 98, U("\"４\"")},
        {{}, {{3, 0, 1000}}, 94, "1000"}, // every factor 0: no correction
        {{}, {{1, 30, 0.5}}, 83, "6"},
        {{{U("最寄り駅方位"), U("北西  ")}}, {}, 21, "\"7\""},
        {{{U("用途地域"), U("第一種住居")}}, {}, 33, "\"00\""},
        {{{U("事例区分公開"), QVariant()}}, {}, 103, "\"0\""},
        {{{U("土地の種別"), U("住宅地(高級)")}}, {}, 28, "\"99\""},
        {{{U("土地の種別"), U("その他")}}, {}, 28, "\"00\""},
    };
    // A land-kind list that names one kind twice: the column takes the last entry of the name.
    {
        QDir().mkpath(path("CODE_U"));
        const QString p = path("CODE_U/CODE_106.MDB");
        Database db;
        Create_CodeDB(1, 0, p, db);
        for (const auto &[row, code, name] :
             {std::tuple{1, 61, "住宅地(高級)"}, {2, 99, "住宅地(高級)"}, {3, 0, "その他"}})
            exec(p, U("INSERT INTO コード表 (行番号, コード, 内容) VALUES (?, ?, ?)"), {row, code, U(name)});
    }
    std::vector<PubCaseKey> keys;
    // Each case gets its index plus one as both row number and second key, so line i of the file
    // belongs to cases[i].
    for (size_t i = 0; i < cases.size(); ++i) {
        addCase("C", double(i + 1), cases[i].fields, cases[i].v2);
        keys.push_back({int(i + 1), "C", double(i + 1)});
    }
    ASSERT_TRUE(run(keys));
    const auto l = lines();
    ASSERT_EQ(l.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        ASSERT_EQ(l[i].size(), 130) << "case " << i;
        EXPECT_EQ(l[i][cases[i].col - 1], cases[i].expected) << "case " << i << ", column " << cases[i].col;
    }
}

TEST_F(PubRentalFileTest, MissingCasesAreSkippedAndAStopKeepsTheLinesWritten) {
    addCase("A", 1, {});
    addCase("A", 3, {});
    addCase("A", 4, {});
    // The missing case is unticked and counted all the same; the key's number is read as the grid's text.
    ASSERT_TRUE(run({{1, "A", 1}, {2, "A", 2}, {3, "A", 3}}));
    EXPECT_EQ(file(), ToCp932(emptyLine("A", 1).join(u',') + "\r\n" + emptyLine("A", 3).join(u',') + "\r\n"));
    EXPECT_EQ(unticked, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));

    // Stopped before the third row: the two lines stay, the rows after keep their ticks.
    unticked.clear();
    // The first run has already advanced the counter; without the reset the third call of this run
    // would not be the one that stops it.
    checks = 0;
    stopAt = 3;
    run({{1, "A", 1}, {2, "A", 3}, {3, "A", 4}});
    EXPECT_EQ(file(), ToCp932(emptyLine("A", 1).join(u',') + "\r\n" + emptyLine("A", 3).join(u',') + "\r\n"));
    EXPECT_EQ(unticked, (std::vector<int>{1, 2}));

    // No ticked case left: an empty file.
    ASSERT_TRUE(run({}));
    EXPECT_EQ(file(), QByteArray());
}

TEST_F(PubRentalFileTest, AWriteThatFailsPartWayLeavesNoFileAndGivesTheTicksBack) {
    addCase("A", 1, {});
    addCase("A", 3, {});
    // The box text is scripted in advance, and allAnswered below confirms that the failure was
    // really reported. Both cases are stored before the size limit starts, so it applies to the
    // run alone.
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("「PCF.TXT」に書き込めませんでした。"));
    {
        // Room for the first line only: the third row's line fails part-way.
        const test::FileSizeLimit limit(rlim_t(emptyLine("A", 1).join(u',').size() + 2 + 10));
        EXPECT_FALSE(run({{1, "A", 1}, {2, "A", 2}, {3, "A", 3}}));
    }
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(QFile::exists(work + "/PCF.TXT"));
    // The rows handled before the failure (one written, one missing) are ticked again.
    EXPECT_EQ(unticked, (std::vector<int>{1, 2}));
    // Row 3, whose line failed, is in neither list: a row loses its tick only after it has been
    // handled, so there is nothing to give back for it.
    EXPECT_EQ(reticked, (std::vector<int>{1, 2}));
}

TEST_F(PubRentalFileTest, MissingCaseDatabaseLeavesNoOldFile) {
    QFile::remove(dbPath);
    {
        // An output file from an earlier run must not survive a failed one, or it could be taken
        // for the new result.
        QFile f(work + "/PCF.TXT");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    EXPECT_FALSE(run({{1, "A", 1}}));
    EXPECT_FALSE(QFile::exists(work + "/PCF.TXT"));
    EXPECT_TRUE(unticked.empty());
}

TEST_F(PubRentalFileTest, UnreadableCaseDatabaseIsReportedAndWritesNothing) {
    QFile::remove(dbPath);
    {
        // Here the file exists but is no database, so the run fails on opening it and not on its
        // absence.
        QFile f(dbPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, '\x5a'));
    }
    int boxes = 0;
    // The handler captures the local counter by reference, so the previous one has to be put back
    // before the test ends.
    const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &) {
        ++boxes;
        return vbOK;
    });
    EXPECT_FALSE(run({{1, "A", 1}}));
    SetMsgBoxHandler(previous);
    EXPECT_GE(boxes, 1);
    EXPECT_FALSE(QFile::exists(work + "/PCF.TXT"));
    EXPECT_TRUE(unticked.empty());
}

TEST_F(PubRentalFileTest, ADatabaseErrorAfterTheFileWasStartedLeavesNoFile) {
    addCase("A", 1, {});
    // The table is found missing once the file has been opened for output.
    exec(dbPath, U("DROP TABLE 賃貸事例３"));
    int boxes = 0;
    const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &) {
        ++boxes;
        return vbOK;
    });
    EXPECT_FALSE(run({{1, "A", 1}}));
    SetMsgBoxHandler(previous);
    // One box exactly: the error is reported once, and the output already started is removed.
    EXPECT_EQ(boxes, 1);
    EXPECT_FALSE(QFile::exists(work + "/PCF.TXT"));
}

} // namespace rental_file_test

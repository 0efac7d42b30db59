#include <QDir>
#include <QFile>
#include <functional>
#include <stdexcept>
#include <gtest/gtest.h>

#include "factors/ComparisonTable.h"
#include "appraisal/tables/TableExchange.h"
#include "appraisal/tables/TableExchangeFixture.h"
#include "common/IniFiles.h"
#include "storage/ComparisonTableDbs.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "support/ToldOnceCheck.h"

namespace doza {
namespace {

class TableExchangeTest : public test::TableExchangeFixture {};

// From the basic master into the open work file: every unit listed and marked, one name renamed in the map,
// an item name normalised, headings and cells carried; the editor keeps the last unit; closing ends the
// batch mode and writes the choices.
TEST_F(TableExchangeTest, CopiesMarkedTablesFromTheBasicMasterUnderTheMappedName) {
    const QString kihon = folder(U("kihon"));
    const QString work = folder(U("0001"));
    makeTable(kihon, U("住宅"), 1, U("2027標準"), U("街路条件"), 1, U("道路幅員"), 3, 3);
    makeTable(kihon, U("住宅"), 1, U("2027標準"), U("行政条件"), 5, U("建ぺい率"), 2, 2);
    makeTable(kihon, U("商業"), 3, U("旧標準"), U("街路条件"), 1, U("道路幅員"), 1, 1);

    HijunTable editor;
    TableExchange ex(0, &editor);
    EXPECT_EQ(workFile().gvBatchMode, 1);
    ASSERT_TRUE(ex.WorkFileOpen());
    ASSERT_EQ(ex.DefaultOperation(), kExchangeFromKihon);
    ex.SelectOperation(kExchangeFromKihon);
    ex.EnterListPage();
    ASSERT_EQ(ex.units.size(), 3u);
    EXPECT_EQ(ex.units[1].komoku, U("建ぺい率"));
    EXPECT_EQ(ex.listedPath(), ResolvePath(hjn(kihon)));
    ASSERT_EQ(ex.nameMap.size(), 2u); // one row per distinct name
    ex.SetUnitMarked(2, false);
    ASSERT_EQ(ex.nameMap.size(), 1u);
    ex.nameMap[0].target = U("自社標準");
    EXPECT_FALSE(ex.CheckPages().has_value());

    EXPECT_EQ(ex.RunExchange(), ExchangeEnd::Completed);
    EXPECT_TRUE(questions.isEmpty());
    const QString target = hjn(work);
    EXPECT_EQ(scalar(target, U("SELECT Count(*) FROM 主テーブル WHERE 比準表名 = '自社標準'")).toInt(), 2);
    EXPECT_EQ(scalar(target, U("SELECT Count(*) FROM 主テーブル")).toInt(), 2);
    EXPECT_EQ(scalar(target, U("SELECT 条件番号 FROM 主テーブル WHERE 項目名 = '建蔽率'")).toInt(), 5);
    EXPECT_EQ(scalar(target, U("SELECT Count(*) FROM 見出しテーブル")).toInt(), 5);
    EXPECT_EQ(
        scalar(target, U("SELECT 格差率 FROM 格差テーブル WHERE 項目名 = '道路幅員' AND 行番号 = 2 AND 列番号 = 4"))
            .toInt(),
        204);
    EXPECT_EQ(scalar(target, U("SELECT Count(*) FROM 格差テーブル")).toInt(), 13);
    // The source keeps its own names.
    EXPECT_EQ(scalar(hjn(kihon), U("SELECT Count(*) FROM 主テーブル WHERE 項目名 = '建ぺい率'")).toInt(), 1);

    EXPECT_EQ(editor.ImText1[3], U("自社標準"));
    EXPECT_EQ(pickList().hjnKey.gszHjnKomokuName, U("建蔽率"));
    EXPECT_EQ(workFile().gszWorkPath, work);

    ex.Close();
    EXPECT_EQ(workFile().gvBatchMode, 0);
    const QString ini = work + U("/Vovov.ini");
    EXPECT_EQ(ReadIni(U("SI_WizHijun"), U("SSOption1"), ini), U("0"));
    EXPECT_EQ(ReadIni(U("SI_WizHijun"), U("Check1(0)"), ini), U("1"));
    EXPECT_EQ(ReadIni(U("SI_WizHijun"), U("Check1(4)"), ini), U("0"));
}

// Item sets of the open work file sent to the basic master, where two already exist: the answer of the
// overwrite question decides for the rest of the run, new sets are added whatever it says.
TEST_F(TableExchangeTest, ExistingSetsFollowTheOverwriteAnswers) {
    struct Case {
        QList<int> answers;
        int asked;
        const char *first;
        const char *second;
    };
    const Case cases[] = {
        {{2}, 1, "new1", "new2"},   // すべて上書き
        {{3}, 1, "old", "old"},     // 中止: later existing sets skipped without asking
        {{1, 0}, 2, "old", "new2"}, // いいえ, then はい
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(n);
        const QString work = folder(QStringLiteral("w%1").arg(n));
        const QString kihon = folder(QStringLiteral("k%1").arg(n++));
        QDir().mkpath(work);
        QDir().mkpath(kihon);
        workFile().gszWorkPath = work;
        appContext().gszKihonPath = kihon + U("/");
        for (int i = 1; i <= 3; ++i)
            makeSet(work, 4, U("住宅"), QStringLiteral("S%1").arg(i), 1, {QStringLiteral("new%1").arg(i)});
        makeSet(kihon, 4, U("住宅"), U("S1"), 1, {U("old")});
        makeSet(kihon, 4, U("住宅"), U("S2"), 1, {U("old")});
        questions.clear();
        answers = c.answers;

        TableExchange ex(4);
        ex.SelectOperation(kExchangeToKihon);
        ex.EnterListPage();
        ASSERT_EQ(ex.units.size(), 3u);
        ASSERT_FALSE(ex.CheckPages().has_value());
        EXPECT_EQ(ex.RunExchange(), ExchangeEnd::Completed);
        EXPECT_EQ(questions.size(), c.asked);
        EXPECT_EQ(questions.value(0), U("住宅－S1は既に存在しています。上書きしても良いですか？"));
        EXPECT_EQ(setItem(kihon, 4, U("住宅"), U("S1"), 1).toString(), U(c.first));
        EXPECT_EQ(setItem(kihon, 4, U("住宅"), U("S2"), 1).toString(), U(c.second));
        EXPECT_EQ(setItem(kihon, 4, U("住宅"), U("S3"), 1).toString(), U("new3"));
        EXPECT_EQ(youinItemSet(4).shoshikiName, U("S3"));
    }
}

// Before a kind's item sets are copied, 建ぺい率 becomes 建蔽率 in both folders' files, also in the sets the run
// does not copy.
TEST_F(TableExchangeTest, ItemSetRunsWriteTheCoverageWordAnewInBothFolders) {
    const QString work = folder(U("w"));
    const QString kihon = folder(U("k"));
    QDir().mkpath(work);
    QDir().mkpath(kihon);
    workFile().gszWorkPath = work;
    appContext().gszKihonPath = kihon + U("/");
    makeSet(work, 1, U("住宅"), U("S1"), 1, {U("建ぺい率")});
    makeSet(work, 1, U("住宅"), U("S2"), 1, {U("建ぺい率の制限")});
    makeSet(kihon, 1, U("商業"), U("K"), 1, {U("建ぺい率")});

    TableExchange ex(1);
    ex.SelectOperation(kExchangeToKihon);
    ex.EnterListPage();
    ASSERT_EQ(ex.units.size(), 2u);
    ex.SetUnitMarked(1, false); // S2 stays where it is
    ASSERT_FALSE(ex.CheckPages().has_value());
    EXPECT_EQ(ex.RunExchange(), ExchangeEnd::Completed);
    EXPECT_EQ(setItem(kihon, 1, U("住宅"), U("S1"), 1).toString(), U("建蔽率"));
    EXPECT_EQ(setItem(kihon, 1, U("商業"), U("K"), 1).toString(), U("建蔽率"));
    EXPECT_EQ(setItem(work, 1, U("住宅"), U("S2"), 1).toString(), U("建蔽率の制限"));
    EXPECT_EQ(scalar(you(kihon, 1), U("SELECT Count(*) FROM 主テーブル WHERE 書式名 = 'S2'")).toInt(), 0);
}

// The checks at 開始 stop on the first failing page with its message.
TEST_F(TableExchangeTest, PageChecksNameTheFirstFailingPage) {
    makeSet(folder(U("0002")), 1, U("住宅"), U("A"), 1, {U("x")});
    struct Case {
        int operation;
        long workFile;
        bool missingFile; // a known source without the kind's database: the listing says so
        int page;
        const char *message;
    };
    const Case cases[] = {
        {kExchangeNone, 0, false, 1, "処理が選択されていません。"},
        {kExchangeFromOtherFile, 0, false, 1, "読み込み元のファイル選択行が指定されていません。"},
        {kExchangeFromOtherFile, 1, true, 1, "コピー先とコピー元が同じです。"},
        {kExchangeFromOtherFile, 7, true, 1, "コピー元フォルダが存在しません。"},
        {kExchangeFromKihon, 0, true, 2, "データが選択されていません。"},
        {kExchangeFromOtherFile, 2, false, -1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        TableExchange ex(1);
        MsgBoxResponder boxes;
        if (c.missingFile)
            boxes.answer(vbOK, U("要因項目ファイルが存在しません。"));
        if (c.operation != kExchangeNone)
            ex.SelectOperation(c.operation);
        ex.ChooseWorkFile(c.workFile);
        ex.EnterListPage();
        EXPECT_EQ(ex.listed(), c.missingFile || c.page < 0);
        ex.SetFolders();
        const auto failed = ex.CheckPages();
        EXPECT_TRUE(boxes.allAnswered());
        if (c.page < 0) {
            EXPECT_FALSE(failed.has_value());
            continue;
        }
        ASSERT_TRUE(failed.has_value());
        EXPECT_EQ(failed->page, c.page);
        EXPECT_EQ(failed->message, U(c.message));
        EXPECT_TRUE(boxes.allAnswered());
    }
}

// Without a work file the current folder is the basic master: only another file can be the source, and its
// sets arrive in the basic master.
TEST_F(TableExchangeTest, WithoutAWorkFileOnlyAnotherFileIsOffered) {
    exec(CataloguePath(), U("INSERT INTO 主テーブル (行番号, タイトル, 和暦, 年) VALUES (1, '作業A', '令和', 6)"));
    exec(CataloguePath(), U("INSERT INTO 主テーブル (行番号, タイトル, 和暦, 年) VALUES (2, '', '令和', 7)"));
    exec(CataloguePath(), U("INSERT INTO 主テーブル (行番号, タイトル, 和暦, 年) VALUES (3, '', '令和', Null)"));
    exec(CataloguePath(), U("INSERT INTO 主テーブル (行番号, タイトル, 年) VALUES (4, '作業D', 0)"));
    makeSet(folder(U("0002")), 2, U("住宅"), U("B"), 4, {U("p"), U("q")});
    workFile().gszWorkPath = KihonFolder();

    TableExchange ex(2);
    EXPECT_FALSE(ex.OperationEnabled(kExchangeFromKihon));
    EXPECT_FALSE(ex.OperationEnabled(kExchangeToKihon));
    ASSERT_EQ(ex.DefaultOperation(), kExchangeFromOtherFile);
    ex.SelectOperation(kExchangeFromOtherFile);
    QStringList texts;
    for (const ExchangeWorkFile &f : ex.FillWorkFileList())
        texts << QStringLiteral("%1=%2").arg(f.number).arg(f.text);
    EXPECT_EQ(texts, (QStringList{U("0=（ファイルを選択してください）"), U("1=0001 作業A［令和6年］"),
                                  U("2=0002 ［令和7年］"), U("4=0004 作業D")}));

    ex.ChooseWorkFile(2);
    ex.EnterListPage();
    ASSERT_EQ(ex.units.size(), 1u);
    EXPECT_EQ(ex.units[0].youtoKuikiNo, 4);
    ASSERT_FALSE(ex.CheckPages().has_value());
    EXPECT_EQ(ex.RunExchange(), ExchangeEnd::Completed);
    EXPECT_EQ(setItem(KihonFolder(), 2, U("住宅"), U("B"), 2).toString(), U("q"));
    EXPECT_EQ(scalar(you(KihonFolder(), 2), U("SELECT 用途区域番号 FROM 主テーブル")).toInt(), 4);
}

// 抽出 matches the typed names exactly, a quote included; the drop lists offer the source's names.
TEST_F(TableExchangeTest, FilterMatchesTypedNamesExactly) {
    const QString kihon = folder(U("kihon"));
    makeSet(kihon, 1, U("住宅"), U("O'Neil"), 1, {U("a")}, -1, U("様式A"));
    makeSet(kihon, 1, U("商業"), U("O'Neil"), 3, {U("b")});
    makeSet(kihon, 1, U("住宅"), U("Other"), 1, {U("c")});
    makeTable(kihon, U("住宅"), 1, U("O'Neil"), U("街路条件"), 1, U("道路幅員"), 1, 1);
    makeTable(kihon, U("工業"), 7, U("別表"), U("街路条件"), 1, U("道路幅員"), 1, 1);

    TableExchange ex(1);
    ex.SelectOperation(kExchangeFromKihon);
    EXPECT_EQ(ex.NameChoices(), (QStringList{U("O'Neil"), U("Other")}));
    ex.nameFilter = U("O'Neil");
    EXPECT_EQ(ex.KuikiChoices(), QStringList{U("住宅")});
    ex.ListSource(true);
    EXPECT_EQ(ex.units.size(), 2u);
    ex.kuikiFilter = U("住宅");
    ex.ListSource(true);
    ASSERT_EQ(ex.units.size(), 1u);
    ex.nameMap[0].target = U("改名");
    EXPECT_EQ(ex.RunExchange(), ExchangeEnd::Completed);
    const QString work = folder(U("0001"));
    EXPECT_EQ(setItem(work, 1, U("住宅"), U("改名"), 1).toString(), U("a"));
    EXPECT_EQ(scalar(you(work, 1), U("SELECT 様式種類 FROM 主テーブル")).toString(), U("様式A"));
    EXPECT_EQ(scalar(you(work, 1), U("SELECT Count(*) FROM 主テーブル")).toInt(), 1);
}

// The drop lists over a source file that opens but cannot be read: told once while it keeps failing, whichever
// list asks, and nothing offered.
TEST_F(TableExchangeTest, DropListsOfAnUnreadableSourceAreToldOnce) {
    const QString kihon = folder(U("kihon"));
    makeTable(kihon, U("住宅"), 1, U("標準"), U("街路条件"), 1, U("道路幅員"), 1, 1);
    exec(hjn(kihon), U("DROP TABLE 主テーブル"));
    TableExchange ex(0);
    ex.SelectOperation(kExchangeFromKihon);
    test::ExpectToldOnce([&] { return ex.KuikiChoices().isEmpty(); }, U("主テーブル"));
    MsgBoxResponder boxes; // the other list of the same file: already told
    EXPECT_TRUE(ex.NameChoices().isEmpty());
}

// 中止 during a run asks first: Yes keeps what was copied and ends the run, No goes on to the end.
TEST_F(TableExchangeTest, StopIsConfirmedBeforeTheNextUnit) {
    struct Case {
        int answer;
        int copied;
        ExchangeEnd end;
    };
    const Case cases[] = {{vbYes, 1, ExchangeEnd::Cancelled}, {vbNo, 3, ExchangeEnd::Completed}};
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        const QString source = folder(QStringLiteral("s%1").arg(n));
        const QString target = folder(QStringLiteral("t%1").arg(n++));
        QDir().mkpath(source);
        QDir().mkpath(target);
        appContext().gszKihonPath = source;
        workFile().gszWorkPath = target;
        for (const char *item : {"形状", "間口", "奥行"})
            makeTable(source, U("住宅"), 1, U("標準"), U("画地条件"), 6, U(item), 1, 1);
        TableExchange ex(0);
        ex.SelectOperation(kExchangeFromKihon);
        ex.EnterListPage();
        int pending = 0;
        ex.onPending = [&] {
            if (++pending == 2)
                ex.cancelRequested = true;
        };
        int meterValue = -1;
        ex.onMeter = [&](int value, int) { meterValue = value; };
        MsgBoxResponder boxes;
        boxes.answer(c.answer, U("処理を中止します。よろしいですか？"));
        EXPECT_EQ(ex.RunExchange(), c.end);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(scalar(hjn(target), U("SELECT Count(*) FROM 主テーブル")).toInt(), c.copied);
        EXPECT_EQ(meterValue, c.copied);
    }
}

// A failing step asks under 「読込エラー」: OK does the step again, Cancel ends the run with its note and no
// other message; device-not-ready has its own words, any other failure its number.
TEST_F(TableExchangeTest, AFailingStepIsRetriedOrAbandoned) {
    struct Case {
        std::function<void()> fail;
        const char *words;
        int answer;
        ExchangeEnd end;
    };
    const Case cases[] = {
        {[] { throw DbError(71, U("not ready")); }, "ディスクがセットされていません！ 継続しますか？", vbOK,
         ExchangeEnd::Completed},
        {[] { throw std::runtime_error("broken"); }, "エラー番号 5が発生しました。 継続しますか？", vbCancel,
         ExchangeEnd::Abandoned},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.words);
        const QString source = folder(QStringLiteral("rs%1").arg(n));
        const QString target = folder(QStringLiteral("rt%1").arg(n++));
        QDir().mkpath(source);
        QDir().mkpath(target);
        appContext().gszKihonPath = source;
        workFile().gszWorkPath = target;
        makeTable(source, U("住宅"), 1, U("標準"), U("画地条件"), 6, U("形状"), 1, 1);
        TableExchange ex(0);
        ex.SelectOperation(kExchangeFromKihon);
        ex.EnterListPage();
        int statuses = 0;
        ex.onStatus = [&](const QString &) {
            if (++statuses == 1)
                c.fail(); // the run's first step, its resets
        };
        MsgBoxResponder boxes;
        boxes.answer(c.answer, U(c.words));
        if (c.answer == vbCancel)
            boxes.answer(vbOK, U(" 処理は中断しました。"));
        EXPECT_EQ(ex.RunExchange(), c.end);
        EXPECT_TRUE(boxes.allAnswered());
        ASSERT_GE(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].title, U("読込エラー"));
        EXPECT_EQ(boxes.calls()[0].buttons, vbOKCancel | vbQuestion);
        EXPECT_EQ(boxes.calls().size(), c.answer == vbOK ? 1u : 2u);
        EXPECT_EQ(scalar(hjn(target), U("SELECT Count(*) FROM 主テーブル")).toInt(), c.answer == vbOK ? 1 : 0);
    }
}

// Unless stopped, every run brings the factor-item files of both folders up to date by their stamps: an old
// row layout is moved (its copy SI_YOU_3_OLD.MDB), a folder without a set gets one made from its comparison
// items (SI_YOU_4.MDB).
TEST_F(TableExchangeTest, ARunBringsBothFoldersFactorItemFilesUpToDateUnlessStopped) {
    struct Case {
        const char *stamp;
        bool stop;
        const char *made;
    };
    const Case cases[] = {{"200601010001", false, "SI_YOU_3_OLD.MDB"},
                          {"201500010001", false, "SI_YOU_4.MDB"},
                          {"201500010001", true, nullptr}};
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(n);
        const QString source = folder(QStringLiteral("us%1").arg(n));
        const QString target = folder(QStringLiteral("ut%1").arg(n++));
        QDir().mkpath(source);
        QDir().mkpath(target);
        appContext().gszKihonPath = source;
        workFile().gszWorkPath = target;
        for (const QString &f : {source, target}) {
            CreateDb_SI_YOU_3(f + U("/SI_YOU_3.MDB"));
            WriteIni(U("ﾊﾞｰｼﾞｮﾝ"), U("Data\\kihon"), f + U("/QvSystem.ini"), U(c.stamp));
        }
        for (const char *item : {"形状", "間口"})
            makeTable(source, U("住宅"), 1, U("標準"), U("画地条件"), 6, U(item), 1, 1);
        TableExchange ex(0);
        ex.SelectOperation(kExchangeFromKihon);
        ex.EnterListPage();
        ex.onPending = [&] { ex.cancelRequested = c.stop; };
        MsgBoxResponder boxes;
        if (c.stop)
            boxes.answer(vbYes, U("処理を中止します。よろしいですか？"));
        EXPECT_EQ(ex.RunExchange(), c.stop ? ExchangeEnd::Cancelled : ExchangeEnd::Completed);
        EXPECT_TRUE(boxes.allAnswered());
        for (const QString &f : {source, target})
            for (const char *file : {"SI_YOU_3_OLD.MDB", "SI_YOU_4.MDB"})
                EXPECT_EQ(QFile::exists(f + U("/") + U(file)), c.made && QLatin1String(c.made) == QLatin1String(file))
                    << f.toStdString() << " " << file;
    }
}

} // namespace
} // namespace doza

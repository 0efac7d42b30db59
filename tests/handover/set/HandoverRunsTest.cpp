#include <gtest/gtest.h>

#include <QDir>
#include <QUrl>

#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "grid/GridModel.h"
#include "handover/set/HandoverContext.h"
#include "handover/set/HandoverRuns.h"
#include "lots/LotKey.h"
#include "platform/archive/ZipArchive.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RateListDb.h"
#include "storage/RegisterDb.h"
#include "support/BoxLimit.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"
#include "support/ZipFixture.h"

namespace doza {
namespace {

// A register line of the hand-over set: 163 fields, the listed ones filled.
QString handoverRegisterLine(const QString &sep, const QString &lotNo, int n1, int n2, const QString &name) {
    QStringList f;
    for (int i = 1; i <= 163; ++i)
        f << U("0");
    f[0] = U("7");
    f[1] = U("\"東町\"");
    f[3] = U("\"") + lotNo + U("\"");
    f[4] = QString::number(n1);
    f[5] = QString::number(n2);
    f[6] = U("\"") + name + U("\"");
    f[9] = U("\"住宅\"");
    f[13] = U("\"鈴木\"");
    f[15] = U("\"東町1-") + lotNo + U("\"");
    return f.join(sep) + U("\r\n");
}

// A memo line: key, prices A to D, ratios, opinion, the six time corrections.
QString handoverMemoLine(const QString &sep, const QString &lotNo, int n1, double a, double rate1) {
    QStringList f = {U("7"),
                     U("\"東町\""),
                     U("\"") + lotNo + U("\""),
                     QString::number(n1),
                     U("0"),
                     QString::number(a),
                     U("2"),
                     U("3"),
                     U("4"),
                     U("5"),
                     U("6"),
                     U("\"意見 \""),
                     QString::number(rate1),
                     U("100"),
                     U("0"),
                     U("0"),
                     U("0"),
                     U("0")};
    return f.join(sep) + U("\r\n");
}

class HandoverRunsTest : public test::LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        SetUpCreateList(create, false);
        SetUpRestoreList(restore, false);
        ctx.shikuNo = 7;
        ctx.shiku = U("東町");
        ctx.workFolder = LotWorkFolder();
        ctx.programFolder = programFolder();
        ctx.sourceFolder = path("src");
        ctx.destFolder = path("dest");
        ctx.createList = &create;
        ctx.restoreList = &restore;
        ctx.status = [this](const QString &t) { statuses << t; };
        QDir().mkpath(ctx.sourceFolder);
        QDir().mkpath(ctx.destFolder);
        HandoverKindCalls calls;
        for (int k = 0; k < 4; ++k) {
            calls.copy[size_t(k)] = [this, k](HandoverContext &c, double no, const QString &name) {
                called << QStringLiteral("copy%1 %2 %3").arg(k).arg(no).arg(name);
                if (!notice.isEmpty())
                    c.notices << notice;
                failOnce(k);
                return plan(k, U(".zip"));
            };
            calls.copyTxt[size_t(k)] = [this, k](HandoverContext &, double, const QString &) {
                called << QStringLiteral("copyTxt%1").arg(k);
                return plan(k, U(".txt"));
            };
            calls.rest[size_t(k)] = [this, k](HandoverContext &, double &, QString &) {
                called << QStringLiteral("rest%1").arg(k);
                failOnce(k);
                return k != unreadKind;
            };
            calls.restTxt[size_t(k)] = [this, k](HandoverContext &, double &, QString &) {
                called << QStringLiteral("restTxt%1").arg(k);
                return k != unreadKind;
            };
        }
        calls.fileVer = [this](const HandoverContext &, const QString &) { return tag; };
        m_calls = SetHandoverKindCallsForTests(calls);
        hooks.chooseDestFolder = [this] { called << U("chooseDest"); };
        hooks.chooseSourceFolder = [this] { called << U("chooseSource"); };
        hooks.clearMemoDirty = [this] { called << U("memoClean"); };
        hooks.openPnoteDialog = [this](const QString &mode) {
            called << U("dialog ") + mode;
            if (pnoteAnswer) {
                Pnote().gbPnoteOk = -1;
                Pnote().gszPnotePath = *pnoteAnswer;
            }
        };
        m_opener = SetUrlOpener([this](const QUrl &u) {
            opened << u.toLocalFile();
            return true;
        });
    }
    void TearDown() override {
        SetUrlOpener(m_opener);
        SetHandoverKindCallsForTests(m_calls);
        LotTestEnv::TearDown();
    }
    int unreadKind = -1; // the reader that could not read its file
    QString notice;      // what each writer leaves for the completion
    int refusedKind = -1; // the kind whose texts are refused
    // A kind read and checked: ready to write its file of the set (or refused).
    HandoverKindPlan plan(int k, const QString &ext) {
        HandoverKindPlan p;
        if (k == refusedKind) {
            p.state = HandoverKindPlan::State::Refused;
            return p;
        }
        p.state = HandoverKindPlan::State::Ready;
        p.write = [this, k, ext] {
            static const char *const suffixes[4] = {"_h", "_m", "_s", "_k"};
            called << QStringLiteral("write%1").arg(k);
            return U("007") + QString::fromLatin1(suffixes[k]) + ext;
        };
        return p;
    }
    void failOnce(int k) {
        if (k == failKind) {
            failKind = -1;
            throw DbError(3044, U("パスが不正です。"));
        }
    }
    void addRegisterLot(const QString &lotNo, double n1, double seiri) {
        const QString p = LotFilePath(RegisterDbFileName(7));
        if (!FileExists(p)) {
            Database db;
            CreateDb_H(1, p, db, RegisterDbFileName(7), false);
        }
        const LotKey key{7, U("東町"), lotNo, n1, 0};
        test::InsertRow(RegisterDbFileName(7), "主テーブル",
                        {{"整理番号", seiri},
                         {"略称", U("略") + lotNo},
                         {"用途区分", U("住宅")},
                         {"所在地番", U("1-1")},
                         {"担当鑑定士", U("鈴木")}},
                        &key);
    }
    void writeSetFile(const QString &name, const QString &text) { writeFile(U("src/") + name, ToCp932(text)); }
    void tickAll(GridModel &g) { TickRows(g, 1, 0); }
    void addCreateRow() {
        create.SetMaxRows(create.MaxRows() + 1);
        create.SetText(1, create.MaxRows(), U("1"));
    }
    void addRestoreRow() {
        restore.SetMaxRows(restore.MaxRows() + 1);
        restore.SetText(1, restore.MaxRows(), U("1"));
    }

    GridModel create;
    GridModel restore;
    HandoverContext ctx;
    HandoverScreenHooks hooks;
    QStringList called;
    QStringList statuses;
    QStringList opened;
    QString tag;
    int failKind = -1;
    std::optional<QString> pnoteAnswer;

private:
    HandoverKindCalls m_calls;
    UrlOpener m_opener;
};

TEST_F(HandoverRunsTest, CreateListShowsRegisterRatesAndMemoPricesInNumberOrder) {
    addRegisterLot(U("B"), 0, 2);
    addRegisterLot(U("A"), 3, 1);
    {
        Database db;
        CreateDb_SI_OPT_006(1, LotFilePath(U("SI_OPT_006.MDB")), db);
        const LotKey a{7, U("東町"), U("A"), 3, 0};
        test::InsertRow(U("SI_OPT_006.MDB"), "サブテーブル", {{"時点修正率1", 1.5}, {"価格1", 0}, {"価格3", 900}}, &a);
        CreateDb_M(1, LotFilePath(U("SI_007_M.MDB")), db, U("SI_007_M.MDB"), false);
        const LotKey b{7, U("東町"), U("B"), 0, 0};
        test::InsertRow(U("SI_007_M.MDB"), "主テーブル",
                        {{"今回標準価格A", 50000}, {"代表不動産鑑定士意見", U("妥当")}}, &b);
    }
    FillCreateLotList(ctx, false);
    ASSERT_EQ(create.MaxRows(), 2);
    EXPECT_EQ(create.GetText(3, 1), U("A"));
    EXPECT_EQ(create.GetText(4, 1), U("3"));
    EXPECT_EQ(create.GetText(5, 1), QString()); // a zero part stays empty
    EXPECT_EQ(create.GetText(6, 1), U("略A"));
    EXPECT_EQ(create.GetText(9, 1), U("鈴木"));
    EXPECT_EQ(create.GetText(10, 1), U("1.5"));
    EXPECT_EQ(create.GetText(11, 1), QString());
    EXPECT_EQ(create.GetText(15, 1), U("900"));
    EXPECT_EQ(create.GetText(3, 2), U("B"));
    EXPECT_EQ(create.GetText(16, 2), U("50000"));
    EXPECT_EQ(create.GetText(17, 2), QString());
    EXPECT_EQ(create.GetText(22, 2), U("妥当"));
    EXPECT_EQ(CountTicked(create), 0);

    // The old screen does not read the memo prices.
    GridModel old;
    SetUpCreateList(old, true);
    ctx.createList = &old;
    ctx.oldScreen = true;
    FillCreateLotList(ctx, false);
    EXPECT_EQ(old.MaxCols(), 15);
    ASSERT_EQ(old.MaxRows(), 2);
    EXPECT_EQ(old.GetText(15, 1), U("900"));
}

TEST_F(HandoverRunsTest, MissingRegisterIsSaidOnlyWithTheReportFlag) {
    addCreateRow();
    {
        MsgBoxResponder boxes;
        FillCreateLotList(ctx, false);
        EXPECT_TRUE(boxes.calls().empty());
    }
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("データが存在しません！"));
    FillCreateLotList(ctx, true);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(create.MaxRows(), 1); // left as it was
}

TEST_F(HandoverRunsTest, TickingRules) {
    create.SetMaxRows(4);
    const char *priceA[] = {"100", "", "0", "5"};
    for (int r = 1; r <= 4; ++r)
        create.SetText(16, r, U(priceA[r - 1]));
    const auto ticks = [&] {
        QString t;
        for (int r = 1; r <= 4; ++r)
            t += create.GetText(1, r) == u"1" ? u'1' : u'0';
        return t;
    };
    TickRows(create, 1, 0);
    EXPECT_EQ(ticks(), U("1111"));
    TickRows(create, 1, 16);
    EXPECT_EQ(ticks(), U("1001"));
    TickRows(create, 2, 0);
    EXPECT_EQ(ticks(), U("0000"));
    TickRowSpan(create, 2, 3);
    EXPECT_EQ(ticks(), U("0110"));
    TickRowSpan(create, 4, 1); // the row entered lies above: nothing
    EXPECT_EQ(ticks(), U("0110"));
}

TEST_F(HandoverRunsTest, CreateRunChecksItsInputsFirst) {
    struct Case {
        const char *name;
        std::function<void()> prepare;
        const char *message;
        QStringList calls;
    };
    const Case cases[] = {
        {"no kind",
         [&] {
             ctx.kinds = {false, false, false, false, false};
         },
         "対象ファイルを選択して下さい！",
         {}},
        {"no lot", [&] { TickRows(create, 2, 0); }, "複写したい標準宅地を選択して下さい！", {}},
        {"no folder", [&] { ctx.destFolder = path("none"); }, "作成先を指定してください。", {U("chooseDest")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ctx.kinds = {true, true, false, false, false};
        ctx.destFolder = path("dest");
        create.SetMaxRows(0);
        addCreateRow();
        called.clear();
        c.prepare();
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U(c.message));
        COPY_START(ctx, hooks);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(called, c.calls);
    }
    // Cancel at the question writes nothing.
    ctx.destFolder = path("dest");
    called.clear();
    MsgBoxResponder boxes;
    boxes.answer(vbCancel, AddBackslash(path("dest")) + U("へ作成しても良いですか？"));
    COPY_START(ctx, hooks);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(called.isEmpty());
}

TEST_F(HandoverRunsTest, CreateRunWritesTheTickedKindsInOrderAndAsksBeforeOverwriting) {
    addRegisterLot(U("A"), 0, 1);
    addCreateRow();
    ctx.kinds = {true, true, false, true, true};
    writeFile(U("dest/007_m.zip"), "old");
    writeFile(U("dest/007_k.txt"), "old text"); // the other layout: no question
    writeFile(U("ZIP/left.txt"), "previous kind");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("へ作成しても良いですか？"))
        .answer(vbCancel, U("東町のメモ価格を上書きしても良いですか？"))
        .answer(vbOK, U("作成しました！\r\n007_h.zip\r\n007_k.zip\r\n\r\nフォルダを開きますか？"));
    COPY_START(ctx, hooks);
    EXPECT_TRUE(boxes.allAnswered());
    // Every kind is read and checked before the first is written.
    EXPECT_EQ(called, QStringList({U("copy0 7 東町"), U("copy3 7 東町"), U("write0"), U("write3")}));
    EXPECT_FALSE(FileExists(path("ZIP/left.txt"))); // the staging folder emptied before a kind
    EXPECT_EQ(opened, QStringList({QDir::cleanPath(path("dest"))}));
    EXPECT_EQ(statuses.first(), QString());
    EXPECT_TRUE(statuses.contains(U("ただ今、項目内容複写中・・・")));
    EXPECT_EQ(statuses.last(), U("処理は終了しました。"));

    // What the writers wrote without its line breaks is named in the completion, once per run.
    notice = U("「007_h.txt」の書式では改行・タブを書けないため");
    ctx.kinds = {true, false, false, false, false};
    MsgBoxResponder named;
    named.answer(vbOK, U("へ作成しても良いですか？")).answer(vbCancel, U("作成しました！\r\n007_h.zip\r\n\r\n") + notice);
    COPY_START(ctx, hooks);
    EXPECT_TRUE(named.allAnswered());
    EXPECT_EQ(named.calls().back().prompt.count(notice), 1);
    notice.clear();

    // The old layout calls the text writers; the old screen says its end alone.
    called.clear();
    ctx.zipCreate = false;
    ctx.oldScreen = true;
    ctx.kinds = {true, false, true, false, false};
    MsgBoxResponder again;
    again.answer(vbOK, U("へ作成しても良いですか？")).answer(vbOK, U("作成しました！"));
    COPY_START(ctx, hooks);
    EXPECT_TRUE(again.allAnswered());
    EXPECT_EQ(again.calls().back().prompt, U("作成しました！\r\n007_h.txt\r\n007_s.txt"));
    EXPECT_EQ(called, QStringList({U("copyTxt0"), U("copyTxt2"), U("write0"), U("write2")}));
}

// A kind that names a text stops the run before anything of it is written: the kinds after it are still
// checked, so that every text to change is named in one run, and the run says that nothing was made.
TEST_F(HandoverRunsTest, RefusedKindStopsTheRunBeforeAnythingIsWritten) {
    addRegisterLot(U("A"), 0, 1);
    addCreateRow();
    ctx.kinds = {true, true, false, true, false};
    // Every kind's file is there: none behind the refused kind is asked about, since nothing will be written.
    for (const char *name : {"007_h.zip", "007_m.zip", "007_k.zip"})
        writeFile(U("dest/") + U(name), "old");
    for (const int refused : {0, 1}) {
        refusedKind = refused;
        called.clear();
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("へ作成しても良いですか？")).answer(vbOK, U("東町の標準宅地調書を上書きしても良いですか？"));
        if (refused == 1)
            boxes.answer(vbOK, U("東町のメモ価格を上書きしても良いですか？"));
        boxes.answer(vbOK, U("作成を中止しました。ファイルは作成していません。"));
        COPY_START(ctx, hooks);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), refused == 1 ? 4u : 3u);
        EXPECT_EQ(called, refused == 1 ? QStringList({U("copy0 7 東町"), U("copy1 7 東町")})
                                       : QStringList({U("copy0 7 東町")}));
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_EQ(statuses.last(), U("処理は終了しました。"));
    }
}

TEST_F(HandoverRunsTest, CreateRunWithoutRegisterWarnsPerKindAndGoesOn) {
    addCreateRow();
    ctx.kinds = {false, true, true, false, false};
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("へ作成しても良いですか？"))
        .answer(vbOK, U("東町の標準宅地調書が未入力なのでメモ価格を読込み出来ません！"))
        .answer(vbOK, U("東町の標準宅地調書が未入力なので参考価格を読込み出来ません！"))
        .answer(vbOK, U("作成したファイルはありません。"));
    COPY_START(ctx, hooks);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(called.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(HandoverRunsTest, FailedWriterAsksTheRetryPrompt) {
    addRegisterLot(U("A"), 0, 1);
    addCreateRow();
    {
        failKind = 0;
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("へ作成しても良いですか？"))
            .answer(vbOK,
                    U("エラー番号3044が発生しました。\r\n\r\nエラー内容：パスが不正です。\r\n\r\n 継続しますか？"))
            .answer(vbCancel, U("作成しました！"));
        COPY_START(ctx, hooks);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls()[1].title, U("オープンエラー"));
        EXPECT_EQ(called, QStringList({U("copy0 7 東町"), U("copy0 7 東町"), U("copy1 7 東町"), U("write0"),
                                       U("write1")}));
    }
    // Cancel gives up the run: no further kind, no end message, only the last status.
    called.clear();
    statuses.clear();
    failKind = 0;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("へ作成しても良いですか？")).answer(vbCancel, U("継続しますか？"));
    COPY_START(ctx, hooks);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(called, QStringList({U("copy0 7 東町")}));
    EXPECT_EQ(statuses.last(), U("処理は終了しました。"));
}

TEST_F(HandoverRunsTest, RestoreRunChecksReadsInOrderAndCleansTheMemoFlag) {
    addRestoreRow();
    {
        ctx.kinds = {false, false, false, false, false};
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("対象ファイルを選択して下さい！"));
        REST_START(ctx, hooks);
        ctx.kinds = {true, true, false, false, false};
        TickRows(restore, 2, 0);
        boxes.answer(vbOK, U("取り込みたい標準宅地を選択して下さい！"));
        REST_START(ctx, hooks);
        tickAll(restore);
        ctx.sourceFolder = QString();
        boxes.answer(vbOK, U("取込元を指定してください。"));
        REST_START(ctx, hooks);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(called, QStringList({U("chooseSource")}));
    }
    ctx.sourceFolder = path("src");
    addRegisterLot(U("A"), 0, 1);
    writeSetFile(U("007_h.zip"), U("x"));
    writeSetFile(U("007_K.ZIP"), U("x")); // names are found without regard to case
    writeSetFile(U("007_s.txt"), U("x")); // the other layout
    ctx.kinds = {true, true, true, true, false};
    called.clear();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("データを取込します。\r\nよろしいですか？"))
        .answer(vbOK, U("東町のメモ価格のデータは存在しませんでした。"))
        .answer(vbOK, U("東町の参考価格のデータは存在しませんでした。"))
        .answer(vbOK, U("取込を完了しました！"));
    REST_START(ctx, hooks);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(called, QStringList({U("rest0"), U("rest3"), U("memoClean")}));
    EXPECT_EQ(statuses.last(), U("処理は終了しました。"));
}

TEST_F(HandoverRunsTest, RestoreRunEdgeCases) {
    addRestoreRow();
    // Only 現況図 ticked: nothing read, still complete.
    ctx.kinds = {false, false, false, false, true};
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("データを取込します。")).answer(vbOK, U("取込を完了しました！"));
        REST_START(ctx, hooks);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(called, QStringList({U("memoClean")}));
    }
    // Without the register, kinds 1 to 3 are passed over; kind 0 needs its file only.
    called.clear();
    ctx.kinds = {true, true, false, false, false};
    writeSetFile(U("007_h.zip"), U("x"));
    writeSetFile(U("007_m.zip"), U("x"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("データを取込します。"))
            .answer(vbOK, U("東町の標準宅地調書が未入力なのでメモ価格を読込み出来ません！"))
            .answer(vbOK, U("取込を完了しました！"));
        REST_START(ctx, hooks);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(called, QStringList({U("rest0"), U("memoClean")}));
    }
    // A reader given up: no end message, the flag still cleared.
    called.clear();
    failKind = 0;
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("データを取込します。")).answer(vbCancel, U("継続しますか？"));
        REST_START(ctx, hooks);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(called, QStringList({U("rest0"), U("memoClean")}));
    }
    // A reader that could not read its file has said so: the run does not end with the completion message.
    called.clear();
    unreadKind = 0;
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("データを取込します。"))
            .answer(vbOK, U("東町の標準宅地調書が未入力なのでメモ価格を読込み出来ません！"));
        REST_START(ctx, hooks);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(called, QStringList({U("rest0"), U("memoClean")}));
        EXPECT_EQ(statuses.last(), U("処理は終了しました。"));
    }
    unreadKind = -1;
    // The old screen reads texts straight from the folder and names it in its question.
    called.clear();
    ctx.oldScreen = true;
    writeSetFile(U("007_h.txt"), U("x"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, AddBackslash(path("src")) + U("から取込します。\r\nよろしいですか？"))
        .answer(vbOK, U("標準宅地調書が未入力なのでメモ価格"))
        .answer(vbOK, U("取込を完了しました！"));
    REST_START(ctx, hooks);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(called, QStringList({U("restTxt0"), U("memoClean")}));
}

TEST_F(HandoverRunsTest, TextListingStagesTheSetAndFillsMemoValuesOfTheFirstMatchingRow) {
    ctx.zipRestore = false;
    // Two lots of the same key: the memo values go to the first.
    writeSetFile(U("007_H.txt"), U("\"H27\",3\r\n") + handoverRegisterLine(U(","), U("A"), 0, 0, U("略A")) +
                                     handoverRegisterLine(U(","), U("B"), 2, 0, U("略B")) +
                                     handoverRegisterLine(U(","), U("A"), 0, 0, U("略A2")));
    writeSetFile(U("007_m.txt"), U("2\r\n") + handoverMemoLine(U(","), U("A"), 0, 1000, 1.5) +
                                     handoverMemoLine(U(","), U("X"), 0, 9, 9));
    tag = U("H27");
    MsgBoxResponder boxes;
    SI_02_GET(ctx, hooks);
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_TRUE(FileExists(path("ZIP/007_h.txt")));
    EXPECT_TRUE(FileExists(path("ZIP/007_m.txt")));
    ASSERT_EQ(restore.MaxRows(), 3);
    EXPECT_EQ(restore.GetText(2, 2), U("B"));
    EXPECT_EQ(restore.GetText(3, 2), U("2"));
    EXPECT_EQ(restore.GetText(5, 2), U("略B"));
    EXPECT_EQ(restore.GetText(6, 2), U("住宅"));
    EXPECT_EQ(restore.GetText(7, 2), U("東町1-B"));
    EXPECT_EQ(restore.GetText(8, 2), U("鈴木"));
    EXPECT_EQ(restore.GetText(9, 1), U("1.5"));
    EXPECT_EQ(restore.GetText(10, 1), U("100"));
    EXPECT_EQ(restore.GetText(15, 1), U("1000"));
    EXPECT_EQ(restore.GetText(20, 1), U("6"));
    EXPECT_EQ(restore.GetText(21, 1), U("意見")); // trailing blanks cut
    EXPECT_EQ(restore.GetText(15, 3), QString());
    EXPECT_EQ(CountTicked(restore), 3);

    // Without kind 1 the memo text is not read.
    ctx.kinds[1] = false;
    SI_02_GET(ctx, hooks);
    ASSERT_EQ(restore.MaxRows(), 3);
    EXPECT_EQ(restore.GetText(15, 1), QString());
}

TEST_F(HandoverRunsTest, ZipListingReadsTheMemoCountAfterTheTag) {
    const QString pw = DbPassword2();
    const auto zip = [&](const QString &archive, const QString &entry, const QString &text) {
        ASSERT_TRUE(WriteZipArchive(path(U("src/") + archive), {{entry, QString(), ToCp932(text)}}, pw).ok());
    };
    zip(U("007_h.zip"), U("007_h.txt"),
        U("\"SI2027\"|2\r\n") + handoverRegisterLine(U("|"), U("A"), 0, 0, U("略,A|1")) +
            handoverRegisterLine(U("|"), U("B"), 1, 0, U("x()@@@@@()y")));
    zip(U("007_m.zip"), U("007_m.txt"), U("\"SI2027\"|1\r\n") + handoverMemoLine(U("|"), U("B"), 1, 77, 0));
    tag = U("SI2027");
    MsgBoxResponder boxes;
    SI_02_GET(ctx, hooks);
    EXPECT_TRUE(boxes.calls().empty());
    ASSERT_EQ(restore.MaxRows(), 2);
    EXPECT_EQ(restore.GetText(5, 1), U("略,A|1")); // the list shows the text as it will be stored
    EXPECT_EQ(restore.GetText(5, 2), U("x()@@@@@()y")); // every character as the file holds it
    EXPECT_EQ(restore.GetText(15, 2), U("77"));
    EXPECT_EQ(restore.GetText(9, 2), QString());

    // A set without its memo archive says so once and lists the lots without prices.
    QFile::remove(path("src/007_m.zip"));
    MsgBoxResponder again;
    again.answer(vbOK, U("]が存在しません。『参照』ﾎﾞﾀﾝを押して読込元を指定してください。"));
    SI_02_GET(ctx, hooks);
    EXPECT_TRUE(again.allAnswered());
    ASSERT_EQ(restore.MaxRows(), 2);
    EXPECT_EQ(restore.GetText(15, 2), QString());
    EXPECT_EQ(CountTicked(restore), 2);

    // With メモ価格 unticked its archive is not looked for, so its absence is not told.
    ctx.kinds[1] = false;
    MsgBoxResponder unticked;
    SI_02_GET(ctx, hooks);
    EXPECT_TRUE(unticked.calls().empty());
    EXPECT_EQ(restore.MaxRows(), 2);
}

TEST_F(HandoverRunsTest, ListingMessagesAndShortFiles) {
    struct Case {
        const char *name;
        bool zip;
        double shikuNo;
        const char *shiku;
        const char *message; // nullptr: none
    };
    // A set of the other layout reports the missing file of the chosen one.
    writeSetFile(U("000_h.zip"), U("x"));
    writeSetFile(U("007_h.zip"), U("x"));
    const Case cases[] = {
        {"text layout, zip set", false, 7, "東町", "007_H.txt]が存在しません。"},
        {"zip, municipality 0", true, 0, "東町", nullptr},
        {"text, no municipality", false, 0, "", "000_H.txt]が存在しません。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ctx.zipRestore = c.zip;
        ctx.shikuNo = c.shikuNo;
        ctx.shiku = U(c.shiku);
        MsgBoxResponder boxes;
        if (c.message)
            boxes.answer(vbOK, U(c.message));
        SI_02_GET(ctx, hooks);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), c.message ? 1u : 0u);
    }
    // A municipality given by neither number nor name.
    writeSetFile(U("000_H.txt"), U("\"H27\",1\r\n"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("市区町村を指定してください。"));
        SI_02_GET(ctx, hooks);
        EXPECT_TRUE(boxes.allAnswered());
    }
    // A header promising more lots than the text holds lists only the lines there are.
    ctx.shikuNo = 7;
    ctx.shiku = U("東町");
    writeSetFile(U("007_h.txt"), U("\"XYZ\",5\r\n") + handoverRegisterLine(U(","), U("A"), 0, 0, U("略A")));
    tag = U("XYZ");
    SI_02_GET(ctx, hooks);
    EXPECT_EQ(restore.MaxRows(), 1);
}

TEST_F(HandoverRunsTest, StagingFailuresAreSaid) {
    // An archive that no retry can mend is named, once, as damaged: not a ZIP archive, cut in half, packed with
    // a method the reader lacks, or naming a file outside the folder; an empty archive file too.
    const QByteArray pw = DbPassword2().toUtf8();
    const QByteArray whole = test::ZipFixtureArchive(path("made.zip"),
                                                     {{"007_h.txt", QByteArray(4000, 'x')}}, pw.constData());
    const struct {
        const char *name;
        QByteArray bytes;
        const char *said;
    } damaged[] = {
        {"not an archive", QByteArray("not an archive"), "]は壊れているため読み込めません。"},
        {"cut in half", whole.left(whole.size() / 2), "]は壊れているため読み込めません。"},
        {"empty", QByteArray(), "]は壊れているため読み込めません。"},
        {"method",
         test::ZipFixtureWithMethod(test::ZipFixtureArchive(path("made.zip"), {{"007_h.txt", "x"}}, pw.constData()), 6),
         "]は読み込めません。\r\n書庫のファイルの圧縮方法か暗号化の方式に対応していないため展開できません。"},
        {"outside", test::ZipFixtureArchive(path("made.zip"), {{"../007_h.txt", "x"}}, pw.constData()),
         "]は読み込めません。\r\n書庫に展開先のフォルダの外を指す名前があるため展開しません。"},
        // No retry changes the data, nor the configured password (which passes the check value of about one
        // archive in 256 packed with another, and is then named as either).
        {"a byte of the packed entry changed", test::ZipFixtureChanged(whole, 0, 40),
         "]は読み込めません。\r\n書庫のパスワードが違うか、書庫のファイルのデータが壊れています"},
        {"another password", test::ZipFixtureArchive(path("made.zip"), {{"007_h.txt", "x"}}, "not-the-password"),
         "]は読み込めません。\r\n書庫のパスワードが違"},
    };
    for (const auto &c : damaged) {
        SCOPED_TRACE(c.name);
        writeFile(U("src/007_h.zip"), c.bytes);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("[") + NativeSeparators(path("src/007_h.zip")) + U(c.said));
        const test::BoxLimit once(1);
        SI_02_GET(ctx, hooks);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(restore.MaxRows(), 0);
    }
    // A text of the set that cannot be read names the archive picked and its entry, not the staging copy; an
    // empty text is said.
    const std::pair<QByteArray, const char *> texts[] = {
        {QByteArray("\xEF\xBB\xBF\"SI2027\"|0\r\n"), "はUTF-8で保存されています。"},
        {QByteArray(), "にはデータがありません。"},
    };
    for (const auto &[bytes, said] : texts) {
        SCOPED_TRACE(said);
        ASSERT_TRUE(WriteZipArchive(path(U("src/007_h.zip")), {{U("007_h.txt"), QString(), bytes}}, DbPassword2()).ok());
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("007_m.zip]が存在しません。")) // a set without memo prices
            .answer(vbOK, U("ファイル「") + NativeSeparators(path("src/007_h.zip")) + U("」の「007_h.txt」") + U(said));
        SI_02_GET(ctx, hooks);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), 2u);
    }
    // A failure a retry may mend asks the short retry prompt: OK once room is made on the disk unpacks the set;
    // Cancel ends the listing there.
    const QByteArray set = ToCp932(U("\"SI2027\"|1\r\n") + handoverRegisterLine(U("|"), U("A"), 1, 0, U("略A")));
    ASSERT_TRUE(WriteZipArchive(path(U("src/007_h.zip")), {{U("007_h.txt"), QString(), set}}, DbPassword2()).ok());
    ctx.kinds[1] = false;
    for (const int answer : {vbOK, vbCancel}) {
        SCOPED_TRACE(answer);
        SetZipRoomForTests(0);
        std::vector<MsgBoxCall> asked;
        const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &call) {
            asked.push_back(call);
            SetZipRoomForTests(-1);
            return answer;
        });
        SI_02_GET(ctx, hooks);
        SetMsgBoxHandler(previous);
        SetZipRoomForTests(-1);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].title, U("オープンエラー"));
        EXPECT_EQ(asked[0].prompt, U("エラー番号8が発生しました。 継続しますか？")); // no blank after 番号
        EXPECT_EQ(restore.MaxRows(), answer == vbOK ? 1 : 0);
    }
    // No staging folder can be made under a program "folder" that is a file.
    writeFile(U("plain"), "x");
    ctx.programFolder = path("plain");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("作業フォルダが作成できないので作業を続行できません。"));
    SI_02_GET(ctx, hooks);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(MsgBoxIcon(boxes.calls()[0].buttons), int(vbCritical));
}

TEST_F(HandoverRunsTest, OldListingReadsItemsOfEitherVariant) {
    ctx.oldScreen = true;
    const auto lot = [](const QString &lotNo, int items) {
        QStringList f;
        for (int i = 1; i <= items; ++i)
            f << U("0");
        f[0] = U("7");
        f[1] = U("\"東町\"");
        f[3] = U("\"") + lotNo + U("  \"");
        f[6] = U("\"略\"");
        f[15] = U("\"所在\"");
        return f.join(u',') + U("\r\n");
    };
    writeSetFile(U("007_h.txt"), U("\"H24\",2\r\n") + lot(U("A"), 160) + lot(U("B"), 160));
    writeSetFile(U("007_m.txt"), U("1\r\n7,\"東町\",\"B\",0,0,100,0,0,0,0,0,\"\"\r\n"));
    SI_02_GET(ctx, hooks);
    ASSERT_EQ(restore.MaxRows(), 2);
    EXPECT_EQ(restore.GetText(2, 1), U("A"));
    EXPECT_EQ(restore.GetText(5, 2), U("略"));
    EXPECT_EQ(restore.GetText(7, 2), U("所在"));
    EXPECT_EQ(restore.GetText(9, 2), QString()); // an H24 set has no time corrections
    EXPECT_EQ(CountTicked(restore), 0);

    writeSetFile(U("007_h.txt"), U("\"H27\",1\r\n") + lot(U("B"), 163));
    writeSetFile(U("007_m.txt"), U("1\r\n7,\"東町\",\"B\",0,0,100,0,0,0,0,0,\"\",2.5,10,0,0,0,3\r\n"));
    SI_02_GET(ctx, hooks);
    ASSERT_EQ(restore.MaxRows(), 1);
    EXPECT_EQ(restore.GetText(9, 1), U("2.5"));
    EXPECT_EQ(restore.GetText(14, 1), U("3"));

    // Another tag lists nothing and says nothing.
    writeSetFile(U("007_h.txt"), U("\"SI2027\",1\r\n") + lot(U("B"), 163));
    MsgBoxResponder boxes;
    SI_02_GET(ctx, hooks);
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(restore.MaxRows(), 0);
}

TEST_F(HandoverRunsTest, MemoProgramStartsFromItsFolderOrAsksForIt) {
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("パスが指定されていないか存在しません！"));
        StartPnoteProgram(hooks);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(called, QStringList({U("dialog パス指定")}));
        EXPECT_TRUE(opened.isEmpty());
    }
    // A folder without the program; the dialog then names one that holds it.
    called.clear();
    QDir().mkpath(path("pn_empty"));
    WriteIni(U("QvPnote_2027"), U("Path"), QString(), path("pn_empty"));
    writeFile(U("pn/QvPnote_2027.exe"), "exe");
    pnoteAnswer = path("pn");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, AddBackslash(path("pn_empty")) + U("QvPnote_2027.exe") + U("が存在しません！"));
    StartPnoteProgram(hooks);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(called, QStringList({U("dialog パス指定")}));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith(U("pn/QvPnote_2027.exe")));
}

TEST_F(HandoverRunsTest, FolderSettingsFallBackAndKeepTheOption) {
    WriteIni(U("FD"), U("Path"), QString(), U("/a"));
    HandoverFolderSettings s = ReadHandoverSettings();
    EXPECT_EQ(s.dest, U("/a"));
    EXPECT_EQ(s.restoreOption, -1);
    WriteHandoverSettings(U("/s"), U("/d"), 1);
    WriteHandoverSettings(U("/s2"), U("/d2"), -1); // the old screen leaves "Opt" alone
    s = ReadHandoverSettings();
    EXPECT_EQ(s.source, U("/s2"));
    EXPECT_EQ(s.dest, U("/d2"));
    EXPECT_EQ(s.restoreOption, 1);
}

} // namespace
} // namespace doza

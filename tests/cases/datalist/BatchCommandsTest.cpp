// The registered batch commands run on ticked rows of the data list: the asks answered, the stored values,
// the ticks, the end messages and a stop half way.
#include <gtest/gtest.h>

#include "cases/TransactionCard.h"
#include "cases/datalist/BatchCases.h"
#include "cases/datalist/BatchFixture.h"
#include "common/SettingsRecord.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/msgbox/MsgBox.h"

#include <QFile>
#include <QFileInfo>

using namespace doza;
using doza::U;

namespace batch_commands_test {

// The card that opened the list, recording what the list asked of it.
class FakeCaller : public DataListCaller {
public:
    explicit FakeCaller(QString form) : form_(std::move(form)) {}
    QString callerForm() const override { return form_; }
    ListRowKey shownKey() const override { return shown; }
    void showCase(const ListRowKey &key) override { shown = key; }
    void reloadShown() override { ++reloads; }
    bool saveShown() override {
        ++saves;
        return true;
    }
    void clearShown() override {
        ++clears;
        shown = {};
    }
    ListRowKey shown;
    int reloads = 0, saves = 0, clears = 0;

private:
    QString form_;
};

class BatchCommandsTest : public test::BatchFixture {
protected:
    void SetUp() override {
        BatchFixture::SetUp();
        // The wizard registers its own command with its screen; a test that registered every screen leaves it.
        RegisterListCommand(U("ID_月率変動率一括代入"), {});
        RegisterBatchCommands();
        dataList().progress = &panel;
    }

    const CaseKey a{U("A"), 1}, b{U("B"), 2}, c{U("C"), 3};
    FakeCaller t01{U("SI_T01")};
    test::BatchPanel panel;
};

TEST_F(BatchCommandsTest, TheWizardsToolIsNotRegistered) {
    EXPECT_EQ(FindListCommand(U("ID_月率変動率一括代入")), nullptr);
    for (const char *id :
         {"ID_一括確定", "ID_所在分割", "ID_所在ｶﾅ変換", "ID_住所ｶﾅ変換", "ID_所在数字変換", "ID_調査年月日一括変換",
          "ID_分科会一括変換", "ID_個人取引当事者クリア", "ID_容積率複写", "ID_図面縮尺一括変換",
          "ID_時点修正率一括変換", "ID_価格年一括変換", "ID_月率変動率再計算", "ID_データ削除", "ID_方位補正ｶｯﾄ",
          "ID_地積・取引単価一括変更（その１）", "ID_地積・取引単価一括変更（その２）"})
        EXPECT_NE(FindListCommand(U(id)), nullptr) << id;
}

TEST_F(BatchCommandsTest, PriceYearChangesTheTickedCasesAndStopsWhereAsked) {
    for (const CaseKey &k : {a, b, c})
        store(U("取引宅地"), k);
    listOf(U("取引宅地"), {ToListKey(a), {}, ToListKey(b), ToListKey(c)}, {1, 2, 3, 4});
    dataList().caller = &t01;
    convertDialogs().year = [](const QString &title, int mode) {
        EXPECT_EQ(title, U("価格年"));
        EXPECT_EQ(mode, 0);
        return std::optional<YearChoice>(YearChoice{U("令和"), 2018, 7});
    };
    // Stopped before the third row: the first case changed, the row without a key passed, the rest unchanged
    // and still ticked.
    panel.stopAt = 3;
    run("ID_価格年一括変換");
    EXPECT_EQ(panel.ended.value(0), U("処理を中止しました。\n（変更 1 件、スキップ 1 件、失敗 0 件）"));
    EXPECT_EQ(row(U("取引宅地"), 2, a, 1, 1), 7);
    EXPECT_NE(row(U("取引宅地"), 2, b, 1, 1), 7);
    EXPECT_NE(row(U("取引宅地"), 2, c, 1, 1), 7);
    EXPECT_FALSE(ticked(1));
    EXPECT_TRUE(ticked(3));
    EXPECT_TRUE(ticked(4));

    // Run again without a stop: every ticked case gets the year.
    panel.stopAt = 0;
    run("ID_価格年一括変換");
    EXPECT_EQ(panel.ended.value(1), U("変換終了しました。"));
    for (const CaseKey &k : {b, c})
        EXPECT_EQ(row(U("取引宅地"), 2, k, 1, 1), 7);
    EXPECT_FALSE(ticked(3));
    EXPECT_FALSE(ticked(4));
}

TEST_F(BatchCommandsTest, CancelledAsksChangeNothing) {
    store(U("取引宅地"), a, [](CardBuffer &card) { card.setText(U("ImT_T01_1"), 6, U("東町二丁目")); });
    listOf(U("取引宅地"), {ToListKey(a)}, {1});
    dataList().caller = &t01;
    convertDialogs().year = [](const QString &, int) { return std::optional<YearChoice>(); };
    run("ID_調査年月日一括変換");
    MsgBoxResponder r;
    r.answer(vbCancel, U("漢数字から算用数字へ変換します。"));
    run("ID_所在数字変換");
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(header(U("取引宅地"), a, U("所在地番")), U("東町二丁目"));
    EXPECT_TRUE(ticked(1));
}

TEST_F(BatchCommandsTest, ChomeWithoutAKeyedTickTellsSo) {
    store(U("取引宅地"), a, [](CardBuffer &card) { card.setText(U("ImT_T01_1"), 6, U("東町二丁目")); });
    listOf(U("取引宅地"), {{}, ToListKey(a)}, {1});
    dataList().caller = &t01;
    MsgBoxResponder r;
    r.answer(vbOK, U("処理を実行したい事例に印をつけてください！"));
    run("ID_所在数字変換");
    EXPECT_TRUE(r.allAnswered());
    EXPECT_FALSE(ticked(1));
    EXPECT_EQ(header(U("取引宅地"), a, U("所在地番")), U("東町二丁目"));
}

TEST_F(BatchCommandsTest, TimeRateThroughTheTransactionCard) {
    store(U("取引宅地"), a, [](CardBuffer &card) {
        card.setText(U("ImT_T01_1"), 41, U("令和"));
        card.setCode(41, 1, 2018);
        card.setNumber(U("ImN_T01_1"), 38, 6);
        card.setNumber(U("ImN_T01_1"), 37, 3);
        card.setNumber(U("ImN_T01_1"), 39, 16);
    });
    store(U("取引宅地"), b);
    listOf(U("取引宅地"), {ToListKey(a), ToListKey(b)}, {1});
    t01.shown = ToListKey(b);
    dataList().caller = &t01;
    convertDialogs().timeRate = [](const QString &kubun, const QString &title) {
        EXPECT_EQ(kubun, U("固定"));
        EXPECT_EQ(title, U("取引宅地"));
        TimeRateChoice choice{U("令和"), 2018, 7, 1, 0.5, false};
        return std::optional<TimeRateChoice>(choice);
    };
    run("ID_時点修正率一括変換");
    EXPECT_EQ(panel.ended, QStringList{U("変換終了しました。")});
    EXPECT_EQ(row(U("取引宅地"), 2, a, 4, 4), 104.5);
    EXPECT_EQ(row(U("取引宅地"), 2, a, 5, 4), 104.5);
    EXPECT_EQ(row(U("取引宅地"), 2, a, 1, 1), 7);
    EXPECT_NE(row(U("取引宅地"), 2, b, 4, 4), 104.5); // not ticked
    EXPECT_EQ(transactionCardSession().cardState, 0);
    EXPECT_EQ(t01.shown, ToListKey(a)); // the card is left on the last case adjusted
}

// A row changed through the card whose case cannot be loaded (gone from the file, the file gone or damaged) is
// skipped or failed without a write, the card and its session left as they were; a stored case is changed.
TEST_F(BatchCommandsTest, ThroughTheCardACaseNotLoadedLeavesTheCardAsItWas) {
    store(U("取引宅地"), a);
    CaseCardSession &s = transactionCardSession();
    const QString file = s.OwnPath();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray stored = f.readAll();
    f.close();
    auto putBack = [&] {
        ReleaseKeptDatabase(file);
        QFile::remove(file);
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(stored);
    };
    const struct {
        const char *what;
        std::function<void()> before;
        RowOutcome outcome;
    } cases[] = {
        {"a case gone from the file", [] {}, RowOutcome::Skipped},
        {"the file gone", [&] { ReleaseKeptDatabase(file), QFile::remove(file); }, RowOutcome::Skipped},
        {"a damaged file",
         [&] {
             ReleaseKeptDatabase(file);
             QFile junk(file);
             ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
             junk.write("this is not a database at all");
         },
         RowOutcome::Failed},
    };
    const CaseKey gone{U("Z"), 9};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        s.card.clear();
        s.card.setText(U("ImT_T01_1"), 0, b.kanri1); // what a screen left on the card
        s.card.setNumber(U("ImN_T01_1"), 0, b.kanri2);
        s.card.setText(U("ImT_T01_1"), 6, U("所在"));
        s.current = b;
        s.mdbPath = U("elsewhere");
        s.cardState = 1;
        const auto card = s.card.values();
        c.before();
        bool changed = false;
        EXPECT_EQ(batch::EditThroughCard(s, gone, [&](CardBuffer &) { changed = true; }), c.outcome);
        EXPECT_FALSE(changed);
        EXPECT_EQ(s.card.values(), card);
        EXPECT_EQ(s.current, b);
        EXPECT_EQ(s.mdbPath, U("elsewhere"));
        EXPECT_EQ(s.cardState, 1);
        if (c.outcome == RowOutcome::Failed)
            EXPECT_EQ(QFileInfo(file).size(), 29);
        else
            EXPECT_EQ(FileExists(file) ? header(U("取引宅地"), gone, U("所在地番")) : U("<none>"), U("<none>"));
        putBack();
    }
    EXPECT_EQ(batch::EditThroughCard(s, a, [](CardBuffer &card) { card.setText(U("ImT_T01_1"), 6, U("新所在")); }),
              RowOutcome::Changed);
    EXPECT_EQ(header(U("取引宅地"), a, U("所在地番")), U("新所在"));
    EXPECT_EQ(s.current, a);
    EXPECT_EQ(s.card.text(U("ImT_T01_1"), 0), a.kanri1);
    EXPECT_EQ(s.cardState, 0);
}

TEST_F(BatchCommandsTest, AreaAndUnitPriceRoundedThroughTheCard) {
    gtSettings().UnitPriceCalc = 0;
    store(U("取引宅地"), a, [](CardBuffer &card) {
        card.setNumber(U("ImN_T01_1"), 8, 123.4);
        card.setNumber(U("ImN_T01_1"), 12, 98765);
        card.setNumber(U("ImN_T01_1"), 11, 5000000);
        card.setNumber(U("ImN_T01_1"), 17, 6000000);
    });
    const double total11 = *row(U("取引宅地"), 2, a, 1, 11), total17 = *row(U("取引宅地"), 2, a, 1, 17);
    listOf(U("取引宅地"), {ToListKey(a), {}}, {1, 2});
    dataList().caller = &t01;
    MsgBoxResponder r;
    r.answer(vbYes, U("【地積】は、1の位を切り上げる。")).answer(vbOK, U("地積・取引単価の更新が完了しました。"));
    run("ID_地積・取引単価一括変更（その１）");
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(row(U("取引宅地"), 2, a, 1, 8), 130);
    EXPECT_EQ(row(U("取引宅地"), 2, a, 1, 9), 0); // a zero item stays
    EXPECT_EQ(row(U("取引宅地"), 2, a, 1, 12), 98800);
    EXPECT_EQ(row(U("取引宅地"), 2, a, 1, 11), total11);
    EXPECT_EQ(row(U("取引宅地"), 2, a, 1, 17), total17);

    // With the unit price computed the command refuses.
    gtSettings().UnitPriceCalc = 3;
    listOf(U("取引宅地"), {ToListKey(a)}, {1});
    MsgBoxResponder refused;
    refused.answer(vbOK, U("「●手入力する」に設定しないと、処理出来ません。"));
    run("ID_地積・取引単価一括変更（その２）");
    EXPECT_TRUE(refused.allAnswered());
}

// Nothing changed, nothing said: a ticked row without a key keeps its tick, and from another caller the ticked
// cases stay as they are while their ticks are cleared.
TEST_F(BatchCommandsTest, AreaRoundingWithoutAChangedCaseEndsSilently) {
    gtSettings().UnitPriceCalc = 0;
    store(U("取引宅地"), a, [](CardBuffer &card) { card.setNumber(U("ImN_T01_1"), 8, 123.4); });
    FakeCaller other{U("SI_S02")};
    for (DataListCaller *caller : {static_cast<DataListCaller *>(&t01), static_cast<DataListCaller *>(&other)}) {
        const bool fromCard = caller == &t01;
        listOf(U("取引宅地"), {{}, ToListKey(a)}, fromCard ? std::vector<int>{1} : std::vector<int>{1, 2});
        dataList().caller = caller;
        MsgBoxResponder r;
        r.answer(vbYes, U("【地積】は、1の位を四捨五入する。"));
        run("ID_地積・取引単価一括変更（その２）");
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(r.calls().size(), 1u) << fromCard;
        EXPECT_TRUE(ticked(1)) << fromCard;
        EXPECT_FALSE(ticked(2)) << fromCard;
        EXPECT_EQ(dataList().list().MaxRows(), 2); // not filled again
        EXPECT_EQ(row(U("取引宅地"), 2, a, 1, 8), 123.4);
    }
}

TEST_F(BatchCommandsTest, DeletionAndDirectionCut) {
    store(U("取引宅地"), a);
    store(U("取引宅地"), b, [](CardBuffer &card) {
        for (int r = 1; r <= 8; ++r) {
            card.setCell(U("vaSpread_T01_4"), 1, r, U("条件%1").arg(r));
            card.setCell(U("vaSpread_T01_4"), 2, r, QString::number(r == 3 || r == 7 ? 1144 : 1000 + r));
            card.setCell(U("vaSpread_T01_4"), 5, r, U("100"));
        }
        card.setCell(U("vaSpread_T01_4"), 5, 8, U("1144")); // column 5 is no direction item
    });
    listOf(U("取引宅地"), {ToListKey(a), ToListKey(b)}, {1});
    dataList().caller = &t01;
    run("ID_データ削除");
    EXPECT_EQ(header(U("取引宅地"), a, U("所在地番")), U("<none>"));
    EXPECT_FALSE(row(U("取引宅地"), 2, a, 1, 1).has_value());
    EXPECT_EQ(header(U("取引宅地"), b, U("所在地番")), QString());
    EXPECT_FALSE(ticked(1));

    MsgBoxResponder r;
    r.answer(vbOK, U("方位補正をカットします。")).answer(vbOK, U("該当事例2件を処理しました！"));
    run("ID_方位補正ｶｯﾄ");
    EXPECT_TRUE(r.allAnswered());
    // Rows 3 and 7 are gone, the others moved up in order, the last two empty.
    const int left[] = {1001, 1002, 1004, 1005, 1006, 1008};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(row(U("取引宅地"), 2, b, 4, 100 * (i + 1) + 2), left[i]) << i;
    EXPECT_EQ(row(U("取引宅地"), 2, b, 4, 100 * 6 + 5), 1144);
    EXPECT_EQ(row(U("取引宅地"), 2, b, 4, 100 * 7 + 2).value_or(0), 0);

    r.answer(vbOK).answer(vbOK, U("該当事例はありませんでした。"));
    run("ID_方位補正ｶｯﾄ");
    EXPECT_TRUE(r.allAnswered());
}

// The reading of each ticked row's location, half-width on a point list, through the patterns.
TEST_F(BatchCommandsTest, KanaReadingsOfPointsThroughThePatterns) {
    WithOpenDatabase(koujiPath(), [](Database &db) {
        db.Execute(U("INSERT INTO 主テーブル (番号№, 番号, 番号１, 番号２, 所在地番カナ) VALUES (1, '東町', 5, 2, "
                     "'ヒガシマチ')"));
    });
    listOf(U("公示地"), {{U("東町"), 5, 2, 1}}, {1});
    dataList().list().SetText(11, 1, U("千代田区丸の内１丁目"));
    FakeCaller kjn(U("SI_KJN"));
    dataList().caller = &kjn;
    convertDialogs().kana = [] { return std::optional<std::vector<KanaPattern>>({{true, U("ﾁｮｳﾒ"), U("ﾁｮｳ")}}); };
    run("ID_住所ｶﾅ変換");
    EXPECT_EQ(panel.ended, QStringList{U("変換終了しました。")});
    EXPECT_EQ(Nz_Str(column(koujiPath(), U("SELECT 所在地番カナ FROM 主テーブル")).value(0)), U("ﾁﾖﾀﾞｸﾏﾙﾉｳﾁ1ﾁｮｳ"));
    EXPECT_EQ(dataList().list().GetText(12, 1), U("ﾁﾖﾀﾞｸﾏﾙﾉｳﾁ1ﾁｮｳ"));
}

// Transaction readings stay full-width; a location the dictionary cannot read keeps its stored reading and
// counts as skipped, as does a row without a key.
TEST_F(BatchCommandsTest, KanaReadingsOfTransactionsNeverBlankAStoredOne) {
    store(U("取引宅地"), a, [](CardBuffer &card) { card.setText(U("ImT_T01_1"), 45, U("キゾン")); });
    store(U("取引宅地"), b, [](CardBuffer &card) { card.setText(U("ImT_T01_1"), 45, U("タツマチ")); });
    listOf(U("取引宅地"), {ToListKey(a), ToListKey(b), {}}, {1, 2, 3});
    for (const auto &[row, place] : {std::pair{1, U("千代田区丸の内")}, {2, U("龘町")}, {3, U("東京都")}})
        dataList().list().SetText(12, row, place);
    dataList().caller = &t01;
    convertDialogs().kana = [] { return std::optional<std::vector<KanaPattern>>(std::vector<KanaPattern>{}); };
    run("ID_所在ｶﾅ変換");
    EXPECT_EQ(header(U("取引宅地"), a, U("所在地番カナ")), U("チヨダクマルノウチ"));
    EXPECT_EQ(header(U("取引宅地"), b, U("所在地番カナ")), U("タツマチ"));
    EXPECT_EQ(panel.ended, QStringList{U("変換終了しました。\n（変更 1 件、スキップ 2 件、失敗 0 件）")});
}

TEST_F(BatchCommandsTest, LocationSplitCountsTheCasesItChanged) {
    store(U("取引宅地"), a, [](CardBuffer &card) { card.setText(U("ImT_T01_1"), 6, U("大字東町字西谷１２３番地４")); });
    listOf(U("取引宅地"), {{}, ToListKey(a)}, {1, 2});
    dataList().caller = &t01;
    MsgBoxResponder r;
    r.answer(vbNo, U("[いいえ] ・・小字＋地番で分割"));
    run("ID_所在分割");
    EXPECT_EQ(header(U("取引宅地"), a, U("所在地番")), U("大字東町"));
    EXPECT_EQ(header(U("取引宅地"), a, U("地番")), U("字西谷１２３番地４"));
    EXPECT_EQ(panel.ended.value(0), U("1件のデータを変換しました。\n（変更 1 件、スキップ 1 件、失敗 0 件）"));
    EXPECT_FALSE(ticked(1));
    EXPECT_FALSE(ticked(2));

    // Only a row without a key ticked: nothing to convert.
    listOf(U("取引宅地"), {{}}, {1});
    r.answer(vbYes);
    run("ID_所在分割");
    EXPECT_TRUE(panel.ended.value(1).startsWith(U("対象データはありません。")));
}

TEST_F(BatchCommandsTest, MonthlyRatesOfPointsThroughAPointCard) {
    PointCard card = cardOf({1, U("東町"), 5, 2}, 100000);
    card.number[3] = 2018; // 令和6年1月
    card.number[4] = 6;
    card.number[5] = 1;
    card.number[14] = 2.4; // one breakdown row: 時点 102.4
    ASSERT_TRUE(KJN_SaveCard(card, U("公示地")));
    listOf(U("公示地"), {{U("東町"), 5, 2, 1}}, {1});
    FakeCaller kjn(U("SI_KJN"));
    kjn.shown = {U("西町"), 1, 1, 1};
    dataList().caller = &kjn;
    convertDialogs().monthlyRate = [] { return std::optional<PricePointChoice>({U("令和"), 2018, 6, 7}); };
    run("ID_月率変動率再計算");
    EXPECT_EQ(kjn.shown, (ListRowKey{U("東町"), 5, 2, 1})); // the screen is left on the point recomputed
    EXPECT_EQ(panel.ended, QStringList{U("変換終了しました。")});
    EXPECT_DOUBLE_EQ(column(koujiPath(), U("SELECT 月率変動率 FROM 主テーブル")).value(0).toDouble(), 0.4);
    EXPECT_EQ(workFile().gvBatchMode, 0);
}

} // namespace batch_commands_test

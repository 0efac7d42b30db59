/*
 * Exercises JIREI_PTF_Check by writing case records into a packed work folder, running the check
 * and comparing the rows it lists, its result and the messages it shows. The fixture turns the
 * check's two callbacks into a list of rows, and a scripted record source can take the place of
 * the archive where a test needs a read to fail. The rule table changes a clean case record by
 * record, and the rows expected are built from the same changes. The later tests cover empty
 * input, a wrong password, stops, unreadable records, odd line lengths, a missing price point and
 * the counting of lines. In all of them the result is separate from the rows: notes alone still
 * give true, and a false result can come with no row at all.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <map>

#include "cases/renumber/PublicCaseFile.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "publicfmt/PubRun.h"
#include "publicfmt/check/CaseCheckFixture.h"
#include "publicfmt/check/CaseFileCheck.h"

namespace doza::test {
namespace {

// A row as the check lists it. `rule` is filled in for expected rows alone, so that a mismatch
// names the case it came from; rows from the check leave it empty.
struct CheckRow {
    QString text;
    bool error;
    const char *rule = "";
};

class PubCaseFileCheckTest : public CaseCheckFixture {
protected:
    // Runs the check on the work folder; the rows it gives are kept in `rows`.
    bool check(const PubRunHooks &hooks = {}, std::unique_ptr<PublicCaseRecords> records = nullptr) {
        // A test may run the check several times, so the rows of the run before must go first.
        rows.clear();
        // The list has two callbacks: the first adds a row as a plain note, the second turns the
        // latest row into an error. The second therefore needs a row already added, since back()
        // on an empty vector is undefined.
        const CaseCheckList list{[this](const QString &t) {
                                     rows.push_back({t, false});
                                 },
                                 [this] { rows.back().error = true; }};
        // `records` is handed over for good, so a test that checks twice needs a new source for
        // each run. Null, the default, is what the tests on the real archive pass.
        return JIREI_PTF_Check(work(), hooks, list, std::move(records));
    }
    // The prefix that names the record in a finding: filing number 港-1 with case K-7 gives 【港 －
    // 1（K － 7）】. The ###### format has no forced digit, so a number of 0 leaves its place blank,
    // as in the record without a case number.
    static QString label(const QString &filing, int filingNo, const QString &caseText, int caseNo) {
        const auto n = [](int v) { return VbFormat(v, U("######")); };
        return U("【") + filing + U(" － ") + n(filingNo) + U("（") + caseText + U(" － ") + n(caseNo) + U("）】");
    }
    std::vector<CheckRow> rows;
};

// Reads prepared results: a record per entry, Read giving its code.
class ScriptedRecords : public PublicCaseRecords {
public:
    // Each entry pairs the code Read returns with the columns that read sets; a negative code
    // plays a failed read.
    explicit ScriptedRecords(std::vector<std::pair<int, CaseColumns>> script) : m_script(std::move(script)) {}
    bool Open(const QString &) override { return true; }
    bool AtEnd() const override { return m_next >= m_script.size(); }
    int Read() override {
        // Guards the index below; the code for the end differs from the -1 the script uses for an
        // unreadable record.
        if (AtEnd())
            return -2;
        const auto &[result, columns] = m_script[m_next++];
        // Columns are laid over those of earlier reads and nothing is cleared. An entry without
        // columns thus still shows the previous record's values, which is why the question about
        // an unreadable record can name a case.
        for (const auto &[k, v] : columns)
            m_values[k] = v;
        return result;
    }
    // A column not set so far reads as an empty string, not as an invalid variant.
    QVariant Column(const QString &key) const override { return m_values.value(key, QString()); }

private:
    std::vector<std::pair<int, CaseColumns>> m_script;
    size_t m_next = 0;
    QMap<QString, QVariant> m_values;
};

// One line of the rule table. `changes` are put over the clean case, and `findings` must stand in
// the order the check lists them, because the rows are compared one by one.
struct RuleCase {
    const char *name;
    CaseColumns changes;
    std::vector<const char *> findings; // after the label; a leading "×" marks an error
};

} // namespace

// Each rule on a record of its own: the record raises exactly the findings listed, in the order of the rules.
TEST_F(PubCaseFileCheckTest, EachRuleOnItsOwnRecord) {
    // Codes and texts go in as strings, amounts and dates as doubles, the same kinds the clean
    // case uses.
    const auto s = [](const char *t) { return QVariant(U(t)); };
    const auto n = [](double v) { return QVariant(v); };
    // Pads the item number to two digits: 3 gives [標準化補正率][詳細項目03コード].
    const auto detail = [](int k) {
        return QStringLiteral("[標準化補正率][詳細項目%1コード]").arg(k, 2, 10, QLatin1Char('0'));
    };
    // The figures hang together, so one change can raise two findings. The clean time rate is 100
    // + 12 × 0.5 = 106 for January 2026 to January 2027; a monthly rate of 0 moves the candidate
    // to 100, while registration on the 20th accepts 105.5, which is eleven months. Floor ratio
    // candidates fit road width × 40 in the low-rise zoning and × 60 in the near-commercial one,
    // capped by the designated ratio: 6 m gives 240, capped to 100, and 360, capped to 300. The
    // 3.5 m road gives 160, as 4 m would.
    const std::vector<RuleCase> cases = {
        {"clean", {}, {}},
        {"no case number",
         {{U("[取引事例番号][取引事例番号1]"), s("")}, {U("[取引事例番号][取引事例番号2]"), n(0)}},
         {"事例番号が未入力です。"}},
        {"no case number, class 9",
         {{U("[取引事例番号][取引事例番号1]"), s("")},
          {U("[取引事例番号][取引事例番号2]"), n(0)},
          {U("[公開区分][事例区分]"), s("9")}},
         {}},
        {"filing number half-width",
         {{U("[収集用事例番号][収集用事例番号1]"), s("港1")}},
         {"×整理番号の半角が混在しています。"}},
        {"filing number too long",
         {{U("[収集用事例番号][収集用事例番号1]"), s("港港港港港港港港港港港")}},
         {"×整理番号の文字数がオーバーしています。"}},
        {"no prefecture",
         {{U("[市区町村][都道府県コード]"), n(0)}},
         {"県コードが未入力です。", "分科会番号が未入力です。"}},
        {"no municipality", {{U("[市区町村][市区町村コード]"), n(0)}}, {"市区町村コードが未入力です。"}},
        {"appraiser not in the master", {{U("[収集者][評価員番号]"), n(99999)}}, {"分科会番号が未入力です。"}},
        {"other sub-committee",
         {{U("[収集者][評価員番号]"), n(54321)}},
         {"分科会番号が規定分科会番号[03]と違います。"}},
        {"no appraiser",
         {{U("[収集者][評価員番号]"), s("")}},
         {"分科会番号が未入力です。", "評価員番号が未入力です。"}},
        {"no survey date", {{U("[調査年月日]"), n(0)}}, {"調査年月日が未入力です。"}},
        {"survey before the year",
         {{U("[調査年月日]"), n(20251231)}},
         {"調査年月日=20251231が調査年=20270101の直近１年ではありません。"}},
        {"survey on the first day", {{U("[調査年月日]"), n(20260101)}}, {}},
        {"survey after the price point",
         {{U("[調査年月日]"), n(20270102)}},
         {"調査年月日=20270102が調査年=20270101を超えています。"}},
        {"survey on the price point", {{U("[調査年月日]"), n(20270101)}}, {}},
        {"no location", {{U("[所在及び地番][所在地]"), s("")}}, {"所在及び地番が未入力です。"}},
        {"location half-width", {{U("[所在及び地番][所在地]"), s("東町1")}}, {"×所在地の半角が混在しています。"}},
        {"vacant-land price on 更地",
         {{U("[更地価格等補正]"), n(60000)}},
         {"類型－区分－「更地」で更地価格等補正を行っています。"}},
        {"vacant-land price on 建付地",
         {{U("[更地価格等補正]"), n(60000)},
          {U("[土地][宅地類型]"), s("4")},
          {U("[建付減価][建付スラッシュ区分]"), s("1")},
          {U("[建付減価][補正率]"), n(95)}},
         {"類型－区分－「建付地」で更地価格等補正を行っています。"}},
        {"vacant-land price unchanged", {{U("[更地価格等補正]"), n(50000)}}, {}},
        {"更地 without slash",
         {{U("[建付減価][建付スラッシュ区分]"), s("1")}},
         {"類型－区分－「更地」で建付減価にスラッシュが入っていません。", "更地－建付減価の補正－補正率が不正です。"}},
        {"底地 without slash",
         {{U("[土地][宅地類型]"), s("2")},
          {U("[建付減価][建付スラッシュ区分]"), s("1")},
          {U("[建付減価][補正率]"), n(95)}},
         {"類型－区分－「底地」で建付減価にスラッシュが入っていません。"}},
        {"建付地 with slash",
         {{U("[土地][宅地類型]"), s("4")}},
         {"類型－区分－「建付地」で建付減価にスラッシュが入っています。"}},
        {"circumstances without kind and rate",
         {{U("[取引の事情][事情の有無]"), s("1")}},
         {"取引の事情－事情の有無が有りで事情の内容が未入力です。", "取引の事情－事情の有無が有りで補正率が100です。"}},
        {"no circumstances with kind and rate",
         {{U("[取引の事情][事情内容]"), s("1")}, {U("[取引の事情][事情補正率]"), n(105)}},
         {"取引の事情－事情の有無が無しで事情の内容を入力しています。",
          "取引の事情－事情の有無が無しで補正率が入ってます。"}},
        {"circumstances not entered",
         {{U("[取引の事情][事情の有無]"), s("")}},
         {"取引の事情－事情の有無が未入力です。"}},
        {"買進み below 100",
         {{U("[取引の事情][事情の有無]"), s("1")},
          {U("[取引の事情][事情内容]"), s("1")},
          {U("[取引の事情][事情補正率]"), n(95)}},
         {"取引の事情－買進みでマイナス補正をしています。"}},
        {"売急ぎ above 100",
         {{U("[取引の事情][事情の有無]"), s("1")},
          {U("[取引の事情][事情内容]"), s("2")},
          {U("[取引の事情][事情補正率]"), n(105)}},
         {"取引の事情－売急ぎでプラス補正をしています。"}},
        {"no time rate",
         {{U("[時点修正率]"), n(0)}},
         {"時点修正率が未入力です。", "時点修正率が0.0 になっています。【候補=106.0】"}},
        {"no monthly rate",
         {{U("[月率変動率]"), n(0)}},
         {"月率変動率が0です。", "時点修正率が106.0 になっています。【候補=100.0】"}},
        {"depreciation without rate",
         {{U("[土地][宅地類型]"), s("4")},
          {U("[建付減価][建付スラッシュ区分]"), s("1")},
          {U("[建付減価][補正率]"), n(0)}},
         {"建付減価の補正－補正率が未入力です。"}},
        {"slash with a rate",
         {{U("[土地][宅地類型]"), s("2")}, {U("[建付減価][補正率]"), n(95)}},
         {"建付減価の補正－補正率が不正です。"}},
        {"更地 with a rate",
         {{U("[建付減価][補正率]"), n(95)}},
         {"建付減価の補正－補正率が不正です。", "更地－建付減価の補正－補正率が不正です。"}},
        {"no road, road-contact items",
         {{U("[画地条件][前面道幅員]"), n(0)}, {detail(3), s("1151")}, {detail(5), s("1146")}},
         {"接面道路なしで、補正の内訳－画地条件－接面状況関係の補正が入っています。",
          "基準容積率100％が候補値0％と違います。(前面道路:0ｍ 用途地域:１低専  指定容積率:100％)"}},
        {"station without distances",
         {{U("[交通接近情報][最寄駅近接区分]"), s("")},
          {U("[交通接近情報][最寄駅道路距離]"), n(0)},
          {U("[交通接近情報][最寄駅直線距離]"), n(0)}},
         {"最寄り駅－道路距離が未入力です。", "最寄り駅－直線距離が未入力です。"}},
        {"station road not longer",
         {{U("[交通接近情報][最寄駅道路距離]"), n(400)}},
         {"最寄り駅－道路距離と直線距離の値を確認してください。"}},
        {"bus stop road not longer",
         {{U("[交通接近情報][バス停道路距離]"), n(300)}, {U("[交通接近情報][バス停直線距離]"), n(350)}},
         {"最寄りバス停－道路距離と直線距離の値を確認してください。"}},
        {"no shape", {{U("[画地条件][形状]"), s("")}}, {"画地条件－形状が未入力です。"}},
        {"irregular without item", {{U("[画地条件][形状]"), s("7")}}, {"標準化補正－不整形－形状補正が未入力です。"}},
        {"irregular with item", {{U("[画地条件][形状]"), s("7")}, {detail(12), s("1143")}}, {}},
        {"irregular prospective land",
         {{U("[画地条件][形状]"), s("7")}, {U("[土地][土地の種別]"), s("41")}, {detail(1), s("1143")}},
         {"標準化補正－不整形－形状補正が未入力です。"}},
        {"no road contact", {{U("[画地条件][接面関係][接面状況]"), s("")}}, {"画地条件－接面状況が未入力です。"}},
        {"inner lot of prospective land",
         {{U("[土地][土地の種別]"), s("42")}, {detail(2), s("2111")}},
         {"画地条件－中間画地で補正の内訳－見込地「道路との関係位置」の補正が入っています。"}},
        {"corner without item",
         {{U("[画地条件][接面関係][接面状況]"), s("1")}},
         {"標準化補正－接面状況が[中間画地]以外なので補正が必要です。(注意)",
          "接面状況が角地で基準建蔽率と指定建蔽率が「60％」で同じです。"}},
        {"corner-like with item",
         {{U("[画地条件][接面関係][接面状況]"), s("2")}, {detail(4), s("1147")}, {U("[行政条件][基準建蔽率]"), n(80)}},
         {}},
        {"old zoning 01",
         {{U("[行政条件][用途地域]"), s("01")}},
         {"行政的条件－主たる用途地域に旧コード【01:１住専】が入っています。"}},
        {"old zoning 03",
         {{U("[行政条件][用途地域]"), s("03")}},
         {"行政的条件－主たる用途地域に旧コード【03:住居】が入っています。"}},
        {"no coverage",
         {{U("[行政条件][指定建蔽率]"), n(0)}, {U("[行政条件][基準建蔽率]"), n(0)}},
         {"行政的条件－指定建蔽率が0％です。", "行政的条件－基準建蔽率が0％です。"}},
        {"outside planning",
         {{U("[行政条件][区域区分]"), s("9")},
          {U("[行政条件][指定建蔽率]"), n(0)},
          {U("[行政条件][基準容積率]"), n(0)}},
         {}},
        {"no standard floor ratio",
         {{U("[行政条件][基準容積率]"), n(0)}},
         {"行政的条件－基準容積率が未入力です。",
          "基準容積率0％が候補値100％と違います。(前面道路:6ｍ 用途地域:１低専  指定容積率:100％)"}},
        {"no standard floor ratio, division 5",
         {{U("[行政条件][区域区分]"), s("5")}, {U("[行政条件][基準容積率]"), n(0)}},
         {"基準容積率0％が候補値100％と違います。(前面道路:6ｍ 用途地域:１低専  指定容積率:100％)"}},
        {"floor ratio near-commercial",
         {{U("[行政条件][用途地域]"), s("4")},
          {U("[行政条件][指定容積率]"), n(300)},
          {U("[行政条件][基準容積率]"), n(200)}},
         {"基準容積率200％が候補値300％と違います。(前面道路:6ｍ 用途地域:近商  指定容積率:300％)"}},
        {"floor ratio narrow road",
         {{U("[画地条件][前面道幅員]"), n(3.5)}, {U("[行政条件][指定容積率]"), n(200)}},
         {"基準容積率100％が候補値160％と違います。(前面道路:3.5ｍ 用途地域:１低専  指定容積率:200％)"}},
        {"time rate off the candidate",
         {{U("[時点修正率]"), n(105)}},
         {"時点修正率が105.0 になっています。【候補=106.0】"}},
        {"time rate from the registration date",
         {{U("[取引時点][契約日]"), n(0)}, {U("[取引時点][登記原因日]"), n(20260120)}, {U("[時点修正率]"), n(105.5)}},
         {}},
    };

    // Both lists are filled in the same loop, so the expected rows follow the order of the records
    // in the file.
    std::vector<CaseColumns> records;
    std::vector<CheckRow> expected;
    for (size_t i = 0; i < cases.size(); ++i) {
        // The filing number's second part tells the records apart.
        CaseColumns r = with(cleanCase(), cases[i].changes);
        // Added after the case's own changes, so it wins over the clean value 1; the label below
        // relies on i + 1 being the number written.
        r.push_back({U("[収集用事例番号][収集用事例番号2]"), double(i + 1)});
        records.push_back(r);
        // The label shows what the record holds, so it starts from the clean case's values and
        // takes over the changes to the three columns it prints besides the running number.
        QString filing = U("港"), caseText = U("K");
        int caseNo = 7;
        for (const auto &[k, v] : cases[i].changes) {
            if (k == u"[収集用事例番号][収集用事例番号1]")
                filing = v.toString();
            else if (k == u"[取引事例番号][取引事例番号1]")
                caseText = v.toString();
            else if (k == u"[取引事例番号][取引事例番号2]")
                caseNo = v.toInt();
        }
        const QString l = label(filing, int(i + 1), caseText, caseNo);
        for (const char *f : cases[i].findings) {
            const QString t = U(f);
            const bool error = t.startsWith(u'×');
            // The error mark goes before the label, not between label and text: for the fourth
            // record "×整理番号…" becomes "×【港1 － 4（K － 7）】整理番号…".
            expected.push_back({error ? U("×") + l + t.mid(1) : l + t, error, cases[i].name});
        }
    }
    writeArchive(records);
    MsgBoxResponder boxes;
    // False because several records carry findings marked ×.
    EXPECT_FALSE(check());
    size_t e = 0;
    for (const CheckRow &row : rows) {
        // Must stop the test here, since the next lines index `expected` with e. Rows are compared
        // in step, so one missing or extra row also shifts those after it; the first failure is
        // the one to look at.
        ASSERT_LT(e, expected.size()) << "unexpected: " << row.text.toStdString();
        EXPECT_EQ(row.text, expected[e].text) << expected[e].rule;
        EXPECT_EQ(row.error, expected[e].error) << row.text.toStdString();
        ++e;
    }
    // Catches findings missing at the end, which the loop cannot see. As the closing row is not
    // among those expected, this also holds that it is left out once something was found.
    EXPECT_EQ(e, expected.size());
}

TEST_F(PubCaseFileCheckTest, CleanFileMissingFileAndEmptyArchives) {
    MsgBoxResponder boxes;
    // No case file: told, nothing listed, no error.
    boxes.answer(vbOK, U("取引事例（宅地）で作成された事例は存在しませんでした。"));
    // A missing case file counts as passed, unlike the archive without entries further down.
    EXPECT_TRUE(check());
    EXPECT_TRUE(rows.empty());

    // Records without a finding: the single closing row.
    writeArchive({cleanCase(), with(cleanCase(), {{U("[取引事例番号][取引事例番号2]"), 8.0}})});
    EXPECT_TRUE(check());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text, U("チェックは終了しました。"));
    EXPECT_FALSE(rows[0].error);

    // An attribute text without lines: nothing to find.
    writeArchive({});
    // Here the archive does have its entry, only with an empty text, and that is enough for the
    // closing row.
    EXPECT_TRUE(check());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text, U("チェックは終了しました。"));

    // An archive without any entry (the end record alone): told, not passed as checked.
    QFile f(archive());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Signature and zero bytes make 22 bytes, the full length of a zip end record without a
    // comment, with its entry counts at 0. The length 4 is given so that the signature is taken as
    // exactly four bytes.
    f.write(QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    f.close();
    boxes.answer(vbOK, U("取引事例（宅地）のファイル[KOTEI_ZOKUSEI_2026.ptf]に事例のデータが存在しません。"));
    // False with no row listed: callers cannot take the absence of error rows for a pass.
    EXPECT_FALSE(check());
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(PubCaseFileCheckTest, WrongPasswordChecksNothing) {
    // The record holds a half-width digit that would be listed as an error, so the empty list
    // below proves that it was not examined.
    writeArchive({with(cleanCase(), {{U("[所在及び地番][所在地]"), U("東町1")}})}, U("another-password"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("復元に失敗しました。"));
    EXPECT_FALSE(check());
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(boxes.allAnswered());
}

// A stop confirmed before the third record: the first two were examined, the closing row is not added, and
// the result is that of the records examined.
TEST_F(PubCaseFileCheckTest, StopInTheMiddleGivesTheResultSoFar) {
    const CaseColumns error = with(cleanCase(), {{U("[所在及び地番][所在地]"), U("東町1")}});
    // The time rate is set to 100 along with the monthly rate of 0 because the candidate is then
    // 100 too; otherwise a second finding would appear.
    const CaseColumns note = with(cleanCase(), {{U("[月率変動率]"), 0.0}, {U("[時点修正率]"), 100.0}});
    int asked = 0;
    PubRunHooks hooks;
    // The hook is asked once before each record, so true on the third call stops with two records
    // examined.
    hooks.checkAbort = [&] { return ++asked == 3; };
    std::vector<std::pair<int, int>> meter;
    hooks.progress = [&](int done, int total) { meter.push_back({done, total}); };
    QStringList status;
    hooks.status = [&](const QString &t) { status << t; };

    writeArchive({cleanCase(), note, error});
    // The error stands third and is not reached, so the result stays true with the note as the
    // only row.
    EXPECT_TRUE(check(hooks));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text, label(U("港"), 1, U("K"), 7) + U("月率変動率が0です。"));
    // The count done starts at 0 and ends at 2, the records examined before the stop; the total
    // remains 3.
    EXPECT_EQ(meter, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
    EXPECT_EQ(status.back(), U("ただいま、取引事例（宅地）K－7作成中・・"));

    // The hook counts on through its reference; without the reset it would not come to 3 again and
    // the run would go to the end.
    asked = 0;
    writeArchive({error, cleanCase(), note});
    // Now the error comes first: stopping later does not undo the false result, and the note in
    // third place is not listed.
    EXPECT_FALSE(check(hooks));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].error);

    // Stopped before the first record: nothing listed, not even the closing row.
    hooks.checkAbort = [] { return true; };
    // The archive still starts with the error record, so true and an empty list show that not even
    // the first record was looked at.
    EXPECT_TRUE(check(hooks));
    EXPECT_TRUE(rows.empty());
}

// A record the reader cannot read: Yes goes on with the next record, No ends the check as a stop does.
TEST_F(PubCaseFileCheckTest, UnreadableRecordAsksWhetherToGoOn) {
    // The records examined come from the script, but the case file still has to be there; it holds
    // as many records as the script has entries.
    writeArchive({cleanCase(), cleanCase(), cleanCase()});
    const CaseColumns second = with(cleanCase(), {{U("[取引事例番号][取引事例番号2]"), 8.0}});
    const CaseColumns third = with(cleanCase(), {{U("[所在及び地番][所在地]"), U("")}});
    // Builds a new source on each call, since the check takes ownership of the one it is given and
    // a used one would stand at its end.
    const auto script = [&] {
        return std::make_unique<ScriptedRecords>(
            std::vector<std::pair<int, CaseColumns>>{{0, second}, {-1, {}}, {0, third}});
    };
    // K-8 is the case of the entry before the unreadable one, whose values remain in the columns.
    const QString question = U("『K-8』\r\n\r\nは取り込めません。\r\nこのまま処理を継続しますか？\r\n");
    MsgBoxResponder boxes;
    boxes.answer(vbYes, question);
    // The unreadable record itself does not make the result false; the row listed is the note on
    // the third entry, so reading did go on.
    EXPECT_TRUE(check({}, script()));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text, label(U("港"), 1, U("K"), 7) + U("所在及び地番が未入力です。"));

    boxes.answer(vbNo, question);
    // After No the third entry's missing location is not listed and neither is the closing row,
    // while the result remains true.
    EXPECT_TRUE(check({}, script()));
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(boxes.allAnswered());
}

// A line of more or fewer fields than the layout is examined as read: the columns it lacks keep the values of the
// line before it.
TEST_F(PubCaseFileCheckTest, LinesOfOtherFieldCountsAreExamined) {
    writeArchive({cleanCase(), with(cleanCase(), {{U("[所在及び地番][所在地]"), U("東町1")}})});
    const QString text = path("DATA/0001/20261219100000");
    QList<QByteArray> lines = readFile("DATA/0001/20261219100000").split('\n');
    // Two lines ending in CR LF, plus the empty piece after the last LF.
    ASSERT_EQ(lines.size(), 3);
    // Each piece still ends in its CR, so the extra field goes in one place before the end to stay
    // inside the line.
    lines[0].insert(lines[0].size() - 1, ",\"extra\"");
    // Keeps the first 20 fields. The cut takes the CR away with the last field, so it is put back
    // to keep the line ending whole.
    lines[1] = lines[1].split(',').mid(0, 20).join(',') + '\r';
    writeFile("DATA/0001/20261219100000", lines.join('\n'));
    // The text was changed after packing, so the archive has to be written again from it.
    ASSERT_TRUE(WriteZipArchive(archive(), {{U("20261219100000"), text, {}}}, PubFmtArchivePassword()).ok());
    MsgBoxResponder boxes;
    EXPECT_FALSE(check());
    // The long line raises nothing. The short one gives just its location error, because the
    // columns it lacks hold the clean values of the line before.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text, U("×") + label(U("港"), 1, U("K"), 7) + U("所在地の半角が混在しています。"));
}

// The title page without a price point: every case lacks its year, and the candidate rate runs to year 0.
TEST_F(PubCaseFileCheckTest, PricePointMissing) {
    // Replaces the title page row that SetUp wrote; the table is emptied before the insert.
    setPricePoint(0, 1);
    writeArchive({cleanCase()});
    MsgBoxResponder boxes;
    // Both findings are notes, so the result is true.
    EXPECT_TRUE(check());
    std::vector<QString> texts;
    for (const CheckRow &r : rows)
        texts.push_back(r.text);
    const QString l = label(U("港"), 1, U("K"), 7);
    EXPECT_EQ(texts, (std::vector<QString>{l + U("調査年が未入力です。"),
                                           l + U("時点修正率が106.0 になっています。【候補=0.0】")}));
}

// Lines counted as the reader splits them: CR LF and a lone CR each end one; a lone LF belongs to its line.
TEST_F(PubCaseFileCheckTest, LinesAreCountedAsTheReaderReadsThem) {
    writeFile("a.txt", "a\r\nb\rc\nd");
    // The three lines are "a", "b" and "c LF d"; the last counts although no line end follows it.
    EXPECT_EQ(JIREI_Count(path("a.txt")), 3);
    writeFile("b.txt", "a\r\n");
    // A line end at the very end of the file does not open another line.
    EXPECT_EQ(JIREI_Count(path("b.txt")), 1);
    writeFile("c.txt", "");
    EXPECT_EQ(JIREI_Count(path("c.txt")), 0);
    // A file that does not exist counts as 0, the same as an empty one, so the count alone cannot
    // tell them apart.
    EXPECT_EQ(JIREI_Count(path("none.txt")), 0);
}

} // namespace doza::test

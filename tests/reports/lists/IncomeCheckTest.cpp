/*
 * Exercises the income check at three levels: one value against a range file, one case through
 * CheckDirectCase, and a whole run through RunIncomeCheck. Tests put range files and case records
 * in place first, because the check reads both from disk. Results come back through the callbacks
 * of IncomeCheckHost, so the tests compare the texts collected there. The settings object belongs
 * to the fixture and its current use picks the range file, so the use has to be set before ranges
 * are saved or a case is checked.
 */
#include <gtest/gtest.h>

#include "platform/msgbox/MsgBox.h"
#include "reports/lists/IncomeCheck.h"
#include "reports/lists/IncomeCheckFixture.h"

using namespace doza;
using namespace doza::test;

namespace {

class IncomeCheckTest : public IncomeCheckEnv {
protected:
    // Runs one case against the settings and gives its findings.
    QStringList check(const QString &kanri1, double kanri2, bool *aborted = nullptr) {
        QStringList findings;
        // The other callbacks of the host stay unset, so CheckDirectCase has to get by with
        // finding alone.
        IncomeCheckHost host;
        host.finding = [&](const QString &text) { findings << text; };
        // A local flag lets callers leave out the pointer. It starts false on each call, so a
        // caller's variable never carries a result over from the call before.
        bool abort = false;
        CheckDirectCase(settings, kanri1, kanri2, host, abort);
        if (aborted)
            *aborted = abort;
        return findings;
    }
    // Shared by check and the test body: a change of currentUse or of the rent grid affects the
    // next check.
    IncomeCheckSettings settings;
};

// A value is looked up under the row of its municipality first and under the common range
// otherwise. The table covers rows with bounds, with none and with stored zeros.
TEST_F(IncomeCheckTest, RangeRules) {
    writeRanges(work(), kResidentialUse,
                {{"支払賃料開始", "500"},
                 {"支払賃料終了", "2000"},
                 {"支払賃料3県", "13"},
                 {"支払賃料3市区町村", "101"},
                 {"支払賃料3開始", "2000"},
                 {"支払賃料3終了", "3000"},
                 {"支払賃料4県", "13"},
                 {"支払賃料4市区町村", "102"},
                 {"支払賃料5県", "13"},
                 {"支払賃料5市区町村", "103"},
                 {"支払賃料5開始", "0"},
                 {"支払賃料5終了", "0"},
                 {"基本利率開始", "5.2"},
                 {"空室率終了", "15"}});
    const QString file = rangesFile(work(), kResidentialUse);
    // Rent 2500 shows which range was used: it lies inside 2000 to 3000 of municipality 101 but
    // above the common 500 to 2000, so it passes for 101 and fails for 999. Absent bounds and
    // bounds stored as 0 differ: 1500 passes for 102, which falls back to the common range, and
    // fails for 103. A start without an end demands equality, while an end without a start leaves
    // the lower side open.
    const struct {
        const char *what, *stem;
        double value, pref, city;
        bool passes;
    } cases[] = {
        {"municipal row", "支払賃料", 2500, 13, 101, true},
        {"municipal row, above", "支払賃料", 3100, 13, 101, false},
        {"another municipality: the common range", "支払賃料", 2500, 13, 999, false},
        {"no codes: the common range", "支払賃料", 1500, 0, 0, true},
        {"matching row without bounds: the common range", "支払賃料", 1500, 13, 102, true},
        {"stored bounds of 0 make 0 to 0", "支払賃料", 1500, 13, 103, false},
        {"stored bounds of 0, value 0", "支払賃料", 0, 13, 103, true},
        {"single value, below", "基本利率", 5.0, 0, 0, false},
        {"single value, above", "基本利率", 5.3, 0, 0, false},
        {"single value, equal", "基本利率", 5.2, 0, 0, true},
        {"only the upper bound, negative", "空室率", -7, 0, 0, true},
        {"only the upper bound, above", "空室率", 16, 0, 0, false},
        {"no keys", "修繕費", 99, 0, 0, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsInCheckRange(file, U(c.stem), c.value, c.pref, c.city), c.passes) << c.what;
}

TEST_F(IncomeCheckTest, StructureKeys) {
    // The names are matched in full-width letters. A half-width LS is not recognised and gets W,
    // just as an empty structure does.
    const std::pair<const char *, const char *> cases[] = {
        {"ＬＳ", "LS"}, {"Ｓ", "S"}, {"ＲＣ", "RC"}, {"ＳＲＣ", "SRC"}, {"Ｗ", "W"}, {"", "W"}, {"LS", "W"}};
    for (const auto &[kozo, key] : cases)
        EXPECT_EQ(StructureKey(U(kozo)), U(key)) << kozo;
}

TEST_F(IncomeCheckTest, FindingsOfOneCase) {
    // Set before the save, since SaveCheckRanges writes the ranges of the current use.
    settings.currentUse = kResidentialUse;
    // Built-in ranges, with a rent range wide enough and 敷金 0 to 2.
    ASSERT_TRUE(settings.SaveCheckRanges());
    // Case A: standard floor 3 in floor row 1; 敷金 5 months (out), rent 3000 (out), RC: 堅固 60 expected.
    addCase(U("A"), 1, U("ＲＣ"),
            {{2, 44, 3},  {3, 103, 1}, {3, 104, 5}, {2, 43, 3000}, {3, 112, 5}, {3, 113, 1},    {3, 3, 2},  {3, 5, 2},
             {5, 1, 0.5}, {5, 4, 4},   {5, 8, 60},  {3, 20, 10},   {4, 0, 5.2}, {4, 4, 0},      {4, 5, 47}, {4, 20, 28},
             {4, 6, 15},  {4, 1, 42},  {4, 19, 40}, {4, 2, 18},    {4, 3, 1},   {4, 8, 200000}, {4, 10, 2}});
    // Comparing the whole list also proves that the other values of the case pass and that the
    // rent finding comes before the 敷金 one. Standard floor 3 lies in row 1, which spans floors 1
    // to 5, so the 5 months at (3, 112) are tested against the upper bound 2.
    EXPECT_EQ(check(U("A"), 1),
              (QStringList{U("A－1支払賃料(基準階)が範囲外です。"), U("A－1敷金(月数)が範囲外です。")}));

    // Case B: no row covers the standard floor, so 敷金 and 権利金 are not tested; LS takes 非堅固 (50) and
    // the LS columns; everything else is absent and tests as 0.
    addCase(U("B"), 2, U("ＬＳ"), {{2, 44, 9}, {3, 103, 1}, {3, 104, 2}, {2, 43, 1000}, {3, 112, 99}, {5, 8, 50}});
    // The standard floor 9 lies outside the row's span of 1 to 2. The 99 at (3, 112) would be far
    // out of range if it were read, so a missing 敷金 finding shows that it was not.
    const QStringList b = check(U("B"), 2);
    // Joining turns this into a substring search; contains on the list itself would match complete
    // findings only.
    EXPECT_FALSE(b.join(QString()).contains(U("敷金")));
    EXPECT_FALSE(b.join(QString()).contains(U("権利金")));
    EXPECT_FALSE(b.join(QString()).contains(U("建物の課税割合")));
    // Nothing was stored for these two values, so they count as 0 and fall below their ranges.
    EXPECT_TRUE(b.contains(U("B－2一時金の運用利回りが範囲外です。")));
    EXPECT_TRUE(b.contains(U("B－2設計管理料率が範囲外です。")));

    // 耐用年数仕上 20: inside the LS range 15 to 27, outside the W range 15 to 18.
    addCase(U("C"), 3, U("ＬＳ"), {{4, 20, 20}});
    EXPECT_FALSE(check(U("C"), 3).contains(U("C－3耐用年数(仕上)が範囲外です。")));
    // An empty structure uses the W ranges, so the same 20 that passed for LS now exceeds 18.
    addCase(U("D"), 4, QString(), {{4, 20, 20}});
    EXPECT_TRUE(check(U("D"), 4).contains(U("D－4耐用年数(仕上)が範囲外です。")));

    // A case that is not in the database gives this one finding and no range findings.
    EXPECT_EQ(check(U("X"), 9), QStringList{U("X－9マスタが存在しません。")});
    // Blank 管理１ together with number 0 means no case at all, which is passed over without a
    // finding.
    EXPECT_TRUE(check(QStringLiteral("  "), 0).isEmpty());
}

// Every value of an RC case inside the built-in ranges passes; moving one value out gives exactly its finding.
TEST_F(IncomeCheckTest, EachValueOutOfItsRangeGivesItsOwnFinding) {
    settings.currentUse = kResidentialUse;
    ASSERT_TRUE(settings.SaveCheckRanges());
    // Standard floor 3 in floor row 1, so 敷金 and 権利金 are read from (3, 112) and (3, 113).
    const std::vector<CaseValue> inRange = {
        {2, 44, 3},  {3, 103, 1}, {3, 104, 5}, {2, 43, 2000}, {3, 112, 1},  {3, 113, 1}, {3, 3, 2},
        {3, 5, 2},   {5, 1, 0.5}, {5, 4, 4},   {3, 15, 0},    {5, 8, 60},   {3, 20, 10}, {4, 0, 5.2},
        {4, 4, 0},   {4, 5, 47},  {4, 20, 28}, {4, 6, 15},    {4, 1, 42},   {4, 19, 40}, {4, 2, 18},
        {4, 3, 1},   {4, 8, 200000}, {4, 10, 2}};
    addCase(U("R"), 0, U("ＲＣ"), inRange);
    EXPECT_TRUE(check(U("R"), 0).isEmpty());

    // Each row changes one stored value, yet the value reported may be another one. Setting (3,
    // 15) to 1 switches the range of 維持管理費 from 3 to 5 to 0 to 0, so the untouched 4 at (5, 4) is
    // now out.
    const struct {
        std::vector<CaseValue> changed;
        const char *finding;
    } rows[] = {
        {{{2, 43, 3000}}, "支払賃料(基準階)が範囲外です。"},
        {{{3, 112, 3}}, "敷金(月数)が範囲外です。"},
        {{{3, 113, 2}}, "権利金(月数)が範囲外です。"},
        {{{3, 3, 2.1}}, "一時金の運用利回りが範囲外です。"},
        {{{3, 5, 3}}, "償却期間が範囲外です。"},
        {{{5, 1, 0.7}}, "修繕費(％)が範囲外です。"},
        {{{5, 4, 6}}, "維持管理費(％)が範囲外です。"},                // 共益費なし: 3 to 5
        {{{3, 15, 1}}, "維持管理費(％)が範囲外です。"},               // 共益費あり: 0 to 0
        {{{5, 8, 50}}, "建物の課税割合(％)が範囲外です。"},           // RC takes 堅固 60
        {{{3, 20, 16}}, "空室率(％)が範囲外です。"},
        {{{4, 0, 5.3}}, "基本利率(％)が範囲外です。"},
        {{{4, 4, 0.1}}, "賃料の変動率(％)が範囲外です。"},
        {{{4, 5, 51}}, "耐用年数(躯体)が範囲外です。"},
        {{{4, 20, 31}}, "耐用年数(仕上)が範囲外です。"},
        {{{4, 6, 16}}, "耐用年数(設備)が範囲外です。"},
        {{{4, 1, 46}}, "割合(躯体)が範囲外です。"},
        {{{4, 19, 41}}, "割合(仕上)が範囲外です。"},
        {{{4, 2, 21}}, "割合(設備)が範囲外です。"},
        {{{4, 3, 1.5}}, "未収入期間が範囲外です。"},                  // RC: 1 to 1
        {{{4, 8, 230000}}, "建築単価が範囲外です。"},
        {{{4, 10, 2.5}}, "設計管理料率が範囲外です。"},
    };
    // Number 0 is taken by the passing case above, so the changed cases count from 1 and each gets
    // its own record.
    double key = 0;
    for (const auto &row : rows) {
        std::vector<CaseValue> values;
        // Replaces values in place and adds none: a changed value needs an entry with the same
        // page and number in inRange. That is why (3, 15) is listed there with 0.
        for (const CaseValue &v : inRange) {
            CaseValue out = v;
            for (const CaseValue &c : row.changed)
                if (c.page == v.page && c.no == v.no)
                    out.value = c.value;
            values.push_back(out);
        }
        ++key;
        addCase(U("R"), key, U("ＲＣ"), values);
        // The list must hold this finding alone, so a change that upsets a second range fails too.
        // The key is a double, but arg writes 10 as "10", which matches the label.
        EXPECT_EQ(check(U("R"), key), QStringList{U("R－%1").arg(key) + U(row.finding)}) << row.finding;
    }
}

// The case label: 管理１, the full-width hyphen and 管理２ as a plain whole number, nothing for 0.
TEST_F(IncomeCheckTest, CaseLabelOfTheFindings) {
    settings.currentUse = kResidentialUse;
    ASSERT_TRUE(settings.SaveCheckRanges());
    // Puts a case file in place. Without one the check would report the missing database instead
    // of the missing case.
    addCase(U("Z"), 1, QString(), {});
    const std::pair<double, const char *> labels[] = {{12345, "G－12345"}, {0, "G－"}, {7, "G－7"}};
    for (const auto &[kanri2, label] : labels)
        EXPECT_EQ(check(U("G"), kanri2), QStringList{U(label) + U("マスタが存在しません。")});
    // Unlike a blank 管理１ with 0, this is treated as a case and looked up.
    EXPECT_EQ(check(QString(), 3), QStringList{U("－3マスタが存在しません。")}) << "a blank 管理１ with a number";
}

// Walks through the prerequisites in the order the check meets them: a chosen use, its range file,
// then the case database. Each step supplies what the previous one lacked.
TEST_F(IncomeCheckTest, MissingFilesAbort) {
    bool aborted = false;
    // No use has been chosen yet. This gives a finding but does not abort, so a run could go on to
    // its next lot.
    EXPECT_EQ(check(U("A"), 1, &aborted),
              QStringList{U("A－1用途区域が入力されていないか、設定値が入力されていません！")});
    EXPECT_FALSE(aborted);

    settings.currentUse = kCommercialUse;
    EXPECT_EQ(check(U("A"), 1, &aborted), QStringList{U("A－1[商業地]の設定値が入力されていません！")});
    EXPECT_TRUE(aborted);

    // The template folder's file serves when the work folder has none.
    writeRanges(templates(), kCommercialUse, {{"支払賃料開始", "1"}});
    // With a range file found, the check gets as far as the database, which no addCase has created
    // here.
    const QStringList noDb = check(U("A"), 1, &aborted);
    // Has to be an ASSERT, because the next check reads element 0.
    ASSERT_EQ(noDb.size(), 1);
    // The text between the two ends is the folder path, which depends on the test environment.
    EXPECT_TRUE(noDb[0].startsWith(U("A－1[")) && noDb[0].endsWith(U("SI_S01.MDB]が存在しません！")))
        << noDb[0].toStdString();
    EXPECT_TRUE(aborted);
}

// Rent 2000 is above the residential limit of 1000 and below the commercial one of 5000, so the
// findings reveal which use each lot was checked under.
TEST_F(IncomeCheckTest, RunOverTickedLots) {
    writeRanges(work(), kResidentialUse, {{"支払賃料終了", "1000"}});
    writeRanges(work(), kCommercialUse, {{"支払賃料終了", "5000"}});
    addCase(U("A"), 1, QString(), {{2, 43, 2000}});
    addCase(U("B"), 2, QString(), {{2, 43, 2000}});
    IncomeCheckSource source;
    source.kind = IncomeCheckSource::IncomeList;
    // The second field decides the use: "1" gives residential and "5" commercial. The third lot
    // has no case, and the fourth repeats case A－1, which is checked again rather than skipped as
    // a duplicate.
    source.lots = {{U("中央"), U("1"), U("3"), U("A"), 1},
                   {U("中央"), U("5"), U("4"), U("B"), 2},
                   {U("中央"), U("1"), U("007"), QString(), 0},
                   {U("北"), U("1"), U("8"), U("A"), 1}};
    QStringList findings, progress, uses;
    std::vector<std::pair<int, int>> meter;
    IncomeCheckHost host;
    host.clearFindings = [&] { findings.clear(); };
    host.finding = [&](const QString &t) { findings << t; };
    host.progressText = [&](const QString &t) { progress << t; };
    host.meter = [&](int v, int m) { meter.push_back({v, m}); };
    // Records the request and passes on the result of SelectCheckUse, so the run learns whether
    // the ranges could be loaded.
    host.selectUse = [&](const QString &use) {
        uses << use;
        return settings.SelectCheckUse(use);
    };
    findings << U("left over");
    RunIncomeCheck(settings, source, host);

    // Each change of use saved the use before it.
    EXPECT_EQ(uses, (QStringList{kResidentialUse, kCommercialUse, kResidentialUse}));
    // The test wrote no lower bound for this use, so the 0 must come from the save made when the
    // run moved on.
    EXPECT_EQ(readRange(work(), kCommercialUse, "支払賃料開始"), U("0"));
    EXPECT_EQ(settings.currentUse, kResidentialUse);
    // Other values of these sparse cases may give findings too, so only the rent ones are
    // compared. Case A appears twice, for lots one and four.
    EXPECT_EQ(findings.filter(U("支払賃料")),
              (QStringList{U("A－1支払賃料(基準階)が範囲外です。"), U("A－1支払賃料(基準階)が範囲外です。")}));
    EXPECT_FALSE(findings.contains(U("left over")));
    EXPECT_EQ(progress.value(0), U("1／4件 ただ今、「中央1－3」をチェックしています・・・"));
    // Lot number 007 is shown as 7, and a lot without a case still counts in the progress.
    EXPECT_EQ(progress.value(2), U("3／4件 ただ今、「中央1－7」をチェックしています・・・"));
    EXPECT_EQ(progress.back(), QString());
    EXPECT_EQ(meter.front(), std::make_pair(0, 4));
    EXPECT_EQ(meter.back(), std::make_pair(4, 4));

    // A missing settings file stops before the next lot.
    QFile::remove(rangesFile(work(), kResidentialUse));
    QFile::remove(rangesFile(work(), kCommercialUse));
    // The run then starts with no use chosen and no file left for either use.
    settings.currentUse.clear();
    source.lots = {{U("中央"), U("1"), U("3"), U("A"), 1}, {U("中央"), U("1"), U("4"), U("B"), 2}};
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("にファイルがありません！"));
    RunIncomeCheck(settings, source, host);
    // Lot B would have given a finding of its own; its absence shows that the abort ended the
    // loop.
    EXPECT_EQ(findings, QStringList{U("A－1[住宅地]の設定値が入力されていません！")});
}

TEST_F(IncomeCheckTest, ShownCaseAndRefusedSave) {
    addCase(U("A"), 1, QString(), {{2, 43, 2000}});
    settings.currentUse = kResidentialUse;
    IncomeCheckSource source;
    // Here the case comes from kanri1 and kanri2 instead of the list of lots.
    source.kind = IncomeCheckSource::CaseCard;
    source.kanri1 = U("A");
    source.kanri2 = 1;
    QStringList findings{U("kept")}, progress;
    IncomeCheckHost host;
    host.clearFindings = [&] { findings.clear(); };
    host.finding = [&](const QString &t) { findings << t; };
    host.progressText = [&](const QString &t) { progress << t; };

    // An incomplete municipal row refuses the save: the run stops before the list is emptied.
    settings.rent.SetText(1, 2, U("1000"));
    // Column 4 takes the prefecture code. With a bound in the row but no municipality, the save is
    // refused.
    settings.rent.SetText(4, 2, U("13"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("支払賃料で市区町村が指定されていない行があります。"));
        RunIncomeCheck(settings, source, host);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(findings, QStringList{U("kept")});

    // The run saves the grids first: the check reads the upper bound typed in.
    settings.rent.SetText(1, 2, QString());
    // Emptying the bound in row 2 is enough for the save to succeed, even though 13 stays in
    // column 4. Row 1 is the common range, and its column 3 is stored as the upper bound.
    settings.rent.SetText(3, 1, U("1000"));
    RunIncomeCheck(settings, source, host);
    EXPECT_EQ(readRange(work(), kResidentialUse, "支払賃料終了"), U("1000"));
    EXPECT_EQ(findings.filter(U("支払賃料")), QStringList{U("A－1支払賃料(基準階)が範囲外です。")});
    EXPECT_FALSE(findings.contains(U("kept")));
    // For a single case the progress names the case instead of a lot.
    EXPECT_EQ(progress.value(0), U("1／1件 ただ今、「A－1」をチェックしています・・・"));

    // A run from the menu has no case to check and returns without emptying the list.
    source.kind = IncomeCheckSource::Menu;
    findings = QStringList{U("kept")};
    RunIncomeCheck(settings, source, host);
    EXPECT_EQ(findings, QStringList{U("kept")});
}

} // namespace

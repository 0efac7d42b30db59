/*
 * Runs the single import step Import_DirectCaseLink, which fills a direct-method case from a grid
 * row when the lot's income record links to one. A test calls linkCase() first if it wants a link,
 * sets grid cells by column number, calls run() and reads the case tables back. The step works
 * inside an open LotTransaction, so its result is seen in the files after Commit, and a refusal
 * leaves nothing behind.
 */
#include <gtest/gtest.h>

#include "handover/tokyo/import/TokyoItemStepFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/IncomeApproachDb.h"

using namespace doza;

namespace tokyo_case_test {

using namespace doza::tokyo_step_test;

const QString kIncome = QStringLiteral("SI_06.MDB");
const QString kCases = QStringLiteral("SI_S01.MDB");

class TokyoItemIncomeCase : public TokyoItemStepFixture {
protected:
    void SetUp() override {
        TokyoItemStepFixture::SetUp();
        in.title = {QStringLiteral("令和"), 5, QStringLiteral("鑑定 花子"), 12, 2027, 101};
    }
    // The step is not handed the transaction, but it has to be open around the call. The commit
    // comes before the checks, since these read the files.
    void run() {
        LotTransaction tx;
        Import_DirectCaseLink(in, 1, key);
        EXPECT_TRUE(tx.Commit());
    }
    // The lot's income record with the direct-method link the approach step leaves.
    void linkCase() {
        // The database is made once, so a second lot can be added to the same file later. AddNew
        // makes a new row on every call: call this once for each lot.
        if (!FileExists(work(kIncome))) {
            Database made;
            CreateDb_SI_06(1, work(kIncome), made);
        }
        WithOpenDatabase(work(kIncome), [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            rs.AddNew();
            WriteLotKey(rs, key);
            // Use 5 and lot 3 are the key of the case, and value() and header() look under the
            // same two numbers. The ward is not part of it.
            rs.SetValue(QStringLiteral("直管理"), QStringLiteral("5"));
            rs.SetValue(QStringLiteral("直番号"), 3.0);
            rs.Update();
        });
    }
    // The key is 管理１, 管理２, page and value number, in that order. A missing row gives nullopt,
    // which tells a value never written from one written as 0.
    std::optional<double> value(int table, int page, int no, const QString &kanri1 = QStringLiteral("5")) const {
        const std::optional<QVariant> v =
            ValueAt(work(kCases), table == 2 ? QStringLiteral("直接法２") : QStringLiteral("直接法３"),
                    {kanri1, 3.0, double(page), double(no)}, QStringLiteral("値"));
        return v ? std::optional<double>(v->toDouble()) : std::nullopt;
    }
    QVariant header(const QString &field) const {
        return ValueAt(work(kCases), QStringLiteral("直接法１"), {QStringLiteral("5"), 3.0}, field)
            .value_or(QVariant());
    }
};

// Without a link the step still makes the lot's income row, but must not create the case file.
TEST_F(TokyoItemIncomeCase, WithoutALinkOnlyTheIncomeRowIsMade) {
    set(94, 5000000);
    run();
    EXPECT_EQ(Rows(work(kIncome), QStringLiteral("主テーブル")), 1);
    EXPECT_FALSE(FileExists(work(kCases)));
}

TEST_F(TokyoItemIncomeCase, ALinkedCaseIsMadeWithItsHeaderAndTheMappedValues) {
    linkCase();
    // Every number column read by the step holds its own column number.
    for (int c : {94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 107})
        set(c, c);
    // Columns hold their own numbers, so an expected 348 names its source column. The texts and
    // sums set below replace some of them and have to come after this loop.
    for (int c = 347; c <= 551; ++c)
        set(c, c);
    set(347, QStringLiteral("共同住宅"));
    set(365, QStringLiteral("「中層」の@cl@共同住宅"));
    set(369, QStringLiteral("階"));
    set(371, QStringLiteral("F"));
    set(372, QStringLiteral("住宅"));
    set(443, QStringLiteral("1,200,000"));
    set(445, 50000);
    set(450, 30000);
    set(499, 2);
    set(500, QStringLiteral("B"));
    run();

    EXPECT_EQ(header(QStringLiteral("KEY和暦")).toString(), QStringLiteral("令和"));
    EXPECT_EQ(header(QStringLiteral("宅地番号")).toString(), QStringLiteral("千代田"));
    EXPECT_EQ(header(QStringLiteral("宅地区分")).toInt(), 3);
    EXPECT_EQ(header(QStringLiteral("評価員")).toString(), QStringLiteral("鑑定 花子"));
    EXPECT_EQ(header(QStringLiteral("用途２")).toString(), QStringLiteral("共同住宅"));
    EXPECT_EQ(header(QStringLiteral("最有効使用の判定")).toString(), QStringLiteral("「中層」の\r\n共同住宅"));
    EXPECT_EQ(header(QStringLiteral("算出区分１")).toString(), QStringLiteral("F")); // the max kind is kept
    EXPECT_EQ(header(QStringLiteral("収益用途１")).toString(), QStringLiteral("住宅"));
    EXPECT_EQ(header(QStringLiteral("rivuvi指定建ぺい率")).toDouble(), 353);
    EXPECT_EQ(header(QStringLiteral("rivuvi特例容積率")).toDouble(), 357);

    struct Expect {
        int table, page, no;
        double value;
    };
    // Table, page, value number and value. Sums are traced from the cells set above: 1,200,000 +
    // 50,000 = 1,250,000 on page 3, and with the 30,000 of column 450 it is 1,280,000 on page 5.
    // The amount typed with commas is read in full.
    const Expect expected[] = {
        {3, 1, 1, 5},     {3, 1, 3, 12},      {2, 1, 1, 2027},  {2, 1, 2, 13},       {2, 1, 3, 101},
        {2, 1, 4, 5},     {2, 1, 5, 3},       {2, 1, 7, 348},   {2, 1, 22, 366},     {2, 3, 103, 368},
        {2, 3, 115, 381}, {2, 3, 113, 380},   {2, 3, 503, 424}, {2, 3, 515, 437},    {2, 3, 806, 438},
        {2, 3, 815, 442}, {2, 3, 0, 440},     {2, 3, 14, 439},  {2, 3, 19, 1250000}, {2, 3, 30, 30000},
        {2, 3, 27, 460},  {2, 3, 11, 94},     {2, 2, 4, 467},   {2, 2, 27, 486},     {2, 2, 41, 496},
        {2, 2, 45, 2},    {2, 5, 3, 1280000}, {2, 5, 18, 522},  {2, 5, 22, 95},      {2, 4, 0, 101},
        {2, 4, 8, 523},   {2, 4, 9, 438},     {2, 4, 18, 551},  {2, 6, 9, 104},      {2, 6, 10, 107},
    };
    for (const Expect &e : expected)
        EXPECT_EQ(value(e.table, e.page, e.no), e.value) << e.table << " " << e.page << " " << e.no;
    EXPECT_FALSE(value(2, 2, 44)); // a basement floor leaves the floor value above ground alone
    EXPECT_FALSE(value(2, 3, 807));
}

// Floor 4 with F goes to number 44, where the basement floor 2 with B went to 45; the other number
// gets no row.
TEST_F(TokyoItemIncomeCase, AFloorAboveGroundAndASecondWardOfTheSameNumbersShareTheCase) {
    linkCase();
    set(499, 4);
    set(500, QStringLiteral("F"));
    set(449, 7);
    run();
    EXPECT_EQ(value(2, 2, 44), 4.0);
    EXPECT_FALSE(value(2, 2, 45));

    // Another ward with the same use and lot numbers overwrites the case; a value the step does not write stays.
    WithOpenDatabase(work(kCases), [](Database &db) {
        // Put in after the first run, under the same case key, to show that the second run updates
        // the values it knows and does not clear the case first.
        db.Execute(
            QStringLiteral("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('5', 3, 3, 807, 42)"));
    });
    set(1, QStringLiteral("港"));
    set(2, QStringLiteral("03"));
    set(449, QString());
    // The key has to change together with the ward cells. Use and lot stay 5 and 3, so the header
    // is written over, still one row, and the emptied column 449 is stored as 0.
    key = TokyoLotKey(QStringLiteral("港"), 3, 5, 3);
    linkCase();
    run();
    EXPECT_EQ(header(QStringLiteral("宅地番号")).toString(), QStringLiteral("港"));
    EXPECT_EQ(Rows(work(kCases), QStringLiteral("直接法１")), 1);
    EXPECT_EQ(value(2, 3, 29), 0.0);
    EXPECT_EQ(value(2, 3, 807), 42.0);
}

TEST_F(TokyoItemIncomeCase, ATextLongerThanItsCaseFieldRefusesThePointWhole) {
    linkCase();
    set(347, QStringLiteral("あ").repeated(25)); // 用途２ holds 24
    set(348, 120);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("用途２"));
    {
        // The edit and the step share this transaction. The exception is caught inside the block,
        // which then ends without Commit, so the 999 is dropped together with whatever the step
        // had written.
        LotTransaction tx;
        Database *db = tx.Open(work(kIncome));
        Recordset rs = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        ASSERT_TRUE(SeekLot(rs, key));
        rs.Edit();
        rs.SetValue(QStringLiteral("直総収益"), 999.0); // as the approach step of the same point would
        rs.Update();
        // Closed before the step starts, which works on the same income record to read the link.
        rs.Close();
        EXPECT_THROW(Import_DirectCaseLink(in, 1, key), TokyoItemRefused);
    }
    EXPECT_TRUE(boxes.allAnswered());
    // Back to 0, as linkCase() left it: a refused point loses the work of its earlier steps too.
    EXPECT_EQ(lotValue(kIncome, QStringLiteral("主テーブル"), QStringLiteral("直総収益"))->toDouble(), 0);
    EXPECT_EQ(Rows(work(kCases), QStringLiteral("直接法１")), 0);
    EXPECT_EQ(Rows(work(kCases), QStringLiteral("直接法２")), 0);
}

} // namespace tokyo_case_test

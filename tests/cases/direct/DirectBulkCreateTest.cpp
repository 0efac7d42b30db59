#include "cases/direct/DirectBulkCreate.h"

#include "cases/direct/DirectOpsFixture.h"
#include "grid/GridModel.h"
#include "shell/AppContext.h"
#include "shell/OverwriteQuestion.h"

using namespace doza;
using doza::U;

namespace direct_bulk_create_test {

const QString kT = U("ImT_S01_1");
const QString kN = U("ImN_S01_1");
const QString kNote = U("ImT_S01_6"); // 備考

// SetUp registers lots 1 to 3 of A only, so lot 4 stands for a lot without a register record. The
// counters and lists below record what a run asked and called.
class DirectBulkCreateTest : public test::DirectOpsFixture {
protected:
    void SetUp() override {
        DirectOpsFixture::SetUp();
        m_question = SetOverwriteQuestion([this] {
            ++asked;
            questions << appContext().gszMsg1Text;
            captions << appContext().gszMsg1Caption;
            // The counter is already raised, so question n reads answers[n - 1]; past the end the
            // last answer repeats. With {0, 3} the first question gets 0 and the second and later
            // ones 3. An empty script answers 3, which stops the run.
            return answers.empty() ? 3 : answers[std::min<std::size_t>(asked - 1, answers.size() - 1)];
        });
        title();
        for (int n = 1; n <= 3; ++n)
            registerLot(lot(U("A"), n), {{"用途地域", U("商業地域")}});
        // The template: stored with 備考 "100", shown with "250" (not saved before the run).
        CaseCardSession &s = directCardSession();
        ClearDirectCard(s.card);
        s.card.setText(kT, 0, U("T"));
        s.card.setNumber(kN, 0, 1);
        s.card.setText(kNote, 0, U("100"));
        s.current = {U("T"), 1};
        // Saving before the next edit is what makes the stored and shown notes differ, so a test
        // can tell which of the two was copied.
        ASSERT_EQ(s.Save(s.card), CaseSaveResult::Saved);
        s.card.setText(kNote, 0, U("250"));
    }
    void TearDown() override {
        // Puts back the handler that SetUp replaced, since the lambda captures this fixture.
        SetOverwriteQuestion(m_question);
        DirectOpsFixture::TearDown();
    }
    // An existing case of a lot, with 備考 "7".
    void existing(const CaseKey &key) {
        // A separate buffer keeps the shown template untouched.
        CardBuffer card;
        ClearDirectCard(card);
        card.setText(kNote, 0, U("7"));
        saveDirect(key, card);
    }
    QString note(const CaseKey &key) { return readDirect(key).text(kNote, 0); }
    // Counts every stored case, the template included.
    int madeCount() { return query(directPath, U("SELECT COUNT(*) FROM 直接法１")).toInt(); }
    QVariant adopted(const LotKey &key, const char *field) { return get(U("SI_06.MDB"), key, U(field)); }

    S01BulkHooks hooks(std::vector<S01BulkLot> lots) {
        S01BulkHooks h;
        // Captures the lots by value, so the hook stays valid after this function returns.
        h.pickLots = [lots] { return std::optional(lots); };
        h.lotRecalc = [this](const QString &label, const LotKey &) { recalcs << label; };
        h.reSearch = [this] { ++searches; };
        return h;
    }

    std::vector<int> answers;
    int asked = 0, searches = 0;
    QStringList questions, captions, recalcs;
    OverwriteQuestion m_question;
};

// The unregistered lot 4 comes before lot 3, so a run must continue past it to make A３.
const std::vector<S01BulkLot> kFourLots{{U("A"), 1, 0}, {U("A"), 2, 0}, {U("A"), 4, 0}, {U("A"), 3, 0}};

TEST_F(DirectBulkCreateTest, CreatesAdoptsAndSkipsAsAnswered) {
    existing({U("A２"), 0});
    answers = {1}; // いいえ for A２
    MsgBoxResponder r;
    r.answer(vbOK, U("現在表示中の\r\n【T－1】\r\nを元に収益マスタを作成します。\r\nよろしいですか？"));
    r.answer(vbOK, U("2件の収益マスタが作成されました！"));
    EXPECT_EQ(S01_BulkCreate(hooks(kFourLots)), 2);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(r.calls().back().prompt.contains(U("A4"))) << r.calls().back().prompt.toStdString(); // skipped

    EXPECT_EQ(asked, 1);
    EXPECT_EQ(questions.value(0), U("[A２－0]は既に存在します。\r\n上書きしてもよろしいですか？"));
    EXPECT_EQ(captions.value(0), U("上書き確認"));
    EXPECT_EQ(note({U("A２"), 0}), U("7"));
    for (const char *k : {"A１", "A３"}) {
        const CardBuffer made = readDirect({U(k), 0});
        EXPECT_EQ(made.text(kNote, 0), U("250")) << k; // the shown template, unsaved edit included
        EXPECT_EQ(made.text(kT, 10), U("商業")) << k;  // the lot's register
        EXPECT_EQ(made.text(kT, 1), U("令和")) << k;
    }
    EXPECT_EQ(madeCount(), 4); // T, A１, A２, A３: nothing stored for the lot without a register record
    // Recalculation gets the half-width label, while case keys use full-width digits.
    EXPECT_EQ(recalcs, (QStringList{U("A1"), U("A3")}));
    EXPECT_EQ(Nz_Num(adopted(lot(U("A"), 1), "算定方法")), 1);
    EXPECT_EQ(Nz_Str(adopted(lot(U("A"), 3), "直管理")), U("A３"));
    EXPECT_EQ(Nz_Num(adopted(lot(U("A"), 3), "直番号")), 0);
    // Refusing the overwrite also leaves the lot without an adopted case.
    EXPECT_FALSE(adopted(lot(U("A"), 2), "直管理").isValid());

    // The template is back, as stored.
    CaseCardSession &s = directCardSession();
    EXPECT_EQ(s.current, (CaseKey{U("T"), 1}));
    EXPECT_EQ(s.card.text(kT, 0), U("T"));
    EXPECT_EQ(s.card.text(kNote, 0), U("100"));
    EXPECT_EQ(note({U("T"), 1}), U("100"));
    EXPECT_EQ(s.cardState, 0);
    EXPECT_EQ(searches, 1);
}

TEST_F(DirectBulkCreateTest, OverwriteAllAndStop) {
    existing({U("A１"), 0});
    existing({U("A２"), 0});
    {
        answers = {2}; // すべて上書き at the first: the second is not asked
        MsgBoxResponder r;
        r.answer(vbOK, U("を元に収益マスタを作成します。")).answer(vbOK, U("3件の収益マスタが作成されました！"));
        EXPECT_EQ(S01_BulkCreate(hooks({{U("A"), 1, 0}, {U("A"), 2, 0}, {U("A"), 3, 0}})), 3);
    }
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(note({U("A１"), 0}), U("250"));
    EXPECT_EQ(note({U("A２"), 0}), U("250"));

    // An adopted case is replaced; 中止 keeps what was made before it.
    existing({U("A２"), 0});
    // The script is indexed by this counter; left at 1, the first question would already read the
    // 3.
    asked = 0;
    answers = {0, 3};
    directCardSession().card.setText(kNote, 0, U("300"));
    {
        MsgBoxResponder r;
        r.answer(vbOK).answer(vbOK, U("1件の収益マスタが作成されました！"));
        EXPECT_EQ(S01_BulkCreate(hooks({{U("A"), 1, 0}, {U("A"), 2, 0}, {U("A"), 3, 0}})), 1);
    }
    // A３ exists from the first run as well, so a third question would show that the stop at A２ was
    // ignored.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(note({U("A１"), 0}), U("300"));
    EXPECT_EQ(note({U("A２"), 0}), U("7"));
}

TEST_F(DirectBulkCreateTest, RefusedOrCancelledCreatesNothing) {
    CaseCardSession &s = directCardSession();
    {
        MsgBoxResponder r;
        r.answer(vbCancel, U("よろしいですか？"));
        EXPECT_EQ(S01_BulkCreate(hooks(kFourLots)), 0);
    }
    S01BulkHooks cancelled = hooks(kFourLots);
    // An empty optional means the picker was cancelled, as distinct from an empty list of lots.
    cancelled.pickLots = [] { return std::optional<std::vector<S01BulkLot>>(); };
    {
        MsgBoxResponder r;
        r.answer(vbOK).answer(vbOK, U("収益マスタは作成されませんでした！"));
        EXPECT_EQ(S01_BulkCreate(cancelled), 0);
    }
    EXPECT_EQ(s.card.text(kNote, 0), U("250")); // the card left as it was
    EXPECT_EQ(madeCount(), 1);

    // The card still holds its text; only the empty key marks that no case is displayed.
    s.current = {};
    {
        MsgBoxResponder r;
        r.answer(vbOK, U("収益マスタを作成する元となるデータを表示してください！"));
        EXPECT_EQ(S01_BulkCreate(hooks(kFourLots)), 0);
    }
    // Covers all three runs above: none of them may refresh the search.
    EXPECT_EQ(searches, 0);
}

TEST(DirectBulkLots, TickedRowsOfThePicker) {
    GridModel picker;
    picker.SetMaxCols(5);
    picker.SetMaxRows(3);
    const char *rows[][4] = {{"1", "A  ", "5", "0"}, {"0", "B", "1", "1"}, {"1", "C", "", "2"}};
    for (int row = 1; row <= 3; ++row) {
        picker.SetText(1, row, U(rows[row - 1][0]));
        // Column 2 stays unfilled, so columns 3 to 5 take entries 1 to 3 of the row.
        for (int col = 3; col <= 5; ++col)
            picker.SetText(col, row, U(rows[row - 1][col - 2]));
    }
    const std::vector<S01BulkLot> lots = S01_TickedLots(picker);
    // Rows 1 and 3 are ticked. The trailing blanks of "A  " are dropped and the blank number of C
    // reads as 0.
    ASSERT_EQ(lots.size(), 2u);
    EXPECT_EQ(lots[0].lotNo, U("A"));
    EXPECT_EQ(lots[0].lotNo1, 5);
    EXPECT_EQ(lots[1].lotNo, U("C"));
    EXPECT_EQ(lots[1].lotNo1, 0);
    EXPECT_EQ(lots[1].lotNo2, 2);
}

} // namespace direct_bulk_create_test

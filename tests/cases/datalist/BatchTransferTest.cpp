// The transfers between indirect-method and rental cases: new and existing targets, the byte cut of the header,
// the basic rate of a new indirect-method case, a round trip, and the callers they run for.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "cases/CaseCardStore.h"
#include "cases/IndirectCard.h"
#include "cases/RentalCard.h"
#include "cases/datalist/BatchConvertFixture.h"
#include "cases/datalist/BatchTransfer.h"
#include "platform/msgbox/MsgBox.h"

using namespace doza;
using doza::U;

namespace batch_transfer_test {

using namespace doza::batch;

// Drives the two transfer commands end to end against case files on disk. A test stores source
// cases, fills and ticks the list, names the calling card with callFrom, queues the message box
// answers and runs the command, then reads the target back with header, row and count. The order
// matters: the calling card decides whether the command transfers, and a box must have its answer
// queued before it opens.
class BatchTransferTest : public test::BatchConvertFixture {
protected:
    // Counts the stored rows of one case in one table. The table name is joined into the SQL text,
    // so pass only a literal of the tests; the two key parts are bound as parameters. A case that
    // is not stored counts 0.
    int count(const QString &kind, const char *table, const CaseKey &key) {
        return query(kind, U("SELECT COUNT(*) FROM ") + U(table) + U(" WHERE 管理１ = ? AND 管理２ = ?"),
                     {key.kanri1, key.kanri2})
            .value(0)
            .toInt();
    }
    // Stores an indirect-method case whose values mostly differ from one another, so a value that
    // lands in the wrong rental item shows up as a wrong number. The correction is entered as 2
    // and is expected in the rental case as 102.
    void indirectCase(const CaseKey &key) {
        store(U("間接法"), key, [](CardBuffer &card) {
            card.setText(U("ImT_S02_1"), 9, U("山田ビル"));        // 所有者
            card.setText(U("ImT_S02_2"), 20, U("店舗・事務所"));   // 隣接不動産
            card.setText(U("ImT_S02_3"), 14, U("商業"));           // 主たる用途地域
            card.setNumber(U("ImN_S02_1"), 1, 7);                  // 価格年
            card.setNumber(U("ImN_S02_1"), 12, 5);                 // 階数 地上
            card.setNumber(U("ImN_S02_4"), 6, 5.5);                // 運用利回り
            card.setNumber(U("ImN_S02_1"), 14, 2);                 // 補正率± → 事情補正 102
            card.setCell(U("vaSpread_S02_4"), 9, 1, U("150000"));  // a floor's monthly rent
            card.setCell(U("vaSpread_S02_4"), 12, 1, U("300000")); // and its deposit
            card.setCode(12, 1, 3);                                // the code behind 構造
        });
    }
    // Stores a rental case; the building name is a parameter because the byte cut depends on its
    // length. The correction entered as 3 is expected in the indirect-method case as 103.
    void rentalCase(const CaseKey &key, const QString &building) {
        store(U("賃貸"), key, [&](CardBuffer &card) {
            card.setText(U("ImT_S05_1"), 10, building); // ビルアパート名
            card.setNumber(U("ImN_S05_1"), 1, 7);       // 価格年
            card.setNumber(U("ImN_S05_1"), 2, 13);      // 県コード
            card.setNumber(U("ImN_S05_1"), 3, 101);     // 市区町村コード
            card.setNumber(U("ImN_S05_1"), 5, 6);       // 調査年月日
            card.setNumber(U("ImN_S05_1"), 25, 3);      // 補正率± → 事情補正 103
            card.setNumber(U("ImN_S05_2"), 0, 9);       // 階層 地上
            card.setNumber(U("ImN_S05_2"), 2, 450.5);   // 延床面積
            card.setNumber(U("ImN_S05_2"), 3, 1998);    // 建築時期
            card.setNumber(U("ImN_S05_2"), 9, 350);     // 駅からの道路距離
            card.setCode(2, 1, 13);
        });
    }

    const CaseKey a{U("A"), 1}, b{U("B"), 2};
};

// The command asks before it transfers; Yes. Then the end message it shows (none when it does nothing).
void transferToRental(const char *ended = "転送は終了しました。") {
    // The answers are queued before the command runs, in the order the boxes open. With a null
    // `ended` only the question is expected, which is the case where the calling card is not the
    // source.
    MsgBoxResponder r;
    r.answer(vbYes, U("印欄にチェックの入っているデータを、賃貸事例に転送しても良いですか？"));
    if (ended)
        r.answer(vbOK, U(ended));
    // An unknown tool id gives nullptr. ASSERT_NE leaves only this helper when it fails, not the
    // calling test.
    const ListCommand *command = FindListCommand(U("ID_賃貸事例ﾏｽﾀへ転送"));
    ASSERT_NE(command, nullptr);
    (*command)(dataList());
    EXPECT_TRUE(r.allAnswered());
}

// Looks each mapped name and index up in an empty card of both kinds, so the check depends on
// whether the item exists and not on its value.
TEST_F(BatchTransferTest, TheMappingNamesItemsBothCardsHold) {
    const CardBuffer empty;
    for (const TransferField &f : TransferFields()) {
        EXPECT_TRUE(CardFieldValue(RentalCardKind(), empty, U(f.rental))) << f.rental;
        EXPECT_TRUE(CardFieldValue(IndirectCardKind(), empty, U(f.indirect))) << f.indirect;
    }
    // An entry stands for a run of consecutive items with one start per card: start 5 with count 3
    // checks 5, 6 and 7, and the same three steps from the other card's start.
    for (const TransferRows &r : TransferValueRows())
        for (int i = 0; i < r.count; ++i) {
            EXPECT_TRUE(CardValueRow(IndirectCardKind(), empty, r.indirectPage, r.indirectIndex + i))
                << r.indirectPage << "," << r.indirectIndex + i;
            EXPECT_TRUE(CardValueRow(RentalCardKind(), empty, r.rentalPage, r.rentalIndex + i))
                << r.rentalPage << "," << r.rentalIndex + i;
        }
}

TEST_F(BatchTransferTest, IndirectCaseBecomesANewRentalCaseWithEveryRowWritten) {
    indirectCase(a);
    // Without its target file the transfer has to create one before it can write the case.
    QFile::remove(rentalCardSession().OwnPath());
    listOf(U("間接法"), {ToListKey(a)}, {1});
    callFrom("SI_S02");
    transferToRental();
    EXPECT_FALSE(ticked(1));
    EXPECT_EQ(header(U("賃貸"), a, U("ビルアパート名")), U("山田ビル"));
    EXPECT_EQ(header(U("賃貸"), a, U("周辺利用状況")), U("店舗・事務所"));
    EXPECT_EQ(header(U("賃貸"), a, U("用途地域")), U("商業"));
    EXPECT_EQ(header(U("賃貸"), a, U("間取り")), U(""));
    EXPECT_EQ(row(U("賃貸"), 2, a, 1, 1), 7);
    EXPECT_EQ(row(U("賃貸"), 2, a, 2, 0), 5);
    EXPECT_EQ(row(U("賃貸"), 2, a, 1, 15), 5.5);
    EXPECT_EQ(row(U("賃貸"), 2, a, 3, 2), 102);
    // The expected rent is read from the source case, not written as a literal. It must be present
    // and not 0 first, otherwise two missing or two zero values would compare equal.
    const auto rent = row(U("間接法"), 2, a, 4, 809);
    ASSERT_TRUE(rent && *rent != 0);
    EXPECT_EQ(row(U("賃貸"), 2, a, 1, 17), *rent);
    EXPECT_EQ(row(U("賃貸"), 2, a, 1, 21), row(U("間接法"), 2, a, 4, 812));
    EXPECT_EQ(row(U("賃貸"), 2, a, 1, 10), 0); // no source
    EXPECT_EQ(row(U("賃貸"), 3, a, 2, 2), 3);
    // A new case gets a row for the items without a source too, as the 0 at 1,10 shows: 54 rows in
    // this table and 48 in the next.
    EXPECT_EQ(count(U("賃貸"), "賃貸事例２", a), 25 + 23 + 6);
    EXPECT_EQ(count(U("賃貸"), "賃貸事例３", a), 29 + 19);
}

// The rental case exists beforehand with one mapped item, the old building name, and two unmapped
// ones, the area 50 and the layout 2LDK. Only the mapped one may change.
TEST_F(BatchTransferTest, AnExistingRentalCaseKeepsWhatTheTransferDoesNotMap) {
    indirectCase(a);
    store(U("賃貸"), a, [](CardBuffer &card) {
        card.setNumber(U("ImN_S05_1"), 10, 50); // 契約面積
        card.setText(U("ImT_S05_1"), 16, U("2LDK"));
        card.setText(U("ImT_S05_1"), 10, U("旧名"));
    });
    listOf(U("間接法"), {ToListKey(a)}, {1});
    callFrom("SI_S02");
    transferToRental();
    EXPECT_EQ(row(U("賃貸"), 2, a, 1, 10), 50);
    EXPECT_EQ(header(U("賃貸"), a, U("ビルアパート名")), U("山田ビル"));
    // Still one header row: the transfer updates the stored case and adds no second one under the
    // same key.
    EXPECT_EQ(count(U("賃貸"), "賃貸事例１", a), 1);
    EXPECT_EQ(header(U("賃貸"), a, U("間取り")), U("2LDK"));
}

TEST_F(BatchTransferTest, RentalCaseIntoIndirectCasesWithTheByteCutAndTheBasicRate) {
    const QString longName = QString(20, QChar(0x3042)); // 40 bytes
    rentalCase(a, longName);
    rentalCase(b, U("短い名前"));
    // Case b already has a target with the basic rate 3, while a has none. One run therefore
    // covers both a new and an existing target.
    store(U("間接法"), b, [](CardBuffer &card) { card.setNumber(U("ImN_S02_5"), 0, 3); });
    listOf(U("賃貸"), {ToListKey(a), ToListKey(b)}, {1, 2});
    callFrom("SI_S05");
    MsgBoxResponder r;
    r.answer(vbYes, U("印欄にチェックの入っているデータを、間接法事例に転送しても良いですか？"));
    r.answer(vbOK, U("転送は終了しました。"));
    run("ID_間接事例ﾏｽﾀへ転送");
    EXPECT_TRUE(r.allAnswered());
    // The name is cut by bytes, not characters: 15 characters of 2 bytes make 30 bytes, so 5 of
    // the 20 are lost. The shorter name of b arrives whole.
    EXPECT_EQ(header(U("間接法"), a, U("所有者")), QString(15, QChar(0x3042)));
    EXPECT_EQ(header(U("間接法"), b, U("所有者")), U("短い名前"));
    // A new indirect-method case starts with the basic rate 5; the existing one keeps its 3.
    EXPECT_EQ(row(U("間接法"), 2, a, 5, 0), 5);
    EXPECT_EQ(row(U("間接法"), 2, b, 5, 0), 3);
    EXPECT_EQ(row(U("間接法"), 2, a, 8, 3), 103); // the rental card's recomputed 事情補正
    EXPECT_EQ(header(U("間接法"), a, U("入居状況")), U(""));
    EXPECT_EQ(count(U("間接法"), "間接法２", a), 22 + 10 + 24 + 23 + 13 + 1);
    EXPECT_EQ(count(U("間接法"), "間接法３", a), 30 + 25 + 26);
}

TEST_F(BatchTransferTest, ARoundTripKeepsTheSharedItems) {
    rentalCase(a, U("メゾン東"));
    listOf(U("賃貸"), {ToListKey(a)}, {1});
    callFrom("SI_S05");
    MsgBoxResponder r;
    r.answer(vbYes, U("間接法事例に転送")).answer(vbOK, U("転送は終了しました。"));
    run("ID_間接事例ﾏｽﾀへ転送");
    // Emptying the rental tables between the two transfers makes sure that what is compared below
    // came back from the indirect-method case and is not left over from the start.
    for (const char *table : {"賃貸事例１", "賃貸事例２", "賃貸事例３"})
        sql(U("賃貸"), U("DELETE FROM ") + U(table));
    listOf(U("間接法"), {ToListKey(a)}, {1});
    callFrom("SI_S02");
    transferToRental();
    // Page and index of each item, parallel to `values`: entry i of one belongs to entry i of the
    // other, so extend both together.
    const std::pair<int, int> kept[] = {{1, 1}, {1, 2}, {1, 3}, {1, 5}, {2, 0}, {2, 2}, {2, 3}, {2, 9}};
    const double values[] = {7, 13, 101, 6, 9, 450.5, 1998, 350};
    for (int i = 0; i < int(std::size(kept)); ++i)
        EXPECT_EQ(row(U("賃貸"), 2, a, kept[i].first, kept[i].second), values[i])
            << kept[i].first << "," << kept[i].second;
    // The prefecture code set with setCode is kept in the third table, apart from the numbers
    // above, and has to survive both ways as well.
    EXPECT_EQ(row(U("賃貸"), 3, a, 1, 2), 13);
    EXPECT_EQ(header(U("賃貸"), a, U("ビルアパート名")), U("メゾン東"));
}

// Called from a transaction card, the command still asks, but after Yes it writes nothing, shows
// no end message and leaves the tick.
TEST_F(BatchTransferTest, OnlyFromTheSourceCardAndWithoutTicksStillEnds) {
    indirectCase(a);
    listOf(U("間接法"), {ToListKey(a)}, {1});
    callFrom("SI_T01");
    transferToRental(nullptr);
    EXPECT_EQ(count(U("賃貸"), "賃貸事例１", a), 0);
    EXPECT_TRUE(ticked(1));

    // From the indirect-method card with nothing ticked: the missing target is made, nothing written.
    QFile::remove(rentalCardSession().OwnPath());
    listOf(U("間接法"), {ToListKey(a)}, {});
    callFrom("SI_S02");
    transferToRental();
    EXPECT_TRUE(QFile::exists(rentalCardSession().OwnPath()));
    EXPECT_EQ(count(U("賃貸"), "賃貸事例１", a), 0);
}

// The transfer runs without the list's panel and cannot be stopped: a stop asked for before the first row stops
// nothing. The end message carries the tally only when a row was skipped.
TEST_F(BatchTransferTest, NoPanelNoStopAndTheTallyOnlyForASkippedRow) {
    indirectCase(a);
    listOf(U("間接法"), {ToListKey(a), ToListKey(b)}, {1, 2}); // b is no stored case
    callFrom("SI_S02");
    // A panel that was asked would stop before the first row. The transferred case and the zero
    // checks below show that it is not asked.
    panel.stopAt = 1;
    transferToRental("転送は終了しました。\n（変更 1 件、スキップ 1 件、失敗 0 件）");
    EXPECT_EQ(header(U("賃貸"), a, U("ビルアパート名")), U("山田ビル"));
    EXPECT_EQ(panel.checks, 0);
    EXPECT_TRUE(panel.ended.isEmpty());
    // Both ticks go, that of the skipped row included.
    EXPECT_FALSE(ticked(1));
    EXPECT_FALSE(ticked(2));
}

// A target file the engine cannot read is told with the error box; nothing is transferred and the ticks stay.
TEST_F(BatchTransferTest, AnUnreadableTargetIsToldAndKeepsTheTicks) {
    indirectCase(a);
    listOf(U("間接法"), {ToListKey(a)}, {1});
    callFrom("SI_S02");
    QFile junk(rentalCardSession().OwnPath());
    // Truncate replaces whatever target file is there, so its whole content is these 29 bytes. The
    // size check at the end shows that the failed transfer neither rewrote nor extended the file.
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
    junk.write("this is not a database at all");
    junk.close();
    MsgBoxResponder r;
    r.answer(vbYes, U("印欄にチェックの入っているデータを、賃貸事例に転送しても良いですか？"));
    // Only a part of the error text is given. This box takes the place of the end message, so no
    // third answer is queued.
    r.answer(vbOK, U("を認識できません"));
    (*FindListCommand(U("ID_賃貸事例ﾏｽﾀへ転送")))(dataList());
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(ticked(1));
    EXPECT_TRUE(panel.ended.isEmpty());
    EXPECT_EQ(QFileInfo(junk).size(), 29);
}

} // namespace batch_transfer_test

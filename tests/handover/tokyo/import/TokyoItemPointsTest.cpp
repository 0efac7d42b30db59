/*
 * Runs the import step for the two price points, the decision and the factors over a one-row grid,
 * then reads back what it stored. A test fills format columns with set() and calls run(), which
 * commits the step; the reads then open SI_08, SI_09 and SI_12 afresh under the lot key.
 * Area-factor cells also need the lot's register row and a factor-item set, which makeFactorSet()
 * must put in place before run(). The refusal test skips run() and leaves its transaction
 * uncommitted to show that nothing stays. The tests at the end call the item-name functions
 * directly, without files.
 */
#include <gtest/gtest.h>

#include "handover/tokyo/import/TokyoItemStepFixture.h"
#include "handover/tokyo/import/TokyoItemStepRows.h"
#include "platform/msgbox/MsgBox.h"
#include "factors/FactorItemArrays.h"
#include "factors/FactorLookups.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/RegisterDb.h"

using namespace doza;

namespace tokyo_points_test {

using namespace doza::tokyo_step_test;

const QString kPoints = QStringLiteral("SI_08.MDB");
// The same table name occurs in SI_08, SI_09, SI_12 and the register, so it identifies a record
// only together with a file.
const QString kMain = QStringLiteral("主テーブル");

// Adds to the step fixture a committed run, short reads of the three result files, and the
// register and factor set that area factors depend on.
class TokyoItemPoints : public TokyoItemStepFixture {
protected:
    // The step inside a save of its own, as the driver runs it.
    void run() {
        // The reads open the files on their own and see only committed rows. The transaction ends
        // with this method, so a second run() in a test is a second save over the stored data of
        // the first.
        LotTransaction tx;
        Import_PointsDecisionFactors(in, 1, key);
        EXPECT_TRUE(tx.Commit());
    }
    // A missing record and an unset field both come back as an invalid QVariant, which reads as an
    // empty string or 0. An expected 0 or empty string therefore doesn't prove that the record
    // exists; count the rows for that.
    QVariant point(const QString &field) const { return lotValue(kPoints, kMain, field).value_or(QVariant()); }
    // The area-factor grid cell (grid 2) of a column and row: rates in サブテーブル, texts in サブテーブル２.
    std::optional<QVariant> cell(int column, int row) const {
        // Columns 32 and 33 hold item name and rate of the 公 point, 36 and 37 those of the 基
        // point. Names and rates lie in different tables under the same key: cell(33, 5) seeks the
        // lot key followed by 2, 33, 5 in サブテーブル, cell(32, 5) the same with 32 in サブテーブル２.
        const bool text = column == 32 || column == 36;
        return lotValue(kPoints, text ? QStringLiteral("サブテーブル２") : QStringLiteral("サブテーブル"),
                        QStringLiteral("値"), {2.0, double(column), double(row)});
    }
    // Gives nullopt when the row is absent, so a test can tell a row that was not written from one
    // with a rate of 0. Dereference it only for rows that must exist.
    std::optional<QVariant> bureauRow(double rowNo, const QString &field) const {
        return lotValue(QStringLiteral("SI_12.MDB"), QStringLiteral("サブテーブル１"), field, {rowNo});
    }

    // The register row of the lot with its 用途区分, and a factor-item set of that district under "2027標準":
    // 道路幅員 on row 5, other items up to the group's last row 9, 居住環境 on row 40 and the user item 市場性 on
    // row 74.
    void makeFactorSet() {
        // The register's file name comes from the ward number in the key, so the row written below
        // is the one that belongs to this lot.
        const QString reg = work(TokyoRegisterFile(key.shikuNo));
        Database made;
        CreateDb_H(1, reg, made, TokyoRegisterFile(key.shikuNo), true);
        WithOpenDatabase(reg, [&](Database &db) {
            Recordset rs = db.OpenRecordset(kMain, RecordsetType::Table);
            rs.AddNew();
            WriteLotKey(rs, key);
            // This district has to equal the 用途区域 of the set's rows below; it is the link from the
            // lot to its factor items.
            rs.SetValue(QStringLiteral("用途区分"), QStringLiteral("住宅"));
            rs.Update();
        });
        CreateDb_SI_YOU_4(work(QStringLiteral("SI_YOU_4.MDB")));
        WithOpenDatabase(work(QStringLiteral("SI_YOU_4.MDB")), [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("サブテーブル1"), RecordsetType::Table);
            // Adds one row of the set. The 項目名 argument matters for user rows such as 74, where
            // the item is just その他 and the name carries the meaning.
            const auto add = [&](int no, const QString &item, const QString &name) {
                rs.AddNew();
                rs.SetValue(QStringLiteral("用途区域"), QStringLiteral("住宅"));
                rs.SetValue(QStringLiteral("書式名"), QStringLiteral("2027標準"));
                rs.SetValue(QStringLiteral("行番号"), double(no));
                rs.SetValue(QStringLiteral("比準項目"), item);
                rs.SetValue(QStringLiteral("項目名"), name);
                rs.Update();
            };
            add(0, QStringLiteral("83"), QString());
            add(4, QStringLiteral("歩道の状態"), QString());
            add(5, QStringLiteral("道路幅員"), QString());
            // Fills the street group without a gap up to row 9. Row 9 thereby becomes the row that
            // takes street items matching no other row.
            for (int r = 6; r <= 9; ++r)
                add(r, QStringLiteral("項目%1").arg(r), QString());
            add(40, QStringLiteral("居住環境"), QString());
            add(74, QStringLiteral("その他"), QStringLiteral("市場性"));
        });
    }
};

// A factor cell has the form group,detail,rate. The five cells from column 117 belong to slots 1
// to 5 of the 公 point, those from 149 to the slots of the 基 point.
TEST_F(TokyoItemPoints, PointRecordTakesNumbersDatesAndIndividualFactors) {
    set(109, QStringLiteral("中央"));
    set(110, QStringLiteral("5003"));
    set(111, QStringLiteral("1,200,000"));
    set(112, 101.5);
    set(115, 980000);
    set(117, QStringLiteral("街路条件,幅員がやや狭い,-2.0"));
    set(118, QStringLiteral("交通・接近条件,駅に近い,1.5"));
    set(119, QStringLiteral("謎の条件,何か,3.0"));
    set(120, QStringLiteral(",,0.0"));
    set(121, QStringLiteral("その他条件,\"引用\"と,句読点,-1.0"));
    set(135, 7);
    set(136, 1);
    set(141, QStringLiteral("港"));
    set(143, 700000);
    set(149, QStringLiteral("画地条件,形状,-4.0"));
    run();

    EXPECT_EQ(point(QStringLiteral("公番号")).toString(), QStringLiteral("中央"));
    // The last three characters of the point number form the second number and what stands before
    // them the first: "5003" gives 5 and 003, which is 3.
    EXPECT_EQ(point(QStringLiteral("公番号１")).toDouble(), 5);
    EXPECT_EQ(point(QStringLiteral("公番号２")).toDouble(), 3);
    // Prices may arrive as text with thousands separators or as plain numbers, as column 115 does.
    EXPECT_EQ(point(QStringLiteral("公価格１")).toDouble(), 1200000);
    EXPECT_EQ(point(QStringLiteral("公時点")).toDouble(), 101.5);
    EXPECT_EQ(point(QStringLiteral("公価格２")).toDouble(), 980000);
    struct Factor {
        int j;
        const char16_t *group, *detail;
        double rate;
    };
    // The slot follows the column, so the empty factor in column 120 leaves slot 4 blank and
    // column 121 still goes to slot 5. An unknown group such as 謎の条件 is stored as その他. The group
    // ends at the first comma and the rate starts after the last one, so a detail keeps its own
    // commas and quotes.
    for (const Factor &f : {Factor{1, u"街路", u"幅員がやや狭い", -2}, Factor{2, u"交通接近", u"駅に近い", 1.5},
                            Factor{3, u"その他", u"何か", 3}, Factor{5, u"その他", u"\"引用\"と,句読点", -1}}) {
        const QString n = QString::number(f.j);
        EXPECT_EQ(point(QStringLiteral("公標準化条件") + n).toString(), QString::fromUtf16(f.group)) << f.j;
        EXPECT_EQ(point(QStringLiteral("公標準化内訳") + n).toString(), QString::fromUtf16(f.detail)) << f.j;
        EXPECT_EQ(point(QStringLiteral("公標準化格差") + n).toDouble(), f.rate) << f.j;
    }
    EXPECT_EQ(point(QStringLiteral("公標準化条件4")).toString(), QString()); // ",,0.0" is no factor
    // The era is not in the file; a filled year cell is what sets it.
    EXPECT_EQ(point(QStringLiteral("公和暦")).toString(), QStringLiteral("令和"));
    EXPECT_EQ(point(QStringLiteral("公年")).toDouble(), 7);
    EXPECT_EQ(point(QStringLiteral("公月")).toDouble(), 1);
    // An empty year leaves the era as it was and stores year 0; an empty point number leaves both numbers.
    EXPECT_EQ(point(QStringLiteral("基和暦")).toString(), QString());
    EXPECT_EQ(point(QStringLiteral("基年")).toDouble(), 0);
    EXPECT_EQ(point(QStringLiteral("基番号")).toString(), QStringLiteral("港"));
    EXPECT_EQ(point(QStringLiteral("基番号１")).toDouble(), 0);
    EXPECT_EQ(point(QStringLiteral("基価格１")).toDouble(), 700000);
    // Column 149 opens the 基 point's own numbering, so its factor lands in slot 1 again.
    EXPECT_EQ(point(QStringLiteral("基標準化条件1")).toString(), QStringLiteral("画地"));
}

// The second run() overwrites field by field. An empty factor cell leaves the stored factor alone,
// a first number that can't be read keeps the old 5, and an empty year keeps the era but sets the
// year to 0.
TEST_F(TokyoItemPoints, ASecondImportKeepsWhatTheFileNoLongerCarriesOrAFieldRefuses) {
    set(110, QStringLiteral("5003"));
    set(117, QStringLiteral("街路条件,幅員,-2.0"));
    set(135, 6);
    set(182, QStringLiteral("環境条件,騒音,-1.0"));
    run();
    set(110, QStringLiteral("A012"));
    set(117, QString());
    set(135, QString());
    set(182, QString());
    run();
    EXPECT_EQ(point(QStringLiteral("公番号１")).toDouble(), 5); // "A" is no number
    // The two parts of "A012" are judged separately: "A" is refused, while 012 is stored as 12.
    EXPECT_EQ(point(QStringLiteral("公番号２")).toDouble(), 12);
    EXPECT_EQ(point(QStringLiteral("公標準化内訳1")).toString(), QStringLiteral("幅員"));
    EXPECT_EQ(point(QStringLiteral("公和暦")).toString(), QStringLiteral("令和"));
    EXPECT_EQ(point(QStringLiteral("公年")).toDouble(), 0);
    // An empty bureau cell doesn't delete the row that the first run wrote from column 182.
    EXPECT_EQ(bureauRow(101, QStringLiteral("対象データ１"))->toString(), QStringLiteral("騒音"));
    // Still one record, so the second run edited the lot's row instead of adding another.
    EXPECT_EQ(Rows(work(kPoints), kMain), 1);
}

// In these text columns the mark @cl@ stands for a line break. Each one is stored as carriage
// return plus line feed, and more than one may occur in a cell, as column 194 shows.
TEST_F(TokyoItemPoints, DecisionKeepsTheLineBreaksOfItsSentences) {
    set(37, QStringLiteral("1,000,000"));
    set(38, 150000000);
    set(39, 1010000);
    set(173, QStringLiteral("需要は堅調。@cl@供給は少ない。"));
    set(174, QStringLiteral("比準価格を重視した。"));
    set(175, 101);
    set(194, QStringLiteral("一@cl@二@cl@三"));
    run();
    const QString d = QStringLiteral("SI_09.MDB");
    EXPECT_EQ(lotValue(d, kMain, QStringLiteral("市場の特性"))->toString(),
              QStringLiteral("需要は堅調。\r\n供給は少ない。"));
    EXPECT_EQ(lotValue(d, kMain, QStringLiteral("標準価格"))->toDouble(), 1000000);
    EXPECT_EQ(lotValue(d, kMain, QStringLiteral("標準価格文章"))->toString(), QStringLiteral("比準価格を重視した。"));
    EXPECT_EQ(lotValue(d, kMain, QStringLiteral("個性率"))->toDouble(), 101);
    EXPECT_EQ(lotValue(d, kMain, QStringLiteral("総額"))->toDouble(), 150000000);
    EXPECT_EQ(lotValue(d, kMain, QStringLiteral("鑑定価格"))->toDouble(), 1010000);
    EXPECT_EQ(lotValue(d, kMain, QStringLiteral("鑑定価格文章"))->toString(), QStringLiteral("一\r\n二\r\n三"));
}

// Columns 176 to 181 carry totals by group, 182 onwards single factors. A single factor becomes a
// row of サブテーブル１ only when it has a group and a rate other than 0.
TEST_F(TokyoItemPoints, BureauFactorsGoToTheirRows) {
    set(176, 1.0);
    set(177, -1.5);
    set(178, 2.0);
    set(179, QStringLiteral("-5.0"));
    set(180, 0.5);
    set(181, -0.5);
    set(182, QStringLiteral("街路条件,幅員が狭い,-2.0"));
    set(183, QStringLiteral("環境条件,騒音,0.0"));
    set(184, QStringLiteral("画地条件,形状,-3.0"));
    set(186, QStringLiteral("その他条件,将来性,要注意,1.0"));
    set(187, QStringLiteral("行政的条件,規制"));
    run();
    const QString f = QStringLiteral("SI_12.MDB");
    EXPECT_EQ(lotValue(f, kMain, QStringLiteral("主税局街路"))->toDouble(), 1.0);
    EXPECT_EQ(lotValue(f, kMain, QStringLiteral("主税局交通"))->toDouble(), -1.5);
    EXPECT_EQ(lotValue(f, kMain, QStringLiteral("主税局環境"))->toDouble(), 2.0);
    EXPECT_EQ(lotValue(f, kMain, QStringLiteral("主税局行政"))->toDouble(), 0.5);
    EXPECT_EQ(lotValue(f, kMain, QStringLiteral("主税局その他"))->toDouble(), -0.5);
    // Column 179 has no 主税局 field of its own. Its -5.0 is stored twice: as an index, 100 - 5 = 95,
    // and as the plain rate on row 15.
    EXPECT_EQ(lotValue(f, kMain, QStringLiteral("対象個性率１"))->toDouble(), 95);
    EXPECT_EQ(bureauRow(15, QStringLiteral("対象格差率１"))->toDouble(), -5);

    struct Row {
        double no;
        const char16_t *group, *detail;
        double rate;
    };
    // A factor's row is 101 plus its distance from column 182, so 182 gives 101 and 186 gives 105.
    // The 画地 factor in column 184 is the exception and goes to row 7 instead of 103.
    for (const Row &r : {Row{101, u"街路", u"幅員が狭い", -2}, Row{7, u"画地", u"形状", -3},
                         Row{105, u"その他", u"将来性,要注意", 1}}) {
        EXPECT_EQ(bureauRow(r.no, QStringLiteral("標準データ１"))->toString(), QString::fromUtf16(r.group)) << r.no;
        EXPECT_EQ(bureauRow(r.no, QStringLiteral("対象データ１"))->toString(), QString::fromUtf16(r.detail)) << r.no;
        EXPECT_EQ(bureauRow(r.no, QStringLiteral("対象格差率１"))->toDouble(), r.rate) << r.no;
    }
    // A rate of 0, an empty cell and an entry without a rate write no row.
    for (double no : {102.0, 6.0, 103.0, 106.0})
        EXPECT_FALSE(bureauRow(no, QStringLiteral("行番号"))) << no;
    // The four rows are 15, 101, 7 and 105.
    EXPECT_EQ(Rows(work(f), QStringLiteral("サブテーブル１")), 4);
}

// Each area factor takes two ways: a name and a rate in the grid cell of its item's row, and a
// share in the total of its group on the main record. Columns 123 to 128 belong to the 公 point,
// 155 to the 基 point.
TEST_F(TokyoItemPoints, AreaFactorsFindTheRowsOfTheirItems) {
    // Has to come before run(), because the step looks up the district and the item rows while it
    // imports.
    makeFactorSet();
    set(123, QStringLiteral("街路条件,幅員,-2.0"));
    set(124, QStringLiteral("街路条件,謎の項目(その他),1.0"));
    set(125, QStringLiteral("画地条件,形状,-9.0"));
    set(126, QStringLiteral("環境条件,居住環境,3.0"));
    set(127, QStringLiteral("交通接近条件,駅,9.0"));
    set(128, QStringLiteral("街路条件,もう一つ,0.5"));
    set(155, QStringLiteral("その他条件,市場性,2.0"));
    // Group fields above the groups now present keep what they held.
    {
        // Stores a record with a value in slot 3 first. The import fills only slots 1 and 2 for
        // the 公 point, so slot 3 shows whether it clears the slots it doesn't need.
        Database made;
        CreateDb_SI_08(1, work(kPoints), made);
        WithOpenDatabase(work(kPoints), [&](Database &db) {
            Recordset rs = db.OpenRecordset(kMain, RecordsetType::Table);
            rs.AddNew();
            WriteLotKey(rs, key);
            rs.SetValue(QStringLiteral("公地域内訳3"), QStringLiteral("前回"));
            rs.Update();
        });
    }
    run();

    // The file says 幅員; the name is normalized to 道路幅員 before it is looked up, which is how it
    // finds row 5.
    EXPECT_EQ(cell(32, 5)->toString(), QStringLiteral("道路幅員"));
    EXPECT_EQ(cell(33, 5)->toDouble(), -2);
    // Items of no row of the group go to its last row, the later one over the earlier.
    EXPECT_EQ(cell(32, 9)->toString(), QStringLiteral("もう一つ"));
    // The rate is replaced, not added: 1.0 from column 124 gives way to 0.5 from column 128.
    EXPECT_EQ(cell(33, 9)->toDouble(), 0.5);
    EXPECT_EQ(cell(32, 40)->toString(), QStringLiteral("居住環境"));
    // A user row is found by its 項目名, since its item is only その他.
    EXPECT_EQ(cell(36, 74)->toString(), QStringLiteral("市場性"));
    EXPECT_EQ(cell(37, 74)->toDouble(), 2);
    // Rows 5, 9 and 40 of the 公 point and row 74 of the 基 point. The entries in columns 125 and
    // 127 add nothing: 画地条件 is no area group, nor is 交通接近条件 in this spelling, without the middle
    // dot.
    EXPECT_EQ(Rows(work(kPoints), QStringLiteral("サブテーブル")), 4);
    EXPECT_EQ(Rows(work(kPoints), QStringLiteral("サブテーブル２")), 4);

    EXPECT_EQ(point(QStringLiteral("公地域内訳1")).toString(), QStringLiteral("街路条件"));
    // The total counts every street entry, also the one whose cell was overwritten: -2.0 + 1.0 +
    // 0.5 = -0.5.
    EXPECT_DOUBLE_EQ(point(QStringLiteral("公地域格差1")).toDouble(), -0.5);
    // Slots are filled without gaps by the groups that are present, so 環境条件 takes slot 2, not a
    // fixed place of its own.
    EXPECT_EQ(point(QStringLiteral("公地域内訳2")).toString(), QStringLiteral("環境条件"));
    EXPECT_EQ(point(QStringLiteral("公地域格差2")).toDouble(), 3);
    EXPECT_EQ(point(QStringLiteral("公地域内訳3")).toString(), QStringLiteral("前回"));
    EXPECT_EQ(point(QStringLiteral("基地域内訳1")).toString(), QStringLiteral("その他条件"));
    EXPECT_EQ(point(QStringLiteral("基地域格差1")).toDouble(), 2);
}

// Without the register row there is no district and hence no item rows to place a cell on. The
// totals need only the file's own text, so they are stored all the same.
TEST_F(TokyoItemPoints, WithoutTheLotInTheRegisterNoCellIsWrittenButTheTotalsAre) {
    set(123, QStringLiteral("街路条件,幅員,-2.0"));
    run();
    EXPECT_EQ(Rows(work(kPoints), QStringLiteral("サブテーブル")), 0);
    EXPECT_EQ(point(QStringLiteral("公地域内訳1")).toString(), QStringLiteral("街路条件"));
    EXPECT_EQ(point(QStringLiteral("公地域格差1")).toDouble(), -2);
}

// One bad rate raises a message and throws, and the caller drops the whole save. The four cases
// cover an individual factor, a bureau factor and an area factor of each point.
TEST_F(TokyoItemPoints, ARateThatIsNoNumberRefusesThePointWhole) {
    struct Bad {
        int column;
        const char16_t *text;
        const char16_t *said;
    };
    // A rate must be a number to its last character, so -3.0% and 1.2.3 fail. Column 125 has no
    // rate at all and gets the other message; a bureau entry without a rate is skipped instead.
    // The column is emptied at the end of each pass, or the next case would fail on the old one.
    for (const Bad &b :
         {Bad{117, u"街路条件,幅員,やや劣る", u"数値ではありません"},
          Bad{184, u"画地条件,形状,-3.0%", u"数値ではありません"}, Bad{125, u"街路条件,幅員", u"形ではありません"},
          Bad{160, u"環境条件,騒音,1.2.3", u"数値ではありません"}}) {
        SCOPED_TRACE(b.column);
        set(b.column, QString::fromUtf16(b.text));
        // Has to exist before the import, because the box comes up during the call.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QString::fromUtf16(b.said));
        {
            // Never committed: leaving this block discards everything written through it. That is
            // why the checks on the files stand after the block.
            LotTransaction tx;
            // What an earlier step of the point wrote goes with it.
            Database *db = tx.Open(work(kPoints), [](const QString &p) {
                Database made;
                CreateDb_SI_08(1, p, made);
            });
            Recordset rs = db->OpenRecordset(kMain, RecordsetType::Table);
            rs.AddNew();
            WriteLotKey(rs, key);
            rs.Update();
            rs.Close();
            EXPECT_THROW(Import_PointsDecisionFactors(in, 1, key), TokyoItemRefused);
        }
        EXPECT_TRUE(boxes.allAnswered());
        // The row was added before the step began, so a count of 0 shows that the rollback reaches
        // beyond the step's own writes.
        EXPECT_EQ(Rows(work(kPoints), kMain), 0);
        EXPECT_FALSE(FileExists(work(QStringLiteral("SI_09.MDB"))));
        set(b.column, QString());
    }
}

// Whether an entry applies is decided before its rate is read. A blank group ends the matter, so
// abc in column 182 is never judged, and 画地条件 in an area column is passed over although it has no
// rate. The same lack under 街路条件 is refused.
TEST_F(TokyoItemPoints, EntriesOutsideTheAreaGroupsOrWithoutAGroupAreNoBadInput) {
    set(117, QStringLiteral(",,"));
    set(127, QStringLiteral("画地条件,形状"));
    set(182, QStringLiteral(" ,x,abc"));
    run();
    // Shows that the record was written; the empty read below would pass without one too.
    EXPECT_EQ(Rows(work(kPoints), kMain), 1);
    EXPECT_EQ(point(QStringLiteral("公地域内訳1")).toString(), QString());
}

// Each price and factor column of the two points lands in its own field; the time-rate and spare columns are
// not read.
TEST_F(TokyoItemPoints, EachPriceColumnOfTheTwoPointsLandsInItsField) {
    // Each column receives its own number as its value, so two swapped fields would show up. The
    // months take 136 and 138 unchanged, which means that the step doesn't check their range.
    const struct {
        int column;
        const char16_t *field;
    } cases[] = {{111, u"公価格１"}, {112, u"公時点"},   {113, u"公標準化"}, {114, u"公地域格差"},
                 {115, u"公価格２"}, {136, u"公月"},     {137, u"基年"},     {138, u"基月"},
                 {143, u"基価格１"}, {144, u"基時点"},   {145, u"基標準化"}, {146, u"基地域格差"},
                 {147, u"基価格２"}};
    for (const auto &c : cases)
        set(c.column, c.column);
    // The columns that must not be read hold 1, a value that none of the fields compared below
    // expects.
    for (int c : {116, 139, 140, 148})
        set(c, 1);
    set(142, QStringLiteral("3021"));
    run();
    for (const auto &c : cases)
        EXPECT_EQ(point(QString::fromUtf16(c.field)).toDouble(), c.column) << c.column;
    EXPECT_EQ(point(QStringLiteral("基和暦")).toString(), QStringLiteral("令和"));
    EXPECT_EQ(point(QStringLiteral("基番号１")).toDouble(), 3);
    EXPECT_EQ(point(QStringLiteral("基番号２")).toDouble(), 21);
}

// The rows of the set by number: group by row block, 項目名 on the user rows, the commercial-district item
// under the style's name, and rows the set lacks left empty.
TEST_F(TokyoItemPoints, FactorItemRowsOfASet) {
    // Row 41 is added to the set afterwards because only this test needs the commercial-district
    // item.
    makeFactorSet();
    WithOpenDatabase(work(QStringLiteral("SI_YOU_4.MDB")), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("サブテーブル1"), RecordsetType::Table);
        rs.AddNew();
        rs.SetValue(QStringLiteral("用途区域"), QStringLiteral("住宅"));
        rs.SetValue(QStringLiteral("書式名"), QStringLiteral("2027標準"));
        rs.SetValue(QStringLiteral("行番号"), 41.0);
        rs.SetValue(QStringLiteral("比準項目"), QStringLiteral("地域の種別(商)"));
        rs.Update();
    });
    FactorItemArrays rows;
    tokyo_item_steps::Load_FactorItemRows(in.workPath, QStringLiteral("住宅"), QStringLiteral("2027標準"), rows);
    EXPECT_EQ(FactorItemArrays::At(rows.gaszYouJoken, 5), QStringLiteral("街路条件"));
    EXPECT_EQ(tokyo_item_steps::FactorItemRowName(rows, 5), QStringLiteral("道路幅員"));
    EXPECT_EQ(tokyo_item_steps::FactorItemRowName(rows, 74), QStringLiteral("市場性"));
    // The name depends on the style, so it is compared with the function's result and not with a
    // fixed text.
    EXPECT_EQ(tokyo_item_steps::FactorItemRowName(rows, 41), Get_ChiikiShubetsuName());
    EXPECT_EQ(FactorItemArrays::At(rows.gaszYouJoken, 10), QString()); // not in the set
    // No rows exist for this district. Loading into the same arrays must clear them, or row 5
    // would still read 道路幅員.
    tokyo_item_steps::Load_FactorItemRows(in.workPath, QStringLiteral("商業"), QStringLiteral("2027標準"), rows);
    EXPECT_EQ(tokyo_item_steps::FactorItemRowName(rows, 5), QString());

    // The blocks are 4 to 18, 20 to 35, 37 to 54, 56 to 72 and 74 to 83. Their edges and the
    // single rows between them are tested, since an error of one there would put an item into the
    // wrong group.
    const struct {
        int row;
        const char16_t *group;
    } groups[] = {{3, u""},  {4, u"街路条件"},        {18, u"街路条件"},   {19, u""},         {20, u"交通・接近条件"},
                  {35, u"交通・接近条件"}, {36, u""}, {37, u"環境条件"},   {54, u"環境条件"}, {55, u""},
                  {56, u"行政的条件"},     {72, u"行政的条件"},            {73, u""},         {74, u"その他条件"},
                  {83, u"その他条件"},     {84, u""}};
    for (const auto &g : groups)
        EXPECT_EQ(tokyo_item_steps::Get_RowConditionName(g.row), QString::fromUtf16(g.group)) << g.row;
}

TEST(TokyoItemNames, VocabularyOfTheFactorItems) {
    struct Case {
        // The detail goes in and out through one reference parameter: the text that came with the
        // item before the call, what is left to show after it.
        const char16_t *group, *item, *detailIn, *name, *detailOut;
    };
    // A name outside the group's vocabulary becomes その他 and moves into the detail; text in
    // brackets after その他 becomes the detail by itself. 方位 and 接面 build the name from the detail,
    // so 方位 with 南 gives 方位：南, and 方位 alone falls back to その他. An unknown or empty group gives an
    // empty name.
    const Case cases[] = {
        {u"街路条件", u"系統･連続性", u"", u"道路の系統・連続性", u""},
        {u"街路条件", u"幅員", u"", u"道路幅員", u""},
        {u"街路条件", u"その他(角の形)", u"", u"その他", u"角の形"},
        {u"街路条件", u"その他", u"", u"その他", u"その他"},
        {u"交通・接近条件", u"商業施設への接近性", u"", u"商業中心への接近性(商)", u""},
        {u"環境条件", u"下水道", u"", u"供給処理施設の状態", u""},
        {u"環境条件", u"危険・嫌悪施設への接近性", u"", u"公害嫌悪施設の影響(住)", u""},
        {u"行政的条件", u"基準建蔽率", u"", u"指定建蔽率", u""},
        {u"行政的条件", u"基準容積率", u"", u"指定容積率", u""},
        {u"その他条件", u"将来性", u"", u"将来性", u""},
        {u"画地条件", u"方位", u"南", u"方位：南", u"南"},
        {u"画地条件", u"方位", u"", u"その他", u"方位"},
        {u"画地条件", u"接面", u"角地", u"角地", u"角地"},
        {u"画地条件", u"二方", u"", u"二方路", u""},
        {u"交通接近条件", u"幅員", u"", u"", u""},
        {u"", u"幅員", u"", u"", u""},
    };
    for (const Case &c : cases) {
        QString detail = QString::fromUtf16(c.detailIn);
        EXPECT_EQ(
            tokyo_item_steps::Normalize_FactorItemName(QString::fromUtf16(c.group), QString::fromUtf16(c.item), detail),
            QString::fromUtf16(c.name))
            << QString::fromUtf16(c.item).toStdString();
        EXPECT_EQ(detail, QString::fromUtf16(c.detailOut)) << QString::fromUtf16(c.item).toStdString();
    }
    struct Short {
        const char16_t *in, *bureau, *point;
    };
    // The two short forms differ on unknown groups: the bureau form passes 謎 through, the point
    // form turns it into その他.
    for (const Short &s : {Short{u"交通・接近条件", u"交通", u"交通接近"}, Short{u"行政条件", u"行政", u"行政"},
                           Short{u"画地", u"画地", u"画地"}, Short{u"謎", u"謎", u"その他"}, Short{u"", u"", u""}}) {
        EXPECT_EQ(tokyo_item_steps::Get_ConditionShortName(QString::fromUtf16(s.in)), QString::fromUtf16(s.bureau));
        EXPECT_EQ(tokyo_item_steps::Get_ConditionShortName2(QString::fromUtf16(s.in), false),
                  QString::fromUtf16(s.point));
    }
    // With the flag set, an empty group counts as その他; without it, it stays empty as in the last
    // case above.
    EXPECT_EQ(tokyo_item_steps::Get_ConditionShortName2(QString(), true), QStringLiteral("その他"));
}

// Every other name of the vocabulary, by group.
TEST(TokyoItemNames, TheRestOfTheVocabulary) {
    struct Case {
        const char16_t *group, *item, *name;
    };
    // Several spellings lead to one name, and the target names map to themselves, so normalizing
    // twice does no harm. 接面状況 without a detail gives an empty name, unlike other unmatched items,
    // which become その他.
    const Case cases[] = {
        {u"街路条件", u"系統・連続性", u"道路の系統・連続性"},
        {u"街路条件", u"系統連続性", u"道路の系統・連続性"},
        {u"街路条件", u"道路の系統・連続性", u"道路の系統・連続性"},
        {u"街路条件", u"道路の幅員", u"道路幅員"},
        {u"街路条件", u"道路幅員", u"道路幅員"},
        {u"街路条件", u"舗装の状態", u"舗装の有無"},
        {u"街路条件", u"舗装有無", u"舗装の有無"},
        {u"街路条件", u"歩道の状態", u"歩道の状態"},
        {u"交通・接近条件", u"最寄り駅への接近性", u"最寄り駅への距離"},
        {u"交通・接近条件", u"最寄りバス停への接近性", u"最寄りバス停への距離"},
        {u"交通・接近条件", u"最寄りバス停への距離", u"最寄りバス停への距離"},
        {u"交通・接近条件", u"最寄り駅の性格", u"最寄り駅の性格"},
        {u"交通・接近条件", u"商業中心への接近性(商)", u"商業中心への接近性(商)"},
        {u"交通・接近条件", u"公共施設への接近性", u"公共施設への接近性"},
        {u"環境条件", u"日照・通風等", u"日照・通風等"},
        {u"環境条件", u"繁華性の程度", u"繁華性の程度"},
        {u"環境条件", u"都市ガス", u"供給処理施設の状態"},
        {u"環境条件", u"公害嫌悪施設の影響(住)", u"公害嫌悪施設の影響(住)"},
        {u"行政的条件", u"用途地域", u"用途地域"},
        {u"行政的条件", u"その他地域・地区等", u"その他地域・地区等"},
        {u"行政的条件", u"建ぺい率", u"指定建蔽率"},
        {u"行政的条件", u"指定建ぺい率", u"指定建蔽率"},
        {u"行政的条件", u"建蔽率", u"指定建蔽率"},
        {u"行政的条件", u"容積率", u"指定容積率"},
        {u"その他条件", u"市場性", u"市場性"},
        {u"画地条件", u"間口・奥行の関係", u"間口・奥行の関係"},
        {u"画地条件", u"奥行長大", u"奥行長大"},
        {u"画地条件", u"方位：北西", u"方位：北西"},
        {u"画地条件", u"準角", u"準角地"},
        {u"画地条件", u"三方", u"三方路"},
        {u"画地条件", u"四方路", u"四方路"},
        {u"画地条件", u"接面状況", u""},
        {u"交通・接近条件", u"駅(その他)", u"その他"},
        {u"環境条件", u"騒音", u"その他"},
        {u"行政的条件", u"高度地区", u"その他"},
        {u"その他条件", u"(その他)", u"その他"},
        {u"画地条件", u"不整形", u"その他"},
    };
    for (const Case &c : cases) {
        QString detail;
        EXPECT_EQ(
            tokyo_item_steps::Normalize_FactorItemName(QString::fromUtf16(c.group), QString::fromUtf16(c.item), detail),
            QString::fromUtf16(c.name))
            << QString::fromUtf16(c.item).toStdString();
    }
    // One variable serves both calls on purpose: the second must replace the その他 left by the
    // first, and it trims the blanks around the item.
    QString detail;
    tokyo_item_steps::Normalize_FactorItemName(QStringLiteral("その他条件"), QStringLiteral("(その他)"), detail);
    EXPECT_EQ(detail, QStringLiteral("その他"));
    tokyo_item_steps::Normalize_FactorItemName(QStringLiteral("環境条件"), QStringLiteral(" 騒音 "), detail);
    EXPECT_EQ(detail, QStringLiteral("騒音"));
}

} // namespace tokyo_points_test

// The same-case correction check list: which uses of a case are listed, how a row prints, and its pages.
#include <gtest/gtest.h>

#include "reports/checks/SameCaseList.h"
#include "support/RecordedPages.h"

#include "reports/checks/CheckListRows.h"
#include "platform/text/TextLiterals.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/output/PrintJob.h"

#include <QDir>
#include <QFile>

using doza::U;

namespace doza::test {

namespace {

// One slot of the sales-comparison record: the case and its five corrections.
struct Use {
    // The slot number becomes the suffix of the field names, and slash is the building-on-land
    // mark, off unless a use sets it.
    int slot;
    const char *kanri;
    double bango;
    double jijyo, jiten, tate, hyojun;
    int slash = 0;
};

// Turns the uses of one lot into the fields of its single record. A use in slot 2 fills 管理2, 番号2,
// 事情補正2 and so on; slots without a use get no value at all, and two uses with the same slot would
// overwrite each other.
QVariantMap SlotValues(const std::vector<Use> &uses) {
    QVariantMap v;
    for (const Use &u : uses) {
        const QString n = QString::number(u.slot);
        v.insert(U("管理") + n, U(u.kanri));
        v.insert(U("番号") + n, u.bango);
        v.insert(U("事情補正") + n, u.jijyo);
        v.insert(U("時点修正") + n, u.jiten);
        v.insert(U("建付減価") + n, u.tate);
        v.insert(U("建付印") + n, u.slash);
        v.insert(U("標準補正") + n, u.hyojun);
    }
    return v;
}

} // namespace

class SameCaseListTest : public CheckListRows {
protected:
    // Lots A to C are parents, D a child of A.
    void addLots(const std::vector<std::vector<Use>> &usesOfLots) {
        // The tree holds all four lots even when fewer have uses, so a lot without a sales record
        // is also part of what the builder meets.
        addTree({lot("A"), lot("B"), lot("C")}, {lot("D")});
        std::vector<Row> rows;
        const char *names[] = {"A", "B", "C", "D"};
        // Lots are matched by position: the first entry is A, the fourth D. An empty entry still
        // writes a record holding only the key, which is how a case skips C to reach D. More than
        // four entries would run past the names.
        for (size_t i = 0; i < usesOfLots.size(); ++i)
            rows.push_back({lot(names[i]), SlotValues(usesOfLots[i])});
        addRows(U("SI_05.MDB"), CreateDb_SI_05, rows);
    }

    // The lot numbers of the listed rows, in page order.
    static QStringList listedLots(const std::vector<ReportPage> &pages) {
        QStringList lots;
        for (const ReportPage &page : pages)
            for (int i = 1; i <= kSameCaseLinesPerPage; ++i)
                if (const QString t = page.object(U("Number1_") + Two(i))->text; !t.isEmpty())
                    lots << t;
        return lots;
    }
};

// A case is identified by key and number together, and it is listed when its parent lots use it
// with differing values. A child lot cannot cause a listing by itself, but once the parents differ
// its use is listed as well. Values are compared at four decimals: 95.00001 and 95.00003 both
// become 95.0000 and count as one set, while 95.0001 and 95.0002 stay apart.
TEST_F(SameCaseListTest, ListsEveryUseOfACaseUsedWithDifferingValues) {
    const struct {
        const char *what;
        std::vector<std::vector<Use>> uses; // lots A, B, C, D
        QStringList listed;
    } cases[] = {
        {"standardization 95 and 97", {{{1, "K", 1, 100, 101, 0, 95}}, {{2, "K", 1, 100, 101, 0, 97}}}, {"A", "B"}},
        {"two alike, the third differs",
         {{{1, "K", 1, 100, 101, 0, 95}}, {{1, "K", 1, 100, 101, 0, 95}}, {{3, "K", 1, 102, 101, 0, 95}}},
         {"A", "B", "C"}},
        {"the same five values twice", {{{1, "K", 1, 100, 101, 0, 95}}, {{1, "K", 1, 100, 101, 0, 95}}}, {}},
        {"the building-on-land mark alone differs",
         {{{1, "K", 1, 100, 101, 90, 95, 1}}, {{1, "K", 1, 100, 101, 90, 95, 0}}},
         {"A", "B"}},
        {"the same key with another number is another case",
         {{{1, "K", 1, 100, 101, 0, 95}}, {{1, "K", 2, 100, 101, 0, 97}}},
         {}},
        {"the only differing use is in a child lot",
         {{{1, "K", 1, 100, 101, 0, 95}}, {{1, "K", 1, 100, 101, 0, 95}}, {}, {{1, "K", 1, 100, 101, 0, 90}}},
         {}},
        {"listed for the parents, the child's use too",
         {{{1, "K", 1, 100, 101, 0, 95}}, {{1, "K", 1, 100, 101, 0, 97}}, {}, {{2, "K", 1, 100, 101, 0, 97}}},
         {"A", "B", "D"}},
        {"a use in slot 4 is not read", {{{1, "K", 1, 100, 101, 0, 95}}, {{4, "K", 1, 100, 101, 0, 97}}}, {}},
        {"values alike to four decimals are one set",
         {{{1, "K", 1, 100, 101, 0, 95.00001}}, {{1, "K", 1, 100, 101, 0, 95.00003}}},
         {}},
        {"values differing in the fourth decimal are two",
         {{{1, "K", 1, 100, 101, 0, 95.0001}}, {{1, "K", 1, 100, 101, 0, 95.0002}}},
         {"A", "B"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty work folder, because addRows appends to a file that already
        // exists and the records of the previous case would be counted with the new ones.
        QDir(LotWorkFolder()).removeRecursively();
        QDir().mkpath(LotWorkFolder());
        addLots(c.uses);
        const std::vector<ReportPage> pages = runList(MakeList_SameCaseStandardization);
        QStringList expected;
        for (const QString &l : c.listed)
            expected << LotNumberText(l, 0, 0);
        EXPECT_EQ(listedLots(pages), expected);
        // When nothing is listed there must be no page at all, not a page with an empty table.
        EXPECT_EQ(pages.size(), c.listed.isEmpty() ? 0u : 1u);
    }
}

TEST_F(SameCaseListTest, RowsShowTheCaseOncePerRunAndASlashForTheMark) {
    // Both cases qualify for a listing. L differs between A and B only in 事情補正, 100 against 98, a
    // column the table below does not compare, so its two rows look alike there. 事例甲 differs in
    // the standardization and the building-on-land values. B and C both carry 92.5, but only B has
    // the mark, which shows that the mark replaces the number with a slash.
    addLots({{{1, "事例甲", 3, 100, 101.25, 0, 95}, {2, "L", 8, 100, 100, 0, 100}},
             {{1, "事例甲", 3, 100, 101.25, 92.5, 97, 1}, {3, "L", 8, 98, 100, 0, 100}},
             {{1, "事例甲", 3, 100, 101.25, 92.5, 97}}});
    const std::vector<ReportPage> pages = runList(MakeList_SameCaseStandardization);
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &p = pages[0];
    // L sorts before 事例甲; each run shows its case on its first row only.
    const struct {
        int row;
        const char *kanri, *bango, *lot, *jiten, *tate, *hyojun;
        bool rule;
    } rows[] = {{1, "L", "8", "A", "100.0", "0.0", "100.0", false},
                {2, "", "", "B", "100.0", "0.0", "100.0", false},
                {3, "事例甲", "3", "A", "101.3", "0.0", "95.0", true},
                {4, "", "", "B", "101.3", "/", "97.0", false},
                {5, "", "", "C", "101.3", "92.5", "97.0", false}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.row);
        const QString nn = Two(r.row);
        EXPECT_EQ(FieldText(p, U("JNumber1_") + nn), U(r.kanri));
        EXPECT_EQ(FieldText(p, U("JNumber2_") + nn), U(r.bango));
        // The hyphen joins key and number, so it may appear only on the row where the case itself
        // is printed.
        EXPECT_EQ(FieldText(p, U("JHyphen") + nn), r.kanri[0] ? U("－") : QString());
        EXPECT_EQ(FieldText(p, U("Number1_") + nn), LotNumberText(U(r.lot), 0, 0));
        EXPECT_EQ(FieldText(p, U("Jiten") + nn), U(r.jiten));
        EXPECT_EQ(FieldText(p, U("Tatetsuke") + nn), U(r.tate));
        EXPECT_EQ(FieldText(p, U("Hyojun") + nn), U(r.hyojun));
        // The rule separates one case from the one before it. Row 3 starts 事例甲 and gets it; row 1
        // also starts a case but has nothing above it to be separated from.
        EXPECT_EQ(FieldVisible(p, U("YokoLine") + nn), r.rule);
    }
    // The rule is positioned while the list is built: it lies level at the top of row 3 and takes
    // its left and right ends from the line at the head of the table, so it stays as wide as the
    // table if the form changes.
    const ReportObject *rule = p.object(U("YokoLine03"));
    EXPECT_EQ(rule->startY, p.object(U("JNumber1_03"))->startY);
    EXPECT_EQ(rule->endY, rule->startY);
    EXPECT_EQ(rule->startX, p.object(U("LineTop"))->startX);
    EXPECT_EQ(rule->endX, p.object(U("LineTop"))->endX);
    EXPECT_FALSE(FieldText(p, U("印刷日付")).isEmpty());
}

// Tests both sides of the page limit: 40 rows fill one page exactly and must not open an empty
// second one, and row 41 goes alone to page 2.
TEST_F(SameCaseListTest, FortyRowsAPageAndTheCaseAgainOnANewPage) {
    for (const int lots : {40, 41}) {
        SCOPED_TRACE(lots);
        QDir(LotWorkFolder()).removeRecursively();
        QDir().mkpath(LotWorkFolder());
        std::vector<LotKey> keys;
        std::vector<Row> rows;
        for (int i = 1; i <= lots; ++i) {
            keys.push_back(lot(U("A"), i));
            // The standardization alternates between 91 for odd and 90 for even lots, so the one
            // case has differing values and every lot is listed.
            rows.push_back({keys.back(), SlotValues({{1, "長い事例の管理番号", 5, 100, 100, 0, double(90 + i % 2)}})});
        }
        addTree(keys);
        addRows(U("SI_05.MDB"), CreateDb_SI_05, rows);
        const std::vector<ReportPage> pages = runList(MakeList_SameCaseStandardization);
        ASSERT_EQ(pages.size(), lots == 40 ? 1u : 2u);
        EXPECT_EQ(FieldText(pages[0], U("JNumber1_01")), U("長い事例の管理番号"));
        // The key has nine full-width characters of two bytes each, 18 bytes in all, so it is
        // printed in the narrower width.
        EXPECT_EQ(pages[0].object(U("JNumber1_01"))->font.zenWidth, 260); // above 16 bytes
        EXPECT_EQ(FieldText(pages[0], U("JNumber1_40")), QString());
        if (lots == 41) {
            // A run normally names its case on its first row only, but a page has to be readable
            // by itself, so the case is repeated at the top of page 2. It is still the same run,
            // hence no rule above it.
            EXPECT_EQ(FieldText(pages[1], U("JNumber1_01")), U("長い事例の管理番号"));
            EXPECT_EQ(FieldText(pages[1], U("Number1_01")), LotNumberText(U("A"), 41, 0));
            EXPECT_FALSE(FieldVisible(pages[1], U("YokoLine01")));
            EXPECT_EQ(FieldText(pages[1], U("Number1_02")), QString());
        }
    }
}

// A key of 16 bytes keeps the form's width; a missing form ends the list quietly; either way the work folder
// is left empty.
TEST_F(SameCaseListTest, SixteenByteKeysAndAMissingFormEndingTheList) {
    // Eight full-width characters make exactly 16 bytes, the longest key that is not narrowed. The
    // uses sit in slots 1, 2 and 3, so each slot that is read contributes one row.
    addLots({{{1, "事例番号あいうえ", 1, 100, 101, 0, 95}},
             {{2, "事例番号あいうえ", 1, 100, 101, 0, 97}},
             {{3, "事例番号あいうえ", 1, 100, 101, 0, 99}}});
    MsgBoxResponder boxes; // any box would fail the test
    std::vector<ReportPage> pages = runList(MakeList_SameCaseStandardization);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(listedLots(pages), (QStringList{LotNumberText(U("A"), 0, 0), LotNumberText(U("B"), 0, 0),
                                              LotNumberText(U("C"), 0, 0)}));
    // form() gives the object as the form defines it and object() the one on the finished page;
    // comparing them shows the width was left alone without fixing its number here.
    const int formWidth = pages[0].form().find(U("JNumber1_01"))->font.zenWidth;
    EXPECT_EQ(pages[0].object(U("JNumber1_01"))->font.zenWidth, formWidth); // 16 bytes keep the form's width
    EXPECT_NE(formWidth, 260);
    EXPECT_TRUE(QDir(CheckWorkFolder()).entryList(QDir::Files).isEmpty());

    ASSERT_TRUE(QFile::remove(ReportFormPath(U("SI_Chk_1.crf"))));
    // runList also expects the builder to return true, so a missing form counts as a list without
    // pages and not as a failure that would stop the lists after it.
    EXPECT_TRUE(runList(MakeList_SameCaseStandardization).empty());
    EXPECT_TRUE(QDir(CheckWorkFolder()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(SameCaseListTest, WithoutTheSalesRecordNoPage) {
    // Only the tree is written, so the sales file does not exist when the builder runs. It must
    // still report success and leave nothing in its work folder.
    addTree({lot("A"), lot("B")});
    EXPECT_TRUE(runList(MakeList_SameCaseStandardization).empty());
}

} // namespace doza::test

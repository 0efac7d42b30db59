/*
 * Checks the lookups that turn a text into its number in a choice master, and an appraiser's name
 * into a number or back. Tests first write the master files into the folders set by SetUp, then
 * call the lookups, which find the files through those folders. The ways of failing differ and
 * callers depend on them: a text not found gives 0, or false with the caller's variables
 * untouched, while a damaged master throws DbError. A missing master is quiet for GetLotMasterNo
 * and GetAppraiserByName but throws in GetAppraiserName.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "handover/prefecture/PrefValueCodes.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "settings/MasterListSupport.h"
#include "support/NoiseFile.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class PrefMasterLookups : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // The lookups take no path, so these two folders are what leads them to the test's
        // masters.
        folders().gszLotMasterPath = path("MST_SI");
        folders().gszLotCodePath = path("CODE_SI");
        QDir().mkpath(folders().gszLotMasterPath);
        QDir().mkpath(folders().gszLotCodePath);
    }
    QString makeChoiceMaster(int n, const std::vector<QVariantList> &rows) {
        const QString file = EnsureLotMaster(n);
        test::InsertRows(file, QStringLiteral("INSERT INTO 主テーブル (行番号, 項目) VALUES (?, ?)"), rows);
        return file;
    }
    // Appraisers of prefecture 34: 行番号, コード, 項目１, 項目５.
    QString makeAppraisers(const std::vector<QVariantList> &rows) {
        // The lookups take no prefecture either. The file must be the one for 34, sicd_434.MDB, or
        // they will not see these rows.
        const QString file = EnsureLotCode(LotCodeAppraiser, 34);
        test::InsertRows(
            file, QStringLiteral("INSERT INTO 主テーブル (行番号, コード, 項目１, 項目５) VALUES (?, ?, ?, ?)"), rows);
        return file;
    }
    MsgBoxResponder boxes; // any box not queued fails the test
};

TEST_F(PrefMasterLookups, EachItemKindReadsItsChoiceMaster) {
    // Kind k stands at index k - 1: kind 12 reads master 27 and kind 17 reads master 37. Kinds 0
    // and 18, just outside the range, give 0.
    const int masters[] = {2, 4, 5, 6, 8, 11, 12, 17, 18, 19, 26, 27, 30, 31, 33, 35, 37};
    for (int kind = 1; kind <= 17; ++kind)
        EXPECT_EQ(PrefItemKindMaster(kind), masters[kind - 1]) << kind;
    EXPECT_EQ(PrefItemKindMaster(0), 0);
    EXPECT_EQ(PrefItemKindMaster(18), 0);

    makeChoiceMaster(2, {{4.0, QStringLiteral("普住")}});
    makeChoiceMaster(37, {{9.0, QStringLiteral("住宅")}});
    EXPECT_EQ(GetLotMasterNo(QStringLiteral("普住"), 1), 4);
    EXPECT_EQ(GetLotMasterNo(QStringLiteral("住宅"), 17), 9);
    EXPECT_EQ(GetLotMasterNo(QStringLiteral("普住"), 17), 0); // another master
}

TEST_F(PrefMasterLookups, ChoiceMasterRowOfAText) {
    // Master 27 is the one behind kind 12, used in the loop below. The result is the 行番号 value,
    // not the row's position: 商業 is stored second and gives 5.
    makeChoiceMaster(27, {{3.0, QStringLiteral("近商")},
                          {5.0, QStringLiteral("商業")},
                          {7.0, QStringLiteral("近商")},
                          {8.0, QStringLiteral("O'Hara's")},
                          {9.0, QString()}});
    struct Case {
        const char *text;
        long row;
    } cases[] = {
        {"近商", 7},        // twice in the master: the row read last
        {"商業", 5},        // not a match of 近商
        {"O'Hara's", 8},    // apostrophes are a literal value
        {"' OR '1'='1", 0}, // never query text
        {"工業", 0},        // not in the master
        {"", 0},            // the empty text is never looked up (row 9 has it)
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetLotMasterNo(QString::fromUtf8(c.text), 12), c.row) << c.text;
    // Kind 0 has no master, so even a text that exists in master 27 gives 0.
    EXPECT_EQ(GetLotMasterNo(QStringLiteral("近商"), 0), 0);
    // A missing master gives 0 without a word.
    EXPECT_EQ(GetLotMasterNo(QStringLiteral("有"), 3), 0);
    // Kind 3 maps to master 5. Looking into a missing master must not create its file.
    EXPECT_FALSE(QFile::exists(path("MST_SI/simt_005.MDB")));
}

TEST_F(PrefMasterLookups, AppraiserByName) {
    makeAppraisers({{1.0, 101.0, QStringLiteral("山田　太郎"), 3.0},
                    {2.0, 102.0, QStringLiteral("O'Brien"), 5.0},
                    {3.0, 104.0, QStringLiteral("山田　太郎"), 7.0},
                    {4.0, 105.0, QStringLiteral("川上"), QVariant()}});
    struct Case {
        const char *name;
        bool found;
        long number;
        long subCommittee;
    } cases[] = {
        {"山田　太郎", true, 104, 7},                         // the row read last
        {"O'Brien", true, 102, 5},    {"川上", true, 105, 0}, // no 分科会 number
        {"山田", false, -1, -2},                              // the caller's values stay
        {"", false, -1, -2},
    };
    for (const Case &c : cases) {
        // The two start values differ from each other and from any stored number, so an output
        // that was written by mistake or swapped shows up.
        long number = -1;
        long subCommittee = -2;
        EXPECT_EQ(GetAppraiserByName(QString::fromUtf8(c.name), number, subCommittee), c.found) << c.name;
        EXPECT_EQ(number, c.number) << c.name;
        EXPECT_EQ(subCommittee, c.subCommittee) << c.name;
    }
}

TEST_F(PrefMasterLookups, AppraiserByNameWithoutTheMasterLeavesTheCallersValues) {
    EnsureLotCode(LotCodeAppraiser, 40); // another prefecture's master is not read
    long number = 11;
    long subCommittee = 12;
    EXPECT_FALSE(GetAppraiserByName(QStringLiteral("山田"), number, subCommittee));
    EXPECT_EQ(number, 11);
    EXPECT_EQ(subCommittee, 12);
}

TEST_F(PrefMasterLookups, AppraiserNameOfANumber) {
    // Number 101 is held by two rows and the first one counts, the opposite of the search by name,
    // where the last one does.
    makeAppraisers({{1.0, 101.0, QStringLiteral("山田　太郎"), 3.0},
                    {2.0, 102.0, QString(), 5.0},
                    {3.0, 101.0, QStringLiteral("別人"), 7.0}});
    struct Case {
        double number;
        bool found;
        const char *name;
    } cases[] = {
        {101, true, "山田　太郎"}, // the first row of the number
        {102, true, ""},           // an empty name replaces the caller's
        {103, false, "元の名前"},
        {0, false, "元の名前"},
    };
    for (const Case &c : cases) {
        // A name that is found but empty clears this text, while an unknown number leaves it. The
        // return value alone tells the two cases apart from a caller's own empty name.
        QString name = QStringLiteral("元の名前");
        EXPECT_EQ(GetAppraiserName(c.number, name), c.found) << c.number;
        EXPECT_EQ(name, QString::fromUtf8(c.name)) << c.number;
    }
}

TEST_F(PrefMasterLookups, AMissingAppraiserMasterEndsTheTextImport) {
    // The box names the missing file before the exception ends the call. GetAppraiserByName
    // answers the same situation with false and no box.
    boxes.answer(vbOK, QStringLiteral("sicd_434.MDB"));
    QString name = QStringLiteral("元の名前");
    EXPECT_THROW(GetAppraiserName(101, name), DbError);
    EXPECT_EQ(name, QStringLiteral("元の名前"));
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(PrefMasterLookups, ADamagedMasterIsAFailureOfTheCaller) {
    // These are the files behind kind 12 and prefecture 34. Both exist but are not databases, so
    // the quiet path for a missing master does not apply.
    ASSERT_TRUE(test::WriteNoiseFile(path("MST_SI/simt_027.MDB")));
    ASSERT_TRUE(test::WriteNoiseFile(path("CODE_SI/sicd_434.MDB")));
    long number = 0;
    long subCommittee = 0;
    QString name;
    // The opener's retries end in the error itself, which the caller's import tells: no box here.
    EXPECT_THROW(GetLotMasterNo(QStringLiteral("近商"), 12), DbError);
    EXPECT_THROW(GetAppraiserByName(QStringLiteral("山田"), number, subCommittee), DbError);
    EXPECT_THROW(GetAppraiserName(101, name), DbError);
}

} // namespace

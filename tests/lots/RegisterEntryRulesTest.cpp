/*
 * Checks the rules behind typing into the register: which list or master serves a code input,
 * where Enter moves next, how a code becomes a name, and which numbers are taken. The lookups
 * write into the RegisterRecord they are given, so the tests read the outcome back from it. A code
 * and its name sit at different indexes, for example number 5 and text 3. Tests that need a master
 * create it in the fixture's own folder first, while the others pass literal list entries in the
 * form "code|text".
 */
#include <QDir>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "lots/RegisterEntryRules.h"
#include "settings/ChoiceMasters.h"
#include "settings/MasterListSupport.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

// Gives the tests a lot master folder inside the test environment, so that RegisterMasterPath can
// be compared with a known path and masters can be filled freely.
class RegisterEntryRules : public test::TestEnv {
protected:
    // The folder setting must follow the base SetUp and precede any call of makeMaster, because
    // the master paths are built from it.
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszLotMasterPath = path("MST_SI");
        QDir().mkpath(folders().gszLotMasterPath);
    }
    // Has EnsureLotMaster provide master n, adds one row per pair and returns the file path for
    // the lookup. The row number is the code that lookups search for.
    QString makeMaster(int n, const std::vector<std::pair<int, QString>> &items) {
        const QString file = EnsureLotMaster(n);
        std::vector<QVariantList> rows;
        for (const auto &[row, text] : items)
            rows.push_back({double(row), text, QString()});
        test::InsertRows(file, QStringLiteral("INSERT INTO 主テーブル (行番号, 項目, 項目２) VALUES (?, ?, ?)"), rows);
        return file;
    }
};

// Number inputs with a name beside them map to a text index; -1 says there is none, as for input
// 9. An input without a list also has an empty master path, and one that needs no code has an
// empty message.
TEST_F(RegisterEntryRules, PairsKindsAndMasters) {
    EXPECT_EQ(RegisterNameInput(39), 35);
    EXPECT_EQ(RegisterNameInput(109), 79);
    EXPECT_EQ(RegisterNameInput(9), -1);
    EXPECT_EQ(RegisterListKindOf(7), RegisterListKind::CodeMaster);
    EXPECT_EQ(RegisterListKindOf(5), RegisterListKind::FixedMaster);
    EXPECT_EQ(RegisterListKindOf(12), RegisterListKind::Headings);
    EXPECT_EQ(RegisterListKindOf(9), RegisterListKind::None);
    EXPECT_EQ(RegisterMasterPath(5, 8), path("MST_SI/simt_002.MDB"));
    EXPECT_TRUE(RegisterMasterPath(9, 8).isEmpty());
    EXPECT_EQ(RequiredCodeMessage(6), QStringLiteral("分科会コードを入力して下さい！"));
    EXPECT_TRUE(RequiredCodeMessage(8).isEmpty());
}

// The three functions must agree for an input. A heading input carries both a comparison heading
// and a master number to fall back on, a choice master has a number but no heading, and code
// masters and inputs without a list give 0 and an empty heading. Inputs may share a master: 75 and
// 76 both give 32.
TEST_F(RegisterEntryRules, EveryCodeInputHasItsMasterKindAndHeading) {
    struct Case {
        int input;
        RegisterListKind kind;
        int master;
        const char16_t *heading;
    };
    using K = RegisterListKind;
    const Case cases[] = {
        {1, K::ChoiceMaster, 1, u""},
        {8, K::ChoiceMaster, 3, u""},
        {16, K::ChoiceMaster, 4, u""},
        {12, K::Headings, 5, u"舗装の有無"},
        {13, K::Headings, 6, u"道路の種別"},
        {15, K::Headings, 8, u"道路の系統・連続性"},
        {18, K::Headings, 10, u"街路その他"},
        {85, K::Headings, 45, u"最寄り駅線"},
        {86, K::Headings, 46, u"地域の種別(商)"},
        {37, K::Headings, 23, u"営業の種別(商)"},
        {46, K::Headings, 29, u"行政その他"},
        {65, K::Headings, 30, u"形状"},
        {75, K::Headings, 32, u"高低差"},
        {76, K::Headings, 32, u"高低差"},
        {69, K::Headings, 36, u"画地その他"},
        {54, K::ChoiceMaster, 32, u""},
        {64, K::ChoiceMaster, 32, u""},
        {94, K::ChoiceMaster, 16, u""},
        {84, K::ChoiceMaster, 44, u""},
        {97, K::ChoiceMaster, 47, u""},
        {109, K::ChoiceMaster, 59, u""},
        {0, K::CodeMaster, 0, u""},
        {6, K::CodeMaster, 0, u""},
        {11, K::None, 0, u""},
        {77, K::None, 0, u""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(RegisterListKindOf(c.input), c.kind) << c.input;
        EXPECT_EQ(RegisterChoiceMasterNo(c.input), c.master) << c.input;
        EXPECT_EQ(RegisterHeadingItem(c.input), QString::fromUtf16(c.heading)) << c.input;
    }
    // Heading inputs read their fallback master.
    EXPECT_EQ(RegisterMasterPath(12, 8), path("MST_SI/simt_005.MDB"));
}

// The next control depends on the control left, the key, the value and the two conditions. An
// empty code leads to its name, and a filled one skips the name: input 13 goes to text 12 with
// value 0 but to number 14 with value 3. Rows that are not shown are passed over, so 95 leads to
// 31 normally and to 97 for farmland.
TEST_F(RegisterEntryRules, EnterWalksTheRowsAndPassesOverAbsentOnes) {
    using C = RegisterControl;
    struct Case {
        C control;
        int index, key;
        double value;
        bool farmland, straight;
        C to;
        // A section of -1 means that the target lies in the section already shown; 1 and 2 are
        // zero-based, so 2 opens section 3.
        int toIndex, section;
    };
    const Case cases[] = {
        {C::Number, 13, 13, 0, false, false, C::Text, 12, -1},   // no code: its name
        {C::Number, 13, 13, 3, false, false, C::Number, 14, -1}, // a code: the next row
        {C::Text, 12, 13, 0, false, false, C::Number, 14, -1},
        {C::Number, 13, 107, 3, false, false, C::Text, 12, -1}, // a registration: its name
        {C::Number, 5, 107, 3, false, false, C::Number, 6, -1}, // 用途区分: the value alone decides
        {C::Number, 8, 13, 4, false, false, C::Text, 6, -1},    // 所在地番 always to its name
        {C::Number, 9, 13, 0, false, false, C::Text, 9, -1},    // 地積 → 近隣地域
        {C::Number, 9, 13, 0, true, false, C::Combo, 0, -1},    //      → 農地区分
        {C::Combo, 0, 13, 0, true, false, C::Text, 9, -1},
        {C::Number, 20, 13, 0, false, false, C::Number, 21, -1}, // 最寄駅m → 最寄バス停№
        {C::Number, 20, 13, 0, false, true, C::Number, 77, -1},  //         → its straight line
        {C::Number, 95, 13, 0, false, false, C::Number, 31, 1},  // 交通その他5m → 上水道 in section 2
        {C::Number, 95, 13, 0, true, false, C::Number, 97, -1},  //              → 構造勾配
        {C::Number, 98, 13, 2, true, false, C::Number, 31, 1},
        {C::Text, 40, 13, 0, false, false, C::Number, 47, 2}, // 行政その他1 → 標準規模 in section 3
        {C::Text, 40, 13, 0, true, false, C::Number, 108, -1},
        {C::Text, 77, 13, 0, true, false, C::Number, 47, 2},
        {C::Number, 44, 13, 0, false, false, C::Number, 45, -1}, // 基準容積率 → 防火規制
        {C::Number, 37, 13, 0, false, false, C::Number, 38, -1}, // outside the order
        {C::Text, 32, 13, 0, false, false, C::Text, 33, -1},
        {C::Number, 83, 13, 0, false, false, C::Number, 84, -1},
        {C::Number, 88, 13, 0, false, false, C::None, 0, -1}, // 経度: stays
        {C::Combo, 1, 13, 0, true, false, C::None, 0, -1},
    };
    for (const Case &c : cases) {
        RegisterEnterConditions conditions;
        conditions.farmland = c.farmland;
        conditions.straightDistances = c.straight;
        const RegisterEnterTarget t = RegisterEnterNext(c.control, c.index, c.key, c.value, conditions);
        EXPECT_EQ(t.control, c.to) << int(c.control) << ' ' << c.index;
        // With no target the index has no meaning and is not compared, but the section must still
        // be -1.
        if (c.to != C::None)
            EXPECT_EQ(t.index, c.toIndex) << int(c.control) << ' ' << c.index;
        EXPECT_EQ(t.section, c.section) << int(c.control) << ' ' << c.index;
    }
    // The trunk line condition puts number 85 between text 18 and number 19.
    RegisterEnterConditions trunk;
    trunk.trunkLine = true;
    EXPECT_EQ(RegisterEnterNext(C::Text, 18, 13, 0, trunk).index, 85);
    EXPECT_EQ(RegisterEnterNext(C::Text, 18, 13, 0, {}).index, 19);
}

// The two 2027 styles enter straight distances whatever the flag says, while H21標準様式 follows the
// flag.
TEST_F(RegisterEntryRules, StraightDistancesAndFarmlandFollowTheStyles) {
    EXPECT_TRUE(StraightDistancesEntered(QStringLiteral("2027標準様式"), false));
    EXPECT_TRUE(StraightDistancesEntered(QStringLiteral("2027rivuvi様式"), false));
    EXPECT_TRUE(StraightDistancesEntered(QStringLiteral("H21標準様式"), true));
    EXPECT_FALSE(StraightDistancesEntered(QStringLiteral("H21標準様式"), false));
    EXPECT_FALSE(StraightDistancesEntered(QStringLiteral("2021農地様式"), true)); // shown, yet passed over
    EXPECT_TRUE(FarmlandPanelsShown(7));
    EXPECT_FALSE(FarmlandPanelsShown(6));
}

TEST_F(RegisterEntryRules, CodeListEntriesAreReadByShiftJisBytes) {
    // The code fills three bytes, "|" the fourth; the text starts at byte 5 even after double-byte codes.
    EXPECT_EQ(CodeListCode(QStringLiteral(" 12|普通住宅地区")), 12);
    EXPECT_EQ(CodeListText(QStringLiteral(" 12|普通住宅地区")), QStringLiteral("普通住宅地区"));
    // This reader takes what stands before the bar, so it also handles codes wider than three
    // characters. Without a bar the result is 0, which callers can treat as no code.
    EXPECT_EQ(ListEntryCode(QStringLiteral("   305|水戸市")), 305);
    EXPECT_EQ(ListEntryCode(QStringLiteral("水戸市")), 0);
    EXPECT_EQ(CodeListText(QStringLiteral("  1|") + QString(60, QChar(u'あ'))).size(), 49); // 99 bytes: 49 whole
}

// A name has to follow its code: when code 4 is not in the master, the name found for code 3 must
// not stay beside it.
TEST_F(RegisterEntryRules, EnterLooksNamesUpFromTheMasterOrTheList) {
    const QString master = makeMaster(2, {{3, QStringLiteral("住宅地")}});
    RegisterRecord r;
    r.SetNumber(5, 3);
    LookUpRegisterName(r, 5, master, {});
    EXPECT_EQ(r.Text(3), QStringLiteral("住宅地"));
    r.SetNumber(5, 4);
    LookUpRegisterName(r, 5, master, {});
    EXPECT_EQ(r.Text(3), QString()); // not found: emptied

    // With no master path the entries of the list are searched instead, and going through them to
    // the end makes 砂利 replace 未舗装 for code 2.
    r.SetNumber(12, 2);
    LookUpRegisterName(r, 12, QString(),
                       {QStringLiteral("  1|舗装"), QStringLiteral("  2|未舗装"), QStringLiteral("  2|砂利")});
    EXPECT_EQ(r.Text(11), QStringLiteral("砂利")); // the last match wins
}

// Choosing an entry sets the code and its name together and returns true. With a master the entry
// is looked up there; without one, code and name come from the entry itself, as for 42 and 鑑定 太郎.
TEST_F(RegisterEntryRules, PickListChoiceFillsOwnerAndName) {
    const QString master = makeMaster(2, {{3, QStringLiteral("住宅地")}});
    RegisterRecord r;
    EXPECT_TRUE(TakeRegisterListChoice(r, 5, QStringLiteral("  3|住宅地"), master));
    EXPECT_EQ(r.Number(5), 3);
    EXPECT_EQ(r.Text(3), QStringLiteral("住宅地"));
    // Gone from the master since the list was filled: the entry's own code stays.
    EXPECT_TRUE(TakeRegisterListChoice(r, 5, QStringLiteral("  9|商業地"), master));
    EXPECT_EQ(r.Number(5), 9);

    EXPECT_TRUE(TakeRegisterListChoice(r, 7, QStringLiteral("   42|鑑定 太郎"), QString()));
    EXPECT_EQ(r.Number(7), 42);
    EXPECT_EQ(r.Text(5), QStringLiteral("鑑定 太郎"));

    EXPECT_TRUE(TakeRegisterListChoice(r, 86, QStringLiteral("  2|繁華街"), QString()));
    EXPECT_EQ(r.Number(86), 2);
    EXPECT_EQ(r.Text(62), QStringLiteral("繁華街"));

    // A code of 0, an empty entry and an input without a list are refused with false, and the
    // record keeps what it had.
    EXPECT_FALSE(TakeRegisterListChoice(r, 12, QStringLiteral("  0|なし"), QString()));
    EXPECT_FALSE(TakeRegisterListChoice(r, 12, QString(), QString()));
    EXPECT_FALSE(TakeRegisterListChoice(r, 9, QStringLiteral("  1|x"), QString()));
    EXPECT_EQ(r.Number(12), 0);
}

// A page is 25 rows and the result is held within the list. From row 90 of 100 the sum 115 becomes
// 99, the last zero-based row; from row 20 upwards -5 becomes 0. An empty list gives -1, which is
// no row at all.
TEST_F(RegisterEntryRules, PageKeysStopAtTheEnds) {
    EXPECT_EQ(PageListRow(0, 100, true), 25);
    EXPECT_EQ(PageListRow(90, 100, true), 99);
    EXPECT_EQ(PageListRow(20, 100, false), 0);
    EXPECT_EQ(PageListRow(60, 100, false), 35);
    EXPECT_EQ(PageListRow(0, 0, true), -1);
}

// A double ends near 1.8e308, so 1e400 and a 1 followed by 400 zeros cannot be held and are
// refused. Empty text counts as 0 and grouping commas are accepted.
TEST(RegisterNumberEntry, TakesEveryFiniteNumberAndRefusesOneBeyondRange) {
    const QString huge = QStringLiteral("1") + QString(400, QLatin1Char('0'));
    const struct {
        QString text;
        bool taken;
        double value;
    } cases[] = {
        {QStringLiteral("165.5"), true, 165.5},
        {QStringLiteral("1,234.5"), true, 1234.5},
        {QStringLiteral("0"), true, 0},
        {QStringLiteral("-100"), true, -100}, // no range is set for these inputs
        {QStringLiteral("1e15"), true, 1e15},
        {QStringLiteral("1e-300"), true, 1e-300},
        {QString(), true, 0},
        {QStringLiteral("1e400"), false, 7},
        {QStringLiteral("-1e400"), false, 7},
        {huge, false, 7},
    };
    for (const auto &c : cases) {
        // The start value 7 appears in no accepted case, so finding it afterwards shows that a
        // refused text left the variable alone.
        double v = 7;
        EXPECT_EQ(RegisterNumberOfText(c.text, v), c.taken) << c.text.left(20).toStdString();
        EXPECT_EQ(v, c.value) << c.text.left(20).toStdString();
    }
}

} // namespace
} // namespace doza

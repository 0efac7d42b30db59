/*
 * Checks the code lists from their embedded text up to the objects that serve them. ClsUniCode2011
 * and ClsPubCode2013 take their folder from a global path when constructed: a list comes from the
 * database files there if they can be read, and otherwise from the embedded data. The tests
 * therefore set or clear that path first and construct the object after it, for the unified lists
 * through fromFolder. Lists are compared as lines of text made by names. Further tests cover the
 * parser of the embedded text, the look-ups and the cache that spares a second reading of the
 * files.
 */
#include <QFile>
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "common/DbOpener.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/unifiedcodes/BuiltInCodes.h"
#include "settings/unifiedcodes/CodeTemplates.h"
#include "settings/unifiedcodes/UniCodeLists.h"
#include "storage/CodeTableCache.h"
#include "storage/MasterDbs.h"
#include "support/BuiltKihon.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

// One row of a code table; nullopt is Null.
struct UniCodeTableRow {
    // An absent code is read back as 0. An absent name ends the list at that row, and so does an
    // empty one.
    std::optional<double> code;
    std::optional<QString> name;
    QString hyoka;
    QString kanpo;
};

class UniCodeListsTest : public test::TestEnv {
protected:
    // Both paths are global and outlive a test. Cleared, they make a new object use the embedded
    // lists, which the tests of the first sections rely on.
    void SetUp() override {
        TestEnv::SetUp();
        gszUniCodePath().clear();
        gszPubCodePath().clear();
        folder = path("CODE");
        QDir().mkpath(folder);
    }
    void TearDown() override {
        gszUniCodePath().clear();
        gszPubCodePath().clear();
        TestEnv::TearDown();
    }

    QString file(const QString &name) const { return folder + QLatin1Char('/') + name; }

    // A unified code database holding the rows in that order.
    void codeDb(const QString &name, const std::vector<UniCodeTableRow> &rows) {
        Database db;
        Create_CodeDB(1, 0, file(name), db);
        ASSERT_TRUE(DB_Open(db, file(name)));
        double rowNo = 0;
        for (const UniCodeTableRow &r : rows)
            db.Execute(
                QStringLiteral("INSERT INTO コード表 (行番号, コード, 内容, 評価書, 官報公示) VALUES (?, ?, ?, ?, ?)"),
                {++rowNo, r.code ? QVariant(*r.code) : QVariant(), r.name ? QVariant(*r.name) : QVariant(), r.hyoka,
                 r.kanpo});
        DB_Close(db);
    }
    // A file the opener refuses.
    void brokenFile(const QString &name) { writeFile(QStringLiteral("CODE/") + name, QByteArray(4096, 'x')); }

    // The path stays set after the call. A test that wants the embedded lists next has to clear it
    // before it constructs another object.
    ClsUniCode2011 fromFolder() {
        gszUniCodePath() = folder;
        return ClsUniCode2011();
    }

    // An entry without a sub-division begins with a blank, since the first field is empty: " 1
    // 有||" is code 1, name 有 and two empty wordings. With a group it reads "画地条件 1152 その他||". The
    // last three texts go in through one arg call, so a percent sign in a name is not taken for a
    // place marker.
    static QStringList names(const UniCodeList &list) {
        QStringList out;
        for (const UniCodeItem &e : list)
            out << QStringLiteral("%1 %2 %3|%4|%5").arg(e.SubBunName).arg(e.Code).arg(e.Name, e.HyokaName, e.KanpoName);
        return out;
    }

    QString folder;
};

// --- the embedded data ---

TEST_F(UniCodeListsTest, BuiltInListsHaveTheCountsOfTheirHeads) {
    // Kind and entry count, as the lists' heads give them.
    const std::map<qint32, int> heads = {
        {1, 2},     {2, 3},    {3, 8},    {4, 10},  {5, 2},   {6, 6},   {7, 9},     {8, 3},     {9, 2},    {10, 14},
        {11, 5},    {12, 2},   {13, 2},   {14, 2},  {15, 4},  {16, 4},  {17, 14},   {18, 3},    {19, 21},  {20, 3},
        {21, 4},    {22, 3},   {23, 4},   {24, 32}, {25, 21}, {27, 6},  {28, 4},    {40, 5},    {41, 5},   {42, 7},
        {51, 23},   {52, 8},   {53, 2},   {54, 4},  {55, 10}, {56, 2},  {57, 4},    {58, 3},    {59, 5},   {60, 4},
        {61, 4},    {62, 3},   {63, 3},   {64, 2},  {65, 3},  {66, 3},  {67, 3},    {68, 3},    {69, 5},   {70, 17},
        {74, 4},    {75, 3},   {76, 3},   {77, 4},  {78, 3},  {79, 4},  {80, 6},    {81, 3},    {82, 4},   {83, 5},
        {84, 7},    {85, 2},   {86, 2},   {87, 2},  {88, 3},  {89, 4},  {90, 2},    {91, 3},    {92, 3},   {93, 2},
        {94, 2},    {95, 3},   {96, 3},   {97, 3},  {98, 3},  {100, 6}, {101, 2},   {102, 4},   {103, 3},  {104, 3},
        {105, 2},   {106, 20}, {107, 23}, {108, 2}, {109, 4}, {110, 3}, {1000, 40}, {1100, 37}, {1200, 9}, {1300, 22},
        {1400, 16}, {1500, 17}};
    // A kind given twice in the braces would be dropped by the map without a word; the size shows
    // it. With the same number of Kinds and the look-up of each one below, the two sets are known
    // to match.
    ASSERT_EQ(heads.size(), 92u);
    const ClsUniCode2011 codes;
    ASSERT_EQ(ClsUniCode2011::Kinds().size(), 92u);
    int total = 0;
    for (qint32 kind : ClsUniCode2011::Kinds()) {
        ASSERT_TRUE(heads.count(kind)) << kind;
        EXPECT_EQ(codes.GetUniCodeCnt(kind), heads.at(kind)) << kind;
        const BuiltInCodeList *list = FindBuiltInCodeList('U', kind);
        ASSERT_NE(list, nullptr) << kind;
        for (const UniCodeItem &e : codes.List(kind)) {
            EXPECT_EQ(e.CodeKind, kind);
            // The six kinds from 1000 on, the factor lists, are expected to carry BunNo 4 whatever
            // their head says, and they alone have a sub-division.
            EXPECT_EQ(e.BunNo, kind >= 1000 ? 4 : list->bunNo) << kind;
            EXPECT_EQ(e.BunName, list->bunName);
            EXPECT_EQ(e.SubBunName.isEmpty(), kind < 1000) << kind << e.Code;
            for (const QString &text : {e.SubBunName, e.Name, e.HyokaName, e.KanpoName})
                EXPECT_TRUE(!text.startsWith(QLatin1Char(' ')) && !text.endsWith(QLatin1Char(' ')))
                    << kind << " " << e.Code;
            EXPECT_FALSE(e.Name.isEmpty()) << kind;
        }
        total += codes.GetUniCodeCnt(kind);
    }
    // The six factor lists make up 141 of these: 40 + 37 + 9 + 22 + 16 + 17.
    EXPECT_EQ(total, 617);
    // Kinds that name no list, and the public list beside them.
    for (qint32 kind : {0, 26, 29, 71, 99, 111, 1001, 1600, -1})
        EXPECT_EQ(codes.GetUniCodeCnt(kind), 0) << kind;
    int unified = 0;
    for (const BuiltInCodeList &list : BuiltInCodeLists())
        unified += list.set == 'U';
    EXPECT_EQ(unified, 92);
    // Kind 9 exists in both sets, so the number alone does not identify a list; the letter belongs
    // to the key.
    const BuiltInCodeList *pub = FindBuiltInCodeList('P', 9);
    ASSERT_NE(pub, nullptr);
    EXPECT_EQ(names(pub->entries), (QStringList{QStringLiteral(" 1 有||"), QStringLiteral(" 0 無||")}));
    EXPECT_EQ(pub->bunName, QStringLiteral("危険嫌悪施設有無"));
}

TEST_F(UniCodeListsTest, BuiltInRowsKeepTheirWidthsBlanksAndWordings) {
    const ClsUniCode2011 codes;
    struct Spot {
        // no counts the entries from 1 and is not the code: in kind 42 the seventh entry has code
        // 8, and in kind 3 the first has code 0.
        qint32 kind, no;
        const char *row; // "SubBunName Code Name|HyokaName|KanpoName"
    };
    // The texts mix full- and half-width digits, letters and brackets and differ between lists, as
    // 最寄駅 in kind 1000 and 最寄り駅 in kind 1100. Since the look-ups compare these characters exactly,
    // evening them out would change which names are found.
    const Spot spots[] = {
        {3, 1, " 0 住宅地||"},
        {6, 6, " 8 その他(１～5以外、及び田、畑)||"},
        {42, 6, " 6 軽量鉄骨造||ＬＳ"},
        {42, 7, " 8 その他(１～6以外、及び田、畑)||"},
        {16, 2, " 2 非線引都市計画区域|未線引都市計画区域|（都）"},
        {16, 3, " 3 市街化調整区域||「調区」"},
        {19, 19, " 19 開発指導要網|開発指導要綱|"},
        {21, 1, " 1 Ａ地域||"},
        {21, 2, " 2 B地域||"},
        {23, 2, " 2 地域森林計画対象民有林|地森計|地森計"},
        {51, 6, " 16 住宅地(その他）||"},
        {70, 16, " 16 保険保安林||"},
        {91, 1, " 0 協会公開||"},
        {106, 20, " 0 その他||"},
        {1000, 32, "画地条件 1152 その他||"},
        {1000, 6, "交通・接近条件 1121 最寄駅への接近性||"},
        {1100, 8, "交通・接近条件 1221 最寄り駅への接近性||"},
        {1400, 1, "交通・接近条件 3111 最寄り駅への接近性||"},
    };
    for (const Spot &s : spots) {
        const UniCodeList &list = codes.List(s.kind);
        ASSERT_GE(qint32(list.size()), s.no) << s.kind;
        EXPECT_EQ(names({list[size_t(s.no - 1)]}).value(0), QString::fromUtf8(s.row)) << s.kind << " " << s.no;
    }
}

TEST(UniCodeListsDataTest, MalformedTextIsRefusedWithItsLine) {
    // A valid list line for kind 1 with one entry: seven fields, then the point that closes the
    // line. The texts below take it in at %s.
    const char *const head = "K\tU\t1\t1\t資格\t資格\t1\t.\n";
    struct Bad {
        const char *text;
        const char *error;
    };
    const Bad bad[] = {
        {"K\tU\t1\t1\t資格\t1\t.\n.\n", "line 1: a list line has 7 fields"},
        {"%sE\t\t1\t不動産鑑定士\t\t\n.\n", "line 2: no end mark"},
        {"%sE\t\t1\t不動産鑑定士\t\t.\n.\n", "line 2: an entry line has 6 fields"},
        {"%sE\t\tx\t不動産鑑定士\t\t\t.\n.\n", "line 2: not a number"},
        {"%sE\t\t1\tA\t\t\t.\nE\t\t2\tB\t\t\t.\n.\n", "line 4: kind 1 has 2 entries, its head says 1"},
        {"%sE\t\t1\tA\t\t\t.\n%s.\n", "line 3: kind 1 given twice"},
        {"%sE\t\t1\tA\t\t\t.\n", "line 0: no end mark line"},
        {"E\t\t1\tA\t\t\t.\n.\n", "line 1: an entry before any list"},
        {"%sE\t\t1\tA\t\t\t.\n.\nK\n", "line 4: text after the end mark"},
    };
    for (const Bad &b : bad) {
        // Every %s is filled in, so the text with two of them gives the same head twice.
        QByteArray filled = QByteArray(b.text).replace("%s", head);
        std::vector<BuiltInCodeList> out;
        QString error;
        EXPECT_FALSE(ParseBuiltInCodes(filled, out, error)) << b.text;
        // Compared by its beginning, so a message may go on with details. A refused text must
        // leave no half-filled result behind.
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(b.error))) << error.toStdString();
        EXPECT_TRUE(out.empty());
    }
    // Comments, blank lines and empty fields at the line's end are kept as written.
    std::vector<BuiltInCodeList> out;
    QString error;
    ASSERT_TRUE(ParseBuiltInCodes("# x\n\nK\tU\t1\t1\t資格\t資格\t1\t.\nE\t\t1\t 鑑定士 \t\t\t.\n.\n", out, error))
        << error.toStdString();
    ASSERT_EQ(out.size(), 1u);
    // The parser does not trim, so blanks at the ends of an embedded name have to be kept out of
    // the text itself, which the first test checks.
    EXPECT_EQ(out[0].entries[0].Name, QStringLiteral(" 鑑定士 "));
    EXPECT_EQ(out[0].entries[0].KanpoName, QString());
}

// --- look-ups ---

enum class UniOp { Name, NameBack, Hyoka, Kanpo, No2Code, Code2Name, No2Name, Code2Sub, Code2SubText, No2Sub, Count };

struct UniLookupCase {
    qint32 kind;
    UniOp op;
    const char *text; // the name, or the code as text
    qint32 number;    // the entry number or the code
    const char *sub;  // sub-division of a name look-up
    const char *expected;
};

// Turns codes and counts into decimal text, so that number and name look-ups share one column of
// expected values. Fields of the case that the chosen look-up does not take are ignored.
QString runUniLookup(const ClsUniCode2011 &c, const UniLookupCase &l) {
    const QString text = QString::fromUtf8(l.text);
    const QString sub = QString::fromUtf8(l.sub);
    switch (l.op) {
    case UniOp::Name:
        return QString::number(c.GetName2Code(l.kind, text, sub, false));
    case UniOp::NameBack:
        return QString::number(c.GetName2Code(l.kind, text, sub, true));
    case UniOp::Hyoka:
        return QString::number(c.GetHyoka2Code(l.kind, text));
    case UniOp::Kanpo:
        return QString::number(c.GetKanpo2Code(l.kind, text));
    case UniOp::No2Code:
        return QString::number(c.GetNo2Code(l.kind, l.number));
    case UniOp::Code2Name:
        return c.GetCode2Name(l.kind, l.number);
    case UniOp::No2Name:
        return c.GetNo2Name(l.kind, l.number);
    case UniOp::Code2Sub:
        return c.GetCode2SubBunName(l.kind, l.number);
    case UniOp::Code2SubText:
        return c.GetCode2SubBunName(l.kind, text);
    case UniOp::No2Sub:
        return c.GetNo2SubBunName(l.kind, l.number);
    case UniOp::Count:
        return QString::number(c.GetUniCodeCnt(l.kind));
    }
    return QString();
}

// A result of 0 has two meanings: 住宅地 has code 0 in kind 3, and a name that is not found gives 0
// too. By number it is the same: in kind 66 entry 3 is 普通 with code 0, and entry 4 does not exist.
// The code cannot tell these apart, but the name by number can.
TEST_F(UniCodeListsTest, LookupsOfTheBuiltInLists) {
    // A name is looked for among the names and both wordings, and sub narrows the search to one
    // group. In kind 1000 その他 gives 1115 from the front, 1173 from the back and 1152 within 画地.
    const UniLookupCase cases[] = {
        // names: trimming of half-width blanks only, empty and unknown names, code 0 entries
        {3, UniOp::Name, "住宅地", 0, "", "0"},
        {3, UniOp::Name, "宅地見込地", 0, "", "3"},
        {3, UniOp::Name, "  宅地見込地 ", 0, "", "3"},
        {3, UniOp::Name, "　宅地見込地", 0, "", "0"}, // a full-width blank is part of the name
        {3, UniOp::Name, "   ", 0, "", "0"},
        {3, UniOp::Name, "", 0, "", "0"},
        {106, UniOp::Name, "その他", 0, "", "0"},
        {106, UniOp::Name, "宅地見込地(森林)", 0, "", "42"},
        {106, UniOp::Name, "宅地見込地（森林）", 0, "", "0"},
        {14, UniOp::Name, "下水", 0, "", "1"},               // a gazette wording
        {16, UniOp::Name, "未線引都市計画区域", 0, "", "2"}, // a report wording
        {16, UniOp::Name, "（都）", 0, "", "2"},
        {16, UniOp::Name, "(都)", 0, "", "0"},
        {19, UniOp::Name, "開発指導要網", 0, "", "19"},
        {19, UniOp::Name, "開発指導要綱", 0, "", "19"},
        {107, UniOp::Name, "農振地域", 0, "", "13"},
        {107, UniOp::Name, "農業振興地域", 0, "", "13"},
        {21, UniOp::Name, "B地域", 0, "", "2"},
        {21, UniOp::Name, "Ｂ地域", 0, "", "0"},
        {23, UniOp::Name, "地森計", 0, "", "2"},
        {23, UniOp::NameBack, "地森計", 0, "", "3"},
        {91, UniOp::Name, "Ｑ", 0, "", "1"},
        {91, UniOp::Name, "(秘)", 0, "", "9"},
        {42, UniOp::Name, "その他(１～6以外、及び田、畑)", 0, "", "8"},
        {42, UniOp::Name, "その他(1～6以外、及び田、畑)", 0, "", "0"},
        {70, UniOp::Name, "保健保安林", 0, "", "0"},
        {1000, UniOp::Name, "最寄り駅への接近性", 0, "", "0"},
        {1100, UniOp::Name, "最寄り駅への接近性", 0, "", "1221"},
        // condition groups of the factor lists
        {1000, UniOp::Name, "その他", 0, "", "1115"},
        {1000, UniOp::NameBack, "その他", 0, "", "1173"},
        {1000, UniOp::Name, "その他", 0, "画地", "1152"},
        {1000, UniOp::Name, "その他", 0, "その他", "1173"},
        {1000, UniOp::NameBack, "その他", 0, "街路", "1115"},
        {1000, UniOp::Name, "その他", 0, "街路条件", "1115"}, // the long form filters nothing
        {1000, UniOp::Name, "その他", 0, "宅地化", "0"},      // no such group in the list
        {1000, UniOp::Name, " 規模 ", 0, "画地", "1141"},
        {1000, UniOp::Name, "規模", 0, "交通接近", "0"},
        {1200, UniOp::Name, "その他", 0, "行政", "2123"},
        {1200, UniOp::Name, "その他", 0, "", "2113"},
        {1200, UniOp::NameBack, "その他", 0, "", "2133"},
        {1300, UniOp::Name, "その他", 0, "宅地造成", "2233"},
        {1400, UniOp::Name, "その他", 0, "自然", "3124"},
        {1500, UniOp::Name, "保安林", 0, "行政", "3242"},
        {1400, UniOp::Name, "保安林", 0, "行政", "3141"},
        {1500, UniOp::Name, "地域森林計画対象民有林", 0, "", "0"},
        {7, UniOp::Name, "東", 0, "街路", "0"}, // a filter on a list without groups finds nothing
        // report and gazette wordings compared unchanged
        {16, UniOp::Hyoka, "", 0, "", "1"},
        {16, UniOp::Hyoka, "未線引都市計画区域", 0, "", "2"},
        {16, UniOp::Hyoka, " 未線引都市計画区域", 0, "", "0"},
        {16, UniOp::Kanpo, "「調区」", 0, "", "3"},
        {16, UniOp::Kanpo, "（都） ", 0, "", "0"},
        {4, UniOp::Kanpo, "台形", 0, "", "5"},
        // by entry number and by code
        {3, UniOp::No2Code, "", 1, "", "0"},
        {66, UniOp::No2Code, "", 1, "", "1"},
        {66, UniOp::No2Code, "", 3, "", "0"},
        {66, UniOp::No2Name, "", 3, "", "普通"},
        {66, UniOp::No2Name, "", 4, "", ""},
        {66, UniOp::No2Code, "", 4, "", "0"},
        {66, UniOp::No2Name, "", 0, "", ""},
        {66, UniOp::No2Name, "", -1, "", ""},
        {110, UniOp::Code2Name, "", 2, "", ""},
        {108, UniOp::Code2Name, "", 1, "", ""},
        {108, UniOp::Code2Name, "", 4, "", "市街化近郊林地"},
        {109, UniOp::Code2Name, "", 4, "", "山村奥地林地地域"},
        {97, UniOp::Code2Name, "", 0, "", "駐車場料金で配分不可"},
        {1000, UniOp::Code2Sub, "", 1152, "", "画地条件"},
        {1000, UniOp::Code2SubText, "1152", 0, "", "画地条件"},
        {1000, UniOp::Code2SubText, " 1240", 0, "", ""}, // 1240 is of kind 1100
        {1100, UniOp::Code2SubText, "1240", 0, "", "環境条件"},
        {1000, UniOp::Code2SubText, "x", 0, "", ""},
        {7, UniOp::Code2SubText, "1", 0, "", ""},
        {1000, UniOp::No2Sub, "", 40, "", "その他"},
        {1000, UniOp::No2Sub, "", 41, "", ""},
        // kinds that name no list
        {26, UniOp::Count, "", 0, "", "0"},
        {99, UniOp::Count, "", 0, "", "0"},
        {26, UniOp::Name, "その他", 0, "", "0"},
        {99, UniOp::No2Name, "", 1, "", ""},
        {99, UniOp::Code2Name, "", 0, "", ""},
    };
    const ClsUniCode2011 codes;
    for (const UniLookupCase &l : cases)
        EXPECT_EQ(runUniLookup(codes, l), QString::fromUtf8(l.expected))
            << l.kind << " op " << int(l.op) << " " << l.text << l.number << " sub " << l.sub;
}

// The list is replaced, not extended: kind 7 built twice has 9 entries and not 18. Where set and
// kind together name no list, as U 26 or P 7, the earlier content stays, so the size alone does
// not tell that nothing was built.
TEST_F(UniCodeListsTest, BuiltInBuildReplacesAndUnknownKindsLeaveTheList) {
    UniCodeList list;
    BuildBuiltInList('U', 7, list);
    BuildBuiltInList('U', 7, list);
    EXPECT_EQ(list.size(), 9u);
    BuildBuiltInList('U', 26, list);
    EXPECT_EQ(list.size(), 9u);
    BuildBuiltInList('P', 7, list);
    EXPECT_EQ(list.size(), 9u);
    BuildBuiltInList('P', 9, list);
    EXPECT_EQ(list.size(), 2u);
}

// --- the code databases ---

TEST_F(UniCodeListsTest, AFolderWithoutDatabasesGivesEveryBuiltInList) {
    // The counter runs on from test to test, so it is compared with a value taken beforehand.
    // Looking for a file that is missing does not count as opening one.
    const long opens = CodeTableFileOpens();
    const ClsUniCode2011 fromFiles = fromFolder();
    const ClsUniCode2011 builtIn = [] {
        gszUniCodePath().clear();
        return ClsUniCode2011();
    }();
    EXPECT_EQ(fromFiles.Folder(), folder);
    for (qint32 kind : ClsUniCode2011::Kinds())
        EXPECT_EQ(names(fromFiles.List(kind)), names(builtIn.List(kind))) << kind;
    EXPECT_EQ(CodeTableFileOpens(), opens);
}

// A new installation copies the template tree's code databases: they hold the built-in lists, so the lists read
// from them are the built-in ones (an empty table would give an empty list), and a filled table is not filled twice.
TEST_F(UniCodeListsTest, TheTemplateCodeDatabasesHoldTheBuiltInLists) {
    const QString templates = test::BuiltKihonRoot() + QStringLiteral("/Kihon/Code");
    for (const QString &name : QDir(templates).entryList({QStringLiteral("CODE_*.MDB")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(templates + QLatin1Char('/') + name, file(name))) << name.toStdString();
    // If nothing had been copied, the lists would fall back to the embedded ones and the
    // comparison below would pass by itself. This line rules that out.
    ASSERT_TRUE(QFileInfo::exists(file(QStringLiteral("CODE_106.MDB"))));
    const ClsUniCode2011 fromFiles = fromFolder();
    gszUniCodePath().clear();
    const ClsUniCode2011 builtIn;
    for (qint32 kind : ClsUniCode2011::Kinds()) {
        EXPECT_EQ(names(fromFiles.List(kind)), names(builtIn.List(kind))) << kind;
        // names shows the code as text; here the numbers themselves are compared. Both sizes bound
        // the loop, because a failed EXPECT_EQ above does not stop the test.
        for (size_t i = 0; i < builtIn.List(kind).size() && i < fromFiles.List(kind).size(); ++i)
            EXPECT_EQ(fromFiles.List(kind)[i].Code, builtIn.List(kind)[i].Code) << kind;
    }
    EXPECT_FALSE(FillUnifiedCodeTemplate(file(QStringLiteral("CODE_106.MDB"))));
    EXPECT_FALSE(FillUnifiedCodeTemplate(file(QStringLiteral("CODE_026_010101.MDB"))));
}

// A table is read up to the first row without 内容, whether Null or empty. If that is the first row,
// or the table has no rows, the result is an empty list and not the embedded one. The embedded
// list comes in where the file is missing, lacks the table or is refused by the opener. A Null
// code is read as 0.
TEST_F(UniCodeListsTest, DatabaseListsAndTheirEdges) {
    codeDb("CODE_007.MDB", {{1, "北東", "", ""}, {2, "北西", "評", "官"}, {std::nullopt, "不明", "", ""}});
    // Five rows, the third with an empty 内容: two entries.
    codeDb("CODE_004.MDB",
           {{1, "正方形", "", ""}, {2, "長方形", "", ""}, {3, "", "", ""}, {4, "台形", "", ""}, {5, "x", "", ""}});
    codeDb("CODE_005.MDB", {{1, std::nullopt, "", ""}, {2, "平坦", "", ""}}); // Null 内容 first: an empty list
    codeDb("CODE_008.MDB", {});                                               // an empty table
    // In kind 16 the names 非線引都市計画区域 and 未線引都市計画区域 become each other's report wording. Row 2 has
    // none and gets the other name; row 3 has X, which is replaced. Rows 1 and 4 keep what they
    // hold.
    codeDb("CODE_016.MDB", {{1, "市街化区域", "", ""},
                            {2, "非線引都市計画区域", "", "（都）"},
                            {3, "未線引都市計画区域", "X", ""},
                            {4, "都市計画区域外", "外", ""}});
    codeDb("CODE_019.MDB", {{2, "非線引都市計画区域", "", ""}}); // no exchange of wordings outside 区域区分
    codeDb("CODE_003.MDB", {{0, "  住宅地  ", "", ""}});
    codeDb("CODE_098.MDB", {{0, "普通", "", ""}});
    // A file without the table.
    {
        // This file can be opened but has no コード表. It falls back without a message, which is why
        // one box in all is expected below.
        Database db = Database::CreateDatabase(file("CODE_010.MDB"));
        db.Execute(QStringLiteral("CREATE TABLE 他 (コード DOUBLE)"));
        db.Close();
    }
    brokenFile("CODE_012.MDB");

    MsgBoxResponder boxes;
    // The answer has to be queued before fromFolder, since the files are read while the object is
    // constructed.
    boxes.answer(vbOK, QStringLiteral("CODE_012.MDB"));
    const ClsUniCode2011 codes = fromFolder();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 1u);

    EXPECT_EQ(names(codes.List(7)),
              (QStringList{QStringLiteral(" 1 北東||"), QStringLiteral(" 2 北西|評|官"), QStringLiteral(" 0 不明||")}));
    EXPECT_EQ(codes.GetUniCodeCnt(4), 2);
    EXPECT_EQ(codes.GetName2Code(4, QStringLiteral("台形")), 0);
    EXPECT_EQ(codes.GetUniCodeCnt(5), 0);
    EXPECT_EQ(codes.GetUniCodeCnt(8), 0);
    EXPECT_EQ(names(codes.List(16)), (QStringList{QStringLiteral(" 1 市街化区域||"),
                                                  QStringLiteral(" 2 非線引都市計画区域|未線引都市計画区域|（都）"),
                                                  QStringLiteral(" 3 未線引都市計画区域|非線引都市計画区域|"),
                                                  QStringLiteral(" 4 都市計画区域外|外|")}));
    EXPECT_EQ(names(codes.List(19)), QStringList{QStringLiteral(" 2 非線引都市計画区域||")});
    EXPECT_EQ(codes.GetName2Code(3, QStringLiteral("住宅地")), 0);
    EXPECT_EQ(codes.List(3)[0].Name, QStringLiteral("  住宅地  ")); // the list keeps what the table holds
    // Database entries carry the catalogue's name and BunNo 2 for the kinds that say so.
    EXPECT_EQ(codes.List(3)[0].BunNo, 2);
    EXPECT_EQ(codes.List(98)[0].BunNo, 1);
    EXPECT_EQ(codes.List(98)[0].BunName, QStringLiteral("優劣"));
    EXPECT_EQ(codes.List(7)[0].BunName, QStringLiteral("方位"));
    EXPECT_TRUE(codes.List(7)[0].SubBunName.isEmpty());
    // Without the table, and refused by the opener: the built-in list.
    EXPECT_EQ(codes.GetUniCodeCnt(10), 14);
    EXPECT_EQ(codes.GetName2Code(10, QStringLiteral("国道")), 10);
    EXPECT_EQ(codes.GetName2Code(12, QStringLiteral("水道")), 1);
    EXPECT_EQ(codes.List(12)[0].BunName, QStringLiteral("水道"));
    // A later change of the folder does not reach the object.
    gszUniCodePath().clear();
    EXPECT_EQ(codes.Folder(), folder);
    EXPECT_EQ(codes.GetUniCodeCnt(7), 3);
    EXPECT_EQ(ClsUniCode2011().GetUniCodeCnt(7), 9);
}

TEST_F(UniCodeListsTest, FactorListsReadGroupByGroupOrFallBackWhole) {
    // The files in the order of the groups they fill: 街路, 交通・接近, 環境, 画地, 行政的 and その他. The fifth is
    // 010107 and the last 010106; 010105 is not read although it exists.
    const char *files[] = {"010101", "010102", "010103", "010104", "010107", "010106"};
    int n = 0;
    for (const char *digits : files) {
        ++n;
        // The codes tell the file they came from: n = 4 writes 41 and 42 into 010104, which must
        // come back under 画地条件.
        codeDb(QStringLiteral("CODE_026_%1.MDB").arg(QLatin1String(digits)),
               {{double(n * 10 + 1), QStringLiteral("項目%1").arg(n), "", ""}, {double(n * 10 + 2), "その他", "", ""}});
    }
    codeDb("CODE_026_010105.MDB", {{99, "読まない", "", ""}});
    // Kind 1100: its third file has an empty table, which adds nothing.
    codeDb("CODE_026_010201.MDB", {{1, "A", "", ""}});
    codeDb("CODE_026_010202.MDB", {{2, "B", "", ""}});
    codeDb("CODE_026_010203.MDB", {});
    // For this kind 010206 fills 行政的条件 and 010205 fills その他, so D comes back before E although its
    // file number is higher.
    codeDb("CODE_026_010206.MDB", {{4, "D", "", ""}});
    codeDb("CODE_026_010205.MDB", {{5, "E", "", ""}});
    {
        const ClsUniCode2011 codes = fromFolder();
        EXPECT_EQ(names(codes.List(1000)),
                  (QStringList{"街路条件 11 項目1||", "街路条件 12 その他||", "交通・接近条件 21 項目2||",
                               "交通・接近条件 22 その他||", "環境条件 31 項目3||", "環境条件 32 その他||",
                               "画地条件 41 項目4||", "画地条件 42 その他||", "行政的条件 51 項目5||",
                               "行政的条件 52 その他||", "その他 61 項目6||", "その他 62 その他||"}));
        EXPECT_EQ(codes.List(1000)[0].BunNo, 4);
        EXPECT_EQ(codes.List(1000)[0].BunName, QStringLiteral("宅地－個別要因"));
        // その他 stands in all six groups. The filter picks 42 from 画地, and the search from the back
        // without a filter finds 62.
        EXPECT_EQ(codes.GetName2Code(1000, QStringLiteral("その他"), QStringLiteral("画地")), 42);
        EXPECT_EQ(codes.GetName2Code(1000, QStringLiteral("その他"), QString(), true), 62);
        EXPECT_EQ(names(codes.List(1100)),
                  (QStringList{"街路条件 1 A||", "交通・接近条件 2 B||", "行政的条件 4 D||", "その他 5 E||"}));
        EXPECT_EQ(codes.GetUniCodeCnt(1200), 9); // no files at all
    }
    // 010104 missing: exactly the built-in list, and the files after it are not opened (a broken one would
    // show a box).
    QFile::remove(file("CODE_026_010104.MDB"));
    QFile::remove(file("CODE_026_010107.MDB"));
    brokenFile("CODE_026_010107.MDB");
    MsgBoxResponder boxes;
    const ClsUniCode2011 codes = fromFolder();
    EXPECT_TRUE(boxes.calls().empty());
    gszUniCodePath().clear();
    EXPECT_EQ(names(codes.List(1000)), names(ClsUniCode2011().List(1000)));
}

// --- read once per run ---

TEST_F(UniCodeListsTest, UnderOneScopeASecondObjectOpensNoFile) {
    codeDb("CODE_007.MDB", {{1, "北東", "", ""}});
    codeDb("CODE_026_010101.MDB", {{1, "A", "", ""}});
    brokenFile("CODE_012.MDB");
    gszPubCodePath() = folder;
    {
        Database db;
        Create_MasterDB(1, 0, file("MST_009_00.MDB"), db);
    }
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("CODE_012.MDB"));
    {
        // While a scope lives, what was read is kept for later objects, including the fact that
        // CODE_012 was refused. The end of the nested scope does not drop it: third, constructed
        // after that, still opens nothing.
        CodeTableCacheScope run;
        const long reads = CodeTableFileOpens();
        const ClsUniCode2011 first = fromFolder();
        const ClsPubCode2013 firstPub;
        EXPECT_EQ(CodeTableFileOpens() - reads, 4); // 007, 012 (refused), 010101 and the master
        const long opens = Database::OpensForTests();
        {
            CodeTableCacheScope nested;
            const ClsUniCode2011 second = fromFolder();
            const ClsPubCode2013 secondPub;
            EXPECT_EQ(names(second.List(7)), names(first.List(7)));
            EXPECT_EQ(second.GetUniCodeCnt(12), 2); // still the built-in list, without a second box
            EXPECT_TRUE(secondPub.List(9).empty());
        }
        const ClsUniCode2011 third = fromFolder();
        EXPECT_EQ(Database::OpensForTests(), opens);
        EXPECT_EQ(CodeTableFileOpens() - reads, 4);
        // A file that changes on disk is read again.
        QFile::remove(file("CODE_007.MDB"));
        codeDb("CODE_007.MDB", {{1, "北東", "", ""}, {2, "北西", "", ""}});
        EXPECT_EQ(fromFolder().GetUniCodeCnt(7), 2);
        EXPECT_EQ(CodeTableFileOpens() - reads, 5);
    }
    EXPECT_TRUE(boxes.allAnswered());
    // Without a scope every object reads the files again (and the refused one is reported again).
    boxes.answer(vbOK, QStringLiteral("CODE_012.MDB"));
    // No scope is left, so 007, 012 and 010101 are read anew. The master is not among them,
    // because no ClsPubCode2013 is constructed here.
    const long reads = CodeTableFileOpens();
    fromFolder();
    EXPECT_EQ(CodeTableFileOpens() - reads, 3);
    EXPECT_TRUE(boxes.allAnswered());
}

// --- the public-evaluation list ---

TEST_F(UniCodeListsTest, PublicListBuiltInOrFromItsMaster) {
    struct Case {
        const char *name;
        int builtIn;
    };
    {
        const long opens = CodeTableFileOpens();
        const ClsPubCode2013 pub;
        // 無 is a real entry with code 0, while 不明 and the empty name give 0 because they are not
        // found. Half-width blanks around a name are ignored.
        for (const Case &c : {Case{"有", 1}, Case{"無", 0}, Case{" 有 ", 1}, Case{"不明", 0}, Case{"", 0}})
            EXPECT_EQ(pub.GetName2Code(9, QString::fromUtf8(c.name)), c.builtIn) << c.name;
        EXPECT_EQ(pub.List(9).size(), 2u);
        EXPECT_TRUE(pub.List(1).empty());
        EXPECT_EQ(CodeTableFileOpens(), opens); // no folder: no file touched
    }
    gszPubCodePath() = folder;
    EXPECT_EQ(ClsPubCode2013().GetName2Code(9, QStringLiteral("有")), 1); // the master is missing

    const QString master = file("MST_009_00.MDB");
    // Builds the master anew with the given rows, after removing the old file so that none of its
    // rows remain. ASSERT_TRUE returns from the lambda alone.
    auto fill = [&](const std::vector<std::pair<double, QString>> &rows) {
        QFile::remove(master);
        Database db;
        Create_MasterDB(1, 0, master, db);
        ASSERT_TRUE(DB_Open(db, master));
        double rowNo = 0;
        for (const auto &[code, name] : rows)
            db.Execute(QStringLiteral("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"),
                       {++rowNo, code, name});
        DB_Close(db);
    };
    fill({{1, QStringLiteral("有")}, {0, QStringLiteral("無")}, {9, QStringLiteral("不明")}});
    {
        const ClsPubCode2013 pub;
        // The 9 can come from nowhere but the table, since the embedded list has just the codes 1
        // and 0.
        EXPECT_EQ(pub.GetName2Code(9, QStringLiteral("不明")), 9);
        EXPECT_EQ(pub.List(9)[2].BunName, QStringLiteral("危険嫌悪施設有無"));
        EXPECT_EQ(pub.List(9)[2].BunNo, 1);
    }
    // The row with an empty 内容 ends the list, as in the unified tables: 有 stays, and 不明 behind the
    // gap is not found.
    fill({{1, QStringLiteral("有")}, {0, QString()}, {9, QStringLiteral("不明")}});
    {
        const ClsPubCode2013 pub;
        EXPECT_EQ(pub.GetName2Code(9, QStringLiteral("有")), 1);
        EXPECT_EQ(pub.GetName2Code(9, QStringLiteral("不明")), 0);
        EXPECT_EQ(pub.List(9).size(), 1u);
    }
    fill({});
    EXPECT_TRUE(ClsPubCode2013().List(9).empty()); // an empty table is an empty list
}

} // namespace
} // namespace doza

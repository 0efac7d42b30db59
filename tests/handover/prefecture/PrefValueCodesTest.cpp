/*
 * Checks the conversions between the prefecture workbook's codes and wordings and the short texts
 * used on the other side, in both directions. The four code tables hold a matching pair of
 * function pointers and their rows, so the same loops serve each table, while wordings go through
 * checkPrefWords as lists of input and expected result. Two ways of matching are kept apart: code
 * exports compare the whole text and give 0 when nothing fits, whereas wording imports look for a
 * contained word and hand unmatched text back unchanged. The last test sends listed short texts
 * out and in again.
 */
#include <QString>
#include <gtest/gtest.h>

#include "handover/prefecture/PrefValueCodes.h"

using namespace doza;

namespace {

// The tables keep their texts as plain char pointers, and this decodes them where they are
// compared. It relies on the compiler storing the literals as UTF-8.
QString prefU8(const char *text) {
    return QString::fromUtf8(text);
}

using CodeToText = QString (*)(double);
using TextToCode = int (*)(const QString &);

// The two functions must be inverses on the listed codes. The codes must also run from 1 without a
// gap, because a later test takes the row count plus one as the first code past the end.
struct PrefCodeTable {
    const char *name;
    CodeToText in;
    TextToCode out;
    std::vector<std::pair<int, const char *>> rows; // every listed code with the text the import gives
};

const std::vector<PrefCodeTable> &prefCodeTables() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid in the loops that use it.
    static const std::vector<PrefCodeTable> tables = {
        {"shape",
         cnvKeikyo,
         cnvKeikyoCode,
         {{1, "正方形"},
          {2, "ほぼ正方形"},
          {3, "長方形"},
          {4, "ほぼ長方形"},
          {5, "台形"},
          {6, "ほぼ台形"},
          {7, "不整形"},
          {8, "ほぼ整形"}}},
        {"frontage",
         convSetsumenKankei,
         convSetsumenKankeiCode,
         {{1, "角地"}, {2, "準角地"}, {3, "２方路"}, {4, "３方路"}, {5, "４方路"}, {6, "中間画地"}}},
        {"level", convKoteisa, convKoteisaCode, {{1, "等高"}, {2, "高"}, {3, "低"}, {4, "一部等高"}}},
        {"direction",
         cnvSetsumenHoui,
         cnvSetsumenHouiCode,
         {{1, "東"},
          {2, "南"},
          {3, "西"},
          {4, "北"},
          {5, "南東"},
          {6, "南西"},
          {7, "北西"},
          {8, "北東"},
          {9, "接面道路無"}}},
    };
    return tables;
}

TEST(PrefValueCodes, EveryListedCodeImportsAsItsTextAndExportsBack) {
    for (const PrefCodeTable &t : prefCodeTables()) {
        // The int code becomes a double in the call to the import function, which is exact for
        // numbers this small.
        for (const auto &[code, text] : t.rows) {
            EXPECT_EQ(t.in(code), prefU8(text)) << t.name << " " << code;
            EXPECT_EQ(t.out(t.in(code)), code) << t.name << " " << code;
            // Starts from the listed text instead of the importer's result, so the exporter is
            // still tried on the right text when an expectation above has failed.
            EXPECT_EQ(t.in(t.out(prefU8(text))), prefU8(text)) << t.name << " " << text;
        }
    }
}

TEST(PrefValueCodes, CodesOutsideATableImportAsTheEmptyText) {
    // The fractions show that a code is neither cut nor rounded to a neighbour: 1.5 must not
    // import as code 1, nor 0.999 as code 1.
    const double outside[] = {0, -1, 1.5, 0.999, 99};
    for (const PrefCodeTable &t : prefCodeTables()) {
        for (double code : outside)
            EXPECT_EQ(t.in(code), QString()) << t.name << " " << code;
        // The first code after the last row: 9 for the shape table with its 8 rows, 5 for the
        // level table with its 4. A row added to a converter but not to the table here fails on
        // this line. A null and an empty QString compare equal, so either passes.
        EXPECT_EQ(t.in(double(t.rows.size() + 1)), QString()) << t.name;
    }
}

TEST(PrefValueCodes, ExportComparesTheWholeTextAsStored) {
    struct Case {
        TextToCode out;
        const char *text;
        int code;
    } cases[] = {
        {cnvKeikyoCode, "", 0},
        {cnvKeikyoCode, "正方形 ", 0}, // a trailing blank is part of the text
        {cnvKeikyoCode, " 正方形", 0},
        {cnvKeikyoCode, "正方形　", 0}, // full-width blank as well
        {cnvKeikyoCode, "整形", 0},     // not listed, though ほぼ整形 is
        {convSetsumenKankeiCode, "２方路", 3},
        {convSetsumenKankeiCode, "2方路", 0}, // the listed digits are full-width
        {convSetsumenKankeiCode, "4方路", 0},
        {convSetsumenKankeiCode, "", 0},
        {convKoteisaCode, "等　高", 1}, // the register's spelling with a full-width space
        {convKoteisaCode, "等 高", 0},  // a half-width space is not accepted
        {convKoteisaCode, "ほぼ等高", 0},
        {convKoteisaCode, "高低差", 0},
        {convKoteisaCode, "", 0},
        {cnvSetsumenHouiCode, "南東 ", 0},
        {cnvSetsumenHouiCode, "東南", 0},
        {cnvSetsumenHouiCode, "", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.out(prefU8(c.text)), c.code) << c.text;
}

// Three steps in a chain: code to district name, name to short text, short text to code. The chain
// loses information at 高商, which stands for both 高度商業地区Ⅰ and 高度商業地区Ⅱ: code 12 becomes 高度商業地区Ⅱ,
// then 高商, and is written as 10. The other codes come back as they went in.
TEST(PrefValueCodes, DistrictCodesGoThroughTheShortTextsAndBack) {
    struct Case {
        int code;
        const char *name;      // 予備文字 after the import
        const char *shortText; // 用途区分 after the import
        int written;           // what 用途区分 exports as
    } cases[] = {
        {10, "高度商業地区Ⅰ", "高商", 10}, {11, "繁華街", "繁華", 11},       {12, "高度商業地区Ⅱ", "高商", 10},
        {13, "普通商業地区", "普商", 13},  {21, "大工場地区", "大工", 21},   {22, "中小工場地区", "中工", 22},
        {23, "家内工業地区", "家内", 23},  {31, "併用住宅地区", "併住", 31}, {32, "高級住宅地区", "高住", 32},
        {33, "普通住宅地区", "普住", 33},  {41, "集団地区", "集団", 41},     {42, "村落地区", "村落", 42},
        {51, "観光地区", "観光", 51},
    };
    for (const Case &c : cases) {
        const QString name = convYotoChiku(c.code);
        EXPECT_EQ(name, prefU8(c.name)) << c.code;
        EXPECT_EQ(convYotoKubun(name), prefU8(c.shortText)) << c.code;
        EXPECT_EQ(convYotoKubunCode(convYotoKubun(name)), c.written) << c.code;
    }
    // Numbers before, between and after the listed codes. The gaps matter because the codes are
    // grouped by tens: 14 follows the last 1x code and 20 precedes the first 2x code, and neither
    // may fall to a neighbour.
    for (int code : {0, -10, 1, 14, 20, 24, 30, 34, 40, 43, 50, 52, 100})
        EXPECT_EQ(convYotoChiku(code), QString()) << code;
    // 農住 and 他 are valid short texts that the wording import produces, yet they have no code and
    // so export as 0. The full names give 0 too, since this step accepts the short texts only.
    for (const char *text : {"農住", "他", "", "高商 ", "高度商業地区", "普通住宅地区"})
        EXPECT_EQ(convYotoKubunCode(prefU8(text)), 0) << text;
}

// Word tables: the import case and the export case of each rule, plus what no rule matches.
struct PrefWordCase {
    const char *input;
    const char *result;
};

// The last argument only labels a failure with the direction being checked, as the same word can
// stand in both lists.
void checkPrefWords(QString (*convert)(const QString &), std::initializer_list<PrefWordCase> cases, const char *what) {
    for (const PrefWordCase &c : cases)
        EXPECT_EQ(convert(prefU8(c.input)), prefU8(c.result)) << what << ": " << c.input;
}

// The two directions are not mirror images. 大工 is exported as 大工業地区 although the import case reads
// 大工場地区, 高商 loses its Ⅰ or Ⅱ, and 観光 is written with a blank on each side. The import therefore
// has to accept the exported spellings as well, which the round trip test below depends on.
TEST(PrefValueCodes, DistrictWordings) {
    checkPrefWords(convYotoKubun,
                   {{"普通住宅地区", "普住"},
                    {"併用住宅地区", "併住"},
                    {"繁華街地区", "繁華"},
                    {"高度商業地区Ⅰ", "高商"},
                    {"普通商業地区", "普商"},
                    {"高級住宅地区", "高住"},
                    {"集団地区", "集団"},
                    {"村落地区", "村落"},
                    {"大工場地区", "大工"},
                    {"中小工場地区", "中工"},
                    {"家内工業地区", "家内"},
                    {"農住地区", "農住"},
                    {" 観光地区 ", "観光"},
                    {"その他", "他"},
                    {"普通住宅地区　", "普住"}, // containment: trailing blanks do not matter
                    {"工業地区", "工業地区"},   // no rule: unchanged
                    {"", ""}},
                   "import");
    checkPrefWords(convYotoKubunName,
                   {{"普住", "普通住宅地区"},
                    {"併住", "併用住宅地区"},
                    {"繁華", "繁華街地区"},
                    {"高商", "高度商業地区"},
                    {"普商", "普通商業地区"},
                    {"高住", "高級住宅地区"},
                    {"集団", "集団地区"},
                    {"村落", "村落地区"},
                    {"大工", "大工業地区"},
                    {"中工", "中小工場地区"},
                    {"家内", "家内工業地区"},
                    {"農住", "農住地区"},
                    {"観光", " 観光地区 "},
                    {"他", "その他"},
                    {"普住 ", "普通住宅地区"},
                    {"工場", "工場"},
                    {"", ""}},
                   "export");
}

// Order matters because some names contain others: 近隣商業地域 contains 商業地域, and 準工業地域 contains 工業地域.
// If the shorter word were tried first, 近隣商業地域 would import as 商業 instead of 近商. The bracketed
// case shows that the word is found inside longer text.
TEST(PrefValueCodes, ZoningWordingsTestTheLongerWordsFirst) {
    checkPrefWords(convYotoChiiki,
                   {{"第一種低層住居専用地域", "１低専"},
                    {"第二種低層住居専用地域", "２低専"},
                    {"第一種中高層住居専用地域", "１中専"},
                    {"第二種中高層住居専用地域", "２中専"},
                    {"第一種住居地域", "１住居"},
                    {"第二種住居地域", "２住居"},
                    {"準住居地域", "準住居"},
                    {"田園住居地域", "田園住"},
                    {"近隣商業地域", "近商"},
                    {"商業地域", "商業"},
                    {"準工業地域", "準工"},
                    {"工業地域", "工業"},
                    {"工業専用地域", "工専"},
                    {"記載無し", "指定無"},
                    {"（近隣商業地域）", "近商"},
                    {"第1種低層住居専用地域", "第1種低層住居専用地域"}, // the prefecture writes 第一種
                    {"市街化調整区域", "市街化調整区域"},
                    {"", ""}},
                   "import");
    checkPrefWords(convYotoChiikiName,
                   {{"１低専", "第一種低層住居専用地域"},
                    {"２低専", "第二種低層住居専用地域"},
                    {"１中専", "第一種中高層住居専用地域"},
                    {"２中専", "第二種中高層住居専用地域"},
                    {"１住居", "第一種住居地域"},
                    {"２住居", "第二種住居地域"},
                    {"準住居", "準住居地域"},
                    {"田園住", "田園住居地域"},
                    {"近商", "近隣商業地域"},
                    {"商業", "商業地域"},
                    {"準工", "準工業地域"},
                    {"工業", "工業地域"},
                    {"工専", "工業専用地域"},
                    {"指定無", "記載無し"},
                    {"1低専", "1低専"}, // the short texts have full-width digits
                    {"調整", "調整"},
                    {"", ""}},
                   "export");
}

// 未舗装 contains 舗装 and has to be recognised first, or an unpaved road would import as 有. A surface
// named together with 舗装 is reduced to 有, while アスファルト alone is kept. その他 shortens to 他 on import,
// but 他 is exported as it stands.
TEST(PrefValueCodes, PavingWordings) {
    checkPrefWords(convHoso,
                   {{"未舗装", "未舗装"},
                    {"舗装", "有"},
                    {"アスファルト舗装", "有"},
                    {"コンクリート舗装", "有"},
                    {"無", "無"},
                    {"アスファルト", "アスファルト"},
                    {"コンクリート", "コンクリート"},
                    {"その他", "他"},
                    {"砂利", "砂利"},
                    {"", ""}},
                   "import");
    checkPrefWords(convHosoName,
                   {{"有", "舗装"},
                    {"無", "無"},
                    {"アスファルト", "アスファルト"},
                    {"コンクリート", "コンクリート"},
                    {"未舗装", "未舗装"},
                    {"他", "他"},
                    {"砂利", "砂利"},
                    {"", ""}},
                   "export");
}

// The words nest, so the longest has to win: 一部等高 contains 等高, which in turn contains 高. Tried in
// the reverse order, all three would become 高低差. The import merges 高 and 低 into 高低差, so the export
// cannot tell which it was and writes 高低差.
TEST(PrefValueCodes, LevelWordings) {
    checkPrefWords(convKoteisaKubun,
                   {{"一部等高", "ほぼ等高"},
                    {"等高", "等　高"},
                    {"高", "高低差"},
                    {"低", "高低差"},
                    {"高低差", "高低差"},
                    {"やや低い", "高低差"},
                    {"平坦", "平坦"},
                    {"", ""}},
                   "import");
    checkPrefWords(convKoteisaKubunName,
                   {{"ほぼ等高", "一部等高"},
                    {"等　高", "等高"},
                    {"等 高", "等 高"}, // half-width space: no rule
                    {"高低差", "高低差"},
                    {"等高", "等高"},
                    {"", ""}},
                   "export");
}

// Export comes first and import second, because only that direction is lossless. Starting from the
// workbook, 高度商業地区Ⅰ would become 高商 and return as 高度商業地区. A short text added to a converter needs
// adding here too, or its two rules can drift apart unnoticed.
TEST(PrefValueCodes, EveryShortTextSurvivesTheWorkbookRoundTrip) {
    struct Pair {
        QString (*out)(const QString &);
        QString (*in)(const QString &);
        std::vector<const char *> texts;
    } pairs[] = {
        {convYotoKubunName,
         convYotoKubun,
         {"普住", "併住", "繁華", "高商", "普商", "高住", "集団", "村落", "大工", "中工", "家内", "農住", "観光",
          "他"}},
        {convYotoChiikiName,
         convYotoChiiki,
         {"１低専", "２低専", "１中専", "２中専", "１住居", "２住居", "準住居", "田園住", "近商", "商業", "準工",
          "工業", "工専", "指定無"}},
        {convHosoName, convHoso, {"有", "無", "アスファルト", "コンクリート", "未舗装", "他"}},
        {convKoteisaKubunName, convKoteisaKubun, {"ほぼ等高", "等　高", "高低差"}},
    };
    for (const Pair &p : pairs)
        for (const char *text : p.texts)
            EXPECT_EQ(p.in(p.out(prefU8(text))), prefU8(text)) << text;
}

} // namespace

/*
 * Converts the hand-over's codes and wordings through constant tables, and looks up row numbers
 * and appraisers in master databases. CodeText tables are matched whole, by number in textOfCode
 * or by text in codeOfText, while WordRule tables are searched for inside the input by
 * applyWordRules. The exported conversions only pair a table with one of these helpers, so an edit
 * to a table or to its order changes what they return. The lookups hand withMaster a lambda
 * holding their query; it opens the file, runs the lambda and turns a refused opening into a
 * thrown DbError. Nothing is kept between calls.
 */
#include "handover/prefecture/PrefValueCodes.h"

#include <QStringView>
#include <cmath>
#include <iterator>
#include <utility>

#include "common/DbOpener.h"
#include "platform/db/DbError.h"
#include "platform/text/VbVariant.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"

namespace doza {

namespace {

// A code may have several texts: the code lookup gives the first row, and the text lookup accepts
// every one of them.
struct CodeText {
    int code;
    QStringView text;
};

// The result replaces the whole input, not just the word found. Row order matters wherever one
// word lies inside another.
struct WordRule {
    QStringView word;   // contained in the input
    QStringView result; // what the input becomes
};

constexpr CodeText kShapes[] = {
    {1, u"正方形"}, {2, u"ほぼ正方形"}, {3, u"長方形"}, {4, u"ほぼ長方形"},
    {5, u"台形"},   {6, u"ほぼ台形"},   {7, u"不整形"}, {8, u"ほぼ整形"},
};

constexpr CodeText kFrontages[] = {
    {1, u"角地"}, {2, u"準角地"}, {3, u"２方路"}, {4, u"３方路"}, {5, u"４方路"}, {6, u"中間画地"},
};

// The first text of a code is what the import gives; "等　高" is only accepted on output.
constexpr CodeText kLevels[] = {
    {1, u"等高"}, {1, u"等　高"}, {2, u"高"}, {3, u"低"}, {4, u"一部等高"},
};

constexpr CodeText kDirections[] = {
    {1, u"東"},   {2, u"南"},   {3, u"西"},   {4, u"北"},         {5, u"南東"},
    {6, u"南西"}, {7, u"北西"}, {8, u"北東"}, {9, u"接面道路無"},
};

// Read by code alone. The way back goes through kDistrictShorts, which knows the short texts and
// not these names.
constexpr CodeText kDistrictNames[] = {
    {10, u"高度商業地区Ⅰ"}, {11, u"繁華街"},       {12, u"高度商業地区Ⅱ"}, {13, u"普通商業地区"}, {21, u"大工場地区"},
    {22, u"中小工場地区"},  {23, u"家内工業地区"}, {31, u"併用住宅地区"},  {32, u"高級住宅地区"}, {33, u"普通住宅地区"},
    {41, u"集団地区"},      {42, u"村落地区"},     {51, u"観光地区"},
};

// Code 12 has no short text of its own: 高商 is written as 10.
constexpr CodeText kDistrictShorts[] = {
    {10, u"高商"}, {11, u"繁華"}, {13, u"普商"}, {21, u"大工"}, {22, u"中工"}, {23, u"家内"},
    {31, u"併住"}, {32, u"高住"}, {33, u"普住"}, {41, u"集団"}, {42, u"村落"}, {51, u"観光"},
};

// 他 stands last, so a wording that names a listed district and also holds 他 still gets the
// district.
constexpr WordRule kDistrictIn[] = {
    {u"普通住宅", u"普住"}, {u"併用住宅", u"併住"}, {u"繁華", u"繁華"}, {u"高度商業", u"高商"}, {u"普通商業", u"普商"},
    {u"高級住宅", u"高住"}, {u"集団", u"集団"},     {u"村落", u"村落"}, {u"大工", u"大工"},     {u"中小", u"中工"},
    {u"家内", u"家内"},     {u"農住", u"農住"},     {u"観光", u"観光"}, {u"他", u"他"},
};

// None of these short texts contains another, so for them the order of the rows has no effect.
constexpr WordRule kDistrictOut[] = {
    {u"普住", u"普通住宅地区"}, {u"併住", u"併用住宅地区"}, {u"繁華", u"繁華街地区"},   {u"高商", u"高度商業地区"},
    {u"普商", u"普通商業地区"}, {u"高住", u"高級住宅地区"}, {u"集団", u"集団地区"},     {u"村落", u"村落地区"},
    {u"大工", u"大工業地区"},   {u"中工", u"中小工場地区"}, {u"家内", u"家内工業地区"}, {u"農住", u"農住地区"},
    {u"観光", u" 観光地区 "},   {u"他", u"その他"},
};

// 近隣商業 before 商業 and 準工業 before 工業: the shorter words occur inside the longer ones.
constexpr WordRule kZoningIn[] = {
    {u"第一種低層住居専用地域", u"１低専"},
    {u"第二種低層住居専用地域", u"２低専"},
    {u"第一種中高層住居専用地域", u"１中専"},
    {u"第二種中高層住居専用地域", u"２中専"},
    {u"第一種住居地域", u"１住居"},
    {u"第二種住居地域", u"２住居"},
    {u"準住居地域", u"準住居"},
    {u"田園住居地域", u"田園住"},
    {u"近隣商業地域", u"近商"},
    {u"商業地域", u"商業"},
    {u"準工業地域", u"準工"},
    {u"工業地域", u"工業"},
    {u"工業専用地域", u"工専"},
    {u"記載無し", u"指定無"},
};

// Meant for the short texts only: they do not overlap, but a long wording can hold one. 近隣商業地域
// contains 商業 and would come out as 商業地域.
constexpr WordRule kZoningOut[] = {
    {u"１低専", u"第一種低層住居専用地域"},
    {u"２低専", u"第二種低層住居専用地域"},
    {u"１中専", u"第一種中高層住居専用地域"},
    {u"２中専", u"第二種中高層住居専用地域"},
    {u"１住居", u"第一種住居地域"},
    {u"２住居", u"第二種住居地域"},
    {u"準住居", u"準住居地域"},
    {u"田園住", u"田園住居地域"},
    {u"近商", u"近隣商業地域"},
    {u"商業", u"商業地域"},
    {u"準工", u"準工業地域"},
    {u"工業", u"工業地域"},
    {u"工専", u"工業専用地域"},
    {u"指定無", u"記載無し"},
};

// 未舗装 must precede 舗装, which it contains, or unpaved roads would become 有. アスファルト舗装 also stops at
// 舗装 and gives 有, so the アスファルト and コンクリート rules are reached only by wordings without 舗装.
constexpr WordRule kPavingIn[] = {
    {u"未舗装", u"未舗装"},
    {u"舗装", u"有"},
    {u"無", u"無"},
    {u"アスファルト", u"アスファルト"},
    {u"コンクリート", u"コンクリート"},
    {u"他", u"他"},
};

// Import and export are not exact inverses: アスファルト舗装 is imported as 有 and goes out as 舗装.
constexpr WordRule kPavingOut[] = {
    {u"有", u"舗装"},       {u"無", u"無"}, {u"アスファルト", u"アスファルト"}, {u"コンクリート", u"コンクリート"},
    {u"未舗装", u"未舗装"}, {u"他", u"他"},
};

// Longest word first: 一部等高 contains 等高, and both contain 高. With 高 on top, level ground would be
// classed as 高低差.
constexpr WordRule kLevelWordIn[] = {
    {u"一部等高", u"ほぼ等高"},
    {u"等高", u"等　高"},
    {u"高", u"高低差"},
    {u"低", u"高低差"},
};

// 高低差 has no rule and goes out unchanged, because the import folds 高 and 低 into it and the
// direction can no longer be told.
constexpr WordRule kLevelWordOut[] = {
    {u"ほぼ等高", u"一部等高"},
    {u"等　高", u"等高"},
};

// Item kinds 1 to 17 of the workbook import and the choice master each reads.
constexpr int kKindMasters[] = {2, 4, 5, 6, 8, 11, 12, 17, 18, 19, 26, 27, 30, 31, 33, 35, 37};

// The hand-over is that of one prefecture, whatever the general settings hold.
constexpr int kHandoverPrefecture = 34;

// The int code is compared with the double as it stands, without rounding: with kShapes, 3 gives
// 長方形 while 2.5 matches no row and gives the empty text.
template <std::size_t N> QString textOfCode(const CodeText (&table)[N], double code) {
    for (const CodeText &row : table)
        if (row.code == code)
            return row.text.toString();
    return QString();
}

// 0 can stand for "not found" because the codes in these tables start at 1. A new row must not use
// 0.
template <std::size_t N> int codeOfText(const CodeText (&table)[N], const QString &text) {
    for (const CodeText &row : table)
        if (row.text == text)
            return row.code;
    return 0;
}

template <std::size_t N> QString applyWordRules(const WordRule (&rules)[N], const QString &input) {
    for (const WordRule &rule : rules)
        if (input.contains(rule.word))
            return rule.result.toString();
    return input;
}

// VB's assignment of a double to a whole-number variable rounds half to even.
long wholeNumber(const QVariant &value) {
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4; std::round would turn 2.5
    // into 3.
    return static_cast<long>(std::nearbyint(Nz_Num(value)));
}

// Opens a master through DB_Open for `use`. DB_Open has already told the user of a refusal; the caller's run
// ends on the error it refused with.
template <class Use> void withMaster(const QString &path, Use &&use) {
    if (WithOpenDatabase(path, std::forward<Use>(use), MissingDatabase::Report))
        return;
    // Asked for straight after the failed opening. If it carries no number, CannotOpen with the
    // path is thrown instead, so the caller's run ends in either case.
    const DbError refusal = DB_LastRefusal();
    throw refusal.number != 0 ? refusal : DbError::make(dberr::CannotOpen, path);
}

} // namespace

QString cnvKeikyo(double code) {
    return textOfCode(kShapes, code);
}

QString convSetsumenKankei(double code) {
    return textOfCode(kFrontages, code);
}

QString convKoteisa(double code) {
    return textOfCode(kLevels, code);
}

QString cnvSetsumenHoui(double code) {
    return textOfCode(kDirections, code);
}

QString convYotoChiku(int code) {
    return textOfCode(kDistrictNames, code);
}

QString convYotoKubun(const QString &wording) {
    return applyWordRules(kDistrictIn, wording);
}

QString convYotoChiiki(const QString &wording) {
    return applyWordRules(kZoningIn, wording);
}

QString convHoso(const QString &wording) {
    return applyWordRules(kPavingIn, wording);
}

QString convKoteisaKubun(const QString &wording) {
    return applyWordRules(kLevelWordIn, wording);
}

int cnvKeikyoCode(const QString &text) {
    return codeOfText(kShapes, text);
}

int convSetsumenKankeiCode(const QString &text) {
    return codeOfText(kFrontages, text);
}

int convKoteisaCode(const QString &text) {
    return codeOfText(kLevels, text);
}

int cnvSetsumenHouiCode(const QString &text) {
    return codeOfText(kDirections, text);
}

int convYotoKubunCode(const QString &text) {
    return codeOfText(kDistrictShorts, text);
}

QString convYotoKubunName(const QString &text) {
    return applyWordRules(kDistrictOut, text);
}

QString convYotoChiikiName(const QString &text) {
    return applyWordRules(kZoningOut, text);
}

QString convHosoName(const QString &text) {
    return applyWordRules(kPavingOut, text);
}

QString convKoteisaKubunName(const QString &text) {
    return applyWordRules(kLevelWordOut, text);
}

// Kinds count from 1 and the array from 0: kind 3 reads entry 2, master 5. The range check comes
// first, so kinds 0 and 18 give 0 and never index the array.
int PrefItemKindMaster(int kind) {
    return kind >= 1 && kind <= int(std::size(kKindMasters)) ? kKindMasters[kind - 1] : 0;
}

long GetLotMasterNo(const QString &text, int kind) {
    const int master = PrefItemKindMaster(kind);
    // Nothing is opened for an empty text or an unknown kind. The 0 returned here looks the same
    // to the caller as a text that was not found.
    if (text.isEmpty() || master == 0)
        return 0;
    const QString path = LotMasterPath(master);
    // Tested before opening so that a missing master quietly gives 0; withMaster would report it
    // and throw.
    if (!FileExists(path))
        return 0;
    long row = 0;
    withMaster(path, [&](Database &db) {
        // Bound, never spliced: the text comes from the prefecture's workbook.
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 行番号 FROM 主テーブル WHERE 項目 = ? ORDER BY 行番号"),
                                        RecordsetType::Snapshot, {text});
        // Each row overwrites the one before, and the rows come in ascending 行番号, so the highest
        // wins: matches at 3 and 9 give 9.
        for (; !rs.IsEOF(); rs.MoveNext())
            row = wholeNumber(rs.Value(0));
        rs.Close();
    });
    return row;
}

QString PrefAppraiserMasterPath() {
    return LotCodePath(LotCodeAppraiser, kHandoverPrefecture);
}

// An empty name is not turned away here as an empty text is in GetLotMasterNo; it is queried like
// another.
bool GetAppraiserByName(const QString &name, long &number, long &subCommittee) {
    const QString path = PrefAppraiserMasterPath();
    if (!FileExists(path))
        return false;
    bool found = false;
    withMaster(path, [&](Database &db) {
        Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT コード, 項目５ FROM 主テーブル WHERE 項目１ = ? ORDER BY 行番号"),
                             RecordsetType::Snapshot, {name});
        // The caller's variables are written only inside the loop, which is why they survive a
        // search without a match. With several matches both values come from the last row, so they
        // belong together.
        for (; !rs.IsEOF(); rs.MoveNext()) {
            number = wholeNumber(rs.Value(0));
            subCommittee = wholeNumber(rs.Value(1));
            found = true;
        }
        rs.Close();
    });
    return found;
}

bool GetAppraiserName(double number, QString &name) {
    bool found = false;
    withMaster(PrefAppraiserMasterPath(), [&](Database &db) {
        Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT 項目１ FROM 主テーブル WHERE コード = ? ORDER BY 行番号"),
                             RecordsetType::Snapshot, {number});
        // Takes the first match in 行番号 order, whereas GetAppraiserByName takes the last. If a code
        // or name occurs twice, the two lookups may settle on different rows.
        if (!rs.IsEOF()) {
            name = Nz_Str(rs.Value(0));
            found = true;
        }
        rs.Close();
    });
    return found;
}

} // namespace doza

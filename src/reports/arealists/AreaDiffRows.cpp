/*
 * Turns the stored area-factor grid of a lot into lines and columns of the breakdown forms.
 * LoadFactorItemRows and LoadFactorNoPrintFlags fill the shared factor-item arrays first;
 * AreaDiffItemLines then derives from the marks where each row stands, and both the names column
 * and the matrix use that result, which keeps them level. AreaDiffMatrix_Print takes a block's
 * file, sites and columns from blockOf and writes contents, differences, group totals and, on page
 * 2, the overall totals.
 */
#include "reports/arealists/AreaDiffRows.h"

#include "factors/FactorLookups.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/PrintTexts.h"
#include "reports/output/ReportFields.h"
#include "reports/pages/AreaDiffMatrix.h"
#include "reports/pages/CaseComparison.h"
#include "reports/pages/PageFrame.h"

#include <vector>

namespace doza {

namespace {

constexpr int kGridNo = 2;
constexpr int kTotalRow = 2;
constexpr int kFirstRow = 3, kLastRow = 83;

// A condition group: its head row (the group total), where its items start and where the total stands.
struct GroupLines {
    int head;
    AreaDiffLine first;
    AreaDiffLine total;
};
constexpr GroupLines kGroups[] = {
    {3, {1, 0}, {1, 15}},   // 街路条件
    {19, {1, 16}, {1, 32}}, // 交通条件
    {36, {1, 33}, {2, 10}}, // 環境条件, continued on page 2
    {55, {2, 11}, {2, 28}}, // 行政条件
    {73, {2, 29}, {2, 39}}, // その他条件
};

// Doubles as the test for a head row: null means the row is an item or lies outside the groups.
const GroupLines *groupOfHead(int row) {
    for (const GroupLines &g : kGroups)
        if (g.head == row)
            return &g;
    return nullptr;
}

// A compared site of a block: its first grid column, the 主テーブル field that is not 0 when the site is there
// (none: always there) and the fields of its label.
struct Site {
    // The contents stand in this column of the grid and the differences in the columns right after
    // it.
    int column;
    const char16_t *presence;
    const char16_t *name;    // 管理 of a case, 番号 of a point
    const char16_t *number;  // 番号 of a case, 番号1 of a point
    const char16_t *number2; // 番号2 of a point; none for a case
};

struct Block {
    const char16_t *file;
    std::vector<Site> sites;
    // The number in the form's field names (内容2, 格差2), not a grid column; each further site of the
    // block takes the next one.
    int firstColumn;
    std::vector<const char16_t *> headers; // 番号2, 番号3, ...
};

// n must be 1 to 5 and is not checked. The column is 4 * n because a compared site takes four grid
// columns: case 1 has its contents in 4 and its differences from 5 to 7, case 5 in 20 and from 21
// to 23, and the income case follows at 24.
Site caseSite(int n) {
    static const char16_t *const presence[] = {u"取引価格1", u"取引価格2", u"取引価格3", u"取引価格4", u"取引価格5"};
    static const char16_t *const kanri[] = {u"管理1", u"管理2", u"管理3", u"管理4", u"管理5"};
    static const char16_t *const bango[] = {u"番号1", u"番号2", u"番号3", u"番号4", u"番号5"};
    return {4 * n, presence[n - 1], kanri[n - 1], bango[n - 1], nullptr};
}

Block blockOf(int block, int variant) {
    switch (block) {
    case kBlockLot:
        return {u"SI_05.MDB", {{3, nullptr, nullptr, nullptr, nullptr}}, 1, {}};
    case kBlockCases:
        return {u"SI_05.MDB",
                {caseSite(1), caseSite(2), caseSite(3)},
                2,
                {u"取引事例　ａ", u"取引事例　ｂ", u"取引事例　ｃ", u""}};
    // Carries the headers of form columns 2 to 5, thus also those over the development and point
    // blocks, whose own header lists are empty.
    case kBlockIncome:
        return {u"SI_06.MDB",
                {{24, u"間純収益", u"間管理", u"間番号", nullptr}},
                2,
                {u"収益（間接）", u"造 成 事 例 ", u"標　 準　 地", u"基　 準　 地"}};
    case kBlockDevelopment:
        return {u"SI_07.MDB", {{28, u"素地取得原価", u"管理", u"番号", nullptr}}, 3, {}};
    // In the plain variant the three cases fill form columns 2 to 4, so the points start at 5;
    // otherwise they follow the development case in column 3 and start at 4.
    case kBlockPoints:
        return {
            u"SI_08.MDB",
            {{32, u"公価格1", u"公番号", u"公番号1", u"公番号2"}, {36, u"基価格1", u"基番号", u"基番号1", u"基番号2"}},
            variant == kVariantPlain ? 5 : 4,
            {}};
    case kBlockAllCases:
        return {u"SI_05.MDB",
                {caseSite(1), caseSite(2), caseSite(3), caseSite(4), caseSite(5)},
                2,
                {u"取引事例　ａ", u"取引事例　ｂ", u"取引事例　ｃ", u"取引事例　予備1", u"取引事例　予備2"}};
    // The null file tells AreaDiffMatrix_Print to return before it writes anything.
    default:
        return {nullptr, {}, 0, {}};
    }
}

QString S(const char16_t *text) {
    return QString::fromUtf16(text);
}

// For a case, name "A" and number 3 give "A-3", and number 0 gives the name alone. A point keeps
// its hyphen in any event, and the "#" format leaves a zero blank, so "A" with 5 and 0 gives "A
// 5-".
QString labelOf(const Recordset &main, const Site &site) {
    const QString name = Nz_Str(main.Value(S(site.name)));
    const double number = Nz_Num(main.Value(S(site.number)));
    if (!site.number2)
        return number != 0 ? name + QStringLiteral("-") + CStr(number) : name;
    return name + QStringLiteral(" ") + VbFormat(number, QStringLiteral("#")) + QStringLiteral("-") +
           VbFormat(Nz_Num(main.Value(S(site.number2))), QStringLiteral("#"));
}

// The stored text of the site's content cell, shown as the row asks.
QString contentOf(Recordset &texts, const LotKey &lot, int column, int row) {
    // The key parts must follow the fields of index IDX1, which AreaDiffMatrix_Print sets on the
    // recordset before it calls here.
    texts.Seek(QStringLiteral("="), lot.Values() << double(kGridNo) << double(column) << double(row));
    if (texts.NoMatch())
        return QString();
    const QVariant value = texts.Value(QStringLiteral("値"));
    // Row 4 and rows 58 to 60 are stored as bare numbers and get their unit here; a zero prints as
    // an empty cell, not as "0ｍ" or "0％".
    if (row == 4) {
        const double metres = Nz_Num(value);
        return metres != 0 ? CStr(metres) + QStringLiteral("ｍ") : QString();
    }
    if (row >= 20 && row <= 25)
        return DistanceText2(Nz_Num(value));
    if (row >= 58 && row <= 60) {
        const double ratio = Nz_Num(value);
        return ratio != 0 ? CStr(ratio) + QStringLiteral("％") : QString();
    }
    return Nz_Str(value);
}

// An item without a difference stays blank. The group totals do not go through here and show
// "0.0".
QString differenceText(double value) {
    return value != 0 ? VbFormat(value, QStringLiteral("0.0")) : QString();
}

void setList(ReportPage *page, int mode, const QString &field, int line, const QString &text) {
    Out_SetListText(page, SheetRef{}, mode, field, 0, line, text);
}

void set(ReportPage *page, int mode, const QString &field, const QString &text) {
    Out_SetText(page, SheetRef{}, mode, field, text);
}

// The difference fields of a compared site in the variant: 格差 (列 H + 1), 比準格差 (H + 2), 親子格差 (H + 3).
std::vector<std::pair<QString, int>> differenceFields(int variant, int n) {
    // The offsets count from the site's contents column. Case b has its contents in grid column 8
    // and prints in form column 3, so 格差3 comes from 9, 比準格差3 from 10 and 親子格差3 from 11.
    std::vector<std::pair<QString, int>> out{{QStringLiteral("格差%1").arg(n), 1}};
    if (variant != kVariantPlain)
        out.push_back({QStringLiteral("比準格差%1").arg(n), 2});
    if (variant == kVariantParentChild)
        out.push_back({QStringLiteral("親子格差%1").arg(n), 3});
    return out;
}

} // namespace

std::array<AreaDiffLine, 84> AreaDiffItemLines() {
    const ReportFactorItems &items = reportFactorItems();
    std::array<AreaDiffLine, 84> lines{};
    AreaDiffLine at;
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        if (const GroupLines *g = groupOfHead(row)) {
            at = g->first;
            continue;
        }
        if (items.gaFactorItemFlag[size_t(row)] != 0)
            continue;
        lines[size_t(row)] = at;
        if (++at.line >= kAreaDiffLines) {
            at.page += 1;
            at.line = 0;
        }
    }
    return lines;
}

AreaDiffLine AreaDiffTotalLine(int headRow) {
    const GroupLines *g = groupOfHead(headRow);
    return g ? g->total : AreaDiffLine{};
}

void LoadFactorItemRows(const QString &useDistrict, const QString &styleName) {
    H24_LoadFactorItems(useDistrict, styleName);
    // The set may spell the commercial-district item either way; the pages print the style's name.
    for (QString &name : reportFactorItems().gaszFactorItemNames)
        name = ChiikiShubetsuOfStyle(name);
}

void LoadFactorNoPrintFlags(const LotKey &lot) {
    H24_LoadFactorItemFlags(lot);
}

void PrintFactorItemNames(ReportPage *page, int mode, int pageNo) {
    const ReportFactorItems &items = reportFactorItems();
    const std::array<AreaDiffLine, 84> lines = AreaDiffItemLines();
    // Heads and marked rows have page 0, which matches neither page, so they print no name.
    for (int row = kFirstRow; row <= kLastRow; ++row)
        if (lines[size_t(row)].page == pageNo)
            setList(page, mode, QStringLiteral("項目"), lines[size_t(row)].line,
                    items.gaszFactorItemNames[size_t(row)]);
    CoPrintListBuffer(page);
}

void AreaDiffMatrix_Print(ReportPage *page, int mode, const LotKey &lot, int block, int pageNo, int variant) {
    const Block b = blockOf(block, variant);
    if (!b.file)
        return;
    const bool labelled = variant != kVariantPlain;
    // Set before the file is opened, so the headers show even when the file or the lot's record is
    // missing.
    if (labelled)
        for (size_t i = 0; i < b.headers.size(); ++i)
            set(page, mode, QStringLiteral("番号%1").arg(i + 2), S(b.headers[i]));

    Database db = ReportDb(S(b.file));
    if (!db.IsOpen())
        return;
    Recordset main = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    if (!SeekLot(main, lot)) {
        main.Close();
        return;
    }
    Recordset numbers = db.OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
    numbers.SetIndex(QStringLiteral("IDX1"));
    Recordset texts = db.OpenRecordset(QStringLiteral("サブテーブル２"), RecordsetType::Table);
    texts.SetIndex(QStringLiteral("IDX1"));
    const std::array<AreaDiffLine, 84> lines = AreaDiffItemLines();

    int n = b.firstColumn;
    for (const Site &site : b.sites) {
        // The column number moves on before the presence test, so without case b, case c still
        // prints in column 4.
        const int column = n++;
        const bool compared = site.presence != nullptr;
        if (compared && Nz_Num(main.Value(S(site.presence))) == 0)
            continue; // an absent site keeps its column empty
        if (compared && labelled)
            set(page, mode, QStringLiteral("管理番号%1").arg(column), labelOf(main, site));
        // Empty for the lot itself, so the loops over diffs below write nothing for it and its
        // column gets contents alone.
        const auto diffs = compared ? differenceFields(variant, column) : std::vector<std::pair<QString, int>>{};

        for (int row = kFirstRow; row <= kLastRow; ++row) {
            const AreaDiffLine at = lines[size_t(row)];
            if (at.page != pageNo)
                continue;
            setList(page, mode, QStringLiteral("内容%1").arg(column), at.line, contentOf(texts, lot, site.column, row));
            for (const auto &[field, offset] : diffs)
                setList(page, mode, field, at.line,
                        differenceText(AreaGridValue(numbers, lot, site.column + offset, row)));
        }
        // A group's totals are read from its head row in the grid and are printed even when every
        // item of the group is marked.
        for (const GroupLines &g : kGroups) {
            if (g.total.page != pageNo)
                continue;
            for (const auto &[field, offset] : diffs)
                setList(page, mode, field, g.total.line,
                        VbFormat(AreaGridValue(numbers, lot, site.column + offset, g.head), QStringLiteral("0.0")));
        }
        CoPrintListBuffer(page);

        if (pageNo == 2 && compared) {
            const QString totals[] = {QStringLiteral("地域格差%1"), QStringLiteral("地域比準格差%1")};
            // The first total reads the column after the contents, the second the one after that;
            // the plain variant stops at the first. A zero prints as a slash, unlike the blank of
            // an item or the "0.0" of a group.
            for (int k = 0; k < (labelled ? 2 : 1); ++k) {
                const double value = AreaGridValue(numbers, lot, site.column + 1 + k, kTotalRow);
                set(page, mode, totals[k].arg(column),
                    value != 0 ? VbFormat(value, QStringLiteral("0.0")) : QStringLiteral("／"));
            }
        }
    }
    texts.Close();
    numbers.Close();
    main.Close();
}

void CoPrintListBuffer(ReportPage *) {}

} // namespace doza

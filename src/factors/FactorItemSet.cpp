/*
 * Describes the four kinds of factor-item set as constant tables and runs one common code path
 * over them, so the kinds differ by data and not by branches. The readers turn database rows into
 * plain stored rows, with row 0 supplying the count that limits the others. The working record
 * sizes its grid from the kind's description, puts in the fixed texts, and clears around them. One
 * record per kind is created on first use and kept for the rest of the run.
 */
#include "factors/FactorItemSet.h"

#include <array>
#include <memory>

#include "factors/FactorLookups.h"
#include "common/RecordHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// The order here is the order of the values in a stored row, while the number is the grid column;
// the two need not agree, as the kinds below with column 1 in third place show.
constexpr YouinColumn kColumns12[] = {{2, "要因項目"}, {3, "標宅項目"}, {4, "比準方法"}};
constexpr YouinColumn kColumns3[] = {{2, "比準項目"}, {3, "比準方法"}, {1, "項目名"}};
constexpr YouinColumn kColumns4[] = {{2, "比準項目"}, {3, "比準方法"}, {1, "項目名"},   {4, "標宅項目"},
                                     {5, "取引項目"}, {6, "間接項目"}, {7, "造成項目"}, {8, "公基項目"}};

constexpr const char *kCountEmpty12[] = {"標宅項目", "比準方法"};
constexpr const char *kCountEmpty34[] = {"比準方法"};

constexpr YouinFixedText kLabels1[] = {
    {1, 1, "街路条件"}, {1, 8, "交通条件"}, {1, 16, "環境条件"}, {1, 27, "行政条件"}};
constexpr YouinFixedText kFixed1[] = {
    {5, 1, "道路の幅員"}, {5, 2, "道路の舗装状態"}, {5, 16, "水道"}, {5, 17, "下水道"}, {5, 18, "ガス"}};
// These rows get the same text in columns 2 and 3 on a clear; row 4, for example, shows 道路の系統・連続性
// in both.
constexpr YouinDefault kDefaults1[] = {{1, "道路幅員"},           {2, "舗装の有無"},  {3, "道路の種別"},
                                       {4, "道路の系統・連続性"}, {16, "上水道"},     {17, "下水道"},
                                       {18, "都市ガス"},          {30, "指定容積率"}, {31, "基準容積率"}};

constexpr YouinFixedText kLabels2[] = {{1, 1, "画地条件"}};
constexpr YouinDefault kDefaults2[] = {{1, "規模"}, {2, "間口"}, {3, "奥行"}, {4, "形状"}, {5, "接面関係"}};

// Row 42 is fixed as well; its text is the commercial-district item of the style, put by the clear.
constexpr YouinFixedText kLabels34[] = {
    {1, 3, "【街路条件】"},
    {1, 4, "道路幅員"},
    {1, 5, "舗装の有無"},
    {1, 6, "道路の種別"},
    {1, 7, "道路の系統・連続性"},
    {1, 8, "街路その他"},
    {1, 19, "【交通接近条件】"},
    {1, 20, "最寄り駅への距離"},
    {1, 21, "最寄りバス停への距離"},
    {1, 22, "圏域の中心（住）"},
    {1, 23, "商業中心への接近性（商）"},
    {1, 24, "幹線道路への距離（工）"},
    {1, 25, "交通その他"},
    {1, 36, "【環境条件】"},
    {1, 37, "上水道"},
    {1, 38, "下水道"},
    {1, 39, "都市ガス"},
    {1, 40, "公害嫌悪施設の影響（住）"},
    {1, 41, "自然的状態（住）"},
    {1, 42, nullptr},
    {1, 43, "土地区画整理事業等"},
    {1, 44, "環境その他"},
    {1, 55, "【行政的条件】"},
    {1, 56, "区域"},
    {1, 57, "用途地域"},
    {1, 59, "指定容積率"},
    {1, 60, "基準容積率"},
    {1, 61, "防火規制"},
    {1, 62, "行政その他"},
    {1, 73, "【その他条件】"},
};
// Entries in column 1 protect a cell of a stored column. Column 4 is not stored for this kind, so
// its texts are display only, as are those of column 9 in the next table.
constexpr YouinFixedText kFixed3[] = {
    {1, 58, "指定建ぺい率"},
    {4, 4, "道路の幅員"},
    {4, 5, "道路の舗装状態"},
    {4, 20, "最寄り駅への接近性"},
    {4, 21, "最寄りバス停への接近性"},
    {4, 37, "水道"},
    {4, 38, "下水道"},
    {4, 39, "ガス"},
    {4, 40, "危険・険悪施設への接近性"},
    {4, 57, "用途地域等"},
};
constexpr YouinFixedText kFixed4[] = {
    {1, 58, "指定建蔽率"},
    {9, 4, "道路の幅員"},
    {9, 5, "道路の舗装状態"},
    {9, 20, "最寄り駅への接近性"},
    {9, 21, "最寄りバス停への接近性"},
    {9, 37, "水道"},
    {9, 38, "下水道"},
    {9, 39, "ガス"},
    {9, 40, "危険・険悪施設への接近性"},
    {9, 57, "用途地域等"},
    {9, 58, "建蔽率"},
    {9, 60, "容積率"},
};

// YouinKindOf indexes this table by kind minus 1, so the entries must stay in kind order.
constexpr YouinKind kKinds[] = {
    {1, "SI_YOU_1.MDB", 34, 5, "要因項目", kColumns12, kCountEmpty12, kLabels1, kFixed1, kDefaults1, 0, true, true},
    {2, "SI_YOU_2.MDB", 11, 4, "要因項目", kColumns12, kCountEmpty12, kLabels2, {}, kDefaults2, 0, false, false},
    {3, "SI_YOU_3.MDB", 83, 4, "比準項目", kColumns3, kCountEmpty34, kLabels34, kFixed3, {}, 42, false, false},
    {4, "SI_YOU_4.MDB", 83, 9, "比準項目", kColumns4, kCountEmpty34, kLabels34, kFixed4, {}, 42, false, false},
};

// Visits labels with a null text too: IsFixed needs their position, while putFixedTexts has to
// skip them.
template <class F> void forEachFixed(const YouinKind &k, F &&f) {
    for (const YouinFixedText &t : k.labels)
        f(t);
    for (const YouinFixedText &t : k.fixed)
        f(t);
}

} // namespace

HijunMethod ParseHijunMethod(const QString &text) {
    if (text == u"マトリクス" || text == u"ﾏﾄﾘｸｽ")
        return HijunMethod::Matrix;
    if (text == u"リニア" || text == u"ﾘﾆｱ")
        return HijunMethod::Linear;
    if (text == u"リニア差" || text == u"ﾘﾆｱ差")
        return HijunMethod::LinearDifference;
    return HijunMethod::None;
}

// Each text returned here is read back by ParseHijunMethod as the same method, the empty text as
// None included.
QString HijunMethodText(HijunMethod method) {
    switch (method) {
    case HijunMethod::Matrix:
        return U("マトリクス");
    case HijunMethod::Linear:
        return U("リニア");
    case HijunMethod::LinearDifference:
        return U("リニア差");
    case HijunMethod::None:
        break;
    }
    return QString();
}

// The range is checked by an assertion only, which a release build normally drops, so callers must
// pass 1 to 4. The reference stays valid for the whole run, and the working records keep its
// address.
const YouinKind &YouinKindOf(int kind) {
    Q_ASSERT(kind >= 1 && kind <= 4);
    return kKinds[kind - 1];
}

YouinStoredRows ReadYouinHeader(Database &db, const YouinKind &kind, const QString &youtoKuiki,
                                const QString &shoshikiName) {
    YouinStoredRows out;
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル WHERE 用途区域 = ? AND 書式名 = ?"),
                                    RecordsetType::Snapshot, {youtoKuiki, shoshikiName});
    if (!rs.IsEOF()) {
        out.found = true;
        out.youtoKuikiNo = Nz_Num(rs.Value(QStringLiteral("用途区域番号")));
        if (kind.hasStyleName)
            out.styleName = Nz_Str(rs.Value(QStringLiteral("様式種類")));
    }
    rs.Close();
    return out;
}

void ReadYouinRows(Database &db, const YouinKind &kind, const QString &youtoKuiki, const QString &shoshikiName,
                   YouinStoredRows &out) {
    std::vector<int> fields;
    Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT * FROM サブテーブル1 WHERE 用途区域 = ? AND 書式名 = ? ORDER BY 行番号"),
        RecordsetType::Snapshot, {youtoKuiki, shoshikiName});
    // Field positions are resolved once before the loop, in stored order, so that the values of a
    // row line up with the kind's columns.
    for (const YouinColumn &c : kind.stored)
        fields.push_back(rs.FieldIndex(U(c.field)));
    const int rowNoField = rs.FieldIndex(QStringLiteral("行番号"));
    const int countField = rs.FieldIndex(U(kind.countField));
    std::vector<YouinStoredRows::Row> rows;
    double count = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const double no = Nz_Num(rs.Value(rowNoField));
        // Row 0 is no item: its item field holds the row count as text.
        if (no == 0) {
            count = Val(Nz_Str(rs.Value(countField)));
            continue;
        }
        // Negative and fractional numbers are passed over, since the row number later serves as a
        // grid row or array index.
        if (no < 1 || no != static_cast<int>(no))
            continue;
        YouinStoredRows::Row row{static_cast<int>(no), {}};
        for (int f : fields)
            row.values << Nz_Str(rs.Value(f));
        rows.push_back(std::move(row));
    }
    rs.Close();
    out.count = count > 0 ? static_cast<int>(count) : 0;
    // Applied after the loop, when the count is known whatever the position of row 0. With a count
    // of 12, row 13 is dropped; without a row 0 the count is 0 and no row remains.
    std::erase_if(rows, [&](const YouinStoredRows::Row &r) { return r.no > count; });
    out.rows = std::move(rows);
}

YouinItemSet::YouinItemSet(int kind) : m_kind(&YouinKindOf(kind)) {
    // The grid gets its size before Reset writes the fixed texts and defaults into it.
    grid.SetMaxCols(m_kind->cols);
    grid.SetMaxRows(m_kind->rows);
    Reset();
}

bool YouinItemSet::IsFixed(int col, int row) const {
    bool fixed = false;
    forEachFixed(*m_kind, [&](const YouinFixedText &t) { fixed = fixed || (t.col == col && t.row == row); });
    return fixed;
}

// The method column is found by field name because it differs: column 4 for kinds 1 and 2, column
// 3 for kinds 3 and 4.
HijunMethod YouinItemSet::Method(int row) const {
    for (const YouinColumn &c : m_kind->stored)
        if (qstrcmp(c.field, "比準方法") == 0)
            return ParseHijunMethod(Cell(c.col, row));
    return HijunMethod::None;
}

void YouinItemSet::putFixedTexts() {
    forEachFixed(*m_kind, [&](const YouinFixedText &t) {
        if (t.text)
            SetCell(t.col, t.row, U(t.text));
    });
}

void YouinItemSet::Clear(bool keepNumber) {
    if (!keepNumber)
        youtoKuikiNoInput = 0;
    if (m_kind->hasStyleName)
        styleNameInput.clear();
    // Only stored columns are blanked, and fixed cells inside them are left alone. For kinds 3 and
    // 4 column 1 is stored but mostly labels, so the check is what keeps the labels in place.
    for (const YouinColumn &c : m_kind->stored)
        for (int row = 1; row <= m_kind->rows; ++row)
            if (!IsFixed(c.col, row))
                SetCell(c.col, row, QString());
    // Must follow the blanking, which covers columns 2 and 3 and would wipe the defaults again.
    for (const YouinDefault &d : m_kind->defaults) {
        SetCell(2, d.row, U(d.text));
        SetCell(3, d.row, U(d.text));
    }
    // Row 42 of kinds 3 and 4 counts as fixed, so the loop above skips it. Its text is fetched on
    // each clear and so follows the current style.
    if (m_kind->commercialLabelRow > 0)
        SetCell(1, m_kind->commercialLabelRow, Get_ChiikiShubetsuName());
}

void YouinItemSet::Reset() {
    youtoKuikiInput.clear();
    shoshikiNameInput.clear();
    youtoKuikiNoInput = 0;
    styleNameInput.clear();
    youtoKuiki.clear();
    shoshikiName.clear();
    youtoKuikiNo = 0;
    mdbPath.clear();
    // Puts back any label that was overwritten; the clear after it does not touch these cells but
    // adds the commercial-district label, which has no constant text.
    putFixedTexts();
    Clear(false);
}

YouinItemSet &youinItemSet(int kind) {
    static std::array<std::unique_ptr<YouinItemSet>, 4> sets;
    Q_ASSERT(kind >= 1 && kind <= 4);
    auto &set = sets[kind - 1];
    if (!set)
        set = std::make_unique<YouinItemSet>(kind);
    return *set;
}

void ResetYouinItemSets() {
    // A record not used so far is created by this call and then reset like the others.
    for (int kind = 1; kind <= 4; ++kind)
        youinItemSet(kind).Reset();
}

} // namespace doza

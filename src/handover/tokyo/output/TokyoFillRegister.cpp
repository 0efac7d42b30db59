// Format columns 195 to 248 of an appraised lot: the register record and its remark texts, with the register's
// wordings turned into the codes the Bureau's file allows.
#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "handover/tokyo/output/TokyoOutputFill.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/output/AttachedFiles.h"

namespace doza {

namespace {

// Compares whole strings exactly, so a stray blank is enough to miss a form. Most callers
// therefore pass a trimmed value.
bool oneOf(const QString &value, std::initializer_list<const char16_t *> forms) {
    for (const char16_t *f : forms)
        if (value == QStringView(f))
            return true;
    return false;
}

// A wording in neither list, the empty one included, passes through unchanged.
QString paving(const QString &v) {
    if (oneOf(v, {u"アスファルト", u"コンクリート", u"有り"}))
        return QStringLiteral(u"有");
    if (oneOf(v, {u"未舗装", u"無し"}))
        return QStringLiteral(u"無");
    return v;
}

// Empty stays empty and 良 counts as 優, while any other unknown wording becomes その他.
QString roadSystem(const QString &v) {
    if (v.isEmpty() || oneOf(v, {u"優", u"普通", u"劣"}))
        return v;
    if (v == QStringView(u"良"))
        return QStringLiteral(u"優");
    return QStringLiteral(u"その他");
}

// An unknown wording gives an empty text here, not その他. The older form 未線引都市計画区域 is turned into
// the listed 非線引都市計画区域.
QString areaDivision(const QString &v) {
    if (v.isEmpty() ||
        oneOf(v, {u"市街化区域", u"市街化調整区域", u"非線引都市計画区域", u"準都市計画地域", u"都市計画区域外"}))
        return v;
    if (v == QStringView(u"未線引都市計画区域"))
        return QStringLiteral(u"非線引都市計画区域");
    return QString();
}

// An empty district stays empty, but a text that FindTokyoUseDistrict does not find becomes
// 用途地域指定なし. A district that is found is written under its full name.
QString useDistrict(const QString &v) {
    if (v.isEmpty())
        return v;
    const std::optional<TokyoUseDistrict> d = FindTokyoUseDistrict(v);
    return d ? d->full : QStringLiteral(u"用途地域指定なし");
}

// 整形地 is tested first because it is not among the listed forms and would otherwise end up as その他.
QString shape(const QString &v) {
    if (v == QStringView(u"整形地"))
        return QStringLiteral(u"整形");
    if (v.isEmpty() || oneOf(v, {u"正方形", u"ほぼ正方形", u"長方形", u"ほぼ長方形", u"台形", u"ほぼ台形", u"整形",
                                 u"ほぼ整形", u"袋地等", u"その他", u"不整形", u"やや不整形"}))
        return v;
    return QStringLiteral(u"その他");
}

// Shortens the three known wordings; anything else, empty included, is returned as it came.
QString fireCode(const QString &v) {
    if (v == QStringView(u"準防火地域"))
        return QStringLiteral(u"準防火");
    if (v == QStringView(u"防火地域"))
        return QStringLiteral(u"防火");
    if (v == QStringView(u"無指定"))
        return QStringLiteral(u"無");
    return v;
}

// Works on its own copy and joins the lines without a separator. Only the pair of CR and LF is
// removed; a single LF stays.
QString withoutCrLf(QString v) {
    return v.replace(QStringLiteral("\r\n"), QString());
}

// The register's field names in the query's column names.
const char16_t *const kMainTexts[] = {
    u"所有者名", u"近隣地域",     u"道路舗装",       u"道路種別", u"路線名",       u"道路系統",      u"最寄バス停",
    u"圏域中心", u"商業中心",     u"幹線道路",       u"上水道",   u"下水道",       u"都市ガス",      u"公害嫌悪",
    u"施設名",   u"自然的状態",   u"地域の種別",     u"土地区画", u"区域",         u"用途地域",      u"防火規制",
    u"標準形状", u"標準接面関係", u"標準標準的使用", u"対象形状", u"対象接面関係", u"対象最有効使用"};
const char16_t *const kMainNumbers[] = {
    u"道路幅員",           u"最寄駅ｍ",           u"最寄バス停ｍ",       u"最寄バス停直線距離ｍ",
    u"圏域中心直線距離ｍ", u"商業中心直線距離ｍ", u"幹線道路直線距離ｍ", u"指定建ぺい率",
    u"指定容積率",         u"基準容積率",         u"特例的容積率"};
// These four get the prefix D01標宅, while the lists around them get D00標宅. A field moved from one
// list to another must be renamed where FillColumns_Register reads it.
const char16_t *const kOneDecimal[] = {u"標準間口", u"標準奥行", u"対象間口", u"対象奥行"};
// These remarks come from si_hs, not from si_hm like the lists above.
const char16_t *const kSubTexts[] = {u"街路その他", u"交通その他", u"環境その他", u"標準その他", u"対象その他"};

// Builds the column list from the tables above, so a field read in FillColumns_Register has to
// stand in one of them. The site key gives one question mark per field, in the order of
// kSiteKeyFields, and LotKey::Values() has to deliver its values in that order.
QString registerQuery() {
    QStringList cols;
    for (const char16_t *f : kMainTexts)
        cols << QStringLiteral("si_hm.[%1] AS [D00標宅%1]").arg(QString::fromUtf16(f));
    for (const char16_t *f : kMainNumbers)
        cols << QStringLiteral("si_hm.[%1] AS [D00標宅%1]").arg(QString::fromUtf16(f));
    for (const char16_t *f : kOneDecimal)
        cols << QStringLiteral("si_hm.[%1] AS [D01標宅%1]").arg(QString::fromUtf16(f));
    for (const char16_t *f : kSubTexts)
        cols << QStringLiteral("si_hs.[%1] AS [D00標宅%1]").arg(QString::fromUtf16(f));
    // This alias carries no D00標宅 prefix, and the fill code reads it under the bare name.
    cols << QStringLiteral("si_hs.[行政その他] AS [行政その他]");
    QStringList where;
    for (const char *k : kSiteKeyFields)
        where << QStringLiteral("si04m.[%1] = ?").arg(QString::fromUtf8(k));
    // Both joins are LEFT JOINs from si04m, so a lot with no record in si_hm or si_hs still gives
    // a row, with nulls for the missing fields.
    return QStringLiteral("SELECT %1 FROM (%2 AS si04m LEFT JOIN %3 AS si_hm ON %4) LEFT JOIN %5 AS si_hs ON %6 "
                          "WHERE %7")
        .arg(cols.join(QStringLiteral(", ")), TokyoLink(QStringLiteral("si04m")), TokyoLink(QStringLiteral("si_hm")),
             SiteKeyJoin(QStringLiteral("si04m"), QStringLiteral("si_hm")), TokyoLink(QStringLiteral("si_hs")),
             SiteKeyJoin(QStringLiteral("si04m"), QStringLiteral("si_hs")), where.join(QStringLiteral(" AND ")));
}

} // namespace

// The offsets k below count from 0: k = 0 is format column 195 and k = 53 is column 248. A lot
// that is not found, or a failing query, leaves the row untouched.
void FillColumns_Register(TokyoOutputFill &fill, int firstCol, int row, const LotKey &key) {
    Recordset rs;
    try {
        rs = fill.temp.OpenRecordset(registerQuery(), RecordsetType::Snapshot, key.Values());
        if (rs.IsEOF())
            return;
    } catch (const DbError &) {
        return;
    }
    ClaSpread &grid = fill.grid;
    // Copies a database field into the cell as it is; text() below is for values that were recoded
    // first.
    auto field = [&](int k, const char16_t *name) {
        SetCellFromField(grid, firstCol + k, row, rs, QString::fromUtf16(name));
    };
    auto text = [&](int k, const QString &value) { SetCellValue(grid, firstCol + k, row, value, false, 0); };
    auto value = [&](const char16_t *name) { return Nz_Str(rs.Value(QString::fromUtf16(name))); };
    auto trimmed = [&](const char16_t *name) { return Trim(value(name)); };
    // 接面関係: the lot's kind into the first column, the number of roads into the second.
    auto contact = [&](int k, const QString &v, const char16_t *name) {
        // Uses two neighbouring columns, k and k + 1, and writes at most one of them. With k = 43,
        // 角地 goes into 43, while 二方路 puts 二 into 44. A wording in none of the lists writes neither
        // cell.
        if (v.isEmpty() || oneOf(v, {u"中間画地", u"角地", u"準角地"}))
            field(k, name);
        else if (oneOf(v, {u"二方路地", u"二方路", u"二方"}))
            text(k + 1, QStringLiteral(u"二"));
        else if (oneOf(v, {u"三方路地", u"三方路", u"三方"}))
            text(k + 1, QStringLiteral(u"三"));
        else if (oneOf(v, {u"四方路地", u"四方路", u"四方"}))
            text(k + 1, QStringLiteral(u"四"));
    };
    // There is no empty result here: a missing or unlisted wording gives 無.
    auto utility = [&](int k, const char16_t *name, std::initializer_list<const char16_t *> present) {
        text(k, oneOf(trimmed(name), present) ? QStringLiteral(u"有") : QStringLiteral(u"無"));
    };
    // One try covers all the cells, so the first exception also skips every column after it.
    try {
        field(0, u"D00標宅所有者名");
        text(1, ToTokyoLineBreaks(value(u"D00標宅近隣地域")));
        const QVariant width = rs.Value(QStringLiteral(u"D00標宅道路幅員"));
        // A null width gives an empty cell, while a stored 0 gives "0.0" and 4 gives "4.0". The
        // null test has to come before Nz_Num, which would make both cases 0.
        SetCellValue(grid, firstCol + 2, row,
                     width.isNull() ? QString() : VbFormat(Nz_Num(width), QStringLiteral("##0.0")), true, 1);
        text(3, paving(trimmed(u"D00標宅道路舗装")));
        const QString roadKind = value(u"D00標宅道路種別");
        // A kind outside the list keeps its wording in the next column: for 市道, column 4 gets その他
        // and column 5 gets 市道. For a listed kind column 5 is not written.
        if (roadKind.isEmpty() || oneOf(roadKind, {u"国道", u"都道", u"区道", u"私道"})) {
            field(4, u"D00標宅道路種別");
        } else {
            text(4, QStringLiteral(u"その他"));
            field(5, u"D00標宅道路種別");
        }
        field(6, u"D00標宅路線名");
        text(7, roadSystem(trimmed(u"D00標宅道路系統")));
        text(8, withoutCrLf(trimmed(u"D00標宅街路その他")));
        // Offsets 9 to 11 are skipped and keep what the row already holds.
        field(12, u"D00標宅最寄駅ｍ");
        field(13, u"D00標宅最寄バス停");
        field(14, u"D00標宅最寄バス停直線距離ｍ");
        field(15, u"D00標宅最寄バス停ｍ");
        field(16, u"D00標宅圏域中心");
        field(17, u"D00標宅圏域中心直線距離ｍ");
        field(18, u"D00標宅商業中心");
        field(19, u"D00標宅商業中心直線距離ｍ");
        field(20, u"D00標宅幹線道路");
        field(21, u"D00標宅幹線道路直線距離ｍ");
        field(22, u"D00標宅交通その他");
        utility(23, u"D00標宅上水道", {u"水道", u"専用水道", u"引込可", u"有り", u"有"});
        // 引込可 counts as present for water and gas, but not for sewerage.
        utility(24, u"D00標宅下水道", {u"処理区域内", u"有り", u"有"});
        utility(25, u"D00標宅都市ガス", {u"都市ガス", u"簡易ガス", u"引込可", u"有り", u"有"});
        field(26, u"D00標宅公害嫌悪");
        field(27, u"D00標宅施設名");
        const QString nature = trimmed(u"D00標宅自然的状態");
        // Empty stays empty, so a missing entry can be told from an unlisted one, which becomes
        // その他. The kind of region below is handled in the same way.
        text(28, nature.isEmpty() || oneOf(nature, {u"平坦地", u"高台地", u"低地", u"傾斜地", u"埋立地"})
                     ? nature
                     : QStringLiteral(u"その他"));
        const QString region = trimmed(u"D00標宅地域の種別");
        text(29, region.isEmpty() || oneOf(region, {u"高度商業地域", u"準高度商業地域", u"普通商業地域",
                                                    u"近隣商業地域", u"郊外路線商業地域"})
                     ? region
                     : QStringLiteral(u"その他"));
        const QString readjust = trimmed(u"D00標宅土地区画");
        // An unlisted state of the land readjustment is dropped to an empty text, as there is no
        // その他 for it here.
        text(30, oneOf(readjust, {u"施行済", u"施行中", u"未施行", u"事業計画なし", u"計画中"}) ? readjust : QString());
        text(31, withoutCrLf(value(u"D00標宅環境その他")));
        text(32, areaDivision(trimmed(u"D00標宅区域")));
        text(33, useDistrict(trimmed(u"D00標宅用途地域")));
        field(34, u"D00標宅指定建ぺい率");
        field(35, u"D00標宅指定容積率");
        field(36, u"D00標宅基準容積率");
        field(37, u"D00標宅特例的容積率");
        text(38, fireCode(trimmed(u"D00標宅防火規制")));
        text(39, withoutCrLf(value(u"行政その他")));
        field(40, u"D01標宅標準間口");
        field(41, u"D01標宅標準奥行");
        text(42, shape(trimmed(u"D00標宅標準形状")));
        // contact() takes offsets 43 and 44, which is why the next field starts at 45; the subject
        // lot does the same with 50 and 51.
        contact(43, trimmed(u"D00標宅標準接面関係"), u"D00標宅標準接面関係");
        field(45, u"D00標宅標準その他");
        field(46, u"D00標宅標準標準的使用");
        field(47, u"D01標宅対象間口");
        field(48, u"D01標宅対象奥行");
        const QString subjectShape = value(u"D00標宅対象形状");
        // A shape of blanks only is passed on as empty, since shape() would otherwise turn it into
        // その他.
        text(49, shape(Trim(subjectShape).isEmpty() ? QString() : subjectShape));
        contact(50, value(u"D00標宅対象接面関係"), u"D00標宅対象接面関係");
        field(52, u"D00標宅対象その他");
        field(53, u"D00標宅対象最有効使用");
    } catch (const std::exception &) {
        // the cells written so far stay
    }
}

} // namespace doza

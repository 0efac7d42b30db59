// The columns of one transaction case (a, b or c) of an appraised lot: the case its sales comparison adopted in
// that slot, copied from the case card of the work folder's transaction case database.
#include "common/DbOpener.h"
#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "handover/tokyo/output/TokyoOutputFill.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/PrintTexts.h"
#include "reports/output/AttachedFiles.h"

namespace doza {

namespace {

// Compares whole strings exactly, with no trimming and no folding of full-width and half-width
// letters, so a list must name each spelling it accepts.
bool oneOf(const QString &value, std::initializer_list<const char16_t *> forms) {
    for (const char16_t *f : forms)
        if (value == QStringView(f))
            return true;
    return false;
}

// Turns a bracketed qualifier into a colon suffix: 宅地見込地（森林） becomes 宅地見込地：森林. Full-width and
// half-width brackets give the same result. The parameter is taken by value because it is edited
// in place.
QString landKind(QString v) {
    if (v.isEmpty())
        return v;
    v.replace(u'（', u'：').replace(u'(', u'：');
    v.remove(u'）').remove(u')');
    return v;
}

// Known codes pass through in the width they were stored in. Other text collapses to その他, while a
// blank stays blank so that "not entered" remains distinct from "other".
QString structure(const QString &v) {
    if (v.isEmpty() ||
        oneOf(v, {u"ＳＲＣ", u"ＲＣ", u"Ｓ", u"ＬＳ", u"Ｗ", u"Ｂ", u"SRC", u"RC", u"S", u"LS", u"W", u"B"}))
        return v;
    return QStringLiteral(u"その他");
}

QString direction(const QString &v) {
    if (v.isEmpty() || oneOf(v, {u"北", u"北東", u"東", u"南東", u"南", u"南西", u"西", u"北西"}))
        return v;
    return QStringLiteral(u"その他");
}

// Codes the station proximity as a digit. Text outside the three known values gives "0", and only
// a blank gives an empty cell.
QString proximity(const QString &v) {
    if (v.isEmpty())
        return v;
    if (v == QStringView(u"近接"))
        return QStringLiteral("1");
    if (v == QStringView(u"接面"))
        return QStringLiteral("2");
    if (v == QStringView(u"駅前広場接面"))
        return QStringLiteral("3");
    return QStringLiteral("0");
}

// A blank has no branch of its own here, unlike in the neighbouring helpers, so it also comes out
// as その他.
QString shape(const QString &v) {
    if (v == QStringView(u"整形地"))
        return QStringLiteral(u"整形");
    if (oneOf(v, {u"正方形", u"ほぼ正方形", u"長方形", u"ほぼ長方形", u"台形", u"ほぼ台形", u"整形", u"ほぼ整形",
                  u"袋地等", u"その他", u"不整形", u"やや不整形"}))
        return v;
    return QStringLiteral(u"その他");
}

// 未線引都市計画区域 is folded into 非線引都市計画区域, the one wording the column uses for both.
QString areaDivision(const QString &v) {
    if (v.isEmpty() || oneOf(v, {u"市街化区域", u"市街化調整区域", u"非線引都市計画区域"}))
        return v;
    if (v == QStringView(u"未線引都市計画区域"))
        return QStringLiteral(u"非線引都市計画区域");
    return QStringLiteral(u"その他");
}

// The zero test runs before rounding: exactly 0 gives an empty string, while 0.4 still gives "0".
QString wholeOrEmpty(double v) {
    return v == 0 ? QString() : VbFormat(v, QStringLiteral("0"));
}

// The slots the case files stay open in from lot to lot while one case's columns are filled.
constexpr int kCaseSlot = 1;
// Must differ from kCaseSlot, because both databases are in use together: the card tables are
// fetched first and still read after the sales table has been opened.
constexpr int kSalesSlot = 2;

// Tells whether the lot has a row in si04m. A database error counts as "no", so the caller then
// leaves the case's columns untouched.
bool lotIsSet(Database &temp, const LotKey &key) {
    QStringList where;
    // The placeholders are positional, so the order of kSiteKeyFields has to agree with the order
    // of key.Values().
    for (const char *k : kSiteKeyFields)
        where << QStringLiteral("si04m.[%1] = ?").arg(QString::fromUtf8(k));
    try {
        Recordset rs =
            temp.OpenRecordset(QStringLiteral("SELECT si04m.[市区町村№] FROM %1 AS si04m WHERE %2")
                                   .arg(TokyoLink(QStringLiteral("si04m")), where.join(QStringLiteral(" AND "))),
                               RecordsetType::Snapshot, key.Values());
        return !rs.IsEOF();
    } catch (const DbError &) {
        return false;
    }
}

} // namespace

// Works in two stages. First it looks up: the lot's row in the sales table gives the case key and
// number, which then find the card in 取引宅地１. Each failed step returns before a cell is written.
// Then it copies, taking texts from the card's header row and numbers from 取引宅地２ by page and value
// number. caseIndex runs from 1 to 3 and picks both the adopted case and its columns outside the
// block.
void FillColumns_Case(TokyoOutputFill &fill, int firstCol, int row, const LotKey &key, int caseIndex) {
    if (caseIndex < 1 || caseIndex > 3 || !lotIsSet(fill.temp, key))
        return;
    try {
        if (!fill.Slot(kCaseSlot, QStringLiteral("SI_T01.MDB")))
            return;
        Recordset *headerTable = fill.SlotTable(kCaseSlot, QStringLiteral("取引宅地１"));
        if (!headerTable)
            return;
        Recordset *valueTable = fill.SlotTable(kCaseSlot, QStringLiteral("取引宅地２"));
        if (!valueTable)
            return;
        Recordset &header = *headerTable;
        Recordset &values = *valueTable;
        // Seek searches through the current index, so IDX1 has to be selected before the header
        // lookup below.
        header.SetIndex(QStringLiteral("IDX1"));
        values.SetIndex(QStringLiteral("IDX1"));
        if (!fill.Slot(kSalesSlot, QStringLiteral("SI_05.MDB")))
            return;
        Recordset *sales = fill.SlotTable(kSalesSlot, QStringLiteral("主テーブル"));
        if (!sales || !SeekLot(*sales, key))
            return;
        const QString n = QString::number(caseIndex);
        // The slot number is part of the field name: caseIndex 2 reads 管理2 and 番号2.
        const QString caseKey = RTrimBlanks(Nz_Str(sales->Value(QStringLiteral("管理") + n)));
        const double caseNo = Nz_Num(sales->Value(QStringLiteral("番号") + n));
        // Leaves the header on the case's row. The raw and hv lambdas read that current row, so
        // the header must not be moved until the last column is written.
        header.Seek(QStringLiteral("="), caseKey, caseNo);
        if (header.NoMatch())
            return;

        ClaSpread &grid = fill.grid;
        const int first = firstCol;
        auto raw = [&](const QString &name) { return Nz_Str(header.Value(name)); };
        auto hv = [&](const char16_t *name) { return Trim(raw(QString::fromUtf16(name))); };
        // A value row that does not exist reads as 0, so the plain number patterns below print a 0
        // for it.
        auto val = [&](double page, double no) { return GetCaseValue(values, caseKey, caseNo, page, no); };
        // k is the offset inside the case's block, 0 to 72, with firstCol as offset 0.
        auto cell = [&](int k, const QString &text) { grid.CellValue(first + k, row, text); };
        auto number = [&](int k, double page, double no, const char *pattern) {
            cell(k, VbFormat(val(page, no), QLatin1String(pattern)));
        };
        // The decimals argument has to match the decimals already in the text: "0.00" goes with 2
        // and "0.0" with 1.
        auto prepared = [&](int k, const QString &text, int decimals) {
            SetCellValue(grid, first + k, row, text, true, decimals);
        };
        // The columns outside the block: grid column = format column + 2.
        auto outside = [&](int formatCol) { return formatCol + 2; };

        cell(0, landKind(hv(u"土地の種別")));
        cell(1, hv(u"類型"));
        cell(2, hv(u"属性買主"));
        cell(3, hv(u"属性売主"));
        number(4, 1, 17, "###0");
        number(5, 1, 11, "###0");
        number(6, 1, 13, "###0");
        number(7, 1, 14, "###0");
        number(8, 1, 15, "###0");
        number(9, 1, 16, "###0");
        cell(10, hv(u"建築和暦"));
        // The pattern pads to two digits, so 4 is written as 04 and 0 as 00.
        number(11, 1, 18, "00");
        number(12, 1, 19, "00");
        cell(13, structure(hv(u"構造")));
        number(14, 1, 22, "0");
        number(15, 1, 23, "0");
        prepared(16, VbFormat(val(1, 20), QStringLiteral("0.00")), 2);
        prepared(17, VbFormat(val(1, 21), QStringLiteral("0.00")), 2);
        // A use outside the list is written as その他 with its own wording in the next column. For a
        // listed or blank use that next column is not touched. The road type at offsets 31 and 32
        // works the same way.
        const QString use = hv(u"用途");
        if (use.isEmpty() || oneOf(use, {u"住宅", u"共同住宅", u"店舗", u"事務所", u"工場", u"倉庫"})) {
            cell(18, use);
        } else {
            cell(18, QStringLiteral(u"その他"));
            cell(19, use);
        }
        number(20, 1, 38, "00");
        number(21, 1, 37, "00");
        number(22, 1, 39, "00");
        number(23, 1, 26, "00");
        cell(24, hv(u"事情の有無"));
        prepared(25, SignedRateText2(val(1, 27), 1), 1);
        cell(26, hv(u"地域の特性"));
        cell(27, direction(hv(u"街路方位")));
        prepared(28, VbFormat(val(2, 0), QStringLiteral("0.0")), 1);
        cell(29, hv(u"歩道の状態"));
        cell(30, hv(u"舗装の状態"));
        const QString road = hv(u"街路種類");
        if (road.isEmpty() || oneOf(road, {u"国道", u"都道", u"区道", u"私道"})) {
            cell(31, road);
        } else {
            cell(31, QStringLiteral(u"その他"));
            cell(32, road);
        }
        cell(33, hv(u"道路名"));
        cell(34, hv(u"系統連続性"));
        cell(35, hv(u"最寄り駅線"));
        cell(36, hv(u"最寄り駅"));
        // Cases 1 to 3 go to format columns 502 to 504, which are grid columns 504 to 506.
        grid.CellValue(outside(501 + caseIndex), row, proximity(hv(u"最寄り駅近接区分")));
        number(37, 2, 3, "###0");
        number(38, 2, 2, "###0");
        cell(39, hv(u"最寄りバス停"));
        number(40, 2, 5, "###0");
        number(41, 2, 4, "###0");
        cell(42, hv(u"日照通風等"));
        cell(43, hv(u"地質地盤地勢等"));
        cell(44, hv(u"水道"));
        cell(45, hv(u"下水道"));
        cell(46, hv(u"ガス"));
        // The card holds only the description, so the yes/no column is derived from whether that
        // text is blank.
        const QString nuisance = hv(u"嫌悪施設");
        cell(47, nuisance.isEmpty() ? QStringLiteral(u"無") : QStringLiteral(u"有"));
        cell(48, nuisance);
        cell(49, hv(u"隣接不動産"));
        prepared(50, VbFormat(val(3, 2), QStringLiteral("0.00")), 2);
        prepared(51, VbFormat(val(3, 3), QStringLiteral("0.0")), 1);
        prepared(52, VbFormat(val(3, 4), QStringLiteral("0.0")), 1);
        // 接面状況 as stored: the lot's kind into the first column of the pair, the number of roads into the second.
        const QString frontage = raw(QStringLiteral(u"接面状況"));
        // Each case owns two columns: case 1 has format columns 552 and 553, case 3 has 556 and
        // 557. At most one of the pair is written, and a text that matches no list writes neither.
        const int pair = outside(550 + 2 * caseIndex);
        if (oneOf(frontage, {u"中間画地", u"角地", u"準角地"}))
            SetCellValue(grid, pair, row, frontage, false, 0);
        else if (oneOf(frontage, {u"二方路地", u"二方路", u"二方"}))
            SetCellValue(grid, pair + 1, row, QStringLiteral(u"二"), false, 0);
        else if (oneOf(frontage, {u"三方路地", u"三方路", u"三方"}))
            SetCellValue(grid, pair + 1, row, QStringLiteral(u"三"), false, 0);
        else if (oneOf(frontage, {u"四方路地", u"四方路", u"四方"}))
            SetCellValue(grid, pair + 1, row, QStringLiteral(u"四"), false, 0);
        cell(53, direction(hv(u"接面方位１")));
        prepared(54, VbFormat(val(3, 8), QStringLiteral("0.0")), 1);
        cell(55, direction(hv(u"接面方位２")));
        prepared(56, VbFormat(val(3, 9), QStringLiteral("0.0")), 1);
        cell(57, direction(hv(u"接面方位３")));
        prepared(58, VbFormat(val(3, 10), QStringLiteral("0.0")), 1);
        cell(59, shape(hv(u"形状")));
        // A blank or 等高 stands alone. Other texts get their range appended: a text X with values
        // 0.5 and 1.5 becomes "X,0.5m～1.5m".
        const QString height = hv(u"高低差");
        cell(60, height.isEmpty() || height == QStringView(u"等高")
                     ? height
                     : height + u',' + CStr(val(3, 5)) + QStringLiteral(u"m～") + CStr(val(3, 6)) + u'm');
        cell(61, hv(u"セットバック"));
        number(62, 3, 11, "#,##0.00");
        cell(63, areaDivision(hv(u"区域区分")));
        cell(64, TokyoUseDistrictAbbrev(hv(u"主たる用途地域")));
        number(65, 3, 18, "0");
        // Format columns 558 to 560 for cases 1 to 3, directly after the last frontage pair.
        grid.CellValue(outside(557 + caseIndex), row, VbFormat(val(3, 19), QStringLiteral("0")));
        number(66, 3, 20, "0");
        number(67, 3, 21, "0");
        // This ratio is a field of the header row, unlike its neighbours, which come from the
        // value table.
        cell(68, VbFormat(Nz_Num(header.Value(QStringLiteral(u"rivuvi特例容積率"))), QStringLiteral("0")));
        const QString fire = hv(u"防火地域");
        cell(69, fire.isEmpty()                 ? QStringLiteral(u"無")
                 : fire == QStringView(u"準防") ? QStringLiteral(u"準防火")
                                                : fire);
        prepared(70, VbFormat(val(2, 1), QStringLiteral("0.0")), 1);
        // Builds one cell from up to three district entries joined by "@sp@". Blank entries are
        // skipped without leaving a separator, so a card with only the third entry filled yields
        // just that entry.
        QString zoning;
        for (int i = 1; i <= 3; ++i) {
            const QString d = Trim(raw(QStringLiteral(u"地域地区") + QString::number(i)));
            if (d.isEmpty())
                continue;
            if (i > 1 && !zoning.isEmpty())
                zoning += QStringLiteral("@sp@");
            // A height district always takes four comma-separated parts: name, value, text, value.
            // The value numbers are 12 and 13 for entry 1, 14 and 15 for entry 2, 16 and 17 for
            // entry 3. A zero value leaves its part empty but keeps the comma, so the positions do
            // not shift.
            if (d == QStringView(u"高度地区"))
                zoning += d + u',' + wholeOrEmpty(val(3, 10 + 2 * i)) + u',' +
                          Trim(raw(QStringLiteral(u"地域地区高度") + QString::number(i))) + u',' +
                          wholeOrEmpty(val(3, 11 + 2 * i));
            else if (d == QStringView(u"その他"))
                zoning += d + u',' + Trim(raw(QStringLiteral(u"その他の時") + QString::number(i)));
            else
                zoning += d;
        }
        cell(71, zoning);
        cell(72, ToTokyoLineBreaks(hv(u"その他特記事項")));
    } catch (const std::exception &) {
        // the cells written so far stay; the files stay in their slots for the next lot
    }
}

} // namespace doza

/*
 * Serves the grid rows whose pick list or stored text differs from the general handling. A pick
 * hook returns true once it has dealt with the cell, and true with an empty request means that no
 * list opens. A save hook returns nullopt for a row that is not its own, and ConditionValueOf then
 * goes by the row's form, whereas an empty string is itself the answer. A restore hook returns
 * false for such a row, which leaves the placing to RestoreConditions. Where a row has both, they
 * share one column table and must stay in step.
 */
#include "cases/conditions/ConditionHooks.h"

#include <QStringList>

#include "cases/conditions/CondRowMakers.h"
#include "common/Context.h"
#include "common/Paths.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbNumeric.h"
#include "platform/text/VbText.h"

namespace doza {

using namespace condrows;

namespace {

constexpr int kSiteNumberRow = 6;

// Column 4 is not stored. The table below runs parallel to this one and marks the second and
// fourth parts as numbers, so "1,50,2,0" fills columns 2, 3 and 5 and leaves column 6 untouched.
constexpr int kFloorCols[] = {2, 3, 5, 6};
constexpr bool kFloorNumber[] = {false, true, false, true};

bool isFloorRow(const CondRow &e) {
    return e.row >= 10 && e.row <= 12;
}

constexpr int kRawPriceRow = 14;
constexpr int kBoundCols[] = {2, 4};

constexpr int kPointNumberRow = 4;
constexpr int kPointNumberCols[] = {2, 3, 4, 5};

} // namespace

// Row 6 lists by the site class of row 5: the point numbers of the municipality master, or the general texts.
bool Mst_Disp_S01_SiteNumber(const ConditionKind &, const GridModel &g, int col, int row,
                             std::optional<PickRequest> &request) {
    if (row != kSiteNumberRow || col < 2 || col > 5)
        return false;
    const QString siteClass = Trim(g.GetText(2, 5));
    // Two digits for the file name: 1 gives "01" and a blank cell gives "00".
    const QString prefecture = QString::asprintf("%02d", int(Val(Trim(g.GetText(2, 1)))));
    PickRequest r;
    r.width = 20;
    if (siteClass == u"標準地" || siteClass == u"基準地") {
        r.masterPath = AddBackslash(folders().gszCaseMasterPath) + QStringLiteral("MST_003_") + prefecture +
                       QStringLiteral(".MDB");
        r.mode = siteClass == u"標準地" ? 8 : 9;
        r.colour = kPickTeal;
    } else if (siteClass == u"一般") {
        r.masterPath = AddBackslash(folders().gszCaseMasterPath) + QStringLiteral("MST_009.MDB");
        r.mode = 6;
        r.colour = kPickNavy;
    } else {
        MsgBox(QStringLiteral("宅地区分（標準地,基準地,一般）を選択して下さい！"), vbExclamation);
        request.reset();
        return true;
    }
    request = r;
    return true;
}

// The municipalities come from the points' 番号№, the numbers from the distinct 番号 of the header table.
bool Mst_Disp_K01_FromPoints(const ConditionKind &k, const GridModel &g, int col, int row,
                             std::optional<PickRequest> &request) {
    if (row == kPointNumberRow && col >= 2) {
        PickRequest r;
        r.mode = 24;
        r.width = 20;
        r.caseField = QStringLiteral("番号");
        request = r;
        return true;
    }
    // The copy has no pickHook, so ConditionPickList cannot come back into this function through
    // it.
    ConditionKind plain = k;
    plain.pickHook = nullptr;
    request = ConditionPickList(plain, g, col, row);
    if (request) {
        request->fromCases = true;
        request->prefecture = Val(Trim(g.GetText(2, 1)));
    }
    return true;
}

// Four fields, three commas; one trailing comma dropped, so an empty row keeps two commas.
std::optional<QString> Save_INI_S05_Floors(const GridModel &g, const CondRow &e) {
    if (!isFloorRow(e))
        return std::nullopt;
    // Empty fields keep their place: 1 and 50 in columns 2 and 3 join to "1,50,," and are stored
    // as "1,50,".
    QStringList parts;
    for (int c : kFloorCols)
        parts << Trim(g.GetText(c, e.row));
    QString v = parts.join(QLatin1Char(','));
    if (Trim(v).isEmpty() || v.size() <= 1)
        return QString();
    if (v.endsWith(QLatin1Char(',')))
        v.chop(1);
    return v;
}

bool Disp_INI_S05_Floors(GridModel &g, const CondRow &e, const QString &value) {
    if (!isFloorRow(e))
        return false;
    PlaceParts(g, e.row, value, kFloorCols, kFloorNumber);
    return true;
}

// A stored bound of 0 shows as 0.
bool Disp_INI_Z01_RawPrice(GridModel &g, const CondRow &e, const QString &value) {
    if (e.row != kRawPriceRow)
        return false;
    // No number flags are passed, so each part goes back as text; placeBound would skip a 0 in a
    // number cell.
    PlaceParts(g, e.row, value, kBoundCols);
    return true;
}

// Comes back only where a part holds text.
std::optional<QString> Save_INI_K01_Numbers(const GridModel &g, const CondRow &e) {
    if (e.row != kPointNumberRow)
        return std::nullopt;
    // No comma is cut here: 12 and 15 in columns 2 and 4 give "12,,15,", and 15 returns to column
    // 4.
    QStringList parts;
    for (int c : kPointNumberCols)
        parts << Trim(g.GetText(c, e.row));
    const QString v = parts.join(QLatin1Char(','));
    return Trim(v).size() > 2 ? v : QString();
}

bool Disp_INI_K01_Numbers(GridModel &g, const CondRow &e, const QString &value) {
    if (e.row != kPointNumberRow)
        return false;
    PlaceParts(g, e.row, value, kPointNumberCols);
    return true;
}

} // namespace doza

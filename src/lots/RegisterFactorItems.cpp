/*
 * Maps the factor item names of the comparison grids to fields of the register's main table, and
 * uses that mapping to write an item's conditions into the current row or to read them into a grid
 * row. Both directions start at Get_HyotakuFieldName, whose result is either a whole field name or
 * a stem that the prefix 標準 or 対象 completes. The composed names then pass through registerField,
 * which answers empty for a name the main table lacks, so the callers can build names without
 * checking them. The recordset must already stand on the wanted row.
 */
#include "lots/RegisterFactorItems.h"

#include "common/RecordHelpers.h"
#include "common/TextBytes.h"
#include "grid/GridModel.h"
#include "lots/RegisterItems.h"
#include "platform/db/Recordset.h"
#include "common/PrintFormat.h"

namespace doza {

namespace {

struct ItemField {
    const char16_t *item;
    const char16_t *field;
};

// For the plot items the field is only a stem: 間口 stands for 標準間口 and 対象間口, 高低差 for 標準比準高低差 and
// 対象比準高低差.
constexpr ItemField kItemFields[] = {
    {u"道路幅員", u"道路幅員"},
    {u"舗装の有無", u"道路舗装"},
    {u"道路の種別", u"道路種別"},
    {u"道路の系統・連続性", u"道路系統"},
    {u"方位", u"道路方位"},
    {u"街路その他", u"街路その他1"},
    {u"最寄り駅への距離", u"最寄駅"},
    {u"最寄りバス停への距離", u"最寄バス停"},
    {u"圏域の中心(住)", u"圏域中心"},
    {u"商業中心への接近性(商)", u"商業中心"},
    {u"幹線道路への距離(工)", u"幹線道路"},
    {u"交通その他", u"交通その他1"},
    {u"上水道", u"上水道"},
    {u"下水道", u"下水道"},
    {u"都市ガス", u"都市ガス"},
    {u"公害嫌悪施設の影響(住)", u"公害嫌悪"},
    {u"自然的状態(住)", u"自然的状態"},
    {u"地域の種別(商)", u"地域の種別"},
    {u"営業の種別(商)", u"営業種別"},
    {u"土地区画整理事業等", u"土地区画"},
    {u"環境その他", u"環境その他1"},
    {u"区域", u"区域"},
    {u"用途地域", u"用途地域"},
    {u"指定建ぺい率", u"指定建ぺい率"},
    {u"指定容積率", u"指定容積率"},
    {u"基準容積率", u"基準容積率"},
    {u"防火規制", u"防火規制"},
    {u"行政その他", u"行政その他1"},
    {u"規模", u"規模"},
    {u"形状", u"形状"},
    {u"間口", u"間口"},
    {u"奥行", u"奥行"},
    {u"高低差", u"比準高低差"},
    {u"接面関係", u"接面関係"},
    {u"画地その他", u"その他1"},
    {u"標準画地形状", u"標準形状"},
    {u"標準画地高低差", u"標準比準高低差"},
    {u"標準画地接面関係", u"標準接面関係"},
    {u"標準画地画地その他", u"標準その他1"},
    {u"対象地形状", u"対象形状"},
    {u"対象地高低差", u"対象比準高低差"},
    {u"対象地接面関係", u"対象接面関係"},
    {u"対象地画地その他", u"対象その他1"},
};

bool isOneOf(const QString &item, std::initializer_list<const char16_t *> names) {
    for (const char16_t *n : names)
        if (item == QStringView(n))
            return true;
    return false;
}

// The register's main-table field of that name (any width of digits and letters), or empty.
QString registerField(const QString &name) {
    if (name.isEmpty())
        return QString();
    // A sub-table field such as 街路その他 also comes back empty, because the names are meant for a
    // main-table recordset.
    const RegisterItem *item = FindRegisterField(name);
    return item && item->table == RegTable::Main ? QString::fromUtf8(item->field) : QString();
}

void put(Recordset &rs, const QString &name, const QVariant &value) {
    const QString field = registerField(name);
    if (!field.isEmpty())
        rs.SetValue(field, value);
}

// A field's value into the text column, or, when it holds a number, into the number column beside it.
void readInto(const Recordset &rs, const QString &name, GridModel &grid, int textCol, int row,
              const QString &numberFormat, const RegisterFigureShown &figureShown) {
    const QString field = registerField(name);
    if (field.isEmpty())
        return;
    const QVariant v = rs.Value(field);
    // The type of the stored value picks the column, not the item; the other cell of the pair
    // keeps what it had.
    if (v.isNull() || v.typeId() == QMetaType::QString) {
        grid.SetText(textCol, row, Nz_Str(v));
        return;
    }
    const QString shown = FormatPrintNum(Nz_Num(v), numberFormat);
    grid.SetText(textCol + 1, row, shown);
    // The callback defaults to an empty std::function, which would throw if called.
    if (figureShown)
        figureShown(textCol + 1, Nz_Num(v), shown);
}

} // namespace

QString Get_HyotakuFieldName(const QString &itemName) {
    for (const ItemField &f : kItemFields)
        if (itemName == QStringView(f.item))
            return QString::fromUtf16(f.field);
    return QString();
}

void Register_PutItem(Recordset &rs, const QString &itemName, const QString &standardText, double standardNumber,
                      const QString &lotText, double lotNumber) {
    if (itemName.isEmpty() || rs.NoMatch())
        return;
    // Edit comes after the checks, so it is always paired with the Update below; an unknown item
    // passes through both with no field set.
    rs.Edit();
    const QString f = Get_HyotakuFieldName(itemName);
    // Frontage 12.5 and 10 give 標準間口 = 12.5 and 対象間口 = 10; the two texts are ignored.
    if (isOneOf(itemName, {u"規模", u"間口", u"奥行"})) {
        put(rs, QStringLiteral("標準") + f, standardNumber);
        put(rs, QStringLiteral("対象") + f, lotNumber);
    } else if (isOneOf(itemName, {u"形状", u"高低差", u"接面関係", u"画地その他"})) {
        put(rs, QStringLiteral("標準") + f, standardText);
        put(rs, QStringLiteral("対象") + f, lotText);
    } else if (itemName == QStringView(u"方位")) {
        put(rs, f, MidByAnsiBytes(lotText, 1, 4)); // two full-width characters such as 北東
    } else if (isOneOf(itemName, {u"道路幅員", u"指定建ぺい率", u"指定容積率", u"基準容積率"})) {
        put(rs, f, lotNumber);
    } else if (isOneOf(itemName, {u"最寄り駅への距離", u"最寄りバス停への距離", u"圏域の中心(住)",
                                  u"商業中心への接近性(商)", u"幹線道路への距離(工)"})) {
        put(rs, f, lotText);
        // The row's own print flag decides which distance the number is: with 最寄駅直線印刷 at 1 it goes
        // to 最寄駅直線距離ｍ, otherwise to 最寄駅ｍ, and the other distance stays as it was.
        const QString straight = registerField(f + QStringLiteral("直線印刷"));
        const bool byStraightLine = !straight.isEmpty() && Nz_Num(rs.Value(straight)) == 1;
        put(rs, f + (byStraightLine ? QStringLiteral("直線距離m") : QStringLiteral("m")), lotNumber);
    } else if (!f.isEmpty()) {
        // The remaining items take the lot's text alone.
        put(rs, f, lotText);
    }
    rs.Update();
}

bool ReadRegisterItem(const Recordset &rs, const QString &registerItem, GridModel &grid, int row,
                      const RegisterFigureShown &figureShown) {
    const QString f = Get_HyotakuFieldName(registerItem);
    if (f.isEmpty())
        return false;
    if (f == QStringView(u"道路方位"))
        readInto(rs, f, grid, 7, row, QStringLiteral("0.00"), figureShown);
    else if (f == QStringView(u"道路幅員"))
        readInto(rs, f, grid, 7, row, QStringLiteral("0.0"), figureShown);
    else {
        readInto(rs, QStringLiteral("標準") + f, grid, 5, row, QStringLiteral("0.00"), figureShown);
        readInto(rs, QStringLiteral("対象") + f, grid, 7, row, QStringLiteral("0.00"), figureShown);
    }
    // True means that the item is in kItemFields, not that a cell was filled: 舗装の有無 asks for
    // 標準道路舗装, which the register lacks, so the row stays unchanged.
    return true;
}

} // namespace doza

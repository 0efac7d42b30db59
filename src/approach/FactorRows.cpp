/*
 * Prepares the factor rows of a correction grid from the item set of a use district, and sorts
 * distance items by the place they measure to. Set_Hosei_Komoku first clears old names, then loads
 * the shared factor-item arrays, and from these names the spare rows and formats the value cells.
 * The item names are matched as whole texts.
 */
#include "approach/FactorRows.h"

#include "factors/FactorItemArrays.h"
#include "common/Context.h"
#include "grid/GridModel.h"
#include "platform/fs/FsPath.h"

namespace doza {

namespace {

// The spare rows of each group: the rows below the design-time items.
bool IsSpareRow(int row) {
    // Ten rows in each of five groups; rows outside them never get a name from the item set.
    return (row >= 9 && row <= 18) || (row >= 26 && row <= 35) || (row >= 45 && row <= 54) ||
           (row >= 63 && row <= 72) || (row >= 74 && row <= 83);
}

// Name items of the transport group: their row header (the row's number) is not shown.
bool IsTransportNameItem(const QString &item) {
    static const char16_t *const names[] = {u"最寄り駅名", u"最寄りバス停名", u"圏域の中心名",        u"商業中心名",
                                            u"幹線道路名", u"交通その他名",   u"最寄公共施設への距離"};
    for (const char16_t *n : names)
        if (item == QStringView(n))
            return true;
    return false;
}

constexpr int kTextCharSet = 6;

} // namespace

int Set_Hosei_Komoku(const QString &youtoKuiki, const QString &shoshikiName, GridModel &grid) {
    for (int row = 1; row <= grid.MaxRows(); ++row)
        if (grid.CellType(1, row) != kCellTypeStaticText)
            grid.ClearText(GridBlock(1, row));

    // The load fills the arrays that factorItems() returns, so it has to run before they are read.
    const FactorItemLoad load = LoadFactorItemSet(youtoKuiki, shoshikiName, QString());
    const FactorItemArrays &a = factorItems();
    for (int r : load.rows) {
        if (!IsSpareRow(r) || r > grid.MaxRows())
            continue;
        if (r >= 26 && r <= 35 && IsTransportNameItem(FactorItemArrays::At(a.gaszYouHikakuKomoku, r)))
            grid.SetText(0, r, QString());
        grid.SetText(1, r, FactorItemArrays::At(a.gaszFactorItemNames, r));
    }
    // Without categories the value cells keep their present format, but the names above are
    // already written.
    if (!load.categoriesRead)
        return load.count;

    for (int r = 1; r <= load.count && r <= grid.MaxRows(); ++r) {
        // A fixed text cell in column 3 leaves the whole row unformatted, the case columns
        // included.
        if (grid.CellType(3, r) == kCellTypeStaticText)
            continue;
        const GridBlock lot(3, r);
        // A row beyond the end of the category array counts as category 0 and is formatted as
        // text.
        const int category = r < int(a.gaFactorItemCategory.size()) ? a.gaFactorItemCategory[r] : 0;
        if (category == 2) {
            grid.SetTypeHAlign(lot, 1);
        } else {
            grid.SetTypeEditCharSet(lot, kTextCharSet);
            grid.SetTypeHAlign(lot, 0);
        }
        // Read back from column 3 because category 2 sets only the alignment; the case columns 4,
        // 8, 12 and so on then take over whatever character set column 3 has.
        const int charSet = grid.TypeEditCharSet(3, r);
        const int align = grid.TypeHAlign(3, r);
        for (int c = 4; c <= grid.MaxCols(); c += 4) {
            grid.SetTypeEditCharSet(GridBlock(c, r), charSet);
            grid.SetTypeHAlign(GridBlock(c, r), align);
        }
    }
    return load.count;
}

// Names with brackets are listed in both half-width and full-width form, since only an exact match
// counts; an empty or unknown name gives "その他".
QString Get_KyoriShubetsu(const QString &itemName) {
    struct Kind {
        const char16_t *result;
        std::initializer_list<const char16_t *> names;
    };
    static const Kind kinds[] = {
        {u"駅", {u"最寄り駅への接近性", u"最寄り駅への距離", u"最寄り駅の性格", u"最寄り駅名", u"最寄り駅路線名"}},
        {u"バス停", {u"最寄りバス停への接近性", u"最寄りバス停への距離", u"最寄りバス停名"}},
        {u"商業施設",
         {u"商業施設への接近性", u"商業中心への距離", u"商業中心への接近性(商)", u"商業中心名",
          u"商業中心への接近性（商）", u"都心との距離", u"都心への距離", u"圏域の中心(住)", u"圏域の中心（住）",
          u"圏域の中心名"}},
        {u"公共施設", {u"公共施設への接近性", u"最寄公共施設への距離"}},
        {u"幹線道路",
         {u"幹線道路への距離", u"幹線道路への距離(工)", u"幹線道路への接近性", u"幹線道路名",
          u"幹線道路への距離（工）"}},
    };
    for (const Kind &k : kinds)
        for (const char16_t *n : k.names)
            if (itemName == QStringView(n))
                return QString::fromUtf16(k.result);
    return QStringLiteral("その他");
}

} // namespace doza

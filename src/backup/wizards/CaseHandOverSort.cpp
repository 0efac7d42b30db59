// The 表示順 of the hand-over wizard's case list: the orders each kind offers and the columns they sort by.
#include "backup/wizards/CaseHandOver.h"

#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

QStringList both(const char *item) {
    return {U(item) + U("の昇順"), U(item) + U("の降順")};
}

// The column of a per-kind item; 0 when the kind's list has none.
int itemColumn(const QString &item, const QString &kind) {
    const bool t = kind == u"取引宅地", s01 = kind == u"直接法", s02 = kind == u"間接法", s05 = kind == u"賃貸",
               z = kind == u"造成";
    if (item == u"調査年月日")
        return t ? 12 : (s05 || z) ? 10 : s02 ? 9 : 0;
    if (item == u"取引時点")
        return t ? 13 : 0;
    if (item == u"推定価格")
        return t ? 9 : 0;
    if (item == u"取引価格")
        return t ? 10 : 0;
    if (item == u"路線価")
        return t ? 30 : 0;
    if (item == u"幅員")
        return t ? 24 : 0;
    if (item == u"地積")
        return t ? 25 : 0;
    if (item == u"事情補正")
        return (t || s05) ? 14 : s02 ? 15 : 0;
    if (item == u"収益価格")
        return s01 ? 10 : s02 ? 11 : 0;
    if (item == u"実質賃料")
        return s05 ? 12 : 0;
    if (item == u"支払賃料")
        return s05 ? 13 : 0;
    if (item == u"素地の取得価格")
        return z ? 11 : 0;
    return 0;
}

} // namespace

QStringList HandOverSortOrders(const QString &kindText) {
    const QStringList common{U("管理番号（整理番号）順"), U("管理番号（整理番号）降順"), U("事例番号順")};
    if (kindText == u"造成")
        return both("調査年月日") + common + both("素地の取得価格");
    QStringList out = common;
    out << U("評価員番号順");
    if (kindText != u"直接法")
        out << U("管理番号（整理番号）の番号のみ順") << U("事例番号の番号のみ順");
    if (kindText == u"取引宅地") {
        out += both("調査年月日") + both("取引時点");
        out << U("所在及び地番順");
        for (const char *item : {"推定価格", "取引価格", "路線価", "幅員", "地積", "事情補正"})
            out += both(item);
    } else if (kindText == u"直接法") {
        out += both("収益価格");
        out << U("宅地番号順");
    } else if (kindText == u"間接法") {
        out += both("調査年月日") + both("収益価格") + both("事情補正");
    } else if (kindText == u"賃貸") {
        out += both("調査年月日") + both("実質賃料") + both("支払賃料") + both("事情補正");
        out << U("所在及び地番順");
    }
    return out;
}

void HandOverSortList(GridModel &list, const QString &kindText, const QString &order) {
    if (list.MaxRows() < 1)
        return;
    const int cols = list.MaxCols();
    const int sortKanri = cols - 3, sortJirei = cols - 2, appraiserCode = cols;
    std::vector<GridSortKey> keys;
    auto key = [&](int col, bool ascending = true) {
        keys.push_back({col, ascending ? kSortAscending : kSortDescending});
    };
    if (order == u"管理番号（整理番号）降順" || order == u"管理番号降順") {
        key(sortKanri, false);
    } else if (order == u"事例番号順" || order == u"宅地番号順") {
        key(sortJirei);
    } else if (order == u"評価員番号順") {
        key(appraiserCode);
        key(sortKanri);
    } else if (order == u"管理番号（整理番号）の番号のみ順" || order == u"管理番号の番号のみ順") {
        key(3);
        key(7);
    } else if (order == u"事例番号の番号のみ順") {
        key(5);
        key(7);
    } else if (order == u"所在及び地番順") {
        key(7);
        key(8);
    } else if (order.endsWith(U("の昇順")) || order.endsWith(U("の降順"))) {
        const int col = itemColumn(order.left(order.size() - 3), kindText);
        if (col > 0)
            key(col, order.endsWith(U("の昇順")));
        key(sortKanri);
    } else {
        key(sortKanri);
    }
    // Texts in the database's order, so that the key orders list the cases as the file does.
    list.Sort(GridBlock(1, 1, cols, list.MaxRows()), kSortByRow, keys, kTextOrderJapanese);
}

} // namespace doza

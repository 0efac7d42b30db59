#include "publicfmt/CaseListOrders.h"

#include <vector>

#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// Columns counted from the end of the list (its hidden sort keys): 0 the last, -2 and -3 the ones before.
constexpr int kFromEnd = 1000;
constexpr int kSortKanri = kFromEnd - 3;
constexpr int kSortJirei = kFromEnd - 2;
constexpr int kAppraiserCode = kFromEnd;
constexpr int kNone = -1; // the kind does not offer the order

struct Order {
    const char16_t *name;
    int t01Col; // first key in the transaction list
    int s05Col; // first key in the rental list
    bool descending;
    int second; // second key, ascending; 0 none (municipality 7 and location 8 are the same in both lists)
};

constexpr Order kOrders[] = {
    {u"管理番号順", kSortKanri, kSortKanri, false, 0},
    {u"管理番号降順", kSortKanri, kSortKanri, true, 0},
    {u"事例番号順", kSortJirei, kSortJirei, false, 0},
    {u"評価員番号順", kAppraiserCode, kAppraiserCode, false, kSortKanri},
    {u"管理番号の番号のみ順", 3, 3, false, 7},
    {u"事例番号の番号のみ順", 5, 5, false, 7},
    {u"調査年月日の昇順", 12, 10, false, kSortKanri},
    {u"調査年月日の降順", 12, 10, true, kSortKanri},
    {u"取引時点の昇順", 13, kNone, false, kSortKanri},
    {u"取引時点の降順", 13, kNone, true, kSortKanri},
    {u"所在及び地番順", 7, kNone, false, 8},
    {u"推定価格の昇順", 9, kNone, false, kSortKanri},
    {u"推定価格の降順", 9, kNone, true, kSortKanri},
    {u"取引価格の昇順", 10, kNone, false, kSortKanri},
    {u"取引価格の降順", 10, kNone, true, kSortKanri},
    {u"路線価の昇順", 30, kNone, false, kSortKanri},
    {u"路線価の降順", 30, kNone, true, kSortKanri},
    {u"幅員の昇順", 24, kNone, false, kSortKanri},
    {u"幅員の降順", 24, kNone, true, kSortKanri},
    {u"地積の昇順", 25, kNone, false, kSortKanri},
    {u"地積の降順", 25, kNone, true, kSortKanri},
    {u"事情補正の昇順", 14, 14, false, kSortKanri},
    {u"事情補正の降順", 14, 14, true, kSortKanri},
    // The rentals' own orders, after 事情補正 in their list.
    {u"実質賃料の昇順", kNone, 12, false, kSortKanri},
    {u"実質賃料の降順", kNone, 12, true, kSortKanri},
    {u"支払賃料の昇順", kNone, 13, false, kSortKanri},
    {u"支払賃料の降順", kNone, 13, true, kSortKanri},
    {u"所在及び地番順", kNone, 7, false, 8},
    {u"延床面積の昇順", kNone, 21, false, kSortKanri},
    {u"延床面積の降順", kNone, 21, true, kSortKanri},
    {u"契約面積の昇順", kNone, 22, false, kSortKanri},
    {u"契約面積の降順", kNone, 22, true, kSortKanri},
};

// The rentals offer their orders in this sequence: the shared six, the survey date, the rents, the
// circumstance correction, the location and the areas.
constexpr const char16_t *kS05Sequence[] = {
    u"管理番号順",           u"管理番号降順",     u"事例番号順",       u"評価員番号順",   u"管理番号の番号のみ順",
    u"事例番号の番号のみ順", u"調査年月日の昇順", u"調査年月日の降順", u"実質賃料の昇順", u"実質賃料の降順",
    u"支払賃料の昇順",       u"支払賃料の降順",   u"事情補正の昇順",   u"事情補正の降順", u"所在及び地番順",
    u"延床面積の昇順",       u"延床面積の降順",   u"契約面積の昇順",   u"契約面積の降順",
};

bool isT01(const QString &kind) {
    return kind == u"取引宅地";
}
bool isS05(const QString &kind) {
    return kind == u"賃貸";
}

int columnOf(const Order &o, const QString &kind) {
    return isT01(kind) ? o.t01Col : isS05(kind) ? o.s05Col : kNone;
}

const Order *findOrder(const QString &name, const QString &kind) {
    for (const Order &o : kOrders)
        if (name == QStringView(o.name) && columnOf(o, kind) != kNone)
            return &o;
    return nullptr;
}

int resolve(int col, int maxCols) {
    return col >= kFromEnd - 3 ? maxCols - (kFromEnd - col) : col;
}

} // namespace

QStringList PubCaseListOrders(const QString &kindName) {
    QStringList out;
    if (isT01(kindName)) {
        for (const Order &o : kOrders)
            if (o.t01Col != kNone)
                out << U(o.name);
    } else if (isS05(kindName)) {
        for (const char16_t *name : kS05Sequence)
            out << U(name);
    }
    return out;
}

QString PubDefaultCaseListOrder() {
    return U(u"管理番号順");
}

void PubSortCaseList(GridModel &list, const QString &kindName, const QString &order) {
    if (list.MaxRows() < 1 || list.MaxCols() < 4 || !(isT01(kindName) || isS05(kindName)))
        return;
    const Order *o = findOrder(order, kindName);
    if (!o)
        o = &kOrders[0];
    const int cols = list.MaxCols();
    std::vector<GridSortKey> keys{
        {resolve(columnOf(*o, kindName), cols), o->descending ? kSortDescending : kSortAscending}};
    if (o->second != 0)
        keys.push_back({resolve(o->second, cols), kSortAscending});
    list.Sort(GridBlock(1, 1, cols, list.MaxRows()), kSortByRow, keys);
}

} // namespace doza

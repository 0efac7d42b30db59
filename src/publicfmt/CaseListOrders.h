#pragma once
// The display orders (表示順) of the case lists of the public-format creation wizard: the orders a case kind
// offers and the columns of the kind's case list that each sorts by.
#include <QString>
#include <QStringList>

namespace doza {

class GridModel;

// The orders of "取引宅地" (23) or "賃貸" (19), in the order offered; empty for another kind.
QStringList PubCaseListOrders(const QString &kindName);
// The order the list opens in for a kind: "管理番号順".
QString PubDefaultCaseListOrder();
// Sorts the rows of a list laid out for the kind by the order (an empty or unknown order sorts as
// "管理番号順"); rows keep their ticks. Nothing for an empty list.
void PubSortCaseList(GridModel &list, const QString &kindName, const QString &order);

} // namespace doza

#pragma once
// The case data list's view of the card that opened it: the point master implements DataListCaller itself; the
// transaction card and the case masters of the shared frame are reached through their public members.
#include <memory>

#include "cases/datalist/DataListState.h"

class QObject;

namespace doza {

class GridModel;

// The caller behind a card form: the form itself when it implements the interface, else an adapter made into
// `holder` (SI_T01, SI_S01, SI_S02, SI_S05, SI_Z01). Null for any other object.
DataListCaller *DataListCallerOf(QObject *card, std::unique_ptr<DataListCaller> &holder);

// The hand-over of a sheet's cells: `to` takes the size of `from` and the text of every cell.
void CopySheetText(const GridModel &from, GridModel &to);

} // namespace doza

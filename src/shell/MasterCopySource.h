#pragma once
// The list a master screen hands to the master copy screen: set by the caller just before it opens the copy,
// read by the copy's writers (column 1 the tick, the key columns from 2), cleared when the copy closes.
#include <QPointer>
#include <QString>
#include <functional>

#include "grid/GridModel.h"

namespace doza {

struct MasterCopySource {
    GridModel *list = nullptr;     // the caller's list grid
    QString setName;               // factor-item list: the set its label names ("SI_YOU_1" .. "SI_YOU_4")
    QString caseKind;              // area-factor input: its case-kind choice ("取引事例")
    std::function<void()> repaint; // the caller's list repainted after each record
};

void SetMasterCopySource(MasterCopySource source);
MasterCopySource &CurrentMasterCopySource();
void ClearMasterCopySource();

// Whether a tick cell's text reads as true ("1", "-1", "True").
bool CopySourceTicked(const GridModel &list, int row, int col = 1);

} // namespace doza

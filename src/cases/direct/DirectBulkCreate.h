#pragma once
// 収益マスタ一括作成: the direct-method case on the card copied as the case of every standard lot the user ticks,
// each with its own key, title and register items, adopted into the lot's income approach and recomputed there.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "cases/CardBuffer.h"
#include "lots/LotKey.h"

namespace doza {

class GridModel;

// A ticked lot of the lot picker (columns 3, 4 and 5 of its grid).
struct S01BulkLot {
    QString lotNo;
    double lotNo1 = 0;
    double lotNo2 = 0;
};

// The ticked rows (column 1 "1") of the lot picker's grid, in order.
std::vector<S01BulkLot> S01_TickedLots(const GridModel &picker);

struct S01BulkHooks {
    // The lot picker (SI_02_Select): the ticked lots, nullopt when cancelled.
    std::function<std::optional<std::vector<S01BulkLot>>()> pickLots;
    // LotRecalc_SI_06 of the lot (label: lot number "######" and "－" number２ "######").
    std::function<void(const QString &label, const LotKey &lot)> lotRecalc;
    // The screen's steps after the template is reloaded: the slot of the focused control marked again, the
    // list's active cell (2, 0) and the case list searched again without saving (ZpfSearchReDisp false, "").
    std::function<void()> reSearch;
};

// Runs the command on the session's card (directCardSession()): key check, question, picker, the overwrite
// question per existing case (msg1 "上書き確認"), creation, adoption into SI_06.MDB, the recompute hook, the
// template reloaded and the summary. A lot without a register record is skipped. Returns the count created.
int S01_BulkCreate(const S01BulkHooks &hooks);

} // namespace doza

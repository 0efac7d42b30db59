#pragma once
// Held by a batch run over many cases (gvBatchMode 1, a card loaded or saved per case): the case files and the
// sheets beside them stay open from one card to the next and each file's layout is checked once, not per card.
// Every card save is still its own unit; the files close when the run ends.
#include <optional>

#include "platform/db/Database.h"
#include "storage/CaseTableMigrations.h"

namespace doza {

class CardBatchRun {
public:
    CardBatchRun() { ++depth_; }
    ~CardBatchRun() {
        if (--depth_ == 0)
            priceMonth_.reset();
    }
    CardBatchRun(const CardBatchRun &) = delete;
    CardBatchRun &operator=(const CardBatchRun &) = delete;

    // The title page's price month (Get_KakakuTsuki): read once per run while one lives, else at every call.
    // A run changes no title page.
    static double PriceMonth();

private:
    DbKeepOpenScope keepFilesOpen_;
    CaseLayoutCheckScope checkLayoutsOnce_;
    static inline int depth_ = 0;
    static inline std::optional<double> priceMonth_;
};

} // namespace doza

/*
 * Answers the price month, read at first request and kept until the outermost run ends.
 */
#include "cases/CardBatchRun.h"

#include "common/TitleInfo.h"

namespace doza {

double CardBatchRun::PriceMonth() {
    if (depth_ == 0)
        return Get_KakakuTsuki();
    if (!priceMonth_)
        priceMonth_ = Get_KakakuTsuki();
    return *priceMonth_;
}

} // namespace doza

#include "cases/rental/EffectiveRent.h"

#include <cmath>

#include "cases/rental/RentalEntryRules.h"
#include "common/Rounding.h"

namespace doza {

using namespace rental;

namespace {

double yen(double v) {
    return RoundValue(v, 1, 0, 0);
}

// Calculator input → rental card input.
constexpr int kToCard[11] = {17, 18, 21, 22, 23, 24, 15, 16, 10, 19, 20};

} // namespace

void ChintaiKeisan(ChintaiValues &v) {
    const double area = v[8];
    if (area != 0)
        for (int i : {0, 2, 4})
            if (v[size_t(i)] != 0)
                v[size_t(i) + 1] = yen(v[size_t(i)] / area);
    const double r = v[6] / 100;
    const double n = v[7];
    if (r != 0) {
        // The key money is amortised over n years with interest r; without a period only the deposit earns.
        const double b =
            n == 0 ? v[0] + v[2] * r / 12 : v[0] + (v[2] * r + v[4] * (r + r / (std::pow(1 + r, n) - 1))) / 12;
        if (std::isfinite(b))
            v[9] = yen(b);
    }
    if (area != 0 && v[9] != 0)
        v[10] = yen(v[9] / area);
}

ChintaiValues ChintaiFromCard(const CardBuffer &card) {
    ChintaiValues v{};
    for (int i : {8, 6, 7, 0, 2, 4})
        v[size_t(i)] = card.number(kN1, kToCard[i]);
    return v;
}

void ChintaiToCard(const ChintaiValues &v, CardBuffer &card) {
    for (int i = 0; i < 11; ++i)
        card.setNumber(kN1, kToCard[i], v[size_t(i)]);
}

} // namespace doza

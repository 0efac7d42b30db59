#include "common/Rounding.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "common/SettingsRecord.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

using i128 = __int128;

// An exact decimal c × 10^e. Coefficients stay small (the 15 digits read from a Double, shifted and cut),
// so the 128-bit arithmetic below never overflows.
struct Dec {
    i128 c = 0;
    int e = 0;
};

// Scaling past this many places drops every digit of a coefficient.
constexpr int kMaxPlaces = 30;

// 10^0 … 10^38, every power a 128-bit coefficient holds.
constexpr auto kPow10 = [] {
    std::array<i128, 39> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

i128 pow10(int n) {
    if (n >= 0 && n < int(kPow10.size()))
        return kPow10[std::size_t(n)];
    i128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

bool Fits64(i128 c) {
    return c >= std::numeric_limits<long long>::min() && c <= std::numeric_limits<long long>::max();
}

// The quotient and remainder of a division (toward zero), in 64 bits when both fit: a 128-bit division is
// a library call several times as long.
i128 Quotient(i128 a, i128 b) {
    return Fits64(a) && Fits64(b) ? i128((long long)a / (long long)b) : a / b;
}
i128 Remainder(i128 a, i128 b) {
    return Fits64(a) && Fits64(b) ? i128((long long)a % (long long)b) : a % b;
}

Dec normalised(Dec v) {
    if (v.c == 0)
        return {};
    if (Fits64(v.c)) {
        long long c = (long long)v.c;
        while (c % 10 == 0) {
            c /= 10;
            ++v.e;
        }
        return {c, v.e};
    }
    while (v.c % 10 == 0) {
        v.c /= 10;
        ++v.e;
    }
    return v;
}

// The value as printed with 15 significant digits.
Dec Read(double value) {
    if (value == 0)
        return {};
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    *res.ptr = '\0';
    long long c = 0; // 15 digits
    const bool negative = buf[0] == '-';
    char *p = buf + (negative ? 1 : 0);
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            c = c * 10 + (*p - '0');
    return normalised({negative ? -c : c, std::atoi(p + 1) - 14});
}

double ToDouble(Dec v) {
    if (v.c == 0)
        return 0.0;
    // A coefficient below 2^53 and a power of ten up to 10^22 are both exact doubles, and one multiplication or
    // division of them rounds once: the nearest double, as the text road below gives it.
    constexpr double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr i128 kExactLimit = i128(1) << 53;
    if (v.c <= kExactLimit && v.c >= -kExactLimit && v.e >= -22 && v.e <= 22) {
        const double c = double((long long)v.c);
        return v.e >= 0 ? c * kExactPow10[v.e] : c / kExactPow10[-v.e];
    }
    char buf[80];
    char *p = buf + 40;
    *p = '\0';
    i128 m = v.c < 0 ? -v.c : v.c;
    do {
        *--p = static_cast<char>('0' + static_cast<int>(m % 10));
        m /= 10;
    } while (m != 0);
    if (v.c < 0)
        *--p = '-';
    char *end = buf + 40;
    end += std::snprintf(end, 40, "e%d", v.e);
    double result = 0;
    const auto res = std::from_chars(p, end, result);
    if (res.ec == std::errc::result_out_of_range) {
        if (v.e < 0)
            return 0.0;
        return v.c < 0 ? -HUGE_VAL : HUGE_VAL;
    }
    return result;
}

Dec Abs(Dec v) {
    return {v.c < 0 ? -v.c : v.c, v.e};
}
Dec Negate(Dec v) {
    return {-v.c, v.e};
}
Dec Shift(Dec v, int places) {
    return v.c == 0 ? v : Dec{v.c, v.e + places};
}

int DigitCount(i128 m) {
    if (m < 0)
        m = -m;
    int n = 0;
    while (m != 0) {
        m /= 10;
        ++n;
    }
    return n;
}

// Number of digits of the whole part of a non-zero magnitude (0 below 1).
int WholeDigits(Dec v) {
    return v.c == 0 ? 0 : qMax(0, DigitCount(v.c) + v.e);
}

// |v| < 10^p.
bool MagnitudeBelowPow10(Dec v, int p) {
    return v.c == 0 || DigitCount(v.c) + v.e <= p;
}

int Compare(Dec a, Dec b) {
    a = normalised(a);
    b = normalised(b);
    const int sa = a.c < 0 ? -1 : (a.c > 0 ? 1 : 0);
    const int sb = b.c < 0 ? -1 : (b.c > 0 ? 1 : 0);
    if (sa != sb || sa == 0)
        return sa < sb ? -1 : (sa > sb ? 1 : 0);
    const int oa = DigitCount(a.c) + a.e;
    const int ob = DigitCount(b.c) + b.e;
    if (oa != ob)
        return (oa < ob ? -1 : 1) * sa;
    // Same order of magnitude: the exponents differ by less than the digit counts, so aligning is safe.
    const int e = qMin(a.e, b.e);
    const i128 ca = a.c * pow10(a.e - e);
    const i128 cb = b.c * pow10(b.e - e);
    return ca < cb ? -1 : (ca > cb ? 1 : 0);
}

// Rounds at the place 10^place, ties to even (the conversion into the four-decimal fixed-point form).
Dec RoundHalfEven(Dec v, int place) {
    if (v.e >= place)
        return v;
    const int k = place - v.e;
    if (k > kMaxPlaces)
        return {};
    const i128 p = pow10(k);
    i128 q = Quotient(v.c, p);
    const i128 r = Remainder(v.c, p);
    const i128 twice = (r < 0 ? -r : r) * 2;
    if (twice > p || (twice == p && q % 2 != 0))
        q += v.c < 0 ? -1 : 1;
    return normalised({q, place});
}

// Cuts toward zero at the place 10^place.
Dec TruncateAt(Dec v, int place) {
    if (v.e >= place)
        return v;
    const int k = place - v.e;
    if (k > kMaxPlaces)
        return {};
    return normalised({Quotient(v.c, pow10(k)), place});
}

// floor(v + tenths / 10) for 0 <= tenths <= 9: VB's Int of the value plus the addend.
Dec FloorPlusTenths(Dec v, int tenths) {
    if (v.e >= 0)
        return v;
    const int k = -v.e;
    if (k > kMaxPlaces) // |v| is far below a ten-thousandth
        return v.c < 0 && tenths == 0 ? Dec{-1, 0} : Dec{};
    const i128 p = pow10(k);
    const i128 n = v.c + tenths * pow10(k - 1);
    i128 q = Quotient(n, p);
    if (Remainder(n, p) != 0 && n < 0)
        q -= 1;
    return normalised({q, 0});
}

// Fix: the whole part toward zero.
Dec Fix(Dec v) {
    return TruncateAt(v, 0);
}

// Whole number of a magnitude, rounded at units by the addend (Int(m + h) on m >= 0).
Dec WholeOfMagnitude(Dec m, int tenths) {
    return FloorPlusTenths(m, tenths);
}

Dec Add(Dec a, Dec b) {
    if (a.c == 0)
        return b;
    if (b.c == 0)
        return a;
    const int e = qMin(a.e, b.e);
    return normalised({a.c * pow10(a.e - e) + b.c * pow10(b.e - e), e});
}

Dec Whole(long long n) {
    return normalised({n, 0});
}

int UnitsDigit(Dec whole) {
    if (whole.c == 0 || whole.e > 0)
        return 0;
    const i128 c = whole.c < 0 ? -whole.c : whole.c;
    return static_cast<int>(c % 10);
}

// Half steps on a whole number r: units 0-3 down to the ten, 4-6 to the five, 7-9 up to the next ten.
Dec HalfSteps(Dec tens, int units) {
    const Dec base = Shift(tens, 1);
    if (units <= 3)
        return base;
    if (units <= 6)
        return Add(base, Whole(5));
    return Add(base, Whole(10));
}

Dec WithSign(Dec magnitude, bool negative) {
    return negative ? Negate(magnitude) : magnitude;
}

// VB CInt of a Double: half to even, kept in the 16-bit range.
int ToDigitPosition(double d) {
    const double r = std::nearbyint(d);
    return static_cast<int>(qBound(-32768.0, r, 32767.0));
}

int ModeOfMethodWord(const QString &word, int otherwise) {
    if (word == QStringLiteral("四捨五入"))
        return 1;
    if (word == QStringLiteral("切り上げ"))
        return 5;
    if (word == QStringLiteral("切り捨て"))
        return 2;
    return otherwise;
}

} // namespace

double RoundValue(double value, int mode, int digits, int currencyFlag) {
    if (!std::isfinite(value))
        return value;
    // A whole number of at most 15 digits rounded at units by a plain mode is itself: the decimal road below
    // reads it exactly and gives it back (0 as 0). Most amounts in yen are whole already.
    if (digits == 0 && (mode == 1 || mode == 2 || mode == 5) && std::abs(value) < 1e15 && value == std::trunc(value))
        return value == 0 ? 0.0 : value;
    Dec v = Read(value);

    if (currencyFlag == 0 && digits > -4 && Compare(Abs(v), Whole(9223372036LL)) < 0) {
        // value × 10,000 into the fixed-point form (nearest ten-thousandth), cut to a whole count.
        v = TruncateAt(RoundHalfEven(v, -8), -4);
    }
    if (v.c == 0)
        return 0.0;

    const bool negative = v.c < 0;
    const Dec m = Abs(v);
    Dec r;
    switch (mode) {
    case 1:
    case 2:
    case 5: {
        const int tenths = mode == 1 ? 5 : (mode == 5 ? 9 : 0);
        if (digits == 0) {
            r = WholeOfMagnitude(m, tenths);
        } else {
            const Dec scaled = RoundHalfEven(Shift(m, -digits), -4);
            r = Shift(WholeOfMagnitude(scaled, tenths), digits);
        }
        break;
    }
    case 3:
    case 4: {
        const int tenths = mode == 3 ? 5 : 0;
        if (MagnitudeBelowPow10(m, 3)) {
            r = WholeOfMagnitude(m, tenths);
        } else {
            const int places = WholeDigits(m) - 3;
            const Dec scaled = RoundHalfEven(Shift(m, -places), -4);
            r = Shift(WholeOfMagnitude(scaled, tenths), places);
        }
        break;
    }
    default:
        return 0.0;
    }
    return ToDouble(WithSign(r, negative));
}

double RoundByMode(double value, int digits, std::optional<int> mode, std::optional<int> significantDigits) {
    if (!std::isfinite(value))
        return value;
    const Dec v = Read(value);
    int d = digits;
    if (significantDigits) {
        if (MagnitudeBelowPow10(v, 2))
            return value;
        d = WholeDigits(v) - *significantDigits;
    }

    const int md = mode.value_or(2);
    if (md < 0 || md > 5)
        return 0.0;

    if (md >= 4) {
        // Toward minus infinity on the signed value.
        const Dec s = Shift(v, -d);
        return ToDouble(Shift(FloorPlusTenths(s, md == 5 ? 9 : 0), d));
    }

    const bool negative = v.c < 0;
    const Dec s = Shift(Abs(v), -d);
    Dec r;
    switch (md) {
    case 0:
        r = Fix(s);
        break;
    case 1:
        r = WholeOfMagnitude(s, 9);
        break;
    case 2:
        r = WholeOfMagnitude(s, 5);
        break;
    case 3:
        if (d == 0) {
            // The units digit is taken after rounding to a whole number; the tens come from that same whole
            // number, so 1239.6 goes to 1240 with 1239.
            const Dec whole = RoundHalfEven(s, 0);
            r = HalfSteps(Fix(Shift(whole, -1)), UnitsDigit(whole));
        } else {
            const Dec whole = Fix(s);
            r = HalfSteps(Fix(Shift(s, -1)), UnitsDigit(whole));
        }
        break;
    }
    return ToDouble(WithSign(Shift(r, d), negative));
}

double RoundByMethodName(double value, int category) {
    if (category < 1 || category > 5)
        return value;
    // Price kind k: its flag in TopThreeDigits[k - 1], its method and digits in column k + 1 of the price grid.
    const SettingsRecord &s = gtSettings();
    if (s.TopThreeDigits[category - 1] == 1)
        return RoundValue(value, 3, 0, 0);
    const int column = category + 1;
    const int mode = ModeOfMethodWord(s.PriceRoundMethod[column], 0);
    if (mode == 0)
        return RoundValue(value, 3, 0, 0);

    // Size band: 1 below 100, then one band per power of ten up to band 11 from 10^11; negatives in band 1.
    // Band b is row b + 1 of the grid.
    const Dec v = Read(value);
    int band = 1;
    if (v.c > 0) {
        while (band < 11 && !MagnitudeBelowPow10(v, band + 1))
            ++band;
    }
    return RoundValue(value, mode, ToDigitPosition(s.PriceRoundDigits(column, band + 1)), 0);
}

double RoundByNames(double value, const QString &digitWord, const QString &methodWord) {
    if (value == 0 || digitWord.isEmpty() || methodWord.isEmpty())
        return value;
    const QString digit = RTrimBlanks(digitWord);
    const int d = digit == QStringLiteral("小数１位") ? -1 : 0;
    return RoundValue(value, ModeOfMethodWord(RTrimBlanks(methodWord), 0), d, 0);
}

double RoundTwoDigits(double value) {
    if (value == 0 || value < 50)
        return value;
    if (value < 100)
        return RoundValue(value, 1, 1, 0);
    return RoundByMode(value, 0, 2, 2);
}

QVariant ZeroIfNegative(const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
    case QMetaType::Double:
    case QMetaType::Float:
        if (value.toDouble() < 0)
            return QVariant(0);
        return value;
    default:
        return value;
    }
}

} // namespace doza

#include "approach/ui/SI_08_Focus.h"

#include <map>

namespace doza {

namespace {

constexpr int kAddKey = 107;

bool isOfficialCode(int k) {
    return (k >= 13 && k <= 41 && k % 2 == 1) || k == 93;
}
bool isBenchmarkCode(int k) {
    return (k >= 54 && k <= 82 && k % 2 == 0) || k == 104;
}

} // namespace

PointMaster PointMasterOf(int k) {
    if (k == 2 || k == 43)
        return PointMaster::PointNumber;
    if (k == 5 || k == 46)
        return PointMaster::Era;
    if ((k >= 13 && k <= 21 && k % 2 == 1) || (k >= 54 && k <= 62 && k % 2 == 0))
        return PointMaster::TimeRows;
    if ((k >= 23 && k <= 31 && k % 2 == 1) || (k >= 64 && k <= 72 && k % 2 == 0) || k == 93 || k == 104)
        return PointMaster::StandardRows;
    if ((k >= 33 && k <= 41 && k % 2 == 1) || (k >= 74 && k <= 82 && k % 2 == 0))
        return PointMaster::AreaRows;
    return PointMaster::None;
}

int PointHalfOfCode(int k) {
    if (PointMasterOf(k) == PointMaster::None)
        return 0;
    return (k == 2 || k == 5 || isOfficialCode(k)) ? 1 : 2;
}

int PointTextOfCode(int k) {
    switch (k) {
    case 2:
        return 1;
    case 43:
        return 18;
    case 5:
        return 2;
    case 46:
        return 19;
    case 93:
        return 41;
    case 104:
        return 48;
    default:
        break;
    }
    if (PointMasterOf(k) == PointMaster::None)
        return -1;
    return isOfficialCode(k) ? (k - 13) / 2 + 3 : (k - 54) / 2 + 20;
}

int PointChoiceMasterNo(int k) {
    switch (PointMasterOf(k)) {
    case PointMaster::TimeRows:
        return 40;
    case PointMaster::StandardRows:
        return 41;
    case PointMaster::AreaRows:
        return 42;
    default:
        return 0;
    }
}

PointFocus PointEnterNext(bool fromNumber, int k, double value, int key) {
    using K = PointFocus::Kind;
    if (fromNumber) {
        if (isOfficialCode(k) || isBenchmarkCode(k)) {
            if (key == kAddKey || value == 0)
                return {K::Text, PointTextOfCode(k)};
            return {K::Number, k + 1};
        }
        if (k == 5)
            return value == 0 ? PointFocus{K::Text, 2} : PointFocus{K::Number, 6};
        if (k == 46)
            return value == 0 ? PointFocus{K::Text, 19} : PointFocus{K::Number, 47};
        static const std::map<int, PointFocus> fixed = {
            {2, {K::Number, 3}},   {43, {K::Number, 44}}, {11, {K::Number, 12}}, {52, {K::Number, 53}},
            {85, {K::Number, 13}}, {96, {K::Number, 54}}, {22, {K::Number, 86}}, {63, {K::Number, 97}},
            {86, {K::Text, 35}},   {97, {K::Text, 42}},   {24, {K::Text, 36}},   {26, {K::Text, 37}},
            {28, {K::Text, 38}},   {30, {K::Text, 39}},   {32, {K::Text, 40}},   {65, {K::Text, 43}},
            {67, {K::Text, 44}},   {69, {K::Text, 45}},   {71, {K::Text, 46}},   {73, {K::Text, 47}},
        };
        if (const auto it = fixed.find(k); it != fixed.end())
            return it->second;
        if (k == 12 || k == 42 || k == 53 || k == 83 || (k >= 87 && k <= 92) || k == 94 || (k >= 98 && k <= 103) ||
            k == 105)
            return {};
        return {K::Number, k + 1};
    }
    static const std::map<int, int> toNumber = {
        {0, 0},   {1, 3},   {18, 44}, {2, 6},   {19, 47}, {3, 14},  {4, 16},  {5, 18},   {6, 20},   {7, 22},
        {8, 24},  {9, 26},  {10, 28}, {11, 30}, {12, 32}, {41, 94}, {13, 34}, {14, 36},  {15, 38},  {16, 40},
        {17, 42}, {35, 23}, {36, 25}, {37, 27}, {38, 29}, {39, 31}, {40, 93}, {20, 55},  {21, 57},  {22, 59},
        {23, 61}, {24, 63}, {25, 65}, {26, 67}, {27, 69}, {28, 71}, {29, 73}, {48, 105}, {30, 75},  {31, 77},
        {32, 79}, {33, 81}, {34, 83}, {42, 64}, {43, 66}, {44, 68}, {45, 70}, {46, 72},  {47, 104},
    };
    if (const auto it = toNumber.find(k); it != toNumber.end())
        return {K::Number, it->second};
    return {K::Text, k + 1};
}

} // namespace doza

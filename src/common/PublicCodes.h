#pragma once
// The eras and prefectures as public fact: the one table the date conversions use and the installation
// writes into every master that lists them.
#include <QtGlobal>
#include <iterator>

namespace doza {

struct EraFact {
    qint32 startDate;     // first day as the number yyyymmdd
    const char16_t *name; // "令和"
    const char16_t *mark; // "R"
};

// Oldest first.
inline constexpr EraFact kEraFacts[] = {
    {18680908, u"明治", u"M"}, {19120730, u"大正", u"T"}, {19261225, u"昭和", u"S"},
    {19890108, u"平成", u"H"}, {20190501, u"令和", u"R"},
};

// An era's code in the masters: the Gregorian year before its first year, so code + era year is the
// Gregorian year (平成 1988, 令和 2018).
constexpr int EraCode(const EraFact &era) {
    return era.startDate / 10000 - 1;
}

// The prefectures in the order of their JIS codes: entry i has the code i + 1 (01 北海道 … 47 沖縄県).
inline constexpr const char16_t *kPrefectureNames[] = {
    u"北海道", u"青森県", u"岩手県", u"宮城県",   u"秋田県", u"山形県",   u"福島県", u"茨城県", u"栃木県", u"群馬県",
    u"埼玉県", u"千葉県", u"東京都", u"神奈川県", u"新潟県", u"富山県",   u"石川県", u"福井県", u"山梨県", u"長野県",
    u"岐阜県", u"静岡県", u"愛知県", u"三重県",   u"滋賀県", u"京都府",   u"大阪府", u"兵庫県", u"奈良県", u"和歌山県",
    u"鳥取県", u"島根県", u"岡山県", u"広島県",   u"山口県", u"徳島県",   u"香川県", u"愛媛県", u"高知県", u"福岡県",
    u"佐賀県", u"長崎県", u"熊本県", u"大分県",   u"宮崎県", u"鹿児島県", u"沖縄県",
};
static_assert(std::size(kPrefectureNames) == 47);

} // namespace doza

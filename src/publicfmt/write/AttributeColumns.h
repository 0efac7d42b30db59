#pragma once
// The source of each column of the attribute record that a table can state (columns 1 to 109 and 158 to 292);
// the time correction and standardization columns 110 to 157, which depend on the kind of land, are filled in
// AttributeSources.cpp. Only the attribute-record filler reads these tables.
#include <span>

namespace doza {

enum class AttrSrc : unsigned char {
    KeyText,      // 管理１ of the case
    KeyNumber,    // 管理２
    Text,         // the header field as stored (Null: the empty text)
    TrimmedText,  // the header field, trailing blanks removed
    JoinedText,   // the header field, every CR LF removed
    HeaderNumber, // the header field read as a number
    Value,        // 取引宅地２ page a, item b
    Code,         // 取引宅地３ page a, item b
    Uni,          // the header field's code in unified list a (b 1: the last matching entry wins)
    Pub,          // the header field's code in public-evaluation list a
    EraDate,      // era in the header field, year, month and day items a, b, c of page 1: yyyymmdd
    EraYear,      // era in the header field, year item a of page 1: the Gregorian year
    Coordinate,   // page a, item b in degrees: ten-millionths of a degree
    CityName,     // the municipality of the prefecture and city codes (page 1, items 2 and 3)
    VacantLand,   // the vacant-land correction (page 1, item 13) when it is to be written
    Circumstance, // 100 + page 1, item 27
    TimePoint,    // the contract date when there is one, else the registration-cause date
    Lines,        // line a (from 1) of the header field split into lines of 200 bytes
    Fixed,        // the text of `field`
};

struct AttrColumn {
    const char16_t *path; // the column's bracketed path
    AttrSrc src;
    const char16_t *field = nullptr; // the header field, or the fixed text
    short a = 0, b = 0, c = 0;
};

std::span<const AttrColumn> AttributeColumnsFirst();  // columns 1 to 109
std::span<const AttrColumn> AttributeColumnsSecond(); // columns 158 to 292

} // namespace doza

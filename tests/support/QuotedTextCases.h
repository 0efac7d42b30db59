#pragma once
// The texts every writer of the files that keep their quotes as they stand is tried with: quotes at the start,
// inside, doubled and at the end, and commas, which such a file carries; a quote directly before the comma, a
// line break, which it cannot carry and which the run names instead of writing.
#include <array>

namespace doza::test {

struct QuotedTextCase {
    const char *text;
    bool carried;
};

inline constexpr std::array<QuotedTextCase, 15> kQuotedTextCases = {{{"\"", true},
                                                                    {"\"\"", true},
                                                                    {"\"x", true},
                                                                    {"y\"", true},
                                                                    {"a\"b", true},
                                                                    {"a\"\"b", true},
                                                                    {"a,b", true},
                                                                    {",", true},
                                                                    {"\"a,\"b\"", true},
                                                                    {"\"\"a\"\"b,c\"\"", true},
                                                                    {"a\",b", false},
                                                                    {"x\",", false},
                                                                    {"p\rq", false},
                                                                    {"p\nq", false},
                                                                    {"a\r\nb", false}}};

} // namespace doza::test

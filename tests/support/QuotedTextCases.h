#pragma once
// The texts the writers of files that keep their quotes as they stand are tried with.
#include <array>

namespace doza::test {

// For the files read by the line split: quotes at the start, inside, doubled and at the end, and commas, which such
// a file carries; a quote directly before the comma, a line break, which it cannot carry and which the run names
// instead of writing.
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

// Whether the case holds a line break, which the files whose rule drops line breaks write without it (their
// cases are kCp932WriterCases).
inline constexpr bool HoldsLineBreak(const char *text) {
    for (; *text; ++text)
        if (*text == '\r' || *text == '\n')
            return true;
    return false;
}

// For the files read through the item reader, which carries line breaks: `named` when the item reader would end
// the text early, so that a writer must name it instead of writing it.
struct ItemReaderTextCase {
    const char *text;
    bool named;
};

inline constexpr ItemReaderTextCase kItemReaderTextCases[] = {
    {"\"先頭", false}, {"中\"間", false}, {"区切\",前", true}, {"末尾\"", false},    {"a,b", false},  {"a\rb", false},
    {"a\nb", false},   {"a\r\nb", false}, {"改\"\n行", false}, {"改\"\r\n行", true}, {"\"\"", false}, {"a\"\"b", false},
};

} // namespace doza::test

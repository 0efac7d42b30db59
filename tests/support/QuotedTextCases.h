#pragma once
// Texts with quotes at the start, inside, before a comma, at the end and before a line break, commas and line
// breaks, for the files that write quoted texts as they stand and read them through the item reader: `named`
// when the item reader would end the text early, so that a writer must name it instead of writing it.
namespace doza::test {

struct QuotedTextCase {
    const char *text;
    bool named;
};

inline constexpr QuotedTextCase kItemReaderTextCases[] = {
    {"\"先頭", false}, {"中\"間", false}, {"区切\",前", true}, {"末尾\"", false},   {"a,b", false},
    {"a\rb", false},   {"a\nb", false},   {"a\r\nb", false},   {"改\"\n行", true}, {"\"\"", false},
    {"a\"\"b", false},
};

} // namespace doza::test

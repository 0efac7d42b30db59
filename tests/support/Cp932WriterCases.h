#pragma once
// The texts every writer of a CP932 file is tried with: a character CP932 cannot hold, one it holds only in its
// IBM extension, a quote a tab keeps from the comma, and line breaks, with what each kind of file makes of them.
#include <QString>
#include <array>

namespace doza::test {

enum class Cp932Outcome {
    ReadsBack,     // written and read back exactly
    Named,         // named before anything is written; nothing written
    WithoutBreaks, // written without its CR, LF and TAB, as the file's rule says, and named in the completion
};

struct Cp932WriterCase {
    const char *text;
    Cp932Outcome removesBreaks;    // comma lines whose rule drops CR, LF and TAB (Tokyo, association)
    Cp932Outcome barRemovesBreaks; // "|" lines whose rule drops them (the 2027 hand-over set)
    Cp932Outcome lineFile;         // comma lines written as given and read one line at a time (標準宅地.txt)
    Cp932Outcome recordFile;       // quotes doubled, line breaks inside quotes (the register CSV)
    Cp932Outcome quoteEnds;        // quotes once, line breaks inside quotes, any quote ends the text (メモ価格.CSV)
    Cp932Outcome marksBreaks;      // "|" lines that carry line breaks and tabs as marks (the report text)
};

using O = Cp932Outcome;
inline constexpr std::array<Cp932WriterCase, 7> kCp932WriterCases = {{
    {"\xF0\xA0\xAE\xB7野\"家\"", O::Named, O::Named, O::Named, O::Named, O::Named, O::Named},
    {"‖", O::Named, O::Named, O::Named, O::Named, O::Named, O::Named}, // CP932 would write the bytes of ∥
    {"髙橋", O::ReadsBack, O::ReadsBack, O::ReadsBack, O::ReadsBack, O::ReadsBack, O::ReadsBack},
    {"a\t\"\t,b", O::Named, O::WithoutBreaks, O::ReadsBack, O::ReadsBack, O::Named, O::ReadsBack},
    {"改\r行", O::WithoutBreaks, O::WithoutBreaks, O::Named, O::ReadsBack, O::ReadsBack, O::ReadsBack},
    {"改\n行", O::WithoutBreaks, O::WithoutBreaks, O::Named, O::ReadsBack, O::ReadsBack, O::ReadsBack},
    {"改\r\n行", O::WithoutBreaks, O::WithoutBreaks, O::Named, O::ReadsBack, O::ReadsBack, O::ReadsBack},
}};

// The text as a file whose rule drops CR, LF and TAB holds it.
inline QString WithoutBreaks(const QString &text) {
    QString t = text;
    t.remove(u'\r').remove(u'\n').remove(u'\t');
    return t;
}

// 髙 as CP932 writes it: the IBM extension's code, which the NEC-selected row also reads as 髙.
inline constexpr char kTakaCp932[] = "\xFB\xFC";

} // namespace doza::test

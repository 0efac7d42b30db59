#pragma once
// VB StrConv for a Japanese system: full-width and half-width forms, katakana and hiragana. Only characters
// that code page 932 can hold are produced, so converted text always survives the trip to a file.
#include <QString>

namespace doza {

enum VbStrConv : int {
    vbWide = 4,      // half-width letters, digits, signs, blank and katakana to their full-width forms
    vbNarrow = 8,    // the reverse; characters without a half-width form stay
    vbKatakana = 16, // hiragana to katakana
    vbHiragana = 32, // katakana to hiragana (ヴ, ヵ and ヶ stay: their hiragana are not in code page 932)
};

// Applies the conversions in VB's order: widening, then the kana kind, then narrowing, so that
// vbKatakana | vbNarrow gives half-width katakana and vbHiragana | vbWide turns half-width katakana into
// hiragana. Half-width voiced kana (ｶﾞ, ﾊﾟ) widen into one character (ガ, パ); narrowing splits them again.
// Contradictory flags (vbWide with vbNarrow, vbKatakana with vbHiragana), where VB raises an error, leave
// the text unchanged.
QString StrConv(const QString &text, int conversion);

// Shorthands for the single conversions.
QString ToWide(const QString &text);
QString ToNarrow(const QString &text);
QString ToKatakana(const QString &text);
QString ToHiragana(const QString &text);

} // namespace doza

/*
 * Converts text between full and half width and between katakana and hiragana, in the manner of
 * the Visual Basic function StrConv. Widening works from kKanaWide and wideAscii, and the
 * narrowing table is built from the same two, so both directions follow one set of pairs. The kana
 * steps shift code points within the full-width blocks, which is why StrConv runs its steps in a
 * fixed order. Characters that a step does not know pass through unchanged.
 */
#include "platform/text/StrConv.h"

#include <QHash>
#include <iterator>

namespace doza {

namespace {

constexpr char16_t kHalfVoiced = 0xFF9E;     // ﾞ
constexpr char16_t kHalfSemiVoiced = 0xFF9F; // ﾟ

// Full-width forms of the half-width katakana block U+FF61 to U+FF9F.
constexpr char16_t kKanaWide[] = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2,                                 // ｡｢｣､･ｦ
    0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5, 0x30E7, 0x30C3,         // ｧｨｩｪｫｬｭｮｯ
    0x30FC,                                                                         // ｰ
    0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3, // ｱ-ｺ
    0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8, // ｻ-ﾄ
    0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, // ﾅ-ﾎ
    0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8,                 // ﾏ-ﾖ
    0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3,                         // ﾗ-ﾝ
    0x309B, 0x309C,                                                                 // ﾞﾟ
};
// Lookups index the table with u - 0xFF61 and no bounds check, so it needs exactly one entry for
// each of the 63 code points.
static_assert(std::size(kKanaWide) == 0xFF9F - 0xFF61 + 1);

bool isHalfKana(char16_t u) {
    return u >= 0xFF61 && u <= 0xFF9F;
}
// ｶ to ﾄ and ﾊ to ﾎ take the voiced mark; ｳ takes it too (ヴ).
bool takesVoiced(char16_t u) {
    return (u >= 0xFF76 && u <= 0xFF84) || (u >= 0xFF8A && u <= 0xFF8E) || u == 0xFF73;
}
bool takesSemiVoiced(char16_t u) {
    return u >= 0xFF8A && u <= 0xFF8E;
}
// Call it only where takesVoiced holds. A voiced kana directly follows its plain one: ｶ gives
// 0x30AB + 1 = 0x30AC, ガ. For ｳ the next code is the small ェ, so ヴ is given by itself.
char16_t voicedOf(char16_t half) {
    return half == 0xFF73 ? char16_t(0x30F4) : char16_t(kKanaWide[half - 0xFF61] + 1);
}

// ASCII signs whose full-width form on a Japanese system is the JIS character, not the U+FFxx twin.
char16_t wideAscii(char16_t u) {
    switch (u) {
    case u' ':
        return 0x3000;
    case u'"':
        return 0x201D; // ”
    case u'\'':
        return 0x2019; // ’
    case u'\\':
        return 0xFFE5; // ￥
    default:
        // The full-width twins lie at a fixed distance: A is 0x41 + 0xFEE0 = 0xFF21. Valid for
        // 0x21 to 0x7E, the space being handled above.
        return char16_t(u + 0xFEE0);
    }
}

QString widen(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u >= 0x20 && u <= 0x7E) {
            out += QChar(wideAscii(u));
        } else if (isHalfKana(u)) {
            // The end of the text reads as 0, which is neither mark. A kana and its mark merge
            // into one character, so the mark is skipped; after a kana that cannot take it, as in
            // ｱﾞ, it is widened by itself to ゛.
            const char16_t next = i + 1 < text.size() ? text.at(i + 1).unicode() : 0;
            if (next == kHalfVoiced && takesVoiced(u)) {
                out += QChar(voicedOf(u));
                ++i;
            } else if (next == kHalfSemiVoiced && takesSemiVoiced(u)) {
                // The semi-voiced form comes two after the plain one: ﾊ gives 0x30CF + 2 = 0x30D1,
                // パ.
                out += QChar(char16_t(kKanaWide[u - 0xFF61] + 2));
                ++i;
            } else {
                out += QChar(kKanaWide[u - 0xFF61]);
            }
        } else {
            out += text.at(i);
        }
    }
    return out;
}

// Full-width character → its half-width form (one or two characters), built from the widening table.
const QHash<char16_t, QString> &narrowTable() {
    // Built on the first call and only read afterwards, so later calls share it without a lock.
    static const QHash<char16_t, QString> table = [] {
        QHash<char16_t, QString> t;
        for (char16_t u = 0x21; u <= 0x7E; ++u) {
            t.insert(char16_t(u + 0xFEE0), QString(QChar(u)));
            // Four signs, the space included, widen to something other than their twin. Entering
            // both forms makes ” and ＂ alike narrow to a plain quote; for the other signs this
            // repeats the entry above.
            t.insert(wideAscii(u), QString(QChar(u)));
        }
        t.insert(0x3000, QStringLiteral(" "));
        for (char16_t h = 0xFF61; h <= 0xFF9F; ++h) {
            t.insert(kKanaWide[h - 0xFF61], QString(QChar(h)));
            if (takesVoiced(h))
                t.insert(voicedOf(h), QString(QChar(h)) + QChar(kHalfVoiced));
            if (takesSemiVoiced(h))
                t.insert(char16_t(kKanaWide[h - 0xFF61] + 2), QString(QChar(h)) + QChar(kHalfSemiVoiced));
        }
        return t;
    }();
    return table;
}

QString narrow(const QString &text) {
    const auto &table = narrowTable();
    QString out;
    // Only a first guess: ガ becomes the two characters ｶﾞ, so the result can be longer than the
    // text.
    out.reserve(text.size());
    for (QChar c : text) {
        const auto it = table.constFind(c.unicode());
        if (it != table.constEnd())
            out += *it;
        else
            out += c;
    }
    return out;
}

QString toKatakana(const QString &text) {
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        // Covers ぁ to ゖ and the two iteration marks, each 0x60 below its katakana: あ 0x3042
        // becomes ア 0x30A2.
        if ((u >= 0x3041 && u <= 0x3096) || u == 0x309D || u == 0x309E)
            c = QChar(char16_t(u + 0x60));
    }
    return out;
}

QString toHiragana(const QString &text) {
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        // Stops at ン, so ヴ, ヵ and ヶ stay katakana, and the long vowel mark ー is kept.
        if ((u >= 0x30A1 && u <= 0x30F3) || u == 0x30FD || u == 0x30FE)
            c = QChar(char16_t(u - 0x60));
    }
    return out;
}

} // namespace

QString StrConv(const QString &text, int conversion) {
    // Contradictory flags, wide with narrow or katakana with hiragana, leave the text as it is.
    if (((conversion & vbWide) && (conversion & vbNarrow)) || ((conversion & vbKatakana) && (conversion & vbHiragana)))
        return text;
    QString out = text;
    // Widening comes first because the kana steps do not touch half-width kana: wide with hiragana
    // takes ｶ to カ and then か.
    if (conversion & vbWide)
        out = widen(out);
    if (conversion & vbKatakana)
        out = toKatakana(out);
    if (conversion & vbHiragana)
        out = toHiragana(out);
    // Narrowing comes last because its table has no hiragana: katakana with narrow takes か to カ
    // and then ｶ, while narrow alone leaves か.
    if (conversion & vbNarrow)
        out = narrow(out);
    return out;
}

QString ToWide(const QString &text) {
    return widen(text);
}
QString ToNarrow(const QString &text) {
    return narrow(text);
}
QString ToKatakana(const QString &text) {
    return toKatakana(text);
}
QString ToHiragana(const QString &text) {
    return toHiragana(text);
}

} // namespace doza

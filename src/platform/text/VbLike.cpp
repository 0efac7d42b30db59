/*
 * Matches a text against a Like pattern in two steps: the pattern is parsed into tokens, then each
 * token advances the set of text prefixes matched so far. Nothing backtracks, so the work is
 * bounded by tokens times text length however many stars there are. The same case rule goes to
 * both steps, because literals are folded while parsing and text characters while matching. The
 * escaping function relies on the parser reading a one-character list as that character.
 */
#include "platform/text/VbLike.h"

#include <optional>
#include <utility>
#include <vector>

namespace doza {

namespace {

struct Token {
    enum Kind { Literal, AnyRun, AnyOne, Digit, Set, Empty } kind = Literal;
    QChar ch;
    bool negate = false;
    std::vector<std::pair<QChar, QChar>> ranges;
};

QChar fold(QChar c, Qt::CaseSensitivity cs) {
    return cs == Qt::CaseInsensitive ? c.toCaseFolded() : c;
}

// Gives no tokens at all for an unclosed "[" or a descending range. An empty pattern is valid and
// gives an empty list, which matches only the empty text.
std::optional<std::vector<Token>> parse(const QString &pattern, Qt::CaseSensitivity cs) {
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        Token t;
        if (c == QLatin1Char('*')) {
            // Consecutive stars mean the same as one.
            if (!tokens.empty() && tokens.back().kind == Token::AnyRun)
                continue;
            t.kind = Token::AnyRun;
        } else if (c == QLatin1Char('?')) {
            t.kind = Token::AnyOne;
        } else if (c == QLatin1Char('#')) {
            t.kind = Token::Digit;
        } else if (c == QLatin1Char('[')) {
            // The first "]" closes the list, even directly after "[", so "]" can't be a member of
            // a list.
            const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0)
                return std::nullopt;
            QString list = pattern.mid(i + 1, close - i - 1);
            // Leaves i on the "]"; the loop's own increment steps past it.
            i = close;
            if (list.isEmpty()) {
                t.kind = Token::Empty;
                tokens.push_back(t);
                continue;
            }
            t.kind = Token::Set;
            // "!" negates only as the first character and only when something follows it.
            if (list.size() > 1 && list.front() == QLatin1Char('!')) {
                t.negate = true;
                list.remove(0, 1);
            }
            for (qsizetype k = 0; k < list.size(); ++k) {
                const QChar lo = list.at(k);
                // A "-" makes a range only between two characters: "[a-c]" is one range, while
                // "[a-]" lists "a" and "-" separately.
                if (k + 2 < list.size() && list.at(k + 1) == QLatin1Char('-')) {
                    const QChar hi = list.at(k + 2);
                    // The order is judged on the characters as written, before folding.
                    if (hi < lo)
                        return std::nullopt;
                    t.ranges.emplace_back(fold(lo, cs), fold(hi, cs));
                    k += 2;
                } else {
                    t.ranges.emplace_back(fold(lo, cs), fold(lo, cs));
                }
            }
        } else {
            t.kind = Token::Literal;
            t.ch = fold(c, cs);
        }
        tokens.push_back(t);
    }
    return tokens;
}

bool matchesOne(const Token &t, QChar c, Qt::CaseSensitivity cs) {
    switch (t.kind) {
    case Token::Literal:
        return fold(c, cs) == t.ch;
    case Token::AnyOne:
        return true;
    case Token::Digit:
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    case Token::Set: {
        const QChar f = fold(c, cs);
        bool in = false;
        for (const auto &[lo, hi] : t.ranges) {
            // Folding can turn a range's bounds around; test the raw character too.
            if ((f >= lo && f <= hi) || (c >= lo && c <= hi)) {
                in = true;
                break;
            }
        }
        return in != t.negate;
    }
    // AnyRun and Empty take no single character; VbLike handles them itself.
    default:
        return false;
    }
}

} // namespace

bool VbLike(const QString &text, const QString &pattern, Qt::CaseSensitivity cs) {
    const auto parsed = parse(pattern, cs);
    if (!parsed)
        return false;
    const std::vector<Token> &tokens = *parsed;
    const qsizetype n = text.size();

    // reach[i]: the first i characters of the text are matched by the tokens seen so far.
    std::vector<char> reach(n + 1, 0), next(n + 1, 0);
    reach[0] = 1;
    for (const Token &t : tokens) {
        // After the swap below, next holds an older state and has to be cleared.
        std::fill(next.begin(), next.end(), 0);
        switch (t.kind) {
        case Token::AnyRun: {
            char on = 0;
            for (qsizetype i = 0; i <= n; ++i) {
                // Once a prefix is reachable, so is every longer one, since the star may take any
                // number of characters, none included. For "abc" and "a*", the "a" reaches length
                // 1 and the star then lengths 1, 2 and 3.
                on = on || reach[i];
                next[i] = on;
            }
            break;
        }
        case Token::Empty:
            next = reach;
            break;
        default:
            for (qsizetype i = 0; i < n; ++i)
                if (reach[i] && matchesOne(t, text.at(i), cs))
                    next[i + 1] = 1;
            break;
        }
        reach.swap(next);
    }
    // Only the full length counts, so a match of just the beginning is not enough.
    return reach[n] != 0;
}

// "a[b" becomes "a[[]b". A "]" is left as it is, because outside a list the parser takes it
// literally.
QString VbLikeEscape(const QString &literal, bool keepWildcards) {
    QString out;
    out.reserve(literal.size());
    for (const QChar c : literal) {
        // The wide forms too: the engine's Like folds the width of its pattern before reading it.
        const bool wildcard = c == QLatin1Char('*') || c == QLatin1Char('?') || c == QChar(0xFF0A) || c == QChar(0xFF1F);
        if ((wildcard && !keepWildcards) || c == QLatin1Char('#') || c == QLatin1Char('[') || c == QChar(0xFF03) ||
            c == QChar(0xFF3B)) {
            out += QLatin1Char('[');
            out += c;
            out += QLatin1Char(']');
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace doza

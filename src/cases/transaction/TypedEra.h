#pragma once
// An era typed by hand into an era input that offers the era master's list. Blanks around it are not part of it.
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace doza {

// The era's name as it is kept: the typed text without the blanks around it.
QString TypedEraName(const QString &text);

// False when the text, as typed so far, can be no era of the list: neither an era nor the start of one. Without a
// list (no era master) any text is taken.
bool EraCanBeTyped(const QString &text, const std::vector<std::pair<QString, long>> &eras);

// What the input says when it refuses such a text.
QString EraRefusedText(const QString &text);

// True when the text may stand once the input is left: empty, or an era of the list whole. Without a list any
// text stands.
bool EraIsWhole(const QString &text, const std::vector<std::pair<QString, long>> &eras);

// The era an input held (its text and code).
struct EraHeld {
    QString text;
    double code = 0;
};

// An era input between the user's edits: the era it held before it was edited, put back when the input is left
// (or the card stored) holding a text that is no whole era, so that no start of a name is kept with the code 0.
class EraTyping {
public:
    // An edit replacing `before` by `text`.
    void edited(const QString &text, const EraHeld &before, const std::vector<std::pair<QString, long>> &eras);
    // On leaving: the era to put back when the input holds a text typed since that is no whole era; nothing
    // when what it holds stands. Forgets what it kept either way.
    std::optional<EraHeld> settle(const QString &text, const std::vector<std::pair<QString, long>> &eras);

private:
    std::optional<EraHeld> m_before;
};

} // namespace doza

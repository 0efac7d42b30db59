#pragma once
// An era typed by hand into an era input that offers the era master's list. Blanks around it are not part of it.
#include <QString>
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

} // namespace doza

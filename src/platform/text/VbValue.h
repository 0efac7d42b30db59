#pragma once
// Val's reading with the case it reads as 0 for want of a digit told apart from a written 0.
#include <QString>
#include <optional>

namespace doza {

// The number Val reads, or none when the text holds no digit where Val looks for one ("", "abc", "-", "&H").
std::optional<double> ValOrNone(const QString &text);

} // namespace doza

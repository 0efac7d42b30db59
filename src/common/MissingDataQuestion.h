#pragma once
// The question the loads ask about a key their file does not hold. Most ask it ending in 「？」; the register's
// question about a lot its file lacks and the point master's go without it, each screen in its own words.
#include <QString>

namespace doza {

enum class MissingDataMark { Question, None };

// The key as the screen names it, then the question.
inline QString MissingDataQuestion(const QString &keyText, MissingDataMark mark = MissingDataMark::Question) {
    return keyText + QStringLiteral("のデータは存在しません！　このデータを編集しますか") +
           (mark == MissingDataMark::Question ? QStringLiteral("？") : QString());
}

} // namespace doza

#pragma once
// The question the loads ask about a key their file does not hold; every card, register and master asks it in
// the same words.
#include <QString>

namespace doza {

// The key as the screen names it, then the question.
inline QString MissingDataQuestion(const QString &keyText) {
    return keyText + QStringLiteral("のデータは存在しません！　このデータを編集しますか？");
}

} // namespace doza

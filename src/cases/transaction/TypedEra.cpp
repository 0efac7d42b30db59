#include "cases/transaction/TypedEra.h"

#include "platform/text/VbText.h"

namespace doza {

QString TypedEraName(const QString &text) {
    return Trim(text);
}

bool EraCanBeTyped(const QString &text, const std::vector<std::pair<QString, long>> &eras) {
    const QString name = TypedEraName(text);
    if (name.isEmpty() || eras.empty())
        return true;
    for (const auto &[era, code] : eras)
        if (era.startsWith(name))
            return true;
    return false;
}

QString EraRefusedText(const QString &text) {
    return QStringLiteral("「") + TypedEraName(text) + QStringLiteral("」は元号ではありません。") +
           QStringLiteral("元号は一覧から選んでください。");
}

} // namespace doza

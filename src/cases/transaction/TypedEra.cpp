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

bool EraIsWhole(const QString &text, const std::vector<std::pair<QString, long>> &eras) {
    const QString name = TypedEraName(text);
    if (name.isEmpty() || eras.empty())
        return true;
    for (const auto &[era, code] : eras)
        if (era == name)
            return true;
    return false;
}

void EraTyping::edited(const QString &text, const EraHeld &before,
                       const std::vector<std::pair<QString, long>> &eras) {
    // An era reached ends the run; until then the era held before its first edit is kept (emptying the input on
    // the way to another era does not make "none" the era to put back).
    if (!TypedEraName(text).isEmpty() && EraIsWhole(text, eras))
        m_before.reset();
    else if (!m_before)
        m_before = before;
}

std::optional<EraHeld> EraTyping::settle(const QString &text, const std::vector<std::pair<QString, long>> &eras) {
    const std::optional<EraHeld> before = std::exchange(m_before, std::nullopt);
    if (!before || EraIsWhole(text, eras))
        return std::nullopt;
    return before;
}

} // namespace doza

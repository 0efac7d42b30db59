/*
 * Keeps one management-number text for the whole program in a function-local static, created on
 * first read, and narrows a search plan by it.
 */
#include "cases/search/FindText.h"

#include <optional>

#include "cases/search/CaseReader.h"
#include "cases/search/CaseSearch.h"

namespace doza {

namespace {

std::optional<QString> &holder() {
    static std::optional<QString> text;
    return text;
}

} // namespace

QString JireiFindKanriText() {
    if (!holder())
        holder().emplace();
    return *holder();
}

void SetJireiFindKanriText(const QString &text) {
    holder() = text;
}

void ReleaseJireiFind() {
    holder().reset();
}

void ApplyJireiFindText(CaseSearchPlan &plan) {
    const QString text = JireiFindKanriText();
    if (text.isEmpty())
        return;
    // The text is copied into the test, so later changes to the holder do not reach this plan. A
    // test already in the plan still has to pass too.
    plan.accept = [text, before = std::move(plan.accept)](CaseReader &c) {
        return c.key().kanri1.contains(text, Qt::CaseInsensitive) && (!before || before(c));
    };
}

} // namespace doza

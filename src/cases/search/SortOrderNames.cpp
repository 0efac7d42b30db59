/*
 * Looks a stored sort-order name up in one of two tables, chosen by whether the kind is a
 * published point, and returns the current wording, or the name unchanged when the table lacks it.
 */
#include "cases/search/SortOrderNames.h"

#include <span>

namespace doza {

namespace {

struct Rename {
    const char16_t *stored;
    const char16_t *current;
};

constexpr Rename kCaseKinds[] = {
    {u"管理番号順", u"管理番号（整理番号）順"},
    {u"管理番号降順", u"管理番号（整理番号）降順"},
    {u"管理番号の番号のみ順", u"管理番号（整理番号）の番号のみ順"},
};

// Published points are listed by their point number.
constexpr Rename kPublishedPoints[] = {
    {u"管理番号順", u"公基準地番号順"},
    {u"管理番号（整理番号）順", u"公基準地番号順"},
    {u"管理番号降順", u"公基準地番号降順"},
    {u"管理番号（整理番号）降順", u"公基準地番号降順"},
};

} // namespace

QString SortOrderName_ForKind(const QString &name, const QString &kindName) {
    const bool published = kindName == u"公示地" || kindName == u"基準地";
    // The lookup is a single pass with no chaining, so kPublishedPoints lists both wordings of
    // each order: 管理番号順 becomes 公基準地番号順 directly.
    for (const Rename &r :
         published ? std::span<const Rename>(kPublishedPoints) : std::span<const Rename>(kCaseKinds)) {
        if (name == QStringView(r.stored))
            return QString::fromUtf16(r.current);
    }
    return name;
}

} // namespace doza

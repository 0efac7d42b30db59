#include "cases/search/SortOrderNames.h"

namespace doza {

QString SortOrderName_ForKind(const QString &name, const QString &kindName) {
    if (kindName == u"公示地" || kindName == u"基準地") {
        if (name == u"管理番号順" || name == u"管理番号（整理番号）順")
            return QStringLiteral("公基準地番号順");
        if (name == u"管理番号降順" || name == u"管理番号（整理番号）降順")
            return QStringLiteral("公基準地番号降順");
        return name;
    }
    if (name == u"管理番号順")
        return QStringLiteral("管理番号（整理番号）順");
    if (name == u"管理番号降順")
        return QStringLiteral("管理番号（整理番号）降順");
    if (name == u"管理番号の番号のみ順")
        return QStringLiteral("管理番号（整理番号）の番号のみ順");
    return name;
}

} // namespace doza

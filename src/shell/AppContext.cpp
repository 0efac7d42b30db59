#include "shell/AppContext.h"

namespace doza {

AppContext &appContext() {
    static AppContext context;
    return context;
}

void ResetAppContext() {
    appContext() = AppContext{};
}

QString StandardEditionName() {
    return QStringLiteral("Qv固定資産2027");
}

QString TokyoBureauEditionName() {
    return QStringLiteral("Qv東京主税局2027");
}

QString CurrentEdition() {
    const QString edition = appContext().gszEdition;
    return edition.isEmpty() ? StandardEditionName() : edition;
}

bool IsTokyoBureauEdition() {
    return CurrentEdition() == TokyoBureauEditionName();
}

} // namespace doza

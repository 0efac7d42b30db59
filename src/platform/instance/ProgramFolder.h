#pragma once
// The running program's own folder and title, which the platform services need as much as the screens.
#include <QString>

namespace doza {

// The program folder: the executable's folder unless a test or the start-up set another one.
QString AppPath();
void SetAppPath(const QString &folder);

// Program title as shown in captions and messages.
inline const char *kAppTitle = "Doza2027";

} // namespace doza

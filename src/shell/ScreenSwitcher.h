#pragma once
// The hand-over between the approach and decision screens of a lot: the copy of the lot key each screen
// keeps, and the one operation that writes the target's copy and opens the target on that lot.
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

namespace doza {

// The remembered keys of a screen by field name (lot screens: 標準宅地番号, 標準宅地番号１, 標準宅地番号２,
// beside the municipality parts the screen sets itself; case masters: 管理１, 管理２; …). Screens are
// named as their forms; names compare regardless of case.
QVariantMap &ScreenKeys(const QString &screen);
// Parts 3 to 5 of the screen's lot key back to the empty text and 0: the screen opens on its first lot.
void ResetScreenLotKey(const QString &screen);
void SetScreenLotKey(const QString &screen, const QString &lotNo, double lotNo1, double lotNo2);
void ResetScreenKeys();

// Opens a screen by form name with its arguments through its entry operation (Disp unless the screen has
// another): `modal` waits for it to close; `plainShow` only shows it (no display call). Rows point at the caller's row
// count and current row when the target takes them (may be null). Returns false when the screen cannot be made. The
// user interface installs it.
struct ScreenOpenRequest {
    QString screen;
    QVariantList args;
    QString operation = QStringLiteral("Disp");
    bool plainShow = false;
    bool modal = false;
    int *maxRow = nullptr;
    int *row = nullptr;
};
using ScreenOpener = std::function<bool(const ScreenOpenRequest &)>;
ScreenOpener SetScreenOpener(ScreenOpener opener);
bool OpenScreen(const ScreenOpenRequest &request);
// Whether a screen of that form name can be made in this build; false until the user interface tells.
using ScreenCheck = std::function<bool(const QString &)>;
ScreenCheck SetScreenCheck(ScreenCheck check);
bool ScreenAvailable(const QString &screen);

// The screen of a tab number (1 to 8) with the settings as loaded; empty for any other number.
QString EvaluationScreenName(qint16 number);

// Leaves for the screen of the tab number on the lot given; any other number does nothing.
void OpenEvaluationScreen(qint16 number, const QString &szLoadName3, double dLoadName4, double dLoadName5,
                          int &ssHyoMaxRow, int &ssHyoRow);

} // namespace doza

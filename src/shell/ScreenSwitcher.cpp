/*
 * Remembers each screen's keys and passes requests to open a screen to a callback installed from
 * outside. OpenEvaluationScreen ties the parts together: it turns a tab number into a form name,
 * stores the lot key under that name and then opens the screen. Until the callbacks are installed,
 * opening and availability both answer false.
 */
#include "shell/ScreenSwitcher.h"

#include <QHash>

#include "common/SettingsRecord.h"

namespace doza {

namespace {

QHash<QString, QVariantMap> &keys() {
    static QHash<QString, QVariantMap> map;
    return map;
}

ScreenOpener &opener() {
    static ScreenOpener o;
    return o;
}

ScreenCheck &checker() {
    static ScreenCheck c;
    return c;
}

const QString kLotNo = QStringLiteral("標準宅地番号");
const QString kLotNo1 = QStringLiteral("標準宅地番号１");
const QString kLotNo2 = QStringLiteral("標準宅地番号２");

} // namespace

QVariantMap &ScreenKeys(const QString &screen) {
    // Upper case makes the names compare regardless of case. An unknown screen gets an empty
    // entry; do not hold the reference for long, as ResetScreenKeys invalidates it.
    return keys()[screen.toUpper()];
}

void SetScreenLotKey(const QString &screen, const QString &lotNo, double lotNo1, double lotNo2) {
    // Only the three lot fields are replaced; other values remembered for the screen stay.
    QVariantMap &k = ScreenKeys(screen);
    k[kLotNo] = lotNo;
    k[kLotNo1] = lotNo1;
    k[kLotNo2] = lotNo2;
}

void ResetScreenLotKey(const QString &screen) {
    SetScreenLotKey(screen, QString(), 0, 0);
}

void ResetScreenKeys() {
    keys().clear();
}

ScreenOpener SetScreenOpener(ScreenOpener o) {
    ScreenOpener previous = std::move(opener());
    opener() = std::move(o);
    return previous;
}

bool OpenScreen(const ScreenOpenRequest &request) {
    return opener() ? opener()(request) : false;
}

ScreenCheck SetScreenCheck(ScreenCheck c) {
    ScreenCheck previous = std::move(checker());
    checker() = std::move(c);
    return previous;
}

bool ScreenAvailable(const QString &screen) {
    return checker() ? checker()(screen) : false;
}

QString EvaluationScreenName(qint16 number) {
    switch (number) {
    case 1:
        return QStringLiteral("SI_05");
    case 2:
        return QStringLiteral("SI_06");
    case 3:
        return QStringLiteral("SI_07");
    case 4:
        return QStringLiteral("SI_08");
    case 5:
        return QStringLiteral("SI_09");
    case 6:
        return gtSettings().GroupEvaluation == 1 ? QStringLiteral("SI_14") : QStringLiteral("SI_11");
    case 7:
        return QStringLiteral("SI_13");
    case 8:
        return QStringLiteral("SI_ALL");
    default:
        return {};
    }
}

void OpenEvaluationScreen(qint16 number, const QString &szLoadName3, double dLoadName4, double dLoadName5,
                          int &ssHyoMaxRow, int &ssHyoRow) {
    const QString screen = EvaluationScreenName(number);
    if (screen.isEmpty())
        return;
    // Written before the opening, because a screen that is only shown, as for number 6, gets no
    // lot in its arguments.
    SetScreenLotKey(screen, szLoadName3, dLoadName4, dLoadName5);

    ScreenOpenRequest request;
    request.screen = screen;
    if (number == 6) {
        request.plainShow = true;
    } else if (number == 7) {
        request.args = {szLoadName3, dLoadName4, dLoadName5};
    } else {
        // Number 4 takes one argument more than 1, 2, 3, 5 and 8: six in place of five, the last
        // an empty text.
        request.args = {szLoadName3, dLoadName4, dLoadName5, ssHyoMaxRow, ssHyoRow};
        if (number == 4)
            request.args.append(QString());
        // These point at the caller's own variables, so the opened screen can change them; they
        // must outlive its use of them.
        request.maxRow = &ssHyoMaxRow;
        request.row = &ssHyoRow;
    }
    OpenScreen(request);
}

} // namespace doza

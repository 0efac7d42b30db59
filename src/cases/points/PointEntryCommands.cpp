/*
 * Builds the address of a point's previous-year report from its numbers and the configured host
 * and opens it, and classifies items for the nearest-facility search through a function installed
 * from outside. OpenPrevYearReport checks the numbers first, then the host, so a missing report is
 * told before a missing setting. The installed function is the one piece of state kept here.
 */
#include "cases/points/PointEntryCommands.h"

#include "common/ShellOps.h"
#include "platform/ini/PrivateProfile.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/net/WebServers.h"

#include <utility>

namespace doza {

namespace {

// The width is a minimum: 5 at width 2 gives "05", while 123 stays "123".
QString digits(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// The static is built on first use, so a function can be installed whatever the order in which the
// program's files initialize.
PointDistanceKindLookup &distanceKind() {
    static PointDistanceKindLookup lookup;
    return lookup;
}

} // namespace

QString PrevYearReportAddress(const QString &host, int year, int prefecture, int city, int useNo, int serialNo) {
    if (host.isEmpty())
        return {};
    QString path = QStringLiteral("/landPrices_/realEstateAppraisalReport/&Nen/&Ken/&Nen&Ken&Shiku&No2&No3.html");
    // Every occurrence of a placeholder is replaced, so year and prefecture fill both the folders
    // and the file name: 2023, 13, 101, 5 and 1 give "/2023/13/2023131010501.html".
    path.replace(QStringLiteral("&Nen"), digits(year, 4));
    path.replace(QStringLiteral("&Ken"), digits(prefecture, 2));
    path.replace(QStringLiteral("&Shiku"), digits(city, 3));
    path.replace(QStringLiteral("&No2"), digits(useNo, 2));
    path.replace(QStringLiteral("&No3"), digits(serialNo, 2));
    return QStringLiteral("https://") + host + path;
}

QString PrevYearReportHost() {
    QString v =
        GetPrivateProfileString(QString::fromLatin1(kWebServersSection), QStringLiteral("LandPriceReportServer"),
                                QString(), 1024, AppPath() + QStringLiteral("/Vovov.ini"))
            .trimmed();
    // The value names the host; a scheme or a trailing "/" typed with it is dropped.
    if (const int scheme = v.indexOf(QStringLiteral("://")); scheme >= 0)
        v = v.mid(scheme + 3);
    // The path begins with its own "/", which would otherwise be doubled.
    while (v.endsWith(u'/'))
        v.chop(1);
    return v;
}

void OpenPrevYearReport(int year, int prefecture, int city, int useNo, int serialNo) {
    if (year == 0 || prefecture == 0 || city == 0 || (useNo == 0 && serialNo == 0)) {
        MsgBox(QStringLiteral("前年の評価書はありません！"), vbInformation);
        return;
    }
    const QString address = PrevYearReportAddress(PrevYearReportHost(), year, prefecture, city, useNo, serialNo);
    if (address.isEmpty()) {
        MsgBox(QStringLiteral("評価書の表示先が設定されていません！"), vbExclamation);
        return;
    }
    ShellOpen(address);
}

PointDistanceKindLookup SetPointDistanceKindLookup(PointDistanceKindLookup lookup) {
    // The former function is handed back so that the caller can reinstall it.
    return std::exchange(distanceKind(), std::move(lookup));
}

QString PointDistanceKind(const QString &itemName) {
    // Calling an empty std::function throws, hence the test before the call.
    return distanceKind() ? distanceKind()(itemName) : QStringLiteral("その他");
}

} // namespace doza

#pragma once
// What the point master's commands need without the screen: the previous-year appraisal report page of an
// official point (also called by the price screen based on published points) and the distance kind of an
// item for the nearest-facility search.
#include <QString>
#include <functional>

namespace doza {

// The page of the previous-year report on the land-price information site: https:// + host + the path
// "/landPrices_/realEstateAppraisalReport/<year>/<pref>/<year><pref><city><use><serial>.html" with the
// year as "0000", the prefecture "00", the municipality "000", use and serial numbers "00". Empty when the
// host is empty.
QString PrevYearReportAddress(const QString &host, int year, int prefecture, int city, int useNo, int serialNo);

// The site's host: [WebServers] "LandPriceReportServer" of the program folder's "Vovov.ini"; there is no
// built-in host (empty when not configured).
QString PrevYearReportHost();

// OpenPrevYearReport: "前年の評価書はありません！" when the year, prefecture or municipality is 0 or both
// numbers are 0; "評価書の表示先が設定されていません！" when no host is configured; otherwise the page goes
// to the browser (ShellOpen).
void OpenPrevYearReport(int year, int prefecture, int city, int useNo, int serialNo);

// Get_KyoriShubetsu (駅, バス停, 商業施設, 公共施設, 幹線道路, その他) of an item name. It lives with the
// approach records above this floor, so the program installs it; without it every item counts as "その他".
using PointDistanceKindLookup = std::function<QString(const QString &itemName)>;
PointDistanceKindLookup SetPointDistanceKindLookup(PointDistanceKindLookup lookup);
QString PointDistanceKind(const QString &itemName);

} // namespace doza

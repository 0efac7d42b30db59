#include "cases/transaction/RouteLookup.h"

#include <exception>
#include <iterator>

#include "cases/CardBuffer.h"
#include "common/EraMaster.h"
#include "common/ShellOps.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/net/WebServers.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kPage1Text = QStringLiteral("ImT_T01_1");
const QString kPage1Number = QStringLiteral("ImN_T01_1");
const QString kPage2Text = QStringLiteral("ImT_T01_2");
const QString kPage2Number = QStringLiteral("ImN_T01_2");
const QString kPage3Number = QStringLiteral("ImN_T01_3");

double latitudeOf(const CardBuffer &card) {
    return card.number(kPage3Number, 25);
}

double longitudeOf(const CardBuffer &card) {
    return card.number(kPage3Number, 24);
}

struct RouteTarget {
    int input; // ImT_T01_2
    const char16_t *suffix;
    const char16_t *missing;
};

constexpr RouteTarget kRouteTargets[kRouteButtons] = {
    {9, u"駅", u"最寄り駅を入力してください。"},      {12, u"停", u"最寄りバス停を入力してください。"},
    {14, u"", u"最寄り公共施設を入力してください。"}, {15, u"", u"最寄り商業施設を入力してください。"},
    {16, u"", u"その他を入力してください。"},         {29, u"", u"施設や名称を入力してください。"},
    {28, u"", u"施設や名称を入力してください。"},     {30, u"", u"施設や名称を入力してください。"},
    {31, u"", u"施設や名称を入力してください。"},     {32, u"", u"施設や名称を入力してください。"},
    {33, u"", u"施設や名称を入力してください。"},
};

constexpr NearestSearchTarget kNearestTargets[] = {
    {"駅", 0, 9, 2, 3, 8},           {"バス停", 0, 12, 4, 5, -1},     {"公共施設", 0, 14, 6, -1, -1},
    {"商業施設", 0, 15, 7, -1, -1},  {"その他", 0, 16, 8, -1, -1},    {"圏域の中心", 0, 29, 11, -1, -1},
    {"商業施設", 1, 28, 10, -1, -1}, {"幹線道路", 0, 30, 12, -1, -1}, {"その他", 1, 31, 13, -1, -1},
    {"その他", 2, 32, 14, -1, -1},   {"その他", 3, 33, 15, -1, -1},
};

} // namespace

RouteLookupRequest TransactionRoute(int button, const CardBuffer &card, const QString &prefectureName,
                                    const QString &cityPrintName, const QString &routePage) {
    RouteLookupRequest request;
    if (button < 0 || button >= kRouteButtons)
        return request;
    const double latitude = latitudeOf(card);
    const double longitude = longitudeOf(card);
    if (latitude == 0 || longitude == 0) {
        request.message = QStringLiteral("対象地の緯度経度を取得してください。");
        return request;
    }
    const RouteTarget &target = kRouteTargets[button];
    const QString text = card.text(kPage2Text, target.input);
    if (text.isEmpty()) {
        request.message = QString::fromUtf16(target.missing);
        return request;
    }
    const QString start = CStr(latitude) + QLatin1Char(',') + CStr(longitude);
    const QString destination =
        prefectureName + cityPrintName + QLatin1Char(' ') + text + QString::fromUtf16(target.suffix);
    request.address = RouteMapUrl(routePage, start, destination);
    return request;
}

void OpenTransactionRoute(int button, const CardBuffer &card) {
    // The masters are read only for a route that will open.
    RouteLookupRequest request = TransactionRoute(button, card, QString(), QString(), RouteMapAddress());
    if (request.message.isEmpty()) {
        const double prefecture = card.number(kPage1Number, 2);
        QString prefectureName, cityName;
        try {
            prefectureName = Ken_NameByCode(prefecture);
            cityName = Mst003_Text(prefecture, card.number(kPage1Number, 3), QStringLiteral("印刷内容"));
        } catch (const std::exception &) {
            // A master that cannot be read leaves the name out; the route still opens.
        }
        request = TransactionRoute(button, card, prefectureName, cityName, RouteMapAddress());
    }
    if (!request.message.isEmpty()) {
        MsgBox(request.message, vbInformation);
        return;
    }
    if (!request.address.isEmpty())
        ShellOpen(request.address);
}

const NearestSearchTarget *TransactionNearestTarget(int button) {
    if (button < 0 || button >= int(std::size(kNearestTargets)))
        return nullptr;
    return &kNearestTargets[button];
}

QString TransactionNearestRefusal(const CardBuffer &card) {
    if (card.number(kPage1Number, 2) == 0 || card.number(kPage1Number, 3) == 0)
        return QStringLiteral("対象地の県コードまたは市区町村コードが選択されていません！");
    if (latitudeOf(card) == 0 || longitudeOf(card) == 0)
        return QStringLiteral("対象地の緯度または経度が入力されていません！");
    return {};
}

void ApplyNearestChoice(const NearestSearchTarget &target, const PointSearchChoice &choice, CardBuffer &card) {
    card.setText(kPage2Text, target.nameInput, choice.name);
    card.setNumber(kPage2Number, target.roadInput, choice.roadDistance);
    if (target.straightInput >= 0)
        card.setNumber(kPage2Number, target.straightInput, choice.straightDistance);
    if (target.lineInput >= 0)
        card.setText(kPage2Text, target.lineInput, choice.line);
}

PointSearchQuery TransactionNearestQuery(const NearestSearchTarget &target, const CardBuffer &card) {
    return {QString::fromUtf8(target.kind),
            card.number(kPage1Number, 2),
            card.number(kPage1Number, 3),
            card.text(kPage1Text, 6) + card.text(kPage1Text, 36),
            latitudeOf(card),
            longitudeOf(card),
            target.facilityMode};
}

} // namespace doza

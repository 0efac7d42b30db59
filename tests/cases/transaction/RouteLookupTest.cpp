/*
 * Checks the functions that turn a transaction card into a route address or a nearest-point
 * search. The plain tests call them directly on a CardBuffer that placedCard fills, so a refusal
 * or a wrong address shows in the returned value and no window is involved. The fixture at the end
 * goes through OpenTransactionRoute instead, which takes the host from the ini file and hands the
 * finished address to the URL opener; a recording opener stands in for the browser there.
 */
#include <gtest/gtest.h>

#include <QUrl>

#include "cases/CardBuffer.h"
#include "cases/transaction/RouteLookup.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/ShellOps.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

const QString kPage = U("https://maps.test/maps");

// A card with its place on page 1 and its position on page 3.
CardBuffer placedCard(double latitude = 35.68, double longitude = 139.76) {
    CardBuffer card;
    card.setNumber(U("ImN_T01_1"), 2, 8);
    card.setNumber(U("ImN_T01_1"), 3, 201);
    card.setText(U("ImT_T01_1"), 6, U("水戸市三の丸"));
    card.setText(U("ImT_T01_1"), 36, U("1-2"));
    card.setNumber(U("ImN_T01_3"), 25, latitude);
    card.setNumber(U("ImN_T01_3"), 24, longitude);
    return card;
}

// Cuts the destination out of a route address and decodes it. The query is read fully encoded, so
// an & within the destination is still %26 and cannot pass for a separator. The 7 is the length of
// "&daddr=", and the rest of the query is taken, so daddr has to be the last parameter.
QString destinationOf(const QString &address) {
    const QString query = QUrl(address).query(QUrl::FullyEncoded);
    const int at = query.indexOf(U("&daddr="));
    return QUrl::fromPercentEncoding(query.mid(at + 7).toLatin1());
}

TEST(RouteLookup, EachButtonNeedsThePositionAndItsTarget) {
    const struct {
        int button;
        // Index in ImT_T01_2 of the input that holds this button's target.
        int input;
        const char *missing;
        // Added to the typed name in the destination; empty where the name goes out as typed.
        const char *suffix;
    } cases[] = {
        {0, 9, "最寄り駅を入力してください。", "駅"},      {1, 12, "最寄りバス停を入力してください。", "停"},
        {2, 14, "最寄り公共施設を入力してください。", ""}, {3, 15, "最寄り商業施設を入力してください。", ""},
        {4, 16, "その他を入力してください。", ""},         {5, 29, "施設や名称を入力してください。", ""},
        {6, 28, "施設や名称を入力してください。", ""},     {7, 30, "施設や名称を入力してください。", ""},
        {8, 31, "施設や名称を入力してください。", ""},     {9, 32, "施設や名称を入力してください。", ""},
        {10, 33, "施設や名称を入力してください。", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        // A new card for each button: the target typed and the latitude zeroed further down must
        // not carry over.
        CardBuffer card = placedCard();
        EXPECT_EQ(TransactionRoute(c.button, card, U("茨城県"), U("水戸市"), kPage).message, U(c.missing));
        card.setText(U("ImT_T01_2"), c.input, U("赤塚"));
        const RouteLookupRequest r = TransactionRoute(c.button, card, U("茨城県"), U("水戸市"), kPage);
        EXPECT_TRUE(r.message.isEmpty());
        EXPECT_TRUE(r.address.startsWith(kPage + U("?hl=ja&dirflg=d&saddr=35.68%2C139.76&daddr=")));
        // For button 0 this reads 茨城県水戸市 赤塚駅: prefecture and city joined, one space, then the name
        // with its suffix.
        EXPECT_EQ(destinationOf(r.address), U("茨城県水戸市 赤塚") + U(c.suffix));

        card.setNumber(U("ImN_T01_3"), 25, 0); // no latitude blocks every button
        EXPECT_EQ(TransactionRoute(c.button, card, U("茨城県"), U("水戸市"), kPage).message,
                  U("対象地の緯度経度を取得してください。"));
    }
    // The buttons end at 10; a number past them gives an empty address.
    EXPECT_TRUE(TransactionRoute(11, placedCard(), QString(), QString(), kPage).address.isEmpty());
}

TEST(RouteLookup, DestinationIsSentAsEncodedUtf8) {
    CardBuffer card = placedCard();
    card.setText(U("ImT_T01_2"), 31, U("A&B #1"));
    const QString address = TransactionRoute(8, card, U("県"), U("市"), kPage).address;
    // Sent raw, the & would start a new parameter and the # would cut the address off as a
    // fragment, so they have to arrive as %26 and %23.
    EXPECT_TRUE(address.endsWith(U("&daddr=%E7%9C%8C%E5%B8%82%20A%26B%20%231"))) << address.toStdString();
}

TEST(RouteLookup, NearestSearchNeedsCodesAndPositionAndWritesWhatTheTargetTakes) {
    // A latitude of 0 counts as not entered, though the longitude is there.
    CardBuffer card = placedCard(0, 139.76);
    EXPECT_EQ(TransactionNearestRefusal(card), U("対象地の緯度または経度が入力されていません！"));
    card.setNumber(U("ImN_T01_1"), 3, 0);
    // Code and latitude are both missing now, so this answer shows that the codes are checked
    // first.
    EXPECT_EQ(TransactionNearestRefusal(card), U("対象地の県コードまたは市区町村コードが選択されていません！"));
    EXPECT_TRUE(TransactionNearestRefusal(placedCard()).isEmpty());
    EXPECT_EQ(TransactionNearestTarget(11), nullptr);

    // The two numbers differ so that writing them to each other's input would be noticed.
    const PointSearchChoice choice{U("名前"), U("常磐線"), 850, 600};
    const struct {
        int button;
        const char *kind;
        int facilityMode;
        // Pairs of input index and expected value, for ImT_T01_2 and ImN_T01_2.
        std::vector<std::pair<int, QVariant>> texts, numbers;
    } cases[] = {
        {0, "駅", 0, {{9, U("名前")}, {8, U("常磐線")}}, {{2, 850.0}, {3, 600.0}}},
        {1, "バス停", 0, {{12, U("名前")}, {8, U("")}}, {{4, 850.0}, {5, 600.0}}},
        {6, "商業施設", 1, {{28, U("名前")}}, {{10, 850.0}, {11, 0.0}}},
        {10, "その他", 3, {{33, U("名前")}}, {{15, 850.0}, {14, 0.0}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        const NearestSearchTarget *target = TransactionNearestTarget(c.button);
        ASSERT_NE(target, nullptr);
        const PointSearchQuery query = TransactionNearestQuery(*target, placedCard());
        EXPECT_EQ(query.kind, U(c.kind));
        EXPECT_EQ(query.facilityMode, c.facilityMode);
        EXPECT_EQ(query.address, U("水戸市三の丸1-2"));
        EXPECT_EQ(query.latitude, 35.68);
        EXPECT_EQ(query.longitude, 139.76);
        EXPECT_EQ(query.city, 201);
        // Starts empty, so inputs a target does not take can be checked too: button 1 leaves text
        // 8 empty, and button 6 puts 850 in number 10 while number 11 reads 0.
        CardBuffer out;
        ApplyNearestChoice(*target, choice, out);
        for (const auto &[input, value] : c.texts)
            EXPECT_EQ(out.text(U("ImT_T01_2"), input), value.toString()) << input;
        for (const auto &[input, value] : c.numbers)
            EXPECT_EQ(out.number(U("ImN_T01_2"), input), value.toDouble()) << input;
    }
}

class RouteLookupOpen : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // The opener is shared by the whole program and this one captures the fixture, so TearDown
        // has to put the previous one back before the fixture goes.
        m_previous = SetUrlOpener([this](const QUrl &url) {
            m_opened << url.toString(QUrl::FullyEncoded);
            return true;
        });
    }
    void TearDown() override {
        SetUrlOpener(m_previous);
        TestEnv::TearDown();
    }
    QStringList m_opened;
    UrlOpener m_previous;
};

TEST_F(RouteLookupOpen, RouteOpensInTheBrowserOnTheConfiguredHost) {
    WriteIni(U("WebServers"), U("RouteMap"), AppPath() + U("/Vovov.ini"), U("https://routes.test/maps"));
    CardBuffer card = placedCard(0, 139.76);
    card.setText(U("ImT_T01_2"), 9, U("水戸"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("対象地の緯度経度を取得してください。"));
        OpenTransactionRoute(0, card);
        EXPECT_EQ(MsgBoxIcon(boxes.calls().at(0).buttons), vbInformation);
    }
    EXPECT_TRUE(m_opened.isEmpty());
    card.setNumber(U("ImN_T01_3"), 25, 36.5);
    {
        // No prefecture master here: its error is shown and the route still opens.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("mst_002.MDB"));
        OpenTransactionRoute(0, card);
    }
    ASSERT_EQ(m_opened.size(), 1);
    // No prefecture or city name was found, so the destination begins with the bare space (%20)
    // that would follow them, then 水戸駅.
    EXPECT_EQ(m_opened[0],
              U("https://routes.test/maps?hl=ja&dirflg=d&saddr=36.5%2C139.76&daddr=%20%E6%B0%B4%E6%88%B8%E9%A7%85"));
}

} // namespace

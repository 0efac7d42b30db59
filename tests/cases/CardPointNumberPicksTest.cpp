/*
 * Runs the list-enter function of five card kinds against a municipality master filled with noise,
 * and checks the code, the name and the message box after each pick. A table supplies each kind's
 * slots and a callback that sets the owner's tab and list index before entering the same picked
 * line; one loop then drives all the rows alike.
 */
#include <QDir>
#include <functional>
#include <gtest/gtest.h>

#include "cases/development/DevelopmentPickLists.h"
#include "cases/direct/DirectPickLists.h"
#include "cases/indirect/IndirectPickLists.h"
#include "cases/rental/RentalPickLists.h"
#include "cases/transaction/PickListEntry.h"
#include "platform/msgbox/MsgBox.h"
#include "support/NoiseFile.h"
#include "support/PickListFixture.h"

using doza::U;

namespace doza {
namespace card_point_number_picks_test {

class CardPointNumberPicksTest : public test::CardPickListsFixture {};

// The municipality of a card's nearby point, picked while the prefecture's master cannot be read: the code is
// written, the point's name part stays empty, and the user is told which file failed, at every pick.
TEST_F(CardPointNumberPicksTest, AnUnreadableMunicipalityMasterIsToldAtThePick) {
    QDir().mkpath(path("MASTER"));
    // Asserted because a failed write would leave the picks facing a missing file instead of an
    // unreadable one.
    ASSERT_TRUE(test::WriteNoiseFile(path("MASTER/MST_003_13.MDB")));
    const QString pick = line("新宿区", 20, 104);
    // The indexes in a row move together: for 取引宅地 the prefecture sits at 28, the municipality
    // code at 28 + 1 = 29, and the callback's list index is 29 + 100 = 129. The name index follows
    // no such step, so it is given separately.
    const struct {
        const char *card;
        const char *prefArray;
        int prefIndex;
        CardAddress code, name;
        std::function<void(CardBuffer &, CardListOwner &)> enter;
    } cases[] = {
        {"取引宅地", "ImN_T01_1", 28, {U("ImN_T01_1"), 29}, {U("ImT_T01_1"), 29},
         [&](CardBuffer &c, CardListOwner &o) {
             o.tab = 1;
             o.index[1] = 129;
             T01ListEnter(c, o, pick);
         }},
        {"直接法", "ImN_S01_1", 2, {U("ImN_S01_1"), 3}, {U("ImT_S01_1"), 2},
         [&](CardBuffer &c, CardListOwner &o) {
             c.setNumber("SSOption_S01_1", 0, 1); // 標準地
             o.tab = 1;
             o.index[1] = 103;
             S01ListEnter(c, o, pick);
         }},
        {"間接法", "ImN_S02_1", 15, {U("ImN_S02_1"), 16}, {U("ImT_S02_1"), 22},
         [&](CardBuffer &c, CardListOwner &o) {
             o.tab = 1;
             o.index[1] = 116;
             S02ListEnter(c, o, pick);
         }},
        {"賃貸", "ImN_S05_2", 19, {U("ImN_S05_2"), 20}, {U("ImT_S05_2"), 18},
         [&](CardBuffer &c, CardListOwner &o) {
             o.tab = 2;
             o.index[2] = 120;
             S05ListEnter(c, o, pick);
         }},
        {"造成", "ImN_Z01_1", 16, {U("ImN_Z01_1"), 17}, {U("ImT_Z01_1"), 12},
         [&](CardBuffer &c, CardListOwner &o) {
             o.tab = 1;
             o.index[1] = 117;
             Z01ListEnter(c, o, pick, 0, {});
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.card);
        CardBuffer card;
        CardListOwner owner;
        // Prefecture 13 matches the _13 in the noise file's name.
        card.setNumber(U(c.prefArray), c.prefIndex, 13);
        // Starting from old text makes the empty name below prove that the pick cleared it.
        card.set(c.name, U("前の値"));
        // The second pick reuses card and owner, so a failure told only once would fail here.
        for (int pickNo = 1; pickNo <= 2; ++pickNo) {
            // A new responder per pick keeps the count of one call from adding up across picks.
            MsgBoxResponder r;
            r.answer(vbOK, U("MST_003_13.MDB"));
            c.enter(card, owner);
            EXPECT_TRUE(r.allAnswered()) << pickNo;
            EXPECT_EQ(r.calls().size(), 1u) << pickNo;
            EXPECT_EQ(card.number(c.code.array, c.code.index), 104);
            EXPECT_EQ(card.text(c.name.array, c.name.index), QString());
        }
    }
}

} // namespace card_point_number_picks_test
} // namespace doza

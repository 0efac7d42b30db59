#pragma once
// What the tests of a case card's entry share: fresh settings and card sessions, the case master folder in the
// test's folder, and for the input rules, typing into the card through the kind's rules.
#include <QString>
#include <QVariant>

#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "common/Context.h"
#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"
#include "support/TestEnv.h"

namespace doza::test {

class CardSessionsFixture : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetSettings();
        ResetCardSessions();
        folders().gszCaseMasterPath = path("MASTER");
    }
    void TearDown() override {
        ResetCardSessions();
        TestEnv::TearDown();
    }
};

// Changed: the kind's rules after an input changed, as void (CardBuffer &, const CardAddress &, const Hooks &).
template <class Hooks, auto Changed> class CardEntryRulesFixture : public CardSessionsFixture {
protected:
    // What the user's typing does: the value, then the input's rules.
    void type(const QString &array, int index, const QVariant &v) {
        card.set({array, index}, v);
        Changed(card, {array, index}, hooks);
    }
    bool shown(const char *panel, int index) const { return card.visible({U(panel), index}); }
    QString caption(const char *panel, int index) const { return card.text(U(panel), index); }

    CardBuffer card;
    Hooks hooks;
};

} // namespace doza::test

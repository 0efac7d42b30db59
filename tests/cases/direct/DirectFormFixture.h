#pragma once
// A work folder for tests of the direct-method card's screen: the title's city, the lot work folder, a menu
// to return to and no income approach to offer cases to.
#include <QApplication>
#include <QDir>

#include "cases/CaseCardSession.h"
#include "cases/CaseMasterCommon.h"
#include "cases/direct/DirectMaster.h"
#include "cases/direct/ui/SI_S01.h"
#include "cases/transaction/CardFormFixture.h"
#include "common/CaseDbLocation.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "lots/LotKey.h"
#include "platform/text/TextLiterals.h"
#include "shell/ScreenSwitcher.h"

namespace doza::test {

class DirectFormFixture : public CardFormFixture {
protected:
    void SetUp() override {
        CardFormFixture::SetUp();
        ResetCardSessions();
        ResetCaseMasterContext();
        titleInfo().gdShikuNo = 7;
        titleInfo().gszCityName = U("東町");
        QDir().mkpath(LotWorkFolder());
        RegisterFormFactory(U("SI_MENU1"), [] { return new QWidget; });
        SetScreenCheck([](const QString &name) { return HasFormFactory(name); });
        SetScreenOpener([](const ScreenOpenRequest &) { return true; });
        RegisterSI_S01();
        SetDirectApproachHooks({[](const QString &, const LotKey &) {}, {}});
    }
    void TearDown() override {
        SetDirectApproachHooks({});
        SetScreenCheck({});
        SetScreenOpener({});
        ResetCaseMasterContext();
        ResetTitleInfo();
        CardFormFixture::TearDown();
    }
};

} // namespace doza::test

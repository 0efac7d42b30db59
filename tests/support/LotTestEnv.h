#pragma once
// A test program folder with work file 1 open: its folder made, the title's municipality 7 東町.
#include <QDir>

#include "common/Context.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "support/TestEnv.h"

namespace doza::test {

class LotTestEnv : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path(QStringLiteral("data"));
        workFile().glFileNo = 1;
        QDir().mkpath(LotWorkFolder());
        titleInfo().gdShikuNo = 7;
        titleInfo().gszCityName = QStringLiteral("東町");
    }
};

} // namespace doza::test

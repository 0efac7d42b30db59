#pragma once
// Work file 1 open in the test's data folder, its work folder made.
#include <QDir>

#include "common/Context.h"
#include "storage/FolderSettings.h"
#include "support/TestEnv.h"

namespace doza::test {

class WorkFolderTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("Data");
        folders().giJireiStoreMode = 3;
        workFile().glFileNo = 1;
        QDir().mkpath(WorkFolderPath());
    }
    QString work(const QString &name) const { return WorkFolderPath() + name; }
};

} // namespace doza::test

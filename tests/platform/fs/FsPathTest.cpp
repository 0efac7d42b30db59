#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/fs/FsPath.h"

using namespace doza;

TEST(FsPath, FindsExistingComponentsWithoutRegardToCase)
{
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath("Data/0001");
    QFile f(tmp.path() + "/Data/0001/SI_T01.MDB");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    EXPECT_EQ(ResolvePath(tmp.path() + "\\data\\0001\\si_t01.mdb"), tmp.path() + "/Data/0001/SI_T01.MDB");
    // A missing last component keeps its spelling under the resolved folder.
    EXPECT_EQ(ResolvePath(tmp.path() + "/DATA/0001/New.ini"), tmp.path() + "/Data/0001/New.ini");
    // Below a missing folder nothing more is looked up.
    EXPECT_EQ(ResolvePath(tmp.path() + "/data/none/x"), tmp.path() + "/Data/none/x");
    EXPECT_EQ(ResolvePath(QString()), QString());
}

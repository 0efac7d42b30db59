#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/CaseDbLocation.h"
#include "common/IniFiles.h"
#include "platform/registry/SettingsStore.h"
#include "platform/text/Cp932.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class IniFiles : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        SetSettingsStoreFolder(path("user-config"));
    }
    void TearDown() override {
        SetSettingsStoreFolder(QString());
        TestEnv::TearDown();
    }
};

} // namespace

TEST_F(IniFiles, ReadIniGivesEmptyForAnythingAbsentAndCutsAt1023Bytes) {
    const QString file = path("Other.ini");
    EXPECT_EQ(ReadIni("S", "k", file), "");
    ASSERT_NE(WriteIni("S", "k", file, "v"), 0);
    EXPECT_EQ(ReadIni("S", "none", file), "");
    EXPECT_EQ(ReadIni("None", "k", file), "");
    ASSERT_NE(WriteIni("S", "empty", file, QString()), 0);
    EXPECT_EQ(ReadIni("S", "empty", file), "");
    EXPECT_TRUE(readFile("Other.ini").contains("empty=\r\n"));

    WriteIni("S", "long", file, QString(1100, 'x'));
    EXPECT_EQ(ReadIni("S", "long", file), QString(1023, 'x'));
    // 1,100 bytes of double-byte characters: the cut falls before the half character.
    WriteIni("S", "wide", file, QString(550, QChar(0x3042)));
    EXPECT_EQ(ReadIni("S", "wide", file), QString(511, QChar(0x3042)));
}

TEST_F(IniFiles, EmptyFileNameMeansVovovIniOfTheProgramFolderForValuesOnly) {
    ASSERT_NE(WriteIni(U("画面"), "Opt", QString(), U("有効")), 0);
    EXPECT_EQ(readFile("Vovov.ini"), ToCp932(U("[画面]\r\nOpt=有効\r\n")));
    EXPECT_EQ(ReadIni(U("画面"), "opt"), U("有効"));

    EXPECT_EQ(DeleteIniSection(U("画面"), QString()), 0);
    EXPECT_EQ(ReadIni(U("画面"), "Opt"), U("有効"));
    EXPECT_EQ(ReadIniSection(U("画面"), QString()), "");
    EXPECT_NE(DeleteIniSection(U("画面"), path("Vovov.ini")), 0);
    EXPECT_EQ(ReadIni(U("画面"), "Opt"), "");
}

TEST_F(IniFiles, DeleteIniKeyRemovesOnlyThatKeyCaseInsensitively) {
    ASSERT_NE(WriteIni(U("取引宅地"), U("地域"), QString(), "1,2"), 0);
    ASSERT_NE(WriteIni(U("取引宅地"), U("地積"), QString(), "100,"), 0);
    EXPECT_NE(DeleteIniKey(U("取引宅地"), U("地域")), 0);
    EXPECT_EQ(readFile("Vovov.ini"), ToCp932(U("[取引宅地]\r\n地積=100,\r\n")));
    EXPECT_NE(DeleteIniKey(U("取引宅地"), U("なし")), 0);
    const QString other = path("Other.ini");
    WriteIni("S", "Key", other, "v");
    EXPECT_NE(DeleteIniKey("s", "KEY", other), 0);
    EXPECT_EQ(ReadIni("S", "Key", other), "");
}

TEST_F(IniFiles, SectionsRoundTripAsNulJoinedEntries) {
    const QString file = path("Template.ini");
    WriteIni("T", "a", file, "1");
    WriteIni("T", "b", file, "2");
    const QString entries = ReadIniSection("T", file);
    EXPECT_EQ(entries, QString("a=1") + QChar(0) + "b=2");
    EXPECT_EQ(ReadIniSection("Absent", file), "");
    EXPECT_EQ(ReadIniSection("T", path("absent.ini")), "");

    const QByteArray before = readFile("Template.ini");
    ASSERT_NE(DeleteIniSection("T", file), 0);
    EXPECT_EQ(ReadIniSection("T", file), "");
    ASSERT_NE(WriteIniSection("T", file, entries), 0);
    EXPECT_EQ(readFile("Template.ini"), before);
}

TEST_F(IniFiles, VersionKeyTextIsTwelveDigits) {
    EXPECT_EQ(VersionKeyText(1, 2, 3), "000100020003");
    EXPECT_EQ(VersionKeyText(12, 3, 45), "001200030045");
    EXPECT_LT(VersionKeyText(1, 10, 0), VersionKeyText(2, 0, 0));
}

TEST_F(IniFiles, SpreadDirectAndAppSettings) {
    EXPECT_EQ(LoadSpreadDirect("SI_02"), "");
    SaveSpreadDirect("SI_02", 2);
    EXPECT_EQ(LoadSpreadDirect("SI_02"), "2");
    EXPECT_EQ(ReadIni("SpreadDirect", "SI_02", path("QvSystem.ini")), "2");

    EXPECT_EQ(GetAppSetting("FrmVerCheck", "ExeOpen", "0"), "0");
    SaveAppSetting("FrmVerCheck", "ExeOpen", "1");
    SaveAppSetting("FrmCsvImp", "CsvPath", U("/data/取込"));
    EXPECT_EQ(GetAppSetting("FrmVerCheck", "ExeOpen", "0"), "1");
    EXPECT_EQ(GetAppSetting("FrmCsvImp", "CsvPath"), U("/data/取込"));
    EXPECT_EQ(GetAppSetting("FrmCsvImp_S", "CsvPath"), "");
    SaveAppSetting("Doza2027", U("PDF保存場所"), U("/home/鑑定/pdf"));
    EXPECT_EQ(GetAppSetting("Doza2027", U("PDF保存場所")), U("/home/鑑定/pdf"));
    EXPECT_TRUE(QFile::exists(path("user-config/registry.ini")));

    // The program folder of the point-map program and others is read from the same store.
    ASSERT_TRUE(SaveSetting("Vestrel", "Doza2027", "AppPath", programFolder()));
    EXPECT_EQ(GetSetting("Vestrel", "Doza2027", "AppPath"), programFolder());
}

TEST_F(IniFiles, DriveTxtKeepsOneQuotedItem) {
    EXPECT_EQ(DriveTxt_Read(), "");

    DriveTxt_Write("D:   ");
    EXPECT_EQ(readFile("Drive.txt"), "\"D:\"\r\n");
    EXPECT_EQ(DriveTxt_Read(), "D:\\");

    DriveTxt_Write(U("/mnt/交換 "));
    EXPECT_EQ(readFile("Drive.txt"), ToCp932(U("\"/mnt/交換\"\r\n")));
    EXPECT_EQ(DriveTxt_Read(), U("/mnt/交換"));

    struct Case {
        QByteArray file;
        const char *expected;
    } cases[] = {
        {"D:\\WORK", "D:\\WORK"}, {"\"D:\\WORK\"\r\n", "D:\\WORK"},
        {"\"E: \"\r\n", "E:\\"},  {"  F:\r\n", "F:\\"},
        {"a,b\r\n", "a"},         {"", ""},
    };
    for (const Case &c : cases) {
        writeFile("Drive.txt", c.file);
        EXPECT_EQ(DriveTxt_Read(), U(c.expected)) << c.file.constData();
    }
}

TEST_F(IniFiles, DriveTxtShowPutsTheTextAndTellsWhetherTheFolderExists) {
    QDir().mkpath(path("Backup"));
    QString box;
    const auto setBox = [&box](const QString &t) { box = t; };
    EXPECT_TRUE(DriveTxt_Show(setBox, path("backup") + "  "));
    EXPECT_EQ(box, path("backup"));
    EXPECT_FALSE(DriveTxt_Show(setBox, path("missing")));
    EXPECT_EQ(box, path("missing"));
    EXPECT_FALSE(DriveTxt_Show(setBox, ""));
    EXPECT_FALSE(DriveTxt_Show(nullptr, path("Backup")));
}

TEST_F(IniFiles, HendoNameKeysByCodeAndSixDigitNumber) {
    // The file lies in the case-database folder of the current storage mode: the open work folder.
    folders().gszDataPath = path("Data");
    folders().giJireiStoreMode = 3;
    workFile().glFileNo = 7;
    QDir().mkpath(path("Data/0007"));
    EXPECT_TRUE(HendoName_Write("T01", "A", 12, U("北地区")));
    EXPECT_EQ(ReadIni("T01", "A-000012", path("Data/0007/HendoName.Ini")), U("北地区"));
    EXPECT_EQ(HendoName_Read("T01", "A", 12), U("北地区"));
    EXPECT_EQ(HendoName_Read("t01", "a", 12), U("北地区"));
    EXPECT_TRUE(HendoName_Write("T01", "", 3, "C"));
    EXPECT_EQ(HendoName_Read("T01", "", 3), "C");

    // Refused without writing: empty kind, no code and number 0, empty name.
    EXPECT_FALSE(HendoName_Write("T01", "A", 12, ""));
    EXPECT_FALSE(HendoName_Write("", "A", 12, "x"));
    EXPECT_FALSE(HendoName_Write("T01", "", 0, "x"));
    EXPECT_EQ(HendoName_Read("T01", "A", 12), U("北地区"));
    EXPECT_EQ(ReadIni("T01", "-000000", path("Data/0007/HendoName.Ini")), "");
    EXPECT_EQ(HendoName_Read("", "A", 12), "");

    // No case-database folder configured: nothing is read or written anywhere.
    folders().gszDataPath.clear();
    EXPECT_FALSE(HendoName_Write("T01", "A", 1, "x"));
    EXPECT_EQ(HendoName_Read("T01", "A", 12), "");
}

TEST_F(IniFiles, ScannerFormatAndMenuCacheSwitches) {
    EXPECT_TRUE(ScannerSavesBmp());
    EXPECT_TRUE(IsMenuCacheOff());
    struct Case {
        const char *value;
        bool bmp;
    } pixel[] = {{"", true}, {"0", true}, {"2", true}, {"1", false}, {"3", false}, {" 2 ", true}};
    for (const Case &c : pixel) {
        WriteIni(U("スキャナ設定"), U("ピクセルタイプ"), QString(), c.value);
        EXPECT_EQ(ScannerSavesBmp(), c.bmp) << c.value;
    }
    struct CacheCase {
        const char *value;
        bool off;
    } cache[] = {{"1", false}, {"1.0", false}, {"0", true}, {"", true}, {"on", true}, {"2", true}};
    for (const CacheCase &c : cache) {
        WriteIni("SI_MENU1", "cache", QString(), c.value);
        EXPECT_EQ(IsMenuCacheOff(), c.off) << c.value;
    }
    EXPECT_TRUE(IsWindowsNT());
    EXPECT_FALSE(IsWin9xSubVersionB());
}

TEST_F(IniFiles, DatabasePasswordsAreSettingsWithDefaults) {
    EXPECT_EQ(DbPassword1().size(), 8);
    EXPECT_EQ(DbPassword2().size(), 17);
    const QString builtIn1 = DbPassword1();
    WriteIni("DbPassword", "Password1", QString(), "");
    EXPECT_EQ(DbPassword1(), builtIn1);
    WriteIni("DbPassword", "Password1", QString(), "Site0001");
    WriteIni("DbPassword", "Password2", QString(), "Site0002Site0002X");
    EXPECT_EQ(DbPassword1(), "Site0001");
    EXPECT_EQ(DbPassword2(), "Site0002Site0002X");
    EXPECT_EQ(PubFmtArchivePassword().size(), 16);
    WriteIni("DbPassword", "PubFmt", QString(), "Site0003Site0003");
    EXPECT_EQ(PubFmtArchivePassword(), "Site0003Site0003");
}

#include "backup/copy/MasterCopyFixture.h"

#include <QFileInfo>
#include <algorithm>
#include <QSpinBox>

#include "backup/copy/MasterCopy.h"
#include "cases/CaseCardSession.h"
#include "cases/cardtext/CaseCardText.h"
#include "platform/archive/LzhArchive.h"
#include "common/SettingsRecord.h"
#include "platform/text/Cp932.h"
#include "settings/DefaultInfo.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/RentalCaseDb.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {
namespace {

QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString &path, qint64 size) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray block(int(std::min<qint64>(size, 1 << 20)), '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i * 7 + 3);
    for (qint64 left = size; left > 0; left -= block.size())
        f.write(block.constData(), std::min<qint64>(left, block.size()));
}

// The kind's database made and one case {管理１, 管理２} stored in it; the path of the database.
QString storeCase(const QString &caller, const CaseKey &key) {
    const CaseCardTextKind *kind = FindCaseCardTextKind(caller);
    const QString db = CardSessionOf(kind->card()).OwnPath();
    if (!QFileInfo::exists(db)) {
        Database d;
        if (caller == u"SI_T01")
            Create_TorihikiDB(caller, db, d);
        else if (caller == u"SI_S05")
            Create_ChintaiDB(caller, 0, db, d);
        else if (caller == u"SI_Z01")
            Create_ZouseiDB(caller, 0, db, d);
        else
            Create_ShuekiDB(caller, db, d);
    }
    EXPECT_EQ(SaveCaseCard(db, kind->card(), key, CardBuffer{}), CaseSaveResult::Saved) << caller.toStdString();
    return db;
}

TEST_F(MasterCopyTest, EveryCaseKindWritesItsHeaderRecordsAndArchive) {
    struct Case {
        const char *caller;
        const char *file;
        int mode;
        const char *zipPattern; // mode 1
    };
    const Case cases[] = {
        {"SI_T01", "SI_T01.TXT", 0, nullptr},
        {"SI_S01", "SI_S01.TXT", 0, nullptr},
        {"SI_S02", "SI_S02.TXT", 0, nullptr},
        {"SI_S05", "SI_S05.TXT", 0, nullptr},
        {"SI_Z01", "SI_Z01.TXT", 0, nullptr},
        {"SI_S05", "SI_S05.TXT", 1, "^Qv固定Zip_賃貸事例\\d{12}\\.zip$"},
        {"SI_Z01", "SI_Z01.TXT", 1, "^Qv固定Zip_造成事例\\d{12}\\.zip$"},
    };
    for (const Case &c : cases) {
        const QString caller = QString::fromLatin1(c.caller);
        SCOPED_TRACE(std::string(c.caller) + " mode " + std::to_string(c.mode));
        QDir(target()).removeRecursively();
        QDir().mkpath(target());
        ResetCaseStore();
        const QString db = storeCase(caller, {U("A-1"), 12});
        ASSERT_FALSE(db.isEmpty());
        fill({{U("A-1"), "12"}, {U("A-1"), "13"}}, {true, false});
        copy(caller, c.mode);
        // The direct-method list loses its ticks; the lists of the kinds with drawings keep theirs.
        EXPECT_EQ(CopySourceTicked(list, 1), caller != u"SI_S01");
        const QStringList archives = QDir(target()).entryList(QDir::Files);
        ASSERT_EQ(archives.size(), 1);
        if (c.zipPattern)
            EXPECT_TRUE(QRegularExpression(U(c.zipPattern)).match(archives.first()).hasMatch())
                << archives.first().toStdString();
        else
            EXPECT_EQ(archives.first(), caller + QStringLiteral(".zip"));
        const QString out = unpack(archives.first());
        ClsTextFile file;
        ASSERT_TRUE(file.ReadOpenText(out + u'/' + QString::fromLatin1(c.file)));
        const CardTextHeader h = ReadCardTextHeader(file);
        EXPECT_EQ(h.tag, U("固定2024"));
        EXPECT_EQ(h.count, 1);
        if (c.mode == 1)
            EXPECT_TRUE(QFileInfo(out + "/PDF/A-1-12.PDF").isFile());
        QDir(path("out")).removeRecursively();
    }
}

class MasterCopyVolumeTest : public MasterCopyTest {
protected:
    void SetUp() override {
        MasterCopyTest::SetUp();
        m_free = SetDrawingDiskFreeForTests([this](const QString &) { return freeBytes(); });
        QDir().mkpath(staging());
    }
    void TearDown() override {
        SetDrawingDiskFreeForTests(m_free);
        MasterCopyTest::TearDown();
    }
    // An archive of that many bytes in the staging folder.
    QString archive(qint64 size) {
        const QString a = staging() + "/SI_T01.zip";
        writeBytes(a, size);
        return a;
    }
    std::vector<qint64> volumeSizes() const {
        std::vector<qint64> sizes;
        for (const QFileInfo &f : QDir(target()).entryInfoList({"SI_T01.0*"}, QDir::Files, QDir::Name))
            sizes.push_back(f.size());
        return sizes;
    }
    std::function<double()> freeBytes = [] { return 1e12; };
    MasterCopyRun run;

private:
    DrawingDiskFree m_free;
};

TEST_F(MasterCopyVolumeTest, VolumesHoldWholeBlocksUpToTheSizeAndTheListCountsThem) {
    struct Case {
        qint64 length;
        double megabytes;
        std::vector<qint64> volumes;
    };
    const Case cases[] = {
        {2500000, 1, {950000, 950000, 600000}},
        // Ending on a volume's end leaves no empty volume after it.
        {1900000, 1, {950000, 950000}},
        // Not larger than one volume (943,718.4 bytes): the archive whole as ".000".
        {943718, 1, {943718}},
        {10, 1, {10}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        QDir(target()).removeRecursively();
        run.split = true;
        run.volumeMegabytes = c.megabytes;
        MsgBoxResponder boxes;
        for (size_t i = 2; i <= c.volumes.size(); ++i)
            boxes.answer(vbOK, U("1部－%1枚目").arg(i));
        ASSERT_TRUE(run.CopyArchiveToTarget(archive(c.length), target()));
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(volumeSizes(), c.volumes);
        EXPECT_FALSE(QFileInfo::exists(target() + "/SI_T01.zip"));
        const QStringList lines = FromCp932(readAll(target() + "/SI_T01.LST")).split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 5); // four lines, each with its CR LF
        EXPECT_TRUE(lines[0].startsWith(U("AppTitle = ")));
        EXPECT_TRUE(QRegularExpression(U("^AppVersion = \\d+\\.\\d+\\.\\d+$")).match(lines[1]).hasMatch()) << lines[1].toStdString();
        EXPECT_EQ(lines[2], U("FileType = 鑑定評価システムバックアップファイル"));
        EXPECT_EQ(lines[3], U("BackUpDiskCount = %1").arg(c.volumes.size()));
        EXPECT_TRUE(lines[4].isEmpty());
    }
    // Joined in number order the volumes are the archive again.
    MsgBoxResponder boxes;
    boxes.answer(vbOK).answer(vbOK);
    ASSERT_TRUE(run.CopyArchiveToTarget(archive(2500000), target()));
    QByteArray joined;
    for (int i = 0; i < 3; ++i)
        joined += readAll(target() + QStringLiteral("/SI_T01.%1").arg(i, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(joined, readAll(staging() + "/SI_T01.zip"));
}

TEST_F(MasterCopyVolumeTest, CancelAtAMediumOrAFullDiskKeepsWhatWasCopied) {
    run.split = true;
    run.volumeMegabytes = 1;
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("1部－2枚目")).answer(vbOK, U("処理がｷｬﾝｾﾙされました。"));
        EXPECT_FALSE(run.CopyArchiveToTarget(archive(2500000), target()));
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(volumeSizes(), std::vector<qint64>{950000});
        EXPECT_TRUE(QFileInfo::exists(target() + "/SI_T01.LST"));
    }
    // Too little room: asked again after OK, and Cancel ends without a further message.
    int measured = 0;
    freeBytes = [&] { return ++measured <= 2 ? 1000.0 : 1e12; };
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("の空き容量が足りません。")).answer(vbOK, U("の空き容量が足りません。"));
        boxes.answer(vbOK, U("1部－2枚目")).answer(vbOK, U("1部－3枚目"));
        EXPECT_TRUE(run.CopyArchiveToTarget(archive(2500000), target()));
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(volumeSizes(), (std::vector<qint64>{950000, 950000, 600000}));
    }
    freeBytes = [] { return 0.0; };
    MsgBoxResponder boxes;
    boxes.answer(vbCancel, U("別のディスクを挿入して[OK]ボタンをクリックして下さい。"));
    EXPECT_FALSE(run.CopyArchiveToTarget(archive(2500000), target()));
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(MasterCopyVolumeTest, AWholeCopyReplacesTheTargetsArchive) {
    writeBytes(target() + "/SI_T01.zip", 5);
    ASSERT_TRUE(run.CopyArchiveToTarget(archive(20000), target()));
    EXPECT_EQ(QFileInfo(target() + "/SI_T01.zip").size(), 20000);
    EXPECT_FALSE(QFileInfo::exists(target() + "/SI_T01.LST"));
}

TEST_F(MasterCopyTest, TheScreenCutsTheArchiveIntoVolumesWhenAsked) {
    storeCase(QStringLiteral("SI_T01"), {U("A"), 1});
    fill({{U("A"), "1"}}, {true});
    SetDrawingDiskFreeForTests([](const QString &) { return 1e12; });
    copy(QStringLiteral("SI_T01"), 0, true, [](SI_TXT_COPY &s) {
        EXPECT_FALSE(s.ImNumber1_2->isEnabled());
        s.Check2_0->setChecked(true);
        EXPECT_TRUE(s.ImNumber1_2->isEnabled());
        s.ImNumber1_2->setValue(2);
    });
    SetDrawingDiskFreeForTests({});
    QStringList names = QDir(target()).entryList(QDir::Files);
    names.sort();
    EXPECT_EQ(names, (QStringList{U("SI_T01.000"), U("SI_T01.LST")}));
    // The one volume is the whole archive.
    QStringList entries;
    ASSERT_TRUE(ListZipEntries(target() + "/SI_T01.000", entries).ok());
    EXPECT_EQ(entries, QStringList{U("SI_T01.TXT")});
}

// Cases, points and comparison tables alike: the count overflows before any file is made.
TEST_F(MasterCopyTest, MoreThan32767TickedCasesAreRefusedBeforeAnyFile) {
    storeCase(QStringLiteral("SI_T01"), {U("A"), 1});
    for (const char *caller : {"SI_T01", "SI_KOUJI", "SI_HJN_0"}) {
        SCOPED_TRACE(caller);
        std::vector<QStringList> rows(32768, QStringList{U("A"), "1", "1", "1", "1", "1"});
        fill(rows, std::vector<bool>(rows.size(), true));
        gszCallerName() = QString::fromLatin1(caller);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("に複写しても良いですか？")).answer(vbCancel, U("オーバーフローしました。"));
        SI_TXT_COPY screen;
        screen.Prepare(0);
        screen.FD_Path->setText(target());
        screen.CSCmdBtn1[0]->click();
        EXPECT_TRUE(QDir(staging()).entryList(QDir::Files).isEmpty())
            << QDir(staging()).entryList(QDir::Files).join(u' ').toStdString();
        screen.close();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().back().title, U("オープンエラー"));
        EXPECT_TRUE(QDir(target()).isEmpty());
    }
}

TEST_F(MasterCopyTest, TheDrawingTextHasALinePerTickedCaseAndItsDrawingsGoAlong) {
    const QString kind = U("取引(宅地・見込地)");
    for (int i = 1; i <= 3; ++i)
        storeCase(QStringLiteral("SI_T01"), {U("A"), double(i)});
    const QString folder = AddBackslash(JireiDB_Folder(3));
    ASSERT_TRUE(CaseDrawing_Write(folder, {kind, U("A"), 1, U("A-1_T01位.jpg"), U("地形1")}));
    ASSERT_TRUE(CaseDrawing_Write(folder, {kind, U("A"), 3, U("../outside.jpg"), QString()}));
    writeBytes(folder + U("A-1_T01位.jpg"), 100);
    QDir().mkpath(folder + U("地形1"));
    writeBytes(folder + U("地形1/p.bmp"), 10);
    writeBytes(path("DATA/outside.jpg"), 10);
    fill({{U("A"), "1"}, {U("A"), "2"}, {U("A"), "3"}, {U("A"), "4"}}, {true, true, true, false});
    SetDrawingDiskFreeForTests([](const QString &) { return 1e12; });
    gszCallerName() = QStringLiteral("SI_T01");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("に複写しても良いですか？")).answer(vbCancel, U("複写しました。"));
    SI_TXT_COPY screen;
    screen.Prepare(0);
    screen.FD_Path->setText(target());
    screen.Check1[0]->setChecked(true);
    screen.CSCmdBtn1[0]->click();
    SetDrawingDiskFreeForTests({});
    EXPECT_TRUE(boxes.allAnswered());
    const QString tmp = AddBackslash(DrawingStagingFolder());
    EXPECT_EQ(FromCp932(readAll(tmp + "SI_MAP.txt")),
              U("\"固定2024\",3\r\n"
                 "\"取引(宅地・見込地)\",\"A\",1,0,\"A-1_T01位.jpg\",\"地形1\",\r\n"
                 "\"取引(宅地・見込地)\",\"A\",2,0,\"\",\"\",\r\n"
                 "\"取引(宅地・見込地)\",\"A\",3,0,\"../outside.jpg\",\"\",\r\n"));
    EXPECT_TRUE(QFileInfo(tmp + U("A-1_T01位.jpg")).isFile());
    EXPECT_TRUE(QFileInfo(tmp + U("地形1/p.bmp")).isFile());
    EXPECT_FALSE(QFileInfo::exists(tmp + "outside.jpg"));
    // The set travels inside the case archive; the drawing text's rows lose their ticks.
    QStringList names;
    ASSERT_TRUE(ListZipEntries(target() + "/SI_T01.zip", names).ok());
    EXPECT_TRUE(names.contains(U("Qv_SI_MAPT01_Bk.000")));
    EXPECT_TRUE(names.contains(U("Qv_SI_MAPT01_Bk.LST")));
    for (int r = 1; r <= 4; ++r)
        EXPECT_FALSE(CopySourceTicked(list, r)) << r;
    const QString unpacked = path("set");
    ASSERT_TRUE(ExtractLzhArchive(staging() + "/Qv_SI_MAPT01_Bk.000", unpacked).ok());
    EXPECT_EQ(readAll(unpacked + "/SI_MAP.txt"), readAll(tmp + "SI_MAP.txt"));
    screen.close();
}

} // namespace
} // namespace doza::test

namespace doza::test {
namespace {

// Each ticked record is told as it is copied and the meter counts it; a stale file of the staging folder stays out
// of the archive; the direct-method list loses its ticks, the kinds that carry drawings keep theirs without them.
TEST_F(MasterCopyTest, EachCopiedRecordIsToldAndTheTicksFollowTheKind) {
    struct Case {
        const char *caller;
        bool keepsTicks;
    } const cases[] = {{"SI_S01", false}, {"SI_S02", true}, {"SI_S05", true}, {"SI_Z01", true}, {"SI_T01", true}};
    for (const Case &c : cases) {
        const QString caller = QString::fromLatin1(c.caller);
        SCOPED_TRACE(c.caller);
        QDir(target()).removeRecursively();
        QDir().mkpath(target());
        ResetCaseStore();
        storeCase(caller, {U("A-1"), 12});
        storeCase(caller, {U("A-1"), 130});
        fill({{U("A-1"), "12"}, {U("A-1"), "5"}, {U("A-1"), "130"}}, {true, false, true});
        QDir().mkpath(staging());
        QFile stale(staging() + "/stale.TXT");
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.close();
        QStringList said;
        std::vector<std::pair<int, int>> meter;
        copy(caller, 0, true, [&](SI_TXT_COPY &s) {
            s.run().progress.status = [&](const QString &t) { said << t; };
            s.run().progress.meter = [&](int v, int max) { meter.emplace_back(v, max); };
        });
        // The packing tells its own steps after the records.
        EXPECT_EQ(said.mid(0, 2), (QStringList{U("1／2件 ただ今、「A-1－12」複写中・・・"),
                                               U("2／2件 ただ今、「A-1－130」複写中・・・")}))
            << said.join(u'|').toStdString();
        ASSERT_FALSE(meter.empty());
        EXPECT_TRUE(std::find(meter.begin(), meter.end(), std::pair(0, 2)) != meter.end());
        EXPECT_TRUE(std::find(meter.begin(), meter.end(), std::pair(2, -1)) != meter.end());
        QStringList names;
        ASSERT_TRUE(ListZipEntries(target() + "/" + caller + ".zip", names).ok());
        EXPECT_EQ(names, QStringList{caller + ".TXT"});
        EXPECT_EQ(CopySourceTicked(list, 1), c.keepsTicks);
        EXPECT_EQ(CopySourceTicked(list, 3), c.keepsTicks);
        EXPECT_FALSE(CopySourceTicked(list, 2));
    }
}

// Under the prefecture's road-width rule a transaction copy adds "SI_T01_9.TXT", with the case file's header and a
// line per case; without the rule it is not made.
TEST_F(MasterCopyTest, TheRoadWidthFileGoesAlongUnderThePrefectureRule) {
    const QString db = storeCase(QStringLiteral("SI_T01"), {U("A"), 1});
    CardBuffer card;
    card.setText(QStringLiteral("Cmb_T01_4"), 0, U("第一種住居"));
    card.setNumber(QStringLiteral("ImN_T01_4"), 23, 6.5);
    ASSERT_EQ(SaveCaseCard(db, TransactionCardKind(), {U("A"), 1}, card), CaseSaveResult::Saved);
    fill({{U("A"), "1"}}, {true});
    defaultInfo().gaSetteiPrefCode[0] = 9;
    gtSettings().StandardizeByTable = 1;
    copy(QStringLiteral("SI_T01"));
    QStringList names;
    ASSERT_TRUE(ListZipEntries(target() + "/SI_T01.zip", names).ok());
    names.sort();
    EXPECT_EQ(names, (QStringList{U("SI_T01.TXT"), U("SI_T01_9.TXT")}));
    EXPECT_EQ(readAll(unpack(QStringLiteral("SI_T01.zip")) + "/SI_T01_9.TXT"),
              ToCp932(U("\"固定2024\",1\r\n\"A\",1,\"第一種住居\",6.5\r\n")));

    gtSettings().StandardizeByTable = 0;
    QDir(target()).removeRecursively();
    QDir().mkpath(target());
    fill({{U("A"), "1"}}, {true});
    copy(QStringLiteral("SI_T01"));
    ASSERT_TRUE(ListZipEntries(target() + "/SI_T01.zip", names).ok());
    EXPECT_EQ(names, QStringList{U("SI_T01.TXT")});
    defaultInfo().gaSetteiPrefCode[0] = 0;
}

TEST_F(MasterCopyTest, RentalAndDevelopmentCasesOfferTheZipModeWithTheirCardPrintForms) {
    const std::pair<const char *, const char *> kinds[] = {{"SI_S05", "Qv固定Zip_賃貸事例*.zip"},
                                                          {"SI_Z01", "Qv固定Zip_造成事例*.zip"}};
    for (const auto &[caller, caption] : kinds) {
        gszCallerName() = QString::fromLatin1(caller);
        SI_TXT_COPY screen;
        screen.Prepare(1);
        EXPECT_EQ(screen.lblFileName->text(), U(caption)) << caller;
        EXPECT_FALSE(screen.cmdPrnSetting->isHidden()) << caller;
        EXPECT_TRUE(bool(screen.run().makePdf)) << caller;
        screen.close();
        EXPECT_FALSE(bool(screen.run().makePdf)) << caller;
    }
}

// The status line names each case by 管理１ and 管理２ in the "######" form (nothing after "－" for 0), the PDF
// card by 管理２ as it stands; the street-width file of prefecture 9 follows under its own heading, and not in the
// sibling naming.
TEST_F(MasterCopyTest, TheCaseCopyNamesEachCaseAndAddsTheStreetWidthFileOfPrefectureNine) {
    storeCase(QStringLiteral("SI_T01"), {U("A-1"), 12.5});
    storeCase(QStringLiteral("SI_T01"), {U("A-1"), 0});
    const double oldPref = defaultInfo().gaSetteiPrefCode[0];
    defaultInfo().gaSetteiPrefCode[0] = 9;
    gtSettings().StandardizeByTable = 1;
    fill({{U("A-1"), "12.5"}, {U("A-1"), "0"}}, {true, true});
    QStringList statuses;
    copy(QStringLiteral("SI_T01"), 1, true, noteStatuses(statuses));
    EXPECT_EQ(statuses, (QStringList{U("1／2件 ただ今、「A-1－13」複写中・・・"), U("2／2件 ただ今、「A-1－」複写中・・・")}));
    const QStringList archives = QDir(target()).entryList(QDir::Files);
    ASSERT_EQ(archives.size(), 1);
    QStringList names;
    ASSERT_TRUE(ListZipEntries(AddBackslash(target()) + archives.first(), names).ok());
    names.sort();
    EXPECT_EQ(names, (QStringList{U("PDF/A-1-0.PDF"), U("PDF/A-1-12.5.PDF"), U("SI_T01.TXT"), U("SI_T01_9.TXT")}));
    ClsTextFile width;
    ASSERT_TRUE(width.ReadOpenText(unpack(archives.first()) + "/SI_T01_9.TXT"));
    const CardTextHeader h = ReadCardTextHeader(width);
    EXPECT_EQ(h.tag, U("固定2024"));
    EXPECT_EQ(h.count, 2);

    QDir(target()).removeRecursively();
    QDir().mkpath(target());
    caseStore().giCaseFileFormat = 1;
    fill({{U("A-1"), "12.5"}}, {true});
    copy(QStringLiteral("SI_T01"));
    names.clear();
    ASSERT_TRUE(ListZipEntries(AddBackslash(target()) + "SI_T01.zip", names).ok());
    EXPECT_EQ(names, QStringList{QStringLiteral("T01.TXT")});
    defaultInfo().gaSetteiPrefCode[0] = oldPref;
    gtSettings().StandardizeByTable = 0;
}

// The factor-item list's copy writes the set its label names, counts the ticked sets and unticks them.
TEST_F(MasterCopyTest, TheFactorItemListCopiesTheSetItNames) {
    for (const char *name : {"2027標準", "旧様式"}) {
        YouinItemSet set(2);
        set.youtoKuiki = U("住宅");
        set.shoshikiName = U(name);
        set.youtoKuikiNoInput = 2;
        set.SetCell(1, 10, U("角地"));
        ASSERT_EQ(SaveDb_YOU(set), YouinSaveResult::Saved);
    }
    setName = QStringLiteral("SI_YOU_2");
    fill({{U("住宅"), U("2027標準")}, {U("住宅"), U("旧様式")}}, {false, true});
    QStringList statuses;
    copy(QStringLiteral("SI_YOU_0"), 0, true, noteStatuses(statuses));
    EXPECT_EQ(shownArchive, QStringLiteral("SI_YOU_2.zip"));
    EXPECT_EQ(statuses, QStringList{U("1／1件 ただ今、「住宅 旧様式」複写中・・・")});
    ClsTextFile file;
    ASSERT_TRUE(file.ReadOpenText(unpack(QStringLiteral("SI_YOU_2.zip")) + "/SI_YOU_2.TXT"));
    EXPECT_EQ(ReadTableTextHeader(file).count, 1);
    EXPECT_FALSE(CopySourceTicked(list, 2));
}

} // namespace
} // namespace doza::test

namespace doza::test {
namespace {

// What stops the packing before anything reaches the target: no target, no staging folder, nothing to pack, and an
// archive that cannot be written (its box, then the retry box; Cancel ends the copy).
TEST_F(MasterCopyVolumeTest, PackingStopsWithItsMessageAndLeavesTheTargetEmpty) {
    run.archiveBaseName = QStringLiteral("SI_T01");
    const QString missing = U("ﾊﾞｯｸｱｯﾌﾟ対象ﾌｧｲﾙが存在しません。\r\n画面を閉じてﾊﾞｯｸｱｯﾌﾟする行を選択しなおしてください。\r\n"
                              "【Path】： ");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("『参照』ﾎﾞﾀﾝを押してﾊﾞｯｸｱｯﾌﾟ先を指定してください。"));
        EXPECT_FALSE(run.PackCopyFolder(staging(), QStringLiteral(" ")));
        EXPECT_TRUE(boxes.allAnswered());
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        EXPECT_FALSE(run.PackCopyFolder(path("nowhere"), target()));
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].prompt, missing + AddBackslash(path("nowhere")));
    }
    {
        // An empty staging folder leaves no archive to copy.
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        EXPECT_FALSE(run.PackCopyFolder(staging(), target()));
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].prompt, missing + AddBackslash(staging()) + U("SI_T01.zip"));
    }
    {
        // A folder where the archive would go: the writer's message, then the retry box.
        writeBytes(staging() + "/SI_T01.TXT", 100);
        ASSERT_TRUE(QDir().mkpath(staging() + "/SI_T01.zip/inside"));
        MsgBoxResponder boxes;
        boxes.answer(vbOK).answer(vbOK, U("継続しますか？")).answer(vbOK).answer(vbCancel, U("継続しますか？"));
        EXPECT_FALSE(run.PackCopyFolder(staging(), target()));
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls()[1].title, U("オープンエラー"));
        EXPECT_TRUE(QFileInfo(staging() + "/SI_T01.TXT").isFile());
    }
    EXPECT_TRUE(QDir(target()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// A drawing database without its table: the retry box comes with the engine's error, OK tries again, Cancel
// leaves the case archive without its drawing set.
TEST_F(MasterCopyTest, ADamagedDrawingDatabaseAsksToRetryAndCancelLeavesTheDrawingsOut) {
    storeCase(QStringLiteral("SI_T01"), {U("A"), 1});
    {
        Database db = Database::CreateDatabase(CaseDrawingStorePath(JireiDB_Folder(3)));
        db.Close();
    }
    fill({{U("A"), "1"}}, {true});
    SetDrawingDiskFreeForTests([](const QString &) { return 1e12; });
    gszCallerName() = QStringLiteral("SI_T01");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("に複写しても良いですか？"))
        .answer(vbOK, U("エラー番号3078が発生しました。"))
        .answer(vbCancel, U(" 継続しますか？"))
        .answer(vbCancel, U("複写しました。"));
    SI_TXT_COPY screen;
    screen.Prepare(0);
    screen.FD_Path->setText(target());
    screen.Check1[0]->setChecked(true);
    screen.CSCmdBtn1[0]->click();
    SetDrawingDiskFreeForTests({});
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_GE(boxes.calls().size(), 3u);
    EXPECT_EQ(boxes.calls()[1].title, U("オープンエラー"));
    EXPECT_EQ(boxes.calls()[1].prompt, boxes.calls()[2].prompt);
    EXPECT_EQ(boxes.calls()[1].buttons & vbExclamation, vbExclamation);
    QStringList names;
    ASSERT_TRUE(ListZipEntries(target() + "/SI_T01.zip", names).ok());
    EXPECT_EQ(names, QStringList{U("SI_T01.TXT")});
    screen.close();
}

// Without a case-drawing database the case archive is made without drawings and without a word about them.
TEST_F(MasterCopyTest, WithoutADrawingDatabaseTheArchiveGoesWithoutDrawingsSilently) {
    storeCase(QStringLiteral("SI_T01"), {U("A"), 1});
    ASSERT_FALSE(QFile::exists(CaseDrawingStorePath(JireiDB_Folder(3))));
    fill({{U("A"), "1"}}, {true});
    gszCallerName() = QStringLiteral("SI_T01");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("に複写しても良いですか？")).answer(vbCancel, U("複写しました。"));
    SI_TXT_COPY screen;
    screen.Prepare(0);
    screen.FD_Path->setText(target());
    screen.Check1[0]->setChecked(true);
    screen.CSCmdBtn1[0]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 2u);
    QStringList names;
    ASSERT_TRUE(ListZipEntries(target() + "/SI_T01.zip", names).ok());
    EXPECT_EQ(names, QStringList{U("SI_T01.TXT")});
    EXPECT_FALSE(QFile::exists(CaseDrawingStorePath(JireiDB_Folder(3))));
    screen.close();
}

TEST(MasterArchiveNameTest, TheBaseNameAndCaptionFollowTheCaller) {
    const struct {
        const char *caller;
        int mode;
        const char *caption;
    } cases[] = {
        {"SI_T01", 0, "SI_T01.zip"},         {"SI_S01", 0, "SI_S01.zip"},
        {"SI_S02", 0, "SI_S02.zip"},         {"SI_S05", 0, "SI_S05.zip"},
        {"SI_Z01", 0, "SI_Z01.zip"},         {"SI_KOUJI", 0, "SI_KOUJI.zip"},
        {"SI_KIJUN", 0, "SI_KIJUN.zip"},     {"SI_HJN_0", 0, "SI_HJN.zip"},
        {"SI_HJN_1", 0, "SI_HJN.zip"},       {"SI_YOU_0", 0, "SI_YOU_3.zip"},
        {"SI_OPT_008", 0, "SI_HOSEI05.zip"}, {"SI_T01", 1, "Qv固定Zip_取引宅地*.zip"},
        {"SI_S05", 1, "Qv固定Zip_賃貸事例*.zip"}, {"SI_Z01", 1, "Qv固定Zip_造成事例*.zip"},
        {"SI_S01", 1, ""},                   {"SI_KOUJI", 1, ""},
        {"SI_MENU", 0, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MasterArchiveCaption(U(c.caller), c.mode, U("SI_YOU_3"), {}), U(c.caption))
            << c.caller << " " << c.mode;
    EXPECT_EQ(MasterArchiveCaption(U("KAN_HIJUN_FD"), 0, {}, {true, false, true, false, true}),
              U("SI_HJN.zip , SI_YOU_2.zip , SI_YOU_4.zip"));
}

} // namespace
} // namespace doza::test

namespace doza::test {
namespace {

// The drawing text clears a case's tick only once the case archive carrying its drawing set is on the target: a
// set that could not be made, or an archive that did not reach the target, leaves every ticked case ticked, and
// the end message names the cases whose drawings stayed behind.
TEST_F(MasterCopyTest, TicksOfTheDrawingCopyClearOnlyOnceTheArchiveIsOnTheTarget) {
    const QString kind = U("取引(宅地・見込地)");
    const QString folder = AddBackslash(JireiDB_Folder(3));
    ASSERT_TRUE(CaseDrawing_Write(folder, {kind, U("A"), 1, U("A-1位.jpg"), QString()}));
    writeBytes(folder + U("A-1位.jpg"), 100);
    writeBytes(path("afile"), 10);
    struct Case {
        const char *name;
        double diskFree; // of the drawing set's target
        bool targetUnderAFile;
        bool ticksLeft;
        std::vector<std::pair<int, const char *>> boxes; // after the question, in order
    } const cases[] = {
        {"written", 1e12, false, false, {{vbCancel, "複写しました。\n\nフォルダを開きますか？"}}},
        {"no set",
         0,
         false,
         true,
         {{vbCancel, "空き容量がありません"},
          {vbOK, "処理がｷｬﾝｾﾙされました。"},
          {vbCancel,
           "複写しました。\n\n2件は位置図を複写できなかったため、印を残しています。\n\nフォルダを開きますか？"}}},
        // The archive cannot reach the target: no end message.
        {"no archive", 1e12, true, true, {{vbCancel, "継続しますか？"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetCaseStore();
        storeCase(QStringLiteral("SI_T01"), {U("A"), 1});
        storeCase(QStringLiteral("SI_T01"), {U("A"), 2});
        fill({{U("A"), "1"}, {U("A"), "2"}}, {true, true});
        const double free = c.diskFree;
        SetDrawingDiskFreeForTests([free](const QString &) { return free; });
        gszCallerName() = QStringLiteral("SI_T01");
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("に複写しても良いですか？"));
        for (const auto &[button, text] : c.boxes)
            boxes.answer(button, U(text));
        {
            SI_TXT_COPY screen;
            screen.Prepare(0);
            screen.FD_Path->setText(c.targetUnderAFile ? path("afile/fd") : target());
            screen.Check1[0]->setChecked(true);
            screen.CSCmdBtn1[0]->click();
            screen.close();
        }
        SetDrawingDiskFreeForTests({});
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), c.boxes.size() + 1);
        EXPECT_EQ(CopySourceTicked(list, 1), c.ticksLeft);
        EXPECT_EQ(CopySourceTicked(list, 2), c.ticksLeft);
    }
}

} // namespace
} // namespace doza::test

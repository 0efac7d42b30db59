// A damaged database of a work folder (random bytes, a cut-off copy) is reported once, by name and with the way
// back; the work file does not open on defaults, the menu does not ask for a title it cannot read, and nothing
// writes over the damaged file.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRandomGenerator>
#include <QThread>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include "../MenuFixture.h"
#include "app/ui/SI_FILE.h"
#include "app/ui/SI_MENU1.h"
#include "common/DamagedFile.h"
#include "controls/FormHelpers.h"
#include "grid/ui/SpreadWidget.h"
#include "maps/DrawingDb.h"
#include "platform/db/DbError.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/fs/DirList.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/SettingsLoader.h"
#include "shell/MenuDispatch.h"
#include "shell/MenuState.h"
#include "shell/WorkFileCatalogue.h"
#include "storage/DeterminationDbs.h"
#include "storage/FolderSettings.h"
#include "storage/LotTreeDbs.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"
#include "storage/SettingsDb.h"
#include "storage/StartupCheck.h"
#include "storage/TransactionCaseDb.h"
#include "support/BuiltKihon.h"

namespace doza {
namespace {

enum class Damage { RandomBytes, Truncated };

const char *nameOf(Damage d) {
    return d == Damage::RandomBytes ? "random bytes" : "truncated";
}

QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the file by random bytes of its size, or by its first half; returns the bytes now in it.
QByteArray damage(const QString &path, Damage kind) {
    const QByteArray whole = readAll(path);
    QByteArray bytes = whole.left(whole.size() / 2);
    if (kind == Damage::RandomBytes) {
        bytes = QByteArray(whole.size(), Qt::Uninitialized);
        for (char &c : bytes)
            c = char(QRandomGenerator::global()->bounded(256));
    }
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return bytes;
}

TEST(DamagedFileMessageTest, NamesTheFileAndTheWayBack) {
    EXPECT_EQ(DamagedFileMessage({QStringLiteral("/d/0001/SI_SET_1.MDB")}),
              QStringLiteral("ファイル「/d/0001/SI_SET_1.MDB」が壊れているため、開けませんでした。\r\n"
                             "バックアップしてある「SI_SET_1.MDB」をこの場所に戻してください。"));
    EXPECT_EQ(
        DamagedFileMessage({QStringLiteral("/d/a.MDB"), QStringLiteral("/d/b.MDB")}),
        QStringLiteral("次のファイルが壊れているため、開けませんでした。\r\n\r\n「/d/a.MDB」\r\n「/d/b.MDB」\r\n\r\n"
                       "バックアップしてある同じ名前のファイルをこの場所に戻してください。"));
}

// A work folder as the first opening of a work file leaves it: every template database, a title and settings.
class DamagedWorkFolderTest : public test::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        test::CopyBuiltKihon(programFolder());
        SetDuplicateStartCheck(false);
        ReadFolderSettings();
        folders().gszDataPath = path("DATA");
        CheckStorageAtStartup();
        ASSERT_TRUE(PrepareCatalogue());
        ASSERT_TRUE(PrepareWorkFile(3, QStringLiteral("題"), nullptr));
        // The files the screens make: title page, price summary, lot setting, determination.
        makeTitle(27, 201);
        Database db;
        CreateDb_SI_00(3, work("SI_00.MDB"), db);
        CreateDb_SI_04(3, work("SI_04.MDB"), db);
        CreateDb_SI_09(3, work("SI_09.MDB"), db);
        // The municipality's register, the drawing database and a case database that carries its password.
        CreateDb_H(3, work(RegisterDbFileName(201)), db, RegisterDbFileName(201), false);
        ASSERT_TRUE(GenkyoDB_Create(work("GenkyoMap.mdb")));
        Create_TorihikiDB(QStringLiteral("SI_T01"), work("SI_T01.MDB"), db);
        DB_ApplyPasswordPolicy(work("SI_T01.MDB"), false);
        ASSERT_FALSE(Database::IsPlainSqliteFile(work("SI_T01.MDB")));
    }
    QStringList databases() const { return DirEntries(AddBackslash(work(QString())) + QStringLiteral("*.mdb")); }
};

TEST_F(DamagedWorkFolderTest, EveryDatabaseDamagedKeepsTheWorkFileClosedAndUntouched) {
    const QStringList names = databases();
    EXPECT_TRUE(DamagedDatabasesOf(work(QString())).isEmpty());
    // The files the reviewer's walk met, among the rest of the folder.
    for (const char *must : {"SI_SET_1.MDB", "SI_01.MDB", "SI_00.MDB", "SI_09.MDB", "SI_HJN.MDB", "SI_04.MDB",
                             "SI_201_H.MDB", "GenkyoMap.mdb", "SI_T01.MDB"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(must), Qt::CaseInsensitive)) << must;
    for (const QString &name : names) {
        for (Damage kind : {Damage::RandomBytes, Damage::Truncated}) {
            SCOPED_TRACE(name.toStdString() + ", " + nameOf(kind));
            const QString file = ResolvePath(work(name));
            const QByteArray good = readAll(file);
            const QByteArray bad = damage(file, kind);
            const QString stamps = QString::fromLatin1(readAll(work("Vovov.ini")).toHex());
            MsgBoxResponder boxes;
            boxes.answer(vbOK, DamagedFileMessage({file}));
            workFile().glFileNo = 0;
            EXPECT_FALSE(PrepareWorkFile(3, QStringLiteral("題"), nullptr));
            EXPECT_TRUE(boxes.allAnswered());
            EXPECT_EQ(boxes.calls().size(), 1u);
            EXPECT_EQ(workFile().glFileNo, 0); // not opened
            EXPECT_EQ(readAll(file), bad);
            EXPECT_EQ(QString::fromLatin1(readAll(work("Vovov.ini")).toHex()), stamps);
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(good);
        }
    }
    // Two damaged files come in one message.
    damage(ResolvePath(work("SI_SET_1.MDB")), Damage::Truncated);
    damage(ResolvePath(work("SI_01.MDB")), Damage::RandomBytes);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("次のファイルが壊れているため"));
    EXPECT_FALSE(PrepareWorkFile(3, QStringLiteral("題"), nullptr));
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(DamagedWorkFolderTest, OnlyFilesChangedSinceTheirCleanCheckAreReadAgainAndAfterACrashAllAre) {
    SetDamageCheckQuietMsForTests(50);
    const auto restore = qScopeGuard([] { SetDamageCheckQuietMsForTests(2000); });
    QThread::msleep(100); // longer than the file system's time step: the files are quiet
    KeepDatabasesOpenIn(QString()); // as at an opening: every check opens its file
    const QString folder = work(QString());
    const QStringList names = databases();
    ASSERT_TRUE(DamagedDatabasesSinceChecked(folder).isEmpty());
    MarkWorkFolderLeft(folder);

    long opens = Database::OpensForTests();
    ASSERT_TRUE(DamagedDatabasesSinceChecked(folder).isEmpty());
    EXPECT_EQ(Database::OpensForTests() - opens, 0);
    // The work file was not left: its files may have changed without the times showing it.
    opens = Database::OpensForTests();
    ASSERT_TRUE(DamagedDatabasesSinceChecked(folder).isEmpty());
    EXPECT_GE(Database::OpensForTests() - opens, names.size());
    MarkWorkFolderLeft(folder);

    // Damaged after its record, at the same size: found, and nothing is recorded.
    const QString file = ResolvePath(work("SI_SET_1.MDB"));
    const QByteArray good = readAll(file);
    damage(file, Damage::RandomBytes);
    const QByteArray stamps = readAll(work("Vovov.ini"));
    EXPECT_EQ(DamagedDatabasesSinceChecked(folder), QStringList{file});
    EXPECT_EQ(readAll(work("Vovov.ini")), stamps);
    EXPECT_EQ(DamagedDatabasesSinceChecked(folder), QStringList{file});
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(good);
    f.close();
    EXPECT_TRUE(DamagedDatabasesSinceChecked(folder).isEmpty());
}

TEST_F(DamagedWorkFolderTest, TheMenuTrustsTheOpeningsCheckOnlyWhileAFileStaysAsItWasChecked) {
    SetDamageCheckQuietMsForTests(50);
    const auto restore = qScopeGuard([] { SetDamageCheckQuietMsForTests(2000); });
    QThread::msleep(100);
    KeepDatabasesOpenIn(QString());
    const QString folder = work(QString());
    ASSERT_TRUE(DamagedDatabasesSinceChecked(folder).isEmpty());
    long opens = Database::OpensForTests();
    EXPECT_TRUE(DamagedMenuFiles(folder).isEmpty());
    EXPECT_EQ(Database::OpensForTests() - opens, 0);

    // Damaged after the check, at the same size: read again and found.
    const QString file = ResolvePath(work("SI_SET_1.MDB"));
    damage(file, Damage::RandomBytes);
    EXPECT_EQ(DamagedMenuFiles(folder), QStringList{file});
    // A file the check did not find readable is read whatever its state.
    EXPECT_TRUE(IsDamagedSinceOpening(file));
}

TEST_F(DamagedWorkFolderTest, DoubleClickOnAWorkFileWithADamagedFileKeepsTheList) {
    const QString file = ResolvePath(work("SI_SET_1.MDB"));
    const QByteArray bad = damage(file, Damage::Truncated);
    QMdiArea area;
    auto *list = new SI_FILE;
    list->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QMdiSubWindow> sub = area.addSubWindow(list);
    {
        MsgBoxResponder boxes; // the first-use questions, declined
        boxes.answer(vbNo, QStringLiteral("【規定県コード】")).answer(vbNo, QStringLiteral("【規定評価員名】"));
        area.show();
        sub->show();
        QCoreApplication::processEvents();
    }
    workFile().glFileNo = 0;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, DamagedFileMessage({file}));
    Q_EMIT list->vaSpread1->DblClick(1, 3);
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("SI_FILE")));
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("SI_MENU1")));
    EXPECT_EQ(workFile().glFileNo, 0);
    EXPECT_EQ(readAll(file), bad);
    UnloadAllForms();
}

// The menu of a work file whose file went bad while it was open.
class DamagedMenuTest : public test::MenuScreenFixture {
protected:
    void SetUp() override {
        MenuScreenFixture::SetUp();
        makeTitle(27, 201);
        CreateDb_SI_SET_1(work("SI_SET_1.MDB"));
        EnsureMenuDb(work(QString()));
    }
};

TEST_F(DamagedMenuTest, DamagedFileOfTheMenuGoesBackToTheListWithOneMessage) {
    const struct {
        const char *file;
        Damage kind;
    } cases[] = {
        {"SI_SET_1.MDB", Damage::Truncated}, {"SI_SET_1.MDB", Damage::RandomBytes}, {"SI_01.MDB", Damage::RandomBytes},
        {"SI_01.MDB", Damage::Truncated},    {"si_MENU1.MDB", Damage::RandomBytes},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.file) + ", " + nameOf(c.kind));
        const QString file = work(QString::fromUtf8(c.file));
        const QByteArray good = readAll(file);
        const QByteArray bad = damage(file, c.kind);
        gtSettings().SummaryStyleNo = 4; // what was loaded before stays: no defaults in its place
        opened.clear();
        MsgBoxResponder boxes; // no 「県コードが未登録」 after it
        boxes.answer(vbOK, DamagedFileMessage({file}));
        EXPECT_EQ(SI_MENU1::Disp(), nullptr);
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(openedScreens(), QStringList{QStringLiteral("SI_FILE")});
        EXPECT_FALSE(IsFormLoaded(QStringLiteral("SI_MENU1")));
        EXPECT_EQ(gtSettings().SummaryStyleNo, 4);
        EXPECT_EQ(readAll(file), bad);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(good);
    }
}

TEST_F(DamagedMenuTest, LoadSettingsOfADamagedFileFailsAndKeepsTheRecord) {
    gtSettings().SummaryStyleNo = 4;
    gtSettings().AdoptedTableName = QStringLiteral("表");
    const QByteArray bad = damage(work("SI_SET_1.MDB"), Damage::Truncated);
    try {
        LoadSettings();
        ADD_FAILURE() << "no failure";
    } catch (const DbError &e) {
        EXPECT_TRUE(IsDamagedFileError(e.number)) << e.number;
    }
    EXPECT_EQ(gtSettings().SummaryStyleNo, 4);
    EXPECT_EQ(readAll(work("SI_SET_1.MDB")), bad);
}

TEST_F(DamagedMenuTest, DamagedLotSettingIsNoLotSettingStillToBeMade) {
    makeLotDb(QStringLiteral("SI_04.mdb"), {1});
    const QByteArray bad = damage(work("SI_04.mdb"), Damage::RandomBytes);
    available << QStringLiteral("SI_05");
    SI_MENU1 *menu = SI_MENU1::Disp();
    ASSERT_NE(menu, nullptr);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, DamagedFileMessage({work("SI_04.mdb")}));
    menu->RunCommand(13);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(readAll(work("SI_04.mdb")), bad);
}

TEST_F(DamagedMenuTest, ClearingTheMarksDoesNotEndAsDoneOverADamagedFile) {
    makeLotDb(QStringLiteral("SI_05.MDB"), {1, 0});
    makeLotDb(QStringLiteral("SI_07.MDB"), {1});
    const QByteArray bad = damage(work("SI_07.MDB"), Damage::Truncated);
    MsgBoxResponder boxes;
    boxes.answer(vbYes, QStringLiteral("入力済印"));
    boxes.answer(vbOK, DamagedFileMessage({work("SI_07.MDB")})); // and no 「処理は終了しました。」
    EXPECT_TRUE(CLA_Sirushi(work(QString())));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(marks(QStringLiteral("SI_05.MDB")), (QList<int>{0, 0}));
    EXPECT_EQ(readAll(work("SI_07.MDB")), bad);
}

} // namespace
} // namespace doza

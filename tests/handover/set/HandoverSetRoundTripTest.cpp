// A whole hand-over set driven through the screens: a small work file written in each layout, restored into an
// empty work file and written again gives the same texts; a set that cannot be read restores nothing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "handover/set/RegisterHandoverFile.h"
#include "handover/set/ui/SI_FD_2027.h"
#include "handover/set/ui/SI_FD_H27.h"
#include "lots/LotKey.h"
#include "maps/DrawingDb.h"
#include "platform/archive/ZipArchive.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbVariant.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RateListDb.h"
#include "storage/RegisterDb.h"
#include "support/BoxLimit.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"
#include "support/ZipFixture.h"

namespace doza::set_round_trip {

const LotKey kA{7, QStringLiteral("東町"), QStringLiteral("A"), 1, 0};
const LotKey kB{7, QStringLiteral("東町"), QStringLiteral("B"), 2, 3};
const LotKey kC{7, QStringLiteral("東町"), QStringLiteral("C"), 3, 0};
const char *const kSuffixes[4] = {"_h", "_m", "_s", "_k"};

using Boxes = std::vector<std::pair<int, QString>>;

QByteArray bytesOf(const QString &p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Layout {
    const char *name;
    bool oldScreen;
    bool zip; // 2027 screen: the Zip options
    bool h24; // old screen: H24形式
};

class HandoverSetRoundTripTest : public test::LotTestEnv {
protected:
    void TearDown() override {
        UnloadAllForms();
        QCoreApplication::processEvents();
        LotTestEnv::TearDown();
    }

    // Work file n open, its folder made.
    void openWorkFile(long n) {
        workFile().glFileNo = n;
        QDir().mkpath(LotWorkFolder());
    }

    // Lots A, B, C of 東町 with every register item, time corrections of A and B, memo prices of A and C (B has
    // none), reference prices and item contents of A, and a drawing of A with its picture.
    void fillWorkFile() {
        const QString reg = LotFilePath(RegisterDbFileName(7));
        {
            Database made;
            CreateDb_H(1, reg, made, RegisterDbFileName(7), false);
        }
        int n = 0;
        for (const LotKey &key : {kA, kB, kC}) {
            ++n;
            Database db;
            ASSERT_TRUE(DB_Open(db, reg));
            Recordset main = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
            Recordset sub = db.OpenRecordset(U("サブテーブル"), RecordsetType::Table);
            main.AddNew();
            sub.AddNew();
            WriteLotKey(main, key);
            WriteLotKey(sub, key);
            const auto &table = RegisterHandoverLayout();
            for (int p = 1; p <= kRegisterItemsFull; ++p) {
                const RegisterHandoverItem &it = table[size_t(p - 1)];
                if (it.table == HandoverItemTable::SubKey || (p <= 6 && p != 3))
                    continue;
                const QVariant v =
                    it.kind == HandoverItemKind::Number
                        ? QVariant(p == 163 ? 1.0 : p + n * 0.25)
                        : QVariant(key.lotNo + U("項目") + QString::number(p) + (p == 16 ? U("|一,二") : U("")));
                (it.table == HandoverItemTable::Sub ? sub : main).SetValue(QString::fromUtf16(it.field), v);
            }
            main.Update();
            sub.Update();
            main.Close();
            sub.Close();
            DB_Close(db);
        }
        const QString rates = LotFilePath(U("SI_OPT_006.MDB"));
        {
            Database made;
            CreateDb_SI_OPT_006(1, rates, made);
        }
        test::InsertRow(rates, "サブテーブル",
                        {{"時点修正率1", 1.5}, {"価格1", 1200.0}, {"時点修正率2", -0.5}, {"価格2", 1300.0}}, &kA);
        test::InsertRow(rates, "サブテーブル", {{"時点修正率1", 2.0}, {"価格1", 2000.0}}, &kB);
        const auto put = [](MemoPriceDb kind, const LotKey &key, test::InsertValues values) {
            const QString file = LotFilePath(MemoPriceDbFileName(7, kind));
            if (!FileExists(file)) {
                Database made;
                const QString name = MemoPriceDbFileName(7, kind);
                if (kind == MemoPriceDb::M)
                    CreateDb_M(1, file, made, name, false);
                else if (kind == MemoPriceDb::S)
                    CreateDb_S(1, file, made, name, false);
                else
                    CreateDb_K(1, file, made, name, false);
            }
            test::InsertRow(file, "主テーブル", values, &key);
        };
        put(MemoPriceDb::M, kA,
            {{"今回標準価格A", 1000.0},
             {"前回標準価格B", 900.0},
             {"今回鑑定価格C", 1100.0},
             {"前回鑑定価格D", 950.0},
             {"率1", 111.1},
             {"率2", 115.75},
             {"代表不動産鑑定士意見", U("意見|その一,二")}});
        put(MemoPriceDb::M, kC, {{"今回標準価格A", 3000.0}, {"率1", 99.5}});
        put(MemoPriceDb::S, kA, {{"行番号", 1.0}, {"行種別", U("公示地")}, {"行価格", 250000.0}, {"行ランク", U("A")}});
        put(MemoPriceDb::S, kA, {{"行番号", 5.0}, {"行宅地番号", U("x|y")}, {"行宅地番号１", 4.0}});
        put(MemoPriceDb::K, kA, {{"第1項目", U("一|二")}, {"第2項目", U("引用,符")}});

        const QString map = LotFilePath(U("GenkyoMap.MDB"));
        ASSERT_TRUE(GenkyoDB_Create(map));
        Database db;
        ASSERT_TRUE(DB_Open(db, map));
        Recordset rs = db.OpenRecordset(U("T_HYOTAKU"), RecordsetType::Table);
        rs.AddNew();
        rs.SetValue(U("F_SIKUNO"), 7.0);
        rs.SetValue(U("F_SIKU"), U("東町"));
        rs.SetValue(U("F_NUMBER1"), U("A"));
        rs.SetValue(U("F_NUMBER2"), 1.0);
        rs.SetValue(U("F_NUMBER3"), 0.0);
        rs.SetValue(U("F_SYOZAI"), U("東町1番"));
        rs.SetValue(U("F_PIC_PATH01"), U("a1.jpg"));
        rs.SetValue(U("F_SCALE"), 500.0);
        rs.Update();
        rs.Close();
        DB_Close(db);
        writeFile(U("data/0001/a1.jpg"), "picture one");
    }

    template <class Screen> Screen *opened() {
        auto *s = new Screen;
        s->setAttribute(Qt::WA_DeleteOnClose);
        MsgBoxResponder none;
        s->Prepare();
        return s;
    }
    HandoverScreen *openScreen(const Layout &l) {
        HandoverScreen *s = l.oldScreen ? static_cast<HandoverScreen *>(opened<SI_FD_H27>())
                                        : static_cast<HandoverScreen *>(opened<SI_FD_2027>());
        if (l.oldScreen)
            s->Opt[l.h24 ? 1 : 0]->setChecked(true);
        else
            s->Opt2[l.zip ? 0 : 1]->setChecked(true);
        return s;
    }
    // Ticks 参考価格, 項目内容 and, when asked, 現況図 (which ticks the register kind too).
    static void tickKinds(HandoverScreen *s, bool drawings) {
        for (int k : {2, 3})
            s->Check1[size_t(k)]->click();
        if (drawings)
            s->Check1[4]->click();
    }

    // Writes the set of the open work file into `dest`, every lot and kind ticked.
    void create(const Layout &l, const QString &dest, bool drawings = true) {
        HandoverScreen *s = openScreen(l);
        tickKinds(s, drawings);
        s->FD_Path[1]->setText(dest);
        s->CSCmdBtn1[9]->click(); // 全ON
        ASSERT_EQ(s->createGrid.MaxRows(), 3);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, AddBackslash(dest) + U("へ作成しても良いですか？"));
        if (drawings && !l.zip)
            boxes.answer(vbOK, U("3件のデータを複写しました。"));
        // The completion names the four files of the set.
        const QString ext = l.zip && !l.oldScreen ? U(".zip") : U(".txt");
        QString made = U("作成しました！");
        for (const char *suffix : kSuffixes)
            made += U("\r\n007") + QString::fromLatin1(suffix) + ext;
        if (l.oldScreen)
            boxes.answer(vbOK, made);
        else
            boxes.answer(vbCancel, made + U("\r\n\r\nフォルダを開きますか？"));
        s->CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(s->CSMeter1->value(), s->CSMeter1->maximum());
        s->close();
    }

    // Lists the set of `source` on the restore panel and reads it into the open work file, every row ticked.
    void restore(const Layout &l, const QString &source, bool drawings = true) {
        MsgBoxResponder boxes;
        HandoverScreen *s = listed(l, source, boxes);
        ASSERT_EQ(s->restoreGrid.MaxRows(), 3);
        tickKinds(s, drawings);
        if (l.oldScreen)
            boxes.answer(vbOK, AddBackslash(source) + U("から取込します。\r\nよろしいですか？"));
        else
            boxes.answer(vbOK, U("データを取込します。\r\nよろしいですか？"));
        if (drawings && l.oldScreen)
            boxes.answer(vbOK, U("1枚目のディスクをセットして"));
        boxes.answer(vbOK, U("取込を完了しました！"));
        s->CSCmdBtn1[1]->click();
        EXPECT_TRUE(boxes.allAnswered());
        s->close();
    }

    // The texts of the set in `folder`: each kind's text (unpacked from its archive in the 2027 layout) and the
    // drawing list the create run left in the drawing work folder.
    std::map<QString, QByteArray> setTexts(const Layout &l, const QString &folder) {
        std::map<QString, QByteArray> texts;
        for (const char *suffix : kSuffixes) {
            const QString name = U("007") + QString::fromLatin1(suffix) + U(".txt");
            QByteArray data;
            if (l.zip && !l.oldScreen)
                EXPECT_TRUE(ReadZipEntry(AddBackslash(folder) + U("007") + QString::fromLatin1(suffix) + U(".zip"),
                                         name, DbPassword2(), data)
                                .ok())
                    << name.toStdString();
            else
                data = bytesOf(AddBackslash(folder) + name);
            texts[name] = data;
        }
        texts[U("GenkyoMap.txt")] = bytesOf(path(U("TMP/GenkyoMap.txt")));
        return texts;
    }

    // Packs the archive's entries again under the password, without the entry named `dropped`.
    static void repack(const QString &archive, const QString &password, const QString &dropped = QString()) {
        QStringList names;
        ASSERT_TRUE(ListZipEntries(archive, names).ok());
        std::vector<ZipSourceEntry> entries;
        for (const QString &name : names) {
            QByteArray data;
            ASSERT_TRUE(ReadZipEntry(archive, name, DbPassword2(), data).ok());
            if (name != dropped)
                entries.push_back({name, QString(), data});
        }
        ASSERT_TRUE(QFile::remove(archive));
        ASSERT_TRUE(WriteZipArchive(archive, entries, password).ok());
    }
    // The files of the open work folder.
    static QStringList workFiles() { return QDir(LotWorkFolder()).entryList(QDir::Files, QDir::Name); }
    // A restore screen of the layout on `source`, listed (the old screen's rows ticked by 全ON).
    HandoverScreen *listed(const Layout &l, const QString &source, MsgBoxResponder &boxes) {
        HandoverScreen *s = openScreen(l);
        if (!l.oldScreen)
            s->Opt[l.zip ? 0 : 1]->setChecked(true);
        s->FD_Path[0]->setText(source);
        s->ssCmdMenu[0]->click();
        if (l.oldScreen) {
            s->CSCmdBtn1[2]->click(); // 表示
            s->CSCmdBtn1[6]->click(); // 全ON
        }
        EXPECT_TRUE(boxes.allAnswered());
        return s;
    }

    double stored(const QString &file, const char *table, const LotKey &key, const char *field) {
        Database db;
        EXPECT_TRUE(DB_Open(db, LotFilePath(file)));
        Recordset rs = db.OpenRecordset(QString::fromUtf8(table), RecordsetType::Table);
        const double v = SeekLot(rs, key) ? Nz_Num(rs.Value(QString::fromUtf8(field))) : -1;
        rs.Close();
        DB_Close(db);
        return v;
    }
};

TEST_F(HandoverSetRoundTripTest, EachLayoutWritesTheSameSetAfterARestoreIntoAnEmptyWorkFile) {
    const Layout layouts[] = {
        {"2027 screen, Zip", false, true},
        {"2027 screen, TXT", false, false},
        {"old screen, H27", true, false},
        {"old screen, H24", true, false, true},
    };
    fillWorkFile();
    long fileNo = 2;
    for (const Layout &l : layouts) {
        SCOPED_TRACE(l.name);
        openWorkFile(1);
        const QString first = path(QStringLiteral("set%1a").arg(fileNo));
        const QString again = path(QStringLiteral("set%1b").arg(fileNo));
        QDir().mkpath(first);
        QDir().mkpath(again);
        create(l, first);
        const std::map<QString, QByteArray> written = setTexts(l, first);
        const QString registerText = FromCp932(written.at(U("007_h.txt")));
        const QStringList lines = registerText.split(U("\r\n"));
        ASSERT_EQ(lines.size(), 5) << registerText.toStdString(); // header, three lots, the empty end
        const QString sep = l.zip ? U("|") : U(",");
        EXPECT_TRUE(lines[1].startsWith(
            QStringList({U("7"), U("\"東町\""), U("142.25"), U("\"A\""), U("1"), U("0")}).join(sep)))
            << lines[1].toStdString();
        EXPECT_FALSE(written.at(U("GenkyoMap.txt")).isEmpty());
        // An H24 memo lot has no time corrections: its reader takes 12 items per lot.
        EXPECT_EQ(FromCp932(written.at(U("007_m.txt"))).contains(U("\"意見|その一,二\"\r\n")), l.h24);

        openWorkFile(fileNo);
        restore(l, first);
        EXPECT_EQ(stored(MemoPriceDbFileName(7, MemoPriceDb::M), "主テーブル", kA, "今回標準価格A"), 1000);
        EXPECT_EQ(stored(MemoPriceDbFileName(7, MemoPriceDb::M), "主テーブル", kC, "今回標準価格A"), 3000);
        EXPECT_EQ(stored(U("SI_OPT_006.MDB"), "サブテーブル", kA, "価格1"), l.h24 ? 0 : 1200);
        EXPECT_EQ(bytesOf(LotFilePath(U("a1.jpg"))), QByteArray("picture one"));

        create(l, again);
        const std::map<QString, QByteArray> rewritten = setTexts(l, again);
        for (const auto &[name, text] : written) {
            EXPECT_FALSE(text.isEmpty()) << name.toStdString();
            EXPECT_EQ(FromCp932(rewritten.at(name)).toStdString(), FromCp932(text).toStdString()) << name.toStdString();
        }
        ++fileNo;
    }
}

// Register and memo prices ticked, one of them holding a text the "|" file cannot carry: every ticked kind is
// checked before anything is written, so the run names the text, writes nothing and keeps the set that lies in
// the destination; the completion says so.
TEST_F(HandoverSetRoundTripTest, RefusedTextOfEitherKindKeepsTheWholeOldSet) {
    fillWorkFile();
    const auto setText = [](const QString &file, const LotKey &key, const char *field, const QString &value) {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(file)));
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        ASSERT_TRUE(SeekLot(rs, key));
        rs.Edit();
        rs.SetValue(QString::fromUtf8(field), value);
        rs.Update();
        rs.Close();
        DB_Close(db);
    };
    const QString dest = path(U("dest"));
    QDir().mkpath(dest);
    writeFile(U("dest/007_h.zip"), "old register set");
    writeFile(U("dest/007_m.zip"), "old memo set");
    const struct {
        const char *name;
        QString file; // the database whose text is refused
        const char *field;
        const char *named; // the text file the refusal names
    } cases[] = {
        {"register", RegisterDbFileName(7), "略称", "007_h.txt"},
        {"memo", MemoPriceDbFileName(7, MemoPriceDb::M), "代表不動産鑑定士意見", "007_m.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        setText(RegisterDbFileName(7), kB, "略称", U("略称"));
        setText(MemoPriceDbFileName(7, MemoPriceDb::M), kA, "代表不動産鑑定士意見", U("意見"));
        setText(c.file, QString(c.name) == u"register" ? kB : kA, c.field, U("二\"|三"));
        HandoverScreen *s = openScreen({"2027 screen, Zip", false, true});
        ASSERT_TRUE(s->Check1[0]->isChecked() && s->Check1[1]->isChecked());
        s->FD_Path[1]->setText(dest);
        s->CSCmdBtn1[9]->click(); // 全ON
        MsgBoxResponder boxes;
        // Each kind is asked about its old file, then read and checked; once one is refused the run will write
        // nothing, and the kinds behind it are not asked about.
        const QString refusal = U("「") + QString::fromLatin1(c.named) + U("」の書式ではそのまま書き出せない");
        const bool registerRefused = QString(c.name) == "register";
        boxes.answer(vbOK, AddBackslash(dest) + U("へ作成しても良いですか？"))
            .answer(vbOK, U("東町の標準宅地調書を上書きしても良いですか？"));
        if (!registerRefused)
            boxes.answer(vbOK, U("東町のメモ価格を上書きしても良いですか？"));
        boxes.answer(vbOK, refusal).answer(vbOK, U("作成を中止しました。ファイルは作成していません。"));
        s->CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), registerRefused ? 4u : 5u);
        EXPECT_EQ(QDir(dest).entryList(QDir::Files, QDir::Name), QStringList({U("007_h.zip"), U("007_m.zip")}));
        EXPECT_EQ(bytesOf(dest + U("/007_h.zip")), QByteArray("old register set"));
        EXPECT_EQ(bytesOf(dest + U("/007_m.zip")), QByteArray("old memo set"));
        s->close();
    }
    // A drawing list text travels in the register's archive: it is checked with the register's texts.
    setText(MemoPriceDbFileName(7, MemoPriceDb::M), kA, "代表不動産鑑定士意見", U("意見"));
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("GenkyoMap.MDB"))));
        db.Execute(U("UPDATE T_HYOTAKU SET F_SYOZAI = ?"), {U("東町\"|1番")});
        DB_Close(db);
    }
    HandoverScreen *s = openScreen({"2027 screen, Zip", false, true});
    s->Check1[4]->click(); // 現況図
    s->FD_Path[1]->setText(dest);
    s->CSCmdBtn1[9]->click();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("へ作成しても良いですか？"))
        .answer(vbOK, U("東町の標準宅地調書を上書きしても良いですか？"))
        .answer(vbOK, U("「GenkyoMap.txt」の書式ではそのまま書き出せない"))
        .answer(vbOK, U("作成を中止しました。ファイルは作成していません。"));
    s->CSCmdBtn1[0]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 4u);
    EXPECT_EQ(bytesOf(dest + U("/007_h.zip")), QByteArray("old register set"));
    EXPECT_EQ(bytesOf(dest + U("/007_m.zip")), QByteArray("old memo set"));
    s->close();
}

TEST_F(HandoverSetRoundTripTest, WrongArchivePasswordRestoresNothing) {
    const Layout zip{"2027 screen, Zip", false, true};
    fillWorkFile();
    const QString set = path(U("set"));
    QDir().mkpath(set);
    create(zip, set, false);
    openWorkFile(2);
    {
        MsgBoxResponder boxes;
        HandoverScreen *s = listed(zip, set, boxes); // a good set first
        ASSERT_EQ(s->restoreGrid.MaxRows(), 3);
        for (const char *suffix : {"_h", "_m", "_s", "_k"})
            repack(set + U("/007") + QString::fromLatin1(suffix) + U(".zip"), U("not-the-password"));
        s->Check1[2]->click();
        s->Check1[3]->click();
        // The run: no retry mends a password other than the configured one. The register archive is named once;
        // without a register the other kinds are not read, and the run does not claim to be complete.
        const QString named =
            U("[") + NativeSeparators(set + U("/007_h.zip")) + U("]は読み込めません。\r\n書庫のパスワードが違");
        boxes.answer(vbOK, U("データを取込します。"))
            .answer(vbOK, named)
            .answer(vbOK, U("メモ価格を読込み出来ません！"))
            .answer(vbOK, U("参考価格を読込み出来ません！"))
            .answer(vbOK, U("項目内容を読込み出来ません！"));
        const test::BoxLimit limit(5);
        s->CSCmdBtn1[1]->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), 5u);
        s->close();
    }
    {
        // Listing: the register archive named once, nothing listed.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("007_h.zip]は読み込めません。"));
        const test::BoxLimit once(1);
        HandoverScreen *s = listed(zip, set, boxes);
        EXPECT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(s->restoreGrid.MaxRows(), 0);
    }
    EXPECT_EQ(workFiles(), QStringList());
}

// One byte changed inside the packed register text of the set: the archive is named once as damaged, the run
// goes on without a register and claims no completion; no prompt asks again.
TEST_F(HandoverSetRoundTripTest, ADamagedArchiveIsNamedOnceAndAsksNoRetry) {
    const Layout zip{"2027 screen, Zip", false, true};
    fillWorkFile();
    const QString set = path(U("set"));
    QDir().mkpath(set);
    create(zip, set, false);
    const QString archive = set + U("/007_h.zip");
    QStringList names;
    ASSERT_TRUE(ListZipEntries(archive, names).ok());
    ASSERT_EQ(names, QStringList{U("007_h.txt")});
    QByteArray bytes = bytesOf(archive);
    bytes[test::ZipFixtureEntryData(bytes, 0) + 60] = char(bytes[test::ZipFixtureEntryData(bytes, 0) + 60] ^ 0x5A);
    QFile f(archive);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    f.close();
    openWorkFile(2);
    const QString damaged = U("[") + NativeSeparators(archive) + U("]は読み込めません。\r\n");
    {
        MsgBoxResponder boxes;
        const test::BoxLimit limit(4);
        boxes.answer(vbOK, damaged);
        HandoverScreen *s = listed(zip, set, boxes);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), 1u);
        ASSERT_EQ(s->restoreGrid.MaxRows(), 0);
        // Rows listed from a good set first, then the run meets the damaged one.
        s->restoreGrid.SetMaxRows(1);
        s->restoreGrid.SetText(1, 1, U("1"));
        boxes.answer(vbOK, U("データを取込します。"))
            .answer(vbOK, damaged)
            .answer(vbOK, U("メモ価格を読込み出来ません！"));
        s->CSCmdBtn1[1]->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), 4u);
        for (const MsgBoxCall &call : boxes.calls())
            EXPECT_FALSE(call.prompt.contains(U("継続しますか"))) << call.prompt.toStdString();
        for (const int k : {0, 2})
            EXPECT_TRUE(boxes.calls()[size_t(k)].prompt.contains(U("壊れています")))
                << boxes.calls()[size_t(k)].prompt.toStdString();
        s->close();
    }
    EXPECT_EQ(workFiles(), QStringList());
}

TEST_F(HandoverSetRoundTripTest, MissingDrawingBackupLeavesTheDrawingsAlone) {
    const Layout zip{"2027 screen, Zip", false, true};
    const Layout old{"old screen, H27", true, false};
    const QString noBackup = U("には現況図のバックアップファイルは存在しないか、１枚目のディスクではありません！");
    const struct {
        const char *name;
        Layout layout;
        bool volumeGone; // written with drawings, then the first volume taken away
        Boxes drawingBoxes;
    } cases[] = {
        {"2027 set without drawings", zip, false, {{vbOK, AddBackslash(path(U("ZIP"))) + noBackup}}},
        {"old set without drawings", old, false, {{vbOK, U("/set3/") + noBackup}}},
        {"2027 set without its volume", zip, true, {{vbCancel, U("ディスクがセットされていません！ 継続しますか？")}}},
        {"old set without its volume",
         old,
         true,
         {{vbOK, U("1枚目のディスクをセットして")}, {vbCancel, U("ディスクがセットされていません！ 継続しますか？")}}},
    };
    fillWorkFile();
    long fileNo = 2;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Layout &l = c.layout;
        openWorkFile(1);
        const QString set = path(QStringLiteral("set%1").arg(fileNo));
        QDir().mkpath(set);
        create(l, set, c.volumeGone);
        if (c.volumeGone && l.oldScreen)
            ASSERT_TRUE(QFile::remove(set + U("/Qv_Si_Pic_Bk.000")));
        if (c.volumeGone && !l.oldScreen)
            repack(set + U("/007_h.zip"), DbPassword2(), U("Qv_Si_Pic_Bk.000"));
        // A drawing list an earlier run left in the drawing work folder is not the set's.
        writeFile(U("TMP/GenkyoMap.txt"), "\"SI2027\"|1\r\n7|\"東町\"|\"A\"|1|0\r\n");
        openWorkFile(fileNo++);
        MsgBoxResponder boxes;
        HandoverScreen *s = listed(l, set, boxes);
        ASSERT_EQ(s->restoreGrid.MaxRows(), 3);
        s->Check1[4]->click();
        boxes.answer(vbOK, l.oldScreen ? U("から取込します。") : U("データを取込します。"));
        for (const auto &[answer, text] : c.drawingBoxes)
            boxes.answer(answer, text);
        boxes.answer(vbOK, U("現況図のデータは存在しませんでした。"));
        boxes.answer(vbOK, U("取込を完了しました！"));
        s->CSCmdBtn1[1]->click();
        EXPECT_TRUE(boxes.allAnswered());
        // The register and memo prices came; no drawing database was made and no picture came.
        EXPECT_EQ(stored(MemoPriceDbFileName(7, MemoPriceDb::M), "主テーブル", kA, "今回標準価格A"), 1000);
        EXPECT_FALSE(workFiles().contains(U("GenkyoMap.MDB")));
        EXPECT_FALSE(workFiles().contains(U("a1.jpg")));
        s->close();
    }
}

TEST_F(HandoverSetRoundTripTest, SetOfAnotherLayoutIsNotRead) {
    const Layout zip{"2027 screen, Zip", false, true};
    const Layout txt{"2027 screen, TXT", false, false};
    const Layout old{"old screen, H27", true, false};
    fillWorkFile();
    const QString zipSet = path(U("zipset"));
    const QString txtSet = path(U("txtset"));
    QDir().mkpath(zipSet);
    QDir().mkpath(txtSet);
    create(zip, zipSet, false);
    create(txt, txtSet, false);
    // The 2027 register text where the old screen looks for its own.
    const QString foreign = path(U("foreign"));
    QDir().mkpath(foreign);
    QByteArray text;
    ASSERT_TRUE(ReadZipEntry(zipSet + U("/007_h.zip"), U("007_h.txt"), DbPassword2(), text).ok());
    writeFile(U("foreign/007_h.txt"), text);
    openWorkFile(2);

    const struct {
        const char *name;
        Layout layout;
        QString source;
        QString message; // empty: none
    } cases[] = {
        {"Zip option on a text set", zip, txtSet,
         U("指定先には[") + AddBackslash(txtSet) +
             U("007_h.zip]が存在しません。『参照』ﾎﾞﾀﾝを押して読込元を指定してください。")},
        {"TXT option on a Zip set", txt, zipSet,
         U("指定先には[") + AddBackslash(zipSet) + U("007_H.txt]が存在しません。")},
        {"old screen on a 2027 text", old, foreign, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MsgBoxResponder boxes;
        if (!c.message.isEmpty())
            boxes.answer(vbOK, c.message);
        HandoverScreen *s = listed(c.layout, c.source, boxes);
        EXPECT_EQ(s->restoreGrid.MaxRows(), 0);
        boxes.answer(vbOK, U("取り込みたい標準宅地を選択して下さい！"));
        s->CSCmdBtn1[1]->click();
        EXPECT_TRUE(boxes.allAnswered());
        s->close();
    }

    // Listed from the Zip set, run on a folder that holds the text set only: each kind is said missing.
    MsgBoxResponder boxes;
    HandoverScreen *s = listed(zip, zipSet, boxes);
    ASSERT_EQ(s->restoreGrid.MaxRows(), 3);
    s->FD_Path[0]->setText(txtSet);
    boxes.answer(vbOK, U("データを取込します。"))
        .answer(vbOK, U("東町の標準宅地調書のデータは存在しませんでした。"))
        .answer(vbOK, U("東町の標準宅地調書が未入力なのでメモ価格を読込み出来ません！"))
        .answer(vbOK, U("取込を完了しました！"));
    s->CSCmdBtn1[1]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(workFiles(), QStringList());
}

} // namespace doza::set_round_trip

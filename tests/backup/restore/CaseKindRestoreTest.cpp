#include <gtest/gtest.h>
#include <map>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "backup/copy/ui/SI_TXT_COPY.h"
#include "backup/restore/RestoreFixture.h"
#include "backup/restore/RestoreListings.h"
#include "backup/restore/ui/SI_TXT_REST.h"
#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/CaseCardStore.h"
#include "cases/CaseDrawingStore.h"
#include "cases/DevelopmentCard.h"
#include "cases/DirectCard.h"
#include "cases/IndirectCard.h"
#include "cases/RentalCard.h"
#include "cases/TransactionCard.h"
#include "cases/cardtext/CardTextFrame.h"
#include "cases/cardtext/CaseCardText.h"
#include "cases/cardtext/TransactionCardText.h"
#include "cases/drawingbackup/DrawingBackupSet.h"
#include "cases/transaction/AllocationSheet.h"
#include "cases/transaction/AllocationStore.h"
#include "common/ArchiveVolumes.h"
#include "common/CaseDbLocation.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/TextFile.h"
#include "controls/FileDialogs.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/archive/ZipArchive.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbVariant.h"
#include "support/LzhFixture.h"
#include "shell/AppContext.h"
#include "shell/MasterCopySource.h"
#include "shell/OverwriteQuestion.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/IndirectCaseDb.h"
#include "storage/RentalCaseDb.h"
#include "storage/TransactionCaseDb.h"

namespace doza {
namespace {

using test::RestoreFixture;

const QString kPlace = QStringLiteral("ImT_T01_1");

class CaseKindRestoreTest : public RestoreFixture {
protected:
    void SetUp() override {
        RestoreFixture::SetUp();
        folders().giJireiStoreMode = 3;
        m_question = SetOverwriteQuestion([this] {
            asked << appContext().gszMsg1Text;
            if (answers.empty())
                return 3;
            const int a = answers.front();
            answers.erase(answers.begin());
            return a;
        });
        m_dialogs = SetFileDialogHandler([](const FileDialogRequest &) { return std::optional<QString>(); });
        t01Db = JireiDB_Path(QStringLiteral("T01.MDB"));
        Database d;
        Create_TorihikiDB(QStringLiteral("SI_T01"), t01Db, d);
    }
    void TearDown() override {
        SetFileDialogHandler(m_dialogs);
        SetOverwriteQuestion(m_question);
        ClearMasterCopySource();
        ResetCaseStore();
        RestoreFixture::TearDown();
    }

    static CardBuffer t01Card(const QString &place) {
        CardBuffer card;
        card.setText(kPlace, 6, place);
        return card;
    }
    // "SI_T01.TXT" (or the sibling name) with one record per case, in order.
    void writeT01Set(const QString &folder, const QString &tag, const std::vector<std::pair<CaseKey, QString>> &cases,
                     const QString &name = QStringLiteral("SI_T01.TXT")) const {
        QDir().mkpath(path(folder));
        ClsTextFile f;
        ASSERT_TRUE(f.WriteOpenText(path(folder + u'/' + name), true));
        CardTextWriter(f).header(tag, int(cases.size()));
        for (const auto &[key, place] : cases) {
            CardBuffer card = t01Card(place);
            // The sibling system's cases of its own carry no 事例番号.
            if (caseNumbers.contains(key.kanri2))
                card.setText(kPlace, 2, caseNumbers.value(key.kanri2));
            CardText_Write_T01(card, key, tag, f);
        }
        f.CloseText();
    }
    QHash<double, QString> caseNumbers;
    void zipFolder(const QString &folder, const QString &archive) const {
        std::vector<ZipSourceEntry> entries;
        for (const QString &name : QDir(path(folder)).entryList(QDir::Files))
            entries.push_back({name, path(folder + u'/' + name), {}});
        ASSERT_TRUE(WriteZipArchive(path(archive), entries, DbPassword2()).ok());
    }
    // The place of the stored case; "-" when the case is not stored.
    QString storedPlace(const CaseKey &key) const {
        Database db;
        EXPECT_TRUE(DB_Open(db, t01Db));
        QString place = QStringLiteral("-");
        if (CaseExists(db, TransactionCardKind(), key)) {
            CardBuffer card;
            ReadCaseCard(db, TransactionCardKind(), key, card);
            place = card.text(kPlace, 6);
        }
        DB_Close(db);
        return place;
    }
    void store(const CaseKey &key, const QString &place) const {
        ASSERT_EQ(SaveCaseCard(t01Db, TransactionCardKind(), key, t01Card(place)), CaseSaveResult::Saved);
    }
    // 表示 on the screen: the folder screen's question confirmed, then the given boxes.
    static void display(MasterRestoreForm &form, const std::vector<std::pair<int, QString>> &boxes = {}) {
        MsgBoxResponder r;
        if (!form.restore().zip)
            r.answer(vbOK, QString::fromUtf8("より、データを表示しても良いですか？"));
        for (const auto &[answer, text] : boxes)
            r.answer(answer, text);
        form.CSCmdBtn1[2]->click();
        EXPECT_TRUE(r.allAnswered());
    }
    static void start(MasterRestoreForm &form, const std::vector<std::pair<int, QString>> &boxes) {
        MsgBoxResponder r;
        for (const auto &[answer, text] : boxes)
            r.answer(answer, text);
        form.CSCmdBtn1[3]->click();
        EXPECT_TRUE(r.allAnswered());
    }
    static QStringList keysShown(GridModel &g) {
        QStringList keys;
        for (int r = 1; r <= g.MaxRows(); ++r)
            keys << g.GetText(2, r) + u'-' + g.GetText(3, r);
        return keys;
    }

    QString t01Db;
    std::vector<int> answers;
    QStringList asked;

private:
    OverwriteQuestion m_question;
    FileDialogHandler m_dialogs;
};

// The main road: the master copy's archive, with its drawing set and allocation sheets, comes back into an
// empty work file for the ticked case only, drawings and sheet included.
TEST_F(CaseKindRestoreTest, ACopiedArchiveComesBackForTheTickedCase) {
    const QString kind = U("取引(宅地・見込地)");
    const QString folder = JireiDB_Folder(3);
    for (int i = 1; i <= 3; ++i) {
        store({U("A"), double(i)}, U("東町%1番").arg(i));
        const QString picture = QStringLiteral("A-%1_T01位.jpg").arg(i);
        ASSERT_TRUE(CaseDrawing_Write(folder, {kind, U("A"), double(i), picture, QString()}));
        writeFile(QStringLiteral("DATA/0001/") + picture, QByteArray("picture ") + QByteArray::number(i));
    }
    {
        AllocationSheet sheet;
        sheet.SetNum(5, 11000000);
        ASSERT_TRUE(DATA_PUT(sheet, {U("A"), 2}, AllocationDbPathBeside(t01Db)));
    }
    // The copy: all three ticked, with drawings and sheets.
    GridModel list;
    list.SetMaxCols(8);
    list.SetMaxRows(3);
    for (int r = 1; r <= 3; ++r) {
        list.SetText(1, r, QStringLiteral("1"));
        list.SetText(2, r, U("A"));
        list.SetText(3, r, QString::number(r));
    }
    MasterCopySource source;
    source.list = &list;
    SetMasterCopySource(source);
    SetDrawingDiskFreeForTests([](const QString &) { return 1e9; });
    gszCallerName() = QStringLiteral("SI_T01");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("に複写しても良いですか？"))
            .answer(vbCancel, U("フォルダを開きますか？"));
        SI_TXT_COPY copy;
        copy.Prepare(0);
        copy.FD_Path->setText(path("fd"));
        copy.Check1[0]->setChecked(true);
        copy.Check1[1]->setChecked(true);
        copy.CSCmdBtn1[0]->click();
        copy.close();
    }
    SetDrawingDiskFreeForTests({});
    ASSERT_TRUE(QFile::exists(path("fd/SI_T01.zip")));

    // A work file without the cases, their sheets and drawings.
    for (const QString &f : QDir(path("DATA/0001")).entryList(QDir::Files))
        if (f.endsWith(QStringLiteral(".jpg")) || f.contains(QStringLiteral("T01")) || f.contains(QStringLiteral("MAP")) ||
            f.contains(QStringLiteral("DENTAKU")))
            QFile::remove(path("DATA/0001/") + f);
    ASSERT_FALSE(QFile::exists(t01Db));
    {
        Database d;
        Create_TorihikiDB(QStringLiteral("SI_T01"), t01Db, d);
    }
    {
        SI_TXT_REST_Zip form;
        form.Prepare(0);
        form.Activate();
        form.FD_Path->setText(path("fd/SI_T01.zip"));
        display(form);
        GridModel &g = form.grid();
        ASSERT_EQ(g.MaxRows(), 3);
        EXPECT_TRUE(form.vaSpread1[3]->isVisibleTo(&form));
        EXPECT_EQ(keysShown(g), (QStringList{U("A-1"), U("A-2"), U("A-3")}));
        EXPECT_EQ(g.GetText(10, 3), QStringLiteral("3"));
        EXPECT_EQ(g.GetText(6, 2), U("東町2番")); // 所在及び地番
        EXPECT_EQ(g.ActiveRow(), 1);
        EXPECT_EQ(g.ActiveCol(), 1);
        EXPECT_EQ(g.TypeMaxEditLen(2, 1), 40);
        EXPECT_EQ(g.CellType(5, 1), kCellTypeInteger);
        EXPECT_EQ(g.TypeMaxEditLen(6, 3), 60);
        SetRowTick(g, 2, true);
        form.Check1[0]->setChecked(true);
        form.Check1[1]->setChecked(true);
        start(form, {{vbOK, U("終了しました！")}});
        // The drawing restore clears the tick of the row whose drawings it wrote.
        EXPECT_FALSE(RowTicked(g, 2));
        form.close();
    }
    EXPECT_EQ(storedPlace({U("A"), 1}), QStringLiteral("-"));
    EXPECT_EQ(storedPlace({U("A"), 2}), U("東町2番"));
    EXPECT_EQ(storedPlace({U("A"), 3}), QStringLiteral("-"));
    AllocationSheet back;
    Data_Get(back, {U("A"), 2}, AllocationDbPathBeside(t01Db));
    EXPECT_EQ(back.Num(5), 11000000);
    const auto drawing = CaseDrawing_Read(folder, kind, U("A"), 2);
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->location, U("A-2_T01位.jpg"));
    EXPECT_EQ(readFile(QStringLiteral("DATA/0001/A-2_T01位.jpg")), QByteArray("picture 2"));
    EXPECT_FALSE(CaseDrawing_Read(folder, kind, U("A"), 1));
    EXPECT_FALSE(QFile::exists(path("DATA/0001/A-1_T01位.jpg")));
}

// Every record is read in file order whatever the display order: ticks made on the sorted grid reach the right
// keys, and the grid shows the chosen order again at the end. The overwrite answers: いいえ keeps a case (the
// question comes again for the next), すべて上書き replaces the rest without asking, 中止 keeps every later one
// and new cases are still added.
TEST_F(CaseKindRestoreTest, SortedTicksAndOverwriteAnswers) {
    writeT01Set(QStringLiteral("fd"), U("固定2021"),
                {{{U("C"), 1}, U("新1")}, {{U("A"), 2}, U("新2")}, {{U("B"), 3}, U("新3")}, {{U("A"), 1}, U("新4")}});
    store({U("C"), 1}, U("旧1"));
    store({U("A"), 2}, U("旧2"));
    store({U("A"), 1}, U("旧4"));
    gszCallerName() = QStringLiteral("SI_T01");
    SI_TXT_REST form;
    form.Prepare(0);
    form.FD_Path->setText(path("fd"));
    display(form);
    GridModel &g = form.grid();
    form.Combo1->setCurrentText(U("管理番号順"));
    ASSERT_EQ(keysShown(g), (QStringList{U("A-1"), U("A-2"), U("B-3"), U("C-1")}));
    form.CSCmdBtn1[0]->click();

    struct Case {
        std::vector<int> answers;
        std::vector<QString> places; // C-1, A-2, B-3, A-1 afterwards
        int questions;
        int meter; // the cases stored
    };
    const Case cases[] = {
        // いいえ for C-1, はい for A-2, B-3 added, いいえ for A-1.
        {{1, 0, 1}, {U("旧1"), U("新2"), U("新3"), U("旧4")}, 3, 2},
        // すべて上書き at the first: no more questions.
        {{2}, {U("新1"), U("新2"), U("新3"), U("新4")}, 1, 4},
    };
    for (const Case &c : cases) {
        store({U("C"), 1}, U("旧1"));
        store({U("A"), 2}, U("旧2"));
        store({U("A"), 1}, U("旧4"));
        answers = c.answers;
        asked.clear();
        start(form, {{vbOK, U("終了しました！")}});
        EXPECT_EQ(int(asked.size()), c.questions);
        EXPECT_EQ(asked.first(), U("C－1の事例は既に存在しています。上書きしても良いですか？"));
        const CaseKey keys[] = {{U("C"), 1}, {U("A"), 2}, {U("B"), 3}, {U("A"), 1}};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(storedPlace(keys[i]), c.places[size_t(i)]) << i;
        EXPECT_EQ(keysShown(g), (QStringList{U("A-1"), U("A-2"), U("B-3"), U("C-1")}));
        EXPECT_EQ(TickedRowCount(g), 4);
        EXPECT_EQ(form.CSMeter1->value(), c.meter);
    }
    // 中止 at the first: the other stored cases are kept without a question, a new one is added.
    QFile::remove(t01Db);
    {
        Database d;
        Create_TorihikiDB(QStringLiteral("SI_T01"), t01Db, d);
    }
    store({U("C"), 1}, U("旧1"));
    store({U("A"), 1}, U("旧4"));
    answers = {3};
    asked.clear();
    start(form, {{vbOK, U("終了しました！")}});
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(storedPlace({U("C"), 1}), U("旧1"));
    EXPECT_EQ(storedPlace({U("A"), 2}), U("新2"));
    EXPECT_EQ(storedPlace({U("A"), 1}), U("旧4"));
    form.close();
}

// A set tagged before "H23" moves the trade-date era of every ticked case, also one whose overwrite was declined;
// an unticked case and a later set leave it.
TEST_F(CaseKindRestoreTest, AnOldSetFixesTheTradeDateEraOfEveryTickedCase) {
    const auto era = [this](const CaseKey &k) {
        Database d;
        EXPECT_TRUE(DB_Open(d, t01Db));
        Recordset rs = d.OpenRecordset(U("SELECT 取引和暦, 契約日和暦 FROM 取引宅地１ WHERE 管理1 = ? AND 管理2 = ?"),
                                       RecordsetType::Snapshot, {k.kanri1, k.kanri2});
        const QString out = rs.IsEOF() ? QStringLiteral("-") : Nz_Str(rs.Value(0)) + u'/' + Nz_Str(rs.Value(1));
        rs.Close();
        DB_Close(d);
        return out;
    };
    const auto setEra = [this](const CaseKey &k) {
        Database d;
        ASSERT_TRUE(DB_Open(d, t01Db));
        d.Execute(U("UPDATE 取引宅地１ SET 取引和暦 = '平成', 契約日和暦 = '' WHERE 管理1 = ? AND 管理2 = ?"),
                  {k.kanri1, k.kanri2});
        DB_Close(d);
    };
    for (const char *tag : {"H22", "固定2021"}) {
        SCOPED_TRACE(tag);
        writeT01Set(QStringLiteral("fd"), U(tag), {{{U("A"), 1}, U("新1")}, {{U("A"), 2}, U("新2")}});
        store({U("A"), 1}, U("旧1"));
        store({U("A"), 2}, U("旧2"));
        setEra({U("A"), 1});
        setEra({U("A"), 2});
        gszCallerName() = QStringLiteral("SI_T01");
        SI_TXT_REST form;
        form.Prepare(0);
        form.FD_Path->setText(path("fd"));
        display(form);
        ASSERT_EQ(form.grid().MaxRows(), 2);
        SetRowTick(form.grid(), 1, true);
        answers = {1}; // いいえ
        start(form, {{vbOK, U("終了しました！")}});
        form.close();
        EXPECT_EQ(storedPlace({U("A"), 1}), U("旧1"));
        const bool old = QByteArray(tag) == "H22";
        EXPECT_EQ(era({U("A"), 1}), old ? U("/平成") : U("平成/"));
        EXPECT_EQ(era({U("A"), 2}), U("平成/"));
    }
}

// A tag the screen does not read, a file cut short after it was listed, and a header without records: nothing
// is stored.
TEST_F(CaseKindRestoreTest, RefusedTagDamagedFileAndEmptyFileStoreNothing) {
    gszCallerName() = QStringLiteral("SI_T01");
    {
        writeT01Set(QStringLiteral("fd"), U("固定2099"), {{{U("A"), 1}, U("新")}});
        SI_TXT_REST_Zip form;
        form.Prepare(0);
        zipFolder(QStringLiteral("fd"), QStringLiteral("SI_T01.zip"));
        form.FD_Path->setText(path("SI_T01.zip"));
        display(form);
        ASSERT_EQ(form.grid().MaxRows(), 1);
        form.CSCmdBtn1[0]->click();
        start(form, {{vbOK, U("このシステムでは対応していないバージョンです。")}});
        form.close();
    }
    EXPECT_EQ(storedPlace({U("A"), 1}), QStringLiteral("-"));
    // A set of two records listed and ticked; the tests then damage the file under the listing.
    const auto listTwo = [&](SI_TXT_REST &form) {
        writeT01Set(QStringLiteral("fd"), U("固定2021"), {{{U("A"), 1}, U("新1")}, {{U("A"), 2}, U("新2")}});
        form.Prepare(0);
        form.FD_Path->setText(path("fd"));
        display(form);
        ASSERT_EQ(form.grid().MaxRows(), 2);
        form.CSCmdBtn1[0]->click();
    };
    {
        SI_TXT_REST form;
        listTwo(form);
        // The second record loses its end after the listing.
        QByteArray bytes = readFile(QStringLiteral("fd/SI_T01.TXT"));
        writeFile(QStringLiteral("fd/SI_T01.TXT"), bytes.left(bytes.size() - 200));
        start(form, {{vbOK, U("復元を中止しました。")}});
        form.close();
    }
    EXPECT_EQ(storedPlace({U("A"), 1}), QStringLiteral("-"));
    {
        // A NUL character in the second record: the file is refused before the first record is stored.
        SI_TXT_REST form;
        listTwo(form);
        QByteArray bytes = readFile(QStringLiteral("fd/SI_T01.TXT"));
        ASSERT_TRUE(bytes.contains(ToCp932(U("新2"))));
        writeFile(QStringLiteral("fd/SI_T01.TXT"), bytes.replace(ToCp932(U("新2")), ToCp932(U("新")) + '\0'));
        start(form, {{vbOK, U("SI_T01.TXT」にNUL文字（00）が含まれています。")}});
        form.close();
    }
    EXPECT_EQ(storedPlace({U("A"), 1}), QStringLiteral("-"));
    {
        writeText(QStringLiteral("fd/SI_T01.TXT"), QStringLiteral("\"固定2024\",0\r\n"));
        SI_TXT_REST form;
        form.Prepare(0);
        form.FD_Path->setText(path("fd"));
        display(form, {{vbOK, U("対象データが存在しません！")}});
        EXPECT_EQ(form.grid().MaxRows(), 0);
    }
}

// A backup of no record clears the kind's current key, whichever case kind it is.
TEST_F(CaseKindRestoreTest, EmptyBackupOfEachKindClearsItsCardsKey) {
    const std::pair<const char *, CaseCardSession &(*)()> kinds[] = {
        {"SI_S01", &directCardSession}, {"SI_S02", &indirectCardSession}, {"SI_S05", &rentalCardSession},
        {"SI_T01", &transactionCardSession}, {"SI_Z01", &developmentCardSession}};
    for (const auto &[caller, session] : kinds) {
        gszCallerName() = QLatin1String(caller);
        writeText(QStringLiteral("fd/%1.TXT").arg(QLatin1String(caller)), QStringLiteral("\"固定2024\",0\r\n"));
        session().current = CaseKey{U("X"), 5};
        session().cardState = 1;
        SI_TXT_REST form;
        form.Prepare(0);
        form.FD_Path->setText(path("fd"));
        display(form, {{vbOK, U("対象データが存在しません！")}});
        EXPECT_EQ(session().current.kanri1, QString()) << caller;
        EXPECT_EQ(session().current.kanri2, 0) << caller;
        EXPECT_EQ(session().cardState, 0) << caller;
    }
}

// The sibling naming looks for "T01.TXT" and says so in its own words; with the file, the location question
// comes before the first record and Cancel stores nothing.
TEST_F(CaseKindRestoreTest, SiblingNamingFileAndLocationQuestion) {
    gszCallerName() = QStringLiteral("SI_T01");
    caseStore().giCaseFileFormat = 1;
    writeT01Set(QStringLiteral("fd"), U("H31KO1"), {{{U("A"), 1}, U("新")}});
    SI_TXT_REST form;
    form.Prepare(0);
    EXPECT_TRUE(form.SSPanelJAREA->isVisibleTo(&form));
    form.FD_Path->setText(path("fd"));
    display(form, {{vbOK, U("鑑定評価システムの取引事例カード（取引宅地）の復元するファイルが存在しません！")}});
    EXPECT_EQ(form.grid().MaxRows(), 0);

    caseNumbers[2] = U("R-1");
    writeT01Set(QStringLiteral("fd"), U("H31KO1"), {{{U("A"), 1}, U("新")}, {{U("A"), 2}, U("取得")}},
                QStringLiteral("T01.TXT"));
    display(form);
    ASSERT_EQ(form.grid().MaxRows(), 2);
    EXPECT_FALSE(form.grid().RowHidden(1));
    EXPECT_TRUE(form.grid().RowHidden(2));
    form.CSCmdBtn1[0]->click();
    EXPECT_FALSE(RowTicked(form.grid(), 2));
    start(form, {{vbCancel, U("所在及び地番はそのまま取り込みます。")}});
    EXPECT_EQ(storedPlace({U("A"), 1}), QStringLiteral("-"));
    EXPECT_TRUE(form.Text1->text().isEmpty());
    start(form, {{vbYes, U("所在及び地番はそのまま取り込みます。")}, {vbOK, U("終了しました！")}});
    EXPECT_NE(storedPlace({U("A"), 1}), QStringLiteral("-"));
    EXPECT_EQ(storedPlace({U("A"), 2}), QStringLiteral("-"));
    form.close();
}

// "配分法も復元する" without the allocation file: the user is told, and the cases come back without sheets.
TEST_F(CaseKindRestoreTest, MissingAllocationFileIsToldAndCasesComeBack) {
    gszCallerName() = QStringLiteral("SI_T01");
    writeT01Set(QStringLiteral("fd"), U("固定2021"), {{{U("A"), 1}, U("新")}});
    SI_TXT_REST form;
    form.Prepare(0);
    form.FD_Path->setText(path("fd"));
    display(form);
    form.CSCmdBtn1[0]->click();
    form.Check1[1]->setChecked(true);
    start(form, {{vbOK, U("配分法ファイルが存在しません！")}, {vbOK, U("終了しました！")}});
    EXPECT_EQ(storedPlace({U("A"), 1}), U("新"));
    form.close();
}

// A case archive with card PDFs: they go beside the archive, into the folder named like it, and the final
// message names that folder. The ZIP screen takes the items of the drawing text as they stand: a picture name
// that ends in a blank is stored and copied under that name.
TEST_F(CaseKindRestoreTest, CardPdfsOfTheArchiveAreRestoredBesideIt) {
    gszCallerName() = QStringLiteral("SI_T01");
    const QString kind = U("取引(宅地・見込地)");
    const QString set = CaseDrawingSetName(kind);
    writeT01Set(QStringLiteral("src"), U("固定2024"), {{{U("A"), 1}, U("新")}});
    const QByteArray text = ToCp932(U("\"固定2024\",1\r\n\"") + kind + U("\",\"A\",1,0,\"p.jpg \",\"\",\r\n"));
    const QByteArray lzh = test::LzhFixtureArchive({{"SI_MAP.txt", text}, {"p.jpg ", "picture"}});
    ASSERT_TRUE(WriteZipArchive(path("fd/SI_T01.zip"),
                                {{QStringLiteral("SI_T01.TXT"), path("src/SI_T01.TXT"), {}},
                                 {QStringLiteral("PDF/A-1.PDF"), QString(), QByteArray("%PDF-1.4")},
                                 {set + U(".LST"), QString(), ToCp932(DrawingListFileText(1))},
                                 {set + U(".000"), QString(), lzh}},
                                DbPassword2())
                    .ok());
    SI_TXT_REST_Zip form;
    form.Prepare(0);
    form.FD_Path->setText(path("fd/SI_T01.zip"));
    display(form);
    form.CSCmdBtn1[0]->click();
    form.Check1[0]->setChecked(true);
    start(form, {{vbOK, U("終了しました！\n\nPDFファイルは[") + path("fd/SI_T01")}});
    form.close();
    EXPECT_EQ(readFile(QStringLiteral("fd/SI_T01/A-1.PDF")), QByteArray("%PDF-1.4"));
    const auto drawing = CaseDrawing_Read(JireiDB_Folder(3), kind, U("A"), 1);
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->location, U("p.jpg "));
    EXPECT_EQ(readFile(QStringLiteral("DATA/0001/p.jpg ")), QByteArray("picture"));
}

// 位置図も復元する on an archive whose drawing set holds no drawing text says so, and a PDF folder that cannot be
// made is told; the case comes back all the same and the last message has no PDF line.
TEST_F(CaseKindRestoreTest, AMissingDrawingTextAndAnUnmadePdfFolderAreToldAndTheCaseComesBack) {
    gszCallerName() = QStringLiteral("SI_T01");
    writeT01Set(QStringLiteral("src"), U("固定2024"), {{{U("A"), 1}, U("新")}});
    QDir().mkpath(path("set"));
    writeFile(QStringLiteral("set/p.bmp"), "BM");
    const DrawingDiskFree free = SetDrawingDiskFreeForTests([](const QString &) { return 1e12; });
    PackDrawingBackup(DrawingProgress{}, path("set"), path("src"), QStringLiteral("Qv_SI_MAPT01_Bk"));
    SetDrawingDiskFreeForTests(free);
    ASSERT_TRUE(QFileInfo(path("src/Qv_SI_MAPT01_Bk.LST")).isFile());
    ASSERT_TRUE(WriteZipArchive(path("fd/SI_T01.zip"),
                                {{QStringLiteral("SI_T01.TXT"), path("src/SI_T01.TXT"), {}},
                                 {QStringLiteral("Qv_SI_MAPT01_Bk.000"), path("src/Qv_SI_MAPT01_Bk.000"), {}},
                                 {QStringLiteral("Qv_SI_MAPT01_Bk.LST"), path("src/Qv_SI_MAPT01_Bk.LST"), {}},
                                 {QStringLiteral("PDF/A-1.PDF"), QString(), QByteArray("%PDF-1.4")}},
                                DbPassword2())
                    .ok());
    {
        QFile blocker(path("fd/SI_T01"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    SI_TXT_REST_Zip form;
    form.Prepare(0);
    form.FD_Path->setText(path("fd/SI_T01.zip"));
    display(form);
    form.CSCmdBtn1[0]->click();
    form.Check1[0]->setChecked(true);
    start(form, {{vbOK, U("ファイルが存在しません！")},
                 {vbOK, U("PDFフォルダが作成できないので作業を続行できません。")},
                 {vbOK, U("終了しました！")}});
    form.close();
    EXPECT_EQ(storedPlace({U("A"), 1}), U("新"));
    EXPECT_TRUE(QFileInfo(path("fd/SI_T01")).isFile());
}

// A cut archive: the volumes its list file counts are joined before the unpack; a missing volume asks for
// its disk, and Cancel ends with "復元に失敗しました。".
TEST_F(CaseKindRestoreTest, CutArchiveIsJoinedAndAMissingVolumeFails) {
    gszCallerName() = QStringLiteral("SI_T01");
    std::vector<std::pair<CaseKey, QString>> cases;
    for (int i = 1; i <= 30; ++i)
        cases.push_back({{U("A"), double(i)}, U("東町%1番").arg(i)});
    writeT01Set(QStringLiteral("src"), U("固定2024"), cases);
    // Something the archive cannot shrink, so that it takes several volumes.
    QByteArray noise;
    for (quint32 i = 0, x = 12345; i < 30000; ++i) {
        x = x * 1103515245u + 12345u;
        noise.append(char(x >> 24));
    }
    writeFile(QStringLiteral("src/noise.bin"), noise);
    QDir().mkpath(path("whole"));
    zipFolder(QStringLiteral("src"), QStringLiteral("whole/SI_T01.zip"));
    QDir().mkpath(path("cut"));
    double size = 10000;
    int count = 0;
    ASSERT_EQ(SplitVolumes(path("whole/SI_T01.zip"), path("cut"), 2, size, count), kSplitDone);
    ASSERT_GE(count, 2);
    writeText(QStringLiteral("cut/SI_T01.LST"), DrawingListFileText(count));

    SI_TXT_REST_Zip form;
    form.Prepare(0);
    form.FD_Path->setText(path("cut/SI_T01.LST"));
    display(form);
    ASSERT_EQ(form.grid().MaxRows(), 30);
    EXPECT_EQ(form.grid().GetText(2, 30), U("A"));

    QFile::remove(path("cut/SI_T01.001"));
    form.FD_Path->setText(path("cut/SI_T01.zip"));
    display(form, {{vbCancel, U("に 2枚目のディスクをセットして[OK]をクリックして下さい。")},
                   {vbOK, U("復元に失敗しました。")}});
    EXPECT_EQ(form.grid().MaxRows(), 0);
    form.close();
}

// A direct-method backup in the sibling layout ("KO2023") is listed in file order with its 用途, lot number parts,
// appraiser and code, and the ticked record comes back; the folder screen refuses a "固定2024" file at the start.
TEST_F(CaseKindRestoreTest, DirectMethodSiblingLayoutIsListedInFileOrderAndTheFolderScreenRefusesTheNewestTag) {
    gszCallerName() = QStringLiteral("SI_S01");
    const QString db = directCardSession().OwnPath();
    {
        Database d;
        Create_ShuekiDB(QStringLiteral("SI_S01"), db, d);
    }
    QDir().mkpath(path("fd"));
    const auto numbered = [](const QString &key, int count) {
        QStringList items{QLatin1Char('"') + key + QLatin1Char('"')};
        for (int k = 2; k <= count; ++k)
            items << QString::number(k);
        return items.join(u',') + QStringLiteral("\r\n");
    };
    writeText(QStringLiteral("fd/SI_S01.TXT"), U("\"KO2023\",2\r\n") + numbered(U("S1"), 292) + numbered(U("S2"), 292));
    // The rental case the record's first pair names: the restore keeps the record's 事例番号, not the rental's.
    {
        const QString rentals = rentalCardSession().OwnPath();
        Database d;
        Create_ChintaiDB(QStringLiteral("SI_S05"), 0, rentals, d);
        DB_Close(d);
        CardBuffer rental;
        rental.setText(QStringLiteral("ImT_S05_1"), 2, U("R-99"));
        ASSERT_EQ(SaveCaseCard(rentals, RentalCardKind(), {U("18"), 60}, rental), CaseSaveResult::Saved);
    }
    {
        SI_TXT_REST form;
        form.Prepare(0);
        form.FD_Path->setText(path("fd"));
        display(form);
        GridModel &g = form.grid();
        ASSERT_EQ(g.MaxRows(), 2);
        QStringList row2;
        for (int c = 2; c <= g.MaxCols(); ++c)
            row2 << g.GetText(c, 2);
        EXPECT_EQ(row2, (QStringList{U("S2"), U("2"), U("8"), U("5"), U("45"), U("46"), U("6"), U("273"), U("2")}));
        EXPECT_EQ(g.GetText(g.MaxCols(), 1), U("1"));
        SetRowTick(g, 2, true);
        start(form, {{vbOK, U("終了しました！")}});
        form.close();
    }
    {
        Database d;
        ASSERT_TRUE(DB_Open(d, db));
        EXPECT_FALSE(CaseExists(d, DirectCardKind(), {U("S1"), 2}));
        ASSERT_TRUE(CaseExists(d, DirectCardKind(), {U("S2"), 2}));
        CardBuffer card;
        ReadCaseCard(d, DirectCardKind(), {U("S2"), 2}, card);
        EXPECT_EQ(card.text(QStringLiteral("ImT_S01_1"), 6), U("8"));
        EXPECT_EQ(card.number(QStringLiteral("ImN_S01_6"), 14), 292);
        EXPECT_EQ(card.text(QStringLiteral("ImT_S01_2"), 0), U("18"));
        EXPECT_EQ(card.number(QStringLiteral("ImN_S01_2"), 0), 60);
        EXPECT_EQ(card.text(QStringLiteral("ImT_S01_2"), 1), U("19"));
        DB_Close(d);
    }
    writeText(QStringLiteral("fd/SI_S01.TXT"), U("\"固定2024\",1\r\n") + numbered(U("S3"), 338));
    {
        SI_TXT_REST form;
        form.Prepare(0);
        form.FD_Path->setText(path("fd"));
        display(form);
        ASSERT_EQ(form.grid().MaxRows(), 1);
        SetRowTick(form.grid(), 1, true);
        start(form, {{vbOK, U("このシステムでは対応していないバージョンです。")}});
        form.close();
    }
    Database d;
    ASSERT_TRUE(DB_Open(d, db));
    EXPECT_FALSE(CaseExists(d, DirectCardKind(), {U("S3"), 2}));
    DB_Close(d);
}

// The other case kinds restore through the same run once their card text records are in the program; until
// then the screen says so on 表示 and stores nothing.
struct KindCase {
    const char *caller;
    const CardKind &(*kind)();
    CaseCardSession &(*session)();
    void (*create)(const QString &path);
};

void PrintTo(const KindCase &k, std::ostream *os) {
    *os << k.caller;
}

class OtherCaseKindsTest : public CaseKindRestoreTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(OtherCaseKindsTest, TickedCaseComesBack) {
    const KindCase &k = GetParam();
    const CaseCardTextKind *text = FindCaseCardTextKind(QLatin1String(k.caller));
    ASSERT_TRUE(text);
    gszCallerName() = QLatin1String(k.caller);
    const QString name = CardTextFileName(QLatin1String(k.caller), CardTextFile::Main);
    const QString tag = CardTextCurrentTag();
    {
        ClsTextFile f;
        ASSERT_TRUE(f.WriteOpenText(path("fd/") + name, true));
        CardTextWriter(f).header(tag, 2);
        for (int i = 1; i <= 2; ++i)
            text->write(CardBuffer{}, {U("K"), double(i)}, tag, f, nullptr);
        f.CloseText();
    }
    SI_TXT_REST_Zip form;
    form.Prepare(0);
    const QString db = k.session().OwnPath();
    k.create(db);
    zipFolder(QStringLiteral("fd"), QStringLiteral("set.zip"));
    form.FD_Path->setText(path("set.zip"));
    display(form);
    ASSERT_EQ(form.grid().MaxRows(), 2);
    // The kind's typed columns: an edit cell of its length, or a whole number between its bounds.
    const std::map<std::string, QString> types{
        {"SI_S01", U("E40 I-99999..999999 E24 E20 I-99..99 I-999..999")},
        {"SI_S02", U("E40 I-99999..999999 E24 I-99999..999999 E20")},
        {"SI_S05", U("E40 I-99999..999999 E24 E20 I-999999..999999")},
        {"SI_Z01", U("E40 I-99999..999999 E20 I-99999..999999 E60")},
    };
    const QString expected = types.at(k.caller);
    QStringList shown;
    for (int c = 2; c <= 1 + int(expected.count(u' ')) + 1; ++c) {
        const GridModel &g = form.grid();
        shown << (g.CellType(c, 2) == kCellTypeInteger
                      ? QStringLiteral("I%1..%2").arg(g.TypeFloatMin(c, 2)).arg(g.TypeFloatMax(c, 2))
                      : QStringLiteral("E%1").arg(g.TypeMaxEditLen(c, 2)));
    }
    EXPECT_EQ(shown.join(u' '), expected);
    SetRowTick(form.grid(), 2, true);
    start(form, {{vbOK, U("終了しました！")}});
    form.close();
    Database d;
    ASSERT_TRUE(DB_Open(d, db));
    EXPECT_FALSE(CaseExists(d, k.kind(), {U("K"), 1}));
    EXPECT_TRUE(CaseExists(d, k.kind(), {U("K"), 2}));
    DB_Close(d);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, OtherCaseKindsTest,
    ::testing::Values(
        KindCase{"SI_S01", &DirectCardKind, &directCardSession,
                 [](const QString &p) {
                     Database d;
                     Create_ShuekiDB(QStringLiteral("SI_S01"), p, d);
                 }},
        KindCase{"SI_S02", &IndirectCardKind, &indirectCardSession,
                 [](const QString &p) {
                     Database d;
                     Create_KansetsuDB(d, p);
                 }},
        KindCase{"SI_S05", &RentalCardKind, &rentalCardSession,
                 [](const QString &p) {
                     Database d;
                     Create_ChintaiDB(QStringLiteral("SI_S05"), 0, p, d);
                 }},
        KindCase{"SI_Z01", &DevelopmentCardKind, &developmentCardSession,
                 [](const QString &p) {
                     Database d;
                     Create_ZouseiDB(QStringLiteral("SI_Z01"), 0, p, d);
                 }}),
    [](const ::testing::TestParamInfo<KindCase> &info) { return std::string(info.param.caller); });

} // namespace
} // namespace doza

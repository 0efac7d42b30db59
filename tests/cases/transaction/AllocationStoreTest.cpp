#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "cases/CardBatchRun.h"
#include "cases/TransactionCard.h"
#include "cases/transaction/AllocationSheet.h"
#include "cases/transaction/AllocationStore.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "common/TextFile.h"
#include "common/UncarriedTexts.h"
#include "platform/db/DbUnitCommit.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "storage/TransactionCaseDb.h"
#include "support/QuotedTextCases.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class AllocationStoreTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("Data");
        folders().giJireiStoreMode = 3;
        workFile().glFileNo = 1;
        QDir().mkpath(path("Data/0001"));
    }

    long count(const QString &file, const QString &sql) {
        Database db;
        EXPECT_TRUE(DB_Open(db, file));
        const long n = long(Nz_Num(db.OpenRecordset(sql).Value(0)));
        DB_Close(db);
        return n;
    }

    // A sheet with entries, choices and controls away from their cleared state.
    static void fill(AllocationSheet &s) {
        s.setRemarksOption(2);
        s.setWriteAnswers(false);
        s.setPresentDigits(U("小数点1桁"));
        s.setAmountUnit(U("千円"));
        s.SetNum(5, 11000000);
        s.SetNum(12, 150000);
        s.SetNum(35, 98.76);
        s.grid().SetText(3, 16, U("令和"));
        s.SetNumAt(4, 16, 3);
        s.SetNumAt(6, 16, 12);
        s.SetChoice(7, U("付帯費用に含めない"));
        s.SetChoice(33, U("手入力"));
        s.SetNum(33, 62.5);
        s.SetChoice(39, U("アンケート総額"));
        s.grid().SetText(8, 3, U("メモ"));
        RecalcAfterEdit(s, 12);
    }

    QByteArray record(const AllocationSheet &s, const CaseKey &key, const QString &file) {
        ClsTextFile f;
        EXPECT_TRUE(f.WriteOpenText(path(file), true));
        SAVE_KAN_DENTAKU_TXT(s, key, f);
        f.CloseText();
        return readFile(file);
    }

    // The sheet's file replaced by a damaged one; its bytes.
    QByteArray damageSheetFile() {
        const QByteArray damaged = QByteArray("SQLite format 3\0", 16) + QByteArray(4000, '\x5a');
        QFile f(AllocationDbPath());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged);
        return damaged;
    }

    // Case K-1 on the card with an entry on its sheet, to be saved.
    static void keyCase(CardBuffer &card) {
        ClearTransactionCard(card);
        card.setText("ImT_T01_1", 0, U("K"));
        card.setNumber("ImN_T01_1", 0, 1);
        transactionCardSession().current = {U("K"), 1};
        transactionAllocationSheet().SetNum(5, 777);
    }

    QStringList items(const QString &file) {
        ClsTextFile f;
        EXPECT_TRUE(f.ReadOpenText(path(file)));
        QStringList list;
        QString item;
        while (f.FileReadItem(item))
            list << item;
        return list;
    }
};

TEST_F(AllocationStoreTest, TheSheetIsKeptUnderItsCase) {
    const QString file = AllocationDbPath();
    EXPECT_EQ(file, path("Data/0001/SI_DENTAKU.MDB"));
    EXPECT_EQ(AllocationDbPathBeside(U("/x/0002/si_t01.mdb")), U("/x/0002/si_DENTAKU.MDB"));
    AllocationSheet sheet;
    fill(sheet);
    EXPECT_FALSE(DATA_PUT(sheet, {QString(), 0}));
    EXPECT_FALSE(QFileInfo::exists(file));

    const CaseKey key{U("甲"), 7};
    ASSERT_TRUE(DATA_PUT(sheet, key));
    ASSERT_TRUE(DATA_PUT(sheet, key)); // the second save edits the rows of the first
    EXPECT_EQ(count(file, U("SELECT COUNT(*) FROM 数値テーブル")), 4);
    EXPECT_EQ(count(file, U("SELECT COUNT(*) FROM 文字テーブル")), 2);
    // Every stored cell twice, under grid index 0 and 1: 46 number and 8 text cells.
    EXPECT_EQ(count(file, U("SELECT COUNT(*) FROM SS数値テーブル WHERE インデックス番号 = 1")), 46);
    EXPECT_EQ(count(file, U("SELECT COUNT(*) FROM SS文字テーブル")), 16);
    EXPECT_EQ(
        count(file, U("SELECT データ FROM 数値テーブル WHERE コントロール名 = 'Option1' AND インデックス番号 = 0")), 0);
    EXPECT_EQ(
        count(file, U("SELECT データ FROM 数値テーブル WHERE コントロール名 = 'Check1' AND インデックス番号 = 100")),
        0);
    // 行番号 holds the column: ［5］ is column 3, row 5.
    EXPECT_EQ(count(file, U("SELECT データ FROM SS数値テーブル WHERE 行番号 = 3 AND 列番号 = 5 AND 番号1 = '甲'")),
              11000000);

    AllocationSheet back;
    Data_Get(back, key, file);
    EXPECT_EQ(back.remarksOption(), 2);
    EXPECT_FALSE(back.writeAnswers());
    EXPECT_EQ(back.presentDigits(), U("小数点1桁"));
    EXPECT_EQ(back.amountUnit(), U("千円"));
    EXPECT_EQ(back.Num(5), 11000000);
    EXPECT_EQ(back.Num(13), sheet.Num(13));
    EXPECT_EQ(back.Num(35), 98.76);
    EXPECT_EQ(back.Num(33), 62.5);
    EXPECT_EQ(back.grid().GetText(3, 3), U("0")); // an empty value cell comes back as 0
    EXPECT_EQ(back.grid().GetText(3, 16), U("令和"));
    EXPECT_EQ(back.grid().GetText(4, 16), QString()); // the dates come from the card
    EXPECT_EQ(back.grid().GetText(6, 16), QString());
    EXPECT_EQ(back.Choice(7), U("付帯費用に含めない"));
    EXPECT_EQ(back.Choice(33), U("手入力"));
    EXPECT_EQ(back.Choice(39), U("アンケート総額"));
    EXPECT_EQ(back.grid().GetText(8, 3), QString());

    // A case never stored leaves the cleared sheet with the default units; a missing file changes nothing.
    AllocationSheet other;
    other.setPresentDigits(U("小数点1桁"));
    Data_Get(other, {U("甲"), 8}, file);
    EXPECT_EQ(other.presentDigits(), U("整数"));
    EXPECT_EQ(other.amountUnit(), U("百万円"));
    EXPECT_EQ(other.remarksOption(), 0);
    other.SetNum(5, 1);
    Data_Get(other, key, path("none/SI_DENTAKU.MDB"));
    EXPECT_EQ(other.Num(5), 1);
}

// The rows go to their table by the control's exact name and, for the grids, by the cell type's code.
TEST_F(AllocationStoreTest, EachControlNameKeepsItsOwnTable) {
    using T = FormStateTable;
    const struct {
        const char *name, *code;
        T table;
    } rows[] = {{"Imtext1", "", T::Text},
                {"Combo1", "", T::Text},
                {"Combo2", "", T::Text},
                {"ImNumber1", "", T::Number},
                {"Check1", "", T::Number},
                {"Option1", "", T::Number},
                {"ImN_T01_S", "", T::Number},
                {"Vspread1", "1", T::GridText},
                {"SS1", "8", T::GridText},
                {"vaSpread1", "2", T::GridNumber},
                {"vaSpread1", "10", T::GridNumber},
                {"vaSpread1", "13", T::GridNumber},
                {"vaSpread1", "3", T::None},
                {"ImText1", "", T::None},
                {"VaSpread1", "1", T::None},
                {"Other", "1", T::None}};
    for (const auto &r : rows)
        EXPECT_EQ(int(DentakuTableOf(U(r.name), U(r.code))), int(r.table)) << r.name << " " << r.code;
    FormStateTables t;
    ASSERT_TRUE(t.Open(AllocationDbPath(), true));
    const FormStateOwner owner{U("配分法計算表"), U("A"), 1, 0};
    PUT_DENTAKU(t, owner, U("ImNumber1"), 3, 0, 0, QString(), U("12円"));
    EXPECT_EQ(GET_DENTAKU(t, owner, U("ImNumber1"), 3, 0, 0, QString()), QVariant(12.0));
    PUT_DENTAKU(t, owner, U("Other"), 0, 3, 5, U("2"), U("5"));
    EXPECT_FALSE(GET_DENTAKU(t, owner, U("Other"), 0, 3, 5, U("2")).isValid());
    EXPECT_FALSE(GET_DENTAKU(t, owner, U("ImNumber1"), 9, 0, 0, QString()).isValid());
}

TEST_F(AllocationStoreTest, TextRecordRoundTripsByteForByte) {
    AllocationSheet sheet;
    fill(sheet);
    sheet.setRemarks(U("建付地価格＝\r\n\"注\"あり"));
    const QByteArray bytes = record(sheet, {U("管理Ａ"), 12}, U("SI_T01_DENTAKU.TXT"));
    EXPECT_TRUE(bytes.startsWith(ToCp932(U("\"管理Ａ\",12,0,\"建付地価格＝\r\n\"注\"あり\",2,0,10,0,0,"))));
    EXPECT_TRUE(
        bytes.endsWith(ToCp932(U("\"小数点1桁\",\"千円\",\"付帯費用に含めない\",\"手入力\",\"アンケート総額\",\r\n"))));
    const QStringList fields = items(U("SI_T01_DENTAKU.TXT"));
    ASSERT_EQ(fields.size(), 159);
    EXPECT_EQ(fields.last(), QString());

    AllocationSheet back;
    ClsTextFile in;
    ASSERT_TRUE(in.ReadOpenText(path(U("SI_T01_DENTAKU.TXT"))));
    LOAD_KAN_DENTAKU_TXT(back, U("SI2027"), in, true);
    EXPECT_TRUE(in.EOFText());
    in.CloseText();
    EXPECT_EQ(back.remarks(), U("建付地価格＝\r\n\"注\"あり"));
    EXPECT_EQ(back.NumAt(6, 16), 12);
    EXPECT_EQ(record(back, {U("管理Ａ"), 12}, U("again.txt")), bytes);
}

// Remarks with quotes, commas and line breaks: each comes back exactly, or the check names it with the case and
// the item before anything is written.
TEST_F(AllocationStoreTest, EveryRemarkReadsBackOrIsNamed) {
    for (const auto &k : test::kItemReaderTextCases) {
        AllocationSheet sheet;
        fill(sheet);
        sheet.setRemarks(QString::fromUtf8(k.text));
        UncarriedTexts uncarried;
        EXPECT_EQ(CheckKanDentakuText(sheet, {U("管理Ａ"), 12}, uncarried), !k.named) << k.text;
        if (k.named) {
            const QString box = uncarried.message(U("SI_T01_DENTAKU.TXT"));
            EXPECT_TRUE(box.contains(U("管理Ａ－12")) && box.contains(U("備考"))) << box.toStdString();
            continue;
        }
        record(sheet, {U("管理Ａ"), 12}, U("SI_T01_DENTAKU.TXT"));
        AllocationSheet back;
        ClsTextFile in;
        ASSERT_TRUE(in.ReadOpenText(path(U("SI_T01_DENTAKU.TXT"))));
        LOAD_KAN_DENTAKU_TXT(back, U("SI2027"), in, true);
        EXPECT_TRUE(in.EOFText()) << k.text;
        EXPECT_EQ(back.remarks(), sheet.remarks()) << k.text;
        EXPECT_EQ(back.amountUnit(), sheet.amountUnit()) << k.text;
    }
}

// A record of the oldest layout (no text cells of the mark columns, no unit texts, no late choices) followed by
// a current one: each read takes exactly its own fields.
TEST_F(AllocationStoreTest, OlderRecordsReadTheirOwnFields) {
    AllocationSheet current;
    fill(current);
    const QByteArray now = record(current, {U("B"), 2}, U("now.txt"));

    // Cells per row of the oldest layout: n = number, c = choice, t = text read and dropped, b = button.
    const std::vector<std::pair<int, const char *>> layout = {
        {1, "n"},     {2, "n"},     {3, "n"},   {4, "n"},  {5, "n"},    {6, "n"},  {7, "n"},
        {8, "n"},     {9, "n"},     {10, "n"},  {12, "n"}, {13, "nbb"}, {14, "n"}, {15, "n"},
        {16, "tnnn"}, {17, "tnnn"}, {18, "cn"}, {34, "n"}, {42, "cn"},  {43, "n"}, {44, "cn"},
    };
    QString text = U("\"A\",1,0,\"\",1,1,");
    int fields = 0;
    for (int row = 1; row <= 49; ++row) {
        const char *cells = "n";
        if (row == 11)
            continue;
        for (const auto &[r, c] : layout)
            if (r == row)
                cells = c;
        for (const char *k = cells; *k; ++k, ++fields) {
            if (*k == 'n')
                text += QString::number(row * 10 + (k - cells)) + u',';
            else if (*k == 'c')
                text += U("\"手入力\",");
            else
                text += U("\"\",");
        }
    }
    EXPECT_EQ(fields, 59);
    text += U("\r\n");
    writeFile(U("old.txt"), ToCp932(text) + now);

    AllocationSheet back;
    ClsTextFile in;
    ASSERT_TRUE(in.ReadOpenText(path(U("old.txt"))));
    LOAD_KAN_DENTAKU_TXT(back, U("H30KO"), in, false);
    EXPECT_EQ(back.remarksOption(), 1);
    EXPECT_EQ(back.Num(1), 10);
    EXPECT_EQ(back.Num(13), 130);
    EXPECT_EQ(back.NumAt(6, 17), 173);
    EXPECT_EQ(back.Choice(18), U("手入力"));
    EXPECT_EQ(back.Num(18), 181);
    EXPECT_EQ(back.Num(49), 490);
    EXPECT_EQ(back.presentDigits(), U("整数")); // no unit texts in this layout
    EXPECT_EQ(back.Choice(33), U("自動計算"));

    // The current record follows intact.
    LOAD_KAN_DENTAKU_TXT(back, U("H31KO1"), in, true);
    EXPECT_TRUE(in.EOFText());
    EXPECT_EQ(back.presentDigits(), U("小数点1桁"));
    EXPECT_EQ(back.Choice(33), U("手入力"));
    EXPECT_EQ(back.Num(5), 11000000);

    // A tag between the two reads the unit texts but not the late choices.
    ClsTextFile again;
    ASSERT_TRUE(again.ReadOpenText(path(U("now.txt"))));
    AllocationSheet mid;
    LOAD_KAN_DENTAKU_TXT(mid, U("H31KO"), again, true);
    EXPECT_EQ(mid.amountUnit(), U("千円"));
    EXPECT_EQ(mid.Choice(7), U("付帯費用に含める"));
}

TEST_F(AllocationStoreTest, TheCardLoadsSavesAndClearsItsSheet) {
    const QString t01 = JireiDB_Path(U("T01.MDB"));
    Database created;
    Create_TorihikiDB("SI_T01", t01, created);
    CaseCardSession &session = transactionCardSession();
    CardBuffer card;
    ClearTransactionCard(card);
    card.setText("ImT_T01_1", 0, U("K"));
    card.setNumber("ImN_T01_1", 0, 1);
    card.setNumber("ImN_T01_1", 21, 55.5);
    session.current = {U("K"), 1};
    AllocationSheet &sheet = transactionAllocationSheet();
    sheet.SetNum(5, 777);
    ASSERT_EQ(session.Save(card), CaseSaveResult::Saved);
    EXPECT_EQ(count(AllocationDbPath(), U("SELECT COUNT(*) FROM SS数値テーブル WHERE 番号1 = 'K'")), 92);

    ClearTransactionCard(card);
    EXPECT_EQ(sheet.grid().GetText(3, 5), QString());
    session.cardState = 1;
    session.Load(card);
    EXPECT_EQ(sheet.Num(5), 777);
    EXPECT_EQ(sheet.Num(35), 55.5);

    // A batch run reads the sheet beside the case database it works on.
    const QString otherT01 = path("Other/SI_T01.MDB");
    QDir().mkpath(path("Other"));
    Database other;
    Create_TorihikiDB("SI_T01", otherT01, other);
    AllocationSheet stored;
    stored.SetNum(5, 4242);
    ASSERT_TRUE(DATA_PUT(stored, {U("K"), 1}, path("Other/SI_DENTAKU.MDB")));
    workFile().gvBatchMode = 1;
    session.mdbPath = otherT01;
    session.current = {U("K"), 1};
    session.Load(card, {.noQuestion = true});
    workFile().gvBatchMode = 0;
    EXPECT_EQ(transactionAllocationSheet().Num(5), 4242);
}

// A batch run keeps its files open from card to card: over two work folders each load still reads that folder's
// own case and sheet, and a card saved in the run is on disk, sheet included, once the run is over.
TEST_F(AllocationStoreTest, ABatchRunOverTwoFoldersReadsEachFoldersOwnFiles) {
    const QString first = JireiDB_Path(U("T01.MDB"));
    const QString second = path("Other/SI_T01.MDB");
    QDir().mkpath(path("Other"));
    const CaseKey key{U("K"), 1};
    struct Folder {
        QString t01;
        const char *place;
        double sheetValue;
    };
    const Folder folders[] = {{first, "甲町", 111}, {second, "乙町", 222}};
    for (const Folder &f : folders) {
        Database created;
        Create_TorihikiDB("SI_T01", f.t01, created);
        created.Close();
        CardBuffer card;
        ClearTransactionCard(card);
        card.setText("ImT_T01_1", 6, U(f.place));
        ASSERT_EQ(SaveCaseCard(f.t01, TransactionCardKind(), key, card), CaseSaveResult::Saved);
        AllocationSheet stored;
        stored.SetNum(5, f.sheetValue);
        ASSERT_TRUE(DATA_PUT(stored, key, AllocationDbPathBeside(f.t01)));
    }

    CaseCardSession &session = transactionCardSession();
    CardBuffer card;
    workFile().gvBatchMode = 1;
    {
        const CardBatchRun run;
        for (const Folder &f : {folders[0], folders[1], folders[0]}) {
            SCOPED_TRACE(f.place);
            session.mdbPath = f.t01;
            session.current = key;
            session.Load(card, {.noQuestion = true});
            EXPECT_EQ(card.text("ImT_T01_1", 6), U(f.place));
            EXPECT_EQ(transactionAllocationSheet().Num(5), f.sheetValue);
        }
        session.mdbPath = first;
        session.current = {U("K"), 2};
        transactionAllocationSheet().SetNum(5, 333);
        ASSERT_EQ(session.Save(card), CaseSaveResult::Saved);
    }
    workFile().gvBatchMode = 0;
    EXPECT_EQ(count(first, U("SELECT COUNT(*) FROM 取引宅地１ WHERE 管理２ = 2")), 1);
    AllocationSheet back;
    Data_Get(back, {U("K"), 2}, AllocationDbPath());
    EXPECT_EQ(back.Num(5), 333);
}

// The sheet is saved with the card as one unit: when its file is damaged the user is told which file and what to
// do, neither the card nor the sheet is saved, and the damaged file is left exactly as it was.
TEST_F(AllocationStoreTest, ADamagedSheetFileKeepsTheCardUnsavedAndIsNamed) {
    const QString t01 = JireiDB_Path(U("T01.MDB"));
    Database created;
    Create_TorihikiDB("SI_T01", t01, created);
    const QByteArray damaged = damageSheetFile();

    CaseCardSession &session = transactionCardSession();
    CardBuffer card;
    keyCase(card);
    {
        MsgBoxResponder r;
        r.answer(vbOK, U("SI_DENTAKU.MDB"));
        EXPECT_THROW(session.Save(card), DbError);
        ASSERT_TRUE(r.allAnswered());
        const QString text = r.calls().front().prompt;
        EXPECT_TRUE(text.contains(U("ファイルが破損しています"))) << text.toStdString();
        EXPECT_TRUE(text.contains(U("事例と配分法計算表は保存されていません。"))) << text.toStdString();
        EXPECT_TRUE(text.contains(U("バックアップから復元"))) << text.toStdString();
    }
    EXPECT_EQ(count(t01, U("SELECT COUNT(*) FROM 取引宅地１ WHERE 管理１ = 'K'")), 0);
    EXPECT_EQ(readFile(U("Data/0001/SI_DENTAKU.MDB")), damaged);

    // Once the file is sound again both are saved.
    ASSERT_TRUE(QFile::remove(AllocationDbPath()));
    ASSERT_EQ(session.Save(card), CaseSaveResult::Saved);
    EXPECT_EQ(count(t01, U("SELECT COUNT(*) FROM 取引宅地１ WHERE 管理１ = 'K'")), 1);
    EXPECT_EQ(count(AllocationDbPath(), U("SELECT COUNT(*) FROM 数値テーブル WHERE 番号1 = 'K'")), 4);
}

} // namespace

namespace {

// The files each card save commits as one unit, as the unit commit sees them (a unit of one file is a plain commit
// and reports nothing).
struct UnitFiles {
    size_t committed = 0;
    UnitFiles() {
        SetUnitCommitObserver([this](UnitCommitStage stage, size_t) {
            if (stage == UnitCommitStage::FileCommitted)
                ++committed;
        });
    }
    ~UnitFiles() { SetUnitCommitObserver({}); }
};

} // namespace

// A card saved again with its sheet as loaded leaves the sheet's file out of the save; a sheet that changed, or
// whose stored rows changed since its load, is written. Run with the files kept open between uses (as a batch run
// keeps them, the load's read remembered for the save) and closed after each use.
TEST_F(AllocationStoreTest, TheSheetIsWrittenOnlyWhenItDiffersFromItsFile) {
    const QString t01 = JireiDB_Path(U("T01.MDB"));
    Database created;
    Create_TorihikiDB("SI_T01", t01, created);
    created.Close();
    CaseCardSession &session = transactionCardSession();
    const CaseKey key{U("K"), 1};
    for (const bool keepOpen : {true, false}) {
        SCOPED_TRACE(keepOpen ? "kept open" : "closed after each use");
        std::optional<CardBatchRun> run;
        if (keepOpen)
            run.emplace();
        CardBuffer card;
        AllocationSheet &sheet = transactionAllocationSheet();
        const auto load = [&] {
            card.setText("ImT_T01_1", 0, key.kanri1);
            card.setNumber("ImN_T01_1", 0, key.kanri2);
            session.cardState = 1;
            session.Load(card);
        };
        ClearTransactionCard(card);
        card.setText("ImT_T01_1", 0, key.kanri1);
        card.setNumber("ImN_T01_1", 0, key.kanri2);
        session.current = key;
        sheet.SetNum(5, keepOpen ? 777 : 778);
        ASSERT_EQ(session.Save(card), CaseSaveResult::Saved);

        // Unchanged: the case file commits alone and the sheet's file keeps its bytes.
        load();
        const auto sheetBytes = [] {
            QFile f(AllocationDbPath());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray before = sheetBytes();
        ASSERT_FALSE(before.isEmpty());
        UnitFiles unchanged;
        ASSERT_EQ(session.Save(card), CaseSaveResult::Saved);
        EXPECT_EQ(unchanged.committed, 0u);
        EXPECT_EQ(sheetBytes(), before);

        // A changed cell goes into the file with the card; with the card unchanged, into its file alone.
        load();
        sheet.SetNum(5, 887);
        {
            UnitFiles alone;
            ASSERT_EQ(session.Save(card), CaseSaveResult::Saved);
            EXPECT_EQ(alone.committed, 0u);
        }
        load();
        sheet.SetNum(5, 888);
        card.setNumber("ImN_T01_1", 21, keepOpen ? 55.5 : 56.5);
        {
            UnitFiles changed;
            ASSERT_EQ(session.Save(card), CaseSaveResult::Saved);
            EXPECT_EQ(changed.committed, 2u);
        }
        AllocationSheet back;
        Data_Get(back, key, AllocationDbPath());
        EXPECT_EQ(back.Num(5), 888);

        // The stored sheet changed after the load: the card's sheet, as it still holds, is written over it.
        load();
        AllocationSheet other;
        other.SetNum(5, 999);
        ASSERT_TRUE(DATA_PUT(other, key, AllocationDbPath()));
        ASSERT_EQ(session.Save(card), CaseSaveResult::Saved);
        Data_Get(back, key, AllocationDbPath());
        EXPECT_EQ(back.Num(5), 888);
    }
}

// The rate wizard saves into the case file it holds open: the sheet commits with the case as one unit, so a damaged
// sheet file leaves the case unsaved too (not saved while the save reports a failure), and the wizard's file stays
// open for the next case.
TEST_F(AllocationStoreTest, TheRateWizardSavesTheCaseAndItsSheetAsOneUnit) {
    const QString t01 = JireiDB_Path(U("T01.MDB"));
    Database created;
    Create_TorihikiDB("SI_T01", t01, created);
    created.Close();
    const QByteArray damaged = damageSheetFile();
    ASSERT_TRUE(WizHendo_OpenCaseDB(U("取引宅地")));
    Database &wizard = dbArrays().gaWizHendoCaseDb[1];
    const auto cases = [&] {
        return long(Nz_Num(wizard.OpenRecordset(U("SELECT COUNT(*) FROM 取引宅地１ WHERE 管理１ = 'K'")).Value(0)));
    };

    CaseCardSession &session = transactionCardSession();
    CardBuffer card;
    keyCase(card);
    {
        MsgBoxResponder r;
        r.answer(vbOK, U("SI_DENTAKU.MDB"));
        EXPECT_THROW(session.Save(card, true), DbError);
        ASSERT_TRUE(r.allAnswered());
    }
    ASSERT_TRUE(wizard.IsOpen());
    EXPECT_EQ(wizard.TransactionDepth(), 0);
    EXPECT_EQ(cases(), 0);
    EXPECT_EQ(readFile(U("Data/0001/SI_DENTAKU.MDB")), damaged);

    ASSERT_TRUE(QFile::remove(AllocationDbPath()));
    ASSERT_EQ(session.Save(card, true), CaseSaveResult::Saved);
    ASSERT_TRUE(wizard.IsOpen());
    EXPECT_EQ(cases(), 1);
    WizHendo_CloseCaseDB();
    EXPECT_EQ(count(AllocationDbPath(), U("SELECT COUNT(*) FROM 数値テーブル WHERE 番号1 = 'K'")), 4);
}

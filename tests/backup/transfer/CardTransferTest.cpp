#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "backup/transfer/CardTransfer.h"
#include "backup/transfer/ui/KAN_CRD_COPY.h"
#include "backup/transfer/ui/KAN_CRD_REST.h"
#include "cases/CaseDrawingStore.h"
#include "cases/calc/JitenPeriod.h"
#include "cases/datalist/BatchFixture.h"
#include "cases/transaction/AllocationSheet.h"
#include "cases/transaction/AllocationStore.h"
#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/db/ForeignMdb.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/CatalogueDbs.h"
#include "storage/SentenceDbs.h"
#include "support/LayoutCheck.h"
#include "support/WhenShown.h"

namespace doza::test {
namespace card_transfer_test {

const QString kT01 = QStringLiteral("取引宅地");

// The marker field of each kind the tests fill and compare: its card input and its header field.
struct KindCase {
    const char *caller, *kindText, *array;
    int index;
    const char *field;
};
const KindCase kKinds[] = {
    {"SI_T01_1", "取引宅地", "ImT_T01_1", 2, "事例番号"}, {"SI_S01", "直接法", "ImT_S01_1", 6, "用途２"},
    {"SI_S02", "間接法", "ImT_S02_1", 2, "事例番号"},     {"SI_S05", "賃貸", "ImT_S05_1", 2, "事例番号"},
    {"SI_Z01", "造成", "ImT_Z01_1", 2, "事例番号"},
};

class CardTransferTest : public BatchFixture {
protected:
    void SetUp() override {
        BatchFixture::SetUp();
        Database db;
        Create_ShuekiDB(U("SI_S01"), JireiDB_Path(U("S01.MDB")), db);
        db.Close();
        writeFile(U("PV1/Pelv1_ma.exe"), "program");
        writeFile(U("PV1/RoDezava.exe"), "program");
        WriteIni(U("Pelmar_V1"), U("Path"), QString(), path("PV1"));
        m_dialogs = SetFileDialogHandler([this](const FileDialogRequest &r) -> std::optional<QString> {
            browsed << r.startFolder;
            return std::nullopt;
        });
    }
    void TearDown() override {
        SetFileDialogHandler(m_dialogs);
        caseStore().giCaseFileFormat = 0;
        gszCallerName().clear();
        BatchFixture::TearDown();
    }

    // The wizard as a card opens it: its name, the sibling layout, the wizard loaded and shown.
    // The sibling without official-price data: the opening on 地価公示 says so.
    // `expected`: the messages of the opening instead.
    template <class W> void open(W &w, const QString &caller, QStringList expected = {}) {
        gszCallerName() = caller;
        caseStore().giCaseFileFormat = 1;
        if (expected.isEmpty() && !QDir(path("PV1/KOUJI")).exists())
            expected << U("鑑定評価システムの地価公示のデータが存在しません！\n参照先を確認してください。");
        {
            MsgBoxResponder answers;
            for (const QString &text : expected)
                answers.answer(vbOK, text);
            ASSERT_TRUE(w.Open());
            EXPECT_TRUE(answers.allAnswered());
        }
        w.show();
    }
    // Stores a case of the kind with its marker into a case database (the sibling's), without questions.
    void caseAt(const QString &file, const KindCase &k, const CaseKey &key, const QString &marker,
                const std::function<void(CardBuffer &)> &more = {}) {
        CaseCardSession &s = *batch::SessionOfKind(U(k.kindText));
        CardBuffer card;
        s.kind().clear(card);
        card.setText(QString::fromUtf8(s.kind().keyTextArray), 0, key.kanri1);
        card.setNumber(QString::fromUtf8(s.kind().keyNumberArray), 0, key.kanri2);
        card.setText(U(k.array), k.index, marker);
        if (more)
            more(card);
        workFile().gvBatchMode = 1;
        s.overwriteAnswer = 2;
        s.current = key;
        s.mdbPath = file;
        const CaseSaveResult saved = s.Save(card);
        workFile().gvBatchMode = 0;
        s.overwriteAnswer = 0;
        s.current = {};
        ASSERT_EQ(saved, CaseSaveResult::Saved);
    }
    // An empty case database of the kind at the sibling, and its drawing database beside it.
    void siblingDb(const QString &kindText, const QString &file, bool withMap = true) {
        QDir().mkpath(QFileInfo(file).path());
        const HandOverKind &k = *HandOverKindOf(kindText);
        HandOverCreateDb(k, U("SI_") + QFileInfo(file).baseName().section(u'_', 1), file);
        const QString map = QFileInfo(file).path() + U("/") + QFileInfo(file).fileName().section(u'_', 0, 0) + U("_MAP.MDB");
        if (withMap && !QFile::exists(map)) {
            Database d;
            Create_MapDB(map, d);
            d.Close();
        }
    }
    void catalogue(const QString &file, const std::vector<std::tuple<double, QString, double, QString>> &rows) {
        QDir().mkpath(QFileInfo(file).path());
        Database db;
        CreateDb_SI_FILE(QStringLiteral("si_file"), file, db);
        db.Close();
        WithOpenDatabase(file, [&](Database &c) {
            c.Execute(U("CREATE TABLE ファイル選択 (行番号 DOUBLE, 和暦 TEXT(10), 年 DOUBLE, タイトル TEXT(100))"));
            for (const auto &[no, era, year, title] : rows)
                c.Execute(U("INSERT INTO ファイル選択 (行番号, 和暦, 年, タイトル) VALUES (?, ?, ?, ?)"),
                          {no, era, year, title});
        });
    }
    // Stores a case of the kind in the work folder with its marker.
    void caseHere(const KindCase &k, const CaseKey &key, const QString &marker,
                  const std::function<void(CardBuffer &)> &more = {}) {
        store(U(k.kindText), key, [&](CardBuffer &c) {
            c.setText(U(k.array), k.index, marker);
            if (more)
                more(c);
        });
    }
    // "管理１-管理２:marker" of every case of a database, in key order.
    QStringList cases(const QString &file, const KindCase &k) {
        QStringList out;
        const TransferKind &t = *TransferKindOfCaller(U(k.caller));
        WithOpenDatabase(file, [&](Database &db) {
            Recordset rs = db.OpenRecordset(U("SELECT 管理１, 管理２, ") + U(k.field) + U(" FROM ") + U(t.headerTable) +
                                                U(" ORDER BY 1, 2"),
                                            RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext())
                out << Nz_Str(rs.Value(0)) + U("-") + CStr(Nz_Num(rs.Value(1))) + U(":") + Nz_Str(rs.Value(2));
        });
        return out;
    }
    static QStringList listed(CardTransferWizard &w) {
        QStringList out;
        for (int r = 1; r <= w.list().MaxRows(); ++r) {
            QStringList row;
            for (int c = 2; c <= w.list().MaxCols(); ++c)
                row << w.list().GetText(c, r);
            out << row.join(u'|');
        }
        return out;
    }
    static QStringList entries(const QComboBox *box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    QString own(const char *file) const { return path("DATA/0001/") + U(file); }
    // 開始 on the ticked rows of the list, answering the run's end and the wizard's.
    static void runToEnd(CardTransferWizard &w, const QString &ending = U("終了しました！")) {
        MsgBoxResponder answers;
        answers.answer(vbOK, ending);
        answers.answer(vbOK, U("完了しました。"));
        w.CmdOK->click();
        EXPECT_TRUE(answers.allAnswered());
    }

    QStringList browsed;
    FileDialogHandler m_dialogs;
};

TEST_F(CardTransferTest, SiblingStorageAndKinds) {
    const QString s = path("PV1");
    EXPECT_EQ(SiblingCaseDb(s, SiblingStore::Kouji, 5, U("T01")), s + U("/KOUJI/0005/KO_T01.MDB"));
    EXPECT_EQ(SiblingCaseDb(s, SiblingStore::Cousa, 12, U("S05")), s + U("/COUSA/0012/CO_S05.MDB"));
    EXPECT_EQ(SiblingCaseDb(s, SiblingStore::Card, 0, U("Z01")), s + U("/CRD/CRD_Z01.MDB"));
    EXPECT_EQ(SiblingMapDb(s, SiblingStore::Kouji, 5), s + U("/KOUJI/0005/KO_MAP.MDB"));
    EXPECT_EQ(SiblingMapDb(s, SiblingStore::Card, 0), s + U("/CRD/CRD_MAP.MDB"));
    EXPECT_EQ(SiblingCatalogue(s, SiblingStore::Cousa)->path, s + U("/COUSA/CO_FILE.MDB"));
    EXPECT_FALSE(SiblingCatalogue(s, SiblingStore::Card));

    const std::pair<const char *, const char *> callers[] = {
        {"SI_T01", "T01"}, {"SI_T01_1", "T01"}, {"SI_S01", "S01"}, {"SI_S02", "S02"}, {"SI_S05", "S05"},
        {"SI_Z01", "Z01"}, {"SI_KOUJI", nullptr}, {"SI_T01_2", nullptr}};
    for (const auto &[caller, code] : callers) {
        const TransferKind *k = TransferKindOfCaller(U(caller));
        EXPECT_EQ(k ? U(k->code) : QString(), code ? U(code) : QString()) << caller;
    }
}

TEST_F(CardTransferTest, TransfersTickedTransactionCardsWithTheirDrawingsAndAsksBeforeOverwriting) {
    const KindCase &t01 = kKinds[0];
    catalogue(path("PV1/KOUJI/KO_FILE.MDB"),
              {{1, U("令和"), 7, U("公示")}, {2, U("令和"), 0, QString()}, {5, U("令和"), 0, U("追加")}});
    const QString target = path("PV1/KOUJI/0005/KO_T01.MDB");
    siblingDb(kT01, target);
    caseAt(target, t01, {U("A"), 2}, U("旧"));
    caseHere(t01, {U("A"), 1}, U("甲"));
    caseHere(t01, {U("A"), 2}, U("乙"));
    caseHere(t01, {U("B"), 1}, U("丙"));
    // A case number suffix on A-1 only.
    WithOpenDatabase(own("SI_T01.MDB"), [](Database &db) {
        db.Execute(U("DELETE FROM 取引宅地２ WHERE 頁番号 = 1 AND 値番号 = 4"));
        db.Execute(U("INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('A', 1, 1, 4, 7)"));
    });
    writeFile(U("DATA/0001/A-1_T01位.jpg"), "picture");
    ASSERT_TRUE(CaseDrawing_Write(path("DATA/0001"), {U("取引(宅地・見込地)"), U("A"), 1, U("A-1_T01位.jpg"), U("gone.jpg")}));
    ASSERT_TRUE(CaseDrawing_Write(path("DATA/0001"), {U("取引(宅地・見込地)"), U("A"), 2, U("x.jpg"), QString()}));

    KAN_CRD_COPY w;
    open(w, U(t01.caller));
    EXPECT_TRUE(w.Option1[0]->isChecked());
    EXPECT_EQ(entries(w.Combo1_1), (QStringList{U("（ファイルを選択してください）"), U("0001 公示［令和7年］"), U("0005 追加")}));
    // Moving on without a data set: the list asks for one.
    MsgBoxResponder answers;
    answers.answer(vbOK, U("ファイルが選択されていません。"));
    w.CmdNext->click();
    EXPECT_TRUE(answers.allAnswered());
    // Data set 1 has no target database yet.
    w.CmdBack->click();
    w.Combo1_1->setCurrentIndex(1);
    w.Combo1_Click();
    answers.answer(vbOK, U("転送先のファイルが存在しません。"));
    w.CSCmdBtn1[2]->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_FALSE(w.listLoaded());

    w.Combo1_1->setCurrentIndex(2);
    w.Combo1_Click();
    w.CmdNext->click();
    ASSERT_EQ(w.currentStep(), 1);
    EXPECT_EQ(w.Label1_0->text(), target);
    EXPECT_FALSE(w.vaSpread1[3]->isHidden());
    EXPECT_EQ(listed(w), (QStringList{U("A|1|甲|7|"), U("A|2|乙||"), U("B|1|丙||")}));
    answers.answer(vbOK, U("データが選択されていません。"));
    w.CmdOK->click();
    EXPECT_EQ(w.currentStep(), 1);

    // A Shift release ticks from the row left down to the row entered; upwards it ticks nothing.
    w.list().SetActiveCellFromView(1, 3);
    w.list().SetActiveCellFromView(1, 2);
    w.ListShiftRelease();
    EXPECT_EQ(w.list().GetText(1, 2), U("0"));
    w.list().SetActiveCellFromView(1, 1);
    w.list().SetActiveCellFromView(1, 3);
    w.ListShiftRelease();
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(w.list().GetText(1, r), U("1")) << r;
    overwriteAnswers = {1}; // いいえ for A-2
    answers.answer(vbOK, U("3件データを転送しました。"));
    answers.answer(vbOK, U("完了しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    // The drawing that A-1 names but the work folder lacks is named; A-2's are not looked at, its card kept.
    EXPECT_EQ(answers.calls().at(answers.calls().size() - 2).prompt,
              U("3件データを転送しました。\n\n次の図面ファイルは見つからないか使えない名前のため、"
                "転送できませんでした。\nA－1　gone.jpg"));
    EXPECT_EQ(questions, QStringList{U("A－2の事例は既に存在しています。上書きしても良いですか？")});
    EXPECT_EQ(cases(target, t01), (QStringList{U("A-1:甲"), U("A-2:旧"), U("B-1:丙")}));
    EXPECT_EQ(cases(own("SI_T01.MDB"), t01), (QStringList{U("A-1:甲"), U("A-2:乙"), U("B-1:丙")}));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(w.list().GetText(1, r), U("0")) << r;

    // The drawing of the written card, its file copied and the one that could not be left empty; the card
    // kept at the target keeps its drawings (none) there.
    WithOpenDatabase(path("PV1/KOUJI/0005/KO_MAP.MDB"), [](Database &db) {
        Recordset rs = db.OpenRecordset(U("SELECT 管理番号, 管理番号１, 位置図, 地形図 FROM 図形１ ORDER BY 1, 2"),
                                        RecordsetType::Snapshot);
        QStringList rows;
        for (; !rs.IsEOF(); rs.MoveNext())
            rows << Nz_Str(rs.Value(0)) + CStr(Nz_Num(rs.Value(1))) + U(":") + Nz_Str(rs.Value(2)) + U(",") +
                        Nz_Str(rs.Value(3));
        EXPECT_EQ(rows, QStringList{U("A1:A-1_T01位.jpg,")});
    });
    EXPECT_EQ(readFile(U("PV1/KOUJI/0005/A-1_T01位.jpg")), QByteArray("picture"));

    // A new run forgets the answer: すべて上書き on the first stored case overwrites the rest without asking.
    questions.clear();
    w.CSCmdBtn1[0]->click();
    overwriteAnswers = {2};
    answers.answer(vbOK, U("3件データを転送しました。"));
    answers.answer(vbOK, U("完了しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(cases(target, t01), (QStringList{U("A-1:甲"), U("A-2:乙"), U("B-1:丙")}));

    // Closing keeps the folder for the next opening.
    w.Pelmar_V1_Path->setText(path("PV1/"));
    w.close();
    EXPECT_EQ(ReadIni(U("Pelmar_V1"), U("Path")), path("PV1/"));
    EXPECT_EQ(workFile().gvBatchMode, 0);
}

TEST_F(CardTransferTest, StopAnswerKeepsTheCardAndAsksBeforeTheNextRow) {
    const KindCase &t01 = kKinds[0];
    const QString target = path("PV1/CRD/CRD_T01.MDB");
    siblingDb(kT01, target);
    caseAt(target, t01, {U("A"), 1}, U("旧"));
    caseHere(t01, {U("A"), 1}, U("甲"));
    caseHere(t01, {U("B"), 1}, U("乙"));

    KAN_CRD_COPY w;
    open(w, U(t01.caller));
    w.Option1[2]->click();
    EXPECT_TRUE(w.listLoaded());
    EXPECT_EQ(w.Label1_0->text(), target);
    w.CSCmdBtn1[0]->click();
    overwriteAnswers = {3};
    MsgBoxResponder answers;
    answers.answer(vbYes, U("処理を中止します。よろしいですか？"));
    answers.answer(vbOK, U("処理を中止しました。"));
    answers.answer(vbOK, U("処理を中止しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(cases(target, t01), QStringList{U("A-1:旧")});
    EXPECT_EQ(w.list().GetText(1, 1), U("0"));
    EXPECT_EQ(w.list().GetText(1, 2), U("1"));
}

// The start checks send the user back to the page that lacks something; a stop that is declined lets the run go
// on, keeping every later existing card without a question and asking again after each row.
TEST_F(CardTransferTest, StartChecksAndADeclinedStop) {
    const KindCase &t01 = kKinds[0];
    catalogue(path("PV1/KOUJI/KO_FILE.MDB"), {{1, U("令和"), 7, U("公示")}});
    const QString target = path("PV1/CRD/CRD_T01.MDB");
    siblingDb(kT01, target);
    for (const char *k : {"A", "B", "C"}) {
        caseAt(target, t01, {U(k), 1}, U("旧"));
        caseHere(t01, {U(k), 1}, U("新"));
    }
    KAN_CRD_COPY w;
    open(w, U(t01.caller));
    MsgBoxResponder answers;
    // No data set chosen on 地価公示.
    answers.answer(vbOK, U("ファイルが選択されていません。"));
    w.CmdNext->click();
    ASSERT_EQ(w.currentStep(), 1);
    answers.answer(vbOK, U("転送先ファイルが選択されていません。"));
    w.CmdOK->click();
    EXPECT_EQ(w.currentStep(), 0);
    // No folder.
    const QString folder = w.Pelmar_V1_Path->text();
    w.Pelmar_V1_Path->setText(QString());
    answers.answer(vbOK, U("転送先フォルダが存在しません。"));
    w.CmdOK->click();
    EXPECT_EQ(w.currentStep(), 0);
    EXPECT_TRUE(answers.allAnswered());
    w.Pelmar_V1_Path->setText(folder);

    w.Option1[2]->click();
    ASSERT_EQ(w.list().MaxRows(), 3);
    w.CSCmdBtn1[0]->click();
    overwriteAnswers = {3};
    answers.answer(vbNo, U("処理を中止します。よろしいですか？"));
    answers.answer(vbNo, U("処理を中止します。よろしいですか？"));
    answers.answer(vbOK, U("処理を中止しました。"));
    answers.answer(vbOK, U("処理を中止しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(cases(target, t01), (QStringList{U("A-1:旧"), U("B-1:旧"), U("C-1:旧")}));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(w.list().GetText(1, r), U("0")) << r;
}

// A drawing row the target already holds takes the source row's values once the card is overwritten.
TEST_F(CardTransferTest, AnExistingDrawingRowIsReplacedByTheSourceRow) {
    const KindCase &t01 = kKinds[0];
    const QString target = path("PV1/CRD/CRD_T01.MDB");
    siblingDb(kT01, target);
    caseAt(target, t01, {U("A"), 1}, U("旧"));
    caseHere(t01, {U("A"), 1}, U("新"));
    WithOpenDatabase(path("PV1/CRD/CRD_MAP.MDB"), [](Database &db) {
        db.Execute(U("INSERT INTO 図形１ (事例区分, 管理番号, 管理番号１, 管理番号２, 位置図, 地形図) "
                     "VALUES ('取引(宅地・見込地)', 'A', 1, 0, 'old.jpg', 'old2.jpg')"));
    });
    writeFile(U("DATA/0001/A-1_T01位.jpg"), "picture");
    ASSERT_TRUE(CaseDrawing_Write(path("DATA/0001"), {U("取引(宅地・見込地)"), U("A"), 1, U("A-1_T01位.jpg"), QString()}));
    KAN_CRD_COPY w;
    open(w, U(t01.caller));
    w.Option1[2]->click();
    w.CSCmdBtn1[0]->click();
    overwriteAnswers = {0};
    runToEnd(w, U("1件データを転送しました。"));
    EXPECT_EQ(cases(target, t01), QStringList{U("A-1:新")});
    WithOpenDatabase(path("PV1/CRD/CRD_MAP.MDB"), [](Database &db) {
        Recordset rs = db.OpenRecordset(U("SELECT 位置図, 地形図 FROM 図形１"), RecordsetType::Snapshot);
        QStringList rows;
        for (; !rs.IsEOF(); rs.MoveNext())
            rows << Nz_Str(rs.Value(0)) + U(",") + Nz_Str(rs.Value(1));
        EXPECT_EQ(rows, QStringList{U("A-1_T01位.jpg,")});
    });
    EXPECT_EQ(readFile(U("PV1/CRD/A-1_T01位.jpg")), QByteArray("picture"));
}

TEST_F(CardTransferTest, AnAccessTargetIsRefusedAndLeftAsItIs) {
    const KindCase &t01 = kKinds[0];
    caseHere(t01, {U("A"), 1}, U("甲"));
    const QByteArray jet = QByteArray(4, '\0') + "Standard Jet DB" + QByteArray(40, '\0');
    writeFile(U("PV1/CRD/CRD_T01.MDB"), jet);
    KAN_CRD_COPY w;
    open(w, U(t01.caller));
    w.Option1[2]->click();
    w.CSCmdBtn1[0]->click();
    MsgBoxResponder answers;
    answers.answer(vbOK, U("鑑定評価システムのデータベースには書き込めません。"));
    answers.answer(vbOK, U("処理を中止しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(readFile(U("PV1/CRD/CRD_T01.MDB")), jet);
    EXPECT_EQ(w.list().GetText(1, 1), U("1"));
}

// No folder set: the folder named is the bare separator, never a text starting with "に".
TEST_F(CardTransferTest, AnEmptySiblingFolderIsNamedAsNotSet) {
    WriteIni(U("Pelmar_V1"), U("Path"), QString(), QString());
    KAN_CRD_COPY w;
    open(w, U("SI_T01"), {U("/に鑑定評価システムがインストールされていません！")});
    EXPECT_EQ(browsed.size(), 1);
    EXPECT_FALSE(w.listLoaded());
}

TEST_F(CardTransferTest, AFolderWithoutTheSiblingProgramOffersTheBrowser) {
    WriteIni(U("Pelmar_V1"), U("Path"), QString(), path("nowhere"));
    KAN_CRD_REST w;
    open(w, U("SI_S05"), {path("nowhere") + U("/に鑑定評価システムがインストールされていません！")});
    MsgBoxResponder answers;
    EXPECT_EQ(browsed.size(), 1);
    EXPECT_EQ(w.Combo1_1->count(), 0);
    // The reading wizard looks for its own program file.
    QFile::remove(path("PV1/RoDezava.exe"));
    w.Pelmar_V1_Path->setText(path("PV1"));
    answers.answer(vbOK, U("に鑑定評価システムがインストールされていません！"));
    w.FolderChanged();
    EXPECT_TRUE(answers.allAnswered());
    // 開始 names the missing folder first.
    w.Pelmar_V1_Path->setText(path("nowhere"));
    answers.answer(vbOK, U("読込元フォルダが存在しません。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(w.currentStep(), 0);
}

TEST_F(CardTransferTest, ReadsSiblingTransactionCardsWithTownPartAndDrawings) {
    const KindCase &t01 = kKinds[0];
    const QString source = path("PV1/CRD/CRD_T01.MDB");
    siblingDb(kT01, source);
    caseHere(t01, {U("A"), 1}, U("旧"));
    // At the sibling: A-1 changed there, C-3 new, with its location.
    const auto located = [](const char *location) {
        return [location](CardBuffer &c) { c.setText(U("ImT_T01_1"), 6, U(location)); };
    };
    caseAt(source, t01, {U("A"), 1}, U("新"), located("芝二丁目3番4"));
    caseAt(source, t01, {U("C"), 3}, U("丙"), located("芝二丁目3番4"));
    // The stored postcode search holds six characters: a longer town part is cut there.
    caseAt(source, t01, {U("D"), 4}, U("丁"), located("東京都港区芝二丁目3番4"));
    writeFile(U("PV1/CRD/C-3_T01位.jpg"), "sibling picture");
    // D-4 names a file outside the sibling's folder: nothing of its drawings is followed.
    writeFile(U("PV1/CRD/D-4_T01位.jpg"), "picture");
    writeFile(U("PV1/outside.jpg"), "outside");
    WithOpenDatabase(path("PV1/CRD/CRD_MAP.MDB"), [](Database &db) {
        db.Execute(U("INSERT INTO 図形１ (事例区分, 管理番号, 管理番号１, 管理番号２, 位置図, 地形図) VALUES "
                     "('取引(宅地・見込地)', 'C', 3, 0, 'C-3_T01位.jpg', ''), "
                     "('取引(宅地・見込地)', 'D', 4, 0, 'D-4_T01位.jpg', '../outside.jpg')"));
    });
    ASSERT_FALSE(QFile::exists(own("SI_MAP.MDB")));

    KAN_CRD_REST w;
    open(w, U(t01.caller));
    w.Option1[2]->click();
    EXPECT_EQ(w.Label1_0->text(), source);
    EXPECT_EQ(w.list().MaxRows(), 3);
    // The suffix column has no caption, and no column letter either.
    EXPECT_EQ(test::DefaultColumnLabels(w.vaSpread1[3]), QStringList());
    EXPECT_EQ(w.list().ColHeaderText(5), QString());
    w.CSCmdBtn1[0]->click();
    overwriteAnswers = {1}; // いいえ for A-1
    MsgBoxResponder answers;
    answers.answer(vbOK, U("終了しました！"));
    answers.answer(vbOK, U("完了しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(cases(own("SI_T01.MDB"), t01), (QStringList{U("A-1:旧"), U("C-3:丙"), U("D-4:丁")}));
    EXPECT_EQ(header(kT01, {U("C"), 3}, U("郵便検索")), U("芝二丁目"));
    EXPECT_EQ(header(kT01, {U("D"), 4}, U("郵便検索")), U("東京都港区芝"));
    EXPECT_EQ(w.CSMeter1->value(), 2);
    const auto drawing = CaseDrawing_Read(path("DATA/0001"), U("取引(宅地・見込地)"), U("C"), 3);
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->location, U("C-3_T01位.jpg"));
    EXPECT_EQ(readFile(U("DATA/0001/C-3_T01位.jpg")), QByteArray("sibling picture"));
    EXPECT_FALSE(CaseDrawing_Read(path("DATA/0001"), U("取引(宅地・見込地)"), U("A"), 1));
    EXPECT_FALSE(CaseDrawing_Read(path("DATA/0001"), U("取引(宅地・見込地)"), U("D"), 4));
    EXPECT_FALSE(QFile::exists(path("DATA/outside.jpg")));
    EXPECT_EQ(answers.calls().front().prompt, U("終了しました！\n\n次の図面ファイルは見つからないか使えない名前のため、"
                                                "読込できませんでした。\nD－4　D-4_T01位.jpg\nD－4　../outside.jpg"));
}

// Indirect-method cards read from the card store: the postcode search taken from the location, the drawing
// database made by the first card written, a kept card keeping its drawing, and a stop answer declined.
TEST_F(CardTransferTest, ReadsIndirectCardsKeepingDeclinedOnesAndTheirDrawings) {
    const KindCase &s02 = kKinds[2];
    const QString source = path("PV1/CRD/CRD_S02.MDB");
    siblingDb(U("間接法"), source);
    const auto located = [](CardBuffer &c) {
        c.setText(U("ImT_S02_1"), 6, U("芝二丁目3番4"));
        c.setText(U("ImT_S02_1"), 28, U("元"));
    };
    for (const auto &[key, marker] : std::vector<std::pair<CaseKey, const char *>>{
             {{U("A"), 1}, "甲"}, {{U("B"), 2}, "乙"}, {{U("C"), 3}, "丙"}, {{U("D"), 4}, "丁"}})
        caseAt(source, s02, key, U(marker), located);
    caseHere(s02, {U("A"), 1}, U("甲旧"));
    caseHere(s02, {U("D"), 4}, U("丁旧"));
    ASSERT_FALSE(QFile::exists(own("SI_MAP.MDB")));

    KAN_CRD_REST w;
    open(w, U(s02.caller));
    w.Option1[2]->click();
    ASSERT_EQ(w.list().MaxRows(), 4);
    // B-2 alone: new, without a drawing row at the sibling.
    w.list().SetText(1, 2, U("1"));
    runToEnd(w);
    EXPECT_TRUE(QFile::exists(own("SI_MAP.MDB")));
    EXPECT_EQ(header(U("間接法"), {U("B"), 2}, U("郵便検索")), U("芝二丁目"));
    EXPECT_EQ(TransferSession(*TransferKindOfCaller(U(s02.caller))).current.kanri1, U("B"));
    EXPECT_EQ(w.ImText2_1->text(), QString());

    // A-1 answered いいえ keeps its card and drawing; B-2 answered 中止, the stop declined: C-3 is still read,
    // D-4 kept without a question, and the stop question comes again after C-3.
    ASSERT_TRUE(CaseDrawing_Write(path("DATA/0001"), {U("収益(間接)"), U("A"), 1, U("here.jpg"), QString()}));
    WithOpenDatabase(path("PV1/CRD/CRD_MAP.MDB"), [](Database &db) {
        db.Execute(U("INSERT INTO 図形１ (事例区分, 管理番号, 管理番号１, 管理番号２, 位置図, 地形図) VALUES "
                     "('収益(間接)', 'A', 1, 0, 'there.jpg', '')"));
    });
    writeFile(U("PV1/CRD/there.jpg"), "sibling");
    w.CSCmdBtn1[0]->click();
    overwriteAnswers = {1, 3};
    questions.clear();
    MsgBoxResponder answers;
    answers.answer(vbNo, U("処理を中止します。よろしいですか？"));
    answers.answer(vbNo, U("処理を中止します。よろしいですか？"));
    answers.answer(vbOK, U("処理を中止しました。"));
    answers.answer(vbOK, U("処理を中止しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(cases(own("SI_S02.MDB"), s02), (QStringList{U("A-1:甲旧"), U("B-2:乙"), U("C-3:丙"), U("D-4:丁旧")}));
    EXPECT_EQ(w.CSMeter1->value(), 1);
    const auto drawing = CaseDrawing_Read(path("DATA/0001"), U("収益(間接)"), U("A"), 1);
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->location, U("here.jpg"));
    EXPECT_FALSE(QFile::exists(own("there.jpg")));
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(w.list().GetText(1, r), U("0")) << r;
}

// A transaction card read from the sibling brings its allocation sheet from the sibling's sheet database
// beside the case database into the work folder's.
TEST_F(CardTransferTest, ReadTransactionCardBringsItsAllocationSheet) {
    const QString source = path("PV1/CRD/CRD_T01.MDB");
    siblingDb(kT01, source);
    caseAt(source, kKinds[0], {U("P"), 7}, U("配"));
    {
        AllocationSheet sheet;
        sheet.SetNum(5, 12340000);
        ASSERT_TRUE(DATA_PUT(sheet, {U("P"), 7}, AllocationDbPathBeside(source)));
    }
    KAN_CRD_REST w;
    open(w, U(kKinds[0].caller));
    w.Option1[2]->click();
    w.CSCmdBtn1[0]->click();
    runToEnd(w);
    AllocationSheet back;
    Data_Get(back, {U("P"), 7}, AllocationDbPath());
    EXPECT_EQ(back.Num(5), 12340000);
}

// A rental card keeps the postcode search it was stored with.
TEST_F(CardTransferTest, ReadRentalCardKeepsItsPostcodeSearch) {
    const KindCase &s05 = kKinds[3];
    const QString source = path("PV1/CRD/CRD_S05.MDB");
    siblingDb(U("賃貸"), source);
    caseAt(source, s05, {U("R"), 1}, U("賃"), [](CardBuffer &c) {
        c.setText(U("ImT_S05_1"), 8, U("芝二丁目3番4"));
        c.setText(U("ImT_S05_1"), 6, U("元"));
    });
    KAN_CRD_REST w;
    open(w, U(s05.caller));
    w.Option1[2]->click();
    w.CSCmdBtn1[0]->click();
    runToEnd(w);
    EXPECT_EQ(header(U("賃貸"), {U("R"), 1}, U("郵便検索")), U("元"));
}

// A direct-method row shows both suffix values of its own key, the second even without the first.
TEST_F(CardTransferTest, DirectMethodRowsShowTheirOwnSuffixes) {
    const QString source = path("PV1/CRD/CRD_S01.MDB");
    siblingDb(U("直接法"), source);
    caseAt(source, kKinds[1], {U("A"), 1}, U("店舗"));
    caseAt(source, kKinds[1], {U("B"), 2}, U("住宅"));
    WithOpenDatabase(source, [](Database &db) {
        db.Execute(U("DELETE FROM 直接法２ WHERE 頁番号 = 1 AND 値番号 IN (4, 5)"));
        db.Execute(U("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('A', 1, 1, 5, 12), "
                     "('B', 2, 1, 4, 3), ('B', 2, 1, 5, 45)"));
    });
    const std::vector<TransferListRow> rows = ReadTransferList(source, *TransferKindOfCaller(U("SI_S01")));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cells.mid(2), (QStringList{QString(), U("12")}));
    EXPECT_EQ(rows[1].cells.mid(2), (QStringList{U("3"), U("45")}));
}

// Every kind goes out to the sibling's card store and comes back as it went.
TEST_F(CardTransferTest, EachKindGoesOutAndComesBack) {
    for (const KindCase &k : kKinds) {
        SCOPED_TRACE(k.caller);
        const TransferKind &t = *TransferKindOfCaller(U(k.caller));
        const QString sibling = path("PV1/CRD/CRD_") + U(t.code) + U(".MDB");
        siblingDb(U(k.kindText), sibling);
        caseStore().giCaseFileFormat = 0;
        caseHere(k, {U("K"), 1}, U("往"));
        {
            KAN_CRD_COPY w;
            open(w, U(k.caller));
            w.Option1[2]->click();
            ASSERT_EQ(w.list().MaxRows(), 1);
            EXPECT_FALSE(w.vaSpread1[size_t(t.grid)]->isHidden());
            w.CSCmdBtn1[0]->click();
            MsgBoxResponder answers;
            answers.answer(vbOK, U("1件データを転送しました。"));
            answers.answer(vbOK, U("完了しました。"));
            w.CmdOK->click();
            EXPECT_TRUE(answers.allAnswered());
            w.close();
        }
        EXPECT_EQ(cases(sibling, k), QStringList{U("K-1:往")});
        // The work folder's case changes; reading it back restores the sibling's.
        caseStore().giCaseFileFormat = 0;
        caseHere(k, {U("K"), 1}, U("復"));
        {
            KAN_CRD_REST w;
            open(w, U(k.caller));
            w.Option1[2]->click();
            w.CSCmdBtn1[0]->click();
            overwriteAnswers = {0};
            MsgBoxResponder answers;
            answers.answer(vbOK, U("終了しました！"));
            answers.answer(vbOK, U("完了しました。"));
            w.CmdOK->click();
            EXPECT_TRUE(answers.allAnswered());
            w.close();
        }
        EXPECT_EQ(cases(OwnCaseDb(t), k), QStringList{U("K-1:往")});
    }
}

TEST_F(CardTransferTest, MissingSourcesAndEmptyLists) {
    // No sibling database for the data set chosen: the kind's message, the list empty but built.
    KAN_CRD_REST w;
    open(w, U("SI_S01"));
    MsgBoxResponder answers;
    answers.answer(vbOK, U("収益事例カード（直接法）の復元するファイルが存在しません！\n参照先を確認してください。"));
    w.Option1[2]->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_TRUE(w.listLoaded());
    answers.answer(vbOK, U("データが選択されていません。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());

    // A sibling database without cases closes the wizard.
    siblingDb(U("直接法"), path("PV1/CRD/CRD_S01.MDB"), false);
    answers.answer(vbOK, U("対象データが存在しません！"));
    w.CSCmdBtn1[2]->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(workFile().gvBatchMode, 0);
}

// The cards open the wizards by name with their own argument (the card, or a mode).
TEST_F(CardTransferTest, CardsOpenTheWizardsByName) {
    RegisterKAN_CRD_COPY();
    RegisterKAN_CRD_REST();
    QDir().mkpath(path("PV1/KOUJI"));
    catalogue(path("PV1/KOUJI/KO_FILE.MDB"), {{3, U("令和"), 5, U("公示")}});
    caseStore().giCaseFileFormat = 1;
    QObject card;
    const std::pair<const char *, QVariantList> openings[] = {
        {"KAN_CRD_COPY", {QVariant::fromValue<QObject *>(&card)}}, {"KAN_CRD_REST", {0}}, {"KAN_CRD_COPY", {1}}};
    for (const auto &[screen, args] : openings) {
        gszCallerName() = U("SI_Z01");
        int shown = 0;
        QString title;
        whenShown<CardTransferWizard>([&](CardTransferWizard *w) {
            ++shown;
            title = w->windowTitle();
            EXPECT_EQ(U(w->kind()->code), U("Z01"));
            EXPECT_EQ(w->Combo1_1->count(), 2);
            EXPECT_EQ(workFile().gvBatchMode, 1);
            w->close();
        });
        EXPECT_TRUE(DispFormByName(U(screen), args)) << screen;
        EXPECT_EQ(shown, 1) << screen;
        EXPECT_TRUE(title.endsWith(U("　 Step 1/3"))) << title.toStdString();
        EXPECT_EQ(workFile().gvBatchMode, 0);
    }
    // A caller of no kind shows nothing and keeps the stored folder.
    gszCallerName() = U("SI_KOUJI");
    EXPECT_TRUE(DispFormByName(U("KAN_CRD_REST"), {0}));
    EXPECT_EQ(ReadIni(U("Pelmar_V1"), U("Path")), path("PV1"));
    EXPECT_EQ(workFile().gvBatchMode, 0);
}

// The sibling's Access files, keyed by file and table.
class FakeAccessFiles : public ForeignMdbReader {
public:
    bool ReadTable(const QString &file, const QString &table, std::vector<QVariantMap> &rows) override {
        const auto it = tables.find(QFileInfo(file).fileName() + u'|' + table);
        if (it == tables.end())
            return false;
        rows = it->second;
        return true;
    }
    std::map<QString, std::vector<QVariantMap>> tables;
};

TEST_F(CardTransferTest, ReadsTheSiblingsAccessFilesWithoutWritingThem) {
    const QByteArray jet = QByteArray(4, '\0') + "Standard Jet DB" + QByteArray(40, '\0');
    for (const char *file : {"PV1/KOUJI/KO_FILE.MDB", "PV1/KOUJI/0005/KO_T01.MDB", "PV1/KOUJI/0005/KO_MAP.MDB"})
        writeFile(U(file), jet);
    writeFile(U("PV1/KOUJI/0005/P.jpg"), "access picture");
    auto fake = std::make_shared<FakeAccessFiles>();
    auto set = [](double no, const char *era, double year, const char *title) {
        return QVariantMap{{U("行番号"), no}, {U("和暦"), U(era)}, {U("年"), year}, {U("タイトル"), U(title)}};
    };
    // Data set 2 has neither title nor year; a year of 0 adds no label.
    fake->tables[U("KO_FILE.MDB|ファイル選択")] = {set(1, "令和", 6, "公示"), set(2, "令和", 0, ""),
                                                   set(5, "令和", 0, "追加")};
    fake->tables[U("KO_T01.MDB|取引宅地１")] = {
        {{U("管理１"), U("P")}, {U("管理２"), 4.0}, {U("事例番号"), U("丙")}, {U("所在地番"), U("芝一丁目1")}},
        {{U("管理１"), QVariant()}, {U("管理２"), 9.0}, {U("事例番号"), U("無")}}};
    fake->tables[U("KO_MAP.MDB|図形１")] = {{{U("事例区分"), U("取引(宅地・見込地)")},
                                             {U("管理番号"), U("P")},
                                             {U("管理番号１"), 4.0},
                                             {U("管理番号２"), 0.0},
                                             {U("位置図"), U("P.jpg")},
                                             {U("地形図"), QString()}}};
    const auto previous = SetForeignMdbReader(fake);

    KAN_CRD_REST w;
    open(w, U("SI_T01_1"), {});
    EXPECT_EQ(entries(w.Combo1_1), (QStringList{U("（ファイルを選択してください）"), U("0001 公示［令和6年］"), U("0005 追加")}));
    w.Combo1_1->setCurrentIndex(2);
    w.Combo1_Click();
    w.CmdNext->click();
    EXPECT_EQ(w.Label1_0->text(), path("PV1/KOUJI/0005/KO_T01.MDB"));
    EXPECT_EQ(listed(w), QStringList{U("P|4|丙||芝一丁目1")});
    w.CSCmdBtn1[0]->click();
    MsgBoxResponder answers;
    answers.answer(vbOK, U("終了しました！"));
    answers.answer(vbOK, U("完了しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(cases(own("SI_T01.MDB"), kKinds[0]), QStringList{U("P-4:丙")});
    const auto drawing = CaseDrawing_Read(path("DATA/0001"), U("取引(宅地・見込地)"), U("P"), 4);
    ASSERT_TRUE(drawing);
    EXPECT_EQ(readFile(U("DATA/0001/P.jpg")), QByteArray("access picture"));
    for (const char *file : {"PV1/KOUJI/KO_FILE.MDB", "PV1/KOUJI/0005/KO_T01.MDB", "PV1/KOUJI/0005/KO_MAP.MDB"})
        EXPECT_EQ(readFile(U(file)), jet) << file;
    SetForeignMdbReader(previous);
}

} // namespace card_transfer_test
} // namespace doza::test

/*
 * Runs the bulk import of a previous edition's folder into the target work folder and checks what
 * arrives there. The folder is first built in this system's own format; turnIntoAccessFiles then
 * copies its rows into a fake reader and overwrites the files with bare Access headers, so both
 * forms offer the same data. Successful runs are compared row by row through targetContents,
 * failed ones byte by byte through targetDigest. A last test checks how a file is recognised as
 * Access by its first bytes.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "appraisal/tables/BulkImport.h"
#include "appraisal/tables/BulkImportFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

using doza::U;

// The previous edition's program folder under <tmp>/<root>: the catalogue DATA/SI_FILE.MDB with work file
// 0003 "旧町", and 0003 holding a table of two use districts and a set of each kind, all named 2027標準.
class PrevEditionImportTest : public test::BulkImportFixture {
protected:
    void TearDown() override {
        // The reader is replaced only by turnIntoAccessFiles; without this check, a test that
        // never called it would install a null m_previous.
        if (m_fake)
            SetForeignMdbReader(m_previous);
        BulkImportFixture::TearDown();
    }

    QString makeOldFolder(const char *root) {
        const QString data = path(QString::fromUtf8(root) + QStringLiteral("/DATA"));
        const QString old = data + QStringLiteral("/0003");
        QDir().mkpath(old);
        makeDatabases(old);
        Database cat;
        CreateDb_SI_FILE(QStringLiteral("si_file"), data + QStringLiteral("/SI_FILE.MDB"), cat);
        cat = Database::OpenDatabase(data + QStringLiteral("/SI_FILE.MDB"));
        // Row number 3 ties this catalogue entry to the folder 0003 and gives the title that
        // runFrom expects in the file list.
        cat.Execute(U("INSERT INTO 主テーブル (行番号, 和暦, 年, タイトル) VALUES (3, '令和', 6, '旧町')"));
        cat.Close();
        // The item goes in as 建ぺい率 and is expected in the target as 建蔽率, so the import has to
        // convert the spelling on the way.
        putTable(old, "普通住宅地区", "2027標準", "建ぺい率", 1, "12");
        putTable(old, "併用住宅地区", "2027標準", "角地", 2);
        // A table with another name, so that the name choices hold more than the one table that
        // gets imported.
        putTable(old, "普通住宅地区", "他の表", "間口", 1);
        for (int kind = 1; kind <= 4; ++kind)
            putSet(old, kind, "普通住宅地区", "2027標準", "建ぺい率");
        return old;
    }

    // Replaces every database of the folder with an Access file whose tables the stand-in reader serves as
    // they stood (names and values, numbers as doubles).
    void turnIntoAccessFiles(const QString &old) {
        // Installed once per test: a second call would otherwise save the fake itself as
        // m_previous, and TearDown would leave it in place.
        if (!m_fake) {
            m_fake = std::make_shared<test::FakeAccess>();
            m_previous = SetForeignMdbReader(m_fake);
        }
        QStringList files{old + QStringLiteral("/../SI_FILE.MDB")};
        for (const char *f : {"SI_HJN.MDB", "SI_YOU_1.MDB", "SI_YOU_2.MDB", "SI_YOU_3.MDB", "SI_YOU_4.MDB"})
            files << old + QStringLiteral("/") + QString::fromUtf8(f);
        for (const QString &file : files) {
            // The key is the file name without its folder, so a later folder's tables replace
            // those of an earlier one. This also restores a table that a previous case has erased.
            const QString name = QFileInfo(file).fileName().toUpper();
            {
                // The inner block closes the recordset and the database before writeAccessHeader
                // truncates the same file.
                Database db = Database::OpenDatabase(file);
                for (const TableDef &def : db.TableDefs()) {
                    std::vector<QVariantMap> rows;
                    Recordset rs = db.OpenRecordset(U("SELECT * FROM ") + def.name, RecordsetType::Snapshot);
                    for (; !rs.IsEOF(); rs.MoveNext()) {
                        QVariantMap row;
                        for (const FieldDef &f : def.fields) {
                            QVariant v = rs.Value(f.name);
                            if (!v.isNull() && f.type != DbType::Text && f.type != DbType::Memo)
                                v = v.toDouble();
                            row.insert(f.name, v);
                        }
                        rows.push_back(row);
                    }
                    // An empty table gets an entry too, so it stays distinct from a table the
                    // reader cannot supply.
                    m_fake->tables[{name, def.name}] = rows;
                }
            }
            writeAccessHeader(file);
        }
    }
    static void writeAccessHeader(const QString &file) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The length is given because the text contains zero bytes: 4 leading bytes, 15 letters
        // and a closing zero make 20. Without it the array would end at the first zero and be
        // empty.
        QByteArray head("\x00\x01\x00\x00Standard Jet DB\x00", 20);
        head.append(QByteArray(2048 - head.size(), '\0'));
        f.write(head);
    }

    // Option 8 on the folder's work file 0003 and the table 2027標準, all kinds ticked.
    BulkImport::RunEnd runFrom(const char *root, QStringList *choices = nullptr) {
        BulkImport b;
        b.Open(-1);
        b.vovovPath = path(QString::fromUtf8(root));
        EXPECT_TRUE(b.OptionOffered(kBulkPrevEdition));
        b.ChooseOption(kBulkPrevEdition);
        EXPECT_EQ(b.files.size(), 2u);
        // ASSERT can't be used in a function that returns a value, so this leaves by hand before
        // files[1] is touched.
        if (b.files.size() != 2u)
            return BulkImport::RunEnd::Abandoned;
        EXPECT_TRUE(b.files[1].text.startsWith(U("0003 旧町［令和"))) << b.files[1].text.toStdString();
        b.ChooseFile(1);
        for (bool &k : b.kinds)
            k = true;
        // Read after the file and the kinds are chosen and before the name is set, as a user would
        // see the list.
        if (choices)
            *choices = b.TableNameChoices();
        b.tableName = U("2027標準");
        // An empty text means the page has no complaint; the four pages are checked in order
        // before the run starts.
        for (int page = 0; page < 4; ++page)
            EXPECT_EQ(b.CheckPage(page), QString()) << page;
        return b.RunImport();
    }

    // Everything the target folder's five databases hold.
    QStringList targetContents() const {
        QStringList out;
        // The queries sort by column position, so two runs can be compared as plain lists whatever
        // order the rows were inserted in.
        const char *queries[][2] = {
            {"SI_HJN.MDB", "SELECT 用途区域, 比準表名, 条件, 項目名, 用途区域番号 FROM 主テーブル ORDER BY 1, 4"},
            {"SI_HJN.MDB", "SELECT 用途区域, 項目名, 行番号, 行タイトル FROM 見出しテーブル ORDER BY 1, 2, 3"},
            {"SI_HJN.MDB", "SELECT 用途区域, 項目名, 行番号, 列番号, 格差率 FROM 格差テーブル ORDER BY 1, 2, 3, 4"},
            {"SI_YOU_1.MDB", "SELECT * FROM サブテーブル1 ORDER BY 1, 2, 3"},
            {"SI_YOU_2.MDB", "SELECT * FROM サブテーブル1 ORDER BY 1, 2, 3"},
            {"SI_YOU_3.MDB", "SELECT * FROM サブテーブル1 ORDER BY 1, 2, 3"},
            {"SI_YOU_4.MDB", "SELECT * FROM サブテーブル1 ORDER BY 1, 2, 3"},
            {"SI_YOU_4.MDB", "SELECT 用途区域, 書式名, 用途区域番号 FROM 主テーブル ORDER BY 1, 2"},
        };
        for (const auto &q : queries)
            for (const QString &r : rows(work() + QStringLiteral("/") + U(q[0]), q[1]))
                out << U(q[0]) + QStringLiteral(": ") + r;
        return out;
    }
    // Hashes the raw bytes of the five files in a fixed order, so a write that leaves the rows
    // looking the same would still show.
    QByteArray targetDigest() const {
        QCryptographicHash h(QCryptographicHash::Sha256);
        for (const char *f : {"SI_HJN.MDB", "SI_YOU_1.MDB", "SI_YOU_2.MDB", "SI_YOU_3.MDB", "SI_YOU_4.MDB"}) {
            QFile file(work() + QStringLiteral("/") + U(f));
            file.open(QIODevice::ReadOnly);
            h.addData(file.readAll());
        }
        return h.result();
    }
    void emptyTarget() {
        for (const char *f : {"SI_HJN.MDB", "SI_YOU_1.MDB", "SI_YOU_2.MDB", "SI_YOU_3.MDB", "SI_YOU_4.MDB"})
            QFile::remove(work() + QStringLiteral("/") + U(f));
        makeDatabases(work());
    }

    std::shared_ptr<test::FakeAccess> m_fake;
    std::shared_ptr<ForeignMdbReader> m_previous;
};

// A folder of Access files brings the same rows as the same folder in this system's format: catalogue,
// table-name choices, tables with their headings and cells, and the sets of every kind; the Access files
// are only read.
TEST_F(PrevEditionImportTest, AccessFilesImportLikeOwnFiles) {
    makeOldFolder("Own");
    QStringList ownChoices;
    ASSERT_EQ(runFrom("Own", &ownChoices), BulkImport::RunEnd::Completed);
    const QStringList own = targetContents();
    // These three checks keep the later comparison from passing on two empty imports.
    ASSERT_TRUE(own.contains(U("SI_HJN.MDB: 普通住宅地区|2027標準|街路条件|建蔽率|1")));
    ASSERT_TRUE(own.filter(U("SI_YOU_4.MDB: 普通住宅地区|2027標準|1|")).size() == 1);
    ASSERT_FALSE(own.filter(U("|12")).isEmpty());

    // Without fresh databases, the rows of the first run would still be there and could pass for
    // imported ones.
    emptyTarget();
    const QString old = makeOldFolder("Jet");
    turnIntoAccessFiles(old);
    QFile hjn(old + QStringLiteral("/SI_HJN.MDB"));
    ASSERT_TRUE(hjn.open(QIODevice::ReadOnly));
    // Taken after the conversion, so the comparison at the end shows that the import left the
    // source file's bytes unchanged.
    const QByteArray jetBytes = hjn.readAll();
    hjn.close();

    MsgBoxResponder boxes;
    QStringList jetChoices;
    ASSERT_EQ(runFrom("Jet", &jetChoices), BulkImport::RunEnd::Completed);
    EXPECT_TRUE(boxes.allAnswered());
    // No answers were scripted, so an import that raised a box would be caught here.
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(jetChoices, ownChoices);
    EXPECT_EQ(targetContents(), own);
    ASSERT_TRUE(hjn.open(QIODevice::ReadOnly));
    EXPECT_EQ(hjn.readAll(), jetBytes);
    EXPECT_FALSE(QFileInfo::exists(old + QStringLiteral("/QvSystem.ini")));
}

// A source database that cannot be read (an Access header the reader refuses, or a file that is no database
// at all) stops the run through the retry box before anything reaches the target.
TEST_F(PrevEditionImportTest, UnreadableSourceStopsBeforeTheTarget) {
    struct Case {
        const char *what;
        bool accessHeader;
        const char *file;
    } cases[] = {{"refused Access file", true, "SI_HJN.MDB"},
                 {"refused Access file of a set", true, "SI_YOU_3.MDB"},
                 {"no database", false, "SI_YOU_2.MDB"}};
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A separate folder per case, Bad1 to Bad3, so that the file damaged in one case doesn't
        // carry over to the next.
        const QByteArray root = QByteArray("Bad") + QByteArray::number(++n);
        const QString old = makeOldFolder(root.constData());
        turnIntoAccessFiles(old);
        const QString bad = old + QStringLiteral("/") + U(c.file);
        if (c.accessHeader) {
            // The header is there, the rest is not readable.
            m_fake->tables.erase({U(c.file), U("主テーブル")});
        } else {
            QFile f(bad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(4096, 'x'));
        }
        emptyTarget();
        // Taken after the target is rebuilt, as rebuilding may itself change the bytes.
        const QByteArray before = targetDigest();
        MsgBoxResponder boxes;
        // The answers are used in order: Cancel at the retry box, then OK on the notice that the
        // run was stopped.
        boxes.answer(vbCancel, U("継続しますか？"));
        boxes.answer(vbOK, U(" 処理は中断しました。"));
        EXPECT_EQ(runFrom(root.constData()), BulkImport::RunEnd::Abandoned);
        EXPECT_TRUE(boxes.allAnswered());
        ASSERT_FALSE(boxes.calls().empty());
        EXPECT_EQ(boxes.calls().front().title, U("読込エラー"));
        // In the cases where a set file is bad, this also shows that the comparison tables were
        // not written before the failure was found.
        EXPECT_EQ(targetDigest(), before);
    }
}

// The engine signature sits at bytes 4 to 18; anything else, a short file included, is not an Access file.
TEST(AccessFileHeader, RecognisesJetAndAceOnly) {
    QTemporaryDir dir;
    const struct {
        QByteArray head;
        // The third head stops one letter short of the signature, at 4 + 14 = 18 bytes, and the
        // fourth has the right text at byte 0 instead of byte 4.
        bool access;
    } cases[] = {{QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20), true},
                 {QByteArray("\x00\x01\x00\x00Standard ACE DB\x00", 20), true},
                 {QByteArray("\x00\x01\x00\x00Standard Jet D", 18), false},
                 {QByteArray("Standard Jet DB\x00\x00\x00\x00\x00", 20), false},
                 {QByteArray("SQLite format 3\x00xxxx", 20), false}};
    int n = 0;
    for (const auto &c : cases) {
        const QString file = dir.filePath(QString::number(++n));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.head);
        // Closing flushes the bytes to disk; until then IsAccessFile could see an empty file.
        f.close();
        EXPECT_EQ(IsAccessFile(file), c.access) << n;
    }
    EXPECT_FALSE(IsAccessFile(dir.filePath(QStringLiteral("missing"))));
}

} // namespace
} // namespace doza

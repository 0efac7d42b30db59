/*
 * Checks how GenkyoDB_Create makes the drawing database: the tables, fields, defaults, keys and
 * version row it writes, and what it does when the file exists or can't be made. The tests call it
 * on a path in the test folder, then open the result themselves and read it back. Replacing a file
 * moves the old one to the desktop trash, so the fixture points the environment at a trash of its
 * own. Refusals by the engine are brought about through the open gate, which is process-wide and
 * has to be put back.
 */
#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "common/Version.h"
#include "exchange/DrawingRecords.h"
#include "maps/DrawingDb.h"
#include "platform/db/DbOpenGate.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class DrawingDbTest : public test::TestEnv {
protected:
    QString dbPath() const { return path(U("0001/GenkyoMap.mdb")); }
    // The replaced file goes to a desktop trash inside the test's folder.
    void SetUp() override {
        TestEnv::SetUp();
        // The folder has to exist beforehand, since creating the database does not make it, as the
        // test with the missing folder shows.
        QDir().mkpath(path(U("0001")));
        m_oldHome = qgetenv("HOME");
        m_oldData = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", path(U("home")).toLocal8Bit());
        // On a freedesktop system the trash lies under XDG_DATA_HOME, so files trashed during a
        // test land in home/data/Trash/files, where trashed() looks. Both variables were saved
        // above for TearDown.
        qputenv("XDG_DATA_HOME", path(U("home/data")).toLocal8Bit());
        QDir().mkpath(path(U("home/data")));
    }
    void TearDown() override {
        qputenv("HOME", m_oldHome);
        // qgetenv gives an empty array for a variable that is not set, so an empty saved value is
        // restored by removing the variable.
        if (m_oldData.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_oldData);
        TestEnv::TearDown();
    }
    QStringList trashed() const { return QDir(path(U("home/data/Trash/files"))).entryList(QDir::Files); }
    QByteArray m_oldHome, m_oldData;
    // Opens and closes its own connection on each call, so the file is not held open when a test
    // goes on to replace it. The table name is joined to the SQL text as it stands and must be a
    // plain name.
    long rows(const QString &table) {
        Database db = Database::OpenDatabase(dbPath());
        Recordset rs = db.OpenRecordset(U("SELECT COUNT(*) FROM ") + table, RecordsetType::Snapshot);
        const long n = rs.Value(0).toInt();
        db.Close();
        return n;
    }
};

TEST_F(DrawingDbTest, NewDatabaseHasBothTablesAndTheVersionRow) {
    ASSERT_TRUE(GenkyoDB_Create(dbPath()));
    Database db = Database::OpenDatabase(dbPath());
    EXPECT_EQ(db.Locale(), DbLocale::English);
    const std::vector<TableDef> tables = db.TableDefs();
    // The size is asserted first because the lines below index both tables.
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].name, U("T_HYOTAKU"));
    EXPECT_EQ(tables[1].name, U("T_VER"));

    // One expected field; size is compared for text fields only, so the 0 on the others is just a
    // filler.
    struct Field {
        const char *name;
        DbType type;
        int size;
    };
    const std::vector<Field> hyotaku{
        {"F_SIKUNO", DbType::Double, 0},     {"F_SIKU", DbType::Text, 255},       {"F_NUMBER1", DbType::Text, 40},
        {"F_NUMBER2", DbType::Long, 0},      {"F_NUMBER3", DbType::Long, 0},      {"F_YOTO", DbType::Text, 255},
        {"F_TISEKI", DbType::Double, 0},     {"F_SYOZAI", DbType::Text, 255},     {"F_JUKYO", DbType::Text, 255},
        {"F_NAME", DbType::Text, 255},       {"F_PIC_PATH01", DbType::Text, 255}, {"F_PIC_PATH02", DbType::Text, 255},
        {"F_PIC_PATH03", DbType::Text, 255}, {"F_PIC_PATH04", DbType::Text, 255}, {"F_SCALE", DbType::Long, 0},
        {"F_JYUPAGE", DbType::Long, 0}};
    const std::vector<Field> ver{{"F_CODE", DbType::Long, 0},
                                 {"F_MAJOR", DbType::Long, 0},
                                 {"F_MINOR", DbType::Long, 0},
                                 {"F_REVISION", DbType::Long, 0},
                                 {"F_APPNAME", DbType::Text, 40}};
    // Compares by position, so the field order counts as well as the names. The assert on the size
    // keeps the loop within both lists, and on failure it leaves only this lambda.
    auto check = [](const TableDef &t, const std::vector<Field> &fields) {
        ASSERT_EQ(t.fields.size(), fields.size());
        for (size_t i = 0; i < fields.size(); ++i) {
            const FieldDef &f = t.fields[i];
            SCOPED_TRACE(fields[i].name);
            EXPECT_EQ(f.name, U(fields[i].name));
            EXPECT_EQ(f.type, fields[i].type);
            if (f.type == DbType::Text) {
                EXPECT_EQ(f.size, fields[i].size);
                EXPECT_TRUE(f.allowZeroLength);
                EXPECT_TRUE(f.defaultValue.isNull());
            } else {
                EXPECT_EQ(f.defaultValue.toDouble(), 0.0);
                // A null default would also read as 0.0, so this line is what proves that a zero
                // was really set.
                EXPECT_FALSE(f.defaultValue.isNull());
            }
        }
    };
    check(tables[0], hyotaku);
    check(tables[1], ver);
    const IndexDef *pk = tables[0].index(U("PrimaryKey"));
    ASSERT_NE(pk, nullptr);
    EXPECT_TRUE(pk->primary);
    // List equality also fixes the order of the key's fields.
    EXPECT_EQ(pk->fields,
              (QStringList{U("F_SIKUNO"), U("F_SIKU"), U("F_NUMBER1"), U("F_NUMBER2"), U("F_NUMBER3")}));
    pk = tables[1].index(U("PrimaryKey"));
    ASSERT_NE(pk, nullptr);
    EXPECT_TRUE(pk->primary);
    EXPECT_EQ(pk->fields, QStringList{U("F_CODE")});

    Recordset rs = db.OpenRecordset(U("SELECT * FROM T_VER"), RecordsetType::Snapshot);
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Value(U("F_CODE")).toInt(), 1);
    EXPECT_EQ(rs.Value(U("F_MAJOR")).toInt(), ProgramVersion().major);
    EXPECT_EQ(rs.Value(U("F_MINOR")).toInt(), ProgramVersion().minor);
    EXPECT_EQ(rs.Value(U("F_REVISION")).toInt(), ProgramVersion().revision);
    // The name stored is that of the running program, here the test binary, without its last
    // suffix.
    EXPECT_EQ(rs.Value(U("F_APPNAME")).toString(),
              QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    // One step past the first row must reach the end, so the table holds exactly one row.
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    db.Close();
}

TEST_F(DrawingDbTest, ExistingFileIsReplacedOnlyOnYes) {
    ASSERT_TRUE(GenkyoDB_Create(dbPath()));
    {
        Database db = Database::OpenDatabase(dbPath());
        // The extra row marks the old file: two rows mean it was kept, one row means a new file
        // took its place.
        db.Execute(U("INSERT INTO T_VER (F_CODE) VALUES (2)"));
        db.Close();
    }
    const QString question =
        U("『") + dbPath() + U("』\r\nには同名のﾌｧｲﾙが存在します。上書きしますか？\r\n（概況図に関するﾃﾞｰﾀです。）");
    {
        MsgBoxResponder answers;
        answers.answer(vbNo);
        // No is not a failure: the call returns true and leaves the existing database as it was.
        EXPECT_TRUE(GenkyoDB_Create(dbPath()));
        ASSERT_EQ(answers.calls().size(), 1u);
        EXPECT_EQ(answers.calls()[0].prompt, question);
        // The second button, No, is the default, so pressing Enter keeps the file.
        EXPECT_EQ(answers.calls()[0].buttons, vbYesNo | vbQuestion | vbDefaultButton2);
    }
    EXPECT_EQ(rows(U("T_VER")), 2);
    EXPECT_TRUE(trashed().isEmpty());
    {
        MsgBoxResponder answers;
        answers.answer(vbYes, U("上書きしますか"));
        EXPECT_TRUE(GenkyoDB_Create(dbPath()));
        EXPECT_TRUE(answers.allAnswered());
    }
    EXPECT_EQ(rows(U("T_VER")), 1);
    // The old file is not destroyed but lies in the trash under its own name.
    EXPECT_EQ(trashed(), QStringList{U("GenkyoMap.mdb")});
}

TEST_F(DrawingDbTest, FileThatCannotBeMadeIsReported) {
    MsgBoxResponder answers;
    answers.answer(vbOK, U("ファイル名が不正です。"));
    EXPECT_FALSE(GenkyoDB_Create(path(U("missing/GenkyoMap.mdb"))));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_FALSE(QFileInfo::exists(path(U("missing/GenkyoMap.mdb"))));
}

// The engine's refusals when the file is made, each with its own message, no file and no tables left.
TEST_F(DrawingDbTest, EachCreationFailureHasItsMessage) {
    // Static, so that the gate's lambda can read it without a capture. The gate looks at it when
    // it is called, so the loop can change the number after the gate is set.
    static long refusal = 0;
    // Six numbers have a fixed message, some sharing one: 3015 and 3026 both report a full disk.
    // 3043 gets the general text, which carries the number and the engine's description.
    const struct {
        long number;
        QString message;
        int buttons;
    } cases[] = {
        {3015, U("ディスクの容量が不足しています。"), vbOKOnly},
        {3026, U("ディスクの容量が不足しています。"), vbOKOnly},
        {3044, U("ファイル名が不正です。"), vbOKOnly},
        {3244, U("ファイル名が不正です。"), vbOKOnly},
        {3051, U("指定した場所は書き込みが行えない場所です。\r\n指定し直してください。"), vbExclamation},
        {3204, U("指定ファイルは既に存在します。"), vbOKOnly},
        {3043, U("ﾃﾞｰﾀﾍﾞｰｽの作成に失敗しました。原因は以下の通りです。\r\nｴﾗｰ番号：3043\r\nｴﾗｰ原因：") +
                   DbError::make(3043).description + U("\r\n"),
         vbCritical},
    };
    // Each database open now throws the current number. The earlier gate is kept, to be set again
    // after the loop.
    const DbOpenGate previous = SetDbOpenGate([](const QString &) { throw DbError::make(refusal); });
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        refusal = c.number;
        MsgBoxResponder answers;
        answers.answer(vbOK);
        EXPECT_FALSE(GenkyoDB_Create(dbPath()));
        ASSERT_EQ(answers.calls().size(), 1u);
        EXPECT_EQ(answers.calls()[0].prompt, c.message);
        EXPECT_EQ(answers.calls()[0].buttons, c.buttons);
        // A file left here would also spoil the next case, which would meet the overwrite question
        // instead of the refusal.
        EXPECT_FALSE(QFileInfo::exists(dbPath()));
    }
    SetDbOpenGate(previous);
}

} // namespace

/*
 * Creates transaction case databases through Create_TorihikiDB and checks what lands on disk: the
 * password, the version entry in the folder's ini file, the tables with their fields and keys, and
 * how rows and limits behave. Creation hands its Database argument back closed, so a test that
 * wants data reopens the file with the open helper first. The last test covers refused calls,
 * which must leave an existing file's bytes alone and must not leave a new file behind for an
 * unknown kind.
 */
#include "storage/TransactionCaseDb.h"

#include "CaseDbTestSupport.h"

using namespace doza;

namespace {

class TransactionCaseDbTest : public test::CaseDbTest {};

// Each row creates one file and checks it on disk; afterwards the two files of the first folder
// are opened side by side to compare their layouts.
TEST_F(TransactionCaseDbTest, KindsGiveOneLayoutAndTheFileNameDecidesThePassword) {
    struct Case {
        const char *kind;
        const char *folder;
        const char *name;
        int password;
    };
    const Case cases[] = {
        {"SI_T01", "DATA/0001", "SI_T01.MDB", dbPassword1},
        {"CRD_T01", "DATA/0001", "CRD_T01.MDB", dbNoPassword},
        {"SI_T01", "DATA/0002", "si_t01.mdb", dbPassword1},  // any letter case
        {"CRD_T01", "DATA/0003", "SI_T01.MDB", dbPassword1}, // the kind does not decide it
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.folder + "/" + c.name);
        // The folder has to exist before creation, because a missing one is refused with BadPath
        // rather than made.
        QDir().mkpath(path(c.folder));
        const QString p = path(c.folder) + "/" + c.name;
        Database db;
        Create_TorihikiDB(QString::fromUtf8(c.kind), p, db);
        EXPECT_FALSE(db.IsOpen());
        EXPECT_EQ(DB_CheckPassword(p), c.password);
        // The version entry sits in an ini file beside the database, under the file's own name.
        // The first two rows share DATA/0001, so that one ini file must hold an entry for each of
        // them.
        EXPECT_EQ(ReadIni(c.name, "Ver", path(c.folder) + "/VovovLock.Ini"), "20260331");
        // Creation alone writes no schema stamp. The stamp reads back empty, so the ini version
        // above must not be taken for it.
        EXPECT_TRUE(ReadSchemaStamp(path(c.folder), c.name).isEmpty());
    }

    // CRD_T01.MDB exists only because the second row of the loop created it, so this part cannot
    // run without the loop.
    Database si = open(file("SI_T01.MDB"));
    Database crd = open(file("CRD_T01.MDB"));
    test::expectSameLayout(si, crd);
    EXPECT_FALSE(si.HasProperty(kFileTypeProperty));
    EXPECT_EQ(test::tableNames(si), (std::vector<QString>{"取引宅地１", "取引宅地補正", "取引宅地２", "取引宅地３"}));
    const std::pair<const char *, size_t> counts[] = {
        {"取引宅地１", 183}, {"取引宅地補正", 75}, {"取引宅地２", 5}, {"取引宅地３", 5}};
    // The exact field count catches an added or dropped field that the spot checks below would
    // miss.
    for (const auto &[table, n] : counts) {
        const TableDef t = si.GetTableDef(table);
        EXPECT_EQ(t.fields.size(), n) << table;
        Recordset rs = si.OpenRecordset(table);
        EXPECT_EQ(rs.RecordCount(), 0) << table;
    }
    test::expectPrimaryKey(si.GetTableDef("取引宅地１"), {"管理１", "管理２"});
    test::expectPrimaryKey(si.GetTableDef("取引宅地補正"), {"管理１", "管理２"});
    // The value tables add page and value number to the key, so one case can own many value rows.
    test::expectPrimaryKey(si.GetTableDef("取引宅地２"), {"管理１", "管理２", "頁番号", "値番号"});
    test::expectPrimaryKey(si.GetTableDef("取引宅地３"), {"管理１", "管理２", "頁番号", "値番号"});

    // Each spot gives table, field, type, size and default. Size is 0 for the types other than
    // Text, and {} means that no default is expected. Several names use half-width digits, as 管理1,
    // while the layout holds 管理１, so the lookup has to match both widths.
    const test::CaseFieldSpot spots[] = {
        {"取引宅地１", "管理1", DbType::Text, 40, {}},
        {"取引宅地１", "管理2", DbType::Double, 0, {}},
        {"取引宅地１", "key和暦", DbType::Text, 4, {}},
        {"取引宅地１", "規模区分", DbType::Integer, 0, {}},
        {"取引宅地１", "その他特記事項", DbType::Memo, 0, {}},
        {"取引宅地１", "特記事項", DbType::Memo, 0, {}},
        {"取引宅地１", "rivuvi特例容積率", DbType::Double, 0, 0.0},
        {"取引宅地１", "標準的画地街路幅員", DbType::Double, 0, 0.0},
        {"取引宅地１", "緯度", DbType::Double, 0, {}},
        {"取引宅地１", "郵便検索", DbType::Text, 6, {}},
        {"取引宅地１", "郵便番号", DbType::Text, 7, {}},
        {"取引宅地１", "路線価和暦1", DbType::Text, 4, {}},
        {"取引宅地１", "路線価和暦３", DbType::Text, 4, {}},
        {"取引宅地１", "地域地区高度2", DbType::Text, 4, {}},
        {"取引宅地１", "その他特記事項2項目3", DbType::Text, 72, {}},
        {"取引宅地１", "特記事項l", DbType::Text, 200, {}},
        {"取引宅地１", "文字予備10", DbType::Text, 200, {}},
        {"取引宅地１", "識別コード", DbType::Text, 24, {}},
        {"取引宅地補正", "建付スラッシュ", DbType::Integer, 0, {}},
        {"取引宅地補正", "標準その他内容12", DbType::Text, 30, {}},
        {"取引宅地補正", "見込地標準条件１", DbType::Text, 8, {}},
        {"取引宅地３", "値", DbType::Double, 0, {}},
    };
    for (const auto &s : spots)
        test::expectField(si, s);

    // Field order: numbered groups are laid out number by number.
    const TableDef head = si.GetTableDef("取引宅地１");
    // Indexes count from 0, and these comparisons are exact, so they also pin the full-width
    // spelling of the stored names. In the correction table, index 5 still belongs to number 1 and
    // index 6 starts number 2; index 74 is the last of its 75 fields.
    EXPECT_EQ(head.fields[67].name, "接面方位１");
    EXPECT_EQ(head.fields[68].name, "接面舗装１");
    EXPECT_EQ(head.fields[92].name, "rivuvi特例容積率");
    EXPECT_EQ(head.fields[156].name, "特記事項ａ");
    EXPECT_EQ(head.fields[177].name, "文字予備１０");
    const TableDef corr = si.GetTableDef("取引宅地補正");
    EXPECT_EQ(corr.fields[5].name, "標準その他内容１");
    EXPECT_EQ(corr.fields[6].name, "標準条件２");
    EXPECT_EQ(corr.fields[39].name, "見込地標準条件１");
    EXPECT_EQ(corr.fields[74].name, "見込地標準その他内容１２");
    DB_Close(si);
    DB_Close(crd);
}

TEST_F(TransactionCaseDbTest, RowsKeysAndTextLimits) {
    Database db;
    Create_TorihikiDB("SI_T01", file("SI_T01.MDB"), db);
    db = open(file("SI_T01.MDB"));

    // A header stored through the half-width names keeps its key in the full-width fields; every other
    // field is null but the two with a default.
    test::addKeyOnlyRow(db, "取引宅地１", "K1", 1);
    Recordset rs = db.OpenRecordset("取引宅地１");
    rs.MoveFirst();
    EXPECT_EQ(rs.Value("管理１").toString(), "K1");
    EXPECT_EQ(rs.Value("管理２").toDouble(), 1.0);
    const TableDef head = db.GetTableDef("取引宅地１");
    // Fields 0 and 1 are the two key fields checked above, so the scan for nulls starts at 2.
    for (size_t i = 2; i < head.fields.size(); ++i) {
        const QString &name = head.fields[i].name;
        const QVariant v = rs.Value(name);
        if (name == "rivuvi特例容積率" || name == "標準的画地街路幅員")
            EXPECT_EQ(v.toDouble(), 0.0) << name.toStdString();
        else
            EXPECT_TRUE(v.isNull()) << name.toStdString();
    }
    rs.Close();
    EXPECT_EQ(test::errorOf([&] { test::addKeyOnlyRow(db, "取引宅地１", "K1", 1); }), dberr::DuplicateKey);
    // 41 characters go into a key field of 40. The second key value is 2, so the refusal cannot
    // come from the duplicate check.
    EXPECT_EQ(test::errorOf([&] { test::addKeyOnlyRow(db, "取引宅地１", QString(41, 'x'), 2); }), dberr::FieldTooSmall);
    // 40 full-width characters fit, which shows that the limit counts characters and not bytes.
    test::addKeyOnlyRow(db, "取引宅地１", QString(40, u'字'), 2);

    // Value rows differing only in the page are separate rows.
    const char *insert = "INSERT INTO 取引宅地２ (管理1, 管理2, 頁番号, 値番号, 値) VALUES ('K1', 1, ?, 1, 5)";
    db.Execute(insert, {1});
    db.Execute(insert, {2});
    EXPECT_EQ(test::errorOf([&] { db.Execute(insert, {2}); }), dberr::DuplicateKey);

    // The empty text fits every text and memo field; a memo takes more than its creation size.
    for (const char *table : {"取引宅地１", "取引宅地補正"}) {
        const TableDef t = db.GetTableDef(table);
        Recordset r = db.OpenRecordset(table);
        r.AddNew();
        r.SetValue("管理1", "E");
        r.SetValue("管理2", 9);
        // 管理１ is left out because it already holds "E" as part of the key, and the empty text
        // would overwrite it.
        for (const FieldDef &f : t.fields)
            if ((f.type == DbType::Text || f.type == DbType::Memo) && f.name != "管理１")
                r.SetValue(f.name, QString(""));
        r.Update();
        r.Close();
    }
    Recordset memo = db.OpenRecordset("取引宅地１");
    memo.AddNew();
    memo.SetValue("管理1", "M");
    memo.SetValue("管理2", 1);
    memo.SetValue("その他特記事項", QString(1000, u'文'));
    memo.Update();
    memo.Close();
    DB_Close(db);
}

TEST_F(TransactionCaseDbTest, ExistingFileAndUnknownKindAreRefused) {
    const QString p = file("SI_T01.MDB");
    Database db;
    Create_TorihikiDB("SI_T01", p, db);
    // The bytes are read and the file closed again before the second creation, so the test itself
    // holds no handle on it.
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    EXPECT_EQ(test::errorOf([&] { Create_TorihikiDB("SI_T01", p, db); }), dberr::DatabaseExists);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    f.close();
    // A refused call leaves the caller's Database closed too.
    EXPECT_FALSE(db.IsOpen());

    EXPECT_EQ(test::errorOf([&] { Create_TorihikiDB("SI_T03", file("SI_T03.MDB"), db); }), dberr::ItemNotFound);
    // The kind is compared with its exact letter case, unlike the file name, which gets its
    // password in any case.
    EXPECT_EQ(test::errorOf([&] { Create_TorihikiDB("si_t01", file("X.MDB"), db); }), dberr::ItemNotFound);
    EXPECT_FALSE(QFileInfo::exists(file("SI_T03.MDB")));
    EXPECT_FALSE(QFileInfo::exists(file("X.MDB")));
    EXPECT_EQ(test::errorOf([&] { Create_TorihikiDB("SI_T01", path("NOFOLDER/SI_T01.MDB"), db); }), dberr::BadPath);
}

} // namespace

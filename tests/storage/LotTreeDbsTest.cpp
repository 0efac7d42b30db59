#include <QDir>
#include <functional>

#include "storage/CreatedLayoutCheck.h"
#include "storage/LotTreeDbs.h"
#include "storage/SchemaVersion.h"
#include "support/TestEnv.h"

using namespace doza;
using namespace doza::test;

namespace lot_tree_dbs_test {

const char *const kTreeLotKey = "市区町村№,市区町村,標準宅地番号,標準宅地番号１,標準宅地番号２";

class LotTreeDbs : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        QDir().mkpath(work());
    }
    QString work() const { return folders().gszDataPath + QStringLiteral("/0005"); }
    QString at(const char *name) const { return work() + u'/' + QString::fromUtf8(name); }

    // Adds a row through the writers' half-width spellings; returns the engine error number or 0.
    static long addRow(Database &db, const QStringList &fields, const QVariantList &values) {
        QStringList marks;
        for (qsizetype i = 0; i < fields.size(); ++i)
            marks << QStringLiteral("?");
        try {
            db.Execute(QStringLiteral("INSERT INTO 主テーブル (%1) VALUES (%2)")
                           .arg(fields.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                       values);
            return 0;
        } catch (const DbError &e) {
            return e.number;
        }
    }
};

struct TreeCase {
    const char *file;
    std::function<void(long, const QString &, Database &)> create;
    Layout layout;
};

TEST_F(LotTreeDbs, EachFileHasItsLayoutAndItsStamp) {
    const QString t = QStringLiteral("主テーブル");
    const SpellingSpot keyPart4{t, QStringLiteral("標準宅地番号1"), QStringLiteral("標準宅地番号１"), QVariant(7.0)};
    const TreeCase cases[] = {
        {"SI_04.MDB",
         CreateDb_SI_04,
         {{t},
          {12},
          {{t, QStringLiteral("親"), DbType::Double, 0, kZeroDefault, false},
           {t, QStringLiteral("市区町村"), DbType::Text, 255, kNoDefault, true},
           {t, QStringLiteral("親標準宅地番号"), DbType::Text, 255, kNoDefault, true},
           {t, QStringLiteral("親標準宅地番号２"), DbType::Double, 0, kZeroDefault, false}},
          {{t, QStringLiteral("IDX1"), Split(kTreeLotKey), true, true},
           {t, QStringLiteral("IDX2"), Split("親,位置"), false, false},
           {t, QStringLiteral("IDX3"),
            Split("親市区町村№,親市区町村,親標準宅地番号,親標準宅地番号１,親標準宅地番号２,位置"), false, false}},
          {keyPart4, {t, QStringLiteral("親標準宅地番号2"), QStringLiteral("親標準宅地番号２"), QVariant(2.0)}}}},
        {"SI_PAGE.MDB",
         CreateDb_SI_PAGE,
         {{t},
          {8},
          {{t, QStringLiteral("様式名"), DbType::Text, 255, kNoDefault, true},
           {t, QStringLiteral("頁番号"), DbType::Double, 0, kZeroDefault, false},
           {t, QStringLiteral("頁番号文字"), DbType::Text, 255, kNoDefault, true}},
          {{t, QStringLiteral("IDX1"), Split(kTreeLotKey) << QStringLiteral("様式名"), true, true}},
          {keyPart4}}},
        {"SI_OPT_005.MDB",
         CreateDb_SI_OPT_005,
         {{t},
          {7},
          {{t, QStringLiteral("標準宅地番号２"), DbType::Double, 0, kZeroDefault, false},
           {t, QStringLiteral("略称"), DbType::Text, 255, kNoDefault, true},
           {t, QStringLiteral("頁番号"), DbType::Double, 0, kZeroDefault, false}},
          {{t, QStringLiteral("IDX1"), Split(kTreeLotKey), false, false}},
          {keyPart4}}},
    };
    for (const TreeCase &c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = QString::fromUtf8(c.file);
        Database db;
        c.create(5, at(c.file), db);
        EXPECT_FALSE(db.IsOpen());
        ExpectLayout(at(c.file), c.layout);
        EXPECT_EQ(ReadSchemaStamp(work(), file), ProgramVersionStamp());
    }
}

TEST_F(LotTreeDbs, TheTreeStampsTheSavedCopyOnlyWhenThePathEndsInItsName) {
    const struct {
        const char *folder;
        const char *file;
        const char *section;
    } cases[] = {
        {"a", "SI_04.MDB", "SI_04.MDB"},       {"b", "si_04_1.mdb", "SI_04_1.MDB"},
        {"c", "Si_04_1.Mdb", "SI_04_1.MDB"},   {"d", "OLD_SI_04_1.MDB", "SI_04_1.MDB"},
        {"e", "SI_04_1.MDB.BAK", "SI_04.MDB"}, {"f", "SI_04_2.MDB", "SI_04.MDB"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        // A folder per case, so that each Vovov.ini shows only its own stamp.
        const QString folder = work() + u'/' + QLatin1String(c.folder);
        QDir().mkpath(folder);
        folders().gszDataPath = folder;
        Database db;
        CreateDb_SI_04(0, folder + u'/' + QString::fromUtf8(c.file), db);
        const QString section = QString::fromUtf8(c.section);
        const QString other =
            section == QLatin1String("SI_04.MDB") ? QStringLiteral("SI_04_1.MDB") : QStringLiteral("SI_04.MDB");
        EXPECT_EQ(ReadSchemaStamp(folder, section), ProgramVersionStamp());
        EXPECT_EQ(ReadSchemaStamp(folder, other), QString());
    }
}

TEST_F(LotTreeDbs, KeysHoldALotOnceExceptInTheAbbreviationList) {
    Database db;
    CreateDb_SI_04(5, at("SI_04.MDB"), db);
    CreateDb_SI_PAGE(5, at("SI_PAGE.MDB"), db);
    CreateDb_SI_OPT_005(5, at("SI_OPT_005.MDB"), db);

    const QStringList key = Split("市区町村№,市区町村,標準宅地番号,標準宅地番号1,標準宅地番号2");
    const auto lot = [](double n) { return QVariantList{1.0, QStringLiteral("北区"), QStringLiteral("商"), n, 0.0}; };

    // Tree: a lot once; several lots may share a position and a parent.
    db = Database::OpenDatabase(at("SI_04.MDB"));
    const QStringList tree = key + Split("親,位置,親市区町村№,親市区町村,親標準宅地番号,親標準宅地番号1");
    const QVariantList parent{1.0, QStringLiteral("北区"), QStringLiteral("商"), 1.0};
    EXPECT_EQ(addRow(db, tree, lot(2) + QVariantList{0.0, 1.0} + parent), 0);
    EXPECT_EQ(addRow(db, tree, lot(3) + QVariantList{0.0, 1.0} + parent), 0);
    EXPECT_EQ(addRow(db, tree, lot(3) + QVariantList{1.0, 2.0} + parent), dberr::DuplicateKey);
    db.Close();

    // Pages: one row per lot and form.
    db = Database::OpenDatabase(at("SI_PAGE.MDB"));
    const QStringList page = key + Split("様式名,頁番号");
    EXPECT_EQ(addRow(db, page, lot(2) + QVariantList{QStringLiteral("様式1"), 1.0}), 0);
    EXPECT_EQ(addRow(db, page, lot(2) + QVariantList{QStringLiteral("様式2"), 5.0}), 0);
    EXPECT_EQ(addRow(db, page, lot(2) + QVariantList{QStringLiteral("様式1"), 9.0}), dberr::DuplicateKey);
    db.Close();

    // Abbreviations: the same lot may appear twice.
    db = Database::OpenDatabase(at("SI_OPT_005.MDB"));
    const QStringList abbr = key + Split("略称,頁番号");
    EXPECT_EQ(addRow(db, abbr, lot(2) + QVariantList{QStringLiteral("A"), 1.0}), 0);
    EXPECT_EQ(addRow(db, abbr, lot(2) + QVariantList{QStringLiteral("B"), 2.0}), 0);
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"));
    rs.SetIndex(QStringLiteral("IDX1"));
    rs.Seek(QStringLiteral("="), lot(2));
    EXPECT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.RecordCount(), 2);
    db.Close();
}

} // namespace lot_tree_dbs_test

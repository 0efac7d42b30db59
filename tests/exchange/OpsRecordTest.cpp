// The other system's standard-lot record: its column table, and its rows read from the file's table as staged.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <map>

#include "exchange/OpsRecord.h"
#include "handover/ops/OpsFixture.h"
#include "handover/ops/OpsImport.h"
#include "platform/msgbox/MsgBox.h"

namespace doza::test {
namespace opsrecord {

// Files the desktop database program wrote; beside the reader's own tests.
QString accessFixture(const char *name) {
    return QDir(QStringLiteral(DOZA_RESOURCES_DIR "/../tests/platform/db/fixtures"))
        .absoluteFilePath(QString::fromUtf8(name));
}

// Reads Table1 of a real Access file through the Access-file reader and gives its fields the OPS names, so that
// the record's type rules meet the values the reader really produces.
class RenamingAccessReader : public ForeignMdbReader {
public:
    explicit RenamingAccessReader(std::shared_ptr<ForeignMdbReader> access) : m_access(std::move(access)) {}
    bool ReadTable(const QString &path, const QString &table, std::vector<QVariantMap> &rows) override {
        if (table != u"標準宅地")
            return m_access->ReadTable(path, table, rows);
        std::vector<QVariantMap> raw;
        if (!m_access->ReadTable(path, QStringLiteral("Table1"), raw))
            return false;
        static const std::map<QString, QString> names{{"A", "標準宅地番号"}, {"B", "市区町村名"}, {"E", "価格時点"},
                                                      {"F", "距離1"},       {"I", "舗装有無1"},   {"H", "地積"}};
        rows.clear();
        for (const QVariantMap &r : raw) {
            QVariantMap row;
            for (const auto &[from, to] : names)
                row.insert(to, r.value(from));
            // Half-width digit: the name still reaches 標準宅地番号１.
            row.insert(QStringLiteral("標準宅地番号1"), r.value("A"));
            row.insert(QStringLiteral("近隣地域"), QVariant());
            rows.push_back(row);
        }
        return true;
    }
    bool Refused(const QString &path) override { return m_access->Refused(path); }

private:
    std::shared_ptr<ForeignMdbReader> m_access;
};

class OpsRecordTest : public OpsFixture {};

TEST_F(OpsRecordTest, ColumnTableAsTheOtherSystemLaysItOut) {
    ClsTHyojunTakuchiOPS rec;
    EXPECT_EQ(rec.TableName(), u"標準宅地");
    ASSERT_EQ(rec.ItemCount(), 255);
    std::map<QString, int> types;
    for (qint32 i = 1; i <= rec.ItemCount(); ++i) {
        ++types[rec.ColType(i)];
        EXPECT_EQ(rec.ColTitle(i), rec.ColName(i));
        EXPECT_EQ(rec.FieldLength(i), rec.ColType(i) == u"String" ? 255 : 0) << i;
        EXPECT_EQ(rec.FieldDBLength(i), rec.FieldLength(i));
    }
    EXPECT_EQ(types, (std::map<QString, int>{{"String", 104}, {"Boolean", 87}, {"Single", 21}, {"Double", 15},
                                              {"Long", 14}, {"Memo", 14}}));
    EXPECT_EQ(rec.ColName(1), u"価格時点");
    EXPECT_EQ(rec.ColName(2), u"標準宅地番号");
    EXPECT_EQ(rec.ColType(4), u"String"); // 標準宅地番号１, unlike the register's
    EXPECT_EQ(rec.ColName(255), u"地域種別その他");
    // Titles are not addressed.
    EXPECT_FALSE(rec.CheckIndex(QStringLiteral("[地積")));
    EXPECT_TRUE(rec.DitryEvent());
}

TEST_F(OpsRecordTest, RowsOfARealAccessFileKeepTicksNumbersAndTexts) {
    SetForeignMdbReader(nullptr);
    // The Access-file reader itself, not owned here.
    std::shared_ptr<ForeignMdbReader> access(&foreignMdb(), [](ForeignMdbReader *) {});
    SetForeignMdbReader(std::make_shared<RenamingAccessReader>(access));

    OpsSource source;
    ASSERT_EQ(source.Load(accessFixture("jet3-types.mdb")), OpsSource::Status::Ok);
    ClsTHyojunTakuchiOPS rec;
    rec.SetCOLDATA(QStringLiteral("価格時点"), 333333333);
    rec.SetCOLDATA(QStringLiteral("標準宅地番号"), QStringLiteral("abcdefg"));
    rec.SetCOLDATA(QStringLiteral("道路方向"), QStringLiteral("kept")); // a field the file lacks
    ASSERT_TRUE(rec.ReadPrimary(source.db()));
    EXPECT_EQ(rec.COLDATA(QStringLiteral("舗装有無1")), QVariant(true));
    EXPECT_EQ(rec.COLDATA(QStringLiteral("距離1")).toDouble(), 444.555);
    EXPECT_EQ(rec.COLDATA(QStringLiteral("地積")).toDouble(), 3.5);
    EXPECT_EQ(rec.COLDATA(QStringLiteral("標準宅地番号１")), QVariant(QStringLiteral("abcdefg")));
    EXPECT_EQ(rec.COLDATA(QStringLiteral("市区町村名")), QVariant(QStringLiteral("hijklmnop")));
    EXPECT_EQ(rec.COLDATA(QStringLiteral("近隣地域")), QVariant(QString())); // a Null memo
    EXPECT_EQ(rec.COLDATA(QStringLiteral("道路方向")), QVariant(QStringLiteral("kept")));

    rec.SetCOLDATA(QStringLiteral("価格時点"), 0);
    rec.SetCOLDATA(QStringLiteral("標準宅地番号"), QStringLiteral("a"));
    ASSERT_TRUE(rec.ReadPrimary(source.db()));
    EXPECT_EQ(rec.COLDATA(QStringLiteral("舗装有無1")), QVariant(false));
    EXPECT_EQ(rec.COLDATA(QStringLiteral("距離1")).toDouble(), 0.0);

    // The real file has no 標準宅地 of its own.
    SetForeignMdbReader(access);
    EXPECT_EQ(source.Load(accessFixture("jet3-types.mdb")), OpsSource::Status::NoTable);
}

TEST_F(OpsRecordTest, ADamagedAccessFileIsRefusedWithOneMessageNamingIt) {
    SetForeignMdbReader(nullptr);
    std::shared_ptr<ForeignMdbReader> access(&foreignMdb(), [](ForeignMdbReader *) {});
    SetForeignMdbReader(std::make_shared<RenamingAccessReader>(access));
    const ForeignMdbLimits previous = SetForeignMdbLimits({2000, qint64(256) << 20});
    // Cut short, the library would allocate until the machine gives out.
    QFile good(accessFixture("jet3-types.mdb"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QString file = path(QStringLiteral("cut.mdb"));
    QFile cut(file);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(good.read(100098));
    cut.close();

    MsgBoxResponder boxes;
    const QString damaged = file + QStringLiteral("\n\nこのファイルは壊れているため");
    boxes.answer(vbOK, damaged).answer(vbOK, damaged);
    OpsSource source;
    EXPECT_FALSE(source.Open(file)); // and no second box that the table is missing
    EXPECT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(source.Load(file), OpsSource::Status::Damaged);
    EXPECT_TRUE(boxes.allAnswered());
    SetForeignMdbLimits(previous);
    SetForeignMdbReader(access);
}

TEST_F(OpsRecordTest, ReadPrimaryByPricePointAndLotNumber) {
    setOpsRows({opsRow(2024, QStringLiteral("O'Brien-1"), QStringLiteral("1"), QStringLiteral("東町"),
                       {{QStringLiteral("地積"), 10.0}, {QStringLiteral("距離1"), QVariant()}}),
                opsRow(2021, QStringLiteral("O'Brien-1"), QStringLiteral("1"), QStringLiteral("東町"),
                       {{QStringLiteral("地積"), 20.0}})});
    OpsSource source;
    ASSERT_EQ(source.Load(OpsDatabasePath(dataFolder())), OpsSource::Status::Ok);
    ClsTHyojunTakuchiOPS rec;
    rec.SetCOLDATA(QStringLiteral("価格時点"), QStringLiteral("2021"));
    rec.SetCOLDATA(QStringLiteral("標準宅地番号"), QStringLiteral("O'Brien-1"));
    ASSERT_TRUE(rec.ReadPrimary(source.db()));
    EXPECT_EQ(rec.COLDATA(QStringLiteral("地積")).toDouble(), 20.0);
    rec.SetCOLDATA(QStringLiteral("価格時点"), 2024);
    ASSERT_TRUE(rec.ReadPrimary(source.db()));
    EXPECT_EQ(rec.COLDATA(QStringLiteral("地積")).toDouble(), 10.0);
    EXPECT_EQ(rec.COLDATA(QStringLiteral("距離1")).toDouble(), 0.0); // Null number

    // Not in the table: false, the values as they were.
    rec.SetCOLDATA(QStringLiteral("価格時点"), 2030);
    EXPECT_FALSE(rec.ReadPrimary(source.db()));
    EXPECT_EQ(rec.COLDATA(QStringLiteral("地積")).toDouble(), 10.0);
    EXPECT_EQ(rec.COLDATA(QStringLiteral("価格時点")).toInt(), 2030);
}

TEST_F(OpsRecordTest, FilesThatAreNoOpsTable) {
    const QString file = OpsDatabasePath(dataFolder());
    OpsSource source;
    EXPECT_EQ(source.Load(file), OpsSource::Status::NoTable);
    // Rows without the key columns are another program's table.
    setOpsRows({{{QStringLiteral("ID"), 1.0}, {QStringLiteral("Data"), QStringLiteral("x")}}});
    EXPECT_EQ(source.Load(file), OpsSource::Status::OtherLayout);
    // An empty table is read as one without lots.
    setOpsRows({});
    ASSERT_EQ(source.Load(file), OpsSource::Status::Ok);
    EXPECT_TRUE(source.CityNames().isEmpty());
    writeFile(QStringLiteral("Data/Kohyo2012D.mdb"), "not an access file");
    EXPECT_EQ(source.Load(file), OpsSource::Status::Unreadable);
}

} // namespace opsrecord
} // namespace doza::test

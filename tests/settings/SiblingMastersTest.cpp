#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>

#include "common/Context.h"
#include "platform/db/ForeignMdb.h"
#include "settings/CaseCodeMasters.h"
#include "settings/MasterListSupport.h"
#include "settings/SiblingMasters.h"
#include "storage/MasterDbs.h"
#include "support/TestEnv.h"

using namespace doza;
using doza::test::ColumnValues;
using doza::test::InsertRows;

namespace {

// The sibling system's Access files, served by name.
class FakeSiblingFiles : public ForeignMdbReader {
public:
    bool ReadTable(const QString &path, const QString &table, std::vector<QVariantMap> &rows) override {
        ++reads;
        const auto it = tables.find(QFileInfo(path).fileName().toUpper());
        if (it == tables.end() || table != QStringLiteral("マスタ"))
            return false;
        rows = it->second;
        return true;
    }
    std::map<QString, std::vector<QVariantMap>> tables;
    int reads = 0;
};

class SiblingMasters : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszCaseMasterPath = path("MST");
        m_previous = SetForeignMdbReader(m_fake);
    }
    void TearDown() override {
        SetForeignMdbReader(m_previous);
        TestEnv::TearDown();
    }
    // An Access file header: enough for IsAccessFile, the rows come from the fake.
    QString accessFile(const QString &name, std::vector<QVariantMap> rows) {
        writeFile("sib/MST/" + name, QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(200, '\0'));
        m_fake->tables[name.toUpper()] = std::move(rows);
        return path("sib/MST/" + name);
    }
    std::shared_ptr<FakeSiblingFiles> m_fake = std::make_shared<FakeSiblingFiles>();
    std::shared_ptr<ForeignMdbReader> m_previous;
};

QVariantMap appraiser(double code, const QString &name, const QString &kanaField = QStringLiteral("鑑定士名カナ")) {
    return {{QStringLiteral("コード"), code},
            {QStringLiteral("評価員"), name},
            {QStringLiteral("ＴＥＬ"), QStringLiteral("092")},
            {QStringLiteral("住所"), QString()},
            {QStringLiteral("都道府県コード"), 40.0},
            {QStringLiteral("分科会コード"), 2.0},
            {kanaField, QStringLiteral("カナ")},
            {QStringLiteral("FAX"), QString()},
            {QStringLiteral("自宅住所"), QString()},
            {QStringLiteral("旧番号"), 7.0}};
}

} // namespace

TEST_F(SiblingMasters, AnAccessMasterBecomesAFileOfOurLayoutWithWhatItLeftBehindNamed) {
    EXPECT_TRUE(SiblingFolderDefault().endsWith("/Vestrel/RoDezava"));
    const QString source =
        accessFile("MST_004_40.mdb", {appraiser(12, "青木"), appraiser(5, "五十嵐"), appraiser(12, "重複"),
                                      QVariantMap{{QStringLiteral("コード"), QVariant()}}});
    const QString target = CaseMasterPath(4, 40);
    kan_mst1_init(4, 40);
    const SiblingCopyResult r = ConvertSiblingMaster(source, target, CaseCodeMasterLayout(4));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(m_fake->reads, 1);
    EXPECT_EQ(r.rows, 2);
    // Full-width ＴＥＬ is our TEL; the field we do not keep, a repeated code and a row without one are left.
    EXPECT_EQ(r.droppedFields, QStringList{"旧番号"});
    EXPECT_EQ(r.droppedRows, 2);
    EXPECT_EQ(r.note("MST_004_40.mdb"), "MST_004_40.mdb: 取込まなかった項目 旧番号、取込まなかった行 2件");
    EXPECT_EQ(ColumnValues(target, "SELECT 評価員 FROM マスタ ORDER BY コード"), QVariantList({"五十嵐", "青木"}));
    EXPECT_EQ(ColumnValues(target, "SELECT TEL FROM マスタ WHERE コード = 12"), QVariantList({"092"}));
    // The grid reads the converted file as any other master, and no temporary file is left beside it.
    EXPECT_EQ(kan_mst1_get(4, 40).rows[0][1], "五十嵐");
    EXPECT_EQ(QDir(path("MST")).entryList(QDir::Files), QStringList{"mst_004_40.MDB"});
}

TEST_F(SiblingMasters, AFileThatCannotBeTakenOverLeavesTheTargetAsItWas) {
    kan_mst1_init(3, 40);
    const QString target = CaseMasterPath(3, 40);
    InsertRows(target, "INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)", {{1.0, 101.0, "元の市"}});
    const QVariantMap textOnly{{QStringLiteral("内容"), QStringLiteral("駅前")}};
    struct Case {
        const char *name;
        std::vector<QVariantMap> rows;
        bool known;
        SiblingCopyResult::Status status;
    } cases[] = {
        // A text list where a municipality list is expected: another layout.
        {"MST_003_40.mdb", {textOnly}, true, SiblingCopyResult::Status::OtherLayout},
        // The reader refuses the file.
        {"MST_003_41.mdb", {}, false, SiblingCopyResult::Status::Unreadable},
    };
    for (const Case &c : cases) {
        const QString source = accessFile(c.name, c.rows);
        if (!c.known)
            m_fake->tables.erase(QString::fromUtf8(c.name).toUpper());
        const SiblingCopyResult r = ConvertSiblingMaster(source, target, CaseCodeMasterLayout(3));
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_FALSE(r.note(c.name).isEmpty()) << c.name;
        EXPECT_EQ(ColumnValues(target, "SELECT 内容 FROM マスタ"), QVariantList({"元の市"})) << c.name;
    }
    // Not a file at all.
    EXPECT_EQ(ConvertSiblingMaster(path("sib/none.mdb"), target, CaseCodeMasterLayout(3)).status,
              SiblingCopyResult::Status::Unreadable);
}

TEST_F(SiblingMasters, OurOwnFilesAreReadByOurEngineAndMatchedWithoutRegardToWidth) {
    QDir().mkpath(path("sib/MST"));
    const QString source = path("sib/MST/mst_022.MDB");
    Database db;
    Create_MasterDB(6, 40, source, db);
    InsertRows(source, "INSERT INTO マスタ (内容, 内容２) VALUES (?, ?)", {{"博多", "ハカタ"}, {"天神", "テンジン"}});
    std::vector<QVariantMap> rows;
    ASSERT_TRUE(ReadSiblingTable(source, "マスタ", rows));
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_EQ(m_fake->reads, 0);
    EXPECT_FALSE(ReadSiblingTable(source, "ほか", rows));

    const QString target = path("MST/mst_022.MDB");
    const SiblingCopyResult r = ConvertSiblingMaster(source, target, {6, 40});
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.note("mst_022.MDB").isEmpty());
    EXPECT_EQ(ColumnValues(target, "SELECT 内容2 FROM マスタ ORDER BY 内容2"), QVariantList({"テンジン", "ハカタ"}));
    EXPECT_EQ(MasterLayoutFields({6, 0}), (QStringList{"内容", "内容２"}));
    EXPECT_TRUE(MasterLayoutFields({7, 0}).isEmpty());
}

// The case list beside the income and development cards, filled by the data list's last search mode.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "cases/CaseMasterCommon.h"
#include "cases/DevelopmentCard.h"
#include "cases/DirectCard.h"
#include "cases/select/SelectFixture.h"
#include "common/CaseDbLocation.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CostApproachDb.h"
#include "storage/DevelopmentCaseDb.h"

namespace doza {
namespace {

class CaseMasterListTest : public test::SelectFixture {
protected:
    // Cases and B-1 of the kind; the lot L1 of the register adopts B-1 through its approach file,
    // the lot L9, which the register does not hold, adopts A-2.
    void prepare(const QString &kindName, const CardKind &kind, const QString &approachFile, const char *kanri,
                 const char *number, void (*makeApproach)(long, const QString &, Database &)) {
        path = JireiDB_Path(kindName == u"直接法" ? QStringLiteral("S01.MDB") : QStringLiteral("Z01.MDB"));
        QDir().mkpath(QFileInfo(path).path());
        {
            Database db;
            if (kindName == u"直接法")
                Create_ShuekiDB(QStringLiteral("SI_S01"), path, db);
            else
                Create_ZouseiDB(QStringLiteral("SI_Z01"), 0, path, db);
        }
        for (const CaseKey &key : {CaseKey{U("A"), 1}, CaseKey{U("A"), 2}, CaseKey{U("B"), 1}}) {
            CardBuffer card;
            kind.clear(card);
            ASSERT_EQ(SaveCaseCard(path, kind, key, card), CaseSaveResult::Saved);
        }
        makeRegister({"L1"});
        {
            Database db;
            makeApproach(1, work(approachFile), db);
        }
        WithOpenDatabase(work(approachFile), [&](Database &d) {
            const QString sql = U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, ") +
                                U(kanri) + U(", ") + U(number) + U(") VALUES (12, '東町', ?, 0, 0, ?, ?)");
            d.Execute(sql, {U("L1"), U("B"), 1});
            d.Execute(sql, {U("L9"), U("A"), 2});
        });
    }
    QStringList listed(const QString &kindName, const QString &mode) {
        GridModel conditions, grid;
        SetupCaseList(kindName, grid);
        EXPECT_TRUE(FillCaseList(kindName, path, mode, QString(), conditions, grid));
        QStringList keys;
        for (int row = 1; row <= grid.MaxRows(); ++row) {
            const CaseKey k = CaseListRowKey(grid, row);
            keys << k.kanri1 + u'-' + QString::number(k.kanri2);
        }
        return keys;
    }
    QString path;
};

TEST_F(CaseMasterListTest, TheAdoptedCasesModeListsOnlyWhatTheLotsOfTheRegisterAdopt) {
    prepare(U("直接法"), DirectCardKind(), U("SI_06.MDB"), "直管理", "直番号", CreateDb_SI_06);
    EXPECT_EQ(listed(U("直接法"), U("7")), QStringList{U("B-1")});
    EXPECT_EQ(listed(U("直接法"), U("0")), (QStringList{U("A-1"), U("A-2"), U("B-1")}));
}

TEST_F(CaseMasterListTest, TheDevelopmentCardListsTheCasesTheCostApproachAdopts) {
    prepare(U("造成"), DevelopmentCardKind(), U("SI_07.MDB"), "管理", "番号", CreateDb_SI_07);
    EXPECT_EQ(listed(U("造成"), U("7")), QStringList{U("B-1")});
}

// The land-type mode lists the cases whose 土地の種別 holds a code the kind cannot take (an old one, one
// for land without buildings); a case without the item, or with a code the kind takes, is left out.
TEST_F(CaseMasterListTest, TheLandTypeModeListsTheDevelopmentCasesWithAWrongLandType) {
    prepare(U("造成"), DevelopmentCardKind(), U("SI_07.MDB"), "管理", "番号", CreateDb_SI_07);
    CardBuffer card;
    ClearDevelopmentCard(card);
    ASSERT_EQ(SaveCaseCard(path, DevelopmentCardKind(), {U("C"), 1}, card), CaseSaveResult::Saved);
    WithOpenDatabase(path, [](Database &d) {
        d.Execute(U("UPDATE 造成１ SET 土地の種別 = '住宅地' WHERE 管理１ <> 'B'"));
        const QString code = U("UPDATE 造成３ SET 値 = ? WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = 1 AND 値番号 = 8");
        d.Execute(code, {12, U("A"), 1}); // old
        d.Execute(code, {41, U("A"), 2}); // land without buildings
        d.Execute(code, {2, U("C"), 1});  // a code the kind takes
    });
    MsgBoxResponder boxes;
    EXPECT_EQ(listed(U("造成"), U("3")), (QStringList{U("A-1"), U("A-2")}));
    EXPECT_TRUE(boxes.calls().empty());
}

// The adopted-cases mode over an approach file it cannot read: an empty list and a box that names the file.
void ExpectAdoptedUnreadNamed(const std::function<QStringList()> &list) {
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("採用事例の一覧を作れませんでした。次のファイルを読めませんでした：\n"));
    EXPECT_EQ(list(), QStringList{});
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_TRUE(boxes.calls()[0].prompt.contains(U("SI_06.MDB"))) << boxes.calls()[0].prompt.toStdString();
}

TEST_F(CaseMasterListTest, ADamagedApproachFileOfTheAdoptedCasesModeIsNamed) {
    prepare(U("直接法"), DirectCardKind(), U("SI_06.MDB"), "直管理", "直番号", CreateDb_SI_06);
    QFile f(work(U("SI_06.MDB")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(4096, 'x'));
    f.close();
    ExpectAdoptedUnreadNamed([&] { return listed(U("直接法"), U("7")); });
}

TEST_F(CaseMasterListTest, AnApproachTableTheAdoptedCasesModeCannotReadIsNamed) {
    prepare(U("直接法"), DirectCardKind(), U("SI_06.MDB"), "直管理", "直番号", CreateDb_SI_06);
    WithOpenDatabase(work(U("SI_06.MDB")), [](Database &d) { d.Execute(U("DROP TABLE 主テーブル")); });
    ExpectAdoptedUnreadNamed([&] { return listed(U("直接法"), U("7")); });
}

} // namespace
} // namespace doza

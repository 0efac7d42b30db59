#include <QDir>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "lots/RegisterEntryRules.h"
#include "settings/ChoiceMasters.h"
#include "settings/MasterListSupport.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

class RegisterEntryRules : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszLotMasterPath = path("MST_SI");
        QDir().mkpath(folders().gszLotMasterPath);
    }
    QString makeMaster(int n, const std::vector<std::pair<int, QString>> &items) {
        const QString file = EnsureLotMaster(n);
        std::vector<QVariantList> rows;
        for (const auto &[row, text] : items)
            rows.push_back({double(row), text, QString()});
        test::InsertRows(file, QStringLiteral("INSERT INTO 主テーブル (行番号, 項目, 項目２) VALUES (?, ?, ?)"), rows);
        return file;
    }
};

TEST_F(RegisterEntryRules, PairsKindsAndMasters) {
    EXPECT_EQ(RegisterNameInput(39), 35);
    EXPECT_EQ(RegisterNameInput(109), 79);
    EXPECT_EQ(RegisterNameInput(9), -1);
    EXPECT_EQ(RegisterListKindOf(7), RegisterListKind::CodeMaster);
    EXPECT_EQ(RegisterListKindOf(5), RegisterListKind::ChoiceMaster);
    EXPECT_EQ(RegisterListKindOf(12), RegisterListKind::CodeList);
    EXPECT_EQ(RegisterListKindOf(9), RegisterListKind::None);
    EXPECT_EQ(RegisterMasterPath(5, 8), path("MST_SI/simt_002.MDB"));
    EXPECT_TRUE(RegisterMasterPath(9, 8).isEmpty());
    EXPECT_EQ(RequiredCodeMessage(6), QStringLiteral("分科会コードを入力して下さい！"));
    EXPECT_TRUE(RequiredCodeMessage(8).isEmpty());
}

TEST_F(RegisterEntryRules, CodeListEntriesAreReadByShiftJisBytes) {
    // The code fills three bytes, "|" the fourth; the text starts at byte 5 even after double-byte codes.
    EXPECT_EQ(CodeListCode(QStringLiteral(" 12|普通住宅地区")), 12);
    EXPECT_EQ(CodeListText(QStringLiteral(" 12|普通住宅地区")), QStringLiteral("普通住宅地区"));
    EXPECT_EQ(ListEntryCode(QStringLiteral("   305|水戸市")), 305);
    EXPECT_EQ(ListEntryCode(QStringLiteral("水戸市")), 0);
    EXPECT_EQ(CodeListText(QStringLiteral("  1|") + QString(60, QChar(u'あ'))).size(), 49); // 99 bytes: 49 whole
}

TEST_F(RegisterEntryRules, EnterLooksNamesUpFromTheMasterOrTheList) {
    const QString master = makeMaster(2, {{3, QStringLiteral("住宅地")}});
    RegisterRecord r;
    r.SetNumber(5, 3);
    LookUpRegisterName(r, 5, master, {});
    EXPECT_EQ(r.Text(3), QStringLiteral("住宅地"));
    r.SetNumber(5, 4);
    LookUpRegisterName(r, 5, master, {});
    EXPECT_EQ(r.Text(3), QString()); // not found: emptied

    r.SetNumber(12, 2);
    LookUpRegisterName(r, 12, QString(),
                       {QStringLiteral("  1|舗装"), QStringLiteral("  2|未舗装"), QStringLiteral("  2|砂利")});
    EXPECT_EQ(r.Text(11), QStringLiteral("砂利")); // the last match wins
}

TEST_F(RegisterEntryRules, PickListChoiceFillsOwnerAndName) {
    const QString master = makeMaster(2, {{3, QStringLiteral("住宅地")}});
    RegisterRecord r;
    EXPECT_TRUE(TakeRegisterListChoice(r, 5, QStringLiteral("  3|住宅地"), master));
    EXPECT_EQ(r.Number(5), 3);
    EXPECT_EQ(r.Text(3), QStringLiteral("住宅地"));
    // Gone from the master since the list was filled: the entry's own code stays.
    EXPECT_TRUE(TakeRegisterListChoice(r, 5, QStringLiteral("  9|商業地"), master));
    EXPECT_EQ(r.Number(5), 9);

    EXPECT_TRUE(TakeRegisterListChoice(r, 7, QStringLiteral("   42|鑑定 太郎"), QString()));
    EXPECT_EQ(r.Number(7), 42);
    EXPECT_EQ(r.Text(5), QStringLiteral("鑑定 太郎"));

    EXPECT_TRUE(TakeRegisterListChoice(r, 86, QStringLiteral("  2|繁華街"), QString()));
    EXPECT_EQ(r.Number(86), 2);
    EXPECT_EQ(r.Text(62), QStringLiteral("繁華街"));

    EXPECT_FALSE(TakeRegisterListChoice(r, 12, QStringLiteral("  0|なし"), QString()));
    EXPECT_FALSE(TakeRegisterListChoice(r, 12, QString(), QString()));
    EXPECT_FALSE(TakeRegisterListChoice(r, 9, QStringLiteral("  1|x"), QString()));
    EXPECT_EQ(r.Number(12), 0);
}

TEST_F(RegisterEntryRules, PageKeysStopAtTheEnds) {
    EXPECT_EQ(PageListRow(0, 100, true), 25);
    EXPECT_EQ(PageListRow(90, 100, true), 99);
    EXPECT_EQ(PageListRow(20, 100, false), 0);
    EXPECT_EQ(PageListRow(60, 100, false), 35);
    EXPECT_EQ(PageListRow(0, 0, true), -1);
}

} // namespace
} // namespace doza

#include <gtest/gtest.h>

#include <QCheckBox>

#include "cases/renumber/RenumberFixture.h"
#include "cases/renumber/ui/KAN_JireiKeyChange.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"

using namespace doza;
using namespace doza::test;

namespace {

class RenumberScreenTest : public RenumberTest {};

// 変換開始 on the screen opened over the transaction card: the typed key reaches every file and the grid lists
// the case under it.
TEST_F(RenumberScreenTest, StartButtonRenumbersAndListsAgain) {
    makeFiles("取引宅地");
    addCase(U("A"), 1, U("A"));
    addCase(U("B"), 1, U("B"));
    QObject card;
    card.setObjectName(U("SI_T01"));
    KAN_JireiKeyChange screen(&card);
    ASSERT_EQ(screen.grid.MaxRows(), 2);
    ASSERT_EQ(screen.grid.GetText(KeyCol::CurKey1, 1), U("A"));
    screen.grid.SetText(KeyCol::NewKey1, 1, U("Q"));
    screen.grid.SetText(KeyCol::NewKey2, 1, U("5"));
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("印のついている宅地のみ変換しても良いですか？")).answer(vbOK, U("1件変換しました。"));
    screen.command(0);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(cases(), (QStringList{"Q/5/A", "B/1/B"}));
    EXPECT_EQ(query(U("SI_05.MDB"), U("SELECT 管理1, 番号1 FROM 主テーブル ORDER BY 標準宅地番号１")),
              (QStringList{"Q/5", "B/1"}));
    EXPECT_EQ(drawing(MapPicFileName(1, U("Q"), 5, U("T01"))), U("A1"));
    QStringList listed;
    for (int r = 1; r <= screen.grid.MaxRows(); ++r)
        listed << screen.grid.GetText(KeyCol::CurKey1, r) + u'/' + screen.grid.GetText(KeyCol::NewKey1, r);
    EXPECT_EQ(listed, (QStringList{"B/", "Q/"}));
}

} // namespace

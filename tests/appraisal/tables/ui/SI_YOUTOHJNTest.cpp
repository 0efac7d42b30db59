/*
 * Tests the modal dialog that sets the comparison table in use, by typing a name, picking one from
 * a list or going back to the system setting, and the function that collects the table names.
 * Disp() runs the dialog and returns whether the choice was confirmed, so the clicks are queued
 * with a zero timer before it is called. HijunName() then holds the result, where an empty string
 * stands for the name in the settings.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "appraisal/tables/TableNameDialog.h"
#include "appraisal/tables/ui/SI_YOUTOHJN.h"
#include "common/Context.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/ComparisonTableDbs.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class SI_YOUTOHJNTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // makeTables() writes to this same folder, so the code under test finds its database here.
        // A test that does not call it runs with no SI_HJN.MDB present.
        workFile().gszWorkPath = homeFolder() + QStringLiteral("/");
    }
    // Tables under the names given, one item each; names may repeat, be blank or null.
    void makeTables(const QVariantList &names) {
        const QString path = homeFolder() + QStringLiteral("/SI_HJN.MDB");
        CreateDb_SI_HJN(path);
        Database db = Database::OpenDatabase(path);
        // Numbers the items (item1, item2 and so on) so that rows sharing a table name still
        // differ from one another.
        int item = 0;
        for (const QVariant &name : names)
            db.Execute(QStringLiteral("INSERT INTO 主テーブル (用途区域, 比準表名, 条件, 項目名) VALUES ('普住', ?, "
                                      "'街路条件', ?)"),
                       {name, QStringLiteral("item%1").arg(++item)});
    }
    static void focusName(SI_YOUTOHJN &dialog) {
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(dialog.ImText1, &in);
    }
    static QStringList listed(const SI_YOUTOHJN &dialog) {
        QStringList names;
        for (int i = 0; i < dialog.List1->count(); ++i)
            names << dialog.List1->item(i)->text();
        return names;
    }
};

} // namespace

TEST_F(SI_YOUTOHJNTest, TableNamesAreDistinctNonEmptyAndOrdered) {
    EXPECT_TRUE(ComparisonTableNames().isEmpty()); // no SI_HJN.MDB
    // Five rows come down to three names: the second 標準 is merged and the empty one dropped. The
    // trailing blanks of 旧標準 are kept at this level; the dialog removes them when the name is
    // picked.
    makeTables({U("標準"), U("2027標準"), U("標準"), QString(""), U("旧標準  ")});
    EXPECT_EQ(ComparisonTableNames(), QStringList({U("2027標準"), U("旧標準  "), U("標準")}));
}

TEST_F(SI_YOUTOHJNTest, AnEmptyNameGoesBackToTheSettingsName) {
    SI_YOUTOHJN dialog;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("システム設定の採用比準表に戻します。\r\nよろしいですか？"));
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(dialog.ImText1->text(), QString());
        // Confirming an empty input counts as choosing the settings name, so the box asked is the
        // one for going back to it.
        dialog.Command1[0]->click();
    });
    EXPECT_TRUE(dialog.Disp(QString()));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(dialog.HijunName(), QString());
}

TEST_F(SI_YOUTOHJNTest, APickedNameIsAskedForAndReturned) {
    makeTables({U("標準"), U("旧標準  ")});
    SI_YOUTOHJN dialog;
    MsgBoxResponder boxes;
    const QString question = U("現在の宅地の採用比準表を\r\n\r\n%1\r\n\r\nに設定します。よろしいですか？");
    // The answers are used in this order, No for the first name and Yes for the second. The second
    // question carries the name without the blanks it has in the list.
    boxes.answer(vbNo, question.arg(U("2027標準"))).answer(vbYes, question.arg(U("旧標準")));
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(dialog.ImText1->text(), U("2027標準"));
        dialog.Command1[0]->click(); // No: stays open as it was
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.ImText1->text(), U("2027標準"));
        focusName(dialog);
        EXPECT_TRUE(dialog.List1->isVisible());
        ASSERT_EQ(listed(dialog), QStringList({U("旧標準  "), U("標準")}));
        Q_EMIT dialog.List1->itemDoubleClicked(dialog.List1->item(0));
        EXPECT_FALSE(dialog.List1->isVisible());
        EXPECT_EQ(dialog.ImText1->text(), U("旧標準")); // without the trailing blanks
        dialog.Command1[0]->click();
    });
    EXPECT_TRUE(dialog.Disp(U("2027標準")));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(dialog.HijunName(), U("旧標準"));
}

TEST_F(SI_YOUTOHJNTest, WithoutTablesATypedNameStillWorks) {
    SI_YOUTOHJN dialog;
    MsgBoxResponder boxes;
    // A part of the question is enough to match the box; this part shows that the typed name
    // stands on its own line.
    boxes.answer(vbYes, U("\r\n\r\n新規\r\n\r\n"));
    QTimer::singleShot(0, &dialog, [&] {
        focusName(dialog);
        EXPECT_TRUE(dialog.List1->isVisible());
        EXPECT_EQ(dialog.List1->count(), 0);
        dialog.ImText1->setText(U("新規"));
        dialog.Command1[0]->click();
    });
    EXPECT_TRUE(dialog.Disp(U("標準")));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(dialog.HijunName(), U("新規"));
}

TEST_F(SI_YOUTOHJNTest, CancelAndTheSettingsButton) {
    SI_YOUTOHJN dialog;
    {
        // The cancel button and the window's close box both make Disp() return false, and the same
        // dialog can be run again afterwards.
        QTimer::singleShot(0, &dialog, [&] { dialog.Command1[1]->click(); });
        EXPECT_FALSE(dialog.Disp(U("標準")));
        QTimer::singleShot(0, &dialog, [&] { dialog.close(); });
        EXPECT_FALSE(dialog.Disp(U("標準")));
    }
    MsgBoxResponder boxes;
    boxes.answer(vbCancel, U("システム設定の採用比準表に戻します。")).answer(vbOK, U("システム設定の"));
    QTimer::singleShot(0, &dialog, [&] {
        dialog.Command1[2]->click(); // Cancel: open, the input already emptied
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.ImText1->text(), QString());
        // The refused question has already emptied the input, so a name is put back to let the
        // second click start from a filled one.
        dialog.setHijunName(U("標準"));
        dialog.Command1[2]->click();
    });
    EXPECT_TRUE(dialog.Disp(U("標準")));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(dialog.HijunName(), QString());
}

/*
 * Backs up the stored area factors of ticked cases to a text file and restores them into an
 * emptied work file. WriteAreaFactorBackup takes the case list and a target folder,
 * ReadAreaFactorBackup turns the text into candidates, and RestoreAreaFactorBackup writes the
 * chosen candidates to the work file. The tests therefore fill and tick the list first, create the
 * folder, and delete the work file between writing and restoring.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "BulkAreaFactorTestFixture.h"
#include "common/TextFile.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "reports/arealists/BulkAreaFactor.h"
#include "reports/arealists/BulkAreaFactorFiles.h"
#include "platform/text/TextLiterals.h"

using namespace doza;
using doza::U;

namespace bulk_area_factor_files_test {

using C = BulkAreaFactorInput;

class BulkAreaFactorFilesTest : public test::BulkAreaFactorEnv {
protected:
    // Only names the folder; a test has to create it before a backup can be written there.
    QString stage() const { return path(QStringLiteral("stage")); }
    // The work file that holds the corrections; deleting it gives a store without data.
    QString hosei() const { return LotFilePath(QStringLiteral("SI_HOSEI.MDB")); }

    // Two cases with title values and area factors, listed; A-1 ticked.
    void Prepare(C &in) {
        AddCases({{"A", 1, "東町", "1", "1住", "X", 13, 1}, {"B", 2, "西町", "2", "1住", "X", 13, 1}});
        in.RestoreSettings();
        // Set after RestoreSettings, which loads this option itself. With 1 all cases are listed,
        // not just those of one appraiser.
        in.option = 1;
        in.DATA_JIREI_LOAD();
        for (int r = 1; r <= 2; ++r) {
            in.caseList.SetText(C::kUseDistrict, r, r == 1 ? U("住宅") : U("商業"));
            // Writes the cell just set to the work file, where the backup finds it. The comma in
            // the table name below checks that a text with a separator survives the round trip.
            in.DATA_YOUTO_SAVE(C::kUseDistrict, r);
            in.caseList.SetText(C::kTableName, r, U("表,1"));
            in.DATA_YOUTO_SAVE(C::kTableName, r);
        }
        in.visible = true;
        // Opening the input tab shows the first case, A-1, and going back to tab 0 stores its item
        // rows. That is how the road width 4.0m in row 4 reaches the work file.
        in.SwitchTab(1);
        in.factor.SetText(C::kAreaCol, 4, U("4.0m"));
        in.SwitchTab(0);
        in.caseList.SetText(C::kTick, 1, QStringLiteral("1"));
        QDir().mkpath(stage());
    }
};

TEST_F(BulkAreaFactorFilesTest, BackupRefusesWithoutTicksOrData) {
    C in;
    AddCases({{"A", 1, "東町", "1", "1住", "X", 13, 1}});
    in.RestoreSettings();
    in.option = 1;
    in.DATA_JIREI_LOAD();
    MsgBoxResponder r;
    r.answer(vbOK, U("複写したい事例に印をつけてください。"));
    EXPECT_EQ(WriteAreaFactorBackup(in.caseList, stage()), AreaFactorBackupResult::NoneTicked);
    in.TickAll(true);
    // Ticked cases without stored corrections: the heading line alone.
    QDir().mkpath(stage());
    // Empties the table but keeps the file. This counts as Written with the heading alone, while
    // the missing file further down counts as NoData.
    WithOpenDatabase(hosei(), [](Database &db) { db.Execute(U("DELETE FROM 主テーブル")); });
    EXPECT_EQ(WriteAreaFactorBackup(in.caseList, stage()), AreaFactorBackupResult::Written);
    // The backup is written in CP932, so its bytes are decoded before they are compared.
    EXPECT_EQ(FromCp932(readFile(QStringLiteral("stage/SI_HOSEI05.TXT"))), U("\"固定2024\"\r\n"));
    QFile::remove(hosei());
    r.answer(vbOK, U("データが存在しません。"));
    EXPECT_EQ(WriteAreaFactorBackup(in.caseList, stage()), AreaFactorBackupResult::NoData);
    EXPECT_TRUE(r.allAnswered());
}

TEST_F(BulkAreaFactorFilesTest, BackupOfTickedCasesRestoresIntoAnotherWorkFile) {
    C in;
    Prepare(in);
    QStringList progress;
    ASSERT_EQ(WriteAreaFactorBackup(in.caseList, stage(), [&](int, int, const QString &text) { progress << text; }),
              AreaFactorBackupResult::Written);
    // The total is 1 although two cases are listed, because only ticked ones are counted.
    EXPECT_EQ(progress.value(0), U("1／1件 ただ今、「A － 1」複写中・・・"));
    const QString file = stage() + QStringLiteral("/SI_HOSEI05.TXT");
    const QString text = FromCp932(readFile(QStringLiteral("stage/SI_HOSEI05.TXT")));
    EXPECT_TRUE(text.startsWith(U("\"固定2024\"\r\n"))) << text.left(40).toStdString();
    EXPECT_FALSE(text.contains(U("\"B\""))); // only the ticked case
    EXPECT_EQ(in.caseList.GetText(C::kTick, 1), QStringLiteral("1")); // the list keeps its tick

    // Into an empty store: the candidates with their title values, then the rows.
    QFile::remove(hosei());
    // Reading yields candidates only; nothing is stored until they are handed to
    // RestoreAreaFactorBackup.
    const std::vector<AreaFactorCandidate> found = ReadAreaFactorBackup(file);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kanri, U("A"));
    EXPECT_EQ(found[0].no1, 1);
    EXPECT_EQ(found[0].useDistrict, U("住宅"));
    EXPECT_EQ(found[0].tableName, U("表,1"));
    MsgBoxResponder r;
    r.answer(vbOK, U("1件データを復元しました。"));
    EXPECT_EQ(RestoreAreaFactorBackup(file, found), 1);
    EXPECT_EQ(Stored(U("A"), 1, "街路", "道路幅員"), U("4.0m"));
    EXPECT_EQ(Stored(U("A"), 1, "タイトル", "比準表名"), U("表,1"));
    EXPECT_EQ(Stored(U("B"), 2, "タイトル", "用途区分"), U("<none>"));
}

// A table name with quotes at the start, inside and at the end comes back whole; one with a quote directly before
// a comma or a line end is named with its case and item, and no file is written.
TEST_F(BulkAreaFactorFilesTest, QuotedTextsReadBackOrAreNamed) {
    // Texts stand between quotes in the file, so a quote followed by a comma or a line end would
    // read as the end of the field. The second name ends in a comma and a quote, the harmless
    // order.
    const struct {
        const char *name;
        bool named;
    } cases[] = {{"\"表\"1\"", false}, {"表\" 1,\"", false}, {"表\",1", true}, {"表\"\r\n1", true}};
    C in;
    Prepare(in);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        in.caseList.SetText(C::kTableName, 1, U(c.name));
        in.DATA_YOUTO_SAVE(C::kTableName, 1);
        const QString file = stage() + QStringLiteral("/SI_HOSEI05.TXT");
        // Removes the file of the previous round, so that the existence check speaks for this name
        // alone.
        QFile::remove(file);
        MsgBoxResponder r;
        if (c.named)
            r.answer(vbOK, U("A 1－0　内容"));
        EXPECT_EQ(WriteAreaFactorBackup(in.caseList, stage()),
                  c.named ? AreaFactorBackupResult::Failed : AreaFactorBackupResult::Written);
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(QFile::exists(file), !c.named);
        // A refused name leaves no file to read back.
        if (c.named)
            continue;
        const std::vector<AreaFactorCandidate> found = ReadAreaFactorBackup(file);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].tableName, U(c.name));
    }
}

} // namespace bulk_area_factor_files_test

#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

#include "approach/IncomeFixture.h"
#include "approach/ui/ApproachFrame.h"
#include "approach/ui/ApproachScreenFixture.h"
#include "approach/ui/SI_05.h"
#include "approach/ui/SI_06.h"
#include "approach/ui/SI_07.h"
#include "approach/ui/SI_08.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CostApproachDb.h"
#include "storage/IncomeApproachDb.h"
#include "storage/MemoPriceDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/SalesComparisonDb.h"

namespace doza {
namespace {

// One approach screen whose bulk commands run over the marked lots.
struct BulkScreen {
    const char *name;
    const char *file;
    void (*create)(long, const QString &, Database &);
    std::function<ApproachFrame *(const QString &lotNo)> open;
    std::function<void(ApproachFrame *, const QString &tool)> command;
};

template <class Screen> std::function<ApproachFrame *(const QString &)> opener() {
    return [](const QString &lotNo) -> ApproachFrame * {
        auto *f = new Screen;
        f->setAttribute(Qt::WA_DeleteOnClose);
        static_cast<ApproachFrame *>(f)->Disp(lotNo, 0, 0, 0, 0);
        return f;
    };
}

template <class Screen> std::function<void(ApproachFrame *, const QString &)> command() {
    return [](ApproachFrame *f, const QString &tool) { static_cast<Screen *>(f)->DoToolCommand(tool); };
}

const BulkScreen kScreens[] = {
    {"SI_05", "SI_05.MDB", CreateDb_SI_05, opener<SI_05>(), command<SI_05>()},
    {"SI_06", "SI_06.MDB", CreateDb_SI_06, opener<SI_06>(), command<SI_06>()},
    {"SI_07", "SI_07.MDB", CreateDb_SI_07, opener<SI_07>(), command<SI_07>()},
    {"SI_08", "SI_08.MDB", CreateDb_SI_08, opener<SI_08>(), command<SI_08>()},
};

// The screen's file holds A, and a row of another municipality that takes B's number under a unique index, so
// that B's row cannot be added. The screen opens on A with both rows marked and showing their entry marks.
ApproachFrame *OpenOnAWithBUnstorable(const BulkScreen &s, const LotKey &a,
                                      const std::function<void(const LotKey &)> &put) {
    put(a);
    put(LotKey{8, "西町", "B", 0, 0});
    {
        Database db = Database::OpenDatabase(LotFilePath(s.file));
        db.Execute("CREATE UNIQUE INDEX one_number ON 主テーブル (標準宅地番号)");
        db.Close();
    }
    ApproachFrame *f = s.open("A");
    GridModel &list = f->lotList();
    EXPECT_EQ(list.GetText(2, 2), "B");
    f->ClickLotList(1, 1);
    f->ClickLotList(1, 2);
    list.SetText(5, 1, "●");
    list.SetText(5, 2, "●");
    return f;
}

class ApproachBulkMarksTest : public test::ApproachScreenFixture<>, public ::testing::WithParamInterface<int> {};

// A lot the bulk clear cannot store is no lot cleared: it keeps its mark and its entry mark, is not counted,
// and the message says so; the lot stored before it is cleared and unmarked.
TEST_P(ApproachBulkMarksTest, ALotTheBulkClearCannotStoreKeepsItsMarksAndIsNotCounted) {
    {
        const BulkScreen &s = kScreens[GetParam()];
        ApproachFrame *f = OpenOnAWithBUnstorable(s, lot("A"), [&](const LotKey &k) { put(s.file, s.create, k, {}); });
        GridModel &list = f->lotList();
        {
            MsgBoxResponder boxes;
            boxes.answer(vbOK, "印のついているデータをクリアします。")
                .answer(vbOK, "ｴﾗｰ番号：")
                .answer(vbOK, "1件のデータをクリアしました。\r\n\r\n1件は保存できなかったため、印を残しています。");
            s.command(f, "ID_印欄一括画面クリア");
            EXPECT_TRUE(boxes.allAnswered());
        }
        EXPECT_EQ(list.GetText(1, 1), "0");
        EXPECT_EQ(list.GetText(5, 1), "");
        EXPECT_EQ(list.GetText(1, 2), "1");
        EXPECT_EQ(list.GetText(5, 2), "●");
        EXPECT_FALSE(hasRow(s.file, lot("B")));
        f->close();
        flushDeletes();
    }
}

class ApproachBulkRunMarksTest : public test::ApproachScreenFixture<test::IncomeFixture> {};

// The other bulk runs over the marked lots: a lot whose record cannot be stored keeps its mark and its entry
// mark, is not counted, and the end message says so; the lot stored before it is unmarked.
TEST_F(ApproachBulkRunMarksTest, ALotTheBulkRunCannotStoreKeepsItsMarksAndIsNotCounted) {
    struct Run {
        const char *name;
        int screen; // in kScreens
        const char *tool;
        std::function<void(ApproachFrame *)> prepare;
        const char *question, *end;
        int storeErrors = 1; // the boxes of B's failed saves
    };
    const Run runs[] = {
        {"direct method adopted", 1, "ID_直接法一括採用",
         [this](ApproachFrame *) {
             folders().giJireiStoreMode = 3;
             for (const char *no : {"A", "B"}) {
                 const QString kanri1 = QString("Ｄ") + no;
                 addCase("SI_S01", kanri1, 1, {{{1, 4}, 0}, {{1, 5}, 0}, {{6, 0}, 800000}});
                 linkDirectCase(kanri1, no);
             }
         },
         "直接法を採用します。", "1件のデータを処理しました。\r\n\r\n1件は保存できなかったため、印を残しています。",
         2}, // the adopted key, then the figures
        {"income not computable", 1, "ID_一括算定不可能",
         [](ApproachFrame *f) { static_cast<SI_06 *>(f)->Reason->setPlainText("賃貸市場がない"); },
         "全て算定不可能にします。", "処理は終了しました。\r\n\r\n1件は保存できなかったため、印を残しています。"},
        {"cost not applicable", 2, "ID_一括不適用", [](ApproachFrame *f) { f->screen().setText(2, "造成事例なし"); },
         "一括不適用にします。", "処理は終了しました。\r\n\r\n1件は保存できなかったため、印を残しています。"},
    };
    for (const Run &r : runs) {
        SCOPED_TRACE(r.name);
        const BulkScreen &s = kScreens[r.screen];
        QFile::remove(LotFilePath(s.file)); // each run on a file of its own
        ApproachFrame *f = OpenOnAWithBUnstorable(s, lot("A"), [&](const LotKey &k) { put(s.file, s.create, k, {}); });
        r.prepare(f);
        GridModel &list = f->lotList();
        {
            MsgBoxResponder boxes;
            boxes.answer(vbOK, r.question);
            for (int i = 0; i < r.storeErrors; ++i)
                boxes.answer(vbOK, "ｴﾗｰ番号：");
            boxes.answer(vbOK, r.end);
            s.command(f, r.tool);
            EXPECT_TRUE(boxes.allAnswered());
        }
        EXPECT_EQ(list.GetText(1, 1), "0");
        EXPECT_EQ(list.GetText(1, 2), "1");
        EXPECT_EQ(list.GetText(5, 2), "●");
        EXPECT_FALSE(hasRow(s.file, lot("B")));
        f->close();
        flushDeletes();
    }
}

class ApproachMemoImportMarksTest : public test::ApproachScreenFixture<> {};

// The memo-price import counts only the lots it stored; the one it could not store keeps its mark.
TEST_F(ApproachMemoImportMarksTest, ALotTheImportCannotStoreKeepsItsMarkAndIsNotCounted) {
    const QString memo = MemoPriceDbFileName(7, MemoPriceDb::M);
    const auto createMemo = [&](long n, const QString &p, Database &db) { CreateDb_M(n, p, db, memo, false); };
    put(memo, createMemo, lot("A"), {{"今回標準価格A", 45000}});
    put(memo, createMemo, lot("B"), {{"今回標準価格A", 55000}});
    put("SI_05.MDB", CreateDb_SI_05, lot("A"), {});
    put("SI_05.MDB", CreateDb_SI_05, LotKey{8, "西町", "B", 0, 0}, {});
    {
        Database db = Database::OpenDatabase(LotFilePath("SI_05.MDB"));
        db.Execute("CREATE UNIQUE INDEX one_number ON 主テーブル (標準宅地番号)");
        db.Close();
    }
    auto *f = new SI_05;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Disp(QString(), 0, 0, 0, 0);
    f->DoToolCommand("ID_全ON");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "比準価格に取り込みます")
            .answer(vbOK, "ｴﾗｰ番号：")
            .answer(vbOK, "1件のメモ価格データを取り込みました！\r\n\r\n1件は保存できなかったため、印を残しています。");
        f->DoToolCommand("ID_メモ価格取込");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->lotList().GetText(1, 1), "0");
    EXPECT_EQ(f->lotList().GetText(1, 2), "1");
    EXPECT_FALSE(hasRow("SI_05.MDB", lot("B")));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "ｴﾗｰ番号：");
    f->close();
    flushDeletes();
}

INSTANTIATE_TEST_SUITE_P(Screens, ApproachBulkMarksTest, ::testing::Range(0, int(std::size(kScreens))),
                         [](const ::testing::TestParamInfo<int> &info) { return kScreens[info.param].name; });

} // namespace
} // namespace doza

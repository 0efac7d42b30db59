// The conversion commands from the list screen's toolbar: the tools they enable per kind, and 賃貸へ転送 run through
// the dispatcher's question.
#include <QAction>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "cases/datalist/BatchConvertFixture.h"
#include "cases/datalist/ui/KAN_JireiIchiran.h"
#include "common/SettingsRecord.h"
#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"

using namespace doza;
using doza::U;

namespace batch_convert_screen_test {

class ScreenCard : public QObject, public test::ConvertCaller {
public:
    using ConvertCaller::ConvertCaller;
};

class BatchConvertScreenTest : public test::BatchConvertFixture {
protected:
    void TearDown() override {
        UnloadAllForms();
        QCoreApplication::processEvents();
        BatchConvertFixture::TearDown();
    }
    KAN_JireiIchiran *open(ScreenCard &card, const QString &kind) {
        gtSettings().CaseListFilterMode = 0;
        auto *w = new KAN_JireiIchiran;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->Prepare(&card, kind, fileOf(kind), QString(), true);
        return w;
    }
    static bool usable(KAN_JireiIchiran *w, const char *id) {
        QAction *a = w->tool(U(id));
        return a && a->isVisible() && a->isEnabled();
    }
};

TEST_F(BatchConvertScreenTest, ToolsOfTheKindsAreEnabled) {
    struct Case {
        const char *kind, *form;
        std::vector<const char *> usable, hidden;
    } cases[] = {
        {"取引宅地",
         "SI_T01",
         {"ID_値一括変換", "ID_土地の種別一括置換", "ID_貸家建付地建付減価変換"},
         {"ID_賃貸事例一括クリア", "ID_賃貸事例ﾏｽﾀへ転送"}},
        {"直接法",
         "SI_S01",
         {"ID_値一括変換", "ID_値一括変換2", "ID_賃貸事例一括クリア"},
         {"ID_貸家建付地建付減価変換"}},
        {"間接法", "SI_S02", {"ID_賃貸事例ﾏｽﾀへ転送"}, {"ID_値一括変換", "ID_間接事例ﾏｽﾀへ転送"}},
        {"造成", "SI_Z01", {"ID_土地の種別一括置換2"}, {"ID_値一括変換"}},
    };
    for (const Case &k : cases) {
        ScreenCard card(U(k.form));
        KAN_JireiIchiran *w = open(card, U(k.kind));
        for (const char *id : k.usable)
            EXPECT_TRUE(usable(w, id)) << k.kind << " " << id;
        for (const char *id : k.hidden)
            EXPECT_FALSE(usable(w, id)) << k.kind << " " << id;
        w->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(BatchConvertScreenTest, TransferToRentalAfterTheDispatchersQuestion) {
    store(U("間接法"), {U("A"), 1}, [](CardBuffer &card) { card.setText(U("ImT_S02_1"), 9, U("山田ビル")); });
    ScreenCard card(U("SI_S02"));
    KAN_JireiIchiran *w = open(card, U("間接法"));
    dataList().progress = &panel;
    listOf(U("間接法"), {{U("A"), 1}}, {1});
    {
        MsgBoxResponder r;
        r.answer(vbNo, U("印欄にチェックの入っているデータを、賃貸事例に転送しても良いですか？"));
        w->Tool_Menu(U("ID_賃貸事例ﾏｽﾀへ転送"));
        EXPECT_TRUE(r.allAnswered());
    }
    EXPECT_EQ(header(U("賃貸"), {U("A"), 1}, U("ビルアパート名")), U("<none>"));
    MsgBoxResponder r;
    r.answer(vbYes, U("賃貸事例に転送しても良いですか？")).answer(vbOK, U("転送は終了しました。"));
    w->Tool_Menu(U("ID_賃貸事例ﾏｽﾀへ転送"));
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(header(U("賃貸"), {U("A"), 1}, U("ビルアパート名")), U("山田ビル"));
    EXPECT_TRUE(panel.ended.isEmpty()); // no panel for the transfer
    w->close();
}

} // namespace batch_convert_screen_test

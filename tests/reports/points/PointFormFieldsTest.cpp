// Every field the point prints fill or show is an object of its form: fully filled points at every position of
// every form variant, the recording checking the names.
#include "PointPrintFixture.h"
#include "common/TitleInfo.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/points/PointCardPrint.h"
#include "reports/points/PointRateList.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {
namespace {

class PointFormFieldsTest : public PointPrintFixture {
protected:
    // A point with every read field set and every item row present.
    void fullPoint(const QString &kind, const PointKey &k) {
        QVariantMap f{{U("和暦"), U("令和")}, {U("年"), 8},          {U("月"), 1},         {U("価格１"), 100000},
                      {U("時点"), 101},       {U("標準化"), 98},     {U("前年価格"), 9e4}, {U("対前年変動率"), 1},
                      {U("月率変動率"), 0.1}, {U("備考"), U("備考")}};
        for (const char *sub : {"街路", "交通", "環境", "画地", "行政", "その他"})
            f.insert(U("標準化") + U(sub), 1);
        for (int i = 1; i <= 6; ++i) {
            f.insert(U("標準化内訳%1").arg(i), U("七文字の内訳だ"));
            f.insert(U("標準化格差%1").arg(i), -1);
            f.insert(U("標準化条件%1").arg(i), U("画地"));
            if (i <= 5) {
                f.insert(U("時点内訳%1").arg(i), U("内訳"));
                f.insert(U("時点格差%1").arg(i), 1);
            }
        }
        std::map<int, QString> items;
        for (int r = 1; r <= 48; ++r)
            items[r] = U("1200");
        addPoint(kind, k, f, items);
    }
};

TEST_F(PointFormFieldsTest, CardsAndListsFillOnlyFieldsOfTheirForms) {
    titleInfo().gszPriceEra = U("令和");
    titleInfo().gdPriceYear = 8;
    addTitle({{U("価格時点"), U("令和")}, {U("価格年"), 8}, {U("価格月"), 1}, {U("資格"), U("不動産鑑定士")}});
    for (const QString &kind : {kOfficialKind, kBenchmarkKind}) {
        dataList().list().SetMaxRows(0);
        for (int i = 1; i <= 12; ++i) {
            fullPoint(kind, key(1, U("中央"), 5, i));
            listRow(key(1, U("中央"), 5, i), true, U("20260101"));
        }
        PointCardPrinter cards;
        cards.kind = kind;
        cards.PrintTicked(dataList(), kPrintPreview);
        EXPECT_EQ(TakeRecordedPages().size(), 4u) << kind.toStdString();

        for (int form : {2, 3, 4}) {
            if (kind == kBenchmarkKind && form != 2)
                continue;
            for (int i = 1; i <= 12; ++i)
                dataList().list().SetText(1, i, U("1"));
            PointRateListPrinter list;
            list.kind = kind;
            list.options.option = {true, false, form == 2, form == 3, form == 4, false, true, false};
            list.options.check3 = false;
            MsgBoxResponder boxes; // the points are dated for the form without time correction only
            if (kind == kBenchmarkKind || form != 2)
                boxes.answer(vbYes);
            list.PrintTicked(dataList(), kPrintPreview);
            EXPECT_EQ(TakeRecordedPages().size(), 3u) << kind.toStdString() << form;
        }
    }
}

} // namespace
} // namespace doza::test

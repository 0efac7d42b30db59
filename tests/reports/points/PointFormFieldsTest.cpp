// Every field the point prints fill or show is an object of its form: fully filled points at every position of
// every form variant, the recording checking the names.
#include "PointPrintFixture.h"
#include "common/TitleInfo.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/points/PointCardPrint.h"
#include "reports/points/PointRateList.h"

namespace doza::test {
namespace {

QString S(const char *s) {
    return QString::fromUtf8(s);
}

class PointFormFieldsTest : public PointPrintFixture {
protected:
    // A point with every read field set and every item row present.
    void fullPoint(const QString &kind, const PointKey &k) {
        QVariantMap f{{S("和暦"), S("令和")}, {S("年"), 8},          {S("月"), 1},         {S("価格１"), 100000},
                      {S("時点"), 101},       {S("標準化"), 98},     {S("前年価格"), 9e4}, {S("対前年変動率"), 1},
                      {S("月率変動率"), 0.1}, {S("備考"), S("備考")}};
        for (const char *sub : {"街路", "交通", "環境", "画地", "行政", "その他"})
            f.insert(S("標準化") + S(sub), 1);
        for (int i = 1; i <= 6; ++i) {
            f.insert(S("標準化内訳%1").arg(i), S("七文字の内訳だ"));
            f.insert(S("標準化格差%1").arg(i), -1);
            f.insert(S("標準化条件%1").arg(i), S("画地"));
            if (i <= 5) {
                f.insert(S("時点内訳%1").arg(i), S("内訳"));
                f.insert(S("時点格差%1").arg(i), 1);
            }
        }
        std::map<int, QString> items;
        for (int r = 1; r <= 48; ++r)
            items[r] = S("1200");
        addPoint(kind, k, f, items);
    }
};

TEST_F(PointFormFieldsTest, CardsAndListsFillOnlyFieldsOfTheirForms) {
    titleInfo().gszPriceEra = S("令和");
    titleInfo().gdPriceYear = 8;
    addTitle({{S("価格時点"), S("令和")}, {S("価格年"), 8}, {S("価格月"), 1}, {S("資格"), S("不動産鑑定士")}});
    for (const QString &kind : {kOfficialKind, kBenchmarkKind}) {
        dataList().list().SetMaxRows(0);
        for (int i = 1; i <= 12; ++i) {
            fullPoint(kind, key(1, S("中央"), 5, i));
            listRow(key(1, S("中央"), 5, i), true, S("20260101"));
        }
        PointCardPrinter cards;
        cards.kind = kind;
        cards.PrintTicked(dataList(), kPrintPreview);
        EXPECT_EQ(TakeRecordedPages().size(), 4u) << kind.toStdString();

        for (int form : {2, 3, 4}) {
            if (kind == kBenchmarkKind && form != 2)
                continue;
            for (int i = 1; i <= 12; ++i)
                dataList().list().SetText(1, i, S("1"));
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

// The land-type check and replacement and the 建付減価 conversion of 貸家建付地 cases on the transaction list.
#include <gtest/gtest.h>

#include "cases/datalist/BatchConvertFixture.h"
#include "cases/datalist/BatchLandType.h"
#include "platform/msgbox/MsgBox.h"

using namespace doza;
using doza::U;

namespace batch_land_type_test {

class BatchLandTypeTest : public test::BatchConvertFixture {
protected:
    // A transaction case of the land type: its name and, unless `code` is empty, its code row.
    void landType(const CaseKey &key, const char *name, const char *code) {
        store(U("取引宅地"), key, [&](CardBuffer &card) {
            card.setText(U("ImT_T01_1"), 11, U(name));
            card.setCode(11, 1, QString::fromUtf8(code).toDouble());
        });
        if (!*code)
            dropRow(U("取引宅地"), 3, key, 1, 11);
    }
    // A transaction case of the type with its prices (1, 12), (1, 13), 建付減価 (4, 5) and strike-out flag.
    void leased(const CaseKey &key, const char *type, double a, double t, double r, int slash) {
        store(U("取引宅地"), key, [&](CardBuffer &card) {
            card.setText(U("ImT_T01_1"), 12, U(type));
            card.setNumber(U("ImN_T01_1"), 12, a);
            card.setNumber(U("ImN_T01_1"), 13, t);
            card.setNumber(U("ImN_T01_4"), 5, r);
        });
        // The card derives the flag from the reduction; a stored case may say otherwise.
        sql(U("取引宅地"), U("UPDATE 取引宅地補正 SET 建付スラッシュ = ? WHERE 管理１ = ? AND 管理２ = ?"),
            {slash, key.kanri1, key.kanri2});
    }
    QString codeOf(const CaseKey &key) {
        const auto v = row(U("取引宅地"), 3, key, 1, 11);
        return v ? QString::number(*v) : U("<none>");
    }
    QString slash(const CaseKey &key) { return header(U("取引宅地"), key, U("建付スラッシュ")); }
    // header() reads the header table; the flag lies in the correction table.
    QString header(const QString &kind, const CaseKey &key, const QString &field) {
        if (field != U("建付スラッシュ"))
            return BatchFixture::header(kind, key, field);
        const QVariantList v = query(kind, U("SELECT 建付スラッシュ FROM 取引宅地補正 WHERE 管理１ = ? AND 管理２ = ?"),
                                     {key.kanri1, key.kanri2});
        return v.isEmpty() ? U("<none>") : Nz_Str(v.front());
    }
    void types(const std::vector<const char *> &t) {
        for (int r = 1; r <= int(t.size()); ++r)
            dataList().list().SetText(31, r, U(t[r - 1]));
    }

    const CaseKey a{U("A"), 1}, b{U("B"), 2}, c{U("C"), 3}, d{U("D"), 4}, e{U("E"), 5};
};

TEST_F(BatchLandTypeTest, MarkBadTicksEachInvalidCaseOnceInItsFirstRow) {
    landType(a, "住宅地", "1");  // valid
    landType(b, "旧住宅", "12"); // old code
    landType(c, "", "1");        // no name: its code counts as empty
    landType(d, "商業地", "");   // no code row
    landType(e, "林地", "51");   // not allowed for 取引宅地
    listOf(U("取引宅地"), {ToListKey(a), ToListKey(b), ToListKey(b), ToListKey(c), ToListKey(d)}, {1});
    MsgBoxResponder r;
    r.answer(vbOK, U("3件の該当しました。"));
    run("ID_旧土地種別ON");
    EXPECT_TRUE(r.allAnswered());
    const std::vector<bool> expected{false, true, false, true, true};
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(ticked(row), expected[row - 1]) << row;

    listOf(U("取引宅地"), {}, {});
    MsgBoxResponder none;
    none.answer(vbOK, U("該当事例はありません。"));
    run("ID_旧土地種別ON");
    EXPECT_TRUE(none.allAnswered());
}

TEST_F(BatchLandTypeTest, ReplacementByTheDialogsTable) {
    landType(a, "旧住宅", "12");
    landType(b, "旧商業", "13");
    landType(c, "旧工業", "14"); // mapped to its own name and code
    landType(d, "旧林地", "15"); // the dialog's table has no entry for it
    // The list of invalid land types, as the land-type search fills it.
    listOf(U("取引宅地"), {ToListKey(a), ToListKey(b), ToListKey(c), ToListKey(d)}, {});
    QString askedFile;
    convertDialogs().landTypes = [&](const QString &file, const QString &kind) {
        askedFile = file;
        EXPECT_EQ(kind, U("取引宅地"));
        for (int row = 1; row <= 4; ++row)
            EXPECT_TRUE(ticked(row)) << row; // every listed row goes to the dialog
        return std::optional<std::map<QString, LandTypeReplacement>>(
            {{U("12"), {U("住宅地"), U("1")}}, {U("13"), {U(""), U("")}}, {U("14"), {U("旧工業"), U("14")}}});
    };
    MsgBoxResponder r;
    r.answer(vbYes, U("続けて、土地の種別を一括置換しますか？"));
    run("ID_土地の種別一括置換");
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(askedFile, fileOf(U("取引宅地")));
    EXPECT_EQ(header(U("取引宅地"), a, U("土地の種別")), U("住宅地"));
    EXPECT_EQ(codeOf(a), U("1"));
    EXPECT_EQ(header(U("取引宅地"), b, U("土地の種別")), U(""));
    EXPECT_EQ(codeOf(b), U("0"));
    EXPECT_EQ(header(U("取引宅地"), c, U("土地の種別")), U("旧工業"));
    EXPECT_EQ(codeOf(c), U("14"));
    EXPECT_EQ(header(U("取引宅地"), d, U("土地の種別")), U("旧林地"));
    EXPECT_EQ(codeOf(d), U("15"));
    EXPECT_EQ(panel.ended, QStringList{U("変換終了しました。\n（変更 2 件、スキップ 2 件、失敗 0 件）")});
    EXPECT_EQ(dataList().lastSearchCode, 3);
}

TEST_F(BatchLandTypeTest, ReplacementDeclinedChangesNothing) {
    landType(a, "旧住宅", "12");
    listOf(U("取引宅地"), {ToListKey(a)}, {});
    bool asked = false;
    convertDialogs().landTypes = [&](const QString &, const QString &) {
        asked = true;
        return std::optional<std::map<QString, LandTypeReplacement>>();
    };
    MsgBoxResponder r;
    r.answer(vbNo, U("続けて、土地の種別を一括置換しますか？"));
    run("ID_土地の種別一括置換");
    EXPECT_FALSE(asked);
    r.answer(vbYes, U("一括置換しますか？"));
    run("ID_土地の種別一括置換"); // the dialog cancelled
    EXPECT_TRUE(asked);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(header(U("取引宅地"), a, U("土地の種別")), U("旧住宅"));
    EXPECT_TRUE(panel.ended.isEmpty());
}

TEST_F(BatchLandTypeTest, LeasedLandConversionByEitherOption) {
    struct Case {
        int option;
        double a, t, r;
        int slash;
        double rAfter;
        const char *slashAfter;
    } cases[] = {
        {0, 1000, 900, 80, 1, 80, "0"},    // the strike-out removed, the reduction kept
        {0, 1000, 900, 0, 1, 100, "0"},    // no reduction: 100/100
        {1, 1000, 900, 100, 0, 0, "1"},    // corrected to vacant land: struck out
        {1, 1000, 1000, 100, 0, 100, "0"}, // no price correction: as it was
        {1, 1000, 900, 80, 0, 80, "0"},
    };
    for (const Case &k : cases) {
        leased(a, "貸家建付地", k.a, k.t, k.r, k.slash);
        leased(b, "更地", k.a, k.t, k.r, k.slash);
        listOf(U("取引宅地"), {ToListKey(b), ToListKey(a)}, {1, 2});
        types({"更地", "貸家建付地"});
        convertDialogs().tatetuke = [&] { return std::optional<int>(k.option); };
        run("ID_貸家建付地建付減価変換");
        EXPECT_EQ(row(U("取引宅地"), 2, a, 4, 5), k.rAfter) << k.option << " " << k.r;
        EXPECT_EQ(slash(a), U(k.slashAfter)) << k.option << " " << k.r;
        EXPECT_EQ(row(U("取引宅地"), 2, b, 4, 5), k.r); // another type: left alone, unticked
        EXPECT_FALSE(ticked(1));
        EXPECT_FALSE(ticked(2));
    }
}

TEST_F(BatchLandTypeTest, LeasedLandTakesEveryLeasedRowAndAsksWhenNoneIsTicked) {
    for (const CaseKey &k : {a, b, c})
        leased(k, "貸家建付地", 1000, 900, 80, 1);
    listOf(U("取引宅地"), {ToListKey(a), ToListKey(b), ToListKey(c)}, {2});
    types({"貸家建付地", "貸家建付地", "貸家建付地"});
    callFrom("SI_T01");
    convertDialogs().tatetuke = [] { return std::optional<int>(0); };
    run("ID_貸家建付地建付減価変換");
    for (const CaseKey &k : {a, b, c})
        EXPECT_EQ(slash(k), U("0")) << k.kanri1.toStdString();
    EXPECT_EQ(caller->reSearches, 1);
    EXPECT_EQ(panel.ended, QStringList{U("変換終了しました。")});

    // Nothing ticked: asked first; Cancel changes nothing.
    sql(U("取引宅地"), U("UPDATE 取引宅地補正 SET 建付スラッシュ = 1"));
    MsgBoxResponder r;
    r.answer(vbCancel, U("対象事例が選択されていません。\r\n貸家建付地をすべて選択しますか？"));
    run("ID_貸家建付地建付減価変換");
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(slash(a), U("1"));

    // No 貸家建付地 on the list.
    types({"更地", "更地", "更地"});
    r.answer(vbOK, U("貸家建付地が存在しません！"));
    run("ID_貸家建付地建付減価変換");
    EXPECT_TRUE(r.allAnswered());
}

} // namespace batch_land_type_test

// The condition grids of the direct-method, rental, land-development and published-point kinds: what each row
// keeps in "Vovov.ini", in which order, and what comes back.
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QStringList>
#include <stdexcept>

#include "cases/conditions/ConditionRows.h"
#include "common/IniFiles.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace kind_conditions_test {

struct Cell {
    int col, row;
    const char16_t *text;
};

struct Stored {
    const char16_t *key;
    const char16_t *value; // null: the key is absent
};

const ConditionKind &kindOf(const char16_t *name) {
    const ConditionKind *k = ConditionKindByName(U(name));
    if (!k)
        throw std::runtime_error("no kind");
    return *k;
}

// The section as key → value, in file order.
QList<std::pair<QString, QString>> sectionEntries(const QString &section, const QString &file) {
    QList<std::pair<QString, QString>> out;
    const QString all = ReadIniSection(section, file);
    if (all.isEmpty())
        return out;
    for (const QString &line : all.split(QChar(0))) {
        const qsizetype eq = line.indexOf(u'=');
        out.append({line.left(eq), line.mid(eq + 1)});
    }
    return out;
}

QMap<QString, QString> sectionMap(const QString &section, const QString &file) {
    QMap<QString, QString> m;
    for (const auto &[k, v] : sectionEntries(section, file))
        m.insert(k, v);
    return m;
}

class KindConditionsTest : public test::TestEnv {
protected:
    QString ini() const { return path(QStringLiteral("Vovov.ini")); }

    // Every key the kind stores, holding a stale value, so that a deletion shows.
    void staleKeys(const ConditionKind &k) const {
        for (int row : k.saveOrder)
            WriteIni(U(k.kind), ConditionIniKey(k, row), QString(), QStringLiteral("stale"));
    }

    // Over stale keys: lays the grid out, types the cells, saves, and restores into a newly laid-out `back`.
    void saveAndRestore(const ConditionKind &k, const std::vector<Cell> &typed, GridModel &back) const {
        staleKeys(k);
        GridModel g;
        LayOutKindGrid(g, k);
        for (const Cell &t : typed)
            g.SetText(t.col, t.row, U(t.text));
        SaveConditions(g, k);
        LayOutKindGrid(back, k);
        RestoreConditions(back, k, 13);
    }
};

TEST_F(KindConditionsTest, RowsKeepAndRestoreTheirForms) {
    struct Case {
        const char16_t *kind;
        std::vector<Cell> typed;
        std::vector<Stored> stored;
        std::vector<Cell> restored; // "" : the cell comes back empty
    };
    const Case cases[] = {
        // Municipality codes typed by hand are kept as numbers; a text that is no number is not kept.
        {u"直接法", {{2, 2, u"012"}, {3, 2, u"abc"}}, {{u"市区町村ｺｰﾄﾞ", u"12"}}, {{2, 2, u"12"}, {3, 2, u""}}},
        // The site number: name part alone keeps both commas; a full triple comes back in columns 2, 3, 5.
        {u"直接法", {{2, 6, u"A-1"}}, {{u"宅地番号", u"A-1,,"}}, {{2, 6, u"A-1"}, {3, 6, u""}}},
        {u"直接法",
         {{2, 6, u"X"}, {3, 6, u"1"}, {5, 6, u"2"}},
         {{u"宅地番号", u"X,1,2"}},
         {{2, 6, u"X"}, {3, 6, u"1"}, {5, 6, u"2"}}},
        {u"直接法", {}, {{u"宅地番号", nullptr}, {u"県ｺｰﾄﾞ", nullptr}}, {{2, 6, u""}, {2, 1, u""}}},
        // A name part holding "," splits into four parts and is not restored.
        {u"直接法", {{2, 6, u"a,b"}}, {{u"宅地番号", u"a,b,,"}}, {{2, 6, u""}, {3, 6, u""}}},
        {u"直接法",
         {{2, 1, u"13"}, {3, 3, u"101"}, {2, 5, u"基準地"}, {2, 11, u"4.5"}, {4, 14, u"3000"}},
         {{u"県ｺｰﾄﾞ", u"13"},
          {u"市区町村ｺｰﾄﾞ2", u"101"},
          {u"宅地区分", u"基準地"},
          {u"幅員", u"4.5"},
          {u"収益価格", u",3000"}},
         {{2, 1, u"13"}, {2, 3, u"101"}, {2, 5, u"基準地"}, {2, 11, u"4.5"}, {2, 14, u""}, {4, 14, u"3000"}}},
        // Point numbers keep every position; only texts come back.
        {u"公示地", {}, {{u"標準(基準)地番号", u",,,"}}, {{2, 4, u""}}},
        {u"公示地", {{3, 4, u"B"}}, {{u"標準(基準)地番号", u",B,,"}}, {{2, 4, u""}, {3, 4, u"B"}}},
        // Codes in the grey cells of rows 2 and 3 are kept all the same (and close up); 用途番号 is kept as texts.
        {u"基準地",
         {{3, 2, u"101"}, {2, 3, u"205"}, {2, 5, u"12"}, {2, 6, u"2020/04/01"}, {4, 7, u"50000"}},
         {{u"市区町村ｺｰﾄﾞ", u"101"},
          {u"市区町村ｺｰﾄﾞ2", u"205"},
          {u"用途番号", u"12"},
          {u"価格時点", u"2020/04/01"},
          {u"公示(基準)価格", u",50000"}},
         {{2, 2, u"101"}, {3, 2, u""}, {2, 3, u"205"}, {2, 5, u"12"}, {2, 6, u"2020/04/01"}, {4, 7, u"50000"}}},
        // Rental: codes in columns 2 and 4 close up; single bounds; the quoted caption; the blank choice.
        {u"賃貸",
         {{2, 2, u"101"}, {4, 2, u"102"}, {2, 3, u"205"}, {4, 14, u"3000"}, {2, 15, u"2500"}, {2, 6, u"ﾋﾞﾙA"}},
         {{u"市区町村ｺｰﾄﾞ", u"101,102"},
          {u"市区町村ｺｰﾄﾞ2", u"205"},
          {u"実質賃料", u",3000"},
          {u"支払賃料", u"2500"},
          {u"ﾋﾞﾙ\"・ｱﾊﾟｰﾄ名", u"ﾋﾞﾙA"}},
         {{2, 2, u"101"},
          {3, 2, u"102"},
          {4, 2, u""},
          {2, 3, u"205"},
          {2, 14, u""},
          {4, 14, u"3000"},
          {2, 15, u"2500"},
          {2, 6, u"ﾋﾞﾙA"}}},
        {u"賃貸", {{2, 8, u" "}}, {{u"事例区分", nullptr}}, {{2, 8, u""}}},
        {u"賃貸", {{2, 8, u"ネット公開"}}, {{u"事例区分", u"ネット公開"}}, {{2, 8, u"ネット公開"}}},
        // Floor rows: four positions, the empty one kept in place.
        {u"賃貸",
         {{2, 10, u"B1"}, {3, 10, u"1"}, {6, 10, u"3"}, {5, 12, u"地上"}},
         {{u"階層", u"B1,1,,3"}, {u"階層2", u",,"}, {u"階層3", u",,地上"}},
         {{2, 10, u"B1"}, {3, 10, u"1"}, {5, 10, u""}, {6, 10, u"3"}, {5, 12, u"地上"}, {2, 11, u""}}},
        // Row 28 is hidden but kept.
        {u"賃貸", {{2, 28, u"4.5"}}, {{u"幅員", u"4.5"}}, {{2, 28, u"4.5"}}},
        // Development: single bounds; a 0 of 素地の取得価格 comes back, of 素地の補修正後価格 not.
        {u"造成",
         {{2, 10, u"10000"}, {4, 11, u"500"}, {2, 14, u"0"}, {2, 15, u"0"}, {3, 4, u"甲"}, {5, 4, u"乙"}},
         {{u"造成全面積", u"10000"},
          {u"分譲可能面積", u",500"},
          {u"素地の取得価格", u"0"},
          {u"素地の補修正後価格", u"0"},
          {u"評価員名", u"甲,乙"}},
         {{2, 10, u"10000"},
          {4, 11, u"500"},
          {2, 11, u""},
          {2, 14, u"0"},
          {2, 15, u""},
          {2, 4, u"甲"},
          {3, 4, u"乙"},
          {5, 4, u""}}},
        {u"造成", {{2, 8, u" "}}, {{u"事例区分", nullptr}}, {{2, 8, u""}}},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << n++);
        QFile::remove(ini());
        GridModel back;
        saveAndRestore(kindOf(c.kind), c.typed, back);
        const QMap<QString, QString> saved = sectionMap(U(c.kind), ini());
        for (const Stored &s : c.stored) {
            SCOPED_TRACE(U(s.key).toStdString());
            if (s.value)
                EXPECT_EQ(saved.value(U(s.key), QStringLiteral("<absent>")), U(s.value));
            else
                EXPECT_FALSE(saved.contains(U(s.key)));
        }
        for (const Cell &r : c.restored)
            EXPECT_EQ(back.GetText(r.col, r.row), U(r.text)) << "col " << r.col << " row " << r.row;
    }
}

TEST_F(KindConditionsTest, AnEmptyGridDeletesItsKeys) {
    struct Case {
        const char16_t *kind;
        QMap<QString, QString> left;
    };
    const Case cases[] = {
        {u"直接法", {}},
        {u"造成", {}},
        {u"賃貸", {{U(u"階層"), U(u",,")}, {U(u"階層2"), U(u",,")}, {U(u"階層3"), U(u",,")}}},
        {u"公示地", {{U(u"標準(基準)地番号"), U(u",,,")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(U(c.kind).toStdString());
        const ConditionKind &k = kindOf(c.kind);
        GridModel back;
        saveAndRestore(k, {}, back);
        EXPECT_EQ(sectionMap(U(c.kind), ini()), c.left);
        GridModel g;
        LayOutKindGrid(g, k);
        for (int r = 1; r <= k.rows; ++r)
            for (int col = 2; col <= k.cols; ++col)
                if (back.CellType(col, r) != kCellTypeStaticText)
                    EXPECT_EQ(back.GetText(col, r), g.GetText(col, r)) << "col " << col << " row " << r;
    }
}

// New keys are appended in the kind's order of rows, under their captions (continuation rows numbered).
TEST_F(KindConditionsTest, KeysFollowTheKindsOrder) {
    const std::pair<const char16_t *, QStringList> cases[] = {
        {u"直接法",
         {U(u"県ｺｰﾄﾞ"), U(u"市区町村ｺｰﾄﾞ"), U(u"市区町村ｺｰﾄﾞ2"), U(u"評価員名"), U(u"宅地区分"), U(u"宅地番号"),
          U(u"用途(想定建物)"), U(u"収益価格"), U(u"基準階の実質賃料"), U(u"基準階の支払賃料"), U(u"区域区分"),
          U(u"用途地域"), U(u"幅員"), U(u"地積")}},
        {u"賃貸", {U(u"県ｺｰﾄﾞ"),         U(u"市区町村ｺｰﾄﾞ"), U(u"市区町村ｺｰﾄﾞ2"), U(u"評価員名"),   U(u"所在地"),
                   U(u"ﾋﾞﾙ\"・ｱﾊﾟｰﾄ名"), U(u"調査年月日"),   U(u"階層"),          U(u"階層2"),      U(u"階層3"),
                   U(u"賃貸時点"),       U(u"実質賃料"),     U(u"支払賃料"),      U(u"事情補正"),   U(u"土地の種別"),
                   U(u"構造"),           U(u"幅員"),         U(u"契約面積"),      U(u"方位"),       U(u"間取り"),
                   U(u"賃貸用途"),       U(u"賃貸形式"),     U(u"最寄り駅名"),    U(u"最寄バス停"), U(u"建築時期"),
                   U(u"事例区分")}},
        {u"造成",
         {U(u"県ｺｰﾄﾞ"),
          U(u"市区町村ｺｰﾄﾞ"),
          U(u"市区町村ｺｰﾄﾞ2"),
          U(u"評価員名"),
          U(u"所在地"),
          U(u"団地名"),
          U(u"調査年月日"),
          U(u"素地の取得価格"),
          U(u"素地の補修正後価格"),
          U(u"造成後補修正後価格"),
          U(u"付帯費用後修正価格"),
          U(u"有効宅地化率後価格"),
          U(u"土地の種別"),
          U(u"区域区分"),
          U(u"用途地域"),
          U(u"幅員"),
          U(u"造成全面積"),
          U(u"分譲可能面積"),
          U(u"１画地平均面積"),
          U(u"最寄り駅名"),
          U(u"最寄バス停"),
          U(u"事例区分"),
          U(u"防火地域")}},
        {u"公示地",
         {U(u"県ｺｰﾄﾞ"), U(u"市区町村ｺｰﾄﾞ"), U(u"市区町村ｺｰﾄﾞ2"), U(u"標準(基準)地番号"), U(u"用途番号"), U(u"価格時点"),
          U(u"公示(基準)価格")}},
    };
    for (const auto &[kind, keys] : cases) {
        SCOPED_TRACE(U(kind).toStdString());
        const ConditionKind &k = kindOf(kind);
        GridModel g;
        LayOutKindGrid(g, k);
        // A value in column 2 of every kept row, as its cell takes one.
        for (int row : k.saveOrder) {
            const int type = g.CellType(2, row);
            g.SetText(2, row,
                      type == kCellTypeDate       ? QStringLiteral("2020/01/01")
                      : type == kCellTypeComboBox ? g.TypeComboBoxList(2, row).split(u'\t').last()
                                                  : QStringLiteral("1"));
        }
        SaveConditions(g, k);
        QStringList written;
        for (const auto &[key, value] : sectionEntries(U(kind), ini()))
            written << key;
        EXPECT_EQ(written, keys);
    }
}

TEST_F(KindConditionsTest, PublishedPointsKeepOneSectionEach) {
    const ConditionKind &official = kindOf(u"公示地");
    const ConditionKind &benchmark = kindOf(u"基準地");
    EXPECT_EQ(official.spdIndex, benchmark.spdIndex);
    GridModel g;
    LayOutKindGrid(g, official);
    g.SetText(2, 5, QStringLiteral("5"));
    SaveConditions(g, official);
    LayOutKindGrid(g, benchmark);
    EXPECT_EQ(g.GetText(1, 0), U(u"基準地"));
    g.SetText(2, 5, QStringLiteral("7"));
    SaveConditions(g, benchmark);
    EXPECT_EQ(ReadIni(U(u"公示地"), U(u"用途番号")), QStringLiteral("5"));
    EXPECT_EQ(ReadIni(U(u"基準地"), U(u"用途番号")), QStringLiteral("7"));
    LayOutKindGrid(g, official);
    RestoreConditions(g, official, 13);
    EXPECT_EQ(g.GetText(1, 0), U(u"公示地"));
    EXPECT_EQ(g.GetText(2, 5), QStringLiteral("5"));
}

TEST_F(KindConditionsTest, KindsWithoutConditionsKeepNothing) {
    EXPECT_EQ(ConditionKindByName(U(u"利回り事例")), nullptr);
    EXPECT_EQ(ConditionKindByName(U(u"開発法")), nullptr);
    const ConditionKind &indirect = kindOf(u"間接法");
    GridModel g;
    LayOutKindGrid(g, indirect);
    EXPECT_EQ(g.MaxRows(), 39);
    EXPECT_EQ(g.MaxCols(), 5);
    EXPECT_EQ(g.GetText(1, 17), U(u"最寄バス停"));
    g.SetText(2, 4, QStringLiteral("山田"));
    SaveConditions(g, indirect);
    EXPECT_FALSE(QFile::exists(ini()));
    EXPECT_FALSE(ConditionPickList(indirect, g, 2, 1));
}

TEST_F(KindConditionsTest, RentalRow28IsHidden) {
    GridModel g;
    LayOutKindGrid(g, kindOf(u"賃貸"));
    EXPECT_TRUE(g.RowHidden(28));
    EXPECT_FALSE(g.RowHidden(27));
    EXPECT_EQ(g.GetText(4, 11), U(u"階～"));
    EXPECT_EQ(g.CellType(6, 11), kCellTypeNumber);
}

} // namespace kind_conditions_test

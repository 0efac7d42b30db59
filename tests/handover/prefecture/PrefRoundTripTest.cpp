// Write → read round trips of the prefectural hand-over: each file is made by the system's own writer, read
// back by its own reader and stored by its own store into an emptied work folder; what both sides carry must
// come back as it was. What cannot come back is named where the test leaves it out.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <array>
#include <cmath>

#include "common/ShellOps.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "handover/prefecture/PrefBookFixture.h"
#include "handover/prefecture/PrefBookImport.h"
#include "handover/prefecture/PrefExport.h"
#include "handover/prefecture/PrefLotTextImport.h"
#include "handover/prefecture/PrefPriceListStore.h"
#include "handover/prefecture/ui/PrefLotTextMode.h"
#include "handover/prefecture/ui/PrefWorkbookModes.h"
#include "handover/prefecture/ui/SI_EXP_XLS.h"
#include "handover/prefecture/ui/SI_IMP_XLS.h"
#include "lots/RegisterStore.h"
#include "platform/text/TextLiterals.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RateListDb.h"
#include "storage/RegisterDb.h"
#include "support/LotRows.h"

namespace doza::test {
namespace {

using FieldValues = std::vector<std::pair<QString, QVariant>>;

QVariantMap asMap(const FieldValues &values) {
    QVariantMap m;
    for (const auto &[f, v] : values)
        m.insert(f, v);
    return m;
}
QStringList namesOf(const FieldValues &values) {
    QStringList n;
    for (const auto &[f, v] : values)
        n << f;
    return n;
}

class PrefRoundTrip : public PrefBookFixture {
protected:
    void SetUp() override {
        PrefBookFixture::SetUp();
        addTitle();
        out = path(QStringLiteral("out"));
        QDir().mkpath(out);
        m_opener = SetUrlOpener([this](const QUrl &url) {
            opened << url.toLocalFile();
            return true;
        });
        ResetRegisterEntry();
    }
    void TearDown() override {
        SetUrlOpener(m_opener);
        ResetRegisterEntry();
        PrefBookFixture::TearDown();
    }

    static QString regFile() { return RegisterDbFileName(7); }
    static QString memoFile() { return MemoPriceDbFileName(7, MemoPriceDb::M); }
    void putReg(const LotKey &k, const FieldValues &values) {
        PutLotRow(
            regFile(),
            [](long f, const QString &p, Database &db) { CreateDb_H(f, p, db, RegisterDbFileName(7), false); }, k,
            asMap(values));
    }
    void putMemo(const LotKey &k, const FieldValues &values) {
        PutLotRow(
            memoFile(),
            [](long f, const QString &p, Database &db) {
                CreateDb_M(f, p, db, MemoPriceDbFileName(7, MemoPriceDb::M), false);
            },
            k, asMap(values));
    }
    void putSub(const LotKey &k, InsertValues fields) { InsertRow(regFile(), "サブテーブル", fields, &k); }

    PrefExportRequest request(std::vector<LotKey> lots) const {
        PrefExportRequest r;
        r.workFolder = LotWorkFolder();
        r.outFolder = out;
        r.municipalityNo = 7;
        r.municipalityCode = U("東町");
        r.lots = std::move(lots);
        return r;
    }
    // The written file stays in the output folder; the lots' files go, so the store starts from nothing.
    void emptyWorkFiles(std::initializer_list<QString> files) {
        for (const QString &f : files)
            ASSERT_TRUE(!QFile::exists(LotFilePath(f)) || QFile::remove(LotFilePath(f))) << f.toStdString();
    }
    // The import side without the screen: the grid laid out, the file read into it, every row ticked, stored.
    void readTickStore(void (*init)(GridModel &), bool (*read)(GridModel &, const QString &),
                       void (*store)(GridModel &), const QString &file, int rows, const char *done) {
        GridModel grid;
        init(grid);
        ASSERT_TRUE(read(grid, file));
        ASSERT_EQ(grid.MaxRows(), rows);
        for (int r = 1; r <= grid.MaxRows(); ++r)
            grid.SetText(1, r, QStringLiteral("1"));
        boxes.answer(vbOK, U(done));
        store(grid);
        ASSERT_TRUE(boxes.allAnswered());
    }

    // Every field of `want` equals the stored row's: numbers as numbers, texts exactly.
    void expectStored(const QString &file, const QString &table, const LotKey &k, const FieldValues &want) {
        const auto got = row(file, table, k, namesOf(want));
        ASSERT_TRUE(got) << file.toStdString() << " " << table.toStdString() << " " << k.lotNo.toStdString();
        for (const auto &[field, value] : want) {
            const QVariant g = got->value(field);
            if (value.typeId() == QMetaType::Double)
                EXPECT_DOUBLE_EQ(g.toDouble(), value.toDouble())
                    << field.toStdString() << " of " << k.lotNo.toStdString();
            else
                EXPECT_EQ(g.toString().toStdString(), value.toString().toStdString())
                    << field.toStdString() << " of " << k.lotNo.toStdString();
        }
    }

    QString out;
    QStringList opened;

private:
    UrlOpener m_opener;
};

const char16_t *const kDistrictShortTexts[] = {u"普住", u"併住", u"繁華", u"高商", u"普商", u"高住", u"集団",
                                               u"村落", u"大工", u"中工", u"家内", u"農住", u"観光", u"他"};
const char16_t *const kZoningShortTexts[] = {u"１低専", u"２低専", u"１中専", u"２中専", u"１住居",
                                             u"２住居", u"準住居", u"田園住", u"近商",   u"商業",
                                             u"準工",   u"工業",   u"工専",   u"指定無"};
const char16_t *const kPavingTexts[] = {u"有", u"無", u"アスファルト", u"コンクリート", u"未舗装", u"他"};
const char16_t *const kLevelClassTexts[] = {u"ほぼ等高", u"等　高", u"高低差"};

// ---- the price-list workbook ----

// Register fields the workbook carries both ways (the "№" fields come back from the choice masters).
FieldValues priceListRegister(int i) {
    const double n = i;
    return {
        {U("整理番号"), 10.0 + n},
        {U("所在地番"), U("東町%1番地").arg(i)},
        {U("用途区分"), U(kDistrictShortTexts[i % 14])},
        {U("道路幅員"), 6.5 + n},
        {U("道路方位"), U("南東")},
        {U("道路舗装"), U(kPavingTexts[i % 6])},
        {U("道路種別"), U("市道")},
        {U("道路系統"), U("普通")},
        {U("最寄駅"), U("東駅")},
        {U("最寄駅ｍ"), 800.0 + n},
        {U("最寄バス停"), U("東口")},
        {U("最寄バス停ｍ"), 120.0},
        {U("上水道"), U("有")},
        {U("下水道"), U("無")},
        {U("都市ガス"), U("引込可")},
        {U("区域"), U("市街化区域")},
        {U("用途地域"), U(kZoningShortTexts[i % 14])},
        {U("指定建ぺい率"), 60.0},
        {U("指定容積率"), 200.0},
        {U("基準容積率"), 180.0},
        {U("標準規模"), 165.25},
        {U("標準形状"), U("長方形")},
        {U("標準間口"), 11.5},
        {U("標準奥行"), 15.0},
        {U("標準高低差区分"), U(kLevelClassTexts[i % 3])},
        {U("標準接面関係"), U("中間画地")},
        {U("標準標準的使用"), U("戸建住宅")},
        {U("対象規模"), 170.5 + n},
        {U("対象形状"), U("台形")},
        {U("対象間口"), 10.25},
        {U("対象奥行"), 17.0},
        {U("対象高低差区分"), U(kLevelClassTexts[(i + 1) % 3])},
        {U("対象接面関係"), U("角地")},
        {U("対象利用現況"), U("住宅")},
        {U("対象最有効使用"), U("戸建, \"住宅\"")},
        {U("担当鑑定士"), U("山田一郎")},
        {U("緯度"), 34.3851234},
        {U("経度"), 132.4551234},
    };
}
FieldValues priceListPrices(int i) {
    return {{U("今回標準価格A"), 101000.0 + i},
            {U("前回標準価格B"), 100000.0},
            {U("今回鑑定価格C"), 102000.0},
            {U("前回鑑定価格D"), 0.0},
            {U("率1"), 101.05},
            {U("率2"), 0.0}};
}

// Lost on the way by the layout: 基準建ぺい率 and 適用地区 (never stored), 代表不動産鑑定士意見 (emptied), numbers
// past fifteen significant digits, and every row below a lot whose 整理番号 is null (its empty column A ends the
// sheet for the reader).
TEST_F(PrefRoundTrip, PriceListWorkbookBringsBackEveryFieldItCarries) {
    // The choice masters the store fills the "№" fields from, with the numbers the original register holds.
    addChoice(2, 4, U("普住"));
    addChoice(5, 1, U("有"));
    addChoice(5, 2, U("未舗装"));
    addChoice(4, 3, U("南東"));
    addChoice(31, 5, U("ほぼ等高"));
    addChoice(31, 6, U("等　高"));
    addAppraiser(12, U("山田一郎"), 3);

    // One lot per entry of the district and zoning tables, so that every wording pair is walked both ways.
    std::vector<LotKey> lots;
    for (int i = 0; i < 14; ++i) {
        const LotKey k = key(U("住%1").arg(i));
        lots.push_back(k);
        FieldValues reg = priceListRegister(i);
        reg.emplace_back(U("地積"), 999.0);
        reg.emplace_back(U("予備文字"), U("元の予備"));
        putReg(k, reg);
        putSub(k, {{"対象その他特記", U("角地に近い%1").arg(i)}});
        putMemo(k, priceListPrices(i));
    }
    // The grid's price cells hold no decimals, so a price with a fraction comes back rounded to a whole number.
    // Values at the edges of what the cells hold: blanks around a text, a text of digits, an empty text, the
    // largest price the grid's number cells take, small and long-fractioned numbers.
    const LotKey edge = key(U("端"));
    const FieldValues edgeRegister = {
        {U("整理番号"), 1234567.0},   {U("所在地番"), U(" 東町 1番 ")},
        {U("最寄駅"), U("007")},      {U("道路方位"), QString()},
        {U("道路幅員"), 0.001},       {U("最寄駅ｍ"), 0.00001},
        {U("緯度"), 34.123456789012}, {U("経度"), -132.5},
    };
    const FieldValues edgePrices = {{U("今回標準価格A"), 999999999.0}, {U("前回標準価格B"), -5.0}, {U("率1"), 0.5}};
    putReg(edge, edgeRegister);
    putMemo(edge, edgePrices);
    lots.push_back(edge);
    // A lot number with its number parts: written as one text, stored under that text with both parts 0.
    const LotKey withParts = LotKey::FromInputs(7, U("東町"), U("商"), 9, 2);
    putReg(withParts, {{U("整理番号"), 50.0}, {U("所在地番"), U("商1")}});
    lots.push_back(withParts);

    boxes.answer(vbOK, U("鑑定評価価格一覧表を作成しますか？")).answer(vbOK, U("エクセル出力が完了しました。"));
    ExportPriceList(request(lots));
    ASSERT_EQ(opened.size(), 1);
    emptyWorkFiles({regFile(), memoFile()});

    readTickStore(InitPriceListGrid, ReadPriceListWorkbook, ImportPriceList, out + U("/東町鑑定評価価格一覧表.xls"), 16,
                  "エクセルからのデータ取込が完了しました。");
    if (HasFatalFailure())
        return;

    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        const LotKey k = lots[size_t(i)];
        FieldValues want = priceListRegister(i);
        // Not carried, so made anew: 地積 is the workbook's 規模 (対象規模), 予備文字 the district wording.
        want.emplace_back(U("地積"), 170.5 + i);
        want.emplace_back(U("担当鑑定士№"), 12.0);
        want.emplace_back(U("分科会№"), 3.0);
        expectStored(regFile(), U("主テーブル"), k, want);
        expectStored(regFile(), U("サブテーブル"), k, {{U("対象その他特記"), U("角地に近い%1").arg(i)}});
        expectStored(memoFile(), U("主テーブル"), k, priceListPrices(i));
    }
    // "№" fields come back from the masters (texts the masters lack give 0).
    expectStored(regFile(), U("主テーブル"), lots[0],
                 {{U("用途区分№"), 4.0},
                  {U("道路舗装№"), 1.0},
                  {U("道路方位№"), 3.0},
                  {U("標準高低差区分№"), 5.0},
                  {U("対象高低差区分№"), 6.0},
                  {U("予備文字"), U("普通住宅地区")}});
    expectStored(regFile(), U("主テーブル"), lots[4], {{U("道路舗装№"), 2.0}});
    expectStored(regFile(), U("主テーブル"), edge, edgeRegister);
    expectStored(memoFile(), U("主テーブル"), edge, edgePrices);
    // The lot number's parts are folded into its text; the lot is a new one under that text.
    expectStored(regFile(), U("主テーブル"), key(U("商 9 － 2")), {{U("整理番号"), 50.0}, {U("所在地番"), U("商1")}});
    EXPECT_FALSE(row(regFile(), U("主テーブル"), withParts, {}));
    EXPECT_EQ(rowCount(regFile(), U("主テーブル")), 16);
}

// ---- the time-correction-rate workbook ----

TEST_F(PrefRoundTrip, TimeRateWorkbookBringsBackTheRatesAndRemarks) {
    const LotKey a = key(U("住1")), b = key(U("住2"));
    const LotKey withParts = LotKey::FromInputs(7, U("東町"), U("商"), 9, 2);
    {
        Database made;
        CreateDb_SI_OPT_006(1, LotFilePath(U("SI_OPT_006.MDB")), made);
    }
    InsertRow(U("SI_OPT_006.MDB"), "サブテーブル",
              {{"時点修正率1", 100.5},
               {"時点修正率2", 0.0},
               {"時点修正率3", 99.875},
               {"時点修正率4", 98.0},
               {"価格1", 1000.0},
               {"備考", U("横ばい, \"微増\"")}},
              &a);
    InsertRow(U("SI_OPT_006.MDB"), "サブテーブル",
              {{"時点修正率1", 101.123456789}, {"時点修正率2", 1234.5}, {"時点修正率3", -0.5}, {"備考", QString()}},
              &b);
    InsertRow(U("SI_OPT_006.MDB"), "サブテーブル", {{"時点修正率1", 97.0}, {"備考", U("分割")}}, &withParts);
    // Column A, 整理番号, comes from the register: the reader ends a sheet at the first empty A, so a rate row
    // whose lot the register lacks cannot come back.
    for (const LotKey &k : {a, b, withParts})
        putReg(k, {{U("整理番号"), 1.0}});

    boxes.answer(vbOK, U("標準宅地の時点修正率一覧表を作成しますか？")).answer(vbOK, U("エクセル出力が完了しました。"));
    ExportTimeRateList(request({a, b, withParts}));
    emptyWorkFiles({U("SI_OPT_006.MDB")});

    readTickStore(InitRateImportGrid, ReadTimeRateWorkbook, StoreTimeRates,
                  out + U("/東町標準宅地の時点修正率一覧表.xls"), 3, "エクセルからのデータ取込が完了しました。");
    if (HasFatalFailure())
        return;

    // 時点修正率4 and 価格1 to 価格4 are not in the workbook: a new row has the table's defaults.
    const auto rates = [&](const LotKey &k, const FieldValues &want) {
        expectStored(U("SI_OPT_006.MDB"), U("サブテーブル"), k, want);
    };
    rates(a, {{U("時点修正率1"), 100.5},
              {U("時点修正率2"), 0.0},
              {U("時点修正率3"), 99.875},
              {U("備考"), U("横ばい, \"微増\"")},
              {U("時点修正率4"), 0.0},
              {U("価格1"), 0.0}});
    rates(b, {{U("時点修正率1"), 101.123456789},
              {U("時点修正率2"), 1234.5},
              {U("時点修正率3"), -0.5},
              {U("備考"), QString()}});
    rates(key(U("商 9 － 2")), {{U("時点修正率1"), 97.0}, {U("備考"), U("分割")}});
    EXPECT_EQ(rowCount(U("SI_OPT_006.MDB"), U("サブテーブル")), 3);
}

// ---- the prefectural 標準宅地.txt ----

const char16_t *const kShapeTexts[] = {u"正方形", u"ほぼ正方形", u"長方形", u"ほぼ長方形",
                                       u"台形",   u"ほぼ台形",   u"不整形", u"ほぼ整形"};
const char16_t *const kFrontageTexts[] = {u"角地", u"準角地", u"２方路", u"３方路", u"４方路", u"中間画地"};
const char16_t *const kLevelTexts[] = {u"等高", u"高", u"低", u"一部等高"};
const char16_t *const kDirectionTexts[] = {u"東",   u"南",   u"西",   u"北",        u"南東",
                                           u"南西", u"北西", u"北東", u"接面道路無"};
// The short district texts that have a code of their own (農住 and 他 are written as 0 and come back empty).
const char16_t *const kCodedDistricts[] = {u"高商", u"繁華", u"普商", u"大工", u"中工", u"家内",
                                           u"併住", u"高住", u"普住", u"集団", u"村落", u"観光"};

FieldValues takuchiRegister(int i) {
    const double n = i;
    return {
        {U("整理番号"), 20.0 + n},
        {U("所在地番"), U("東町一丁目%1番").arg(i)},
        {U("住居表示"), U("東町1-%1").arg(i)},
        {U("所有者名"), U("山田, \"花子\"")},
        {U("地積"), 150.55 + n},
        {U("施設名"), U("工場")},
        {U("指定建ぺい率"), 60.0},
        {U("指定容積率"), 200.0},
        {U("対象間口"), 10.5},
        {U("対象奥行"), 15.75},
        {U("対象形状"), U(kShapeTexts[i % 8])},
        {U("対象接面関係"), U(kFrontageTexts[i % 6])},
        {U("対象高低差"), U(kLevelTexts[i % 4])},
        {U("対象高低差１"), 0.5},
        {U("対象高低差２"), 1.25},
        {U("道路方位"), U(kDirectionTexts[i % 9])},
        {U("対象利用現況"), U("住宅")},
        {U("標準標準的使用"), U("戸建住宅")},
        {U("対象最有効使用"), U("戸建")},
        {U("標準規模"), 165.0},
        {U("標準形状"), U(kShapeTexts[(i + 3) % 8])},
        {U("標準間口"), 11.0},
        {U("標準奥行"), 16.5},
        {U("標準高低差"), U(kLevelTexts[(i + 1) % 4])},
        {U("標準高低差１"), 0.5},
        {U("標準高低差２"), 0.5},
        {U("標準接面関係"), U(kFrontageTexts[(i + 2) % 6])},
        {U("用途区分"), U(kCodedDistricts[i % 12])},
        {U("担当鑑定士№"), 102.0},
        {U("緯度"), 35.6812345},
        {U("経度"), 139.7671234},
    };
}
FieldValues takuchiOtherTexts(int i) {
    return {{U("街路その他"), QString(80, u'街')}, {U("交通その他"), U("駅近%1").arg(i)},
            {U("環境その他"), U("閑静")},          {U("行政その他"), U("地区計画")},
            {U("標準その他"), U("標準")},          {U("対象その他"), U("角, 地")}};
}
FieldValues takuchiPrices(int i) {
    return {{U("今回標準価格A"), 105000.0 + i},
            {U("前回標準価格B"), 100000.0},
            {U("今回鑑定価格C"), 100001.0},
            {U("前回鑑定価格D"), 30000.0}};
}

// Lost on the way by the layout: blanks around texts (trimmed) and tabs (spaces), coordinates past seven decimals,
// the districts 農住 and 他 (written as 0, read back empty), and the register's own 予備文字 and 近隣地域.
TEST_F(PrefRoundTrip, StandardLotTextBringsBackEveryFieldItCarries) {
    addAppraiser(102, U("評価　次郎"), 1);
    std::vector<LotKey> lots;
    for (int i = 0; i < 12; ++i) {
        const LotKey k = key(QString::number(100 + i));
        lots.push_back(k);
        FieldValues reg = takuchiRegister(i);
        // Not carried by the file; the store writes these anew from other columns (below).
        reg.emplace_back(U("近隣地域"), U("東町一丁目周辺"));
        reg.emplace_back(U("対象規模"), 1.0);
        putReg(k, reg);
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(regFile())));
        Recordset rs = db.OpenRecordset(U("サブテーブル"), RecordsetType::Table);
        rs.AddNew();
        WriteLotKey(rs, k);
        for (const auto &[f, v] : takuchiOtherTexts(i))
            rs.SetValue(f, v);
        rs.Update();
        rs.Close();
        DB_Close(db);
        putMemo(k, takuchiPrices(i));
    }
    // Numbers the file must write in plain decimals, a comma inside a text, coordinates at whole degrees.
    const LotKey edge = key(U("端,1"));
    const FieldValues edgeRegister = {
        {U("整理番号"), 1234567.0}, {U("所在地番"), U("東町1,2番")}, {U("住居表示"), QString()},
        {U("地積"), 0.001},         {U("指定容積率"), 0.0},          {U("対象高低差１"), -0.5},
        {U("緯度"), 24.0},          {U("経度"), 122.9333333},
    };
    const FieldValues edgePrices = {{U("今回標準価格A"), 1500000000.0}, {U("前回標準価格B"), 0.00001}};
    putReg(edge, edgeRegister);
    putMemo(edge, edgePrices);
    lots.push_back(edge);
    // A lot without memo prices or other texts, with its number parts folded into the lot-number text.
    const LotKey withParts = LotKey::FromInputs(7, U("東町"), U("住"), 12, 3);
    putReg(withParts, {{U("整理番号"), 9.0}, {U("所在地番"), U("住12")}, {U("対象高低差"), U("等　高")}});
    lots.push_back(withParts);

    boxes.answer(vbOK, U("標準宅地txtを作成しますか？")).answer(vbOK, U("標準宅地txtの出力が完了しました。"));
    ExportTakuchiText(request(lots));
    ASSERT_EQ(opened.size(), 1);
    emptyWorkFiles({regFile(), memoFile(), U("SI_04.MDB")});

    readTickStore(
        InitTakuchiGrid, [](GridModel &g, const QString &f) { return ReadTakuchiText(g, f); },
        [](GridModel &g) { ImportTakuchiText(g); }, out + U("/標準宅地.txt"), 14,
                  "取込が完了しました。");
    if (HasFatalFailure())
        return;

    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const LotKey k = lots[size_t(i)];
        FieldValues want = takuchiRegister(i);
        // Made from the carried columns: the name from the appraiser master, 対象規模 from 地積, the level
        // classes from the two level differences, 予備文字 the district name of the code.
        want.emplace_back(U("担当鑑定士"), U("評価　次郎"));
        want.emplace_back(U("対象規模"), 150.55 + i);
        want.emplace_back(U("標準高低差区分"), U("等高"));
        want.emplace_back(U("対象高低差区分"), U("高低差"));
        // Column 75 is written as nothing, so 近隣地域 comes back empty.
        want.emplace_back(U("近隣地域"), QString());
        expectStored(regFile(), U("主テーブル"), k, want);
        expectStored(regFile(), U("サブテーブル"), k, takuchiOtherTexts(i));
        FieldValues prices = takuchiPrices(i);
        // 率1 and 率2 are not carried: worked out again from the prices.
        prices.emplace_back(U("率1"), std::round((105000.0 + i) / 100000.0 * 1000) / 10);
        prices.emplace_back(U("率2"), 333.3);
        expectStored(memoFile(), U("主テーブル"), k, prices);
    }
    expectStored(regFile(), U("主テーブル"), lots[8], {{U("予備文字"), U("普通住宅地区")}});
    expectStored(regFile(), U("主テーブル"), edge, edgeRegister);
    expectStored(memoFile(), U("主テーブル"), edge, edgePrices);
    // "等　高" goes out as code 1 and comes back as the table's 等高; the parts fold into the lot number.
    const LotKey folded = key(U("住 12 － 3"));
    expectStored(regFile(), U("主テーブル"), folded,
                 {{U("整理番号"), 9.0}, {U("所在地番"), U("住12")}, {U("対象高低差"), U("等高")}});
    expectStored(memoFile(), U("主テーブル"), folded,
                 {{U("今回標準価格A"), 0.0}, {U("前回標準価格B"), 0.0}, {U("率1"), 0.0}});
    EXPECT_EQ(rowCount(U("SI_04.MDB"), U("主テーブル")), 14);
    EXPECT_EQ(registerEntry().registerKey, folded);
}

// ---- through the two screens ----

class PrefRoundTripScreens : public PrefRoundTrip {
protected:
    void SetUp() override {
        PrefRoundTrip::SetUp();
        for (int m : {0, 5})
            saved[m == 0 ? 0 : 1] = SetPrefImportMode(m, {});
        InstallPrefWorkbookModes();
        InstallPrefLotTextImport();
    }
    void TearDown() override {
        UnloadAllForms();
        SetPrefImportMode(0, saved[0]);
        SetPrefImportMode(5, saved[1]);
        PrefRoundTrip::TearDown();
    }
    // The output screen in the mode, every listed lot ticked, the folder typed, started.
    void exportThroughScreen(int mode, const char *question) {
        auto *f = new SI_EXP_XLS;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->InitExportScreen(mode);
        f->CmdCheck[0]->click();
        f->imTxt0->setText(out);
        boxes.answer(vbOK, U(question)).answer(vbCancel, U("出力したフォルダを開きますか？"));
        f->CmdOk->click();
        f->close();
    }
    // The import screen in the mode: the file typed, listed, every row ticked, started and confirmed.
    void importThroughScreen(int mode, const QString &file, int rows, const char *done) {
        auto *f = new SI_IMP_XLS;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->InitImportScreen(mode);
        f->imTxt0->setText(file);
        f->CmdNext->click();
        ASSERT_EQ(f->grid().MaxRows(), rows);
        f->CmdCheck[0]->click();
        boxes.answer(vbOK, U("取込を開始しますか？")).answer(vbOK, U(done));
        f->CmdOk->click();
        f->close();
    }
    std::array<PrefImportMode, 2> saved;
};

TEST_F(PrefRoundTripScreens, TheOutputScreensFilesComeBackThroughTheImportScreen) {
    addAppraiser(102, U("評価　次郎"), 1);
    const LotKey a = key(U("101")), b = key(U("102"));
    putReg(a, {{U("整理番号"), 1.0},
               {U("所在地番"), U("東町1番")},
               {U("対象形状"), U("台形")},
               {U("用途区分"), U("併住")},
               {U("担当鑑定士№"), 102.0},
               {U("経度"), 132.4551234}});
    putReg(b, {{U("整理番号"), 2.0}, {U("所在地番"), U("東町2番")}, {U("道路舗装"), U("有")}});
    putSub(a, {{"対象その他特記", U("特記")}, {"対象その他", U("角")}});
    putMemo(b, {{U("今回標準価格A"), 52000.0}, {U("前回鑑定価格D"), 51000.0}});

    exportThroughScreen(0, "鑑定評価価格一覧表を作成しますか？");
    exportThroughScreen(2, "標準宅地txtを作成しますか？");
    ASSERT_TRUE(boxes.allAnswered());
    emptyWorkFiles({regFile(), memoFile()});

    importThroughScreen(0, out + U("/東町鑑定評価価格一覧表.xls"), 2, "エクセルからのデータ取込が完了しました。");
    expectStored(regFile(), U("主テーブル"), a,
                 {{U("整理番号"), 1.0},
                  {U("所在地番"), U("東町1番")},
                  {U("対象形状"), U("台形")},
                  {U("用途区分"), U("併住")},
                  {U("経度"), 132.4551234}});
    expectStored(regFile(), U("サブテーブル"), a, {{U("対象その他特記"), U("特記")}});
    expectStored(regFile(), U("主テーブル"), b, {{U("道路舗装"), U("有")}});
    expectStored(memoFile(), U("主テーブル"), b, {{U("今回標準価格A"), 52000.0}, {U("前回鑑定価格D"), 51000.0}});
    emptyWorkFiles({regFile(), memoFile()});

    importThroughScreen(5, out + U("/標準宅地.txt"), 2, "取込が完了しました。");
    expectStored(regFile(), U("主テーブル"), a,
                 {{U("整理番号"), 1.0},
                  {U("所在地番"), U("東町1番")},
                  {U("対象形状"), U("台形")},
                  {U("用途区分"), U("併住")},
                  {U("担当鑑定士"), U("評価　次郎")},
                  {U("経度"), 132.4551234}});
    expectStored(regFile(), U("サブテーブル"), a, {{U("対象その他"), U("角")}});
    expectStored(memoFile(), U("主テーブル"), b, {{U("今回標準価格A"), 52000.0}, {U("前回鑑定価格D"), 51000.0}});
    EXPECT_TRUE(boxes.allAnswered());
}

} // namespace
} // namespace doza::test

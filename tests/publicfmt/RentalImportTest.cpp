/*
 * Runs the rental import JIREI_S05 on real files and reads the resulting case tables back. A test
 * takes the columns from full(), changes a few, lets writePcf() turn them into lines of PCF.TXT
 * and describes the chosen list rows with runOf(). The import pairs rows with records by their
 * order, stores a case under the key of its row and clears the tick of a row it has written.
 * headerOf() and rowOf() then show the stored fields and numbers, while the fixture's prepared
 * answers and the message responder stand in for the user.
 */
#include <gtest/gtest.h>

#include "settings/ChoiceMasters.h"

#include <QFile>

#include <map>
#include <variant>

#include "cases/datalist/BatchFixture.h"
#include "common/DbOpener.h"
#include "exchange/PubFmt2027.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbVariant.h"
#include "publicfmt/import/PubImportRun.h"
#include "publicfmt/import/RentalImport.h"
#include "publicfmt/write/RentalFile.h"
#include "settings/MasterListSupport.h"
#include "settings/unifiedcodes/UniCodeLists.h"
#include "storage/MasterDbs.h"

namespace doza::test {
namespace {

using Columns = std::map<QString, QVariant>;

// Rental lines written by the record class and imported into the work folder's SI_S05.MDB; the code
// databases the import reads hold the program's built-in lists.
class PubRentalImportTest : public BatchFixture {
protected:
    // The base fixture has to run first, because the folder settings changed here belong to it.
    // The code databases must exist before an import starts, since the names stored in a case are
    // looked up in them.
    void SetUp() override {
        BatchFixture::SetUp();
        folders().gszUnifiedCodePath = path("CODE");
        QDir().mkpath(path("CODE"));
        for (int kind : {7, 17, 41, 42, 64, 85, 86, 92, 93, 94, 96, 97, 100, 101, 102, 103, 104, 106}) {
            UniCodeList list;
            BuildBuiltInList('U', kind, list);
            const QString file = codeFile(kind);
            Database made;
            Create_CodeDB(1, 0, file, made);
            std::vector<QVariantList> rows;
            // The row number is taken before the row is appended, so the first entry gets 1, the
            // second 2 and so on in list order.
            for (const UniCodeItem &e : list)
                rows.push_back({double(rows.size() + 1), double(e.Code), e.Name, e.KanpoName});
            InsertRows(file, U("INSERT INTO コード表 (行番号, コード, 内容, 官報公示) VALUES (?, ?, ?, ?)"), rows);
        }
    }
    // The kind is padded with zeros to three digits: 7 gives CODE_007.MDB and 106 gives
    // CODE_106.MDB.
    QString codeFile(int kind) const { return path("CODE/CODE_%1.MDB").arg(kind, 3, 10, QChar(u'0')); }
    QString pcf() const { return path("TMP/PCF.TXT"); }
    QString db() const { return JireiDB_Path(U("S05.MDB")); }

    // A full record of this system: every column the import reads.
    static Columns full(const QString &key1, double key2) {
        // Values stand here as the file carries them, not as the case stores them: codes are
        // texts, dates are numbers such as 20240315, and the circumstance rate is 100 for "no
        // correction". Tests that change one column rely on the rest being complete, so a new
        // column read by the import belongs here too.
        return {
            {U("[賃貸事例番号][賃貸事例番号1]"), key1},
            {U("[賃貸事例番号][賃貸事例番号2]"), key2},
            {U("[市区町村][都道府県コード]"), U("13")},
            {U("[市区町村][市区町村コード]"), U("101")},
            {U("[郵便番号]"), U("1000001")},
            {U("[所在及び地番][所在地]"), U("千代田区千代田三丁目")},
            {U("[所在及び地番][地番]"), U("1番")},
            {U("[所在及び地番][その他の地番等]"), U("の2")},
            {U("[住居表示]"), U("千代田1-1")},
            {U("[ビル・アパート名]"), U("青葉ハイツ")},
            {U("[交通接近情報][最寄駅路線名]"), U("中央線")},
            {U("[交通接近情報][最寄駅名]"), U("東京")},
            {U("[交通接近情報][最寄駅からの方位]"), U("2")},
            {U("[交通接近情報][最寄駅道路距離]"), 800},
            {U("[交通接近情報][最寄バス停名]"), U("一丁目")},
            {U("[交通接近情報][最寄バス停からの方位]"), U("4")},
            {U("[交通接近情報][最寄バス停道路距離]"), 120},
            {U("[環境情報][日照景観等]"), U("良好")},
            {U("[環境情報][周囲の利用状況]"), U("住宅")},
            {U("[行政的情報等][土地の種別]"), U("61")},
            {U("[行政的情報等][建物品等]"), U("1")},
            {U("[行政的情報等][区域区分]"), U("1")},
            {U("[行政的情報等][用途地域]"), U("05")},
            {U("[行政的情報等][指定建蔽率]"), 60},
            {U("[行政的情報等][指定容積率]"), 200},
            {U("[賃貸物件内容][賃貸用途コード]"), U("1")},
            {U("[賃貸物件内容][賃貸用 その他]"), U("用途他")},
            {U("[賃貸物件内容][階層(自)地上地下]"), U("1")},
            {U("[賃貸物件内容][階層(自)階数]"), 2},
            {U("[賃貸物件内容][階層(至)地上地下]"), U("2")},
            {U("[賃貸物件内容][階層(至)階数]"), 1},
            {U("[賃貸物件内容][契約面積]"), 55.25},
            {U("[賃貸物件内容][方位]"), U("3")},
            {U("[賃貸物件内容][間取り]"), U("2LDK")},
            {U("[賃貸物件内容][賃貸形式コード]"), U("1")},
            {U("[賃貸物件内容][賃貸形式その他]"), U("形式他")},
            {U("[賃貸物件内容][内装コード]"), U("1")},
            {U("[賃貸物件内容][内装その他]"), U("内装他")},
            {U("[賃貸物件内容][設備ＯＡフロア]"), U("2")},
            {U("[賃貸物件内容][設備オートロック]"), U("0")},
            {U("[賃貸物件内容][設備ＥＶ]"), U("1")},
            {U("[賃貸物件内容][設備その他内容]"), U("設備他")},
            {U("[建物情報][建物・用途]"), U("共同住宅")},
            {U("[建物情報][構造・区分]"), U("2")},
            {U("[建物情報][構造・その他]"), U("構造他")},
            {U("[建物情報][階数・地上]"), 5},
            {U("[建物情報][階数・地下]"), 1},
            {U("[建物情報][建築時期・年号]"), U("2")},
            {U("[建物情報][建築時期・年]"), 10},
            {U("[建物情報][建築時期・月]"), 4},
            {U("[建物情報][延床面積]"), 1234.5},
            {U("[賃貸契約内容][月額支払賃料総額]"), 150000},
            {U("[賃貸契約内容][月額支払賃料単価]"), 2715},
            {U("[賃貸契約内容][保証金等総額]"), 300000},
            {U("[賃貸契約内容][保証金等単価]"), 5430},
            {U("[賃貸契約内容][権利金等総額]"), 150000},
            {U("[賃貸契約内容][権利金等単価]"), 2715},
            {U("[賃貸契約内容][運用利回り]"), 5},
            {U("[賃貸契約内容][償却年数]"), 2},
            {U("[賃貸契約内容][月額実質賃料総額]"), 160000},
            {U("[賃貸契約内容][月額実質賃料単価]"), 2896},
            {U("[賃貸契約内容][共益費との関係]"), U("1")},
            {U("[賃貸契約内容][共益費総額]"), 5000},
            {U("[賃貸契約内容][共益費単価]"), 90},
            {U("[賃貸契約内容][駐車場料金との関係]"), U("1")},
            {U("[賃貸契約内容][駐車場料金単価]"), 24000},
            {U("[賃貸契約内容][契約形態]"), U("1")},
            {U("[取引の事情][事情の有無]"), U("1")},
            {U("[取引の事情][事情の内容]"), U("親族間")},
            {U("[取引の事情][事情補正率]"), 100},
            {U("[時点修正率][賃貸時点]"), 20240301},
            {U("[時点修正率][契約期間]"), 2},
            {U("[時点修正率][時点修正率]"), 101.5},
            {U("[時点修正率][月率変動率]"), 0.12},
            {U("[標準化補正][標準化補正率]"), 98.5},
            {U("[特記事項][その他特記事項1]"), U("一")},
            {U("[特記事項][その他特記事項2]"), QString()},
            {U("[特記事項][その他特記事項3]"), U("三")},
            {U("[特記事項][その他特記事項4]"), U("四")},
            {U("[収集者][評価員番号]"), U("00123")},
            {U("[収集者][評価員名]"), U("鑑定太郎")},
            {U("[調査年月日]"), 20240315},
            {U("[公開区分][賃貸事例区分]"), U("1")},
            {U("[賃料水準][賃料水準との関係]"), U("1")},
            {U("[数値フリー項目][数値予備1]"), 77},
            {U("[文字フリー項目][文字予備1]"), U("R-77")},
            {U("[区分][識別コード]"), U("VESTREL")},
        };
    }

    // Writes the records as lines of the rental file; a record given as text is written as that line.
    void writePcf(const std::vector<std::variant<Columns, QByteArray>> &records) {
        // The ASSERTs in this helper end only the helper, not the calling test, which would go on
        // with the PCF.TXT of before.
        QDir().mkpath(path("TMP"));
        QByteArray bytes;
        for (const auto &r : records) {
            if (const QByteArray *raw = std::get_if<QByteArray>(&r)) {
                bytes += *raw + "\r\n";
                continue;
            }
            // A new writer is used for each record and its output goes through one.txt, so that
            // raw lines can be placed between written ones in the given order.
            ClsPubFmt2027 w;
            ASSERT_TRUE(w.InitClass(1, 3));
            const QString one = path("TMP/one.txt");
            ASSERT_TRUE(w.FileWriteOpenText(one, true));
            for (const auto &[name, value] : std::get<Columns>(r))
                w.SetCOLDATA(name, value);
            ASSERT_EQ(w.FileWrite_JireiH23(true), 0);
            // The text has to be closed before it is read back, otherwise buffered bytes could be
            // missing from the collected lines.
            w.FileCloseText();
            QFile f(one);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            bytes += f.readAll();
        }
        // Opening for writing alone truncates, so a second call in the same test replaces the
        // earlier records. The file is closed when this object goes out of scope, before the
        // import opens it.
        QFile out(pcf());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    // The run over list rows with these keys and ticks.
    PubImportRun runOf(const std::vector<std::pair<CaseKey, bool>> &rows) {
        // The rows keep the order given here, which matters because the import walks them
        // alongside the records. Their keys need not equal those inside the records.
        PubImportRun run;
        run.stagedFilePath = pcf();
        for (const auto &[key, ticked] : rows) {
            PubImportRow row;
            row.ticked = ticked;
            row.key1 = key.kanri1;
            row.key2 = key.kanri2;
            run.rows.push_back(row);
        }
        return run;
    }
    // One character per row in list order: "011" means that the first row was imported and the
    // other two are still ticked.
    static QString ticks(const PubImportRun &run) {
        QString out;
        for (const PubImportRow &r : run.rows)
            out += r.ticked ? u'1' : u'0';
        return out;
    }

    QString headerOf(const CaseKey &k, const QString &field) { return header(U("賃貸"), k, field); }
    // A missing row gives "-", so it cannot be mistaken for a stored 0. Fifteen significant digits
    // print 55.25 as "55.25" without binary rounding noise.
    QString rowOf(int table, const CaseKey &k, int page, int no) {
        const std::optional<double> v = row(U("賃貸"), table, k, page, no);
        return v ? QString::number(*v, 'g', 15) : U("-");
    }
};

// The broadest check of the mapping: one complete record is imported, then the header fields, the
// numbers, the codes and finally the exact set of row addresses are compared.
TEST_F(PubRentalImportTest, ALineOfTheRecordClassBecomesTheCaseRows) {
    writePcf({full(U("R"), 1)});
    PubImportRun run = runOf({{{U("R"), 1}, true}});
    QStringList statuses;
    run.hooks.status = [&](const QString &s) { statuses << s; };
    // With this option the kanji numeral before 丁目 becomes a full-width digit, 三丁目 to ３丁目. The
    // ordinary digits of 1番 stay as they are.
    run.options.chomeDigits = true;
    EXPECT_EQ(JIREI_S05(WorkFolderPath(), U("SI_S05.MDB"), run), 1);
    EXPECT_EQ(ticks(run), U("0"));
    EXPECT_FALSE(run.stopped);
    EXPECT_EQ(statuses, QStringList{U("ただいま、賃貸事例R－1読込中・・")});
    const CaseKey k{U("R"), 1};
    // Coded columns arrive as names: direction codes 3, 2 and 4 become 西, 南 and 北, and zone code 1
    // becomes 市街化区域. The empty second remark still takes up its line, hence the two line breaks
    // between 一 and 三.
    const std::pair<const char *, QString> fields[] = {
        {"事例区分公開", U("1")},
        {"事例番号", U("R-77")},
        {"評価員", U("鑑定太郎")},
        {"調査和暦", U("令和")},
        {"郵便番号", U("1000001")},
        {"所在地番", U("千代田区千代田３丁目1番の2")},
        {"住居表示", U("千代田1-1")},
        {"ビルアパート名", U("青葉ハイツ")},
        {"土地の種別", U("住宅地(高級)")},
        {"共益費との関係", U("共益費別")},
        {"階層１", U("地上")},
        {"階層２", U("地下")},
        {"方位", U("西")},
        {"間取り", U("2LDK")},
        {"賃貸和暦", U("令和")},
        {"契約用途他", U("用途他")},
        {"契約賃貸他", U("形式他")},
        {"契約内装他", U("内装他")},
        {"ＯＡフロアー", U("有")},
        {"オートロック", U("無")},
        {"設備他", U("設備他")},
        {"事情の有無", U("有")},
        {"事情の内容", U("親族間")},
        {"建物用途", U("共同住宅")},
        {"構造", U("ＲＣ")},
        {"その他構造", U("構造他")},
        {"建築和暦", U("平成")},
        {"最寄り駅線", U("中央線")},
        {"最寄り駅", U("東京")},
        {"最寄り駅方位", U("南")},
        {"最寄りバス停", U("一丁目")},
        {"最寄りバス停方位", U("北")},
        {"自然環境", U("良好")},
        {"周辺利用状況", U("住宅")},
        {"区域区分", U("市街化区域")},
        {"用途地域", U("商業")},
        {"特記事項", U("一\r\n\r\n三\r\n四")},
    };
    for (const auto &[field, want] : fields)
        EXPECT_EQ(headerOf(k, U(field)), want) << field;
    // Page, number and value in 賃貸事例２. The survey date 20240315 is split into 6, 3 and 15, the
    // year counted in its era (2024 - 2018). The circumstance rate 100 is kept at 3/2 and leaves a
    // difference of 0 at 1/25. The parking charge 24000 is stored as a twelfth, 2000, at 1/30.
    const std::tuple<int, int, QString> values[] = {
        {1, 2, U("13")},      {1, 3, U("101")},     {1, 4, U("77")},      {1, 5, U("6")},      {1, 6, U("3")},
        {1, 7, U("15")},      {1, 8, U("2")},       {1, 9, U("1")},       {1, 10, U("55.25")}, {1, 11, U("6")},
        {1, 12, U("3")},      {1, 13, U("1")},      {1, 14, U("2")},      {1, 15, U("5")},     {1, 16, U("2")},
        {1, 17, U("150000")}, {1, 18, U("2715")},   {1, 19, U("160000")}, {1, 20, U("2896")},  {1, 21, U("300000")},
        {1, 22, U("5430")},   {1, 23, U("150000")}, {1, 24, U("2715")},   {1, 25, U("0")},     {1, 28, U("90")},
        {1, 29, U("5000")},   {1, 30, U("2000")},   {2, 0, U("5")},       {2, 1, U("1")},      {2, 2, U("1234.5")},
        {2, 3, U("10")},      {2, 4, U("4")},       {2, 9, U("800")},     {2, 10, U("120")},   {2, 11, U("60")},
        {2, 13, U("200")},    {3, 0, U("2896")},    {3, 1, U("2715")},    {3, 2, U("100")},    {3, 3, U("0.12")},
        {3, 4, U("101.5")},   {3, 5, U("98.5")},
    };
    for (const auto &[p, n, want] : values)
        EXPECT_EQ(rowOf(2, k, p, n), want) << "value " << p << "/" << n;
    // Page, number and value in 賃貸事例３, which keeps the codes behind the names. The era rows 1/5,
    // 1/17 and 2/4 hold the year to add to the era year: 2018 + 6 gives 2024, and 1988 + 10 gives
    // 1998 for the building. The appraiser number "00123" loses its leading zeros.
    const std::tuple<int, int, QString> codes[] = {
        {1, 2, U("0")},  {1, 3, U("123")}, {1, 5, U("2018")}, {1, 7, U("1000001")}, {1, 11, U("0")}, {1, 12, U("61")},
        {1, 13, U("1")}, {1, 14, U("2")},  {1, 15, U("3")},   {1, 17, U("2018")},   {1, 18, U("1")}, {1, 20, U("1")},
        {1, 22, U("1")}, {1, 28, U("1")},  {1, 30, U("1")},   {1, 34, U("2")},      {1, 35, U("0")}, {1, 36, U("1")},
        {2, 1, U("1")},  {2, 2, U("2")},   {2, 4, U("1988")}, {2, 10, U("2")},      {2, 12, U("4")}, {2, 15, U("1")},
        {2, 16, U("5")}, {2, 19, U("0")},
    };
    for (const auto &[p, n, want] : codes)
        EXPECT_EQ(rowOf(3, k, p, n), want) << "code " << p << "/" << n;
    EXPECT_EQ(rowOf(3, k, 1, 1), U("-")); // rows the import does not list are not written
    // Exactly the listed rows of both tables, each once.
    auto addresses = [&](const char *table) {
        // Page and number are folded into one address, page 2 number 13 becoming 213. Neither a
        // row too many, a missing row nor a duplicate can pass the comparison of the joined list.
        QStringList out;
        for (const QVariant &v : column(db(), U("SELECT 頁番号 * 100 + 値番号 FROM ") + U(table) +
                                                  U(" WHERE 管理１ = 'R' ORDER BY 頁番号, 値番号")))
            out << QString::number(v.toInt());
        return out.join(u',');
    };
    EXPECT_EQ(addresses("賃貸事例２"), U("102,103,104,105,106,107,108,109,110,111,112,113,114,115,116,117,118,119,120,"
                                         "121,122,123,124,125,128,129,130,200,201,202,203,204,209,210,211,213,"
                                         "300,301,302,303,304,305"));
    EXPECT_EQ(addresses("賃貸事例３"), U("102,103,105,106,107,108,109,110,111,112,113,114,115,116,117,118,119,120,"
                                         "121,122,123,127,128,129,130,131,132,133,134,135,136,"
                                         "200,201,202,203,204,208,209,210,211,212,213,214,215,216,217,218,219"));
}

// Each case replaces a few columns of a complete record and compares just the rows and fields
// these influence. A record whose 識別コード is another system's is still imported, but its free number
// and free text are not taken over as the case number.
TEST_F(PubRentalImportTest, EdgeValuesOfTheColumns) {
    struct Case {
        const char *what;
        Columns changes;
        std::vector<std::tuple<int, int, int, QString>> rows; // table, page, number, value
        std::vector<std::pair<const char *, QString>> fields;
    };
    // In a double-byte encoding 58 kana and one letter make 117 bytes, 59 kana make 118. Up to 117
    // the remark is followed by a line break; at 118 the next remark is joined to it directly. As
    // the second remark is empty, the longer text is followed by one break before 三 instead of
    // two.
    const QString r117 = QString(58, u'あ') + U("a"), r118 = QString(59, u'あ');
    // Several inputs have a special zero. A circumstance rate of 110 gives the difference 10, but
    // a rate of 0 gives 0, not -100. A six-digit rent date keeps its year and month with day 0.
    // Building era code 0 is named 不詳, an empty era has no name, and both have era year 0. A code
    // missing from its list loses its name while its number is still stored.
    const Case cases[] = {
        {"no survey date",
         {{U("[調査年月日]"), 0}},
         {{2, 1, 5, U("0")}, {2, 1, 6, U("0")}, {2, 1, 7, U("0")}, {3, 1, 5, U("0")}},
         {{"調査和暦", QString()}}},
        {"rent date of year and month",
         {{U("[時点修正率][賃貸時点]"), 202403}},
         {{2, 1, 11, U("6")}, {2, 1, 12, U("3")}, {2, 1, 13, U("0")}, {3, 1, 17, U("2018")}},
         {{"賃貸和暦", U("令和")}}},
        {"circumstance 0", {{U("[取引の事情][事情補正率]"), 0}}, {{2, 1, 25, U("0")}, {2, 3, 2, U("0")}}, {}},
        {"circumstance 110", {{U("[取引の事情][事情補正率]"), 110}}, {{2, 1, 25, U("10")}, {2, 3, 2, U("110")}}, {}},
        {"unknown building era 0",
         {{U("[建物情報][建築時期・年号]"), U("0")}},
         {{3, 2, 4, U("0")}},
         {{"建築和暦", U("不詳")}}},
        {"empty building era",
         {{U("[建物情報][建築時期・年号]"), QString()}},
         {{3, 2, 4, U("0")}},
         {{"建築和暦", QString()}}},
        {"codes not in the lists",
         {{U("[行政的情報等][区域区分]"), U("5")},
          {U("[行政的情報等][用途地域]"), U("99")},
          {U("[行政的情報等][土地の種別]"), QString()}},
         {{3, 2, 15, U("5")}, {3, 2, 16, U("99")}, {3, 1, 12, U("0")}},
         {{"区域区分", QString()}, {"用途地域", QString()}, {"土地の種別", QString()}}},
        {"remark of 117 bytes",
         {{U("[特記事項][その他特記事項1]"), r117}},
         {},
         {{"特記事項", r117 + U("\r\n\r\n三\r\n四")}}},
        {"remark of 118 bytes",
         {{U("[特記事項][その他特記事項1]"), r118}},
         {},
         {{"特記事項", r118 + U("\r\n三\r\n四")}}},
        // An Integer field: a number class as its number; no class, or a text it cannot hold, leaves it unset.
        {"class 9", {{U("[公開区分][賃貸事例区分]"), U("9")}}, {}, {{"事例区分公開", U("9")}}},
        {"no class", {{U("[公開区分][賃貸事例区分]"), QString()}}, {}, {{"事例区分公開", QString()}}},
        {"class not a number", {{U("[公開区分][賃貸事例区分]"), U("A")}}, {}, {{"事例区分公開", QString()}}},
        {"another system's record",
         {{U("[区分][識別コード]"), U("OTHER")}},
         {{2, 1, 4, U("-")}},
         {{"事例番号", QString()}}},
    };
    // The cases go into the same database one after the other, so each gets its own second key.
    // With a repeated key the import would ask about overwriting, and rows of an earlier case
    // could satisfy a later check.
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Columns record = full(U("E"), ++n);
        for (const auto &[name, value] : c.changes)
            record[name] = value;
        writePcf({record});
        PubImportRun run = runOf({{{U("E"), double(n)}, true}});
        ASSERT_EQ(JIREI_S05(WorkFolderPath(), U("SI_S05.MDB"), run), 1);
        const CaseKey k{U("E"), double(n)};
        for (const auto &[table, page, no, want] : c.rows)
            EXPECT_EQ(rowOf(table, k, page, no), want) << table << ":" << page << "/" << no;
        for (const auto &[field, want] : c.fields)
            EXPECT_EQ(headerOf(k, U(field)), want) << field;
    }
}

// The names come from the code databases alone: without one its field is empty, its code row still the code;
// without the era master the era codes are 0 while the era names stay.
TEST_F(PubRentalImportTest, MissingCodeDatabasesGiveEmptyNamesAndAMissingEraMasterEraCode0) {
    // Kind 106 supplies the names of 土地の種別 and kind 7 those of the directions. The list for 区域区分
    // is left in place as a control: its name must still be found.
    ASSERT_TRUE(QFile::remove(codeFile(106)));
    ASSERT_TRUE(QFile::remove(codeFile(7)));
    ASSERT_TRUE(QFile::remove(AddBackslash(folders().gszCaseMasterPath) + U("MST_001.MDB")));
    Columns record = full(U("N"), 1);
    record[U("[所在及び地番][所在地]")] = U("千代田区千代田三丁目");
    writePcf({record});
    PubImportRun run = runOf({{{U("N"), 1}, true}});
    ASSERT_EQ(JIREI_S05(WorkFolderPath(), U("SI_S05.MDB"), run), 1);
    const CaseKey k{U("N"), 1};
    EXPECT_EQ(headerOf(k, U("土地の種別")), QString());
    EXPECT_EQ(headerOf(k, U("方位")), QString());
    EXPECT_EQ(headerOf(k, U("最寄り駅方位")), QString());
    EXPECT_EQ(headerOf(k, U("区域区分")), U("市街化区域"));
    EXPECT_EQ(headerOf(k, U("所在地番")), U("千代田区千代田三丁目1番の2")); // kanji numerals kept without the option
    EXPECT_EQ(headerOf(k, U("郵便検索")), QString());
    // The codes are stored without their lists, 61 for the land kind and 3 for the direction, so a
    // name missing here does not mean that the number was lost.
    EXPECT_EQ(rowOf(3, k, 1, 12), U("61"));
    EXPECT_EQ(rowOf(3, k, 1, 15), U("3"));
    EXPECT_EQ(headerOf(k, U("調査和暦")), U("令和"));
    EXPECT_EQ(headerOf(k, U("建築和暦")), U("平成"));
    // The era rows of the survey date, the rent date and the building, in this order. Without the
    // master they hold 0, although the era names checked above are still there.
    for (const auto &[page, no] : {std::pair{1, 5}, {1, 17}, {2, 4}})
        EXPECT_EQ(rowOf(3, k, page, no), U("0")) << page << "/" << no;
}

// An era master that is there but cannot be read names no era code 0: the case is not written and the run
// asks whether to go on.
TEST_F(PubRentalImportTest, AnUnreadableEraMasterWritesNoCaseWithEraCode0) {
    // Unlike the removed master of the test before, this one exists and has content, but the
    // content is no database. The import has to treat this as a failure of the case, not as a
    // missing master.
    const QString master = AddBackslash(folders().gszCaseMasterPath) + U("MST_001.MDB");
    QFile damaged(master);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(QByteArray(4096, '\x5a'));
    damaged.close();
    writePcf({full(U("M"), 1)});
    PubImportRun run = runOf({{{U("M"), 1}, true}});
    MsgBoxResponder answers;
    answers.answer(vbNo, U("『M-1』\n\nは取り込めません。"));
    EXPECT_EQ(JIREI_S05(WorkFolderPath(), U("SI_S05.MDB"), run), 0);
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(headerOf({U("M"), 1}, U("建築和暦")), U("<none>"));
    EXPECT_EQ(ticks(run), U("1"));
}

TEST_F(PubRentalImportTest, RowsMeetTheRecordsTheyWereListedFrom) {
    // The records differ in their key and in the appraiser name. The name stored under a key
    // therefore tells which record the row was paired with.
    Columns a = full(U("A"), 1), b = full(U("B"), 2), c = full(U("C"), 3);
    a[U("[収集者][評価員名]")] = U("甲");
    b[U("[収集者][評価員名]")] = U("乙");
    c[U("[収集者][評価員名]")] = U("丙");
    // An unticked row consumes its record.
    writePcf({a, b, c});
    // The middle row is not ticked. If it did not use up its record, row C would be paired with
    // record B and store 乙.
    PubImportRun run = runOf({{{U("A"), 1}, true}, {{U("B"), 2}, false}, {{U("C"), 3}, true}});
    QStringList meter, shown;
    // The meter counts ticked rows, two here, and starts with a call at 0. showRow in contrast
    // follows all three rows and returns to the first at the end.
    run.hooks.progress = [&](int done, int total) { meter << QString::number(done) + u'/' + QString::number(total); };
    run.showRow = [&](int i) { shown << QString::number(i); };
    EXPECT_EQ(JIREI_S05(WorkFolderPath(), U("SI_S05.MDB"), run), 2);
    EXPECT_EQ(ticks(run), U("000"));
    EXPECT_EQ(meter, (QStringList{U("0/2"), U("1/2"), U("2/2")})); // the unticked row moves nothing
    EXPECT_EQ(shown, (QStringList{U("0"), U("1"), U("2"), U("0")}));
    EXPECT_EQ(headerOf({U("A"), 1}, U("評価員")), U("甲"));
    EXPECT_EQ(headerOf({U("B"), 2}, U("評価員")), U("<none>"));
    EXPECT_EQ(headerOf({U("C"), 3}, U("評価員")), U("丙"));

    // A line of the wrong field count got no row: the second row meets the third line.
    writePcf({a, QByteArray("\"X\",1"), c});
    dropRow(U("賃貸"), 2, {U("C"), 3}, 1, 2);
    // The rows ask for keys 11 and 13 while the records carry 1 and 3. The cases are found under
    // the keys of the rows, so the record supplies the contents and the row the key.
    run = runOf({{{U("A"), 11}, true}, {{U("C"), 13}, true}});
    EXPECT_EQ(JIREI_S05(WorkFolderPath(), U("SI_S05.MDB"), run), 2);
    EXPECT_EQ(headerOf({U("C"), 13}, U("評価員")), U("丙"));

    // A ticked row without its record: the question, Yes goes on (the row stays ticked), No ends the run.
    writePcf({a});
    // There is one record for three rows, so the second and third find none. Yes after D-22 leads
    // on to E-23, where No stops the run. The count stays 1, and both failed rows keep their ticks
    // for another attempt.
    run = runOf({{{U("A"), 21}, true}, {{U("D"), 22}, true}, {{U("E"), 23}, true}});
    MsgBoxResponder answers;
    answers.answer(vbYes, U("『D-22』\n\nは取り込めません。"));
    answers.answer(vbNo, U("『E-23』"));
    EXPECT_EQ(JIREI_S05(WorkFolderPath(), U("SI_S05.MDB"), run), 1);
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(answers.calls().at(0).buttons, vbYesNo | vbCritical); // the stop icon
    EXPECT_EQ(ticks(run), U("011"));
    EXPECT_TRUE(run.stopped);
}

TEST_F(PubRentalImportTest, AnExistingCaseIsOverwrittenInPlaceOnlyWhenAnswered) {
    Columns first = full(U("O"), 1);
    writePcf({first});
    PubImportRun run = runOf({{{U("O"), 1}, true}});
    ASSERT_EQ(JIREI_S05(WorkFolderPath(), U("SI_S05.MDB"), run), 1);
    // Neither the remark nor value row 1/50 is written by the import. They mark the existing case,
    // and if overwriting deleted and recreated it, both would be gone afterwards.
    WithOpenDatabase(db(), [](Database &d) {
        d.Execute(U("UPDATE 賃貸事例１ SET 備考 = 'メモ' WHERE 管理１ = 'O'"));
        d.Execute(U("INSERT INTO 賃貸事例２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('O', 1, 1, 50, 9)"));
    });
    Columns second = first;
    second[U("[収集者][評価員名]")] = U("新");
    // The record is written twice under the same key, so a single run meets the existing case two
    // times and can be given two different answers.
    writePcf({second, second});

    // いいえ leaves the case and its tick; the next one asks again.
    overwriteAnswers = {1, 0};
    // The prepared answers are used in order: 1 declines the first row, 0 accepts the second. The
    // ticks "10" and the count 1 follow from this.
    run = runOf({{{U("O"), 1}, true}, {{U("O"), 1}, true}});
    EXPECT_EQ(JIREI_S05(WorkFolderPath(), U("SI_S05.MDB"), run), 1);
    EXPECT_EQ(questions, (QStringList{U("O－1の事例は既に存在しています。上書きしても良いですか？"),
                                      U("O－1の事例は既に存在しています。上書きしても良いですか？")}));
    EXPECT_EQ(ticks(run), U("10"));
    EXPECT_EQ(headerOf({U("O"), 1}, U("評価員")), U("新"));
    EXPECT_EQ(headerOf({U("O"), 1}, U("備考")), U("メモ"));
    EXPECT_EQ(rowOf(2, {U("O"), 1}, 1, 50), U("9"));

    // すべて上書き asks once; 中止 ends the run with its message.
    questions.clear();
    // Answer 2 covers the rest of the run, so both rows are written after one question. The
    // questions of the part before had to be cleared for the count to be 1.
    overwriteAnswers = {2};
    run = runOf({{{U("O"), 1}, true}, {{U("O"), 1}, true}});
    EXPECT_EQ(JIREI_S05(WorkFolderPath(), U("SI_S05.MDB"), run), 2);
    EXPECT_EQ(questions.size(), 1);
    // Answer 3 stops at the first question: nothing is written, the result is 0 and both rows stay
    // ticked.
    overwriteAnswers = {3};
    MsgBoxResponder answers;
    answers.answer(vbOK, U("処理を中止しました。"));
    int beeps = 0;
    // The handler refers to the local counter, so the old one is put back right after the run.
    // Left installed, it would be called after the counter is gone.
    const BeepHandler oldBeep = SetBeepHandler([&] { ++beeps; });
    run = runOf({{{U("O"), 1}, true}, {{U("O"), 1}, true}});
    EXPECT_EQ(JIREI_S05(WorkFolderPath(), U("SI_S05.MDB"), run), 0);
    SetBeepHandler(oldBeep);
    EXPECT_EQ(beeps, 1); // the stop is sounded before its message
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_TRUE(run.stopped);
    EXPECT_EQ(ticks(run), U("11"));
}

// The target folder exists but holds no database, so the import has to create SI_S05.MDB before it
// can write the first case.
TEST_F(PubRentalImportTest, AMissingDatabaseIsCreatedAndAStopKeepsTheRest) {
    writePcf({full(U("M"), 1), full(U("M"), 2)});
    QDir().mkpath(path("other"));
    PubImportRun run = runOf({{{U("M"), 1}, true}, {{U("M"), 2}, true}});
    int asked = 0;
    // The abort hook is asked ahead of each row. Its second call says yes, so the first case is
    // complete and the second is neither written nor unticked.
    run.hooks.checkAbort = [&] { return ++asked == 2; };
    EXPECT_EQ(JIREI_S05(path("other"), U("SI_S05.MDB"), run), 1);
    EXPECT_TRUE(run.stopped);
    EXPECT_EQ(ticks(run), U("01"));
    QVariantList keys = column(path("other/SI_S05.MDB"), U("SELECT 管理２ FROM 賃貸事例１"));
    EXPECT_EQ(keys, QVariantList{1.0});
}

// Export and import are run back to back: a case is seeded in one folder, written by JIREI_PCF,
// imported into the work folder and compared field by field. The same two lists seed the case and
// serve as the expectation, so a field added to them is checked in both directions.
TEST_F(PubRentalImportTest, ACaseWrittenToTheRentalFileComesBackAsItWas) {
    // The seeded case lives outside the work folder. The import therefore starts without it and
    // asks no overwrite question, and what is read back can only come from the line.
    const QString from = path("src/SI_S05.MDB");
    QDir().mkpath(path("src"));
    Database made;
    Create_ChintaiDB(U("SI_S05"), 0, from, made);
    const std::vector<std::pair<QString, QVariant>> fields = {
        {U("事例番号"), U("R-9")},
        {U("評価員"), U("鑑定花子")},
        {U("調査和暦"), U("令和")},
        {U("郵便番号"), U("1000001")},
        {U("所在地番"), U("千代田区千代田1番")},
        {U("住居表示"), U("千代田1-1")},
        {U("ビルアパート名"), U("青葉")},
        {U("土地の種別"), U("住宅地(高級)")},
        {U("階層１"), U("地上")},
        {U("階層２"), U("地下")},
        {U("方位"), U("西")},
        {U("間取り"), U("2LDK")},
        {U("賃貸和暦"), U("令和")},
        {U("契約用途"), U("居宅")},
        {U("契約用途他"), U("用途他")},
        {U("契約賃貸"), U("各階の部分")},
        {U("契約賃貸他"), U("形式他")},
        {U("契約内装"), U("標準的仕様")},
        {U("契約内装他"), U("内装他")},
        {U("設備他"), U("設備他")},
        {U("事情の有無"), U("有")},
        {U("事情の内容"), U("親族間")},
        {U("建物用途"), U("共同住宅")},
        {U("品等"), U("上位")},
        {U("その他構造"), U("構造他")},
        {U("建築和暦"), U("平成")},
        {U("最寄り駅線"), U("中央線")},
        {U("最寄り駅"), U("東京")},
        {U("最寄り駅方位"), U("南")},
        {U("最寄りバス停"), U("一丁目")},
        {U("最寄りバス停方位"), U("北")},
        {U("自然環境"), U("良好")},
        {U("周辺利用状況"), U("住宅")},
        {U("区域区分"), U("市街化区域")},
        {U("事例区分公開"), 1},
        {U("共益費との関係"), U("共益費別")},
        {U("駐車場料金との関係"), U("駐車場料金別")},
        {U("賃料水準"), U("標準")},
        {U("契約形態"), U("普通借家")},
        {U("ＯＡフロアー"), U("有")},
        {U("オートロック"), U("無")},
        {U("ＥＶ"), U("有")},
    };
    // Page, number and value. Here 1/25 is 10 instead of the 0 that full() leads to, so a
    // circumstance difference other than zero has to survive the trip as well.
    const std::vector<std::tuple<int, int, double>> values = {
        {1, 2, 13},      {1, 3, 101},     {1, 4, 77},    {1, 5, 6},       {1, 6, 3},     {1, 7, 15},      {1, 8, 2},
        {1, 9, 3},       {1, 10, 55.25},  {1, 11, 6},    {1, 12, 3},      {1, 13, 1},    {1, 14, 2},      {1, 15, 5},
        {1, 16, 2},      {1, 17, 150000}, {1, 18, 2715}, {1, 19, 160000}, {1, 20, 2896}, {1, 21, 300000}, {1, 22, 5430},
        {1, 23, 150000}, {1, 24, 2715},   {1, 25, 10},   {1, 28, 90},     {1, 29, 5000}, {1, 30, 2000},   {2, 0, 5},
        {2, 1, 1},       {2, 2, 1234.5},  {2, 3, 10},    {2, 4, 4},       {2, 9, 800},   {2, 10, 120},    {2, 11, 60},
        {2, 13, 200},    {3, 3, 0.12},    {3, 4, 101.5}, {3, 5, 98.5},
    };
    ASSERT_TRUE(WithOpenDatabase(from, [&](Database &d) {
        // Column names, placeholders and parameters grow together, the two keys first. Their order
        // has to stay the same, because the values are bound by position.
        QStringList names{U("管理１"), U("管理２")}, marks{U("?"), U("?")};
        QVariantList params{U("W"), 5.0};
        for (const auto &[name, value] : fields) {
            names << name;
            marks << U("?");
            params << value;
        }
        d.Execute(U("INSERT INTO 賃貸事例１ (") + names.join(U(", ")) + U(") VALUES (") + marks.join(U(", ")) + U(")"),
                  params);
        for (const auto &[p, n, v] : values)
            d.Execute(U("INSERT INTO 賃貸事例２ VALUES ('W', 5, ?, ?, ?)"), {double(p), double(n), v});
        // The appraiser number is stored among the codes and not in a header field, so it is
        // seeded and checked apart from the lists.
        d.Execute(U("INSERT INTO 賃貸事例３ VALUES ('W', 5, 1, 3, 123)"));
    }));
    ASSERT_TRUE(JIREI_PCF(path("src"), U("SI_S05.MDB"), {{1, U("W"), 5}}, {}));
    QDir().mkpath(path("TMP"));
    // QFile::copy does not replace an existing file. It works here because this test has not
    // called writePcf() and TMP holds no PCF.TXT yet.
    ASSERT_TRUE(QFile::copy(path("src/PCF.TXT"), pcf()));
    PubImportRun run = runOf({{{U("W"), 5}, true}});
    ASSERT_EQ(JIREI_S05(WorkFolderPath(), U("SI_S05.MDB"), run), 1);
    const CaseKey k{U("W"), 5};
    // Both sides are compared as text, so the one numeric field, 事例区分公開 with 1, is expected as
    // "1".
    for (const auto &[name, value] : fields)
        EXPECT_EQ(headerOf(k, name), Nz_Str(value)) << name.toStdString();
    for (const auto &[p, n, v] : values)
        EXPECT_EQ(rowOf(2, k, p, n), QString::number(v, 'g', 15)) << p << "/" << n;
    EXPECT_EQ(rowOf(3, k, 1, 3), U("123"));
}

} // namespace
} // namespace doza::test

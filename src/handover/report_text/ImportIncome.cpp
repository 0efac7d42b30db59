/*
 * Stores the income approach of one imported lot twice: as the lot's row in SI_06.MDB and, when
 * the record qualifies, as a direct-capitalization case in S01.MDB. SI_06_put writes the lot row
 * first, then calls StoreDirectIncomeCase, then hands the income price to the lot summary. Both
 * databases are opened through lot.tx and nothing here commits, so the caller decides whether the
 * lot stays; a database that cannot be opened throws. The tables at the top pair record columns
 * with fields or with page and number, and DirectIncomeColumns walks the same tables to report the
 * column names.
 */
#include "handover/report_text/ImportStores.h"

#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/EraMaster.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "common/SettingsRecord.h"
#include "exchange/report/ReportTextRecord.h"
#include "handover/report_text/ImportCaseSupport.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "platform/db/DbError.h"
#include "platform/text/VbVariant.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"

namespace doza {

namespace {

// 主テーブル of SI_06.MDB: the direct-capitalization fields, stored as read.
struct RecordField {
    const char16_t *field;
    const char16_t *column;
};

// 直接－収益価格 fills two fields, 直収益価格総額 and 収益価格, so both hold the same figure. These fields are
// written whatever the calculation method is; the check for method 1 guards only the case
// database.
constexpr RecordField kIncomeRecord[] = {
    {u"算定方法", u"収益算定区分"},
    {u"直管理", u"直接－管理番号1"},
    {u"直番号", u"直接－管理番号2"},
    {u"直総収益", u"直接－総収益"},
    {u"直総費用", u"直接－総費用"},
    {u"直純収益", u"直接－純収益"},
    {u"直建物純収益", u"直接－建物等に帰属する純収益"},
    {u"直画地純収益", u"直接－標準的画地の純収益"},
    {u"直純収益率", u"直接－α未収入期間を考慮した修正率"},
    {u"直純収益総額", u"直接－未収入期間修正後の標準画地の純収益"},
    {u"直純収益単価", u"直接－１㎡当たり未収入純収益"},
    {u"直収益価格総額", u"直接－収益価格"},
    {u"ｒ", u"直接－r基本利率"},
    {u"ｇ", u"直接－g賃料の変動率"},
    {u"還元利回り", u"直接－還元利回り"},
    {u"収益価格", u"直接－収益価格"},
    {u"理由", u"直接－求めることができなかった理由"},
    {u"地積", u"直接－標準的画地の地積"},
};

// How a header field of 直接法１ takes its column.
enum class Name { AsRead, Appraiser, Gazette, Report };

struct HeaderField {
    const char16_t *field;
    const char16_t *column;
    Name conv = Name::AsRead;
    // Read only for Gazette and Report rows, which must set it: left at nullptr, it would ask
    // UnifiedCodeMaster for an empty file name.
    const char *master = nullptr;
};

// Coded columns become names here, while kCodes sends numbers from the same columns to 直接法３.
// 建物の状況－構造, for example, gives a name for 構造２ and its leading number for page 1, number 8, so a
// change to one table has to be matched in the other.
constexpr HeaderField kHeader[] = {
    {u"宅地区分", u"宅地区分"},
    {u"KEY和暦", u"価格時点(和暦)"},
    {u"宅地番号", u"標準地番号1"},
    {u"評価員", u"担当評価員コード", Name::Appraiser},
    {u"用途２", u"建物の状況－用途"},
    {u"構造２", u"建物の状況－構造", Name::Gazette, "CODE_042.MDB"},
    {u"区域区分", u"行政－区域", Name::Gazette, "CODE_041.MDB"},
    {u"用途地域", u"行政－用途地域", Name::Gazette, "CODE_017.MDB"},
    {u"地域地区", u"建物の状況－その他地域地区等1", Name::Report, "CODE_107.MDB"},
    {u"地域地区２", u"建物の状況－その他地域地区等2", Name::Report, "CODE_107.MDB"},
    {u"その他地域地区", u"建物の状況－その他地域地区等3"},
    {u"防火区分", u"行政－防火規制", Name::Gazette, "CODE_018.MDB"},
    {u"道路種類", u"街路－道路の種別", Name::Gazette, "CODE_010.MDB"},
    {u"最有効使用の判定", u"建物の状況－想定建物の概要"},
    {u"有効率の理由", u"建物の状況－有効率の理由"},
    {u"算出区分１", u"総収益内訳－種別1"},
    {u"算出区分２", u"総収益内訳－種別2"},
    {u"算出区分３", u"総収益内訳－種別3"},
    {u"算出区分４", u"総収益内訳－種別4"},
    {u"算出区分５", u"総収益内訳－種別5"},
    {u"収益用途１", u"総収益内訳－用途1"},
    {u"収益用途２", u"総収益内訳－用途2"},
    {u"収益用途３", u"総収益内訳－用途3"},
    {u"収益用途４", u"総収益内訳－用途4"},
    {u"収益用途５", u"総収益内訳－用途5"},
    {u"共益費の算出根拠", u"総収益－共益費の算出根拠"},
    {u"貸倒損失の算出根拠", u"総収益－貸倒れ損失根拠"},
    {u"公租公課", u"総費用－公租公課土地算出根拠"},
    {u"その他費用", u"総費用－その他費用算出根拠"},
};

// How RowValue gets its double: Number reads the column as a number, Leading goes through
// ImportLeadingNumber for columns that carry a code, and EraCode looks the era's name up in the
// era master.
enum class Value { Number, Leading, EraCode };

// Page and number identify a value only together with its table: page 1, number 17 is a 地域地区 code
// in 直接法３ but an area in 直接法２.
struct ValueRow {
    int page;
    int number;
    const char16_t *column;
    Value conv = Value::Number;
};

// 直接法３, page 1.
constexpr ValueRow kCodes[] = {
    {1, 1, u"価格時点(和暦)", Value::EraCode},
    {1, 3, u"担当評価員コード"},
    {1, 8, u"建物の状況－構造", Value::Leading},
    {1, 9, u"行政－区域", Value::Leading},
    {1, 10, u"行政－用途地域", Value::Leading},
    {1, 11, u"建物の状況－その他地域地区等1", Value::Leading},
    {1, 13, u"行政－防火規制", Value::Leading},
    {1, 14, u"街路－道路の種別", Value::Leading},
    {1, 17, u"建物の状況－その他地域地区等2", Value::Leading},
};

// 直接法２: the rows taken straight from one column. The rows that depend on the settings or are derived
// follow in code.
constexpr ValueRow kNumbers[] = {
    {1, 1, u"価格時点(和暦年)"},
    {1, 2, u"県コード"},
    {1, 3, u"市区町村コード"},
    {1, 4, u"標準地番号2"},
    {1, 5, u"標準地番号3"},
    {1, 7, u"建物の状況－建築面積"},
    {1, 10, u"建物の状況－階層F"},
    {1, 11, u"建物の状況－階層B"},
    {1, 13, u"建物の状況－延床面積"},
    {1, 14, u"建物の状況－基準建蔽率"},
    {1, 15, u"行政－指定容積率"},
    {1, 16, u"行政－基準容積率"},
    {1, 20, u"街路－幅員"},
    {1, 21, u"建物の状況－特定道路までの距離"},
    {1, 22, u"建物の状況－有効率"},
    {1, 23, u"行政－指定建ぺい率"},
    {3, 806, u"総収益内訳－床面積計"},
    {3, 807, u"総収益内訳－有効率計"},
    {3, 809, u"総収益内訳－有効面積計"},
    {3, 811, u"総収益内訳－月額支払賃料計"},
    {3, 814, u"総収益内訳－保証金計"},
    {3, 815, u"総収益内訳－権利金計"},
    {3, 0, u"総収益内訳－月額支払賃料計"},
    {3, 1, u"総収益－年額支払賃料"},
    {3, 2, u"総収益内訳－保証金計"},
    {3, 3, u"総収益－運用利回り"},
    {3, 4, u"総収益－保証金等の運用益"},
    {3, 5, u"総収益－償却年数"},
    {3, 6, u"総収益－運用利回り"},
    {3, 7, u"総収益内訳－権利金計"},
    {3, 8, u"総収益－年賦償還率"},
    {3, 9, u"総収益－権利金等の運用益及び償却額"},
    {3, 10, u"総収益－その他収入計"},
    {3, 11, u"総収益－総収益総額"},
    {3, 12, u"総収益－総収益"},
    {3, 13, u"総収益－共益費"},
    {3, 14, u"総収益内訳－有効面積計"},
    {3, 15, u"総収益－年額共益費"},
    {3, 16, u"総収益－駐車場使用料"},
    {3, 17, u"総収益－台数"},
    {3, 18, u"総収益－貸倒れ損失金額"},
    {3, 20, u"総収益－空室率A"},
    {3, 21, u"総収益－空室等による損失額"},
    {3, 22, u"総収益－小計"},
    {3, 23, u"総収益－入居率A"},
    {3, 25, u"総収益－その他の収入に係る保証金等"},
    {3, 26, u"総収益－入居率B"},
    {3, 27, u"総収益－運用利回り"},
    {3, 28, u"総収益－その他の収入に係る保証金等の運用益"},
    {3, 29, u"総収益－看板代等"},
    {3, 30, u"総収益－その他収入計"},
    {3, 31, u"総収益－空室率B"},
    {4, 0, u"直接－r基本利率"},
    {4, 1, u"基本利率等－躯体割合"},
    {4, 2, u"基本利率等－設備割合"},
    {4, 3, u"基本利率等－未収入期間"},
    {4, 4, u"直接－g賃料の変動率"},
    {4, 5, u"基本利率等－躯体の耐用年数"},
    {4, 6, u"基本利率等－設備の耐用年数"},
    {4, 7, u"基本利率等－未収入期間を考慮した修正率"},
    {4, 8, u"基本利率等－再調達原価"},
    {4, 9, u"建物の状況－延床面積"},
    {4, 10, u"基本利率等－設計管理料率"},
    {4, 11, u"基本利率等－建物等の初期投資総額"},
    {4, 12, u"基本利率等－躯体部分元利逓減償還率"},
    {4, 13, u"基本利率等－躯体割合"},
    {4, 14, u"基本利率等－設備部分元利逓減償還率"},
    {4, 15, u"基本利率等－設備割合"},
    {4, 16, u"基本利率等－元利逓増還元率"},
    {4, 17, u"基本利率等－建物等に帰属する純収益総額"},
    {4, 18, u"基本利率等－建物等に帰属する純収益"},
    {4, 19, u"基本利率等－仕上割合"},
    {4, 20, u"基本利率等－仕上の耐用年数"},
    {4, 21, u"基本利率等－仕上部分元利逓減償還率"},
    {4, 22, u"基本利率等－仕上割合"},
    {5, 1, u"総費用－修繕費算出根拠率"},
    {5, 2, u"総費用－修繕費実額相当額"},
    {5, 4, u"総費用－維持管理費算出根拠率"},
    {5, 5, u"総費用－維持管理費実額相当額"},
    {5, 6, u"総費用－公租公課土地実額相当額"},
    {5, 7, u"基本利率等－建物等の初期投資総額"},
    {5, 8, u"総費用－公租公課建物算出根拠率1"},
    {5, 9, u"総費用－公租公課建物算出根拠率2"},
    {5, 10, u"総費用－公租公課建物実額相当額"},
    {5, 11, u"基本利率等－建物等の初期投資総額"},
    {5, 12, u"総費用－損害保険料算出根拠率"},
    {5, 13, u"総費用－損害保険料実額相当額"},
    {5, 18, u"基本利率等－建物等の初期投資総額"},
    {5, 19, u"総費用－建物等の取壊費用の積立金算出根拠率"},
    {5, 20, u"総費用－建物等の取壊費用の積立金実額相当額"},
    {5, 21, u"総費用－その他費用"},
    {5, 22, u"総費用－総費用総額"},
    {5, 23, u"総費用－総費用"},
    {5, 24, u"総費用－経費率"},
    {6, 0, u"直接－総収益"},
    {6, 1, u"直接－総費用"},
    {6, 2, u"直接－純収益"},
    {6, 3, u"直接－建物等に帰属する純収益"},
    {6, 4, u"直接－標準的画地の純収益"},
    {6, 5, u"直接－未収入期間修正後の標準画地の純収益"},
    {6, 6, u"直接－α未収入期間を考慮した修正率"},
    {6, 7, u"直接－１㎡当たり未収入純収益"},
    {6, 8, u"直接－還元利回り"},
    {6, 9, u"直接－収益価格"},
    {6, 10, u"直接－１㎡当たり収益価格"},
};

// Page 3, floor rows i = 1 to 5 at i × 100 + offset; the column is followed by i.
struct FloorItem {
    int offset;
    const char16_t *column;
};

// Offset 7 on floor 2 becomes number 207, read from 総収益内訳－有効率2. The floor rows span 101 to 515,
// which keeps them clear of the page's numbers 0 to 31 and of its totals at 806 to 815.
constexpr FloorItem kFloorItems[] = {
    {1, u"総収益内訳－基準階区分"},    {3, u"総収益内訳－下階"},
    {4, u"総収益内訳－上階"},          {6, u"総収益内訳－床面積"},
    {7, u"総収益内訳－有効率"},        {8, u"総収益内訳－有効面積区分"},
    {9, u"総収益内訳－有効面積"},      {10, u"総収益内訳－㎡当たり月額賃料"},
    {11, u"総収益内訳－月額支払賃料"}, {12, u"総収益内訳－保証金(月数)"},
    {13, u"総収益内訳－権利金(月数)"}, {14, u"総収益内訳－保証金"},
    {15, u"総収益内訳－権利金"},
};
// Must stay below 8: an eighth floor with offset 6 would land on 806, the floor-area total in
// kNumbers. DirectIncomeColumns uses the same count, so the record also needs a column for each
// floor.
constexpr int kFloors = 5;

// Page 1, values 17 to 19 by the area basis of the settings (0 対象地の地積, 1 標準的画地の地積(規模),
// 2 画地条件の地積(規模)).
constexpr const char16_t *kAreaColumns[3][3] = {
    {u"地積", u"画地－標準的画地間口", u"画地－標準的画地奥行"},
    {u"画地－標準的画地地積", u"画地－標準的画地間口", u"画地－標準的画地奥行"},
    {u"画地－対象地地積", u"画地－対象地間口", u"画地－対象地奥行"},
};

// The derived rows' columns.
const char16_t *const kAnnualRent = u"総収益－年額支払賃料";
const char16_t *const kAnnualCharges = u"総収益－年額共益費";
const char16_t *const kOtherIncome = u"総収益－その他収入計";
const char16_t *const kVacancyA = u"総収益－空室率A";
const char16_t *const kGrossTotal = u"総収益－総収益総額";
const char16_t *const kInvestment = u"基本利率等－建物等の初期投資総額";
const char16_t *const kIncomePrice = u"直接－収益価格";
const char16_t *const kMethod = u"収益算定区分";
const char16_t *const kKanri1 = u"直接－管理番号1";
const char16_t *const kKanri2 = u"直接－管理番号2";
const char16_t *const kPrefecture = u"県コード";

// The tables are constexpr and so hold plain pointers; the QString is built at each use. The text
// must end in a null character, as the literals do.
QString Str(const char16_t *s) {
    return QString::fromUtf16(s);
}

// The result indexes kAreaColumns, so a setting outside 0 to 2 must not get through: 3 or -1 falls
// back to 1, the standard plot.
int AreaBasis() {
    const int choice = gtSettings().CalcAreaChoice;
    return choice >= 0 && choice <= 2 ? choice : 1;
}

double RowValue(const ImportLot &lot, const ValueRow &row) {
    const QString n = Str(row.column);
    switch (row.conv) {
    case Value::Leading:
        return ImportLeadingNumber(lot, n);
    case Value::EraCode:
        return double(Mst001_CodeByName(Nz_Str(ImportColumn(lot, n))));
    case Value::Number:
        break;
    }
    return ImportNumber(lot, n);
}

// Gives the name or text for one field of 直接法１. Gazette and Report make the same master lookup and
// differ only in the 4 or 5 passed to MasterName.
QVariant HeaderValue(const ImportLot &lot, const HeaderField &f) {
    const QString n = Str(f.column);
    const QString code = Nz_Str(ImportColumn(lot, n));
    switch (f.conv) {
    case Name::AsRead:
        return ImportColumn(lot, n);
    case Name::Appraiser:
        // The appraiser is looked up by prefecture and code together, so this field depends on
        // 県コード as well as on its own column.
        return AppraiserName(ImportLeadingNumber(lot, Str(kPrefecture)), code);
    case Name::Gazette:
        return MasterName(UnifiedCodeMaster(QString::fromLatin1(f.master)), 4, code);
    case Name::Report:
        return MasterName(UnifiedCodeMaster(QString::fromLatin1(f.master)), 5, code);
    }
    return {};
}

} // namespace

void SI_06_put(ImportLot &lot) {
    LotKey key = lot.key;
    // A record that names no lot writes nothing, neither the row nor the case nor the summary, and
    // the database is not even opened.
    if (key.shikuNo == 0 && key.shiku.isEmpty() && key.lotNo.isEmpty() && key.lotNo1 == 0 && key.lotNo2 == 0)
        return;
    const QString path = LotFilePath(QStringLiteral("SI_06.MDB"));
    Database *db = lot.tx.Open(path, [](const QString &file) {
        Database created;
        CreateDb_SI_06(workFile().glFileNo, file, created);
    });
    if (!db)
        throw DbError::make(dberr::CannotOpen, path);
    Recordset &rs = lot.tx.Table(db, QStringLiteral(u"主テーブル"));
    if (SeekLot(rs, key)) {
        rs.Edit();
    } else {
        rs.AddNew();
        // Clearing comes before the key and the fields are written; the other way round it would
        // wipe them.
        Dbc_ClearFields(rs);
    }
    WriteLotKey(rs, key);
    for (const RecordField &f : kIncomeRecord)
        rs.SetValue(Str(f.field), ImportColumn(lot, Str(f.column)));
    rs.Update();

    // The lot row is complete by now. The case store may return without writing anything, which is
    // no error, and the summary is still updated afterwards.
    StoreDirectIncomeCase(lot);
    UpdateLotSummary(QStringLiteral("SI_06"), key, ImportNumber(lot, Str(kIncomePrice)));
}

// Writes one case under the management numbers 管理１ and 管理２: a header row in 直接法１, and values
// addressed by page and number in 直接法２ and 直接法３. All three tables must carry the same pair, since
// it is what ties them together.
void StoreDirectIncomeCase(ImportLot &lot) {
    const QString kanri1 = Nz_Str(ImportColumn(lot, Str(kKanri1)));
    const double kanri2 = ImportNumber(lot, Str(kKanri2));
    // Either number alone is enough: "A" with 0, or an empty text with 5, is stored. Only a blank
    // first number together with 0 is skipped.
    if (kanri1.trimmed().isEmpty() && kanri2 == 0)
        return;
    // Only method 1 has a case to store. An empty or different method leaves the case database
    // unopened.
    if (ImportNumber(lot, Str(kMethod)) != 1)
        return;

    const QString path = JireiDB_Path(QStringLiteral("S01.MDB"));
    Database *db = lot.tx.Open(path, [](const QString &file) {
        Database created;
        Create_ShuekiDB(QStringLiteral("SI_S01"), file, created);
    });
    if (!db)
        throw DbError::make(dberr::CannotOpen, path);
    Recordset &header = CaseTable(lot, db, QStringLiteral(u"直接法１"));
    Recordset &numbers = CaseTable(lot, db, QStringLiteral(u"直接法２"));
    Recordset &codes = CaseTable(lot, db, QStringLiteral(u"直接法３"));

    // kHeader has no entry for 備考, so the loop below does not fill it again and the remark stays
    // empty.
    if (EditOrAddCaseRow(header, kanri1, kanri2))
        SetFieldQuietly(header, QStringLiteral(u"備考"), QString());
    header.SetValue(QStringLiteral("管理１"), kanri1);
    header.SetValue(QStringLiteral("管理２"), kanri2);
    for (const HeaderField &f : kHeader)
        SetFieldQuietly(header, Str(f.field), HeaderValue(lot, f));

    for (const ValueRow &row : kCodes)
        PutCaseValue(codes, kanri1, kanri2, row.page, row.number, RowValue(lot, row));

    const auto put = [&](int page, int number, double value) {
        PutCaseValue(numbers, kanri1, kanri2, page, number, value);
    };
    const auto num = [&](const char16_t *column) { return ImportNumber(lot, Str(column)); };
    for (const ValueRow &row : kNumbers)
        put(row.page, row.number, RowValue(lot, row));
    // Number 17 takes the area, 18 the frontage and 19 the depth, all from the one basis chosen in
    // the settings, so the three describe the same plot.
    const auto &area = kAreaColumns[AreaBasis()];
    for (int k = 0; k < 3; ++k)
        put(1, 17 + k, num(area[k]));
    for (int i = 1; i <= kFloors; ++i) {
        for (const FloorItem &item : kFloorItems)
            put(3, i * 100 + item.offset, ImportNumber(lot, Str(item.column) + QString::number(i)));
    }
    // Rent and common charges for the year are added here because no single column is read for the
    // sum: 1,000 and 100 give 1,100.
    put(3, 19, num(kAnnualRent) + num(kAnnualCharges));
    // The card holds the vacancy rate in percent: the occupancy used in ⑯ is 100 less it, to one decimal,
    // as the card's own calculation derives it.
    put(3, 24, RoundValue(100 - num(kVacancyA), 1, -1));
    // The setting changes the bases stored for the expense rates. With rent 1,000, charges 100 and
    // other income 50, page 5, number 3 is 1,000 under the old calculation and 1,150 otherwise;
    // number 0 switches from the gross income total to the initial investment.
    const bool oldExpenses = gtSettings().OldRepairCalc == 1;
    put(5, 0, oldExpenses ? num(kGrossTotal) : num(kInvestment));
    put(5, 3, oldExpenses ? num(kAnnualRent) : num(kAnnualRent) + num(kAnnualCharges) + num(kOtherIncome));
    // The header row has been open for editing since EditOrAddCaseRow, so its fields are saved
    // only here, after the codes and numbers have been written.
    header.Update();
}

// Returns the names with duplicates, since several columns feed more than one value; 直接－収益価格 alone
// appears several times.
QStringList DirectIncomeColumns() {
    QStringList names;
    for (const RecordField &f : kIncomeRecord)
        names << Str(f.column);
    for (const HeaderField &f : kHeader)
        names << Str(f.column);
    for (const ValueRow &r : kCodes)
        names << Str(r.column);
    for (const ValueRow &r : kNumbers)
        names << Str(r.column);
    // All three bases are listed, not just the one the settings choose now, so the result does not
    // depend on the settings.
    for (const auto &basis : kAreaColumns)
        for (const char16_t *column : basis)
            names << Str(column);
    for (const FloorItem &item : kFloorItems)
        for (int i = 1; i <= kFloors; ++i)
            names << Str(item.column) + QString::number(i);
    // These columns are read by name in code, outside the tables. A new column read that way has
    // to be added here by hand or it goes unlisted.
    for (const char16_t *column : {kAnnualRent, kAnnualCharges, kOtherIncome, kVacancyA, kGrossTotal, kInvestment,
                                   kIncomePrice, kMethod, kKanri1, kKanri2, kPrefecture})
        names << Str(column);
    return names;
}

} // namespace doza

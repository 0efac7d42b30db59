/*
 * Stores one transaction case of an imported report in T01.MDB: a header row, rows of codes and
 * numbers, and a row of land conditions. Constant tables pair record columns with header fields or
 * with a page and 値番号, and SlotCase adds the slot's prefix and reads the column.
 * StoreTransactionCase walks them in a fixed order, because the land kind found while filling the
 * header chooses the price page and the condition fields. TransactionCaseColumns walks the same
 * tables, so an entry added to one of them is both stored and listed.
 */
#include "handover/report_text/ImportStores.h"

#include <iterator>

#include "cases/TransactionCard.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/EraMaster.h"
#include "common/Paths.h"
#include "common/TimeCorrection.h"
#include "exchange/report/ReportTextRecord.h"
#include "handover/report_text/ImportCaseSupport.h"
#include "lots/LotTransaction.h"
#include "platform/db/DbError.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/CaseTableMigrations.h"
#include "storage/TransactionCaseDb.h"

namespace doza {

namespace {

// How a header field of 取引宅地１ takes its column: as it stands, or the name of the code in a master.
enum class Name { AsRead, Number, Appraiser, Content, Gazette, Report };

// Content, Gazette and Report entries need `master`, since HeaderValue builds a file path from it;
// the other conversions do not read it.
struct HeaderField {
    const char16_t *field;
    const char16_t *column; // a slot suffix unless `lot`
    Name conv;
    const char *master = nullptr;
    bool lot = false;
};

// The 土地の種別 entry has a second use: StoreTransactionCase takes the looked-up name from it to tell
// prospective land from ordinary land. Without the entry the kind would be judged from an empty
// text.
constexpr HeaderField kHeader[] = {
    {u"規模区分", u"－規模区分", Name::AsRead},
    {u"KEY和暦", u"価格時点(和暦)", Name::AsRead, nullptr, true},
    {u"事例番号", u"－事例番号1", Name::AsRead},
    {u"評価員", u"－評価員コード", Name::Appraiser},
    {u"所在地番", u"－所在", Name::AsRead},
    {u"地番", u"－地番", Name::AsRead},
    {u"土地の種別", u"－土地の種別", Name::Content, "CODE_106.MDB"},
    {u"類型", u"－類型", Name::Content, "CODE_052.MDB"},
    {u"その他類型", u"－類型その他", Name::AsRead},
    {u"契約日和暦", u"－契約日(和暦)", Name::AsRead},
    {u"取引和暦", u"－登記原因日(和暦)", Name::AsRead},
    {u"事情の有無", u"－事情の有無", Name::Content, "CODE_064.MDB"},
    {u"事情の内容", u"－事情の内容", Name::Content, "CODE_054.MDB"},
    {u"限定価格", u"－限定価格", Name::AsRead},
    {u"その他事情", u"－事情の内容その他", Name::AsRead},
    {u"形状", u"－形状", Name::Content, "CODE_004.MDB"},
    {u"街路接面道路", u"－前面道路接面区分", Name::AsRead},
    {u"街路方位", u"－前面道路方位", Name::Gazette, "CODE_007.MDB"},
    {u"街路駅前区分", u"－前面道路駅前区分", Name::Content, "CODE_009.MDB"},
    {u"舗装の状態", u"－前面道路舗装の状態", Name::Content, "CODE_082.MDB"},
    {u"街路種類", u"－前面道路種類", Name::Gazette, "CODE_010.MDB"},
    {u"接面方位１", u"－側道１方位", Name::Gazette, "CODE_007.MDB"},
    {u"接面方位２", u"－側道２方位", Name::Gazette, "CODE_007.MDB"},
    {u"接面方位３", u"－側道３方位", Name::Gazette, "CODE_007.MDB"},
    {u"接面舗装１", u"－側道１舗装", Name::Content, "CODE_008.MDB"},
    {u"接面舗装２", u"－側道２舗装", Name::Content, "CODE_008.MDB"},
    {u"接面舗装３", u"－側道３舗装", Name::Content, "CODE_008.MDB"},
    {u"接面種類１", u"－側道１種類", Name::Gazette, "CODE_010.MDB"},
    {u"接面種類２", u"－側道２種類", Name::Gazette, "CODE_010.MDB"},
    {u"接面種類３", u"－側道３種類", Name::Gazette, "CODE_010.MDB"},
    {u"接面状況", u"－接面状況", Name::Content, "CODE_084.MDB"},
    {u"最寄り駅近接区分", u"－最寄り駅近接区分", Name::Content, "CODE_015.MDB"},
    {u"最寄り駅線", u"－最寄り駅路線名", Name::AsRead},
    {u"最寄り駅", u"－最寄り駅名", Name::AsRead},
    {u"最寄り駅方位", u"－最寄り駅方位", Name::Gazette, "CODE_007.MDB"},
    {u"最寄りバス停", u"－最寄りバス停", Name::AsRead},
    {u"最寄りバス停方位", u"－最寄りバス停方位", Name::Gazette, "CODE_007.MDB"},
    {u"区域区分", u"－区域区分", Name::Content, "CODE_041.MDB"},
    {u"主たる用途地域", u"－主たる用途地域", Name::Gazette, "CODE_017.MDB"},
    {u"防火地域", u"－防火地域", Name::Gazette, "CODE_018.MDB"},
    {u"地域地区１", u"－地域地区1", Name::Report, "CODE_107.MDB"},
    {u"地域地区２", u"－地域地区2", Name::Report, "CODE_107.MDB"},
    {u"地域地区３", u"－地域地区3", Name::Report, "CODE_107.MDB"},
    {u"その他の時１", u"－地域地区その他1", Name::AsRead},
    {u"その他の時２", u"－地域地区その他2", Name::AsRead},
    {u"その他の時３", u"－地域地区その他3", Name::AsRead},
    {u"地域地区高度１", u"－地域地区高度1", Name::Content, "CODE_020.MDB"},
    {u"地域地区高度２", u"－地域地区高度2", Name::Content, "CODE_020.MDB"},
    {u"地域地区高度３", u"－地域地区高度3", Name::Content, "CODE_020.MDB"},
};

// How a value row takes its column.
enum class Value { Number, Leading, EraCode };

// `page` and `number` complete the row's key after 管理１ and 管理２, so a pair may stand only once per
// stored table; a second entry would overwrite the first.
struct ValueRow {
    int page;
    int number;
    const char16_t *column; // a slot suffix unless `lot`
    Value conv = Value::Number;
    bool lot = false;
};

// 取引宅地３: the codes whose names the header holds.
constexpr ValueRow kCodes[] = {
    {1, 1, u"価格時点(和暦)", Value::EraCode, true},
    {1, 3, u"－評価員コード"},
    {1, 11, u"－土地の種別", Value::Leading},
    {1, 12, u"－類型", Value::Leading},
    {1, 20, u"－登記原因日(和暦)", Value::EraCode},
    {1, 22, u"－事情の有無"},
    {1, 23, u"－事情の内容"},
    {1, 41, u"－契約日(和暦)", Value::EraCode},
    {2, 1, u"－前面道路方位"},
    {2, 2, u"－前面道路駅前区分"},
    {2, 4, u"－前面道路舗装の状態"},
    {2, 5, u"－前面道路種類"},
    {2, 10, u"－最寄り駅方位"},
    {2, 11, u"－最寄り駅近接区分"},
    {2, 13, u"－最寄りバス停方位"},
    {3, 3, u"－形状"},
    {3, 4, u"－接面状況"},
    {3, 5, u"－側道１方位"},
    {3, 6, u"－側道１舗装"},
    {3, 7, u"－側道２方位"},
    {3, 8, u"－側道２舗装"},
    {3, 9, u"－側道３方位"},
    {3, 10, u"－側道３舗装"},
    {3, 13, u"－区域区分"},
    {3, 14, u"－主たる用途地域"},
    {3, 15, u"－地域地区1"},
    {3, 17, u"－地域地区高度1"},
    {3, 18, u"－地域地区2"},
    {3, 20, u"－地域地区高度2"},
    {3, 21, u"－地域地区3"},
    {3, 23, u"－地域地区高度3"},
    {3, 24, u"－防火地域"},
    {3, 31, u"－側道１種類"},
    {3, 32, u"－側道２種類"},
    {3, 33, u"－側道３種類"},
};

// 取引宅地２, pages 1 to 3.
constexpr ValueRow kNumbers[] = {
    {1, 1, u"価格時点(和暦年)", Value::Number, true},
    {1, 2, u"－県コード"},
    {1, 3, u"－市区町村コード"},
    {1, 4, u"－事例番号2"},
    {1, 8, u"－地積公簿"},
    {1, 9, u"－地積実測"},
    {1, 10, u"－地積うち私道"},
    {1, 11, u"－取引価格総額"},
    {1, 12, u"－取引価格"},
    {1, 13, u"－更地価格等補正"},
    {1, 24, u"－登記原因日(和暦年)"},
    {1, 25, u"－登記原因日(月)"},
    {1, 26, u"－登記原因日(日)"},
    {1, 27, u"－事情の内容補正率"},
    {1, 37, u"－契約日(月)"},
    {1, 38, u"－契約日(和暦年)"},
    {1, 39, u"－契約日(日)"},
    {2, 0, u"－前面道路幅員"},
    {2, 2, u"－最寄り駅距離"},
    {2, 4, u"－最寄りバス停距離"},
    {3, 8, u"－側道１幅員"},
    {3, 9, u"－側道２幅員"},
    {3, 10, u"－側道３幅員"},
    {3, 12, u"－地域地区種1"},
    {3, 13, u"－地域地区ｍ1"},
    {3, 14, u"－地域地区種2"},
    {3, 15, u"－地域地区ｍ2"},
    {3, 16, u"－地域地区種3"},
    {3, 17, u"－地域地区ｍ3"},
    {3, 18, u"－指定建ぺい率"},
    {3, 19, u"－基準建ぺい率"},
    {3, 20, u"－指定容積率"},
    {3, 21, u"－基準容積率"},
};

// The price page by 値番号; null marks the estimated price.
constexpr const char16_t *kOrdinaryPrice[] = {
    u"－取引価格",       u"－更地価格等補正",   u"－事情補正",       u"－月率変動率",
    u"－時点修正",       u"－建付減価",         u"－標準化補正",     nullptr,
    u"－標準化補正街路", u"－標準化補正交通",   u"－標準化補正環境", u"－標準化補正画地",
    u"－標準化補正行政", u"－標準化補正その他",
};
// There is no 建付減価 on this page, so the numbers part from the ordinary page after 4: 標準化補正 is 5
// here and 6 there, the estimated price 6 here and 7 there. The position in the list is the 値番号,
// so inserting an entry renumbers all that follow.
constexpr const char16_t *kProspectivePrice[] = {
    u"－取引価格", u"－更地価格等補正", u"－事情補正",       u"－月率変動率",       u"－時点修正", u"－標準化補正",
    nullptr,       u"－標準化補正画地", u"－標準化補正行政", u"－標準化補正その他",
};

constexpr int kPriceCommon = 5;   // 値番号 0 to 4 are the same on both pages
constexpr int kStandardRows = 12; // the standardization rows j (j × 100 + 2, j × 100 + 5)
const QString kStandardContent = QStringLiteral(u"－標準化補正内容");
const QString kStandardOther = QStringLiteral(u"－標準化補正内容その他");
const QString kStandardDiff = QStringLiteral(u"－標準化補正格差");

// A range takes in `from` and stops short of `below`, which lets neighbours share a bound: 1120 is
// still 街路, 1121 is already 交通接近.
struct FactorGroup {
    double from, below;
    const char16_t *group;
    const char *master;
};

constexpr FactorGroup kFactorGroups[] = {
    {1111, 1121, u"街路", "CODE_026_010101.MDB"},   {1121, 1131, u"交通接近", "CODE_026_010102.MDB"},
    {1131, 1141, u"環境", "CODE_026_010103.MDB"},   {1141, 1161, u"画地", "CODE_026_010104.MDB"},
    {1161, 1171, u"行政", "CODE_026_010107.MDB"},   {1171, 1211, u"その他", "CODE_026_010106.MDB"},
    {2111, 2121, u"画地", "CODE_026_020101.MDB"},   {2121, 2131, u"行政", "CODE_026_020102.MDB"},
    {2131, 2211, u"その他", "CODE_026_020103.MDB"}, {3111, 3121, u"交通接近", "CODE_026_030101.MDB"},
    {3121, 3131, u"自然", "CODE_026_030102.MDB"},   {3131, 3141, u"宅地化", "CODE_026_030103.MDB"},
    {3141, 3151, u"行政", "CODE_026_030104.MDB"},   {3151, 3211, u"その他", "CODE_026_030105.MDB"},
};

QString Str(const char16_t *s) {
    return QString::fromUtf16(s);
}

// The i of a field name as the schema spells it (標準条件１).
QString Wide(int i) {
    // Each ASCII digit is shifted to its full-width form, so 12 becomes １２. A minus sign would be
    // shifted into some other character, so i must not be negative.
    QString s = QString::number(i);
    for (QChar &c : s)
        c = QChar(c.unicode() - u'0' + u'０');
    return s;
}

// A view of one slot's columns in the lot's record. It holds no values: each read goes to the
// record again, so a column changed with SetCOLDATA is seen by the next read. The lot is held by
// reference and must outlive it.
class SlotCase {
public:
    SlotCase(ImportLot &lot, const QString &slot) : lot_(lot), prefix_(QStringLiteral(u"事例") + slot) {}

    // A slot column such as "－所在" becomes "事例", the slot and "－所在"; with `lot` set the column name
    // is used bare, as for 価格時点(和暦), which belongs to the whole report.
    QString name(const char16_t *column, bool lot = false) const { return lot ? Str(column) : prefix_ + Str(column); }
    QString name(const QString &suffix) const { return prefix_ + suffix; }
    QVariant value(const QString &n) const { return ImportColumn(lot_, n); }
    QString text(const QString &n) const { return Nz_Str(value(n)); }
    double number(const QString &n) const { return ImportNumber(lot_, n); }
    double leading(const QString &n) const { return ImportLeadingNumber(lot_, n); }

    ImportLot &lot_;
    const QString prefix_;
};

// An era column holds the era's name, so it is turned into its code through the era master.
// Leading takes just the digits in front, and all other rows are read as plain numbers.
double RowValue(const SlotCase &c, const ValueRow &row) {
    const QString n = c.name(row.column, row.lot);
    switch (row.conv) {
    case Value::Leading:
        return c.leading(n);
    case Value::EraCode:
        return double(Mst001_CodeByName(c.text(n)));
    case Value::Number:
        break;
    }
    return c.number(n);
}

// The three code conversions differ only in the list mode passed on, 3, 4 or 5, which picks the
// form of the name. A failed lookup yields an empty text, which then replaces what the field held.
QVariant HeaderValue(const SlotCase &c, const HeaderField &f) {
    const QString n = c.name(f.column, f.lot);
    switch (f.conv) {
    case Name::AsRead:
        return c.value(n);
    case Name::Number:
        return c.number(n);
    case Name::Appraiser:
        // Appraiser codes are looked up per prefecture, so the master file depends on this case's
        // own 県コード and not on the table entry.
        return AppraiserName(c.leading(c.name(u"－県コード")), c.text(n));
    case Name::Content:
        return MasterName(UnifiedCodeMaster(QString::fromLatin1(f.master)), 3, c.text(n));
    case Name::Gazette:
        return MasterName(UnifiedCodeMaster(QString::fromLatin1(f.master)), 4, c.text(n));
    case Name::Report:
        return MasterName(UnifiedCodeMaster(QString::fromLatin1(f.master)), 5, c.text(n));
    }
    return {};
}

// The twelve conditions of the case's land kind, and 建付スラッシュ for ordinary land.
void StoreConditions(SlotCase &c, Recordset &rs, const QString &kanri1, double kanri2, bool prospective) {
    // A new row starts with every condition text empty and 建付スラッシュ 0.
    EditOrAddCaseRow(rs, kanri1, kanri2);
    // The key is set for both outcomes, since a row just added has it blank.
    rs.SetValue(QStringLiteral("管理１"), kanri1);
    rs.SetValue(QStringLiteral("管理２"), kanri2);
    // Both land kinds have their own condition fields in the same row. Only the current kind's set
    // is written; on an existing row the other set keeps its contents.
    const QString kind = prospective ? QStringLiteral(u"見込地") : QString();
    for (int i = 1; i <= kStandardRows; ++i) {
        const QString content = c.text(c.name(kStandardContent) + QString::number(i));
        const QString other = c.text(c.name(kStandardOther) + QString::number(i));
        // The result is left in the lot and overwritten by the next condition, so this call must
        // come before the fields below are set. Content 1125 gives 交通接近 and the master in which
        // mode 7 then finds the content's name.
        CODE_YOUIN(c.lot_, Val(content));
        const bool found = !c.lot_.factorMasterPath.isEmpty();
        const QString w = Wide(i);
        // With no matching group all three texts are written empty, which removes an earlier
        // import's condition from an edited row.
        SetFieldQuietly(rs, kind + QStringLiteral(u"標準条件") + w, found ? c.lot_.factorGroupName : QString());
        SetFieldQuietly(rs, kind + QStringLiteral(u"標準内容") + w,
                        found ? MasterName(c.lot_.factorMasterPath, 7, content) : QString());
        SetFieldQuietly(rs, kind + QStringLiteral(u"標準その他内容") + w, found ? other : QString());
    }
    if (!prospective)
        SetFieldQuietly(rs, QStringLiteral(u"建付スラッシュ"), c.number(c.name(u"－建付チェック")));
    rs.Update();
}

} // namespace

// Both outputs are cleared first, so a code outside every range, such as 0 or 1500, leaves them
// empty; StoreConditions takes an empty path as "no such condition".
void CODE_YOUIN(ImportLot &lot, double code) {
    lot.factorGroupName.clear();
    lot.factorMasterPath.clear();
    for (const FactorGroup &g : kFactorGroups) {
        if (code >= g.from && code < g.below) {
            lot.factorGroupName = Str(g.group);
            lot.factorMasterPath = UnifiedCodeMaster(QString::fromLatin1(g.master));
            return;
        }
    }
}

// Stores the case of one slot. Database errors other than a refused field or a failed lookup leave
// this method, so rows already written depend on the lot's rollback.
void StoreTransactionCase(ImportLot &lot, const QString &slot) {
    if (slot.isEmpty())
        return;
    SlotCase c(lot, slot);
    const QString kanri1 = c.text(c.name(u"－管理番号1"));
    const double kanri2 = c.number(c.name(u"－管理番号2"));
    // One half of the key is enough: a blank 管理番号1 with 管理番号2 = 7 is stored, and only a case with
    // neither is skipped.
    if (kanri1.trimmed().isEmpty() && kanri2 == 0)
        return;

    const QString path = JireiDB_Path(QStringLiteral("T01.MDB"));
    // The fields are added through the file's path, outside the lot's save, so this runs only
    // while the save does not yet have the file open. For a second slot of the same lot it is
    // skipped, and a file that does not exist has nothing to add to.
    if (!lot.tx.IsOpen(path) && FileExists(path)) {
        try {
            AddPostcodeFields(path, QStringLiteral("T01"));
        } catch (const DbError &) {
            // The header fields it would add are then passed over one by one.
        }
    }
    // The callback builds a transaction-case file at the path it is given; its local Database ends
    // with the callback, and the one used below is the one Open returns.
    Database *db = lot.tx.Open(path, [](const QString &file) {
        Database created;
        Create_TorihikiDB(QStringLiteral("SI_T01"), file, created);
    });
    if (!db)
        throw DbError::make(dberr::CannotOpen, path);

    Recordset &header = CaseTable(lot, db, QStringLiteral(u"取引宅地１"));
    Recordset &numbers = CaseTable(lot, db, QStringLiteral(u"取引宅地２"));
    Recordset &codes = CaseTable(lot, db, QStringLiteral(u"取引宅地３"));

    // The header row stays open for editing while the value rows go through their own recordsets.
    // isNew is needed again further down, when the page of the other land kind is filled.
    const bool isNew = EditOrAddCaseRow(header, kanri1, kanri2);
    if (isNew) {
        SetFieldQuietly(header, QStringLiteral(u"備考"), QString());
        SetFieldQuietly(header, QStringLiteral(u"郵便検索"), QString());
    }
    header.SetValue(QStringLiteral("管理１"), kanri1);
    header.SetValue(QStringLiteral("管理２"), kanri2);
    QString landType;
    for (const HeaderField &f : kHeader) {
        const QVariant v = HeaderValue(c, f);
        // The kind is judged by the name from the master, not by the code in the record, so it has
        // to be caught while the header values are at hand.
        if (Str(f.field) == QStringLiteral(u"土地の種別"))
            landType = Nz_Str(v);
        SetFieldQuietly(header, Str(f.field), v);
    }
    // From here on this flag decides the price page, the deduction for 建付減価 and the set of
    // condition fields.
    const bool prospective = IsProspectiveLandType(landType);

    for (const ValueRow &row : kCodes)
        PutCaseValue(codes, kanri1, kanri2, row.page, row.number, RowValue(c, row));

    // A case without its price after land corrections starts from the transaction price itself.
    const QString adjustedName = c.name(u"－更地価格等補正");
    const QString priceName = c.name(u"－取引価格");
    // The value is put back into the record, not just into a variable, so that later reads agree.
    // With 取引価格 50000 and no adjusted price, page 1 number 13 and number 1 of the price page both
    // become 50000. This must stay ahead of the kNumbers loop.
    if (c.number(adjustedName) == 0)
        lot.rec.SetCOLDATA(adjustedName, c.value(priceName));
    for (const ValueRow &row : kNumbers)
        PutCaseValue(numbers, kanri1, kanri2, row.page, row.number, RowValue(c, row));

    // The price page of the land kind, with the estimated price computed anew.
    double start = c.number(adjustedName);
    if (start == 0)
        start = c.number(priceName);
    // The estimate is worked out from the corrections in the record instead of being read from it.
    // Prospective land has no 建付減価 on its page, so 0 is passed even if the column is filled.
    const double estimated =
        AdjustedPrice(start, c.number(c.name(u"－事情補正")), c.number(c.name(u"－時点修正")),
                      c.number(c.name(u"－標準化補正")), prospective ? 0 : c.number(c.name(u"－建付減価")));
    const int pricePage = prospective ? 5 : 4;
    // Generic because the two lists differ in length. The number advances for the null entry as
    // well, so the estimate lands at 7 on page 4 or at 6 on page 5.
    const auto writePrice = [&](auto &columns) {
        int number = 0;
        for (const char16_t *column : columns) {
            const double v = column ? c.number(c.name(column)) : estimated;
            PutCaseValue(numbers, kanri1, kanri2, pricePage, number++, v);
        }
    };
    if (prospective)
        writePrice(kProspectivePrice);
    else
        writePrice(kOrdinaryPrice);
    // Condition 3 goes to numbers 302 and 305, and the lowest used is 102, clear of the price
    // numbers, which end at 13. The content is stored as its leading number, the code that
    // StoreConditions later turns into a name.
    for (int j = 1; j <= kStandardRows; ++j) {
        const QString n = QString::number(j);
        PutCaseValue(numbers, kanri1, kanri2, pricePage, j * 100 + 2, c.leading(c.name(kStandardContent) + n));
        PutCaseValue(numbers, kanri1, kanri2, pricePage, j * 100 + 5, c.number(c.name(kStandardDiff) + n));
    }

    // A new case gets the other page too: the common prices and every correction empty.
    if (isNew) {
        // Only a new case needs this; for an existing one the page of the other kind is left as it
        // stands.
        const int otherPage = prospective ? 4 : 5;
        // The length is that of the other kind's list, 14 rows for page 4 and 10 for page 5.
        const int last = prospective ? int(std::size(kOrdinaryPrice)) : int(std::size(kProspectivePrice));
        const char16_t *const *common = kOrdinaryPrice;
        for (int number = 0; number < last; ++number) {
            // Reading the common columns from the ordinary list is right for both pages because
            // numbers 0 to 4 agree. From 5 on the value is 0, the estimated price included.
            const double v = number < kPriceCommon ? c.number(c.name(common[number])) : 0;
            PutCaseValue(numbers, kanri1, kanri2, otherPage, number, v);
        }
        for (int j = 1; j <= kStandardRows; ++j) {
            PutCaseValue(numbers, kanri1, kanri2, otherPage, j * 100 + 2, 0);
            PutCaseValue(numbers, kanri1, kanri2, otherPage, j * 100 + 5, 0);
        }
    }
    // The header fields are saved only now, after the value rows; leaving earlier without this
    // call would drop them.
    header.Update();

    StoreConditions(c, CaseTable(lot, db, QStringLiteral(u"取引宅地補正")), kanri1, kanri2, prospective);
}

// Follows the reads of StoreTransactionCase. A column used by several tables, such as 取引価格,
// appears more than once, so the list is not a set.
QStringList TransactionCaseColumns(const QString &slot) {
    const QString prefix = QStringLiteral(u"事例") + slot;
    const auto name = [&](const char16_t *column, bool lot) { return lot ? Str(column) : prefix + Str(column); };
    // These four are read by name in the code, outside the table walks, so a new direct read has
    // to be added here by hand.
    QStringList names{prefix + QStringLiteral(u"－管理番号1"), prefix + QStringLiteral(u"－管理番号2"),
                      prefix + QStringLiteral(u"－県コード"), prefix + QStringLiteral(u"－建付チェック")};
    for (const HeaderField &f : kHeader)
        names << name(f.column, f.lot);
    for (const ValueRow &r : kCodes)
        names << name(r.column, r.lot);
    for (const ValueRow &r : kNumbers)
        names << name(r.column, r.lot);
    // The null entry stands for the computed price and has no column to list.
    for (const char16_t *column : kOrdinaryPrice)
        if (column)
            names << name(column, false);
    for (const char16_t *column : kProspectivePrice)
        if (column)
            names << name(column, false);
    for (int i = 1; i <= kStandardRows; ++i) {
        const QString n = QString::number(i);
        names << prefix + kStandardContent + n << prefix + kStandardOther + n << prefix + kStandardDiff + n;
    }
    return names;
}

} // namespace doza

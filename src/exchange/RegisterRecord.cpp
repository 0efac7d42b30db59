/*
 * Describes the register's main table and guards its numbers before they reach the engine. The
 * class leaves the SQL to TableRecord and the ClsT_ procedures and adds the five-column lot key,
 * which stands in for F_CODE in reads and updates. Reading and inserting first check that numeric
 * columns hold numbers; updating converts them on binding instead. The OrThrow methods do the
 * writing, and their bool twins only turn an exception into false.
 */
#include "exchange/RegisterRecord.h"

#include <array>

#include "platform/db/DbError.h"

namespace doza {

namespace {

// Title = name; texts are Text(255), numbers Double, in the order of the table's fields.
constexpr std::array<TableColumnDef, 142> kRegisterMainColumns{{
    {"市区町村№", "市区町村№", "Double", 0},
    {"市区町村", "市区町村", "String", 255},
    {"標準宅地番号№", "標準宅地番号№", "Double", 0},
    {"標準宅地番号", "標準宅地番号", "String", 255},
    {"標準宅地番号１", "標準宅地番号１", "Double", 0},
    {"標準宅地番号２", "標準宅地番号２", "Double", 0},
    {"入力済", "入力済", "Double", 0},
    {"略称", "略称", "String", 255},
    {"整理番号", "整理番号", "Double", 0},
    {"用途区分№", "用途区分№", "Double", 0},
    {"用途区分", "用途区分", "String", 255},
    {"分科会№", "分科会№", "Double", 0},
    {"分科会", "分科会", "String", 255},
    {"担当鑑定士№", "担当鑑定士№", "Double", 0},
    {"担当鑑定士", "担当鑑定士", "String", 255},
    {"所在地番№", "所在地番№", "Double", 0},
    {"所在地番", "所在地番", "String", 255},
    {"住居表示№", "住居表示№", "Double", 0},
    {"住居表示", "住居表示", "String", 255},
    {"所有者名", "所有者名", "String", 255},
    {"地積", "地積", "Double", 0},
    {"近隣地域", "近隣地域", "String", 255},
    {"道路方位№", "道路方位№", "Double", 0},
    {"道路方位", "道路方位", "String", 255},
    {"道路幅員", "道路幅員", "Double", 0},
    {"道路舗装№", "道路舗装№", "Double", 0},
    {"道路舗装", "道路舗装", "String", 255},
    {"道路種別№", "道路種別№", "Double", 0},
    {"道路種別", "道路種別", "String", 255},
    {"路線名№", "路線名№", "Double", 0},
    {"路線名", "路線名", "String", 255},
    {"道路系統№", "道路系統№", "Double", 0},
    {"道路系統", "道路系統", "String", 255},
    {"側道方位№", "側道方位№", "Double", 0},
    {"側道方位", "側道方位", "String", 255},
    {"側道状況№", "側道状況№", "Double", 0},
    {"側道状況", "側道状況", "String", 255},
    {"街路その他１№", "街路その他１№", "Double", 0},
    {"街路その他１", "街路その他１", "String", 255},
    {"最寄駅№", "最寄駅№", "Double", 0},
    {"最寄駅", "最寄駅", "String", 255},
    {"最寄駅ｍ", "最寄駅ｍ", "Double", 0},
    {"最寄駅直線距離ｍ", "最寄駅直線距離ｍ", "Double", 0},
    {"最寄バス停№", "最寄バス停№", "Double", 0},
    {"最寄バス停", "最寄バス停", "String", 255},
    {"最寄バス停ｍ", "最寄バス停ｍ", "Double", 0},
    {"最寄バス停直線距離ｍ", "最寄バス停直線距離ｍ", "Double", 0},
    {"圏域中心№", "圏域中心№", "Double", 0},
    {"圏域中心", "圏域中心", "String", 255},
    {"圏域中心ｍ", "圏域中心ｍ", "Double", 0},
    {"圏域中心直線距離ｍ", "圏域中心直線距離ｍ", "Double", 0},
    {"商業中心№", "商業中心№", "Double", 0},
    {"商業中心", "商業中心", "String", 255},
    {"商業中心ｍ", "商業中心ｍ", "Double", 0},
    {"商業中心直線距離ｍ", "商業中心直線距離ｍ", "Double", 0},
    {"幹線道路№", "幹線道路№", "Double", 0},
    {"幹線道路", "幹線道路", "String", 255},
    {"幹線道路ｍ", "幹線道路ｍ", "Double", 0},
    {"幹線道路直線距離ｍ", "幹線道路直線距離ｍ", "Double", 0},
    {"交通その他１№", "交通その他１№", "Double", 0},
    {"交通その他１", "交通その他１", "String", 255},
    {"交通その他１ｍ", "交通その他１ｍ", "Double", 0},
    {"上水道№", "上水道№", "Double", 0},
    {"上水道", "上水道", "String", 255},
    {"下水道№", "下水道№", "Double", 0},
    {"下水道", "下水道", "String", 255},
    {"都市ガス№", "都市ガス№", "Double", 0},
    {"都市ガス", "都市ガス", "String", 255},
    {"公害嫌悪№", "公害嫌悪№", "Double", 0},
    {"公害嫌悪", "公害嫌悪", "String", 255},
    {"施設名№", "施設名№", "Double", 0},
    {"施設名", "施設名", "String", 255},
    {"自然的状態№", "自然的状態№", "Double", 0},
    {"自然的状態", "自然的状態", "String", 255},
    {"営業種別№", "営業種別№", "Double", 0},
    {"営業種別", "営業種別", "String", 255},
    {"地域の種別№", "地域の種別№", "Double", 0},
    {"地域の種別", "地域の種別", "String", 255},
    {"土地区画№", "土地区画№", "Double", 0},
    {"土地区画", "土地区画", "String", 255},
    {"環境その他１№", "環境その他１№", "Double", 0},
    {"環境その他１", "環境その他１", "String", 255},
    {"区域№", "区域№", "Double", 0},
    {"区域", "区域", "String", 255},
    {"用途地域№", "用途地域№", "Double", 0},
    {"用途地域", "用途地域", "String", 255},
    {"指定建ぺい率", "指定建ぺい率", "Double", 0},
    {"指定容積率", "指定容積率", "Double", 0},
    {"基準容積率", "基準容積率", "Double", 0},
    {"特例的容積率", "特例的容積率", "Double", 0},
    {"防火規制№", "防火規制№", "Double", 0},
    {"防火規制", "防火規制", "String", 255},
    {"行政その他１№", "行政その他１№", "Double", 0},
    {"行政その他１", "行政その他１", "String", 255},
    {"標準規模", "標準規模", "Double", 0},
    {"標準形状№", "標準形状№", "Double", 0},
    {"標準形状", "標準形状", "String", 255},
    {"標準間口", "標準間口", "Double", 0},
    {"標準奥行", "標準奥行", "Double", 0},
    {"標準高低差区分№", "標準高低差区分№", "Double", 0},
    {"標準高低差区分", "標準高低差区分", "String", 255},
    {"標準高低差１", "標準高低差１", "Double", 0},
    {"標準高低差２", "標準高低差２", "Double", 0},
    {"標準高低差№", "標準高低差№", "Double", 0},
    {"標準高低差", "標準高低差", "String", 255},
    {"標準接面関係№", "標準接面関係№", "Double", 0},
    {"標準接面関係", "標準接面関係", "String", 255},
    {"標準その他１№", "標準その他１№", "Double", 0},
    {"標準その他１", "標準その他１", "String", 255},
    {"標準標準的使用№", "標準標準的使用№", "Double", 0},
    {"標準標準的使用", "標準標準的使用", "String", 255},
    {"対象規模", "対象規模", "Double", 0},
    {"対象間口", "対象間口", "Double", 0},
    {"対象奥行", "対象奥行", "Double", 0},
    {"対象高低差区分№", "対象高低差区分№", "Double", 0},
    {"対象高低差区分", "対象高低差区分", "String", 255},
    {"対象高低差１", "対象高低差１", "Double", 0},
    {"対象高低差２", "対象高低差２", "Double", 0},
    {"対象高低差№", "対象高低差№", "Double", 0},
    {"対象高低差", "対象高低差", "String", 255},
    {"対象形状№", "対象形状№", "Double", 0},
    {"対象形状", "対象形状", "String", 255},
    {"対象形状比１", "対象形状比１", "Double", 0},
    {"対象形状比２", "対象形状比２", "Double", 0},
    {"対象接面関係№", "対象接面関係№", "Double", 0},
    {"対象接面関係", "対象接面関係", "String", 255},
    {"対象その他１№", "対象その他１№", "Double", 0},
    {"対象その他１", "対象その他１", "String", 255},
    {"対象利用現況№", "対象利用現況№", "Double", 0},
    {"対象利用現況", "対象利用現況", "String", 255},
    {"対象構造№", "対象構造№", "Double", 0},
    {"対象構造", "対象構造", "String", 255},
    {"対象階層Ｆ", "対象階層Ｆ", "Double", 0},
    {"対象階層Ｂ", "対象階層Ｂ", "Double", 0},
    {"対象最有効使用№", "対象最有効使用№", "Double", 0},
    {"対象最有効使用", "対象最有効使用", "String", 255},
    {"標準比準高低差№", "標準比準高低差№", "Double", 0},
    {"標準比準高低差", "標準比準高低差", "String", 255},
    {"対象比準高低差№", "対象比準高低差№", "Double", 0},
    {"対象比準高低差", "対象比準高低差", "String", 255},
    {"予備文字", "予備文字", "String", 255},
    {"予備数字", "予備数字", "Double", 0},
}};

// Positions in kRegisterMainColumns counted from 1, as TableRecord counts its columns. They follow
// the order of the table, so a column inserted among the first six shifts the key without any
// compile error.
constexpr int kKeyColumns[] = {1, 2, 4, 5, 6};

// The original wrote numbers as their own text into the statement, so a value that is no number made the
// engine reject it; binding must not let such a value through as text or as Null.
bool holdsNumber(const QVariant &v) {
    // An invalid QVariant also reports isNull, but the two are spelled out because both must fail
    // here: ClsT_NumValue would turn either into 0.
    if (!v.isValid() || v.isNull())
        return false;
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        v.toString().trimmed().toDouble(&ok);
        return ok;
    }
    bool ok = false;
    v.toDouble(&ok);
    return ok;
}

// Indexes count from 1; Column throws for one out of range. Text columns are passed over, so of
// the lot key only columns 1, 5 and 6 are really tested.
bool numbersHold(const TableRecord &rec, std::span<const int> indexes) {
    for (int i : indexes) {
        const TableColumn &c = rec.Column(i);
        if (ClsT_IsNumericType(c.typeName) && !holdsNumber(c.value))
            return false;
    }
    return true;
}

} // namespace

std::span<const TableColumnDef> RegisterMainColumns() { return kRegisterMainColumns; }

// Both flags are off: columns are not addressed by a bracketed title, and the base class is not
// told to insert full rows under a new F_CODE, a column this table lacks.
ClsTHyojunTakuchi::ClsTHyojunTakuchi() : TableRecord("主テーブル", RegisterMainColumns(), false, false) {}

QStringList ClsTHyojunTakuchi::KeyNames() {
    QStringList names;
    // Taking the names from the table keeps the key in step with the spelling used in the SQL; the
    // minus 1 turns a column position into an array index.
    for (int i : kKeyColumns)
        names << QString::fromUtf8(kRegisterMainColumns[size_t(i - 1)].name);
    return names;
}

// Refuses before any query when a key number is missing or unreadable. The condition is bound
// through ClsT_NumValue, which would make 0 of a Null and could so find the row of another lot.
bool ClsTHyojunTakuchi::ReadPrimary(Database &obDB) {
    if (!numbersHold(*this, kKeyColumns))
        return false;
    return ReadByKey(obDB, KeyNames());
}

// Checks all 142 columns, since ClsT_ValuesClause binds numbers just as the record holds them. One
// Null number is enough for a TypeMismatch, thrown before anything is sent. A record emptied with
// Clear passes, because its numbers are then 0.
void ClsTHyojunTakuchi::InsertRecOrThrow(Database &obDB) {
    std::vector<int> all;
    for (int i = 1; i <= ItemCount(); ++i)
        all.push_back(i);
    if (!numbersHold(*this, all))
        throw DbError::make(dberr::TypeMismatch);
    ClsT_InsertRowOrThrow(obDB, *this);
}

// False covers both a failed number check and a refusal by the engine; callers that need the
// reason use InsertRecOrThrow.
bool ClsTHyojunTakuchi::InsertRec(Database &obDB) {
    try {
        InsertRecOrThrow(obDB);
        return true;
    } catch (...) {
        return false;
    }
}

// The 142 columns need two statements, 127 and then 15 columns. If the second is refused the first
// is already written, so the caller needs a transaction to keep the row whole. The key comes from
// the record's present values, so a changed key column looks for a different row.
void ClsTHyojunTakuchi::UpdateRecOrThrow(Database &obDB) {
    ClsT_UpdateRecByKeyOrThrow(obDB, *this, KeyNames());
}

// False does not mean that nothing was written, as the first statement may have gone through.
bool ClsTHyojunTakuchi::UpdateRec(Database &obDB) {
    return ClsT_UpdateRecByKey(obDB, *this, KeyNames());
}

} // namespace doza

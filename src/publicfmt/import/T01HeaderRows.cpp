// The header row (取引宅地１) and the correction row (取引宅地補正) of an imported transaction case.
#include "publicfmt/import/T01ImportRows.h"

#include <QFileInfo>

#include <cmath>

#include "common/AddressText.h"
#include "exchange/PubFmt2027.h"
#include "platform/text/VbText.h"
#include "publicfmt/import/ImportServices.h"
#include "publicfmt/import/T01Conversions.h"

namespace doza {

namespace {

using namespace t01;

// How a field takes its column.
enum class Hd : unsigned char {
    Text,     // the column as it stands
    Code,     // the text of the code in a code database or master
    DateEra,  // era name of a date column
    YearEra,  // era name of a year column
    Blank,    // the empty text, no column
    ViewCode, // Code, full import only
    ViewDate, // DateEra, full import only
    ViewText, // Text, full import only
};

// The mode is handed on to Mst_LookupByMode. A Code or ViewCode row needs a file, and a row
// without a column has to be Blank, the one kind that does not read it.
struct HeaderField {
    const char16_t *field;
    const char16_t *column;
    Hd how;
    int mode = 0;
    const char *file = nullptr; // "MST_004_" and "MST_003_" get the prefecture number and ".MDB"
};

// The fields in the order of writing, the ones worked out from several columns by the rules below the table.
constexpr HeaderField kHeaderFields[] = {
    {u"調査和暦", u"[調査年月日]", Hd::DateEra},
    {u"郵便番号", u"[郵便番号]", Hd::Text},
    {u"地番", u"[所在及び地番][地番]", Hd::Text},
    {u"住居表示", u"[住居表示]", Hd::Text},
    {u"仮換地", u"[仮換地番号]", Hd::Text},
    {u"所有者前", u"[所有者・前][所有者・前]", Hd::Text},
    {u"所有者後", u"[所有者・後][所有者・後]", Hd::Text},
    {u"土地の種別", u"[土地][土地の種別]", Hd::Code, 3, "CODE_106.MDB"},
    {u"類型", u"[土地][宅地類型]", Hd::Code, 3, "CODE_052.MDB"},
    {u"その他類型", u"[土地][宅地類型その他]", Hd::Text},
    {u"現況地目", u"[土地][現況地目]", Hd::Text},
    {u"配分法の適用区分", u"[取引価格][配分法適用区分]", Hd::Code, 3, "CODE_095.MDB"},
    {u"配分法の適用その他", u"[取引価格][配分法その他]", Hd::Text},
    {u"地代月額年額区分", u"[借地][地代区分]", Hd::Code, 3, "CODE_087.MDB"},
    {u"借地開始時期", u"[借地][借地開始時期]", Hd::Code, 3, "CODE_088.MDB"},
    {u"路線価和暦１", u"[路線価][相続路線価年1]", Hd::YearEra},
    {u"路線価和暦２", u"[路線価][相続路線価年2]", Hd::YearEra},
    {u"路線価和暦３", u"[路線価][相続路線価年3]", Hd::YearEra},
    {u"構造", u"[建物][構造・区分]", Hd::Code, 4, "CODE_042.MDB"},
    {u"その他構造", u"[建物][構造・その他]", Hd::Text},
    {u"用途", u"[建物][用途]", Hd::Text},
    {u"契約日和暦", u"[取引時点][契約日]", Hd::DateEra},
    {u"取引和暦", u"[取引時点][登記原因日]", Hd::DateEra},
    {u"事情の有無", u"[取引の事情][事情の有無]", Hd::Code, 3, "CODE_064.MDB"},
    {u"事情の内容", u"[取引の事情][事情内容]", Hd::Code, 3, "CODE_054.MDB"},
    {u"限定価格", u"[取引の事情][限定価格]", Hd::Text},
    {u"その他事情", u"[取引の事情][その他]", Hd::Text},
    {u"契約当事者", u"[情報源][契約当事者コード]", Hd::Code, 3, "CODE_055.MDB"},
    {u"自己取扱", u"[情報源][自己取扱コード]", Hd::Code, 3, "CODE_056.MDB"},
    {u"その他収集源", u"[情報源][その他]", Hd::Text},
    {u"属性売主", u"[所有者・前][所有者属性・前]", Hd::Code, 3, "CODE_057.MDB"},
    {u"属性買主", u"[所有者・後][所有者属性・後]", Hd::Code, 3, "CODE_057.MDB"},
    {u"地域の特性", u"[地域の特性]", Hd::Text},
    {u"街路方位", u"[画地条件][前面道方位]", Hd::Code, 4, "CODE_007.MDB"},
    {u"街路駅前区分", u"[街路条件][駅前区分]", Hd::Code, 3, "CODE_009.MDB"},
    {u"歩道の状態", u"[画地条件][歩道の状態]", Hd::Code, 3, "CODE_064.MDB"},
    {u"舗装の状態", u"[画地条件][前面道舗装]", Hd::Code, 3, "CODE_082.MDB"},
    {u"街路種類", u"[画地条件][前面道種類]", Hd::Code, 4, "CODE_010.MDB"},
    {u"道路名", u"[街路条件][道路名]", Hd::Text},
    {u"系統連続性", u"[街路条件][系統連続性]", Hd::Code, 3, "CODE_083.MDB"},
    {u"最寄り駅線", u"[交通接近情報][最寄駅路線名]", Hd::Text},
    {u"最寄り駅", u"[交通接近情報][最寄駅駅名]", Hd::Text},
    {u"最寄り駅方位", u"[交通接近情報][最寄駅からの方位]", Hd::Code, 4, "CODE_007.MDB"},
    {u"最寄り駅近接区分", u"[交通接近情報][最寄駅近接区分]", Hd::Code, 3, "CODE_015.MDB"},
    {u"最寄りバス停", u"[交通接近情報][最寄バス停名]", Hd::Text},
    {u"最寄りバス停方位", u"[交通接近情報][バス停からの方位]", Hd::Code, 4, "CODE_007.MDB"},
    {u"最寄り公共施設", u"[交通接近情報][最寄公共施設]", Hd::Text},
    {u"最寄り商業施設", u"[交通接近情報][最寄商業施設名]", Hd::Text},
    {u"最寄りその他", u"[交通接近情報][その他施設名]", Hd::Text},
    {u"日照通風等", u"[環境条件][日照通風等]", Hd::Code, 3, "CODE_098.MDB"},
    {u"地質地盤地勢等", u"[環境条件][地質地盤地勢等]", Hd::Code, 3, "CODE_098.MDB"},
    {u"隣接不動産", u"[環境条件][周囲の状態]", Hd::Text},
    {u"水道", u"[環境条件][供給施設・水道]", Hd::Code, 3, "CODE_060.MDB"},
    {u"ガス", u"[環境条件][供給施設・ガス]", Hd::Code, 3, "CODE_110.MDB"},
    {u"下水道", u"[環境条件][供給施設・下水道]", Hd::Code, 3, "CODE_062.MDB"},
    {u"嫌悪施設", u"[環境条件][危険嫌悪施設名]", Hd::Text},
    {u"高低差", u"[画地条件][高低差区分]", Hd::Code, 3, "CODE_063.MDB"},
    {u"傾斜度", u"[画地条件][傾斜度・有無]", Hd::Code, 3, "CODE_064.MDB"},
    {u"傾斜向", u"[画地条件][傾斜の向き]", Hd::Code, 4, "CODE_007.MDB"},
    {u"形状", u"[画地条件][形状]", Hd::Code, 3, "CODE_004.MDB"},
    {u"接面状況", u"[画地条件][接面関係][接面状況]", Hd::Code, 3, "CODE_084.MDB"},
    {u"接面方位１", u"[画地条件][側道1方位]", Hd::Code, 4, "CODE_007.MDB"},
    {u"接面舗装１", u"[画地条件][側道1舗装]", Hd::Code, 3, "CODE_008.MDB"},
    {u"接面種類１", u"[画地条件][側道1種類]", Hd::Code, 4, "CODE_010.MDB"},
    {u"接面方位２", u"[画地条件][側道2方位]", Hd::Code, 4, "CODE_007.MDB"},
    {u"接面舗装２", u"[画地条件][側道2舗装]", Hd::Code, 3, "CODE_008.MDB"},
    {u"接面種類２", u"[画地条件][側道2種類]", Hd::Code, 4, "CODE_010.MDB"},
    {u"接面方位３", u"[画地条件][側道3方位]", Hd::Code, 4, "CODE_007.MDB"},
    {u"接面舗装３", u"[画地条件][側道3舗装]", Hd::Code, 3, "CODE_008.MDB"},
    {u"接面種類３", u"[画地条件][側道3種類]", Hd::Code, 4, "CODE_010.MDB"},
    {u"セットバック", u"[画地条件][セットバックの有無]", Hd::Code, 3, "CODE_064.MDB"},
    {u"画地その他", u"[画地条件][画地条件・その他]", Hd::Text},
    {u"区域区分", u"[行政条件][区域区分]", Hd::Code, 3, "CODE_041.MDB"},
    {u"主たる用途地域", u"[行政条件][用途地域]", Hd::Code, 4, "CODE_017.MDB"},
    {u"地域地区１", u"[行政条件][地区1コード名]", Hd::Code, 5, "CODE_107.MDB"},
    {u"その他の時１", u"[行政条件][地区1その他]", Hd::Text},
    {u"地域地区高度１", u"[行政条件][地区1高度区分]", Hd::Code, 3, "CODE_020.MDB"},
    {u"地域地区２", u"[行政条件][地区2コード名]", Hd::Code, 5, "CODE_107.MDB"},
    {u"その他の時２", u"[行政条件][地区2その他]", Hd::Text},
    {u"地域地区高度２", u"[行政条件][地区2高度区分]", Hd::Code, 3, "CODE_020.MDB"},
    {u"地域地区３", u"[行政条件][地区3コード名]", Hd::Code, 5, "CODE_107.MDB"},
    {u"その他の時３", u"[行政条件][地区3その他]", Hd::Text},
    {u"地域地区高度３", u"[行政条件][地区3高度区分]", Hd::Code, 3, "CODE_020.MDB"},
    {u"防火地域", u"[行政条件][防火地域]", Hd::Code, 4, "CODE_018.MDB"},
    {u"測地系区分", nullptr, Hd::Blank},
    {u"座標コード", nullptr, Hd::Blank},
    {u"ブロック名", nullptr, Hd::Blank},
    {u"その他の地番等", u"[所在及び地番][その他の地番等]", Hd::Text},
    {u"登記地目", u"[土地][登記地目]", Hd::Text},
    {u"再構築の適否", u"[建物][再建築の適否]", Hd::Text},
    {u"再構築の理由", u"[建物][再建築不可の理由]", Hd::Text},
    {u"標準画地高低差", u"[標準画地][高低差]", Hd::Code, 3, "CODE_063.MDB"},
    {u"標準画地形状", u"[標準画地][形状]", Hd::Code, 3, "CODE_004.MDB"},
    {u"標準画地方位", u"[標準画地][方位]", Hd::Code, 4, "CODE_007.MDB"},
    {u"標準画地接面状況", u"[標準画地][接面状況]", Hd::Code, 3, "CODE_084.MDB"},
    {u"取引価格特記事項", u"[取引価格][取引価格特記事項]", Hd::Text},
    {u"時点修正和暦", u"[取引時点][時点修正用]", Hd::DateEra},
    {u"固定資産状況類似地域番号", u"[固定状況類似地域番号]", Hd::Text},
    {u"固定資産和暦", u"[固定資産税][課税西暦年]", Hd::YearEra},
    {u"固定資産備考", u"[固定資産税][備考]", Hd::Text},
    {u"固定路線価和暦", u"[路線価][固定路線価年]", Hd::YearEra},
    {u"固定路線価番号", u"[路線価][固定路線番号]", Hd::Text},
    {u"街路条件その他１", nullptr, Hd::Blank},
    {u"街路条件その他２", nullptr, Hd::Blank},
    {u"街路条件その他３", nullptr, Hd::Blank},
    {u"最寄り駅の性格", u"[交通接近情報][最寄駅の性格]", Hd::Text},
    {u"最寄圏域中心名", u"[交通接近情報][最寄圏域中心名]", Hd::Text},
    {u"最寄商業中心名", u"[交通接近情報][最寄商業中心名]", Hd::Text},
    {u"最寄幹線道路名", u"[交通接近情報][最寄幹線道路名]", Hd::Text},
    {u"接近条件条件その他１", u"[交通接近情報][接近条件その他1]", Hd::Text},
    {u"接近条件条件その他２", u"[交通接近情報][接近条件その他2]", Hd::Text},
    {u"接近条件条件その他３", u"[交通接近情報][接近条件その他3]", Hd::Text},
    {u"危険嫌悪施設有無", u"[環境条件][危険嫌悪施設有無]", Hd::Code, 2, "MST_009_00.MDB"},
    {u"環境条件その他１", nullptr, Hd::Blank},
    {u"環境条件その他２", nullptr, Hd::Blank},
    {u"環境条件その他３", nullptr, Hd::Blank},
    {u"行政条件その他１", nullptr, Hd::Blank},
    {u"行政条件その他２", nullptr, Hd::Blank},
    {u"行政条件その他３", nullptr, Hd::Blank},
    {u"特記事項", u"[特記事項][特記事項f]", Hd::Text},
    {u"その他特記事項２項目２", u"[特記事項][特記事項g]", Hd::Text},
    {u"その他特記事項２項目３", u"[特記事項][特記事項h]", Hd::Text},
    {u"文字予備１", u"[文字フリー項目][文字予備1]", Hd::Text},
    {u"文字予備２", u"[文字フリー項目][文字予備2]", Hd::Text},
    {u"文字予備３", u"[文字フリー項目][文字予備3]", Hd::Text},
    {u"文字予備４", u"[文字フリー項目][文字予備4]", Hd::Text},
    {u"文字予備５", u"[文字フリー項目][文字予備5]", Hd::Text},
    {u"文字予備６", u"[文字フリー項目][文字予備6]", Hd::Text},
    {u"文字予備７", u"[文字フリー項目][文字予備7]", Hd::Text},
    {u"文字予備８", u"[文字フリー項目][文字予備8]", Hd::Text},
    {u"文字予備９", u"[文字フリー項目][文字予備9]", Hd::Text},
    {u"文字予備１０", u"[文字フリー項目][文字予備10]", Hd::Text},
    {u"閲覧評価員", u"[閲覧情報][評価員番号]", Hd::ViewCode, 0, "MST_004_"},
    {u"閲覧和暦", u"[閲覧情報][閲覧日]", Hd::ViewDate},
    {u"閲覧ログ番号", u"[閲覧情報][閲覧ログ番号]", Hd::ViewText},
    {u"収集用事例番号１", u"[収集用事例番号][収集用事例番号1]", Hd::ViewText},
    {u"識別コード", u"[システム識別][識別コード]", Hd::ViewText},
    {u"事例番号", u"[収集用事例番号][収集用事例番号1]", Hd::Text},
};

QString masterFile(const char *file, const ClsPubFmt2027 &record) {
    const QString name = QString::fromLatin1(file);
    // The trailing underscore marks a master kept per prefecture: for prefecture 1, "MST_004_"
    // becomes "MST_004_01.MDB". Complete names such as "CODE_106.MDB" or "MST_009_00.MDB" pass
    // through unchanged.
    if (name.endsWith(u'_'))
        return name + PrefectureMasterSuffix(record) + QStringLiteral(".MDB");
    return name;
}

// Joins columns whose keys differ in one letter, counting up from the first character of `first`.
// With "a" and 5 it reads the keys ending in a to e. The texts follow each other without a
// separator, and an empty column adds nothing.
QString joined(const ClsPubFmt2027 &record, const char16_t *group, const char16_t *first, int count) {
    QString out;
    for (int i = 0; i < count; ++i) {
        const QString key = QString::fromUtf16(group) + QChar(char16_t(first[0] + i)) + u']';
        out += record.COLDATA(key).toString();
    }
    return out;
}

// A text the store turns into a whole number; null when it cannot (the field then keeps what it held).
QVariant wholeNumber(const QString &text) {
    double v = 0;
    // Texts such as "" or "1a" and numbers too large for the field end as null, so the caller can
    // tell "no value" from a real 0.
    if (!IsNumberText(text, &v) || std::fabs(v) > 32767.5)
        return QVariant();
    // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
    // 4.
    return static_cast<int>(std::nearbyint(v));
}

// The case kind keeps its standardization figures on page 5 when its land kind is prospective land.
bool isProspectiveLand(const QString &landKind) {
    // Trailing blanks are dropped so that a padded name still matches. The test works on the
    // looked-up name, not on the code, so a land kind whose name could not be read counts as
    // ordinary land.
    const QString k = RTrimBlanks(landKind);
    return k == u"宅地見込地" || k == u"宅地見込地（森林）";
}

// Besides the header fields this sets rows.prospective and rows.lotType, which fillCorrection and
// the code rows depend on. It also changes the record, which is why the record is not const.
void fillHeader(ClsPubFmt2027 &record, const T01ImportOptions &options, T01CaseRows &rows) {
    auto &h = rows.header;
    const bool full = rows.mode == 0;
    auto set = [&](const char16_t *field, const QVariant &v) { h[QString::fromUtf16(field)] = v; };

    set(u"管理１", rows.kanri1);
    set(u"管理２", rows.kanri2);
    // An unusable value leaves 事例区分公開 out of the row altogether instead of writing 0 or an empty
    // text.
    const QVariant kind = wholeNumber(Text(record, u"[公開区分][事例区分]"));
    if (kind.isValid())
        set(u"事例区分公開", kind);
    // The measured size wins over the registered one: with both 実測 and 公簿 filled the result is 2,
    // with 公簿 alone it is 1, and with neither it is 0.
    const int scale = Number(record, u"[画地条件][規模・実測]") != 0   ? 2
                      : Number(record, u"[画地条件][規模・公簿]") != 0 ? 1
                                                                       : 0;
    set(u"規模区分", scale);
    // The name in the record has priority. The appraiser number is looked up in the prefecture's
    // master when the name is empty, and if that finds nothing the field is empty.
    const QString appraiser = Text(record, u"[収集者][評価員名]");
    set(u"評価員", !appraiser.isEmpty()
                       ? appraiser
                       : CodeText(options, 0, masterFile("MST_004_", record), Text(record, u"[収集者][評価員番号]")));
    const QString location = Text(record, u"[所在及び地番][所在地]");
    set(u"所在地番", options.chomeDigits ? Chome_KanjiToDigits(location) : location);

    // ガス looks up the code as the card keeps it: a city-gas "2" is stored as "1".
    const QString gasKey = QStringLiteral("[環境条件][供給施設・ガス]");
    // This has to come before the loop, whose ガス row reads the column. The new value stays in the
    // record, so later readers of the column see the same code.
    record.SetCOLDATA(gasKey, GasSupplyCode(record.COLDATA(gasKey).toString()));

    // The table is walked from top to bottom, and the checks at the end of the loop body rely on
    // it: 土地の種別 has to stand before 路線価和暦１, because the land kind decides which field receives the
    // copied era.
    for (const HeaderField &f : kHeaderFields) {
        const QString field = QString::fromUtf16(f.field);
        switch (f.how) {
        case Hd::Text:
            h[field] = Text(record, f.column);
            break;
        // The three View kinds add no entry at all outside the full import, whereas a Text column
        // that is empty still writes an empty text.
        case Hd::ViewText:
            if (full)
                h[field] = Text(record, f.column);
            break;
        case Hd::Code:
            // A blank or unknown code, or a database that cannot be read, writes an empty name;
            // the case is still imported.
            h[field] = CodeText(options, f.mode, masterFile(f.file, record), Text(record, f.column));
            break;
        case Hd::ViewCode:
            if (full)
                h[field] = CodeText(options, f.mode, masterFile(f.file, record), Text(record, f.column));
            break;
        case Hd::DateEra:
            // Just the era name is kept here. A date of 0 gives an empty text and therefore an
            // empty era.
            h[field] = DateColumnEra(record, f.column).era;
            break;
        case Hd::ViewDate:
            if (full)
                h[field] = DateColumnEra(record, f.column).era;
            break;
        case Hd::YearEra:
            // The year is judged by its 1 January, so 2019 gives 平成: 令和 began on 1 May 2019.
            h[field] = YearColumnEra(record, f.column).era;
            break;
        case Hd::Blank:
            // The entry is written on purpose, so the field is present and empty rather than
            // missing from the row.
            h[field] = QString();
            break;
        }
        // These three fields have side effects, recognised by field name. Renaming one in the
        // table without changing it here would silently leave rows.prospective or rows.lotType at
        // its earlier value, or drop the copied route price era.
        if (field == u"土地の種別")
            rows.prospective = isProspectiveLand(h[field].toString());
        else if (field == u"類型")
            rows.lotType = Trim(h[field].toString());
        else if (field == u"路線価和暦１" && options.priceLevelFromRoute)
            h[rows.prospective ? QStringLiteral("路線価和暦見込") : QStringLiteral("路線価和暦")] = h[field];
    }

    // A 0 is shown as 不詳 here, while the code row for the same column stores 0. A blank column or
    // a number outside 0 to 3 gives an empty era.
    h[QStringLiteral("建築和暦")] = BuildingEraName(Text(record, u"[建物][建築時期・年号]"));
    double facing = 0;
    const bool facingNumber = IsNumberText(Text(record, u"[画地条件][前面道方位]"), &facing);
    // The flag is 1 when the front road has no direction, meaning the column is blank, not a
    // number or 0. A direction code such as 3 makes it 0.
    h[QStringLiteral("街路接面道路")] = (!facingNumber || facing == 0) ? 1 : 0;
    h[QStringLiteral("郡市区町村名")] = [&] {
        // Files of this system carry the name itself; a number is a code of the municipality master.
        const QString city = Text(record, u"[市区町村][郡市区町村名]");
        // A code that the prefecture's municipality master cannot name gives an empty field; the
        // digits themselves are not kept as a name.
        return IsNumberText(city) ? CodeText(options, 2, masterFile("MST_003_", record), city) : city;
    }();
    // Notes a to e are run together into one field. Notes f, g and h have fields of their own in
    // the table, and i to l form 備考.
    h[QStringLiteral("その他特記事項")] = joined(record, u"[特記事項][特記事項", u"a", 5);
    h[QStringLiteral("備考")] = joined(record, u"[特記事項][特記事項", u"i", 4);
}

// Has to run after fillHeader, since it reads the lot type and the prospective flag found there.
// It may also change the slash class in the record, which FillT01HeaderRows reads again
// afterwards.
void fillCorrection(ClsPubFmt2027 &record, const T01ImportOptions &options, T01CaseRows &rows) {
    auto &c = rows.correction;
    c[QStringLiteral("管理１")] = rows.kanri1;
    c[QStringLiteral("管理２")] = rows.kanri2;

    const QString slashKey = QStringLiteral("[建付減価][建付スラッシュ区分]");
    // For 更地 and 底地 the class is forced to 0 whatever the file says. It is changed in the record
    // and not just in a local value, so that the later reset of 補正率 sees it too.
    if (rows.lotType == u"更地" || rows.lotType == u"底地")
        record.SetCOLDATA(slashKey, QStringLiteral("0"));
    // The field is the reverse of the column: a class of 0 or a blank is stored as 1, any other
    // number as 0. A 更地 case that arrives with class 1 is first reset to 0 and therefore ends as
    // 1.
    c[QStringLiteral("建付スラッシュ")] = Val(record.COLDATA(slashKey).toString()) == 0 ? 1 : 0;

    // The prefix picks the set of fields: item 3 goes to 標準条件３ for ordinary land and to 見込地標準条件３
    // for prospective land. The other set gets no entries.
    const QString kind = rows.prospective ? QStringLiteral("見込地標準") : QStringLiteral("標準");
    for (int n = 1; n <= 12; ++n) {
        // The key is left open after the two-digit number and completed below with コード] or 文言].
        // Item 3 reads "詳細項目03コード]", while its field name takes the full-width ３.
        const QString item = QStringLiteral("[標準化補正率][詳細項目") + VbFormat(n, QStringLiteral("00"));
        const QString code = record.COLDATA(item + QStringLiteral("コード]")).toString();
        // The detail code decides both the factor group and the database that holds its text. A
        // blank code goes in as 0.
        const YouinCode group = CODE_YOUIN(Val(code), options.uniCodeFolder);
        const QString w = WideNumber(n);
        // Without a group all three fields are written empty, even if the record carries a 文言 for
        // the item. This keeps a free text from standing without its condition.
        const bool named = !group.condition.isEmpty();
        c[kind + QStringLiteral("条件") + w] = named ? group.condition : QString();
        // Just the file name is passed on, because CodeText puts the folder in front itself; a
        // full path would get the folder twice.
        c[kind + QStringLiteral("内容") + w] =
            named ? CodeText(options, 7, QFileInfo(group.codeDbPath).fileName(), code) : QString();
        c[kind + QStringLiteral("その他内容") + w] =
            named ? record.COLDATA(item + QStringLiteral("文言]")).toString() : QString();
    }
}

} // namespace

// The caller sets rows.kanri1, rows.kanri2 and rows.mode beforehand. The record comes back
// changed: gas code, slash class, 更地価格等補正 and 補正率 may all differ from the file. A 更地価格等補正 of 0 is
// replaced by the land unit price, so with a price of 250000 the value rows read 250000. They must
// therefore be filled after this call and from the same record.
void FillT01HeaderRows(ClsPubFmt2027 &record, const T01ImportOptions &options, T01CaseRows &rows) {
    rows.header.clear();
    rows.correction.clear();
    // The header goes first because it sets rows.prospective and rows.lotType, which the
    // correction row and the last check below both need.
    fillHeader(record, options, rows);
    fillCorrection(record, options, rows);

    // The value rows read these two columns as the import leaves them in the record.
    if (Number(record, u"[更地価格等補正]") == 0)
        record.SetCOLDATA(QStringLiteral("[更地価格等補正]"), Column(record, u"[取引価格][土地単価]"));
    // This check has to follow fillCorrection, which may have just reset the class. An ordinary 更地
    // case with class 1 and a 補正率 of 90 thus ends with a rate of 0. Prospective land keeps its
    // rate.
    if (!rows.prospective && Number(record, u"[建付減価][建付スラッシュ区分]") == 0)
        record.SetCOLDATA(QStringLiteral("[建付減価][補正率]"), 0.0);
}

} // namespace doza

// The lot's register items (location, road, access, supply, zoning, standard and appraised plot, use) for
// HYOUTAKU_40, from the municipality's register database of the work folder.
#include <utility>

#include "cases/select/SelectSearch.h"
#include "common/SettingsRecord.h"
#include "common/TextBytes.h"
#include "common/TitleInfo.h"
#include "exchange/KyokaiFmt.h"
#include "handover/association/AssocFill.h"
#include "handover/report_text/ExportReads.h"
#include "platform/db/DbError.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/PrintTexts.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

struct FieldColumn {
    const char16_t *column;
    const char16_t *field;
};

// 主テーブル fields handed to the record as stored (Nz_Str / Nz_Num give the same through the record).
constexpr FieldColumn kMainAsStored[] = {
    {u"所在及び地番", u"所在地番"},
    {u"住居表示", u"住居表示"},
    {u"所有者名", u"所有者名"},
    {u"地積", u"地積"},
    {u"近隣地域の範囲", u"近隣地域"},
    {u"道路の幅員", u"道路幅員"},
    {u"道路名", u"路線名"},
    {u"道路の系統・連続性", u"道路系統"},
    {u"最寄駅・距離", u"最寄駅ｍ"},
    {u"最寄バス停・距離", u"最寄バス停ｍ"},
    {u"最寄圏域中心・施設名", u"圏域中心"},
    {u"最寄圏域中心・距離", u"圏域中心ｍ"},
    {u"最寄商業中心・施設名", u"商業中心"},
    {u"最寄商業中心・距離", u"商業中心ｍ"},
    {u"最寄幹線道路・道路名", u"幹線道路"},
    {u"最寄幹線道路・距離", u"幹線道路ｍ"},
    {u"上水道", u"上水道"},
    {u"下水道", u"下水道"},
    {u"ガス", u"都市ガス"},
    {u"嫌悪危険施設の有無", u"公害嫌悪"},
    {u"嫌悪危険施設名", u"施設名"},
    {u"自然的状態", u"自然的状態"},
    {u"営業の種別", u"営業種別"},
    {u"土地区画整理事業等", u"土地区画"},
    {u"区域区分", u"区域"},
    {u"用途地域", u"用途地域"},
    {u"防火地域", u"防火規制"},
    {u"指定建ぺい率", u"指定建ぺい率"},
    {u"指定容積率", u"指定容積率"},
    {u"基準容積率", u"基準容積率"},
    {u"標準画地・規模", u"標準規模"},
    {u"標準画地・間口", u"標準間口"},
    {u"標準画地・奥行", u"標準奥行"},
    {u"標準画地・形状", u"標準形状"},
    {u"標準画地・接面関係", u"標準接面関係"},
    {u"鑑定地・規模", u"対象規模"},
    {u"鑑定地・間口", u"対象間口"},
    {u"鑑定地・奥行", u"対象奥行"},
    {u"鑑定地・形状", u"対象形状"},
    {u"鑑定地・方位", u"道路方位"},
    {u"鑑定地・接面関係", u"対象接面関係"},
};

constexpr FieldColumn kMainTrimmed[] = {{u"道路の舗装の状態", u"道路舗装"}, {u"道路の種類", u"道路種別"}};

constexpr FieldColumn kMainNoWideSpaces[] = {{u"標準画地・高低差区分", u"標準高低差区分"},
                                             {u"鑑定地・高低差区分", u"対象高低差区分"}};

constexpr FieldColumn kMainHeights[] = {
    {u"標準画地・高低差最低", u"標準高低差１"},
    {u"標準画地・高低差最高", u"標準高低差２"},
    {u"鑑定地・高低差最低", u"対象高低差１"},
    {u"鑑定地・高低差最高", u"対象高低差２"},
};

// Cut to the column's length counted in bytes.
constexpr FieldColumn kMainCut[] = {{u"標準的使用", u"標準標準的使用"}, {u"最有効使用", u"対象最有効使用"}};

constexpr FieldColumn kSubAsStored[] = {
    {u"街路条件・その他", u"街路その他"},         {u"接近条件・その他", u"交通その他"},
    {u"環境条件・その他", u"環境その他"},         {u"行政条件・その他", u"行政その他"},
    {u"標準画地・画地条件その他", u"標準その他"}, {u"鑑定地・画地条件その他", u"対象その他"},
    {u"その他・特記事項", u"対象その他特記"},
};

// A nearest-station or bus-stop text with exactly one "線": the line before it and the station after it,
// both trimmed, the station without one trailing "駅". Any other text is all station.
std::pair<QString, QString> SplitLineAndStation(const QString &text) {
    const QString mark = QStringLiteral(u"線");
    if (text.count(mark) != 1)
        return {QString(), text};
    return {Trim(text.left(text.indexOf(mark))), StationNameOnly(text)};
}

// A level difference in metres: the empty text for 0.
QString HeightText(double metres) {
    return metres == 0 ? QString() : CStr(metres) + u'm';
}

// The current use, with the structure and its floors when the settings ask for them.
QString CurrentUseText(ExportRow &row) {
    QString use = row.Text(U("対象利用現況"));
    if (gtSettings().UseWithStructure != 1)
        return use;
    const QString structure = RTrimBlanks(row.Text(U("対象構造")));
    if (structure.isEmpty())
        return use;
    use += structure;
    const double above = row.Number(U("対象階層Ｆ"));
    if (above != 0)
        use += RTrimBlanks(CStr(above)) + U(u"Ｆ ");
    const double below = row.Number(U("対象階層Ｂ"));
    if (below != 0)
        use += RTrimBlanks(CStr(below)) + U(u"Ｂ ");
    return use;
}

void PutMainColumns(ClsKyokaiFmt &rec, ExportRow &row) {
    const auto put = [&](const char16_t *column, const QVariant &value) { rec.SetCOLDATA(U(column), value); };
    for (const FieldColumn &c : kMainAsStored)
        put(c.column, row.Value(U(c.field)));
    for (const FieldColumn &c : kMainTrimmed)
        put(c.column, RTrimBlanks(row.Text(U(c.field))));
    for (const FieldColumn &c : kMainNoWideSpaces)
        put(c.column, row.Text(U(c.field)).remove(u'　'));
    for (const FieldColumn &c : kMainHeights)
        put(c.column, HeightText(row.Number(U(c.field))));
    for (const FieldColumn &c : kMainCut)
        put(c.column, MidByAnsiBytes(row.Text(U(c.field)), 1, rec.Length(U(c.column))));

    put(u"市区町村名", CodeItem2Text(1, titleInfo().prefectureNo, row.Number(U("市区町村№")), QString()));
    if (row.Number(U("道路幅員")) == 0) {
        const QString direction = row.Text(U("道路方位"));
        put(u"駅前区分", direction == U("駅前") ? U("駅前広場") : direction);
    }
    const auto [line, station] = SplitLineAndStation(row.Text(U("最寄駅")));
    put(u"最寄駅・路線名", line);
    put(u"最寄駅・駅名", station);
    const auto [busLine, stop] = SplitLineAndStation(row.Text(U("最寄バス停")));
    put(u"最寄バス停・路線名", busLine);
    put(u"最寄バス停・バス停名", stop);
    put(u"利用の現況", CurrentUseText(row));
}

} // namespace

void PRN_SI_02_1(ClsKyokaiFmt &rec, const AssocLot &lot) {
    try {
        ExportSources sources;
        Database *db = sources.Open(lot.workFolder + u'/' + RegisterDbFileName(long(lot.key.shikuNo)));
        ExportRow main(db, U("主テーブル"), lot.key);
        if (!main.Found())
            return;
        ExportRow sub(db, U("サブテーブル"), lot.key);
        PutMainColumns(rec, main);
        if (sub.Found())
            for (const FieldColumn &c : kSubAsStored)
                rec.SetCOLDATA(U(c.column), sub.Value(U(c.field)));
    } catch (const DbError &) {
        // A damaged file counts as missing: the columns set so far stay, the writer goes on.
    }
}

} // namespace doza

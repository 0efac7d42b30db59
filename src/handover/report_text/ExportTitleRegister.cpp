#include "handover/report_text/ExportColumns.h"

#include "exchange/report/ReportTextRecord.h"
#include "handover/report_text/ExportReads.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

enum class From { Title, Common, Cover, One };

struct TitleColumn {
    const char16_t *column;
    From from;
    const char16_t *field;
};

// Title page (頁番号 1 of SI_01), the conditions common to all lots (頁番号 1 of SI_10's サブテーブル) and the
// lot's cover items (SI_10's 主テーブル), in writing order.
constexpr TitleColumn kTitleCover[] = {
    {u"価格時点(和暦)", From::Title, u"価格時点"},
    {u"価格時点(和暦年)", From::Title, u"価格年"},
    {u"価格時点(月)", From::Title, u"価格月"},
    {u"価格時点(日)", From::One, nullptr},
    {u"県コード", From::Title, u"県コード№"},
    {u"県名", From::Title, u"県コード"},
    {u"提出先", From::Title, u"提出先"},
    {u"発行番号", From::Title, u"発行番号"},
    {u"発行年月日(和暦)", From::Title, u"発行時点"},
    {u"発行年月日(和暦年)", From::Title, u"発行年"},
    {u"発行年月日(月)", From::Title, u"発行月"},
    {u"発行年月日(日)", From::Title, u"発行日"},
    {u"鑑定業者住所", From::Title, u"住所"},
    {u"鑑定業者名", From::Title, u"名称"},
    {u"評価員資格", From::Title, u"資格"},
    {u"評価員コード", From::Title, u"氏名№"},
    {u"評価員名", From::Title, u"氏名"},
    {u"評価員コード2", From::Title, u"氏名№２"},
    {u"評価員名2", From::Title, u"氏名２"},
    {u"鑑定評価の依頼目的", From::Common, u"依頼目的"},
    {u"不動産の種別・類型", From::Common, u"不動産の種別"},
    {u"価格の種類", From::Common, u"価格の種類"},
    {u"評価条件", From::Common, u"評価条件"},
    {u"価格の種類との関係", From::Common, u"価格の種類との関係"},
    {u"利害関係と縁故関係の有無", From::Cover, u"縁故"},
    {u"鑑定評価を行った日", From::Cover, u"評価日"},
    {u"実地調査日", From::Cover, u"調査日"},
    {u"実地調査を行った不動産鑑定士", From::Cover, u"調査鑑定士"},
    {u"立会人の氏名及び職業", From::Cover, u"氏名職業"},
    {u"実地調査を行った範囲", From::Cover, u"調査範囲"},
    {u"実地調査の一部を実施できなかった場合にあってはその理由", From::Cover, u"できない理由"},
    {u"確認に用いた資料", From::Cover, u"資料"},
    {u"照合の結果", From::Cover, u"照合"},
    {u"発行番号表紙", From::Cover, u"発行番号"},
    {u"発行年月日表紙", From::Cover, u"発行年月日"},
    {u"評価条件その他の追加文章", From::Cover, u"その他評価条件"},
    {u"評価条件別紙", From::Common, u"評価条件別紙"},
};

struct RegisterColumn {
    const char16_t *column;
    const char16_t *field;
    bool sub = false; // one of the long texts, which the register keeps in サブテーブル
};

// The register's row of the lot, in writing order. Latitude and longitude cross over on purpose: the reader
// takes them back the same way.
constexpr RegisterColumn kRegister[] = {
    {u"略称", u"略称"},
    {u"整理番号", u"整理番号"},
    {u"用途区分(比準表)", u"用途区分"},
    {u"ブロック名", u"分科会"},
    {u"担当評価員コード", u"担当鑑定士№"},
    {u"担当評価員名", u"担当鑑定士"},
    {u"課税用途区分", u"予備文字"},
    {u"所在及び地番", u"所在地番"},
    {u"住居表示", u"住居表示"},
    {u"地積", u"地積"},
    {u"所有者名", u"所有者名"},
    {u"近隣地域の範囲", u"近隣地域"},
    {u"街路－方位", u"道路方位"},
    {u"街路－幅員", u"道路幅員"},
    {u"街路－舗装", u"道路舗装"},
    {u"街路－道路の種別", u"道路種別"},
    {u"街路－路線名", u"路線名"},
    {u"街路－道路の系統・連続性", u"道路系統"},
    {u"街路－側道方位", u"側道方位"},
    {u"街路－側道状況", u"側道状況"},
    {u"街路－その他", u"街路その他", true},
    {u"街路－その他1", u"街路その他１"},
    {u"交通－最寄駅名", u"最寄駅"},
    {u"交通－最寄駅道路距離", u"最寄駅ｍ"},
    {u"交通－最寄駅直線距離", u"最寄駅直線距離ｍ"},
    {u"交通－最寄駅距離区分", u"最寄駅直線印刷"},
    {u"交通－最寄バス停名", u"最寄バス停"},
    {u"交通－最寄バス停道路距離", u"最寄バス停ｍ"},
    {u"交通－最寄バス停直線距離", u"最寄バス停直線距離ｍ"},
    {u"交通－最寄バス停距離区分", u"最寄バス停直線印刷"},
    {u"交通－圏域の中心名", u"圏域中心"},
    {u"交通－圏域の中心道路距離", u"圏域中心ｍ"},
    {u"交通－圏域の中心直線距離", u"圏域中心直線距離ｍ"},
    {u"交通－圏域の中心距離区分", u"圏域中心直線印刷"},
    {u"交通－商業中心名", u"商業中心"},
    {u"交通－商業中心道路距離", u"商業中心ｍ"},
    {u"交通－商業中心直線距離", u"商業中心直線距離ｍ"},
    {u"交通－商業中心距離区分", u"商業中心直線印刷"},
    {u"交通－幹線道路名", u"幹線道路"},
    {u"交通－幹線道路道路距離", u"幹線道路ｍ"},
    {u"交通－幹線道路直線距離", u"幹線道路直線距離ｍ"},
    {u"交通－幹線道路距離区分", u"幹線道路直線印刷"},
    {u"交通－その他", u"交通その他", true},
    {u"交通－その他１名", u"交通その他１"},
    {u"交通－その他１距離", u"交通その他１ｍ"},
    {u"交通－その他２名", u"交通その他２"},
    {u"交通－その他２距離", u"交通その他２ｍ"},
    {u"交通－その他３名", u"交通その他３"},
    {u"交通－その他３距離", u"交通その他３ｍ"},
    {u"交通－その他４名", u"交通その他４"},
    {u"交通－その他４距離", u"交通その他４ｍ"},
    {u"交通－その他５名", u"交通その他５"},
    {u"交通－その他５距離", u"交通その他５ｍ"},
    {u"交通－構造・勾配", u"構造勾配"},
    {u"交通－配置・連続性", u"配置連続性"},
    {u"環境－上水道", u"上水道"},
    {u"環境－下水道", u"下水道"},
    {u"環境－都市ガス", u"都市ガス"},
    {u"環境－公害嫌悪有無", u"公害嫌悪"},
    {u"環境－公害嫌悪施設名", u"施設名"},
    {u"環境－自然的状態", u"自然的状態"},
    {u"環境－地域の種別", u"地域の種別"},
    {u"環境－土地区画整理事業", u"土地区画"},
    {u"環境－その他", u"環境その他", true},
    {u"環境－その他1", u"環境その他１"},
    {u"行政－区域", u"区域"},
    {u"行政－用途地域", u"用途地域"},
    {u"行政－指定建ぺい率", u"指定建ぺい率"},
    {u"行政－指定容積率", u"指定容積率"},
    {u"行政－基準容積率", u"基準容積率"},
    {u"行政－特例的容積率", u"特例的容積率"},
    {u"行政－防火規制", u"防火規制"},
    {u"行政－その他", u"行政その他", true},
    {u"行政－その他1", u"行政その他１"},
    {u"行政－農業振興地域", u"農業振興地域"},
    {u"行政－農用地区域", u"農用地区域"},
    {u"自然－傾斜の方向", u"傾斜方向"},
    {u"自然－傾斜の角度", u"傾斜角度"},
    {u"自然－土壌の良否", u"土壌"},
    {u"自然－灌漑の良否", u"灌漑"},
    {u"自然－排水の良否", u"排水"},
    {u"自然－水害の危険性", u"水害"},
    {u"自然－その他の災害の危険性", u"その他災害"},
    {u"自然－日照の良否", u"日照"},
    {u"宅地化等の影響", u"宅地化等"},
    {u"画地－標準的画地地積", u"標準規模"},
    {u"画地－標準的画地形状", u"標準形状"},
    {u"画地－標準的画地間口", u"標準間口"},
    {u"画地－標準的画地接面関係", u"標準接面関係"},
    {u"画地－標準的画地奥行", u"標準奥行"},
    {u"画地－標準的画地高低差区分", u"標準高低差区分"},
    {u"画地－標準的画地高低差1", u"標準高低差１"},
    {u"画地－標準的画地高低差2", u"標準高低差２"},
    {u"画地－標準的画地高低差", u"標準高低差"},
    {u"画地－標準的画地高低差比準", u"標準比準高低差"},
    {u"画地－標準的画地その他", u"標準その他", true},
    {u"画地－標準的画地その他1", u"標準その他１"},
    {u"画地－標準的使用", u"標準標準的使用"},
    {u"画地－対象地地積", u"対象規模"},
    {u"画地－対象地形状", u"対象形状"},
    {u"画地－対象地形状比1", u"対象形状比１"},
    {u"画地－対象地形状比2", u"対象形状比２"},
    {u"画地－対象地間口", u"対象間口"},
    {u"画地－対象地接面関係", u"対象接面関係"},
    {u"画地－対象地奥行", u"対象奥行"},
    {u"画地－対象地高低差区分", u"対象高低差区分"},
    {u"画地－対象地高低差1", u"対象高低差１"},
    {u"画地－対象地高低差2", u"対象高低差２"},
    {u"画地－対象地高低差", u"対象高低差"},
    {u"画地－対象地高低差比準", u"対象比準高低差"},
    {u"画地－対象地その他", u"対象その他", true},
    {u"画地－対象地その他1", u"対象その他１"},
    {u"画地－対象地利用の現況", u"対象利用現況"},
    {u"画地－対象地構造", u"対象構造"},
    {u"画地－対象地構造F", u"対象階層F"},
    {u"画地－対象地構造B", u"対象階層B"},
    {u"画地－対象地最有効使用", u"対象最有効使用"},
    {u"経度(世界測地系)", u"緯度"},
    {u"緯度(世界測地系)", u"経度"},
};

const char16_t *const kMain = u"主テーブル";
const char16_t *const kSub = u"サブテーブル";

} // namespace

void FillTitleCoverColumns(ClsTVovovFmt2024 &rec, const LotKey &key) {
    ExportSources sources;
    // Only a lot of the lot tree carries the title page and its cover.
    if (!ExportRow(sources.Open(U("SI_04.MDB")), U(kMain), key).Found())
        return;
    const QVariantList firstPage{1};
    ExportRow title(sources.Open(U("SI_01.MDB")), U(kMain), firstPage);
    Database *si10 = sources.Open(U("SI_10.MDB"));
    ExportRow common(si10, U(kSub), firstPage);
    ExportRow cover(si10, U(kMain), key);
    for (const TitleColumn &c : kTitleCover) {
        // A failing column is passed over; the next one is still written.
        try {
            if (c.from == From::One) {
                rec.SetCOLDATA(U(c.column), 1.0);
                continue;
            }
            ExportRow &row = c.from == From::Title ? title : c.from == From::Common ? common : cover;
            if (row.Found())
                rec.SetCOLDATA(U(c.column), row.Value(U(c.field)));
        } catch (...) {
        }
    }
}

void FillRegisterColumns(ClsTVovovFmt2024 &rec, const LotKey &key) {
    ExportSources sources;
    Database *db = sources.Open(RegisterDbPath(key.shikuNo));
    ExportRow reg(db, U(kMain), key);
    if (!reg.Found())
        return;
    ExportRow texts(db, U(kSub), key);
    for (const RegisterColumn &c : kRegister)
        rec.SetCOLDATA(U(c.column), (c.sub ? texts : reg).Value(U(c.field)));
}

ExportMapListing ListTitleCoverMaps() {
    ExportMapListing listing;
    listing.fields.push_back({U("SI_04.MDB"), U(kMain), U("市区町村№"), QString()});
    for (const TitleColumn &c : kTitleCover) {
        listing.columns.push_back(U(c.column));
        if (c.from == From::Title)
            listing.fields.push_back({U("SI_01.MDB"), U(kMain), U(c.field), U(c.column)});
        else if (c.from == From::Common)
            listing.fields.push_back({U("SI_10.MDB"), U(kSub), U(c.field), U(c.column)});
        else if (c.from == From::Cover)
            listing.fields.push_back({U("SI_10.MDB"), U(kMain), U(c.field), U(c.column)});
    }
    return listing;
}

ExportMapListing ListRegisterMaps() {
    ExportMapListing listing;
    for (const RegisterColumn &c : kRegister) {
        listing.columns.push_back(U(c.column));
        listing.fields.push_back({U("SI_000_H.MDB"), U(c.sub ? kSub : kMain), U(c.field), U(c.column)});
    }
    return listing;
}

} // namespace doza

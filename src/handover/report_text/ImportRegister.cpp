#include <QFileInfo>

#include "common/Context.h"
#include "exchange/report/ReportTextRecord.h"
#include "handover/report_text/ImportRows.h"
#include "handover/report_text/ImportStores.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

// In the order written. The two coordinate columns are crossed, as the export crosses them, so a file the
// system wrote restores both fields.
constexpr ColumnField kRegisterFields[] = {
    {u"略称", u"略称"},
    {u"整理番号", u"整理番号"},
    {u"用途区分(比準表)", u"用途区分"},
    {u"ブロック名", u"分科会"},
    {u"担当評価員コード", u"担当鑑定士№"},
    {u"担当評価員名", u"担当鑑定士"},
    {u"所在及び地番", u"所在地番"},
    {u"住居表示", u"住居表示"},
    {u"所有者名", u"所有者名"},
    {u"地積", u"地積"},
    {u"近隣地域の範囲", u"近隣地域"},
    {u"街路－方位", u"道路方位"},
    {u"街路－幅員", u"道路幅員"},
    {u"街路－舗装", u"道路舗装"},
    {u"街路－道路の種別", u"道路種別"},
    {u"街路－路線名", u"路線名"},
    {u"街路－道路の系統・連続性", u"道路系統"},
    {u"街路－側道方位", u"側道方位"},
    {u"街路－側道状況", u"側道状況"},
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
    {u"環境－その他1", u"環境その他１"},
    {u"行政－区域", u"区域"},
    {u"行政－用途地域", u"用途地域"},
    {u"行政－指定建ぺい率", u"指定建ぺい率"},
    {u"行政－指定容積率", u"指定容積率"},
    {u"行政－基準容積率", u"基準容積率"},
    {u"行政－防火規制", u"防火規制"},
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
    {u"画地－標準的画地奥行", u"標準奥行"},
    {u"画地－標準的画地高低差区分", u"標準高低差区分"},
    {u"画地－標準的画地高低差1", u"標準高低差１"},
    {u"画地－標準的画地高低差2", u"標準高低差２"},
    {u"画地－標準的画地高低差", u"標準高低差"},
    {u"画地－標準的画地接面関係", u"標準接面関係"},
    {u"画地－標準的画地その他1", u"標準その他１"},
    {u"画地－標準的使用", u"標準標準的使用"},
    {u"画地－対象地地積", u"対象規模"},
    {u"画地－対象地間口", u"対象間口"},
    {u"画地－対象地奥行", u"対象奥行"},
    {u"画地－対象地高低差区分", u"対象高低差区分"},
    {u"画地－対象地高低差1", u"対象高低差１"},
    {u"画地－対象地高低差2", u"対象高低差２"},
    {u"画地－対象地高低差", u"対象高低差"},
    {u"画地－対象地形状", u"対象形状"},
    {u"画地－対象地形状比1", u"対象形状比１"},
    {u"画地－対象地形状比2", u"対象形状比２"},
    {u"画地－対象地接面関係", u"対象接面関係"},
    {u"画地－対象地その他1", u"対象その他１"},
    {u"画地－対象地利用の現況", u"対象利用現況"},
    {u"画地－対象地構造", u"対象構造"},
    {u"画地－対象地構造F", u"対象階層Ｆ"},
    {u"画地－対象地構造B", u"対象階層Ｂ"},
    {u"画地－対象地最有効使用", u"対象最有効使用"},
    {u"課税用途区分", u"予備文字"},
    {u"行政－特例的容積率", u"特例的容積率"},
    {u"経度(世界測地系)", u"緯度"},
    {u"緯度(世界測地系)", u"経度"},
};

constexpr ColumnField kRegisterTexts[] = {
    {u"街路－その他", u"街路その他"},           {u"交通－その他", u"交通その他"},
    {u"環境－その他", u"環境その他"},           {u"行政－その他", u"行政その他"},
    {u"画地－標準的画地その他", u"標準その他"}, {u"画地－対象地その他", u"対象その他"},
};

} // namespace

std::vector<ColumnField> RegisterImportFields() {
    std::vector<ColumnField> all(std::begin(kRegisterFields), std::end(kRegisterFields));
    all.insert(all.end(), std::begin(kRegisterTexts), std::end(kRegisterTexts));
    return all;
}

void SI_02_put(ImportLot &lot) {
    // The record's municipality chooses the register, not the work file's.
    Database &db = OpenImportDatabaseAt(lot, RegisterDbPath(lot.key.shikuNo), [](const QString &path) {
        Database made;
        CreateDb_H(workFile().glFileNo, path, made, QFileInfo(path).fileName(), false);
    });
    Recordset main = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    EditOrAddRow(main, lot.key);
    main.SetValue(QStringLiteral("標準宅地番号№"), 0.0);
    WriteColumns(main, lot.rec, kRegisterFields);
    main.Update();

    Recordset sub = db.OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
    EditOrAddRow(sub, lot.key);
    WriteColumns(sub, lot.rec, kRegisterTexts);
    sub.Update();
}

} // namespace doza

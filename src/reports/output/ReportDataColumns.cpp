/*
 * Turns the stored values of one site into the cells of a data row that follows the appraisal
 * forms 様式1 to 様式4. A table built once gives each column its heading, source, field, rule and
 * guard. AppraisalDataFields derives from that table which fields have to be loaded per source,
 * SiteValues holds what was loaded, and ComposeDataCell applies first the guard and then the rule
 * to give one cell. A rule that reads a field besides the column's own therefore needs a matching
 * case in both AppraisalDataFields and ComposeDataCell, or the value is not there when the cell is
 * composed.
 */
#include "reports/output/ReportDataColumns.h"

#include <QMetaType>

#include "common/RecordHelpers.h"
#include "lots/SentenceMacros.h"
#include "lots/ReportConditionTexts.h"
#include "platform/db/JetSql.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "common/PrintFormat.h"
#include "reports/PrintTexts.h"
#include "reports/SiteTexts.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

using S = DataSource;
using R = DataRule;
using G = DataGuard;

// Short form for table rows written as literals, which are read as UTF-8. A column given neither
// rule nor guard prints its field as stored.
ReportDataColumn col(const char *heading, S source, const char *field, int places = 0, R rule = R::Field,
                     G guard = G::None, const char *field2 = "", int arg = 0) {
    return {QString::fromUtf8(heading),
            source,
            QString::fromUtf8(field),
            QString::fromUtf8(field2),
            places,
            rule,
            guard,
            arg};
}

QString u(const char *text) {
    return QString::fromUtf8(text);
}

// Columns 34 to 66: the three transaction cases of 様式2.
void addCases(std::vector<ReportDataColumn> &c) {
    const char *letters[] = {"ａ", "ｂ", "ｃ"};
    for (int slot = 1; slot <= 3; ++slot) {
        const QString p = "様式2－取引事例比較法" + u(letters[slot - 1]) + "－";
        const QString n = QString::number(slot);
        // The forms word the standardisation heading of case ａ differently from ｂ and ｃ.
        const QString std11 = slot == 1 ? "(11)事例地の個別的要因の標準化補正" : "(11)事例等の個別的要因の標準化補正";
        auto f = [&](const QString &head, const QString &field, int places, R rule = R::Field,
                     const QString &field2 = QString()) {
            // The case number is the suffix of both field names, so 年 and 月 of case 2 become 年2
            // and 月2. An empty second field stays empty instead of turning into a field called 2.
            // The number also goes into `arg`, from which CaseLocation builds 管理2 and 番号2.
            c.push_back({p + head, S::Sales, field + n, field2.isEmpty() ? QString() : field2 + n, places, rule,
                         G::None, slot});
        };
        f("(4)所在", "所在", 0, R::CaseLocation);
        f("(5)地積(㎡)", "地積", 2);
        f("(6)取引時点", "年", 0, R::YearMonth, "月");
        f("(7)取引価格", "取引価格", 0);
        f("(8)事情補正", "事情補正", 1);
        f("(9)時点修正", "時点修正", 1);
        f("(10)建物減価の補正", "建付減価", 1);
        f(std11, "標準補正", 1);
        f("(12)推定価格", "推定価格", 0);
        f("(13)地域要因の比較", "地域格差", 1);
        f("(14)比準した価格", "補正後価格", 0);
    }
}

// Columns 107 to 145 (official point, prefix 公) or 146 to 184 (benchmark point, prefix 基) of 様式3.
void addPoint(std::vector<ReportDataColumn> &c, bool official) {
    const QString k = official ? "公" : "基";
    const QString p = official ? "様式3－標準地－" : "様式3－基準地－";
    const G g = official ? G::Official : G::Benchmark;
    auto add = [&](const QString &head, const QString &field, int places, R rule, const QString &field2 = QString()) {
        // The prefix goes before the field names, so 価格１ is read from 公価格１ or 基価格１. Every column
        // added here carries the point's guard, so a point with a price of 0 leaves its whole
        // block of 39 columns blank.
        c.push_back({p + head, S::Point, field.isEmpty() ? QString() : k + field,
                     field2.isEmpty() ? QString() : k + field2, places, rule, g, 0});
    };
    // The field is left empty because these two rules read the name and both numbers of the point
    // themselves.
    if (official)
        add("(47)標準地番号", QString(), 0, R::PointNumber);
    else
        add("(47)基準地番号", QString(), 0, R::BenchNumber);
    add("(48)価格時点", "年", 0, R::YearMonth, "月");
    add(official ? "(48)公示価格(円/㎡)" : "(48)基準価格(円/㎡)", "価格１", 0, R::Field);
    add("(49)時点修正", "時点", 1, R::Field);
    for (int i = 1; i <= 5; ++i) {
        const QString n = QString::number(i);
        add("(49)時点修正－内訳" + n, "時点内訳" + n, 0, R::BreakdownText);
        add("(49)時点修正－格差" + n, "時点格差" + n, 0, R::TimeDiff);
    }
    add("(50)個別的要因の標準化補正", "標準化", 1, R::Field);
    for (int i = 1; i <= 6; ++i) {
        const QString n = QString::number(i);
        add("(50)標準化補正－内訳" + n, "標準化内訳" + n, 0, R::BreakdownText);
        // The matching breakdown text is the second field: StdDiff looks at whether it is filled
        // to set the forceZero argument of SignedNumText.
        add("(50)標準化補正－格差" + n, "標準化格差" + n, 0, R::StdDiff, "標準化内訳" + n);
    }
    add("(51)地域要因の比較", "地域格差", 1, R::Field);
    for (int i = 1; i <= 5; ++i) {
        const QString n = QString::number(i);
        add("(51)地域要因－内訳" + n, "地域内訳" + n, 0, R::AreaBreakdown);
        add("(51)地域要因－格差" + n, "地域格差" + n, 0, R::AreaDiff);
    }
    add(official ? "(52)規準価格(円/㎡)" : "(52)比準価格(円/㎡)", "価格２", 0, R::Field);
}

// The three distance columns of a place of 様式4.
void addPlace(std::vector<ReportDataColumn> &c, const char *head, const char *placeHead, S source,
              const char *nameField, const char *place) {
    const QString p = "様式4－交通・接近条件－" + u(head) + "－";
    // Only the station joins two fields: its name column is keyed on 最寄幹線 and its distances on
    // 最寄駅, and StationName prints both names together. The other places print the name field
    // alone.
    if (nameField)
        c.push_back({p + u(placeHead), source, u(nameField), QString(), 0,
                     source == S::Register && u(nameField) == "最寄幹線" ? R::StationName : R::Field, G::None, 0});
    // The field is the stem of other names here: 最寄駅 leads to 最寄駅m, 最寄駅直線距離m and 最寄駅直線印刷. Both
    // columns get the same stem, so the distance and the word for its kind follow the same flag.
    c.push_back({p + "距離", S::Register, u(place), QString(), 0, R::Distance, G::None, 0});
    c.push_back({p + "道路・直線", S::Register, u(place), QString(), 0, R::DistanceKind, G::None, 0});
}

// The position in this vector is the column number, so a row added or moved in the middle shifts
// the columns after it and the ranges noted in the comments. The parts add up to 257: 22 for title
// and cover, 7 for 様式1, 73 for 様式2, 94 for 様式3 and 61 for 様式4.
std::vector<ReportDataColumn> buildColumns() {
    std::vector<ReportDataColumn> c;
    c.reserve(257);
    // 表題・表紙 (1 to 22)
    c.push_back(col("提出先", S::Title, "提出先"));
    c.push_back(col("発行番号", S::Title, "発行番号", 0, R::IssueNo));
    // No field is named, because the date is put together from several title fields or taken from
    // the cover, as the settings say.
    c.push_back(col("発行年月日", S::Title, "", 0, R::IssueDate));
    c.push_back(col("不動産鑑定業者の住所", S::Title, "住所"));
    c.push_back(col("不動産鑑定業者の名称", S::Title, "名称"));
    c.push_back(col("資格", S::Title, "資格", 0, R::Qualification));
    c.push_back(col("氏名", S::Title, "氏名"));
    c.push_back(col("様式1－価格時点", S::Title, "", 0, R::PriceDate));
    c.push_back(col("様式1－鑑定評価の依頼目的", S::Condition, "依頼目的", 0, R::ConditionText));
    c.push_back(col("様式1－不動産の種別・類型", S::Condition, "不動産の種別", 0, R::ConditionText));
    c.push_back(col("様式1－価格の種類", S::Condition, "価格の種類", 0, R::ConditionText));
    c.push_back(col("様式1－評価条件", S::Condition, "評価条件", 0, R::ConditionText));
    c.push_back(col("様式1－鑑定評価の依頼目的及び条件と価格の種類との関係", S::Condition, "価格の種類との関係", 0,
                    R::ConditionText));
    c.push_back(col("様式1－関与不動産鑑定士及び関与不動産業者に係る利害関係等", S::Cover, "縁故"));
    c.push_back(col("様式1－鑑定評価を行った日", S::Cover, "評価日"));
    c.push_back(col("様式1－実地調査日", S::Cover, "調査日"));
    c.push_back(col("様式1－実地調査を行った不動産鑑定士", S::Cover, "調査鑑定士"));
    c.push_back(col("様式1－立会人の氏名及び職業", S::Cover, "氏名職業"));
    c.push_back(col("様式1－実地調査を行った範囲", S::Cover, "調査範囲"));
    c.push_back(col("様式1－実地調査の一部を実施できなかった場合にあってはその理由", S::Cover, "できない理由"));
    c.push_back(col("様式1－確認に用いた資料", S::Cover, "資料"));
    c.push_back(col("様式1－照合の結果", S::Cover, "照合"));
    // 様式1 (23 to 29)
    c.push_back(col("様式1－(1)標準宅地番号", S::Lot, "", 0, R::SiteNumber));
    c.push_back(col("様式1－(2)所在及び地番", S::Register, "所在地番", 0, R::Location));
    c.push_back(col("様式1－(2)住居表示", S::Register, "住居表示"));
    c.push_back(col("様式1－(3)地積", S::Register, "地積", 2));
    c.push_back(col("様式1－(4)1平方メートル当たり標準価格", S::Decision, "標準価格"));
    c.push_back(col("様式1－(5)総額", S::Summary, "総額"));
    c.push_back(col("様式1－(5)1平方メートル当たり価格", S::Summary, "鑑定価格"));
    // 様式2 (30 to 102)
    c.push_back(col("様式2－(1)標準宅地番号", S::Lot, "", 0, R::SiteNumber));
    c.push_back(col("様式2－(2)所在及び地番", S::Register, "所在地番", 0, R::Location));
    c.push_back(col("様式2－(2)住居表示", S::Register, "住居表示"));
    c.push_back(col("様式2－(3)地積", S::Register, "地積", 2));
    addCases(c);
    c.push_back(col("様式2－取引事例比較法－(15)1㎡当たり比準価格決定の理由の要旨", S::Sales, "理由"));
    c.push_back(col("様式2－取引事例比較法－(16)1㎡当たり比準価格", S::Sales, "比準価格"));
    const QString inc = "様式2－収益還元法－";
    // IncomeA and IncomeAB differ when only the land's net income is negative: with 直画地純収益 at -20
    // and 直純収益総額 at 500, columns (17) to (21) and (27) print, while (22) to (24) and (26) stay
    // blank.
    c.push_back({inc + "(17)総収益", S::Income, "直総収益", {}, 0, R::Field, G::IncomeA});
    c.push_back({inc + "(18)総費用", S::Income, "直総費用", {}, 0, R::Field, G::IncomeA});
    c.push_back({inc + "(19)純収益", S::Income, "直純収益", {}, 0, R::Field, G::IncomeA});
    c.push_back({inc + "(20)建物に帰属する純収益", S::Income, "直建物純収益", {}, 0, R::Field, G::IncomeA});
    c.push_back({inc + "(21)標準的画地の純収益", S::Income, "直画地純収益", {}, 0, R::Field, G::IncomeA});
    c.push_back(
        {inc + "(22)未収入期間修正後の標準的画地の純収益率", S::Income, "直純収益率", {}, 4, R::Field, G::IncomeAB});
    c.push_back(
        {inc + "(22)未収入期間修正後の標準的画地の純収益", S::Income, "直純収益総額", {}, 0, R::Field, G::IncomeAB});
    c.push_back({inc + "(23)還元利回り - ｒ", S::Income, "r", {}, 1, R::Field, G::IncomeAB});
    c.push_back({inc + "(23)還元利回り - ｇ", S::Income, "G", {}, 1, R::Field, G::IncomeAB});
    c.push_back({inc + "(23)還元利回り", S::Income, "還元利回り", {}, 1, R::Field, G::IncomeAB});
    c.push_back({inc + "(24)収益価格", S::Income, "直収益価格総額", {}, 0, R::Field, G::IncomeAB});
    // Carries no guard: the reason for a missing income value has to print just when the figures
    // around it are withheld.
    c.push_back({inc + "(25)収益価格を求めることができなかった場合にはその理由", S::Income, "理由"});
    c.push_back({inc + "(26)標準的画地の地積", S::Register, "標準規模", {}, 0, R::Area81, G::IncomeAB});
    c.push_back({inc + "(27)1㎡当たりの収益価格", S::Summary, "収益価格", {}, 0, R::Field, G::IncomeA});
    const QString cost = "様式2－原価法－";
    auto costCol = [&](const char *head, const char *field, R rule) {
        // The cost figures share one guard, so they disappear together when 素地取得原価 is not above
        // zero.
        c.push_back({cost + u(head), S::Cost, u(field), {}, 0, rule, G::Cost});
    };
    // The method here and the reason in (45) are added without the cost guard, so they can still
    // print for a site whose cost figures are blank.
    c.push_back({cost + "(28)区分", S::Cost, "算定方法", {}, 0, R::CostMethod});
    costCol("(29)素地の取得原価", "素地取得原価", R::Field);
    costCol("(30)事情補正", "素地事情補正", R::OneDecimal);
    costCol("(31)時点修正", "素地時点修正", R::OneDecimal);
    costCol("(32)補修正後の価格", "素地価格", R::Field);
    costCol("(33)造成工事費", "造成工事費", R::Field);
    costCol("(34)事情補正及び標準化補正", "造成標準化補正", R::OneDecimal);
    costCol("(35)時点修正", "造成時点修正", R::OneDecimal);
    costCol("(36)補修正後の価格", "造成価格", R::Field);
    costCol("(37)付帯費用", "付帯費用", R::Field);
    costCol("(38)事情補正及び標準化補正", "付帯標準化補正", R::OneDecimal);
    costCol("(39)時点修正", "付帯時点修正", R::OneDecimal);
    costCol("(40)補修正後の価格", "付帯価格", R::Field);
    costCol("(41)有効宅地化率", "有効宅地化率", R::OneDecimal);
    costCol("(41)有効宅地化率で除した価格", "有効価格", R::Field);
    costCol("(42)地域要因の比較", "地域格差", R::OneDecimal);
    costCol("(43)再調達原価", "再調達原価", R::Field);
    costCol("(44)熟成度修正", "熟成度修正", R::OneDecimal);
    c.push_back({cost + "(45)1㎡当たり積算価格を求めることができなかった場合にはその理由", S::Cost, "理由"});
    c.push_back({cost + "(46)1㎡当たり積算価格", S::Summary, "積算価格", {}, 0, R::Field, G::Cost});
    // 様式3 (103 to 196)
    c.push_back(col("様式3－(1)標準宅地番号", S::Lot, "", 0, R::SiteNumber));
    c.push_back(col("様式3－(2)所在及び地番", S::Register, "所在地番", 0, R::Location));
    c.push_back(col("様式3－(2)住居表示", S::Register, "住居表示"));
    c.push_back(col("様式3－(3)地積", S::Register, "地積", 2));
    addPoint(c, true);
    addPoint(c, false);
    c.push_back(col("様式3－(53)市場の特性", S::Decision, "市場の特性", 0, R::Sentence));
    c.push_back(col("様式3－(54)試算価格の調整と標準価格の査定", S::Decision, "標準価格文章", 0, R::Sentence));
    c.push_back(col("様式3－(55)1平方メートル当たり標準価格(円/㎡)", S::Decision, "標準価格"));
    c.push_back(
        col("様式3－(56)評価対象地(対象標準宅地)の鑑定評価額の決定", S::Decision, "鑑定価格文章", 0, R::Sentence));
    c.push_back(col("様式3－鑑定評価額の決定－(56)①標準価格(円/㎡)", S::Summary, "標準価格"));
    c.push_back(col("様式3－鑑定評価額の決定－(56)②個別的要因の格差率", S::Summary, "個性率", 0, R::IndividualityRate));
    c.push_back(col("様式3－鑑定評価額の決定－(56)③(①×②)(円/㎡)", S::Summary, "鑑定価格"));
    c.push_back(col("様式3－鑑定評価額の決定－(56)④地積(㎡)", S::Register, "地積", 2));
    c.push_back(col("様式3－鑑定評価額の決定－(56)⑤総額(③×④)(円)", S::Summary, "総額"));
    c.push_back(col("様式3－(57)個別的要因の格差率の内訳", S::Decision, "個性率文章", 0, R::IndividualityText));
    c.push_back(col("様式3－鑑定評価額－(58)総額(円)", S::Summary, "総額"));
    c.push_back(col("様式3－鑑定評価額－(58) 1平方メートル当たり価格(円/㎡)", S::Summary, "鑑定価格"));
    // 様式4 (197 to 257)
    // 様式4 is numbered by the register's own row: a site without one has no number there.
    c.push_back(col("様式4－(1)標準宅地番号", S::Register, "", 0, R::SiteNumber));
    // A plain field, where 様式1 to 様式3 use R::Location: the city's print name is not put before the
    // place in this column.
    c.push_back(col("様式4－(2)所在及び地番", S::Register, "所在地番"));
    c.push_back(col("様式4－(2)住居表示", S::Register, "住居表示"));
    c.push_back(col("様式4－(3)所有者名", S::Register, "所有者名"));
    c.push_back(col("様式4－(4)地積", S::Register, "地積", 2));
    c.push_back(col("様式4－(5)近隣地域の範囲", S::Register, "近隣地域"));
    c.push_back(col("様式4－街路条件－(6)道路幅員・舗装の有無－幅員", S::Register, "道路幅員", 0, R::Width));
    c.push_back(col("様式4－街路条件－(6)道路幅員・舗装の有無－舗装", S::Register, "道路舗装"));
    c.push_back(col("様式4－街路条件－(7)道路の種別－種別", S::Register, "道路種別"));
    c.push_back(col("様式4－街路条件－(7)道路の種別－路線名", S::Register, "路線名"));
    c.push_back(col("様式4－街路条件－(8)道路の系統・連続性", S::Register, "道路系統"));
    c.push_back(col("様式4－街路条件－(9)その他", S::RegText, "街路その他"));
    addPlace(c, "(10)最寄駅への距離", "駅", S::Register, "最寄幹線", "最寄駅");
    addPlace(c, "(11)最寄バス停への距離", "バス停", S::Register, "最寄バス停", "最寄バス停");
    addPlace(c, "(12)圏域の中心(住宅地域)", "場所", S::Register, "圏域中心", "圏域中心");
    addPlace(c, "(13)商業中心への接近性(商業地域)", "場所", S::Register, "商業中心", "商業中心");
    addPlace(c, "(14)幹線道路への距離(工業地域)", "場所", S::Register, "幹線道路", "幹線道路");
    c.push_back(col("様式4－交通・接近条件－(15)その他", S::RegText, "交通その他"));
    const QString env = "様式4－環境条件－";
    c.push_back({env + "(16)供給処理施設－上水道", S::Register, "上水道"});
    c.push_back({env + "(16)供給処理施設－下水道", S::Register, "下水道"});
    c.push_back({env + "(16)供給処理施設－都市ガス", S::Register, "都市ガス"});
    c.push_back({env + "(17)公害・嫌悪施設の影響(住宅地域)－有無", S::Register, "公害嫌悪"});
    c.push_back({env + "(17)公害・嫌悪施設の影響(住宅地域)－施設名", S::Register, "施設名"});
    c.push_back({env + "(18)自然的状態(住宅地域)", S::Register, "自然的状態"});
    c.push_back({env + "(19)地域の種別(商業地域)", S::Register, "地域の種別"});
    c.push_back({env + "(20)土地区画整理事業・市街地再開発事業所", S::Register, "土地区画"});
    c.push_back({env + "(21)その他", S::RegText, "環境その他"});
    const QString adm = "様式4－行政的条件－";
    c.push_back({adm + "(22)区域", S::Register, "区域"});
    c.push_back({adm + "(23)用途地域", S::Register, "用途地域"});
    c.push_back({adm + "(24)容積率等－指定建ぺい率", S::Register, "指定建ぺい率"});
    c.push_back({adm + "(24)容積率等－容積率(指定)", S::Register, "指定容積率"});
    c.push_back({adm + "(24)容積率等－容積率(基準)", S::Register, "基準容積率"});
    c.push_back({adm + "(25)防火規制", S::Register, "防火規制"});
    c.push_back({adm + "(26)その他", S::RegText, "行政その他"});
    const QString stdLot = "様式4－標準的画地－";
    c.push_back({stdLot + "(27)地積(㎡)", S::Register, "標準規模", {}, 0, R::StdArea});
    c.push_back({stdLot + "(28)形状", S::Register, "標準形状"});
    // The second field is a prefix here, not a field. FrontDepth builds 標準間口, 標準奥行 and 標準規模 from
    // it, because the approximation mark of either length depends on all three.
    c.push_back({stdLot + "(29)間口(m)", S::Register, "標準間口", "標準", 0, R::FrontDepth});
    c.push_back({stdLot + "(30)接面関係", S::Register, "標準接面関係"});
    c.push_back({stdLot + "(31)奥行(m)", S::Register, "標準奥行", "標準", 0, R::FrontDepth});
    c.push_back({stdLot + "(32)高低差", S::Register, "標準高低差区分", "標準", 0, R::HeightDiff});
    c.push_back({stdLot + "(33)その他", S::RegText, "標準その他"});
    c.push_back(col("様式4－(34)標準的使用", S::Register, "標準標準的使用"));
    const QString sub = "様式4－画地条件－";
    c.push_back({sub + "(35)地積(㎡)", S::Register, "対象規模", {}, 0, R::SubjectArea});
    c.push_back({sub + "(36)形状", S::Register, "対象形状", {}, 0, R::SubjectShape});
    c.push_back({sub + "(37)間口(m)", S::Register, "対象間口", "対象", 0, R::FrontDepth});
    c.push_back({sub + "(38)接面関係", S::Register, "対象接面関係"});
    c.push_back({sub + "(39)奥行(m)", S::Register, "対象奥行", "対象", 0, R::FrontDepth});
    c.push_back({sub + "(40)高低差", S::Register, "対象高低差区分", "対象", 0, R::HeightDiff});
    c.push_back({sub + "(41)その他", S::RegText, "対象その他"});
    c.push_back(col("様式4－(42)利用の現況", S::Register, "対象利用現況", 0, R::UseStructure));
    c.push_back(col("様式4－(43)最有効使用", S::Register, "対象最有効使用"));
    return c;
}

// Decides by the stored type, not by the content: a text field holding 120 is not numeric, so
// FieldCell makes a text cell of it and drops the decimal places.
bool isNumeric(const QVariant &v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::SChar:
        return true;
    default:
        return false;
    }
}

// Removes ordinary spaces only; a full-width space or a tab at the end stays.
QString rtrim(const QString &s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    return s.left(n);
}

// Zero is written out here, so the result does not depend on how Nz_Str renders it. Negative zero
// compares equal and gives 0 as well.
QString plainNumber(double v) {
    return v == 0 ? QStringLiteral("0") : Nz_Str(QVariant(v));
}

// Digits of a number, nothing for 0.
QString digitsOrEmpty(double v) {
    return v == 0 ? QString() : plainNumber(v);
}

// A setting of 1 uses a mask with a fixed decimal, so 5 gives 5.0; with other values the mask #.#
// makes the decimal optional.
QString oneDecimalRule(double v, qint16 oneDecimal) {
    return oneDecimal == 1 ? VbFormat(v, QStringLiteral("0.0")) : FormatPrintNum(v, QStringLiteral("#.#"));
}

// Trailing spaces go in either case. The macro figures come from the S::Lot values, so those must
// be set in `site` before a sentence with ＄ is composed.
QString sentence(const SiteValues &site, const QString &text) {
    QString s = rtrim(text);
    // Only a sentence with a macro needs the site's figures (each look-up opens two databases).
    if (!s.contains(u'＄'))
        return s;
    return Bun_ReplaceLotMacros(s, site.number(S::Lot, "市区町村№"), site.text(S::Lot, "市区町村"),
                                site.text(S::Lot, "標準宅地番号"), site.number(S::Lot, "標準宅地番号１"),
                                site.number(S::Lot, "標準宅地番号２"));
}

// Makes a text cell even of something that looks like a number. Rules that have already formatted
// their value return through here, so that no further decimal places are applied.
DataCell text(const QString &t) {
    return {t, false, 0};
}

// Prints c.field, a frontage or a depth, with 約 before it where it counts as approximate. The mark
// is worked out first, but a value of zero then drops the whole text, so the mark does not print
// alone.
QString frontDepth(const ReportDataColumn &c, const SiteValues &site, const SettingsRecord &st) {
    const bool standard = c.field2 == "標準";
    const QString p = c.field2;
    const double front = site.number(S::Register, p + "間口");
    const double depth = site.number(S::Register, p + "奥行");
    const double scale = site.number(S::Register, p + "規模");
    QString prefix;
    // The area is compared with frontage times depth: 10 by 15 with an area of 150 gets no mark,
    // with 152 it does. The tolerance keeps the binary rounding of decimals such as 12.3 from
    // counting as a difference. If one of the lengths is zero there is nothing to compare.
    if (st.AutoApproxFrontDepth == 1 && front != 0 && depth != 0 && std::abs(scale - front * depth) > 1e-9)
        prefix = "約 ";
    if (st.AlwaysApproxFrontDepth == 1)
        prefix = "約 ";
    const double v = site.number(S::Register, c.field);
    if (v == 0)
        return QString();
    // Two decimals need print style 0 or 5 and a setting kept apart for the standard and the
    // subject lot. They take effect only inside the fixed format below.
    const bool twoDecimals = (st.PrintStyleNo == 0 || st.PrintStyleNo == 5) &&
                             (standard ? st.StandardFrontDepth2Dec : st.SubjectFrontDepth2Dec) == 1;
    // A FrontDepthDecimals of 1 fixes the decimals for both lots, 2 for the subject lot only. With
    // 2 and no second decimal asked for, 12 prints as 12.0 for the subject lot, while the standard
    // lot goes through FormatDecimalText.
    const bool fixed =
        standard ? st.FrontDepthDecimals == 1 : (st.FrontDepthDecimals == 1 || st.FrontDepthDecimals == 2);
    if (fixed)
        return prefix + VbFormat(v, twoDecimals ? QStringLiteral("###0.00") : QStringLiteral("###0.0"));
    return prefix + FormatDecimalText(v, 0);
}

// The flag 直線印刷 picks which of two stored distances is printed: for 最寄駅 a nonzero flag reads
// 最寄駅直線距離m and zero reads 最寄駅m. distanceKind must test the same flag, or the word beside the
// figure would name the other measure.
QString distance(const QString &place, const SiteValues &site, const SettingsRecord &st) {
    const QString prefix = st.ApproxBeforeDistance == 1 ? "約 " : QString();
    const bool straight = site.number(S::Register, place + "直線印刷") != 0;
    double d = site.number(S::Register, place + (straight ? "直線距離m" : "m"));
    return DistanceText(d, 0, prefix, st.DistanceAllMetres, st.DistanceAllKm);
}

// The word appears only when the chosen distance is not zero. With the straight flag set and a
// straight distance of zero there is no fallback to 道路, even if the road distance is filled.
QString distanceKind(const QString &place, const SiteValues &site) {
    const bool straight = site.number(S::Register, place + "直線印刷") != 0;
    if (straight && site.number(S::Register, place + "直線距離m") != 0)
        return "直線";
    if (!straight && site.number(S::Register, place + "m") != 0)
        return "道路";
    return QString();
}

QString width(const SiteValues &site, const SettingsRecord &st) {
    // This mark has no space after it, unlike the ones for distance, frontage and area.
    const QString prefix = st.ApproxBeforeWidth == 1 ? "約" : QString();
    const QString widthText = site.text(S::Register, "道路幅員").trimmed();
    const QString direction = site.text(S::Register, "道路方位");
    const double w = site.number(S::Register, "道路幅員");
    // Whether a width exists is judged on the stored text. Without one, the bearing 駅前 still gives
    // 駅前広場, and other bearings leave the text empty.
    if (widthText.isEmpty() || widthText == "0")
        return direction == "駅前" ? "駅前広場" : QString();
    const QString fmt = st.WidthNoDecimal == 1 ? QStringLiteral("###.#") : QStringLiteral("##0.0");
    // With the bearing, the width goes through VbFormat under either mask: 6 with bearing 南, the
    // mark on and the decimal kept gives 南 約6.0. This test has to come before the next one,
    // because FormatPrintNum is meant for a width without a bearing.
    if (st.WidthWithBearing == 1)
        return direction.trimmed() + " " + prefix + VbFormat(w, fmt);
    if (st.WidthNoDecimal == 1)
        return prefix + FormatPrintNum(w, QStringLiteral("###.#"));
    return prefix + VbFormat(w, fmt);
}

QString useStructure(const SiteValues &site, const SettingsRecord &st) {
    const QString use = site.text(S::Register, "対象利用現況");
    if (st.UseWithStructure != 1)
        return use;
    QString suffix = "　";
    const QString structure = rtrim(site.text(S::Register, "対象構造"));
    if (!structure.isEmpty())
        suffix += structure;
    const double f = site.number(S::Register, "対象階層F");
    const double b = site.number(S::Register, "対象階層B");
    if (f != 0)
        suffix += rtrim(plainNumber(f)) + "Ｆ ";
    if (b != 0)
        suffix += rtrim(plainNumber(b)) + "Ｂ ";
    return use + suffix;
}

// Both parts are needed: an empty or zero month drops the year as well. Year 5 and month 1 give
// 5．1, with a full-width point.
QString yearMonth(const QVariant &year, const QVariant &month) {
    const QString y = Nz_Str(year).trimmed();
    const QString m = Nz_Str(month).trimmed();
    if (y.isEmpty() || m.isEmpty() || y == "0" || m == "0")
        return QString();
    return y + "．" + m;
}

// The standardisation and area difference rules: rounded to one decimal, then signed.
QString roundedSigned(const QVariant &value, const SettingsRecord &st, bool forceZero) {
    // Formatting to one decimal and reading the text back does the rounding, so SignedNumText
    // decides about sign and zero on the rounded figure: 0.04 arrives there as 0.
    const double v = Nz_Num(FormatPrintNum(Nz_Num(value), QStringLiteral("0.0")));
    return SignedNumText(v, st.KijunPrintMinusTriangle, st.KijunPrintPlusSign, st.KijunPrintOneDecimal, forceZero);
}

// True means that the cell stays blank. ComposeDataCell asks before it looks at the rule, so a
// guard that holds also suppresses texts and zeros the rule would have written.
bool guarded(DataGuard g, const SiteValues &site, const SettingsRecord &st) {
    switch (g) {
    case G::None:
        return false;
    case G::IncomeA:
    case G::IncomeAB: {
        // With this setting negative income is printed, so neither income guard holds.
        if (st.IncomePrintNegative == 1)
            return false;
        // A negative total blanks both kinds of income column. Zero does not count as negative and
        // leaves them to their rules.
        if (site.number(S::Income, "直純収益総額") < 0)
            return true;
        return g == G::IncomeAB && site.number(S::Income, "直画地純収益") < 0;
    }
    case G::Cost:
        // Zero counts as no cost data, unlike in the income tests above.
        return site.number(S::Cost, "素地取得原価") <= 0;
    case G::Official:
        return site.number(S::Point, "公価格１") == 0;
    case G::Benchmark:
        return site.number(S::Point, "基価格１") == 0;
    }
    return false;
}

} // namespace

// Each part brings its own separator, and the first character is cut off at the end: 中央, 5 and 2
// build up to 中央 5-2 with a space in front, which is then dropped. Numbers that are zero are left
// out, and with no part at all the result is empty.
QString SiteNumberJoin(const QString &name, double no1, double no2) {
    QString s;
    if (!name.isEmpty())
        s += " " + name;
    if (no1 != 0)
        s += " " + plainNumber(no1);
    if (no2 != 0)
        s += "-" + plainNumber(no2);
    return s.mid(1);
}

// Like SiteNumberJoin in leaving out zero numbers, but the name part is made by
// CityNameWithPrefKind from the name and the first number. The text starts with that result, so
// nothing is cut from the front.
QString BenchNumberText(const QString &name, double no1, double no2) {
    QString t = CityNameWithPrefKind(name, no1);
    if (no1 != 0)
        t += " " + plainNumber(no1);
    if (no2 != 0)
        t += "-" + plainNumber(no2);
    return t;
}

// The control character keeps keys apart that would otherwise run together, such as A1 with 2 and
// A with 12. AppraisalDataContext::caseCodes has to be filled with keys made here, or the look-up
// for a case location misses.
QString CaseCodesKey(const QString &key1, double key2) {
    return key1 + QChar(0x1f) + plainNumber(key2);
}

// Built on first use and kept until the program ends, so references to its entries stay valid. The
// initialisation of a local static is also safe when two threads arrive at once.
const std::vector<ReportDataColumn> &AppraisalDataColumns() {
    static const std::vector<ReportDataColumn> columns = buildColumns();
    return columns;
}

// Walks the column table and collects per source the column's own field and then what its rule
// reads besides. Fields keep the order of their first mention, and a repeated name is taken once.
std::map<DataSource, QStringList> AppraisalDataFields() {
    std::map<DataSource, QStringList> fields;
    auto add = [&](S s, const QString &f) {
        // The test for an empty name comes first, so that a column without a field, such as the
        // site number of the lot, does not even create an entry for its source.
        if (!f.isEmpty() && !fields[s].contains(f))
            fields[s] << f;
    };
    for (const ReportDataColumn &c : AppraisalDataColumns()) {
        add(c.source, c.field);
        switch (c.rule) {
        // For these two rules the second field is a real field name; for FrontDepth and HeightDiff
        // it is a prefix, which is expanded further down.
        case R::YearMonth:
        case R::StdDiff:
            add(c.source, c.field2);
            break;
        case R::CaseLocation:
            // The two fields form the key into the case codes, made by CaseCodesKey.
            add(S::Sales, "管理" + QString::number(c.arg));
            add(S::Sales, "番号" + QString::number(c.arg));
            break;
        case R::IssueNo:
        case R::IssueDate:
            // Whether title or cover is used is settled only when the cell is composed, so the
            // fields of both are requested.
            add(S::Cover, c.rule == R::IssueNo ? "発行番号" : "発行年月日");
            for (const char *f : {"発行時点", "発行年", "発行月", "発行日"})
                add(S::Title, u(f));
            break;
        case R::PriceDate:
            for (const char *f : {"価格時点", "価格年", "価格月"})
                add(S::Title, u(f));
            break;
        case R::ConditionText:
            add(S::Condition, "文章パターン");
            break;
        case R::SiteNumber:
            if (c.source != S::Lot)
                for (const char *f : {"標準宅地番号", "標準宅地番号１", "標準宅地番号２"})
                    add(c.source, u(f));
            break;
        case R::PointNumber:
            for (const char *f : {"公番号", "公番号１", "公番号２"})
                add(S::Point, u(f));
            break;
        case R::BenchNumber:
            for (const char *f : {"基番号", "基番号１", "基番号２"})
                add(S::Point, u(f));
            break;
        case R::Width:
            add(S::Register, "道路方位");
            break;
        case R::StationName:
            add(S::Register, "最寄駅");
            break;
        case R::Distance:
        case R::DistanceKind:
            for (const char *f : {"直線印刷", "直線距離m", "m"})
                add(S::Register, c.field + u(f));
            break;
        case R::FrontDepth:
            for (const char *f : {"間口", "奥行", "規模"})
                add(S::Register, c.field2 + u(f));
            break;
        case R::HeightDiff:
            for (const char *f : {"高低差1", "高低差2", "高低差"})
                add(S::Register, c.field2 + u(f));
            break;
        case R::UseStructure:
            for (const char *f : {"対象構造", "対象階層F", "対象階層B"})
                add(S::Register, u(f));
            break;
        default:
            break;
        }
        // The guard tests the point's price for each column of its block, whatever the rule, so
        // the price has to be loaded too.
        if (c.source == S::Point)
            add(S::Point, c.guard == G::Benchmark ? "基価格１" : "公価格１");
    }
    // These are read by guarded() and not by a rule. Where a column already names one of them, the
    // duplicate test in `add` leaves the list as it is.
    add(S::Income, "直純収益総額");
    add(S::Income, "直画地純収益");
    add(S::Cost, "素地取得原価");
    fields.erase(S::None);
    fields.erase(S::Lot); // the key and the master's name are selected by the query itself
    return fields;
}

// Source number, colon and folded field name make the key, so 理由 of the sales, income and cost
// sources can be held side by side. Setting the same key again replaces the value.
void SiteValues::set(DataSource source, const QString &field, const QVariant &value) {
    m_values.insert(QString::number(int(source)) + u':' + FoldName(field), value);
}

// A field that was not set gives an invalid QVariant, which FieldCell turns into an empty cell.
QVariant SiteValues::value(DataSource source, const QString &field) const {
    return m_values.value(QString::number(int(source)) + u':' + FoldName(field));
}

// Tests the key and not the value: a field set to null still counts as present. The date and
// location rules use this to leave a cell empty when nothing was loaded for it.
bool SiteValues::has(DataSource source, const QString &field) const {
    return m_values.contains(QString::number(int(source)) + u':' + FoldName(field));
}

QString SiteValues::text(DataSource source, const QString &field) const {
    return Nz_Str(value(source, field));
}

double SiteValues::number(DataSource source, const QString &field) const {
    return Nz_Num(value(source, field));
}

void SiteValues::clearSource(DataSource source) {
    // The colon belongs to the prefix: without it, clearing source 1 would also remove source 10.
    // In the loop, erase() already returns the next entry, so the iterator is advanced only when
    // nothing was removed.
    const QString prefix = QString::number(int(source)) + u':';
    for (auto it = m_values.begin(); it != m_values.end();)
        it = it.key().startsWith(prefix) ? m_values.erase(it) : std::next(it);
}

// Null gives an empty cell, and so does a value whose trimmed text is 0, whether it was stored as
// number or as text. A text such as 0.00 is kept. Numeric types alone pass `places` on to the
// cell.
DataCell FieldCell(const QVariant &value, int places) {
    if (value.isNull() || !value.isValid())
        return {};
    const QString t = Nz_Str(value);
    if (t.trimmed() == "0")
        return {};
    if (isNumeric(value))
        return {t, true, places};
    return {t, false, 0};
}

// Composes the cell of one column from the values in `site`. Numeric cells can come only from the
// branches that return FieldCell; the rules that format a figure themselves hand it on as text.
DataCell ComposeDataCell(const ReportDataColumn &c, const SiteValues &site, const AppraisalDataContext &ctx,
                         const SettingsRecord &st) {
    if (guarded(c.guard, site, st))
        return {};
    auto v = [&](const QString &f) { return site.value(c.source, f); };
    switch (c.rule) {
    case R::Field:
        return FieldCell(v(c.field), c.places);
    case R::IssueNo:
        // The setting alone picks the source: an empty number on the cover does not fall back to
        // the one of the title.
        return st.IssueNoSource == 1 ? FieldCell(site.value(S::Cover, "発行番号"), 0)
                                     : FieldCell(site.value(S::Title, "発行番号"), 0);
    case R::IssueDate: {
        if (st.IssueDateSource == 1)
            return FieldCell(site.value(S::Cover, "発行年月日"), 0);
        if (!site.has(S::Title, "発行時点"))
            return {};
        // A part that is zero leaves a gap while its unit stays: 令和, 6, 4 and a day of 0 give 令和
        // 6年 4月 日 before ToWide is applied.
        const QString t = site.text(S::Title, "発行時点") + " " + digitsOrEmpty(site.number(S::Title, "発行年")) +
                          "年 " + digitsOrEmpty(site.number(S::Title, "発行月")) + "月 " +
                          digitsOrEmpty(site.number(S::Title, "発行日")) + "日 ";
        return text(ToWide(t));
    }
    case R::Qualification:
        return st.AppraiserTitle == 1 ? FieldCell(v(c.field), 0) : text("不動産鑑定士(補)");
    case R::PriceDate:
        if (!site.has(S::Title, "価格時点"))
            return {};
        // The day is fixed at the first of the month, and a zero year or month is written as 0
        // instead of leaving a gap as in the issue date. 令和, 6 and 1 give 令和6年1月1日.
        return text(site.text(S::Title, "価格時点") + plainNumber(site.number(S::Title, "価格年")) + "年" +
                    plainNumber(site.number(S::Title, "価格月")) + "月1日");
    case R::ConditionText: {
        // The pattern matters only when the record has no text for the item, because a stored text
        // is returned first. An empty pattern becomes 2027標準様式 if SummaryStyleNo is 6; otherwise
        // it goes to GetDefaultReportText empty.
        QString style = site.text(S::Condition, "文章パターン");
        if (style.isEmpty() && st.SummaryStyleNo == 6)
            style = "2027標準様式";
        const QString item = site.text(S::Condition, c.field);
        if (!item.isEmpty())
            return text(item);
        return text(GetDefaultReportText(QString(), style, c.field));
    }
    case R::SiteNumber:
        return text(SiteNumberJoin(site.text(c.source, "標準宅地番号"), site.number(c.source, "標準宅地番号１"),
                                   site.number(c.source, "標準宅地番号２")));
    case R::Location: {
        if (!site.has(S::Register, "所在地番"))
            return {};
        const QString loc = site.text(S::Register, "所在地番");
        // With locationWithCity set, a location that is loaded but empty still prints the city's
        // name.
        return FieldCell(ctx.locationWithCity ? ctx.masterPrintName + loc : loc, 0);
    }
    case R::CaseLocation: {
        QString t = site.text(S::Sales, c.field);
        if (ctx.caseValuesPresent) {
            // A key that is not in the map yields a default pair of codes. The stored text goes
            // along as the last argument of CodePrintText.
            const auto codes =
                ctx.caseCodes.value(CaseCodesKey(site.text(S::Sales, "管理" + QString::number(c.arg)),
                                                 site.number(S::Sales, "番号" + QString::number(c.arg))));
            t = CodePrintText(1, codes.first, codes.second, t);
        }
        // The suffix is added only to a location that has text, so an unused case does not show 地内
        // by itself. Trailing spaces are removed first so that it joins directly.
        if (st.SalesAddChinai == 1 && !t.trimmed().isEmpty())
            t = rtrim(t) + "地内";
        return text(t);
    }
    case R::YearMonth:
        return text(yearMonth(v(c.field), v(c.field2)));
    case R::CostMethod: {
        const double m = site.number(S::Cost, "算定方法");
        // Values other than 1 and 2 give an empty text.
        return text(m == 1 ? "直接法" : m == 2 ? "間接法" : QString());
    }
    case R::OneDecimal:
        // The value is read from S::Cost whatever source the column names, so this rule fits cost
        // columns only. The summary's 個性率 has a rule of its own, with its own setting.
        return text(oneDecimalRule(site.number(S::Cost, c.field), st.CostPrintOneDecimal));
    case R::Area81: {
        const double scale = site.number(S::Register, "標準規模");
        // Prints the same field as StdArea, but without the 約 mark, without thousands separators
        // and without a test for zero.
        return text(st.StandardScaleDecimals == 1 ? VbFormat(scale, QStringLiteral("###0.00"))
                                                  : FormatDecimalText(scale, 0));
    }
    case R::PointNumber:
        return FieldCell(SiteNumberJoin(site.text(S::Point, "公番号"), site.number(S::Point, "公番号１"),
                                        site.number(S::Point, "公番号２")),
                         0);
    case R::BenchNumber:
        return text(BenchNumberText(site.text(S::Point, "基番号"), site.number(S::Point, "基番号１"),
                                    site.number(S::Point, "基番号２")));
    case R::BreakdownText:
        return text(rtrim(site.text(S::Point, c.field)));
    case R::AreaBreakdown: {
        const QString t = rtrim(site.text(S::Point, c.field));
        // Rewords this one breakdown name to the form used in the headings of 様式4; other names
        // pass unchanged.
        return text(t == "行政条件" ? "行政的条件" : t);
    }
    case R::TimeDiff: {
        // Read from the trimmed text and passed on unrounded, unlike the two difference rules
        // below.
        const double d = Nz_Num(rtrim(site.text(S::Point, c.field)));
        return text(
            SignedNumText(d, st.KijunPrintMinusTriangle, st.KijunPrintPlusSign, st.KijunPrintOneDecimal, false));
    }
    case R::StdDiff:
        // forceZero is true for a factor named in its breakdown text and false for one without a
        // name, so a zero difference of a listed factor is told apart from an unused row.
        return text(roundedSigned(v(c.field), st, !rtrim(site.text(S::Point, c.field2)).isEmpty()));
    case R::AreaDiff:
        return text(roundedSigned(v(c.field), st, false));
    case R::Sentence:
        return text(sentence(site, site.text(c.source, c.field)));
    case R::IndividualityRate:
        return text(oneDecimalRule(site.number(S::Summary, "個性率"), st.PrintRateOneDecimal));
    case R::IndividualityText:
        // This setting replaces the stored text outright, along with any macros in it. The line
        // breaks are part of the fixed wording.
        if (st.KumamotoBreakdownText == 1)
            return text("　接面街路方位及び画地条件等については価格形成\r\n"
                        "要因から除外した想定標準宅地としての評価であり、\r\n"
                        "個性率は100/100とした。");
        return text(sentence(site, site.text(S::Decision, c.field)));
    case R::Width:
        return text(width(site, st));
    case R::StationName:
        // The two names are joined without a separator, so if one is empty the other stands alone.
        return text(site.text(S::Register, "最寄幹線") + site.text(S::Register, "最寄駅"));
    case R::Distance:
        return text(distance(c.field, site, st));
    case R::DistanceKind:
        return text(distanceKind(c.field, site));
    case R::StdArea: {
        const double scale = site.number(S::Register, "標準規模");
        // Returns before the mark is added, so a missing area does not print 約 alone. With both
        // settings at 1, an area of 1500 gives 約 1,500.00.
        if (scale == 0)
            return {};
        const QString prefix = st.ApproxBeforeArea == 1 ? "約 " : QString();
        return text(prefix + (st.StandardScaleDecimals == 1 ? VbFormat(scale, QStringLiteral("###,###,##0.00"))
                                                            : FormatDecimalText(scale, 0)));
    }
    case R::FrontDepth:
        return text(frontDepth(c, site, st));
    case R::HeightDiff:
        // The prefix 標準 or 対象 is completed to four field names here. 高低差区分 is the column's own
        // field; the other three are requested by the HeightDiff case of AppraisalDataFields.
        return text(HeightDiffText(
            site.text(S::Register, c.field2 + "高低差区分"), site.number(S::Register, c.field2 + "高低差1"),
            site.number(S::Register, c.field2 + "高低差2"), site.text(S::Register, c.field2 + "高低差")));
    case R::SubjectArea:
        return text(AreaText2(site.number(S::Register, "対象規模")));
    case R::SubjectShape: {
        const QString t = site.text(S::Register, "対象形状");
        // A shape made of spaces only becomes empty; a real one keeps its spaces.
        return text(t.trimmed().isEmpty() ? QString() : t);
    }
    case R::UseStructure:
        return text(useStructure(site, st));
    }
    // Reached only for a rule that has no case above; its cell stays empty.
    return {};
}

} // namespace doza

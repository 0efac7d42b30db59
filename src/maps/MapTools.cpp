/*
 * Builds one table of the map window's tools and answers all questions about menus, bars and
 * groups from it. The table is made on the first call of MapTools() and stays unchanged
 * afterwards; the lookups walk it from the start and compare IDs exactly. Its order is meaningful,
 * since it is the menu order and also the button order of the bars that have no list of their own.
 * Pressed state is not kept here: Map_PressTool works out the group from the table and writes the
 * result to the session.
 */
#include "maps/MapTools.h"

#include "common/PublicCodes.h"
#include "maps/MapSession.h"

namespace doza {

namespace {

const QString kFile = QStringLiteral("ファイル(&F)");
const QString kEdit = QStringLiteral("編集(&E)");
const QString kZoom = QStringLiteral("ｽﾞｰﾑ(&Z)");
const QString kMaps = QStringLiteral("地図選択(&M)");
const QString kPref = QStringLiteral("都道府県(&K)");
const QString kView = QStringLiteral("表示(&D)");
const QString kTool = QStringLiteral("ツール(&T)");
const QString kHelp = QStringLiteral("ヘルプ(&H)");
const QString kCase = QStringLiteral("事例選択(&J)");

// The zoom tools show the view's scale: one of them is pressed at a time.
const QString kZoomGroup = QStringLiteral("zoom");
const QString kBaseGroup = QStringLiteral("base");

// A sub-menu of prefectures. `first` and `last` are prefecture codes and both belong to the
// region.
struct Region {
    const char *name;
    int first;
    int last;
};
// The ranges join without gap or overlap from 1 to 47, so each prefecture gets exactly one entry
// in build(). A gap would drop a prefecture from the menu, an overlap would create the same ID
// twice.
constexpr Region kRegions[] = {{"東北地方", 1, 7},  {"関東地方", 8, 14},  {"中部地方", 15, 23}, {"近畿地方", 24, 30},
                               {"中国地方", 31, 35}, {"四国地方", 36, 39}, {"九州地方", 40, 47}};

QList<MapTool> build() {
    using K = MapToolKind;
    // Short form for every tool outside the prefecture menu; it leaves the sub-menu empty. The
    // kind defaults to Command, so toggles and group members have to say so.
    const auto t = [](const char *id, const char *caption, const QString &menu, const QString &bar,
                      K kind = K::Command, const QString &group = QString()) {
        // The values are matched to MapTool by position, so a new member in the struct means
        // changing this line and the prefecture entry below.
        return MapTool{QString::fromUtf8(id), QString::fromUtf8(caption), menu, QString(), bar, kind, group};
    };
    // An empty menu or bar means that the tool does not appear there. ID_XML保存 has neither and is
    // known by its ID alone.
    QList<MapTool> tools{
        t("ID_戻る", "戻る", kFile, kMapBarMain),
        t("ID_印刷", "印刷", kFile, kMapBarMain),
        t("ID_設定", "Map設定", kFile, kMapBarMain),
        t("ID_Google", "Google表示", kFile, kMapBarOptions),
        t("ID_Earth", "GoogleEarth表示", kFile, kMapBarOptions),
        t("ID_XML保存", "XML保存", QString(), QString()),
        t("ID_全印On", "全印On", kEdit, QString()),
        t("ID_全印Off", "全印Off", kEdit, QString()),
        t("ID_ﾃﾞｰﾀ削除", "ﾃﾞｰﾀ削除", kEdit, QString()),
        t("ID_ﾚﾍﾞﾙ１", "1/1700相当", kZoom, kMapBarZoom, K::Group, kZoomGroup),
        t("ID_ﾚﾍﾞﾙ２", "1/3300相当", kZoom, kMapBarZoom, K::Group, kZoomGroup),
        t("ID_ﾚﾍﾞﾙ３", "1/7000相当", kZoom, kMapBarZoom, K::Group, kZoomGroup),
        t("ID_ﾚﾍﾞﾙ４", "1/14000相当", kZoom, kMapBarZoom, K::Group, kZoomGroup),
        t("ID_ﾚﾍﾞﾙ５", "1/27000相当", kZoom, kMapBarZoom, K::Group, kZoomGroup),
        t("ID_ﾚﾍﾞﾙ６", "1/55000相当", kZoom, kMapBarZoom, K::Group, kZoomGroup),
        t("ID_全体表示", "全体表示", kZoom, kMapBarZoom, K::Group, kZoomGroup),
        t("ID_日本全体", "日本全体", kZoom, QString()),
        t("ID_標準地図", "標準地図", kMaps, QString(), K::Group, kBaseGroup),
        t("ID_彩色地図", "彩色地図", kMaps, QString(), K::Group, kBaseGroup),
        t("ID_モノトーン地図", "モノトーン地図", kMaps, QString(), K::Group, kBaseGroup),
        t("ID_白地図", "白地図", kMaps, QString(), K::Group, kBaseGroup),
    };
    for (const Region &r : kRegions)
        for (int code = r.first; code <= r.last; ++code) {
            // Codes count from 1 and the name array from 0: code 13 reads element 12. The ID
            // carries the code in two digits, so code 1 begins with "ID_01." and code 13 with
            // "ID_13.".
            const QString name = QString::fromUtf16(kPrefectureNames[code - 1]);
            tools << MapTool{QStringLiteral("ID_%1.").arg(code, 2, 10, QLatin1Char('0')) + name,
                             name,
                             kPref,
                             QString::fromUtf8(r.name),
                             QString(),
                             K::Command,
                             QString()};
        }
    // ID_選択地に移動 sits in the tool menu and on the tool bar but belongs to the zoom group: pressing
    // it releases the scale buttons, and pressing a scale releases it.
    tools << t("ID_地名検索パネル", "地名検索パネル", kView, QString(), K::Toggle)
          << t("ID_作図パネル", "作図パネル", kView, QString(), K::Toggle)
          << t("ID_対象地からの距離計測", "対象地からの距離", kTool, kMapBarTools, K::Toggle)
          << t("ID_距離計測", "距離計測", kTool, kMapBarTools, K::Toggle)
          << t("ID_ポイント移動", "ポイント移動", kTool, kMapBarTools, K::Toggle)
          << t("ID_選択地に移動", "選択地に移動", kTool, kMapBarTools, K::Group, kZoomGroup)
          << t("ID_公基地採用", "公基地採用", QString(), kMapBarTools)
          << t("ID_対象地", "対象地", QString(), kMapBarLayers, K::Toggle)
          << t("ID_公示地", "公示地", QString(), kMapBarLayers, K::Toggle)
          << t("ID_基準地", "基準地", QString(), kMapBarLayers, K::Toggle)
          << t("ID_取引事例", "取引事例", QString(), kMapBarLayers, K::Toggle)
          << t("ID_賃貸事例", "賃貸事例", QString(), kMapBarLayers, K::Toggle)
          << t("ID_再表示", "再表示", QString(), kMapBarOptions)
          << t("ID_Kokudo", "地理院タイル", QString(), kMapBarOptions)
          << t("ID_ゼンリン地図", "ゼンリン地図", QString(), kMapBarOptions)
          << t("ID_OpenStreetMapについて", "OpenStreetMapについて", kHelp, QString())
          << t("ID_a事例に選択", "ａ事例を選択", kCase, QString())
          << t("ID_b事例に選択", "b事例を選択", kCase, QString())
          << t("ID_c事例に選択", "c事例を選択", kCase, QString())
          << t("ID_予備1に選択", "予備1を選択", kCase, QString())
          << t("ID_予備2に選択", "予備2を選択", kCase, QString());
    return tools;
}

} // namespace

const QList<MapTool> &MapTools() {
    // The list lives until the program ends and is never altered, which is what keeps the pointers
    // from FindMapTool valid.
    static const QList<MapTool> tools = build();
    return tools;
}

QStringList MapToolMenus() {
    // These texts must equal the `menu` values in the table, hence the shared constants.
    return {kFile, kEdit, kZoom, kMaps, kPref, kView, kTool, kHelp, kCase};
}

QStringList MapToolBars() {
    return {kMapBarMain, kMapBarZoom, kMapBarTools, kMapBarLayers, kMapBarOptions};
}

QStringList MapToolBarTools(const QString &bar) {
    // Bar order differs from menu order on two bars.
    if (bar == kMapBarZoom)
        return {QStringLiteral("ID_全体表示"), QStringLiteral("ID_ﾚﾍﾞﾙ１"), QStringLiteral("ID_ﾚﾍﾞﾙ２"),
                QStringLiteral("ID_ﾚﾍﾞﾙ３"),  QStringLiteral("ID_ﾚﾍﾞﾙ４"), QStringLiteral("ID_ﾚﾍﾞﾙ５"),
                QStringLiteral("ID_ﾚﾍﾞﾙ６")};
    // The two bars with a fixed order do not look at the table. A tool added to either of them in
    // build() appears on the bar only when its ID is listed here as well.
    if (bar == kMapBarOptions)
        return {QStringLiteral("ID_再表示"), QStringLiteral("ID_Google"), QStringLiteral("ID_Kokudo"),
                QStringLiteral("ID_ゼンリン地図"), QStringLiteral("ID_Earth")};
    QStringList ids;
    // An unknown bar gives an empty list. An empty name matches the tools that are on no bar.
    for (const MapTool &t : MapTools())
        if (t.bar == bar)
            ids << t.id;
    return ids;
}

const MapTool *FindMapTool(const QString &id) {
    // An unknown ID gives a null pointer, which callers have to test.
    for (const MapTool &t : MapTools())
        if (t.id == id)
            return &t;
    return nullptr;
}

QStringList MapToolGroupMates(const QString &id) {
    const MapTool *tool = FindMapTool(id);
    QStringList mates;
    // Without this test a tool with no group would count all other ungrouped tools as its mates,
    // since their empty group names are equal.
    if (!tool || tool->group.isEmpty())
        return mates;
    for (const MapTool &t : MapTools())
        if (t.group == tool->group && t.id != id)
            mates << t.id;
    return mates;
}

void Map_PressTool(MapSession &s, const QString &id) {
    // The mates are released first and the tool is pressed last. A toggle or an ungrouped tool has
    // no mates and is simply set; nothing is flipped, so a second call leaves it pressed.
    for (const QString &mate : MapToolGroupMates(id))
        s.SetToolPressed(mate, false);
    s.SetToolPressed(id, true);
}

} // namespace doza

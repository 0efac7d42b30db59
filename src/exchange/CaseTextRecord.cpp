/*
 * Reads and writes sales case records as quoted, comma-separated text whose set of columns depends
 * on a version number. One table lists every column with a mask of the versions that hold it, and
 * the record's layout is cut from that table whenever the version is applied. For reading,
 * CheckVer takes the version and the record count from the header line, and ReadOpenText then
 * builds the layout and skips that line. For writing, WriteOpenText sets the version, writes the
 * header through a temporary small layout and puts the record layout back. The version, the count
 * and the text file number are state shared by these calls.
 */
#include "exchange/CaseTextRecord.h"

#include <QFile>
#include <cmath>
#include <optional>
#include <vector>

#include "exchange/ColumnTextFile.h"
#include "exchange/FieldText.h"
#include "platform/fs/FsPath.h"
#include "platform/text/Cp932.h"

namespace doza {

namespace {

// Which text versions hold a column: bit v for the versions 1 to 5, bit 0 for any other version.
enum : unsigned {
    // Bits are read from the right, starting with bit 0, and all six are set. 17 columns carry
    // this mask and so appear in every layout, among them the case numbers, the location and the
    // date of the transaction.
    kAll = 0b111111,
    // Bit 5 is clear. This is the mask of the bulk of the table, which is why the version 5 layout
    // is so much shorter than the others.
    kNot5 = 0b011111,
    // Bits 0, 2, 3 and 4: the five columns that version 1 lacks and version 2 has, such as the
    // postal code.
    kNot15 = 0b011101,
    // Bits 0, 3 and 4. One column, F_SHIZEN, uses it, so it is the first difference between the
    // versions 2 and 3.
    kNot125 = 0b011001,
    // Bits 3 and 4, and the only mask without bit 0: an unrecognised version does not get these
    // two columns, although it gets all the others.
    k34 = 0b011000,
    // Bits 0, 4 and 5: the three Kawasaki reference number columns, the only ones that version 5
    // has beyond the common 17.
    kNot123 = 0b110001,
    // Bits 0 and 4: the remaining Kawasaki columns, held by kind 1 but not by kind 2.
    kNot1235 = 0b010001,
};

// One row of the column table: the definition that goes into the record layout, and the mask that
// decides whether it goes in.
struct JireiColumn {
    TableColumnDef def;
    // One of the masks above. A new column needs a mask that names each version whose files really
    // contain it, because one column too many or too few shifts the fields that follow it.
    unsigned versions;
};

// Every column in the order of the longest layout (Kawasaki kind 1); a layout keeps the columns its version
// holds, in this order.
constexpr JireiColumn kJireiColumns[] = {
    {{"F_KANRI_NO1", "管理取引事例番号１", "String", 100}, kAll},
    {{"F_KANRI_NO2", "管理取引事例番号２", "Long", 0}, kAll},
    {{"F_KIBO_KBN", "登記簿・実測区分", "Integer", 0}, kAll},
    {{"F_NENDO_ERA", "公示年（元号）", "String", 100}, kNot5},
    {{"F_JIREI_NO1", "事例番号１", "String", 100}, kAll},
    {{"F_VIRERASHI", "鑑定士名", "String", 100}, kNot5},
    {{"F_BUNKA", "グループ（分科会）名", "String", 100}, kNot5},
    {{"F_CHOUSA_ERA", "調査年月日（元号）", "String", 100}, kNot5},
    {{"F_SHOZAI", "所在及び地番", "String", 100}, kAll},
    {{"F_JYUKYO", "住居表示", "String", 100}, kNot5},
    {{"F_KARIKAN", "仮換地", "String", 100}, kNot5},
    {{"F_SHOYU_MAE", "所有者（前）", "String", 100}, kAll},
    {{"F_SHOYU_ATO", "所有者（後）", "String", 100}, kAll},
    {{"F_TOCHISHU", "土地の種別", "String", 100}, kNot5},
    {{"F_RUIKEI", "類型", "String", 100}, kNot5},
    {{"F_RUIKEI_ETC", "類型（その他）", "String", 100}, kNot5},
    {{"F_GENKYO", "現況地目", "String", 100}, kAll},
    {{"F_KAKAKUETC_TOKKI", "取引価格その他特記事項", "String", 100}, kNot5},
    {{"F_KENCHIKU_ERA", "建築時期（元号）", "String", 100}, kNot5},
    {{"F_KOZO", "構造", "String", 100}, kNot5},
    {{"F_KOZO_ETC", "構造（その他）", "String", 100}, kNot5},
    {{"F_TATEMONO_YOUTO", "建物用途", "String", 100}, kNot5},
    {{"F_TORIJITEN_ERA", "取引時点（元号）", "String", 100}, kAll},
    {{"F_TORIJITEN_KBN", "取引時点区分", "String", 100}, kAll},
    {{"F_JIJYO_UMU", "事情の有無", "String", 100}, kNot5},
    {{"F_JIJYONAIYO", "事情の内容", "String", 100}, kNot5},
    {{"F_JIJYONAIYO_GENTEI", "限定価格", "String", 100}, kNot5},
    {{"F_JIJYONAIYO_ETC", "事情の内容（その他）", "String", 100}, kNot5},
    {{"F_KEIYAKU", "契約当事者", "String", 100}, kNot5},
    {{"F_JIKOTORI", "自己取扱", "String", 100}, kNot5},
    {{"F_SHUSHU_ETC", "事例収集源（その他）", "String", 100}, kNot5},
    {{"F_HYOJYUN_CHI_NAME", "標準地番号１", "String", 100}, kNot5},
    {{"F_KIJYUN_CHI_NAME", "基準地番号１", "String", 100}, kNot5},
    {{"F_BAIBAI_KAI", "買主", "String", 100}, kNot5},
    {{"F_BAIBAI_URI", "売主", "String", 100}, kNot5},
    {{"F_FUKIN_MOKUHYO", "付近の目標物", "String", 100}, kNot5},
    {{"F_POST_KENSAKUSTRING", "郵便番号検索文字", "String", 100}, kNot15},
    {{"F_POST", "郵便番号", "String", 100}, kNot15},
    {{"F_CHIIKI_TOKUSEI", "地域の特性", "String", 200}, kNot5},
    {{"F_GAIRO_HOUI", "前面道路方位", "String", 100}, kNot5},
    {{"F_SETSU_KBN", "接麺道路なし", "Integer", 0}, kNot5},
    {{"F_GAIRO_EKIMAEKBN", "前面道路駅前区分", "String", 100}, kNot5},
    {{"F_GAIRO_HODOUUMU", "前面道路歩道の状態", "String", 100}, kNot5},
    {{"F_GAIRO_HOSOUJYOTAI", "前面道路舗装の状態", "String", 100}, kNot5},
    {{"F_GAIRO_DOUROSHU", "道路種類", "String", 100}, kNot5},
    {{"F_GAIRO_DOURO", "道路名", "String", 100}, kNot5},
    {{"F_GAIRO_KEITOU", "系統連続性", "String", 100}, kNot5},
    {{"F_ROSEN", "幹線名", "String", 100}, kNot5},
    {{"F_EKI", "駅名", "String", 100}, kNot5},
    {{"F_EKIHOUI", "最寄駅方位", "String", 100}, kNot5},
    {{"F_EKIKINSETSU", "近接区分", "String", 100}, kNot5},
    {{"F_TEIRYU", "バス停名", "String", 100}, kNot5},
    {{"F_BUSHOUI", "バス停方位", "String", 100}, kNot5},
    {{"F_KOUKYO_SHISETSU", "最寄公共施設名", "String", 100}, kNot5},
    {{"F_SHOGYO_SHISETSU", "最寄商業施設名", "String", 100}, kNot5},
    {{"F_ETC_SHISETSU", "最寄その他施設名", "String", 100}, kNot5},
    {{"F_NISSHO", "日照・通風等", "String", 100}, kNot5},
    {{"F_CHISHITSU", "地質・地勢・地盤等", "String", 100}, kNot5},
    {{"F_RINSETSU", "隣接不動産等周囲の状態", "String", 100}, kNot5},
    {{"F_SUIDO", "水道", "String", 100}, kNot5},
    {{"F_GAS", "ガス", "String", 100}, kNot5},
    {{"F_GESUIDO", "公共下水道", "String", 100}, kNot5},
    {{"F_KIKEN", "危険・嫌悪施設の状態", "String", 100}, kNot5},
    {{"F_KANKYO_ETC", "環境条件その他", "String", 100}, kNot5},
    {{"F_KOUTEI", "高低差", "String", 100}, kNot5},
    {{"F_KEISHAUMU", "傾斜度有無", "String", 100}, kNot5},
    {{"F_KEISHAMUKI", "傾斜度方位", "String", 100}, kNot5},
    {{"F_KEIJYO", "形状", "String", 100}, kNot5},
    {{"F_SETSUJYOKYO", "接面状況", "String", 100}, kNot5},
    {{"F_SETSUHOUI1", "接面状況方位１", "String", 100}, kNot5},
    {{"F_SETSUHOSOU1", "接面状況舗装１", "String", 100}, kNot5},
    {{"F_SETSUHOUI2", "接面状況方位２", "String", 100}, kNot5},
    {{"F_SETSUHOSOU2", "接面状況舗装２", "String", 100}, kNot5},
    {{"F_SETSUHOUI3", "接面状況方位３", "String", 100}, kNot5},
    {{"F_SETSUHOSOU3", "接面状況舗装３", "String", 100}, kNot5},
    {{"F_SETBACKUMU", "セットバックの有無", "String", 100}, kNot5},
    {{"F_KAKUCHI_ETC", "画地条件その他", "String", 100}, kNot5},
    {{"F_KUIKIKBN", "区域区分", "String", 100}, kNot5},
    {{"F_YOUTO", "主たる用途地域", "String", 100}, kNot5},
    {{"F_ETCCHIIKI1", "その他の地域・地区等１", "String", 100}, kNot5},
    {{"F_ETCCHIIKI1_ETC", "その他の地域・地区等１（その他）", "String", 100}, kNot5},
    {{"F_KOUDOKBN1", "その他の地域・地区等１（最高・最低）", "String", 8}, kNot5},
    {{"F_ETCCHIIKI2", "その他の地域・地区等２", "String", 100}, kNot5},
    {{"F_ETCCHIIKI2_ETC", "その他の地域・地区等２（その他）", "String", 100}, kNot5},
    {{"F_KOUDOKBN2", "その他の地域・地区等２（最高・最低）", "String", 100}, kNot5},
    {{"F_ETCCHIIKI3", "その他の地域・地区等３", "String", 100}, kNot5},
    {{"F_ETCCHIIKI3_ETC", "その他の地域・地区等３（その他）", "String", 100}, kNot5},
    {{"F_KOUDOKBN3", "その他の地域・地区等３（最高・最低）", "String", 100}, kNot5},
    {{"F_BOUKA", "防火地域", "String", 100}, kNot5},
    {{"F_SHIZEN", "自然公園法", "String", 100}, kNot125},
    {{"F_MEMO", "備考", "String", 1000}, kNot5},
    {{"F_ETC", "その他特記事項", "String", 100}, kNot15},
    {{"F_TATETSUKE_SLASH", "建付スラッシュ", "String", 100}, kNot5},
    {{"F_TAKU_JYOKEN01", "標準化補正（宅地）－条件１", "String", 100}, kNot5},
    {{"F_TAKU_MONGON01", "標準化補正（宅地）－内容１", "String", 100}, kNot5},
    {{"F_TAKU_ETC01", "標準化補正（宅地）－その他１", "String", 100}, kNot5},
    {{"F_TAKU_JYOKEN02", "標準化補正（宅地）－条件２", "String", 100}, kNot5},
    {{"F_TAKU_MONGON02", "標準化補正（宅地）－内容２", "String", 100}, kNot5},
    {{"F_TAKU_ETC02", "標準化補正（宅地）－その他２", "String", 100}, kNot5},
    {{"F_TAKU_JYOKEN03", "標準化補正（宅地）－条件３", "String", 100}, kNot5},
    {{"F_TAKU_MONGON03", "標準化補正（宅地）－内容３", "String", 100}, kNot5},
    {{"F_TAKU_ETC03", "標準化補正（宅地）－その他３", "String", 100}, kNot5},
    {{"F_TAKU_JYOKEN04", "標準化補正（宅地）－条件４", "String", 100}, kNot5},
    {{"F_TAKU_MONGON04", "標準化補正（宅地）－内容４", "String", 100}, kNot5},
    {{"F_TAKU_ETC04", "標準化補正（宅地）－その他４", "String", 100}, kNot5},
    {{"F_TAKU_JYOKEN05", "標準化補正（宅地）－条件５", "String", 100}, kNot5},
    {{"F_TAKU_MONGON05", "標準化補正（宅地）－内容５", "String", 100}, kNot5},
    {{"F_TAKU_ETC05", "標準化補正（宅地）－その他５", "String", 100}, kNot5},
    {{"F_TAKU_JYOKEN06", "標準化補正（宅地）－条件６", "String", 100}, kNot5},
    {{"F_TAKU_MONGON06", "標準化補正（宅地）－内容６", "String", 100}, kNot5},
    {{"F_TAKU_ETC06", "標準化補正（宅地）－その他６", "String", 100}, kNot5},
    {{"F_TAKU_JYOKEN07", "標準化補正（宅地）－条件７", "String", 100}, kNot5},
    {{"F_TAKU_MONGON07", "標準化補正（宅地）－内容７", "String", 100}, kNot5},
    {{"F_TAKU_ETC07", "標準化補正（宅地）－その他７", "String", 100}, kNot5},
    {{"F_TAKU_JYOKEN08", "標準化補正（宅地）－条件８", "String", 100}, kNot5},
    {{"F_TAKU_MONGON08", "標準化補正（宅地）－内容８", "String", 100}, kNot5},
    {{"F_TAKU_ETC08", "標準化補正（宅地）－その他８", "String", 100}, kNot5},
    {{"F_TAKU_JYOKEN09", "標準化補正（宅地）－条件９", "String", 100}, kNot5},
    {{"F_TAKU_MONGON09", "標準化補正（宅地）－内容９", "String", 100}, kNot5},
    {{"F_TAKU_ETC09", "標準化補正（宅地）－その他９", "String", 100}, kNot5},
    {{"F_TAKU_JYOKEN10", "標準化補正（宅地）－条件１０", "String", 100}, kNot5},
    {{"F_TAKU_MONGON10", "標準化補正（宅地）－内容１０", "String", 100}, kNot5},
    {{"F_TAKU_ETC10", "標準化補正（宅地）－その他１０", "String", 100}, kNot5},
    {{"F_TAKU_JYOKEN11", "標準化補正（宅地）－条件１１", "String", 100}, kNot5},
    {{"F_TAKU_MONGON11", "標準化補正（宅地）－内容１１", "String", 100}, kNot5},
    {{"F_TAKU_ETC11", "標準化補正（宅地）－その他１１", "String", 100}, kNot5},
    {{"F_TAKU_JYOKEN12", "標準化補正（宅地）－条件１２", "String", 100}, kNot5},
    {{"F_TAKU_MONGON12", "標準化補正（宅地）－内容１２", "String", 100}, kNot5},
    {{"F_TAKU_ETC12", "標準化補正（宅地）－その他１２", "String", 100}, kNot5},
    {{"F_MIKO_JYOKEN01", "標準化補正（見込地）－条件１", "String", 100}, kNot5},
    {{"F_MIKO_MONGON01", "標準化補正（見込地）－内容１", "String", 100}, kNot5},
    {{"F_MIKO_ETC01", "標準化補正（見込地）－その他１", "String", 100}, kNot5},
    {{"F_MIKO_JYOKEN02", "標準化補正（見込地）－条件２", "String", 100}, kNot5},
    {{"F_MIKO_MONGON02", "標準化補正（見込地）－内容２", "String", 100}, kNot5},
    {{"F_MIKO_ETC02", "標準化補正（見込地）－その他２", "String", 100}, kNot5},
    {{"F_MIKO_JYOKEN03", "標準化補正（見込地）－条件３", "String", 100}, kNot5},
    {{"F_MIKO_MONGON03", "標準化補正（見込地）－内容３", "String", 100}, kNot5},
    {{"F_MIKO_ETC03", "標準化補正（見込地）－その他３", "String", 100}, kNot5},
    {{"F_MIKO_JYOKEN04", "標準化補正（見込地）－条件４", "String", 100}, kNot5},
    {{"F_MIKO_MONGON04", "標準化補正（見込地）－内容４", "String", 100}, kNot5},
    {{"F_MIKO_ETC04", "標準化補正（見込地）－その他４", "String", 100}, kNot5},
    {{"F_MIKO_JYOKEN05", "標準化補正（見込地）－条件５", "String", 100}, kNot5},
    {{"F_MIKO_MONGON05", "標準化補正（見込地）－内容５", "String", 8}, kNot5},
    {{"F_MIKO_ETC05", "標準化補正（見込地）－その他５", "String", 8}, kNot5},
    {{"F_MIKO_JYOKEN06", "標準化補正（見込地）－条件６", "String", 8}, kNot5},
    {{"F_MIKO_MONGON06", "標準化補正（見込地）－内容６", "String", 8}, kNot5},
    {{"F_MIKO_ETC06", "標準化補正（見込地）－その他６", "String", 8}, kNot5},
    {{"F_MIKO_JYOKEN07", "標準化補正（見込地）－条件７", "String", 8}, kNot5},
    {{"F_MIKO_MONGON07", "標準化補正（見込地）－内容７", "String", 8}, kNot5},
    {{"F_MIKO_ETC07", "標準化補正（見込地）－その他７", "String", 8}, kNot5},
    {{"F_MIKO_JYOKEN08", "標準化補正（見込地）－条件８", "String", 8}, kNot5},
    {{"F_MIKO_MONGON08", "標準化補正（見込地）－内容８", "String", 8}, kNot5},
    {{"F_MIKO_ETC08", "標準化補正（見込地）－その他８", "String", 8}, kNot5},
    {{"F_MIKO_JYOKEN09", "標準化補正（見込地）－条件９", "String", 8}, kNot5},
    {{"F_MIKO_MONGON09", "標準化補正（見込地）－内容９", "String", 8}, kNot5},
    {{"F_MIKO_ETC09", "標準化補正（見込地）－その他９", "String", 8}, kNot5},
    {{"F_MIKO_JYOKEN10", "標準化補正（見込地）－条件１０", "String", 8}, kNot5},
    {{"F_MIKO_MONGON10", "標準化補正（見込地）－内容１０", "String", 8}, kNot5},
    {{"F_MIKO_ETC10", "標準化補正（見込地）－その他１０", "String", 8}, kNot5},
    {{"F_MIKO_JYOKEN11", "標準化補正（見込地）－条件１１", "String", 8}, kNot5},
    {{"F_MIKO_MONGON11", "標準化補正（見込地）－内容１１", "String", 8}, kNot5},
    {{"F_MIKO_ETC11", "標準化補正（見込地）－その他１１", "String", 8}, kNot5},
    {{"F_MIKO_JYOKEN12", "標準化補正（見込地）－条件１２", "String", 8}, kNot5},
    {{"F_MIKO_MONGON12", "標準化補正（見込地）－内容１２", "String", 8}, kNot5},
    {{"F_MIKO_ETC12", "標準化補正（見込地）－その他１２", "String", 8}, kNot5},
    {{"F_NENDO_YY", "公示年", "Long", 0}, kNot5},
    {{"F_KEN_CODE", "県ｺｰﾄﾞ", "Long", 0}, kAll},
    {{"F_SHI_CODE", "市区町村ｺｰﾄﾞ", "Long", 0}, kAll},
    {{"F_JIREI_NO2", "事例番号２", "Long", 0}, kAll},
    {{"F_CHOUSA_YY", "調査年月日（年）", "Long", 0}, kNot5},
    {{"F_CHOUSA_MM", "調査年月日（月）", "Long", 0}, kNot5},
    {{"F_CHOUSA_DD", "調査年月日（日）", "Long", 0}, kNot5},
    {{"F_KOUBO_KIBO", "公簿", "Double", 0}, kAll},
    {{"F_JISSOKU_KIBO", "実測", "Double", 0}, kNot5},
    {{"F_SHIDOU", "内私道", "Double", 0}, kNot5},
    {{"F_TOCHIKAKAKU", "土地価格", "Double", 0}, kNot5},
    {{"F_TOCHIKAKAKU_M2", "土地価格（㎡）", "Double", 0}, kNot5},
    {{"F_SARACHI_M2", "更地価格等補正", "Double", 0}, kNot5},
    {{"F_TATEMONO", "建物価格", "Double", 0}, kNot5},
    {{"F_TATEMONO_M2", "建物価格（㎡）", "Double", 0}, kNot5},
    {{"F_ETCKAKAKU", "その他価格", "Double", 0}, kNot5},
    {{"F_SOUGAKU", "総額", "Double", 0}, kNot5},
    {{"F_KENCHIKU_YY", "建築時期（年）", "Long", 0}, kNot5},
    {{"F_KENCHIKU_MM", "建築時期（月）", "Long", 0}, kNot5},
    {{"F_KENCHIKU_MENSEKI", "建築面積", "Double", 0}, kNot5},
    {{"F_NOBEYUKA_MENSEKI", "延床面積", "Double", 0}, kNot5},
    {{"F_KAI_F", "地上", "Long", 0}, kNot5},
    {{"F_KAI_B", "地下", "Long", 0}, kNot5},
    {{"F_TORIJITEN_YY", "取引時点（年）", "Long", 0}, kAll},
    {{"F_TORIJITEN_MM", "取引時点（月）", "Long", 0}, kAll},
    {{"F_TORIJITEN_DD", "取引時点（日）", "Long", 0}, kAll},
    {{"F_JIJYO_HOSEI_RATIO", "事情補正率（増減）", "Double", 0}, kNot5},
    {{"F_HYOJYUN_KEN_CODE", "県コード（標準地）", "Long", 0}, kNot5},
    {{"F_HYOJYUN_SHI_CODE", "市区町村コード（標準地）", "Long", 0}, kNot5},
    {{"F_HYOJYUN_CHIKBN", "用途区分（標準地）", "Long", 0}, kNot5},
    {{"F_HYOJYUN_CHI_EDA", "連番（標準地）", "Long", 0}, kNot5},
    {{"F_KIJYUN_KEN_CODE", "県コード（基準地）", "Long", 0}, kNot5},
    {{"F_KIJUN_SHI_CODE", "市区町村コード（基準地）", "Long", 0}, kNot5},
    {{"F_KIJYUN_CHIKBN", "用途区分（基準地）", "Long", 0}, kNot5},
    {{"F_KIJYUN_CHI_EDA", "連番（基準地）", "Long", 0}, kNot5},
    {{"F_GAIRO_FUKUIN", "前面道路幅員", "Double", 0}, kNot5},
    {{"F_GAIRO_KYORI", "特定道路距離", "Double", 0}, kNot5},
    {{"F_EKIDOURO_KYORI", "道路距離（最寄駅）", "Long", 0}, kNot5},
    {{"F_EKICHOKUSEN_KYORI", "直線距離（最寄駅）", "Long", 0}, kNot5},
    {{"F_BUSDOURO_KYORI", "道路距離（最寄バス停）", "Long", 0}, kNot5},
    {{"F_BUSCHOKUSEN_KYORI", "直線距離（最寄バス停）", "Long", 0}, kNot5},
    {{"F_KOUKYODOURO_KYORI", "道路距離（最寄公共施設）", "Long", 0}, kNot5},
    {{"F_SHOGYODOURO_KYORI", "道路距離（最寄商業施設）", "Long", 0}, kNot5},
    {{"F_ETCDOURO_KYORI", "道路距離（最寄その他施設）", "Long", 0}, kNot5},
    {{"F_KIKENDOURO_KYORI", "道路距離（危険・嫌悪施設）", "Long", 0}, kNot5},
    {{"F_KOUBO_KIBO_DISP", "公簿（表示）", "Double", 0}, kNot5},
    {{"F_JISSOKU_KIBO_DISP", "実測（表示）", "Double", 0}, kNot5},
    {{"F_SHIDOU_DISP", "内私道（表示）", "Double", 0}, kNot5},
    {{"F_MAGUCHI", "間口", "Double", 0}, kNot5},
    {{"F_OKUYUKI", "奥行", "Double", 0}, kNot5},
    {{"F_KOUTEI_JI", "高低差（開始）", "Double", 0}, kNot5},
    {{"F_KOUTEI_SHI", "高低差（終了）", "Double", 0}, kNot5},
    {{"F_KEISHA", "傾斜度", "Long", 0}, kNot5},
    {{"F_SETSUFUKUIN1", "接面状況距離１", "Double", 0}, kNot5},
    {{"F_SETSUFUKUIN2", "接面状況距離２", "Double", 0}, kNot5},
    {{"F_SETSUFUKUIN3", "接面状況距離３", "Double", 0}, kNot5},
    {{"F_SETBACK_MENSEKI", "セットバック", "Double", 0}, kNot5},
    {{"F_KOUDO1_SHU", "その他の地域・地区等（種）１", "Long", 0}, kNot5},
    {{"F_KOUDO1", "その他の地域・地区等（距離）１", "Long", 0}, kNot5},
    {{"F_KOUDO2_SHU", "その他の地域・地区等（種）２", "Long", 0}, kNot5},
    {{"F_KOUDO2", "その他の地域・地区等（距離）２", "Long", 0}, kNot5},
    {{"F_KOUDO3_SHU", "その他の地域・地区等（種）３", "Long", 0}, kNot5},
    {{"F_KOUDO3", "その他の地域・地区等（距離）３", "Long", 0}, kNot5},
    {{"F_SHITEI_KENPEI", "指定建ぺい率", "Long", 0}, kNot5},
    {{"F_KIJYUN_KENPEI", "基準建ぺい率", "Long", 0}, kNot5},
    {{"F_SHITEI_YOUSEKI", "指定容積率", "Long", 0}, kNot5},
    {{"F_KIJYUN_YOUSEKI", "基準容積率", "Long", 0}, kNot5},
    {{"F_ICHI", "縮尺位置図", "Long", 0}, kNot5},
    {{"F_CHIKEI", "縮尺地形図", "Long", 0}, kNot5},
    {{"F_TAKU_TOCHIKAKAKU_M2_DISP", "宅地－取引価格（表示）", "Double", 0}, kNot5},
    {{"F_TAKU_SARACHI_M2_DISP", "宅地－更地価格等補正（表示）", "Double", 0}, kNot5},
    {{"F_TAKU_JIJYO_HOSEI_RATIO_DISP", "宅地－事情補正", "Double", 0}, kNot5},
    {{"F_TAKU_HENDO_RATIO", "宅地－月率変動率", "Double", 0}, kNot5},
    {{"F_TAKU_JITENSHUSEI_RATIO", "宅地－時点修正率", "Double", 0}, kNot5},
    {{"F_TAKU_TATETSUKEHOSEI_RATIO", "宅地－建付減価補正率", "Double", 0}, kNot5},
    {{"F_TAKU_HYOJYUNHOSEI_RATIO", "宅地－標準化補正率", "Double", 0}, kNot5},
    {{"F_TAKU_SUITEI_KAKAKU", "宅地－推定価格", "Double", 0}, kNot5},
    {{"F_TAKU_GAIRO_RATIO", "宅地－街路－標準化補正率", "Double", 0}, kNot5},
    {{"F_TAKU_KOTSU_RATIO", "宅地－交通接近－標準化補正率", "Double", 0}, kNot5},
    {{"F_TAKU_KANKYO_RATIO", "宅地－環境－標準化補正率", "Double", 0}, kNot5},
    {{"F_TAKU_KAKUCHI_RATIO", "宅地－画地－標準化補正率", "Double", 0}, kNot5},
    {{"F_TAKU_GYOSEI_RATIO", "宅地－行政－標準化補正率", "Double", 0}, kNot5},
    {{"F_TAKU_ETC_RATIO", "宅地－その他－標準化補正率", "Double", 0}, kNot5},
    {{"F_TAKU_SHOSAI01", "宅地－内訳－コード１", "Double", 0}, kNot5},
    {{"F_TAKU_RATIO01", "宅地－内訳－率１", "Double", 0}, kNot5},
    {{"F_TAKU_SHOSAI02", "宅地－内訳－コード２", "Double", 0}, kNot5},
    {{"F_TAKU_RATIO02", "宅地－内訳－率２", "Double", 0}, kNot5},
    {{"F_TAKU_SHOSAI03", "宅地－内訳－コード３", "Double", 0}, kNot5},
    {{"F_TAKU_RATIO03", "宅地－内訳－率３", "Double", 0}, kNot5},
    {{"F_TAKU_SHOSAI04", "宅地－内訳－コード４", "Double", 0}, kNot5},
    {{"F_TAKU_RATIO04", "宅地－内訳－率４", "Double", 0}, kNot5},
    {{"F_TAKU_SHOSAI05", "宅地－内訳－コード５", "Double", 0}, kNot5},
    {{"F_TAKU_RATIO05", "宅地－内訳－率５", "Double", 0}, kNot5},
    {{"F_TAKU_SHOSAI06", "宅地－内訳－コード６", "Double", 0}, kNot5},
    {{"F_TAKU_RATIO06", "宅地－内訳－率６", "Double", 0}, kNot5},
    {{"F_TAKU_SHOSAI07", "宅地－内訳－コード７", "Double", 0}, kNot5},
    {{"F_TAKU_RATIO07", "宅地－内訳－率７", "Double", 0}, kNot5},
    {{"F_TAKU_SHOSAI08", "宅地－内訳－コード８", "Double", 0}, kNot5},
    {{"F_TAKU_RATIO08", "宅地－内訳－率８", "Double", 0}, kNot5},
    {{"F_TAKU_SHOSAI09", "宅地－内訳－コード９", "Double", 0}, kNot5},
    {{"F_TAKU_RATIO09", "宅地－内訳－率９", "Double", 0}, kNot5},
    {{"F_TAKU_SHOSAI10", "宅地－内訳－コード１０", "Double", 0}, kNot5},
    {{"F_TAKU_RATIO10", "宅地－内訳－率１０", "Double", 0}, kNot5},
    {{"F_TAKU_SHOSAI11", "宅地－内訳－コード１１", "Double", 0}, kNot5},
    {{"F_TAKU_RATIO11", "宅地－内訳－率１１", "Double", 0}, kNot5},
    {{"F_TAKU_SHOSAI12", "宅地－内訳－コード１２", "Double", 0}, kNot5},
    {{"F_TAKU_RATIO12", "宅地－内訳－率１２", "Double", 0}, kNot5},
    {{"F_MIKO_TOCHIKAKAKU_M2_DISP", "見込地－取引価格（表示）", "Double", 0}, kNot5},
    {{"F_MIKO_SARACHI_M2_DISP", "見込地－更地価格等補正（表示）", "Double", 0}, kNot5},
    {{"F_MIKO_JIJYO_HOSEI_RATIO_DISP", "見込地－事情補正", "Double", 0}, kNot5},
    {{"F_MIKO_HENDO_RATIO", "見込地－月率変動率", "Double", 0}, kNot5},
    {{"F_MIKO_JITENSHUSEI_RATIO", "見込地－時点修正率", "Double", 0}, kNot5},
    {{"F_MIKO_HYOJYUNHOSEI_RATIO", "見込地－標準化補正率", "Double", 0}, kNot5},
    {{"F_MIKO_SUITEI_KAKAKU", "見込地－推定価格", "Double", 0}, kNot5},
    {{"F_MIKO_KAKUCHI_RATIO", "見込地－画地－標準化補正率", "Double", 0}, kNot5},
    {{"F_MIKO_GYOSEI_RATIO", "見込地－行政－標準化補正率", "Double", 0}, kNot5},
    {{"F_MIKO_ETC_RATIO", "見込地－その他－標準化補正率", "Double", 0}, kNot5},
    {{"F_MIKO_SHOSAI01", "見込地－内訳－コード１", "Double", 0}, kNot5},
    {{"F_MIKO_RATIO01", "見込地－内訳－率１", "Double", 0}, kNot5},
    {{"F_MIKO_SHOSAI02", "見込地－内訳－コード２", "Double", 0}, kNot5},
    {{"F_MIKO_RATIO02", "見込地－内訳－率２", "Double", 0}, kNot5},
    {{"F_MIKO_SHOSAI03", "見込地－内訳－コード３", "Double", 0}, kNot5},
    {{"F_MIKO_RATIO03", "見込地－内訳－率３", "Double", 0}, kNot5},
    {{"F_MIKO_SHOSAI04", "見込地－内訳－コード４", "Double", 0}, kNot5},
    {{"F_MIKO_RATIO04", "見込地－内訳－率４", "Double", 0}, kNot5},
    {{"F_MIKO_SHOSAI05", "見込地－内訳－コード５", "Double", 0}, kNot5},
    {{"F_MIKO_RATIO05", "見込地－内訳－率５", "Double", 0}, kNot5},
    {{"F_MIKO_SHOSAI06", "見込地－内訳－コード６", "Double", 0}, kNot5},
    {{"F_MIKO_RATIO06", "見込地－内訳－率６", "Double", 0}, kNot5},
    {{"F_MIKO_SHOSAI07", "見込地－内訳－コード７", "Double", 0}, kNot5},
    {{"F_MIKO_RATIO07", "見込地－内訳－率７", "Double", 0}, kNot5},
    {{"F_MIKO_SHOSAI08", "見込地－内訳－コード８", "Double", 0}, kNot5},
    {{"F_MIKO_RATIO08", "見込地－内訳－率８", "Double", 0}, kNot5},
    {{"F_MIKO_SHOSAI09", "見込地－内訳－コード９", "Double", 0}, kNot5},
    {{"F_MIKO_RATIO09", "見込地－内訳－率９", "Double", 0}, kNot5},
    {{"F_MIKO_SHOSAI10", "見込地－内訳－コード１０", "Double", 0}, kNot5},
    {{"F_MIKO_RATIO10", "見込地－内訳－率１０", "Double", 0}, kNot5},
    {{"F_MIKO_SHOSAI11", "見込地－内訳－コード１１", "Double", 0}, kNot5},
    {{"F_MIKO_RATIO11", "見込地－内訳－率１１", "Double", 0}, kNot5},
    {{"F_MIKO_SHOSAI12", "見込地－内訳－コード１２", "Double", 0}, kNot5},
    {{"F_MIKO_RATIO12", "見込地－内訳－率１２", "Double", 0}, kNot5},
    {{"F_TFMT_01_01", "統一フォーマットのコード１ページの０１", "Long", 0}, kNot5},
    {{"F_TFMT_01_02", "統一フォーマットのコード１ページの０２", "Long", 0}, kNot5},
    {{"F_TFMT_01_03", "統一フォーマットのコード１ページの０３", "Long", 0}, kNot5},
    {{"F_TFMT_01_04", "統一フォーマットのコード１ページの０４", "Long", 0}, kNot5},
    {{"F_TFMT_01_05", "統一フォーマットのコード１ページの０５", "Long", 0}, kNot5},
    {{"F_TFMT_01_06", "統一フォーマットのコード１ページの０６", "Long", 0}, kNot5},
    {{"F_TFMT_01_07", "統一フォーマットのコード１ページの０７", "Long", 0}, kNot5},
    {{"F_TFMT_01_08", "統一フォーマットのコード１ページの０８", "Long", 0}, kNot5},
    {{"F_TFMT_01_09", "統一フォーマットのコード１ページの０９", "Long", 0}, kNot5},
    {{"F_TFMT_01_10", "統一フォーマットのコード１ページの１０", "Long", 0}, kNot5},
    {{"F_TFMT_01_11", "統一フォーマットのコード１ページの１１", "Long", 0}, kNot5},
    {{"F_TFMT_01_12", "統一フォーマットのコード１ページの１２", "Long", 0}, kNot5},
    {{"F_TFMT_01_13", "統一フォーマットのコード１ページの１３", "Long", 0}, kNot5},
    {{"F_TFMT_01_14", "統一フォーマットのコード１ページの１４", "Long", 0}, kNot5},
    {{"F_TFMT_01_15", "統一フォーマットのコード１ページの１５", "Long", 0}, kNot5},
    {{"F_TFMT_01_16", "統一フォーマットのコード１ページの１６", "Long", 0}, kNot5},
    {{"F_TFMT_01_17", "統一フォーマットのコード１ページの１７", "Long", 0}, kNot5},
    {{"F_TFMT_01_18", "統一フォーマットのコード１ページの１８", "Long", 0}, kNot5},
    {{"F_TFMT_01_19", "統一フォーマットのコード１ページの１９", "Long", 0}, kNot5},
    {{"F_TFMT_01_20", "統一フォーマットのコード１ページの２０", "Long", 0}, kNot5},
    {{"F_TFMT_01_21", "統一フォーマットのコード１ページの２１", "Long", 0}, kNot5},
    {{"F_TFMT_01_22", "統一フォーマットのコード１ページの２２", "Long", 0}, kNot5},
    {{"F_TFMT_01_23", "統一フォーマットのコード１ページの２３", "Long", 0}, kNot5},
    {{"F_TFMT_01_24", "統一フォーマットのコード１ページの２４", "Long", 0}, kNot5},
    {{"F_TFMT_01_25", "統一フォーマットのコード１ページの２５", "Long", 0}, kNot5},
    {{"F_TFMT_01_26", "統一フォーマットのコード１ページの２６", "Long", 0}, kNot5},
    {{"F_TFMT_01_27", "統一フォーマットのコード１ページの２７", "Long", 0}, kNot5},
    {{"F_TFMT_01_28", "統一フォーマットのコード１ページの２８", "Long", 0}, kNot5},
    {{"F_TFMT_01_29", "統一フォーマットのコード１ページの２９", "Long", 0}, kNot5},
    {{"F_TFMT_01_30", "統一フォーマットのコード１ページの３０", "Long", 0}, kNot5},
    {{"F_TFMT_01_31", "統一フォーマットのコード１ページの３１", "Long", 0}, kNot5},
    {{"F_TFMT_01_32", "統一フォーマットのコード１ページの３２", "Long", 0}, kNot5},
    {{"F_TFMT_01_34", "統一フォーマットのコード１ページの３４", "Long", 0}, kNot15},
    {{"F_TFMT_01_35", "統一フォーマットのコード１ページの３５", "Long", 0}, kNot15},
    {{"F_TFMT_02_00", "統一フォーマットのコード２ページの００", "Long", 0}, kNot5},
    {{"F_TFMT_02_01", "統一フォーマットのコード２ページの０１", "Long", 0}, kNot5},
    {{"F_TFMT_02_02", "統一フォーマットのコード２ページの０２", "Long", 0}, kNot5},
    {{"F_TFMT_02_03", "統一フォーマットのコード２ページの０３", "Long", 0}, kNot5},
    {{"F_TFMT_02_04", "統一フォーマットのコード２ページの０４", "Long", 0}, kNot5},
    {{"F_TFMT_02_05", "統一フォーマットのコード２ページの０５", "Long", 0}, kNot5},
    {{"F_TFMT_02_06", "統一フォーマットのコード２ページの０６", "Long", 0}, kNot5},
    {{"F_TFMT_02_07", "統一フォーマットのコード２ページの０７", "Long", 0}, kNot5},
    {{"F_TFMT_02_08", "統一フォーマットのコード２ページの０８", "Long", 0}, kNot5},
    {{"F_TFMT_02_09", "統一フォーマットのコード２ページの０９", "Long", 0}, kNot5},
    {{"F_TFMT_02_10", "統一フォーマットのコード２ページの１０", "Long", 0}, kNot5},
    {{"F_TFMT_02_11", "統一フォーマットのコード２ページの１１", "Long", 0}, kNot5},
    {{"F_TFMT_02_12", "統一フォーマットのコード２ページの１２", "Long", 0}, kNot5},
    {{"F_TFMT_02_13", "統一フォーマットのコード２ページの１３", "Long", 0}, kNot5},
    {{"F_TFMT_02_14", "統一フォーマットのコード２ページの１４", "Long", 0}, kNot5},
    {{"F_TFMT_02_15", "統一フォーマットのコード２ページの１５", "Long", 0}, kNot5},
    {{"F_TFMT_02_16", "統一フォーマットのコード２ページの１６", "Long", 0}, kNot5},
    {{"F_TFMT_02_17", "統一フォーマットのコード２ページの１７", "Long", 0}, kNot5},
    {{"F_TFMT_02_18", "統一フォーマットのコード２ページの１８", "Long", 0}, kNot5},
    {{"F_TFMT_02_19", "統一フォーマットのコード２ページの１９", "Long", 0}, kNot5},
    {{"F_TFMT_02_20", "統一フォーマットのコード２ページの２０", "Long", 0}, kNot5},
    {{"F_TFMT_02_21", "統一フォーマットのコード２ページの２１", "Long", 0}, kNot5},
    {{"F_TFMT_02_22", "統一フォーマットのコード２ページの２２", "Long", 0}, kNot5},
    {{"F_TFMT_02_23", "統一フォーマットのコード２ページの２３", "Long", 0}, kNot5},
    {{"F_TFMT_02_24", "統一フォーマットのコード２ページの２４", "Long", 0}, kNot5},
    {{"F_TFMT_03_00", "統一フォーマットのコード３ページの００", "Long", 0}, kNot5},
    {{"F_TFMT_03_01", "統一フォーマットのコード３ページの０１", "Long", 0}, kNot5},
    {{"F_TFMT_03_02", "統一フォーマットのコード３ページの０２", "Long", 0}, kNot5},
    {{"F_TFMT_03_03", "統一フォーマットのコード３ページの０３", "Long", 0}, kNot5},
    {{"F_TFMT_03_04", "統一フォーマットのコード３ページの０４", "Long", 0}, kNot5},
    {{"F_TFMT_03_05", "統一フォーマットのコード３ページの０５", "Long", 0}, kNot5},
    {{"F_TFMT_03_06", "統一フォーマットのコード３ページの０６", "Long", 0}, kNot5},
    {{"F_TFMT_03_07", "統一フォーマットのコード３ページの０７", "Long", 0}, kNot5},
    {{"F_TFMT_03_08", "統一フォーマットのコード３ページの０８", "Long", 0}, kNot5},
    {{"F_TFMT_03_09", "統一フォーマットのコード３ページの０９", "Long", 0}, kNot5},
    {{"F_TFMT_03_10", "統一フォーマットのコード３ページの１０", "Long", 0}, kNot5},
    {{"F_TFMT_03_11", "統一フォーマットのコード３ページの１１", "Long", 0}, kNot5},
    {{"F_TFMT_03_12", "統一フォーマットのコード３ページの１２", "Long", 0}, kNot5},
    {{"F_TFMT_03_13", "統一フォーマットのコード３ページの１３", "Long", 0}, kNot5},
    {{"F_TFMT_03_14", "統一フォーマットのコード３ページの１４", "Long", 0}, kNot5},
    {{"F_TFMT_03_15", "統一フォーマットのコード３ページの１５", "Long", 0}, kNot5},
    {{"F_TFMT_03_16", "統一フォーマットのコード３ページの１６", "Long", 0}, kNot5},
    {{"F_TFMT_03_17", "統一フォーマットのコード３ページの１７", "Long", 0}, kNot5},
    {{"F_TFMT_03_18", "統一フォーマットのコード３ページの１８", "Long", 0}, kNot5},
    {{"F_TFMT_03_19", "統一フォーマットのコード３ページの１９", "Long", 0}, kNot5},
    {{"F_TFMT_03_20", "統一フォーマットのコード３ページの２０", "Long", 0}, kNot5},
    {{"F_TFMT_03_21", "統一フォーマットのコード３ページの２１", "Long", 0}, kNot5},
    {{"F_TFMT_03_22", "統一フォーマットのコード３ページの２２", "Long", 0}, kNot5},
    {{"F_TFMT_03_23", "統一フォーマットのコード３ページの２３", "Long", 0}, kNot5},
    {{"F_TFMT_03_24", "統一フォーマットのコード３ページの２４", "Long", 0}, kNot5},
    {{"F_TFMT_03_25", "統一フォーマットのコード３ページの２５", "Long", 0}, kNot5},
    {{"F_TFMT_03_26", "統一フォーマットのコード３ページの２６", "Long", 0}, k34},
    {{"F_TFMT_03_27", "統一フォーマットのコード３ページの２７", "Long", 0}, k34},
    {{"F_KAWA_KUCODE_01", "【川崎市】整理番号：区ｺｰﾄﾞ(上4桁)", "Long", 0}, kNot123},
    {{"F_KAWA_KUCODE_02", "【川崎市】整理番号：区ｺｰﾄﾞ(下1桁)", "Long", 0}, kNot123},
    {{"F_KAWA_CHOUSA_NO", "【川崎市】整理番号：調査番号", "Long", 0}, kNot123},
    {{"F_KAWA_RIYOJYOKYO", "【川崎市】契約したときの土地の利用状況", "String", 100}, kNot1235},
    {{"F_KAWA_RIYOMOKUTEKI", "【川崎市】土地の利用目的", "String", 100}, kNot1235},
    {{"F_KAWA_RIYOMOKUTEKI_ETC", "【川崎市】土地の利用目的（その他の時）", "String", 100}, kNot1235},
    {{"F_KAWA_RIYOKAISHI_JIKI", "【川崎市】土地の利用開始予定時期", "String", 100}, kNot1235},
    {{"F_KAWA_JIGYOYOTEI", "【川崎市】事業予定", "String", 100}, kNot1235},
    {{"F_KAWA_SHOYUIGAI_KENRI", "【川崎市】取得した土地に設定されている所有権以外の権利", "String", 100}, kNot1235},
    {{"F_KAWA_SHOYUIGAI_KENRI_ETC", "【川崎市】取得した土地に設定されている所有権以外の権（その他の時）", "String",
      100},
     kNot1235},
    {{"F_KAWA_KAINUSHI_ZOKUSEI", "【川崎市】買主属性", "String", 100}, kNot1235},
    {{"F_KAWA_KAINUSHI_GYOSHU", "【川崎市】買主の業種", "String", 100}, kNot1235},
    {{"F_KAWA_KAINUSHI_GYOSHU_ETC", "【川崎市】買主の業種（その他の時）", "String", 100}, kNot1235},
    {{"F_KAWA_URINUSHI_ZOKUSEI", "【川崎市】売主属性", "String", 100}, kNot1235},
    {{"F_KAWA_URINUSHI_GYOSHU", "【川崎市】売主の業種", "String", 100}, kNot1235},
    {{"F_KAWA_URINUSHI_GYOSHU_ETC", "【川崎市】売主の業種（その他の時）", "String", 100}, kNot1235},
    {{"F_KAWA_KOUKI_KBN", "【川崎市】公示・基準区分", "Integer", 0}, kNot1235},
    {{"F_KAWA_KOUKI_KEN_CODE", "【川崎市】公示地・基準地県ｺｰﾄﾞ", "Long", 0}, kNot1235},
    {{"F_KAWA_KOUKI_SHI_CODE", "【川崎市】公示地・基準地市区町村ｺｰﾄﾞ", "Long", 0}, kNot1235},
    {{"F_KAWA_KOUKI_NO1", "【川崎市】公示地・基準地番号", "String", 100}, kNot1235},
    {{"F_KAWA_KOUKI_NO2", "【川崎市】公示地・基準地用途", "String", 100}, kNot1235},
    {{"F_KAWA_KOUKI_NO3", "【川崎市】公示地・基準地連番", "Long", 0}, kNot1235},
    {{"F_KAWA_HYOJUN_KAKAKU", "【川崎市】標準価格", "Double", 0}, kNot1235},
    {{"F_KAWA_JITENSHUSEI_RITSU", "【川崎市】時点修正", "Double", 0}, kNot1235},
    {{"F_KAWA_HYOJUNHOSEI_RITSU", "【川崎市】標準化補正", "Double", 0}, kNot1235},
    {{"F_KAWA_CHIIKIKAKUSA_RITSU", "【川崎市】地域格差", "Double", 0}, kNot1235},
    {{"F_KAWA_KOBETSUSHUSEI_RITSU", "【川崎市】個別修正", "Double", 0}, kNot1235},
    {{"F_KAWA_SOUTOU_KAKAKU", "【川崎市】相当価格", "Double", 0}, kNot1235},
    {{"F_KAWA_RIYOJIKI_KBN", "【川崎市】利用時期区分", "String", 100}, kNot1235},
    {{"F_KAWA_RIYOJIKI_ERA", "【川崎市】利用時期（元号）", "String", 100}, kNot1235},
    {{"F_KAWA_RIYOJIKI_YY", "【川崎市】利用時期（年）", "Long", 0}, kNot1235},
    {{"F_KAWA_RIYOJIKI_MM", "【川崎市】利用時期（月）", "Long", 0}, kNot1235},
    {{"F_KAWA_JYOKEN01", "【川崎市】条件名０１", "String", 100}, kNot1235},
    {{"F_KAWA_KOMOKU_CODE01", "【川崎市】条件要因コード０１", "Long", 0}, kNot1235},
    {{"F_KAWA_KOMOKU01", "【川崎市】条件要因０１", "String", 100}, kNot1235},
    {{"F_KAWA_ETC_KOMOKU01", "【川崎市】条件要因（その他の時）０１", "String", 100}, kNot1235},
    {{"F_KAWA_KAKUSA01", "【川崎市】条件格差０１", "Double", 0}, kNot1235},
    {{"F_KAWA_JYOKEN02", "【川崎市】条件名０２", "String", 100}, kNot1235},
    {{"F_KAWA_KOMOKU_CODE02", "【川崎市】条件要因コード０２", "Long", 0}, kNot1235},
    {{"F_KAWA_KOMOKU02", "【川崎市】条件要因０２", "String", 100}, kNot1235},
    {{"F_KAWA_ETC_KOMOKU02", "【川崎市】条件要因（その他の時）０２", "String", 100}, kNot1235},
    {{"F_KAWA_KAKUSA02", "【川崎市】条件格差０２", "Double", 0}, kNot1235},
    {{"F_KAWA_JYOKEN03", "【川崎市】条件名０３", "String", 100}, kNot1235},
    {{"F_KAWA_KOMOKU_CODE03", "【川崎市】条件要因コード０３", "Long", 0}, kNot1235},
    {{"F_KAWA_KOMOKU03", "【川崎市】条件要因０３", "String", 100}, kNot1235},
    {{"F_KAWA_ETC_KOMOKU03", "【川崎市】条件要因（その他の時）０３", "String", 100}, kNot1235},
    {{"F_KAWA_KAKUSA03", "【川崎市】条件格差０３", "Double", 0}, kNot1235},
    {{"F_KAWA_JYOKEN04", "【川崎市】条件名０４", "String", 100}, kNot1235},
    {{"F_KAWA_KOMOKU_CODE04", "【川崎市】条件要因コード０４", "Long", 0}, kNot1235},
    {{"F_KAWA_KOMOKU04", "【川崎市】条件要因０４", "String", 100}, kNot1235},
    {{"F_KAWA_ETC_KOMOKU04", "【川崎市】条件要因（その他の時）０４", "String", 100}, kNot1235},
    {{"F_KAWA_KAKUSA04", "【川崎市】条件格差０４", "Double", 0}, kNot1235},
    {{"F_KAWA_JYOKEN05", "【川崎市】条件名０５", "String", 100}, kNot1235},
    {{"F_KAWA_KOMOKU_CODE05", "【川崎市】条件要因コード０５", "Long", 0}, kNot1235},
    {{"F_KAWA_KOMOKU05", "【川崎市】条件要因０５", "String", 100}, kNot1235},
    {{"F_KAWA_ETC_KOMOKU05", "【川崎市】条件要因（その他の時）０５", "String", 100}, kNot1235},
    {{"F_KAWA_KAKUSA05", "【川崎市】条件格差０５", "Double", 0}, kNot1235},
    {{"F_KAWA_JYOKEN06", "【川崎市】条件名０６", "String", 100}, kNot1235},
    {{"F_KAWA_KOMOKU_CODE06", "【川崎市】条件要因コード０６", "Long", 0}, kNot1235},
    {{"F_KAWA_KOMOKU06", "【川崎市】条件要因０６", "String", 100}, kNot1235},
    {{"F_KAWA_ETC_KOMOKU06", "【川崎市】条件要因（その他の時）０６", "String", 100}, kNot1235},
    {{"F_KAWA_KAKUSA06", "【川崎市】条件格差０６", "Double", 0}, kNot1235},
    {{"F_KAWA_JYOKEN_KAKUSA01", "【川崎市】条件単位格差０１", "Double", 0}, kNot1235},
    {{"F_KAWA_JYOKEN_KAKUSA02", "【川崎市】条件単位格差０２", "Double", 0}, kNot1235},
    {{"F_KAWA_JYOKEN_KAKUSA03", "【川崎市】条件単位格差０３", "Double", 0}, kNot1235},
    {{"F_KAWA_JYOKEN_KAKUSA04", "【川崎市】条件単位格差０４", "Double", 0}, kNot1235},
    {{"F_KAWA_JYOKEN_KAKUSA05", "【川崎市】条件単位格差０５", "Double", 0}, kNot1235},
    {{"F_KAWA_JYOKEN_KAKUSA06", "【川崎市】条件単位格差０６", "Double", 0}, kNot1235},
    {{"F_KAWA_TORIHIKI_NAIYO", "【川崎市】土地取引の内容", "String", 100}, kNot1235},
    {{"F_KAWA_SOKOCHI_WARIAI", "【川崎市】底地割合", "Double", 0}, kNot1235},
    {{"F_KAWA_KENCHIKU_ERA", "【川崎市】建築年月日（元号）", "String", 100}, kNot1235},
    {{"F_KAWA_KENCHIKUI_YY", "【川崎市】建築年月日（年）", "Long", 0}, kNot1235},
    {{"F_KAWA_KENCHIKUI_MM", "【川崎市】建築年月日（月）", "Long", 0}, kNot1235},
    {{"F_KAWA_KENCHIKUI_DD", "【川崎市】建築年月日（日）", "Long", 0}, kNot1235},
    {{"F_KAWA_SHINKO_KBN_NAME", "【川崎市】新古区分名", "String", 100}, kNot1235},
    {{"F_KAWA_YOUTOTEKI_NAME", "【川崎市】用途的地域名", "String", 100}, kNot1235},
};
// Guards against a row lost or added by accident. The position of a column within its layout
// matters, so one missing row would move every later field of a file. 469 is also the length of
// the version 4 layout, the one that keeps all rows. By the masks, versions 1, 2 and 3 keep 385,
// 390 and 393 columns, version 5 keeps 20, and an unrecognised version keeps 467.
static_assert(std::size(kJireiColumns) == 469);

// Tests one bit of a column's mask. For kNot125 (0b011001), version 3 shifts it to 0b011, whose
// last bit is 1, so the column is held; version 2 shifts it to 0b0110, whose last bit is 0, so it
// is left out.
bool versionHolds(unsigned versions, qint32 version) {
    // Everything outside 1 to 5 is folded onto bit 0. That also keeps the shift count within
    // range, since a negative or oversized shift is undefined.
    const unsigned bit = version >= 1 && version <= 5 ? unsigned(version) : 0u;
    return (versions >> bit) & 1u;
}

// A header item read as a whole number (halves to even); nothing when it is no number or out of range.
std::optional<qint32> wholeNumber(const QString &text) {
    // Blanks around the item are removed before it is tested as a number.
    const std::optional<double> d = FieldNumberOf(QVariant(text.trimmed()));
    if (!d)
        return std::nullopt;
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double r = std::nearbyint(*d);
    // The limits are checked while the value is still a double, because converting one that does
    // not fit into 32 bits is undefined. Writing the test as a negated range also turns away a
    // NaN, for which both comparisons are false.
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        return std::nullopt;
    return qint32(r);
}

// The version a header line names, 0 when it names none; count gets the record count (0 when unreadable).
qint32 headerVersion(const QString &line, qint32 &count) {
    // Splits with the quotes respected, so a tag may stand in quotes. Examples: 120 alone gives
    // version 1 with 120 records; "H16",57 gives version 3 with 57; "Kawasaki",8,2 gives version 5
    // with 8.
    const QStringList fields = SplitQuotedLine(line, u',');
    // A line with a single field has no tag: the field is the count, and the line is treated as if
    // it were tagged H10. Upper-casing lets the "Kawasaki" that writeHeader writes match the
    // comparison below.
    const QString tag = fields.size() == 1 ? QStringLiteral("H10") : fields[0].toUpper();
    const std::optional<qint32> n = wholeNumber(fields.size() == 1 ? fields[0] : fields[1]);
    // Starts as 0 and not as nothing, so that a header without a third field passes the test
    // below. A Kawasaki header without a kind then ends as version 0.
    std::optional<qint32> kind = 0;
    // The kind is read from a line of exactly three fields. An unreadable third field leaves kind
    // empty and makes the whole header unrecognised, whatever its tag says.
    if (fields.size() == 3)
        kind = wholeNumber(fields[2]);
    // Set before the returns, so the caller gets a defined count even for a header whose version
    // is not recognised.
    count = n.value_or(0);
    // A count that cannot be read makes the header invalid; a known tag alone is not enough. An
    // empty first line ends here too.
    if (!n || !kind)
        return 0;
    if (tag == u"H10")
        return 1;
    if (tag == u"H11")
        return 2;
    if (tag == u"H16")
        return 3;
    // The tag is shared by two layouts and the kind decides: 1 is version 4, 2 is version 5, and
    // anything else is unrecognised. writeHeader makes the same assignment in reverse.
    if (tag == u"KAWASAKI")
        return *kind == 1 ? 4 : *kind == 2 ? 5 : 0;
    return 0;
}

// A record class over a column table given at run time, to build a layout from.
class JireiLayout : public TableRecord {
public:
    // Passes the same flags as the constructor of ClsTJirei10, so that assigning such a record in
    // setColumns changes the columns and not the record's mode.
    explicit JireiLayout(std::span<const TableColumnDef> defs) : TableRecord("", defs, true, false) {}
};

// Tells whether a folder path already ends in a separator, in either the Windows or the forward
// form. Blanks at the end are passed over in the test. An empty path, or one made of blanks, has
// none.
bool endsWithSeparator(const QString &folder) {
    qsizetype end = folder.size();
    while (end > 0 && folder[end - 1] == u' ')
        --end;
    return end > 0 && (folder[end - 1] == u'\\' || folder[end - 1] == u'/');
}

} // namespace

// Starts without any columns. The fields exist once SetTxtVersion, ReadOpenText or WriteOpenText
// has built a layout, so values can be set only after one of these.
ClsTJirei10::ClsTJirei10() : TableRecord("", {}, true, false) {}

// Hands back the text file number that is still held when the record is destroyed with its file
// open. After a CloseText there is nothing left to hand back.
ClsTJirei10::~ClsTJirei10() {
    releaseFileNo();
}

// CheckVer, ReadOpenText and WriteOpenText all build their path here, so the same folder and name
// lead to the same file in each of them. A separator is added only where the folder lacks one, and
// the result is put into the platform's form.
QString ClsTJirei10::JoinFolderFile(const QString &szPath, const QString &szFileName) {
    return NativeSeparators(endsWithSeparator(szPath) ? szPath + szFileName : szPath + u'/' + szFileName);
}

// Exchanges the columns of a living record by assigning a fresh one to its base part. The field
// values of the old layout are gone afterwards, so values have to be set after this call and not
// before it.
void ClsTJirei10::setColumns(std::span<const TableColumnDef> defs) {
    // The change handler and its switch are saved first, because the assignment replaces them with
    // those of the fresh record. Without the restore below, an owner's handler would go silent
    // each time the layout is built or a header is written.
    const auto handler = ChangeData;
    const bool event = DitryEvent();
    // Names the base operator explicitly, so the members added by this class (version, count and
    // file number) are not touched.
    TableRecord::operator=(JireiLayout(defs)); // the open text file stays
    ChangeData = handler;
    SetDitryEvent(event);
}

// Makes the record's columns match m_txtVersion by filtering the table in its own order. It
// depends on m_txtVersion being set beforehand, and it empties the record as setColumns does.
void ClsTJirei10::buildLayout() {
    std::vector<TableColumnDef> defs;
    // Room for the longest layout is taken at once, so the vector does not grow while it is being
    // filled.
    defs.reserve(std::size(kJireiColumns));
    for (const JireiColumn &c : kJireiColumns)
        if (versionHolds(c.versions, m_txtVersion))
            defs.push_back(c.def);
    setColumns(defs);
}

// Chooses the layout without any file, for a caller that wants to fill a record first. Any number
// is accepted: one outside 1 to 5 gives the layout for unrecognised versions. Values already in
// the record are lost, even when the version stays the same.
void ClsTJirei10::SetTxtVersion(qint32 eVer) {
    m_txtVersion = eVer;
    buildLayout();
}

// 0 stands for no number held. Setting it back to 0 makes a second call harmless, which matters
// because each open calls CloseText first and the destructor calls this again.
void ClsTJirei10::releaseFileNo() {
    if (m_fileNo != 0)
        ReleaseTextFileNumber(m_fileNo);
    m_fileNo = 0;
}

// Extends the base close: the file is closed first, and its number is given back only afterwards,
// so the number is not free for others while the file is still open.
void ClsTJirei10::CloseText() {
    TableRecord::CloseText();
    releaseFileNo();
}

// Finds out what a file is before it is read: it sets the version and the expected record count
// from the first line and returns true when the version is known. The layout is left as it is,
// since ReadOpenText builds it. A text that this record still has open is closed first.
bool ClsTJirei10::CheckVer(const QString &szPath, const QString &szFileName) {
    CloseText();
    // A separate file object is used for the look at the header and closes itself on return.
    // ReadOpenText therefore starts at the top of the file and has to pass the header itself.
    QFile file(ResolvePath(JoinFolderFile(szPath, szFileName)));
    // If the file cannot be opened, the version and count of an earlier check stay in place, so
    // the result has to be tested before either is used.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes;
    // A file without a first line gives version 0, so a version from an earlier file is not
    // carried over. The record count keeps its former value here.
    if (!ReadRawLine(file, bytes)) {
        m_txtVersion = 0;
        return false;
    }
    // The bytes are decoded from code page 932 before they are split. The count goes straight into
    // m_maxRows through the reference parameter.
    m_txtVersion = headerVersion(FromCp932(bytes), m_maxRows);
    return m_txtVersion != 0;
}

// Opens a file for reading the records. The version must be known by now, normally from CheckVer
// on the same file: no check is made here, and a version left from another file would lay the
// columns out wrongly.
bool ClsTJirei10::ReadOpenText(const QString &szPath, const QString &szFileName) {
    CloseText();
    // Built before the file is opened, so that the first record is already split into the right
    // columns. This also clears the values left in the record.
    buildLayout();
    if (!TableRecord::ReadOpenText(JoinFolderFile(szPath, szFileName)))
        return false;
    // Taken after the open has succeeded; a failed open thus holds no number that would have to be
    // given back.
    m_fileNo = TakeTextFileNumber();
    // Without this read the header would come out as the first record.
    FileReadEx(true); // the header line: the count was taken by CheckVer
    return true;
}

// Opens a file for writing and puts the header at its top, leaving the record ready to be filled.
// lnCnt is written as given and not compared with the records that follow, so the caller has to
// know their number in advance. With version 5 and 8 records the header holds Kawasaki, 8 and 2,
// from which CheckVer gets version 5 and 8 again.
bool ClsTJirei10::WriteOpenText(const QString &szPath, qint32 eVer, qint32 lnCnt, const QString &szFileName,
                                bool bOpenOutPut) {
    CloseText();
    // Must come before writeHeader and buildLayout, which both work from m_txtVersion and take no
    // version of their own.
    m_txtVersion = eVer;
    if (!TableRecord::WriteOpenText(JoinFolderFile(szPath, szFileName), bOpenOutPut)) {
        // Even when the open fails, the record gets the columns of the requested version, so
        // m_txtVersion and the layout agree.
        buildLayout();
        return false;
    }
    m_fileNo = TakeTextFileNumber();
    const bool written = writeHeader(lnCnt);
    // Needed after the header, which has left the record with one to three columns of its own.
    // Records written without this would have the header's shape.
    buildLayout();
    // False means that the header could not be written. The file stays open and its number stays
    // held in that case, until CloseText or the next open.
    return written;
}

// The header is a record line of its own: the tag as a text, the count and the kind as numbers. Version 1
// writes the count alone, the "H10" header that CheckVer reads and ReadOpenText skips, so that a file this
// class writes reads back whole; an unrecognised version writes no header.
bool ClsTJirei10::writeHeader(qint32 lnCnt) {
    // The three header shapes: the count alone, tag and count, and tag, count and kind. The column
    // types decide how each item is written, so the tag has to be a String and the numbers
    // numeric.
    static constexpr TableColumnDef kCountOnly[] = {{"COUNT", "", "Long", 0}};
    static constexpr TableColumnDef kTagged[] = {{"TAG", "", "String", 0}, {"COUNT", "", "Long", 0}};
    static constexpr TableColumnDef kKawasaki[] = {
        {"TAG", "", "String", 0}, {"COUNT", "", "Long", 0}, {"KIND", "", "Integer", 0}};
    switch (m_txtVersion) {
    case 1:
        setColumns(kCountOnly);
        // Columns are counted from 1. The value is set after setColumns, which would have
        // discarded it.
        SetValueDirect(1, lnCnt);
        break;
    case 2:
    case 3:
        setColumns(kTagged);
        // The inverse of the choice in headerVersion: 2 is H11 and 3 is H16. A further version has
        // to be added in both places, or its files will not be recognised when read.
        SetValueDirect(1, m_txtVersion == 2 ? QStringLiteral("H11") : QStringLiteral("H16"));
        SetValueDirect(2, lnCnt);
        break;
    case 4:
    case 5:
        setColumns(kKawasaki);
        SetValueDirect(1, QStringLiteral("Kawasaki"));
        SetValueDirect(2, lnCnt);
        // Version 4 is kind 1 and version 5 is kind 2. The cast gives the 16-bit value that goes
        // with the column's Integer type.
        SetValueDirect(3, qint16(m_txtVersion == 4 ? 1 : 2));
        break;
    default:
        // Counts as success although nothing was written, so WriteOpenText goes on. CheckVer will
        // not find a header in such a file.
        return true;
    }
    // Writes the small layout as an ordinary record line, so the header gets the same quoting and
    // line end as the records below it.
    return FileWrite();
}

// Copies from another record of this class with obTFmt as the source and this record as the
// target. The version, the count and the open file are not assigned here.
void ClsTJirei10::CopyData(const ClsTJirei10 &obTFmt) {
    ClsT_CopyData(obTFmt, *this);
}

// The same copy from any other record, for a source with a different set of columns. No layout is
// built here, so this record needs its columns before the call.
void ClsTJirei10::CopyData(const TableRecord &obTFmt) {
    ClsT_CopyData(obTFmt, *this);
}

} // namespace doza

/*
 * Holds the two fixed tables that describe the lot register, one of its inputs and their database
 * fields, one of the bulk-input grid's columns, together with the lookups over them and the record
 * that carries one lot's values. An input is addressed by its kind and index, and this pair links
 * a table row, a grid column and a stored value. RegisterRecord keeps the values in a map under
 * that address and answers a default for one never set. Its setters all end in Store, which also
 * reports the change, while FieldValue and SetFieldValue convert between a record value and a
 * database field.
 */
#include "lots/RegisterItems.h"

#include <array>

#include "common/RecordHelpers.h"
#include "platform/db/JetSql.h"

namespace doza {

namespace {

using enum RegInput;
// Short names for the table below, so that each item fits on one line. Nearly all items live in
// the main table; the seven long remark texts (Text 17, 24, 34, 39, 45, 52 and 54) are the
// sub-table ones.
constexpr RegTable M = RegTable::Main;
constexpr RegTable S = RegTable::Sub;
// Carried by the municipality's number and name, the standard lot's name and its two number parts;
// 標準宅地番号№ itself goes without it.
constexpr quint8 K = regKey;
// Carried by 略称, 整理番号 and the number and name fields of 用途区分, 分科会 and 担当鑑定士.
constexpr quint8 C = regCopyKept;

// Pairs are listed number field, text field; the order is the order of the load.
constexpr RegisterItem kItems[] = {
    {Number, 0, "市区町村№", M, K, "市区町村"},
    {Text, 0, "市区町村", M, K, "市区町村"},
    {Number, 1, "標準宅地番号№", M, 0, "標準宅地番号"},
    {Text, 1, "標準宅地番号", M, K, "標準宅地番号"},
    {Number, 2, "標準宅地番号１", M, K, "標準宅地番号"},
    {Number, 3, "標準宅地番号２", M, K, "標準宅地番号"},
    {Text, 2, "略称", M, C, "略称"},
    {Number, 4, "整理番号", M, C, "整理番号"},
    {Number, 5, "用途区分№", M, C, "用途区分(比準表)"},
    {Text, 3, "用途区分", M, C, "用途区分(比準表)"},
    {Number, 6, "分科会№", M, C, "ブロック名"},
    {Text, 4, "分科会", M, C, "ブロック名"},
    {Number, 7, "担当鑑定士№", M, C, "担 当 鑑 定 評 価 員"},
    {Text, 5, "担当鑑定士", M, C, "担 当 鑑 定 評 価 員"},
    {Number, 8, "所在地番№", M, 0, "(2)所在及び地番"},
    {Text, 6, "所在地番", M, 0, "(2)所在及び地番"},
    {Text, 7, "住居表示", M, 0, "(住居表示)"},
    {Text, 8, "所有者名", M, 0, "(3)所有者名"},
    {Number, 9, "地積", M, 0, "(4)地積"},
    {Text, 9, "近隣地域", M, 0, "(5)近隣地域の範囲"},
    {Number, 10, "道路方位№", M, 0, "(6)道路幅員・舗装の有無"},
    {Text, 10, "道路方位", M, 0, "(6)道路幅員・舗装の有無"},
    {Number, 11, "道路幅員", M, 0, "（幅員）"},
    {Number, 12, "道路舗装№", M, 0, "（舗装）"},
    {Text, 11, "道路舗装", M, 0, "（舗装）"},
    {Number, 13, "道路種別№", M, 0, "(7)道路の種別"},
    {Text, 12, "道路種別", M, 0, "(7)道路の種別"},
    {Number, 14, "路線名№", M, 0, "路線名"},
    {Text, 13, "路線名", M, 0, "路線名"},
    {Number, 15, "道路系統№", M, 0, "(8)道路の系統・連続性"},
    {Text, 14, "道路系統", M, 0, "(8)道路の系統・連続性"},
    {Number, 16, "側道方位№", M, 0, "側道状況"},
    {Text, 15, "側道方位", M, 0, "側道状況"},
    {Number, 17, "側道状況№", M, 0, "側道状況"},
    {Text, 16, "側道状況", M, 0, "側道状況"},
    {Number, 18, "街路その他１№", M, 0, ""},
    {Text, 18, "街路その他１", M, 0, ""},
    {Number, 85, "最寄幹線№", M, 0, ""},
    {Text, 61, "最寄幹線", M, 0, ""},
    {Check, 0, "最寄駅直線印刷", M, 0, "直線距離で計算"},
    {Check, 1, "最寄バス停直線印刷", M, 0, "直線距離で計算"},
    {Check, 2, "圏域中心直線印刷", M, 0, "直線距離で計算"},
    {Check, 3, "商業中心直線印刷", M, 0, "直線距離で計算"},
    {Check, 4, "幹線道路直線印刷", M, 0, "直線距離で計算"},
    {Number, 19, "最寄駅№", M, 0, "(10)最寄駅への距離"},
    {Text, 19, "最寄駅", M, 0, "(10)最寄駅への距離"},
    {Number, 20, "最寄駅ｍ", M, 0, "道路距離"},
    {Number, 21, "最寄バス停№", M, 0, "(11)最寄バス停への距離"},
    {Text, 20, "最寄バス停", M, 0, "(11)最寄バス停への距離"},
    {Number, 22, "最寄バス停ｍ", M, 0, "道路距離"},
    {Number, 23, "圏域中心№", M, 0, "(12)圏域の中心 (住宅)"},
    {Text, 21, "圏域中心", M, 0, "(12)圏域の中心 (住宅)"},
    {Number, 24, "圏域中心ｍ", M, 0, "道路距離"},
    {Number, 25, "商業中心№", M, 0, "(13)商業中心接近性(商業)"},
    {Text, 22, "商業中心", M, 0, "(13)商業中心接近性(商業)"},
    {Number, 26, "商業中心ｍ", M, 0, "道路距離"},
    {Number, 27, "幹線道路№", M, 0, "(14)幹線道路距離 (工業)"},
    {Text, 23, "幹線道路", M, 0, "(14)幹線道路距離 (工業)"},
    {Number, 28, "幹線道路ｍ", M, 0, "道路距離"},
    {Number, 29, "交通その他１№", M, 0, "交通その他"},
    {Text, 25, "交通その他１", M, 0, "交通その他"},
    {Number, 30, "交通その他１ｍ", M, 0, "交通その他"},
    {Number, 90, "交通その他２№", M, 0, "交通その他2"},
    {Text, 63, "交通その他２", M, 0, "交通その他2"},
    {Number, 89, "交通その他２ｍ", M, 0, "交通その他2"},
    {Number, 92, "交通その他３№", M, 0, "交通その他3"},
    {Text, 64, "交通その他３", M, 0, "交通その他3"},
    {Number, 91, "交通その他３ｍ", M, 0, "交通その他3"},
    {Number, 94, "交通その他４№", M, 0, "交通その他4"},
    {Text, 65, "交通その他４", M, 0, "交通その他4"},
    {Number, 93, "交通その他４ｍ", M, 0, "交通その他4"},
    {Number, 96, "交通その他５№", M, 0, "交通その他5"},
    {Text, 66, "交通その他５", M, 0, "交通その他5"},
    {Number, 95, "交通その他５ｍ", M, 0, "交通その他5"},
    {Number, 97, "構造勾配№", M, 0, "構造・勾配"},
    {Text, 67, "構造勾配", M, 0, "構造・勾配"},
    {Number, 98, "配置連続性№", M, 0, "配置・連続性"},
    {Text, 68, "配置連続性", M, 0, "配置・連続性"},
    {Number, 31, "上水道№", M, 0, "上水道"},
    {Text, 26, "上水道", M, 0, "上水道"},
    {Number, 32, "下水道№", M, 0, "下水道"},
    {Text, 27, "下水道", M, 0, "下水道"},
    {Number, 33, "都市ガス№", M, 0, "都市ガス"},
    {Text, 28, "都市ガス", M, 0, "都市ガス"},
    {Number, 34, "公害嫌悪№", M, 0, "(17)公害・嫌悪施設の影響(住宅地域)"},
    {Text, 29, "公害嫌悪", M, 0, "(17)公害・嫌悪施設の影響(住宅地域)"},
    {Number, 35, "施設名№", M, 0, "施設名"},
    {Text, 30, "施設名", M, 0, "施設名"},
    {Number, 36, "自然的状態№", M, 0, "(18)自然的状態(住宅地域)"},
    {Text, 31, "自然的状態", M, 0, "(18)自然的状態(住宅地域)"},
    {Number, 86, "地域の種別№", M, 0, "(19)地域の種別(商業地域)"},
    {Text, 62, "地域の種別", M, 0, "(19)地域の種別(商業地域)"},
    {Number, 37, "営業種別№", M, 0, "旧H21営業の種別"},
    {Text, 32, "営業種別", M, 0, "旧H21営業の種別"},
    {Number, 38, "土地区画№", M, 0, "(20)土地区画整理事業"},
    {Text, 33, "土地区画", M, 0, "(20)土地区画整理事業"},
    {Number, 39, "環境その他１№", M, 0, ""},
    {Text, 35, "環境その他１", M, 0, ""},
    {Number, 40, "区域№", M, 0, "(22)区域"},
    {Text, 36, "区域", M, 0, "(22)区域"},
    {Number, 41, "用途地域№", M, 0, "(23)用途地域"},
    {Text, 37, "用途地域", M, 0, "(23)用途地域"},
    {Number, 42, "指定建ぺい率", M, 0, "建蔽率"},
    {Number, 43, "指定容積率", M, 0, "容積率 (指定，基準)"},
    {Number, 44, "基準容積率", M, 0, "容積率 (指定，基準)"},
    {Number, 45, "防火規制№", M, 0, "(25)防火規制"},
    {Text, 38, "防火規制", M, 0, "(25)防火規制"},
    {Number, 46, "行政その他１№", M, 0, ""},
    {Text, 40, "行政その他１", M, 0, ""},
    {Number, 108, "農業振興地域№", M, 0, "農業振興地域"},
    {Text, 78, "農業振興地域", M, 0, "農業振興地域"},
    {Number, 109, "農用地区域№", M, 0, "農用地区域"},
    {Text, 79, "農用地区域", M, 0, "農用地区域"},
    {Number, 99, "傾斜方向№", M, 0, "傾斜の方向"},
    {Text, 69, "傾斜方向", M, 0, "傾斜の方向"},
    {Number, 100, "傾斜角度№", M, 0, "傾斜の角度"},
    {Text, 70, "傾斜角度", M, 0, "傾斜の角度"},
    {Number, 101, "土壌№", M, 0, "土壌の良否"},
    {Text, 71, "土壌", M, 0, "土壌の良否"},
    {Number, 102, "灌漑№", M, 0, "灌漑の良否"},
    {Text, 72, "灌漑", M, 0, "灌漑の良否"},
    {Number, 103, "排水№", M, 0, "排水の良否"},
    {Text, 73, "排水", M, 0, "排水の良否"},
    {Number, 104, "水害№", M, 0, "水害の危険性"},
    {Text, 74, "水害", M, 0, "水害の危険性"},
    {Number, 105, "その他災害№", M, 0, "その他の災害の危険性"},
    {Text, 75, "その他災害", M, 0, "その他の災害の危険性"},
    {Number, 106, "日照№", M, 0, "日照の良否"},
    {Text, 76, "日照", M, 0, "日照の良否"},
    {Number, 107, "宅地化等№", M, 0, "宅地化等の影響"},
    {Text, 77, "宅地化等", M, 0, "宅地化等の影響"},
    {Number, 47, "標準規模", M, 0, "(27)地積"},
    {Number, 48, "標準形状№", M, 0, "(28)形状"},
    {Text, 41, "標準形状", M, 0, "(28)形状"},
    {Number, 49, "標準間口", M, 0, "(29)間口"},
    {Number, 50, "標準奥行", M, 0, "(31)奥行"},
    {Number, 51, "標準高低差区分№", M, 0, "(32)高低差"},
    {Text, 42, "標準高低差区分", M, 0, "(32)高低差"},
    {Number, 52, "標準高低差１", M, 0, "(32)高低差"},
    {Number, 53, "標準高低差２", M, 0, "(32)高低差"},
    {Number, 54, "標準高低差№", M, 0, "(32)高低差"},
    {Text, 43, "標準高低差", M, 0, "(32)高低差"},
    {Number, 55, "標準接面関係№", M, 0, "(30)接面関係"},
    {Text, 44, "標準接面関係", M, 0, "(30)接面関係"},
    {Number, 56, "標準その他１№", M, 0, ""},
    {Text, 46, "標準その他１", M, 0, ""},
    {Number, 57, "標準標準的使用№", M, 0, "(34)標準的使用"},
    {Text, 47, "標準標準的使用", M, 0, "(34)標準的使用"},
    {Number, 58, "対象規模", M, 0, "(35)地積※"},
    {Number, 59, "対象間口", M, 0, "(37)間口※"},
    {Number, 60, "対象奥行", M, 0, "(39)奥行※"},
    {Number, 61, "対象高低差区分№", M, 0, "(40)高低差※"},
    {Text, 48, "対象高低差区分", M, 0, "(40)高低差※"},
    {Number, 62, "対象高低差１", M, 0, "(40)高低差※"},
    {Number, 63, "対象高低差２", M, 0, "(40)高低差※"},
    {Number, 64, "対象高低差№", M, 0, "(40)高低差※"},
    {Text, 49, "対象高低差", M, 0, "(40)高低差※"},
    {Number, 65, "対象形状№", M, 0, "(36)形状※"},
    {Text, 50, "対象形状", M, 0, "(36)形状※"},
    {Number, 66, "対象形状比１", M, 0, "形状比"},
    {Number, 67, "対象形状比２", M, 0, "形状比"},
    {Number, 68, "対象接面関係№", M, 0, "(38)接面関係※"},
    {Text, 51, "対象接面関係", M, 0, "(38)接面関係※"},
    {Number, 69, "対象その他１№", M, 0, ""},
    {Text, 53, "対象その他１", M, 0, ""},
    {Number, 70, "対象利用現況№", M, 0, "(42)利用の現況"},
    {Text, 55, "対象利用現況", M, 0, "(42)利用の現況"},
    {Number, 71, "対象構造№", M, 0, "(42)利用の現況"},
    {Text, 56, "対象構造", M, 0, "(42)利用の現況"},
    {Number, 72, "対象階層Ｆ", M, 0, "(42)利用の現況"},
    {Number, 73, "対象階層Ｂ", M, 0, "(42)利用の現況"},
    {Number, 74, "対象最有効使用№", M, 0, "(43)最有効使用"},
    {Text, 57, "対象最有効使用", M, 0, "(43)最有効使用"},
    {Number, 75, "標準比準高低差№", M, 0, ""},
    {Text, 58, "標準比準高低差", M, 0, ""},
    {Number, 76, "対象比準高低差№", M, 0, ""},
    {Text, 59, "対象比準高低差", M, 0, ""},
    {Text, 60, "予備文字", M, 0, "課税用途区分"},
    {Number, 84, "予備数字", M, 0, "課税用途区分"},
    {Combo, 0, "農地区分", M, 0, "農地区分"},
    {Text, 17, "街路その他", S, 0, "(9)その他"},
    {Text, 24, "交通その他", S, 0, "(15)その他"},
    {Text, 34, "環境その他", S, 0, ""},
    {Text, 39, "行政その他", S, 0, "(26)その他"},
    {Text, 45, "標準その他", S, 0, ""},
    {Text, 52, "対象その他", S, 0, ""},
    {Text, 54, "対象その他特記", S, 0, ""},
    {Number, 77, "最寄駅直線距離ｍ", M, 0, "直線距離"},
    {Number, 78, "最寄バス停直線距離ｍ", M, 0, "直線距離"},
    {Number, 79, "圏域中心直線距離ｍ", M, 0, "直線距離"},
    {Number, 80, "商業中心直線距離ｍ", M, 0, "直線距離"},
    {Number, 81, "幹線道路直線距離ｍ", M, 0, "直線距離"},
    {Number, 82, "特例的容積率", M, 0, "特例的容積率"},
    {Number, 87, "緯度", M, 0, "緯度"},
    {Number, 88, "経度", M, 0, "経度"},
    {Final, 0, "確定フラグ", M, 0, "確定フラグ"},
};

// The cell kind decides how the figures after it are read: a Number cell uses maximum, minimum,
// decimals and separators, a Text cell only the first of them, as its length, and a Check cell
// none.
constexpr BulkCell N = BulkCell::Number;
constexpr BulkCell T = BulkCell::Text;
constexpr BulkCell X = BulkCell::Check;
// Set on the row marks (columns 1, 2, 3 and 12) and on the pair for 最寄幹線 (51 and 52). Hidden
// columns still count in the numbering.
constexpr quint8 H = bulkHidden;
// Set on columns 4 to 11: 近隣地域 from the main table and the seven texts from the sub table.
constexpr quint8 St = bulkSentence;
// Set on the "№" columns from 21 on, each of which stands directly before the text column of its
// name. The municipality and standard lot numbers in columns 13 and 15 do not carry it.
constexpr quint8 Cd = bulkCode;
// Set on the frontage and depth columns 128, 129, 145 and 146. Their decimals stand at 0 although
// the maximum is 9999.9, because the decimals of these four inputs depend on the print style and
// its options (see FrontDepthDecimals).
constexpr quint8 Fr = bulkFrontage;
// Set on column 3 alone, the row number.
constexpr quint8 Lo = bulkLoadOnly;

// The bulk-input grid by column: the item (index -1: a row mark, or 住居表示№ which no input shows), caption,
// cell (number: max, min, decimals, separators; text: length), width and flags.
constexpr RegisterBulkColumn kBulkColumns[] = {
    {1, Number, -1, "変更", N, 9, 0, 0, false, 2, H},
    {2, Number, -1, "入力済", N, 9, 0, 0, false, 3, H},
    {3, Number, -1, "№", N, 999, 0, 0, false, 3, H | Lo},
    {4, Text, 9, "近隣地域", T, 160, 0, 0, false, 42, St},
    {5, Text, 17, "街路その他", T, 160, 0, 0, false, 40, St},
    {6, Text, 24, "交通その他", T, 160, 0, 0, false, 40, St},
    {7, Text, 34, "環境その他", T, 160, 0, 0, false, 40, St},
    {8, Text, 39, "行政その他", T, 264, 0, 0, false, 40, St},
    {9, Text, 45, "標準その他", T, 264, 0, 0, false, 40, St},
    {10, Text, 52, "対象その他", T, 264, 0, 0, false, 40, St},
    {11, Text, 54, "対象その他特記", T, 264, 0, 0, false, 40, St},
    {12, Number, -1, "印", X, 0, 0, 0, false, 3, H},
    {13, Number, 0, "市区町村№", N, 999, 0, 0, false, 4, 0},
    {14, Text, 0, "市区町村", T, 20, 0, 0, false, 8, 0},
    {15, Number, 1, "標準宅地№", N, 999, 0, 0, false, 4, 0},
    {16, Text, 1, "標準宅地", T, 20, 0, 0, false, 12, 0},
    {17, Number, 2, "番号１", N, 9999, 0, 0, false, 4, 0},
    {18, Number, 3, "番号２", N, 999999, 0, 0, false, 6, 0},
    {19, Text, 2, "略称", T, 10, 0, 0, false, 6, 0},
    {20, Number, 4, "整理番号", N, 999999, 0, 0, false, 5, 0},
    {21, Number, 5, "用途区分№", N, 99, 0, 0, false, 4, Cd},
    {22, Text, 3, "用途区分", T, 4, 0, 0, false, 5, 0},
    {23, Number, 6, "ﾌﾞﾛｯｸ№", N, 99, 0, 0, false, 4, Cd},
    {24, Text, 4, "ﾌﾞﾛｯｸ名", T, 16, 0, 0, false, 12, 0},
    {25, Number, 7, "鑑定士№", N, 999999, 0, 0, false, 5, Cd},
    {26, Text, 5, "担当鑑定士", T, 20, 0, 0, false, 10, 0},
    {27, Number, 84, "課税用途区分№", N, 99, 0, 0, false, 4, Cd},
    {28, Text, 60, "課税用途区分", T, 24, 0, 0, false, 16, 0},
    {29, Number, 8, "№", N, 999, 0, 0, false, 3, Cd},
    {30, Text, 6, "所在地番", T, 160, 0, 0, false, 40, 0},
    {31, Text, 7, "住居表示", T, 40, 0, 0, false, 30, 0},
    {32, Text, 8, "所有者名", T, 100, 0, 0, false, 30, 0},
    {33, Number, 9, "地積", N, 99999999.99, 0, 2, true, 11, 0},
    {34, Number, 10, "№", N, 99, 0, 0, false, 3, Cd},
    {35, Text, 10, "道路方位", T, 4, 0, 0, false, 4, 0},
    {36, Number, 11, "道路幅員", N, 99999999.9, 0, 1, true, 8, 0},
    {37, Number, 12, "№", N, 99, 0, 0, false, 3, Cd},
    {38, Text, 11, "道路舗装", T, 24, 0, 0, false, 8, 0},
    {39, Number, 13, "№", N, 99, 0, 0, false, 3, Cd},
    {40, Text, 12, "道路種別", T, 24, 0, 0, false, 8, 0},
    {41, Number, 14, "№", N, 99, 0, 0, false, 3, Cd},
    {42, Text, 13, "路線名", T, 30, 0, 0, false, 18, 0},
    {43, Number, 15, "№", N, 99, 0, 0, false, 3, Cd},
    {44, Text, 14, "道路系統", T, 24, 0, 0, false, 8, 0},
    {45, Number, 16, "№", N, 99, 0, 0, false, 3, Cd},
    {46, Text, 15, "側道方位", T, 24, 0, 0, false, 4, 0},
    {47, Number, 17, "№", N, 99, 0, 0, false, 3, Cd},
    {48, Text, 16, "側道状況", T, 24, 0, 0, false, 8, 0},
    {49, Number, 18, "№", N, 99, 0, 0, false, 3, Cd},
    {50, Text, 18, "街路その他１", T, 24, 0, 0, false, 12, 0},
    {51, Number, 85, "№", N, 99, 0, 0, false, 3, H | Cd},
    {52, Text, 61, "幹線", T, 24, 0, 0, false, 20, H},
    {53, Number, 19, "№", N, 99, 0, 0, false, 3, Cd},
    {54, Text, 19, "最寄駅", T, 40, 0, 0, false, 20, 0},
    {55, Number, 20, "最寄駅ｍ", N, 999999.9, 0, 1, true, 7, 0},
    {56, Number, 77, "直線距離ｍ", N, 999999.9, 0, 1, true, 7, 0},
    {57, Check, 0, "直線距離印刷", X, 0, 0, 0, false, 3, 0},
    {58, Number, 21, "№", N, 99, 0, 0, false, 3, Cd},
    {59, Text, 20, "最寄バス停", T, 24, 0, 0, false, 20, 0},
    {60, Number, 22, "最寄バス停ｍ", N, 999999.9, 0, 1, true, 7, 0},
    {61, Number, 78, "直線距離ｍ", N, 999999.9, 0, 1, true, 7, 0},
    {62, Check, 1, "直線距離印刷", X, 0, 0, 0, false, 3, 0},
    {63, Number, 23, "№", N, 99, 0, 0, false, 3, Cd},
    {64, Text, 21, "圏域中心", T, 24, 0, 0, false, 20, 0},
    {65, Number, 24, "圏域中心ｍ", N, 999999.9, 0, 1, true, 7, 0},
    {66, Number, 79, "直線距離ｍ", N, 999999.9, 0, 1, true, 7, 0},
    {67, Check, 2, "直線距離印刷", X, 0, 0, 0, false, 3, 0},
    {68, Number, 25, "№", N, 99, 0, 0, false, 3, Cd},
    {69, Text, 22, "商業中心", T, 24, 0, 0, false, 20, 0},
    {70, Number, 26, "商業中心ｍ", N, 999999.9, 0, 1, true, 7, 0},
    {71, Number, 80, "直線距離ｍ", N, 999999.9, 0, 1, true, 7, 0},
    {72, Check, 3, "直線距離印刷", X, 0, 0, 0, false, 3, 0},
    {73, Number, 27, "№", N, 99, 0, 0, false, 3, Cd},
    {74, Text, 23, "幹線道路", T, 24, 0, 0, false, 20, 0},
    {75, Number, 28, "幹線道路ｍ", N, 999999.9, 0, 1, true, 7, 0},
    {76, Number, 81, "直線距離ｍ", N, 999999.9, 0, 1, true, 7, 0},
    {77, Check, 4, "直線距離印刷", X, 0, 0, 0, false, 3, 0},
    {78, Number, 29, "№", N, 99, 0, 0, false, 3, Cd},
    {79, Text, 25, "交通その他", T, 24, 0, 0, false, 20, 0},
    {80, Number, 30, "交通その他ｍ", N, 999999.9, 0, 1, true, 7, 0},
    // A unit wider than the plain "№" columns: the numbered caption shows whole.
    {81, Number, 90, "2№", N, 99, 0, 0, false, 4, Cd},
    {82, Text, 63, "交通その他２", T, 24, 0, 0, false, 20, 0},
    {83, Number, 89, "交通その他２ｍ", N, 999999.9, 0, 1, true, 7, 0},
    {84, Number, 92, "3№", N, 99, 0, 0, false, 4, Cd},
    {85, Text, 64, "交通その他３", T, 24, 0, 0, false, 20, 0},
    {86, Number, 91, "交通その他３ｍ", N, 999999.9, 0, 1, true, 7, 0},
    {87, Number, 94, "4№", N, 99, 0, 0, false, 4, Cd},
    {88, Text, 65, "交通その他４", T, 24, 0, 0, false, 20, 0},
    {89, Number, 93, "交通その他４ｍ", N, 999999.9, 0, 1, true, 7, 0},
    {90, Number, 96, "5№", N, 99, 0, 0, false, 4, Cd},
    {91, Text, 66, "交通その他５", T, 24, 0, 0, false, 20, 0},
    {92, Number, 95, "交通その他５ｍ", N, 999999.9, 0, 1, true, 7, 0},
    {93, Number, 31, "№", N, 99, 0, 0, false, 3, Cd},
    {94, Text, 26, "上水道", T, 24, 0, 0, false, 10, 0},
    {95, Number, 32, "№", N, 99, 0, 0, false, 3, Cd},
    {96, Text, 27, "下水道", T, 24, 0, 0, false, 10, 0},
    {97, Number, 33, "№", N, 99, 0, 0, false, 3, Cd},
    {98, Text, 28, "都市ガス", T, 24, 0, 0, false, 10, 0},
    {99, Number, 34, "№", N, 99, 0, 0, false, 3, Cd},
    {100, Text, 29, "公害嫌悪", T, 24, 0, 0, false, 6, 0},
    {101, Number, 35, "№", N, 99, 0, 0, false, 3, Cd},
    {102, Text, 30, "施設名", T, 48, 0, 0, false, 20, 0},
    {103, Number, 36, "№", N, 99, 0, 0, false, 3, Cd},
    {104, Text, 31, "自然的状態", T, 24, 0, 0, false, 20, 0},
    {105, Number, 86, "№", N, 99, 0, 0, false, 3, Cd},
    {106, Text, 62, "地域種別", T, 24, 0, 0, false, 20, 0},
    {107, Number, 37, "№", N, 99, 0, 0, false, 3, Cd},
    {108, Text, 32, "営業種別", T, 24, 0, 0, false, 20, 0},
    {109, Number, 38, "№", N, 99, 0, 0, false, 3, Cd},
    {110, Text, 33, "土地区画", T, 24, 0, 0, false, 20, 0},
    {111, Number, 39, "№", N, 99, 0, 0, false, 3, Cd},
    {112, Text, 35, "環境その他１", T, 24, 0, 0, false, 20, 0},
    {113, Number, 40, "№", N, 99, 0, 0, false, 3, Cd},
    {114, Text, 36, "区域", T, 24, 0, 0, false, 14, 0},
    {115, Number, 41, "№", N, 99, 0, 0, false, 3, Cd},
    {116, Text, 37, "用途地域", T, 24, 0, 0, false, 10, 0},
    {117, Number, 42, "指定建蔽率", N, 9999, 0, 0, false, 4, 0},
    {118, Number, 43, "指定容積率", N, 9999, 0, 0, false, 4, 0},
    {119, Number, 44, "基準容積率", N, 9999, 0, 0, false, 4, 0},
    {120, Number, 82, "特例的容積率", N, 9999, 0, 0, false, 4, 0},
    {121, Number, 45, "№", N, 99, 0, 0, false, 3, Cd},
    {122, Text, 38, "防火規制", T, 24, 0, 0, false, 12, 0},
    {123, Number, 46, "№", N, 99, 0, 0, false, 3, Cd},
    {124, Text, 40, "行政その他１", T, 24, 0, 0, false, 10, 0},
    {125, Number, 47, "標準規模", N, 99999999.99, 0, 2, true, 10, 0},
    {126, Number, 48, "№", N, 99, 0, 0, false, 3, Cd},
    {127, Text, 41, "標準形状", T, 16, 0, 0, false, 10, 0},
    {128, Number, 49, "標準間口", N, 9999.9, 0, 0, true, 6, Fr},
    {129, Number, 50, "標準奥行", N, 9999.9, 0, 0, true, 6, Fr},
    {130, Number, 51, "№", N, 99, 0, 0, false, 3, Cd},
    {131, Text, 42, "標準高低差区分", T, 8, 0, 0, false, 8, 0},
    {132, Number, 52, "標準高低差１", N, 99.9, 0, 1, true, 4, 0},
    {133, Number, 53, "標準高低差２", N, 99.9, 0, 1, true, 4, 0},
    {134, Number, 54, "№", N, 99, 0, 0, false, 3, Cd},
    {135, Text, 43, "標準高低差", T, 16, 0, 0, false, 8, 0},
    {136, Number, 75, "№", N, 99, 0, 0, false, 3, Cd},
    {137, Text, 58, "標準比準高低差", T, 16, 0, 0, false, 8, 0},
    {138, Number, 55, "№", N, 99, 0, 0, false, 3, Cd},
    {139, Text, 44, "標準接面関係", T, 16, 0, 0, false, 8, 0},
    {140, Number, 56, "№", N, 99, 0, 0, false, 3, Cd},
    {141, Text, 46, "標準その他１", T, 16, 0, 0, false, 16, 0},
    {142, Number, 57, "№", N, 99, 0, 0, false, 3, Cd},
    {143, Text, 47, "標準標準的使用", T, 54, 0, 0, false, 30, 0},
    {144, Number, 58, "対象規模", N, 99999999.99, 0, 2, true, 10, 0},
    {145, Number, 59, "対象間口", N, 9999.9, 0, 0, true, 6, Fr},
    {146, Number, 60, "対象奥行", N, 9999.9, 0, 0, true, 6, Fr},
    {147, Number, 61, "№", N, 99, 0, 0, false, 3, Cd},
    {148, Text, 48, "対象高低差区分", T, 8, 0, 0, false, 8, 0},
    {149, Number, 62, "対象高低差１", N, 99.9, 0, 1, true, 4, 0},
    {150, Number, 63, "対象高低差２", N, 99.9, 0, 1, true, 4, 0},
    {151, Number, 64, "№", N, 99, 0, 0, false, 3, Cd},
    {152, Text, 49, "対象高低差", T, 16, 0, 0, false, 16, 0},
    {153, Number, 65, "№", N, 99, 0, 0, false, 3, Cd},
    {154, Text, 50, "対象形状", T, 16, 0, 0, false, 10, 0},
    {155, Number, 66, "対象形状比１", N, 99.9, 0, 1, true, 4, 0},
    {156, Number, 67, "対象形状比２", N, 99.9, 0, 1, true, 4, 0},
    {157, Number, 76, "№", N, 99, 0, 0, false, 3, Cd},
    {158, Text, 59, "対象比準高低差", T, 16, 0, 0, false, 16, 0},
    {159, Number, 68, "№", N, 99, 0, 0, false, 3, Cd},
    {160, Text, 51, "対象接面関係", T, 16, 0, 0, false, 16, 0},
    {161, Number, 69, "№", N, 99, 0, 0, false, 3, Cd},
    {162, Text, 53, "対象その他１", T, 16, 0, 0, false, 16, 0},
    {163, Number, 70, "№", N, 99, 0, 0, false, 3, Cd},
    {164, Text, 55, "対象利用現況", T, 40, 0, 0, false, 40, 0},
    {165, Number, 71, "№", N, 99, 0, 0, false, 3, Cd},
    {166, Text, 56, "対象構造", T, 6, 0, 0, false, 6, 0},
    {167, Number, 72, "対象階層Ｆ", N, 99, 0, 0, false, 4, 0},
    {168, Number, 73, "対象階層Ｂ", N, 99, 0, 0, false, 4, 0},
    {169, Number, 74, "№", N, 99, 0, 0, false, 3, Cd},
    {170, Text, 57, "対象最有効使用", T, 54, 0, 0, false, 30, 0},
    {171, Number, 87, "緯度", N, 99999.9999999999, -99999.9999999999, 10, true, 18, 0},
    {172, Number, 88, "経度", N, 99999.9999999999, -99999.9999999999, 10, true, 18, 0},
};
// Catches a column added or dropped by accident. It compares only the count; the column number
// that opens each row is written by hand, so inserting a column means renumbering the rows after
// it as well as changing this figure.
static_assert(std::size(kBulkColumns) == 172);

// Tells which of the two value types an input is stored as: a double for numbers and for the two
// flag kinds, which hold 1 or 0, and a string for texts and the farmland list. Value picks its
// default and SetValue its conversion by this test, so a new input kind must be sorted here first.
bool IsNumberKind(RegInput input) {
    return input == Number || input == Check || input == Final;
}

} // namespace

// The span refers to a constant table with static storage, so it and pointers to its items stay
// valid for the whole run. The items come in load order, not by index: Number 85 follows Number
// 18, for example. An index must therefore be looked up with FindRegisterItem and not used as a
// position.
std::span<const RegisterItem> RegisterItems() {
    return kItems;
}
// The columns come in grid order counted from 1, so column n is element n - 1. Columns with item
// index -1 have no register item, and FindRegisterItem answers null for them. The farmland items
// (Number 97 to 109, Text 67 to 79 and the farmland list) have no column here.
std::span<const RegisterBulkColumn> RegisterBulkColumns() {
    return kBulkColumns;
}

// Takes the decimals from the bulk grid's column for the same input, so that both ways of entry
// share one definition: 地積 (9) gives 2, 道路幅員 (11) gives 1, 緯度 (87) gives 10.
int RegisterNumberDecimals(int numberIndex) {
    // The echo input has no column of its own and takes the decimals of the area, Number 9.
    const int index = numberIndex == kAreaEchoIndex ? 9 : numberIndex;
    // The cell kind is tested as well as the input, because column 12 is listed under Number but
    // is a check cell.
    for (const RegisterBulkColumn &c : kBulkColumns)
        if (c.input == RegInput::Number && c.index == index && c.cell == BulkCell::Number)
            return c.decimals;
    // An input without a column, such as 農業振興地域№ (108), counts as a whole number. The caller
    // cannot tell this 0 from a column that is defined with 0 decimals.
    return 0;
}

// Scans the table and returns the first item with this address. The pointer leads into the
// constant table and must not be deleted.
const RegisterItem *FindRegisterItem(RegInput input, int index) {
    for (const RegisterItem &item : kItems)
        if (item.input == input && item.index == index)
            return &item;
    // Reached for an index that has no field, such as Number 83 or Text 80, so callers have to
    // test the result.
    return nullptr;
}

// Finds an item by its database field name, whichever kind of input shows it. Both the table's
// names and the name asked for go through FoldName, so that spellings differing only in character
// width meet: Register_PutItem asks for 最寄駅m and gets the item 最寄駅ｍ.
const RegisterItem *FindRegisterField(const QString &field) {
    // Built once, on the first call, and only read afterwards; the language makes this
    // initialization thread-safe. The map stores pointers to the items, which is sound because the
    // table never moves.
    static const std::map<QString, const RegisterItem *> byName = [] {
        std::map<QString, const RegisterItem *> m;
        // emplace keeps the entry already there, so if two field names folded to the same key the
        // earlier item in the table would win. New field names should therefore differ in more
        // than character width.
        for (const RegisterItem &item : kItems)
            m.emplace(FoldName(QString::fromUtf8(item.field)), &item);
        return m;
    }();
    // The name has to be folded exactly as the keys were, otherwise names written in the other
    // width would miss.
    const auto it = byName.find(FoldName(field));
    return it == byName.end() ? nullptr : it->second;
}

// Gives the highest index in use, not a count: the array of controls needs one element more. Check
// gives 4 for its five boxes, Text gives 79.
int RegisterLastIndex(RegInput input) {
    // The echo input has no item in the table, so the scan would not see it; starting from its
    // index makes sure it is covered. The other kinds start at -1, which is also the answer for a
    // kind without items.
    int last = input == Number ? kAreaEchoIndex : -1;
    // The scan must visit the whole table, as the highest index is not in the last row: Number 109
    // stands well before Number 88.
    for (const RegisterItem &item : kItems)
        if (item.input == input)
            last = std::max<int>(last, item.index);
    return last;
}

// Gives 0 for an input never set. Inside the class, Number, Text and Final name these member
// functions and hide the enumerators brought in by "using enum", which is why the qualified
// RegInput:: form is needed here.
double RegisterRecord::Number(int index) const {
    return Value(RegInput::Number, index).toDouble();
}
QString RegisterRecord::Text(int index) const {
    return Value(RegInput::Text, index).toString();
}
// Only exactly 1 counts as ticked; any other number stored under the address reads as unticked.
bool RegisterRecord::Checked(int index) const {
    return Value(RegInput::Check, index).toDouble() == 1;
}
// The farmland classification is the only list input, so its index is fixed at 0.
QString RegisterRecord::Farmland() const {
    return Value(RegInput::Combo, 0).toString();
}
// The confirmation flag has the same reading as a check box: 1 is set, everything else is not.
bool RegisterRecord::Final() const {
    return Value(RegInput::Final, 0).toDouble() == 1;
}

// Returns the stored value or the default of the input's kind. Reading does not add an entry to
// the map, and an address without an item in the table gets a default like any other, so a wrong
// index shows up as 0 or an empty text and not as an error.
QVariant RegisterRecord::Value(RegInput input, int index) const {
    const auto it = values_.find(Address{input, index});
    if (it != values_.end())
        return it->second;
    // The default has the type a stored value would have, so the typed getters above need no
    // special case. An input never set and one set to 0 look the same to the caller.
    return IsNumberKind(input) ? QVariant(0.0) : QVariant(QString());
}

// Stores the figure as given: the maximum, minimum and decimals of the bulk columns are not
// applied here, so a caller that needs them must check first.
void RegisterRecord::SetNumber(int index, double value) {
    Store({RegInput::Number, index}, value);
}
void RegisterRecord::SetText(int index, const QString &value) {
    Store({RegInput::Text, index}, value);
}
// Flags are kept as 1.0 and 0.0, the form that Checked and FieldValue compare against.
void RegisterRecord::SetChecked(int index, bool on) {
    Store({RegInput::Check, index}, on ? 1.0 : 0.0);
}
void RegisterRecord::SetFarmland(const QString &text) {
    Store({RegInput::Combo, 0}, text);
}
void RegisterRecord::SetFinal(bool on) {
    Store({RegInput::Final, 0}, on ? 1.0 : 0.0);
}

// The setter for callers that hold an input's kind and a loose value, such as a grid cell.
// Converting by kind keeps the map uniform, with a double or a string under each address. Flags
// are converted but not reduced to 1 or 0 here: a 3 stays 3 and then reads as unticked.
void RegisterRecord::SetValue(RegInput input, int index, const QVariant &value) {
    if (IsNumberKind(input))
        Store({input, index}, Nz_Num(value));
    else
        Store({input, index}, Nz_Str(value));
}

// Gives the value in the form the item's database field takes. The item supplies both the address
// and the kind, so a loop over RegisterItems can collect a whole record.
QVariant RegisterRecord::FieldValue(const RegisterItem &item) const {
    const QVariant v = Value(item.input, item.index);
    // A flag leaves as exactly 1 or 0, even if SetValue has put another number under its address.
    if (item.input == RegInput::Check || item.input == RegInput::Final)
        return v.toDouble() == 1 ? 1.0 : 0.0;
    return v;
}

// The counterpart of FieldValue for loading. A flag field counts as set only when it holds 1, so a
// field with 2 is loaded as 0 and would be given back as 0.
void RegisterRecord::SetFieldValue(const RegisterItem &item, const QVariant &fieldValue) {
    if (item.input == RegInput::Check || item.input == RegInput::Final)
        Store({item.input, item.index}, Nz_Num(fieldValue) == 1 ? 1.0 : 0.0);
    else
        SetValue(item.input, item.index, fieldValue);
}

// The single place where the map is written; the setters all come through here, so none can change
// a value without the notice below. It does not check that the address has an item in the table.
void RegisterRecord::Store(Address address, const QVariant &value) {
    // The value is stored before the notice goes out, so a handler that reads the record already
    // sees the new one.
    values_[address] = value;
    // The handler is optional. It is called on each store, even when the value is the same as
    // before, so a handler that sets the same address again without a condition would call itself
    // endlessly.
    if (changed_)
        changed_(address);
}

} // namespace doza

/*
 * Describes the settings dialog as data and holds its state. Constant tables list the frames, the
 * controls, the grids and the bindings from stored items to members of the settings record; the
 * free functions answer questions about them, such as a cell's kind, its key or the record member
 * behind it. SettingsForm keeps the values of the controls and applies the rules between them:
 * choosing an option clears the rest of its frame, and some options and checks change or disable
 * other checks. The form and the storage code share these tables, so a change to one entry affects
 * both.
 */
#include "settings/SettingsItems.h"

#include <algorithm>
#include <cmath>

namespace doza {

namespace {

using K = SettingsControlKind;
using R = ItemRead;

// A frame is known by its position, given in the comment at the end of each row, and kControls
// refers to that position. A frame inserted in the middle would shift the ones after it and move
// their controls to the wrong frame, unless the frame numbers in kControls are changed along with
// it. The first value is the section the frame belongs to, which SectionOf returns.
constexpr SettingsFrame kFrames[] = {
    {0, u"グループ評価用いる場合のみ"},                                                 // 0
    {0, u"地域要因一覧補正入力"},                                                       // 1
    {0, u""},                                                                           // 2
    {0, u"オプション地域格差"},                                                         // 3
    {0, u"地域格差補正"},                                                               // 4
    {0, u""},                                                                           // 5
    {0, u""},                                                                           // 6
    {1, u"事例カードの所在カナ編集"},                                                   // 7
    {1, u"事例カード一覧呼出"},                                                         // 8
    {1, u""},                                                                           // 9
    {1, u"総括表"},                                                                     // 10
    {1, u""},                                                                           // 11
    {2, u"鑑定評価額(総額)の地積"},                                                     // 12
    {2, u"計算に用いる地積  収益（直接法）１㎡収益価格："},                             // 13
    {3, u""},                                                                           // 14
    {3, u"取引単価の計算"},                                                             // 15
    {3, u"更地価格等補正の価格"},                                                       // 16
    {3, u"建物単価の計算"},                                                             // 17
    {3, u"時点修正率の計算"},                                                           // 18
    {5, u""},                                                                           // 19
    {5, u"地域格差補正"},                                                               // 20
    {5, u"オプション地域格差"},                                                         // 21
    {5, u"時点修正率の計算（間接法）"},                                                 // 22
    {5, u"時点修正率の計算（賃貸事例）"},                                               // 23
    {5, u""},                                                                           // 24
    {6, u"規(比)準価格が100円以下の場合"},                                              // 25
    {6, u"オプション地域格差"},                                                         // 26
    {6, u""},                                                                           // 27
    {6, u"地域格差補正"},                                                               // 28
    {6, u""},                                                                           // 29
    {7, u"地域格差補正"},                                                               // 30
    {7, u"オプション地域格差"},                                                         // 31
    {7, u""},                                                                           // 32
    {7, u"時点修正率の計算"},                                                           // 33
    {7, u""},                                                                           // 34
    {8, u"端数処理："},                                                                 // 35
    {10, u"計算："},                                                                    // 36
    {11, u"事例カードその他"},                                                          // 37
    {11, u"要因別格差設定（旧書式＝標準宅地が親子関係をもつ場合） > 印刷："},           // 38
    {11, u"要因別格差設定（旧書式＝標準宅地が親子関係をもつ場合） > 総括表印刷書式："}, // 39
    {11, u"要因別格差設定（旧書式＝標準宅地が親子関係をもつ場合） > 内訳印刷書式："},   // 40
    {11, u"規（比）準 > 印刷："},                                                       // 41
    {11, u"原価法 > その他"},                                                           // 42
    {11, u"収益還元法 > その他"},                                                       // 43
    {11, u"収益事例カード > 収益事例カードの様式"},                                     // 44
    {11, u"収益事例カード > 所在及び地番"},                                             // 45
    {11, u"取引事例カード > rivuvi様式"},                                               // 46
    {11, u"取引事例カード > 所在及び地番"},                                             // 47
    {11, u"取引事例カード > 取引事例カードの様式"},                                     // 48
    {11, u"取引事例比較法 > 取引時点"},                                                 // 49
    {11, u"取引事例比較法 > 取引事例比較法の様式"},                                     // 50
    {11, u"取引事例比較法 > その他"},                                                   // 51
    {11, u"取引事例比較法 > 取引事例比較法の地積"},                                     // 52
    {11, u"全体・評価書設定 > 鑑定評価額："},                                           // 53
    {11, u"全体・評価書設定 > 地積の印刷表示"},                                         // 54
    {11, u"全体・評価書設定 > 建付減価・地域格差のｽﾗｯｼｭ記号"},                          // 55
    {11, u"全体・評価書設定 > 間口・奥行の印刷表示"},                                   // 56
    {11, u"全体・評価書設定 > その他"},                                                 // 57
    {11, u"全体・評価書設定 > 標準宅地番号"},                                           // 58
    {11, u"全体・評価書設定 > 評価書の頁番号（新書式の場合は評価書印刷画面にて設定）"}, // 59
    {11, u"全体・評価書設定 > 評価書フォント"},                                         // 60
    {11, u"標準宅地調書 > 標準宅地の地積"},                                             // 61
    {11, u"標準宅地調書 > 幅員の印刷表示（2024標準様式）"},                             // 62
    {11, u"標準宅地調書 > その他"},                                                     // 63
    {11, u"標準宅地調書 > 所有者名(2027標準様式)"},                                     // 64
    {11, u"標準宅地調書 > 対象地の画地条件の規模："},                                   // 65
    {11, u"標準宅地調書 > 標準的画地の規模："},                                         // 66
    {11, u"標準宅地調書 > 標準宅地調書様式"},                                           // 67
    {11, u"標準宅地調書 > 標準宅地調書内容"},                                           // 68
    {11, u"標準宅地調書 > 標準宅地調書番号"},                                           // 69
    {11, u"総括表"},                                                                    // 70
    {11, u"総括表 > 総括表印刷順（ｽﾀｲﾙ標準以外）："},                                   // 71
    {11, u"表紙 > 不動産の種別・類型"},                                                 // 72
    {11, u"表紙 > 不動産鑑定士の印刷方法"},                                             // 73
    {11, u"表紙 > 発行年月日"},                                                         // 74
    {11, u"表紙 > 発行番号"},                                                           // 75
};

// A row gives the kind, the index within that kind, the frame and the caption. Indexes are counted
// per kind, so Check 1, Option 1, Text 1 and Grid 1 are four different controls, and only kind and
// index together name one. The index is part of the stored key, so changing it cuts the control
// off from values already saved. For options the frame is also the radio group: moving an option
// to another frame changes which options it excludes. The order of the rows is the order in which
// controls are saved and loaded.
constexpr SettingsControl kControls[] = {
    {K::Check, 117, 0, u"2027グループ評価を用いて親子格差を行う"},
    {K::Check, 93, 0, u"試算価格の調整と標準価格の査定しない"},
    {K::Check, 92, 0, u"市場の特性しない"},
    {K::Check, 91, 0, u"原価法しない"},
    {K::Check, 90, 0, u"取引事例しない"},
    {K::Check, 86, 0, u"旧H27グループ評価 H30と同期を取って非表示"},
    {K::Check, 119, 1, u"(標準宅地・公基準地)の最寄り駅名は\"駅\"を自動的にカットする"},
    {K::Check, 118, 1, u"標準宅地調書の最寄り駅は幹線名及びターミナルをカットする"},
    {K::Check, 108, 1, u"(取引・収益・造成)事例の行政その他欄は、事例カードの地域地区等を読み込む。"},
    {K::Check, 80, 1, u"(取引・収益・造成)事例の最寄り駅名には幹線名を付加しない"},
    {K::Check, 71, 1, u"H21標準宅地及び事例の最寄り駅・バス停は直線距離で計算する"},
    {K::Check, 43, 1, u"(取引・収益)事例の最寄り駅名には\"駅\"を自動的に追加する"},
    {K::Check, 16, 2, u"H21地域要因一覧補正入力を使用しない"},
    {K::Check, 27, 3, u"オプション行政的条件をその他条件として計算"},
    {K::Check, 82, 4, u"マスタの「最寄り公共施設への距離」は、交通その他欄に自動表示する。"},
    {K::Check, 38, 4,
     u"マスタの「最寄り商業施設への距離」は、対象地の用途区分により圏域の中心(住)及び商業中心への接近性(商)"
     u"に自動表示する。"},
    {K::Check, 35, 4, u"地域格差バランス検討表を使用する"},
    {K::Option, 21, 4, u"マスタの内容を随時表示"},
    {K::Option, 22, 4, u"手入力"},
    {K::Combo, 0, 5, u"採用比準表名："},
    {K::Grid, 4, 6, u""},
    {K::Option, 87, 7, u"両方表示しない"},
    {K::Option, 86, 7, u"画面と一覧に表示"},
    {K::Option, 85, 7, u"一覧のみ表示"},
    {K::Option, 81, 8, u"管理番号呼出する"},
    {K::Option, 80, 8, u"抽出呼出する"},
    {K::Check, 110, 9, u"事例カード入力画面に、データの一覧表示をしない"},
    {K::Check, 94, 9, u"標準的画地の間口・奥行は、小数点第２位まで表示する(スタイルが標準の場合のみ有効)"},
    {K::Check, 41, 9, u"対象地の間口・奥行は、小数点第２位まで表示する(スタイルが標準の場合のみ有効)"},
    {K::Check, 42, 9, u"H21標準宅地調書において交通接近条件は｢直線距離｣も入力する。"},
    {K::Option, 82, 10, u"2027農地様式"},
    {K::Option, 73, 10, u"2027標準様式"},
    {K::Option, 68, 10, u"H21多摩島しょ地区様式"},
    {K::Option, 16, 10, u"H21その２から価格を印刷する"},
    {K::Option, 15, 10, u"H21 旧スタイル（親子）"},
    {K::Option, 12, 10, u"H21標準様式"},
    {K::Option, 27, 10, u"2027rivuvi様式"},
    {K::Option, 40, 10, u"H21rur様式"},
    {K::Grid, 2, 11, u""},
    {K::Option, 79, 12, u"画地条件の地積(規模)"},
    {K::Option, 78, 12, u"対象地の地積"},
    {K::Option, 11, 13, u"画地条件の地積(規模)"},
    {K::Option, 2, 13, u"対象地の地積"},
    {K::Option, 3, 13, u"標準的画地の地積(規模)"},
    {K::Check, 109, 14, u"標準化補正は、整数で四捨五入する。(注意)"},
    {K::Check, 81, 14, u"標準化補正を比準計算する（道路幅員のみ）"},
    {K::Option, 46, 15, u"上３桁四捨五入で計算"},
    {K::Option, 45, 15, u"手入力する"},
    {K::Option, 47, 15, u"上３桁切り捨てで計算"},
    {K::Option, 48, 15, u"小数点第１位四捨五入で計算"},
    {K::Option, 49, 15, u"小数点第１位切り捨てで計算"},
    {K::Option, 55, 16, u"手入力する"},
    {K::Option, 56, 16, u"取引単価を変更すると同時に更地価格等補正欄に複写する"},
    {K::Option, 54, 17, u"小数点第１位切り捨てで計算"},
    {K::Option, 53, 17, u"小数点第１位四捨五入で計算"},
    {K::Option, 52, 17, u"上３桁切り捨てで計算"},
    {K::Option, 50, 17, u"手入力する"},
    {K::Option, 51, 17, u"上３桁四捨五入で計算"},
    {K::Option, 58, 18, u"自動計算する"},
    {K::Option, 57, 18, u"手入力する"},
    {K::Check, 122, 19, u"床面積と想定建物の建築面積のチェックをしない"},
    {K::Check, 101, 19,
     u"収益（直接法）修繕費は「総収益×　％」]・維持管理費は、「年額支払賃料×　％」の旧計算方法で行う"},
    {K::Check, 17, 19, u"地域要因一覧補正入力を使用しない（間接法）"},
    {K::Option, 24, 20, u"手入力"},
    {K::Option, 23, 20, u"マスタの内容を随時表示"},
    {K::Check, 37, 20, u"地域格差バランス検討表を使用する"},
    {K::Check, 39, 20,
     u"マスタの「最寄り商業施設への距離」は、対象地の用途区分により圏域の中心(住)及び商業中心への接近性(商)"
     u"に自動表示する。"},
    {K::Check, 45, 21, u"オプション行政的条件をその他条件として計算"},
    {K::Option, 59, 22, u"手入力する"},
    {K::Option, 60, 22, u"自動計算する"},
    {K::Option, 61, 23, u"手入力する"},
    {K::Option, 62, 23, u"自動計算する"},
    {K::Grid, 5, 24, u""},
    {K::Option, 77, 25, u"上２桁四捨五入"},
    {K::Option, 76, 25, u"上３桁四捨五入"},
    {K::Check, 26, 26, u"オプション行政的条件をその他条件として計算"},
    {K::Check, 18, 27, u"地域要因一覧補正入力を使用しない"},
    {K::Option, 25, 28, u"マスタの内容を随時表示"},
    {K::Option, 26, 28, u"手入力"},
    {K::Check, 36, 28, u"地域格差バランス検討表を使用する"},
    {K::Check, 40, 28, u"圏域の中心(住)及び商業中心への接近性(商)の距離は、対象地の用途区分により自動表示する。"},
    {K::Grid, 1, 29, u""},
    {K::Check, 65, 30,
     u"マスタの「最寄り商業施設への距離」は、対象地の用途区分により圏域の中心(住)及び商業中心への接近性(商)"
     u"に自動表示する。"},
    {K::Option, 67, 30, u"マスタの内容を随時表示"},
    {K::Option, 66, 30, u"手入力"},
    {K::Check, 63, 31, u"オプション行政的条件をその他条件として計算"},
    {K::Check, 62, 32, u"地域要因一覧補正入力を使用しない"},
    {K::Option, 63, 33, u"手入力する"},
    {K::Option, 64, 33, u"自動計算する"},
    {K::Grid, 6, 34, u""},
    {K::Check, 127, 35, u"規(比)準額（円／㎡）を上３桁表示にする（100円以下は上３桁/２桁四捨五入）"},
    {K::Check, 116, 35, u"比準した価格（円/㎡）を上３桁表示にする（上４桁を四捨五入）"},
    {K::Check, 12, 35, u"総額（円）を上３桁表示にする（上４桁を四捨五入）"},
    {K::Check, 11, 35, u"鑑定評価額（円／㎡）を上３桁表示にする（上４桁を四捨五入）"},
    {K::Check, 10, 35, u"標準価格（円／㎡）を上３桁表示にする（上４桁を四捨五入）"},
    {K::Grid, 3, 35, u""},
    {K::Check, 1, 36, u"指定、基準容積率を容積率として格差率をまとめて計算する"},
    {K::Check, 0, 36, u"上・下水道、都市ガスを供給処理として格差率をまとめて計算する"},
    {K::Text, 0, 37, u"地図複製利用許諾申請番号"},
    {K::Check, 54, 38, u"地域要因・個性率・格差率の印刷を小数点第1位まで印字する"},
    {K::Check, 31, 38, u"格差率内訳で(＋)ﾌﾟﾗｽの数値は＋で印字する"},
    {K::Check, 2, 38, u"交通条件で距離が５０ｍ未満は「至近」と印字する"},
    {K::Check, 3, 38, u"地域要因・個性率の格差詳細を印字する"},
    {K::Check, 4, 38, u"格差率内訳で(－)ﾏｲﾅｽの数値は▲で印字する"},
    {K::Check, 8, 38, u"総括表を印刷する"},
    {K::Check, 28, 38, u"個性率の格差詳細のみ印刷する"},
    {K::Option, 4, 39, u"１親宅地に３子宅地を１頁"},
    {K::Option, 5, 39, u"１親宅地に１子宅地を１頁"},
    {K::Check, 21, 39, u"/罫線を印刷しない"},
    {K::Option, 7, 40, u"１親宅地に１子宅地を１頁"},
    {K::Option, 6, 40, u"１親宅地に３子宅地を１頁"},
    {K::Check, 22, 40, u"/罫線を印刷しない"},
    {K::Check, 104, 41, u"補足-1の地域要因内訳は、小数点1位の.0を印刷しない"},
    {K::Check, 87, 41, u"補足-1にて、条件格差ではなく要因項目を印刷する"},
    {K::Check, 85, 41, u"H21地域格差の条件内訳明細は印刷しない"},
    {K::Check, 52, 41, u"評価書の時点修正から地域格差・内訳の値の印刷を小数点第1位まで印字する"},
    {K::Check, 32, 41, u"格差率内訳で(＋)ﾌﾟﾗｽの数値は＋で印字する"},
    {K::Check, 7, 41, u"格差率内訳で(－)ﾏｲﾅｽの数値は▲で印字する"},
    {K::Check, 15, 41, u"規(比)準しない場合は、／の罫線を印刷する"},
    {K::Check, 51, 42, u"評価書の事情補正から地域格差までの印刷を小数点第1位まで印字する"},
    {K::Check, 79, 43, u"H21標準様式で評価書に r・g の値を印刷する"},
    {K::Check, 50, 43, u"H21評価書の事情補正から地域格差までの印刷を小数点第1位まで印字する"},
    {K::Check, 29, 43, u"評価書印刷で、収益価格がマイナスの場合印刷する"},
    {K::Check, 57, 43, u"H21rivuvi様式で階層区分(地下など)は欄外に印刷する"},
    {K::Check, 58, 43, u"H21rivuvi様式で上段の現実利用状況は印刷しない"},
    {K::Check, 60, 43, u"rivuvi様式で事例カードの印刷で、道路距離は印刷しない"},
    {K::Option, 33, 44, u"標準"},
    {K::Option, 34, 44, u"rivuvi様式"},
    {K::Check, 24, 45, u"事例カードの市区町村名を追加して印字する"},
    {K::Check, 59, 46, u"事例カードの印刷で、道路距離は印刷しない"},
    {K::Check, 56, 46, u"地積は公簿と実測を両方印刷する"},
    {K::Check, 44, 46, u"街路条件の幅員欄に方位を印刷する"},
    {K::Check, 23, 47, u"事例カードの市区町村名を追加して印字する"},
    {K::Option, 31, 48, u"rivuvi様式"},
    {K::Option, 30, 48, u"標準"},
    {K::Option, 91, 49, u"計算に用いた取引時点"},
    {K::Option, 92, 49, u"登記原因日／契約日"},
    {K::Check, 111, 50, u"標準様式の比準は4事例にする"},
    {K::Check, 126, 51, u"様式２の(5)地積は「うち私道」を引かずに印字する"},
    {K::Check, 105, 51, u"補足-2の標準化補正・地域要因内訳は、小数点1位の.0を印刷しない"},
    {K::Check, 103, 51, u"補足-2（7）主要交通施設には、常にバス停を印刷する。"},
    {K::Check, 100, 51, u"理由の要旨と比準価格がないものは、／の罫線を印刷する"},
    {K::Check, 88, 51, u"格差率内訳で(－)ﾏｲﾅｽの数値は▲で印字する"},
    {K::Check, 89, 51, u"格差率内訳で(＋)ﾌﾟﾗｽの数値は＋で印字する"},
    {K::Check, 72, 51, u"評価書の所在及び地番に\"地内\"を追加する"},
    {K::Check, 49, 51, u"評価書の事情補正から地域格差までの印刷を小数点第1位まで印字する"},
    {K::Check, 120, 52, u"1の位を四捨五入10㎡単位で印字"},
    {K::Check, 84, 52, u"小数点以下を四捨五入1㎡単位で印字"},
    {K::Check, 19, 52, u"小数点以下を切り捨て1㎡単位で印字"},
    {K::Check, 124, 53, u"対象地と標準的画地の内容が異なる場合、格差が0の場合も0印字する"},
    {K::Check, 107, 53, u"市場の特性が空欄の場合は、／の罫線を印刷する"},
    {K::Check, 97, 53, u"個性率の内訳文章は、「rur指定」の文章を印刷する"},
    {K::Check, 74, 53, u"(形状の要因項目名は印刷しない)"},
    {K::Check, 73, 53, u"(接面関係の要因項目名は印刷しない)"},
    {K::Check, 5, 53, u"個性率内訳を印刷する"},
    {K::Check, 6, 53, u"格差率内訳で(－)ﾏｲﾅｽの数値は▲で印字する"},
    {K::Check, 33, 53, u"格差率内訳で(＋)ﾌﾟﾗｽの数値は＋で印字する"},
    {K::Check, 46, 53, u"接面関係はデータも対に印刷する"},
    {K::Check, 47, 53, u"内訳の印刷位置を自動調整する"},
    {K::Check, 48, 53, u"形状はデータも対に印刷する"},
    {K::Check, 53, 53, u"個性率・格差率は小数点第1位まで印字する"},
    {K::Option, 1, 54, u".00印刷しない"},
    {K::Option, 0, 54, u".00印刷する"},
    {K::Check, 34, 55, u"ｽﾗｯｼｭ記号を－にする(標準:／)"},
    {K::Option, 90, 56, u"標準画地は.0印字しない、対象地は.0印字する"},
    {K::Option, 39, 56, u".0印字する"},
    {K::Option, 38, 56, u".0印字しない"},
    {K::Check, 78, 57, u"時点修正率は全て小数点1位まで印刷をする"},
    {K::Check, 77, 57, u"標準様式でタイトルを意見価格査定書として印刷する"},
    {K::Check, 55, 57, u"評価書の点線を強調する"},
    {K::Option, 83, 58, u"空欄"},
    {K::Option, 84, 58, u"ゼロ印字"},
    {K::Check, 20, 58, u"自動的にさせる(10byte以内)"},
    {K::Check, 76, 59, u"(○-1から○-8までの通し番号にする)"},
    {K::Check, 25, 59, u"その１から標準宅地調書まで1,2,3,4の固定にする"},
    {K::Option, 69, 59, u"H21様式１・様式2・様式3・様式4で、通し番号にする"},
    {K::Option, 37, 59, u"H21rivuvi仕様の枝版をつける"},
    {K::Option, 36, 59, u"H21様式１・様式2・様式3・様式4で、1,2,3,4の固定にする"},
    {K::Option, 35, 59, u"H21様式１・様式2・様式3で、通し番号"},
    {K::Option, 14, 60, u"明朝体"},
    {K::Option, 13, 60, u"ゴシック体"},
    {K::Check, 123, 61, u"(4)地積は、画地条件の地積を印字する"},
    {K::Option, 75, 62, u".0印刷しない"},
    {K::Option, 74, 62, u".0印刷する"},
    {K::Check, 99, 63, u"標準宅地調書タイトルを変更する(H24)"},
    {K::Check, 98, 63, u"一覧入力に文章も表示する"},
    {K::Text, 1, 63, u""},
    {K::Check, 95, 64, u"占有者名で印刷する"},
    {K::Option, 70, 65, u".00印刷する"},
    {K::Option, 71, 65, u".00印刷しない"},
    {K::Option, 43, 66, u".00印刷しない"},
    {K::Option, 44, 66, u".00印刷する"},
    {K::Check, 121, 67, u"2027交通接近条件の距離は、全て.0km印刷する"},
    {K::Check, 115, 67, u"主税局以外の標準宅地調書-最寄り駅で様式に\"駅\"を印刷する(2024以降様式)"},
    {K::Check, 114, 67, u"主税局標準宅地調書-最寄り駅で様式に\"駅\"を印刷しない(2024以降様式)"},
    {K::Check, 113, 67, u"○付様式(2027標準様式のみ)"},
    {K::Check, 106, 67, u"標準的画地と画地条件の間口・奥行には常に約をつける"},
    {K::Check, 102, 67, u"2027交通接近条件の距離は、全てｍ印刷する"},
    {K::Check, 96, 67, u"標準的な地積の前に約をつける。(標準のみ)"},
    {K::Check, 83, 67, u"その他特記事項欄は、25文字（旧ｽﾀｲﾙ）にする"},
    {K::Check, 70, 67, u"交通接近条件距離の前に約をつける。(標準のみ)"},
    {K::Check, 69, 67, u"幅員の前に約をつける。(標準のみ)"},
    {K::Check, 68, 67, u"間口・奥行にて自動判断で約をつける。"},
    {K::Check, 67, 67, u"交通接近条件にて50m未満の距離は近接と印刷する。(初期値は至近)"},
    {K::Check, 64, 67, u"道路幅員の前に方位も印刷する。"},
    {K::Check, 61, 67, u"主税局様式で道路距離は印刷しない"},
    {K::Option, 72, 67, u"2027標準様式"},
    {K::Option, 65, 67, u"H21横浜市様式"},
    {K::Option, 32, 67, u"2027rivuvi様式"},
    {K::Option, 8, 67, u"H21標準様式"},
    {K::Option, 9, 67, u"H21宮崎県様式"},
    {K::Option, 10, 67, u"H21rur様式"},
    {K::Check, 30, 68, u"『都市ガス』のタイトルを『ガス』で印刷する"},
    {K::Check, 13, 68, u"利用の現況は構造も一緒に印刷する"},
    {K::Check, 125, 69, u"欄外に略称を印刷する（標準様式のみ）"},
    {K::Check, 112, 69, u"主税局（用途番号-標宅番号)で印刷しない"},
    {K::Check, 14, 69, u"略称で印刷する"},
    {K::Check, 9, 70, u"総括表（その２）を印刷する（子の総括表）"},
    {K::Option, 18, 71, u"標準宅地番号順"},
    {K::Option, 17, 71, u"標準（親子設定の順）"},
    {K::Option, 88, 72, u"文頭に(課税用途区分)をつける"},
    {K::Option, 89, 72, u"評価書表紙登録の通り"},
    {K::Check, 75, 73, u"会社名は特殊文字で印刷する"},
    {K::Option, 41, 73, u"(補)を＝で消す"},
    {K::Option, 42, 73, u"不動産鑑定士と印刷する"},
    {K::Option, 29, 74, u"評価書表紙登録の番号"},
    {K::Option, 28, 74, u"表題入力の番号"},
    {K::Check, 128, 75, u"「第」「号」を印字しない"},
    {K::Check, 66, 75, u"ｾﾝﾀﾘﾝｸﾞして印刷する"},
    {K::Option, 19, 75, u"表題入力の番号"},
    {K::Option, 20, 75, u"評価書表紙登録の番号"},
};

// Fails the build when a control is added to the table without raising the count of its kind, or
// the other way round. The 1 stands for the single combo. Only the total is compared, so a
// repeated index that hides a forgotten one is not noticed here.
static_assert(std::size(kControls) == kSettingsTexts + 1 + kSettingsChecks + kSettingsOptions + kSettingsGrids);

// Makes an accessor that returns a reference to one 16-bit member, so the binding table can name a
// place in any record. The argument is pasted as text, which is why an array element such as
// TopThreeDigits[0] works as well as a plain member. The lambda captures nothing and can therefore
// become a plain function pointer, which a constexpr table can hold.
#define M(member) [](SettingsRecord &s) -> qint16 & { return s.member; }

// In the order the record declares the members, which is also the order they are read.
constexpr NumberItemBinding kBindings[] = {
    {K::Check, 0, M(OldSupplyCombined), R::Value, 0, kNoSecondDefault},
    {K::Check, 1, M(OldFloorRatioCombined), R::Value, 0, kNoSecondDefault},
    {K::Check, 2, M(OldPrintNearbyShikin), R::Value, 0, kNoSecondDefault},
    {K::Check, 3, M(OldPrintDetail), R::Value, 0, kNoSecondDefault},
    {K::Check, 4, M(OldPrintMinusTriangle), R::Value, 0, kNoSecondDefault},
    {K::Option, 4, M(OldSummaryLayout), R::OptionPair, 0, kNoSecondDefault},
    {K::Option, 6, M(OldBreakdownLayout), R::OptionPair, 0, kNoSecondDefault},
    {K::Check, 8, M(OldPrintSummary), R::Value, 0, kNoSecondDefault},
    {K::Check, 21, M(OldSummaryNoSlash), R::Value, 0, kNoSecondDefault},
    {K::Check, 22, M(OldBreakdownNoSlash), R::Value, 0, kNoSecondDefault},
    {K::Check, 28, M(OldPrintIndividualityOnly), R::Value, 0, kNoSecondDefault},
    {K::Check, 31, M(OldPrintPlusSign), R::Value, 0, kNoSecondDefault},
    {K::Check, 54, M(OldPrintOneDecimal), R::Value, 0, kNoSecondDefault},
    {K::Check, 7, M(KijunPrintMinusTriangle), R::Value, 0, kNoSecondDefault},
    {K::Check, 15, M(KijunPrintSlashWhenNone), R::Value, 0, kNoSecondDefault},
    {K::Check, 26, M(KijunOptionAsOther), R::Value, 0, kNoSecondDefault},
    {K::Option, 25, M(KijunMasterLive), R::OptionFlag, 0, kNoSecondDefault},
    {K::Option, 77, M(KijunSmallTwoDigits), R::Option, 1, kNoSecondDefault},
    {K::Check, 32, M(KijunPrintPlusSign), R::Value, 0, kNoSecondDefault},
    {K::Check, 36, M(KijunBalanceSheet), R::Value, 0, kNoSecondDefault},
    {K::Check, 40, M(KijunCommercialAuto), R::Value, 0, kNoSecondDefault},
    {K::Check, 52, M(KijunPrintOneDecimal), R::Value, 0, kNoSecondDefault},
    {K::Check, 85, M(KijunNoConditionDetail), R::Value, 0, kNoSecondDefault},
    {K::Check, 87, M(KijunSupplementFactorItems), R::Value, 0, kNoSecondDefault},
    {K::Check, 104, M(KijunSupplementNoPointZero), R::Value, 0, kNoSecondDefault},
    {K::Option, 0, M(AreaNoDecimals), R::Option, 0, 0},
    {K::Option, 1, M(AreaNoDecimals), R::Option, 1, kNoSecondDefault},
    {K::Option, 2, M(CalcAreaChoice), R::Option, 0, kNoSecondDefault},
    {K::Option, 3, M(CalcAreaChoice), R::Option, 1, kNoSecondDefault},
    {K::Option, 11, M(CalcAreaChoice), R::Option, 2, kNoSecondDefault},
    {K::Option, 44, M(StandardScaleDecimals), R::Option, 1, kNoSecondDefault},
    {K::Option, 71, M(SubjectScaleNoDecimals), R::Option, 1, kNoSecondDefault},
    {K::Check, 19, M(SalesAreaRounding), R::Tick, 1, kNoSecondDefault},
    {K::Check, 84, M(SalesAreaRounding), R::Tick, 2, kNoSecondDefault},
    {K::Check, 120, M(SalesAreaRounding), R::Tick, 3, kNoSecondDefault},
    {K::Option, 79, M(ValuationAreaChoice), R::Option, 1, kNoSecondDefault},
    {K::Check, 5, M(PrintIndividualityBreakdown), R::Value, 0, kNoSecondDefault},
    {K::Check, 6, M(PrintMinusTriangle), R::Value, 0, kNoSecondDefault},
    {K::Check, 33, M(PrintPlusSign), R::Value, 0, kNoSecondDefault},
    {K::Check, 46, M(PrintFrontagePair), R::Value, 0, kNoSecondDefault},
    {K::Check, 73, M(NoFrontageItemName), R::Value, 0, kNoSecondDefault},
    {K::Check, 47, M(AutoAdjustBreakdown), R::Value, 0, kNoSecondDefault},
    {K::Check, 48, M(PrintShapePair), R::Value, 0, kNoSecondDefault},
    {K::Check, 74, M(NoShapeItemName), R::Value, 0, kNoSecondDefault},
    {K::Check, 53, M(PrintRateOneDecimal), R::Value, 0, 0},
    {K::Check, 97, M(KumamotoBreakdownText), R::Value, 0, kNoSecondDefault},
    {K::Check, 107, M(SlashWhenNoMarket), R::Value, 0, kNoSecondDefault},
    {K::Check, 123, M(StdLotAreaFromLotCondition), R::Value, 0, kNoSecondDefault},
    {K::Check, 124, M(PrintZeroDifference), R::Value, 0, kNoSecondDefault},
    {K::Check, 9, M(PrintChildSummary), R::Value, 0, kNoSecondDefault},
    {K::Option, 12, M(SummaryStyleNo), R::Option, 0, kNoSecondDefault},
    {K::Option, 15, M(SummaryStyleNo), R::Option, 1, kNoSecondDefault},
    {K::Option, 16, M(SummaryStyleNo), R::Option, 2, kNoSecondDefault},
    {K::Option, 27, M(SummaryStyleNo), R::Option, 3, kNoSecondDefault},
    {K::Option, 40, M(SummaryStyleNo), R::Option, 4, kNoSecondDefault},
    {K::Option, 68, M(SummaryStyleNo), R::Option, 5, kNoSecondDefault},
    {K::Option, 73, M(SummaryStyleNo), R::Option, 6, kNoSecondDefault},
    {K::Option, 82, M(SummaryStyleNo), R::Option, 7, kNoSecondDefault},
    {K::Option, 17, M(SummaryOrder), R::Option, 0, 0},
    {K::Option, 18, M(SummaryOrder), R::Option, 1, kNoSecondDefault},
    {K::Option, 19, M(IssueNoSource), R::Option, 0, 0},
    {K::Option, 20, M(IssueNoSource), R::Option, 1, kNoSecondDefault},
    {K::Option, 28, M(IssueDateSource), R::Option, 0, 0},
    {K::Option, 29, M(IssueDateSource), R::Option, 1, kNoSecondDefault},
    {K::Option, 41, M(AppraiserTitle), R::Option, 0, 0},
    {K::Option, 42, M(AppraiserTitle), R::Option, 1, kNoSecondDefault},
    {K::Check, 66, M(IssueNoCentred), R::Value, 0, kNoSecondDefault},
    {K::Check, 75, M(CompanySpecialChars), R::Value, 0, kNoSecondDefault},
    {K::Option, 88, M(KindFromCover), R::Option, 0, kNoSecondDefault},
    {K::Option, 89, M(KindFromCover), R::Option, 1, kNoSecondDefault},
    {K::Check, 128, M(IssueNoNoDaiGo), R::Value, 0, kNoSecondDefault},
    {K::Check, 10, M(TopThreeDigits[0]), R::Value, 0, kNoSecondDefault},
    {K::Check, 11, M(TopThreeDigits[1]), R::Value, 0, kNoSecondDefault},
    {K::Check, 12, M(TopThreeDigits[2]), R::Value, 0, kNoSecondDefault},
    {K::Check, 116, M(TopThreeDigits[3]), R::Value, 0, kNoSecondDefault},
    {K::Check, 127, M(TopThreeDigits[4]), R::Value, 0, kNoSecondDefault},
    {K::Option, 8, M(PrintStyleNo), R::Option, 0, kNoSecondDefault},
    {K::Option, 9, M(PrintStyleNo), R::Option, 1, kNoSecondDefault},
    {K::Option, 10, M(PrintStyleNo), R::Option, 2, kNoSecondDefault},
    {K::Option, 32, M(PrintStyleNo), R::Option, 3, kNoSecondDefault},
    {K::Option, 65, M(PrintStyleNo), R::Option, 4, kNoSecondDefault},
    {K::Option, 72, M(PrintStyleNo), R::Option, 5, kNoSecondDefault},
    {K::Option, 82, M(PrintStyleNo), R::Option, 6, kNoSecondDefault},
    {K::Check, 13, M(UseWithStructure), R::Value, 0, kNoSecondDefault},
    {K::Check, 14, M(LotNumberAbbrev), R::Value, 0, kNoSecondDefault},
    {K::Check, 125, M(AbbrevInMargin), R::Value, 0, kNoSecondDefault},
    {K::Check, 16, M(SalesNoAreaList), R::Value, 0, kNoSecondDefault},
    {K::Check, 17, M(IncomeNoAreaList), R::Value, 0, kNoSecondDefault},
    {K::Check, 18, M(KijunNoAreaList), R::Value, 0, kNoSecondDefault},
    {K::Check, 62, M(CostNoAreaList), R::Value, 0, kNoSecondDefault},
    {K::Check, 117, M(GroupEvaluation), R::Value, 0, kNoSecondDefault},
    {K::Option, 14, M(MinchoFont), R::Option, 1, kNoSecondDefault},
    {K::Check, 20, M(LotNumberAutoAlign), R::Value, 0, kNoSecondDefault},
    {K::Option, 35, M(PageNumbering), R::Option, 0, kNoSecondDefault},
    {K::Option, 36, M(PageNumbering), R::Option, 1, kNoSecondDefault},
    {K::Option, 37, M(PageNumbering), R::Option, 2, kNoSecondDefault},
    {K::Option, 69, M(PageNumbering), R::Option, 3, kNoSecondDefault},
    {K::Check, 30, M(GasTitleShort), R::Value, 0, kNoSecondDefault},
    {K::Option, 39, M(FrontDepthDecimals), R::Option, 1, kNoSecondDefault},
    {K::Option, 90, M(FrontDepthDecimals), R::Option, 2, kNoSecondDefault},
    {K::Check, 34, M(SlashAsDash), R::Value, 0, kNoSecondDefault},
    {K::Check, 41, M(SubjectFrontDepth2Dec), R::Value, 0, kNoSecondDefault},
    {K::Check, 42, M(InputStraightDistance), R::Value, 0, kNoSecondDefault},
    {K::Check, 43, M(AddEkiCases), R::Value, 0, 0},
    {K::Check, 61, M(TokyoNoRoadDistance), R::Value, 0, kNoSecondDefault},
    {K::Check, 64, M(WidthWithBearing), R::Value, 0, kNoSecondDefault},
    {K::Check, 67, M(NearbyAsKinsetsu), R::Value, 0, kNoSecondDefault},
    {K::Check, 68, M(AutoApproxFrontDepth), R::Value, 0, kNoSecondDefault},
    {K::Check, 69, M(ApproxBeforeWidth), R::Value, 0, kNoSecondDefault},
    {K::Check, 70, M(ApproxBeforeDistance), R::Value, 0, kNoSecondDefault},
    {K::Check, 71, M(StraightLineStation), R::Value, 0, kNoSecondDefault},
    {K::Check, 72, M(SalesAddChinai), R::Value, 0, kNoSecondDefault},
    {K::Check, 76, M(PageNumberDashSerial), R::Value, 0, kNoSecondDefault},
    {K::Check, 77, M(OpinionTitle), R::Value, 0, kNoSecondDefault},
    {K::Check, 78, M(TimeRateOneDecimal), R::Value, 0, kNoSecondDefault},
    {K::Check, 79, M(IncomePrintRG), R::Value, 0, kNoSecondDefault},
    {K::Check, 80, M(NoTrunkLineCases), R::Value, 0, 0},
    {K::Check, 118, M(CutTrunkLineStdLot), R::Value, 0, kNoSecondDefault},
    {K::Check, 119, M(CutEkiStdLot), R::Value, 0, kNoSecondDefault},
    {K::Check, 83, M(OldRemarks25), R::Value, 0, kNoSecondDefault},
    {K::Check, 90, M(GroupSkipSales), R::Value, 0, kNoSecondDefault},
    {K::Check, 91, M(GroupSkipCost), R::Value, 0, kNoSecondDefault},
    {K::Check, 92, M(GroupSkipMarket), R::Value, 0, kNoSecondDefault},
    {K::Check, 93, M(GroupSkipAdjustment), R::Value, 0, kNoSecondDefault},
    {K::Check, 94, M(StandardFrontDepth2Dec), R::Value, 0, kNoSecondDefault},
    {K::Check, 95, M(PrintOccupantName), R::Value, 0, kNoSecondDefault},
    {K::Check, 96, M(ApproxBeforeArea), R::Value, 0, kNoSecondDefault},
    {K::Check, 98, M(ListShowText), R::Value, 0, kNoSecondDefault},
    {K::Check, 99, M(RetitleStdLotReport), R::Value, 0, kNoSecondDefault},
    {K::Check, 102, M(DistanceAllMetres), R::Value, 0, kNoSecondDefault},
    {K::Check, 121, M(DistanceAllKm), R::Value, 0, kNoSecondDefault},
    {K::Option, 75, M(WidthNoDecimal), R::Option, 1, kNoSecondDefault},
    {K::Check, 106, M(AlwaysApproxFrontDepth), R::Value, 0, kNoSecondDefault},
    {K::Check, 108, M(ReadZoningFromCard), R::Value, 0, kNoSecondDefault},
    {K::Check, 110, M(CardNoDataList), R::Value, 0, kNoSecondDefault},
    {K::Check, 112, M(TokyoNoUseNumber), R::Value, 0, kNoSecondDefault},
    {K::Check, 113, M(CircledForm), R::Value, 0, kNoSecondDefault},
    {K::Check, 114, M(NoEkiTokyo), R::Value, 0, kNoSecondDefault},
    {K::Check, 115, M(AddEkiNonTokyo), R::Value, 0, kNoSecondDefault},
    {K::Option, 84, M(LotNumberZeroFill), R::Option, 1, kNoSecondDefault},
    {K::Option, 85, M(CardKanaEdit), R::Option, 0, kNoSecondDefault},
    {K::Option, 86, M(CardKanaEdit), R::Option, 1, kNoSecondDefault},
    {K::Option, 87, M(CardKanaEdit), R::Option, 2, kNoSecondDefault},
    {K::Check, 23, M(SalesCardAddCity), R::Value, 0, kNoSecondDefault},
    {K::Check, 27, M(SalesOptionAsOther), R::Value, 0, kNoSecondDefault},
    {K::Option, 21, M(SalesMasterLive), R::OptionFlag, 0, kNoSecondDefault},
    {K::Option, 31, M(SalesCardStyle), R::OptionFlag, 0, kNoSecondDefault},
    {K::Check, 35, M(SalesBalanceSheet), R::Value, 0, kNoSecondDefault},
    {K::Check, 38, M(SalesCommercialAuto), R::Value, 0, kNoSecondDefault},
    {K::Check, 49, M(SalesPrintOneDecimal), R::Value, 0, kNoSecondDefault},
    {K::Check, 82, M(SalesPublicFacilityAuto), R::Value, 0, kNoSecondDefault},
    {K::Check, 88, M(SalesPrintMinusTriangle), R::Value, 0, kNoSecondDefault},
    {K::Check, 89, M(SalesPrintPlusSign), R::Value, 0, 0},
    {K::Check, 100, M(SalesSlashWhenNoReason), R::Value, 0, kNoSecondDefault},
    {K::Check, 103, M(SalesSupplementAlwaysBusStop), R::Value, 0, kNoSecondDefault},
    {K::Check, 105, M(SalesSupplementNoPointZero), R::Value, 0, kNoSecondDefault},
    {K::Check, 111, M(SalesFourCases), R::ValueUnlessTokyoPrint, 0, kNoSecondDefault},
    {K::Option, 92, M(SalesUseContractDate), R::Option, 1, kNoSecondDefault},
    {K::Check, 126, M(SalesAreaKeepPrivateRoad), R::Value, 0, kNoSecondDefault},
    {K::Check, 24, M(IncomeCardAddCity), R::Value, 0, kNoSecondDefault},
    {K::Check, 29, M(IncomePrintNegative), R::Value, 0, kNoSecondDefault},
    {K::Option, 23, M(IncomeMasterLive), R::OptionFlag, 0, kNoSecondDefault},
    {K::Option, 34, M(IncomeCardStyle), R::OptionFlag, 0, kNoSecondDefault},
    {K::Check, 37, M(IncomeBalanceSheet), R::Value, 0, kNoSecondDefault},
    {K::Check, 39, M(IncomeCommercialAuto), R::Value, 0, kNoSecondDefault},
    {K::Check, 45, M(IncomeOptionAsOther), R::Value, 0, kNoSecondDefault},
    {K::Check, 50, M(IncomePrintOneDecimal), R::Value, 0, kNoSecondDefault},
    {K::Check, 101, M(OldRepairCalc), R::Value, 0, kNoSecondDefault},
    {K::Check, 122, M(NoFloorAreaCheck), R::Value, 0, kNoSecondDefault},
    {K::Check, 51, M(CostPrintOneDecimal), R::Value, 0, kNoSecondDefault},
    {K::Check, 63, M(CostOptionAsOther), R::Value, 0, kNoSecondDefault},
    {K::Option, 67, M(CostMasterLive), R::OptionFlag, 0, kNoSecondDefault},
    {K::Check, 65, M(CostCommercialAuto), R::Value, 0, kNoSecondDefault},
    {K::Option, 45, M(UnitPriceCalc), R::Option, 0, kNoSecondDefault},
    {K::Option, 46, M(UnitPriceCalc), R::Option, 1, kNoSecondDefault},
    {K::Option, 47, M(UnitPriceCalc), R::Option, 2, kNoSecondDefault},
    {K::Option, 48, M(UnitPriceCalc), R::Option, 3, kNoSecondDefault},
    {K::Option, 49, M(UnitPriceCalc), R::Option, 4, kNoSecondDefault},
    {K::Option, 50, M(BuildingUnitPriceCalc), R::Option, 0, kNoSecondDefault},
    {K::Option, 51, M(BuildingUnitPriceCalc), R::Option, 1, kNoSecondDefault},
    {K::Option, 52, M(BuildingUnitPriceCalc), R::Option, 2, kNoSecondDefault},
    {K::Option, 53, M(BuildingUnitPriceCalc), R::Option, 3, kNoSecondDefault},
    {K::Option, 54, M(BuildingUnitPriceCalc), R::Option, 4, kNoSecondDefault},
    {K::Option, 55, M(CopyUnitPriceToVacant), R::Option, 0, kNoSecondDefault},
    {K::Option, 56, M(CopyUnitPriceToVacant), R::Option, 1, kNoSecondDefault},
    {K::Option, 57, M(SalesTimeRateAuto), R::Option, 0, kNoSecondDefault},
    {K::Option, 58, M(SalesTimeRateAuto), R::Option, 1, kNoSecondDefault},
    {K::Check, 81, M(StandardizeByTable), R::Value, 0, kNoSecondDefault},
    {K::Check, 109, M(StandardizeIntegerRound), R::Value, 0, kNoSecondDefault},
    {K::Option, 59, M(IndirectTimeRateAuto), R::Option, 0, kNoSecondDefault},
    {K::Option, 60, M(IndirectTimeRateAuto), R::Option, 1, kNoSecondDefault},
    {K::Option, 61, M(RentalTimeRateAuto), R::Option, 0, kNoSecondDefault},
    {K::Option, 62, M(RentalTimeRateAuto), R::Option, 1, kNoSecondDefault},
    {K::Option, 63, M(CostTimeRateAuto), R::Option, 0, kNoSecondDefault},
    {K::Option, 64, M(CostTimeRateAuto), R::Option, 1, kNoSecondDefault},
};

#undef M

// The values are the grid number, its section, its columns and its rows, then the column headings.
// Grid n stands at position n - 1, and the functions below rely on that order. The headings begin
// with a null entry for column 0, so a column number indexes them directly: in grid 1, column 1 is
// 時点修正 and column 3 is 地域格差.
constexpr SettingsGrid kGrids[] = {
    {1, 6, 3, 3, {nullptr, u"時点修正", u"標準化補正", u"地域格差"}},
    {2, 1, 6, 3, {nullptr, u"街路条件", u"交通条件", u"環境条件", u"行政条件", u"地域格差", u"画地条件 （個性率）"}},
    {3,
     8,
     6,
     12,
     {nullptr, u"", u"標準価格 (円/㎡)", u"鑑定評価額 （円／㎡）", u"総　額 (円)", u"比準した価格 (円/㎡)",
      u"規比準価格 (円/㎡)"}},
    {4, 0, 2, 3, {nullptr, u"地域格差", u"標準化補正"}},
    {5, 5, 2, 3, {nullptr, u"地域格差", u"標準化補正"}},
    {6, 7, 2, 3, {nullptr, u"地域格差", u"標準化補正"}},
};

// The one grid built differently from the rest: it has a label column, a row of rounding words and
// rows of numbers, where the other grids hold three rows of word choices.
constexpr int kPriceGrid = 3;

// Headings of rows 1 to 3 in all grids but the price grid. GridCellChoices offers its words by the
// same row numbers, so both must change together.
const char16_t *const kRuleRows[] = {u"計算方法", u"表示桁数", u"丸め方法"};
// Headings of the price grid's 12 rows. Row 1 takes a rounding word and rows 2 to 12 take a number
// for one price band, so the band headed 10,000未満 is row 4. The number of entries has to match the
// row count of grid 3 in kGrids.
const char16_t *const kPriceRows[] = {u"端数処理方法",        u"100未満",
                                      u"1,000未満",           u"10,000未満",
                                      u"100,000未満",         u"1,000,000未満",
                                      u"10,000,000未満",      u"100,000,000未満",
                                      u"1,000,000,000未満",   u"10,000,000,000未満",
                                      u"100,000,000,000未満", u"100,000,000,000以上"};

// The heading tables use null for a place without a heading, and this turns it into an empty
// string.
QString Str(const char16_t *text) {
    return text ? QString::fromUtf16(text) : QString();
}

// One list for both uses, row 3 of the rule grids and row 1 of the price grid, so the two always
// offer the same words.
QStringList RoundingWords() {
    return {QStringLiteral("四捨五入"), QStringLiteral("切り上げ"), QStringLiteral("切り捨て")};
}

// Summary styles that rule out the group evaluation, and the two that allow it.
constexpr int kStylesWithoutGroups[] = {12, 15, 16, 40, 68, 82};
// The two lists together cover the options of frame 10. A style added to that frame but to neither
// list would leave check 117 enabled or disabled as the style chosen before it did.
constexpr int kStylesWithGroups[] = {27, 73};

// Rows and columns count from 1, so the heading row 0 and heading column 0 are not valid cells. In
// grid 2, with 3 rows and 6 columns, row 3 column 6 is valid and row 4 column 1 is not.
bool ValidGridCell(int grid, int row, int column) {
    // Has to come first, since the grid number is used as an array index right after it.
    if (grid < 1 || grid > kSettingsGrids)
        return false;
    const SettingsGrid &g = kGrids[grid - 1];
    return row >= 1 && row <= g.rows && column >= 1 && column <= g.columns;
}

} // namespace

// The position in the returned span is the frame number that SettingsControl carries. The span
// looks into a constant table and stays valid for the whole run.
std::span<const SettingsFrame> SettingsFrames() {
    return kFrames;
}

// Callers may depend on the order: saving and loading go through the controls as listed, and
// setting one control can change others.
std::span<const SettingsControl> SettingsControls() {
    return kControls;
}

// Searches from the start and returns the first match, so a kind and index must not occur twice.
// The pointer leads into the constant table and is never to be freed; it is null when no such
// control exists.
const SettingsControl *FindSettingsControl(SettingsControlKind kind, int index) {
    for (const SettingsControl &c : kControls)
        if (c.kind == kind && c.index == index)
            return &c;
    return nullptr;
}

int SectionOf(SettingsControlKind kind, int index) {
    const SettingsControl *c = FindSettingsControl(kind, index);
    // Goes from the control to its frame and from there to the section: Option 82 is in frame 10,
    // which lies in section 1, and Check 10 is in frame 35, which lies in section 8. An unknown
    // control gives -1, which no frame uses.
    return c ? kFrames[c->frame].section : -1;
}

int OptionGroupOf(int option) {
    // Built once, on the first call, because SetOption asks for the group of every option whenever
    // one is chosen, and searching the control table each time would multiply the work.
    static const std::array<qint16, kSettingsOptions> groups = [] {
        std::array<qint16, kSettingsOptions> g{};
        // Marks option numbers without a control. Frame numbers begin at 0, so 0 could not serve
        // as the mark.
        g.fill(-1);
        for (const SettingsControl &c : kControls)
            if (c.kind == K::Option)
                g[c.index] = c.frame;
        // The index of an option is used as a position here, so option indexes in kControls must
        // stay below kSettingsOptions.
        return g;
    }();
    // Returns the frame number as the group: 45 to 49 all give 15 and so exclude one another,
    // while 50 gives 17. Numbers outside the range give -1 and do not throw.
    return option >= 0 && option < kSettingsOptions ? groups[option] : -1;
}

// The names are those of the tables in the settings database, so they must agree exactly with the
// file.
QString SettingsTableName(SettingsTable table) {
    // There is no default case, so a compiler that checks switches over enums can point out a
    // table added without a name. The empty return below serves only a value outside the enum.
    switch (table) {
    case SettingsTable::Text:
        return QStringLiteral("文字テーブル");
    case SettingsTable::Number:
        return QStringLiteral("数値テーブル");
    case SettingsTable::GridText:
        return QStringLiteral("SS文字テーブル");
    case SettingsTable::GridNumber:
        return QStringLiteral("SS数値テーブル");
    }
    return QString();
}

// Throws for an unknown grid because a reference has to lead to something. The other grid queries
// answer such a number with a label or an empty list.
const SettingsGrid &SettingsGridOf(int n) {
    if (n < 1 || n > kSettingsGrids)
        throw std::out_of_range("no such grid");
    return kGrids[n - 1];
}

// Decides how a cell is treated everywhere else: which table its key names, whether it is saved at
// all, and which record member it fills. In the price grid, row 1 column 2 is text, row 2 column 2
// is a number and row 2 column 1 is a label.
GridCellKind GridCellKindOf(int grid, int row, int column) {
    // A position outside the grid counts as a label, so the member lookups below return null for
    // it and no array is reached with a bad index.
    if (!ValidGridCell(grid, row, column))
        return GridCellKind::Label;
    // In the other grids every valid cell is a word choice, column 1 included; the label column
    // exists only in the price grid.
    if (grid != kPriceGrid)
        return GridCellKind::Text;
    if (column == 1)
        return GridCellKind::Label;
    return row == 1 ? GridCellKind::Text : GridCellKind::Number;
}

QStringList GridRowHeadings(int grid) {
    // Starts with an empty entry for the heading row, so that headings[row] fits the row number.
    // The price grid gives 13 entries, the other grids 4, and an unknown grid number just this
    // one.
    QStringList headings{QString()};
    if (grid == kPriceGrid) {
        for (const char16_t *r : kPriceRows)
            headings << Str(r);
    } else if (grid >= 1 && grid <= kSettingsGrids) {
        for (const char16_t *r : kRuleRows)
            headings << Str(r);
    }
    return headings;
}

// The words offered here are also what is stored, since grid text is saved as it stands. Changing
// a word would leave files already saved with a value that is no longer among the choices.
QStringList GridCellChoices(int grid, int row) {
    // Rows 2 and below of the price grid take numbers, so they have no choices. The column is not
    // asked for: GridCellKindOf is what tells the label in column 1 from the cells beside it.
    if (grid == kPriceGrid)
        return row == 1 ? RoundingWords() : QStringList();
    if (grid < 1 || grid > kSettingsGrids)
        return {};
    switch (row) {
    case 1:
        return {QStringLiteral("和"), QStringLiteral("積")};
    case 2:
        return {QStringLiteral("整数"), QStringLiteral("小数１位")};
    case 3:
        return RoundingWords();
    default:
        return {};
    }
}

// Puts the grid number in the place of the control index. Row 4, column 2 of the price grid
// becomes the key 3, 4, 2 in the grid number table, and row 1, column 2 becomes 3, 1, 2 in the
// grid text table.
SettingsItemKey GridItemKey(int grid, int row, int column) {
    // Everything that is not a number falls to the text table, labels and invalid positions too,
    // so a caller has to rule those out with GridCellKindOf before it uses the key.
    const SettingsTable table =
        GridCellKindOf(grid, row, column) == GridCellKind::Number ? SettingsTable::GridNumber : SettingsTable::GridText;
    return {table, static_cast<qint16>(grid), static_cast<qint16>(row), static_cast<qint16>(column)};
}

// Turns a stored double into the 16-bit value of the record and the form. In the default rounding
// mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Values beyond the range stop
// at its ends, so 40000 gives 32767.
qint16 ToSettingsInteger(double data) {
    // Tested first because NaN compares false with everything, so the limits below could not be
    // relied on to catch it.
    if (std::isnan(data))
        return 0;
    // The limits are applied before the cast, since converting a double that does not fit into the
    // integer type is undefined behaviour in C++.
    return static_cast<qint16>(qBound(-32768.0, std::nearbyint(data), 32767.0));
}

// Several rows may lead to one member: options 45 to 49 carry the values 0 to 4 for UnitPriceCalc.
// One control may also have several rows: option 82 stands for 7 in SummaryStyleNo and for 6 in
// PrintStyleNo. A radio group need not bind all its options; of 13 and 14 only 14 has a row, with
// the value 1. When a style is added, its number has to be unused among the rows of the same
// member.
std::span<const NumberItemBinding> NumberItemBindings() {
    return kBindings;
}

// Returns a reference into the given record, so an assignment changes the record itself and the
// reference must not outlive it. A third text would need a branch here as well as a row in
// kControls.
QString &TextMemberOf(SettingsRecord &s, int text) {
    if (text == 0)
        return s.MapPermitNo;
    if (text == 1)
        return s.StdLotReportTitle;
    throw std::out_of_range("no such text");
}

// Null means that the cell holds no text: a label, a number cell or a position outside the grid.
// Otherwise the pointer leads into the given record and is valid only as long as that record.
QString *GridTextMemberOf(SettingsRecord &s, int grid, int row, int column) {
    if (GridCellKindOf(grid, row, column) != GridCellKind::Text)
        return nullptr;
    switch (grid) {
    case 1:
        // The record's tables take the column first and then the row, the reverse of this
        // function's arguments. Row 2, column 3 of grid 1 is KijunRules(3, 2).
        return &s.KijunRules(column, row);
    case 2:
        return &s.FactorRules(column, row);
    case 3:
        // The price grid has text in row 1 only, so the column alone picks the entry, from 2 to 6.
        return &s.PriceRoundMethod[column];
    case 4:
        return &s.SalesRules(column, row);
    case 5:
        return &s.IncomeRules(column, row);
    case 6:
        return &s.CostRules(column, row);
    default:
        return nullptr;
    }
}

// The counterpart of GridTextMemberOf for numbers. For a given cell at most one of the two returns
// a pointer, and for a label both return null.
double *GridNumberMemberOf(SettingsRecord &s, int grid, int row, int column) {
    if (GridCellKindOf(grid, row, column) != GridCellKind::Number)
        return nullptr;
    // No switch over the grid is needed, because only the price grid has number cells. Column and
    // row change places here too, and they run from 2 to 6 and from 2 to 12.
    return &s.PriceRoundDigits(column, row);
}

// --- SettingsForm ---

SettingsForm::SettingsForm() {
    // All boxes start enabled. From then on only 102, 121 and 117 change, through the reactions
    // below.
    m_checkEnabled.fill(true);
}

qint16 SettingsForm::Check(int i) const {
    // The checked access throws std::out_of_range for a bad index. A negative number becomes a
    // very large unsigned one in the cast and is caught in the same way.
    return m_checks.at(static_cast<std::size_t>(i));
}

// Stores the value and then lets the dependent boxes follow. It does not ask whether the box is
// enabled: that state is for the screen, and loading or a preset may set a disabled box.
void SettingsForm::SetCheck(int i, qint16 value) {
    qint16 &v = m_checks.at(static_cast<std::size_t>(i));
    // Besides saving work, this ends the chain of reactions, because a box that already has the
    // wanted value triggers nothing further.
    if (v == value)
        return;
    v = value;
    // Comes after the assignment, since the reaction reads the new value from m_checks.
    reactToCheck(i);
}

bool SettingsForm::CheckEnabled(int i) const {
    return m_checkEnabled.at(static_cast<std::size_t>(i));
}

// May call SetCheck again and so run nested. Ticking 102 while 121 is ticked first clears 121;
// that nested call finds 121 unticked and enables 102, and then the outer call disables 121. The
// end state is 102 ticked and enabled, 121 clear and disabled.
void SettingsForm::reactToCheck(int i) {
    const bool ticked = m_checks[i] != 0;
    switch (i) {
    case 102:
    case 121: {
        // Distances all in metres and all in kilometres exclude each other.
        const int other = i == 102 ? 121 : 102;
        if (ticked)
            SetCheck(other, 0);
        // Set after the other box is cleared, and in both directions, so unticking one box makes
        // the other available again.
        m_checkEnabled[other] = !ticked;
        break;
    }
    case 117:
        // The hidden box keeps the older group evaluation in step.
        SetCheck(86, m_checks[117]);
        break;
    default:
        break;
    }
}

bool SettingsForm::Option(int i) const {
    return m_options.at(static_cast<std::size_t>(i));
}

// Choosing an option clears the others in its frame, as radio buttons do. Clearing one chooses no
// replacement, so a group can be left without a choice, as happens for a moment while stored
// options are being loaded.
void SettingsForm::SetOption(int i, bool chosen) {
    bool &v = m_options.at(static_cast<std::size_t>(i));
    // Choosing an option that is already chosen does nothing, so its reaction is not run a second
    // time.
    if (v == chosen)
        return;
    v = chosen;
    // Reactions belong to the option that becomes chosen; one that is cleared has none.
    if (!chosen)
        return;
    // With 73 chosen, choosing 12 finds both in frame 10, clears 73 and then runs the reaction for
    // 12, which unticks and disables check 117.
    const int group = OptionGroupOf(i);
    // The others are cleared directly and not through SetOption, which is enough because clearing
    // has no reaction.
    for (int o = 0; o < kSettingsOptions; ++o)
        if (o != i && OptionGroupOf(o) == group)
            m_options[o] = false;
    reactToOption(i);
}

// Acts on the summary style options alone; a number in neither list passes through without effect.
void SettingsForm::reactToOption(int i) {
    if (std::find(std::begin(kStylesWithoutGroups), std::end(kStylesWithoutGroups), i) !=
        std::end(kStylesWithoutGroups)) {
        // Done through SetCheck so that the usual reaction runs and clears 86 along with 117.
        SetCheck(117, 0);
        // Needed although 117 passes its value on: if 117 is already clear, the call above returns
        // early and a ticked 86 would remain.
        SetCheck(86, 0);
        m_checkEnabled[117] = false;
    } else if (std::find(std::begin(kStylesWithGroups), std::end(kStylesWithGroups), i) !=
               std::end(kStylesWithGroups)) {
        // Only makes the box available again. A tick taken away by another style does not come
        // back, so the user has to set it anew.
        m_checkEnabled[117] = true;
    }
}

QString SettingsForm::Text(int i) const {
    // Text indexes are 0 and 1, the same numbers TextMemberOf takes; others throw
    // std::out_of_range.
    return m_texts.at(static_cast<std::size_t>(i));
}

void SettingsForm::SetText(int i, const QString &text) {
    m_texts.at(static_cast<std::size_t>(i)) = text;
}

// Replaces the whole list and has to be called before a text can be selected.
void SettingsForm::SetComboItems(const QStringList &items) {
    m_comboItems = items;
    // The old position could lie past the end of the new list or point to a different entry, so
    // the selection is dropped even if the same text is present again.
    m_comboIndex = -1;
}

QString SettingsForm::ComboText() const {
    // Without a selection the text is empty, and that is also what gets saved for the combo.
    return m_comboIndex >= 0 ? m_comboItems.at(m_comboIndex) : QString();
}

// The text must match an item exactly, including upper and lower case. If none matches, indexOf
// gives -1, so a failed call also removes the earlier selection; the result tells the caller to
// choose something else. With equal items the first one is taken.
bool SettingsForm::SelectComboText(const QString &text) {
    m_comboIndex = static_cast<int>(m_comboItems.indexOf(text));
    return m_comboIndex >= 0;
}

QString SettingsForm::GridText(int grid, int row, int column) const {
    // Checks the position only, not the kind of the cell. Texts and numbers have separate stores,
    // so a number cell can be asked for its text without an error, but it gives what the text
    // store holds and not the number.
    if (!ValidGridCell(grid, row, column))
        throw std::out_of_range("no such grid cell");
    // The grid number is shifted by one, while row and column are used as they are; the entries at
    // row 0 and column 0 are left unused.
    return m_gridTexts[grid - 1][row][column];
}

void SettingsForm::SetGridText(int grid, int row, int column, const QString &text) {
    // The cell arrays are indexed directly below, so this check is the one barrier against a wrong
    // position.
    if (!ValidGridCell(grid, row, column))
        throw std::out_of_range("no such grid cell");
    // The text is taken as it is and not compared with GridCellChoices, so a word from an older
    // file stays until it is replaced.
    m_gridTexts[grid - 1][row][column] = text;
}

double SettingsForm::GridNumber(int grid, int row, int column) const {
    if (!ValidGridCell(grid, row, column))
        throw std::out_of_range("no such grid cell");
    // A value can be asked for in any valid cell, but only number cells of the price grid are
    // saved and loaded by the settings store.
    return m_gridNumbers[grid - 1][row][column];
}

void SettingsForm::SetGridNumber(int grid, int row, int column, double value) {
    if (!ValidGridCell(grid, row, column))
        throw std::out_of_range("no such grid cell");
    // Stored as a double without rounding or limits, and a change here triggers no reaction in
    // other controls.
    m_gridNumbers[grid - 1][row][column] = value;
}

} // namespace doza

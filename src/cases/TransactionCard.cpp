/*
 * Describes the transaction card as data and connects it with its session, its calculation and the
 * allocation sheet. The tables map controls to header fields, values, codes and grid cells;
 * TransactionCardKind bundles them and the session is made from that description. The hooks of
 * SetUpSession tie in the rest: a found case also loads the sheet, and a save writes the sheet too
 * or fails. The sheet lives in one static slot, emptied when a session is set up and filled on
 * first use, so callers should reach it through transactionAllocationSheet().
 */
#include "cases/TransactionCard.h"

#include <QFileInfo>
#include <QLocale>
#include <memory>

#include "cases/CaseMapPictures.h"
#include "cases/calc/TimeAdjustment.h"
#include "cases/calc/TransactionCalc.h"
#include "cases/transaction/AllocationRemarks.h"
#include "cases/transaction/AllocationSheet.h"
#include "cases/transaction/AllocationStore.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/RecordHelpers.h"
#include "storage/CaseKinds.h"

namespace doza {

namespace {

// Holds the one allocation sheet and owns it. The slot is returned by reference so that
// SetUpSession can empty it and transactionAllocationSheet() can fill it. A function-local static
// is built on the first call, so it does not depend on the order in which other statics are
// initialised.
std::unique_ptr<AllocationSheet> &allocationSheetSlot() {
    static std::unique_ptr<AllocationSheet> sheet;
    return sheet;
}

// The sheet when the card has one already; a sheet made later starts cleared anyway.
AllocationSheet *loadedAllocationSheet() {
    // Null while no sheet has been made. The pointer does not own the sheet and dies with it when
    // the slot is reset, so use it at once and do not keep it.
    return allocationSheetSlot().get();
}

// Header 取引宅地１, control by control. ImN_T01_3(26) comes before the value rows, which win on load.
constexpr CardFieldItem kHeader[] = {
    {"ImT_T01_1", 1, "KEY和暦", CardConv::Trimmed},
    {"ImT_T01_1", 2, "事例番号", CardConv::Trimmed},
    {"ImT_T01_1", 3, "評価員", CardConv::Trimmed},
    {"ImT_T01_1", 4, "分科会", CardConv::Trimmed},
    {"ImT_T01_1", 5, "調査和暦", CardConv::Trimmed},
    {"ImT_T01_1", 6, "所在地番", CardConv::Trimmed},
    {"ImT_T01_1", 7, "住居表示", CardConv::Trimmed},
    {"ImT_T01_1", 8, "仮換地", CardConv::Trimmed},
    {"ImT_T01_1", 9, "所有者前", CardConv::Trimmed},
    {"ImT_T01_1", 10, "所有者後", CardConv::Trimmed},
    {"ImT_T01_1", 11, "土地の種別", CardConv::Trimmed},
    {"ImT_T01_1", 12, "類型", CardConv::Trimmed},
    {"ImT_T01_1", 13, "その他類型", CardConv::Trimmed},
    {"ImT_T01_1", 14, "現況地目", CardConv::Trimmed},
    {"ImT_T01_1", 15, "その他特記事項", CardConv::Trimmed},
    {"ImT_T01_1", 16, "建築和暦", CardConv::Trimmed},
    {"ImT_T01_1", 17, "構造", CardConv::Trimmed},
    {"ImT_T01_1", 18, "その他構造", CardConv::Trimmed},
    {"ImT_T01_1", 19, "用途", CardConv::Trimmed},
    {"ImT_T01_1", 20, "取引和暦", CardConv::Trimmed},
    {"ImT_T01_1", 21, "取引時点", CardConv::Trimmed},
    {"ImT_T01_1", 22, "事情の有無", CardConv::Trimmed},
    {"ImT_T01_1", 23, "事情の内容", CardConv::Trimmed},
    {"ImT_T01_1", 24, "限定価格", CardConv::Trimmed},
    {"ImT_T01_1", 25, "その他事情", CardConv::Trimmed},
    {"ImT_T01_1", 26, "契約当事者", CardConv::Trimmed},
    {"ImT_T01_1", 27, "自己取扱", CardConv::Trimmed},
    {"ImT_T01_1", 28, "その他収集源", CardConv::Trimmed},
    {"ImT_T01_1", 29, "付近標準地", CardConv::Trimmed},
    {"ImT_T01_1", 30, "付近基準地", CardConv::Trimmed},
    {"ImT_T01_1", 31, "属性買主", CardConv::Trimmed},
    {"ImT_T01_1", 32, "属性売主", CardConv::Trimmed},
    {"ImT_T01_1", 33, "付近の目標物", CardConv::Trimmed},
    {"ImT_T01_1", 34, "郵便検索", CardConv::Trimmed},
    {"ImT_T01_1", 35, "郵便番号", CardConv::Trimmed},
    {"ImT_T01_1", 36, "地番", CardConv::AsStored},
    {"ImT_T01_1", 37, "配分法の適用区分", CardConv::Trimmed},
    {"ImT_T01_1", 38, "配分法の適用その他", CardConv::Trimmed},
    {"ImT_T01_1", 39, "地代月額年額区分", CardConv::Trimmed},
    {"ImT_T01_1", 40, "借地開始時期", CardConv::Trimmed},
    {"ImT_T01_1", 41, "契約日和暦", CardConv::Trimmed},
    {"ImT_T01_1", 42, "路線価和暦１", CardConv::AsStored},
    {"ImT_T01_1", 43, "路線価和暦２", CardConv::AsStored},
    {"ImT_T01_1", 44, "路線価和暦３", CardConv::AsStored},
    {"ImT_T01_1", 45, "所在地番カナ", CardConv::AsStored},
    {"ImT_T01_1", 46, "郡市区町村名", CardConv::AsStored},
    {"ImT_T01_1", 47, "その他の地番等", CardConv::AsStored},
    {"ImT_T01_1", 48, "登記地目", CardConv::AsStored},
    {"ImT_T01_1", 49, "再構築の適否", CardConv::AsStored},
    {"ImT_T01_1", 50, "再構築の理由", CardConv::AsStored},
    {"ImT_T01_1", 51, "時点修正和暦", CardConv::AsStored},
    {"ImT_T01_1", 52, "固定資産状況類似地域番号", CardConv::AsStored},
    {"ImT_T01_1", 53, "固定資産和暦", CardConv::AsStored},
    {"ImT_T01_1", 54, "固定資産備考", CardConv::AsStored},
    {"ImT_T01_1", 55, "固定路線価番号", CardConv::AsStored},
    {"ImT_T01_1", 56, "閲覧評価員", CardConv::AsStored},
    {"ImT_T01_1", 57, "閲覧和暦", CardConv::AsStored},
    {"ImT_T01_1", 58, "閲覧ログ番号", CardConv::AsStored},
    {"ImT_T01_1", 59, "収集用事例番号１", CardConv::AsStored},
    {"ImT_T01_1", 60, "識別コード", CardConv::AsStored},
    {"ImT_T01_1", 61, "ブロック名", CardConv::AsStored},
    {"ImT_T01_1", 62, "取引価格特記事項", CardConv::AsStored},
    {"ImT_T01_1", 63, "固定路線価和暦", CardConv::AsStored},
    {"ImT_T01_2", 0, "地域の特性", CardConv::Trimmed},
    {"ImT_T01_2", 1, "街路方位", CardConv::Trimmed},
    {"ImT_T01_2", 2, "街路駅前区分", CardConv::Trimmed},
    {"ImT_T01_2", 3, "歩道の状態", CardConv::Trimmed},
    {"ImT_T01_2", 4, "舗装の状態", CardConv::Trimmed},
    {"ImT_T01_2", 5, "街路種類", CardConv::Trimmed},
    {"ImT_T01_2", 6, "道路名", CardConv::Trimmed},
    {"ImT_T01_2", 7, "系統連続性", CardConv::Trimmed},
    {"ImT_T01_2", 8, "最寄り駅線", CardConv::Trimmed},
    {"ImT_T01_2", 9, "最寄り駅", CardConv::Trimmed},
    {"ImT_T01_2", 10, "最寄り駅方位", CardConv::Trimmed},
    {"ImT_T01_2", 11, "最寄り駅近接区分", CardConv::Trimmed},
    {"ImT_T01_2", 12, "最寄りバス停", CardConv::Trimmed},
    {"ImT_T01_2", 13, "最寄りバス停方位", CardConv::Trimmed},
    {"ImT_T01_2", 14, "最寄り公共施設", CardConv::Trimmed},
    {"ImT_T01_2", 15, "最寄り商業施設", CardConv::Trimmed},
    {"ImT_T01_2", 16, "最寄りその他", CardConv::Trimmed},
    {"ImT_T01_2", 17, "日照通風等", CardConv::Trimmed},
    {"ImT_T01_2", 18, "地質地盤地勢等", CardConv::Trimmed},
    {"ImT_T01_2", 19, "隣接不動産", CardConv::Trimmed},
    {"ImT_T01_2", 20, "水道", CardConv::Trimmed},
    {"ImT_T01_2", 21, "ガス", CardConv::Trimmed},
    {"ImT_T01_2", 22, "下水道", CardConv::Trimmed},
    {"ImT_T01_2", 23, "嫌悪施設", CardConv::Trimmed},
    {"ImT_T01_2", 24, "環境その他", CardConv::Trimmed},
    {"ImT_T01_2", 25, "街路条件その他１", CardConv::AsStored},
    {"ImT_T01_2", 26, "街路条件その他２", CardConv::AsStored},
    {"ImT_T01_2", 27, "街路条件その他３", CardConv::AsStored},
    {"ImT_T01_2", 28, "最寄商業中心名", CardConv::AsStored},
    {"ImT_T01_2", 29, "最寄圏域中心名", CardConv::AsStored},
    {"ImT_T01_2", 30, "最寄幹線道路名", CardConv::AsStored},
    {"ImT_T01_2", 31, "接近条件条件その他１", CardConv::AsStored},
    {"ImT_T01_2", 32, "接近条件条件その他２", CardConv::AsStored},
    {"ImT_T01_2", 33, "接近条件条件その他３", CardConv::AsStored},
    {"ImT_T01_2", 34, "危険嫌悪施設有無", CardConv::AsStored},
    {"ImT_T01_2", 35, "環境条件その他１", CardConv::AsStored},
    {"ImT_T01_2", 36, "環境条件その他２", CardConv::AsStored},
    {"ImT_T01_2", 37, "環境条件その他３", CardConv::AsStored},
    {"ImT_T01_2", 38, "最寄り駅の性格", CardConv::AsStored},
    {"ImT_T01_3", 0, "高低差", CardConv::Trimmed},
    {"ImT_T01_3", 1, "傾斜度", CardConv::Trimmed},
    {"ImT_T01_3", 2, "傾斜向", CardConv::Trimmed},
    {"ImT_T01_3", 3, "形状", CardConv::Trimmed},
    {"ImT_T01_3", 4, "接面状況", CardConv::Trimmed},
    {"ImT_T01_3", 5, "接面方位１", CardConv::Trimmed},
    {"ImT_T01_3", 6, "接面舗装１", CardConv::Trimmed},
    {"ImT_T01_3", 7, "接面方位２", CardConv::Trimmed},
    {"ImT_T01_3", 8, "接面舗装２", CardConv::Trimmed},
    {"ImT_T01_3", 9, "接面方位３", CardConv::Trimmed},
    {"ImT_T01_3", 10, "接面舗装３", CardConv::Trimmed},
    {"ImT_T01_3", 11, "セットバック", CardConv::Trimmed},
    {"ImT_T01_3", 12, "画地その他", CardConv::Trimmed},
    {"ImT_T01_3", 13, "区域区分", CardConv::Trimmed},
    {"ImT_T01_3", 14, "主たる用途地域", CardConv::Trimmed},
    {"ImT_T01_3", 15, "地域地区１", CardConv::Trimmed},
    {"ImT_T01_3", 16, "その他の時１", CardConv::Trimmed},
    {"ImT_T01_3", 17, "地域地区高度１", CardConv::Trimmed},
    {"ImT_T01_3", 18, "地域地区２", CardConv::Trimmed},
    {"ImT_T01_3", 19, "その他の時２", CardConv::Trimmed},
    {"ImT_T01_3", 20, "地域地区高度２", CardConv::Trimmed},
    {"ImT_T01_3", 21, "地域地区３", CardConv::Trimmed},
    {"ImT_T01_3", 22, "その他の時３", CardConv::Trimmed},
    {"ImT_T01_3", 23, "地域地区高度３", CardConv::Trimmed},
    {"ImT_T01_3", 24, "防火地域", CardConv::Trimmed},
    {"ImT_T01_3", 25, "備考", CardConv::Trimmed},
    {"ImT_T01_3", 26, "特記事項", CardConv::Trimmed},
    {"ImT_T01_3", 27, "自然公園法", CardConv::Trimmed},
    {"ImT_T01_3", 29, "その他特記事項２項目２", CardConv::AsStored},
    {"ImT_T01_3", 30, "その他特記事項２項目３", CardConv::AsStored},
    {"ImT_T01_3", 31, "接面種類１", CardConv::Trimmed},
    {"ImT_T01_3", 32, "接面種類２", CardConv::Trimmed},
    {"ImT_T01_3", 33, "接面種類３", CardConv::Trimmed},
    {"ImT_T01_3", 34, "測地系区分", CardConv::AsStored},
    {"ImT_T01_3", 35, "座標コード", CardConv::AsStored},
    {"ImT_T01_3", 36, "標準画地高低差", CardConv::AsStored},
    {"ImT_T01_3", 37, "標準画地形状", CardConv::AsStored},
    {"ImT_T01_3", 38, "標準画地方位", CardConv::AsStored},
    {"ImT_T01_3", 39, "標準画地接面状況", CardConv::AsStored},
    {"ImT_T01_3", 40, "行政条件その他１", CardConv::AsStored},
    {"ImT_T01_3", 41, "行政条件その他２", CardConv::AsStored},
    {"ImT_T01_3", 42, "行政条件その他３", CardConv::AsStored},
    {"ImT_T01_3", 43, "特記事項ａ", CardConv::AsStored},
    {"ImT_T01_3", 44, "特記事項ｂ", CardConv::AsStored},
    {"ImT_T01_3", 45, "特記事項ｃ", CardConv::AsStored},
    {"ImT_T01_3", 46, "特記事項ｄ", CardConv::AsStored},
    {"ImT_T01_3", 47, "特記事項ｅ", CardConv::AsStored},
    {"ImT_T01_3", 48, "特記事項ｆ", CardConv::AsStored},
    {"ImT_T01_3", 49, "特記事項ｇ", CardConv::AsStored},
    {"ImT_T01_3", 50, "特記事項ｈ", CardConv::AsStored},
    {"ImT_T01_3", 51, "特記事項ｉ", CardConv::AsStored},
    {"ImT_T01_3", 52, "特記事項ｊ", CardConv::AsStored},
    {"ImT_T01_3", 53, "特記事項ｋ", CardConv::AsStored},
    {"ImT_T01_3", 54, "特記事項ｌ", CardConv::AsStored},
    {"ImT_T01_3", 55, "文字予備１", CardConv::AsStored},
    {"ImT_T01_3", 56, "文字予備２", CardConv::AsStored},
    {"ImT_T01_3", 57, "文字予備３", CardConv::AsStored},
    {"ImT_T01_3", 58, "文字予備４", CardConv::AsStored},
    {"ImT_T01_3", 59, "文字予備５", CardConv::AsStored},
    {"ImT_T01_3", 60, "文字予備６", CardConv::AsStored},
    {"ImT_T01_3", 61, "文字予備７", CardConv::AsStored},
    {"ImT_T01_3", 62, "文字予備８", CardConv::AsStored},
    {"ImT_T01_3", 63, "文字予備９", CardConv::AsStored},
    {"ImT_T01_3", 64, "文字予備１０", CardConv::AsStored},
    {"ImN_T01_3", 26, "rivuvi特例容積率", CardConv::Number},
    {"ImT_T01_4", 5, "路線価和暦", CardConv::AsStored},
    {"ImT_T01_5", 5, "路線価和暦見込", CardConv::AsStored},
    {"Cmb_T01_4", 0, "用途区分", CardConv::AsStored, true},
    {"ImN_T01_4", 23, "標準的画地街路幅員", CardConv::Number, true},
    {"SSOption_T01_1", 0, "規模区分", CardConv::OptionPair, false, 1, 1, 2},
    {"SSOption_T01_1", 2, "事例区分公開", CardConv::OptionPair, false, 3, 0, 9},
    {"SSCheck_T01_3", 0, "確定フラグ", CardConv::CheckValue},
    {"SSCheck_T01_2", 0, "街路接面道路", CardConv::Check},
    {"SSOption1", 0, "事例区分", CardConv::CaseClass, false, 1},
    {"SSCheck1", 0, "公開サイン", CardConv::Check},
};

// The only single field that the correction table holds for this card; its other columns are the
// grid texts in kCorrectionCells.
constexpr CardFieldItem kCorrection[] = {
    {"SSCheck_T01_4", 0, "建付スラッシュ", CardConv::Check},
};

// Two grids share the correction table, 12 rows each. The page 5 grid uses the field names that
// begin with 見込地, so the rows of the two pages do not overwrite each other.
constexpr CardGridTextItem kCorrectionCells[] = {
    {"vaSpread_T01_4", 1, "標準条件", CardConv::AsStored, 12},
    {"vaSpread_T01_4", 3, "標準内容", CardConv::AsStored, 12},
    {"vaSpread_T01_4", 4, "標準その他内容", CardConv::Trimmed, 12},
    {"vaSpread_T01_5", 1, "見込地標準条件", CardConv::AsStored, 12},
    {"vaSpread_T01_5", 3, "見込地標準内容", CardConv::AsStored, 12},
    {"vaSpread_T01_5", 4, "見込地標準その他内容", CardConv::Trimmed, 12},
};

// The day of the 価格年 date (value 16 of pages 4 and 5) is always 1.
constexpr CardValueRange kValues[] = {
    {1, 1, 68, "ImN_T01_1"},         {2, 0, 15, "ImN_T01_2"}, {3, 0, 42, "ImN_T01_3"},         {4, 0, 13, "ImN_T01_4"},
    {4, 14, 22, "ImN_T01_4", 16, 1}, {5, 0, 9, "ImN_T01_5"},  {5, 14, 22, "ImN_T01_5", 16, 1},
};

// Columns 2 and 5 carry numbers; 1, 3 and 4 are texts of the correction table.
constexpr unsigned kNumericCols = (1u << 2) | (1u << 5);
// Bit n of the mask stands for column n, so kNumericCols is 4 + 32 = 36 and bit 0 is unused. The
// text columns 1, 3 and 4 are left out here because kCorrectionCells maps them.
constexpr CardGridRange kGrids[] = {
    {4, "vaSpread_T01_4", 12, 5, kNumericCols, GridValueNumber100},
    {5, "vaSpread_T01_5", 12, 5, kNumericCols, GridValueNumber100},
};

// Page, then first and last index of the text inputs with a code. Page 1 includes input 56, whose
// code is shown in lblHyokainCD and reset for a new case. On pages 4 and 5 the single input 5 has
// one.
constexpr CardCodeRange kCodes[] = {
    {1, 1, 63}, {2, 0, 38}, {3, 0, 64}, {4, 5, 5}, {5, 5, 5},
};

// Inputs 34, 35, 45, 58, 60 and 61 of page 1 keep their own input format.
constexpr CardClearRange kClear[] = {
    {"ImN_T01_1", 1, 68, CardClear::Number},
    {"ImT_T01_1", 1, 33, CardClear::Text},
    {"ImT_T01_1", 34, 35, CardClear::TextKeepFormat},
    {"ImT_T01_1", 36, 44, CardClear::Text},
    {"ImT_T01_1", 45, 45, CardClear::TextKeepFormat},
    {"ImT_T01_1", 46, 57, CardClear::Text},
    {"ImT_T01_1", 58, 58, CardClear::TextKeepFormat},
    {"ImT_T01_1", 59, 59, CardClear::Text},
    {"ImT_T01_1", 60, 61, CardClear::TextKeepFormat},
    {"ImT_T01_1", 62, 63, CardClear::Text},
    {"ImN_T01_2", 0, 15, CardClear::Number},
    {"ImT_T01_2", 0, 38, CardClear::Text},
    {"ImN_T01_3", 0, 42, CardClear::Number},
    {"ImT_T01_3", 0, 64, CardClear::Text},
    {"ImT_T01_4", 5, 5, CardClear::Text},
    {"ImN_T01_4", 0, 22, CardClear::Number},
    {"ImT_T01_5", 5, 5, CardClear::Text},
    {"ImN_T01_5", 0, 9, CardClear::Number},
    {"ImN_T01_5", 14, 22, CardClear::Number},
};

// The inputs by the page they stand on, in the order of the page.
constexpr TransactionCardItem kItems[] = {
    {"ImT_T01_1", 0, 1, "管理番号（整理番号）"}, // no byte limit: the key check warns past 20 bytes
    {"ImT_T01_1", 1, 1, "価格年 元号"},
    {"ImT_T01_1", 2, 1, "事例番号"},
    {"ImT_T01_1", 3, 1, "評価員"},
    {"ImT_T01_1", 4, 1, "分科会"},
    {"ImT_T01_1", 5, 1, "調査年月日 元号"},
    {"ImT_T01_1", 6, 1, "所在地"},
    {"ImT_T01_1", 7, 1, "住居表示"},
    {"ImT_T01_1", 8, 1, "仮換地番号"},
    {"ImT_T01_1", 9, 1, "所有者・居住者・店舗ビル名（前）"},
    {"ImT_T01_1", 10, 1, "所有者・居住者・店舗ビル名（後）"},
    {"ImT_T01_1", 11, 1, "土地の種別"},
    {"ImT_T01_1", 12, 1, "類型"},
    {"ImT_T01_1", 13, 1, "類型 その他の時"},
    {"ImT_T01_1", 14, 1, "現況地目"},
    {"ImT_T01_1", 16, 1, "建築時期 元号"},
    {"ImT_T01_1", 17, 1, "構造"},
    {"ImT_T01_1", 18, 1, "構造 その他の時"},
    {"ImT_T01_1", 19, 1, "用途"},
    {"ImT_T01_1", 20, 1, "登記原因日 元号"},
    {"ImT_T01_1", 21, 1, "取引時点区分"},
    {"ImT_T01_1", 22, 1, "取引の事情: 事情の有無"},
    {"ImT_T01_1", 23, 1, "事情の内容"},
    {"ImT_T01_1", 24, 1, "限定価格"},
    {"ImT_T01_1", 25, 1, "事情 その他"},
    {"ImT_T01_1", 26, 1, "事例収集源: 契約当事者"},
    {"ImT_T01_1", 27, 1, "事例収集源: 自己取扱"},
    {"ImT_T01_1", 28, 1, "事例収集源: その他"},
    {"ImT_T01_1", 29, 1, "付近の標準地: 標準地番号"},
    {"ImT_T01_1", 30, 1, "付近の基準地: 基準地番号"},
    {"ImT_T01_1", 31, 1, "取引当事者の属性: 買主"},
    {"ImT_T01_1", 32, 1, "取引当事者の属性: 売主"},
    {"ImT_T01_1", 33, 1, "付近の目標物"},
    {"ImT_T01_1", 34, 1, "郵便番号: 検索文字（半角ｶﾅ）"},
    {"ImT_T01_1", 35, 1, "郵便番号: ７桁番号( - ﾅｼ )"},
    {"ImT_T01_1", 36, 1, "地番"},
    {"ImT_T01_1", 37, 1, "配分法の適用"},
    {"ImT_T01_1", 38, 1, "配分法の適用 その他の時"},
    {"ImT_T01_1", 39, 1, "地代 月額/年額"},
    {"ImT_T01_1", 40, 1, "借地開始時期 元号"},
    {"ImT_T01_1", 41, 1, "契約日 元号"},
    {"ImT_T01_1", 42, 1, "相続税路線価 ① 元号"},
    {"ImT_T01_1", 43, 1, "相続税路線価 ② 元号"},
    {"ImT_T01_1", 44, 1, "相続税路線価 ③ 元号"},
    {"ImT_T01_1", 45, 1, "所在地番カナ"},
    {"ImT_T01_1", 46, 1, "市区町村名"},
    {"ImT_T01_1", 47, 1, "その他地番等"},
    {"ImT_T01_1", 48, 1, "登記地目"},
    {"ImT_T01_1", 49, 1, "再建築の適否"},
    {"ImT_T01_1", 50, 1, "再建築 不可の理由"},
    {"ImT_T01_1", 51, 1, "時点修正用日付 元号"},
    {"ImT_T01_1", 52, 1, "固定資産税: 状況類似番号"},
    {"ImT_T01_1", 53, 1, "固定資産税: 課税年 元号"},
    {"ImT_T01_1", 54, 1, "固定資産税: 備考"},
    {"ImT_T01_1", 55, 1, "固定路線価番号"},
    {"ImT_T01_1", 56, 1, "閲覧評価員"},
    {"ImT_T01_1", 57, 1, "閲覧日 元号"},
    {"ImT_T01_1", 58, 1, "閲覧 ログ番号"},
    {"ImT_T01_1", 59, 1, "収集用番号"},
    {"ImT_T01_1", 60, 1, "識別ｺｰﾄﾞ"},
    {"ImT_T01_1", 61, 1, "ﾌﾞﾛｯｸ"},
    {"ImT_T01_1", 62, 1, "特記事項 (取引価格)"},
    {"ImT_T01_1", 63, 1, "固定路線価年 元号"},
    {"ImN_T01_1", 0, 1, "管理番号 番号"},
    {"ImN_T01_1", 1, 1, "価格年 年"},
    {"ImN_T01_1", 2, 1, "県ｺｰﾄﾞ"},
    {"ImN_T01_1", 3, 1, "市区町村ｺｰﾄﾞ"},
    {"ImN_T01_1", 4, 1, "事例番号 番号"},
    {"ImN_T01_1", 5, 1, "調査年月日 年"},
    {"ImN_T01_1", 6, 1, "調査年月日 月"},
    {"ImN_T01_1", 7, 1, "調査年月日 日"},
    {"ImN_T01_1", 8, 1, "規模 公簿 (㎡)"},
    {"ImN_T01_1", 9, 1, "規模 実測 (㎡)"},
    {"ImN_T01_1", 10, 1, "内私道 (㎡)"},
    {"ImN_T01_1", 11, 1, "取引価格 土地 (円)"},
    {"ImN_T01_1", 12, 1, "土地 単価 (円/㎡)"},
    {"ImN_T01_1", 13, 1, "更地価格等補正 (円/㎡)"},
    {"ImN_T01_1", 14, 1, "取引価格 建物 (円)"},
    {"ImN_T01_1", 15, 1, "建物 単価 (円/㎡)"},
    {"ImN_T01_1", 16, 1, "取引価格 その他 (円)"},
    {"ImN_T01_1", 17, 1, "取引価格 総額 (円)"},
    {"ImN_T01_1", 18, 1, "建築時期 年"},
    {"ImN_T01_1", 19, 1, "建築時期 月"},
    {"ImN_T01_1", 20, 1, "建築面積 (㎡)"},
    {"ImN_T01_1", 21, 1, "延床面積 (㎡)"},
    {"ImN_T01_1", 22, 1, "階数 地上"},
    {"ImN_T01_1", 23, 1, "階数 地下"},
    {"ImN_T01_1", 24, 1, "登記原因日 年"},
    {"ImN_T01_1", 25, 1, "登記原因日 月"},
    {"ImN_T01_1", 26, 1, "登記原因日 日"},
    {"ImN_T01_1", 27, 1, "事情 補正率± (%)"},
    {"ImN_T01_1", 28, 1, "付近の標準地: 県ｺｰﾄﾞ"},
    {"ImN_T01_1", 29, 1, "付近の標準地: 市区町村ｺｰﾄﾞ"},
    {"ImN_T01_1", 30, 1, "付近の標準地: 番号"},
    {"ImN_T01_1", 31, 1, "付近の標準地: 枝番"},
    {"ImN_T01_1", 32, 1, "付近の基準地: 県ｺｰﾄﾞ"},
    {"ImN_T01_1", 33, 1, "付近の基準地: 市区町村ｺｰﾄﾞ"},
    {"ImN_T01_1", 34, 1, "付近の基準地: 番号"},
    {"ImN_T01_1", 35, 1, "付近の基準地: 枝番"},
    {"ImN_T01_1", 36, 1, "借地開始時期 年"},
    {"ImN_T01_1", 37, 1, "契約日 月"},
    {"ImN_T01_1", 38, 1, "契約日 年"},
    {"ImN_T01_1", 39, 1, "契約日 日"},
    {"ImN_T01_1", 40, 1, "地代 (円)"},
    {"ImN_T01_1", 41, 1, "相続税路線価 ① 年"},
    {"ImN_T01_1", 42, 1, "相続税路線価 ① (円/㎡)"},
    {"ImN_T01_1", 43, 1, "相続税路線価 ② 年"},
    {"ImN_T01_1", 44, 1, "相続税路線価 ② (円/㎡)"},
    {"ImN_T01_1", 45, 1, "相続税路線価 ③ 年"},
    {"ImN_T01_1", 46, 1, "相続税路線価 ③ (円/㎡)"},
    {"ImN_T01_1", 47, 1, "収集用番号, 枝番"},
    {"ImN_T01_1", 48, 1, "取壊費用 (円/㎡)"},
    {"ImN_T01_1", 49, 1, "取壊費用 総額 (円)"},
    {"ImN_T01_1", 50, 1, "総額 (税)"},
    {"ImN_T01_1", 51, 1, "総額 税込"},
    {"ImN_T01_1", 52, 1, "建物 (税)"},
    {"ImN_T01_1", 53, 1, "建物 税込"},
    {"ImN_T01_1", 54, 1, "建物 税込単価"},
    {"ImN_T01_1", 55, 1, "その他 (税)"},
    {"ImN_T01_1", 56, 1, "その他 税込"},
    {"ImN_T01_1", 57, 1, "適用消費税率 (%)"},
    {"ImN_T01_1", 58, 1, "時点修正用日付 年"},
    {"ImN_T01_1", 59, 1, "時点修正用日付 月"},
    {"ImN_T01_1", 60, 1, "時点修正用日付 日"},
    {"ImN_T01_1", 61, 1, "固定資産税: 課税年 年"},
    {"ImN_T01_1", 62, 1, "固定資産税: 土地 (円)"},
    {"ImN_T01_1", 63, 1, "固定資産税: 建物 (円)"},
    {"ImN_T01_1", 64, 1, "閲覧日 年"},
    {"ImN_T01_1", 65, 1, "閲覧日 月"},
    {"ImN_T01_1", 66, 1, "閲覧日 日"},
    {"ImN_T01_1", 67, 1, "固定路線価年 年"},
    {"ImN_T01_1", 68, 1, "固定路線価 (円/㎡)"},
    {"ImN_T01_3", 24, 1, "Ｘ座標経度"},
    {"ImN_T01_3", 25, 1, "Y座標緯度"},
    {"ImN_T01_3", 27, 1, "緯度"},
    {"ImN_T01_3", 28, 1, "経度"},
    {"ImN_T01_3", 29, 1, "標高"},
    {"ImT_T01_2", 0, 2, "地域の特性"},
    {"ImT_T01_2", 1, 2, "前面道路: 方位"},
    {"ImT_T01_2", 2, 2, "前面道路: 駅前区分"},
    {"ImT_T01_2", 3, 2, "歩道の状態"},
    {"ImT_T01_2", 4, 2, "舗装の状態"},
    {"ImT_T01_2", 5, 2, "前面道路: 種類"},
    {"ImT_T01_2", 6, 2, "前面道路: 名称"},
    {"ImT_T01_2", 7, 2, "系統・連続性"},
    {"ImT_T01_2", 8, 2, "最寄り駅: 線"},
    {"ImT_T01_2", 9, 2, "最寄り駅: 駅名"},
    {"ImT_T01_2", 10, 2, "最寄り駅: 方位"},
    {"ImT_T01_2", 11, 2, "最寄り駅: 近接区分"},
    {"ImT_T01_2", 12, 2, "最寄りバス停"},
    {"ImT_T01_2", 13, 2, "最寄りバス停: 方位"},
    {"ImT_T01_2", 14, 2, "最寄り公共施設"},
    {"ImT_T01_2", 15, 2, "最寄り商業施設"},
    {"ImT_T01_2", 16, 2, "交通 その他"},
    {"ImT_T01_2", 17, 2, "日照・通風等"},
    {"ImT_T01_2", 18, 2, "地質・地盤・地勢等"},
    {"ImT_T01_2", 19, 2, "隣接不動産等周囲の状態"},
    {"ImT_T01_2", 20, 2, "水道"},
    {"ImT_T01_2", 21, 2, "ガス"},
    {"ImT_T01_2", 22, 2, "公共下水道"},
    {"ImT_T01_2", 23, 2, "危険・嫌悪施設の状態"},
    {"ImT_T01_2", 24, 2, "（環境）その他"},
    {"ImT_T01_2", 25, 2, "街路条件その他 1"},
    {"ImT_T01_2", 26, 2, "街路条件その他 2"},
    {"ImT_T01_2", 27, 2, "街路条件その他 3"},
    {"ImT_T01_2", 28, 2, "最寄り商業中心"},
    {"ImT_T01_2", 29, 2, "最寄り圏域中心"},
    {"ImT_T01_2", 30, 2, "最寄り幹線道路"},
    {"ImT_T01_2", 31, 2, "接近条件 その他①"},
    {"ImT_T01_2", 32, 2, "接近条件 その他②"},
    {"ImT_T01_2", 33, 2, "接近条件 その他③"},
    {"ImT_T01_2", 34, 2, "危険・嫌悪施設 有無"},
    {"ImT_T01_2", 35, 2, "環境条件その他 1"},
    {"ImT_T01_2", 36, 2, "環境条件その他 2"},
    {"ImT_T01_2", 37, 2, "環境条件その他 3"},
    {"ImT_T01_2", 38, 2, "最寄り駅の性格"},
    {"ImN_T01_2", 0, 2, "前面道路 幅員 (m)"},
    {"ImN_T01_2", 1, 2, "特定道路までの距離 (m)"},
    {"ImN_T01_2", 2, 2, "最寄り駅 道路距離 (m)"},
    {"ImN_T01_2", 3, 2, "最寄り駅 直線距離 (m)"},
    {"ImN_T01_2", 4, 2, "最寄りバス停 道路距離 (m)"},
    {"ImN_T01_2", 5, 2, "最寄りバス停 直線距離 (m)"},
    {"ImN_T01_2", 6, 2, "最寄り公共施設 道路距離 (m)"},
    {"ImN_T01_2", 7, 2, "最寄り商業施設 道路距離 (m)"},
    {"ImN_T01_2", 8, 2, "交通 その他 道路距離 (m)"},
    {"ImN_T01_2", 9, 2, "危険・嫌悪施設 道路距離 (m)"},
    {"ImN_T01_2", 10, 2, "最寄り商業中心 道路距離 (m)"},
    {"ImN_T01_2", 11, 2, "最寄り圏域中心 道路距離 (m)"},
    {"ImN_T01_2", 12, 2, "最寄り幹線道路 道路距離 (m)"},
    {"ImN_T01_2", 13, 2, "その他① 道路距離 (m)"},
    {"ImN_T01_2", 14, 2, "その他② 道路距離 (m)"},
    {"ImN_T01_2", 15, 2, "その他③ 道路距離 (m)"},
    {"ImT_T01_1", 15, 3, "その他特記事項"},
    {"ImT_T01_3", 0, 3, "高低差"},
    {"ImT_T01_3", 1, 3, "傾斜度"},
    {"ImT_T01_3", 2, 3, "傾斜 向"},
    {"ImT_T01_3", 3, 3, "形状"},
    {"ImT_T01_3", 4, 3, "接面状況 (側道・背面道等)"},
    {"ImT_T01_3", 5, 3, "側道等 1: 方位"},
    {"ImT_T01_3", 6, 3, "側道等 1: 舗装"},
    {"ImT_T01_3", 7, 3, "側道等 2: 方位"},
    {"ImT_T01_3", 8, 3, "側道等 2: 舗装"},
    {"ImT_T01_3", 9, 3, "側道等 3: 方位"},
    {"ImT_T01_3", 10, 3, "側道等 3: 舗装"},
    {"ImT_T01_3", 11, 3, "セットバック 有無"},
    {"ImT_T01_3", 12, 3, "接面状況 その他"},
    {"ImT_T01_3", 13, 3, "区域区分"},
    {"ImT_T01_3", 14, 3, "主たる用途地域"},
    {"ImT_T01_3", 15, 3, "その他の地域・地区等 1"},
    {"ImT_T01_3", 16, 3, "その他の地域・地区等 1 その他の時"},
    {"ImT_T01_3", 17, 3, "その他の地域・地区等 1 高度地区の時"},
    {"ImT_T01_3", 18, 3, "その他の地域・地区等 2"},
    {"ImT_T01_3", 19, 3, "その他の地域・地区等 2 その他の時"},
    {"ImT_T01_3", 20, 3, "その他の地域・地区等 2 高度地区の時"},
    {"ImT_T01_3", 21, 3, "その他の地域・地区等 3"},
    {"ImT_T01_3", 22, 3, "その他の地域・地区等 3 その他の時"},
    {"ImT_T01_3", 23, 3, "その他の地域・地区等 3 高度地区の時"},
    {"ImT_T01_3", 24, 3, "防火地域"},
    {"ImT_T01_3", 27, 3, "自然公園法"},
    {"ImT_T01_3", 28, 3, "自然公園法（下段）"},
    // The four lines of No.2 in the order they are read, whatever their indexes.
    {"ImT_T01_3", 26, 3, "その他特記事項 No.2 1行目"},
    {"ImT_T01_3", 29, 3, "その他特記事項 No.2 2行目"},
    {"ImT_T01_3", 30, 3, "その他特記事項 No.2 3行目"},
    {"ImT_T01_3", 25, 3, "その他特記事項 No.2 4行目"},
    {"ImT_T01_3", 31, 3, "側道等 1: 種類"},
    {"ImT_T01_3", 32, 3, "側道等 2: 種類"},
    {"ImT_T01_3", 33, 3, "側道等 3: 種類"},
    {"ImT_T01_3", 34, 3, "測地系区分"},
    {"ImT_T01_3", 35, 3, "座標コード"},
    {"ImT_T01_3", 36, 3, "標準画地: 高低差"},
    {"ImT_T01_3", 37, 3, "標準画地: 形状"},
    {"ImT_T01_3", 38, 3, "標準画地: 方位"},
    {"ImT_T01_3", 39, 3, "標準画地: 接面状況"},
    {"ImT_T01_3", 40, 3, "行政的条件その他 1"},
    {"ImT_T01_3", 41, 3, "行政的条件その他 2"},
    {"ImT_T01_3", 42, 3, "行政的条件その他 3"},
    {"ImT_T01_3", 43, 3, "特記事項ａ"},
    {"ImT_T01_3", 44, 3, "特記事項ｂ"},
    {"ImT_T01_3", 45, 3, "特記事項ｃ"},
    {"ImT_T01_3", 46, 3, "特記事項ｄ"},
    {"ImT_T01_3", 47, 3, "特記事項ｅ"},
    {"ImT_T01_3", 48, 3, "特記事項ｆ"},
    {"ImT_T01_3", 49, 3, "特記事項ｇ"},
    {"ImT_T01_3", 50, 3, "特記事項ｈ"},
    {"ImT_T01_3", 51, 3, "特記事項ｉ"},
    {"ImT_T01_3", 52, 3, "特記事項ｊ"},
    {"ImT_T01_3", 53, 3, "特記事項ｋ"},
    {"ImT_T01_3", 54, 3, "特記事項ｌ"},
    {"ImT_T01_3", 55, 3, "フリー項目 1 文字"},
    {"ImT_T01_3", 56, 3, "フリー項目 2 文字"},
    {"ImT_T01_3", 57, 3, "フリー項目 3 文字"},
    {"ImT_T01_3", 58, 3, "フリー項目 4 文字"},
    {"ImT_T01_3", 59, 3, "フリー項目 5 文字"},
    {"ImT_T01_3", 60, 3, "フリー項目 6 文字"},
    {"ImT_T01_3", 61, 3, "フリー項目 7 文字"},
    {"ImT_T01_3", 62, 3, "フリー項目 8 文字"},
    {"ImT_T01_3", 63, 3, "フリー項目 9 文字"},
    {"ImT_T01_3", 64, 3, "フリー項目 10 文字"},
    {"ImN_T01_3", 0, 3, "規模 公簿 (㎡)"},
    {"ImN_T01_3", 1, 3, "規模 実測 (㎡)"},
    {"ImN_T01_3", 2, 3, "うち私道 (㎡)"},
    {"ImN_T01_3", 3, 3, "間口 (m)"},
    {"ImN_T01_3", 4, 3, "奥行 (m)"},
    {"ImN_T01_3", 5, 3, "高低差 自 (m)"},
    {"ImN_T01_3", 6, 3, "高低差 至 (m)"},
    {"ImN_T01_3", 7, 3, "傾斜度 (°)"},
    {"ImN_T01_3", 8, 3, "側道等 1: 幅員 (m)"},
    {"ImN_T01_3", 9, 3, "側道等 2: 幅員 (m)"},
    {"ImN_T01_3", 10, 3, "側道等 3: 幅員 (m)"},
    {"ImN_T01_3", 11, 3, "セットバック (㎡)"},
    {"ImN_T01_3", 12, 3, "その他の地域・地区等 1: 種"},
    {"ImN_T01_3", 13, 3, "その他の地域・地区等 1: 高さ (m)"},
    {"ImN_T01_3", 14, 3, "その他の地域・地区等 2: 種"},
    {"ImN_T01_3", 15, 3, "その他の地域・地区等 2: 高さ (m)"},
    {"ImN_T01_3", 16, 3, "その他の地域・地区等 3: 種"},
    {"ImN_T01_3", 17, 3, "その他の地域・地区等 3: 高さ (m)"},
    {"ImN_T01_3", 18, 3, "建蔽率 主たる指定 (%)"},
    {"ImN_T01_3", 19, 3, "建蔽率 基準 (%)"},
    {"ImN_T01_3", 20, 3, "容積率 主たる指定 (%)"},
    {"ImN_T01_3", 21, 3, "容積率 基準 (%)"},
    {"ImN_T01_3", 22, 3, "図面縮尺 位置図面 (1/n)"},
    {"ImN_T01_3", 23, 3, "図面縮尺 地形図面 (1/n)"},
    {"ImN_T01_3", 26, 3, "特例容積率 (%)"},
    {"ImN_T01_3", 30, 3, "標準画地: 規模 (㎡)"},
    {"ImN_T01_3", 31, 3, "標準画地: 間口 (m)"},
    {"ImN_T01_3", 32, 3, "標準画地: 奥行 (m)"},
    {"ImN_T01_3", 33, 3, "フリー項目 1 数値"},
    {"ImN_T01_3", 34, 3, "フリー項目 2 数値"},
    {"ImN_T01_3", 35, 3, "フリー項目 3 数値"},
    {"ImN_T01_3", 36, 3, "フリー項目 4 数値"},
    {"ImN_T01_3", 37, 3, "フリー項目 5 数値"},
    {"ImN_T01_3", 38, 3, "フリー項目 6 数値"},
    {"ImN_T01_3", 39, 3, "フリー項目 7 数値"},
    {"ImN_T01_3", 40, 3, "フリー項目 8 数値"},
    {"ImN_T01_3", 41, 3, "フリー項目 9 数値"},
    {"ImN_T01_3", 42, 3, "フリー項目 10 数値"},
    {"ImT_T01_4", 5, 4, "価格水準 価格年 元号"},
    {"ImN_T01_4", 0, 4, "（取引価格） (円/㎡)"},
    {"ImN_T01_4", 1, 4, "更地価格等補正 (円/㎡)"},
    {"ImN_T01_4", 2, 4, "事情補正"},
    {"ImN_T01_4", 3, 4, "月率変動率"},
    {"ImN_T01_4", 4, 4, "時点修正"},
    {"ImN_T01_4", 5, 4, "建付減価の補正"},
    {"ImN_T01_4", 6, 4, "標準化補正"},
    {"ImN_T01_4", 7, 4, "推定価格 (Ａ) (円/㎡)"},
    {"ImN_T01_4", 8, 4, "標準化補正の内訳: 街路"},
    {"ImN_T01_4", 9, 4, "内訳: 交通・接近"},
    {"ImN_T01_4", 10, 4, "内訳: 環境"},
    {"ImN_T01_4", 11, 4, "内訳: 画地"},
    {"ImN_T01_4", 12, 4, "内訳: 行政"},
    {"ImN_T01_4", 13, 4, "内訳: その他"},
    {"ImN_T01_4", 14, 4, "価格水準 価格年 年"},
    {"ImN_T01_4", 15, 4, "価格年 月"},
    {"ImN_T01_4", 16, 4, "価格年 日"},
    {"ImN_T01_4", 17, 4, "比準相続税路線価 (円/㎡)"},
    {"ImN_T01_4", 18, 4, "補正率"},
    {"ImN_T01_4", 19, 4, "月率変動率 (価格水準)"},
    {"ImN_T01_4", 20, 4, "時点修正率"},
    {"ImN_T01_4", 21, 4, "比準価格水準 (Ｂ) (円/㎡)"},
    {"ImN_T01_4", 22, 4, "価格比 (Ａ)／(Ｂ)"},
    {"ImN_T01_4", 23, 4, "標準的画地幅員 (m)"},
    {"ImT_T01_5", 5, 5, "価格水準 価格年 元号"},
    {"ImN_T01_5", 0, 5, "（取引価格） (円/㎡)"},
    {"ImN_T01_5", 1, 5, "更地価格等補正 (円/㎡)"},
    {"ImN_T01_5", 2, 5, "事情補正"},
    {"ImN_T01_5", 3, 5, "月率変動率"},
    {"ImN_T01_5", 4, 5, "時点修正"},
    {"ImN_T01_5", 5, 5, "標準化補正"},
    {"ImN_T01_5", 6, 5, "推定価格 (Ａ) (円/㎡)"},
    {"ImN_T01_5", 7, 5, "標準化補正の内訳: 画地"},
    {"ImN_T01_5", 8, 5, "内訳: 行政"},
    {"ImN_T01_5", 9, 5, "内訳: その他"},
    {"ImN_T01_5", 14, 5, "価格水準 価格年 年"},
    {"ImN_T01_5", 15, 5, "価格年 月"},
    {"ImN_T01_5", 16, 5, "価格年 日"},
    {"ImN_T01_5", 17, 5, "比準相続税路線価 (円/㎡)"},
    {"ImN_T01_5", 18, 5, "補正率"},
    {"ImN_T01_5", 19, 5, "月率変動率 (価格水準)"},
    {"ImN_T01_5", 20, 5, "時点修正率"},
    {"ImN_T01_5", 21, 5, "比準価格水準 (Ｂ) (円/㎡)"},
    {"ImN_T01_5", 22, 5, "価格比 (Ａ)／(Ｂ)"},
};

// One control that identifies a particular case rather than describing the property. The name in
// `array` also tells the type: StartNewTransactionCase takes a name beginning with ImN as a number
// and any other as a text, so a new entry must follow that naming.
struct IdField {
    const char *array;
    int index;
    bool caseNumber; // else the viewing record
};
// The first two entries are the case number, the other nine the viewing record. Both
// StartNewTransactionCase and SetTransactionIdColours walk this list, so a control added here is
// emptied for a new case and coloured as well.
constexpr IdField kIdFields[] = {
    {"ImT_T01_1", 2, true},   {"ImN_T01_1", 4, true},   {"ImT_T01_1", 56, false}, {"ImT_T01_1", 57, false},
    {"ImN_T01_1", 64, false}, {"ImN_T01_1", 65, false}, {"ImN_T01_1", 66, false}, {"ImT_T01_1", 58, false},
    {"ImT_T01_1", 59, false}, {"ImN_T01_1", 47, false}, {"ImT_T01_1", 60, false},
};

} // namespace

// The span points at a constexpr array with static storage, so it stays valid for the whole run
// and nothing is copied. The entries are grouped by page, not sorted by control array:
// ImT_T01_1(15), for example, stands among the inputs of page 3.
std::span<const TransactionCardItem> TransactionCardItems() {
    return kItems;
}

// Empties the card in layers: labels, warnings and codes, then the ranges of kClear, then the
// options, grids and fixed starting values that no range can express. The display parts derived
// from the card come at the end, because they read what was cleared before them. The key inputs at
// index 0 of ImT_T01_1 and ImN_T01_1 are outside the ranges and keep their values.
void ClearTransactionCard(CardBuffer &card) {
    card.setText(CardArrayName("LabelTop"), 0, QString());
    // The price-year warnings; the other era warnings follow their dates when the card is next shown.
    for (int panel : {0, 6, 7, 8, 9})
        card.setVisible({CardArrayName("MsgWareki"), panel}, false);
    card.clearCodes();
    // Must run before the single writes below. The ranges include inputs 4 and 16 of ImN_T01_4 and
    // ImN_T01_5, so clearing later would wipe out the 100 and the 1 they are given.
    ClearCardInputs(card, kClear);
    // 規模区分 1 (公簿) and 事例区分公開 0 (公開).
    card.setNumber(CardArrayName("SSOption_T01_1"), 0, 1);
    // Each option pair is written in both halves, 0 with 1 and 2 with 3. The header stores them as
    // pairs, 1 or 2 for the first and 0 or 9 for the second, and a half left over from the
    // previous case would leave two options on.
    card.setNumber(CardArrayName("SSOption_T01_1"), 1, 0);
    card.setNumber(CardArrayName("SSOption_T01_1"), 2, 1);
    card.setNumber(CardArrayName("SSOption_T01_1"), 3, 0);
    card.setNumber(CardArrayName("SSCheck_T01_2"), 0, 0);
    // 12 rows by 5 columns are the dimensions used in kGrids. The whole grid is emptied, the text
    // columns of kCorrectionCells included.
    ClearCardGrid(card, CardArrayName("vaSpread_T01_4"), 12, 5);
    ClearCardGrid(card, CardArrayName("vaSpread_T01_5"), 12, 5);
    // Input 16 is the day of the price-year date. It starts at the same 1 that kValues fixes for
    // it, so an empty card and a stored one agree.
    card.setNumber(CardArrayName("ImN_T01_4"), 16, 1);
    // Input 4 is the time adjustment, which starts at 100 on both correction pages instead of the
    // cleared value.
    card.setNumber(CardArrayName("ImN_T01_4"), 4, 100);
    card.setNumber(CardArrayName("ImN_T01_5"), 16, 1);
    card.setNumber(CardArrayName("ImN_T01_5"), 4, 100);
    card.setNumber(CardArrayName("SSCheck_T01_4"), 0, 0);
    // This label belongs to none of the maps, so nothing but this line removes the text of the
    // previous case.
    card.setText(CardArrayName("Label_KYouseki_T01_3"), 0, QString());

    // Resets SSOption1, ImText1, ImNumber1 and SSCheck1, which the transaction and rental cards
    // both have and which no range of kClear names.
    ClearAssociationItems(card);

    // The combo box is not part of any clear range, and neither is input 23 in the next line,
    // since the range of ImN_T01_4 ends at 22. Both have to be emptied by name.
    card.setText(CardArrayName("Cmb_T01_4"), 0, QString());
    card.setNumber(CardArrayName("ImN_T01_4"), 23, 0);
    card.setText(CardArrayName("ImT_T01_1"), 45, QString());
    card.setNumber(CardArrayName("ImN_T01_3"), 27, 0);
    card.setNumber(CardArrayName("ImN_T01_3"), 28, 0);
    // The 確定フラグ is a header field outside the ranges; without this write a new card would inherit
    // the mark of the case shown before.
    card.setNumber(CardArrayName("SSCheck_T01_3"), 0, 0);

    // Asks for the sheet only if it exists already. Going through transactionAllocationSheet()
    // would make one just to clear it, and would also go through the session from inside a
    // function that the session itself uses as its clear.
    if (loadedAllocationSheet())
        loadedAllocationSheet()->ClearData();
    // Comes after the clear because the colours depend on the case number; with the text and
    // number now empty, all the identification inputs turn grey.
    SetTransactionIdColours(card, QStringLiteral("取引宅地"));
    card.setText(CardArrayName("lblShubetu"), 0, QString());
    card.setText(CardArrayName("lblShubetu"), 1, QString());
    // Last, since both labels are worked out from values reset above: the code of input 56 and the
    // floor area in ImN_T01_1(21).
    RefreshTransactionLabels(card);
}

// Resets the items that the transaction and rental cards have in common; both clears call it. It
// relies on the two cards using the same control names, so a control renamed on one of them has to
// be handled here too.
void ClearAssociationItems(CardBuffer &card) {
    const int mode = folders().giJireiStoreMode;
    // The class options follow the storage mode: mode 1 switches option 0 on and option 1 off,
    // mode 2 the reverse. In other modes neither is touched, so the choice already on the card
    // remains.
    if (mode == 1 || mode == 2) {
        card.setNumber(CardArrayName("SSOption1"), 0, mode == 1 ? 1 : 0);
        card.setNumber(CardArrayName("SSOption1"), 1, mode == 2 ? 1 : 0);
    }
    card.setText(CardArrayName("ImText1"), 0, QString());
    card.setText(CardArrayName("ImText1"), 6, QString());
    // The coordinates; the rental card stores input 21 as 緯度 and input 0 as 経度.
    card.setNumber(CardArrayName("ImNumber1"), 21, 0);
    card.setNumber(CardArrayName("ImNumber1"), 0, 0);
    card.setNumber(CardArrayName("SSCheck1"), 0, 0);
}

// Turns the card shown into the start of a new case. Only the identification in kIdFields goes;
// prices, areas, texts and grids stay as a template. The card is changed in memory only, so the
// stored case it came from is not affected by this step.
void StartNewTransactionCase(CardBuffer &card) {
    for (const IdField &f : kIdFields) {
        const QString array = QString::fromUtf8(f.array);
        // The type is read from the control name: ImN arrays take the number 0, the ImT arrays an
        // empty text.
        if (array.startsWith(QLatin1String("ImN")))
            card.setNumber(array, f.index, 0);
        else
            card.setText(array, f.index, QString());
    }
    // The code of input 56 on page 1 is kept apart from its text, so emptying the text in the loop
    // does not remove it. Without this line the new case would still carry the former code and
    // show it in the label refreshed next.
    card.setCode(56, 1, 0);
    RefreshTransactionLabels(card);
}

// Shows by colour whether the case has a number. Without one, every control of kIdFields is grey;
// with one, the case number controls turn pale yellow and the viewing record pale blue. It has to
// be called again whenever the case number changes, as nothing here watches the inputs.
void SetTransactionIdColours(CardBuffer &card, const QString &kindName) {
    // Any other kind name leaves the colours as they are.
    if (kindName != QStringLiteral("取引宅地"))
        return;
    // Both parts must be missing. An empty text with number 12 still counts as a case number, and
    // so does a text with number 0.
    const bool noCaseNumber = card.text(CardArrayName("ImT_T01_1"), 2).isEmpty() && card.number(CardArrayName("ImN_T01_1"), 4) == 0;
    for (const IdField &f : kIdFields) {
        QColor c(192, 192, 192);
        if (!noCaseNumber)
            c = f.caseNumber ? QColor(255, 255, 192) : QColor(219, 231, 242);
        // The colour is set per control, not per array, because other inputs of the same arrays
        // keep their usual colour.
        card.setColour({CardArrayName(f.array), f.index}, c);
    }
}

// True for exactly two land types. Surrounding white space is ignored, but the rest must match in
// full: the form with （森林） needs its full-width brackets, and a longer text that merely begins
// with 宅地見込地 gives false.
bool IsProspectiveLandType(const QString &landType) {
    const QString t = landType.trimmed();
    return t == u"宅地見込地" || t == u"宅地見込地（森林）";
}

// Rebuilds two display labels that are not stored. Whoever changes the code of input 56 or the
// floor area has to call this again, as the clear, the new case and the finish hook do.
void RefreshTransactionLabels(CardBuffer &card) {
    // At least five digits, padded with zeros on the left: code 42 shows as 00042. A code with
    // more digits is shown whole, and the conversion to qint64 drops a fraction.
    card.setText(CardArrayName("lblHyokainCD"), 0, QStringLiteral("%1").arg(qint64(card.code(56, 1)), 5, 10, QLatin1Char('0')));
    // The locale is fixed, so the text does not vary with the system settings: 1234.5 shows as
    // 1,234.50, with grouping commas and two decimals.
    card.setText(CardArrayName("LabelNobeyuka"), 0, QLocale(QLocale::English).toString(card.number(CardArrayName("ImN_T01_1"), 21), 'f', 2));
}

// Opens the case database of a kind in slot 1 of gaWizHendoCaseDb. Two kinds are known, 取引宅地 with
// T01.MDB and 取引林地 with T02.MDB; the name must match exactly. False covers an unknown kind, a
// missing path or file, and a DB_Open that reports failure, so a caller cannot tell these apart.
bool WizHendo_OpenCaseDB(const QString &kindName) {
    QString file;
    if (kindName == QStringLiteral("取引宅地"))
        file = QStringLiteral("T01.MDB");
    else if (kindName == QStringLiteral("取引林地"))
        file = QStringLiteral("T02.MDB");
    else
        return false;
    const QString path = JireiDB_Path(file);
    // Returns before DB_Open is reached, so a missing file leaves slot 1 as it was.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    return DB_Open(dbArrays().gaWizHendoCaseDb[1], path);
}

// The initialisers are positional and end with the clear function. The members of CardKind after
// it, which the indirect and rental cards fill in, keep their defaults here. The static object
// gives each caller the same reference, valid for the whole run.
const CardKind &TransactionCardKind() {
    static constexpr CardKind kind{kCaseKindT01.name,
                                   kCaseKindT01.cardFile,
                                   kCaseKindT01.keyText,
                                   kCaseKindT01.keyNumber,
                                   kCaseKindT01.header,
                                   kCaseKindT01.correction,
                                   kCaseKindT01.values,
                                   kCaseKindT01.codes,
                                   kHeader,
                                   kCorrection,
                                   kCorrectionCells,
                                   kValues,
                                   kGrids,
                                   kCodes,
                                   ClearTransactionCard};
    return kind;
}

namespace {

// Prepares a session: drops the old sheet and installs the hooks. The hooks reach the session and
// the sheet through their accessor functions at the time they run, not now. That matters because
// the session is still being set up here, and because a stored reference to the sheet would not
// survive a reset of the slot.
void SetUpSession(CaseCardSession &s) {
    // Destroys the sheet of an earlier session, with its data, so figures of a case loaded there
    // cannot show up in the new one. References to that sheet end here.
    allocationSheetSlot().reset();
    // Used in place of a full clear, so a key that is not stored yet starts from the card as
    // shown, minus its identification.
    s.newCase = StartNewTransactionCase;
    s.pictures = [](CardBuffer &card, const CaseKey &key, bool) {
        Jirei_ShowPictures(card, QStringLiteral("SI_T01"), key);
    };
    // A save recomputes from page 1; a load recomputes the correction pages and shows their candidates only.
    s.recalc = [](CardBuffer &card, bool beforeSave) {
        // The return keeps the two branches apart: before a save the time adjustment candidates
        // below are not worked out.
        if (beforeSave) {
            Keisan_Card_T01(card, QStringLiteral("SI_T01_1"));
            return;
        }
        Keisan_Card_T01(card, QStringLiteral("SI_T01_4"));
        Keisan_Card_T01(card, QStringLiteral("SI_T01_5"));
        // The last argument is the page, 4 or 5. The candidates come after the recomputation so
        // that they start from its results.
        Keisan_JitenSyuusei(card, QStringLiteral("SI_T01"), 0, 4);
        Keisan_JitenSyuusei(card, QStringLiteral("SI_T01"), 0, 5);
    };
    // A sheet that cannot be read or written leaves the card's own load and save as they are.
    s.afterFound = [](CardBuffer &card, const CaseKey &key) {
        // Makes the sheet if this is its first use; from here on the clear of the card clears the
        // sheet as well.
        AllocationSheet &sheet = transactionAllocationSheet();
        try {
            // In batch mode the sheet is read from the folder of the database the session has
            // open; otherwise it comes from the usual allocation path. Reading the usual one in a
            // batch run could combine a card from one folder with a sheet from another.
            const bool batch = workFile().gvBatchMode == 1;
            Data_Get(sheet, key, batch ? AllocationDbPathBeside(transactionCardSession().mdbPath) : AllocationDbPath());
        } catch (...) {
        }
        // Outside the try on purpose of order: the card's values are passed to the sheet whether
        // or not reading it succeeded, so the sheet matches the card shown even when no stored
        // sheet could be read.
        sheet.GET_SI_T01(card);
    };
    // The sheet commits with the card (the session's save is one unit): a sheet that cannot be written leaves the
    // card unsaved too, the user is told which file failed, and a damaged file is left as it is to be repaired.
    s.afterSave = [](CardBuffer &) {
        // Taken once, so the file written and the file named in the error box are the same.
        const QString path = AllocationDbPath();
        try {
            // Stored under the key the session holds as current, not under the key inputs read
            // afresh from the card.
            DATA_PUT(transactionAllocationSheet(), transactionCardSession().current, path);
        } catch (const DbError &e) {
            const QString crLf = QStringLiteral("\r\n");
            // The message is built from the database's own description, a blank line, and the
            // statement that neither the case nor the sheet was saved. That statement is true only
            // because the exception is thrown on below.
            QString text = e.description + crLf + crLf + QStringLiteral("事例と配分法計算表は保存されていません。");
            // Only these two errors get the advice to repair the file or restore a backup; for
            // others, such as a failed write to an intact file, it would mislead.
            if (e.number == dberr::Damaged || e.number == dberr::Unrecognised)
                text += crLf + QStringLiteral("「ファイルの修復と最適化」を実行するか、バックアップから復元してから、"
                                              "もう一度保存してください。");
            ShowErrorBox(e.number, text, path);
            // Passes the original exception on to the session's save. If it ended here, the save
            // would go on as if the sheet had been written, and card and sheet could differ.
            // Exceptions other than DbError are not caught, so they reach the save too, but
            // without this box.
            throw;
        }
    };
    // Brings the display in line with the card: the two labels and the colours depend on values
    // that a load has just replaced.
    s.finish = [](CardBuffer &card) {
        RefreshTransactionLabels(card);
        SetTransactionIdColours(card, QStringLiteral("取引宅地"));
    };
}

} // namespace

// The entry point for recomputing the card, used by the session hook and by the sheet's
// cardRecalc. The page name does not narrow the work: SI_T01_1 and SI_T01_4 lead to the same
// RecomputeTransactionCard call.
void Keisan_Card_T01(CardBuffer &card, const QString &pageName) {
    Q_UNUSED(pageName);
    // While the loading flag is 1 the inputs are being filled, and a recomputation would mix
    // values of the old and the new case and overwrite stored figures. The request is dropped, not
    // postponed, so whoever needs the result must ask again after the load.
    if (transactionCardSession().loading == 1)
        return;
    RecomputeTransactionCard(card);
}

// SetUpSession is passed along as the function that prepares a new session, which is also the
// point where the old sheet is dropped. Callers should ask for the session each time they need it.
CaseCardSession &transactionCardSession() {
    return CardSessionOf(TransactionCardKind(), SetUpSession);
}

// Returns the sheet that belongs to the current session and makes it on first use. The reference
// is good until the slot is reset by the set-up of another session, so fetch it again instead of
// keeping it.
AllocationSheet &transactionAllocationSheet() {
    // Has to come before the slot is looked at. Setting up a session empties the slot; done later,
    // it would destroy the sheet just made or found.
    transactionCardSession(); // a new session starts with a new sheet
    auto &slot = allocationSheetSlot();
    if (!slot) {
        slot = std::make_unique<AllocationSheet>();
        // Lets the sheet start a recomputation of the card. It goes through Keisan_Card_T01 and
        // not straight to the calculation, so changes in the sheet during a load are held back by
        // the same loading flag.
        slot->cardRecalc = [](CardBuffer &card) { Keisan_Card_T01(card, QStringLiteral("SI_T01_1")); };
        // The function passed in reads ImT_T01_1(15), the other remarks, when it is called. It
        // looks the session up each time and captures nothing, so it sees the text as it stands
        // then and not as it was when the sheet was made.
        InstallSheetExtras(*slot, [] { return transactionCardSession().card.text(QStringLiteral("ImT_T01_1"), 15); });
        // Must follow InstallSheetExtras, since only then does a clearing include the defaults and
        // remarks; without it the first sheet would start out different from one cleared later.
        slot->ClearData(); // once more, now with the defaults and the remarks, as every later clearing
    }
    return *slot;
}

} // namespace doza

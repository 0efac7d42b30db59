/*
 * Checks, for three kinds of case card, which database field each text input is saved in. Each
 * table lists card slots with their field names, and the position of an entry decides the text it
 * carries. A test creates the database file, adds later fields where the kind needs them, and
 * hands file, kind and table to the fixture's check(). That saves a filled card, reads the fields
 * by name with plain SQL, then loads the record into a second card and compares again. The file
 * and its fields have to exist before check() runs, since the save comes first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "cases/CaseCardStore.h"
#include "cases/DevelopmentCard.h"
#include "cases/IndirectCard.h"
#include "cases/RentalCard.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "storage/CaseTableMigrations.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/IndirectCaseDb.h"
#include "storage/RentalCaseDb.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

// Each text item of the rental, land-development and indirect-method cards is stored in the field that other
// readers of the file (lists, hand-over files, prints) look it up by, and comes back into the same input.
using namespace doza;

namespace card_item_map_test {

// 'H' header table, 'C' correction table; row -1 for an input, else the grid row of the cell in column `index`.
struct Item {
    // Decides which of the two queries in check() looks the field up. An entry with another letter
    // would match neither, and only its way back into the card would be tested.
    char table;
    const char *array;
    // The slot of an input, or the column when row names a grid row: "vaSpread_S02_4", 2, 3 is
    // column 2 of row 3.
    int index;
    int row;
    // Must match the database name character for character; the numbers at the end of these names
    // are full-width digits, as in 標準条件１０.
    const char *field;
};

// Slots 30 to 36 of ImT_S05_1 stand at the end, after ImT_S05_2. The order is free, because an
// entry's position only picks its test text. All entries are 'H', so this card is checked without
// a correction table.
const Item kRental[] = {
    {'H', "ImT_S05_1", 1, -1, "KEY和暦"},
    {'H', "ImT_S05_1", 2, -1, "事例番号"},
    {'H', "ImT_S05_1", 3, -1, "評価員"},
    {'H', "ImT_S05_1", 4, -1, "分科会"},
    {'H', "ImT_S05_1", 5, -1, "調査和暦"},
    {'H', "ImT_S05_1", 6, -1, "郵便検索"},
    {'H', "ImT_S05_1", 7, -1, "郵便番号"},
    {'H', "ImT_S05_1", 8, -1, "所在地番"},
    {'H', "ImT_S05_1", 9, -1, "住居表示"},
    {'H', "ImT_S05_1", 10, -1, "ビルアパート名"},
    {'H', "ImT_S05_1", 11, -1, "付近目標物"},
    {'H', "ImT_S05_1", 12, -1, "土地の種別"},
    {'H', "ImT_S05_1", 13, -1, "階層１"},
    {'H', "ImT_S05_1", 14, -1, "階層２"},
    {'H', "ImT_S05_1", 15, -1, "方位"},
    {'H', "ImT_S05_1", 16, -1, "間取り"},
    {'H', "ImT_S05_1", 17, -1, "賃貸和暦"},
    {'H', "ImT_S05_1", 18, -1, "契約用途"},
    {'H', "ImT_S05_1", 19, -1, "契約用途他"},
    {'H', "ImT_S05_1", 20, -1, "契約賃貸"},
    {'H', "ImT_S05_1", 21, -1, "契約賃貸他"},
    {'H', "ImT_S05_1", 22, -1, "契約内装"},
    {'H', "ImT_S05_1", 23, -1, "契約内装他"},
    {'H', "ImT_S05_1", 24, -1, "水道"},
    {'H', "ImT_S05_1", 25, -1, "ガス"},
    {'H', "ImT_S05_1", 26, -1, "下水道"},
    {'H', "ImT_S05_1", 27, -1, "設備他"},
    {'H', "ImT_S05_1", 28, -1, "事情の有無"},
    {'H', "ImT_S05_1", 29, -1, "事情の内容"},
    {'H', "ImT_S05_2", 0, -1, "建物用途"},
    {'H', "ImT_S05_2", 1, -1, "品等"},
    {'H', "ImT_S05_2", 2, -1, "構造"},
    {'H', "ImT_S05_2", 3, -1, "その他構造"},
    {'H', "ImT_S05_2", 4, -1, "建築和暦"},
    {'H', "ImT_S05_2", 5, -1, "建築区分"},
    {'H', "ImT_S05_2", 6, -1, "駅前区分"},
    {'H', "ImT_S05_2", 7, -1, "接面状況"},
    {'H', "ImT_S05_2", 8, -1, "最寄り駅線"},
    {'H', "ImT_S05_2", 9, -1, "最寄り駅"},
    {'H', "ImT_S05_2", 10, -1, "最寄り駅方位"},
    {'H', "ImT_S05_2", 11, -1, "最寄りバス停"},
    {'H', "ImT_S05_2", 12, -1, "最寄りバス停方位"},
    {'H', "ImT_S05_2", 13, -1, "自然環境"},
    {'H', "ImT_S05_2", 14, -1, "周辺利用状況"},
    {'H', "ImT_S05_2", 15, -1, "区域区分"},
    {'H', "ImT_S05_2", 16, -1, "用途地域"},
    {'H', "ImT_S05_2", 17, -1, "付近標準地"},
    {'H', "ImT_S05_2", 18, -1, "付近基準地"},
    {'H', "ImT_S05_2", 19, -1, "特記事項"},
    {'H', "ImT_S05_2", 20, -1, "備考"},
    {'H', "ImT_S05_1", 30, -1, "共益費との関係"},
    {'H', "ImT_S05_1", 31, -1, "駐車場料金との関係"},
    {'H', "ImT_S05_1", 32, -1, "賃料水準"},
    {'H', "ImT_S05_1", 33, -1, "契約形態"},
    {'H', "ImT_S05_1", 34, -1, "ＯＡフロアー"},
    {'H', "ImT_S05_1", 35, -1, "オートロック"},
    {'H', "ImT_S05_1", 36, -1, "ＥＶ"},
};

// Slot numbers do not follow the field groups here. In ImT_Z01_3 the directions 接面方位１ to ３ sit in
// slots 5, 7 and 9 with the pavings 接面舗装１ to ３ between them in 6, 8 and 10; 地域地区 and その他の時
// alternate the same way from 14 to 21. The suffixes (0), (1) and (2) are part of the grid names,
// and those grids have 12, 9 and 7 rows listed.
const Item kDevelopment[] = {
    {'H', "ImT_Z01_1", 1, -1, "KEY和暦"},
    {'H', "ImT_Z01_1", 2, -1, "事例番号"},
    {'H', "ImT_Z01_1", 3, -1, "評価員"},
    {'H', "ImT_Z01_1", 4, -1, "分科会"},
    {'H', "ImT_Z01_1", 5, -1, "調査和暦"},
    {'H', "ImT_Z01_1", 6, -1, "所在地番"},
    {'H', "ImT_Z01_1", 7, -1, "団体名"},
    {'H', "ImT_Z01_1", 8, -1, "土地の種別"},
    {'H', "ImT_Z01_1", 9, -1, "主要道路種類"},
    {'H', "ImT_Z01_1", 10, -1, "主要道路名"},
    {'H', "ImT_Z01_1", 11, -1, "利用の現況"},
    {'H', "ImT_Z01_1", 12, -1, "付近標準地"},
    {'H', "ImT_Z01_1", 13, -1, "付近基準地"},
    {'H', "ImT_Z01_1", 14, -1, "素地契約当事者"},
    {'H', "ImT_Z01_1", 15, -1, "素地その他収集源"},
    {'H', "ImT_Z01_1", 16, -1, "造成契約当事者"},
    {'H', "ImT_Z01_1", 17, -1, "造成その他収集源"},
    {'H', "ImT_Z01_1", 18, -1, "取引和暦１"},
    {'H', "ImT_Z01_1", 19, -1, "取引和暦２"},
    {'H', "ImT_Z01_1", 20, -1, "現況地目"},
    {'H', "ImT_Z01_1", 21, -1, "事情の有無"},
    {'H', "ImT_Z01_1", 22, -1, "事情の内容"},
    {'H', "ImT_Z01_1", 23, -1, "限定価格"},
    {'H', "ImT_Z01_1", 24, -1, "その他事情"},
    {'H', "ImT_Z01_1", 25, -1, "造成和暦１"},
    {'H', "ImT_Z01_1", 26, -1, "造成和暦２"},
    {'H', "ImT_Z01_1", 27, -1, "販売和暦１"},
    {'H', "ImT_Z01_1", 28, -1, "販売和暦２"},
    {'H', "ImT_Z01_1", 29, -1, "郵便検索"},
    {'H', "ImT_Z01_1", 30, -1, "郵便番号"},
    {'H', "ImT_Z01_2", 0, -1, "地域の特性"},
    {'H', "ImT_Z01_2", 1, -1, "街路方位"},
    {'H', "ImT_Z01_2", 2, -1, "歩道の状態"},
    {'H', "ImT_Z01_2", 3, -1, "舗装の状態"},
    {'H', "ImT_Z01_2", 4, -1, "街路種類"},
    {'H', "ImT_Z01_2", 5, -1, "道路名"},
    {'H', "ImT_Z01_2", 6, -1, "系統連続性"},
    {'H', "ImT_Z01_2", 7, -1, "最寄り駅線"},
    {'H', "ImT_Z01_2", 8, -1, "最寄り駅"},
    {'H', "ImT_Z01_2", 9, -1, "最寄り駅方位"},
    {'H', "ImT_Z01_2", 10, -1, "最寄りバス停"},
    {'H', "ImT_Z01_2", 11, -1, "最寄りバス停方位"},
    {'H', "ImT_Z01_2", 12, -1, "最寄り公共施設"},
    {'H', "ImT_Z01_2", 13, -1, "最寄り商業施設"},
    {'H', "ImT_Z01_2", 14, -1, "最寄りその他"},
    {'H', "ImT_Z01_2", 15, -1, "日照通風等"},
    {'H', "ImT_Z01_2", 16, -1, "地質地盤地勢等"},
    {'H', "ImT_Z01_2", 17, -1, "眺望景観等"},
    {'H', "ImT_Z01_2", 18, -1, "隣接不動産"},
    {'H', "ImT_Z01_2", 19, -1, "水道"},
    {'H', "ImT_Z01_2", 20, -1, "ガス"},
    {'H', "ImT_Z01_2", 21, -1, "下水道"},
    {'H', "ImT_Z01_2", 22, -1, "周辺地域の状況"},
    {'H', "ImT_Z01_2", 23, -1, "市街化進行の程度"},
    {'H', "ImT_Z01_2", 24, -1, "嫌悪施設"},
    {'H', "ImT_Z01_2", 25, -1, "環境その他"},
    {'H', "ImT_Z01_3", 0, -1, "高低差"},
    {'H', "ImT_Z01_3", 1, -1, "傾斜度"},
    {'H', "ImT_Z01_3", 2, -1, "傾斜向"},
    {'H', "ImT_Z01_3", 3, -1, "形状"},
    {'H', "ImT_Z01_3", 4, -1, "接面状況"},
    {'H', "ImT_Z01_3", 5, -1, "接面方位１"},
    {'H', "ImT_Z01_3", 7, -1, "接面方位２"},
    {'H', "ImT_Z01_3", 9, -1, "接面方位３"},
    {'H', "ImT_Z01_3", 6, -1, "接面舗装１"},
    {'H', "ImT_Z01_3", 8, -1, "接面舗装２"},
    {'H', "ImT_Z01_3", 10, -1, "接面舗装３"},
    {'H', "ImT_Z01_3", 11, -1, "画地その他"},
    {'H', "ImT_Z01_3", 12, -1, "区域区分"},
    {'H', "ImT_Z01_3", 13, -1, "主たる用途地域"},
    {'H', "ImT_Z01_3", 14, -1, "地域地区１"},
    {'H', "ImT_Z01_3", 16, -1, "地域地区２"},
    {'H', "ImT_Z01_3", 18, -1, "地域地区３"},
    {'H', "ImT_Z01_3", 20, -1, "地域地区４"},
    {'H', "ImT_Z01_3", 15, -1, "その他の時１"},
    {'H', "ImT_Z01_3", 17, -1, "その他の時２"},
    {'H', "ImT_Z01_3", 19, -1, "その他の時３"},
    {'H', "ImT_Z01_3", 21, -1, "その他の時４"},
    {'H', "ImT_Z01_3", 22, -1, "防火地域"},
    {'H', "ImT_Z01_3", 23, -1, "その他特記事項"},
    {'H', "ImT_Z01_3", 24, -1, "備考"},
    {'H', "vaSpread_Z01_4(0)", 1, 1, "直接項目１"},
    {'H', "vaSpread_Z01_4(0)", 1, 2, "直接項目２"},
    {'H', "vaSpread_Z01_4(0)", 1, 3, "直接項目３"},
    {'H', "vaSpread_Z01_4(0)", 1, 4, "直接項目４"},
    {'H', "vaSpread_Z01_4(0)", 1, 5, "直接項目５"},
    {'H', "vaSpread_Z01_4(0)", 1, 6, "直接項目６"},
    {'H', "vaSpread_Z01_4(0)", 1, 7, "直接項目７"},
    {'H', "vaSpread_Z01_4(0)", 1, 8, "直接項目８"},
    {'H', "vaSpread_Z01_4(0)", 1, 9, "直接項目９"},
    {'H', "vaSpread_Z01_4(0)", 1, 10, "直接項目１０"},
    {'H', "vaSpread_Z01_4(0)", 1, 11, "直接項目１１"},
    {'H', "vaSpread_Z01_4(0)", 1, 12, "直接項目１２"},
    {'H', "vaSpread_Z01_4(1)", 1, 1, "間接項目１"},
    {'H', "vaSpread_Z01_4(1)", 1, 2, "間接項目２"},
    {'H', "vaSpread_Z01_4(1)", 1, 3, "間接項目３"},
    {'H', "vaSpread_Z01_4(1)", 1, 4, "間接項目４"},
    {'H', "vaSpread_Z01_4(1)", 1, 5, "間接項目５"},
    {'H', "vaSpread_Z01_4(1)", 1, 6, "間接項目６"},
    {'H', "vaSpread_Z01_4(1)", 1, 7, "間接項目７"},
    {'H', "vaSpread_Z01_4(1)", 1, 8, "間接項目８"},
    {'H', "vaSpread_Z01_4(1)", 1, 9, "間接項目９"},
    {'H', "vaSpread_Z01_4(2)", 1, 1, "付帯項目１"},
    {'H', "vaSpread_Z01_4(2)", 1, 2, "付帯項目２"},
    {'H', "vaSpread_Z01_4(2)", 1, 3, "付帯項目３"},
    {'H', "vaSpread_Z01_4(2)", 1, 4, "付帯項目４"},
    {'H', "vaSpread_Z01_4(2)", 1, 5, "付帯項目５"},
    {'H', "vaSpread_Z01_4(2)", 1, 6, "付帯項目６"},
    {'H', "vaSpread_Z01_4(2)", 1, 7, "付帯項目７"},
    {'C', "ImT_Z01_4", 0, -1, "造成標準内容１"},
    {'C', "ImT_Z01_4", 1, -1, "造成標準内容２"},
    {'C', "ImT_Z01_4", 2, -1, "造成標準内容３"},
    {'C', "ImT_Z01_4", 3, -1, "付帯標準内容１"},
    {'C', "ImT_Z01_4", 4, -1, "付帯標準内容２"},
    {'C', "ImT_Z01_4", 5, -1, "付帯標準内容３"},
};

// In ImT_S02_3 the zone fields come in threes: slots 15, 16 and 17 hold 地域地区１, その他の時１ and 地域地区高度１,
// and the next two sets start at 18 and 21. The correction grid vaSpread_S02_8 is listed column by
// column, 12 rows each for columns 1, 3 and 4, so one grid row is spread over three places in this
// table.
const Item kIndirect[] = {
    {'H', "ImT_S02_1", 1, -1, "KEY和暦"},
    {'H', "ImT_S02_1", 2, -1, "事例番号"},
    {'H', "ImT_S02_1", 3, -1, "評価員"},
    {'H', "ImT_S02_1", 4, -1, "分科会"},
    {'H', "ImT_S02_1", 5, -1, "調査和暦"},
    {'H', "ImT_S02_1", 6, -1, "所在地番"},
    {'H', "ImT_S02_1", 7, -1, "住居表示"},
    {'H', "ImT_S02_1", 8, -1, "仮換地"},
    {'H', "ImT_S02_1", 9, -1, "所有者"},
    {'H', "ImT_S02_1", 10, -1, "土地の種別"},
    {'H', "ImT_S02_1", 11, -1, "建築和暦"},
    {'H', "ImT_S02_1", 12, -1, "構造"},
    {'H', "ImT_S02_1", 13, -1, "その他構造"},
    {'H', "ImT_S02_1", 14, -1, "用途"},
    {'H', "ImT_S02_1", 15, -1, "入居状況"},
    {'H', "ImT_S02_1", 16, -1, "適応状況"},
    {'H', "ImT_S02_1", 17, -1, "事情の有無"},
    {'H', "ImT_S02_1", 18, -1, "事情の内容"},
    {'H', "ImT_S02_1", 19, -1, "契約当事者"},
    {'H', "ImT_S02_1", 20, -1, "自己取扱"},
    {'H', "ImT_S02_1", 21, -1, "その他収集源"},
    {'H', "ImT_S02_1", 22, -1, "付近標準地"},
    {'H', "ImT_S02_1", 23, -1, "付近基準地"},
    {'H', "ImT_S02_1", 24, -1, "資料の確認"},
    {'H', "ImT_S02_1", 25, -1, "付近の目標物"},
    {'H', "ImT_S02_1", 26, -1, "契約貸主"},
    {'H', "ImT_S02_1", 27, -1, "契約借主"},
    {'H', "ImT_S02_1", 28, -1, "郵便検索"},
    {'H', "ImT_S02_1", 29, -1, "郵便番号"},
    {'H', "ImT_S02_1", 30, -1, "印刷所在"},
    {'H', "ImT_S02_2", 0, -1, "地域の特性"},
    {'H', "ImT_S02_2", 1, -1, "街路方位"},
    {'H', "ImT_S02_2", 2, -1, "街路駅前区分"},
    {'H', "ImT_S02_2", 3, -1, "歩道の状態"},
    {'H', "ImT_S02_2", 4, -1, "舗装の状態"},
    {'H', "ImT_S02_2", 5, -1, "街路種類"},
    {'H', "ImT_S02_2", 6, -1, "道路名"},
    {'H', "ImT_S02_2", 7, -1, "系統連続性"},
    {'H', "ImT_S02_2", 8, -1, "最寄り駅線"},
    {'H', "ImT_S02_2", 9, -1, "最寄り駅"},
    {'H', "ImT_S02_2", 10, -1, "最寄り駅方位"},
    {'H', "ImT_S02_2", 11, -1, "最寄り駅近接区分"},
    {'H', "ImT_S02_2", 12, -1, "最寄りバス停"},
    {'H', "ImT_S02_2", 13, -1, "最寄りバス停方位"},
    {'H', "ImT_S02_2", 14, -1, "最寄り公共施設"},
    {'H', "ImT_S02_2", 15, -1, "最寄り商業施設"},
    {'H', "ImT_S02_2", 16, -1, "最寄りその他"},
    {'H', "ImT_S02_2", 17, -1, "日照通風等"},
    {'H', "ImT_S02_2", 18, -1, "地質地盤地勢等"},
    {'H', "ImT_S02_2", 19, -1, "嫌悪施設"},
    {'H', "ImT_S02_2", 20, -1, "隣接不動産"},
    {'H', "ImT_S02_2", 21, -1, "水道"},
    {'H', "ImT_S02_2", 22, -1, "ガス"},
    {'H', "ImT_S02_2", 23, -1, "下水道"},
    {'H', "ImT_S02_2", 24, -1, "環境その他"},
    {'H', "ImT_S02_3", 0, -1, "高低差"},
    {'H', "ImT_S02_3", 1, -1, "傾斜度"},
    {'H', "ImT_S02_3", 2, -1, "傾斜向"},
    {'H', "ImT_S02_3", 3, -1, "形状"},
    {'H', "ImT_S02_3", 4, -1, "接面状況"},
    {'H', "ImT_S02_3", 5, -1, "接面方位１"},
    {'H', "ImT_S02_3", 6, -1, "接面舗装１"},
    {'H', "ImT_S02_3", 7, -1, "接面方位２"},
    {'H', "ImT_S02_3", 8, -1, "接面舗装２"},
    {'H', "ImT_S02_3", 9, -1, "接面方位３"},
    {'H', "ImT_S02_3", 10, -1, "接面舗装３"},
    {'H', "ImT_S02_3", 11, -1, "セットバック"},
    {'H', "ImT_S02_3", 12, -1, "画地その他"},
    {'H', "ImT_S02_3", 13, -1, "区域区分"},
    {'H', "ImT_S02_3", 14, -1, "主たる用途地域"},
    {'H', "ImT_S02_3", 15, -1, "地域地区１"},
    {'H', "ImT_S02_3", 16, -1, "その他の時１"},
    {'H', "ImT_S02_3", 17, -1, "地域地区高度１"},
    {'H', "ImT_S02_3", 18, -1, "地域地区２"},
    {'H', "ImT_S02_3", 19, -1, "その他の時２"},
    {'H', "ImT_S02_3", 20, -1, "地域地区高度２"},
    {'H', "ImT_S02_3", 21, -1, "地域地区３"},
    {'H', "ImT_S02_3", 22, -1, "その他の時３"},
    {'H', "ImT_S02_3", 23, -1, "地域地区高度３"},
    {'H', "ImT_S02_3", 24, -1, "防火地域"},
    {'H', "ImT_S02_3", 25, -1, "備考"},
    {'H', "vaSpread_S02_4", 2, 1, "算出区分１"},
    {'H', "vaSpread_S02_4", 2, 2, "算出区分２"},
    {'H', "vaSpread_S02_4", 2, 3, "算出区分３"},
    {'H', "vaSpread_S02_4", 2, 4, "算出区分４"},
    {'H', "vaSpread_S02_4", 2, 5, "算出区分５"},
    {'H', "vaSpread_S02_4", 2, 6, "算出区分６"},
    {'H', "vaSpread_S02_4", 2, 7, "算出区分７"},
    {'H', "ImT_S02_4", 0, -1, "その他収入"},
    {'H', "ImT_S02_4", 1, -1, "期間和暦１"},
    {'H', "ImT_S02_4", 2, -1, "期間和暦２"},
    {'H', "ImT_S02_4", 3, -1, "支払時期"},
    {'H', "ImT_S02_6", 0, -1, "公租公課"},
    {'H', "ImT_S02_6", 1, -1, "貸倒れ準備金"},
    {'H', "ImT_S02_6", 2, -1, "その他費用"},
    {'H', "ImT_S02_7", 0, -1, "その他特記事項"},
    {'C', "vaSpread_S02_8", 1, 1, "標準条件１"},
    {'C', "vaSpread_S02_8", 1, 2, "標準条件２"},
    {'C', "vaSpread_S02_8", 1, 3, "標準条件３"},
    {'C', "vaSpread_S02_8", 1, 4, "標準条件４"},
    {'C', "vaSpread_S02_8", 1, 5, "標準条件５"},
    {'C', "vaSpread_S02_8", 1, 6, "標準条件６"},
    {'C', "vaSpread_S02_8", 1, 7, "標準条件７"},
    {'C', "vaSpread_S02_8", 1, 8, "標準条件８"},
    {'C', "vaSpread_S02_8", 1, 9, "標準条件９"},
    {'C', "vaSpread_S02_8", 1, 10, "標準条件１０"},
    {'C', "vaSpread_S02_8", 1, 11, "標準条件１１"},
    {'C', "vaSpread_S02_8", 1, 12, "標準条件１２"},
    {'C', "vaSpread_S02_8", 3, 1, "標準内容１"},
    {'C', "vaSpread_S02_8", 3, 2, "標準内容２"},
    {'C', "vaSpread_S02_8", 3, 3, "標準内容３"},
    {'C', "vaSpread_S02_8", 3, 4, "標準内容４"},
    {'C', "vaSpread_S02_8", 3, 5, "標準内容５"},
    {'C', "vaSpread_S02_8", 3, 6, "標準内容６"},
    {'C', "vaSpread_S02_8", 3, 7, "標準内容７"},
    {'C', "vaSpread_S02_8", 3, 8, "標準内容８"},
    {'C', "vaSpread_S02_8", 3, 9, "標準内容９"},
    {'C', "vaSpread_S02_8", 3, 10, "標準内容１０"},
    {'C', "vaSpread_S02_8", 3, 11, "標準内容１１"},
    {'C', "vaSpread_S02_8", 3, 12, "標準内容１２"},
    {'C', "vaSpread_S02_8", 4, 1, "標準その他内容１"},
    {'C', "vaSpread_S02_8", 4, 2, "標準その他内容２"},
    {'C', "vaSpread_S02_8", 4, 3, "標準その他内容３"},
    {'C', "vaSpread_S02_8", 4, 4, "標準その他内容４"},
    {'C', "vaSpread_S02_8", 4, 5, "標準その他内容５"},
    {'C', "vaSpread_S02_8", 4, 6, "標準その他内容６"},
    {'C', "vaSpread_S02_8", 4, 7, "標準その他内容７"},
    {'C', "vaSpread_S02_8", 4, 8, "標準その他内容８"},
    {'C', "vaSpread_S02_8", 4, 9, "標準その他内容９"},
    {'C', "vaSpread_S02_8", 4, 10, "標準その他内容１０"},
    {'C', "vaSpread_S02_8", 4, 11, "標準その他内容１１"},
    {'C', "vaSpread_S02_8", 4, 12, "標準その他内容１２"},
};

// Two full-width letters of its own for item i (the narrowest fields hold two characters).
QString TextOf(int i) {
    // The capital counts the full runs of 26 and the small letter the rest: 0 gives Ａａ, 27 gives
    // Ｂｂ, and 131, the last entry of kIndirect, gives Ｆｂ. Both stay letters, and the pairs differ,
    // for i from 0 to 675, far more than the longest table needs.
    return QString(QChar(0xFF21 + i / 26)) + QChar(0xFF41 + i % 26);
}

// The setting loop and the final comparison in check() both go through here, so an entry is
// written to and read from the same address.
CardAddress AddressOf(const Item &item) {
    return item.row < 0 ? CardAddress{U(item.array), item.index}
                        : CardAddress::Cell(U(item.array), item.index, item.row);
}

// Gives the three card tests a data folder for one work file, and the shared check() that does the
// saving and comparing.
class CardItemMapTest : public test::TestEnv {
protected:
    void SetUp() override {
        // The base set-up goes first, so that the data path and file number below are set on top
        // of the environment it prepares.
        TestEnv::SetUp();
        folders().gszDataPath = path("Data");
        // File number 2 belongs with the folder Data/0002 made below, where each test puts its
        // database; change the number and the paths together.
        workFile().glFileNo = 2;
        // Makes Data as well as 0002, so the creators called by the tests find a folder to write
        // into.
        QDir().mkpath(path("Data/0002"));
    }

    // Saves a card whose items each hold a text of their own, checks every field by name, and reads it back.
    void check(const CardKind &kind, const QString &dbPath, std::span<const Item> items, const char *correction) {
        // Both parts identify the record: the save stores the card under them, and the query below
        // searches 管理１ for "M-1" and 管理２ for 3.
        const CaseKey key{U("M-1"), 3};
        CardBuffer card;
        // Brings the slots outside the table to the kind's own blank state. It has to come before
        // the loop, or it could wipe the texts just set.
        kind.clear(card);
        for (std::size_t i = 0; i < items.size(); ++i)
            card.set(AddressOf(items[i]), TextOf(int(i)));
        // A failed ASSERT leaves only check(), not the test around it; that is enough because each
        // test calls check() last.
        ASSERT_EQ(SaveCaseCard(dbPath, kind, key, card), CaseSaveResult::Saved);

        Database db;
        // Opened after the save, to look at the stored fields without going through the card code
        // that wrote them.
        ASSERT_TRUE(DB_Open(db, dbPath));
        for (const char table : {'H', 'C'}) {
            // A kind without a correction table passes nullptr, which must not reach the query as
            // a table name.
            if (table == 'C' && !correction)
                continue;
            // The header table's name comes from the kind itself, while the correction table's is
            // given by the test.
            const QString name = U(table == 'H' ? kind.headerTable : correction);
            // The name is joined into the text because a placeholder can only stand for a value;
            // the two key parts are bound to the question marks in order.
            Recordset rs = db.OpenRecordset(U("SELECT * FROM ") + name + U(" WHERE 管理１ = ? AND 管理２ = ?"),
                                            RecordsetType::Snapshot, {key.kanri1, key.kanri2});
            // Runs over the whole table and filters, rather than counting matches, since i must
            // remain the position that gave the entry its text.
            for (std::size_t i = 0; i < items.size(); ++i)
                if (items[i].table == table) {
                    // Asked before a field is read, so a missing record is reported with the
                    // table's name. It sits inside the filter, so a table without entries needs no
                    // record.
                    ASSERT_FALSE(rs.IsEOF()) << name.toStdString();
                    // This catches two swapped fields, which saving and loading alone would not,
                    // as the swap would undo itself. In kDevelopment 接面方位１ is entry 61 and must
                    // hold Ｃｊ, while 接面舗装１ is entry 64 and must hold Ｃｍ. EXPECT lets the loop go
                    // on, so one run lists each wrong field.
                    EXPECT_EQ(Nz_Str(rs.Value(U(items[i].field))), TextOf(int(i))) << items[i].field;
                }
        }
        // A new card that was never filled, so the texts compared below can only have come from
        // the database.
        CardBuffer back;
        ReadCaseCard(db, kind, key, back);
        // Closed only after the load, which reads through this connection; the recordsets ended
        // with their loop passes above.
        db.Close();
        // Covers 'H' and 'C' entries together, and names array, slot and row, because a grid name
        // alone would not tell which cell differs.
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(back.value(AddressOf(items[i])).toString(), TextOf(int(i)))
                << items[i].array << " " << items[i].index << " " << items[i].row;
    }
};

// Only the creator runs before check(): unlike the other two cards, no step for postcode fields
// follows, although kRental lists 郵便検索 and 郵便番号 as well.
TEST_F(CardItemMapTest, RentalCard) {
    const QString dbPath = path("Data/0002/SI_S05.MDB");
    Database db;
    Create_ChintaiDB("SI_S05", 0, dbPath, db);
    check(RentalCardKind(), dbPath, kRental, nullptr);
}

TEST_F(CardItemMapTest, DevelopmentCard) {
    const QString dbPath = path("Data/0002/SI_Z01.MDB");
    Database db;
    Create_ZouseiDB("SI_Z01", 0, dbPath, db);
    // Needs the file made by the line above and must come before check(), whose save and lookup
    // include 郵便検索 and 郵便番号 from slots 29 and 30 of ImT_Z01_1.
    AddPostcodeFields(dbPath, "Z01");
    // The six 'C' entries, slots 0 to 5 of ImT_Z01_4, are looked up in 造成補正, the others in the
    // header table.
    check(DevelopmentCardKind(), dbPath, kDevelopment, "造成補正");
}

TEST_F(CardItemMapTest, IndirectCard) {
    const QString dbPath = path("Data/0002/SI_S02.MDB");
    {
        // The block ends this Database object before the two steps below work on the same file by
        // its path.
        Database db;
        Create_KansetsuDB(db, dbPath);
    }
    // Both steps extend the file before check() saves into it, so the card is tested against the
    // table with its added fields.
    AddTokyoFields_S02(dbPath);
    AddPostcodeFields(dbPath, "S02");
    // 間接法補正 holds the 36 entries of the correction grid: 12 rows with a condition, a content and
    // an other-content field each.
    check(IndirectCardKind(), dbPath, kIndirect, "間接法補正");
}

} // namespace card_item_map_test

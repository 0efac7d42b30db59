#pragma once
// The case kinds whose keys the renumbering screen changes: which case database, tables, correction rows,
// drawings and approach records belong to each, the screen's grid columns, and the entry of the run.
#include <QString>
#include <span>

namespace doza {

struct CaseKindRow;
class GridModel;

// Where the standard lots' approach records name a case of the kind.
enum class KeyChangeLink {
    None,           // nothing adopts it (取引林地)
    Si05Slots,      // SI_05.MDB 主テーブル, 管理1/番号1 to 管理5/番号5
    Si06Direct,     // SI_06.MDB 主テーブル, 直管理/直番号
    Si06Indirect,   // SI_06.MDB 主テーブル, 間管理/間番号
    Si07,           // SI_07.MDB 主テーブル, 管理/番号
    S01RentalSlots, // SI_S01.MDB, ㎡管理番号k of 直接法１ with 直接法２ 頁番号 2, 値番号 0/14/28
};

struct KeyChangeKind {
    const char16_t *word;           // 取引宅地, 取引林地, 直接法, 間接法, 賃貸事例, 造成
    const char16_t *caption;        // the screen's window caption
    const CaseKindRow *row;         // its case database in the work folder and the tables
    const char16_t *correctionKind; // 種類 of its SI_HOSEI.MDB rows; empty = no correction rows
    const char16_t *drawingKind;    // 事例区分 of its SI_MAP.MDB 図形１ rows (empty for 直接法)
    const char16_t *drawingCode;    // MapPicFileName's code; empty = the drawing files keep their names
    KeyChangeLink link;
    const char16_t *linkDb;  // the approach database of the link; empty for None
    bool caseNumbers;        // the case-number parts are shown (JireiNoVisible at opening)
    bool attributeRead;      // "属性情報整理番号取得" is offered
    int areaPage, areaValue; // third-table row of the area-division code
};

// The six kinds in the order above.
std::span<const KeyChangeKind> KeyChangeKinds();
// By its word; null for another text.
const KeyChangeKind *KeyChangeKindByWord(const QString &word);
// By the name of the form the screen was opened over: "SI_T01", "SI_T01_1".."SI_T01_9" and "SI_MENU1" are
// 取引宅地, "SI_T02_1".."SI_T02_9" 取引林地 (not "SI_T02" alone), "SI_S01"/"SI_S01_n" 直接法, "SI_S02"/… 間接法,
// "SI_S05"/… 賃貸事例, "SI_Z01"/… 造成; null for any other name.
const KeyChangeKind *KeyChangeKindForForm(const QString &formName);
// The caption of the screen when no kind was recognised.
inline constexpr char16_t kKeyChangeNoKindCaption[] = u"管理・事例番号置換";

// The rental slots of a direct-method card: header field ㎡管理番号k, value row 頁番号 2 at these 値番号.
inline constexpr int kRentalSlotValueNumbers[3] = {0, 14, 28};

// Columns of the renumbering grid (1-based, 18 columns).
namespace KeyCol {
inline constexpr int Mark = 1;         // "1" marked
inline constexpr int CurKey1 = 2;      // current 管理１
inline constexpr int CurKey2 = 3;      // current 管理２
inline constexpr int CurCase = 4;      // current 事例番号 text part
inline constexpr int CurCaseNo = 5;    // current case number part (value 1/4)
inline constexpr int Copy = 6;         // button "→"
inline constexpr int NewKey1 = 7;      // new 管理１
inline constexpr int NewKey2 = 8;      // new 管理２
inline constexpr int NewCase = 9;      // new 事例番号 text part
inline constexpr int NewCaseNo = 10;   // new case number part
inline constexpr int Clear = 11;       // button "消去"
inline constexpr int Municipal = 12;   // 市区町村
inline constexpr int Location = 13;    // 所在及び地番
inline constexpr int AreaCode = 14;    // 区域区分コード
inline constexpr int Area = 15;        // 区域区分
inline constexpr int AppraiserNo = 16; // 評価員番号
inline constexpr int Appraiser = 17;   // 評価員
inline constexpr int Kana = 18;        // 所在地番カナ
inline constexpr int Count = 18;
} // namespace KeyCol

// What the run takes from the screen besides the grid.
struct KeyChangeRun {
    const KeyChangeKind &kind;
    QString folder;      // the work folder, with a trailing separator
    bool renameDrawings; // "図面（位置図・地形図）のファイル名も変更する"
    bool followReports;  // "評価書も連動する"
};

// The run of "変換開始" over the grid: marks the rows with an entry, asks, writes the new keys and case numbers
// into every file of the work folder that names them and tells the count. True when it ran (the screen then
// empties its call-up text and lists every case again); false when it stopped before changing anything.
// `converted` receives the number of rows converted.
bool RunCaseKeyRenumber(const KeyChangeRun &run, GridModel &grid, int *converted = nullptr);

} // namespace doza

#pragma once
// The case text masters of the case-master folder: one small database per master (8 to 219), holding the
// phrases the case cards offer in their pick lists; seventeen of them keep a kana reading beside each text,
// master 104 the kana replacement pairs. The text 内容 is the key: one record per distinct text.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/db/Database.h"

namespace doza {

// One master of the maintenance list (row = no - 7).
struct CaseTextMasterDef {
    int no;
    const char16_t *name;
    int width; // the size of 内容
};

inline constexpr int kCaseTextListRows = 212; // masters 8 to 219
inline constexpr int kKanaReplaceMaster = 104;
inline constexpr int kStationMaster = 22;
inline constexpr int kPublicStationMaster = 219;
inline constexpr int kCaseTextKanaChars = 100; // 内容２ of a kana master

// The master at that number; null for a number the list leaves empty (93 to 102, 105 to 206) or outside it.
const CaseTextMasterDef *CaseTextMaster(int no);
// The rows of the list the screen hides: the empty ones and master 210's.
bool CaseTextListRowHidden(int row);
// 014, 022 to 026, 091, 092, 104, 210 to 213, 215 to 217 and 219.
bool CaseTextMasterHasKana(int no);
// "mst_" + the number in three digits + ".MDB" in the case-master folder, an existing file in whatever
// letter case it has.
QString CaseTextMasterPath(int no);

enum class TextMasterLayout { Plain, Kana };
// Makes a master file of the layout with 内容 of that width (table マスタ, IDX1 on 内容) and leaves it closed.
void INIT_MST(TextMasterLayout layout, int width, const QString &path, Database &db);
// The master's width from the list; makes the case-master folder and the file when missing.
int kan_mst2_init(int no);

struct CaseTextEntry {
    QString text;
    QString kana;
    bool operator==(const CaseTextEntry &) const = default;
};
// Every record, by 内容２ for the kana masters (104 too), by 内容 otherwise; Null reads as empty.
std::vector<CaseTextEntry> CaseTextEntries(int no);
// Stores one entry under its text as typed (spaces kept); a text that trims to nothing is not stored. An
// existing text gets the kana (kana masters); another text is a new record. False when nothing was stored.
bool SaveCaseTextEntry(int no, const QString &text, const QString &kana);
// Deletes the records of these texts; one flag per text, true when it was found and deleted.
std::vector<bool> DeleteCaseTextEntries(int no, const QStringList &texts);

// The reading the input method gave for a confirmed text, as the kana box of the master takes it:
// half-width katakana for 014 and 091, full-width katakana for the other kana masters; empty for master
// 104 and the plain masters, which take none.
QString TypedKanaReading(int no, const QString &reading);

// Rebuilds master 219 (最寄駅名（公的）) from master 22 (最寄駅名): every 内容 of 22 and no reading.
void mst219_put();

} // namespace doza

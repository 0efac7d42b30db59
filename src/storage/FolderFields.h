#pragma once
// The nine fields of the folder settings dialog: their defaults, the root that drives seven of them, the
// checks before saving, and reading and writing "SETFOLDER.Ini".
#include <QString>
#include <array>
#include <optional>

namespace doza {

// Field indexes as the dialog numbers them.
enum FolderField {
    kFieldData = 0,         // 固定データパス
    kFieldCaseSentence = 1, // 事例文章マスタパス
    kFieldLotMaster = 2,    // 固定マスタパス
    kFieldCaseMaster = 3,   // 事例マスタパス
    kFieldUnifiedCode = 4,  // 統一コードパス
    kFieldLotCode = 5,      // 固定コードパス
    kFieldLotSentence = 6,  // 固定文章マスタパス
    kFieldRoot = 7,         // ルートパス
    kFieldMemoProgram = 8,  // QvPnote_2027パス
    kFolderFieldCount = 9
};

using FolderFieldValues = std::array<QString, kFolderFieldCount>;

// INI key of the field.
QString FolderFieldKey(int field);
// Sub-folder a field takes under the root; empty for the root and the memo-price program.
QString FolderFieldSubFolder(int field);
// Name used in the "not given" message ("データパス" for the root).
QString FolderFieldCheckName(int field);

// The memo-price program's default: the drive root of the program folder + "Vestrel/QvPnote_2027", or
// "C:/Vestrel/QvPnote_2027" when the program folder has no drive letter.
QString DefaultMemoProgramFolder(const QString &programFolder);
// Every field at its default for the program folder.
FolderFieldValues DefaultFolderFields(const QString &programFolder);
// Fields 0 to 6 following a new root (all empty for an empty root).
void ApplyFolderRoot(FolderFieldValues &fields, const QString &root);

// The message that stops closing, when any: the first empty field of 0 to 7, else the first pair of equal
// fields (letter case ignored).
std::optional<QString> CheckFolderFields(const FolderFieldValues &fields);

// The fields as the dialog opens: defaults, then the non-empty values of "SETFOLDER.Ini".
FolderFieldValues LoadFolderFields();
// Writes the nine keys in the file's order.
void SaveFolderFields(const FolderFieldValues &fields);

} // namespace doza

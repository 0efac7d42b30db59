/*
 * Holds the folder settings as an array indexed by field number and moves them between defaults,
 * checks and the settings file in the program folder. Loading works in layers: defaults, then a
 * stored root with the folders derived from it, then the single stored paths, and an empty stored
 * value never replaces an earlier one. Saving does not run the checks, so the caller has to do
 * that first.
 */
#include "storage/FolderFields.h"

#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/Paths.h"

namespace doza {

namespace {

const QString kSection = QStringLiteral("KAN_SETFOLDER");

struct FieldInfo {
    const char16_t *key;
    const char16_t *sub;
    const char16_t *checkName;
};

// The position of a row is its field index, so the rows must follow the FolderField order;
// swapping two would store one folder under the other's key. The accessors below do not test the
// range and need an index from 0 to 8.
const FieldInfo kFields[kFolderFieldCount] = {
    {u"固定データパス", u"DATA", u"固定データパス"},
    {u"事例文章マスタパス", u"BUN", u"事例文章マスタパス"},
    {u"固定マスタパス", u"MST_SI", u"固定マスタパス"},
    {u"事例マスタパス", u"MST", u"事例マスタパス"},
    {u"統一コードパス", u"CODE", u"統一コードパス"},
    {u"固定コードパス", u"CODE_SI", u"固定コードパス"},
    {u"固定文章マスタパス", u"BUN_SI", u"固定文章マスタパス"},
    {u"ルートパス", u"", u"データパス"},
    {u"QvPnote_2027パス", u"", u""},
};

// Read after the root, which already sets them from itself.
constexpr int kReadOrder[] = {kFieldData,        kFieldCaseSentence, kFieldLotMaster,  kFieldCaseMaster,
                              kFieldUnifiedCode, kFieldLotCode,      kFieldLotSentence};
constexpr int kWriteOrder[] = {kFieldRoot,        kFieldData,    kFieldCaseSentence, kFieldLotMaster,  kFieldCaseMaster,
                               kFieldUnifiedCode, kFieldLotCode, kFieldLotSentence,  kFieldMemoProgram};

QString settingsFile() {
    return AddBackslash(AppPath()) + QStringLiteral("SETFOLDER.Ini");
}

} // namespace

QString FolderFieldKey(int field) {
    return QString::fromUtf16(kFields[field].key);
}

QString FolderFieldSubFolder(int field) {
    return QString::fromUtf16(kFields[field].sub);
}

QString FolderFieldCheckName(int field) {
    return QString::fromUtf16(kFields[field].checkName);
}

QString DefaultMemoProgramFolder(const QString &programFolder) {
    const QString tail = QStringLiteral("Vestrel/QvPnote_2027");
    // A program folder "D:/App" gives a folder on D:, while "//server/app" has no colon in second
    // place and falls back to C:.
    if (programFolder.size() >= 2 && programFolder.at(1) == QLatin1Char(':') && programFolder.at(0).isLetter())
        return programFolder.left(2) + QLatin1Char('/') + tail;
    return QStringLiteral("C:/") + tail;
}

FolderFieldValues DefaultFolderFields(const QString &programFolder) {
    FolderFieldValues f;
    ApplyFolderRoot(f, AddBackslash(programFolder));
    f[kFieldMemoProgram] = DefaultMemoProgramFolder(programFolder);
    return f;
}

void ApplyFolderRoot(FolderFieldValues &fields, const QString &root) {
    fields[kFieldRoot] = root;
    // Relies on the root's index following directly after its seven dependent fields.
    // kFieldMemoProgram lies beyond it and stays untouched.
    for (int i = 0; i < kFieldRoot; ++i)
        fields[i] = root.isEmpty() ? QString() : AddBackslash(root) + FolderFieldSubFolder(i);
}

std::optional<QString> CheckFolderFields(const FolderFieldValues &fields) {
    // The bound takes in the root but not the memo program, which may therefore be empty or equal
    // to another field.
    for (int i = 0; i <= kFieldRoot; ++i) {
        if (fields[i].isEmpty())
            return FolderFieldCheckName(i) + QStringLiteral("が指定されていません。");
    }
    // Needs the loop above to have run first, as two empty fields would otherwise count as a
    // duplicate pair.
    for (int j = 0; j <= kFieldRoot; ++j) {
        for (int k = j + 1; k <= kFieldRoot; ++k) {
            if (fields[j].toLower() == fields[k].toLower())
                return fields[j] + QStringLiteral("が重複しています。");
        }
    }
    return std::nullopt;
}

FolderFieldValues LoadFolderFields() {
    FolderFieldValues f = DefaultFolderFields(AppPath());
    const QString file = settingsFile();
    const QString root = ReadIni(kSection, FolderFieldKey(kFieldRoot), file);
    // Must precede the single paths, because it overwrites fields 0 to 6. With root "D:/X" and
    // 統一コードパス "E:/C" stored, field 4 ends as "E:/C" and the other six lie under "D:/X".
    if (!root.isEmpty())
        ApplyFolderRoot(f, root);
    for (int i : kReadOrder) {
        const QString value = ReadIni(kSection, FolderFieldKey(i), file);
        if (!value.isEmpty())
            f[i] = value;
    }
    const QString memo = ReadIni(kSection, FolderFieldKey(kFieldMemoProgram), file);
    if (!memo.isEmpty())
        f[kFieldMemoProgram] = memo;
    return f;
}

void SaveFolderFields(const FolderFieldValues &fields) {
    const QString file = settingsFile();
    // Empty fields are written too; on the next load they count as not given and take their
    // default or root-derived value.
    for (int i : kWriteOrder)
        WriteIni(kSection, FolderFieldKey(i), file, fields[i]);
}

} // namespace doza

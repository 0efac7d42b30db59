/*
 * Copies one work-file row to another in a fixed order: confirm, clear and recreate the target
 * folder, copy the files, then carry over the catalogue entry and the list row.
 */
#include "backup/rowcopy/RowCopy.h"

#include "common/Context.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "platform/fs/DirList.h"
#include "platform/fs/FileAttr.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

bool Data_Copy_VOVOV(int from, int to, const ListRowWriter &writeListRow) {
    if (MsgBox(VbFormat(from, QStringLiteral("##0")) + U("行目のデーターを") + VbFormat(to, QStringLiteral("##0")) +
                   U("行目に複写します。") + kCrLf + kCrLf + U("このまま実行してもよろしいですか？"),
               vbOKCancel | vbQuestion) != vbOK)
        return false;
    // Set before the overwrite question, so the number stays at the target row even when the copy
    // is then declined or fails.
    workFile().glFileNo = to;
    const QString source = WorkFolderOfSlot(from);
    const QString target = WorkFolderOfSlot(to);
    // An existing target folder is deleted whole after a second confirmation, so old files never
    // mix with the copied ones.
    if (FolderExists(target)) {
        if (MsgBox(U("注意！ 複写先の") + VbFormat(to, QStringLiteral("###")) +
                       U("行目には既にファイルが存在しますが、本当にデータ複写を行っても良いですか？"),
                   vbOKCancel | vbQuestion) != vbOK) {
            MsgBox(U("データ複写を中止します！"), vbExclamation);
            return false;
        }
        if (ShellDelete(target, kShellDeleteFlags) != kShellOk)
            return false; // the user kept what the trash could not take
    }
    if (!MakeFolderTree(target)) {
        MsgBox(U("複写先のフォルダを作成できませんでした。") + kCrLf + target, vbExclamation);
        return false;
    }
    // Only the files directly in the folder; subfolders stay behind.
    for (const QString &name : DirEntries(AddBackslash(source) + QStringLiteral("*"), vbHidden))
        CopyFileAsk(AddBackslash(source) + name, AddBackslash(target) + name, false);
    // The entry follows the files. If it cannot be read or written, the list row is left
    // unchanged, but the result is still true.
    const std::optional<CatalogueRow> entry = ReadCatalogueRow(from);
    if (!entry || !WriteCatalogueRow(to, *entry))
        return true; // the files are copied; the catalogue has been reported
    if (writeListRow)
        writeListRow(to, *entry);
    return true;
}

} // namespace doza

/*
 * Moves drawing files between the user's disk, the work folder and the trash, and keeps the slot
 * cells of the list in step with them. A cell holds a bare file name, which PicSlot_File joins to
 * the work folder; replacing, deleting and shrinking find their file through it. PicSlot_Paste
 * saves the picture and hands it to PicSlot_SetFile, so both ways of registering end in the same
 * steps. A changed cell marks its row as edited for the later save, and the optional callbacks
 * refresh the previews.
 */
#include "lots/drawings/DrawingSlots.h"

#include <QFileInfo>

#include "common/Paths.h"
#include "common/ShellOps.h"
#include "platform/text/TextLiterals.h"
#include "grid/GridModel.h"
#include "lots/drawings/PicEntryList.h"
#include "maps/ImageConvert.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"

namespace doza {

namespace {

QString slotNo(int slot) {
    return QString::number(slot + 1);
}

QString canonical(const QString &path) {
    return QFileInfo(ResolvePath(NativeSeparators(path))).absoluteFilePath();
}

// Case is ignored and both paths are made absolute first, so two spellings of one file compare
// equal. PicSlot_SetFile relies on this to avoid trashing its own source or copying it onto
// itself.
bool sameFile(const QString &a, const QString &b) {
    return canonical(a).compare(canonical(b), Qt::CaseInsensitive) == 0;
}

// The resulting path can end up in the trash call, so a stored name such as "..\a.jpg" or "*.jpg"
// must not pass.
bool bareName(const QString &name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           name != QLatin1String("..") && name != QLatin1String(".") && !name.contains(QLatin1Char('*')) &&
           !name.contains(QLatin1Char('?'));
}

void trash(const QString &path) {
    ShellDelete(path, kShellDeleteFlags);
}

// The mark matters as much as the blank cell: PicEntry_Save skips rows that are neither edited nor
// ticked, so the removal would not be stored without it.
void emptySlot(PicSlotList &list, int row, int slot) {
    list.grid->SetText(PicEntry_SlotColumn(slot), row, QString());
    PicEntry_MarkEdited(*list.grid, row);
}

} // namespace

QString PicSlot_File(const PicSlotList &list, int row, int slot) {
    if (!list.grid || row < 1 || row > list.grid->MaxRows())
        return {};
    const QString name = list.grid->GetText(PicEntry_SlotColumn(slot), row).trimmed();
    return bareName(name) ? list.workFolder + name : QString();
}

bool PicSlot_AcceptedKind(const QString &path) {
    int kind = 0;
    // A file whose kind cannot be determined because of an exception counts as not accepted, and
    // the caller can show its message.
    try {
        kind = ImageFileKind(path);
    } catch (...) {
        return false;
    }
    return kind == 1 || kind == 3 || kind == 4 || kind == 6;
}

bool PicSlot_SetFile(PicSlotList &list, const QString &path, int slot) {
    const QString head = U("指定したファイル") + QStringLiteral("\r\n「") + path + QStringLiteral("」\r\n");
    if (!IsFilePath(path)) {
        MsgBox(head + U("は存在しませんでした。"), vbExclamation);
        return false;
    }
    GridModel &g = *list.grid;
    const int row = list.row;
    // The file name is built from these three cells, so at least one of them must be filled.
    if (row < 1 || row > g.MaxRows() ||
        (g.GetText(picentry::kColLotNo, row).trimmed().isEmpty() && Val(g.GetText(picentry::kColLotNo1, row)) == 0 &&
         Val(g.GetText(picentry::kColLotNo2, row)) == 0)) {
        MsgBox(U("先に図面を登録する標準地を選んでください。"), vbExclamation);
        return false;
    }
    if (!PicSlot_AcceptedKind(path)) {
        MsgBox(head + U("は対応できない画像形式です。") + QStringLiteral("\r\n") +
                   U("指定できる画像形式は「BMP」「JPG」「PDF」です。"),
               vbExclamation);
        return false;
    }
    const QString setText = U("図面") + slotNo(slot) + U("に指定した図面") + QStringLiteral("\r\n「") + path +
                            QStringLiteral("」\r\n") + U("を設定します。") + QStringLiteral("\r\n");
    const QString col = g.GetText(PicEntry_SlotColumn(slot), row).trimmed();
    if (!col.isEmpty()) {
        if (MsgBox(setText + U("現在登録されている図面は「ごみ箱」へ移動します。") + QStringLiteral("\r\n") +
                       U("よろしいですか？"),
                   vbQuestion | vbYesNo) != vbYes)
            return false;
        const QString old = PicSlot_File(list, row, slot);
        // The chosen file may be the slot's own drawing, or one PicSlot_Paste has just written
        // under that name. Trashing it would leave nothing to register.
        if (!old.isEmpty() && FileExists(old) && !sameFile(old, path))
            trash(old);
    } else {
        Beep();
        if (MsgBox(setText + U("よろしいですか？"), vbQuestion | vbYesNo) != vbYes)
            return false;
    }
    // Slot 2 and a source "photo.jpg" give the row label followed by "-03.jpg".
    QString name = PicEntry_RowLabel(g, row) + QStringLiteral("-") + VbFormat(slot + 1, QStringLiteral("00")) +
                   QStringLiteral(".") + GetFileExtension(PathNamePart(NativeSeparators(path)));
    const QString target = list.workFolder + name;
    // No copy is needed when the source already lies at the target. On failure the slot is
    // emptied, because the drawing it named may already be in the trash.
    if (!sameFile(target, path) && ShellCopy(path, target, kShellCopyFlags) != kShellOk) {
        MsgBox(head + U("を作業フォルダへ複写できませんでした。"), vbExclamation);
        emptySlot(list, row, slot);
        if (list.clearSlot)
            list.clearSlot(slot);
        return false;
    }
    if (GetFileExtension(name).compare(QLatin1String("PDF"), Qt::CaseInsensitive) == 0) {
        const QString jpg = ConvertImageFile(target, 6);
        // An empty result means no JPEG was made, and the slot then names the copied PDF.
        // Otherwise the slot takes the JPEG's name, and that file is saved again in place at
        // quality 15.
        if (!jpg.isEmpty()) {
            name = jpg;
            ConvImage_ConvertFile(list.workFolder + jpg, list.workFolder + jpg, QStringLiteral("JPG"), 15);
        }
    }
    g.SetText(PicEntry_SlotColumn(slot), row, name);
    PicEntry_MarkEdited(g, row);
    if (list.drawSlot)
        list.drawSlot(slot);
    return true;
}

bool PicSlot_Paste(PicSlotList &list, const QImage &picture, int slot, bool asBitmap) {
    if (picture.isNull()) {
        MsgBox(U("貼り付けるデータがありませんでした。"), vbInformation);
        return false;
    }
    if (list.row < 1 || list.row > list.grid->MaxRows() || PicEntry_RowKeyEmpty(*list.grid, list.row)) {
        MsgBox(U("先に図面を登録する標準地を選んでください。"), vbExclamation);
        return false;
    }
    const QString target = list.workFolder + PicEntry_PicName(*list.grid, list.row, slot);
    if (MsgBox(target + U(" の名前で貼り付けても良いですか？"), vbQuestion | vbYesNo) != vbYes)
        return false;
    if (!ConvImage_SaveImage(picture, target, asBitmap ? QStringLiteral("BMP") : QStringLiteral("JPG"), 100))
        return false;
    // The target is the same path PicSlot_SetFile builds for this row and slot, so that call
    // neither trashes nor copies the picture. It still asks its own question.
    return PicSlot_SetFile(list, target, slot);
}

void PicSlot_Delete(PicSlotList &list, int slot) {
    const int row = list.row;
    if (row < 1 || row > list.grid->MaxRows())
        return;
    const QString file = PicSlot_File(list, row, slot);
    if (!file.isEmpty() && FileExists(file)) {
        if (MsgBox(U("図面") + slotNo(slot) + U("を削除してもよろしいですか？") + QStringLiteral("\r\n") +
                       U("削除した図面ファイルは「ごみ箱」へ移動します。"),
                   vbQuestion | vbYesNo) != vbYes)
            return;
        trash(file);
    } else {
        // There is no return here: a name whose file is gone is still cleared from the cell below.
        MsgBox(U("図面") + slotNo(slot) + U("には図面が登録されていません。"), vbInformation);
    }
    emptySlot(list, row, slot);
    if (list.clearSlot)
        list.clearSlot(slot);
}

void PicSlot_DeleteAll(PicSlotList &list) {
    GridModel &g = *list.grid;
    for (int row = 1; row <= g.MaxRows(); ++row) {
        for (int slot = 0; slot < picentry::kSlots; ++slot) {
            const QString file = PicSlot_File(list, row, slot);
            if (!file.isEmpty() && FileExists(file))
                trash(file);
            // This runs for blank slots too, so each row ends up marked as edited.
            emptySlot(list, row, slot);
        }
    }
    // The previews show the active row only, so one pass after the loop is enough.
    for (int slot = 0; slot < picentry::kSlots; ++slot)
        if (list.clearSlot)
            list.clearSlot(slot);
}

void PicSlot_Shrink(PicSlotList &list) {
    GridModel &g = *list.grid;
    if (PicEntry_TickedCount(g) == 0) {
        MsgBox(PicEntry_NoTickMessage(), vbExclamation);
        return;
    }
    // A row with a file that could not be saved again (the conversion has told why) keeps its tick.
    int failed = 0;
    for (int row = 1; row <= g.MaxRows(); ++row) {
        if (!PicEntry_Ticked(g, row))
            continue;
        bool saved = true;
        for (int slot = 0; slot < picentry::kSlots; ++slot) {
            if (g.GetText(PicEntry_SlotColumn(slot), row).trimmed().isEmpty())
                continue;
            const QString file = PicSlot_File(list, row, slot);
            // The file is rewritten under its own name, so neither the cell nor the edited mark
            // has to change.
            if (!file.isEmpty() && !ConvImage_ConvertFile(file, file, QStringLiteral("JPG"), 15))
                saved = false;
        }
        if (saved)
            PicEntry_SetTicked(g, row, false);
        else
            ++failed;
    }
    if (failed > 0)
        MsgBox(U("図面ﾌｧｲﾙｻｲｽﾞ縮小処理が完了しました。\r\n\r\n") + QString::number(failed) +
                   U("件は縮小できなかったため、印を残しています。"),
               vbExclamation);
    else
        MsgBox(U("図面ﾌｧｲﾙｻｲｽﾞ縮小処理が完了しました。"), vbInformation);
}

} // namespace doza

// The tools of the current-state drawing screen and the drawing operations other screens call back.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>

#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "controls/FileDialogs.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "grid/ColumnLayout.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/drawings/PicEntryList.h"
#include "lots/drawings/ui/frmPicEntry.h"
#include "maps/DrawingScan.h"
#include "maps/ImageConvert.h"
#include "maps/ui/FrmDlgScanOpt.h"
#include "maps/ui/KAN_MAP_Disp.h"
#include "maps/ui/frmCapture.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ui/frmGenOption.h"
#include "shell/ScreenSwitcher.h"
#include "common/Context.h"

namespace doza {

using namespace picentry;

namespace {

// The file chooser's mode: caption, start folder, pattern, pattern locked.
constexpr int kChooserMode = 60;
// Goes to the cut tool in place of m_formatNo when the large-size command is chosen.
constexpr int kLargeCutFormat = 104;

// The drawing tools' windows may free themselves when they close; whatever is left goes after the run.
template <class Form, class Run> void runModalTool(Form *form, Run &&run) {
    // The guard turns null if the form deletes itself during the run, which prevents a second
    // deletion. deleteLater leaves the freeing to the event loop, after pending events of the
    // form.
    const QPointer<Form> alive(form);
    run(form);
    if (alive)
        alive->deleteLater();
}

} // namespace

// f has to run modally, since the database is opened again as soon as it returns. Nothing can be
// saved through m_drawDb in between, so callers save beforehand whatever the opened screen is to
// find in the file.
template <class F> void frmPicEntry::withDrawingDbReleased(F &&f) {
    // The screens opened from here read GenkyoMap.mdb themselves; the exclusive hold would lock them out.
    closeDrawingDb();
    f();
    openDrawingDb();
}

// Picks the command by the exact id text, half-width kana included. An id without a branch, such
// as those of the idle tools, does nothing.
void frmPicEntry::RunTool(const QString &id) {
    if (id == U("ID_保存")) {
        SaveList();
    } else if (id == U("ID_書式設定")) {
        frmGenOption dialog(this);
        dialog.Disp(m_fileNo);
        // The dialog may have stored another format; reading it again updates both the caption and
        // the number the next capture or cut receives.
        showFormatCaption();
    } else if (id == U("ID_ｽｷｬﾅの設定")) {
        runModalTool(new FrmDlgScanOpt, [](FrmDlgScanOpt *d) { d->Disp(); });
    } else if (id == U("ID_印刷") || id == U("ID_印刷ﾌﾟﾚﾋﾞｭｰ")) {
        // Saving comes before print, which releases the database: the printing screen reads the
        // file and would miss edits that exist only in the list. Both ids open the same screen.
        SaveList();
        print();
    } else if (id == U("ID_ﾌﾟﾘﾝﾀの設定")) {
        ShowPrinterDialog(this);
    } else if (id == U("ID_図面ﾌｧｲﾙ全削除")) {
        if (MsgBox(U("設定されている全図面ファイルを削除します。") + QStringLiteral("\r\n\r\n") +
                       U("全削除しても良いですか？"),
                   vbQuestion | vbYesNo | vbDefaultButton1) == vbYes)
            DelPicAll();
    } else if (id == U("ID_FD複写")) {
        SaveList();
        backupTicked();
    } else if (id == U("ID_FD復元")) {
        // The restore ends with Extract, which fills the list again from the database, so edits
        // still held only in the list have to be written first.
        SaveList();
        restoreDrawings();
    } else if (id == U("ID_終了")) {
        close();
    } else if (id == U("ID_全て選択")) {
        PicEntry_Tick(m_grid, 1);
    } else if (id == U("ID_選択を反転")) {
        PicEntry_Tick(m_grid, 3);
    } else if (id == U("ID_選択の解除")) {
        PicEntry_Tick(m_grid, 2);
    } else if (id == U("ID_画面ｷｬﾌﾟﾁｬ")) {
        // The capture runs modally and still reads its own state after its run: it goes only once it is back.
        runModalTool(new frmCapture,
                     [this](frmCapture *capture) { capture->Disp(FindMainWindow(), this, int(m_formatNo), m_slot); });
    } else if (id == U("ID_スキャン")) {
        scanCommand();
    } else if (id == U("ID_図面切り取り")) {
        runCutTool(int(m_formatNo));
    } else if (id == U("ID_図面切り取り(大ｻｲｽﾞ)")) {
        runCutTool(kLargeCutFormat);
    } else if (id == U("ID_図面ﾌｧｲﾙ選択")) {
        chooseFile();
    } else if (id == U("ID_図面ﾌｧｲﾙ削除")) {
        PicSlotList l = slotList();
        PicSlot_Delete(l, m_slot);
    } else if (id == U("ID_図面ﾌｧｲﾙｻｲｽﾞ縮小")) {
        PicSlotList l = slotList();
        PicSlot_Shrink(l);
    } else if (id == U("ID_ﾊﾞｰｼﾞｮﾝ情報")) {
        ScreenOpenRequest r{QStringLiteral("SI_Ver"), {}};
        r.modal = true;
        OpenScreen(r);
    } else if (id == U("ID_ｱﾌﾟﾘｹｰｼｮﾝから開く") || id == U("ID_図面ﾌｧｲﾙを開く")) {
        openInProgram(m_slot);
    } else if (id == U("ID_再表示")) {
        clearSlot(m_slot);
        drawSlot(m_slot, activeRow());
    } else if (id == U("ID_ﾌﾟﾛﾊﾟﾃｨ")) {
        const QString file = PicSlot_File(slotList(), activeRow(), m_slot);
        if (!file.isEmpty() && FileExists(file))
            ShowFileProperties(this, file);
        else
            MsgBox(U("図面") + QString::number(m_slot + 1) + U("には図面が登録されていません。"), vbInformation);
    } else if (id.startsWith(U("ID_")) && id.endsWith(U("のｾﾙへ移動"))) {
        // Up, down and left are tested by name; the remaining id is right and is passed as 5.
        setEnterDirection(id == U("ID_上のｾﾙへ移動")   ? 1
                          : id == U("ID_下のｾﾙへ移動") ? 2
                          : id == U("ID_左のｾﾙへ移動") ? 3
                                                         : 5);
    }
}

// The file goes to the row active at the time of the call. slotList supplies that row together
// with the callbacks for redrawing the slot.
void frmPicEntry::SetPicFile(const QString &fileName, int slot) {
    PicSlotList l = slotList();
    PicSlot_SetFile(l, fileName, slot);
}

void frmPicEntry::ClipBrdCopy(int) {
    // The caller passes the current slot; the paste always goes there.
    PicSlotList l = slotList();
    PicSlot_Paste(l, QApplication::clipboard()->image(), m_slot, GetType_BMP());
}

// Only forms the name and stores nothing in the row. An empty result means that no row is active.
QString frmPicEntry::GetPicName(int slot) {
    const int row = activeRow();
    return row >= 1 ? PicEntry_PicName(m_grid, row, slot) : QString();
}

// Asks no question itself; the confirmation is in RunTool, so any other caller must get the user's
// consent first.
void frmPicEntry::DelPicAll() {
    PicSlotList l = slotList();
    PicSlot_DeleteAll(l);
    setCurrentSlot(0);
    if (m_grid.MaxRows() >= 1) {
        // Keeps LeaveCell from redrawing the previews during the jump to the first row; only the
        // file label of the first slot is set here.
        m_moving = true;
        m_grid.SetActiveCell(1, 1);
        m_moving = false;
        DispFnameLabel(0, 1);
    }
    MsgBox(U("処理は終了しました。"), vbInformation);
}

// Uses the slot the files were dropped on. It takes one drawing, so with three files only the
// first is set.
void frmPicEntry::DropFiles(int slot, const QStringList &files) {
    if (files.isEmpty()) {
        MsgBox(U("ファイルがドロップされていません。"), vbExclamation);
        return;
    }
    PicSlotList l = slotList();
    PicSlot_SetFile(l, files.first(), slot);
}

void frmPicEntry::scanCommand() {
    const int row = activeRow();
    if (row < 1) {
        MsgBox(U("データを表示してください。"));
        return;
    }
    const QString name = GetPicName(m_slot);
    if (MsgBox(name + U(" の名前でスキャンしても良いですか？"), vbQuestion | vbYesNo) != vbYes)
        return;
    // The name must be in the row before the scan, because the redraw after it finds the file
    // through the row. Marking the row edited makes the next save write the name to the database.
    m_grid.SetText(PicEntry_SlotColumn(m_slot), row, name);
    PicEntry_MarkEdited(m_grid, row);
    Scan_Start(m_slot, name);
    PicEntry_SetTicked(m_grid, row, true);
}

// Saves every image the scanner delivers under the same target, so a later page replaces an
// earlier one. The file type is read once before the scan and holds for all pages. The preview
// changes only after a successful save.
void frmPicEntry::Scan_Start(int slot, const QString &name) {
    const QString target = m_workFolder + name;
    const bool asBitmap = GetType_BMP();
    DrawingScan_Acquire(this, [&](const QImage &image) {
        if (ConvImage_SaveImage(image, target, asBitmap ? QStringLiteral("BMP") : QStringLiteral("JPG"), 100)) {
            clearSlot(slot);
            drawSlot(slot, activeRow());
        }
        return true;
    });
}

// Works on a drawing already on disk and returns silently when the slot has none. The row is
// ticked before the tool opens, so the tick remains even if nothing is cut.
void frmPicEntry::runCutTool(int formatNo) {
    const int row = activeRow();
    const QString file = PicSlot_File(slotList(), row, m_slot);
    if (file.isEmpty() || !FileExists(file))
        return;
    PicEntry_SetTicked(m_grid, row, true);
    runModalTool(new KAN_MAP_Disp, [&](KAN_MAP_Disp *cut) { cut->Disp(this, formatNo, m_slot, file); });
}

// Starts in the folder of the last choice, or in the root path when none is stored. Without an
// installed chooser the result is empty, just as after a cancel, and neither the ini entry nor the
// slot changes.
void frmPicEntry::chooseFile() {
    QString start = ReadIni(QStringLiteral("FILEOPEN"), QStringLiteral("FOLDER"), m_iniPath);
    if (start.isEmpty())
        start = folders().gszRootPath;
    const QString caption = U("図面") + QString::number(m_slot + 1) + U("のファイルを選択して下さい。");
    const QString chosen = fileChooser()
                               ? fileChooser()(this, kChooserMode, start, QStringLiteral("*.BMP;*.JPG;*.JPEG;*.PDF"),
                                               caption)
                               : QString();
    if (chosen.isEmpty())
        return;
    WriteIni(QStringLiteral("FILEOPEN"), QStringLiteral("FOLDER"), m_iniPath, PathParentPart(chosen));
    SetPicFile(chosen, m_slot);
}

// Starts the program only for an existing file of an accepted kind. The slot is redrawn in either
// case, so a file that has disappeared leaves an empty box and not its old picture.
void frmPicEntry::openInProgram(int slot) {
    const QString file = PicSlot_File(slotList(), activeRow(), slot);
    if (!file.isEmpty() && FileExists(file) && PicSlot_AcceptedKind(file))
        ShellOpenFile(this, file, 1);
    clearSlot(slot);
    drawSlot(slot, activeRow());
}

void frmPicEntry::backupTicked() {
    // Tested before the release, so the database is not closed and opened again when there is
    // nothing to copy.
    if (PicEntry_TickedCount(m_grid) == 0) {
        MsgBox(PicEntry_NoTickMessage(), vbExclamation);
        return;
    }
    // The backup reads the ticked rows from this screen's list.
    withDrawingDbReleased([this] {
        ScreenOpenRequest r{QStringLiteral("SI_pic_copy"), {QVariant::fromValue<QObject *>(this)}};
        r.modal = true;
        OpenScreen(r);
    });
}

void frmPicEntry::restoreDrawings() {
    withDrawingDbReleased([] {
        ScreenOpenRequest r{QStringLiteral("SI_pic_rest"), {}};
        r.modal = true;
        OpenScreen(r);
    });
    // Stands outside the released block because Extract reads through m_drawDb, which is open
    // again only after that block.
    Extract();
}

// Does not save by itself: once the database is released it is too late, so the caller must have
// run SaveList. The arguments go by position, with this form first.
void frmPicEntry::print() {
    withDrawingDbReleased([this] {
        ScreenOpenRequest r{QStringLiteral("SI_prn_02_2"),
                            {QVariant::fromValue<QObject *>(this), 0.0, QString(), QString(), 0.0, 0.0}};
        r.modal = true;
        OpenScreen(r);
    });
}

} // namespace doza

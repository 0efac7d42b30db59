#pragma once
// What the current-state drawing screen does with the drawing files of its lot list: set a file into a slot
// of the active row (copied into the work folder under the slot's name), paste a picture, delete one or all
// drawings (to the trash) and shrink the drawings of the ticked rows. The list's changes reach the drawing
// database when the screen saves.
#include <QImage>
#include <QString>
#include <functional>

namespace doza {

class GridModel;

struct PicSlotList {
    GridModel *grid = nullptr;
    int row = 0;                             // the active row; 0 when none
    QString workFolder;                      // with a trailing separator
    std::function<void(int slot)> drawSlot;  // redraws the slot's preview for the active row
    std::function<void(int slot)> clearSlot; // empties the slot's preview and its file-name label
};

// The work folder's file the slot of the row names; empty when the column is blank or the name is not a
// bare file name (a stored name never leads out of the work folder).
QString PicSlot_File(const PicSlotList &list, int row, int slot);

// Puts an existing picture file into the slot (0 to 3) of the active row, asking first; the drawing the slot
// held goes to the trash. True when the slot now names the file.
bool PicSlot_SetFile(PicSlotList &list, const QString &path, int slot);

// Saves the picture under the work folder's GetPicName of the slot (a bitmap, or JPEG of quality 100 when
// asBitmap is false; the name ends in ".bmp" either way) after the question, then sets it into the slot. A
// null picture: "貼り付けるデータがありませんでした。".
bool PicSlot_Paste(PicSlotList &list, const QImage &picture, int slot, bool asBitmap);

// Deletes the slot's drawing of the active row (asking first when a file is there) and empties the slot.
void PicSlot_Delete(PicSlotList &list, int slot);

// Sends every drawing file of every row to the trash and empties the slots (no question here).
void PicSlot_DeleteAll(PicSlotList &list);

// Saves every drawing of the ticked rows again as JPEG of quality 15 under its own name and unticks the rows.
void PicSlot_Shrink(PicSlotList &list);

// True when the file is a bitmap, JPEG, PNG or PDF by its first bytes.
bool PicSlot_AcceptedKind(const QString &path);

} // namespace doza

#pragma once
// The current-state drawings that travel with the register kind of a hand-over set when 現況図 is ticked: the
// drawing records of the ticked lots and their pictures, listed in "GenkyoMap.txt" of the drawing work folder
// and carried as the drawing backup.
#include <QString>

namespace doza {

struct HandoverContext;

// Checks the 2027 drawing list's texts of the create list's ticked lots before anything is written; false after
// naming each text the layout cannot carry.
bool CheckDrawingListTexts(HandoverContext &ctx, double shikuNo, const QString &shiku);
// 2027 layout: the list with "|" items after the tag "SI2027", packed into the staging folder.
void SI_02h_copy_pic(HandoverContext &ctx, double shikuNo, const QString &shiku);
// Old layout: the list with "," items after the tag "H18固定", packed straight into the destination folder,
// then "件のデータを複写しました。".
void SI_02h_copy_pic_txt(HandoverContext &ctx, double shikuNo, const QString &shiku);
// Restores the drawing backup of the set and stores the drawing records of the restore list's ticked rows
// (row r is lot line r) with their pictures; the list's layout follows the screen and its restore option.
void SI_02h_rest_pic(HandoverContext &ctx, double shikuNo, const QString &shiku);

} // namespace doza

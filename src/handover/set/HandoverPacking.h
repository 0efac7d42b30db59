#pragma once
// Packing of a hand-over set: each kind's staging folder into a password archive at the destination, the
// drawing work folder into a drawing backup (LZH volumes with their list file), and the drawing backup back
// into the drawing work folder.
#include <QString>

#include "cases/drawingbackup/DrawingBackupSet.h"

namespace doza {

struct HandoverContext;

// The screen's status line and meter as the drawing steps report to them.
DrawingProgress HandoverProgress(const HandoverContext &ctx);

// Zips every file of the staging folder into base + ".zip" there, with the configured archive password, and
// copies it into the destination folder `copies` times (below 1 counts as 1). True when every copy was made.
bool PackHandOverSet(const HandoverContext &ctx, const QString &stagingFolder, const QString &destFolder,
                     const QString &baseName, int copies);

// Packs the source folder into the drawing backup "Qv_Si_Pic_Bk" and writes its volumes and list file into the
// destination folder.
DrawingPackResult PackPictureArchive(const HandoverContext &ctx, const QString &sourceFolder,
                                     const QString &destFolder);

// Brings the drawing backup of the source folder into the target folder (its earlier content kept in
// "restbak"). askEveryVolume: ask for the disc of every volume, the first too; askForVolumes false: ask for
// none. False when there was no backup to bring or it stopped (its message shown).
bool RestorePictureArchive(const HandoverContext &ctx, const QString &sourceFolder, const QString &targetFolder,
                           bool askEveryVolume, bool askForVolumes = true);

// The drawing backup of the set being restored into the drawing work folder: from the staging folder on the
// 2027 screen, from the source folder on the old screen (nothing when it is empty).
bool LOAD_DATA_pic(const HandoverContext &ctx);

} // namespace doza

#pragma once
// Cutting a large archive into numbered volumes for removable media, and the staging folder that the
// exchange screens extract archives into.
#include <QString>

namespace doza {

// Data moves between the source and the volumes in blocks of this size.
inline constexpr qint64 kVolumeBlockBytes = 10000;

// Results of SplitVolumes.
enum SplitVolumesStatus : int {
    kSplitDone = 0,
    kSplitSourceMissing = -1,
    kSplitFolderMissing = -2,
    kSplitNoSize = -3,       // mode 2 without a (positive) volume size
    kSplitSizeTooLarge = -4, // mode 2 with a size larger than the file: nothing written, count 1
};

// Cuts the source into the files "<name up to its first dot>.000", ".001" … in the folder. Mode 1 (0 counts
// as 1) makes two parts: volumeSize becomes half the file length. Mode 2 takes volumeSize as given. Each
// volume receives whole blocks of kVolumeBlockBytes until it holds at least volumeSize, so every volume but
// the last is a multiple of the block size. An existing volume of the same name goes to the trash first.
// volumeCount is set on kSplitDone and kSplitSizeTooLarge. Throws FsError when the source cannot be read, a
// volume cannot be written, or an old volume cannot be moved out of the way (or is the source itself).
int SplitVolumes(const QString &source, const QString &folder, int mode, double &volumeSize, int &volumeCount);

// Makes the folder (empty = the program folder's "TMP") ready to receive files: an existing folder is
// emptied into the trash, a missing one is made with its parents. True when the folder exists and is empty;
// false after the message when it cannot be made, and false when its old content could not be removed.
bool PrepareWorkFolder(const QString &folder = QString());
// The same, with the screen's own message when the folder cannot be made.
bool PrepareWorkFolder(const QString &folder, const QString &failure);

} // namespace doza

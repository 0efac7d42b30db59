#pragma once
// The archives of the land-price checking system's disc: per prefecture folder ("\DATA\DataXX") one archive
// of municipalities, appraisers and sections, each packing one Shift-JIS text. ZIP archives carry the
// password the user types; LZH archives (the older discs, once decrypted) carry none. They are unpacked
// into a work folder of their own, never into the case-master folder that backups take whole.
#include <QString>

namespace doza {

// The master kinds the disc fills.
inline constexpr int kDiscMunicipalities = 3;
inline constexpr int kDiscAppraisers = 4;
inline constexpr int kDiscSections = 5;

// True for 3, 4 and 5.
bool IsDiscKind(int kind);
// "SIKUCHOU.", "Hyoukain." or "Bunkakai." followed by "ZIP" or "LZH"; empty for another kind.
QString DiscArchiveName(int kind, bool zip);
// The text inside: the archive name up to its first "." and ".TXT".
QString DiscTextName(const QString &archiveName);
// What follows the folder's text when the kind's archive is missing: "に市区町村データが存在しません！",
// "に評価員データが存在しません！" or "に分科会データが存在しません！".
QString DiscMissingMessage(int kind);

// The folder the archives are unpacked in: "TMP/KAN_MST0" under the program folder.
QString DiscWorkFolder();

// Unpacks the archive into the emptied work folder (a ZIP with the password, blanks around it dropped).
// A failure shows "ﾌｧｲﾙの解凍に失敗しました。" (with the archive and the reader's reason after it) and gives false.
bool DiscExtract(const QString &archivePath, bool zip, const QString &password);

} // namespace doza

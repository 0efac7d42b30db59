#pragma once
// The picture-page settings of a work file: "GaikyoPic.ini" of its folder, section "DATA" — the print layout
// of the current-state drawing pages, a layout title, up to four drawing titles and two print options.
#include <QString>
#include <array>
#include <span>

namespace doza {

inline const QString kPicIniFileName = QStringLiteral("GaikyoPic.ini");
inline const QString kPicIniSection = QStringLiteral("DATA");

// A layout the dialog offers: its number ("SHOSIKI") and caption, lines separated by "\n".
struct PicLayoutOption {
    int number;
    const char16_t *caption;
};
std::span<const PicLayoutOption> PicLayoutOptions();
bool IsPicLayoutOption(int number);

// Which title fields a layout lets the user edit, and the caption of the title frame.
struct PicTitleRule {
    bool title = false;
    std::array<bool, 4> drawings{};
    QString frameCaption;
};
// The rule of a layout; a number without a rule (or without an option, or 0 for none) gives all read-only.
PicTitleRule PicTitleRuleOf(int layout);

struct PicPageOptions {
    int layout = 1;
    QString title;
    std::array<QString, 4> drawings;
    bool oldLotNumbers = false; // HYOTAKUNO_OLD_CHK
    bool taxationUse = false;   // KAZEI_YOTO_CHK
};

// "GaikyoPic.ini" of the work file.
QString PicIniPath(long fileNo);
// The stored options as the dialog opens on them: layout 0 or missing reads as 1, and only the layouts that
// show drawing titles read them (2, 4, 8, 9, 10, 29 all four; 19, 24 the first three).
PicPageOptions LoadPicPageOptions(long fileNo);
// Writes every key the dialog owns; a layout without an option is written as 0.
void SavePicPageOptions(long fileNo, const PicPageOptions &options);

// The layout number of the open work file, 1 when it is 0 or missing.
long ReadPicLayoutNo();
// Writes the layout number of the open work file; 0 becomes 1, also in the caller's variable.
void WritePicLayoutNo(long &layoutNo);

} // namespace doza

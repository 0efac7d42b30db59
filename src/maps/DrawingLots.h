#pragma once
// The lots of the drawing database ("GenkyoMap.mdb"): the label their drawing files are named by, the removal
// of one lot's row with its files, the fit of a drawing into a preview box, and the capture layouts of the
// program folder's "GaikyoPic.ini".
#include <QString>

namespace doza {

// The label of a lot: the text part without outer blanks, then the lot number when not 0, then the sub-number
// when not 0 ("-" before it unless the label is still empty). 中央, 3, 1 give 中央3-1; "", 0, 5 give 5.
QString GenkyoLotLabel(const QString &lotNo, double lotNo1, double lotNo2);

// Removes the lot's rows from the open work file's "GenkyoMap.mdb" (nothing is made when it is missing) and
// sends to the trash the entries of the work folder named "000"-numbered municipality, "-", label, "-" and
// anything, and the drawing files the rows named that no other row still names. Errors end it silently; false
// then or when there was no database.
bool GenkyoDB_DeleteLot(double sikuNo, const QString &siku, const QString &lotNo, double lotNo1, double lotNo2);

// The scale that fits a w × h picture into a W × H box: 1 when it fits both ways, else 1 / max(w / W, h / H)
// (shrunk with its aspect kept, never enlarged); 0 for a box without width or height, for a picture of no size
// and for sizes that make no scale.
double GenkyoPic_FitScale(double w, double h, double boxW, double boxH);

// Capture layouts of the program folder's "GaikyoPic.ini": a section per layout with WIDTH, HEIGHT,
// HALFWIDTH and HALFHEIGHT in screen pixels.
struct CaptureLayout {
    const char16_t *section;
    int width, height;
};
inline constexpr CaptureLayout kCaptureLayouts[] = {
    {u"標準宅地調書その２", 370, 240}, {u"現況写真", 348, 270},     {u"標準位置図１", 344, 410},
    {u"標準位置図２", 332, 214},       {u"位置図・公図", 350, 378}, {u"その他３－１", 354, 470},
    {u"その他３－２", 360, 230},
};

// Writes the defaults of the program folder's "GaikyoPic.ini" at the path: [PRNINFO] SHOSIKI "1" and
// [SPREAD] CURSOL "5" when they read empty, and every capture layout each time.
void GaikyoIni_WriteDefaults(const QString &iniPath);

} // namespace doza

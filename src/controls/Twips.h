#pragma once
// Form geometry and colours as VB gives them: twips (15 to a pixel at 96 dpi) and RGB longs.
#include <QColor>

namespace doza {

inline constexpr int kTwipsPerPixel = 15;

// Rounded to the nearest pixel or twip.
int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);

// A VB colour long: 0x00BBGGRR, or a system colour (0x800000nn) taken from the application palette.
QColor VbColor(long value);

} // namespace doza

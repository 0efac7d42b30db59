/*
 * Converts lengths between twips and pixels by one fixed factor, whatever the screen's real
 * resolution, and turns colour longs into QColor by unpacking their bytes or asking the
 * application palette.
 */
#include "controls/Twips.h"

#include <QGuiApplication>
#include <QPalette>
#include <cmath>

namespace doza {

// The division is done in double so that lround sees the fraction: 22 twips give 1 pixel and 23
// give 2, where integer division would give 1 for both.
int TwipsToPixels(int twips) {
    return static_cast<int>(std::lround(twips / double(kTwipsPerPixel)));
}

int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

QColor VbColor(long value) {
    // Where long has 64 bits a negative value is sign-extended; the mask cuts it back to 32, so
    // -2147483633 becomes 0x8000000F and is taken as button face.
    const unsigned long v = static_cast<unsigned long>(value) & 0xFFFFFFFFul;
    if (v & 0x80000000ul) {
        const QPalette pal = QGuiApplication::palette();
        switch (v & 0xFF) {
        case 0x04: // menu
            return pal.color(QPalette::Window);
        case 0x05: // window background
            return pal.color(QPalette::Base);
        case 0x07: // menu text
        case 0x08: // window text
            return pal.color(QPalette::Text);
        case 0x0D: // highlight
            return pal.color(QPalette::Highlight);
        case 0x0E: // highlighted text
            return pal.color(QPalette::HighlightedText);
        case 0x0F: // button face
            return pal.color(QPalette::Button);
        case 0x10: // button shadow
            return pal.color(QPalette::Dark);
        case 0x11: // grey text
            return pal.color(QPalette::Disabled, QPalette::Text);
        case 0x12: // button text
            return pal.color(QPalette::ButtonText);
        case 0x14: // button highlight
            return pal.color(QPalette::Light);
        case 0x17: // tooltip text
            return pal.color(QPalette::ToolTipText);
        case 0x18: // tooltip background
            return pal.color(QPalette::ToolTipBase);
        default:
            return pal.color(QPalette::Window);
        }
    }
    // Red is the low byte: 0x000080FF gives red 255, green 128, blue 0.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

} // namespace doza

#pragma once
// What the drawing tools (screen capture, cut tool) call back on the drawing screen that opened them.
#include <QString>

namespace doza {

class DrawingSlotHost {
public:
    virtual ~DrawingSlotHost() = default;
    // Makes a copy of an image file the drawing of a slot of the current row.
    virtual void SetPicFile(const QString &fileName, int slot) = 0;
    // Puts the picture on the clipboard into a slot of the current row.
    virtual void ClipBrdCopy(int slot) = 0;
    // The file name the slot's drawing of the current row takes (temporary captures are named so).
    virtual QString GetPicName(int slot) = 0;
};

} // namespace doza

#pragma once
// The hourglass mouse pointer shown during long work. Without a GUI application nothing happens.

namespace doza {

// Shows the hourglass for its lifetime; nested guards keep it until the outermost one ends.
class HourglassCursor {
public:
    HourglassCursor();
    ~HourglassCursor();
    HourglassCursor(const HourglassCursor &) = delete;
    HourglassCursor &operator=(const HourglassCursor &) = delete;

private:
    bool m_active;
};

// Shows the normal pointer for its lifetime, over any hourglass (a dialog opened during long work).
class NormalCursor {
public:
    NormalCursor();
    ~NormalCursor();
    NormalCursor(const NormalCursor &) = delete;
    NormalCursor &operator=(const NormalCursor &) = delete;

private:
    bool m_active;
};

// For code that switches the pointer on and off like a property: repeated calls with the same value
// change nothing, and switching it off does not touch the guards above.
void SetHourglass(bool on);
bool IsHourglassSet();

} // namespace doza

#pragma once
// What the restore runs of both restore screens tell the window they run under.
#include <QString>
#include <functional>

class QWidget;

namespace doza {

struct RestoreScreenHooks {
    QWidget *owner = nullptr;
    std::function<void(const QString &)> showStatus;
    std::function<void(int value, int maximum)> showMeter;
    std::function<void()> repaint;
    std::function<void()> closeScreen;

    // The meter and a repaint.
    void meter(int value, int maximum) const;
    // The status line, the meter and a repaint.
    void progress(const QString &text, int value, int maximum) const;
    // A listing that found no record: a beep, "対象データが存在しません！" and the screen closed.
    void closeOnNoRecords() const;
};

} // namespace doza

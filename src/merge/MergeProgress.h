#pragma once
// The progress line and meter a merge reports to (the merge screen's lblmsg and CSMeter1); each hook may be unset.
#include <QString>
#include <functional>

namespace doza {

struct MergeProgress {
    std::function<void(const QString &text)> label;
    std::function<void(int maximum)> restart; // minimum 0, value 0
    std::function<void()> advance;            // one step
    std::function<void()> repaint;            // pending window events, once

    void Label(const QString &text) const {
        if (label)
            label(text);
    }
    void Restart(int maximum) const {
        if (restart)
            restart(maximum);
    }
    void Advance() const {
        if (advance)
            advance();
    }
    void Repaint() const {
        if (repaint)
            repaint();
    }
};

} // namespace doza

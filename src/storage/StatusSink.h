#pragma once
#include <QString>

namespace doza {

// Where long installs report their progress (the start-up window). Callers may pass nullptr.
class StatusSink {
public:
    virtual ~StatusSink() = default;
    virtual void DispMsg(const QString &text) = 0;
    // How far a long step has come (done of total); sinks without a meter ignore it.
    virtual void DispProgress(int done, int total) {
        (void)done;
        (void)total;
    }
};

} // namespace doza

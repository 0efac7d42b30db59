#pragma once
// Ends a question loop the code under test would not leave: every box still goes to the handler installed
// before (a responder that records and checks it), and past `limit` boxes each is answered Cancel.
#include <cstddef>

#include "platform/msgbox/MsgBox.h"

namespace doza::test {

class BoxLimit {
public:
    explicit BoxLimit(std::size_t limit)
        : m_previous(SetMsgBoxHandler([this, limit](const MsgBoxCall &call) {
              const int answer = m_previous ? m_previous(call) : int(vbOK);
              return ++m_count > limit ? int(vbCancel) : answer;
          })) {}
    ~BoxLimit() { SetMsgBoxHandler(m_previous); }
    BoxLimit(const BoxLimit &) = delete;
    BoxLimit &operator=(const BoxLimit &) = delete;

private:
    std::size_t m_count = 0;
    MsgBoxHandler m_previous;
};

} // namespace doza::test

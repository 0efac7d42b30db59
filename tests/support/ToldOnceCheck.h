#pragma once
// A list read whenever its input gets the focus, over a file that cannot be read: the first read shows the error
// box (its prompt holding `said`), a read while the file keeps failing shows none, and neither offers a part of
// the list.
#include <QString>
#include <functional>
#include <gtest/gtest.h>

#include "platform/msgbox/MsgBox.h"

namespace doza::test {

inline void ExpectToldOnce(const std::function<bool()> &readsNothing, const QString &said) {
    for (int told : {1, 0}) {
        MsgBoxResponder boxes;
        if (told)
            boxes.answer(vbOK, said);
        EXPECT_TRUE(readsNothing()) << (told ? "first read" : "read again");
        EXPECT_EQ(boxes.calls().size(), size_t(told)) << (told ? "first read" : "read again");
    }
}

} // namespace doza::test

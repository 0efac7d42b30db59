#pragma once
// One row of a card's Enter order as the tests of each kind table it: from an input, the input Enter moves to
// (an empty name and -1 where Enter stays).
namespace doza::test {

struct EnterStep {
    const char *from;
    int index;
    const char *to;
    int toIndex;
};

} // namespace doza::test

#pragma once
// One value of a case as its value table keeps it: the page, the value number on the page, the value.

namespace doza::test {

struct CaseValue {
    int page;
    int no;
    double value;
};

} // namespace doza::test

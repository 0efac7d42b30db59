#pragma once
// The Enter order of the published-point screen and the inputs its pick lists belong to.
#include <QString>

namespace doza {

struct PointFocus {
    enum Kind { None, Number, Text } kind = None;
    int index = -1;
};

// Where the focus goes after ImNumber1(index) (fromNumber) or ImText1(index) was left with the key (13 Enter,
// 107 the keypad "+"); value is the number input's value.
PointFocus PointEnterNext(bool fromNumber, int index, double value, int key);

// The master a code input of ImNumber1 uses.
enum class PointMaster { None, PointNumber, Era, TimeRows, StandardRows, AreaRows };
PointMaster PointMasterOf(int numberIndex);
// The official (1) or benchmark (2) half of a number input's master; 0 for none.
int PointHalfOfCode(int numberIndex);
// The ImText1 input a code input fills; -1 for none.
int PointTextOfCode(int numberIndex);
// The choice master number of a breakdown code input (40, 41, 42); 0 for another.
int PointChoiceMasterNo(int numberIndex);

} // namespace doza

#pragma once
// Until pages 3 and 4 land: their declarations as agreed.
namespace doza {
struct S02PageCall;
void S02_PRN_01_3(const S02PageCall &call);
void S02_PRN_01_4(const S02PageCall &call);
} // namespace doza

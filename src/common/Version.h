#pragma once
// The running program's version: its major number is the edition year, so the eight-digit schema stamp
// made from it is later than every required date of older layouts.

namespace doza {

struct ProgramVersionInfo {
    int major;
    int minor;
    int revision;
};

constexpr ProgramVersionInfo ProgramVersion() { return {DOZA_VERSION_MAJOR, DOZA_VERSION_MINOR, DOZA_VERSION_PATCH}; }

} // namespace doza

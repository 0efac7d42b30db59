#pragma once
// A long print run alternates database work with large page buffers (the PDF writer compresses every page in
// a buffer of its own). With the allocator's default limits each freed page buffer hands its memory back to
// the system and the next page asks for it again: the run pays page faults and trims on every page, more so
// the larger the heap has grown. A scope sets the allocator's limits so that it keeps what it was given and
// grows in large steps; the last scope's end returns the step padding and the unused memory.

namespace doza {

class RunHeapScope {
public:
    RunHeapScope();
    ~RunHeapScope();
    RunHeapScope(const RunHeapScope &) = delete;
    RunHeapScope &operator=(const RunHeapScope &) = delete;
};

} // namespace doza

#pragma once
// A system library that only a few commands use (the spreadsheet writers, the Access reader) is opened by the
// first call into it, not by the loader at start-up. The one file that calls such a library routes each function
// it calls through DOZA_LAZY_FUNCTION after including the library's header:
//   #define mdb_open DOZA_LAZY_FUNCTION(kLibMdb, mdb_open)
// The function's type comes from the header; the program holds no reference to the library's symbols.

namespace doza {

// The function `symbol` of the library file `library` ("libmdb.so.3"), the library opened once and kept.
// A library or function missing from the installation throws a failure naming it: the command that needed it
// ends with the error box, the program and its other commands go on (the next call tries again).
void *LazyLibraryFunction(const char *library, const char *symbol);

} // namespace doza

#define DOZA_LAZY_FUNCTION(library, fn)                                                                               \
    ([]() {                                                                                                          \
        static const auto resolved = reinterpret_cast<decltype(&fn)>(::doza::LazyLibraryFunction(library, #fn));   \
        return resolved;                                                                                             \
    }())

#pragma once
// Unpacks the data of one LZH entry: stored (-lh0-, -lz4-) or packed with the sliding-window methods
// (-lh5-, -lh6-, -lh7-: LZSS over an 8, 32 or 64 KiB window, static Huffman blocks). Codes are read through
// lookup tables and the output goes out in large pieces; the CRC-16 and the entry's bounds are the caller's.
#include <QtGlobal>
#include <functional>

namespace doza {

// The window's bits for a method name of five bytes ("-lh5-"): 13, 15 or 16; 0 for the stored methods;
// -1 for a method this reader does not know.
int LzhWindowBits(const char *method);

enum class LzhUnpackStatus { Done, Damaged, ReadFailed, WriteFailed };

// `read(buf, max)` gives the next packed bytes (0 at their end, -1 on a failure) and is asked for no more than
// `packed` bytes in all; `write(data, n)` takes the unpacked bytes in order, false stopping the unpacking.
// Exactly `length` bytes are written when it is Done. Damaged: a code, table or block the format does not
// allow, or data that ends before `length` bytes are out (a stored entry: packed and length differ).
// Nothing is read or written outside the buffers, whatever the data.
LzhUnpackStatus LzhUnpack(int windowBits, qint64 packed, qint64 length,
                          const std::function<qint64(char *, qint64)> &read,
                          const std::function<bool(const char *, qint64)> &write);

} // namespace doza

#pragma once
#include <QString>

namespace doza {

// An entry of the bulk import's source file list: the first one is "（ファイルを選択してください）" with the
// number 0.
struct BulkFileEntry {
    QString text;
    long number = 0;
};

} // namespace doza

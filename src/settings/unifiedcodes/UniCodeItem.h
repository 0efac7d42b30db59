#pragma once
// One entry of a unified or public-evaluation code list.
#include <QString>
#include <vector>

namespace doza {

struct UniCodeItem {
    qint32 CodeKind = 0;
    qint32 BunNo = 0;
    QString BunName;
    QString SubBunName; // condition group of a factor entry; empty elsewhere
    qint32 Code = 0;
    QString Name;
    QString HyokaName;
    QString KanpoName;
};
// Entry number n is index n - 1.
using UniCodeList = std::vector<UniCodeItem>;

} // namespace doza

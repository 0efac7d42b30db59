#pragma once
#include <QString>

namespace doza {

// 管理１ and 管理２. A key whose text is empty after trimming and whose number is 0 is no case.
struct CaseKey {
    QString kanri1;
    double kanri2 = 0;
    bool IsEmpty() const { return kanri1.trimmed().isEmpty() && kanri2 == 0; }
    bool operator==(const CaseKey &) const = default;
};

} // namespace doza

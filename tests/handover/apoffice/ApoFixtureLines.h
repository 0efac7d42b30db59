#pragma once
// Lines of the APOffice lot files for the converter tests: the given columns filled, the others empty.
#include <QString>
#include <QStringList>

#include <map>

namespace doza::test {

using ApoFixtureFields = std::map<int, QString>;

inline QString ApoFixtureLine(int columns, const ApoFixtureFields &fields) {
    QStringList out;
    for (int c = 1; c <= columns; ++c) {
        const auto it = fields.find(c);
        out << (it == fields.end() ? QString() : it->second);
    }
    return out.join(u',');
}

} // namespace doza::test

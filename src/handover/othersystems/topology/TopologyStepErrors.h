#pragma once
// What the topology steps tell the user when a step stops: their own findings about a file, or the
// database layer's error.
#include <QString>
#include <exception>

namespace doza {

struct TopologyStepError {
    QString description;
};

// The description of a database or other standard error.
QString TopologyErrorText(const std::exception &e);

} // namespace doza

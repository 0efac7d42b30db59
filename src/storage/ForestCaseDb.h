#pragma once
// The forest-land layout of the transaction case database; Create_TorihikiDB builds it for the T02 kinds.
#include <QString>

namespace doza {

// The forest-land layout as layout text.
QString ForestCaseLayout();

} // namespace doza

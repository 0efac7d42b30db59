#pragma once
// What the published-point condition grid needs beyond its table: the list of point numbers.
#include <QStringList>
#include <optional>

namespace doza {

// The distinct values of a field of a table of the case database, ascending, a Null as the empty text
// (KanriBangou_get). Nothing when the file does not exist; an empty list when it holds no row or cannot be read.
std::optional<QStringList> CaseFieldValues(const QString &caseFile, const QString &table, const QString &field);

} // namespace doza

#pragma once
#include <QString>
namespace doza {
// What the bulk display shows, by control name, for the page that prints it.
struct BulkDisplayView { virtual ~BulkDisplayView() = default;
  // The text of a cell of a panel grid by its control name ("vaSpread2(0)", …), as the screen shows it.
  virtual QString cell(const QString &grid, int col, int row) const = 0;
  // The text of a field or label of the panel by its control name ("ImText1(0)", "Label5(1)", …).
  virtual QString field(const QString &control) const = 0; };
} // namespace doza

#pragma once
// Between the grid model and its views: whether the active cell now being announced was moved by a view
// (a click or a key the view took), which already shows it.
namespace doza {

class GridModel;

bool ActiveCellMovedByView(const GridModel &grid);

} // namespace doza

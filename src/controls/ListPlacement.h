#pragma once
// Where a floating list may go without covering the inputs and buttons of its screen: a list over another
// input takes the click the user meant for that input.
#include <QList>
#include <QRect>
#include <QSize>

class QAbstractItemView;
class QWidget;

namespace doza {

// The visible inputs and buttons of `window` that a list at `globalRect` (screen pixels) would cover, leaving
// out `list` and the `spared` controls, with what lies inside them or around them.
QList<QWidget *> ControlsCoveredBy(const QWidget *window, const QRect &globalRect, const QWidget *list,
                                   const QList<const QWidget *> &spared);

// A visible input or button of a screen and what the user sees of it, in screen pixels.
struct InputPlace {
    QWidget *control = nullptr;
    QRect place;
};
// Those of `window`, leaving out `list` and what it holds.
QList<InputPlace> VisibleInputs(const QWidget *window, const QWidget *list);
// The visible captions of `window` (labels that show a text), leaving out `list` and what it holds: a list over
// the caption of an input hides what the input is for.
QList<InputPlace> VisibleCaptions(const QWidget *window, const QWidget *list);

// The first of the candidate places (screen pixels) that covers none of the inputs but the `spared` controls
// (with what lies inside them or around them), else the one covering the fewest, the earlier one on a tie; no
// candidates give an empty rectangle. A place covering `next` (the input the user goes on to) counts as
// covering more than any place that leaves it free.
QRect LeastCoveringPlace(const QList<InputPlace> &inputs, const QList<QRect> &candidates,
                         const QList<const QWidget *> &spared, const QWidget *next = nullptr);

// How many of the inputs a list at `place` covers, leaving out the `spared` controls.
qsizetype CoveredCount(const QList<InputPlace> &inputs, const QRect &place, const QList<const QWidget *> &spared);

// What a floating list is placed by, in screen pixels.
struct ListPlaceRequest {
    QRect anchor;              // the input or grid cell it serves
    QRect row;                 // at a grid cell, the row it lies in as the grid shows it (null: none)
    QRect asked;               // where the screen's rules put it, frame and all, or where it stands
    QRect ruled;               // where the rules put it when it stands elsewhere (null: at `asked`)
    QSize frame{0, 0};         // what the window system adds around it (none unless told)
    int width = 0;             // its width without the frame
    QList<int> heights;        // the heights it may take without the frame, tallest first
    bool fewRows = false;      // its rows need less than the shortest height of a long list
    QRect screen;              // the screen it stands on
    QRect window;              // the frame of the input's window
    QList<InputPlace> inputs;  // the inputs and buttons of that window
    QList<InputPlace> captions; // its captions: kept free too where a place near the input leaves them so
    QList<const QWidget *> spared; // the input itself, with what lies inside it
    const QWidget *next = nullptr; // the input the user goes on to
    bool fixedPlace = false;   // `asked` is the screen's own place for it, taken wherever it covers no input
};
struct ListPlace {
    QRect place; // frame and all
    int height = 0; // without the frame
};
// Where the list goes: always whole on the screen, never over its input, and next to it (below, above, on its
// right or left, touching it; the rules' own place first), never far off where it would not be read as the
// input's list. A screen's own fixed place comes first where it covers no input. Beside its input, a place
// covering no input comes first, at the height asked or a shorter one (at a grid cell, one off the cell's row,
// whose next cells the user fills; near a caption, one leaving it free); covering some input wherever it goes
// beside it, the list stands where the rules put it at the height asked, unless that covers the next input or
// the row; else at the place and height beside it covering the fewest. Only a screen with no room beside the
// input leaves it where the rules put it.
ListPlace ChooseListPlace(const ListPlaceRequest &request);

// A request for a list serving `owner` beside `anchor` (screen pixels): its screen, window and the inputs and
// captions of that window but the list's own, the owner spared, the input the user goes on to, and for a cell of
// a grid its row; the sizes are the caller's.
ListPlaceRequest ListPlaceRequestFor(QWidget *owner, const QWidget *list, const QRect &anchor);

// Whether a shown list covers an input or button of the window of `owner`, the input it serves: a single click
// on it then only highlights a row, and a double click, Enter or OK takes it, so that a click meant for the
// covered input never becomes a value.
bool ListCoversInputs(const QWidget *list, const QWidget *owner);

// Places a screen's own list box for `owner` as ChooseListPlace places a pick list: at `asked` (screen pixels)
// where that covers no other input, else next to its input, shorter (down to five rows) only where the screen
// has no room beside it for its height.
// The list floats as a window of its own from then on, so that the screen beside a dialog is room for it too.
void PlaceOwnList(QAbstractItemView *list, QWidget *owner, const QRect &asked);

// The first input after `owner` in its focus chain among `inputs`, outside `owner`.
const QWidget *NextInput(QWidget *owner, const QList<InputPlace> &inputs);

} // namespace doza

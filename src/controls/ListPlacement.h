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

// The places of a list of `size` whole within `area` (screen pixels): beside the input `anchor` and along the
// edges of every input and of the area, none over the anchor and none further above or below it than `reach`;
// nearest the anchor first, on its line before the lines above and below. Room outside the window of the inputs counts as any other.
QList<QRect> PlacesAround(const QList<InputPlace> &inputs, const QSize &size, const QRect &anchor, const QRect &area,
                          int reach);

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
};
struct ListPlace {
    QRect place; // frame and all
    int height = 0; // without the frame
};
// Where the list goes: a place covering no input, at the height asked or a shorter one, where the rules put
// it, beside its input or a line or two away; then one further along those lines within the window; then the
// nearest one anywhere in the window. Near its input, a place that leaves the captions free as well comes before
// all of these. Covering some input wherever it goes, the list stands where the rules put it, at the height
// asked, unless that covers the next input; else at the place and height near its input covering the fewest,
// the next input kept free where any place leaves it so. None of these is over the anchor, nor over the row of a
// grid cell where a place off the row is near (the user fills that row's next cells); only a screen with no room
// off it leaves the list where the rules put it.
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
// where that covers no other input, else beside its input, shorter down to five rows, anywhere on the screen.
// The list floats as a window of its own from then on, so that the screen beside a dialog is room for it too.
void PlaceOwnList(QAbstractItemView *list, QWidget *owner, const QRect &asked);

// The first input after `owner` in its focus chain among `inputs`, outside `owner`.
const QWidget *NextInput(QWidget *owner, const QList<InputPlace> &inputs);

} // namespace doza

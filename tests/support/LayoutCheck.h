#pragma once
// Finds what a user would see as a layout fault on a shown form:
//   cut     a widget reaches outside its parent (a screen outside the main window's MDI area, a dialog larger
//           than the 1280×1024 screen, a grid's row below its window when the grid has no vertical scroll
//           bar); the contents of scroll areas may, that is what they scroll, but with
//           LayoutRules::All only down: a control past the right edge of a scrolled panel's window is cut for a
//           user reading the screen
//   overlap a widget covers part of a visible sibling; lying wholly on a plain background sibling (a frame,
//           group box, bare widget or empty label under it) is how panels are drawn and passes; so does a
//           pick list dropped down over its form (a list view raised above all its siblings)
//   text    a label's, button's, check box's or group box's caption is wider or taller than the room it has
//   header  a grid heading, wrapped on the width of its column (or its span of columns), has a word wider than
//           that or more lines than the header row's height shows; a row heading is wider than the heading column
//   value   a value a box shows (line edit, spin box, combo box) or a grid cell holds (per column, its first
//           such row) is wider than the room it is drawn in: its start or end is cut off unseen
//   letters a grid's shown header puts its default labels (column letters or numbers) over columns that have
//           no caption of their own (and lie in no span with one): grids are read by their captions or by
//           heading rows of their own, whose letter row is then hidden
//   caption an input has no tooltip and no caption: no label just left of it on its row, none just above
//           it, no group box or window titled for it alone; a label naming only a unit or a separator
//           (「円/㎡」, 「/」) is no caption
//   label   an input named by its tooltip alone shows no label beside it: neither a caption, a unit just right
//           of it nor a separator just left of it (a bare box among others, such as the year after an era)
// A window must lie on the screen as a whole. The last four rules apply with LayoutRules::All or Labels only, the
// "label" rule with LayoutRules::Labels only.
// The widgets of Qt's compound controls (combo boxes, spin boxes, scroll bars, tool bars, item views) are not
// walked: their parts are Qt's to place.
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace doza {
class SpreadWidget;
}

namespace doza::test {

struct LayoutIssue {
    QString screen; // the form's name
    QString widget; // path from the form: object names, else class with caption or sibling number
    QString kind;   // "cut", "overlap", "text", "header", "value", "letters", "caption", "label"
    QString detail;
    QString describe() const;
};

// The screen size the forms must fit.
inline constexpr QSize kLayoutScreen{1280, 1024};

// Which rules a check applies: the placement of controls and captions ("cut", "overlap", "text", "header"),
// or those and what a new user reads off the screen (a window on the screen, "value", "letters", "caption"), or
// all of them and "label" besides (not every screen is held to it yet).
enum class LayoutRules { Placement, All, Labels };

// Checks a shown window and every visible widget inside it, the screens in its MDI area included; issues
// name the screen (form name) they were found on.
std::vector<LayoutIssue> CheckLayout(QWidget *window, LayoutRules rules = LayoutRules::Placement);

// A shown dialog whole on a 1024×768 screen as on 1280×1024 (40 pixels left for the task bar): its least size fits
// 1024 × 728, and every placement and reading rule (but how boxes are named) holds as it opens, at two thirds of
// the small screen, at the small screen's full size (`smallScreenFull`) and at its own size on the large one.
void ExpectWholeOnBothScreens(QWidget *dialog, bool smallScreenFull = true);

// The default labels a grid's header shows over visible columns without a caption (none when the header is
// hidden): what the "letters" rule flags.
QStringList DefaultColumnLabels(const doza::SpreadWidget *view);

// The path the issues name a widget by, from `root` down (exposed for the skip lists of tests).
QString WidgetPath(const QWidget *root, const QWidget *widget);

} // namespace doza::test

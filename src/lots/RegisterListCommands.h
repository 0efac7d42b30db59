#pragma once
// The register list's commands on its marked rows: delete everywhere, clear the 整理番号, copy the lot shown
// in the register screen into them, geocode, confirm or release the map position, re-take the nearest
// station and widen the location text; and calling one lot up into the register screen. Each command opens
// the register database itself and closes it before it returns. Commands that change stored records rebuild
// the list or write the changed cells in place, and unmark the rows they processed.
#include <QString>

#include "lots/RegisterList.h"

namespace doza {

// The progress panel of the long runs: the meter, the lot being worked on and the stop button.
class RegisterListProgress {
public:
    virtual ~RegisterListProgress() = default;
    virtual void Begin(const QString &title, int rows) = 0;
    // Before each row: the meter's value; the event loop runs here, so the stop button can be pressed.
    virtual void Step(int row) = 0;
    virtual void ShowLot(const QString &text) = 0;
    virtual void End() = 0;
    // Set by the stop button, cleared at each run's start.
    bool stopRequested = false;
};

// The list a command works on: its grid and its condition inputs.
struct RegisterListView {
    GridModel &grid;
    const RegisterListConditions &conditions;
};

// True while a command runs: a second one started from the event loop is refused.
bool RegisterListCommandRunning();

// Double-click on a data row: the register screen shows that lot (without saving the one it showed, which
// the register screen saved before it opened the list); with copyConditions the list's conditions go into
// the register screen's search area.
void CallUpListRow(const RegisterListView &list, int row, bool copyConditions);

// The message after a lot's deletion failed (the deletion has named the file).
QString LotNotDeletedText(const LotKey &key);
// Deletes every marked lot as one unit each; false when asked off, or when a lot could not be deleted (the lots
// not deleted stay marked).
bool DATA_DEL(const RegisterListView &list);
bool SEIRINO_Cla(const RegisterListView &list);
bool ALL_COPY(const RegisterListView &list);
bool GeocodeMarkedLots(const RegisterListView &list, RegisterListProgress &progress);
// value 1 confirms at once; 0 releases after a question.
bool SetMapConfirmation(const RegisterListView &list, int value, RegisterListProgress &progress);
bool ZpfGet_SI_OPT_13(const RegisterListView &list, RegisterListProgress &progress);
bool ZpfConvShozaiWide(const RegisterListView &list);

} // namespace doza

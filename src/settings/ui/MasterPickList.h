#pragma once
// The entry screens' common step when a code input gets the focus: fill the screen's pick list from the
// input's standard-lot master and show it beside the input.
#include <QString>

class QListWidget;
class QWidget;

namespace doza {

class frmListBox;
class ToldOnce;

// Fills `list` from a code master ("sicd_") when codeMaster is true, else from a choice master ("simt_"), sizes
// it for `screen` and shows it without taking the focus. False, the list left as the filler left it, when the
// filler failed: silently, or through `told` when given (the error box, once while the master keeps failing).
bool ShowMasterPickList(frmListBox &list, QWidget *screen, const QString &path, bool codeMaster,
                        ToldOnce *told = nullptr);

// Fills a screen's own list from a case master through Mst_FillPickListInto (list mode and item width as the
// filler takes them); false when the master file is missing, the list then empty.
bool FillListFromMaster(QListWidget *list, const QString &formName, const QString &path, int listMode, int width);

} // namespace doza

/*
 * Runs the selection dialog's map button: in station mode the list is first searched again, then
 * the map window opens. The search itself belongs to the kind's Jirei_Kensaku function, for which
 * the code here prepares the input. Other screens are reached by their form names, so their
 * classes are not needed here.
 */
#include "cases/select/SelectMap.h"

#include <QCoreApplication>

#include "shell/ScreenSwitcher.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"

namespace doza {

namespace {

const QString kMapWindow = QStringLiteral("FrmMapDisp");
const QString kMapSettings = QStringLiteral("frmMapSetting");
const QString kDialog = QStringLiteral("KAN_JireiSelect");

} // namespace

int SelectMapKindFlag(const QString &kind) {
    if (kind == u"取引宅地")
        return 4;
    if (kind == u"賃貸")
        return 5;
    return 0;
}

bool SelectMapButtonEnabled(const QString &kind, const QString &mapSwitch, bool enabledBefore) {
    if (!ScreenAvailable(kMapWindow))
        return false;
    if (kind == u"取引宅地")
        return !mapSwitch.isEmpty();
    return enabledBefore;
}

bool SelectMapSettingsAvailable() {
    return HasFormFactory(kMapSettings);
}

bool OpenSelectMapSettings() {
    return DispFormByName(kMapSettings, {kDialog});
}

int SelectMapButton_Click(const QString &kind, GridModel &result, SelectSearchInput input,
                          const std::function<void(int rows)> &afterSearch) {
    const int flag = SelectMapKindFlag(kind);
    if (flag == 0)
        return -1;
    // Stays -1 when no search runs, which keeps that apart from a search that lists 0 rows.
    int listed = -1;
    if (!input.selectedOnMap && input.sameStation) {
        // Of the dialog's own sheet only the prefecture cells count; the station and option 3 are the
        // search's own. Its unit words are layout: read with the rental rows they would become conditions
        // that no case meets.
        GridModel prefectureOnly;
        // input is this call's own copy, so pointing it at the local grid leaves the caller's
        // sheet alone; the search has to run before this block ends.
        if (input.conditions) {
            const GridModel &sheet = *input.conditions;
            prefectureOnly.SetMaxCols(sheet.MaxCols());
            prefectureOnly.SetMaxRows(sheet.MaxRows());
            // Copies row 1 of columns 2, 7, 12 and so on.
            for (int c = 2; c <= sheet.MaxCols(); c += 5)
                prefectureOnly.SetText(c, 1, sheet.GetText(c, 1));
            input.conditions = &prefectureOnly;
        }
        input.mapFlag = true;
        // The earlier state is put back afterwards, so a caller that had redraw off keeps it off.
        const bool redraw = result.ReDraw();
        result.SetReDraw(false);
        listed = kind == u"賃貸" ? Jirei_Kensaku_S05(result, input) : Jirei_Kensaku_T01(result, input);
        if (afterSearch)
            afterSearch(result.MaxRows());
        result.SetReDraw(redraw);
    }
    QCoreApplication::processEvents();
    if (HasFormFactory(kMapWindow)) {
        UnloadFormSafe(FindLoadedForm(kMapWindow));
        DispFormByName(kMapWindow, {kDialog, flag, true});
    }
    return listed;
}

} // namespace doza

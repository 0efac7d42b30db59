#include "settings/ui/MasterPickList.h"

#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "settings/ui/frmListBox.h"

namespace doza {

bool ShowMasterPickList(frmListBox &list, QWidget *screen, const QString &path, bool codeMaster) {
    try {
        if (codeMaster)
            LotCode_FillList(list, path);
        else
            LotMaster_FillList(list, path);
    } catch (...) {
        return false;
    }
    list.ScreenWidth(screen, 3000);
    list.ScreenHeight(screen, 3000);
    list.ShowForm(true);
    return true;
}

} // namespace doza

#pragma once
// "ファイル復元": settings files of the income check from a chosen folder into the work folder.
#include "reports/lists/ui/SI_OPT_002_EXP.h"

namespace doza {

class SI_OPT_002_IMP : public IncomeSettingFilesDialog {
    Q_OBJECT
public:
    explicit SI_OPT_002_IMP(QWidget *parent = nullptr);
    // Lists the remembered folder when it exists, then shows the screen modally.
    Q_INVOKABLE void Disp();
    void Prepare();
};

// Registers the restore screen "SI_OPT_002_IMP" by name.
void RegisterSI_OPT_002_IMP();

} // namespace doza

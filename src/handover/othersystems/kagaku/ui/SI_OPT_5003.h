#pragma once
// The import screen of the System Kagaku register CSV: the chosen file is listed on 表示, and the ticked lots are
// taken into the register of the open work file under the title page's municipality.
#include "handover/othersystems/ui/ImportFrame.h"

namespace doza {

class SI_OPT_5003 : public ImportFrame {
    Q_OBJECT
public:
    static const QString kFormName;
    explicit SI_OPT_5003(QWidget *parent = nullptr);

    // The chosen file's path (Label2's caption).
    QString chosenPath() const;

protected:
    void DISP_DATA() override;
    void ImportLot(int row, const LotKey &key) override;

private:
    // One pass of the listing; false when a step failed and the user chose to stop.
    bool listOnce();
};

void RegisterSI_OPT_5003();

} // namespace doza

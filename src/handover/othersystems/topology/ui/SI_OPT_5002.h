#pragma once
// The import screen of the topology six-file text set: choosing the standard-lot file lists it at once, and the
// ticked lots are taken into the open work file one save per lot.
#include <functional>
#include <memory>

#include "handover/othersystems/topology/TopologyImport.h"
#include "handover/othersystems/ui/ImportFrame.h"

namespace doza {

class SI_OPT_5002 : public ImportFrame {
    Q_OBJECT
public:
    static const QString kFormName;
    explicit SI_OPT_5002(QWidget *parent = nullptr);
    ~SI_OPT_5002() override;

    // The chosen file's path (Label2's caption).
    QString chosenPath() const;

    // The per-lot steps and lookups a run uses (replaced by tests).
    TopologyLotSteps lotSteps = DefaultTopologyLotSteps();
    std::function<TopologyLookups(Database &)> lookupsFor = &StagingLookups;

protected:
    void DISP_DATA() override;
    bool CheckBeforeRun() override;
    void ImportLot(int row, const LotKey &key) override;
    void AfterRun(int done) override;
    void Unloading() override;

private:
    // One pass of the listing; false when a step failed and the user chose to retry.
    bool listOnce();

    std::unique_ptr<TopologyRun> m_run;
};

void RegisterSI_OPT_5002();

} // namespace doza

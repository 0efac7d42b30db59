#pragma once
// "鑑定評価システムへデータを転送": copies ticked case cards of the caller's kind from the open work folder into a
// case database of the sibling appraisal system (地価公示 or 地価調査 data set, or its card store), card by card
// through the kind's card, with the drawings of the cards written.
#include "backup/transfer/ui/CardTransferWizard.h"

namespace doza {

class KAN_CRD_COPY : public CardTransferWizard {
    Q_OBJECT
public:
    explicit KAN_CRD_COPY(QWidget *parent = nullptr);

    // The work folder's cases of the kind, once the target at the sibling exists.
    void DISP_DATA() override;
    void COPY_START();
    // The drawing row and files of one case, into the drawing database of the target's folder.
    QStringList MAP_SAVE(const QString &kanri1, double kanri2) override;

protected:
    void REST_START() override { COPY_START(); }
};

void RegisterKAN_CRD_COPY();

} // namespace doza

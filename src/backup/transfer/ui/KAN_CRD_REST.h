#pragma once
// "鑑定評価システムのデータを読込": reads ticked case cards of the caller's kind from a case database of the
// sibling appraisal system (地価公示 or 地価調査 data set, or its card store) into the open work folder, card by
// card through the kind's card, with the drawings of the cards written.
#include "backup/transfer/ui/CardTransferWizard.h"

namespace doza {

class KAN_CRD_REST : public CardTransferWizard {
    Q_OBJECT
public:
    explicit KAN_CRD_REST(QWidget *parent = nullptr);

    // The sibling database's cases of the kind.
    void DISP_DATA() override;
    // The drawing row and files of one case, from the drawing database of the source's folder.
    QStringList MAP_SAVE(const QString &kanri1, double kanri2) override;

protected:
    void REST_START() override;

private:
    // The databases the run reads: the sibling's own, or their staged copies.
    QString m_sourceDb, m_sourceMap;
};

void RegisterKAN_CRD_REST();

} // namespace doza

#pragma once
// The register and memo-price hand-over screen of the 2027 layout: create (作成・転送) and restore (取込) of a
// municipality's hand-over set as ZIP archives or old-layout texts, and the link to the memo-price program.
#include "handover/set/ui/HandoverScreen.h"

namespace doza {

class SI_FD_2027 : public HandoverScreen {
    Q_OBJECT
public:
    static const QString kFormName;
    explicit SI_FD_2027(QWidget *parent = nullptr);
};

void RegisterSI_FD_2027();

} // namespace doza

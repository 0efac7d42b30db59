#include "handover/set/ui/SI_FD_2027_PNOTE.h"

#include "handover/set/HandoverContext.h"

namespace doza {

void OpenPnoteDialog(QWidget *, const QString &, HandoverContext &) {}

} // namespace doza

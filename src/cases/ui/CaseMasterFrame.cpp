#include "cases/ui/CaseMasterFrame.h"

#include "cases/ui/CardFormBinder.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"

namespace doza {

CaseMasterFrame::CaseMasterFrame(const CaseMasterSpec &spec, CaseCardSession &session, QWidget *parent)
    : QWidget(parent), m_spec(spec), m_session(session) {}
CaseMasterFrame::~CaseMasterFrame() = default;
void CaseMasterFrame::Disp(const QVariantList &) {}
CardAddress CaseMasterFrame::enterTarget(const CardAddress &) {
    return {QString(), -1};
}
void CaseMasterFrame::returnAfterClose() {}
void CaseMasterFrame::closeEvent(QCloseEvent *event) {
    QWidget::closeEvent(event);
}
bool CaseMasterFrame::event(QEvent *event) {
    return QWidget::event(event);
}

} // namespace doza

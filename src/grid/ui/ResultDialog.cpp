/*
 * Carries the run and close behaviour shared by the dialogs derived from it. A subclass binds its
 * buttons once; runModal then resets the result, shows the window and reads m_result after it
 * hides.
 */
#include "grid/ui/ResultDialog.h"
#include "controls/ModalResult.h"
#include "controls/WindowPos.h"

#include <QCloseEvent>
#include <QPushButton>

namespace doza {

ResultDialog::~ResultDialog() {
    if (m_keepPosition)
        SaveFormPosition(this);
}

void ResultDialog::keepWindowPosition() {
    m_keepPosition = true;
    RestoreFormPosition(this);
}

void ResultDialog::bindResultButtons(QPushButton *ok, QPushButton *cancel) {
    if (ok)
        connect(ok, &QPushButton::clicked, this, [this] {
            m_result = 1;
            hide();
        });
    m_closeButton = cancel;
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_result = 2;
        hide();
    });
}

int ResultDialog::runModal() {
    m_result = 2;
    m_firstShow = true;
    setModal(true);
    return ExecAndRead(this, [this] { return m_result; });
}

void ResultDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!m_firstShow)
        return;
    // Cleared so that a later show event in the same run does not move the focus again.
    m_firstShow = false;
    onFirstShown();
}

// Ignoring the event keeps Qt from closing the dialog itself; the result stays at the 2 set by
// runModal.
void ResultDialog::closeEvent(QCloseEvent *event) {
    event->ignore();
    hide();
}

// QDialog calls this on Esc. A disabled close button ignores click(), and the dialog then stays
// open.
void ResultDialog::reject() {
    if (m_closeButton)
        m_closeButton->click();
    else
        hide();
}

} // namespace doza

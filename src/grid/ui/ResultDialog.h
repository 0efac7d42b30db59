#pragma once
// The small modal dialogs of the grid screens: Disp shows the dialog and returns 1 (confirmed) or 2
// (closed); the close box only hides it, so that the caller can still read its inputs, and Esc presses the
// dialog's close button.
#include <QDialog>

class QPushButton;

namespace doza {

class ResultDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    ~ResultDialog() override;

protected:
    // The OK button (may be null) sets result 1, the close button 2; both hide the dialog.
    void bindResultButtons(QPushButton *ok, QPushButton *cancel);
    // Result 2, then the dialog modally; the result once it hides.
    int runModal();
    // Puts the window where the user last left it, and keeps its position when the dialog is unloaded.
    void keepWindowPosition();
    // Once, when the dialog first shows after runModal: where the focus goes.
    virtual void onFirstShown() {}

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

    int m_result = 2;

private:
    QPushButton *m_closeButton = nullptr;
    bool m_firstShow = false;
    bool m_keepPosition = false;
};

} // namespace doza

#pragma once
// 事例入替ダイアログ: which case column of the sales-comparison screen is exchanged with which.
#include <QDialog>

class QComboBox;

namespace doza {

class SI_05_JireiSaiyo : public QDialog {
    Q_OBJECT
public:
    static constexpr int BUTTON_OK = 1;
    static constexpr int BUTTON_CANCEL = 2;

    explicit SI_05_JireiSaiyo(QWidget *parent = nullptr);

    // Shows the dialog modally; BUTTON_OK or BUTTON_CANCEL.
    int Disp();
    QString JireiFrom() const;
    QString JireiTo() const;

    QComboBox *cboFrom = nullptr;
    QComboBox *cboTo = nullptr;

    // OK: closes only on a complete choice, else says what is missing and keeps the choice.
    void OkClicked();
};

} // namespace doza

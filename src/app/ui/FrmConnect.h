#pragma once
// The connection question "接続確認", asked at start-up when the previous start did not reach the server.
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace doza {

class FrmConnect : public QDialog {
    Q_OBJECT
public:
    explicit FrmConnect(QWidget *parent = nullptr);

    // Shows the question modally; "はい" sets the answer (versionCheck().intSelect) to 1, "いいえ" to 0.
    // True once the question was shown.
    bool Disp();

    QLabel *Label1;                         // the question
    QLabel *Label2;                         // why it is asked
    std::array<QPushButton *, 2> SSCommand; // "はい", "いいえ"

public Q_SLOTS:
    // Only the two buttons answer: Esc and the window's close do nothing.
    void reject() override {}

private:
    void answer(int select);
};

} // namespace doza

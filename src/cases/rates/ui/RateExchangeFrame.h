#pragma once
// The frame the four rate exchange dialogs share: the title panel, the folder input remembered in
// "Drive.txt" with "参照" and the folder viewer, the "複写しています...　" panel (export), the progress meter,
// the start and cancel buttons and the status line.
#include <QString>
#include <array>

class QDialog;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace doza {

struct RateExchangeFrame {
    QLabel *lblTitle = nullptr;
    std::array<QLineEdit *, 1> ImText1{};
    std::array<QPushButton *, 1> cmdTool1{}; // "参照"
    std::array<QPushButton *, 1> cmdExp{};   // the folder viewer
    std::array<QLabel *, 1> SSPanel1{};      // "複写しています...　"
    QLabel *Text1 = nullptr;                 // the status line
    QProgressBar *CSMeter1 = nullptr;
    std::array<QPushButton *, 2> CSCmdBtn1{}; // start, "キャンセル"
    QVBoxLayout *body = nullptr;              // where a dialog puts its own controls, under the folder row

    // Builds the frame into `dialog` (named `name`, captioned `title`) with the start button's caption and
    // the remembered folder; "キャンセル" closes.
    void build(QDialog *dialog, const QString &name, const QString &title, const QString &startCaption);
    // The progress meter's maximum and value.
    void meter(int maximum, int value);
    // After a run: the panel hidden, the status line emptied, the meter at 0.
    void endRun();
    // At unload.
    void rememberFolder();
};

} // namespace doza

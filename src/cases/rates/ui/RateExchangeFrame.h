#pragma once
// The frame the four rate exchange dialogs share: the title panel, the folder input remembered in
// "Drive.txt" with "参照" and the folder viewer, the "複写しています...　" panel (export), the progress meter,
// the start and cancel buttons and the status line.
#include <QString>
#include <array>
#include <functional>

class QDialog;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace doza {

class GridModel;
class SpreadWidget;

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
    // The list of the import dialogs in the body: "表示", "全印On" and "全印Oｆｆ" (these two tick every row
    // and none) above the grid's view.
    SpreadWidget *addList(QDialog *dialog, GridModel &grid, QPushButton *&show, std::array<QPushButton *, 2> &marks);
    // The progress of a file-copy run: the meter at the rows visited, the status line on the file copied.
    std::function<void(int visited, const QString &copying)> copyProgress();
    // The progress meter's maximum and value.
    void meter(int maximum, int value);
    // After a run: the panel hidden, the status line emptied, the meter at 0.
    void endRun();
    // At unload.
    void rememberFolder();
};

} // namespace doza

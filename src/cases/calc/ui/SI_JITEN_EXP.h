#pragma once
// "ファイル複写" of the rate table: writes the rate grid's rows to "SI_JITEN.ini" and copies it into a chosen
// folder.
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace doza {

class GridModel;

class SI_JITEN_EXP : public QDialog {
    Q_OBJECT
public:
    // rates: the rate grid of the open rate table.
    explicit SI_JITEN_EXP(const GridModel &rates, QWidget *parent = nullptr);

    void Disp();
    // "複写開始".
    void Copy();

    std::array<QLineEdit *, 1> ImText1{};    // the folder
    std::array<QPushButton *, 1> cmdTool1{}; // "参照"
    std::array<QPushButton *, 1> cmdExp{};   // the folder viewer
    std::array<QLabel *, 1> SSPanel1{};      // "複写しています"
    QProgressBar *CSMeter1 = nullptr;
    std::array<QPushButton *, 2> CSCmdBtn1{}; // "複写開始", "キャンセル"
    QLabel *Text1 = nullptr;

protected:
    void done(int result) override;

private:
    const GridModel &m_rates;
};

// The folder row's buttons of both rate-table file dialogs: "参照" and the folder viewer.
void ConnectRateFolderButtons(QDialog *dialog, QLineEdit *folder, QPushButton *browse, QPushButton *viewer);

} // namespace doza

#pragma once
// The print dialog of the comparison-table list: prints the ticked tables to the printer, the preview or a
// PDF file.
#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace doza {

class GridModel;

class SI_HJN_P01 : public QDialog {
    Q_OBJECT
public:
    // list: the grid of the table list (tick in column 1, the key in columns 2 to 5).
    explicit SI_HJN_P01(GridModel &list, QWidget *owner = nullptr);

    void Disp();
    // Runs the job in print mode 0 (printer), 1 (preview) or 2 (PDF to the chosen file).
    void PRN_MAIN(int mode);

    std::array<QCheckBox *, 3> Check1{};
    std::array<QPushButton *, 4> CSCmdBtn1{};
    QLabel *Text1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;

private:
    void PdfClicked();
    void Paint(QCheckBox *box);

    GridModel &m_list;
    QString m_pdfPath;
};

} // namespace doza

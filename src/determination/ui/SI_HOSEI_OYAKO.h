#pragma once
// The dialog "親子格差": for one factor row of one adopted case of the area-factor correction screen, the
// difference between the case site and the child lot derived from the case against the parent and the parent
// against the child, laid out as the formula. It only shows values.
#include <QDialog>
#include <QVariantList>
#include <array>

#include "determination/ParentChildDerivation.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace doza {

class SI_HOSEI_OYAKO : public QDialog {
    Q_OBJECT
public:
    explicit SI_HOSEI_OYAKO(QWidget *parent = nullptr);

    // The calling screen, the five parts of the lot key, the first column of the case block and the grid row of
    // the correction screen's factor grid; fills the dialog and shows it modally.
    Q_INVOKABLE void Disp(const QVariantList &args);
    // Fills without showing (the correction screen's grid given).
    void Fill(const GridModel &grid, const LotKey &key, int blockCol, int row);

    QLineEdit *imText1 = nullptr;           // the factor item's name
    std::array<QLineEdit *, 3> ImNumber1{}; // 親と子の格差, 事例地と親の格差, 事例地と子の格差
    QLabel *sourceCaption = nullptr;        // under ImNumber1(0)
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;
};

void RegisterSI_HOSEI_OYAKO();

} // namespace doza

#pragma once
// The options dialog of the JAREA drawing import (JAREA図面取込) and the import it starts from the case-site
// drawing screen. The options are kept in section "KAN_JAREA_IMP" of "Vovov.ini" of the program folder.
#include <QDialog>
#include <array>
#include <functional>

#include "cases/jarea/JareaImport.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace doza {

class KAN_JAREA_IMP : public QDialog {
    Q_OBJECT
public:
    explicit KAN_JAREA_IMP(QWidget *parent = nullptr);
    // Modal: true when closed with 取込, false with 閉じる (or the window's close). The options are written
    // back either way.
    bool Disp(QWidget *obFrm);
    JareaImportOptions options() const;

    QLineEdit *ImTxtPath = nullptr;
    QPushButton *cmdBrowse = nullptr;
    QComboBox *Combo1 = nullptr;
    QComboBox *Combo2 = nullptr;
    std::array<QLineEdit *, 3> ImN{}; // 1 and 2 used
    std::array<QRadioButton *, 2> Option1{};
    std::array<QCheckBox *, 7> Check1{};
    QFrame *panelPlace = nullptr;
    QPushButton *cmdImport = nullptr;
    QPushButton *cmdClose = nullptr;

private:
    void readSettings();
    void writeSettings() const;
    void browse();
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The tool ID_JAREA取込 once a row is ticked: the dialog, the coordinates question, the run; afterwards
// `refresh` relists the files and redraws the drawings, and the end is told.
void ImportJareaDrawings(QWidget *owner, JareaCaseList &list, const QString &kindText,
                         const std::function<void()> &refresh);

} // namespace doza

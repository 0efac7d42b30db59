#pragma once
// "標準宅地調書文字列置換": replaces one text item's values across the register, opened modally from the
// register screen. The form binds its controls to StringReplace.
#include <QDialog>
#include <array>

#include "lots/StringReplace.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace doza {

class SpreadWidget;

class SI_02_Conv : public QDialog {
    Q_OBJECT
public:
    explicit SI_02_Conv(QWidget *parent = nullptr);

    Q_INVOKABLE void Disp();
    void Set_Combo();
    StringReplace &replace() { return m_replace; }

    QComboBox *Combo1 = nullptr;
    std::array<QPushButton *, 2> CSCmdBtn1{}; // 0 呼出, 1 変換開始
    SpreadWidget *vaSpread1 = nullptr;
    QLabel *ImText2_1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;

private:
    void showProgress();
    StringReplace m_replace;
};

void RegisterSI_02_Conv();

} // namespace doza

#pragma once
// "カーソルの動き": whether a grid's cursor moves down (0) or right (1) after Enter.
#include <QDialog>

class QGroupBox;
class QRadioButton;

namespace doza {

class KAN_Cursol : public QDialog {
    Q_OBJECT
public:
    explicit KAN_Cursol(QWidget *parent = nullptr);

    // Selects the given direction, shows the dialog modally and returns the one selected at closing.
    Q_INVOKABLE int Disp(int direction);
    // 0 when "↓　下に移動" is selected, else 1.
    int Answer() const;

    QRadioButton *Option1(int index) const { return index == 0 || index == 1 ? m_opt[index] : nullptr; }

private:
    QGroupBox *m_frame;
    QRadioButton *m_opt[2];
};

} // namespace doza

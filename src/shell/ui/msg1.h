#pragma once
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace doza {

// The four-button overwrite question. The caller sets appContext().gszMsg1Text (and the caption if it
// wants), calls Disp and reads appContext().giMsg1Answer.
class msg1 : public QDialog {
    Q_OBJECT
public:
    explicit msg1(QWidget *parent = nullptr);
    // Shows the question modally; the answer is the index of the button pressed (3 when closed otherwise).
    int Disp();

    QLabel *Label1;
    std::array<QPushButton *, 4> Command1{};

protected:
    bool event(QEvent *e) override;

private:
    void answer(int index);
};

// Makes msg1, over the active window, the overwrite question of AskOverwrite.
void InstallOverwriteQuestion();

} // namespace doza

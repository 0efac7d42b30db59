#pragma once
// "セットバック面積計算": the area of the site given up to widen its road, from the required and the present
// width, the share this side bears and the frontage. It reads and writes the transaction card it is shown for.
#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace doza {

class CardBuffer;

class KAN_SETBK : public QDialog {
    Q_OBJECT
public:
    explicit KAN_SETBK(QWidget *parent = nullptr);

    // Takes the card's front-road width and frontage; OK later writes the area into the card.
    void Load(CardBuffer *card);
    // Load, then shows the dialog modally; true when OK wrote the area.
    bool Disp(CardBuffer &card);

    // 0 道路規制, 1 幅員, 2 割合, 3 間口, 4 面積.
    std::array<QLineEdit *, 5> ImNumber1{};
    std::array<QPushButton *, 2> Command1{}; // "OK", "キャンセル"
    double value(int i) const { return m_values[size_t(i)]; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setValue(int i, double v);
    void recalc();

    std::array<double, 5> m_values{};
    CardBuffer *m_card = nullptr;
    bool m_firstActivation = true;
    bool m_written = false;
};

} // namespace doza

#pragma once
// "埼玉DOZA": the association's extra items of the case a card shows. The card's record holds them (the card
// storage loads, clears and saves them); the dialog edits them in place, so they stay when it is hidden.
#include <QDialog>
#include <array>

#include "cases/CardBuffer.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace doza {

class SI_DOZA : public QDialog {
    Q_OBJECT
public:
    // The items of `card`, of the kind `kind` (its fields set what the text inputs take).
    SI_DOZA(CardBuffer &card, const CardKind &kind, QWidget *parent = nullptr);
    ~SI_DOZA() override;

    // Shows the dialog modally on the card's current values; true when the user closed it with "閉じる(&C)".
    bool Disp();

    std::array<QRadioButton *, 2> SSOption1{}; // "公示", "基準"
    QLineEdit *ImText1_6 = nullptr;            // 所在及び地番
    QLineEdit *ImText1_0 = nullptr;            // カナ
    QLineEdit *ImNumber1_21 = nullptr;         // 緯度
    QLineEdit *ImNumber1_0 = nullptr;          // 経度
    QCheckBox *SSCheck1 = nullptr;             // "（秘）" 公開サイン
    QPushButton *cmdOK = nullptr;              // "閉じる(&C)"

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fill();

    CardBuffer &m_card;
    bool m_filling = false;
    bool m_result = false;
    bool m_shown = false;
};

} // namespace doza

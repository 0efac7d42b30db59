#pragma once
// "値一括変換": the card items, with their new values, that the list writes into every ticked case of one kind
// (直接法, 取引宅地 or 賃貸); one panel per kind, item numbers as the cards number them.
#include <map>
#include <memory>

#include "cases/convert/ConvertDialogs.h"
#include "cases/convert/ui/ConvertDialogBase.h"

class QCheckBox;
class QRadioButton;

namespace doza {

class clsFocus;
struct ValueKind;

class KAN_ATAICNV : public ConvertDialogBase {
    Q_OBJECT
public:
    explicit KAN_ATAICNV(QWidget *parent = nullptr);
    ~KAN_ATAICNV() override;

    // The kind's panel; any other name leaves the dialog empty and skips the checks.
    Q_INVOKABLE bool Disp(const QString &szJireiKubun);
    ValueConversion choice() const;

    // By item number, for the kind shown.
    std::map<int, QCheckBox *> Check1;
    std::map<int, QDoubleSpinBox *> ImNumber1;
    std::map<int, QRadioButton *> options; // SSOption_T01_1(i) or SSOption_S05_1(i) of the kind shown

protected:
    bool enterPressed(QWidget *input) override;
    // The first number field of the kind's panel (the tick of its first item when it has none).
    QWidget *firstInput() const override;

private:
    void showKind(const ValueKind *kind);
    void ok();

    QString m_kind;
    QWidget *m_panel = nullptr;
    std::unique_ptr<clsFocus> m_focus;
};

} // namespace doza

#pragma once
// What the bulk-conversion dialogs share: the result flag that Disp returns, OK as checks then a Yes/No
// question, キャンセル and the close box as a cancel, the focus on the first input at the first activation,
// the floating pick list List1 (teal, white text) and the number fields without spin buttons.
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <array>

#include "cases/convert/ConvertDialogs.h"

class QDoubleSpinBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QBoxLayout;

namespace doza {

class FloatingListGuard;

class ConvertDialogBase : public QDialog {
    Q_OBJECT
public:
    // The form's name (its objectName) and caption.
    ConvertDialogBase(const QString &formName, const QString &caption, QWidget *parent);

    bool result() const { return m_result; }
    // キャンセル, Esc and the close box: the result cleared, the dialog hidden.
    void reject() override;

    QListWidget *List1 = nullptr;
    std::array<QPushButton *, 2> Command1{}; // "OK" (or the start button) and "キャンセル"

    // The era box got the focus.
    void showEraList();

    // Which input opened the list (-1: none) and the click on one of its lines.
    int listOwner() const { return m_listOwner; }
    void chooseListLine(int row);

    // The tag of an input (the code behind a picked name), as text.
    static QString Tag(const QWidget *input);
    static void SetTag(QWidget *input, const QString &tag);

    // Era boxes: empty with the tag "0"; a line of the era list (its first four bytes, the code as tag); a
    // price point into the era box, the year and (when given) the month.
    static void ResetEra(QLineEdit *era);
    static void PutEraLine(QLineEdit *era, const QString &line);
    static void ShowPricePoint(const PricePointChoice &point, QLineEdit *era, QDoubleSpinBox *year,
                               QDoubleSpinBox *month);
    static PricePointChoice PricePointOf(const QLineEdit *era, const QDoubleSpinBox *year, const QDoubleSpinBox *month);

protected:
    // Shows the dialog modally until OK (confirmed) or キャンセル hides it; returns the result flag.
    bool runModal();
    // OK: a non-empty check message is shown with the exclamation icon and keeps the dialog open; then the
    // question (Yes/No): Yes sets the result and hides the dialog.
    void confirm(const QString &checkMessage, const QString &question);
    // Hides with the result set without a question.
    void acceptChoice();
    void cancel();

    // The OK and キャンセル buttons at the end of the layout.
    void addButtons(QBoxLayout *layout, const QString &okCaption = QStringLiteral("OK"));
    // A number field: `decimals` places, limits -limit to limit, thousands separator when asked.
    QDoubleSpinBox *numberField(const QString &name, int decimals, double limit, bool separator = false);
    QLineEdit *textField(const QString &name);

    // Fills and shows the list for an input: top and left in twips from the dialog's corner, size in twips.
    void showList(int owner, const QStringList &lines, int topTwips, int leftTwips, int widthTwips, int heightTwips);
    void hideList();
    // The chosen line of the list opened by `owner`.
    virtual void listLineChosen(int owner, const QString &line);

    // The era box the list serves as its input 0, and where the focus goes after a choice. Its focus shows the
    // era list at eraListPlace() (twips: top, left, width, height); any other input's focus hides the list.
    void setEraBox(QLineEdit *era, QWidget *afterChoice);
    virtual QRect eraListPlace() const;

    // The input that gets the focus at the first activation after Disp (the era box unless overridden).
    virtual QWidget *firstInput() const;
    // Enter in an input (a text or number field of the dialog); true when handled.
    virtual bool enterPressed(QWidget *input) {
        (void)input;
        return false;
    }
    // An input got the focus.
    virtual void inputFocused(QWidget *input);
    // The reset event of a pick-list box (a double-click on it).
    virtual void inputReset(QWidget *input) { (void)input; }

    // Call from Disp before the modal show.
    void startDisp();
    // Twips from the dialog's corner to an input's top / left.
    int topOf(const QWidget *input) const;
    int leftOf(const QWidget *input) const;
    int bottomOf(const QWidget *input) const;
    int rightOf(const QWidget *input) const;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // Changes made by the dialog itself, not by the user (number fields that tick their item).
    bool m_filling = false;
    // Centred on the screen when shown (KAN_ATAICNV keeps its own place).
    bool m_centred = true;

private:
    void watch(QWidget *input);

    QLineEdit *m_era = nullptr;
    QWidget *m_afterEra = nullptr;
    bool m_result = false;
    bool m_firstActivation = false;
    int m_listOwner = -1;
    QPointer<QWidget> m_listInput; // the input the shown list serves
    FloatingListGuard *m_listGuard = nullptr; // Esc with the list shown closes the list, not the dialog
};

} // namespace doza

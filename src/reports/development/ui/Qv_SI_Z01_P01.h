#pragma once
// The development case card print dialog "Qv_SI_Z01_P01" (【印刷】 造成事例カード印刷). What it prints depends on the
// form that was active when it loaded: the case the development card "SI_Z01" shows, or the ticked rows of that
// form's list grid "vaSpread1" (the case data list). The master copy keeps it loaded in set-up mode 1 and calls
// CreatePDF once per case.
#include <QPointer>
#include <QVariant>
#include <functional>
#include <map>
#include <vector>

#include "reports/cards/ui/CardDialogBase.h"
#include "reports/development/DevCardPrint.h"
#include "reports/ui/PrintDialogParts.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QAction;
class QBoxLayout;

namespace doza {

class Qv_SI_Z01_P01 : public CardDialogBase {
    Q_OBJECT
public:
    // The calling form is the active one, unless given.
    explicit Qv_SI_Z01_P01(QWidget *caller = nullptr, QWidget *parent = nullptr);
    ~Qv_SI_Z01_P01() override;

    // Set-up mode 1 offers only 閉じる; the modal argument 1 makes 閉じる unload the dialog (shown without Disp, or
    // with another argument, 閉じる keeps it loaded).
    Q_INVOKABLE void Disp(int mode, int modal = 0);
    // Prints the case the development card shows into the file with the current options, without the open
    // question; false for an empty name.
    bool CreatePDF(const QString &fileName);
    bool HyokaPrn() const { return m_printer.HyokaPrn(); }
    void SetHyokaPrn(bool on);
    QString GetHyokaKey() const { return m_printer.GetHyokaKey(); }

    // The buttons: 0 印刷開始, 1 キャンセル, 2 プレビュー, 3 PDF出力, 4 閉じる.
    void command(int index);
    void menuCommand(int index); // menu01_01: 1 印刷設定, 3 プリンターの設定, 5 終了
    void ShowCommandButtons(int mode);

    QWidget *caller() const { return m_caller; }
    DevCardPrinter &printer() { return m_printer; }

    // Controls by the form's names.
    std::map<int, QCheckBox *> SSCheck;
    std::vector<QRadioButton *> SSOption1, SSOption2, SSOption3, SSOption5;
    std::vector<QComboBox *> Cbo;
    QSpinBox *ImNumber1 = nullptr;
    QSpinBox *imNumber2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Text1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;
    std::vector<QPushButton *> CSCmdBtn1;
    std::map<int, QAction *> menu01_01;

protected:
    void showEvent(QShowEvent *event) override;
    SitePrintProgress &progress() override { return m_printer.progress; }
    void unload() override;
    void keepOptions() override;

private:
    void build();
    void FillCreditLists();
    void showOptions();
    void readOptions();
    void showProgress();

    DevCardPrinter m_printer;
    QPointer<QWidget> m_caller;
};

void RegisterQv_SI_Z01_P01();

} // namespace doza

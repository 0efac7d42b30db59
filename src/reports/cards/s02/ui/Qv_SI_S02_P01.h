#pragma once
// The indirect-method case-card print dialog "Qv_SI_S02_P01" (【印刷】 収益事例カード（間接法）  印刷). The form that
// was active when it loaded decides what prints: the case the indirect-method card "SI_S02" shows, or the ticked
// rows of that form's grid "vaSpread1" (the case data list). Options go to "Vovov.ini" whenever it unloads.
#include <QDialog>
#include <QPointer>
#include <map>
#include <vector>

#include "reports/cards/s02/S02CardPrinter.h"

class QAction;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace doza {

class Qv_SI_S02_P01 : public QDialog {
    Q_OBJECT
public:
    // The calling form is the active one, unless given.
    explicit Qv_SI_S02_P01(QWidget *caller = nullptr, QWidget *parent = nullptr);
    ~Qv_SI_S02_P01() override;

    // Shows the dialog modally.
    Q_INVOKABLE void Disp();

    // The buttons: 0 印刷開始, 1 キャンセル, 2 プレビュー, 3 PDF出力.
    void command(int index);
    void menuCommand(int index); // menu01_01: 1 印刷設定, 3 終了

    QWidget *caller() const { return m_caller; }
    S02CardPrinter &printer() { return m_printer; }

    // Controls by the form's names.
    std::map<int, QCheckBox *> SSCheck;
    std::vector<QRadioButton *> SSOption1, SSOption2, SSOption3, SSOption4;
    QLabel *Label1 = nullptr;
    QLabel *Text1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;
    std::vector<QPushButton *> CSCmdBtn1;
    std::map<int, QAction *> menu01_01;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    void build();
    void showOptions();
    void readOptions();
    void unload();

    S02CardPrinter m_printer;
    QPointer<QWidget> m_caller;
    bool m_unloaded = false;
};

void RegisterQv_SI_S02_P01();

} // namespace doza

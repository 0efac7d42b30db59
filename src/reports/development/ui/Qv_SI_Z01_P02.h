#pragma once
// The development case list print dialog "Qv_SI_Z01_P02" (【印刷】 造成事例　一覧印刷): the ticked rows of the
// calling form's list grid "vaSpread1" (the case data list), eight cases to a page.
#include <QDialog>
#include <QPointer>
#include <map>
#include <vector>

#include "reports/development/DevListPrint.h"

class QAction;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace doza {

class Qv_SI_Z01_P02 : public QDialog {
    Q_OBJECT
public:
    explicit Qv_SI_Z01_P02(QWidget *caller = nullptr, QWidget *parent = nullptr);
    ~Qv_SI_Z01_P02() override;

    Q_INVOKABLE void Disp();
    // 0 印刷開始, 1 キャンセル, 2 プレビュー, 3 PDF出力.
    void command(int index);
    void menuCommand(int index); // menu01_01: 1 印刷設定, 3 プリンターの設定, 5 終了

    QWidget *caller() const { return m_caller; }
    DevListPrinter &printer() { return m_printer; }

    std::map<int, QCheckBox *> SSCheck;
    std::vector<QPushButton *> CSCmdBtn1;
    std::map<int, QAction *> menu01_01;
    QLabel *Text1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    void unload();
    void showProgress();

    DevListPrinter m_printer;
    QPointer<QWidget> m_caller;
    bool m_unloaded = false;
};

void RegisterQv_SI_Z01_P02();

} // namespace doza

#pragma once
// The development case list print dialog "Qv_SI_Z01_P02" (【印刷】 造成事例　一覧印刷): the ticked rows of the
// calling form's list grid "vaSpread1" (the case data list), eight cases to a page.
#include "reports/development/DevListPrint.h"
#include "reports/ui/PrintDialogParts.h"

namespace doza {

class Qv_SI_Z01_P02 : public PrintRunDialog {
    Q_OBJECT
public:
    explicit Qv_SI_Z01_P02(QWidget *caller = nullptr, QWidget *parent = nullptr);
    ~Qv_SI_Z01_P02() override;

    // 0 印刷開始, 1 キャンセル, 2 プレビュー, 3 PDF出力.
    void command(int index);
    void menuCommand(int index); // menu01_01: 1 印刷設定, 3 プリンターの設定, 5 終了

    DevListPrinter &printer() { return m_printer; }

protected:
    SitePrintProgress &progress() override { return m_printer.progress; }
    void unload() override;

private:
    DevListPrinter m_printer;
};

void RegisterQv_SI_Z01_P02();

} // namespace doza

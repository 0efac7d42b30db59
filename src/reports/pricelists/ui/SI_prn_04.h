#pragma once
// The print dialogs of the grid price lists: "SI_prn_04" (【価格一覧表印刷】, the ticked lots of the price list
// "SI_13") and "SI_OPT_14_prn" (【試算価格早見表表印刷】, the ticked lots of the trial-price quick table
// "SI_OPT_14"). One dialog, two kinds: the caller's grid "vaSpread1" is printed in its shown order, and its
// first sort combo box "Combo1_0" decides whether the parent marks print.
#include <QDialog>
#include <QPointer>
#include <map>
#include <vector>

#include "reports/pricelists/GridPriceList.h"
#include "reports/ui/PrintDialogParts.h"

class QAction;
class QLabel;
class QProgressBar;
class QPushButton;

namespace doza {

class SI_prn_04 : public UnloadOnceDialog {
    Q_OBJECT
public:
    // The caller is the active form unless given.
    explicit SI_prn_04(const GridPriceListKind &kind = PriceListPrintKind(), QWidget *caller = nullptr,
                       QWidget *parent = nullptr);
    ~SI_prn_04() override;

    // Shows the dialog modally; a caller given here replaces the one found when the dialog was made.
    Q_INVOKABLE void Disp(QObject *caller = nullptr);
    // Prints the caller's ticked rows: 0 printer, 1 preview, 2 PDF (path in gszPdfPath).
    void PRN_MAIN(int mode);
    // The buttons: 0 印刷開始, 1 キャンセル, 2 プレビュー, 3 PDF出力.
    void command(int index);
    // The tools "ID_印刷設定", "ID_プリンターの設定", "ID_戻る"; any other does nothing.
    void toolCommand(const QString &toolId);

    QWidget *caller() const { return m_caller; }
    GridPriceListPrinter &printer() { return m_printer; }

    QLabel *Label3 = nullptr; // title
    QLabel *Label1 = nullptr; // hint
    QLabel *Text1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;
    std::vector<QPushButton *> CSCmdBtn1;
    std::map<QString, QAction *> tools;

protected:
    SitePrintProgress &progress() override { return m_printer.progress; }

private:
    void build();

    GridPriceListPrinter m_printer;
    QPointer<QWidget> m_caller;
};

void RegisterSI_prn_04();
void RegisterSI_OPT_14_prn();

} // namespace doza

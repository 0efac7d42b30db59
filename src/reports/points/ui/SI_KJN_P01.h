#pragma once
// The point card print dialog "SI_KJN_P01" (【印刷】 公基準地カード印刷): the point on the master screen (mode 1)
// or the ticked points of the case data list (mode 0), three cards to a page.
#include <QDialog>
#include <functional>
#include <map>
#include <vector>

#include "reports/points/PointCardPrint.h"
#include "reports/ui/PrintDialogParts.h"

class QAbstractButton;
class QAction;
class QBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace doza {

class SI_KJN_P01 : public UnloadOnceDialog {
    Q_OBJECT
public:
    explicit SI_KJN_P01(QWidget *parent = nullptr);
    ~SI_KJN_P01() override;

    // kind "公示地" or "基準地"; mode 1 the point on screen, 0 the ticked points.
    Q_INVOKABLE void Disp(const QString &kind, int mode);
    // Everything Disp does but showing the dialog.
    void Prepare(const QString &kind, int mode);
    // 0 印刷開始, 1 プレビュー, 3 PDF出力, 2 キャンセル.
    void command(int index);
    void toolCommand(const QString &toolId);

    QString kind() const { return m_printer.kind; }
    int mode() const { return m_mode; }
    PointCardPrinter &printer() { return m_printer; }

    std::vector<QRadioButton *> Option1; // 0 印刷する, 1 印刷しない
    std::map<int, QPushButton *> CSCmdBtn1;
    std::map<QString, QAction *> tools; // SSActiveToolBars1 by tool ID
    QLabel *Text1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    SitePrintProgress &progress() override { return m_printer.progress; }

private:
    void run(int printMode);

    PointCardPrinter m_printer;
    int m_mode = 0;
};

// What both point print dialogs share: the toolbar "印刷設定", "プリンターの設定", "戻る" (tools by ID) and the row
// of buttons 0 印刷開始, 1 プレビュー, 3 PDF出力, 2 キャンセル.
std::map<QString, QAction *> AddPointPrintToolbar(QDialog *dialog, QBoxLayout *layout,
                                                  std::function<void(const QString &)> command);
std::map<int, QPushButton *> AddPointPrintButtons(QDialog *dialog, QBoxLayout *layout,
                                                  std::function<void(int)> command);
// An option or check of the dialog shown in its chosen or plain colours, set again on every click.
void PaintPointChoices(const std::vector<QAbstractButton *> &controls, bool isCheck);

void RegisterSI_KJN_P01();

} // namespace doza

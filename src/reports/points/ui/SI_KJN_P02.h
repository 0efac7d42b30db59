#pragma once
// The correction-rate list dialog "SI_KJN_P02" (【印刷】 公示地・基準地　補正率一覧印刷): the point on the master
// screen (mode 1) or the ticked points of the case data list (mode 0); the options are kept in the work
// folder's "Vovov.ini".
#include <QDialog>
#include <map>
#include <vector>

#include "reports/points/PointRateList.h"
#include "reports/ui/PrintDialogParts.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace doza {

class SI_KJN_P02 : public UnloadOnceDialog {
    Q_OBJECT
public:
    explicit SI_KJN_P02(QWidget *parent = nullptr);
    ~SI_KJN_P02() override;

    // Sets the dialog up for the kind and mode and shows it modally; the last two are kept and not used.
    Q_INVOKABLE void Disp(const QString &kind, int mode, bool printAll = true, const QString &text = QString());
    // Everything Disp does but showing the dialog.
    void Prepare(const QString &kind, int mode);
    // 0 印刷開始, 1 プレビュー, 3 PDF出力, 2 キャンセル.
    void command(int index);
    void toolCommand(const QString &toolId);

    PointRateListPrinter &printer() { return m_printer; }

    std::vector<QRadioButton *> Option1; // 0..7
    std::map<int, QCheckBox *> Check;    // 1..3
    QLineEdit *imTxt = nullptr;
    QGroupBox *frameOfficial = nullptr;
    std::map<int, QPushButton *> CSCmdBtn1;
    std::map<QString, QAction *> tools;
    QLabel *Text1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    SitePrintProgress &progress() override { return m_printer.progress; }
    // The options read from the controls and saved.
    void unload() override;

private:
    void showOptions();
    void takeOptions();
    void repaintChoices();
    void run(int printMode);

    PointRateListPrinter m_printer;
    int m_mode = 0;
    bool m_printAll = true;
    QString m_text;
};

void RegisterSI_KJN_P02();

} // namespace doza

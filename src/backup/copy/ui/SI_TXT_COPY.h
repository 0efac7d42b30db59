#pragma once
// "ファイル複写" (SI_TXT_COPY): the master copy screen. The master screens set the caller name and hand their
// list over (SetMasterCopySource), then open it by name with the mode: 0 the text backup, 1 the 「Qv固定Zip」
// archive of transaction, rental or development cases with a PDF card per case.
#include <QPointer>
#include <QVariantList>

#include "backup/copy/MasterCopy.h"
#include "cases/drawingbackup/ui/FolderBoxScreen.h"

class QCheckBox;
class QSpinBox;

namespace doza {

class SI_TXT_COPY : public FolderBoxScreen {
    Q_OBJECT
public:
    explicit SI_TXT_COPY(QWidget *parent = nullptr);
    ~SI_TXT_COPY() override;

    Q_INVOKABLE void Disp(int mode);
    Q_INVOKABLE void Disp(const QVariantList &args);
    // The steps of Disp before the screen shows.
    void Prepare(int mode);
    void COPY_START();
    void printSettings();

    MasterCopyRun &run() { return m_run; }

    QLabel *Label3 = nullptr;
    QCheckBox *Check1[2] = {};
    QCheckBox *Check2_0 = nullptr;   // 分割する
    QSpinBox *ImNumber1_2 = nullptr; // the volume size in MB
    QLabel *lblFileName = nullptr;
    QLabel *lblYoshi4 = nullptr;
    QLabel *lblYoshi5 = nullptr;
    QLabel *PanelErr2 = nullptr;
    QPushButton *cmdPrnSetting = nullptr;
    QLabel *Text1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;
    // 0 "開始(&G)", 1 "キャンセル", 5 "参照".
    QPushButton *CSCmdBtn1[6] = {};

protected:
    // The folder and ticks are remembered per mode, the card print form let go and the source cleared.
    void finish() override;

private:
    void ShowArchiveName();
    void ShowPdfPaperSize();
    void LoadCardPrintForm();
    void UnloadCardPrintForm();
    QString iniKey() const;

    MasterCopyRun m_run;
    QPointer<QDialog> m_print; // the kind's card print dialog in mode 1
};

void RegisterSI_TXT_COPY();

} // namespace doza

#pragma once
// "Map設定": the label and line styles, the label items of each layer and the case count and range of the map,
// kept per work file in "QvMapSetting.ini".
#include <QDialog>
#include <functional>
#include <optional>

#include "maps/MapDisplaySettings.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QWidget;

namespace doza {

class frmMapSetting : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool blnCancel READ blnCancel)
public:
    explicit frmMapSetting(QWidget *parent = nullptr);

    // (calling form): opens modally.
    Q_INVOKABLE void Disp(const QVariantList &args = {});
    bool blnCancel() const { return m_cancel; }

    // The colour chosen for a colour box, nothing when the dialog was cancelled. Tests answer it.
    using ColorPicker = std::function<std::optional<long>(QWidget *owner)>;
    static ColorPicker SetColorPicker(ColorPicker picker);

    // Fills the controls from the file (also done on showing).
    void LoadControls();
    // Writes every key; false (and the dialog stays) when the file cannot be written.
    bool SaveControls();
    void ResetToStandard(); // "[ 標準設定に戻す ]"
    void PickColor(QPushButton *box);
    void Jump(int index);

    QComboBox *cmbLabelName = nullptr;
    QSpinBox *imnLabelSize = nullptr;
    QCheckBox *sscLabelL = nullptr;
    QPushButton *picLabelColor = nullptr;
    QComboBox *cmbTName = nullptr;
    QSpinBox *imnTSize = nullptr;
    QCheckBox *sscTL = nullptr;
    QPushButton *picTColor = nullptr;
    QPushButton *picTLColor = nullptr;
    QCheckBox *SSCheck1[10] = {}; // index 8 unused
    QRadioButton *Option1[16] = {}; // 1 to 15
    QDoubleSpinBox *ImNum[2] = {};
    QPushButton *SSCla = nullptr;
    QPushButton *CsCmdJump = nullptr;
    QPushButton *CsCmdOK = nullptr;
    QPushButton *CsCmdCancel = nullptr;
    QScrollArea *Scr = nullptr;
    QWidget *PanSettei = nullptr;

    static long BoxColor(const QPushButton *box);
    static void SetBoxColor(QPushButton *box, long color);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void ok();
    void cancel();
    int chosen(int low, int high) const;
    void runCommand(const QString &id);

    bool m_cancel = false;
    bool m_busy = false;
    bool m_loaded = false;
};

void RegisterfrmMapSetting();

} // namespace doza

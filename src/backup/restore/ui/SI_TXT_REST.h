#pragma once
// "ファイル復元": the two master restore screens over MasterRestore. SI_TXT_REST reads a folder of text files
// (older backups), SI_TXT_REST_Zip a password ZIP archive (current backups; mode 1 the case archives).
#include <array>

#include "backup/restore/MasterRestore.h"
#include "backup/restore/ui/RestoreFormBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace doza {

class MasterRestoreForm : public RestoreFormBase {
    Q_OBJECT
public:
    MasterRestoreForm(bool zip, const QString &formName, QWidget *parent = nullptr);
    ~MasterRestoreForm() override;

    // (mode): prepares the screen for gszCallerName and shows it modally.
    Q_INVOKABLE void Disp(const QVariantList &args);
    // The steps of Disp and of the first activation, without showing the screen.
    void Prepare(int mode);
    void Activate();

    MasterRestore &restore() { return m_restore; }
    GridModel &grid() { return m_restore.grid(); }

    // The commands.
    void Browse();
    void Display();
    // A mouse release over the grid: with the Shift state 1 (Shift alone) the range kept is ticked; without a
    // modifier a block dragged over column 1 ticks its rows. True when the release decided the ticks.
    bool GridMouseUp(int shiftState);

    QLineEdit *FD_Path = nullptr;
    std::array<QLabel *, 6> Label1{};
    // 0 全印On, 1 全印Oｆｆ, 2 表示, 3 開始(&G), 4 キャンセル, 5 参照.
    std::array<QPushButton *, 6> CSCmdBtn1{};
    std::array<QToolButton *, 1> cmdExp{};
    std::array<QCheckBox *, 2> Check1{};
    QComboBox *Combo1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QWidget *SSPanelJAREA = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Text1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;
    QLabel *lblFileName = nullptr;
    QWidget *SSPanel3 = nullptr;
    std::array<SpreadWidget *, 10> vaSpread1{};

protected:
    void showEvent(QShowEvent *event) override;
    GridModel &shownList() override { return grid(); }
    bool listReleased(Qt::KeyboardModifiers modifiers) override;
    void finish() override;

private:
    void showGrid();

    MasterRestore m_restore;
    bool m_activated = false;
    bool m_filling = false;
};

class SI_TXT_REST : public MasterRestoreForm {
    Q_OBJECT
public:
    explicit SI_TXT_REST(QWidget *parent = nullptr) : MasterRestoreForm(false, QStringLiteral("SI_TXT_REST"), parent) {}
};

class SI_TXT_REST_Zip : public MasterRestoreForm {
    Q_OBJECT
public:
    explicit SI_TXT_REST_Zip(QWidget *parent = nullptr)
        : MasterRestoreForm(true, QStringLiteral("SI_TXT_REST_Zip"), parent) {}
};

// The case-kind choice of the open bulk area-factor input screen; empty when it is not open.
QString AreaFactorCaseKind();

void RegisterSI_TXT_REST();

} // namespace doza

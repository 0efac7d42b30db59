#pragma once
// "比準計算で作成したファイル復元": the two screens that take over the comparison-calculation files of the
// sibling appraisal system. KAN_HI_TXT_REST reads an LZH backup set from a folder, KAN_HI_TXT_REST_Zip one
// password ZIP archive; the caller name chooses comparison tables ("SI_HJN_1") or the area factors of cases
// ("SI_OPT_008").
#include <array>

#include "backup/hicalc/HiCalcRestore.h"
#include "backup/restore/ui/RestoreFormBase.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace doza {

class HiCalcRestoreForm : public RestoreFormBase {
    Q_OBJECT
public:
    HiCalcRestoreForm(bool zip, const QString &formName, QWidget *parent = nullptr);
    ~HiCalcRestoreForm() override;

    // Prepares the screen for gszCallerName and shows it modally.
    Q_INVOKABLE void Disp(const QVariantList &args);
    // The loading steps, without showing the screen.
    void Prepare();

    HiCalcRestore &restore() { return m_restore; }
    GridModel &list() { return m_restore.list(); }

    // 参照, 表示 and 復元開始.
    void Browse();
    void DISP_DATA();
    int REST_START();
    // A mouse release over a list with Shift held ticks the rows from the row current before to the row clicked.
    bool ListMouseUp(bool shift);

    QLabel *Label1 = nullptr;
    std::array<QLineEdit *, 1> ImText1{};
    std::array<QPushButton *, 1> cmdTool1{};
    QLabel *lblFileName = nullptr; // the ZIP screen's expected file name
    QLabel *Label2 = nullptr;      // the ZIP screen's note on older sets
    // 0 全印 On, 1 全印 Oｆｆ, 2 表示, 3 復元開始, 4 キャンセル.
    std::array<QPushButton *, 5> CSCmdBtn1{};
    QLabel *Text1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;
    std::array<SpreadWidget *, 7> vaSpread1{}; // 5 cases, 6 comparison tables

protected:
    GridModel &shownList() override { return list(); }
    bool listReleased(Qt::KeyboardModifiers modifiers) override { return ListMouseUp(modifiers == Qt::ShiftModifier); }
    void finish() override;

private:
    HiCalcRestore m_restore;
    bool m_prepared = false;
    bool m_closed = false;
};

class KAN_HI_TXT_REST : public HiCalcRestoreForm {
    Q_OBJECT
public:
    explicit KAN_HI_TXT_REST(QWidget *parent = nullptr)
        : HiCalcRestoreForm(false, QStringLiteral("KAN_HI_TXT_REST"), parent) {}
};

class KAN_HI_TXT_REST_Zip : public HiCalcRestoreForm {
    Q_OBJECT
public:
    explicit KAN_HI_TXT_REST_Zip(QWidget *parent = nullptr)
        : HiCalcRestoreForm(true, QStringLiteral("KAN_HI_TXT_REST_Zip"), parent) {}
};

// Adds both screens to the form registry.
void RegisterKAN_HI_TXT_REST();

} // namespace doza

#pragma once
// "比準計算で作成したファイル復元": the two screens that take over the comparison-calculation files of the
// sibling appraisal system. KAN_HI_TXT_REST reads an LZH backup set from a folder, KAN_HI_TXT_REST_Zip one
// password ZIP archive; the caller name chooses comparison tables ("SI_HJN_1") or the area factors of cases
// ("SI_OPT_008").
#include <QDialog>
#include <array>

#include "backup/hicalc/HiCalcRestore.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace doza {

class SpreadWidget;

class HiCalcRestoreForm : public QDialog {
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
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void finish();

    HiCalcRestore m_restore;
    QString m_formName;
    QString m_startFolder; // the ZIP screen's remembered folder
    bool m_prepared = false;
    bool m_closed = false;
    int m_rowLeft = 0;
    int m_rowEntered = 0;
};

class KAN_HI_TXT_REST : public HiCalcRestoreForm {
    Q_OBJECT
public:
    explicit KAN_HI_TXT_REST(QWidget *parent = nullptr);
};

class KAN_HI_TXT_REST_Zip : public HiCalcRestoreForm {
    Q_OBJECT
public:
    explicit KAN_HI_TXT_REST_Zip(QWidget *parent = nullptr);
};

// Adds both screens to the form registry.
void RegisterKAN_HI_TXT_REST();

} // namespace doza

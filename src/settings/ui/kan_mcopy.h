#pragma once
// "鑑定評価システムより複写": copies the case masters of the sibling appraisal system, from the folder the user
// names, into the case-master folder, and rebuilds the public nearest-station master afterwards.
#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace doza {

class kan_mcopy : public QDialog {
    Q_OBJECT
public:
    explicit kan_mcopy(QWidget *parent = nullptr);

    // Fills the folder field from the setting and shows the dialog modally.
    Q_INVOKABLE void Disp();
    // What Disp does before it shows the window.
    void Open();
    // 読込開始: the copy.
    void cnv_main();
    // The browse button beside the folder field.
    void Browse();

    QLineEdit *Pelmar_V1_Path() const { return m_folder; }
    QLineEdit *Text1() const { return m_status; }
    // 0 "読込開始", 1 "キャンセル", 5 the browse button.
    QPushButton *CSCmdBtn1(int i) const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    QLineEdit *m_folder;
    QLineEdit *m_status;
    std::array<QPushButton *, 3> m_buttons{};
};

void Registerkan_mcopy();

} // namespace doza

#pragma once
// "データフォルダ設定": where the data and master folders live and where the memo-price program is. It closes
// only with valid settings, which it saves and applies.
#include <QDialog>
#include <QVector>

class QLineEdit;
class QPushButton;

namespace doza {

class KAN_SETFOLDER : public QDialog {
    Q_OBJECT
public:
    explicit KAN_SETFOLDER(QWidget *parent = nullptr);

    // Loads the fields, shows the dialog modally; true once it has closed.
    Q_INVOKABLE bool Disp();
    // Fills the fields from "SETFOLDER.Ini" over their defaults.
    void LoadFields();

    // Field i (0 to 8) and its "参照" button.
    QLineEdit *ImText1(int i) const { return m_text.value(i); }
    QPushButton *cmdPath(int i) const { return m_browse.value(i); }
    // 0 "規定値に戻す", 3 "閉じる".
    QPushButton *Command2(int i) const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void resetDefaults();
    void browse(int field);
    // Checks, saves and applies; false while a check fails.
    bool saveAndApply();

    QVector<QLineEdit *> m_text;
    QVector<QPushButton *> m_browse;
    QPushButton *m_reset;
    QPushButton *m_close;
};

} // namespace doza

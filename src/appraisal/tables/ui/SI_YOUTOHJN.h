#pragma once
// "比準表名": the comparison table the current lot's area-factor corrections use instead of the adopted name
// of the settings. A view over TableNameChoice.
#include <QDialog>
#include <QMap>
#include <array>

#include "appraisal/tables/TableNameDialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace doza {

class FloatingListGuard;

class SI_YOUTOHJN : public QDialog {
    Q_OBJECT
public:
    explicit SI_YOUTOHJN(QWidget *parent = nullptr);

    // Shows the dialog modally with the name; true when a name, or the return to the settings' name, was
    // confirmed. The dialog is only hidden: read HijunName afterwards.
    bool Disp(const QString &szHijun);
    // The steps of Disp before the dialog shows.
    void Prepare(const QString &szHijun);

    QString HijunName() const;
    void setHijunName(const QString &name);

    QMap<int, QLabel *> Label1;              // 0 the request, 9 "比準表名", 1 the note on the empty name
    QLineEdit *ImText1 = nullptr;            // ImText1(1): the name
    QListWidget *List1 = nullptr;            // the table names, open while the input is being filled
    std::array<QPushButton *, 3> Command1{}; // "OK", "キャンセル", "システム設定に戻す"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void openList(bool clearName);
    void showRecord();
    void ok();
    void backToSettings();

    TableNameChoice m_choice;
    bool m_firstActivation = false;
    FloatingListGuard *m_listGuard = nullptr;
};

} // namespace doza

#pragma once
// "規定情報設定": the user's prefecture, appraiser and official-price subcommittee, each picked from a list
// of the case masters. Every way out saves.
#include <QDialog>
#include <QVector>

#include "settings/DefaultInfo.h"

class QAction;
class QLineEdit;
class QPushButton;

namespace doza {

class SpreadWidget;

class KAN_SET : public QDialog {
    Q_OBJECT
public:
    explicit KAN_SET(QWidget *parent = nullptr);

    // Loads the lists for the prefecture code and shows the dialog modally until it is closed.
    Q_INVOKABLE void Disp(int prefCode);
    // Fills the prefecture list.
    void LOAD_MST_002();

    // 0 prefecture, 1 appraiser, 2 subcommittee.
    QLineEdit *ImNumber1(int i) const { return m_code.value(i); }
    SpreadWidget *vaSpread2(int i) const { return m_list.value(i); }
    // 0 the case-side appraiser editor, 1 the standard-lot appraiser code editor.
    QPushButton *cmdKAN_MST1(int i) const { return m_editor.value(i); }
    QAction *toolBack() const { return m_back; }
    const DefaultInfoEditor &editor() const { return m_info; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void showValues();
    void showList(int list);
    void codeEdited(int list);
    void openMasterEditor(int which);

    DefaultInfoEditor m_info;
    QVector<QLineEdit *> m_code;
    QVector<SpreadWidget *> m_list;
    QVector<QPushButton *> m_editor;
    QAction *m_back;
    bool m_showing = false;
};

} // namespace doza

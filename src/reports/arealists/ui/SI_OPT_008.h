#pragma once
// The screen "事例カードの地域要因一括入力": the case list with the title values of every transaction case on its
// first tab, the correction grid of one case after another on its second. The widgets mirror a
// BulkAreaFactorInput, which holds the values and does the loading and storing.
#include <QPointer>
#include <QWidget>
#include <array>

#include "reports/arealists/BulkAreaFactor.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace doza {

class SpreadWidget;
class frmListBox;

class SI_OPT_008 : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *kFormName = "SI_OPT_008";

    explicit SI_OPT_008(QWidget *parent = nullptr);
    ~SI_OPT_008() override;

    Q_INVOKABLE void Disp();
    BulkAreaFactorInput &record() { return m_record; }

    void RunTool(const QString &toolId);
    QAction *tool(const QString &toolId) const;
    // A click on SSCommand1(i).
    void SwitchTab(int tab);
    // Enter in ImNumber1(0) and ImText1(0).
    void SI_SetFocus(const QString &controlName, int index, int keyCode);
    // The pick list's chosen entry: a code and its text joined by "|".
    void pr_fmListBox_ListEnter(const QString &entry);
    // The edit commands on the case list.
    void EditCopy();
    void EditPaste();
    void EditDelete();

    // Controls by the form's names.
    std::array<QPushButton *, 2> SSCommand1{};
    std::array<QWidget *, 2> SSPanel1{};
    QGroupBox *Frame1 = nullptr;
    QLineEdit *ImNumber1 = nullptr;
    QLineEdit *ImText1 = nullptr;
    std::array<QRadioButton *, 2> Option1{};
    std::array<QPushButton *, 3> CSCmdBtn1{};
    std::array<QComboBox *, 3> Combo1{};
    QLabel *Label2 = nullptr;
    std::array<SpreadWidget *, 2> vaSpread1{};
    SpreadWidget *vaSpread2 = nullptr;
    std::array<QLabel *, 5> Label5{};
    QPushButton *cmdCopy = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Status = nullptr; // where the stores say what they do
    QMenu *EditMenu = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QWidget *buildExtractionPanel();
    QWidget *buildInputPanel();
    void syncToRecord();
    void syncFromRecord();
    void showKey();
    void fillClassList();
    void extract();
    void openDialog(const QString &screen);
    void codeEntered();
    void showPickList();
    void hidePickList();

    BulkAreaFactorInput m_record;
    QPointer<frmListBox> m_list;
    int m_pickIndex = -1;
    QString m_codeBefore;
    bool m_syncing = false;
    bool m_closed = false;
};

void RegisterSI_OPT_008();

} // namespace doza

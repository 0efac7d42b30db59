#pragma once
// The case selection dialog "事例選択": the slots, the result list with its sort, marks and options, the list
// commands and the decision, bound to its working state (CaseSelection). The calling screen writes the slots
// into state() before Disp and reads them back when caseSelect().giJireiSelectAccepted is 1.
#include <QDialog>
#include <array>
#include <map>

#include "cases/select/CaseSelection.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;

namespace doza {

class SpreadWidget;

class KAN_JireiSelect : public QDialog {
    Q_OBJECT
public:
    explicit KAN_JireiSelect(QWidget *parent = nullptr);
    ~KAN_JireiSelect() override;

    // Opens the dialog for the kind ("取引宅地" or "賃貸"): the extraction-condition screen first, then the
    // dialog modally; returns when it hides. `inKen` is the prefecture of the map search (0: the default
    // information's), `inSiku` is not used.
    void Disp(QWidget *maeForm, const QString &kubun, double inKen, double inSiku);
    CaseSelection &state() { return m_state; }

    // Click of CSCmdBtn1(index): 0 "呼出", 1 "全呼出", 5 "閉じる", 6 "採用", 7 "抽出条件".
    void Command(int index);
    // Whether the right button on the result list offers the popup menu (rows and an active row).
    bool PopupOffered() const;
    // Shows the controls from the state.
    void refresh();

    // Controls by their arrays (indexes as the slots: 0, 1, 2, 5, 6).
    std::array<QLineEdit *, kSlotControls> ImText1{}, ImNumber1{}, ImText2{}, ImNumber2{}, ImText4{};
    std::array<QPushButton *, kSlotControls> cmdClear{};
    std::array<QLabel *, kSlotControls> kanriLabel{}, caseLabel{}, locationLabel{};
    std::map<int, QPushButton *> CSCmdBtn1;
    QLineEdit *ImText3 = nullptr;
    QComboBox *Combo1 = nullptr;
    std::array<QCheckBox *, 5> Check1{};
    SpreadWidget *vaSpread1 = nullptr;
    QListWidget *List1 = nullptr;
    QPushButton *MapButton = nullptr;
    QPushButton *SSCommand2 = nullptr; // "Map設定"
    QLabel *JireiCount = nullptr;
    QMenu *Menu01 = nullptr;
    std::map<int, QAction *> Menu01_01; // 1, 3, 5, 7, 9

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildSlots(QGridLayout *grid);
    void applyKind();
    void extractionConditions();
    void decide();
    void closeDialog();
    void showPickList();
    void takePickLine(QListWidgetItem *item);
    void refreshCount();

    CaseSelection m_state;
    QWidget *m_caller = nullptr;
    int m_filling = 0;
};

} // namespace doza

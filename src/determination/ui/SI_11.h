#pragma once
// The factor-difference rate list "要因別格差率一覧表": a parent standard lot and its children side by side,
// the factor differences of each child against the parent, the area differences and prices that follow,
// and the price list of the lots. Every control is bound to the screen's FactorListScreen record.
#include <QPointer>
#include <QWidget>
#include <map>
#include <vector>

#include "shell/LotCallUp.h"
#include "determination/FactorList.h"
#include "determination/IndividualityOpener.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolBar;
class QVBoxLayout;

namespace doza {

class SpreadWidget;

class SI_11 : public QWidget, public IndividualityOpener, public LotCallUpTarget {
    Q_OBJECT
public:
    explicit SI_11(QWidget *parent = nullptr);
    ~SI_11() override;

    FactorListScreen &record() { return m_rec; }

    // Activation: the first one chooses and loads the lot, later ones refresh the active row's lookups.
    void Form_Activate();
    // The reload of the screen: the loader, the lookups of every child block, the mode-1 recomputation.
    void Reload();
    void Save();

    // Public members of the form.
    void SI_SetFocus(const QString &control, int index, int keyCode);
    void mst_name(int index);
    QString masterPath() const { return m_masterPath; }
    QVariant SI_ListInNo(int index) const;
    static QString Get_Joken(int row) { return FactorListCondition(row); }
    void DISP_HJN();

    // Controls and commands by the form's names.
    void ImText1GotFocus(int index);
    void ImTextEnter(int index);
    void List1DblClick(const QString &item);
    void CSCmdBtn1Click(int index);
    void SSCmdClick();
    void MenuTabClick(int index);
    void SSCommand1Click(int index);
    void Menu03Click(int index);
    void Menu02Click(int index);
    void PopupClick(int index);
    void DoToolCommand(const QString &id);
    void CmdKakakuClick();
    // The factor grid's events.
    void GridButtonClicked(int col, int row);
    void GridChanged(int col, int row);

    // IndividualityOpener.
    QString OpenerName() const override { return QStringLiteral("SI_11"); }
    bool OpenerUseDistrict(QString &text, double &number) const override;
    void TakeIndividualityRate(double rate) override;
    // LotCallUpTarget.
    void SetCalledLot(const QString &lotNo, double lotNo1, double lotNo2) override;
    void LoadCalledLot() override;

    std::vector<QLineEdit *> ImText1;   // 0, 1
    std::vector<QLineEdit *> ImNumber1; // 0..2
    QListWidget *List1 = nullptr;
    std::map<int, QPushButton *> CSCmdBtn1, MenuTab, SSCommand1;
    QPushButton *SSCmd = nullptr;
    QPushButton *cmdKakaku = nullptr;
    QLabel *lblMsg0 = nullptr;
    SpreadWidget *vaSpread1 = nullptr; // price list
    SpreadWidget *vaSpread2 = nullptr; // factor grid
    QStackedWidget *SSPanel1 = nullptr;
    QToolBar *SSActiveToolBars1 = nullptr;
    QMenu *pop01 = nullptr;
    bool returnToMenu() const { return m_returnToMenu; }
    int listMode() const { return m_listMode; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus(QVBoxLayout *layout);
    void buildTitle(QVBoxLayout *layout);
    void buildPanels(QVBoxLayout *layout);
    void syncInputs();
    void takeInputs();
    void showLotList();
    void hideLotList();
    void leaveFor(const QString &screen, const QVariantList &args, bool evaluation, int number = 0);
    bool ask(const QString &prompt);
    void refreshActiveRow();
    void lookUpAll();

    FactorListScreen m_rec;
    bool m_activated = false;
    bool m_returnToMenu = true;
    bool m_closing = false;
    int m_listMode = -1;
    QString m_masterPath;
    bool m_syncing = false;
};

void RegisterSI_11();

} // namespace doza

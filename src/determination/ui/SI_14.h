#pragma once
// The parent/child difference screen "親子格差": a parent lot and its children side by side with their
// conditions, differences and prices. The widgets show the ParentChildScreen record, which the loader, the
// save and the commands work on.
#include <QPointer>
#include <QWidget>
#include <array>
#include <map>

#include "shell/LotCallUp.h"
#include "determination/IndividualityOpener.h"
#include "determination/ParentChildScreen.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;

namespace doza {

class SpreadWidget;

class SI_14 : public QWidget, public IndividualityOpener, public LotCallUpTarget {
    Q_OBJECT
public:
    explicit SI_14(QWidget *parent = nullptr);
    ~SI_14() override;

    ParentChildScreen &record() { return m_rec; }

    // Shown by the menus (plain show) or through Disp; the lot is the screen's lot key copy.
    Q_INVOKABLE void Disp();
    // The first activation: the lot chosen and loaded, tab 0.
    void Activate();
    void ShowLot();
    bool Save();

    void ToolCommand(const QString &id);
    void MenuTabClick(int index);
    void SSCommand1Click(int index);
    void CSCmdBtn1Click(int index);
    void SSCmdClick();
    void CmdKakakuClick();
    void PickListDblClick(const QString &item);
    void KeyEnter(int textIndex);
    void SI_SetFocus(const QString &control, int index, int keyCode);
    QString mst_name(int index) const;
    QVariant SI_ListInNo(int number) const;

    // IndividualityOpener
    QString OpenerName() const override { return QStringLiteral("SI_14"); }
    void TakeIndividualityRate(double rate) override;
    // LotCallUpTarget
    void SetCalledLot(const QString &lotNo, double lotNo1, double lotNo2) override;
    void LoadCalledLot() override;

    // Controls by the screen's names.
    std::array<QLineEdit *, 2> ImText1{};
    std::array<QLineEdit *, 3> ImNumber1{};
    std::array<QLabel *, 2> Label2{};
    QListWidget *List1 = nullptr;
    QPushButton *SSCmd = nullptr;
    std::array<QPushButton *, 3> CSCmdBtn1{};
    std::array<QPushButton *, 2> SSCommand1{};
    std::array<QPushButton *, 8> MenuTab{};
    std::array<QWidget *, 2> SSPanel1{};
    QPushButton *cmdKakaku = nullptr;
    QLabel *lblMsg = nullptr;
    SpreadWidget *vaSpread1 = nullptr;
    SpreadWidget *vaSpread2 = nullptr;
    SpreadWidget *vaSpread3 = nullptr;
    QMenu *popup = nullptr;
    std::map<QString, QAction *> tools;

    // The first scrolled column a grid shows (1-based), and scrolling a grid so that a column comes first.
    static int LeftCol(const SpreadWidget *w);
    static void SetLeftCol(SpreadWidget *w, int col);

    bool saveOnClose() const { return m_saveOnClose; }
    int currentTab() const { return m_tab; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QWidget *buildKeyRow();
    void buildTools();
    void toRecord();
    void fromRecord();
    void hidePickList();
    void showPickList();
    void leave();
    void headerButton(int col, int row);
    void openIndividuality(int block);
    void followScroll(SpreadWidget *from, SpreadWidget *to, int shift);

    ParentChildScreen m_rec;
    bool m_shownOnce = false;
    bool m_saveOnClose = true;
    bool m_closing = false;
    bool m_scrolling = false;
    int m_tab = 0;
    int m_rateBlock = 0;
    int m_listKind = -1;
    QString m_master;
};

void RegisterSI_14();

} // namespace doza

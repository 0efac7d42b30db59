#pragma once
// The price check screen "価格チェック": the price list of every lot and the check list of the figures that
// differ from the ones recomputed under the current settings, on two tabs.
#include <QVariantList>
#include <array>
#include <functional>

#include "appraisal/checks/ui/CheckScreen.h"
#include "grid/GridModel.h"

class QPushButton;

namespace doza {

class SpreadWidget;

class SI_UT_002 : public CheckScreen {
    Q_OBJECT
public:
    explicit SI_UT_002(QWidget *parent = nullptr);

    // (caller form or form name)
    Q_INVOKABLE void Disp(const QVariantList &args);
    void keisan_chek(); // 開始
    // 0 価格一覧, 1 チェックリスト
    void SelectTab(int index);
    int currentTab() const { return m_tab; }

    GridModel &priceList() { return m_list; }
    GridModel &checkList() { return m_checks; }

    static void SetReturnToMenu(std::function<void()> show);

    std::array<QPushButton *, 2> SSCommand1{};
    std::array<QWidget *, 2> SSPanel1{};
    std::array<QPushButton *, 6> CSCmdBtn1{}; // 4 印刷 (check list), 5 開始
    std::array<QLabel *, 2> Label1{};
    SpreadWidget *vaSpread1 = nullptr;
    SpreadWidget *vaSpread2 = nullptr;

protected:
    void printCommand() override; // the price list

private:
    GridModel m_list;
    GridModel m_checks;
    int m_tab = 0;
};

void RegisterSI_UT_002();

} // namespace doza

#pragma once
// The report check screen "評価書チェック": the lots of the work file to tick on the left, the messages of the
// lot check chain over the ticked lots on the right.
#include <QVariantList>
#include <array>
#include <functional>

#include "appraisal/checks/ui/CheckScreen.h"
#include "grid/GridModel.h"

class QPushButton;

namespace doza {

class SpreadWidget;

class SI_UT_001 : public CheckScreen {
    Q_OBJECT
public:
    explicit SI_UT_001(QWidget *parent = nullptr);

    // (caller form or form name)
    Q_INVOKABLE void Disp(const QVariantList &args);
    void LOAD_SI_UT_001();
    void MAIN_1(); // 開始

    GridModel &lots() { return m_lots; }
    GridModel &messages() { return m_messages; }

    // What closing the screen shows again (the main menu); set by the program's screen registry.
    static void SetReturnToMenu(std::function<void()> show);

    QLabel *Label1 = nullptr;
    QWidget *SSPanel1 = nullptr;
    std::array<QPushButton *, 4> CSCmdBtn1{}; // 0 開始, 2 全ON, 3 全OFF
    SpreadWidget *vaSpread1 = nullptr;
    SpreadWidget *vaSpread2 = nullptr;

protected:
    void printCommand() override;

private:
    void lotClicked(int col, int row);

    GridModel m_lots;
    GridModel m_messages;
};

void RegisterSI_UT_001();

} // namespace doza

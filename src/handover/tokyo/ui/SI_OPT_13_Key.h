#pragma once
// "東京都仕様-共通フォーマット": checks every register lot of the title municipality against the Tokyo key scheme
// (市区町村 and 標準宅地番号 the ward name, 市区町村№ the ward number + 100, 標準宅地番号１ the use number,
// 標準宅地番号２ the lot number), lists only the lots whose key does not fit and leads to the bulk renumbering.
#include <QWidget>
#include <array>

#include "controls/FocusOrder.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "lots/TokyoLotKey.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace doza {

class SpreadWidget;

class SI_OPT_13_Key : public QWidget {
    Q_OBJECT
public:
    static const QString kFormName;

    explicit SI_OPT_13_Key(QWidget *parent = nullptr);
    ~SI_OPT_13_Key() override;

    // Shows the screen with an empty result list and the title read anew (also when the renumbering returns).
    Q_INVOKABLE void Disp();
    // Lists the register lots of the title municipality whose key does not fit into `result`; `unused` has no
    // effect.
    void zpfDataCheck(GridModel &result, bool unused);
    // 0 runs the check, 1 opens the renumbering screen.
    void SSCommand1_Click(int index);
    void RunTool(const QString &toolId);
    QAction *tool(const QString &toolId) const;

    GridModel &result() { return m_result; }
    GridModel &example() { return m_example; }

    std::array<QLineEdit *, 4> ImText1{}; // 0 appraiser, 1 era, 3 municipality name (2 unused)
    std::array<QLineEdit *, 3> ImNumber1{};
    std::array<QPushButton *, 2> SSCommand1{};
    std::array<SpreadWidget *, 2> vaSpread1{};
    std::array<QLabel *, 3> PartLabels{}; // "↑ 区名", "↑ 用途番号", "↑ 標宅番号" under the example's last three columns
    QWidget *SSTitlePanel = nullptr;
    QWidget *SSPanel1 = nullptr;
    QFrame *TopLine = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    QWidget *buildTitlePanel();
    void layOutResult();
    void layOutExample();
    void readTitle();

    GridModel m_result;  // vaSpread1(0)
    GridModel m_example; // vaSpread1(1)
    ClaSpread m_spread;
    ClsIME m_ime;
    QWidget *m_partsLead = nullptr;
    bool m_unloaded = false;
};

void RegisterTokyoKeyCheckScreen();

} // namespace doza

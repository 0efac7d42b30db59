#pragma once
// "鑑定価格一覧表": the points assigned for appraisal with their prices completed from the register and the
// decision; the user ticks the points to print, sets the marks 隣接 .. 評価の有無 (stored when the screen closes)
// and prints the list to the printer, a preview or a PDF file. It can also delete the point table.
#include <QWidget>
#include <array>

#include "controls/FocusOrder.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "reports/pricelists/ChitenPriceList.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace doza {

class SpreadWidget;

class SI_OPT_13_CHITEN : public QWidget {
    Q_OBJECT
public:
    static const QString kFormName;

    explicit SI_OPT_13_CHITEN(QWidget *parent = nullptr);
    ~SI_OPT_13_CHITEN() override;

    Q_INVOKABLE void Disp();
    void RunTool(const QString &toolId);
    QAction *tool(const QString &toolId) const;

    // The print buttons: 0 printer, 1 preview, 2 PDF.
    void SSCommand2_Click(int index);
    void Option1_Click(int index);
    void Check12_Click();

    void SI_OPT_13_LOAD();
    void GET_SI_02();
    void Get_SI_09();
    void SI_OPT_13_SAVE();

    // The ticked rows among the filled ones.
    int TickedRows() const;
    // What the print is given of the title controls and options.
    ChitenPriceListTitle PrintTitle() const;

    GridModel &list() { return m_list; }

    std::array<QLineEdit *, 4> ImText1{}; // 0 appraiser, 1 era, 3 municipality name (2 unused)
    std::array<QLineEdit *, 3> ImNumber1{};
    std::array<QRadioButton *, 2> Option1{};
    std::array<QCheckBox *, 1> Check1{};
    QCheckBox *Check12 = nullptr;
    std::array<QPushButton *, 3> SSCommand2{};
    SpreadWidget *vaSpread1 = nullptr;
    QWidget *SSTitlePanel = nullptr;
    QWidget *SSPanel1 = nullptr;
    QFrame *TopLine = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    QWidget *buildTitlePanel();
    QWidget *buildPrintControls(QWidget *parent);
    void readTitle();
    void deletePointTable();
    void setAllTicks(bool on);
    QString settingsFile() const;

    GridModel m_list;
    ClaSpread m_spread;
    ClsIME m_ime;
    bool m_unloaded = false;
};

void RegisterTokyoPriceListScreen();

} // namespace doza

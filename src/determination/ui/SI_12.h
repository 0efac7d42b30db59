#pragma once
// "個性率": the individuality-rate screen of one lot, opened by the determination screen, the factor-difference
// list and the parent/child difference screen. A view over its working record (IndividualityScreen); closing
// saves the lot and hands the decided rate back to the opener.
#include <QVariant>
#include <QWidget>
#include <array>
#include <optional>

#include "determination/IndividualityScreen.h"

class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;

namespace doza {

class SpreadWidget;

class SI_12 : public QWidget {
    Q_OBJECT
public:
    explicit SI_12(QWidget *parent = nullptr);
    ~SI_12() override;

    // Opens on the lot of approachContext().si12LotNo... for the opener in goDialogCaller().
    Q_INVOKABLE void Disp();

    IndividualityScreen &record() { return m_record; }

    // The public members the other screens call.
    QVariant SI_ListInNo(double number);
    void SI_SetFocus(const QString &controlName, int index, int key = 0);
    QString Get_Joken(int row) const;
    void mst_name(int index);
    QString masterPath() const { return m_masterPath; }
    void Copy_Vovov(int column = 0);
    void Clear_Kakusa(int column = 0);
    void SI_12_SAVE();
    void DISP_HJN();

    // The toolbar tools, menu items and pop-up items by tool ID (the pop-up's own items by caption).
    void RunTool(const QString &toolId);
    void PopupCommand(const QString &caption);
    // The breakdown buttons Command1(0..2).
    void BreakdownButton(int index);
    // Enter in the individuality grid at its active cell.
    void GridEnter();
    // The activation: the first one loads the lot.
    void Activate();

    QAction *tool(const QString &toolId) const;

    std::array<QLineEdit *, 3> ImText1{};
    std::array<QLineEdit *, 3> ImNumber1{};
    SpreadWidget *vaSpread2 = nullptr;
    SpreadWidget *vaSpread3 = nullptr;
    SpreadWidget *vaSpread4 = nullptr;
    QGroupBox *Frame1 = nullptr;
    std::array<QPushButton *, 3> Command1{};
    QMenu *popup = nullptr; // pop01_01

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildGrid();
    void syncFromRecord();
    void setOtherFormsEnabled(bool enabled);
    bool ask(const char *question, int buttons);
    void recalcAll();
    void copyRates(bool confirm);
    void breakdownChanged(int col, int row);
    void tokyoChanged();
    void gridButton(int col, int row);
    void showPopup(int col, int row, const QPoint &at);

    IndividualityScreen m_record;
    QString m_masterPath;
    bool m_closing = false;
    bool m_activating = false; // an activation runs (its boxes run the events)
};

void RegisterSI_12();

} // namespace doza

#pragma once
// The income-price breakdown list "収益価格算定内訳一覧表": one row per direct-method case of the work file
// with the figures the public land-price surveys ask for, the expected price of the appraiser, and the
// print of the ticked rows for one use class. The main menu opens it; closing it shows the menu again.
#include <QWidget>
#include <array>
#include <map>

#include "controls/FocusOrder.h"
#include "reports/appraisal/SitePrintProgress.h"
#include "reports/lists/IncomeListRows.h"
#include "reports/lists/IncomeListStore.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace doza {

class GridModel;
class SpreadWidget;
class frmListBox;

class SI_OPT_002 : public QWidget {
    Q_OBJECT
public:
    static const QString kFormName;

    explicit SI_OPT_002(QWidget *parent = nullptr);
    ~SI_OPT_002() override;

    // Makes the store when missing, shows the form, reads the price point, the cases and the store.
    Q_INVOKABLE void Disp();

    void LOAD_SI_01();
    void LOAD_DATA();
    void LOAD_SI_00();
    void SI_OPT_2_SAVE();
    void SI_OPT_2_LOAD(bool keepStructures);
    void DATA_CLA();
    void KUBUN_CHAK();
    void KEISAN(int row);
    // 0 printer, 1 preview, 2 PDF (gszPdfPath set before).
    void PRN_MAIN(int mode);
    // The commands of the toolbar, the menus and the grid's context menu, by tool ID.
    void RunIncomeListCommand(const QString &toolId);
    // The buttons: 0 "収益マスタ再読込", 1 "見込欄に1㎡標準価格を読込" (each after its question).
    void CSCmdBtn1Click(int index);
    // An option of the use class was clicked.
    void Option1Click(int index);
    void pr_fmListBox_ListEnter(const QString &line);

    // The use class chosen by the options.
    int UseClass() const;
    incomelist::IncomeListHeader Header() const;
    // What the income check is given: this screen and the use hint ("住宅", "商業" or empty).
    QString UseHint() const;

    GridModel &grid() { return *m_grid; }
    QAction *tool(const QString &toolId) const;
    frmListBox *listBox() const { return m_pickList; }
    const incomelist::PricePoint &pricePoint() const { return m_point; }

    SpreadWidget *vaSpread1 = nullptr;
    std::array<QLineEdit *, 2> ImNumber1{};  // 0 "県ｺｰﾄﾞ", 1 municipality code
    std::array<QLineEdit *, 3> ImText1{};    // 0 "所属分科会", 1 "評価員名", 2 municipality name
    std::array<QRadioButton *, 2> Option1{}; // 0 住宅地, 1 商業地
    std::map<int, QPushButton *> CSCmdBtn1;
    QLineEdit *Text1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;
    QMenu *gridMenu = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    QWidget *buildHeader();
    void showProgress();
    void setHeader(const incomelist::IncomeListHeader &header);
    void inputFocused(QWidget *input);
    void inputCleared(QLineEdit *input);
    void enterPressed(QWidget *input);
    void cityCodeTyped();
    void fillPickList(int target);
    void hideList();
    void openIncomeCheck();
    void pasteBlock();
    void clearBlock();

    GridModel *m_grid = nullptr;
    frmListBox *m_pickList = nullptr;
    int m_listTarget = -1;
    // The screen lost the activation to its own pick list (the user clicked into it).
    bool m_activeInList = false;
    // The municipality code was typed since its name was last set.
    bool m_cityTyped = false;
    incomelist::PricePoint m_point;
    SitePrintProgress m_progress;
    ClsIME m_ime;
    bool m_closed = false;
    bool m_reloading = false;
};

void RegisterSI_OPT_002();

} // namespace doza

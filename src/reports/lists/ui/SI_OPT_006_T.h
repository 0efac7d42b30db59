#pragma once
// "価格情報テキストファイル作成": the modal dialog of the time-correction rate list that makes the price-information
// texts of the ticked price kinds from the list's ticked lots, copies them to the output folder and keeps the tax
// use class typed for each use district. Closing it in any way stores the classes and the folder.
#include <QDialog>
#include <array>
#include <map>

#include "grid/GridModel.h"
#include "reports/lists/PriceInfoText.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolBar;

namespace doza {

class SpreadWidget;

class SI_OPT_006_T : public QDialog {
    Q_OBJECT
public:
    explicit SI_OPT_006_T(QWidget *parent = nullptr);

    // The folder of the program folder's "Vovov.ini", the use-district grid, then modal until closed.
    Q_INVOKABLE void Disp();
    void zpfLoadYoto();
    // "作成開始".
    void StartPriceInfoCreation();
    bool CheckPriceInfoInputs();
    // "参照".
    void BrowseOutputFolder();
    void DoToolbarCommand(const QString &id);
    void SaveTaxUseClasses();

    GridModel &useGrid() { return m_use; }
    // The use-district table as the writer takes it.
    price_info::UseTable useTable() const;

    QLabel *Label3 = nullptr;
    QToolBar *SSActiveToolBars1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    std::array<QCheckBox *, price_info::kKinds + 1> Check1{}; // 1 to 4: the price kinds
    std::map<int, QLabel *> Label1;
    QLineEdit *FD_Path = nullptr;
    std::map<int, QPushButton *> CSCmdBtn1; // 0 作成開始, 2 閉じる, 5 参照
    SpreadWidget *vaSpread3 = nullptr;
    QLineEdit *Text1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;

    static constexpr int kUseRows = 50;

protected:
    void done(int result) override;

private:
    void showStatus(const QString &text);
    void showMeter(int value, int maximum);

    GridModel m_use;
};

void RegisterSI_OPT_006_T();

} // namespace doza

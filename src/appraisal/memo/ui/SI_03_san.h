#pragma once
// The dialog "検討対象価格一覧表": up to twenty points whose prices were considered for one lot's memo price
// (kind, prefecture, municipality, point designation, price, rank), stored in the municipality's "_S" file on
// every close. The memo-price screen opens it by name for the lot of its active row.
#include <QDialog>
#include <array>

#include "lots/MemoPrices.h"
#include "settings/ChoiceMasters.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace doza {

class FloatingListGuard;
class GridModel;
class SpreadWidget;

class SI_03_san : public QDialog, private ListBoxOwner {
    Q_OBJECT
public:
    explicit SI_03_san(QWidget *parent = nullptr);
    ~SI_03_san() override;

    // The lot of the memo-price screen's active row: its municipality (code and name) and columns 3 to 5 of the
    // row. Loads the stored rows and shows the dialog modally.
    Q_INVOKABLE void Disp(double cityNo, const QString &city, const QString &lotNo, double lotNo1, double lotNo2);
    // The same without showing (tests).
    void Prepare(double cityNo, const QString &city, const QString &lotNo, double lotNo1, double lotNo2);

    // The code master of a grid column + 100: 103 prefectures, 105 the municipalities of the prefecture in column
    // 3 of the row; the empty path for the others.
    QString mst_name(int index, int row) const;

    // The cursor arrived at the cell: the code list of column 3 or 5 is filled and shown, else hidden.
    void PrepareList(int col, int row);
    // A click on the list's entry (0-based).
    void ListClicked(int index);
    // Enter at the active cell: the typed code is looked up, then the cursor moves on.
    void GridEnter();

    GridModel *grid() const;
    LotKey lotKey() const { return m_screen.lot; }

    std::array<QLineEdit *, 3> ImNumber1{}; // municipality code, 番号１, 番号２
    std::array<QLineEdit *, 2> ImText1{};   // municipality name, 標準宅地番号
    SpreadWidget *vaSpread1 = nullptr;
    QListWidget *List1 = nullptr;
    QPushButton *Command1 = nullptr; // 閉じる

    static const QString kFormName;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void ClearList() override;
    void AddListItem(const QString &text, qint32 rowNo) override;
    void HideList() override;
    void ShowEmptyHint(const QString &hint) override;
    void SetListBackColor(QRgb color) override;

    void setUpGrid();
    void setRowTitles();
    // Column 3: the prefecture name; column 5: the municipality name and the point-name part of the kind.
    void fillFromCode(int col, int row, double code);
    void save();

    RelatedPointsScreen m_screen;
    QString m_listPath; // master of the list while it serves a cell
    int m_listCol = 0, m_listRow = 0;
    bool m_saved = false;
    FloatingListGuard *m_listGuard = nullptr;
};

void RegisterSI_03_san();

} // namespace doza

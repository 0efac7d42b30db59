#pragma once
// "並び替え": the user picks a list screen's sort keys from its sortable items, orders them by priority and
// sets each ascending or descending. Disp returns 1 after OK, 2 after "閉じる(&Q)" or the close box; the
// dialog sorts nothing, the caller reads the keys back (SortKomokuCnt, SortKomoku, SortAsc).
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "grid/SortKeys.h"
#include "grid/ui/ResultDialog.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace doza {

class FrmSort : public ResultDialog {
    Q_OBJECT
public:
    explicit FrmSort(QWidget *parent = nullptr);
    ~FrmSort() override;

    // szAllTBL: every sortable item; szSortTBL: the current keys in priority order (a key that is no item
    // is still listed).
    int Disp(const QStringList &szAllTBL, const std::vector<SortKeyName> &szSortTBL);
    int SortKomokuCnt() const;
    QString SortKomoku(int lnIndex) const; // 1-based, in priority order
    bool SortAsc(int lnIndex) const;
    std::vector<SortKeyName> Keys() const;

    QListWidget *Lst(int index) const { return index == 0 ? m_lst : nullptr; }
    QTreeWidget *Lve(int index) const { return index == 0 ? m_lve : nullptr; }
    QPushButton *CsCmd(int index) const;
    QLineEdit *ImTxt(int index) const { return index == 0 ? m_imTxt : nullptr; }
    QRadioButton *Opt(int index) const;
    QPushButton *CmdOK() const { return m_ok; }
    QPushButton *CmdCancel() const { return m_cancel; }

protected:
    void onFirstShown() override;

private:
    struct Item {
        QString name;
        bool isKey = false;
    };
    // First selected rows of the item list and the key list before a command (-1: none).
    struct Selection {
        int item = -1;
        int key = -1;
    };
    void addSelected();
    void removeSelected();
    void moveSelected(int step);
    void showKeyOrder();
    void setKeyOrder(bool ascending);
    void syncKeys();
    // Fills both lists from the tables, then lets select mark rows unless nothing was selected before.
    void showLists(const Selection &before, const std::function<void()> &select);
    void showAfterKeyChange(const Selection &before, const std::vector<int> &returnedItems);
    int firstSelectedKey() const;
    int firstSelectedItem() const;
    std::vector<int> listedItems() const; // table index of each row of the item list
    static int clampRow(int pos, int count);

    std::vector<Item> m_items;
    std::vector<SortKeyName> m_keys;

    QListWidget *m_lst;
    QTreeWidget *m_lve;
    QPushButton *m_cmd[4];
    QGroupBox *m_frame1;
    QLineEdit *m_imTxt;
    QRadioButton *m_opt[2];
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

// The sort keys of a screen through the dialog: reads the keys stored for screenName in iniFile, offers
// them with the items, and on OK stores the chosen ones and returns them; nullopt when the user closed
// the dialog (nothing is stored).
std::optional<std::vector<SortKeyName>> ChooseSortKeys(QWidget *parent, const QString &iniFile,
                                                       const QString &screenName, const QStringList &items);

} // namespace doza

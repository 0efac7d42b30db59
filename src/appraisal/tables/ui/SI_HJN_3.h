#pragma once
// "一括コピー": copies the rows marked in a table list under a changed 用途区域, 用途区域番号 and name into the
// same database of the current folder. Opened by the list screens, which hand themselves over as a
// BulkCopyList.
#include <QDialog>
#include <array>

#include "appraisal/tables/BulkCopy.h"
#include "settings/ChoiceMasters.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace doza {

class FloatingListGuard;

class SI_HJN_3 : public QDialog, public ListBoxOwner {
    Q_OBJECT
public:
    explicit SI_HJN_3(QWidget *parent = nullptr);
    ~SI_HJN_3() override;

    // (list form): the form must implement BulkCopyList; shows the dialog modally.
    Q_INVOKABLE void Disp(const QVariantList &args);
    void Disp(BulkCopyList &list);
    // The steps of Disp before the dialog shows.
    void Prepare(BulkCopyList &list);
    // コピー開始: the run over the list's marked rows, then the dialog closes.
    void StartCopy();

    QLineEdit *ImNumber1_0 = nullptr;
    std::array<QLineEdit *, 4> ImText1{}; // 0 用途区域, 3 比準表名 / 書式名
    QLabel *Text1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;
    std::array<QPushButton *, 2> CSCmdBtn1{};
    QListWidget *List1 = nullptr;

    // ListBoxOwner: the choice-master filler writes into List1.
    void ClearList() override;
    void AddListItem(const QString &text, qint32 rowNo) override;
    void HideList() override;
    void SetListBackColor(QRgb color) override;
    void ShowEmptyHint(const QString &hint) override;

protected:
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openMasterList();
    void openNameList();
    void listChosen(int row);
    void numberEntered();
    void showList();

    int &noAutoSave() const;
    void lowerFlag();
    BulkCopyList *m_list = nullptr;
    int m_kind = -1;
    int m_listOwner = -1; // 0 the use-district master, 3 the table names
    bool m_listFailed = false;
    double m_numberOnFocus = 0;
    bool m_flagRaised = false;
    FloatingListGuard *m_listGuard = nullptr;
};

void RegisterSI_HJN_3();

} // namespace doza

#pragma once
// "収益還元マスタ（直接法）": the direct-method income case master on the shared case-master frame. The card's
// six sections are laid out in SI_S01_Card.cpp, its commands and buttons in SI_S01_Commands.cpp; the rules
// live headless in cases/direct.
#include <QVariantList>
#include <vector>

#include "cases/direct/DirectEntryRules.h"
#include "cases/direct/DirectRentOps.h"
#include "cases/ui/CaseMasterKindHooks.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace doza {

class GridModel;
class KAN_JireiSelect;
class SpreadWidget;

class SI_S01 : public CaseMasterFrame {
    Q_OBJECT
public:
    explicit SI_S01(QWidget *parent = nullptr);
    ~SI_S01() override;

    // Disp(obFrm, Flg_S05): the caller (form or name) and true when the rental master hands the screen back.
    Q_INVOKABLE void Disp(const QVariantList &args) override;

    // The rental-case slots refreshed (lock colours) and slot giS01Section marked again.
    void ZpfRe_Disp_S01_2();
    // The rent-basis and income-grid buttons of sections 1 and 2, by control name and index.
    QPushButton *button(const QString &name, int index) const;
    GridModel *incomeGrid() const { return m_incomeGrid.get(); }
    SpreadWidget *vaSpread_S01_3 = nullptr;
    // The rental-case slot marked (0 none, 1 to 3).
    int markedSlot() const { return m_slot; }

protected:
    DOZA_CASE_MASTER_KIND_HOOKS
    void takeArguments(const QVariantList &args) override;
    // はい to a key without a case stores the shown case under the new key at once, on Enter too.
    bool storesNewKeyAtOnce() const override { return true; }

private:
    // SI_S01_Card.cpp
    void buildSection0();
    void buildSection1();
    void buildSection2();
    void buildSections3To5();
    QPushButton *addButton(int section, const QString &name, int index, const QString &caption, int row, int col);
    // SI_S01_Commands.cpp
    void connectButtons();
    void sectionButton(const QString &name, int index);
    void openByName(const QString &screen, const QVariantList &args, bool modal = true);
    void restoreTool(const QString &screen, const QString &callerName, bool fileFormat, bool reSearch);
    void sentenceDialog(int target);
    void setUpList(const CardAddress &input, bool force);
    void recompute(const QString &tag);
    void refreshLooks();
    S01EntryHooks entryHooks();
    DirectOpsHooks opsHooks();
    void markSlot(int slot);
    void bulkCreate();
    // 賃貸事例選択: the three slots through the case selection dialog.
    void chooseRentals();

    std::unique_ptr<GridModel> m_incomeGrid;
    std::map<std::pair<QString, int>, QPushButton *> m_buttons;
    std::vector<QLabel *> m_notes; // the card's fixed notes
    QString m_callerForm; // the caller form's name when a form was handed
    bool m_fromRental = false;
    int m_slot = 0;
    KAN_JireiSelect *m_select = nullptr;
};

void RegisterSI_S01();

} // namespace doza

#pragma once
// The frame the two card transfer wizards with the sibling appraisal system share: step 1 the sibling folder,
// the storage option and the data set, step 2 the cases of the kind with a tick per row, step 3 the start.
// The wizards differ in the direction of the run, the program file they look for and their texts.
#include <QTemporaryDir>
#include <array>
#include <memory>

#include "backup/transfer/CardTransfer.h"
#include "backup/wizards/ui/WizardFrame.h"

class QComboBox;
class QRadioButton;

namespace doza {

class GridModel;
class RowRangeTick;
class SpreadWidget;

class CardTransferWizard : public WizardFrame {
    Q_OBJECT
public:
    struct Texts {
        const char *formName;
        const char *title;        // the window title before "　 Step n/3"
        const char *header;
        const char *step1;        // the STEP 1 heading
        const char *programFile;  // looked for in the sibling folder
        const char *folderMissing;  // the start check of an empty or missing folder
        const char *dataSetMissing; // the start check without a data set
    };
    CardTransferWizard(const Texts &texts, QWidget *parent);
    ~CardTransferWizard() override;

    // The kind of the caller (gszCallerName), batch mode on, the stored sibling folder, step 1; modal.
    Q_INVOKABLE void Disp();
    // The cards open the wizard with their own argument, which it does not need.
    Q_INVOKABLE void Disp(const QVariantList &callerArguments);
    // What Disp does before it shows the wizard; false for a caller of no kind.
    bool Open();

    // The folder box changed: the program file looked for, then the list (card store) or the data sets.
    void FolderChanged();
    // The data-set box from the catalogue of the storage option (the card store: the list at once).
    void KAN_LOAD_FILE();
    // Builds the kind's list.
    virtual void DISP_DATA() = 0;
    void Option1_Click(int index);
    void Combo1_Click();
    // 0 全印 On, 1 全印 Oｆｆ, 2 再表示, 5 参照.
    void CSCmdBtn1_Click(int index);
    // A mouse release on the list with Shift held ticks the rows from the row left down to the row entered.
    void ListShiftRelease();

    // The drawing row and files of one written card; the names of the drawings that did not come along.
    virtual QStringList MAP_SAVE(const QString &kanri1, double kanri2) = 0;

    const TransferKind *kind() const { return m_kind; }
    GridModel &list() const;
    bool listLoaded() const { return mbListLoaded; }
    SiblingStore store() const;
    long dataSet() const;
    QString sibling() const;

    QLineEdit *Pelmar_V1_Path;
    std::array<QRadioButton *, 3> Option1{};
    QComboBox *Combo1_1; // the data sets
    QLabel *Label1_0;    // the database of the run at the sibling
    std::array<SpreadWidget *, 6> vaSpread1{};
    std::array<QPushButton *, 6> CSCmdBtn1{};

protected:
    bool CheckWizardStep(int step) override;
    void enteringStep(int step) override;
    void closing() override;

    // Fills the kind's list from the database; false when it has no case (the wizard has been closed).
    bool LoadList(const QString &db);
    // Runs `step` until it succeeds or the retry prompt is cancelled; false then.
    bool Retrying(const std::function<void()> &step);
    int tickedRows() const;
    // The run: every ticked row's card moved from `from` to `to`
    // and its drawings with it when written; the row unticked. `fromSibling`: the cards take their postcode
    // search from their location, and the meter counts the cards written rather than the rows handled.
    // The start of a run: the remembered overwrite answer forgotten, the meter at 0 and sized to the ticked rows;
    // false when none is ticked.
    bool StartRun();
    struct RowRun {
        int handled = 0;
        int written = 0;
        bool targetGone = false; // `to` vanished: the run ended at that row
        QStringList missingDrawings; // key text and name of each drawing left behind
    };
    RowRun MoveTickedCards(const QString &verb, const QString &from, const QString &to, bool fromSibling);
    // What the end message adds for the drawings left behind: empty when none.
    static QString MissingDrawingsText(const RowRun &run, const QString &verb);
    void hideList();
    void emptyList();
    // Staging folder for the sibling's Access files, made on first use.
    QString stagingFolder();

    bool mbListLoaded = false;

private:
    void SPREAD_INIT();
    void browse();

    Texts m_texts;
    const TransferKind *m_kind = nullptr;
    RowRangeTick *m_range = nullptr;
    std::unique_ptr<QTemporaryDir> m_staging;
};

} // namespace doza

#pragma once
// "公的評価フォーマットを事例マスタに読込": reads the municipality's downloaded transaction archives, the attribute
// and viewing archives or the rental exchange texts into the case databases of the open work file, in four
// steps: the kind of file, the file or folder, the cases of the list, and the run with its options (kept in
// "QvSystem.ini" of the program folder).
#include <QStringList>

#include <map>
#include <vector>

#include "backup/wizards/ui/WizardFrame.h"
#include "publicfmt/import/ImportList.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QRadioButton;
class QSpinBox;

namespace doza {

class GridModel;
class RowRangeTick;
class SpreadWidget;
struct PubImportRun;

class KAN_WizPub2027 : public WizardFrame {
    Q_OBJECT
public:
    explicit KAN_WizPub2027(QWidget *parent = nullptr);
    ~KAN_WizPub2027() override;

    // Step 1, the kind option 12 shown, modal.
    Q_INVOKABLE void Disp();
    // What Disp does before it shows the wizard (the first activation included).
    void Open();

    // Clicks on a kind option (0, 12, 4) and on a location mode (0 file, 1 folder).
    void SSOption1_Click(int index);
    void SSOption4_Click(int index);
    // 参照 and the folder viewer.
    void Command1_Click();
    void cmdExp_Click();
    // The list buttons: 0 全On, 1 全Off, 2 再呼出, 5 評価員On, 6 他人On, 7 市区町村選択.
    void CSCmdBtn1_Click(int index);
    // The display order chosen in Combo1.
    void Combo1_Click();
    // 次へ and 戻る.
    void CmdNext_Click();
    void CmdBack_Click();
    // 開始.
    void CmdOK_Click();
    // 管理番号置換.
    void Command2_Click();
    // The pick list of step 3: a box gains the focus (100 prefecture, 0 evaluator), an item is clicked.
    void ShowPickList(int target);
    void List1_Click(int row);
    // The prefecture box is asked to start again: 0 and the list refilled.
    void ResetPrefectureBox();
    // A mouse release with Shift alone over the list ticks the rows from the range's start down to the row entered.
    void ListShiftRelease();

    bool CheckStep(int n);
    bool CheckSourceLocation();
    QString SourcePattern() const;
    void SaveSourceOptions();
    void LoadSourceOptions();
    // Lets pending events run; a stop request asks whether to stop: true stops (the request stays set).
    bool CheckAbort();
    void LOAD_CHEK();
    void LOAD_DATA(const QString &sourcePath);
    void JIREI_Disp(const QString &kindCode, const QString &sourcePath);
    void BuildSourceList();
    int SourceCount() const { return int(SourceFiles.size()); }
    QString SourceItem(int n) const;
    void MAIN_BAN();
    void MAIN_CNV();
    QStringList CityCodesOfList() const;
    // The list (in reading order) with the options and hooks, as the importers take it.
    void FillImportRun(PubImportRun &run);

    GridModel &list() const;
    bool ticked(int row) const;
    bool folderMode() const { return ModeIndex == 1; }
    bool isRunning() const { return m_running; }

    // The wizard's state.
    int KindIndex = -1;
    int ModeIndex = -1;
    bool AbortRequested = false;
    int ImportKind = 0;
    QStringList SourceFiles;
    QString CurrentSourceFile;
    QString StagedFilePath;
    QString ListedSourceFile;     // the file the list was read from
    bool ListingComplete = false; // the list holds every record of that file
    bool RunFailed = false;       // an importer could not make or open its case database (it has told why)
    // The last file's importer ended the file itself (中止 in the overwrite box, No at an unreadable record);
    // StopShown when it said "処理を中止しました。" already.
    enum class ImporterStop { None, Silent, StopShown } LastImporterStop = ImporterStop::None;
    int TickedCount = 0;
    int PickTarget = 0;

    // Step 1.
    std::map<int, QRadioButton *> SSOption1;
    QLabel *lblKind12 = nullptr; // "<KOTEI_ZOKUSEI_2026*.ptf>"
    // Step 2.
    std::array<QRadioButton *, 2> SSOption4{};
    QLineEdit *ImTxtDrive = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *cmdExp_0 = nullptr;
    QLabel *Label1_9 = nullptr;
    // Step 3.
    QSpinBox *ImNumber1_0 = nullptr;
    QLineEdit *ImText1_0 = nullptr;
    QListWidget *List1 = nullptr;
    QComboBox *Combo1 = nullptr;
    std::map<int, QPushButton *> CSCmdBtn1;
    SpreadWidget *vaSpread1 = nullptr;
    // Step 4.
    std::map<int, QCheckBox *> Check1;
    QGroupBox *Frame1_3 = nullptr;
    QLineEdit *ImNumber1_15 = nullptr;
    QPushButton *Command2 = nullptr;
    // The work file's title.
    QLineEdit *ImText2_0 = nullptr;

protected:
    bool CheckWizardStep(int step) override { return CheckStep(step); }
    void enteringStep(int step) override;
    void REST_START() override {}
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void closing() override;
    void reject() override;

private:
    void clearList();
    void tickAll(bool on);
    void fillList(const PubListing &listing);
    void sortList(const std::vector<int> &columns);
    QString iniFile() const;
    QString readKey(const QString &key) const;
    void writeKey(const QString &key, const QString &value) const;
    void hidePickList();

    std::vector<PubListRow> m_rows; // the listed records in reading order (column 12 - 1)
    RowRangeTick *m_range = nullptr;
    bool m_running = false;
    bool m_activated = false;
};

void RegisterKAN_WizPub2027();

} // namespace doza

#pragma once
// "管理・事例番号置換": the cases of one case database of the open work file with their current keys and case
// numbers, and the cells for the new ones, which the user types, copies, pastes, fills by the commands or
// renumbers down a column before "変換開始" runs the renumbering. The kind is that of the calling card (or of
// the card behind the case data list).
#include <QDialog>
#include <QPointer>
#include <QVariant>
#include <map>
#include <memory>

#include "cases/renumber/KeyChangeSort.h"
#include "grid/GridModel.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace doza {

class ClsIME;
class PublicCaseRecords;
class SpreadWidget;
struct KeyChangeKind;

class KAN_JireiKeyChange : public QDialog {
    Q_OBJECT
public:
    // The opening steps run at once over the caller (a case card, the main menu or the case data list);
    // without one, over the last case card or case data list loaded.
    explicit KAN_JireiKeyChange(QObject *caller = nullptr, QWidget *parent = nullptr);
    ~KAN_JireiKeyChange() override;

    // {caller (QObject *)} from the cards, {} from the data list, {bDispData, szPTFPath} from the wizard: shows
    // the screen modally; true once it has closed.
    Q_INVOKABLE bool Disp(const QVariantList &args);
    // The first activation's listing (run by the first show).
    void FirstActivation();

    void Kensaku(const QString &kanriName, bool hyokain);
    void JIREI_LOAD_SAIYO(const QString &jireiKubun, const QString &szName);
    void Bangou_get(const QString &bangou);
    void Mst_Disp(int newCol, int newRow);
    bool JireiNoVisible() const;
    void SetJireiNoVisible(bool shown);

    // The buttons of Command1 by index, the call-ups CSCmdBtn2 and the marks CSCmdBtn1.
    void command(int index);
    void callUp(int index);
    void marks(int index);
    // The grid: a button cell, Enter in a cell, a right click (the popup that would open: 1 "編集", 2 "編集2",
    // 0 none) and the popup commands.
    void buttonCell(int col, int row);
    void enterKey(int col, int row);
    int popupFor(int col, int row) const;
    void menuRenumber();
    void menuCopy();
    void menuPaste();
    void menuClear();
    // The pick list: a box gains focus, an entry is picked.
    void pickListFor(int index);
    void pickListClicked(const QString &text);

    void Zokusei_Load(const QString &archive);

    const KeyChangeKind *kind() const { return m_kind; }
    QString dbPath() const { return m_dbPath; }
    QObject *callerForm() const { return m_caller; }
    QString callerName() const { return m_callerName; }
    bool result() const { return m_result; }

    // Hooks for tests: the sort dialog and the public-evaluation record reader.
    void setSortDialog(KeyChangeSortDialog dialog) { m_sortDialog = std::move(dialog); }
    void setRecordsFactory(std::function<std::unique_ptr<PublicCaseRecords>()> factory);

    GridModel grid; // vaSpread1(0)
    SpreadWidget *vaSpread1 = nullptr;
    QLineEdit *ImText1[6] = {};
    QCheckBox *Check1[4] = {};
    QPushButton *CSCmdBtn1[2] = {};
    QPushButton *CSCmdBtn2[4] = {};
    std::map<int, QPushButton *> Command1;
    std::map<int, QLabel *> Label1;
    QListWidget *List1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QFrame *Frame2 = nullptr;
    QFrame *SSPanel1 = nullptr;
    QFrame *sspBottom = nullptr;
    QMenu *Menu01 = nullptr;
    QMenu *Menu02 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void load(QObject *caller);
    void Caption_Set();
    void Form_Layout();
    void printTable();
    void runRenumbering();
    void unloadSteps();

    QPointer<QObject> m_caller;
    QString m_callerName;
    const KeyChangeKind *m_kind = nullptr;
    QString m_dbPath;
    bool m_dispData = false;
    QString m_ptfPath;
    bool m_loaded = false;
    bool m_activated = false;
    bool m_result = false;
    bool m_unloaded = false;
    bool m_caseNumbers = true;
    int m_pickBox = -1;
    std::unique_ptr<ClsIME> m_ime;
    KeyChangeSortDialog m_sortDialog;
    std::function<std::unique_ptr<PublicCaseRecords>()> m_records;
};

void RegisterKAN_JireiKeyChange();

} // namespace doza

#pragma once
// The factor-item editors' work outside their windows, one class for the four kinds: the grid layout and
// its choice lists, opening, the key pick lists, browsing, the changed-cell rules, the default fills and
// resets, the official-name change and closing. The forms bind to `set()` (youinItemSet(kind)) and call
// these; batch callers use the store on the record directly.
#include <QString>
#include <QStringList>
#include <vector>

#include "common/ReportingErrors.h"
#include "factors/FactorItemSet.h"

namespace doza {

// giYou1NoAutoSave … giYou4NoAutoSave: raised by a window that drives the editor's record; the editor
// lowers it when it opens or is activated.
int &giYouNoAutoSave(int kind);

class FactorItemEditor {
public:
    explicit FactorItemEditor(int kind);

    int Kind() const { return m_kind; }
    YouinItemSet &set() const;
    // "SI_YOU_1" … "SI_YOU_4".
    QString FormName() const;
    // The title without the database ("地域格差　　比準項目" …).
    QString Title() const;
    // Title + " [" + database + "]" after Open.
    QString caption;

    // Grid columns of the item (比準表項目名), the method (比準方法) and the official name (0: none).
    int MethodCol() const;
    int OfficialCol() const;
    // Condition group of a grid row; the empty text for a row of no group.
    QString RowGroup(int row) const;

    // Cell kinds, colours, locks, headings and the lists made once per opening.
    void Set_GridComboLists();
    // Disp without showing: the database made when missing, the settings loaded, the editor empty.
    void Open();
    // Loads the set of the inputs (the shown set saved first); SI_YOU_1 then derives column 5.
    void LoadInputs();
    void Save();
    // "前" (-1) and "次" (+1) in the order 書式名, 用途区域番号.
    void Step(int direction);
    // "画面クリア" after its question; false on No.
    bool ClearScreen();
    // Saves, empties the current key and keeps the shown columns.
    void Close();

    // gszMdbPath for a key input: 0 the use-district master, 1 the editor's database, else empty.
    QString mst_name(int index) const;
    // The text input that receives a chosen name: ImText1(0) for every owner.
    static int SI_ListInNo(int /*owner*/) { return 0; }
    // The pick list of a key input (0 and 3; 1 for SI_YOU_1's style kind); the use-district list keeps
    // the numbers by position.
    QStringList PickEntries(int owner);
    // Takes a chosen entry into the owner's input and loads where the owner asks for it.
    void ChooseEntry(int owner, int position, const QString &text);
    // Enter in the number input: a new number is looked up in the use-district master and its set
    // loaded. True when a load ran.
    bool NumberEntered(double numberAtFocus, bool listShown);

    // Lists built on entering a cell, and the rules of a changed cell (messages included).
    void EnterCell(int col, int row);
    void CellChanged(int col, int row);
    void Set_SSCombo(int row);
    void Set_HijunTypeList(int row, const QString &joken);

    // Default fill (SI_YOU_4: mode -1 built-in settings, 0 the work file's; SI_YOU_3 writes the defaults
    // only).
    void Set_ShokiKomoku(int mode);
    // "初期値へ戻す" of SI_YOU_3 and SI_YOU_4 with its question: every set of the database reset, the
    // database kept first as *_BAK.MDB. False when not run.
    bool ResetAll();
    // "H27設定に戻す" with its questions.
    bool ResetH27();
    // "地価公示要因項目変更" with its check and question.
    void Chg_KoujiKomoku();
    // SI_YOU_1: column 5 from the standard-lot item of column 3.
    void Set_KoujiMeisho();

    // SI_YOU_4's columns 6 and 7 ("Vovov.ini" of the current folder, section SI_YOU_4).
    void Load_ColHidden();
    void Save_ColHidden();
    void Tgl_ColHidden(int col);

private:
    bool hjnExists() const;
    void writeDefaults();
    void applyLayout();
    QStringList methodEntries(int row) const;

    int m_kind;
    std::vector<double> m_numbers; // 用途区域番号 of the use-district list, by position
    ToldOnce m_listRead;           // the box of a list's file that cannot be read, once while it keeps failing
};

} // namespace doza

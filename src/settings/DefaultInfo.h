#pragma once
// The default information of the case part (規定情報): the user's prefecture, appraiser and official-price
// subcommittee, kept in row 0 of "SET_001.MDB" to "SET_003.MDB" in the case master folder, the loaders
// that copy it into the program-wide values, and the logic of the dialog that edits it.
#include <QString>
#include <QVector>
#include <array>

namespace doza {

// 0 and empty texts at program start. The two looked-up codes are found again by name on every load, so a
// renumbered master still gives the right code for the stored name.
struct DefaultInfoContext {
    std::array<double, 1> gaSetteiPrefCode{};
    QString gszSetteiPrefName;
    std::array<QString, 1> gaSetteiAppraiserName;
    double gdSetteiAppraiserCode = 0;
    std::array<QString, 1> gaszSetteiName;
    double gdSetteiBunkakaiCode = 0;
};
DefaultInfoContext &defaultInfo();

// The road-width rule of prefecture 9: the prefecture of the default information is 9 and 標準化補正 is compared
// by table for the road width only.
bool RoadWidthRuleInForce();

// Puts the default information, the masters' last-lookup pair and the code-master kind back to their start-up
// state.
void ResetSettingsContexts();

// Prefecture code and name (from "MST_002.MDB").
void Settings_Load001();
// Appraiser name and its code in "MST_004_" + prefecture + ".MDB". Uses the prefecture loaded before.
void Settings_Load002();
// Subcommittee name and its code in "MST_005_" + prefecture + ".MDB". Uses the prefecture loaded before.
void Settings_Load003();
// Settings_Load001() and Settings_Load002(), skipped when they would read what the last one read: nothing written
// since (through this program or to its files by another) and the values it set and used as it left them.
void Settings_Load001UnlessCurrent();
void Settings_Load002UnlessCurrent();

// One row of a list of the default-information dialog: the texts of its code and name columns.
struct CodeNameRow {
    QString code;
    QString name;
};

// What the default-information dialog (KAN_SET) shows and saves, without its widgets. Lists and codes are
// indexed 0 prefecture, 1 appraiser, 2 subcommittee; list rows are counted from 1.
class DefaultInfoEditor {
public:
    enum List : int { Prefecture = 0, Appraiser = 1, Subcommittee = 2 };

    // Takes the argument as the working prefecture, creates the case master folder when it is missing,
    // fills the prefecture list and loads the values.
    void Open(double prefCode);
    // The prefecture list from "MST_002.MDB" (made when missing): list row n holds 行番号 n.
    void LoadMst002();
    // The three codes from the settings files and the two lists of the working prefecture; also run after a
    // master editor closes.
    void LoadValues();

    // A change of the prefecture code makes it the working prefecture and reloads the two other lists with
    // their stored codes; the other codes change without side effects.
    void SetCode(int list, double code);
    // Double-click on a list row: the code input takes the number of its code column.
    void PickRow(int list, int row);
    // Writes the three settings files and the program-wide prefecture code and names.
    void Save();

    double Code(int list) const { return m_code[list]; }
    const QVector<CodeNameRow> &Rows(int list) const { return m_rows[list]; }
    // The list row marked as the active cell, 0 when none. The prefecture and appraiser rows are scrolled
    // into view, the subcommittee row is not.
    int ActiveRow(int list) const { return m_active[list]; }
    double WorkingPrefecture() const { return m_workingPref; }

private:
    void loadPrefectureLists();
    void loadList(int list);

    double m_workingPref = 0;
    std::array<double, 3> m_code{};
    std::array<QVector<CodeNameRow>, 3> m_rows;
    std::array<int, 3> m_active{};
};

} // namespace doza

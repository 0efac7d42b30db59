#pragma once
// The working record of the dialog with which the appraiser gives the current lot a comparison table of its
// own: the name input, its drop-down list of the table names of "SI_HJN.MDB", and the answer. An empty name
// means the adopted name of the settings. The dialog writes nothing; its caller stores the name.
#include <QString>
#include <QStringList>

namespace doza {

// Every distinct non-empty 比準表名 of the work folder's "SI_HJN.MDB", in the collation's order; none when the
// file is missing.
QStringList ComparisonTableNames();

struct TableNameChoice {
    QString name;      // the name input
    QStringList names; // the drop-down list
    bool listOpen = false;
    bool result = false;

    // Before the dialog shows: result false, the name put in when it is not empty.
    void Begin(const QString &szHijun);
    // Opens the list with the table names; `clearName` empties the input first.
    void OpenList(bool clearName);
    // A name of the list into the input, without trailing blanks; closes the list.
    void Pick(const QString &listName);
    // OK: closes the list and asks to set the name (or, when empty, to go back to the settings' name); true
    // when confirmed, the result then true.
    bool Confirm();
    // キャンセル and the window's close box.
    void Cancel();
    // "システム設定に戻す": empties the input, then as Confirm.
    bool BackToSettings();
};

} // namespace doza

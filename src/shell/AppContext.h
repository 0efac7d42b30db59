#pragma once
// The values the start-up sets for the whole process and the screens read: the system mode, the template
// and Excel folders, the web-map switch, the edition, and the text and answer of the overwrite question.
#include <QString>

namespace doza {

struct AppContext {
    int giSystemMode = 0;
    QString gszKihonPath; // the data folder's template folder, ending in a separator
    QString gszExcelPath; // the program folder's "Excel" folder, ending in a separator
    QString gszMapSwitch; // "On" while the web-map functions are on
    QString gszEdition;   // the installation's edition
    // The four-button overwrite question: the text to show and the index of the button pressed
    // (0 yes, 1 no, 2 overwrite all, 3 stop).
    QString gszMsg1Text;
    QString gszMsg1Caption; // the box's caption; empty = "メッセージ"
    int giMsg1Answer = 0;
    // The work-file list checked the general settings once this run: a list shown again on the way back from
    // a work file does not ask again.
    bool settingsCheckedThisRun = false;
};
AppContext &appContext();
void ResetAppContext();

QString StandardEditionName();    // "Qv固定資産2027"
QString TokyoBureauEditionName(); // "Qv東京主税局2027"
// The installation's edition as start-up read it; the standard edition before that.
QString CurrentEdition();
// The Tokyo Bureau edition: the main menu gives a new work file its settings preset.
bool IsTokyoBureauEdition();

} // namespace doza

#pragma once
// Turning a case master ("MST_" files), a unified code table ("CODE_" files) or the case databases of the
// work file into pick-list lines, looking codes and texts up in the same masters by list mode, adding typed
// texts to a free-text master, and the kana reading of a text.
//
// List lines: a text "cut to the width" is the text padded with blanks and cut to its first width bytes in
// code page 932; a code column is the code ("####0") right-aligned in five characters; columns are joined
// by tabs, the display part and the next column by two tabs.
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <functional>
#include <memory>

#include "common/PickList.h"
#include "platform/text/KanaReadings.h"

namespace doza {

// The list of a loaded form found by its name; null when no such form is loaded. Without a finder only the
// visible pick list is found (by the name "frmListBox", regardless of case). The user interface installs
// the finder that knows every loaded form. Returns the previous finder.
using ListTargetFinder = std::function<PickListTarget *(const QString &formName)>;
ListTargetFinder SetListTargetFinder(ListTargetFinder finder);
PickListTarget *FindListTarget(const QString &formName);

// The text followed by width blanks, cut to its first width bytes (MidB_Ansi rules inside a character).
QString PickListCut(const QString &text, int width);
// The code as "####0", right-aligned in five characters (its last five when longer).
QString PickListCodeColumn(double code);

// Fills the list of the loaded form formName from a master by list mode (0 to 9, 21 to 24, 122, 123, 1010,
// 2010, 2020, 2050, 3010). Nothing happens when the form is not loaded. The pick list ("frmListBox") is
// handed the master and given its caption; another form's list is only emptied. The case-list modes read
// caseDbPath with its header and value tables; 22 and 23 keep the cases whose prefecture code equals
// filterValue. The case-number modes 1010 to 3010 replace masterPath with the work folder's case database.
// Afterwards the shared pick-list values name the master. Engine failures reach the caller.
void Mst_FillPickList(QString &masterPath, qint16 listMode, qint16 width, const QString &formName,
                      const QString &caseDbPath = QString(), const QString &headerTable = QString(),
                      const QString &valueTable = QString(), double filterValue = 0);
// The same into a list already at hand, which counts as the form formName.
void Mst_FillPickListInto(PickListTarget &target, const QString &formName, QString &masterPath, qint16 listMode,
                          qint16 width, const QString &caseDbPath = QString(), const QString &headerTable = QString(),
                          const QString &valueTable = QString(), double filterValue = 0);

// Caption of the pick list for a master: "マスタ － [MST_046]", "県別マスタ － [MST_003_13]",
// "統一コード － [CODE_017]", or the fixed caption of a case-number mode; empty for an empty path.
QString Mst_ListTitle(const QString &path, int listMode);

// The number that the leading digits of the text make ("012x" gives 12); 0 without any.
int LeadingDigits(const QString &text);

// The text the list of that mode shows for the code; empty when there is none. Modes 0, 2 to 5 and 7.
QString Mst_LookupByMode(const QString &path, int listMode, int width, const QString &codeText);
// The code whose text equals the text; 0 when there is none. Modes 0, 2 to 5 and 7.
double Mst_CodeByText(const QString &path, int listMode, int width, const QString &text);

// Adds the text (not blank) as a row of the free-text master pickList().gszMdbPath unless it is there,
// creating the case-master folder and the master (内容 of width characters) when missing.
void Mst_AddText(int width, const QString &text, const QVariant &unused = QVariant());

// The katakana reading of a text, made full-width and its full-width blanks removed, from `dictionary`, or
// from one loaded for this call when none is given (a command reading many texts loads one and passes it).
// The empty text for an empty text and for a text the dictionary has no reading for. Throws
// ReadingSourceError when no dictionary can be loaded.
QString GetKanaReading(const QString &text, ReadingDictionary *dictionary = nullptr);
// The dictionary of a command that reads many texts; when none can be loaded, says so once
// (「カナの読みを取得できません。」 and why) and gives nothing, and the command changes nothing.
std::unique_ptr<ReadingDictionary> OpenKanaReadings();

} // namespace doza

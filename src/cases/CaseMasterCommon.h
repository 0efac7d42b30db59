#pragma once
// What the income and development case masters share without a window: the Enter-key table of a card, the
// deletion of a case from every table of its kind, the case list beside the card, the new key of a lot's
// direct-method case and the hand-over between the masters.
#include <QPointer>
#include <QString>
#include <functional>
#include <span>

#include "cases/CardBuffer.h"
#include "cases/CaseCardStore.h"

class QObject;

namespace doza {

class CaseCardSession;
class GridModel;

// --- Enter order ---

// One exception of a card's Enter order: Enter in `from`(index) moves to `to`(toIndex). `to` "MenuButton" is a
// section button; an empty `to` keeps the focus where it is.
struct EnterMove {
    const char *from;
    int index;
    const char *to;
    int toIndex;
};

// The control Enter in `from` moves to: the table's entry for it, else the next index of the same array up to
// `lastIndex`; past it (or for an entry with an empty `to`) {"", -1}: the focus stays.
CardAddress NextFocus(std::span<const EnterMove> table, const CardAddress &from, int lastIndex);

// --- deleting a case ---

// Deletes the case from every table of the kind (header, correction when the kind has one, values, codes) in
// one transaction. False when the file is missing or the delete failed (nothing is then deleted).
bool DeleteCaseRows(const QString &path, const CardKind &kind, const CaseKey &key);
// The same for a card's command: a missing file, a refused open and a failed write are reported in the
// standard error box. False when the case is not gone.
bool DeleteShownCase(const QString &path, const CardKind &kind, const CaseKey &key);

// --- saving and leaving the shown case ---

// The words for typed data that no save can store because the card shows no case; `keyTyped` when a key
// stands in the key inputs that was not taken up.
QString UnsavedCaseMessage(bool keyTyped);

// The question before changes on the card reach the shown case while another key stands in the key inputs:
// はい saves them into the shown case, いいえ leaves it as stored, キャンセル stays on it. `closing` words it for
// the closing of the screen.
QString TypedKeyQuestion(const CaseKey &shown, const CaseKey &typed, bool closing);

// Saves the card under the session's key. True when it is stored, or when there is nothing to store; a
// failure is reported in the standard error box (a file the opener refused has been reported by it) and the
// card keeps what it holds.
bool SaveShownCase(CaseCardSession &session, CardBuffer &card);
// The same for a card or list with a store of its own: `save` writes what the screen shows into the file at
// `path` and gives false when that file is missing or could not be opened; errors it throws are reported too.
bool SaveShownWith(const QString &path, const std::function<bool()> &save);

// Whether the kind's case file holds the case.
bool CaseStored(const CaseCardSession &session, const CaseKey &key);

// Before the card shows something else or closes. `typed`: data typed since the card was emptied, which no
// save can store while the card shows no case; it is dropped only on the user's word ("保存せずに閉じますか？"
// when `closing`, else "保存せずに移動しますか？"). A shown case is saved (SaveShownCase). False: the card
// stays as it is.
bool LeaveShownCase(CaseCardSession &session, CardBuffer &card, bool typed, bool closing = false);
// Opens a dialog of the card's tool bar: the shown case is left first (LeaveShownCase), and the card is emptied
// (`clearCard`) before a dialog that rewrites the case file, so that nothing of the card goes back over it. False
// when the case could not be left and the dialog did not open.
bool OpenCaseDialog(CaseCardSession &session, CardBuffer &card, bool typed, const QString &screen,
                    const std::function<void()> &clearCard, const std::function<void()> &open);
// The same before a load to the key inputs' case (`stepping` false) or to the case before or after: a key that is
// not stored asks its own question, which can keep what the card holds, and an empty key loads nothing, so
// neither asks about typed data first.
bool LeaveForLoad(CaseCardSession &session, CardBuffer &card, bool typed, bool stepping);

// --- the case list beside the card ---

// A card's case list on the data list's layout of its kind: column 2 16 characters wide (the data list gives it
// 18), only columns 2 to `lastShown` shown, every column locked.
void NarrowCardCaseList(GridModel &grid, int lastShown);

// The list's layout for the kind: "直接法", "賃貸" and "造成" the data list's (ZpfSetupSpd_S01, 31 columns, columns 2
// to 8 shown; ZpfSetupSpd_S05, 47 columns, and ZpfSetupSpd_Z01, 32 columns, columns 2 to 7 shown;
// NarrowCardCaseList), "間接法" the case search's (Jirei_Layout_S02).
void SetupCaseList(const QString &kindName, GridModel &grid);

// Fills the list by a list mode of the data list ("検索方法"). "直接法", "賃貸" and "造成" by the data list's own
// searches, into its layout: "0" and "1" the cases whose 管理１ equals `keyText` (every case when it is empty) in
// 管理１, 管理２ order (KanriBangou_Kensaku); "2" the extraction conditions of `conditions` (Jirei_Kensaku_S01/_S05/
// _Z01); "3", for "賃貸" and "造成", the cases whose land-type code is not valid for the kind
// (Jirei_Kensaku_Shubetu); "5", for "賃貸" only, the cases that share their location with another (the call-up
// with an empty condition and duplicate mode 2); "7" the cases the lots of the work folder adopt. Any other mode
// leaves their list as it was. "間接法" through the case search's rows: "0" and "1" as above, "2" the kind's
// condition grid, "5" every case, "7" none; false for any other mode: the list stays as it was.
bool FillCaseList(const QString &kindName, const QString &path, const QString &mode, const QString &keyText,
                  const GridModel &conditions, GridModel &grid);

// The list mode the data list last used for the kind ("検索方法" of section kind + "_検索" in Vovov.ini).
QString CaseListModeSetting(const QString &kindName);

// The case of a list row (管理１ in column 2, 管理２ in column 3), and the first row showing a key (0 when none).
CaseKey CaseListRowKey(const GridModel &grid, int row);
int FindCaseListRow(const GridModel &grid, const CaseKey &key);

// --- keys ---

// The key a new direct-method case of the lot gets: the lot number and 標準宅地番号１ ("#") in full width, and
// 標準宅地番号２.
void NewDirectCaseKey(const QString &lotNo, double lotNo1, double lotNo2, QString &kanri1, double &kanri2);

// --- between the masters ---

// giS01Section: the section the direct-method card shows again after a visit to the rental card; the forms
// of the masters while they are open (the rental card returns to the direct-method card it came from).
struct CaseMasterContext {
    int giS01Section = 0;
    QPointer<QObject> goS01Card;
    QPointer<QObject> goSI_S02;
    QPointer<QObject> goSI_S05;
    QPointer<QObject> goSI_Z01;
};
CaseMasterContext &caseMasterContext();
void ResetCaseMasterContext();

} // namespace doza

#pragma once
// The standard-lot choice masters ("simt_" + three digits + ".MDB" in the lot master folder): 59 numbered
// lists whose items are identified by their row number. Lookups, list filling, writing one item and the
// splitting of a picked list entry, which the code masters share.
#include <QRgb>
#include <QString>
#include <functional>

namespace doza {

class PickListTarget;

// The number and text of the item found by the last lookup or split anywhere in the program; 0 and the
// empty text when it found nothing. Every lookup and split resets the pair first.
struct MasterLookupContext {
    double gdMstCode = 0;
    QString gszMstItem;
};
MasterLookupContext &mstLookup();

// A screen's own list box (its List1) as the fillers use it.
class ListBoxOwner {
public:
    virtual ~ListBoxOwner() = default;
    virtual void ClearList() = 0;
    // rowNo: the 行番号 of the master record the line shows, kept as the line's item data (0: none). The
    // fillers leave nameless and filtered records out, so a picked line's position is not its record.
    virtual void AddListItem(const QString &text, qint32 rowNo) = 0;
    virtual void HideList() = 0;
    virtual void SetListBackColor(QRgb color) = 0;
    // After a fill that found no row: the note naming the screen where the master's rows are entered.
    virtual void ShowEmptyHint(const QString &hint) { (void)hint; }
};

// List background of the choice masters (navy) and of the code masters (teal); text is white on both.
inline constexpr QRgb kChoiceListBackColor = 0xFF000080;
inline constexpr QRgb kCodeListBackColor = 0xFF008080;
inline constexpr QRgb kMasterListTextColor = 0xFFFFFFFF;

// --- the fixed list of masters ---

inline constexpr int kLotMasterCount = 59;

struct LotMasterInfo {
    const char *name; // "コード項目" of the editor's list
    int bytes;        // largest item length the editor accepts, in CP932 bytes
};

// Master n (1 to 59); nullptr for any other n.
const LotMasterInfo *LotMasterList(int n);
// The traffic masters 11 to 16 keep a kana reading in 項目２.
bool LotMasterHasKana(int n);

// "simt_" + n as three digits + ".MDB".
QString LotMasterFileName(int n);
// The master's file in the lot master folder (an existing file in whatever letter case it has).
QString LotMasterPath(int n);
// Sets the shared master path (pickList().gszMdbPath) to master n and creates the file when it is missing;
// returns the path. Creation failures (a missing folder) are thrown as DbError.
QString EnsureLotMaster(int n);

// --- services ---

// The trimmed item of the row; empty when the file, the row or its text is missing.
QString LotMaster_Lookup(const QString &path, double row);

// Fills the pick-list window with the entries of one master: caption "固定マスタ － [simt_nnn]", the
// extraction panel for masters with a kana field (a non-empty extraction text keeps the rows whose kana
// begins with it), and the shared pick-list values kind 1, file and master number.
void LotMaster_FillList(PickListTarget &window, const QString &path);
// The same for a screen's own list box, which is never filtered.
void LotMaster_FillList(ListBoxOwner &owner, const QString &path);

// Writes one item (added when the row is new). False, with a beep and nothing written, when the file is
// missing or the row is 0. The value is stored as given.
bool LotMaster_AddItem(const QString &path, double row, const QString &value);

// Splits a picked entry ("  7|text"): sets the last-lookup pair and returns the trimmed text after the
// first "|"; the empty text and 0 when there is no "|".
QString SplitListItem(const QString &entry);

// A choice-list entry: the row number ("##0") right-aligned in three characters (a longer number keeps
// its last three), "|" and the text as given.
QString ChoiceListEntry(double row, const QString &text);

// The system beep. The user interface installs the sound; without a handler nothing happens. Returns the
// previous handler.
using BeepHandler = std::function<void()>;
BeepHandler SetBeepHandler(BeepHandler handler);
void Beep();

} // namespace doza

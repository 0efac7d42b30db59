#pragma once
// The register screen's working record and the register record's load, save, stepping and clearing. The
// register screen binds its inputs to the record; the register list, its commands and the bulk services
// drive the same operations without a window.
#include <QString>
#include <functional>

#include "lots/LotKey.h"
#include "lots/RegisterItems.h"

namespace doza {

struct RegisterEntry {
    RegisterRecord inputs; // ImNumber1, ImText1, Chk, Cbo(0), SSCheck_T01_3
    LotKey registerKey;    // gdSI02LoadName1 to gdSI02LoadName5: the key a save writes under
    int saved = 0;         // giSi02Saved: 1 when the next load skips its automatic save
    bool keptForNewKey = false; // the last load found no lot and the user kept the inputs for the new key
    QString tokyoCaption;  // lbl_Tokyo ("外3筆")
    // The farmland list's entries (Cbo(0)): a loaded 農地区分 not among them selects nothing. The screen's style
    // arrangement fills the same three, so a load and save without the screen keeps the stored value.
    QStringList farmlandEntries{QStringLiteral("田"), QStringLiteral("畑"), QStringLiteral("林")};
    // Set by the register screen: the assumed-standard-lot check a save runs first under H21rur様式, and the
    // repaint between inputs while the screen is cleared.
    std::function<void()> beforeSave;
    std::function<void()> repaint;
    // Set by the register screen: what it shows beside the record follows a clear (the Tokyo caption; the lot's
    // drawings when the key goes too).
    std::function<void(bool keyCleared)> cleared;
};

// The register screen's record (one register screen at a time).
// "外" + 筆数 + "筆" of the lot's Tokyo record under 2027rivuvi様式; empty otherwise (or without that record).
QString TokyoParcelsCaption(const LotKey &key);

RegisterEntry &registerEntry();
void ResetRegisterEntry();

// 標準宅地番号 is held to the drawing database's F_NUMBER1. Typed lot numbers are measured in CP932 bytes, as
// the inputs measure; a stored one only has to fit the field. The message says the limit.
bool LotNoFitsEntry(const QString &lotNo);
// The bytes a typed lot number takes (LotNoFitsEntry).
int LotNoEntryBytes();
bool LotNoFitsFiles(const QString &lotNo);
QString LotNoTooLongMessage();

// Takes the key from the key inputs, saves the lot shown first unless `entry.saved` is 1, and fills the inputs
// from the register (asking whether a missing lot is to be entered).
void LoadLotRecord(RegisterEntry &entry);
// Writes the inputs under the register key into the register, the drawing database and, through the lot's
// recomputation, every record of the lot, in one transaction. copyMode -1 copies into another lot (keeps its
// 略称, 整理番号, use division, block and appraiser). False when nothing was written: an empty key, no
// municipality number (the user is told), or a failure anywhere (every file rolled back, the user told).
// A lot number longer than the files hold is refused with LotNoTooLongMessage before anything is written.
bool SaveLotRecord(RegisterEntry &entry, qint16 copyMode);
// Puts the key into the five key inputs.
void ShowKeyInInputs(RegisterRecord &inputs, const LotKey &key);
// Saves (unless `saveFirst` is false: the user chose to leave the lot shown unsaved), then loads the lot before
// ("prev") or after ("next") `key` in register order.
void MoveLotRecord(RegisterEntry &entry, const QString &direction, const LotKey &key, bool saveFirst = true);
// keepKey 0 also empties the key inputs and the register key.
void ClearLotRecordScreen(RegisterEntry &entry, qint16 keepKey);
// The lot's row of the drawing database "GenkyoMap.mdb", from the register key and the inputs. Runs inside
// the caller's LotTransaction when there is one; failures are thrown (DbError).
void SyncLotToDrawingDb(const RegisterEntry &entry);

} // namespace doza

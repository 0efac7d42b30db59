#include "lots/RegisterListCommands.h"

#include <QHash>
#include <algorithm>
#include <vector>

#include "common/AddressText.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/EraMaster.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/Opt13Stations.h"
#include "lots/RegisterStore.h"
#include "maps/Geocoding.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "storage/LotDelete.h"
#include "storage/RegisterDb.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

bool g_running = false;

// Marks a command as running for its lifetime; a command started while another runs does nothing.
class RunGuard {
public:
    RunGuard() : m_owner(!g_running) { g_running = true; }
    ~RunGuard() {
        if (m_owner)
            g_running = false;
    }
    bool refused() const { return !m_owner; }

private:
    bool m_owner;
};

// Before a row: lets the panel yield; a pending stop request asks first. False when the run is to end.
bool goOn(RegisterListProgress &progress, int row) {
    progress.Step(row);
    if (!progress.stopRequested)
        return true;
    if (MsgBox(U("処理を中止します。よろしいですか？"), vbYesNo | vbQuestion) == vbYes)
        return false;
    progress.stopRequested = false;
    return true;
}

void reportStopped(RegisterListProgress &progress) {
    progress.End();
    MsgBox(U("処理を中止しました。"), vbInformation);
}

void reloadRegisterScreen() {
    RegisterEntry &entry = registerEntry();
    entry.saved = 1;
    LoadLotRecord(entry);
}

QString registerPath(const RegisterListView &list) {
    return RegisterDbPath(list.conditions.Number(0));
}

// Seeks the lot of a marked row in the register's table recordset and lets `change` edit it.
template <class Change> bool editLot(Recordset &rs, const LotKey &key, Change &&change) {
    if (!SeekLot(rs, key))
        return false;
    rs.Edit();
    change(rs);
    rs.Update();
    return true;
}

void clearRegisterScreen() {
    ClearLotRecordScreen(registerEntry(), 0);
}

// Runs the search again with the lots of `kept` marked in the new list.
void searchKeepingMarks(const RegisterListView &list, const std::vector<LotKey> &kept) {
    Kensaku(list.grid, list.conditions);
    for (int r = 1; r <= list.grid.MaxRows() && !kept.empty(); ++r)
        if (std::find(kept.begin(), kept.end(), ConditionRowKey(list.grid, r, list.conditions)) != kept.end())
            SetRowMark(list.grid, r, true);
}

// Runs `each` over the marked rows with a key of the register database, each row stored on its own; a row is
// unmarked once it is stored. A failure is thrown on: the rows before it stay stored and unmarked, it and the
// rows after it keep their marks. Either way the register screen is cleared (its next save would write the old
// values back over the rows stored) and the list searched again. False when the database could not be opened.
template <class Each> bool forMarkedLots(const RegisterListView &list, Each &&each) {
    bool opened = false;
    try {
        opened = WithOpenDatabase(
            registerPath(list),
            [&](Database &db) {
                Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
                for (int r = 1; r <= list.grid.MaxRows(); ++r) {
                    if (!IsRowMarked(list.grid, r))
                        continue;
                    const LotKey key = ConditionRowKey(list.grid, r, list.conditions);
                    if (!key.IsEmpty())
                        each(rs, key);
                    SetRowMark(list.grid, r, false);
                }
                rs.Close();
            },
            MissingDatabase::Report);
    } catch (...) {
        std::vector<LotKey> kept;
        for (int r = 1; r <= list.grid.MaxRows(); ++r)
            if (IsRowMarked(list.grid, r))
                kept.push_back(ConditionRowKey(list.grid, r, list.conditions));
        clearRegisterScreen();
        searchKeepingMarks(list, kept);
        throw;
    }
    clearRegisterScreen();
    Kensaku(list.grid, list.conditions);
    return opened;
}

// A long run over the marked rows with a key: the progress panel, the register database open for the run
// (when asked), a stop check before every row. `each` gets the register's table (or a closed one), the key
// and the row. False when the database could not be opened or the user stopped the run (told here); otherwise
// the caller ends the panel. However the run ends, the register screen's lot is reloaded, so that its next save
// does not write the old values back over the rows done.
template <class Each>
bool longRun(const RegisterListView &list, RegisterListProgress &progress, const QString &title, bool withRegister,
             Each &&each) {
    progress.stopRequested = false;
    progress.Begin(title, list.grid.MaxRows());
    Database db;
    if (withRegister && !DB_Open(db, registerPath(list))) {
        progress.End();
        return false;
    }
    struct Closer {
        Database &db;
        ~Closer() { DB_Close(db); }
    } closer{db};
    Recordset rs;
    if (withRegister)
        rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
    try {
        for (int r = 1; r <= list.grid.MaxRows(); ++r) {
            if (!goOn(progress, r)) {
                rs.Close();
                DB_Close(db);
                reloadRegisterScreen();
                reportStopped(progress);
                return false;
            }
            if (!IsRowMarked(list.grid, r))
                continue;
            const LotKey key = ConditionRowKey(list.grid, r, list.conditions);
            if (!key.IsEmpty())
                each(rs, key, r);
        }
    } catch (...) {
        rs.Close();
        DB_Close(db);
        reloadRegisterScreen();
        throw;
    }
    rs.Close();
    DB_Close(db);
    reloadRegisterScreen();
    return true;
}

} // namespace

bool RegisterListCommandRunning() {
    return g_running;
}

void CallUpListRow(const RegisterListView &list, int row, bool copyConditions) {
    if (row < 1 || row > list.grid.MaxRows())
        return;
    RegisterEntry &entry = registerEntry();
    entry.inputs.SetNumber(0, Val(list.grid.GetText(kListShikuNo, row)));
    entry.inputs.SetText(0, list.grid.GetText(kListShiku, row));
    entry.inputs.SetText(1, list.grid.GetText(kListLotNo, row));
    entry.inputs.SetNumber(2, Val(list.grid.GetText(kListLotNo1, row)));
    entry.inputs.SetNumber(3, Val(list.grid.GetText(kListLotNo2, row)));
    reloadRegisterScreen();
    if (copyConditions)
        CopyConditionsToRegisterScreen(list.conditions);
}

QString LotNotDeletedText(const LotKey &key) {
    return U("標準宅地『") + LotNumberDisplay(key.lotNo, key.lotNo1, key.lotNo2) + U("』を削除できませんでした。") +
           U("\r\n") + U("この標準宅地はどのファイルからも削除されていません。");
}

bool DATA_DEL(const RegisterListView &list) {
    RunGuard guard;
    if (guard.refused())
        return false;
    Beep();
    if (MsgBox(U("印欄にチェックの入っているデータを完全削除しても良いですか？"), vbYesNo | vbQuestion) != vbYes)
        return false;
    // Stops at the first lot not deleted (the deletion has told why): it and the marked lots after it keep their
    // marks through the new search, so that the user can try again.
    std::vector<LotKey> kept;
    for (int r = 1; r <= list.grid.MaxRows(); ++r) {
        if (!IsRowMarked(list.grid, r))
            continue;
        const LotKey key = ConditionRowKey(list.grid, r, list.conditions);
        if (!kept.empty() || key.IsEmpty()) {
            if (!key.IsEmpty())
                kept.push_back(key);
            continue;
        }
        if (!DeleteLotEverywhere(folders().gszDataPath, key.shikuNo, key.shiku, key.lotNo, key.lotNo1, key.lotNo2)) {
            MsgBox(LotNotDeletedText(key) + U("\r\n") + U("印欄にチェックの残っている標準宅地も削除されていません。"),
                   vbExclamation);
            kept.push_back(key);
            continue;
        }
        SetRowMark(list.grid, r, false);
    }
    RegisterEntry &entry = registerEntry();
    clearRegisterScreen();
    entry.inputs.SetNumber(0, titleInfo().gdShikuNo);
    entry.inputs.SetText(0, titleInfo().gszCityName);
    searchKeepingMarks(list, kept);
    return kept.empty();
}

bool SEIRINO_Cla(const RegisterListView &list) {
    RunGuard guard;
    if (guard.refused())
        return false;
    if (MsgBox(U("印のついている標準地の整理番号を全てクリアしても良いですか？"), vbYesNo | vbQuestion) != vbYes)
        return false;
    forMarkedLots(list, [](Recordset &rs, const LotKey &key) {
        editLot(rs, key, [](Recordset &row) { row.SetValue(U("整理番号"), 0.0); });
    });
    return true;
}

bool ALL_COPY(const RegisterListView &list) {
    RunGuard guard;
    if (guard.refused())
        return false;
    RegisterEntry &entry = registerEntry();
    const RegisterRecord &in = entry.inputs;
    const double shikuNo = in.Number(0);
    const QString shiku = in.Text(0);
    if (shikuNo == 0 || Trim(shiku).isEmpty()) {
        MsgBox(U("複写元のデータは、市区町村が正しく入力されていません。"), vbInformation);
        return false;
    }
    if (Trim(in.Text(1)).isEmpty() && in.Number(2) == 0 && in.Number(3) == 0) {
        MsgBox(U("先に、複写元のデータを呼び出してください。"), vbInformation);
        return false;
    }
    const QString prompt = U("現在表示している\n") + VbFormat(shikuNo, QStringLiteral("##0")) + shiku +
                           QLatin1Char(' ') + in.Text(1) + QLatin1Char(' ') + CStr(in.Number(2)) + U("－") +
                           CStr(in.Number(3)) + U("の標準宅地の内容を\n印のついている標準宅地に複写しても良いですか？");
    if (MsgBox(prompt, vbYesNo | vbQuestion) != vbYes)
        return false;
    // The register screen still shows the source lot afterwards: its key comes back, so that its next save
    // does not write the source's inputs over the last target.
    const LotKey source = entry.registerKey;
    // A lot the save refused (it has told why) keeps its mark through the new search; the run goes on.
    std::vector<LotKey> kept;
    for (int r = 1; r <= list.grid.MaxRows(); ++r) {
        if (!IsRowMarked(list.grid, r))
            continue;
        const LotKey key = ConditionRowKey(list.grid, r, list.conditions);
        if (!key.IsEmpty()) {
            entry.registerKey = key;
            if (SaveLotRecord(entry, -1))
                SetRowMark(list.grid, r, false);
            else
                kept.push_back(key);
        }
    }
    entry.registerKey = source;
    searchKeepingMarks(list, kept);
    return true;
}

bool GeocodeMarkedLots(const RegisterListView &list, RegisterListProgress &progress) {
    RunGuard guard;
    if (guard.refused())
        return false;
    const QString question = U("地図確定を行っていないポイントのみ、緯度経度を取得します。\n\n"
                               "※「住居表示」の無いポイントは、正しく取得されません。\n"
                               "　取得後に、地図表示にて目視し「ポイント移動」を\n"
                               "　行ってください。\n");
    if (MsgBox(question, vbYesNo) != vbYes)
        return false;
    GridModel &grid = list.grid;
    const double pref = titleInfo().prefectureNo;
    const QString prefName = Ken_NameByCode(pref);
    QHash<QString, QString> cities;
    const auto geocode = [&](Recordset &rs, const LotKey &key, int r) {
        if (grid.GetText(kListFinal, r) == QStringLiteral("1"))
            return; // confirmed on the map: stays marked
        const QString code = grid.GetText(kListShikuNo, r);
        if (!cities.contains(code))
            cities.insert(code, Mst003_Text(pref, Val(code)));
        const QString address = Map_MakeAddress(prefName, cities.value(code), grid.GetText(kListAddress, r),
                                                grid.GetText(kListLocation, r));
        if (!address.isEmpty()) {
            progress.ShowLot(key.lotNo + QLatin1Char(' ') + CStr(key.lotNo1) + U(" - ") + CStr(key.lotNo2));
            QString lat, lon, status;
            Map_Geocode(address, lat, lon, status);
            if (!lat.isEmpty() && !lon.isEmpty()) {
                editLot(rs, key, [&](Recordset &row) {
                    row.SetValue(U("緯度"), Val(lat));
                    row.SetValue(U("経度"), Val(lon));
                });
                grid.SetText(kListLat, r, lat);
                grid.SetText(kListLon, r, lon);
            }
        }
        SetRowMark(grid, r, false);
    };
    if (!longRun(list, progress, U("ただいま緯度経度を取得しています..."), true, geocode))
        return false;
    MsgBox(U("終了しました。"), vbInformation);
    progress.End();
    return true;
}

bool SetMapConfirmation(const RegisterListView &list, int value, RegisterListProgress &progress) {
    RunGuard guard;
    if (guard.refused())
        return false;
    if (value == 0 && MsgBox(U("地図確定を、全て解除します。\n\n※解除後、「緯度経度取得」を行った場合は、\n"
                               "　再度、「地図確定」処理を行ってください。\n\n"),
                             vbYesNo) != vbYes)
        return false;
    const auto confirm = [&](Recordset &rs, const LotKey &key, int r) {
        editLot(rs, key, [value](Recordset &row) { row.SetValue(U("確定フラグ"), value); });
        list.grid.SetText(kListFinal, r, QString::number(value));
        SetRowMark(list.grid, r, false);
    };
    if (!longRun(list, progress, U("ただいま確定フラグを設定しています..."), true, confirm))
        return false;
    progress.End();
    MsgBox(U("変換終了しました。"), vbInformation);
    return true;
}

bool ZpfGet_SI_OPT_13(const RegisterListView &list, RegisterListProgress &progress) {
    RunGuard guard;
    if (guard.refused())
        return false;
    if (!FileExists(LotFilePath(QStringLiteral("SI_OPT_13.MDB")))) {
        MsgBox(U("地点一覧表が存在しません！"), vbExclamation);
        return false;
    }
    const QString path = registerPath(list);
    if (!FileExists(path)) {
        MsgBox(U("標準宅地調書が存在しません！"), vbExclamation);
        return false;
    }
    if (MsgBox(U("地点一覧表の最寄駅を再取得します。\nよろしいですか？"), vbOKCancel | vbQuestion) != vbOK)
        return false;
    const QString registerFile = RegisterDbFileName(long(list.conditions.Number(0)));
    // A lot whose station could not be written (the transfer has told why) keeps its mark and is named at the end.
    int failed = 0;
    const auto take = [&](Recordset &, const LotKey &key, int r) {
        if (TakeStationFromOpt13(LotWorkFolder(), registerFile, key.shikuNo, key.shiku, key.lotNo, key.lotNo1,
                                 key.lotNo2))
            SetRowMark(list.grid, r, false);
        else
            ++failed;
    };
    if (!longRun(list, progress, U("ただいま最寄駅を再取得しています..."), false, take))
        return false;
    progress.End();
    if (failed > 0)
        MsgBox(U("処理を終了しました。\r\n\r\n") + QString::number(failed) +
                   U("件は最寄駅を再取得できなかったため、印を残しています。"),
               vbExclamation);
    else
        MsgBox(U("処理を終了しました。"), vbInformation);
    return true;
}

bool ZpfConvShozaiWide(const RegisterListView &list) {
    RunGuard guard;
    if (guard.refused())
        return false;
    if (MsgBox(U("印のついている標準地の所在及び地番の半角を全角にします。\nよろしいですか？"),
               vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return false;
    int converted = 0;
    forMarkedLots(list, [&](Recordset &rs, const LotKey &key) {
        if (editLot(rs, key,
                    [](Recordset &row) { row.SetValue(U("所在地番"), ToWide(Nz_Str(row.Value(U("所在地番"))))); }))
            ++converted;
    });
    if (converted > 0)
        MsgBox(U("[") + QString::number(converted) + U("]件のデータを変換しました！"), vbInformation);
    return true;
}

} // namespace doza

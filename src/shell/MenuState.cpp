/*
 * Keeps the last menu command in the work folder's si_MENU1.MDB, refreshes the title figures, and
 * derives tabs, button states and panel captions from the settings as loaded. SAVE_si_MENU1 and
 * LOAD_si_MENU1 meet in one table row and in menuContext().giMenuScreenNo, whose number
 * MenuTabForScreenNo turns into a tab. EnsureMenuDb creates the database and so belongs before the
 * other two. Errors in the menu database are swallowed in all three, so a number that cannot be
 * kept does not stop the menu.
 */
#include "shell/MenuState.h"

#include <QDir>

#include "common/AddressText.h"
#include "common/Context.h"
#include "common/DamagedFile.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ReportingErrors.h"
#include "common/TitleInfo.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/DefaultInfo.h"
#include "common/SettingsRecord.h"
#include "shell/MenuDispatch.h"
#include "storage/CatalogueDbs.h"

namespace doza {

namespace {

const QString kMenuTable = QStringLiteral("固定資産メニュー");

QString inFolder(const QString &folder, const QString &name) {
    return ResolvePath(QDir(folder).filePath(name));
}

QString menuDbPath(const QString &folder) {
    return inFolder(folder, QStringLiteral("si_MENU1.MDB"));
}

} // namespace

int MenuTabForScreenNo(int n) {
    // The sets do not overlap, so the order of the tests does not matter: 35 and 4006 give tab 1,
    // 45 gives 2, 48 gives 3 and 5003 gives 4. Any other number, such as 0 or 26, falls through to
    // tab 0.
    if (n == 22 || n == 23 || (n >= 30 && n <= 39) || n == 4006)
        return 1;
    if (n == 25 || n == 28 || n == 29 || n == 45)
        return 2;
    if (n == 24 || n == 46 || n == 48)
        return 3;
    if (n >= 5000 && n <= 5999)
        return 4;
    return 0;
}

QStringList DamagedMenuFiles(const QString &folder) {
    QStringList damaged;
    for (const QString &path : {inFolder(folder, QStringLiteral("SI_SET_1.MDB")),
                                inFolder(folder, QStringLiteral("SI_01.MDB")), menuDbPath(folder)}) {
        // A file that does not exist is not reported as damaged.
        if (FileExists(path) && IsDamagedSinceOpening(path)) // the opening has just read most of them
            damaged << path;
    }
    return damaged;
}

void EnsureMenuDb(const QString &folder) {
    const QString path = menuDbPath(folder);
    // An existing file is left alone, whatever its state, so the stored number survives each later
    // opening.
    if (FileExists(path))
        return;
    try {
        Database db;
        Create_MenuDB(QStringLiteral("si_MENU1"), path, db);
        DB_ApplyPasswordPolicy(path, false);
    } catch (...) {
    }
}

bool LOAD_si_MENU1(const QString &folder) {
    bool found = false;
    try {
        WithOpenDatabase(menuDbPath(folder), [&](Database &db) {
            Recordset rs = db.OpenRecordset(kMenuTable, RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            // The command is held in the row whose key is -1, the same key SAVE_si_MENU1 seeks and
            // writes.
            rs.Seek(QStringLiteral("="), -1.0);
            if (!rs.NoMatch()) {
                // The number is assigned before found is set: if reading the value throws,
                // giMenuScreenNo keeps its old value and the result is false.
                menuContext().giMenuScreenNo = static_cast<qint16>(rs.Value(QStringLiteral("入力済み")).toInt());
                found = true;
            }
            rs.Close();
        });
    } catch (...) {
    }
    return found;
}

void SAVE_si_MENU1(const QString &folder) {
    try {
        WithOpenDatabase(menuDbPath(folder), [&](Database &db) {
            Recordset rs = db.OpenRecordset(kMenuTable, RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            // NoMatch keeps the outcome of this one seek for both tests below, so no other seek
            // may come between them.
            rs.Seek(QStringLiteral("="), -1.0);
            // The same screen again leaves the file as it is, so that the next opening need not read it anew.
            if (const QVariant saved = rs.NoMatch() ? QVariant() : rs.Value(QStringLiteral("入力済み"));
                !saved.isNull() && saved.toDouble() == double(menuContext().giMenuScreenNo)) {
                rs.Close();
                // Leaves only the lambda. It is reached when the row exists, its value is not null
                // and equals the current number, for example 22 stored and 22 current; a missing
                // row or a null value goes on to be written.
                return;
            }
            if (rs.NoMatch())
                rs.AddNew();
            else
                rs.Edit();
            rs.SetValue(QStringLiteral("メニュー番号"), -1.0);
            rs.SetValue(QStringLiteral("入力済み"), static_cast<double>(menuContext().giMenuScreenNo));
            rs.Update();
            rs.Close();
        });
    } catch (...) {
    }
}

void Get_SI_01() {
    // Read at every activation of the menu: a title page that cannot be read is told once while it keeps
    // failing, and the title globals stay as they were.
    static ToldOnce told;
    // Works on a copy, so a read that breaks off halfway cannot leave the shared title figures
    // half changed.
    TitleInfo info = titleInfo();
    bool read = false;
    // If the reading fails, read stays false and the block below is skipped. The static told
    // carries the memory of the failure from one activation to the next.
    told.run([&] { read = ReadTitleInfo(workFile().gszWorkPath, info); },
             AddBackslash(workFile().gszWorkPath) + QStringLiteral("SI_01.MDB"));
    if (read) {
        TitleInfo &t = titleInfo();
        // Just these fields are taken over. Others in the shared record, such as gszWorkFileTitle
        // set when the work file was opened, must not be replaced here.
        t.prefectureNo = info.prefectureNo;
        t.gdShikuNo = info.gdShikuNo;
        t.gszCityName = info.gszCityName;
        t.gszPriceEra = info.gszPriceEra;
        t.gdPriceYear = info.gdPriceYear;
        t.gdPriceMonth = info.gdPriceMonth;
        t.gszTeishutsusaki = info.gszTeishutsusaki;
    }
}

bool Check_13(const QString &folder) {
    // A local record is filled, so asking about a folder does not disturb the title figures of the
    // open work file.
    TitleInfo info;
    try {
        if (!ReadTitleInfo(folder, info))
            return false;
    } catch (...) {
        return false;
    }
    return IsTokyo23Wards(info.prefectureNo, info.gdShikuNo);
}

bool CLA_Sirushi(const QString &folder) {
    if (MsgBox(QStringLiteral("全ての評価書内の 【 □ 入力済印 】 をクリアしても良いですか？"), vbYesNo | vbQuestion) !=
        vbYes)
        return false;
    QStringList damaged;
    // Each database has its own try block, so a failure in one does not keep the marks in the
    // following ones from being cleared.
    for (const char *name : {"SI_05", "SI_06", "SI_07", "SI_08", "SI_09"}) {
        const QString path = inFolder(folder, QString::fromLatin1(name) + QStringLiteral(".MDB"));
        try {
            WithOpenDatabase(path, [](Database &db) {
                db.Execute(QStringLiteral(" UPDATE ") + QStringLiteral("主テーブル") +
                           QStringLiteral(" SET 入力済 = 0") + QStringLiteral(" WHERE (入力済=1)"));
            });
        } catch (const DbError &e) {
            // A damaged file keeps its marks: the end message must not say otherwise.
            if (IsDamagedFileError(e.number))
                damaged << path;
        } catch (...) {
        }
    }
    if (!damaged.isEmpty()) {
        ReportDamagedFiles(damaged);
        // True although files were damaged: the result says that the user agreed to the clearing,
        // not that every file was cleared. The closing message is left out in this case.
        return true;
    }
    MsgBox(QStringLiteral("処理は終了しました。"), vbInformation);
    return true;
}

bool MenuCacheTicked() {
    // Text that is no number, an empty entry included, converts to 0 and so counts as not ticked.
    return ReadIni(QStringLiteral("SI_MENU1"), QStringLiteral("cache")).trimmed().toDouble() != 0;
}

void WriteMenuCache(bool ticked) {
    WriteIni(QStringLiteral("SI_MENU1"), QStringLiteral("cache"), QString(),
             ticked ? QStringLiteral("1") : QStringLiteral("0"));
}

MenuButtonStates MenuButtonStatesNow() {
    const SettingsRecord &s = gtSettings();
    const DefaultInfoContext &d = defaultInfo();
    MenuButtonStates st;
    st.otherOutputMenuVisible = d.gdSetteiAppraiserCode == 3551;
    st.topologyVisible = d.gaSetteiPrefCode[0] == 38;
    st.saitamaVisible = titleInfo().prefectureNo == 11;
    // Styles 3 and 6 disable buttons 18 and 41. Style 7 does not, though it hides button 7 further
    // down.
    const bool styleAllows = s.SummaryStyleNo != 3 && s.SummaryStyleNo != 6;
    st.button18Enabled = styleAllows;
    st.button41Enabled = styleAllows;
    // Must come after the style rule because it overrides it: with style 3 and
    // GroupEvaluationInUse 1, button 18 is enabled again, and button 41 too unless GroupEvaluation
    // is 1.
    if (s.GroupEvaluationInUse == 1) {
        st.button18Enabled = true;
        st.button41Enabled = s.GroupEvaluation != 1;
    }
    st.button7Visible = s.SummaryStyleNo != 3 && s.SummaryStyleNo != 6 && s.SummaryStyleNo != 7;
    // The caption follows GroupEvaluation alone, whether or not GroupEvaluationInUse is set.
    st.button18Caption =
        s.GroupEvaluation == 1 ? QStringLiteral("  ６．親子格差(ｸﾞﾙｰﾌﾟ)") : QStringLiteral("  ６．(旧)要因別格差率");
    return st;
}

QString StylePanelText() {
    return QStringLiteral("スタイル：") + styleNames().gszStyleVariant;
}
QString TablePanelText() {
    return QStringLiteral("採用比準表名： ") + gtSettings().AdoptedTableName;
}
QString AddresseePanelText() {
    return QStringLiteral("提 出 先： ") + titleInfo().gszTeishutsusaki;
}

} // namespace doza

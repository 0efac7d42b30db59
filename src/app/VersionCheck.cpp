/*
 * Learns whether a newer version is published by downloading an ini file into the program folder
 * and comparing version texts, and remembers in Connect.ini whether the last start-up check came
 * back. RunConnectionStep drives RunVersionCheck, which asks CheckNewVersion, which downloads
 * first. The dialog's text and download address are read from the kept file afterwards, so they
 * reflect the last successful download. Outcomes that a return value cannot carry travel in one
 * shared context. Windows and the map switch are reached through hooks; an unset hook is skipped
 * or replaced by a default.
 */
#include "app/VersionCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/Version.h"
#include "platform/fs/FsPath.h"
#include "platform/ini/PrivateProfile.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/net/HttpClient.h"
#include "platform/net/WebServers.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"
#include "shell/AppContext.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr qsizetype kVersionValueBuffer = 255;

VersionCheckContext g_context;
VersionCheckHooks g_hooks;
// Holds the map switch while no hook supplies one.
QString g_ownMapSwitch = QStringLiteral("On");

QString programFile(const QString &name) {
    return ResolvePath(AppPath() + QLatin1Char('/') + name);
}

QString edition() {
    return g_hooks.edition ? g_hooks.edition() : StandardEditionName();
}

QString mapSwitch() {
    return g_hooks.mapSwitch ? g_hooks.mapSwitch() : g_ownMapSwitch;
}

void setMapSwitch(const QString &value) {
    if (g_hooks.setMapSwitch)
        g_hooks.setMapSwitch(value);
    else
        g_ownMapSwitch = value;
}

void showCheckingPanel(bool visible) {
    if (g_hooks.showCheckingPanel)
        g_hooks.showCheckingPanel(visible);
}

// Without a dialog the answer is -1, which afterUpdateDialog takes as "no download", so the
// program stays open.
int showUpdateDialog(int mode) {
    return g_hooks.showUpdateDialog ? g_hooks.showUpdateDialog(mode) : -1;
}

QString connectSection() {
    return QStringLiteral("接続確認");
}
QString connectKey() {
    return QStringLiteral("接続");
}

void writeConnect(const QString &value) {
    WriteIni(connectSection(), connectKey(), ConnectIniFile(), value);
}

// A key of the version file for the prefecture of the default information ("P40", "M40").
QString prefectureKey(const char *prefix = "P") {
    return QString::fromLatin1(prefix) + CStr(defaultInfo().gaSetteiPrefCode[0]);
}

// The dialog's answer after an update was offered: 0 (download chosen) closes the program.
int afterUpdateDialog(int result) {
    if (result == 0) {
        if (g_hooks.closeProgram)
            g_hooks.closeProgram();
        return 0;
    }
    return -1;
}

} // namespace

VersionCheckContext &versionCheck() {
    return g_context;
}
VersionCheckHooks &versionCheckHooks() {
    return g_hooks;
}

// The hooks go too, so they have to be connected again before the check can reach the program's
// windows.
void ResetVersionCheck() {
    g_context = VersionCheckContext{};
    g_hooks = VersionCheckHooks{};
    g_ownMapSwitch = QStringLiteral("On");
}

QString ConnectIniFile() {
    return programFile(QStringLiteral("Connect.ini"));
}
QString VersionIniFile() {
    return programFile(QStringLiteral("QvVovov2027Ver.Ini"));
}

// The folder comes from AppPath() and only the file name from the running program. Without an
// application object the title stands in, and GetInstalledVersion then returns an empty version.
QString ProgramFilePath() {
    const QString name = QCoreApplication::instance() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                                                      : QString::fromLatin1(kAppTitle);
    return AppPath() + QLatin1Char('/') + name;
}

QString VersionFileAddress() {
    return MakerServerAddress() + QStringLiteral("VerCheck/") + QStringLiteral("QvVovov_2027") + QLatin1Char('/') +
           QStringLiteral("QvVovov2027Ver.Ini");
}

void RunConnectionStep() {
    if (!QFileInfo::exists(ConnectIniFile()))
        writeConnect(QStringLiteral("0"));
    const double connect = Val(ReadIni(connectSection(), connectKey(), ConnectIniFile()));
    // Preset to go on: the dialog has to set 0 to skip the check, and a missing dialog hook does
    // not block it.
    g_context.intSelect = 1;
    if (connect == 1) {
        if (g_hooks.showConnectDialog)
            g_hooks.showConnectDialog();
    } else {
        showCheckingPanel(true);
        // A check that never comes back makes the next start ask first.
        writeConnect(QStringLiteral("1"));
    }
    // Skipping leaves Connect.ini as it is, so the next start asks again.
    if (g_context.intSelect == 0)
        return;
    // For a start-up check, 0 comes back only when the download was chosen and the program is
    // closing, so the rest is left out.
    if (RunVersionCheck(1) == 0)
        return;
    showCheckingPanel(false);
    // An empty switch is the mark DownloadVersionIni leaves when the server was not reached. A
    // server answering with an error status does not empty it and so counts as connected.
    // Answering No keeps the map off, and the 1 is written either way.
    if (mapSwitch().isEmpty()) {
        const QString prompt = QStringLiteral("ベストルサーバーとの接続確認がとれませんでした。") + kCrLf +
                               QStringLiteral("正常に地図機能が動作しない可能性があります。") + kCrLf +
                               QStringLiteral("地図機能を有効にしますか？") + kCrLf;
        if (MsgBox(prompt, vbYesNo) == vbYes)
            setMapSwitch(QStringLiteral("On"));
        writeConnect(QStringLiteral("1"));
    } else {
        writeConnect(QStringLiteral("0"));
    }
}

// At start-up (1) only a newer version is shown, and failures or "no news" pass silently. With 0
// the user asked, so each outcome gets an answer.
int RunVersionCheck(int a) {
    const int mode = a == 1 ? kVerCheckStartup : kVerCheckAbout;
    if (CheckNewVersion(edition(), ProgramFilePath(), mode) == -1) {
        if (a == 1) {
            // Asked only after the check has run, so switching the dialog off does not skip the
            // download or the connection test.
            if (UpdateDialogOffAtStartup())
                return -1;
            return afterUpdateDialog(showUpdateDialog(kVerCheckStartup));
        }
        return afterUpdateDialog(showUpdateDialog(kVerCheckAbout));
    }
    if (a != 0)
        return -1;
    // CheckNewVersion returns 0 both for "nothing newer" and for "could not check"; this flag
    // tells them apart.
    if (g_context.gbVersionCheckFailed) {
        MsgBox(QStringLiteral("確認がとれませんでした。") + kCrLf +
                   QStringLiteral("しばらくして、再度確認をしてください。") + kCrLf,
               vbInformation);
        return -1;
    }
    return afterUpdateDialog(showUpdateDialog(kVerCheckLatest));
}

// Returns -1 for a newer version and 0 otherwise. The failure flag is reset first so that an
// earlier failure does not colour this result.
int CheckNewVersion(const QString &editionName, const QString &programFilePath, int mode) {
    g_context.gbVersionCheckFailed = false;
    if (DownloadVersionIni() != -1) {
        g_context.gbVersionCheckFailed = true;
        return 0;
    }
    QString published;
    if (mode == kVerCheckAbout) {
        published = Trim(ReadVersionIni(editionName, QStringLiteral("2")));
    } else {
        published = Trim(ReadVersionIni(editionName, QStringLiteral("1")));
        const QString pref = Trim(ReadVersionIni(editionName, prefectureKey()));
        // The prefecture's version replaces the general one only when it is higher, and not when
        // the general one is blank.
        if (!pref.isEmpty() && !published.isEmpty() && pref > published)
            published = pref;
    }
    const QString installed = Trim(GetInstalledVersion(programFilePath));
    // The versions are compared as text, which works through the zero padding in
    // GetInstalledVersion: "3.05.00" sorts before "3.12.00", while "3.5" would not. Published
    // entries need the same form. A blank on either side means no update.
    return !installed.isEmpty() && !published.isEmpty() && installed < published ? -1 : 0;
}

// Returns -1 when the kept file holds the server's answer and 0 otherwise. Only an unusable
// address or an unreached server empties the map switch.
int DownloadVersionIni() {
    const QUrl url(VersionFileAddress(), QUrl::StrictMode);
    if (!IsWebAddress(url.toString())) {
        setMapSwitch(QString());
        return 0;
    }
    HttpRequestOptions options;
    options.userAgent = "GetVerFile";
    options.connectTimeoutMs = g_context.connectTimeoutMs;
    options.maxBodyBytes = 1000000;
    const HttpResponse response = Http().get(url, options);
    if (!response.reached) {
        setMapSwitch(QString());
        return 0;
    }
    // Set before the status is looked at, since even an error answer proves the connection.
    g_context.gbServerReachable = true;
    if (response.status < 200 || response.status > 299 || !response.ok)
        return 0;
    // The whole former copy is replaced in one step; a copy that already holds the answer is left as it is (most
    // starts get the file they got last time).
    QFile kept(VersionIniFile());
    if (kept.open(QIODevice::ReadOnly) && kept.size() == response.body.size() && kept.readAll() == response.body)
        return -1;
    // Closed before the new file is renamed over it, which an open handle can prevent on Windows.
    kept.close();
    QSaveFile file(VersionIniFile());
    // QSaveFile writes to a temporary file until commit(), so a failed or short write leaves the
    // former copy in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(response.body) != response.body.size() || !file.commit())
        return 0;
    return -1;
}

QString ReadVersionIni(const QString &section, const QString &key) {
    return GetPrivateProfileString(section, key, QString(), kVersionValueBuffer, VersionIniFile());
}

// The version is the running program's own, so a path naming a different file gets an empty
// result. Only the file name is compared, not the folder.
QString GetInstalledVersion(const QString &programFilePath) {
    if (programFilePath.isEmpty() || !QCoreApplication::instance())
        return QString();
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (QFileInfo(NativeSeparators(programFilePath)).fileName().compare(own, Qt::CaseInsensitive) != 0)
        return QString();
    const ProgramVersionInfo v = ProgramVersion();
    return QString::number(v.major) + QLatin1Char('.') + QStringLiteral("%1").arg(v.minor, 2, 10, QLatin1Char('0')) +
           QLatin1Char('.') + QStringLiteral("%1").arg(v.revision, 2, 10, QLatin1Char('0'));
}

// Unlike in CheckNewVersion, a blank general version counts as older here, because text sorts
// after an empty string.
bool IsPrefVersionNewer() {
    const QString pref = Trim(ReadVersionIni(edition(), prefectureKey()));
    return !pref.isEmpty() && pref > Trim(ReadVersionIni(edition(), QStringLiteral("1")));
}

QString ListNoticeLine() {
    const QString text = ReadVersionIni(edition(), prefectureKey("M"));
    return text.isEmpty() ? ReadVersionIni(edition(), QStringLiteral("M0")) : text;
}

QString UpdateDialogMessage(int mode) {
    QString key;
    if (mode == kVerCheckLatest)
        return QStringLiteral("現在のバージョンは最新です。");
    if (mode == kVerCheckAbout)
        key = QStringLiteral("Msg2");
    else
        key = IsPrefVersionNewer() ? QStringLiteral("Msg3") : QStringLiteral("Msg");
    // An ini value is a single line, so line breaks are written in it as a backslash and an n and
    // turned into real ones here.
    return ReadVersionIni(edition(), key).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

// Makes the same choice as UpdateDialogMessage, so that the text and the address belong together:
// "Msg3" goes with "DownloadUrl3".
QString UpdateDownloadAddress(int mode) {
    if (mode == kVerCheckLatest)
        return QString();
    QString key;
    if (mode == kVerCheckAbout)
        key = QStringLiteral("DownloadUrl2");
    else
        key = IsPrefVersionNewer() ? QStringLiteral("DownloadUrl3") : QStringLiteral("DownloadUrl");
    return Trim(ReadVersionIni(edition(), key));
}

// Only a stored 1 turns the dialog off.
bool UpdateDialogOffAtStartup() {
    return Val(GetAppSetting(QStringLiteral("FrmVerCheck"), QStringLiteral("ExeOpen"))) == 1;
}

void SetUpdateDialogOffAtStartup(bool off) {
    SaveAppSetting(QStringLiteral("FrmVerCheck"), QStringLiteral("ExeOpen"),
                   off ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace doza

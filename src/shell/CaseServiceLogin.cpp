#include "shell/CaseServiceLogin.h"

#include <QUrl>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/ShellOps.h"
#include "platform/fs/FsPath.h"
#include "platform/net/SecretStore.h"
#include "platform/net/WebServers.h"

namespace doza {

namespace {

std::function<int()> g_dialog;

QString loginFile() {
    return ResolvePath(AppPath() + QStringLiteral("/QvSystem.ini"));
}
QString loginSection() {
    return QStringLiteral("CaselibLogin");
}

// Query values are percent-encoded so that "&", "=" or "#" in a login cannot change the query.
QString queryValue(const QString &value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

CaselibLogin ReadCaselibLogin() {
    CaselibLogin login;
    login.id = ReadIni(loginSection(), QStringLiteral("LoginID"), loginFile());
    const QString stored = ReadIni(loginSection(), QStringLiteral("LoginPassword"), loginFile());
    if (IsProtectedText(stored))
        login.password = UnprotectText(stored).value_or(QString());
    else
        login.password = stored;
    return login;
}

bool StoreCaselibLogin(const QString &id, const QString &password) {
    const std::optional<QString> protectedPassword = ProtectText(password);
    if (!protectedPassword)
        return false;
    return WriteIni(loginSection(), QStringLiteral("LoginID"), loginFile(), id) != 0 &&
           WriteIni(loginSection(), QStringLiteral("LoginPassword"), loginFile(), *protectedPassword) != 0;
}

void SetCaselibLoginDialog(std::function<int()> dialog) {
    g_dialog = std::move(dialog);
}

bool GetCaselibLogin(QString &id, QString &password) {
    CaselibLogin login = ReadCaselibLogin();
    if (login.id.isEmpty() && login.password.isEmpty()) {
        if (!g_dialog || g_dialog() != 1) {
            id.clear();
            password.clear();
            return false;
        }
        login = ReadCaselibLogin();
    }
    id = login.id;
    password = login.password;
    return true;
}

QString CaselibMapAddress(const QString &id, const QString &password, const QString &latitude, const QString &longitude,
                          const QString &address) {
    QString url = CaselibServerAddress() + QStringLiteral("app_map_disp.php") + QStringLiteral("?Id=") +
                  queryValue(id) + QStringLiteral("&Password=") + queryValue(password);
    if (!latitude.isEmpty() && !longitude.isEmpty())
        url += QStringLiteral("&Lat=") + queryValue(latitude) + QStringLiteral("&Lon=") + queryValue(longitude);
    else if (latitude.isEmpty() && longitude.isEmpty() && address.isEmpty())
        url += QStringLiteral("&Lat=35.681382&Lon=139.766084");
    else
        url += QStringLiteral("&Address=") + queryValue(address);
    return url;
}

void OpenCaselibMap(QString id, QString password, const QString &latitude, const QString &longitude,
                    const QString &address) {
    if (id.isEmpty() && password.isEmpty() && !GetCaselibLogin(id, password))
        return;
    ShellOpen(CaselibMapAddress(id, password, latitude, longitude, address));
}

} // namespace doza

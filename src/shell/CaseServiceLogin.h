#pragma once
// The login of the maker's case-data service and the link to its map page in the user's web browser. The
// login is kept in "QvSystem.ini" of the program folder, section "CaselibLogin"; the password only in
// protected form (see platform/net/SecretStore.h). A password stored in clear by an earlier version is still
// read, and is protected when the login is next registered.
#include <QString>
#include <functional>

namespace doza {

struct CaselibLogin {
    QString id;
    QString password;
};

// The stored login; a password that cannot be made readable counts as empty.
CaselibLogin ReadCaselibLogin();
// Stores the identifier as typed and the password protected. False (nothing stored) when the password
// cannot be protected.
bool StoreCaselibLogin(const QString &id, const QString &password);

// The login dialog, installed by the screens: shows it modally, returns 1 when a login was registered,
// 2 when cancelled. Without a dialog the login counts as cancelled.
void SetCaselibLoginDialog(std::function<int()> dialog);

// The stored login in id and password; when none is stored the dialog is offered first. False with empty
// values when there is still none.
bool GetCaselibLogin(QString &id, QString &password);

// The address of the map page with the login and the position (see OpenCaselibMap).
QString CaselibMapAddress(const QString &id, const QString &password, const QString &latitude, const QString &longitude,
                          const QString &address);

// Opens the map page in the browser, centred on latitude and longitude when both are given, on the
// address when one of the three is given otherwise, else on the default centre. Without id and password
// the stored login is used (offering the dialog); nothing opens when there is none.
void OpenCaselibMap(QString id, QString password, const QString &latitude, const QString &longitude,
                    const QString &address);

} // namespace doza

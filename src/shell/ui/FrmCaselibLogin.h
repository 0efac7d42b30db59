#pragma once
// The login dialog "事例ライブラリログイン情報" of the case-data service: registers the login, or tries it on
// the map page without storing it.
#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace doza {

class FrmCaselibLogin : public QDialog {
    Q_OBJECT
public:
    explicit FrmCaselibLogin(QWidget *parent = nullptr);

    // Shows the dialog modally with the stored login filled in. 1 after "登録", 2 after "キャンセル" or
    // when closed by its close box before anything was registered.
    Q_INVOKABLE int Disp();

    std::array<QLineEdit *, 2> Txt;   // identifier, password
    std::array<QPushButton *, 3> Cmd; // "登録", "キャンセル", "ログイン確認"

private:
    bool validate();
    void onRegister();
    void onTry();
    int m_result = 2;
};

} // namespace doza

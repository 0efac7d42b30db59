#pragma once
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace doza {

// The about box: the program version, the maker's contacts and the version check on demand.
class SI_Ver : public QDialog {
    Q_OBJECT
public:
    explicit SI_Ver(QWidget *parent = nullptr);
    // Shows the box modally.
    Q_INVOKABLE void Disp();

    std::array<QLabel *, 2> lblVersion{};
    QLabel *Email;
    QLabel *URL;
    QPushButton *Command1; // "閉じる"
    QPushButton *Command2; // "最新バージョンチェック"

    // What the clicks on the addresses do.
    void Email_Click();
    void URL_Click();
    void Command2_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace doza

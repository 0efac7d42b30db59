#pragma once
// The update dialog "最新バージョン情報": the published message, the maker's home page and the download of a
// newer version, and the switch that keeps it from showing at start-up.
#include <QDialog>
#include <array>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace doza {

class FrmVerCheck : public QDialog {
    Q_OBJECT
public:
    explicit FrmVerCheck(QWidget *parent = nullptr);

    // Shows the dialog modally for the mode (0 start-up, 1 about box, 9 already the latest). -1 to carry
    // on, 0 when the user chose the download and the program must close.
    int Disp(int mode);

    QPlainTextEdit *imTxt;
    QCheckBox *Chk;                   // "起動時に最新バージョン情報を表示しない"
    std::array<QPushButton *, 3> Cmd; // home page, "閉じる", "今すぐダウンロード"

public Q_SLOTS:
    void done(int r) override;

private:
    void onDownload();
    int m_mode = 0;
    int m_result = -1;
};

} // namespace doza

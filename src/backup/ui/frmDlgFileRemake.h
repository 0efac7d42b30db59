#pragma once
// "データベースの再作成": a support tool for damaged databases. It checks that every database file of the chosen
// folders opens and holds tables, rebuilds those files table by table, and fetches listed master files again
// from the templates under the program folder.
#include <QDialog>
#include <array>

#include "grid/ClaSpread.h"
#include "grid/GridModel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace doza {

class SpreadWidget;

class frmDlgFileRemake : public QDialog {
    Q_OBJECT
public:
    static constexpr int kKinds = 8;
    // Columns of the error list.
    enum ErrCol { kColMark = 1, kColText = 2, kColPath = 3, kColKind = 4 };
    // Result codes.
    enum Result { kLoaded = 0, kRebuilt = 1, kClosed = 2 };

    explicit frmDlgFileRemake(QWidget *parent = nullptr);
    ~frmDlgFileRemake() override;

    // Fills the work-file list, clears the data-folder tick, shows the dialog modally; the result code.
    Q_INVOKABLE int Disp();
    // What Disp does before it shows the dialog.
    void Prepare();
    int result() const { return m_result; }

    void FillWorkFileCombo();
    void ZpfErrListAdd(long errorNumber, const QString &message, const QString &filePath, int kind);
    // The folder a kind works on; empty for the data folder without a chosen work file.
    QString KindFolder(int kind) const;
    // The template copy of a listed file; empty when the kind has none or the target is gone.
    static QString KihonSourcePath(int kind, const QString &target);

    // "データベースチェック", "MDB再作成 ", "基本から取込".
    void DatabaseCheck();
    void Rebuild();
    void FetchFromKihon();

    std::array<QCheckBox *, kKinds> Check1{};
    QComboBox *Combo1_1 = nullptr;
    QLabel *lblRoot = nullptr;
    QLineEdit *imTxt1 = nullptr;
    std::array<QPushButton *, 3> Cmd{};       // "MDB再作成 ", "キャンセル", "参照"
    std::array<QPushButton *, 2> cmdCheck{};  // "全OFF", "全ON" of the kinds
    std::array<QPushButton *, 2> cmdCheck2{}; // "全ON", "全OFF" of the error list
    QPushButton *CSCmdBtn1_0 = nullptr;       // "基本から取込"
    QPushButton *CSCmdBtn1_6 = nullptr;       // "データベースチェック"
    QLabel *LblMsg = nullptr;
    QProgressBar *CSMeter1 = nullptr;
    GridModel vaSpread3;

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    void done(int result) override;

private:
    bool anyKindTicked() const;
    // The kind's folder when it is usable, else empty after the message.
    QString usableFolder(int kind);
    long checkKind(int kind);
    long checkFolder(int kind, const QString &folder);
    long rebuildKind(int kind);
    long rebuildFolder(int kind, const QString &folder, bool workFolder);
    void browse();
    void cancel();
    void showProgress(const QString &text);
    void stepMeter();
    void clearErrList();

    ClaSpread m_spread;
    SpreadWidget *m_view = nullptr;
    int m_result = kLoaded;
    bool m_positionSaved = false;
};

// Makes the dialog known by its name to the screens that open it.
void RegisterfrmDlgFileRemake();

} // namespace doza

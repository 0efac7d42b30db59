#pragma once
// The memo-program dialog "メモ価格集計システムの場所 【2027形式】": where the memo-price collection program
// lives and which of its data sets to use (modes "パス指定", "転送開始"), and in the mode "取込開始" the search of
// that data set's lots and their import. Its answer goes to Pnote().
#include <QDialog>
#include <QString>
#include <QVariantList>
#include <array>
#include <optional>

#include "grid/GridModel.h"
#include "handover/set/HandoverContext.h"
#include "settings/ui/ListWidgetBox.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace doza {

class FloatingListGuard;
class SpreadWidget;

// Shows the dialog modally; the import mode runs the import on the context's kinds.
void OpenPnoteDialog(QWidget *parent, const QString &mode, HandoverContext &ctx);

class SI_FD_2027_PNOTE : public QDialog {
    Q_OBJECT
public:
    static const QString kFormName;
    explicit SI_FD_2027_PNOTE(QWidget *parent = nullptr);
    ~SI_FD_2027_PNOTE() override;

    // Opened by name without arguments: the import of the open work file's municipality.
    Q_INVOKABLE void Disp();
    // Opened by name for a municipality in a mode: "転送開始" sends the lots given (each a list of 標準宅地番号,
    // 番号１, 番号２) once the user confirms; "取込開始" is the import.
    Q_INVOKABLE void Disp(const QString &mode, double shikuNo, const QString &shiku, const QVariantList &lots);
    // Lays the dialog out for the mode on the screen's context and shows it modally.
    void Disp(const QString &mode, HandoverContext &ctx);
    // Prepares everything Disp does except the modal loop (tests drive the dialog then).
    void Prepare(const QString &mode, HandoverContext &ctx);

    void Disp_Init(const QString &mode);
    void pnote_LOAD_FILE();
    void Kensaku();
    void SSCommand1_Click(int index);
    void CSCmdBtn1_Click(int index);
    void DataSetRowChosen(int row);
    void ResultCellClicked(int col, int row);

    static int SI_ListInNo(int index);
    QString mst_name(int index) const;
    void SI_SetFocus(const QString &name, int index);
    void NumberFocused(int index);
    void NumberEntered(int index);
    void ListChosen(int row);
    void ListPage(int index, int key);

    QString mode() const { return m_mode; }

    GridModel dataSets; // vaSpread2
    GridModel results;  // vaSpread1
    std::array<QPushButton *, 2> SSCommand1{};
    std::array<QWidget *, 2> SSPanel1{};
    QWidget *Frame1 = nullptr;
    QWidget *SSPanelButtom = nullptr;
    std::array<QLineEdit *, 8> ImNumber1{};
    std::array<QLineEdit *, 6> ImText1{};
    QLineEdit *PNOTE_Path = nullptr;
    QLineEdit *PNOTE_File = nullptr;
    std::array<QPushButton *, 7> CSCmdBtn1{};
    SpreadWidget *vaSpread1 = nullptr;
    SpreadWidget *vaSpread2 = nullptr;
    QListWidget *List1 = nullptr;
    ListWidgetBox m_listBox{List1};

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void saveSettings();
    void finish(int ok);
    QString workIni() const;

    QString m_mode;
    HandoverContext *m_ctx = nullptr;
    std::optional<HandoverContext> m_ownCtx; // opened by name
    int m_listOwner = -1;
    QString m_listPath;
    std::array<QString, 8> m_tags;
    bool m_saved = false;
    FloatingListGuard *m_listGuard = nullptr;
};

void RegisterSI_FD_2027_PNOTE();

} // namespace doza

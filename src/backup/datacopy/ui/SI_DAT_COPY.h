#pragma once
// "データの複写": asks for the lot-list row that the data of an appraisal sheet is copied to, checks it and has the
// sheet screen copy the lot it shows onto that row's lot.
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace doza {

class ApproachFrame;

class SI_DAT_COPY : public QDialog {
    Q_OBJECT
public:
    explicit SI_DAT_COPY(QWidget *parent = nullptr);
    ~SI_DAT_COPY() override;

    // kind: the sheet's name ("取引事例比較法" …); the rows of its lot list; the sheet screen (may be null: the
    // loaded screen of that sheet is used). Modal.
    Q_INVOKABLE void Disp(const QString &kind, int sourceRow, int targetRow, QObject *sheet = nullptr);
    void Prepare(const QString &kind, int sourceRow, int targetRow, QObject *sheet = nullptr);

    // "複写開始": the checks, then the sheet's copy; the dialog closes after the copy.
    void Command1_0_Click();

    // The sheet screen's form name for a sheet name; empty for any other text.
    static QString SheetForm(const QString &kind);

    QLabel *Label3;
    QLabel *Kubun;
    std::array<QLineEdit *, 2> ImNumber1{};
    std::array<QLabel *, 3> Label2{};
    std::array<QPushButton *, 2> Command1{};

protected:
    // Every way of closing keeps the position.
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ApproachFrame *sheetScreen(const QString &form) const;
    int rowOf(int index) const;

    QObject *m_sheet = nullptr;
};

void RegisterSI_DAT_COPY();

} // namespace doza

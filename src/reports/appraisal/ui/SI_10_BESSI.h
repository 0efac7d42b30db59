#pragma once
// "評価条件別紙": the long text of appraisal conditions of the work file that does not fit on the report's
// first page, typed on a page-sized input and printed or previewed on its own sheet.
#include <QDialog>

class QPlainTextEdit;
class QScrollArea;
class QToolBar;

namespace doza {

class SI_10_BESSI : public QDialog {
    Q_OBJECT
public:
    explicit SI_10_BESSI(QWidget *parent = nullptr);

    // Shows the sheet modally.
    Q_INVOKABLE void Disp();

    void DATA_LOAD();
    // False when the database failed (the user has been told); the command then stops.
    bool DATA_SAVE();
    void PRN_MAIN(int mode);
    // The toolbar: every command saves first; "ID_戻る" closes, "ID_印刷開始" prints after asking,
    // "ID_プレビュー" previews.
    void ToolClick(const QString &id);

    QToolBar *SSActiveToolBars1;
    QScrollArea *SSScroll1;
    QPlainTextEdit *ImText1_1;

protected:
    void reject() override;

private:
    QString text() const;
};

} // namespace doza

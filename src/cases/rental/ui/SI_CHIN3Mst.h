#pragma once
// The effective rent and yield table "実質賃料－利回り表", a modal picker over the work file's table: the user
// edits the rows and may hand one back with its 代入 button.
#include <QDialog>

#include "grid/GridModel.h"

class QPushButton;

namespace doza {

class SpreadWidget;

class SI_CHIN3Mst : public QDialog {
    Q_OBJECT
public:
    // Loading the form creates or upgrades the table's file.
    explicit SI_CHIN3Mst(QWidget *parent = nullptr);
    // Unloading writes the ten rows back (once).
    ~SI_CHIN3Mst() override;

    // Shows the table modally; -1 when a row's 代入 was pressed (that row is the grid's active row), 0 when
    // it was closed. The rental card's caller sees only 地域名, 運用利回り and 償却期間.
    Q_INVOKABLE int Disp(QWidget *caller, bool rentalCaller);
    // The steps of Disp before the form shows.
    void Prepare(bool rentalCaller);
    // DATA_PUT, when it has not run yet.
    void Unload();

    GridModel grid; // vaSpread1
    SpreadWidget *vaSpread1 = nullptr;
    QPushButton *cmdRowInsert = nullptr; // cmdRow(0)
    QPushButton *cmdRowDelete = nullptr; // cmdRow(1)
    QPushButton *cmdCancel = nullptr;    // 閉じる
    int result = 0;

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    QString m_path;
    bool m_saved = false;
};

// The form by name, and the yield-picker hook of the cards set to this table.
void RegisterSI_CHIN3Mst();

} // namespace doza

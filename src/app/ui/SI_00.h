#pragma once
// The lot call-up list "呼出": the parent lots of the open work file with their summary prices; picking a
// row hands the lot to the screen that opened the list, which then loads it.
#include <QDialog>
#include <QPointer>
#include <vector>

#include "grid/ClaSpread.h"
#include "grid/GridModel.h"

namespace doza {

class SpreadWidget;

class SI_00 : public QDialog {
    Q_OBJECT
public:
    explicit SI_00(QWidget *parent = nullptr);

    // Fills the list and shows it modally; returns when it closes.
    Q_INVOKABLE void Disp();
    void SI_00_load();
    // Master file of the list: choice master 002 for index 0, else none.
    void mst_name(int index);
    QString masterFile() const { return m_masterFile; }
    // The grid's row event: calls the lot of the row up into the calling screen and closes the list; row 0
    // (the heading) does nothing.
    void CallUp(int row);

    GridModel &grid() { return m_grid; }
    SpreadWidget *vaSpread1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutGrid();
    QWidget *callingScreen() const;

    GridModel m_grid;
    ClaSpread m_spread;
    std::vector<QWidget *> m_controls;
    QString m_masterFile;
};

// Puts "SI_00" into the form registry.
void RegisterSI_00();

} // namespace doza

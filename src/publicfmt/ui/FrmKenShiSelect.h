#pragma once
// "STEP 4-1" of the public-format import wizard: the municipalities of the wizard's case list, of which the
// user marks some; "全事例適用" then marks in the wizard's list the cases of those municipalities, "他人事例適用"
// only those of other evaluators. Nothing but the marks of the wizard's list changes.
#include <QDialog>
#include <QStringList>

#include <vector>

#include "publicfmt/PrefectureTable.h"

class QLabel;
class QPushButton;

namespace doza {

class GridModel;
class RowRangeTick;
class SpreadWidget;

class FrmKenShiSelect : public QDialog {
    Q_OBJECT
public:
    explicit FrmKenShiSelect(QWidget *parent = nullptr);
    ~FrmKenShiSelect() override;

    // The caller's case list (marks in column 1, evaluator in 9, prefecture and city codes in 13 and 14) and the
    // wizard's evaluator; `codes` the municipality codes "ppccc", sorted here. Fills the list and shows the
    // dialog modally.
    void Disp(QWidget *obFrm, GridModel &cases, const QString &evaluator, QStringList &codes);
    // What Disp does before it shows the dialog.
    void Open(GridModel &cases, const QString &evaluator, QStringList &codes);

    // 全事例適用 (false) and 他人事例適用 (true): true when the marks were applied and the dialog hid.
    bool MarkCasesOfCities(bool othersOnly);
    // A double-click on a cell: a mark cell of a data row changes.
    void SpdDblClick(int col, int row);
    // A mouse release with Shift alone marks the rows from the row left down to the row entered (mark column).
    void SpdShiftRelease();

    GridModel &list() const;
    bool marked(int row) const;
    void setMarked(int row, bool on);

    QLabel *Label1_4;
    SpreadWidget *Spd;
    QPushButton *cmdOK;
    QPushButton *CSCmdBtn1_0;
    QPushButton *cmdCancel;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void FillCityList(QStringList &codes);

    GridModel *m_cases = nullptr;
    QString m_evaluator;
    std::vector<CityListRow> m_rows;
    RowRangeTick *m_range = nullptr;
    bool m_activated = false;
};

void RegisterFrmKenShiSelect();

} // namespace doza

#pragma once
// What the two point-import screens share: the municipality and price-time inputs with their code pick
// lists, the import list with its ticks, the buttons and the progress meter of an import. The card the
// imports work through is the screen's own; after an import the point master's card shows the last point.
#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>

#include "cases/points/PointCard.h"
#include "cases/points/import/KoukiImport.h"
#include "settings/ChoiceMasters.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace doza {

class FloatingListGuard;
class GridModel;
class SpreadWidget;

class PointImportForm : public QDialog, public ListBoxOwner {
    Q_OBJECT
public:
    ~PointImportForm() override;

    // What Disp does before it shows the screen modally.
    void Open(const QString &kind);
    QString Kind() const { return m_kind; }

    // The buttons' actions: 0 tick all, 1 untick all, 2 import, 3 close, 4 list, 5 choose the file.
    void Command(int index);
    virtual void DISP_DATA() = 0;
    virtual void Data_Get() = 0;
    virtual void disp_file() {}

    // The code master behind a number input: 0 the municipalities of the work file's prefecture, 1 the eras,
    // another index none.
    static QString mst_name(int index);

    // Events of the inputs, the pick list and the grid.
    void CodeInputFocused(int index);
    void PickListDoubleClicked(int listIndex);
    void GridClick(int col, int row);
    void GridMouseUp(Qt::KeyboardModifiers modifiers);

    PointImportConditions Conditions() const;
    QLineEdit *ImNumber1(int index) const { return m_number.at(size_t(index)); }
    QLineEdit *ImText1(int index) const { return m_text.at(size_t(index)); }
    QPushButton *CSCmdBtn1(int index) const { return m_cmd.at(size_t(index)); }
    QListWidget *List1() const { return m_list; }
    SpreadWidget *vaSpread1() const { return m_spread; }
    GridModel &grid() const;
    QProgressBar *CSMeter1() const { return m_meter; }
    // The input the focus was last moved to, for tests without a window system focus.
    QWidget *FocusTarget() const { return m_focusTarget; }

    // ListBoxOwner
    void ClearList() override;
    void AddListItem(const QString &text, qint32 rowNo) override;
    void HideList() override;
    void ShowEmptyHint(const QString &hint) override;
    void SetListBackColor(QRgb color) override;

protected:
    PointImportForm(const QString &formName, const QString &title, const QString &importCaption, bool withCoordinates,
                    QWidget *parent);
    // Called by Open after the municipality is set: the screen's own presets.
    virtual void Preset() {}
    // Runs an import with the buttons locked and the meter following it; the card then goes to the master.
    void runImport(const std::function<PointImportTally(PointCard &, const PointImportProgress &)> &run);
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The layout rows a screen adds to (under the inputs, above the list).
    QVBoxLayout *body() const { return m_body; }
    QGridLayout *inputs() const { return m_inputs; }
    PointCard &card() { return m_card; }
    void focusInput(QWidget *w);
    bool running() const { return m_running; }

private:
    void progress(int done, int total);

    QString m_kind;
    std::array<QLineEdit *, 3> m_number{};
    std::array<QLineEdit *, 2> m_text{};
    std::array<QPushButton *, 6> m_cmd{};
    QListWidget *m_list = nullptr;
    SpreadWidget *m_spread = nullptr;
    QProgressBar *m_meter = nullptr;
    QVBoxLayout *m_body = nullptr;
    QGridLayout *m_inputs = nullptr;
    PointCard m_card;
    QPointer<QWidget> m_focusTarget;
    QString m_listMaster;
    int m_listOwner = -1;
    int m_rowLeft = 0;
    int m_rowEntered = 0;
    bool m_running = false;
    FloatingListGuard *m_listGuard = nullptr;
};

} // namespace doza

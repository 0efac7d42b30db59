#pragma once
// The prefecture and municipality code inputs of the CSV screens with their floating pick list: the list
// opens under the input that gets the focus, PageUp and PageDown step through it by 30 entries, a click or a
// page step picks an entry, Enter looks a typed code up, and focus on any other control of the screen hides it.
#include <QObject>
#include <QString>
#include <array>

#include "settings/ui/ListWidgetBox.h"

class QLineEdit;
class QListWidget;
class QWidget;

namespace doza {

class CsvCodeInputs : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QWidget *owner = nullptr;           // the screen; the list floats over it
        std::array<QLineEdit *, 2> codes{}; // ImNumber1(0) prefecture, ImNumber1(1) municipality
        std::array<QLineEdit *, 2> names{}; // ImText1(0), ImText1(1)
        QWidget *afterCity = nullptr;       // the focus after a non-zero municipality (Cbo(0))
    };
    explicit CsvCodeInputs(const Controls &controls);
    ~CsvCodeInputs() override;

    // The code master of input 0 (prefecture) or 1 (municipality of input 0's prefecture); empty otherwise.
    QString MasterPath(int index) const;
    // The whole number the code input holds.
    double CodeValue(int index) const;

    void ShowCodePickList(int index);
    // Enter in code input i.
    void CodeEnter(int index);
    // PageUp (33) and PageDown (34) in the code input while its list is open.
    void CodePageKey(int keyCode);
    // A click on entry `row` (from 0) of the list.
    void ListClicked(int row);
    // The code input the list belongs to: -1 none.
    int listIndex() const { return m_listIndex; }

    QListWidget *List1 = nullptr;

    void HideList();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int inputOf(QObject *watched) const;
    void NextInputFocus(int index);
    void focusMoved(QWidget *now);

    Controls m_c;
    ListWidgetBox m_box{List1};
    int m_listIndex = -1;
    QString m_master;                      // the code master of the open list
    std::array<QString, 2> m_focusValue{}; // each input's value when it got the focus
};

} // namespace doza

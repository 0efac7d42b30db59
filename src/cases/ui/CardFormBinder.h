#pragma once
// Keeps the widgets of a case card and the card record in step. A card describes its inputs once as tables
// (array, index range, type, format); the binder makes the widgets into the parents it is given, writes the
// record into them (values, colours, enabled, visible) and reports what the user does with them. Grids are
// GridModels over card cells (array = grid name, index = column, row = row).
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "cases/CardBuffer.h"

class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QWidget;

namespace doza {

class GridModel;

enum class CardInputType {
    Text,   // a text input (QLineEdit, reporting input-method readings), `byteLimit` bytes of code page 932 at
            // most (0 = no limit)
    Number, // a number input (QLineEdit, right-aligned); shown through `format` (a VbFormat pattern such as
            // "#,##0.00") while it has no focus, else plainly with 0 as the empty text
    Option, // an option button of a group (QRadioButton); the value 1 is selected
    Check,  // a check box; the value 1 is ticked
    Label,  // a label showing the record's text (message panels, result lines); visible as the record says
    Button, // a command button; enabled and visible as the record says
};

// One run of inputs of one array: indexes first..last, laid out in `section` with `caption` (the caption of
// the first; the others get none unless listed separately) and `units`, the words shown right of the boxes,
// one per box in order and split at spaces (「年 月 日」 after a date's year, month and day).
struct CardInputRun {
    const char *array;
    int first;
    int last;
    CardInputType type;
    int section = 0;
    const char *caption = "";
    const char *format = ""; // Number: display pattern; Text: input format ("" = any)
    int byteLimit = 0;
    const char *units = "";
};

// Places one group of captioned boxes (caption null = none) from cell `n` of a grid of `perRow` caption and box
// pairs to a row, and moves `n` past it: the group starts the next row when it does not fit the rest of this
// one; one wider than a row gets a row of its own, its boxes side by side.
void PlaceCaptionedGroup(QGridLayout *layout, int &n, int perRow,
                         std::span<const std::pair<QLabel *, QWidget *>> cells);

// The binder follows every change of the record while it lives (CardBuffer::setOnChanged).
class CardFormBinder : public QObject {
    Q_OBJECT
public:
    CardFormBinder(CardBuffer &card, QObject *parent = nullptr);
    ~CardFormBinder() override;

    // Makes the widgets of `runs`, placed `perRow` inputs with their captions to a row of the section's grid
    // layout (`layoutOf(section)`; null = not placed). Returns nothing; find the widgets by address.
    void addInputs(std::span<const CardInputRun> runs, const std::function<QGridLayout *(int section)> &layoutOf,
                   int perRow = 3);
    // A check message under `section` moves to a full-width row of its own at the foot of its grid, kept while
    // it is hidden and as high as its most `lines`: the inputs stay put when it comes and goes.
    void reserveMessageRow(QLayout *section, const CardAddress &message, int lines = 1);
    // A caption panel of the record (its text, colours, visibility) shown as the caption of `input`, beside it;
    // a widget made for the panel already goes.
    void captionFrom(const CardAddress &panel, const CardAddress &input);
    // One widget made elsewhere, bound to an address (its type from the widget's class).
    void bind(const CardAddress &a, QWidget *w, const QString &format = QString(), int byteLimit = 0);
    // A grid of card cells: rows 1..rows × columns 1..cols of `model` mirror the record's cells of `grid`.
    void bindGrid(const QString &grid, GridModel *model, int rows, int cols);

    QWidget *widget(const CardAddress &a) const;
    QLineEdit *input(const CardAddress &a) const;
    QLabel *caption(const CardAddress &a) const;
    CardAddress addressOf(const QObject *w) const; // {"", -1} for an unbound widget
    const std::map<CardAddress, QWidget *> &widgets() const { return m_widgets; }
    // The model bound as grid `grid`; nullptr when none is.
    GridModel *boundGrid(const QString &grid) const {
        for (const Grid &g : m_grids)
            if (g.name == grid)
                return g.model;
        return nullptr;
    }

    // The record into the widgets: one address (a grid cell too), or all of them.
    void write(const CardAddress &a);
    void writeAll();
    // Colours, enabled, read-only and visible states from the record; addresses in `computed` show their value
    // in red unless the record gives a colour.
    void applyLooks(const std::vector<CardAddress> &computed = {});
    // Gives the focus to the input of an address (a section button is the owner's business).
    bool focus(const CardAddress &a);

    // While > 0 the record writes into the widgets without reporting changes (loads, clears).
    int binding() const { return m_binding; }

Q_SIGNALS:
    // The user changed a value; the record holds it already.
    void changed(const CardAddress &a);
    // The input method confirmed text typed into a text input; `reading` is its kana before conversion.
    void readingTyped(const CardAddress &a, const QString &reading);
    // Enter in an input; a grid's Enter is reported as the cell.
    void entered(const CardAddress &a);
    void focused(const CardAddress &a);
    void left(const CardAddress &a);
    // The re-open request of an input: a double-click.
    void reopen(const CardAddress &a);
    // A grid cell left by the user (old cell) and one clicked (button cells).
    void cellLeft(const CardAddress &a);
    void cellClicked(const CardAddress &a);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void edited(const CardAddress &a, const QVariant &value);
    void writeGridCell(const CardAddress &a);
    CardBuffer &m_card;
    int m_binding = 0;
    CardAddress m_editing{QString(), -1};
    std::map<CardAddress, QWidget *> m_widgets;
    std::map<CardAddress, QLabel *> m_captions;
    std::map<CardAddress, QString> m_formats;
    std::map<const QObject *, CardAddress> m_addressOf;
    struct Grid {
        QString name;
        GridModel *model;
        int rows;
        int cols;
    };
    std::vector<Grid> m_grids;
};

} // namespace doza

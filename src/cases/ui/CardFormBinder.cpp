#include "cases/ui/CardFormBinder.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <algorithm>
#include <utility>

#include "common/Paths.h"
#include "common/TextBytes.h"
#include "controls/InputLimit.h"
#include "controls/KanaCaptureEdit.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

constexpr QRgb kComputed = qRgb(255, 0, 0);

bool isNumberInput(const QWidget *w) {
    return w->property("cardNumber").toBool();
}

// The grid layout under `layout` that holds `w`.
QGridLayout *gridHolding(QLayout *layout, QWidget *w) {
    auto *grid = qobject_cast<QGridLayout *>(layout);
    if (grid && grid->indexOf(w) >= 0)
        return grid;
    for (int i = 0; layout && i < layout->count(); ++i)
        if (QLayout *inner = layout->itemAt(i)->layout())
            if (QGridLayout *found = gridHolding(inner, w))
                return found;
    return nullptr;
}

} // namespace

CardFormBinder::CardFormBinder(CardBuffer &card, QObject *parent) : QObject(parent), m_card(card) {
    m_card.setOnChanged([this](const CardAddress &a) { write(a); });
}

CardFormBinder::~CardFormBinder() {
    // The record outlives the screen: nothing of the screen may stay behind in it.
    m_card.setOnChanged(nullptr);
}

namespace {

// A caption that names only a unit or joins two boxes (「円/㎡」, 「年 月 日」, 「－」, 「階～」, 「～（ｍ）」).
bool unitOnly(const QString &caption) {
    static const QRegularExpression units(QStringLiteral("^[\\s/／~～%％円㎡㎥年月日階mｍ()（）－-]+$"));
    return units.match(caption).hasMatch();
}

// Whether an item of a run stays on the row of the item before it: the further boxes of a run (the parts of a
// date), a box without a caption of its own or with only a unit for one, and the next option of a group.
bool keptWithPrevious(const CardInputRun &run, int i, const CardInputRun *previous) {
    if (!previous)
        return false;
    switch (run.type) {
    case CardInputType::Text:
    case CardInputType::Number: {
        const QString own = QString::fromUtf8(run.caption ? run.caption : "");
        return i > run.first || own.isEmpty() || unitOnly(own);
    }
    case CardInputType::Option:
        return previous->type == CardInputType::Option && qstrcmp(previous->array, run.array) == 0;
    default:
        return false;
    }
}

} // namespace

void CardFormBinder::addInputs(std::span<const CardInputRun> runs,
                               const std::function<QGridLayout *(int section)> &layoutOf, int perRow) {
    // A box without a caption of its own belongs to the last captioned box before it (the year beside
    // 価格年, the parts of a date); so does a caption that names only a unit (「円/㎡」): its tooltip says so.
    QString owner;
    // The widgets are made first, then placed by groups: a group (a caption with the boxes it owns, a set of
    // options) stays on one row.
    struct Made {
        QGridLayout *layout;
        QLabel *caption; // null: no caption cell
        QWidget *widget;
        bool kept; // stays on the row of the item before it
    };
    std::vector<Made> made;
    const CardInputRun *previous = nullptr;
    QGridLayout *previousLayout = nullptr;
    for (const CardInputRun &run : runs) {
        QGridLayout *layout = layoutOf ? layoutOf(run.section) : nullptr;
        QWidget *parent = layout ? layout->parentWidget() : nullptr;
        for (int i = run.first; i <= run.last; ++i) {
            const QString array = QString::fromUtf8(run.array);
            const QString name = QStringLiteral("%1_%2").arg(array).arg(i);
            const QString caption =
                i == run.first && run.caption && *run.caption ? QString::fromUtf8(run.caption) : QString();
            QWidget *w = nullptr;
            switch (run.type) {
            case CardInputType::Text:
                // Text inputs report the readings the input method confirms (readingTyped).
                w = new KanaCaptureEdit(parent);
                w->setProperty("cardNumber", false);
                break;
            case CardInputType::Number:
                w = new QLineEdit(parent);
                w->setProperty("cardNumber", true);
                break;
            case CardInputType::Option:
                w = new QRadioButton(caption, parent);
                w->setAutoFillBackground(false);
                break;
            case CardInputType::Check:
                w = new QCheckBox(caption, parent);
                break;
            case CardInputType::Label:
                w = new QLabel(parent);
                break;
            case CardInputType::Button:
                w = new QPushButton(caption, parent);
                break;
            }
            w->setObjectName(name);
            const QString unitText = QString::fromUtf8(run.units ? run.units : "")
                                         .split(QLatin1Char(' '), Qt::SkipEmptyParts)
                                         .value(i - run.first);
            if (run.type == CardInputType::Text || run.type == CardInputType::Number) {
                const QString own = QString::fromUtf8(run.caption ? run.caption : "");
                const bool unit = unitOnly(own);
                if (!own.isEmpty() && !unit && i == run.first) {
                    owner = own;
                } else if (!owner.isEmpty()) {
                    static const char *const kDateParts[] = {"年", "月", "日"};
                    QString tip = owner;
                    if (unit && i == run.first)
                        tip += QLatin1Char(' ') + own;
                    else if (!unitText.isEmpty())
                        tip += QLatin1Char(' ') + QString(unitText).remove(QChar(0xFF5E));
                    else if (own.isEmpty() && run.last - run.first == 2)
                        tip += QLatin1Char(' ') + QString::fromUtf8(kDateParts[i - run.first]);
                    w->setToolTip(tip);
                }
            }
            bind({array, i}, w, QString::fromUtf8(run.format), run.byteLimit);
            const bool kept = layout == previousLayout && keptWithPrevious(run, i, previous);
            previous = &run;
            previousLayout = layout;
            if (!layout)
                continue;
            QLabel *label = nullptr;
            if (run.type == CardInputType::Text || run.type == CardInputType::Number ||
                run.type == CardInputType::Label) {
                label = new QLabel(caption, parent);
                label->setBuddy(w);
                m_captions[{array, i}] = label;
            }
            QWidget *cell = w;
            if (!unitText.isEmpty()) {
                // The box and its unit share one cell, the unit just right of it.
                cell = new QWidget(parent);
                auto *row = new QHBoxLayout(cell);
                row->setContentsMargins(0, 0, 0, 0);
                row->setSpacing(2);
                w->setParent(cell);
                row->addWidget(w, 1);
                auto *unit = new QLabel(unitText, cell);
                unit->setObjectName(name + QStringLiteral("_unit"));
                row->addWidget(unit);
                cell->setProperty("withUnit", true);
            }
            made.push_back({layout, label, cell, kept});
        }
    }
    std::map<QGridLayout *, int> placed;
    for (size_t first = 0; first < made.size();) {
        size_t end = first + 1;
        bool units = made[first].widget != nullptr && made[first].widget->property("withUnit").toBool();
        while (end < made.size() && made[end].kept) {
            units = units || made[end].widget->property("withUnit").toBool();
            ++end;
        }
        std::vector<std::pair<QLabel *, QWidget *>> cells;
        for (size_t k = first; k < end; ++k)
            cells.emplace_back(made[k].caption, made[k].widget);
        QGridLayout *layout = made[first].layout;
        int &n = placed[layout];
        const int count = int(cells.size());
        if (units && count > 1 && count <= perRow) {
            // Boxes with units read as one line (「[年]年[月]月[日]日」): side by side after the group's caption,
            // in the room of the cells they would take, without the caption cells between them.
            if (n % perRow != 0 && n % perRow + count > perRow)
                n += perRow - n % perRow;
            QWidget *parent = layout->parentWidget();
            auto *line = new QWidget(parent);
            auto *row = new QHBoxLayout(line);
            row->setContentsMargins(0, 0, 0, 0);
            for (size_t k = 0; k < cells.size(); ++k) {
                const auto &[caption, box] = cells[k];
                if (caption && k > 0) {
                    caption->setParent(line);
                    row->addWidget(caption);
                }
                box->setParent(line);
                row->addWidget(box, 1);
            }
            if (QLabel *caption = cells.front().first)
                layout->addWidget(caption, n / perRow, 2 * (n % perRow));
            layout->addWidget(line, n / perRow, 2 * (n % perRow) + 1, 1, 2 * count - 1);
            n += count;
        } else {
            PlaceCaptionedGroup(layout, n, perRow, cells);
        }
        first = end;
    }
}

void PlaceCaptionedGroup(QGridLayout *layout, int &n, int perRow,
                         std::span<const std::pair<QLabel *, QWidget *>> cells) {
    const int count = int(cells.size());
    if (n % perRow != 0 && n % perRow + count > perRow)
        n += perRow - n % perRow; // the group starts the next row
    if (count <= perRow) {
        for (const auto &[caption, box] : cells) {
            if (caption)
                layout->addWidget(caption, n / perRow, 2 * (n % perRow));
            layout->addWidget(box, n / perRow, 2 * (n % perRow) + 1);
            ++n;
        }
        return;
    }
    auto *row = new QHBoxLayout;
    for (const auto &[caption, box] : cells) {
        if (caption)
            row->addWidget(caption);
        row->addWidget(box, 1);
    }
    row->addStretch(0);
    layout->addLayout(row, n / perRow, 0, 1, 2 * perRow);
    n += perRow;
}

void CardFormBinder::reserveMessageRow(QLayout *section, const CardAddress &message, int lines) {
    QWidget *w = widget(message);
    QGridLayout *grid = w ? gridHolding(section, w) : nullptr;
    if (!grid)
        return;
    grid->removeWidget(w);
    grid->addWidget(w, grid->rowCount(), 0, 1, -1);
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
    w->setFixedHeight(lines * w->fontMetrics().lineSpacing() + 4);
    // Its caption, shown and hidden with it, keeps its cell as well.
    if (QLabel *c = caption(message)) {
        QSizePolicy kept = c->sizePolicy();
        kept.setRetainSizeWhenHidden(true);
        c->setSizePolicy(kept);
    }
}

void CardFormBinder::captionFrom(const CardAddress &panel, const CardAddress &input) {
    QLabel *label = caption(input);
    if (!label)
        return;
    if (QWidget *old = widget(panel)) {
        m_addressOf.erase(old);
        if (const auto it = m_captions.find(panel); it != m_captions.end()) {
            delete it->second;
            m_captions.erase(it);
        }
        delete old; // leaves its layout
    }
    m_formats.erase(panel);
    bind(panel, label);
}

void CardFormBinder::bind(const CardAddress &a, QWidget *w, const QString &format, int byteLimit) {
    m_widgets[a] = w;
    m_addressOf[w] = a;
    if (!format.isEmpty())
        m_formats[a] = format;
    w->installEventFilter(this);
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        if (isNumberInput(e) || a.array.startsWith(QLatin1String("ImN_"))) {
            e->setProperty("cardNumber", true);
            e->setAlignment(Qt::AlignRight);
            connect(e, &QLineEdit::textEdited, this,
                    [this, a](const QString &t) { edited(a, Val(QString(t).remove(QLatin1Char(',')))); });
        } else {
            // Typing past the card's byte limit is refused with the note, never cut at the end.
            if (byteLimit > 0)
                LimitTextInput(e, {0, byteLimit});
            connect(e, &QLineEdit::textEdited, this, [this, a](const QString &t) { edited(a, t); });
        }
        connect(e, &QLineEdit::returnPressed, this, [this, a] { Q_EMIT entered(a); });
        if (auto *kana = qobject_cast<KanaCaptureEdit *>(e))
            connect(kana, &KanaCaptureEdit::readingConfirmed, this, [this, a](const QString &reading) {
                if (!m_binding)
                    Q_EMIT readingTyped(a, reading);
            });
    } else if (auto *r = qobject_cast<QRadioButton *>(w)) {
        connect(r, &QRadioButton::toggled, this, [this, a](bool on) {
            if (on)
                edited(a, 1.0);
            else if (!m_binding)
                m_card.set(a, 0.0);
        });
    } else if (auto *k = qobject_cast<QCheckBox *>(w)) {
        connect(k, &QCheckBox::toggled, this, [this, a](bool on) { edited(a, on ? 1.0 : 0.0); });
    } else if (auto *b = qobject_cast<QPushButton *>(w)) {
        connect(b, &QPushButton::clicked, this, [this, a] {
            if (!m_binding)
                Q_EMIT cellClicked(a);
        });
    }
}

void CardFormBinder::bindGrid(const QString &grid, GridModel *model, int rows, int cols) {
    m_grids.push_back({grid, model, rows, cols});
    connect(model, &GridModel::Change, this, [this, grid, model](int col, int row) {
        if (m_binding)
            return;
        edited(CardAddress::Cell(grid, col, row), model->GetText(col, row));
    });
    connect(model, &GridModel::LeaveCell, this, [this, grid](int col, int row, int, int, bool *) {
        if (!m_binding && row >= 1)
            Q_EMIT cellLeft(CardAddress::Cell(grid, col, row));
    });
    connect(model, &GridModel::ButtonClicked, this, [this, grid](int col, int row, int) {
        if (!m_binding)
            Q_EMIT cellClicked(CardAddress::Cell(grid, col, row));
    });
}

QWidget *CardFormBinder::widget(const CardAddress &a) const {
    const auto it = m_widgets.find(a);
    return it == m_widgets.end() ? nullptr : it->second;
}

QLineEdit *CardFormBinder::input(const CardAddress &a) const {
    return qobject_cast<QLineEdit *>(widget(a));
}

QLabel *CardFormBinder::caption(const CardAddress &a) const {
    const auto it = m_captions.find(a);
    return it == m_captions.end() ? nullptr : it->second;
}

CardAddress CardFormBinder::addressOf(const QObject *w) const {
    const auto it = m_addressOf.find(w);
    return it == m_addressOf.end() ? CardAddress{QString(), -1} : it->second;
}

void CardFormBinder::edited(const CardAddress &a, const QVariant &value) {
    if (m_binding)
        return;
    // The edited widget shows the value already; every other widget the change touches is written.
    const CardAddress previous = std::exchange(m_editing, a);
    m_card.set(a, value);
    m_editing = previous;
    Q_EMIT changed(a);
}

void CardFormBinder::writeGridCell(const CardAddress &a) {
    for (const Grid &g : m_grids)
        if (g.name == a.array && a.row >= 1 && a.row <= g.rows && a.index >= 1 && a.index <= g.cols)
            g.model->SetText(a.index, a.row, m_card.cell(a.array, a.index, a.row));
}

void CardFormBinder::write(const CardAddress &a) {
    if (a == m_editing)
        return;
    ++m_binding;
    if (a.row >= 0) {
        writeGridCell(a);
    } else if (QWidget *w = widget(a)) {
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            if (isNumberInput(e)) {
                const double v = m_card.number(a.array, a.index);
                const auto format = m_formats.find(a);
                if (format != m_formats.end() && !e->hasFocus())
                    e->setText(VbFormat(v, format->second));
                else
                    e->setText(v == 0 ? QString() : QString::number(v, 'g', 15));
            } else {
                e->setText(m_card.text(a.array, a.index));
            }
        } else if (auto *r = qobject_cast<QRadioButton *>(w)) {
            r->setChecked(m_card.number(a.array, a.index) == 1);
        } else if (auto *k = qobject_cast<QCheckBox *>(w)) {
            k->setChecked(m_card.number(a.array, a.index) == 1);
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            // Captions keep the CR LF of the record; a label breaks its line at the LF alone.
            l->setText(m_card.text(a.array, a.index).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        }
    }
    --m_binding;
}

void CardFormBinder::writeAll() {
    for (const auto &[a, w] : m_widgets)
        write(a);
    for (const Grid &g : m_grids)
        for (int row = 1; row <= g.rows; ++row)
            for (int col = 1; col <= g.cols; ++col)
                write(CardAddress::Cell(g.name, col, row));
}

void CardFormBinder::applyLooks(const std::vector<CardAddress> &computed) {
    for (const auto &[a, w] : m_widgets) {
        const bool on = m_card.enabled(a);
        QString style;
        // White is the look of a free input: a disabled one without a colour of its own looks disabled.
        if (const QColor back = m_card.colour(a); back.isValid() && (on || back != QColor(Qt::white)))
            style += QStringLiteral("background-color: %1;").arg(back.name());
        QColor text = m_card.colour(a, CardBuffer::ColourRole::Value);
        if (!text.isValid() && std::find(computed.begin(), computed.end(), a) != computed.end())
            text = QColor(kComputed);
        if (text.isValid())
            style += QStringLiteral("color: %1;").arg(text.name());
        w->setStyleSheet(style);
        // Disabled: no focus and no typing, as a lock taken from a register; read-only: focused, not typed over.
        w->setEnabled(on);
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setReadOnly(m_card.readOnly(a));
        w->setVisible(m_card.visible(a));
        if (QLabel *c = caption(a))
            c->setVisible(m_card.visible(a));
        // A unit goes with its box.
        if (QWidget *cell = w->parentWidget())
            if (auto *unit =
                    cell->findChild<QLabel *>(w->objectName() + QStringLiteral("_unit"), Qt::FindDirectChildrenOnly))
                unit->setVisible(m_card.visible(a));
    }
}

bool CardFormBinder::focus(const CardAddress &a) {
    QWidget *w = widget(a);
    if (!w || !w->isVisible() || !w->isEnabled())
        return false;
    w->setFocus(Qt::OtherFocusReason);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->selectAll();
    // A card scrolled away from the input brings it into sight; setFocus alone does not scroll.
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(p))
            area->ensureWidgetVisible(w);
    return true;
}

bool CardFormBinder::eventFilter(QObject *watched, QEvent *event) {
    const auto it = m_addressOf.find(watched);
    if (it != m_addressOf.end()) {
        const CardAddress a = it->second;
        switch (event->type()) {
        case QEvent::FocusIn:
            if (auto *e = qobject_cast<QLineEdit *>(watched); e && isNumberInput(e) && m_formats.contains(a)) {
                ++m_binding;
                const double v = m_card.number(a.array, a.index);
                e->setText(v == 0 ? QString() : QString::number(v, 'g', 15));
                --m_binding;
            }
            Q_EMIT focused(a);
            break;
        case QEvent::FocusOut:
            Q_EMIT left(a);
            if (qobject_cast<QLineEdit *>(watched))
                write(a);
            break;
        case QEvent::MouseButtonDblClick:
            Q_EMIT reopen(a);
            break;
        case QEvent::KeyPress: {
            // Enter on a check box or option moves on as in an input.
            auto *key = static_cast<QKeyEvent *>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !qobject_cast<QLineEdit *>(watched) &&
                !qobject_cast<QPushButton *>(watched)) {
                Q_EMIT entered(a);
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace doza

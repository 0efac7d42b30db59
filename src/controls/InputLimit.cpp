#include "controls/InputLimit.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QToolTip>
#include <algorithm>
#include <utility>

namespace doza {

TextLimitValidator::TextLimitValidator(TextLimit limit, const QValidator *inner, QObject *parent)
    : QValidator(parent), m_limit(limit), m_inner(inner) {}

QValidator::State TextLimitValidator::validate(QString &input, int &pos) const {
    const State inner = m_inner ? m_inner->validate(input, pos) : Acceptable;
    if (inner == Invalid)
        return Invalid;
    if (!m_limit.fits(input)) {
        m_refused = true;
        return Invalid;
    }
    return inner;
}

void TextLimitValidator::fixup(QString &input) const {
    if (m_inner)
        m_inner->fixup(input);
}

bool TextLimitValidator::takeRefusal() const {
    return std::exchange(m_refused, false);
}

TextLimitValidator *LimitTextInput(QLineEdit *box, TextLimit limit) {
    if (auto *own = qobject_cast<TextLimitValidator *>(const_cast<QValidator *>(box->validator()))) {
        own->setLimit(limit);
        return own;
    }
    auto *v = new TextLimitValidator(limit, box->validator(), box);
    box->setValidator(v);
    QObject::connect(box, &QLineEdit::inputRejected, v, [box, v] {
        if (v->takeRefusal())
            ShowInputNote(box, v->limit().note());
    });
    return v;
}

void ShowInputNote(QWidget *box, const QString &note) {
    const QPoint under = box->mapToGlobal(QPoint(0, box->height()));
    QToolTip::showText(under, note, box);
    // A tool tip stands a mouse pointer's height below the point given, which under a grid cell is over the
    // next row: the note is moved up to the input's foot, or above the input where the screen ends below it.
    for (QWidget *tip : QApplication::topLevelWidgets()) {
        if (!tip->inherits("QTipLabel") || !tip->isVisible())
            continue;
        QPoint at = under;
        if (const QScreen *screen = box->screen()) {
            const QRect area = screen->availableGeometry();
            if (at.y() + tip->height() > area.bottom() + 1)
                at.setY(box->mapToGlobal(QPoint(0, 0)).y() - tip->height());
            at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - tip->width())));
        }
        tip->move(at);
    }
}

} // namespace doza

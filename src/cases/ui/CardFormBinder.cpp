#include "cases/ui/CardFormBinder.h"

namespace doza {

CardFormBinder::CardFormBinder(CardBuffer &card, QObject *parent) : QObject(parent), m_card(card) {}
CardFormBinder::~CardFormBinder() = default;
bool CardFormBinder::eventFilter(QObject *watched, QEvent *event) {
    return QObject::eventFilter(watched, event);
}

} // namespace doza

/*
 * Accepts a text of exactly the limit and refuses one byte more, without an Intermediate state.
 */
#include "controls/ByteLimitValidator.h"

#include "platform/text/Cp932.h"

namespace doza {

QValidator::State ByteLimitValidator::validate(QString &input, int &) const {
    return Cp932ByteLength(input) <= m_limit ? Acceptable : Invalid;
}

} // namespace doza

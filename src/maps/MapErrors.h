#pragma once
// The map's steps report an error raised inside them in the standard error box and give false.
#include <QString>
#include <exception>

#include "common/ErrorBox.h"
#include "platform/db/DbError.h"

namespace doza {

template <class Step> bool MapGuarded(Step &&step) {
    try {
        return step();
    } catch (const DbError &e) {
        ShowErrorBox(e.number, e.description);
    } catch (const std::exception &e) {
        ShowErrorBox(5, QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace doza

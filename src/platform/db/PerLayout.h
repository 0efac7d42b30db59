#pragma once
// A value worked out from a table's layout (a statement's text, its column types) once and kept while that
// layout lives: made again when the layout has gone, a new one at the same address included.
#include <cstddef>
#include <map>
#include <memory>
#include <utility>

#include "platform/db/DbMeta.h"

namespace doza {

template <class Key, class T> class PerLayout {
public:
    // The value of `meta` and `key`, made by `make` when there is none for this layout yet. The reference holds
    // until the next call.
    template <class Make> T &of(const std::shared_ptr<TableMeta> &meta, const Key &key, Make &&make) {
        if (known_.size() > kLayoutsKept)
            known_.clear(); // layouts long gone
        Slot &slot = known_[{meta.get(), key}];
        if (slot.layout.expired() || slot.layout.lock() != meta) {
            slot.value = make();
            slot.layout = meta;
        }
        return slot.value;
    }

private:
    static constexpr std::size_t kLayoutsKept = 256;
    struct Slot {
        std::weak_ptr<const TableMeta> layout;
        T value{};
    };
    std::map<std::pair<const TableMeta *, Key>, Slot> known_;
};

} // namespace doza

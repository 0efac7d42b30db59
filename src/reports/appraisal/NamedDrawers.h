#pragma once
// The drawers the print runs look up by name: the report pages and the case cards install theirs the same way.
#include <QString>
#include <map>
#include <utility>

namespace doza {

// Installs drawer under name (an empty one removes the name) and returns the drawer it replaces.
template <class Drawer>
Drawer ReplaceNamedDrawer(std::map<QString, Drawer> &drawers, const QString &name, Drawer drawer) {
    Drawer previous;
    if (const auto it = drawers.find(name); it != drawers.end())
        previous = std::move(it->second);
    if (drawer)
        drawers[name] = std::move(drawer);
    else
        drawers.erase(name);
    return previous;
}

// The drawer installed under name, or an empty one.
template <class Drawer> Drawer NamedDrawerOf(const std::map<QString, Drawer> &drawers, const QString &name) {
    const auto it = drawers.find(name);
    return it == drawers.end() ? Drawer() : it->second;
}

} // namespace doza

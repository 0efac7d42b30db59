#pragma once
// A map page that records the calls it is given and holds its form fields, for tests of the map window's
// logic without a browser.
#include <QHash>
#include <QStringList>
#include <functional>

#include "maps/MapPageLink.h"

namespace doza::test {

class FakeMapPage : public MapPageLink {
public:
    QStringList calls;
    QHash<QString, QString> fields{{QStringLiteral("boxID"), {}},
                                   {QStringLiteral("boxLat"), {}},
                                   {QStringLiteral("boxLon"), {}},
                                   {QStringLiteral("boxZoom"), {}}};
    QList<Choice> selectEvt{{QStringLiteral("SELECT_MARKER"), false}, {QStringLiteral("MOVE_MARKER"), false}};
    bool window = true;
    // Calls starting with this text fail (an empty text fails none).
    QString failPrefix;
    // Answers getMapScale() by writing boxZoom.
    QString zoom = QStringLiteral("15");
    // Sees each call as it runs.
    std::function<void(const QString &)> onRun;

    bool HasWindow() const override { return window; }
    bool Run(const QString &call, QString &error) override {
        calls << call;
        if (onRun)
            onRun(call);
        if (!window) {
            error = QStringLiteral("no page window");
            return false;
        }
        if (!failPrefix.isEmpty() && call.startsWith(failPrefix)) {
            error = QStringLiteral("script error: ") + call;
            return false;
        }
        if (call == u"getMapScale()")
            fields[QStringLiteral("boxZoom")] = zoom;
        return true;
    }
    bool Field(const QString &name, QString &value) override {
        if (!fields.contains(name))
            return false;
        value = fields.value(name);
        return true;
    }
    bool SetField(const QString &name, const QString &value) override {
        if (!fields.contains(name))
            return false;
        fields[name] = value;
        return true;
    }
    bool Choices(const QString &name, QList<Choice> &out) override {
        if (name != u"select_evt")
            return false;
        out = selectEvt;
        return true;
    }
    bool SetChoiceChecked(const QString &name, int index, bool checked) override {
        if (name != u"select_evt" || index < 0 || index >= selectEvt.size())
            return false;
        selectEvt[index].checked = checked;
        return true;
    }
    // The calls that start with `prefix`.
    QStringList CallsOf(const QString &prefix) const {
        QStringList out;
        for (const QString &c : calls)
            if (c.startsWith(prefix))
                out << c;
        return out;
    }
};

} // namespace doza::test

#include "approach/ui/ApproachMapCallers.h"

#include "approach/ApproachScreen.h"
#include "approach/ui/SI_05.h"
#include "approach/ui/SI_08.h"
#include "controls/FormHelpers.h"
#include "maps/MapCaller.h"

namespace doza {

namespace {

template <class Form>
Form *loaded(const char *name) {
    return qobject_cast<Form *>(FindLoadedForm(QString::fromLatin1(name)));
}

MapLotKey lotOf(ApproachScreen &s) {
    MapLotKey key;
    key.number = s.text(0);
    key.sub1 = s.number(0);
    key.sub2 = s.number(1);
    return key;
}

class SalesComparisonCaller : public MapCaller {
public:
    explicit SalesComparisonCaller(SI_05 *form) : m_form(form) {}
    MapLotKey LotKey() const override { return lotOf(m_form->screen()); }
    QList<MapCaseKey> SlotKeys() const override {
        // ａ, ｂ, ｃ, ｄ or 予1, 予2: the case key's text and number inputs.
        static constexpr int kSlots[5][2] = {{1, 2}, {4, 16}, {7, 30}, {13, 54}, {16, 66}};
        QList<MapCaseKey> keys;
        for (const auto &slot : kSlots)
            keys.append({m_form->screen().text(slot[0]), m_form->screen().number(slot[1])});
        return keys;
    }

private:
    SI_05 *m_form;
};

class PublishedPointCaller : public MapCaller {
public:
    explicit PublishedPointCaller(SI_08 *form) : m_form(form) {}
    MapLotKey LotKey() const override { return lotOf(m_form->screen()); }
    MapPointKey PointKey(int kind) const override {
        const int n = kind == 1 ? 2 : 43, t = kind == 1 ? 1 : 18;
        ApproachScreen &s = m_form->screen();
        return {s.number(n), s.text(t), s.number(n + 1), s.number(n + 2)};
    }
    bool PointLinked(int kind) const override { return m_form->linked(kind); }
    void AdoptPoint(int kind, const MapPointKey &key) override {
        m_form->AdoptMapPoint(kind, key.no, key.number, key.sub1, key.sub2);
    }
    void ClearPoint(int kind) override { m_form->ClearMapPoint(kind); }

private:
    SI_08 *m_form;
};

} // namespace

void RegisterApproachMapCallers() {
    RegisterMapCaller(QStringLiteral("SI_05"), []() -> std::unique_ptr<MapCaller> {
        if (SI_05 *form = loaded<SI_05>("SI_05"))
            return std::make_unique<SalesComparisonCaller>(form);
        return nullptr;
    });
    RegisterMapCaller(QStringLiteral("SI_08"), []() -> std::unique_ptr<MapCaller> {
        if (SI_08 *form = loaded<SI_08>("SI_08"))
            return std::make_unique<PublishedPointCaller>(form);
        return nullptr;
    });
}

} // namespace doza

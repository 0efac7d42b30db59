/*
 * Gives the map window the lot keys of two screens and takes coordinates back from it, with each
 * source registered under its form name. The register source works on the shared register entry,
 * so what it reads and writes is the record the open screen binds. The list source reads its
 * form's grid when asked and builds one key per ticked row. Each factory looks up the loaded form
 * first and returns null without it.
 */
#include "lots/ui/LotMapCallers.h"

#include <QLineEdit>

#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/RegisterStore.h"
#include "lots/ui/SI_02.h"
#include "lots/ui/SI_02_0.h"
#include "maps/MapCaller.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// The register screen: its record is the register entry the screen binds.
class RegisterCaller : public MapCaller {
public:
    MapLotKey LotKey() const override {
        const RegisterRecord &r = registerEntry().inputs;
        return {r.Number(0), r.Text(0), r.Text(1), r.Number(2), r.Number(3)};
    }
    void TakeCoordinates(double latitude, double longitude) override {
        RegisterRecord &r = registerEntry().inputs;
        // Fields 87 and 88 and the final mark change together; clearing the position on the
        // register screen zeroes both and takes the mark off again.
        r.SetNumber(87, latitude);
        r.SetNumber(88, longitude);
        r.SetFinal(true);
    }
};

// The register list: the ticked rows of its grid.
class RegisterListCaller : public MapCaller {
public:
    explicit RegisterListCaller(SI_02_0 *form) : m_form(form) {}
    // The municipality whose register the list shows.
    MapLotKey LotKey() const override {
        MapLotKey key;
        // Val stops reading at a comma, so "1,234" would give 1 if the separators were left in.
        key.cityNo = Val(m_form->ImNumber1(0)->text().remove(u','));
        return key;
    }
    QList<MapLotKey> TickedLots() const override {
        QList<MapLotKey> lots;
        const GridModel *grid = m_form->vaSpread1() ? m_form->vaSpread1()->grid() : nullptr;
        if (!grid)
            return lots;
        for (int row = 1; row <= grid->MaxRows(); ++row) {
            const QString tick = grid->GetText(1, row);
            // A nonzero number or "True" in either case counts as ticked: "1" and "true" pass,
            // while "0" and an empty cell are skipped.
            if (Val(tick) == 0 && tick.compare(u"True", Qt::CaseInsensitive) != 0)
                continue;
            lots.append({Val(grid->GetText(13, row)), grid->GetText(2, row), grid->GetText(4, row),
                         Val(grid->GetText(5, row)), Val(grid->GetText(6, row))});
        }
        return lots;
    }

private:
    SI_02_0 *m_form;
};

} // namespace

void RegisterLotMapCallers() {
    RegisterMapCaller(QStringLiteral("SI_02"), []() -> std::unique_ptr<MapCaller> {
        if (!FindLoadedForm(QStringLiteral("SI_02")))
            return nullptr;
        return std::make_unique<RegisterCaller>();
    });
    RegisterMapCaller(QStringLiteral("SI_02_0"), []() -> std::unique_ptr<MapCaller> {
        if (auto *form = qobject_cast<SI_02_0 *>(FindLoadedForm(QStringLiteral("SI_02_0"))))
            return std::make_unique<RegisterListCaller>(form);
        return nullptr;
    });
}

} // namespace doza

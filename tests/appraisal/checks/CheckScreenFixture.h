#pragma once
// The check screens over the lot list: one opened from a caller (deleted when it closes), the returns to the
// menu counted, and a grid column read as texts.
#include <QStringList>
#include <QVariant>

#include "approach/ui/ApproachScreenFixture.h"
#include "grid/GridModel.h"
#include "lots/LotListFixture.h"
#include "reports/output/ui/PrinterSink.h"

namespace doza::test {

template <class Screen> class CheckScreenFixture : public ApproachScreenFixture<LotListFixture> {
protected:
    void SetUp() override {
        ApproachScreenFixture::SetUp();
        Screen::SetReturnToMenu([this] { ++menuShown; });
    }
    void TearDown() override {
        Screen::SetReturnToMenu({});
        SetPrinterOutputFile(QString());
        ApproachScreenFixture::TearDown();
    }
    Screen *open(const QVariant &caller = QStringLiteral("SI_MENU1")) {
        auto *f = new Screen;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Disp({caller});
        return f;
    }
    static QStringList column(const GridModel &g, int col) {
        QStringList out;
        for (int r = 1; r <= g.MaxRows(); ++r)
            out << g.GetText(col, r);
        return out;
    }
    int menuShown = 0;
};

} // namespace doza::test

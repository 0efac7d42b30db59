// The three pages of the rental card: the inputs of each page from the item tables, the two candidate panels
// and the buttons of the pages.
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <tuple>

#include "cases/rental/RentalInputs.h"
#include "cases/rental/ui/SI_S05.h"

namespace doza {

using namespace rental;

void SI_S05::buildCard() {
    auto layoutOf = [this](int section) { return sectionLayout(section); };
    binder().addInputs(kPage1Inputs, layoutOf, 4);

    // The candidate panels sit under the rents of page 1; the card decides when they show.
    QGridLayout *page1 = sectionLayout(0);
    const char *const kPanels[] = {"PanelChin1_S05_1", "PanelChin2_S05_1"};
    for (int p = 0; p < 2; ++p) {
        auto *panel = new QFrame(section(0));
        panel->setObjectName(QString::fromUtf8(kPanels[p]));
        panel->setFrameShape(QFrame::StyledPanel);
        auto *grid = new QGridLayout(panel);
        binder().addInputs(
            std::span<const CardInputRun>(kCandidateInputs).subspan(size_t(2 * p), 2), [grid](int) { return grid; },
            2);
        page1->addWidget(panel, page1->rowCount(), 0, 1, 4);
        binder().bind({QString::fromUtf8(kPanels[p]), 0}, panel);
    }
    for (int i : {6, 7})
        if (QPushButton *b = pageButton(QStringLiteral("CSCmdBtn_S05_1"), i))
            b->setToolTip(QStringLiteral("候補値を月額支払賃料に代入する。"));

    // The second floor kind follows 階～ in the table but belongs to 階層 with the first.
    if (QWidget *kind = binder().widget({QStringLiteral("ImT_S05_1"), 14}))
        kind->setToolTip(QStringLiteral("階層"));
    binder().addInputs(kPage2Inputs, layoutOf, 4);
    binder().addInputs(kPage3Inputs, layoutOf, 2);
    if (QPushButton *b = pageButton(QStringLiteral("CSCmd_S05_3"), 0))
        b->setToolTip(QStringLiteral("時点修正率表"));

    // The key check, the era checks and the その他 check, each on a row of its own.
    const std::tuple<int, const char *, int> notes[] = {
        {0, "MsgPanelKanriNo", 0}, {0, "MsgWareki", 0}, {0, "MsgWareki", 1},
        {0, "MsgWareki", 2},       {1, "MsgPanel", 1},  {1, "MsgWareki", 3}};
    for (const auto &[s, array, index] : notes)
        binder().reserveMessageRow(sectionLayout(s), {QString::fromUtf8(array), index});

    connect(&binder(), &CardFormBinder::readingTyped, this,
            [this](const CardAddress &a, const QString &reading) { S05ReadingTyped(card(), a, reading, hooks()); });
    connect(&binder(), &CardFormBinder::cellClicked, this, [this](const CardAddress &a) {
        if (a.row < 0 && qobject_cast<QPushButton *>(binder().widget(a)))
            pageCommand(a);
    });
    S05InitPanels(card());
}

QPushButton *SI_S05::pageButton(const QString &array, int index) const {
    return qobject_cast<QPushButton *>(binder().widget({array, index}));
}

} // namespace doza

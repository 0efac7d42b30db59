// The transaction card's buttons that reach outside the card: the sentence library of a text box, the route
// to a named place on the web map and the nearest-place search.
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/TransactionCard.h"
#include "cases/calc/SentenceRequest.h"
#include "cases/calc/ui/SI_BUN.h"
#include "cases/transaction/RouteLookup.h"
#include "cases/transaction/ui/SI_T01.h"
#include "controls/Twips.h"
#include "maps/ui/PointSearch.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

namespace {

struct SentenceButton {
    int page;
    int index;
    const char *master;
    int maxLen;
    const char *callerTag;
    int target; // index in ImT_T01_<tag page>
};

constexpr SentenceButton kSentenceButtons[] = {
    {2, 0, "BUN_063", 40, "SI_T01_2", 19},  {3, 1, "BUN_064", 400, "SI_T01_3", 25},
    {3, 4, "BUN_071", 580, "SI_T01_1", 15}, {3, 5, "BUN_072", 72, "SI_T01_3", 26},
    {3, 6, "BUN_072", 72, "SI_T01_3", 29},  {3, 7, "BUN_072", 72, "SI_T01_3", 30},
};

const char *const kRouteButtonNames[kRouteButtons] = {"Cmd_Eki", "Cmd_Bus", "Cmd_Pulic", "Cmd_Busi", "Cmd_Etc"};
const char *const kRouteCaptions[kRouteButtons] = {
    "駅ルート",       "バス停ルート",   "公共施設ルート", "商業施設ルート", "その他ルート", "圏域中心ルート",
    "商業中心ルート", "幹線道路ルート", "その他①ルート",  "その他②ルート",  "その他③ルート"};

QString routeButtonName(int i) {
    return i < 5 ? QString::fromUtf8(kRouteButtonNames[i]) : QStringLiteral("cmdGoogle_%1").arg(i - 5);
}

// The sentence button's tooltip names the text it writes into.
QString sentenceTip(const SentenceButton &b) {
    const QString array = QStringLiteral("ImT_T01_") + QString::fromUtf8(b.callerTag).right(1);
    for (const TransactionCardItem &item : TransactionCardItems())
        if (item.index == b.target && array == QLatin1String(item.array))
            return QString::fromUtf8(item.caption) + QStringLiteral("の文章メンテナンス");
    return QStringLiteral("文章メンテナンス");
}

} // namespace

void SI_T01::buildLookupButtons(const std::vector<QWidget *> &pageBodies) {
    auto page = [&](int p) { return static_cast<QVBoxLayout *>(pageBodies[size_t(p - 1)]->layout()); };
    for (int p : {2, 3}) {
        auto *row = new QHBoxLayout;
        for (const SentenceButton &b : kSentenceButtons) {
            if (b.page != p)
                continue;
            auto *button = new QPushButton(QStringLiteral("文章メンテナンス"), pageBodies[size_t(p - 1)]);
            button->setObjectName(QStringLiteral("CSCmd_T01_%1_%2").arg(p).arg(b.index));
            button->setToolTip(sentenceTip(b));
            connect(button, &QPushButton::clicked, this, [this, p, i = b.index] { openCardSentences(p, i); });
            row->addWidget(button);
        }
        row->addStretch();
        page(p)->addLayout(row);
    }

    QWidget *p2 = pageBodies[1];
    auto *routes = new QGroupBox(QStringLiteral("ルート・最寄検索"), p2);
    auto *grid = new QGridLayout(routes);
    for (int i = 0; i < kRouteButtons; ++i) {
        auto *button = new QPushButton(QString::fromUtf8(kRouteCaptions[i]), routes);
        button->setObjectName(routeButtonName(i));
        connect(button, &QPushButton::clicked, this, [this, i] { OpenTransactionRoute(i, card()); });
        grid->addWidget(button, 0, i);
    }
    for (int i = 0; TransactionNearestTarget(i); ++i) {
        auto *button = new QPushButton(QStringLiteral("最寄検索"), routes);
        button->setObjectName(QStringLiteral("cmdPointMap_%1").arg(i));
        connect(button, &QPushButton::clicked, this, [this, i] { searchCardNearest(i); });
        grid->addWidget(button, 1, i);
    }
    page(2)->addWidget(routes);
}

void SI_T01::openCardSentences(int page, int index) {
    for (const SentenceButton &b : kSentenceButtons) {
        if (b.page != page || b.index != index)
            continue;
        const QString array = QStringLiteral("ImT_") + QString::fromUtf8(b.callerTag).mid(3);
        CaseSentenceRequest &r = caseSentenceRequest();
        r.gszBunMaster = QString::fromUtf8(b.master);
        r.giBunMaxLen = b.maxLen;
        r.gszBunCaller = QString::fromUtf8(b.callerTag);
        r.giBunIndex = b.target;
        r.gszBunText = card().text(array, b.target);
        const QLineEdit *box = input(array, b.target);
        r.gsngBunWidth = box ? PixelsToTwips(box->width()) : 0;
        r.gsngBunHeight = box ? PixelsToTwips(box->height()) : 0;
        SI_BUN dialog(this);
        dialog.Disp();
        return;
    }
}

void SI_T01::searchCardNearest(int index) {
    const NearestSearchTarget *target = TransactionNearestTarget(index);
    if (!target)
        return;
    const QString refusal = TransactionNearestRefusal(card());
    if (!refusal.isEmpty()) {
        MsgBox(refusal, vbExclamation);
        return;
    }
    if (const std::optional<PointSearchChoice> choice = ShowPointSearch(TransactionNearestQuery(*target, card())))
        ApplyNearestChoice(*target, *choice, card());
}

} // namespace doza

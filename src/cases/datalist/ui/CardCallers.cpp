#include "cases/datalist/ui/CardCallers.h"

#include <QPointer>
#include <exception>

#include "cases/CaseCardSession.h"
#include "cases/CaseMasterCommon.h"
#include "cases/TransactionCard.h"
#include "cases/transaction/ui/SI_T01.h"
#include "cases/ui/CaseMasterFrame.h"
#include "grid/GridModel.h"

namespace doza {

void CopySheetText(const GridModel &from, GridModel &to) {
    const bool redraw = to.ReDraw();
    to.SetReDraw(false);
    // Nothing of the sheet's own layout stays to reshape the texts.
    to.SetMaxRows(0);
    to.SetMaxCols(0);
    to.SetMaxCols(from.MaxCols());
    to.SetMaxRows(from.MaxRows());
    for (int row = 1; row <= from.MaxRows(); ++row)
        for (int col = 1; col <= from.MaxCols(); ++col)
            to.SetText(col, row, from.GetText(col, row));
    to.SetReDraw(redraw);
}

namespace {

// A card's own search: the key box, the display order and the extraction conditions onto the card.
template <class Card>
void PutSearch(Card *card, const QString &keyBox, const QString &order, const GridModel &extraction) {
    if (!card)
        return;
    card->setSearchKey(keyBox);
    card->setSearchOrder(order);
    if (GridModel *g = card->conditionGrid())
        CopySheetText(extraction, *g);
}

const QString kT01Text = QStringLiteral("ImT_T01_1");
const QString kT01Number = QStringLiteral("ImN_T01_1");

// The transaction card: its record is the session's card; a reload goes through the card's redisplay, which
// loads the session's key without saving first while the card state is 1.
class TransactionCaller : public DataListCaller {
public:
    // The card holds its case while the list runs.
    explicit TransactionCaller(SI_T01 *card) : m_card(card) { session().cardState = 0; }
    QString callerForm() const override { return QStringLiteral("SI_T01"); }
    ListRowKey shownKey() const override {
        const CardBuffer &c = session().card;
        return {c.text(kT01Text, 0), c.number(kT01Number, 0)};
    }
    void showCase(const ListRowKey &key) override {
        saveShown();
        show(ToCaseKey(key));
    }
    void reloadShown() override {
        const ListRowKey key = shownKey();
        show(ToCaseKey(key));
    }
    bool saveShown() override {
        CaseCardSession &s = session();
        // A save that fails is told (the error box), and the list's command does not go on over the card.
        return s.cardState != 0 || SaveShownCase(s, s.card);
    }
    void clearShown() override {
        CaseCardSession &s = session();
        s.card.setText(kT01Text, 0, QString());
        s.card.setNumber(kT01Number, 0, 0);
        s.current = {};
        s.kind().clear(s.card);
        s.cardState = 0;
        if (m_card)
            m_card->ZpfRe_Disp();
    }
    void takeSearch(const QString &keyBox, const QString &order, const GridModel &extraction) override {
        PutSearch(m_card.data(), keyBox, order, extraction);
    }
    void reSearch() override {
        if (m_card)
            m_card->ZpfSearchReDisp(false);
    }

private:
    static CaseCardSession &session() { return transactionCardSession(); }
    void show(const CaseKey &key) {
        CaseCardSession &s = session();
        s.card.setText(kT01Text, 0, key.kanri1);
        s.card.setNumber(kT01Number, 0, key.kanri2);
        s.current = key;
        s.cardState = 1;
        if (m_card)
            m_card->ZpfRe_Disp();
        s.cardState = 0;
    }
    QPointer<SI_T01> m_card;
};

// The case masters of the shared frame (SI_S01, SI_S02, SI_S05, SI_Z01).
class FrameCaller : public DataListCaller {
public:
    explicit FrameCaller(CaseMasterFrame *card) : m_card(card), m_form(card->formName()) {
        card->session().cardState = 0;
    }
    QString callerForm() const override { return m_form; }
    ListRowKey shownKey() const override { return m_card ? ToListKey(m_card->keyOnCard()) : ListRowKey{}; }
    void showCase(const ListRowKey &key) override {
        if (!m_card)
            return;
        putKey(ToCaseKey(key));
        m_card->session().cardState = 0;
        m_card->loadCase();
    }
    void reloadShown() override {
        if (!m_card)
            return;
        m_card->session().cardState = 1;
        m_card->loadCase();
        m_card->session().cardState = 0;
    }
    bool saveShown() override { return !m_card || m_card->saveCase(); }
    void clearShown() override {
        if (m_card)
            m_card->clearShownCase();
    }
    bool takesSearch() const override { return m_form != u"SI_S02"; }
    void takeSearch(const QString &keyBox, const QString &order, const GridModel &extraction) override {
        PutSearch(m_card.data(), keyBox, order, extraction);
    }
    void reSearch() override {
        if (m_card && takesSearch())
            m_card->ZpfSearchReDisp(false);
    }

private:
    // The kind's key inputs ("ImT_S01_1"(0) and "ImN_S01_1"(0) for the direct-method card).
    void putKey(const CaseKey &key) {
        const CardKind &kind = m_card->session().kind();
        m_card->card().setText(QString::fromUtf8(kind.keyTextArray), 0, key.kanri1);
        m_card->card().setNumber(QString::fromUtf8(kind.keyNumberArray), 0, key.kanri2);
    }
    QPointer<CaseMasterFrame> m_card;
    QString m_form;
};

} // namespace

DataListCaller *DataListCallerOf(QObject *card, std::unique_ptr<DataListCaller> &holder) {
    holder.reset();
    if (!card)
        return nullptr;
    if (auto *own = dynamic_cast<DataListCaller *>(card))
        return own;
    if (auto *t01 = qobject_cast<SI_T01 *>(card))
        holder = std::make_unique<TransactionCaller>(t01);
    else if (auto *frame = qobject_cast<CaseMasterFrame *>(card))
        holder = std::make_unique<FrameCaller>(frame);
    return holder.get();
}

} // namespace doza

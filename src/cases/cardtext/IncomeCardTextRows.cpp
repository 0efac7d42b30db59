/*
 * Moves an income-case record of one or more lines between card and text file, driven by the
 * IncomeCardText the caller passes. Writing takes its tag from CardTextCurrentTag(); reading and
 * listing share ReadLines, which goes by the tag and naming option handed in.
 */
#include "cases/cardtext/IncomeCardTextRows.h"

#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/cardtext/CardTextFrame.h"
#include "common/TextFile.h"

namespace doza {

namespace {

void ReadLines(const IncomeCardText &kind, CardBuffer &card, const CardTextContext &context, ClsTextFile &file) {
    CardTextReader in(file);
    for (CardTextLayout line : kind.lines)
        ReadCardTextRecord(line, card, context, in);
}

} // namespace

void WriteIncomeRecord(const IncomeCardText &kind, const CardBuffer &card, const CaseKey &key, ClsTextFile &file) {
    const CardTextContext context{CardTextCurrentTag(), false};
    CardTextWriter out(file);
    for (CardTextLayout line : kind.lines) {
        WriteCardTextRecord(line, card, key, context, out);
        out.endLine();
    }
}

void ReadIncomeRecord(const IncomeCardText &kind, CardBuffer &card, const QString &tag, ClsTextFile &file,
                      const CaseCardTextOptions &options) {
    // Opened before the clear, so the loading flag covers the clear as well as the reading.
    CardLoadingScope loading(kind.session());
    // What an older layout lacks must not keep the values of the case read before.
    kind.clear(card);
    ReadLines(kind, card, {tag, options.siblingNaming}, file);
}

std::vector<CaseCardListRow> ListIncomeFile(const IncomeCardText &kind, const QString &path,
                                            const CaseCardTextOptions &options, CardTextHeader *header) {
    return ListCardTextRows(path, header, [&](ClsTextFile &f, const QString &tag) {
        // A new buffer for each record, so nothing carries over from the record before; no loading
        // scope is opened for a listing.
        CardBuffer card;
        ReadLines(kind, card, {tag, options.siblingNaming}, f);
        return CaseCardListRow{card.text(QString::fromUtf8(kind.keyText), 0),
                               card.number(QString::fromUtf8(kind.keyNumber), 0), kind.listCells(card), false};
    });
}

// Keeps up to 15 significant digits without trailing zeros: 1234.50 gives "1234.5".
QString CardListNumber(double v) {
    return QString::number(v, 'g', 15);
}

} // namespace doza

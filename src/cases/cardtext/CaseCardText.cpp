/*
 * Finds a case kind by its caller name and gives access to its card, writer, reader and listing
 * through one common set of function signatures. The transaction kind has adapters of its own,
 * because its functions take a companion file and its listing returns its own row type. The other
 * kinds go through templates that drop the companion argument.
 */
#include "cases/cardtext/CaseCardText.h"

#include "cases/DevelopmentCard.h"
#include "cases/DirectCard.h"
#include "cases/IndirectCard.h"
#include "cases/RentalCard.h"
#include "cases/TransactionCard.h"
#include "cases/cardtext/CardTextFrame.h"
#include "cases/cardtext/DevelopmentCardText.h"
#include "cases/cardtext/DirectCardText.h"
#include "cases/cardtext/IndirectCardText.h"
#include "cases/cardtext/RentalCardText.h"
#include "cases/cardtext/TransactionCardText.h"
#include "storage/CaseKinds.h"

namespace doza {

namespace {

// Up to 15 significant digits without trailing zeros: 12 gives "12" and 0.5 gives "0.5". From 1e15
// on the text takes exponent form.
QString numberText(double v) {
    return QString::number(v, 'g', 15);
}

void writeT01(const CardBuffer &card, const CaseKey &key, const QString &tag, ClsTextFile &main,
              ClsTextFile *second) {
    CardText_Write_T01(card, key, tag, main, second);
}

void readT01(CardBuffer &card, const QString &tag, ClsTextFile &main, ClsTextFile *second,
             const CaseCardTextOptions &options) {
    CardText_Read_T01(card, tag, main, second, T01ReadOptions{options.siblingNaming, options.splitChoice});
}

std::vector<CaseCardListRow> listT01(const QString &path, const CaseCardTextOptions &options,
                                     CardTextHeader *header) {
    std::vector<CaseCardListRow> rows;
    // The position in the cell list fixes the column: `caseNo` lands in column 4 and the
    // appraiser's code in column 9. An inserted cell would shift those after it.
    for (const T01ListRow &r : ListT01File(path, options.siblingNaming, header))
        rows.push_back({r.kanri1,
                        r.kanri2,
                        {r.caseNo, numberText(r.caseNoNumber), r.location, r.postcode, r.appraiser,
                         numberText(r.appraiserCode)},
                        r.hidden});
    return rows;
}

// The kinds with the main file only take no companion.
template <void (*Write)(const CardBuffer &, const CaseKey &, const QString &, ClsTextFile &)>
void writeMainOnly(const CardBuffer &card, const CaseKey &key, const QString &tag, ClsTextFile &main,
                   ClsTextFile *) {
    Write(card, key, tag, main);
}

// The function to call is a template argument, so each instantiation is an ordinary function whose
// address fits the table's pointer type. The companion pointer is ignored even when it is not
// null.
template <void (*Read)(CardBuffer &, const QString &, ClsTextFile &, const CaseCardTextOptions &)>
void readMainOnly(CardBuffer &card, const QString &tag, ClsTextFile &main, ClsTextFile *,
                  const CaseCardTextOptions &options) {
    Read(card, tag, main, options);
}

// The initialisers are positional and follow the member order of CaseCardTextKind: caller, card,
// write, read, list.
const CaseCardTextKind kKinds[] = {
    {kCaseKindT01.form, &TransactionCardKind, &writeT01, &readT01, &listT01},
    {kCaseKindS01.form, &DirectCardKind, &writeMainOnly<&CardText_Write_S01>, &readMainOnly<&CardText_Read_S01>,
     &ListS01File},
    {kCaseKindS02.form, &IndirectCardKind, &writeMainOnly<&CardText_Write_S02>, &readMainOnly<&CardText_Read_S02>,
     &ListS02File},
    {kCaseKindS05.form, &RentalCardKind, &writeMainOnly<&CardText_Write_S05>, &readMainOnly<&CardText_Read_S05>,
     &ListS05File},
    {kCaseKindZ01.form, &DevelopmentCardKind, &writeMainOnly<&CardText_Write_Z01>, &readMainOnly<&CardText_Read_Z01>,
     &ListZ01File},
};

} // namespace

// Only this one variant name is folded into its base name; otherwise the match is exact and
// case-sensitive. The result points into a constant static table, so it stays valid and the caller
// must not delete it.
const CaseCardTextKind *FindCaseCardTextKind(const QString &caller) {
    const QString name = caller == u"SI_T01_1" ? QStringLiteral("SI_T01") : caller;
    for (const CaseCardTextKind &k : kKinds)
        if (name == QLatin1String(k.caller))
            return &k;
    return nullptr;
}

} // namespace doza

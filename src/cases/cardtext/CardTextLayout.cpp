/*
 * Walks a table of rows to turn a card into the items of a text record and back. Writer, reader
 * and item count apply the same presence test to each row in table order, so a record stays in
 * step only when it is read with a context that selects the same rows it was written with. Values
 * pass one at a time between the card buffer and the writer or reader, and the reader uses the
 * item count to step over rows it sets aside.
 */
#include "cases/cardtext/CardTextLayout.h"

#include "cases/CardBuffer.h"
#include "cases/CaseCardStore.h"
#include "cases/cardtext/CardTextFrame.h"
#include "common/TextFile.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbNumeric.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

bool Present(const CardTextField &f, const CardTextContext &c) {
    return !f.present || f.present(c);
}

// The grid cells of a row, in file order.
template <class F> void ForCells(const CardTextField &f, F &&fn) {
    // Columns come in ascending order within a row, whatever order the mask was built in. Rows 1
    // to 2 with bits 2 and 3 set give (1,2), (1,3), (2,2), (2,3), and that is the item order in
    // the file.
    for (int row = f.first; row <= f.last; ++row)
        for (int col = 0; col < 32; ++col)
            if (f.cols & (1u << col))
                fn(row, col);
}

int CellCount(const CardTextField &f) {
    int n = 0;
    ForCells(f, [&](int, int) { ++n; });
    return n;
}

// A number input as it holds its value: nothing when it is empty.
void PutNumberInput(const CardBuffer &card, const QString &array, int index, CardTextWriter &out) {
    const QVariant v = card.value({array, index});
    // A stored 0 is not empty and goes out as a number; only an invalid or null value or an empty
    // string gives an empty item.
    if (!v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty()))
        out.empty();
    else
        out.number(v.toDouble());
}

bool IsTick(const CardTextField &f, int col) {
    return (f.tickCols & (1u << col)) != 0;
}

void PutGridTick(CardBuffer &card, const CardTextField &f, const QString &grid, int row, int col, double v) {
    // An item of 2 ticks the cell in an ordinary row but clears it in a `tickOne` row.
    const bool ticked = f.tickOne ? v == 1 : v != 0;
    card.setCell(grid, col, row, ticked ? QStringLiteral("1") : QStringLiteral("0"));
}

// The next item as a number; in a strict row a text that is no number is a type error.
double ReadNumber(const CardTextField &f, const CardTextContext &c, CardTextReader &in) {
    if (!f.strictIn || !f.strictIn(c))
        return in.number();
    const QString item = in.next();
    // A blank is settled before the conversion, so it gives 0 even in a strict row instead of
    // raising the error below.
    if (item.isEmpty())
        return 0;
    const std::optional<double> v = CDblText(item);
    if (!v)
        throw CardTextError(in.file().FullPath() + U(" に数値であるべき項目「") + item + U("」があります。"));
    return *v;
}

void PutTick(CardBuffer &card, const QString &array, int index, double v) {
    if (v == 1 || v == 0)
        card.setNumber(array, index, v);
}

} // namespace

int CardTextItemCount(CardTextLayout layout, const CardTextContext &context) {
    int n = 0;
    for (const CardTextField &f : layout) {
        if (!Present(f, context) || f.source == CardTextSource::Hook)
            continue;
        const bool grid = f.source == CardTextSource::GridText || f.source == CardTextSource::GridNumber;
        // A grid counts its selected cells, and an Option counts one item although it spans two
        // inputs. Text 1 to 28 gives 28, a grid of rows 1 to 14 with two columns gives 28, and
        // Option 2 to 3 gives 1.
        n += grid ? CellCount(f)
             : f.source == CardTextSource::KeyText || f.source == CardTextSource::KeyNumber ||
                     f.source == CardTextSource::Option || f.source == CardTextSource::Options ||
                     f.source == CardTextSource::Tick
                 ? 1
                 : f.last - f.first + 1;
    }
    return n;
}

void WriteCardTextRecord(CardTextLayout layout, const CardBuffer &card, const CaseKey &key,
                         const CardTextContext &context, CardTextWriter &out) {
    for (const CardTextField &f : layout) {
        if (!Present(f, context))
            continue;
        const QString array = QString::fromUtf8(f.array);
        switch (f.source) {
        // The key items come from `key` and not from the card's key inputs, so the record carries
        // the caller's key even when the card shows another.
        case CardTextSource::KeyText:
            out.text(key.kanri1);
            break;
        case CardTextSource::KeyNumber:
            out.number(key.kanri2);
            break;
        case CardTextSource::Text:
            for (int i = f.first; i <= f.last; ++i)
                out.text(card.text(array, i));
            break;
        // The two sources differ only in how they are read back; an empty input is written as an
        // empty item for both.
        case CardTextSource::Number:
        case CardTextSource::Value:
            for (int i = f.first; i <= f.last; ++i)
                PutNumberInput(card, array, i, out);
            break;
        case CardTextSource::GridText:
        case CardTextSource::GridNumber:
            ForCells(f, [&](int row, int col) {
                const QString cell = card.cell(array, col, row);
                // The tick test comes before the choice between text and number, so a tick column
                // of a GridText row is also written as an integer.
                if (IsTick(f, col))
                    out.integer(cell == u"1" ? 1 : 0);
                else if (f.source == CardTextSource::GridText)
                    out.text(cell);
                else
                    out.number(CellNumber(cell));
            });
            break;
        case CardTextSource::Code:
        case CardTextSource::CodeNz:
            for (int i = f.first; i <= f.last; ++i)
                out.number(card.code(i, f.page));
            break;
        case CardTextSource::Option:
            // The last option wins if both are set. With value0 = 2 and value1 = 3, the first
            // alone gives 2, the last alone or both give 3, and neither gives 0.
            out.integer(card.number(array, f.last) != 0 ? f.value1 : card.number(array, f.first) != 0 ? f.value0 : 0);
            break;
        case CardTextSource::Options: {
            int v = 0;
            // Counting down makes the highest selected option win: with first = 0 and options 0
            // and 1 both set, the result is 2.
            for (int i = f.last; i >= f.first && v == 0; --i)
                if (card.number(array, i) != 0)
                    v = i - f.first + 1;
            out.integer(v);
            break;
        }
        case CardTextSource::Tick:
            out.integer(card.number(array, f.first) == 1 ? 1 : 0);
            break;
        case CardTextSource::Reserved:
            for (int i = f.first; i <= f.last; ++i)
                out.text(QString());
            break;
        case CardTextSource::Skip:
            // Only an older layout has these; a record written in it keeps its readers in step.
            for (int i = f.first; i <= f.last; ++i)
                out.empty();
            break;
        case CardTextSource::Hook:
            break;
        }
    }
}

// Items are stored as they are read, so an error thrown midway leaves the rows before it already
// changed on the card. A caller that needs all or nothing has to read into a buffer of its own.
void ReadCardTextRecord(CardTextLayout layout, CardBuffer &card, const CardTextContext &context, CardTextReader &in,
                        const std::function<void(int)> &hook) {
    for (const CardTextField &f : layout) {
        if (!Present(f, context))
            continue;
        const QString array = QString::fromUtf8(f.array);
        // The hook sees the values of the rows before it already on the card, and none of the
        // later rows' values read yet.
        if (f.source == CardTextSource::Hook) {
            if (hook)
                hook(f.first);
            continue;
        }
        if (f.readIgnored || f.source == CardTextSource::Reserved || f.source == CardTextSource::Skip) {
            // The count is taken over this one row under the same context, so exactly as many
            // items are passed over as the writer puts out for it.
            in.skip(CardTextItemCount(std::span(&f, 1), context));
            continue;
        }
        switch (f.source) {
        case CardTextSource::KeyText:
            card.setText(array, 0, in.next());
            break;
        case CardTextSource::KeyNumber:
            card.setNumber(array, 0, ReadNumber(f, context, in));
            break;
        case CardTextSource::Text:
            for (int i = f.first; i <= f.last; ++i)
                card.setText(array, i, in.next());
            break;
        case CardTextSource::Number:
            for (int i = f.first; i <= f.last; ++i)
                card.setNumber(array, i, ReadNumber(f, context, in));
            break;
        case CardTextSource::Value:
            for (int i = f.first; i <= f.last; ++i) {
                const QString item = in.next();
                // An invalid value makes the input empty, which the writer turns into an empty
                // item again, so a blank is not changed into 0 by a round trip.
                if (item.isEmpty())
                    card.set({array, i}, QVariant());
                else
                    card.setNumber(array, i, Val(item));
            }
            break;
        case CardTextSource::GridText:
        case CardTextSource::GridNumber:
            // `strictIn` reaches only the tick columns here; the other number cells are read with
            // `in.number()` whatever the context.
            ForCells(f, [&](int row, int col) {
                if (IsTick(f, col))
                    PutGridTick(card, f, array, row, col, ReadNumber(f, context, in));
                else if (f.source == CardTextSource::GridText)
                    card.setCell(array, col, row, in.next());
                else
                    card.setCell(array, col, row, CellText(in.number()));
            });
            break;
        case CardTextSource::Code:
            for (int i = f.first; i <= f.last; ++i)
                card.setCode(i, f.page, ReadNumber(f, context, in));
            break;
        case CardTextSource::CodeNz:
            // This path does not go through ReadNumber, so `strictIn` has no effect on it.
            for (int i = f.first; i <= f.last; ++i)
                card.setCode(i, f.page, Nz_Num(QVariant(in.next())));
            break;
        case CardTextSource::Option: {
            const double v = ReadNumber(f, context, in);
            // This matters when the item equals neither value: with values 2 and 3, an item of 0
            // clears both options if the flag is set and otherwise leaves both as they were.
            if (f.clearFirst) {
                card.setNumber(array, f.first, 0);
                card.setNumber(array, f.last, 0);
            }
            if (v == f.value0 || v == f.value1) {
                card.setNumber(array, f.first, v == f.value0 ? 1 : 0);
                card.setNumber(array, f.last, v == f.value1 ? 1 : 0);
            }
            break;
        }
        case CardTextSource::Options: {
            const double v = ReadNumber(f, context, in);
            // With first = 0, an item of 2 selects option 1. An item of 0 or one beyond the range
            // matches no index and leaves the whole group cleared.
            for (int i = f.first; i <= f.last; ++i)
                card.setNumber(array, i, v == i - f.first + 1 ? 1 : 0);
            break;
        }
        case CardTextSource::Tick:
            PutTick(card, array, f.first, ReadNumber(f, context, in));
            break;
        // These sources have already left the loop body through the `continue` statements above,
        // so no item is read here.
        case CardTextSource::Reserved:
        case CardTextSource::Skip:
        case CardTextSource::Hook:
            break;
        }
    }
}

} // namespace doza

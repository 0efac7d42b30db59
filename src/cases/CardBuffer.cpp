#include "cases/CardBuffer.h"

#include <climits>

namespace doza {

QVariant CardBuffer::value(const CardAddress &a) const {
    auto it = values_.find(a);
    return it == values_.end() ? QVariant() : it->second;
}

QString CardBuffer::text(const QString &array, int index) const {
    return value({array, index}).toString();
}

double CardBuffer::number(const QString &array, int index) const {
    return value({array, index}).toDouble();
}

void CardBuffer::set(const CardAddress &a, const QVariant &v) {
    values_[a] = v;
    if (onChanged_)
        onChanged_(a);
}

QString CardBuffer::cell(const QString &grid, int col, int row) const {
    return value(CardAddress::Cell(grid, col, row)).toString();
}

int CardBuffer::lastDataRow(const QString &grid) const {
    int last = 0;
    for (auto it = values_.lower_bound({grid, INT_MIN, INT_MIN}); it != values_.end() && it->first.array == grid; ++it)
        if (it->first.row > last && !it->second.toString().isEmpty())
            last = it->first.row;
    return last;
}

double CardBuffer::code(int item, int page) const {
    auto it = codes_.find({item, page});
    return it == codes_.end() ? 0.0 : it->second;
}

void CardBuffer::setCode(int item, int page, double v) {
    codes_[{item, page}] = v;
}

QColor CardBuffer::colour(const CardAddress &a, ColourRole role) const {
    auto it = colours_.find({a, role});
    return it == colours_.end() ? QColor() : it->second;
}

void CardBuffer::setColour(const CardAddress &a, const QColor &c, ColourRole role) {
    colours_[{a, role}] = c;
}

QString CardBuffer::format(const CardAddress &a) const {
    auto it = formats_.find(a);
    return it == formats_.end() ? QString() : it->second;
}

void CardBuffer::setFormat(const CardAddress &a, const QString &f) {
    formats_[a] = f;
}

void CardBuffer::setEnabled(const CardAddress &a, bool on) {
    if (on)
        disabled_.erase(a);
    else
        disabled_.insert(a);
}

void CardBuffer::setVisible(const CardAddress &a, bool on) {
    if (on)
        hidden_.erase(a);
    else
        hidden_.insert(a);
}

void CardBuffer::clear() {
    values_.clear();
    codes_.clear();
    colours_.clear();
    formats_.clear();
    disabled_.clear();
    hidden_.clear();
}

void ClearCardInputs(CardBuffer &card, std::span<const CardClearRange> ranges) {
    static const QString kFullWidth = QStringLiteral("Ｚ");
    for (const CardClearRange &r : ranges) {
        const QString array = QString::fromUtf8(r.array);
        for (int i = r.first; i <= r.last; ++i) {
            const CardAddress a{array, i};
            if (r.as == CardClear::Number) {
                card.set(a, 0.0);
                card.setColour(a, QColor(), CardBuffer::ColourRole::Value);
                continue;
            }
            card.set(a, QString());
            if (r.as == CardClear::Text)
                card.setFormat(a, kFullWidth);
        }
    }
}

void ClearCardGrid(CardBuffer &card, const QString &grid, int lastRow, int lastCol, int firstRow, int firstCol) {
    for (int row = firstRow; row <= lastRow; ++row)
        for (int col = firstCol; col <= lastCol; ++col)
            card.setCell(grid, col, row, QString());
}

} // namespace doza

#include "common/UncarriedTexts.h"

namespace doza {

namespace {
constexpr qsizetype kListed = 30;
}

QString UncarriedTextReason(UncarriedText why, QStringView separator) {
    switch (why) {
    case UncarriedText::QuoteBeforeSeparator:
        return QStringLiteral("「\"」の直後に「") + separator.toString() + QStringLiteral("」か改行があります");
    case UncarriedText::Quote:
        return QStringLiteral("「\"」があります");
    case UncarriedText::LineBreak:
        return QStringLiteral("改行があります");
    default:
        return QString();
    }
}

bool UncarriedTexts::check(const QString &where, const QString &item, QStringView text, CsvLineBreaks breaks,
                           const QuotedTextReader &reader) {
    const UncarriedText why = UncarriedQuotedText(text, breaks, reader);
    if (why == UncarriedText::None)
        return true;
    note(where, item, why, reader.separator);
    return false;
}

bool UncarriedTexts::checkTextFileItem(const QString &where, const QString &item, QStringView text) {
    static constexpr QuotedTextReader kItemReader{u",", true, false, true};
    return check(where, item, text, CsvLineBreaks::Keep, kItemReader);
}

void UncarriedTexts::note(const QString &where, const QString &item, UncarriedText why, QStringView separator) {
    m_entries.push_back({where, item, UncarriedTextReason(why, separator)});
}

QString UncarriedTexts::message(const QString &fileName) const {
    QString text = QStringLiteral("次の文字列は「") + fileName +
                   QStringLiteral("」の書式ではそのまま書き出せないため、ファイルを書き出しませんでした。\n"
                                  "文字列を直してから、もう一度実行してください。\n");
    qsizetype n = 0;
    for (const Entry &e : m_entries) {
        if (n++ == kListed)
            break;
        text += QStringLiteral("\n・") + e.where + QStringLiteral("　") + e.item + QStringLiteral("：") + e.reason;
    }
    if (size() > kListed)
        text += QStringLiteral("\n・ほか") + QString::number(size() - kListed) + QStringLiteral("件");
    return text;
}

} // namespace doza

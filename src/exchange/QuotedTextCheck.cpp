/*
 * Finds texts that would not survive being written between bare quotes, and collects them into one
 * message for the user. check runs the scan for one text and stores an entry only when it fails;
 * message then lists the entries in the order they were checked.
 */
#include "exchange/QuotedTextCheck.h"

namespace doza {

namespace {

// Entries beyond this number are only counted: with 32 entries, 30 are listed and the last line
// tells of 2 more.
constexpr qsizetype kListed = 30;

QString reasonText(QuotedTextProblem why, QChar separator) {
    switch (why) {
    case QuotedTextProblem::QuoteBeforeSeparator:
        return QStringLiteral("「\"」の直後に「") + separator + QStringLiteral("」があります");
    case QuotedTextProblem::LineBreak:
        return QStringLiteral("改行があります");
    case QuotedTextProblem::Tab:
        return QStringLiteral("タブがあります");
    default:
        return QString();
    }
}

} // namespace

QuotedTextProblem QuotedTextProblemOf(QStringView text, QChar separator) {
    // The lowest position decides the reason: with a comma as separator, a",b stops at the quote,
    // even if a tab follows later.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n')
            return QuotedTextProblem::LineBreak;
        if (c == u'\t')
            return QuotedTextProblem::Tab;
        // A quote at the text's end stands before the closing quote, which the readers take as a character.
        if (c == u'"' && i + 1 < text.size() && text[i + 1] == separator)
            return QuotedTextProblem::QuoteBeforeSeparator;
    }
    return QuotedTextProblem::None;
}

bool QuotedTextProblems::check(const QString &where, const QString &item, QStringView text, QChar separator) {
    const QuotedTextProblem why = QuotedTextProblemOf(text, separator);
    if (why == QuotedTextProblem::None)
        return true;
    m_entries.push_back({where, item, why, separator});
    return false;
}

QString QuotedTextProblems::message(const QString &fileName) const {
    QString text = QStringLiteral("次の文字列は「") + fileName +
                   QStringLiteral("」の書式ではそのまま書き出せないため、ファイルを書き出しませんでした。\r\n"
                                  "文字列を直してから、もう一度実行してください。\r\n");
    qsizetype n = 0;
    for (const Entry &e : m_entries) {
        // The count is compared before it is raised, so exactly kListed entries get through.
        if (n++ == kListed)
            break;
        text += QStringLiteral("\r\n・") + e.where + QStringLiteral("　") + e.item + QStringLiteral("：") +
                reasonText(e.why, e.separator);
    }
    if (size() > kListed)
        text += QStringLiteral("\r\n・ほか") + QString::number(size() - kListed) + QStringLiteral("件");
    return text;
}

} // namespace doza

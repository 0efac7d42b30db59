/*
 * Shows the sentence library of a lot screen's text box as a dialog. Prepare passes the caller's
 * request to m_sentences and fits the editor to the caller's box, then Disp runs the dialog.
 * Button presses arrive in command by index, and each way of leaving ends in closeEvent, where the
 * sentence may be handed back.
 */
#include "appraisal/sentences/ui/SI_BUN2.h"

#include <QCloseEvent>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPushButton>

#include "controls/FormHelpers.h"
#include "controls/Twips.h"

namespace doza {

SI_BUN2::SI_BUN2(QWidget *parent) : SentenceLibraryDialog(parent), m_sentences(std::make_unique<LotSentences>()) {
    setObjectName(QStringLiteral("SI_BUN2"));
    setWindowTitle(QStringLiteral("文章メンテナンス"));
    // The position here is the button index that command receives. The lists in the next call only
    // set where the buttons stand, so they can change freely while this order can't.
    static constexpr const char *kCaptions[] = {"全ON", "全Off",          "閉じる", "文章登録", "文章削除",
                                                "印刷", "代入して閉じる", "上へ",   "下へ"};
    buildPanes(*m_sentences, SSCommand1, kCaptions, {.headButtons = {0, 1, 7, 8}, .lowerButtons = {3, 4, 5, 6, 2}});
}

SI_BUN2::~SI_BUN2() = default;

bool SI_BUN2::Prepare(const SentencePickRequest &request) {
    m_sentences->setRequest(request);
    if (request.gsngBun2Width > 0 && request.gsngBun2Height > 0)
        textInput->setFixedSize(TwipsToPixels(int(request.gsngBun2Width)), TwipsToPixels(int(request.gsngBun2Height)));
    // The editor shows the sentence in the size it has in the caller's box.
    QWidget *box = nullptr;
    // The box is asked for by method name at run time. A caller without that method, or without a
    // box for the index, makes the test fail and the editor keeps its own font.
    if (request.goBun2Caller &&
        QMetaObject::invokeMethod(request.goBun2Caller.data(), "ImText1Box", Qt::DirectConnection,
                                  Q_RETURN_ARG(QWidget *, box), Q_ARG(int, request.giBun2Index)) &&
        box) {
        QFont f = textInput->font();
        f.setPointSizeF(box->font().pointSizeF());
        textInput->setFont(f);
    }
    const bool opened = m_sentences->Open();
    // Runs after a failed Open as well, so the editor shows what m_sentences now holds.
    showRecord();
    return opened;
}

void SI_BUN2::Disp() {
    if (!Prepare(sentencePickRequest()))
        return;
    exec();
}

// The sentence is kept with CR LF, but the editor works with LF alone. LotSentences::setText turns
// the breaks back.
QString SI_BUN2::shownText(const QString &text) const {
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void SI_BUN2::command(int index) {
    using C = ListCommand;
    // Indexes 2 and 6 are None because the branch below deals with them before the table is used.
    static constexpr C kCommands[] = {C::AllOn, C::AllOff, C::None, C::Register, C::Delete,
                                      C::Print, C::None,   C::Up,   C::Down};
    if (index == 2 || index == 6) { // 閉じる, 代入して閉じる
        // Set before close(), because closeEvent reads it during that call.
        m_handBackAtOnce = index == 6;
        close();
        return;
    }
    if (index >= 0 && index < int(std::size(kCommands)))
        runListCommand(kCommands[index]);
    setWindowTitle(m_sentences->caption());
}

void SI_BUN2::closeEvent(QCloseEvent *event) {
    const bool atOnce = m_handBackAtOnce;
    // Cleared at once, so that closing the same dialog later by its frame asks the user again.
    m_handBackAtOnce = false;
    m_sentences->Close(atOnce);
    event->accept();
    // Ends the exec() in Disp. The result is Rejected in each case; the hand-back has already been
    // done by Close.
    done(QDialog::Rejected);
}

// Escape reaches a dialog as reject, which would hide it without a close event. Going through
// close() stores the order and asks the question as usual.
void SI_BUN2::reject() {
    close();
}

void RegisterSI_BUN2() {
    RegisterFormFactory(QStringLiteral("SI_BUN2"), [] { return new SI_BUN2; });
}

} // namespace doza

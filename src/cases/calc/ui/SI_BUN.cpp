#include "cases/calc/ui/SI_BUN.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "controls/Twips.h"

namespace doza {

SI_BUN::SI_BUN(QWidget *parent) : SentenceLibraryDialog(parent), m_sentences(std::make_unique<CaseSentences>()) {
    setObjectName(QStringLiteral("SI_BUN"));
    setWindowTitle(QStringLiteral("事例文章メンテナンス"));
    static constexpr const char *kCaptions[] = {"全ON",     "全Off", "閉じる", "文章登録",
                                                "文章削除", "印刷",  "上へ",   "下へ"};
    buildPanes(*m_sentences, SSCommand1, kCaptions,
               {.headButtons = {0, 1, 6, 7}, .lowerButtons = {3, 4, 5, 2}, .markedHint = true, .textLabel = true});
}

SI_BUN::~SI_BUN() = default;

bool SI_BUN::Prepare(const CaseSentenceRequest &request) {
    m_sentences->setRequest(request);
    if (request.gsngBunWidth > 0 && request.gsngBunHeight > 0)
        textInput->setMinimumSize(TwipsToPixels(int(request.gsngBunWidth)), TwipsToPixels(int(request.gsngBunHeight)));
    const bool opened = m_sentences->Open();
    showRecord();
    return opened;
}

void SI_BUN::Disp() {
    if (!Prepare(caseSentenceRequest()))
        return;
    exec();
}

void SI_BUN::command(int index) {
    using C = ListCommand;
    static constexpr C kCommands[] = {C::AllOn, C::AllOff, C::None, C::Register, C::Delete, C::Print, C::Up, C::Down};
    if (index == 2)
        close();
    else if (index >= 0 && index < int(std::size(kCommands)))
        runListCommand(kCommands[index]);
    setWindowTitle(m_sentences->caption());
}

void SI_BUN::closeEvent(QCloseEvent *event) {
    if (!m_sentences->Close()) {
        event->ignore();
        return;
    }
    event->accept();
    done(QDialog::Rejected);
}

void SI_BUN::reject() {
    close();
}

} // namespace doza

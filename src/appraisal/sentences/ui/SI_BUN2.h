#pragma once
// "文章メンテナンス": the fixed sentences of one text box of a lot screen, opened modally after the caller
// has set sentencePickRequest(); on leaving, the sentence in the editor may go into the caller's box.
#include <array>
#include <memory>

#include "appraisal/sentences/LotSentences.h"
#include "settings/ui/SentenceLibraryDialog.h"

class QPushButton;

namespace doza {

class SI_BUN2 : public SentenceLibraryDialog {
    Q_OBJECT
public:
    explicit SI_BUN2(QWidget *parent = nullptr);
    ~SI_BUN2() override;

    // Loads the library of the request; false when its master cannot be made or opened.
    bool Prepare(const SentencePickRequest &request);
    // Prepare with sentencePickRequest() and show modally.
    Q_INVOKABLE void Disp();

    LotSentences *sentences() const { return m_sentences.get(); }

    // 0 全ON, 1 全Off, 2 閉じる, 3 文章登録, 4 文章削除, 5 印刷, 6 代入して閉じる, 7 上へ, 8 下へ.
    std::array<QPushButton *, 9> SSCommand1{};

    void command(int index) override;
    // Escape goes through the leaving question too.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Line ends as the caller's box has them.
    QString shownText(const QString &text) const override;

    std::unique_ptr<LotSentences> m_sentences;
    bool m_handBackAtOnce = false;
};

void RegisterSI_BUN2();

} // namespace doza

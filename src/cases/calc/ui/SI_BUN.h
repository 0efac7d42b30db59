#pragma once
// "文章メンテナンス": the case sentence library of one text box of a case card, opened modally after the
// caller has set caseSentenceRequest(); on closing the sentence in the editor may go into the caller's box.
#include <array>
#include <memory>

#include "cases/calc/CaseSentences.h"
#include "settings/ui/SentenceLibraryDialog.h"

class QPushButton;

namespace doza {

class SI_BUN : public SentenceLibraryDialog {
    Q_OBJECT
public:
    explicit SI_BUN(QWidget *parent = nullptr);
    ~SI_BUN() override;

    // Loads the library of the request; false when its master cannot be made or opened.
    bool Prepare(const CaseSentenceRequest &request);
    // Prepare with caseSentenceRequest() and show modally.
    void Disp();

    CaseSentences *sentences() const { return m_sentences.get(); }

    // 0 全ON, 1 全Off, 2 閉じる, 3 文章登録, 4 文章削除, 5 印刷, 6 上へ, 7 下へ.
    std::array<QPushButton *, 8> SSCommand1{};

    // Escape and the close box go through the closing question too.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void command(int index) override;

    std::unique_ptr<CaseSentences> m_sentences;
};

} // namespace doza

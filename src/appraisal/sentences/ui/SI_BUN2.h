#pragma once
// "文章メンテナンス": the fixed sentences of one text box of a lot screen, opened modally after the caller
// has set sentencePickRequest(); on leaving, the sentence in the editor may go into the caller's box.
#include <QDialog>
#include <array>
#include <memory>

#include "appraisal/sentences/LotSentences.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace doza {

class SpreadWidget;

class SI_BUN2 : public QDialog {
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
    QLineEdit *titleInput = nullptr;     // ImText1(0)
    QPlainTextEdit *textInput = nullptr; // ImText1(1)
    SpreadWidget *vaSpread1 = nullptr;

    void command(int index);
    // Escape goes through the leaving question too.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showRecord();
    void textEdited();

    std::unique_ptr<LotSentences> m_sentences;
    int m_showing = 0;
    bool m_handBackAtOnce = false;
};

void RegisterSI_BUN2();

} // namespace doza

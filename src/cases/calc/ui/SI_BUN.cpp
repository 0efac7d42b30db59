#include "cases/calc/ui/SI_BUN.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/FocusOrder.h"
#include "controls/Twips.h"
#include "grid/ui/SpreadWidget.h"
#include "reports/output/ui/DevicePrint.h"

namespace doza {

SI_BUN::SI_BUN(QWidget *parent) : QDialog(parent), m_sentences(std::make_unique<CaseSentences>()) {
    setObjectName(QStringLiteral("SI_BUN"));
    setWindowTitle(QStringLiteral("事例文章メンテナンス"));
    auto *root = new QVBoxLayout(this);
    const char *const kCaptions[] = {"全ON", "全Off", "閉じる", "文章登録", "文章削除", "印刷", "上へ", "下へ"};
    for (int i = 0; i < int(SSCommand1.size()); ++i) {
        SSCommand1[i] = new QPushButton(QString::fromUtf8(kCaptions[i]), this);
        SSCommand1[i]->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        SSCommand1[i]->setAutoDefault(false);
        connect(SSCommand1[i], &QPushButton::clicked, this, [this, i] { command(i); });
    }

    auto *upper = new QWidget(this);
    upper->setObjectName(QStringLiteral("SSPanel1"));
    auto *upperBox = new QVBoxLayout(upper);
    auto *head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("文章メンテナンス"), upper));
    for (int i : {0, 1, 6, 7})
        head->addWidget(SSCommand1[i]);
    head->addStretch();
    auto *hints = new QVBoxLayout;
    hints->addWidget(new QLabel(QStringLiteral("呼出する場合・・・ダブルクリック"), upper));
    hints->addWidget(new QLabel(QStringLiteral("選択する場合・・・印欄でクリック"), upper));
    hints->addWidget(new QLabel(QStringLiteral("（印刷・削除対象のもの）"), upper));
    head->addLayout(hints);
    upperBox->addLayout(head);
    vaSpread1 = new SpreadWidget(upper, &m_sentences->list());
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    upperBox->addWidget(vaSpread1, 1);
    root->addWidget(upper, 1);

    auto *lower = new QWidget(this);
    lower->setObjectName(QStringLiteral("SSPanel2"));
    auto *lowerBox = new QVBoxLayout(lower);
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(new QLabel(QStringLiteral("タイトル"), lower));
    titleInput = new QLineEdit(lower);
    titleInput->setObjectName(QStringLiteral("ImText1_0"));
    titleInput->setMaxLength(kSentenceTitleLength);
    titleRow->addWidget(titleInput, 1);
    lowerBox->addLayout(titleRow);
    auto *textRow = new QHBoxLayout;
    textRow->addWidget(new QLabel(QStringLiteral("文　　章"), lower));
    textInput = new QPlainTextEdit(lower);
    textInput->setObjectName(QStringLiteral("ImText1_1"));
    textRow->addWidget(textInput, 1);
    lowerBox->addLayout(textRow);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i : {3, 4, 5, 2})
        buttons->addWidget(SSCommand1[i]);
    lowerBox->addLayout(buttons);
    root->addWidget(lower);

    connect(titleInput, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!m_showing)
            m_sentences->setTitle(t);
    });
    connect(titleInput, &QLineEdit::returnPressed, this, [this] { textInput->setFocus(); });
    connect(textInput, &QPlainTextEdit::textChanged, this, &SI_BUN::textEdited);
    connect(vaSpread1, &SpreadWidget::DblClick, this, [this](int, int row) {
        if (row < 1)
            return;
        m_sentences->CallUp(row);
        showRecord();
    });
    DisableSpinButtons(this);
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

void SI_BUN::showRecord() {
    ++m_showing;
    titleInput->setText(m_sentences->title());
    textInput->setPlainText(m_sentences->text());
    --m_showing;
    setWindowTitle(m_sentences->caption());
}

void SI_BUN::textEdited() {
    if (m_showing)
        return;
    const QString typed = textInput->toPlainText();
    m_sentences->setText(typed);
    // The editor refuses what the sentence cannot hold.
    if (m_sentences->text() != typed) {
        ++m_showing;
        textInput->setPlainText(m_sentences->text());
        textInput->moveCursor(QTextCursor::End);
        --m_showing;
    }
}

void SI_BUN::command(int index) {
    CaseSentences &s = *m_sentences;
    switch (index) {
    case 0:
    case 1:
        s.setAllMarks(index == 0);
        break;
    case 2:
        close();
        break;
    case 3:
        if (!s.Register()) {
            if (s.title().trimmed().isEmpty())
                titleInput->setFocus();
            else if (s.text().trimmed().isEmpty())
                textInput->setFocus();
        }
        break;
    case 4:
        s.DeleteMarked();
        break;
    case 5:
        s.PrintMarked([this](const PagedDrawing &draw) { return PrintPagesOnPrinter(objectName(), draw); });
        break;
    case 6:
        s.MoveUp();
        break;
    case 7:
        s.MoveDown();
        break;
    default:
        break;
    }
    setWindowTitle(s.caption());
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

#include "appraisal/sentences/ui/SI_BUN2.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "grid/ui/SpreadWidget.h"
#include "reports/output/ui/DevicePrint.h"

namespace doza {

namespace {

QString shown(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

SI_BUN2::SI_BUN2(QWidget *parent) : QDialog(parent), m_sentences(std::make_unique<LotSentences>()) {
    setObjectName(QStringLiteral("SI_BUN2"));
    setWindowTitle(QStringLiteral("文章メンテナンス"));
    auto *root = new QVBoxLayout(this);
    const char *const kCaptions[] = {"全ON", "全Off",          "閉じる", "文章登録", "文章削除",
                                     "印刷", "代入して閉じる", "上へ",   "下へ"};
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
    for (int i : {0, 1, 7, 8})
        head->addWidget(SSCommand1[i]);
    head->addStretch();
    auto *hints = new QVBoxLayout;
    hints->addWidget(new QLabel(QStringLiteral("呼出する場合・・・ダブルクリック"), upper));
    hints->addWidget(new QLabel(QStringLiteral("選択する場合・・・印欄でクリック"), upper));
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
    textInput = new QPlainTextEdit(lower);
    textInput->setObjectName(QStringLiteral("ImText1_1"));
    lowerBox->addWidget(textInput, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i : {3, 4, 5, 6, 2})
        buttons->addWidget(SSCommand1[i]);
    lowerBox->addLayout(buttons);
    root->addWidget(lower);

    connect(titleInput, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!m_showing)
            m_sentences->setTitle(t);
    });
    connect(titleInput, &QLineEdit::returnPressed, this, [this] { textInput->setFocus(); });
    connect(textInput, &QPlainTextEdit::textChanged, this, &SI_BUN2::textEdited);
    connect(vaSpread1, &SpreadWidget::DblClick, this, [this](int, int row) {
        if (row < 1)
            return;
        m_sentences->CallUp(row);
        showRecord();
    });
    DisableSpinButtons(this);
}

SI_BUN2::~SI_BUN2() = default;

bool SI_BUN2::Prepare(const SentencePickRequest &request) {
    m_sentences->setRequest(request);
    if (request.gsngBun2Width > 0 && request.gsngBun2Height > 0)
        textInput->setFixedSize(TwipsToPixels(int(request.gsngBun2Width)), TwipsToPixels(int(request.gsngBun2Height)));
    // The editor shows the sentence in the size it has in the caller's box.
    QWidget *box = nullptr;
    if (request.goBun2Caller &&
        QMetaObject::invokeMethod(request.goBun2Caller.data(), "ImText1Box", Qt::DirectConnection,
                                  Q_RETURN_ARG(QWidget *, box), Q_ARG(int, request.giBun2Index)) &&
        box) {
        QFont f = textInput->font();
        f.setPointSizeF(box->font().pointSizeF());
        textInput->setFont(f);
    }
    const bool opened = m_sentences->Open();
    showRecord();
    return opened;
}

void SI_BUN2::Disp() {
    if (!Prepare(sentencePickRequest()))
        return;
    exec();
}

void SI_BUN2::showRecord() {
    ++m_showing;
    titleInput->setText(m_sentences->title());
    textInput->setPlainText(shown(m_sentences->text()));
    --m_showing;
    setWindowTitle(m_sentences->caption());
}

void SI_BUN2::textEdited() {
    if (m_showing)
        return;
    const QString typed = textInput->toPlainText();
    m_sentences->setText(typed);
    // The editor refuses what the caller's box cannot hold.
    if (shown(m_sentences->text()) != typed) {
        ++m_showing;
        textInput->setPlainText(shown(m_sentences->text()));
        textInput->moveCursor(QTextCursor::End);
        --m_showing;
    }
}

void SI_BUN2::command(int index) {
    LotSentences &s = *m_sentences;
    switch (index) {
    case 0:
    case 1:
        s.setAllMarks(index == 0);
        break;
    case 2:
        close();
        return;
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
        m_handBackAtOnce = true;
        close();
        return;
    case 7:
        s.MoveUp();
        break;
    case 8:
        s.MoveDown();
        break;
    default:
        break;
    }
    setWindowTitle(s.caption());
}

void SI_BUN2::closeEvent(QCloseEvent *event) {
    const bool atOnce = m_handBackAtOnce;
    m_handBackAtOnce = false;
    m_sentences->Close(atOnce);
    event->accept();
    done(QDialog::Rejected);
}

void SI_BUN2::reject() {
    close();
}

void RegisterSI_BUN2() {
    RegisterFormFactory(QStringLiteral("SI_BUN2"), [] { return new SI_BUN2; });
}

} // namespace doza

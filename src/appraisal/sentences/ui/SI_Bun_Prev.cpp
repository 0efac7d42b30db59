#include "appraisal/sentences/ui/SI_Bun_Prev.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

#include "common/ErrorBox.h"
#include "lots/SentenceMacros.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "platform/db/DbError.h"

namespace doza {

namespace {

QWidget *callerBox(QObject *caller, int index) {
    QWidget *box = nullptr;
    QMetaObject::invokeMethod(caller, "ImText1Box", Qt::DirectConnection, Q_RETURN_ARG(QWidget *, box),
                              Q_ARG(int, index));
    return box;
}

double callerNumber(QObject *caller, int index) {
    double value = 0;
    QMetaObject::invokeMethod(caller, "ImNumber1Value", Qt::DirectConnection, Q_RETURN_ARG(double, value),
                              Q_ARG(int, index));
    return value;
}

QString boxText(QWidget *box) {
    if (auto *p = qobject_cast<QPlainTextEdit *>(box))
        return p->toPlainText();
    return box ? box->property("text").toString() : QString();
}

} // namespace

SI_Bun_Prev::SI_Bun_Prev(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SI_Bun_Prev"));
    setWindowTitle(QStringLiteral("文章イメージ"));
    auto *root = new QVBoxLayout(this);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    root->addWidget(Text1, 0, Qt::AlignCenter);
}

bool SI_Bun_Prev::Prepare(const QVariantList &args) {
    QObject *caller = args.value(0).value<QObject *>();
    if (!caller)
        return false;
    QString text;
    QFont font = Text1->font();
    int width = 0, height = 0;
    if (caller->objectName() == u"SI_05") {
        QWidget *box = callerBox(caller, 10);
        if (box) {
            font = box->font();
            width = box->width();
            height = box->height();
        }
        text = boxText(box);
        Bun_ReplacePriceMacros(text, callerNumber(caller, 15), callerNumber(caller, 29), callerNumber(caller, 43),
                               callerNumber(caller, 73), callerNumber(caller, 44), callerNumber(caller, 45));
    } else if (caller->objectName() == u"SI_09") {
        QWidget *box = callerBox(caller, args.value(1).toInt());
        if (box)
            font = box->font();
        if (args.value(3).toInt() > 0)
            font.setPointSize(args.value(3).toInt());
        text = args.value(2).toString();
        width = TwipsToPixels(args.value(4).toInt());
        height = TwipsToPixels(args.value(5).toInt());
        QVariantList key;
        QMetaObject::invokeMethod(caller, "CurrentLotKeyParts", Qt::DirectConnection, Q_RETURN_ARG(QVariantList, key));
        try {
            Bun_ReplaceLotMacros(text, key.value(0).toDouble(), key.value(1).toString(), key.value(2).toString(),
                                 key.value(3).toDouble(), key.value(4).toDouble());
        } catch (const DbError &e) {
            // The preview still shows the sentence, with the macros as written.
            ShowErrorBox(e.number, e.description, QString());
        }
    } else {
        return false;
    }
    Text1->setFont(font);
    if (width > 0 && height > 0)
        Text1->setFixedSize(width, height);
    Text1->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // 300 twips wider and 600 higher than the preview, in the middle of the screen.
    resize(Text1->width() + TwipsToPixels(300), Text1->height() + TwipsToPixels(600));
    if (const QScreen *s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    return true;
}

void SI_Bun_Prev::Disp(const QVariantList &args) {
    if (Prepare(args))
        exec();
}

void RegisterSI_Bun_Prev() {
    RegisterFormFactory(QStringLiteral("SI_Bun_Prev"), [] { return new SI_Bun_Prev; });
}

} // namespace doza

#include "controls/FormHelpers.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QHash>
#include <QLayout>
#include <QMdiArea>
#include <QPalette>
#include <QMdiSubWindow>
#include <QMetaMethod>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>
#include <array>
#include <new>

#include "common/ErrorBox.h"
#include "controls/Twips.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

namespace {

QList<QPointer<QWidget>> &registry() {
    static QList<QPointer<QWidget>> forms;
    return forms;
}

// Drops the entries of forms that have been destroyed.
void prune() {
    registry().removeIf([](const QPointer<QWidget> &p) { return p.isNull(); });
}

QHash<QString, FormFactory> &factories() {
    static QHash<QString, FormFactory> map;
    return map;
}

bool takeOut(QWidget *form) {
    prune();
    return registry().removeIf([form](const QPointer<QWidget> &p) { return p.data() == form; }) > 0;
}

void closeForm(QWidget *form) {
    QWidget *frame = FormFrame(form);
    frame->close();
}

// A screen that shows itself as a window of its own is not yet active when a box of its opening comes up: the
// box hangs on the window that had the focus (the main window), and the focus goes back there when the box
// closes, hiding the screen behind it. Once its opening is over the screen is put in front.
void bringOpenedWindowToFront(QWidget *form) {
    if (!form->isWindow() || !form->isVisible() || form->isMinimized())
        return;
    if (const QWidget *modal = QApplication::activeModalWidget(); modal && modal != form)
        return;
    form->raise();
    form->activateWindow();
}

} // namespace

void RegisterLoadedForm(QWidget *form, const QString &name) {
    if (!form)
        return;
    form->setObjectName(name);
    prune();
    for (const QPointer<QWidget> &p : registry())
        if (p.data() == form)
            return;
    registry().append(QPointer<QWidget>(form));
}

void ForgetLoadedForm(QWidget *form) {
    takeOut(form);
}

QList<QWidget *> LoadedForms() {
    prune();
    QList<QWidget *> out;
    for (const QPointer<QWidget> &p : registry())
        out.append(p.data());
    return out;
}

void UnloadAllForms() {
    // Guarded first: an unload may free forms further down the list.
    const std::vector<QPointer<QWidget>> forms(registry().begin(), registry().end());
    for (const QPointer<QWidget> &form : forms)
        if (form)
            UnloadFormSafe(form);
    registry().clear();
}

void RegisterFormFactory(const QString &name, FormFactory factory) {
    factories().insert(name.toUpper(), std::move(factory));
}

bool HasFormFactory(const QString &name) {
    const auto it = factories().constFind(name.toUpper());
    return it != factories().constEnd() && *it;
}

void ResetFormFactories() {
    factories().clear();
}

bool InvokeDisp(QWidget *form, const QVariantList &arguments) {
    return InvokeFormOperation(form, QByteArrayLiteral("Disp"), arguments);
}

bool InvokeFormOperation(QWidget *form, const QByteArray &operation, const QVariantList &arguments) {
    if (!form || arguments.size() > 10)
        return false;
    const QMetaObject *meta = form->metaObject();
    const QPointer<QWidget> opened(form); // an operation may close and free its form
    int wholeList = -1;
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != operation)
            continue;
        if (method.parameterCount() == 1 && method.parameterMetaType(0) == QMetaType::fromType<QVariantList>())
            wholeList = i;
        if (method.parameterCount() != arguments.size())
            continue;
        QVariantList values = arguments;
        bool converted = true;
        for (int p = 0; p < values.size() && converted; ++p) {
            // A text would convert into a list of its characters: a list parameter takes only a list.
            const QMetaType type = method.parameterMetaType(p);
            if (type == QMetaType::fromType<QVariantList>() && values[p].metaType() != type)
                converted = false;
            else
                converted = values[p].convert(type);
        }
        if (!converted)
            continue;
        std::array<QGenericArgument, 10> args{};
        for (int p = 0; p < values.size(); ++p)
            args[p] = QGenericArgument(method.parameterMetaType(p).name(), values[p].constData());
        method.invoke(form, Qt::DirectConnection, args[0], args[1], args[2], args[3], args[4], args[5], args[6],
                      args[7], args[8], args[9]);
        if (opened)
            bringOpenedWindowToFront(opened);
        return true;
    }
    if (wholeList < 0)
        return false;
    meta->method(wholeList).invoke(form, Qt::DirectConnection, Q_ARG(QVariantList, arguments));
    if (opened)
        bringOpenedWindowToFront(opened);
    return true;
}

bool DispFormByName(const QString &formName, const QVariantList &arguments) {
    if (!HasFormFactory(formName))
        return false;
    QWidget *form = NewFormInstance(formName);
    if (!form)
        return false;
    if (InvokeDisp(form, arguments))
        return true;
    // A screen without a matching Disp is not opened.
    UnloadForm(form);
    return false;
}

QWidget *FormFrame(QWidget *form) {
    if (!form)
        return nullptr;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(form->parentWidget()))
        return sub;
    return form;
}

void SizeUnshownWindowByLayout(QWidget *frame) {
    if (!frame || !frame->isWindow() || frame->isVisible() || frame->testAttribute(Qt::WA_Resized))
        return;
    // Inner layouts first, as showing them would: each passes its new minimum up to the layout around it,
    // so that the window's size includes every size change its inner widgets were given.
    QList<QWidget *> inner = frame->findChildren<QWidget *>();
    for (auto it = inner.crbegin(); it != inner.crend(); ++it)
        if ((*it)->layout() && !(*it)->isWindow())
            (*it)->layout()->activate();
    if (frame->layout())
        frame->layout()->activate();
    frame->adjustSize();
}

void CenterFormOnScreen(QWidget *form) {
    QWidget *frame = FormFrame(form);
    if (!frame)
        return;
    QRect area;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(frame)) {
        if (QMdiArea *mdi = sub->mdiArea())
            area = QRect(QPoint(0, 0), mdi->viewport()->size());
    } else if (QScreen *screen = frame->screen() ? frame->screen() : QGuiApplication::primaryScreen()) {
        area = screen->geometry();
    }
    SizeUnshownWindowByLayout(frame);
    const QSize size = frame->isWindow() ? frame->frameGeometry().size() : frame->size();
    frame->move(area.x() + area.width() / 2 - size.width() / 2, area.y() + area.height() / 2 - size.height() / 2);
}

QWidget *NewFormInstance(const QString &formName) {
    try {
        const auto it = factories().constFind(formName.toUpper());
        if (it == factories().constEnd() || !*it) {
            ShowFatalErrorBox(5, QStringLiteral("フォーム「%1」は作成できません。").arg(formName));
            return nullptr;
        }
        QWidget *form = (*it)();
        if (!form) {
            ShowFatalErrorBox(5, QStringLiteral("フォーム「%1」は作成できません。").arg(formName));
            return nullptr;
        }
        form->setAttribute(Qt::WA_DeleteOnClose);
        if (!LoadedForms().contains(form))
            RegisterLoadedForm(form, form->objectName().isEmpty() ? formName : form->objectName());
        return form;
    } catch (const std::bad_alloc &) {
        MsgBox(QStringLiteral("ﾒﾓﾘが不足しています。\r\n"
                              "他のｱﾌﾟﾘｹｰｼｮﾝを終了するか\r\n"
                              "これ以上『ﾒｯｾｰｼﾞ登録ﾌｫｰﾑ』を開かないで下さい。\r\n"),
               vbExclamation);
        return nullptr;
    } catch (const std::exception &e) {
        ShowFatalErrorBox(5, QString::fromLocal8Bit(e.what()));
        return nullptr;
    }
}

void UnloadForm(QWidget *form) {
    // Only a form still in the collection is touched. One that has left it was unloaded already, or is gone:
    // a modal form made with WA_DeleteOnClose is freed when its dialog ends, while its opener still holds
    // the pointer, which must then not be read.
    if (!form || !takeOut(form))
        return;
    closeForm(form);
}

void UnloadFormSafe(QWidget *form) {
    UnloadForm(form);
}

void UnloadFormByHwnd(QWidget *form) {
    UnloadForm(form);
}

void UnloadClosingForm(QWidget *form, QCloseEvent *event) {
    UnloadFormByHwnd(form);
    event->accept();
    if (QWidget *frame = FormFrame(form); frame != form)
        frame->close();
}

int ExecHeld(QDialog &dialog) {
    const bool freeAfter = dialog.testAttribute(Qt::WA_DeleteOnClose);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    const int result = dialog.exec();
    if (freeAfter)
        dialog.deleteLater();
    return result;
}

FormHold::FormHold(QWidget *form) : m_form(form) {
    if (form)
        form->setAttribute(Qt::WA_DeleteOnClose, false);
}

QWidget *FormHold::get() const {
    return m_form.data();
}

FormHold::~FormHold() {
    if (!m_form)
        return;
    UnloadForm(m_form);
    if (m_form)
        m_form->deleteLater();
}

QWidget *FindLoadedForm(const QString &formName) {
    if (formName.isEmpty())
        return nullptr;
    const QString wanted = formName.toUpper();
    const bool pickList = wanted == QLatin1String("FRMLISTBOX");
    for (QWidget *form : LoadedForms()) {
        if (form->objectName().toUpper() != wanted)
            continue;
        if (pickList && !FormFrame(form)->isVisible())
            continue;
        return form;
    }
    return nullptr;
}

bool IsFormLoaded(const QString &formName) {
    for (QWidget *form : LoadedForms())
        if (form->objectName() == formName)
            return true;
    return false;
}

void SetScrollPosition(QAbstractScrollArea *container, double vertical, double horizontal) {
    if (!container)
        return;
    container->verticalScrollBar()->setValue(TwipsToPixels(static_cast<int>(vertical)));
    container->horizontalScrollBar()->setValue(TwipsToPixels(static_cast<int>(horizontal)));
}

void SetEnabledColours(QWidget *w, const QColor &back, const QColor &text) {
    QPalette p = w->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, back);
        p.setColor(group, QPalette::Button, back);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::ButtonText, text);
    }
    w->setPalette(p);
}

void KeepPlaceWhenHidden(QWidget *w) {
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
}

} // namespace doza

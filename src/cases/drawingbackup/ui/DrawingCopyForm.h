#pragma once
// The two screens that back up drawings into a backup set: "標準宅地調書　図面ファイル保存" (SI_pic_copy,
// the marked lots of the current-state drawing screen) and "事例地の図面ファイル保存" (KAN_MAP_copy, the
// marked cases of the case-site drawing screen). They read the caller's list and clear its marks as they go.
//
// The caller opens them by name, modally, passing itself as the only argument:
//   OpenScreen({"SI_pic_copy", {QVariant::fromValue<QObject *>(this)}, "Disp", false, true});
// The list is the caller's child grid named "SpdList" (lots) or "vaSpread1" (cases); the case kind is the
// text of its child combo box "Combo1". Without an argument the parent or the active window is the caller.
#include <QPointer>
#include <QVariantList>

#include "cases/drawingbackup/ui/FolderBoxScreen.h"

namespace doza {

class DrawingCopyForm : public FolderBoxScreen {
    Q_OBJECT
public:
    DrawingCopyForm(DrawingSetKind kind, const QString &formName, const QString &caption, QWidget *parent = nullptr);

    Q_INVOKABLE void Disp(const QVariantList &args);
    // The steps of Disp before the screen shows.
    void Prepare(const QVariantList &args);

    // The caller's list and case kind as this screen finds them (null / empty when the caller has none).
    GridModel *callerList() const;
    QString callerKind() const;

    // 0 "複写開始", 1 "キャンセル", 5 "参照".
    QPushButton *CSCmdBtn1[6] = {};
    QLabel *Text1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;

    void COPY_START();

private:
    DrawingSetKind m_kind;
    QPointer<QObject> m_caller;
};

class SI_pic_copy : public DrawingCopyForm {
    Q_OBJECT
public:
    explicit SI_pic_copy(QWidget *parent = nullptr);
};

class KAN_MAP_copy : public DrawingCopyForm {
    Q_OBJECT
public:
    explicit KAN_MAP_copy(QWidget *parent = nullptr);
};

void RegisterDrawingCopyForms();

} // namespace doza

#include "backup/wizards/ui/DestinationRow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/IniFiles.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"

namespace doza {

DestinationRow AddDestinationRow(QWidget *wizard, QBoxLayout *page, const DestinationRowParts &parts,
                                 const std::function<void()> &show) {
    auto button = [wizard](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, wizard);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    DestinationRow row;
    auto *line = new QHBoxLayout;
    row.box = new QLineEdit(wizard);
    row.box->setObjectName(QStringLiteral("ImTxtDrive"));
    line->addWidget(row.box, 1);
    if (!parts.note.isEmpty()) {
        auto *note = new QLabel(parts.note, wizard);
        note->setObjectName(QStringLiteral("Label1_0"));
        line->addWidget(note);
    }
    row.browse = button(QStringLiteral("Command1"), U("参照"));
    QObject::connect(row.browse, &QPushButton::clicked, wizard, [wizard, box = row.box, parts] {
        if (parts.freshWhenMissing) {
            BrowseIntoBox(wizard, box);
            return;
        }
        const QString chosen = BrowseForFolder(wizard, QString(), box->text(), true, false);
        if (!chosen.isEmpty())
            box->setText(chosen);
    });
    line->addWidget(row.browse);
    row.show = button(QStringLiteral("cmdExp_0"), parts.showCaption);
    row.show->setToolTip(U("フォルダ／ドライブの内容を表示します"));
    QObject::connect(row.show, &QPushButton::clicked, wizard, show);
    line->addWidget(row.show);
    page->addLayout(line);
    return row;
}

void ShowLastDestination(QLineEdit *box) {
    const QString kept = DriveTxt_Read();
    if (!kept.isEmpty())
        box->setText(kept);
}

void KeepDestination(const QLineEdit *box) {
    DriveTxt_Write(box->text());
}

bool CheckDestination(const QLineEdit *box, bool blanksAreEmpty) {
    const QString text = box->text();
    if ((blanksAreEmpty ? RTrimBlanks(text) : text).isEmpty()) {
        MsgBox(U("作成先の場所が指定されていません。"), vbExclamation);
        return false;
    }
    if (!IsDirectory(text)) {
        MsgBox(U("作成先の場所が存在しません。"), vbExclamation);
        return false;
    }
    return true;
}

} // namespace doza

/*
 * Makes the heading strip of a form, an icon and a bold title, and returns its parts. The row is
 * left open on the right for the form's own widgets, and the form must still place the panel in
 * its layout.
 */
#include "handover/ui/TitleBand.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QWidget>

namespace doza {

TitleBand MakeTitleBand(QWidget *form, const QString &title) {
    TitleBand band;
    band.panel = new QWidget(form);
    band.panel->setObjectName(QStringLiteral("SSTitlePanel"));
    band.row = new QHBoxLayout(band.panel);
    band.icon = new QLabel(band.panel);
    band.icon->setObjectName(QStringLiteral("Picture1"));
    band.icon->setPixmap(form->style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));
    band.row->addWidget(band.icon);
    band.title = new QLabel(title, band.panel);
    band.title->setObjectName(QStringLiteral("Label3"));
    band.title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt;"));
    band.row->addWidget(band.title);
    return band;
}

} // namespace doza

#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace doza {

// The application's style: the one Qt chose, except that the standard icons start-up makes (bar extension arrows,
// a child window's menu icon and its maximise item) are read as the PNG files they are. Read the usual way, the
// first picture file loads every image-format plugin to ask whether it knows the file, which start-up does not
// otherwise need.
class AppStyle : public QProxyStyle {
public:
    explicit AppStyle(QStyle *base);
    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    mutable QHash<int, QIcon> m_icons; // by pixmap, negative for right to left
};

// Puts the style over the one the application chose, with the screens' Japanese face.
void InstallAppStyle();

} // namespace doza

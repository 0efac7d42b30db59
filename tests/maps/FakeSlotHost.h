#pragma once
// The drawing screen as the drawing tools see it: it records the hand-backs and what they handed over.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <vector>

#include "common/Paths.h"
#include "maps/ui/DrawingSlotHost.h"

namespace doza::test {

class FakeSlotHost : public DrawingSlotHost {
public:
    QString picName = QStringLiteral("001-中央3-01.bmp");
    struct Handed {
        QString file;
        int slot;
        int kind;     // the file's kind when it was handed over
        QImage image; // its picture then (the clipboard's for ClipBrdCopy)
    };
    std::vector<Handed> files, clips;

    void SetPicFile(const QString &fileName, int slot) override {
        files.push_back({fileName, slot, ImageFileKind(fileName), QImage(fileName)});
    }
    void ClipBrdCopy(int slot) override {
        clips.push_back({QString(), slot, 0, QGuiApplication::clipboard()->image()});
    }
    QString GetPicName(int) override { return picName; }
};

} // namespace doza::test

#ifndef CORVANE_FUZZTHEMEFOLDER_H
#define CORVANE_FUZZTHEMEFOLDER_H

#include "fuzzinput.h"

#include <QColor>
#include <QFile>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

// A theme folder that lives for the run, with pictures a fuzzed theme can
// name as "./images/...": a.png, b.jpg, the sequence bg0.png to bg2.png and
// broken.png, which is no picture.
class FuzzThemeFolder
{
public:
    FuzzThemeFolder()
    {
        const auto write = [this](const QString &name, const QSize &size, const QColor &colour) {
            QImage image(size, QImage::Format_ARGB32);
            image.fill(colour);
            FUZZ_CHECK(image.save(filePath(QStringLiteral("images/") + name)));
        };
        FUZZ_CHECK(m_folder.isValid() && QDir(m_folder.path()).mkdir(QStringLiteral("images")));
        write(QStringLiteral("a.png"), QSize(6, 4), QColor(255, 0, 0, 128));
        write(QStringLiteral("b.jpg"), QSize(5, 3), Qt::blue);
        for (int frame = 0; frame < 3; ++frame)
            write(QStringLiteral("bg%1.png").arg(frame), QSize(4, 4), QColor(frame * 100, 50, 0));
        QFile broken(filePath(QStringLiteral("images/broken.png")));
        FUZZ_CHECK(broken.open(QIODevice::WriteOnly) && broken.write("no picture") > 0);
    }

    QString path() const { return m_folder.path(); }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
};

#endif

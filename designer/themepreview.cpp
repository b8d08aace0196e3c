#include "themepreview.h"

#include "canvas.h"
#include "elementsupport.h"
#include "picturefile.h"
#include "themeloader.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QImage>
#include <QLabel>

namespace {

// Points the program-wide theme folder at another theme for as long as it
// lives: the elements resolve their "./" pictures against it while they load
// and paint.
class BorrowedThemeFolder
{
public:
    explicit BorrowedThemeFolder(const QString &folder)
        : saved(currentThemeFolder)
    {
        currentThemeFolder = folder;
    }
    ~BorrowedThemeFolder() { currentThemeFolder = saved; }
    BorrowedThemeFolder(const BorrowedThemeFolder &) = delete;
    BorrowedThemeFolder &operator=(const BorrowedThemeFolder &) = delete;

private:
    const QString saved;
};

// The preview canvas paints nothing of its own: a label below the elements
// shows its background.
QImage backgroundOf(const Canvas &canvas)
{
    if (canvas.backgroundType() == Canvas::ImageBackground)
        return PictureFile::read(toAbsolutePath(canvas.backgroundImagePath()));
    QImage filled(canvas.size(), QImage::Format_RGB32);
    filled.fill(canvas.backgroundColor());
    return filled;
}

} // namespace

QPixmap ThemePreview::render(const QString &themeFile, QString *error)
{
    QDomDocument document;
    if (!ThemeLoader::read(themeFile, document, error))
        return QPixmap();
    const BorrowedThemeFolder folder(QFileInfo(themeFile).absolutePath() + QLatin1Char('/'));
    Canvas canvas(nullptr, true);
    ThemeLoader::load(&canvas, document, true);

    auto *background = new QLabel(&canvas);
    const QImage picture = backgroundOf(canvas);
    background->setPixmap(QPixmap::fromImage(picture));
    background->resize(picture.size());
    background->lower();
    background->show();
    return canvas.grab();
}

QPixmap ThemePreview::render(const QString &themeFile, QSize size, QString *error)
{
    const QPixmap picture = render(themeFile, error);
    if (picture.isNull())
        return picture;
    return picture.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation);
}

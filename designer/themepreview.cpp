#include "themepreview.h"

#include "canvas.h"
#include "elementsupport.h"
#include "picturefile.h"
#include "themeloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>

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
// shows its background, a picture as the display draws it (once, from the
// top left, black where it does not reach). A picture that cannot be shown
// leaves the background black, as the display gets none; *error says why.
void addBackground(Canvas &canvas, QString *error)
{
    auto *background = new QLabel(&canvas);
    QPalette palette = background->palette();
    palette.setColor(background->backgroundRole(), canvas.backgroundColor());
    if (canvas.backgroundType() == Canvas::ImageBackground) {
        palette.setColor(background->backgroundRole(), Qt::black);
        background->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const QString file = toAbsolutePath(canvas.backgroundImagePath());
        QString reason;
        const QImage picture = PictureFile::read(file, &reason);
        if (!picture.isNull())
            background->setPixmap(QPixmap::fromImage(picture));
        else if (error)
            *error = QCoreApplication::translate("ThemePreview", "The background picture %1 cannot be shown: %2.")
                         .arg(QDir::toNativeSeparators(file), reason);
    }
    background->setPalette(palette);
    background->setAutoFillBackground(true);
    background->resize(canvas.size());
    background->lower();
    background->show();
}

} // namespace

QPixmap ThemePreview::render(const QString &themeFile, QString *error)
{
    return render(themeFile, QSize(), error);
}

QPixmap ThemePreview::render(const QString &themeFile, QSize size, QString *error)
{
    QDomDocument document;
    if (!ThemeLoader::read(themeFile, document, error))
        return QPixmap();
    const BorrowedThemeFolder folder(QFileInfo(themeFile).absolutePath() + QLatin1Char('/'));
    Canvas canvas(nullptr, true);
    ThemeLoader::load(&canvas, document, true);
    addBackground(canvas, error);

    const QSize full = canvas.size();
    const QSize shown = size.isValid() ? full.scaled(size, Qt::KeepAspectRatio) : full;
    if (shown.isEmpty())
        return QPixmap();
    const auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    const qreal ratio = gui ? gui->devicePixelRatio() : 1.0;
    QPixmap picture(shown * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.scale(qreal(shown.width()) / full.width(), qreal(shown.height()) / full.height());
    canvas.render(&painter);
    return picture;
}

#include "picturesequence.h"

#include "picturefile.h"

#include <QFileInfo>

namespace {

// Base name and rest of a file name, split at its first dot.
void splitName(const QString &fileName, QString &base, QString &rest)
{
    const int dot = fileName.indexOf(QLatin1Char('.'));
    base = dot < 0 ? fileName : fileName.left(dot);
    rest = dot < 0 ? QString() : fileName.mid(dot);
}

} // namespace

PictureSequence::PictureSequence(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    m_folder = path.left(slash + 1);
    QString base;
    splitName(path.mid(slash + 1), base, m_rest);
    m_sequence = base.endsWith(QLatin1Char('0'));
    m_stem = m_sequence ? base.left(base.size() - 1) : base;
}

QString PictureSequence::nameWith(const QString &stem, int n) const
{
    return m_sequence ? stem + QString::number(n) + m_rest : stem + m_rest;
}

QStringList PictureSequence::frames() const
{
    const QString first = m_folder + frameName(0);
    if (!m_sequence)
        return {first};
    QStringList found;
    QSize firstSize;
    for (int n = 0; n < maxFrames; ++n) {
        const QString frame = m_folder + frameName(n);
        if (QFileInfo(frame).isSymLink())
            break;
        // A frame the display cannot show in place of the first ends the run.
        const QSize size = PictureFile::size(frame);
        if (!size.isValid() || size.isEmpty() || (n > 0 && size != firstSize))
            break;
        if (n == 0)
            firstSize = size;
        found << frame;
    }
    return found;
}

bool PictureSequence::isLaterFrameIn(const QString &folder, const QString &fileName)
{
    return laterFrameIn(folder, fileName, nullptr);
}

bool PictureSequence::isLaterFrameIn(const QString &folder, const QString &fileName,
                                     const QString &ownStem)
{
    return laterFrameIn(folder, fileName, &ownStem);
}

bool PictureSequence::laterFrameIn(const QString &folder, const QString &fileName,
                                   const QString *ownStem)
{
    QString base;
    QString rest;
    splitName(fileName, base, rest);
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    // "seq12" is frame 12 of "seq" and frame 2 of "seq1": every run of
    // trailing digits that reads as a frame number without leading zeros.
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    for (int start = base.size() - 1; start >= 0 && isDigit(base.at(start)); --start) {
        if (base.at(start) == QLatin1Char('0'))
            continue; // "05" is no frame number, and frame 0 is the sequence itself
        const QString stem = base.left(start);
        if (ownStem && stem == *ownStem)
            continue;
        if (QFileInfo::exists(prefix + stem + QLatin1Char('0') + rest))
            return true;
    }
    return false;
}

#ifndef CORVANE_PICTURESEQUENCE_H
#define CORVANE_PICTURESEQUENCE_H

#include <QString>
#include <QStringList>

// A picture whose base name (its file name up to the first dot) ends in "0"
// is frame 0 of a sequence that the display plays: the frames that follow it
// carry 1, 2, ... in place of that "0" and the same rest of the name
// ("bg0.png", "bg1.png"; "a0.b.png", "a1.b.png"). Frame 0 is always the file
// itself. The designer copies pictures into a theme and the build stores
// them by this one definition, so both mean the same files.
class PictureSequence
{
public:
    // The display counts frames in one byte.
    static constexpr int maxFrames = 255;

    // The picture at path, or a bare file name.
    explicit PictureSequence(const QString &path);

    bool isSequence() const { return m_sequence; }
    // The base name without the "0" of a sequence; the whole base name of a
    // single picture.
    QString stem() const { return m_stem; }

    // The file name of frame n: the name itself for frame 0, and for a
    // single picture whatever n.
    QString frameName(int n) const { return nameWith(m_stem, n); }
    // The same with another stem, for a copy under a new name.
    QString nameWith(const QString &stem, int n) const;

    // The frames as they lie beside the picture (full paths, in order):
    // consecutive from frame 0, each a regular file, no symbolic link, that
    // holds a picture of frame 0's size; at most maxFrames. Only the picture
    // itself for a single picture; empty when frame 0 is no usable picture.
    QStringList frames() const;

    // True when a file named fileName in folder would be taken for a later
    // frame (1, 2, ...) of a sequence whose frame 0 lies there: "seq2.bmp"
    // beside "seq0.bmp". Names are compared literally, whatever characters
    // they hold.
    static bool isLaterFrameIn(const QString &folder, const QString &fileName);
    // The same, but frames of the sequence ownStem do not count: they are
    // the sequence being placed.
    static bool isLaterFrameIn(const QString &folder, const QString &fileName,
                               const QString &ownStem);

private:
    static bool laterFrameIn(const QString &folder, const QString &fileName,
                             const QString *ownStem);

    QString m_folder; // ending in "/"; empty for a bare name
    QString m_stem;
    QString m_rest;   // from the first dot on, the dot included
    bool m_sequence = false;
};

#endif

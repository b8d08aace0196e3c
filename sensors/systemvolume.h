#ifndef CORVANE_SYSTEMVOLUME_H
#define CORVANE_SYSTEMVOLUME_H

#include <QObject>

#include <memory>

// The master playback volume of the default sound device.
class SystemVolume : public QObject
{
    Q_OBJECT
public:
    explicit SystemVolume(QObject *parent = nullptr);
    ~SystemVolume() override;

    // Opens the default device's master control; volume() reads 0 when this
    // failed. Returns whether a control was found.
    bool init();

    // 0 to 100.
    int volume();

    // A level of 0..1 as a whole percent, halves away from zero.
    static int levelToPercent(double level);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

#endif

// The master volume through ALSA's simple mixer on the default device
// ("Master" playback, or the first playback control when there is none).

#include "systemvolume.h"

#include <QDebug>

#include <alsa/asoundlib.h>

#include <cmath>

struct SystemVolume::Private
{
    snd_mixer_t *mixer = nullptr;
    snd_mixer_elem_t *element = nullptr;

    void close()
    {
        if (mixer)
            snd_mixer_close(mixer);
        mixer = nullptr;
        element = nullptr;
    }
};

SystemVolume::SystemVolume(QObject *parent)
    : QObject(parent)
    , d(new Private)
{
}

SystemVolume::~SystemVolume()
{
    d->close();
    // ALSA keeps its parsed configuration in a process-wide cache; nothing
    // else in the program uses ALSA, so hand it back.
    snd_config_update_free_global();
}

namespace {

// ALSA reports a machine without a sound card on stderr; for us that is
// simply a volume of 0.
void ignoreAlsaMessage(const char *, int, const char *, int, const char *, ...)
{
}

} // namespace

bool SystemVolume::init()
{
    d->close();
    snd_lib_error_set_handler(ignoreAlsaMessage);
    if (snd_mixer_open(&d->mixer, 0) < 0) {
        d->mixer = nullptr;
        return false;
    }
    if (snd_mixer_attach(d->mixer, "default") < 0
        || snd_mixer_selem_register(d->mixer, nullptr, nullptr) < 0
        || snd_mixer_load(d->mixer) < 0) {
        d->close();
        return false;
    }
    snd_mixer_elem_t *fallback = nullptr;
    for (snd_mixer_elem_t *element = snd_mixer_first_elem(d->mixer); element;
         element = snd_mixer_elem_next(element)) {
        if (!snd_mixer_selem_is_active(element) || !snd_mixer_selem_has_playback_volume(element))
            continue;
        if (qstrcmp(snd_mixer_selem_get_name(element), "Master") == 0) {
            d->element = element;
            break;
        }
        if (!fallback)
            fallback = element;
    }
    if (!d->element)
        d->element = fallback;
    if (!d->element) {
        d->close();
        return false;
    }
    return true;
}

int SystemVolume::volume()
{
    if (!d->element)
        return 0;
    snd_mixer_handle_events(d->mixer);
    long minimum = 0;
    long maximum = 0;
    if (snd_mixer_selem_get_playback_volume_range(d->element, &minimum, &maximum) < 0
        || maximum <= minimum)
        return 0;
    long value = 0;
    if (snd_mixer_selem_get_playback_volume(d->element, SND_MIXER_SCHN_FRONT_LEFT, &value) < 0)
        return 0;
    return levelToPercent(double(value - minimum) / double(maximum - minimum));
}

int SystemVolume::levelToPercent(double level)
{
    if (!std::isfinite(level))
        return 0;
    return int(std::lround(qBound(0.0, level, 1.0) * 100.0));
}

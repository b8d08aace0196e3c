#ifndef CORVANE_CORVANERESOURCES_H
#define CORVANE_CORVANERESOURCES_H

// The interface pictures (":/images/...") live in the static library
// corvane_resources. A linker keeps an archive member only when something
// refers to it, so every window that shows those pictures calls this once
// before it builds its form; repeated calls are harmless.

#include <QtGlobal>

inline void initCorvaneResources()
{
    Q_INIT_RESOURCE(images);
}

#endif

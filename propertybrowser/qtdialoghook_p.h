#ifndef CORVANE_QTDIALOGHOOK_P_H
#define CORVANE_QTDIALOGHOOK_P_H

#include <utility>

// A replaceable stand-in for one static dialog call (a file, colour or font
// dialog), so that tests can answer the dialog. `Hook` is a std::function.
template <class Hook>
class QtDialogHook
{
public:
    explicit QtDialogHook(Hook standard) : m_standard(std::move(standard)), m_current(m_standard) {}

    // An empty hook puts the standard dialog back. Returns the hook replaced.
    Hook install(Hook hook)
    {
        Hook previous = std::move(m_current);
        m_current = hook ? std::move(hook) : m_standard;
        return previous;
    }

    const Hook &current() const { return m_current; }

private:
    const Hook m_standard;
    Hook m_current;
};

#endif

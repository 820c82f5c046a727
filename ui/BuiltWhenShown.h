#pragma once

namespace varelo::ui {

/// A window that makes its controls when they are first needed rather than when it is made. Most
/// windows of a run are never opened, and their controls (item views, text documents, picture
/// buffers) are most of what the program's windows cost in memory.
///
/// The constructor keeps what the window is (its name, title, kind, Escape) and reads what it
/// reads from files then, keeping what it read as plain values; build() makes what it shows (the
/// controls, from those values, its size and place). build() runs once: as the window is first
/// shown, before Qt sizes, creates and maps it, so that it opens exactly as if the controls had
/// been there all along, or earlier when a method needs the controls (ensureBuilt()).
template <class Window> class BuiltWhenShown : public Window
{
public:
    using Window::Window;

    void setVisible(bool visible) override
    {
        if (visible)
            ensureBuilt();
        Window::setVisible(visible);
    }

protected:
    void ensureBuilt()
    {
        if (m_built)
            return;
        m_built = true;
        build();
    }
    bool isBuilt() const { return m_built; }

private:
    virtual void build() = 0;

    bool m_built = false;
};

} // namespace varelo::ui
